// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the lock file beside a project, read as a second copy reads it: who holds
// it for the message, and the attempt to take it over. A lock this copy takes names this copy.
#include "FuzzSupport.h"
#include "core/FileLock.h"

#include <QCoreApplication>

using namespace lumora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString project = fuzz::scratchFolder() + QStringLiteral("/project.LM1");
    fuzz::readAsFile(
        data, size,
        [&](const QString& lockPath) {
            FileLock lock(project);
            if (lock.lockPath() != lockPath)
                std::abort();
            if (lockHolderText(lock.holder()).isEmpty())
                std::abort();
            if (lock.lock(0) == FileLock::Locked) {
                if (lock.holder().pid != QCoreApplication::applicationPid())
                    std::abort();
                lock.unlock();
            }
            return true;
        },
        QStringLiteral(".~lock.project.LM1#"));
    return 0;
}
