// SPDX-License-Identifier: GPL-3.0-or-later
// A second copy of the program, as far as a lock goes: takes the lock of the file named on the
// command line as the program does, says "locked" (or why not) on its output, and holds the
// lock until its input ends. Killed, it leaves the lock file of a dead process behind.
#include "core/FileLock.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 64;
    lumora::FileLock lock(QString::fromLocal8Bit(argv[1]));
    const auto outcome = lock.lock(0);
    std::puts(outcome == lumora::FileLock::Locked        ? "locked"
              : outcome == lumora::FileLock::HeldByOther ? "held"
                                                         : "unavailable");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
