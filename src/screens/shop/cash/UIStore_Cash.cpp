/*
 * Builds the cash shop popup, reads the shop reply into Stores and shows one tab per shop, with
 * the chosen tab's goods beside it. Control runs from the static SetActive, which keeps the reply,
 * to InitData, which consumes it, then InitCategory for the tabs and SelectStoreItem for the
 * goods. A pressed row leaves its goods in selectItemInfo; OnBuy, BuyAfter and RewardAfter work on
 * that choice, so it has to outlive the confirmation and the server's answer. The layout type of
 * selectInfo decides which grid and row list are filled, and BuyAfter switches on the same type to
 * find the rows again. The calls registered at the end let other code open the shop and pass on
 * answers by name.
 */
#include "screens/shop/cash/UIStore_Cash.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIBuild.h"
#include "flow/Managers.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/pass/UISeasonPassPopup.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/cash/UIStoreBanner.h"
#include "screens/shop/normal/UIStoreBuyPopup.h"
#include "screens/shop/normal/UIStorePackageBuyPopup.h"
#include "screens/shop/normal/UIStoreResetPopup.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "screens/shop/rows/RelayRows.h"
#include "screens/units/UICostumePopup.h"
#include "state/ItemInfo.h"
#include "state/ShopRecords.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/SceneUI.h"
#include "ui/widgets/UICenterOnChildEx.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

using TV = EUtil::ItemAcquisitionTargetValue;
using Slot = EUtil::ShopSlotType;

// Builds the whole widget tree once and stores the widgets in the component's fields. The
// component is added before the buttons, because their handlers are bound to it. Parts that belong
// to a single layout start hidden, and SelectStoreItem shows them when needed.
void BuildStoreCash(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 60);
    auto* p = root.AddComponent<UIStore_Cash>();
    root.AddComponent<EscapeReceiver>()->nDepth = 5;
    // The collider makes the backdrop take touches that miss the shop's own buttons, so they do
    // not reach the screen underneath.
    Build::Collider(Build::Sprite(root, "BG", "store_cash_bg", 4000, 4000, 0));
    // Top bar: gems and gold, the close button.
    GameObject* top = ShopUi::BuildTopBar(root, p->uG, p->uL, p->gAddValue, p->uG2, p->uL2);
    Build::At(Build::Button(top, "btn_Close", "X", p, &UIStore_Cash::OnCloseClick, 70, 70, 3), {590, 0, 0});
    // The probability page and the refund terms, under the tabs.
    p->uProbabilityBtn =
        Build::At(Build::Button(root, "btn_Percent", qoLocalization::Get("Txt_Store_Percentage"), p, &UIStore_Cash::OnClick_Percent, 200, 50, 3),
                  {-520, -250, 0})
            ->gameObject();
    Build::At(Build::Button(root, "btn_RefundTerms", qoLocalization::Get("Txt_Refund_Terms"), p, &UIStore_Cash::OnClick_RefundTerms, 200,
                            50, 3),
              {-520, -310, 0});
    // Tabs down the left side.
    p->gridStoreleft = Build::At(Build::Grid(root, "gridStoreleft", 220, 90, 1), {-520, 220, 0});
    // Goods on the right, by the tab's layout.
    GameObject* right = Build::At(Build::Child(root, "gRight"), {100, 0, 0});
    p->gRecommendBanner = Build::At(Build::Sprite(right, "gRecommendBanner", "store_banner", 860, 200, 1), {0, 170, 0})
                              ->gameObject();
    p->storeBanner = UIStoreBanner::Make(p->gRecommendBanner.get());
    // The carousel is hidden with its parent until the recommended tab is shown; its OnEnable then
    // starts the page timer.
    p->gRecommendBanner->SetActive(false);
    p->gridStorerightRecommend = Build::At(Build::Grid(right, "gridStorerightRecommend", 290, 170, 3), {-290, -20, 0});
    // Far enough right that a large row (a costume package, twice a column wide, centred on the
    // first column) clears the tab column.
    p->gridStoreright = Build::At(Build::Grid(right, "gridStoreright", 290, 320, 0), {-200, 130, 0});
    p->gridPackage = Build::At(Build::Grid(right, "gridPackage", 580, 170, 1), {0, 200, 0});
    // The package banners: one row a page, turned by a drag or by the page buttons beside them.
    // Their clipping panel draws just above the shop's own (60), not under its backdrop.
    auto* banners = Build::At(Build::ScrollView(right, "uStorerightP", 580, 180, engine::ui::UIScrollView::Movement::Horizontal, 61),
                              {0, 150, 0});
    p->uStorerightP = banners;
    p->gridStorerightP = Build::Grid(banners, "gridStorerightP", 580, 180);
    p->packageCenter = p->gridStorerightP->gameObject()->AddComponent<UICenterOnChild>();
    // A drag of 40 units is enough to move on to the next row, far less than half of the 580 wide
    // page.
    p->packageCenter->set_nextPageThreshold(40.0f);
    banners->gameObject()->SetActive(false);
    p->gLeftBtn = Build::At(Build::Button(right, "gLeftBtn", "<", p, &UIStore_Cash::OnClick_Left, 50, 80, 4), {-330, 150, 0})
                      ->gameObject();
    p->gRightBtn = Build::At(Build::Button(right, "gRightBtn", ">", p, &UIStore_Cash::OnClick_Right, 50, 80, 4), {330, 150, 0})
                       ->gameObject();
    p->gLeftBtn->SetActive(false);
    p->gRightBtn->SetActive(false);
    p->gridSeasonPass = Build::At(Build::Grid(right, "gridSeasonPass", 580, 220, 1), {0, 160, 0});
    p->gReset = Build::At(Build::Child(root, "gReset"), {100, -300, 0});
    p->uRemainTime = Build::At(Build::Label(p->gReset.get(), "uRemainTime", "", 20, 300), {-200, 0, 0});
    // The reset cost stands on the reset button.
    GameObject* reset = Build::At(Build::Button(p->gReset.get(), "gBtnReset", "", p, &UIStore_Cash::ResetBtn_OnClick, 200, 60, 3),
                                  {150, 0, 0})->gameObject();
    p->uResetIcon = Build::At(Build::Sprite(reset, "uResetIcon", "", 30, 30, 4), {-50, 0, 0});
    p->uResetL = Build::At(Build::Label(reset, "uResetL", "", 22, 100), {20, 0, 0});
    p->uResetL->set_depth(4);  // over the button's face (3)
    // Stays hidden until SelectStoreItem meets a shop that can be reset.
    p->gReset->SetActive(false);
}

