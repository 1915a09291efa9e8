/*
 * Reads the chat data that the server sends as JSON and keeps it in three places: the normal
 * channel, the guild channel and a list of private conversations, with a block list beside them.
 * Reading and applying are separate steps: the helpers build complete values or throw, and the
 * public methods change the manager only once the reading has succeeded. Channel messages and new
 * whispers go through AddMessage, which files them and informs the HUD through optional hooks,
 * while joined conversations are placed by SetPrivateDetail. The notice and channel texts are
 * remembered apart from the queues, so they outlive a cleared queue.
 */
#include "net/ChatManager.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <variant>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "core/CFunc_SettingMirrors.h"
#include "core/HookRegistry.h"
#include "enums/ItemEnums.h"
#include "enums/SocialEnums.h"
#include "diagnostics/Debug.h"
#include "state/LoginRecords.h"
#include "data/RecordFields.h"

using qoDB::JsonPtr;
using qoDB::RecordParseError;
namespace RF = qoDB::RecordFields;
using MT = EUtil::ChatMessageType;
using CT = EUtil::ChatChannelType;

namespace {

// ---- reading --------------------------------------------------------------------------------------

const SocketJSONObject& ObjectAt(const JsonPtr& v, std::string_view what) {
    // The result refers into the object held by v, so that object has to stay owned elsewhere
    // while the reference is used; the callers keep its parent alive.
    if (!v || !v->IsObject()) throw RecordParseError(std::string(what) + " is not an object");
    return *v;
}

// The elements of an optional array member: none when absent or null, else it must be an array.
SocketJSONObject::Children OptionalList(const SocketJSONObject& o, std::string_view key) {
    JsonPtr v = o.GetField(key);
    if (qoDB::IsAbsent(v)) return {};
    if (!v->IsArray()) throw RecordParseError("\"" + std::string(key) + "\" is not a list");
    return v->list();
}

// Numbers are read from the value's text: a JSON number, or a text of decimal digits.
std::string NumberText(const SocketJSONObject& v) {
    return v.IsString() ? RF::TextOf(v) : v.Print();
}

// A value outside the range throws instead of being cut down: "12" and 12 both give 12, while
// 3000000000 is refused because it exceeds 2147483647. The key only serves the error text.
int32_t IntValue(const SocketJSONObject& v, std::string_view key) {
    auto n = base::CsFormat::ParseInt32(NumberText(v));
    if (!n) throw RecordParseError("\"" + std::string(key) + "\" is no 32-bit integer");
    return *n;
}

// User, guild and owned item ids go through this form; IntValue would refuse the ones above 32
// bits.
int64_t LongValue(const SocketJSONObject& v, std::string_view key) {
    auto n = base::CsFormat::ParseInt64(NumberText(v));
    if (!n) throw RecordParseError("\"" + std::string(key) + "\" is no 64-bit integer");
    return *n;
}

int32_t ChatInt(const SocketJSONObject& o, std::string_view key) {
    return IntValue(RF::Member(o, key), key);
}

int64_t Long(const SocketJSONObject& o, std::string_view key) {
    return LongValue(RF::Member(o, key), key);
}

// A template because the channel and guild payloads are filled from the same nine members. A
// failing member throws with u half filled, which does no harm as ReadMessage then drops the whole
// message.
template <class User>
void ReadUserFields(const SocketJSONObject& info, User& u) {
    u.userId = Long(info, "userId");
    u.nickName = RF::Text(info, "nickName");
    u.exp = ChatInt(info, "exp");
    u.portrait = ChatInt(info, "portrait");
    u.guildId = Long(info, "guildId");
    u.guildName = RF::Text(info, "guildName");
    u.guildmarkIcon = ChatInt(info, "guildmarkIcon");
    u.guildmarkBackground = ChatInt(info, "guildmarkBackground");
    u.message = RF::Text(info, "message");
}

// A date and time when the member is a text that reads as one; none otherwise.
std::optional<base::DateTime> TryDate(const SocketJSONObject& o, std::string_view key) {
    // Unlike the other readers, this one turns a missing, non-text or unreadable date into none,
    // so a bad date does not cost the message.
    JsonPtr v = o.GetField(key);
    if (!v || !v->IsString()) return std::nullopt;
    try {
        return RF::DateTimeOf(*v, key);
    } catch (const RecordParseError&) {
        return std::nullopt;
    }
}

// Fills only the part of m.info that belongs to m.type, so the type must be set before the call.
// Members read without a presence check are required, and a failure among them rejects the
// message.
void ReadPayload(const SocketJSONObject& info, ChatMessage& m) {
    ChatDataInfo& d = m.info;
    switch (m.type) {
        case MT::PUBLIC_NOTICE: {
            auto list = OptionalList(info, "messages");
            // The list has no language keys, so position decides: Korean, English, Japanese,
            // Chinese. A list of two fills the first two texts and leaves the others as they were,
            // and a null element keeps its place without shifting the later ones.
            std::string* texts[] = {&d.pNotice.messageKr, &d.pNotice.messageEn, &d.pNotice.messageJp,
                                    &d.pNotice.messageCh};
            for (size_t i = 0; i < list.size() && i < 4; ++i)
                if (list[i]) *texts[i] = RF::TextOf(*list[i]);
            break;
        }
        case MT::CHANNEL_ALERT:
            d.pAlert.state = static_cast<EUtil::ChatAlert_Channel>(ChatInt(info, "state"));
            d.pAlert.channel = RF::Text(info, "channel");
            break;
        case MT::PRIVATE_USER:
            // AddMessage looks up the conversation by targetId. Without the member the field keeps
            // its initial value, and the rest of the sender's data is still read.
            if (info.HasField("targetId")) d.pUser.targetId = Long(info, "targetId");
            ReadUserFields(info, d.pUser);
            break;
        case MT::CHANNEL_USER:
            ReadUserFields(info, d.pUser);
            break;
        case MT::GET_UNIT:
        case MT::SHARE_UNIT_CHANNEL:
        case MT::SHARE_UNIT_GUILD:
            d.pUnit.userId = Long(info, "userId");
            d.pUnit.nickName = RF::Text(info, "nickName");
            d.pUnit.unitId = ChatInt(info, "unitId");
            d.pUnit.level = ChatInt(info, "level");
            d.pUnit.grade = ChatInt(info, "grade");
            d.pUnit.costumeId = ChatInt(info, "costumeId");
            break;
        case MT::GET_SKILL:
        case MT::SHARE_SKILL_CHANNEL:
        case MT::SHARE_SKILL_GUILD:
            d.pSkill.userId = Long(info, "userId");
            d.pSkill.nickName = RF::Text(info, "nickName");
            d.pSkill.skillId = ChatInt(info, "skillId");
            d.pSkill.level = ChatInt(info, "level");
            d.pSkill.grade = ChatInt(info, "grade");
            break;
        case MT::GET_ITEM:
        case MT::SHARE_ITEM_CHANNEL:
        case MT::SHARE_ITEM_GUILD: {
            d.pItem.userId = Long(info, "userId");
            d.pItem.nickName = RF::Text(info, "nickName");
            d.pItem.id = Long(info, "id");
            d.pItem.itemType = static_cast<EUtil::ItemType>(ChatInt(info, "itemType"));
            d.pItem.itemId = ChatInt(info, "itemId");
            d.pItem.grade = ChatInt(info, "grade");
            auto options = OptionalList(info, "options");
            // An empty or absent list leaves options untouched. The ids are gathered in a local
            // vector first, so options is assigned only when every element has been read.
            if (!options.empty()) {
                std::vector<int32_t> ids;
                ids.reserve(options.size());
                for (const auto& o : options) {
                    if (!o) throw RecordParseError("\"options\" holds an empty element");
                    ids.push_back(IntValue(*o, "options"));
                }
                d.pItem.options = std::move(ids);
            }
            break;
        }
        case MT::GUILD_NOTICE:
            d.pGuild_Notice.message = RF::Text(info, "message");
            break;
        case MT::GUILD_ALERT:
            d.pGuild_Alert.userId = Long(info, "userId");
            d.pGuild_Alert.guildName = RF::Text(info, "guildName");
            d.pGuild_Alert.nickName = RF::Text(info, "nickName");
            d.pGuild_Alert.state = static_cast<EUtil::ChatAlert_Guild>(ChatInt(info, "state"));
            break;
        case MT::GUILD_USER:
            ReadUserFields(info, d.pGuild_User);
            break;
        case MT::GUILD_RAID:
            d.pGuild_Raid.message = RF::Text(info, "message");
            d.pGuild_Raid.nickName = RF::Text(info, "nickName");
            break;
        case MT::GUILD_WAR:
            d.pGuild_War.nickName = RF::Text(info, "nickName");
            break;
        case MT::GUILD_SHOP_REWARD:
            d.pGuild_ShopReward.userId = Long(info, "userId");
            d.pGuild_ShopReward.nickName = RF::Text(info, "nickName");
            d.pGuild_ShopReward.shopProductId = ChatInt(info, "shopProductId");
            break;
        case MT::GUILD_MEMBER_TYPE_CHANGE:
            // The "member" keys of the wire fill the order fields, while "userId" and "nickName"
            // fill the plain ones. Both pairs have the same types, so a swap would compile
            // unnoticed.
            d.pGuild_Change.orderUserId = Long(info, "memberUserId");
            d.pGuild_Change.orderNickName = RF::Text(info, "memberName");
            d.pGuild_Change.userId = Long(info, "userId");
            d.pGuild_Change.nickName = RF::Text(info, "nickName");
            d.pGuild_Change.before = ChatInt(info, "before");
            d.pGuild_Change.after = ChatInt(info, "after");
            break;
        case MT::GUILD_RAID_DONATION_OPEN: {
            auto& r = d.pGuildRaidDonationOpen;
            r.userId = Long(info, "userId");
            r.nickName = RF::Text(info, "nickName");
            // Stage and dates are optional here: a missing stage becomes 0 and a missing or
            // unreadable date becomes MinValue, which readers have to treat as "not given".
            r.stageId = info.HasField("stageId") ? ChatInt(info, "stageId") : 0;
            r.raidStart = TryDate(info, "raidStart").value_or(base::DateTime::MinValue());
            r.raidClose = TryDate(info, "raidClose").value_or(base::DateTime::MinValue());
            break;
        }
        case MT::GUILD_BATTLE_SET_FOCUS:
            d.pGuildBattleSetFocus.userId = Long(info, "userId");
            d.pGuildBattleSetFocus.nickName = RF::Text(info, "nickName");
            break;
        case MT::ARENA_BEST_GAME: {
            // Both players must be objects before any field is taken; their inner keys are the
            // same, and only the outer key tells player 0 from player 1.
            const auto& u0 = ObjectAt(info.GetField("user0"), "\"user0\"");
            const auto& u1 = ObjectAt(info.GetField("user1"), "\"user1\"");
            d.pBestGame.userId0 = Long(u0, "userId");
            d.pBestGame.nickName0 = RF::Text(u0, "nickName");
            d.pBestGame.userId1 = Long(u1, "userId");
            d.pBestGame.nickName1 = RF::Text(u1, "nickName");
            break;
        }
        default:  // kinds without payload
            break;
    }
}

// Decides whether ReadMessage insists on an "info" object. A new kind without one has to be listed
// here, or its messages are rejected as soon as the enum knows it.
bool HasPayload(MT type) {
    switch (type) {
        case MT::CHAT_NOTICE_FILTER:
        case MT::GUILD_BATTLE_ALL_REGEN:
        case MT::USER_BEN:
            return false;
        default:
            break;
    }
    // Values the game does not know carry no payload either.
    return base::EnumIsDefined(type);
}

// Throws on unreadable input; callers catch it. An unknown type number is no error: the message
// comes back with its type and time and an unfilled info.
ChatMessage ReadMessage(const JsonPtr& msg, bool isHistory) {
    const SocketJSONObject& o = ObjectAt(msg, "the message");
    ChatMessage m;
    m.type = static_cast<MT>(ChatInt(o, "type"));
    m.dt = RF::DateTime(o, "dt");
    m.isHistory = isHistory;
    // "info" is fetched only for kinds with a payload, so its absence is an error for those and
    // goes unnoticed for the others.
    if (HasPayload(m.type)) ReadPayload(ObjectAt(o.GetField("info"), "\"info\""), m);
    return m;
}

ChatBlockUser ReadBlockUser(const JsonPtr& v) {
    const SocketJSONObject& o = ObjectAt(v, "the blocked user");
    ChatBlockUser b;
    b.userId = Long(o, "userId");
    b.nickName = RF::Text(o, "nickName");
    b.exp = ChatInt(o, "exp");
    b.portrait = ChatInt(o, "portrait");
    b.guildId = Long(o, "guildId");
    b.guildName = RF::Text(o, "guildName");
    return b;
}

// The partner summary of a conversation made by a whisper, from its sender's fields.
std::shared_ptr<qoDB::UserSimpleData> PartnerOf(const CHANNEL_USER& p) {
    auto u = std::make_shared<qoDB::UserSimpleData>();
    u->userId = p.userId;
    u->name = p.nickName;
    u->exp = p.exp;
    u->portrait = p.portrait;
    u->guildName = p.guildName;
    u->guildmarkIcon = p.guildmarkIcon;
    u->guildmarkBackground = p.guildmarkBackground;
    u->guildId = p.guildId;  // kept at 64 bits: a narrowed id would name another guild
    return u;
}

// 0 stands for a conversation without a partner record, so all such entries compare equal in the
// searches by id.
int64_t PartnerId(const ChatChannelInfo& c) {
    return c.userData ? c.userData->userId : 0;
}

// The channel messages of an entry that carry an "info", in order.
std::vector<ChatMessage> ReadMessages(const SocketJSONObject& entry, bool isHistory, bool needInfo) {
    std::vector<ChatMessage> out;
    for (const auto& m : OptionalList(entry, "messages")) {
        // With needInfo, elements without an "info" are dropped before they are read, even those
        // of kinds that need none. Without it, every element must read, and one bad element fails
        // the whole list.
        if (needInfo && (!m || !m->IsObject() || !m->HasField("info"))) continue;
        out.push_back(ReadMessage(m, isHistory));
    }
    return out;
}

// One entry of a chat-join array, read but not filed yet.
struct JoinChannel {
    CT kind;  // CHANNEL or GUILD
    std::string name;
    std::vector<ChatMessage> messages;
};
using JoinEntry = std::variant<JoinChannel, ChatChannelInfo>;

// Touches no manager state, which lets CanJoin use it as a trial and ChatJoin as the first half of
// its work. One unreadable entry throws away the whole plan, so a join is never applied in part.
std::vector<JoinEntry> ReadJoin(const SocketJSONObject& channels) {
    if (!channels.IsArray()) throw RecordParseError("the channel data is not a list");
    std::vector<JoinEntry> plan;
    for (const auto& e : channels.list()) {
        const SocketJSONObject& entry = ObjectAt(e, "a channel");
        const int32_t ctype = ChatInt(entry, "ctype");
        // The number is compared before it is cast to the enum. An entry of another kind is
        // skipped without a look at its remaining members, so it cannot fail the join.
        if (ctype == static_cast<int32_t>(CT::CHANNEL) || ctype == static_cast<int32_t>(CT::GUILD)) {
            plan.emplace_back(JoinChannel{static_cast<CT>(ctype), RF::Text(entry, "name"),
                                          ReadMessages(entry, true, true)});
        } else if (ctype == static_cast<int32_t>(CT::PRIVATELIST)) {
            std::string error;
            auto partner = qoDB::UserSimpleData::GetUserSimpleData(entry.GetField("user"), &error);
            // This parser reports through a text instead of throwing; the text is turned into an
            // exception so that callers handle one form of failure.
            if (!error.empty()) throw RecordParseError(error);
            // A conversation without a real partner is left out, since an id of 0 would be
            // confused with PartnerId's answer for "no partner".
            if (!partner || partner->userId <= 0) continue;
            auto queue = std::make_shared<ChatQueue>();
            // These messages go straight into the conversation's own queue and not through
            // AddMessage, so they raise no HUD notification although they are not marked as
            // history.
            for (auto& m : ReadMessages(entry, false, true)) queue->push_back(std::move(m));
            plan.emplace_back(ChatChannelInfo{std::move(partner), {}, CT::PRIVATELIST, std::move(queue)});
        }
    }
    return plan;
}

}  // namespace

