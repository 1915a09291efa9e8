#include "core/HeadlessScript.h"

#include <time.h>

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

#include "battle/board/BoardPresenter.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/scene/BattleScene.h"
#include "core/Managers.h"
#include "core/CFunc.h"
#include "core/StageManager.h"
#include "core/WindowBattlePlayer.h"
#include "core/enums/SystemEnums.h"
#include "diagnostics/Debug.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/render/Screenshots.h"
#include "engine/render/WindowHost.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "engine/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/adventure/UIStorymodePopup.h"
#include "screens/adventure/UIWorldMap.h"
#include "screens/adventure/UIWorldMap_Story.h"
#include "screens/formation/FormationEntry.h"
#include "screens/formation/UIFormation.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/LobbyNavigation.h"
#include "screens/pve/UIDailyDungeon.h"
#include "screens/pve/UIDispatch.h"
#include "screens/pve/UIDispatchDetail.h"
#include "screens/shop/cash/UIStore_Cash.h"
#include "screens/shop/normal/UIStore.h"
#include "screens/shop/normal/UIStoreBuyPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "state/ShopRecords.h"
#include "engine/host/SdkStandIn.h"
#include "ui/framework/UINotice_Popup.h"
#include "net/EconomyRequests.h"
#include "state/Unitinfo.h"
#include "screens/pve/UITower.h"
#include "screens/pve/UISymbolTower.h"
#include "screens/pve/UIWeeklyDungeon.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/missions/UIMailBox_Popup.h"
#include "platform/SDKManager.h"
#include "state/MailNoticeRecords.h"
#include "state/DungeonRecords.h"
#include "state/PassAttendanceRecords.h"
#include "state/BattleStartRecords.h"
#include "state/EventManager.h"
#include "state/LobbyEvents.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "story/UICutScene.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINetworkPopup.h"

namespace {

// A message still open on arrival is answered first, so that the log shows what it said.
bool MessageOpen() {
    return UICommonPopup::GetActive() || UICommon2Popup::GetActive() || UINetworkPopup::GetActive() ||
           UIEnterPopup::GetActive();
}

// The script's lines are written whatever the debug-log setting: they are the run's record.
void Say(const std::string& line) {
    engine::EngineLog::Write(engine::LogType::Log, "script " + line);
}

// The lobby group has nothing left to play: no lobby step on screen or waiting.
bool LobbyQueuePlayedOut() {
    EventManager* events = Managers::I() ? Managers::I()->EventMgr() : nullptr;
    if (!events) return false;
    const auto current = events->CurrentEvent();
    if (current && current->ActiveSceneType == CustomEventActiveSceneType::Lobby) return false;
    const CustomEventActiveSceneType lobby[] = {CustomEventActiveSceneType::Lobby};
    return !events->ContainEvent(std::span<const CustomEventActiveSceneType>(lobby));
}

bool InLobby() {
    Managers* managers = Managers::I();
    StageManager* stage = managers ? managers->StageMgr() : nullptr;
    return stage && stage->CurrentSceneType() == EUtil::SceneType::Lobby && !stage->IsSceneLoading() &&
           !MessageOpen() && UIHud_Lobby::Get() && UIHud_Lobby::Get()->IsSet() && LobbyQueuePlayedOut();
}

// What the lobby HUD shows, for the road's log.
std::string LobbyReport() {
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    if (!hud) return {};
    auto text = [](const engine::Ref<engine::ui::UILabel>& label) {
        return label.get() ? "\"" + label->text() + "\"" : std::string("-");
    };
    auto shown = [](const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); };
    return "lobby HUD: name " + text(hud->uName) + " gold " + text(hud->uGold) + " gems " + text(hud->uGem) +
           " arena points " + text(hud->uArenaPoint) + " portrait " +
           (hud->uPortraitTex.get() && hud->uPortraitTex->mainTexture ? "\"" + hud->uPortraitTex->mainTexture->name + "\""
                                                                      : std::string("-")) +
           " mail badge " +
           (shown(hud->MailReddot) ? "on" : "off") + "; lobby queue played out";
}

// What the lobby's top, bottom and left bars show.
std::string BarsReport() {
    auto text = [](const engine::Ref<engine::ui::UILabel>& label) {
        return label.get() ? "\"" + label->text() + "\"" : std::string("-");
    };
    auto shown = [](const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); };
    std::string bars;
    if (UITop* top = UITop::GetInst())
        bars += "; top bar: name " + text(top->label_NickName) + " level " + text(top->label_UserLevel) + " gold " +
                text(top->label_Gold) + " gems " + text(top->label_Cash) + " trophies " + text(top->label_Trophy);
    if (UIDown* down = UIDown::GetInst())
        bars += "; bottom bar: medals " + (shown(down->medalDis) ? std::string("none") : text(down->label_MedalCount)) +
                " box bubble " + (shown(down->notice_Box) ? "on" : "off");
    if (UILeft* left = UILeft::GetInst())
        bars += std::string("; left bar: mail mark ") + (shown(left->messageNewMark) ? "on" : "off") +
                " mission mark " + (shown(left->MissionNew) ? "on" : "off");
    return bars;
}

HeadlessScript::Script GuestLogin() {
    HeadlessScript::Script s;
    s.name = "guest-login";
    // Screens of the road, in the order they may show; a screen that does not show is skipped.
    s.rules = {
        {"network popup: retry", {"UINetworkPopup/oneConfirm/btn_Ok"}, 10},
        // A storage that takes no files does not mend itself: the script gives up.
        {"storage: quit", {"UINetworkPopup/twoConfirm/btn_No"}, 1},
        {"terms: agree to all", {"UIClausePopup/btn_AllOk"}, 1},
        {"terms: confirm", {"UIClausePopup/gOk_Btn"}, 1},
        {"language: confirm", {"UILanguagePopup/OkBtn"}, 1},
        {"assets: download", {"UIAssetPopup/btn_Yes"}, 1},
        {"intro video: skip", {"VideoObj/SkipBtn"}, 2},
        {"title: guest login", {"UIPopup_Account/SNSListGrid/GuestLoginBtn"}, 3},
        {"question: yes", {"UICommonPopup/twoConfirm/btn_Ok"}, 3},
        {"notice: ok", {"UICommonPopup/oneConfirm/btn_Ok", "UIEnterPopup/btn_Ok"}, 5},
        {"notice board: close", {"UICommonNoticePopup/btn_Exit"}, 3},
        {"warning: ok", {"UICommon2Popup/btn_Ok"}, 3},
        {"title: touch to start", {"UITitle/gTouchBtn"}, 3},
        {"attendance: close",
         {"UIAttendance28Days_Popup/btn_Exit", "UIAttendance_Popup/btn_Exit", "UIAttendance_WhiteDay_Popup/btn_Exit"}, 3},
    };
    s.goal = InLobby;
    s.goalText = "reached the lobby";
    s.goalReport = [] { return LobbyReport() + BarsReport(); };
    return s;
}

// The login reply must take a lobby tutorial step queued before it out of the queue again when
// the player has cleared the tutorials.
HeadlessScript::Script GuestLoginLobbyTutorial() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "guest-login-lobby-tutorial";
    s.beforeClick = [](const std::string& rule) {
        if (rule != "title: touch to start") return;
        EventManager* events = Managers::I() ? Managers::I()->EventMgr() : nullptr;
        if (!events || events->GetEvent(CustomEventType::LobbyTutorial)) return;
        events->AddEvent(std::make_shared<LobbyTutorialEvent>(1));
        Say("guest-login-lobby-tutorial: a lobby tutorial step is queued before the login");
    };
    s.goalReport = [] {
        EventManager* events = Managers::I() ? Managers::I()->EventMgr() : nullptr;
        const bool queued =
            events &&
            (events->GetEvent(CustomEventType::LobbyTutorial) ||
             std::any_of(events->nextEventList.begin(), events->nextEventList.end(),
                         [](const auto& e) { return e && e->Type == CustomEventType::LobbyTutorial; }));
        return LobbyReport() + "; lobby tutorial step " + (queued ? "still queued" : "not queued");
    };
    return s;
}

// ---- the battle road ----

struct RoadState {
    int32_t clearedBefore = -1;
    int64_t goldBefore = 0;
};
RoadState& Road() {
    static RoadState r;
    return r;
}

