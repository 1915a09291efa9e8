// The chat requests and replies behind the chat screen, and the chat message push.
#include <optional>
#include <string>

#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/ChatManager.h"
#include "core/CFunc.h"
#include "core/Prompts.h"
#include "engine/Time.h"
#include "net/ChatRepeatGuard.h"
#include "net/ChatRequests.h"
#include "state/EquipmentItem.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "net/ContentRequests.h"
#include "net/SocketEvents.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/LoginRecords.h"
#include "data/RecordFields.h"

// Sends the chat screen's requests and applies the replies and pushed messages to the ChatManager
// store, then tells the screens by name to redraw. A constant describes each request's event and
// argument fields; the ChatRequests functions pass it to Send, and the event's handler passes the
// same constant to Reply with a callback for the data. Callbacks change the store before they call
// a screen, and throw RecordParseError when the data does not read. Two removal ids and the share
// guard are kept in function statics between calls, because the replies or later shares need them.
TOV_SOCKET_EVENTS_FILE(ChatScreen);

using namespace ContentRequests;
using CT = EUtil::ChatChannelType;
using MT = EUtil::ChatMessageType;

namespace {

const Request kBlockList{"chat:blockList", "SendChatBlockList !!", {}, false};
// Send is given bare values without field names, so they are matched to these fields by position:
// SendChatSend must list the channel number before the text.
const Request kSend{"chat:send", "SendChatSend !!", {{"ctype", Kind::Int}, {"message", Kind::Text}}, false};
const Request kPrivateSend{
    "chat:privateSend", "SendPrivateChatSend !!", {{"targetId", Kind::Long}, {"message", Kind::Text}}, false};
const Request kPrivateInfo{"chat:privateInfo", "SendPrivateChatInfo !!", {{"targetId", Kind::Long}}, false};
const Request kPrivateRemove{"chat:privateRemove", "SendPrivateChatRemove !!", {{"targetId", Kind::Long}}, false};
const Request kSearchName{"chat:searchName", "SendPrivateChatSearch !!", {{"name", Kind::Text}}, false};
const Request kMove{"chat:move", "SendChatMove !!", {{"channel", Kind::Text}}};
const Request kBlockAdd{"chat:blockAdd", "SendChatBlockUserAdd !!", {{"target", Kind::Long}}, false};
const Request kBlockDelete{"chat:blockDelete", "SendChatBlockUserDelete !!", {{"target", Kind::Long}}};

// The partner whose conversation the chat:privateRemove handler drops from the store. That handler
// does not read the reply's data, so SendPrivateChatRemove has to set the id here before it sends.
int64_t& RemoveTarget() {
    static int64_t id = 0;
    return id;
}

// The same for chat:blockDelete: set by SendChatBlockUserDelete, read when the reply is applied.
// It is separate from RemoveTarget so that a removed conversation and a lifted block cannot mix
// their ids.
int64_t& DeleteTarget() {
    static int64_t id = 0;
    return id;
}

// The current store, or else one found among the engine's objects. Callers still test the result
// for null and leave out the store update when there is none.
ChatManager* Chat() {
    if (ChatManager* chat = ChatManager::Current()) return chat;
    return engine::Object::FindObjectOfType<ChatManager>();
}

// Asked before a redraw that only an open chat screen needs. Steps meant to bring the screen up,
// such as the block list's Open, are called without it.
bool ChatOpen() {
    return BattleContentHooks::IsOpen("UIChat_Popup");
}

JsonPtr IdArg(int64_t id) {
    auto arg = SocketJSONObject::obj();
    arg->AddField("id", id);
    return arg;
}

// A conversation {"user", "messages"}: its messages that carry an "info", in order; none when the
// player does not exist (no partner, or an id of 0 or less). RecordParseError when it does not read.
std::optional<ChatChannelInfo> ReadConversation(const JsonPtr& entry) {
    // A missing entry is an ordinary answer, and the callers show the not-found notice for it; an
    // entry of another JSON type is a broken reply and throws.
    if (!entry) return std::nullopt;
    if (!entry->IsObject()) throw qoDB::RecordParseError("no conversation");
    std::string error;
    auto partner = qoDB::UserSimpleData::GetUserSimpleData(entry->GetField("user"), &error);
    // The error text is tested before the partner, because a null partner alone means no such
    // player. Testing the other way round would report an unreadable user as not found.
    if (!error.empty()) throw qoDB::RecordParseError(error);
    if (!partner || partner->userId <= 0) return std::nullopt;
    auto queue = std::make_shared<ChatQueue>();
    for (const JsonPtr& m : List(entry, "messages")) {
        if (!m || !m->IsObject() || !m->HasField("info")) continue;
        auto message = ChatManager::SetMessage(m, true, &error);
        // One unreadable message fails the whole conversation, so a partly read queue never
        // reaches the store.
        if (!message) throw qoDB::RecordParseError("a message does not read: " + error);
        queue->push_back(std::move(*message));
    }
    return ChatChannelInfo{std::move(partner), {}, CT::PRIVATELIST, std::move(queue)};
}

// Files a found conversation and opens it in the chat screen (opened when closed).
void OpenConversation(const ChatChannelInfo& c) {
    // The screen is handed only the partner's id, so the conversation goes into the store first.
    if (ChatManager* chat = Chat()) chat->SetPrivateDetail(c, true);
    BattleContentHooks::Screen("UIChat_Popup.OpenPrivate", IdArg(c.userData->userId));
}

// The block list is fetched on the way to two places: with the user info popup open the flow
// continues to its private message step, otherwise the chat screen opens. Without a chat store the
// list is dropped but the screen step still runs.
void RecvChatBlockList(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kBlockList, [](const JsonPtr& data) {
        ChatManager* chat = Chat();
        if (chat && !chat->SetBlockUsers(data ? data->GetField("blocks") : nullptr))
            throw qoDB::RecordParseError("the block list does not read");
        if (BattleContentHooks::IsOpen("UIUserInfoShowPopup"))
            BattleContentHooks::Screen("UIUserInfoShowPopup.OnAfter_PrivateMessage");
        else
            BattleContentHooks::Screen("UIChat_Popup.Open");
    });
}

