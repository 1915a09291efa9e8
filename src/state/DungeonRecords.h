// The server's state of the PvE contents outside the story: the daily dungeon run (stages, the
// player's units in it, the enemy deck, buffs and rewards received), the weekly dungeon's
// cleared stages and star rewards per weekday, the character stories, the reply of a
// character-story battle or reward, and the character stories that became available and are
// not yet seen.
//
// The parsers build into a local record and hand it out whole: a required key that is absent or
// does not read throws RecordParseError and nothing partial remains. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/CsDateTime.h"
#include "base/DotNetDictionary.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "data/DungeonDataBase.h"
#include "state/BattlePowerExtraInfo.h"
#include "state/BattleStartRecords.h"
#include "data/RecordFields.h"

namespace qoDB {

class ItemInfo;

enum class DailyDungeonType : int32_t { None = 0, Battle = 1, Box = 2 };
enum class DailyDungeonStatus : int32_t { None = 0, StageFinish = 1, RewardFinish = 2 };

// ---- daily dungeon ----

class DailyStageInfo {
public:
    // "seq", "type", "boxValue", "unitValue", "status" (0 when absent); none reads empty.
    static DailyStageInfo Read(const JsonPtr& data);

    int32_t Seq = 0;
    DailyDungeonType Type = DailyDungeonType::None;
    int32_t BoxValue = 0;
    int32_t UnitValue = 0;
    DailyDungeonStatus Status = DailyDungeonStatus::None;
};

class DailyReward {
public:
    static DailyReward Read(const SocketJSONObject& data);
    int32_t RewardID = 0;
    int32_t RewardSeq = 0;
};

// The daily-dungeon unit records themselves (DailyUnitInfo, DailyUserBuff) live with the
// battle-power inputs; these read them from a reply.
struct DailyUnitRecords {
    // "hp", "sp" required floats; "pos", "grade", "level", "costume" (0 when absent); the unit
    // id from "unit", then "unitId" (the latter wins); "buff" and "equip" arrays when present.
    static std::shared_ptr<DailyUnitInfo> ReadUnit(const SocketJSONObject& data);
    // "type" (0 when absent) and "val" required.
    static DailyUserBuff ReadBuff(const SocketJSONObject& data);
};

class DailyEnemyInfo {
public:
    static std::shared_ptr<DailyEnemyInfo> Read(const SocketJSONObject& data);
    std::shared_ptr<DailyUnitInfo> GetDailyUnit(int32_t unitID) const;

    float ModAp = 0;
    float ModHp = 0;
    std::vector<std::shared_ptr<DailyUnitInfo>> Units;
    std::vector<BattleUserSkill> Skills;
    int32_t SkillSymbolID = 0;
};

class DailyDungeonInfo {
public:
    // None reads the empty record; "endDt" is required.
    static std::shared_ptr<DailyDungeonInfo> Read(const JsonPtr& data);

    std::shared_ptr<DailyUnitInfo> GetDailyUnit(int32_t unitID) const;
    // Every own unit, then every enemy-deck unit (none without an enemy deck), with its ratios.
    std::vector<qoDB::BattleUnitStartInfo> GetBattleUnitStartInfos() const;
    // The lowest unfinished stage, else the last stage; 0 (logged) for a run without stages.
    int32_t GetCurrentSeq() const;
    bool MyAllUnitFullHP() const;
    std::vector<std::shared_ptr<DailyUnitInfo>> MyHpDecreaseUnits() const;

    int32_t ID = 0;
    std::vector<DailyStageInfo> Stage;
    std::vector<int32_t> ProgressReward;
    std::vector<std::shared_ptr<DailyUnitInfo>> UserUnits;
    std::vector<DailyReward> GetRewardList;
    std::shared_ptr<DailyEnemyInfo> EnemyDeck;
    base::DateTime EndTime;
    bool sweepPossible = false;
};

// ---- weekly dungeon ----

class WeeklyDungeonInfo {
public:
    int32_t ID = 0;
    int32_t Star = 0;
    ::WeeklyDungeonData Data;
};

class WeeklyDungeonRewardInfo {
public:
    EUtil::WeeklyDungeonDifficulty Difficulty = EUtil::WeeklyDungeonDifficulty::None;
    int32_t Reward = 0;
};

class WeeklyDungeonTotalInfo {
public:
    using Difficulty = EUtil::WeeklyDungeonDifficulty;
    template <class T>
    using DayMap = base::DotNetDictionary<int32_t, std::vector<T>>;

