/*
 * Builds three scripted runs through the unit screens: the collection's growth steps, a tour of
 * waiting room, formation, profile and saved teams, and an equipment round with its workshop. A
 * builder starts from GuestLogin(), adds rules and returns the script. A rule looks at the screens
 * as they stand and names a path to touch ("-" for nothing yet) or acts by itself. Progress lives
 * in function-local static structs, cleared when a script is built: a touch or a reading sets a
 * flag, step number or station index, and the next rule waits for it. Lookup helpers near the top
 * also serve the later runs.
 */
#include "roads/UnitRoads.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "base/CsFormat.h"
#include "battle/board/BoardPresenter.h"
#include "battle/realtime/frame/FreeBattleCameras.h"
#include "battle/realtime/hud/UIFreeBattleUnitMarks.h"
#include "battle/scene/BattleScene.h"
#include "core/CFunc.h"
#include "sound/SoundManager.h"
#include "flow/StageManager.h"
#include "enums/SystemEnums.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "net/EconomyRequests.h"
#include "net/SocketManager.h"
#include "screens/adventure/UIStorymodePopup.h"
#include "screens/adventure/UIWorldMap.h"
#include "screens/arena/ArenaHub.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/arena/UIArenaRewardPopup.h"
#include "screens/arena/UIArena_Tower.h"
#include "screens/arena/UIFairArenaPopup.h"
#include "screens/battle_result/UIPVPMathing.h"
#include "screens/adventure/UIOutside.h"
#include "screens/equipment/UIEquipment.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/events/EventPanels.h"
#include "screens/events/EventSpecialTimePanel.h"
#include "engine/render/Screenshots.h"
#include "screens/formation/FormationCards.h"
#include "screens/formation/FormationTeams.h"
#include "screens/formation/UIFormation.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/units/ListItem_Ch_S_SS_Nopanel.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/UIGuildAttendance.h"
#include "screens/guild/UIGuildDonation.h"
#include "screens/guild/UIGuildMainPopup.h"
#include "screens/guild/UIGuildSearch.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/UIGetPlaceInfoPopup.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIUserInfoPopup.h"
#include "screens/spells/UIListItem_SkillCard_L.h"
#include "screens/spells/UISpellImprintingPopup.h"
#include "screens/spells/UISpellInfoShowPopup.h"
#include "screens/spells/UIWaitingRoom_Spell.h"
#include "screens/units/UIGlobalPieceExchangePopup.h"
#include "ui/widgets/SliderBtnComponent.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/rating/UICharRanking.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/missions/UIAttendance28Days_Popup.h"
#include "screens/missions/UIMailBox_Popup.h"
#include "screens/pve/UIDispatch.h"
#include "screens/pve/UIDispatchDetail.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/cash/UIStore_Cash.h"
#include "screens/shop/normal/UIStore.h"
#include "screens/shop/normal/UIStoreBuyPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "screens/shop/purchase/UIFirstPaid_Popup.h"
#include "screens/shop/summon/UIProbabilityInfoPopup.h"
#include "screens/shop/summon/UISummonPopup.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "ui/widgets/UIListItem_Item.h"
#include "engine/SkeletonAnimation.h"
#include "screens/units/UIUnitList.h"
#include "screens/units/UIWaitingRoom_Popup.h"
#include "screens/units/UnitAnimation.h"
#include "screens/units/UnitInfoPanes.h"
#include "screens/units/UnitPresentations.h"
#include "state/ArenaOpponents.h"
#include "state/ArenaRecords.h"
#include "state/BattleStartRecords.h"
#include "state/DungeonRecords.h"
#include "state/EquipmentItem.h"
#include "state/EventManager.h"
#include "state/GuildRecords.h"
#include "state/LobbyEvents.h"
#include "state/MailNoticeRecords.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "state/ShopRecords.h"
#include "state/StageClearRecords.h"
#include "state/SummonRecords.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialPopups.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "screens/inventory/InventoryScreens.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "ui/widgets/UIListItem_Item.h"
#include "data/qoLocalization.h"
#include "roads/kit/RoadKit.h"
#include "roads/player/Looks.h"
#include "screens/units/UnitInfoPanels.h"
#include "ui/widgets/InfoPressPanels.h"

