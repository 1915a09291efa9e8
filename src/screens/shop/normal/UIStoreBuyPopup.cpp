#include "screens/shop/normal/UIStoreBuyPopup.h"

#include "core/CFunc.h"
#include "core/Managers.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIBuild.h"
#include "net/EconomyRequests.h"
#include "platform/SDKManager.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "screens/units/UICostumePopup.h"
#include "state/RPro.h"
#include "state/ShopRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UICommon2Popup.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildStoreBuy(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 100);
    auto* p = root.AddComponent<UIStoreBuyPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 720, 560, 0));  // under the popup's texts
    p->label_ItemName = Build::At(Build::Label(root, "label_ItemName", "", 30, 640), {0, 230, 0});
    Build::At(Build::Sprite(root, "tr_ListItem", "item_frame", 140, 140, 2), {0, 110, 0});
    p->info1 = Build::At(Build::Child(root, "info1"), {0, -20, 0});
    p->label_ItemContent = Build::Label(p->info1.get(), "label_ItemContent", "", 22, 620);
    p->gCount = Build::At(Build::Child(root, "gCount"), {0, -90, 0});
    p->uCntLabel = Build::Label(p->gCount.get(), "uCntLabel", "", 20, 300);
    p->gInfoBtn = Build::At(Build::Button(root, "gInfoBtn", "i", 50, 50, 3), {300, 110, 0})->gameObject();
    GameObject* buy = Build::At(Build::Button(root, "btn_Buy", "", p, &UIStoreBuyPopup::OnBuy, 260, 80, 3), {0, -200, 0})
                          ->gameObject();
    p->buy_Icon = Build::At(Build::Sprite(buy, "buy_Icon", "", 36, 36, 4), {-70, 0, 0});
    p->label_cost = Build::At(Build::Label(buy, "label_cost", "", 26, 160), {20, 0, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIStoreBuyPopup::OnClick_Exit, 60, 60, 3), {330, 250, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIStoreBuyPopup, BuildStoreBuy);

void UIStoreBuyPopup::Initialize(const std::shared_ptr<qoDB::StoreItem>& item,
                                 EUtil::ItemAcquisitionTargetValue targetValue) {
    m_tStoreData = item;
    tValue = targetValue;
    engine::Show(gCount, false);
    engine::Show(gInfoBtn, false);
    if (!item) return;
    const qoDB::StoreItem& s = *item;
    ShopUi::SetLabel(label_ItemName, qoLocalization::Get(s.name));
    ShopUi::SetLabel(label_ItemContent,
                     qoLocalization::GetItemDesc(static_cast<EUtil::ItemType>(s.itemType), s.itemId));
    const qoTables* t = RPro::LT();
    if (s.itemType == static_cast<int32_t>(EUtil::ItemType::Currency) && t && t->Userinfo) {
        engine::Show(gCount, true);
        ShopUi::SetLabel(uCntLabel, CFunc::T(ShopUi::Held(s.itemId), true));
    }
    // Price: money shows the store price; a free ad slot the watch text; a free slot "Txt_Free".
    const bool icon = s.priceType != ShopUi::kPriceIap && (s.price >= 1 || s.priceType == ShopUi::kPriceAd);
    if (auto* spr = buy_Icon.get()) {
        spr->set_spriteName(icon ? ShopUi::CurrencySprite(s.priceType) : std::string());
        spr->gameObject()->SetActive(icon);
    }
    ShopUi::SetLabel(label_cost, ShopUi::PriceText(s));
    ShopUi::SetPriceColour(label_cost, ShopUi::CanPay(s.priceType, s.price));
}

void UIStoreBuyPopup::OnBuy() {
    if (!m_tStoreData) return;
    const qoDB::StoreItem& s = *m_tStoreData;
    const int32_t target = static_cast<int32_t>(tValue);
    if (!ShopUi::CanPay(s.priceType, s.price)) {
        using V = EUtil::ItemAcquisitionTargetValue;
        const auto& go = UICommon2Popup::neighbours().storeGo;
        if (go && s.priceType == static_cast<int32_t>(EUtil::CurrencyType::Gold))
            go(EUtil::ItemAcquisitionTargetUI::Shop, V::Gold);
        else if (go && s.priceType == static_cast<int32_t>(EUtil::CurrencyType::Gem))
            go(EUtil::ItemAcquisitionTargetUI::Shop, V::Gem);
        ShopUi::CurrencyLackOffer(s.priceType);
        return;
    }
    if (ShopUi::LimitReached(s)) return ShopUi::Toast("Txt_Shop_Buy_Error_Buy_Count");
    if (!ShopUi::InappSwitchOn() && s.priceType == ShopUi::kPriceIap) return ShopUi::InappOffNotice();
    if (s.priceType == ShopUi::kPriceIap) {
        if (!InappPurchase::CheckInappPayload(s.slotId, s.shopProductId, target)) Debug::Log("Not Inapp Id", DLogType::Log);
    } else if (s.priceType == ShopUi::kPriceAd) {
        // The popup closes at once: the reward callback keeps what it sends.
        const int32_t slotId = s.slotId, productId = s.shopProductId;
        auto send = [slotId, productId, target] {
            if (SocketManager* m = ShopUi::Socket()) EconomyRequests::SendShopBuy(*m, slotId, productId, target);
        };
        if (SDKManager* sdk = ShopUi::Sdk())
            sdk->ShowRewardedAd(send);
        else
            Debug::LogError("UIStoreBuyPopup: no ads manager; the ad slot is not bought");
        Close();
        return;
    } else if (SocketManager* m = ShopUi::Socket()) {
        EconomyRequests::SendShopBuy(*m, s.slotId, s.shopProductId, target);
    }
    if (UICostumePopup::GetActive())
        if (UICostumePopup* preview = UICostumePopup::GetInst()) preview->OnClick_Exit();
    Close();
}

void UIStoreBuyPopup::OnClick_Exit() {
    Close();
}