void RecvPrivateChatInfo(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kPrivateInfo, [](const JsonPtr& data) {
        const auto c = ReadConversation(Req(data, "private"));
        if (!c) return SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Notice_Nothing_User_SearchWord"));
        OpenConversation(*c);
        // The user info popup is closed last, once the conversation is filed and shown. When no
        // player was found the callback has already returned, so it does not close the popup.
        if (BattleContentHooks::IsOpen("UIUserInfoShowPopup")) BattleContentHooks::Screen("UIUserInfoShowPopup.Close");
    });
}

void RecvPrivateChatRemove(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kPrivateRemove, [](const JsonPtr&) {
        if (ChatManager* chat = Chat()) chat->PrivateChatRemove(RemoveTarget());
        if (ChatOpen()) BattleContentHooks::Screen("UIChat_Popup.InitData");
    });
}

void RecvPrivateChatSearch(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kSearchName, [](const JsonPtr& data) {
        // No "searchs" (or null) is the server's word for nobody of that name.
        const auto c = ReadConversation(Opt(data, "searchs"));
        if (!c) return SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Notice_Nothing_User_SearchWord"));
        ChatManager* chat = Chat();
        // IsCheckUser is true for a blocked player, as in RecvChatMessage. Such a player can be
        // found by name, but the conversation is neither filed nor opened.
        if (chat && chat->IsCheckUser(c->userData->userId))
            return SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Notice_Whisper_Is_Impossible"));
        if (chat) chat->SetPrivateDetail(*c, true);
        // The result is filed even when the chat screen was closed in the meantime, but the screen
        // is not brought back for it, unlike in OpenConversation. When it is open, the search box
        // closes before the conversation opens.
        if (!ChatOpen()) return;
        BattleContentHooks::Screen("UIChat_Popup.OnClose_UserSearch");
        BattleContentHooks::Screen("UIChat_Popup.OpenPrivate", IdArg(c->userData->userId));
    });
}

