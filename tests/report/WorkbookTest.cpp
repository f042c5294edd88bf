// SPDX-License-Identifier: GPL-3.0-or-later
// The workbook's structure read back with openpyxl (no spreadsheet program): sheets, defined
// names, cached values, protection, shading and number formats; and `lumora-report xlsx`, run
// in-process: its exit codes and a failed run that leaves the old file intact.
#include "report/Workbook.h"
#include "WorkbookCheck.h"
#include "report/Report.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <sstream>

namespace lumora {
namespace {

using namespace workbooktest;

// Checks the workbook from two sides. The structure test calculates a project, has writeWorkbook
// save it and reads it back through probe(), then goes over the sheets, every defined name and a
// choice of number formats. The ReportXlsx tests go through the command line instead, and look at
// the exit code, the figures and the state of an existing output file. In both cases the expected
// figures come from lumoraFigures, which is given the project before calculation.
QJsonObject structureOf(const ProjectRecord& calculated, const report::WorkbookOptions& o,
                        const QTemporaryDir& dir) {
    const QString file = dir.filePath(QStringLiteral("bok.xlsx"));
    report::writeWorkbook(file, calculated, o);
    return probe({QStringLiteral("structure"), file});
}

// Works on its own copy and returns it with results, so the table of projects in the test keeps
// its inputs unchanged. A failed calculation is reported but does not stop the caller.
ProjectRecord calculated(ProjectRecord rec) {
    platform::testing::RecordingMessageBox box;
    EXPECT_TRUE(calculateCosts(rec, box));
    return rec;
}

TEST(WorkbookStructure, NamesCachedValuesProtectionAndFormats) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::mt19937 gen(7);
    // A project without alternatives, a comparison and a larger random one, because sheets and
    // names depend on how many systems and alternatives there are.
    const struct {
        const char* what;
        ProjectRecord rec;
    } projects[] = {{"normal", testutil::exampleProject()},
                    {"comparative", testutil::comparativeExample()},
                    {"three alternatives", randomProject(gen, 5, 3)}};
    for (const auto& p : projects) {
        SCOPED_TRACE(p.what);
        report::WorkbookOptions o;
        o.lifeCycle.years = 25;
        o.lifeCycle.escalation = -7.5;
        // The name contains an ampersand and a letter outside ASCII, both of which have to get
        // through the file format and the page header.
        o.projectFile = QStringLiteral("/tmp/Skola & kök.LM1");
        const QJsonObject s = structureOf(calculated(p.rec), o, dir);
        // Comparing the arrays fixes the order of the sheets too, and allows no extra ones.
        EXPECT_EQ(s.value("sheets").toArray(),
                  QJsonArray({QStringLiteral("Indata"), QStringLiteral("Resultat"),
                              QStringLiteral("Livscykel")}));
        for (const QString sheet : {"Indata", "Resultat", "Livscykel"}) {
            EXPECT_TRUE(s.value("protected").toObject().value(sheet).toBool())
                << sheet.toStdString();
            // In page headers & starts a formatting code and a literal one is written &&, so
            // "Skola & kök.LM1" must be stored as "Skola && kök.LM1".
            const QString header = s.value("headers").toObject().value(sheet).toString();
            EXPECT_TRUE(header.contains(QLatin1String("Lumora")) &&
                        header.contains(QStringLiteral("Skola && kök.LM1")))
                << header.toStdString();
        }

        // The cached values are Lumora's figures (as written: 16 significant digits).
        const QJsonObject names = s.value("names").toObject();
        // Reduces each name's properties to its cached value, keyed by name, as expectFigures
        // wants it.
        QJsonObject cached;
        for (auto it = names.begin(); it != names.end(); ++it)
            cached.insert(it.key(), it.value().toObject().value("value"));
        expectFigures(lumoraFigures(p.rec, o.lifeCycle), cached, QStringLiteral("cached"));

        // Inputs are shaded plain values a client may change; everything else is a locked
        // formula. The alternative numbers shape the sheets and are not inputs.
        const int systems = p.rec.header().SystNo();
        for (auto it = names.begin(); it != names.end(); ++it) {
            const QJsonObject cell = it.value().toObject();
            const QString n = it.key();
            // Everything named on the Indata sheet counts as input except the names that begin
            // with Alternative_.
            const bool input = cell.value("sheet").toString() == QLatin1String("Indata") &&
                               !n.startsWith(QLatin1String("Alternative_"));
            SCOPED_TRACE(n.toStdString());
            // Three kinds of cell result: an input is unlocked, shaded and a plain value; an
            // alternative number on Indata is locked, unshaded and also a plain value; a name on
            // another sheet is locked, unshaded and a formula.
            EXPECT_EQ(cell.value("locked").toBool(), !input);
            EXPECT_EQ(cell.value("shaded").toBool(), input);
            EXPECT_EQ(cell.value("formula").toBool(), !input && cell.value("sheet") != "Indata");
        }
        // A name that is not in the workbook gives an empty format, so the unit checks below fail
        // for it instead of passing.
        const auto format = [&](const char* name) {
            return names.value(QLatin1String(name)).toObject().value("format").toString();
        };
        // One or more names for each unit. Only the unit is looked for in the format, which leaves
        // the number of decimals free to change.
        const struct {
            const char* name;
            const char* unit;
        } units[] = {{"LumPrice_1", "kr/st"}, {"EnergyPrice_1", "kr/kWh"}, {"Rate_1", "%"},
                     {"InstallCost_1", "kr"}, {"TotalCost_1", "kr"},       {"InstPower_1", "W"},
                     {"EnergyUse_1", "kWh"},  {"WriteOff_1", "år"},        {"MaintTermin_1", "mån"},
                     {"Years", "år"},         {"Escalation", "%"},         {"LCC_1", "kr"},
                     {"EAC_1", "kr"}};
        for (const auto& u : units)
            EXPECT_TRUE(format(u.name).contains(QString::fromUtf8(u.unit)))
                << u.name << ": " << format(u.name).toStdString();
        // Pay-off, internal rate and the totals per alternative are looked up for alternative 2,
        // which exists only in a comparison.
        if (p.rec.header().AltNo() >= 2) {
            EXPECT_TRUE(format("PayOff_2").contains(QStringLiteral("år")));
            EXPECT_TRUE(format("IRR_2").contains(u'%'));
            EXPECT_TRUE(format("Alt_TotalCost_2").contains(QStringLiteral("kr")));
        }
        // The last system has its name and there is none after it: with three systems TotalCost_3
        // exists and TotalCost_4 does not.
        EXPECT_TRUE(names.contains(QStringLiteral("TotalCost_%1").arg(systems)));
        EXPECT_FALSE(names.contains(QStringLiteral("TotalCost_%1").arg(systems + 1)));
    }
}

// Fixture for the command-line tests: a saved comparative project, an output path beside it where
// nothing exists yet, and the error text of the latest run.
class ReportXlsx : public ::testing::Test {
protected:
    // If the folder could not be made the test body is skipped, since every path below depends on
    // it.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        project_ = dir_.filePath(QStringLiteral("Skola.LM1"));
        out_ = dir_.filePath(QStringLiteral("Skola.xlsx"));
        writeProjectFile(project_, testutil::comparativeExample());
    }
    // Puts the command name in front of the arguments. Standard output is thrown away; err_ is
    // cleared first and so describes this run alone.
    int run(QStringList args) {
        err_.str({});
        std::ostringstream out;
        return report::runReport(QStringList{QStringLiteral("xlsx")} + args, out, err_);
    }
    // Returns nothing for a file that cannot be opened, which differs from the old contents and so
    // exposes a removed file as well as a changed one.
    QByteArray contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir_;
    QString project_, out_;
    std::ostringstream err_;
};