TOV_UI_POPUP_TEMPLATE(UIStore_Cash, BuildStoreCash);

using StoreLayout::ClearGrid;

// Accepts a null or non-object parent and a missing key, with null for all of them, so callers
// test a single result.
SocketJSONObject::Ptr Field(const SocketJSONObject::Ptr& o, std::string_view key) {
    return o && o->IsObject() && o->HasField(key) ? o->GetField(key) : nullptr;
}

}  // namespace

// Opens the shop on a tab, or closes it when bActive is false. The target and the reply are stored
// first because InitData reads both. On the first opening the popup has not started yet, and
// OnStartAfter calls InitData; on later ones it is called here.
void UIStore_Cash::SetActive(bool bActive, TV tValue, EUtil::UserContents uC, const SocketJSONObject::Ptr& s_data) {
    if (!bActive) return SetActive(false);
    UIStore_Cash* p = Inst();
    if (!p) return;
    p->SelectShopTargetValue = tValue;
    p->data = s_data;
    p->SetBeforeContents(uC);
    if (p->started_) p->InitData();
}

void UIStore_Cash::OnStartAfter() {
    // Tells the static SetActive that the widgets are ready and that it may load a new reply
    // itself.
    started_ = true;
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    if (SoundManager* sound = Managers::IsInstance() ? Managers::I()->Sound() : nullptr) {
        // The current track has to be noted before the shop's music starts, or OnDisableAfter
        // would have nothing else to return to.
        cmSOUND = sound->CurrentPlaySound();
        sound->Play_Music(CM_SOUND::Bgm_CashShop, true);
    }
    InitData();
    engine::Ref<UIStore_Cash> self(this);
    // Connected after the first InitData, which sets the page number and the page buttons by
    // itself. The handler goes through a reference, so a late event after the popup is gone does
    // nothing.
    if (UICenterOnChild* center = packageCenter.get())
        center->onCenter = [self](GameObject* row) {
            if (UIStore_Cash* p = self.get()) p->OnCenterEvent(row);
        };
}

// Replaces the shops with those of the stored reply and rebuilds the screen. Without a reply just
// the probability button is updated, and the shops read earlier stay.
void UIStore_Cash::InitData() {
    engine::Show(uProbabilityBtn, CFunc::CheckUserLanguage(CFunc::GetSystemLanguage()) == engine::SystemLanguage::Korean);
    if (!data) return;
    Stores.clear();
    const base::DateTime now = CFunc::Now();
    if (auto list = Field(data, "shopList"); list && list->IsArray()) {
        for (const auto& e : list->list()) {
            std::shared_ptr<qoDB::Store> s;
            // The try stands inside the loop, so one unreadable shop is logged and left out while
            // the rest still get their tabs.
            try {
                s = qoDB::Store::GetStore(e);
            } catch (const std::exception& ex) {
                Debug::LogError(std::string("UIStore_Cash: a shop is unreadable: ") + ex.what());
            }
            if (!s) continue;
            // A banner shop needs at least one item with purchases left to get a tab. Bought 2 of
            // 3 keeps it; if all its items stand at 3 of 3 the tab is dropped.
            if (s->shopSlotType == Slot::Banner &&
                !(s->storeItems && std::any_of(s->storeItems->begin(), s->storeItems->end(),
                                               [](const auto& i) { return i && i->buy < i->buycount; })))
                continue;
            // Both ends count as open: a shop whose endDtm equals now is still kept.
            if (now < s->startDtm || s->endDtm < now) continue;
            Stores.push_back(s);
        }
    }
    SocketJSONObject::Ptr banners;
    // The recommended shop joins the same list but skips the date and sold-out filters above. Its
    // banners are taken out before the shop is parsed, so the carousel gets them even if the
    // parsing throws.
    if (auto recommend = Field(data, "recommend")) {
        banners = Field(recommend, "banners");
        try {
            if (auto s = qoDB::Store::GetRecommendStore(recommend)) Stores.push_back(s);
        } catch (const std::exception& ex) {
            Debug::LogError(std::string("UIStore_Cash: the recommended shop is unreadable: ") + ex.what());
        }
    } else {
        // Without a recommended part the caller's target is overridden and the shop opens on the
        // package tab.
        SelectShopTargetValue = TV::Package;
    }
    // Both lists share one try: a record that throws ends the reading there, and the records
    // already added stay. A list is cleared when the reply brings its array, so a reply without
    // one keeps the earlier records.
    try {
        if (auto monthly = Field(data, "monthlyPackage"); monthly && monthly->IsArray()) {
            MonthlyPackages.clear();
            for (const auto& e : monthly->list())
                if (auto m = qoDB::ShopMonthlyPackage::GetShopMonthlyPackage(e)) MonthlyPackages.push_back(m);
        }
        if (auto growth = Field(data, "growthPackages"); growth && growth->IsArray()) {
            GrowthPackages.clear();
            for (const auto& e : growth->list())
                if (auto g = qoDB::ShopGrowthPackage::GetShopGrowthPackage(e)) GrowthPackages.push_back(g);
        }
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("UIStore_Cash: a package record is unreadable: ") + ex.what());
    }
    // Tabs follow groupId. The sort is stable, so shops with equal ids keep the order of the
    // reply, and the recommended shop, added last, comes after its equals.
    std::stable_sort(Stores.begin(), Stores.end(), [](const auto& a, const auto& b) { return a->groupId < b->groupId; });
    // The reply is used once; a further InitData without a new one stops at the null check above.
    data = nullptr;
    Debug::Log("Store UI TargetValue :" + base::EnumToString(SelectShopTargetValue) + " " + std::to_string(Stores.size()), DLogType::Log);
    InitCategory();
    // Comes last because the carousel checks its banners with IsStoreOpen, which needs the
    // finished Stores. The tab is chosen by then too, so the carousel knows whether it is visible
    // and may start its timer.
    if (UIStoreBanner* carousel = storeBanner.get()) carousel->Init(banners);
}

