/*
 * Builds the script that takes a guest through the coin events and mini-games of the events screen
 * and back to the lobby. One number, the station, says how far the road is: a touch on an event's
 * row sets waiting, further rules play that panel, and Next moves to the following station.
 * Conditions are asked again at each look and read the live panels together with the shared state
 * from MiniRoad. The hook at the end notes what a touch is made on, just before it happens, and
 * later rules compare the panel with those notes to know the answer has come. Refusal rules stand
 * in front of the login's message rule.
 */
#include "roads/MiniGameRoad.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/CFunc_ScreenFlags.h"
#include "roads/kit/RoadKit.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "net/SocketManager.h"
#include "screens/adventure/UIOutside.h"
#include "screens/events/EventRewardPanels.h"
#include "screens/events/UIEvent.h"
#include "screens/events/minigames/MiniGamePanels.h"
#include "screens/events/minigames/UIListItem_CollectionEvent_08.h"
#include "screens/events/minigames/WordPanels.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIGetPlaceInfoPopup.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "screens/shop/normal/UIStore.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/shop/summon/UIProbabilityInfoPopup.h"
#include "state/EventRecords.h"
#include "state/ItemInfo.h"
#include "state/qoTables.h"
#include "ui/framework/UILoadingPopup.h"

namespace RoadKit {
namespace {

// The road's stations, in order.
enum Station : int32_t {
    // Next adds one to the station, so the order of these values is the route itself. A new game
    // needs its value at the place where it is to be played, and kLobby must stay first, as a
    // fresh state starts there.
    kLobby = 0,
    kCollect,
    kExchange,
    // No rule waits at this value: both ways out of the exchange shop call Next twice, from
    // kExchange over this one to kWord.
    kExchangeCount,
    kWord,
    kRoulette,
    kTreasure,
    kBingo,
    kBingoList,
    kSlime,
    kSlimePlay,
    kBoard,
    kBoardDice,
    kRoadMap,
    kLeave,
    kAgain,
    kClosedSpin,
    kGoCollect,
    // Reached by pressing a collect step's go button. Where there is none to press, two Next calls
    // lead from kGoCollect past this value to kDone.
    kGoShop,
    kDone,
};

// What the road remembers between looks. Counts and ids that start at -1 mean "not taken yet" and
// are tested for being below 0; treasureSlot and mapId use 0 for the same. A reading taken too
// late would show the state after a touch, so most of these are written by the hook before it.
struct MiniGameRoadState {
    int32_t station = kLobby;
    bool waiting = false;  // the station's touch is made; its answer is awaited
    bool diceTooDear = false;  // the die's purchase asked to go to the shop: too few gems
    // The coin count an answer is compared with, used three times: before the first spin, where -1
    // also says that the spin is not touched yet; at the end of the board walk, for the dice
    // purchase; and before the spin left behind.
    int64_t coinsBefore = -1;
    int64_t goldBefore = -1;
    int32_t pointsBefore = -1;  // the roulette's points before the spin left behind
    // At the roulette this is 1 from the report that the wheel turns until it stops, so that the
    // report is made once. The limit on the slime tower's taps does not go by this but by
    // slimeTaps.
    int32_t taps = 0;
    bool refused = false;  // the spin's refusal message was seen
    bool pageTurned = false;  // the slime tower's ranking was turned to its second page
    bool pageBackAsked = false, pageBack = false;  // ... and back to its first
    bool exchangePlus = false, exchangeMinus = false;  // the count popup's + and - touched
    bool blockGuideSeen = false, diceInfoSeen = false;  // the board's block guide and its dice's places read
    bool mapOpened = false;  // the road map's station opened its stage (or found none closed)
    bool mapRightAsked = false, mapRightSeen = false, mapLeftAsked = false;  // its arrows followed
    bool coinPlacesSeen = false;  // where the bingo's coin is obtained was read
    bool goodsSeen = false;    // a bingo gauge reward's information popup was seen and closed
    bool slimeRewardsSeen = false;  // the slime tower's reward list was seen and closed
    bool slimeRulesSeen = false;    // the slime tower's help was read and closed
    int32_t slimeTaps = 0;          // the slime tower taps made
    // Before its game: the ticket's sources, its purchase (read, cancelled), the claim not reached
    // (its notice) and the ranking's refresh, one after the other.
    int32_t slimeExtra = 0;  // the next of those to take (0 to 4; 5: all taken)
    bool slimeExtraAsked = false;  // the one taken now was touched, its answer not read yet
    // The bingo's greyed buttons, before its stage list: the next stage, then a draw the coins do
    // not pay, each notice read (0 to 1; 2: both taken).
    int32_t bingoExtra = 0;
    bool bingoExtraAsked = false;
    bool wheelStopped = false;  // the spin's end was seen
    bool percentSeen = false;  // the roulette's probabilities were looked at
    bool boardWalked = false;  // the board walk ended on the ship block
    bool coursesSeen = false;  // the board game's course rewards were read
    // What a station's touch was made on, to read its answer by: the collect step claimed, the
    // good or word exchanged (its count before), the treasure slot and the road map stage opened.
    bool collectAsked = false;
    int32_t collectSeq = 0;
    // A panel's currency buttons looked at before its game is played: by station, the next button.
    std::map<int32_t, size_t> infoStep;
    // True from the touch on a currency button until its popup has been read or the wait for one
    // was given up.
    bool infoOpen = false;
    int32_t infoWait = 0;  // looks since a currency button's touch, for one that opens nothing
    // The good or word touched and how often it was bought before. The exchange shop and the word
    // exchange share the pair, and both wait for a shopId below 0 before they touch anything, so
    // the first must put it back to -1 for the second.
    int32_t shopId = -1, buyCountBefore = 0;
    // The slot whose opening was touched, 0 while none is under way. A refusal puts it back to 0,
    // which lets the next closed slot be tried.
    int32_t treasureSlot = 0;
    // Before the first opening: the stage list read and closed, the best treasure chosen (or the
    // panel offers no choice); after it, the closed next stage's and auto open's notices read.
    bool treasureListSeen = false;
    bool treasureChoicesRead = false, treasureChoiceAsked = false, treasureChosen = false;
    // Index of the treasure to touch, the number of choices less one: 4 choices give 3, and an
    // empty list gives -1. That -1 sends the road to close the popup instead of picking;
    // treasureChoicesRead tells it from the -1 of a list not read yet.
    int32_t treasurePick = -1;
    bool treasureDug = false;  // the station's slot opened, or none was left closed
    bool treasureNextAsked = false, treasureNextSeen = false, treasureAutoAsked = false, treasureAutoSeen = false;
    // The text of the first notice, kept so that the second can be told from it while the first is
    // still on the screen.
    std::string treasureToast;
    // The stage touched on the road map. Anything but 0 stops the search for a further closed
    // stage, so the road opens one at most.
    int32_t mapId = 0;
    bool lettersSeen = false;  // the word exchange's letters popup was read
    bool remainSeen = false;   // its leftover letters' popup was read (or nothing was left to sell)
};

// The rules call this at each look and hold no copy of the state, so when a value is put back or
// reset, all of them see it at once.
MiniGameRoadState& MiniRoad() {
    static MiniGameRoadState s;
    return s;
}

// The treasure slots the screen showed closed that the server refused as open already (an earlier
// day's). Kept apart from the road's state, which a refused step takes back.
std::vector<int32_t>& OpenOnServer() {
    static std::vector<int32_t> slots;
    return slots;
}

UIEvent* Events() {
    return UIEvent::GetActive() ? UIEvent::GetInst() : nullptr;
}

// Finds the panel of kind P under the events screen. The result is null when the screen is closed,
// the holder is unset, no child has the component, or the first child that has it is hidden. A
// result that is not null therefore means that this panel is showing, which is how the rules know
// that a touched row has opened its event.
template <class P>
P* Panel() {
    // Asked by many conditions every look: the first panel of the kind is found in place, with
    // no list made of them.
    UIEvent* e = Events();
    engine::GameObject* holder = e ? e->tr_EventPackage.get() : nullptr;
    if (!holder) return nullptr;
    engine::Transform* t = holder->transform();
    for (int32_t i = 0; i < t->childCount(); ++i)
        if (P* p = t->GetChild(i)->gameObject()->GetComponent<P>())
            return p->gameObject()->activeInHierarchy() ? p : nullptr;
    return nullptr;
}

// Nothing is loading and none of the popups named here is up, so the panel can be read and
// touched. Popups outside this list, such as UIGetPlaceInfoPopup, UISliderBuyPopup or those of the
// word and treasure events, have to be tested by the rules that deal with them.
bool Quiet() {
    return !MessageOpen() && !UIStoreResultPopup::GetActive() && !UILoadingPopup::GetActive() &&
           !UIItemExchangePopup::GetActive() && !UISlimeTowerPopup::GetActive() && !UIBingoRewardListPopup::GetActive() &&
           !UIEventRewardListPopup::GetActive() && !UIGoodsInfoPopup::GetActive() && !UISlimeRewardPopup::GetActive();
}

// For rules that open a station: this turns false once the station's touch has set waiting, which
// keeps the touch from being made again. Rules that read an answer compare the station itself.
bool At(int32_t station) {
    return MiniRoad().station == station && !MiniRoad().waiting;
}

// The panel's currency buttons of the station looked at (count: how many it has).
bool InfoDone(int32_t station, size_t count) {
    // Indexing the map adds a 0 for a station not asked about before, so an untouched station
    // counts as having no button done. The count passed must equal the number of buttons given to
    // goodsInfo for that station: a larger one would never be reached.
    return MiniRoad().infoStep[station] >= count;
}

// waiting is cleared together with the step, so that the new station's opening rule can hold. A
// caller that needs it true at the new station must set it after this call.
void Next() {
    ++MiniRoad().station;
    MiniRoad().waiting = false;
}

// The path of the events list's row of an event ("-" while it is not listed).
std::string EventRowPath(int32_t eventId) {
    // The text "-" is the road's answer for "no target now"; the touch rules give it back from
    // their target functions in the same way, and the look passes without a touch. Rows without
    // data are skipped.
    UIEvent* e = Events();
    if (!e) return "-";
    for (const auto& row : e->EventLists())
        if (row && row->Data() && row->Data()->EventID == eventId) return EventListRowPath(row.get());
    return "-";
}

// The event rows the road touches next, each while its condition holds: the one wanted now is
// scrolled to before its touch.
struct WantedRow {
    // Says when the row is wanted. It is the same function as the condition of the row's touch, so
    // scrolling and touching cannot disagree.
    std::function<bool()> when;
    int32_t eventId = 0;
};
std::vector<WantedRow>& WantedRows() {
    // Filled while MiniGameRoad builds its rules and read later by WantedRowPath, a plain function
    // without captures, which is why the list lives here and not among the builder's locals.
    static std::vector<WantedRow> rows;
    return rows;
}
// The first entry whose condition holds decides. The conditions ask for different stations, so two
// of them do not hold at once and the order of the list has no effect.
std::string WantedRowPath() {
    for (const auto& w : WantedRows())
        if (w.when()) return EventRowPath(w.eventId);
    return "-";
}

// The roulette record's coin, the purse every coin event here shares.
int64_t RouletteCoins() {
    // Without tables or the record with rouletteId 8 the answer is -1. Callers work with two
    // readings, one before an action and one after, and not with a single value.
    const qoTables* t = Tables();
    if (!t || !t->EventRouletteInfos) return -1;
    for (const auto& r : *t->EventRouletteInfos)
        if (r && r->rouletteId == 8) return MiniGameKit::Coin(r->ecInfoList, 60);
    return -1;
}

// The roulette record's points; -1 without the record, 0 before its first spin.
int32_t RoulettePoints() {
    const qoTables* t = Tables();
    if (!t || !t->EventRouletteInfos) return -1;
    for (const auto& r : *t->EventRouletteInfos)
        if (r && r->rouletteId == 8) return r->roulleteProgresInfo ? r->roulleteProgresInfo->point : 0;
    return -1;
}

// Asks for the object's own switch and not for that of its parents, so a button can count as shown
// inside a hidden panel; the callers have found the panel showing first. An unset reference counts
// as not shown.
bool SlotShown(const engine::Ref<engine::GameObject>& o) {
    return o && o->activeSelf();
}

// The collect panel's first row with its step, once the panel is quiet.
const UIListItem_CollectionEvent_01* FirstCollectRow() {
    // Null also while a popup is over the panel, so a caller that tests for null waits at the same
    // time for a reward popup to close. Callers then go by the step's isGet: 1 can be claimed, 2
    // is in progress, and 3 is completed.
    auto* p = Panel<UIListItem_EventPackage_Type100>();
    if (!p || !Quiet() || p->Rows().empty()) return nullptr;
    const auto* row = p->Rows()[0].get();
    return row && row->uInfo ? row : nullptr;
}

// The exchange the station touched shows more purchases than before (the reply's count is the
// server's, which the login's snapshot may have shown lower).
bool Bought(const std::vector<std::shared_ptr<qoDB::UserCollectExchangeShopInfo>>& shown) {
    // Without a touched good there is nothing to compare and the answer is false. With a count of
    // 2 noted at the touch, an entry of the same shopId must show 3 or more; a list still showing
    // 2 means that the reply has not been drawn yet.
    if (MiniRoad().shopId < 0) return false;
    for (const auto& e : shown)
        if (e && e->shopId == MiniRoad().shopId && e->buyCount > MiniRoad().buyCountBefore) return true;
    return false;
}

// For "100" and "btn_Info1" this gives
// UIEvent/tr_EventPackage/ListItem_EventPackage_Type100/btn_Info1.
std::string PanelPath(const char* type, const std::string& rest) {
    return std::string("UIEvent/tr_EventPackage/ListItem_EventPackage_Type") + type + "/" + rest;
}

}  // namespace

// Collects the road's rules in a local list and joins them to the guest login's at the end. The
// lambdas kept in the script capture by value or reach the state through MiniRoad(), since the
// builder's locals are gone when the rules run; helpers that capture by reference serve the
// building alone.
HeadlessScript::Script MiniGameRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "minigame-road";
    RetryFromState(s, MiniRoad);
    MiniRoad() = {};
    // Cleared separately, as it lies outside the state reset just above. Slots refused in an
    // earlier run would otherwise be passed over in this one.
    OpenOnServer().clear();
    // A rule with a condition and an action of its own. times is 1 unless stated, and many rules
    // lean on that: a condition such as "one spin has ended" stays true after the action, and the
    // single turn is what keeps the report from being repeated.
    auto rule = [](std::string name, std::function<bool()> when, std::function<void()> act, int32_t times = 1) {
        HeadlessScript::Rule r{std::move(name), {}, times};
        r.when = std::move(when);
        r.act = std::move(act);
        return r;
    };
    // A touch has one function for both questions: a path says touch there now, "-" says not yet.
    // Since the function is asked at each look, it can name objects that are known only at run
    // time.
    auto touch = [](std::string name, std::function<std::string()> target, int32_t times = 1) {
        HeadlessScript::Rule r{std::move(name), {}, times};
        r.target = std::move(target);
        return r;
    };
    // An event's row, touched once the list shows it (scrolled to first where it lies out of view).
    WantedRows().clear();
    // Enters the condition twice, in the touch itself and in WantedRows for the scrolling. It
    // refers to the builder's locals and so is for use during the build, while the rule it returns
    // holds copies of the condition and the event id.
    auto rowTouch = [&](std::string name, std::function<bool()> when, int32_t eventId) {
        WantedRows().push_back({when, eventId});
        return touch(std::move(name), [when, eventId] { return when() ? EventRowPath(eventId) : std::string("-"); });
    };
    // The name must begin with "events: the ", because the hook sets waiting by that beginning.
    // Under another name the row would be touched but the station's further rules would not start.
    auto select = [&](std::string name, int32_t station, int32_t eventId) {
        return rowTouch(std::move(name), [station] { return At(station) && Events() && Quiet(); }, eventId);
    };
    std::vector<HeadlessScript::Rule> rules;
    // Waits until the popup reports itself built, then closes it through its own handler. Several
    // stations pay a reward and Quiet is false while this popup stands, so without this rule the
    // road would stop at the first reward; hence the larger number of turns.
    rules.push_back(rule("result: close", [] { return UIStoreResultPopup::GetActive() && UIStoreResultPopup::GetInst()->built; },
                         [] { UIStoreResultPopup::GetInst()->OnCloseClick(); }, 12));
    rules.push_back(TouchWhen("lobby: events", [] { return At(kLobby) && InLobby() && !Events(); }, "Btn_Event/UnLock"));