qoTables* Tables() {
    return RPro::LT();
}

bool InLobbyWithoutBattle() {
    return InLobby() && BattleScene::BattleSceneRoot::FinishedBattles() == 0;
}

BattleClient::GameLogic_Client* RunningBattle() {
    BattleScene::BattleSceneRoot* root = BattleScene::BattleSceneRoot::Current();
    BattleClient::GameLogic_Total* total = root ? root->Total() : nullptr;
    return total ? total->Client() : nullptr;
}

std::string RoadReport() {
    const qoTables* t = Tables();
    if (!t || !t->Userinfo) return LobbyReport();
    const auto& u = *t->Userinfo;
    return LobbyReport() + "; story: cleared stage " + std::to_string(u.clearNormalStoryPvEId) + " (was " +
           std::to_string(Road().clearedBefore) + "), next stage " + std::to_string(u.nextNormalStoryPvEId) +
           "; gold " + std::to_string(u.GetCurrencyTotalCount(EUtil::CurrencyType::Gold)) + " (was " +
           std::to_string(Road().goldBefore) + ")";
}

// The story road's outcome: the stage the battle cleared and the gold its rewards brought.
std::string RoadOutcome() {
    const qoTables* t = Tables();
    if (!t || !t->Userinfo || Road().clearedBefore < 0) return "no stage fought";
    const auto& u = *t->Userinfo;
    const int64_t gold = u.GetCurrencyTotalCount(EUtil::CurrencyType::Gold) - Road().goldBefore;
    const std::string stage = u.clearNormalStoryPvEId > Road().clearedBefore
                                  ? "stage " + std::to_string(u.clearNormalStoryPvEId) + " cleared"
                                  : "no stage cleared";
    return stage + ", rewards applied: " + (gold == 0 ? std::string("none") : "gold " + std::string(gold > 0 ? "+" : "") + std::to_string(gold));
}

// The rules that put a running battle on auto: the option bar's auto button (shown "off" until
// pressed) and, where the bar offers no auto button to press, the player's choice made directly.
std::pair<HeadlessScript::Rule, HeadlessScript::Rule> AutoBattleRules() {
    HeadlessScript::Rule autoButton{"battle: auto button", {"AutoOffBtn"}, 1};
    HeadlessScript::Rule autoOn{"battle: auto on", {}, 1};
    autoOn.when = [] {
        BattleClient::GameLogic_Client* c = RunningBattle();
        return c && c->IsGameStart && !c->IsGameEnd() && !c->IsFullAuto() &&
               !engine::ui::UIDriver::FindShowing("AutoOffBtn");
    };
    autoOn.act = [] {
        if (BattleClient::GameLogic_Client* c = RunningBattle()) c->SetFullAuto(false, false);
    };
    return {autoButton, autoOn};
}

// ---- story scenes ----

bool StoryAuto() {
    return CFunc::GetCutSceneAuto();
}

// The story screen's rules: the automatic mode switched off (once) where it is on, the dialogue box
// tapped through in the manual mode (and a line that waits for a touch in the automatic mode), and, with `autoOnAfterBattle`, the automatic mode switched on
// again for the scene after a battle, which then plays by itself.
std::vector<HeadlessScript::Rule> StoryRules(bool autoOnAfterBattle) {
    static const std::string kAuto = "UICutScene/UIStory/TopButtons/Btn_Auto";
    static const std::string kTap = "UICutScene/UIStory/DialogueBox/Btn_Dialogue";
    HeadlessScript::Rule autoOff{"story: auto button (off)", {}, 1};
    autoOff.target = [] { return StoryAuto() && BattleScene::BattleSceneRoot::FinishedBattles() == 0 ? kAuto : std::string(); };
    HeadlessScript::Rule autoOn{"story: auto button (on)", {}, autoOnAfterBattle ? 1 : 0};
    autoOn.target = [] { return !StoryAuto() && BattleScene::BattleSceneRoot::FinishedBattles() >= 1 ? kAuto : std::string(); };
    HeadlessScript::Rule tap{"story: tap", {}, 80};
    tap.target = [] {
        return Story::LineShowing() && (!StoryAuto() || Story::LineWaitsForTouch()) ? kTap : std::string();
    };
    return {autoOff, autoOn, tap};
}

HeadlessScript::Script BattleRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "battle-road";
    // The lobby's map button, the chapter, the player's next stage and its ready button lead to
    // the stage's formation.
    auto remember = [] {
        qoTables* t = Tables();
        if (!t || !t->Userinfo || Road().clearedBefore >= 0) return;
        Road().clearedBefore = t->Userinfo->clearNormalStoryPvEId;
        Road().goldBefore = t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold);
        Say("battle-road: story stage " + std::to_string(t->Userinfo->nextNormalStoryPvEId));
    };
    HeadlessScript::Rule mapOpen{"lobby: adventure", {"UILobby/Btn_MapOpen"}, 1};
    HeadlessScript::Rule chapter{"world map: chapter", {"UIWorldMap/sv_Map/grid_Map/WorldMapSeason_1/Chapter_01/btn_StageInfo"}, 1};
    HeadlessScript::Rule stageRow{"world map: stage", {}, 1};
    stageRow.target = [] {
        const qoTables* t = Tables();
        const int32_t next = t && t->Userinfo ? t->Userinfo->nextNormalStoryPvEId : 0;
        return "UIWorldMap/chapterList/scrollView_Chapter/grid_ChapterGrid/Stage_" + std::to_string(next) +
               "/btn_Stage";
    };
    HeadlessScript::Rule ready{"stage: ready", {"UIWorldMap/obj_StagePopup/obj_ReadyBtn"}, 1};
    // Should the map's road not open the formation, the step its "Go" takes is taken directly.
    HeadlessScript::Rule open{"adventure: the next story stage's formation", {}, 1};
    open.when = [] {
        static int32_t lobbyFrames = 0;
        if (!InLobbyWithoutBattle() || UIFormation::GetActive()) return false;
        return ++lobbyFrames > 600;
    };
    open.act = [remember] {
        remember();
        qoTables* t = Tables();
        if (!t || !t->Userinfo) return;
        auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
        extra->StroyPvEId = t->Userinfo->nextNormalStoryPvEId;
        extra->IsStoryPvENormalMode = true;
        FormationEntry::OnFormation(EUtil::BattleSlotMode::MainStory, 0, extra, 0);
    };
    s.beforeClick = [remember](const std::string& rule) {
        if (rule == "lobby: adventure") remember();
    };
    HeadlessScript::Rule start{"formation: start", {"UIFormation/Btn_Start"}, 2};
    const auto [autoButton, autoOn] = AutoBattleRules();
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    // With --screenshot: the board as the first attack's or skill's action plays on it.
    HeadlessScript::Rule effect{"battle: an action plays", {}, 1};
    effect.when = [] {
        const BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
        return board && board->ActionsPlayed > 0;
    };
    effect.act = [] { engine::render::Screenshots::CaptureNow("battle: action"); };
    s.rules.insert(s.rules.end(), {mapOpen, chapter, stageRow, ready, open, start, autoButton, autoOn, effect, exit});
    const auto story = StoryRules(true);
    s.rules.insert(s.rules.end(), story.begin(), story.end());
    s.goal = [] {
        return InLobby() && BattleScene::BattleSceneRoot::FinishedBattles() >= 1 && !Story::IsCutSceneOpen();
    };
    s.goalText = "back in the lobby after the battle";
    s.goalReport = RoadReport;
    s.outcome = RoadOutcome;
    return s;
}

// ---- the story replay road ----

int32_t& StoryScenesEnded() {
    static int32_t n = 0;
    return n;
}