// Rebuilds the tab column from Stores and then the goods of the current target. Old rows are
// cleared first, since the new ones are appended to the same grid.
void UIStore_Cash::InitCategory() {
    Category.clear();
    ClearGrid(gridStoreleft);
    selectInfo = nullptr;
    engine::Ref<UIStore_Cash> self(this);
    for (const auto& s : Stores) {
        auto* row = UIListItem_StoreList::Make_Cash(gridStoreleft->gameObject(), s, false, [self](UIListItem_StoreList* r) {
            if (UIStore_Cash* p = self.get()) p->SelectCategory_OnClick(r);
        });
        // The first item's slot id stands for the tab. SelectCategory_OnClick needs it to tell
        // package tabs apart, as they share one target value.
        if (s->storeItems && !s->storeItems->empty() && s->storeItems->front()) row->SlotID = s->storeItems->front()->slotId;
        // A first marking by target value, which may fit several tabs; SelectStoreItem then leaves
        // the mark on the tab whose shop is selectInfo.
        row->SetSelected(s->targetValue == SelectShopTargetValue);
        Category.emplace_back(row);
    }
    if (auto* g = gridStoreleft.get()) g->Reposition();
    NotiTabFreeGoods();
    SelectStoreItem(SelectShopTargetValue);
}

std::shared_ptr<qoDB::Store> UIStore_Cash::GetCategory(TV value) const {
    return ShopUi::FindTab(Stores, value);
}

// A shop filtered out by InitData, for its dates or for being sold out, counts as closed here. The
// carousel uses this to leave out banners that would lead to no tab.
bool UIStore_Cash::IsStoreOpen(TV value) const {
    return GetCategory(value) != nullptr;
}

// The way in for code outside the tab column, such as a pressed banner. Unlike a tab press it
// rebuilds the tabs, works even for the target already shown, and forgets the last chosen package.
void UIStore_Cash::SelectCategory(TV value) {
    SelectShopTargetValue = value;
    nSelectPackageID = 0;
    InitCategory();
}

// Reads the held amounts anew on every call, so it has to run after anything that spends or grants
// gems or gold.
void UIStore_Cash::TopValueChange() {
    ShopUi::ShowHeld(uG, uL, static_cast<int32_t>(EUtil::CurrencyType::Gem));
    ShopUi::ShowHeld(uG2, uL2, static_cast<int32_t>(EUtil::CurrencyType::Gold));
}

void UIStore_Cash::NotiTabFreeGoods() {
    StoreLayout::MarkFreeTabs(Category);
}

