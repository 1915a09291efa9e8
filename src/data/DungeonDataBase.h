// BattleDataBase: the table file "dungeon": the PvE content outside the story: the weekly
// dungeon with its star conditions and star rewards, the daily dungeon with its reward groups,
// the character stories and their stages, the tower, the symbol tower with its challenge
// conditions, the outdoor banners and the "curse" rows of the optional difficulty increase.
// (Not the battle rules' per-battle cache BattleCommon::BattleDataBase.)
//
// Rows are plain values stored in sheet order; lookups scan from the start and return copies.
// A sheet the file lacks reads as an empty list. A required cell that cannot be read (an event
// story's dates among them, read in the invariant culture) fails the whole load
// (TableLoadError) and the database keeps what it held. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/BattleClientEnums.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "enums/SocialEnums.h"
#include "enums/UiEnums.h"
#include "data/SSDataBase.h"

struct WeeklyDungeonData {
    static constexpr std::string_view TypeName = "WeeklyDungeonData";
    int32_t ID = 0;
    int32_t DayWeek = 0;  // 1 to 7
    EUtil::WeeklyDungeonDifficulty Difficulty = EUtil::WeeklyDungeonDifficulty::None;
    int32_t Stage = 0;
    int32_t StageCount = 0;
    int32_t AiMonsterId = 0;
    int32_t AbleSymbol = 0;
    int32_t RewardExp = 0;
    int32_t RewardGroupId = 0;
    std::string Icon;
    int32_t getStarConditionId = 0;
    std::string StorySpine;
    std::string StorySummary;
};

struct StarConditionData {
    static constexpr std::string_view TypeName = "StarConditionData";
    int32_t ID = 0;
    int32_t seq = 0;
    EUtil::StarConditionType condition = EUtil::StarConditionType::None;
    int32_t value = 0;
    std::string desc;
};

struct WeeklyDungeonStarRewardData {
    static constexpr std::string_view TypeName = "WeeklyDungeonStarRewardData";
    int32_t dayWeek = 0;
    EUtil::WeeklyDungeonDifficulty difficulty = EUtil::WeeklyDungeonDifficulty::None;
    std::array<int32_t, 3> rewardGroupStar{};  // for 5, 10 and 15 stars
};

struct DailyDungeonData {
    static constexpr std::string_view TypeName = "DailyDungeonData";
    int32_t ID = 0;
    int32_t Seq = 0;
    int32_t AiMonsterID = 0;
    int32_t RewardGroupID = 0;
    int32_t BoxRewardGroupID = 0;
    int32_t ProgressRewardGroupID = 0;
    int32_t RewardExp = 0;
};

struct DailyDungeonRewardData {
    static constexpr std::string_view TypeName = "DailyDungeonRewardData";
    int32_t ID = 0;
    int32_t Seq = 0;
    int32_t Rate = 0;
    int32_t DailyRewardGroupId = 0;
};

struct DailyDungeonRewardGroupData {
    static constexpr std::string_view TypeName = "DailyDungeonRewardGroupData";
    int32_t ID = 0;
    int32_t Seq = 0;
    EUtil::DailyDungeonRewardType Type = EUtil::DailyDungeonRewardType::None;
    int32_t TypeID = 0;
    float Value = 0;
    // None only in the zero row of a lookup that finds nothing.
    std::optional<std::string> Icon;
    std::optional<std::string> Title;
    std::optional<std::string> Desc;
    int32_t Rarity = 0;
};

struct CharacterStoryData {
    static constexpr std::string_view TypeName = "CharacterStoryData";
    int32_t ID = 0;
    EUtil::CharStoryDungeonType Type = EUtil::CharStoryDungeonType::Normal;
    int32_t NormalModeGroupId = 0;
    int32_t ChallengeModeGroupId = 0;
    int32_t UnitCondition = 0;  // a costume story's costume id
    std::string SmallBanner;
    std::string BigBanner;
    int32_t TargetUnit = 0;
    std::string StoryTitle;
    int32_t UnitElevate = 0;
    base::DateTime StartDtm;  // event stories only
    base::DateTime EndDtm;

