// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ToolkitLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// The catalogue is a resource of this static library: pull it in explicitly.
static void initToolkitTextResources() {
    Q_INIT_RESOURCE(lumora_toolkit_sv);
}

namespace lumora {

bool installSwedishToolkitTexts(QCoreApplication& app) {
    // The toolkit's locale-bound texts (file type names, decimal commas in the printer's
    // margins) follow the default locale; our own numbers never read it.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    auto* qtSwedish = new QTranslator(&app);
    if (qtSwedish->load(QStringLiteral("qt_sv"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtSwedish);
    else
        delete qtSwedish;

    initToolkitTextResources();
    // Compiled from translations/lumora_qt_sv.ts at build time.
    auto* ours = new QTranslator(&app);
    if (!ours->load(QStringLiteral(":/lumora/translations/lumora_qt_sv.qm"))) {
        delete ours;
        return false;
    }
    QCoreApplication::installTranslator(ours);
    return true;
}

} // namespace lumora
