// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lock a copy of the program keeps beside a file it works on (an open project, the light
// source database or the settings file while they are written), so that a second copy, or
// lumora-report, learns who has it. Built on QLockFile: the lock file holds the process,
// host and program; a lock left by a process that is gone on this host is taken over.

#include <QDateTime>
#include <QLockFile>
#include <QString>

namespace lumora {

// Who holds a lock, as far as the lock file tells.
struct LockHolder {
    qint64 pid = 0;
    QString host;
    QString application;
    QString user;    // the owner of the lock file; empty when unknown
    QDateTime since; // when the lock file was written
};

// The lock file of `path`: ".~lock.NAME#" beside the file a link leads to, hidden as office
// programs keep theirs.
QString lockFileName(const QString& path);

// How long a copy waits for the lock of the light source database or the settings file: a
// write takes far less.
inline constexpr int kShortLockWait = 2000;

class FileLock {
public:
    enum Outcome {
        Locked,      // this copy holds it now
        HeldByOther, // another live process holds it: see holder()
        Unavailable, // no lock file can be written there (read-only media, no permission), or
                     // the name is no regular file (a device, a pipe, a folder)
    };

    // For the file `path` (not the lock file); nothing is locked yet.
    explicit FileLock(const QString& path);
    // Releases the lock when held.
    ~FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Tries for up to `waitMs` milliseconds.
    Outcome lock(int waitMs = 0);
    void unlock() { lock_.unlock(); }
    bool isLocked() const { return lock_.isLocked(); }
    const QString& lockPath() const { return lockPath_; }
    // The holder named in the lock file as it is now.
    LockHolder holder() const;

private:
    QString lockPath_;
    QLockFile lock_;
    bool isRegularOrMissing_;
};

// "USER på HOST sedan TIME", for the user's messages ("okänd" where the lock file is silent).
QString lockHolderText(const LockHolder& holder);

} // namespace lumora
