/*
 * Runs a Socket.IO client over one WebSocket for the main loop. A keeper thread opens and reopens
 * the link and sends heartbeats, a probe thread pings while the device reports no network, and the
 * WebSocket's callbacks decode incoming frames. Events and awaited answers go into locked queues,
 * which the main loop empties through DeliverArrivals, on an arrival or in Update. Outgoing events
 * are encoded and sent on the caller's thread. Awake creates the WebSocket, Connect starts the two
 * workers, Close asks them to stop, and Delete also joins them.
 */
#include "net/SocketIOComponent.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/CFunc.h"
#include "data/ConfigDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/LoopStamp.h"
#include "core/TovGameOption.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "core/NetUtil.h"
#include "net/SocketHooks.h"

namespace SocketIO {

namespace {

// Taken from the steady clock, so a change of the device's date or time disturbs neither the
// heartbeat nor the measured delay.
int64_t NowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void EngineLine(std::string_view text) {
    engine::EngineLog::Write(engine::LogType::Log, text);
}

// Bad frames are logged whole only up to this many characters.
constexpr size_t kLoggedFrameChars = 200;

// A text of 250 characters becomes its first 200 and three dots; one of exactly 200 is kept whole.
std::string Clip(std::string_view text) {
    if (text.size() <= kLoggedFrameChars) return std::string(text);
    return std::string(text.substr(0, kLoggedFrameChars)) + "...";
}

// The text frame of an event, printed once from its value: "42", the acknowledgement id when one
// is asked for (id >= 0), then ["name"] or ["name",body]. The name goes between the quotes as it is.
std::string EventFrame(int32_t id, std::string_view ev, const SocketJSONObject* data) {
    // The encoder gets no body and writes just the prefix. With id 7, name "mail:list" and a body
    // this gives 427["mail:list",body]; with id -1 and no body, 42["mail:list"].
    std::string s =
        Encoder::Encode(Packet(EnginePacketType::MESSAGE, SocketPacketType::EVENT, 0, "/", id, nullptr));
    s += "[\"";
    s.append(ev);
    s += '"';
    if (data) {
        s += ',';
        s += data->Print();
    }
    s += ']';
    return s;
}

constexpr std::string_view kTitleNoticeKey = "Err_Popup_Auto_TitleMove_Notice";

// The shortest heartbeat period a server's open packet may ask for.
constexpr int32_t kMinHeartbeatMs = 100;

// How long the main loop stays awake for the answer to an event it sent: a server on the same
// host or network answers within it; a far one costs this much of a core, once a request.
constexpr int64_t kReplyAwakeMicros = 500;

}  // namespace

// ---- Ack ----------------------------------------------------------------------------------------

Ack::Ack(int32_t packetId, Action action)
    : packetId(packetId),
      time(CFunc::Now()),
      created(std::chrono::steady_clock::now()),
      action(std::move(action)) {}

// An empty action is allowed: the answer then just uses up its entry.
void Ack::Invoke(const SocketJSONObject::Ptr& body) const {
    if (action) action(body);
}

std::string Ack::ToString() const {
    return "[Ack: packetId=" + std::to_string(packetId) + ", time=" + time.ToString() +
           ", action=" + (action ? "Action" : "") + "]";
}

// ---- Set-up and lifecycle -----------------------------------------------------------------------

SocketIOComponent::SocketIOComponent()
    : reconnect_(std::make_shared<SocketReconnectCount>()),
      alive_(std::make_shared<std::atomic<bool>>(true)) {}

// Delete returns at once when it has already run, so destruction after OnDestroy is harmless.
SocketIOComponent::~SocketIOComponent() {
    Delete();
}

// Handed out by reference, while Awake takes a copy: a change counts for the next WebSocket
// created, not for a running one.
engine::WebSocketSettings& SocketIOComponent::TransportSettings() {
    static engine::WebSocketSettings settings;
    return settings;
}

void SocketIOComponent::Awake() {
    {
        // The lock is needed because HandleOpen writes the session id from a WebSocket callback.
        std::lock_guard lock(sidMutex_);
        sid_.clear();
    }
    packetId_ = 0;
    Debug::Log("PvPURL : " + NetUtil::mpUrl, DLogType::Log);
    engine::WebSocketSettings settings = TransportSettings();
    settings.wakesMainLoop = true;  // its messages go to the arrival drains
    ws_ = std::make_shared<engine::WebSocket>(MakeConnectQuerys(), std::vector<std::string>{}, settings);
    // The four callbacks hold a bare this, so the WebSocket has to be shut down before this object
    // goes; Delete sees to that.
    ws_->SetOnOpen([this] { OnOpen(); });
    ws_->SetOnMessage([this](std::string_view text) { OnMessage(text); });
    ws_->SetOnError([this](const std::string& message) { OnError(message); });
    ws_->SetOnClose([this](uint16_t, const std::string&) { OnClose(); });
    wsConnected_ = false;
    // Stays true until Update sees the first connection; until then FixedUpdate does not look at
    // the network's reachability.
    isFirstConnect_ = true;
    connected_ = false;
    // Replies and pushes are handled as they come, between frames too (the paced loop runs the
    // drain when an arrival wakes it); the frame's own step takes what came before it.
    if (arrivalDrain_ == 0)
        arrivalDrain_ = engine::Runtime::AddArrivalDrain([this, alive = alive_] {
            // The flag has its own shared owner, so this test touches no member of a component
            // that may already be gone.
            if (*alive) DeliverArrivals();
        });
}

void SocketIOComponent::Start() {
    // The value is truncated toward zero, so 1.5 counts as 1 as well.
    const float value = ConfigDataBase::I().GetConfigData("BATTLE_NETWORK_RECONNECT");
    // 0.9 and 2.0 both give false, and so does a missing key if its value reads as 0.
    UseNetworkReconnect = value >= 1.0f && value < 2.0f;
    // Connect does nothing without the WebSocket, so Awake has to run before Start.
    if (autoConnect) Connect();
}

void SocketIOComponent::OnApplicationQuit() {
    Close();
}

void SocketIOComponent::OnDestroy() {
    Delete();
}

// Every parameter begins with '&', so mpUrl must already hold the start of the query. The device
// id is upper-cased for ASCII letters only; its other characters pass unchanged.
std::string SocketIOComponent::MakeConnectQuerys() const {
    const TovGameOption* option = TovGameOption::Inst();
    std::string ud = engine::Device::deviceUniqueIdentifier();
    for (char& c : ud) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    std::string url = NetUtil::mpUrl;
    url += "&os=";
    url += "aos";
    url += "&sc=";
    // The key is sent in either case; its value stays empty without an option set or with
    // IsWebOpen off.
    if (option && option->IsWebOpen) url += "1";
    url += "&ma=0";
    url += "&ud=";
    url += ud;
    Debug::Log("ConnectUrl : " + url, DLogType::Log);
    return url;
}

void SocketIOComponent::Connect() {
    if (deleted_ || !ws_) return;
    // Workers still running mean Connect was already called: starting a second pair would make
    // two keepers race for the one WebSocket.
    if (connected_ && socketThread_.joinable()) return;
    // Workers stopped by Close have ended or are ending but are still joinable, and assigning to a
    // joinable std::thread terminates the program.
    JoinWorkers();
    loggedIn_ = CFunc::PlayerObjectID() != 0;
    isSocketAbort_ = false;
    isPingAbort_ = false;
    // Means that a connection is wanted, not that the link is up, which is what wsConnected_
    // records. It must be set before the threads start, or their loops would end at once.
    connected_ = true;
    // The promise lets JoinWorkers wait for the worker with a time limit, which std::thread::join
    // does not offer.
    std::promise<void> socketDone;
    socketThreadDone_ = socketDone.get_future();
    // The worker holds its own shared pointer to the WebSocket, so the object lives as long as the
    // thread uses it.
    socketThread_ = std::thread([this, ws = ws_, done = std::move(socketDone)]() mutable {
        RunSocketThread(ws);
        done.set_value();
    });
    std::promise<void> pingDone;
    pingThreadDone_ = pingDone.get_future();
    pingThread_ = std::thread([this, ws = ws_, done = std::move(pingDone)]() mutable {
        RunPingThread(ws);
        done.set_value();
    });
}

// Says goodbye to the server first, while the link is still up: once connected_ is false the
// keeper leaves its loop and closes the WebSocket. The workers are not joined here; the next
// Connect or Delete does it.
void SocketIOComponent::Close() {
    EmitClose();
    connected_ = false;
    WakeWorkers();
}

// The order matters: the flags stop new work, the wake ends the sleeps, the shutdown frees a
// keeper blocked in a connect, and only then are the threads joined and the WebSocket released.
void SocketIOComponent::Delete() {
    if (deleted_) return;
    deleted_ = true;
    // Callers further up the stack, such as a handler loop in EmitEvent, hold a copy of this flag
    // and return without touching members.
    alive_->store(false);
    if (arrivalDrain_ != 0) engine::Runtime::RemoveArrivalDrain(arrivalDrain_);
    arrivalDrain_ = 0;
    isSocketAbort_ = true;
    isPingAbort_ = true;
    WakeWorkers();
    // Shutdown interrupts a blocking connect of the keeper and ends the WebSocket's own threads.
    if (ws_) ws_->Shutdown();
    JoinWorkers();
    const bool hadSocket = ws_ != nullptr;
    ws_.reset();
    connected_ = false;
    wsConnected_ = false;
    if (hadSocket) EngineLine("SocketIOComponent Delete~!!");
}

void SocketIOComponent::WakeWorkers() {
    // Taking the lock orders this wake after a worker's check of its stop flags.
    std::lock_guard lock(sleepMutex_);
    sleepCv_.notify_all();
}

void SocketIOComponent::JoinWorkers() {
    auto join = [this](std::thread& t, std::future<void>& done, const char* name) {
        if (!t.joinable()) return;
        if (done.valid() && done.wait_for(stopBound) != std::future_status::ready) {
            engine::EngineLog::Write(engine::LogType::Error,
                                     std::string("SocketIOComponent: the ") + name + " did not stop in time");
        }
        // The time limit above only decides when the delay is logged; this join still waits until
        // the thread has ended.
        t.join();
    };
    join(socketThread_, socketThreadDone_, "connection keeper");
    join(pingThread_, pingThreadDone_, "ping probe");
}

void SocketIOComponent::SetReconnectCount(std::shared_ptr<SocketReconnectCount> count) {
    if (!count) return;
    // The keeper copies the pointer under this same lock, so it finishes an attempt with the old
    // counter and takes the new one on its next pass.
    std::lock_guard lock(sleepMutex_);
    reconnect_ = std::move(count);
}

std::string SocketIOComponent::sid() const {
    std::lock_guard lock(sidMutex_);
    return sid_;
}

size_t SocketIOComponent::QueuedForMainThread() const {
    // The two queues are locked one after the other, so the sum is a momentary figure and not an
    // exact state of both.
    size_t n = 0;
    {
        std::lock_guard lock(eventQueueLock_);
        n += eventQueue_.size();
    }
    std::lock_guard lock(ackQueueLock_);
    return n + ackQueue_.size();
}

// ---- Per-frame and fixed steps ------------------------------------------------------------------

void SocketIOComponent::Update() {
    // Runs once a frame: one notice, the arrivals, a change of the link, then one expired answer.
    // After each step that calls outside code it stops if this component was deleted meanwhile.
    if (deleted_ || !ws_) return;
    loggedIn_ = CFunc::PlayerObjectID() != 0;
    // A local copy of the shared flag stays readable even when a handler destroys this component.
    const auto alive = alive_;

    std::optional<std::string> notice;
    {
        // At most one notice is taken per frame. It is moved out under the lock and shown after
        // it, so the keeper is not held up by the popup.
        std::lock_guard lock(queueMutex_);
        if (!queue_.empty()) {
            notice = std::move(queue_.front());
            queue_.pop_front();
        }
    }
    if (notice) {
        SocketHooks::EnterPopup(true, qoLocalization::Get(*notice));
        if (!*alive) return;
    }

    if (!DeliverArrivals()) return;

    // Compares the link with its state at the previous frame, so a drop and return between two
    // frames raises neither event. Messages queued before a drop have already been delivered above
    // when "disconnect" is raised.
    const bool now = ws_->IsConnected();
    if (now != wsConnected_) {
        wsConnected_ = now;
        if (now) {
            isFirstConnect_ = false;
            EngineLine("Update Client Connect~!!!!!");
            EmitEvent("connect");
        } else {
            EngineLine("Update Client Disconnect~!!!!!");
            EmitEvent("disconnect");
        }
        if (!*alive) return;
    }

    std::lock_guard lock(ackListMutex_);
    if (!ackList_.empty()) {
        // New entries are appended, so the front is the oldest. At most one expires per frame, and
        // its action is never called.
        const auto age = std::chrono::steady_clock::now() - ackList_.front().created;
        if (std::chrono::duration<double>(age).count() >= ackExpirationTime) ackList_.pop_front();
    }
}

// Answers false when this component is deleted, before or during the delivery; the caller must
// then not touch its members again.
bool SocketIOComponent::DeliverArrivals() {
    if (deleted_ || !ws_) return false;
    const auto alive = alive_;
    // The queue is taken whole and delivered without its lock, so the receive thread never waits
    // for a slow handler, and a handler may tear this client down (the rest is then dropped).
    std::deque<SocketIOEvent> events;
    {
        std::lock_guard lock(eventQueueLock_);
        events.swap(eventQueue_);
    }
    // Raised once for a batch, not once for each message, and before the first handler runs.
    if (!events.empty()) ++engine::detail::intakeGeneration;
    for (const auto& e : events) {
        EmitEvent(e);
        if (!*alive) return false;
    }

    // Events go before answers, even when an answer arrived first; the order within each queue is
    // kept.
    std::deque<Packet> acks;
    {
        std::lock_guard lock(ackQueueLock_);
        acks.swap(ackQueue_);
    }
    if (!acks.empty()) ++engine::detail::intakeGeneration;
    for (const auto& p : acks) {
        InvokeAck(p);
        if (!*alive) return false;
    }
    return true;
}

void SocketIOComponent::FixedUpdate() {
    // The probe thread acts on this flag. While the option is off or no connection has been seen,
    // the flag is left as it was.
    if (UseNetworkReconnect && !isFirstConnect_ && ws_) {
        isNotReachable_ = engine::Device::internetReachability() == engine::NetworkReachability::NotReachable;
    }
}

// ---- Handlers -----------------------------------------------------------------------------------

void SocketIOComponent::On(std::string_view ev, SocketHandler callback) {
    std::lock_guard lock(handlersMutex_);
    auto it = handlers_.find(ev);
    if (it == handlers_.end()) it = handlers_.emplace(std::string(ev), std::vector<SocketHandler>{}).first;
    // Handlers run in the order they were added, and one added twice runs twice.
    it->second.push_back(std::move(callback));
}

void SocketIOComponent::Off(std::string_view ev, const SocketHandler& callback) {
    std::lock_guard lock(handlersMutex_);
    auto it = handlers_.find(ev);
    if (it == handlers_.end()) return;
    auto& list = it->second;
    for (auto h = list.begin(); h != list.end(); ++h) {
        // Removes the first equal handler and no more, so a handler added twice needs two calls.
        if (*h == callback) {
            list.erase(h);
            // An event without handlers keeps no entry. The erase also destroys the list, so the
            // loop must not go on after it.
            if (list.empty()) handlers_.erase(it);
            return;
        }
    }
}

void SocketIOComponent::ClearHandlers() {
    std::lock_guard lock(handlersMutex_);
    handlers_.clear();
}

size_t SocketIOComponent::HandlerCount(std::string_view ev) const {
    std::lock_guard lock(handlersMutex_);
    auto it = handlers_.find(ev);
    return it == handlers_.end() ? 0 : it->second.size();
}

void SocketIOComponent::EmitEvent(std::string_view type) {
    EmitEvent(SocketIOEvent(std::string(type)));
}

// Handlers run on the calling thread: the WebSocket callbacks raise "open", "error" and "close"
// directly, while received events and "connect" and "disconnect" come from the main loop.
void SocketIOComponent::EmitEvent(const SocketIOEvent& ev) {
    std::vector<SocketHandler> list;
    {
        std::lock_guard lock(handlersMutex_);
        auto it = handlers_.find(ev.name);
        if (it == handlers_.end()) return;
        // The copy lets a handler call On or Off without waiting for a lock its own thread holds.
        // A handler removed during the round still gets this event.
        list = it->second;
    }
    const auto alive = alive_;
    for (const auto& h : list) {
        if (!*alive) return;
        // One failing handler neither stops the others nor the frame.
        try {
            h(ev);
        } catch (const std::exception& e) {
            engine::EngineLog::Write(engine::LogType::Exception,
                                     "Handler of \"" + ev.name + "\" failed: " + std::string(e.what()));
        } catch (...) {
            engine::EngineLog::Write(engine::LogType::Exception, "Handler of \"" + ev.name + "\" failed");
        }
    }
}

// ---- Sending --------------------------------------------------------------------------------------

void SocketIOComponent::Emit(std::string_view ev) {
    // The id -1 asks the server for no acknowledgement.
    SendEventFrame(EventFrame(-1, ev, nullptr));
}

void SocketIOComponent::Emit(std::string_view ev, Ack::Action action) {
    // The first id after Awake is 1, and ids rise by one for each emit that waits for an answer.
    const int32_t id = ++packetId_;
    // Listed before the frame leaves, so an answer that comes back at once finds it.
    {
        std::lock_guard lock(ackListMutex_);
        ackList_.emplace_back(id, std::move(action));
    }
    SendEventFrame(EventFrame(id, ev, nullptr));
}

void SocketIOComponent::Emit(std::string_view ev, const SocketJSONObject& data) {
    SendEventFrame(EventFrame(-1, ev, &data));
}

void SocketIOComponent::Emit(std::string_view ev, const SocketJSONObject& data, Ack::Action action) {
    const int32_t id = ++packetId_;
    {
        // The entry has to be in the list before the send, because HandleMessage discards an
        // answer whose id it does not find.
        std::lock_guard lock(ackListMutex_);
        ackList_.emplace_back(id, std::move(action));
    }
    SendEventFrame(EventFrame(id, ev, &data));
}

void SocketIOComponent::EmitMessage(int32_t id, std::string_view raw) {
    emitStartMicros_ = NowMicros();
    // Set after the start time: OnMessage reads that time once it sees this flag, possibly on
    // another thread.
    isEmitMessage_ = true;
    EmitPacket(Packet(EnginePacketType::MESSAGE, SocketPacketType::EVENT, 0, "/", id,
                      SocketJSONObject::Create(raw)));
    engine::Runtime::AwaitArrival(kReplyAwakeMicros);
}

void SocketIOComponent::SendEventFrame(const std::string& frame) {
    emitStartMicros_ = NowMicros();
    isEmitMessage_ = true;
    // As EmitPacket: an emit never fails towards its caller.
    try {
        // The loop is kept awake just when the send succeeded; without a sent frame there is no
        // answer to wait for.
        if (ws_ && ws_->Send(frame)) engine::Runtime::AwaitArrival(kReplyAwakeMicros);
    } catch (const std::exception&) {
    }
}

// Leaves the Socket.IO namespace first and closes the underlying engine session after it, since no
// message may follow the close packet.
void SocketIOComponent::EmitClose() {
    EmitPacket(Packet(EnginePacketType::MESSAGE, SocketPacketType::DISCONNECT, 0, "/", -1,
                      SocketJSONObject::Create(std::string_view())));
    EmitPacket(Packet(EnginePacketType::CLOSE));
}

void SocketIOComponent::EmitPacket(const Packet& packet) {
    // An emit never fails towards its caller; a frame sent while the link is down is lost.
    try {
        const std::string frame = Encoder::Encode(packet);
        if (ws_) ws_->Send(frame);
    } catch (const std::exception&) {
    }
}

void SocketIOComponent::InvokeAck(const Packet& packet) {
    std::optional<Ack> ack;
    {
        std::lock_guard lock(ackListMutex_);
        for (auto it = ackList_.begin(); it != ackList_.end(); ++it) {
            if (it->packetId == packet.id) {
                // Moved out and erased under the lock, but called after it is released: an action
                // may itself emit with an action, which takes the same lock. An entry that expired
                // meanwhile is not found, and the answer is dropped.
                ack = std::move(*it);
                ackList_.erase(it);
                break;
            }
        }
    }
    if (ack) ack->Invoke(packet.json);
}

// ---- WebSocket callbacks (WebSocket threads) ----------------------------------------------------

void SocketIOComponent::OnOpen() {
    // HandleOpen raises the same event for the server's open packet, so an "open" handler can run
    // twice for one connection.
    EmitEvent("open");
    engine::Runtime::WakeMainLoop();  // the next frame's step raises "connect"
}

void SocketIOComponent::OnError(const std::string& message) {
    Debug::Log("Server Error :" + message, DLogType::Log);
    EmitEvent("error");
}

void SocketIOComponent::OnClose() {
    EmitEvent("close");
    engine::Runtime::WakeMainLoop();  // the next frame's step raises "disconnect"
    WakeKeeper();
}

void SocketIOComponent::WakeKeeper() {
    std::lock_guard lock(sleepMutex_);
    // Counted under the lock the keeper waits with, so the change cannot slip in between its check
    // and its sleep.
    ++closes_;
    sleepCv_.notify_all();
}

void SocketIOComponent::OnMessage(std::string_view text) {
    // The first frame after an emit ends the measurement, whatever its kind. Sent at 1000000 and
    // received at 1045500 microseconds gives 45.5 ms.
    if (isEmitMessage_.exchange(false)) {
        pingTime_ = static_cast<double>(NowMicros() - emitStartMicros_.load()) / 1000.0;
    }
    const DecodeResult r = Decoder::Decode(text);
    if (!r.packet) {
        Debug::LogError(Clip(r.error));
        return;
    }
    // A bad body is logged, but the packet is still handled by its type.
    if (!r.bodyError.empty()) Debug::LogError(Clip(r.bodyError));
    const Packet& p = *r.packet;
    switch (p.enginePacketType) {
        case EnginePacketType::OPEN:
            HandleOpen(p);
            break;
        case EnginePacketType::CLOSE:
            // Only the event is raised here; the link itself is left to the WebSocket.
            EmitEvent("close");
            break;
        case EnginePacketType::PING:
            HandlePing();
            break;
        case EnginePacketType::PONG:
            HandlePong();
            break;
        case EnginePacketType::MESSAGE:
            HandleMessage(p);
            break;
        default:
            break;
    }
}

void SocketIOComponent::HandleOpen(const Packet& packet) {
    if (packet.json) {
        if (auto sid = packet.json->GetField("sid"); sid && sid->IsString()) {
            std::lock_guard lock(sidMutex_);
            sid_ = sid->str();
        }
        // The heartbeat follows the server's interval (a standard server drops a silent client),
        // but a server cannot make it flood the link.
        const int32_t interval = packet.json->GetFieldInt("pingInterval", 0);
        // An interval of 25000 is kept, 20 becomes 100, and a missing, zero or negative one gives
        // 0, which turns the heartbeat off.
        serverPingIntervalMs_ = interval <= 0 ? 0 : std::max(interval, kMinHeartbeatMs);
        // Counts the opening as a beat, so the first ping is due one interval later.
        lastHeartbeatMicros_ = NowMicros();
    }
    EmitEvent("open");
}

void SocketIOComponent::HandlePing() {
    EmitPacket(Packet(EnginePacketType::PONG));
}

void SocketIOComponent::HandlePong() {
    // The probe's loop reads this after its current sleep and then stops pinging.
    thPinging_ = false;
}

void SocketIOComponent::HandleMessage(const Packet& packet) {
    if (!packet.json) return;
    if (packet.socketPacketType == SocketPacketType::ACK) {
        bool pending = false;
        {
            // Looks but does not remove: InvokeAck takes the entry out on the main loop. An answer
            // nobody waits for, or one that came after its entry expired, stops here.
            std::lock_guard lock(ackListMutex_);
            for (const auto& a : ackList_) {
                if (a.packetId == packet.id) {
                    pending = true;
                    break;
                }
            }
        }
        if (!pending) return;
        {
            std::lock_guard lock(ackQueueLock_);
            // Queued before the main loop is woken, so the drain finds it.
            ackQueue_.push_back(packet);
        }
        engine::Runtime::WakeForArrival();
        return;
    }
    if (packet.socketPacketType == SocketPacketType::EVENT) {
        ParseResult r = Parser::Parse(*packet.json);
        if (!r.event) {
            Debug::LogError(Clip(r.error));
            return;
        }
        {
            std::lock_guard lock(eventQueueLock_);
            // The body is parsed here, off the main loop, so the handlers get a finished event.
            eventQueue_.push_back(std::move(*r.event));
        }
        // The main loop hands it to its handlers at once, between frames; the frames keep their pace.
        engine::Runtime::WakeForArrival();
    }
}

// ---- Workers --------------------------------------------------------------------------------------

bool SocketIOComponent::KeeperSleep(int32_t ms) {
    // A set keeperSleep replaces the wait; the stop flags still decide the answer below.
    if (keeperSleep) {
        keeperSleep(ms);
    } else {
        std::unique_lock lock(sleepMutex_);
        sleepCv_.wait_for(lock, std::chrono::milliseconds(std::max(0, ms)),
                          [this] { return !connected_ || isSocketAbort_; });
    }
    // False tells the keeper to leave its loop, whether the wait ran out or was cut short.
    return connected_ && !isSocketAbort_;
}

// Unlike KeeperSleep this also ends when a close was counted since seen was read, so a lost link
// is noticed without waiting out the time.
bool SocketIOComponent::KeeperWatch(int32_t ms, uint64_t seen) {
    if (keeperSleep) return KeeperSleep(disconnectCheck);  // the tests tell its sleeps by length
    std::unique_lock lock(sleepMutex_);
    sleepCv_.wait_for(lock, std::chrono::milliseconds(std::max(0, ms)),
                      [&] { return !connected_ || isSocketAbort_ || closes_ != seen; });
    return connected_ && !isSocketAbort_;
}

// Has its own abort flag, so the probe's waits do not depend on the keeper's.
bool SocketIOComponent::ProbeSleep(int32_t ms) {
    std::unique_lock lock(sleepMutex_);
    sleepCv_.wait_for(lock, std::chrono::milliseconds(std::max(0, ms)),
                      [this] { return !connected_ || isPingAbort_; });
    return connected_ && !isPingAbort_;
}

void SocketIOComponent::Heartbeat(engine::WebSocket& ws) {
    const int32_t interval = serverPingIntervalMs_;
    if (interval <= 0) return;
    const int64_t now = NowMicros();
    // Widened to 64 bits before the multiplication: in 32 bits an interval above 2147483 ms would
    // overflow.
    if (now - lastHeartbeatMicros_ < int64_t{interval} * 1000) return;
    // Stamped before the send, so a failed ping is not repeated until the next interval.
    lastHeartbeatMicros_ = now;
    ws.Send(Encoder::Encode(Packet(EnginePacketType::PING)));
}

// Each pass either watches a live link or makes one attempt to open it. With a login, attempts are
// delayed and counted up to a limit; without one, they go on with no limit and pause only after a
// failure.
void SocketIOComponent::RunSocketThread(std::shared_ptr<engine::WebSocket> ws) {
    while (connected_ && !isSocketAbort_) {
        // Read before the link is checked: a close that comes right after the check then differs
        // from seen, and KeeperWatch returns at once.
        const uint64_t seen = closes_;
        if (ws->IsConnected()) {
            Heartbeat(*ws);
            // Up to the next heartbeat at most.
            int32_t wait = disconnectCheck;
            if (const int32_t interval = serverPingIntervalMs_; interval > 0) {
                const int64_t dueMs = (lastHeartbeatMicros_ + int64_t{interval} * 1000 - NowMicros()) / 1000;
                // With a beat due in 10 ms the wait is 11: the division drops the fraction, and
                // the added 1 keeps the keeper from waking just too early. An overdue beat gives
                // 0, and disconnectCheck is the upper bound.
                wait = static_cast<int32_t>(std::clamp<int64_t>(dueMs + 1, 0, wait));
            }
            if (!KeeperWatch(wait, seen)) break;
            continue;
        }
        if (LoggedIn()) {
            if (!KeeperSleep(reconnectDelay)) break;
            std::shared_ptr<SocketReconnectCount> rc;
            {
                std::lock_guard lock(sleepMutex_);
                rc = reconnect_;
            }
            int32_t count = rc->isReConnectCount.load();
            const int32_t max = rc->isReConnectMaxCount.load();
            // With a maximum of 3, the counts 0, 1 and 2 each allow an attempt, and a count of 3
            // queues the notice for Update instead. A count above the maximum does neither.
            if (count < max) {
                Debug::Log("RunSocketThread Socket ReConnect Count : " + std::to_string(count),
                           DLogType::Log);
                // The result is not needed here: the next pass asks IsConnected, and the attempt
                // counts either way.
                ws->Connect();
                // Counted only when the main thread did not reset the count meanwhile.
                rc->isReConnectCount.compare_exchange_strong(count, count + 1);
            } else if (count == max) {
                std::lock_guard lock(queueMutex_);
                queue_.emplace_back(kTitleNoticeKey);
            }
        } else {
            Debug::Log("RunSocketThread Socket Connect~!!!!", DLogType::Log);
            // A successful connect skips the pause and goes straight to watching the link.
            if (!ws->Connect() && !KeeperSleep(failedConnectPause)) break;
        }
    }
    Debug::Log("RunSocketThread Socket Close~!!!!", DLogType::Log);
    // The keeper closes the WebSocket itself on its way out, which is how Close takes effect
    // without blocking its caller.
    ws->Close();
}

void SocketIOComponent::RunPingThread(std::shared_ptr<engine::WebSocket> ws) {
    pingThreadAlive_ = true;
    // Both settings are in seconds and become whole milliseconds, so 1.5 gives 1500.
    const auto timeout = std::chrono::milliseconds(static_cast<int64_t>(std::floor(pingTimeout * 1000.0f)));
    const int32_t interval = static_cast<int32_t>(std::floor(pingInterval * 1000.0f));
    while (connected_ && !isPingAbort_) {
        // Probes just in the doubtful case: the device reports no network while the WebSocket
        // still counts as connected.
        if (isNotReachable_ && ws->IsConnected()) {
            thPinging_ = true;
            const auto start = std::chrono::steady_clock::now();
            // Pings again after every interval until a pong clears the flag, the link drops or the
            // timeout passes.
            while (ws->IsConnected() && thPinging_ && std::chrono::steady_clock::now() - start < timeout) {
                EngineLine("RunPingThread EmitPacket PING");
                ws->Send(Encoder::Encode(Packet(EnginePacketType::PING)));
                if (!ProbeSleep(interval)) break;
            }
            // The inner loop also ends on a stop request, which must not be taken for a missing
            // pong.
            if (!connected_ || isPingAbort_) break;
            // Asks the device again, because the flag may be out of date: if the network has come
            // back, the link is kept even without a pong.
            if (ws->IsConnected() && thPinging_ &&
                engine::Device::internetReachability() == engine::NetworkReachability::NotReachable) {
                EngineLine("RunPingThread webSocket Close");
                thPinging_ = false;
                ws->Close();
                WakeKeeper();  // the keeper reconnects now, not at its next look
            }
        }
        if (!ProbeSleep(reconnectDelay)) break;
    }
    pingThreadAlive_ = false;
}

}  // namespace SocketIO
