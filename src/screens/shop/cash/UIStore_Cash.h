// UIStore_Cash: the cash shop. Tabs on the left (the shops of the reply in group order, a sold
// out package shop and the pass shop left out, plus the recommended shop), the goods of the
// chosen tab on the right by its layout. Goods are bought with gems ("shop:buy") or with money
// (the in-app purchase road); the purchase reply calls BuyAfter, which redraws the bought row and
// adds its price to the spend counter.
#pragma once

#include "screens/shop/ShopUi.h"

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
#include "sound/SoundManager.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class Store;
class StoreItem;
class ShopMonthlyPackage;
class ShopGrowthPackage;
}
class UIListItem_RelayPackage_01;
class UIStoreBanner;
class UICenterOnChild;
namespace engine::ui {
class UIScrollView;
}

class UIStore_Cash : public UIPopupBase<UIStore_Cash> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIStore_Cash"};
    using TV = EUtil::ItemAcquisitionTargetValue;

    std::vector<std::shared_ptr<qoDB::Store>> Stores;
    std::shared_ptr<qoDB::Store> selectInfo;
    std::shared_ptr<qoDB::StoreItem> selectItemInfo;
    SocketJSONObject::Ptr data;
    TV SelectShopTargetValue{};
    int32_t nSelectPackageID = 0;
    std::vector<std::shared_ptr<qoDB::ShopMonthlyPackage>> MonthlyPackages;
    std::vector<std::shared_ptr<qoDB::ShopGrowthPackage>> GrowthPackages;
    std::vector<engine::Ref<UIListItem_StoreList>> Category;
    std::vector<engine::Ref<UIListItem_StoreGoods>> nrcitems, nitems;
    std::vector<engine::Ref<UIListItem_StorePackage>> npitems;
    std::vector<engine::Ref<UIListItem_StoreSeasonPass>> nsitems;
    engine::Ref<UIListItem_RelayPackage_01> relayRow;
    std::vector<engine::Ref<UIListItem_StoreFlatRatePackage>> nsfitems;
    std::vector<engine::Ref<UIListItem_StoreGrowthPackage>> ngpitems;
    engine::Ref<UIStoreBanner> storeBanner;  // the recommended tab's carousel
    // A package-banner tab's page and page count.
    int32_t nPage = 0, nMaxPage = 0;

    engine::Ref<engine::ui::UIGrid> gridStoreleft, gridStoreright, gridStorerightRecommend, gridPackage, gridSeasonPass;
    engine::Ref<engine::GameObject> gRecommendBanner, gReset, gAddValue, gLeftBtn, gRightBtn;
    // The package banners, one page a row, centred by packageCenter.
    engine::Ref<engine::ui::UIScrollView> uStorerightP;
    engine::Ref<engine::ui::UIGrid> gridStorerightP;
    engine::Ref<UICenterOnChild> packageCenter;
    engine::Ref<engine::ui::UILabel> uL, uL2, uResetL, uRemainTime;
    engine::Ref<engine::ui::UISprite> uG, uG2, uResetIcon;
    // The probability page's button: for Korean players only.
    engine::Ref<engine::GameObject> uProbabilityBtn;
    // The music that played before the shop opened, given back when it closes.
    CM_SOUND cmSOUND = CM_SOUND::SOUND_MAX;

    static void SetActive(bool bActive, TV tValue, EUtil::UserContents uC, const SocketJSONObject::Ptr& s_data);
    using UIPopupBase<UIStore_Cash>::SetActive;

    void OnStartAfter() override;
    void OnDisableAfter() override;

    void InitData();
    // Rebuilds the tabs and opens the tab of SelectShopTargetValue.
    // Rebuilds the tabs and opens the one of SelectShopTargetValue.
    void InitCategory();
    // Opens the tab of that target value (the banner carousel's pages).
    void SelectCategory(TV value);
    // Some tab has that target value.
    bool IsStoreOpen(TV value) const;
    std::shared_ptr<qoDB::Store> GetCategory(TV value) const;
    void SelectStoreItem(TV value);
    void SelectCategory_OnClick(UIListItem_StoreList* row);
    void SelectItem_OnClick(UIListItem_StoreGoods* row);
    void SelectItem_OnClick_Costume(UIListItem_StoreGoods* row);
    void SelectItem_OnClick_P(UIListItem_StorePackage* row);
    // The battle or royal pass: the pass screen once the pass is held, else the purchase question.
    void SelectItem_OnClick_S(UIListItem_StoreSeasonPass* row);
    // A flat-rate row: buy it, or claim the day's reward once bought.
    void SelectItem_OnClick_SF(UIListItem_StoreFlatRatePackage* row);
    // A growth row: buy it, or claim the reached steps once bought.
    void SelectItem_OnClick_GP(UIListItem_StoreGrowthPackage* row);
    std::shared_ptr<qoDB::ShopMonthlyPackage> GetMPackage(int32_t slotId, int32_t groupId) const;
    std::shared_ptr<qoDB::ShopGrowthPackage> GetGPackage(int32_t slotId, int32_t groupId) const;
    // The reset area: the reset popup while the player can pay and resets are left, else a notice.
    void ResetBtn_OnClick();
    void OnBuy();
    void OnCancel();
    void OnCloseClick();
    void OnClick_RefundTerms() { ShopUi::OpenRefundTerms(); }
    void OnClick_Percent() { ShopUi::OpenProbabilityPage(); }
    void BuyAfter(int32_t nBuyCount);
    void RewardAfter(int32_t nDay);
    void SetBuyCntCheck(int32_t slotId, int32_t nBuyCnt);
    void TopValueChange();
    // The reset cost in white when the player can pay it, in red otherwise.
    void SetResetColor();
    void NotiTabFreeGoods();
    // The package list came to rest on that row: a package-banner tab shows its page buttons.
    void OnCenterEvent(engine::GameObject* centeredObject);
    void OnClick_Left();
    void OnClick_Right();
    // The first row record, over every shop, of that slot and product group; null when none.
    std::shared_ptr<qoDB::StoreItem> SetResetStore(int32_t slotId, int32_t beforeGroupId) const;
    // A reset reply's new slots ("slotId", "beforeGroupId", "slot", "buy", "remainSec") replace
    // their records, whose slot and product columns are read again; the open tab is rebuilt.
    void ShopResetAfter(const SocketJSONObject::Ptr& resetList);

private:
    // The package list comes to rest on row nPage.
    void FocusPage();
    // Short of the price or at the limit: a notice; else a package opens its popup (where
    // packagePopup) and any other row asks for the purchase.
    void Checks(const std::shared_ptr<qoDB::StoreItem>& item, bool packagePopup = true);
    bool started_ = false;
};
