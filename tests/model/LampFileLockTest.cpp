// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the program on one light source file: the lock, the check for another
// program's change, and the files that must not be written over.

#include "LockHolderProcess.h"
#include "core/Errors.h"
#include "model/LampList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace lumora;
using lumora::testing::LockHolderProcess;

namespace {

LampItem lamp(const char* type, double power) {
    LampItem item;
    item.Type = QString::fromLatin1(type);
    item.Power = power;
    item.Life = 10000;
    return item;
}

QStringList types(const LampList& list) {
    QStringList t;
    for (int i = 0; i < list.count(); ++i)
        t << list.item(i).Type;
    return t;
}

class LampFileLock : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        LampList start;
        start.append(lamp("T8 36W", 36));
        ASSERT_TRUE(start.saveToFile(path));
    }
    QByteArray bytes() const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The IoError text saveToFile ends with; empty when it returned.
    static QString refusal(const std::function<void()>& save) {
        try {
            save();
        } catch (const IoError& e) {
            return e.message();
        }
        return {};
    }
    QTemporaryDir dir;
    QString path = dir.filePath(QString::fromLatin1(kLampFileName));
};

TEST_F(LampFileLock, TwoCopiesAddingLightSourcesLoseNoneWithoutBeingTold) {
    LampList first, second;
    ASSERT_TRUE(first.readFile(path));
    ASSERT_TRUE(second.readFile(path));
    first.append(lamp("LED 10W", 10));
    ASSERT_TRUE(first.saveToFile(path));
    const QByteArray firstsFile = bytes();

    // The second copy's write is refused, not merged, and the file stays the first's.
    second.append(lamp("HQI 70W", 70));
    EXPECT_FALSE(second.saveToFile(path));
    EXPECT_EQ(bytes(), firstsFile);

    // Read again, the second sees the first's light source and adds its own to it.
    EXPECT_TRUE(second.reloadIfChanged(path));
    EXPECT_FALSE(second.reloadIfChanged(path));
    EXPECT_EQ(types(second), (QStringList{"T8 36W", "LED 10W"}));
    second.append(lamp("HQI 70W", 70));
    ASSERT_TRUE(second.saveToFile(path));
    ASSERT_TRUE(first.reloadIfChanged(path));
    EXPECT_EQ(types(first), (QStringList{"T8 36W", "LED 10W", "HQI 70W"}));

    // A file that vanished is simply written again.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(first.saveToFile(path));
    EXPECT_EQ(types(first).size(), 3);
}

TEST_F(LampFileLock, WriteWaitsForTheLockAndNamesTheProgramHoldingIt) {
    const QByteArray before = bytes();
    LampList list;
    ASSERT_TRUE(list.readFile(path));
    list.append(lamp("LED 10W", 10));
    LockHolderProcess other(path);
    ASSERT_TRUE(other.locked());
    const QString text = refusal([&] { list.saveToFile(path); });
    EXPECT_TRUE(text.startsWith(path + ": Filen är låst av lock_holder (process " +
                                QString::number(other.pid()) + "), "))
        << text.toStdString();
    EXPECT_EQ(bytes(), before);
    // A crashed holder leaves a lock that the next write takes over.
    other.kill();
    EXPECT_TRUE(list.saveToFile(path));
    EXPECT_NE(bytes(), before);
}

TEST_F(LampFileLock, FileThatCouldNotBeReadIsNeverWrittenOver) {
    // A folder stands in for a file without read permission (root reads every file).
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir(dir.path()).mkdir(kLampFileName));
    LampList list;
    EXPECT_THROW(list.readFile(path), IoError);
    EXPECT_EQ(list.count(), 0);
    // Readable again, say, but this list never saw what it holds.
    ASSERT_TRUE(QDir(dir.path()).rmdir(kLampFileName));
    LampList other;
    other.append(lamp("T8 58W", 58));
    ASSERT_TRUE(other.saveToFile(path));
    const QByteArray whole = bytes();
    list.append(lamp("LED 10W", 10));
    const QString text = refusal([&] { list.saveToFile(path); });
    EXPECT_TRUE(text.startsWith(path + ": Ljuskälledatabasen kunde inte läsas ("))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(") och skrivs därför inte över.")) << text.toStdString();
    EXPECT_EQ(bytes(), whole);
}

TEST_F(LampFileLock, WriteProtectedFileIsRefusedBeforeWriting) {
    const QByteArray before = bytes();
    LampList list;
    ASSERT_TRUE(list.readFile(path));
    list.append(lamp("LED 10W", 10));
    ASSERT_TRUE(
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(refusal([&] { list.saveToFile(path); }),
              path + ": Filen är skrivskyddad (r--r--r--).");
    EXPECT_EQ(bytes(), before);
}

} // namespace