    // Every story but an event; an event while its period (taken as UTC, seen in local time)
    // holds now.
    bool IsProgress() const;
};

struct CharacterStageData {
    static constexpr std::string_view TypeName = "CharacterStageData";
    int32_t GroupId = 0;
    int32_t Seq = 0;
    EUtil::RewardCondition RewardCondition = EUtil::RewardCondition::Reward;
    int32_t AiMonsterId = 0;
    int32_t AiUserId = 0;
    std::string WinCondition;
    std::string StartCutScene;
    std::string EndCutScene;
    std::string Chapter;
    std::string ChapterTitle;
    int32_t RewardGroupId = 0;
    std::optional<std::string> StorySpine;
    std::optional<std::string> StorySummary;
};

struct TowerDungeonData {
    static constexpr std::string_view TypeName = "TowerDungeonData";
    int32_t ID = 0;
    int32_t MonsterId = 0;
    int32_t RewardGroupId = 0;
    int32_t RewardExp = 0;
    int32_t Floor = 0;      // no column: always 0
    int32_t SlotIndex = 0;  // no column: always 0
    std::optional<std::string> StorySpine;
    std::optional<std::string> StorySummary;
    int32_t StoryIndex = 0;
};

struct OutDoorData {
    static constexpr std::string_view TypeName = "OutDoorData";
    int32_t ID = 0;
    EUtil::OutDoorBannerType BannerType = EUtil::OutDoorBannerType::MainContents;
    int32_t Order = 0;
    int32_t ContentsId = 0;
    std::string BannerImg;
    std::string Spne;
    std::string TitleIcon;
    std::string Title;
    std::string RewardIcon;
};

struct SymbolDungeonData {
    static constexpr std::string_view TypeName = "SymbolDungeonData";
    int32_t ID = 0;
    int32_t MonsterId = 0;
    int32_t RewardGroupId = 0;
    int32_t Floor = 0;
    std::string StorySpine;
    int32_t TowerType = 0;  // a SymbolDungeonType value
    int32_t SymbolType = 0;
    int32_t OpenCondition = 0;
    int32_t ChallangeCondition = 0;
};

struct ChallengeConditionData {
    static constexpr std::string_view TypeName = "ChallengeConditionData";
    int32_t ID = 0;
    int32_t ConditionID = 0;
    int32_t Seq = 0;
    int32_t Type = 0;
    int32_t Value1 = 0;
    int32_t Value2 = 0;
    std::string Desc;
};

struct CurseOfCainData {
    static constexpr std::string_view TypeName = "CurseOfCainData";
    int32_t id = 0;
    int32_t seq = 0;
    EUtil::UserContents content{};
    int32_t gapPower = 0;
    int32_t apDecrease = 0;
    int32_t hpDecrease = 0;
};

class BattleDataBase : public SSDataBase<BattleDataBase> {
public:
    BattleDataBase() = default;

    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    // ---- the stored sheets (the list itself, or a new empty list) ----
    List<WeeklyDungeonData> WeeklyDungeonDatabase() const { return GetDataList<WeeklyDungeonData>(); }
    List<DailyDungeonData> DailyDungeonDatabase() const { return GetDataList<DailyDungeonData>(); }
    List<DailyDungeonRewardData> DailyDungeonRewardDatabase() const {
        return GetDataList<DailyDungeonRewardData>();
    }
    List<DailyDungeonRewardGroupData> DailyDungeonRewardGroupDatabase() const {
        return GetDataList<DailyDungeonRewardGroupData>();
    }
    List<StarConditionData> StarConditionDatabase() const { return GetDataList<StarConditionData>(); }
    List<WeeklyDungeonStarRewardData> WeeklyDungeonStarRewardDatabase() const {
        return GetDataList<WeeklyDungeonStarRewardData>();
    }
    List<CharacterStoryData> CharacterStoryDatabase() const { return GetDataList<CharacterStoryData>(); }
    List<CharacterStageData> CharacterStageDatabase() const { return GetDataList<CharacterStageData>(); }
    List<TowerDungeonData> TowerDungeonDatabase() const { return GetDataList<TowerDungeonData>(); }
    List<OutDoorData> OutDoorDatabase() const { return GetDataList<OutDoorData>(); }
    List<SymbolDungeonData> SymbolDungeonDatabase() const { return GetDataList<SymbolDungeonData>(); }
    List<ChallengeConditionData> SymbolChallengeConditionDatabase() const {
        return GetDataList<ChallengeConditionData>();
    }
    List<CurseOfCainData> CurseOfCainDatabase() const { return GetDataList<CurseOfCainData>(); }

