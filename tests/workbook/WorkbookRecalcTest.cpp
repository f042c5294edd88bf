// SPDX-License-Identifier: GPL-3.0-or-later
// The real spreadsheet is the judge: LibreOffice Calc (headless) recalculates the workbooks of
// the worked examples and of a few random projects from their formulas alone, as written and
// after input cells are changed, and every named figure must equal Lumora's to 1e-9 relative.
// One LibreOffice run converts all workbooks, with a profile folder of its own. Also what a
// client sees: every sheet as LibreOffice shows its cells, and its verdict on the numbers typed
// into inputs that the program refuses.
#include "WorkbookCheck.h"
#include "core/Overview.h"
#include "core/OverviewOutputs.h"
#include "core/ProjectData.h"
#include "model/LifeCycleTable.h"
#include "model/OverviewTable.h"
#include "model/SystemInput.h"
#include "workbook/Workbook.h"

#include <QDir>
#include <QJsonArray>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <tuple>

namespace lumora {
namespace {

using namespace workbooktest;

struct Case {
    QString name;
    ProjectRecord rec;
    LifeCycleOptions options;
    bool outdoor = false;
    std::vector<std::pair<QString, double>> changes; // input cells changed in the sheet
    LampLifeOverrides lives{}; // lives above the record's, from the project's own data
};

std::vector<Case> cases() {
    std::mt19937 gen(20261215);
    std::vector<Case> all;
    const auto add = [&](QString name, ProjectRecord rec, int years, double escalation,
                         std::vector<std::pair<QString, double>> changes, bool outdoor = false) {
        Case c{std::move(name), std::move(rec), {}, outdoor, std::move(changes)};
        c.options.years = years;
        c.options.escalation = escalation;
        all.push_back(std::move(c));
    };
    const auto q = [](const char* s) { return QString::fromLatin1(s); };
    add(q("example"), testutil::exampleProject(), 20, 0,
        {{q("EnergyPrice_1"), 0.85},
         {q("LumNo_1"), 14},
         {q("Rate_1"), 5.5},
         {q("Years"), 27},
         {q("Escalation"), -12.5},
         {q("MaintTermin_1"), 6}});
    add(q("comparative"), testutil::comparativeExample(), 20, 3,
        {{q("LumPrice_2"), 1200},
         {q("Common_2"), 2500},
         {q("BurningTime_1"), 3000},
         {q("Years"), 9},
         {q("Escalation"), -50}});
    add(q("normal3"), randomProject(gen, 3, 1), 30, 2.5,
        {{q("WriteOff_2"), 7}, {q("LampLife_3"), 9000}, {q("Years"), 50}, {q("Escalation"), 100}});
    add(q("comparative6"), randomProject(gen, 6, 3), 15, -4,
        {{q("Rate_4"), 9.25},
         {q("Common_1"), 12000},
         {q("SaveFactor_6"), 0.25},
         {q("Years"), 100}});
    add(q("comparative4"), randomProject(gen, 4, 4), 12, 6,
        {{q("LumNo_3"), 3}, {q("MaintTermin_2"), 1000}, {q("Years"), 1}});
    add(q("outdoor"), outdoorProject(), 25, 1.5,
        {{q("LumCleaning_2"), 900}, {q("Escalation"), -35}, {q("BurningTime_2"), 8760}}, true);
    // A 100 000 h LED module: the record holds 65 535 h, the sheet and its formulas the true
    // life; cleaned every 12 months, so that the change cost follows the life.
    ProjectRecord led = testutil::exampleProject();
    led.syst(1).setLampLife(kRecordLampLifeLimit);
    led.syst(1).setMaintTermin(12);
    led.syst(1).setBurningTime(8760);
    add(q("led"), led, 20, 2.5, {{q("Years"), 30}, {q("EnergyPrice_1"), 0.9}});
    all.back().lives[0] = 100000;
    return all;
}

// Runs LibreOffice once over `files`, converting them by `filter` ("xlsx" recalculates) into
// `outDir`; false after a failure or a hang (killed after a few minutes).
bool convert(const QTemporaryDir& dir, const QStringList& files, const QString& outDir,
             const QString& filter) {
    // Looked up along PATH, with an empty string when nothing is found. ADD_FAILURE does not leave
    // the function, so the false return is what lets the caller's ASSERT_TRUE stop the test.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        ADD_FAILURE() << "LibreOffice (soffice) not found: scripts/deps.sh installs it";
        return false;
    }
    QProcess p;
    // Home and profile both lie in the temporary folder, so the run neither reads nor changes the
    // user's own settings and does not meet a LibreOffice already open on the normal profile.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir.path());
    p.setProcessEnvironment(env);
    // The arguments go to the process as a list, with no shell between, so a filter with spaces in
    // it, such as the CSV one below, stays one argument without quoting.
    p.start(soffice, QStringList{QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                 QStringLiteral("--nolockcheck"),
                                 QStringLiteral("-env:UserInstallation=file://") +
                                     dir.filePath(QStringLiteral("profile")),
                                 QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"),
                                 outDir} +
                         files);
    // The limit is in milliseconds: 300000 is five minutes. The wait also gives false when the
    // process could not be started. After kill() the second wait lets the process end before `p`
    // is destroyed.
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "LibreOffice did not finish";
        return false;
    }
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.exitCode() == 0;
}