// ---- PUBLIC_NOTICE ------------------------------------------------------------------------------

const std::string& PUBLIC_NOTICE::GetMessageFromLanguage(engine::SystemLanguage language) const {
    // Languages without a text of their own get English; that includes simplified Chinese, as only
    // the traditional form is matched. The result refers to a member of this notice and may be
    // empty, which callers check before showing it.
    switch (language) {
        case engine::SystemLanguage::Japanese:
            return messageJp;
        case engine::SystemLanguage::Korean:
            return messageKr;
        case engine::SystemLanguage::ChineseTraditional:
            return messageCh;
        default:
            return messageEn;
    }
}

// ---- ChatManager --------------------------------------------------------------------------------

ChatManager::Hooks& ChatManager::hooks() {
    // Built on first use, so the hook registration at the end of the file can reach it during
    // static initialisation whatever the order of source files.
    static Hooks h;
    return h;
}

namespace {
engine::Ref<ChatManager>& RunningChatManager() {
    static engine::Ref<ChatManager> current;
    return current;
}
}  // namespace

ChatManager* ChatManager::Current() {
    return RunningChatManager().get();
}

void ChatManager::SetCurrent(ChatManager* manager) {
    RunningChatManager() = manager;
}

void ChatManager::ResetHooksForTests() {
    // Goes back to default hooks, not to those that were set before a test replaced them.
    hooks() = {};
}