    // "weekDay" and "endDt" required, then UpdateInfos; none keeps no maps.
    static std::shared_ptr<WeeklyDungeonTotalInfo> Read(const JsonPtr& data);
    // Replaces both maps from "infos" and "rewards" (keys "1" to "7"); a cleared stage whose id
    // has no weekly row fails the update (RecordParseError) and the maps stay as they were.
    void UpdateInfos(const SocketJSONObject& data);

    Difficulty GetDefaultDifficulty(int32_t day) const;
    int32_t GetStageCount(int32_t day, Difficulty diff) const;
    bool EnableDifficulty(int32_t day, Difficulty diff) const;
    int32_t GetWeekStar(int32_t day, Difficulty diff) const;
    int32_t GetStageStar(int32_t day, Difficulty diff, int32_t stage) const;
    bool IsGetReward(int32_t day, Difficulty diff, int32_t step) const;
    bool IsGetReward_Star(int32_t day, Difficulty diff, int32_t weekStar) const;
    bool EnableGetReward(int32_t day) const;
    // -1 below 5 stars, 0 for 5-9, 1 for 10-14, 2 from 15.
    static int32_t RewardStep(int32_t stars);

    int32_t WeekDay = 0;
    std::optional<DayMap<WeeklyDungeonInfo>> WeekDayInfos;
    std::optional<DayMap<WeeklyDungeonRewardInfo>> WeekDayRewards;
    base::DateTime endTime;
};

// ---- character stories ----

class CharacterStoryInfo {
public:
    // None for absent data; the times only for event stories.
    static std::shared_ptr<CharacterStoryInfo> GetCharacterStoryInfo(const JsonPtr& data);

    bool IsNormal() const { return Type == 0; }
    bool IsEvent() const { return Type == 1; }
    bool IsCostumeStory() const { return Type == 2; }
    bool IsSample() const { return Type == 99; }
    bool isInfinityStory() const { return Type == 100; }
    // Every story but an event; an event while now lies in [StartDtm, EndDtm), times as stored.
    bool IsProgress() const;

    int32_t Id = 0, NormalGroupId = 0, ChallengeGroupId = 0, UnitCondition = 0, NormalSeq = 0,
            ChallengeSeq = 0;
    int32_t NormalRewardGroupId = 0, ChallengeRewardGroupId = 0;
    int32_t Type = 0;
    base::DateTime StartDtm, EndDtm;
    bool IsEnd = false, NewMark = false, HaveCh = false, Complete = false, SubComplete = false;
};

class CharStoryRewardRes {
public:
    static std::shared_ptr<CharStoryRewardRes> GetCharStoryRewardRes(const JsonPtr& data);

    int32_t Id = 0, Seq = 0, Mode = 0, RewardExp = 0, AfterExp = 0;
    std::vector<std::shared_ptr<ItemInfo>> LevelUpItems;
    std::vector<std::shared_ptr<ItemInfo>> RewardGoodsData;
};

class UserNewCharacterStoryInfo {
public:
    UserNewCharacterStoryInfo(const ::CharacterStoryData& data, int32_t targetUnit)
        : Id(data.ID), TargetUnit(targetUnit), Data(data) {}
    int32_t Id = 0;
    int32_t TargetUnit = 0;
    ::CharacterStoryData Data;
};

// The character stories that became available and are not yet seen.
class UserNewCharacterStoryInfos {
public:
    // Whether the player's album holds the unit as a unit piece of at least that level and grade
    // (qoTables.IsAlbumHistory_ConditionCheck); unset: not held.
    static std::function<bool(EUtil::ItemType type, int32_t id, int32_t level, int32_t grade)>&
    AlbumCondition();

    // None changes nothing; otherwise refills from the array's "id" and "targetUnit" (required),
    // skipping ids without a story row.
    void SetUserNewCharacterStoryInfos(const JsonPtr& data);
    void AddNew(int32_t id, int32_t targetUnit);
    void AddNew(int32_t unitId);
    void AddNewCosutume(int32_t costumeId);
    bool ContainsInfo(int32_t storyId) const { return Infos.ContainsKey(storyId); }
    void DeleteStory(int32_t storyId) { Infos.Remove(storyId); }
    // The first pending normal story of the unit, in insertion order.
    std::shared_ptr<UserNewCharacterStoryInfo> GetInfo(int32_t unitId) const;
    // The first pending story in progress.
    std::shared_ptr<UserNewCharacterStoryInfo> GetInfo() const;

    base::DotNetDictionary<int32_t, std::shared_ptr<UserNewCharacterStoryInfo>> Infos;
};

}  // namespace qoDB