// From the lobby to the world map's story replay of the player's cleared stage: its start scene
// tapped through to its end, then the queued end scene (which has no template here: the log says
// so and the player stays on the story map), and back to the lobby.
HeadlessScript::Script StoryRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "story-road";
    HeadlessScript::Rule mapOpen{"lobby: adventure", {"UILobby/Btn_MapOpen"}, 1};
    HeadlessScript::Rule chapter{"world map: chapter", {"UIWorldMap/sv_Map/grid_Map/WorldMapSeason_1/Chapter_01/btn_StageInfo"}, 1};
    HeadlessScript::Rule stageRow{"world map: cleared stage", {}, 1};
    stageRow.target = [] {
        const qoTables* t = Tables();
        const int32_t cleared = t && t->Userinfo ? t->Userinfo->clearNormalStoryPvEId : 0;
        return "UIWorldMap/chapterList/scrollView_Chapter/grid_ChapterGrid/Stage_" + std::to_string(cleared) +
               "/btn_Stage";
    };
    HeadlessScript::Rule story{"stage: story", {"UIWorldMap/obj_StagePopup/btn_Story"}, 1};
    HeadlessScript::Rule play{"story map: play", {"UIWorldMap_Story/btn_ShowStory"}, 1};
    // Back only once the scenes have played and the story screen has closed.
    HeadlessScript::Rule storyExit{"story map: exit", {}, 1};
    storyExit.target = [] {
        return Story::IsCutSceneOpen() || StoryScenesEnded() == 0 ? std::string() : std::string("UIWorldMap_Story/btn_Exit");
    };
    HeadlessScript::Rule scenesEnded{"story: the scenes have ended", {}, 1};
    scenesEnded.when = [] {
        static bool opened = false;
        if (Story::IsCutSceneOpen()) opened = true;
        return opened && !Story::IsCutSceneOpen() && UIWorldMap_Story::GetActive();
    };
    scenesEnded.act = [] { ++StoryScenesEnded(); };
    HeadlessScript::Rule mapExit{"world map: exit", {}, 1};
    mapExit.target = [] { return UIWorldMap_Story::IsInst() || StoryScenesEnded() == 0 ? std::string() : std::string("UIWorldMap/btn_Exit"); };
    s.rules.insert(s.rules.end(), {mapOpen, chapter, stageRow, story, play, scenesEnded});
    const auto storyRules = StoryRules(false);
    s.rules.insert(s.rules.end(), storyRules.begin(), storyRules.end());
    s.rules.insert(s.rules.end(), {storyExit, mapExit});
    s.goal = [] { return StoryScenesEnded() > 0 && !UIWorldMap::GetActive() && InLobby(); };
    s.goalText = "back in the lobby after the story replay";
    return s;
}

// ---- the daily dungeon road ----

// From the lobby into the daily dungeon, its current stage's battle on auto, and back through the
// result screen to the daily dungeon, which shows the run after the win.
HeadlessScript::Script DailyRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "daily-road";
    HeadlessScript::Rule enter{"lobby: daily dungeon", {}, 1};
    enter.when = [] { return InLobbyWithoutBattle() && !UIDailyDungeon::GetActive(); };
    enter.act = [] { LobbyNavigation::GoContents(EUtil::UserContents::DailyDungeon); };
    HeadlessScript::Rule start{"daily dungeon: start", {"UIDailyDungeon/btn_BattleStart"}, 1};
    HeadlessScript::Rule formation{"formation: start", {"UIFormation/Btn_Start"}, 2};
    const auto [autoButton, autoOn] = AutoBattleRules();
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    s.rules.insert(s.rules.end(), {enter, start, formation, autoButton, autoOn, exit});
    s.goal = [] {
        UIDailyDungeon* d = UIDailyDungeon::GetActive() ? UIDailyDungeon::GetInst() : nullptr;
        return d && !d->isAnimation && BattleScene::BattleSceneRoot::FinishedBattles() >= 1 && !MessageOpen();
    };
    s.goalText = "back in the daily dungeon after the battle";
    s.goalReport = [] {
        UIDailyDungeon* d = UIDailyDungeon::GetInst();
        if (!d || !d->dailyDungeonInfo) return std::string("daily dungeon: no run");
        std::string stages;
        for (const auto& st : d->dailyDungeonInfo->Stage)
            stages += " " + std::to_string(st.Seq) + ":" + std::to_string(static_cast<int32_t>(st.Status));
        return "daily dungeon: current stage index " + std::to_string(d->currentIndex) + ", stages" + stages;
    };
    return s;
}

// ---- the infinity tower road ----

// From the lobby into the infinity tower, the player's floor, its formation and start, the
// real-time battle to its end request, the result screen and back to the lobby.
HeadlessScript::Script TowerRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "tower-road";
    HeadlessScript::Rule enter{"lobby: infinity tower", {}, 1};
    enter.when = [] { return InLobby() && FreeBattle::FreeBattleSceneRoot::SentBattles() == 0 && !UITower::GetActive(); };
    enter.act = [] { LobbyNavigation::GoContents(EUtil::UserContents::Tower); };
    HeadlessScript::Rule battle{"tower: battle", {"UITower/btnOK"}, 1};
    HeadlessScript::Rule start{"formation: start", {"UIFormation/Btn_Start"}, 2};
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    s.rules.insert(s.rules.end(), {enter, battle, start, exit});
    s.goal = [] { return InLobby() && FreeBattle::FreeBattleSceneRoot::SentBattles() >= 1; };
    s.goalText = "back in the lobby after the tower battle";
    s.goalReport = [] {
        const qoTables* t = Tables();
        return LobbyReport() + "; tower floor " + std::to_string(t && t->Userinfo ? t->Userinfo->LastTowerFloor : 0);
    };
    return s;
}

// ---- the dungeon roads ----

// The rules every dungeon road shares after its screen: the formation's start, the battle on auto
// and the result screen's exit.
std::vector<HeadlessScript::Rule> FormationBattleResultRules() {
    HeadlessScript::Rule formation{"formation: start", {"UIFormation/Btn_Start"}, 2};
    auto [autoButton, autoOn] = AutoBattleRules();
    // A mode whose battles offer no auto play (the weekly dungeon, the character story) is
    // played for the player by the same AI: the script's stand-in for the player's own moves.
    autoOn.act = [] {
        BattleClient::GameLogic_Client* c = RunningBattle();
        if (!c) return;
        const bool offered = c->EnableFullAutonButtonOn();
        if (!offered) Say("road: the mode offers no auto play; the AI plays the player's side");
        c->SetFullAuto(!offered, false);
    };
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    return {formation, autoButton, autoOn, exit};
}

// A dungeon screen is back after the battle, with nothing over it.
bool BackAfterBattle(bool screenOpen) {
    return screenOpen && !UIFormation::GetActive() && BattleScene::BattleSceneRoot::FinishedBattles() >= 1 &&
           !MessageOpen() && Managers::I() && Managers::I()->StageMgr() &&
           Managers::I()->StageMgr()->CurrentSceneType() == EUtil::SceneType::Lobby &&
           !Managers::I()->StageMgr()->IsSceneLoading();
}

// From the lobby's outdoor button through the content list into the weekly dungeon, today's next
// stage through its formation, the battle on auto, and back through the result screen to the
// weekly dungeon, which shows the stage cleared.
HeadlessScript::Script WeeklyRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "weekly-road";
    HeadlessScript::Rule outdoor{"lobby: outdoor", {"Btn_OutDoor/UnLock"}, 1};
    HeadlessScript::Rule row{"contents: weekly dungeon", {"UIOutside/sv/Row_WeeklyDungeon/obj_Active/btn_Enter"}, 1};
    HeadlessScript::Rule start{"weekly dungeon: start", {"UIWeeklydungeon/btn_BattleStart"}, 1};
    s.rules.insert(s.rules.end(), {outdoor, row, start});
    const auto rest = FormationBattleResultRules();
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
// auto, and back through the result screen to that tower, one floor higher.
HeadlessScript::Script SymbolRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "symbol-road";
    HeadlessScript::Rule enter{"lobby: symbol tower", {}, 1};
    enter.when = [] { return InLobbyWithoutBattle() && !UISymbolTowerEnter::GetActive(); };
    enter.act = [] { LobbyNavigation::GoContents(EUtil::UserContents::SymbolTower); };
    HeadlessScript::Rule tower{"symbol tower: tower", {"UISymbolTowerEnter/Symbol_1"}, 1};
    HeadlessScript::Rule battle{"symbol tower: battle", {"UISymbolTower/btnOK"}, 1};
    s.rules.insert(s.rules.end(), {enter, tower, battle});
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

// ---- the hard story road ----

UIWorldMap* HardWorldMap() {
    UIWorldMap* m = UIWorldMap::GetActive() ? UIWorldMap::GetInst() : nullptr;
    return m && !m->isNormalMode && m->storyHardKingdomData ? m : nullptr;
}

