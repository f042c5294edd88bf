// lumora-report: see Report.h. No windows: a core application only, for its arguments.
#include "report/Report.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    return lumora::report::runReport(QCoreApplication::arguments().mid(1), std::cout, std::cerr);
}
