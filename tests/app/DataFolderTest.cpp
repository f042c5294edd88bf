// SPDX-License-Identifier: GPL-3.0-or-later
// The data folder the program works in, the starter light source database a first start gets,
// and the project files named on the command line.

#include "app/DataFolder.h"
#include "app/StartupFiles.h"

#include "model/LampList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumora;

namespace {

// Returns void because ASSERT_TRUE leaves the function with a plain return.
void writeFile(const QString& path, const QByteArray& bytes) {
    // Makes the folders above the file, so a test can name a path such as bin/QXLAMPS.DAT straight
    // away.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// A file that is missing or cannot be opened reads as empty, so comparing with a non-empty text
// also proves that the file exists.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(DataFolder, WorkingFolderHoldingTheProgramsFilesIsKeptOtherwiseLumoraUnderHome) {
    QTemporaryDir tmp;
    const QString home = tmp.filePath("home");
    struct Case {
        const char* file; // put into the working folder first; null for none
        bool keepsWorkingFolder;
    };
    // Either data file alone is enough to keep the folder; a project file is not.
    const Case cases[] = {
        {nullptr, false}, {"QXGLOBAL.DAT", true}, {"QXLAMPS.DAT", true}, {"projekt.LM1", false}};
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets a folder of its own, work0, work1 and so on, so that a file from one case
        // cannot decide the next.
        const QString work = tmp.filePath(QString("work%1").arg(n++));
        QDir().mkpath(work);
        if (c.file)
            writeFile(QDir(work).filePath(c.file), "x");
        const QString expected = c.keepsWorkingFolder ? work : home + "/Lumora";
        EXPECT_EQ(chooseDataFolder(work, home), expected) << (c.file ? c.file : "empty");
    }
}

TEST(DataFolder, StarterDatabaseIsLookedForBesideTheProgramThenUnderItsPrefix) {
    const QStringList c = starterLampFileCandidates("/opt/lumora/bin");
    // Stops the test here if the count is wrong, before the list is indexed.
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(c[0], "/opt/lumora/bin/QXLAMPS.DAT");
    EXPECT_EQ(c[1], "/opt/lumora/share/lumora/QXLAMPS.DAT");
}

TEST(DataFolder, FirstStarterFoundIsCopiedAndAnExistingDatabaseNeverReplaced) {
    QTemporaryDir tmp;
    const QString data = tmp.filePath("data");
    QDir().mkpath(data);
    const QString beside = tmp.filePath("bin/QXLAMPS.DAT");
    const QString shared = tmp.filePath("share/lumora/QXLAMPS.DAT");
    // Only the second candidate exists for the first call, which must therefore pass over the
    // missing one and go on.
    writeFile(shared, "shared starter");
    const QStringList candidates{beside, shared};

    EXPECT_EQ(provideStarterLampFile(data, candidates), StarterLampFile::Copied);
    const QString target = QDir(data).filePath(kLampFileName);
    EXPECT_EQ(readFile(target), "shared starter"); // the one beside the program is missing

    writeFile(beside, "newer starter");
    // All three files now differ, so the text read back tells whether either starter was copied
    // over the user's.
    writeFile(target, "the user's own");
    EXPECT_EQ(provideStarterLampFile(data, candidates), StarterLampFile::Present);
    EXPECT_EQ(readFile(target), "the user's own");
    // Comparing the whole listing would also reveal a temporary file left by the copy.
    EXPECT_EQ(QDir(data).entryList(QDir::Files), QStringList{kLampFileName}); // no leftovers

    const QString empty = tmp.filePath("empty");
    QDir().mkpath(empty);
    // No candidate exists, which is reported apart from a copy that failed, and no empty database
    // may be made.
    EXPECT_EQ(provideStarterLampFile(empty, {tmp.filePath("nowhere/QXLAMPS.DAT")}),
              StarterLampFile::Missing);
    EXPECT_FALSE(QFile::exists(QDir(empty).filePath(kLampFileName)));
}

TEST(DataFolder, FailedCopyLeavesNoDatabase) {
    QTemporaryDir tmp;
    const QString starter = tmp.filePath("QXLAMPS.DAT");
    writeFile(starter, "starter");
    // A regular file where the data folder should be: the copy fails even for root.
    writeFile(tmp.filePath("blocker"), "x");
    // The starter exists, so the result is Failed and not Missing: no file can be made beneath a
    // regular file.
    EXPECT_EQ(provideStarterLampFile(tmp.filePath("blocker"), {starter}), StarterLampFile::Failed);
}

TEST(DataFolder, StartMakesTheFolderGivesItTheStarterAndWorksThere) {
    QTemporaryDir tmp;
    // The working folder and HOME belong to the whole process, so both are saved here for the
    // tests that run afterwards.
    const QString oldCwd = QDir::currentPath();
    const QByteArray oldHome = qgetenv("HOME");
    const QString home = tmp.filePath("home");
    QDir().mkpath(home);
    qputenv("HOME", home.toLocal8Bit());
    const QString program = tmp.filePath("prefix/bin");
    // Only the shared place under the prefix is filled, so the starter must be found from
    // prefix/bin by way of prefix/share/lumora.
    writeFile(tmp.filePath("prefix/share/lumora/QXLAMPS.DAT"), "starter");
    const QString work = tmp.filePath("somewhere");
    QDir().mkpath(work);
    // An empty working folder holds none of the program's files, so the choice falls on Lumora
    // under the home folder.
    QDir::setCurrent(work);

    const QString folder = enterDataFolder(program);

    // Read before the old folder is restored. The checks wait until both globals are back, so a
    // failing one cannot leave them changed.
    const QString now = QDir::currentPath();
    QDir::setCurrent(oldCwd);
    qputenv("HOME", oldHome);
    EXPECT_EQ(folder, home + "/Lumora");
    EXPECT_EQ(now, home + "/Lumora");
    EXPECT_EQ(readFile(home + "/Lumora/QXLAMPS.DAT"), "starter");
}

TEST(StartupFiles, ArgumentsBecomeAbsolutePathsAndOptionsAreNoFiles) {
    struct Case {
        QStringList args;
        QStringList files;
    };
    // Options are dropped, but after "--" even "-e.LM1" is a file. A file URL is decoded, "%20"
    // becoming a blank, and an empty argument gives nothing. In ":/../f.LM1" the ":" counts as a
    // folder that ".." steps back out of, which leaves f.LM1 in the working folder.
    const Case cases[] = {
        {{}, {}},
        {{"a.LM1"}, {"/home/u/work/a.LM1"}},
        {{"../b.lm1", "/tmp/c.LM1"}, {"/home/u/b.lm1", "/tmp/c.LM1"}},
        {{"file:///tmp/med%20blank.LM1"}, {"/tmp/med blank.LM1"}},
        {{"--okand", "d.LM1"}, {"/home/u/work/d.LM1"}},
        {{"--", "-e.LM1"}, {"/home/u/work/-e.LM1"}},
        {{""}, {}},
        // The toolkit takes a name starting with ":" for one of its own resources; given to the
        // program it is a name in the working folder like any other.
        {{":/../f.LM1", ":g.LM1", ":/h.LM1"},
         {"/home/u/work/f.LM1", "/home/u/work/:g.LM1", "/home/u/work/:/h.LM1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(startupFiles(c.args, "/home/u/work"), c.files) << c.args.join(' ').toStdString();
}