void RecvChatMove(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kMove, [](const JsonPtr& data) {
        ChatManager* chat = Chat();
        // The store takes the channel from the reply rather than the name that was asked for, so
        // nothing needs to be kept from the request.
        if (chat && !chat->ChatChannelMove(Req(data, "channel")))
            throw qoDB::RecordParseError("the channel does not read");
        if (ChatOpen()) BattleContentHooks::Screen("UIChat_Popup.InitData");
    });
}

void RecvChatBlockUserAdd(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kBlockAdd, [](const JsonPtr& data) {
        ChatManager* chat = Chat();
        // The reply carries the new block entry itself, which is why adding needs no kept id while
        // deleting does.
        if (chat && !chat->AddBlockUser(Req(data, "block"))) throw qoDB::RecordParseError("the block does not read");
        if (ChatOpen()) BattleContentHooks::Screen("UIChat_Popup.InitData");
    });
}

void RecvChatBlockUserDelete(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kBlockDelete, [](const JsonPtr&) {
        if (ChatManager* chat = Chat()) chat->DeleteBlockUser(DeleteTarget());
        if (ChatOpen()) BattleContentHooks::Screen("UIChat_Popup.InitData");
    });
}

// The chat message push: {"res", "data"}, the data one message {"type", "dt", "info"}.
void RecvChatMessage(SocketManager& m, const SocketIOEvent& e) {
    // Only a result code that is present and not 0 stops here and goes to the common error
    // handling; a push without a code continues to Push.
    if (const auto res = SocketManager::ResultCode(e); res && *res != 0) {
        Debug::Log("RecvChatMessage: failure " + std::to_string(*res), DLogType::NETWORK);
        m.ReConnectErrorCheck(e.data);
        return;
    }
    Push(m, e, [](const JsonPtr& data) {
        std::string error;
        auto message = ChatManager::SetMessage(data, false, &error);
        if (!message) throw qoDB::RecordParseError("the message does not read: " + error);
        ChatManager* chat = Chat();
        if (!chat) return;
        const int32_t kind = static_cast<int32_t>(message->type);
        // The open screen or the HUD's badge takes the message from the same data (filed first).
        // A blocked sender's lines are dropped, whispers as much as world lines: a blocked
        // player must not reach the player privately either.
        if ((message->type == MT::CHANNEL_USER || message->type == MT::PRIVATE_USER) &&
            chat->IsCheckUser(message->info.pUser.userId))
            return;
        // Both ends of the range count: 30 and 39 are filed as guild lines, 29 and 40 are not. The
        // return keeps guild lines from the chat screen's Message step below; either guild screen,
        // or both, gets the line if open.
        if (kind >= 30 && kind <= 39) {
            chat->AddMessage(CT::GUILD, *message);
            if (BattleContentHooks::IsOpen("UIGuildMainPopup")) BattleContentHooks::Screen("UIGuildMainPopup.AddMessage", data);
            if (BattleContentHooks::IsOpen("UIGuildWarChatPopup"))
                BattleContentHooks::Screen("UIGuildWarChatPopup.AddMessage", data);
            return;
        }
        if (message->type == MT::PRIVATE_USER) {
            chat->AddMessage(CT::PRIVATECHAT, *message);
        } else {
            // Whatever is neither a guild line nor a whisper lands in the channel list. A pushed
            // type 42, for example, is above 39 and is filed here.
            chat->AddMessage(CT::CHANNEL, *message);
            if (message->type == MT::CHANNEL_ALERT) chat->ChatFilterMessageJoin(message->dt);  // the filter line comes one second after the alert
        }
        // The open screen takes the message (and badges it); with the screen closed, the HUD's
        // chat badge follows the filter.
        BattleContentHooks::Screen("UIChat_Popup.Message", data);
    });
}