// A button no screen has: the step waits.
constexpr const char* kHardRoadNoTarget = "hard-road: not now";

struct HardRoadState {
    int32_t stage = 0;  // the hard stage fought
};
HardRoadState& HardRoadRun() {
    static HardRoadState h;
    return h;
}

// What the open hard record says of a stage: "cleared, N stars", "open", "not open" or "absent".
std::string HardStageState(const UIWorldMap& m, int32_t stage) {
    for (const auto& st : m.storyHardKingdomData->storyHardInfoStages) {
        if (!st || st->id != stage) continue;
        if (st->status == EUtil::HardModeStageStatus::Finish) return "cleared, " + std::to_string(st->score) + " stars";
        return st->status == EUtil::HardModeStageStatus::NotOpen ? "not open" : "open";
    }
    return "absent";
}

// From the lobby's map button into the world map, its hard mode (whose record the server sends),
// the hard frontier's start through its formation, the battle on auto, the result screen back to
// the lobby and the map button again, which opens hard mode on the stage just fought, now cleared.
HeadlessScript::Script HardRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "hard-road";
    // Once on the way in and once after the battle: only from the lobby itself.
    HeadlessScript::Rule mapOpen{"lobby: adventure", {}, 2};
    mapOpen.target = [] {
        return InLobby() && !UIFormation::GetActive() && !UIWorldMap::GetActive() ? std::string("UILobby/Btn_MapOpen")
                                                                                  : std::string(kHardRoadNoTarget);
    };
    HeadlessScript::Rule hard{"world map: hard mode", {}, 1};
    hard.target = [] {
        UIWorldMap* m = UIWorldMap::GetActive() ? UIWorldMap::GetInst() : nullptr;
        return m && m->isNormalMode ? std::string("UIWorldMap/obj_HardModeToggles/toggle_Hard") : std::string(kHardRoadNoTarget);
    };
    HeadlessScript::Rule ready{"hard stage: start", {}, 1};
    ready.target = [] {
        return HardWorldMap() ? std::string("UIWorldMap/obj_StagePopup/obj_ReadyBtn") : std::string(kHardRoadNoTarget);
    };
    s.beforeClick = [](const std::string& rule) {
        if (rule != "hard stage: start") return;
        if (UIWorldMap* m = HardWorldMap()) {
            HardRoadRun().stage = m->selectStoryPveId;
            Say("hard-road: hard stage " + std::to_string(m->selectStoryPveId));
        }
    };
    s.rules.insert(s.rules.end(), {mapOpen, hard, ready});
    auto rest = FormationBattleResultRules();
    // A hard stage's start button shows the tickets it takes.
    for (HeadlessScript::Rule& r : rest)
        if (r.name == "formation: start") r.targets.push_back("UIFormation/Btn_Start_Ticket");
    s.rules.insert(s.rules.end(), rest.begin(), rest.end());
    s.goal = [] {
        UIWorldMap* m = HardWorldMap();
        return BackAfterBattle(m != nullptr) && HardRoadRun().stage > 0;
    };
    s.goalText = "back in the world map's hard mode after the battle";
    s.goalReport = [] {
        UIWorldMap* m = HardWorldMap();
        if (!m) return std::string("hard mode: no record");
        const int32_t stage = HardRoadRun().stage;
        return "hard mode: chapter " + std::to_string(m->storyHardKingdomData->kingdom) + ", stage " +
               std::to_string(stage) + " " + HardStageState(*m, stage) + ", frontier " +
               std::to_string(m->storyHardKingdomData->selectStageId);
    };
    return s;
}

// The battle road with the battle played by the window's mouse instead of on auto.
HeadlessScript::Script BattleRoadByMouse() {
    HeadlessScript::Script s = BattleRoad();
    s.name = "battle-road-mouse";
    WindowBattlePlayer::Reset();
    std::erase_if(s.rules, [](const HeadlessScript::Rule& r) { return r.name.rfind("battle: auto", 0) == 0; });
    HeadlessScript::Rule play{"battle: by the mouse", {}, 100000};
    play.when = WindowBattlePlayer::MayAct;
    play.act = [] {
        engine::render::Screenshots::CaptureNow("by the mouse");  // with --screenshot: the board as touched
        Say("battle-road-mouse: " + WindowBattlePlayer::Act());
    };
    s.rules.push_back(play);
    s.goalReport = [] { return RoadReport() + "; " + WindowBattlePlayer::Report(); };
    return s;
}

// ---- the character story road ----

struct CharStoryRoadState {
    bool exited = false;   // the story screen left after the battle
    bool refused = false;  // a notice answered after the battle (a refused end report)
    int32_t normalSeq = -1;  // the story's normal chapter when the screen was left
    size_t listed = 0;       // the stories the screen listed then
};
CharStoryRoadState& CharStoryRoadRun() {
    static CharStoryRoadState c;
    return c;
}

UIStorymodePopup* OpenStoryScreen() {
    return UIStorymodePopup::GetActive() ? UIStorymodePopup::GetInst() : nullptr;
}

std::string DailyMissionReport() {
    const qoTables* t = Tables();
    if (!t) return "daily missions: none";
    std::string out = "daily missions:";
    for (const auto& m : t->DailyMission)
        if (m)
            out += " " + std::to_string(m->groupId) + " count " + std::to_string(m->missionCount) + " state " +
                   std::to_string(static_cast<int32_t>(m->receiveReward));
    return out;
}

// From the lobby into the character stories, the first story's current chapter (a battle) into
// its formation with the story's own team and spells, the battle on auto, the end report, the
// result screen's exit back to the stories (asked for again, one chapter further) and back to the
// lobby. A refused end report shows its notice and leads to the lobby.
HeadlessScript::Script CharStoryRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "charstory-road";
    CharStoryRoadRun() = {};
    HeadlessScript::Rule enter{"lobby: character stories", {}, 1};
    enter.when = [] { return InLobbyWithoutBattle() && !OpenStoryScreen(); };
    enter.act = [] { LobbyNavigation::GoContents(EUtil::UserContents::ChStory); };
    HeadlessScript::Rule story{"stories: the first story", {}, 1};
    story.target = [] {
        return BattleScene::BattleSceneRoot::FinishedBattles() == 0
                   ? std::string("UIStorymodePopup/obj_Sole/grid_NormalListSole/Story_0/btn_Select")
                   : std::string("-");
    };
    // The story's current chapter is selected with it; its row is touched as the player would.
    HeadlessScript::Rule chapter{"stories: the current chapter", {}, 1};
    chapter.target = [] {
        UIStorymodePopup* p = OpenStoryScreen();
        if (!p || !p->_selectStoryList || !p->_selectStoryList->_data) return std::string("-");
        const int32_t seq = p->_selectStoryList->_data->NormalSeq;
        return "UIStorymodePopup/grid_Chapter/Chapter_" + std::to_string(seq - 1) + "/btn_Select";
    };
    HeadlessScript::Rule go{"stories: enter", {}, 1};
    go.target = [] {
        UIStorymodePopup* p = OpenStoryScreen();
        return p && p->_selectStoryMode && BattleScene::BattleSceneRoot::FinishedBattles() == 0
                   ? std::string("UIStorymodePopup/btn_Enter")
                   : std::string("-");
    };
    HeadlessScript::Rule spells{"formation: the story's own spells", {}, 1};
    spells.when = [] {
        UIFormation* f = UIFormation::GetActive() ? UIFormation::GetInst() : nullptr;
        return f && f->IsSetCharacterStoryAiUnits() && !f->myFieldDeck.empty();
    };
    spells.act = [] {
        UIFormation* f = UIFormation::GetInst();
        std::string line = "charstory-road: formation with the story's team (" + std::to_string(f->myFieldDeck.size()) +
                           " units) and spells";
        for (const auto& sp : f->CharStoryAiUserSkillList)
            if (sp && sp->Slot)
                line += " " + std::to_string(sp->Slot->SkillID) + "@" + std::to_string(sp->Slot->Pos) + " level " +
                        std::to_string(sp->Level);
        Say(line);
    };
    HeadlessScript::Rule exit{"stories: exit", {}, 1};
    exit.target = [] {
        UIStorymodePopup* p = OpenStoryScreen();
        return p && BattleScene::BattleSceneRoot::FinishedBattles() >= 1 ? std::string("UIStorymodePopup/btn_Exit")
                                                                           : std::string("-");
    };
    s.beforeClick = [](const std::string& rule) {
        if (rule == "notice: ok" && BattleScene::BattleSceneRoot::FinishedBattles() >= 1) CharStoryRoadRun().refused = true;
        if (rule != "stories: exit") return;
        CharStoryRoadRun().exited = true;
        UIStorymodePopup* p = OpenStoryScreen();
        if (!p) return;
        CharStoryRoadRun().listed = p->_storyLists.size();
        if (p->_selectStoryList && p->_selectStoryList->_data)
            CharStoryRoadRun().normalSeq = p->_selectStoryList->_data->NormalSeq;
    };
    s.rules.insert(s.rules.end(), {enter, story, chapter, go, spells});
    const auto rest = FormationBattleResultRules();
    s.rules.insert(s.rules.end(), rest.begin(), rest.end());
    s.rules.push_back(exit);
    s.goal = [] {
        const auto& c = CharStoryRoadRun();
        return InLobby() && BattleScene::BattleSceneRoot::FinishedBattles() >= 1 && !OpenStoryScreen() &&
               (c.exited || c.refused);
    };
    s.goalText = "back in the lobby after the character story battle";
    s.goalReport = [] {
        const auto& c = CharStoryRoadRun();
        return LobbyReport() + "; character story: " +
               (c.exited ? "reopened at normal chapter " + std::to_string(c.normalSeq) + " with " +
                                 std::to_string(c.listed) + " stories listed"
                           : std::string("not reopened")) +
               "; " + DailyMissionReport();
    };
    return s;
}

