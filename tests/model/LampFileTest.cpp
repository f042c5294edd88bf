// SPDX-License-Identifier: GPL-3.0-or-later
// The light source file QXLAMPS.DAT and the lamp list that holds it.

#include "FileSizeLimit.h"
#include "core/Errors.h"
#include "core/ProjectRecord.h"
#include "model/LampList.h"
#include "platform/testing/Doubles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;

namespace {

LampItem lamp(const QString& type, double power, double ballast, double price, int life) {
    LampItem item;
    item.Type = type;
    item.Power = power;
    item.Ballast = ballast;
    item.Price = price;
    item.Life = life;
    return item;
}

// A record as a file might hold it, with junk in every filler byte and after the text.
QByteArray junkRecord(const QByteArray& type, double power, double ballast, double price,
                      std::uint16_t life) {
    QByteArray b(kLampRecordSize, '\xA5');
    b[0] = static_cast<char>(type.size());
    std::memcpy(b.data() + 1, type.constData(), static_cast<size_t>(type.size()));
    auto* p = reinterpret_cast<std::uint8_t*>(b.data());
    raw::setF64(p + 32, power);
    raw::setF64(p + 40, ballast);
    raw::setF64(p + 48, price);
    raw::setU16(p + 56, life);
    return b;
}

// The same record as our writer produces it: filler and unused text bytes 0.
QByteArray cleanRecord(const QByteArray& type, double power, double ballast, double price,
                       std::uint16_t life) {
    QByteArray b = junkRecord(type, power, ballast, price, life);
    std::memset(b.data() + 1 + type.size(), 0, static_cast<size_t>(30 - type.size() + 1));
    std::memset(b.data() + 58, 0, 6);
    return b;
}

class LampFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        lampList().clear();
    }
    void TearDown() override { lampList().clear(); }
    QString path(const char* name = kLampFileName) const { return dir.filePath(name); }
    void writeFile(const QByteArray& bytes, const char* name = kLampFileName) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray readFile(const char* name = kLampFileName) {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    QTemporaryDir dir;
    ScopedTestServices services;
};

TEST_F(LampFile, EmptyFileIsAnEmptyDatabaseWithoutMessage) {
    lampList().append(lamp("old", 1, 1, 1, 1));
    writeFile(QByteArray());
    lampList().loadFromFile(path());
    EXPECT_EQ(lampList().count(), 0);
    EXPECT_TRUE(services.messages.texts.isEmpty());
}

TEST_F(LampFile, TrailingPartRecordIsIgnored) {
    QByteArray bytes = junkRecord("T8 36W", 36, 9, 40, 10000) +
                       junkRecord("HPS 70W", 70, 12.5, 210.5, 24000) + QByteArray(2, '\x7F');
    ASSERT_EQ(bytes.size(), 130);
    writeFile(bytes);
    lampList().loadFromFile(path());
    ASSERT_EQ(lampList().count(), 2);
    const LampItem& second = lampList().item(1);
    EXPECT_EQ(second.Type, QString("HPS 70W"));
    EXPECT_DOUBLE_EQ(second.Power, 70);
    EXPECT_DOUBLE_EQ(second.Ballast, 12.5);
    EXPECT_DOUBLE_EQ(second.Price, 210.5);
    EXPECT_EQ(second.Life, 24000);
    EXPECT_EQ(lampList().item(0).Type, QString("T8 36W"));
    EXPECT_TRUE(services.messages.texts.isEmpty());
}

TEST_F(LampFile, MissingFileShowsMessageAndKeepsList) {
    lampList().append(lamp("kept", 1, 2, 3, 4));
    lampList().loadFromFile(path("NOSUCH.DAT"));
    EXPECT_EQ(services.messages.texts, QStringList{"Fil med lampdata ej hittad!"});
    ASSERT_EQ(lampList().count(), 1);
    EXPECT_EQ(lampList().item(0).Type, QString("kept"));
}

TEST_F(LampFile, LoadAndSaveGivesSameRecordsWithFillerZero) {
    // Life 65535 and a code page 1252 letter check the full width of the fields.
    const QByteArray lumen = QByteArray("Lysr\xF6r 58W");
    writeFile(junkRecord(lumen, 58, 12, 55.25, 65535) + junkRecord("A", 0, 0, 0, 0) +
              junkRecord("LED-panel 600x600", 30, 0, 899, 50000));
    lampList().loadFromFile(path());
    ASSERT_EQ(lampList().count(), 3);
    EXPECT_EQ(lampList().item(0).Type, QString::fromUtf8("Lysrör 58W"));
    lampList().saveToFile(path("COPY.DAT"));
    EXPECT_EQ(readFile("COPY.DAT"), cleanRecord(lumen, 58, 12, 55.25, 65535) +
                                        cleanRecord("A", 0, 0, 0, 0) +
                                        cleanRecord("LED-panel 600x600", 30, 0, 899, 50000));
}

