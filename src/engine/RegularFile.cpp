/*
 * Reads a whole file into a string, but only if it is a regular file, and otherwise reports why
 * not. The file is opened first and examined through its descriptor, so the check and the read
 * concern the same file even if the name is replaced in between. A second function only tests a
 * name, without opening it.
 */
#include "engine/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::string Why(const char* what) {
    return std::string(what) + " (" + std::strerror(errno) + ")";
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::string* error,
                                           RegularFileOptions options) {
    // The reason is optional: a null error pointer is allowed, and on success it is left
    // untouched.
    auto fail = [error](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    const std::string& name = path.native();
    // A name with a NUL in it would open a shorter name than the one asked for.
    if (name.empty() || name.find('\0') != std::string::npos) return fail("the file name is not valid");
    // O_NONBLOCK keeps the open from waiting on a named pipe that has no writer, and O_NOCTTY
    // keeps a terminal from becoming the controlling one; both are then refused by the type check.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (options.refuseSymlink) flags |= O_NOFOLLOW;
    Descriptor fd(::open(name.c_str(), flags));
    if (fd.get() < 0)
        return fail(errno == ELOOP ? std::string("the file is a symbolic link")
                                   : Why("the file cannot be opened"));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return fail(Why("the file cannot be examined"));
    if (S_ISDIR(st.st_mode)) return fail("a folder stands in place of the file");
    if (!S_ISREG(st.st_mode)) return fail("the file is not a regular file");
    std::string bytes;
    // The size is only a hint for the allocation; the loop reads to the end, so a file that grows
    // or shrinks meanwhile is still handled.
    if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the read before any data came, so it is simply tried again.
            if (errno == EINTR) continue;
            return fail(Why("the file cannot be read"));
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

bool IsRegularFile(const std::filesystem::path& path) {
    struct stat st {};
    const std::string& name = path.native();
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    // stat follows symbolic links, so a link to a regular file counts as one here, though
    // ReadRegularFile rejects it when refuseSymlink is set.
    return ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace engine
