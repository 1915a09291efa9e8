#include "roads/DungeonRoads.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "enums/SystemEnums.h"
#include "engine/GameObject.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "net/EconomyRequests.h"
#include "screens/arena/UIArenaRewardPopup.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/LobbyNavigation.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/pve/UISymbolTower.h"
#include "screens/pve/PveTickets.h"
#include "screens/pve/UIWeeklyDungeon.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "state/qoTables.h"
#include "screens/units/UnitPresentations.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialPopups.h"
#include "ui/framework/UINotice_Popup.h"
#include "roads/WindowBattlePlayer.h"
#include "roads/kit/RoadKit.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/rules/GameData.h"

namespace RoadKit {
// From the lobby's outdoor button through the content list into the weekly dungeon, today's next
// stage through its formation, the battle on auto, and back through the result screen to the
// weekly dungeon, which shows the stage cleared.
HeadlessScript::Script WeeklyRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "weekly-road";
    HeadlessScript::Rule outdoor{"lobby: outdoor", {"Btn_OutDoor/UnLock"}, 1};
    HeadlessScript::Rule row{"contents: weekly dungeon", {"UIOutside/sv/Row_WeeklyDungeon/obj_Active/btn_Enter"}, 1};
    // Before the battle one entry is bought with gems through the ticket counter's "+" and its
    // purchase slider; the start waits until the servers answered (the entries grew, or a
    // refusal's message was answered).
    struct Buy {
        bool asked = false;
        bool answered = false;  // no answer to wait for, or the servers' answer has come
        int32_t before = -1;
    };
    auto buy = std::make_shared<Buy>();
    auto entries = [] {
        const qoTables* t = Tables();
        return t ? t->GetUserTicketAmount(UIWeeklydungeon::kTicket) : 0;
    };
    HeadlessScript::Rule plus{"weekly dungeon: buy entries", {"UIWeeklydungeon/com_UIGoods/btn_PlayCnt"}, 1};
    plus.gate = [buy](std::string_view) { return !buy->asked && !UISliderBuyPopup::GetActive() && !MessageOpen(); };
    HeadlessScript::Rule one{"weekly dungeon: one entry", {"UISliderBuyPopup/btn_Confirm"}, 1};
    one.gate = [buy](std::string_view) { return !buy->asked && !MessageOpen(); };
    // Short of gems the slider offers the shop instead and stays: the player declines both.
    HeadlessScript::Rule noShop{"weekly dungeon: too few gems, no shop", {"UIStoreGoPopup/btn_No"}, 1};
    noShop.gate = [buy](std::string_view) { return buy->asked; };
    HeadlessScript::Rule cancel{"weekly dungeon: no entry bought", {"UISliderBuyPopup/btn_Exit"}, 1};
    cancel.gate = [buy](std::string_view) { return buy->asked && !MessageOpen() && !UIStoreGoPopup::GetActive(); };
    HeadlessScript::Rule start{"weekly dungeon: start", {"UIWeeklydungeon/btn_BattleStart"}, 1};
    start.gate = [buy, entries](std::string_view) {
        if (buy->asked && !buy->answered) {
            // The servers' refusal comes as a message, their purchase as more entries.
            if (MessageOpen() || entries() != buy->before) buy->answered = true;
            return false;
        }
        return !UISliderBuyPopup::GetActive() && !MessageOpen();
    };
    s.beforeClick = [buy, entries](const std::string& rule) {
        if (rule == "weekly dungeon: one entry") {
            buy->asked = true;
            buy->before = entries();
            // What the player sees on the counter and the wallet: past the limit or short of
            // gems the client refuses at once and nothing goes to the servers.
            const PveTickets::Window w = PveTickets::Ladder(UIWeeklydungeon::kTicket, 1);
            buy->answered = !w.withinLimit || PveTickets::GemsHeld() < w.price;
        } else if (rule == "weekly dungeon: start" && buy->asked) {
            Say("weekly dungeon: entries " + std::to_string(buy->before) + " -> " + std::to_string(entries()));
        }
    };
    s.rules.insert(s.rules.end(), {outdoor, row, plus, one, noShop, cancel, start});
    // The player's first turn is played by touch on the board (a unit tapped, dragged onto a lit
    // block, an enemy in reach tapped, a card of the hand dragged onto its target, the turn's
    // button); the mode offers no auto play, so the AI plays the player's side after it.
    WindowBattlePlayer::Reset();
    static int32_t touchTurn = -1;
    touchTurn = -1;
    const auto halfTurn = [] {
        const BattleClient::GameLogic_Client* c = RunningBattle();
        return c && c->BattleInfoDirect && c->BattleInfoDirect->Data ? c->BattleInfoDirect->Data->CurrentHalfTurn() : 0;
    };
    const auto touchTurnOver = [halfTurn] {
        return WindowBattlePlayer::counts().turnEnds > 0 || (touchTurn >= 0 && halfTurn() != touchTurn);
    };
    HeadlessScript::Rule touch{"battle: the first turn by touch", {}, 80};
    touch.when = [touchTurnOver] { return !touchTurnOver() && WindowBattlePlayer::MayAct(); };
    touch.act = [halfTurn] {
        if (touchTurn < 0) touchTurn = halfTurn();
        Say("weekly-road: " + WindowBattlePlayer::Act());
    };
    HeadlessScript::Rule touched{"battle: the touch turn's gestures", {}, 1};
    touched.when = touchTurnOver;
    touched.act = [] { Say("weekly-road: the first turn " + WindowBattlePlayer::Report()); };
    s.rules.insert(s.rules.end(), {touch, touched});
    auto rest = FormationBattleResultRules();
    for (HeadlessScript::Rule& r : rest)
        if (r.name == "battle: auto on" && r.when)
            r.when = [when = r.when, touchTurnOver] { return touchTurnOver() && when(); };
        else if (r.name == "battle: auto button" && r.gate)
            r.gate = [gate = r.gate, touchTurnOver](std::string_view t) { return touchTurnOver() && gate(t); };
    s.rules.insert(s.rules.end(), rest.begin(), rest.end());
    s.goal = [] {
        UIWeeklydungeon* w = UIWeeklydungeon::GetActive() ? UIWeeklydungeon::GetInst() : nullptr;
        return BackAfterBattle(w && w->_info);
    };
    s.goalText = "back in the weekly dungeon after the battle";
    s.goalReport = [] {
        UIWeeklydungeon* w = UIWeeklydungeon::GetInst();
        if (!w || !w->_info) return std::string("weekly dungeon: no record");
        std::string stages;
        if (w->_info->WeekDayInfos)
            if (const auto* day = w->_info->WeekDayInfos->Find(w->_info->WeekDay))
                for (const auto& st : *day) stages += " " + std::to_string(st.ID) + ":" + std::to_string(st.Star);
        return "weekly dungeon: day " + std::to_string(w->_info->WeekDay) + " cleared" +
               (stages.empty() ? std::string(" none") : stages) + "; selected stage " +
               std::to_string(w->_selectDungeonData ? w->_selectDungeonData->ID : 0);
    };
    return s;
}

