/*
 * Runs the normal shop screen: tabs on the left, the chosen tab's goods on the right, and a paid
 * or timed reset below. SetActive stores the shop list, OnStartAfter parses it into open and
 * locked tabs, BuildTabs makes the tab rows, and SelectStoreItem draws one tab. A click on goods
 * keeps the product in selectItemInfo, which OnBuy and BuyAfter read later, so it must survive
 * until the purchase reply. BuyAfter and ShopResetAfter bring the replies back into the shared tab
 * records and the drawn rows. The registrations at the end let the socket layer reach these
 * methods by name.
 */
#include "screens/shop/normal/UIStore.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "enums/UiEnums.h"
#include "data/UserDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "screens/inventory/InventoryChecks.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/pve/UIDispatch.h"
#include "platform/SDKManager.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/normal/UIStoreBuyPopup.h"
#include "screens/shop/normal/UIStoreResetPopup.h"
#include "state/ShopRecords.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UICommonPopup.h"
#include "screens/shop/purchase/InappPurchase.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

using TV = EUtil::ItemAcquisitionTargetValue;

void BuildStore(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 60);
    auto* p = root.AddComponent<UIStore>();
    root.AddComponent<EscapeReceiver>()->nDepth = 5;
    Build::Collider(Build::Sprite(root, "BG", "store_bg", 4000, 4000, 0));
    // Top bar: the tab's currencies and the close button.
    GameObject* top = ShopUi::BuildTopBar(root, p->uG, p->uL, p->gAddValue, p->uG2, p->uL2);
    Build::At(Build::Button(top, "btn_Close", "X", p, &UIStore::OnCloseClick, 70, 70, 3), {590, 0, 0});
    // Tabs down the left side.
    p->gridCategory = Build::At(Build::Grid(root, "gridCategory", 220, 90, 1), {-520, 220, 0});
    // Goods on the right: large rows and columns of two small rows; package rows.
    GameObject* right = Build::At(Build::Child(root, "gRight"), {100, 0, 0});
    p->gridGoods = Build::At(Build::Grid(right, "gridGoods", 290, 320, 0), {-300, 130, 0});
    p->gridPackage = Build::At(Build::Grid(right, "gridPackage", 580, 170, 1), {0, 200, 0});
    // Reset area under the goods.
    p->gReset = Build::At(Build::Child(root, "gReset"), {100, -300, 0});
    p->uRemainTime = Build::At(Build::Label(p->gReset.get(), "uRemainTime", "", 20, 300), {-200, 0, 0});
    p->gBtnReset = Build::At(Build::Button(p->gReset.get(), "gBtnReset", "", p, &UIStore::ResetBtn_OnClick, 200, 60, 3),
                             {150, 0, 0})->gameObject();
    p->uResetIcon = Build::At(Build::Sprite(p->gBtnReset.get(), "uResetIcon", "", 30, 30, 4), {-50, 0, 0});
    p->uResetL = Build::At(Build::Label(p->gBtnReset.get(), "uResetL", "", 22, 100), {20, 0, 0});
    p->uResetL->set_depth(4);  // over the button's face (3)
    // Stays hidden until SelectStoreItem finds a tab that has a reset to show.
    p->gReset->SetActive(false);
}

TOV_UI_POPUP_TEMPLATE(UIStore, BuildStore);

using StoreLayout::ClearGrid;

}  // namespace

// The target tab and the list are stored before anything is drawn, since OnStartAfter reads both.
// On a first opening started_ is still false, and the drawing is left to the framework's own
// OnStartAfter call.
void UIStore::SetActive(bool bActive, TV tValue, EUtil::UserContents uC, const SocketJSONObject::Ptr& s_data) {
    if (!bActive) return SetActive(false);
    UIStore* p = Inst();
    if (!p) return;
    p->SelectShopTargetValue = tValue;
    p->data = s_data;
    p->SetBeforeContents(uC);
    // An open shop takes the new list at once.
    if (p->started_) p->OnStartAfter();
}

