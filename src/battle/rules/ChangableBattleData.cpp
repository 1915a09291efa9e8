/*
 * Keeps a bit for each value that changed on a battle record and passes the change on to the
 * owning GameData as a coarser category. A delta builder can thus ask the state which sections to
 * visit, then ask the records which values to send. The bits are dropped by ClearChange, while the
 * delete mark outlives it.
 */
#include "battle/rules/ChangableBattleData.h"

#include "battle/rules/GameData.h"

namespace BattleCommon {

void ChangableBattleData::Init(bool checkChange) {
    if (checkChange) {
        hasChangeSet_ = true;
        changeValues_.reset();
    }
    // Must follow the lines above, since OnChange does nothing on a record without a change set.
    OnChange(ChangeValue::All);
}

void ChangableBattleData::OnChange(ChangeValue value) {
    if (!hasChangeSet_) return;
    if (value == ChangeValue::Skill_Delete || value == ChangeValue::Unit_Delete) isDelete = true;
    const auto index = static_cast<std::size_t>(static_cast<int32_t>(value));
    // A negative value becomes a huge index through the unsigned cast, so this one test rejects
    // both ends of the range.
    if (index < kValueCount) changeValues_.set(index);
    const GameDataChangeValue category = GetGameDataChangeValue(value);
    if (gameData && category != GameDataChangeValue::None) gameData->OnChange(category);
}

GameDataChangeValue ChangableBattleData::GetGameDataChangeValue(ChangeValue value) {
    switch (value) {
        case ChangeValue::All:
            return GameDataChangeValue::All;
        case ChangeValue::AllCurrent:
            return GameDataChangeValue::AllCurrent;
        case ChangeValue::User_TurnActionPoint:
        case ChangeValue::User_UnitAbStates:
        case ChangeValue::User_AbStates:
            return GameDataChangeValue::Users;
        case ChangeValue::Unit_Pos:
        case ChangeValue::Unit_AbStates:
        case ChangeValue::Unit_Stat:
        case ChangeValue::Unit_SkillCount:
        case ChangeValue::Unit_Delete:
        case ChangeValue::Unit_Add:
        case ChangeValue::Unit_Count:
        case ChangeValue::AbState_Detail:
        case ChangeValue::AbState_Add:
        case ChangeValue::AbState_Delete:
            return GameDataChangeValue::Units;
        case ChangeValue::Skill_Delete:
        case ChangeValue::Skill_Add:
        case ChangeValue::Skill_Pos:
            return GameDataChangeValue::Skills;
        case ChangeValue::Block_OnUnit:
        case ChangeValue::Block_AbStates:
            return GameDataChangeValue::Block;
    }
    return GameDataChangeValue::None;
}

// A deleted record goes on reporting a change after ClearChange, so it is not passed over by later
// deltas.
bool ChangableBattleData::IsChange() const {
    return isDelete || (hasChangeSet_ && changeValues_.any());
}

bool ChangableBattleData::ContainChange(ChangeValue value) const {
    const auto index = static_cast<std::size_t>(static_cast<int32_t>(value));
    return hasChangeSet_ && index < kValueCount && changeValues_.test(index);
}

void ChangableBattleData::ClearChange() {
    if (hasChangeSet_) changeValues_.reset();
}

}  // namespace BattleCommon
