#include "screens/shop/rows/StoreRows.h"

#include <algorithm>
#include <utility>

#include "core/enums/ItemEnums.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIBuild.h"
#include "platform/SDKManager.h"
#include "screens/missions/UIMailBox_Popup.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/normal/UIStore.h"
#include "screens/units/UICostumePopup.h"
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
    row->uName->set_depth(8);  // over the button and its selected look
    row->gSelect = Build::Sprite(button->gameObject(), "gSelect", "tab_select", 220, 80, 6)->gameObject();
    row->gNotice = Build::At(Build::Sprite(button->gameObject(), "gNotice", "reddot", 20, 20, 7), {95, 30, 0})->gameObject();
    row->gLock = Build::At(Build::Sprite(button->gameObject(), "gLock", "icon_lock", 30, 30, 7), {-90, 0, 0})->gameObject();
    row->gNotice->SetActive(false);
    row->gLock->SetActive(locked);
    row->gSelect->SetActive(false);
    row->gTime = Build::At(Build::Child(button->gameObject(), "gTime"), {0, -28, 0});
    row->gTimeLabel = Build::Label(row->gTime.get(), "gTimeLabel", "", 14, 200);
    row->gTimeLabel->set_depth(8);
    row->gTime->SetActive(false);
    row->SetRemainTime();
    engine::Ref<UIListItem_StoreList> self(row);
    button->onClick.push_back({row, [self, onClick = std::move(onClick)] {
                                   if (UIListItem_StoreList* r = self.get(); r && onClick) onClick(r);
                               }});
    return row;
}

int32_t UIListItem_StoreList::RemainSeconds(const qoDB::Store& store) {
    using TV = EUtil::ItemAcquisitionTargetValue;
    switch (store.targetValue) {
        case TV::DailyShop:
        case TV::WeeklyShop:
        case TV::MonthlyShop:
            return -1;
        case TV::SeasonShop:
        case TV::LimitShop:
        case TV::EventPackage: {
            if (!store.storeItems || store.storeItems->empty()) return -2;
            int32_t soonest = -1;
            for (const auto& i : *store.storeItems)
                if (i && i->remainSec >= 1 && (soonest < 0 || i->remainSec < soonest)) soonest = i->remainSec;
            return soonest;
        }
        default:
            return store.remainSec == -1 ? -1 : store.remainSec;
    }
}

