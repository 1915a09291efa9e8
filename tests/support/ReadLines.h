// Reads a child process's output until it closes, a line at a time.
#pragma once

#include <unistd.h>

#include <string>
#include <utility>

namespace test_support {

// Calls onLine with each complete line (without its newline) as it arrives; returns what came
// after the last newline.
template <class OnLine>
std::string ReadLines(int fd, OnLine&& onLine) {
    std::string buffer;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0) break;
        buffer.append(chunk, static_cast<size_t>(n));
        size_t nl;
        while ((nl = buffer.find('\n')) != std::string::npos) {
            std::string line = buffer.substr(0, nl);
            buffer.erase(0, nl + 1);
            onLine(std::move(line));
        }
    }
    return buffer;
}

}  // namespace test_support
