/*
 * Builds a script that logs in as a guest, walks through the events screen from the lobby and
 * comes back for the hot-time popup. One static record holds a step number and flags; the rules
 * test them, together with what the screen shows, to find whose turn it is. Plain rules change the
 * record in their own action, while touch rules return an object path and leave the change to the
 * beforeClick hook, which knows them by name. The helpers look up panels, rows and slots afresh
 * and give null, -1 or "-" when nothing fits, so a rule simply waits until the screen is ready.
 */
#include "roads/EventRoad.h"
#include "state/PassAttendanceRecords.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/CsFormat.h"
#include "data/qoLocalization.h"
#include "battle/scene/BattleScene.h"
#include "enums/SystemEnums.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "net/EconomyRequests.h"
#include "net/SocketManager.h"
#include "screens/adventure/UIStorymodePopup.h"
#include "screens/arena/UIArenaRewardPopup.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/events/EventPanels.h"
#include "screens/events/EventSpecialTimePanel.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/UIGuildAttendance.h"
#include "screens/guild/UIGuildSearch.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "screens/missions/UIAttendance28Days_Popup.h"
#include "state/ItemInfo.h"
#include "screens/missions/UIMailBox_Popup.h"
#include "screens/pve/UIDispatch.h"
#include "screens/shop/cash/UIStore_Cash.h"
#include "screens/shop/normal/UIStore.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/shop/summon/UISummonPopup.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UnitPresentations.h"
#include "state/LobbyEvents.h"
#include "state/User.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialPopups.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "roads/kit/RoadKit.h"

namespace RoadKit {
namespace {

// A day cell's reward as the road reports it: the item's name and amount.
std::string DayReward(const UIListItem_AttendanceReward* cell) {
    // The conditional yields a temporary, and the const reference keeps it alive to the end of the
    // function. A null cell and a cell without an item both end as an empty string.
    const auto& item = cell ? cell->Item() : nullptr;
    return item ? qoLocalization::GetItemName(item->ItemType, item->ItemID) + " x" + std::to_string(item->Count()) : std::string();
}
// the event road

struct EventRoadState {
    // The steps do not run in numeric order: 0 lobby, 1 stage missions, 2 first claim sent, 3
    // closed event wanted, 4 special-time event wanted, 8 its reward to claim, 9 monthly board
    // wanted, 10 hot-time, on-time and tower panels, 5 lobby hot-time button, 6 its popup, 7 done.
    // An event missing from the list jumps ahead, for example 1 to 3 or 4 to 9.
    int32_t step = 0;
    int32_t openings = 0;  // the events screen's lists before the closed event was touched
    // Taken before the first claim and printed by the goal report beside the gold at the end; -1
    // means the events button was not touched yet.
    int64_t goldBefore = -1;
    int32_t firstClaim = -1;   // the stage-mission rows claimed (-1: none)
    int32_t secondClaim = -1;
    bool rewardAsked = false;  // a stage-mission row was tapped for its reward's information
    bool rewardSeen = false;   // ... and that information was shown (or there was none to show)
    bool noSpecialTime = false;  // the list holds no special-time event
    bool noMonthly = false;      // ... no monthly attendance board
    bool noHotTime = false;      // ... no hot-time event
    bool hotTimeTouched = false;
    // The on-time event's slots: a reward's information, the open slot claimed, a slot not open
    // and a received one, each notice read.
    bool onTimeTouched = false, onTimeDone = false;
    // Asked and seen are kept apart because the popup opens some time after the tap: asked stops a
    // second tap, seen allows the popup to be closed and the claims to begin.
    bool onTimeInfoAsked = false, onTimeInfoSeen = false;
    int32_t onTimeClaimed = -1;  // the slot claimed (-1: none yet)
    bool onTimeClaimsDone = false;  // claimed and redrawn, or none open
    // Filled just before a slot is touched and cleared once the toast with that exact text has
    // shown. While it is not empty no further slot is touched, so two notices cannot be mixed up.
    std::string onTimeToastWanted;  // the notice a touched slot should show
    bool notOpenRead = false, receivedRead = false;
    // The tower missions: the panel opened, a row's reward information, a claim.
    bool towerTouched = false, towerDone = false, towerInfoAsked = false, towerInfoSeen = false;
    int32_t towerClaimed = -1;
    std::string unavailable;
};
// The rules' lambdas outlive the builder function, so the state they share lives in a static here
// instead of in a captured local. It keeps its values between scripts, which is why the builder
// resets it.
EventRoadState& EventRoad() {
    static EventRoadState e;
    return e;
}

UIEvent* OpenEventsScreen() {
    // Asks for the instance only while the screen is active, so a closed screen reads as null. The
    // panel and row helpers below build on this and therefore find nothing while the screen is
    // closed.
    return UIEvent::GetActive() ? UIEvent::GetInst() : nullptr;
}

UIListItem_EventPackage_Type60* StageMissionPanel() {
    UIEvent* e = OpenEventsScreen();
    if (!e) return nullptr;
    auto panels = e->Panels<UIListItem_EventPackage_Type60>();
    // Takes the first panel of this type whether or not it is the one displayed; StageMissionShown
    // adds the visibility test.
    return panels.empty() ? nullptr : panels.front();
}

// The toggle of the events list's first row whose event matches, or "-" when none does.
template <class Pred>
std::string EventRowToggle(Pred pred) {
    UIEvent* e = OpenEventsScreen();
    if (!e) return "-";
    const auto& rows = e->EventLists();
    // The row's index in the list is also the number in its object name: a match at index 2 gives
    // a path through ListItem_EventList_2. Rows without event data, such as one that carries
    // attendance information instead, are passed over but still count in the numbering.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i]->Data() && pred(*rows[i]->Data()))
            return "UIEvent/sv_EventList/grid_EventList/ListItem_EventList_" + std::to_string(i) + "/toggle";
    return "-";
}

// A listed event drawn by the panel of that kind.
auto OfPanel(int32_t prefabType) {
    // The panel type is captured by value because the returned predicate is used after this call
    // has ended. Events without a data record match no panel.
    return [prefabType](const qoDB::EventInfo& info) { return info.Data && info.Data->EventPrefabType == prefabType; };
}
constexpr int32_t kStageMissionPanel = 60;
constexpr int32_t kSpecialTimePanel = 62;
constexpr int32_t kHotTimePanel = 40;
constexpr int32_t kOnTimePanel = 41;
constexpr int32_t kTowerMissionPanel = 61;

bool ClosedEvent(const qoDB::EventInfo& info) {
    // The comparison is strict: an event whose closing time equals the current time still counts
    // as running, and it is closed from the next tick on. A Forever event is not closed whatever
    // its CloseTime says.
    return !info.Forever && info.CloseTime < EventClock::Now();
}

// A listed event still running, drawn by the panel of that kind (a closed event may share the
// stage missions' panel: it has nothing to claim).
auto RunningOfPanel(int32_t prefabType) {
    return [prefabType](const qoDB::EventInfo& info) { return OfPanel(prefabType)(info) && !ClosedEvent(info); };
}

// The look of the stage-mission panel's row, or Empty without it.
UIListItem_CashShopEvent::Look StageMissionRow(size_t i) {
    UIListItem_EventPackage_Type60* p = StageMissionPanel();
    // Empty also stands for a missing panel or an index past the end, so callers that wait for
    // Received or Claimable keep waiting while the panel is being rebuilt.
    if (!p || i >= p->Rows().size() || !p->Rows()[i]) return UIListItem_CashShopEvent::Look::Empty;
    return p->Rows()[i]->State();
}

// The first stage-mission row at or after `from` that can be claimed, or -1.
int32_t ClaimableMission(size_t from) {
    UIListItem_EventPackage_Type60* p = StageMissionPanel();
    if (!p) return -1;
    // Starts at the given index so that the second claim can skip the first one. With rows
    // received, empty, claimable, a search from 0 or from 1 gives 2, and a search from 3 gives -1.
    for (size_t i = from; i < p->Rows().size(); ++i)
        if (StageMissionRow(i) == UIListItem_CashShopEvent::Look::Claimable) return static_cast<int32_t>(i);
    return -1;
}

bool StageMissionShown() {
    UIListItem_EventPackage_Type60* p = StageMissionPanel();
    // An active panel without rows does not count as shown, which keeps the road from judging the
    // missions before the rows have been built.
    return p && p->gameObject()->activeInHierarchy() && !p->Rows().empty();
}

std::string StageMissionClaim(size_t i, const char* button = "btn_Receive") {
    // The row index becomes the suffix of the object name, so row 0 with the default button ends
    // in ListItem_CashShopEvent_0/btn_Receive. Passing btn_Enter instead addresses the part of the
    // row that opens the reward's information.
    return "UIEvent/tr_EventPackage/ListItem_EventPackage_Type60/scrollView_EventList/grid_EventList/ListItem_CashShopEvent_" +
           std::to_string(i) + "/" + button;
}

// The reward of the stage-mission row the list opens at, when a tap on that row shows it in the
// goods information (an equipment reward has its own popup).
std::shared_ptr<qoDB::ItemInfo> FocusedMissionReward() {
    UIListItem_EventPackage_Type60* p = StageMissionPanel();
    // A negative focus is raised to 0, so a panel that has no focused row falls back to its first
    // one. The bounds test on the next line then covers an empty row list.
    const size_t row = p ? static_cast<size_t>(std::max(0, p->Focus())) : 0;
    if (!p || row >= p->Rows().size() || !p->Rows()[row]) return nullptr;
    const auto& reward = p->Rows()[row]->Reward();
    return reward && reward->ItemType != EUtil::ItemType::EquipItem ? reward : nullptr;
}

UIListItem_EventPackage_Type62* SpecialTimePanel() {
    UIEvent* e = OpenEventsScreen();
    if (!e) return nullptr;
    auto panels = e->Panels<UIListItem_EventPackage_Type62>();
    return panels.empty() ? nullptr : panels.front();
}

// Whether the special-time panel's first slot shows that button.
bool SpecialTimeSlotShows(bool received) {
    UIListItem_EventPackage_Type62* p = SpecialTimePanel();
    if (!p || p->SpecialRewardInfos.empty()) return false;
    // The two buttons tell the slot's state: btn_Receive while the reward can be claimed,
    // btn_ReceveDis once it has been received. If neither shows, both questions are answered with
    // false and the rules wait.
    const auto& slot = p->SpecialRewardInfos.front();
    const auto& button = received ? slot.btn_ReceveDis : slot.btn_Receive;
    return button.get() && button->activeInHierarchy();
}

UIListItem_EventPackage_Type20* MonthlyPanel() {
    UIEvent* e = OpenEventsScreen();
    if (!e) return nullptr;
    auto panels = e->Panels<UIListItem_EventPackage_Type20>();
    return panels.empty() ? nullptr : panels.front();
}

// The events screen's row of the monthly attendance board.
UIListItem_EventList* MonthlyRow() {
    UIEvent* e = OpenEventsScreen();
    if (!e) return nullptr;
    for (const auto& row : e->EventLists())
        if (row && row->AttInfo() && row->AttInfo()->Type == EUtil::AttendanceType::Normal) return row.get();
    return nullptr;
}

// The monthly board's row in the events list, its toggle's path ("-" while it is not listed).
std::string MonthlyRowToggle() {
    UIEvent* e = OpenEventsScreen();
    UIListItem_EventList* monthly = MonthlyRow();
    if (!e || !monthly) return "-";
    // Compares the row pointers to recover the index that the object name needs. MonthlyRow has
    // already picked the row, so the test for what makes a board monthly stays in one place.
    const auto& rows = e->EventLists();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].get() == monthly)
            return "UIEvent/sv_EventList/grid_EventList/ListItem_EventList_" + std::to_string(i) + "/toggle";
    return "-";
}