// ---- the economy road ----

// The unit the finished dispatch's reward brings 20 pieces of; the player does not own it.
constexpr int32_t kEconomyRoadUnit = 1003;

struct EconomyRoadState {
    bool claimed = false;
    bool shopAsked = false;
    bool summonAsked = false;
};
EconomyRoadState& Economy() {
    static EconomyRoadState e;
    return e;
}

std::shared_ptr<qoDB::Unitinfo> EconomyUnit() {
    const qoTables* t = Tables();
    if (!t) return nullptr;
    for (const auto& u : t->Units)
        if (u && u->UnitID == kEconomyRoadUnit) return u;
    return nullptr;
}

bool EconomyUnitOwned() {
    const auto u = EconomyUnit();
    return u && u->IsHave && u->Level >= 1;
}

// From the lobby into the dispatch screen, the finished dispatch claimed (its reward's pieces
// obtain a new unit through the automatic obtain request), back to the lobby, and the shop and
// summon buttons' list requests answered.
HeadlessScript::Script EconomyRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "economy-road";
    Economy() = {};
    HeadlessScript::Rule dispatch{"lobby: dispatch", {}, 1};
    dispatch.when = [] { return InLobby() && !UIDispatch::GetActive() && !Economy().claimed; };
    dispatch.act = [] {
        if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->OnClick_Dispatch();
    };
    // The finished dispatch's row opens its detail panel, whose receive button checks that the
    // inventory has room before it asks for the reward.
    HeadlessScript::Rule claim{"dispatch: receive the finished dispatch", {}, 1};
    claim.when = [] {
        UIDispatch* p = UIDispatch::GetActive() ? UIDispatch::GetInst() : nullptr;
        if (!p || MessageOpen()) return false;
        for (const auto& row : p->dispatchListItems)
            if (row && row->IsReceivePossible()) return true;
        return false;
    };
    claim.act = [] {
        UIDispatch* p = UIDispatch::GetInst();
        if (!p) return;
        for (const auto& row : p->dispatchListItems) {
            if (!row || !row->IsReceivePossible()) continue;
            p->ClickListItem(row.get());
            break;
        }
        UIDispatchDetail* d = p->DispatchDetailPopup();
        if (!d) return;
        Economy().claimed = true;
        d->OnClick_GetReward();
    };
    HeadlessScript::Rule back{"dispatch: back to the lobby", {}, 1};
    back.when = [] { return UIDispatch::GetActive() && EconomyUnitOwned() && !MessageOpen(); };
    back.act = [] {
        Say("economy-road: unit " + std::to_string(kEconomyRoadUnit) + " is owned, level " +
            std::to_string(EconomyUnit()->Level));
        UIDispatch::SetActive(false);
        // The claim's steps wait in the lobby group (the gains, the wait for the obtain reply,
        // the new unit); the reward popup that starts the group when it closes is not built,
        // so the road starts it as that popup would.
        if (EventManager* events = Managers::I() ? Managers::I()->EventMgr() : nullptr)
            events->StartEvent(false, CustomEventActiveSceneType::Lobby);
    };
    HeadlessScript::Rule shop{"lobby: shop", {}, 1};
    shop.when = [] { return InLobby() && EconomyUnitOwned() && !UIDispatch::GetActive(); };
    shop.act = [] {
        Economy().shopAsked = true;
        if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->OnClick_Shop();
    };
    HeadlessScript::Rule summon{"lobby: summon", {}, 1};
    summon.when = [] { return InLobby() && Economy().shopAsked && EconomyRequests::State().shopList.empty(); };
    summon.act = [] {
        Economy().summonAsked = true;
        if (UIDown* down = UIDown::GetInst()) down->GachaOnClick();
    };
    s.rules.insert(s.rules.end(), {dispatch, claim, back, shop, summon});
    s.goal = [] {
        const auto& st = EconomyRequests::State();
        return InLobby() && EconomyUnitOwned() && Economy().summonAsked && st.shopList.empty() &&
               st.summonList.empty() && st.unitUpgrade.empty();
    };
    s.goalText = "back in the lobby with the new unit, the shop and summon lists answered";
    s.goalReport = [] {
        const auto u = EconomyUnit();
        return LobbyReport() + "; unit " + std::to_string(kEconomyRoadUnit) + ": " +
               (u ? "level " + std::to_string(u->Level) + ", pieces " + std::to_string(u->Piece()) : std::string("none"));
    };
    return s;
}

// ---- the mail road ----

struct MailRoadState {
    bool opened = false;
    bool chosen = false;
    bool closed = false;
    int64_t goldBefore = -1;
    int64_t gemsBefore = -1;
};
MailRoadState& MailRoad() {
    static MailRoadState m;
    return m;
}

UIMailBox_Popup* OpenMailBox() {
    return UIMailBox_Popup::GetActive() ? UIMailBox_Popup::GetInst() : nullptr;
}

int64_t PlayerCurrency(EUtil::CurrencyType type) {
    const qoTables* t = Tables();
    return t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(type) : 0;
}

// The path of the box's first row that matches, or a name nothing carries.
template <class Pred>
std::string MailRowPath(Pred pred) {
    UIMailBox_Popup* box = OpenMailBox();
    if (!box || MessageOpen()) return "-";
    const auto& rows = box->Rows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i]->Data() && pred(*rows[i]->Data()))
            return "UIMailboxPopup/sv_MailBox/grid_MailBox/ListItem_Mailbox_" + std::to_string(i) + "/btn_Select";
    return "-";
}

bool MailAdAnswered() {
    SDKManager* sdk = Managers::I() ? Managers::I()->SDKMgr() : nullptr;
    return sdk && sdk->NextAdsTime() > base::DateTime::MinValue();
}

std::string MailRoadReport() {
    return LobbyReport() + "; gold " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold)) + " (was " +
           std::to_string(MailRoad().goldBefore) + "), gems " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gem)) +
           " (was " + std::to_string(MailRoad().gemsBefore) + ")";
}

