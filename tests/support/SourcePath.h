// A file of the source tree named from a source file's __FILE__, whatever folder the test runs in.
// The build may name sources relative to the build folder (the compiler cache shares its entries
// between checkouts that way), and the test programs lie one folder below the build folder: a
// relative name is resolved against that, not against the folder the test was started in.
#pragma once

#include <filesystem>
#include <system_error>

inline std::filesystem::path SourcePath(const char* file) {
    const std::filesystem::path path(file);
    if (path.is_absolute()) return path;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return path;
    return (program.parent_path().parent_path() / path).lexically_normal();
}