UIListItem_EventPackage_Type40* HotTimePanel() {
    UIEvent* e = OpenEventsScreen();
    if (!e) return nullptr;
    auto panels = e->Panels<UIListItem_EventPackage_Type40>();
    return panels.empty() ? nullptr : panels.front();
}

bool HotTimePanelShown() {
    UIListItem_EventPackage_Type40* p = HotTimePanel();
    return p && p->gameObject()->activeInHierarchy();
}

UIListItem_EventPackage_Type41* OnTimePanel() {
    UIEvent* e = OpenEventsScreen();
    if (!e) return nullptr;
    auto panels = e->Panels<UIListItem_EventPackage_Type41>();
    return panels.empty() ? nullptr : panels.front();
}

// The on-time panel is shown with its slots filled by the server's reply.
bool OnTimePanelShown() {
    UIListItem_EventPackage_Type41* p = OnTimePanel();
    if (!p || !p->gameObject()->activeInHierarchy()) return false;
    // One active slot is enough. Until the server's reply has filled the panel no slot is active,
    // and that is what the rules for a refused refresh look for.
    for (const auto& r : p->onTimeRewards)
        if (r.get() && r->gameObject()->activeSelf()) return true;
    return false;
}

// The first shown slot of the on-time panel whose button of that name shows, or -1.
int32_t OnTimeSlotShowing(engine::Ref<engine::GameObject> UIListItem_OnTimeReward::* button) {
    // The pointer to member lets one search serve the four slot buttons: btn_Receive,
    // btn_ReceiveDis, btn_TimeOut and btn_ReceiveComplete.
    UIListItem_EventPackage_Type41* p = OnTimePanel();
    if (!p) return -1;
    for (size_t i = 0; i < p->onTimeRewards.size(); ++i) {
        UIListItem_OnTimeReward* r = p->onTimeRewards[i].get();
        // The slot itself is tested with activeSelf, the button with activeInHierarchy, so a
        // button that is switched on under a hidden parent does not count.
        if (r && r->gameObject()->activeSelf() && (r->*button).get() && (r->*button)->activeInHierarchy())
            return static_cast<int32_t>(i);
    }
    return -1;
}

