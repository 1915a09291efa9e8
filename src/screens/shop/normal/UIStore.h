// UIStore: the normal shop. Tabs on the left (open tabs by group, then the locked ones), the
// goods of the chosen tab on the right (large rows, then small rows two to a column, or package
// rows), the tab's currencies in the top bar and its reset area. A goods row opens the buy popup;
// the "shop:buy" reply calls BuyAfter with the new buy count, which redraws the bought row.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/SocketJSONObject.h"
#include "enums/ItemEnums.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/shop/rows/PackageRows.h"
#include "screens/shop/rows/StoreRows.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class Store;
class StoreItem;
}

class UIStore : public UIPopupBase<UIStore> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIStore"};
    using TV = EUtil::ItemAcquisitionTargetValue;

    std::vector<std::shared_ptr<qoDB::Store>> Stores, OpenStores, NotOpenStores;
    std::shared_ptr<qoDB::Store> selectInfo;
    std::shared_ptr<qoDB::StoreItem> selectItemInfo;
    TV SelectShopTargetValue{};
    SocketJSONObject::Ptr data;
    std::vector<engine::Ref<UIListItem_StoreList>> _Category;
    std::vector<engine::Ref<UIListItem_StoreGoods>> _nitem_L, _nitems;
    std::vector<engine::Ref<UIListItem_StorePackage>> _npitems;

    engine::Ref<engine::ui::UIGrid> gridCategory, gridGoods, gridPackage;
    engine::Ref<engine::GameObject> gReset, gBtnReset, gAddValue;
    engine::Ref<engine::ui::UILabel> uRemainTime, uResetL, uL, uL2;
    engine::Ref<engine::ui::UISprite> uResetIcon, uG, uG2;

    // true opens the shop on the tab of tValue with the reply's tab list; false closes it.
    static void SetActive(bool bActive, TV tValue, EUtil::UserContents uC, const SocketJSONObject::Ptr& s_data);
    using UIPopupBase<UIStore>::SetActive;

    void OnStartAfter() override;
    void OnDisableAfter() override;
    void OnDestroyAfter() override;

    std::shared_ptr<qoDB::Store> GetCategory(TV value) const;
    void SelectStoreItem(TV value);
    void SelectCategory_OnClick(UIListItem_StoreList* row);
    void SelectItem_OnClick(UIListItem_StoreGoods* row);
    void SelectItem_OnClick_P(UIListItem_StorePackage* row);
    void OnBuy();
    void OnCancel();
    void ResetBtn_OnClick();
    void OnCloseClick();
    void BuyAfter(int32_t nBuyCount);
    // In the ad shop: the next ad waits the stand-by time, and the ad rows show the wait.
    void AdsItemUpdate();
    void ShopResetAfter(int32_t resetCount, int32_t resetItemCost, const SocketJSONObject::Ptr& resetList);
    // The ad shop's watch order: the slot that must have been watched before this one.
    bool IsBeforeBuyCheck(int32_t slot) const;
    void TopValueChange();
    void SetResetColor();
    void NotiTabFreeGoods();

private:
    void BuildTabs();
    void PackageBuyChecks(const qoDB::StoreItem& item);
    bool started_ = false;
};
