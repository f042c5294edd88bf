// SPDX-License-Identifier: GPL-3.0-or-later
// The real spreadsheet is the judge: LibreOffice Calc (headless) recalculates the workbooks of
// the worked examples and of a few random projects from their formulas alone, as written and
// after input cells are changed, and every named figure must equal Lumora's to 1e-9 relative.
// One LibreOffice run converts all workbooks, with a profile folder of its own.
#include "WorkbookCheck.h"
#include "report/Workbook.h"

#include <QDir>
#include <QJsonArray>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace lumora {
namespace {

using namespace workbooktest;

// Compares two independent calculations of the same projects. Each Case is written once as a
// workbook, from which probe() prepares two copies, one as it stands and one with input cells
// changed. recalculate() has LibreOffice convert all the copies in one go, and the values read
// back are compared with lumoraFigures for the same inputs. The folders keep the stages apart:
// written workbooks at the top, prepared ones in plain, recalculated ones in calc.
struct Case {
    // Also the base name of the workbook files, so it must be unique: two cases with the same name
    // would overwrite each other's files and share an entry in the expected figures.
    QString name;
    ProjectRecord rec;
    LifeCycleOptions options;
    bool outdoor = false;
    std::vector<std::pair<QString, double>> changes; // input cells changed in the sheet
};

std::vector<Case> cases() {
    // One generator feeds all the random projects in turn, so adding or moving a randomProject
    // call changes the projects that come after it. The fixed seed keeps them the same from run to
    // run.
    std::mt19937 gen(20261215);
    std::vector<Case> all;
    const auto add = [&](QString name, ProjectRecord rec, int years, double escalation,
                         std::vector<std::pair<QString, double>> changes, bool outdoor = false) {
        // The initialisers follow the order of the fields in Case; the options start at their
        // defaults and only the period and the increase are set afterwards.
        Case c{std::move(name), std::move(rec), {}, outdoor, std::move(changes)};
        c.options.years = years;
        c.options.escalation = escalation;
        all.push_back(std::move(c));
    };
    const auto q = [](const char* s) { return QString::fromLatin1(s); };
    // The changes reach for the edges as well as ordinary values: a fractional rate, a negative
    // increase and a different period are tried on the simplest project first.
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
    // Here the period shrinks to a single year, while comparative6 goes to 100.
    add(q("comparative4"), randomProject(gen, 4, 4), 12, 6,
        {{q("LumNo_3"), 3}, {q("MaintTermin_2"), 1000}, {q("Years"), 1}});
    add(q("outdoor"), outdoorProject(), 25, 1.5,
        {{q("LumCleaning_2"), 900}, {q("Escalation"), -35}, {q("BurningTime_2"), 8760}}, true);
    return all;
}

// Runs LibreOffice once over `files`, converting them into `outDir`; false after a failure or
// a hang (killed after a few minutes).
bool recalculate(const QTemporaryDir& dir, const QStringList& files, const QString& outDir) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // A missing LibreOffice is a failure and not a skipped test, so the comparison cannot drop out
    // unnoticed.
    if (soffice.isEmpty()) {
        ADD_FAILURE() << "LibreOffice (soffice) not found: scripts/deps.sh installs it";
        return false;
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Together with the profile option below this keeps the run away from the user's own settings,
    // and from a LibreOffice already open, which would otherwise take over the job for the same
    // profile.
    env.insert(QStringLiteral("HOME"), dir.path());
    p.setProcessEnvironment(env);
    // The converted file keeps the name of its source, so outDir must be another folder than the
    // one the files lie in.
    p.start(soffice, QStringList{QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                 QStringLiteral("--nolockcheck"),
                                 QStringLiteral("-env:UserInstallation=file://") +
                                     dir.filePath(QStringLiteral("profile")),
                                 QStringLiteral("--convert-to"), QStringLiteral("xlsx"),
                                 QStringLiteral("--outdir"), outDir} +
                         files);
    // 300000 ms is five minutes for all the workbooks together. A program that could not be
    // started also ends up here, since waitForFinished returns false for it.
    if (!p.waitForFinished(300000)) {
        p.kill();
        // Waits for the killed process to be gone before p is destroyed.
        p.waitForFinished();
        ADD_FAILURE() << "LibreOffice did not finish";
        return false;
    }
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.exitCode() == 0;
}

TEST(WorkbookRecalculation, LibreOfficeGivesLumorasFiguresAlsoAfterInputsChange) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Both folders have to exist before the prepared and the converted workbooks are saved in
    // them.
    QDir(dir.path()).mkdir(QStringLiteral("plain"));
    QDir(dir.path()).mkdir(QStringLiteral("calc"));

