// The request and reply road of the battle contents (ContentRequests.h).
#include "net/ContentRequests.h"

#include <exception>
#include <map>
#include <string>
#include <utility>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/HookRegistry.h"
#include "enums/UiEnums.h"
#include "diagnostics/Debug.h"
#include "engine/Ref.h"
#include "net/ContentRequestContext.h"
#include "core/NetLog.h"
#include "net/PendingReplies.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "data/RecordFields.h"
#include "state/qoTables.h"

namespace ContentRequests {

namespace {

// Guards the std::get calls in Write: a value that passes here holds the alternative its kind
// reads. UserId answers false because Payload fills that key itself and never spends a value on
// it.
bool Fits(Kind kind, const Value& v) {
    switch (kind) {
        case Kind::Int:
        case Kind::Long:
            return std::holds_alternative<int64_t>(v);
        case Kind::Bool:
            return std::holds_alternative<bool>(v);
        case Kind::Double:
            // Whole numbers count as doubles too, since a caller's integer sits in the variant as
            // int64_t; Write converts it, so 5 goes out as 5.0.
            return std::holds_alternative<double>(v) || std::holds_alternative<int64_t>(v);
        case Kind::Text:
            return std::holds_alternative<std::string>(v);
        case Kind::Json:
            return std::holds_alternative<JsonPtr>(v);
        case Kind::UserId:
            return false;
    }
    return false;
}

// Expects a value that Fits accepted, as std::get throws on the wrong alternative. The UserId
// branch never looks at v, so an empty Value will do there.
void Write(SocketJSONObject& o, const Field& f, const Value& v) {
    switch (f.kind) {
        case Kind::Int:
            o.AddField(f.key, static_cast<int32_t>(std::get<int64_t>(v)));
            break;
        case Kind::Long:
            o.AddField(f.key, std::get<int64_t>(v));
            break;
        case Kind::Bool:
            o.AddField(f.key, std::get<bool>(v));
            break;
        case Kind::Double:
            o.AddField(f.key, std::holds_alternative<double>(v) ? std::get<double>(v)
                                                                : static_cast<double>(std::get<int64_t>(v)));
            break;
        case Kind::Text:
            o.AddField(f.key, std::string_view(std::get<std::string>(v)));
            break;
        case Kind::Json: {
            const JsonPtr& j = std::get<JsonPtr>(v);
            // A null pointer still passes Fits, because the variant does hold a JsonPtr. The key
            // then stays in the payload with an array in place of the missing value.
            o.AddField(f.key, j ? j : SocketJSONObject::arr());
            break;
        }
        case Kind::UserId:
            o.AddField(f.key, CFunc::PlayerObjectID());
            break;
    }
}

}  // namespace

// Walks the fields with a second cursor over the values that moves only on keys taking a value.
// With keys userId, eventId, seq and values {7, 2}, userId is filled without moving the cursor, 7
// goes to eventId and 2 to seq. With {7} the walk stops at seq; with {7, 2, 9} the check after the
// loop refuses the leftover 9.
JsonPtr Payload(const Request& r, std::initializer_list<Value> values) {
    auto obj = SocketJSONObject::obj();
    auto v = values.begin();
    for (const Field& f : r.fields) {
        if (f.kind == Kind::UserId) {
            Write(*obj, f, Value{});
            continue;
        }
        // The end test must come first, since Fits dereferences the cursor.
        if (v == values.end() || !Fits(f.kind, *v)) {
            Debug::LogError(std::string(r.log) + ": the values do not fit the request at \"" +
                            std::string(f.key) + "\"; nothing sent");
            return nullptr;
        }
        Write(*obj, f, *v++);
    }
    if (v != values.end()) {
        Debug::LogError(std::string(r.log) + ": more values than keys; nothing sent");
        return nullptr;
    }
    return obj;
}

// A null payload is sent as an empty object. Logging comes before the emit because the emit moves
// the payload away.
void SendPayload(SocketManager& m, const Request& r, JsonPtr payload) {
    if (!payload) payload = SocketJSONObject::obj();
    Debug::Log(std::string(r.log) + NetLog::Redacted(payload), DLogType::NETWORK);
    if (r.spinner) SocketHooks::LoadingPopup(true, 30.0f);
    SocketManager::BattleEndCallback battleEnd;
    if (r.battleEnd) {
        // The reply handler of this same event, replayed by the lost-result recovery.
        engine::Ref<SocketManager> self(&m);
        // The event name is copied into a string because the callback can run after the Request
        // row, which only holds a view, is gone.
        const std::string ev(r.event);
        battleEnd = [self, ev](const SocketIOEvent& e) {
            SocketManager* mm = self.get();
            // The handler is looked up when the callback runs, not when the request is sent. If
            // the manager or the registration is missing by then, nothing happens.
            const SocketEvents::Registration* reg = SocketEvents::Find(ev);
            if (mm && reg) reg->handler(*mm, e);
        };
    }
    m.Emit(r.event, std::move(payload), std::move(battleEnd), true);
}

// The payload is built before any side effect, so values that do not fit leave no spinner on
// screen.
bool Send(SocketManager& m, const Request& r, std::initializer_list<Value> values) {
    JsonPtr payload = Payload(r, values);
    if (!payload) {
        // The context its sender pushed would answer the next request of the event.
        PendingReplies::Dropped(r.event);
        return false;
    }
    SendPayload(m, r, std::move(payload));
    return true;
}

void ClearLastBattleEnd(SocketManager& m) {
    m.lastBattleEnd = nullptr;
    m.BTstrLastEmit.clear();
    m.BTLastEmitObj = nullptr;
}

bool Reply(SocketManager& m, const SocketIOEvent& e, const Request& r,
           const std::function<void(const JsonPtr& data)>& body) {
    // Runs ahead of the result check, so a refused battle end empties the slot as well.
    if (r.clearsSlot) ClearLastBattleEnd(m);
    SocketRequestsDetail::LogReply(m, e);
    if (!SocketRequestsDetail::Succeeded(m, e)) return false;
    // Hidden before the body runs, so a body that throws cannot leave it up, and one that sends a
    // follow-up request keeps the spinner that request shows.
    if (r.spinner) SocketHooks::LoadingPopup(false);
    try {
        body(SocketRequestsDetail::Data(e));
    } catch (const std::exception& ex) {
        SocketRequestsDetail::BadReply(m, ex);
        return false;
    }
    return true;
}

void Push(SocketManager& m, const SocketIOEvent& e, const std::function<void(const JsonPtr& data)>& body) {
    SocketRequestsDetail::LogReply(m, e);
    try {
        body(SocketRequestsDetail::Data(e));
    } catch (const std::exception& ex) {
        Debug::LogError(SocketRequestsDetail::HandlerName(m, e) + ": unreadable push, ignored: " + ex.what());
    }
}

ContentRequestContext& Context(SocketManager& m) {
    if (!m.contentContext) m.contentContext = std::make_shared<ContentRequestContext>();
    return *m.contentContext;
}

// A null or non-object parent also answers none, so lookups can be chained without checking each
// level.
JsonPtr Opt(const JsonPtr& o, std::string_view key) {
    if (!o || !o->IsObject()) return nullptr;
    JsonPtr v = o->GetField(key);
    return qoDB::IsAbsent(v) ? nullptr : v;
}

// Goes through Opt, so a JSON null or a missing parent is reported as a missing key too.
JsonPtr Req(const JsonPtr& o, std::string_view key) {
    JsonPtr v = Opt(o, key);
    if (!v) throw qoDB::RecordParseError("\"" + std::string(key) + "\" is missing");
    return v;
}

// The default decides whether the key is required: without one, Req throws on absence, so *def is
// reached only when def holds a value. The server may send 12 or "12"; both read as 12.
int32_t Int(const JsonPtr& o, std::string_view key, std::optional<int32_t> def) {
    JsonPtr v = def ? Opt(o, key) : Req(o, key);
    if (!v) return *def;
    const auto n = base::CsFormat::ParseInt32(v->IsString() ? std::string(v->str()) : v->Print());
    if (!n) throw qoDB::RecordParseError("\"" + std::string(key) + "\" is no integer");
    return *n;
}

// Works as Int does, for values that can pass 2147483647, such as unique ids.
int64_t Long(const JsonPtr& o, std::string_view key, std::optional<int64_t> def) {
    JsonPtr v = def ? Opt(o, key) : Req(o, key);
    if (!v) return *def;
    const auto n = base::CsFormat::ParseInt64(v->IsString() ? std::string(v->str()) : v->Print());
    if (!n) throw qoDB::RecordParseError("\"" + std::string(key) + "\" is no integer");
    return *n;
}

std::vector<JsonPtr> List(const JsonPtr& o, std::string_view key) {
    std::vector<JsonPtr> out;
    JsonPtr v = Opt(o, key);
    if (!v) return out;
    if (!v->IsArray()) throw qoDB::RecordParseError("\"" + std::string(key) + "\" is not an array");
    for (const auto& c : v->list()) out.push_back(c);
    return out;
}

// Takes two steps, parsing the array as in-game rewards and then turning those into item infos.
// ItemInfos is for arrays whose elements are item infos already.
Items RewardItems(const JsonPtr& o, std::string_view key) {
    JsonPtr v = Opt(o, key);
    if (!v) return {};
    if (!v->IsArray()) throw qoDB::RecordParseError("\"" + std::string(key) + "\" is not an array");
    return qoDB::InGameReward::GetItemInfos(qoDB::InGameReward::GetInGameRewards(v));
}

Items ItemInfos(const JsonPtr& o, std::string_view key, bool hotTime) {
    JsonPtr v = Opt(o, key);
    if (!v) return {};
    if (!v->IsArray()) throw qoDB::RecordParseError("\"" + std::string(key) + "\" is not an array");
    return qoDB::ItemInfo::GetItemInfos(v, hotTime);
}

// Without the tables nothing is applied, yet the popup still opens when asked for.
void GrantDirect(const Items& items, bool popup) {
    qoTables* t = RPro::LT();
    if (t) {
        t->LocalGetRewardsDirect(0, 0, items, EUtil::UIRewardStartType::None);
        t->CheckGetUnitsAndSkillsDirectShow(items, 0, true);
        // What the rewards paid shows on the HUD at once, not at the next screen that redraws it.
        HudCurrency();
    }
    if (!popup) return;
    if (const auto& h = SocketRequestHooks::Get().openStoreResultItems) {
        h(items, nullptr);
    } else {
        // This fallback passes only the call's name; the items do not travel with it.
        BattleContentHooks::Screen("UIStoreResultPopup.SetActive");
    }
}

void HudCurrency() {
    SocketRequestsDetail::Call(SocketRequestHooks::Get().hudUpdateCurrency);
}

}  // namespace ContentRequests

