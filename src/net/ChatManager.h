// ChatManager: the client's chat model, a component of the Managers object. It keeps the world
// channel, the guild channel, the private conversations (most recently active first), the chat
// block list, the latest public notice text and the current world channel's name. The chat
// replies and pushes parse server messages with it and file them here; the screens read it. It
// sends nothing itself.
//
// Server input that does not read (a missing key, a number that is no number) never leaves a
// half-filled store: parsing builds into local records and reports the failure, and ChatJoin
// reads every entry before it files any.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "base/SocketJSONObject.h"
#include "enums/ItemEnums.h"
#include "enums/SocialEnums.h"
#include "engine/Component.h"
#include "engine/Device.h"

namespace qoDB {
class UserSimpleData;
}

// ---- the payload of one message, one sub-record per kind ------------------------------------------

struct PUBLIC_NOTICE {
    std::string messageKr;
    std::string messageEn;
    std::string messageJp;
    std::string messageCh;

    // Japanese, Korean and traditional Chinese have their own text; every other language reads
    // the English one.
    const std::string& GetMessageFromLanguage(engine::SystemLanguage language) const;
};

struct CHANNEL_ALERT {
    EUtil::ChatAlert_Channel state = EUtil::ChatAlert_Channel::ENTER;
    std::string channel;
};

struct CHANNEL_USER {
    int64_t targetId = 0;  // the partner of a whisper's conversation
    int64_t userId = 0;    // the writer
    std::string nickName;
    int32_t exp = 0;
    int32_t portrait = 0;
    int64_t guildId = 0;
    std::string guildName;
    int32_t guildmarkIcon = 0;
    int32_t guildmarkBackground = 0;
    std::string message;
};

struct CHAT_NOTICE_FILTER {};

struct GET_UNIT {
    int64_t userId = 0;
    std::string nickName;
    int32_t unitId = 0;
    int32_t costumeId = 0;
    int32_t level = 0;
    int32_t grade = 0;
};

struct GET_SKILL {
    int64_t userId = 0;
    std::string nickName;
    int32_t skillId = 0;
    int32_t level = 0;
    int32_t grade = 0;
    int32_t engrave = 0;
};

struct GET_ITEM {
    int64_t userId = 0;
    std::string nickName;
    int64_t id = 0;
    EUtil::ItemType itemType{};
    int32_t itemId = 0;
    int32_t grade = 0;
    std::optional<std::vector<int32_t>> options;  // absent when the item has none
};

struct GUILD_NOTICE {
    std::string message;
};

struct GUILD_ALERT {
    int64_t userId = 0;
    std::string guildName;
    std::string nickName;
    EUtil::ChatAlert_Guild state = EUtil::ChatAlert_Guild::ACCEPT;
};

struct GUILD_USER {
    int64_t userId = 0;
    std::string nickName;
    int32_t exp = 0;
    int32_t portrait = 0;
    int64_t guildId = 0;
    std::string guildName;
    int32_t guildmarkIcon = 0;
    int32_t guildmarkBackground = 0;
    std::string message;
};

// Guild ranks: 0 leader, 1 vice-leader, 2 member.
struct GUILD_CHANGE_POSITION {
    int64_t orderUserId = 0;
    std::string orderNickName;
    int64_t userId = 0;
    std::string nickName;
    int32_t before = 0;
    int32_t after = 0;
};

struct GUILD_RAID {
    std::string nickName;
    std::string message;
};

struct GUILD_WAR {
    std::string nickName;
};

struct GUILD_SHOP_REWARD {
    int64_t userId = 0;
    std::string nickName;
    int32_t shopProductId = 0;
};

struct ChatBlockUser {
    int64_t userId = 0;
    std::string nickName;
    int32_t exp = 0;
    int32_t portrait = 0;
    int64_t guildId = 0;
    std::string guildName;
};

struct ArenaBestGame {
    int64_t userId0 = 0;
    std::string nickName0;
    int64_t userId1 = 0;
    std::string nickName1;
};

struct GuildRaidDonationOpen {
    int64_t userId = 0;
    std::string nickName;
    int32_t stageId = 0;
    base::DateTime raidStart;
    base::DateTime raidClose;
};

struct GuildBattleSetFocus {
    int64_t userId = 0;
    std::string nickName;
};

struct GuildBattleAllRegen {};

// Only the sub-record of the message's type is filled; the others stay empty.
struct ChatDataInfo {
    PUBLIC_NOTICE pNotice;
    CHANNEL_ALERT pAlert;
    CHANNEL_USER pUser;
    CHAT_NOTICE_FILTER pNoticeFilter;
    GET_UNIT pUnit;
    GET_SKILL pSkill;
    GET_ITEM pItem;
    GUILD_NOTICE pGuild_Notice;
    GUILD_ALERT pGuild_Alert;
    GUILD_USER pGuild_User;
    GUILD_CHANGE_POSITION pGuild_Change;
    GUILD_RAID pGuild_Raid;
    GUILD_WAR pGuild_War;
    GUILD_SHOP_REWARD pGuild_ShopReward;
    ChatBlockUser pBlockUser;
    ArenaBestGame pBestGame;
    GuildRaidDonationOpen pGuildRaidDonationOpen;
    GuildBattleSetFocus pGuildBattleSetFocus;
    GuildBattleAllRegen pGuildBattleAllRegen;
};

