// A test peer run by Node on loopback: starts tests/peers/<script> on a free port, sends it
// commands and collects what it reports (one JSON object a line, see socketio_peer.js).
//
//   NodePeer peer(TOV_PEERS_DIR, {.pingIntervalMs = 300});
//   ASSERT_TRUE(peer.started()) << peer.failure();
//   peer.Command(R"({"cmd":"push","event":"mail:nfy","body":{"res":0}})");
//   EXPECT_TRUE(peer.WaitFor([&] { return peer.Frames().size() >= 2; }));
//
// Header-only so the benchmarks, which do not link the test support library, can use it too.
// The peer stops when this object goes, and also by itself when the test process dies (its
// standard input closes).
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ReadLines.h"
#include "base/SocketJSONObject.h"

extern char** environ;

class NodePeer {
public:
    struct Options {
        int32_t pingIntervalMs = 25000;
        int32_t pingTimeoutMs = 20000;
        bool quietFrames = false;  // no "frame" reports (benchmarks)
        std::string script = "socketio_peer.js";
        // PEM files: the peer then speaks TLS (wss).
        std::string tlsKeyFile;
        std::string tlsCertFile;
        std::chrono::milliseconds startTimeout{15000};
        // More command-line arguments for the script.
        std::vector<std::string> args;
    };

    // One report of the peer.
    struct Event {
        std::string ev;
        SocketJSONObject::Ptr json;
        std::string Text(std::string_view key) const {
            auto v = json ? json->GetField(key) : nullptr;
            return v ? Unescape(v->str()) : std::string();
        }
    };

    explicit NodePeer(std::string peersDir) : NodePeer(std::move(peersDir), Options{}) {}
    NodePeer(std::string peersDir, Options options) : options_(std::move(options)) { Start(peersDir); }
    ~NodePeer() { Stop(); }
    NodePeer(const NodePeer&) = delete;
    NodePeer& operator=(const NodePeer&) = delete;

    bool started() const { return listening_; }
    const std::string& failure() const { return failure_; }
    int32_t port() const { return port_; }
    // The address the game client connects to.
    std::string Url() const {
        return std::string(options_.tlsKeyFile.empty() ? "ws" : "wss") +
               "://127.0.0.1:" + std::to_string(port_) + "/socket.io/?EIO=3&transport=websocket";
    }

    // Sends one command line; returns at once.
    void Command(std::string_view json) {
        std::lock_guard lock(writeMutex_);
        if (in_ < 0) return;
        std::string line(json);
        line += '\n';
        size_t off = 0;
        while (off < line.size()) {
            const ssize_t n = ::write(in_, line.data() + off, line.size() - off);
            if (n <= 0) return;
            off += static_cast<size_t>(n);
        }
    }
    // Sends a command object (without its closing brace handled here: pass the members) and
    // waits until the peer reports it done. `members` is e.g. R"("cmd":"stop")".
    bool Run(std::string_view members, std::chrono::milliseconds timeout = std::chrono::milliseconds(10000)) {
        const int id = ++nextId_;
        Command("{" + std::string(members) + ",\"id\":" + std::to_string(id) + "}");
        return WaitFor(
            [&] {
                for (const auto& e : EventsLocked()) {
                    if (e.ev == "done" && e.json->GetFieldInt("id", -1) == id) return true;
                }
                return false;
            },
            timeout);
    }

    // Ends the peer at once with SIGKILL, as a crash or a power cut would (no "stopped" report).
    void Kill() {
        if (pid_ > 0) ::kill(pid_, SIGKILL);
        Stop();
    }

    std::vector<Event> Events() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    // The text frames clients sent, in order, as they were on the wire.
    std::vector<std::string> Frames() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const auto& e : events_) {
            if (e.ev == "frame") out.push_back(e.Text("data"));
        }
        return out;
    }
    int Count(std::string_view ev) const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& e : events_) n += e.ev == ev ? 1 : 0;
        return n;
    }
    void ClearEvents() {
        std::lock_guard lock(mutex_);
        events_.clear();
    }

    // Waits until pred (called under the peer's lock, so it may call EventsLocked but not the
    // locking accessors) holds, rechecking on every report and every 10 ms.
    bool WaitFor(const std::function<bool()>& pred,
                 std::chrono::milliseconds timeout = std::chrono::milliseconds(10000)) const {
        std::unique_lock lock(mutex_);
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!pred()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            cv_.wait_for(lock, std::chrono::milliseconds(10));
        }
        return true;
    }
    // For WaitFor predicates.
    const std::vector<Event>& EventsLocked() const { return events_; }
    int CountLocked(std::string_view ev) const {
        int n = 0;
        for (const auto& e : events_) n += e.ev == ev ? 1 : 0;
        return n;
    }

    // Text of a JSON string as the peer printed it (escapes decoded).
    static std::string Unescape(std::string_view s) {
        std::string out;
        out.reserve(s.size());
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] != '\\' || i + 1 >= s.size()) {
                out += s[i];
                continue;
            }
            const char c = s[++i];
            switch (c) {
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'u': {
                    uint32_t cp = 0;
                    if (i + 4 >= s.size() || !Hex4(s.substr(i + 1, 4), cp)) {
                        out += "\\u";
                        break;
                    }
                    i += 4;
                    uint32_t lo = 0;
                    if (cp >= 0xD800 && cp < 0xDC00 && i + 6 < s.size() && s[i + 1] == '\\' &&
                        s[i + 2] == 'u' && Hex4(s.substr(i + 3, 4), lo) && lo >= 0xDC00 && lo < 0xE000) {
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                        i += 6;
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    out += c;  // \" \\ \/
            }
        }
        return out;
    }