// What the record's fields cannot hold goes into its filler bytes, behind the mark 'L' at 31:
// the flux at 58 and a life above 65 535 h at 61, 24 bits each; the life field holds 65 535, so
// a reader of the fields alone still sees the longest life it can.
TEST_F(LampFile, FluxAndLongLifeLiveInTheFillerBytes) {
    LampItem led = lamp("LED-modul", 40, 0, 900, 100000);
    led.Flux = 4400;
    lampList().append(led);
    LampItem tube = lamp("T8 36W", 36, 9, 40, 15000);
    tube.Flux = 3350;
    lampList().append(tube);
    lampList().append(lamp("T5 28W", 28, 3, 55, 24000)); // neither: every filler byte 0
    lampList().saveToFile(path());
    const QByteArray file = readFile();
    ASSERT_EQ(file.size(), 3 * kLampRecordSize);
    QByteArray want = cleanRecord("LED-modul", 40, 0, 900, 65535);
    want[31] = 'L';
    want[58] = char(4400 & 0xFF), want[59] = char(4400 >> 8), want[60] = 0;
    want[61] = char(100000 & 0xFF), want[62] = char((100000 >> 8) & 0xFF),
    want[63] = char(100000 >> 16);
    EXPECT_EQ(file.left(kLampRecordSize), want);
    QByteArray tubeWant = cleanRecord("T8 36W", 36, 9, 40, 15000);
    tubeWant[31] = 'L';
    tubeWant[58] = char(3350 & 0xFF), tubeWant[59] = char(3350 >> 8);
    EXPECT_EQ(file.mid(kLampRecordSize, kLampRecordSize), tubeWant);
    EXPECT_EQ(file.mid(2 * kLampRecordSize), cleanRecord("T5 28W", 28, 3, 55, 24000));

    lampList().clear();
    lampList().loadFromFile(path());
    ASSERT_EQ(lampList().count(), 3);
    EXPECT_EQ(lampList().item(0).Life, 100000);
    EXPECT_EQ(lampList().item(0).Flux, 4400);
    EXPECT_EQ(lampList().item(1).Life, 15000);
    EXPECT_EQ(lampList().item(1).Flux, 3350);
    EXPECT_EQ(lampList().item(2).Flux, 0);
}

// Another program's filler bytes mean nothing without the mark, and a long life in them counts
// only while the life field holds 65 535.
TEST_F(LampFile, FillerBytesWithoutTheMarkOrBesideAnotherLifeAreNotRead) {
    QByteArray unmarked = junkRecord("A", 1, 0, 1, 65535); // 0xA5 everywhere, no 'L'
    QByteArray otherLife = cleanRecord("B", 1, 0, 1, 20000);
    otherLife[31] = 'L';
    otherLife[61] = char(0xA0), otherLife[62] = char(0x86), otherLife[63] = 1; // 100 000
    writeFile(unmarked + otherLife);
    lampList().loadFromFile(path());
    ASSERT_EQ(lampList().count(), 2);
    EXPECT_EQ(lampList().item(0).Life, 65535);
    EXPECT_EQ(lampList().item(0).Flux, 0);
    EXPECT_EQ(lampList().item(1).Life, 20000);
}

TEST_F(LampFile, SavingEmptyListTruncatesFile) {
    writeFile(junkRecord("x", 1, 1, 1, 1));
    lampList().saveToFile(path());
    EXPECT_EQ(QFileInfo(path()).size(), 0);
}

TEST_F(LampFile, TypeKeepsThirtyCharactersAndCutsMore) {
    const QString thirty = QString("123456789012345678901234567890");
    const struct {
        QString typed;
        QString kept;
    } cases[] = {{thirty, thirty}, {thirty + "XYZ", thirty}, {QString(), QString()}};
    for (const auto& c : cases) {
        const LampRecord rec = lamp(c.typed, 1, 2, 3, 4).toRecord();
        EXPECT_EQ(rec.bytes[0], c.kept.size());
        EXPECT_EQ(rec.bytes[31], 0); // the filler after the text is never overwritten
        EXPECT_EQ(LampItem(rec).Type, c.kept);
    }
}