    // The collect event: its first reached step claimed.
    rules.push_back(select("events: the collect event", kCollect, 911));
    // Before a panel's game the player touches its currency buttons: each tells where its good is
    // obtained (the places popup read and closed); a button the panel does not show is said so.
    struct InfoButton {
        const char* path;
        const char* name;
    };
    // Adds five rules that take a panel's currency buttons one after the other. infoStep names the
    // button whose turn it is, and infoOpen says that it was touched. A turn ends when the popup
    // was read, when the button is not shown, or when no popup came. With three buttons infoStep
    // runs 0, 1, 2 and ends at 3, where InfoDone lets the game itself begin.
    const auto goodsInfo = [&rules, rule, touch](int32_t station, const char* type, const char* what, std::vector<InfoButton> buttons,
                                                 std::function<bool()> ready) {
        // Tests infoStep against the number of buttons. shown uses the same step as an index, so
        // its callers ask this first and rely on && and the condition operator to leave shown
        // alone when the answer is false.
        const auto turn = [station, buttons, ready] {
            return MiniRoad().station == station && MiniRoad().infoStep[station] < buttons.size() && ready() && Quiet() &&
                   !UIGetPlaceInfoPopup::GetActive();
        };
        // Gives the button's path when it is found showing and "-" otherwise, so the touch rule
        // and the rule for a missing button go by the same test and cannot both hold.
        const auto shown = [station, type, buttons] {
            const std::string path = PanelPath(type, buttons[MiniRoad().infoStep[station]].path);
            return path != "-" && engine::ui::UIDriver::FindShowing(path) ? path : std::string("-");
        };
        const auto named = [station, what, buttons] {
            return std::string("minigame-road: the ") + what + " panel's " + buttons[MiniRoad().infoStep[station]].name;
        };
        const auto count = static_cast<int32_t>(buttons.size());
        // The ending of this name is what the hook looks for to set infoOpen and start the wait at
        // 0. The panel's word in front may vary, the ending may not.
        rules.push_back(touch(std::string(what) + ": where a good is obtained", [turn, shown] {
            return turn() && !MiniRoad().infoOpen ? shown() : std::string("-");
        }, count));
        rules.push_back(rule(std::string(what) + ": a good's button not shown", [turn, shown] {
            return turn() && !MiniRoad().infoOpen && shown() == "-";
        }, [station, what, buttons] {
            Say(std::string("minigame-road: the ") + what + " panel shows no " + buttons[MiniRoad().infoStep[station]].name);
            // Passing the button by here counts as done, the same as reading its popup, so a panel
            // that lacks one still reaches the full count.
            ++MiniRoad().infoStep[station];
        }, count));
        rules.push_back(rule(std::string(what) + ": a good's places shown", [station] {
            return MiniRoad().station == station && MiniRoad().infoOpen && UIGetPlaceInfoPopup::GetActive() && !MessageOpen();
        }, [station, named] {
            UIGetPlaceInfoPopup* g = UIGetPlaceInfoPopup::GetInst();
            Say(named() + ": good " + (g && g->item ? std::to_string(g->item->ItemID) : std::string("-")) + " obtained at " +
                std::to_string(g ? g->listItems.size() : 0) + " place(s)");
            // Cleared while the popup is still open: that is the state the closing rule asks for.
            // The next button has to wait all the same, since turn is false until the popup is
            // gone.
            MiniRoad().infoOpen = false;
            ++MiniRoad().infoStep[station];
        }, count));
        rules.push_back(touch(std::string(what) + ": close a good's places", [station] {
            return MiniRoad().station == station && !MiniRoad().infoOpen && UIGetPlaceInfoPopup::GetActive() && !MessageOpen()
                       ? std::string("UIGetPlaceInfoPopup/btn_Exit")
                       : std::string("-");
        }, count));
        // A button that opens nothing (a season without that currency) is passed by.
        rules.push_back(rule(std::string(what) + ": a good's button answered nothing", [station] {
            // The count goes up inside the condition and stands last, so it grows only in looks
            // where a touched button has left nothing open. The rule acts when the count passes
            // 30, at the 31st such look; the hook sets it back to 0 at the next button's touch.
            return MiniRoad().station == station && MiniRoad().infoOpen && !UIGetPlaceInfoPopup::GetActive() && Quiet() &&
                   ++MiniRoad().infoWait > 30;
        }, [station, named] {
            Say(named() + " opens nothing");
            MiniRoad().infoOpen = false;
            ++MiniRoad().infoStep[station];
        }, count));
    };
    // The station must be waiting, which means its row was touched, and collectAsked must be
    // false, so the buttons come before the claim. Three buttons are listed, matching the 3 that
    // the collect rules below pass to InfoDone.
    goodsInfo(kCollect, "100", "collect",
              {{"btn_Info1", "first currency button"}, {"Goods2/btn_Info2", "second currency button"}, {"Gage/btn_Info3", "stack gauge button"}},
              [] { return MiniRoad().waiting && !MiniRoad().collectAsked && Panel<UIListItem_EventPackage_Type100>(); });
    // On an account that has played it before the step shown may be one still in progress.
    rules.push_back(touch("collect: claim", [] {
        const auto* row = FirstCollectRow();
        const bool ready = MiniRoad().station == kCollect && MiniRoad().waiting && InfoDone(kCollect, 3) && row && !MiniRoad().collectAsked &&
                           row->uInfo->isGet == 1;
        return ready ? PanelPath("100", "uGrid/ListItem_CollectionEvent_01_0/ReceiveBtn") : std::string("-");
    }));
    // The counterpart of the claim: the two conditions differ in isGet alone, so once the first
    // row can be read exactly one of them holds and the station cannot stall between them.
    rules.push_back(rule("collect: nothing to claim", [] {
        const auto* row = FirstCollectRow();
        return MiniRoad().station == kCollect && MiniRoad().waiting && InfoDone(kCollect, 3) && row && !MiniRoad().collectAsked &&
               row->uInfo->isGet != 1;
    }, [] {
        const auto* row = FirstCollectRow();
        Say("minigame-road: the collect event shows step " + std::to_string(row->uInfo->seq) +
            (row->uInfo->isGet == 2 ? " in progress" : " completed") + ", nothing to claim");
        Next();
    }));
    rules.push_back(rule("collect: claimed", [] {
        const auto* row = FirstCollectRow();
        // The claim is known by its effect, the first row showing another step than the one
        // claimed: step 3 noted, step 4 shown. FirstCollectRow is null under a popup, so the
        // reward has been closed by then.
        return MiniRoad().station == kCollect && MiniRoad().collectAsked && row && row->uInfo->seq != MiniRoad().collectSeq;
    }, [] {
        Say("minigame-road: collect step " + std::to_string(MiniRoad().collectSeq) + " received, the group shows step " +
            std::to_string(FirstCollectRow()->uInfo->seq) + " (coins " + std::to_string(RouletteCoins()) + ")");
        Next();
    }));

    // The exchange shop: one unlimited exchange through the count popup.
    rules.push_back(select("events: the exchange shop", kExchange, 912));
    // A shopId of 0 or more means that the good was touched, so the buttons are looked at before
    // that.
    goodsInfo(kExchange, "101", "exchange",
              {{"btn_Info1", "first currency button"}, {"Goods2/btn_Info2", "second currency button"}, {"Gage/btn_Info3", "stack gauge button"}},
              [] { return MiniRoad().waiting && MiniRoad().shopId < 0 && Panel<UIListItem_EventPackage_Type101>(); });
    rules.push_back(touch("exchange: the good", [] {
        auto* p = Panel<UIListItem_EventPackage_Type101>();
        if (MiniRoad().station != kExchange || !MiniRoad().waiting || !p || !Quiet() || MiniRoad().shopId >= 0 || !InfoDone(kExchange, 3)) return std::string("-");
        const auto rows = p->Rows();
        // A row without data or with its button hidden gives no target here; the hidden button is
        // taken up by the next rule, while missing rows or data are simply waited for.
        if (rows.empty() || !rows[0]->uInfo || !SlotShown(rows[0]->Btn_Change)) return std::string("-");
        return PanelPath("101", "uView/uGrid/" + rows[0]->gameObject()->name() + "/Btn_Change");
    }));
    rules.push_back(rule("exchange: nothing to exchange", [] {
        auto* p = Panel<UIListItem_EventPackage_Type101>();
        if (MiniRoad().station != kExchange || !MiniRoad().waiting || !p || !Quiet() || MiniRoad().shopId >= 0 || !InfoDone(kExchange, 3)) return false;
        const auto rows = p->Rows();
        // An empty list does not count as nothing to exchange, since the panel may not have its
        // rows yet.
        return !rows.empty() && rows[0]->uInfo && !SlotShown(rows[0]->Btn_Change);
    }, [] {
        Say("minigame-road: the exchange shop's first good cannot be exchanged now");
        Next();
        Next();
    }));
    // The count popup's + and -, each read, back to one before the exchange.
    rules.push_back(touch("exchange: one more", [] {
        // The popup's three touches follow one another by two flags that the hook sets before each
        // touch: + while exchangePlus is false, - once it is true, and the exchange itself once
        // exchangeMinus is true too. UIItemExchangePopup is one of Quiet's popups, so the rules on
        // the panel below rest meanwhile.
        const bool ready = MiniRoad().station == kExchange && UIItemExchangePopup::GetActive() && !MiniRoad().exchangePlus;
        return ready ? std::string("UIItemExchangePopup/btn_Plus") : std::string("-");
    }));
    rules.push_back(touch("exchange: one less", [] {
        const bool ready = MiniRoad().station == kExchange && UIItemExchangePopup::GetActive() && MiniRoad().exchangePlus && !MiniRoad().exchangeMinus;
        return ready ? std::string("UIItemExchangePopup/btn_Minus") : std::string("-");
    }));
    rules.push_back(touch("exchange: one", [] {
        const bool ready = MiniRoad().station == kExchange && UIItemExchangePopup::GetActive() && MiniRoad().exchangeMinus;
        return ready ? std::string("UIItemExchangePopup/gChangeBtn") : std::string("-");
    }));
    rules.push_back(rule("exchange: done", [] {
        auto* p = Panel<UIListItem_EventPackage_Type101>();
        // Quiet waits for both the count popup and the reward popup to be gone; the rise in the
        // purchase count is what proves the exchange.
        return MiniRoad().station == kExchange && p && Quiet() && Bought(p->Shown());
    }, [] {
        auto* p = Panel<UIListItem_EventPackage_Type101>();
        Say("minigame-road: exchanged 1, balloon \"" + p->BalloonText() + "\", pose " + p->Pose());
        // Freed for the word exchange, whose rules wait for a shopId below 0. Left set, it would
        // keep the next station from touching a word.
        MiniRoad().shopId = -1;
        Next();
        Next();
    }));

