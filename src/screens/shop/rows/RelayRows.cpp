/*
 * Draws a package whose steps are bought one after another and moves it on after a purchase. The
 * package row holds the position: CheckSeq derives CurrencySeq from the buy counts, and every step
 * row is handed that number and picks its own mark from it. A press goes from a step's button to
 * SelectItem_OnClick, which remembers the step and opens a buy popup or a notice. ResetData
 * depends on that remembered step: it writes the new count, runs CheckSeq again and redraws the
 * strip. Make has to come before Initalize, which fills the widgets Make created.
 */
#include "screens/shop/rows/RelayRows.h"

#include <string>
#include <utility>

#include "core/CFunc.h"
#include "data/ReplayDownload.h"
#include "data/ShopDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Object.h"
#include "engine/ui/UIBuild.h"
#include "core/NetUtil.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/cash/UIStore_Cash.h"
#include "screens/shop/normal/UIStoreBuyPopup.h"
#include "screens/shop/normal/UIStorePackageBuyPopup.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "screens/shop/rows/StoreRows.h"
#include "state/ShopRecords.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/widgets/UITweenRefresh.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// White text over the package's bright picture reads only with a dark edge around its letters.
engine::ui::UILabel* Outlined(engine::ui::UILabel* label) {
    label->effectStyle = engine::ui::UILabel::Effect::Outline;
    label->effectColor = engine::Color(0.08f, 0.06f, 0.1f, 1.0f);
    return label;
}

}  // namespace

// ---- a step ----

UIListItem_CashShopRelay_01* UIListItem_CashShopRelay_01::Make(GameObject* parent,
                                                               std::function<void(UIListItem_CashShopRelay_01*)> onClick) {
    // Builds the widgets only. The lock, sold-out and select marks are created here without being
    // hidden, so a step looks right only once Initalize has run ItemSetting, which picks one of
    // them.
    GameObject* root = Build::Child(parent, "ListItem_CashShopRelay_01");
    root->set_layer(Build::kUILayer);
    auto* row = root->AddComponent<UIListItem_CashShopRelay_01>();
    auto* button = Build::Button(root, "btn_Step", "", 180, 240, 5);
    GameObject* b = button->gameObject();
    // The texts sit over the step's card and its marks; the info and guild buttons flank the step label.
    auto text = [](engine::ui::UILabel* l) {
        // Depth 9 lifts the texts above the card at 5 and above the lock and sold-out marks at 8,
        // so a covered step can still be read.
        l->set_depth(9);
        return Outlined(l);
    };
    row->uSeq = Build::At(text(Build::Label(b, "uSeq", "", 20, 100)), {0, 100, 0});
    row->uIcon = Build::At(Build::Sprite(b, "uIcon", "", 100, 100, 6), {0, 20, 0});
    row->uName = Build::At(text(Build::Label(b, "uName", "", 18, 160)), {0, -50, 0});
    row->uCnt = Build::At(text(Build::Label(b, "uCnt", "", 20, 160)), {0, -95, 0});
    row->gArrow = Build::At(text(Build::Label(root, "gArrow", ">", 28)), {105, 0, 0})->gameObject();
    row->gLock = Build::Sprite(b, "gLock", "icon_lock", 60, 60, 8)->gameObject();
    row->gSoldOut = Build::Sprite(b, "gSoldOut", "sold_out", 180, 240, 8)->gameObject();
    // At 190 by 250 and depth 4 it lies behind the 180 by 240 card, so a rim of 5 shows on each
    // side.
    row->gSelectEffect = Build::Sprite(b, "gSelectEffect", "fx_select", 190, 250, 4)->gameObject();
    Build::At(Build::Button(root, "btn_Info", "i", row, &UIListItem_CashShopRelay_01::SelectItem_Info_OnClick, 36, 36, 9),
              {72, 100, 0});
    row->gBtn = Build::At(Build::Button(root, "gBtn", "", row, &UIListItem_CashShopRelay_01::OnClick_GuildGetInfo, 36, 36, 9),
                          {-72, 100, 0})->gameObject();
    auto* balloon = Build::At(Build::Sprite(root, "gWordBalloon", "balloon", 240, 70, 10), {0, 150, 0});
    row->gWordBalloon = balloon->gameObject();
    auto* tip = Build::Label(balloon->gameObject(), "label", "", 16, 220);
    tip->set_depth(11);
    balloon->gameObject()->AddComponent<UIFade>()->uLabel = tip;
    row->gWordBalloon->SetActive(false);
    engine::Ref<UIListItem_CashShopRelay_01> self(row);
    // The handler looks the row up through the Ref at press time and does nothing when the row is
    // gone or has no StoreItem yet.
    button->onClick.push_back({row, [self, onClick = std::move(onClick)] {
                                   if (UIListItem_CashShopRelay_01* r = self.get(); r && r->tStoreData && onClick) onClick(r);
                               }});
    return row;
}

