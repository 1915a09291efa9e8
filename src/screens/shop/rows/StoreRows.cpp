#include "screens/shop/rows/StoreRows.h"

#include <utility>

#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "screens/shop/ShopUi.h"
#include "state/ShopRecords.h"

using engine::GameObject;
using engine::ui::Build;

UIListItem_StoreList* UIListItem_StoreList::Make(GameObject* parent, const std::shared_ptr<qoDB::Store>& store,
                                                 bool locked, std::function<void(UIListItem_StoreList*)> onClick) {
    GameObject* root = Build::Child(parent, "Tab_" + std::to_string(store ? store->groupId : 0));
    root->set_layer(Build::kUILayer);
    auto* row = root->AddComponent<UIListItem_StoreList>();
    row->storeData = store;
    row->locked = locked;
    if (store) row->ShopTargetValue = store->targetValue;
    auto* button = Build::Button(root, "btn_Tab", "", 220, 80, 5);
    row->button = button;
    row->uName = Build::Label(button->gameObject(), "uName", store ? qoLocalization::Get(store->name) : "", 22, 200);
    row->gSelect = Build::Sprite(button->gameObject(), "gSelect", "tab_select", 220, 80, 6)->gameObject();
    row->gNotice = Build::At(Build::Sprite(button->gameObject(), "gNotice", "reddot", 20, 20, 7), {95, 30, 0})->gameObject();
    row->gLock = Build::At(Build::Sprite(button->gameObject(), "gLock", "icon_lock", 30, 30, 7), {-90, 0, 0})->gameObject();
    row->gNotice->SetActive(false);
    row->gLock->SetActive(locked);
    row->gSelect->SetActive(false);
    engine::Ref<UIListItem_StoreList> self(row);
    button->onClick.push_back({row, [self, onClick = std::move(onClick)] {
                                   if (UIListItem_StoreList* r = self.get(); r && onClick) onClick(r);
                               }});
    return row;
}

void UIListItem_StoreList::SetSelected(bool on) {
    selected = on;
    engine::Show(gSelect, on);
}

UIListItem_StoreGoods* UIListItem_StoreGoods::Make(GameObject* parent, const std::shared_ptr<qoDB::Store>& store,
                                                   const std::shared_ptr<qoDB::StoreItem>& item, bool large,
                                                   std::function<void(UIListItem_StoreGoods*)> onClick) {
    GameObject* root = Build::Child(parent, item ? "Goods_" + std::to_string(item->slotId) : std::string("Goods_Empty"));
    root->set_layer(Build::kUILayer);
    auto* row = root->AddComponent<UIListItem_StoreGoods>();
    row->storeData = store;
    row->item = item;
    const int32_t w = large ? 560 : 270, h = 150;
    auto* button = Build::Button(root, "btn_Goods", "", w, h, 5);
    row->button = button;
    GameObject* b = button->gameObject();
    row->uName = Build::At(Build::Label(b, "uName", "", 22, w - 20), {0, 45, 0});
    row->uBuyCount = Build::At(Build::Label(b, "uBuyCount", "", 18, w - 20), {0, 10, 0});
    row->uPriceIcon = Build::At(Build::Sprite(b, "uPriceIcon", "", 30, 30, 6), {-60, -45, 0});
    row->uPrice = Build::At(Build::Label(b, "uPrice", "", 22, w / 2), {20, -45, 0});
    row->gSoldOut = Build::Sprite(b, "gSoldOut", "sold_out", w, h, 8)->gameObject();
    engine::Ref<UIListItem_StoreGoods> self(row);
    button->onClick.push_back({row, [self, onClick = std::move(onClick)] {
                                   if (UIListItem_StoreGoods* r = self.get(); r && r->item && onClick) onClick(r);
                               }});
    root->SetActive(item != nullptr);
    row->ItemSetting();
    return row;
}

std::string UIListItem_StoreGoods::BuyCountText(const qoDB::StoreItem& item) {
    if (item.buycount <= 0) return {};
    const int32_t left = item.buycount > item.buy ? item.buycount - item.buy : 0;
    return std::to_string(left) + "/" + std::to_string(item.buycount);
}

void UIListItem_StoreGoods::ItemSetting() {
    if (!item) return;
    ShopUi::SetLabel(uName, qoLocalization::Get(item->name));
    ShopUi::SetLabel(uBuyCount, BuyCountText(*item));
    ShopUi::SetLabel(uPrice, ShopUi::PriceText(*item));
    const bool iconShown = item->priceType != ShopUi::kPriceIap && (item->price >= 1 || item->priceType == ShopUi::kPriceAd);
    if (engine::ui::UISprite* s = uPriceIcon.get()) {
        s->set_spriteName(iconShown ? ShopUi::CurrencySprite(item->priceType) : std::string());
        s->gameObject()->SetActive(iconShown);
    }
    engine::Show(gSoldOut, ShopUi::LimitReached(*item));
    ItemPriceColor();
}

void UIListItem_StoreGoods::ItemPriceColor() {
    if (item) ShopUi::SetPriceColour(uPrice, ShopUi::CanPay(item->priceType, item->price));
}
