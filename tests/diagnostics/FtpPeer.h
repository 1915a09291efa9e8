// A real FTP server on loopback for the log upload's tests: Debian's pyftpdlib, run by the
// system Python as a foreground process on a free port, serving a temporary folder with one
// user. Modes: "normal", or "drop", which closes the control connection when a STOR arrives.
// The server stops when this object goes, and by itself when the test process dies (its
// standard input closes).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

class FtpPeer {
public:
    static constexpr const char* kPython = "/usr/bin/python3";

    // Whether the server can run here (the package python3-pyftpdlib).
    static bool Available() {
        if (access(kPython, X_OK) != 0) return false;
        const std::string cmd = std::string(kPython) + " -c 'import pyftpdlib' >/dev/null 2>&1";
        return std::system(cmd.c_str()) == 0;
    }

    FtpPeer(std::filesystem::path root, std::string user, std::string password, std::string mode = "normal")
        : root_(std::move(root)) {
        static const char* kScript = R"PY(
import os, sys, threading
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
root, user, password, mode = sys.argv[1:5]
class Handler(FTPHandler):
    def ftp_STOR(self, file, mode_='w'):
        if mode == 'drop':
            self.close()
            return
        return FTPHandler.ftp_STOR(self, file, mode_)
auth = DummyAuthorizer()
auth.add_user(user, password, root, perm='elradfmwMT')
Handler.authorizer = auth
server = FTPServer(('127.0.0.1', 0), Handler)
print(server.address[1], flush=True)
def watch():
    sys.stdin.read()
    os._exit(0)
threading.Thread(target=watch, daemon=True).start()
server.serve_forever()
)PY";
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string rootText = root_.string();
        std::vector<std::string> args = {kPython, "-c", kScript, rootText, user, password, mode};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int rc = posix_spawn(&pid_, kPython, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        stdin_ = in[1];
        if (rc != 0) {
            pid_ = -1;
            close(out[0]);
            return;
        }
        // The first line is the port.
        std::string line;
        pollfd p{out[0], POLLIN, 0};
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
            if (poll(&p, 1, 100) <= 0) continue;
            char buf[64];
            const ssize_t n = read(out[0], buf, sizeof buf);
            if (n <= 0) break;
            line.append(buf, static_cast<size_t>(n));
        }
        close(out[0]);
        if (line.find('\n') != std::string::npos) port_ = std::atoi(line.c_str());
    }

    ~FtpPeer() {
        if (stdin_ >= 0) close(stdin_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }

    FtpPeer(const FtpPeer&) = delete;
    FtpPeer& operator=(const FtpPeer&) = delete;

    bool started() const { return port_ > 0; }
    int port() const { return port_; }
    std::string Url() const { return "ftp://127.0.0.1:" + std::to_string(port_); }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    pid_t pid_ = -1;
    int stdin_ = -1;
    int port_ = 0;
};