// Installs new queues instead of emptying the old ones, so a holder of an earlier queue pointer
// keeps the old messages and sees no new ones. The channel names are reset too; the notice, the
// channel text and the block list are kept.
void ChatManager::Initialize() {
    _channelList_Normal = ChatChannelInfo{nullptr, {}, CT::CHANNEL, std::make_shared<ChatQueue>()};
    _channelList_Guild = ChatChannelInfo{nullptr, {}, CT::GUILD, std::make_shared<ChatQueue>()};
    _channelList_Privates.clear();
}

// Only reads: the message is returned and not filed, so the caller passes it to AddMessage. On
// failure the result is empty and the reason goes to error when one is given.
std::optional<ChatMessage> ChatManager::SetMessage(const SocketJSONObject::Ptr& msg, bool isHistory,
                                                   std::string* error) {
    try {
        return ReadMessage(msg, isHistory);
    } catch (const std::exception& ex) {
        if (error) *error = ex.what();
        return std::nullopt;
    }
}

// Drops the oldest messages beyond the limit: with a limit of 3, a fourth message pushes out the
// first. Raising a negative limit to 0 matters, because an empty queue would still count as too
// long and pop_front would run on it.
void ChatManager::Enqueue(ChatQueue& queue, const ChatMessage& message) const {
    queue.push_back(message);
    while (static_cast<int64_t>(queue.size()) > std::max<int64_t>(iFiexedCont, 0)) queue.pop_front();
}