// The named input cells changed, in the record and options as well; the cells' new values.
QJsonObject applyChanges(ProjectRecord& rec, LifeCycleOptions& o,
                         const std::vector<std::pair<QString, double>>& changes) {
    // Each change goes to both sides under the same name: into the record or options for Lumora's
    // figures, and into the returned object for the workbook's cells. Only inputs are set here;
    // nothing is calculated, so a caller that needs the costs must run calculateCosts afterwards.
    QJsonObject set;
    for (const auto& [name, value] : changes) {
        applyChange(rec, o, name, value);
        set.insert(name, value);
    }
    return set;
}

// Saves each job's workbook through openpyxl with its cells set (workbook_probe.py prepare).
bool prepareWorkbooks(const QTemporaryDir& dir, const QJsonArray& jobs) {
    // Each job names the workbook to read ("in"), the one to save ("out") and the cells to set
    // ("set", empty for none). Success means that the probe reports as many prepared workbooks as
    // there were jobs; an answer without that count reads as 0 and so fails.
    QFile spec(dir.filePath(QStringLiteral("spec.json")));
    if (!spec.open(QIODevice::WriteOnly))
        return false;
    spec.write(QJsonDocument(jobs).toJson());
    // Closed before the probe runs, so that the whole text has left the buffer when the file is
    // read.
    spec.close();
    return probe({QStringLiteral("prepare"), spec.fileName()}).value("prepared").toInt() ==
           int(jobs.size());
}

TEST(WorkbookRecalculation, LibreOfficeGivesLumorasFiguresAlsoAfterInputsChange) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkdir(QStringLiteral("plain"));
    QDir(dir.path()).mkdir(QStringLiteral("calc"));

    // Each workbook twice without its cached values: as written, and with inputs changed.
    const std::vector<Case> all = cases();
    QJsonArray jobs;
    QStringList plain;
    std::map<QString, Figures> expected;
    for (const Case& c : all) {
        ProjectRecord rec = c.rec;
        platform::testing::RecordingMessageBox box;
        ASSERT_TRUE(calculateCosts(rec, box, c.lives)) << c.name.toStdString();
        workbook::WorkbookOptions options;
        options.lifeCycle = c.options;
        options.lampLives = c.lives;
        options.outdoor = c.outdoor;
        options.projectFile = c.name + QStringLiteral(".LM1");
        const QString written = dir.filePath(c.name + QStringLiteral(".xlsx"));
        workbook::writeWorkbook(written, rec, options);

        ProjectRecord changed = c.rec;
        LifeCycleOptions changedOptions = c.options;
        const QJsonObject set = applyChanges(changed, changedOptions, c.changes);
        for (const bool change : {false, true}) {
            const QString out = dir.filePath(
                QStringLiteral("plain/%1%2.xlsx").arg(c.name, change ? "-changed" : ""));
            jobs.append(
                QJsonObject{{"in", written}, {"out", out}, {"set", change ? set : QJsonObject()}});
            plain << out;
            const QString converted =
                dir.filePath(QStringLiteral("calc/") + QFileInfo(out).fileName());
            expected[converted] = change ? lumoraFigures(changed, changedOptions, c.lives)
                                         : lumoraFigures(c.rec, c.options, c.lives);
        }
    }
    ASSERT_TRUE(prepareWorkbooks(dir, jobs));

    // Saved by openpyxl, the workbooks hold formulas and no results: what follows is
    // LibreOffice's own arithmetic.
    const QJsonObject uncalculated = probe({QStringLiteral("values"), plain.first()});
    EXPECT_TRUE(uncalculated.value(plain.first()).toObject().value("TotalCost_1").isNull());

    ASSERT_TRUE(convert(dir, plain, dir.filePath(QStringLiteral("calc")), QStringLiteral("xlsx")));
    QStringList converted;
    for (const auto& [file, figures] : expected)
        converted << file;
    const QJsonObject values = probe(QStringList{QStringLiteral("values")} + converted);
    for (const auto& [file, figures] : expected)
        expectFigures(figures, values.value(file).toObject(), QFileInfo(file).fileName());
}

// ---- The workbook as a client sees it

// A comparative project whose third alternative (the first system at a dearer price) never
// pays off, with texts that a spreadsheet would run as formulas if they were not text.
ProjectRecord clientProject() {
    // The alternative and the price of system 3 are set after setExampleSystem, so they stand
    // whatever it has filled in.
    ProjectRecord rec = testutil::comparativeExample();
    rec.header().setSystNo(3);
    rec.header().setAltNo(3);
    testutil::setExampleSystem(rec.syst(3));
    rec.syst(3).setAlternative(3);
    rec.syst(3).setLumPrice(3000);
    // The texts begin with =, +, - and @, the signs a spreadsheet takes as the start of a formula.
    // Evaluated, four of them would show 2, 4, -6 and 16, so a cell that still shows the text
    // itself proves that it was kept as text.
    rec.header().setProject(QStringLiteral("=1+1"));
    rec.header().setDescr(QStringLiteral("+2+2"));
    rec.syst(1).setDescr(QStringLiteral("-3-3"));
    rec.syst(2).setAltName(QStringLiteral("@SUM(A1)"));
    rec.syst(2).setLampType(QStringLiteral("=4*4"));
    return rec;
}

