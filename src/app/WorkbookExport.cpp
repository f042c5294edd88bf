// SPDX-License-Identifier: GPL-3.0-or-later
// Arkiv > Exportera till kalkylblad: the calculated project as a workbook whose formulas
// recalculate it (workbook/Workbook.h). The export calculates a copy of the project, so that
// nothing the user has open changes, not even after a failed calculation.
#include "app/MainWindow.h"
#include "app/ProjectCommands.h"

#include "core/CostCalculation.h"
#include "core/ProjectDocument.h"
#include "core/ProjectRecord.h"
#include "core/SessionState.h"
#include "platform/Platform.h"
#include "results/LifeCycleWindow.h"
#include "workbook/Workbook.h"

#include <QFileInfo>
#include <QMdiArea>
#include <optional>

namespace lumora {

namespace {

// The analysis period, energy price increase and emission factor of an open life-cycle window
// as its fields show them, else the values such a window opens with. None when the window
// refuses one of its texts (it has said why).
std::optional<LifeCycleOptions> workbookLifeCycle(const QMdiArea& area,
                                                  const ProjectDocument& document) {
    if (auto* window = area.findChild<LifeCycleWindow*>())
        return window->periodIncreaseAndFactor();
    return LifeCycleWindow::openingOptions(document);
}

// The project's name proposed in its own folder: the project file's name when it has one,
// else the project's text.
platform::FileDialogOptions workbookFileOptions(const QString& projectFile,
                                                const QString& projectText) {
    platform::FileDialogOptions o;
    o.kind = platform::FileKind::Workbook;
    o.caption = QStringLiteral("Exportera till kalkylblad");
    o.filter = QStringLiteral("Kalkylblad (*.xlsx)");
    o.defaultSuffix = QStringLiteral("xlsx");
    if (!projectFile.isEmpty()) {
        const QFileInfo file(projectFile);
        o.folder = file.absolutePath();
        o.fileName = file.completeBaseName() + QStringLiteral(".xlsx");
    } else {
        o.folder = projectFolder();
        QString name = projectText.trimmed();
        name.replace(u'/', u'-');
        if (!name.isEmpty())
            o.fileName = name + QStringLiteral(".xlsx");
    }
    return o;
}

} // namespace

void MainWindow::exportWorkbook() {
    ProjectRecord rec = document_.record();
    const std::optional<LifeCycleOptions> lifeCycle = workbookLifeCycle(*mdiArea, document_);
    if (!lifeCycle)
        return;
    platform::ServiceMessageBox messages;
    const LampLifeOverrides lives = document_.lampLives();
    if (!calculateCosts(rec, messages, lives)) {
        platform::showMessage(QStringLiteral("Beräkningen har misslyckats"));
        return;
    }
    const SessionState& shell = document_.state();
    workbook::WorkbookOptions options;
    options.lifeCycle = *lifeCycle;
    options.lampLives = lives;
    options.data = &document_.data();
    options.outdoor = shell.Outdoor;
    options.projectFile = shell.FileName;
    const QString path =
        platform::saveFileName(this, workbookFileOptions(shell.FileName, rec.header().Project()));
    if (path.isEmpty())
        return;
    // A failure throws with the system's reason, for the general error report.
    workbook::writeWorkbook(path, rec, options);
}

} // namespace lumora
