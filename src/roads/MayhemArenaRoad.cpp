/*
 * Builds the script that plays one visit to the mayhem arena, as an ordered list of rules that
 * pair a condition with a touch or a step. The conditions read the live screens and one shared
 * MayhemRoadState; the steps and the hooks run before a touch write to that state, and so one
 * rule's outcome opens the condition of a later one. MayhemArenaRoad resets the state, adds the
 * arena rules, lets FormationStationRules add the numbered walk through the formation, then adds
 * the battle, the reason to give up and the goal. Rules that must read a message box go to the
 * front of the list.
 */
#include "roads/MayhemArenaRoad.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/frame/CFunc_FreeBattle.h"
#include "battle/realtime/frame/RtBattle.h"
#include "battle/realtime/hud/UIFreeBattleMayhem.h"
#include "core/CFunc.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "roads/kit/RoadKit.h"
#include "engine/GameObject.h"
#include "screens/arena/ArenaHub.h"
#include "screens/arena/UIArenaMayhemRewardPopup.h"
#include "screens/arena/UIArena_Mayhem.h"
#include "screens/battle_result/UIBattleResult.h"
#include "screens/formation/UIFormationMayhem.h"
#include "screens/adventure/UIGoodsComponent.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "state/ArenaRecords.h"
#include "state/qoTables.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UIScrollView3.h"

