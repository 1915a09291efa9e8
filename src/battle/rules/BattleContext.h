// Everything a battle reads from outside its own state, given once when the battle starts:
// the table source, the battle's random generator, the player's battle-entry record and the
// switches of the client that the rules consult. Nothing in the rules reads a global.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "battle/rules/BattleRandom.h"
#include "battle/rules/BattleTables.h"

namespace BattleCommon {

struct DailyUserBuff {
    DailyDungeonRewardType Type = DailyDungeonRewardType::None;
    // A ratio of the unit's base stat.
    float Value = 0;
};

struct DailyUnitInfo {
    int32_t UnitID = 0;
    std::vector<DailyUserBuff> Buffs;
};

struct DailyDungeonInfo {
    std::vector<DailyUnitInfo> UserUnits;
};

// A story battle's level modifier; decreases are in ten-thousandths.
struct StoryPveLevelData {
    int32_t apDecrease = 0;
    int32_t hpDecrease = 0;
};

struct GuildBattleCampData {
    // Ids of the guild-war skill-group rows active for the enemy camp; may be absent.
    std::optional<std::vector<int32_t>> buffs;
};

// The mode-specific part of the player's battle-entry record.
struct ExtraBattleInfo {
    std::optional<StoryPveLevelData> StoryPveReduceLevelData;
    std::optional<StoryPveLevelData> StoryPveIncreaseLevelData;
    std::optional<BattleCommon::DailyDungeonInfo> DailyDungeonInfo;
    std::optional<GuildBattleCampData> GuildBattleEnemyCampData;
};

// What the rules read of the player's current battle-entry record.
struct BattleBeginRecord {
    TeamIndex MyTeamIndex = TeamIndex::First;
    std::optional<BattleCommon::ExtraBattleInfo> ExtraBattleInfo;
};

struct BattleContext {
    BattleContext() = default;
    BattleContext(std::shared_ptr<const IBattleTables> tables, int32_t seed)
        : Tables(std::move(tables)), Random(seed) {}

    // Never null once the battle runs; a context without tables answers "no row" everywhere.
    std::shared_ptr<const IBattleTables> Tables = std::make_shared<IBattleTables>();
    // The one generator of the battle: every draw of the rules comes from it.
    BattleRandom Random;

    // The battle runs on the game server (the client holds no local rules server).
    bool IsServerPvP = false;
    // The development scuffle-test switch (closes the edge columns, trims the decks).
    bool ScuffleTest = false;
    // Set only while the introduction tutorial runs and its current group asks for "no passive"
    // units: the unit skill the player's units use instead of their own.
    std::optional<int32_t> IntroNoUsePassiveSkillID;
    // The development AI log switch.
    bool AiCommandLog = false;
    // The player's battle-entry record; absent outside the client.
    std::optional<BattleBeginRecord> BattleBegin;

    const IBattleTables& GetTables() const { return *Tables; }
};

}  // namespace BattleCommon
