// UIStoreBuyPopup: one goods slot before it is bought: what it gives, what the player owns of
// it, and the price. Its buy button sends "shop:buy", asks for a rewarded ad first for an ad
// slot, or starts the in-app purchase road for a money slot.
#pragma once

#include <memory>

#include "core/enums/ItemEnums.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class StoreItem;
}

class UIStoreBuyPopup : public UIPopupBase<UIStoreBuyPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIStoreBuyPopup"};

    std::shared_ptr<qoDB::StoreItem> m_tStoreData;
    EUtil::ItemAcquisitionTargetValue tValue{};
    engine::Ref<engine::ui::UILabel> label_ItemName, label_ItemContent, uCntLabel, label_cost;
    engine::Ref<engine::ui::UISprite> buy_Icon;
    engine::Ref<engine::GameObject> info1, gCount, gInfoBtn;

    void Initialize(const std::shared_ptr<qoDB::StoreItem>& item, EUtil::ItemAcquisitionTargetValue targetValue);
    void OnBuy();
    void OnClick_Exit();
};
