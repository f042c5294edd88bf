// SPDX-License-Identifier: GPL-3.0-or-later
// The settings record and its file QXGLOBAL.DAT in the working folder.

#include "FileSizeLimit.h"
#include "LockHolderProcess.h"
#include "core/Errors.h"
#include "core/ProjectRecord.h"
#include "core/SettingsRecord.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace lumora;

namespace {

// Runs each test in a fresh, empty working folder.
class SettingsFile : public ::testing::Test {
protected:
    // The settings file name is relative, so the current folder decides which file is used. The
    // old folder is saved before the switch so that TearDown can return to it.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        saved = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    // Runs before the fixture is destroyed, so the process has left the temporary folder by the
    // time QTemporaryDir removes it.
    void TearDown() override { QDir::setCurrent(saved); }
    static void writeFile(const QByteArray& bytes) {
        QFile f(kSettingsFileName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static QByteArray readFile() {
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        QFile f(kSettingsFileName);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // Copies the whole record, reserved bytes included, so comparisons also cover bytes that no
    // accessor returns.
    static QByteArray image(const SettingsRecord& r) {
        return QByteArray(reinterpret_cast<const char*>(r.bytes().data()), kSettingsRecordSize);
    }

    QTemporaryDir dir;
    QString saved;
};

TEST_F(SettingsFile, MissingFileGivesBuiltInDefaultsAndCreatesNothing) {
    SettingsRecord rec;
    // A fill that is neither zero nor a default proves that the values checked below were set by
    // the load.
    rec.bytes().fill(0xEE);
    loadSettings(rec);
    EXPECT_EQ(rec.CalcMethod(), 1);
    EXPECT_FALSE(rec.RecalcOnEdit());
    EXPECT_DOUBLE_EQ(rec.EnergyPrice(), 0.6);
    EXPECT_DOUBLE_EQ(rec.EnergyPriceRise(), 0);
    EXPECT_EQ(rec.BurningTime(), 2000);
    EXPECT_EQ(rec.WriteOff(), 20);
    EXPECT_DOUBLE_EQ(rec.Rate(), 8.0);
    EXPECT_DOUBLE_EQ(rec.LampChange(), 25.0);
    EXPECT_DOUBLE_EQ(rec.LumCleaning(), 75.0);
    EXPECT_EQ(rec.MaintTermin(), 24);
    EXPECT_TRUE(rec.PrintSummary() && rec.PrintTables() && rec.PrintInputs() && rec.PrintChart());
    EXPECT_EQ(rec.Designer(), QString());
    EXPECT_FALSE(QFile::exists(kSettingsFileName));
}

TEST_F(SettingsFile, DefaultsSavedAsExactByteImage) {
    SettingsRecord rec;
    loadSettings(rec);
    saveSettings(rec);
    const QByteArray bytes = readFile();
    ASSERT_EQ(bytes.size(), 120);
    // Starts from zeros, so every byte not set below, gaps and reserved bytes included, must be
    // zero in the file.
    QByteArray expected(120, '\0');
    auto* p = reinterpret_cast<std::uint8_t*>(expected.data());
    p[0] = 1;
    raw::setF64(p + 8, 0.6);
    raw::setU16(p + 32, 2000);
    raw::setU16(p + 34, 20);
    raw::setF64(p + 40, 8.0);
    raw::setF64(p + 48, 25.0);
    raw::setF64(p + 56, 75.0);
    raw::setU16(p + 64, 24);
    p[66] = p[67] = p[68] = p[69] = 1;
    EXPECT_EQ(bytes, expected);
}

TEST_F(SettingsFile, FieldsSitAtTheirOffsets) {
    SettingsRecord rec;
    rec.setRecalcOnEdit(true);
    rec.setEnergyPriceRise(2.5);
    rec.setPrintTables(false);
    rec.setPrintChart(true);
    rec.setDesigner(QString::fromUtf8("Åsa Öberg"));
    const auto* p = rec.bytes().data();
    EXPECT_EQ(p[1], 1);
    EXPECT_DOUBLE_EQ(raw::getF64(p + 16), 2.5);
    EXPECT_EQ(p[67], 0);
    EXPECT_EQ(p[69], 1);
    // Nine characters, one byte each; in UTF-8 the two Swedish capitals would make it eleven
    // bytes.
    EXPECT_EQ(p[73], 9);
    EXPECT_EQ(p[74], 0xC5); // Å in code page 1252
}

TEST_F(SettingsFile, DesignerKeepsAtMostFortyCharacters) {
    SettingsRecord rec;
    rec.setDesigner(QString(45, QChar('x')));
    EXPECT_EQ(rec.Designer(), QString(40, QChar('x')));
    EXPECT_EQ(rec.bytes()[73], 40);
    // The length is at 73 and the 40 characters fill 74 to 113, so 114 is the first of the six
    // reserved bytes.
    EXPECT_EQ(rec.bytes()[114], 0); // the reserved tail is not touched
}

TEST_F(SettingsFile, ReadRecordIsUsedUncheckedAndReservedBytesSurvive) {
    QByteArray file(120, '\x5A'); // junk everywhere, reserved bytes included
    auto* p = reinterpret_cast<std::uint8_t*>(file.data());
    p[0] = 2;
    // The largest value the field can hold shows that the load neither limits nor replaces what
    // the file says.
    raw::setU16(p + 32, 65535);
    file += QByteArray("tail past the first record");
    writeFile(file);
    SettingsRecord rec;
    loadSettings(rec);
    EXPECT_EQ(rec.CalcMethod(), 2);
    EXPECT_EQ(rec.BurningTime(), 65535);
    saveSettings(rec);
    // The saved file is one record long: the tail is gone, while the junk in the reserved bytes
    // comes back unchanged.
    EXPECT_EQ(readFile(), file.left(120));
}

TEST_F(SettingsFile, ShortFileCopiesWhatWasReadAndReportsError) {
    SettingsRecord rec;
    // Known values everywhere make it visible which fields the ten bytes reach and which they
    // leave alone.
    rec.setBuiltInDefaults();
    QByteArray part(10, '\0');
    part[0] = 7;
    part[8] = '\x11';
    writeFile(part);
    EXPECT_THROW(loadSettings(rec), IoError);
    EXPECT_EQ(rec.CalcMethod(), 7);
    // Byte 8 is the start of the eight-byte energy price, so a short file can end in the middle of
    // a number and still overwrite part of it.
    EXPECT_EQ(rec.bytes()[8], 0x11);
    EXPECT_EQ(rec.bytes()[9], 0);       // read from the file
    EXPECT_EQ(rec.BurningTime(), 2000); // beyond the bytes read: the previous value
    EXPECT_DOUBLE_EQ(rec.LumCleaning(), 75.0);
}

TEST_F(SettingsFile, EmptyFileReportsErrorAndLeavesRecord) {
    SettingsRecord rec;
    writeFile(QByteArray());
    try {
        loadSettings(rec);
        FAIL() << "no error for an empty settings file";
    } catch (const IoError& e) {
        EXPECT_TRUE(e.message().contains("QXGLOBAL.DAT")) << e.what();
    }
    // Unlike a missing file, an empty one does not bring in the defaults; the new record keeps its
    // zeros.
    EXPECT_EQ(image(rec), QByteArray(120, '\0'));
}

TEST_F(SettingsFile, SaveFailureIsIgnored) {
    // A folder of the same name blocks the save for every user, with no need for file permissions.
    ASSERT_TRUE(QDir().mkdir(kSettingsFileName)); // a folder where the file should go
    SettingsRecord rec;
    rec.setBuiltInDefaults();
    EXPECT_NO_THROW(saveSettings(rec));
    EXPECT_TRUE(QFileInfo(kSettingsFileName).isDir());
    EXPECT_EQ(rec.CalcMethod(), 1);
}

TEST_F(SettingsFile, FailedSaveKeepsPreviousFile) {
    const QByteArray old(120, '\x33');
    writeFile(old);
    SettingsRecord rec;
    rec.setBuiltInDefaults();
    {
        // 100 is less than the 120 bytes of the record, so the write is cut off before its end.
        testutil::FileSizeLimit limit(100);
        EXPECT_NO_THROW(saveSettings(rec));
    }
    EXPECT_EQ(readFile(), old);
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{kSettingsFileName});
}

TEST_F(SettingsFile, SaveReplacesOlderFile) {
    // Longer than a record, so old bytes left after the first 120 would make the comparison fail.
    writeFile(QByteArray(300, '\x01'));
    SettingsRecord rec;
    rec.setBuiltInDefaults();
    rec.setWriteOff(30);
    saveSettings(rec);
    EXPECT_EQ(readFile(), image(rec));
}

// A settings file that is no file at all: the defaults, and the reason for the user.
TEST_F(SettingsFile, SomethingThatIsNoFileGivesDefaultsAndTheReason) {
    const struct {
        const char* name;
        // Creation is put off until the loop reaches the case, since all three use the same name
        // and the previous one must be removed first.
        std::function<bool()> make;
        const char* reason;
    } cases[] = {
        {"pipe", [] { return ::mkfifo(kSettingsFileName, 0600) == 0; }, "ingen vanlig fil"},
        {"folder", [] { return QDir().mkdir(kSettingsFileName); }, "Namnet hör till en mapp."},
        {"device", [] { return QFile::link("/dev/zero", kSettingsFileName); }, "ingen vanlig fil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make());
        SettingsRecord rec;
        // The load must throw and still replace this fill by the defaults; a file that is merely
        // too short keeps the previous values instead.
        rec.bytes().fill(0xEE);
        try {
            loadSettings(rec);
            ADD_FAILURE() << "no error";
        } catch (const IoError& e) {
            EXPECT_TRUE(e.message().startsWith("QXGLOBAL.DAT: ")) << e.what();
            EXPECT_TRUE(e.message().contains(c.reason)) << e.what();
        }
        SettingsRecord defaults;
        defaults.setBuiltInDefaults();
        EXPECT_EQ(image(rec), image(defaults));
        // Saving at exit leaves the thing alone rather than replace it.
        saveSettings(rec);
        // A regular file that is not a link would mean that the save had put a new file in place
        // of the pipe, folder or link.
        EXPECT_FALSE(QFileInfo(kSettingsFileName).isFile() &&
                     !QFileInfo(kSettingsFileName).isSymLink());
        // One of these two calls fits each case: remove deletes the pipe or the link itself, rmdir
        // the empty folder. The other one just returns false.
        QFile::remove(kSettingsFileName);
        QDir().rmdir(kSettingsFileName);
    }
}

// A damaged settings file is kept beside itself before the exit overwrites it, and the start
// message says so; an earlier copy is not overwritten.
TEST_F(SettingsFile, DamagedFileIsKeptAsACopyBeforeItIsOverwritten) {
    // 50 bytes are less than a record, which is what counts as damage here.
    writeFile(QByteArray(50, '\x07'));
    SettingsRecord rec;
    rec.setBuiltInDefaults();
    try {
        loadSettings(rec);
        ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
        // The message names the copy in advance, so that name must be where the old bytes are
        // found after the save.
        EXPECT_EQ(e.message(), "QXGLOBAL.DAT: Read beyond end of file\r"
                               "En kopia av filen sparas som QXGLOBAL.DAT.skadad innan den "
                               "skrivs över.");
    }
    saveSettings(rec);
    EXPECT_EQ(readFile(), image(rec));
    QFile copy("QXGLOBAL.DAT.skadad");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray(50, '\x07'));

    // Damaged again: the first copy stays, the second gets the next name.
    writeFile(QByteArray(30, '\x09'));
    try {
        loadSettings(rec);
    } catch (const IoError& e) {
        // The first name is already taken by the copy from the earlier round, so the message must
        // announce the next one.
        EXPECT_TRUE(e.message().endsWith("QXGLOBAL.DAT.skadad2 innan den skrivs över."))
            << e.what();
    }
    saveSettings(rec);
    QFile second("QXGLOBAL.DAT.skadad2");
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), QByteArray(30, '\x09'));
    // The first readAll left the position at the end of the file; without the seek the second
    // would return nothing.
    copy.seek(0);
    EXPECT_EQ(copy.readAll(), QByteArray(50, '\x07'));
}

// A whole file is no damage: nothing is copied on save.
TEST_F(SettingsFile, SoundFileIsNotCopied) {
    SettingsRecord rec;
    rec.setBuiltInDefaults();
    writeFile(image(rec));
    loadSettings(rec);
    saveSettings(rec);
    // With hidden files listed as well, a copy or a leftover temporary file would appear under any
    // name.
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{kSettingsFileName});
}

} // namespace