// Shows the goods of one tab. It hides the parts of all layouts, empties the row lists and grids,
// picks the shop, builds rows by its layout type and finally arranges the grids. Whatever a layout
// needs visible must be switched on again after the clearing.
void UIStore_Cash::SelectStoreItem(TV value) {
    engine::Show(gRecommendBanner, false);
    engine::Show(gLeftBtn, false);
    engine::Show(gRightBtn, false);
    if (engine::ui::UIScrollView* list = uStorerightP.get()) list->gameObject()->SetActive(false);
    // The row lists are emptied along with the grids, since BuyAfter and RewardAfter walk them and
    // should meet rows of the current tab alone.
    nrcitems.clear();
    nitems.clear();
    npitems.clear();
    relayRow = nullptr;
    nsfitems.clear();
    ngpitems.clear();
    nsitems.clear();
    SelectShopTargetValue = value;
    selectInfo = GetCategory(value);
    // A target no tab has opens the first tab, whose value the purchases and claims then carry.
    if (!selectInfo && !Stores.empty()) {
        selectInfo = Stores.front();
        if (selectInfo) SelectShopTargetValue = selectInfo->targetValue;
    }
    // Compares the shop record itself, so one tab is marked even where several share a target
    // value.
    for (const auto& row : Category)
        if (UIListItem_StoreList* r = row.get()) r->SetSelected(r->storeData == selectInfo);
    ClearGrid(gridStoreright);
    ClearGrid(gridPackage);
    ClearGrid(gridStorerightP);
    ClearGrid(gridStorerightRecommend);
    ClearGrid(gridSeasonPass);
    TopValueChange();
    if (!selectInfo) return;
    const qoDB::Store& s = *selectInfo;
    // A reset needs a type above 0 and something to pay with: resetType 1 with both item fields 0
    // shows no reset button.
    const bool reset = s.resetType > 0 && (s.resetItemType != 0 || s.resetItemId != 0);
    engine::Show(gReset, reset);
    if (reset) {
        if (auto* icon = uResetIcon.get()) icon->set_spriteName(ShopUi::CurrencySprite(s.resetItemId));
        ShopUi::SetLabel(uResetL, CFunc::T(s.resetItemCost, true));
        SetResetColor();
    }
    if (!s.storeItems) return;
    Debug::Log("SelectStoreItem :" + std::to_string(s.groupId) + " " + base::EnumToString(s.shopSlotType), DLogType::Log);
    engine::Ref<UIStore_Cash> self(this);
    auto onGoods = [self](UIListItem_StoreGoods* r) {
        if (UIStore_Cash* p = self.get()) p->SelectItem_OnClick(r);
    };
    switch (s.shopSlotType) {
        case Slot::Common: {
            // The large rows of the costume tabs open the costume preview.
            const bool costumeTab = value == TV::CostumePakege || value == TV::CostumeCash;
            auto onCommon = [self, costumeTab](UIListItem_StoreGoods* r) {
                UIStore_Cash* p = self.get();
                if (!p) return;
                if (costumeTab && r && r->item && r->item->slotType == 1) return p->SelectItem_OnClick_Costume(r);
                p->SelectItem_OnClick(r);
            };
            // nitems is passed for both row lists, so BuyAfter finds the tab's goods in one place.
            StoreLayout::LayCommon(gridStoreright.get(), selectInfo, onCommon, nitems, nitems);
            break;
        }
        case Slot::Recommend:
            for (const auto& item : *s.storeItems)
                if (item)
                    nrcitems.emplace_back(
                        UIListItem_StoreGoods::Make(gridStorerightRecommend->gameObject(), selectInfo, item, onGoods));
            engine::Show(gRecommendBanner, true);
            break;
        case Slot::Banner: {
            // Works on a copy of the list, so sorting the limited shop leaves the order in Stores
            // alone. The goods ending soonest come first: 300 s left stands before 7200 s.
            auto items = *s.storeItems;
            if (value == TV::LimitShop)
                std::stable_sort(items.begin(), items.end(),
                                 [](const auto& a, const auto& b) { return a->remainSec < b->remainSec; });
            int32_t index = 0;
            auto onPackage = [self](UIListItem_StorePackage* r) {
                if (UIStore_Cash* p = self.get()) p->SelectItem_OnClick_P(r);
            };
            for (const auto& item : items) {
                if (!item) continue;
                auto* row = UIListItem_StorePackage::Make(gridStorerightP->gameObject(), onPackage);
                // index grows for rows really made, so skipped entries leave no gap. nIndex
                // therefore matches the row's place in the grid, and the final index is the page
                // count.
                row->Initalize(selectInfo, item, index++, true);
                npitems.emplace_back(row);
            }
            nPage = 0;
            nMaxPage = index;
            // The left button stays hidden, because the list opens on page 0.
            engine::Show(gRightBtn, nMaxPage > 1);
            break;
        }
        case Slot::MonthlyFee: {
            UIListItem_StoreFlatRatePackage_Main* holder = nullptr;
            auto onFlat = [self](UIListItem_StoreFlatRatePackage* r) {
                if (UIStore_Cash* p = self.get()) p->SelectItem_OnClick_SF(r);
            };
            for (const auto& item : *s.storeItems) {
                // The layout has two places, slot 1 on the left and slot 2 on the right; items of
                // other slots are passed over. The holder is made with the first fitting item, so
                // a shop without one shows no empty frame.
                if (!item || (item->slot != 1 && item->slot != 2)) continue;
                if (!holder) holder = UIListItem_StoreFlatRatePackage_Main::Make(gridPackage->gameObject());
                if (item->slot == 1) {
                    // The text key is the part before the first '|': "A|B" gives "A". Without a
                    // '|', find returns npos and substr keeps the whole text.
                    const std::string tag = item->tagTxt.substr(0, item->tagTxt.find('|'));
                    ShopUi::SetLabel(holder->uDesc, qoLocalization::Get(tag));
                }
                GameObject* side = (item->slot == 1 ? holder->goods_Left : holder->goods_Right).get();
                auto* row = UIListItem_StoreFlatRatePackage::Make(side, "ListItem_StoreFlatRatePackage", onFlat);
                // The record is null when the reply had none for this slot and product, so code
                // using the row's package has to test it.
                row->Initalize(selectInfo, item, GetMPackage(item->slotId, item->shopProductId));
                nsfitems.emplace_back(row);
            }
            break;
        }
        case Slot::GrowthPackage:
            for (const auto& item : *s.storeItems) {
                if (!item) continue;
                auto* row = UIListItem_StoreGrowthPackage::Make(gridPackage->gameObject(), [self](UIListItem_StoreGrowthPackage* r) {
                    if (UIStore_Cash* p = self.get()) p->SelectItem_OnClick_GP(r);
                });
                row->Initalize(selectInfo, item, GetGPackage(item->slotId, item->shopProductId));
                ngpitems.emplace_back(row);
            }
            break;
        case Slot::SeasonPass: {
            auto onPass = [self](UIListItem_StoreSeasonPass* r) {
                if (UIStore_Cash* p = self.get()) p->SelectItem_OnClick_S(r);
            };
            for (const auto& item : *s.storeItems) {
                if (!item) continue;
                auto* row = UIListItem_StoreSeasonPass::Make(gridSeasonPass->gameObject(), onPass);
                row->Initalize(selectInfo, item, true);
                nsitems.emplace_back(row);
            }
            break;
        }
        case Slot::Relay: {
            // The steps in step order; the records stay shared with Stores, so counts written
            // by a purchase are there when the tab is built again.
            std::stable_sort(selectInfo->storeItems->begin(), selectInfo->storeItems->end(),
                             [](const auto& a, const auto& b) { return a && b && a->slot < b->slot; });
            relayRow = UIListItem_RelayPackage_01::Make(gridPackage->gameObject());
            relayRow->Initalize(selectInfo);
            break;
        }
        default:
            // A layout of no other kind has rows here.
            Debug::Log("UIStore_Cash: shop layout " + base::EnumToString(s.shopSlotType) + " shows no rows",
                       DLogType::Log);
            break;
    }
    // Runs after all rows exist, since the grids place the children they have at that moment.
    for (auto* g : {gridStoreright.get(), gridPackage.get(), gridStorerightP.get(), gridStorerightRecommend.get(),
                    gridSeasonPass.get()})
        if (g) g->Reposition();
    // The list is shown and centred after Reposition, because centring on a row needs its final
    // place.
    if (engine::ui::UIScrollView* list = uStorerightP.get(); list && s.shopSlotType == Slot::Banner) {
        list->gameObject()->SetActive(true);
        list->ResetPosition();
        FocusPage();
    }
}