BattleContentHooks& BattleContentHooks::Get() {
    static BattleContentHooks hooks;
    return hooks;
}

// Clears the function objects only. Registered calls and screens live in their own maps and
// survive, as their static registrations run just once.
void BattleContentHooks::ResetForTests() {
    Get() = {};
}

namespace {
// Filled by static registrations before main; read on the main thread only.
std::map<std::string, BattleContentHooks::Call, std::less<>>& Calls() {
    // A function-local static is built on first use. Registrations run during static
    // initialization, whose order across source files is unspecified, so a namespace-scope map
    // might not exist yet when the first one arrives.
    static std::map<std::string, BattleContentHooks::Call, std::less<>> calls;
    return calls;
}
std::map<std::string, std::function<bool()>, std::less<>>& Screens() {
    static std::map<std::string, std::function<bool()>, std::less<>> screens;
    return screens;
}
}  // namespace

// The first registration wins; emplace leaves it in place and the later function is dropped.
bool BattleContentHooks::RegisterCall(std::string_view call, Call fn) {
    if (!Calls().emplace(std::string(call), std::move(fn)).second) {
        Debug::LogError("BattleContentHooks: the call " + std::string(call) + " is registered twice");
        return false;
    }
    return true;
}

bool BattleContentHooks::RegisterScreen(std::string_view screen, std::function<bool()> isOpen) {
    if (!Screens().emplace(std::string(screen), std::move(isOpen)).second) {
        Debug::LogError("BattleContentHooks: the screen " + std::string(screen) + " is registered twice");
        return false;
    }
    return true;
}

