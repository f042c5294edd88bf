// lumora-report: see Report.h. No windows, but the PDF pages need fonts, so a GUI application
// on the offscreen platform unless the caller chose another.
#include "report/Report.h"

#include <QGuiApplication>
#include <iostream>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return lumora::report::runReport(QGuiApplication::arguments().mid(1), std::cout, std::cerr);
}
