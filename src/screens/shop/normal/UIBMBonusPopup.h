// UIBMBonusPopup: a bonus step of the ad shop offered on its own: the product's name, picture,
// what it gives and its price, with a buy button that makes the normal shop's checks first.
#pragma once

#include <memory>

#include "enums/ItemEnums.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class StoreItem;
}

class UIBMBonusPopup : public UIPopupBase<UIBMBonusPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIBMBonusPopup"};

    std::shared_ptr<qoDB::StoreItem> tStoreData;
    EUtil::ItemAcquisitionTargetValue tValue{};
    engine::Ref<engine::ui::UILabel> uTitle, uName, uDesc, uPrice;
    engine::Ref<engine::ui::UISprite> uPriceIcon;
    engine::Ref<engine::GameObject> tr_Item;

    // Opens the popup on the product of a shop tab.
    static void Open(const std::shared_ptr<qoDB::StoreItem>& item, EUtil::ItemAcquisitionTargetValue targetValue);
    void Init(const std::shared_ptr<qoDB::StoreItem>& item, EUtil::ItemAcquisitionTargetValue targetValue);
    // Short of the price: the go-to-shop popup (gold or gems) and the currency offer; at the limit
    // a toast; money while purchases are switched off the notice; else the purchase, then closes.
    void OnClick_Buy();
    void OnClick_Close();
};
