// The game-server connection against the real socket.io peer under Node on loopback:
// - the transport's round trip (a frame handed to engine::WebSocket, the server's echo, the
//   message callback waking the caller) against the same round trip of a blocking Beast loop
//   (RawWebSocketLoop), alternated in one run on two connections to the same peer;
// - the round trip of one request (emit, the server's echo, the reply handler on the main
//   thread), with its median and 99th percentile;
// - the dispatch rate of server pushes (10,000 events sent at once, delivered to their handler);
// - the paced main loop under a flood of pushes (frames a second and the process's CPU while the
//   peer sends 1,000 or 10,000 pushes a second, against the same loop with none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <sys/resource.h>
#include <string>
#include <thread>
#include <vector>

#include "../tests/support/NodePeer.h"
#include "RawWebSocketLoop.h"
#include "engine/device/WebSocket.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "core/NetUtil.h"
#include "net/SocketIOComponent.h"
#include "net/SocketManager.h"

namespace {

std::string PeersDir() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "peers").string();
}

NodePeer::Options QuietPeer() {
    NodePeer::Options o;
    o.quietFrames = true;
    return o;
}

// A world with the managers object carrying the socket manager and a connected client.
struct Client {
    SocketIO::SocketIOComponent* socket = nullptr;
    SocketManager* manager = nullptr;

    // paced: the program's own main loop on the real clock (frames at the target frame rate).
    bool Open(const std::string& url, bool paced = false) {
        engine::EngineLog::SetEchoToStdout(false);
        engine::Runtime::ResetForTests();
        if (paced) engine::Runtime::Init(std::make_unique<engine::RealClock>());
        NetUtil::mpUrl = url;
        auto* managers = engine::GameObject::Create("Managers");
        manager = managers->AddComponent<SocketManager>();
        socket = managers->AddComponent<SocketIO::SocketIOComponent>();
        manager->SockWebOn();
        return PumpUntil([&] { return socket->IsWsConnected(); }, std::chrono::seconds(10));
    }
    ~Client() {
        engine::Runtime::ResetForTests();
        engine::EngineLog::SetEchoToStdout(true);
    }
    template <class Pred>
    static bool PumpUntil(Pred pred, std::chrono::milliseconds bound) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        if (!engine::Runtime::manualClock()) {
            engine::Runtime::RunUntil([&] { return pred() || std::chrono::steady_clock::now() >= deadline; });
            return pred();
        }
        while (!pred()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            engine::Runtime::RunFrames(1, 0.001);
        }
        return true;
    }
};

double Percentile(std::vector<double>& micros, double q) {
    if (micros.empty()) return 0.0;
    std::sort(micros.begin(), micros.end());
    return micros[static_cast<size_t>(q * static_cast<double>(micros.size() - 1))];
}

constexpr std::string_view kEchoFrame =
    R"(42["bench:echo",{"userId":1234567890123,"units":[{"id":1,"grade":5},{"id":2,"grade":3}]}])";
constexpr std::string_view kEchoPrefix = R"(42["bench:echo")";

// The engine's WebSocket alone: the caller hands a frame over and sleeps until the message
// callback (on the connection's thread) says the echo is in. The callback notes its own time:
// the transport's part ends there (as the raw loop's ends when its read returns); the caller's
// wake-up after it is a handoff between threads that any consumer of the callback pays.
struct TransportClient {
    engine::WebSocket ws;
    std::mutex mutex;
    std::condition_variable cv;
    int64_t replies = 0;
    std::chrono::steady_clock::time_point delivered;

    explicit TransportClient(const std::string& url) : ws(url) {
        ws.SetOnMessage([this](std::string_view text) {
            if (text.substr(0, kEchoPrefix.size()) != kEchoPrefix) return;
            const auto now = std::chrono::steady_clock::now();
            {
                std::lock_guard lock(mutex);
                delivered = now;
                ++replies;
            }
            cv.notify_one();
        });
    }
    // The time from the send to the callback in *toCallback.
    bool RoundTrip(double* toCallback) {
        std::unique_lock lock(mutex);
        const int64_t before = replies;
        lock.unlock();
        const auto start = std::chrono::steady_clock::now();
        if (!ws.Send(kEchoFrame)) return false;
        lock.lock();
        if (!cv.wait_for(lock, std::chrono::seconds(5), [&] { return replies > before; })) return false;
        *toCallback = std::chrono::duration<double, std::micro>(delivered - start).count();
        return true;
    }
};