    // The word exchange: the first word, whose letters are all held.
    rules.push_back(select("events: the word exchange", kWord, 919));
    // The first word whose letters are all held (not the leftover letters' row, which sells them
    // back); none when the words are sold out or short.
    auto exchangeableWord = [] {
        // The hook calls this once more just before the touch, while shopId is still -1, and so
        // gets the same row the touch is aimed at. After that shopId is set and the answer is null
        // until the station ends, which keeps a second word from being exchanged.
        auto* p = Panel<UIListItem_EventPackage_Type102>();
        UIListItem_CollectionEvent_03* word = nullptr;
        if (MiniRoad().station == kWord && MiniRoad().waiting && p && Quiet() && MiniRoad().shopId < 0)
            for (auto* row : p->Rows())
                if (row && row->uInfo && SlotShown(row->btn_Change) && !SlotShown(row->gRemainAll)) {
                    word = row;
                    break;
                }
        return word;
    };
    rules.push_back(touch("word: exchange", [exchangeableWord] {
        UIListItem_CollectionEvent_03* word = exchangeableWord();
        if (!word) return std::string("-");
        return PanelPath("102", "uView/uGrid/" + word->gameObject()->name() + "/btn_Change");
    }));
    rules.push_back(rule("word: nothing to exchange", [exchangeableWord] {
        auto* p = Panel<UIListItem_EventPackage_Type102>();
        // exchangeableWord is null for several reasons, so its guards are repeated here: with them
        // all true and the rows present, null can only mean that no word is open for exchange.
        return MiniRoad().station == kWord && MiniRoad().waiting && p && Quiet() && MiniRoad().shopId < 0 && !p->Rows().empty() &&
               !exchangeableWord();
    }, [] {
        Say("minigame-road: no word can be exchanged with the letters held");
        Next();
    }));
    // Then the letters popup and the leftover letters' popup, each read and closed; the leftover
    // letters are not sold, as the sale pays coins that the later stations count.
    auto wordBought = [] {
        // The two word popups are not among those Quiet knows and are tested here. This stays true
        // until shopId is put back at the end of the station; in between, lettersSeen and
        // remainSeen put the letters, the leftovers and the ending in order.
        auto* p = Panel<UIListItem_EventPackage_Type102>();
        return MiniRoad().station == kWord && p && Quiet() && Bought(p->Shown()) && !UICollectWordPopup::GetActive() &&
               !UIChangeRemainWordPopup::GetActive();
    };
    auto remainRow = []() -> UIListItem_CollectionEvent_03* {
        // The row that exchangeableWord passes over, known by its gRemainAll mark. Null when the
        // panel or such a row is missing, or when the row has no data.
        auto* p = Panel<UIListItem_EventPackage_Type102>();
        if (p)
            for (auto* row : p->Rows())
                if (row && row->uInfo && SlotShown(row->gRemainAll)) return row;
        return nullptr;
    };
    rules.push_back(touch("word: the letters", [wordBought] {
        return wordBought() && !MiniRoad().lettersSeen ? PanelPath("102", "btn_GetInfo") : std::string("-");
    }));
    rules.push_back(rule("word: the letters listed", [] {
        return MiniRoad().station == kWord && !MiniRoad().lettersSeen && UICollectWordPopup::GetActive();
    }, [] {
        const UICollectWordPopup* p = UICollectWordPopup::GetInst();
        std::string text;
        // Writes each letter as its id and amount, with a mark when the sprite has the row's
        // falseColor, such as "101 x2, 102 x1 greyed". There may be fewer rows than letters, so
        // the index is checked before a row is read.
        for (size_t i = 0; i < p->numList.size(); ++i)
            text += (i ? ", " : "") + std::to_string(p->numList[i].NeedId) + " x" + std::to_string(p->numList[i].Amount) +
                    (p->rows.size() > i && p->rows[i]->uSprite && p->rows[i]->uSprite->color() == p->rows[i]->falseColor ? " greyed" : "");
        Say("minigame-road: the letters popup lists " + text);
        // Set with the popup still open, because the closing rule below asks for the flag: the
        // list is read first and closed after.
        MiniRoad().lettersSeen = true;
    }));
    rules.push_back(touch("word: close the letters", [] {
        return MiniRoad().station == kWord && MiniRoad().lettersSeen && UICollectWordPopup::GetActive() ? std::string("UICollectWordPopup/btn_Exit")
                                                                                                       : std::string("-");
    }));
    rules.push_back(touch("word: the leftover letters", [wordBought, remainRow] {
        UIListItem_CollectionEvent_03* row = remainRow();
        const bool ready = wordBought() && MiniRoad().lettersSeen && !MiniRoad().remainSeen && row && SlotShown(row->btn_Change);
        return ready ? PanelPath("102", "uView/uGrid/" + row->gameObject()->name() + "/btn_Change") : std::string("-");
    }));
    rules.push_back(rule("word: the leftover letters counted", [] {
        return MiniRoad().station == kWord && !MiniRoad().remainSeen && UIChangeRemainWordPopup::GetActive();
    }, [] {
        const UIChangeRemainWordPopup* p = UIChangeRemainWordPopup::GetInst();
        Say("minigame-road: the leftover letters popup counts " + (p->label_Count ? p->label_Count->text() : std::string("-")) + " in " +
            std::to_string(p->rows.size()) + " letter(s), reward icon " + (p->rewardIcon ? "shown" : "none"));
        MiniRoad().remainSeen = true;
    }));
    rules.push_back(touch("word: close the leftover letters", [] {
        return MiniRoad().station == kWord && MiniRoad().remainSeen && UIChangeRemainWordPopup::GetActive()
                   ? std::string("UIChangeRemainWordPopup/btn_Exit")
                   : std::string("-");
    }));
    rules.push_back(rule("word: no letter left", [wordBought, remainRow] {
        UIListItem_CollectionEvent_03* row = remainRow();
        // Holds both when there is no leftover row and when its button is hidden. remainSeen is
        // then set as if the popup had been read, since the end of the station waits for it.
        return wordBought() && MiniRoad().lettersSeen && !MiniRoad().remainSeen && !(row && SlotShown(row->btn_Change));
    }, [] {
        Say("minigame-road: no leftover letter to sell");
        MiniRoad().remainSeen = true;
    }));
    rules.push_back(rule("word: done", [wordBought] { return wordBought() && MiniRoad().remainSeen; }, [] {
        auto* p = Panel<UIListItem_EventPackage_Type102>();
        Say("minigame-road: the word is exchanged; " + std::to_string(p->Shown().size()) + " rows with the leftover letters");
        // Put back to -1, which also ends wordBought, so none of the word rules can hold again.
        MiniRoad().shopId = -1;
        Next();
    }));

    // The roulette: one spin to its end.
    rules.push_back(select("events: the roulette", kRoulette, 913));
    // coinsBefore is below 0 until the spin is touched, so the coin button is looked at before any
    // coin is spent.
    goodsInfo(kRoulette, "103", "roulette", {{"uCurrencySprite", "coin button"}}, [] {
        auto* p = Panel<UIListItem_EventPackage_Type103>();
        return MiniRoad().waiting && p && p->SpinsEnded() == 0 && !p->IsRolling() && MiniRoad().coinsBefore < 0;
    });
    rules.push_back(touch("roulette: play", [] {
        auto* p = Panel<UIListItem_EventPackage_Type103>();
        const bool ready = MiniRoad().station == kRoulette && MiniRoad().waiting && p && Quiet() && p->SpinsEnded() == 0 &&
                           !p->IsRolling() && MiniRoad().coinsBefore < 0 && InfoDone(kRoulette, 1);
        return ready ? PanelPath("103", "btn_Play") : std::string("-");
    }));
    rules.push_back(rule("roulette: turning", [] {
        auto* p = Panel<UIListItem_EventPackage_Type103>();
        // taps is 0 for the first look at a rolling wheel and 1 from then on. The report is made
        // during the turn because the lock on the back key is to be read while the spin lasts.
        return MiniRoad().station == kRoulette && p && p->IsRolling() && MiniRoad().taps == 0;
    }, [] {
        MiniRoad().taps = 1;
        Say(std::string("minigame-road: the wheel turns, back key locked ") + (CFunc::ScreenState.IsSlotPlay ? "yes" : "no"));
    }));
    rules.push_back(rule("roulette: stopped", [] {
        auto* p = Panel<UIListItem_EventPackage_Type103>();
        // SpinsEnded is the panel's own count of finished spins. Together with Quiet it means that
        // the wheel stands still and the reward popup is closed, so the coins read here are those
        // after the spin.
        return MiniRoad().station == kRoulette && p && p->SpinsEnded() == 1 && Quiet();
    }, [] {
        Say("minigame-road: the wheel stopped on its slot, coins " + std::to_string(MiniRoad().coinsBefore) + " -> " +
            std::to_string(RouletteCoins()) + ", back key locked " + (CFunc::ScreenState.IsSlotPlay ? "yes" : "no"));
        // The progress steps' icons: each shown with its points, claimable or received.
        std::string icons;
        for (const auto& com : Panel<UIListItem_EventPackage_Type103>()->RewardComs) {
            // Steps without an item are left out. The claimable mark is looked at first, then the
            // received one, and a step with neither is ahead, which gives a line such as "10
            // received, 20 claimable, 30 ahead".
            if (!com || !com->ItemInfo()) continue;
            const bool now = com->obj_RewardNow && com->obj_RewardNow->activeSelf();
            const bool done = com->obj_Complete && com->obj_Complete->activeSelf();
            icons += (icons.empty() ? "" : ", ") + (com->label_MissionCount ? com->label_MissionCount->text() : std::string()) +
                     (now ? " claimable" : done ? " received" : " ahead");
        }
        Say("minigame-road: roulette progress icons " + (icons.empty() ? std::string("none") : icons));
        MiniRoad().taps = 0;
        MiniRoad().wheelStopped = true;
    }));
    // Its probabilities, looked at and closed.
    rules.push_back(touch("roulette: the probabilities", [] {
        // wheelStopped is set by the report above, so the probabilities follow the spin's result.
        // percentSeen is set by the hook of the closing touch, and the rule after that moves the
        // road on once the popup has gone.
        const bool ready = MiniRoad().station == kRoulette && MiniRoad().wheelStopped && !MiniRoad().percentSeen &&
                           Panel<UIListItem_EventPackage_Type103>() && Quiet() && !UIProbabilityInfoPopup::GetActive();
        return ready ? PanelPath("103", "btn_Percent") : std::string("-");
    }));
    rules.push_back(touch("roulette: close the probabilities", [] {
        const bool ready = MiniRoad().station == kRoulette && UIProbabilityInfoPopup::GetActive() && !MiniRoad().percentSeen;
        return ready ? std::string("UIProbabilityInfoPopup/btn_Exit") : std::string("-");
    }));
    rules.push_back(rule("roulette: on", [] {
        return MiniRoad().station == kRoulette && MiniRoad().percentSeen && !UIProbabilityInfoPopup::GetActive() && Quiet();
    }, [] { Next(); }));
    // A refused spin: its message, then on with the road, nothing locked.
    rules.push_back(rule("roulette: refused", [] {
        auto* p = Panel<UIListItem_EventPackage_Type103>();
        // refused was set by the rule at the front of the list while the message stood; here the
        // message is closed. The spin count of 0 and the resting wheel tell this from a spin that
        // went through.
        return MiniRoad().station == kRoulette && MiniRoad().refused && p && Quiet() && p->SpinsEnded() == 0 && !p->IsRolling();
    }, [] {
        Say(std::string("minigame-road: the spin was refused, back key locked ") + (CFunc::ScreenState.IsSlotPlay ? "yes" : "no"));
        Next();
    }));