// From the lobby's mail button into the mail box: an advertisement mail taken through the
// rewarded video, one mail received, the rest of the System tab received at once, and back to
// the lobby with the rewards applied.
HeadlessScript::Script MailRoadScript() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "mail-road";
    MailRoad() = {};
    HeadlessScript::Rule open{"lobby: mail box", {}, 1};
    open.when = [] { return InLobby() && !OpenMailBox() && !MailRoad().opened; };
    open.act = [] {
        MailRoad().opened = true;
        MailRoad().goldBefore = PlayerCurrency(EUtil::CurrencyType::Gold);
        MailRoad().gemsBefore = PlayerCurrency(EUtil::CurrencyType::Gem);
        if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->OnClick_MailBox();
    };
    HeadlessScript::Rule adRow{"mail box: an advertisement mail", {}, 1};
    adRow.target = [] {
        if (MailAdAnswered()) return std::string("-");
        return MailRowPath([](const qoDB::Mail& m) { return UIMailBox_Popup::AdPossible(m); });
    };
    HeadlessScript::Rule watch{"mail box: watch the video", {"UIMailboxPopup/obj_Type01/btn_AdRecieve"}, 1};
    HeadlessScript::Rule mailRow{"mail box: a mail", {}, 1};
    mailRow.target = [] {
        if (!MailAdAnswered()) return std::string("-");
        return MailRowPath([](const qoDB::Mail& m) { return !m.isAd && !m.Read && m.ReceivePossibleTime(); });
    };
    HeadlessScript::Rule receive{"mail box: receive", {}, 1};
    receive.target = [] {
        return MailRoad().chosen ? std::string("UIMailboxPopup/obj_Type01/btn_Receive") : std::string("-");
    };
    HeadlessScript::Rule all{"mail box: receive all", {}, 1};
    all.target = [] {
        UIMailBox_Popup* box = OpenMailBox();
        const bool received = box && box->SelectData() && box->SelectData()->Read && !box->SelectData()->isAd;
        return received ? std::string("UIMailboxPopup/btn_AllReceive") : std::string("-");
    };
    HeadlessScript::Rule close{"mail box: close", {}, 1};
    close.target = [] {
        UIMailBox_Popup* box = OpenMailBox();
        const bool done = box && MailRoad().chosen && box->btn_AllReceiveDis && box->btn_AllReceiveDis->activeSelf();
        return done ? std::string("UIMailboxPopup/btn_Exit") : std::string("-");
    };
    s.beforeClick = [](const std::string& rule) {
        if (rule == "mail box: a mail") MailRoad().chosen = true;
        if (rule == "mail box: close") MailRoad().closed = true;
    };
    s.rules.insert(s.rules.end(), {open, adRow, watch, mailRow, receive, all, close});
    s.goal = [] { return MailRoad().closed && !OpenMailBox() && InLobby(); };
    s.goalText = "back in the lobby after the mail box";
    s.goalReport = MailRoadReport;
    return s;
}

// ---- the mission road ----

struct MissionRoadState {
    bool opened = false;
    bool claimed = false;
    bool closed = false;
    int32_t buildsAtClaim = 0;
    int64_t gemsBefore = -1;
};
MissionRoadState& MissionRoad() {
    static MissionRoadState m;
    return m;
}

UIAllmissionPopup* OpenMissions() {
    return UIAllmissionPopup::GetActive() ? UIAllmissionPopup::GetInst() : nullptr;
}

// From the lobby's mission button into the mission screen: one ready daily mission collected,
// the tab redrawn from the reply, and back to the lobby with the reward applied.
HeadlessScript::Script MissionRoadScript() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "mission-road";
    MissionRoad() = {};
    HeadlessScript::Rule open{"lobby: missions", {}, 1};
    open.when = [] { return InLobby() && !OpenMissions() && !MissionRoad().opened; };
    open.act = [] {
        MissionRoad().opened = true;
        MissionRoad().gemsBefore = PlayerCurrency(EUtil::CurrencyType::Gem);
        if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->OnClick_Mission();
    };
    HeadlessScript::Rule claim{"missions: collect a daily mission", {}, 1};
    claim.target = [] {
        UIAllmissionPopup* p = OpenMissions();
        if (!p || MessageOpen() || MissionRoad().claimed || p->SelectMission != EUtil::MissionType::Daily) return std::string("-");
        const auto& rows = p->Rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] && rows[i]->ShownButton() == "claim")
                return "UIAllmissionPopup/uScrollView/uGrid/ListItem_Mission_" + std::to_string(i) + "/gMain/uCompletedBtn";
        return std::string("-");
    };
    HeadlessScript::Rule close{"missions: close", {}, 1};
    close.target = [] {
        UIAllmissionPopup* p = OpenMissions();
        const bool redrawn = p && MissionRoad().claimed && p->Builds() > MissionRoad().buildsAtClaim && !MessageOpen();
        return redrawn ? std::string("UIAllmissionPopup/Btn_Close") : std::string("-");
    };
    s.beforeClick = [](const std::string& rule) {
        if (rule == "missions: collect a daily mission") {
            MissionRoad().claimed = true;
            if (UIAllmissionPopup* p = OpenMissions()) MissionRoad().buildsAtClaim = p->Builds();
        }
        if (rule == "missions: close") MissionRoad().closed = true;
    };
    s.rules.insert(s.rules.end(), {open, claim, close});
    s.goal = [] { return MissionRoad().closed && !OpenMissions() && InLobby(); };
    s.goalText = "back in the lobby after the missions";
    s.goalReport = [] {
        return LobbyReport() + "; gems " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gem)) + " (was " +
               std::to_string(MissionRoad().gemsBefore) + ")";
    };
    return s;
}

// What one look finds of the rules' targets: the first names of all of them are looked up in one
// walk of the scenes (the look asks for a dozen targets a frame, each a walk of its own before),
// then each path below its named object. Valid for one look: a touch or a step ends the look.
class ShowingTargets {
public:
    explicit ShowingTargets(std::vector<std::vector<std::string>> targets) : targets_(std::move(targets)) {
        std::vector<std::string_view> names;
        for (const auto& list : targets_)
            for (const std::string& t : list) {
                const std::string_view first = std::string_view(t).substr(0, t.find('/'));
                if (std::find(names.begin(), names.end(), first) == names.end()) names.push_back(first);
            }
        names_ = std::move(names);
        found_ = engine::ui::UIDriver::FindActiveEach(names_);
    }
    const std::vector<std::string>& Of(size_t rule) const { return targets_[rule]; }
    // As UIDriver::FindShowing(target).
    engine::GameObject* Find(std::string_view target) const {
        const size_t slash = target.find('/');
        const std::string_view first = target.substr(0, slash);
        const auto it = std::find(names_.begin(), names_.end(), first);
        if (it == names_.end()) return engine::ui::UIDriver::FindShowing(target);
        engine::GameObject* named = found_[static_cast<size_t>(it - names_.begin())];
        if (!named) return nullptr;
        const std::string_view rest = slash == std::string_view::npos ? std::string_view() : target.substr(slash + 1);
        engine::GameObject* found = engine::ui::UIDriver::Find(named, rest);
        return found && found->activeInHierarchy() ? found : nullptr;
    }

private:
    std::vector<std::vector<std::string>> targets_;
    std::vector<std::string_view> names_;  // into targets_
    std::vector<engine::GameObject*> found_;
};

bool Touchable(engine::GameObject* target) {
    engine::GameObject* hit = engine::ui::UICamera::HitTest(engine::ui::UIDriver::ScreenPointOf(target));
    return hit && hit->transform()->IsChildOf(target->transform());
}

// What the screen says, for the road's log: the texts of its title and message labels, each
// quoted, line breaks as "\n".
std::string ScreenTexts(const std::string& screenName) {
    engine::GameObject* screen = engine::ui::UIDriver::FindShowing(screenName);
    if (!screen) return {};
    std::string out;
    for (const char* name : {"label_Title", "desc", "label_Desc"}) {
        engine::GameObject* go = engine::ui::UIDriver::Find(screen, name);
        auto* label = go && go->activeInHierarchy() ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        if (!label || label->text().empty()) continue;
        std::string text;
        for (char c : label->text()) text += c == '\n' ? std::string("\\n") : std::string(1, c);
        out += (out.empty() ? "\"" : " \"") + text + "\"";
    }
    return out;
}


// ---- the shop road ----

struct ShopRoadState {
    int32_t step = 0;
};
ShopRoadState& ShopRoad() {
    static ShopRoadState s;
    return s;
}