const Request kChatShare{"chat:share", "SendChaLinkItem !!",
                     {{"ctype", Kind::Int}, {"mtype", Kind::Int}, {"info", Kind::Json}}};
// Goes out in the "mtype" field; the channel is sent separately in "ctype" as CT::CHANNEL.
constexpr int32_t kShareItemChannel = 42;
constexpr int32_t kEquipmentItemType = 6;

// What CountShare remembers of the previous share. The id starts at -1 so that a first share does
// not look like a repeat, and the time at 0, so the first interval is the whole time since
// startup: a first share at 120 s is passed on as 120 s.
struct ShareGuard {
    ChatRepeatGuard guard;
    int64_t hsItemID = -1;
    float lastShare = 0.0f;
};
ShareGuard& Sharing() {
    static ShareGuard g;
    return g;
}

// A line is shown when it comes back as a message; its answer says only a refusal (an empty or
// over-long line), which the common error box tells.
void RecvChatSend(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kSend, [](const JsonPtr&) {});
}

void RecvChaShare(SocketManager& m, const SocketIOEvent& e) {
    Reply(m, e, kChatShare, [](const JsonPtr&) {
        SocketRequestsDetail::Toast(qoLocalization::Get("Txt_InChat_Share_Equipment"));
    });
}

// The maintenance announcement: the Korean text for a Korean player, the second for all others.
void RecvMaintenanceNfy(SocketManager& m, const SocketIOEvent& e) {
    Push(m, e, [](const JsonPtr& data) {
        const std::vector<JsonPtr> texts = List(data, "languageTexts");
        // The stored choice, the device's language when there is none.
        const bool korean = CFunc::CheckUserLanguage(CFunc::StoredUserLanguage()) == engine::SystemLanguage::Korean;
        // The list is positional. With a single text a Korean player reads entry 0, while for
        // everyone else index 1 is past the end and the push is reported as unreadable.
        const size_t at = korean ? 0 : 1;
        if (texts.size() <= at || !texts[at] || !texts[at]->IsString())
            throw qoDB::RecordParseError("no announcement text for the language");
        const std::string text = qoDB::RecordFields::TextOf(*texts[at]);
        Prompts::Announcement(text);
    });
}

}  // namespace

// The event names here repeat those in the Request constants, so a renamed event has to change in
// both places. chat:message and lobby:maintenanceNfy are pushes and have no Request.
TOV_SOCKET_EVENT_FN("chat:send", RecvChatSend);
TOV_SOCKET_EVENT_FN("chat:share", RecvChaShare);
TOV_SOCKET_EVENT_FN("lobby:maintenanceNfy", RecvMaintenanceNfy);
TOV_SOCKET_EVENT_FN("chat:move", RecvChatMove);
TOV_SOCKET_EVENT_FN("chat:message", RecvChatMessage);
TOV_SOCKET_EVENT_FN("chat:blockList", RecvChatBlockList);
TOV_SOCKET_EVENT_FN("chat:blockAdd", RecvChatBlockUserAdd);
TOV_SOCKET_EVENT_FN("chat:blockDelete", RecvChatBlockUserDelete);
TOV_SOCKET_EVENT_FN("chat:privateInfo", RecvPrivateChatInfo);
TOV_SOCKET_EVENT_FN("chat:searchName", RecvPrivateChatSearch);
TOV_SOCKET_EVENT_FN("chat:privateRemove", RecvPrivateChatRemove);