void UIStore::OnStartAfter() {
    IsFullScreenPopup = true;
    // The shop covers the lobby: its 3D view rests until the last full-screen screen closes.
    if (!started_) SceneUI::SetLobbyBattlePause(true);
    started_ = true;
    // The list is used up once: it is set to null after parsing, so a further call without a new
    // list keeps the present tabs.
    if (!data) return;
    Stores.clear();
    OpenStores.clear();
    NotOpenStores.clear();
    for (const auto& e : data->list()) {
        std::shared_ptr<qoDB::Store> s;
        // Caught per entry, so one unreadable tab is logged and dropped while the others still
        // appear.
        try {
            s = qoDB::Store::GetStore(e);
        } catch (const std::exception& ex) {
            Debug::LogError(std::string("UIStore: a shop tab is unreadable: ") + ex.what());
        }
        if (!s) continue;
        const EUtil::UserContents content = CFunc::StoreUserContents(s->targetValue);
        // A tab whose target value maps to NoContents goes to the locked list too. Without an
        // opening rule its stage becomes 0, which sorts it ahead of the other locked tabs with a
        // positive stage.
        if (content != EUtil::UserContents::NoContents && ContentLocks::IsContentOpen(content)) {
            OpenStores.push_back(s);
        } else {
            const auto rule = UserDataBase::GetUserContentsOpenData(content);
            s->openStage = rule ? rule->StageID : 0;
            NotOpenStores.push_back(s);
        }
    }
    // Open tabs follow their group, locked ones the stage that opens them: stages 30, 10, 30
    // become 10, 30, 30. The stable sort keeps the order of the reply among equals.
    std::stable_sort(OpenStores.begin(), OpenStores.end(), [](const auto& a, const auto& b) { return a->groupId < b->groupId; });
    std::stable_sort(NotOpenStores.begin(), NotOpenStores.end(),
                     [](const auto& a, const auto& b) { return a->openStage < b->openStage; });
    // Open tabs come first, so the fallback to Stores.front() in BuildTabs lands on an open tab
    // whenever there is one.
    Stores = OpenStores;
    Stores.insert(Stores.end(), NotOpenStores.begin(), NotOpenStores.end());
    data = nullptr;
    Debug::Log("Store UI TargetValue :" + base::EnumToString(SelectShopTargetValue), DLogType::Log);
    BuildTabs();
}

void UIStore::BuildTabs() {
    _Category.clear();
    ClearGrid(gridCategory);
    selectInfo = nullptr;
    // The row callbacks hold this reference and test it on each click, so a click that arrives
    // after the screen is gone does nothing.
    engine::Ref<UIStore> self(this);
    for (const auto& s : Stores) {
        // Locked is decided by finding the same record in NotOpenStores; the tab records
        // themselves are shared between the lists.
        const bool locked = std::find(NotOpenStores.begin(), NotOpenStores.end(), s) != NotOpenStores.end();
        auto* row = UIListItem_StoreList::Make(gridCategory->gameObject(), s, locked, [self](UIListItem_StoreList* r) {
            if (UIStore* p = self.get()) p->SelectCategory_OnClick(r);
        });
        const bool on = s->targetValue == SelectShopTargetValue;
        row->SetSelected(on);
        if (on && !selectInfo) selectInfo = s;
        _Category.emplace_back(row);
    }
    if (engine::ui::UIGrid* g = gridCategory.get()) g->Reposition();
    NotiTabFreeGoods();
    // A target no tab has falls back to the first tab.
    SelectStoreItem(GetCategory(SelectShopTargetValue) || Stores.empty() ? SelectShopTargetValue : Stores.front()->targetValue);
}

std::shared_ptr<qoDB::Store> UIStore::GetCategory(TV value) const {
    return ShopUi::FindTab(Stores, value);
}