// The labels of a popup's rows or texts, for the road's log.
std::string ResultRows() {
    UIStoreResultPopup* p = UIStoreResultPopup::GetInst();
    if (!p) return {};
    std::string out;
    for (const auto& row : p->rows) {
        engine::GameObject* go = row.get();
        engine::GameObject* name = go ? engine::ui::UIDriver::Find(go, "label_Name") : nullptr;
        auto* label = name ? name->GetComponent<engine::ui::UILabel>() : nullptr;
        if (label) out += (out.empty() ? "\"" : ", \"") + label->text() + "\"";
    }
    return out;
}

std::string ToastText() {
    UINotice_Popup* t = UINotice_Popup::GetActive() ? UINotice_Popup::GetInst() : nullptr;
    engine::GameObject* go = t ? t->tObjLabel.get() : nullptr;
    auto* label = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
    return label ? label->text() : std::string();
}

UIListItem_StoreGoods* GoodsRow(const std::vector<engine::Ref<UIListItem_StoreGoods>>& rows, int32_t slotId) {
    for (const auto& r : rows)
        if (r.get() && r->item && r->item->slotId == slotId) return r.get();
    return nullptr;
}

bool NoShopPopup() {
    return !UIStoreBuyPopup::GetActive() && !UIStoreResultPopup::GetActive() && !MessageOpen() &&
           !InappPurchase::Pending() && EconomyRequests::State().shopBuy.empty();
}

// From the lobby's gold button into the normal shop, a gold row bought and its rewards shown, a
// row the server refuses, back to the lobby; the cash shop from the lobby's shop button, a money
// purchase the store refuses (its message shows), the same purchase through the store, its goods
// shown, and back to the lobby.
HeadlessScript::Script ShopRoadScript() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "shop-road";
    ShopRoad() = {};
    auto step = [](int32_t n) { return [n] { return ShopRoad().step == n; }; };
    auto rule = [](std::string name, std::function<bool()> when, std::function<void()> act, int32_t times = 1) {
        HeadlessScript::Rule r{std::move(name), {}, times};
        r.when = std::move(when);
        r.act = std::move(act);
        return r;
    };
    // A purchase the store charged in an earlier run but the game never finished: the lobby entry
    // finishes it and shows what it gave.
    s.beforeClick = [](const std::string& r) {
        if (r != "title: touch to start") return;
        engine::SdkStandIn::Purchase p;
        p.payId = 800000001;
        p.purchasedTime = 1700000000000;
        p.userPayload = "earlier-run-payload";
        p.purchaseToken = "earlier-run-token";
        p.transactionId = "GPA.EARLIER";
        p.storeProductId = "gem.pack.1";
        engine::SdkStandIn::Shared().script().unfinished = {p};
    };
    std::vector<HeadlessScript::Rule> rules;
    rules.push_back(rule("lobby: the unfinished purchase's result",
                         [step] { return step(0)() && UIStoreResultPopup::GetActive() && UIStoreResultPopup::GetInst()->built; },
                         [] {
                             Say("shop-road: unfinished purchase finished at lobby entry, reward result " + ResultRows());
                             UIStoreResultPopup::GetInst()->OnCloseClick();
                         }));
    rules.push_back(rule("lobby: gold shop", [step] {
        return step(0)() && InLobby() && !UIStoreResultPopup::GetActive() && engine::SdkStandIn::Shared().script().unfinished.empty();
    }, [] {
        ShopRoad().step = 1;
        if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->StoreGold();
    }));
    rules.push_back(rule("shop: the gold row",
                         [step] { return step(1)() && UIStore::GetActive() && GoodsRow(UIStore::GetInst()->_nitem_L, 2001) && NoShopPopup(); },
                         [] {
                             ShopRoad().step = 2;
                             UIStore* p = UIStore::GetInst();
                             Say("shop-road: normal shop with " + std::to_string(p->Stores.size()) + " tab(s), gold row price \"" +
                                 GoodsRow(p->_nitem_L, 2001)->uPrice->text() + "\"");
                             p->SelectItem_OnClick(GoodsRow(p->_nitem_L, 2001));
                         }));
    rules.push_back(rule("buy popup: buy", [] { return (ShopRoad().step == 2 || ShopRoad().step == 5 || ShopRoad().step == 9 || ShopRoad().step == 11) && UIStoreBuyPopup::GetActive(); }, [] {
        UIStoreBuyPopup* p = UIStoreBuyPopup::GetInst();
        Say("shop-road: buy popup \"" + p->label_ItemName->text() + "\" for \"" + p->label_cost->text() + "\"");
        ++ShopRoad().step;
        p->OnBuy();
    }, 4));
    rules.push_back(rule("result: close", [] { return (ShopRoad().step == 3 || ShopRoad().step == 12) && UIStoreResultPopup::GetActive() &&
                                                   UIStoreResultPopup::GetInst()->built; }, [] {
        Say("shop-road: reward result " + ResultRows());
        ++ShopRoad().step;
        UIStoreResultPopup::GetInst()->OnCloseClick();
    }, 2));
    rules.push_back(rule("shop: the row the server refuses", [step] { return step(4)() && UIStore::GetActive() && NoShopPopup(); }, [] {
        ShopRoad().step = 5;
        UIStore* p = UIStore::GetInst();
        p->SelectItem_OnClick(GoodsRow(p->_nitems, 2003));
    }));
    rules.push_back(rule("shop: refused, back to the lobby", [step] { return step(6)() && NoShopPopup() && !ToastText().empty(); }, [] {
        Say("shop-road: refused buy says \"" + ToastText() + "\"");
        ShopRoad().step = 7;
        if (UIStore::GetActive()) UIStore::GetInst()->OnCloseClick();
    }));
    rules.push_back(rule("lobby: cash shop", [step] { return step(7)() && InLobby() && !UIStore::GetActive(); }, [] {
        ShopRoad().step = 8;
        // The store refuses the first purchase.
        engine::SdkStandIn::Shared().script().failing.insert("purchase");
        engine::SdkStandIn::Shared().script().failCode = 20018;
        if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->OnClick_Shop();
    }));
    rules.push_back(rule("cash shop: the money row",
                         [] { return (ShopRoad().step == 8 || ShopRoad().step == 10) && UIStore_Cash::GetActive() &&
                                     GoodsRow(UIStore_Cash::GetInst()->nrcitems, 70) && NoShopPopup(); },
                         [] {
                             UIStore_Cash* p = UIStore_Cash::GetInst();
                             Say("shop-road: cash shop with " + std::to_string(p->Stores.size()) + " tab(s), money row price \"" +
                                 GoodsRow(p->nrcitems, 70)->uPrice->text() + "\"");
                             ++ShopRoad().step;
                             p->SelectItem_OnClick(GoodsRow(p->nrcitems, 70));
                         }, 2));
    rules.push_back(rule("cash shop: the store's refusal", [step] { return step(10)() && UICommonPopup::GetActive(); }, [] {
        Say("shop-road: store refusal says " + ScreenTexts("UICommonPopup"));
        engine::SdkStandIn::Shared().script().failing.erase("purchase");
        UICommonPopup::SetActive(false);
    }));
    rules.push_back(rule("cash shop: back to the lobby", [step] { return step(13)() && UIStore_Cash::GetActive() && NoShopPopup(); }, [] {
        ShopRoad().step = 14;
        UIStore_Cash::GetInst()->OnCloseClick();
    }));
    s.rules.insert(s.rules.end(), rules.begin(), rules.end());
    s.goal = [] { return ShopRoad().step == 14 && InLobby() && !UIStore_Cash::GetActive(); };
    s.goalText = "back in the lobby after the gold and money purchases";
    s.goalReport = [] {
        const qoTables* t = Tables();
        if (!t || !t->Userinfo) return LobbyReport();
        return LobbyReport() + "; gems " + std::to_string(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem)) +
               ", gold " + std::to_string(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold));
    };
    return s;
}

// CPU time of the calling thread, for the looks' own cost in the road's log.
int64_t ThreadCpuMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

// Adds the CPU time of the scope to a sum.
class LookTimer {
public:
    explicit LookTimer(int64_t& sum) : sum_(sum), start_(ThreadCpuMicros()) {}
    ~LookTimer() { sum_ += ThreadCpuMicros() - start_; }
    LookTimer(const LookTimer&) = delete;
    LookTimer& operator=(const LookTimer&) = delete;

private:
    int64_t& sum_;
    int64_t start_;
};

