// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report: see Report.h. No windows, but the PDF pages need fonts, so a GUI application
// on the offscreen platform unless the caller chose another.
#include "report/Report.h"

#include <QGuiApplication>
#include <iostream>

namespace {

// Scripts read the tool's standard error for its own messages only. The toolkit's notices (no
// runtime folder under cron or CI, say) are not the user's business; its errors still show.
void toolkitMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << text.toLocal8Bit().constData() << '\n';
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(toolkitMessage);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return lumora::report::runReport(QGuiApplication::arguments().mid(1), std::cout, std::cerr);
}