private:
    static bool Hex4(std::string_view h, uint32_t& v) {
        v = 0;
        for (char c : h) {
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<uint32_t>(c - 'A' + 10);
            else
                return false;
        }
        return h.size() == 4;
    }
    static void AppendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    void Start(const std::string& peersDir) {
        const auto script = std::filesystem::path(peersDir) / options_.script;
        if (!std::filesystem::exists(std::filesystem::path(peersDir) / "node_modules")) {
            failure_ = "the test peers are not installed (" + peersDir + "/node_modules): run scripts/setup";
            return;
        }
        int inPipe[2];
        int outPipe[2];
        // A peer that died must not take the test with it on the next command.
        signal(SIGPIPE, SIG_IGN);
        if (pipe2(inPipe, O_CLOEXEC) != 0) return;
        if (pipe2(outPipe, O_CLOEXEC) != 0) {
            ::close(inPipe[0]);
            ::close(inPipe[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
        std::vector<std::string> args = {"node", script.string()};
        if (options_.script == "socketio_peer.js") {
            args.insert(args.end(), {"--ping-interval", std::to_string(options_.pingIntervalMs),
                                     "--ping-timeout", std::to_string(options_.pingTimeoutMs)});
            if (options_.quietFrames) args.push_back("--quiet-frames");
            if (!options_.tlsKeyFile.empty())
                args.insert(args.end(),
                            {"--tls-key", options_.tlsKeyFile, "--tls-cert", options_.tlsCertFile});
        }
        args.insert(args.end(), options_.args.begin(), options_.args.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int rc = posix_spawnp(&pid_, "node", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(inPipe[0]);
        ::close(outPipe[1]);
        if (rc != 0) {
            ::close(inPipe[1]);
            ::close(outPipe[0]);
            pid_ = -1;
            failure_ = "could not start node";
            return;
        }
        in_ = inPipe[1];
        out_ = outPipe[0];
        reader_ = std::thread([this] { ReadLoop(); });
        const bool up = WaitFor(
            [&] {
                for (const auto& e : events_) {
                    if (e.ev == "listening") return true;
                }
                return exited_;
            },
            options_.startTimeout);
        if (up && !exited_) {
            std::lock_guard lock(mutex_);
            for (const auto& e : events_) {
                if (e.ev == "listening") port_ = e.json->GetFieldInt("port", 0);
            }
            listening_ = true;
        } else {
            failure_ = "the peer did not start listening";
        }
    }

    void ReadLoop() {
        // An unfinished last line is no event.
        test_support::ReadLines(out_, [this](const std::string& line) {
            auto json = SocketJSONObject::Create(line);
            auto ev = json->GetField("ev");
            if (!ev) return;
            std::lock_guard lock(mutex_);
            events_.push_back({std::string(ev->str()), json});
            cv_.notify_all();
        });
        std::lock_guard lock(mutex_);
        exited_ = true;
        cv_.notify_all();
    }

    void Stop() {
        if (in_ >= 0) {
            Command(R"({"cmd":"quit"})");
            std::lock_guard lock(writeMutex_);
            ::close(in_);
            in_ = -1;
        }
        if (pid_ > 0) {
            int status = 0;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (waitpid(pid_, &status, WNOHANG) == 0) {
                if (std::chrono::steady_clock::now() >= deadline) {
                    kill(pid_, SIGKILL);
                    waitpid(pid_, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            pid_ = -1;
        }
        if (reader_.joinable()) reader_.join();
        if (out_ >= 0) {
            ::close(out_);
            out_ = -1;
        }
    }

    Options options_;
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int32_t port_ = 0;
    bool listening_ = false;
    std::string failure_;
    std::atomic<int> nextId_{0};
    std::thread reader_;
    std::mutex writeMutex_;
    mutable std::mutex mutex_;
    mutable std::condition_variable cv_;
    std::vector<Event> events_;
    bool exited_ = false;
};
