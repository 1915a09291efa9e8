// UIStorePackageBuyPopup: a package slot before it is bought: name, picture, description, the
// rewards of its product group and the price; its buy button sends "shop:buy" or starts the
// in-app purchase road.
#pragma once

#include <memory>

#include "core/enums/ItemEnums.h"
#include "engine/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class StoreItem;
}

class UIStorePackageBuyPopup : public UIPopupBase<UIStorePackageBuyPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIStorePackageBuyPopup"};

    std::shared_ptr<qoDB::StoreItem> sItem;
    EUtil::ItemAcquisitionTargetValue tValue{};
    engine::Ref<engine::ui::UILabel> uGoodsName, uGoodsDesc, uGoodsPicture, uCost;
    engine::Ref<engine::ui::UISprite> uCostSprite;
    engine::Ref<engine::ui::UIGrid> uGrid;
    bool built = false;

    using UIPopupBase<UIStorePackageBuyPopup>::SetActive;
    static void SetActive(bool bActive, const std::shared_ptr<qoDB::StoreItem>& item,
                          EUtil::ItemAcquisitionTargetValue targetValue);

    // The picture's name: a large slot's icon holds two names ("a|b") and takes the second.
    static std::string PictureName(const qoDB::StoreItem& item);

    void OnStartAfter() override;
    void InitData();
    void OnClick_Buy();
    void OnClick_Exit();
};
