// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Limits the size of the files this process may write, for the lifetime of the object. Tests run
// as root, whom file permissions do not stop, so this is how they make a write fail part-way.

#include <csignal>
#include <sys/resource.h>

namespace lumora::testutil {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails (EFBIG)
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace lumora::testutil