std::string OnTimeSlotButton(int32_t slot, const char* button) {
    return "UIEvent/tr_EventPackage/ListItem_EventPackage_Type41/onTimeReward_" + std::to_string(slot) + "/" + button;
}

UIListItem_EventPackage_Type61* TowerMissionPanel() {
    UIEvent* e = OpenEventsScreen();
    if (!e) return nullptr;
    auto panels = e->Panels<UIListItem_EventPackage_Type61>();
    return panels.empty() ? nullptr : panels.front();
}

bool TowerMissionShown() {
    UIListItem_EventPackage_Type61* p = TowerMissionPanel();
    return p && p->gameObject()->activeInHierarchy() && !p->Rows().empty();
}

// The first tower-mission row of that look, or -1.
int32_t TowerMissionRow(UIListItem_CashShopEvent::Look look) {
    UIListItem_EventPackage_Type61* p = TowerMissionPanel();
    if (!p) return -1;
    for (size_t i = 0; i < p->Rows().size(); ++i)
        if (p->Rows()[i] && p->Rows()[i]->State() == look) return static_cast<int32_t>(i);
    return -1;
}

std::string TowerMissionButton(int32_t row, const char* button) {
    UIListItem_EventPackage_Type61* p = TowerMissionPanel();
    // Accepts -1 and turns it into "-", so the result of TowerMissionRow can be passed straight in
    // without a check by the caller.
    if (!p || row < 0 || static_cast<size_t>(row) >= p->Rows().size() || !p->Rows()[static_cast<size_t>(row)]) return "-";
    // Uses the row object's own name instead of building one from the index, unlike the
    // stage-mission and on-time paths.
    return "UIEvent/tr_EventPackage/ListItem_EventPackage_Type61/grid_EventList/" +
           p->Rows()[static_cast<size_t>(row)]->gameObject()->name() + "/" + button;
}

bool EventRoadQuiet() {
    // A message box, a reward result or the loading popup would lie over the events screen.
    // Testing for all three keeps the next touch from being sent while an answer is still on its
    // way or waiting to be closed.
    return !MessageOpen() && !UIStoreResultPopup::GetActive() && !UILoadingPopup::GetActive();
}

}  // namespace