// Draws a tab from nothing, and also serves to redraw the current one after a reset. The row lists
// are emptied together with the grids, because BuyAfter and AdsItemUpdate walk those lists and
// must not meet rows of the former tab. With a value no tab has, selectInfo is null and the goods
// area is left empty.
void UIStore::SelectStoreItem(TV value) {
    _nitems.clear();
    _npitems.clear();
    _nitem_L.clear();
    SelectShopTargetValue = value;
    selectInfo = GetCategory(value);
    for (const auto& row : _Category)
        if (UIListItem_StoreList* r = row.get()) r->SetSelected(r->storeData == selectInfo);
    ClearGrid(gridGoods);
    ClearGrid(gridPackage);
    TopValueChange();
    if (!selectInfo) return;
    const qoDB::Store& s = *selectInfo;
    // Reset area.
    const bool costed = s.resetItemType != 0 || s.resetItemId != 0;
    // The ad shop shows its remaining time even without a cost, but no button. Any other tab needs
    // a reset item: with resetType 1 and both item fields 0 the area is hidden there, yet shown in
    // the ad shop.
    if (s.resetType <= 0 || (value != TV::FreeAdShop && !costed)) {
        engine::Show(gReset, false);
    } else {
        ShopUi::SetLabel(uRemainTime, CFunc::TimeString_RemainTime(s.resetEndDtm));
        engine::Show(gReset, true);
        engine::Show(gBtnReset, value != TV::FreeAdShop);
        if (value != TV::FreeAdShop) {
            if (auto* icon = uResetIcon.get()) icon->set_spriteName(ShopUi::CurrencySprite(s.resetItemId));
            ShopUi::SetLabel(uResetL, CFunc::T(s.resetItemCost, true));
            SetResetColor();
        }
    }
    if (!s.storeItems) return;
    engine::Ref<UIStore> self(this);
    auto onGoods = [self](UIListItem_StoreGoods* r) {
        if (UIStore* p = self.get()) p->SelectItem_OnClick(r);
    };
    // Common tabs split their goods over the two row lists, Banner tabs make package rows; another
    // slot type draws no goods.
    if (s.shopSlotType == EUtil::ShopSlotType::Common) {
        StoreLayout::LayCommon(gridGoods.get(), selectInfo, onGoods, _nitem_L, _nitems);
    } else if (s.shopSlotType == EUtil::ShopSlotType::Banner) {
        int32_t index = 0;
        // The index counts drawn rows, not entries: a list of A, null, B gives A index 0 and B
        // index 1.
        for (const auto& item : *s.storeItems) {
            if (!item) continue;
            auto* row = UIListItem_StorePackage::Make(gridPackage->gameObject(), [self](UIListItem_StorePackage* r) {
                if (UIStore* p = self.get()) p->SelectItem_OnClick_P(r);
            });
            row->Initalize(selectInfo, item, index++, true);
            _npitems.emplace_back(row);
        }
    }
    if (s.id == 1) {
        if (auto* g = gridPackage.get()) g->Reposition();
    } else if (auto* g = gridGoods.get()) {
        g->Reposition();
    }
}

void UIStore::TopValueChange() {
    if (!selectInfo) return;
    ShopUi::ShowHeld(uG, uL, selectInfo->infoItemId1);
    // The second currency is optional; an id below 1 hides its whole box, and its old amount is
    // then left unwritten.
    const bool second = selectInfo->infoItemId2 >= 1;
    engine::Show(gAddValue, second);
    if (second) ShopUi::ShowHeld(uG2, uL2, selectInfo->infoItemId2);
}

void UIStore::SetResetColor() {
    // Needs a fresh call whenever the held amount may have changed, which is why BuyAfter repeats
    // it after a purchase.
    if (selectInfo && selectInfo->resetType > 0)
        ShopUi::SetPriceColour(uResetL, ShopUi::Held(selectInfo->resetItemId) >= selectInfo->resetItemCost);
}

