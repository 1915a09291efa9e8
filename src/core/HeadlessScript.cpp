#include "core/HeadlessScript.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

#include "battle/client/GameLogic_Client.h"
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
#include "engine/ui/UILabel.h"
#include "screens/adventure/UIWorldMap.h"
#include "screens/adventure/UIWorldMap_Story.h"
#include "screens/formation/FormationEntry.h"
#include "screens/formation/UIFormation.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/LobbyNavigation.h"
#include "screens/pve/UIDailyDungeon.h"
#include "screens/pve/UIDispatch.h"
#include "screens/pve/UIDispatchDetail.h"
#include "net/EconomyRequests.h"
#include "state/Unitinfo.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/BattleStartRecords.h"
#include "state/EventManager.h"
#include "state/LobbyEvents.h"
#include "state/RPro.h"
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
           " arena points " + text(hud->uArenaPoint) + " mail badge " +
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
    s.rules.insert(s.rules.end(), {mapOpen, chapter, stageRow, ready, open, start, autoButton, autoOn, exit});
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

}  // namespace

std::optional<HeadlessScript::Script> HeadlessScript::BuiltIn(std::string_view name) {
    if (name == "guest-login") return GuestLogin();
    if (name == "guest-login-lobby-tutorial") return GuestLoginLobbyTutorial();
    if (name == "battle-road") return BattleRoad();
    if (name == "daily-road") return DailyRoad();
    if (name == "battle-road-mouse") return BattleRoadByMouse();
    if (name == "economy-road") return EconomyRoad();
    if (name == "story-road") return StoryRoad();
    return std::nullopt;
}

std::vector<std::string> HeadlessScript::BuiltInNames() {
    return {"guest-login", "guest-login-lobby-tutorial", "battle-road", "battle-road-mouse", "daily-road", "economy-road", "story-road"};
}

HeadlessScript::HeadlessScript(Script script)
    : script_(std::move(script)), fired_(script_.rules.size(), 0), seenFrames_(script_.rules.size(), 0) {}

void HeadlessScript::WakeAfterAnswer() {
    *touched_ = true;
}

void HeadlessScript::RegisterWake() {
    if (wakeRegistered_) return;
    wakeRegistered_ = true;
    // The look is the player's at the drawn frame: a frame that answered a touch, or drew a
    // button the next look will touch (or the goal), is followed by that look at once; so is a
    // frame that took one of the window mouse's posted events while more wait (one lands a frame).
    engine::Runtime::AddFrameCallback(engine::FrameStage::LateUpdate, [weak = std::weak_ptr<bool>(touched_), this] {
        const auto touched = weak.lock();
        if (!touched) return;
        const bool mouse = engine::render::WindowHost::mousePending();
        if (*touched || mouse || TargetReady()) engine::Runtime::WakeMainLoop();
        *touched = mouse;  // the frame that takes the last event answers it: its look follows too
    });
}

bool HeadlessScript::TargetReady() const {
    if (reached_) return false;
    if (engine::render::WindowHost::isOpen() && engine::render::WindowHost::mousePending()) return false;
    if (script_.goal && script_.goal()) return true;
    for (size_t i = 0; i < script_.rules.size(); ++i) {
        const Rule& rule = script_.rules[i];
        // Steps without a button are looked at by the look only (their conditions may count).
        if (fired_[i] >= rule.maxTimes || rule.act) continue;
        const std::vector<std::string> targets = rule.target ? std::vector<std::string>{rule.target()} : rule.targets;
        for (const std::string& t : targets) {
            engine::GameObject* target = engine::ui::UIDriver::FindShowing(t);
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
    RegisterWake();
    // In a window every touch is the window's mouse: the screens answer once it has landed.
    const bool window = engine::render::WindowHost::isOpen();
    if (window && engine::render::WindowHost::mousePending()) return false;
    if (script_.goal && script_.goal()) {
        reached_ = true;
        Say(script_.name + ": " + script_.goalText);
        if (script_.goalReport) Say(script_.name + ": " + script_.goalReport());
        return true;
    }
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
            Say(script_.name + ": " + rule.name);
            rule.act();
            WakeAfterAnswer();
            break;
        }
        engine::GameObject* target = nullptr;
        std::string path;
        const std::vector<std::string> targets = rule.target ? std::vector<std::string>{rule.target()} : rule.targets;
        for (const std::string& t : targets) {
            if ((target = engine::ui::UIDriver::FindShowing(t))) {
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