namespace RoadKit {
namespace {
// the unit collection road

constexpr int32_t kUnitRoadUnit = 1002;      // levelled by a tap
// NextUnitToGrow can hand this same unit to the level-up when the first choice is closed. The two
// checks stay apart because the elevation compares Grade while the level-up compares the synced
// level.
constexpr int32_t kUnitRoadElevated = 1001;  // elevated
// Counts as obtained as soon as its record shows level 1 or more, so an account that already owns
// it passes the obtain step without a touch.
constexpr int32_t kUnitRoadObtained = 1004;  // obtained from its pieces

// Progress of the collection run. The -1 values mean "not read yet" and the checks lean on that:
// leveledNow and elevatedNow want a before value of 0 or more, so a unit at level 5 is not taken
// for growth from -1. A new field needs a default that reads as "not done", since assigning {} is
// how a run starts over.
struct UnitRoadState {
    int32_t levelBefore = -1;
    // Read at the moment the elevation is touched, or when the pane turns out closed. The goal
    // report prints it as the "was" value beside the current grade.
    int32_t gradeBefore = -1;
    bool leveled = false;
    bool elevated = false;
    bool obtained = false;
    // After the growth steps: a filter, a sort, the three columns and back, the costume mode and back.
    int32_t listedAll = -1, listedFiltered = -1, firstByRarity = -1, rowsOfThree = -1;
    // These flags form a chain. browse() takes pointers to two of them, the step's own flag and
    // that of the step before, and beforeClick sets a flag when its step is touched. A flag that
    // no touch sets would leave the steps behind it waiting.
    bool filtered = false, unfiltered = false, sorted = false, threeColumns = false, threeCard = false, oneColumn = false,
         storyMode = false, costumeMode = false, infoMode = false, costumeShown = false, infoShown = false;
    // The story mode's text of the selected unit, as it read when the costume mode was chosen.
    std::string storyShown;
    bool levelSent = false;  // a level-up waits for its reply (a refusal's notice clears it)
    // The unit to obtain shows its Obtain closed (too few pieces): passed over, with what it reads.
    bool obtainSkipped = false;
    // Filled together with obtainSkipped and printed again by s.unavailable, so the reason is
    // still at hand when the run ends back in the lobby, long after the card is gone from the
    // screen.
    std::string obtainWhy;
    bool cannotElevate = false;  // the elevate pane showed its elevation closed
    // Counted when a notice is answered while a level-up is still waiting for its reply. It goes
    // into the report and steers nothing.
    int32_t levelRefusals = 0;
    // After the tap, the level-up button held: the level it started from and the levels the
    // release sent in one request.
    int32_t holdFrom = -1, heldLevels = -1;
    // Set just before the finger goes down. Together with released it pairs the press with one
    // lift: hold asks for !held, release asks for held && !released, so neither fires twice.
    bool held = false;
    bool released = false;
    // Then the lock of a unit the player cannot obtain: its notice names the arena grade that opens
    // it (noLock: the list shows no such lock).
    bool lockPressed = false, noLock = false;
    // Empty means "not answered yet", and both Browsed() and shortTime wait for it to be filled.
    // That is why beforeClick stores "(none)" when the popup has no text: an empty string there
    // would keep the run waiting.
    std::string lockNotice;
    // Then a unit not owned: its Obtain, enabled or not, counts the pieces against the need.
    int32_t lockedUnit = -1;
    // shortPicked comes from the touch on the card. shortReported comes from either way out, the
    // count read on that card or the finding that no such card is listed, and it is the one
    // Browsed() asks for.
    bool shortPicked = false, shortReported = false;
    // The unit the level-up works on: the first one, or another listed unit where the pane shows
    // the level-up closed for it (its level cap, or a cost the account cannot pay); nothingToGrow
    // once no listed unit can take a level, holdSkipped once the tapped level leaves no more to hold.
    int32_t growUnit = kUnitRoadUnit;
    // Grows by one unit each time cannotLevel finds the pane closed. NextUnitToGrow skips what is
    // in here, which is what makes the search come to an end.
    std::vector<int32_t> cannotGrow;
    bool nothingToGrow = false, holdSkipped = false;
    // After the elevation: the levelled unit's elevate pane, where almighty pieces are traded for
    // its pieces (exchangeDone also when the pane offers no trade).
    bool exchangeOpened = false, exchangeSent = false, exchangeRefused = false, exchangeDone = false;
    // exchangeRead doubles as a flag: the steps that add a piece or close the popup wait until it
    // is filled. The text built by exchangeText has fixed parts such as "; up to ", so it is not
    // empty even when the labels are.
    std::string exchangeRead, exchangeAfter;
    // Gate for the way out. Three things must have ended: the mode toggles (infoMode is the last
    // of that chain), the lock (its notice answered, or no lock listed) and the unit not owned.
    bool Browsed() const { return infoMode && (noLock || !lockNotice.empty()) && shortReported; }
    // Holds when obtaining, levelling and elevating have all been found closed. One success is
    // enough to make it false, and the run then goes through the browsing steps instead of
    // straight out.
    bool NoGrowth() const { return obtainSkipped && nothingToGrow && cannotElevate; }
};
// The object lives as long as the process, so the rule lambdas may keep a reference to it after
// UnitListRoad() has returned. Starting over assigns {} to it, which changes its content and
// leaves its address as it was.
UnitRoadState& UnitRoad() {
    static UnitRoadState u;
    return u;
}

// Returns null while the tables are not there or hold no such unit. Callers turn that into -1 or
// into "not owned" and simply look again, so a rule may ask at any moment of the run.
std::shared_ptr<qoDB::Unitinfo> UnitRoadRecord(int32_t unitId) {
    qoTables* t = RPro::LT();
    return t ? t->GetUnit(unitId) : nullptr;
}

// Reads growUnit at the time of the call, so it follows the run when it moves on to another unit.
// With no record it gives -1, which cannot pass a "greater than before" test whose before value is
// 0 or more.
int32_t UnitRoadLevel() {
    const auto unit = UnitRoadRecord(UnitRoad().growUnit);
    return unit ? unit->SyncLevel() : -1;
}

// The -1 for a missing record works as in UnitRoadLevel: elevatedNow cannot become true from it.
int32_t UnitRoadGrade() {
    const auto unit = UnitRoadRecord(kUnitRoadElevated);
    return unit ? unit->Grade : -1;
}

// GetInst() is asked for only once GetActive() holds. Rules call this afresh on each look instead
// of keeping the pointer, because the popup may close between two looks.
UIUnitListPopup* OpenUnitList() {
    return UIUnitListPopup::GetActive() ? UIUnitListPopup::GetInst() : nullptr;
}

// Path of a card in the one-column list, for example .../grid_Units/Unit_1004 for unit 1004. The
// rules tell a card path from a button path by looking for "grid_Units" in it, so that part must
// stay in the text.
std::string UnitCell(int32_t unitId) {
    return "UIUnitListPopup/obj_Line1/scrollView/grid_Units/Unit_" + std::to_string(unitId);
}

// The unit collection's level-up pane while its unit is selected, else nullptr.
UnitInfoLevelUpComponent* UnitRoadLevelPane() {
    // The unit id is compared as well as the pane's visibility. While the selection is on another
    // unit the pane shows that unit's costs, and reading them here would close or level the wrong
    // one.
    UIUnitListPopup* p = OpenUnitList();
    if (!p || p->selectUnitID != UnitRoad().growUnit || !p->UnitInfoLevelUpCom ||
        !p->UnitInfoLevelUpCom->gameObject()->activeInHierarchy())
        return nullptr;
    // The popup keeps ownership. The pointer is meant for the current look, and the rules that
    // press, release or read the pane fetch it again.
    return p->UnitInfoLevelUpCom.get();
}

// Whether the open level-up pane shows its button closed (the disabled one in its place).
bool LevelUpClosed(const UnitInfoLevelUpComponent& pane) {
    // Both halves are needed. A pane that shows neither its normal button nor the disabled one is
    // not reported as closed, so no unit is given up because of a half-built pane.
    return !pane.LevelUpShown() && pane.btn_LevelUp_Dis && pane.btn_LevelUp_Dis->activeInHierarchy();
}

// What the closed pane shows as the reason: the level cap, the top level, or the cost.
std::string LevelUpClosedWhy(const UnitInfoLevelUpComponent& pane) {
    // An absent label gives an empty text rather than ending the reading. The result goes into log
    // lines and into no decision.
    const std::string level = pane.CurrentStat.label_Level ? pane.CurrentStat.label_Level->text() : std::string();
    // At the top level the pane shows its one column of the last level instead of now and next.
    if (pane.obj_StatMax && pane.obj_StatMax->activeInHierarchy())
        return "at the top level (" + (pane.MaxStat.label_Level ? pane.MaxStat.label_Level->text() : level) + ")";
    // Asked after the top level, because the first match returns. The quoted text is the pane's
    // own label, so the log carries the reason as the player reads it.
    if (pane.obj_LevelLimit && pane.obj_LevelLimit->activeInHierarchy())
        return "at its level cap (" + level + ", \"" + LabelText(pane.obj_LevelLimit->GetComponent<engine::ui::UILabel>()) + "\")";
    // Reached by elimination: the button is closed and neither the top-level column nor the cap
    // line shows, which leaves the cost.
    return "short of what the next level costs (" + level + ")";
}

// The next owned unit the list shows that the road has not found closed to a level-up, else -1.
int32_t NextUnitToGrow() {
    // Without an open list the answer is -1, the same as for "nobody left", and cannotLevel then
    // stops levelling. It asks while the pane lies open on the list, so the list is there at that
    // moment.
    UIUnitListPopup* p = OpenUnitList();
    if (!p || !p->grid_Units) return -1;
    // The unit just found closed must already be in this list when the search starts, otherwise
    // the search could return it again.
    const auto& skip = UnitRoad().cannotGrow;
    engine::Transform* grid = p->grid_Units->transform();
    // The cards are walked in the order the grid holds them, so the choice follows the list as it
    // is shown. With 1002 in the skip list and cards 1002, 1001, 1004 of which the first two are
    // owned, the answer is 1001.
    for (int32_t i = 0; i < grid->childCount(); ++i) {
        auto* card = grid->GetChild(i)->gameObject()->GetComponent<ListItem_Ch_S_SS_Nopanel>();
        // Passes over children that are no unit card, cards switched off and cards with no unit
        // bound to them (id 0 or less).
        if (!card || !card->gameObject()->activeInHierarchy() || card->chID <= 0) continue;
        if (std::find(skip.begin(), skip.end(), card->chID) != skip.end()) continue;
        const auto record = UnitRoadRecord(card->chID);
        // Owned and above level 0 are both asked for, since cards of units the player does not
        // have stand in the same grid.
        if (record && record->IsHave && record->Level > 0) return card->chID;
    }
    // Tells cannotLevel to set nothingToGrow, which lets the road go on without a level-up.
    return -1;
}

// The card of a unit on the list, else nullptr.
ListItem_Ch_S_SS_Nopanel* UnitCard(int32_t unitId) {
    // Null covers both "list closed" and "no active card of that unit". The callers read it as "no
    // lock shown" and then rely on their other conditions.
    UIUnitListPopup* p = OpenUnitList();
    if (!p || !p->grid_Units) return nullptr;
    engine::Transform* grid = p->grid_Units->transform();
    for (int32_t i = 0; i < grid->childCount(); ++i) {
        auto* card = grid->GetChild(i)->gameObject()->GetComponent<ListItem_Ch_S_SS_Nopanel>();
        // The active check keeps out a card that is switched off but still carries the id it was
        // last bound to.
        if (card && card->gameObject()->activeInHierarchy() && card->chID == unitId) return card;
    }
    return nullptr;
}

}  // namespace

// From the lobby's manager button into the hub and the unit collection: one unit obtained from
// its pieces ("lobby:unitupgrade"), another levelled by a tap ("lobby:unitreinforce" type 1) and
// then by holding the level-up button (the held levels in one request), a third elevated (type 2),
// then both screens closed back to the lobby.
HeadlessScript::Script UnitListRoad() {
    // GuestLogin() brings the rules that reach the lobby and the answer to notices. The touch of
    // its "notice: ok" rule is watched further down to recognise refused requests.
    HeadlessScript::Script s = GuestLogin();
    s.name = "unit-list-road";
    RetryFromState(s, UnitRoad);
    // The state is static and would still hold the values of an earlier run in the same process:
    // with elevated left true, the manager button would not be touched at all.
    UnitRoad() = {};
    // The lambdas below outlive this function. Capturing road by reference works because it is
    // bound to the static object and not to a local copy; writing auto here without & would leave
    // them with a dead object.
    auto& road = UnitRoad();
    // The steps in order: obtain (it costs gold the level-up's reply leaves short), level up,
    // elevate; each waits for the reply of the one before.
    auto obtainedNow = [&road] {
        // Latches: once true it stays true, whatever the tables show later. A skipped obtain also
        // gives true, because the question asked by the later steps is whether they may start, and
        // not whether the unit was won.
        const auto unit = UnitRoadRecord(kUnitRoadObtained);
        road.obtained = road.obtained || (unit && unit->Level >= 1);
        return road.obtained || road.obtainSkipped;
    };
    auto leveledNow = [&road] {
        // True from the moment the level is above the one noted at the touch: noted 5, reply
        // raises it to 6, done. With nothingToGrow it is true with no level gained, which frees
        // the steps behind it.
        road.leveled = road.leveled || road.nothingToGrow || (road.levelBefore >= 0 && UnitRoadLevel() > road.levelBefore);
        return road.leveled;
    };
    auto elevatedNow = [&road] {
        // Same latch on the grade. The rule that finds the pane closed sets road.elevated
        // directly, so the steps that follow need no case of their own for it.
        road.elevated = road.elevated || (road.gradeBefore >= 0 && UnitRoadGrade() > road.gradeBefore);
        return road.elevated;
    };
    // The unit a step works on: its cell until it is selected, then the step's button.
    auto step = [](int32_t unitId, const char* button) {
        // One answer for two touches. With 1001 selected, step(1004, "btn_Get") gives the path of
        // card 1004; once 1004 is selected it gives UIUnitListPopup/btn_Get. The rules come in
        // pairs that each let one of the two forms pass, so that card and button count as separate
        // steps.
        UIUnitListPopup* p = OpenUnitList();
        if (!p) return std::string("-");
        return p->selectUnitID != unitId ? UnitCell(unitId) : std::string("UIUnitListPopup/") + button;
    };
    HeadlessScript::Rule manager{"lobby: manager", {}, 1};
    manager.target = [&road] {
        // The elevated flag keeps the hub from being opened again when the run is on its way out
        // and stands in the lobby with the hub closed.
        return InLobby() && !UIUnitList::GetActive() && !road.elevated ? std::string("Btn_Manager/UnLock")
                                                                        : std::string("-");
    };
    HeadlessScript::Rule units{"hub: units", {"UIUnitList/btn_Units"}, 1};
    HeadlessScript::Rule pickPieces{"unit collection: a unit to obtain", {}, 1};
    pickPieces.target = [step, obtainedNow] {
        const ListItem_Ch_S_SS_Nopanel* card = UnitCard(kUnitRoadObtained);
        // A card under its lock is left alone, since a tap there would raise the lock's notice
        // instead of selecting the unit. cannotObtain takes that case.
        if (obtainedNow() || (card && card->lock_Have && card->lock_Have->activeInHierarchy())) return std::string("-");
        const std::string t = step(kUnitRoadObtained, "btn_Get");
        // Lets the card path pass and holds back the button path, which belongs to the obtain
        // rule.
        return t.find("grid_Units") != std::string::npos ? t : std::string("-");
    };
    HeadlessScript::Rule obtain{"unit collection: obtain", {}, 1};
    obtain.target = [step, obtainedNow] {
        // Stops as soon as the unit's record shows a level, so the button is not asked for again
        // after the reply.
        if (obtainedNow()) return std::string("-");
        const std::string t = step(kUnitRoadObtained, "btn_Get");
        return t.find("btn_Get") != std::string::npos ? t : std::string("-");
    };
    // The unit's Obtain closed (too few pieces, none to trade for): the road reads it and goes on.
    // A card locked (no pieces: it opens at an arena grade) is not tapped.
    HeadlessScript::Rule cannotObtain = StepWhen("unit collection: the unit cannot be obtained now", [obtainedNow] {
        UIUnitListPopup* p = OpenUnitList();
        // An open message may be the answer to the obtain itself, so the verdict waits until it
        // has been closed.
        if (obtainedNow() || !p || MessageOpen()) return false;
        const ListItem_Ch_S_SS_Nopanel* card = UnitCard(kUnitRoadObtained);
        if (card && card->lock_Have && card->lock_Have->activeInHierarchy()) return true;
        // For a card without a lock the unit must be selected first: the buttons belong to the
        // selection. The normal button gone and the disabled one showing are both needed, so a
        // moment with neither does not count as closed.
        return p->selectUnitID == kUnitRoadObtained && !(p->btn_Get && p->btn_Get->activeInHierarchy()) && p->btn_Get_Dis &&
               p->btn_Get_Dis->activeInHierarchy();
    }, [&road] {
        // From here obtainedNow() is true, and the level-up starts without waiting for a unit that
        // will not come.
        road.obtainSkipped = true;
        const ListItem_Ch_S_SS_Nopanel* card = UnitCard(kUnitRoadObtained);
        road.obtainWhy = card && card->lock_Have && card->lock_Have->activeInHierarchy()
                             ? std::string("its card shows a lock")
                             : "pieces " + LabelText(OpenUnitList()->label_GetPice_Dis.get());
        // The piece exchange works on that unit's elevate pane, which an unheld unit has not.
        road.exchangeDone = true;
        Say("unit-list-road: unit " + std::to_string(kUnitRoadObtained) + " cannot be obtained now (" + road.obtainWhy +
            "); the piece exchange is passed over");
    });
    HeadlessScript::Rule pick{"unit collection: a unit", {}, 4};
    pick.target = [step, obtainedNow, leveledNow] {
        // Waits for the obtain to end because both steps spend gold; see the order given above.
        // Once levelled, or with nothing to level, the card is not tapped again.
        if (!obtainedNow() || leveledNow()) return std::string("-");
        // growUnit is read on each look and not copied when the rule is built, so this same rule
        // also selects the replacement chosen by cannotLevel.
        const std::string t = step(UnitRoad().growUnit, "btn_LvUp");
        return t.find("grid_Units") != std::string::npos ? t : std::string("-");
    };
    // The level-up button opens the pane; its button sends the level ("lobby:unitreinforce" type 1).
    // A refused level-up leaves the pane usable: the step is taken again after the notice.
    HeadlessScript::Rule levelUp{"unit collection: level up", {}, 3};
    levelUp.target = [step, obtainedNow, leveledNow] {
        if (!obtainedNow() || leveledNow() || MessageOpen()) return std::string("-");
        UIUnitListPopup* p = OpenUnitList();
        // Once the pane is open the button beneath it has done its work, and paneLevelUp takes
        // over.
        if (p && p->UnitInfoLevelUpCom && p->UnitInfoLevelUpCom->gameObject()->activeInHierarchy()) return std::string("-");
        const std::string t = step(UnitRoad().growUnit, "btn_LvUp");
        return t.find("btn_LvUp") != std::string::npos ? t : std::string("-");
    };
    HeadlessScript::Rule paneLevelUp{"level-up pane: level up", {}, 3};
    paneLevelUp.target = [obtainedNow, leveledNow] {
        // No touch while a message is open: it would land on a covered button. After a refusal
        // this also puts the next try behind the answered notice.
        if (!obtainedNow() || leveledNow() || MessageOpen()) return std::string("-");
        UIUnitListPopup* p = OpenUnitList();
        // levelSent bars a second press while the first is still waiting for its reply. It is
        // cleared when a refusal is answered; after a success leveledNow() ends the rule instead.
        if (!p || p->selectUnitID != UnitRoad().growUnit || !p->UnitInfoLevelUpCom ||
            !p->UnitInfoLevelUpCom->gameObject()->activeInHierarchy() || UnitRoad().levelSent ||
            LevelUpClosed(*p->UnitInfoLevelUpCom))
            return std::string("-");
        return std::string("UIUnitListPopup/growthPanes/UnitInfoLevelUpCom/btn_LevelUp");
    };
    // The pane opened with its level-up closed (a unit at its level cap, or an account short of
    // the cost, as one that has grown it before): the road reads why and levels the next owned
    // unit the list shows, or says none can take a level and goes on without the level-up.
    HeadlessScript::Rule cannotLevel = StepWhen("level-up pane: the unit cannot take a level now", [obtainedNow, leveledNow] {
        // A request under way is left to finish first: what the pane shows in the meantime says
        // nothing about the next level.
        if (!obtainedNow() || leveledNow() || MessageOpen() || UnitRoad().levelSent) return false;
        const UnitInfoLevelUpComponent* pane = UnitRoadLevelPane();
        return pane && LevelUpClosed(*pane);
    }, [&road] {
        // The pane is dereferenced without a test because the condition above has just found it
        // open for this unit.
        Say("unit-list-road: unit " + std::to_string(road.growUnit) + " cannot take a level now: " +
            LevelUpClosedWhy(*UnitRoadLevelPane()));
        // Must come before the search on the next line, or the closed unit could be offered again
        // as its own replacement.
        road.cannotGrow.push_back(road.growUnit);
        const int32_t next = NextUnitToGrow();
        if (next < 0) {
            // Makes both leveledNow() and heldNow() true, so the tap, the hold and its release are
            // passed over together and the run moves on to the elevation.
            road.nothingToGrow = true;
            // No level sent: the line compares with the level the pane showed.
            if (road.levelBefore < 0) road.levelBefore = UnitRoadLevel();
            Say("unit-list-road: no unit the list shows can take a level now; nothing to level up");
            return;
        }
        // Changing the id is enough: the selection no longer matches, so the pick rule taps the
        // new card and the level-up starts afresh on it.
        road.growUnit = next;
        Say("unit-list-road: levelling unit " + std::to_string(next) + " instead");
    }, 8);
    // The hold: a press on the pane's button that stays down while the repeater previews three
    // levels, then the release, which sends them.
    auto heldNow = [&road] {
        // Three ways to be through: nothing to level, nothing left to hold, or the held levels
        // have arrived. For the last one, a hold started at level 6 is done when the record reads
        // 7 or more after the release; until then the run waits for the reply.
        return road.nothingToGrow || road.holdSkipped || (road.released && road.holdFrom >= 0 && UnitRoadLevel() > road.holdFrom);
    };
    // The tapped level closed the pane's level-up (the unit reached its cap): nothing to hold.
    HeadlessScript::Rule noHold = StepWhen("level-up pane: no level left to hold", [leveledNow, &road] {
        const UnitInfoLevelUpComponent* pane = UnitRoadLevelPane();
        // The difference to cannotLevel is that a level has been gained here. The unit is simply
        // full after the tap, so no other one is looked for and just the hold is dropped.
        return leveledNow() && !road.nothingToGrow && !road.held && !road.holdSkipped && !MessageOpen() &&
               !UILoadingPopup::GetActive() && pane && LevelUpClosed(*pane);
    }, [&road] {
        road.holdSkipped = true;
        Say("unit-list-road: unit " + std::to_string(road.growUnit) + " cannot take another level: " +
            LevelUpClosedWhy(*UnitRoadLevelPane()) + "; nothing to hold");
    });
    // Uses when and act instead of a target, because a normal touch goes down and up at once, and
    // this press has to stay down over several looks.
    HeadlessScript::Rule hold{"level-up pane: hold", {}, 1};
    hold.when = [leveledNow, &road] {
        UnitInfoLevelUpComponent* pane = UnitRoadLevelPane();
        // Starts once the tap's reply is in, with no loading popup in the way and the normal
        // button showing, so the finger lands on the live button.
        return leveledNow() && !road.held && !MessageOpen() && !UILoadingPopup::GetActive() && pane &&
               pane->LevelUpShown();
    };
    hold.act = [&road] {
        UnitInfoLevelUpComponent* pane = UnitRoadLevelPane();
        road.held = true;
        // Taken before the finger goes down, so the comparison in heldNow() starts from the level
        // without the preview.
        road.holdFrom = UnitRoadLevel();
        Say("unit-list-road: holding the level-up button at level " + std::to_string(road.holdFrom));
        // The same touch id is used again in the release. With another id the lift would not end
        // this press.
        engine::ui::UICamera::ProcessPress(engine::ui::UIDriver::kTouchId,
                                           engine::ui::UIDriver::ScreenPointOf(pane->btn_LevelUp.get()));
    };
    HeadlessScript::Rule release{"level-up pane: release", {}, 1};
    // Three previewed levels, or fewer where the cap ends the hold by itself (the pane sends what
    // it previewed): the finger is lifted.
    release.when = [&road] {
        UnitInfoLevelUpComponent* pane = UnitRoadLevelPane();
        // Two ways to end. With three levels previewed the finger is lifted. Where the cap is two
        // levels away, the pane has dropped its press by itself with two previewed, and the second
        // half applies. A press that has previewed nothing yet keeps waiting.
        return road.held && !road.released && pane &&
               (pane->previewLevels.size() >= 3 || (!pane->isPress && !pane->previewLevels.empty()));
    };
    release.act = [&road] {
        UnitInfoLevelUpComponent* pane = UnitRoadLevelPane();
        road.released = true;
        // Counted before the lift, while the preview still stands, since the lift hands these
        // levels over to the request.
        road.heldLevels = static_cast<int32_t>(pane->previewLevels.size());
        engine::ui::UICamera::ProcessRelease(engine::ui::UIDriver::kTouchId,
                                             engine::ui::UIDriver::ScreenPointOf(pane->btn_LevelUp.get()));
        Say("unit-list-road: released after " + std::to_string(road.heldLevels) + " previewed levels");
    };
    // The powder's source button shows where it comes from; the popup is closed again.
    HeadlessScript::Rule source{"level-up pane: powder source", {}, 1};
    source.target = [heldNow] {
        // Also runs when the hold was passed over, but needs the pane of the levelled unit. When
        // nothing could be levelled on a pane that is gone, the powder popup is simply not
        // visited.
        if (!heldNow() || MessageOpen() || !UnitRoadLevelPane()) return std::string("-");
        return std::string("UIUnitListPopup/growthPanes/UnitInfoLevelUpCom/btn_PowderAchieve");
    };
    HeadlessScript::Rule sourceClose{"powder source: close", {}, 1};
    sourceClose.target = [] {
        // Asks for no progress flag: the popup is closed whenever it is up, and pickOther waits
        // for it to be gone.
        return UIGetPlaceInfoPopup::GetActive() ? std::string("UIGetPlaceInfoPopup/btn_Exit") : std::string("-");
    };
    HeadlessScript::Rule pickOther{"unit collection: another unit", {}, 1};
    pickOther.target = [step, heldNow, elevatedNow] {
        // Moves to the other unit after the held levels have arrived. Selecting earlier would take
        // the level-up pane away from under the steps that still read it.
        if (!heldNow() || elevatedNow() || UIGetPlaceInfoPopup::GetActive()) return std::string("-");
        const std::string t = step(kUnitRoadElevated, "btn_Elevate");
        return t.find("grid_Units") != std::string::npos ? t : std::string("-");
    };
    // The elevate button opens the pane; its button sends the elevation (type 2).
    HeadlessScript::Rule elevate{"unit collection: elevate", {}, 1};
    elevate.target = [step, heldNow, elevatedNow] {
        if (!heldNow() || elevatedNow()) return std::string("-");
        UIUnitListPopup* p = OpenUnitList();
        // As with the level-up, the outer button is left alone once its pane is open.
        if (p && p->UnitInfoElevateCom && p->UnitInfoElevateCom->gameObject()->activeInHierarchy()) return std::string("-");
        const std::string t = step(kUnitRoadElevated, "btn_Elevate");
        return t.find("btn_Elevate") != std::string::npos ? t : std::string("-");
    };
    // A unit at its grade cap or short of pieces and gold (an account that has grown it before)
    // shows the pane's button disabled: the road says so and goes on without the elevation.
    HeadlessScript::Rule cannotElevate = StepWhen("elevate pane: the unit cannot be elevated now", [heldNow, elevatedNow] {
        if (!heldNow() || elevatedNow()) return false;
        UIUnitListPopup* p = OpenUnitList();
        if (!p || p->selectUnitID != kUnitRoadElevated || !p->UnitInfoElevateCom || MessageOpen() ||
            !p->UnitInfoElevateCom->gameObject()->activeInHierarchy())
            return false;
        // The reference is taken after the tests above have shown popup and pane to be there.
        const UnitInfoElevateComponent& pane = *p->UnitInfoElevateCom;
        const bool disabled = pane.btn_Elevate_Dis && pane.btn_Elevate_Dis->activeInHierarchy();
        const bool atCap = pane.obj_StatMax && pane.obj_StatMax->activeInHierarchy();
        // The cap column or the disabled button may speak for a closed elevation, but a normal
        // button that shows overrules both, and the elevation is then tried.
        return (disabled || atCap) && !(pane.btn_Elevate && pane.btn_Elevate->activeInHierarchy());
    }, [&road] {
        Say("unit-list-road: unit " + std::to_string(kUnitRoadElevated) + " cannot be elevated now (grade " +
            std::to_string(UnitRoadGrade()) + ")");
        // No elevation sent: the grade first seen is the one the road's line compares with.
        if (road.gradeBefore < 0) road.gradeBefore = UnitRoadGrade();
        // Opens the steps behind the elevation, while cannotElevate on the next line keeps the
        // fact that nothing was elevated for NoGrowth().
        road.elevated = true;
        road.cannotElevate = true;
    });
    HeadlessScript::Rule paneElevate{"elevate pane: elevate", {}, 1};
    paneElevate.target = [heldNow, elevatedNow] {
        // Does not look at the disabled button itself. cannotElevate stands ahead of this rule in
        // the list and sets elevated when the pane is closed, which silences this target.
        if (!heldNow() || elevatedNow()) return std::string("-");
        UIUnitListPopup* p = OpenUnitList();
        if (!p || p->selectUnitID != kUnitRoadElevated || !p->UnitInfoElevateCom ||
            !p->UnitInfoElevateCom->gameObject()->activeInHierarchy())
            return std::string("-");
        return std::string("UIUnitListPopup/growthPanes/UnitInfoElevateCom/btn_Elevate");
    };
    // The piece exchange: the unit obtained (short of pieces) opens its elevate pane; its exchange
    // button opens the trade, one almighty piece is traded and the popup is closed.
    auto exchangeTime = [elevatedNow, &road] {
        // The trade starts after the elevation and after its presentation has been closed, because
        // that screen would cover the list.
        return elevatedNow() && !road.exchangeDone && !MessageOpen() && !UICharUpgradeDirCom::GetActive() &&
               !UILoadingPopup::GetActive();
    };
    auto exchangePane = []() -> UnitInfoElevateComponent* {
        UIUnitListPopup* p = OpenUnitList();
        // Bound to the unit that was to be obtained. The elevate pane left open from the elevation
        // belongs to another unit and gives null here, which is what makes exchangeUnit select the
        // right card.
        if (!p || p->selectUnitID != kUnitRoadObtained || !p->UnitInfoElevateCom ||
            !p->UnitInfoElevateCom->gameObject()->activeInHierarchy())
            return nullptr;
        return p->UnitInfoElevateCom.get();
    };
    auto exchangePopup = [] {
        return UIGlobalPieceExchangePopup::GetActive() ? UIGlobalPieceExchangePopup::GetInst() : nullptr;
    };
    HeadlessScript::Rule exchangeUnit{"unit collection: the obtained unit's elevation", {}, 2};
    exchangeUnit.target = [exchangeTime, exchangePane, exchangePopup, step, &road] {
        // One rule makes both touches: step() gives the card while another unit is selected and
        // the elevate button after that. It falls silent once the pane or the trade popup shows.
        if (!exchangeTime() || road.exchangeOpened || exchangePopup() || exchangePane()) return std::string("-");
        return step(kUnitRoadObtained, "btn_Elevate");
    };
    HeadlessScript::Rule exchangeOpen{"elevate pane: piece exchange", {}, 1};
    exchangeOpen.target = [exchangeTime, exchangePane, &road] {
        // The pane is fetched only when it is time for the trade, so a null covers "too early",
        // "already opened" and "other unit" alike.
        UnitInfoElevateComponent* pane = exchangeTime() && !road.exchangeOpened ? exchangePane() : nullptr;
        return pane && pane->btn_GlobalPiece && pane->btn_GlobalPiece->activeInHierarchy()
                   ? std::string("UIUnitListPopup/growthPanes/UnitInfoElevateCom/btn_GlobalPiece")
                   : std::string("-");
    };
    HeadlessScript::Rule exchangeNone = StepWhen("elevate pane: no piece exchange", [exchangeTime, exchangePane, &road] {
        UnitInfoElevateComponent* pane = exchangeTime() && !road.exchangeOpened ? exchangePane() : nullptr;
        // The pane must be there without its trade button. A missing pane is no proof that the
        // trade is closed, and the rule keeps waiting.
        return pane && !(pane->btn_GlobalPiece && pane->btn_GlobalPiece->activeInHierarchy());
    }, [&road] {
        // The filter step waits for exchangeDone, so a world without the trade has to set it too.
        road.exchangeDone = true;
        Say("unit-list-road: the piece exchange is not available on this world");
    });
    // What the trade shows, read once as it opens and again after the trade.
    auto exchangeText = [](const UIGlobalPieceExchangePopup& p) {
        // The slider may be absent; the text then ends in "up to -1" and can still be told from a
        // slider that offers 0.
        const SliderBtnComponent* s = p.pieceSlider.get();
        return LabelText(p.targetName.get()) + ": " + LabelText(p.needCount.get()) + "; " +
               LabelText(p.globalPieceName.get()) + " " + LabelText(p.globalPieceAmount.get()) + " -> " +
               LabelText(p.targetAmount.get()) + "; up to " + std::to_string(s ? s->MaxCount() : -1);
    };
    HeadlessScript::Rule exchangeRead = StepWhen("piece exchange: read", [exchangePopup, &road] {
        return exchangePopup() && road.exchangeRead.empty() && !MessageOpen();
    }, [exchangePopup, exchangeText, &road] {
        // Set when the popup is seen and not when its button is touched, so a touch that opens
        // nothing does not count as the trade having been opened.
        road.exchangeOpened = true;
        road.exchangeRead = exchangeText(*exchangePopup());
        Say("unit-list-road: piece exchange: " + road.exchangeRead);
    });
    HeadlessScript::Rule exchangeMore{"piece exchange: one more piece", {}, 1};
    exchangeMore.target = [exchangePopup, &road] {
        UIGlobalPieceExchangePopup* p = exchangePopup();
        const SliderBtnComponent* s = p ? p->pieceSlider.get() : nullptr;
        // Stops at one piece: with 0 selected and a maximum of 4 the plus is touched, and at 1 the
        // rule is silent. A maximum of 0 leaves the popup to exchangeClose.
        if (!s || road.exchangeRead.empty() || road.exchangeSent || MessageOpen() || s->SelectCount() > 0 ||
            s->MaxCount() < 1)
            return std::string("-");
        return std::string("UIGlobalPieceExchangePopup/pieceSlider/btn_Plus");
    };
    HeadlessScript::Rule exchangeSend{"piece exchange: exchange", {}, 1};
    exchangeSend.target = [exchangePopup, &road] {
        UIGlobalPieceExchangePopup* p = exchangePopup();
        const SliderBtnComponent* s = p ? p->pieceSlider.get() : nullptr;
        // Needs a piece selected, so the change button is not pressed on an empty choice.
        // exchangeSent is set as the button is touched and keeps a second trade from starting.
        if (!s || road.exchangeSent || MessageOpen() || s->SelectCount() < 1) return std::string("-");
        return std::string("UIGlobalPieceExchangePopup/changeButton");
    };
    // Closed once the trade's result shows, a refusal was answered, or nothing can be traded.
    HeadlessScript::Rule exchangeClose{"piece exchange: close", {}, 1};
    exchangeClose.target = [exchangePopup, &road] {
        UIGlobalPieceExchangePopup* p = exchangePopup();
        // The popup must have been read first, otherwise a trade with nothing to give could be
        // closed before its numbers reached the log.
        if (!p || road.exchangeRead.empty() || MessageOpen() || UILoadingPopup::GetActive()) return std::string("-");
        const SliderBtnComponent* s = p->pieceSlider.get();
        const bool traded = p->fxGetChar && p->fxGetChar->activeInHierarchy();
        // Counts only while nothing was sent. After a trade the maximum may well have dropped to
        // 0, and the popup should then wait for the result effect or a refusal.
        const bool nothing = !road.exchangeSent && s && s->MaxCount() < 1;
        return traded || road.exchangeRefused || nothing ? std::string("UIGlobalPieceExchangePopup/btn_Exit")
                                                         : std::string("-");
    };
    // Browsing after the growth steps, each step once the one before shows its effect.
    const auto browse = [elevatedNow, &road](const char* name, bool UnitRoadState::*done, bool UnitRoadState::*after,
                                             std::string target) {
        // Builds one link of the browsing chain. The name given here is also the key by which
        // beforeClick recognises the touch and sets the done flag, so the two texts must match.
        HeadlessScript::Rule r{name, {}, 1};
        r.target = [elevatedNow, &road, done, after, target] {
            // done and after are member pointers, read on the shared state at each look. The first
            // link passes nullptr for after and so depends on the elevation alone.
            if (!elevatedNow() || !OpenUnitList() || road.*done || (after && !(road.*after)) || MessageOpen())
                return std::string("-");
            return "UIUnitListPopup/" + target;
        };
        return r;
    };
    HeadlessScript::Rule filter = browse("unit collection: filter", &UnitRoadState::filtered, nullptr,
                                         "totalToggle_Unit/Job_1");
    // The old target is copied into the new lambda before it is replaced, which lets the wrapper
    // add its conditions and still call it. The trade has to be over first, since a job filter may
    // take unit 1004's card off the list. With nothing grown at all the whole chain stays shut.
    filter.target = [browsing = filter.target, &road] { return road.exchangeDone && !road.NoGrowth() ? browsing() : std::string("-"); };
    HeadlessScript::Rule unfilter = browse("unit collection: all units", &UnitRoadState::unfiltered,
                                           &UnitRoadState::filtered, "totalToggle_Unit/All");
    HeadlessScript::Rule sort = browse("unit collection: sort by rarity", &UnitRoadState::sorted,
                                       &UnitRoadState::unfiltered, "popupList/SubToggle_Rare");
    HeadlessScript::Rule three = browse("unit collection: three columns", &UnitRoadState::threeColumns,
                                        &UnitRoadState::sorted, "btn_Line3Open");
    // The selected unit's card among the three columns, once they have slid all the way in.
    HeadlessScript::Rule threePick = browse("unit collection: a card in three columns", &UnitRoadState::threeCard,
                                            &UnitRoadState::threeColumns, "");
    threePick.target = [columns = threePick.target] {
        const UIUnitListPopup* p = OpenUnitList();
        // Three signs of a finished slide: the list type has switched, the single column is off
        // and the three columns stand within half a unit of their place. A touch earlier could
        // miss the moving card.
        if (!p || p->scrollViewType != UIUnitListPopup::ScollViewType::Line_3 || p->obj_Line1->activeSelf() ||
            p->obj_Line3->transform()->localPosition().x < -0.5f)
            return std::string("-");
        // The base target was built with an empty path, so it yields "UIUnitListPopup/" when its
        // turn has come, and the card is appended to that.
        const std::string base = columns();
        if (base == "-") return base;
        // Looks for the selected unit in the first row. That fits the step before it: sorting
        // selects the first card of the new order.
        return base + "obj_Line3/scrollView_3Line/grid_3Line/Row_0/Unit_" + std::to_string(p->selectUnitID);
    };
    HeadlessScript::Rule one = browse("unit collection: one column", &UnitRoadState::oneColumn,
                                      &UnitRoadState::threeCard, "btn_Line3Close");
    // The one column comes back once the three columns have slid all the way in.
    one.target = [columns = one.target] {
        // Holds back while the columns are still sliding in; otherwise the chain's own conditions
        // decide.
        const UIUnitListPopup* p = OpenUnitList();
        if (p && p->scrollViewType == UIUnitListPopup::ScollViewType::Line_3 &&
            (p->obj_Line1->activeSelf() || p->obj_Line3->transform()->localPosition().x < -0.5f))
            return std::string("-");
        return columns();
    };
    HeadlessScript::Rule story = browse("unit collection: story mode", &UnitRoadState::storyMode,
                                        &UnitRoadState::oneColumn, "Toggle_Story");
    HeadlessScript::Rule costume = browse("unit collection: costume mode", &UnitRoadState::costumeMode,
                                          &UnitRoadState::storyMode, "Toggle_Costume");
    HeadlessScript::Rule info = browse("unit collection: info mode", &UnitRoadState::infoMode,
                                       &UnitRoadState::costumeMode, "Toggle_Info");
    HeadlessScript::Rule arenaLock{"unit collection: a locked unit's lock", {}, 1};
    // Looks for the first card whose lock shows and touches the lock itself. Job filter and sort
    // are over by now, so the full list is searched.
    arenaLock.target = [&road] {
        UIUnitListPopup* p = OpenUnitList();
        if (!road.infoMode || road.lockPressed || road.noLock || MessageOpen() || !p || !p->grid_Units)
            return std::string("-");
        engine::Transform* grid = p->grid_Units->transform();
        for (int32_t i = 0; i < grid->childCount(); ++i) {
            auto* card = grid->GetChild(i)->gameObject()->GetComponent<ListItem_Ch_S_SS_Nopanel>();
            if (card && card->lock_Have && card->lock_Have->activeInHierarchy())
                return UnitCell(card->chID) + "/lock_Have";
        }
        // Set from within the target when the whole list was searched without a lock. The step
        // after this one accepts it in place of the lock's notice, so the run does not wait for a
        // notice that cannot come.
        road.noLock = true;
        return std::string("-");
    };
    // A unit not owned and not locked (a locked card's tap shows its lock instead).
    auto shortTime = [&road] {
        // Both ways out of the lock step are accepted, the answered notice or no lock at all.
        // MessageOpen() keeps the next card from being tapped beneath the notice.
        return OpenUnitList() && (road.noLock || !road.lockNotice.empty()) && road.infoMode && !road.shortPicked &&
               !road.shortReported && !MessageOpen();
    };
    auto shortCard = [] {
        // Gives the first visible card that is neither locked nor owned, or -1. A unit with no
        // record counts as not owned.
        UIUnitListPopup* p = OpenUnitList();
        if (!p || !p->grid_Units) return -1;
        engine::Transform* grid = p->grid_Units->transform();
        for (int32_t i = 0; i < grid->childCount(); ++i) {
            auto* card = grid->GetChild(i)->gameObject()->GetComponent<ListItem_Ch_S_SS_Nopanel>();
            if (!card || !card->gameObject()->activeInHierarchy() || card->chID <= 0) continue;
            // Locked cards are passed over because their tap raises the lock's notice and leaves
            // the selection where it was.
            if (card->lock_Have && card->lock_Have->activeInHierarchy()) continue;
            const auto record = UnitRoadRecord(card->chID);
            if (!record || !record->IsHave) return card->chID;
        }
        return -1;
    };
    HeadlessScript::Rule shortPick{"unit collection: a unit not owned", {}, 1};
    shortPick.target = [&road, shortTime, shortCard] {
        const int32_t id = shortTime() ? shortCard() : -1;
        if (id < 0) return std::string("-");
        // Noted before the touch, so that shortShown can tell when the selection has arrived at
        // this card.
        road.lockedUnit = id;
        return UnitCell(id);
    };
    HeadlessScript::Rule shortNone{"unit collection: every unit owned", {}, 1};
    // The counterpart of shortPick: at the same point of the run, one of the two finds a card and
    // the other finds none.
    shortNone.when = [shortTime, shortCard] { return shortTime() && shortCard() < 0; };
    shortNone.act = [&road] {
        road.shortReported = true;
        Say("unit-list-road: every unit listed without a lock is owned");
    };
    HeadlessScript::Rule shortShown{"unit collection: the obtain count", {}, 1};
    shortShown.when = [&road] {
        UIUnitListPopup* p = OpenUnitList();
        // Waits for the selection to reach the touched unit. Read earlier, the obtain count could
        // still belong to the unit selected before.
        return p && road.shortPicked && !road.shortReported && p->selectUnitID == road.lockedUnit;
    };
    shortShown.act = [&road] {
        road.shortReported = true;
        UIUnitListPopup* p = OpenUnitList();
        const bool on = p->btn_Get && p->btn_Get->activeInHierarchy();
        const bool off = p->btn_Get_Dis && p->btn_Get_Dis->activeInHierarchy();
        // The enabled and the disabled button carry a count label each, so the one that shows
        // decides which is read; with neither showing the line has "-".
        Say("unit-list-road: unit " + std::to_string(road.lockedUnit) + ": Obtain " +
            (on ? "on " + LabelText(p->label_GetPice.get()) : off ? "off " + LabelText(p->label_GetPice_Dis.get()) : "-") +
            (p->obj_GetBtnDesc && p->obj_GetBtnDesc->activeInHierarchy() ? ", with its line" : ""));
    };
    HeadlessScript::Rule closeList{"unit collection: close", {}, 1};
    closeList.target = [&road] {
        // Closes after the full browse or after a run in which nothing could grow. In the second
        // case the browsing flags stay unset, which is why Browsed() alone would not do.
        return (road.Browsed() || road.NoGrowth()) && OpenUnitList() && !MessageOpen() ? std::string("UIUnitListPopup/btn_Exit")
                                                                                    : std::string("-");
    };
    HeadlessScript::Rule closeHub{"hub: close", {}, 1};
    closeHub.target = [&road] {
        return (road.Browsed() || road.NoGrowth()) && !OpenUnitList() && UIUnitList::GetActive() ? std::string("UIUnitList/btn_Exit")
                                                                           : std::string("-");
    };
    // Each browsing step is marked when clicked; what it left on the screen is read before the next.
    s.beforeClick = [&road, exchangeText](const std::string& rule) {
        UIUnitListPopup* p = OpenUnitList();
        if (rule == "level-up pane: level up") {
            // The level must be noted before the request leaves; noted after the reply it would
            // already be the new one, and leveledNow() would wait for a second rise.
            road.levelBefore = UnitRoadLevel();
            road.levelSent = true;
        }
        // A notice answered while a level-up is outstanding is taken as its refusal. Clearing
        // levelSent lets paneLevelUp press again.
        if (rule == "notice: ok" && road.levelSent && !road.leveled) {
            road.levelSent = false;
            ++road.levelRefusals;
        }
        if (rule == "elevate pane: elevate") road.gradeBefore = UnitRoadGrade();
        if (rule == "piece exchange: exchange") road.exchangeSent = true;
        // Like the level-up: a notice answered between sending the trade and closing its popup
        // counts as a refusal, and exchangeClose accepts that in place of the result effect.
        if (rule == "notice: ok" && road.exchangeSent && !road.exchangeDone) road.exchangeRefused = true;
        if (rule == "piece exchange: close") {
            road.exchangeDone = true;
            // Read at the touch of the exit, while the popup still shows the amounts after the
            // trade. A refused or unsent trade leaves the text empty, and the report then omits
            // it.
            if (UIGlobalPieceExchangePopup::GetActive() && road.exchangeSent && !road.exchangeRefused)
                road.exchangeAfter = exchangeText(*UIGlobalPieceExchangePopup::GetInst());
        }
        if (rule == "unit collection: filter") road.filtered = true;
        if (rule == "unit collection: all units") {
            road.unfiltered = true;
            // Here the list is still under the job filter. With 12 units in all and 3 of job 1,
            // this stores 3, and the sort step further down stores 12 as listedAll.
            if (p) road.listedFiltered = static_cast<int32_t>(p->units.size());
        }
        if (rule == "unit collection: sort by rarity") {
            road.sorted = true;
            if (p) road.listedAll = static_cast<int32_t>(p->units.size());
        }
        if (rule == "unit collection: three columns") {
            road.threeColumns = true;
            // Stored only if the list really stands on the rarity sort; otherwise the report keeps
            // its -1 instead of naming the first unit of another order.
            if (p && p->currentSubToggleType == UIUnitListPopup::SortType::Rare && !p->units.empty())
                road.firstByRarity = p->units.front().ID;
        }
        if (rule == "unit collection: a card in three columns") road.threeCard = true;
        if (rule == "unit collection: one column") {
            road.oneColumn = true;
            // Counted while the three columns are still the active view, just before they are
            // closed.
            if (p && p->scrollViewType == UIUnitListPopup::ScollViewType::Line_3) road.rowsOfThree = p->Line3RowCount();
        }
        if (rule == "unit collection: story mode") road.storyMode = true;
        if (rule == "unit collection: costume mode") {
            road.costumeMode = true;
            // The text is taken as the story mode is being left. Mode and panel are both checked,
            // so a toggle that did not take effect leaves the report without a story.
            if (p && p->mType == UIUnitListPopup::ModeType::Story && p->gStory->activeSelf())
                road.storyShown = "unit " + std::to_string(p->selectUnitID) + " \"" + LabelText(p->label_Story.get()) + "\"";
        }
        if (rule == "unit collection: info mode") {
            road.infoMode = true;
            road.costumeShown = p && p->mType == UIUnitListPopup::ModeType::Costume && p->gCostume->activeSelf();
        }
        // The last mode has no later toggle to read it, so the closing touch does.
        if (rule == "unit collection: close") road.infoShown = p && p->mType == UIUnitListPopup::ModeType::Info;
        if (rule == "unit collection: a locked unit's lock") road.lockPressed = true;
        if (rule == "unit collection: a unit not owned") road.shortPicked = true;
        // Only the first notice after the lock was pressed is kept; later ones find the text
        // already filled.
        if (rule == "notice: ok" && road.lockPressed && road.lockNotice.empty())
            road.lockNotice = UICommonPopup::GetActive() && UICommonPopup::GetInst()->desc
                                  ? UICommonPopup::GetInst()->desc->text()
                                  : std::string("(none)");
    };
    HeadlessScript::Rule elevationResult{"elevation result: close", {}, 1};
    elevationResult.target = [] {
        // Needs no progress flag: the presentation is closed whenever it is up, and the trade
        // waits until it is gone.
        return UICharUpgradeDirCom::GetActive() ? std::string("UICharUpgradeDirCom/btn_Exit") : std::string("-");
    };
    // For the growth panes, the rule that finds a pane closed is listed ahead of the rule that
    // uses it: cannotLevel before paneLevelUp, noHold before hold, cannotElevate before
    // paneElevate. Keep that order when adding rules.
    s.rules.insert(s.rules.end(), {manager, units, pickPieces, obtain, cannotObtain, pick, levelUp, cannotLevel, paneLevelUp, noHold, hold, release, source, sourceClose, pickOther, elevate,
                                   cannotElevate, paneElevate, elevationResult, exchangeUnit, exchangeOpen, exchangeNone,
                                   exchangeRead, exchangeMore, exchangeSend, exchangeClose, filter, unfilter, sort, three, threePick, one, story, costume, info,
                                   arenaLock, shortPick, shortNone, shortShown, closeList, closeHub});
    // Nothing on the list can grow: no unit to obtain, none that takes a level, the elevation
    // closed. Back in the lobby the road says so and ends.
    s.unavailable = [&road] {
        // An empty text means the run may go on. The reason is given once both screens are closed,
        // so that the run ends in the lobby as a finished one does.
        if (!road.NoGrowth() || UIUnitList::GetActive() || OpenUnitList() || !InLobby()) return std::string();
        return "no unit can grow now (unit " + std::to_string(kUnitRoadObtained) + " cannot be obtained: " + road.obtainWhy +
               ", no unit the list shows takes a level, unit " + std::to_string(kUnitRoadElevated) + " cannot be elevated)";
    };
    // Needs Browsed(), so a run in which nothing could grow does not end here but through
    // s.unavailable.
    s.goal = [&road] { return road.Browsed() && !UIUnitList::GetActive() && !OpenUnitList() && InLobby(); };
    s.goalText = "back in the lobby after the unit collection";
    s.goalReport = [&road] {
        // A -1 in this line means the value was not read on this run, for example the held levels
        // when there was nothing to hold.
        return "unit " + std::to_string(road.growUnit) + ": level " + std::to_string(UnitRoadLevel()) + " (was " +
               std::to_string(road.levelBefore) + "); unit " + std::to_string(kUnitRoadElevated) + ": grade " +
               std::to_string(UnitRoadGrade()) + " (was " + std::to_string(road.gradeBefore) + "); unit " +
               std::to_string(kUnitRoadObtained) + (road.obtained ? ": obtained" : ": not obtained") +
               ", held " + std::to_string(road.heldLevels) + " levels from " + std::to_string(road.holdFrom) +
               "; listed " + std::to_string(road.listedFiltered) + " of " + std::to_string(road.listedAll) +
               " by job 1, first by rarity " + std::to_string(road.firstByRarity) + ", " +
               std::to_string(road.rowsOfThree) + " rows of three" +
               (road.storyShown.empty() ? std::string() : ", story mode: " + road.storyShown) +
               (road.costumeShown ? ", costume mode" : "") +
               (road.infoShown ? ", info mode" : "") + "; " + std::to_string(road.levelRefusals) +
               " level-up refused" + (road.lockNotice.empty() ? std::string() : "; the lock: " + road.lockNotice) +
               (road.exchangeAfter.empty() ? std::string() : "; after the exchange: " + road.exchangeAfter);
    };
    return s;
}

namespace {

// the units road

struct UnitsRoadState {
    // Progress of the units tour. Most flags are set as the named rule touches, in s.beforeClick,
    // and the flags of pure readings are set in the rule's own act. A rule asks for the flag of
    // the step before and against its own, which is what puts the tour in order.
    bool rosterOpened = false;
    bool rosterTab = false;
    bool rosterScrolled = false;
    // Then the spell tab: its symbol tabs and cards read, the next symbol's tab tapped and its
    // lock read and closed (or said open).
    bool spellTab = false, spellRead = false, spellLockPressed = false, spellLockRead = false, spellDone = false;
    bool rosterClosed = false;
    // Keeps the formation card from being touched again once the detail popup has been closed and
    // the formation shows once more.
    bool detailOpened = false;
    int32_t powerBefore = -1;
    int32_t attackBefore = -1;
    bool equipped = false;
    // True once the auto-equip is settled, either by a changed attack value or by the toast that
    // nothing better is held. The later steps on the popup wait for this flag and not for the
    // press.
    bool redrawn = false;
    bool cellsRead = false;
    // The growth panes of the detail popup: a level-up (taken again after a refusal), then an
    // elevation, then the pane closed.
    bool levelPaneOpened = false;
    // levelTaps keeps levelBefore still: it is stored at the first press, so a press repeated
    // after a refusal compares with the same level.
    int32_t levelBefore = -1, gradeBefore = -1, levelTaps = 0;
    bool cannotLevel = false;  // the pane showed its level-up closed (level cap, the cost)
    bool elevatePaneOpened = false;
    // Also set when the pane shows its elevation closed. It then means "nothing more to send", and
    // cannotElevate tells the two cases apart.
    bool elevateSent = false;
    bool cannotElevate = false;  // the pane showed its elevation closed (grade cap, too few pieces)
    bool elevatePaneClosed = false;
    // Then a closed accessory slot's lock: its screen says where it opens (none: every slot open).
    bool accessoryLockPressed = false, accessoryLockDone = false;
    // Then the model touched (its pose read), the costume tab (its looks read) and the info tab.
    bool modelTouched = false, modelRead = false, costumeTab = false, costumeRead = false, infoTab = false;
    bool detailClosed = false;
    // Before the exit, the detail's other buttons one after the other: the index of the next.
    size_t detailStation = 0;
    // These let a later step of the walk decide between waiting and passing on: a popup that is
    // not up yet is waited for if it was asked for, and skipped if it was not.
    bool detailRated = false, detailSlotTouched = false, detailChangeAsked = false;  // what the walk asked for
    bool ratingBackKey = false;  // the back key was pressed on the rating board
    int32_t detailArrowFrom = -1;  // the browse's unit before the arrow, -1 before it
    std::string detailNameFrom;
    // Then team editing's automatic formation: its question answered, the deck read, editing left.
    bool editOpened = false, autoPressed = false, autoRead = false, editLeft = false;
    // Then the saved teams: the export's team choice (a team picked, read, cancelled), the export
    // and the import of that team, each toast read.
    int32_t teamStep = 0;
    bool formationClosed = false;
    // Then the own profile: its deck card's detail browses the deck.
    bool mapClosed = false;
    bool profileOpened = false;
    bool profileCardPressed = false;
    bool profileBrowsed = false;
    bool profileReported = false;
    bool profileBack = false, profileBackRead = false;  // the arrow before, and the unit it shows read
    // The unit's full view from that detail: a two-finger pinch apart, then out again.
    bool zoomOpened = false;
    // 0 waits for the fingers to go down, 1 for them to part, 2 for them to lift; at 3 the zoom is
    // over and the unit may be tapped.
    int32_t pinchStep = 0;
    // Then a tap on the unit plays its touch pose, whose end the view's finish check reports.
    bool unitTapped = false;
    // Set from the animation's finish callback and not from a rule. The full view stays open until
    // it is true.
    bool touchPoseEnded = false;
    bool zoomClosed = false;
    bool profileDetailClosed = false;
    // Then a deck spell of the profile opens the spell detail, which names its symbol and type.
    bool spellOpened = false, spellReported = false, spellClosed = false;
    int32_t spellBrowse = 0;  // its arrows: 1 once the next spell is asked for, 2 once back (or none)
    std::string spellFrom;    // the spell it opened on
    bool profileClosed = false;
    // Then the unit management hub's saved teams: the list read, a team renamed (an emptied name
    // kept out first), its new name read, the list and the hub closed (teamListStep 0-11).
    int32_t teamListStep = 0;
    // Index of the team to rename, counted from 0, or -1 while none was found. The paths count
    // from 1, so Deck_ takes this plus one.
    int32_t renamedRow = -1;
    std::string renamedFrom, renamedTo;
};
// Static like UnitRoad(), but the lambdas of this tour mostly call the accessor on each use
// instead of holding a reference.
UnitsRoadState& UnitsRoad() {
    static UnitsRoadState u;
    return u;
}

// Null while the popup is closed. The same popup is opened from the formation and from the
// profile, so the rules also need their progress flags to know which visit they are in.
UIChInfoShowPopup* OpenUnitDetail() {
    return UIChInfoShowPopup::GetActive() ? UIChInfoShowPopup::GetInst() : nullptr;
}

// The path of an object from its screen's root of that name ("-" without it).
std::string PathUnder(const engine::GameObject* go, std::string_view root) {
    // Climbs from the object to its parents and puts each name in front. A button btn_Remove in
    // Slot under UIEquipment gives "UIEquipment/Slot/btn_Remove". It stops at the first ancestor
    // with the root's name; a null object or a root that is not found gives "-", which a rule
    // takes as nothing to touch yet.
    std::string path;
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
        if (t->gameObject()->name() == root) return path;
    }
    return "-";
}

// The path of the formation's first placed unit card.
std::string FirstSlotCardPath() {
    UIFormation* f = UIFormation::GetActive() ? UIFormation::GetInst() : nullptr;
    if (!f || MessageOpen()) return "-";
    // The first card that exists and stands in a slot is taken. Entries whose object is gone and
    // cards without slot or grid are passed over.
    for (const auto& ref : f->myFieldDeck) {
        engine::GameObject* card = ref.get();
        if (!card || !card->transform()->parent()) continue;
        engine::Transform* slot = card->transform()->parent();
        engine::Transform* grid = slot->parent();
        if (!grid) continue;
        // The path is put together from the names of card, slot and grid as they are now, because
        // the position of the first placed unit depends on the account's deck.
        return "UIFormation/" + grid->gameObject()->name() + "/" + slot->gameObject()->name() + "/" + card->name();
    }
    return "-";
}

std::string UnitsRoadReport() {
    UIChInfoShowPopup* p = OpenUnitDetail();
    (void)p;
    const qoTables* t = Tables();
    std::string worn = "-";
    if (t)
        for (const auto& u : t->Units)
            if (u && u->UnitID == 1001) {
                // Once the unit is found, the "-" gives way to a list, even if it turns out to be
                // made of zeros.
                worn.clear();
                for (auto type : {EUtil::EquipmentType::Attack, EUtil::EquipmentType::Defense,
                                  EUtil::EquipmentType::Accessory1, EUtil::EquipmentType::Accessory2}) {
                    const auto* slot = u->userEquipSlotID.Find(type);
                    // One number for each slot in the fixed order above, 0 where nothing is worn.
                    // A unit with item 7 as its weapon and nothing else reads "7,0,0,0".
                    worn += (worn.empty() ? "" : ",") + std::to_string(slot ? *slot : 0);
                }
            }
    const auto& u = UnitsRoad();
    // The record may be missing; the report then prints -1 for level and grade.
    const auto unit = UnitRoadRecord(1001);
    return LobbyReport() + "; unit 1001 wears " + worn + "; level " + std::to_string(u.levelBefore) + " -> " +
           std::to_string(unit ? unit->SyncLevel() : -1) + ", grade " + std::to_string(u.gradeBefore) + " -> " +
           std::to_string(unit ? unit->Grade : -1) + " in the detail popup";
}

}  // namespace