void UIStore::NotiTabFreeGoods() {
    StoreLayout::MarkFreeTabs(_Category);
}

void UIStore::SelectCategory_OnClick(UIListItem_StoreList* row) {
    if (!row) return;
    // A locked tab answers through its own row and never becomes the selection. A click on the tab
    // already open is ignored, which spares a full rebuild of the rows.
    if (row->locked) return row->OnClick_Lock();
    if (row->ShopTargetValue != SelectShopTargetValue) SelectStoreItem(row->ShopTargetValue);
}

// Ad shop slots open one after another, and the table gives for each slot the one that must be
// bought before it. Slot 3 waits for 1, 5 for 3, 7 for 5, 2 for 7, 4 for 2, 6 for 4 and 8 for 6,
// so the order is 1, 3, 5, 7, 2, 4, 6, 8. Slots outside 2 to 8 have no condition. When the earlier
// slot is not in the tab, the answer is false and the slot stays closed.
bool UIStore::IsBeforeBuyCheck(int32_t slot) const {
    static constexpr int32_t kPrevious[] = {0, 0, 7, 1, 2, 3, 4, 5, 6};
    if (slot < 2 || slot > 8) return true;
    if (!selectInfo || !selectInfo->storeItems) return false;
    for (const auto& i : *selectInfo->storeItems)
        if (i && i->slot == kPrevious[slot]) return i->buy != 0;
    return false;
}

// The callers set selectItemInfo first, because the question's yes comes back to OnBuy, which
// takes the product from there and not from this argument.
void UIStore::PackageBuyChecks(const qoDB::StoreItem& item) {
    if (ShopUi::PassesBuyChecks(item)) ShopUi::AskToBuy(this, item);
}

void UIStore::SelectItem_OnClick(UIListItem_StoreGoods* row) {
    if (!row || !row->item) return;
    selectItemInfo = row->item;
    const qoDB::StoreItem& item = *row->item;
    Debug::Log("SelectItem_OnClick :" + std::to_string(item.slotId), DLogType::Log);
    // Currency with item id 1 skips the inventory check; for other products a true result from
    // that check ends the click.
    const bool gold = item.itemType == static_cast<int32_t>(EUtil::ItemType::Currency) && item.itemId == 1;
    if (!gold && CFunc::GoTo_InventoryCheck()) return;
    // The order of the slots is checked before the timer, so a slot whose turn has not come
    // reports that, even while the timer is running too.
    if (SelectShopTargetValue == TV::FreeAdShop && item.slot > 1 && !IsBeforeBuyCheck(item.slot))
        return ShopUi::Toast("Txt_Ad_Shop_Standby_Message");
    if (SelectShopTargetValue == TV::FreeAdShop && row->AdsTimer()) return ShopUi::Toast("Txt_Ad_Shop_Standby_Sec_Message");
    // Package tabs ask directly; the remaining tabs, the ad shop included, go on to the buy popup
    // with the row's product.
    if (SelectShopTargetValue == TV::Package) return PackageBuyChecks(item);
    if (UIStoreBuyPopup* popup = UIStoreBuyPopup::Inst()) popup->Initialize(row->item, SelectShopTargetValue);
}

void UIStore::SelectItem_OnClick_P(UIListItem_StorePackage* row) {
    if (!row || !row->SData()) return;
    selectItemInfo = row->SData();
    Debug::Log("SelectItem_OnClick_P :" + std::to_string(row->SData()->slotId), DLogType::Log);
    const qoDB::StoreItem& item = *row->SData();
    const bool gold = item.itemType == static_cast<int32_t>(EUtil::ItemType::Currency) && item.itemId == 1;
    // Same inventory rule as for the goods rows, but without the ad shop's conditions: a package
    // row goes straight to the purchase question.
    if (!gold && CFunc::GoTo_InventoryCheck()) return;
    PackageBuyChecks(item);
}

