/*
 * Turns each POSIX failure into a result, and stores a file by way of a temporary. One helper
 * classifies the errno and words the message. WriteFileReplacing runs create, write loop, optional
 * fsync, close and rename in that order, and once the temporary exists every failing step leaves
 * through one lambda that unlinks it.
 */
#include "engine/StorageWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// An errno of 0 becomes EIO, because ok() tests error == 0 and a failure must not read as success.
StorageWriteResult WriteFailure(int error, std::string_view step, const std::filesystem::path& path) {
    StorageWriteResult r;
    r.error = error != 0 ? error : EIO;
    r.fault = StorageFaultOf(r.error);
    r.message = std::string(step) + " " + path.string() + ": " + std::strerror(r.error);
    return r;
}

}  // namespace

StorageFault StorageFaultOf(int error) {
    switch (error) {
        case 0:
            return StorageFault::None;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return StorageFault::Full;
        case EROFS:
        case EACCES:
        case EPERM:
            return StorageFault::NotWritable;
        default:
            return StorageFault::Other;
    }
}

StorageWriteResult WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes, bool sync) {
    std::filesystem::path temp = path;
    // Appended to the whole name ("save.dat" gives "save.dat.part"), so both names share a folder
    // and the rename need not cross file systems.
    temp += ".part";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return WriteFailure(errno, "cannot create", temp);
    auto drop = [&](int error, std::string_view step) {
        ::unlink(temp.c_str());
        return WriteFailure(error, step, path);
    };
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked: of 10000, if 4096 go first, the next call
        // starts at 4096 with 5904 left.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A short write with no errno is a full disk that said nothing more.
            const int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return drop(error, "cannot write");
        }
        done += static_cast<size_t>(n);
    }
    if (sync && ::fsync(fd) != 0) {
        // Kept before close, which may overwrite errno.
        const int error = errno;
        ::close(fd);
        return drop(error, "cannot write");
    }
    if (::close(fd) != 0) return drop(errno, "cannot write");
    if (std::rename(temp.c_str(), path.c_str()) != 0) return drop(errno, "cannot store");
    return {};
}

}  // namespace engine
