#include "roads/ShopRoad.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/CsFormat.h"
#include "battle/board/BoardPresenter.h"
#include "core/CFunc.h"
#include "enums/SystemEnums.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "net/EconomyRequests.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/arena/UIArenaRewardPopup.h"
#include "screens/events/EventPanels.h"
#include "screens/formation/UIFormation.h"
#include "screens/guild/GuildUi.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/UICommunityPopup.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/missions/UIBuyGem_Popup.h"
#include "screens/pve/UIDispatch.h"
#include "screens/pve/UIDispatchDetail.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/cash/UIStore_Cash.h"
#include "screens/shop/normal/UIStore.h"
#include "screens/shop/rows/PackageRows.h"
#include "state/ShopRecords.h"
#include "screens/shop/normal/UIStoreBuyPopup.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "screens/shop/normal/UIStoreResetPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "screens/shop/purchase/UICashPaymentPopup.h"
#include "screens/shop/purchase/UIFirstPaid_Popup.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UIWaitingRoom_Popup.h"
#include "screens/units/UnitInfoPanes.h"
#include "screens/units/UnitPresentations.h"
#include "state/SummonRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialPopups.h"
#include "ui/framework/HaveGoodsComponent.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "roads/kit/RoadKit.h"

namespace RoadKit {
namespace {
// the shop road

struct ShopRoadState {
    int32_t step = 0;
    bool offerSaid = false;
    // The server refused the unfinished purchases' check at lobby entry: they stay for a later
    // login, and the road goes on to the shop.
    bool unfinishedRefused = false;
    bool secondRefused = false;
    bool gemShopDeclined = false;  // a row cost more gems than held: its buy popup is closed
    // The gold tab's reset, after the two purchases: its confirmation read and paid, or the
    // limit's toast where an earlier run spent the resets.
    int32_t resetsBefore = -1;
    bool resetAsked = false, resetSent = false;
    std::string unavailable;
    // On the season passes' tab: the first pass not bought asked for and the question refused,
    // then asked again and confirmed, the purchase's answer read (0-5); 6 done. Then a cash tab
    // with a reset: the tab opened (7), its reset pressed (8), the reset popup read and cancelled
    // or the notice read (9).
    int32_t passStep = 0;
    std::string passPath;
    // When the limited offers' tab was touched: how long its banners' pictures have been awaited.
    double offersAt = 0;
};
ShopRoadState& ShopRoad() {
    static ShopRoadState s;
    return s;
}

// The first row of the list on offer: not sold out and, for a money row, with its store price.
UIListItem_StoreGoods* OfferedRow(const std::vector<engine::Ref<UIListItem_StoreGoods>>& rows, bool money = false) {
    for (const auto& r : rows)
        if (r.get() && r->item && !(r->gSoldOut && r->gSoldOut->activeSelf()) &&
            (!money || (r->uInApp && r->uInApp->gameObject()->activeSelf())))
            return r.get();
    return nullptr;
}

// The last small row on offer: the road's second purchase, which a server may refuse.
UIListItem_StoreGoods* LastOfferedRow(const std::vector<engine::Ref<UIListItem_StoreGoods>>& rows) {
    for (auto r = rows.rbegin(); r != rows.rend(); ++r)
        if (r->get() && (*r)->item && !((*r)->gSoldOut && (*r)->gSoldOut->activeSelf())) return r->get();
    return nullptr;
}

std::string GoodsPath(const UIListItem_StoreGoods* row) {
    return row ? "Goods_" + std::to_string(row->item->slotId) + "/btn_Goods" : std::string();
}

// The cash shop's tab of a layout (the limited offers' banners, the season passes) as the screen
// lists it; empty when the shop lists none.
std::string CashTabPath(EUtil::ShopSlotType kind) {
    UIStore_Cash* p = UIStore_Cash::GetActive() ? UIStore_Cash::GetInst() : nullptr;
    if (!p) return {};
    for (const auto& s : p->Stores)
        if (s && s->shopSlotType == kind) return "UIStore_Cash/gridStoreleft/Tab_" + std::to_string(s->groupId) + "/btn_Tab";
    return {};
}

// The season passes' rows as the cash shop shows them, said as the road leaves their tab.
void SaySeasonPasses() {
    std::string rows;
    for (const auto& ref : UIStore_Cash::GetInst()->nsitems)
        if (UIListItem_StoreSeasonPass* p = ref.get()) rows += " \"" + p->uTitle->text() + ": " + p->uBuyCost->text() + "\"";
    if (!rows.empty()) Say("shop-road: season passes:" + rows);
}

// The cash shop's first tab with a reset area; empty when none has one.
std::string CashResetTabPath() {
    UIStore_Cash* p = UIStore_Cash::GetActive() ? UIStore_Cash::GetInst() : nullptr;
    if (!p) return {};
    for (const auto& s : p->Stores)
        if (s && s->resetType > 0 && (s->resetItemType != 0 || s->resetItemId != 0))
            return "UIStore_Cash/gridStoreleft/Tab_" + std::to_string(s->groupId) + "/btn_Tab";
    return {};
}

// The lobby's gem-mission button, which the first paid purchase brings.
bool GemMissionsShown() {
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    LockComponent* lock = hud ? hud->Locks.GetLockComponent(EUtil::UserContents::GemMission) : nullptr;
    return lock && lock->gameObject()->activeInHierarchy() && lock->UnLock && lock->UnLock->activeInHierarchy();
}

std::string GemMissionRows() {
    std::string rows;
    for (const auto& ref : UIBuyGem_Popup::GetInst()->Rows())
        if (const UIListItem_BuyGem* r = ref.get()) {
            std::string rewards;
            if (r->uGrid)
                for (const auto& c : r->uGrid->gameObject()->children())
                    if (const std::string t = ShopUi::ItemIconText(c.get()); !t.empty()) rewards += (rewards.empty() ? "" : ", ") + t;
            rows += " \"" + LabelText(r->uTitle.get()) + ": " + LabelText(r->uCnt.get()) + ", " + (rewards.empty() ? "no rewards" : rewards) + "\"";
        }
    return rows.empty() ? std::string(" none") : rows;
}

bool NoShopPopup() {
    return !UIStoreBuyPopup::GetActive() && !UIStoreResultPopup::GetActive() && !UICashPaymentPopup::GetActive() && !MessageOpen() &&
           !InappPurchase::Pending() && EconomyRequests::State().shopBuy.empty();
}

}  // namespace

// From the friends screen's gold "+" into the normal shop, a gold row bought and its rewards shown, a
// row the server refuses, the tab's reset confirmed and paid, back to the lobby; the cash shop from the lobby's shop button, a money
// purchase the store refuses (its message shows), the same purchase through the store, its goods
// shown, its limited offers' banners and the season's passes, back to the lobby, and the gem
// missions the first paid purchase brings, read and closed.
HeadlessScript::Script ShopRoadScript() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "shop-road";
    RetryFromState(s, ShopRoad);
    ShopRoad() = {};
    auto step = [](int32_t n) { return [n] { return ShopRoad().step == n; }; };
    auto rule = [](std::string name, std::function<bool()> when, std::function<void()> act, int32_t times = 1) {
        HeadlessScript::Rule r{std::move(name), {}, times};
        r.when = std::move(when);
        r.act = std::move(act);
        return r;
    };
    // Every button of the road is touched (the window's mouse with --window); what the road
    // notes and its step go with the touch, before it lands.
    auto touch = [](std::string name, std::function<bool()> when, std::string path, int32_t times = 1) {
        HeadlessScript::Rule r{std::move(name), {}, times};
        r.target = [when = std::move(when), path = std::move(path)] { return when() ? path : std::string(); };
        return r;
    };
    s.beforeClick = [](const std::string& r) {
        if (r == "notice: ok" && ShopRoad().step == 0 && !engine::SdkStandIn::Shared().script().unfinished.empty()) {
            Say("shop-road: the unfinished purchases' check says: " + ScreenTexts("UICommonPopup"));
            ShopRoad().unfinishedRefused = true;
        }
        // The money purchase refused by the servers, or left for the next check: what the player
        // reads, and the road goes on to the offers.
        if (r == "notice: ok" && ShopRoad().step == 12) {
            Say("shop-road: the money purchase's answer says: " + ScreenTexts("UICommonPopup"));
            ShopRoad().step = 13;
        }
        if (r == "notice: ok" && ShopRoad().step == 15 && ShopRoad().passStep == 4)
            Say("shop-road: the pass's purchase answer says: " + ScreenTexts("UICommonPopup"));
        if (r == "cash shop: the purchase notice") {
            const UICashPaymentPopup* p = UICashPaymentPopup::GetInst();
            const engine::GameObject* mail = p ? p->gMailBoxNoti.get() : nullptr;
            const bool toMail = mail && mail->activeInHierarchy();
            Say("shop-road: the purchase notice says \"" + LabelText(p ? p->uTitle.get() : nullptr) + "\" \"" +
                LabelText(p ? p->uProductName.get() : nullptr) + "\"" +
                (toMail ? ", \"" + LabelText(mail->GetComponent<engine::ui::UILabel>()) + "\"" : std::string()));
            // The money purchase's goods went to the mail box: its notice stands for the result.
            if (ShopRoad().step == 12) ShopRoad().step = 13;
        }
        if (r == "lobby: the unfinished purchase's result") {
            Say("shop-road: unfinished purchase finished at lobby entry, reward result " + ResultRows());
        } else if (r == "lobby: the first-payment offer" && !std::exchange(ShopRoad().offerSaid, true)) {
            UIFirstPaid_Popup* p = UIFirstPaid_Popup::GetInst();
            engine::GameObject* holder = p->tr_Char.get();
            engine::GameObject* art = holder && !holder->children().empty() ? holder->children().front().get() : nullptr;
            std::string day1;
            for (const auto& anchor : p->RewardDatas[0].tr_Reward) {
                if (!anchor.get()) continue;
                for (const auto& c : anchor->children())
                    if (const std::string t = ShopUi::ItemIconText(c.get()); !t.empty()) day1 += (day1.empty() ? "\"" : ", \"") + t + "\"";
            }
            Say("shop-road: first-payment offer art " + (art ? art->name() : std::string("-")) + ", first day " + day1);
        } else if (r == "friends: gold shop") {
            ShopRoad().step = 1;
        } else if (r == "shop: the gold row") {
            ShopRoad().step = 2;
            Say("shop-road: normal shop with " + std::to_string(UIStore::GetInst()->Stores.size()) + " tab(s), gold row price \"" +
                OfferedRow(UIStore::GetInst()->_nitem_L)->uPrice->text() + "\"");
        } else if (r == "buy popup: buy") {
            UIStoreBuyPopup* p = UIStoreBuyPopup::GetInst();
            Say("shop-road: buy popup \"" + p->label_ItemName->text() + "\" for \"" + p->label_cost->text() + "\"");
            ++ShopRoad().step;
        } else if (r == "result: close") {
            Say("shop-road: reward result " + ResultRows());
            ++ShopRoad().step;
        } else if (r == "shop: too few gems for the row, no gem shop") {
            Say(std::string("shop-road: too few gems for the ") + (ShopRoad().step == 3 ? "gold" : "second") +
                " row: the gem shop declined");
            ShopRoad().step = ShopRoad().step == 3 ? 4 : 17;
            ShopRoad().gemShopDeclined = true;
        } else if (r == "buy popup: close after the gem shop declined") {
            ShopRoad().gemShopDeclined = false;
        } else if (r == "shop: the row the server refuses") {
            ShopRoad().step = 5;
        } else if (r == "shop: the tab's reset") {
            ShopRoad().resetAsked = true;
            const auto& tab = UIStore::GetInst()->selectInfo;
            ShopRoad().resetsBefore = tab ? tab->resetCount : -1;
            Say("shop-road: the tab resets for \"" + LabelText(UIStore::GetInst()->uResetL.get()) + "\", " +
                LabelText(UIStore::GetInst()->uRemainTime.get()));
        } else if (r == "reset: pay and reset") {
            UIStoreResetPopup* p = UIStoreResetPopup::GetInst();
            const bool limited = p->typeB && p->typeB->activeSelf();
            Say("shop-road: reset popup \"" + LabelText(p->uTitle.get()) + "\": \"" +
                LabelText((limited ? p->uTypeBDesc : p->uTypeADesc).get()) + "\"" +
                (limited ? ", \"" + LabelText(p->uTypeBLimitCnt.get()) + "\"" : std::string()) + ", cost \"" +
                LabelText(p->uCost.get()) + "\", held \"" +
                (p->haveGoods ? LabelText(p->haveGoods->label_GoodsNum.get()) : std::string()) + "\"");
            ShopRoad().resetSent = true;
        } else if (r == "shop: back to the lobby") {
            ShopRoad().step = 7;
        } else if (r == "lobby: cash shop") {
            ShopRoad().step = 8;
            // The store refuses the first purchase.
            engine::SdkStandIn::Shared().script().failing.insert("purchase");
            engine::SdkStandIn::Shared().script().failCode = 20018;
        } else if (r == "cash shop: the money row") {
            UIStore_Cash* p = UIStore_Cash::GetInst();
            Say("shop-road: cash shop with " + std::to_string(p->Stores.size()) + " tab(s), money row price \"" +
                OfferedRow(p->nrcitems, true)->uInApp->text() + "\"");
            ++ShopRoad().step;
        } else if (r == "cash shop: the store's refusal") {
            Say("shop-road: store refusal says " + ScreenTexts("UICommonPopup"));
            engine::SdkStandIn::Shared().script().failing.erase("purchase");
        } else if (r == "cash shop: the limited offers") {
            ShopRoad().step = 14;
            ShopRoad().offersAt = engine::Time::realtimeSinceStartupAsDouble();
        } else if (r == "cash shop: the season passes") {
            std::string rows;
            for (const auto& ref : UIStore_Cash::GetInst()->npitems)
                if (UIListItem_StorePackage* p = ref.get())
                    rows += " \"" + p->gameObject()->name() + ": " + p->uPrice->text() + ", " + p->uRemainTime->text() +
                            (p->gNew->activeInHierarchy() ? ", new" : "") + (p->gLastChance->activeInHierarchy() ? ", last chance" : "") +
                            (p->uBanner && p->uBanner->mainTexture ? "" : ", its picture did not come") + "\"";
            Say("shop-road: limited offers with their pictures:" + rows);
            ShopRoad().step = 15;
        } else if (r == "cash shop: a season pass") {
            ++ShopRoad().passStep;
        } else if (r == "cash shop: the pass's question: no" || r == "cash shop: the pass's question: yes") {
            Say("shop-road: the pass's question says " + ScreenTexts("UICommonPopup"));
            ++ShopRoad().passStep;
        } else if (r == "cash shop: a tab with a reset") {
            SaySeasonPasses();
            ShopRoad().passStep = 7;
        } else if (r == "cash shop: the tab's reset") {
            UIStore_Cash* p = UIStore_Cash::GetInst();
            Say("shop-road: the cash shop's tab " + std::to_string(p->selectInfo ? p->selectInfo->groupId : -1) +
                " resets for \"" + LabelText(p->uResetL.get()) + "\"");
            ShopRoad().passStep = 8;
        } else if (r == "cash shop: the reset popup: cancel") {
            UIStoreResetPopup* p = UIStoreResetPopup::GetInst();
            const bool limited = p->typeB && p->typeB->activeSelf();
            Say("shop-road: the cash shop's reset popup \"" + LabelText(p->uTitle.get()) + "\": \"" +
                LabelText((limited ? p->uTypeBDesc : p->uTypeADesc).get()) + "\"" +
                (limited ? ", \"" + LabelText(p->uTypeBLimitCnt.get()) + "\"" : std::string()) + ", cost \"" +
                LabelText(p->uCost.get()) + "\", cancelled");
            ShopRoad().passStep = 9;
        } else if (r == "cash shop: back to the lobby") {
            ShopRoad().step = 16;
        } else if (r == "lobby: gem missions") {
            ShopRoad().step = 20;
        } else if (r == "gem missions: close") {
            UIBuyGem_Popup* p = UIBuyGem_Popup::GetInst();
            Say("shop-road: gem missions \"" + LabelText(p->uRemainTime.get()) + "\":" + GemMissionRows());
            ShopRoad().step = 21;
        }
        // Two purchases the store charged in an earlier run but the game never finished: one the
        // server had granted already (answered 2764: only the store's finish follows), then one it
        // had not. The lobby entry finishes both and shows what the second gave.
        if (r != "title: touch to start") return;
        auto earlier = [](int64_t payId, const std::string& transaction) {
            engine::SdkStandIn::Purchase p;
            p.payId = payId;
            p.purchasedTime = 1700000000000;
            p.userPayload = "earlier-run-payload";
            p.purchaseToken = "earlier-run-token";
            p.transactionId = transaction;
            p.storeProductId = "gem.pack.1";
            return p;
        };
        // Added to those the device's store kept (a run that ended before finishing its own), on
        // the device's first run only; the granted one last, since its answer ends the check
        // until the next lobby entry.
        if (engine::SdkStandIn::Shared().KeptFromEarlierRun()) return;
        auto& kept = engine::SdkStandIn::Shared().script().unfinished;
        for (auto p : {earlier(800000001, "GPA.EARLIER"), earlier(800000000, "GPA.GRANTED")})
            if (std::none_of(kept.begin(), kept.end(), [&](const auto& k) { return k.transactionId == p.transactionId; }))
                kept.push_back(p);
    };
    std::vector<HeadlessScript::Rule> rules;
    // Each purchase the check finishes at lobby entry shows its own result (a device may keep
    // several): each is closed.
    rules.push_back(touch("lobby: the unfinished purchase's result",
                          [step] { return step(0)() && UIStoreResultPopup::GetActive() && UIStoreResultPopup::GetInst()->built; },
                          "UIStoreResultPopup/btn_Close", 4));
    // A cash purchase whose goods go to the mail box (a tab of mail-sent goods) tells so in its
    // notice: read and closed.
    rules.push_back(touch("cash shop: the purchase notice", [] { return UICashPaymentPopup::GetActive(); },
                          "UICashPaymentPopup/btn_Ok", 4));
    // The first-payment offer, when the server runs it: its art and its first day's rewards.
    // The offer is queued once a day and shown once; a window touch that lands under the spinner of
    // the unfinished purchases' retry (sent as the lobby opens) is swallowed: it is touched again.
    rules.push_back(touch("lobby: the first-payment offer", [] { return UIFirstPaid_Popup::GetActive(); }, "UIFirstPaid_Popup/btn_Exit", 3));
    // The lobby's gold shop is one touch away on the friends screen: its gold amount's "+" opens it
    // (and closes the friends screen).
    auto lobbyFree = [step] {
        return step(0)() && InLobby() && !UIStoreResultPopup::GetActive() && !UIFirstPaid_Popup::GetActive() &&
               (!InappPurchase::RetryCheckOpen() || ShopRoad().unfinishedRefused);
    };
    rules.push_back(touch("lobby: friends", [lobbyFree] { return lobbyFree() && !UICommunityPopup::GetActive(); }, "Btn_Friend/UnLock", 3));
    rules.push_back(touch("friends: gold shop", [step] { return step(0)() && UICommunityPopup::GetActive() && !MessageOpen(); },
                          "UICommunityPopup/btn_StoreGold", 3));
    // The shop's first large row on offer (a world whose shop offers none has nothing for the road).
    auto storeOpen = [step](int32_t n) { return step(n)() && UIStore::GetActive() && NoShopPopup() && UIStore::GetInst()->Stores.size() > 0; };
    HeadlessScript::Rule goldRow{"shop: the gold row", {}, 1};
    goldRow.target = [storeOpen] { return storeOpen(1) ? GoodsPath(OfferedRow(UIStore::GetInst()->_nitem_L)) : std::string(); };
    rules.push_back(goldRow);
    rules.push_back(rule("shop: nothing on offer", [storeOpen] {
        return storeOpen(1) && !OfferedRow(UIStore::GetInst()->_nitem_L) && ShopRoad().unavailable.empty();
    }, [] { ShopRoad().unavailable = "the shop offers no row to buy"; }));
    rules.push_back(touch("buy popup: buy", [] { return (ShopRoad().step == 2 || ShopRoad().step == 5 || ShopRoad().step == 9 || ShopRoad().step == 11) && UIStoreBuyPopup::GetActive(); },
                          "UIStoreBuyPopup/btn_Buy", 4));
    // Too few gems for a row (an account that spent them before): the gem shop is declined and the
    // road goes on as if that purchase were done.
    rules.push_back(touch("shop: too few gems for the row, no gem shop",
                          [] { return (ShopRoad().step == 3 || ShopRoad().step == 6) && UIStoreGoPopup::GetActive(); },
                          "UIStoreGoPopup/btn_No", 2));
    rules.push_back(touch("buy popup: close after the gem shop declined",
                          [] { return ShopRoad().gemShopDeclined && UIStoreBuyPopup::GetActive() && !UIStoreGoPopup::GetActive(); },
                          "UIStoreBuyPopup/btn_Exit", 2));
    rules.push_back(touch("result: close", [] { return (ShopRoad().step == 3 || ShopRoad().step == 6 || ShopRoad().step == 12) &&
                                                    UIStoreResultPopup::GetActive() && UIStoreResultPopup::GetInst()->built; },
                          "UIStoreResultPopup/btn_Close", 3));
    // The second purchase: the list's last small row on offer, which the server may refuse.
    HeadlessScript::Rule secondRow{"shop: the row the server refuses", {}, 1};
    secondRow.target = [storeOpen] { return storeOpen(4) ? GoodsPath(LastOfferedRow(UIStore::GetInst()->_nitems)) : std::string(); };
    rules.push_back(secondRow);
    // Bought rather than refused, or no second row on offer: on to the reset all the same.
    rules.push_back(rule("shop: the second row was not refused", [storeOpen] {
        return !ShopRoad().secondRefused && (storeOpen(7) || (storeOpen(4) && !LastOfferedRow(UIStore::GetInst()->_nitems))) &&
               ShownToastText().empty();
    }, [] {
        Say("shop-road: the second row was not refused");
        ShopRoad().step = 17;
    }));
    rules.push_back(rule("shop: the refusal read",
                          [step] { return step(6)() && UIStore::GetActive() && NoShopPopup() && !ShownToastText().empty(); },
                          [] {
                              Say("shop-road: refused buy says \"" + ShownToastText() + "\"");
                              ShopRoad().secondRefused = true;
                              ShopRoad().step = 17;
                          }));
    // The tab's reset button, once the refusal's toast is gone: its confirmation, or the limit's toast.
    auto resetShown = [] {
        UIStore* st = UIStore::GetInst();
        return st->gBtnReset && st->gBtnReset->activeInHierarchy();
    };
    rules.push_back(touch("shop: the tab's reset", [storeOpen, resetShown] {
        return storeOpen(17) && !ShopRoad().resetAsked && !UIStoreResetPopup::GetActive() && ShownToastText().empty() && resetShown();
    }, "UIStore/gReset/gBtnReset"));
    rules.push_back(touch("reset: pay and reset", [] {
        return ShopRoad().step == 17 && UIStoreResetPopup::GetActive() && UIStoreResetPopup::GetInst()->built && !ShopRoad().resetSent;
    }, "UIStoreResetPopup/gBtnCashOk"));
    auto resetAnswered = [storeOpen] {
        if (!storeOpen(17) || UIStoreResetPopup::GetActive()) return false;
        if (!ShopRoad().resetAsked) return false;
        if (!ShopRoad().resetSent) return !ShownToastText().empty();  // the limit's toast
        const auto& tab = UIStore::GetInst()->selectInfo;
        return (tab && tab->resetCount != ShopRoad().resetsBefore) || !ShownToastText().empty();
    };
    rules.push_back(rule("shop: the reset's answer", [resetAnswered] { return resetAnswered(); }, [] {
        const auto& tab = UIStore::GetInst()->selectInfo;
        if (!ShownToastText().empty())
            Say("shop-road: the reset says \"" + ShownToastText() + "\"");
        else
            Say("shop-road: the tab was reset (" + std::to_string(tab ? tab->resetCount : -1) + " of " +
                std::to_string(tab ? tab->resetBuyLimit : -1) + " resets), gold " +
                std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold)));
        ShopRoad().step = 18;
    }));
    rules.push_back(rule("shop: no reset offered", [storeOpen, resetShown] {
        return storeOpen(17) && !ShopRoad().resetAsked && ShownToastText().empty() && !resetShown();
    }, [] {
        Say("shop-road: the tab offers no reset");
        ShopRoad().step = 18;
    }));
    rules.push_back(touch("shop: back to the lobby", [step] { return step(18)() && UIStore::GetActive() && NoShopPopup(); },
                          "UIStore/gTop/btn_Close"));
    rules.push_back(touch("lobby: cash shop", [step] { return step(7)() && InLobby() && !UIStore::GetActive(); }, "Btn_CashShop/UnLock"));
    // The cash shop's first row on offer for money.
    HeadlessScript::Rule moneyRow{"cash shop: the money row", {}, 2};
    moneyRow.target = [] {
        const bool ready = (ShopRoad().step == 8 || ShopRoad().step == 10) && UIStore_Cash::GetActive() && NoShopPopup();
        return ready ? GoodsPath(OfferedRow(UIStore_Cash::GetInst()->nrcitems, true)) : std::string();
    };
    rules.push_back(moneyRow);
    rules.push_back(touch("cash shop: the store's refusal", [step] { return step(10)() && UICommonPopup::GetActive(); },
                          "UICommonPopup/oneConfirm/btn_Ok"));
    // The limited offers' banners, once their pictures are in; then the season's passes.
    HeadlessScript::Rule offers{"cash shop: the limited offers", {}, 1};
    offers.target = [step] {
        return step(13)() && UIStore_Cash::GetActive() && NoShopPopup() ? CashTabPath(EUtil::ShopSlotType::Banner) : std::string();
    };
    rules.push_back(offers);
    auto bannersShown = [] {
        const auto& rows = UIStore_Cash::GetInst()->npitems;
        return !rows.empty() && std::all_of(rows.begin(), rows.end(), [](const auto& r) {
            return r.get() && r->uBanner && r->uBanner->mainTexture;
        });
    };
    // Then the season's passes: once the banners' pictures are in, or some seconds on when one
    // never came (its download cut off, as by a servers restart), which the road then says.
    HeadlessScript::Rule passes{"cash shop: the season passes", {}, 1};
    passes.target = [step, bannersShown] {
        constexpr double kPictureWait = 8.0;
        if (!step(14)() || !UIStore_Cash::GetActive()) return std::string();
        const bool waited = engine::Time::realtimeSinceStartupAsDouble() - ShopRoad().offersAt >= kPictureWait;
        return bannersShown() || waited ? CashTabPath(EUtil::ShopSlotType::SeasonPass) : std::string();
    };
    rules.push_back(passes);
    // A cash shop that lists no limited offers or no season passes leaves the road nothing to play.
    rules.push_back(rule("cash shop: no offers or passes", [step] {
        return (step(13)() || step(14)()) && UIStore_Cash::GetActive() && NoShopPopup() && ShopRoad().unavailable.empty() &&
               CashTabPath(step(13)() ? EUtil::ShopSlotType::Banner : EUtil::ShopSlotType::SeasonPass).empty();
    }, [step] {
        ShopRoad().unavailable = step(13)() ? "the cash shop lists no limited offers" : "the cash shop lists no season passes";
    }));
    // A season pass bought through its question: the first pass not bought, the question refused
    // once, then confirmed; the pass row read after the purchase's answer.
    auto passRow = [] {
        UIListItem_StoreSeasonPass* row = nullptr;
        for (const auto& ref : UIStore_Cash::GetInst()->nsitems)
            if (UIListItem_StoreSeasonPass* r = ref.get(); r && r->tStoreData && !r->Bought() && !row) row = r;
        return row;
    };
    auto passTab = [step] {
        return step(15)() && UIStore_Cash::GetActive() && !UIStore_Cash::GetInst()->nsitems.empty() && NoShopPopup();
    };
    HeadlessScript::Rule passAsk{"cash shop: a season pass", {}, 2};
    passAsk.target = [passTab, passRow] {
        const int32_t at = ShopRoad().passStep;
        if (!passTab() || (at != 0 && at != 2)) return std::string();
        UIListItem_StoreSeasonPass* row = passRow();
        if (!row) return std::string();
        ShopRoad().passPath = row->gameObject()->name() + "/gVisible/btn_Buy";
        return ShopRoad().passPath;
    };
    rules.push_back(passAsk);
    rules.push_back(rule("cash shop: every season pass bought", [passTab, passRow] {
        return passTab() && ShopRoad().passStep == 0 && !passRow();
    }, [] {
        Say("shop-road: every season pass is bought already");
        ShopRoad().passStep = 6;
    }));
    auto passQuestion = [](int32_t at) {
        return [at] { return ShopRoad().passStep == at && UICommonPopup::GetActive() && UIStore_Cash::GetActive(); };
    };
    rules.push_back(touch("cash shop: the pass's question: no", passQuestion(1), "UICommonPopup/twoConfirm/btn_No"));
    rules.push_back(touch("cash shop: the pass's question: yes", passQuestion(3), "UICommonPopup/twoConfirm/btn_Ok"));
    // The purchase's answer, once the purchase is over and its notice answered: the pass rows
    // read (bought, or still for sale where the purchase was refused).
    rules.push_back(rule("cash shop: the pass's purchase answered", [passTab] {
        return passTab() && ShopRoad().passStep == 4;
    }, [] {
        std::string rows;
        for (const auto& ref : UIStore_Cash::GetInst()->nsitems)
            if (UIListItem_StoreSeasonPass* p = ref.get())
                rows += " \"" + p->uTitle->text() + ": " + p->uBuyCost->text() + (p->Bought() ? " (bought)" : "") + "\"";
        Say("shop-road: after the pass's purchase the passes read" + rows);
        ShopRoad().passStep = 6;
    }));
    // A tab with a reset area: its reset pressed, the reset popup read and cancelled (or the
    // notice that says why not read); a cash shop with none says so.
    auto passesDone = [step](int32_t at) {
        return [step, at] {
            return step(15)() && ShopRoad().passStep == at && UIStore_Cash::GetActive() && NoShopPopup() &&
                   !UIStoreResetPopup::GetActive();
        };
    };
    HeadlessScript::Rule resetTab{"cash shop: a tab with a reset", {}, 1};
    resetTab.target = [passesDone] { return passesDone(6)() ? CashResetTabPath() : std::string(); };
    rules.push_back(resetTab);
    rules.push_back(rule("cash shop: no tab with a reset", [passesDone] {
        return passesDone(6)() && CashResetTabPath().empty();
    }, [] {
        SaySeasonPasses();
        Say("shop-road: the cash shop has no tab with a reset");
        ShopRoad().passStep = 9;
    }));
    rules.push_back(touch("cash shop: the tab's reset", [passesDone] {
        if (!passesDone(7)()) return false;
        UIStore_Cash* p = UIStore_Cash::GetInst();
        return p->selectInfo && p->selectInfo->resetType > 0 && p->gReset && p->gReset->activeInHierarchy();
    }, "UIStore_Cash/gReset/gBtnReset"));
    rules.push_back(touch("cash shop: the reset popup: cancel", [step] {
        return step(15)() && ShopRoad().passStep == 8 && UIStoreResetPopup::GetActive() && UIStoreResetPopup::GetInst()->built;
    }, "UIStoreResetPopup/btn_Exit"));
    rules.push_back(rule("cash shop: the reset's notice", [step] {
        return step(15)() && ShopRoad().passStep == 8 && !UIStoreResetPopup::GetActive() && !ShownToastText().empty();
    }, [] {
        Say("shop-road: the cash shop's reset says \"" + ShownToastText() + "\"");
        ShopRoad().passStep = 9;
    }));
    rules.push_back(touch("cash shop: back to the lobby", passesDone(9), "UIStore_Cash/gTop/btn_Close"));
    s.rules.insert(s.rules.end(), rules.begin(), rules.end());
    // The store's refusal is read by its own rule before the general message rule answers it.
    auto refusal = std::find_if(s.rules.begin(), s.rules.end(),
                                [](const HeadlessScript::Rule& r) { return r.name == "cash shop: the store's refusal"; });
    if (refusal != s.rules.end()) std::rotate(s.rules.begin(), refusal, refusal + 1);
    // So is the pass's question, answered no, then yes, by the road itself.
    for (const char* own : {"cash shop: the pass's question: no", "cash shop: the pass's question: yes"}) {
        auto q = std::find_if(s.rules.begin(), s.rules.end(), [own](const HeadlessScript::Rule& r) { return r.name == own; });
        if (q != s.rules.end()) std::rotate(s.rules.begin(), q, q + 1);
    }
    // Back in the lobby the first paid purchase has brought the gem missions: their screen is read
    // and closed (a purchase the servers did not grant brings none).
    s.rules.push_back(touch("lobby: gem missions", [step] {
        return step(16)() && InLobby() && !UIStore_Cash::GetActive() && GemMissionsShown();
    }, "Btn_GemMission/UnLock"));
    s.rules.push_back(rule("lobby: no gem missions", [step] {
        return step(16)() && InLobby() && !UIStore_Cash::GetActive() && !GemMissionsShown() && !UIBuyGem_Popup::GetActive();
    }, [] {
        Say("shop-road: the lobby offers no gem missions");
        ShopRoad().step = 21;
    }));
    s.rules.push_back(touch("gem missions: close", [step] { return step(20)() && UIBuyGem_Popup::GetActive() && !MessageOpen(); },
                            "UIBuyGem_Popup/Btn_Exit"));
    s.goal = [] { return ShopRoad().step == 21 && InLobby() && !UIStore_Cash::GetActive() && !UIBuyGem_Popup::GetActive(); };
    s.goalText = "back in the lobby after the gold and money purchases";
    s.unavailable = [] { return ShopRoad().unavailable; };
    s.goalReport = [] {
        const qoTables* t = Tables();
        if (!t || !t->Userinfo) return LobbyReport();
        return LobbyReport() + "; gems " + std::to_string(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem)) +
               ", gold " + std::to_string(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold));
    };
    return s;
}

}  // namespace RoadKit
