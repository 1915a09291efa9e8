/*
 * Works out deck power by copying each deck record into a temporary Unitinfo, asking that for its
 * PowerPoint and adding the power of the deck's spells. OtherDeck does this for player decks
 * through UnitOf, while DailyEnemy fills its monster units itself. Both skip null units, sum in 64
 * bits and narrow the result once at the end, and neither keeps state between calls.
 */
#include "screens/formation/FormationPower.h"

#include <algorithm>
#include <climits>

#include "state/BattlePowerExtraInfo.h"
#include "state/BattleStartRecords.h"
#include "state/DungeonRecords.h"
#include "state/EquipmentItem.h"
#include "state/Skill.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"

namespace FormationPower {

namespace {

// Saturates instead of wrapping: a sum of 3,000,000,000 comes back as 2,147,483,647, not as a
// negative power.
int32_t Clamp(int64_t sum) {
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Null entries are dropped here, so the power function gets a list of real spells only.
int32_t Spells(const qoDB::BattleSkillList& skills) {
    std::vector<std::shared_ptr<qoDB::Skill>> list;
    for (const auto& s : skills)
        if (s) list.push_back(std::make_shared<qoDB::Skill>(s->skillId, s->level, s->grade, s->engrave));
    return UnitStat::GetBattlePowerPointSkills(list);
}

// The loop runs to the end on purpose of the result: with two records for unit 7 the later one is
// returned. Null when no record matches.
template <class T, class Id>
std::shared_ptr<T> LastMatch(const std::vector<std::shared_ptr<T>>& list, int32_t unitId, Id id) {
    std::shared_ptr<T> found;
    for (const auto& e : list)
        if (e && id(*e) == unitId) found = e;
    return found;
}

}  // namespace

std::shared_ptr<qoDB::Unitinfo> UnitOf(const qoDB::BattleUserUnit& unit) {
    auto u = std::make_shared<qoDB::Unitinfo>();
    const auto& s = unit.unitSlots;
    // Both ids take the slot's ID, so ObjectID cannot tell two copies of one unit apart here.
    u->ObjectID = s.ID;
    u->UnitID = s.ID;
    u->costumeID = unit.Costume;
    u->Pos = s.Pos;
    u->Level = s.Level;
    u->Grade = s.Grade;
    u->IsSync = s.IsSync;
    u->syncLevel = s.SyncLevel();
    for (const auto& item : unit.equipItems)
        if (item) u->SetOtherUnitEquipmentItem(item->EquipmentType(), item);
    return u;
}

int32_t OtherDeck(const qoDB::BattleUnitList& units, const qoDB::BattleSkillList& skills, bool bMode,
                  const std::vector<std::shared_ptr<qoDB::DailyUnitInfo>>* dailyUnits,
                  const std::vector<std::shared_ptr<qoDB::GuildBattleUnitInfo>>* guildUnits) {
    int64_t sum = 0;
    for (const auto& unit : units) {
        if (!unit) continue;
        const int32_t id = unit->unitSlots.ID;
        qoDB::BattlePowerExtraInfo extra;
        // The choice goes by which list is given, not by which one holds the unit: once dailyUnits
        // is set, guildUnits is not looked at, even for a unit missing from the daily list.
        if (dailyUnits)
            extra.DailyUnitInfo = LastMatch(*dailyUnits, id, [](const qoDB::DailyUnitInfo& d) { return d.UnitID; });
        else if (guildUnits)
            extra.GuildUnitInfo =
                LastMatch(*guildUnits, id, [](const qoDB::GuildBattleUnitInfo& g) { return g.unitId; });
        sum += UnitOf(*unit)->PowerPoint(bMode, false, 0, &extra);
    }
    return Clamp(sum + Spells(skills));
}

int32_t DailyEnemy(const qoDB::DailyEnemyInfo& enemy, bool bMode) {
    int64_t sum = 0;
    for (const auto& d : enemy.Units) {
        if (!d) continue;
        qoDB::Unitinfo u;
        u.ObjectID = d->UnitID;
        u.UnitID = d->UnitID;
        u.Level = d->Level;
        u.Grade = d->Grade;
        u.Pos = d->Pos;
        // Must be set before PowerPoint is asked below.
        u.IsMonster = true;
        for (const auto& item : d->EquipItems)
            if (item) u.SetOtherUnitEquipmentItem(item->EquipmentType(), item);
        qoDB::BattlePowerExtraInfo extra;
        // The multipliers belong to the whole deck, so each unit gets the same pair.
        extra.ModAP = enemy.ModAp;
        extra.ModHP = enemy.ModHp;
        sum += u.PowerPoint(bMode, false, 0, &extra);
    }
    // Spells takes shared pointers, so each spell is wrapped in a new object and the enemy record
    // stays untouched.
    std::vector<std::shared_ptr<qoDB::BattleUserSkill>> skills;
    for (const auto& s : enemy.Skills) skills.push_back(std::make_shared<qoDB::BattleUserSkill>(s));
    return Clamp(sum + Spells(skills));
}

}  // namespace FormationPower
