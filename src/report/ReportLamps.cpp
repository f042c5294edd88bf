// SPDX-License-Identifier: GPL-3.0-or-later
// lamps-export and lamps-import: the light source database to and from a spreadsheet file.
#include "report/Report.h"

#include "core/Errors.h"
#include "model/LampCsv.h"
#include "model/LampList.h"

namespace lumora::report {

namespace {

// Carries the light source database to CSV on standard output and back from a CSV file into a
// database file. Both directions read their whole input before they write anything, so unreadable
// input produces no partial result. On import a single refused row stops the write, and the target
// is not touched.
void writeLine(std::ostream& s, const QString& text) {
    s << text.toStdString() << '\n';
}

} // namespace

int lampsExport(CommandContext& ctx) {
    if (ctx.args.size() != 1)
        return usageError(ctx, QStringLiteral("lamps-export takes one light source file"));
    if (ctx.argumentsOnly)
        return kExitOk;
    const QString path = ctx.args[0];
    LampList list;
    // Reading can fail in two ways: readFile returns false with a reason, or it throws IoError
    // with its own message. Both must end in the same exit code, and both do so before anything
    // reaches standard output.
    try {
        QString reason;
        if (!list.readFile(path, &reason)) {
            writeLine(ctx.err,
                      QStringLiteral("lumora-report: kan inte läsa %1: %2").arg(path, reason));
            return kExitUnreadable;
        }
    } catch (const IoError& e) {
        writeLine(ctx.err, QStringLiteral("lumora-report: kan inte läsa ") + e.message());
        return kExitUnreadable;
    }
    // The bytes go out with their length and without a conversion through QString, so the encoding
    // and line ends that lampsToCsv chose are kept.
    const QByteArray csv = lampsToCsv(list);
    ctx.out.write(csv.constData(), csv.size());
    ctx.out.flush();
    return kExitOk;
}

int lampsImport(CommandContext& ctx) {
    if (ctx.args.size() != 2)
        return usageError(ctx,
                          QStringLiteral("lamps-import takes a CSV file and a light source file"));
    if (ctx.argumentsOnly)
        return kExitOk;
    const QString source = ctx.args[0];
    const QString target = ctx.args[1];
    const LampCsvFile in = readLampCsvFile(source);
    if (!in.bytes) {
        writeLine(ctx.err,
                  QStringLiteral("lumora-report: kan inte läsa %1: %2").arg(source, in.reason));
        return kExitUnreadable;
    }
    const LampCsvReading reading = lampsFromCsv(*in.bytes);
    if (!reading.ok()) {
        for (const CsvRefusal& r : reading.refusals)
            writeLine(ctx.err, QStringLiteral("%1:%2: %3").arg(source).arg(r.line).arg(r.reason));
        const auto problems = static_cast<int>(reading.refusals.size());
        writeLine(ctx.err, QStringLiteral("lumora-report: %1 fel, %2 har inte skrivits")
                               .arg(problems)
                               .arg(target));
        return kExitFailed;
    }
    // A failed write does not return kExitFailed: that code stands for refused rows here, so a
    // script can tell bad data from a file problem.
    try {
        reading.list.saveToFile(target);
    } catch (const IoError& e) {
        writeLine(ctx.err, QStringLiteral("lumora-report: kan inte skriva ") + e.message());
        return kExitUnreadable;
    }
    // Printed only after saveToFile has returned, so the line confirms a finished write.
    writeLine(
        ctx.out,
        QStringLiteral("%1 ljuskällor har skrivits till %2").arg(reading.list.count()).arg(target));
    return kExitOk;
}

} // namespace lumora::report
