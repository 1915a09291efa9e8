// Light references to a unit or skill card by id (SimpleUnitData, SimpleSkillData) that resolve
// grade, level, table rows and the player's own record on first read and cache the answers
// until reset; and the records of other users (short summaries, search rows, profiles) and of
// the player's own content summary.
//
// A reference's caches hold the state at its first read: a screen that shows a changed unit
// calls ResetMyInfo (or a setter) before reading again. A table row that is missing makes its
// read fail with KeyNotFoundError and nothing is cached, so the next read tries again.
//
// Parsers throw RecordParseError on a required key that is absent or unreadable. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/DotNetDictionary.h"
#include "enums/BattleClientEnums.h"
#include "enums/UnitEnums.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "state/LoginRecords.h"
#include "data/RecordFields.h"

namespace CommonModel {
class SkillCommonData;
}

namespace qoDB {

class EquipmentItem;
class Skill;
class Unitinfo;
class UserCollection;

class SimpleUnitData {
public:
    using Equips = base::DotNetDictionary<EUtil::EquipmentType, std::shared_ptr<EquipmentItem>>;

    SimpleUnitData(int32_t unitId, int32_t level, int32_t grade, bool isMonster,
                   std::shared_ptr<EquipmentItem> attack, std::shared_ptr<EquipmentItem> defence,
                   int32_t costumeId);
    SimpleUnitData(int32_t unitId, int32_t level, int32_t grade, bool isMonster, const Equips& equips,
                   int32_t costumeId, bool isMy);
    explicit SimpleUnitData(int32_t unitId, bool isMonster = false);

    int32_t Grade();
    int32_t Level();
    std::shared_ptr<Unitinfo> MyUnit();
    std::shared_ptr<Unitinfo> UnitInfo();
    const UnitMetaData& UnitData();
    int32_t CostumeID();
    const UnitStatData& StatData();
    std::optional<UnitStatRTData> StatRTData();
    bool IsHave();
    std::shared_ptr<CommonModel::SkillCommonData> SkillData();
    const std::optional<UnitStoryMetaData>& StoryData();
    std::shared_ptr<EquipmentItem> AttackEquip() {
        return SlotItem(EUtil::EquipmentType::Attack, attackEquip);
    }
    std::shared_ptr<EquipmentItem> DefenceEquip() {
        return SlotItem(EUtil::EquipmentType::Defense, defenceEquip);
    }
    std::shared_ptr<EquipmentItem> Accessory1Equip() {
        return SlotItem(EUtil::EquipmentType::Accessory1, acce1Equip);
    }
    std::shared_ptr<EquipmentItem> Accessory2Equip() {
        return SlotItem(EUtil::EquipmentType::Accessory2, acce2Equip);
    }

    void ChangeCostumeId(int32_t _costumeId) { costumeID = _costumeId; }
    // Stores the grade; the skill model is rebuilt at it on the next read.
    void SetGrade(int32_t value);
    void SetLevel(int32_t value) { level = value; }
    // Drops the player's record, the stat, skill and story caches and the slot items; grade,
    // level and costume resolve again (the unit row, the real-time stat row and the stand-alone
    // record stay).
    void ResetMyInfo();

    int32_t grade = -1;
    int32_t level = -1;
    int32_t UnitID = 0;
    std::optional<UnitMetaData> unitData;
    std::shared_ptr<Unitinfo> myUnit;
    std::shared_ptr<Unitinfo> unitInfo;
    bool IsMonster = false;
    bool isMy = true;
    int32_t costumeID = -1;
    std::optional<UnitStatData> statData;
    std::optional<UnitStatRTData> statRTData;
    std::shared_ptr<CommonModel::SkillCommonData> skillData;
    std::optional<std::optional<UnitStoryMetaData>> storyData;  // outer: looked up
    std::shared_ptr<EquipmentItem> attackEquip, defenceEquip, acce1Equip, acce2Equip;

private:
    std::shared_ptr<EquipmentItem> SlotItem(EUtil::EquipmentType type, std::shared_ptr<EquipmentItem>& slot);
};

class SimpleSkillData {
public:
    SimpleSkillData(int32_t skillId, int32_t level, int32_t grade, int32_t engrave);
    explicit SimpleSkillData(int32_t skillId);

    std::shared_ptr<Skill> MySkill();
    int32_t Grade();
    int32_t Level();
    int32_t Engrave();
    const ::SkillData& SkillData();
    // The skill at Level (1 for an unowned skill), Grade and Engrave in the turn battle.
    std::shared_ptr<CommonModel::SkillCommonData> CommonData();

