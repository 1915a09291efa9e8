/*
 * Answers queries about game state through one set of replaceable callbacks, held in a
 * function-local static built on first use. The wrappers test a callback before calling it,
 * because calling an empty std::function throws; code that goes straight to hooks() has to make
 * that test itself.
 */
#include "data/StateServices.h"

#include <chrono>
#include <ctime>

#include "core/HookRegistry.h"
#include "enums/UnitEnums.h"
#include "core/TovGameOption.h"

namespace qoDB {

float StateServices::EquipmentRow::GetAP() const {
    // The cast does not rescale: an AP of 250 hundredths comes back as 250.0.
    if (Type == EUtil::EquipmentType::Attack || Type == EUtil::EquipmentType::Defense)
        return static_cast<float>(AP);
    return apRT;
}

float StateServices::EquipmentRow::GetHP() const {
    if (Type == EUtil::EquipmentType::Attack || Type == EUtil::EquipmentType::Defense)
        return static_cast<float>(HP);
    return hpRT;
}

StateServices::Hooks& StateServices::hooks() {
    static Hooks h;
    return h;
}

std::optional<StateServices::EquipmentRow> StateServices::EquipmentData(int32_t equipmentId) {
    if (!hooks().equipmentData) return std::nullopt;
    return hooks().equipmentData(equipmentId);
}

base::DateTime StateServices::LocalNow() {
    if (hooks().localNow) return hooks().localNow();
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    // std::tm counts years from 1900 and months from 0. A leap second can give tm_sec 60, which is
    // held at 59.
    return base::DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int32_t>(ms));
}

int32_t StateServices::TutorialStartIndex() {
    // An installed hook takes precedence over the option set, even when it returns -1.
    if (hooks().tutorialStartIndex) return hooks().tutorialStartIndex();
    if (TovGameOption* option = TovGameOption::Inst()) return option->TutorialStartIndex;
    return -1;
}

}  // namespace qoDB

TOV_HOOK_STRUCT("StateServices::Hooks", qoDB::StateServices::hooks(),
                equipmentData, equipmentOption, equipmentPower, equipmentElevatePower, monsterStat,
                monsterTeam, monsterSkillRarity, userLevel, aiUnitCount, conditionProductPrice,
                gameStartTutorials, inventoryCount, inventoryScreenOpen, settingInvenSlot,
                tutorialStartIndex, localNow);
