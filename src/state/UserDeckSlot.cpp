/*
 * Reads decks from server data, copies them, and answers questions about their battle power and
 * free skill positions. UserDeckSlot is the deck record with its unit and skill entries, while
 * UserUnitDeckSlotInfo is a second form of the same data that UserDeckSlot::Copy can convert.
 * Decks hold only ids and positions, so GetPowerPoint looks up the actual units and skills in the
 * player state. Copies get entry objects of their own, which lets one deck be edited without
 * changing another.
 */
#include "state/UserDeckSlot.h"

#include <algorithm>

#include "base/CSharpMath.h"
#include "enums/BattleClientEnums.h"
#include "enums/UnitEnums.h"
#include "data/CData.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace qoDB {

using namespace RecordFields;

// Absent data gives null instead of an error, which GetUserDeckSlot relies on to skip empty list
// elements.
std::shared_ptr<UnitPosSlot> UnitPosSlot::GetUnitPosSlot(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    auto slot = std::make_shared<UnitPosSlot>();
    ReadFields(*data, *slot, Req("pos", &UnitPosSlot::Pos), Req("unit", &UnitPosSlot::UnitID));
    return slot;
}

std::shared_ptr<SkillPosSlot> SkillPosSlot::GetSkillPosSlot(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    auto slot = std::make_shared<SkillPosSlot>();
    ReadFields(*data, *slot, Req("pos", &SkillPosSlot::Pos), Req("skill", &SkillPosSlot::SkillID));
    return slot;
}

// ---- UserDeckSlot -------------------------------------------------------------------------------------

std::shared_ptr<UserDeckSlot> UserDeckSlot::GetUserDeckSlot(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    const SocketJSONObject& d = *data;
    auto deck = std::make_shared<UserDeckSlot>();
    ReadFields(d, *deck, Req("id", &UserDeckSlot::ID), Req("mode", &UserDeckSlot::Mode),
               Req("slot", &UserDeckSlot::Slot), Req("name", &UserDeckSlot::Name),
               Req("skillSymbolId", &UserDeckSlot::Symbol));
    // Both lists may be missing here, which leaves the deck without units or skills.
    // SetUserUnitDeck, in contrast, reads them as required members.
    if (JsonPtr units = d.GetField("units")) {
        for (const auto& e : units->list())
            if (auto u = UnitPosSlot::GetUnitPosSlot(e)) deck->Units.push_back(std::move(u));
    }
    if (JsonPtr skills = d.GetField("skills")) {
        for (const auto& e : skills->list())
            if (auto s = SkillPosSlot::GetSkillPosSlot(e)) deck->Skills.push_back(std::move(s));
    }
    return deck;
}

namespace {

// Creates a new object for each entry, because copying the vector alone would share the entries
// with the source. Null entries are dropped, so the result can be shorter and its indexes need not
// match; Pos is what identifies the place.
template <class T>
std::vector<std::shared_ptr<T>> CopyEntries(const std::vector<std::shared_ptr<T>>& from) {
    std::vector<std::shared_ptr<T>> out;
    out.reserve(from.size());
    for (const auto& e : from)
        if (e) out.push_back(std::make_shared<T>(*e));
    return out;
}

}  // namespace

// The cached powerPoint is left out, so the copy does not take over a sum that its later edits
// would outdate.
std::shared_ptr<UserDeckSlot> UserDeckSlot::Copy() const {
    auto deck = std::make_shared<UserDeckSlot>();
    deck->ID = ID;
    deck->Mode = Mode;
    deck->Slot = Slot;
    deck->Name = Name;
    deck->Symbol = Symbol;
    deck->Units = CopyEntries(Units);
    deck->Skills = CopyEntries(Skills);
    return deck;
}

// Puts this deck's contents into the place of another: units, skills and Symbol come from this
// deck, while ID, Mode, Slot and Name come from before.
std::shared_ptr<UserDeckSlot> UserDeckSlot::Copy(const UserDeckSlot& before) const {
    auto deck = Copy();
    deck->ID = before.ID;
    deck->Mode = before.Mode;
    deck->Slot = before.Slot;
    deck->Name = before.Name;
    return deck;
}

