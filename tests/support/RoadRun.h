// One run of the client executable, headless, on a built-in road script against the local servers
// (tests/peers/local_servers.js), in a data folder of its own that goes with the run. The servers
// stay up while the run is kept, so their reports can still be read, and `Again` plays a second
// run on the same servers and data folder (the same device coming back). For test_*_peer programs
// (TOV_PEERS_DIR, TOV_CLIENT_PATH).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "roads/player/HeadlessScript.h"
#include "support/ClientProcess.h"
#include "support/NodePeer.h"
#include "support/RoadFigures.h"

// How the local servers are started for a road's runs.
struct RoadServers {
    std::vector<std::string> args;                         // switches, e.g. {"--drop-once", "game:battleEnd"};
                                                           // "--account" is the road's unless named here
    std::vector<std::pair<std::string, std::string>> env;  // environment switches, e.g. a refusal code
    int seconds = 0;                                       // how long they stay up; 0: the first run's + 60 s

    static RoadServers Args(std::vector<std::string> switches) {
        RoadServers s;
        s.args = std::move(switches);
        return s;
    }
    static RoadServers Env(std::string name, std::string value) {
        RoadServers s;
        s.env.emplace_back(std::move(name), std::move(value));
        return s;
    }
    static RoadServers UpFor(int seconds) {
        RoadServers s;
        s.seconds = seconds;
        return s;
    }
};