void UIListItem_StoreList::SetRemainTime() {
    if (!storeData) return;
    const int32_t seconds = RemainSeconds(*storeData);
    if (seconds == -2) return;
    engine::Show(gTime, seconds != -1);
    if (seconds != -1) ShopUi::SetLabel(gTimeLabel, CFunc::TimeString_TotalSecond2(seconds));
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
    // A sold-out row still reads what it was and what it cost, over its cover.
    for (auto* l : {row->uName.get(), row->uBuyCount.get(), row->uPrice.get()}) l->set_depth(9);
    row->gTime = Build::At(Build::Child(b, "gTime"), {0, -70, 0});
    row->uTime = Build::Label(row->gTime.get(), "uTime", "", 16, w - 20);
    row->gEveryBuy = Build::At(Build::Child(b, "gEveryBuy"), {0, 10, 0});
    row->uText = Build::At(Build::Label(row->gEveryBuy.get(), "uText", "", 14, w - 20), {0, -32, 0});
    row->gSale = Build::At(Build::Child(b, "gSale"), {static_cast<float>(-w / 2 + 40), 45, 0});
    Build::Sprite(row->gSale.get(), "spr_Sale", "tag_sale", 70, 30, 6);
    row->uSaleType0 = Build::Sprite(row->gSale.get(), "uSaleType0", "tag_discount", 20, 20, 7)->gameObject();
    row->uSaleType1 = Build::Sprite(row->gSale.get(), "uSaleType1", "tag_bonus", 20, 20, 7)->gameObject();
    row->uSaleValue0 = Build::Label(row->gSale.get(), "uSaleValue0", "", 14, 70);
    row->uSaleValue1 = Build::Label(row->gSale.get(), "uSaleValue1", "", 14, 70);
    row->uItemBonus = Build::At(Build::Label(b, "uItemBonus", "", 16, w - 20), {0, -20, 0});
    for (auto* l : {row->uTime.get(), row->uText.get(), row->uSaleValue0.get(), row->uSaleValue1.get(), row->uItemBonus.get()})
        l->set_depth(8);
    row->gSale->SetActive(false);
    row->gBM_Arrow = Build::At(Build::Sprite(b, "gBM_Arrow", "icon_arrow_r", 24, 30, 7), {static_cast<float>(w / 2 - 10), 0, 0})->gameObject();
    row->uBM_Label = Build::At(Build::Label(b, "uBM_Label", "", 16, 100), {static_cast<float>(-w / 2 + 55), 60, 0});
    row->uBM_Label->set_depth(7);
    row->gBM_CurrentStep = Build::Sprite(b, "gBM_CurrentStep", "select_frame", w, h, 7)->gameObject();
    engine::Ref<UIListItem_StoreGoods> self(row);
    button->onClick.push_back({row, [self, onClick = std::move(onClick)] {
                                   if (UIListItem_StoreGoods* r = self.get(); r && r->item && onClick) onClick(r);
                               }});
    // Costume goods carry a preview button.
    auto* preview = Build::At(Build::Button(b, "btn_Preview", "Preview", 90, 40, 7),
                              {static_cast<float>(w / 2 - 55), 45, 0});
    preview->onClick.push_back({row, [self] {
                                    if (UIListItem_StoreGoods* r = self.get()) r->OnClick_Preview();
                                }});
    row->gPreview = preview->gameObject();
    row->gPreview->SetActive(item && item->itemType == static_cast<int32_t>(EUtil::ItemType::CostumeItem));
    root->SetActive(item != nullptr);
    row->ItemSetting();
    return row;
}

void UIListItem_StoreGoods::OnClick_Preview() {
    if (!item || item->itemType != static_cast<int32_t>(EUtil::ItemType::CostumeItem)) return;
    UICostumePopup::SetActive(true);
    UICostumePopup* popup = UICostumePopup::GetInst();
    if (!popup || !storeData) return;
    // The costume tabs of the shop table: 29 the costume packages, 19 the costume cash shop.
    if (storeData->id == 29) popup->InitSetting(item, EUtil::ItemAcquisitionTargetValue::CostumePakege);
    if (storeData->id == 19) popup->InitSetting(item, EUtil::ItemAcquisitionTargetValue::CostumeCash);
}

std::string UIListItem_StoreGoods::BuyCountText(const qoDB::StoreItem& item) {
    if (item.buycount <= 0) return {};
    const int32_t left = item.buycount > item.buy ? item.buycount - item.buy : 0;
    return std::to_string(left) + "/" + std::to_string(item.buycount);
}

int32_t UIListItem_StoreGoods::AdsCurrentSlotNumber(int32_t slot) {
    static constexpr int32_t kPhase[] = {1, 1, 5, 2, 6, 3, 7, 4, 8};
    return slot >= 1 && slot <= 8 ? kPhase[slot] : 1;
}