void ChatManager::AddMessage(EUtil::ChatChannelType cType, const ChatMessage& message) {
    const Hooks& h = hooks();
    // Asked once, so the notice and the notification of one message see the same answer. An unset
    // hook counts as no lobby HUD.
    const bool hud = h.hudLobbyExists && h.hudLobbyExists();
    switch (cType) {
        case CT::CHANNEL:
            // Without the HUD the notice is still queued below, and GetNormalNotice picks it up
            // from there later.
            if (message.type == MT::PUBLIC_NOTICE && hud) {
                // A notice without a text in the player's language keeps the one shown.
                const std::string& text = message.info.pNotice.GetMessageFromLanguage(CFunc::Mirror.Selectlanguage);
                if (!text.empty()) {
                    szNotice = text;
                    if (h.hudSetNotice) h.hudSetNotice(szNotice);
                }
            }
            if (!_channelList_Normal.chatList) _channelList_Normal.chatList = std::make_shared<ChatQueue>();
            Enqueue(*_channelList_Normal.chatList, message);
            break;
        case CT::GUILD:
            if (!_channelList_Guild.chatList) _channelList_Guild.chatList = std::make_shared<ChatQueue>();
            Enqueue(*_channelList_Guild.chatList, message);
            break;
        case CT::PRIVATECHAT: {
            const int64_t target = message.info.pUser.targetId;
            auto found = _channelList_Privates.end();
            // The loop runs on after a hit, so the last match counts, whereas PrivateChatRemove
            // takes the first; they agree as long as a partner has a single entry.
            for (auto it = _channelList_Privates.begin(); it != _channelList_Privates.end(); ++it)
                if (PartnerId(*it) == target) found = it;
            ChatChannelInfo conversation;
            if (found == _channelList_Privates.end()) {
                conversation = ChatChannelInfo{PartnerOf(message.info.pUser),
                                               {},
                                               CT::PRIVATELIST,
                                               std::make_shared<ChatQueue>(ChatQueue{message})};
            } else {
                // The copy shares the message queue with the entry, so the new message also
                // reaches other holders of that queue. Copying has to come before the erase, which
                // invalidates found.
                conversation = *found;
                if (!conversation.chatList) conversation.chatList = std::make_shared<ChatQueue>();
                conversation.chatList->push_back(message);
                _channelList_Privates.erase(found);
            }
            // The conversation with the newest message moves to the front, which leaves the
            // longest idle one at the back to be dropped.
            _channelList_Privates.insert(_channelList_Privates.begin(), std::move(conversation));
            // The limit counts conversations, not messages. With a limit of 3 and A, B, C listed,
            // a whisper that opens D leaves D, A, B.
            if (_channelList_Privates.size() > static_cast<size_t>(MaxMessageListCount))
                _channelList_Privates.pop_back();
            break;
        }
        default:
            break;
    }
    // History is filed silently, so joining or changing a channel does not announce its old
    // messages. Kinds that the switch files nowhere still reach this point.
    if (!message.isHistory && hud && h.hudAddNoti) h.hudAddNoti(message);
}

