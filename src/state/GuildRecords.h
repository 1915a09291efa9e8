// A guild with its members, and the live state of the guild war: season state, members in the
// war, camps on the war field, each side's match and what the player has already used.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/ItemEnums.h"
#include "enums/SocialEnums.h"
#include "enums/UnitEnums.h"
#include "state/BattlePowerExtraInfo.h"
#include "data/RecordFields.h"
#include "state/UnitAndSkillDeckData.h"

namespace qoDB {

class GuildBattleMatchFinishResultData;
class GuildBattleMatchFinishSeasonData;
class GuildBattleMemberData;
class UserSimpleData;

class GuildBase {
public:
    int32_t id = 0;
    std::string name;
    int64_t masterUserId = 0;  // a user id: 64-bit
    std::string masterName;
    int32_t point = 0;
    int32_t donation = 0;
    base::DateTime pointUpdateTime;
    int32_t markIcon = 0;
    int32_t markBackground = 0;
    EUtil::GuildJoinType joinMethod{};
    EUtil::GuildJoinRestriction joinRestriction{};
    int32_t joinRestrictionValue = 0;
    std::string introduce;
    std::string notice;
    base::DateTime masterLastLoginTime;  // not sent
    int32_t memberNum = 0;
    bool battleRegister = false;
    EUtil::GuildJoinRequestStatusType gType = EUtil::GuildJoinRequestStatusType::NotJoin;
};

class GuildMember {
public:
    int64_t userId = 0;
    std::string name;
    int32_t exp = 0;
    int32_t portrait = 0;
    EUtil::GuildMemberType type{};
    int32_t point = 0, dailyDonation = 0, weeklyDonation = 0;
    base::DateTime lastLogin, joinTime, lastAttendance;
    int32_t online = 0;
    int32_t todayAttendance = 0;
};

class GuildWaitMember {
public:
    int64_t userId = 0;
    std::string name;
    int32_t portrait = 0;
    int32_t exp = 0;
    base::DateTime registerTime;
    EUtil::UserFindType Type{};
    bool ispreviouslyJoin = false;
};

class GuildDonationInfo {
public:
    EUtil::ItemType itemType{};
    int32_t itemId = 0, donationAmount = 0, resetCount = 0;
    base::DateTime updatedAt;
};

class GuildHistoryMember {
public:
    int64_t userId = 0;
    std::string name;
    int32_t level = 0;
    int32_t portrait = 0;
};

class GuildAttendanceHistory {
public:
    int32_t Scere = 0;
    std::vector<std::shared_ptr<GuildHistoryMember>> memlist;
};

class Guild {
public:
    std::shared_ptr<GuildBase> gBase;
    std::vector<std::shared_ptr<GuildMember>> guildmemlist;
    std::vector<std::shared_ptr<GuildWaitMember>> guildwaitmemlist;
    std::vector<std::shared_ptr<GuildDonationInfo>> myDonations;
};

class SimpleGuildData {
public:
    explicit SimpleGuildData(const JsonPtr& data);
    int32_t guildId = 0;
    std::string guildName;
    int32_t guildMarkIcon = 0;
    int32_t guildMarkBG = 0;
};

// The player's guild-war info (the war-info reply).
class GuildBattleInfo {
public:
    enum class GuildBattleState : int32_t {
        Rest = -1,
        Ready = 0,
        Join = 1,
        StandBy = 2,
        Operation = 3,
        Battle = 4,
        Finish = 5,
    };

    // "members", "buffs", "preResults", "curResults" and "seasonResults" are required.
    explicit GuildBattleInfo(const SocketJSONObject& data);

    int32_t GroupID = 0;
    int32_t SeasonID = 0;
    GuildBattleState SeasonState = GuildBattleState::Ready;
    bool SeasonJoin = false;
    base::DateTime RemainTime;
    int32_t MyScore = 0, MatchNo = 0, MatchGroup = 0;
    std::shared_ptr<UnitAndSkillDeckData> MyDeck;
    std::vector<std::shared_ptr<GuildBattleMemberData>> Members;
    std::vector<int32_t> BuffIDs;
    std::vector<std::shared_ptr<GuildBattleMatchFinishResultData>> PreResults;
    std::vector<std::shared_ptr<GuildBattleMatchFinishResultData>> CurResults;
    std::vector<std::shared_ptr<GuildBattleMatchFinishSeasonData>> SeasonResults;
};

class GuildBattleStateInfo {
public:
    explicit GuildBattleStateInfo(const SocketJSONObject& data);
    int32_t seasonId = 0;
    GuildBattleInfo::GuildBattleState state{};
    base::DateTime remainTime;
    int32_t engage = 0;
};

class GuildBattleMemberData {
public:
    enum class GuildBattleMemberState : int32_t { None = 0, Join = 1, Join_Combat = 2 };

    GuildBattleMemberData() = default;
    explicit GuildBattleMemberData(const SocketJSONObject& data);
    static std::shared_ptr<GuildBattleMemberData> Copy(const GuildBattleMemberData& member);

    int64_t UserID = 0;  // 64-bit as user ids are everywhere
    std::string Name;
    int32_t Exp = 0, Portrait = 0, GuildID = 0;
    std::string GuildName;
    int32_t GuildMarkIcon = 0, GuildMarkBackground = 0;
    GuildBattleMemberState JoinState{};
    int32_t CampID = 0, BattlePower = 0, Score = 0;
};

// A camp's defending deck, with the unit-link sync of "link".
class GuildBattleCampDeckData {
public:
    explicit GuildBattleCampDeckData(const SocketJSONObject& data);
    std::shared_ptr<UnitAndSkillDeckData> deck;
};

// A member's defence deck, with the unit-link sync of "unitLink".
class GuildBattleUserDeckDetail {
public:
    explicit GuildBattleUserDeckDetail(const SocketJSONObject& data);
    std::shared_ptr<UnitAndSkillDeckData> deck;
};

// A camp of the war field. A simple camp carries only its state, no deck.
class GuildBattleCampBaseData {
public:
    // regenLeftTime counts from now (the injected local clock when not given).
    GuildBattleCampBaseData(const SocketJSONObject& data, bool isSimple);
    GuildBattleCampBaseData(const SocketJSONObject& data, bool isSimple, base::DateTime now);