// Two copies: the one that changed nothing leaves the other's newer settings in place, the one
// that changed its own too is told so, and nothing is merged; read again, it writes as before.
TEST_F(SettingsFile, AnotherCopysNewerSettingsAreNeverOverwritten) {
    SettingsRecord defaults;
    defaults.setBuiltInDefaults();
    writeFile(image(defaults));
    SettingsRecord mine;
    // This load sets the state that later saves compare with: what the file held when this copy
    // last read it.
    loadSettings(mine);
    SettingsRecord theirs = defaults;
    theirs.setWriteOff(30);
    writeFile(image(theirs));

    // The record still equals what was loaded, so there is nothing of its own to save, even though
    // the file now differs from it.
    EXPECT_EQ(saveSettings(mine), SettingsSave::Unneeded);
    EXPECT_EQ(readFile(), image(theirs));
    // From here both sides have changed since the load, and the save must refuse rather than
    // choose between them.
    mine.setRate(5);
    EXPECT_EQ(saveSettings(mine), SettingsSave::ChangedOnDisk);
    EXPECT_EQ(readFile(), image(theirs));

    // Reading again takes over the other copy's values and drops the rate set above, so the rate
    // has to be set once more before the save.
    loadSettings(mine);
    EXPECT_EQ(image(mine), image(theirs));
    mine.setRate(5);
    EXPECT_EQ(saveSettings(mine), SettingsSave::Written);
    EXPECT_EQ(readFile(), image(mine));
}

