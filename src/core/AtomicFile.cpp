// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AtomicFile.h"

#include "core/Errors.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora {

namespace {

QString swedishReason(int errorNumber) {
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Det finns inte plats kvar på disken.");
    case EFBIG:
        return QStringLiteral("Filen blir större än systemet tillåter.");
    case EROFS:
        return QStringLiteral("Disken är skrivskyddad.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Behörighet saknas.");
    case ENOENT:
        return QStringLiteral("Mappen eller filen finns inte.");
    case ENOTDIR:
        return QStringLiteral("En del av sökvägen är ingen mapp.");
    case EISDIR:
        return QStringLiteral("Namnet hör till en mapp.");
    case ENAMETOOLONG:
        return QStringLiteral("Namnet är för långt.");
    default:
        return QStringLiteral("Fel vid skrivning eller läsning av fil.");
    }
}

QString notRegularText() {
    return QStringLiteral("Filen är ingen vanlig fil utan en enhet, ett rör eller liknande.");
}

[[noreturn]] void fail(int errorNumber) {
    throw IoError(ioFailureText(errorNumber));
}

// The file a save really replaces: the end of a chain of symbolic links (a dangling link
// names the file to create). A loop of links is left to fail on rename.
QString resolveLinks(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

int retryOnInterrupt(auto call) {
    int result;
    do
        result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

// A hidden temporary file beside the target; removed again unless released.
class TemporaryFile {
public:
    explicit TemporaryFile(const QString& target) {
        const QFileInfo info(target);
        name_ = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                  QStringLiteral(".XXXXXX"));
        fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
        if (fd_ < 0)
            fail(errno);
    }
    ~TemporaryFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!released_)
            ::unlink(name_.constData());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const char* name() const { return name_.constData(); }
    void close() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && errno != EINTR)
            fail(errno);
    }
    void release() { released_ = true; }

private:
    QByteArray name_;
    int fd_ = -1;
    bool released_ = false;
};

mode_t defaultMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

QString ioFailureText(int errorNumber) {
    return QStringLiteral("%1 (%2)").arg(swedishReason(errorNumber),
                                         QString::fromLocal8Bit(std::strerror(errorNumber)));
}

void writeFileAtomically(const QString& path, const char* data, qint64 size) {
    const QString target = resolveLinks(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old {};
    const bool replacing = ::stat(targetName.constData(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode))
        fail(EISDIR);
    // Never rename over a device or a pipe (a link to /dev/zero must not replace the device).
    if (replacing && !S_ISREG(old.st_mode))
        throw IoError(notRegularText());

    TemporaryFile temp(target);
    // The replaced file's permissions and owner, or what a newly created file would get.
    if (::fchmod(temp.fd(), replacing ? (old.st_mode & 07777) : defaultMode()) != 0)
        fail(errno);
    if (replacing && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        // Only the owner's own group or root may hand a file on; otherwise it becomes ours.
        if (::fchown(temp.fd(), old.st_uid, old.st_gid) != 0) {
        }
    }

    qint64 written = 0;
    while (written < size) {
        const ssize_t n = ::write(temp.fd(), data + written, static_cast<size_t>(size - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(errno);
        if (n == 0)
            fail(ENOSPC);
        written += n;
    }
    if (::fsync(temp.fd()) != 0)
        fail(errno);
    temp.close();
    if (::rename(temp.name(), targetName.constData()) != 0)
        fail(errno);
    temp.release();

    // The rename itself lives in the folder: sync it too so the new name survives a power cut.
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        const int synced = ::fsync(dirFd);
        const int syncError = errno;
        ::close(dirFd);
        // Some file systems cannot sync a folder (EINVAL); the file is in place either way.
        if (synced != 0 && syncError != EINVAL)
            fail(syncError);
    }
}

QString writeProtection(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    // The owner's bits for the owner, the group's for a member, the others' for the rest.
    mode_t bit = S_IWOTH;
    if (st.st_uid == ::geteuid()) {
        bit = S_IWUSR;
    } else {
        gid_t groups[256];
        const int count = ::getgroups(256, groups);
        bool member = st.st_gid == ::getegid();
        for (int i = 0; i < count && !member; ++i)
            member = groups[i] == st.st_gid;
        if (member)
            bit = S_IWGRP;
    }
    if (st.st_mode & bit)
        return {};
    QString bits;
    for (const mode_t b :
         {S_IRUSR, S_IWUSR, S_IXUSR, S_IRGRP, S_IWGRP, S_IXGRP, S_IROTH, S_IWOTH, S_IXOTH})
        bits += (st.st_mode & b) ? QLatin1Char("rwxrwxrwx"[bits.size()]) : QLatin1Char('-');
    return QStringLiteral("Filen är skrivskyddad (%1).").arg(bits);
}

FileStart readFileStart(const QString& path, qint64 maxBytes) {
    FileStart result;
    auto refuse = [&result](int errorNumber) {
        result.missing = errorNumber == ENOENT;
        result.reason = ioFailureText(errorNumber);
        result.systemReason = QString::fromLocal8Bit(std::strerror(errorNumber));
        return result;
    };
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking: opening a pipe with no writer must not wait.
    const int fd = retryOnInterrupt(
        [&] { return ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY); });
    if (fd < 0)
        return refuse(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (S_ISDIR(st.st_mode))
            return refuse(EISDIR);
        result.reason = notRegularText();
        result.systemReason = result.reason;
        return result;
    }
    QByteArray bytes(static_cast<qsizetype>(std::min<qint64>(maxBytes, st.st_size)), '\0');
    qint64 got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int errorNumber = errno;
            ::close(fd);
            return refuse(errorNumber);
        }
        if (n == 0)
            break; // the file shrank since fstat
        got += n;
    }
    ::close(fd);
    bytes.truncate(got);
    result.bytes = std::move(bytes);
    result.fileSize = st.st_size;
    return result;
}

QString damagedCopyName(const QString& path) {
    const QString base = path + QStringLiteral(".skadad");
    QString name = base;
    for (int n = 2; QFileInfo(name).exists() || QFileInfo(name).isSymLink(); ++n)
        name = base + QString::number(n);
    return name;
}

QString keepDamagedCopy(const QString& path) {
    // Damaged files are small; a copy is capped so that a huge one cannot fill the disk.
    constexpr qint64 kMaxCopy = qint64(64) << 20;
    const FileStart content = readFileStart(path, kMaxCopy);
    if (!content.bytes)
        return QString();
    const QString copy = damagedCopyName(path);
    writeFileAtomically(copy, content.bytes->constData(), content.bytes->size());
    return copy;
}

} // namespace lumora
