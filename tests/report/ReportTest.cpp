// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report: arguments, exit status, the JSON object and arbitrary input files.
#include "report/Report.h"
#include "CoreTestUtil.h"
#include "ReportRun.h"
#include "core/CostCalculation.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

using namespace lumora;
using namespace lumora::report;
using namespace lumora::reporttest;

namespace {

// Runs the report command in-process and checks its exit status, both output streams and the JSON
// it prints. The Report fixture writes records or raw bytes into a temporary directory, and the
// tests pass those paths as arguments. expectMatchesCalculation() repeats the calculation on its
// own copy of the record and compares header, systems and alternatives through expectFields(),
// which walks the record's field tables. The statuses met are 0 for success, 1 for a project that
// was read but not calculated, 2 for a file that cannot be read and 64 for wrong arguments.
class NullBox : public platform::IMessageBox {
public:
    // Drops the text: expectMatchesCalculation() wants the record the calculation leaves behind,
    // while the tests read the message from the command's own output.
    void showMessage(const QString&) override {}
};

// A normal calculation with one system, the starting point the tests change one value at a time.
// The names hold Å, Ö and ä so that the way from the record's code page to the JSON is exercised
// too.
ProjectRecord example() {
    ProjectRecord rec;
    auto h = rec.header();
    h.setProject(QStringLiteral("Kvarteret Åkern"));
    h.setDescr(QStringLiteral("Kontor plan 2"));
    h.setDate("2024-05-01");
    h.setName(QStringLiteral("Örjan Bäck"));
    h.setCalcMethod(1);
    h.setArea(120);
    h.setSystNo(1);
    h.setAltNo(1);
    testutil::setExampleSystem(rec.syst(1));
    // Set after setExampleSystem(), so nothing that helper writes can replace it.
    rec.syst(1).setDescr("Lysrör");
    return rec;
}

class Report : public testing::Test {
protected:
    QString file(const ProjectRecord& rec, const QString& name = "p.LM1") {
        const QString p = dir.filePath(name);
        writeProjectFile(p, rec);
        return p;
    }
    // The local QFile closes when the function returns, so the bytes are on disk before a test
    // hands the path to run(). Truncate lets ArbitraryFiles use the default name over and over
    // without bytes left from a longer file.
    QString rawFile(const QByteArray& bytes, const QString& name = "raw.LM1") {
        const QString p = dir.filePath(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return p;
    }
    // Google Test builds a new fixture for each test, so the directory starts empty and goes away
    // with its contents. ArgumentsAreCheckedWithoutTouchingFiles depends on that empty start.
    QTemporaryDir dir;
};

// Every field of one JSON object equals the field in the record: numbers as the same double,
// non-finite numbers as their words, texts decoded from code page 1252.
void expectFields(const QJsonObject& o, const std::uint8_t* base,
                  std::span<const FieldDesc> fields) {
    // The loop below looks up names from the table and would not notice an extra key in the
    // object; the size comparison does.
    EXPECT_EQ(o.size(), static_cast<qsizetype>(fields.size()));
    for (const auto& f : fields) {
        SCOPED_TRACE(f.name);
        const QJsonValue v = o.value(f.name);
        const std::uint8_t* p = base + f.offset;
        switch (f.type) {
        case FieldType::Text:
            EXPECT_EQ(v.toString(), raw::getText(p, f.capacity));
            break;
        case FieldType::F64: {
            const double d = raw::getF64(p);
            // NaN is unequal to itself, so a plain comparison of doubles would fail even for a
            // correct value. The words are checked first and the number only for finite values.
            if (std::isnan(d))
                EXPECT_EQ(v.toString(), "NaN");
            else if (std::isinf(d))
                EXPECT_EQ(v.toString(), d > 0 ? "Infinity" : "-Infinity");
            else {
                // A failed ASSERT leaves expectFields() at once, so the fields after this one are
                // not compared; the caller goes on.
                ASSERT_TRUE(v.isDouble());
                EXPECT_EQ(v.toDouble(), d); // the same double, not just close
            }
            break;
        }
        case FieldType::I32:
            EXPECT_EQ(v.toInteger(), raw::getI32(p));
            break;
        case FieldType::U16:
            EXPECT_EQ(v.toInteger(), raw::getU16(p));
            break;
        case FieldType::U8:
            EXPECT_EQ(v.toInteger(), *p);
            break;
        }
    }
}

// The JSON against the record as the calculation leaves it, run here in-process.
void expectMatchesCalculation(const QJsonObject& o, ProjectRecord rec) {
    NullBox box;
    try {
        // rec was passed by value, so the caller's record stays as it was. A fault may be thrown
        // halfway; it is swallowed because the fields written up to that point are what the JSON
        // must show.
        calculateCosts(rec, box);
    } catch (const Exception&) {
    }
    const auto* b = rec.bytes().data();
    expectFields(o["header"].toObject(), b, headerFields());
    const auto systems = o["systems"].toArray();
    // The printed count is held within the six systems a record has: SystNo 7 must give six
    // objects, 0 or -3 an empty array.
    const int systNo = std::clamp(rec.header().SystNo(), 0, 6);
    ASSERT_EQ(systems.size(), systNo);
    // i counts from 0 here, as the byte offsets do, while rec.syst() counts from 1: i = 0 is
    // syst(1).
    for (int i = 0; i < systNo; ++i)
        expectFields(systems[i].toObject(), b + kSystemOffset + i * kSystemSize, systemFields());
    // The key is left out altogether below two alternatives, not printed as an empty array. From
    // two on the list stops at six, so AltNo 7 gives six objects.
    const int altNo = rec.header().AltNo();
    ASSERT_EQ(o.contains("alternatives"), altNo >= 2);
    if (altNo >= 2) {
        const auto alts = o["alternatives"].toArray();
        ASSERT_EQ(alts.size(), std::min(altNo, 6));
        for (int k = 0; k < alts.size(); ++k)
            expectFields(alts[k].toObject(), b + kAltOffset + k * kAltSize, alternativeFields());
    }
}

TEST_F(Report, HelpGoesToStandardOutput) {
    for (const char* flag : {"--help", "-h"}) {
        const Outcome r = run({flag});
        EXPECT_EQ(r.code, 0);
        // Fragments are enough here, so the rest of the help text can be reworded without touching
        // this test.
        EXPECT_NE(r.out.find("Usage: lumora-report"), std::string::npos);
        EXPECT_NE(r.out.find("json FILE.LM1"), std::string::npos);
        EXPECT_TRUE(r.err.empty());
    }
}

TEST_F(Report, VersionGoesToStandardOutput) {
    const Outcome r = run({"--version"});
    EXPECT_EQ(r.code, 0);
    // Compared whole, line end included. A new version number has to be entered here and at the
    // end of ArgumentsAreCheckedWithoutTouchingFiles.
    EXPECT_EQ(r.out, "lumora-report 1.50\n");
    EXPECT_TRUE(r.err.empty());
}

// One line naming the fault, one pointing to --help; never the whole usage text.
TEST_F(Report, WrongArgumentsAreUsageErrors) {
    struct Case {
        QStringList args;
        const char* fault;
    };
    const Case cases[] = {
        {{}, "lumora-report: no command given\n"},
        {{"xml", "a.LM1"}, "lumora-report: unknown command 'xml'\n"},
        {{"json"}, "lumora-report: json takes one project file\n"},
        {{"json", "a.LM1", "b.LM1"}, "lumora-report: json takes one project file\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome r = run(c.args);
        EXPECT_EQ(r.code, 64);
        EXPECT_TRUE(r.out.empty());
        // The second line is the same for every fault, so the table holds just the first.
        // Comparing the whole stream makes any extra line fail.
        EXPECT_EQ(r.err, std::string(c.fault) + "Skriv 'lumora-report --help' för hjälp.\n");
    }
}

// Checking the arguments alone gives every usage error the run gives, word for word, and
// answers 0 for arguments the run would go on with, without reading or writing any file.
TEST_F(Report, ArgumentsAreCheckedWithoutTouchingFiles) {
    // Never created. If a wrong argument were found only after opening the project, the status
    // would be 2 and not the 64 expected for the first list.
    const QString project = dir.filePath("missing.LM1");
    const QString output = dir.filePath("out.pdf");
    // The numbers lie outside their ranges (0 years, 101 % escalation, a span of 95). Other rows
    // have an option without its value, an empty item between two commas, an empty output name or
    // too few files.
    const QStringList usage[] = {
        {},
        {"xml"},
        {"json"},
        {"text", project, "--outdoor", "b.LM1"},
        {"lcc", project, "--years", "0"},
        {"lcc", project, "--years"},
        {"overview", project, "--escalation", "101"},
        {"sensitivity", project, "--span", "95"},
        {"pdf", project},
        {"pdf", project, "-o", output, "--sections", "summary,,chart"},
        {"xlsx", project, "-o", ""},
        {"photometry", "--json"},
        {"lamps-import", "in.csv"},
    };
    for (const QStringList& args : usage) {
        SCOPED_TRACE(args.join(' ').toStdString());
        std::ostringstream out, err;
        EXPECT_EQ(checkReportArguments(args, out, err), 64);
        const Outcome r = run(args);
        EXPECT_EQ(r.code, 64);
        EXPECT_EQ(err.str(), r.err);
        EXPECT_TRUE(out.str().empty());
    }
    const QStringList accepted[] = {
        {"json", project},
        {"info", project},
        {"lcc", project, "--years", "30", "--co2", "0,05", "--json"},
        {"pdf", project, "-o", output, "--sections", "overview,chart", "--outdoor"},
        {"xlsx", project, "-o", dir.filePath("out.xlsx")},
        {"lamps-import", dir.filePath("in.csv"), dir.filePath("QXLAMPS.DAT")},
        {"photometry", dir.filePath("a.ldt"), "--json"},
    };
    for (const QStringList& args : accepted) {
        SCOPED_TRACE(args.join(' ').toStdString());
        std::ostringstream out, err;
        EXPECT_EQ(checkReportArguments(args, out, err), 0);
        EXPECT_TRUE(out.str().empty());
        EXPECT_TRUE(err.str().empty());
        EXPECT_EQ(run(args).code, 2); // the run goes on to the missing file
    }
    // Neither the checks nor the runs above may leave anything behind, such as an out.pdf begun
    // before the project was read.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    std::ostringstream out, err;
    // The check answers a version request itself, on the stream it was given, so status 0 can also
    // mean that the output is already there.
    EXPECT_EQ(checkReportArguments({"--version"}, out, err), 0);
    EXPECT_EQ(out.str(), "lumora-report 1.50\n");
}

TEST_F(Report, UnreadableFileIsStatusTwoWithTheFileAndTheReason) {
    struct Case {
        QString path;
        QString reason;
    };
    // 2559 bytes is one short of a project file, the closest size that must be refused. The last
    // case passes the directory itself. System reasons are taken from strerror() and not spelled
    // out, since their wording depends on the platform and its language.
    const Case cases[] = {
        {dir.filePath("missing.LM1"), QString::fromLocal8Bit(std::strerror(ENOENT))},
        {rawFile(QByteArray(2559, 'x'), "short.LM1"), "filen är 2559 byte, en projektfil 2560"},
        {rawFile(QByteArray(), "empty.LM1"), "filen är 0 byte, en projektfil 2560"},
        {dir.path(), QString::fromLocal8Bit(std::strerror(EISDIR))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const Outcome r = run({"json", c.path});
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(QString::fromStdString(r.err),
                  "lumora-report: " + c.path +
                      ": Fösök att ladda felaktig filtyp eller fel vid läsning från fil. (" +
                      c.reason + ")\n");
    }
}

TEST_F(Report, NormalCalculation) {
    const ProjectRecord rec = example();
    const Outcome r = run({"json", file(rec)});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.err.empty());
    const QJsonObject o = r.json();
    EXPECT_TRUE(o["calculated"].toBool());
    // Without a message the value is JSON null, not an empty string, so a reader can tell that
    // nothing was reported.
    EXPECT_TRUE(o["message"].isNull());
    EXPECT_FALSE(o.contains("alternatives"));
    const QJsonObject h = o["header"].toObject();
    EXPECT_EQ(h["Project"].toString(), QStringLiteral("Kvarteret Åkern"));
    EXPECT_EQ(h["Name"].toString(), QStringLiteral("Örjan Bäck"));
    EXPECT_EQ(h["SystNo"].toInt(), 1);
    const QJsonObject s = o["systems"].toArray()[0].toObject();
    EXPECT_EQ(s["Descr"].toString(), QStringLiteral("Lysrör"));
    // The expected cost is written with two decimals, so the tolerance is half a unit of the last
    // one.
    EXPECT_NEAR(s["TotalCost"].toDouble(), 3346.49, 0.005);
    EXPECT_EQ(s["MaintCost"].toDouble(), 275);
    expectMatchesCalculation(o, rec);
}

TEST_F(Report, ComparativeCalculationListsItsAlternatives) {
    ProjectRecord rec = example();
    testutil::addComparativeAlternative(rec);
    const Outcome r = run({"json", file(rec)});
    EXPECT_EQ(r.code, 0);
    const QJsonObject o = r.json();
    const auto alts = o["alternatives"].toArray();
    ASSERT_EQ(alts.size(), 2);
    EXPECT_EQ(alts[0].toObject()["PayOff"].toDouble(), 0);
    // 6000 / 919.6 is about 6.52. The first alternative has PayOff 0.
    EXPECT_NEAR(alts[1].toObject()["PayOff"].toDouble(), 6000 / 919.6, 1e-9);
    EXPECT_EQ(alts[1].toObject()["Area"].toDouble(), 120);
    expectMatchesCalculation(o, rec);
}

TEST_F(Report, FailedCheckIsStatusOneWithItsMessage) {
    ProjectRecord rec = example();
    // A lamp life of 0 is refused by a check with a message of its own, unlike the values in the
    // next test, which end in an arithmetic or range fault. Both give status 1 and still print the
    // JSON.
    rec.syst(1).setLampLife(0);
    const Outcome r = run({"json", file(rec)});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Felaktig lamplivslängd angiven.\n");
    const QJsonObject o = r.json();
    EXPECT_FALSE(o["calculated"].toBool());
    EXPECT_EQ(o["message"].toString(), QStringLiteral("Felaktig lamplivslängd angiven."));
    EXPECT_EQ(o["systems"].toArray()[0].toObject()["LampCost"].toDouble(), 65); // work value
}

TEST_F(Report, FaultIsStatusOneWithItsText) {
    const struct {
        // A plain function pointer is enough because the lambdas capture nothing; each changes the
        // record it is given.
        void (*change)(ProjectRecord&);
        const char* text;
    } cases[] = {
        {[](ProjectRecord& r) { r.syst(1).setRate(0); }, "Invalid floating point operation"},
        {[](ProjectRecord& r) { r.syst(1).setWriteOff(0); }, "Floating point division by zero"},
        {[](ProjectRecord& r) {
             // Systems 2 to 6 are filled so that the calculation can get past them. A blank one
             // could stop it earlier with a different text than the range error wanted for number
             // 7.
             r.header().setSystNo(7);
             for (int i = 2; i <= 6; ++i)
                 testutil::setExampleSystem(r.syst(i));
         },
         "Range check error"},
        {[](ProjectRecord& r) { r.header().setSystNo(0); }, "Range check error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ProjectRecord rec = example();
        c.change(rec);
        const Outcome r = run({"json", file(rec)});
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, std::string(c.text) + "\n");
        const QJsonObject o = r.json();
        EXPECT_FALSE(o["calculated"].toBool());
        EXPECT_EQ(o["message"].toString(), c.text);
        expectMatchesCalculation(o, rec);
    }
}

TEST_F(Report, OtherCalculationMethodIsNotCalculated) {
    ProjectRecord rec = example();
    rec.header().setCalcMethod(2);
    const Outcome r = run({"json", file(rec)});
    EXPECT_EQ(r.code, 1);
    const QJsonObject o = r.json();
    EXPECT_FALSE(o["calculated"].toBool());
    // A method that is not calculated is no failed check: the status is 1, but no message goes
    // into the object.
    EXPECT_TRUE(o["message"].isNull());
    EXPECT_EQ(o["systems"].toArray()[0].toObject()["TotalCost"].toDouble(), 0); // untouched
}

TEST_F(Report, NonFiniteNumbersAreWords) {
    ProjectRecord rec = example();
    // JSON has no notation for these three values, so they must come out as strings. Each is put
    // in a different field, and the status is not part of this test.
    rec.syst(1).setLampPower(std::nan(""));
    rec.syst(1).setEnergyPrice(std::numeric_limits<double>::infinity());
    rec.header().setArea(-std::numeric_limits<double>::infinity());
    const Outcome r = run({"json", file(rec)});
    const QJsonObject o = r.json();
    EXPECT_EQ(o["header"].toObject()["Area"].toString(), "-Infinity");
    const QJsonObject s = o["systems"].toArray()[0].toObject();
    EXPECT_EQ(s["LampPower"].toString(), "NaN");
    EXPECT_EQ(s["EnergyPrice"].toString(), "Infinity");
    expectMatchesCalculation(o, rec);
}

// Arbitrary bytes of any length: a status of 0, 1 or 2, JSON that agrees with the calculation,
// and (under the sanitizers) no read outside the record.
TEST_F(Report, ArbitraryFiles) {
    // A fixed seed gives the same 300 files in every run, so the n shown by a failure can be
    // reproduced.
    std::mt19937 gen(7);
    for (int n = 0; n < 300; ++n) {
        // Every tenth file is too short, 0 to 2559 bytes. The others have 2560 to 2563, so up to
        // three bytes beyond the record occur as well and must be accepted.
        const int size =
            n % 10 == 0 ? static_cast<int>(gen() % 2560) : 2560 + static_cast<int>(gen() % 4);
        QByteArray bytes(size, '\0');
        for (auto& b : bytes)
            b = static_cast<char>(gen());
        // Odd n is never a multiple of ten, so these files have full length. Counts from 0 to 7
        // cover the valid 1 to 6 and one step outside on each side.
        if (size >= 2560 && n % 2) {
            // Small counts so the calculation gets further.
            const std::int32_t systNo = static_cast<std::int32_t>(gen() % 8);
            const std::int32_t altNo = static_cast<std::int32_t>(gen() % 8);
            bytes[140] = 1;
            std::memcpy(bytes.data() + 152, &systNo, 4);
            std::memcpy(bytes.data() + 156, &altNo, 4);
        }
        const Outcome r = run({"json", rawFile(bytes)});
        SCOPED_TRACE(n);
        if (size < 2560) {
            EXPECT_EQ(r.code, 2);
            continue;
        }
        EXPECT_TRUE(r.code == 0 || r.code == 1) << r.code;
        ProjectRecord rec;
        // Bytes after the first 2560 are left out, as they must have no effect on the result.
        std::memcpy(rec.bytes().data(), bytes.constData(), 2560);
        expectMatchesCalculation(r.json(), rec);
    }
}

} // namespace
