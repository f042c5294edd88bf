// SPDX-License-Identifier: GPL-3.0-or-later
// Saving over a file when things go wrong: every failure keeps the previous file byte for byte
// and says why in Swedish and in the system's words; a crash mid-save leaves old or new; links,
// permissions and the folder's own entry are handled.
#include "core/AtomicFile.h"
#include "CoreTestUtil.h"
#include "FileSizeLimit.h"
#include "core/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <memory>
#include <random>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace lumora;

namespace {

QByteArray readRaw(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void writeRaw(const QString& p, const QByteArray& bytes) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}
ProjectRecord filled(std::uint8_t byte) {
    ProjectRecord rec;
    rec.bytes().fill(byte);
    return rec;
}
QByteArray image(const ProjectRecord& rec) {
    return QByteArray(reinterpret_cast<const char*>(rec.bytes().data()), kProjectRecordSize);
}

// A small memory file system mounted on a folder for the object's lifetime. Needs root, which
// the tests have; a failed mount fails the test that asked for it.
class TmpfsMount {
public:
    TmpfsMount(const QString& folder, const char* options) : folder_(QFile::encodeName(folder)) {
        mounted_ = ::mount("lumora-test", folder_.constData(), "tmpfs", 0, options) == 0;
        EXPECT_TRUE(mounted_) << "mount tmpfs: " << std::strerror(errno);
    }
    bool ok() const { return mounted_; }
    bool makeReadOnly() {
        return ::mount(nullptr, folder_.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    ~TmpfsMount() {
        if (mounted_)
            ::umount2(folder_.constData(), MNT_DETACH);
    }

private:
    QByteArray folder_;
    bool mounted_ = false;
};

// Runs `save` in a child process as an unprivileged user (root ignores permissions) and returns
// the message of the IoError it threw, or "no error".
QString saveAsOtherUser(const std::function<void()>& save) {
    int fds[2];
    if (::pipe(fds) != 0)
        return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        QByteArray text = "no error";
        if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
            try {
                save();
            } catch (const IoError& e) {
                text = e.message().toUtf8();
            }
        } else {
            text = "setuid failed";
        }
        [[maybe_unused]] const ssize_t n = ::write(fds[1], text.constData(), text.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray text;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, n);
    ::close(fds[0]);
    ::waitpid(child, nullptr, 0);
    return QString::fromUtf8(text);
}

QString messageOf(const std::function<void()>& save) {
    try {
        save();
    } catch (const IoError& e) {
        return e.message();
    }
    return "no error";
}

class AtomicFile : public testing::Test {
public:
    TmpfsMount& mount(const QString& folder, const char* options) {
        mounts.push_back(std::make_unique<TmpfsMount>(folder, options));
        return *mounts.back();
    }

protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override { mounts.clear(); }
    QString path(const QString& name) const { return dir.filePath(name); }
    static QStringList visibleFiles(const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::System, QDir::Name);
    }
    QTemporaryDir dir;
    std::vector<std::unique_ptr<TmpfsMount>> mounts;
};

// One way a save can fail: `failingSave` gets an empty folder and the path of a project file in
// it, puts the previous file there (`old`), arranges the fault, saves and returns the message.
struct SaveFault {
    const char* name;
    std::function<QString(AtomicFile& test, const QString& folder, const QString& file,
                          const QByteArray& old)>
        failingSave;
    const char* swedish;
    const char* system;
};

// Every way a save can fail: the message names the cause in Swedish and in the system's words,
// the previous file keeps every byte and no temporary file is left beside it.
TEST_F(AtomicFile, EveryFailedSaveKeepsThePreviousFileAndSaysWhy) {
    const auto save = [](const QString& file) {
        return messageOf([&] { writeProjectFile(file, filled(0x22)); });
    };
    const SaveFault faults[] = {
        {"file size limit",
         [&](AtomicFile&, const QString&, const QString& file, const QByteArray& old) {
             writeRaw(file, old);
             const testutil::FileSizeLimit limit(1000);
             return save(file);
         },
         "Filen blir större än systemet tillåter.", "(File too large)"},
        {"full file system",
         [&](AtomicFile& t, const QString& folder, const QString& file, const QByteArray& old) {
             // Four pages: the old file takes one, a filler the rest.
             if (!t.mount(folder, "size=16k").ok())
                 return QString("no file system");
             writeRaw(file, old);
             QFile filler(folder + "/filler");
             if (filler.open(QIODevice::WriteOnly))
                 while (filler.write(QByteArray(4096, 'f')) > 0) {
                 }
             return save(file);
         },
         "Det finns inte plats kvar på disken.", "(No space left on device)"},
        {"read-only file system",
         [&](AtomicFile& t, const QString& folder, const QString& file, const QByteArray& old) {
             TmpfsMount& m = t.mount(folder, "size=64k");
             writeRaw(file, old);
             if (!m.ok() || !m.makeReadOnly())
                 return QString("no read-only file system");
             return save(file);
         },
         "Disken är skrivskyddad.", "(Read-only file system)"},
        {"read-only folder",
         [&](AtomicFile&, const QString& folder, const QString& file, const QByteArray& old) {
             writeRaw(file, old);
             ::chmod(QFile::encodeName(folder).constData(), 0555);
             return saveAsOtherUser([&] { writeProjectFile(file, filled(0x22)); });
         },
         "Behörighet saknas.", "(Permission denied)"},
    };
    for (const SaveFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        const QString folder = path(fault.name);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = folder + "/p.LM1";
        const QByteArray old = image(filled(0x11));
        const QString message = fault.failingSave(*this, folder, file, old);
        EXPECT_TRUE(message.startsWith(fault.swedish)) << message.toStdString();
        EXPECT_TRUE(message.endsWith(fault.system)) << message.toStdString();
        EXPECT_EQ(readRaw(file), old);
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        left.removeAll("filler");
        EXPECT_EQ(left, QStringList{"p.LM1"});
    }
}

// Where the file cannot go at all, nothing is created and the message says why.
TEST_F(AtomicFile, SaveWhereNoFolderIsFailsWithTheReason) {
    writeRaw(path("plain"), "x");
    ASSERT_TRUE(QDir().mkdir(path("gone")));
    ASSERT_TRUE(QDir().rmdir(path("gone"))); // removed after the user chose it
    const struct {
        const char* name;
        QString file;
        const char* swedish;
        const char* system;
    } cases[] = {
        {"parent is a file", path("plain/p.LM1"), "En del av sökvägen är ingen mapp.",
         "(Not a directory)"},
        {"folder removed", path("gone/p.LM1"), "Mappen eller filen finns inte.",
         "(No such file or directory)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            writeProjectFile(c.file, filled(0x22));
            ADD_FAILURE() << "no error";
        } catch (const IoError& e) {
            EXPECT_TRUE(e.message().startsWith(c.swedish)) << e.what();
            EXPECT_TRUE(e.message().endsWith(c.system)) << e.what();
        }
    }
    EXPECT_EQ(readRaw(path("plain")), "x");
    EXPECT_FALSE(QFileInfo::exists(path("gone")));
}

// A link stays a link and the file it points to gets the new bytes.
TEST_F(AtomicFile, SymbolicLinkStaysALinkAndItsTargetIsWritten) {
    ASSERT_TRUE(QDir().mkdir(path("real")));
    writeRaw(path("real/p.LM1"), image(filled(0x11)));
    ASSERT_TRUE(QFile::link("real/p.LM1", path("link.LM1")));
    writeProjectFile(path("link.LM1"), filled(0x22));
    EXPECT_TRUE(QFileInfo(path("link.LM1")).isSymLink());
    EXPECT_EQ(readRaw(path("real/p.LM1")), image(filled(0x22)));
    EXPECT_EQ(visibleFiles(path("real")), QStringList{"p.LM1"});
}

// Never rename over a device or a pipe that a link leads to.
TEST_F(AtomicFile, LinkToSomethingThatIsNoRegularFileIsNotReplaced) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path("pipe"), path("p.LM1")));
    EXPECT_THROW(writeProjectFile(path("p.LM1"), filled(0x22)), IoError);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path("pipe")).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(AtomicFile, ReplacedFileKeepsItsPermissionsAndANewOneFollowsTheMask) {
    for (const mode_t mode : {0640, 0604, 0600, 0660}) {
        SCOPED_TRACE(mode);
        const QByteArray file = QFile::encodeName(path("p.LM1"));
        writeRaw(path("p.LM1"), "old");
        ASSERT_EQ(::chmod(file.constData(), mode), 0);
        writeProjectFile(path("p.LM1"), filled(0x22));
        struct stat st {};
        ASSERT_EQ(::stat(file.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
    const mode_t mask = ::umask(027);
    writeProjectFile(path("new.LM1"), filled(0x22));
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path("new.LM1")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A child saves two images in turn while the parent kills it at random moments: after every kill
// the file holds one of the two images and nothing else is visible beside it.
TEST_F(AtomicFile, KilledWhileSavingLeavesTheOldOrTheNewFile) {
    const QString file = path("p.LM1");
    const ProjectRecord images[] = {filled(0x11), filled(0x22)};
    writeProjectFile(file, images[0]);
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> pause(0, 3000);
    int kills = 0;
    for (int round = 0; round < 300; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned i = 0;; ++i) {
                try {
                    writeProjectFile(file, images[i % 2]);
                } catch (...) {
                    ::_exit(1);
                }
            }
        }
        ::usleep(static_cast<useconds_t>(pause(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own";
        ++kills;
        const QByteArray now = readRaw(file);
        ASSERT_TRUE(now == image(images[0]) || now == image(images[1])) << "after kill " << kills;
        ASSERT_EQ(visibleFiles(dir.path()), QStringList{"p.LM1"});
    }
    EXPECT_EQ(kills, 300);
}

} // namespace