// Takes the CPU time of the scope back out of a LookTimer's sum: what the game does in answer to
// a touch or a step is the game's, not the look's.
class LookPause {
public:
    explicit LookPause(int64_t& sum) : sum_(sum), start_(ThreadCpuMicros()) {}
    ~LookPause() { sum_ -= ThreadCpuMicros() - start_; }
    LookPause(const LookPause&) = delete;
    LookPause& operator=(const LookPause&) = delete;

private:
    int64_t& sum_;
    int64_t start_;
};

}  // namespace

std::optional<HeadlessScript::Script> HeadlessScript::BuiltIn(std::string_view name) {
    if (name == "guest-login") return GuestLogin();
    if (name == "guest-login-lobby-tutorial") return GuestLoginLobbyTutorial();
    if (name == "battle-road") return BattleRoad();
    if (name == "daily-road") return DailyRoad();
    if (name == "tower-road") return TowerRoad();
    if (name == "battle-road-mouse") return BattleRoadByMouse();
    if (name == "economy-road") return EconomyRoad();
    if (name == "weekly-road") return WeeklyRoad();
    if (name == "symbol-road") return SymbolRoad();
    if (name == "shop-road") return ShopRoadScript();
    if (name == "mail-road") return MailRoadScript();
    if (name == "mission-road") return MissionRoadScript();
    if (name == "hard-road") return HardRoad();
    if (name == "story-road") return StoryRoad();
    if (name == "charstory-road") return CharStoryRoad();
    return std::nullopt;
}

std::vector<std::string> HeadlessScript::BuiltInNames() {
    return {"guest-login", "guest-login-lobby-tutorial", "battle-road", "battle-road-mouse", "daily-road", "weekly-road", "symbol-road", "economy-road", "tower-road", "shop-road", "mail-road", "mission-road", "hard-road", "story-road", "charstory-road"};
}

HeadlessScript::HeadlessScript(Script script)
    : script_(std::move(script)), fired_(script_.rules.size(), 0), seenFrames_(script_.rules.size(), 0) {}

void HeadlessScript::WakeAfterAnswer() {
    *touched_ = true;
}

void HeadlessScript::RegisterWake() {
    if (wakeRegistered_) return;
    wakeRegistered_ = true;
    auto lookedAfterArrival = std::make_shared<bool>(false);
    // The look is the player's at the drawn frame: a frame that answered a touch, or drew a
    // button the next look will touch (or the goal), is followed by that look at once; so is a
    // frame that took one of the window mouse's posted events while more wait (one lands a frame).
    engine::Runtime::AddFrameCallback(engine::FrameStage::LateUpdate, [weak = std::weak_ptr<bool>(touched_),
                                                                       lookedAfterArrival, this] {
        const auto touched = weak.lock();
        if (!touched) return;
        const bool mouse = engine::render::WindowHost::mousePending();
        bool ready = false;
        {
            LookTimer timer(lookCpuMicros_);
            ready = !*touched && !mouse && TargetReady();
        }
        if (*touched || mouse || ready) engine::Runtime::WakeMainLoop();
        *touched = mouse;  // the frame that takes the last event answers it: its look follows too
        *lookedAfterArrival = false;
    });
    // A reply handled between frames may have put up what the next look touches: the player looks
    // once after it (once a frame at most, so a flood of pushes costs one look a frame).
    engine::Runtime::AddArrivalDrain([weak = std::weak_ptr<bool>(touched_), looked = lookedAfterArrival, this] {
        const auto touched = weak.lock();
        if (!touched || *looked) return;
        *looked = true;
        bool ready = false;
        {
            LookTimer timer(lookCpuMicros_);
            ready = TargetReady();
        }
        if (ready) engine::Runtime::WakeMainLoop();
    });
}

// The targets of each rule that may still touch a button, as this look sees them (none for the
// others).
static std::vector<std::vector<std::string>> LookTargets(const HeadlessScript::Script& script,
                                                         const std::vector<int32_t>& fired) {
    std::vector<std::vector<std::string>> out(script.rules.size());
    for (size_t i = 0; i < script.rules.size(); ++i) {
        const HeadlessScript::Rule& rule = script.rules[i];
        if (fired[i] >= rule.maxTimes || rule.act) continue;
        out[i] = rule.target ? std::vector<std::string>{rule.target()} : rule.targets;
    }
    return out;
}

bool HeadlessScript::TargetReady() const {
    if (reached_) return false;
    if (engine::render::WindowHost::isOpen() && engine::render::WindowHost::mousePending()) return false;
    if (script_.goal && script_.goal()) return true;
    const ShowingTargets showing(LookTargets(script_, fired_));
    for (size_t i = 0; i < script_.rules.size(); ++i) {
        const Rule& rule = script_.rules[i];
        // Steps without a button are looked at by the look only (their conditions may count).
        if (fired_[i] >= rule.maxTimes || rule.act) continue;
        for (const std::string& t : showing.Of(i)) {
            engine::GameObject* target = showing.Find(t);
            if (!target) continue;
            if (seenFrames_[i] + 1 >= kSettleFrames && Touchable(target)) return true;
            break;
        }
    }
    return false;
}

int32_t HeadlessScript::steps() const {
    int32_t n = 0;
    for (int32_t fired : fired_) n += fired;
    return n;
}

bool HeadlessScript::Tick() {
    if (reached_) return true;
    bool reached = false;
    {
        LookTimer timer(lookCpuMicros_);
        ++looks_;
        reached = TickLook();
    }
    // The looks' own cost, for the road's CPU split (the benchmarks read it from the log).
    if (reached)
        Say(script_.name + ": the looks took " + std::to_string(lookCpuMicros_ / 1000) + " ms of CPU in " +
            std::to_string(looks_) + " looks");
    return reached;
}

bool HeadlessScript::TickLook() {
    RegisterWake();
    // In a window every touch is the window's mouse: the screens answer once it has landed.
    const bool window = engine::render::WindowHost::isOpen();
    if (window && engine::render::WindowHost::mousePending()) return false;
    if (script_.goal && script_.goal()) {
        reached_ = true;
        LookPause pause(lookCpuMicros_);
        Say(script_.name + ": " + script_.goalText);
        if (script_.goalReport) Say(script_.name + ": " + script_.goalReport());
        return true;
    }
    const ShowingTargets showing(LookTargets(script_, fired_));
    for (size_t i = 0; i < script_.rules.size(); ++i) {
        const Rule& rule = script_.rules[i];
        if (fired_[i] >= rule.maxTimes) continue;
        if (rule.act) {
            if (!rule.when || !rule.when()) {
                seenFrames_[i] = 0;
                continue;
            }
            if (++seenFrames_[i] < kSettleFrames) continue;
            seenFrames_[i] = 0;
            ++fired_[i];
            LookPause pause(lookCpuMicros_);
            Say(script_.name + ": " + rule.name);
            rule.act();
            WakeAfterAnswer();
            break;
        }
        engine::GameObject* target = nullptr;
        std::string path;
        for (const std::string& t : showing.Of(i)) {
            if ((target = showing.Find(t))) {
                path = t;
                break;
            }
        }
        if (!target) {
            seenFrames_[i] = 0;
            continue;
        }
        if (++seenFrames_[i] < kSettleFrames) continue;
        // Only what a player could touch: the topmost object under the button's centre must be
        // the button or a part of it. A covered button (a popup or a spinner over it) waits.
        if (!Touchable(target)) continue;
        seenFrames_[i] = 0;
        const std::string says = ScreenTexts(path.substr(0, path.find('/')));
        ++fired_[i];
        LookPause pause(lookCpuMicros_);
        if (script_.beforeClick) script_.beforeClick(rule.name);
        Say(script_.name + ": " + rule.name + " (" + path + ")" + (says.empty() ? "" : " " + says));
        engine::render::Screenshots::CaptureNow(rule.name);  // with --screenshot: the screen as touched
        if (window) {
            const auto px = engine::render::WindowHost::WindowPointOf(engine::ui::UIDriver::ScreenPointOf(target));
            engine::render::WindowHost::PostClick(px.x, px.y);
        } else if (!engine::ui::UIDriver::Click(target)) {
            Say(script_.name + ": the touch of " + path + " reached something else");
        }
        WakeAfterAnswer();
        // One click a frame: the screens answer before the next look.
        break;
    }
    return false;
}