// From the lobby's bottom bar into the waiting room (a job tab, a scroll, out), then through the
// world map to the main story's formation, where a placed unit's card opens its detail popup;
// auto-equip puts on the better item, the popup shows the new power, and the run goes back out
// to the lobby; then the own profile's deck card opens the detail, whose full view is pinched
// with two fingers and closed.
HeadlessScript::Script UnitsRoadScript() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "units-road";
    // Clears what an earlier run in this process left. Without it the done flags would silence
    // most rules and the tour would stop at its first step.
    UnitsRoad() = {};
    auto roster = [] { return UIWaitingRoom_Popup::GetActive() ? UIWaitingRoom_Popup::GetInst() : nullptr; };
    HeadlessScript::Rule open{"lobby: waiting room", {}, 1};
    // Fires once: the flag is set by the touch itself, so the bar button is not pressed again
    // after the waiting room has been closed.
    open.target = [] { return UnitsRoad().rosterOpened ? std::string("-") : std::string("UIDown/Btn_Formation"); };
    HeadlessScript::Rule tab{"waiting room: warriors", {}, 1};
    tab.target = [roster] {
        return roster() && !UnitsRoad().rosterTab ? std::string("UIWaitingRoom_Popup/Unit/toggles/Toggle_Warrior")
                                                  : std::string("-");
    };
    HeadlessScript::Rule scroll{"waiting room: scroll", {}, 1};
    scroll.when = [roster] { return roster() && UnitsRoad().rosterTab && !UnitsRoad().rosterScrolled; };
    scroll.act = [roster] {
        // Set before the pane is looked for, so a waiting room without its unit pane does not hold
        // up the road.
        UnitsRoad().rosterScrolled = true;
        UIWaitingRoom_Unit* unit = roster() ? roster()->Unit.get() : nullptr;
        if (!unit) return;
        std::string shown;
        for (const auto& row : unit->Units()) shown += (shown.empty() ? "" : ",") + std::to_string(row.ID);
        Say("units-road: waiting room lists " + shown);
        // Moves to the last listed unit. That is the farthest the list can go, and the empty list
        // is left alone because back() needs an element.
        if (!unit->Units().empty()) unit->MoveToItem(unit->Units().back().ID);
    };
    HeadlessScript::Rule spellTab{"waiting room: spells", {}, 1};
    spellTab.target = [roster] {
        return roster() && UnitsRoad().rosterScrolled && !UnitsRoad().spellTab ? std::string("UIWaitingRoom_Popup/SpellToggle")
                                                                               : std::string("-");
    };
    auto spellRoom = [roster]() -> UIWaitingRoom_Spell* {
        UIWaitingRoom_Popup* p = roster();
        UIWaitingRoom_Spell* room = p && p->Spell && p->Spell->activeInHierarchy() ? p->SpellRoom.get() : nullptr;
        // Counts as ready once the list has at least one child, so the reading does not run on a
        // tab whose cards are still to be built.
        return room && room->tr_listitems && room->tr_listitems->transform()->childCount() > 0 ? room : nullptr;
    };
    // The symbol tabs a player sees, in their order: the caption each shows and its lock.
    auto spellTabs = [spellRoom] {
        std::vector<std::pair<std::string, bool>> tabs;
        UIWaitingRoom_Spell* room = spellRoom();
        if (!room) return tabs;
        for (size_t i = 0; i < room->toggles.size(); ++i) {
            engine::ui::UIToggle* t = room->toggles[i].get();
            if (!t || !t->gameObject()->activeInHierarchy()) continue;
            // The label lists may be shorter than the toggle list, hence the bounds test for both.
            const engine::ui::UILabel* on = i < room->labels_type.size() ? room->labels_type[i].get() : nullptr;
            const engine::ui::UILabel* off = i < room->labels_type_disable.size() ? room->labels_type_disable[i].get() : nullptr;
            // A tab carries two captions and shows one. If the normal one is off, the one for the
            // disabled look is taken.
            const engine::ui::UILabel* shown = on && on->gameObject()->activeInHierarchy() ? on : off;
            engine::Transform* lock = t->transform()->Find("Lock");
            tabs.emplace_back(LabelText(shown), lock && lock->gameObject()->activeInHierarchy());
        }
        return tabs;
    };
    HeadlessScript::Rule spellRead{"spell tab: read", {}, 1};
    spellRead.when = [spellRoom] { return spellRoom() && UnitsRoad().spellTab && !UnitsRoad().spellRead && !MessageOpen(); };
    spellRead.act = [spellRoom, spellTabs] {
        UnitsRoad().spellRead = true;
        UIWaitingRoom_Spell* room = spellRoom();
        std::string tabs, cards;
        // The result reads like "caption, caption (locked)", in the order of the row.
        for (const auto& [caption, locked] : spellTabs()) tabs += (tabs.empty() ? "" : ", ") + caption + (locked ? " (locked)" : "");
        engine::Transform* list = room->tr_listitems->transform();
        for (int32_t i = 0; i < list->childCount(); ++i)
            if (const auto* card = list->GetChild(i)->gameObject()->GetComponent<UIListItem_SkillCard_L>();
                card && card->gameObject()->activeInHierarchy())
                cards += (cards.empty() ? "" : ", ") + LabelText(card->label_Name.get()) + " Lv." +
                         LabelText(card->label_Level.get());
        Say("units-road: the spell tab shows the symbols " + tabs + "; its cards: " + (cards.empty() ? "none" : cards) +
            (UIContentsLock::GetActive() ? "; a symbol lock is open" : ""));
    };
    // The first locked symbol's tab, as the tab row lays it out; empty when none is locked.
    auto lockedTabPath = [spellRoom] {
        UIWaitingRoom_Spell* room = spellRoom();
        if (!room) return std::string();
        // The first tab that shows and carries an active Lock child wins. An empty text means no
        // symbol is locked, which spellOpen takes as its cue.
        for (const auto& ref : room->toggles)
            if (engine::ui::UIToggle* t = ref.get(); t && t->gameObject()->activeInHierarchy())
                if (engine::Transform* lock = t->transform()->Find("Lock"); lock && lock->gameObject()->activeInHierarchy())
                    return "UIWaitingRoom_Popup/Spell/grid_Toggle/" + t->gameObject()->name();
        return std::string();
    };
    HeadlessScript::Rule spellLock{"spell tab: a locked symbol", {}, 1};
    spellLock.target = [lockedTabPath] {
        const auto& u = UnitsRoad();
        // Needs the tab read first, since touching the lock opens a popup over it.
        if (!u.spellRead || u.spellLockPressed || u.spellDone || MessageOpen() || UIContentsLock::GetActive()) return std::string("-");
        const std::string path = lockedTabPath();
        return path.empty() ? std::string("-") : path;
    };
    HeadlessScript::Rule spellOpen = StepWhen("spell tab: every symbol open", [lockedTabPath] {
        const auto& u = UnitsRoad();
        // The counterpart of spellLock: after the reading, the path is either filled and touched
        // there, or empty and the tab is settled here.
        return u.spellRead && !u.spellLockPressed && !u.spellDone && !MessageOpen() && lockedTabPath().empty();
    }, [] {
        UnitsRoad().spellDone = true;
        Say("units-road: the spell tab shows no locked symbol");
    });
    HeadlessScript::Rule spellLockRead{"symbol lock: read", {}, 1};
    spellLockRead.when = [] { return UnitsRoad().spellLockPressed && !UnitsRoad().spellLockRead && UIContentsLock::GetActive(); };
    spellLockRead.act = [] {
        UnitsRoad().spellLockRead = true;
        UIContentsLock* lock = UIContentsLock::GetInst();
        Say("units-road: the locked symbol says \"" + LabelText(lock->label_Title.get()) + ": " +
            LabelText(lock->label_OpenDesc.get()) + "\"");
    };
    HeadlessScript::Rule spellLockClose{"symbol lock: close", {}, 1};
    spellLockClose.target = [] {
        // Closes the lock only after its text has been read. The touch sets spellDone, which
        // rosterExit waits for.
        return UnitsRoad().spellLockRead && !UnitsRoad().spellDone && UIContentsLock::GetActive() ? std::string("UIContentsLock/btn_Exit")
                                                                                                 : std::string("-");
    };
    HeadlessScript::Rule rosterExit{"waiting room: exit", {}, 1};
    rosterExit.target = [roster] {
        return roster() && UnitsRoad().spellDone && !UIContentsLock::GetActive() && !MessageOpen()
                   ? std::string("UIWaitingRoom_Popup/btn_Exit")
                   : std::string("-");
    };
    HeadlessScript::Rule mapOpen{"lobby: adventure", {}, 1};
    mapOpen.target = [] {
        return UnitsRoad().rosterClosed && !UIWaitingRoom_Popup::GetActive() ? std::string("UILobby/Btn_MapOpen")
                                                                            : std::string("-");
    };
    HeadlessScript::Rule chapter{"world map: chapter", {"UIWorldMap/sv_Map/grid_Map/WorldMapSeason_1/Chapter_01/btn_StageInfo"}, 1};
    HeadlessScript::Rule stageRow{"world map: stage", {}, 1};
    // The stage the chapter's walker stands on.
    stageRow.target = [] {
        // Id 0 stands for no stage shown, and the rule waits. The path comes from the map itself,
        // because the stage the walker stands on depends on how far the account has come.
        const ShownStage st = MapStageShown(true);
        return st.id ? st.path : std::string("-");
    };
    HeadlessScript::Rule ready{"stage: ready", {"UIWorldMap/obj_StagePopup/obj_ReadyBtn"}, 1};
    HeadlessScript::Rule card{"formation: a unit card", {}, 1};
    // The detailOpened test comes first, so the deck is not searched any more once the card was
    // touched.
    card.target = [] { return UnitsRoad().detailOpened ? std::string("-") : FirstSlotCardPath(); };
    // Pressed again only after a refusal: the request's spinner is gone and the power is as before.
    HeadlessScript::Rule autoEquip{"unit detail: auto-equip", {}, 2};
    autoEquip.target = [] {
        UIChInfoShowPopup* p = OpenUnitDetail();
        if (!p || UnitsRoad().redrawn || UILoadingPopup::GetActive() || MessageOpen()) return std::string("-");
        // The toast separates two cases that share an unchanged attack. With no toast the press
        // was refused and is repeated; with a toast there is nothing better to wear, and
        // nothingBetter settles it.
        const bool again = !UnitsRoad().equipped || (p->ShownAP() == UnitsRoad().attackBefore && ShownToastText().empty());
        return again ? std::string("UIChInfoShowPopup/gInfo/obj_Equip/obj_AutoEquip") : std::string("-");
    };
    // A unit that wears the best it can already (an account that has played the road before): the
    // press only toasts that nothing better is held, the power stays, and the road goes on.
    HeadlessScript::Rule nothingBetter = StepWhen("unit detail: nothing better to put on", [] {
        UIChInfoShowPopup* p = OpenUnitDetail();
        const auto& u = UnitsRoad();
        // Waits for the spinner to go: before the reply the attack is unchanged in the successful
        // case too.
        return p && u.equipped && !u.redrawn && !UILoadingPopup::GetActive() && !MessageOpen() &&
               p->ShownAP() == u.attackBefore && !ShownToastText().empty();
    }, [] {
        UnitsRoad().redrawn = true;
        Say("units-road: auto-equip puts nothing on: \"" + ShownToastText() + "\"");
    });
    HeadlessScript::Rule redrawn{"unit detail: the new power", {}, 1};
    redrawn.when = [] {
        UIChInfoShowPopup* p = OpenUnitDetail();
        // Compares for different and not for higher, since the best item by the game's own measure
        // need not raise the attack. attackBefore was read at the touch.
        return p && UnitsRoad().equipped && !UnitsRoad().redrawn && p->ShownAP() != UnitsRoad().attackBefore;
    };
    redrawn.act = [] {
        UnitsRoad().redrawn = true;
        UIChInfoShowPopup* p = OpenUnitDetail();
        Say("units-road: unit " + std::to_string(p->SelectUnit()->UnitID) + " attack " +
            std::to_string(UnitsRoad().attackBefore) + " -> " + std::to_string(p->ShownAP()) + ", health " +
            std::to_string(p->ShownHP()) + ", power " + std::to_string(UnitsRoad().powerBefore) + " -> " +
            std::to_string(p->ShownPower()));
    };
    // Then the slots: each worn item is its full cell, holding that item.
    HeadlessScript::Rule cells = StepWhen("unit detail: the worn items' cells", [] {
        // Waits for the auto-equip to be settled, otherwise the slots would be listed as they were
        // before it.
        return OpenUnitDetail() && UnitsRoad().redrawn && !UnitsRoad().cellsRead && !UILoadingPopup::GetActive();
    }, [] {
        UnitsRoad().cellsRead = true;
        UIChInfoShowPopup* p = OpenUnitDetail();
        std::string slots;
        for (const auto& [name, holder] : {std::pair{"weapon", p->tr_EquipAttack.get()}, std::pair{"armour", p->tr_EquipDefense.get()},
                                           std::pair{"accessory 1", p->tr_EquipAcce1.get()}, std::pair{"accessory 2", p->tr_EquipAcce2.get()}}) {
            // A worn item is the first child of its holder. A holder without a child, or a child
            // that is no item cell, is printed as empty.
            const UIListItem_Item* cell = holder && holder->transform()->childCount() > 0
                                              ? holder->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_Item>()
                                              : nullptr;
            slots += std::string(slots.empty() ? "" : ", ") + name + " " +
                     (cell && cell->equipItem ? "cell of " + std::to_string(cell->equipItem->EquipmentID) : std::string("empty"));
        }
        Say("units-road: the detail's slots: " + slots);
    });
    auto detailLevel = [] {
        const auto unit = UnitRoadRecord(1001);
        return unit ? unit->SyncLevel() : -1;
    };
    auto detailGrade = [] {
        const auto unit = UnitRoadRecord(1001);
        return unit ? unit->Grade : -1;
    };
    // When this is true the popup is there, and the rules below rely on it: they fetch the pointer
    // first but use it behind a detailIdle() test. Keep that test first in their conditions.
    auto detailIdle = [] { return OpenUnitDetail() && !MessageOpen() && !UILoadingPopup::GetActive(); };
    HeadlessScript::Rule levelButton{"unit detail: level up", {}, 1};
    levelButton.target = [detailIdle] {
        return detailIdle() && UnitsRoad().redrawn && !UnitsRoad().levelPaneOpened
                   ? std::string("UIChInfoShowPopup/gInfo/uLevelupBtn")
                   : std::string("-");
    };
    // Taken again only after a refusal: the pane is still open and the level as before.
    HeadlessScript::Rule paneLevel{"unit detail: level-up pane: level up", {}, 2};
    paneLevel.target = [detailIdle, detailLevel] {
        UIChInfoShowPopup* p = OpenUnitDetail();
        const auto& u = UnitsRoad();
        // gradeBefore of 0 or more means the elevation has begun, and the level-up is then over
        // for good, even if the pane should show again.
        if (!detailIdle() || !p->LevelUpPaneShown() || u.gradeBefore >= 0 || u.cannotLevel) return std::string("-");
        // After a press, a changed level means success and ends the rule. With 4 noted, a level of
        // 5 stops it, while a level still at 4 with no message and no spinner is a refused press
        // and may be repeated.
        if (u.levelTaps > 0 && detailLevel() != u.levelBefore) return std::string("-");
        if (p->UnitInfoLevelUpCom && LevelUpClosed(*p->UnitInfoLevelUpCom)) return std::string("-");
        return std::string("UIChInfoShowPopup/growthPanes/UnitInfoLevelUpCom/btn_LevelUp");
    };
    // The pane opened with its level-up closed (a unit at its cap, or an account short of the
    // cost, as one that has grown it before): the road reads why and goes on to the elevation.
    HeadlessScript::Rule paneCannotLevel = StepWhen("unit detail: level-up pane: the unit cannot take a level now",
        [detailIdle] {
            UIChInfoShowPopup* p = OpenUnitDetail();
            const auto& u = UnitsRoad();
            // Asks for levelTaps == 0, so that a pane closing after a successful press, for a unit
            // that has just reached its cap, is not reported as a unit that cannot grow.
            return detailIdle() && p->LevelUpPaneShown() && u.levelTaps == 0 && !u.cannotLevel && p->UnitInfoLevelUpCom &&
                   LevelUpClosed(*p->UnitInfoLevelUpCom);
        }, [detailLevel] {
            auto& u = UnitsRoad();
            u.cannotLevel = true;
            // Stored although nothing was sent, so the report has a start value to compare with.
            u.levelBefore = detailLevel();
            Say("units-road: unit 1001 cannot take a level now: " + LevelUpClosedWhy(*OpenUnitDetail()->UnitInfoLevelUpCom));
        });
    HeadlessScript::Rule elevateButton{"unit detail: elevate", {}, 1};
    elevateButton.target = [detailIdle, detailLevel] {
        const auto& u = UnitsRoad();
        // A gained level or a pane known to be closed, either will do. Without the second an
        // account that cannot level would wait here.
        const bool leveled = u.cannotLevel || (u.levelBefore >= 0 && detailLevel() > u.levelBefore);
        return detailIdle() && leveled && !u.elevatePaneOpened ? std::string("UIChInfoShowPopup/gInfo/uUpgradeBtn")
                                                               : std::string("-");
    };
    HeadlessScript::Rule paneElevate{"unit detail: elevate pane: elevate", {}, 1};
    paneElevate.target = [detailIdle] {
        UIChInfoShowPopup* p = OpenUnitDetail();
        // Does not test for the disabled button. paneCannot is listed ahead of this rule and sets
        // elevateSent in that case.
        return detailIdle() && p->ElevatePaneShown() && !UnitsRoad().elevateSent
                   ? std::string("UIChInfoShowPopup/growthPanes/UnitInfoElevateCom/btn_Elevate")
                   : std::string("-");
    };
    // A unit at its grade cap or short of pieces and gold (an account that has grown it before)
    // shows the pane's button disabled: the road says so and closes the pane unelevated.
    HeadlessScript::Rule paneCannot = StepWhen("unit detail: elevate pane: the unit cannot be elevated now", [detailIdle] {
        UIChInfoShowPopup* p = OpenUnitDetail();
        if (!detailIdle() || !p->ElevatePaneShown() || UnitsRoad().elevateSent || !p->UnitInfoElevateCom) return false;
        const UnitInfoElevateComponent& pane = *p->UnitInfoElevateCom;
        const bool disabled = pane.btn_Elevate_Dis && pane.btn_Elevate_Dis->activeInHierarchy();
        const bool atCap = pane.obj_StatMax && pane.obj_StatMax->activeInHierarchy();
        return (disabled || atCap) && !(pane.btn_Elevate && pane.btn_Elevate->activeInHierarchy());
    }, [detailGrade] {
        auto& u = UnitsRoad();
        // Stands for "nothing to send": it silences the elevate rule and lets paneClose take over.
        u.elevateSent = true;
        u.cannotElevate = true;
        u.gradeBefore = detailGrade();
        Say("units-road: unit 1001 cannot be elevated now (grade " + std::to_string(u.gradeBefore) + ")");
    });
    HeadlessScript::Rule elevationResult{"unit detail: elevation result: close", {}, 1};
    elevationResult.target = [] {
        return UICharUpgradeDirCom::GetActive() ? std::string("UICharUpgradeDirCom/btn_Exit") : std::string("-");
    };
    HeadlessScript::Rule paneClose{"unit detail: elevate pane: close", {}, 1};
    paneClose.target = [detailIdle, detailGrade] {
        UIChInfoShowPopup* p = OpenUnitDetail();
        const auto& u = UnitsRoad();
        // After a sent elevation the pane is closed only when the grade has risen and the result
        // screen is gone; a closed elevation needs no rise.
        return detailIdle() && p->ElevatePaneShown() && u.elevateSent && (u.cannotElevate || detailGrade() > u.gradeBefore) &&
                       !UICharUpgradeDirCom::GetActive()
                   ? std::string("UIChInfoShowPopup/growthPanes/UnitInfoElevateCom/btn_Exit")
                   : std::string("-");
    };
    // A closed accessory slot is covered by its lock; a tap on it shows where the slot opens.
    auto accessoryLockPath = [] {
        UIChInfoShowPopup* p = OpenUnitDetail();
        for (const char* slot : {"EquipLock_Acce1", "EquipLock_Acce2"}) {
            engine::Transform* equip = p && p->obj_Equip ? p->obj_Equip->transform() : nullptr;
            engine::Transform* face = equip ? equip->Find(std::string(slot) + "/Lock") : nullptr;
            // The lock's face must be showing. A slot that is open may still have its lock object
            // in the hierarchy, switched off.
            if (face && face->gameObject()->activeInHierarchy())
                return std::string("UIChInfoShowPopup/gInfo/obj_Equip/") + slot + "/Lock";
        }
        return std::string();
    };
    auto lockTime = [detailIdle] {
        const auto& u = UnitsRoad();
        // The popup is used behind detailIdle(), which has shown it to be there. Both flags are
        // tested, so neither the touch nor the "all open" line can come a second time.
        return detailIdle() && u.elevatePaneClosed && !OpenUnitDetail()->ElevatePaneShown() &&
               !UICharUpgradeDirCom::GetActive() && !u.accessoryLockPressed && !u.accessoryLockDone;
    };
    HeadlessScript::Rule accessoryLock{"unit detail: a closed accessory slot", {}, 1};
    accessoryLock.target = [lockTime, accessoryLockPath] {
        const std::string path = lockTime() ? accessoryLockPath() : std::string();
        return path.empty() ? std::string("-") : path;
    };
    HeadlessScript::Rule accessoryOpen{"unit detail: every accessory slot open", {}, 1};
    // The same moment as accessoryLock, with the opposite finding, so the road gets past a popup
    // whose accessory slots are open already.
    accessoryOpen.when = [lockTime, accessoryLockPath] { return lockTime() && accessoryLockPath().empty(); };
    accessoryOpen.act = [] {
        UnitsRoad().accessoryLockDone = true;
        Say("units-road: every accessory slot is open");
    };
    HeadlessScript::Rule accessoryLockClose{"accessory lock: close", {}, 1};
    accessoryLockClose.target = [] {
        if (!UnitsRoad().accessoryLockPressed || UnitsRoad().accessoryLockDone) return std::string("-");
        // After the touch the lock popup may take a moment to open, and the rule waits for it.
        if (!UIContentsLock::GetActive()) return std::string("-");
        return std::string("UIContentsLock/btn_Exit");
    };
    auto lookTime = [detailIdle] {
        // Common start for the model and the two tabs: accessory locks settled and the lock popup
        // gone.
        return detailIdle() && UnitsRoad().accessoryLockDone && !UIContentsLock::GetActive();
    };
    HeadlessScript::Rule modelTouch{"unit detail: the model", {}, 1};
    modelTouch.target = [lookTime] {
        return lookTime() && !UnitsRoad().modelTouched ? std::string("UIChInfoShowPopup/btn_Skeleton") : std::string("-");
    };
    HeadlessScript::Rule modelRead = StepWhen("unit detail: the model's pose", [lookTime] {
        return lookTime() && UnitsRoad().modelTouched && !UnitsRoad().modelRead;
    }, [] {
        UnitsRoad().modelRead = true;
        const engine::GameObject* model = OpenUnitDetail()->SkeletonModel();
        const auto* skeleton = model ? model->GetComponentInChildren<engine::SkeletonAnimation>(true) : nullptr;
        // The pose is the entry now playing on track 0. Model, skeleton, state and entry may each
        // be missing, and the line then says "no pose".
        const auto now = skeleton && skeleton->state() ? skeleton->state()->GetCurrent(0) : nullptr;
        Say("units-road: the detail's model " + (model ? model->name() : std::string("(none)")) + " after a touch: " +
            (now ? now->animationName : std::string("no pose")));
    });
    HeadlessScript::Rule costumeTab{"unit detail: costume tab", {}, 1};
    costumeTab.target = [lookTime] {
        const auto& u = UnitsRoad();
        return lookTime() && u.modelRead && !u.costumeTab ? std::string("UIChInfoShowPopup/toggles/Toggle_Costume")
                                                          : std::string("-");
    };
    HeadlessScript::Rule costumeRead = StepWhen("unit detail: the costume tab's looks", [lookTime] {
        const auto& u = UnitsRoad();
        // The touch on the tab is not enough: the popup must report the costume mode, or the info
        // tab's model and labels would be read.
        return lookTime() && u.costumeTab && !u.costumeRead &&
               OpenUnitDetail()->Mode() == UIChInfoShowPopup::ModeType::Costume;
    }, [] {
        UnitsRoad().costumeRead = true;
        UIChInfoShowPopup* p = OpenUnitDetail();
        const engine::GameObject* model = p->SkeletonModel();
        Say("units-road: the detail's costume tab: " + std::to_string(p->sv_Costumes ? p->sv_Costumes->totalSize : 0) +
            " looks, \"" + LabelText(p->label_CostumeName.get()) + "\" chosen, the model " +
            (model ? model->name() : std::string("(none)")));
    });
    HeadlessScript::Rule infoTab{"unit detail: info tab", {}, 1};
    infoTab.target = [lookTime] {
        const auto& u = UnitsRoad();
        return lookTime() && u.costumeRead && !u.infoTab ? std::string("UIChInfoShowPopup/toggles/Toggle_Info")
                                                         : std::string("-");
    };
    // The detail idle on its info tab with its growth walked: nothing over it.
    auto detailWalkable = [] {
        UIChInfoShowPopup* p = OpenUnitDetail();
        // The popup is handed out only when nothing lies over it and its growth steps are behind
        // it. The walk's steps call this on each look, so a popup opened by one of them makes the
        // others wait until it is closed.
        const bool done = p && UnitsRoad().elevatePaneClosed && !p->ElevatePaneShown() && !UICharUpgradeDirCom::GetActive() &&
                          UnitsRoad().accessoryLockDone && !UIContentsLock::GetActive() && UnitsRoad().infoTab &&
                          p->Mode() == UIChInfoShowPopup::ModeType::Info && !UIItemInfoPopup::GetActive() &&
                          !UIItemEquipPopup::GetActive() && !UICharMarkingPopup::GetActive() && !UIProbabilityInfoPopup::GetActive() &&
                          !MessageOpen();
        return done ? p : nullptr;
    };
    // Then both battle modes, the skill tooltip, the rating board and the weapon slot (the worn
    // weapon's detail, or the equip list of an empty slot), each closed again.
    using DetailStep = std::pair<const char*, std::function<std::string()>>;
    // Wraps a step that needs the bare popup. While it is covered or gone the answer is "-"
    // (wait), and the step itself gets a live reference that is fetched anew on each look.
    auto onDetail = [detailWalkable](std::function<std::string(UIChInfoShowPopup&)> then) {
        return [detailWalkable, then] {
            UIChInfoShowPopup* p = detailWalkable();
            return p ? then(*p) : std::string("-");
        };
    };
    auto modeToggle = [](size_t i) {
        return [i](UIChInfoShowPopup& p) {
            // An index without a toggle gives an empty text, and the walk then passes over that
            // mode.
            return i < p.toggle_ModeSelect.size() && p.toggle_ModeSelect[i] ? PathUnder(p.toggle_ModeSelect[i]->gameObject(), "UIChInfoShowPopup")
                                                                            : std::string();
        };
    };
    // The steps of the walk in order. A step answers with a path to touch, "-" to be asked again,
    // or "" to be passed over. The list is held by shared_ptr because the rules and detailExit go
    // on using it after this function has returned.
    auto detailSteps = std::make_shared<std::vector<DetailStep>>(std::vector<DetailStep>{
        {"unit detail: real-time mode", onDetail(modeToggle(1))},
        {"unit detail: turn mode", onDetail(modeToggle(0))},
        {"unit detail: skill tooltip", onDetail([](UIChInfoShowPopup&) { return std::string("UIChInfoShowPopup/gInfo/btn_Tooltip"); })},
        {"unit detail: skill tooltip closed", onDetail([](UIChInfoShowPopup&) { return std::string("UIChInfoShowPopup/gInfo/btn_Tooltip"); })},
        {"unit detail: rating", onDetail([](UIChInfoShowPopup& p) {
             return p.btn_CharRank && p.btn_CharRank->activeInHierarchy() ? std::string("UIChInfoShowPopup/btn_CharRank") : std::string();
         })},
        {"unit detail: rating closed", [] {
             auto& u = UnitsRoad();
             if (!UICharMarkingPopup::GetActive()) {
                 // The board is not up and the key was not pressed: wait if the rating was asked
                 // for, pass on if the button was not there.
                 if (!u.ratingBackKey) return u.detailRated ? std::string("-") : std::string();
                 Say(std::string("units-road: the back key closed the rating board, ") +
                     (OpenUnitDetail() ? "the detail stays" : "and the detail under it"));
                 return std::string();
             }
             // Its ratings' reply fills it again: the back key waits for it.
             if (MessageOpen() || UILoadingPopup::GetActive() || u.ratingBackKey) return std::string("-");
             // Set before the key goes in, so a second Escape is not sent on the next look; that
             // one could close the detail popup as well. The step then waits until the board is
             // gone and reports what is left beneath it.
             u.ratingBackKey = true;
             engine::Input::InjectKeyPress(engine::KeyCode::Escape);
             return std::string("-");
         }},
        {"unit detail: weapon slot", onDetail([](UIChInfoShowPopup& p) {
             engine::GameObject* holder = p.tr_EquipAttack.get();
             // A worn weapon is its full item cell, touched by the cell's own button.
             const UIListItem_Item* cell = holder && holder->transform()->childCount() > 0
                                               ? holder->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_Item>()
                                               : nullptr;
             engine::GameObject* worn = cell && cell->enterBtn ? cell->enterBtn->gameObject() : nullptr;
             engine::Transform* row = holder ? holder->transform()->parent() : nullptr;
             engine::Transform* empty = row ? row->Find("btn_EmptyEquipAttack") : nullptr;
             // The worn cell goes first and the empty slot's button second. With neither showing
             // the step is passed over, and the flag for a touched slot stays unset for the steps
             // that follow.
             if (worn && worn->activeInHierarchy()) return PathUnder(worn, "UIChInfoShowPopup");
             if (empty && empty->gameObject()->activeInHierarchy()) return PathUnder(empty->gameObject(), "UIChInfoShowPopup");
             Say("units-road: the detail's weapon slot shows neither a weapon nor an empty slot");
             return std::string();
         })},
        {"item detail: option chances", [] {
             if (MessageOpen() || UIProbabilityInfoPopup::GetActive()) return std::string("-");
             if (UIItemInfoPopup::GetActive()) return std::string("UIItemInfoPopup/btn_Tooltip");
             // Waits only if the slot was touched and no list came up instead. An empty slot opens
             // the equip list, and for that case this step and the next have nothing to do.
             return UnitsRoad().detailSlotTouched && !UIItemEquipPopup::GetActive() ? std::string("-") : std::string();
         }},
        {"option chances: closed", [] {
             if (UIProbabilityInfoPopup::GetActive())
                 return MessageOpen() ? std::string("-") : std::string("UIProbabilityInfoPopup/btn_Exit");
             // While the item's detail is still up the chances popup is expected and waited for.
             // Without it, it was not asked for and the step ends.
             return UIItemInfoPopup::GetActive() ? std::string("-") : std::string();
         }},
        // The worn weapon's change opens the list of what else the slot takes, closed unchanged.
        {"item detail: change", [] {
             if (MessageOpen() || UIProbabilityInfoPopup::GetActive() || UIItemEquipPopup::GetActive()) return std::string("-");
             // Touches the change button if the worn item's detail is open; for a slot that was
             // empty there is none, and the step is passed over.
             return UIItemInfoPopup::GetActive() ? std::string("UIItemInfoPopup/btn_Change") : std::string();
         }},
        {"equip list: closed", [] {
             if (UIItemEquipPopup::GetActive()) return MessageOpen() ? std::string("-") : std::string("UIItemEquipPopup/btn_Exit");
             // After a change was asked for, the list is awaited unless a notice shows instead,
             // which means that the request was answered without a list.
             return UnitsRoad().detailChangeAsked && !UINotice_Popup::GetActive() ? std::string("-") : std::string();
         }},
        {"unit detail: weapon slot closed", [] {
             if (MessageOpen() || UIProbabilityInfoPopup::GetActive() || UIItemEquipPopup::GetActive()) return std::string("-");
             // Closes the item's detail once the list above it is gone. If it is already closed,
             // nothing is left to do.
             return UIItemInfoPopup::GetActive() ? std::string("UIItemInfoPopup/btn_Exit") : std::string();
         }},
        // An empty open slot offers what it takes: the list is read and closed unchanged.
        {"unit detail: an empty slot", onDetail([](UIChInfoShowPopup& p) {
             engine::GameObject* row = p.obj_Equip.get();
             // The weapon slot is tried last, since the steps before have already visited it.
             for (const char* name : {"btn_EmptyEquipDefense", "btn_EmptyEquipAcce1", "btn_EmptyEquipAcce2", "btn_EmptyEquipAttack"}) {
                 engine::Transform* b = row ? row->transform()->Find(name) : nullptr;
                 // A closed accessory slot's lock stands over its button.
                 if (b && b->gameObject()->activeInHierarchy() && Touchable(b->gameObject())) return PathUnder(b->gameObject(), "UIChInfoShowPopup");
             }
             Say("units-road: the detail shows no empty open slot");
             return std::string();
         })},
        {"empty slot's list: closed", [] {
             if (MessageOpen()) return std::string("-");
             if (UIItemEquipPopup::GetActive()) {
                 UIItemEquipPopup* list = UIItemEquipPopup::GetInst();
                 const size_t rows = list ? list->items.size() : 0;
                 Say("units-road: the empty slot's list offers " + std::to_string(rows) + " items" +
                     (rows == 0 && list && list->obj_NoEquipList
                                   ? ", \"" + LabelText(list->obj_NoEquipList->GetComponentInChildren<engine::ui::UILabel>(false)) + "\""
                                   : std::string()));
                 return std::string("UIItemEquipPopup/btn_Exit");
             }
             // A touch the slot turned away says so itself.
             return std::string();
         }},
        // The arrows browse the units the detail was opened with, and back to the road's unit.
        {"unit detail: unit before", onDetail([](UIChInfoShowPopup& p) {
             if (!p.btn_Left || !p.btn_Left->activeInHierarchy()) {
                 Say("units-road: the detail browses no other unit");
                 return std::string();
             }
             // Index and name are noted before the arrow is touched. The next step sees from the
             // index when the unit has changed, and the exit sees when it is back.
             UnitsRoad().detailArrowFrom = p.ArrowIndex();
             UnitsRoad().detailNameFrom = LabelText(p.label_Name.get());
             return std::string("UIChInfoShowPopup/btn_Left");
         })},
        {"unit detail: unit after", onDetail([](UIChInfoShowPopup& p) {
             auto& u = UnitsRoad();
             // Passed over when the first arrow was not used, which leaves detailArrowFrom at -1.
             if (u.detailArrowFrom < 0 || !p.btn_Right || !p.btn_Right->activeInHierarchy()) return std::string();
             // Still on the noted unit means that the browse has not moved yet, so the way back is
             // not touched too early.
             if (p.ArrowIndex() == u.detailArrowFrom) return std::string("-");
             Say("units-road: the arrow shows \"" + LabelText(p.label_Name.get()) + "\" before \"" + u.detailNameFrom + "\"");
             return std::string("UIChInfoShowPopup/btn_Right");
         })},
    });
    std::vector<HeadlessScript::Rule> detailRules;
    // Turns each step into a rule of its own. All of them stay in the script, and detailStation
    // decides which one speaks: at station 3 the rule with k = 3 answers and the others return
    // "-".
    for (size_t k = 0; k < detailSteps->size(); ++k) {
        HeadlessScript::Rule r{(*detailSteps)[k].first, {}, 1};
        r.target = [detailSteps, k] {
            auto& u = UnitsRoad();
            if (u.detailStation != k) return std::string("-");
            const std::string path = (*detailSteps)[k].second();
            // A skipped step moves the walk on from here, as no touch will do it. A touched one is
            // moved on by the BeforeTouch hook below.
            if (path.empty()) ++u.detailStation;  // nothing of it on this world: the walk goes on
            return path.empty() ? std::string("-") : path;
        };
        detailRules.push_back(std::move(r));
        // The name is read from the list again because r has been moved from on the line above.
        const std::string name = (*detailSteps)[k].first;
        BeforeTouch(s, name, [k, name] {
            auto& u = UnitsRoad();
            // Set to k + 1 rather than counted up, so a hook that runs again cannot push the walk
            // past a step.
            u.detailStation = k + 1;
            u.detailRated = u.detailRated || name == "unit detail: rating";
            u.detailSlotTouched = u.detailSlotTouched || name == "unit detail: weapon slot";
            u.detailChangeAsked = u.detailChangeAsked || name == "item detail: change";
        });
    }
    // The player's back key closes the detail once it is back on the road's unit.
    HeadlessScript::Rule detailExit = StepWhen(
        "unit detail: exit",
        [detailWalkable, detailSteps] {
            const auto& u = UnitsRoad();
            UIChInfoShowPopup* p = detailWalkable();
            // The walk must be at its end and the popup back on the unit it was opened with.
            // Without a browse (detailArrowFrom is -1) the second part is dropped.
            return p && !u.detailClosed && u.detailStation == detailSteps->size() && (u.detailArrowFrom < 0 || p->ArrowIndex() == u.detailArrowFrom);
        },
        [] {
            // Set before the key is pressed. The popup may still be up on the next look, and a
            // second Escape would go to the formation beneath.
            UnitsRoad().detailClosed = true;
            Say("units-road: the back key closes the detail");
            engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        });
    auto formationIdle = [] {
        // The formation is also on screen before the detail is opened, so detailClosed is what
        // marks the second visit. The buttons must have come to rest too, because they slide when
        // the mode changes.
        return UIFormation::GetActive() && UnitsRoad().detailClosed && !OpenUnitDetail() && !MessageOpen() &&
               !UILoadingPopup::GetActive() && FormationButtonsInPlace();
    };
    HeadlessScript::Rule editOpen{"formation: team editing", {}, 1};
    editOpen.target = [formationIdle] {
        // isMakeTeamClick tells show mode from edit mode. The rules for one mode test it, so they
        // do not touch buttons of the other.
        return formationIdle() && !UnitsRoad().editOpened && !UIFormation::GetInst()->isMakeTeamClick
                   ? std::string("UIFormation/objs_ShowMode/BtnAni/btn_MakeTeam")
                   : std::string("-");
    };
    HeadlessScript::Rule autoForm{"formation: automatic formation", {}, 1};
    autoForm.target = [formationIdle] {
        return formationIdle() && UnitsRoad().editOpened && !UnitsRoad().autoPressed && UIFormation::GetInst()->isMakeTeamClick
                   ? std::string("UIFormation/objs_EditMode/BtnAni/obj_BtnAutoEquip/btn_AutoFormation")
                   : std::string("-");
    };
    HeadlessScript::Rule autoRead{"formation: the automatic deck", {}, 1};
    autoRead.when = [formationIdle] {
        UIFormation* f = formationIdle() ? UIFormation::GetInst() : nullptr;
        // Waits for the formation to report a changed slot. currentSlot is tested here because the
        // reading uses it without a test.
        return f && UnitsRoad().autoPressed && !UnitsRoad().autoRead && f->_slotChange && f->currentSlot;
    };
    autoRead.act = [] {
        UnitsRoad().autoRead = true;
        UIFormation* f = UIFormation::GetInst();
        std::string deck;
        // The deck is printed as position:unit, for example "1:1001 2:1002". Empty entries are
        // left out of the list but counted in the number before it.
        for (const auto& e : f->currentSlot->Units)
            if (e) deck += (deck.empty() ? "" : " ") + std::to_string(e->Pos) + ":" + std::to_string(e->UnitID);
        engine::render::Screenshots::CaptureNow("formation: the automatic deck");
        Say("units-road: the automatic formation places " + std::to_string(f->currentSlot->Units.size()) + " units (" +
            deck + ")");
        // The list beside the board follows the new deck on the cards it already had.
        size_t inDeck = 0;
        // Cards that no longer exist or are no deck card are skipped, so the count compares the
        // board's deck with what the list marks.
        for (const auto& ref : f->mySlotDeck)
            if (const FormationDeckCard* c = FormationDeckCard::Of(ref.get()); c && c->InDeck()) ++inDeck;
        Say("units-road: the unit list marks " + std::to_string(inDeck) + " of its " +
            std::to_string(f->mySlotDeck.size()) + " cards in the deck");
    };
    HeadlessScript::Rule editLeave{"formation: leave team editing", {}, 1};
    editLeave.target = [formationIdle] {
        // Leaves by the cancel button, after the reading. Later rules ask for show mode again, so
        // they wait until editing is really left.
        return formationIdle() && UnitsRoad().autoRead && UIFormation::GetInst()->isMakeTeamClick
                   ? std::string("UIFormation/objs_EditMode/BtnAni/btn_CancelSaveTeam")
                   : std::string("-");
    };
    // The saved teams, in show mode, step by step (teamStep): the export's team choice, the second
    // team picked, read and cancelled (0-3); the export again, confirmed, its toast read (4-8);
    // the import of that team, confirmed, its toast read (9-13); 14 done.
    auto chooser = [] {
        // Hidden while a message is open, so a question raised over the choice is answered before
        // the choice goes on.
        return UISelectDeckPopup::GetActive() && !MessageOpen() ? UISelectDeckPopup::GetInst() : nullptr;
    };
    auto teamsTime = [formationIdle] {
        return formationIdle() && UnitsRoad().editLeft && !UIFormation::GetInst()->isMakeTeamClick &&
               !UISelectDeckPopup::GetActive();
    };
    auto teamsOffered = [] {
        // Uses the formation without a test. Call it only behind teamsTime(), as the rules below
        // do, which has shown the formation to be open.
        const UIFormation* f = UIFormation::GetInst();
        return f->btn_ExportTeam && f->btn_ExportTeam->activeInHierarchy() && f->btn_LoadTeam &&
               f->btn_LoadTeam->activeInHierarchy();
    };
    HeadlessScript::Rule teamsOpen{"formation: saved teams", {}, 3};
    teamsOpen.target = [teamsTime, teamsOffered] {
        const int32_t step = UnitsRoad().teamStep;
        // Opens the choice at three points of the sequence: 0 and 4 for the export, 9 for the
        // import. At the steps between, the choice is open or a toast is awaited.
        if (!teamsTime() || !teamsOffered() || (step != 0 && step != 4 && step != 9)) return std::string("-");
        if (step == 9 && !ShownToastText().empty()) return std::string("-");  // the export's toast goes first
        return std::string(step == 9 ? "UIFormation/objs_ShowMode/BtnAni/btn_LoadTeam"
                                     : "UIFormation/objs_ShowMode/BtnAni/btn_ExportTeam");
    };
    HeadlessScript::Rule teamsNone{"formation: no saved teams", {}, 1};
    teamsNone.when = [teamsTime, teamsOffered] { return teamsTime() && UnitsRoad().teamStep == 0 && !teamsOffered(); };
    teamsNone.act = [] {
        // Jumps to the end of the sequence, as formationExit waits for 14.
        UnitsRoad().teamStep = 14;
        Say("units-road: the formation offers no saved teams here");
    };
    HeadlessScript::Rule teamPick{"team choice: the second team", {}, 3};
    teamPick.target = [chooser] {
        const int32_t step = UnitsRoad().teamStep;
        // The second team is picked on each of the three visits. Picking and answering move
        // teamStep on in beforeClick; the readings move it in their own act.
        return chooser() && (step == 1 || step == 5 || step == 10)
                   ? std::string("UISelectDeckPopup/grid_Decks/Deck_2/btn_Select")
                   : std::string("-");
    };
    HeadlessScript::Rule teamRead{"team choice: read", {}, 3};
    teamRead.when = [chooser] {
        const int32_t step = UnitsRoad().teamStep;
        UIListItem_Deck* row = chooser() ? chooser()->Row(1) : nullptr;
        // The row's mark must be lit before it is read, which shows that the pick has arrived.
        // Row() counts from 0 and the path from 1, so Row(1) is Deck_2.
        return row && (step == 2 || step == 6 || step == 11) && row->obj_Select && row->obj_Select->activeSelf();
    };
    teamRead.act = [chooser] {
        auto& u = UnitsRoad();
        UISelectDeckPopup* p = chooser();
        std::string rows;
        // The loop ends at the first index without a row, so the number of teams need not be
        // known.
        for (int32_t i = 0; UIListItem_Deck* r = p->Row(i); ++i)
            rows += (rows.empty() ? "" : ", ") + r->TeamName() + " (" + r->PowerText() + ")";
        UIListItem_Deck* row = p->Row(1);
        const auto team = row->Slot();
        // No picture at step 6: it would show the same export choice as the one taken at step 2.
        if (u.teamStep != 6) engine::render::Screenshots::CaptureNow(p->isExport ? "team choice: export" : "team choice: import");
        Say(std::string("units-road: the team choice (") + (p->isExport ? "export" : "import") + ") lists " + rows +
            "; picked slot " + std::to_string(row->SelectIndex() + 1) + " " + row->TeamName() + " of " +
            std::to_string(team ? team->Units.size() : 0) + " units");
        ++u.teamStep;
    };
    HeadlessScript::Rule teamAnswer{"team choice: answer", {}, 3};
    teamAnswer.target = [chooser] {
        const int32_t step = UnitsRoad().teamStep;
        if (!chooser() || (step != 3 && step != 7 && step != 12)) return std::string("-");
        // The first visit is cancelled, the second confirms the export and the third the import.
        // After the cancel the sequence stands at 4 and opens the export again.
        return std::string(step == 3 ? "UISelectDeckPopup/btn_Cancel" : "UISelectDeckPopup/btn_Confirm");
    };
    HeadlessScript::Rule teamToast{"formation: a saved team's toast", {}, 2};
    teamToast.when = [teamsTime] {
        const int32_t step = UnitsRoad().teamStep;
        // The toast appears after the choice has closed. Waiting for it shows that the export (8)
        // or the import (13) was answered.
        return teamsTime() && (step == 8 || step == 13) && !ShownToastText().empty();
    };
    teamToast.act = [] {
        ++UnitsRoad().teamStep;
        Say("units-road: the formation says \"" + ShownToastText() + "\"");
    };
    HeadlessScript::Rule formationExit{"formation: close", {}, 1};
    formationExit.target = [formationIdle] {
        // Leaves once the sequence of saved teams has reached its end, which is also where a
        // formation without them jumps to.
        return formationIdle() && UnitsRoad().editLeft && UnitsRoad().teamStep == 14 && !UIFormation::GetInst()->isMakeTeamClick
                   ? std::string("UIFormation/btn_Close")
                   : std::string("-");
    };
    HeadlessScript::Rule mapExit{"world map: exit", {}, 1};
    mapExit.target = [] {
        return UnitsRoad().formationClosed && !UIFormation::GetActive() && !MessageOpen() ? std::string("UIWorldMap/btn_Exit")
                                                                                           : std::string("-");
    };
    auto profile = [] { return UIUserInfoPopup::GetActive() ? UIUserInfoPopup::GetInst() : nullptr; };
    HeadlessScript::Rule profileOpen{"lobby: profile", {}, 1};
    profileOpen.target = [] {
        // Three flags of the tour and the lobby itself are needed. mapClosed keeps the profile for
        // the way back, as the lobby is also seen at the start.
        return UnitsRoad().mapClosed && !UnitsRoad().profileOpened && InLobby() && !MessageOpen()
                   ? std::string("Btn_Profile/UnLock")
                   : std::string("-");
    };
    HeadlessScript::Rule profileCard{"profile: a deck unit", {}, 1};
    profileCard.target = [profile] {
        // The path names the card of unit 1001 in the profile's own deck. The pressed flag keeps
        // it from being opened again after its detail was closed.
        return profile() && !UnitsRoad().profileCardPressed && !OpenUnitDetail()
                   ? std::string("UIUserInfoPopup/tr_MyUnit2/1001")
                   : std::string("-");
    };
    HeadlessScript::Rule profileBrowse{"profile unit detail: next", {}, 1};
    profileBrowse.target = [] {
        return OpenUnitDetail() && UnitsRoad().profileCardPressed && !UnitsRoad().profileBrowsed
                   ? std::string("UIChInfoShowPopup/btn_Right")
                   : std::string("-");
    };
    HeadlessScript::Rule profileBrowsed{"profile unit detail: browsed", {}, 1};
    profileBrowsed.when = [] {
        return OpenUnitDetail() && UnitsRoad().profileBrowsed && !UnitsRoad().profileReported;
    };
    profileBrowsed.act = [] {
        UIChInfoShowPopup* p = OpenUnitDetail();
        std::string ids;
        // An empty entry is printed as 0, so the positions in the browse stay visible in the line.
        for (const auto& unit : p->BrowseUnits()) ids += (ids.empty() ? "" : ",") + std::to_string(unit ? unit->UnitID : 0);
        Say("units-road: the profile's unit detail browses " + ids + ", now " +
            std::to_string(p->SelectUnit() ? p->SelectUnit()->UnitID : 0));
        UnitsRoad().profileReported = true;
    };
    // The arrow before goes back to the unit the card opened on.
    HeadlessScript::Rule profileBack{"profile unit detail: unit before", {}, 1};
    profileBack.target = [] {
        const auto& u = UnitsRoad();
        return OpenUnitDetail() && u.profileReported && !u.profileBack && !MessageOpen() ? std::string("UIChInfoShowPopup/btn_Left")
                                                                                         : std::string("-");
    };
    HeadlessScript::Rule zoomOpen{"profile unit detail: full view", {}, 1};
    zoomOpen.target = [] {
        UIChInfoShowPopup* p = OpenUnitDetail();
        if (p && UnitsRoad().profileBack && !UnitsRoad().profileBackRead) {
            // The reading is done inside the target because this is the first look after the
            // arrow's touch. The flag makes it happen once, though the target is asked many times.
            UnitsRoad().profileBackRead = true;
            Say("units-road: the arrow before shows unit " + std::to_string(p->SelectUnit() ? p->SelectUnit()->UnitID : 0));
        }
        return p && UnitsRoad().profileBack && UnitsRoad().profileReported && !UnitsRoad().zoomOpened && !MessageOpen()
                   ? std::string("UIChInfoShowPopup/btn_Zoom")
                   : std::string("-");
    };
    // Two fingers down, one of them moved to twice the distance, both up: the view zooms in.
    auto zoomView = [] { return UIZoomPopup::GetActive() ? UIZoomPopup::GetInst() : nullptr; };
    // Makes the condition for one phase of the pinch. The phases are separate rules, so the
    // fingers go down, move and lift on different turns instead of all in one.
    auto pinchAt = [zoomView](int32_t step) { return [zoomView, step] { return zoomView() && UnitsRoad().pinchStep == step; }; };
    HeadlessScript::Rule pinchDown{"full view: two fingers down", {}, 1};
    pinchDown.when = pinchAt(0);
    pinchDown.act = [] {
        // The fingers start 160 apart, at x 560 and 720 on the same height. The second one then
        // moves to 880, which makes the distance 320, twice as wide.
        engine::Input::InjectTouch(3, engine::TouchPhase::Began, {560, 360});
        engine::Input::InjectTouch(4, engine::TouchPhase::Began, {720, 360});
        UnitsRoad().pinchStep = 1;
    };
    HeadlessScript::Rule pinchApart{"full view: pinch apart", {}, 1};
    pinchApart.when = pinchAt(1);
    pinchApart.act = [] {
        engine::Input::InjectTouch(4, engine::TouchPhase::Moved, {880, 360});
        UnitsRoad().pinchStep = 2;
    };
    HeadlessScript::Rule pinchUp{"full view: fingers up", {}, 1};
    pinchUp.when = pinchAt(2);
    pinchUp.act = [zoomView] {
        // Both lifts are given at the last position of their finger. A lift at another point would
        // add a movement to the pinch.
        engine::Input::InjectTouch(3, engine::TouchPhase::Ended, {560, 360});
        engine::Input::InjectTouch(4, engine::TouchPhase::Ended, {880, 360});
        UnitsRoad().pinchStep = 3;
        const engine::Camera* cam = zoomView() ? zoomView()->cam_Expand.get() : nullptr;
        Say("units-road: the full view's size " + (cam ? base::CsFormat::Format("{0}", cam->orthographicSize) : "-"));
    };
    HeadlessScript::Rule unitTap{"full view: tap the unit", {}, 1};
    unitTap.target = [zoomView] {
        // Waits for both fingers to be up, so the tap is not taken for a part of the pinch.
        return zoomView() && UnitsRoad().pinchStep == 3 && !UnitsRoad().unitTapped ? std::string("UIZoomPopup/btn_Enter")
                                                                                  : std::string("-");
    };
    HeadlessScript::Rule zoomClose{"full view: close", {}, 1};
    zoomClose.target = [zoomView] {
        // touchPoseEnded comes from the callback hooked in when the unit is tapped. The view
        // therefore stays open until the pose has played to its end.
        return zoomView() && UnitsRoad().touchPoseEnded ? std::string("UIZoomPopup/tBtnSize/btn_ZoomOut")
                                                        : std::string("-");
    };
    HeadlessScript::Rule profileDetailExit{"profile unit detail: exit", {}, 1};
    profileDetailExit.target = [] {
        return OpenUnitDetail() && UnitsRoad().zoomClosed && !UIZoomPopup::GetActive() && !MessageOpen()
                   ? std::string("UIChInfoShowPopup/btn_Exit")
                   : std::string("-");
    };
    auto spellDetail = [] { return UISpellInfoShowPopup::GetActive() ? UISpellInfoShowPopup::GetInst() : nullptr; };
    // The first deck spell card the profile shows.
    auto deckSpellPath = [profile] {
        UIUserInfoPopup* p = profile();
        if (!p) return std::string();
        for (size_t i = 0; i < p->tr_MySkills.size(); ++i) {
            engine::Transform* holder = p->tr_MySkills[i].get();
            for (int32_t c = 0; holder && c < holder->childCount(); ++c) {
                engine::GameObject* card = holder->GetChild(c)->gameObject();
                // The card must show and carry a button, which passes over decoration and empty
                // holders under the same parent.
                if (card->activeInHierarchy() && card->GetComponent<engine::ui::UIButton>())
                    return "UIUserInfoPopup/" + holder->gameObject()->name() + "/" + card->name();
            }
        }
        return std::string();
    };
    auto spellTime = [profile, spellDetail] {
        // The spell is opened after the unit's detail is closed for good. spellClosed is tested as
        // well, because a profile with no spells sets it without opening anything.
        const auto& u = UnitsRoad();
        return profile() && u.profileDetailClosed && !OpenUnitDetail() && !spellDetail() && !u.spellOpened &&
               !u.spellClosed && !MessageOpen();
    };
    HeadlessScript::Rule profileSpell{"profile: a deck spell", {}, 1};
    profileSpell.target = [spellTime, deckSpellPath] {
        const std::string path = spellTime() ? deckSpellPath() : std::string();
        return path.empty() ? std::string("-") : path;
    };
    HeadlessScript::Rule profileNoSpell{"profile: no deck spell", {}, 1};
    profileNoSpell.when = [spellTime, deckSpellPath] { return spellTime() && deckSpellPath().empty(); };
    profileNoSpell.act = [] {
        // Stands for the whole spell visit, so the profile can be closed next.
        UnitsRoad().spellClosed = true;
        Say("units-road: the profile shows no deck spell");
    };
    HeadlessScript::Rule spellShown{"spell detail: shown", {}, 1};
    spellShown.when = [spellDetail] { return spellDetail() && UnitsRoad().spellOpened && !UnitsRoad().spellReported; };
    spellShown.act = [spellDetail] {
        UnitsRoad().spellReported = true;
        UISpellInfoShowPopup* p = spellDetail();
        Say("units-road: the spell detail shows " + LabelText(p->label_SkillName.get()) + ", symbol " +
            LabelText(p->head.label_Symbol.get()) + ", type " + LabelText(p->head.label_Type.get()));
    };
    // Its arrows walk the deck's other spells and back (one spell alone shows none).
    auto shows = [](const engine::Ref<engine::GameObject>& b) { return b && b->activeInHierarchy(); };
    HeadlessScript::Rule spellNext{"spell detail: next spell", {}, 1};
    spellNext.target = [spellDetail, shows] {
        auto& u = UnitsRoad();
        UISpellInfoShowPopup* p = spellDetail();
        if (!p || !u.spellReported || u.spellBrowse != 0 || MessageOpen()) return std::string("-");
        // Stored before the browse. It is how the run later recognises the spell it started from,
        // by the name on the label.
        u.spellFrom = LabelText(p->label_SkillName.get());
        if (shows(p->btn_Right)) return std::string("UISpellInfoShowPopup/btn_Right");
        Say("units-road: the spell detail browses no other spell");
        // With a single spell the walk counts as finished at once; the exit rule then finds the
        // name unchanged.
        u.spellBrowse = 2;
        return std::string("-");
    };
    HeadlessScript::Rule spellBefore{"spell detail: spell before", {}, 1};
    spellBefore.target = [spellDetail, shows] {
        auto& u = UnitsRoad();
        UISpellInfoShowPopup* p = spellDetail();
        // The name must have changed before the way back is touched. Until then the browse is
        // still on its first spell.
        if (!p || u.spellBrowse != 1 || MessageOpen() || LabelText(p->label_SkillName.get()) == u.spellFrom) return std::string("-");
        Say("units-road: the next spell is " + LabelText(p->label_SkillName.get()) + ", after " + u.spellFrom);
        // Prefers the left arrow and uses the right one where no left arrow shows. spellExit
        // checks the name, so it closes the popup only on the spell it was opened with.
        return shows(p->btn_Left) ? std::string("UISpellInfoShowPopup/btn_Left") : std::string("UISpellInfoShowPopup/btn_Right");
    };
    // The player's back key closes it once it shows the spell it opened on.
    HeadlessScript::Rule spellExit = StepWhen(
        "spell detail: exit",
        [spellDetail] {
            const auto& u = UnitsRoad();
            UISpellInfoShowPopup* p = spellDetail();
            return p && u.spellReported && !u.spellClosed && u.spellBrowse == 2 && !MessageOpen() &&
                   LabelText(p->label_SkillName.get()) == u.spellFrom;
        },
        [] {
            // Set before the key, so that one Escape is sent and the profile beneath stays open
            // for profileExit.
            UnitsRoad().spellClosed = true;
            Say("units-road: the back key closes the spell detail");
            engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        });
    HeadlessScript::Rule profileExit{"profile: exit", {}, 1};
    profileExit.target = [profile, spellDetail] {
        return profile() && UnitsRoad().profileDetailClosed && UnitsRoad().spellClosed && !spellDetail() &&
                       !OpenUnitDetail() && !MessageOpen()
                   ? std::string("UIUserInfoPopup/btn_Exit")
                   : std::string("-");
    };
    // The saved teams from the unit management hub (teamListStep): the hub (0-1), the list read and
    // a team with units chosen (2), its rename (3), the name emptied and refused (4-6), a new
    // name sent (7), the list read with it (8), the list and the hub closed (9-10); 11 done.
    auto teamList = [] {
        // The rename popup lies over the list. While it is up the list counts as not available, so
        // its rules do not fire beneath it.
        return UISelectTeamPopup::GetActive() && !MessageOpen() && !UITeamnameChangePopup::GetActive()
                   ? UISelectTeamPopup::GetInst()
                   : nullptr;
    };
    auto renamePopup = [] { return UITeamnameChangePopup::GetActive() ? UITeamnameChangePopup::GetInst() : nullptr; };
    auto renameInput = [renamePopup] {
        UITeamnameChangePopup* p = renamePopup();
        return p && p->input_Teamname ? p->input_Teamname->GetComponent<engine::ui::UIInput>() : nullptr;
    };
    // profileClosed is part of the test because step 0 is also the initial value; without it this
    // sequence would start in the first visit to the lobby.
    auto teamListAt = [](int32_t step) { return UnitsRoad().profileClosed && UnitsRoad().teamListStep == step; };
    HeadlessScript::Rule teamsHub = TouchWhen("lobby: manager for the saved teams", [teamListAt] {
        return teamListAt(0) && InLobby() && !UIUnitList::GetActive() && !UIUserInfoPopup::GetActive();
    }, "Btn_Manager/UnLock");
    HeadlessScript::Rule teamsTile = TouchWhen("hub: saved teams", [teamListAt] {
        return teamListAt(1) && UIUnitList::GetActive() && !UISelectTeamPopup::GetActive() && !MessageOpen();
    }, "UIUnitList/btn_Teams");
    HeadlessScript::Rule teamsLocked = StepWhen("hub: saved teams locked", [teamListAt] {
        // The tile was touched and its lock opened instead of the list. Step 9 is the closing
        // stage, which skips the reading and the renaming.
        return teamListAt(2) && UIContentsLock::GetActive();
    }, [] {
        Say("units-road: the saved teams are locked: " + ScreenTexts("UIContentsLock"));
        UnitsRoad().teamListStep = 9;
    });
    HeadlessScript::Rule teamsLockClose = TouchWhen("saved teams lock: close", [teamListAt] {
        return teamListAt(9) && UIContentsLock::GetActive();
    }, "UIContentsLock/btn_Exit");
    HeadlessScript::Rule teamsRead = StepWhen("team list: read", [teamListAt, teamList] {
        // Row 0 must exist, so the list is read with its teams in it.
        return teamListAt(2) && teamList() && teamList()->Row(0);
    }, [teamList] {
        auto& u = UnitsRoad();
        UISelectTeamPopup* p = teamList();
        std::string rows;
        for (int32_t i = 0; UIListItem_Deck* r = p->Row(i); ++i) {
            rows += (rows.empty() ? "" : ", ") + r->TeamName() + " (" + r->PowerText() + ")";
            const auto team = r->Slot();
            // Takes the first team that has units and shows its rename button. Empty teams are
            // passed over.
            if (u.renamedRow < 0 && team && !team->Units.empty() && r->obj_EditName && r->obj_EditName->activeSelf())
                u.renamedRow = i;
        }
        Say("units-road: the team list lists " + rows);
        if (u.renamedRow < 0) {
            Say("units-road: the team list holds no team to rename");
            // With no team to rename the sequence goes straight to the closing steps; renamedRow
            // stays at -1 and is not used as an index.
            u.teamListStep = 9;
            return;
        }
        u.renamedFrom = p->Row(u.renamedRow)->TeamName();
        // A name the team does not hold yet, so that a later run renames it again.
        u.renamedTo = u.renamedFrom == "Vanguard" ? "Rearguard" : "Vanguard";
        u.teamListStep = 3;
    });
    HeadlessScript::Rule teamRename = TouchWhen("team list: rename", [teamListAt, teamList] {
        return teamListAt(3) && teamList();
    }, [] { return "UISelectTeamPopup/grid_Decks/Deck_" + std::to_string(UnitsRoad().renamedRow + 1) + "/obj_EditName"; });
    // The name the popup offers is the team's own: a finger deletes it all, and OK keeps the popup.
    HeadlessScript::Rule renameClear = StepWhen("team name: delete the name", [teamListAt, renameInput] {
        return teamListAt(4) && renameInput() && !MessageOpen();
    }, [renameInput] {
        engine::ui::UIInput* in = renameInput();
        Say("units-road: the team name popup offers \"" + in->value() + "\"");
        // Types backspaces to clear the field. renameEmpty then waits for a value that is really
        // empty, so a name longer than that would keep the run at this step.
        engine::ui::UIDriver::Type(in, std::string(40, '\b'));
        UnitsRoad().teamListStep = 5;
    });
    HeadlessScript::Rule renameEmpty = TouchWhen("team name: ok with no name", [teamListAt, renameInput] {
        return teamListAt(5) && renameInput() && renameInput()->value().empty();
    }, "UITeamnameChangePopup/btn_Change");
    HeadlessScript::Rule renameType = StepWhen("team name: type the new name", [teamListAt, renameInput] {
        return teamListAt(6) && renameInput() && !MessageOpen();
    }, [renameInput] {
        // Being at step 6 with the popup still up is the proof: OK was pressed on an empty name
        // and did not close it.
        Say("units-road: an empty team name is kept out: the popup stays");
        engine::ui::UIDriver::Type(renameInput(), UnitsRoad().renamedTo);
        UnitsRoad().teamListStep = 7;
    });
    HeadlessScript::Rule renameOk = TouchWhen("team name: ok", [teamListAt, renameInput] {
        // Presses OK once the field holds exactly the new name, so a half-typed one is not sent.
        return teamListAt(7) && renameInput() && renameInput()->value() == UnitsRoad().renamedTo;
    }, "UITeamnameChangePopup/btn_Change");
    HeadlessScript::Rule renamedRead = StepWhen("team list: the new name", [teamListAt, teamList] {
        UISelectTeamPopup* p = teamList();
        UIListItem_Deck* row = p ? p->Row(UnitsRoad().renamedRow) : nullptr;
        // The list showing the new name is the sign that the rename was answered. The run stays at
        // step 8 until then.
        return teamListAt(8) && row && row->TeamName() == UnitsRoad().renamedTo;
    }, [] {
        auto& u = UnitsRoad();
        engine::render::Screenshots::CaptureNow("team list: renamed");
        Say("units-road: the team list now reads " + u.renamedTo + " for slot " + std::to_string(u.renamedRow + 1) +
            " (was " + u.renamedFrom + ")");
        u.teamListStep = 9;
    });
    HeadlessScript::Rule teamListExit = TouchWhen("team list: close", [teamListAt, teamList] {
        return teamListAt(9) && teamList();
    }, "UISelectTeamPopup/btn_Exit");
    HeadlessScript::Rule teamsHubExit = TouchWhen("hub: close after the saved teams", [teamListAt] {
        // Accepts 9 and 10: after the lock there was no list to close, so the sequence is still at
        // 9; after a closed list it is at 10.
        return (teamListAt(9) || teamListAt(10)) && UIUnitList::GetActive() && !UISelectTeamPopup::GetActive() &&
               !UIContentsLock::GetActive() && !MessageOpen();
    }, "UIUnitList/btn_Exit");
    // The touches move the sequence here and the readings move it in their own acts. The numbers
    // must match those the rules ask for: renaming sets 4, the empty OK 6, the new name's OK 8.
    BeforeTouch(s, "lobby: manager for the saved teams", [] { UnitsRoad().teamListStep = 1; });
    BeforeTouch(s, "hub: saved teams", [] { UnitsRoad().teamListStep = 2; });
    BeforeTouch(s, "team list: rename", [] { UnitsRoad().teamListStep = 4; });
    BeforeTouch(s, "team name: ok with no name", [] { UnitsRoad().teamListStep = 6; });
    BeforeTouch(s, "team name: ok", [] { UnitsRoad().teamListStep = 8; });
    BeforeTouch(s, "team list: close", [] { UnitsRoad().teamListStep = 10; });
    BeforeTouch(s, "hub: close after the saved teams", [] { UnitsRoad().teamListStep = 11; });
    auto unitsClick = s.beforeClick;
    s.beforeClick = [unitsClick](const std::string& rule) {
        // The handler that was on the script before is kept and called first. Replacing it
        // outright would lose the hooks registered earlier.
        if (unitsClick) unitsClick(rule);
        auto& u = UnitsRoad();
        if (rule == "world map: exit") u.mapClosed = true;
        if (rule == "world map: stage") {
            const ShownStage st = MapStageShown(true);
            Say("units-road: the map's next stage " + st.label + " (" + std::to_string(st.id) + ")");
        }
        if (rule == "lobby: profile") u.profileOpened = true;
        if (rule == "profile: a deck unit") u.profileCardPressed = true;
        if (rule == "profile unit detail: next") u.profileBrowsed = true;
        if (rule == "profile unit detail: unit before") u.profileBack = true;
        if (rule == "profile unit detail: full view") u.zoomOpened = true;
        if (rule == "full view: tap the unit") {
            u.unitTapped = true;
            UIZoomPopup* view = UIZoomPopup::GetActive() ? UIZoomPopup::GetInst() : nullptr;
            if (UnitAnimation* animation = view ? view->unitAnimation.get() : nullptr) {
                Say("units-road: the full view's unit plays " + animation->StateName());
                // The callback may run after the view has been closed, so it holds an engine
                // reference that can be tested and not the bare pointer.
                engine::Ref<UnitAnimation> watched(animation);
                animation->OnAniFinish.push_back([watched] {
                    // The animation may finish more than once while the view is open; the first
                    // end counts.
                    if (UnitsRoad().touchPoseEnded) return;
                    UnitsRoad().touchPoseEnded = true;
                    UnitAnimation* a = watched.get();
                    Say("units-road: the full view's touch pose ended, now " + (a ? a->StateName() : std::string("-")));
                });
            }
        }
        if (rule == "full view: close") u.zoomClosed = true;
        if (rule == "profile unit detail: exit") u.profileDetailClosed = true;
        if (rule == "profile: exit") u.profileClosed = true;
        if (rule == "profile: a deck spell") u.spellOpened = true;
        if (rule == "spell detail: next spell") u.spellBrowse = 1;
        if (rule == "spell detail: spell before") u.spellBrowse = 2;
        if (rule == "lobby: waiting room") u.rosterOpened = true;
        if (rule == "waiting room: warriors") u.rosterTab = true;
        if (rule == "waiting room: spells") u.spellTab = true;
        if (rule == "spell tab: a locked symbol") u.spellLockPressed = true;
        if (rule == "symbol lock: close") u.spellDone = true;
        if (rule == "waiting room: exit") u.rosterClosed = true;
        if (rule == "formation: a unit card") u.detailOpened = true;
        if (rule == "unit detail: auto-equip") {
            u.equipped = true;
            if (UIChInfoShowPopup* p = OpenUnitDetail()) {
                u.powerBefore = p->ShownPower();
                // Power and attack are read before the button acts. They are what the next looks
                // compare with to see whether the items changed anything.
                u.attackBefore = p->ShownAP();
            }
        }
        if (rule == "unit detail: level up") u.levelPaneOpened = true;
        if (rule == "unit detail: level-up pane: level up") {
            // The counter goes up with each press and the level is noted at the first, so a
            // repeated press leaves the start value alone.
            if (u.levelTaps++ == 0)
                if (const auto unit = UnitRoadRecord(1001)) u.levelBefore = unit->SyncLevel();
        }
        if (rule == "unit detail: elevate") u.elevatePaneOpened = true;
        if (rule == "unit detail: elevate pane: elevate") {
            u.elevateSent = true;
            if (const auto unit = UnitRoadRecord(1001)) u.gradeBefore = unit->Grade;
        }
        if (rule == "unit detail: elevate pane: close") u.elevatePaneClosed = true;
        if (rule == "unit detail: a closed accessory slot") u.accessoryLockPressed = true;
        if (rule == "accessory lock: close") {
            u.accessoryLockDone = true;
            // The lock's texts are read here because the touch that follows closes it.
            UIContentsLock* lock = UIContentsLock::GetActive() ? UIContentsLock::GetInst() : nullptr;
            Say("units-road: a closed accessory slot: " + (lock ? LabelText(lock->label_Title.get()) + " / " +
                                                                     LabelText(lock->label_OpenDesc.get())
                                                               : std::string("-")));
        }
        if (rule == "unit detail: the model") u.modelTouched = true;
        if (rule == "unit detail: costume tab") u.costumeTab = true;
        if (rule == "unit detail: info tab") u.infoTab = true;
        if (rule == "formation: team editing") u.editOpened = true;
        if (rule == "formation: automatic formation") u.autoPressed = true;
        if (rule == "formation: leave team editing") u.editLeft = true;
        if (rule == "formation: close") u.formationClosed = true;
        // The three touches of the saved-teams sequence share one counter. Each is allowed by its
        // rule at fixed step numbers, so one step forward is right for all of them.
        if (rule == "formation: saved teams" || rule == "team choice: the second team" || rule == "team choice: answer")
            ++u.teamStep;
    };
    // The walk through the detail is put in as a block. Its order comes from detailStation, so its
    // place among the other rules matters little.
    s.rules.insert(s.rules.end(), detailRules.begin(), detailRules.end());
    // nothingBetter stands before autoEquip and paneCannot before paneElevate, so the finding that
    // nothing can be done is tried ahead of the press.
    s.rules.insert(s.rules.end(), {open, tab, scroll, spellTab, spellRead, spellLock, spellOpen, spellLockRead, spellLockClose, rosterExit, mapOpen, chapter, stageRow, ready, card, redrawn, cells,
                                   nothingBetter, autoEquip, levelButton, paneLevel, paneCannotLevel, elevateButton, paneCannot, paneElevate, elevationResult,
                                   paneClose, accessoryLock, accessoryOpen, accessoryLockClose, modelTouch, modelRead, costumeTab, costumeRead, infoTab, detailExit, editOpen, autoForm, autoRead, editLeave, teamsOpen, teamsNone, teamPick, teamRead, teamAnswer, teamToast, formationExit, mapExit, profileOpen, profileCard,
                                   profileBrowse, profileBrowsed, profileBack, zoomOpen, pinchDown, pinchApart, pinchUp, unitTap,
                                   zoomClose,
                                   profileDetailExit, profileSpell, profileNoSpell, spellShown, spellNext, spellBefore, spellExit,
                                   profileExit, teamsHub, teamsTile, teamsLocked, teamsLockClose, teamsRead, teamRename,
                                   renameClear, renameEmpty, renameType, renameOk, renamedRead, teamListExit,
                                   teamsHubExit});
    s.goal = [] {
        // Needs the ends of three parts, the formation, the profile and the saved teams, and the
        // screens closed. The lobby alone would also be true at the start.
        return UnitsRoad().formationClosed && UnitsRoad().profileClosed && UnitsRoad().teamListStep == 11 &&
               !UIUserInfoPopup::GetActive() && !UIFormation::GetActive() && !UIWorldMap::GetActive() &&
               !UIUnitList::GetActive() && InLobby();
    };
    s.goalText = "back in the lobby after the unit screens";
    s.goalReport = UnitsRoadReport;
    return s;
}

