// A private X server (Xvfb) for the window tests of one test program, started once and stopped
// when the program ends (or crashes); every wait is bounded. When no Xvfb can be started, a
// display the run already has (xvfb-run, a desktop) serves instead.
#pragma once

#include <sys/types.h>

#include <string>

namespace test_support {

class XServer {
public:
    static XServer& Shared();
    // The display to use (":N"), or "" with the reason in why().
    const std::string& display() const { return display_; }
    const std::string& why() const { return why_; }
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

private:
    XServer();
    pid_t pid_ = -1;
    std::string display_;
    std::string why_;
};

}  // namespace test_support
