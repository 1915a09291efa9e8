// SocketIOComponent: the client of the game server's socket.io protocol (engine.io 3, text
// frames over one WebSocket). One instance per connection, carried by the managers object from
// the title screen's socket start to SocketManager::SocketIODestroy.
//
// Threads:
// - Main thread: set-up (Awake), Start, the per-frame step (Update: one notice, every queued
//   event and acknowledgement, "connect"/"disconnect" on a change of the WebSocket's state, one
//   expired acknowledgement), the arrival drain between frames (every queued event and
//   acknowledgement as soon as it comes, see Runtime::WakeForArrival), the fixed step, On/Off,
//   every Emit, Close, Delete.
// - Connection keeper: while the WebSocket is connected it sleeps until the connection closes
//   (the close callback and the probe's close wake it at once), looking again at least every
//   disconnectCheck ms, and sends the engine.io heartbeat "2" every pingInterval of the
//   server's open packet (a standard server drops a client that does not ping); reconnects at once before login and every
//   reconnectDelay ms after it, counting attempts in the shared reconnection count, and queues
//   the title notice once the count reaches its maximum.
// - Ping probe: only while "BATTLE_NETWORK_RECONNECT" is 1 and the device reports no network:
//   pings every pingInterval s and closes the WebSocket when no pong comes within pingTimeout s.
// - The WebSocket's threads: decode frames, answer a server ping with "3", fill the event and
//   acknowledgement queues, and call the handlers of "open", "close" and "error" directly.
// Every field shared between them is atomic or under its own lock; Delete stops and joins both
// workers and the WebSocket's threads, so no callback of this object runs after it.
//
// Events raised by the client itself: "connect" and "disconnect" (main thread), "open", "close"
// and "error" (WebSocket threads). All other names come from the server.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/CsDateTime.h"
#include "base/SocketJSONObject.h"
#include "engine/Component.h"
#include "engine/device/WebSocket.h"
#include "net/SocketIOEvent.h"
#include "net/SocketIOPacket.h"

namespace SocketIO {

// A registered event callback. Copies are the same callback: Off removes by identity, and the
// same callback added twice runs twice.
class SocketHandler {
public:
    using Fn = std::function<void(const SocketIOEvent&)>;
    SocketHandler() = default;
    // Implicit, so a lambda can be passed where a handler is expected.
    SocketHandler(Fn fn) : fn_(std::make_shared<const Fn>(std::move(fn))) {}
    void operator()(const SocketIOEvent& e) const {
        if (fn_ && *fn_) (*fn_)(e);
    }
    explicit operator bool() const { return fn_ && *fn_; }
    friend bool operator==(const SocketHandler& a, const SocketHandler& b) { return a.fn_ == b.fn_; }

private:
    std::shared_ptr<const Fn> fn_;
};

// A pending acknowledgement.
class Ack {
public:
    using Action = std::function<void(const SocketJSONObject::Ptr&)>;
    Ack(int32_t packetId, Action action);

    int32_t packetId = 0;
    base::DateTime time;  // local date and time at creation
    std::chrono::steady_clock::time_point created;
    Action action;

    void Invoke(const SocketJSONObject::Ptr& body) const;
    // "[Ack: packetId={0}, time={1}, action={2}]"
    std::string ToString() const;
};

// The reconnection attempt count the keeper thread shares with SocketManager: attempts so far
// plus one, and the count at which the keeper stops and queues the title notice.
struct SocketReconnectCount {
    std::atomic<int32_t> isReConnectCount{1};
    std::atomic<int32_t> isReConnectMaxCount{20};
};

class SocketIOComponent : public engine::MonoBehaviour {
public:
    SocketIOComponent();
    ~SocketIOComponent() override;

    // ---- Settings (main thread, before Connect) ------------------------------------------------
    bool autoConnect = true;
    // ms between looks while connected. A loss wakes the keeper at once, so this is only the
    // backstop: a poll of a few ms kept a core a third busy for nothing.
    int32_t disconnectCheck = 250;
    int32_t reconnectDelay = 2000;   // ms before each attempt after login; the probe's idle period
    float ackExpirationTime = 1800;  // s
    float pingInterval = 2;          // s between probe pings
    float pingTimeout = 10;          // s the probe pings before giving the connection up
    // Pause after a failed attempt before login, so a server that is down is not hammered in a
    // busy loop (the first attempt after a loss still goes at once).
    int32_t failedConnectPause = 100;  // ms
    bool UseNetworkReconnect = false;  // the probe is enabled (set by Start from the configuration)
    bool IsNetworkReconnect = false;   // cleared at each scene load and by StageManager.ResetData
    // How long Delete waits for each worker before it reports it late (it still waits for it).
    std::chrono::milliseconds stopBound{3000};

    // Tests: replaces the keeper's sleeps (called with the milliseconds it would sleep, on the
    // keeper thread). The keeper checks for a stop right after it returns.
    std::function<void(int32_t ms)> keeperSleep;

    // Settings of the transport for clients set up later (development: trust a local CA).
    static engine::WebSocketSettings& TransportSettings();

    // ---- Lifecycle -------------------------------------------------------------------------------
    void Awake() override;  // set-up: codec, queues, URL, WebSocket and its callbacks; no connection
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // The connection URL: NetUtil::mpUrl, "&os=aos", "&sc=" (1 with TovGameOption.IsWebOpen),
    // "&ma=0", "&ud=" and the device's unique id in upper case.
    std::string MakeConnectQuerys() const;
    void Connect();
    void Close();
    void Delete();