struct ChatMessage {
    EUtil::ChatMessageType type = EUtil::ChatMessageType::PUBLIC_NOTICE;
    ChatDataInfo info;
    base::DateTime dt;
    bool isHistory = false;  // came as channel history: never fed to the lobby notice ticker
};

using ChatQueue = std::deque<ChatMessage>;  // oldest first

// Copied whole when passed; the queue is shared between the copies.
struct ChatChannelInfo {
    std::shared_ptr<qoDB::UserSimpleData> userData;  // the partner of a private conversation
    std::string name;                                // empty: no name
    EUtil::ChatChannelType ctype = EUtil::ChatChannelType::PUBLIC;
    std::shared_ptr<ChatQueue> chatList;
};

class ChatManager : public engine::MonoBehaviour {
public:
    // What the store hands to the lobby HUD, which sits above it. Unset: there is no HUD.
    struct Hooks {
        std::function<bool()> hudLobbyExists;                         // CFunc.GetUIHudLobby != null
        std::function<void(const std::string& notice)> hudSetNotice;  // UIHud_Lobby.SetNotice
        std::function<void(const ChatMessage&)> hudAddNoti;           // UIHud_Lobby.ufPanel.AddNoti
    };
    static Hooks& hooks();
    static void ResetHooksForTests();

    // The app root's chat store, set by the app root as it takes its managers; null while no app
    // root runs. The rooms below the app root reach it here.
    static ChatManager* Current();
    static void SetCurrent(ChatManager* manager);

    static constexpr int32_t MaxMessageCount = 30;
    static constexpr int32_t MaxMessageListCount = 30;  // private conversations kept

    ChatChannelInfo _channelList_Normal;
    ChatChannelInfo _channelList_Guild;
    std::vector<ChatChannelInfo> _channelList_Privates;  // most recently active first
    int32_t iFiexedCont = 100;                           // messages each of the world and guild queues keeps
    std::string szNotice;
    std::string szChannel;
    // Absent until the first block-list reply; absent counts as empty.
    std::optional<std::vector<ChatBlockUser>> _ChatBlockUserList;

    ChatChannelInfo Normal_Chat() const { return _channelList_Normal; }
    ChatChannelInfo Guild_Chat() const { return _channelList_Guild; }
    const std::vector<ChatChannelInfo>& Private_Chat() const { return _channelList_Privates; }
    const std::optional<std::vector<ChatBlockUser>>& ChatBlockUserList() const { return _ChatBlockUserList; }
    // The world queue (changes identity at each Initialize).
    const std::shared_ptr<ChatQueue>& NormalChannel() const { return _channelList_Normal.chatList; }

    // At start-up: empty world and guild channels with new queues, an empty private list.
    void Initialize();
    // Nothing to release.
    void Delete() {}

    // One server message object {"type", "dt", "info"}; none (and the reason in error) when a
    // key it needs is absent or does not read.
    static std::optional<ChatMessage> SetMessage(const SocketJSONObject::Ptr& msg, bool isHistory,
                                                 std::string* error = nullptr);
    // Files a message under a channel kind (CHANNEL, GUILD or PRIVATECHAT; other kinds file
    // nothing) and hands a live one to the lobby's notice ticker.
    void AddMessage(EUtil::ChatChannelType cType, const ChatMessage& message);

    // The channel objects of a chat-join reply: read whole first; false (with a log line and
    // nothing changed) when any entry does not read. An absent array logs and changes nothing.
    bool ChatJoin(const SocketJSONObject::Ptr& channels);
    // Only checks that ChatJoin would accept the array (an absent one counts as accepted).
    static bool CanJoin(const SocketJSONObject::Ptr& channels, std::string* error = nullptr);
    // Replaces the world channel after a channel move; false when the object does not read.
    bool ChatChannelMove(const SocketJSONObject::Ptr& channel);
    // A filter line after a channel alert, one second after it.
    void ChatFilterMessageJoin(base::DateTime time);

    // A found partner's entry is replaced in place; a new one goes to the front (insert) or the end.
    void SetPrivateDetail(const ChatChannelInfo& channel, bool insert);
    void PrivateChatRemove(int64_t targetId);
    // Removes the conversations whose queue is absent or empty.
    void CheckPrevateChatEmpty();

    // The block list from an array of {"userId", "nickName", "exp", "portrait", "guildId",
    // "guildName"}; false (list unchanged) when an element does not read.
    bool SetBlockUsers(const SocketJSONObject::Ptr& blocks);
    bool AddBlockUser(const SocketJSONObject::Ptr& block);
    void DeleteBlockUser(int64_t userId);
    bool IsCheckUser(int64_t userId) const;

    // Empties the world and guild queues and the private list; names, notice and block list stay.
    void ClearChat();

    // The notice and channel name for the lobby HUD, refreshed from the world queue.
    std::string GetNormalNotice();
    std::string GetNormalChannel();

private:
    void Enqueue(ChatQueue& queue, const ChatMessage& message) const;
};
