// The tutorial's targets on the unit screens: the unit detail's attack slot, its information,
// its upgrade jump, its level-up and the level-up panel's confirmation (only while a panel, the
// unit collection's or the detail's, shows); a unit row of the wait room and of the unit list;
// the upgrade presentation's close.
#include <optional>

#include "data/UnitDataBase.h"
#include "engine/GameObject.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UIListItem_Ch_L.h"
#include "screens/units/UIUnitList.h"
#include "screens/units/UIWaitingRoom_Popup.h"
#include "screens/units/UnitInfoPanes.h"
#include "screens/units/UnitPresentations.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace ch_info_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

UIChInfoShowPopup* Detail() { return Tutorial::ScreenTargets::Open<UIChInfoShowPopup>(); }

void DetailField(AlarmPosition pos, engine::GameObject* (*pick)(UIChInfoShowPopup&), void (*act)(UIChInfoShowPopup&)) {
    Tutorial::ScreenTargets::Field(pos, pick);
    if (act) Tutorial::ScreenTargets::Action(pos, act);
}

UIWaitingRoom_Unit* WaitRoomUnits() {
    UIWaitingRoom_Popup* p = Tutorial::ScreenTargets::Open<UIWaitingRoom_Popup>();
    return p ? p->Unit.get() : nullptr;
}

// The level-up pane shown: the unit collection's, else the unit detail's.
UnitInfoLevelUpComponent* LevelUpPane() {
    UIUnitListPopup* list = Tutorial::ScreenTargets::Open<UIUnitListPopup>();
    UIChInfoShowPopup* detail = Detail();
    for (UnitInfoLevelUpComponent* pane : {list ? list->UnitInfoLevelUpCom.get() : nullptr,
                                           detail ? detail->UnitInfoLevelUpCom.get() : nullptr})
        if (pane && pane->gameObject()->activeInHierarchy()) return pane;
    return nullptr;
}

engine::GameObject* LevelUpPanel() {
    UnitInfoLevelUpComponent* pane = LevelUpPane();
    return pane ? pane->gameObject() : nullptr;
}

const Tutorial::ScreenTargets::Registration kUnitTutorialTargets([] {
    DetailField(
        AlarmPosition::UIChInfo_EquipAttack, [](UIChInfoShowPopup& p) { return p.tr_EquipAttack.get(); },
        [](UIChInfoShowPopup& p) { p.OnClick_EmptyEquipAttack(); });
    DetailField(
        AlarmPosition::UIChInfo_EquipAttackItem, [](UIChInfoShowPopup& p) { return p.tr_EquipAttack.get(); },
        [](UIChInfoShowPopup& p) { p.OnClick_EquipmentAttackItem(); });
    DetailField(AlarmPosition::UIChInfo_AttackInfo, [](UIChInfoShowPopup& p) { return p.gInfo.get(); }, nullptr);
    DetailField(
        AlarmPosition::UIChInfo_Upgrade, [](UIChInfoShowPopup& p) { return p.uUpgradeBtn.get(); },
        [](UIChInfoShowPopup& p) { p.OnClick_Jump(); });
    DetailField(
        AlarmPosition::UIWaitRoom_UnitLevelUp, [](UIChInfoShowPopup& p) { return p.uLevelupBtn.get(); },
        [](UIChInfoShowPopup& p) { p.OnClick_LevelUp(); });
    TutorialFunc::RegisterTarget(AlarmPosition::UIWaitRoom_UnitLevelUp_Confirm,
                                 [](int32_t) { return TutorialFunc::ShownChild(LevelUpPanel(), "btn_LevelUp"); });
    TutorialFunc::RegisterAction(AlarmPosition::UIWaitRoom_UnitLevelUp_Confirm, [](int32_t) {
        if (UnitInfoLevelUpComponent* pane = LevelUpPane()) pane->OnClick_LevelUp();
    });

    // The story's upgrade presentation shows no target; the step closes it as its close does.
    Tutorial::ScreenTargets::Action<UIUpGradeCh_Direction>(AlarmPosition::ChUpgradeClose,
                                                           [](UIUpGradeCh_Direction& p) { p.Close_OnClick(); });

    // The wait room's card of unit `value`; the step opens that unit's detail, which the card's
    // own press does not.
    TutorialFunc::RegisterTarget(AlarmPosition::UIWaitRoom_Unit, [](int32_t unitId) -> engine::GameObject* {
        UIWaitingRoom_Unit* units = WaitRoomUnits();
        UIListItem_Ch_L* card = units ? units->GetUnitListItem(unitId) : nullptr;
        return card && card->gameObject()->activeInHierarchy() ? card->gameObject() : nullptr;
    });
    TutorialFunc::RegisterAction(AlarmPosition::UIWaitRoom_Unit, [](int32_t unitId) {
        UIWaitingRoom_Unit* units = WaitRoomUnits();
        const std::optional<UnitMetaData> row = units ? UnitDataBase::GetUnitMetaData(unitId) : std::nullopt;
        if (!row) return;
        UIChInfoShowPopup::SetActive(true);
        if (UIChInfoShowPopup* p = Detail())
            p->Initialize(*row, units->Units(), false, EUtil::InfoPopupType::My, false, 0, ::GameMode::None, 1.0f, 1.0f);
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIUnitList_List, [](int32_t index) -> engine::GameObject* {
        UIUnitListPopup* p = Tutorial::ScreenTargets::Open<UIUnitListPopup>();
        return p ? TutorialFunc::ShownRow(p->grid_Units.get(), index) : nullptr;
    });
});

}  // namespace
}  // namespace ch_info_tutorial_targets
