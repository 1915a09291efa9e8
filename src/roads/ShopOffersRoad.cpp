#include "roads/ShopOffersRoad.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "net/EconomyRequests.h"
#include "roads/kit/RoadKit.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIListItem_Event_LimitShop.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/cash/UIStore_Cash.h"
#include "screens/shop/normal/UIStoreBuyPopup.h"
#include "screens/shop/normal/UIStorePackageBuyPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "screens/shop/rows/PackageRows.h"
#include "screens/shop/rows/RelayRows.h"
#include "state/ShopRecords.h"

namespace RoadKit {

namespace {

struct OffersState {
    int32_t step = 0;
    bool buyable = false;  // the package read is priced in game currency and on offer
    std::string unavailable;
    // The relay package's current step and its first locked one, as read ("" when none).
    std::string relayOpen, relayLocked;
    bool relayStepRead = false;
};
OffersState& Offers() {
    static OffersState s;
    return s;
}

UIStore_Cash* CashShop() {
    return UIStore_Cash::GetActive() ? UIStore_Cash::GetInst() : nullptr;
}

UIStorePackageBuyPopup* PackagePopup() {
    return UIStorePackageBuyPopup::GetActive() ? UIStorePackageBuyPopup::GetInst() : nullptr;
}

bool LimitOfferShown() {
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    UIListItem_Event_LimitShop* b = hud ? hud->limitShop.get() : nullptr;
    return b && b->gameObject()->activeInHierarchy();
}

bool ShopIdle() {
    return CashShop() && !CashShop()->Stores.empty() && !PackagePopup() && !UIStoreBuyPopup::GetActive() && !UIStoreResultPopup::GetActive() && !MessageOpen() &&
           !InappPurchase::Pending() && EconomyRequests::State().shopBuy.empty();
}

// The limited offers' tab as the cash shop lists it; empty when it lists none.
std::string OffersTab() {
    UIStore_Cash* p = CashShop();
    if (!p) return {};
    for (const auto& s : p->Stores)
        if (s && s->shopSlotType == EUtil::ShopSlotType::Banner)
            return "UIStore_Cash/gridStoreleft/Tab_" + std::to_string(s->groupId) + "/btn_Tab";
    return {};
}

bool OffersTabShown() {
    UIStore_Cash* p = CashShop();
    return p && p->SelectShopTargetValue == EUtil::ItemAcquisitionTargetValue::LimitShop && !p->npitems.empty();
}

bool OnOffer(const UIListItem_StorePackage& r) {
    const auto& s = r.SData();
    return s && !(r.gSoldOut && r.gSoldOut->activeSelf()) && !(s->buycount > 0 && s->buy >= s->buycount);
}

// The offer the road reads: the first on offer for gems or gold the player can pay (it is bought
// here), else the first on offer for money (read and closed: the store's payment is the shop
// road's), else one the player cannot pay (the shop says so and opens nothing).
UIListItem_StorePackage* ChosenOffer() {
    UIStore_Cash* p = CashShop();
    if (!p) return nullptr;
    UIListItem_StorePackage *money = nullptr, *unpaid = nullptr;
    for (const auto& ref : p->npitems) {
        UIListItem_StorePackage* r = ref.get();
        if (!r || !OnOffer(*r)) continue;
        const auto& item = *r->SData();
        if (item.priceType == ShopUi::kPriceIap) {
            if (!money) money = r;
        } else if (ShopUi::CanPay(item.priceType, item.price)) {
            return r;
        } else if (!unpaid) {
            unpaid = r;
        }
    }
    return money ? money : unpaid;
}

// The offers' rows are built (their banners may still be on their way: the rows answer touches).
bool OffersShown() {
    UIStore_Cash* p = CashShop();
    return p && !p->npitems.empty() && std::all_of(p->npitems.begin(), p->npitems.end(), [](const auto& r) { return r.get(); });
}

// The relay package's tab as the cash shop lists it; empty when it lists none.
std::string RelayTab() {
    UIStore_Cash* p = CashShop();
    if (!p) return {};
    for (const auto& s : p->Stores)
        if (s && s->shopSlotType == EUtil::ShopSlotType::Relay)
            return "UIStore_Cash/gridStoreleft/Tab_" + std::to_string(s->groupId) + "/btn_Tab";
    return {};
}

UIListItem_RelayPackage_01* RelayShown() {
    UIStore_Cash* p = CashShop();
    UIListItem_RelayPackage_01* r = p && p->selectInfo && p->selectInfo->shopSlotType == EUtil::ShopSlotType::Relay
                                        ? p->relayRow.get()
                                        : nullptr;
    return r && !r->rsitems.empty() ? r : nullptr;
}

bool RelayMarkShown(const engine::Ref<engine::GameObject>& g) {
    return g && g->activeSelf();
}

// The relay row as it reads: its title, description and time, then each step's label, name, price
// and mark; the current step's and the first locked step's buttons are kept.
std::string ReadRelay(const UIListItem_RelayPackage_01& r, OffersState& w) {
    std::string out = "\"" + LabelText(r.uTite.get()) + "\", \"" + LabelText(r.uDesc.get()) + "\", time " +
                      (RelayMarkShown(r.TimeBg) ? "\"" + LabelText(r.uRemainTime.get()) + "\"" : std::string("none")) + ", steps";
    w.relayOpen.clear();
    w.relayLocked.clear();
    for (const auto& ref : r.rsitems) {
        const UIListItem_CashShopRelay_01* step = ref.get();
        if (!step) continue;
        const char* mark = RelayMarkShown(step->gSoldOut) ? "sold out" : RelayMarkShown(step->gSelectEffect) ? "open" : RelayMarkShown(step->gLock) ? "locked" : "unmarked";
        out += " \"" + LabelText(step->uSeq.get()) + "\" \"" + LabelText(step->uName.get()) + "\" \"" + LabelText(step->uCnt.get()) +
               "\" " + mark + ";";
        const std::string path = step->gameObject()->name() + "/btn_Step";
        if (RelayMarkShown(step->gSelectEffect) && w.relayOpen.empty()) w.relayOpen = path;
        if (RelayMarkShown(step->gLock) && w.relayLocked.empty()) w.relayLocked = path;
    }
    return out;
}

std::string Rewards(const UIStorePackageBuyPopup& p) {
    std::string out;
    if (engine::ui::UIGrid* g = p.uGrid.get())
        for (const auto& c : g->gameObject()->children())
            if (const std::string t = ShopUi::ItemIconText(c.get()); !t.empty()) out += (out.empty() ? "\"" : ", \"") + t + "\"";
    return out.empty() ? "none" : out;
}

}  // namespace

// From the lobby's shop button into the cash shop, its limited offers' tab, an offer's package
// popup read (name, picture, description, rewards, price) and bought for gems where it can be, its
// goods shown; back to the lobby.
HeadlessScript::Script ShopOffersRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "shop-offers-road";
    RetryFromState(s, Offers);
    Offers() = {};
    auto& w = Offers();
    auto at = [&w](int32_t n) { return [&w, n] { return w.step == n; }; };
    std::vector<HeadlessScript::Rule> rules;
    // While a condition offer runs the lobby shows its limited-offer button with the time left: it
    // opens the cash shop on the limited offers. Otherwise the cash shop button, then the offers' tab.
    rules.push_back(TouchWhen("lobby: the limited offer", [at] { return at(0)() && InLobby() && !CashShop() && LimitOfferShown(); },
                              "Btn_LimitShop/UnLock"));
    rules.push_back(TouchWhen("lobby: cash shop", [at] { return at(0)() && InLobby() && !CashShop() && !LimitOfferShown(); }, "Btn_CashShop/UnLock"));
    // A touch that lands while the shop is still settling is swallowed: the tab is touched again
    // until it shows.
    rules.push_back(TouchWhen("cash shop: the limited offers", [at] { return at(1)() && ShopIdle() && !OffersTabShown(); },
                              [] { return OffersTab(); }, 3));
    rules.push_back(StepWhen("cash shop: the limited offers shown", [at] { return at(1)() && OffersTabShown(); }, [&w] { w.step = 2; }));
    rules.push_back(StepWhen("cash shop: no limited offers", [&w, at] {
        return at(1)() && ShopIdle() && OffersTab().empty() && w.unavailable.empty();
    }, [&w] { w.unavailable = "the cash shop lists no limited offers"; }));
    // The offers show one a page: the arrow turns to the chosen one (the others lie outside the view).
    rules.push_back(TouchWhen("limited offers: next page", [at] {
        UIListItem_StorePackage* r = at(2)() && ShopIdle() && OffersShown() ? ChosenOffer() : nullptr;
        return r && r->nIndex != CashShop()->nPage && CashShop()->gRightBtn && CashShop()->gRightBtn->activeInHierarchy();
    }, "UIStore_Cash/gRight/gRightBtn", 4));
    rules.push_back(TouchWhen("limited offers: an offer", [at] {
        UIListItem_StorePackage* r = at(2)() && ShopIdle() && OffersShown() ? ChosenOffer() : nullptr;
        return r && r->nIndex == CashShop()->nPage;
    }, [] {
        UIListItem_StorePackage* r = ChosenOffer();
        return r ? r->gameObject()->name() + "/gVisible/btn_Package" : std::string();
    }));
    rules.push_back(StepWhen("limited offers: none on offer", [&w, at] {
        return at(2)() && ShopIdle() && OffersShown() && !ChosenOffer() && w.unavailable.empty();
    }, [&w] { w.unavailable = "every limited offer is sold out"; }));
    rules.push_back(StepWhen("package: read", [at] { return at(3)() && PackagePopup() && PackagePopup()->built; }, [&w] {
        UIStorePackageBuyPopup* p = PackagePopup();
        const auto& item = p->sItem;
        Say("shop-offers-road: package \"" + LabelText(p->uGoodsName.get()) + "\", picture " +
            (p->uGoodsTex && p->uGoodsTex->gameObject()->activeSelf() ? p->picture : std::string("none")) + ", \"" +
            LabelText(p->uGoodsDesc.get()) + "\", rewards " + Rewards(*p) + ", price \"" + LabelText(p->uCost.get()) + "\"");
        w.buyable = item && item->priceType != ShopUi::kPriceIap && ShopUi::CanPay(item->priceType, item->price);
        w.step = 4;
    }));
    // An offer the player cannot pay opens no popup: the shop's notice says why.
    rules.push_back(StepWhen("limited offers: cannot pay", [at] { return at(3)() && !PackagePopup() && !ShownToastText().empty(); }, [&w] {
        Say("shop-offers-road: the offer says \"" + ShownToastText() + "\"");
        w.step = 6;
    }));
    rules.push_back(TouchWhen("package: buy", [&w, at] { return at(4)() && PackagePopup() && w.buyable; }, "UIStorePackageBuyPopup/btn_Buy"));
    rules.push_back(TouchWhen("package: close", [&w, at] { return at(4)() && PackagePopup() && !w.buyable; },
                              "UIStorePackageBuyPopup/btn_Exit"));
    rules.push_back(TouchWhen("package: its goods", [at] {
        return at(5)() && UIStoreResultPopup::GetActive() && UIStoreResultPopup::GetInst()->built;
    }, "UIStoreResultPopup/btn_Close", 2));
    // Then the relay package's tab: its steps read, the open step's package read and closed (a
    // step is sold for money: the store's payment is the shop road's), a locked step pressed.
    rules.push_back(TouchWhen("cash shop: the relay package", [at] { return at(6)() && ShopIdle() && !RelayShown() && !RelayTab().empty(); },
                              [] { return RelayTab(); }, 3));
    rules.push_back(StepWhen("cash shop: no relay package", [at] { return at(6)() && ShopIdle() && RelayTab().empty(); }, [&w] {
        Say("shop-offers-road: relay packages not available on this world");
        w.step = 20;
    }));
    rules.push_back(StepWhen("relay package: read", [at] { return at(6)() && ShopIdle() && RelayShown(); }, [&w] {
        Say("shop-offers-road: relay package " + ReadRelay(*RelayShown(), w));
        w.step = 10;
    }));
    rules.push_back(TouchWhen("relay package: the open step", [&w, at] { return at(10)() && ShopIdle() && !w.relayOpen.empty(); },
                              [&w] { return w.relayOpen; }));
    rules.push_back(StepWhen("relay package: every step bought", [&w, at] { return at(10)() && ShopIdle() && w.relayOpen.empty(); },
                             [&w] {
                                 Say("shop-offers-road: every relay step is bought");
                                 w.step = 12;
                             }));
    rules.push_back(StepWhen("relay step: read", [&w, at] { return at(11)() && !w.relayStepRead && PackagePopup() && PackagePopup()->built; },
                             [&w] {
                                 UIStorePackageBuyPopup* p = PackagePopup();
                                 Say("shop-offers-road: relay step \"" + LabelText(p->uGoodsName.get()) + "\", \"" +
                                     LabelText(p->uGoodsDesc.get()) + "\", rewards " + Rewards(*p) + ", price \"" +
                                     LabelText(p->uCost.get()) + "\"");
                                 w.relayStepRead = true;
                             }));
    rules.push_back(TouchWhen("relay step: close", [&w, at] { return at(11)() && w.relayStepRead && PackagePopup(); },
                              "UIStorePackageBuyPopup/btn_Exit"));
    rules.push_back(TouchWhen("relay package: a locked step", [&w, at] { return at(12)() && ShopIdle() && !w.relayLocked.empty(); },
                              [&w] { return w.relayLocked; }));
    rules.push_back(StepWhen("relay package: nothing locked", [&w, at] { return at(12)() && ShopIdle() && w.relayLocked.empty(); },
                             [&w] { w.step = 20; }));
    rules.push_back(StepWhen("relay package: the locked step's notice", [at] { return at(13)() && !ShownToastText().empty(); }, [&w] {
        Say("shop-offers-road: the locked step says \"" + ShownToastText() + "\"");
        w.step = 20;
    }));
    rules.push_back(TouchWhen("cash shop: back to the lobby", [at] { return at(20)() && ShopIdle(); }, "UIStore_Cash/gTop/btn_Close"));
    s.beforeClick = [&w](const std::string& r) {
        if (r == "lobby: cash shop") w.step = 1;
        if (r == "lobby: the limited offer") {
            UIListItem_Event_LimitShop* b = UIHud_Lobby::Get()->limitShop.get();
            Say("shop-offers-road: the lobby's limited offer, \"" + (b->label_RemainTime ? b->label_RemainTime->text() : std::string()) + "\"");
            w.step = 1;
        }
        else if (r == "limited offers: an offer") w.step = 3;
        else if (r == "package: buy") {
            const int64_t gems = PlayerCurrency(EUtil::CurrencyType::Gem);
            Say("shop-offers-road: buying it with " + std::to_string(gems) + " gems");
            w.step = 5;
        } else if (r == "package: close") {
            Say("shop-offers-road: the package is not bought here, closed");
            w.step = 6;
        } else if (r == "package: its goods") {
            Say("shop-offers-road: its goods " + ResultRows() + "; gems now " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gem)));
            w.step = 6;
        } else if (r == "relay package: the open step") {
            w.step = 11;
        } else if (r == "relay step: close") {
            Say("shop-offers-road: the relay step is not bought here, closed");
            w.step = 12;
        } else if (r == "relay package: a locked step") {
            w.step = 13;
        } else if (r == "cash shop: back to the lobby") {
            w.step = 7;
        }
    };
    s.rules.insert(s.rules.end(), rules.begin(), rules.end());
    s.unavailable = [&w] { return w.unavailable; };
    s.goal = [&w] { return w.step == 7 && InLobby() && !CashShop(); };
    s.goalText = "back in the lobby after the limited offer's package";
    return s;
}

}  // namespace RoadKit