// From the lobby's event button into the events screen on its stage-mission panel: the first
// mission claimed and its row redrawn, the second claimed (or refused by the server: its message
// shows and the row stays claimable), an event that has closed touched (its notice and a fresh
// list), the special-time rewards with the first one claimed, the monthly attendance board's
// panel, back to the lobby, and the lobby's hot-time popup; then the mini-games' road from the
// lobby.
HeadlessScript::Script EventRoadScript() {
    // The login's rules come along with this script, and the road's own rules are appended behind
    // them at the end of the function.
    HeadlessScript::Script s = GuestLogin();
    s.name = "event-road";
    RetryFromState(s, EventRoad);
    // Clears what an earlier run left in the static record; otherwise the step could still be 7
    // and the lobby's event button, which needs step 0, would not be touched.
    EventRoad() = {};
    using Look = UIListItem_CashShopEvent::Look;
    // Makes a rule that acts by itself once its condition holds. Its action changes the road's
    // state directly, so it needs no entry in the beforeClick hook.
    auto rule = [](std::string name, std::function<bool()> when, std::function<void()> act, int32_t times = 1) {
        HeadlessScript::Rule r{std::move(name), {}, times};
        r.when = std::move(when);
        r.act = std::move(act);
        return r;
    };
    // Makes a rule whose function names the object to touch, or "-" while it is not its turn. The
    // name given here is also the key the beforeClick hook compares with: renaming a rule in one
    // place alone leaves its state change undone.
    auto touch = [](std::string name, std::function<std::string()> target) {
        HeadlessScript::Rule r{std::move(name), {}, 1};
        r.target = std::move(target);
        return r;
    };
    std::vector<HeadlessScript::Rule> rules;
    rules.push_back(TouchWhen("lobby: events", [] { return EventRoad().step == 0 && InLobby() && !OpenEventsScreen(); },
                              "Btn_Event/UnLock"));
    // The stage missions are the first event listed with their panel; a world that lists none
    // goes on to the closed event and the rest of the list.
    rules.push_back(touch("events: the stage-mission event", [] {
        // If the screen already opened on the stage missions their row needs no touch, and the
        // rules for the shown panel take over at once.
        if (EventRoad().step != 1 || !EventRoadQuiet() || StageMissionShown()) return std::string("-");
        return EventRowToggle(RunningOfPanel(kStageMissionPanel));
    }));
    rules.push_back(rule("events: no stage-mission event", [] {
        // The list must hold rows before the event is declared missing; an empty list may just not
        // have arrived yet.
        return EventRoad().step == 1 && OpenEventsScreen() && EventRoadQuiet() && !StageMissionShown() &&
               !OpenEventsScreen()->EventLists().empty() && EventRowToggle(RunningOfPanel(kStageMissionPanel)) == "-";
    }, [] {
        Say("event-road: the events list holds no stage-mission event");
        // Skips step 2, since nothing was claimed. The second claim stays at -1, which the
        // closed-event rules read as having no answer to wait for.
        EventRoad().step = 3;
    }));
    // A tap on the row the list opens at shows what its reward is; then the claims.
    rules.push_back(touch("events: a mission's reward", [] {
        // Step 1 holds both the choice of the event and the look at the reward. The rewardAsked
        // flag, set just before the touch, keeps the row from being tapped again while the popup
        // is opening.
        if (EventRoad().step != 1 || EventRoad().rewardAsked || !EventRoadQuiet() || !StageMissionShown() || !FocusedMissionReward())
            return std::string("-");
        return StageMissionClaim(static_cast<size_t>(StageMissionPanel()->Focus()), "btn_Enter");
    }));
    rules.push_back(rule("events: no mission reward to show", [] {
        return EventRoad().step == 1 && !EventRoad().rewardAsked && EventRoadQuiet() && StageMissionShown() && !FocusedMissionReward();
    }, [] {
        Say("event-road: the stage mission's reward has no goods information");
        // Sets both flags because no popup will follow; the claim rules wait for rewardSeen and
        // would otherwise stay blocked.
        EventRoad().rewardAsked = EventRoad().rewardSeen = true;
    }));
    rules.push_back(rule("events: the mission's reward shown", [] {
        return EventRoad().step == 1 && EventRoad().rewardAsked && !EventRoad().rewardSeen && UIGoodsInfoPopup::GetActive();
    }, [] {
        const auto reward = FocusedMissionReward();
        Say("event-road: mission reward information: " +
            (reward ? qoLocalization::GetItemName(reward->ItemType, reward->ItemID) : std::string("-")));
        EventRoad().rewardSeen = true;
    }));
    rules.push_back(touch("events: close the reward's information", [] {
        // Needs rewardSeen, so the popup is not closed before the rule above has reported what it
        // showed.
        return EventRoad().step == 1 && EventRoad().rewardSeen && UIGoodsInfoPopup::GetActive() && !MessageOpen()
                   ? std::string("UIGoodsInfoPopup/btn_Exit")
                   : std::string("-");
    }));
    // Being seen is not enough: the popup must also be gone, or the claim button underneath would
    // be covered.
    const auto rewardDone = [] { return EventRoad().rewardSeen && !UIGoodsInfoPopup::GetActive(); };
    rules.push_back(touch("events: claim the first mission", [rewardDone] {
        const int32_t row = EventRoad().step == 1 && rewardDone() && EventRoadQuiet() && StageMissionShown() ? ClaimableMission(0) : -1;
        if (row < 0) return std::string("-");
        // Noted while the target is being worked out, not at the touch. Once the touch has moved
        // the step to 2 this line is not reached again, so the row remembered is the one that was
        // claimed.
        EventRoad().firstClaim = row;
        return StageMissionClaim(static_cast<size_t>(row));
    }));
    // An account that has claimed them all goes on to the closed event.
    rules.push_back(rule("events: no mission left to claim", [rewardDone] {
        return EventRoad().step == 1 && rewardDone() && EventRoadQuiet() && StageMissionShown() && ClaimableMission(0) < 0;
    }, [] {
        Say("event-road: no stage mission left to claim");
        EventRoad().step = 3;
    }));
    // Not tied to a step, because a claim on any of the panels can bring this popup. The road
    // touches at most five claim buttons: two stage missions, one special-time slot, one on-time
    // slot and one tower mission. The built flag is awaited so that the rows can be read before
    // the popup closes.
    rules.push_back(rule("result: close", [] { return UIStoreResultPopup::GetActive() && UIStoreResultPopup::GetInst()->built; }, [] {
        Say("event-road: reward result " + ResultRows());
        UIStoreResultPopup::GetInst()->OnCloseClick();
    }, 5));
    // The claim counts as done when the row itself has been redrawn as received, not when the
    // result popup closes. The test for first >= 0 must come before the cast, since -1 as a size_t
    // would be a huge index.
    auto firstReceived = [] {
        const int32_t first = EventRoad().firstClaim;
        return EventRoad().step == 2 && EventRoadQuiet() && first >= 0 &&
               StageMissionRow(static_cast<size_t>(first)) == Look::Received;
    };
    rules.push_back(touch("events: claim the second mission", [firstReceived] {
        // Looks only behind the first claimed row: with firstClaim 0 the search starts at row 1.
        // If firstReceived is false the index is not computed at all.
        const int32_t row = firstReceived() ? ClaimableMission(static_cast<size_t>(EventRoad().firstClaim) + 1) : -1;
        if (row < 0) return std::string("-");
        EventRoad().secondClaim = row;
        return StageMissionClaim(static_cast<size_t>(row));
    }));
    rules.push_back(rule("events: no second mission to claim", [firstReceived] {
        // The companion of the touch above for an account with a single mission to claim; the same
        // firstReceived test keeps it from concluding so before the first row has been redrawn.
        return firstReceived() && ClaimableMission(static_cast<size_t>(EventRoad().firstClaim) + 1) < 0;
    }, [] {
        Say("event-road: mission 1 received, no other mission to claim");
        EventRoad().step = 3;
    }));
    // Both outcomes count as an answer: a granted row turns to Received, a refused one stays
    // Claimable. Another look, including Empty while the panel is missing, keeps the road waiting.
    // With no second claim there is nothing to wait for.
    auto secondAnswered = [] {
        const int32_t second = EventRoad().secondClaim;
        if (second < 0) return true;
        const Look look = StageMissionRow(static_cast<size_t>(second));
        return look == Look::Received || look == Look::Claimable;
    };
    rules.push_back(touch("events: the closed event", [secondAnswered] {
        UIEvent* e = OpenEventsScreen();
        if (!e || EventRoad().step != 3 || !EventRoadQuiet() || !secondAnswered()) return std::string("-");
        const std::string toggle = EventRowToggle(ClosedEvent);
        // The count is taken before the touch, because touching a closed event makes the screen
        // fetch its list again. The next step waits for a higher count: 1 noted here means it goes
        // on from 2.
        if (toggle != "-") EventRoad().openings = e->Openings();
        return toggle;
    }));
    rules.push_back(rule("events: no closed event", [secondAnswered] {
        return OpenEventsScreen() && EventRoad().step == 3 && EventRoadQuiet() && secondAnswered() &&
               EventRowToggle(ClosedEvent) == "-";
    }, [] {
        Say("event-road: no closed event listed");
        EventRoad().step = 4;
        // No touch means no fresh list to wait for. With -1 the test for a higher count already
        // holds at the present count, even if that is 0.
        EventRoad().openings = -1;
    }));
    rules.push_back(touch("events: the special-time event", [] {
        UIEvent* e = OpenEventsScreen();
        // Until the count has passed the noted one, the rows still belong to the old list, and a
        // path taken from them could point at the wrong event after the rebuild.
        if (!e || EventRoad().step != 4 || !EventRoadQuiet() || e->Openings() <= EventRoad().openings) return std::string("-");
        return EventRowToggle(OfPanel(kSpecialTimePanel));
    }));
    rules.push_back(rule("events: no special-time event", [] {
        UIEvent* e = OpenEventsScreen();
        return e && EventRoad().step == 4 && EventRoadQuiet() && e->Openings() > EventRoad().openings &&
               EventRowToggle(OfPanel(kSpecialTimePanel)) == "-";
    }, [] {
        Say("event-road: no special-time event listed");
        // Steps over 8, the claim, straight to the monthly board. The flag tells specialTimeDone
        // not to wait for a received button that will not appear.
        EventRoad().noSpecialTime = true;
        EventRoad().step = 9;
    }));
    // Its first reward claimed by the account before: nothing to claim there.
    rules.push_back(rule("events: the special-time reward claimed before", [] {
        // At step 8 the received button can only come from an earlier claim, because the road's
        // own claim moves the step to 9 before its touch.
        return EventRoad().step == 8 && EventRoadQuiet() && SpecialTimeSlotShows(true);
    }, [] {
        Say("event-road: special-time reward 1 was received before");
        EventRoad().step = 9;
    }));
    rules.push_back(touch("events: claim the first special-time reward", [] {
        const bool ready = EventRoad().step == 8 && EventRoadQuiet() && SpecialTimeSlotShows(false);
        return ready ? std::string("UIEvent/tr_EventPackage/ListItem_EventPackage_Type62/SpecialReward_0/Reward/btn_Receive")
                     : std::string("-");
    }));
    // The monthly attendance board listed after the events (below the list's fold, so chosen as
    // the list's row would be): its 28-day panel, never a first show.
    auto specialTimeDone = [] { return EventRoad().noSpecialTime || SpecialTimeSlotShows(true); };
    rules.push_back(rule("events: no monthly attendance board", [specialTimeDone] {
        return OpenEventsScreen() && EventRoad().step == 9 && EventRoadQuiet() && specialTimeDone() && !MonthlyRow();
    }, [] {
        Say("event-road: no monthly attendance board listed");
        EventRoad().noMonthly = true;
        EventRoad().step = 10;
    }));
    // One function serves both the touch and the scroll rule, so the two agree on when the row is
    // wanted and on which path it has.
    auto monthlyWanted = [specialTimeDone] {
        if (!(OpenEventsScreen() && EventRoad().step == 9 && EventRoadQuiet() && specialTimeDone() && MonthlyRow()))
            return std::string("-");
        return MonthlyRowToggle();
    };
    // The board is listed below the list's fold: the player scrolls down to it first.
    rules.push_back(touch("events: the monthly attendance board", monthlyWanted));
    rules.push_back(ScrollToRow("events: scroll down to the monthly board", monthlyWanted, "UIEvent/sv_EventList", 240));
    // Then the hot-time event's panel with its goods rows, when the list holds one.
    auto monthlyShown = [] {
        return EventRoad().noMonthly || (MonthlyPanel() && MonthlyPanel()->gameObject()->activeInHierarchy());
    };
    auto hotTimeWanted = [monthlyShown] {
        // Step 10 covers several panels in a row, so flags carry the order from here on: hot time,
        // on time, then the tower missions. The hotTimeTouched flag ends this target after the
        // first touch.
        const auto& run = EventRoad();
        if (!OpenEventsScreen() || run.step != 10 || !EventRoadQuiet() || run.hotTimeTouched || !monthlyShown())
            return std::string("-");
        return EventRowToggle(OfPanel(kHotTimePanel));
    };
    rules.push_back(touch("events: the hot-time event", hotTimeWanted));
    // Listed near the top: back up the list from the monthly board.
    rules.push_back(ScrollToRow("events: scroll up to the hot-time event", hotTimeWanted, "UIEvent/sv_EventList", -240));
    rules.push_back(rule("events: no hot-time event", [monthlyShown] {
        const auto& run = EventRoad();
        return OpenEventsScreen() && run.step == 10 && EventRoadQuiet() && !run.hotTimeTouched && !run.noHotTime &&
               monthlyShown() && EventRowToggle(OfPanel(kHotTimePanel)) == "-";
    }, [] {
        Say("event-road: no hot-time event listed");
        // The step stays at 10; the flag alone opens the way to the on-time event. It also stops
        // this rule from holding a second time.
        EventRoad().noHotTime = true;
    }));
    // Then the on-time event's slots, once the hot-time panel has been seen.
    auto hotTimeSeen = [] {
        const auto& run = EventRoad();
        return OpenEventsScreen() && run.step == 10 && EventRoadQuiet() &&
               (run.noHotTime || (run.hotTimeTouched && HotTimePanelShown()) || run.onTimeTouched);
    };
    auto onTimeWanted = [hotTimeSeen] {
        if (!hotTimeSeen() || EventRoad().onTimeTouched || EventRoad().onTimeDone) return std::string("-");
        return EventRowToggle(RunningOfPanel(kOnTimePanel));
    };
    rules.push_back(touch("events: the on-time event", onTimeWanted));
    rules.push_back(ScrollToRow("events: scroll to the on-time event", onTimeWanted, "UIEvent/sv_EventList", 240));
    // The servers refused the on-time event's refresh: its slots never come (touching the event
    // again asks nothing of a panel already chosen), so the road says so and goes on.
    rules.push_back(rule("events: the on-time refresh refused", [] {
        // A refusal is told from a slow reply by the count of refusals for this request. The panel
        // must also show no slot, so slots that did arrive are still read.
        const auto& run = EventRoad();
        return run.step == 10 && run.onTimeTouched && !run.onTimeDone && EventRoadQuiet() && !OnTimePanelShown() &&
               SocketManager::RefusalsOf("event:onTimeRefresh") > 0;
    }, [] {
        Say("event-road: the on-time event's refresh was refused: its slots are not shown, passed over");
        EventRoad().onTimeDone = true;
    }));
    rules.push_back(rule("events: no on-time event", [hotTimeSeen] {
        return hotTimeSeen() && !EventRoad().onTimeTouched && !EventRoad().onTimeDone &&
               EventRowToggle(RunningOfPanel(kOnTimePanel)) == "-";
    }, [] {
        Say("event-road: no on-time event listed");
        EventRoad().onTimeDone = true;
    }));
    // Guards the rules below that use the panel without a null check: OnTimePanelShown holds only
    // if the panel exists and has at least one active slot, so taking the front of the slot list
    // is valid.
    auto onTimeReady = [] {
        const auto& run = EventRoad();
        return run.step == 10 && run.onTimeTouched && !run.onTimeDone && EventRoadQuiet() && OnTimePanelShown() &&
               !UIGoodsInfoPopup::GetActive();
    };
    // A slot's reward is tapped for its information (goods; an equipment has a sheet of its own).
    rules.push_back(touch("events: an on-time reward's information", [onTimeReady] {
        if (!onTimeReady() || EventRoad().onTimeInfoAsked) return std::string("-");
        UIListItem_EventPackage_Type41* p = OnTimePanel();
        const auto& reward = p->onTimeRewards.front().get() ? p->onTimeRewards.front()->Reward() : nullptr;
        // An equipment reward does not open the goods popup, so tapping it would leave the road
        // waiting for one. The rule for no information picks up exactly these two cases, a missing
        // reward or an equipment item.
        if (!reward || reward->ItemType == EUtil::ItemType::EquipItem) return std::string("-");
        return OnTimeSlotButton(0, "btn_Enter");
    }));
    rules.push_back(rule("events: the on-time reward's information shown", [] {
        return EventRoad().onTimeInfoAsked && !EventRoad().onTimeInfoSeen && UIGoodsInfoPopup::GetActive() && !MessageOpen();
    }, [] {
        UIListItem_EventPackage_Type41* p = OnTimePanel();
        const auto& reward = p && p->onTimeRewards.front().get() ? p->onTimeRewards.front()->Reward() : nullptr;
        Say("event-road: on-time reward information: " +
            (reward ? qoLocalization::GetItemName(reward->ItemType, reward->ItemID) : std::string("-")));
        EventRoad().onTimeInfoSeen = true;
    }));
    rules.push_back(touch("events: close the on-time reward's information", [] {
        return EventRoad().step == 10 && EventRoad().onTimeInfoSeen && UIGoodsInfoPopup::GetActive() && !MessageOpen()
                   ? std::string("UIGoodsInfoPopup/btn_Exit")
                   : std::string("-");
    }));
    rules.push_back(rule("events: no on-time reward information", [onTimeReady] {
        if (!onTimeReady() || EventRoad().onTimeInfoAsked) return false;
        UIListItem_EventPackage_Type41* p = OnTimePanel();
        const auto& reward = p->onTimeRewards.front().get() ? p->onTimeRewards.front()->Reward() : nullptr;
        return !reward || reward->ItemType == EUtil::ItemType::EquipItem;
    }, [] {
        Say("event-road: the first on-time slot's reward has no goods information");
        EventRoad().onTimeInfoAsked = EventRoad().onTimeInfoSeen = true;
    }));
    // Builds on onTimeReady, which is false while the goods popup is open. The claims therefore
    // begin after the information has been both read and closed.
    auto infoDone = [onTimeReady] { return onTimeReady() && EventRoad().onTimeInfoSeen; };
    rules.push_back(touch("events: claim the open on-time reward", [infoDone] {
        if (!infoDone() || EventRoad().onTimeClaimed >= 0 || EventRoad().onTimeClaimsDone) return std::string("-");
        const int32_t slot = OnTimeSlotShowing(&UIListItem_OnTimeReward::btn_Receive);
        return slot < 0 ? std::string("-") : OnTimeSlotButton(slot, "btn_Receive");
    }));
    rules.push_back(rule("events: no on-time reward open", [infoDone] {
        // The test for onTimeClaimed < 0 matters: after a claim the receive button disappears as
        // well, and without it a successful claim would be reported as no slot open.
        return infoDone() && EventRoad().onTimeClaimed < 0 && !EventRoad().onTimeClaimsDone &&
               OnTimeSlotShowing(&UIListItem_OnTimeReward::btn_Receive) < 0;
    }, [] {
        Say("event-road: no on-time slot is open to claim");
        EventRoad().onTimeClaimsDone = true;
    }));
    rules.push_back(rule("events: the on-time reward received", [infoDone] {
        const int32_t slot = EventRoad().onTimeClaimed;
        // onTimeReady, inside infoDone, vouches for the panel, and the slot number came from a
        // search of the same list. The order of the tests keeps -1 from being used as an index.
        if (!infoDone() || slot < 0 || EventRoad().onTimeClaimsDone) return false;
        UIListItem_OnTimeReward* r = OnTimePanel()->onTimeRewards[static_cast<size_t>(slot)].get();
        return r && r->btn_ReceiveComplete.get() && r->btn_ReceiveComplete->activeInHierarchy();
    }, [] {
        Say("event-road: on-time slot " + std::to_string(EventRoad().onTimeClaimed) + " received, its button redrawn; gold " +
            std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold)));
        EventRoad().onTimeClaimsDone = true;
    }));
    // The notices of a slot not open (yet or any more) and of one received, each read in turn.
    auto claimsDone = [infoDone] { return infoDone() && EventRoad().onTimeClaimsDone && EventRoad().onTimeToastWanted.empty(); };
    rules.push_back(touch("events: an on-time slot not open", [claimsDone] {
        if (!claimsDone() || EventRoad().notOpenRead) return std::string("-");
        // A slot whose time has not come is preferred; a slot whose time has passed serves when
        // there is none. One of the two is enough for this notice.
        if (const int32_t slot = OnTimeSlotShowing(&UIListItem_OnTimeReward::btn_ReceiveDis); slot >= 0)
            return OnTimeSlotButton(slot, "btn_ReceiveDis");
        if (const int32_t slot = OnTimeSlotShowing(&UIListItem_OnTimeReward::btn_TimeOut); slot >= 0)
            return OnTimeSlotButton(slot, "btn_TimeOut");
        return std::string("-");
    }));
    rules.push_back(touch("events: an on-time slot received", [claimsDone] {
        if (!claimsDone() || EventRoad().receivedRead ||
            (!EventRoad().notOpenRead && (OnTimeSlotShowing(&UIListItem_OnTimeReward::btn_ReceiveDis) >= 0 ||
                                          OnTimeSlotShowing(&UIListItem_OnTimeReward::btn_TimeOut) >= 0)))
            return std::string("-");
        const int32_t slot = OnTimeSlotShowing(&UIListItem_OnTimeReward::btn_ReceiveComplete);
        return slot < 0 ? std::string("-") : OnTimeSlotButton(slot, "btn_ReceiveComplete");
    }));
    rules.push_back(rule("events: the on-time slot's notice", [] {
        const std::string& wanted = EventRoad().onTimeToastWanted;
        // Compares the whole text, so a different toast that is still on screen does not pass for
        // the slot's notice. The rule may run twice, once for each of the two notices.
        return !wanted.empty() && ShownToastText() == wanted;
    }, [] {
        Say("event-road: the on-time slot's notice \"" + EventRoad().onTimeToastWanted + "\"");
        EventRoad().onTimeToastWanted.clear();
    }, 2));
    rules.push_back(rule("events: the on-time slots read", [claimsDone] {
        const auto& run = EventRoad();
        if (!claimsDone() || run.onTimeDone) return false;
        // A notice counts as left only while a slot of that kind is showing. A panel with no
        // closed slots, or with none received, therefore ends here without waiting for a toast
        // that cannot come.
        const bool notOpenLeft = !run.notOpenRead && (OnTimeSlotShowing(&UIListItem_OnTimeReward::btn_ReceiveDis) >= 0 ||
                                                      OnTimeSlotShowing(&UIListItem_OnTimeReward::btn_TimeOut) >= 0);
        const bool receivedLeft = !run.receivedRead && OnTimeSlotShowing(&UIListItem_OnTimeReward::btn_ReceiveComplete) >= 0;
        return !notOpenLeft && !receivedLeft;
    }, [] {
        UIListItem_EventPackage_Type41* p = OnTimePanel();
        Say("event-road: on-time panel read: " + LabelText(p ? p->onTimeNotice.get() : nullptr));
        EventRoad().onTimeDone = true;
    }));
    // Then the tower missions: the first row's reward information and a claim.
    auto towerWanted = [] {
        // Waits for onTimeDone, which is set in each ending of the on-time part: no such event, a
        // refused refresh, or the slots read.
        const auto& run = EventRoad();
        if (!OpenEventsScreen() || run.step != 10 || !EventRoadQuiet() || !run.onTimeDone || run.towerTouched || run.towerDone ||
            UIGoodsInfoPopup::GetActive())
            return std::string("-");
        return EventRowToggle(RunningOfPanel(kTowerMissionPanel));
    };
    rules.push_back(touch("events: the tower missions", towerWanted));
    rules.push_back(ScrollToRow("events: scroll to the tower missions", towerWanted, "UIEvent/sv_EventList", 240));
    rules.push_back(rule("events: no tower missions", [] {
        const auto& run = EventRoad();
        return OpenEventsScreen() && run.step == 10 && EventRoadQuiet() && run.onTimeDone && !run.towerTouched && !run.towerDone &&
               !UIGoodsInfoPopup::GetActive() && EventRowToggle(RunningOfPanel(kTowerMissionPanel)) == "-";
    }, [] {
        Say("event-road: no tower-mission event listed");
        EventRoad().towerDone = true;
    }));
    auto towerReady = [] {
        const auto& run = EventRoad();
        return run.step == 10 && run.towerTouched && !run.towerDone && EventRoadQuiet() && TowerMissionShown() &&
               !UIGoodsInfoPopup::GetActive();
    };
    auto towerReward = [] {
        UIListItem_EventPackage_Type61* p = TowerMissionPanel();
        const auto& reward = p && !p->Rows().empty() && p->Rows().front() ? p->Rows().front()->Reward() : nullptr;
        // Returns its own copy of the reward instead of the reference, so the caller's value does
        // not depend on the row staying in place. Missing rewards and equipment both give null.
        return reward && reward->ItemType != EUtil::ItemType::EquipItem ? reward : nullptr;
    };
    rules.push_back(touch("events: a tower mission's reward", [towerReady, towerReward] {
        if (!towerReady() || EventRoad().towerInfoAsked || !towerReward()) return std::string("-");
        return TowerMissionButton(0, "btn_Enter");
    }));
    rules.push_back(rule("events: no tower mission reward to show", [towerReady, towerReward] {
        return towerReady() && !EventRoad().towerInfoAsked && !towerReward();
    }, [] {
        Say("event-road: the tower mission's reward has no goods information");
        // Both flags are set at once because the claim rule waits for towerInfoSeen, and no popup
        // will come to set it.
        EventRoad().towerInfoAsked = EventRoad().towerInfoSeen = true;
    }));
    rules.push_back(rule("events: the tower mission's reward shown", [] {
        return EventRoad().towerInfoAsked && !EventRoad().towerInfoSeen && UIGoodsInfoPopup::GetActive() && !MessageOpen();
    }, [towerReward] {
        const auto reward = towerReward();
        Say("event-road: tower mission reward information: " +
            (reward ? qoLocalization::GetItemName(reward->ItemType, reward->ItemID) : std::string("-")));
        EventRoad().towerInfoSeen = true;
    }));
    rules.push_back(touch("events: close the tower mission's reward", [] {
        return EventRoad().step == 10 && EventRoad().towerInfoSeen && UIGoodsInfoPopup::GetActive() && !MessageOpen()
                   ? std::string("UIGoodsInfoPopup/btn_Exit")
                   : std::string("-");
    }));
    rules.push_back(touch("events: claim a tower mission", [towerReady] {
        if (!towerReady() || !EventRoad().towerInfoSeen || EventRoad().towerClaimed >= 0) return std::string("-");
        // When no row is claimable the search gives -1 and the path becomes "-", so nothing is
        // touched and the rule below ends the tower part.
        return TowerMissionButton(TowerMissionRow(Look::Claimable), "btn_Receive");
    }));
    rules.push_back(rule("events: no tower mission to claim", [towerReady] {
        return towerReady() && EventRoad().towerInfoSeen && EventRoad().towerClaimed < 0 && TowerMissionRow(Look::Claimable) < 0;
    }, [] {
        Say("event-road: no tower mission left to claim");
        EventRoad().towerDone = true;
    }));
    rules.push_back(rule("events: the tower mission received", [towerReady] {
        const int32_t row = EventRoad().towerClaimed;
        UIListItem_EventPackage_Type61* p = TowerMissionPanel();
        // A row that is still Claimable has not been answered yet. A change to another look ends
        // the wait, and the action then reports whether that look is Received. The bounds are
        // tested again because the panel may have been rebuilt since the claim.
        return towerReady() && row >= 0 && p && static_cast<size_t>(row) < p->Rows().size() && p->Rows()[static_cast<size_t>(row)] &&
               p->Rows()[static_cast<size_t>(row)]->State() != Look::Claimable;
    }, [] {
        const int32_t row = EventRoad().towerClaimed;
        const bool received = TowerMissionPanel()->Rows()[static_cast<size_t>(row)]->State() == Look::Received;
        // The stored row counts from 0 and the message from 1, so row 0 is reported as tower
        // mission 1.
        Say("event-road: tower mission " + std::to_string(row + 1) + (received ? " received, its row redrawn" : " left as it was"));
        EventRoad().towerDone = true;
    }));
    rules.push_back(touch("events: close", [] {
        // Both done flags are needed, since step 10 is shared by the last panels and says nothing
        // by itself about which of them are finished.
        const bool ready = OpenEventsScreen() && EventRoad().step == 10 && EventRoadQuiet() && EventRoad().onTimeDone &&
                           EventRoad().towerDone && !UIGoodsInfoPopup::GetActive();
        return ready ? std::string("UIEvent/btn_Exit") : std::string("-");
    }));
    // The lobby shows its hot-time button only while a dungeon's or the arena's hot time runs.
    HeadlessScript::Rule hotTime{"lobby: hot time", {"Btn_HotTime", "Btn_HotTimeArena"}, 1};
    // Step 5 begins with the touch that closes the events screen, so the test for the closed
    // screen keeps the button from being touched while the screen is still going away.
    hotTime.gate = [](std::string_view) { return EventRoad().step == 5 && InLobby() && !OpenEventsScreen(); };
    rules.push_back(hotTime);
    rules.push_back(rule("lobby: no hot time", [] {
        return EventRoad().step == 5 && InLobby() && !OpenEventsScreen() && !engine::ui::UIDriver::FindShowing("Btn_HotTime") &&
               !engine::ui::UIDriver::FindShowing("Btn_HotTimeArena");
    }, [] {
        Say("event-road: no hot time runs, the lobby shows no hot-time button");
        // Steps over 6, which stands for the open popup, straight to the step the goal asks for.
        EventRoad().step = 7;
    }));
    // A world without the road's event: the events screen is closed before the road says so, and
    // the mini-games' road begins from the lobby.
    rules.push_back(touch("events: close (nothing to play)", [] {
        return !EventRoad().unavailable.empty() && OpenEventsScreen() && EventRoadQuiet() ? std::string("UIEvent/btn_Exit")
                                                                                          : std::string("-");
    }));
    rules.push_back(touch("hot time: close", [] {
        const bool ready = EventRoad().step == 6 && UIHotTimePopup::GetActive();
        return ready ? std::string("UIHotTimePopup/btn_Exit") : std::string("-");
    }));
    // What the player sees, said once, just before the touch.
    s.beforeClick = [](const std::string& r) {
        if (r == "events: the on-time event" && HotTimePanelShown()) {
            UIListItem_EventPackage_Type40* hot = HotTimePanel();
            Say("event-road: the hot-time panel lists " +
                std::to_string(hot->grid_Goods ? hot->grid_Goods->transform()->childCount() : 0) + " goods rows");
        }
        UIEvent* e = OpenEventsScreen();
        if (r == "events: a mission's reward") EventRoad().rewardAsked = true;
        if (r == "events: the on-time event") EventRoad().onTimeTouched = true;
        if (r == "events: the tower missions") EventRoad().towerTouched = true;
        if (r == "events: a tower mission's reward") EventRoad().towerInfoAsked = true;
        if (r == "events: claim a tower mission") {
            // Searched again here because the target function returns a path and not the row. It
            // has to happen before the touch: afterwards the row would no longer be Claimable and
            // could not be found.
            EventRoad().towerClaimed = TowerMissionRow(UIListItem_CashShopEvent::Look::Claimable);
            UIListItem_EventPackage_Type61* p = TowerMissionPanel();
            Say("event-road: tower missions panel with " + std::to_string(p ? p->Rows().size() : 0) + " row(s), row " +
                std::to_string(EventRoad().towerClaimed + 1) + " claimable");
        }
        if (r == "events: an on-time reward's information") EventRoad().onTimeInfoAsked = true;
        if (r == "events: claim the open on-time reward") {
            // Found before the touch for the same reason as the tower row: once claimed, the slot
            // no longer shows its receive button, and the wait for the redraw needs to know which
            // slot it was.
            EventRoad().onTimeClaimed = OnTimeSlotShowing(&UIListItem_OnTimeReward::btn_Receive);
            UIListItem_EventPackage_Type41* p = OnTimePanel();
            const UIListItem_OnTimeReward* row =
                p && EventRoad().onTimeClaimed >= 0 ? p->onTimeRewards[static_cast<size_t>(EventRoad().onTimeClaimed)].get() : nullptr;
            Say("event-road: on-time slot " + std::to_string(EventRoad().onTimeClaimed) + " open, " +
                LabelText(row ? row->label_Time.get() : nullptr) + " " + LabelText(row ? row->label_UTC.get() : nullptr) +
                ", reward " + LabelText(row ? row->label_ItemNumber.get() : nullptr) + "; gold " +
                std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold)));
        }
        if (r == "events: an on-time slot not open") {
            EventRoad().notOpenRead = true;
            // Set together with the flag before the touch, so the wanted text is already in place
            // when the toast appears. The text comes from the same localization the game displays,
            // which makes the exact comparison work in each language.
            EventRoad().onTimeToastWanted = qoLocalization::Get("Txt_Reward_NotTime");
        }
        if (r == "events: an on-time slot received") {
            EventRoad().receivedRead = true;
            EventRoad().onTimeToastWanted = qoLocalization::Get("Txt_Reward_Received");
        }
        if (r == "events: claim the first mission") {
            EventRoad().step = 2;
            // Taken again right at the claim, replacing the value from the lobby, so the final
            // report compares with the gold just before the first reward.
            EventRoad().goldBefore = PlayerCurrency(EUtil::CurrencyType::Gold);
            UIListItem_EventPackage* shown = e ? e->ShownPanel() : nullptr;
            Say("event-road: events screen with " + std::to_string(e ? e->EventLists().size() : 0) + " row(s), panel \"" +
                (shown && shown->label_Title ? shown->label_Title->text() : std::string()) + "\"");
        }
        if (r == "events: claim the second mission") {
            EventRoad().step = 3;
            Say("event-road: mission 1 received, its row redrawn");
        }
        if (r == "events: the closed event") {
            EventRoad().step = 4;
            // The outcome of the second claim is reported here and not at the claim, because by
            // now secondAnswered has seen the row settle. Without a second claim nothing is said.
            if (const int32_t second = EventRoad().secondClaim; second >= 0)
                Say(StageMissionRow(static_cast<size_t>(second)) == UIListItem_CashShopEvent::Look::Received
                        ? "event-road: mission 2 received"
                        : "event-road: mission 2 refused, its row still claimable");
        }
        if (r == "events: the special-time event") {
            EventRoad().step = 8;
            Say("event-road: the closed event said \"" + ShownToastText() + "\", the list came again, panel of event " +
                std::to_string(e && e->SelectedEvent() ? e->SelectedEvent()->EventID : -1));
        }
        if (r == "events: claim the first special-time reward") {
            EventRoad().step = 9;
            UIListItem_EventPackage_Type62* p = SpecialTimePanel();
            Say("event-road: special-time panel: next reward in " +
                (p && p->label_RewardRemainTime ? p->label_RewardRemainTime->text() : std::string("-")) +
                ", pointer at slot " + std::to_string(p ? p->LatestSlot() : -1));
        }
        if (r == "events: close") EventRoad().step = 5;
        if (r == "lobby: events") {
            EventRoad().step = 1;
            // The gold the road's line compares with, also where no mission is left to claim.
            EventRoad().goldBefore = PlayerCurrency(EUtil::CurrencyType::Gold);
        }
        if (r == "lobby: hot time") EventRoad().step = 6;
        if (r == "events: the monthly attendance board") {
            EventRoad().step = 10;
            Say("event-road: special-time reward 1 received, the panel redrawn");
        }
        // The monthly panel is read as the road leaves it: for the hot-time panel, or the lobby.
        const bool leavesMonthly = r == "events: the hot-time event" ||
                                   (r == "events: the on-time event" && !EventRoad().hotTimeTouched) ||
                                   (r == "events: close" && !EventRoad().hotTimeTouched && !EventRoad().onTimeTouched);
        if (r == "events: the hot-time event") EventRoad().hotTimeTouched = true;
        if (leavesMonthly) {
            UIListItem_EventPackage_Type20* p = MonthlyPanel();
            // Leaving the whole hook here is harmless: the one branch that follows belongs to
            // another rule name and could not match in this call.
            if (!p || EventRoad().noMonthly) return;
            int32_t collected = 0, today = 0;
            for (const auto& c : p->com_Attendance) {
                // Counts the marks by activeSelf, so the result describes the board's cells even
                // if the panel around them is being hidden. A cell without the mark object counts
                // as 0.
                collected += c.obj_Get && c.obj_Get->activeSelf() ? 1 : 0;
                today += c.obj_Today && c.obj_Today->activeSelf() ? 1 : 0;
            }
            Say("event-road: attendance panel \"" + (p->label_Title ? p->label_Title->text() : std::string()) + "\", day " +
                std::to_string(p->Board() ? p->Board()->LastDay : -1) + " reached, " + std::to_string(collected) +
                " day(s) collected, " + std::to_string(today) + " marked today, day 1 \"" +
                DayReward(p->com_Attendance[0].item.get()) + "\"");
        }
        if (r == "hot time: close") {
            EventRoad().step = 7;
            Say("event-road: hot-time popup with " +
                std::to_string(UIHotTimePopup::GetActive() ? UIHotTimePopup::GetInst()->RowCount() : 0) + " row(s)");
        }
    };
    // Appended in the order built, after the login's rules. The beforeClick hook does not depend
    // on this order, but the login rules keep their place in front.
    s.rules.insert(s.rules.end(), rules.begin(), rules.end());
    // Step 7 is set just before the popup's close button is touched, so the step alone would be
    // reached too early; the other tests wait until the popup is really gone and the lobby is
    // back.
    s.goal = [] { return EventRoad().step == 7 && InLobby() && !UIHotTimePopup::GetActive() && !OpenEventsScreen(); };
    s.goalText = "back in the lobby after the events screen and the hot-time popup";
    s.unavailable = [] {
        return !EventRoad().unavailable.empty() && !OpenEventsScreen() && InLobby() ? EventRoad().unavailable
                                                                                     : std::string();
    };
    // Then one event's mini-games, from the lobby the events screen left.
    s.stages = {"minigame-road"};
    s.goalReport = [] {
        return LobbyReport() + "; gold " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold)) + " (was " +
               std::to_string(EventRoad().goldBefore) + ")";
    };
    return s;
}

}  // namespace RoadKit
