// Another player's deck as profiles, rankings, guild-war camps, duels and the fair-arena rows
// show it: the spell symbol, the stat multipliers and the battle units and spells, with the
// unit-link (knights bond) sync marks some replies carry beside a deck.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "state/BattleStartRecords.h"
#include "data/RecordFields.h"

namespace qoDB {

using BattleUnitList = std::vector<std::shared_ptr<BattleUserUnit>>;
using BattleSkillList = std::vector<std::shared_ptr<BattleUserSkill>>;

class UnitAndSkillDeckData {
public:
    // None for absent data; "skillSymbolId" required, the rest optional.
    static std::shared_ptr<UnitAndSkillDeckData> GetUnitAndSkillDeckData(const JsonPtr& data);

    int32_t SkillSymbolID = 0;
    float modHp = 1;
    float modAp = 1;
    BattleUnitList Units;
    BattleSkillList Skills;
};

// Marks the units named by the active sync of the link object under `key` of owner: the first
// unit (in deck order) of each synced unit id gets IsSync and the sync level. Nothing when the
// key is absent or the sync is off; a synced unit that is not in the deck changes nothing.
void ApplyUnitLinkSync(const SocketJSONObject& owner, BattleUnitList& units,
                       std::string_view key = "unitLink");

}  // namespace qoDB
