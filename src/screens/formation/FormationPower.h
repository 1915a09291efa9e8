// The battle power of decks that are not the player's own: another player's deck (the colosseum
// opponent, a guild-war camp) and the enemy deck of the daily dungeon.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "state/UnitAndSkillDeckData.h"

namespace qoDB {
class Unitinfo;
class DailyUnitInfo;
class DailyEnemyInfo;
class GuildBattleUnitInfo;
}  // namespace qoDB

namespace FormationPower {

// The unit record of a deck unit of another player: id, costume, position, level, grade and sync
// state of its slot record, its items by kind (the last of a kind wins), powers not computed.
std::shared_ptr<qoDB::Unitinfo> UnitOf(const qoDB::BattleUserUnit& unit);

// The power of another player's deck: each unit's power (with its daily-dungeon state, else its
// guild-war state, when a list is given and holds the unit) plus the spells' power.
int32_t OtherDeck(const qoDB::BattleUnitList& units, const qoDB::BattleSkillList& skills, bool bMode,
                  const std::vector<std::shared_ptr<qoDB::DailyUnitInfo>>* dailyUnits = nullptr,
                  const std::vector<std::shared_ptr<qoDB::GuildBattleUnitInfo>>* guildUnits = nullptr);

// The power of the daily dungeon's enemy deck: its units as monsters with the deck's attack and
// health multipliers, plus its spells.
int32_t DailyEnemy(const qoDB::DailyEnemyInfo& enemy, bool bMode);

}  // namespace FormationPower
