// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbook/NumberFormats.h"

namespace lumora::workbook {

// Adds a decimal part only when the unit has decimals, so zero decimals leave a plain #,##0 before
// the quoted unit text.
QByteArray clientNumberFormat(ClientUnit unit) {
    const int decimals = clientDecimals(unit);
    QString format = QStringLiteral("#,##0");
    if (decimals > 0)
        format += u'.' + QString(decimals, u'0');
    return (format + QStringLiteral("\" %1\"").arg(clientUnitText(unit))).toUtf8();
}

} // namespace lumora::workbook