void BM_TransportAgainstRawBeast(benchmark::State& state) {
    NodePeer peer(PeersDir(), QuietPeer());
    if (!peer.started()) return state.SkipWithError(peer.failure().c_str());
    engine::EngineLog::SetEchoToStdout(false);
    TransportClient transport(peer.Url());
    if (!transport.ws.Connect()) return state.SkipWithError("no transport connection to the peer");
    RawWebSocketLoop raw;
    std::string error;
    if (!raw.Open(peer.port(), &error)) return state.SkipWithError(error.c_str());
    std::vector<double> rawMicros;
    std::vector<double> transportMicros;
    std::vector<double> callbackMicros;
    auto timed = [](auto&& roundTrip, std::vector<double>& into) {
        const auto start = std::chrono::steady_clock::now();
        const bool ok = roundTrip();
        into.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        return ok;
    };
    bool rawFirst = true;
    for (auto _ : state) {
        auto doRaw = [&] { return timed([&] { return raw.RoundTrip(kEchoFrame, kEchoPrefix, &error); }, rawMicros); };
        auto doTransport = [&] {
            double toCallback = 0;
            const bool ok = timed([&] { return transport.RoundTrip(&toCallback); }, transportMicros);
            if (ok) callbackMicros.push_back(toCallback);
            return ok;
        };
        // Alternated, so both meet the same machine load.
        const bool ok = rawFirst ? doRaw() && doTransport() : doTransport() && doRaw();
        if (!ok) return state.SkipWithError(error.empty() ? "no transport reply" : error.c_str());
        rawFirst = !rawFirst;
    }
    raw.Close();
    transport.ws.Shutdown();
    engine::EngineLog::SetEchoToStdout(true);
    const double rawP50 = Percentile(rawMicros, 0.50), rawP99 = Percentile(rawMicros, 0.99);
    const double wsP50 = Percentile(transportMicros, 0.50), wsP99 = Percentile(transportMicros, 0.99);
    const double cbP50 = Percentile(callbackMicros, 0.50), cbP99 = Percentile(callbackMicros, 0.99);
    state.counters["raw_p50_us"] = rawP50;
    state.counters["raw_p99_us"] = rawP99;
    // To the message callback: the transport's own round trip.
    state.counters["ws_p50_us"] = cbP50;
    state.counters["ws_p99_us"] = cbP99;
    state.counters["p50_ratio"] = rawP50 > 0 ? cbP50 / rawP50 : 0;
    state.counters["p99_ratio"] = rawP99 > 0 ? cbP99 / rawP99 : 0;
    // To the waiting caller, woken by the callback.
    state.counters["woken_p50_us"] = wsP50;
    state.counters["woken_p50_ratio"] = rawP50 > 0 ? wsP50 / rawP50 : 0;
    state.counters["woken_p99_us"] = wsP99;
}
BENCHMARK(BM_TransportAgainstRawBeast)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Arg 0: frames run back to back (the transport and the frame's network step alone).
// Arg 1: the program's main loop at its 30 frames a second; the reply's arrival wakes it and
// its handler runs at once, between frames. Each of its round trips alternates with one of the
// raw Beast loop on its own connection to the same peer (the raw_ counters and the ratios).
void BM_RoundTrip(benchmark::State& state) {
    NodePeer peer(PeersDir(), QuietPeer());
    if (!peer.started()) return state.SkipWithError(peer.failure().c_str());
    const bool paced = state.range(0) == 1;
    RawWebSocketLoop raw;
    std::string error;
    if (paced && !raw.Open(peer.port(), &error)) return state.SkipWithError(error.c_str());
    std::vector<double> rawMicros;
    Client client;
    if (!client.Open(peer.Url(), paced)) return state.SkipWithError("no connection to the peer");
    int replies = 0;
    std::chrono::steady_clock::time_point handled;
    client.socket->On("bench:echo", SocketIO::SocketHandler([&](const SocketIOEvent&) {
                          handled = std::chrono::steady_clock::now();
                          ++replies;
                      }));
    auto payload = SocketJSONObject::Create(
        R"({"userId":1234567890123,"units":[{"id":1,"grade":5},{"id":2,"grade":3}]})");
    std::vector<double> micros;
    for (auto _ : state) {
        if (paced) {
            const auto rawStart = std::chrono::steady_clock::now();
            if (!raw.RoundTrip(kEchoFrame, kEchoPrefix, &error)) return state.SkipWithError(error.c_str());
            rawMicros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - rawStart).count());
        }
        const int before = replies;
        const auto start = std::chrono::steady_clock::now();
        client.manager->Emit("bench:echo", payload);
        if (!Client::PumpUntil([&] { return replies > before; }, std::chrono::seconds(5))) {
            return state.SkipWithError("no reply");
        }
        // Up to the handler's call: a paced loop then sleeps out the rest of that frame.
        micros.push_back(std::chrono::duration<double, std::micro>(handled - start).count());
    }
    const double p50 = Percentile(micros, 0.50), p99 = Percentile(micros, 0.99);
    state.counters["p50_us"] = p50;
    state.counters["p99_us"] = p99;
    if (paced) {
        raw.Close();
        const double rawP50 = Percentile(rawMicros, 0.50), rawP99 = Percentile(rawMicros, 0.99);
        state.counters["raw_p50_us"] = rawP50;
        state.counters["raw_p99_us"] = rawP99;
        state.counters["p50_ratio"] = rawP50 > 0 ? p50 / rawP50 : 0;
        state.counters["p99_ratio"] = rawP99 > 0 ? p99 / rawP99 : 0;
    }
}
BENCHMARK(BM_RoundTrip)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DispatchPushes(benchmark::State& state) {
    NodePeer peer(PeersDir(), QuietPeer());
    if (!peer.started()) return state.SkipWithError(peer.failure().c_str());
    Client client;
    if (!client.Open(peer.Url())) return state.SkipWithError("no connection to the peer");
    constexpr int kPushes = 10000;
    int delivered = 0;
    client.socket->On("lobby:alertNfy", SocketIO::SocketHandler([&](const SocketIOEvent& e) {
                          if (e.data) ++delivered;
                      }));
    for (auto _ : state) {
        delivered = 0;
        peer.Command(
            R"({"cmd":"push","event":"lobby:alertNfy","body":{"res":0,"data":{"id":3,"value":1}},"count":10000})");
        if (!Client::PumpUntil([&] { return delivered >= kPushes; }, std::chrono::seconds(30))) {
            return state.SkipWithError("pushes did not all arrive");
        }
    }
    state.SetItemsProcessed(state.iterations() * kPushes);
}
BENCHMARK(BM_DispatchPushes)->Unit(benchmark::kMillisecond);

