/*
 * The constructor forks Xvfb and reads the display number it picks back through a pipe; the
 * destructor ends that child and reaps it. Shared() ties both to the life of one static object.
 * Once constructed, the object holds either a display or the reason there is none.
 */
#include "support/XServer.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace test_support {

XServer& XServer::Shared() {
    static XServer server;
    return server;
}

XServer::~XServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Up to 40 polls 50 ms apart give the server about two seconds to exit before SIGKILL.
    for (int i = 0; i < 40; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

XServer::XServer() {
    int fds[2];
    if (pipe(fds) != 0) {
        why_ = "no pipe for Xvfb";
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        // The server ends with this program, even when the program crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // With the parent's write end closed, read returns 0 as soon as the child is gone, so a failed
    // exec ends the loop early rather than after ten seconds.
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
        if (poll(&p, 1, 200) <= 0) continue;
        char buf[32];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        number.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    // A line "99" gives ":99"; an empty line counts as a failed start.
    if (const auto nl = number.find('\n'); nl != std::string::npos && nl > 0) {
        display_ = ":" + number.substr(0, nl);
        return;
    }
    why_ = "Xvfb did not start (is the xvfb package installed?)";
    // After a failed fork pid_ is -1, and kill(-1) would signal every process it may.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    if (const char* env = std::getenv("DISPLAY"); env && *env) {
        display_ = env;
        why_.clear();
    }
}

}  // namespace test_support
