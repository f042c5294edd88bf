// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/Report.h"

#include "core/CostCalculation.h"
#include "core/Errors.h"

#include <QFileInfo>
#include <exception>
#include <span>

namespace lumora::report {

namespace {

// Turns a command line into one run of a subcommand. runReport and checkReportArguments both enter
// dispatch, which answers --help and --version itself and otherwise finds the first word in
// kSubcommands and calls that entry's handler with the remaining arguments and the two streams.
// The same table feeds the usage text. The functions in between are steps for the handlers: load a
// project, calculate it, write the result as JSON, lines or a file. Results go to the out stream
// and failures and notices to err, while the returned numbers are exit statuses.
struct Subcommand {
    // Compared exactly with the first argument, so letter case counts.
    const char* name;
    const char* arguments; // shown in the usage text
    const char* summary;
    // Gets the arguments after the command's name and returns the exit status, which dispatch
    // passes on unchanged.
    int (*run)(CommandContext&);
};

// The subcommands, in the order the usage text lists them. Adding one is one line here (see
// Report.h): name, its arguments, a one-line summary, its handler.
constexpr Subcommand kSubcommands[] = {
    {"json", "FILE.LM1", "calculates the project and prints it as one JSON object", &reportJson},
    {"text", "FILE.LM1 [--outdoor]",
     "calculates the project and prints the result table as text (--outdoor: pole wording)",
     &reportText},
    {"info", "FILE.LM1", "prints the luminaire information as text", &reportInfo},
    {"lamps-export", "QXLAMPS.DAT", "prints the light source database as CSV for a spreadsheet",
     &lampsExport},
    {"lamps-import", "IN.csv QXLAMPS.DAT",
     "checks every row of a CSV file and, when all are good, replaces the database with it",
     &lampsImport},
    {"lcc", "FILE.LM1 [--years T] [--escalation PCT] [--co2 KG_PER_KWH] [--json]",
     "calculates the project and prints its life-cycle cost (text or JSON)", &reportLifeCycle},
    {"pdf",
     "FILE.LM1 -o OUT.pdf [--sections overview,summary,tables,inputs,chart] [--years T] "
     "[--escalation PCT] [--co2 KG_PER_KWH] [--outdoor]",
     "writes the printed pages (default all five sections; the overview with the options of "
     "lcc) to OUT.pdf, A4, replacing it only when the whole file is written",
     &reportPdf},
    {"xlsx", "FILE.LM1 -o OUT.xlsx [--years T] [--escalation PCT] [--co2 KG_PER_KWH] [--outdoor]",
     "writes a workbook whose formulas recalculate the project (--outdoor: pole wording), "
     "replacing OUT.xlsx only when the whole file is written",
     &reportWorkbook},
    {"sensitivity", "FILE.LM1 [--span PCT] [--years T] [--escalation PCT] [--json]",
     "prints how the life-cycle cost moves when each input is scaled by -/+ PCT % (text or JSON)",
     &reportSensitivity},
    {"photometry", "FILE.ldt|FILE.ies [--json]",
     "prints what Lumora reads from a luminaire's photometric file (EULUMDAT or IES LM-63)",
     &reportPhotometry},
    {"overview", "FILE.LM1 [--years T] [--escalation PCT] [--co2 KG_PER_KWH] [--json]",
     "calculates the project and prints the client's overview, the printed section "
     "\"Sammanfattning\", with the light and the LENI of its units (text or JSON)",
     &reportOverview},
};

// Follows the reason of a wrong command line, see usageError.
constexpr const char* kHelpHint = "Skriv 'lumora-report --help' för hjälp.\n";

// toStdString encodes as UTF-8 whatever the system's locale is, so a letter such as "ö" goes out
// as two bytes.
void write(std::ostream& s, const QString& text) {
    s << text.toStdString();
}

// The usage text after the commands, one section an entry.
constexpr const char* kUsageSections[] = {
    "\njson prints an object with \"header\", \"systems\" (systems 1..SystNo), "
    "\"alternatives\"\n(only when AltNo >= 2), \"lumora\" (Lumora's own data saved after "
    "the record: the\nobject of its block, or null when none is used), \"lumoraNotice\" "
    "(only when a block\nwas there but is not used: why), \"calculated\" and \"message\" "
    "(the calculation's\nmessage or error text, or null). Numbers read back to the same "
    "double; a value that\nis not finite is written as the string \"NaN\", \"Infinity\" "
    "or \"-Infinity\".\n",
    "\nA project's own terms (saved by Lumora after the record: period, energy price\n"
    "increase, emission factor and span) are the defaults of --years, --escalation, --co2\n"
    "and --span, and a light source life above 65535 h kept there is the one calculated\n"
    "with. Where the file's own data cannot be used, the other commands say why once on\n"
    "standard error and go on with the record.\n",
    "\nThe light source CSV is UTF-8 with the header row\n"
    "  Typ;Effekt;Pris;Livslängd;Egenförbrukning;Ljusflöde\n"
    "and one light source a row in database order: type (at most 30 characters, quoted\n"
    "with \"\" when it holds ; \" or a line break), power W, price kr, life h (a whole\n"
    "number 0..1000000), ballast W, luminous flux lm (a whole number, empty when not\n"
    "given; a file without this column is read too). Numbers have a decimal point, no\n"
    "thousands separator,\n"
    "and are written in their shortest form that reads back to the same value. A type\n"
    "starting with = + - @ ' a tab or a carriage return is written after an apostrophe,\n"
    "so that a spreadsheet keeps it as text. The import also takes the header in any\n"
    "letter case, a byte order mark, CRLF line ends, blank lines and a decimal comma, and\n"
    "takes one apostrophe off the start of a type. A refused row is reported with its\n"
    "line number and the reason; then nothing is written. A good import replaces the file\n"
    "atomically.\n",
    "\nThe numbers of --years, --escalation, --co2 and --span take a decimal point or a\n"
    "decimal comma (2.5 or 2,5).\n",
    "\nlcc discounts every cost of T years (default: the longest write-off period) to today,\n"
    "with the energy price rising by PCT percent a year (-50..100, default 0; below 0 it\n"
    "falls) and CO2 from the emission factor (default: not given). Its JSON object\nholds "
    "\"years\", "
    "\"escalation\",\n\"co2Factor\", \"units\" (LCC, EAC, CO2PerYear and CO2Total in "
    "tonnes, cumulative C(0..T))\nand, when AltNo >= 2, \"comparisons\" (alternative, "
    "DeltaLCC, DiscountedPayback in\nyears, discountedPaybackVerdict immediate/overtaken/"
    "years/never, dearerAfter in years,\nIRR as a fraction: only of an extra investment "
    "with one rate of return); null where a\nfigure is not given or not shown.\n",
    "\nxlsx writes the sheets Sammanfattning (the overview of overview, with a chart of\n"
    "the accumulated discounted costs), Indata (the inputs, shaded, and the analysis\n"
    "period, energy price increase and emission factor of lcc), Resultat, Livscykel and,\n"
    "for alternatives, Hjälpberäkningar, whose formulas redo the calculation; defined\n"
    "names such as LumNo_1, TotalCost_1, Alt_TotalCost_2, PayOff_2, LCC_1, EAC_1,\n"
    "DeltaLCC_2, DiscountedPayback_2 and IRR_2 find the cells.\n",
    "\nsensitivity scales one kind of input of every system at a time by 1 - PCT/100 and\n"
    "1 + PCT/100 (PCT 1..90, default 20): EnergyPrice, Rate, BurningTime, InstallCost\n"
    "(LumPrice, LumMont, Common), LampPrice, LampLife, LumCleaning; each case is calculated\n"
    "on a copy and formed as lcc forms it. Its JSON object holds \"span\", \"years\",\n"
    "\"escalation\", \"factors\" ({name, label, low, high}, each case {units: [{LCC}],\n"
    "comparisons: [{alternative, DeltaLCC, DiscountedPayback}]} or null when the copy did\n"
    "not calculate, its message then on standard error and the exit status 1) and\n"
    "\"breakEven\" ({alternative, energyPriceFactor}: the factor on every energy price at\n"
    "which the alternative costs as much as alternative 1, or null).\n",
    "\nphotometry reads an EULUMDAT (.ldt) or IES LM-63 (.ies) file as the program's\n"
    "\"Hämta från fotometrisk fil...\" does: names, lamps, the wattage including control\n"
    "gear and the light source proposed for a project (type cut to 20 characters, the\n"
    "wattage per lamp, ballast 0). Its JSON object holds \"format\" (\"EULUMDAT\" or\n"
    "\"IES\"), \"manufacturer\", \"luminaire\", \"catalogue\", \"lampType\", \"lamps\"\n"
    "(1 for absolute photometry), \"watts\", \"lampFlux\" (null for absolute IES\n"
    "photometry) and \"lightSource\" ({type, power, ballast, lamps}: exactly what the\n"
    "dialog fills, a luminaire of more than 9 lamps as 1 lamp of its whole wattage). A\n"
    "file that cannot be read is named with the line and the reason on standard error\n"
    "(exit status 2).\n",
    "\noverview gives the figures a client asks for, with the options and defaults of lcc.\n"
    "Its JSON object holds \"years\", \"escalation\", \"co2Factor\", \"units\" ({name,\n"
    "investment, yearlyCost, runningCost, energyUse, LCC, CO2PerYear}), \"total\" (the\n"
    "same for a normal project, else null), \"comparisons\" (alternatives 2.. against 1:\n"
    "{alternative, extraInvestment, runningSaving, energySaving, energySavingPercent,\n"
    "payOff, payOffVerdict never/immediate/years/none, DiscountedPayback,\n"
    "discountedPaybackVerdict immediate/overtaken/years/never, dearerAfter, IRR, DeltaLCC,\n"
    "CO2Saving}), \"lowestLCC\" (the alternative with the lowest LCC, or null) and\n"
    "\"differingTerms\" (an energy price or burning time the alternatives are calculated\n"
    "with unlike: {term energyPrice/burningTime, values: [{value, alternatives}], text}).\n"
    "Every unit and the total also hold \"luminousFlux\" (lm), \"efficacy\" (lm/W),\n"
    "\"fluxRelative\" (percent of alternative 1's flux; null for 1 and normal projects),\n"
    "\"costPerMlmh\" (kr per million lumen-hours) and \"leni\" (kWh/m²/år, SS-EN\n"
    "15193-1), null where a system lacks its light data or area; each unit of a comparison\n"
    "and the total of a normal project \"building\" ({kind, leni, limit, meets} or null);\n"
    "\"rooms\" lists the systems with a room type of the procurement criterion: {system,\n"
    "group, type, control, leni, leniAtCriterionHours, limit, meets}. Figures unrounded.\n",
    "\nExit status: 0 calculated, exported, imported or read; 1 the calculation failed or\n"
    "ended with an error (its text also on standard error), CSV rows were refused, or\n"
    "OUT.pdf or OUT.xlsx could not be written; 2 a file could not be read, or the imported\n"
    "database not written; 64 wrong arguments.\n",
};

// Writes the fixed opening, then the commands from the table, then the longer sections. Each
// section begins with a line break of its own, which makes the blank line between them.
void printUsage(std::ostream& s) {
    s << "Usage: lumora-report COMMAND ARGUMENTS\n"
         "       lumora-report --help | --version\n"
         "\nReads a Lumora project file, runs the cost calculation and reports on it, moves\n"
         "the light source database to and from a spreadsheet, or shows what a luminaire's\n"
         "photometric file gives.\n"
         "\nCommands:\n";
    // Each command takes two lines, for example "  json FILE.LM1" and below it the summary,
    // indented six spaces. A new table entry shows up here without further work.
    for (const auto& c : kSubcommands)
        s << "  " << c.name << ' ' << c.arguments << "\n      " << c.summary << '\n';
    for (const char* section : kUsageSections)
        s << section;
}

} // namespace

// Stands in for a message box: each text goes to the error stream at once, while only the latest
// is kept for lastMessage. shown_ is separate from the text so that an empty message still counts
// as shown.
void StreamMessageBox::showMessage(const QString& text) {
    last_ = text;
    shown_ = true;
    write(err_, text);
    err_ << '\n';
}

// Returns true as soon as the record itself is read, even if Lumora's own data after it could not
// be used; that is only worth a notice. On false, `data` and `notice` are left untouched and the
// reason has been written to `err`.
bool loadProject(const QString& path, ProjectRecord& rec, std::ostream& err, ProjectData* data,
                 QString* notice) {
    QString why;
    DataBlockReading own;
    if (readProjectFile(path, rec, &why, &own)) {
        // Anything but a block that was read gives default data, so nothing the caller had in
        // `data` before survives a successful load.
        if (data)
            *data = own.kind == DataBlockReading::Kind::Read ? own.data : ProjectData();
        // The program's own notice, without the file name it starts with.
        const QString name = QFileInfo(path).fileName();
        // Cuts the file name and the two characters after it: for "hall.lm1", 8 characters, the
        // first 10 go. The path is put in front again when the text is written to `err`. An empty
        // notice means there is nothing to tell and stays empty.
        QString text = dataBlockNotice(name, own);
        text.remove(0, text.isEmpty() ? 0 : name.size() + 2);
        // A caller that passes `notice` takes over the telling and nothing is written here. It is
        // also set when empty, so an old text does not remain.
        if (notice)
            *notice = text;
        else if (!text.isEmpty())
            write(err, QStringLiteral("lumora-report: %1: %2\n").arg(path, text));
        return true;
    }
    // The program's own text, as its open command shows it, with the file and the reason.
    write(err, QStringLiteral("lumora-report: %1: Fösök att ladda felaktig filtyp eller fel vid "
                              "läsning från fil. (%2)\n")
                   .arg(path, why));
    return false;
}

// Calculates in `rec` itself, so a caller that needs the record as read must pass a copy.
// `calculated` alone tells success; a message may come with either result.
CalcOutcome calculateProject(ProjectRecord& rec, std::ostream& err,
                             const LampLifeOverrides& lives) {
    // Messages from the calculation reach `err` while it runs; the box also remembers the last one
    // for the outcome.
    StreamMessageBox box(err);
    CalcOutcome outcome;
    try {
        outcome.calculated = calculateCosts(rec, box, lives);
        // Asked whether or not the calculation succeeded, since a message does not by itself mean
        // failure.
        if (box.shown()) {
            outcome.hasMessage = true;
            outcome.message = box.lastMessage();
        }
    } catch (const std::exception& e) {
        // Arithmetic and range faults end the calculation like any other error.
        outcome.calculated = false;
        // The exception's text becomes the outcome's message even if the box had shown one
        // earlier; that one is already on `err`.
        outcome.hasMessage = true;
        outcome.message = QString::fromUtf8(e.what());
        // An exception does not pass through the box, so its text has to be written here.
        write(err, outcome.message);
        err << '\n';
    }
    // A failure always leaves a text on `err`: from the box, from the exception, or this one.
    // hasMessage stays false in this last case.
    if (!outcome.calculated && !outcome.hasMessage)
        // Not calculated without a message of its own (another calculation method).
        write(err, QStringLiteral("Beräkningen har misslyckats\n"));
    return outcome;
}

// Loads and calculates in one step. Without a result the reason is on ctx.err and exitCode holds
// the status to return; with a result exitCode is not written, so a caller reads it only after an
// empty return.
std::optional<ProjectRecord> calculatedProject(CommandContext& ctx, const QString& path,
                                               int& exitCode, ProjectData* data) {
    ProjectRecord rec;
    // Read even when the caller passes no `data`, because the calculation below needs the lamp
    // lives kept in it.
    ProjectData own;
    // No `notice` is passed, so unusable own data is reported on ctx.err and the work goes on with
    // the record.
    if (!loadProject(path, rec, ctx.err, &own)) {
        exitCode = kExitUnreadable;
        return std::nullopt;
    }
    // Handed over before the calculation, so the caller has the project's own data even if that
    // fails.
    if (data)
        *data = own;
    // Lamp lives above 65535 h are kept in the project's own data and not in the record; without
    // the overrides the calculation would use the record's lives.
    const CalcOutcome outcome = calculateProject(rec, ctx.err, lampLifeOverrides(rec, own));
    if (!outcome.calculated) {
        exitCode = exitCodeFor(outcome);
        return std::nullopt;
    }
    return rec;
}

// Takes functions instead of finished texts, so that only the form asked for is built.
void writeJsonOrLines(CommandContext& ctx, bool json, const std::function<QByteArray()>& jsonText,
                      const std::function<QStringList()>& lines) {
    if (json) {
        // Written by size, byte for byte, with no line break added; a closing one has to come from
        // jsonText.
        const QByteArray text = jsonText();
        ctx.out.write(text.constData(), text.size());
    } else {
        // The line breaks are added here, so the entries come without them.
        for (const QString& line : lines())
            ctx.out << line.toStdString() << '\n';
    }
    // Pushes the result out before the handler goes on, so text written to the error stream
    // afterwards does not overtake it.
    ctx.out.flush();
}

// Looks only at `calculated`: a calculation that succeeded with a message still gives kExitOk.
int exitCodeFor(const CalcOutcome& outcome) {
    return outcome.calculated ? kExitOk : kExitFailed;
}

// Runs `write`, which here is the parameter and hides the function of that name above. It reports
// failure by throwing: anything derived from std::exception becomes a line with the file's name
// and kExitFailed, other exceptions pass through.
int writeOutputFile(CommandContext& ctx, const QString& out, const std::function<void()>& write) {
    try {
        write();
    } catch (const std::exception& e) {
        ctx.err << "lumora-report: cannot write '" << out.toStdString() << "': " << e.what()
                << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

// Writes the reason and the hint to the error stream and returns the status, so a handler can end
// with "return usageError(...)".
int usageError(CommandContext& ctx, const QString& why) {
    ctx.err << "lumora-report: " << why.toStdString() << '\n' << kHelpHint;
    return kExitUsage;
}

namespace {

// The checks run in order: help, version, no command, then the table. `argumentsOnly` is only
// passed on, so it is up to each handler to stop after reading its arguments.
int dispatch(const QStringList& args, std::ostream& out, std::ostream& err, bool argumentsOnly) {
    // The test for an empty list comes first because args[0] needs an element. Help is recognised
    // only as the first word: "json --help" goes to the json handler with "--help" as its
    // argument.
    if (!args.isEmpty() &&
        (args[0] == QStringLiteral("--help") || args[0] == QStringLiteral("-h"))) {
        // Help that was asked for is a result, so it goes to `out`, unlike the hint after a wrong
        // command line.
        printUsage(out);
        return kExitOk;
    }
    if (!args.isEmpty() && args[0] == QStringLiteral("--version")) {
        out << "lumora-report " << kVersion << '\n';
        return kExitOk;
    }
    if (args.isEmpty()) {
        // There is nothing to run; the context only carries the streams to usageError.
        CommandContext ctx{args, out, err};
        return usageError(ctx, QStringLiteral("no command given"));
    }
    for (const auto& c : kSubcommands) {
        if (args[0] == QLatin1String(c.name)) {
            // The command's own name is taken off: "text hall.lm1 --outdoor" gives the handler
            // "hall.lm1" and "--outdoor".
            CommandContext ctx{args.mid(1), out, err, argumentsOnly};
            return c.run(ctx);
        }
    }
    // Reached when no entry matched; the word is quoted in the message as it was typed.
    CommandContext ctx{args, out, err};
    return usageError(ctx, QStringLiteral("unknown command '%1'").arg(args[0]));
}

} // namespace

int runReport(const QStringList& args, std::ostream& out, std::ostream& err) {
    return dispatch(args, out, err, false);
}

// Takes the same way as runReport, so both accept the same commands. The handler is still called,
// now with argumentsOnly set, and --help and --version print their text here too.
int checkReportArguments(const QStringList& args, std::ostream& out, std::ostream& err) {
    return dispatch(args, out, err, true);
}

} // namespace lumora::report
