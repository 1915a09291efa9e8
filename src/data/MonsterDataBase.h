// MonsterDataBase: the table file "monster": the monsters as units with their stat lines, the
// monster skill sets, the computer-controlled line-ups (a PvE stage's enemy, keyed by the stage
// id, and the line-ups of AI users), the AI value sets, the AI range and formation weights, the
// monster equipment sets, the monsters of the lobby's auto-battle scene, and the stage rules of
// WinConditionData.h.
//
// Rows are plain values; lookups scan a sheet in table order and return a copy of the first
// match, or no value. A sheet the file lacks reads as an empty list. A required cell that cannot
// be read fails the whole load (TableLoadError) and the database keeps what it held.
//
// The AI value sets are checked after the sheet is read: a set whose phases skip one or that
// lacks one of the three options is left out with an error line naming it, and the sound sets
// are stored (one broken set never takes the others with it).
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DotNetDictionary.h"
#include "battle/rules/AiDataDictionary.h"
#include "enums/BattleClientEnums.h"
#include "enums/UnitEnums.h"
#include "data/SSDataBase.h"
#include "data/UnitDataBase.h"
#include "data/WinConditionData.h"
#include "data/BattleMode.h"

namespace qoDB {
class EquipmentItem;
class UnitSlotInfo;
}  // namespace qoDB

// A monster as a unit (sheet "Monster").
struct AIMonsterStatData {
    static constexpr std::string_view TypeName = "AIMonsterStatData";
    ::UnitMetaData UnitData;
    ::UnitStatData UnitStatData;
    ::UnitStatRTData UnitStatRTData;
    int32_t OriginAiID = 0;
    int32_t power = 0;
    float size = 0;
    int32_t addActionCount = 0;
    // Per grade above 0 (entry grade - 1): flat bonuses in hundredths and growth rates.
    std::vector<float> apUpEle, hpUpEle;
    std::vector<float> apRTUpEle, hpRTUpEle;
    std::vector<float> apUpPer, hpUpPer;
    std::vector<float> apRTUpPer, hpRTUpPer;
};

// One card of a monster skill set (sheet "Monster_SkillSet"); a set is all rows with one ID.
struct AIMonsterSkillSet {
    static constexpr std::string_view TypeName = "AIMonsterSkillSet";
    int32_t ID = 0;
    int32_t Seq = 0;
    int32_t Skill = 0;
    int32_t SkillLevel = 0;
    int32_t SkillGrade = 0;  // the card's engrave level in battle
    EUtil::Rarity Rarity = EUtil::Rarity::None;
};

// A computer-controlled line-up (sheet "AI_Monster"): a stage's enemy or an AI user.
struct AIMonsterData {
    static constexpr std::string_view TypeName = "AIMonsterData";
    int32_t ID = 0;
    double Rate = 0;
    float modAp = 0;
    float modHp = 0;
    int32_t Monster1 = 0, Monster2 = 0, Monster3 = 0, Monster4 = 0, Monster5 = 0;
    int32_t Grade1 = 0, Grade2 = 0, Grade3 = 0, Grade4 = 0, Grade5 = 0;
    int32_t Level1 = 0, Level2 = 0, Level3 = 0, Level4 = 0, Level5 = 0;
    int32_t Pos1 = 0, Pos2 = 0, Pos3 = 0, Pos4 = 0, Pos5 = 0;
    int32_t Reward = 0;
    int32_t RewardExp = 0;
    int32_t SkillSetId = 0;
    int32_t AILevel = 0;
    int32_t AIID = 0;
    int32_t MonsterEquipmentSetId = 0;
    int32_t Map = 0;
    std::string mapName;
    std::string soundResource;
    int32_t cameraOption = 0;
    std::string sceneName;
    std::string EnemyName;
    int32_t AiGimmickID = 0;
    int32_t ExpandRuleID = 0;
    int32_t autoBattleRewardId = 0;
    int32_t SymbolId = 0;
    int32_t Power = 0;
    bool IsBoss = false;
    std::optional<std::vector<std::string>> SkillInfos;

    // Slot 1..5 as (unit, grade, level, pos).
    struct Slot {
        int32_t Unit, Grade, Level, Pos;
    };
    std::array<Slot, 5> Slots() const;
};

// One AI value set (sheet "AI"): the set's phases and options.
using AiDataSet = BattleCommon::AiDataSet;

using AiRangeRateData = BattleCommon::AiRangeRateData;