    // ---- lookups ----
    // No value after the error "[WeeklyDungeonData] data is null, id : {id}".
    std::optional<WeeklyDungeonData> GetWeeklyDungeonData(int32_t id) const;
    std::optional<WeeklyDungeonData> GetWeeklyDungeonDataDayWeek(int32_t id) const;
    std::vector<WeeklyDungeonData> GetWeeklyDungeonData(int32_t dayWeek,
                                                        EUtil::WeeklyDungeonDifficulty difficulty) const;
    // No value after the error "[WeeklyDungeonStarRewardData] data is null, dayWeek : {dayWeek}".
    std::optional<WeeklyDungeonStarRewardData> GetWeeklyDungeonRewardData(
        int32_t dayWeek, EUtil::WeeklyDungeonDifficulty difficulty) const;
    std::vector<StarConditionData> GetStarConditionData(int32_t id) const;
    // No value after the error "[DailyDungeonData] data is null, id : {id}".
    std::optional<DailyDungeonData> GetDailyDungeonData(int32_t id, int32_t seq) const;
    std::vector<DailyDungeonData> GetDailyDungeonData(int32_t id) const;
    std::vector<DailyDungeonRewardGroupData> GetDailyDungeonRewardGroupDatas(int32_t id) const;
    // A row of zeros and nones when none matches (never empty, no log).
    DailyDungeonRewardGroupData GetDailyDungeonRewardGroupData(int32_t id, int32_t seq) const;
    // No value after "[CharacterStoryData] data is null, id : {id}" (log type Log).
    std::optional<CharacterStoryData> GetCharacterStoryData(int32_t id) const;
    std::optional<CharacterStoryData> GetProgressEventCharStoryData() const;
    // The unit's normal story; no value after the error "[CharacterStoryData] data is null, id : {unitId}".
    std::optional<CharacterStoryData> GetCharacterStoryDataByUnitID(int32_t unitId) const;
    // No value after the error "[CharacterStoryData] data is null, costumeId : {costumeId}".
    std::optional<CharacterStoryData> GetCharacterStoryDataByCostumeId(int32_t costumeId) const;
    std::vector<CharacterStageData> GetCharacterStageDatas(int32_t groudId) const;
    std::optional<CharacterStageData> GetCharacterStageDatas(int32_t groudId, int32_t seq) const;
    int32_t GetTowerDungeonCount() const;
    std::optional<TowerDungeonData> GetTowerDungeonData(int32_t id) const;
    std::optional<SymbolDungeonData> GetSymbolDungeonData(int32_t floor, int32_t towerType) const;
    std::optional<SymbolDungeonData> GetSymbolDungeonData(int32_t floor,
                                                          EUtil::SymbolDungeonType towerType) const;
    std::optional<SymbolDungeonData> GetSymbolDungeonDataFromId(int32_t id) const;
    int32_t GetSymbolDungeonCount() const;
    std::vector<ChallengeConditionData> GetChallengeConditionData(int32_t conditionId) const;
    // The last row of the content whose power threshold the player does not exceed sets the
    // outputs; without one they keep the caller's values.
    void GetCurseOfCainData(EUtil::UserContents userContents, int32_t enemyBattlePower, int32_t myBattlePower,
                            bool& increaseLv, int32_t& apDec, int32_t& hpDec) const;

    static void Register();
};