    bool isSimple = false;
    int32_t campId = 0;
    EUtil::GUILD_BATTLE_CAMP_STATE state{};
    float campLife = 0;
    int64_t userId = 0;
    EUtil::GUILD_BATTLE_CAMP_OP_SIGN opSign{};
    base::DateTime regenLeftTime;
    int32_t campPower = 0;
    std::shared_ptr<GuildBattleCampDeckData> campDeck;
    std::optional<std::vector<std::shared_ptr<GuildBattleUnitInfo>>> unitInfo;

    // The defenders' start states in deck order: each unit's remaining health (1 when the camp
    // reports none for it), as enemies. Empty for a simple camp.
    std::vector<BattleUnitStartInfo> GetBattleUnitStartInfos() const;
};

class GuildBattleMatchData {
public:
    explicit GuildBattleMatchData(const SocketJSONObject& data);
    int32_t seasonId = 0;
    std::string matchId;
    int32_t matchNo = 0, matchGroup = 0;
    int64_t guildId = 0;
    EUtil::GUILD_BATTLE_WIN_TYPE winType{};
    int32_t totalPower = 0, totalScore = 0;
};

// The guild conversion of a guild's base object ("joinRegister" when present, else NotJoin).
std::shared_ptr<GuildBase> ConversionGuildBase(const SocketJSONObject& data);

class TC_GuildBattleMatchData {
public:
    explicit TC_GuildBattleMatchData(const SocketJSONObject& data);
    std::shared_ptr<GuildBase> guild;
    std::shared_ptr<GuildBattleMatchData> match;
};

// A camp of the running war: the defending member and the camp's state.
class TC_GuildBattleCampBase {
public:
    explicit TC_GuildBattleCampBase(const SocketJSONObject& data);
    void SetBuffs(std::vector<int32_t> list) { buffs = std::move(list); }

    std::shared_ptr<UserSimpleData> user;
    std::shared_ptr<GuildBattleCampBaseData> camp;
    std::vector<int32_t> buffs;
};

class TC_GuildBattleUserUnit {
public:
    explicit TC_GuildBattleUserUnit(const SocketJSONObject& data);
    bool UseUnitCheck(int32_t unitId) const;
    bool UseSkillSymbolId(int32_t skillSymbolId) const;
    std::vector<EUtil::SkillDeckType> skillSymbolds;
    std::vector<int32_t> useUnits;
};

// The guild-war field state that outlives its screens: the key of the running attack battle,
// the war state, both guilds and their camps, the player's units and symbols used in this war
// (none outside the guild war) and the rebuild times of destroyed camps. Written only by the war
// replies and pushes (net/SocketManager_GuildWar.cpp); the rest lives in GuildWarField.cpp.
struct GuildBattleFieldInfos {
    using Camps = std::map<int32_t, std::shared_ptr<TC_GuildBattleCampBase>>;
    using RegenTimes = std::map<int32_t, base::DateTime>;
    static constexpr int32_t MAX_FOCUS_COUNT = 3;

    static std::shared_ptr<TC_GuildBattleUserUnit>& useMyDeck();
    static int32_t& BattleKey();  // -1: no attack battle running
    static bool& IsFieldEnterSubPossible();
    static GuildBattleInfo::GuildBattleState& guildBattleState();
    static base::DateTime& guildBattleStateRemainTime();
    static std::shared_ptr<TC_GuildBattleMatchData>& myGuild();
    static std::shared_ptr<TC_GuildBattleMatchData>& enemyGuild();
    // None until the field is entered and after it closed.
    static std::optional<Camps>& myGuildCamps();
    static std::optional<Camps>& enemyGuildCamps();
    static std::optional<RegenTimes>& myCampRegenEndTime();
    static std::optional<RegenTimes>& enemyCampRegenEndTime();

    // Drops the camps, both guilds, the used deck and the rebuild times; the key, the state, its
    // end and the entry flag stay.
    static void ClearGuildBattleFieldInfo();
    static std::shared_ptr<TC_GuildBattleCampBase> GetTCGuildBattleCampBaseData(bool my, int32_t idx);
    static int32_t EnemyFocusCount();
    static bool IsSetFocusPossible();
    // The camp defended by the user (own camps first) takes the state; answers its camp id, 0
    // for none, and the side in my.
    static int32_t AtkNfy(EUtil::GUILD_BATTLE_CAMP_STATE changeState, int64_t defenceUserId, bool& my);
    // The entry with the record's camp id and defender (own camps first) takes the record;
    // answers its camp id, 0 for none.
    static int32_t UpdateTCGuildBattleCampBaseDataFromUserID(const std::shared_ptr<GuildBattleCampBaseData>& campBase,
                                                           bool& my);
    static void AllRegenTimeRegiter();
    static void InsertRegenUser(bool my, int32_t idx, base::DateTime endTime);
    static base::DateTime GetUserRegenEndTime(bool my, int32_t idx);
    static bool IsRegenUser(bool my, int32_t idx);
    static void RemoveInviteUser(bool my, int32_t idx);
    // Back to the start-up state (tests).
    static void ResetForTests();
};

}  // namespace qoDB
