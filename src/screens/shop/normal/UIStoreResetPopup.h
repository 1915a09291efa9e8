// UIStoreResetPopup: the confirmation of a shop tab's reset (its cost, and the resets left when
// they are limited), which sends "shop:reset"; also the chat's notice that the block list is full.
#pragma once

#include <memory>

#include "ui/framework/HaveGoodsComponent.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class Store;
}

class UIStoreResetPopup : public UIPopupBase<UIStoreResetPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIStoreResetPopup"};

    bool IsStore = true;
    std::shared_ptr<qoDB::Store> sItem;
    engine::Ref<engine::GameObject> typeA, typeB, gBtnCashOk, gBtnOk, ComHaveGoods;
    engine::Ref<engine::ui::UILabel> uTitle, uTypeADesc, uTypeBDesc, uTypeBLimitCnt, uCost;
    engine::Ref<HaveGoodsComponent> haveGoods;  // on ComHaveGoods: the reset currency held
    engine::Ref<engine::ui::UISprite> uResetIcon;
    bool built = false;

    using UIPopupBase<UIStoreResetPopup>::SetActive;
    static void SetActive(bool bActive, const std::shared_ptr<qoDB::Store>& item);
    static void SetActive(bool bActive, bool isStore);

    void OnStartAfter() override;
    void InitData();
    void OnClick_Ok();
    void OnClick_Exit();
};
