/*
 * Draws a shop package from its store slot and, in the buying popup, turns a press of the buy
 * button into a purchase. In both popups the static SetActive stores the slot, but the first
 * drawing waits for OnStartAfter; once built is set, later openings redraw at once. Describe fills
 * the widgets the two share, and the buying popup adds the price after it. OnClick_Buy runs its
 * checks in order, then hands the slot either to the in-app purchase code or to the socket
 * request.
 */
#include "screens/shop/normal/UIStorePackageBuyPopup.h"

#include "core/CFunc.h"
#include "data/ShopDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIBuild.h"
#include "net/EconomyRequests.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "state/ShopRecords.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UICommon.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildPackageBuy(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 100);
    auto* p = root.AddComponent<UIStorePackageBuyPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 900, 600, 0));  // under the popup's texts
    p->uGoodsName = Build::At(Build::Label(root, "uGoodsName", "", 30, 800), {0, 250, 0});
    p->uGoodsTex = Build::At(Build::Texture(root, "uGoodsTex", 240, 160, 2), {-250, 120, 0});
    p->uGoodsDesc = Build::At(Build::Label(root, "uGoodsDesc", "", 22, 400), {150, 140, 0});
    p->uGrid = Build::At(Build::Grid(root, "uGrid", 130, 130, 5), {-260, -40, 0});
    GameObject* buy = Build::At(Build::Button(root, "btn_Buy", "", p, &UIStorePackageBuyPopup::OnClick_Buy, 260, 80, 3),
                                {0, -240, 0})->gameObject();
    // The cost icon and text are children of the button, so they move and hide with it.
    p->uCostSprite = Build::At(Build::Sprite(buy, "uCostSprite", "", 36, 36, 4), {-70, 0, 0});
    // InitData uses the same 20 while the icon is shown, so the two places must change together.
    p->uCost = Build::At(Build::Label(buy, "uCost", "", 26, 160), {20, 0, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIStorePackageBuyPopup::OnClick_Exit, 60, 60, 3), {420, 270, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIStorePackageBuyPopup, BuildPackageBuy);

void UIStorePackageBuyPopup::SetActive(bool bActive, const std::shared_ptr<qoDB::StoreItem>& item,
                                       EUtil::ItemAcquisitionTargetValue targetValue) {
    if (!bActive) return SetActive(false);
    UIStorePackageBuyPopup* p = Inst();
    if (!p) return;
    p->sItem = item;
    p->tValue = targetValue;
    if (p->built) p->InitData();
}

std::string UIStorePackageBuyPopup::PictureName(const qoDB::StoreItem& item) {
    // Only slot type 1 is split, and at the first bar: "a|b|c" gives "b|c". Without a bar, or for
    // another slot type, the icon string is used whole.
    if (item.slotType == 1) {
        const auto bar = item.icon.find('|');
        if (bar != std::string::npos) return item.icon.substr(bar + 1);
    }
    return item.icon;
}

void UIStorePackageBuyPopup::OnStartAfter() {
    built = true;
    InitData();
}

bool UIStorePackageBuyPopup::Describe(const qoDB::StoreItem& s, const engine::Ref<engine::ui::UILabel>& name,
                                      const engine::Ref<engine::ui::UITexture>& tex, std::string& picture,
                                      const engine::Ref<engine::ui::UILabel>& desc,
                                      const engine::Ref<engine::ui::UIGrid>& grid) {
    ShopUi::SetLabel(name, qoLocalization::Get(s.name));
    picture = PictureName(s);
    if (engine::ui::UITexture* t = tex.get()) {
        t->mainTexture = UI::LoadTexture("icon", picture);
        // Cleared when the asset did not load, so the caller's field does not name a picture that
        // is not shown.
        if (!t->mainTexture) picture.clear();
        t->gameObject()->SetActive(t->mainTexture != nullptr);
    }
    ShopUi::SetLabel(desc, qoLocalization::Get(s.desc));
    // Looked up after the name, picture and description are set, so a slot without a product row
    // still shows those. The false result then stops InitData before the price.
    const auto row = ShopDataBase::I().GetShopProductGroupIdData(s.shopProductId);
    if (!row) {
        Debug::LogWarning("Not Find ShopProductGroupIdData~!!");
        return false;
    }
    if (engine::ui::UIGrid* g = grid.get()) UICommon::SetReward(g, row->rewardGroupId, false, true, false);
    return true;
}

void UIStorePackageBuyPopup::InitData() {
    if (!sItem) return;
    const qoDB::StoreItem& s = *sItem;
    if (!Describe(s, uGoodsName, uGoodsTex, picture, uGoodsDesc, uGrid)) return;
    // The icon needs a price of at least 1 that is not paid in-app. A price of 0 gives no icon and
    // the free text.
    const bool icon = s.priceType != ShopUi::kPriceIap && s.price >= 1;
    if (auto* spr = uCostSprite.get()) {
        spr->set_spriteName(icon ? ShopUi::CurrencySprite(s.priceType) : std::string());
        spr->gameObject()->SetActive(icon);
    }
    // Without its currency icon the price stands in the button's middle.
    if (auto* cost = uCost.get()) cost->transform()->set_localPosition({icon ? 20.0f : 0.0f, 0, 0});
    // The in-app test comes first, so such a slot gets its in-app price text whatever s.price
    // holds; only other slots with a price below 1 read as free.
    ShopUi::SetLabel(uCost, s.priceType == ShopUi::kPriceIap ? InappPurchase::InappPriceText(s.price, s.slotId)
                            : s.price < 1                    ? qoLocalization::Get("Txt_Free")
                                                             : CFunc::T(s.price, true));
}

void UIStorePackageBuyPopup::OnClick_Buy() {
    if (!sItem) return;
    const qoDB::StoreItem& s = *sItem;
    // Each failed check returns before Close, so the package stays open behind the message.
    if (!ShopUi::CanPay(s.priceType, s.price)) {
        ShopUi::Toast("Txt_Shop_Buy_Error_Shortage_Goods");
        ShopUi::CurrencyLackOffer(s.priceType);
        return;
    }
    if (ShopUi::LimitReached(s)) return ShopUi::Toast("Txt_Shop_Buy_Error_Buy_Count");
    // Tested before the purchase call, so no in-app purchase starts from here with the switch off;
    // slots paid in another way pass.
    if (!ShopUi::InappSwitchOn() && s.priceType == ShopUi::kPriceIap) {
        StartCoroutine(InappOffNoticeProc());
        return;
    }
    const int32_t target = static_cast<int32_t>(tValue);
    // The two roads exclude each other: an in-app slot sends no shop buy request from here. A
    // false result from CheckInappPayload is only logged, and the popup closes either way.
    if (s.priceType == ShopUi::kPriceIap) {
        if (!InappPurchase::CheckInappPayload(s.slotId, s.shopProductId, target)) Debug::Log("Not Inapp Id", DLogType::Log);
    } else if (SocketManager* m = ShopUi::Socket()) {
        EconomyRequests::SendShopBuy(*m, s.slotId, s.shopProductId, target);
    }
    Close();
}

engine::Routine UIStorePackageBuyPopup::InappOffNoticeProc() {
    co_await engine::WaitForEndOfFrame{};
    ShopUi::InappOffNotice();
}

void UIStorePackageBuyPopup::OnClick_Exit() {
    Close();
}

// ---- the package information ----

namespace {

void BuildPackageInfo(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 100);
    auto* p = root.AddComponent<UIStorePackageInfoPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 900, 600, 0));  // under the popup's texts
    p->uGoodsName = Build::At(Build::Label(root, "uGoodsName", "", 30, 800), {0, 250, 0});
    p->uGoodsTex = Build::At(Build::Texture(root, "uGoodsTex", 240, 160, 2), {-250, 120, 0});
    p->uGoodsDesc = Build::At(Build::Label(root, "uGoodsDesc", "", 22, 400), {150, 140, 0});
    p->uGrid = Build::At(Build::Grid(root, "uGrid", 130, 130, 5), {-260, -40, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIStorePackageInfoPopup::OnClick_Exit, 60, 60, 3), {420, 270, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIStorePackageInfoPopup, BuildPackageInfo);

void UIStorePackageInfoPopup::SetActive(bool bActive, const std::shared_ptr<qoDB::StoreItem>& item) {
    if (!bActive) return SetActive(false);
    UIStorePackageInfoPopup* p = Inst();
    if (!p) return;
    p->sItem = item;
    if (p->built) p->InitData();
}

void UIStorePackageInfoPopup::OnStartAfter() {
    built = true;
    InitData();
}

void UIStorePackageInfoPopup::InitData() {
    // The result of Describe is not needed here, since no price follows it.
    if (sItem) UIStorePackageBuyPopup::Describe(*sItem, uGoodsName, uGoodsTex, picture, uGoodsDesc, uGrid);
}

void UIStorePackageInfoPopup::OnClick_Exit() {
    Close();
}
