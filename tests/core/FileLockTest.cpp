// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies on one file: the lock beside it, the stamp that tells a changed file, and the
// mode bits that forbid writing.

#include "core/FileLock.h"
#include "LockHolderProcess.h"
#include "core/AtomicFile.h"
#include "core/FileStamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

using namespace lumora;
using lumora::testing::LockHolderProcess;

namespace {

// Gives each test a directory of its own, which QTemporaryDir removes with the fixture, so lock
// files left behind by one test cannot affect another.
class FileLocks : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Creates the file or replaces all of its content, and returns the full path. The QFile closes
    // as it goes out of scope, so the bytes are written out before the caller goes on. EXPECT is
    // used since ASSERT cannot stand in a function that returns a value.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QTemporaryDir dir;
};

// The lock name is built from the file the link leads to, not from the link. Two copies that open
// the same file by different names therefore meet at one lock.
TEST_F(FileLocks, LockFileIsHiddenBesideTheFileALinkLeadsTo) {
    const QString file = write("kontor.LM1", "x");
    EXPECT_EQ(lockFileName(file), dir.filePath(".~lock.kontor.LM1#"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    const QString link = dir.filePath("sub/länk.LM1");
    ASSERT_TRUE(QFile::link(file, link));
    EXPECT_EQ(lockFileName(link), dir.filePath(".~lock.kontor.LM1#"));
    // A file not there yet (Spara som): beside the name given.
    EXPECT_EQ(lockFileName(dir.filePath("sub/ny.LM1")), dir.filePath("sub/.~lock.ny.LM1#"));
}

TEST_F(FileLocks, SecondLockIsRefusedAndNamesTheHolderUntilTheFirstIsReleased) {
    const QString file = write("a.LM1", "x");
    FileLock first(file);
    ASSERT_EQ(first.lock(), FileLock::Locked);
    EXPECT_TRUE(QFileInfo::exists(first.lockPath()));
    FileLock second(file);
    // Refused although both locks belong to this process: the lock is held by the FileLock object,
    // not by the process as a whole.
    EXPECT_EQ(second.lock(), FileLock::HeldByOther);
    const LockHolder holder = second.holder();
    EXPECT_EQ(holder.pid, QCoreApplication::applicationPid());
    EXPECT_EQ(holder.host, QSysInfo::machineHostName());
    EXPECT_FALSE(holder.user.isEmpty());
    EXPECT_LT(std::abs(holder.since.secsTo(QDateTime::currentDateTime())), 60);
    const QString text = lockHolderText(holder);
    // The "20" is the start of the year in the time that follows.
    EXPECT_TRUE(text.startsWith(holder.user + " på " + holder.host + " sedan 20"))
        << text.toStdString();
    first.unlock();
    EXPECT_FALSE(QFileInfo::exists(first.lockPath()));
    // The same object can try again after a refusal; no new FileLock is needed.
    EXPECT_EQ(second.lock(), FileLock::Locked);
}

TEST_F(FileLocks, AnotherProcessHoldsTheLockUntilItIsKilledThenItIsTakenOver) {
    const QString file = write("a.LM1", "x");
    LockHolderProcess other(file);
    ASSERT_TRUE(other.locked());
    FileLock mine(file);
    EXPECT_EQ(mine.lock(), FileLock::HeldByOther);
    EXPECT_EQ(mine.holder().pid, other.pid());
    // A killed process gets no chance to remove its lock file, which is what a crash would leave
    // behind.
    other.kill();
    // The dead process's lock file is still there, and taken over without further ado.
    EXPECT_TRUE(QFileInfo::exists(mine.lockPath()));
    EXPECT_EQ(mine.lock(), FileLock::Locked);
    EXPECT_EQ(mine.holder().pid, QCoreApplication::applicationPid());
}

TEST_F(FileLocks, NoLockWhereNoLockFileCanBeMade) {
    // A name that leaves no room for the lock file's longer name (as read-only media, which
    // root cannot be shown: root writes anywhere).
    const QString file = write(QString(250, 'n'), "x");
    FileLock lock(file);
    EXPECT_EQ(lock.lock(), FileLock::Unavailable);
    EXPECT_FALSE(lock.isLocked());
    // Nor beside a device, which nothing writes anyway.
    const QString device = dir.filePath("enhet");
    // The link is followed as for any file, so a lock would end up in /dev; the last check makes
    // sure that none does.
    ASSERT_TRUE(QFile::link("/dev/null", device));
    FileLock none(device);
    EXPECT_EQ(none.lock(), FileLock::Unavailable);
    EXPECT_FALSE(QFileInfo::exists("/dev/.~lock.null#"));
}

// An empty lock file names no holder, so its age has to decide: a fresh one counts as held, one a
// minute old as abandoned.
TEST_F(FileLocks, LockFileWithoutContentIsTakenOverOnlyWhenOld) {
    const QString file = write("a.LM1", "x");
    const QString lockPath = write(".~lock.a.LM1#", "");
    FileLock lock(file);
    EXPECT_EQ(lock.lock(), FileLock::HeldByOther); // maybe being written right now
    QFile stale(lockPath);
    // ReadWrite keeps the file as it is, and setFileTime works only on an open file.
    ASSERT_TRUE(stale.open(QIODevice::ReadWrite));
    ASSERT_TRUE(stale.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                  QFileDevice::FileModificationTime));
    stale.close();
    EXPECT_EQ(lock.lock(), FileLock::Locked);
}

TEST_F(FileLocks, StampTellsWhetherAnotherProgramChangedTheFile) {
    const QString file = write("a.LM1", "abcd");
    const FileStamp before = fileStamp(file);
    // A stamp made from bytes in memory equals the stamp of a file with those bytes, so the two
    // kinds can be compared freely.
    EXPECT_EQ(before, contentStamp("abcd"));
    const struct {
        const char* name;
        std::function<void()> change;
        bool changed;
    } cases[] = {
        {"untouched", [] {}, false},
        {"same bytes written again", [&] { write("a.LM1", "abcd"); }, false},
        {"same size, other bytes", [&] { write("a.LM1", "abce"); }, true},
        {"longer", [&] { write("a.LM1", "abcde"); }, true},
        {"vanished", [&] { QFile::remove(file); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the first content back, since the case before may have changed or removed the file.
        write("a.LM1", "abcd");
        c.change();
        EXPECT_EQ(changedSince(before, fileStamp(file)), c.changed);
    }
    // A file that appears where there was none is another program's.
    const FileStamp missing = fileStamp(dir.filePath("b.LM1"));
    EXPECT_FALSE(missing.exists);
    // Even an empty file counts: what matters is that it now exists.
    write("b.LM1", "");
    EXPECT_TRUE(changedSince(missing, fileStamp(dir.filePath("b.LM1"))));
}

// The mode bits themselves are read, because trying to write would succeed for root whatever they
// say.
TEST_F(FileLocks, ModeBitsThatForbidWritingAreFoundAlsoForRoot) {
    const QString file = write("QXLAMPS.DAT", "x");
    const struct {
        QFile::Permissions permissions;
        const char* reason;
    } cases[] = {
        {QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther, ""},
        {QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther,
         "Filen är skrivskyddad (r--r--r--)."},
        {QFile::ReadOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::WriteOther,
         "Filen är skrivskyddad (r--rw--w-)."},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(QFile::setPermissions(file, c.permissions));
        // In the last case group and others may write but the owner may not, and the file still
        // counts as protected.
        EXPECT_EQ(writeProtection(file), QString::fromUtf8(c.reason));
    }
    // A file that does not exist gives no reason against writing, so saving under a new name is
    // not stopped here.
    EXPECT_EQ(writeProtection(dir.filePath("none")), QString());
}

} // namespace
