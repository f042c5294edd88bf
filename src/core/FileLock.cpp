// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileLock.h"

#include <QFileInfo>

namespace lumora {

namespace {
// A lock file without readable content (a crash between creating and writing it) is taken
// over once it is this old; a lock being written right now is younger.
constexpr qint64 kUnreadableLockAgeMs = 10'000;
} // namespace

QString lockFileName(const QString& path) {
    const QFileInfo info(path);
    const QFileInfo real(info.exists() ? info.canonicalFilePath() : info.absoluteFilePath());
    return real.absolutePath() + QStringLiteral("/.~lock.") + real.fileName() + QStringLiteral("#");
}

FileLock::FileLock(const QString& path)
    : lockPath_(lockFileName(path)), lock_(lockPath_),
      isRegularOrMissing_(!QFileInfo::exists(path) || QFileInfo(path).isFile()) {
    // Stale only when its process is gone on this host: a copy working for hours keeps it.
    lock_.setStaleLockTime(0);
}

FileLock::Outcome FileLock::lock(int waitMs) {
    // A device, a pipe or a folder is never written (the writers refuse it): no lock file
    // beside it either, not even in /dev.
    if (!isRegularOrMissing_)
        return Unavailable;
    if (lock_.tryLock(waitMs))
        return Locked;
    if (lock_.error() != QLockFile::LockFailedError)
        return Unavailable;
    qint64 pid = 0;
    QString host, application;
    const QFileInfo info(lockPath_);
    if (!lock_.getLockInfo(&pid, &host, &application) && info.isFile() &&
        info.lastModified().msecsTo(QDateTime::currentDateTime()) > kUnreadableLockAgeMs &&
        lock_.removeStaleLockFile() && lock_.tryLock(0))
        return Locked;
    return HeldByOther;
}

LockHolder FileLock::holder() const {
    LockHolder holder;
    lock_.getLockInfo(&holder.pid, &holder.host, &holder.application);
    const QFileInfo info(lockPath_);
    holder.user = info.owner();
    holder.since = info.lastModified();
    return holder;
}

QString lockHolderText(const LockHolder& holder) {
    const QString unknown = QStringLiteral("okänd");
    return QStringLiteral("%1 på %2 sedan %3")
        .arg(holder.user.isEmpty() ? unknown : holder.user,
             holder.host.isEmpty() ? unknown : holder.host,
             holder.since.isValid() ? holder.since.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                    : unknown);
}

} // namespace lumora
