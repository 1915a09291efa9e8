// Runs one of the local servers' node self-checks (tests/peers/*_check.js) as a shell command and
// keeps what it wrote (standard output and error together) and its exit status.
#pragma once

#include <stdio.h>
#include <sys/wait.h>

#include <array>
#include <string>

struct NodeCheck {
    bool exited = false;  // it ended by itself (not by a signal)
    int status = -1;      // its exit status then
    std::string out;

    static NodeCheck Run(const std::string& command) {
        NodeCheck r;
        FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
        if (!pipe) return r;
        std::array<char, 4096> buffer{};
        while (::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) r.out += buffer.data();
        const int status = ::pclose(pipe);
        r.exited = WIFEXITED(status);
        r.status = r.exited ? WEXITSTATUS(status) : -1;
        return r;
    }
};
