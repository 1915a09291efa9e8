// The request and reply road of the battle contents (battle ends, real-time PvP, dungeons,
// arenas, rankings, the world raid, sponsor codes, friendly rooms), told once so the areas do
// not each write it again:
//
// - a Request row names the event, the log text, the payload keys in their wire order with
//   their kinds, whether the spinner shows and whether the request passes its own reply handler
//   as the battle-end handler kept for the lost-result recovery;
// - Send builds the payload from the row and the values (in the row's order; "userId" keys are
//   filled with the player's object id), logs it and emits it with resending on;
// - Reply runs the common reply steps of the row: the lost-result slot emptied first for
//   battle-end replies, the log line, the result-code check (a non-zero code goes to the
//   reconnection error check and nothing else is applied), the spinner hidden, then the
//   area's body with the reply's "data"; a body that finds the reply unreadable throws
//   RecordParseError, which is logged and applies nothing further.
//
// The areas keep one row per request next to its Send operation and register their reply
// handlers in their own files (TOV_SOCKET_EVENT_FN). Screens and battle parts that are not in
// this build are reached through BattleContentHooks: every such call is named, logged when
// nobody answers it, and the player state is updated before it either way.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/SocketJSONObject.h"
#include "net/SocketIOEvent.h"

class SocketManager;
struct ContentRequestContext;

namespace qoDB {
class ItemInfo;
class StageCompleteInfo;
}  // namespace qoDB

namespace ContentRequests {

using JsonPtr = SocketJSONObject::Ptr;
using Items = std::vector<std::shared_ptr<qoDB::ItemInfo>>;

// How a payload key is written.
enum class Kind {
    UserId,  // the player's object id (64-bit); takes no value
    Int,     // 32-bit integer
    Long,    // 64-bit integer
    Bool,    // JSON boolean
    Double,  // JSON number
    Text,    // JSON string
    Json,    // a value built by the caller (object or array), written as it is
};

struct Field {
    std::string_view key;
    Kind kind = Kind::Int;
};

struct Request {
    std::string_view event;
    std::string_view log;  // the log text written before the payload
    std::vector<Field> fields;
    bool spinner = true;
    // The reply handler of this event is passed as the battle-end handler (lost-result recovery).
    bool battleEnd = false;
    // Its reply empties the lost-result slot before anything else.
    bool clearsSlot = false;
};

using Value = std::variant<int64_t, bool, double, std::string, JsonPtr>;

// Builds the row's payload from the values (one per key that is not Kind::UserId, in order).
// A value list that does not fit the row is a fault of the caller: logged, nothing sent.
JsonPtr Payload(const Request& r, std::initializer_list<Value> values);
// Payload, log, spinner and emit. Answers false when nothing was sent.
bool Send(SocketManager& m, const Request& r, std::initializer_list<Value> values = {});
// The same with a payload built by the caller (nested arrays).
void SendPayload(SocketManager& m, const Request& r, JsonPtr payload);

// The common reply steps, then body(data) for a zero code; data is the reply's "data" (none when
// absent). Answers whether the body ran to its end.
bool Reply(SocketManager& m, const SocketIOEvent& e, const Request& r,
           const std::function<void(const JsonPtr& data)>& body);
// A server push: logged and read without a result-code check.
void Push(SocketManager& m, const SocketIOEvent& e, const std::function<void(const JsonPtr& data)>& body);

// Empties the lost-result slot (handler, event name and payload together).
void ClearLastBattleEnd(SocketManager& m);

// The request context of these areas (ContentRequestContext.h), created on first use.
ContentRequestContext& Context(SocketManager& m);

// ---- reading replies -------------------------------------------------------------------------
// A member; none when absent or null.
JsonPtr Opt(const JsonPtr& o, std::string_view key);
// A required member; RecordParseError when absent.
JsonPtr Req(const JsonPtr& o, std::string_view key);
// An integer member read from its printed text; def when absent; RecordParseError when present
// but no integer.
int32_t Int(const JsonPtr& o, std::string_view key, std::optional<int32_t> def = std::nullopt);
int64_t Long(const JsonPtr& o, std::string_view key, std::optional<int64_t> def = std::nullopt);
// The elements of an array member (empty when absent); RecordParseError when it is no array.
std::vector<JsonPtr> List(const JsonPtr& o, std::string_view key);
// The item infos of a reward array ("items", "rewards"); empty when absent.
Items RewardItems(const JsonPtr& o, std::string_view key);
// The item infos of an item-info array; empty when absent.
Items ItemInfos(const JsonPtr& o, std::string_view key, bool hotTime = false);

// ---- the player state ---------------------------------------------------------------------------
// Applies items at once (qoTables.LocalGetRewardsDirect), presents the obtained units and spells
// (CheckGetUnitsAndSkillsDirectShow, sent) and, with popup, opens the obtained-items popup.
void GrantDirect(const Items& items, bool popup);
// Refreshes the lobby HUD's currencies when it exists.
void HudCurrency();

}  // namespace ContentRequests

