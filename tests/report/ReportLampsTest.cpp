// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report lamps-export and lamps-import: the starter database through a spreadsheet and
// back, refused rows, unreadable files and wrong arguments.
#include "ReportRun.h"
#include "report/Report.h"

#include "LockHolderProcess.h"
#include "TestPaths.h"

#include "model/LampCsv.h"
#include "model/LampList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

using namespace lumora;
using namespace lumora::report;
using namespace lumora::reporttest;

namespace {

// Runs the lamps-export and lamps-import commands on files in a temporary folder and checks the
// exit status, the output and the bytes left on disk. Status 0 means done, 1 refused rows, 2 a
// file that cannot be read, written or locked, and 64 wrong arguments. Tests that expect a failure
// also look at the target afterwards, because an import must either replace the whole database or
// leave it alone.
class LampsCsv : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Replaces a file of the same name and returns its full path. The bytes are on disk once the
    // call is over, as the QFile closes when it goes out of scope.
    QString write(const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        // The marker keeps a file that cannot be opened apart from an empty one; the lock test
        // compares with an empty database and would otherwise pass if the file had vanished.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir dir;
};

TEST_F(LampsCsv, StarterDatabaseComesBackByteForByte) {
    const QByteArray starter = read(QStringLiteral(STARTER_LAMPS));
    ASSERT_GT(starter.size(), 0);
    const Outcome exported = run({"lamps-export", QStringLiteral(STARTER_LAMPS)});
    ASSERT_EQ(exported.code, 0) << exported.err;
    EXPECT_TRUE(exported.err.empty());
    EXPECT_EQ(exported.out.rfind("Typ;Effekt;Pris;Livslängd;Egenförbrukning;Ljusflöde\n", 0), 0u);
    EXPECT_NE(exported.out.find("\nT8 36W/840 konv. don;36;40;15000;9;3350\n"), std::string::npos);
    // The starter list is kept exactly as the export writes it.
    EXPECT_EQ(exported.out, read(QStringLiteral(STARTER_LAMPS_CSV)).toStdString());

    const QString csv = write("lamps.csv", QByteArray::fromStdString(exported.out));
    const QString target = dir.filePath("QXLAMPS.DAT");
    const Outcome imported = run({"lamps-import", csv, target});
    ASSERT_EQ(imported.code, 0) << imported.err;
    EXPECT_EQ(read(target), starter);
}

TEST_F(LampsCsv, RefusedRowsWriteNothing) {
    const QByteArray old = "old database, not a multiple of 64";
    const QString target = write("QXLAMPS.DAT", old);
    const QString csv = write("in.csv", "Typ;Effekt;Pris;Livslängd;Egenförbrukning\n"
                                        "good;1;2;3;4\n"
                                        "bad;1;2;1000001;4\n"
                                        "short;1\n");
    const Outcome r = run({"lamps-import", csv, target});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find((csv + ":3: Livslängd 1000001 ligger utanför 0..1000000\n").toStdString()),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find((csv + ":4: 5 kolumner väntades, 2 hittades\n").toStdString()),
              std::string::npos)
        << r.err;
    EXPECT_EQ(read(target), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase),
              (QStringList{"in.csv", "QXLAMPS.DAT"}));
}

// The header is accepted in lower case, lines may end in CR LF, and a price may have a decimal
// comma because semicolons part the columns. Three old records become one, which shows that the
// import replaces and does not append.
TEST_F(LampsCsv, GoodImportReplacesTheDatabase) {
    const QString target = write("QXLAMPS.DAT", QByteArray(3 * kLampRecordSize, 'x'));
    const QString csv = write("in.csv", "typ;effekt;pris;livslängd;egenförbrukning\r\n"
                                        "Lysrör;58;45,5;15000;12\r\n");
    const Outcome r = run({"lamps-import", csv, target});
    ASSERT_EQ(r.code, 0) << r.err;
    LampList list;
    ASSERT_TRUE(list.readFile(target));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0).Type, QStringLiteral("Lysrör"));
    EXPECT_EQ(list.item(0).Price, 45.5);
}