void UIListItem_StoreGoods::ItemSetting() {
    if (!item) {
        Debug::LogError("tStoreData == null");
        return;
    }
    ShopUi::SetLabel(uName, qoLocalization::Get(item->name));
    ShopUi::SetLabel(uBuyCount, BuyCountText(*item));
    engine::Show(gBM_Arrow, false);
    engine::Show(gBM_CurrentStep, false);
    if (uBM_Label) engine::Show(uBM_Label->gameObject(), false);
    if (item->priceType == ShopUi::kPriceAd)
        AdsPrice();
    else
        ShopUi::SetLabel(uPrice, ShopUi::PriceText(*item));
    const bool iconShown = item->priceType != ShopUi::kPriceIap && (item->price >= 1 || item->priceType == ShopUi::kPriceAd);
    if (engine::ui::UISprite* s = uPriceIcon.get()) {
        s->set_spriteName(iconShown ? ShopUi::CurrencySprite(item->priceType) : std::string());
        s->gameObject()->SetActive(iconShown);
    }
    engine::Show(gSoldOut, ShopUi::LimitReached(*item));
    // The time left: none for a slot without one.
    engine::Show(gTime, item->remainSec != -1);
    if (item->remainSec != -1) ShopUi::SetLabel(uTime, CFunc::TimeString_TotalSecond2(item->remainSec));
    engine::Show(gEveryBuy, item->buycount != 0);
    ShopUi::SetLabel(uText, qoLocalization::Get(item->soldOutType != 0 ? "Txt_Account_Purchase_Available" : "Txt_Daily_Purchase_Available"));
    if (item->tagType == 0) {
        engine::Show(gSale, false);
        ShopUi::SetLabel(uItemBonus, std::string());
    } else if (item->tagType == 1 || item->tagType == 2) {
        const bool discount = item->tagType == 1;
        const std::string first = item->tagTxt.substr(0, item->tagTxt.find('|'));
        ShopUi::SetLabel(discount ? uSaleValue0 : uSaleValue1, qoLocalization::Get(first));
        if (uSaleValue0) engine::Show(uSaleValue0->gameObject(), discount);
        if (uSaleValue1) engine::Show(uSaleValue1->gameObject(), !discount);
        engine::Show(uSaleType0, discount);
        engine::Show(uSaleType1, !discount);
        engine::Show(gSale, true);
        ShopUi::SetLabel(uItemBonus, TagBonusText(item->tagType, item->tagTxt));
    }
    ItemPriceColor();
}

std::string UIListItem_StoreGoods::TagBonusText(int32_t tagType, const std::string& tagTxt) {
    const size_t bar = tagTxt.find('|');
    const std::string second = bar == std::string::npos ? std::string() : tagTxt.substr(bar + 1);
    if (tagType == 1) return "[808080][s]" + second + "[/s][-]";
    if (tagType == 2) return "[ffd300]" + second + "[-]";
    return {};
}

// The ad shop's row: its phase, and while its turn has come the free watch or the wait's countdown.
void UIListItem_StoreGoods::AdsPrice() {
    const bool beforeBought = UIStore::GetActive() && UIStore::GetInst()->IsBeforeBuyCheck(item->slot);
    engine::Show(gBM_Arrow, item->slot != 8);
    if (uBM_Label) {
        ShopUi::SetLabel(uBM_Label, qoLocalization::Format("Txt_Ad_Shop_Phase", AdsCurrentSlotNumber(item->slot)));
        engine::Show(uBM_Label->gameObject(), true);
    }
    engine::Show(gBM_CurrentStep, beforeBought && item->buy < item->buycount);
    if (item->price != 0) return ShopUi::SetLabel(uPrice, CFunc::T(item->price, true));
    if (!beforeBought) return ShopUi::SetLabel(uPrice, qoLocalization::Get("Txt_Ad_Shop_Standby"));
    SDKManager* sdk = ShopUi::Sdk();
    if (sdk && sdk->NextAdsTime() > CFunc::Now() && item->buy < item->buycount) {
        if (!AdsPriceProc.done()) StopCoroutine(AdsPriceProc);
        AdsPriceProc = StartCoroutine(AdsTextProc());
        return;
    }
    ShopUi::SetLabel(uPrice, qoLocalization::Get("Txt_AD_Shop_Free"));
}

engine::Routine UIListItem_StoreGoods::AdsTextProc() {
    adsTimer = true;
    SDKManager* sdk = ShopUi::Sdk();
    const base::DateTime next = sdk ? sdk->NextAdsTime() : CFunc::Now();
    while (next > CFunc::Now()) {
        ShopUi::SetLabel(uPrice, UIMailBox_Popup::StandbyText((next - CFunc::Now()).TotalSeconds()));
        co_await engine::WaitForSeconds{1.0};
    }
    ShopUi::SetLabel(uPrice, qoLocalization::Get("Txt_AD_Shop_Free"));
    adsTimer = false;
}

