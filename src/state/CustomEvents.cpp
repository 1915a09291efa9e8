/*
 * Collects the gains of a fly-in and holds back a lobby step until its unit and skill reports are
 * in. AddResourceEvent sums what its Add methods receive. CheckGetUnitAndSkillEvent is a gate with
 * three conditions, shown, unit and skill, that may come true in any order; each change calls
 * EndCheck, which ends the step once all three hold.
 */
#include "state/CustomEvents.h"

#include <string>

#include "base/CSharpMath.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "diagnostics/Debug.h"

namespace {
int32_t& CheckIdCounter() {
    static int32_t counter = 0;
    return counter;
}
}  // namespace

// ---- AddResourceEvent ---------------------------------------------------------------------------

void AddResourceEvent::AddSet(int32_t addExp, int32_t addArenaPoint, EUtil::CurrencyType currencyType,
                              int32_t count, EUtil::UIRewardStartType startType) {
    // Amounts add up over calls, while the start type is that of the last call, whichever Add
    // method made it.
    currencies[currencyType] += count;
    AddExp += addExp;
    AddArena += addArenaPoint;
    RewardStartType = startType;
}

void AddResourceEvent::AddItemSet(int32_t itemId, int32_t count, EUtil::UIRewardStartType startType) {
    UpItemID = itemId;
    AddItemCount += count;
    RewardStartType = startType;
}

void AddResourceEvent::AddEquipItemSet(const std::vector<int32_t>& equipIds,
                                       EUtil::UIRewardStartType startType) {
    AddEquipList.insert(AddEquipList.end(), equipIds.begin(), equipIds.end());
    RewardStartType = startType;
}

int64_t AddResourceEvent::CurrencyCount(EUtil::CurrencyType type) const {
    // Uses Find so that asking about a currency adds no entry to the dictionary.
    const int64_t* found = currencies.Find(type);
    return found ? *found : 0;
}

// ---- GetCostumeEvent ------------------------------------------------------------------------------

GetCostumeEvent::GetCostumeEvent(int32_t id)
    : costumeId(id), costumeData(CostumeDataBase::I().GetCostumeData(id)) {
    Type = CustomEventType::GetCostume;
}

// ---- CheckGetUnitAndSkillEvent ---------------------------------------------------------------------

CheckGetUnitAndSkillEvent::CheckGetUnitAndSkillEvent(bool checkUnit, bool checkSkill)
    : CheckUnit(checkUnit),
      CheckSkill(checkSkill),
      CheckID(CheckIdCounter() = base::WrapAdd(CheckIdCounter(), 1)) {
    Type = CustomEventType::CheckGetUnitAndSkill;
    Debug::Log("Unit : " + std::string(checkUnit ? "True" : "False") + " Skill : " +
                   std::string(checkSkill ? "True" : "False") + "  ID : " + std::to_string(CheckID),
               DLogType::Log);
}

namespace {
std::string Flag(bool b) {
    return b ? "True" : "False";
}
}  // namespace

void CheckGetUnitAndSkillEvent::Show() {
    Debug::Log("Show, Unit : " + Flag(CheckUnit) + "  Skill :  " + Flag(CheckSkill) + "  ID : " +
                   std::to_string(CheckID),
               DLogType::Log);
    CustomEvent::Show();
    // Must be set before EndCheck, which does nothing until the event is shown. If both checks
    // were already true, the step ends right here.
    IsShow = true;
    EndCheck();
}

void CheckGetUnitAndSkillEvent::CheckUnitTrue() {
    // The gate has already ended in this state, so a late or repeated report must not reach End
    // again. A report that comes before Show passes, but only records its flag.
    if (IsShow && CheckUnit && CheckSkill) return;
    Debug::Log("CheckUnitTrue, before Check : " + Flag(CheckUnit) + "  ID : " + std::to_string(CheckID),
               DLogType::Log);
    CheckUnit = true;
    EndCheck();
}

void CheckGetUnitAndSkillEvent::CheckSkillTrue() {
    if (IsShow && CheckUnit && CheckSkill) return;
    Debug::Log("CheckSkillTrue, before Check : " + Flag(CheckSkill) + "  ID : " + std::to_string(CheckID),
               DLogType::Log);
    CheckSkill = true;
    EndCheck();
}

void CheckGetUnitAndSkillEvent::EndCheck() {
    if (IsShow && CheckUnit && CheckSkill) End();
}

int32_t CheckGetUnitAndSkillEvent::LastCheckIdForTests() {
    return CheckIdCounter();
}