    // The treasure hunt: one slot opened.
    rules.push_back(select("events: the treasure hunt", kTreasure, 914));
    goodsInfo(kTreasure, "106", "treasure", {{"btn_Info1", "coin button"}},
              [] { return MiniRoad().waiting && Panel<UIListItem_EventPackage_Type106>() && !MiniRoad().treasureListSeen; });
    // The stage list first: each stage's title and the header's, then closed.
    auto treasurePopups = [] { return UITreasureListPopup::GetActive() || UISelectTreasurePopup::GetActive(); };
    // The ground condition of the steps before a slot is opened: the row touched, the coin button
    // done and the panel bare. The two treasure popups are outside Quiet's list, which is why they
    // are asked for separately.
    auto treasureIdle = [treasurePopups] {
        return MiniRoad().station == kTreasure && MiniRoad().waiting && InfoDone(kTreasure, 1) && Panel<UIListItem_EventPackage_Type106>() &&
               Quiet() && !treasurePopups();
    };
    rules.push_back(touch("treasure: the stage list", [treasureIdle] {
        return treasureIdle() && !MiniRoad().treasureListSeen ? PanelPath("106", "btn_Stage") : std::string("-");
    }));
    rules.push_back(rule("treasure: the stage list read", [] {
        UITreasureListPopup* l = UITreasureListPopup::GetActive() ? UITreasureListPopup::GetInst() : nullptr;
        return MiniRoad().station == kTreasure && !MiniRoad().treasureListSeen && l && !MessageOpen();
    }, [] {
        UITreasureListPopup* l = UITreasureListPopup::GetInst();
        std::string titles;
        int32_t best = 0;
        // Titles are joined in list order and the marks for the best are counted and not assumed
        // to be one. The header is a separate object and may lack the row component, in which case
        // "-" is printed.
        for (const auto& row : l->rows) {
            if (!row) continue;
            titles += (titles.empty() ? "" : ", ") + LabelText(row->uTitle.get());
            if (row->gBest && row->gBest->activeSelf()) ++best;
        }
        const auto* header = l->gBestStage ? l->gBestStage->GetComponent<UIListItem_TreasureList>() : nullptr;
        Say("minigame-road: treasure stage list " + (titles.empty() ? std::string("empty") : titles) + " (" + std::to_string(best) +
            " marked best), header " + (header ? LabelText(header->uTitle.get()) : std::string("-")));
        MiniRoad().treasureListSeen = true;
    }));
    rules.push_back(touch("treasure: close the stage list", [] {
        const bool ready = MiniRoad().station == kTreasure && MiniRoad().treasureListSeen && UITreasureListPopup::GetActive() && !MessageOpen();
        return ready ? std::string("UITreasureListPopup/btn_Exit") : std::string("-");
    }));
    // The best treasure is chosen before the stage's first opening; once a slot is open the
    // panel offers no choice and the road says so.
    rules.push_back(touch("treasure: choose the best treasure", [treasureIdle] {
        auto* p = Panel<UIListItem_EventPackage_Type106>();
        // The button's visibility parts this touch from the rule below, which takes the case where
        // it is hidden. treasureChoiceAsked is set by the confirming touch later on, and keeps the
        // popup from being opened again after that.
        const bool ready = treasureIdle() && MiniRoad().treasureListSeen && !MiniRoad().treasureChosen && !MiniRoad().treasureChoiceAsked &&
                           SlotShown(p->btn_SelectReward);
        return ready ? PanelPath("106", "btn_SelectReward") : std::string("-");
    }));
    rules.push_back(rule("treasure: no choice offered", [treasureIdle] {
        auto* p = Panel<UIListItem_EventPackage_Type106>();
        return treasureIdle() && MiniRoad().treasureListSeen && !MiniRoad().treasureChosen && !MiniRoad().treasureChoiceAsked &&
               !SlotShown(p->btn_SelectReward);
    }, [] {
        auto* p = Panel<UIListItem_EventPackage_Type106>();
        const bool done = SlotShown(p->btn_SelectReward_Complete);
        Say(std::string("minigame-road: the treasure hunt offers no choice of its best treasure now (") +
            (done ? "chosen" : "a slot is open") + ")");
        // Set although nothing was chosen just now: the flag means that the question is settled,
        // and the opening of a slot waits for it.
        MiniRoad().treasureChosen = true;
    }));
    rules.push_back(rule("treasure: the choices read", [] {
        UISelectTreasurePopup* c = UISelectTreasurePopup::GetActive() ? UISelectTreasurePopup::GetInst() : nullptr;
        return MiniRoad().station == kTreasure && c && !MiniRoad().treasureChoicesRead && !MessageOpen();
    }, [] {
        UISelectTreasurePopup* c = UISelectTreasurePopup::GetInst();
        std::string names;
        // The names come from the child called "Label"; an item without one is missing from the
        // printed list but still counts for the pick, which goes by the number of items.
        for (const auto& row : c->uItems)
            if (row)
                if (engine::Transform* label = row->transform()->Find("Label"))
                    names += (names.empty() ? "" : ", ") + LabelText(label->gameObject()->GetComponent<engine::ui::UILabel>());
        Say("minigame-road: the best treasure's choices " + (names.empty() ? std::string("none") : names) + ", select button " +
            (SlotShown(c->btn_Select) ? "open" : "closed"));
        MiniRoad().treasureChoicesRead = true;
        // The last one listed, so that the choice is one the first would not show by chance.
        MiniRoad().treasurePick = static_cast<int32_t>(c->uItems.size()) - 1;
    }));
    rules.push_back(touch("treasure: close the empty choice", [] {
        const bool ready = MiniRoad().station == kTreasure && MiniRoad().treasureChoicesRead && MiniRoad().treasurePick < 0 &&
                           UISelectTreasurePopup::GetActive() && !MessageOpen();
        return ready ? std::string("UISelectTreasurePopup/btn_Exit") : std::string("-");
    }));
    rules.push_back(touch("treasure: pick a treasure", [] {
        UISelectTreasurePopup* c = UISelectTreasurePopup::GetActive() ? UISelectTreasurePopup::GetInst() : nullptr;
        // selectIndex below 0 means that the popup has nothing selected. Once the pick has raised
        // it, this target is gone and the confirming rule takes over, so the two follow each other
        // without a flag.
        const bool ready = MiniRoad().station == kTreasure && MiniRoad().treasureChoicesRead && MiniRoad().treasurePick >= 0 && c &&
                           c->selectIndex < 0 && !MessageOpen();
        return ready ? "UISelectTreasurePopup/uGrid/Item_" + std::to_string(MiniRoad().treasurePick) : std::string("-");
    }));
    rules.push_back(touch("treasure: confirm the choice", [] {
        UISelectTreasurePopup* c = UISelectTreasurePopup::GetActive() ? UISelectTreasurePopup::GetInst() : nullptr;
        const bool ready = MiniRoad().station == kTreasure && c && c->selectIndex >= 0 && !MiniRoad().treasureChoiceAsked &&
                           SlotShown(c->btn_Select) && !MessageOpen();
        return ready ? std::string("UISelectTreasurePopup/btn_Select") : std::string("-");
    }));
    rules.push_back(rule("treasure: chosen", [treasureIdle] {
        // treasureIdle needs the choice popup gone and the panel quiet, so the icon below is read
        // after the choice has been dealt with.
        return treasureIdle() && MiniRoad().treasureChoiceAsked && !MiniRoad().treasureChosen;
    }, [] {
        auto* p = Panel<UIListItem_EventPackage_Type106>();
        // The panel's treasure icon shows the one chosen: its name and amount.
        auto shown = [p](const char* path) {
            // Find gives null for a path that does not exist, and a label that is hidden counts
            // like a missing one; both print "-". The index is printed plus one, so that index 3
            // reads as treasure 4.
            engine::Transform* t = p->TreasureItem ? p->TreasureItem->transform()->Find(path) : nullptr;
            return t && t->gameObject()->activeInHierarchy() ? LabelText(t->gameObject()->GetComponent<engine::ui::UILabel>()) : std::string("-");
        };
        Say("minigame-road: best treasure " + std::to_string(MiniRoad().treasurePick + 1) + " chosen, the panel shows " +
            shown("UIListItem_Item/label_ItemName") + " " + shown("UIListItem_Item/itemObj/label_ItemNumber") + ", the choice " +
            (SlotShown(p->btn_SelectReward) ? "still offered" : "closed"));
        MiniRoad().treasureChosen = true;
    }));
    rules.push_back(rule("treasure: nothing to choose", [treasureIdle] {
        return treasureIdle() && MiniRoad().treasureChoicesRead && MiniRoad().treasurePick < 0 && !MiniRoad().treasureChosen;
    }, [] {
        Say("minigame-road: the best treasure's choice lists nothing, closed");
        MiniRoad().treasureChosen = true;
    }));
    // The first slot still closed.
    auto closedSlot = [] {
        // Gives nothing once a slot has been touched or opened, so a single opening is under way
        // at a time. With slots 1 to 4 shown closed and 1 and 2 refused by the server, both are in
        // OpenOnServer and 3 is the next one given.
        auto* p = Panel<UIListItem_EventPackage_Type106>();
        UIListItem_CollectionEvent_05* closed = nullptr;
        if (MiniRoad().station == kTreasure && MiniRoad().waiting && p && Quiet() && MiniRoad().treasureChosen && !UISelectTreasurePopup::GetActive() &&
            p->Openings() == 0 && MiniRoad().treasureSlot == 0)
            for (const auto& slot : p->Slots)
                if (slot && slot->uSlot && !slot->uSlot->open &&
                    std::find(OpenOnServer().begin(), OpenOnServer().end(), slot->uSlot->slot) == OpenOnServer().end()) {
                    closed = slot.get();
                    break;
                }
        return closed;
    };
    // One slot opens; each one the server refuses as opened before (an earlier day's) is passed
    // over and the next closed one touched, as many as the stage has.
    rules.push_back(touch("treasure: open a slot", [closedSlot] {
        UIListItem_CollectionEvent_05* slot = closedSlot();
        if (!slot) return std::string("-");
        return PanelPath("106", "uGrid/" + slot->gameObject()->name() + "/btn_Slot");
    }, 16));
    rules.push_back(rule("treasure: no closed slot", [closedSlot] {
        auto* p = Panel<UIListItem_EventPackage_Type106>();
        // closedSlot is also null when it is simply not the time to dig. Its guards are therefore
        // repeated here, and the list must not be empty, so that null is left with one meaning: no
        // closed slot remains.
        return MiniRoad().station == kTreasure && MiniRoad().waiting && p && Quiet() && MiniRoad().treasureChosen &&
               !UISelectTreasurePopup::GetActive() && p->Openings() == 0 && MiniRoad().treasureSlot == 0 && !MiniRoad().treasureDug && !p->Slots.empty() && !closedSlot();
    }, [] {
        Say("minigame-road: every treasure slot of the stage is open");
        MiniRoad().treasureDug = true;
    }));
    rules.push_back(rule("treasure: opened", [] {
        auto* p = Panel<UIListItem_EventPackage_Type106>();
        // Quiet makes this wait until the reward has been closed. The count of openings stays at 1
        // afterwards, so the rule relies on its single turn.
        return MiniRoad().station == kTreasure && p && p->Openings() == 1 && Quiet();
    }, [] {
        auto* p = Panel<UIListItem_EventPackage_Type106>();
        const auto& rec = p->Record();
        // Looked up in the panel's record by the number of the slot that was touched; it stays 0
        // when the record has no such slot.
        int32_t reward = 0;
        if (rec && rec->stage)
            for (const auto& slot : *rec->stage)
                if (slot && slot->slot == MiniRoad().treasureSlot) reward = slot->rewardId;
        Say("minigame-road: treasure slot " + std::to_string(MiniRoad().treasureSlot) + " opened, its reward " + std::to_string(reward));
        MiniRoad().treasureDug = true;
    }));
    // The stage's closed buttons each tell why in a notice: the next stage while the best treasure
    // lies buried, the auto opening before it is found. An open one is only named.
    auto treasureAfter = [] {
        // Holds from the moment the digging is settled, whether a slot was opened or none was left
        // closed, because both set treasureDug.
        return MiniRoad().station == kTreasure && MiniRoad().treasureDug && Panel<UIListItem_EventPackage_Type106>() && Quiet();
    };
    rules.push_back(touch("treasure: the closed next stage", [treasureAfter] {
        auto* p = Panel<UIListItem_EventPackage_Type106>();
        // Touched only while no notice is on the screen, so the next one to appear belongs to this
        // button.
        const bool ready = treasureAfter() && !MiniRoad().treasureNextAsked && !MiniRoad().treasureNextSeen && SlotShown(p->btn_NextStageDis) &&
                           ShownToastText().empty();
        return ready ? PanelPath("106", "btn_NextStageDis") : std::string("-");
    }));
    rules.push_back(rule("treasure: the next stage open", [treasureAfter] {
        auto* p = Panel<UIListItem_EventPackage_Type106>();
        // With the greyed button hidden there is no notice to wait for. The seen flag is set all
        // the same, since the auto opening's rules wait for it.
        return treasureAfter() && !MiniRoad().treasureNextAsked && !MiniRoad().treasureNextSeen && !SlotShown(p->btn_NextStageDis);
    }, [] {
        Say("minigame-road: the treasure hunt's next stage is open, left for a later day");
        MiniRoad().treasureNextSeen = true;
    }));
    rules.push_back(rule("treasure: the next stage's notice", [] {
        return MiniRoad().station == kTreasure && MiniRoad().treasureNextAsked && !MiniRoad().treasureNextSeen && !ShownToastText().empty();
    }, [] {
        MiniRoad().treasureToast = ShownToastText();
        Say("minigame-road: the closed next stage says \"" + MiniRoad().treasureToast + "\"");
        MiniRoad().treasureNextSeen = true;
    }));
    rules.push_back(touch("treasure: the closed auto open", [treasureAfter] {
        auto* p = Panel<UIListItem_EventPackage_Type106>();
        // Follows the next stage's turn but does not wait for its notice to fade; the rule that
        // reads the answer deals with a notice still standing.
        const bool ready = treasureAfter() && MiniRoad().treasureNextSeen && !MiniRoad().treasureAutoAsked && !MiniRoad().treasureAutoSeen &&
                           SlotShown(p->btn_AutoOpenDis);
        return ready ? PanelPath("106", "btn_AutoOpenDis") : std::string("-");
    }));
    rules.push_back(rule("treasure: the auto open offered", [treasureAfter] {
        auto* p = Panel<UIListItem_EventPackage_Type106>();
        return treasureAfter() && MiniRoad().treasureNextSeen && !MiniRoad().treasureAutoAsked && !MiniRoad().treasureAutoSeen &&
               !SlotShown(p->btn_AutoOpenDis);
    }, [] {
        Say("minigame-road: the treasure hunt offers its auto opening, left for a later day");
        MiniRoad().treasureAutoSeen = true;
    }));
    rules.push_back(rule("treasure: the auto open's notice", [] {
        // The first notice may still be up when the second button is touched, so a text counts as
        // the answer only when it differs from the one kept. While the old text stands, the rule
        // keeps waiting.
        const std::string shown = ShownToastText();
        return MiniRoad().station == kTreasure && MiniRoad().treasureAutoAsked && !MiniRoad().treasureAutoSeen && !shown.empty() &&
               shown != MiniRoad().treasureToast;
    }, [] {
        Say("minigame-road: the closed auto open says \"" + ShownToastText() + "\"");
        MiniRoad().treasureAutoSeen = true;
    }));
    // On once the notice is gone, so that it stands over no other game's panel.
    rules.push_back(rule("treasure: on", [treasureAfter] {
        return treasureAfter() && MiniRoad().treasureAutoSeen && ShownToastText().empty();
    }, [] { Next(); }));

