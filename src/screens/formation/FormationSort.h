// The orders of the formation screens. Each is a strict weak ordering (its last key is the id,
// so two different records never tie) and is used with a stable sort.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace qoDB {
class Unitinfo;
class Skill;
}  // namespace qoDB

namespace FormationSort {

using UnitPtr = std::shared_ptr<qoDB::Unitinfo>;
using SkillPtr = std::shared_ptr<qoDB::Skill>;

// The automatic formation's candidates: higher battle power first, then the lower unit id.
struct UnitSortComparer {
    bool bMode = false;
    int32_t aiId = 0;
    bool operator()(const UnitPtr& a, const UnitPtr& b) const;
};

// The unit list: higher synced level, higher rarity, higher unit id.
bool UnitBaseAscending(const UnitPtr& a, const UnitPtr& b);
// The spell list: higher level, higher rarity, lower spell id.
struct SkillBaseAscendingComparer {
    bool operator()(const SkillPtr& a, const SkillPtr& b) const;
};
// Spells chosen automatically: higher level, higher rarity, lower symbol, lower spell id.
bool CompareSkill(const SkillPtr& a, const SkillPtr& b);
// The mayhem list: not placed first, then as the unit list. placed tells whether a unit is placed.
bool MayhemListBefore(const UnitPtr& a, const UnitPtr& b, const std::function<bool(int32_t)>& placed);
// The mayhem automatic formation: higher real-time power, higher rarity, lower unit id.
bool ComparePower(const UnitPtr& a, const UnitPtr& b);

int32_t UnitRarity(int32_t unitId);
int32_t UnitJob(int32_t unitId);

}  // namespace FormationSort