// One CSV that LibreOffice wrote (";" between cells, as the cells show), as rows of cells.
std::vector<QStringList> csvRows(const QString& path) {
    // A file that cannot be opened is reported and gives no rows, so the caller's own checks fail
    // too. Empty lines are dropped, but empty cells within a line are kept, so an index into a row
    // is the sheet's column counted from 0. Quoting is not undone: the cells looked up must have
    // no semicolon, quote or line break in them.
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<QStringList> rows;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts))
        rows.push_back(line.split(u';'));
    return rows;
}

// The first row whose first cell is exactly `label`. When there is none the failure is recorded
// and an empty list returned, so callers must check the size before indexing, or use value(),
// which gives an empty string past the end.
QStringList rowLabelled(const std::vector<QStringList>& rows, const QString& label) {
    for (const QStringList& r : rows)
        if (!r.isEmpty() && r.front() == label)
            return r;
    ADD_FAILURE() << "no row " << label.toStdString();
    return {};
}

// Compares whole cells: a text that is only part of a longer cell does not count.
bool hasCell(const std::vector<QStringList>& rows, const QString& text) {
    for (const QStringList& r : rows)
        if (r.contains(text))
            return true;
    return false;
}

// Whether the program takes `value` in the field whose workbook cell is `name`.
struct ProgramCheck {
    bool takes;
    QString message; // its refusal, empty when taken
};
// Sends a number through the same checks as the program's input fields, as text. It is the
// yardstick that LibreOffice's verdicts are held against at the end of WorkbookAsShown.
ProgramCheck programCheck(const QString& name, double value) {
    // Gives six significant digits at most, enough for the numbers tried: 99.99 and 65536 come out
    // unchanged.
    const QString text = QString::number(value);
    if (name == QLatin1String("Years") || name == QLatin1String("Escalation")) {
        // An empty message means that the field takes the value.
        const QString why = lifeCycleFieldMessage(
            name == QLatin1String("Years") ? LifeCycleField::Years : LifeCycleField::Escalation,
            text);
        return {why.isEmpty(), why};
    }
    // Cuts the system number off the cell name: "BurningTime_3" becomes "BurningTime", the name to
    // look for among the input fields.
    const QString field = name.left(name.lastIndexOf(u'_'));
    for (const SystemInputField& f : systemInputFields()) {
        if (field == QLatin1String(f.recordField) && f.check) {
            const CheckResult r = checkField(*f.check, text, {});
            // Only an outright refusal counts as not taken; any other outcome lets the number in,
            // and its message is dropped.
            return {r.outcome != CheckOutcome::Refuse,
                    r.outcome == CheckOutcome::Refuse ? r.message : QString()};
        }
    }
    ADD_FAILURE() << "no check for " << name.toStdString();
    return {true, {}};
}