    // The bingo: one ball drawn.
    rules.push_back(select("events: the bingo", kBingo, 917));
    rules.push_back(touch("bingo: draw", [] {
        auto* p = Panel<UIListItem_EventPackage_Type112>();
        // The number of draws is 0 until the first ball has been drawn and 1 after it, so the
        // panel's own count marks the station's progress and no flag is needed.
        const bool ready = MiniRoad().station == kBingo && MiniRoad().waiting && p && Quiet() && p->Draws() == 0;
        return ready ? PanelPath("112", "btn_Seq1") : std::string("-");
    }));
    rules.push_back(rule("bingo: drawn", [] {
        auto* p = Panel<UIListItem_EventPackage_Type112>();
        return MiniRoad().station == kBingo && p && p->Draws() == 1 && Quiet();
    }, [] {
        auto* p = Panel<UIListItem_EventPackage_Type112>();
        int32_t rewarded = 0, lit = 0;
        // Cells are counted two ways over the whole dictionary: those whose reward shows an item,
        // and those with the draw effect switched on. Entries without a cell are passed over.
        for (const auto& [ball, cell] : p->defaultBingoDict) {
            if (!cell) continue;
            if (cell->rewardCom && cell->rewardCom->gameObject()->activeSelf() && cell->rewardCom->ItemInfo()) ++rewarded;
            if (cell->gGetEffect && cell->gGetEffect->activeSelf()) ++lit;
        }
        Say("minigame-road: bingo drew " + std::to_string(p->OpenCells()) + " cell(s)");
        Say("minigame-road: bingo balls with a reward " + std::to_string(rewarded));
        Say("minigame-road: bingo draw effects on " + std::to_string(lit) + " cell(s)");
        Next();
    }));
    // The held coin's icon tells where the coin is obtained.
    rules.push_back(touch("bingo: where the coin is obtained", [] {
        // This station begins with the panel already open and has no row to touch, so waiting
        // stays false throughout and At holds until Next is called.
        const bool ready = At(kBingoList) && Panel<UIListItem_EventPackage_Type112>() && Quiet() && !MiniRoad().coinPlacesSeen &&
                           !UIGetPlaceInfoPopup::GetActive();
        return ready ? PanelPath("112", "spr_CurrentGoodsIcon") : std::string("-");
    }));
    rules.push_back(rule("bingo: the coin's places shown", [] {
        return At(kBingoList) && !MiniRoad().coinPlacesSeen && UIGetPlaceInfoPopup::GetActive() && !MessageOpen();
    }, [] {
        // The popup is still open when its contents are printed; coinPlacesSeen then opens the
        // closing rule below.
        UIGetPlaceInfoPopup* g = UIGetPlaceInfoPopup::GetInst();
        Say("minigame-road: bingo coin " + (g && g->item ? std::to_string(g->item->ItemID) : std::string("-")) + " obtained at " +
            std::to_string(g ? g->listItems.size() : 0) + " place(s)");
        MiniRoad().coinPlacesSeen = true;
    }));
    rules.push_back(touch("bingo: close the coin's places", [] {
        return At(kBingoList) && MiniRoad().coinPlacesSeen && UIGetPlaceInfoPopup::GetActive() && !MessageOpen()
                   ? std::string("UIGetPlaceInfoPopup/btn_Exit")
                   : std::string("-");
    }));
    // A gauge reward not to be claimed now shows its information.
    rules.push_back(touch("bingo: a gauge reward's information", [] {
        auto* p = Panel<UIListItem_EventPackage_Type112>();
        if (!At(kBingoList) || !p || !Quiet() || MiniRoad().goodsSeen || !MiniRoad().coinPlacesSeen ||
            UIGetPlaceInfoPopup::GetActive())
            return std::string("-");
        // Goes from the last gauge step to the first, since the later ones are the least likely to
        // be claimable. With 5 steps i starts at 4 and names gaugeReward_5. A step that can be
        // claimed is passed over, because the touch is meant to show information and not to take
        // the reward.
        for (size_t i = p->RewardComs.size(); i-- > 0;) {
            EventRewardCom* com = p->RewardComs[i].get();
            if (com && com->gameObject()->activeSelf() && com->ItemInfo() && !(com->obj_RewardNow && com->obj_RewardNow->activeSelf()))
                return PanelPath("112", "gaugeReward_" + std::to_string(i + 1) + "/btn_Reward");
        }
        return std::string("-");
    }));
    // The hook of this touch reads the popup and sets goodsSeen, which the greyed buttons and the
    // stage list wait for.
    rules.push_back(touch("goods information: close", [] {
        return At(kBingoList) && UIGoodsInfoPopup::GetActive() && !MessageOpen() ? std::string("UIGoodsInfoPopup/btn_Exit")
                                                                                 : std::string("-");
    }));
    // Its greyed buttons: the next stage before its lines are made, a draw the coins do not pay.
    auto bingoIdle = [] {
        return At(kBingoList) && Panel<UIListItem_EventPackage_Type112>() && Quiet() && MiniRoad().goodsSeen &&
               !UIGetPlaceInfoPopup::GetActive() && !MiniRoad().bingoExtraAsked;
    };
    // Turn 0 looks for the closed next stage, turn 1 for a greyed draw, with btn_Seq2Dis before
    // btn_Seq1Dis. An empty text means that no such button is showing; the touch rule turns it
    // into "-" and the rule after it counts the turn as done.
    auto bingoGreyed = [](int32_t extra) -> std::string {
        auto* p = Panel<UIListItem_EventPackage_Type112>();
        if (!p) return {};
        if (extra == 0) return SlotShown(p->btn_NextStageDis) ? "btn_NextStageDis" : "";
        if (SlotShown(p->btn_Seq2Dis)) return "btn_Seq2Dis";
        return SlotShown(p->btn_Seq1Dis) ? "btn_Seq1Dis" : "";
    };
    rules.push_back(touch("bingo: a greyed button", [bingoIdle, bingoGreyed] {
        if (!bingoIdle() || MiniRoad().bingoExtra >= 2) return std::string("-");
        const std::string button = bingoGreyed(MiniRoad().bingoExtra);
        return button.empty() ? std::string("-") : PanelPath("112", button);
    }, 2));
    rules.push_back(rule("bingo: no such greyed button", [bingoIdle, bingoGreyed] {
        // A turn ends either here or with the notice, and both add one to bingoExtra. After two
        // turns it stands at 2, the value the stage list waits for.
        return bingoIdle() && MiniRoad().bingoExtra < 2 && bingoGreyed(MiniRoad().bingoExtra).empty();
    }, [] {
        Say(MiniRoad().bingoExtra == 0 ? "minigame-road: the bingo's next stage is open: no notice to read"
                                       : "minigame-road: the coins held pay both draws: no greyed draw");
        ++MiniRoad().bingoExtra;
    }, 2));
    rules.push_back(rule("bingo: the greyed button's notice", [] {
        return At(kBingoList) && MiniRoad().bingoExtraAsked && !ShownToastText().empty();
    }, [] {
        Say(std::string(MiniRoad().bingoExtra == 0 ? "minigame-road: the bingo's closed next stage says \""
                                                   : "minigame-road: the bingo's greyed draw says \"") +
            ShownToastText() + "\"");
        // Cleared so that bingoIdle can hold again for the second turn; left true, it would also
        // keep the stage list from being opened.
        MiniRoad().bingoExtraAsked = false;
        ++MiniRoad().bingoExtra;
    }, 2));
    // Its stage list: the last normal stage on top, the others below.
    rules.push_back(touch("bingo: the stage list", [] {
        auto* p = Panel<UIListItem_EventPackage_Type112>();
        const bool ready = At(kBingoList) && p && Quiet() && MiniRoad().goodsSeen && MiniRoad().bingoExtra >= 2 && !MiniRoad().bingoExtraAsked;
        return ready ? PanelPath("112", "btn_BingoRewardInfo") : std::string("-");
    }));
    // Next is called with the list still open, so it is closed at kSlime by the rule below. The
    // slime tower's row cannot be touched before that, because Quiet counts this popup.
    rules.push_back(rule("bingo: the stage list shown", [] { return At(kBingoList) && UIBingoRewardListPopup::GetActive(); }, [] {
        UIBingoRewardListPopup* l = UIBingoRewardListPopup::GetInst();
        std::string rows;
        for (const auto& r : l->stageDatas) rows += (rows.empty() ? "" : ",") + std::to_string(r.stageId);
        Say("minigame-road: bingo stage list " + rows + ", header " +
            (l->lastStageData ? std::to_string(l->lastStageData->stageId) : std::string("-")));
        Next();
    }));
    rules.push_back(touch("bingo: close the stage list", [] {
        return MiniRoad().station == kSlime && UIBingoRewardListPopup::GetActive() ? std::string("UIBingoRewardListPopup/btn_Exit")
                                                                                : std::string("-");
    }));