namespace {

// The equip road's item (the login's one unworn weapon) and what the run has seen.
constexpr int64_t kEquipRoadItem = 9100001;
// What the equip run has seen. The first four flags are filled by looking at what the unit wears
// and not by counting touches, so a refused request does not move the run on.
struct EquipRoadState {
    bool equipped = false;
    bool removed = false;
    bool autoWorn = false;  // the collection's auto-equip put a weapon on again
    bool autoOff = false;   // and its take-off-all left the unit bare
    // Counts looks in a row. It goes back to 0 when the row is found or the popup closes, so a
    // list that is slow to fill is not mistaken for one without the weapon.
    int32_t looksWithoutItem = 0;  // looks at the equip list that showed no row of the road's weapon
    // The workshop after the collection: the station the walk stands at, the break kinds lit when
    // their choice opened (put back before it closes) and whether a break was asked.
    size_t station = 0;
    // Weapons, armour and accessories, as lit before the run touches them. The choice is restored
    // from this, so the player's setting survives the visit.
    std::array<bool, 3> kindsLit{};
    bool kindsRead = false;
    // Tells the step that declines whether a question is coming. Without a break asked it passes
    // on.
    bool breakAsked = false;
    // The grey reinforce pressed with an item in its slot: what it raised is read and left.
    bool reinforceDisPressed = false;
    // SIZE_MAX is no station's index, so at the start no notice counts as read.
    size_t noticeReadAt = SIZE_MAX;  // the station that has read the notice of the touch before it
    // Filled by the press and emptied by the lift. The lift uses it both to aim at the same object
    // and to see whether there was a press at all.
    engine::Ref<engine::GameObject> held;  // what the finger holds down now
};
// Static for the same reason as the other two states: the stations and rules keep a reference to
// it after the builder has returned.
EquipRoadState& EquipRoad() {
    static EquipRoadState s;
    return s;
}

int64_t EquipRoadWeapon() {
    // Gives the worn weapon's id and 0 for a bare hand. seen() reads the changes between the two
    // as the steps of the run.
    const auto item = UnitStat::GetUnitEquipment(EUtil::EquipmentType::Attack, kUnitRoadUnit);
    return item ? item->ID : 0;
}

bool EquipRoadUnitBare() {
    for (auto slot : {EUtil::EquipmentType::Attack, EUtil::EquipmentType::Defense, EUtil::EquipmentType::Accessory1,
                      EUtil::EquipmentType::Accessory2})
        if (UnitStat::GetUnitEquipment(slot, kUnitRoadUnit)) return false;
    // Reached when none of the four slots holds an item; the first worn one found ends the search
    // with false.
    return true;
}

UIEquipment* EquipRoadWorkshop() {
    UIEquipment* w = UIEquipment::GetActive() ? UIEquipment::GetInst() : nullptr;
    // Hands the workshop out when it is free to touch: no presentation running, no message and no
    // sources popup over it.
    return w && !w->presenting && !MessageOpen() && !UIGetPlaceInfoPopup::GetActive() ? w : nullptr;
}

UIEquipment* EquipRoadOnTab(UIEquipment::ToggleUIType tab) {
    UIEquipment* w = EquipRoadWorkshop();
    // A touch on a tab takes effect after a moment. Steps that ask for their own tab here wait for
    // the switch by themselves.
    return w && w->CurrentToggleUI() == tab ? w : nullptr;
}

std::string EquipRoadPathInWorkshop(const engine::GameObject* go) {
    return PathUnder(go, "UIEquipment");
}

// The remove button of the icon a slot of the workshop holds ("-" while it holds none).
std::string EquipRoadRemoveIn(const engine::GameObject* slot) {
    auto* icon = slot ? slot->GetComponentInChildren<UIListItem_Item>(false) : nullptr;
    // The icon is searched among the active children, so an emptied slot whose icon is switched
    // off gives "-".
    return icon && icon->btn_Remove ? EquipRoadPathInWorkshop(icon->btn_Remove->gameObject()) : std::string("-");
}

bool EquipRoadShows(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy();
}

// A station of the workshop walk: the touch it makes where it stands (a path, "-" to wait, ""
// when the screen offers it nothing: the walk goes on without it) and the notice a touch raises,
// read before the next station. A kept station touches again until it says "".
struct EquipRoadStation {
    // Serves as the rule's name and as the key of its touch hook. Two stations may share a name;
    // the hook then tells them apart by their index.
    std::string name;
    // Asked again on each look while the walk stands here. It may also act by itself, for example
    // press a finger down, and then returns "" because no touch is left to make.
    std::function<std::string()> path;
    const char* notice = nullptr;
    // A station that is not kept is left at its first touch. A kept one stays in place, so it can
    // switch several toggles one after the other.
    bool kept = false;
};

constexpr const char* kWorkshopFirstRow = "UIEquipment/sv_Material/grid_Material/Material 1/btn_Material";

// The collection with nothing over it.
UIUnitListPopup* EquipRoadCollectionIdle() {
    UIUnitListPopup* p = OpenUnitList();
    // Tests for the popups that can lie over the collection, so a station does not touch the list
    // beneath one that is still closing.
    return p && !UIItemEquipPopup::GetActive() && !UIItemInfoPopup::GetActive() && !UIZoomPopup::GetActive() &&
                   !UICharMarkingPopup::GetActive() && !MessageOpen()
               ? p
               : nullptr;
}

// A finger put down on a held area of the collection's card ("" once down, or where it shows none).
std::string EquipRoadHoldArea(EquipRoadState& road, engine::Component* area, const char* what) {
    engine::GameObject* go = area ? area->gameObject() : nullptr;
    if (!go || !go->activeInHierarchy()) {
        Say(std::string("equip-road: the card shows no held ") + what + " area");
        // No area to hold: the walk goes on, and since nothing is noted in road.held, the station
        // that lets go passes on as well.
        return std::string();
    }
    // Showing but not reachable yet, for example while it is covered. The station waits and does
    // not press on whatever lies above it.
    if (!Touchable(go)) return std::string("-");
    road.held = engine::Ref<engine::GameObject>(go);
    Say(std::string("equip-road: holding the card's ") + what + " area down");
    // Goes straight to the UI camera, because a path returned from here would be touched and let
    // go at once.
    engine::ui::UICamera::ProcessPress(engine::ui::UIDriver::kTouchId, engine::ui::UIDriver::ScreenPointOf(go));
    return std::string();
}

// Once the held area's panel shows, the finger is lifted and the panel goes.
std::string EquipRoadLetGoArea(EquipRoadState& road, engine::GameObject* panel) {
    engine::GameObject* go = road.held.get();
    // Nothing is held when the area was missing, and the station ends at once.
    if (!go) return std::string();
    // The finger stays down until the panel shows, which is the thing this pair of stations is
    // there to see.
    if (!panel || !panel->activeInHierarchy()) return std::string("-");
    engine::ui::UICamera::ProcessRelease(engine::ui::UIDriver::kTouchId, engine::ui::UIDriver::ScreenPointOf(go));
    road.held = {};
    Say(std::string("equip-road: its panel showed; let go, the panel ") + (panel->activeInHierarchy() ? "stays" : "closes"));
    return std::string();
}

// Once everything is taken off, the collection's other buttons on the road's unit: the arrows to the
// next unit and back, the skill tooltip, both battle modes, the zoom and the rating, then both
// screens closed.
std::vector<EquipRoadStation> EquipRoadCollectionStations() {
    auto& road = EquipRoad();
    // For stations that belong to one unit: they wait until that unit is selected again, for
    // instance after the arrows. The popup is fetched anew on each look.
    auto onRoadUnit = [](std::function<std::string(UIUnitListPopup&)> then) {
        return [then] {
            UIUnitListPopup* p = EquipRoadCollectionIdle();
            return p && p->selectUnitID == kUnitRoadUnit ? then(*p) : std::string("-");
        };
    };
    auto fixed = [](const char* path) { return [path](UIUnitListPopup&) { return std::string(path); }; };
    // Without the unit test, since sorting moves the selection to the first card. With onRoadUnit
    // the sort stations would wait for a unit that is no longer selected.
    auto onCollection = [](std::function<std::string(UIUnitListPopup&)> then) {
        return [then] {
            UIUnitListPopup* p = EquipRoadCollectionIdle();
            return p ? then(*p) : std::string("-");
        };
    };
    auto modeToggle = [](size_t i) {
        return [i](UIUnitListPopup& p) {
            return i < p.toggle_ModeSelect.size() && p.toggle_ModeSelect[i]
                       ? PathUnder(p.toggle_ModeSelect[i]->gameObject(), "UIUnitListPopup")
                       : std::string();
        };
    };
    return {
        {"unit collection: next unit", [&road] {
             // Latches the end of the equip part here too, with the same condition as in seen(),
             // so this first station can start the walk by itself.
             road.autoOff = road.autoOff || (road.autoWorn && EquipRoadUnitBare());
             UIUnitListPopup* p = EquipRoadCollectionIdle();
             return road.autoOff && p && p->selectUnitID == kUnitRoadUnit ? std::string("UIUnitListPopup/btn_RightBtn") : "-";
         }},
        {"unit collection: unit before", [] {
             UIUnitListPopup* p = EquipRoadCollectionIdle();
             if (!p) return std::string("-");
             if (p->selectUnitID == kUnitRoadUnit) {
                 // With more than one unit listed, an unchanged selection means that the arrow has
                 // not taken effect yet. With a single unit it will not change, and the station is
                 // passed over.
                 if (p->units.size() > 1) return std::string("-");
                 Say("equip-road: the collection lists one unit: its arrows stay on it");
                 return std::string();
             }
             Say("equip-road: the arrow shows unit " + std::to_string(p->selectUnitID) + " (" + std::to_string(p->selectIndex + 1) +
                 " of " + std::to_string(p->units.size()) + ")");
             // The way back. The stations that follow ask for the road's unit, so they wait until
             // the arrow has brought it back.
             return std::string("UIUnitListPopup/btn_LeftBtn");
         }},
        {"unit collection: skill tooltip", onRoadUnit(fixed("UIUnitListPopup/gInfo/btn_Tooltip"))},
        {"unit collection: skill tooltip closed", onRoadUnit(fixed("UIUnitListPopup/gInfo/btn_Tooltip"))},
        // The sort list's kinds, each reordering the cards (the first card read), then its level sort back.
        {"unit collection: sort by power", onCollection([](UIUnitListPopup& p) {
             return EquipRoadShows(p.popupList) ? std::string("UIUnitListPopup/popupList/SubToggle_BattlePower") : std::string();
         })},
        {"unit collection: sort by rarity", onCollection([](UIUnitListPopup& p) {
             if (!EquipRoadShows(p.popupList)) return std::string();
             // Reads the result of the power sort before the next one is chosen. An empty list is
             // printed as unit 0.
             Say("equip-road: sorted by power, the first card is unit " + std::to_string(p.units.empty() ? 0 : p.units.front().ID));
             return std::string("UIUnitListPopup/popupList/SubToggle_Rare");
         })},
        {"unit collection: sort by level", onCollection([](UIUnitListPopup& p) {
             if (!EquipRoadShows(p.popupList)) return std::string();
             Say("equip-road: sorted by rarity, the first card is unit " + std::to_string(p.units.empty() ? 0 : p.units.front().ID));
             return std::string("UIUnitListPopup/popupList/SubToggle_Level");
         })},
        // A new order chooses its first card: the road's unit is chosen again.
        {"unit collection: the unit again", onCollection([](UIUnitListPopup& p) {
             // Passed over if the sort left the road's unit selected.
             return p.selectUnitID == kUnitRoadUnit ? std::string() : UnitCell(kUnitRoadUnit);
         })},
        {"unit collection: sort closed", onRoadUnit([](UIUnitListPopup& p) {
             return EquipRoadShows(p.popupList) ? std::string("UIUnitListPopup/popupList/btn_SortClose") : std::string();
         })},
        // The model touched: the unit speaks.
        {"unit collection: the model", onRoadUnit(fixed("UIUnitListPopup/btn_Spine"))},
        {"unit collection: real-time mode", onRoadUnit(modeToggle(1))},
        {"unit collection: turn mode", onRoadUnit(modeToggle(0))},
        // Each held area of the unit's card shows its panel while the finger stays down.
        {"unit collection: stats held", onRoadUnit([&road](UIUnitListPopup& p) { return EquipRoadHoldArea(road, p.trigger_StatTrigger.get(), "stats"); })},
        {"unit collection: stats let go", onRoadUnit([&road](UIUnitListPopup& p) {
             // The panel may be missing; with a null the station keeps waiting as long as a finger
             // is down, and ends at once if none is.
             return EquipRoadLetGoArea(road, p.UnitInfoStatCom ? p.UnitInfoStatCom->gameObject() : nullptr);
         })},
        {"unit collection: skill held", onRoadUnit([&road](UIUnitListPopup& p) { return EquipRoadHoldArea(road, p.trigger_SkillTrigger.get(), "skill"); })},
        {"unit collection: skill let go", onRoadUnit([&road](UIUnitListPopup& p) {
             return EquipRoadLetGoArea(road, p.UnitInfoSkillCom ? p.UnitInfoSkillCom->gameObject() : nullptr);
         })},
        {"unit collection: class held", onRoadUnit([&road](UIUnitListPopup& p) { return EquipRoadHoldArea(road, p.trigger_ClassTrigger.get(), "class"); })},
        {"unit collection: class let go", onRoadUnit([&road](UIUnitListPopup& p) {
             return EquipRoadLetGoArea(road, p.UnitInfoClassCom ? p.UnitInfoClassCom->gameObject() : nullptr);
         })},
        {"unit collection: zoom", onRoadUnit(fixed("UIUnitListPopup/gInfo/btn_Zoom"))},
        {"zoom: closed", [] { return UIZoomPopup::GetActive() && !MessageOpen() ? std::string("UIZoomPopup/tBtnSize/btn_ZoomOut") : "-"; }},
        {"unit collection: rating", onRoadUnit(fixed("UIUnitListPopup/gInfo/btn_UnitRanking"))},
        {"rating: closed", [] {
             return UICharMarkingPopup::GetActive() && !MessageOpen() ? std::string("UICharMarkingPopup/btn_Close") : "-";
         }},
        // The player's back key closes the collection.
        {"unit collection: back key", [] {
             if (!EquipRoadCollectionIdle()) return std::string("-");
             // The key stands in for a touch, so the station ends itself with "". It runs when
             // nothing lies over the collection, or the key would close that instead.
             Say("equip-road: the back key closes the unit collection");
             engine::Input::InjectKeyPress(engine::KeyCode::Escape);
             return std::string();
         }},
    };
}

UISpellImprintingPopup* EquipRoadSpells(UISpellImprintingPopup::SpellUIType view) {
    UISpellImprintingPopup* p = UISpellImprintingPopup::GetActive() ? UISpellImprintingPopup::GetInst() : nullptr;
    // The view must match, so the popup's other faces, its lock and a message over it all read as
    // "not ready".
    return p && p->uitype == view && !MessageOpen() && !UIContentsLock::GetActive() && !UIGetPlaceInfoPopup::GetActive() ? p
                                                                                                                          : nullptr;
}

// From the hub, the spell collection (or the lock it stands behind, read and closed), closed
// again, then the hub.
std::vector<EquipRoadStation> EquipRoadSpellStations() {
    using View = UISpellImprintingPopup::SpellUIType;
    std::vector<EquipRoadStation> out = {
        {"hub: spells", [] {
             // Waits for the collection to be gone after the back key, so the tile is touched on
             // the bare hub.
             return !OpenUnitList() && UIUnitList::GetActive() && !UISpellImprintingPopup::GetActive() && !MessageOpen()
                        ? std::string("UIUnitList/btn_Spells")
                        : "-";
         }},
        {"spell collection: close", [] {
             // Two outcomes of the same touch, handled by one station: a lock in place of the
             // collection, or the collection itself. Either is read and then closed.
             if (UIContentsLock::GetActive() && !UISpellImprintingPopup::GetActive() && !MessageOpen()) {
                 // The tile's lock says when the collection opens; the walk goes on past it.
                 Say("equip-road: the spell collection is closed: " + ScreenTexts("UIContentsLock"));
                 return std::string("UIContentsLock/btn_Exit");
             }
             UISpellImprintingPopup* p = EquipRoadSpells(View::Spell);
             if (!p) return std::string("-");
             Say("equip-road: the spell collection shows " + LabelText(p->label_SkillCount.get()));
             return std::string("UISpellImprintingPopup/btn_Exit");
         }},
        {"hub: close", [] {
             // Also waits for the lock to be gone, which may have been what the station before has
             // closed.
             return !OpenUnitList() && UIUnitList::GetActive() && !UISpellImprintingPopup::GetActive() && !MessageOpen() &&
                            !UIContentsLock::GetActive()
                        ? std::string("UIUnitList/btn_Exit")
                        : "-";
         }},
    };
    return out;
}

// A finger put down on a button of the workshop and held there ("" once down: the walk goes on
// to the station that lets it go).
std::string EquipRoadPress(EquipRoadState& road, engine::GameObject* button, const std::string& what) {
    // Absent or hidden gives "", and the station that lets go then finds nothing held. Covered
    // gives "-", to be tried again.
    if (!button || !button->activeInHierarchy()) return std::string();
    if (!Touchable(button)) return std::string("-");
    // Noted before the press, so the matching station has the object to lift from.
    road.held = engine::Ref<engine::GameObject>(button);
    Say("equip-road: holding " + what + " down");
    engine::ui::UICamera::ProcessPress(engine::ui::UIDriver::kTouchId, engine::ui::UIDriver::ScreenPointOf(button));
    return std::string();
}

// Once the held item's information shows, it is read and the finger lifted.
std::string EquipRoadRelease(EquipRoadState& road, UIEquipment& w) {
    engine::GameObject* button = road.held.get();
    if (!button) return std::string();
    EquipmentInfoPressCom* info = w.equipmentInfoCom.get();
    // Keeps the finger down until the information is open; a lift before that would be an ordinary
    // tap.
    if (!w.isInfoComOpen || !info) return std::string("-");
    Say("equip-road: the held item's information: \"" + LabelText(info->label_Name) + "\", " + LabelText(info->label_Job) + ", " +
        LabelText(info->label_AP) + " / " + LabelText(info->label_HP));
    // Lifted at the point where the button is now, with the touch id of the press. The state of
    // the panel afterwards goes into the log.
    engine::ui::UICamera::ProcessRelease(engine::ui::UIDriver::kTouchId, engine::ui::UIDriver::ScreenPointOf(button));
    road.held = {};
    Say(std::string("equip-road: let go, the information ") + (w.isInfoComOpen ? "stays" : "closes"));
    return std::string();
}

std::vector<EquipRoadStation> EquipRoadWorkshopStations() {
    using Tab = UIEquipment::ToggleUIType;
    auto& road = EquipRoad();
    // Ties a station to its tab. It waits while another tab, a message or a presentation is up, so
    // a change of tab needs no waiting of its own.
    auto onTab = [](Tab tab, std::function<std::string(UIEquipment&)> then) {
        return [tab, then] {
            UIEquipment* w = EquipRoadOnTab(tab);
            return w ? then(*w) : std::string("-");
        };
    };
    auto firstRow = [](const char* what) {
        // For tabs that start with choosing an item. An empty list is reported with the tab's own
        // text and passed over; the stations after it test for the chosen item and skip
        // themselves.
        return [what](UIEquipment& w) {
            if (!w.compareItems.empty()) return std::string(kWorkshopFirstRow);
            Say(std::string("equip-road: the workshop lists no ") + what + ": \"" + LabelText(w.label_NoMaterialLabel.get()) + "\"");
            return std::string();
        };
    };
    // Takes two plain functions: held says whether an item is in, slot says where its remove
    // button is looked for. Nothing in the slot means nothing to take out, and the station ends.
    auto removeIn = [](engine::GameObject* (*slot)(UIEquipment&), bool (*held)(UIEquipment&)) {
        return [slot, held](UIEquipment& w) { return held(w) ? EquipRoadRemoveIn(slot(w)) : std::string(); };
    };
    auto kindToggle = [](size_t i) { return "UIEquipment/obj_Break/gFilter/gFilterToggle" + std::to_string(i); };
    auto filterUp = [](UIEquipment& w) { return EquipRoadShows(w.gFilter); };
    return {
        {"lobby: content list", [&road] { return road.autoOff && InLobby() ? std::string("Btn_OutDoor/UnLock") : "-"; }},
        {"content list: workshop",
         [] { return UIOutside::GetActive() && !UIEquipment::GetActive() ? std::string("UIOutside/sv/Row_Altar_Equip/obj_Active/btn_Enter") : "-"; }},
        // Each tab's button pressed while it holds nothing says what it lacks.
        {"workshop: reinforce with no item", onTab(Tab::Reinforce, [](UIEquipment& w) {
             // The button is pressed while the tab is empty on purpose, to raise the notice named
             // behind this station. The next station reads that notice before it does anything.
             return !w.selectReinforceItem && EquipRoadShows(w.btn_Reinforce_Dis) ? std::string("UIEquipment/obj_Reinforce/btn_Reinforce_Dis") : "-";
         }), "Txt_Equip_Notfind"},
        // A row held down shows its item's information; let go, the touch chooses it.
        {"workshop: a row held", onTab(Tab::Reinforce, [&road](UIEquipment& w) {
             if (w.compareItems.empty()) return std::string();
             // The row is looked up by its path, since the stations have no pointer to it. A row
             // that does not show gives null, which EquipRoadPress passes over.
             return EquipRoadPress(road, engine::ui::UIDriver::FindShowing(kWorkshopFirstRow), "the list's first row");
         })},
        {"workshop: the row let go", onTab(Tab::Reinforce, [&road](UIEquipment& w) { return EquipRoadRelease(road, w); })},
        {"workshop: reinforce an item", onTab(Tab::Reinforce, [firstRow](UIEquipment& w) {
             // Letting go of the held row may already have chosen the item. Touching the row again
             // would be one touch too many, so the station then ends.
             return w.selectReinforceItem ? std::string() : firstRow("item to reinforce")(w);
         })},
        // The item in the slot held down shows the same information.
        {"workshop: reinforce item held", onTab(Tab::Reinforce, [&road](UIEquipment& w) {
             engine::GameObject* slot = w.tr_ReinforceItem_Pos.get();
             // The icon is looked for only when an item is chosen, so a leftover icon in an empty
             // slot is not pressed.
             auto* icon = slot && w.selectReinforceItem ? slot->GetComponentInChildren<UIListItem_Item>(false) : nullptr;
             return icon && icon->enterBtn ? EquipRoadPress(road, icon->enterBtn->gameObject(), "the reinforce slot's item") : std::string();
         })},
        {"workshop: reinforce item let go", onTab(Tab::Reinforce, [&road](UIEquipment& w) { return EquipRoadRelease(road, w); })},
        // The reinforce pressed with the item in: offered, it is left unpressed (nothing is spent);
        // grey, what it raises is read. Short of stones only, the break selection opens over the
        // workshop: its rows read, then closed without a break.
        {"workshop: reinforce the item in its slot", onTab(Tab::Reinforce, [&road](UIEquipment& w) {
             // Without an item, or with a message up, this station is left out, and
             // reinforceDisPressed stays false for the two that follow.
             if (!w.selectReinforceItem || MessageOpen()) return std::string();
             if (EquipRoadShows(w.btn_Reinforce_Dis)) {
                 road.reinforceDisPressed = true;
                 return std::string("UIEquipment/obj_Reinforce/btn_Reinforce_Dis");
             }
             Say("equip-road: the reinforce of its item is offered: not pressed, nothing spent");
             return std::string();
         })},
        {"workshop: what the grey reinforce raised", [&road] {
             if (!road.reinforceDisPressed) return std::string();
             if (UIGetReinforcePopup* b = UIGetReinforcePopup::GetActive() ? UIGetReinforcePopup::GetInst() : nullptr) {
                 // Exits wait for break mode to be on, unless a notice shows, so the rows are not
                 // counted in the popup's first state.
                 if (!b->breakMode && !UINotice_Popup::GetActive()) return std::string("-");  // break mode comes a frame on
                 size_t equips = 0;
                 for (const auto& e : b->items)
                     if (e.Item && e.Item->IsEquip()) ++equips;
                 Say("equip-road: the grey reinforce opens the break selection: " + std::to_string(b->listItems.size()) +
                     " rows, " + std::to_string(equips) + " equipment, break mode " + (b->breakMode ? "on" : "off") +
                     (UINotice_Popup::GetActive() ? ", notice \"" + ShownToastText() + "\"" : ""));
                 return std::string("UIGetReinforcePopup/btn_Exit");
             }
             if (UIStoreGoPopup::GetActive()) {
                 // Short of gold a different popup comes up. It is read and declined, so the run
                 // does not leave for the shop.
                 Say("equip-road: the grey reinforce asks for gold: " + ScreenTexts("UIStoreGoPopup"));
                 return std::string("UIStoreGoPopup/btn_No");
             }
             // The third outcome is a plain notice over the workshop, which closes by itself and
             // needs no touch.
             if (UIEquipment::GetActive() && !ShownToastText().empty()) {
                 Say("equip-road: the grey reinforce says \"" + ShownToastText() + "\"");
                 return std::string();
             }
             return std::string("-");
         }},
        {"workshop: the break selection closed", [&road] {
             if (!road.reinforceDisPressed) return std::string();
             // Waits until whichever popup came up is gone, so the slot beneath can be reached.
             if (UIGetReinforcePopup::GetActive() || UIStoreGoPopup::GetActive()) return std::string("-");
             Say("equip-road: back on the workshop's reinforce tab");
             return std::string();
         }},
        {"workshop: reinforce item taken out", onTab(Tab::Reinforce, removeIn([](UIEquipment& w) { return w.tr_ReinforceItem_Pos.get(); },
                                                                                [](UIEquipment& w) { return w.selectReinforceItem != nullptr; }))},
        {"workshop: elevate tab", [] {
             UIEquipment* w = EquipRoadOnTab(Tab::Reinforce);
             // The tab is changed once the item is out. Until then the remove touch of the station
             // before is still taking effect.
             return w && !w->selectReinforceItem ? std::string("UIEquipment/Toggle_Elevate") : "-";
         }},
        {"workshop: elevate with no item", onTab(Tab::Elevate, [](UIEquipment& w) {
             return !w.selectElevateItem && EquipRoadShows(w.btn_Elevate_Dis) ? std::string("UIEquipment/obj_Elevate/btn_Elevate_Dis") : "-";
         }), "Txt_Equip_Item_Notfind"},
        {"workshop: elevate an item", onTab(Tab::Elevate, firstRow("item to elevate"))},
        {"workshop: elevate material", onTab(Tab::Elevate, [](UIEquipment& w) {
             // No item was chosen, because the list was empty; there is nothing to look for
             // material for.
             if (!w.selectElevateItem) return std::string();
             // With an item in, the same list holds what can be used up for it, so the first row
             // is now material and not a second item.
             if (!w.compareItems.empty()) return std::string(kWorkshopFirstRow);
             Say("equip-road: the elevate tab lists no material for its item: \"" + LabelText(w.label_NoMaterialLabel.get()) + "\"");
             return std::string();
         })},
        {"workshop: elevate material taken out", onTab(Tab::Elevate, removeIn([](UIEquipment& w) { return w.tr_ElevateMaterialItem_Pos.get(); },
                                                                                [](UIEquipment& w) { return w.selectElevateMaterialItem != nullptr; }))},
        {"workshop: elevate item taken out", onTab(Tab::Elevate, removeIn([](UIEquipment& w) { return w.tr_ElevateItem_Pos.get(); },
                                                                            [](UIEquipment& w) { return w.selectElevateItem != nullptr; }))},
        {"workshop: smelt tab", onTab(Tab::Elevate, [](UIEquipment& w) { return !w.selectElevateItem ? std::string("UIEquipment/Toggle_Smelt") : "-"; })},
        {"workshop: smelt with no item", onTab(Tab::Smelt, [](UIEquipment& w) {
             return !w.selectSmeltItem && EquipRoadShows(w.btn_Smelt_Dis) ? std::string("UIEquipment/obj_Smelt/btn_Smelt_Dis") : "-";
         }), "Txt_Equip_Option_Notfind"},
        {"workshop: smelt an item", onTab(Tab::Smelt, firstRow("item to smelt"))},
        {"workshop: smelt item taken out", onTab(Tab::Smelt, removeIn([](UIEquipment& w) { return w.tr_SmeltItem_Pos.get(); },
                                                                        [](UIEquipment& w) { return w.selectSmeltItem != nullptr; }))},
        {"workshop: compose tab", onTab(Tab::Smelt, [](UIEquipment& w) { return !w.selectSmeltItem ? std::string("UIEquipment/Toggle_Compose") : "-"; })},
        {"workshop: compose with no target", onTab(Tab::Compose, [](UIEquipment& w) {
             return !w.selectComposeItem && EquipRoadShows(w.btn_ComposeDis) ? std::string("UIEquipment/obj_Compose/btn_ComposeDis") : "-";
         }), "Txt_Equip_Not_Select"},
        {"workshop: all materials with no target", onTab(Tab::Compose, [](UIEquipment& w) {
             return !w.selectComposeItem && EquipRoadShows(w.btn_ComposeAllRegisterDis) ? std::string("UIEquipment/obj_Compose/btn_ComposeAllRegisterDis") : "-";
         }), "Txt_Equip_Not_Select"},
        {"workshop: compose stone's sources", onTab(Tab::Compose, [](UIEquipment&) { return std::string("UIEquipment/obj_Compose/btn_ComposeStoneInfo"); })},
        {"workshop: sources closed", [] {
             return UIGetPlaceInfoPopup::GetActive() && !MessageOpen() ? std::string("UIGetPlaceInfoPopup/btn_Exit") : "-";
         }},
        {"workshop: compose target", onTab(Tab::Compose, firstRow("equipment to compose"))},
        {"workshop: all materials", onTab(Tab::Compose, [](UIEquipment& w) {
             if (!w.selectComposeItem) return std::string();
             // The normal button is used if it shows, the grey one otherwise. Either answer is
             // read by the next station, which prints the materials and a notice if there is one.
             if (EquipRoadShows(w.btn_ComposeAllRegister)) return std::string("UIEquipment/obj_Compose/btn_ComposeAllRegister");
             return std::string("UIEquipment/obj_Compose/btn_ComposeAllRegisterDis");
         })},
        {"workshop: a material taken out", onTab(Tab::Compose, [](UIEquipment& w) {
             Say("equip-road: the compose target holds " + std::to_string(w.composeEquipList.size()) + " materials, stones needed " +
                 LabelText(w.label_NeedComposeStone.get()) + (UINotice_Popup::GetActive() ? ", notice \"" + ShownToastText() + "\"" : ""));
             // Takes one material out by its own remove button. With none gathered the station
             // ends.
             return w.composeEquipList.empty() ? std::string() : EquipRoadRemoveIn(w.grid_ComposeMaterial.get());
         })},
        {"workshop: compose target taken out", onTab(Tab::Compose, removeIn([](UIEquipment& w) { return w.tr_ComposeItem_Pos.get(); },
                                                                              [](UIEquipment& w) { return w.selectComposeItem != nullptr; }))},
        {"workshop: break tab", onTab(Tab::Compose, [](UIEquipment& w) { return !w.selectComposeItem ? std::string("UIEquipment/Toggle_Break") : "-"; })},
        {"workshop: break with nothing", onTab(Tab::Break, [](UIEquipment& w) {
             return w.breakEquipIdList.empty() && EquipRoadShows(w.btn_Break_Dis) ? std::string("UIEquipment/obj_Break/btn_Break_Dis") : "-";
         }), "Txt_Choice_Equipment"},
        // The kinds the normal pieces are gathered from: every kind turned off is refused, then the
        // kinds lit before are put back.
        {"workshop: break kinds", onTab(Tab::Break, [](UIEquipment& w) { return EquipRoadShows(w.gFilter) ? "-" : std::string("UIEquipment/obj_Break/btn_BreakOption"); })},
        {"workshop: break kinds, one off", onTab(Tab::Break, [&road, filterUp, kindToggle](UIEquipment& w) {
             if (!filterUp(w)) return std::string("-");
             // Read once, on the first look. This station stays for several touches, and a later
             // look would see the kinds it has switched off itself.
             if (!road.kindsRead) {
                 road.kindsRead = true;
                 for (size_t i = 0; i < 3; ++i) road.kindsLit[i] = EquipRoadShows(w.gFilterMarks[i]);
                 Say(std::string("equip-road: the break kinds lit: weapons ") + (road.kindsLit[0] ? "yes" : "no") + ", armour " +
                     (road.kindsLit[1] ? "yes" : "no") + ", accessories " + (road.kindsLit[2] ? "yes" : "no"));
             }
             // Switches off the first kind that is still lit and comes back for the next. With all
             // three lit the touches are toggle 0, 1, 2, and the fourth look finds none and ends
             // the station.
             for (size_t i = 0; i < 3; ++i)
                 if (EquipRoadShows(w.gFilterMarks[i])) return kindToggle(i);
             return std::string();
         }), nullptr, true},
        {"workshop: break kinds, none applied", onTab(Tab::Break, [filterUp](UIEquipment& w) {
             return filterUp(w) ? std::string("UIEquipment/obj_Break/gFilter/btn_Apply") : "-";
         }), "Txt_Sort_One_More_Option"},
        {"workshop: break kinds, one back on", onTab(Tab::Break, [&road, filterUp, kindToggle](UIEquipment& w) {
             if (!filterUp(w)) return std::string("-");
             // Switches on whatever was lit before and is dark now, one kind for each look, until
             // the marks match.
             for (size_t i = 0; i < 3; ++i)
                 if (road.kindsLit[i] && !EquipRoadShows(w.gFilterMarks[i])) return kindToggle(i);
             // If nothing was lit to begin with, the first kind is switched on, because a choice
             // with no kind is refused and could not be applied.
             if (std::none_of(road.kindsLit.begin(), road.kindsLit.end(), [](bool b) { return b; }) && !EquipRoadShows(w.gFilterMarks[0]))
                 return kindToggle(0);
             return std::string();
         }), nullptr, true},
        {"workshop: break kinds applied", onTab(Tab::Break, [filterUp](UIEquipment& w) {
             return filterUp(w) ? std::string("UIEquipment/obj_Break/gFilter/btn_Apply") : "-";
         })},
        {"workshop: break all normal", onTab(Tab::Break, [filterUp](UIEquipment& w) {
             return filterUp(w) ? std::string("-") : std::string("UIEquipment/obj_Break/btn_NormalAllBreak");
         })},
        {"workshop: break asked", onTab(Tab::Break, [&road](UIEquipment& w) {
             // Noted for the next station: pieces were gathered and the break button is live. The
             // touch raises the question and does not break anything yet.
             road.breakAsked = !w.breakEquipIdList.empty() && EquipRoadShows(w.btn_Break);
             return road.breakAsked ? std::string("UIEquipment/obj_Break/btn_Break") : std::string();
         })},
        {"workshop: break declined", [&road] {
             if (!road.breakAsked) return std::string();
             // The question was asked for, so it is waited for.
             if (!UICommonPopup::GetActive()) return std::string("-");
             Say("equip-road: the break asks " + ScreenTexts("UICommonPopup"));
             // The answer is no, which leaves the pieces in their slots for the station that takes
             // one out.
             return std::string("UICommonPopup/twoConfirm/btn_No");
         }},
        {"workshop: a piece taken out", onTab(Tab::Break, [](UIEquipment& w) {
             Say("equip-road: the normal pieces put " + std::to_string(w.breakEquipIdList.size()) + " in the break slots, stones " +
                 LabelText(w.label_BreakGetEquipStone.get()) + (UINotice_Popup::GetActive() ? ", notice \"" + ShownToastText() + "\"" : ""));
             // Uses the first break slot, which is filled when the list of gathered pieces is not
             // empty.
             return w.breakEquipIdList.empty() ? std::string() : EquipRoadRemoveIn(w.breakItems[0].tr_ListItemPos.get());
         })},
        {"workshop: break kinds again", onTab(Tab::Break, [](UIEquipment& w) { return EquipRoadShows(w.gFilter) ? "-" : std::string("UIEquipment/obj_Break/btn_BreakOption"); })},
        {"workshop: break kinds closed", onTab(Tab::Break, [filterUp](UIEquipment& w) {
             return filterUp(w) ? std::string("UIEquipment/obj_Break/gFilter/btn_Close") : "-";
         })},
        {"workshop: close", onTab(Tab::Break, [](UIEquipment& w) { return EquipRoadShows(w.gFilter) ? "-" : std::string("UIEquipment/btn_Exit"); })},
        {"content list: close", [] { return UIOutside::GetActive() && !UIEquipment::GetActive() ? std::string("UIOutside/btn_Exit") : "-"; }},
    };
}

}  // namespace