// Everything comes from slotInfo except Name, which is this deck's. The mode and symbol numbers
// are cast without a range check.
std::shared_ptr<UserDeckSlot> UserDeckSlot::Copy(const UserUnitDeckSlotInfo& slotInfo) const {
    auto deck = std::make_shared<UserDeckSlot>();
    deck->ID = slotInfo.id;
    deck->Mode = static_cast<EUtil::BattleSlotMode>(slotInfo.mode);
    deck->Slot = slotInfo.slot;
    deck->Symbol = static_cast<EUtil::SkillDeckType>(slotInfo.skillSymbolId);
    deck->Units = CopyEntries(slotInfo.slots);
    deck->Skills = CopyEntries(slotInfo.skills);
    deck->Name = Name;
    return deck;
}

int32_t UserDeckSlot::GetPowerPoint(BattleMode battleMode) {
    // A sum of 1 or more is returned without looking at Units or Skills, so a change to either
    // shows only once powerPoint is below 1 again. A sum of 0 is computed anew on each call.
    if (powerPoint >= 1) return powerPoint;
    qoTables* lt = RPro::LT();
    // Returns without storing, so the power is still computed once a player state exists.
    if (!lt) return 0;
    int32_t sum = 0;
    for (const auto& entry : Units) {
        if (!entry) continue;
        // Units the player state does not know add nothing. Only BattleMode::Real asks for the
        // real-time power; other modes take the turn-battle one.
        if (auto unit = lt->GetUnit(entry->UnitID))
            sum = base::WrapAdd(sum, unit->PowerPoint(battleMode == BattleMode::Real, true, 0, nullptr));
    }
    std::vector<std::shared_ptr<Skill>> skills;
    for (const auto& entry : Skills) {
        if (!entry) continue;
        if (auto skill = lt->GetMySkill(entry->SkillID)) skills.push_back(std::move(skill));
    }
    // The skills are rated together in one call, after the units. Units of 1200 and 900 with a
    // skill rating of 300 store 2400.
    sum = base::WrapAdd(sum, UnitStat::GetBattlePowerPointSkills(skills));
    powerPoint = sum;
    return powerPoint;
}

bool UserDeckSlot::ContainSkillPos(int32_t pos) const {
    return std::any_of(Skills.begin(), Skills.end(), [&](const auto& s) { return s && s->Pos == pos; });
}

// Positions start at 1 and include SkillMaxCount. The lowest gap wins: with 1, 2 and 4 taken the
// result is 3, and -1 means that every position is taken.
int32_t UserDeckSlot::GetEmptySkillSlotPos() const {
    for (int32_t pos = 1; pos <= CData::SkillMaxCount; ++pos)
        if (!ContainSkillPos(pos)) return pos;
    return -1;
}

// ---- UserUnitDeckSlotInfo ------------------------------------------------------------------------------

void UserUnitDeckSlotInfo::SetUserUnitDeck(const SocketJSONObject& data) {
    // Read everything first, so a failure leaves the record as it was.
    UserUnitDeckSlotInfo read = *this;
    ReadFields(data, read, Req("id", &UserUnitDeckSlotInfo::id), Req("mode", &UserUnitDeckSlotInfo::mode),
               Req("slot", &UserUnitDeckSlotInfo::slot), Opt("lastUse", &UserUnitDeckSlotInfo::lastUse));
    read.skillSymbolId = data.HasField("skillSymbolId") ? Int(data, "skillSymbolId") : 0;
    // A symbol sent as 0 is treated like a missing one and replaced by the account's last symbol;
    // it stays 0 when there is no player state or user.
    if (read.skillSymbolId == 0) {
        qoTables* lt = RPro::LT();
        read.skillSymbolId = lt && lt->Userinfo ? lt->Userinfo->lastskillsymbol : 0;
    }
    // The working copy starts with the old entries, which would otherwise stay in front of the new
    // ones. Clearing it leaves this record's own list untouched.
    read.slots.clear();
    for (const auto& e : Member(data, "units").list()) {
        if (!e) continue;
        auto slot = std::make_shared<UnitPosSlot>();
        ReadFields(*e, *slot, Req("unit", &UnitPosSlot::UnitID), Req("pos", &UnitPosSlot::Pos));
        read.slots.push_back(std::move(slot));
    }
    read.skills.clear();
    // An error here still leaves the old units in place, since the new ones exist only in the
    // working copy until the final assignment.
    for (const auto& e : Member(data, "skills").list()) {
        if (!e) continue;
        auto slot = std::make_shared<SkillPosSlot>();
        ReadFields(*e, *slot, Req("skill", &SkillPosSlot::SkillID), Req("pos", &SkillPosSlot::Pos));
        read.skills.push_back(std::move(slot));
    }
    *this = std::move(read);
}

}  // namespace qoDB
