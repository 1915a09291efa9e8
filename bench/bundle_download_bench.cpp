// The start-up bundle download over loopback: 200 small bundles (about 2 KB each) fetched by the
// download routine from a local HTTP server into an empty versioned cache, checked as bundle
// containers and stored, frame by frame as the game runs it. Reports bundles and bytes per
// second of wall time.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "data/BundleDownload.h"
#include "engine/AssetBundleCache.h"
#include "engine/DataPaths.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

// Shared by the server, the download list and the rate counter, which must agree on it.
constexpr int kBundles = 200;

// The local server with its contents. The bodies are all built before the listening thread starts
// and are not changed afterwards, so request handlers read the map without a lock.
struct Loopback {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::map<std::string, std::string> bodies;  // path -> container bytes
    int64_t totalBytes = 0;

    Loopback() {
        for (int i = 0; i < kBundles; ++i) {
            engine::BundleContainer c;
            c.name = "b" + std::to_string(i);
            c.version = "1";
            c.assets.push_back({engine::BundleAsset::Kind::Template, "Prefab", "UI/Prefab", ""});
            // The filler letter cycles through the alphabet, so neighbouring bundles differ:
            // bundle 27 is 2000 times 'b'.
            c.assets.push_back(
                {engine::BundleAsset::Kind::Text, "text.txt", "", std::string(2000, 'a' + i % 26)});
            std::string bytes = c.Write();
            // The size is taken before the bytes are moved into the map.
            totalBytes += static_cast<int64_t>(bytes.size());
            bodies["/bundle/b" + std::to_string(i) + "-aos-1"] = std::move(bytes);
        }
        server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            auto it = bodies.find(req.path);
            if (it == bodies.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        // Binding happens here rather than on the thread, so the port is known once the
        // constructor returns and the addresses can be built from it.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~Loopback() {
        // Stopping makes listen_after_bind return; without it the join would wait forever, and a
        // thread left joinable would end the program when destroyed.
        server.stop();
        thread.join();
    }
};

void BM_BundleDownload(benchmark::State& state) {
    engine::EngineLog::SetEchoToStdout(false);
    engine::Runtime::ResetForTests();
    // The process id keeps benchmarks running at the same time out of each other's cache.
    const auto folder =
        std::filesystem::temp_directory_path() / ("tov-bundle-bench-" + std::to_string(::getpid()));
    engine::DataPaths::SetPersistentDataPath(folder);
    engine::AssetBundleCache::SetRoot(folder / "bundles");
    Loopback loopback;
    const std::string base = "http://127.0.0.1:" + std::to_string(loopback.port) + "/bundle/";

    bool finished = false;
    // This hook is the end signal the timed loop waits for. It captures a local by reference, so
    // the hooks are reset before the function returns.
    BundleDownload::hooks().getLangSetting = [&finished] { finished = true; };
    auto* component = engine::GameObject::Create("Managers")->AddComponent<BundleDownload>();
    std::vector<AssetDataInfo> list;
    std::vector<std::string> names;
    for (int i = 0; i < kBundles; ++i) {
        const std::string name = "b" + std::to_string(i);
        // The listed size is the served one: a download of another size is refused as damaged.
        const auto& body = loopback.bodies["/bundle/" + name + "-aos-1"];
        list.push_back({name, base + name + "-aos-1", static_cast<int32_t>(body.size())});
        names.push_back(name);
    }
    component->SetBundleList(list, names);

    for (auto _ : state) {
        state.PauseTiming();
        // Emptying the cache makes each iteration fetch all the bundles again, and the flag must
        // be cleared or the wait loop would end at once from the second iteration on. Both are
        // done with the clock paused.
        std::error_code ec;
        std::filesystem::remove_all(folder / "bundles", ec);
        finished = false;
        state.ResumeTiming();
        component->CheckAsset();
        component->TotalAssetBundleLoad();
        // The download advances with the engine's frames, so they are run back to back until the
        // hook fires; the yield gives the server's threads a chance to run.
        while (!finished) {
            engine::Runtime::RunFrames(1, 1.0 / 60.0);
            std::this_thread::yield();
        }
    }
    // The total over all iterations is divided by the elapsed time: 5 iterations count as 1000
    // bundles.
    state.counters["bundles_per_s"] = benchmark::Counter(
        static_cast<double>(kBundles) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bytes_per_s"] =
        benchmark::Counter(static_cast<double>(loopback.totalBytes) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);

    BundleDownload::ResetHooksForTests();
    engine::Runtime::ResetForTests();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    engine::AssetBundleCache::ResetForTests();
    engine::DataPaths::ResetForTests();
}
// Real time is used because much of the work and waiting happens outside this thread, where its
// CPU time would not show it.
BENCHMARK(BM_BundleDownload)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