// A trial run of ChatJoin's reading that changes nothing. Absent data passes here because ChatJoin
// accepts it as well.
bool ChatManager::CanJoin(const SocketJSONObject::Ptr& channels, std::string* error) {
    if (qoDB::IsAbsent(channels)) return true;
    try {
        (void)ReadJoin(*channels);
        return true;
    } catch (const std::exception& ex) {
        if (error) *error = ex.what();
        return false;
    }
}

bool ChatManager::ChatJoin(const SocketJSONObject::Ptr& channels) {
    // Absent data is logged but answered with true: nothing was there to apply, and false is kept
    // for data that does not read.
    if (qoDB::IsAbsent(channels)) {
        Debug::LogError("ChatJoin Chat Channel Data  == null");
        return true;
    }
    std::vector<JoinEntry> plan;
    try {
        plan = ReadJoin(*channels);
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("ChatJoin: the channel data does not read, nothing changed: ") +
                        ex.what());
        return false;
    }
    for (auto& entry : plan) {
        // The name is replaced, but the messages are added to those already queued, unlike in
        // ChatChannelMove, which empties the queue first.
        if (auto* channel = std::get_if<JoinChannel>(&entry)) {
            (channel->kind == CT::CHANNEL ? _channelList_Normal : _channelList_Guild).name = channel->name;
            for (const auto& m : channel->messages) AddMessage(channel->kind, m);
        } else {
            // Appending keeps new conversations in the order the server listed them; a partner
            // already listed keeps the old position.
            SetPrivateDetail(std::get<ChatChannelInfo>(entry), false);
        }
    }
    return true;
}