// The package question's yes buys as the cash shop does.
void UIStore::OnBuy() {
    // Empty after a cancel, after the screen is disabled, or once BuyAfter has run, so a late yes
    // buys nothing.
    if (!selectItemInfo) {
        Debug::LogError("selectItemInfo == null~!!");
        return;
    }
    ShopUi::BuyChosen(*selectItemInfo, SelectShopTargetValue);
}

void UIStore::OnCancel() {
    selectItemInfo = nullptr;
}

void UIStore::ResetBtn_OnClick() {
    if (!selectInfo) return;
    const qoDB::Store& s = *selectInfo;
    // The price is checked first, so a player who cannot pay is sent to the gem shop and the
    // currency offer without hearing of the limit. A limit of -1 means no limit; otherwise a limit
    // of 3 allows the popup at counts 0 to 2 and gives the notice at 3.
    if (ShopUi::Held(s.resetItemId) >= s.resetItemCost) {
        if (s.resetBuyLimit == -1 || s.resetCount < s.resetBuyLimit) {
            UIStoreResetPopup::SetActive(true, selectInfo);
            return;
        }
        return ShopUi::Toast("Txt_Shop_Reset_Limit");
    }
    if (const auto& go = UICommon2Popup::neighbours().storeGo) go(EUtil::ItemAcquisitionTargetUI::Shop, TV::Gem);
    ShopUi::CurrencyLackOffer(s.resetItemId);
}

void UIStore::OnCloseClick() {
    SetActive(false);
    if (UIDown* down = UIDown::GetInst()) down->Lobby_OnClick();
}

// However the shop closes (its button or the back key), the screen it was reached from comes back.
void UIStore::OnDisableAfter() {
    // Forgetting the product here means that a purchase reply arriving afterwards redraws no row.
    selectItemInfo = nullptr;
    RegisterBeforeUIContentsGo();
}

// The rows and records are let go first and the screen's asset bundle is unloaded last.
void UIStore::OnDestroyAfter() {
    _Category.clear();
    _nitem_L.clear();
    _nitems.clear();
    _npitems.clear();
    Stores.clear();
    OpenStores.clear();
    NotOpenStores.clear();
    selectInfo = nullptr;
    data = nullptr;
    CFunc::UnLoadBundle("lobby_uistore");
}

// Brings the screen up to date after a purchase: held currencies, reset price colour, the bought
// row, then the free marks. The product is taken from selectItemInfo, so that is cleared only
// after the row has been redrawn.
void UIStore::BuyAfter(int32_t nBuyCount) {
    TopValueChange();
    SetResetColor();
    if (selectItemInfo && selectInfo) {
        const int32_t slotId = selectItemInfo->slotId;
        auto update = [&](auto& rows) { StoreLayout::RedrawBought(rows, slotId, nBuyCount, true); };
        // Package rows live in a list of their own. For a Common tab both lists are searched by
        // slotId, and slotType merely decides which one goes first.
        if (selectInfo->shopSlotType != EUtil::ShopSlotType::Common) {
            update(_npitems);
        } else if (selectItemInfo->slotType == 1) {
            update(_nitem_L);
            update(_nitems);
        } else {
            update(_nitems);
            update(_nitem_L);
        }
    }
    selectItemInfo = nullptr;
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) {
        // Looks over the tabs in Stores, not just the open one, so the lobby's red dot goes out
        // once no tab has free goods left.
        engine::Show(hud->StoreReddot, StoreLayout::AnyFreeGoods(Stores));
    }
    NotiTabFreeGoods();
    AdsItemUpdate();
}

void UIStore::AdsItemUpdate() {
    if (SelectShopTargetValue != TV::FreeAdShop) return;
    // The next ad time is set before the rows are refreshed, so that they are drawn with it
    // already in place.
    if (SDKManager* sdk = ShopUi::Sdk()) sdk->SetNextAdsTime();
    for (const auto& row : _nitems)
        if (UIListItem_StoreGoods* r = row.get()) r->ItemSetting();
}