// Two questions are put to one workbook: how its cells look when shown, and which numbers its
// input cells accept. The probe adds the trials to a copy, kund-prov.xlsx, and LibreOffice then
// exports that copy to CSV, from which all the answers are read.
TEST(WorkbookAsShown, PayOffTextsAndRefusedInputsAsLibreOfficeShowsThem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProjectRecord rec = clientProject();
    platform::testing::RecordingMessageBox box;
    ASSERT_TRUE(calculateCosts(rec, box));
    // The project must have one alternative that pays off and one that does not, or the checks of
    // the pay-off row further down would show nothing. A PayOff() of 0 stands for never.
    ASSERT_GT(rec.alt(2).PayOff(), 0);
    ASSERT_EQ(rec.alt(3).PayOff(), 0);
    workbook::WorkbookOptions options;
    options.lifeCycle.years = 20;
    const QString written = dir.filePath(QStringLiteral("kund.xlsx"));
    workbook::writeWorkbook(written, rec, options);

    // Every input the calculation cannot take at any value, in the first and the last system,
    // tried at and around its limits.
    const std::vector<std::pair<QString, std::vector<double>>> tried = {
        {QStringLiteral("Rate"), {-150, -5, 0, 0.01, 8, 99.99, 100, 250}},
        {QStringLiteral("WriteOff"), {0, 1, 2.5, 50, 51}},
        {QStringLiteral("BurningTime"), {-1, 0, 1, 8760, 8761}},
        {QStringLiteral("LampLife"), {0, 1, 499, 65535, 65536}},
        {QStringLiteral("MaintTermin"), {0, 1, 1000, 65535, 65536}},
    };
    // Maps each cell name to the numbers to try in it. Five fields in systems 1 and 3 make ten
    // cells with 56 numbers; Years and Escalation add five each, 66 in all.
    QJsonObject trials;
    for (const auto& [field, values] : tried) {
        QJsonArray numbers;
        for (const double v : values)
            numbers.append(v);
        for (const int i : {1, 3})
            trials.insert(QStringLiteral("%1_%2").arg(field).arg(i), numbers);
    }
    trials.insert(QStringLiteral("Years"), QJsonArray{0, 1, 2.5, 100, 101});
    trials.insert(QStringLiteral("Escalation"), QJsonArray{-50.5, -50, 0, 100, 100.5});
    const QString spec = dir.filePath(QStringLiteral("trials.json"));
    const QString shown = dir.filePath(QStringLiteral("kund-prov.xlsx"));
    QFile specFile(spec);
    ASSERT_TRUE(specFile.open(QIODevice::WriteOnly));
    specFile.write(
        QJsonDocument(QJsonObject{{"in", written}, {"out", shown}, {"trials", trials}}).toJson());
    specFile.close();
    const QJsonObject probed = probe({QStringLiteral("trials"), spec});
    const QJsonObject validations = probed.value("validations").toObject();
    for (auto it = trials.begin(); it != trials.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QJsonObject v = validations.value(it.key()).toObject();
        // A cell without a rule gets one clear failure, and the loop moves on rather than add four
        // more about the same cell.
        if (v.isEmpty()) {
            ADD_FAILURE() << "no validation";
            continue;
        }
        // The rule must really stop a wrong entry. Without showError the number would be let in
        // silently, and the styles "warning" and "information" let the user keep it after a
        // message. The style may also be absent, since stop is the default.
        EXPECT_TRUE(v.value("showError").toBool());
        EXPECT_FALSE(v.value("allowBlank").toBool());
        EXPECT_NE(v.value("errorStyle").toString(), QStringLiteral("warning"));
        EXPECT_NE(v.value("errorStyle").toString(), QStringLiteral("information"));
    }

    // Every sheet as its cells show, one CSV a sheet.
    QDir(dir.path()).mkdir(QStringLiteral("csv"));
    // In the filter options 59 is the semicolon that csvRows splits at, 76 the UTF-8 that it
    // decodes, and the closing -1 asks for all sheets, each in a file named after workbook and
    // sheet.
    ASSERT_TRUE(convert(dir, {shown}, dir.filePath(QStringLiteral("csv")),
                        QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,0,false,true,"
                                       "true,false,false,-1")));
    // Takes a sheet name to its file, "Resultat" to csv/kund-prov-Resultat.csv, and reads it again
    // at each call.
    const auto sheet = [&](const char* name) {
        return csvRows(dir.filePath(QStringLiteral("csv/kund-prov-%1.csv").arg(name)));
    };

    // No pay-off shows as the program shows it, a pay-off as years.
    const QStringList payOff =
        rowLabelled(sheet("Resultat"), QStringLiteral("Återbetalningstid ( år )"));
    // The label is cell 0, so cell 2 belongs to alternative 2 and cell 3 to alternative 3. The
    // size is asserted first because indexing past the end of the list is not allowed, and
    // rowLabelled may have returned an empty one.
    ASSERT_GE(payOff.size(), 4);
    // endsWith comes first on purpose: it is false for an empty cell, so front() is not reached on
    // an empty string.
    EXPECT_TRUE(payOff[2].endsWith(QStringLiteral(" år")) && payOff[2].front().isDigit())
        << payOff[2].toStdString();
    EXPECT_EQ(payOff[3], QStringLiteral("----"));

    // Names stay text, never run as formulas.
    EXPECT_TRUE(hasCell(sheet("Indata"), QStringLiteral("=1+1")));
    EXPECT_TRUE(hasCell(sheet("Indata"), QStringLiteral("+2+2")));
    EXPECT_TRUE(hasCell(sheet("Indata"), QStringLiteral("=4*4")));
    EXPECT_TRUE(hasCell(sheet("Indata"), QStringLiteral("@SUM(A1)")));
    EXPECT_EQ(rowLabelled(sheet("Resultat"), QStringLiteral("Beskrivning")).value(1),
              QStringLiteral("-3-3"));
    EXPECT_TRUE(hasCell(sheet("Livscykel"), QStringLiteral("Alternativ 2: @SUM(A1)")));

    // LibreOffice's verdict on each tried number is the program's, and a refusal of a number
    // outside the limits carries the program's words.
    const std::vector<QStringList> verdicts = sheet("Prov");
    const QJsonArray rows = probed.value("rows").toArray();
    // Verdicts and trials are paired by their position alone, so a missing or extra row would set
    // each later number against the wrong verdict. Hence an assertion and not an expectation.
    ASSERT_EQ(verdicts.size(), std::size_t(rows.size()));
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QString name = rows[r].toArray()[0].toString();
        const double value = rows[r].toArray()[1].toDouble();
        SCOPED_TRACE((name + u' ' + QString::number(value)).toStdString());
        const ProgramCheck program = programCheck(name, value);
        // Three cells to a trial, the last of them LibreOffice's verdict: "1" for a number taken,
        // "0" for one refused.
        ASSERT_EQ(verdicts[std::size_t(r)].size(), 3);
        EXPECT_EQ(verdicts[std::size_t(r)][2],
                  program.takes ? QStringLiteral("1") : QStringLiteral("0"));
        QString message = program.message;
        // The program's message may break its lines with a carriage return; it is turned into the
        // line feed that the workbook's text is compared with.
        message.replace(u'\r', u'\n');
        const QString error = validations.value(name).toObject().value("error").toString();
        // The general message for wrong or missing input is left out, as it states no limit. Other
        // refusals need only be contained in the cell's error text, which may say more.
        if (!program.takes && message != QLatin1String("Felaktig eller ingen inmatning!")) {
            EXPECT_TRUE(error.contains(message)) << error.toStdString();
        }
    }
}

} // namespace
} // namespace lumora