bool ChatManager::ChatChannelMove(const SocketJSONObject::Ptr& channel) {
    if (qoDB::IsAbsent(channel)) {
        Debug::LogError("ChatChannelMove Chat Channel Data  == null");
        return true;
    }
    std::string name;
    std::vector<ChatMessage> messages;
    try {
        const SocketJSONObject& o = ObjectAt(channel, "the channel");
        // A channel of another kind is ignored and counts as success, before its name or messages
        // are read.
        if (ChatInt(o, "ctype") != static_cast<int32_t>(CT::CHANNEL)) return true;
        name = RF::Text(o, "name");
        // Here messages without "info" are kept if their kind needs none, while a payload kind
        // lacking it makes the move fail.
        messages = ReadMessages(o, true, false);
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("ChatChannelMove: the channel does not read, nothing changed: ") +
                        ex.what());
        return false;
    }
    // Emptied only after the new channel has been read, so a failure keeps the old messages.
    // Clearing in place lets holders of the queue see the new channel's content.
    if (_channelList_Normal.chatList) {
        _channelList_Normal.chatList->clear();
    } else {
        _channelList_Normal.chatList = std::make_shared<ChatQueue>();
    }
    _channelList_Normal.name = std::move(name);
    for (const auto& m : messages) AddMessage(CT::CHANNEL, m);
    return true;
}

