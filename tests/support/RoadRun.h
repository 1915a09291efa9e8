// One run of the client executable, headless, on a built-in road script against the local servers
// (tests/peers/local_servers.js), in a data folder of its own that goes with the run. The servers
// stay up while the run is kept, so their reports can still be read. For test_*_peer programs
// (TOV_PEERS_DIR, TOV_CLIENT_PATH).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/ClientProcess.h"
#include "support/NodePeer.h"

class RoadRun {
public:
    // Plays `script` for at most `seconds` with the usual options, then `extra`.
    RoadRun(const std::string& script, int seconds, const std::vector<std::string>& extra = {}) {
        static std::atomic<int> runs{0};
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("tov-road-" + script + "-" + std::to_string(::getpid()) + "-" + std::to_string(runs++));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        NodePeer::Options options;
        options.script = "local_servers.js";
        options.args = {"--max-seconds", std::to_string(seconds + 60)};
        servers = std::make_unique<NodePeer>(TOV_PEERS_DIR, options);
        if (!servers->started()) {
            ADD_FAILURE() << servers->failure();
            return;
        }
        std::string meta;
        for (const auto& e : servers->Events())
            if (e.ev == "listening") meta = e.Text("meta");
        std::vector<std::string> args = {"--headless", "--local-servers", meta, "--script", script, "--seconds",
                                         std::to_string(seconds), "--data-dir", dataDir_.string(), "--debug-log"};
        args.insert(args.end(), extra.begin(), extra.end());
        ClientProcess client(TOV_CLIENT_PATH, std::move(args));
        if (!client.started()) {
            ADD_FAILURE() << "the client did not start";
            return;
        }
        exitCode = client.Wait(std::chrono::milliseconds(seconds * 1000 + 30000));
        out = client.Output();
    }
    ~RoadRun() { std::filesystem::remove_all(dataDir_); }
    RoadRun(const RoadRun&) = delete;
    RoadRun& operator=(const RoadRun&) = delete;

    bool Has(const std::string& text) const { return out.find(text) != std::string::npos; }
    size_t At(const std::string& text) const { return out.find(text); }

    std::unique_ptr<NodePeer> servers;
    std::optional<int> exitCode;
    std::string out;  // the client's output

private:
    std::filesystem::path dataDir_;
};