// Colours the reset cost by whether it can be paid; holding exactly the cost, say 50 of 50, is
// enough. Called again after each answer that may change the held amount.
void UIStore_Cash::SetResetColor() {
    if (!selectInfo || selectInfo->resetType <= 0) return;
    ShopUi::SetPriceColour(uResetL, ShopUi::Held(selectInfo->resetItemId) >= selectInfo->resetItemCost);
}

// Brings the page number in line with the row a drag ended on. With three pages, page 0 shows the
// right button, page 1 both and page 2 the left one. Other layouts are ignored, as the buttons
// belong to the package banners.
void UIStore_Cash::OnCenterEvent(GameObject* centeredObject) {
    if (!selectInfo || selectInfo->shopSlotType != Slot::Banner) return;
    if (auto* row = centeredObject ? centeredObject->GetComponent<UIListItem_StorePackage>() : nullptr) nPage = row->nIndex;
    engine::Show(gLeftBtn, nPage > 0);
    engine::Show(gRightBtn, nPage < nMaxPage - 1);
}

// Steps back and holds at page 0, where the left button goes. The right button is shown in any
// case, since the page just left lies that way.
void UIStore_Cash::OnClick_Left() {
    --nPage;
    if (nPage <= 0) {
        nPage = 0;
        engine::Show(gLeftBtn, false);
    } else {
        engine::Show(gLeftBtn, true);
    }
    engine::Show(gRightBtn, true);
    FocusPage();
}

// Steps forward and holds at the last page. With nMaxPage 3, going from 1 to 2 fails 2 < 2, so the
// right button is hidden and nPage stays 2.
void UIStore_Cash::OnClick_Right() {
    ++nPage;
    engine::Show(gLeftBtn, true);
    if (nPage < nMaxPage - 1) {
        engine::Show(gRightBtn, true);
    } else {
        engine::Show(gRightBtn, false);
        nPage = nMaxPage - 1;
    }
    FocusPage();
}

// Moves the list to nPage. The range test also covers a grid without rows, where even page 0 does
// not exist.
void UIStore_Cash::FocusPage() {
    engine::ui::UIGrid* grid = gridStorerightP.get();
    UICenterOnChild* center = packageCenter.get();
    if (!grid || !center) return;
    const auto rows = grid->GetChildList();
    if (nPage >= 0 && nPage < static_cast<int32_t>(rows.size())) center->CenterOn(rows[static_cast<size_t>(nPage)]);
}

void UIStore_Cash::SelectCategory_OnClick(UIListItem_StoreList* row) {
    if (!row) return;
    // Pressing the tab already shown does nothing. Between two package tabs the target value
    // cannot tell them apart, so the slot id decides; otherwise the value does.
    const bool fresh = SelectShopTargetValue == TV::Package && row->ShopTargetValue == TV::Package
                           ? row->SlotID != nSelectPackageID
                           : row->ShopTargetValue != SelectShopTargetValue;
    if (!fresh) return;
    nSelectPackageID = row->SlotID;
    SelectStoreItem(row->ShopTargetValue);
}

// The common way from a chosen item to the purchase question. The buy checks run before any popup
// opens, so goods that fail them get no popup. packagePopup false sends even a package to the
// plain question, and the shop itself is handed over to receive the answer.
void UIStore_Cash::Checks(const std::shared_ptr<qoDB::StoreItem>& chosen, bool packagePopup) {
    if (!chosen) return;
    if (!ShopUi::PassesBuyChecks(*chosen)) return;
    if (packagePopup && chosen->isPackage) return UIStorePackageBuyPopup::SetActive(true, chosen, SelectShopTargetValue);
    ShopUi::AskToBuy(this, *chosen);
}

void UIStore_Cash::ResetBtn_OnClick() {
    if (!selectInfo) return;
    const qoDB::Store& s = *selectInfo;
    // The cost is tested before the limit, so a player who lacks both hears about the shortage and
    // gets the offer for the missing currency.
    if (!ShopUi::CanPay(s.resetItemId, s.resetItemCost)) {
        ShopUi::Toast("Txt_Shop_Buy_Error_Shortage_Goods");
        return ShopUi::CurrencyLackOffer(s.resetItemId);
    }
    // A limit below 1 means no limit. With a limit of 3, two earlier resets still open the popup
    // and three lead to the message.
    if (s.resetBuyLimit < 1 || s.resetCount < s.resetBuyLimit) return UIStoreResetPopup::SetActive(true, selectInfo);
    ShopUi::Toast("Txt_Shop_Reset_Limit");
}