void ChatManager::ChatFilterMessageJoin(base::DateTime time) {
    ChatMessage m;
    // A message made by the client itself, stamped one second after the given time: 12:00:00
    // becomes 12:00:01. It is not history, so the HUD is notified of it.
    m.type = MT::CHAT_NOTICE_FILTER;
    m.dt = time.AddSeconds(1);
    m.isHistory = false;
    AddMessage(CT::CHANNEL, m);
}

// An existing entry is replaced whole, its queue pointer included, without moving. The insert flag
// matters only for a new partner: true puts it at the front, false at the back.
void ChatManager::SetPrivateDetail(const ChatChannelInfo& channel, bool insert) {
    const int64_t id = PartnerId(channel);
    auto found = _channelList_Privates.end();
    for (auto it = _channelList_Privates.begin(); it != _channelList_Privates.end(); ++it)
        if (PartnerId(*it) == id) found = it;
    if (found != _channelList_Privates.end()) {
        *found = channel;
    } else if (insert) {
        _channelList_Privates.insert(_channelList_Privates.begin(), channel);
    } else {
        _channelList_Privates.push_back(channel);
    }
}

void ChatManager::PrivateChatRemove(int64_t targetId) {
    auto it = std::find_if(_channelList_Privates.begin(), _channelList_Privates.end(),
                           [targetId](const ChatChannelInfo& c) { return PartnerId(c) == targetId; });
    if (it != _channelList_Privates.end()) _channelList_Privates.erase(it);
}

// A missing queue counts as empty, so such entries go too.
void ChatManager::CheckPrevateChatEmpty() {
    std::erase_if(_channelList_Privates,
                  [](const ChatChannelInfo& c) { return !c.chatList || c.chatList->empty(); });
}

