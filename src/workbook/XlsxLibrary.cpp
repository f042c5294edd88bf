// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbook/XlsxLibrary.h"

#include "core/Errors.h"

#include <QLibrary>

namespace lumora::workbook {

namespace {

struct LoadedXlsxLibrary {
    XlsxLibrary functions;
    QString failure; // empty when every function was found
};

LoadedXlsxLibrary loadXlsxLibrary() {
    LoadedXlsxLibrary result;
    // The library this program was built against, by its SONAME (the functions' types are
    // its), looked up where the system looks up every library.
    QLibrary library(QStringLiteral(LUMORA_XLSXWRITER_SONAME));
    if (!library.load()) {
        result.failure = library.errorString();
        return result;
    }
    XlsxLibrary& f = result.functions;
#define LUMORA_XLSX_RESOLVE(name)                                                                  \
    f.name = reinterpret_cast<decltype(f.name)>(library.resolve(#name));                           \
    if (!f.name && result.failure.isEmpty())                                                       \
        result.failure = library.errorString();
    LUMORA_XLSX_FUNCTIONS(LUMORA_XLSX_RESOLVE)
#undef LUMORA_XLSX_RESOLVE
    // The library stays loaded: QLibrary does not unload it when this handle goes away.
    return result;
}

} // namespace

const XlsxLibrary& xlsxLibrary() {
    static const LoadedXlsxLibrary loaded = loadXlsxLibrary();
    if (!loaded.failure.isEmpty())
        throw IoError(QStringLiteral("Kalkylbladet kunde inte skrivas: biblioteket %1 kunde "
                                     "inte laddas (%2).")
                          .arg(QStringLiteral(LUMORA_XLSXWRITER_SONAME), loaded.failure));
    return loaded.functions;
}

} // namespace lumora::workbook
