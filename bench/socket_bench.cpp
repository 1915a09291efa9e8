// The game-server connection against the real socket.io peer under Node on loopback:
// - the round trip of one request (emit, the server's echo, the reply handler on the main
//   thread), with its median and 99th percentile;
// - the dispatch rate of server pushes (10,000 events sent at once, delivered to their handler).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../tests/support/NodePeer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "net/NetUtil.h"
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

    bool Open(const std::string& url) {
        engine::EngineLog::SetEchoToStdout(false);
        engine::Runtime::ResetForTests();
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
        while (!pred()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            engine::Runtime::RunFrames(1, 0.001);
        }
        return true;
    }
};

void BM_RoundTrip(benchmark::State& state) {
    NodePeer peer(PeersDir(), QuietPeer());
    if (!peer.started()) return state.SkipWithError(peer.failure().c_str());
    Client client;
    if (!client.Open(peer.Url())) return state.SkipWithError("no connection to the peer");
    int replies = 0;
    client.socket->On("bench:echo", SocketIO::SocketHandler([&](const SocketIOEvent&) { ++replies; }));
    auto payload = SocketJSONObject::Create(
        R"({"userId":1234567890123,"units":[{"id":1,"grade":5},{"id":2,"grade":3}]})");
    std::vector<double> micros;
    for (auto _ : state) {
        const int before = replies;
        const auto start = std::chrono::steady_clock::now();
        client.manager->Emit("bench:echo", payload);
        if (!Client::PumpUntil([&] { return replies > before; }, std::chrono::seconds(5))) {
            return state.SkipWithError("no reply");
        }
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) {
        return micros.empty() ? 0.0 : micros[static_cast<size_t>(q * (micros.size() - 1))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
}
BENCHMARK(BM_RoundTrip)->Unit(benchmark::kMicrosecond);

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

}  // namespace
