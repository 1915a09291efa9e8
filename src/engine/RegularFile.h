// Reading a whole file that must be a plain file of the device's storage (a cached copy, a web
// file of the development console). Anything else in its place (a folder, a FIFO, a device
// node, a socket) is refused with a reason instead of being read: a folder cannot be read as
// bytes, and a FIFO would block the calling thread until some writer appears.
//
// The file is opened without blocking and checked on the open descriptor, so what is read is
// what was checked. Never throws; any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct RegularFileOptions {
    // Refuse a symbolic link as the last part of the path (a caller that has resolved the path
    // itself wants exactly that file).
    bool refuseSymlink = false;
};

// The file's bytes, or none with a reason in *error (when given).
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::string* error = nullptr,
                                           RegularFileOptions options = {});

// True when the path names a plain file (following links); never blocks or throws.
bool IsRegularFile(const std::filesystem::path& path);

}  // namespace engine