void UIListItem_CashShopRelay_01::Initalize(std::shared_ptr<qoDB::Store> st, std::shared_ptr<qoDB::StoreItem> s,
                                            int32_t a, bool arrow) {
    // The step shares the StoreItem with the store's list instead of copying it, so a buy count
    // written to the list is what the next ItemSetting draws.
    tStore = std::move(st);
    tStoreData = std::move(s);
    isArrow = arrow;
    // Each step is named by its slot, so a touch or a look finds the one it means.
    if (tStoreData) gameObject()->set_name("RelayStep_" + std::to_string(tStoreData->slotId));
    ItemSetting(a);
}

void UIListItem_CashShopRelay_01::ItemSetting(int32_t value) {
    CurrencySeq = value;
    if (!tStoreData) return;
    const qoDB::StoreItem& s = *tStoreData;
    ShopUi::SetLabel(uSeq, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Spell_Grade"), s.slot));
    ShopUi::SetLabel(uName, qoLocalization::Get(s.name));
    if (engine::ui::UISprite* icon = uIcon.get()) {
        std::string name = s.icon;
        // For slotType 1 the icon field may hold more than one name split by '|'; the first is
        // used. Without a bar, find gives npos and substr keeps the whole name.
        if (s.slotType == 1) name = name.substr(0, name.find('|'));
        icon->set_spriteName(name);
    }
    if (engine::ui::UILabel* l = uCnt.get()) InappPurchase::SetInappPrice(l, s.price, s.slotId);
    engine::Show(gArrow, isArrow);
    engine::Show(gLock, false);
    engine::Show(gSoldOut, false);
    engine::Show(gSelectEffect, false);
    // With CurrencySeq 3, slots 1 and 2 show sold out, slot 3 the select effect and slot 4 the
    // lock. The second test covers a finished package: CheckSeq leaves the last step current, and
    // its full count turns it to sold out.
    if (s.slot < CurrencySeq || (s.slot == CurrencySeq && s.buy >= s.buycount))
        engine::Show(gSoldOut, true);
    else if (s.slot == CurrencySeq)
        engine::Show(gSelectEffect, true);
    else
        engine::Show(gLock, true);
    engine::Show(gBtn, s.guildRewardGroupId > 0);
    engine::Show(gWordBalloon, false);
}

void UIListItem_CashShopRelay_01::SelectItem_Info_OnClick() {
    if (tStoreData) UIStorePackageInfoPopup::SetActive(true, tStoreData);
}

void UIListItem_CashShopRelay_01::OnClick_GuildGetInfo() {
    if (tStoreData) ShopUi::GuildRewardTip(tStoreData->guildRewardGroupId, gWordBalloon.get());
}

// ---- the package ----

UIListItem_RelayPackage_01* UIListItem_RelayPackage_01::Make(GameObject* parent) {
    GameObject* root = Build::Child(parent, "ListItem_RelayPackage_01");
    root->set_layer(Build::kUILayer);
    auto* row = root->AddComponent<UIListItem_RelayPackage_01>();
    // The package list sits high on the shop, for banner-sized rows: the package hangs below it,
    // clear of the shop's top bar.
    GameObject* body = Build::At(Build::Child(root, "gBody"), {0, -235, 0});
    row->uBG = Build::Texture(body, "uBG", 860, 420, 1);
    row->uTite = Build::At(Build::Label(body, "uTite", "", 28, 560), {-100, 170, 0});
    row->uDesc = Build::At(Build::Label(body, "uDesc", "", 20, 560), {-100, 130, 0});
    for (auto* l : {row->uTite.get(), row->uDesc.get()}) Outlined(l)->set_depth(3);
    row->TimeBg = Build::At(Build::Sprite(body, "TimeBg", "store_time_bar", 220, 40, 2), {300, 170, 0})->gameObject();
    row->uRemainTime = Build::Label(row->TimeBg.get(), "uRemainTime", "", 18, 200);
    row->uRemainTime->set_depth(3);
    row->uGrid = Build::At(Build::Grid(body, "uGrid", 210, 260, 0), {-210, -55, 0});
    return row;
}

void UIListItem_RelayPackage_01::Initalize(std::shared_ptr<qoDB::Store> st) {
    tStore = std::move(st);
    rsitems.clear();
    uSelectItem = nullptr;
    selectItemInfo = nullptr;
    if (!tStore) return;
    if (!sRelayData) sRelayData = ShopDataBase::I().GetRelayShopData(tStore->shopSlotItemId);
    // The package shows one picture: the one shown or asked for before is dropped first.
    StopDownload();
    if (engine::ui::UITexture* tex = uBG.get()) tex->mainTexture = nullptr;
    if (sRelayData) {
        ShopUi::SetLabel(uTite, qoLocalization::Get(sRelayData->name));
        ShopUi::SetLabel(uDesc, qoLocalization::Get(sRelayData->desc));
        // With no path, no texture widget or no ReplayDownload object, the picture stays empty and
        // the rest of the row is still filled.
        if (!sRelayData->backgroundImage.empty() && uBG.get()) {
            const std::string address =
                NetUtil::szCDNUrl + "event/" + NetUtil::GetCountryPath() + sRelayData->backgroundImage;
            if (ReplayDownload* download = engine::Object::FindObjectOfType<ReplayDownload>()) {
                // The object that started the routine is kept, because StopDownload has to stop it
                // on that same object.
                downloader = download;
                downProc = download->DownLoadPng(address, true, uBG);
            }
        }
    } else {
        Debug::LogError("UIListItem_RelayPackage_01: no relay row " + std::to_string(tStore->shopSlotItemId));
    }
    if (TimeBg.get()) {
        // A remainSec of -1 means no time limit: the label is emptied and the whole bar hidden.
        const bool timed = tStore->remainSec != -1;
        ShopUi::SetLabel(uRemainTime, timed ? CFunc::TimeString_TotalSecond(static_cast<int64_t>(tStore->remainSec)) : std::string());
        engine::Show(TimeBg, timed);
    }
    StoreLayout::ClearGrid(uGrid);
    const auto& steps = tStore->storeItems;
    SeqCount = steps ? static_cast<int32_t>(steps->size()) : 0;
    // Must run before the loop below, since each new step is drawn from CurrencySeq.
    CheckSeq();
    engine::Ref<UIListItem_RelayPackage_01> self(this);
    for (int32_t i = 0; i < SeqCount; ++i) {
        auto* step = UIListItem_CashShopRelay_01::Make(uGrid->gameObject(), [self](UIListItem_CashShopRelay_01* r) {
            if (UIListItem_RelayPackage_01* p = self.get()) p->SelectItem_OnClick(r);
        });
        // The arrow points to a following step, so with four steps the first three have one and
        // the last has none.
        step->Initalize(tStore, (*steps)[static_cast<size_t>(i)], CurrencySeq, i + 1 < SeqCount);
        rsitems.emplace_back(step);
    }
    if (engine::ui::UIGrid* g = uGrid.get()) g->Reposition();
}

void UIListItem_RelayPackage_01::CheckSeq() {
    if (!tStore || !tStore->storeItems || tStore->storeItems->empty()) return;
    // The list has to be in selling order, as the first item with purchases left wins. Slots 1, 2,
    // 3 bought 1/1, 0/1, 0/1 give 2.
    for (const auto& s : *tStore->storeItems)
        if (s && s->buy < s->buycount) {
            CurrencySeq = s->slot;
            return;
        }
    // Reached when nothing is left to buy. Only a package that never had a current step jumps to
    // the last slot; otherwise the step just finished stays current.
    if (CurrencySeq == -1 && tStore->storeItems->back()) CurrencySeq = tStore->storeItems->back()->slot;
}

void UIListItem_RelayPackage_01::SelectItem_OnClick(UIListItem_CashShopRelay_01* step) {
    if (!step || !step->tStoreData || !tStore) return;
    // Remembered before the order check, because ResetData ignores a purchase when no step was
    // pressed.
    uSelectItem = step;
    selectItemInfo = step->tStoreData;
    const qoDB::StoreItem& s = *selectItemInfo;
    if (CurrencySeq >= s.slot) {
        if (s.isPackage)
            UIStorePackageBuyPopup::SetActive(true, selectItemInfo, tStore->targetValue);
        else if (UIStoreBuyPopup* popup = UIStoreBuyPopup::Inst())
            popup->Initialize(selectItemInfo, tStore->targetValue);
        return;
    }
    // The notice names the step before the pressed one: with step 2 current, pressing step 4
    // passes 3 to the text.
    UINotice_Popup::SetActive(true, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Relay_Shop_Buy_Err_01"), s.slot - 1));
}

void UIListItem_RelayPackage_01::ResetData(int32_t shopSlotItemId, int32_t nBuyCount) {
    // A result for another shop, or one without a pressed step, changes nothing here.
    if (!tStore || tStore->shopSlotItemId != shopSlotItemId || !selectItemInfo) return;
    if (selectItemInfo->buycount > 0) {
        // nBuyCount is the new total, not an amount to add. It must be in the list before
        // CheckSeq, which reads the counts: a step going from 0/1 to 1/1 then hands over to the
        // next one.
        SetBuyCntCheck(selectItemInfo->slotId, nBuyCount);
        if (UIStore_Cash::GetActive()) InappPurchase::SetLog(selectItemInfo->price);
    }
    CheckSeq();
    if (UIListItem_CashShopRelay_01* pressed = uSelectItem.get()) {
        if (pressed->tStoreData && pressed->tStoreData->buycount > 0) pressed->tStoreData->buy = nBuyCount;
        pressed->ItemSetting(CurrencySeq);
    }
    // The other steps are redrawn too, since moving CurrencySeq unlocks the next step; the pressed
    // one was done above and is skipped.
    for (const auto& ref : rsitems)
        if (UIListItem_CashShopRelay_01* r = ref.get(); r && r != uSelectItem.get()) r->ItemSetting(CurrencySeq);
    // Forgetting the press makes a repeated call return at the first check until a step is pressed
    // again.
    uSelectItem = nullptr;
    selectItemInfo = nullptr;
}

void UIListItem_RelayPackage_01::SetBuyCntCheck(int32_t slotId, int32_t nBuyCnt) {
    if (!tStore || !tStore->storeItems) return;
    for (const auto& s : *tStore->storeItems)
        if (s && s->slotId == slotId) s->buy = nBuyCnt;
}

void UIListItem_RelayPackage_01::StopDownload() {
    // A finished routine is not stopped again. Clearing downProc afterwards leaves nothing for a
    // second call to stop.
    if (ReplayDownload* d = downloader.get(); d && !downProc.done()) d->StopCoroutine(downProc);
    downProc = {};
}

void UIListItem_RelayPackage_01::OnDestroy() {
    // Comes first, because the running download was given uBG as its target.
    StopDownload();
    if (engine::ui::UITexture* tex = uBG.get()) tex->mainTexture = nullptr;
    tStore = nullptr;
    sRelayData = nullptr;
    selectItemInfo = nullptr;
    uSelectItem = nullptr;
    rsitems.clear();
}
