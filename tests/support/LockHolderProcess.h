// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Another program holding a file's lock: the lock_holder child process, started and waited
// for until it holds the lock. Ends it when destroyed; kill() ends it as a crash would,
// leaving its lock file behind.

#include "TestPaths.h"

#include <QProcess>
#include <QString>
#include <csignal>

namespace lumora::testing {

class LockHolderProcess {
public:
    // Starts the holder for `file`; locked() tells whether it got the lock.
    explicit LockHolderProcess(const QString& file) {
        process_.start(QStringLiteral(LUMORA_LOCK_HOLDER), {file});
        if (process_.waitForStarted(10000) && process_.waitForReadyRead(10000))
            answer_ = QString::fromLatin1(process_.readLine()).trimmed();
    }
    ~LockHolderProcess() {
        if (process_.state() != QProcess::NotRunning) {
            process_.closeWriteChannel();
            process_.waitForFinished(10000);
        }
    }
    LockHolderProcess(const LockHolderProcess&) = delete;
    LockHolderProcess& operator=(const LockHolderProcess&) = delete;

    bool locked() const { return answer_ == QLatin1String("locked"); }
    qint64 pid() const { return process_.processId(); }
    // Ends it the way a crash does: no chance to remove its lock file.
    void kill() {
        process_.kill();
        process_.waitForFinished(10000);
    }

private:
    QProcess process_;
    QString answer_;
};

} // namespace lumora::testing