namespace lumora {
namespace {

// ---- The summary sheet against the client's overview

// A summary cell as the overview has it: a number, or the words it shows instead.
struct SummaryCell {
    // Decides how the cell is compared: with a number, by value within the tolerance; without one,
    // by `text`, which must match exactly.
    std::optional<double> number;
    QString text;
};
SummaryCell numberCell(double v) {
    return {v, {}};
}
SummaryCell numberOr(const std::optional<double>& v, const QString& words) {
    return v ? numberCell(*v) : SummaryCell{std::nullopt, words};
}

// Every row of the summary by its label: the units (a normal project's total last), then
// alternatives 2..n against 1, then the assumptions.
std::map<QString, std::vector<SummaryCell>> expectedSummary(const Overview& o,
                                                            const ProjectRecord& rec) {
    std::map<QString, std::vector<SummaryCell>> rows;
    const int years = o.assumptions.years;
    std::vector<const OverviewUnit*> units;
    for (const OverviewUnit& u : o.units)
        units.push_back(&u);
    if (o.total && o.units.size() > 1)
        units.push_back(&*o.total);
    for (const OverviewUnit* u : units) {
        rows[kTermInvestment].push_back(numberCell(u->investment));
        rows[kTermYearlyCost].push_back(numberCell(u->yearlyCost));
        rows[kTermRunningCost].push_back(numberCell(u->runningCost));
        rows[kTermEnergyUse].push_back(numberCell(u->energyUse));
        rows[lccTerm(years)].push_back(numberCell(u->lcc));
        rows[kTermCo2PerYear].push_back(numberOr(u->co2PerYear, kOverviewNone));
    }
    for (const OverviewComparison& c : o.comparisons) {
        rows[kTermExtraInvestment].push_back(numberCell(c.extraInvestment));
        rows[kTermRunningSaving].push_back(numberCell(c.runningSaving));
        rows[kTermEnergySaving].push_back(numberCell(c.energySaving));
        rows[kTermEnergySavingPercent].push_back(numberOr(c.energySavingPercent, kOverviewNone));
        rows[kTermPayOff].push_back(numberOr(c.payOff, payOffText(c)));
        rows[kTermDiscountedPayback].push_back(
            numberOr(c.discountedPayback, discountedPaybackText(c, years)));
        rows[kTermIrr].push_back(
            numberOr(c.irr ? std::optional<double>(*c.irr * 100) : std::nullopt, kOverviewNone));
        rows[kTermDeltaLcc].push_back(numberCell(c.deltaLcc));
        rows[co2SavingTerm(years)].push_back(numberOr(c.co2Saving, kOverviewNone));
    }
    const std::vector<OverviewLine> lines = assumptionLines(o.assumptions);
    rows[lines.front().label] = {numberCell(years)};
    rows[lines[1].label] = {numberCell(o.assumptions.escalation)};
    // What spans the systems: the one value as a number, a range as the printed page writes it.
    const OverviewAssumptions& a = o.assumptions;
    const std::pair<const OverviewRange*, std::size_t> spans[] = {
        {&a.rate, 2}, {&a.writeOff, 3}, {&a.energyPrice, 4}, {&a.burningTime, 5}};
    for (const auto& [range, line] : spans)
        rows[lines.at(line).label] = {range->single()
                                          ? numberCell(range->low)
                                          : SummaryCell{std::nullopt, lines.at(line).value}};
    rows[lines.back().label] = {numberOr(o.assumptions.co2Factor, lines.back().value)};
    // The project's lines at the top.
    const auto h = rec.header();
    rows[QStringLiteral("Projekt")] = {SummaryCell{std::nullopt, h.Project()}};
    rows[QStringLiteral("Beskrivning")] = {SummaryCell{std::nullopt, h.Descr()}};
    rows[QStringLiteral("Datum")] = {SummaryCell{std::nullopt, h.Date()}};
    rows[QStringLiteral("Utförd av")] = {SummaryCell{std::nullopt, h.Name()}};
    return rows;
}

// The sentence without its spaces and grouping, which follow the spreadsheet's language.
QString bareSentence(QString s) {
    // "1 234,50" and "1,234.50" both become "123450". The no-break space is named because \s does
    // not match it by default. Decimal marks go as well, so what is compared is the words and the
    // digits in their order.
    s.remove(QRegularExpression(QStringLiteral("[\\s\\x{00a0},.]")));
    return s;
}

void expectSummary(const Overview& o, const ProjectRecord& rec, const QJsonArray& sheetRows,
                   const QString& what) {
    for (const auto& [label, cells] : expectedSummary(o, rec)) {
        SCOPED_TRACE((what + QStringLiteral(": ") + label).toStdString());
        QJsonArray found;
        for (const QJsonValue& r : sheetRows)
            if (r.toArray().at(0).toString() == label)
                found = r.toArray();
        ASSERT_FALSE(found.isEmpty()) << "no row";
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const QJsonValue v = found.at(qsizetype(i) + 1);
            if (!cells[i].number) {
                EXPECT_EQ(v.toString(), cells[i].text) << "column " << i + 1;
                continue;
            }
            ASSERT_TRUE(v.isDouble())
                << "column " << i + 1 << ": " << v.toVariant().toString().toStdString();
            const double a = *cells[i].number, b = v.toDouble();
            EXPECT_LE(std::abs(a - b), 1e-9 * std::max(std::abs(a), std::abs(b)))
                << "column " << i + 1 << ": overview " << a << ", workbook " << b;
        }
    }
    const QString sentence = lowestLccSentence(o);
    bool seen = sentence.isEmpty();
    for (const QJsonValue& r : sheetRows) {
        const QString first = r.toArray().at(0).toString();
        if (!sentence.isEmpty() && first.startsWith(sentence.left(20))) {
            EXPECT_EQ(bareSentence(first), bareSentence(sentence)) << what.toStdString();
            seen = true;
        }
    }
    EXPECT_TRUE(seen) << what.toStdString() << ": no sentence " << sentence.toStdString();

