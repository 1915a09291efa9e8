// Friends, sponsor-code (channel) registrations and rows, the visited house's owner, and the
// plain records of a friendly match room between two players.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "enums/SocialEnums.h"
#include "state/LoginRecords.h"
#include "data/RecordFields.h"

namespace qoDB {

// These types are held here only through shared_ptr, for which a declaration is enough; code that
// uses their members must include their headers.
class User;
class Unitinfo;
class UserDeco;
class UserDecoItem;
class Emblem;

class Friend {
public:
    int64_t userId = 0;
    std::string name;
    int32_t exp = 0, portrait = 0, online = 0;
    base::DateTime loginDatetime;
    std::string guildName;
    int32_t guildId = 0, guildmarkIcon = 0, guildmarkBackground = 0;
    bool send = false;
    bool receive = false;
};

class WithOruUserBase {
public:
    // Built from a reply object; there is no default constructor to make an empty record.
    explicit WithOruUserBase(const SocketJSONObject& data);
    int64_t userId = 0;
    std::string wid, payCode, fanTitle, fanComment, channelName, cannelAddress, imageUrl;
    int32_t sponsorCount = 0;
};

class WithOruUserData {
public:
    explicit WithOruUserData(const SocketJSONObject& data);
    int32_t rank = 0;
    // Both pointers are null when the reply lacks the part, so test them before use.
    std::shared_ptr<UserSimpleData> user;
    std::shared_ptr<WithOruUserBase> oru;
};

class HouseVisitUser {
public:
    bool isFriend = false;
    int64_t userMemberId = 0;
    std::string userNickName;
};

// UserId is the host, as IsMyHost compares it with the player's id. Each side is a pair of user id
// and member id, with 0 in both for a side that has been reset.
class SocialGameInfo {
public:
    bool IsFair() const;
    bool IsChamp() const;
    bool IsMyHost() const;
    void ResetUserData(bool isHome);
    int64_t GetMemberID(int64_t userId) const;

    int64_t UserId = 0, RoomId = 0, ArenaGameID = 0;
    int64_t HomeUserID = 0, HomeMemberID = 0, AwayUserID = 0, AwayMemberID = 0;
    EUtil::FriendshipGameType FairType{};
    EUtil::ChampionsGameViewType ViewType{};
    int32_t Shard = 0;
    std::string PassWord;
};

class SocialGameInviteInfo {
public:
    int64_t InviteUserId = 0, RoomId = 0;
    std::string NickName, GuildName;
    int32_t GuildIcon = 0, GuildBackground = 0, ArenaPoint = 0, LeaderId = 0, LeaderCostumeId = 0;
    base::DateTime InviteTime;
};

class SocialUserInfo {
public:
    int64_t UserID() const;
    bool IsMy = false;
    // The type is written with its namespace because the member of the same name hides it inside
    // the class. It may be null, in which case UserID() gives 0 unless IsMy is set.
    std::shared_ptr<qoDB::User> User;
    std::vector<std::shared_ptr<Unitinfo>> Units;
    std::shared_ptr<Unitinfo> LeaderUnit;
    std::vector<std::shared_ptr<UserDeco>> Deco;
    std::vector<std::shared_ptr<UserDecoItem>> DecoItem;
    std::shared_ptr<qoDB::Emblem> Emblem;
    bool IsHome = false, IsHost = false;
};

class SocialRoomInfo {
public:
    // A side without a record reads as id 0, so callers need no null test of their own.
    int64_t HomeUserID() const { return HomeUserInfo ? HomeUserInfo->UserID() : 0; }
    int64_t AwayUserID() const { return AwayUserInfo ? AwayUserInfo->UserID() : 0; }
    std::string CreatorNickName;
    std::shared_ptr<SocialUserInfo> HomeUserInfo, AwayUserInfo;
};

class SocialChampionsGameParam {
public:
    std::string RoomPassword;
    EUtil::ChampionsGameViewType ViewType{};
    EUtil::FriendshipGameType FairGameType{};
    int32_t RewardID = 0;
};

class SocialChampinonsGameReward {
public:
    // Only the win item counts, and it needs both an id and a type other than the enum's zero
    // value. With WinItemID 0 and WinItemAmount 5 there is still no reward, whatever the lose item
    // holds.
    bool isNoReward() const { return WinItemID == 0 || WinItemType == EUtil::ItemType{}; }
    int32_t ID = 0;
    EUtil::CurrencyType CurrenyType{};
    int32_t MatchPrice = 0;
    EUtil::ItemType WinItemType{};
    int32_t WinItemID = 0, WinItemAmount = 0;
    EUtil::ItemType LoseItemType{};
    int32_t LoseItemID = 0, LoseItemAmount = 0;
};

}  // namespace qoDB