// The choice is stored before a popup opens, because OnBuy reads it from selectItemInfo. On the
// package tab the buy checks run here; on other tabs the package or buy popup opens directly.
void UIStore_Cash::SelectItem_OnClick(UIListItem_StoreGoods* row) {
    if (!row || !row->item) return;
    selectItemInfo = row->item;
    if (SelectShopTargetValue == TV::Package) return Checks(row->item);
    if (row->item->isPackage) return UIStorePackageBuyPopup::SetActive(true, row->item, SelectShopTargetValue);
    if (UIStoreBuyPopup* popup = UIStoreBuyPopup::Inst()) popup->Initialize(row->item, SelectShopTargetValue);
}

void UIStore_Cash::SelectItem_OnClick_P(UIListItem_StorePackage* row) {
    if (!row || !row->SData()) return;
    selectItemInfo = row->SData();
    // Remembers the package's slot, which the tab press compares with the slot id of a package
    // tab.
    nSelectPackageID = row->SData()->slotId;
    Checks(row->SData());
}

void UIStore_Cash::SelectItem_OnClick_S(UIListItem_StoreSeasonPass* row) {
    if (!row || !row->SData()) return;
    const auto& item = row->SData();
    // The pass products of the item table: 80300005 the battle pass, 80300006 the royal pass.
    if (item->itemId != 80300005 && item->itemId != 80300006) return;
    selectItemInfo = item;
    // A pass already bought is opened instead of being offered again.
    if (row->Bought())
        return UISeasonPassPopup::SetActive(true, item->itemId == 80300005 ? EUtil::SeasonPassType::battlePass
                                                                           : EUtil::SeasonPassType::royalPass);
    ShopUi::AskToBuy(this, *item);
}

void UIStore_Cash::SelectItem_OnClick_Costume(UIListItem_StoreGoods* row) {
    if (!row || !row->item) return;
    selectItemInfo = row->item;
    // The limit is tested before the preview opens, so goods bought to their limit end with the
    // message.
    if (ShopUi::LimitReached(*row->item)) return ShopUi::Toast("Txt_Shop_Buy_Error_Buy_Count");
    UICostumePopup::SetActive(true);
    if (UICostumePopup* popup = UICostumePopup::GetInst()) popup->InitSetting(row->item, SelectShopTargetValue);
}

// Finds the player's package record for an item. Callers pass the item's shopProductId, which is
// matched with the record's groupId; slot and group must both fit.
std::shared_ptr<qoDB::ShopMonthlyPackage> UIStore_Cash::GetMPackage(int32_t slotId, int32_t groupId) const {
    for (const auto& m : MonthlyPackages)
        if (m && m->slotId == slotId && m->groupId == groupId) return m;
    return nullptr;
}

std::shared_ptr<qoDB::ShopGrowthPackage> UIStore_Cash::GetGPackage(int32_t slotId, int32_t groupId) const {
    for (const auto& g : GrowthPackages)
        if (g && g->slotId == slotId && g->groupId == groupId) return g;
    return nullptr;
}

// One press with two meanings: an item not bought yet (buy 0) is offered for purchase, a bought
// one claims its waiting reward. The choice is also stored for a claim, because RewardAfter finds
// the row by its slot.
void UIStore_Cash::SelectItem_OnClick_SF(UIListItem_StoreFlatRatePackage* row) {
    if (!row || !row->tStoreData) return;
    const qoDB::StoreItem& item = *row->tStoreData;
    if (item.buy == 0) {
        nSelectPackageID = item.slotId;
        selectItemInfo = row->tStoreData;
        return Checks(row->tStoreData, false);  // a flat-rate or growth row is asked for, never a package popup
    }
    if (!row->RewardWaiting()) return;
    selectItemInfo = row->tStoreData;
    if (SocketManager* m = ShopUi::Socket())
        EconomyRequests::SendMonthlyPackageReward(*m, item.slotId, item.shopProductId, static_cast<int32_t>(SelectShopTargetValue));
}

void UIStore_Cash::SelectItem_OnClick_GP(UIListItem_StoreGrowthPackage* row) {
    if (!row || !row->tStoreData) return;
    const qoDB::StoreItem& item = *row->tStoreData;
    if (item.buy == 0) {
        nSelectPackageID = item.slotId;
        selectItemInfo = row->tStoreData;
        return Checks(row->tStoreData, false);
    }
    // A claim needs both the player's record and a step ready to receive; otherwise the press has
    // no effect.
    if (!row->gPackage || !row->isReceive) return;
    selectItemInfo = row->tStoreData;
    if (SocketManager* m = ShopUi::Socket())
        EconomyRequests::SendGrowthPackageReward(*m, item.slotId, item.shopProductId, item.name,
                                                 static_cast<int32_t>(SelectShopTargetValue));
}

// Carries out the purchase of the stored choice. selectItemInfo is not cleared here, since
// BuyAfter still needs its slot id when the answer comes.
void UIStore_Cash::OnBuy() {
    if (!selectItemInfo) {
        Debug::LogError("selectItemInfo == null~!!");
        return;
    }
    // The message follows the touch's frame, once the confirmation that called here has gone.
    if (!ShopUi::InappSwitchOn() && selectItemInfo->priceType == ShopUi::kPriceIap) {
        StartCoroutine(ShopUi::NotInappLogicFunc());
        return;
    }
    ShopUi::BuyChosen(*selectItemInfo, SelectShopTargetValue);
}

