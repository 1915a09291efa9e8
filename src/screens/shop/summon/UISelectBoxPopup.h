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
#include "engine/ui/UIScrollView.h"
#include "screens/spells/SkillInfoPressCom.h"
#include "screens/units/UnitInfoPressCom.h"
#include "ui/widgets/InfoPressPanels.h"
#include "ui/widgets/SliderBtnComponent.h"

class UIListItem_Item;

class UISelectBoxPopup : public UIPopupBase<UISelectBoxPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISelectBoxPopup"};

    engine::Ref<engine::GameObject> tr_MainItem, obj_UseBtn, obj_UseBtn_Dis;
    engine::Ref<engine::ui::UIScrollView> sv_Scroll;  // the list's scroll view; its drags hold the panels back
    engine::Ref<engine::ui::UIGrid> sv_Items;
    // The press-and-hold panels of a held reward.
    engine::Ref<UnitInfoPressCom> unitinfoCom;
    engine::Ref<SkillInfoPressCom> skilInfoCom;
    engine::Ref<EquipmentInfoPressCom> equipmentInfoCom;
    engine::Ref<ItemInfoPressCom> itemInfoCom;
    bool isInfoComOpen = false;
    bool isDragging = false;
    engine::Ref<SliderBtnComponent> slider;
    engine::Ref<engine::ui::UILabel> label_SliderCount;
    std::shared_ptr<qoDB::ItemInfo> boxItemInfo;
    std::vector<std::shared_ptr<qoDB::ItemInfo>> itemList;
    std::vector<engine::Ref<engine::GameObject>> rows;
    int32_t selectIndex = -1;

    // Opens the popup on a choose-one box held by the player; the count is capped by the
    // configured one-time limit ("ONETIME_BOX_OPEN_MAX").
    static void Open(const std::shared_ptr<qoDB::ItemInfo>& box);
    void Initialize(const std::shared_ptr<qoDB::ItemInfo>& box, int32_t maxCount);
    void ListItemClick(int32_t index);
    // A held reward shows the panel of its kind (none while the list is dragged or a panel is
    // open); the release hides every panel.
    void ListItem_PressCallBack(UIListItem_Item* icon);
    void ListItem_ReleaseCallBack();
    void OnDragStart();
    void OnDragEnd();
    void ChangeSlider();
    void SetButtonState();
    void OnClick_Use();
    void OnClick_Use_Dis();
    void OnClick_Exit();
    void OnDestroyAfter() override;

private:
    void HideInfoPanels();
};