namespace ChatRequests {

void SendChatBlockList(SocketManager& m) { Send(m, kBlockList); }
void SendChatSend(SocketManager& m, EUtil::ChatChannelType ctype, const std::string& message) {
    // Integer values are passed as int64_t even for a Kind::Int field, so the enum is cast to its
    // number and then widened.
    Send(m, kSend, {int64_t{static_cast<int32_t>(ctype)}, message});
}
void SendPrivateChatSend(SocketManager& m, int64_t targetId, const std::string& message) {
    Send(m, kPrivateSend, {targetId, message});
}
void SendPrivateChatInfo(SocketManager& m, int64_t targetId) { Send(m, kPrivateInfo, {targetId}); }
void SendPrivateChatRemove(SocketManager& m, int64_t targetId) {
    RemoveTarget() = targetId;
    Send(m, kPrivateRemove, {targetId});
}
void SendPrivateChatSearch(SocketManager& m, const std::string& targetName) { Send(m, kSearchName, {targetName}); }
void SendChatMove(SocketManager& m, const std::string& channel) { Send(m, kMove, {channel}); }
void SendChatBlockUserAdd(SocketManager& m, int64_t userId) { Send(m, kBlockAdd, {userId}); }
void SendChatBlockUserDelete(SocketManager& m, int64_t userId) {
    DeleteTarget() = userId;
    Send(m, kBlockDelete, {userId});
}

// An unset hook counts as not banned, so sharing works when no HUD has supplied the check.
bool ShareBanned() {
    const auto& banned = SocketRequestHooks::Get().hudWorldChatBanned;
    return banned && banned();
}

// Records this share and returns true when the guard says a ban is due. The interval and the
// comparison are taken before the fields are overwritten; afterwards they would compare the share
// with itself. Item 500 shared at 100.0 s and again at 101.5 s gives 1.5 and same; item 501 at
// 101.5 s gives 1.5 and not same.
bool CountShare(int64_t equipmentId, float now) {
    ShareGuard& g = Sharing();
    const bool same = equipmentId == g.hsItemID;
    const float since = now - g.lastShare;
    g.lastShare = now;
    g.hsItemID = equipmentId;
    return g.guard.CountAfter(since, same);
}

// Assigning a fresh ShareGuard clears the count together with the remembered id and time, so the
// next share is judged as the first one.
void ResetShareGuard() {
    Sharing() = {};
}

// Shares one piece of equipment to the world channel. A banned player is turned away before the
// share is counted, so attempts during a ban do not feed the guard.
void SendChaLinkItem(SocketManager& m, const qoDB::EquipmentItem& equipment) {
    if (ShareBanned()) {
        Debug::Log("SendChaLinkItem: the world chat is banned, nothing shared", DLogType::NETWORK);
        return;
    }
    // There is no return after the ban starts: the share that trips the guard is still sent, and
    // the check above concerns the ones after it.
    if (CountShare(equipment.ID, engine::Time::realtimeSinceStartup()))
        SocketRequestsDetail::Call(SocketRequestHooks::Get().hudStartWorldChatBan);
    qoTables* t = RPro::LT();
    auto info = SocketJSONObject::obj();
    // Without player state the share still goes out, with sender id 0 and an empty name.
    info->AddField("userId", t && t->Userinfo ? t->Userinfo->ObjectID : int64_t{0});
    info->AddField("nickName", t && t->Userinfo ? std::string_view(t->Userinfo->NickName) : std::string_view());
    // Two ids are sent: ID, the one the repeat guard compares, as "id", and EquipmentID as
    // "itemId".
    info->AddField("id", equipment.ID);
    info->AddField("itemType", kEquipmentItemType);
    info->AddField("itemId", equipment.EquipmentID);
    info->AddField("grade", equipment.grade);
    auto options = SocketJSONObject::arr();
    for (int32_t o : equipment.option) options->Add(o);
    info->AddField("options", options);
    Send(m, kChatShare, {int64_t{static_cast<int32_t>(CT::CHANNEL)}, int64_t{kShareItemChannel}, info});
}

}  // namespace ChatRequests