// Looks at registrations only; a set isOpen seam does not change the answer.
bool BattleContentHooks::HasScreen(std::string_view screen) {
    return Screens().find(screen) != Screens().end();
}

bool BattleContentHooks::HasCall(std::string_view call) {
    return Calls().find(call) != Calls().end();
}

void BattleContentHooks::Screen(std::string_view call, const SocketJSONObject::Ptr& arg) {
    if (const auto& h = Get().screen) {
        h(call, arg);
        return;
    }
    if (auto it = Calls().find(call); it != Calls().end()) {
        // The argument is null when the caller gave none, so a receiver that reads it has to allow
        // for that.
        it->second(arg);
        return;
    }
    // The message holds only because callers update the player state before they call Screen; keep
    // that order in new handlers.
    Debug::LogWarning(std::string(call) + " not available in this build; the player state is updated");
}

bool BattleContentHooks::IsOpen(std::string_view screen) {
    if (const auto& h = Get().isOpen) return h(screen);
    auto it = Screens().find(screen);
    // An unregistered screen counts as closed, and the end test keeps the call off an invalid
    // iterator.
    return it != Screens().end() && it->second();
}

TOV_HOOK_STRUCT("BattleContentHooks", BattleContentHooks::Get(),
                screen, isOpen, afterGameEnd, showEmoticon, clientHoldsGameEnd,
                levelConditionOffer);