class RoadRun {
public:
    // Plays `script` for at most `seconds` with the usual options, then `extra`.
    RoadRun(const std::string& script, int seconds, const std::vector<std::string>& extra = {},
            const RoadServers& with = RoadServers()) {
        static std::atomic<int> runs{0};
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("tov-road-" + script + "-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        NodePeer::Options options;
        options.script = "local_servers.js";
        options.args = with.args;
        // The servers log in the account the road plays, unless the test names another.
        if (std::find(options.args.begin(), options.args.end(), "--account") == options.args.end())
            options.args.insert(options.args.end(), {"--account", std::string(HeadlessScript::AccountOf(script))});
        options.args.insert(
            options.args.end(),
            {"--max-seconds", std::to_string(with.seconds > 0 ? with.seconds : seconds + 60)});
        // The servers read their switches from the environment when they start.
        for (const auto& [name, value] : with.env) ::setenv(name.c_str(), value.c_str(), 1);
        servers = std::make_unique<NodePeer>(TOV_PEERS_DIR, options);
        for (const auto& kv : with.env) ::unsetenv(kv.first.c_str());
        options_ = options;
        if (!Listening()) return;
        Play(script, seconds, extra);
    }

    // Stops the servers and starts them again with the same switches: with "--world FILE" the
    // next run meets the world the last one left, as a player coming back the next day does.
    bool RestartServers() {
        if (!servers) return false;
        servers.reset();
        firstEvent_ = 0;
        servers = std::make_unique<NodePeer>(TOV_PEERS_DIR, options_);
        return Listening();
    }
    ~RoadRun() { std::filesystem::remove_all(dataDir_); }
    RoadRun(const RoadRun&) = delete;
    RoadRun& operator=(const RoadRun&) = delete;

    // Plays `script` once more on the same servers and data folder; `exitCode`, `out`, `Road` and
    // `Reports` then speak of this run only.
    void Again(const std::string& script, int seconds, const std::vector<std::string>& extra = {}) {
        if (!servers || !servers->started()) return;
        Play(script, seconds, extra);
    }

    // Plays `script` once more on the same servers and data folder and kills the client as soon as
    // killWhen (asked every few milliseconds with the running client) holds; answers whether it
    // was killed. `out` then holds what it wrote up to its end.
    bool KilledWhen(const std::string& script, int seconds, const std::function<bool(const ClientProcess&)>& killWhen,
                    const std::vector<std::string>& extra = {}) {
        if (!servers || !servers->started()) return false;
        auto started = Start(script, seconds, extra);
        if (!started) return false;
        ClientProcess& client = *started;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds + 30);
        bool killed = false;
        while (std::chrono::steady_clock::now() < deadline) {
            if (auto code = client.Poll()) {
                exitCode = code;
                break;
            }
            if (killWhen(client)) {
                exitCode = client.Kill();
                killed = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        if (!exitCode) exitCode = client.Kill();
        out = client.Output();
        return killed;
    }
    // The data folder of the runs.
    const std::filesystem::path& DataDir() const { return dataDir_; }

    bool Has(const std::string& text) const { return out.find(text) != std::string::npos; }
    size_t At(const std::string& text) const { return out.find(text); }
    size_t Count(const std::string& text) const { return CountIn(out, text); }

    // The names of the socket events the servers saw during the last run, in order.
    std::vector<std::string> Road() const {
        std::vector<std::string> names;
        ForEachEvent([&](const NodePeer::Event& e) {
            if (e.ev == "event") names.push_back(e.Text("name"));
        });
        return names;
    }
    // The servers' reports of these kinds during the last run, in order ("preview", "refused", ...).
    std::vector<std::string> Reports(const std::vector<std::string>& kinds) const {
        std::vector<std::string> seen;
        ForEachEvent([&](const NodePeer::Event& e) {
            if (std::find(kinds.begin(), kinds.end(), e.ev) != kinds.end()) seen.push_back(e.ev);
        });
        return seen;
    }

    // The servers' account now, by figure (RoadFigures.h); empty when they do not answer.
    RoadFigures::Figures Account() const { return servers ? Held(*servers) : RoadFigures::Figures(); }
    // The account those servers hold now, by figure.
    static RoadFigures::Figures Held(NodePeer& peer) {
        RoadFigures::Figures held;
        if (!peer.Run(R"("cmd":"account")")) return held;
        const auto events = peer.Events();
        for (auto e = events.rbegin(); e != events.rend(); ++e) {
            if (e->ev != "account") continue;
            for (const char* name : {"gold", "gems", "mileage", "units", "clearedStage", "guild", "tutorials", "mailBadge"})
                held[name] = e->Text(name);
            break;
        }
        return held;
    }

    // Every line the log wrote as an error.
    std::string ErrorLines() const {
        std::istringstream in(out);
        std::string line;
        std::string errors;
        while (std::getline(in, line))
            if (line.rfind("Error:", 0) == 0 || line.find("[Error]") != std::string::npos)
                errors += line + "\n";
        return errors;
    }
    // The client's own last line: the leak checker's table of suppressions used, which a
    // sanitized build prints at exit after it, is left out.
    std::string LastLine() const {
        size_t cut = out.rfind("\nSuppressions used:");
        if (cut != std::string::npos && cut > 0) {
            const size_t rule = out.rfind("\n---", cut - 1);
            if (rule != std::string::npos) cut = rule;
        }
        const std::string_view own = cut == std::string::npos ? std::string_view(out) : std::string_view(out).substr(0, cut);
        const size_t end = own.find_last_not_of('\n');
        if (end == std::string::npos) return {};
        const size_t start = own.rfind('\n', end);
        const size_t from = start == std::string::npos ? 0 : start + 1;
        return std::string(own.substr(from, end - from + 1));
    }

    static size_t Count(const std::vector<std::string>& list, const std::string& item) {
        return static_cast<size_t>(std::count(list.begin(), list.end(), item));
    }
    static size_t CountIn(const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++n;
        return n;
    }
    // "a b c " for {"a", "b", "c"}: a list as one comparable, printable text.
    static std::string Text(const std::vector<std::string>& list) {
        std::string t;
        for (const auto& r : list) t += r + " ";
        return t;
    }

    std::unique_ptr<NodePeer> servers;
    std::optional<int> exitCode;
    std::string out;  // the client's output of the last run

private:
    void Play(const std::string& script, int seconds, const std::vector<std::string>& extra) {
        auto client = Start(script, seconds, extra);
        if (!client) return;
        exitCode = client->Wait(std::chrono::milliseconds(seconds * 1000 + 30000));
        out = client->Output();
        // An event no module of the servers answers is a gap of the servers, whatever the road did.
        ForEachEvent([&](const NodePeer::Event& e) {
            if (e.ev == "unanswered") ADD_FAILURE() << "the local servers answer no " << e.Text("name") << " (" << script << ")";
        });
        // A road that reached its goal shows the account the servers hold.
        if (exitCode == 0) {
            const std::string differ = RoadFigures::Differences(RoadFigures::Shown(out), Account(), RoadFigures::ChangedBy(script));
            EXPECT_EQ(differ, "") << script << " shows another account than the servers hold";
        }
    }
    // A new run's client, started; null (a failure added) when it does not start.
    std::unique_ptr<ClientProcess> Start(const std::string& script, int seconds, const std::vector<std::string>& extra) {
        exitCode.reset();
        out.clear();
        firstEvent_ = servers->Events().size();
        auto client = std::make_unique<ClientProcess>(TOV_CLIENT_PATH, Args(script, seconds, extra));
        if (!client->started()) {
            ADD_FAILURE() << "the client did not start";
            return nullptr;
        }
        return client;
    }
    std::vector<std::string> Args(const std::string& script, int seconds, const std::vector<std::string>& extra) const {
        std::vector<std::string> args = {
            "--headless", "--local-servers",       meta_,        "--script",        script,
            "--seconds",  std::to_string(seconds), "--data-dir", dataDir_.string(), "--debug-log"};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
    template <typename F>
    void ForEachEvent(F&& f) const {
        if (!servers) return;
        const auto events = servers->Events();
        for (size_t i = firstEvent_; i < events.size(); ++i) f(events[i]);
    }

    bool Listening() {
        if (!servers->started()) {
            ADD_FAILURE() << servers->failure();
            return false;
        }
        for (const auto& e : servers->Events())
            if (e.ev == "listening") meta_ = e.Text("meta");
        return true;
    }

    std::filesystem::path dataDir_;
    NodePeer::Options options_;
    std::string meta_;
    size_t firstEvent_ = 0;
};