    // ---- Handlers (main thread) ----------------------------------------------------------------
    void On(std::string_view ev, SocketHandler callback);
    void Off(std::string_view ev, const SocketHandler& callback);
    void ClearHandlers();
    size_t HandlerCount(std::string_view ev) const;

    // ---- Sending (main thread) -----------------------------------------------------------------
    void Emit(std::string_view ev);
    void Emit(std::string_view ev, Ack::Action action);
    void Emit(std::string_view ev, const SocketJSONObject& data);
    void Emit(std::string_view ev, const SocketJSONObject& data, Ack::Action action);
    // Sends an array given as text (parsed, then printed as the frame's body).
    void EmitMessage(int32_t id, std::string_view raw);
    void EmitClose();
    void EmitPacket(const Packet& packet);
    // Delivers an event to its handlers at once, on the calling thread.
    void EmitEvent(std::string_view type);
    void EmitEvent(const SocketIOEvent& ev);
    void InvokeAck(const Packet& packet);

    // ---- Properties ----------------------------------------------------------------------------
    bool IsConnected() const { return connected_.load(); }
    bool IsWsConnected() const { return wsConnected_.load(); }
    double PingTime() const { return pingTime_.load(); }
    bool IsPinging() const { return pingThreadAlive_.load(); }
    std::string sid() const;
    engine::WebSocket* socket() const { return ws_.get(); }
    bool isFirstConnect() const { return isFirstConnect_.load(); }
    // Events and acknowledgements received and waiting for the next frame's step (any thread).
    size_t QueuedForMainThread() const;

    // The count the keeper reads and increments; SocketManager hands over its own.
    void SetReconnectCount(std::shared_ptr<SocketReconnectCount> count);
    const std::shared_ptr<SocketReconnectCount>& reconnectCount() const { return reconnect_; }

private:
    // Sends an event frame already printed from its value (the Emit forms).
    void SendEventFrame(const std::string& frame);
    // WebSocket callbacks.
    void OnOpen();
    void OnMessage(std::string_view text);
    void OnError(const std::string& message);
    void OnClose();
    void HandleOpen(const Packet& packet);
    void HandlePing();
    void HandlePong();
    void HandleMessage(const Packet& packet);

    void RunSocketThread(std::shared_ptr<engine::WebSocket> ws);
    void RunPingThread(std::shared_ptr<engine::WebSocket> ws);
    // false when the sleep was cut short by a stop.
    bool KeeperSleep(int32_t ms);
    // The connected keeper's sleep: also cut short when the WebSocket's state changes after the
    // keeper read closes_ as seen.
    bool KeeperWatch(int32_t ms, uint64_t seen);
    // Counts a change of the WebSocket's state for the keeper and wakes it.
    void WakeKeeper();
    bool ProbeSleep(int32_t ms);
    void Heartbeat(engine::WebSocket& ws);
    void WakeWorkers();
    void JoinWorkers();
    // Hands every queued event and acknowledgement to its handlers; false when one of them
    // deleted this client (the rest is dropped).
    bool DeliverArrivals();
    int64_t arrivalDrain_ = 0;
    bool LoggedIn() const { return loggedIn_.load(); }

    std::shared_ptr<engine::WebSocket> ws_;
    std::shared_ptr<SocketReconnectCount> reconnect_;
    // Cleared when this object is deleted, so a loop over handlers stops at once when one of
    // them tears the client down.
    std::shared_ptr<std::atomic<bool>> alive_;

    std::atomic<bool> connected_{false};
    std::atomic<bool> wsConnected_{false};
    std::atomic<bool> thPinging_{false};
    std::atomic<bool> isFirstConnect_{true};
    std::atomic<bool> isNotReachable_{false};
    std::atomic<bool> isSocketAbort_{false};
    std::atomic<bool> isPingAbort_{false};
    std::atomic<bool> pingThreadAlive_{false};
    std::atomic<bool> loggedIn_{false};
    std::atomic<bool> isEmitMessage_{false};
    std::atomic<int64_t> emitStartMicros_{0};
    std::atomic<double> pingTime_{0};
    // The server's ping interval from its open packet (0: none yet) and the last heartbeat.
    std::atomic<int32_t> serverPingIntervalMs_{0};
    std::atomic<int64_t> lastHeartbeatMicros_{0};
    bool deleted_ = false;

    mutable std::mutex sidMutex_;
    std::string sid_;

    std::thread socketThread_;
    std::thread pingThread_;
    std::future<void> socketThreadDone_;
    std::future<void> pingThreadDone_;
    std::mutex sleepMutex_;
    std::condition_variable sleepCv_;
    std::atomic<uint64_t> closes_{0};  // WebSocket closes seen (changed under sleepMutex_)

    // Text keys of the notices the keeper posts; the main thread shows one per frame.
    std::mutex queueMutex_;
    std::deque<std::string> queue_;

    mutable std::mutex handlersMutex_;
    std::map<std::string, std::vector<SocketHandler>, std::less<>> handlers_;

    mutable std::mutex ackListMutex_;
    std::deque<Ack> ackList_;
    int32_t packetId_ = 0;

    mutable std::mutex eventQueueLock_;
    std::deque<SocketIOEvent> eventQueue_;
    mutable std::mutex ackQueueLock_;
    std::deque<Packet> ackQueue_;
};

}  // namespace SocketIO