// Count and cost are written into the shared tab record before the list is looked at, so they take
// effect even when the reply has no usable goods.
void UIStore::ShopResetAfter(int32_t resetCount, int32_t resetItemCost, const SocketJSONObject::Ptr& resetList) {
    if (!selectInfo) return;
    selectInfo->resetCount = resetCount;
    selectInfo->resetItemCost = resetItemCost;
    // The new goods replace the tab's slots; an unreadable entry keeps the old list.
    if (resetList && resetList->IsArray() && resetList->Count() > 0) {
        auto tab = SocketJSONObject::obj();
        try {
            std::vector<std::shared_ptr<qoDB::StoreItem>> items;
            // Store::GetStore reads a whole tab, while the reply has just the slots. The new list
            // is therefore wrapped in an object made from the current tab's fields, and storeItems
            // alone is taken from the result.
            auto probe = SocketJSONObject::obj();
            probe->AddField("id", selectInfo->id);
            probe->AddField("groupId", selectInfo->groupId);
            probe->AddField("seq", selectInfo->seq);
            probe->AddField("shopSlotItemId", selectInfo->shopSlotItemId);
            probe->AddField("remainSec", selectInfo->remainSec);
            probe->AddField("resetItemCost", resetItemCost);
            probe->AddField("resetCount", resetCount);
            // Fills the field for the parser and goes no further: the parsed tab is dropped, and
            // selectInfo keeps its own end time.
            probe->AddField("resetEndDtm", std::string_view("2099-12-31T23:59:59"));
            probe->AddField("shopitem", resetList);
            if (auto fresh = qoDB::Store::GetStore(probe)) selectInfo->storeItems = fresh->storeItems;
        } catch (const std::exception& ex) {
            Debug::LogError(std::string("UIStore: the reset list is unreadable: ") + ex.what());
        }
    }
    // Redraws in every case, since the new cost has to appear even if the goods stayed the same.
    SelectStoreItem(SelectShopTargetValue);
}

// ---- the socket layer's calls by name ----

namespace {

// Tolerates a null or non-object argument, so the calls below can be made without one and work
// with the fallbacks.
int32_t IntOf(const SocketJSONObject::Ptr& a, std::string_view key, int32_t fallback = 0) {
    return a && a->IsObject() ? a->GetFieldInt(key, fallback) : fallback;
}

}  // namespace

TOV_CONTENT_SCREEN("UIStore", [] { return UIStore::GetActive(); });
// Without a "shopList" an empty array is passed, not null: OnStartAfter then clears the old tabs
// instead of keeping them.
TOV_CONTENT_CALL("UIStore.SetActive", [](const SocketJSONObject::Ptr& a) {
    auto list = a && a->HasField("shopList") ? a->GetField("shopList") : SocketJSONObject::arr();
    UIStore::SetActive(true, static_cast<TV>(IntOf(a, "targetValue")),
                       static_cast<EUtil::UserContents>(IntOf(a, "beforeUi", 1000)), list);
});
// A reply that comes when the shop is not active is ignored. A missing "buy" counts as 0.
TOV_CONTENT_CALL("UIStore.BuyAfter", [](const SocketJSONObject::Ptr& a) {
    if (UIStore::GetActive()) UIStore::GetInst()->BuyAfter(IntOf(a, "buy"));
});
// Without a "resetList" null is passed on, and the tab keeps its goods while count and cost are
// still replaced.
TOV_CONTENT_CALL("UIStore.ShopResetAfter", [](const SocketJSONObject::Ptr& a) {
    if (!UIStore::GetActive()) return;
    UIStore::GetInst()->ShopResetAfter(IntOf(a, "resetCount"), IntOf(a, "resetItemCost"),
                                       a && a->HasField("resetList") ? a->GetField("resetList") : nullptr);
});
