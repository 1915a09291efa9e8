// The tutorial's targets on the lobby treasure box's popups: the reward popup's confirm, upgrade
// and reward list; the upgrade popup's missions, rewards, close and upgrade (the tutorial's own:
// the upgrade when it can be had, else the step is told it waits for one).
#include "engine/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "screens/lobby/UIChestUpgradePopup.h"
#include "screens/lobby/UIMessagePopup.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace message_popup_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

// Looked up again on every call, so no popup pointer is kept between tutorial steps. The result
// can be null, and the lambdas below test it before use.
UIMessagePopup* Box() { return Tutorial::ScreenTargets::Open<UIMessagePopup>(); }
UIChestUpgradePopup* Upgrade() { return Tutorial::ScreenTargets::Open<UIChestUpgradePopup>(); }

// The lambdas take an int32_t that none of them reads. A target lambda answers nullptr when its
// popup, or the widget it checks, is absent.
const Tutorial::ScreenTargets::Registration kTreasureTutorialTargets([] {
    TutorialFunc::RegisterTarget(AlarmPosition::UILobby_Treasure_Receive, [](int32_t) -> engine::GameObject* {
        UIMessagePopup* p = Box();
        return p ? p->btnConfirm.get() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UILobby_Treasure_UpgradeBtn, [](int32_t) -> engine::GameObject* {
        UIMessagePopup* p = Box();
        return p ? p->btnUpgrade.get() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UILobby_Treasure_Rewards, [](int32_t) -> engine::GameObject* {
        UIMessagePopup* p = Box();
        // The list is pointed at through its grid's object, so the grid reference has to be tested
        // as well before it is dereferenced.
        return p && p->sGrid ? p->sGrid->gameObject() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UILobby_Treasure_UpgradePopupMissions, [](int32_t) -> engine::GameObject* {
        UIChestUpgradePopup* p = Upgrade();
        return p && p->table_Condition ? p->table_Condition->gameObject() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UILobby_Treasure_UpgradePopupRewards, [](int32_t) -> engine::GameObject* {
        UIChestUpgradePopup* p = Upgrade();
        // The first slot's current-gain label stands for the whole rewards area; the other slots
        // are not consulted.
        return p && p->autoRewardItem[0].labelCurrent ? p->autoRewardItem[0].labelCurrent->gameObject() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UILobby_Treasure_UpgradePopupClose, [](int32_t) -> engine::GameObject* {
        UIChestUpgradePopup* p = Upgrade();
        // The close button is found by its child name rather than through a field, so renaming
        // "btnClose" in the popup's layout would lose this target.
        return p ? TutorialFunc::ShownChild(p->gameObject(), "btnClose") : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UILobby_Treasure_UpgradePopupUpgrade, [](int32_t) -> engine::GameObject* {
        UIChestUpgradePopup* p = Upgrade();
        return p ? p->btnUpgrade.get() : nullptr;
    });
    // This position has an action besides its target: the target above yields the button's object,
    // while the action calls the popup itself and does nothing when there is none.
    TutorialFunc::RegisterAction(AlarmPosition::UILobby_Treasure_UpgradePopupUpgrade, [](int32_t) {
        if (UIChestUpgradePopup* p = Upgrade()) p->Tutorial_Upgrade();
    });
});

}  // namespace
}  // namespace message_popup_tutorial_targets