    // Each workbook twice without its cached values: as written, and with inputs changed.
    const std::vector<Case> all = cases();
    QJsonArray jobs;
    QStringList plain;
    // Keyed by the path that LibreOffice will write, which ties each result to its figures later
    // on.
    std::map<QString, Figures> expected;
    for (const Case& c : all) {
        // Only this copy is calculated, for writeWorkbook. c.rec stays a plain input and is what
        // the changed version and the expected figures start from.
        ProjectRecord rec = c.rec;
        platform::testing::RecordingMessageBox box;
        ASSERT_TRUE(calculateCosts(rec, box)) << c.name.toStdString();
        report::WorkbookOptions options;
        options.lifeCycle = c.options;
        options.outdoor = c.outdoor;
        options.projectFile = c.name + QStringLiteral(".LM1");
        const QString written = dir.filePath(c.name + QStringLiteral(".xlsx"));
        report::writeWorkbook(written, rec, options);

        ProjectRecord changed = c.rec;
        LifeCycleOptions changedOptions = c.options;
        QJsonObject set;
        // Every change is made twice, in the record for Lumora and in the cell list for the sheet,
        // so both sides calculate from the same inputs.
        for (const auto& [name, value] : c.changes) {
            applyChange(changed, changedOptions, name, value);
            set.insert(name, value);
        }
        // Both copies come from the same written workbook; the first gets an empty set of changes.
        // The case "example" gives plain/example.xlsx and plain/example-changed.xlsx.
        for (const bool change : {false, true}) {
            const QString out = dir.filePath(
                QStringLiteral("plain/%1%2.xlsx").arg(c.name, change ? "-changed" : ""));
            jobs.append(
                QJsonObject{{"in", written}, {"out", out}, {"set", change ? set : QJsonObject()}});
            plain << out;
            const QString converted =
                dir.filePath(QStringLiteral("calc/") + QFileInfo(out).fileName());
            // For plain/example-changed.xlsx the key is calc/example-changed.xlsx, and the figures
            // are those of the changed record and options.
            expected[converted] =
                change ? lumoraFigures(changed, changedOptions) : lumoraFigures(c.rec, c.options);
        }
    }
    const QString spec = dir.filePath(QStringLiteral("spec.json"));
    QFile specFile(spec);
    ASSERT_TRUE(specFile.open(QIODevice::WriteOnly));
    specFile.write(QJsonDocument(jobs).toJson());
    // Closed so that the whole list is on disk before the probe reads it.
    specFile.close();
    // Two jobs for each of the six cases, so twelve workbooks must be reported as prepared; a
    // missing one would otherwise show up only as a confusing failure later.
    ASSERT_EQ(probe({QStringLiteral("prepare"), spec}).value("prepared").toInt(), int(jobs.size()));

    // Saved by openpyxl, the workbooks hold formulas and no results: what follows is
    // LibreOffice's own arithmetic.
    const QJsonObject uncalculated = probe({QStringLiteral("values"), plain.first()});
    // isNull() is false for a name that does not exist, so this demands both that the cell is
    // there and that it holds no value.
    EXPECT_TRUE(uncalculated.value(plain.first()).toObject().value("TotalCost_1").isNull());

    ASSERT_TRUE(recalculate(dir, plain, dir.filePath(QStringLiteral("calc"))));
    QStringList converted;
    for (const auto& [file, figures] : expected)
        converted << file;
    // One call reads all the converted workbooks; the answer is keyed by file path, just like the
    // expected figures.
    const QJsonObject values = probe(QStringList{QStringLiteral("values")} + converted);
    for (const auto& [file, figures] : expected)
        expectFigures(figures, values.value(file).toObject(), QFileInfo(file).fileName());
}

} // namespace
} // namespace lumora
