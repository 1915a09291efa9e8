// UISelectBoxPopup: a choose-one box. Lists the rewards of the box's reward group; the player
// picks one and a count on the slider (at most the boxes held and the one-time limit), and the
// use button sends "lobby:confirmBoxOpen"; its reply books the rewards and closes the popup.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "state/ItemInfo.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/SliderBtnComponent.h"

class UnitInfoPressCom;

class UISelectBoxPopup : public UIPopupBase<UISelectBoxPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISelectBoxPopup"};

    engine::Ref<engine::GameObject> tr_MainItem, obj_UseBtn, obj_UseBtn_Dis;
    engine::Ref<engine::ui::UIGrid> sv_Items;
    engine::Ref<SliderBtnComponent> slider;
    engine::Ref<engine::ui::UILabel> label_SliderCount;
    std::shared_ptr<qoDB::ItemInfo> boxItemInfo;
    std::vector<std::shared_ptr<qoDB::ItemInfo>> itemList;
    std::vector<engine::Ref<engine::GameObject>> rows;
    int32_t selectIndex = -1;
    // The unit card shown while a unit entry is held.
    engine::Ref<UnitInfoPressCom> unitinfoCom;

    // Opens the popup on a choose-one box held by the player; the count is capped by the
    // configured one-time limit ("ONETIME_BOX_OPEN_MAX").
    static void Open(const std::shared_ptr<qoDB::ItemInfo>& box);
    void Initialize(const std::shared_ptr<qoDB::ItemInfo>& box, int32_t maxCount);
    void ListItemClick(int32_t index);
    void ChangeSlider();
    void SetButtonState();
    void OnClick_Use();
    void OnClick_Use_Dis();
    void OnClick_Exit();
    // A held unit entry fills the press card with the unit as it would come (level 1, grade 0);
    // the release hides it.
    void UnitEntryPress(int32_t index, bool pressed);
    void OnDisableAfter() override;
    void OnDestroyAfter() override;
};