struct AiPVPRangeData {
    static constexpr std::string_view TypeName = "AiPVPRangeData";
    int32_t ID = 0;
    int32_t ArenaRank = 0;
    int32_t MinAiID = 0;
    int32_t MaxAiID = 0;
};

struct AiPVERangeData {
    static constexpr std::string_view TypeName = "AiPVERangeData";
    int32_t ID = 0;
    int32_t LeaderID = 0;
    EUtil::WinCondition WinCondition = EUtil::WinCondition::Normal;
    int32_t AiID = 0;
};

using AiFormationData = BattleCommon::AiFormationData;

// The equipment monsters of one job type wear in one equipment set.
struct MonsterEquipmentSetData {
    static constexpr std::string_view TypeName = "MonsterEquipmentSetData";
    int32_t ID = 0;
    EUtil::UnitJobType jobType = EUtil::UnitJobType::NONE;
    // Slot kind -> equipment id; only ids above 0 have an entry.
    base::DotNetDictionary<EUtil::EquipmentType, int32_t> equipmentList;

    int32_t GetEquipmentIdFromType(EUtil::EquipmentType type) const;
    // Monster equipment carries no options: always a new empty list.
    std::vector<int32_t> GetEquipmentOptionListFromType(EUtil::EquipmentType type) const;
    // A new item of the slot's equipment id; null when the slot is empty.
    std::shared_ptr<qoDB::EquipmentItem> GetEquipmentItemFromType(EUtil::EquipmentType type) const;
    std::vector<std::shared_ptr<qoDB::EquipmentItem>> GetEquipmentItemsFromType(
        const std::vector<EUtil::EquipmentType>& types) const;
    // Turn: attack and defence items; Real: the two accessories; none for another value.
    std::optional<std::vector<std::shared_ptr<qoDB::EquipmentItem>>> GetEquipmentItemsFromBattleMode(
        qoDB::BattleMode mode) const;
};

// The monsters of the lobby's auto-battle scene for one stage.
struct AutoBattleMonsterData {
    static constexpr std::string_view TypeName = "AutoBattleMonsterData";
    int32_t id = 0;
    int32_t map = 0;
    std::string mapName;
    int32_t cameraOption = 0;
    int32_t background = 0;
    int32_t min = 0;
    int32_t max = 0;
    std::optional<std::vector<int32_t>> monsterList;  // none for an empty text
    std::string soundResource;
};

class MonsterDataBase : public SSDataBase<MonsterDataBase> {
public:
    MonsterDataBase() = default;

    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    // ---- the stored sheets (the list itself, or a new empty list) ----
    List<AIMonsterData> MonsterDatas() const { return GetDataList<AIMonsterData>(); }
    List<AIMonsterData> AIUserDatas() const { return GetDataList<AIMonsterData>(); }
    List<AIMonsterStatData> AIMonsterStatDatas() const { return GetDataList<AIMonsterStatData>(); }
    List<AIMonsterSkillSet> AIMonsterSkillSetDatas() const { return GetDataList<AIMonsterSkillSet>(); }
    List<AiDataSet> AISetDatas() const { return GetDataList<AiDataSet>(); }
    List<AiRangeRateData> AIRangeDatas() const { return GetDataList<AiRangeRateData>(); }
    List<AiPVPRangeData> AIPVPRangeDatas() const { return GetDataList<AiPVPRangeData>(); }
    List<AiPVERangeData> AIPVERangeDatas() const { return GetDataList<AiPVERangeData>(); }
    List<AiFormationData> AiFormationDatas() const { return GetDataList<AiFormationData>(); }
    List<AutoBattleMonsterData> AutoBattleMonsterDatas() const {
        return GetDataList<AutoBattleMonsterData>();
    }
    List<AiExpandRuleData> AiExpandRuleDatas() const { return GetDataList<AiExpandRuleData>(); }
    List<AiWinConditionGroup> AiWinConditionGroupDatas() const { return GetDataList<AiWinConditionGroup>(); }
    List<StageGimmickData> StageGimmickDatas() const { return GetDataList<StageGimmickData>(); }
    List<AiGimmickConversationData> AiGimmickConversationDatas() const {
        return GetDataList<AiGimmickConversationData>();
    }
    List<AiGimmickSkillData> AiGimmickSkillDatas() const { return GetDataList<AiGimmickSkillData>(); }
    List<AiGimmickData> AIGimmickDatas() const { return GetDataList<AiGimmickData>(); }