// Into the symbol tower list, the second tower's next floor through its formation, the battle on
// auto, and back through the result screen to that tower, one floor higher. A tower cleared to its
// top (or locked by the story) shows no battle: the road closes it and opens the next tower, and
// says in one line that none is left when every tower is so.
HeadlessScript::Script SymbolRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "symbol-road";
    struct Walk {
        size_t opened = 0;     // towers opened so far, in the order below
        bool closed = false;   // the tower last opened was closed again as having no battle
    };
    static constexpr const char* kTowers[] = {"UISymbolTowerEnter/Symbol_1", "UISymbolTowerEnter/Symbol_0",
                                              "UISymbolTowerEnter/Symbol_2", "UISymbolTowerEnter/Symbol_3",
                                              "UISymbolTowerEnter/Symbol_4"};
    constexpr size_t kTowerCount = std::size(kTowers);
    auto walk = std::make_shared<Walk>();
    HeadlessScript::Rule enter{"lobby: symbol tower", {}, 1};
    enter.when = [] { return InLobbyWithoutBattle() && !UISymbolTowerEnter::GetActive(); };
    // No lobby or content-list button leads to the symbol towers (only a battle's way back does).
    enter.act = [] { LobbyNavigation::GoContents(EUtil::UserContents::SymbolTower); };
    auto tower = TouchWhen(
        "symbol tower: tower",
        [walk] {
            return UISymbolTowerEnter::GetActive() && !UISymbolTower::GetActive() && walk->opened < kTowerCount &&
                   BattleScene::BattleSceneRoot::FinishedBattles() == 0;
        },
        [walk] { return std::string(kTowers[walk->opened]); }, static_cast<int32_t>(kTowerCount));
    // The tower's floor offers no battle: cleared to its top, or its story lock shown.
    const auto noBattle = [] {
        UISymbolTower* t = UISymbolTower::GetActive() ? UISymbolTower::GetInst() : nullptr;
        if (!t || BattleScene::BattleSceneRoot::FinishedBattles() > 0) return false;
        const bool battle = t->btnOK && t->btnOK->activeInHierarchy();
        const bool locked = t->Lock_Story && t->Lock_Story->activeInHierarchy();
        return t->selectFloor == t->currentFloor && (!battle || locked);
    };
    auto close = TouchWhen("symbol tower: no battle here, close", noBattle, "UISymbolTower/btn_Close",
                           static_cast<int32_t>(kTowerCount));
    HeadlessScript::Rule battle{"symbol tower: battle", {"UISymbolTower/btnOK"}, 1};
    battle.gate = [noBattle](std::string_view) { return !noBattle(); };
    s.rules.insert(s.rules.end(), {enter, tower, close, battle});
    BeforeTouch(s, "symbol tower: tower", [walk] {
        ++walk->opened;
        walk->closed = false;
    });
    BeforeTouch(s, "symbol tower: no battle here, close", [walk] { walk->closed = true; });
    s.unavailable = [walk] {
        return walk->opened == kTowerCount && walk->closed && !UISymbolTower::GetActive()
                   ? std::string("every symbol tower is cleared to its top or locked")
                   : std::string();
    };
    const auto rest = FormationBattleResultRules();
    s.rules.insert(s.rules.end(), rest.begin(), rest.end());
    s.goal = [] {
        UISymbolTower* t = UISymbolTower::GetActive() ? UISymbolTower::GetInst() : nullptr;
        return BackAfterBattle(t != nullptr);
    };
    s.goalText = "back in the symbol tower after the battle";
    s.goalReport = [] {
        UISymbolTower* t = UISymbolTower::GetInst();
        if (!t) return std::string("symbol tower: none");
        return "symbol tower " + std::to_string(static_cast<int32_t>(t->symbol)) + ": last cleared floor " +
               std::to_string(SymbolTowerProgress::LastFloor(t->symbol)) + ", current floor " +
               std::to_string(t->currentFloor);
    };
    return s;
}

}  // namespace RoadKit
