// A small table source and battle builder for the battle-rules tests.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/GameStartInfo.h"

namespace battle_test {

using namespace BattleCommon;
#include "RulesTableNames.inc"

// Copies the row into a new shared object, or returns null for a missing key. Later edits to the
// map do not reach rows already handed out, and two calls never share a pointer, so equal pointers
// in a test must come from the database's own cache.
template <class Map, class Key>
auto Row(const Map& map, const Key& key) -> std::shared_ptr<const typename Map::mapped_type> {
    auto it = map.find(key);
    if (it == map.end()) return nullptr;
    return std::make_shared<const typename Map::mapped_type>(it->second);
}

// Table source backed by plain maps that a test can edit at will. Lookups read the maps at call
// time, so an edit is seen by the next fetch that reaches the tables. Single rows missing from a
// map come back as null, missing lists as empty vectors.
struct FakeTables : IBattleTables {
    std::map<int32_t, SkillData> skills;
    std::map<int32_t, std::vector<SkillAbStateGroupData>> groups;
    std::map<int32_t, SkillAbStateData> abStates;
    std::map<int32_t, SkillStatData> stats;
    std::map<int32_t, UnitMetaData> units;
    std::map<int32_t, UnitStatData> unitStats;
    std::map<int32_t, AIMonsterData> aiUnits;
    std::map<int32_t, AIMonsterStatData> monsters;
    std::map<int32_t, AiExpandRuleData> expandRules;
    std::map<int32_t, std::vector<AiWinConditionGroup>> winConditions;
    std::map<int32_t, EquipmentData> equipment;
    std::map<int32_t, EquipmentSetSkillData> equipmentSets;
    std::map<int32_t, StatInfo> baseStats;                 // by unit id
    std::map<int32_t, StatInfo> optionStats;               // by equipment id
    std::map<int32_t, PVPStatRevisionData> statRevisions;  // by level
    std::map<int32_t, GuildWarSkillGroupData> guildWarSkills;
    std::vector<InitTurnApData> turns;
    std::vector<InitTurnApData> scuffleTurns;
    // Mutable because the table interface is const while the counter must still go up.
    mutable int skillFetches = 0;

