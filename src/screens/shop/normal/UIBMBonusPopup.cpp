/*
 * Fills a one-product purchase popup and runs its buy button. BuildBMBonus lays out the widgets
 * and stores them in the popup's references; Open then fetches the instance and passes the product
 * and tab value to Init, which keeps both and writes the texts, picture and price from the record.
 * OnClick_Buy works from that kept pair, so Init has to run before a purchase can happen.
 */
#include "screens/shop/normal/UIBMBonusPopup.h"

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/rows/StoreRows.h"
#include "screens/units/UICostumePopup.h"
#include "state/ShopRecords.h"
#include "ui/framework/EscapeSender.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildBMBonus(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 105);
    auto* p = root.AddComponent<UIBMBonusPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 640, 460, 0));  // under the popup's texts
    p->uTitle = Build::At(Build::Label(root, "uTitle", "", 28, 560), {0, 190, 0});
    p->tr_Item = Build::At(Build::Child(root, "tr_Item"), {0, 80, 0});
    p->uName = Build::At(Build::Label(root, "uName", "", 24, 560), {0, -10, 0});
    p->uDesc = Build::At(Build::Label(root, "uDesc", "", 20, 560), {0, -60, 0});
    GameObject* buy = Build::At(Build::Button(root, "btn_Buy", "", p, &UIBMBonusPopup::OnClick_Buy, 260, 80, 3), {0, -160, 0})
                          ->gameObject();
    p->uPriceIcon = Build::At(Build::Sprite(buy, "uPriceIcon", "", 36, 36, 4), {-70, 0, 0});
    p->uPrice = Build::At(Build::Label(buy, "uPrice", "", 26, 160), {20, 0, 0});
    Build::At(Build::Button(root, "btn_Close", "X", p, &UIBMBonusPopup::OnClick_Close, 60, 60, 3), {290, 200, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIBMBonusPopup, BuildBMBonus);

void UIBMBonusPopup::Open(const std::shared_ptr<qoDB::StoreItem>& item, EUtil::ItemAcquisitionTargetValue targetValue) {
    if (UIBMBonusPopup* p = Inst()) p->Init(item, targetValue);
}

void UIBMBonusPopup::Init(const std::shared_ptr<qoDB::StoreItem>& item, EUtil::ItemAcquisitionTargetValue targetValue) {
    tStoreData = item;
    tValue = targetValue;
    // A null product is still stored, which makes OnClick_Buy return at once; the widgets keep
    // what they showed before.
    if (!item) return;
    const qoDB::StoreItem& s = *item;
    ShopUi::SetLabel(uTitle, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Ad_Shop_Phase"),
                                                          UIListItem_StoreGoods::AdsCurrentSlotNumber(s.slot)));
    ShopUi::SetLabel(uName, qoLocalization::Get(s.name));
    // Free and paid amounts are shown as one total: 100 free and 500 paid read as "X 600". The sum
    // is made in 64 bits.
    ShopUi::SetLabel(uDesc, base::CsFormat::Format("X {0}", CFunc::T(int64_t{s.freeAmount} + s.paidAmount, true)));
    if (GameObject* holder = tr_Item.get()) {
        // Goes from the last child to the first because SetParent(nullptr) takes a child out of
        // the holder and shifts the indexes after it. Detaching before Destroy also keeps the old
        // picture from sitting beside the new one.
        for (int32_t i = holder->transform()->childCount() - 1; i >= 0; --i) {
            GameObject* old = holder->transform()->GetChild(i)->gameObject();
            old->transform()->SetParent(nullptr);
            engine::Object::Destroy(old);
        }
        ShopUi::ItemIcon(holder, "ListItem_Item", s.itemType, s.itemId, int64_t{s.freeAmount} + s.paidAmount, false);
    }
    // Money prices carry no currency icon, nor does a gem price of 0; an ad price keeps its icon
    // even at 0.
    const bool icon = s.priceType != ShopUi::kPriceIap && (s.price >= 1 || s.priceType == ShopUi::kPriceAd);
    if (engine::ui::UISprite* spr = uPriceIcon.get()) {
        spr->set_spriteName(icon ? ShopUi::CurrencySprite(s.priceType) : std::string());
        spr->gameObject()->SetActive(icon);
    }
    ShopUi::SetLabel(uPrice, ShopUi::PriceText(s));
    ShopUi::SetPriceColour(uPrice, ShopUi::CanPay(s.priceType, s.price));
}

void UIBMBonusPopup::OnClick_Buy() {
    if (!tStoreData) return;
    const qoDB::StoreItem& s = *tStoreData;
    // The first check that fails answers alone, so a player short of the price hears about that
    // and not about the limit.
    if (!ShopUi::CanPay(s.priceType, s.price)) return ShopUi::PriceLacking(s.priceType);
    if (ShopUi::LimitReached(s)) return ShopUi::Toast("Txt_Shop_Buy_Error_Buy_Count");
    if (!ShopUi::InappSwitchOn() && s.priceType == ShopUi::kPriceIap) return ShopUi::InappOffNotice();
    ShopUi::BuyChosen(s, tValue);
    if (UICostumePopup::GetActive())
        if (UICostumePopup* preview = UICostumePopup::GetInst()) preview->OnClick_Exit();
    // Closing alone: the buy was the button's only action.
    Close();
}

void UIBMBonusPopup::OnClick_Close() {
    Close();
}
