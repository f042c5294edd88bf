// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report xlsx, run in-process: the options given reach the workbook, its exit codes,
// and a failed run that leaves the old file intact.
#include "WorkbookCheck.h"
#include "report/Report.h"

#include <QFile>
#include <QTemporaryDir>
#include <sstream>

namespace lumora {
namespace {

using namespace workbooktest;

// Tests the xlsx command from its arguments to the finished file. SetUp saves a comparative
// project, run() calls runReport with "xlsx" in front of the given arguments, and probe() reads
// the workbook back as JSON. One test compares its cached values with figures worked out
// separately by lumoraFigures; the other puts an old file at the output path and sees that no
// failing run touches it.
class ReportXlsx : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on the
    // folder and the saved project.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        project_ = dir_.filePath(QStringLiteral("Skola.LM1"));
        out_ = dir_.filePath(QStringLiteral("Skola.xlsx"));
        writeProjectFile(project_, testutil::comparativeExample());
    }
    int run(QStringList args) {
        // Emptied before each run so that err_ holds the messages of the latest one only; the
        // tests print it when a check fails.
        err_.str({});
        std::ostringstream out;
        return report::runReport(QStringList{QStringLiteral("xlsx")} + args, out, err_);
    }
    // A file that cannot be opened reads as empty, so a deleted old file fails the comparison just
    // as an overwritten one does.
    QByteArray contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir_;
    QString project_, out_;
    std::ostringstream err_;
};

TEST_F(ReportXlsx, WritesTheWorkbookWithThePeriodIncreaseAndFactorGiven) {
    // The factor is given with a decimal comma, "0,05", and has to arrive as 0.05 in the options
    // below.
    ASSERT_EQ(run({project_, QStringLiteral("-o"), out_, QStringLiteral("--years"),
                   QStringLiteral("12"), QStringLiteral("--escalation"), QStringLiteral("4"),
                   QStringLiteral("--co2"), QStringLiteral("0,05")}),
              report::kExitOk)
        << err_.str();
    const QJsonObject names = probe({QStringLiteral("structure"), out_}).value("names").toObject();
    LifeCycleOptions o;
    o.years = 12;
    o.escalation = 4;
    o.co2Factor = 0.05;
    const Figures lumora = lumoraFigures(testutil::comparativeExample(), o);
    // Each defined name comes with several properties; only the cached value is kept, in the flat
    // form that expectFigures takes.
    QJsonObject cached;
    for (auto it = names.begin(); it != names.end(); ++it)
        cached.insert(it.key(), it.value().toObject().value("value"));
    expectFigures(lumora, cached, QStringLiteral("lumora-report xlsx"));
}

TEST_F(ReportXlsx, ExitCodesAndTheOldFileStaysAfterAFailure) {
    const QString old = QStringLiteral("gammal fil");
    // ASSERT_TRUE leaves only this lambda when it fails, not the test around it.
    const auto writeOld = [&] {
        QFile f(out_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old.toUtf8());
    };
    // Written once for the whole table: after each run the file must still be what it was before
    // the first.
    writeOld();
    const QString missing = dir_.filePath(QStringLiteral("saknas.LM1"));
    // The usage cases cover a missing output or project, an option given twice, values out of
    // range (0 years, a factor of 11), a value that is no number, and an option that xlsx does not
    // have.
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
        {{project_, QStringLiteral("-o"), out_, QStringLiteral("--co2"), QStringLiteral("11")},
         report::kExitUsage},
        {{project_, QStringLiteral("-o"), out_, QStringLiteral("--json")}, report::kExitUsage},
        {{missing, QStringLiteral("-o"), out_}, report::kExitUnreadable},
        // A folder that cannot exist: the file cannot be written.
        {{project_, QStringLiteral("-o"), project_ + QStringLiteral("/ut.xlsx")},
         report::kExitFailed},
    };
    for (const auto& r : runs) {
        EXPECT_EQ(run(r.args), r.code) << r.args.join(u' ').toStdString() << "\n" << err_.str();
        // Checked after every run and not just at the end, so that a failure points to the
        // arguments that caused it.
        EXPECT_EQ(contents(out_), old.toUtf8());
    }

    // A calculation that fails: no workbook, the old file as it was.
    ProjectRecord bad = testutil::comparativeExample();
    // Arguments and file are in order this time, so the run gets as far as the calculation and
    // fails on the second system.
    bad.syst(2).setLampLife(0);
    writeProjectFile(project_, bad);
    EXPECT_EQ(run({project_, QStringLiteral("-o"), out_}), report::kExitFailed);
    EXPECT_NE(err_.str().find("Felaktig lamplivslängd angiven."), std::string::npos);
    EXPECT_EQ(contents(out_), old.toUtf8());
}

} // namespace
} // namespace lumora