// The new list is swapped in only when every entry reads. Absent data is valid and leaves a list
// that exists but is empty, so earlier blocks are gone.
bool ChatManager::SetBlockUsers(const SocketJSONObject::Ptr& blocks) {
    std::vector<ChatBlockUser> list;
    try {
        if (!qoDB::IsAbsent(blocks)) {
            if (!blocks->IsArray()) throw RecordParseError("the block list is not a list");
            for (const auto& b : blocks->list()) list.push_back(ReadBlockUser(b));
        }
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("SetBlockUsers: the block list does not read, nothing changed: ") +
                        ex.what());
        return false;
    }
    _ChatBlockUserList = std::move(list);
    return true;
}

bool ChatManager::AddBlockUser(const SocketJSONObject::Ptr& block) {
    ChatBlockUser b;
    try {
        const SocketJSONObject& o = ObjectAt(block, "the blocked user");
        // Checked before the full read, so blocking the same user twice adds no duplicate and
        // succeeds even if the remaining fields would not read.
        if (IsCheckUser(Long(o, "userId"))) return true;
        b = ReadBlockUser(block);
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("AddBlockUser: the blocked user does not read, nothing changed: ") +
                        ex.what());
        return false;
    }
    // The list is absent until first set, so the first blocked user may have to create it.
    if (!_ChatBlockUserList) _ChatBlockUserList.emplace();
    _ChatBlockUserList->push_back(std::move(b));
    return true;
}

// An unknown id changes nothing. Removing the last user leaves an empty list, not an absent one.
void ChatManager::DeleteBlockUser(int64_t userId) {
    if (!_ChatBlockUserList) return;
    auto& list = *_ChatBlockUserList;
    auto it = std::find_if(list.begin(), list.end(),
                           [userId](const ChatBlockUser& b) { return b.userId == userId; });
    if (it != list.end()) list.erase(it);
}

bool ChatManager::IsCheckUser(int64_t userId) const {
    if (!_ChatBlockUserList) return false;
    return std::any_of(_ChatBlockUserList->begin(), _ChatBlockUserList->end(),
                       [userId](const ChatBlockUser& b) { return b.userId == userId; });
}

// Empties the channel queues in place, so their holders see them empty. Channel names and the
// remembered notice and channel texts stay, hence GetNormalNotice still answers with the last
// notice.
void ChatManager::ClearChat() {
    if (_channelList_Normal.chatList) _channelList_Normal.chatList->clear();
    if (_channelList_Guild.chatList) _channelList_Guild.chatList->clear();
    _channelList_Privates.clear();
}

// The newest queued notice decides, even when its text is empty: after "A" and then an empty one,
// the candidate is empty and the remembered szNotice is returned. The call may update szNotice, so
// it is more than a getter.
std::string ChatManager::GetNormalNotice() {
    std::string candidate;
    if (_channelList_Normal.chatList) {
        for (const auto& m : *_channelList_Normal.chatList)
            if (m.type == MT::PUBLIC_NOTICE)
                candidate = m.info.pNotice.GetMessageFromLanguage(CFunc::Mirror.Selectlanguage);
    }
    if (!candidate.empty() && candidate != szNotice) szNotice = candidate;
    return szNotice;
}

// Works like GetNormalNotice on the channel alerts: the last alert's channel wins when it has a
// name, otherwise the remembered szChannel stays, also after the queue was cleared or trimmed.
std::string ChatManager::GetNormalChannel() {
    std::string candidate;
    if (_channelList_Normal.chatList) {
        for (const auto& m : *_channelList_Normal.chatList)
            if (m.type == MT::CHANNEL_ALERT) candidate = m.info.pAlert.channel;
    }
    if (!candidate.empty() && candidate != szChannel) szChannel = candidate;
    return szChannel;
}

TOV_HOOK_STRUCT("ChatManager::Hooks", ChatManager::hooks(),
                hudLobbyExists, hudSetNotice, hudAddNoti);