    void SetLevel(int32_t value);
    void SetLevelEngrave(int32_t value, int32_t engraveValue);
    void SetEngrave(int32_t value);
    void ResetMyInfo();

    int32_t SkillID = 0;
    int32_t grade = -1;
    int32_t level = -1;
    int32_t engrave = -1;
    std::optional<::SkillData> skillData;
    std::shared_ptr<CommonModel::SkillCommonData> commonData;
    std::shared_ptr<Skill> skill;
};

class UserShortData {
public:
    // "userId", "name", "exp" (its level from the user level table: no row fails) and "portrait".
    void SetUserShortInfo(const SocketJSONObject& data);

    int64_t userId = 0;
    std::string name;
    int32_t exp = 0;
    int32_t lv = 0;
    int32_t portrait = 0;
};

class UserSearchData {
public:
    // One element of the user search's "user" array. The id is read in 64 bits: a user id fits
    // 32 bits nowhere by promise.
    static std::shared_ptr<UserSearchData> GetUserSearchData(const JsonPtr& data);

    int64_t userId = 0;
    std::string name;
    int32_t exp = 0;
    int32_t online = 0;
    std::string guildName;
    int32_t guildmarkIcon = 0;
    int32_t guildmarkBackground = 0;
};

class UserProfileStatInfo {
public:
    void SetInfo(const SocketJSONObject& stat);

    int32_t stage = 0, unit = 0, skill = 0, symbol = 0;
    int32_t unitCount = 0, spellCount = 0, exclusiveEquipmentCount = 0;
};

class UserProfileRankInfo {
public:
    // Absent leaves the defaults.
    void SetInfo(const JsonPtr& rank);

    std::pair<int32_t, int32_t> prevRank{0, 0};
    std::pair<int32_t, int32_t> currentRank{0, 0};
    int32_t winTotal = 0, winContinue = 0, winRate = 0, socreTotal = 0;
};

class UnitAndSkillDeckData;

class TotalUserProfile {
public:
    // One mode of a user's profile: the user (from the first call only), the nickname-change
    // price, the main-story stats or the mode's rank.
    void SetTotalUserProfile(const SocketJSONObject& data, EUtil::BattleSlotMode mode);
    // The list form of the mayhem and arena records: each element names its "mode".
    void SetTotalUserProfile(const JsonPtr& list);

    void SetStatsData(const JsonPtr& data, EUtil::BattleSlotMode mode);
    void SetRankData(const JsonPtr& data, EUtil::BattleSlotMode mode);
    // The mode's deck ("deck"); an absent deck leaves the mode's entry.
    void SetDeckData(const SocketJSONObject& data, EUtil::BattleSlotMode mode);
    // The knights' bond beside the deck ("unitLink" of data): while it syncs, the synced units of
    // the mode's deck take the bond's level.
    void SetKnightsBondData(const SocketJSONObject& data, EUtil::BattleSlotMode mode);

    std::shared_ptr<UserSimpleData> user;
    std::optional<std::vector<std::shared_ptr<UserProfileStatInfo>>> userProfileStat;
    base::DotNetDictionary<EUtil::BattleSlotMode, std::shared_ptr<UserProfileRankInfo>> rankInfo;
    base::DotNetDictionary<EUtil::BattleSlotMode, std::shared_ptr<UnitAndSkillDeckData>> decks;
    int32_t nickNameChangePrice = 0;
};

class UserProfile {
public:
    static std::shared_ptr<UserProfile> GetUserProfile(const JsonPtr& data);

    int32_t WinCount = 0, MedalCount = 0, FiveMedalWin = 0, HighWin = 0;
};

class UserContentsInfo {
public:
    // Each group is read only when present, and then all of its members are required.
    static std::shared_ptr<UserContentsInfo> GetUserContentsInfo(const JsonPtr& data);

    bool ContainEvent() const { return false; }

    int32_t DailyDungeonSeq = 0;
    int32_t WeeklyDungeonDay = 0, WeeklyDungeonTicket = 0;
    int32_t CollosseumTier = 0, CollosseumSeason = 0, CollosseumTicket = 0;
    int32_t FairArenaTier = 0, FairArenaSeason = 0, FairArenaCoin = 0;
    int32_t PremiumArenaTier = 0, PremiumArenaSeason = 0, PremiumArenaScore = 0;
    int32_t TowerFloor = 0;
    int32_t CharStoryNormal = 0, CharStoryChallenge = 0;
    std::vector<std::shared_ptr<UserCollection>> Collection;
    int32_t CollectionClearCount = 0;
};

}  // namespace qoDB
