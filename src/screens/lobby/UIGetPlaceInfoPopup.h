// UIGetPlaceInfoPopup: where one item can be obtained. The item, then one row per place of the
// acquisition-route table with a go-to button (or its disabled twin when the place is not open to
// the player yet or has no shortcut). Opened by the screens that show an item's information.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/ItemTables.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class ItemInfo;
}

class UIListItem_GetPlaceList : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_GetPlaceList";
    engine::Ref<engine::ui::UILabel> label_Place;
    engine::Ref<engine::GameObject> obj_BtnMove, obj_BtnMoveDis;
    AcquisitionRouteInfo data;

    static UIListItem_GetPlaceList* Make(engine::GameObject* parent, const AcquisitionRouteInfo& route);
    void Initialize(const AcquisitionRouteInfo& route);
    void OnClick_Move();
    void OnClick_MoveDis();
};

class ItemUIComponent;

class UIGetPlaceInfoPopup : public UIPopupBase<UIGetPlaceInfoPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGetPlaceInfoPopup"};

    engine::Ref<ItemUIComponent> itemUI;  // the item's detail block
    engine::Ref<engine::GameObject> grid_GoPlace, obj_NoPlace;
    std::vector<engine::Ref<UIListItem_GetPlaceList>> listItems;
    std::shared_ptr<qoDB::ItemInfo> item;

    void Initialize(std::shared_ptr<qoDB::ItemInfo> info);
    void Initialize(int32_t itemType, int32_t itemId);
    void OnClick_Exit();
};