// From the lobby into the unit collection: a unit's empty weapon slot opens the equip popup, the
// login's unworn weapon is put on ("unit:setequip"), the filled slot opens the item's detail popup
// whose remove button takes it off again; the collection's auto-equip puts the best weapon back on
// and its take-off-all takes everything off, then both screens close back to the lobby.
HeadlessScript::Script EquipRoadScript() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "equip-road";
    // Clears the static state, or an earlier run's autoOff and station would make this one look
    // finished in the lobby.
    EquipRoad() = {};
    auto& road = EquipRoad();
    // Reads the story from the weapon worn: the road's item on means equipped, then 0 means
    // removed, then another non-zero means autoWorn, then four bare slots mean autoOff. Each flag
    // needs the one before, so the empty hand at the start is not taken for a weapon removed.
    auto seen = [&road] {
        const int64_t worn = EquipRoadWeapon();
        road.equipped = road.equipped || worn == kEquipRoadItem;
        road.removed = road.removed || (road.equipped && worn == 0);
        // Stands before the autoWorn line, so it uses what an earlier look found. Worn and bare
        // are states of two different moments.
        road.autoOff = road.autoOff || (road.autoWorn && EquipRoadUnitBare());
        road.autoWorn = road.autoWorn || (road.removed && worn != 0);
    };
    auto onUnit = [] {
        UIUnitListPopup* p = OpenUnitList();
        // The weapon slot is touched only while the road's unit is selected and neither equip
        // popup is open.
        return p && p->selectUnitID == kUnitRoadUnit && !UIItemEquipPopup::GetActive() &&
               !UIItemInfoPopup::GetActive();
    };
    HeadlessScript::Rule manager{"lobby: manager", {}, 1};
    manager.target = [&road] {
        // Asks for !removed so the hub is not opened again at the end; by then the weapon has long
        // been taken off.
        return InLobby() && !UIUnitList::GetActive() && !road.removed ? std::string("Btn_Manager/UnLock")
                                                                       : std::string("-");
    };
    HeadlessScript::Rule units{"hub: units", {"UIUnitList/btn_Units"}, 1};
    HeadlessScript::Rule pick{"unit collection: a unit", {}, 1};
    pick.target = [&road] {
        UIUnitListPopup* p = OpenUnitList();
        return p && !road.equipped && p->selectUnitID != kUnitRoadUnit ? UnitCell(kUnitRoadUnit) : std::string("-");
    };
    HeadlessScript::Rule emptySlot{"unit collection: empty weapon slot", {}, 1};
    emptySlot.target = [&road, seen, onUnit] {
        // seen() runs before the test, so the rule decides on what the unit wears now. The rules
        // on this slot call it at each look, and no request needs a callback.
        seen();
        return onUnit() && !road.equipped ? std::string("UIUnitListPopup/btn_EquipAttack") : std::string("-");
    };
    HeadlessScript::Rule equip{"equip popup: put on", {}, 1};
    equip.target = [] {
        // Names the row by the weapon's id, so another item higher in the list is not put on
        // instead. If the row is not there, s.unavailable ends the run.
        return UIItemEquipPopup::GetActive()
                   ? "UIItemEquipPopup/sv_EquipList/grid_EquipList/ListItem_ItemEquip_" + std::to_string(kEquipRoadItem) + "/btn_Equip"
                   : std::string("-");
    };
    HeadlessScript::Rule wornSlot{"unit collection: worn weapon", {}, 1};
    wornSlot.target = [&road, seen, onUnit] {
        seen();
        // The same button as for the empty slot; what it opens depends on whether something is
        // worn. The equipped flag is what separates the two rules.
        return onUnit() && road.equipped && !road.removed ? std::string("UIUnitListPopup/btn_EquipAttack")
                                                          : std::string("-");
    };
    HeadlessScript::Rule disarm{"item detail: remove", {}, 1};
    disarm.target = [] {
        return UIItemInfoPopup::GetActive() ? std::string("UIItemInfoPopup/btn_Disarm") : std::string("-");
    };
    HeadlessScript::Rule autoEquip{"unit collection: auto equip", {}, 1};
    autoEquip.target = [&road, seen, onUnit] {
        seen();
        // Starts after the weapon is off. That way any weapon seen afterwards is the work of the
        // auto-equip.
        return onUnit() && road.removed && !road.autoWorn ? std::string("UIUnitListPopup/btn_AutoEquip")
                                                          : std::string("-");
    };
    HeadlessScript::Rule autoUnEquip{"unit collection: take off all", {}, 1};
    autoUnEquip.target = [&road, seen, onUnit] {
        seen();
        return onUnit() && road.autoWorn && !road.autoOff ? std::string("UIUnitListPopup/btn_AutoUnEquip")
                                                          : std::string("-");
    };
    s.rules.insert(s.rules.end(),
                   {manager, units, pick, emptySlot, equip, wornSlot, disarm, autoEquip, autoUnEquip});
    // Then the workshop from the content list: each tab's button with nothing in it, an item put in
    // and taken out again, the compose stone's sources, the break kinds and the normal pieces
    // gathered, whose break is declined: nothing is spent.
    auto stations = std::make_shared<std::vector<EquipRoadStation>>(EquipRoadCollectionStations());
    for (EquipRoadStation& st : EquipRoadSpellStations()) stations->push_back(std::move(st));
    for (EquipRoadStation& st : EquipRoadWorkshopStations()) stations->push_back(std::move(st));
    for (size_t k = 0; k < stations->size(); ++k) {
        const EquipRoadStation& st = (*stations)[k];
        // The notice belongs to the touch of the station before this one. It is read here, as the
        // notice appears after that touch. The first station has none before it.
        const char* before = k > 0 ? (*stations)[k - 1].notice : nullptr;
        HeadlessScript::Rule r{st.name, {}, st.kept ? 4 : 1};
        r.target = [&road, stations, k, before] {
            if (road.station != k) return std::string("-");
            if (before && road.noticeReadAt != k) {
                // The notice the last touch raised, read before the walk goes on.
                const std::string shown = ShownToastText();
                // Compared with the localised text of the key, so another toast still on screen
                // does not count. The station waits until the right one shows.
                if (shown != qoLocalization::Get(before)) return std::string("-");
                Say("equip-road: the notice reads \"" + shown + "\"");
                // Remembers the reading by station index, so a station that is asked several times
                // does not wait for a toast that has faded.
                road.noticeReadAt = k;
            }
            const std::string path = (*stations)[k].path();
            // Moves on for stations that had nothing to touch or acted by themselves; touched ones
            // are moved on by the hook below.
            if (path.empty()) ++road.station;  // nothing here on this world: the walk goes on
            return path.empty() ? std::string("-") : path;
        };
        s.rules.push_back(std::move(r));
        BeforeTouch(s, st.name, [&road, stations, k] {
            if (road.station != k) return;  // a station of the same name further on
            // A kept station stays where it is, and its path decides with "" when it is done.
            if (!(*stations)[k].kept) ++road.station;
        });
    }
    // The break's question is declined before the login's own answer to a question takes it.
    auto declined = std::find_if(s.rules.begin(), s.rules.end(), [](const HeadlessScript::Rule& r) { return r.name == "workshop: break declined"; });
    // Brings the found rule to the front and moves those before it back by one: from A, B, C, D
    // with C found it makes C, A, B, D. The others keep their order among themselves. The search
    // finds it because the workshop stations include that name.
    std::rotate(s.rules.begin(), declined, declined + 1);
    // A player whose weapon another unit wears (the day's auto-equip put it on) finds no row of it
    // in the equip list: the road says so and ends there.
    s.unavailable = [&road] {
        if (road.equipped || !UIItemEquipPopup::GetActive() || MessageOpen()) {
            // Outside the equip list the count starts again, so looks from separate moments do not
            // add up.
            road.looksWithoutItem = 0;
            return std::string();
        }
        const std::string row = "UIItemEquipPopup/sv_EquipList/grid_EquipList/ListItem_ItemEquip_" + std::to_string(kEquipRoadItem);
        if (engine::ui::UIDriver::FindShowing(row)) {
            road.looksWithoutItem = 0;
            return std::string();
        }
        // The first 29 looks in a row without the row are let pass; at the 30th the run gives its
        // reason and ends.
        if (++road.looksWithoutItem < 30) return std::string();
        return "the equip list shows no weapon " + std::to_string(kEquipRoadItem) + " free to put on";
    };
    s.goal = [&road, stations] {
        // Both parts must be over: everything taken off, and the station index past the last one.
        // With stations numbered from 0, that is when it equals the size of the list.
        return road.autoOff && road.station == stations->size() && !UIUnitList::GetActive() && !OpenUnitList() && InLobby();
    };
    s.goalText = "back in the lobby after equipping";
    s.goalReport = [&road] {
        // States each of the four results in words whether it happened or not, so the line also
        // tells how far a run came.
        return std::string("weapon of unit ") + std::to_string(kUnitRoadUnit) + (road.equipped ? ": put on" : ": not put on") +
               (road.removed ? ", taken off" : ", not taken off") +
               (road.autoWorn ? ", auto-equipped" : ", not auto-equipped") +
               (road.autoOff ? ", all taken off" : ", not all taken off");
    };
    return s;
}

}  // namespace RoadKit
