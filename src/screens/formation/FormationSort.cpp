/*
 * Compares units and spells key by key, the first key that differs deciding the order. The
 * comparers dereference both pointers, so null entries have to be removed before sorting. Rarity
 * and symbol come from the data tables and fall back to 0 when the table data is absent, so a
 * record without data can still be ordered.
 */
#include "screens/formation/FormationSort.h"

#include "data/SkillCommonData.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"

namespace FormationSort {

namespace {

int32_t SkillRarity(const qoDB::Skill& s) {
    return s.Data ? static_cast<int32_t>(s.Data->Data().Rarity) : 0;
}
// A spell without data gets symbol 0, which CompareSkill places ahead of positive symbols at equal
// level and rarity.
int32_t SkillSymbol(const qoDB::Skill& s) {
    return s.Data ? s.Data->Data().UseUnitID : 0;
}

}  // namespace

// An unknown unit counts as rarity 0 and so sorts behind units of positive rarity when the earlier
// keys tie.
int32_t UnitRarity(int32_t unitId) {
    if (auto row = UnitDataBase::GetUnitMetaData(unitId)) return static_cast<int32_t>(row->Rarity);
    return 0;
}

int32_t UnitJob(int32_t unitId) {
    if (auto row = UnitDataBase::GetUnitMetaData(unitId)) return row->JobType;
    return 0;
}

// Power is asked for anew at each comparison, so nothing that feeds it may change while a sort is
// running.
bool UnitSortComparer::operator()(const UnitPtr& a, const UnitPtr& b) const {
    const int32_t pa = a->PowerPoint(bMode, true, aiId, nullptr);
    const int32_t pb = b->PowerPoint(bMode, true, aiId, nullptr);
    if (pa != pb) return pa > pb;
    return a->UnitID < b->UnitID;
}

// Larger comes first on each key, the id included: at equal level and rarity, unit 12 stands
// before unit 7.
bool UnitBaseAscending(const UnitPtr& a, const UnitPtr& b) {
    if (a->SyncLevel() != b->SyncLevel()) return a->SyncLevel() > b->SyncLevel();
    const int32_t ra = UnitRarity(a->UnitID), rb = UnitRarity(b->UnitID);
    if (ra != rb) return ra > rb;
    return a->UnitID > b->UnitID;
}

bool SkillBaseAscendingComparer::operator()(const SkillPtr& a, const SkillPtr& b) const {
    if (a->Level != b->Level) return a->Level > b->Level;
    if (SkillRarity(*a) != SkillRarity(*b)) return SkillRarity(*a) > SkillRarity(*b);
    return a->SkillID < b->SkillID;
}

// The symbol outranks the id: at equal level and rarity, spell 90 of symbol 3 goes before spell 10
// of symbol 5.
bool CompareSkill(const SkillPtr& a, const SkillPtr& b) {
    if (a->Level != b->Level) return a->Level > b->Level;
    if (SkillRarity(*a) != SkillRarity(*b)) return SkillRarity(*a) > SkillRarity(*b);
    if (SkillSymbol(*a) != SkillSymbol(*b)) return SkillSymbol(*a) < SkillSymbol(*b);
    return a->SkillID < b->SkillID;
}

bool MayhemListBefore(const UnitPtr& a, const UnitPtr& b, const std::function<bool(int32_t)>& placed) {
    // An empty placed function counts each unit as not placed, which leaves the plain unit list
    // order.
    const bool ea = placed && placed(a->UnitID), eb = placed && placed(b->UnitID);
    if (ea != eb) return !ea;
    return UnitBaseAscending(a, b);
}

// Mode and AI id are fixed here, unlike in UnitSortComparer, and rarity is asked before the id.
bool ComparePower(const UnitPtr& a, const UnitPtr& b) {
    const int32_t pa = a->PowerPoint(true, true, 0, nullptr);
    const int32_t pb = b->PowerPoint(true, true, 0, nullptr);
    if (pa != pb) return pa > pb;
    const int32_t ra = UnitRarity(a->UnitID), rb = UnitRarity(b->UnitID);
    if (ra != rb) return ra > rb;
    return a->UnitID < b->UnitID;
}

}  // namespace FormationSort
