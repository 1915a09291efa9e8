// SockWebOn: binds the connection events and then every server event of the binding order
// (SocketEventOrder.cpp) to its registered handler, or to the one logging fallback while its
// handler is not written. A reply is matched to its request only by its event name.
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"

using SocketIO::SocketIOComponent;

// The feature files the program reaches only through their registrations (SocketEvents.h).
TOV_SOCKET_EVENTS_LINK(Account);
TOV_SOCKET_EVENTS_LINK(Mission);
TOV_SOCKET_EVENTS_LINK(CharRanking);
TOV_SOCKET_EVENTS_LINK(SeasonPass);
TOV_SOCKET_EVENTS_LINK(KnightsBond);
TOV_SOCKET_EVENTS_LINK(Costume);
TOV_SOCKET_EVENTS_LINK(Manufacture);
TOV_SOCKET_EVENTS_LINK(Collection);
TOV_SOCKET_EVENTS_LINK(Altar);
TOV_SOCKET_EVENTS_LINK(Contents);
TOV_SOCKET_EVENTS_LINK(Deck);
TOV_SOCKET_EVENTS_LINK(Chat);
TOV_SOCKET_EVENTS_LINK(Dual);
TOV_SOCKET_EVENTS_LINK(Lobby);
TOV_SOCKET_EVENTS_LINK(Login);
TOV_SOCKET_EVENTS_LINK(Mail);
TOV_SOCKET_EVENTS_LINK(Notice);
TOV_SOCKET_EVENTS_LINK(BattleTurn);
// The battle contents (net/BattleContentRequests.h).
TOV_SOCKET_EVENTS_LINK(Story);
TOV_SOCKET_EVENTS_LINK(Dungeon);
TOV_SOCKET_EVENTS_LINK(RealTimePvp);
TOV_SOCKET_EVENTS_LINK(FriendlyRoom);
TOV_SOCKET_EVENTS_LINK(Arena);
TOV_SOCKET_EVENTS_LINK(Ranking);
TOV_SOCKET_EVENTS_LINK(Raid);
TOV_SOCKET_EVENTS_LINK(Oru);
TOV_SOCKET_EVENTS_LINK(CharStory);
TOV_SOCKET_EVENTS_LINK(DeckSlot);
TOV_SOCKET_EVENTS_LINK(KingdomReward);
TOV_SOCKET_EVENTS_LINK(Dispatch);
TOV_SOCKET_EVENTS_LINK(Quest);
TOV_SOCKET_EVENTS_LINK(Friend);
TOV_SOCKET_EVENTS_LINK(ChatScreen);
TOV_SOCKET_EVENTS_LINK(GuildInvite);
TOV_SOCKET_EVENTS_LINK(Growth);
TOV_SOCKET_EVENTS_LINK(Equipment);
TOV_SOCKET_EVENTS_LINK(Shop);
TOV_SOCKET_EVENTS_LINK(Summon);
TOV_SOCKET_EVENTS_LINK(Box);
TOV_SOCKET_EVENTS_LINK(Event);
TOV_SOCKET_EVENTS_LINK(ExchangeEvent);
TOV_SOCKET_EVENTS_LINK(Guild);
TOV_SOCKET_EVENTS_LINK(GuildWar);
TOV_SOCKET_EVENTS_LINK(GuildRaidSeason);

namespace {

// Gives the running handler's name to the reply helpers for the length of one delivery.
class ReplyHandlerScope {
public:
    ReplyHandlerScope(std::string_view& slot, std::string_view name) : slot_(slot), before_(slot) {
        slot_ = name;
    }
    ~ReplyHandlerScope() { slot_ = before_; }
    ReplyHandlerScope(const ReplyHandlerScope&) = delete;
    ReplyHandlerScope& operator=(const ReplyHandlerScope&) = delete;

private:
    std::string_view& slot_;
    std::string_view before_;
};

}  // namespace

void SocketManager::Deliver(const SocketIOEvent& e) {
    if (const SocketEvents::Event* bound = SocketEvents::FindInOrder(e.name))
        Run(*bound, SocketEvents::Find(e.name), e);
}

void SocketManager::Run(const SocketEvents::Event& bound, const SocketEvents::Registration* r,
                        const SocketIOEvent& e) {
    if (IsResentRoadRead(e.name))
        std::erase_if(unansweredRoadReads, [&e](const SavedEmit& u) { return u.ev == e.name; });
    ReplyHandlerScope scope(replyHandler_, bound.handler);
    if (const auto code = ResultCode(e); code && *code != 0) {
        ++refusalsReceived_;
        lastRefused_ = e.name;
        ++refusalsByEvent_[e.name];
    }
    if (r) {
        r->handler(*this, e);
        return;
    }
    // The handler is not written yet: the event is logged and changes nothing.
    Debug::Log(std::string(bound.handler) + "  : " + e.ToString(), DLogType::NETWORK);
}

void SocketManager::Bind(SocketIOComponent* s, std::string_view ev, Handler handler) {
    // The client may outlive this manager for a moment at teardown; a dead manager gets nothing.
    engine::Ref<SocketManager> self(this);
    s->On(ev, SocketIO::SocketHandler([self, handler](const SocketIOEvent& e) {
              if (SocketManager* m = self.get()) (m->*handler)(e);
          }));
}

void SocketManager::SockWebOn() {
    SocketIOComponent* s = gameObject() ? gameObject()->GetComponent<SocketIOComponent>() : nullptr;
    socket = s;
    if (!s) {
        engine::EngineLog::Write(engine::LogType::Error,
                                 "SockWebOn: no socket client on the managers object");
        return;
    }
    for (const std::string& fault : SocketEvents::Faults())
        engine::EngineLog::Write(engine::LogType::Error, "SockWebOn: " + fault);
    s->SetReconnectCount(reconnect_);
    // Binding twice never doubles a handler.
    s->ClearHandlers();
    Bind(s, "connect", &SocketManager::Connect);
    Bind(s, "disconnect", &SocketManager::Disconnect);
    // "error" arrives on a WebSocket thread: its handler must not touch the manager.
    s->On("error", SocketIO::SocketHandler([](const SocketIOEvent& e) { SocketError(e); }));
    Bind(s, "account:reConnect", &SocketManager::ReConnect);
    Bind(s, "lobby:getLastBattleEnd", &SocketManager::RecvLastBattleEnd);
    engine::Ref<SocketManager> self(this);
    for (const SocketEvents::Event& ev : SocketEvents::Order()) {
        const SocketEvents::Registration* r = SocketEvents::Find(ev.name);
        s->On(ev.name, SocketIO::SocketHandler([self, &ev, r](const SocketIOEvent& e) {
                  if (SocketManager* m = self.get()) m->Run(ev, r, e);
              }));
    }
}