    // The slime tower: a game played to its result.
    rules.push_back(select("events: the slime tower", kSlime, 915));
    // Its ranking's second page first.
    rules.push_back(touch("slime: ranking page 2", [] {
        auto* p = Panel<UIListItem_EventPackage_Type108>();
        // pageTurned is set when page 2 has been read, not at the touch, so until then this rule
        // goes by the panel's own page number.
        const bool ready = MiniRoad().station == kSlime && MiniRoad().waiting && p && Quiet() && p->nPage == 1 && !MiniRoad().pageTurned;
        return ready ? PanelPath("108", "gRightBtn") : std::string("-");
    }));
    rules.push_back(rule("slime: ranking page shown", [] {
        auto* p = Panel<UIListItem_EventPackage_Type108>();
        return MiniRoad().station == kSlime && p && p->nPage == 2 && !MiniRoad().pageTurned && Quiet();
    }, [] {
        auto* p = Panel<UIListItem_EventPackage_Type108>();
        MiniRoad().pageTurned = true;
        Say("minigame-road: slime tower ranking page " + p->uPageLabel->text() + ", rows " + std::to_string(p->rankRows.size()) +
            ", empty mark " + (p->gNotNotice->activeSelf() ? "shown" : "hidden") + ", back " +
            (p->gLeftBtn->activeSelf() ? "shown" : "hidden"));
    }));
    rules.push_back(touch("slime: ranking back a page", [] {
        auto* p = Panel<UIListItem_EventPackage_Type108>();
        // pageBackAsked is set by the hook at the touch, and the rule below needs it to tell the
        // return to page 1 from the page the panel opened on.
        const bool ready = MiniRoad().station == kSlime && MiniRoad().waiting && p && Quiet() && MiniRoad().pageTurned && !MiniRoad().pageBackAsked &&
                           p->nPage == 2 && SlotShown(p->gLeftBtn);
        return ready ? PanelPath("108", "gLeftBtn") : std::string("-");
    }));
    rules.push_back(rule("slime: ranking first page again", [] {
        auto* p = Panel<UIListItem_EventPackage_Type108>();
        return MiniRoad().station == kSlime && p && MiniRoad().pageBackAsked && !MiniRoad().pageBack && p->nPage == 1 && Quiet();
    }, [] {
        auto* p = Panel<UIListItem_EventPackage_Type108>();
        MiniRoad().pageBack = true;
        Say("minigame-road: slime tower ranking back on page " + p->uPageLabel->text() + ", back " +
            (p->gLeftBtn->activeSelf() ? "shown" : "hidden") + ", next " + (p->gRightBtn->activeSelf() ? "shown" : "hidden"));
    }));
    rules.push_back(rule("slime: ranking has no page back", [] {
        auto* p = Panel<UIListItem_EventPackage_Type108>();
        // When page 2 offers no way back, both flags are set as though the return had been made.
        // The steps that follow wait for pageBack and would otherwise stand still.
        return MiniRoad().station == kSlime && MiniRoad().waiting && p && Quiet() && MiniRoad().pageTurned && !MiniRoad().pageBackAsked &&
               !(p->nPage == 2 && SlotShown(p->gLeftBtn));
    }, [] { MiniRoad().pageBackAsked = MiniRoad().pageBack = true; }));
    // Its mission rewards, the next one to claim marked.
    rules.push_back(touch("slime: the reward list", [] {
        auto* p = Panel<UIListItem_EventPackage_Type108>();
        // The steps before the game hang on one another: pageBack opens the reward list,
        // slimeRewardsSeen the rules, slimeRulesSeen the extras, and slimeExtra the game. The two
        // seen flags are set by the hooks of the closing touches, where the popups are also read.
        const bool ready = MiniRoad().station == kSlime && MiniRoad().waiting && p && Quiet() && MiniRoad().pageBack && !MiniRoad().slimeRewardsSeen;
        return ready ? PanelPath("108", "btn_RewardInfo") : std::string("-");
    }));
    rules.push_back(touch("slime: close the reward list", [] {
        return MiniRoad().station == kSlime && UISlimeRewardPopup::GetActive() && !MessageOpen() ? std::string("UISlimeRewardPopup/btn_Exit")
                                                                                             : std::string("-");
    }));
    // Its help: what the game asks of the player.
    rules.push_back(touch("slime: the rules", [] {
        auto* p = Panel<UIListItem_EventPackage_Type108>();
        const bool ready = MiniRoad().station == kSlime && MiniRoad().waiting && p && Quiet() && MiniRoad().slimeRewardsSeen &&
                           !MiniRoad().slimeRulesSeen && !UIOutsideInfoPopup::GetActive();
        return ready ? PanelPath("108", "btn_Info") : std::string("-");
    }));
    rules.push_back(touch("slime: close the rules", [] {
        return MiniRoad().station == kSlime && UIOutsideInfoPopup::GetActive() && !MessageOpen() ? std::string("UIOutsideInfoPopup/btn_Exit")
                                                                                              : std::string("-");
    }));
    // The ticket's sources, its purchase offer, the claim not reached yet and the ranking's refresh.
    auto slimeIdle = [] {
        // Besides a bare panel this asks that no extra is under way, so the next one is not
        // touched before the last has been answered. The help, places and purchase popups are
        // tested here because Quiet does not know them.
        auto* p = Panel<UIListItem_EventPackage_Type108>();
        return MiniRoad().station == kSlime && MiniRoad().waiting && p && Quiet() && MiniRoad().slimeRulesSeen &&
               !UIOutsideInfoPopup::GetActive() && !UIGetPlaceInfoPopup::GetActive() && !UISliderBuyPopup::GetActive() &&
               !MiniRoad().slimeExtraAsked;
    };
    // The common end of an extra: it reports, gives slimeIdle free again and moves the number on.
    // The numbers are 0 for the ticket's places, 1 for its purchase, 2 for the claim and 3 for the
    // refresh.
    auto slimeNext = [](const std::string& line) {
        Say("minigame-road: " + line);
        MiniRoad().slimeExtraAsked = false;
        ++MiniRoad().slimeExtra;
    };
    rules.push_back(touch("slime: where the ticket comes from", [slimeIdle] {
        return slimeIdle() && MiniRoad().slimeExtra == 0 ? PanelPath("108", "btn_Info1") : std::string("-");
    }));
    rules.push_back(rule("slime: the ticket's places shown", [] {
        // This step only reports. The number does not move yet, because the popup must be closed
        // first; the rule after the closing touch moves it.
        return MiniRoad().station == kSlime && MiniRoad().slimeExtra == 0 && MiniRoad().slimeExtraAsked && UIGetPlaceInfoPopup::GetActive() &&
               !MessageOpen();
    }, [] {
        UIGetPlaceInfoPopup* g = UIGetPlaceInfoPopup::GetInst();
        Say("minigame-road: slime ticket " + (g && g->item ? std::to_string(g->item->ItemID) : std::string("-")) + " obtained at " +
            std::to_string(g ? g->listItems.size() : 0) + " place(s)");
    }));
    rules.push_back(touch("slime: close the ticket's places", [] {
        return MiniRoad().station == kSlime && MiniRoad().slimeExtra == 0 && MiniRoad().slimeExtraAsked && UIGetPlaceInfoPopup::GetActive() &&
                       !MessageOpen()
                   ? std::string("UIGetPlaceInfoPopup/btn_Exit")
                   : std::string("-");
    }));
    rules.push_back(rule("slime: the ticket's places closed", [] {
        return MiniRoad().station == kSlime && MiniRoad().slimeExtra == 0 && MiniRoad().slimeExtraAsked && !UIGetPlaceInfoPopup::GetActive() &&
               Quiet();
    }, [slimeNext] { slimeNext("the slime ticket's places read and closed"); }));
    // More tickets: the purchase's popup read and cancelled (or the day's limit said), nothing bought.
    rules.push_back(touch("slime: more tickets", [slimeIdle] {
        return slimeIdle() && MiniRoad().slimeExtra == 1 ? PanelPath("108", "btn_Ticket") : std::string("-");
    }));
    rules.push_back(touch("slime: no ticket bought", [] {
        const bool ready = MiniRoad().station == kSlime && MiniRoad().slimeExtra == 1 && MiniRoad().slimeExtraAsked &&
                           UISliderBuyPopup::GetActive() && !MessageOpen();
        return ready ? std::string("UISliderBuyPopup/btn_Exit") : std::string("-");
    }));
    rules.push_back(rule("slime: the ticket offer left", [] {
        // The purchase may have opened its slider or a message in its place. Both end with nothing
        // over the panel, so this one rule serves for either.
        return MiniRoad().station == kSlime && MiniRoad().slimeExtra == 1 && MiniRoad().slimeExtraAsked && !UISliderBuyPopup::GetActive() &&
               Quiet();
    }, [slimeNext] { slimeNext("the slime ticket offer left, nothing bought"); }));
    // The claim before its score is reached: its notice.
    rules.push_back(touch("slime: the claim not reached", [slimeIdle] {
        if (!slimeIdle() || MiniRoad().slimeExtra != 2) return std::string("-");
        auto* p = Panel<UIListItem_EventPackage_Type108>();
        return SlotShown(p->Btn_Receive_Dis) ? PanelPath("108", "Btn_Receive_Dis") : std::string("-");
    }));
    rules.push_back(rule("slime: the claim is open", [slimeIdle] {
        auto* p = Panel<UIListItem_EventPackage_Type108>();
        // A claim that is not greyed gives no notice, so this turn is passed by; the claim itself
        // is not touched.
        return slimeIdle() && MiniRoad().slimeExtra == 2 && p && !SlotShown(p->Btn_Receive_Dis);
    }, [slimeNext] { slimeNext("the slime tower's claim is not greyed: no notice to read"); }));
    rules.push_back(rule("slime: the claim's notice", [] {
        // slimeExtraAsked ties the notice to the touch: a text on the screen before the button was
        // touched is not taken for its answer.
        return MiniRoad().station == kSlime && MiniRoad().slimeExtra == 2 && MiniRoad().slimeExtraAsked && !ShownToastText().empty();
    }, [slimeNext] { slimeNext("the slime claim not reached says \"" + ShownToastText() + "\""); }));
    // The ranking asked again by its refresh; the button waits its seconds before the next.
    rules.push_back(touch("slime: refresh the ranking", [slimeIdle] {
        return slimeIdle() && MiniRoad().slimeExtra == 3 ? PanelPath("108", "uBtn_Refresh") : std::string("-");
    }));
    rules.push_back(rule("slime: the ranking refreshed", [] {
        auto* p = Panel<UIListItem_EventPackage_Type108>();
        return MiniRoad().station == kSlime && MiniRoad().slimeExtra == 3 && MiniRoad().slimeExtraAsked && p && Quiet();
    }, [slimeNext] {
        auto* p = Panel<UIListItem_EventPackage_Type108>();
        // slimeNext takes the number from 3 to 4, and the line after it from 4 to 5, the value the
        // game's start waits for.
        slimeNext("the slime ranking refreshed, page " + p->uPageLabel->text() + ", the button reads \"" + LabelText(p->label_T.get()) + "\"");
        ++MiniRoad().slimeExtra;  // the last of them
    }));
    rules.push_back(touch("slime: play", [] {
        auto* p = Panel<UIListItem_EventPackage_Type108>();
        const bool ready = MiniRoad().station == kSlime && MiniRoad().waiting && p && Quiet() && MiniRoad().pageTurned && MiniRoad().slimeRewardsSeen &&
                           MiniRoad().slimeRulesSeen && MiniRoad().slimeExtra >= 5 && !UIGetPlaceInfoPopup::GetActive() &&
                           !UISliderBuyPopup::GetActive();
        return ready ? PanelPath("108", "btn_GameGo") : std::string("-");
    }));
    // The station changes as soon as the game's popup is up, so the rules of the panel underneath
    // stop holding. The taps start from 0 for the limit of five.
    rules.push_back(rule("slime: in the game", [] { return MiniRoad().station == kSlime && UISlimeTowerPopup::GetActive(); }, [] {
        UISlimeTowerPopup* g = UISlimeTowerPopup::GetInst();
        Say("minigame-road: slime tower game, clock " + (g->uTime ? g->uTime->text() : std::string("-")));
        MiniRoad().slimeTaps = 0;
        Next();
    }));
    rules.push_back(touch("slime: tap", [] {
        UISlimeTowerPopup* g = UISlimeTowerPopup::GetActive() ? UISlimeTowerPopup::GetInst() : nullptr;
        // Also ends the tapping after five taps, when the pause takes over.
        if (MiniRoad().station != kSlimePlay || !g || !g->tr || MiniRoad().slimeTaps >= 5) return std::string("-");
        // As a player: once the start word is gone and the column stands still, the lowest
        // slime's look says the side.
        if (g->StartObj && g->StartObj->activeInHierarchy()) return std::string("-");
        if (g->ResultShown() || (g->gPause && g->gPause->activeSelf())) return std::string("-");
        // Looks for the active child with the smallest height, which need not be the first in the
        // list.
        const engine::Transform* lowest = nullptr;
        for (const auto& child : g->tr->children())
            if (child && child->activeInHierarchy() && (!lowest || child->transform()->localPosition().y < lowest->localPosition().y))
                lowest = child->transform();
        // The lowest slime standing higher than 0.5 means that the column is still on its way
        // down: at 1.0 the tap waits, at 0.0 it is made. Reading the side earlier could name a
        // slime that is about to be replaced.
        if (!lowest || lowest->localPosition().y > 0.5f) return std::string("-");
        const auto shown = [&](const char* look) {
            const engine::Transform* t = lowest->Find(look);
            return t && t->gameObject()->activeInHierarchy();
        };
        // The side is read from which look is showing: with "Right" active the right button is
        // given, in any other case the left one.
        return std::string(shown("Right") ? "UISlimeTowerPopup/btn_Right" : "UISlimeTowerPopup/btn_Left");
    }, 5));
    rules.push_back(touch("slime: pause", [] {
        UISlimeTowerPopup* g = UISlimeTowerPopup::GetActive() ? UISlimeTowerPopup::GetInst() : nullptr;
        // Comes after five taps while no result is shown. A game that ended earlier goes straight
        // to the rule that leaves the result.
        const bool ready = MiniRoad().station == kSlimePlay && g && !g->ResultShown() && MiniRoad().slimeTaps >= 5;
        return ready ? std::string("UISlimeTowerPopup/btn_Pause") : std::string("-");
    }));
    rules.push_back(touch("slime: give up", [] {
        const bool ready = MiniRoad().station == kSlimePlay && UISlimeTowerPopup::GetActive();
        return ready ? std::string("UISlimeTowerPopup/gPause/btn_PauseDown") : std::string("-");
    }));
    rules.push_back(touch("slime: leave the result", [] {
        UISlimeTowerPopup* g = UISlimeTowerPopup::GetActive() ? UISlimeTowerPopup::GetInst() : nullptr;
        // Giving up and losing end in the same result, so one rule leaves both. Its hook prints
        // the score and the hits before the touch, while the popup still holds them.
        const bool ready = MiniRoad().station == kSlimePlay && g && g->ResultShown();
        return ready ? std::string("UISlimeTowerPopup/gResult/btn_Exit") : std::string("-");
    }));
    rules.push_back(rule("slime: back on the panel", [] {
        auto* p = Panel<UIListItem_EventPackage_Type108>();
        // The scores are read from the panel once the game's popup has closed and nothing is
        // loading.
        return MiniRoad().station == kSlimePlay && !UISlimeTowerPopup::GetActive() && p && Quiet();
    }, [] {
        auto* p = Panel<UIListItem_EventPackage_Type108>();
        Say("minigame-road: slime tower best " + std::to_string(p->BestScore()) + ", total " + std::to_string(p->TotalScore()));
        MiniRoad().taps = 0;
        Next();
    }));