void UIListItem_StoreGoods::OnDestroy() {
    if (!AdsPriceProc.done()) StopCoroutine(AdsPriceProc);
    adsTimer = false;
    storeData.reset();
    item.reset();
}

void UIListItem_StoreGoods::ItemPriceColor() {
    if (item) ShopUi::SetPriceColour(uPrice, ShopUi::CanPay(item->priceType, item->price));
}

namespace StoreLayout {

void ClearGrid(const engine::Ref<engine::ui::UIGrid>& grid) {
    engine::ui::UIGrid* g = grid.get();
    if (!g) return;
    auto* t = g->gameObject()->transform();
    for (int32_t i = t->childCount() - 1; i >= 0; --i) {
        GameObject* child = t->GetChild(i)->gameObject();
        child->SetActive(false);
        child->transform()->SetParent(nullptr);
        engine::Object::Destroy(child);
    }
}

bool HasFreeGoods(const qoDB::Store& s) {
    return s.storeItems && std::any_of(s.storeItems->begin(), s.storeItems->end(),
                                       [](const auto& i) { return i && i->price == 0 && i->buy == 0; });
}

bool AnyFreeGoods(const std::vector<std::shared_ptr<qoDB::Store>>& stores) {
    return std::any_of(stores.begin(), stores.end(), [](const auto& s) { return s && HasFreeGoods(*s); });
}

void MarkFreeTabs(const std::vector<engine::Ref<UIListItem_StoreList>>& tabs) {
    for (const auto& row : tabs)
        if (UIListItem_StoreList* r = row.get()) engine::Show(r->gNotice, r->storeData && HasFreeGoods(*r->storeData));
}

void LayCommon(engine::ui::UIGrid* grid, const std::shared_ptr<qoDB::Store>& store, const OnGoods& onGoods,
               GoodsRows& large, GoodsRows& small) {
    if (!grid || !store || !store->storeItems) return;
    std::vector<std::shared_ptr<qoDB::StoreItem>> pairs;
    for (const auto& item : *store->storeItems) {
        if (!item) continue;
        if (item->slotType == 1)
            large.emplace_back(UIListItem_StoreGoods::Make(grid->gameObject(), store, item, true, onGoods));
        else
            pairs.push_back(item);
    }
    for (size_t i = 0; i < pairs.size(); i += 2) {
        GameObject* column = Build::Child(grid->gameObject(), "ListItem_StoreGoods_Main_" + std::to_string(i / 2));
        GameObject* topHalf = Build::At(Build::Child(column, "goods_top"), {0, 80, 0});
        GameObject* downHalf = Build::At(Build::Child(column, "goods_down"), {0, -80, 0});
        small.emplace_back(UIListItem_StoreGoods::Make(topHalf, store, pairs[i], false, onGoods));
        auto bottom = i + 1 < pairs.size() ? pairs[i + 1] : nullptr;
        auto* down = UIListItem_StoreGoods::Make(downHalf, bottom ? store : nullptr, bottom, false, onGoods);
        if (bottom) small.emplace_back(down);
    }
}

void RedrawBought(GoodsRows& rows, int32_t slotId, int32_t buy, bool limitedOnly,
                  const std::function<void(UIListItem_StoreGoods&)>& onBought) {
    for (const auto& ref : rows) {
        UIListItem_StoreGoods* r = ref.get();
        if (!r || !r->item) continue;
        if (r->item->slotId == slotId && (!limitedOnly || r->item->buycount > 0)) {
            r->item->buy = buy;
            r->ItemSetting();
            if (onBought) onBought(*r);
        }
        r->ItemPriceColor();
    }
}

}  // namespace StoreLayout
