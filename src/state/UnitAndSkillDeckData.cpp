/*
 * Builds a deck record with its units and skills from a reply, and separately marks the units of a
 * battle list that a bond keeps in sync.
 */
#include "state/UnitAndSkillDeckData.h"

#include "state/Unitinfo.h"

namespace qoDB {

using namespace RecordFields;

std::shared_ptr<UnitAndSkillDeckData> UnitAndSkillDeckData::GetUnitAndSkillDeckData(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    const auto& d = *data;
    using R = UnitAndSkillDeckData;
    auto r = std::make_shared<R>();
    ReadFields(d, *r, Req("skillSymbolId", &R::SkillSymbolID), Opt("modHp", &R::modHp),
               Opt("modAp", &R::modAp));
    // Without this field the list stays empty, but an absent element inside it throws, so no
    // partly filled deck is returned.
    if (JsonPtr units = d.GetField("units"))
        for (const auto& e : units->list()) {
            if (IsAbsent(e)) throw RecordParseError("key \"units\" holds no unit");
            auto unit = std::make_shared<BattleUserUnit>();
            unit->SetUnitInfo(*e);
            r->Units.push_back(std::move(unit));
        }
    if (JsonPtr skills = d.GetField("skills"))
        for (const auto& e : skills->list()) {
            if (IsAbsent(e)) throw RecordParseError("key \"skills\" holds no skill");
            auto skill = std::make_shared<BattleUserSkill>();
            skill->SetInfo(*e);
            r->Skills.push_back(std::move(skill));
        }
    return r;
}

// Only ever switches sync on: a missing key or an unsynced bond leaves the units as they were. An
// entry for unit 5 at level 80 sets syncLevel 80 on the first unit with ID 5, and an entry that
// matches no unit is ignored.
void ApplyUnitLinkSync(const SocketJSONObject& owner, BattleUnitList& units, std::string_view key) {
    if (!owner.HasField(key)) return;
    KnightsBondData bond(owner.GetField(key));
    if (!bond.IsSync) return;
    for (const auto& entry : bond.SyncUnits) {
        if (!entry) continue;
        for (const auto& unit : units) {
            if (unit && unit->unitSlots.ID == entry->UnitID) {
                unit->unitSlots.IsSync = true;
                unit->unitSlots.syncLevel = entry->Level;
                break;
            }
        }
    }
}

}  // namespace qoDB