// The screens and battle parts the battle-content replies lead to. A screen registers the calls
// it answers in its own source file:
//
//   TOV_CONTENT_CALL("UIDailyDungeon.Initialize", [](const SocketJSONObject::Ptr& data) {...});
//   TOV_CONTENT_SCREEN("UIDailyDungeon", [] { return UIDailyDungeon::GetActive(); });
//
// A call nobody registered is logged by name ("<screen>.<call> not available") after the player
// state has been updated, so the road is never silently cut. The function objects below are test
// seams: set, they take every call instead of the registered ones.
struct BattleContentHooks {
    using Call = std::function<void(const SocketJSONObject::Ptr& arg)>;
    // False (and an error line) for a name registered twice.
    static bool RegisterCall(std::string_view call, Call fn);
    static bool RegisterScreen(std::string_view screen, std::function<bool()> isOpen);
    static bool HasCall(std::string_view call);
    static bool HasScreen(std::string_view screen);

    // A screen call by name ("UIDailyDungeon.Initialize", "UIFormation.RecvColosseumStart",
    // "StageManager.GameStartPvPInfo", ...) with its argument: the reply's data or a small object
    // the handler built. Unset: the call is logged.
    std::function<void(std::string_view call, const SocketJSONObject::Ptr& arg)> screen;
    // Whether a screen is open (UIFormation, UIArena_Tower, UIWeeklydungeon, ...). Unset: false.
    std::function<bool(std::string_view screen)> isOpen;
    // GameLogic_Total.OnAfterGameEnd with the result record: the battle client queues its
    // game-end command and the result screen follows. Unset: logged; the record stays in
    // ContentRequestContext::lastResult either way.
    std::function<void(const std::shared_ptr<qoDB::StageCompleteInfo>& result)> afterGameEnd;
    // BattleEmoticonController.ShowEmoticon, when the battle client and its controller exist.
    std::function<void(int64_t userId, int32_t type, int32_t number)> showEmoticon;
    // Whether the battle client holds its own game-end action (it ended the battle itself).
    std::function<bool()> clientHoldsGameEnd;
    // CFunc.GetOnConditionPopup for reaching an account level: whether an offer exists. Unset: none.
    std::function<bool(int32_t level)> levelConditionOffer;

    static BattleContentHooks& Get();
    static void ResetForTests();

    // The calls: the test seam when set, else the registered call, else a log line.
    static void Screen(std::string_view call, const SocketJSONObject::Ptr& arg = nullptr);
    static bool IsOpen(std::string_view screen);
};

#define TOV_CONTENT_CONCAT2(a, b) a##b
#define TOV_CONTENT_CONCAT(a, b) TOV_CONTENT_CONCAT2(a, b)
// Registers a screen's answer to a battle-content call; write at namespace scope in its source file.
#define TOV_CONTENT_CALL(name, fn)                                                         \
    [[maybe_unused]] static const bool TOV_CONTENT_CONCAT(tovContentCall_, __COUNTER__) = \
        ::BattleContentHooks::RegisterCall(name, fn)
// Registers whether a screen is open, for BattleContentHooks::IsOpen.
#define TOV_CONTENT_SCREEN(name, fn)                                                         \
    [[maybe_unused]] static const bool TOV_CONTENT_CONCAT(tovContentScreen_, __COUNTER__) = \
        ::BattleContentHooks::RegisterScreen(name, fn)