    // The board game: one roll walked to the ship block, whose question is answered by sailing.
    rules.push_back(select("events: the board game", kBoard, 916));
    // Before the roll: the block guide and where the dice come from, each read and closed.
    auto boardIdle = [] {
        // Moves() of 0 limits this to the time before the roll. The two popups named are those of
        // this station's first steps, which Quiet does not cover.
        auto* p = Panel<UIListItem_EventPackage_Type110>();
        return MiniRoad().station == kBoard && MiniRoad().waiting && p && Quiet() && p->Moves() == 0 &&
               !UIBlueMarbleBlockInfoPopup::GetActive() && !UIGetPlaceInfoPopup::GetActive();
    };
    rules.push_back(touch("board: the block guide", [boardIdle] {
        return boardIdle() && !MiniRoad().blockGuideSeen ? PanelPath("110", "btnBlockInfo") : std::string("-");
    }));
    rules.push_back(rule("board: the block guide read", [] {
        return MiniRoad().station == kBoard && !MiniRoad().blockGuideSeen && UIBlueMarbleBlockInfoPopup::GetActive() && !MessageOpen();
    }, [] {
        std::string lines;
        // Joins the texts of the guide's labels, leaving out empty ones and objects named "Label".
        // The first text brings an opening quote and each later one closes the one before it, so A
        // and B become "A", "B" with the last quote added in the report.
        for (auto* l : UIBlueMarbleBlockInfoPopup::GetInst()->gameObject()->GetComponentsInChildren<engine::ui::UILabel>(false))
            if (l && !l->text().empty() && l->gameObject()->name() != "Label") lines += (lines.empty() ? "\"" : "\", \"") + l->text();
        Say("minigame-road: the board's block guide " + lines + "\"");
        MiniRoad().blockGuideSeen = true;
    }));
    rules.push_back(touch("board: close the block guide", [] {
        const bool ready = MiniRoad().station == kBoard && MiniRoad().blockGuideSeen && UIBlueMarbleBlockInfoPopup::GetActive() && !MessageOpen();
        return ready ? std::string("UIBlueMarbleBlockInfoPopup/btn_Exit") : std::string("-");
    }));
    rules.push_back(touch("board: where the dice come from", [boardIdle] {
        return boardIdle() && MiniRoad().blockGuideSeen && !MiniRoad().diceInfoSeen ? PanelPath("110", "btnDiceInfo") : std::string("-");
    }));
    rules.push_back(rule("board: the dice's places shown", [] {
        // diceInfoSeen is set by this reading and opens both the closing touch and, once the popup
        // has gone, the roll.
        return MiniRoad().station == kBoard && !MiniRoad().diceInfoSeen && UIGetPlaceInfoPopup::GetActive() && !MessageOpen();
    }, [] {
        UIGetPlaceInfoPopup* g = UIGetPlaceInfoPopup::GetInst();
        Say("minigame-road: the board's dice (" + (g && g->item ? std::to_string(g->item->ItemID) : std::string("-")) + ") obtained at " +
            std::to_string(g ? g->listItems.size() : 0) + " place(s)");
        MiniRoad().diceInfoSeen = true;
    }));
    rules.push_back(touch("board: close the dice's places", [] {
        const bool ready = MiniRoad().station == kBoard && MiniRoad().diceInfoSeen && UIGetPlaceInfoPopup::GetActive() && !MessageOpen();
        return ready ? std::string("UIGetPlaceInfoPopup/btn_Exit") : std::string("-");
    }));
    rules.push_back(touch("board: roll", [boardIdle] {
        auto* p = Panel<UIListItem_EventPackage_Type110>();
        // boardIdle comes first as it proves that the panel exists; p is followed after that.
        const bool ready = boardIdle() && MiniRoad().diceInfoSeen && SlotShown(p->btnRollDice);
        return ready ? PanelPath("110", "btnRollDice") : std::string("-");
    }));
    rules.push_back(rule("board: no dice", [] {
        auto* p = Panel<UIListItem_EventPackage_Type110>();
        // The roll button must be hidden and its greyed twin shown. Asking for both keeps a panel
        // whose buttons are not set up yet from being taken for one without dice.
        return MiniRoad().station == kBoard && MiniRoad().waiting && p && Quiet() && p->Moves() == 0 && !SlotShown(p->btnRollDice) &&
               SlotShown(p->btnRollDiceDis) && !UIBlueMarbleShipPopup::GetActive() && MiniRoad().diceInfoSeen &&
               !UIGetPlaceInfoPopup::GetActive();
    }, [] {
        Say("minigame-road: no die is left to roll on the board");
        Next();
        // The starting point for the dice purchase, which counts as made when the coins are above
        // it. All three ways out of the board's station take this reading, so the purchase is not
        // compared with the count from the roulette.
        MiniRoad().coinsBefore = RouletteCoins();
    }));
    // A walk that stops short of the ship block asks nothing: on to the dice.
    rules.push_back(rule("board: walked, no question", [] {
        auto* p = Panel<UIListItem_EventPackage_Type110>();
        // boardWalked keeps this rule off after the ship question has been answered: the popup is
        // closed then, the move count is still 1, and the other tests would hold as well.
        return MiniRoad().station == kBoard && !MiniRoad().boardWalked && p && p->Moves() == 1 && !p->Walking() &&
               !UIBlueMarbleShipPopup::GetActive() && Quiet();
    }, [] {
        auto* p = Panel<UIListItem_EventPackage_Type110>();
        Say("minigame-road: the board walk ended on block " + std::to_string(p->Block()) + " of board " +
            std::to_string(p->boardId) + ", no question asked");
        Next();
        MiniRoad().coinsBefore = RouletteCoins();
    }));
    rules.push_back(rule("board: walked", [] {
        auto* p = Panel<UIListItem_EventPackage_Type110>();
        // The ship question is itself the sign that the walk ended on its block. The answer is
        // left to the next rule, so that the block is reported from before the sailing.
        return MiniRoad().station == kBoard && !MiniRoad().boardWalked && p && p->Moves() == 1 && !p->Walking() &&
               UIBlueMarbleShipPopup::GetActive();
    }, [] {
        auto* p = Panel<UIListItem_EventPackage_Type110>();
        Say("minigame-road: the board walk ended on block " + std::to_string(p->Block()) + " of board " +
            std::to_string(p->boardId) + ", the ship question asked");
        MiniRoad().boardWalked = true;
    }));
    rules.push_back(touch("board: sail", [] {
        const bool ready = MiniRoad().station == kBoard && MiniRoad().boardWalked && UIBlueMarbleShipPopup::GetActive();
        return ready ? std::string("UIBlueMarbleShipPopup/btn_Move") : std::string("-");
    }));
    rules.push_back(rule("board: sailed", [] {
        auto* p = Panel<UIListItem_EventPackage_Type110>();
        // The sailing is known by the board's number having become 2, not by the popup closing,
        // which comes first.
        return MiniRoad().station == kBoard && MiniRoad().boardWalked && !UIBlueMarbleShipPopup::GetActive() && p && p->boardId == 2 &&
               Quiet();
    }, [] {
        auto* p = Panel<UIListItem_EventPackage_Type110>();
        const bool fx = p->fxShip.get() && p->fxShip->activeSelf();
        Say("minigame-road: the ship sailed to block " + std::to_string(p->Block()) + " of board " + std::to_string(p->boardId) +
            (fx ? ", the ship effect shown" : ", no ship effect"));
        Next();
        MiniRoad().coinsBefore = RouletteCoins();
    }));
    // The board game's course rewards: the list read (each course and its rewards, the fixed best
    // row once it has filled), then closed.
    rules.push_back(touch("board: the course rewards", [] {
        // The board's panel is still open from the station before, so no row is touched here and
        // waiting is false; it becomes true later, with the confirmed purchase.
        const bool ready = MiniRoad().station == kBoardDice && !MiniRoad().waiting && !MiniRoad().coursesSeen &&
                           Panel<UIListItem_EventPackage_Type110>() && Quiet() && !UISliderBuyPopup::GetActive();
        return ready ? PanelPath("110", "btnReward") : std::string("-");
    }));
    rules.push_back(rule("board: the course rewards read", [] {
        UIEventRewardListPopup* l = UIEventRewardListPopup::GetActive() ? UIEventRewardListPopup::GetInst() : nullptr;
        // With no courses the list can be read at once. Otherwise the best row must have children
        // in its grid, since reading it too early would describe a row still being filled.
        return MiniRoad().station == kBoardDice && !MiniRoad().coursesSeen && l && !MessageOpen() &&
               (l->rows.empty() || (l->ut && l->ut->gGrid && l->ut->gGrid->transform()->childCount() > 0));
    }, [] {
        UIEventRewardListPopup* l = UIEventRewardListPopup::GetInst();
        std::string rows;
        for (const auto& r : l->rows)
            if (r)
                rows += (rows.empty() ? "" : "; ") + r->uTitle->text() + " (" + std::to_string(r->gGrid->transform()->childCount()) +
                        " reward(s)" + (r->gBest->activeSelf() ? ", best look" : "") + ")";
        Say("minigame-road: the board's course rewards \"" + l->uTitle->text() + "\": " + (rows.empty() ? "none" : rows) +
            "; best row " + (l->ut && !l->rows.empty() ? "\"" + l->ut->uTitle->text() + "\"" : std::string("-")));
        MiniRoad().coursesSeen = true;
    }));
    rules.push_back(touch("board: close the course rewards", [] {
        const bool ready = MiniRoad().station == kBoardDice && MiniRoad().coursesSeen && UIEventRewardListPopup::GetActive() && !MessageOpen();
        return ready ? std::string("UIEventRewardListPopup/btn_Exit") : std::string("-");
    }));
    // The board game's dice: one bought through the purchase slider; the board is read again.
    rules.push_back(touch("board: buy dice", [] {
        // Comes after the course rewards, whose popup Quiet knows. The slider is asked for
        // separately, so that the button behind it is not touched.
        const bool ready = MiniRoad().station == kBoardDice && !MiniRoad().waiting && MiniRoad().coursesSeen &&
                           Panel<UIListItem_EventPackage_Type110>() && Quiet() && !UISliderBuyPopup::GetActive();
        return ready ? PanelPath("110", "btnBuyTicket") : std::string("-");
    }));
    rules.push_back(touch("board: one die", [] {
        const bool ready = MiniRoad().station == kBoardDice && UISliderBuyPopup::GetActive() && !MessageOpen();
        // Set in the look that names the target, as the hook has nothing for this rule. It closes
        // the rule that opens the slider and opens the one that judges the purchase.
        if (ready) MiniRoad().waiting = true;
        return ready ? std::string("UISliderBuyPopup/btn_Confirm") : std::string("-");
    }));
    // Gems too few for the die: the purchase asks to go to the shop; the player declines and the
    // road goes on to the next station without the die.
    rules.push_back(touch("board: too few gems for a die, no shop", [] {
        const bool asked = MiniRoad().station == kBoardDice && UIStoreGoPopup::GetActive() && !MessageOpen();
        // Noted here in the same way. The flag outlives the question's popup and leads the road
        // through the two steps that follow: cancel the slider, then go on without the die.
        if (asked) MiniRoad().diceTooDear = true;
        return asked ? std::string("UIStoreGoPopup/btn_No") : std::string("-");
    }));
    // ... and the purchase slider, still open behind it, is cancelled.
    rules.push_back(touch("board: the die's purchase cancelled", [] {
        // The confirming rule fits an open slider too, but its single turn has been used by now,
        // which leaves the slider to this one.
        const bool ready = MiniRoad().station == kBoardDice && MiniRoad().diceTooDear && UISliderBuyPopup::GetActive() &&
                           !UIStoreGoPopup::GetActive() && !MessageOpen();
        return ready ? std::string("UISliderBuyPopup/btn_Exit") : std::string("-");
    }));
    rules.push_back(rule("board: no die bought", [] {
        return MiniRoad().station == kBoardDice && MiniRoad().diceTooDear && !UIStoreGoPopup::GetActive() &&
               !UISliderBuyPopup::GetActive() && Quiet();
    }, [] {
        Say("minigame-road: too few gems for a die (" + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gem)) +
            " held), none bought");
        MiniRoad().diceTooDear = false;
        // Also clears the waiting that the confirming touch had set, so the road map's row can be
        // touched.
        Next();
    }));
    rules.push_back(rule("board: dice bought", [] {
        return MiniRoad().station == kBoardDice && MiniRoad().waiting && !UISliderBuyPopup::GetActive() && Quiet() &&
               RouletteCoins() > MiniRoad().coinsBefore;
    }, [] {
        Say("minigame-road: dice bought, coins " + std::to_string(MiniRoad().coinsBefore) + " -> " + std::to_string(RouletteCoins()));
        Next();
    }));

    // The road map: the stage after the open one.
    rules.push_back(select("events: the road map", kRoadMap, 918));
    // The first stage still closed, in the map's order.
    auto closedStage = [] {
        // Gives the stage's id and the name of the object it hangs on, or 0 and an empty name when
        // none is found or it is not the time. The list items share one name on the map, so the
        // path can tell them apart only by that parent.
        auto* p = Panel<UIListItem_EventPackage_Type115>();
        std::pair<int32_t, std::string> stage{0, ""};
        if (MiniRoad().station == kRoadMap && MiniRoad().waiting && p && Quiet() && p->Openings() == 0 && MiniRoad().mapId == 0)
            for (const auto& [id, row] : p->eventItemDict)
                if (row && !p->Opened(id) && row->transform()->parent()) {
                    stage = {id, row->transform()->parent()->gameObject()->name()};
                    break;
                }
        return stage;
    };
    rules.push_back(touch("road map: open a stage", [closedStage] {
        const auto [id, anchor] = closedStage();
        if (id == 0) return std::string("-");
        return PanelPath("115", "MapHolder/sv_View/Map/" + anchor + "/ListItem_Roadmap_Event/btn_ListItem");
    }));
    rules.push_back(rule("road map: every stage open", [closedStage] {
        auto* p = Panel<UIListItem_EventPackage_Type115>();
        // The guards of closedStage stand here too, and the dictionary must have entries, so an id
        // of 0 is left meaning that no closed stage remains.
        return MiniRoad().station == kRoadMap && MiniRoad().waiting && p && Quiet() && p->Openings() == 0 && MiniRoad().mapId == 0 &&
               !p->eventItemDict.empty() && closedStage().first == 0;
    }, [] {
        Say("minigame-road: every road map stage is open");
        MiniRoad().mapOpened = true;
    }));
    rules.push_back(rule("road map: opened", [] {
        auto* p = Panel<UIListItem_EventPackage_Type115>();
        return MiniRoad().station == kRoadMap && p && p->Openings() == 1 && Quiet();
    }, [] {
        // The count of openings brought the road here; whether the stage is open is asked of the
        // panel again, so the line reports the record and not the touch.
        Say("minigame-road: road map stage " + std::to_string(MiniRoad().mapId) + " " +
            (Panel<UIListItem_EventPackage_Type115>()->Opened(MiniRoad().mapId) ? "opened" : "closed") + " (coins " +
            std::to_string(RouletteCoins()) + ")");
        MiniRoad().mapOpened = true;
    }));
    // Then along the map by its arrows: right, and back left to where it began.
    auto mapQuiet = [] {
        // Holds after either end of the opening, a stage opened or none left closed, since both
        // set mapOpened.
        auto* p = Panel<UIListItem_EventPackage_Type115>();
        return MiniRoad().station == kRoadMap && MiniRoad().mapOpened && p && Quiet();
    };
    rules.push_back(touch("road map: the right arrow", [mapQuiet] {
        auto* p = Panel<UIListItem_EventPackage_Type115>();
        const bool ready = mapQuiet() && !MiniRoad().mapRightAsked && SlotShown(p->obj_RightArrow);
        return ready ? PanelPath("115", "Arrows/obj_RightArrow") : std::string("-");
    }));
    rules.push_back(rule("road map: no arrow", [mapQuiet] {
        auto* p = Panel<UIListItem_EventPackage_Type115>();
        // A map without a right arrow has nowhere to move, and the road leaves the station here;
        // the rules for the arrows are then not reached.
        return mapQuiet() && !MiniRoad().mapRightAsked && !SlotShown(p->obj_RightArrow);
    }, [] {
        Say("minigame-road: the road map shows no arrow to the right");
        Next();
    }));
    rules.push_back(rule("road map: moved right", [mapQuiet] {
        auto* p = Panel<UIListItem_EventPackage_Type115>();
        // The left arrow appearing is taken as the sign of the move, as at the start of the map it
        // is hidden.
        return mapQuiet() && MiniRoad().mapRightAsked && !MiniRoad().mapRightSeen && SlotShown(p->obj_LeftArrow);
    }, [] {
        auto* p = Panel<UIListItem_EventPackage_Type115>();
        Say(std::string("minigame-road: the road map moved right, its left arrow shown, its right arrow ") +
            (SlotShown(p->obj_RightArrow) ? "shown" : "hidden"));
        MiniRoad().mapRightSeen = true;
    }));
    rules.push_back(touch("road map: the left arrow", [mapQuiet] {
        auto* p = Panel<UIListItem_EventPackage_Type115>();
        const bool ready = mapQuiet() && MiniRoad().mapRightSeen && !MiniRoad().mapLeftAsked && SlotShown(p->obj_LeftArrow);
        return ready ? PanelPath("115", "Arrows/obj_LeftArrow") : std::string("-");
    }));
    rules.push_back(rule("road map: back at its start", [mapQuiet] {
        auto* p = Panel<UIListItem_EventPackage_Type115>();
        // Both arrows are read: the left one gone and the right one back describe the start, the
        // state in which the walk along the map began.
        return mapQuiet() && MiniRoad().mapLeftAsked && !SlotShown(p->obj_LeftArrow) && SlotShown(p->obj_RightArrow);
    }, [] {
        Say("minigame-road: the road map moved back to its start, its left arrow hidden");
        Next();
    }));

    // Out of the screen: the back key is free once no spin holds it.
    rules.push_back(touch("events: close", [] {
        // The hook sets waiting at this touch, so At no longer holds and the button is not pressed
        // twice. The station stays at kLeave until the lobby's events button is touched again.
        const bool ready = At(kLeave) && Events() && Quiet();
        return ready ? std::string("UIEvent/btn_Exit") : std::string("-");
    }));
    rules.push_back(TouchWhen("lobby: events again", [] { return MiniRoad().station == kLeave && InLobby() && !Events(); },
                              "Btn_Event/UnLock"));
    rules.push_back(rowTouch("events: the roulette again", [] { return MiniRoad().station == kAgain && Events() && Quiet(); }, 913));
    // A spin whose reply comes after the screen has closed: the coins and rewards still land.
    rules.push_back(rule("roulette: spin and leave", [] {
        // The station was entered with waiting false, as the hook calls Next for the roulette's
        // row. Setting it true in the step below keeps a second spin from being made.
        return At(kClosedSpin) && Panel<UIListItem_EventPackage_Type103>() && Quiet();
    }, [] {
        // All three balances are taken before the spin: once the screen is closed there is no
        // panel left to show what the reply changed.
        MiniRoad().coinsBefore = RouletteCoins();
        MiniRoad().goldBefore = PlayerCurrency(EUtil::CurrencyType::Gold);
        MiniRoad().pointsBefore = RoulettePoints();
        // Direct: the exit must follow the spin before its reply, under the request's spinner no touch reaches.
        Panel<UIListItem_EventPackage_Type103>()->OnClick_PlayBtn();
        Events()->OnClick_Exit();
        MiniRoad().waiting = true;
    }));
    rules.push_back(rule("lobby: the spin's reply", [] {
        // With the panel gone there is no count of spins to ask, so the reply is known by the
        // tables: any change of the coins counts, up or down.
        return MiniRoad().station == kClosedSpin && !Events() && RouletteCoins() != MiniRoad().coinsBefore && !UILoadingPopup::GetActive();
    }, [] {
        Say("minigame-road: the spin answered with the screen closed, coins " + std::to_string(MiniRoad().coinsBefore) + " -> " +
            std::to_string(RouletteCoins()) + ", gold " + std::to_string(MiniRoad().goldBefore) + " -> " +
            std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold)) + ", points " + std::to_string(MiniRoad().pointsBefore) +
            " -> " + std::to_string(RoulettePoints()));
        Next();
    }));
    rules.push_back(rule("lobby: no spin to answer", [] {
        // refused is set at the roulette's own station and carried here, so this way on exists
        // when the first spin was refused. Without it, unchanged coins would be waited on for a
        // reply.
        return MiniRoad().station == kClosedSpin && !Events() && MiniRoad().refused && InLobby() &&
               !UILoadingPopup::GetActive() && RouletteCoins() == MiniRoad().coinsBefore;
    }, [] {
        Say("minigame-road: the refused spin left the coins as they were");
        Next();
    }));
    // Back to the collect event: its next step claimed, then the go button of the step in
    // progress leads to where it is played (the gold shop), which is closed again.
    rules.push_back(TouchWhen("lobby: events for the collect row", [] {
        // The hook sets waiting with this touch, which both keeps it from being repeated and opens
        // the rule for the collect row.
        return At(kGoCollect) && InLobby() && !Events() && !UILoadingPopup::GetActive();
    }, "Btn_Event/UnLock"));
    rules.push_back(rowTouch("events: the collect event again", [] {
        // Once the collect panel is showing, this no longer holds; the claim rules below go by
        // that panel through FirstCollectRow.
        return MiniRoad().station == kGoCollect && MiniRoad().waiting && Events() && Quiet() && !Panel<UIListItem_EventPackage_Type100>();
    }, 911));
    // One rule scrolls for all the event rows. It asks WantedRowPath at each look, so a change of
    // station changes the row without further wiring, and "-" means that no row is wanted.
    rules.push_back(ScrollToRow("events: scroll to the event's row", WantedRowPath, "UIEvent/sv_EventList", 240, 400));
    rules.push_back(touch("collect: claim the next step", [] {
        const auto* row = FirstCollectRow();
        // May run up to four times, as several steps can be claimable in a row; between two claims
        // FirstCollectRow is null until the reward popup has closed.
        const bool ready = MiniRoad().station == kGoCollect && row && row->uInfo->isGet == 1;
        return ready ? PanelPath("100", "uGrid/ListItem_CollectionEvent_01_0/ReceiveBtn") : std::string("-");
    }, 4));
    rules.push_back(touch("collect: go", [] {
        const auto* row = FirstCollectRow();
        // A step in progress with a go button to press. The hook moves the road to kGoShop at this
        // touch, as the events screen is expected to close behind it.
        const bool ready = MiniRoad().station == kGoCollect && row && row->uInfo->isGet == 2 && SlotShown(row->MoveBtn);
        return ready ? PanelPath("100", "uGrid/ListItem_CollectionEvent_01_0/MoveBtn") : std::string("-");
    }));
    // Every step completed, or the one in progress played nowhere: no go button to follow.
    rules.push_back(rule("collect: nowhere to go", [] {
        const auto* row = FirstCollectRow();
        // Completed steps, and steps in progress whose go button is hidden, end the walk here; a
        // claimable step is left to the claim rule.
        return MiniRoad().station == kGoCollect && row && (row->uInfo->isGet == 3 || (row->uInfo->isGet == 2 && !SlotShown(row->MoveBtn)));
    }, [] {
        Say("minigame-road: the collect event shows step " + std::to_string(FirstCollectRow()->uInfo->seq) + " with no go button");
        Next();
        Next();
    }));
    rules.push_back(touch("events: close at the end", [] {
        // Needed on the way without a go button, where the events screen is still open at the end.
        // After the shop it has already closed and this finds nothing to do.
        return MiniRoad().station == kDone && Events() && Quiet() ? std::string("UIEvent/btn_Exit") : std::string("-");
    }));
    rules.push_back(touch("shop: close", [] {
        // Waits for the shop to be open and the events screen gone, so the exit button touched is
        // the one in front. The hook then reports and moves the road to kDone.
        const bool ready = MiniRoad().station == kGoShop && UIStore::GetActive() && Quiet() && !Events();
        return ready ? std::string("UIStore/gTop/btn_Close") : std::string("-");
    }));
    // Added behind the login's rules, which keep their place in front; the two refusal rules that
    // follow are put ahead of them all.
    s.rules.insert(s.rules.end(), rules.begin(), rules.end());
    // Looked at before the login's message rule, which closes the message.
    // A slot the login's record showed closed, which an earlier day opened: the next one is tried.
    s.rules.insert(s.rules.begin(), rule("treasure: the refusal", [] {
        auto* p = Panel<UIListItem_EventPackage_Type106>();
        // A touched slot, no opening counted and a message on the screen together are read as the
        // refusal of that slot. A message at another moment of the station does not match.
        return MiniRoad().station == kTreasure && MiniRoad().treasureSlot != 0 && p && p->Openings() == 0 && MessageOpen();
    }, [] {
        Say("minigame-road: treasure slot " + std::to_string(MiniRoad().treasureSlot) + " was refused: " + ScreenTexts("UICommonPopup"));
        // The slot is written down before treasureSlot goes back to 0. The reset makes closedSlot
        // search again, and without the entry it would find the same slot, which the panel still
        // shows closed.
        OpenOnServer().push_back(MiniRoad().treasureSlot);
        MiniRoad().treasureSlot = 0;
    }, 16));
    s.rules.insert(s.rules.begin(), rule("roulette: the refusal", [] {
        // coinsBefore of 0 or more means that the spin was touched, so the message is taken as its
        // answer. The flag is kept for the rule that leaves the station and for the later spin
        // from the lobby.
        return MiniRoad().station == kRoulette && MiniRoad().coinsBefore >= 0 && MessageOpen();
    }, [] {
        MiniRoad().refused = true;
        Say("minigame-road: the spin was refused: " + ScreenTexts("UICommonPopup"));
    }));
    // Called with a rule's name just before its touch, while the screen still shows what is
    // touched. The names compared here are the exact ones given to the rules above, so a renamed
    // rule needs the same change here or its note is lost without any sign. The three lookups are
    // copied in, so the hook finds the same object as the rule did.
    s.beforeClick = [exchangeableWord, closedSlot, closedStage](const std::string& r) {
        if (r == "lobby: events") Next();
        // Next clears waiting, so it is set afterwards: the row of the roulette is touched at a
        // station that is already under way.
        if (r == "lobby: events again") {
            Next();
            MiniRoad().waiting = true;
        }
        if (r == "lobby: events for the collect row") MiniRoad().waiting = true;
        // Compares the end of the name, since goodsInfo puts the panel's word in front: "collect"
        // and "roulette" lead to the same ending. The size is tested first, as the position of a
        // longer ending would wrap below 0.
        if (const std::string_view tail = ": where a good is obtained"; r.size() > tail.size() && r.compare(r.size() - tail.size(), tail.size(), tail) == 0) MiniRoad().infoOpen = true, MiniRoad().infoWait = 0;
        // Handled before the test for the common beginning, which this name shares: Next has to
        // leave waiting false here, because the spin that follows asks At.
        if (r == "events: the roulette again") Next();
        else if (r.rfind("events: the ", 0) == 0 && r != "events: the collect event again") MiniRoad().waiting = true;
        // What the touch is made on, to read its answer by.
        if (r == "exchange: the good")
            if (auto* p = Panel<UIListItem_EventPackage_Type101>(); p && !p->Rows().empty() && p->Rows()[0]->uInfo) {
                // The same first row that the rule aims at. Its purchase count must be read now,
                // as the reply may raise it before the next look.
                MiniRoad().shopId = p->Rows()[0]->uInfo->shopId;
                MiniRoad().buyCountBefore = p->Rows()[0]->uInfo->buyCount;
            }
        if (r == "word: exchange")
            if (UIListItem_CollectionEvent_03* word = exchangeableWord()) {
                MiniRoad().shopId = word->uInfo->shopId;
                MiniRoad().buyCountBefore = word->uInfo->buyCount;
            }
        if (r == "treasure: confirm the choice") MiniRoad().treasureChoiceAsked = true;
        if (r == "slime: ranking back a page") MiniRoad().pageBackAsked = true;
        if (r == "bingo: a greyed button") MiniRoad().bingoExtraAsked = true;
        if (r == "slime: where the ticket comes from" || r == "slime: more tickets" || r == "slime: the claim not reached" ||
            r == "slime: refresh the ranking")
            MiniRoad().slimeExtraAsked = true;
        if (r == "exchange: one more") MiniRoad().exchangePlus = true;
        // The count is read before the touch and so shows the effect of the one before it: at "one
        // less" it reads what + made of it, at "one" what - left, for instance 2 and then 1.
        if ((r == "exchange: one less" || r == "exchange: one") && UIItemExchangePopup::GetActive()) {
            MiniRoad().exchangeMinus = true;
            Say("minigame-road: the exchange count reads " + LabelText(UIItemExchangePopup::GetInst()->uChangeCnt.get()) +
                (r == "exchange: one" ? " before the exchange" : " after +"));
        }
        if (r == "road map: the right arrow") MiniRoad().mapRightAsked = true;
        if (r == "road map: the left arrow") MiniRoad().mapLeftAsked = true;
        if (r == "treasure: the closed next stage") MiniRoad().treasureNextAsked = true;
        if (r == "treasure: the closed auto open") MiniRoad().treasureAutoAsked = true;
        // closedSlot answers only while treasureSlot is 0, so it is asked before the number is
        // stored. The road map's stage below is noted in the same manner through closedStage.
        if (r == "treasure: open a slot")
            if (UIListItem_CollectionEvent_05* slot = closedSlot()) MiniRoad().treasureSlot = slot->uSlot->slot;
        if (r == "road map: open a stage") MiniRoad().mapId = closedStage().first;
        if (r == "slime: tap") ++MiniRoad().taps;
        if (r == "collect: claim") {
            MiniRoad().collectAsked = true;
            // The step is noted before the claim, as the row shows the following one once the
            // reply has come, and the difference is what proves the claim.
            MiniRoad().collectSeq = FirstCollectRow()->uInfo->seq;
        }
        if (r == "goods information: close" && UIGoodsInfoPopup::GetActive()) {
            // Reading the popup in the hook of its closing touch means that it has been open and
            // its texts are still there. The slime tower's help and reward list are handled alike.
            MiniRoad().goodsSeen = true;
            UIGoodsInfoPopup* g = UIGoodsInfoPopup::GetInst();
            Say("minigame-road: goods information \"" + (g->label_ItemName ? g->label_ItemName->text() : std::string()) + "\", count " +
                (g->label_ItemCount && g->label_ItemCount->gameObject()->activeSelf() ? "shown" : "hidden"));
        }
        if (r == "slime: close the rules" && UIOutsideInfoPopup::GetActive()) {
            MiniRoad().slimeRulesSeen = true;
            UIOutsideInfoPopup* h = UIOutsideInfoPopup::GetInst();
            Say("minigame-road: slime tower help \"" + (h->uTitle ? h->uTitle->text() : std::string()) + "\": \"" +
                (h->uDesc ? h->uDesc->text() : std::string()) + "\"");
        }
        if (r == "slime: close the reward list" && UISlimeRewardPopup::GetActive()) {
            MiniRoad().slimeRewardsSeen = true;
            UISlimeRewardPopup* l = UISlimeRewardPopup::GetInst();
            std::string shown, marked;
            // Steps are printed counting from 1, so entry 0 is step 1. shown lists the steps whose
            // item is visible and marked those with select03 on, for example "1,2,3" and "2".
            for (size_t i = 0; i < l->gRewardList.size(); ++i) {
                const auto& slot = l->gRewardList[i];
                if (slot.item && slot.item->gameObject()->activeSelf()) shown += (shown.empty() ? "" : ",") + std::to_string(i + 1);
                if (slot.select03 && slot.select03->activeSelf()) marked += (marked.empty() ? "" : ",") + std::to_string(i + 1);
            }
            Say("minigame-road: slime tower rewards of steps " + (shown.empty() ? std::string("-") : shown) + ", step " +
                (marked.empty() ? std::string("-") : marked) + " marked next");
        }
        if (r == "collect: go") {
            Say("minigame-road: collect step " + std::to_string(FirstCollectRow()->uInfo->seq) + " in progress, its go button pressed");
            // Moved on before the touch, as the button leads out of the screen and the next
            // station's rule waits in the shop.
            Next();
        }
        if (r == "shop: close") {
            Say("minigame-road: the go button opened the shop, the events screen closed");
            Next();
        }
        if (r == "roulette: close the probabilities") {
            MiniRoad().percentSeen = true;
            UIProbabilityInfoPopup* p = UIProbabilityInfoPopup::GetInst();
            Say("minigame-road: roulette probabilities of list " + std::to_string(p->ratioInfo) + " in " +
                std::to_string(p->rows.size()) + " row(s)");
        }
        // Besides being the count to compare with, a value of 0 or more closes the play rule and
        // the coin button's turn, so the wheel is spun once at this station.
        if (r == "roulette: play") MiniRoad().coinsBefore = RouletteCoins();
        if (r == "events: close") MiniRoad().waiting = true;
        if (r == "events: close")
            Say(std::string("minigame-road: leaving the events screen, back key ") +
                (CFunc::ScreenState.IsSlotPlay ? "locked" : "free"));
        if (r == "slime: tap") ++MiniRoad().slimeTaps;
        if (r == "slime: leave the result" && UISlimeTowerPopup::GetActive()) {
            UISlimeTowerPopup* g = UISlimeTowerPopup::GetInst();
            auto text = [](const engine::Ref<engine::ui::UILabel>& l) { return l ? l->text() : std::string(); };
            // The result's labels may be unset and then print as empty text. The game object
            // behind the popup is tested separately before its hits and misses are read.
            Say("minigame-road: slime tower result " + text(g->uResultScore) + ", tickets " + text(g->uResultTicketCnt));
            if (SlimeBlockGame* game = g->Game())
                Say("minigame-road: slime tower hits " + std::to_string(game->Hits().size()) + ", misses " +
                    std::to_string(game->Misses()) + ", clock " + game->Clock());
        }
    };
    // The station alone is not enough: it reaches kDone before the screens have closed, so the
    // lobby must also be in front with the events screen gone.
    s.goal = [] { return MiniRoad().station == kDone && InLobby() && !Events(); };
    s.goalText = "back in the lobby after the coin events and mini-games";
    // Adds the final coins and gold to the lobby's own report, to set beside the counts printed
    // along the way.
    s.goalReport = [] {
        return LobbyReport() + "; coins " + std::to_string(RouletteCoins()) + "; gold " +
               std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold));
    };
    return s;
}

}  // namespace RoadKit