// A missing file and a folder given as a file count alike. In the last case the CSV is readable
// and the target's parent is a plain file, so the failure comes from writing.
TEST_F(LampsCsv, UnreadableOrUnwritableFilesAreStatusTwo) {
    const QString csv = write("in.csv", "Typ;Effekt;Pris;Livslängd;Egenförbrukning\n");
    const QString plain = write("plain", "a file, not a folder");
    const QStringList cases[] = {
        {"lamps-export", dir.filePath("missing.DAT")},
        {"lamps-export", dir.path()},
        {"lamps-import", dir.filePath("missing.csv"), dir.filePath("OUT.DAT")},
        {"lamps-import", dir.path(), dir.filePath("OUT.DAT")},
        {"lamps-import", csv, plain + "/QXLAMPS.DAT"},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Outcome r = run(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find("lumora-report: kan inte "), std::string::npos) << r.err;
    }
    // An input that cannot be read must not leave a new, empty database behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("OUT.DAT")));
}

// A CSV file larger than any database's is refused before it is read into memory, and the
// database stays as it was.
TEST_F(LampsCsv, OversizeCsvIsRefusedUnread) {
    const QByteArray old = "old database";
    const QString target = write("QXLAMPS.DAT", old);
    const QString csv = write("big.csv", "Typ;Effekt;Pris;Livslängd;Egenförbrukning\n");
    QFile big(csv);
    ASSERT_TRUE(big.resize(kMaxLampCsvBytes + 1));
    const Outcome r = run({"lamps-import", csv, target});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(r.err, ("lumora-report: kan inte läsa " + csv +
                      ": filen är större än 32 MB, mer än en ljuskällsdatabas rymmer\n")
                         .toStdString());
    EXPECT_EQ(read(target), old);
}

// The number of arguments is checked before a file is opened: the named files do not exist, and
// opening one first would give status 2 instead of 64.
TEST_F(LampsCsv, WrongArgumentsAreUsageErrors) {
    const QStringList cases[] = {{"lamps-export"},
                                 {"lamps-export", "a.DAT", "b.DAT"},
                                 {"lamps-import", "in.csv"},
                                 {"lamps-import", "in.csv", "a.DAT", "b.DAT"}};
    for (const auto& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Outcome r = run(args);
        EXPECT_EQ(r.code, 64);
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find("Skriv 'lumora-report --help' för hjälp."), std::string::npos);
    }
    const Outcome help = run({"--help"});
    EXPECT_NE(help.out.find("lamps-export QXLAMPS.DAT"), std::string::npos);
    EXPECT_NE(help.out.find("lamps-import IN.csv QXLAMPS.DAT"), std::string::npos);
}

} // namespace

namespace {

// lamps-import takes the light source database's lock as the program does: while a running
// program holds it, nothing is written and the holder is named.
TEST_F(LampsCsv, ImportRefusesWhileAnotherProgramHoldsTheDatabase) {
    const QString target = write("QXLAMPS.DAT", QByteArray());
    const QString csv = write("lamps.csv", "Typ;Effekt;Pris;Livslängd;Egenförbrukning\n"
                                           "LED 10W;10;20;30000;1\n");
    {
        // The lock belongs to a separate process and lasts as long as this object. The inner block
        // ends it before the second import, which then succeeds with the same arguments and writes
        // one record.
        lumora::testing::LockHolderProcess other(target);
        ASSERT_TRUE(other.locked());
        const Outcome held = run({"lamps-import", csv, target});
        EXPECT_EQ(held.code, 2);
        EXPECT_NE(held.err.find(QStringLiteral("Filen är låst av lock_holder (process %1)")
                                    .arg(other.pid())
                                    .toStdString()),
                  std::string::npos)
            << held.err;
        EXPECT_EQ(read(target), QByteArray());
    }
    const Outcome free = run({"lamps-import", csv, target});
    EXPECT_EQ(free.code, 0) << free.err;
    EXPECT_EQ(read(target).size(), kLampRecordSize);
}

} // namespace
