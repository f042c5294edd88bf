// SPDX-License-Identifier: GPL-3.0-or-later
// Project files: byte-exact image, short and long files, failed reads and failed writes.
#include "CoreTestUtil.h"
#include "FileSizeLimit.h"
#include "core/Errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <sys/stat.h>

using namespace lumora;

namespace {

// Exercises reading and writing of project files on real files in a temporary folder that each
// test gets afresh. The tests plant raw bytes with writeRaw, call readProjectFile or
// writeProjectFile, then compare the raw file through readRaw or the record in memory. A read
// meant to fail starts from marked(), a record filled with 0x5A, so that a changed byte shows up
// in the comparison afterwards.
class ProjectFile : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    // The mt19937 sequence is fixed by the C++ standard, so the same size and seed give the same
    // bytes on each run and a failure can be repeated.
    static QByteArray randomBytes(int n, unsigned seed) {
        std::mt19937 gen(seed);
        QByteArray b(n, '\0');
        for (auto& c : b)
            c = static_cast<char>(gen() & 0xFF);
        return b;
    }
    // An ASSERT here leaves only this helper; the calling test goes on with the failure recorded.
    // The QFile closes on return, so the bytes are in the file before the test uses it.
    static void writeRaw(const QString& p, const QByteArray& bytes) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // A file that cannot be opened gives an empty array, just like an empty file, so callers
    // compare with content that is not empty.
    static QByteArray readRaw(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static ProjectRecord marked() {
        ProjectRecord rec;
        rec.bytes().fill(0x5A);
        return rec;
    }
    QTemporaryDir dir;
};

TEST_F(ProjectFile, RoundTripIsByteExactIncludingReservedAndStaleBytes) {
    ProjectRecord rec;
    const QByteArray noise = randomBytes(kProjectRecordSize, 1);
    std::copy(noise.begin(), noise.end(), rec.bytes().begin());
    rec.syst(1).setLumType("ab"); // stale bytes past the new length stay
    writeProjectFile(path("a.LM1"), rec);
    EXPECT_EQ(readRaw(path("a.LM1")).size(), kProjectRecordSize);

    ProjectRecord back;
    ASSERT_TRUE(readProjectFile(path("a.LM1"), back));
    EXPECT_EQ(back, rec);
    writeProjectFile(path("b.LM1"), back);
    EXPECT_EQ(readRaw(path("b.LM1")), readRaw(path("a.LM1")));
}

TEST_F(ProjectFile, ReadsOnlyFilesOfAtLeastTheRecordSize) {
    // 2559 and 2560 lie on either side of the record size. The larger sizes show that bytes past
    // the record are ignored, not refused.
    const struct {
        int size;
        bool ok;
    } cases[] = {{0, false}, {1, false}, {2559, false}, {2560, true}, {2561, true}, {9000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const QByteArray bytes = randomBytes(c.size, static_cast<unsigned>(c.size));
        writeRaw(path("f.LM1"), bytes);
        ProjectRecord rec = marked();
        EXPECT_EQ(readProjectFile(path("f.LM1"), rec), c.ok);
        if (c.ok)
            EXPECT_EQ(
                QByteArray(reinterpret_cast<const char*>(rec.bytes().data()), kProjectRecordSize),
                bytes.left(kProjectRecordSize));
        else
            EXPECT_EQ(rec, marked()); // a failed open leaves the record as it was
    }
}

TEST_F(ProjectFile, MissingFileOrFolderFailsWithoutTouchingTheRecord) {
    ProjectRecord rec = marked();
    EXPECT_FALSE(readProjectFile(path("missing.LM1"), rec));
    EXPECT_FALSE(readProjectFile(dir.path(), rec));
    EXPECT_FALSE(readProjectFile(QString(), rec));
    EXPECT_EQ(rec, marked());
}

TEST_F(ProjectFile, WriteReplacesALongerFile) {
    // 5000 bytes exceed the record by 2440; writing over the start without shortening the file
    // would leave those behind.
    writeRaw(path("p.LM1"), randomBytes(5000, 3));
    const ProjectRecord rec = marked();
    writeProjectFile(path("p.LM1"), rec);
    EXPECT_EQ(readRaw(path("p.LM1")), QByteArray(kProjectRecordSize, 0x5A));
}

TEST_F(ProjectFile, WriteBelowARegularFileFailsWithTheSystemReason) {
    // A path that goes through a regular file fails for every user, whereas a folder without write
    // permission would not stop root.
    writeRaw(path("plain"), "x");
    try {
        writeProjectFile(path("plain/p.LM1"), marked());
        ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_EQ(readRaw(path("plain")), "x");
}

// A write that fails part-way (the file size limit stops it) leaves the old file as it was
// and no temporary file behind.
TEST_F(ProjectFile, FailedWriteKeepsTheOldFile) {
    const QByteArray old = randomBytes(kProjectRecordSize, 7);
    writeRaw(path("p.LM1"), old);

    bool threw = false;
    {
        // 1000 lies below the 2560 bytes of the record, so the write can begin but not finish.
        const testutil::FileSizeLimit limit(1000);
        try {
            writeProjectFile(path("p.LM1"), marked());
        } catch (const IoError& e) {
            threw = true;
            EXPECT_FALSE(e.message().isEmpty());
        }
    }

    EXPECT_TRUE(threw);
    EXPECT_EQ(readRaw(path("p.LM1")), old);
    // Hidden entries are listed too, since a leftover temporary file may have a name that starts
    // with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.LM1"});
}

// Hostile files: none of them hangs, floods memory or changes the record.
TEST_F(ProjectFile, WhatIsNoProjectFileIsRefusedAtOnce) {
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a reader
    // that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.LM1")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(path("folder.LM1")));
    {
        QFile sparse(path("huge.LM1"));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        // The cast comes before the shift because 2 << 30 is 2147483648, one more than a 32-bit
        // int holds.
        ASSERT_TRUE(sparse.resize(qint64(2) << 30)); // 2 GB, no blocks
    }
    writeRaw(path("gone.LM1"), randomBytes(kProjectRecordSize, 5));
    ASSERT_TRUE(QFile::remove(path("gone.LM1"))); // vanished between dialog and read
    const QString cases[] = {path("pipe.LM1"),   "/dev/zero",      "/dev/urandom",
                             path("folder.LM1"), path("huge.LM1"), path("gone.LM1")};
    for (const QString& file : cases) {
        SCOPED_TRACE(file.toStdString());
        ProjectRecord rec = marked();
        EXPECT_FALSE(readProjectFile(file, rec));
        EXPECT_EQ(rec, marked());
    }
}

} // namespace