double ProcessCpuSeconds() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

// The program's main loop at 30 frames a second while the peer pushes state.range(0) chat-sized
// events a second for two seconds (0: none, the reference). Counters: frames a second, the
// process's CPU (percent of one core: the frame loop, the socket's threads, the handlers), and
// the pushes a second handed to their handler.
void BM_FloodFrameRate(benchmark::State& state) {
    NodePeer peer(PeersDir(), QuietPeer());
    if (!peer.started()) return state.SkipWithError(peer.failure().c_str());
    Client client;
    if (!client.Open(peer.Url(), true)) return state.SkipWithError("no connection to the peer");
    const int64_t perSecond = state.range(0);
    constexpr double kSeconds = 2.0;
    const int64_t count = static_cast<int64_t>(static_cast<double>(perSecond) * kSeconds);
    int64_t delivered = 0;
    client.socket->On("chat:msgNfy", SocketIO::SocketHandler([&](const SocketIOEvent& e) {
                          if (e.data) ++delivered;
                      }));
    int64_t frames = 0;
    engine::Runtime::AddFrameCallback(engine::FrameStage::Update, [&frames] { ++frames; });
    double fps = 0, cpu = 0, rate = 0;
    for (auto _ : state) {
        delivered = 0;
        frames = 0;
        const double cpuStart = ProcessCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        if (perSecond > 0) {
            peer.Command(R"({"cmd":"push","event":"chat:msgNfy","body":{"res":0,"data":{"channel":1,"userId":1234567,)"
                         R"("nick":"flood","msg":"a chat line of a usual length, forty-odd","time":1767000000}},)"
                         R"("count":)" + std::to_string(count) + R"(,"perSecond":)" + std::to_string(perSecond) + "}");
        }
        const auto end = start + std::chrono::duration<double>(kSeconds);
        Client::PumpUntil([&] { return std::chrono::steady_clock::now() >= end && delivered >= count; },
                          std::chrono::seconds(30));
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (delivered < count) return state.SkipWithError("pushes did not all arrive");
        fps += static_cast<double>(frames) / wall;
        cpu += (ProcessCpuSeconds() - cpuStart) / wall * 100.0;
        rate += static_cast<double>(delivered) / wall;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["fps"] = fps / n;
    state.counters["cpu_pct"] = cpu / n;
    state.counters["pushes_per_s"] = rate / n;
}
BENCHMARK(BM_FloodFrameRate)->Arg(0)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