    // A sentence on each running term the alternatives differ in, exactly as the page has it,
    // and none while they agree.
    QStringList differing, shown;
    for (const OverviewDifferingTerm& d : o.differingTerms)
        differing << differingTermSentence(d);
    for (const QJsonValue& r : sheetRows) {
        const QString first = r.toArray().at(0).toString();
        if (first.startsWith(QStringLiteral("Alternativen räknas med olika")))
            shown << first;
    }
    EXPECT_EQ(shown, differing) << what.toStdString();
}

TEST(WorkbookSummary, LibreOfficeGivesTheOverviewsFiguresAlsoAfterAnInputChanges) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkdir(QStringLiteral("plain"));
    QDir(dir.path()).mkdir(QStringLiteral("calc"));
    std::mt19937 gen(4711);
    struct SummaryCase {
        QString name;
        ProjectRecord rec;
        LifeCycleOptions options;
        std::vector<std::pair<QString, double>> changes;
    };
    SummaryCase normal{QStringLiteral("normal"), randomProject(gen, 3, 1), {}, {}};
    normal.options.escalation = 2;
    normal.changes = {{QStringLiteral("EnergyPrice_2"), 2.1}, {QStringLiteral("Years"), 27}};
    // Three alternatives, the third of which never pays off.
    SummaryCase three{QStringLiteral("three"), clientProject(), {}, {}};
    three.options.co2Factor = 0.05;
    three.changes = {{QStringLiteral("EnergyPrice_1"), 1.9}, {QStringLiteral("Co2Factor"), 0.2}};
    // Keeping the old luminaires: cheaper for 8.8 years, then dearer; no rate of return. An
    // energy price and a burning time typed for one alternative make the terms differ.
    SummaryCase kept{QStringLiteral("kept"), testutil::ledRenewalExample(), {}, {}};
    kept.options.years = 15;
    kept.changes = {{QStringLiteral("EnergyPrice_2"), 2}, {QStringLiteral("BurningTime_1"), 3200}};
    const QString renamed = QStringLiteral("Hall 4 \"Syd\"");

    QJsonArray jobs;
    QStringList written, converted;
    std::vector<std::pair<QString, Overview>> expected;
    std::vector<ProjectRecord> records; // what each converted workbook shows
    for (const SummaryCase& c : {normal, three, kept}) {
        ProjectRecord rec = c.rec;
        platform::testing::RecordingMessageBox box;
        ASSERT_TRUE(calculateCosts(rec, box));
        workbook::WorkbookOptions options;
        options.lifeCycle = c.options;
        const QString file = dir.filePath(c.name + QStringLiteral(".xlsx"));
        workbook::writeWorkbook(file, rec, options);
        written << file;
        const Overview before = calculateOverview(rec, c.options);
        if (c.name == QLatin1String("three")) {
            ASSERT_EQ(before.comparisons.at(1).payOffVerdict, PayOffVerdict::Never);
        }

        ProjectRecord changed = c.rec;
        LifeCycleOptions changedOptions = c.options;
        QJsonObject set = applyChanges(changed, changedOptions, c.changes);
        if (c.name == QLatin1String("kept")) {
            // A text typed into Indata shows at the top.
            set.insert(QStringLiteral("ProjectName"), renamed);
            changed.header().setProject(renamed);
        }
        ASSERT_TRUE(calculateCosts(changed, box));
        for (const bool change : {false, true}) {
            const QString out = dir.filePath(
                QStringLiteral("plain/%1%2.xlsx").arg(c.name, change ? "-changed" : ""));
            jobs.append(
                QJsonObject{{"in", file}, {"out", out}, {"set", change ? set : QJsonObject()}});
            const QString calc = dir.filePath(QStringLiteral("calc/") + QFileInfo(out).fileName());
            converted << calc;
            expected.emplace_back(calc,
                                  change ? calculateOverview(changed, changedOptions) : before);
            records.push_back(change ? changed : rec);
        }
    }
    ASSERT_TRUE(prepareWorkbooks(dir, jobs));

