/*
 * Builds a scripted run that binds a unit to a slot and releases it, rates another unit, then buys
 * a costume package after one refused purchase. BondRoad() takes the guest login script and
 * appends rules whose conditions read the live screens together with one shared BondRoadState. A
 * press sets a flag in that state, and the flag opens the gate of a later rule, so the order of
 * the run comes from the flags. Rules either name a control to press, with "-" meaning not now, or
 * act directly and report through Say. The shop part is added last by AddCostumeShopRules, and the
 * goal is tested in the lobby after the shop has closed.
 */
#include "roads/BondRoad.h"

#include <string>

#include "roads/kit/RoadKit.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UIDriver.h"
#include "screens/shop/ShopUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/shop/cash/UIStore_Cash.h"
#include "screens/shop/rows/StoreRows.h"
#include "state/ShopRecords.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "screens/units/UICostumePopup.h"
#include "screens/units/UnitPresentations.h"
#include "state/qoTables.h"
#include "enums/ItemEnums.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "screens/adventure/UIOutside.h"
#include "screens/bond/UIKnightsBondPopup.h"
#include "screens/rating/UICharRanking.h"
#include "engine/ui/UILabel.h"
#include "state/Unitinfo.h"
#include "ui/framework/UILoadingPopup.h"

namespace RoadKit {

namespace {

// The owned unit no slot holds.
constexpr int32_t kBondRoadUnit = 1002;
// The unit whose rating board is opened. The id is part of the ranking row's path and is also
// compared with the open board's UnitId(), so the board of another unit is not taken for this one.
constexpr int32_t kBondRoadRated = 1001;
// The costume the cash shop's costume package gives.
constexpr int32_t kCostumeRoadCostume = 1001901;

// Progress of one run. The flags go from false to true and stay there until BondRoad() resets the
// whole struct, so a step that is done does not open its gate again when its screen comes back.
struct BondRoadState {
    bool bondOpened = false;
    // The first slot the screen shows free (empty, or newly opened); none: every slot is held,
    // locked or cooling down, as after an earlier run's release.
    int32_t slot = 0;
    // Tells "looked and found none" from "not looked yet", since slot is 0 in both cases. It lets
    // the bond screen be closed without a placement or a release.
    bool noSlot = false;
    bool chosen = false;
    bool placed = false;
    bool released = false;
    bool bondClosed = false;
    bool contentsClosed = false;
    bool moreOpened = false;
    bool boardOpened = false;
    bool starChosen = false;
    // Set as the rate button is about to be pressed, so it does not yet mean that the rating went
    // through.
    bool rated = false;
    bool ratedBefore = false;  // the board opened with its stars locked: the player rated the unit before
    bool boardClosed = false;
    bool rankingClosed = false;
    bool shopOpened = false;
    bool costumeTab = false;
    // Row presses and previews are compared with each other. Equal counts mean that the last press
    // was answered by a preview; presses one ahead mean that the answer is still due, or that it
    // came as a toast.
    int32_t rowPresses = 0;
    int32_t previewsSeen = 0;
    // Counts presses on the package's buy button, not finished purchases: 1 is the attempt that
    // gets refused, 2 the one that goes through.
    int32_t packageBuys = 0;
    bool shopClosed = false;
};
// A function-local static, so the references captured by the rules stay valid after BondRoad() has
// returned. Scripts built in the same process share it, and building a new one resets the progress
// of the one before.
BondRoadState& BondRoadNow() {
    static BondRoadState s;
    return s;
}

// Gives null unless the screen is active, so a null test on the result also answers whether the
// screen is showing. RatingBoard() follows the same rule.
UIKnightsBondPopup* BondScreen() {
    return UIKnightsBondPopup::GetActive() ? UIKnightsBondPopup::GetInst() : nullptr;
}
UICharMarkingPopup* RatingBoard() {
    return UICharMarkingPopup::GetActive() ? UICharMarkingPopup::GetInst() : nullptr;
}

// The road's slot as the bond screen draws it now.
const qoDB::UserUnitLinkSlotData* RoadSlot() {
    // Looked up anew on each call, because the status changes while the road runs. The pointer is
    // borrowed from the list's smart pointer: read it at once and do not keep it. Null means that
    // the screen is closed, no slot has been picked or the slot is not listed.
    UIKnightsBondPopup* p = BondScreen();
    if (!p || BondRoadNow().slot == 0) return nullptr;
    for (const auto& s : p->SyncSlots())
        if (s && s->Slot == BondRoadNow().slot) return s.get();
    return nullptr;
}

// The first slot the screen shows free to take a unit, else 0.
int32_t FreeSlot() {
    using St = qoDB::UserUnitLinkSlotData::SlotStatus;
    UIKnightsBondPopup* p = BondScreen();
    if (!p) return 0;
    for (const auto& s : p->SyncSlots())
        if (s && (s->Status == St::EMPTY || s->Status == St::ACTIVE)) return s->Slot;
    return 0;
}
// False as well when there is no slot to look at, so with slot 0 the rules for placing, binding
// and releasing stay quiet without a test of their own.
bool RoadSlotIs(qoDB::UserUnitLinkSlotData::SlotStatus status) {
    const auto* s = RoadSlot();
    return s && s->Status == status;
}

// A message or the loading popup lies over whatever screen is up, so presses and reports wait
// until both are gone.
bool BondRoadIdle() {
    return !MessageOpen() && !UILoadingPopup::GetActive();
}
// The bond screen stays active beneath its own popups. Without these tests a slot could be
// pressed, or its state reported, while the choice, level or release popup is still waiting for an
// answer.
bool BondOnTop() {
    return BondScreen() && !UIKnightsBondCharSelectPopup::GetActive() && !UIKnightsBondLevelUpPopup::GetActive() &&
           !UIKnightsBondReleasePopup::GetActive() && BondRoadIdle();
}

// Keeps a missing label apart from an empty one: the first prints -, the second prints a pair of
// quotes.
std::string BondRoadLabel(const engine::Ref<engine::ui::UILabel>& l) {
    return l ? "\"" + l->text() + "\"" : std::string("-");
}
std::string BoardReport() {
    UICharMarkingPopup* p = RatingBoard();
    if (!p) return "-";
    std::string out = "average " + BondRoadLabel(p->uAverageLabel) + " raters " + BondRoadLabel(p->uCountLabel) + " stars " +
                      std::to_string(p->StarCount()) + (p->IsStarLocked() ? " locked" : " open");
    for (const UIListItem_CharMarkData* row : p->Posts())
        out += "; post " + std::to_string(row->BoardId) + " by " + BondRoadLabel(row->uUserName) + ": " +
               BondRoadLabel(row->uBoard) + " likes " + BondRoadLabel(row->uLikeCount);
    return out;
}

// Writes slot:status for each slot, with /unit added when UnitID is not zero. Slot 1 with status
// number 2 holding unit 1002 reads "1:2/1002"; the same slot without a unit reads "1:2".
std::string SlotsReport() {
    UIKnightsBondPopup* p = BondScreen();
    if (!p) return "-";
    std::string out;
    for (const auto& s : p->SyncSlots())
        out += (out.empty() ? "" : " ") + std::to_string(s->Slot) + ":" + std::to_string(static_cast<int>(s->Status)) +
               (s->UnitID ? "/" + std::to_string(s->UnitID) : std::string());
    return out;
}

// Makes a rule that presses a fixed path whenever its condition holds. The path is stored while
// the script is being built, so a path that depends on something learned during the run, such as
// the slot number or a shop row, needs a rule with its own target function.
HeadlessScript::Rule BondRoadClick(const char* name, std::function<bool()> when, std::string path, int32_t times = 1) {
    HeadlessScript::Rule r{name, {}, times};
    r.target = [when = std::move(when), path = std::move(path)] { return when() ? path : std::string("-"); };
    return r;
}

// The cash shop's costume package tab as the screen lists it ("-" while it lists none).
std::string CostumeTabPath() {
    using TV = EUtil::ItemAcquisitionTargetValue;
    // Either of the two costume target values will do, and the first match in the order of Stores
    // wins. The tab's groupId goes into the path, so the path is known once the shop has filled
    // its list.
    if (UIStore_Cash* p = UIStore_Cash::GetActive() ? UIStore_Cash::GetInst() : nullptr)
        for (const auto& s : p->Stores)
            if (s && (s->targetValue == TV::CostumePakege || s->targetValue == TV::CostumeCash))
                return "UIStore_Cash/gridStoreleft/Tab_" + std::to_string(s->groupId) + "/btn_Tab";
    return "-";
}

// The shown tab's first costume row, the one that opens the costume preview ("-" while none shows).
std::string CostumeRowPath() {
    // Rows that are inactive in the hierarchy are passed over, so an item that is loaded but not
    // displayed is not picked.
    if (UIStore_Cash* p = UIStore_Cash::GetActive() ? UIStore_Cash::GetInst() : nullptr)
        for (const auto& r : p->nitems)
            if (r.get() && r->item && r->item->slotType == 1 && r->gameObject()->activeInHierarchy())
                return "UIStore_Cash/gRight/gridStoreright/Goods_" + std::to_string(r->item->slotId) + "/btn_Goods";
    return "-";
}

// The cash shop with nothing over it: no costume screen, purchase, message or result.
bool CostumeShopOnTop() {
    // A pending purchase counts as something on top even when no popup is visible, so the row is
    // not pressed again between the buy press and the store's answer.
    return UIStore_Cash::GetActive() && !UICostumePopup::GetActive() && !UICostumebuyPopup::GetActive() &&
           !UIStoreResultPopup::GetActive() && !UIDirection_ChNew::GetActive() && !InappPurchase::Pending() &&
           BondRoadIdle();
}

// The text of the notice now showing, or an empty string when there is no notice, no label object
// or no label component. The shop rules use the empty string to mean that no toast is up.
std::string CostumeRoadToast() {
    UINotice_Popup* t = UINotice_Popup::GetActive() ? UINotice_Popup::GetInst() : nullptr;
    engine::GameObject* go = t ? t->tObjLabel.get() : nullptr;
    auto* label = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
    return label ? label->text() : std::string();
}

// Lists the texts of the reward rows in quotes, separated by commas, and leaves out rows without
// text. Two rows A and B give "A", "B".
std::string CostumeRoadResult() {
    UIStoreResultPopup* p = UIStoreResultPopup::GetInst();
    if (!p) return "-";
    std::string out;
    for (const auto& row : p->rows) {
        const std::string text = ShopUi::ItemIconText(row.get());
        if (!text.empty()) out += (out.empty() ? "\"" : ", \"") + text + "\"";
    }
    return out;
}

// Reads the player's tables and not the shop screen, so it can confirm the purchase after the shop
// has closed. Without tables the answer is false.
bool OwnsRoadCostume() {
    const qoTables* t = Tables();
    return t && t->GetCostume(kCostumeRoadCostume) != nullptr;
}

// From the lobby's cash shop button into the cash shop's costume package tab: the costume row opens
// its preview, whose buy goes on to the package confirmation and the in-app purchase. The store
// refuses the first purchase (its message shows, the row stays buyable); the second buys the
// costume; a third press is refused by the limit, and the run closes the shop.
void AddCostumeShopRules(HeadlessScript::Script& s, BondRoadState& b) {
    HeadlessScript::Rule shop = TouchWhen("lobby: cash shop", [&b] {
        return b.rankingClosed && !b.shopOpened && InLobby() && !UICharRanking::GetActive();
    }, "Btn_CashShop/UnLock");
    BeforeTouch(s, "lobby: cash shop", [&b] {
        b.shopOpened = true;
        // The failure is set up before the shop opens, so it is in place for the first purchase.
        // It stays in force until the second press on the package's buy button erases it.
        engine::SdkStandIn::Shared().script().failing.insert("purchase");
        engine::SdkStandIn::Shared().script().failCode = 20018;
    });
    s.rules.push_back(shop);
    HeadlessScript::Rule tab{"cash shop: costume tab", {}, 1};
    tab.target = [&b] { return b.shopOpened && !b.costumeTab && CostumeShopOnTop() ? CostumeTabPath() : std::string("-"); };
    s.rules.push_back(tab);
    HeadlessScript::Rule row{"cash shop: costume row", {}, 3};
    // A new press waits until the previous one has been answered by a preview and until no toast
    // is showing. The second condition matters for the limit rule, which takes a toast seen after
    // a press as the row's answer; an old one still fading would mislead it.
    row.target = [&b] {
        if (!(b.costumeTab && b.rowPresses < 3 && b.previewsSeen == b.rowPresses && CostumeShopOnTop() && CostumeRoadToast().empty()))
            return std::string("-");
        const std::string path = CostumeRowPath();
        // The row can be in the list before the driver finds its button showing, so the path is
        // held back until it does.
        return path != "-" && engine::ui::UIDriver::FindShowing(path) != nullptr ? path : std::string("-");
    };
    s.rules.push_back(row);
    HeadlessScript::Rule preview{"costume preview: shown", {}, 2};
    // The preview stays active over many checks. Comparing the counts makes it count once per
    // press: after the first press they are 0 and 1, and the report raises previewsSeen to 1,
    // which ends this condition and opens the buy rule.
    preview.when = [&b] { return UICostumePopup::GetActive() && b.previewsSeen < b.rowPresses && BondRoadIdle(); };
    preview.act = [&b] {
        ++b.previewsSeen;
        UICostumePopup* p = UICostumePopup::GetInst();
        auto text = [](const engine::Ref<engine::ui::UILabel>& l) { return l ? "\"" + l->text() + "\"" : std::string("-"); };
        Say("bond-road: costume preview " + text(p->uName2) + " " + text(p->uName1) + " price " + text(p->Goods_InApp) +
            " model " + (p->obj_MeshSpine ? p->obj_MeshSpine->name() : std::string("-")) + " / " +
            (p->obj_Mesh3d ? p->obj_Mesh3d->name() : std::string("-")));
    };
    s.rules.push_back(preview);
    s.rules.push_back(BondRoadClick("costume preview: buy",
                                    [&b] {
                                        return UICostumePopup::GetActive() && b.previewsSeen == b.rowPresses &&
                                               !UICostumebuyPopup::GetActive() && BondRoadIdle();
                                    },
                                    "UICostumePopup/btn_Buy", 2));
    s.rules.push_back(TouchWhen("costume package: buy", [] { return UICostumebuyPopup::GetActive() && BondRoadIdle(); },
                                "UICostumebuyPopup/btn_Buy", 2));
    // Runs before the press itself, so the popup's texts are read while it is still up, and the
    // failure is already gone when the second purchase starts. At the first press the count
    // becomes 1 and the failure stays; at the second it becomes 2 and the failure is erased.
    BeforeTouch(s, "costume package: buy", [&b] {
        UICostumebuyPopup* p = UICostumebuyPopup::GetInst();
        if (!p) return;
        Say("bond-road: costume package " + BondRoadLabel(p->uCostName) + " gems " + BondRoadLabel(p->uGemCnt) +
            " price " + BondRoadLabel(p->uPrice));
        // The store takes the second purchase.
        if (++b.packageBuys == 2) engine::SdkStandIn::Shared().script().failing.erase("purchase");
    });
    HeadlessScript::Rule result{"costume: result", {}, 1};
    // Waits for built, since the report reads the popup's rows and they have to be there first.
    // The texts, the ownership and the gems are reported before OnCloseClick closes the popup.
    result.when = [] { return UIStoreResultPopup::GetActive() && UIStoreResultPopup::GetInst()->built && BondRoadIdle(); };
    result.act = [] {
        const std::string gems = std::to_string(PlayerCurrency(EUtil::CurrencyType::Gem));
        Say("bond-road: costume bought, result " + CostumeRoadResult() + (OwnsRoadCostume() ? ", costume owned" : "") +
            "; gems " + gems);
        UIStoreResultPopup::GetInst()->OnCloseClick();
    };
    s.rules.push_back(result);
    // The new costume's presentation: its exit answers once the model has emerged.
    HeadlessScript::Rule fresh{"new costume: shown", {}, 1};
    // Added ahead of the closing rule, which waits for the same condition, so that the costume,
    // unit and model are reported while the presentation is still up.
    fresh.when = [] { return UIDirection_ChNew::GetActive() && !UIDirection_ChNew::GetInst()->isEffectPlay && BondRoadIdle(); };
    fresh.act = [] {
        UIDirection_ChNew* p = UIDirection_ChNew::GetInst();
        Say("bond-road: new costume " + std::to_string(p->CostumeId()) + " of unit " + std::to_string(p->UnitId()) + " " +
            BondRoadLabel(p->label_Name) + " model " + (p->Model() ? p->Model()->name() : std::string("-")));
    };
    s.rules.push_back(fresh);
    s.rules.push_back(BondRoadClick("new costume: close",
                                    [] {
                                        return UIDirection_ChNew::GetActive() && !UIDirection_ChNew::GetInst()->isEffectPlay &&
                                               BondRoadIdle();
                                    },
                                    "UIDirection_Chnew/btn_Exit"));
    HeadlessScript::Rule limit{"cash shop: limit", {}, 1};
    // The row answered with a toast instead of its preview: the third press here, or the first on
    // an account that bought the costume on an earlier run.
    limit.when = [&b] { return b.rowPresses > b.previewsSeen && UIStore_Cash::GetActive() && !CostumeRoadToast().empty(); };
    limit.act = [&b] {
        Say(std::string("bond-road: costume row ") + (b.packageBuys > 0 ? "again " : "") + "says \"" + CostumeRoadToast() + "\"" +
            (UICostumePopup::GetActive() ? " with the preview open" : ""));
        // The flag does not end the run by itself: the goal also asks that the shop is no longer
        // active and that the lobby is back.
        b.shopClosed = true;
        UIStore_Cash::GetInst()->OnCloseClick();
    };
    s.rules.push_back(limit);
    // The store's refusal reaches the run before the general message rule answers it.
    HeadlessScript::Rule refusal{"cash shop: store refusal", {}, 1};
    // Limited to the time between the first and second buy press, so common popups before or after
    // it are left to the other rules. Closing the popup here leaves the row free for its second
    // press.
    refusal.when = [&b] { return b.packageBuys == 1 && UICommonPopup::GetActive(); };
    refusal.act = [] {
        Say("bond-road: store refusal says " + ScreenTexts("UICommonPopup"));
        UICommonPopup::SetActive(false);
    };
    s.rules.insert(s.rules.begin(), refusal);
}

}  // namespace

HeadlessScript::Script BondRoad() {
    // The road extends the login script: the login's rules stay in front and this road's rules are
    // appended to them. The name, the goal and the goal text are replaced further down.
    HeadlessScript::Script s = GuestLogin();
    s.name = "bond-road";
    // Clears what an earlier run left behind. The assignment keeps the object in place, so b and
    // the lambdas that capture it go on seeing the live state.
    BondRoadNow() = {};
    auto& b = BondRoadNow();
    // Reads the slot number when it is called. While the script is being built the slot is still
    // 0; the real number is known once the bond screen has listed its slots.
    auto slotPath = [](const char* rest) {
        return "UIKnightsBondPopup/sv_LinkSlot/grid_LinkSlot/Slot_" + std::to_string(BondRoadNow().slot) + rest;
    };
    using St = qoDB::UserUnitLinkSlotData::SlotStatus;
    s.rules.push_back(BondRoadClick("lobby: outdoor", [&b] { return !b.bondOpened && InLobby(); }, "Btn_OutDoor/UnLock"));
    s.rules.push_back(BondRoadClick("contents: knights bond", [&b] { return !b.bondOpened && UIOutside::GetActive() && BondRoadIdle(); },
                            "UIOutside/sv/Row_KnightsBond/obj_Active/btn_Enter"));
    HeadlessScript::Rule seen{"bond screen: slots", {}, 1};
    // The screen can be active before its slots are listed, and FreeSlot() would then return 0 and
    // wrongly report that none is free.
    seen.when = [] { return BondScreen() && !BondScreen()->SyncSlots().empty(); };
    seen.act = [&b] {
        // Picked once and kept. With slot 1 in use and slot 2 empty the road takes 2, then follows
        // that slot through in use to cooling down, though it is no longer free.
        b.slot = FreeSlot();
        b.noSlot = b.slot == 0;
        Say("bond-road: slots " + SlotsReport());
        if (b.noSlot) Say("bond-road: no slot is free to take a unit (held, locked or cooling down): the bond is left as it is");
    };
    s.rules.push_back(seen);
    // A newly opened slot plays its opening first; the row is chosen once it is plainly empty.
    HeadlessScript::Rule emptySlot{"bond: empty slot", {}, 2};
    emptySlot.target = [&b, slotPath] {
        return !b.placed && BondOnTop() && RoadSlotIs(St::EMPTY) ? slotPath("/btn_Slot") : std::string("-");
    };
    s.rules.push_back(emptySlot);
    s.rules.push_back(BondRoadClick("bond choice: unit",
                            [&b] {
                                return !b.chosen && UIKnightsBondCharSelectPopup::GetActive() && BondRoadIdle();
                            },
                            "UIKnightsBondCharSelectPopup/scrollView/grid/" + std::to_string(kBondRoadUnit) +
                                "/btn_Card"));
    // Pressed again only after a refusal: the popup stays with the unit chosen.
    s.rules.push_back(BondRoadClick("bond choice: confirm",
                            [&b] { return b.chosen && UIKnightsBondCharSelectPopup::GetActive() && BondRoadIdle(); },
                            "UIKnightsBondCharSelectPopup/btn_Confirm", 2));
    s.rules.push_back(BondRoadClick("bond level: ok", [] { return UIKnightsBondLevelUpPopup::GetActive() && BondRoadIdle(); },
                            "UIKnightsBondLevelUpPopup/btn_Ok"));
    HeadlessScript::Rule placed{"bond: unit placed", {}, 1};
    // The choice and level popups must be closed first, because BondOnTop() refuses while either
    // is up. The placement is then read from the slot itself and not assumed from the confirm
    // press.
    placed.when = [] { return BondOnTop() && RoadSlotIs(St::USE); };
    placed.act = [&b] {
        b.placed = true;
        Say("bond-road: placed, slots " + SlotsReport());
    };
    s.rules.push_back(placed);
    HeadlessScript::Rule bound{"bond: bound slot", {}, 1};
    bound.target = [&b, slotPath] {
        return b.placed && !b.released && BondOnTop() && RoadSlotIs(St::USE) ? slotPath("/goLinkSlot/card/btn_Card")
                                                                             : std::string("-");
    };
    s.rules.push_back(bound);
    s.rules.push_back(BondRoadClick("bond release: confirm", [] { return UIKnightsBondReleasePopup::GetActive() && BondRoadIdle(); },
                            "UIKnightsBondReleasePopup/btn_Confirm"));
    HeadlessScript::Rule released{"bond: unit released", {}, 1};
    // The cooldown status is the proof of the release. It also needs placed, so a slot that was
    // cooling down for another reason is not reported as this road's work.
    released.when = [&b] { return b.placed && BondOnTop() && RoadSlotIs(St::COOLTIME); };
    released.act = [&b] {
        b.released = true;
        Say("bond-road: released, slots " + SlotsReport());
    };
    s.rules.push_back(released);
    // Two ways lead here: the unit was released, or no slot was free from the start. In the second
    // case the rules in between have not fired, and the road goes straight on to the rating.
    s.rules.push_back(BondRoadClick("bond: close", [&b] { return (b.released || b.noSlot) && BondOnTop(); },
                                    "UIKnightsBondPopup/btn_Close"));
    s.rules.push_back(BondRoadClick("contents: close", [&b] { return b.bondClosed && !BondScreen() && UIOutside::GetActive() && BondRoadIdle(); },
                            "UIOutside/btn_Exit"));
    s.rules.push_back(BondRoadClick("lobby: more", [&b] { return b.contentsClosed && !b.moreOpened && InLobby(); },
                            "Btn_MoreOption/UnLock"));
    s.rules.push_back(BondRoadClick("more: unit ranking", [&b] { return b.moreOpened && !b.boardOpened && !UICharRanking::GetActive() && BondRoadIdle(); },
                            "Btn_CharRanking/UnLock"));
    s.rules.push_back(BondRoadClick("ranking: a unit", [&b] { return !b.boardOpened && UICharRanking::GetActive() && !RatingBoard() && BondRoadIdle(); },
                            "UICharRanking/uRankScrollView/grid/" + std::to_string(kBondRoadRated) + "/btn_Unit"));
    HeadlessScript::Rule board{"board: shown", {}, 1};
    board.when = [] { return RatingBoard() && RatingBoard()->UnitId() == kBondRoadRated && BondRoadIdle(); };
    board.act = [] {
        UICharMarkingPopup* p = RatingBoard();
        Say("bond-road: board of " + std::to_string(p->UnitId()) + ": " + BoardReport());
    };
    s.rules.push_back(board);
    // The other branch of the board. Locked stars cannot be chosen, so neither the star rule nor
    // the rate rule would fire; ratedBefore opens the close rule in their place.
    s.rules.push_back(StepWhen("board: rated before", [&b] {
        return b.boardOpened && !b.starChosen && !b.ratedBefore && RatingBoard() && RatingBoard()->UnitId() == kBondRoadRated &&
               RatingBoard()->IsStarLocked() && BondRoadIdle();
    }, [&b] {
        b.ratedBefore = true;
        Say("bond-road: the board's stars are locked: unit " + std::to_string(kBondRoadRated) + " was rated before");
    }));
    s.rules.push_back(BondRoadClick("board: four stars",
                                    [&b] {
                                        return b.boardOpened && !b.starChosen && !b.ratedBefore && RatingBoard() &&
                                               !RatingBoard()->IsStarLocked() && BondRoadIdle();
                                    },
                                    "UICharMarkingPopup/stars/Star_4"));
    s.rules.push_back(BondRoadClick("board: rate", [&b] { return b.starChosen && !b.rated && RatingBoard() && BondRoadIdle(); },
                            "UICharMarkingPopup/btn_Star"));
    HeadlessScript::Rule rated{"board: rated", {}, 1};
    // Asks for four stars on the board after the rate press, so the report shows the board with
    // the chosen rating on it.
    rated.when = [&b] { return b.rated && RatingBoard() && RatingBoard()->StarCount() == 4 && BondRoadIdle(); };
    rated.act = [] { Say("bond-road: rated: " + BoardReport()); };
    s.rules.push_back(rated);
    s.rules.push_back(BondRoadClick("board: close", [&b] { return (b.rated || b.ratedBefore) && RatingBoard() && BondRoadIdle(); },
                                    "UICharMarkingPopup/btn_Close"));
    s.rules.push_back(BondRoadClick("ranking: close", [&b] { return b.boardClosed && !RatingBoard() && UICharRanking::GetActive() && BondRoadIdle(); },
                            "UICharRanking/btn_Close"));
    // Turns presses into progress. The names must match the rules' names letter for letter: if
    // "bond: close" were renamed in one place, bondClosed would stay false and "contents: close"
    // would wait forever. Assigning replaces any handler held here, so it is done before
    // AddCostumeShopRules registers its own touch hooks.
    s.beforeClick = [&b](const std::string& rule) {
        if (rule == "contents: knights bond") b.bondOpened = true;
        if (rule == "bond choice: unit") b.chosen = true;
        if (rule == "bond: close") b.bondClosed = true;
        if (rule == "contents: close") b.contentsClosed = true;
        if (rule == "lobby: more") b.moreOpened = true;
        if (rule == "ranking: a unit") b.boardOpened = true;
        if (rule == "board: four stars") b.starChosen = true;
        if (rule == "board: rate") b.rated = true;
        if (rule == "board: close") b.boardClosed = true;
        if (rule == "ranking: close") b.rankingClosed = true;
        if (rule == "cash shop: costume tab") b.costumeTab = true;
        if (rule == "cash shop: costume row") ++b.rowPresses;
    };
    AddCostumeShopRules(s, b);
    // Ownership alone is not enough, since an account from an earlier run has the costume at the
    // start. The shopClosed flag makes sure that the road went through the shop first.
    s.goal = [&b] { return b.shopClosed && !UIStore_Cash::GetActive() && InLobby() && OwnsRoadCostume(); };
    s.goalText = "back in the lobby after the knights bond, the unit rating and the costume purchase";
    return s;
}

}  // namespace RoadKit
