// The lobby steps that the player state queues: the add-resource fly-in that sums a reply's
// gains, the obtained-costume presentation and the wait for the obtain reports of new units and
// skills. Their presentations come with the lobby work; here they carry what the state puts in.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/DotNetDictionary.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "data/CostumeDataBase.h"
#include "state/EventManager.h"

namespace qoDB {
class ItemInfo;
}

// The pending gains of one group and sort value, shown as one fly-in.
class AddResourceEvent : public CustomEvent {
public:
    AddResourceEvent() { Type = CustomEventType::AddResource; }
    // The lobby HUD's fly-in of the gains (its body lives with the lobby's step kinds).
    void Show() override;

    // Adds experience, arena points and one currency amount; sets the start type.
    void AddSet(int32_t exp, int32_t arenaPoint, EUtil::CurrencyType currencyType, int32_t count,
                EUtil::UIRewardStartType startType);
    // Remembers the upgrade item (the last one given) and adds its count.
    void AddItemSet(int32_t itemId, int32_t count, EUtil::UIRewardStartType startType);
    void AddEquipItemSet(const std::vector<int32_t>& equipIds, EUtil::UIRewardStartType startType);

    // The pending amount of a currency, 0 when none (64-bit: many gains may add up).
    int64_t CurrencyCount(EUtil::CurrencyType type) const;
    int64_t AddFriendCoin() const { return CurrencyCount(EUtil::CurrencyType::FriendCoin); }

    base::DotNetDictionary<EUtil::CurrencyType, int64_t> currencies;
    int64_t AddExp = 0;
    int64_t AddArena = 0;
    int32_t UpItemID = 0;
    int64_t AddItemCount = 0;
    std::vector<int32_t> AddEquipList;
    EUtil::UIRewardStartType RewardStartType = EUtil::UIRewardStartType::None;
};

// Shows a costume the player has just obtained.
class GetCostumeEvent : public CustomEvent {
public:
    explicit GetCostumeEvent(int32_t costumeId);
    // Opens the new costume presentation, which ends the step when it closes.
    void Show() override;

    int32_t costumeId = 0;
    std::optional<CostumeData> costumeData;  // the costume's table row, when the table has it
};

// A reply's rewards in the store result popup (the popup ends the step when it closes).
class StoreResultEvent : public CustomEvent {
public:
    explicit StoreResultEvent(std::vector<std::shared_ptr<qoDB::ItemInfo>> list) : items(std::move(list)) {
        Type = CustomEventType::StoreResult;
        ActiveSceneType = CustomEventActiveSceneType::Custom;
    }
    // Opens the popup with the items (its body lives with the requests that queue it).
    void Show() override;
    std::vector<std::shared_ptr<qoDB::ItemInfo>> items;
};

// Waits for the obtain reports of new units and skills before the presentation goes on; a
// check is true when there is nothing to wait for on that side.
class CheckGetUnitAndSkillEvent : public CustomEvent {
public:
    // Takes the next running CheckID and logs the two checks with it.
    CheckGetUnitAndSkillEvent(bool checkUnit, bool checkSkill);

    // Logs, plays the base Show and ends when both checks are in.
    void Show() override;
    // One side's obtain report has been answered; ends the gate once it is shown and both are in.
    void CheckUnitTrue();
    void CheckSkillTrue();
    void EndCheck();

    bool IsShow = false;
    bool CheckUnit = false;
    bool CheckSkill = false;
    int32_t CheckID = 0;
    EUtil::SendGetUnitSkill_Source Source = EUtil::SendGetUnitSkill_Source::None;

    // The running id of the last event made (0 before the first). Tests only.
    static int32_t LastCheckIdForTests();
};
