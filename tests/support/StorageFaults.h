// Storage that refuses files, for tests that run as root (as CI does), where a folder's
// permission bits alone stop nothing:
// - ScopedFileSizeLimit: a file-size limit (RLIMIT_FSIZE) for the whole process, with SIGXFSZ
//   ignored, so a write past it fails with EFBIG as a full disk fails with ENOSPC; root is bound
//   by it too. Restored when it ends.
// - ScopedUnprivilegedFiles: the calling thread's file access becomes that of the user "nobody"
//   (setfsuid, one thread only), so a folder owned by root and not open to others refuses new
//   files to that thread, root or not. Restored when it ends.
#pragma once

#include <signal.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>

namespace test_storage {

class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        signal(SIGXFSZ, oldHandler_);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit before_{};
    sighandler_t oldHandler_ = SIG_DFL;
};

class ScopedUnprivilegedFiles {
public:
    static constexpr uid_t kNobody = 65534;
    ScopedUnprivilegedFiles() : before_(static_cast<uid_t>(setfsuid(kNobody))) {}
    ~ScopedUnprivilegedFiles() { setfsuid(before_); }
    ScopedUnprivilegedFiles(const ScopedUnprivilegedFiles&) = delete;
    ScopedUnprivilegedFiles& operator=(const ScopedUnprivilegedFiles&) = delete;

private:
    uid_t before_;
};

}  // namespace test_storage