    // Every figure is a formula: the workbook as written holds no number of its own there.
    const QJsonObject asWritten =
        probe(QStringList{QStringLiteral("cells"), QStringLiteral("Sammanfattning")} + written);
    for (const QString& file : written) {
        EXPECT_EQ(asWritten.value(file).toObject().value("constants").toArray(), QJsonArray())
            << file.toStdString();
    }

    QStringList plain;
    for (const QJsonValue& job : jobs)
        plain << job.toObject().value("out").toString();
    ASSERT_TRUE(convert(dir, plain, dir.filePath(QStringLiteral("calc")), QStringLiteral("xlsx")));
    const QJsonObject sheets =
        probe(QStringList{QStringLiteral("cells"), QStringLiteral("Sammanfattning")} + converted);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [file, overview] = expected[i];
        expectSummary(overview, records[i], sheets.value(file).toObject().value("rows").toArray(),
                      QFileInfo(file).fileName());
    }

    // The worked case as LibreOffice shows it, in so many words.
    const QJsonArray keptRows = sheets.value(dir.filePath(QStringLiteral("calc/kept.xlsx")))
                                    .toObject()
                                    .value("rows")
                                    .toArray();
    const auto cellOf = [&](const QString& label) {
        for (const QJsonValue& r : keptRows)
            if (r.toArray().at(0).toString() == label)
                return r.toArray().at(1);
        return QJsonValue();
    };
    EXPECT_EQ(cellOf(kTermDiscountedPayback).toString(),
              QString::fromUtf16(u"Dyrare efter 8,8\u00a0år"));
    EXPECT_EQ(cellOf(kTermIrr).toString(), kOverviewNone);
    EXPECT_EQ(cellOf(QStringLiteral("Projekt")).toString(), QStringLiteral("Verkstadshall"));
    EXPECT_EQ(cellOf(QStringLiteral("Kalkylränta")).toDouble(), 6.0);
}

// ---- Light and LENI

// A school of three classrooms and a corridor with light data, presence control and the
// detectors' standby power, checked as a school; and a comparison in which LED tubes give less
// light. The light inputs and the areas are the project's own data, on Indata.
struct LightCase {
    QString name;
    ProjectRecord rec;
    ProjectData data;
};

LightCase schoolCase() {
    LightCase c{QStringLiteral("school"), testutil::exampleProject(), {}};
    c.rec.header().setSystNo(4);
    for (int i = 1; i <= 4; ++i) {
        auto s = c.rec.syst(i);
        testutil::setExampleSystem(s);
        s.setLumNo(std::uint16_t(i == 4 ? 8 : 12));
        s.setBurningTime(1800);
        s.setSaveFactor(0.3);
        c.data.setLight(i, LightInput{3000, 85, {}});
        c.data.setRoom(i,
                       RoomInput{QStringLiteral("SKOLOR"),
                                 i == 4 ? QStringLiteral("Korridor") : QStringLiteral("Klassrum"),
                                 QStringLiteral("presence"),
                                 55.0 + i,
                                 0.5,
                                 {}});
    }
    c.data.setBuildingKind(QStringLiteral("skola"));
    return c;
}

LightCase retrofitCase() {
    LightCase c{QStringLiteral("retrofit"), testutil::comparativeExample(), {}};
    c.data.setLight(1, LightInput{2500, 80, {}});
    c.data.setLight(2, LightInput{{}, {}, 3040});
    c.data.setRoom(1, RoomInput{QStringLiteral("KONTOR"),
                                QStringLiteral("Korridor"),
                                QStringLiteral("manual"),
                                80.0,
                                {},
                                1.0});
    c.data.setRoom(2, RoomInput{QStringLiteral("KONTOR"), QStringLiteral("Korridor"),
                                QStringLiteral("daylight"), 80.0, 0.3, 1.0});
    c.data.setBuildingKind(QStringLiteral("kontor"));
    return c;
}

// Every named light and LENI figure of the summary, and the verdicts, as Lumora has them.
void expectLightAndLeni(const ProjectRecord& rec, const ProjectData& data, const QJsonObject& names,
                        const QString& what) {
    SCOPED_TRACE(what.toStdString());
    const OverviewOutputs o = calculateOverviewOutputs(rec, data);
    const auto number = [&](const QString& name, const std::optional<double>& expected) {
        const QJsonValue v = names.value(name);
        if (!expected) {
            EXPECT_EQ(v.toString(), kOverviewNone) << name.toStdString();
            return;
        }
        ASSERT_TRUE(v.isDouble()) << name.toStdString();
        EXPECT_NEAR(v.toDouble(), *expected, 1e-9 * std::max(1.0, std::abs(*expected)))
            << name.toStdString();
    };
    const auto unit = [&](const QString& key, const UnitOutputs& u) {
        number(QStringLiteral("UnitFlux_") + key, u.light.flux);
        number(QStringLiteral("UnitEfficacy_") + key, u.light.efficacy);
        number(QStringLiteral("UnitCostPerMlmh_") + key, u.light.costPerMlmh);
        number(QStringLiteral("UnitLeni_") + key, u.leni);
        if (u.building)
            EXPECT_EQ(names.value(QStringLiteral("BuildingVerdict_") + key).toString(),
                      meetsWords(u.building->meets));
    };
    for (std::size_t k = 0; k < o.units.size(); ++k) {
        unit(QString::number(k + 1), o.units[k]);
        if (o.comparative && k > 0)
            number(QStringLiteral("UnitFluxRelative_%1").arg(k + 1), o.units[k].fluxRelative);
    }
    if (o.total && o.units.size() > 1)
        unit(QStringLiteral("Total"), *o.total);
    // The page's sentence on an alternative giving less light, or nothing.
    const std::vector<QString> sentences = lightSentences(o);
    for (std::size_t k = 2; o.comparative && k <= o.units.size(); ++k) {
        QString expected;
        for (const QString& sentence : sentences)
            if (sentence.startsWith(QStringLiteral("Alternativ %1 ger ").arg(k)))
                expected = sentence;
        EXPECT_EQ(names.value(QStringLiteral("LessLight_%1").arg(k)).toString(), expected) << k;
    }
    ASSERT_FALSE(checkedRooms(o).empty());
    for (const SystemLeni& s : checkedRooms(o)) {
        number(QStringLiteral("SystemLeniAtCriterion_%1").arg(s.system), s.leniAtCriterionHours);
        EXPECT_EQ(names.value(QStringLiteral("RoomVerdict_%1").arg(s.system)).toString(),
                  meetsWords(*s.meets));
    }
}

