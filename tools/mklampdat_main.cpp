// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the starter light source list (data/lamps.csv) into a QXLAMPS.DAT with the program's
// own record writer, so the file always has the layout the program reads.
//
//   mklampdat lamps.csv QXLAMPS.DAT

#include "core/Errors.h"
#include "lamps/LampList.h"

#include <QFile>
#include <QStringList>
#include <cstdio>

using namespace lumora;

namespace {

int fail(const QString& text) {
    std::fprintf(stderr, "mklampdat: %s\n", text.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3)
        return fail(QStringLiteral("usage: mklampdat <lamps.csv> <QXLAMPS.DAT>"));
    const QString source = QString::fromLocal8Bit(argv[1]);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("%1: %2").arg(source, in.errorString()));

    LampList list;
    bool header = true;
    int lineNo = 0;
    while (!in.atEnd()) {
        ++lineNo;
        const QString line = QString::fromUtf8(in.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (header) { // the column names
            header = false;
            continue;
        }
        const QString where = QStringLiteral("%1:%2").arg(source).arg(lineNo);
        const QStringList f = line.split(QLatin1Char(';'));
        if (f.size() != 5)
            return fail(where + QStringLiteral(": 5 fields expected"));
        LampItem item;
        item.Type = f[0].trimmed();
        // The record holds 30 characters; a longer name would be cut silently in the program.
        if (item.Type.isEmpty() || item.Type.size() > 30)
            return fail(where + QStringLiteral(": type must have 1 to 30 characters"));
        bool ok[4] = {};
        item.Power = f[1].trimmed().toDouble(&ok[0]);
        item.Ballast = f[2].trimmed().toDouble(&ok[1]);
        item.Price = f[3].trimmed().toDouble(&ok[2]);
        const uint life = f[4].trimmed().toUInt(&ok[3]);
        if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || life > 65535 || item.Power < 0 ||
            item.Ballast < 0 || item.Price < 0)
            return fail(where + QStringLiteral(": bad number"));
        item.Life = static_cast<std::uint16_t>(life);
        list.append(item);
    }
    try {
        list.saveToFile(QString::fromLocal8Bit(argv[2]));
    } catch (const IoError& e) {
        return fail(e.message());
    }
    return 0;
}
