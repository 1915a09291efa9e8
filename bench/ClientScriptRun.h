// One whole-process run of the client for the road benchmarks: the local test servers and a
// fresh data folder (not timed), the client executable walking a headless script (timed), then
// the folder removed. The servers stay up until the client has finished.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "../tests/support/ClientProcess.h"
#include "../tests/support/NodePeer.h"

namespace bench_road {

struct ScriptRun {
    const char* script;   // the client's built-in script, e.g. "guest-login"
    int serverSeconds;    // how long the servers may live
    int clientSeconds;    // the client's own time limit (its --seconds)
    const char* failure;  // the benchmark's error when the client does not exit 0
    const char* account = "road";  // the local servers' account preset the script plays
};

struct Finished {
    std::unique_ptr<ClientProcess> client;  // null when the run failed (the state says why)
    double peakKiB = 0;                     // the client's peak resident set
    double cpuMs = 0;                       // the client's CPU time, user and system
};

inline Finished Run(benchmark::State& state, const ScriptRun& run) {
    namespace fs = std::filesystem;
    state.PauseTiming();
    NodePeer::Options options;
    options.script = "local_servers.js";
    options.args = {"--account", run.account, "--max-seconds", std::to_string(run.serverSeconds)};
    NodePeer servers((fs::path(__FILE__).parent_path().parent_path() / "tests" / "peers").string(), options);
    if (!servers.started()) {
        state.SkipWithError(servers.failure().c_str());
        state.ResumeTiming();
        return {};
    }
    std::string meta;
    for (const auto& e : servers.Events())
        if (e.ev == "listening") meta = e.Text("meta");
    const fs::path data = fs::temp_directory_path() /
                          ("tov-" + std::string(run.script) + "-bench-" + std::to_string(::getpid()));
    fs::remove_all(data);
    state.ResumeTiming();

    auto childCpuMs = [] {
        rusage u{};
        if (::getrusage(RUSAGE_CHILDREN, &u) != 0) return 0.0;
        auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
        return ms(u.ru_utime) + ms(u.ru_stime);
    };
    const double cpuBefore = childCpuMs();
    Finished done;
    done.client = std::make_unique<ClientProcess>(
        TOV_CLIENT_PATH, std::vector<std::string>{"--headless", "--local-servers", meta, "--script",
                                                  run.script, "--seconds", std::to_string(run.clientSeconds),
                                                  "--data-dir", data.string(), "--debug-log"});
    const auto code = done.client->Wait(std::chrono::seconds(run.clientSeconds + 30));

    state.PauseTiming();
    // The client is the only child waited for so far in this run (the servers are still up).
    rusage usage{};
    if (::getrusage(RUSAGE_CHILDREN, &usage) == 0) done.peakKiB = static_cast<double>(usage.ru_maxrss);
    done.cpuMs = childCpuMs() - cpuBefore;
    fs::remove_all(data);
    if (code != 0) {
        state.SkipWithError(run.failure);
        done.client.reset();
    }
    state.ResumeTiming();
    return done;
}

}  // namespace bench_road