namespace RoadKit {

namespace {

// What the road has done so far, for the many moments where a screen looks the same before and
// after a visit. The flags go from false to true and are not turned back during a run;
// MayhemArenaRoad assigns a fresh value for a new one.
struct MayhemRoadState {
    // Set just before the claim button is touched, so that a message box which follows can be read
    // as the claim's refusal.
    bool claimTried = false;
    bool claimDone = false;  // claimed, or its refusal seen
    bool tableSeen = false;
    bool weekSeen = false;
    bool rankingPaged = false;
    bool recordsEnded = false;
    bool startTried = false;
    bool autoPressed = false;  // the formation's automatic formation touched
    bool startRefused = false;
    bool sideToggled = false;  // the battle's enemy-side list touched
    bool sideSeen = false;
    // The count of sent battles when the arena's start was touched, -1 until then. Below 0 it says
    // that the start is still to be touched; from 0 up it is the number to pass: with 3 at the
    // start, the battle is over at 4.
    int32_t battlesBefore = -1;
    // The formation's stations before the start, in turn (FormationStation).
    int32_t station = 0;
    int32_t shownBefore = 0;   // the list's cards before the job filter
    int32_t removedUnit = 0;   // the unit taken off the board back onto the list
    // Tickets held just before the purchase is confirmed; the purchase counts as done once the
    // held amount is above this.
    int32_t entriesBefore = 0;
    bool buyTried = false;
};
// One instance for the whole process. A new run assigns to it and leaves its address as it was,
// which is why FormationStationRules may keep a reference to it inside rules that outlive the
// call.
MayhemRoadState& MayhemRoad() {
    static MayhemRoadState s;
    return s;
}

// Null while the screen is not active. Conditions that follow this pointer test MayhemIdle first,
// so that the short cut of && keeps them from reading through null.
UIArena_Mayhem* MayhemScreen() {
    return UIArena_Mayhem::GetActive() ? UIArena_Mayhem::GetInst() : nullptr;
}

// The arena is up with none of the screens and popups named here over it, so a touch lands on the
// arena itself. Since an active formation also makes this false, the arena's rules rest during the
// whole formation walk without a test of their own.
bool MayhemIdle() {
    return MayhemScreen() && !UIFormationMayhem::GetActive() && !UIStoreResultPopup::GetActive() &&
           !UIArenaMayhemRewardPopup::GetActive() && !UISeasonStartPopup::GetActive() && !MessageOpen();
}

// A running count kept by the battle scene and not by the road, so its growth since the start is
// what matters here, not its value.
int32_t MayhemBattlesSent() {
    return FreeBattle::FreeBattleSceneRoot::SentBattles();
}

// The first test guards against the -1 of a start not yet touched: without it even a count of 0
// would be greater, and the battle would seem over before it began.
bool MayhemBattleOver() {
    return MayhemRoad().battlesBefore >= 0 && MayhemBattlesSent() > MayhemRoad().battlesBefore;
}

// The formation's stations a player goes through before the start: the list filtered by a job and
// back to all, the filter row folded and opened again, a list card's and a board unit's details,
// two placed units swapped, one dragged back onto the list and a free card dragged onto its place,
// the counter's two ticket notes read and closed, and its ticket purchase.
enum FormationStation : int32_t {
    // The values are the order of the walk, as moving on adds one. An info station must be
    // followed directly by its close, because the note rules reach the second by adding one to the
    // first. kJobFilter is 0, the value in a fresh state, and kStationsDone stays last because the
    // start button waits for it.
    kJobFilter, kJobFilterRead, kAllFilter, kFilterFold, kFilterFoldRead, kFilterOpen, kCardTap, kCardRead,
    kCardClose, kBoardTap, kBoardRead, kBoardClose, kSwap, kRemove, kAdd, kTicketInfo, kTicketInfoClose, kChargeInfo,
    kChargeInfoClose, kBuyTap, kBuyAnswer, kStationsDone
};

// Gives the formation screen when none of the popups named here covers it and the deck has all its
// places filled, otherwise null. The full deck makes the walk wait for the automatic formation, so
// that the later stations can count on a unit in the first, second and last place.
UIFormationMayhem* FormationIdle() {
    if (!UIFormationMayhem::GetActive() || MessageOpen() || UIChInfoShowPopup::GetActive() || UISliderBuyPopup::GetActive())
        return nullptr;
    UIFormationMayhem* f = UIFormationMayhem::GetInst();
    return f->Deck() && f->Deck()->Units.size() == static_cast<size_t>(UIFormationMayhem::kMaxUnitCount) ? f : nullptr;
}

// A station's rule is due when the walk has come to it and the screen can take a touch. The walk
// is one number, so rules of two different stations cannot be due in the same look.
bool AtStation(int32_t station) {
    return MayhemRoad().station == station && FormationIdle();
}

// Reads the cards from the grid's children as they stand now, so the result follows the job filter
// with no bookkeeping. Children without the card component or without a unit in chInfo are left
// out, and a missing grid gives an empty list. The pointers are meant for the step that asked: the
// callers here ask again each time rather than keep them.
std::vector<UIListItem_Ch_Mayhem*> ListCards(const UIFormationMayhem& f) {
    std::vector<UIListItem_Ch_Mayhem*> cards;
    if (engine::GameObject* grid = f.grid_Ch.get())
        for (int32_t i = 0; i < grid->transform()->childCount(); ++i)
            if (auto* c = grid->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_Ch_Mayhem>(); c && c->chInfo)
                cards.push_back(c);
    return cards;
}

// Walks from the object up through its parents and puts each name in front: a card C in a grid G
// on a screen S gives C, then G/C, then S/G/C. Null gives an empty string. The list card needs
// this because which card stands in front is known only at the moment of looking.
std::string PathOf(const engine::GameObject* go) {
    std::string path;
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

// Places count from 1 and pos_Units from 0, so place 1 reads entry 0; a place of 0 would turn into
// a huge index, and callers must not pass it. The holder's parent is what the finger takes hold of
// or drops on. An unset holder gives null, which DragOnto answers with false.
engine::GameObject* BoardPosition(const UIFormationMayhem& f, int32_t pos) {
    const auto& holder = f.pos_Units[static_cast<size_t>(pos - 1)];
    return holder ? holder->transform()->parent()->gameObject() : nullptr;
}

// Searches by the unit's own Pos, so the answer does not depend on the order in Units; 0 stands
// for a place without a unit. The deck is followed without a test, which holds because the
// stations that call this have passed FormationIdle.
int32_t UnitAt(const UIFormationMayhem& f, int32_t pos) {
    for (const auto& u : f.Deck()->Units)
        if (u && u->Pos == pos) return u->UnitID;
    return 0;
}

// A finger carries what lies at from onto to.
bool DragOnto(engine::GameObject* from, engine::GameObject* to) {
    using engine::ui::UIDriver;
    if (!from || !to) return false;
    // Drag takes an object and an offset, so the offset is the target's screen point less the
    // source's: from (100, 50) to (300, 80) it is (200, 30). The result speaks of the finger and
    // not of what the game did with the drop, so callers read the deck again afterwards.
    return UIDriver::Drag(from, UIDriver::ScreenPointOf(to) - UIDriver::ScreenPointOf(from));
}

// Adds the rules of the formation walk in station order. Apart from the confirmed purchase, a
// touch rule moves the walk on in its hook before the touch, while a step rule reads the screen
// and moves on itself. Rule and hook find each other by the name string alone: a name changed in
// one of the two places would leave the walk standing at that station.
void FormationStationRules(HeadlessScript::Script& s) {
    auto& w = MayhemRoad();
    auto next = [&w] { ++w.station; };
    s.rules.push_back(TouchWhen("mayhem formation: a job filter", [] { return AtStation(kJobFilter); },
                                "UIFormationMayhem/totalToggle_Unit/label_Job_0"));
    BeforeTouch(s, "mayhem formation: a job filter", [&w, next] {
        // Counted before the touch, as afterwards the list is already the filtered one. The next
        // station prints both numbers, for example 12 of 40.
        w.shownBefore = static_cast<int32_t>(ListCards(*UIFormationMayhem::GetInst()).size());
        next();
    });
    s.rules.push_back(StepWhen("mayhem formation: the job filter read", [] { return AtStation(kJobFilterRead); }, [&w, next] {
        UIFormationMayhem* f = UIFormationMayhem::GetInst();
        Say("mayhem-arena-road: the filter \"" + LabelText(f->label_Jobs[0]->GetComponent<engine::ui::UILabel>()) +
            "\" lists " + std::to_string(ListCards(*f).size()) + " of " + std::to_string(w.shownBefore) + " units");
        next();
    }));
    s.rules.push_back(TouchWhen("mayhem formation: all units", [] { return AtStation(kAllFilter); },
                                "UIFormationMayhem/totalToggle_Unit/label_All"));
    BeforeTouch(s, "mayhem formation: all units", next);
    s.rules.push_back(TouchWhen("mayhem formation: fold the filter", [] { return AtStation(kFilterFold); },
                                "UIFormationMayhem/totalToggle_Unit/btn_SortClose"));
    BeforeTouch(s, "mayhem formation: fold the filter", next);
    // Reads two answers in one step: the row's visibility for the fold, and the list's length for
    // the touch on all units made before it.
    s.rules.push_back(StepWhen("mayhem formation: the filter folded", [] { return AtStation(kFilterFoldRead); }, [next] {
        UIFormationMayhem* f = UIFormationMayhem::GetInst();
        Say("mayhem-arena-road: the filter row is " + std::string(f->totalToggle_Unit->gameObject()->activeInHierarchy() ? "still shown" : "folded") +
            ", the list back to " + std::to_string(ListCards(*f).size()) + " units");
        next();
    }));
    s.rules.push_back(TouchWhen("mayhem formation: open the filter", [] { return AtStation(kFilterOpen); }, "UIFormationMayhem/popupList"));
    BeforeTouch(s, "mayhem formation: open the filter", next);
    // The target is worked out at each look, since the front card depends on the list. The text
    // "-" stands for no target and is given while the list is empty.
    s.rules.push_back(TouchWhen("mayhem formation: a list card", [] { return AtStation(kCardTap); }, [] {
        const auto cards = ListCards(*UIFormationMayhem::GetInst());
        return cards.empty() ? std::string("-") : PathOf(cards.front()->gameObject());
    }));
    BeforeTouch(s, "mayhem formation: a list card", next);
    auto detailRead = [next](const char* what) {
        Say(std::string("mayhem-arena-road: ") + what + " opens the details of \"" +
            LabelText(UIChInfoShowPopup::GetInst()->label_Name.get()) + "\"");
        next();
    };
    // The details popup makes FormationIdle null, so the stations that read or close it cannot go
    // through AtStation and test the popup directly.
    auto detailShown = [](int32_t station) {
        return MayhemRoad().station == station && UIChInfoShowPopup::GetActive() && !MessageOpen();
    };
    s.rules.push_back(StepWhen("mayhem formation: the card's details", [detailShown] { return detailShown(kCardRead); },
                               [detailRead] { detailRead("the list card"); }));
    s.rules.push_back(TouchWhen("mayhem formation: close the card's details", [detailShown] { return detailShown(kCardClose); },
                                "UIChInfoShowPopup/btn_Exit"));
    BeforeTouch(s, "mayhem formation: close the card's details", next);
    s.rules.push_back(TouchWhen("mayhem formation: a board unit", [] { return AtStation(kBoardTap); },
                                "UIFormationMayhem/Slot_Board/1"));
    BeforeTouch(s, "mayhem formation: a board unit", next);
    s.rules.push_back(StepWhen("mayhem formation: the board unit's details", [detailShown] { return detailShown(kBoardRead); },
                               [detailRead] { detailRead("the board's first place"); }));
    s.rules.push_back(TouchWhen("mayhem formation: close the board unit's details", [detailShown] { return detailShown(kBoardClose); },
                                "UIChInfoShowPopup/btn_Exit"));
    BeforeTouch(s, "mayhem formation: close the board unit's details", next);
    s.rules.push_back(StepWhen("mayhem formation: swap two places", [] { return AtStation(kSwap); }, [next] {
        UIFormationMayhem* f = UIFormationMayhem::GetInst();
        // Both units are noted before the drag, and the swap counts only when each is found in the
        // other's place: 11 and 12 must become 12 and 11. If one of the two tests fails the line
        // says that nothing moved.
        const int32_t first = UnitAt(*f, 1), second = UnitAt(*f, 2);
        const bool reached = DragOnto(BoardPosition(*f, 1), BoardPosition(*f, 2));
        Say(std::string("mayhem-arena-road: the first place's unit dragged onto the second") +
            (UnitAt(*f, 1) == second && UnitAt(*f, 2) == first ? ": the two swapped" : ": nothing moved") +
            (reached ? "" : " (the finger missed it)"));
        // The walk goes on whatever the drag did; its result is reported and not required.
        next();
    }));
    s.rules.push_back(StepWhen("mayhem formation: a unit back onto the list", [] { return AtStation(kRemove); }, [&w, next] {
        UIFormationMayhem* f = UIFormationMayhem::GetInst();
        const auto cards = ListCards(*f);
        w.removedUnit = UnitAt(*f, UIFormationMayhem::kMaxUnitCount);
        // Taking the last place leaves the hole at a known position, the one the next station
        // fills. The front card merely serves as a drop point on the list, and the list is tested
        // for being empty first because front() on an empty vector is undefined.
        const bool reached = !cards.empty() && DragOnto(BoardPosition(*f, UIFormationMayhem::kMaxUnitCount), cards.front()->gameObject());
        Say("mayhem-arena-road: the last place's unit dragged onto the list: " + std::to_string(f->Deck()->Units.size()) +
            " placed" + (reached ? "" : " (the finger missed it)"));
        next();
    }));
    // The deck is short of one now: the station goes by the screen, not FormationIdle.
    s.rules.push_back(StepWhen("mayhem formation: a free card onto the empty place", [&w] {
        return w.station == kAdd && UIFormationMayhem::GetActive() && !MessageOpen() && !UIChInfoShowPopup::GetActive();
    }, [next] {
        UIFormationMayhem* f = UIFormationMayhem::GetInst();
        UIListItem_Ch_Mayhem* free = nullptr;
        // Takes the first card in list order that is not marked by IsEquip. The unit taken off a
        // moment ago may therefore be the one that comes back.
        for (UIListItem_Ch_Mayhem* c : ListCards(*f))
            if (!c->IsEquip()) {
                free = c;
                break;
            }
        const std::string name = free ? LabelText(free->label_Name->GetComponent<engine::ui::UILabel>()) : std::string();
        const bool reached = free && DragOnto(free->gameObject(), BoardPosition(*f, UIFormationMayhem::kMaxUnitCount));
        Say("mayhem-arena-road: " + (free ? "the free card \"" + name + "\"" : std::string("no free card")) +
            " dragged onto the empty place: " + std::to_string(f->Deck()->Units.size()) + " placed" +
            (free && !reached ? " (the finger missed it)" : ""));
        // The station after this one goes by FormationIdle again, so the counter's notes are
        // touched once the deck is full.
        next();
    }));
    // The counter's notes: what the entry ticket and the charge ticket are, each closed by its x.
    const std::string counter = "UIFormationMayhem/obj_Goods/com_UIGoods/";
    // Adds the two touches of one note and their hooks: open it at station open, close it at open
    // + 1. The title is read in the closing hook, while the panel still stands. Passing the label
    // as a pointer to a member lets the same lambda serve both notes. The script is held by
    // reference for the calls just below, while the rules themselves keep copies of what they
    // need.
    auto note = [&s, counter, next](int32_t open, const std::string& what, const std::string& button, const std::string& panel,
                                     engine::Ref<engine::GameObject> UIGoodsComponent::*title) {
        s.rules.push_back(TouchWhen("mayhem formation: the " + what + " note", [open] { return AtStation(open); }, counter + button));
        BeforeTouch(s, "mayhem formation: the " + what + " note", next);
        s.rules.push_back(TouchWhen("mayhem formation: close the " + what + " note", [open] { return AtStation(open + 1); },
                                    counter + panel + "/btn_Close"));
        BeforeTouch(s, "mayhem formation: close the " + what + " note", [what, title, next] {
            UIGoodsComponent* g = UIFormationMayhem::GetInst()->com_Goods.get();
            const auto& label = g->*title;
            Say("mayhem-arena-road: the " + what + " note reads \"" +
                LabelText(label ? label->GetComponent<engine::ui::UILabel>() : nullptr) + "\"");
            next();
        });
    };
    note(kTicketInfo, "entry ticket", "btn_TicketInfo", "obj_TicketInfo", &UIGoodsComponent::label_TicketInfoTitle);
    note(kChargeInfo, "charge ticket", "btn_TicketChargeInfo", "obj_TicketChargeInfo", &UIGoodsComponent::label_TicketChargeInfoTitle);
    s.rules.push_back(TouchWhen("mayhem formation: buy entries", [] { return AtStation(kBuyTap); },
                                "UIFormationMayhem/obj_Goods/com_UIGoods/btn_PlayCnt"));
    BeforeTouch(s, "mayhem formation: buy entries", next);
    // One entry is bought where the gems pay for it; otherwise the purchase is left.
    s.rules.push_back(TouchWhen("mayhem formation: one entry bought", [&w] {
        // enableConfirm parts this rule from the next one, so with the slider open and no message
        // exactly one of the two is due. The slider makes FormationIdle null, hence the direct
        // tests.
        return w.station == kBuyAnswer && UISliderBuyPopup::GetActive() && UISliderBuyPopup::GetInst()->enableConfirm && !MessageOpen();
    }, "UISliderBuyPopup/btn_Confirm"));
    s.rules.push_back(TouchWhen("mayhem formation: no entry bought", [&w] {
        return w.station == kBuyAnswer && UISliderBuyPopup::GetActive() && !UISliderBuyPopup::GetInst()->enableConfirm && !MessageOpen();
    }, "UISliderBuyPopup/btn_Exit"));
    // Ends the kBuyAnswer station for all three outcomes: the purchase left, done, or answered by
    // a message. The counter's label may be unset at two levels, and then a null goes to
    // LabelText.
    auto bought = [next](const std::string& how) {
        UIFormationMayhem* f = UIFormationMayhem::GetInst();
        const auto* held = f->com_Goods && f->com_Goods->label_Ticket ? f->com_Goods->label_Ticket->GetComponent<engine::ui::UILabel>() : nullptr;
        Say("mayhem-arena-road: the counter's purchase " + how + ", entries " + LabelText(held));
        next();
    };
    // Confirming does not move the walk on: the station stays until the ticket count has risen or
    // a message has answered. With 3 tickets noted here, the step below waits for at least 4.
    // buyTried keeps that step from comparing with the starting 0, which nearly any held ticket
    // would pass.
    BeforeTouch(s, "mayhem formation: one entry bought", [&w] {
        w.entriesBefore = Tables() ? Tables()->GetUserTicketAmount(UIFormationMayhem::kEnterTicket) : 0;
        w.buyTried = true;
        Say("mayhem-arena-road: one entry bought on \"" + LabelText(UISliderBuyPopup::GetInst()->label_Desc.get()) + "\"");
    });
    BeforeTouch(s, "mayhem formation: no entry bought", [bought] { bought("left (the gems do not pay)"); });
    s.rules.push_back(StepWhen("mayhem formation: the entry bought", [&w] {
        return w.station == kBuyAnswer && w.buyTried && FormationIdle() &&
               Tables()->GetUserTicketAmount(UIFormationMayhem::kEnterTicket) > w.entriesBefore;
    }, [bought] { bought("done"); }));
    // The counter's limit reached, or the purchase refused: its message read (the shared rule closes it).
    s.rules.insert(s.rules.begin(), StepWhen("mayhem formation: the purchase's message", [&w] {
        // A message that appears while the slider is still open does not end the station; this
        // waits until the slider is gone and the message stands over the formation.
        return w.station == kBuyAnswer && UIFormationMayhem::GetActive() && !UISliderBuyPopup::GetActive() && MessageOpen();
    }, [bought] { bought("answered " + ScreenTexts("UICommonPopup")); }));
}

}  // namespace

// Starts from the guest login's rules and adds the road's own. Order matters where two rules can
// hold in the same look, as with the message rules put in front. The finished script holds no
// reference to a local of this function: its lambdas reach the state through MayhemRoad().
HeadlessScript::Script MayhemArenaRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "mayhem-arena-road";
    // Clears what an earlier run in the same process left. With an old battlesBefore the arena's
    // start would not be touched again, and with an old station the formation walk would be
    // skipped.
    MayhemRoad() = {};
    // Ahead of the shared message rule, which closes the box in the same look.
    s.rules.insert(s.rules.begin(), StepWhen("mayhem arena: the claim refused",
                                         [] { return MayhemRoad().claimTried && !MayhemRoad().claimDone && MessageOpen(); },
                                         [] {
                                             MayhemRoad().claimDone = true;
                                             Say("mayhem-arena-road: the claim is refused with its message");
                                         }));
    s.rules.insert(s.rules.begin(), StepWhen("mayhem formation: the start refused",
                                         [] {
                                             // The formation must still be up: a message over it
                                             // after the start was touched is taken as the answer
                                             // to that touch.
                                             return MayhemRoad().startTried && UIFormationMayhem::GetActive() &&
                                                    MessageOpen();
                                         },
                                         [] {
                                             MayhemRoad().startRefused = true;
                                             Say("mayhem-arena-road: the start is refused with its message");
                                         }));
    s.rules.push_back(TouchWhen("lobby: PvP hub", [] { return InLobbyWithoutBattle() && !UIOutDoor_PVP::GetActive() && !MayhemScreen(); },
                           "Btn_OutDoorPVP/UnLock"));
    s.rules.push_back(TouchWhen("PvP hub: mayhem arena", [] { return UIOutDoor_PVP::GetActive() && !MayhemScreen() && !MessageOpen(); },
                           "UIOutDoor_PVP/sv/Row_MayhemArena/btn_Enter"));
    // The claim can end in three ways: this touch followed by the emptied box, a refusal by
    // message, or no reward to claim at all. Each of them sets claimDone, which the tier table
    // waits for.
    s.rules.push_back(TouchWhen("mayhem arena: claim the time reward", [] {
        UIArena_Mayhem* w = MayhemScreen();
        return MayhemIdle() && !MayhemRoad().claimTried && w->btn_Reward && w->btn_Reward->activeSelf();
    }, "UIArena_Mayhem/obj_MyInfo/obj_TimeReward/btn_Reward"));
    s.rules.push_back(TouchWhen("rewards: close", [] { return UIStoreResultPopup::GetActive(); }, "UIStoreResultPopup/btn_Close"));
    s.rules.push_back(StepWhen("mayhem arena: the time reward claimed", [] {
        UIArena_Mayhem* w = MayhemScreen();
        // claimTried is set before the touch and proves nothing alone. The step therefore waits
        // until the reward popup is closed, through MayhemIdle, and the screen shows obj_BoxOff.
        return MayhemIdle() && MayhemRoad().claimTried && !MayhemRoad().claimDone && w->obj_BoxOff && w->obj_BoxOff->activeSelf();
    }, [] {
        MayhemRoad().claimDone = true;
        Say("mayhem-arena-road: the time reward is claimed, its box now " +
            std::string(MayhemScreen()->obj_Box->activeSelf() ? "full" : "empty"));
    }));
    // An account that claimed it before finds the box empty until it fills again: nothing to claim.
    s.rules.push_back(StepWhen("mayhem arena: no time reward to claim", [] {
        UIArena_Mayhem* w = MayhemScreen();
        // Both buttons are tested, so a screen that still shows the claimable one is left to the
        // claim rule.
        return MayhemIdle() && !MayhemRoad().claimTried && !MayhemRoad().claimDone && w->btn_RewardOff &&
               w->btn_RewardOff->activeSelf() && !(w->btn_Reward && w->btn_Reward->activeSelf());
    }, [] {
        MayhemRoad().claimDone = true;
        Say("mayhem-arena-road: the time reward box is empty: nothing to claim");
    }));
    s.rules.push_back(TouchWhen("mayhem arena: tier table", [] { return MayhemIdle() && MayhemRoad().claimDone && !MayhemRoad().tableSeen; },
                           "UIArena_Mayhem/obj_MyInfo/btn_RewardInfo"));
    // tableSeen splits the popup's life in two: while false the table is opened and read, once
    // true it is closed and the arena does not open it again.
    s.rules.push_back(StepWhen("tier table: its rows", [] { return UIArenaMayhemRewardPopup::GetActive() && !MayhemRoad().tableSeen; }, [] {
        MayhemRoad().tableSeen = true;
        Say("mayhem-arena-road: the tier table lists " +
            std::to_string(UIArenaMayhemRewardPopup::GetInst()->tiers.size()) + " tier(s)");
    }));
    s.rules.push_back(TouchWhen("tier table: close", [] { return UIArenaMayhemRewardPopup::GetActive() && MayhemRoad().tableSeen; },
                           "UIArenaMayhemRewardPopup/btn_Exit"));
    // When the arena already shows week 2 this touch is passed over, and the step below holds
    // without it.
    s.rules.push_back(TouchWhen("mayhem arena: week 2", [] { return MayhemIdle() && MayhemRoad().tableSeen && MayhemScreen()->shownWeek != 2 && !MayhemRoad().weekSeen; },
                           "UIArena_Mayhem/obj_Info/btn_Week_2"));
    s.rules.push_back(StepWhen("mayhem arena: week 2 shown", [] { return MayhemIdle() && MayhemScreen()->shownWeek == 2 && !MayhemRoad().weekSeen; }, [] {
        MayhemRoad().weekSeen = true;
        Say("mayhem-arena-road: the second week's buffs are shown");
    }));
    s.rules.push_back(TouchWhen("mayhem arena: ranking", [] { return MayhemIdle() && MayhemRoad().weekSeen && MayhemScreen()->_curTabIndex == 0 && !MayhemRoad().rankingPaged; },
                           "UIArena_Mayhem/Tab_Ranking"));
    s.rules.push_back(StepWhen("mayhem arena: ranking to its last row", [] {
        UIArena_Mayhem* w = MayhemScreen();
        // Ten rows are taken as the first page alone. Index 9, the last of them, is then brought
        // to the front of the list, and once a further page has come the size is past ten and this
        // no longer holds.
        return MayhemIdle() && w->_curTabIndex == 1 && w->_rankDatas && w->_rankDatas->size() == 10;
    }, [] {
        if (UIScrollView3* list = MayhemScreen()->list_Ranking.get()) list->FirstOnChild(9);
    }));
    s.rules.push_back(StepWhen("mayhem arena: ranking paged", [] {
        UIArena_Mayhem* w = MayhemScreen();
        return MayhemIdle() && w->_rankDatas && w->_rankDatas->size() > 10 && !MayhemRoad().rankingPaged;
    }, [] {
        MayhemRoad().rankingPaged = true;
        Say("mayhem-arena-road: the ranking pages to " + std::to_string(MayhemScreen()->_rankDatas->size()) + " players");
    }));
    s.rules.push_back(TouchWhen("mayhem arena: records", [] { return MayhemIdle() && MayhemRoad().rankingPaged && MayhemScreen()->_curTabIndex == 1; },
                           "UIArena_Mayhem/Tab_Record"));
    s.rules.push_back(StepWhen("mayhem arena: records to their last row", [] {
        UIArena_Mayhem* w = MayhemScreen();
        // Scrolls while the screen is on page 1 and still expects more records. The index is the
        // count less one, so 20 records give 19.
        return MayhemIdle() && w->_curTabIndex == 2 && w->_recordDatas && w->currentRecordPage == 1 && w->IsAddRecordItem;
    }, [] {
        UIArena_Mayhem* w = MayhemScreen();
        if (UIScrollView3* list = w->list_Record.get()) list->FirstOnChild(static_cast<int32_t>(w->_recordDatas->size()) - 1);
    }));
    s.rules.push_back(StepWhen("mayhem arena: records ended", [] {
        UIArena_Mayhem* w = MayhemScreen();
        // The end is read from the screen's own marks, page 2 taken and IsAddRecordItem gone
        // false, and not from a number of rows as in the ranking.
        return MayhemIdle() && w->_curTabIndex == 2 && w->currentRecordPage == 2 && !w->IsAddRecordItem && !MayhemRoad().recordsEnded;
    }, [] {
        MayhemRoad().recordsEnded = true;
        Say("mayhem-arena-road: the records end after page 2 with " +
            std::to_string(MayhemScreen()->_recordDatas->size()) + " records");
    }));
    // battlesBefore keeps the road to one battle: after the fight the arena is idle again with
    // recordsEnded still true, and without this test the start would be due a second time.
    s.rules.push_back(TouchWhen("mayhem arena: start", [] { return MayhemIdle() && MayhemRoad().recordsEnded && MayhemRoad().battlesBefore < 0; },
                           "UIArena_Mayhem/btn_BattleStart"));
    s.rules.push_back(TouchWhen("mayhem formation: auto", [] {
        // A deck that is already full on arrival goes to the stations without this touch.
        return UIFormationMayhem::GetActive() && !MessageOpen() && UIFormationMayhem::GetInst()->Deck()->Units.size() <
                                                                      static_cast<size_t>(UIFormationMayhem::kMaxUnitCount);
    }, "UIFormationMayhem/btn_Auto"));
    FormationStationRules(s);
    s.rules.push_back(TouchWhen("mayhem formation: start", [] {
        // The deck is counted again although the walk began with a full one, because the walk
        // itself takes a unit off on its way.
        return MayhemRoad().station >= kStationsDone && UIFormationMayhem::GetActive() && !MessageOpen() && UIFormationMayhem::GetInst()->Deck()->Units.size() ==
                                                                       static_cast<size_t>(UIFormationMayhem::kMaxUnitCount);
    }, "UIFormationMayhem/btn_Start", 2));
    // In the fight the player closes (or opens) the enemy side's list: its wave markers go until
    // the next wave, and the choice is kept for the next battle.
    s.rules.push_back(TouchWhen("mayhem battle: the enemy side's list", [] {
        // GetFMgr is tested before it is followed, as this condition is also asked outside a
        // fight. The touch waits until the fight runs, is not paused, has passed 2 on its clock
        // and has a live list to touch.
        const FreeBattle::FreeBattleManager* battle = CFunc::GetFMgr();
        return battle && battle->IsGameStart && !battle->Pause && battle->PlayTotalTime > 2.0f &&
               FreeBattle::UIMayhemSides_RT::Live();
    }, "UI_FreeBattle/UITeamInfo/UIMayhemSides/toggle_MayhemEnemy"));
    s.rules.push_back(StepWhen("mayhem battle: the enemy side's list kept", [] {
        return MayhemRoad().sideToggled && !MayhemRoad().sideSeen && FreeBattle::UIMayhemSides_RT::Live();
    }, [] {
        MayhemRoad().sideSeen = true;
        FreeBattle::UIMayhemSides_RT* sides = FreeBattle::UIMayhemSides_RT::Live();
        const bool on = sides->toggle_MayhemEnemy && sides->toggle_MayhemEnemy->value();
        // The second argument is the opposite of the state shown, so that it cannot itself produce
        // a match: with the list closed, true goes in, and an answer of false must come from the
        // stored choice.
        const bool kept = CFunc::GetLocalMemoryBool(FreeBattle::UIMayhemSides_RT::kEnemyFlag, !on, true) == on;
        int32_t markers = 0;
        for (const auto& m : sides->obj_ProgressEnemy) markers += m && m->activeSelf() ? 1 : 0;
        Say(std::string("mayhem-arena-road: the enemy side's list is ") + (on ? "open" : "closed") +
            (kept ? ", the choice kept" : ", the choice not kept") + ", " + std::to_string(markers) +
            " wave marker(s) showing");
    }));
    auto [autoButton, autoOn] = AutoBattleRules();
    // Two paths are named, so the rule can leave the result by either of its buttons.
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    s.rules.insert(s.rules.end(), {autoButton, autoOn, RtFightSpeedTouch(), exit});
    // What a touch starts, noted as it is made.
    s.beforeClick = [before = s.beforeClick](const std::string& rule) {
        // The hook already in place was copied into this one and runs first; a plain assignment
        // would drop it. The notes below are made before the touch, so that the flag stands when
        // the touch's effect is looked at.
        if (before) before(rule);
        if (rule == "mayhem arena: claim the time reward") MayhemRoad().claimTried = true;
        if (rule == "mayhem arena: start") MayhemRoad().battlesBefore = MayhemBattlesSent();
        if (rule == "mayhem formation: start") MayhemRoad().startTried = true;
        if (rule == "mayhem formation: auto") MayhemRoad().autoPressed = true;
        if (rule == "mayhem battle: the enemy side's list") MayhemRoad().sideToggled = true;
    };
    // The deck fights with all its places filled: a player holding fewer units (one new to the
    // world, who played only the day) finds the automatic formation short and cannot start.
    s.unavailable = [] {
        // An empty string means that the road can go on. The station must still be the first one,
        // because later the walk takes a unit off on purpose, and that short deck must not pass
        // for a player with too few units. If the deck took 5 and 3 were placed, the reason would
        // name 3 and 5.
        if (!MayhemRoad().autoPressed || MayhemRoad().station != kJobFilter || !UIFormationMayhem::GetActive() || MessageOpen())
            return std::string();
        const size_t placed = UIFormationMayhem::GetInst()->Deck() ? UIFormationMayhem::GetInst()->Deck()->Units.size() : 0;
        if (placed >= static_cast<size_t>(UIFormationMayhem::kMaxUnitCount)) return std::string();
        return "the automatic formation places " + std::to_string(placed) + " units, fewer than the deck's " +
               std::to_string(UIFormationMayhem::kMaxUnitCount) + ": the player holds no more";
    };
    // The idle arena alone is no proof, as it looks the same before the fight; the battle count
    // alone is none either, as the result screen has still to be left.
    s.goal = [] { return MayhemBattleOver() && InLobby() && MayhemIdle(); };
    s.goalText = "back in the mayhem arena after its battle";
    return s;
}

}  // namespace RoadKit