    std::shared_ptr<const SkillData> GetSkillData(int32_t id) const override {
        ++skillFetches;
        return Row(skills, id);
    }
    // Only the id counts here; the other two arguments are ignored, so every level and grade gets
    // the same steps. Growth with level is left to the database.
    std::vector<SkillAbStateGroupData> GetSkillAbstateGroupDatas(int32_t id, int32_t,
                                                                 int32_t) const override {
        auto it = groups.find(id);
        return it == groups.end() ? std::vector<SkillAbStateGroupData>{} : it->second;
    }
    std::shared_ptr<const SkillAbStateData> GetSkillAbStateData(int32_t id) const override {
        return Row(abStates, id);
    }
    std::shared_ptr<const SkillStatData> GetSkillStatData(int32_t id) const override {
        return Row(stats, id);
    }
    // Finds the step that adds a given ab-state by scanning groups in ascending id and steps in
    // stored order; the first match wins. An id of 0 would match a step that adds no ab-state.
    std::optional<SkillAbStateGroupData> GetSkillAbStateGroupDataByAbID(int32_t abStateId) const override {
        for (const auto& [id, steps] : groups)
            for (const auto& step : steps)
                if (step.AddAbState == abStateId) return step;
        return std::nullopt;
    }
    // Goes from a group back to the ab-state that names it as its add-option group. If several
    // states name the same group, the one with the lowest key is returned.
    std::shared_ptr<const SkillAbStateData> GetSkillAbstateGroupDataByAddoptionAbstateGroup(
        int32_t groupId) const override {
        for (const auto& [id, row] : abStates)
            if (row.AddOptionAbStateGroup == groupId) return std::make_shared<SkillAbStateData>(row);
        return nullptr;
    }
    std::shared_ptr<const UnitMetaData> GetUnitMetaData(int32_t id) const override { return Row(units, id); }
    std::shared_ptr<const UnitStatData> GetUnitStatData(int32_t id) const override {
        return Row(unitStats, id);
    }
    std::shared_ptr<const AIMonsterData> GetAIUnitData(int32_t id) const override { return Row(aiUnits, id); }
    std::shared_ptr<const AIMonsterStatData> GetAIUnitStatData(int32_t id) const override {
        return Row(monsters, id);
    }
    std::shared_ptr<const AiExpandRuleData> GetAIExpandRuleData(int32_t id) const override {
        return Row(expandRules, id);
    }
    std::vector<AiWinConditionGroup> GetAiWinConditionGroups(int32_t id) const override {
        auto it = winConditions.find(id);
        return it == winConditions.end() ? std::vector<AiWinConditionGroup>{} : it->second;
    }
    std::shared_ptr<const EquipmentData> GetEquipmentData(int32_t id) const override {
        return Row(equipment, id);
    }
    std::shared_ptr<const EquipmentSetSkillData> GetEquipmentSetSkillData(int32_t id) const override {
        return Row(equipmentSets, id);
    }
    std::shared_ptr<const GuildWarSkillGroupData> GetGuildWarSkillGroupData(int32_t id) const override {
        return Row(guildWarSkills, id);
    }
    std::shared_ptr<const PVPStatRevisionData> GetPVPStatRevisionData(int32_t level) const override {
        return Row(statRevisions, level);
    }
    std::vector<InitTurnApData> GetInitTurnApDatas() const override { return turns; }
    // Stays empty unless a test fills scuffleTurns; StandardTables fills only turns.
    std::vector<InitTurnApData> GetScuffleTestTurnApDatas() const override { return scuffleTurns; }
    // Base stats depend on the unit id alone, and the remaining arguments have no effect. A unit
    // without an entry gives nullopt, which is the case for each unit of StandardTables, as it
    // leaves baseStats empty.
    std::optional<StatInfo> GetStatValue(int32_t unitId, bool, int32_t, int32_t, int32_t, float,
                                         float) const override {
        auto it = baseStats.find(unitId);
        if (it == baseStats.end()) return std::nullopt;
        return it->second;
    }
    std::optional<StatInfo> GetStatValueRT(int32_t unitId, bool, int32_t, int32_t, int32_t) const override {
        // The filler arguments do not matter, because GetStatValue reads only the unit id.
        return GetStatValue(unitId, false, 0, 0, 0, 1, 1);
    }
    // Unlike the unit stats, equipment without an entry yields a default StatInfo, so callers
    // cannot tell it from an item with no bonus.
    StatInfo GetEquipAddOptionStat(const EquipmentItem& item, float, float) const override {
        auto it = optionStats.find(item.EquipmentID);
        return it == optionStats.end() ? StatInfo{} : it->second;
    }
    StatInfoRT GetEquipAddOptionStatRT(const EquipmentItem& item, float ap, float hp) const override {
        StatInfoRT rt;
        // Assigns only the StatInfo part of rt; whatever StatInfoRT adds keeps its default value.
        static_cast<StatInfo&>(rt) = GetEquipAddOptionStat(item, ap, hp);
        return rt;
    }
};

// Every skill made here costs 2 SkillAP. Group 0 stands for a skill without an ab-state group.
inline SkillData MakeSkill(int32_t id, int32_t group,
                           Skill::ActionType actionType = Skill::ActionType::Always,
                           int32_t actionValue = 0) {
    SkillData s;
    s.ID = id;
    s.SkillAbStateGroupID = group;
    s.ActionType = actionType;
    s.ActionValue = actionValue;
    s.SkillAP = 2;
    return s;
}

// Skills 100 (normal attack), 200 (unit skill charged by 3 moves), 1201 and 1202 (cards of
// group 501, whose one step adds ab-state 3001 with stat 4001); the buff-block ab-state 9001;
// units 1001..1010 with a stat row giving AP 150 and HP 300 at level 11; a six-row turn table.
inline std::shared_ptr<FakeTables> StandardTables() {
    // Each call builds a new set, so a test may change rows without affecting other tests.
    auto t = std::make_shared<FakeTables>();
    t->skills[100] = MakeSkill(100, 0);
    t->skills[200] = MakeSkill(200, 0, Skill::ActionType::Total_nNum_Move, 3);
    t->skills[1201] = MakeSkill(1201, 501);
    t->skills[1202] = MakeSkill(1202, 501);
    SkillAbStateGroupData step;
    step.GroupID = 501;
    step.Seq = 1;
    step.AddAbState = 3001;
    // Plus with 1.5 is the growth per level above the first, applied to the 50 of stat 4001: level
    // 1 gives 50 and level 3 gives 53.
    step.LevelUpOptionSet.Option = Skill::UpgradeOption::Plus;
    step.LevelUpOptionSet.opValue1 = 1.5f;
    t->groups[501] = {step};
    SkillAbStateData ab;
    ab.ID = 3001;
    ab.Duration = 4;
    ab.DurationCount = 0;
    ab.DurationCycle = 2;
    ab.Group = Skill::AbStateGroup::POISON;
    ab.AddOption = Skill::AddOption::Poison;
    ab.BuffType = Skill::BuffType::Debuff;
    // Links the state to its stat row; together with AddAbState and the skill's group id this
    // forms the chain skill 1201, group 501, state 3001, stat 4001.
    ab.StatID = 4001;
    t->abStates[3001] = ab;
    SkillAbStateData buffBlock;
    buffBlock.ID = 9001;
    buffBlock.Duration = 99;
    buffBlock.AddOption = Skill::AddOption::BuffBlockTeam;
    buffBlock.BuffType = Skill::BuffType::BlockBuff;
    t->abStates[9001] = buffBlock;
    SkillStatData stat;
    stat.ID = 4001;
    stat.Type = Skill::SkillType::TargetUnit_HP_ValueDamage;
    stat.Value = 50;
    t->stats[4001] = stat;
    UnitStatData unitStat;
    unitStat.ID = 1;
    // Stats are held at a hundred times their battle value. Level 11 has ten steps of growth:
    // 12000 + 10 * 300 = 15000 for AP 150, and 25000 + 10 * 500 = 30000 for HP 300.
    unitStat.apBase = 12000;
    unitStat.apUp = 300;
    unitStat.hpBase = 25000;
    unitStat.hpUp = 500;
    t->unitStats[1] = unitStat;
    // All ten units share stat row 1 and the same two skills. MakeBattle numbers First from 1001
    // and Second from 1006, so up to five units a side get distinct rows that exist.
    for (int32_t id = 1001; id <= 1010; ++id) {
        UnitMetaData unit;
        unit.ID = id;
        unit.StatID = 1;
        unit.nNormalSkill = 100;
        unit.nSkill = 200;
        unit.JobType = UnitJobType::Warrior;
        // The pattern has 49 characters with the single 'm' at index 24, exactly in the middle.
        unit.MovePattern = std::string(24, '-') + "m" + std::string(24, '-');
        unit.MovePatternP2 = unit.MovePattern;
        t->units[id] = unit;
    }
    const int32_t phases[] = {1, 1, 2, 2, 3, 3};
    // Row i holds full turn i + 1, its phase, then the action points of First and Second. For i =
    // 2 that is turn 3, phase 2, 5 points for First and 6 for Second.
    for (int32_t i = 0; i < 6; ++i) t->turns.push_back({i + 1, phases[i], 3 + i, 4 + i, 60, 60, 1, 1});
    return t;
}

// The position is counted from the unit's own side of the board. The default level 11 matches the
// AP 150 and HP 300 worked out for the stat row. No battle id is set here; MakeBattle assigns
// those later.
inline std::shared_ptr<BattleUnitStartInfo> UnitStart(int32_t unitId, int32_t pos, int32_t level = 11) {
    auto unit = std::make_shared<BattleUnitStartInfo>();
    unit->UnitID = unitId;
    unit->Pos = pos;
    unit->Level = level;
    unit->Grade = 1;
    return unit;
}

inline std::shared_ptr<BattleUserStartInfo> UserStart(int64_t userId, TeamIndex team,
                                                      std::vector<int32_t> positions, int32_t firstUnitId) {
    auto user = std::make_shared<BattleUserStartInfo>();
    user->UserID = userId;
    user->TeamIndex = team;
    int32_t id = firstUnitId;
    // Unit ids rise by one per position: {1, 2, 3} from 1006 gives 1006, 1007 and 1008. An empty
    // list gives a user with cards but no units.
    for (int32_t pos : positions) user->UnitDeck.push_back(UnitStart(id++, pos));
    for (int32_t i = 0; i < 3; ++i) {
        auto card = std::make_shared<BattleSkillCardStartInfo>();
        card->SkillID = 1201;
        card->Level = 1;
        card->Grade = 1;
        // The three cards are otherwise identical, so Index is what tells them apart.
        card->Index = i;
        user->SkillDeck.push_back(card);
    }
    return user;
}

// Keeps a battle and everything it was built from together. Members are destroyed in reverse
// order, so info goes first, while the start data, database and tables it was made from still
// exist.
struct TestBattle {
    std::shared_ptr<FakeTables> tables;
    std::shared_ptr<BattleDataBase> database;
    std::shared_ptr<GameStartInfo> start;
    std::unique_ptr<BattleInfo> info;