// Drops the choice, so a later OnBuy without a new one stops at its null check.
void UIStore_Cash::OnCancel() {
    selectItemInfo = nullptr;
}

void UIStore_Cash::OnCloseClick() {
    RegisterBeforeUIContentsGo();
    Close();
    if (UIDown* down = UIDown::GetInst()) down->Lobby_OnClick();
}

void UIStore_Cash::OnDisableAfter() {
    selectItemInfo = nullptr;
    // The shop's own music stops with it; what played before comes back.
    if (cmSOUND != CM_SOUND::SOUND_MAX && cmSOUND != CM_SOUND::Bgm_CashShop)
        if (SoundManager* sound = Managers::IsInstance() ? Managers::I()->Sound() : nullptr) sound->Play_Music(cmSOUND, true);
}

// Writes the count into every record with this slot id, whichever shop holds it. Goods listed both
// in the recommended shop and in their own tab thus show the same count when the other tab is
// built.
void UIStore_Cash::SetBuyCntCheck(int32_t slotId, int32_t nBuyCnt) {
    for (const auto& s : Stores)
        if (s && s->storeItems)
            for (const auto& i : *s->storeItems)
                if (i && i->slotId == slotId) i->buy = nBuyCnt;
}

// Brings the screen up to date after a purchase; nBuyCount is the new total for the item, not an
// amount to add. Amounts and reset colour come first, then the rows of the current layout, then
// the marks for free goods. Without a choice the row step is skipped and the rest still runs.
void UIStore_Cash::BuyAfter(int32_t nBuyCount) {
    TopValueChange();
    SetResetColor();
    // A relay step is pressed on the relay row, which keeps its own choice.
    if (selectInfo && selectInfo->shopSlotType == Slot::Relay)
        if (UIListItem_RelayPackage_01* relay = relayRow.get()) relay->ResetData(selectInfo->shopSlotItemId, nBuyCount);
    if (selectItemInfo && selectInfo) {
        const int32_t slotId = selectItemInfo->slotId;
        // Shared by the layouts with plain goods rows. The callback also writes the count into
        // Stores, so it survives a change of tab.
        auto update = [&](StoreLayout::GoodsRows& rows, bool limitedOnly) {
            StoreLayout::RedrawBought<UIListItem_StoreGoods>(rows, slotId, nBuyCount, limitedOnly, [&](UIListItem_StoreGoods& r) {
                SetBuyCntCheck(slotId, nBuyCount);
                InappPurchase::SetLog(r.item->price);
            });
        };
        switch (selectInfo->shopSlotType) {
            case Slot::Recommend:
                update(nrcitems, true);
                break;

            case Slot::Banner:
                StoreLayout::RedrawBought<UIListItem_StorePackage>(npitems, slotId, nBuyCount, true, [&](UIListItem_StorePackage& r) {
                    SetBuyCntCheck(slotId, nBuyCount);
                    InappPurchase::SetLog(r.SData()->price);
                });
                break;
            case Slot::SeasonPass:
                StoreLayout::RedrawBought<UIListItem_StoreSeasonPass>(nsitems, slotId, nBuyCount, false,
                                                                      [&](UIListItem_StoreSeasonPass& r) {
                                                                          InappPurchase::SetLog(r.SData()->price);
                                                                      });
                break;
            case Slot::MonthlyFee:
                for (const auto& ref : nsfitems)
                    if (UIListItem_StoreFlatRatePackage* r = ref.get(); r && r->tStoreData && r->tStoreData->slotId == slotId) {
                        r->tStoreData->buy = nBuyCount;
                        // A newly bought package starts at day 1 in both counters. This comes
                        // before ItemSetting, which redraws the row from the record.
                        if (r->m_package) r->m_package->receiveDay = r->m_package->passedDay = 1;
                        r->ItemSetting();
                        InappPurchase::SetLog(r->tStoreData->price);
                    }
                break;
            case Slot::GrowthPackage:
                for (const auto& ref : ngpitems)
                    if (UIListItem_StoreGrowthPackage* r = ref.get(); r && r->tStoreData && r->tStoreData->slotId == slotId) {
                        r->tStoreData->buy = nBuyCount;
                        r->ItemSetting();
                        InappPurchase::SetLog(r->tStoreData->price);
                    }
                break;
            // The remaining layouts use nitems. On a relay tab that list is empty, so nothing is
            // redrawn here.
            default:
                update(nitems, true);
                break;
        }
    }
    // Cleared after the rows are updated, as the code above finds them by its slot id.
    selectItemInfo = nullptr;
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) {
        // The lobby's mark looks at all shops, not just the open tab, and has to follow the count
        // updates above.
        engine::Show(hud->StoreCashReddot, StoreLayout::AnyFreeGoods(Stores));
    }
    NotiTabFreeGoods();
}

// Updates the rows after a claimed reward. nDay is a step number on the growth tab and a day on
// the monthly one, so the current tab decides how it is read.
void UIStore_Cash::RewardAfter(int32_t nDay) {
    TopValueChange();
    SetResetColor();
    if (SelectShopTargetValue == TV::GrowthPackageShop) {
        for (const auto& ref : ngpitems)
            if (UIListItem_StoreGrowthPackage* r = ref.get(); r && r->gPackage && r->gPackage->rItems) {
                for (const auto& step : *r->gPackage->rItems)
                    if (step && step->seq <= nDay) step->received = 1;
                r->ItemSetting();
            }
    } else if (SelectShopTargetValue == TV::MonthlyFeeShop && selectItemInfo) {
        for (const auto& ref : nsfitems)
            if (UIListItem_StoreFlatRatePackage* r = ref.get();
                r && r->tStoreData && r->tStoreData->slotId == selectItemInfo->slotId && r->m_package) {
                // On this tab the row is found by the chosen item's slot, so selectItemInfo must
                // still be set from the press that asked for the reward.
                r->m_package->receiveDay = nDay;
                r->ItemSetting();
            }
    }
    selectItemInfo = nullptr;
}