TEST_F(SettingsFile, ChangedFileIsReadAgainUnlessThisCopyChangedItsOwn) {
    SettingsRecord defaults;
    defaults.setBuiltInDefaults();
    writeFile(image(defaults));
    SettingsRecord mine;
    loadSettings(mine);
    // Nothing has been written since the load, so there is nothing to read again.
    EXPECT_FALSE(reloadSettingsIfChanged(mine));
    SettingsRecord theirs = defaults;
    theirs.setDesigner(QStringLiteral("Eva"));
    writeFile(image(theirs));
    // A second record with the same starting point but a change of its own, to set against the
    // unchanged one.
    SettingsRecord changed = mine;
    changed.setRate(3);
    // The refusal must not mark the newer file as seen, for the unchanged record still has to pick
    // it up two steps later.
    EXPECT_FALSE(reloadSettingsIfChanged(changed));
    EXPECT_EQ(changed.Rate(), 3);
    EXPECT_TRUE(reloadSettingsIfChanged(mine));
    EXPECT_EQ(image(mine), image(theirs));
    // The successful reload becomes the new state to compare with, so a second call finds no
    // change.
    EXPECT_FALSE(reloadSettingsIfChanged(mine));
}

TEST_F(SettingsFile, SettingsAreNotWrittenWhileAnotherProgramHoldsTheirLock) {
    SettingsRecord rec;
    rec.setBuiltInDefaults();
    writeFile(image(rec));
    loadSettings(rec);
    // The absolute path names the same file whatever working folder the other process has.
    lumora::testing::LockHolderProcess other(QFileInfo(kSettingsFileName).absoluteFilePath());
    ASSERT_TRUE(other.locked());
    // Without a change the save would have nothing to write and would not show whether the lock
    // stops it.
    rec.setWriteOff(40);
    EXPECT_EQ(saveSettings(rec), SettingsSave::Failed);
    // The new value must not have reached the file while the lock was held.
    EXPECT_NE(readFile(), image(rec));
}
