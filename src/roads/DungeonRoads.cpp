#include "roads/DungeonRoads.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "enums/SystemEnums.h"
#include "engine/GameObject.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "net/EconomyRequests.h"
#include "screens/arena/UIArenaRewardPopup.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/LobbyNavigationCalls.h"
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
#include "battle/board/BoardPresenter.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/hud/BattlePanel.h"
#include "battle/hud/UIBattleLog.h"
#include "battle/hud/UIUnit_Info.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/UILabel.h"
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
    // First the player looks around the dungeon: the difficulty list opened, another difficulty
    // chosen and the day's own again, the list closed, another day's tab and today's again; each
    // choice's stages read. The battle is then the day's own.
    struct Look {
        int32_t step = 0;
        EUtil::WeeklyDungeonDifficulty own = EUtil::WeeklyDungeonDifficulty::None;
        int32_t today = 0;
    };
    auto look = std::make_shared<Look>();
    auto weekly = [] { return UIWeeklydungeon::GetActive() ? UIWeeklydungeon::GetInst() : nullptr; };
    auto idleAt = [look, weekly](int32_t step) {
        return [look, weekly, step] { return look->step == step && weekly() && !UISliderBuyPopup::GetActive() && !MessageOpen(); };
    };
    auto difficultyButton = [](EUtil::WeeklyDungeonDifficulty d) {
        const char* name = d == EUtil::WeeklyDungeonDifficulty::Easy     ? "btn_Easy"
                           : d == EUtil::WeeklyDungeonDifficulty::Normal ? "btn_Normal"
                                                                         : "btn_Hard";
        return std::string("UIWeeklydungeon/obj_DifficultySelector/") + name;
    };
    auto other = [look] {
        return look->own == EUtil::WeeklyDungeonDifficulty::Hard ? EUtil::WeeklyDungeonDifficulty::Easy
                                                                 : EUtil::WeeklyDungeonDifficulty::Hard;
    };
    // A choice closes the list; the list is opened for each.
    std::vector<HeadlessScript::Rule> looks{
        TouchWhen("weekly dungeon: the difficulty list", idleAt(0), "UIWeeklydungeon/toggle_Difficulty"),
        TouchWhen("weekly dungeon: another difficulty", idleAt(1), [difficultyButton, other] { return difficultyButton(other()); }),
        TouchWhen("weekly dungeon: the difficulty list again", idleAt(2), "UIWeeklydungeon/toggle_Difficulty"),
        TouchWhen("weekly dungeon: the day's difficulty again", idleAt(3),
                  [difficultyButton, look] { return difficultyButton(look->own); }),
        TouchWhen("weekly dungeon: the difficulty list, once more", idleAt(4), "UIWeeklydungeon/toggle_Difficulty"),
        TouchWhen("weekly dungeon: the difficulty list closed", idleAt(5),
                  "UIWeeklydungeon/obj_DifficultySelector/btn_ExitDifficulty"),
        TouchWhen("weekly dungeon: another day", idleAt(6),
                  [look] { return "UIWeeklydungeon/Days/btn_Day_" + std::to_string(look->today % 7 + 1); }),
        TouchWhen("weekly dungeon: today again", idleAt(7),
                  [look] { return "UIWeeklydungeon/Days/btn_Day_" + std::to_string(look->today); }),
    };
    // What the chosen day and difficulty list: the stages and whether the start is offered.
    auto shows = [weekly] {
        UIWeeklydungeon* w = weekly();
        const bool open = w->btn_BattleStart.get() && w->btn_BattleStart->activeInHierarchy();
        return "day " + std::to_string(w->_selectDayIndex) + ", difficulty " + std::to_string(static_cast<int32_t>(w->_difficulty)) +
               ": " + std::to_string(w->_selectDungeonDatas.size()) + " stage(s), start " + (open ? "offered" : "greyed");
    };
    looks.push_back(StepWhen("weekly dungeon: the day's own stages", idleAt(8), [look, shows] {
        look->step = 9;
        Say("weekly dungeon: back on " + shows());
    }));
    HeadlessScript::Rule plus{"weekly dungeon: buy entries", {"UIWeeklydungeon/com_UIGoods/btn_PlayCnt"}, 1};
    plus.gate = [buy, look](std::string_view) {
        return look->step >= 9 && !buy->asked && !UISliderBuyPopup::GetActive() && !MessageOpen();
    };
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
    s.beforeClick = [buy, entries, look, weekly, shows](const std::string& rule) {
        if (rule.rfind("weekly dungeon: ", 0) == 0 && look->step < 8 && weekly()) {
            UIWeeklydungeon* w = weekly();
            if (look->step == 0) {
                look->own = w->_difficulty;
                look->today = w->_currentWeekIndex;
                Say("weekly dungeon: today " + shows());
            } else if (look->step == 2 || look->step == 7) {
                Say("weekly dungeon: " + shows());
            }
            ++look->step;
        }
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
    s.rules.insert(s.rules.end(), {outdoor, row});
    s.rules.insert(s.rules.end(), looks.begin(), looks.end());
    s.rules.insert(s.rules.end(), {plus, one, noShop, cancel, start});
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
    // Once the touch turn has written an attack with its targets, before the turn's button: the
    // bar's log button opens the battle log, the attack's row is held until its unit's card
    // shows (read, pictured), let go, and the log closed by its button.
    static int32_t logPhase = 0;  // 0 not yet, 1 opened, 2 a row held, 3 read (to close), 4 done
    static int32_t logLooks = 0;
    static engine::Ref<UIPressTrigger> heldRow;
    logPhase = 0;
    heldRow = {};
    const auto attackWritten = [] {
        const BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
        if (!board) return false;
        for (const auto& record : board->Log.Logs)
            if (record && (record->mType == BattleClient::MessageType::Attack || record->mType == BattleClient::MessageType::ReAttack) &&
                !record->AddLogs.empty())
                return true;
        return false;
    };
    const auto logDue = [touchTurnOver, attackWritten] {
        BattleClient::GameLogic_Client* c = RunningBattle();
        return logPhase == 0 && !touchTurnOver() && WindowBattlePlayer::counts().attacks > 0 && c && c->IsGameStart &&
               !c->IsGameEnd() && PlayersTurnOnBoard() && !c->ActionController().IsCurrentCommand() && !MessageOpen() &&
               attackWritten();
    };
    const auto logPanel = []() -> BattleClient::UIBattleLog* {
        return BattleClient::UIBattleLog::GetActive() ? BattleClient::UIBattleLog::GetInst() : nullptr;
    };
    const auto logButton = [] { return engine::ui::UIDriver::FindShowing("UIBattle/UIBattleOption/Buttons/btn_Log") != nullptr; };
    HeadlessScript::Rule logOpen = TouchWhen("battle: the log button", [logDue, logButton] { return logDue() && logButton(); },
                                             "UIBattle/UIBattleOption/Buttons/btn_Log");
    HeadlessScript::Rule noLog{"battle: no log button", {}, 1};
    noLog.when = [logDue, logButton] { return logDue() && !logButton(); };
    noLog.act = [] {
        Say("weekly-road: the bar shows no log button");
        logPhase = 4;
    };
    s.beforeClick = [before = s.beforeClick](const std::string& rule) {
        if (before) before(rule);
        if (rule == "battle: the log button") logPhase = 1;
    };
    HeadlessScript::Rule logRows{"battle: the log's attack row", {}, 1};
    logRows.when = [logPanel] { return logPhase == 1 && logPanel(); };
    logRows.act = [logPanel] {
        engine::render::Screenshots::CaptureNow("battle: log with an attack");
        BattleClient::UIBattleLog* log = logPanel();
        UIPressTrigger* pick = nullptr;
        std::string text;
        for (const auto& entry : log->LogListItemObjects) {
            engine::GameObject* row = entry.g.get();
            if (!row || !row->GetComponent<BattleClient::UIListItem_Log_Type01>()) continue;
            const auto triggers = row->GetComponentsInChildren<UIPressTrigger>();
            if (triggers.empty()) continue;
            pick = triggers.front();
            for (const engine::ui::UILabel* l : row->GetComponentsInChildren<engine::ui::UILabel>())
                if (l->gameObject()->activeInHierarchy() && !l->text().empty()) text += (text.empty() ? "" : " | ") + l->text();
            break;
        }
        Say("weekly-road: the battle log shows " + std::to_string(log->LogListItemObjects.size()) + " rows");
        if (!pick) {
            Say("weekly-road: no log row tells of an attack with its targets");
            logPhase = 3;
            return;
        }
        Say("weekly-road: the log's attack row \"" + text + "\" held");
        heldRow = pick;
        logLooks = 0;
        logPhase = 2;
        pick->OnPress(true);
    };
    const auto release = [] {
        if (UIPressTrigger* row = heldRow.get()) row->OnPress(false);
        heldRow = {};
        logPhase = 3;
    };
    HeadlessScript::Rule logCard{"battle: the attack row's unit card", {}, 1};
    logCard.when = [release] {
        if (logPhase != 2) return false;
        const UIUnit_Info* unit = UIUnit_Info::GetInst();
        if (unit && unit->Shown()) return true;
        if (++logLooks > 600 || !heldRow) {
            Say("weekly-road: the held attack row opened no card");
            release();
        }
        return false;
    };
    logCard.act = [release] {
        engine::render::Screenshots::CaptureNow("battle: attack row card");
        const UIUnit_Info* unit = UIUnit_Info::GetInst();
        Say("weekly-road: the held attack row shows the unit \"" +
            (unit->label_UnitName ? unit->label_UnitName->text() : std::string()) + "\"");
        release();
        Say(std::string("weekly-road: the attack row let go, its card ") + (unit->Shown() ? "still shown" : "closed"));
    };
    HeadlessScript::Rule logClose = TouchWhen("battle: the log's close", [logPanel] { return logPhase == 3 && logPanel() && !MessageOpen(); },
                                              "UIBattle/UIBattleLog/BattleLog/btn_Close");
    HeadlessScript::Rule logGone{"battle: the log closed", {}, 1};
    logGone.when = [logPanel] { return logPhase == 3 && !logPanel(); };
    logGone.act = [] {
        logPhase = 4;
        Say("weekly-road: the battle log closed by its button");
    };
    // Then the bar's grey auto button (the mode plays no auto): its word read.
    static int32_t autoDisPhase = 0;  // 0 not pressed, 1 pressed, 2 its word read
    static int32_t autoDisLooks = 0;
    autoDisPhase = 0;
    HeadlessScript::Rule autoDis = TouchWhen("battle: the grey auto button", [touchTurnOver] {
        BattleClient::GameLogic_Client* c = RunningBattle();
        return logPhase == 4 && autoDisPhase == 0 && !touchTurnOver() && c && PlayersTurnOnBoard() &&
               !c->ActionController().IsCurrentCommand() && !MessageOpen() &&
               engine::ui::UIDriver::FindShowing("AutoDisButton") != nullptr;
    }, "AutoDisButton");
    HeadlessScript::Rule autoDisWord{"battle: the grey auto button's word", {}, 1};
    autoDisWord.when = [] {
        if (autoDisPhase != 1) return false;
        if (!ShownToastText().empty()) return true;
        if (++autoDisLooks > 600) {
            Say("weekly-road: the grey auto button showed no word");
            autoDisPhase = 2;
        }
        return false;
    };
    autoDisWord.act = [] {
        engine::render::Screenshots::CaptureNow("battle: the grey auto button's word");
        autoDisPhase = 2;
        Say("weekly-road: the grey auto button says \"" + ShownToastText() + "\"");
    };
    s.beforeClick = [before = s.beforeClick](const std::string& rule) {
        if (before) before(rule);
        if (rule != "battle: the grey auto button") return;
        autoDisPhase = 1;
        autoDisLooks = 0;
    };
    s.rules.insert(s.rules.end(), {logOpen, noLog, logRows, logCard, logClose, logGone, autoDis, autoDisWord});
    HeadlessScript::Rule touch{"battle: the first turn by touch", {}, 80};
    touch.when = [touchTurnOver, logDue] {
        return !touchTurnOver() && (logPhase == 0 || logPhase == 4) && !logDue() && autoDisPhase != 1 &&
               WindowBattlePlayer::MayAct();
    };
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