    // ---- monsters, skill sets and line-ups ----
    // No value after "[GetAIUnitData] data is null, ID : {id}" (log type Log).
    std::optional<AIMonsterData> GetAIUnitData(int32_t id) const;
    std::optional<AIMonsterStatData> GetAIUnitStatData(int32_t id) const;
    std::optional<AIMonsterSkillSet> GetAISkillSetData(int32_t id) const;
    std::optional<AIMonsterSkillSet> GetAISkillSetDataSeq(int32_t id, int32_t seq) const;
    std::vector<AIMonsterSkillSet> GetAISkillSetDatas(int32_t id) const;
    // The first card with that skill, whatever its set.
    std::optional<AIMonsterSkillSet> GetAISkillData(int32_t SkillId) const;
    // Normal when the set has no such card.
    EUtil::Rarity GetAISkillRarity(int32_t id, int32_t skillID) const;
    // The skill at the place of the set; -1 when none.
    int32_t GetPvEAIUserSkillGroupData(int32_t nGroupID, int32_t seq) const;

    // ---- AI value sets and weights ----
    std::optional<AiDataSet> GetAiSetData(int32_t id) const;
    static std::optional<AiDataSet> GetAiSetData(const std::vector<AiDataSet>& list, int32_t id);
    std::optional<AiRangeRateData> GetAiRangeData(int32_t count) const;
    std::optional<AiPVPRangeData> GetAiPVPRangeData(int32_t arenaRank) const;
    // No value after "[GetAiFormationData] Not Found, jobType : {name}" (log type Log).
    std::optional<AiFormationData> GetAiFormationData(EUtil::UnitJobType jobType) const;

    // ---- equipment sets and the auto-battle scene ----
    std::optional<MonsterEquipmentSetData> GetMonsterEquipmentSetData(int32_t id,
                                                                      EUtil::UnitJobType jobType) const;
    std::optional<AutoBattleMonsterData> GetAutoBattleMonster(int32_t LastID) const;
    // index: the 0-based place of targetID among the rows of the reward group (its last place
    // when the id repeats, 0 when absent); maxIndex: the number of rows of the group.
    void GetAutoBattleRewardIndex(int32_t autoBattleRewardID, int32_t targetID, int32_t& index,
                                  int32_t& maxIndex) const;
    // "{10*d5+d4}-{10*d1+d0}" of the last stage id of the reward group; "0-0" for none.
    std::string GetAutoBattleLastClearStageStr(int32_t rewardId) const;

    // ---- line-up slots ----
    // The occupied slots of the line-up in slot order; null (after the GetAIUnitData line)
    // when the line-up has no row.
    std::shared_ptr<std::vector<std::shared_ptr<qoDB::UnitSlotInfo>>> GetAiMonsterUnitSlotInfos(
        int32_t aiMonsterID) const;
    // The same with an empty list for a line-up without a row.
    std::vector<std::shared_ptr<qoDB::UnitSlotInfo>> GetAiUserUnitSlotInfos(int32_t aiUserID) const;

    // ---- stage rules (WinConditionData.h) ----
    std::optional<AiExpandRuleData> GetAIExpandRuleData(int32_t id) const;
    std::vector<AiWinConditionGroup> GetAiWinConditionGroups(int32_t groupId) const;
    bool ContainsStageGimmickDatas(int32_t id) const;
    std::vector<StageGimmickData> GetStageGimmickDatas(int32_t id) const;
    std::vector<AiGimmickConversationData> GetGimmickConversationDatas(int32_t id) const;
    // No value after "[GetGimmickSkillData] Not Found, id : {id}" (log type Log).
    std::optional<AiGimmickSkillData> GetGimmickSkillData(int32_t id) const;
    std::optional<AiGimmickData> GetAiGimmickData(int32_t id) const;
    std::vector<AiGimmickData> GetAiGimmickDatas(int32_t id) const;
    // The turn's entry of the first script with the id; later scripts are not consulted.
    std::optional<AiGimickTurnData> GetAiGimmickTurnData(int32_t id, int32_t turn) const;

    // Registers "monster" with the table pipeline and answers the player state's monster
    // hooks (stat rows, line-up multipliers, AI skill rarities) from this table.
    static void Register();

private:
    template <class Row, class Pred>
    std::optional<Row> First(Pred pred) const;
    template <class Row, class Pred>
    std::vector<Row> All(Pred pred) const;
};