    GameData& Data() { return *info->Data; }
    // Takes the battle id given by MakeBattle, not the table's unit id, and returns the current
    // record. The id must exist, since the result is dereferenced unchecked.
    UnitCommonInfo& Unit(int32_t originId) { return *info->Data->GetUnitInfo(originId)->CurrentInfo; }
};

// Users 7 (First) and 8 (Second); units numbered from 10 in deck order.
inline TestBattle MakeBattle(std::vector<int32_t> firstPositions = {1, 2, 3},
                             std::vector<int32_t> secondPositions = {1, 2, 3},
                             std::shared_ptr<FakeTables> tables = StandardTables(),
                             GameMode mode = GameMode::StoryPvE) {
    TestBattle battle;
    battle.tables = tables;
    // The fixed seed makes every battle built here repeat the same draws.
    battle.database = std::make_shared<BattleDataBase>(std::make_shared<BattleContext>(tables, 1234));
    battle.start = std::make_shared<GameStartInfo>();
    battle.start->GameMode = mode;
    battle.start->UserInfo.push_back(UserStart(7, TeamIndex::First, firstPositions, 1001));
    battle.start->UserInfo.push_back(UserStart(8, TeamIndex::Second, secondPositions, 1006));
    int32_t counter = 10;
    // Ids have to be given out before the units are placed, as the battle finds its units by them.
    // With three units a side, First gets 10 to 12 and Second 13 to 15.
    battle.start->SetUnitOrigin(counter);
    battle.info = GameLogic_Common::InitBattleInfo(*battle.start, *battle.database);
    // Gathers First's deck and then Second's. The unit map keeps this order, and tests compare
    // against it.
    std::vector<std::shared_ptr<BattleUnitStartInfo>> all;
    for (const auto& user : battle.start->UserInfo)
        for (const auto& unit : user->UnitDeck) all.push_back(unit);
    // Runs after InitBattleInfo, because placing units needs the battle object that call returns.
    GameLogic_Common::InitUnitInfo(all, *battle.info, *battle.database, 0, mode);
    return battle;
}

}  // namespace battle_test
