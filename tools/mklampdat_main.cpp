// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the starter light source list (data/lamps.csv) into a QXLAMPS.DAT with the program's
// own record writer, so the file always has the layout the program reads. The list is in the
// form lumora-report lamps-export writes and lamps-import reads, and is read by the same reader.
//
//   mklampdat lamps.csv QXLAMPS.DAT

#include "core/Errors.h"
#include "model/LampCsv.h"
#include "model/LampList.h"

#include <QFile>
#include <cstdio>

using namespace lumora;

namespace {

void report(const QString& text) {
    std::fprintf(stderr, "mklampdat: %s\n", text.toLocal8Bit().constData());
}

int fail(const QString& text) {
    report(text);
    return 1;
}

// What the reader takes but a starter entry may not be: a name or figure left out.
bool plausible(const LampItem& lamp) {
    return !lamp.Type.trimmed().isEmpty() && lamp.Power >= 0 && lamp.Ballast >= 0 &&
           lamp.Price >= 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3)
        return fail(QStringLiteral("usage: mklampdat <lamps.csv> <QXLAMPS.DAT>"));
    const QString source = QString::fromLocal8Bit(argv[1]);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(source, in.errorString()));
    const QByteArray csv = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return fail(QStringLiteral("%1: %2").arg(source, in.errorString()));

    const LampCsvReading reading = lampsFromCsv(csv);
    for (const CsvRefusal& r : reading.refusals)
        report(QStringLiteral("%1:%2: %3").arg(source).arg(r.line).arg(r.reason));
    if (!reading.ok())
        return 1;
    bool good = true;
    for (int i = 0; i < reading.list.count(); ++i) {
        if (!plausible(reading.list.item(i))) {
            report(QStringLiteral("%1: entry %2 (\"%3\") needs a type and no negative figure")
                       .arg(source)
                       .arg(i + 1)
                       .arg(reading.list.item(i).Type));
            good = false;
        }
    }
    if (!good)
        return 1;
    try {
        reading.list.saveToFile(QString::fromLocal8Bit(argv[2]));
    } catch (const IoError& e) {
        return fail(e.message());
    }
    return 0;
}