TEST_F(LampFile, DamagedLengthByteReadsAsThirty) {
    QByteArray b = junkRecord("abc", 1, 1, 1, 1);
    b[0] = char(200);
    LampRecord rec;
    std::memcpy(rec.bytes.data(), b.constData(), kLampRecordSize);
    EXPECT_EQ(LampItem(rec).Type.size(), 30);
}

TEST_F(LampFile, SaveThatCannotCreateFileThrows) {
    writeFile("not a folder", "plain");
    lampList().append(lamp("x", 1, 1, 1, 1));
    EXPECT_THROW(lampList().saveToFile(path("plain") + "/QXLAMPS.DAT"), IoError);
}

TEST_F(LampFile, FailedSaveKeepsPreviousFile) {
    const QByteArray old = cleanRecord("old lamp", 18, 4, 30, 8000);
    writeFile(old);
    for (int i = 0; i < 5; ++i)
        lampList().append(lamp(QString("new %1").arg(i), 1, 1, 1, 1));
    {
        testutil::FileSizeLimit limit(100); // room for one record, not for five
        EXPECT_THROW(lampList().saveToFile(path()), IoError);
    }
    EXPECT_EQ(readFile(), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{kLampFileName});
}

TEST_F(LampFile, PositionsOutsideListThrowRangeError) {
    LampList list;
    list.append(lamp("a", 1, 1, 1, 1));
    list.insert(0, lamp("b", 1, 1, 1, 1));
    list.insert(2, lamp("c", 1, 1, 1, 1)); // at the end
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(0).Type, QString("b"));
    EXPECT_EQ(list.item(2).Type, QString("c"));
    EXPECT_THROW(list.item(3), RangeError);
    EXPECT_THROW(list.item(-1), RangeError);
    EXPECT_THROW(list.insert(4, lamp("d", 1, 1, 1, 1)), RangeError);
    EXPECT_THROW(list.removeAt(3), RangeError);
    list.removeAt(0);
    EXPECT_EQ(list.item(0).Type, QString("a"));
}

// A light source file that is no file at all: the list stays, the reason is given, no hang.
TEST_F(LampFile, SomethingThatIsNoFileKeepsTheListAndGivesTheReason) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("PIPE.DAT")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(path("FOLDER.DAT")));
    const QString cases[] = {path("PIPE.DAT"), path("FOLDER.DAT"), "/dev/zero", "/dev/urandom"};
    for (const QString& file : cases) {
        SCOPED_TRACE(file.toStdString());
        lampList().clear();
        lampList().append(lamp("kept", 1, 2, 3, 4));
        try {
            lampList().loadFromFile(file);
            ADD_FAILURE() << "no error";
        } catch (const IoError& e) {
            EXPECT_TRUE(e.message().startsWith(file + ": ")) << e.what();
        }
        ASSERT_EQ(lampList().count(), 1);
        EXPECT_EQ(lampList().item(0).Type, QString("kept"));
    }
}

// Bytes the list does not hold (a part record) are kept in a copy before the file is replaced;
// a sound file is replaced without a copy.
TEST_F(LampFile, DamagedFileIsKeptAsACopyWhenSaved) {
    const QByteArray damaged = junkRecord("T8 36W", 36, 9, 40, 10000) + QByteArray(5, '\x7F');
    writeFile(damaged);
    lampList().loadFromFile(path());
    EXPECT_TRUE(lampList().keepsDamagedCopyOf(path()));
    lampList().saveToFile(path());
    EXPECT_EQ(readFile("QXLAMPS.DAT.skadad"), damaged);
    EXPECT_EQ(readFile().size(), kLampRecordSize);
    EXPECT_FALSE(lampList().keepsDamagedCopyOf(path()));
    lampList().saveToFile(path()); // the copy is made once
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"QXLAMPS.DAT", "QXLAMPS.DAT.skadad"}));

    const QByteArray sound = junkRecord("HPS 70W", 70, 12.5, 210.5, 24000);
    writeFile(sound, "SOUND.DAT");
    lampList().loadFromFile(path("SOUND.DAT"));
    EXPECT_FALSE(lampList().keepsDamagedCopyOf(path("SOUND.DAT")));
    lampList().saveToFile(path("SOUND.DAT"));
    EXPECT_FALSE(QFileInfo::exists(path("SOUND.DAT.skadad")));
}

} // namespace