// Finds an item by its slot and the product group it had before the reset, since the group may
// change with it. The result is the record held in Stores, so writing through it changes what the
// tabs show. Null when no shop has the pair.
std::shared_ptr<qoDB::StoreItem> UIStore_Cash::SetResetStore(int32_t slotId, int32_t beforeGroupId) const {
    for (const auto& shop : Stores) {
        if (!shop || !shop->storeItems) continue;
        for (const auto& item : *shop->storeItems)
            if (item && item->slotId == slotId && item->productGroupId == beforeGroupId) return item;
    }
    return nullptr;
}

// Puts the new goods of a reset into the existing records and draws the tab again. The held
// amounts are refreshed first, so even an answer without a list shows what the reset cost.
void UIStore_Cash::ShopResetAfter(const SocketJSONObject::Ptr& resetList) {
    TopValueChange();
    SetResetColor();
    if (!resetList || !resetList->IsArray() || resetList->Count() <= 0) return;
    for (const auto& e : resetList->list()) {
        if (!e || !e->IsObject()) continue;
        const int32_t slotId = e->GetFieldInt("slotId", 0);
        const int32_t beforeGroupId = e->GetFieldInt("beforeGroupId", 0);
        const std::shared_ptr<qoDB::StoreItem> item = SetResetStore(slotId, beforeGroupId);
        if (!item) {
            Debug::Log("ShopResetAfter not data = " + std::to_string(slotId) + " | " + std::to_string(beforeGroupId),
                       DLogType::Log);
            continue;
        }
        // The record changes only once its new slot and product are known: a slot the tables
        // do not have leaves it as it was.
        qoDB::StoreItem fresh = *item;
        // A field the answer leaves out keeps the value from before the reset.
        fresh.slot = e->GetFieldInt("slot", item->slot);
        fresh.slotId = slotId;
        fresh.buy = e->GetFieldInt("buy", item->buy);
        fresh.remainSec = e->GetFieldInt("remainSec", item->remainSec);
        try {
            // The order matters: productGroupId is read for the next call after this one has run,
            // so a group set from the slot is the one used for the product.
            fresh.SetSlotColumns(false);
            fresh.SetProductColumns(fresh.productGroupId);
        } catch (const std::exception& ex) {
            Debug::LogError(std::string("UIStore_Cash: a reset slot is unreadable: ") + ex.what());
            continue;
        }
        *item = fresh;
    }
    // The rows are rebuilt instead of redrawn, because after a reset a slot may hold different
    // goods. One rebuild after the loop covers all changed slots.
    SelectStoreItem(SelectShopTargetValue);
}

namespace {

// Reads a whole number from a call's arguments; a missing object or key gives the fallback.
int32_t IntArgOf(const SocketJSONObject::Ptr& a, std::string_view key, int32_t fallback = 0) {
    return a && a->IsObject() ? a->GetFieldInt(key, fallback) : fallback;
}

}  // namespace

TOV_CONTENT_SCREEN("UIStore_Cash", [] { return UIStore_Cash::GetActive(); });
TOV_CONTENT_CALL("UIStore_Cash.SetActive", [](const SocketJSONObject::Ptr& a) {
    // Missing data becomes an empty object, not null, so InitData still runs and the shop opens
    // without shops instead of keeping the earlier ones.
    auto d = a && a->HasField("data") ? a->GetField("data") : SocketJSONObject::obj();
    // The target number is cast without a range test; a value no tab has ends on the first tab in
    // SelectStoreItem.
    UIStore_Cash::SetActive(true, static_cast<TV>(IntArgOf(a, "targetValue")),
                            static_cast<EUtil::UserContents>(IntArgOf(a, "beforeUi", 1000)), d);
});
// This and the calls below do nothing while the shop is closed: an answer arriving late must not
// touch a popup that is gone. The next opening reads its own reply.
TOV_CONTENT_CALL("UIStore_Cash.BuyAfter", [](const SocketJSONObject::Ptr& a) {
    if (UIStore_Cash::GetActive()) UIStore_Cash::GetInst()->BuyAfter(IntArgOf(a, "buy"));
});
TOV_CONTENT_CALL("UIStore_Cash.TopValueChange", [](const SocketJSONObject::Ptr&) {
    if (UIStore_Cash::GetActive()) UIStore_Cash::GetInst()->TopValueChange();
});
TOV_CONTENT_CALL("UIStore_Cash.ShopResetAfter", [](const SocketJSONObject::Ptr& a) {
    // Without a resetList the call passes null, and the held amounts are still refreshed.
    if (UIStore_Cash::GetActive())
        UIStore_Cash::GetInst()->ShopResetAfter(a && a->HasField("resetList") ? a->GetField("resetList") : nullptr);
});
// "day" is taken when present, otherwise "seq"; both reach RewardAfter as the same number.
TOV_CONTENT_CALL("UIStore_Cash.RewardAfter", [](const SocketJSONObject::Ptr& a) {
    if (UIStore_Cash::GetActive())
        UIStore_Cash::GetInst()->RewardAfter(a && a->HasField("day") ? IntArgOf(a, "day") : IntArgOf(a, "seq"));
});
