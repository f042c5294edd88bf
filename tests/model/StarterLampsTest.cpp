// SPDX-License-Identifier: GPL-3.0-or-later
// The starter light source database built from data/lamps.csv, and the tool that builds it.

#include "TestPaths.h"
#include "core/ProjectRecord.h"
#include "model/LampCsv.h"
#include "model/LampList.h"
#include "platform/testing/Doubles.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iterator>

using namespace lumora;

TEST(StarterLamps, LoadsAsAFilledPlausibleList) {
    platform::testing::ScopedTestServices services;
    EXPECT_EQ(QFileInfo(STARTER_LAMPS).size() % kLampRecordSize, 0);
    LampList list;
    list.loadFromFile(STARTER_LAMPS);
    EXPECT_TRUE(services.messages.texts.isEmpty());
    ASSERT_GE(list.count(), 25);
    for (int i = 0; i < list.count(); ++i) {
        const LampItem& lamp = list.item(i);
        SCOPED_TRACE(lamp.Type.toStdString());
        EXPECT_FALSE(lamp.Type.isEmpty());
        EXPECT_GT(lamp.Power, 0);
        EXPECT_LT(lamp.Ballast, lamp.Power);
        EXPECT_GT(lamp.Price, 0);
        EXPECT_GE(lamp.Life, 5000);
    }
    EXPECT_EQ(list.item(1).Type, QString("T8 36W/840 konv. don"));
}

TEST(StarterLamps, EveryNameSurvivesBeingStoredInAProject) {
    platform::testing::ScopedTestServices services;
    LampList list;
    list.loadFromFile(STARTER_LAMPS);
    ASSERT_GE(list.count(), 25);
    ProjectRecord record;
    auto system = record.syst(1);
    for (int i = 0; i < list.count(); ++i) {
        const QString type = list.item(i).Type;
        system.setLampType(type);
        EXPECT_EQ(system.LampType(), type) << "cut in a project: " << type.toStdString();
    }
}

// The LED cases added later come after every older entry, so that existing choices keep their
// places, and their names fit the project's 20-character type field whole.
TEST(StarterLamps, AddedLedEntriesComeLast) {
    platform::testing::ScopedTestServices services;
    LampList list;
    list.loadFromFile(STARTER_LAMPS);
    const struct {
        const char* type;
        double power;
        double ballast;
    } added[] = {{"LED-lampa GU10 5W", 5, 0},
                 {"LED-lampa E14 5W", 5, 0},
                 {"LED-höglager 100W", 100, 8},
                 {"LED-gatubelysn. 60W", 60, 5},
                 {"LED-gatubelysn. 100W", 100, 8}};
    const int first = list.count() - int(std::size(added));
    ASSERT_GE(first, 36);
    for (int i = 0; i < int(std::size(added)); ++i) {
        const LampItem& lamp = list.item(first + i);
        EXPECT_EQ(lamp.Type, QString::fromUtf8(added[i].type));
        EXPECT_LE(lamp.Type.size(), 20);
        EXPECT_EQ(lamp.Power, added[i].power);
        EXPECT_EQ(lamp.Ballast, added[i].ballast);
    }
    EXPECT_EQ(list.item(first - 1).Type, QString("LED-lampa E27 9W"));
}

// The starter list is kept in the form lumora-report lamps-export writes, exactly: a user can
// compare it with an export or import it, and what the build reads is what an import reads.
TEST(StarterLamps, ListIsKeptAsTheExportWritesIt) {
    platform::testing::ScopedTestServices services;
    LampList list;
    list.loadFromFile(STARTER_LAMPS);
    QFile csv(STARTER_LAMPS_CSV);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll(), lampsToCsv(list));
}

TEST(StarterLamps, ToolRefusesWhatTheRecordCannotHold) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* line;
    } cases[] = {{"1234567890123456789012345678901;10;10;1000;1"}, // 31 characters
                 {"Lampa;10;10;70000;1"},                          // life beyond 16 bits
                 {"Lampa;10 W;10;1000;1"},                         // not a number
                 {"Lampa;10;10;1000"},                             // a column missing
                 {";10;10;1000;1"},                                // no type
                 {"Lampa;10;-10;1000;1"}};                         // a negative price
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        QFile csv(dir.filePath("in.csv"));
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly | QIODevice::Truncate));
        csv.write(QByteArray(kLampCsvHeader) + "\nT8;36;40.5;15000;9\n" + c.line + "\n");
        csv.close();
        const QString out = dir.filePath("OUT.DAT");
        const int code = QProcess::execute(MKLAMPDAT, {csv.fileName(), out});
        EXPECT_NE(code, 0);
        EXPECT_FALSE(QFile::exists(out));
    }
}
