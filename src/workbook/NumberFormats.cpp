// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbook/NumberFormats.h"

namespace lumora::workbook {

// Gives a client figure in two forms with the same decimals and unit: a number format a cell
// applies to its own value, and a formula that yields finished text. clientFigureFormula takes the
// digits from swedishNumberFormula and appends the unit as a quoted literal.
QByteArray clientNumberFormat(ClientUnit unit) {
    const int decimals = clientDecimals(unit);
    QString format = QStringLiteral("#,##0");
    if (decimals > 0)
        format += u'.' + QString(decimals, u'0');
    return (format + QStringLiteral("\" %1\"").arg(clientUnitText(unit))).toUtf8();
}

// With 1234.5 and one decimal, q is 12345 and whole 1234, split into 1 and 234; MOD(12345,10)
// supplies the 5 after the comma.
QString swedishNumberFormula(const QString& expr, int decimals) {
    const QString space = QStringLiteral("\"\u00a0\"");
    const QString scale = QStringLiteral("1E%1").arg(decimals);
    // The figure in units of its last decimal, then its whole part grouped by threes.
    const QString q = QStringLiteral("ROUND(ABS(%1)*%2,0)").arg(expr, scale);
    const QString whole = decimals > 0 ? QStringLiteral("INT(%1/%2)").arg(q, scale) : q;
    const QString three = QStringLiteral("RIGHT(\"00\"&MOD(%1,1000),3)");
    const QString grouped =
        QStringLiteral(
            "IF(%1>=1E6,INT(%1/1E6)&%2&%3&%2&%4,IF(%1>=1000,INT(%1/1000)&%2&%4,%1&\"\"))")
            .arg(whole, space, three.arg(QStringLiteral("INT(%1/1000)").arg(whole)),
                 three.arg(whole));
    // The sign is tested after rounding, so -0.04 at one decimal gives 0,0 without a minus.
    QString text = QStringLiteral("IF(ROUND(%1,%2)<0,\"\u2212\",\"\")&%3")
                       .arg(expr)
                       .arg(decimals)
                       .arg(grouped);
    if (decimals > 0)
        text += QStringLiteral("&\",\"&RIGHT(REPT(\"0\",%1)&MOD(%2,%3),%1)")
                    .arg(decimals)
                    .arg(q, scale);
    return text;
}

QString clientFigureFormula(const QString& expr, ClientUnit unit) {
    return swedishNumberFormula(expr, clientDecimals(unit)) + QStringLiteral("&\"\u00a0") +
           clientUnitText(unit) + u'"';
}

} // namespace lumora::workbook
