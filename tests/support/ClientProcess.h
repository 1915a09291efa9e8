// The client executable run as a child process, for the end-to-end road and its benchmark:
// starts it with arguments, collects its output lines (stdout and stderr together) and waits
// for its exit within a limit, killing it when the limit passes.
//
// Header-only so the benchmarks, which do not link the test support library, can use it too.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ReadLines.h"

extern char** environ;

class ClientProcess {
public:
    ClientProcess(const std::string& executable, std::vector<std::string> args)
        : start_(std::chrono::steady_clock::now()) {
        signal(SIGPIPE, SIG_IGN);
        int outPipe[2];
        if (pipe2(outPipe, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], 2);
        args.insert(args.begin(), executable);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int rc = posix_spawn(&pid_, executable.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(outPipe[1]);
        if (rc != 0) {
            ::close(outPipe[0]);
            pid_ = -1;
            return;
        }
        out_ = outPipe[0];
        reader_ = std::thread([this] { ReadLoop(); });
    }
    ~ClientProcess() {
        if (pid_ > 0 && !exitCode_) {
            kill(pid_, SIGKILL);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        if (reader_.joinable()) reader_.join();
        if (out_ >= 0) ::close(out_);
    }
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    bool started() const { return pid_ > 0; }

    // The exit code (a signal that ended it counts as 128 + the signal); nothing when it did
    // not end within the limit (it is killed then).
    std::optional<int> Wait(std::chrono::milliseconds limit) {
        if (pid_ <= 0) return std::nullopt;
        if (exitCode_) return exitCode_;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        for (;;) {
            const pid_t r = waitpid(pid_, &status, WNOHANG);
            if (r == pid_) break;
            if (std::chrono::steady_clock::now() >= deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                if (reader_.joinable()) reader_.join();
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (reader_.joinable()) reader_.join();
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return exitCode_;
    }

    // The exit code when it has ended, without waiting (and without killing it).
    std::optional<int> Poll() {
        if (pid_ <= 0 || exitCode_) return exitCode_;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return std::nullopt;
        if (reader_.joinable()) reader_.join();
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return exitCode_;
    }

    // Ends it at once, as a device that kills the app does (no clean-up runs); answers the exit
    // code as Wait does.
    std::optional<int> Kill() {
        if (pid_ <= 0) return std::nullopt;
        if (exitCode_) return exitCode_;
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        if (reader_.joinable()) reader_.join();
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return exitCode_;
    }

    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Lines containing part.
    int Count(std::string_view part) const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& l : lines_) n += l.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    // Milliseconds from the start to the arrival of the first line containing part.
    std::optional<double> MillisecondsTo(std::string_view part) const {
        std::lock_guard lock(mutex_);
        for (size_t i = 0; i < lines_.size(); ++i)
            if (lines_[i].find(part) != std::string::npos)
                return std::chrono::duration<double, std::milli>(times_[i] - start_).count();
        return std::nullopt;
    }
    std::string Output() const {
        std::lock_guard lock(mutex_);
        std::string all;
        for (const auto& l : lines_) all += l + "\n";
        return all;
    }

private:
    void ReadLoop() {
        const auto keep = [this](std::string line) {
            std::lock_guard lock(mutex_);
            lines_.push_back(std::move(line));
            times_.push_back(std::chrono::steady_clock::now());
        };
        std::string rest = test_support::ReadLines(out_, keep);
        if (!rest.empty()) keep(std::move(rest));
    }

    std::chrono::steady_clock::time_point start_;
    pid_t pid_ = -1;
    int out_ = -1;
    std::optional<int> exitCode_;
    std::thread reader_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<std::chrono::steady_clock::time_point> times_;
};