TEST(WorkbookLight, LibreOfficeGivesTheLightAndLeniAlsoAfterAnAreaChanges) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkdir(QStringLiteral("plain"));
    QDir(dir.path()).mkdir(QStringLiteral("calc"));
    QJsonArray jobs;
    QStringList written;
    std::vector<std::tuple<QString, ProjectRecord, ProjectData>> expected;
    for (LightCase c : {schoolCase(), retrofitCase()}) {
        platform::testing::RecordingMessageBox box;
        ASSERT_TRUE(calculateCosts(c.rec, box));
        workbook::WorkbookOptions options;
        options.data = &c.data;
        const QString file = dir.filePath(c.name + QStringLiteral(".xlsx"));
        workbook::writeWorkbook(file, c.rec, options);
        written << file;
        // A smaller classroom that no longer meets its limit, a changed flux and a count of
        // luminaires, which the energy and the standby power follow.
        ProjectData changed = c.data;
        RoomInput room = *changed.room(1);
        room.area = 20.0;
        changed.setRoom(1, room);
        LightInput light = *changed.light(2);
        (light.luminaireFlux ? light.luminaireFlux : light.lightSourceFlux) = 1500.0;
        changed.setLight(2, light);
        ProjectRecord changedRec = c.rec;
        LifeCycleOptions unused;
        QJsonObject set = applyChanges(changedRec, unused, {{QStringLiteral("LumNo_2"), 17}});
        set.insert(QStringLiteral("RoomArea_1"), 20.0);
        set.insert(light.luminaireFlux ? QStringLiteral("LuminaireFlux_2")
                                       : QStringLiteral("LightSourceFlux_2"),
                   1500.0);
        ASSERT_TRUE(calculateCosts(changedRec, box));
        for (const bool change : {false, true}) {
            const QString out = dir.filePath(
                QStringLiteral("plain/%1%2.xlsx").arg(c.name, change ? "-changed" : ""));
            jobs.append(
                QJsonObject{{"in", file}, {"out", out}, {"set", change ? set : QJsonObject()}});
            expected.emplace_back(dir.filePath(QStringLiteral("calc/") + QFileInfo(out).fileName()),
                                  change ? changedRec : c.rec, change ? changed : c.data);
        }
    }
    ASSERT_TRUE(prepareWorkbooks(dir, jobs));
    // The figures are formulas and the light inputs shaded input cells.
    for (const QString& file : written) {
        const QJsonObject names =
            probe({QStringLiteral("structure"), file}).value("names").toObject();
        for (const char* name : {"UnitFlux_1", "UnitLeni_1", "RoomVerdict_1", "SystemLeni_1"})
            EXPECT_TRUE(names.value(name).toObject().value("formula").toBool()) << name;
        for (const char* name : {"RoomArea_1", "LightSourceFlux_1", "StandbyPower_1"})
            EXPECT_TRUE(names.value(name).toObject().value("shaded").toBool()) << name;
    }
    QStringList plain;
    for (const QJsonValue& job : jobs)
        plain << job.toObject().value("out").toString();
    ASSERT_TRUE(convert(dir, plain, dir.filePath(QStringLiteral("calc")), QStringLiteral("xlsx")));
    QStringList converted;
    for (const auto& e : expected)
        converted << std::get<0>(e);
    const QJsonObject values = probe(QStringList{QStringLiteral("values")} + converted);
    for (const auto& [file, rec, data] : expected)
        expectLightAndLeni(rec, data, values.value(file).toObject(), QFileInfo(file).fileName());
    // The changed classroom of 20 m² is over its limit in LibreOffice's own figures.
    EXPECT_EQ(values.value(dir.filePath(QStringLiteral("calc/school-changed.xlsx")))
                  .toObject()
                  .value("RoomVerdict_1")
                  .toString(),
              meetsWords(false));
}

} // namespace
} // namespace lumora