TEST_F(ReportXlsx, WritesTheWorkbookWithThePeriodAndIncreaseGiven) {
    // No --co2 is given, so the command and the options below must both end up with the default
    // factor.
    ASSERT_EQ(run({project_, QStringLiteral("-o"), out_, QStringLiteral("--years"),
                   QStringLiteral("12"), QStringLiteral("--escalation"), QStringLiteral("4")}),
              report::kExitOk)
        << err_.str();
    const QJsonObject names = probe({QStringLiteral("structure"), out_}).value("names").toObject();
    LifeCycleOptions o;
    o.years = 12;
    o.escalation = 4;
    // Worked out from a fresh copy of the example, without going through the file or the command.
    const Figures lumora = lumoraFigures(testutil::comparativeExample(), o);
    QJsonObject cached;
    for (auto it = names.begin(); it != names.end(); ++it)
        cached.insert(it.key(), it.value().toObject().value("value"));
    expectFigures(lumora, cached, QStringLiteral("lumora-report xlsx"));
}

TEST_F(ReportXlsx, ExitCodesAndTheOldFileStaysAfterAFailure) {
    const QString old = QStringLiteral("gammal fil");
    const auto writeOld = [&] {
        QFile f(out_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old.toUtf8());
    };
    // The old file is put there only once, so each later check also proves that no earlier run in
    // the table has altered it.
    writeOld();
    const QString missing = dir_.filePath(QStringLiteral("saknas.LM1"));
    // Three kinds of failure follow: arguments that are refused, a project file that cannot be
    // read, and an output that cannot be written. Each has its own exit code.
    const struct {
        QStringList args;
        int code;
    } runs[] = {
        {{project_}, report::kExitUsage},
        {{QStringLiteral("-o"), out_}, report::kExitUsage},
        {{project_, QStringLiteral("-o"), QString()}, report::kExitUsage},
        {{project_, QStringLiteral("-o"), out_, QStringLiteral("-o"), out_}, report::kExitUsage},
        {{project_, QStringLiteral("-o"), out_, QStringLiteral("--years"), QStringLiteral("0")},
         report::kExitUsage},
        {{project_, QStringLiteral("-o"), out_, QStringLiteral("--escalation"),
          QStringLiteral("x")},
         report::kExitUsage},
        {{project_, QStringLiteral("-o"), out_, QStringLiteral("--json")}, report::kExitUsage},
        {{missing, QStringLiteral("-o"), out_}, report::kExitUnreadable},
        // A folder that cannot exist: the file cannot be written.
        {{project_, QStringLiteral("-o"), project_ + QStringLiteral("/ut.xlsx")},
         report::kExitFailed},
    };
    for (const auto& r : runs) {
        EXPECT_EQ(run(r.args), r.code) << r.args.join(u' ').toStdString() << "\n" << err_.str();
        // The old contents must survive byte for byte, whichever stage the run failed at.
        EXPECT_EQ(contents(out_), old.toUtf8());
    }

    // A calculation that fails: no workbook, the old file as it was.
    ProjectRecord bad = testutil::comparativeExample();
    bad.syst(2).setLampLife(0);
    // Replaces the good project under the same path, so the arguments stay valid and only the
    // calculation can fail.
    writeProjectFile(project_, bad);
    // The same code as for an output that cannot be written, so the message is checked as well to
    // tell which of the two happened.
    EXPECT_EQ(run({project_, QStringLiteral("-o"), out_}), report::kExitFailed);
    EXPECT_NE(err_.str().find("Felaktig lamplivslängd angiven."), std::string::npos);
    EXPECT_EQ(contents(out_), old.toUtf8());
}

} // namespace
} // namespace lumora
