#include "roads/player/HeadlessScript.h"

#include "base/CsFormat.h"
#include "roads/InventoryRoad.h"
#include "roads/MiniGameRoad.h"
#include "roads/BondRoad.h"
#include "roads/CollectionRoad.h"
#include "roads/ConsoleRoad.h"
#include "roads/GuildWarRoad.h"
#include "roads/MissionMailRoad.h"
#include "roads/GuildRaidRoad.h"
#include "roads/kit/RoadKit.h"
#include "roads/WorldRaidRoad.h"
#include "roads/NoSpellArenaRoad.h"
#include "roads/PremiumArenaRoad.h"
#include "roads/ReplayRoad.h"
#include "roads/MayhemArenaRoad.h"
#include "roads/FriendlyRoomRoad.h"
#include "roads/RankingRoad.h"
#include "roads/PlayersDayRoad.h"
#include "screens/shop/purchase/UIFirstPaid_Popup.h"
#include "screens/shop/ShopUi.h"
#include "screens/arena/UIArenaRewardPopup.h"
#include "roads/AltarRoad.h"

#include <time.h>

#include <algorithm>
#include <memory>
#include <span>
#include <utility>

#include "battle/board/BoardPresenter.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/realtime/frame/FreeBattleCameras.h"
#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/hud/UIBmodeGuide.h"
#include "engine/GameObject.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "battle/realtime/hud/UIFreeBattleUnitMarks.h"
#include "battle/scene/BattleScene.h"
#include "core/Managers.h"
#include "core/SoundManager.h"
#include "engine/Audio.h"
#include "core/CFunc.h"
#include "data/CData.h"
#include "core/StageManager.h"
#include "core/WindowBattlePlayer.h"
#include "core/enums/SystemEnums.h"
#include "diagnostics/Debug.h"
#include "engine/Log.h"
#include "engine/LoopStamp.h"
#include "battle/hud/UIBattlePause.h"
#include "engine/Runtime.h"
#include "engine/render/Screenshots.h"
#include "engine/render/WindowHost.h"
#include "engine/ui/UICamera.h"
#include "screens/spells/UIDirection_Spell.h"
#include "engine/ui/UIDriver.h"
#include "engine/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/adventure/UIStorymodePopup.h"
#include "screens/adventure/UIWorldMap.h"
#include "screens/arena/ArenaHub.h"
#include "screens/battle_result/UIPVPMathing.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/arena/UIArena_Tower.h"
#include "screens/arena/UIFairArenaPopup.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIScrollView3.h"
#include "state/ArenaRecords.h"
#include "state/ArenaOpponents.h"
#include "screens/adventure/UIWorldMap_Story.h"
#include "screens/equipment/UIItemPopups.h"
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
#include "screens/shop/summon/UIGacha.h"
#include "screens/shop/summon/UISummonPopup.h"
#include "state/SummonRecords.h"
#include "state/ShopRecords.h"
#include "engine/host/SdkStandIn.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "net/EconomyRequests.h"
#include "net/SocketManager.h"
#include "state/Unitinfo.h"
#include "screens/pve/UITower.h"
#include "screens/pve/UISymbolTower.h"
#include "screens/pve/UIWeeklyDungeon.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/lobby/UIUserInfoPopup.h"
#include "screens/missions/UIAttendance28Days_Popup.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/missions/UIMailBox_Popup.h"
#include "screens/events/EventPanels.h"
#include "screens/events/EventSpecialTimePanel.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/UIGuildAttendance.h"
#include "screens/guild/UIGuildDonation.h"
#include "screens/guild/UIGuildCreation.h"
#include "screens/guild/UIGuildMainPopup.h"
#include "screens/guild/UIGuildSearch.h"
#include "screens/guild/UIGuildSettings.h"
#include "ui/framework/UILoadingPopup.h"
#include "screens/units/UIUnitList.h"
#include "screens/units/UnitInfoPanes.h"
#include "screens/units/UnitAnimation.h"
#include "state/EquipmentItem.h"
#include "state/UnitStat.h"
#include "platform/SDKManager.h"
#include "state/MailNoticeRecords.h"
#include "state/DungeonRecords.h"
#include "state/PassAttendanceRecords.h"
#include "state/BattleStartRecords.h"
#include "state/GuildRecords.h"
#include "state/EventManager.h"
#include "state/LobbyEvents.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UIWaitingRoom_Popup.h"
#include "screens/units/UnitPresentations.h"
#include "story/UICutScene.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialPopups.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINetworkPopup.h"

namespace RoadKit {
namespace {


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

// ---- the tutorial roads ----

bool TutorialSaved(int32_t id) {
    const qoTables* t = RPro::LT();
    return t && t->CompleteTutorials &&
           std::find(t->CompleteTutorials->begin(), t->CompleteTutorials->end(), id) != t->CompleteTutorials->end();
}

// A new account (the local servers' account "new") logs in; the lobby's arrival
// starts the stage tutorial that is due, whose guide line and info popup are read and closed, and whose save
// step the server records ("game:savetuto"); the road ends in the lobby with the tutorial done.
// With skip, the tutorial's skip button and its notice jump to the skip point instead.
HeadlessScript::Script TutorialRoad(bool skip) {
    HeadlessScript::Script s = GuestLogin();
    s.name = skip ? "tutorial-skip-road" : "tutorial-road";
    s.rules.insert(s.rules.begin(), HeadlessScript::Rule{"tutorial: guide", {"UITutorial/UICutScene_Ingame/BtnNext"}, 1});
    // The summon tutorial that follows: the click window over the lobby bar's summon button, then
    // (in free mode) the summon screen's own exit.
    auto stepKind = [] {
        const Tutorial::TutorialController* c = Tutorial::TutorialController::Existing();
        const Tutorial::TutorialSequence* step = c && c->CurrentTutorialGroup ? c->CurrentTutorialGroup->CurrentSequence() : nullptr;
        return step ? std::string(step->Kind()) : std::string();
    };
    HeadlessScript::Rule clickWindow{"tutorial: click window", {}, 12};
    // The lobby's click steps once their target shows, and the first battle's touches of one
    // unit, block or the turn-end button through the same window.
    clickWindow.target = [stepKind] {
        const std::string kind = stepKind();
        const bool battleClick = kind == "UnitClickSequence" || kind == "BlockClickSequence" || kind == "TurnEndClickSequence" ||
                                 kind == "SkillCardClickSequence" || kind == "SkillClickSequence";
        return (kind == "LobbyButtonClickSequence" && Tutorial::TutorialFunc::posCheck) || battleClick
                   ? std::string("UITutorial/ClickPos")
                   : std::string();
    };
    // The spell-symbol presentation, once it takes a touch.
    HeadlessScript::Rule symbolNext{"tutorial: spell symbol next", {}, 1};
    symbolNext.target = [] {
        return UIDirection_Spell::GetActive() && UIDirection_Spell::GetInst()->touchEnable ? std::string("UIDirection_Spell/obj_BtnNext")
                                                                                          : std::string();
    };
    HeadlessScript::Rule resultExit{"tutorial: battle result exit",
                                    {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    HeadlessScript::Rule summonExit{"tutorial: summon exit", {}, 1};
    summonExit.target = [stepKind] {
        return stepKind() == "ActiveButtonClickSequence" ? std::string("UISummonPopup/gTop/btn_Exit") : std::string();
    };
    s.rules.insert(s.rules.begin(), {clickWindow, summonExit, resultExit, symbolNext});
    if (!skip) {
        // The first start plays the intro video to its end, which starts the introduction: the
        // staged fight, its conversation, the start banner and the welcome box, saved on the
        // device; its last step brings back the intro video, which may then be skipped.
        for (HeadlessScript::Rule& r : s.rules)
            if (r.name == "intro video: skip") {
                r.targets.clear();
                r.target = [] {
                    return CFunc::GetLocalMemoryBool(CData::StartTutoLocalKey) ? std::string("VideoObj/SkipBtn") : std::string();
                };
            }
        std::vector<HeadlessScript::Rule> intro = StoryRules(false);
        intro.push_back({"tutorial: start banner", {"UITutorialStart/btn_Next"}, 1});
        intro.push_back({"tutorial: welcome box", {"UITutorial_Dialogue/btn_Next"}, 1});
        s.rules.insert(s.rules.begin(), intro.begin(), intro.end());
    }
    if (skip) {
        HeadlessScript::Rule skipButton{"tutorial: skip", {"UITutorial/UITutorialSkipButton"}, 1};
        skipButton.target = [] {
            return Tutorial::UITutorialPopup::GetActive() ? std::string("UITutorial/UITutorialSkipButton") : std::string();
        };
        HeadlessScript::Rule confirm{"tutorial: skip notice", {"UISkipNoticePopup/Btn_Confirm"}, 2};
        // The first battle is skipped from the battle's own skip button once its first touch waits.
        HeadlessScript::Rule battleSkip{"tutorial: battle skip", {}, 1};
        battleSkip.target = [stepKind] {
            return Tutorial::TutorialController::IsTutorialId(3) && stepKind() == "UnitClickSequence"
                       ? std::string("HUD_Battle/UIBattle/UIBattleOption/Buttons/btn_TutoSkip")
                       : std::string();
        };
        s.rules.insert(s.rules.begin(), {battleSkip, skipButton, confirm});
    } else {
        HeadlessScript::Rule info{"tutorial: info popup", {"UITutorialInfo_PopUp/obj_BtnConfirm"}, 1};
        HeadlessScript::Rule battleGuide{"tutorial: battle guide", {"UIBmodeGuidePopup/btn_Exit"}, 1};
        HeadlessScript::Rule spellGuide{"tutorial: spell guide", {"UICutSceneGuidePopup/btn_Exit"}, 1};
        s.rules.insert(s.rules.begin(), {info, battleGuide, spellGuide});
    }
    s.goal = [skip] {
        return InLobby() && TutorialSaved(3) && TutorialSaved(14) && TutorialSaved(15) && !Tutorial::TutorialController::IsTutorial() &&
               (skip || (CFunc::GetLocalMemoryBool("IntroTuto_1") && CFunc::GetLocalMemoryBool("IntroTuto_2")));
    };
    s.goalText = skip ? "the tutorial skipped to its save, back in the lobby" : "the tutorial played to its save, back in the lobby";
    s.goalReport = [] {
        const qoTables* t = RPro::LT();
        std::string intro;
        for (const char* id : {"1", "2"})
            if (CFunc::GetLocalMemoryBool(std::string(CData::IntroTutoLocalKey) + id)) intro += std::string(" ") + id;
        return LobbyReport() + "; last tutorial " + std::to_string(t ? t->LastClearTutorialID : 0) +
               "; introduction saved on the device:" + (intro.empty() ? std::string(" none") : intro);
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


// ---- story scenes ----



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
        if (UIFormation::GetActive() || !InLobbyWithoutBattle()) return false;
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
    // The units' floating icons stand in the tag node the UI root took from the battle HUD.
    HeadlessScript::Rule icons{"battle: unit icons", {}, 1};
    icons.when = [] {
        const UI* ui = UI::Inst();
        const engine::GameObject* tag = ui ? ui->tUITag.get() : nullptr;
        const BattleClient::GameLogic_Client* c = RunningBattle();
        return tag && c && c->IsGameStart && tag->transform()->childCount() > 0;
    };
    icons.act = [] {
        const engine::GameObject* tag = UI::Inst()->tUITag.get();
        const engine::Transform* parent = tag->transform()->parent();
        Say("battle-road: unit icons in " + (parent ? parent->name() + "/" : std::string()) + tag->name() + " (" +
            std::to_string(tag->transform()->childCount()) + ")");
    };
    s.rules.insert(s.rules.end(),
                   {mapOpen, chapter, stageRow, ready, open, start, autoButton, autoOn, effect, icons, exit});
    const auto story = StoryRules(true);
    s.rules.insert(s.rules.end(), story.begin(), story.end());
    // The cheap conditions first: the goal is asked every look, and InLobby reads a dozen screens.
    s.goal = [] {
        return BattleScene::BattleSceneRoot::FinishedBattles() >= 1 && !Story::IsCutSceneOpen() && InLobby();
    };
    s.goalText = "back in the lobby after the battle";
    s.goalReport = RoadReport;
    s.outcome = RoadOutcome;
    return s;
}

// The battle road's player, whose stage-clear tutorial of the stage it clears is due (the local
// servers' account "stage-tutorial"): back in the lobby the tutorial starts, its scripted battle ends
// into its result and its save, and its last step leaves the result for the next stage: the
// lobby, then that stage's formation, which the road closes back to the lobby.
HeadlessScript::Script TutorialNextStageRoad() {
    HeadlessScript::Script s = BattleRoad();
    s.name = "tutorial-next-stage-road";
    // The tutorial plays its battle itself, to its end: the battle road's player leaves auto play
    // alone there.
    for (HeadlessScript::Rule& r : s.rules)
        if (r.name == "battle: auto on" && r.when)
            r.when = [when = r.when] { return !Tutorial::TutorialController::IsTutorial() && !TutorialSaved(16) && when(); };
    static int32_t formationStage = 0;
    formationStage = 0;
    auto shownStage = [] {
        const UIFormation* f = UIFormation::GetActive() ? UIFormation::GetInst() : nullptr;
        return f && f->info && f->info->Extra ? f->info->Extra->StroyPvEId : 0;
    };
    // Ahead of the battle road's own start: the next stage's formation is only looked at.
    HeadlessScript::Rule close{"formation: close", {}, 1};
    close.target = [shownStage] {
        const qoTables* t = RPro::LT();
        const bool next = t && t->Userinfo && shownStage() == t->Userinfo->nextNormalStoryPvEId;
        return next && TutorialSaved(16) && !Tutorial::TutorialController::IsTutorial() && !MessageOpen()
                   ? std::string("UIFormation/btn_Close")
                   : std::string();
    };
    auto before = s.beforeClick;
    s.beforeClick = [before, shownStage](const std::string& rule) {
        if (before) before(rule);
        if (rule != "formation: close") return;
        formationStage = shownStage();
        Say("tutorial-next-stage-road: the formation of stage " + std::to_string(formationStage) + " closed");
    };
    s.rules.insert(s.rules.begin(), close);
    s.goal = [] {
        return formationStage > 0 && TutorialSaved(16) && !Tutorial::TutorialController::IsTutorial() &&
               !UIFormation::GetActive() && InLobby();
    };
    s.goalText = "the tutorial's result led to the next stage's formation, back in the lobby";
    s.goalReport = [] {
        const qoTables* t = RPro::LT();
        return RoadReport() + "; last tutorial " + std::to_string(t ? t->LastClearTutorialID : 0) +
               "; next stage's formation " + std::to_string(formationStage);
    };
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
    // The application to the background and back once the battle plays on auto: the battle waits
    // on its pause panel for the player's continue, which puts auto back.
    HeadlessScript::Rule away{"battle: to the background and back", {}, 1};
    away.when = [] {
        const BattleClient::GameLogic_Client* client = BattleClient::GameLogic_Total::CurrentClient();
        return client && client->IsGameStart && !client->IsGameEnd() && client->IsFullAuto() &&
               !BattleClient::UIBattlePause::GetActive() && !MessageOpen();
    };
    away.act = [] {
        engine::Runtime::SetPaused(true);
        engine::Runtime::SetPaused(false);
    };
    HeadlessScript::Rule resume{"battle: continue", {"UIBattlePause/Btn_Continue"}, 1};
    // Under the pause panel the player reaches no auto switch.
    HeadlessScript::Rule autoOnUnpaused = autoOn;
    autoOnUnpaused.when = [when = autoOn.when] { return !BattleClient::UIBattlePause::GetActive() && when(); };
    s.rules.insert(s.rules.end(), {enter, start, formation, autoButton, autoOnUnpaused, away, resume, exit});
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

int32_t PlayerTowerFloor() {
    const qoTables* t = Tables();
    return t && t->Userinfo ? t->Userinfo->LastTowerFloor : 0;
}
int32_t& TowerRoadStartFloor() {
    static int32_t floor = 0;
    return floor;
}

// From the lobby into the infinity tower, the player's floor, its formation and start, the
// real-time battle to its end request, the result screen and back to the lobby.
HeadlessScript::Script TowerRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "tower-road";
    HeadlessScript::Rule enter{"lobby: infinity tower", {}, 1};
    enter.when = [] { return InLobby() && FreeBattle::FreeBattleSceneRoot::SentBattles() == 0 && !UITower::GetActive(); };
    enter.act = [] {
        TowerRoadStartFloor() = PlayerTowerFloor();
        LobbyNavigation::GoContents(EUtil::UserContents::Tower);
    };
    HeadlessScript::Rule battle{"tower: battle", {"UITower/btnOK"}, 1};
    HeadlessScript::Rule start{"formation: start", {"UIFormation/Btn_Start"}, 2};
    // The battle's HUD: the speed button, then a pause and its continue.
    // The first floor's guide: two pages in each of its three stages.
    HeadlessScript::Rule guide{"battle: guide next", {"UIBmodeGuide/Btn_Next"}, 6};
    HeadlessScript::Rule speed{"battle: speed", {"UI_FreeBattle/UIBattleOption/obj_Speed/Btn_Speed"}, 1};
    HeadlessScript::Rule pause{"battle: pause", {"UI_FreeBattle/UIBattleOption/Btn_Pause"}, 1};
    HeadlessScript::Rule resume{"battle: continue", {"UIBattlePause/Btn_Continue"}, 2};
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    // The application to the background and back while the battle runs: it waits paused for the
    // player's continue.
    HeadlessScript::Rule away{"battle: to the background and back", {}, 1};
    away.when = [] {
        FreeBattle::FreeBattleSceneRoot* root = FreeBattle::FreeBattleSceneRoot::Current();
        return root && root->Battle() && root->Battle()->IsGameStart && !root->Battle()->Pause &&
               !FreeBattle::UIBmodeGuide::GetActive() && !BattleClient::UIBattlePause::GetActive();
    };
    away.act = [] {
        engine::Runtime::SetPaused(true);
        engine::Runtime::SetPaused(false);
    };
    // A finger dragged over the field once the battle runs: the touch camera turns.
    HeadlessScript::Rule drag{"battle: drag the camera", {}, 1};
    drag.when = [] {
        FreeBattle::FreeBattleSceneRoot* root = FreeBattle::FreeBattleSceneRoot::Current();
        return root && root->Battle() && root->Battle()->IsGameStart && !root->Battle()->Pause &&
               !FreeBattle::UIBmodeGuide::GetActive() && engine::GameObject::Find(FreeBattle::FreeBattleCamera::kObjectName);
    };
    drag.act = [] {
        engine::Input::InjectTouch(7, engine::TouchPhase::Began, {640, 420});
        engine::Input::InjectTouch(7, engine::TouchPhase::Moved, {760, 400});
        engine::Input::InjectTouch(7, engine::TouchPhase::Ended, {760, 400});
    };
    s.rules.insert(s.rules.end(), {enter, battle, start, guide, speed, pause, resume, away, drag, exit});
    // A won floor reopens the tower once the lobby is loaded; a refused end leaves the player in
    // the lobby on the same floor.
    s.goal = [] {
        if (!InLobby() || FreeBattle::FreeBattleSceneRoot::SentBattles() < 1) return false;
        return PlayerTowerFloor() == TowerRoadStartFloor() || (UITower::GetActive() && !MessageOpen());
    };
    s.goalText = "back in the lobby after the tower battle";
    s.goalReport = [] {
        return LobbyReport() + "; tower floor " + std::to_string(PlayerTowerFloor()) +
               (UITower::GetActive() ? "; the tower reopened" : "") + "; unit icons " +
               std::to_string(FreeBattle::UI_Icon_CharRT::IconsMade()) + "; figures shown " +
               std::to_string(FreeBattle::UI_LobbyBattleDamage::FiguresShown()) + "; camera drags " +
               std::to_string(FreeBattle::FreeBattleCamera::Drags()) + "; effect plays " +
               std::to_string(FreeBattle::FreeBattleEffectManager::Plays()) + "; skill step plays " +
               std::to_string(FreeBattle::FreeBattleEffectManager::StepPlays());
    };
    return s;
}

// ---- the arena road ----

struct ArenaRoadState {
    int32_t phase = 0;  // 0 the colosseum, 1 the fair arena, 2 its matching
    bool defenceRowSeen = false;
    bool historySeen = false;
    bool reopenedByHand = false;  // the road opened the hub again itself after the battle
};
ArenaRoadState& ArenaRoad() {
    static ArenaRoadState a;
    return a;
}

int32_t ArenaBattlesDone() {
    return BattleScene::BattleSceneRoot::FinishedBattles() + FreeBattle::FreeBattleSceneRoot::SentBattles();
}

// "name: N units" of the first defence record row that shows its attacker's units; empty while none does.
std::string DefenceRowText() {
    UIArena_Tower* w = UIArena_Tower::GetActive() ? UIArena_Tower::GetInst() : nullptr;
    if (!w || !w->grid_Records) return {};
    for (UIListItem_ArenaTowerRecord* row : w->grid_Records->GetComponentsInChildren<UIListItem_ArenaTowerRecord>())
        if (row->grid_Char && row->grid_Char->transform()->childCount() > 0 && row->label_UserName)
            return row->label_UserName->text() + ": " + std::to_string(row->grid_Char->transform()->childCount()) + " units";
    return {};
}

// "left against right" of the first fair history row whose two panels show their players.
std::string HistoryRowText() {
    UIFairArenaHistoryPopup* h = UIFairArenaHistoryPopup::GetActive() ? UIFairArenaHistoryPopup::GetInst() : nullptr;
    if (!h || !h->svView) return {};
    for (UIListItem_ArenaRecord* row : h->svView->GetComponentsInChildren<UIListItem_ArenaRecord>()) {
        auto side = [](const ReplayUserInfoComponent* p) {
            if (!p || !p->_data || !p->label_NickName || p->label_NickName->text().empty()) return std::string();
            return p->label_NickName->text() + " (" + std::to_string(p->grid_Chs ? p->grid_Chs->transform()->childCount() : 0) +
                   " units)";
        };
        const std::string left = side(row->comLeft.get()), right = side(row->comRight.get());
        if (!left.empty() && !right.empty()) return left + " against " + right;
    }
    return {};
}

// The fair arena's battle: the server's relayed battle scene, entered after the match.
bool InFairArenaBattle() {
    StageManager* stage = Managers::I() ? Managers::I()->StageMgr() : nullptr;
    return stage && stage->CurrentSceneType() == EUtil::SceneType::BattleZone &&
           UIFairArenaPopup::RunningEvent() != nullptr;
}

// From the lobby's PvP button into the hub and the colosseum: its tier rewards, its ranking (paged
// to the second page) and records tabs, an opponent's challenge through the formation into the
// colosseum's battle, played to its result and back in the lobby; then from the
// hub into the fair arena, its formation and start, the matching and the server's relayed battle.
HeadlessScript::Script ArenaRoadScript(bool fairArena) {
    HeadlessScript::Script s = GuestLogin();
    s.name = fairArena ? "arena-road" : "colosseum-road";
    RetryFromState(s, ArenaRoad);
    ArenaRoad() = {};
    auto at = [](int32_t phase, std::function<bool()> when, std::string path) {
        return [phase, when = std::move(when), path = std::move(path)] {
            return ArenaRoad().phase == phase && when() ? path : std::string();
        };
    };
    auto rule = [](std::string name, std::function<std::string()> target, int32_t times = 1) {
        HeadlessScript::Rule r{std::move(name), {}, times};
        r.target = std::move(target);
        return r;
    };
    const auto lobbyFree = [] {
        return InLobby() && !UIOutDoor_PVP::GetActive() && !UIFairArenaPopup::GetActive() &&
               !UIArena_Tower::GetActive() && !UIFormation::GetActive() && !MessageOpen();
    };
    const auto notice = [] {
        if (UITierChangePopup::GetActive()) return std::string("UITierChangePopup/btn_Exit");
        if (UISeasonEndPopup::GetActive()) return std::string("UISeasonEndPopup/btn_Exit");
        if (UISeasonStartPopup::GetActive()) return std::string("UISeasonStartPopup/btn_Exit");
        // A notice's granted rewards, listed once more after it.
        if (UIArena_Tower::GetActive() && UIStoreResultPopup::GetActive()) return std::string("UIStoreResultPopup/btn_Close");
        return std::string();
    };
    const auto towerIdle = [notice] {
        return UIArena_Tower::GetActive() && notice().empty() && !UIFormation::GetActive() &&
               !UIArenaRewardPopup::GetActive() && !MessageOpen();
    };
    const auto tower = [] { return UIArena_Tower::GetActive() ? UIArena_Tower::GetInst() : nullptr; };
    s.rules.push_back(rule("lobby: PvP hub", at(0, lobbyFree, "Btn_OutDoorPVP/UnLock")));
    s.rules.push_back(rule("PvP hub: colosseum", at(0, [] { return UIOutDoor_PVP::GetActive() && !UIArena_Tower::GetActive() && ArenaBattlesDone() == 0; },
                                                   "UIOutDoor_PVP/sv/Row_Colloseum/btn_Enter")));
    s.rules.push_back(rule("colosseum: season notice", notice, 6));
    s.rules.push_back(rule("colosseum: tier rewards", at(0, [towerIdle] { return towerIdle() && ArenaBattlesDone() == 0; },
                                                        "UIArena_Tower/obj_MyInfo/btn_TierReward")));
    s.rules.push_back(rule("tier rewards: close", [] {
        return UIArenaRewardPopup::GetActive() ? std::string("UIArenaRewardPopup/btn_Exit") : std::string();
    }));
    s.rules.push_back(rule("colosseum: ranking", at(0, [towerIdle] { return towerIdle() && ArenaBattlesDone() == 0; }, "UIArena_Tower/Tab_Ranking")));
    // The list is scrolled, not touched: no button brings its last row into view.
    s.rules.push_back(StepWhen("colosseum: ranking to its last row",
                           [towerIdle, tower] {
                               UIArena_Tower* w = tower();
                               return towerIdle() && w && w->_curTabIndex == 1 && w->_rankDatas.size() == 20;
                           },
                           [tower] {
                               if (UIArena_Tower* w = tower())
                                   if (w->list_Ranking) w->list_Ranking->FirstOnChild(19);
                           }));
    s.rules.push_back(rule("colosseum: records", at(0, [towerIdle, tower] {
        UIArena_Tower* w = tower();
        return towerIdle() && w && w->_rankDatas.size() > 20 && w->_curTabIndex == 1;
    }, "UIArena_Tower/Tab_Records")));
    s.rules.push_back(StepWhen("colosseum: a defence record shows its attacker's units", [towerIdle] {
        return ArenaRoad().phase == 0 && !ArenaRoad().defenceRowSeen && towerIdle() && !DefenceRowText().empty();
    }, [] {
        ArenaRoad().defenceRowSeen = true;
        Say("arena-road: a defence record shows its attacker " + DefenceRowText());
    }));
    s.rules.push_back(rule("colosseum: opponents", at(0, [towerIdle, tower] {
        UIArena_Tower* w = tower();
        return towerIdle() && w && w->_curTabIndex == 2 && w->obj_Records && w->obj_Records->activeSelf();
    }, "UIArena_Tower/Tab_Opponents")));
    s.rules.push_back(rule("colosseum: challenge", at(0, [towerIdle, tower] {
        UIArena_Tower* w = tower();
        return towerIdle() && w && w->_rankDatas.size() > 20 && !w->_recordDatas.empty() && w->_curTabIndex == 0 &&
               ArenaBattlesDone() == 0;
    }, "UIArena_Tower/obj_Opponents/grid_Opponents/ListItem_ArenaBattle_0/btn_Challenge")));
    HeadlessScript::Rule formation{"formation: start", {"UIFormation/Btn_Start"}, 2};
    auto [autoButton, autoOn] = AutoBattleRules();
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    s.rules.insert(s.rules.end(), {formation, autoButton, autoOn, exit});
    // Leaving the result reopens the hub and the colosseum once the lobby is loaded (a note of
    // the road's phase, no touch).
    s.rules.push_back(StepWhen("colosseum: reopened after its battle",
                           [towerIdle] { return ArenaRoad().phase == 0 && ArenaBattlesDone() >= 1 && InLobby() && towerIdle(); },
                           [] {
                               ArenaRoad().phase = 1;
                               Say("arena-road: the colosseum reopened after its battle");
                           }));
    // A popup the lobby queues ahead of the return (a new player's first attendance, held back
    // through its tutorial) drops the step that reopens the colosseum: the road opens it again
    // from the lobby, as a player does.
    s.rules.push_back(rule("lobby: PvP hub after the battle", at(0, [lobbyFree] {
        if (ArenaBattlesDone() < 1 || !lobbyFree()) return false;
        ArenaRoad().reopenedByHand = true;
        return true;
    }, "Btn_OutDoorPVP/UnLock")));
    s.rules.push_back(rule("PvP hub: colosseum after the battle", at(0, [] {
        return ArenaRoad().reopenedByHand && UIOutDoor_PVP::GetActive() && !UIArena_Tower::GetActive() && !MessageOpen();
    }, "UIOutDoor_PVP/sv/Row_Colloseum/btn_Enter")));
    s.rules.push_back(rule("colosseum: back to the hub", at(1, towerIdle, "UIArena_Tower/btn_Exit")));
    auto report = [] {
        UIArena_Tower* w = UIArena_Tower::GetInst();
        return std::string("colosseum battles ") + std::to_string(FreeBattle::FreeBattleSceneRoot::SentBattles()) +
               ", colosseum screen " + (w ? "kept" : "closed");
    };
    if (!fairArena) {
        // The colosseum alone: from the hub back to the lobby.
        s.rules.push_back(rule("PvP hub: back to the lobby", at(1, [] {
            return UIOutDoor_PVP::GetActive() && !UIArena_Tower::GetActive() && !MessageOpen();
        }, "UIOutDoor_PVP/btn_Exit")));
        s.goal = [lobbyFree] { return ArenaRoad().phase == 1 && lobbyFree(); };
        s.goalText = "back in the lobby after the colosseum's battle";
        s.goalReport = report;
        return s;
    }
    s.rules.push_back(rule("lobby: PvP hub again", at(1, lobbyFree, "Btn_OutDoorPVP/UnLock")));
    s.rules.push_back(rule("PvP hub: fair arena", at(1, [] { return UIOutDoor_PVP::GetActive() && !UIArena_Tower::GetActive() && !UIFairArenaPopup::GetActive(); },
                                                    "UIOutDoor_PVP/sv/Row_FairArena/btn_Enter")));
    s.rules.push_back(rule("fair arena: start", at(1, [] { return UIFairArenaPopup::GetActive() && !UIFormation::GetActive(); },
                                                  "UIFairArenaPopup/btn_BattleReady")));
    // The matching screen has nothing to touch: the road notes it and waits for the battle.
    s.rules.push_back(StepWhen("fair arena: matched", [] { return ArenaRoad().phase == 1 && UIPVPMathing::GetActive(); },
                           [] { ArenaRoad().phase = 2; }));
    // The server ends the relayed battle (on auto, or at once after the ready report): its result
    // is shown, and leaving it reopens the fair arena once the lobby is loaded.
    s.rules.push_back(StepWhen("fair arena: in its relayed battle", [] { return ArenaRoad().phase == 2 && InFairArenaBattle(); },
                           [] { ArenaRoad().phase = 3; }));
    s.rules.push_back(rule("fair arena result: exit", at(3, [] { return true; }, "UIBattleResult/obj_GoLobby_Screen")));
    // Back in the fair arena: its history lists the battle with both players.
    const auto fairIdle = [] {
        return ArenaRoad().phase == 3 && InLobby() && UIFairArenaPopup::GetActive() && !UIFormation::GetActive() &&
               !MessageOpen();
    };
    s.rules.push_back(rule("fair arena: history", [fairIdle] {
        return fairIdle() && !ArenaRoad().historySeen && !UIFairArenaHistoryPopup::GetActive()
                   ? std::string("UIFairArenaPopup/btn_History")
                   : std::string();
    }));
    s.rules.push_back(StepWhen("fair arena history: a row shows both players", [] {
        return !ArenaRoad().historySeen && !HistoryRowText().empty();
    }, [] {
        ArenaRoad().historySeen = true;
        Say("arena-road: the fair arena's history shows " + HistoryRowText());
    }));
    s.rules.push_back(rule("fair arena history: close", [] {
        return ArenaRoad().historySeen && UIFairArenaHistoryPopup::GetActive() ? std::string("UIFairArenaHistoryPopup/btn_Exit")
                                                                              : std::string();
    }));
    s.goal = [fairIdle] { return fairIdle() && ArenaRoad().historySeen && !UIFairArenaHistoryPopup::GetActive(); };
    s.goalText = "back in the fair arena after its relayed battle's result";
    s.goalReport = report;
    return s;
}

// ---- the dungeon roads ----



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
    // The dispatch's rewards show over the dispatch screen: the player closes them first.
    HeadlessScript::Rule rewards{"dispatch: close the rewards", {}, 2};
    rewards.target = [] {
        return UIDispatch::GetActive() && UIStoreResultPopup::GetActive() ? std::string("UIStoreResultPopup/btn_Close")
                                                                         : std::string("-");
    };
    back.when = [] {
        return UIDispatch::GetActive() && EconomyUnitOwned() && !MessageOpen() && !UIStoreResultPopup::GetActive();
    };
    back.act = [] {
        Say("economy-road: unit " + std::to_string(kEconomyRoadUnit) + " is owned, level " +
            std::to_string(EconomyUnit()->Level));
        UIDispatch::SetActive(false);
        // The claim's steps wait in the lobby group (the gains, the wait for the obtain reply,
        // the new unit); the road starts it as the lobby does when the dispatch screen closes.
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
    s.rules.insert(s.rules.end(), {dispatch, claim, rewards, back, shop, summon});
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
    RetryFromState(s, MailRoad);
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
    // Each receipt opens the reward popup over the mail box: the player closes it before the next.
    HeadlessScript::Rule rewards{"mail box: close the rewards", {}, 6};
    rewards.target = [] {
        return OpenMailBox() && UIStoreResultPopup::GetActive() ? std::string("UIStoreResultPopup/btn_Close") : std::string("-");
    };
    // What is still shown once the box has closed is closed over the lobby.
    HeadlessScript::Rule lastRewards{"rewards: ok", {}, 1};
    lastRewards.target = [] {
        return MailRoad().closed && !OpenMailBox() ? std::string("UIStoreResultPopup/btn_Close") : std::string("-");
    };
    s.rules.insert(s.rules.end(), {open, rewards, adRow, watch, mailRow, receive, all, close, lastRewards});
    s.goal = [] { return MailRoad().closed && !OpenMailBox() && !UIStoreResultPopup::GetActive() && InLobby(); };
    s.goalText = "back in the lobby after the mail box";
    s.goalReport = MailRoadReport;
    return s;
}

// ---- the guild road ----

struct GuildRoadState {
    bool opened = false, creationOpened = false, named = false, nameChecked = false, createTried = false,
         refusalSeen = false, creationClosed = false, waitTried = false, waitSeen = false, joinTried = false,
         membersShown = false, chatShown = false, typed = false, sent = false, attendanceOpened = false, attended = false,
         attendanceClosed = false, settingsOpened = false, leaveAsked = false, closed = false;
    RoadKit::GuildDonationWalk donation;
    int32_t chatRowsAtSend = 0;
};
GuildRoadState& GuildRoad() {
    static GuildRoadState g;
    return g;
}

template <class T>
T* OpenGuildScreen() {
    return T::GetActive() ? T::GetInst() : nullptr;
}

bool GuildScreenOpen() {
    return UIGuildsearchMainPopup::GetActive() || UIGuildcreationPopup::GetActive() || UIGuildJoinPopup::GetActive() ||
           UIGuildMainPopup::GetActive() || UIGuildSettingPopup::GetActive() || UIGuildAttendancePopup::GetActive() ||
           UIGuildDonationPopup::GetActive();
}

bool GuildWaiting() {
    return UILoadingPopup::GetActive();
}

std::string GuildRowsReport() {
    UIGuildsearchMainPopup* p = OpenGuildScreen<UIGuildsearchMainPopup>();
    if (!p) return "-";
    std::string rows;
    for (const auto& r : p->Rows())
        if (r.get() && r->uLabelGuildName.get())
            rows += (rows.empty() ? "" : ", ") + ("\"" + r->uLabelGuildName->text() + "\" " +
                                                   (r->uLabelJoinType.get() ? r->uLabelJoinType->text() : std::string()));
    return rows;
}

std::string GuildHubReport() {
    UIGuildMainPopup* hub = OpenGuildScreen<UIGuildMainPopup>();
    if (!hub) return "-";
    auto text = [](const engine::Ref<engine::ui::UILabel>& l) { return l.get() ? "\"" + l->text() + "\"" : std::string("-"); };
    std::string order;
    for (const auto& m : hub->tempMemberList) order += (order.empty() ? "" : ", ") + m->name;
    return "guild " + text(hub->uGuildName) + " " + text(hub->uLevel) + " members " + text(hub->uGuildNum) + " notice " +
           text(hub->uGuildNotice) + "; member order " + order + "; chat rows " + std::to_string(hub->ChatRowCount());
}

// From the lobby's guild button into the recommended guilds: a founding the server refuses, a
// join refused while the player waits to rejoin, a join at once into the hub with its members
// and guild chat, a guild line sent and come back by push, the day's attendance, one donation,
// leaving the guild, and back to the lobby.
HeadlessScript::Script GuildRoadScript() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "guild-road";
    RetryFromState(s, GuildRoad);
    GuildRoad() = {};
    auto& g = GuildRoad();
    HeadlessScript::Rule ok{"guild: message ok", {}, 8};
    ok.target = [] { return GuildScreenOpen() ? std::string("UICommonPopup/oneConfirm/btn_Ok") : std::string("-"); };
    HeadlessScript::Rule yes{"guild: yes", {}, 1};
    yes.target = [&g] { return g.leaveAsked ? std::string("UICommonPopup/twoConfirm/btn_Ok") : std::string("-"); };
    HeadlessScript::Rule open{"lobby: guild button", {}, 1};
    open.target = [&g] { return InLobby() && !g.opened ? std::string("Btn_Guild/UnLock") : std::string("-"); };
    auto searchReady = [&g] { return UIGuildsearchMainPopup::GetActive() && !MessageOpen() && !GuildWaiting() && !g.leaveAsked; };
    HeadlessScript::Rule create{"guild search: found a guild", {}, 1};
    create.target = [&g, searchReady] {
        return searchReady() && !g.creationOpened ? std::string("UIGuildsearchMainPopup/Btn_CreateGuild") : std::string("-");
    };
    HeadlessScript::Rule name{"guild creation: type the name", {}, 1};
    name.when = [&g] { return UIGuildcreationPopup::GetActive() && !g.named && !MessageOpen(); };
    name.act = [&g] {
        g.named = true;
        if (auto* c = OpenGuildScreen<UIGuildcreationPopup>(); c && c->uGuildName.get()) c->uGuildName->set_value("Sunrise");
    };
    HeadlessScript::Rule check{"guild creation: check the name", {}, 1};
    check.target = [&g] {
        return g.named && !g.nameChecked && !MessageOpen() ? std::string("UIGuildcreationPopup/Btn_NameCheck") : std::string("-");
    };
    HeadlessScript::Rule found{"guild creation: found the guild", {}, 1};
    found.target = [&g] {
        auto* c = OpenGuildScreen<UIGuildcreationPopup>();
        return c && c->isNameCheck && !g.createTried && !MessageOpen() && !GuildWaiting() ? std::string("UIGuildcreationPopup/Btn_Create")
                                                                                     : std::string("-");
    };
    HeadlessScript::Rule closeCreation{"guild creation: close", {}, 1};
    closeCreation.target = [&g] {
        return g.refusalSeen && !g.creationClosed && !MessageOpen() ? std::string("UIGuildcreationPopup/Btn_Exit") : std::string("-");
    };
    HeadlessScript::Rule waiting{"guild search: join a guild left a while ago", {}, 1};
    waiting.target = [&g, searchReady] {
        return searchReady() && g.creationClosed && !g.waitTried ? std::string("UIGuildsearchMainPopup/SearchListGrid/Guild_303/Btn_Ok")
                                                                 : std::string("-");
    };
    HeadlessScript::Rule joinFree{"guild search: join a guild that takes everyone", {}, 1};
    joinFree.target = [&g, searchReady] {
        return searchReady() && g.waitSeen && !g.joinTried ? std::string("UIGuildsearchMainPopup/SearchListGrid/Guild_301/Btn_Ok")
                                                           : std::string("-");
    };
    HeadlessScript::Rule apply{"guild card: apply", {"UIGuildJoinPopup/gJoin/bJoin"}, 2};
    auto hubReady = [] {
        return UIGuildMainPopup::GetActive() && !MessageOpen() && !GuildWaiting() && !UIGuildSettingPopup::GetActive() &&
               !UIGuildAttendancePopup::GetActive() && !UIGuildDonationPopup::GetActive();
    };
    HeadlessScript::Rule members{"guild hub: members", {}, 1};
    members.target = [&g, hubReady] { return hubReady() && !g.membersShown ? std::string("UIGuildMainPopup/Btn_Member") : std::string("-"); };
    HeadlessScript::Rule chat{"guild hub: chat", {}, 1};
    chat.target = [&g, hubReady] {
        return hubReady() && g.membersShown && !g.chatShown ? std::string("UIGuildMainPopup/Btn_Chat") : std::string("-");
    };
    HeadlessScript::Rule type{"guild hub: type a line", {}, 1};
    type.when = [&g, hubReady] { return hubReady() && g.chatShown && !g.typed; };
    type.act = [&g] {
        g.typed = true;
        if (auto* hub = OpenGuildScreen<UIGuildMainPopup>(); hub && hub->uMessage.get()) hub->uMessage->set_value("Hello [i]guild[/i]");
    };
    HeadlessScript::Rule send{"guild hub: send", {}, 1};
    send.target = [&g, hubReady] { return hubReady() && g.typed && !g.sent ? std::string("UIGuildMainPopup/gChat/Btn_Send") : std::string("-"); };
    HeadlessScript::Rule attendance{"guild hub: attendance", {}, 1};
    attendance.target = [&g, hubReady] {
        auto* hub = OpenGuildScreen<UIGuildMainPopup>();
        const bool back = hub && g.sent && hub->ChatRowCount() >= g.chatRowsAtSend + 2;
        return hubReady() && back && !g.attendanceOpened ? std::string("UIGuildMainPopup/Btn_Attendance") : std::string("-");
    };
    auto attendanceReady = [] { return UIGuildAttendancePopup::GetActive() && !MessageOpen() && !GuildWaiting(); };
    HeadlessScript::Rule attend{"guild attendance: attend", {}, 1};
    attend.target = [&g, attendanceReady] {
        return attendanceReady() && !g.attended ? std::string("UIGuildAttendancePopup/btn_Attendance") : std::string("-");
    };
    HeadlessScript::Rule attendanceClose{"guild attendance: close", {}, 1};
    attendanceClose.target = [&g, attendanceReady] {
        auto* a = OpenGuildScreen<UIGuildAttendancePopup>();
        const bool done = a && a->btn_Attendance_Dis.get() && a->btn_Attendance_Dis->activeSelf();
        return attendanceReady() && g.attended && done ? std::string("UIGuildAttendancePopup/Btn_Exit") : std::string("-");
    };
    const auto donation = RoadKit::GuildDonationRules(g.donation, [&g, hubReady] { return hubReady() && g.attendanceClosed; });
    HeadlessScript::Rule settings{"guild hub: settings", {}, 1};
    settings.target = [&g, hubReady] {
        return hubReady() && g.donation.closed && !g.settingsOpened ? std::string("UIGuildMainPopup/Btn_Setting") : std::string("-");
    };
    HeadlessScript::Rule leave{"guild settings: leave", {}, 1};
    leave.target = [&g] {
        return UIGuildSettingPopup::GetActive() && !MessageOpen() && !g.leaveAsked ? std::string("UIGuildSettingPopup/Btn_Withdraw")
                                                                                   : std::string("-");
    };
    HeadlessScript::Rule close{"guild search: close", {}, 1};
    close.target = [&g] {
        const bool back = g.leaveAsked && UIGuildsearchMainPopup::GetActive() && !UIGuildMainPopup::GetActive() && !MessageOpen() &&
                          !GuildWaiting();
        return back ? std::string("UIGuildsearchMainPopup/Btn_Exit") : std::string("-");
    };
    s.beforeClick = [&g](const std::string& rule) {
        if (rule == "lobby: guild button") g.opened = true;
        if (rule == "guild search: found a guild") {
            g.creationOpened = true;
            Say("guild-road: recommended guilds: " + GuildRowsReport());
        }
        if (rule == "guild creation: check the name") g.nameChecked = true;
        if (rule == "guild creation: found the guild") g.createTried = true;
        if (rule == "guild: message ok" && g.createTried && !g.creationClosed && UIGuildcreationPopup::GetActive()) g.refusalSeen = true;
        // Too little gold for a founding: the shop's offer is turned down, as a refusal is.
        if (rule == "guild creation: too little to found, no shop") {
            Say("guild-road: founding needs more than held (gold " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold)) +
                ", gems " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gem)) + ")");
            g.refusalSeen = true;
        }
        if (rule == "guild creation: close") g.creationClosed = true;
        if (rule == "guild search: join a guild left a while ago") g.waitTried = true;
        if (rule == "guild: message ok" && g.waitTried && !g.joinTried && UIGuildsearchMainPopup::GetActive()) g.waitSeen = true;
        if (rule == "guild search: join a guild that takes everyone") g.joinTried = true;
        if (rule == "guild hub: members") g.membersShown = true;
        if (rule == "guild hub: chat") {
            g.chatShown = true;
            Say("guild-road: hub: " + GuildHubReport());
        }
        if (rule == "guild hub: send") {
            g.sent = true;
            if (auto* hub = OpenGuildScreen<UIGuildMainPopup>()) g.chatRowsAtSend = hub->ChatRowCount();
        }
        if (rule == "guild hub: attendance") {
            g.attendanceOpened = true;
            Say("guild-road: the guild line came back: " + GuildHubReport());
        }
        if (rule == "guild attendance: attend") g.attended = true;
        if (rule == "guild attendance: close") {
            g.attendanceClosed = true;
            auto* a = OpenGuildScreen<UIGuildAttendancePopup>();
            Say("guild-road: attended: " + (a && a->uAttendanceCnt.get() ? a->uAttendanceCnt->text() : std::string("-")) + ", " +
                std::to_string(a ? a->RowCount() : 0) + " rows");
        }
        if (int64_t total = 0; RoadKit::GuildDonationClicked(g.donation, rule, &total))
            Say("guild-road: donated: guild donation " + std::to_string(total));
        if (rule == "guild hub: settings") g.settingsOpened = true;
        if (rule == "guild settings: leave") g.leaveAsked = true;
        if (rule == "guild search: close") g.closed = true;
    };
    s.rules.insert(s.rules.begin(), {ok, yes});
    HeadlessScript::Rule tooLittle{"guild creation: too little to found, no shop", {}, 1};
    tooLittle.target = [&g] {
        return g.createTried && !g.refusalSeen ? std::string("UIStoreGoPopup/btn_No") : std::string("-");
    };
    s.rules.insert(s.rules.end(), {open, create, name, check, found, tooLittle, closeCreation, waiting, joinFree, apply, members, chat, type,
                                   send, attendance, attend, attendanceClose});
    s.rules.insert(s.rules.end(), donation.begin(), donation.end());
    s.rules.insert(s.rules.end(), {settings, leave, close});
    s.goal = [&g] { return g.closed && !GuildScreenOpen() && InLobby(); };
    s.goalText = "back in the lobby after leaving the guild";
    s.goalReport = [] {
        const qoTables* t = Tables();
        return LobbyReport() + "; guild id " + std::to_string(t && t->Userinfo ? t->Userinfo->guildId : -1);
    };
    return s;
}

// ---- the unit collection road ----

constexpr int32_t kUnitRoadUnit = 1002;      // levelled by a tap
constexpr int32_t kUnitRoadElevated = 1001;  // elevated
constexpr int32_t kUnitRoadObtained = 1004;  // obtained from its pieces

struct UnitRoadState {
    int32_t levelBefore = -1;
    int32_t gradeBefore = -1;
    bool leveled = false;
    bool elevated = false;
    bool obtained = false;
    // After the growth steps: a filter, a sort, the three columns and back, the costume mode and back.
    int32_t listedAll = -1, listedFiltered = -1, firstByRarity = -1, rowsOfThree = -1;
    bool filtered = false, unfiltered = false, sorted = false, threeColumns = false, oneColumn = false,
         costumeMode = false, infoMode = false, costumeShown = false, infoShown = false;
    bool levelSent = false;  // a level-up waits for its reply (a refusal's notice clears it)
    int32_t levelRefusals = 0;
    // After the tap, the level-up button held: the level it started from and the levels the
    // release sent in one request.
    int32_t holdFrom = -1, heldLevels = -1;
    bool held = false;
    bool released = false;
    bool Browsed() const { return infoMode; }
};
UnitRoadState& UnitRoad() {
    static UnitRoadState u;
    return u;
}

std::shared_ptr<qoDB::Unitinfo> UnitRoadRecord(int32_t unitId) {
    qoTables* t = RPro::LT();
    return t ? t->GetUnit(unitId) : nullptr;
}

int32_t UnitRoadLevel() {
    const auto unit = UnitRoadRecord(kUnitRoadUnit);
    return unit ? unit->SyncLevel() : -1;
}

int32_t UnitRoadGrade() {
    const auto unit = UnitRoadRecord(kUnitRoadElevated);
    return unit ? unit->Grade : -1;
}

UIUnitListPopup* OpenUnitList() {
    return UIUnitListPopup::GetActive() ? UIUnitListPopup::GetInst() : nullptr;
}

std::string UnitCell(int32_t unitId) {
    return "UIUnitListPopup/grid_Units/Unit_" + std::to_string(unitId);
}

// The unit collection's level-up pane while its unit is selected, else nullptr.
UnitInfoLevelUpComponent* UnitRoadLevelPane() {
    UIUnitListPopup* p = OpenUnitList();
    if (!p || p->selectUnitID != kUnitRoadUnit || !p->UnitInfoLevelUpCom ||
        !p->UnitInfoLevelUpCom->gameObject()->activeInHierarchy())
        return nullptr;
    return p->UnitInfoLevelUpCom.get();
}

// From the lobby's manager button into the hub and the unit collection: one unit obtained from
// its pieces ("lobby:unitupgrade"), another levelled by a tap ("lobby:unitreinforce" type 1) and
// then by holding the level-up button (the held levels in one request), a third elevated (type 2),
// then both screens closed back to the lobby.
HeadlessScript::Script UnitListRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "unit-list-road";
    RetryFromState(s, UnitRoad);
    UnitRoad() = {};
    auto& road = UnitRoad();
    // The steps in order: obtain (it costs gold the level-up's reply leaves short), level up,
    // elevate; each waits for the reply of the one before.
    auto obtainedNow = [&road] {
        const auto unit = UnitRoadRecord(kUnitRoadObtained);
        road.obtained = road.obtained || (unit && unit->Level >= 1);
        return road.obtained;
    };
    auto leveledNow = [&road] {
        road.leveled = road.leveled || (road.levelBefore >= 0 && UnitRoadLevel() > road.levelBefore);
        return road.leveled;
    };
    auto elevatedNow = [&road] {
        road.elevated = road.elevated || (road.gradeBefore >= 0 && UnitRoadGrade() > road.gradeBefore);
        return road.elevated;
    };
    // The unit a step works on: its cell until it is selected, then the step's button.
    auto step = [](int32_t unitId, const char* button) {
        UIUnitListPopup* p = OpenUnitList();
        if (!p) return std::string("-");
        return p->selectUnitID != unitId ? UnitCell(unitId) : std::string("UIUnitListPopup/") + button;
    };
    HeadlessScript::Rule manager{"lobby: manager", {}, 1};
    manager.target = [&road] {
        return InLobby() && !UIUnitList::GetActive() && !road.elevated ? std::string("Btn_Manager/UnLock")
                                                                        : std::string("-");
    };
    HeadlessScript::Rule units{"hub: units", {"UIUnitList/btn_Units"}, 1};
    HeadlessScript::Rule pickPieces{"unit collection: a unit to obtain", {}, 1};
    pickPieces.target = [step, obtainedNow] {
        if (obtainedNow()) return std::string("-");
        const std::string t = step(kUnitRoadObtained, "btn_Get");
        return t.find("grid_Units") != std::string::npos ? t : std::string("-");
    };
    HeadlessScript::Rule obtain{"unit collection: obtain", {}, 1};
    obtain.target = [step, obtainedNow] {
        if (obtainedNow()) return std::string("-");
        const std::string t = step(kUnitRoadObtained, "btn_Get");
        return t.find("btn_Get") != std::string::npos ? t : std::string("-");
    };
    HeadlessScript::Rule pick{"unit collection: a unit", {}, 1};
    pick.target = [step, obtainedNow, leveledNow] {
        if (!obtainedNow() || leveledNow()) return std::string("-");
        const std::string t = step(kUnitRoadUnit, "btn_LvUp");
        return t.find("grid_Units") != std::string::npos ? t : std::string("-");
    };
    // The level-up button opens the pane; its button sends the level ("lobby:unitreinforce" type 1).
    // A refused level-up leaves the pane usable: the step is taken again after the notice.
    HeadlessScript::Rule levelUp{"unit collection: level up", {}, 3};
    levelUp.target = [step, obtainedNow, leveledNow] {
        if (!obtainedNow() || leveledNow() || MessageOpen()) return std::string("-");
        UIUnitListPopup* p = OpenUnitList();
        if (p && p->UnitInfoLevelUpCom && p->UnitInfoLevelUpCom->gameObject()->activeInHierarchy()) return std::string("-");
        const std::string t = step(kUnitRoadUnit, "btn_LvUp");
        return t.find("btn_LvUp") != std::string::npos ? t : std::string("-");
    };
    HeadlessScript::Rule paneLevelUp{"level-up pane: level up", {}, 3};
    paneLevelUp.target = [obtainedNow, leveledNow] {
        if (!obtainedNow() || leveledNow() || MessageOpen()) return std::string("-");
        UIUnitListPopup* p = OpenUnitList();
        if (!p || p->selectUnitID != kUnitRoadUnit || !p->UnitInfoLevelUpCom ||
            !p->UnitInfoLevelUpCom->gameObject()->activeInHierarchy() || UnitRoad().levelSent)
            return std::string("-");
        return std::string("UIUnitListPopup/growthPanes/UnitInfoLevelUpCom/btn_LevelUp");
    };
    // The hold: a press on the pane's button that stays down while the repeater previews three
    // levels, then the release, which sends them.
    auto heldNow = [&road] { return road.released && road.holdFrom >= 0 && UnitRoadLevel() > road.holdFrom; };
    HeadlessScript::Rule hold{"level-up pane: hold", {}, 1};
    hold.when = [leveledNow, &road] {
        UnitInfoLevelUpComponent* pane = UnitRoadLevelPane();
        return leveledNow() && !road.held && !MessageOpen() && !UILoadingPopup::GetActive() && pane &&
               pane->LevelUpShown();
    };
    hold.act = [&road] {
        UnitInfoLevelUpComponent* pane = UnitRoadLevelPane();
        road.held = true;
        road.holdFrom = UnitRoadLevel();
        Say("unit-list-road: holding the level-up button at level " + std::to_string(road.holdFrom));
        engine::ui::UICamera::ProcessPress(engine::ui::UIDriver::kTouchId,
                                           engine::ui::UIDriver::ScreenPointOf(pane->btn_LevelUp.get()));
    };
    HeadlessScript::Rule release{"level-up pane: release", {}, 1};
    release.when = [&road] {
        UnitInfoLevelUpComponent* pane = UnitRoadLevelPane();
        return road.held && !road.released && pane && pane->previewLevels.size() >= 3;
    };
    release.act = [&road] {
        UnitInfoLevelUpComponent* pane = UnitRoadLevelPane();
        road.released = true;
        road.heldLevels = static_cast<int32_t>(pane->previewLevels.size());
        engine::ui::UICamera::ProcessRelease(engine::ui::UIDriver::kTouchId,
                                             engine::ui::UIDriver::ScreenPointOf(pane->btn_LevelUp.get()));
        Say("unit-list-road: released after " + std::to_string(road.heldLevels) + " previewed levels");
    };
    HeadlessScript::Rule pickOther{"unit collection: another unit", {}, 1};
    pickOther.target = [step, heldNow, elevatedNow] {
        if (!heldNow() || elevatedNow()) return std::string("-");
        const std::string t = step(kUnitRoadElevated, "btn_Elevate");
        return t.find("grid_Units") != std::string::npos ? t : std::string("-");
    };
    // The elevate button opens the pane; its button sends the elevation (type 2).
    HeadlessScript::Rule elevate{"unit collection: elevate", {}, 1};
    elevate.target = [step, heldNow, elevatedNow] {
        if (!heldNow() || elevatedNow()) return std::string("-");
        UIUnitListPopup* p = OpenUnitList();
        if (p && p->UnitInfoElevateCom && p->UnitInfoElevateCom->gameObject()->activeInHierarchy()) return std::string("-");
        const std::string t = step(kUnitRoadElevated, "btn_Elevate");
        return t.find("btn_Elevate") != std::string::npos ? t : std::string("-");
    };
    HeadlessScript::Rule paneElevate{"elevate pane: elevate", {}, 1};
    paneElevate.target = [heldNow, elevatedNow] {
        if (!heldNow() || elevatedNow()) return std::string("-");
        UIUnitListPopup* p = OpenUnitList();
        if (!p || p->selectUnitID != kUnitRoadElevated || !p->UnitInfoElevateCom ||
            !p->UnitInfoElevateCom->gameObject()->activeInHierarchy())
            return std::string("-");
        return std::string("UIUnitListPopup/growthPanes/UnitInfoElevateCom/btn_Elevate");
    };
    // Browsing after the growth steps, each step once the one before shows its effect.
    const auto browse = [elevatedNow, &road](const char* name, bool UnitRoadState::*done, bool UnitRoadState::*after,
                                             std::string target) {
        HeadlessScript::Rule r{name, {}, 1};
        r.target = [elevatedNow, &road, done, after, target] {
            if (!elevatedNow() || !OpenUnitList() || road.*done || (after && !(road.*after)) || MessageOpen())
                return std::string("-");
            return "UIUnitListPopup/" + target;
        };
        return r;
    };
    HeadlessScript::Rule filter = browse("unit collection: filter", &UnitRoadState::filtered, nullptr,
                                         "totalToggle_Unit/Job_1");
    HeadlessScript::Rule unfilter = browse("unit collection: all units", &UnitRoadState::unfiltered,
                                           &UnitRoadState::filtered, "totalToggle_Unit/All");
    HeadlessScript::Rule sort = browse("unit collection: sort by rarity", &UnitRoadState::sorted,
                                       &UnitRoadState::unfiltered, "popupList/SubToggle_Rare");
    HeadlessScript::Rule three = browse("unit collection: three columns", &UnitRoadState::threeColumns,
                                        &UnitRoadState::sorted, "btn_Line3Open");
    HeadlessScript::Rule one = browse("unit collection: one column", &UnitRoadState::oneColumn,
                                      &UnitRoadState::threeColumns, "btn_Line3Close");
    HeadlessScript::Rule costume = browse("unit collection: costume mode", &UnitRoadState::costumeMode,
                                          &UnitRoadState::oneColumn, "Toggle_Costume");
    HeadlessScript::Rule info = browse("unit collection: info mode", &UnitRoadState::infoMode,
                                       &UnitRoadState::costumeMode, "Toggle_Info");
    HeadlessScript::Rule closeList{"unit collection: close", {}, 1};
    closeList.target = [&road] {
        return road.Browsed() && OpenUnitList() ? std::string("UIUnitListPopup/btn_Exit") : std::string("-");
    };
    HeadlessScript::Rule closeHub{"hub: close", {}, 1};
    closeHub.target = [&road] {
        return road.Browsed() && !OpenUnitList() && UIUnitList::GetActive() ? std::string("UIUnitList/btn_Exit")
                                                                           : std::string("-");
    };
    // Each browsing step is marked when clicked; what it left on the screen is read before the next.
    s.beforeClick = [&road](const std::string& rule) {
        UIUnitListPopup* p = OpenUnitList();
        if (rule == "level-up pane: level up") {
            road.levelBefore = UnitRoadLevel();
            road.levelSent = true;
        }
        if (rule == "notice: ok" && road.levelSent && !road.leveled) {
            road.levelSent = false;
            ++road.levelRefusals;
        }
        if (rule == "elevate pane: elevate") road.gradeBefore = UnitRoadGrade();
        if (rule == "unit collection: filter") road.filtered = true;
        if (rule == "unit collection: all units") {
            road.unfiltered = true;
            if (p) road.listedFiltered = static_cast<int32_t>(p->units.size());
        }
        if (rule == "unit collection: sort by rarity") {
            road.sorted = true;
            if (p) road.listedAll = static_cast<int32_t>(p->units.size());
        }
        if (rule == "unit collection: three columns") {
            road.threeColumns = true;
            if (p && p->currentSubToggleType == UIUnitListPopup::SortType::Rare && !p->units.empty())
                road.firstByRarity = p->units.front().ID;
        }
        if (rule == "unit collection: one column") {
            road.oneColumn = true;
            if (p && p->scrollViewType == UIUnitListPopup::ScollViewType::Line_3) road.rowsOfThree = p->Line3RowCount();
        }
        if (rule == "unit collection: costume mode") road.costumeMode = true;
        if (rule == "unit collection: info mode") {
            road.infoMode = true;
            road.costumeShown = p && p->mType == UIUnitListPopup::ModeType::Costume && p->gCostume->activeSelf();
        }
        if (rule == "unit collection: close") road.infoShown = p && p->mType == UIUnitListPopup::ModeType::Info;
    };
    HeadlessScript::Rule elevationResult{"elevation result: close", {}, 1};
    elevationResult.target = [] {
        return UICharUpgradeDirCom::GetActive() ? std::string("UICharUpgradeDirCom/btn_Exit") : std::string("-");
    };
    s.rules.insert(s.rules.end(), {manager, units, pickPieces, obtain, pick, levelUp, paneLevelUp, hold, release, pickOther, elevate,
                                   paneElevate, elevationResult, filter, unfilter, sort, three, one, costume, info,
                                   closeList, closeHub});
    s.goal = [&road] { return road.Browsed() && !UIUnitList::GetActive() && !OpenUnitList() && InLobby(); };
    s.goalText = "back in the lobby after the unit collection";
    s.goalReport = [&road] {
        return "unit " + std::to_string(kUnitRoadUnit) + ": level " + std::to_string(UnitRoadLevel()) + " (was " +
               std::to_string(road.levelBefore) + "); unit " + std::to_string(kUnitRoadElevated) + ": grade " +
               std::to_string(UnitRoadGrade()) + " (was " + std::to_string(road.gradeBefore) + "); unit " +
               std::to_string(kUnitRoadObtained) + (road.obtained ? ": obtained" : ": not obtained") +
               ", held " + std::to_string(road.heldLevels) + " levels from " + std::to_string(road.holdFrom) +
               "; listed " + std::to_string(road.listedFiltered) + " of " + std::to_string(road.listedAll) +
               " by job 1, first by rarity " + std::to_string(road.firstByRarity) + ", " +
               std::to_string(road.rowsOfThree) + " rows of three" + (road.costumeShown ? ", costume mode" : "") +
               (road.infoShown ? ", info mode" : "") + "; " + std::to_string(road.levelRefusals) +
               " level-up refused";
    };
    return s;
}

// ---- the units road ----

struct UnitsRoadState {
    bool rosterOpened = false;
    bool rosterTab = false;
    bool rosterScrolled = false;
    bool rosterClosed = false;
    bool detailOpened = false;
    int32_t powerBefore = -1;
    int32_t attackBefore = -1;
    bool equipped = false;
    bool redrawn = false;
    // The growth panes of the detail popup: a level-up (taken again after a refusal), then an
    // elevation, then the pane closed.
    bool levelPaneOpened = false;
    int32_t levelBefore = -1, gradeBefore = -1, levelTaps = 0;
    bool elevatePaneOpened = false;
    bool elevateSent = false;
    bool elevatePaneClosed = false;
    bool detailClosed = false;
    bool formationClosed = false;
    // Then the own profile: its deck card's detail browses the deck.
    bool mapClosed = false;
    bool profileOpened = false;
    bool profileCardPressed = false;
    bool profileBrowsed = false;
    bool profileReported = false;
    // The unit's full view from that detail: a two-finger pinch apart, then out again.
    bool zoomOpened = false;
    int32_t pinchStep = 0;
    // Then a tap on the unit plays its touch pose, whose end the view's finish check reports.
    bool unitTapped = false;
    bool touchPoseEnded = false;
    bool zoomClosed = false;
    bool profileDetailClosed = false;
    bool profileClosed = false;
};
UnitsRoadState& UnitsRoad() {
    static UnitsRoadState u;
    return u;
}

UIChInfoShowPopup* OpenUnitDetail() {
    return UIChInfoShowPopup::GetActive() ? UIChInfoShowPopup::GetInst() : nullptr;
}

// The path of the formation's first placed unit card.
std::string FirstSlotCardPath() {
    UIFormation* f = UIFormation::GetActive() ? UIFormation::GetInst() : nullptr;
    if (!f || MessageOpen()) return "-";
    for (const auto& ref : f->myFieldDeck) {
        engine::GameObject* card = ref.get();
        if (!card || !card->transform()->parent()) continue;
        engine::Transform* slot = card->transform()->parent();
        engine::Transform* grid = slot->parent();
        if (!grid) continue;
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
                worn.clear();
                for (auto type : {EUtil::EquipmentType::Attack, EUtil::EquipmentType::Defense,
                                  EUtil::EquipmentType::Accessory1, EUtil::EquipmentType::Accessory2}) {
                    const auto* slot = u->userEquipSlotID.Find(type);
                    worn += (worn.empty() ? "" : ",") + std::to_string(slot ? *slot : 0);
                }
            }
    const auto& u = UnitsRoad();
    const auto unit = UnitRoadRecord(1001);
    return LobbyReport() + "; unit 1001 wears " + worn + "; level " + std::to_string(u.levelBefore) + " -> " +
           std::to_string(unit ? unit->SyncLevel() : -1) + ", grade " + std::to_string(u.gradeBefore) + " -> " +
           std::to_string(unit ? unit->Grade : -1) + " in the detail popup";
}

// From the lobby's bottom bar into the waiting room (a job tab, a scroll, out), then through the
// world map to the main story's formation, where a placed unit's card opens its detail popup;
// auto-equip puts on the better item, the popup shows the new power, and the run goes back out
// to the lobby; then the own profile's deck card opens the detail, whose full view is pinched
// with two fingers and closed.
HeadlessScript::Script UnitsRoadScript() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "units-road";
    UnitsRoad() = {};
    auto roster = [] { return UIWaitingRoom_Popup::GetActive() ? UIWaitingRoom_Popup::GetInst() : nullptr; };
    HeadlessScript::Rule open{"lobby: waiting room", {}, 1};
    open.target = [] { return UnitsRoad().rosterOpened ? std::string("-") : std::string("UIDown/Btn_Formation"); };
    HeadlessScript::Rule tab{"waiting room: warriors", {}, 1};
    tab.target = [roster] {
        return roster() && !UnitsRoad().rosterTab ? std::string("UIWaitingRoom_Popup/Unit/toggles/Toggle_Warrior")
                                                  : std::string("-");
    };
    HeadlessScript::Rule scroll{"waiting room: scroll", {}, 1};
    scroll.when = [roster] { return roster() && UnitsRoad().rosterTab && !UnitsRoad().rosterScrolled; };
    scroll.act = [roster] {
        UnitsRoad().rosterScrolled = true;
        UIWaitingRoom_Unit* unit = roster() ? roster()->Unit.get() : nullptr;
        if (!unit) return;
        std::string shown;
        for (const auto& row : unit->Units()) shown += (shown.empty() ? "" : ",") + std::to_string(row.ID);
        Say("units-road: waiting room lists " + shown);
        if (!unit->Units().empty()) unit->MoveToItem(unit->Units().back().ID);
    };
    HeadlessScript::Rule rosterExit{"waiting room: exit", {}, 1};
    rosterExit.target = [roster] {
        return roster() && UnitsRoad().rosterScrolled ? std::string("UIWaitingRoom_Popup/btn_Exit") : std::string("-");
    };
    HeadlessScript::Rule mapOpen{"lobby: adventure", {}, 1};
    mapOpen.target = [] {
        return UnitsRoad().rosterClosed && !UIWaitingRoom_Popup::GetActive() ? std::string("UILobby/Btn_MapOpen")
                                                                            : std::string("-");
    };
    HeadlessScript::Rule chapter{"world map: chapter", {"UIWorldMap/sv_Map/grid_Map/WorldMapSeason_1/Chapter_01/btn_StageInfo"}, 1};
    HeadlessScript::Rule stageRow{"world map: stage", {}, 1};
    stageRow.target = [] {
        const qoTables* t = Tables();
        const int32_t next = t && t->Userinfo ? t->Userinfo->nextNormalStoryPvEId : 0;
        return "UIWorldMap/chapterList/scrollView_Chapter/grid_ChapterGrid/Stage_" + std::to_string(next) +
               "/btn_Stage";
    };
    HeadlessScript::Rule ready{"stage: ready", {"UIWorldMap/obj_StagePopup/obj_ReadyBtn"}, 1};
    HeadlessScript::Rule card{"formation: a unit card", {}, 1};
    card.target = [] { return UnitsRoad().detailOpened ? std::string("-") : FirstSlotCardPath(); };
    // Pressed again only after a refusal: the request's spinner is gone and the power is as before.
    HeadlessScript::Rule autoEquip{"unit detail: auto-equip", {}, 2};
    autoEquip.target = [] {
        UIChInfoShowPopup* p = OpenUnitDetail();
        if (!p || UnitsRoad().redrawn || UILoadingPopup::GetActive() || MessageOpen()) return std::string("-");
        const bool again = !UnitsRoad().equipped || p->ShownAP() == UnitsRoad().attackBefore;
        return again ? std::string("UIChInfoShowPopup/gInfo/obj_Equip/obj_AutoEquip") : std::string("-");
    };
    HeadlessScript::Rule redrawn{"unit detail: the new power", {}, 1};
    redrawn.when = [] {
        UIChInfoShowPopup* p = OpenUnitDetail();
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
    auto detailLevel = [] {
        const auto unit = UnitRoadRecord(1001);
        return unit ? unit->SyncLevel() : -1;
    };
    auto detailGrade = [] {
        const auto unit = UnitRoadRecord(1001);
        return unit ? unit->Grade : -1;
    };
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
        if (!detailIdle() || !p->LevelUpPaneShown() || u.gradeBefore >= 0) return std::string("-");
        if (u.levelTaps > 0 && detailLevel() != u.levelBefore) return std::string("-");
        return std::string("UIChInfoShowPopup/growthPanes/UnitInfoLevelUpCom/btn_LevelUp");
    };
    HeadlessScript::Rule elevateButton{"unit detail: elevate", {}, 1};
    elevateButton.target = [detailIdle, detailLevel] {
        const auto& u = UnitsRoad();
        const bool leveled = u.levelBefore >= 0 && detailLevel() > u.levelBefore;
        return detailIdle() && leveled && !u.elevatePaneOpened ? std::string("UIChInfoShowPopup/gInfo/uUpgradeBtn")
                                                               : std::string("-");
    };
    HeadlessScript::Rule paneElevate{"unit detail: elevate pane: elevate", {}, 1};
    paneElevate.target = [detailIdle] {
        UIChInfoShowPopup* p = OpenUnitDetail();
        return detailIdle() && p->ElevatePaneShown() && !UnitsRoad().elevateSent
                   ? std::string("UIChInfoShowPopup/growthPanes/UnitInfoElevateCom/btn_Elevate")
                   : std::string("-");
    };
    HeadlessScript::Rule elevationResult{"unit detail: elevation result: close", {}, 1};
    elevationResult.target = [] {
        return UICharUpgradeDirCom::GetActive() ? std::string("UICharUpgradeDirCom/btn_Exit") : std::string("-");
    };
    HeadlessScript::Rule paneClose{"unit detail: elevate pane: close", {}, 1};
    paneClose.target = [detailIdle, detailGrade] {
        UIChInfoShowPopup* p = OpenUnitDetail();
        const auto& u = UnitsRoad();
        return detailIdle() && p->ElevatePaneShown() && u.elevateSent && detailGrade() > u.gradeBefore &&
                       !UICharUpgradeDirCom::GetActive()
                   ? std::string("UIChInfoShowPopup/growthPanes/UnitInfoElevateCom/btn_Exit")
                   : std::string("-");
    };
    HeadlessScript::Rule detailExit{"unit detail: exit", {}, 1};
    detailExit.target = [] {
        const bool done = OpenUnitDetail() && UnitsRoad().elevatePaneClosed && !OpenUnitDetail()->ElevatePaneShown() &&
                          !UICharUpgradeDirCom::GetActive();
        return done && !MessageOpen() ? std::string("UIChInfoShowPopup/btn_Exit") : std::string("-");
    };
    HeadlessScript::Rule formationExit{"formation: close", {}, 1};
    formationExit.target = [] {
        return UnitsRoad().detailClosed && !OpenUnitDetail() && !MessageOpen() ? std::string("UIFormation/btn_Close")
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
        return UnitsRoad().mapClosed && !UnitsRoad().profileOpened && InLobby() && !MessageOpen()
                   ? std::string("Btn_Profile/UnLock")
                   : std::string("-");
    };
    HeadlessScript::Rule profileCard{"profile: a deck unit", {}, 1};
    profileCard.target = [profile] {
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
        for (const auto& unit : p->BrowseUnits()) ids += (ids.empty() ? "" : ",") + std::to_string(unit ? unit->UnitID : 0);
        Say("units-road: the profile's unit detail browses " + ids + ", now " +
            std::to_string(p->SelectUnit() ? p->SelectUnit()->UnitID : 0));
        UnitsRoad().profileReported = true;
    };
    HeadlessScript::Rule zoomOpen{"profile unit detail: full view", {}, 1};
    zoomOpen.target = [] {
        return OpenUnitDetail() && UnitsRoad().profileReported && !UnitsRoad().zoomOpened && !MessageOpen()
                   ? std::string("UIChInfoShowPopup/btn_Zoom")
                   : std::string("-");
    };
    // Two fingers down, one of them moved to twice the distance, both up: the view zooms in.
    auto zoomView = [] { return UIZoomPopup::GetActive() ? UIZoomPopup::GetInst() : nullptr; };
    auto pinchAt = [zoomView](int32_t step) { return [zoomView, step] { return zoomView() && UnitsRoad().pinchStep == step; }; };
    HeadlessScript::Rule pinchDown{"full view: two fingers down", {}, 1};
    pinchDown.when = pinchAt(0);
    pinchDown.act = [] {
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
        engine::Input::InjectTouch(3, engine::TouchPhase::Ended, {560, 360});
        engine::Input::InjectTouch(4, engine::TouchPhase::Ended, {880, 360});
        UnitsRoad().pinchStep = 3;
        const engine::Camera* cam = zoomView() ? zoomView()->cam_Expand.get() : nullptr;
        Say("units-road: the full view's size " + (cam ? base::CsFormat::Format("{0}", cam->orthographicSize) : "-"));
    };
    HeadlessScript::Rule unitTap{"full view: tap the unit", {}, 1};
    unitTap.target = [zoomView] {
        return zoomView() && UnitsRoad().pinchStep == 3 && !UnitsRoad().unitTapped ? std::string("UIZoomPopup/btn_Enter")
                                                                                  : std::string("-");
    };
    HeadlessScript::Rule zoomClose{"full view: close", {}, 1};
    zoomClose.target = [zoomView] {
        return zoomView() && UnitsRoad().touchPoseEnded ? std::string("UIZoomPopup/tBtnSize/btn_ZoomOut")
                                                        : std::string("-");
    };
    HeadlessScript::Rule profileDetailExit{"profile unit detail: exit", {}, 1};
    profileDetailExit.target = [] {
        return OpenUnitDetail() && UnitsRoad().zoomClosed && !UIZoomPopup::GetActive() && !MessageOpen()
                   ? std::string("UIChInfoShowPopup/btn_Exit")
                   : std::string("-");
    };
    HeadlessScript::Rule profileExit{"profile: exit", {}, 1};
    profileExit.target = [profile] {
        return profile() && UnitsRoad().profileDetailClosed && !OpenUnitDetail() && !MessageOpen()
                   ? std::string("UIUserInfoPopup/btn_Exit")
                   : std::string("-");
    };
    s.beforeClick = [](const std::string& rule) {
        auto& u = UnitsRoad();
        if (rule == "world map: exit") u.mapClosed = true;
        if (rule == "lobby: profile") u.profileOpened = true;
        if (rule == "profile: a deck unit") u.profileCardPressed = true;
        if (rule == "profile unit detail: next") u.profileBrowsed = true;
        if (rule == "profile unit detail: full view") u.zoomOpened = true;
        if (rule == "full view: tap the unit") {
            u.unitTapped = true;
            UIZoomPopup* view = UIZoomPopup::GetActive() ? UIZoomPopup::GetInst() : nullptr;
            if (UnitAnimation* animation = view ? view->unitAnimation.get() : nullptr) {
                Say("units-road: the full view's unit plays " + animation->StateName());
                engine::Ref<UnitAnimation> watched(animation);
                animation->OnAniFinish.push_back([watched] {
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
        if (rule == "lobby: waiting room") u.rosterOpened = true;
        if (rule == "waiting room: warriors") u.rosterTab = true;
        if (rule == "waiting room: exit") u.rosterClosed = true;
        if (rule == "formation: a unit card") u.detailOpened = true;
        if (rule == "unit detail: auto-equip") {
            u.equipped = true;
            if (UIChInfoShowPopup* p = OpenUnitDetail()) {
                u.powerBefore = p->ShownPower();
                u.attackBefore = p->ShownAP();
            }
        }
        if (rule == "unit detail: level up") u.levelPaneOpened = true;
        if (rule == "unit detail: level-up pane: level up") {
            if (u.levelTaps++ == 0)
                if (const auto unit = UnitRoadRecord(1001)) u.levelBefore = unit->SyncLevel();
        }
        if (rule == "unit detail: elevate") u.elevatePaneOpened = true;
        if (rule == "unit detail: elevate pane: elevate") {
            u.elevateSent = true;
            if (const auto unit = UnitRoadRecord(1001)) u.gradeBefore = unit->Grade;
        }
        if (rule == "unit detail: elevate pane: close") u.elevatePaneClosed = true;
        if (rule == "unit detail: exit") u.detailClosed = true;
        if (rule == "formation: close") u.formationClosed = true;
    };
    s.rules.insert(s.rules.end(), {open, tab, scroll, rosterExit, mapOpen, chapter, stageRow, ready, card, redrawn,
                                   autoEquip, levelButton, paneLevel, elevateButton, paneElevate, elevationResult,
                                   paneClose, detailExit, formationExit, mapExit, profileOpen, profileCard,
                                   profileBrowse, profileBrowsed, zoomOpen, pinchDown, pinchApart, pinchUp, unitTap,
                                   zoomClose,
                                   profileDetailExit, profileExit});
    s.goal = [] {
        return UnitsRoad().formationClosed && UnitsRoad().profileClosed && !UIUserInfoPopup::GetActive() &&
               !UIFormation::GetActive() && !UIWorldMap::GetActive() && InLobby();
    };
    s.goalText = "back in the lobby after the unit screens";
    s.goalReport = UnitsRoadReport;
    return s;
}

// The equip road's item (the login's one unworn weapon) and what the run has seen.
constexpr int64_t kEquipRoadItem = 9100001;
struct EquipRoadState {
    bool equipped = false;
    bool removed = false;
};
EquipRoadState& EquipRoad() {
    static EquipRoadState s;
    return s;
}

int64_t EquipRoadWeapon() {
    const auto item = UnitStat::GetUnitEquipment(EUtil::EquipmentType::Attack, kUnitRoadUnit);
    return item ? item->ID : 0;
}

// From the lobby into the unit collection: a unit's empty weapon slot opens the equip popup, the
// login's unworn weapon is put on ("unit:setequip"), the filled slot opens the item's detail popup
// whose remove button takes it off again, then both screens close back to the lobby.
HeadlessScript::Script EquipRoadScript() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "equip-road";
    EquipRoad() = {};
    auto& road = EquipRoad();
    auto seen = [&road] {
        const int64_t worn = EquipRoadWeapon();
        road.equipped = road.equipped || worn == kEquipRoadItem;
        road.removed = road.removed || (road.equipped && worn == 0);
    };
    auto onUnit = [] {
        UIUnitListPopup* p = OpenUnitList();
        return p && p->selectUnitID == kUnitRoadUnit && !UIItemEquipPopup::GetActive() &&
               !UIItemInfoPopup::GetActive();
    };
    HeadlessScript::Rule manager{"lobby: manager", {}, 1};
    manager.target = [&road] {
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
        seen();
        return onUnit() && !road.equipped ? std::string("UIUnitListPopup/btn_EquipAttack") : std::string("-");
    };
    HeadlessScript::Rule equip{"equip popup: put on", {}, 1};
    equip.target = [] {
        return UIItemEquipPopup::GetActive()
                   ? "UIItemEquipPopup/sv_EquipList/ListItem_ItemEquip_" + std::to_string(kEquipRoadItem) + "/btn_Equip"
                   : std::string("-");
    };
    HeadlessScript::Rule wornSlot{"unit collection: worn weapon", {}, 1};
    wornSlot.target = [&road, seen, onUnit] {
        seen();
        return onUnit() && road.equipped && !road.removed ? std::string("UIUnitListPopup/btn_EquipAttack")
                                                          : std::string("-");
    };
    HeadlessScript::Rule disarm{"item detail: remove", {}, 1};
    disarm.target = [] {
        return UIItemInfoPopup::GetActive() ? std::string("UIItemInfoPopup/btn_Disarm") : std::string("-");
    };
    HeadlessScript::Rule closeList{"unit collection: close", {}, 1};
    closeList.target = [&road, seen] {
        seen();
        return road.removed && OpenUnitList() ? std::string("UIUnitListPopup/btn_Exit") : std::string("-");
    };
    HeadlessScript::Rule closeHub{"hub: close", {}, 1};
    closeHub.target = [&road] {
        return road.removed && !OpenUnitList() && UIUnitList::GetActive() ? std::string("UIUnitList/btn_Exit")
                                                                          : std::string("-");
    };
    s.rules.insert(s.rules.end(), {manager, units, pick, emptySlot, equip, wornSlot, disarm, closeList, closeHub});
    s.goal = [&road] { return road.removed && !UIUnitList::GetActive() && !OpenUnitList() && InLobby(); };
    s.goalText = "back in the lobby after equipping";
    s.goalReport = [&road] {
        return std::string("weapon of unit ") + std::to_string(kUnitRoadUnit) + (road.equipped ? ": put on" : ": not put on") +
               (road.removed ? ", taken off" : ", not taken off");
    };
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
    RetryFromState(s, MissionRoad);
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
        const bool redrawn = p && MissionRoad().claimed && p->Builds() > MissionRoad().buildsAtClaim && !MessageOpen() &&
                             !UIStoreResultPopup::GetActive();
        return redrawn ? std::string("UIAllmissionPopup/Btn_Close") : std::string("-");
    };
    s.beforeClick = [](const std::string& rule) {
        if (rule == "missions: collect a daily mission") {
            MissionRoad().claimed = true;
            if (UIAllmissionPopup* p = OpenMissions()) MissionRoad().buildsAtClaim = p->Builds();
        }
        if (rule == "missions: close") MissionRoad().closed = true;
    };
    // The collected reward shows over the mission screen: the player closes it first.
    HeadlessScript::Rule rewards{"missions: close the rewards", {}, 2};
    rewards.target = [] {
        return OpenMissions() && UIStoreResultPopup::GetActive() ? std::string("UIStoreResultPopup/btn_Close") : std::string("-");
    };
    s.rules.insert(s.rules.end(), {open, rewards, claim, close});
    s.goal = [] { return MissionRoad().closed && !OpenMissions() && !UIStoreResultPopup::GetActive() && InLobby(); };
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
// The targets are those of each rule that may still touch a button (none for the others); a
// rule's fixed list is read where it is, only a computed target is made for the look. The lists
// are kept from one look to the next (a look a frame: no allocation once they have grown).
class ShowingTargets {
public:
    // owner: the serial of the player whose script it is (its lists are asked again look after look).
    ShowingTargets(const HeadlessScript::Script& script, const std::vector<HeadlessScript::RuleKind>& kinds,
                   const std::vector<int32_t>& fired, uint64_t owner)
        : lists_(Kept().lists), made_(Kept().made), names_(Kept().names), found_(Kept().found), nameOf_(Kept().nameOf) {
        static const std::vector<std::string> kNone;
        const size_t n = script.rules.size();
        Lists& kept = Kept();
        // The first names are those of the look before while the same lists are asked (most
        // looks: a rule's list changes when it has fired its last or its computed target moves).
        bool same = kept.owner == owner && lists_.size() == n;
        kept.owner = owner;
        if (!same) lists_.assign(n, &kNone);
        if (made_.size() < n) made_.resize(n);  // never resized below: lists_ points into it
        for (size_t i = 0; i < n; ++i) {
            const HeadlessScript::RuleKind& kind = kinds[i];
            const std::vector<std::string>* list = &kNone;
            if (fired[i] < kind.maxTimes && !kind.act) {
                const HeadlessScript::Rule& rule = script.rules[i];
                if (!kind.target) {
                    list = &rule.targets;  // its address only: the rule is not read
                } else if (std::string target = rule.target(); !target.empty()) {
                    if (made_[i].size() != 1 || made_[i][0] != target) {
                        made_[i].assign(1, std::move(target));
                        same = false;
                    }
                    list = &made_[i];
                }  // else nothing to touch for this rule now
            }
            if (lists_[i] != list) {
                lists_[i] = list;
                same = false;
            }
        }
        if (!same) {
            ++kept.namesKey;
            names_.clear();
            nameOf_.resize(n);
            for (size_t i = 0; i < n; ++i) {
                nameOf_[i].clear();
                for (const std::string& t : *lists_[i]) {
                    const std::string_view first = std::string_view(t).substr(0, t.find('/'));
                    auto it = std::find(names_.begin(), names_.end(), first);
                    if (it == names_.end()) it = names_.insert(names_.end(), first);
                    nameOf_[i].push_back(static_cast<uint32_t>(it - names_.begin()));
                }
            }
        }
        // The walk keeps its answer while the names and the scene tree stay the same.
        engine::ui::UIDriver::FindActiveEach(names_, found_, kept.namesKey);
    }
    ShowingTargets(const ShowingTargets&) = delete;
    ShowingTargets& operator=(const ShowingTargets&) = delete;
    const std::vector<std::string>& Of(size_t rule) const { return *lists_[rule]; }
    // How many targets the rule has in this look, and the k-th of them as UIDriver::FindShowing
    // finds it: a target whose first name shows nowhere is answered from the walk's answer alone,
    // without reading its text.
    size_t Count(size_t rule) const { return nameOf_[rule].size(); }
    engine::GameObject* FindOf(size_t rule, size_t k) const {
        engine::GameObject* named = found_[nameOf_[rule][k]];
        if (!named) return nullptr;
        const std::string& target = (*lists_[rule])[k];
        const size_t slash = target.find('/');
        if (slash == std::string::npos) return named;
        engine::GameObject* found = engine::ui::UIDriver::Find(named, std::string_view(target).substr(slash + 1));
        return found && found->activeInHierarchy() ? found : nullptr;
    }

private:
    struct Lists {
        uint64_t owner = 0;                                  // whose lists these are
        std::vector<const std::vector<std::string>*> lists;  // per rule
        std::vector<std::vector<std::string>> made;          // per rule: its computed target
        std::vector<std::string_view> names;                 // into the lists
        std::vector<engine::GameObject*> found;              // per name
        std::vector<std::vector<uint32_t>> nameOf;           // per rule, per target: its first name's place in names
        uint64_t namesKey = 0;                               // counts the changes of names (the walk's key)
    };
    // One look at a time (the main thread's): a look reads its lists before it touches or steps,
    // so a look the game's answer might start inside it finds them free.
    static Lists& Kept() {
        static Lists kept;
        return kept;
    }
    std::vector<const std::vector<std::string>*>& lists_;
    std::vector<std::vector<std::string>>& made_;
    std::vector<std::string_view>& names_;
    std::vector<engine::GameObject*>& found_;
    std::vector<std::vector<uint32_t>>& nameOf_;
};

bool Touchable(engine::GameObject* target) {
    engine::GameObject* hit = engine::ui::UICamera::HitTest(engine::ui::UIDriver::ScreenPointOf(target));
    return hit && hit->transform()->IsChildOf(target->transform());
}



// ---- the shop road ----

struct ShopRoadState {
    int32_t step = 0;
    bool offerSaid = false;
    // The server refused the unfinished purchases' check at lobby entry: they stay for a later
    // login, and the road goes on to the shop.
    bool unfinishedRefused = false;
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
        const std::string text = ShopUi::ItemIconText(row.get());
        if (!text.empty()) out += (out.empty() ? "\"" : ", \"") + text + "\"";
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
    RetryFromState(s, ShopRoad);
    ShopRoad() = {};
    auto step = [](int32_t n) { return [n] { return ShopRoad().step == n; }; };
    auto rule = [](std::string name, std::function<bool()> when, std::function<void()> act, int32_t times = 1) {
        HeadlessScript::Rule r{std::move(name), {}, times};
        r.when = std::move(when);
        r.act = std::move(act);
        return r;
    };
    // Every button of the road is touched (the window's mouse with --window); what the road
    // notes and its step go with the touch, before it lands.
    auto touch = [](std::string name, std::function<bool()> when, std::string path, int32_t times = 1) {
        HeadlessScript::Rule r{std::move(name), {}, times};
        r.target = [when = std::move(when), path = std::move(path)] { return when() ? path : std::string(); };
        return r;
    };
    s.beforeClick = [](const std::string& r) {
        if (r == "notice: ok" && ShopRoad().step == 0 && !engine::SdkStandIn::Shared().script().unfinished.empty()) {
            Say("shop-road: the unfinished purchases' check was refused: " + ScreenTexts("UICommonPopup"));
            ShopRoad().unfinishedRefused = true;
        }
        if (r == "lobby: the unfinished purchase's result") {
            Say("shop-road: unfinished purchase finished at lobby entry, reward result " + ResultRows());
        } else if (r == "lobby: the first-payment offer" && !std::exchange(ShopRoad().offerSaid, true)) {
            UIFirstPaid_Popup* p = UIFirstPaid_Popup::GetInst();
            engine::GameObject* holder = p->tr_Char.get();
            engine::GameObject* art = holder && !holder->children().empty() ? holder->children().front().get() : nullptr;
            std::string day1;
            for (const auto& anchor : p->RewardDatas[0].tr_Reward) {
                if (!anchor.get()) continue;
                for (const auto& c : anchor->children())
                    if (const std::string t = ShopUi::ItemIconText(c.get()); !t.empty()) day1 += (day1.empty() ? "\"" : ", \"") + t + "\"";
            }
            Say("shop-road: first-payment offer art " + (art ? art->name() : std::string("-")) + ", first day " + day1);
        } else if (r == "shop: the gold row") {
            ShopRoad().step = 2;
            Say("shop-road: normal shop with " + std::to_string(UIStore::GetInst()->Stores.size()) + " tab(s), gold row price \"" +
                GoodsRow(UIStore::GetInst()->_nitem_L, 2001)->uPrice->text() + "\"");
        } else if (r == "buy popup: buy") {
            UIStoreBuyPopup* p = UIStoreBuyPopup::GetInst();
            Say("shop-road: buy popup \"" + p->label_ItemName->text() + "\" for \"" + p->label_cost->text() + "\"");
            ++ShopRoad().step;
        } else if (r == "result: close") {
            Say("shop-road: reward result " + ResultRows());
            ++ShopRoad().step;
        } else if (r == "shop: the row the server refuses") {
            ShopRoad().step = 5;
        } else if (r == "shop: refused, back to the lobby") {
            Say("shop-road: refused buy says \"" + ToastText() + "\"");
            ShopRoad().step = 7;
        } else if (r == "lobby: cash shop") {
            ShopRoad().step = 8;
            // The store refuses the first purchase.
            engine::SdkStandIn::Shared().script().failing.insert("purchase");
            engine::SdkStandIn::Shared().script().failCode = 20018;
        } else if (r == "cash shop: the money row") {
            UIStore_Cash* p = UIStore_Cash::GetInst();
            Say("shop-road: cash shop with " + std::to_string(p->Stores.size()) + " tab(s), money row price \"" +
                GoodsRow(p->nrcitems, 70)->uPrice->text() + "\"");
            ++ShopRoad().step;
        } else if (r == "cash shop: the store's refusal") {
            Say("shop-road: store refusal says " + ScreenTexts("UICommonPopup"));
            engine::SdkStandIn::Shared().script().failing.erase("purchase");
        } else if (r == "cash shop: back to the lobby") {
            ShopRoad().step = 14;
        }
        // Two purchases the store charged in an earlier run but the game never finished: one the
        // server had granted already (answered 2764: only the store's finish follows), then one it
        // had not. The lobby entry finishes both and shows what the second gave.
        if (r != "title: touch to start") return;
        auto earlier = [](int64_t payId, const std::string& transaction) {
            engine::SdkStandIn::Purchase p;
            p.payId = payId;
            p.purchasedTime = 1700000000000;
            p.userPayload = "earlier-run-payload";
            p.purchaseToken = "earlier-run-token";
            p.transactionId = transaction;
            p.storeProductId = "gem.pack.1";
            return p;
        };
        // Added to those the device's store kept (a run that ended before finishing its own), on
        // the device's first run only; the granted one last, since its answer ends the check
        // until the next lobby entry.
        if (engine::SdkStandIn::Shared().KeptFromEarlierRun()) return;
        auto& kept = engine::SdkStandIn::Shared().script().unfinished;
        for (auto p : {earlier(800000001, "GPA.EARLIER"), earlier(800000000, "GPA.GRANTED")})
            if (std::none_of(kept.begin(), kept.end(), [&](const auto& k) { return k.transactionId == p.transactionId; }))
                kept.push_back(p);
    };
    std::vector<HeadlessScript::Rule> rules;
    rules.push_back(touch("lobby: the unfinished purchase's result",
                          [step] { return step(0)() && UIStoreResultPopup::GetActive() && UIStoreResultPopup::GetInst()->built; },
                          "UIStoreResultPopup/btn_Close"));
    // The first-payment offer, when the server runs it: its art and its first day's rewards.
    // The offer is queued once a day and shown once; a window touch that lands under the spinner of
    // the unfinished purchases' retry (sent as the lobby opens) is swallowed: it is touched again.
    rules.push_back(touch("lobby: the first-payment offer", [] { return UIFirstPaid_Popup::GetActive(); }, "UIFirstPaid_Popup/btn_Exit", 3));
    // The lobby has no button of its own for the gold shop (the top bar's coin opens the cash
    // shop): the road opens it as the lobby's gold entry does.
    rules.push_back(rule("lobby: gold shop", [step] {
        return step(0)() && InLobby() && !UIStoreResultPopup::GetActive() && !UIFirstPaid_Popup::GetActive() &&
               (!InappPurchase::RetryCheckOpen() || ShopRoad().unfinishedRefused);
    }, [] {
        ShopRoad().step = 1;
        if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->StoreGold();
    }));
    rules.push_back(touch("shop: the gold row",
                          [step] { return step(1)() && UIStore::GetActive() && GoodsRow(UIStore::GetInst()->_nitem_L, 2001) && NoShopPopup(); },
                          "Goods_2001/btn_Goods"));
    rules.push_back(touch("buy popup: buy", [] { return (ShopRoad().step == 2 || ShopRoad().step == 5 || ShopRoad().step == 9 || ShopRoad().step == 11) && UIStoreBuyPopup::GetActive(); },
                          "UIStoreBuyPopup/btn_Buy", 4));
    rules.push_back(touch("result: close", [] { return (ShopRoad().step == 3 || ShopRoad().step == 12) && UIStoreResultPopup::GetActive() &&
                                                    UIStoreResultPopup::GetInst()->built; },
                          "UIStoreResultPopup/btn_Close", 2));
    rules.push_back(touch("shop: the row the server refuses",
                          [step] { return step(4)() && UIStore::GetActive() && GoodsRow(UIStore::GetInst()->_nitems, 2003) && NoShopPopup(); },
                          "Goods_2003/btn_Goods"));
    rules.push_back(touch("shop: refused, back to the lobby",
                          [step] { return step(6)() && UIStore::GetActive() && NoShopPopup() && !ToastText().empty(); },
                          "UIStore/gTop/btn_Close"));
    rules.push_back(touch("lobby: cash shop", [step] { return step(7)() && InLobby() && !UIStore::GetActive(); }, "UIDown/Btn_Shop"));
    rules.push_back(touch("cash shop: the money row",
                          [] { return (ShopRoad().step == 8 || ShopRoad().step == 10) && UIStore_Cash::GetActive() &&
                                      GoodsRow(UIStore_Cash::GetInst()->nrcitems, 70) && NoShopPopup(); },
                          "Goods_70/btn_Goods", 2));
    rules.push_back(touch("cash shop: the store's refusal", [step] { return step(10)() && UICommonPopup::GetActive(); },
                          "UICommonPopup/oneConfirm/btn_Ok"));
    rules.push_back(touch("cash shop: back to the lobby", [step] { return step(13)() && UIStore_Cash::GetActive() && NoShopPopup(); },
                          "UIStore_Cash/gTop/btn_Close"));
    s.rules.insert(s.rules.end(), rules.begin(), rules.end());
    // The store's refusal is read by its own rule before the general message rule answers it.
    auto refusal = std::find_if(s.rules.begin(), s.rules.end(),
                                [](const HeadlessScript::Rule& r) { return r.name == "cash shop: the store's refusal"; });
    if (refusal != s.rules.end()) std::rotate(s.rules.begin(), refusal, refusal + 1);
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

// ---- the summon road ----

struct SummonRoadState {
    int32_t step = 0;
    int32_t presentations = 0;
    bool refused = false;  // the gem pull's refusal was answered
    size_t soundsHeard = 0;  // the one-shots of the audio stand-in already reported
};
SummonRoadState& SummonRoad() {
    static SummonRoadState s;
    return s;
}

int64_t SummonTickets() {
    const qoTables* t = Tables();
    return t ? t->GetItemCount(EUtil::ItemType::SummonTicket, 1000001) : 0;
}

// The summon screen is open and shown, no presentation or question is up and no pull is waiting.
bool SummonIdle() {
    return UISummonPopup::GetActive() && UISummonPopup::GetInst()->SelectInfo() && !UIGacha::IsInst() &&
           !UICommon4Popup::GetActive() && !MessageOpen() && EconomyRequests::State().summon.empty();
}

// From the lobby's summon button into the summon screen, the unit banner chosen, a gem pull
// after the day's question (answered for the rest of the day) whose presentation is walked card by
// card, a ticket pull, a gem ten-pull skipped to their result, each received, and back to the lobby.
// A refused gem pull's notice is answered and the same pull is made again on the same screen.
HeadlessScript::Script SummonRoadScript() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "summon-road";
    SummonRoad() = {};
    auto at = [](int32_t n) { return [n] { return SummonRoad().step == n; }; };
    // Every button of the road is touched (the window's mouse with --window); what the road
    // notes and its step go with the touch, before it lands.
    auto touch = [](std::string name, std::function<std::string()> target, int32_t times = 1) {
        HeadlessScript::Rule r{std::move(name), {}, times};
        r.target = std::move(target);
        return r;
    };
    auto driver = []() -> UIGachaPlay* {
        return UIGacha::GetActive() && UIGacha::GetInst()->play.get() && UIGacha::GetInst()->play->gameObject()->activeSelf()
                   ? UIGacha::GetInst()->play.get()
                   : nullptr;
    };
    auto knightSelected = [] {
        const auto info = UISummonPopup::GetActive() ? UISummonPopup::GetInst()->SelectInfo() : nullptr;
        return info && info->type == EUtil::GACHA_PRODUCT_TYPE::KNIGHT;
    };
    RetryFromState(s, SummonRoad);
    s.beforeClick = [driver](const std::string& r) {
        if (r == "summon presentation: open the box") {
            Say("summon-road: the first card waits in its box");
        } else if (r == "summon presentation: tap the step") {
            if (UIGachaPlay* d = driver(); d && d->CurrentComponent.get())
                Say("summon-road: card " + std::to_string(d->CurrentGachaIndex) + " step " +
                    d->CurrentComponent->gameObject()->name());
        } else if (r == "summon: a gem pull") {
            UISummonPopup* p = UISummonPopup::GetInst();
            UISummon_NormalTypeCom* n = p->normalTypeUI.get();
            Say("summon-road: summon screen with " + std::to_string(p->Gachas.size()) + " banner(s), single pull \"" +
                n->label_Price1->text() + "\", ten-pull \"" + n->label_Price2->text() + "\", tickets " +
                std::to_string(SummonTickets()));
            SummonRoad().step = 2;
        } else if (r == "summon: the day's question") {
            Say("summon-road: question \"" + UICommon4Popup::GetInst()->popupDesc + "\"");
            SummonRoad().step = 3;
        } else if (r == "summon: a ticket pull") {
            Say("summon-road: tickets " + std::to_string(SummonTickets()) + " before the ticket pull");
            SummonRoad().step = 4;
        } else if (r == "summon: a gem ten-pull") {
            Say("summon-road: tickets " + std::to_string(SummonTickets()) + " after the ticket pull");
            SummonRoad().step = 5;
        } else if (r == "summon: back to the lobby") {
            SummonRoad().step = 6;
        } else if (r == "lobby: summon") {
            SummonRoad().step = 1;
        } else if (r == "notice: ok" && SummonRoad().step == 3 && SummonRoad().presentations == 0) {
            Say("summon-road: the pull was refused: " + ScreenTexts("UICommonPopup"));
            SummonRoad().refused = true;
        } else if (r == "summon: the gem pull again") {
            Say("summon-road: the refused pull is made again, tickets " + std::to_string(SummonTickets()));
        }
        if (r != "summon presentation: receive" || !UIGacha::IsInst()) return;
        if (UIGacha::GetInst()->play->UIResult.get())
            Say("summon-road: result of " + std::to_string(UIGacha::GetInst()->play->UIResult->obj_Items.size()) + " row(s)");
        std::string shakes;
        for (const auto& [amount, seconds] : UIGacha::GetInst()->play->shakes)
            shakes += (shakes.empty() ? "" : ", ") + base::CsFormat::Format("{0}/{1}s", amount, seconds);
        Say("summon-road: effect camera shakes " + (shakes.empty() ? std::string("none") : shakes));
        // What the audio stand-in played since the last presentation, and the music meanwhile.
        std::string sounds;
        const auto& heard = engine::Audio::OneShotSource()->oneShots();
        for (size_t i = SummonRoad().soundsHeard; i < heard.size(); ++i)
            if (heard[i].clip && heard[i].clip->name.starts_with("Fx_Gacha"))
                sounds += (sounds.empty() ? "" : ", ") + heard[i].clip->name;
        SummonRoad().soundsHeard = heard.size();
        SoundManager* music = Managers::IsInstance() ? Managers::I()->Sound() : nullptr;
        Say("summon-road: sounds " + (sounds.empty() ? std::string("none") : sounds) + "; music " +
            (music ? std::string(SoundManager::TrackName(music->CurrentPlaySound())) : std::string("none")));
        Say("summon-road: presentation of " + std::to_string(UIGacha::GetInst()->play->GachaRewards.size()) + " card(s) received");
        ++SummonRoad().presentations;
    };
    // The first presentation is walked card by card (its box opened, each step tapped); the
    // later ones are skipped to their result.
    std::erase_if(s.rules, [](const HeadlessScript::Rule& r) { return r.name == "summon presentation: skip"; });
    auto when = [](std::function<bool()> holds, std::string path) {
        return [holds = std::move(holds), path = std::move(path)] { return holds() ? path : std::string(); };
    };
    std::vector<HeadlessScript::Rule> rules;
    rules.push_back(touch("summon presentation: open the box", when([driver] {
        UIGachaPlay* d = driver();
        return d && SummonRoad().presentations == 0 && d->waitingBox;
    }, "UIGacha/UIGachaPlay/Box/btn_Enter")));
    rules.push_back(touch("summon presentation: tap the step", when([driver] {
        UIGachaPlay* d = driver();
        GachaPlayComponent* step = d ? d->CurrentComponent.get() : nullptr;
        return SummonRoad().presentations == 0 && step && step->TouchPossible && !step->IsEnd &&
               step->gameObject()->activeInHierarchy() && step->currentTime > 0.3f && !d->waitingBox;
    }, "UIGacha/UIGachaPlay/btn_Next"), 40));
    rules.push_back(touch("summon presentation: skip to the result", when([driver] {
        UIGachaPlay* d = driver();
        return d && SummonRoad().presentations > 0 && d->obj_Skip.get() && d->obj_Skip->activeInHierarchy();
    }, "UIGacha/UIGachaPlay/obj_Skip"), 20));
    rules.push_back(touch("lobby: summon", when([at] { return at(0)() && InLobby(); }, "UIDown/Btn_Gacha")));
    // The unit banner is chosen when another one is shown first.
    rules.push_back(touch("summon: the unit banner", when([at, knightSelected] {
        if (!at(1)() || !SummonIdle() || knightSelected()) return false;
        for (const auto& r : UISummonPopup::GetInst()->_nitems)
            if (r.get() && r->gameObject()->activeInHierarchy())
                return r->_data && r->_data->type == EUtil::GACHA_PRODUCT_TYPE::KNIGHT;
        return false;
    }, "ListItem_Summon_Normal/btn_Row")));
    rules.push_back(touch("summon: a gem pull", when([at, knightSelected] { return at(1)() && SummonIdle() && knightSelected(); },
                                                   "UISummonPopup/normalTypeUI/btn_OneSummon")));
    // The question is answered for the rest of the day: its box ticked, then yes.
    rules.push_back(touch("summon: not again today", when([at] {
        return at(2)() && UICommon4Popup::GetActive() && UICommon4Popup::GetInst()->toggleCheck.get() &&
               !UICommon4Popup::GetInst()->toggleCheck->value();
    }, "UICommon4Popup/toggleCheck")));
    rules.push_back(touch("summon: the day's question", when([at] {
        return at(2)() && UICommon4Popup::GetActive() &&
               (!UICommon4Popup::GetInst()->toggleCheck.get() || UICommon4Popup::GetInst()->toggleCheck->value());
    }, "UICommon4Popup/btn_Yes")));
    rules.push_back(touch("summon: the gem pull again", when([at] {
        return at(3)() && SummonIdle() && SummonRoad().refused && SummonRoad().presentations == 0;
    }, "UISummonPopup/normalTypeUI/btn_OneSummon")));
    rules.push_back(touch("summon: a ticket pull", when([at] { return at(3)() && SummonIdle() && SummonRoad().presentations > 0; },
                                                      "UISummonPopup/normalTypeUI/btn_OneSummon")));
    rules.push_back(touch("summon: a gem ten-pull", when([at] { return at(4)() && SummonIdle() && SummonRoad().presentations > 1; },
                                                       "UISummonPopup/normalTypeUI/btn_TenSummon")));
    rules.push_back(touch("summon: back to the lobby", when([at] { return at(5)() && SummonIdle() && SummonRoad().presentations > 2; },
                                                          "UISummonPopup/gTop/btn_Exit")));
    s.rules.insert(s.rules.end(), rules.begin(), rules.end());
    s.goal = [] { return SummonRoad().step == 6 && InLobby() && !UISummonPopup::IsInst(); };
    s.goalText = "back in the lobby after three summons";
    s.goalReport = [] {
        const qoTables* t = Tables();
        if (!t || !t->Userinfo) return LobbyReport();
        const int64_t pieces = t->GetItemCount(EUtil::ItemType::UnitPiece, 1002);
        SoundManager* music = Managers::IsInstance() ? Managers::I()->Sound() : nullptr;
        return LobbyReport() + "; gems " + std::to_string(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem)) +
               ", tickets " + std::to_string(SummonTickets()) + ", unit 1002 pieces " + std::to_string(pieces) + "; music " +
               (music ? std::string(SoundManager::TrackName(music->CurrentPlaySound())) : std::string("none"));
    };
    return s;
}

// The time a look takes, for the looks' own cost in the road's log. A look runs on the main thread
// and never blocks, so its time on the monotonic clock is its CPU time (unless the thread is
// preempted in it); that clock is read without a system call, where the thread's CPU clock costs
// one (about a microsecond), twice a look and twice a wake check: more than many looks themselves.
int64_t LookClockMicros() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

// Adds the time of the scope to a sum.
class LookTimer {
public:
    explicit LookTimer(int64_t& sum) : sum_(sum), start_(LookClockMicros()) {}
    ~LookTimer() { sum_ += LookClockMicros() - start_; }
    LookTimer(const LookTimer&) = delete;
    LookTimer& operator=(const LookTimer&) = delete;

private:
    int64_t& sum_;
    int64_t start_;
};

// Takes the time of the scope back out of a LookTimer's sum: what the game does in answer to
// a touch or a step is the game's, not the look's.
class LookPause {
public:
    explicit LookPause(int64_t& sum) : sum_(sum), start_(LookClockMicros()) {}
    ~LookPause() { sum_ -= LookClockMicros() - start_; }
    LookPause(const LookPause&) = delete;
    LookPause& operator=(const LookPause&) = delete;

private:
    int64_t& sum_;
    int64_t start_;
};

// ---- the event road ----

struct EventRoadState {
    int32_t step = 0;
    int32_t openings = 0;  // the events screen's lists before the closed event was touched
    int64_t goldBefore = -1;
};
EventRoadState& EventRoad() {
    static EventRoadState e;
    return e;
}

UIEvent* OpenEventsScreen() {
    return UIEvent::GetActive() ? UIEvent::GetInst() : nullptr;
}

UIListItem_EventPackage_Type60* StageMissionPanel() {
    UIEvent* e = OpenEventsScreen();
    if (!e) return nullptr;
    auto panels = e->Panels<UIListItem_EventPackage_Type60>();
    return panels.empty() ? nullptr : panels.front();
}

// The look of the stage-mission panel's row, or Empty without it.
UIListItem_CashShopEvent::Look StageMissionRow(size_t i) {
    UIListItem_EventPackage_Type60* p = StageMissionPanel();
    if (!p || i >= p->Rows().size() || !p->Rows()[i]) return UIListItem_CashShopEvent::Look::Empty;
    return p->Rows()[i]->State();
}

std::string StageMissionClaim(size_t i) {
    return "UIEvent/tr_EventPackage/ListItem_EventPackage_Type60/grid_EventList/ListItem_CashShopEvent_" +
           std::to_string(i) + "/btn_Receive";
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

bool EventRoadQuiet() {
    return !MessageOpen() && !UIStoreResultPopup::GetActive() && !UILoadingPopup::GetActive();
}

// From the lobby's event button into the events screen on its stage-mission panel: the first
// mission claimed and its row redrawn, the second claimed (or refused by the server: its message
// shows and the row stays claimable), an event that has closed touched (its notice and a fresh
// list), the special-time rewards with the first one claimed, the monthly attendance board's
// panel, back to the lobby, and the lobby's hot-time popup; then the mini-games' road from the
// lobby.
HeadlessScript::Script EventRoadScript() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "event-road";
    RetryFromState(s, EventRoad);
    EventRoad() = {};
    using Look = UIListItem_CashShopEvent::Look;
    auto rule = [](std::string name, std::function<bool()> when, std::function<void()> act, int32_t times = 1) {
        HeadlessScript::Rule r{std::move(name), {}, times};
        r.when = std::move(when);
        r.act = std::move(act);
        return r;
    };
    auto touch = [](std::string name, std::function<std::string()> target) {
        HeadlessScript::Rule r{std::move(name), {}, 1};
        r.target = std::move(target);
        return r;
    };
    std::vector<HeadlessScript::Rule> rules;
    rules.push_back(rule("lobby: events", [] { return EventRoad().step == 0 && InLobby() && !OpenEventsScreen(); }, [] {
        EventRoad().step = 1;
        if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->OnClick_Event();
    }));
    rules.push_back(touch("events: claim the first mission", [] {
        const bool ready = EventRoad().step == 1 && EventRoadQuiet() && StageMissionRow(0) == Look::Claimable;
        return ready ? StageMissionClaim(0) : std::string("-");
    }));
    rules.push_back(rule("result: close", [] { return UIStoreResultPopup::GetActive() && UIStoreResultPopup::GetInst()->built; }, [] {
        Say("event-road: reward result " + ResultRows());
        UIStoreResultPopup::GetInst()->OnCloseClick();
    }, 3));
    rules.push_back(touch("events: claim the second mission", [] {
        const bool ready = EventRoad().step == 2 && EventRoadQuiet() && StageMissionRow(0) == Look::Received &&
                           StageMissionRow(1) == Look::Claimable;
        return ready ? StageMissionClaim(1) : std::string("-");
    }));
    rules.push_back(touch("events: the closed event", [] {
        UIEvent* e = OpenEventsScreen();
        if (!e || EventRoad().step != 3 || !EventRoadQuiet()) return std::string("-");
        const Look second = StageMissionRow(1);
        if (second != Look::Received && second != Look::Claimable) return std::string("-");
        const auto& rows = e->EventLists();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] && rows[i]->Data() && rows[i]->Data()->EventID == 903) {
                EventRoad().openings = e->Openings();
                return "UIEvent/sv_EventList/grid_EventList/ListItem_EventList_" + std::to_string(i) + "/toggle";
            }
        return std::string("-");
    }));
    rules.push_back(touch("events: the special-time event", [] {
        UIEvent* e = OpenEventsScreen();
        if (!e || EventRoad().step != 4 || !EventRoadQuiet() || e->Openings() <= EventRoad().openings) return std::string("-");
        const auto& rows = e->EventLists();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] && rows[i]->Data() && rows[i]->Data()->EventID == 907)
                return "UIEvent/sv_EventList/grid_EventList/ListItem_EventList_" + std::to_string(i) + "/toggle";
        return std::string("-");
    }));
    rules.push_back(touch("events: claim the first special-time reward", [] {
        const bool ready = EventRoad().step == 8 && EventRoadQuiet() && SpecialTimeSlotShows(false);
        return ready ? std::string("UIEvent/tr_EventPackage/ListItem_EventPackage_Type62/SpecialReward_0/Reward/btn_Receive")
                     : std::string("-");
    }));
    // The monthly attendance board listed after the events (below the list's fold, so chosen as
    // the list's row would be): its 28-day panel, never a first show.
    rules.push_back(rule("events: the monthly attendance board", [] {
        return OpenEventsScreen() && EventRoad().step == 9 && EventRoadQuiet() && SpecialTimeSlotShows(true) && MonthlyRow();
    }, [] {
        EventRoad().step = 10;
        Say("event-road: special-time reward 1 received, the panel redrawn");
        MonthlyRow()->OnClick_SelectAttendacne();
    }));
    rules.push_back(touch("events: close", [] {
        const bool ready = OpenEventsScreen() && EventRoad().step == 10 && EventRoadQuiet() && MonthlyPanel() &&
                           MonthlyPanel()->gameObject()->activeInHierarchy();
        return ready ? std::string("UIEvent/btn_Exit") : std::string("-");
    }));
    rules.push_back(rule("lobby: hot time", [] { return EventRoad().step == 5 && InLobby() && !OpenEventsScreen(); }, [] {
        EventRoad().step = 6;
        if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->OnClick_HotTime();
    }));
    rules.push_back(touch("hot time: close", [] {
        const bool ready = EventRoad().step == 6 && UIHotTimePopup::GetActive();
        return ready ? std::string("UIHotTimePopup/btn_Exit") : std::string("-");
    }));
    // What the player sees, said once, just before the touch.
    s.beforeClick = [](const std::string& r) {
        UIEvent* e = OpenEventsScreen();
        if (r == "events: claim the first mission") {
            EventRoad().step = 2;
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
            Say(StageMissionRow(1) == UIListItem_CashShopEvent::Look::Received
                    ? "event-road: mission 2 received"
                    : "event-road: mission 2 refused, its row still claimable");
        }
        if (r == "events: the special-time event") {
            EventRoad().step = 8;
            Say("event-road: the closed event said \"" + ToastText() + "\", the list came again, panel of event " +
                std::to_string(e && e->SelectedEvent() ? e->SelectedEvent()->EventID : -1));
        }
        if (r == "events: claim the first special-time reward") {
            EventRoad().step = 9;
            UIListItem_EventPackage_Type62* p = SpecialTimePanel();
            Say("event-road: special-time panel: next reward in " +
                (p && p->label_RewardRemainTime ? p->label_RewardRemainTime->text() : std::string("-")) +
                ", pointer at slot " + std::to_string(p ? p->LatestSlot() : -1));
        }
        if (r == "events: close") {
            EventRoad().step = 5;
            UIListItem_EventPackage_Type20* p = MonthlyPanel();
            int32_t collected = 0, today = 0;
            for (const auto& c : p->com_Attendance) {
                collected += c.obj_Get && c.obj_Get->activeSelf() ? 1 : 0;
                today += c.obj_Today && c.obj_Today->activeSelf() ? 1 : 0;
            }
            Say("event-road: attendance panel \"" + (p->label_Title ? p->label_Title->text() : std::string()) + "\", day " +
                std::to_string(p->Board() ? p->Board()->LastDay : -1) + " reached, " + std::to_string(collected) +
                " day(s) collected, " + std::to_string(today) + " marked today, day 1 \"" +
                (p->com_Attendance[0].item ? p->com_Attendance[0].item->text() : std::string()) + "\"");
        }
        if (r == "hot time: close") {
            EventRoad().step = 7;
            Say("event-road: hot-time popup with " +
                std::to_string(UIHotTimePopup::GetActive() ? UIHotTimePopup::GetInst()->RowCount() : 0) + " row(s)");
        }
    };
    s.rules.insert(s.rules.end(), rules.begin(), rules.end());
    s.goal = [] { return EventRoad().step == 7 && InLobby() && !UIHotTimePopup::GetActive() && !OpenEventsScreen(); };
    s.goalText = "back in the lobby after the events screen and the hot-time popup";
    // Then one event's mini-games, from the lobby the events screen left.
    s.stages = {"minigame-road"};
    s.goalReport = [] {
        return LobbyReport() + "; gold " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold)) + " (was " +
               std::to_string(EventRoad().goldBefore) + ")";
    };
    return s;
}

}  // namespace
}  // namespace RoadKit

namespace {
std::optional<HeadlessScript::Script> BuiltInScript(std::string_view name);
}  // namespace

std::optional<HeadlessScript::Script> HeadlessScript::BuiltIn(std::string_view name) {
    std::optional<Script> s = BuiltInScript(name);
    if (s) RoadKit::QueuedPopupRuleLast(*s);
    return s;
}

namespace {
std::optional<HeadlessScript::Script> BuiltInScript(std::string_view name) {
    if (name == "guest-login") return RoadKit::GuestLogin();
    if (name == "guest-login-lobby-tutorial") return RoadKit::GuestLoginLobbyTutorial();
    if (name == "battle-road") return RoadKit::BattleRoad();
    if (name == "daily-road") return RoadKit::DailyRoad();
    if (name == "tower-road") return RoadKit::TowerRoad();
    if (name == "battle-road-mouse") return RoadKit::BattleRoadByMouse();
    if (name == "economy-road") return RoadKit::EconomyRoad();
    if (name == "summon-road") return RoadKit::SummonRoadScript();
    if (name == "weekly-road") return RoadKit::WeeklyRoad();
    if (name == "symbol-road") return RoadKit::SymbolRoad();
    if (name == "shop-road") return RoadKit::ShopRoadScript();
    if (name == "mail-road") return RoadKit::MailRoadScript();
    if (name == "guild-road") return RoadKit::GuildRoadScript();
    if (name == "guild-war-road") return RoadKit::GuildWarRoad();
    if (name == "unit-list-road") return RoadKit::UnitListRoad();
    if (name == "altar-road") return RoadKit::AltarRoad();
    if (name == "altar-tutorial-road") return RoadKit::AltarTutorialRoad();
    if (name == "equip-road") return RoadKit::EquipRoadScript();
    if (name == "mission-road") return RoadKit::MissionRoadScript();
    if (name == "minigame-road") return RoadKit::MiniGameRoad();
    if (name == "bond-road") return RoadKit::BondRoad();
    if (name == "mission-mail-road") return RoadKit::MissionMailRoad();
    if (name == "hard-road") return RoadKit::HardRoad();
    if (name == "story-road") return RoadKit::StoryRoad();
    if (name == "event-road") return RoadKit::EventRoadScript();
    if (name == "tutorial-road") return RoadKit::TutorialRoad(false);
    if (name == "tutorial-skip-road") return RoadKit::TutorialRoad(true);
    if (name == "tutorial-next-stage-road") return RoadKit::TutorialNextStageRoad();
    if (name == "units-road") return RoadKit::UnitsRoadScript();
    if (name == "charstory-road") return RoadKit::CharStoryRoad();
    if (name == "collection-road") return RoadKit::CollectionRoad();
    if (name == "arena-road") return RoadKit::ArenaRoadScript(true);
    if (name == "colosseum-road") return RoadKit::ArenaRoadScript(false);
    if (name == "nospell-arena-road") return RoadKit::NoSpellArenaRoad();
    if (name == "premium-arena-road") return RoadKit::PremiumArenaRoad();
    if (name == "replay-road") return RoadKit::ReplayRoad();
    if (name == "mayhem-arena-road") return RoadKit::MayhemArenaRoad();
    if (name == "friendly-room-road") return RoadKit::FriendlyRoomRoad();
    if (name == "inventory-road") return RoadKit::InventoryRoad();
    if (name == "world-raid-road") return RoadKit::WorldRaidRoad();
    if (name == "ranking-road") return RoadKit::RankingRoad();
    if (name == "guild-raid-road") return RoadKit::GuildRaidRoad();
    if (name == "growth-road") return RoadKit::GrowthRoad();
    if (name == "missions-mail-road") return RoadKit::MissionsMailRoad();
    if (name == "console-road") return RoadKit::ConsoleRoad();
    if (name == "players-day") return RoadKit::PlayersDayRoad();
    if (name == "first-start") return RoadKit::FirstStartRoad();
    return std::nullopt;
}
}  // namespace

namespace {
// Each built-in script with the local servers' account preset it plays (tests/peers/game/presets.js):
// "road" the fixture's player, "new" a player who has just made the account, "veteran" one far
// enough on for every content of the lobby, "altar-tutorial" a story one stage past the veteran's with the altar's
// tutorial due, "stage-tutorial" the road's player with a stage-clear tutorial due again. The
// servers' own default is "new", a first start's account.
struct BuiltInRoad {
    std::string_view name;
    std::string_view account;
};
constexpr BuiltInRoad kBuiltInRoads[] = {
    {"guest-login", "road"},
    {"guest-login-lobby-tutorial", "road"},
    {"battle-road", "road"},
    {"battle-road-mouse", "road"},
    {"daily-road", "road"},
    {"weekly-road", "road"},
    {"symbol-road", "road"},
    {"economy-road", "road"},
    {"tower-road", "road"},
    {"shop-road", "road"},
    {"mail-road", "road"},
    {"hard-road", "road"},
    {"story-road", "road"},
    {"event-road", "road"},
    {"tutorial-road", "new"},
    {"tutorial-skip-road", "new"},
    {"tutorial-next-stage-road", "stage-tutorial"},
    {"guild-road", "road"},
    {"summon-road", "road"},
    {"unit-list-road", "road"},
    {"units-road", "road"},
    {"charstory-road", "road"},
    {"collection-road", "road"},
    {"arena-road", "road"},
    {"nospell-arena-road", "veteran"},
    {"premium-arena-road", "road"},
    {"replay-road", "road"},
    {"mayhem-arena-road", "veteran"},
    {"friendly-room-road", "road"},
    {"equip-road", "road"},
    {"mission-road", "road"},
    {"inventory-road", "road"},
    {"minigame-road", "road"},
    {"bond-road", "road"},
    {"world-raid-road", "road"},
    {"ranking-road", "road"},
    {"altar-road", "veteran"},
    {"altar-tutorial-road", "altar-tutorial"},
    {"guild-war-road", "road"},
    {"mission-mail-road", "road"},
    {"guild-raid-road", "road"},
    {"growth-road", "road"},
    {"colosseum-road", "road"},
    {"missions-mail-road", "road"},
    {"console-road", "road"},
    {"players-day", "new"},
    {"first-start", "new"},
};
}  // namespace

std::vector<std::string> HeadlessScript::BuiltInNames() {
    std::vector<std::string> names;
    for (const BuiltInRoad& r : kBuiltInRoads) names.emplace_back(r.name);
    return names;
}

std::string_view HeadlessScript::AccountOf(std::string_view name) {
    for (const BuiltInRoad& r : kBuiltInRoads)
        if (r.name == name) return r.account;
    return kDefaultAccount;
}

uint64_t HeadlessScript::NextSerial() {
    static uint64_t last = 0;
    return ++last;
}

HeadlessScript::HeadlessScript(Script script)
    : script_(std::move(script)), fired_(script_.rules.size(), 0), seenFrames_(script_.rules.size(), 0) {
    kinds_.reserve(script_.rules.size());
    for (const Rule& r : script_.rules)
        kinds_.push_back({r.maxTimes, static_cast<bool>(r.act), static_cast<bool>(r.when), static_cast<bool>(r.target)});
}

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
    // It runs after the frame's last step, so the loop's look that follows meets the same game
    // (nothing of the engine ran between) and takes what it found instead of looking again.
    wakeCallback_ = engine::detail::AddFrameEndCheck([weak = std::weak_ptr<bool>(touched_), lookedAfterArrival, this] {
        const auto touched = weak.lock();
        if (!touched) return;
        const bool mouse = engine::render::WindowHost::mousePending();
        bool ready = false;
        {
            RoadKit::LookTimer timer(lookCpuMicros_);
            ready = !*touched && !mouse && TargetReady();
        }
        if (*touched || mouse || ready) engine::Runtime::WakeMainLoop();
        *touched = mouse;  // the frame that takes the last event answers it: its look follows too
        *lookedAfterArrival = false;
    });
    // A reply handled between frames may have put up what the next look touches: the player looks
    // once after it (once a frame at most, so a flood of pushes costs one look a frame).
    wakeDrain_ = engine::Runtime::AddArrivalDrain([weak = std::weak_ptr<bool>(touched_), looked = lookedAfterArrival, this] {
        const auto touched = weak.lock();
        if (!touched || *looked) return;
        *looked = true;
        bool ready = false;
        {
            RoadKit::LookTimer timer(lookCpuMicros_);
            ready = TargetReady();
        }
        if (ready) engine::Runtime::WakeMainLoop();
    });
}

void HeadlessScript::UnregisterWake() {
    if (wakeCallback_) engine::detail::RemoveFrameEndCheck(wakeCallback_);
    if (wakeDrain_) engine::Runtime::RemoveArrivalDrain(wakeDrain_);
    wakeCallback_ = wakeDrain_ = 0;
}

bool HeadlessScript::TargetReady() const {
    emptyLook_.valid = false;
    readyLook_.valid = false;
    // Handed over: the own goal still holds, but the stage playing now is what the loop waits on.
    if (reached_ || rulesReached_) return false;
    const bool window = engine::render::WindowHost::isOpen();
    if (window && engine::render::WindowHost::mousePending()) return false;
    const uint64_t tree = engine::detail::treeGeneration;
    const uint64_t work = engine::detail::workGeneration;
    if (script_.goal && script_.goal()) return true;
    const RoadKit::ShowingTargets showing(script_, kinds_, fired_, serial_);
    emptyLook_.shown.assign(script_.rules.size(), 0);
    for (size_t i = 0; i < script_.rules.size(); ++i) {
        // Steps without a button are looked at by the look only (their conditions may count).
        if (fired_[i] >= kinds_[i].maxTimes || kinds_[i].act) continue;
        for (size_t k = 0; k < showing.Count(i); ++k) {
            engine::GameObject* target = showing.FindOf(i, k);
            if (!target) continue;
            if (seenFrames_[i] + 1 >= kSettleFrames && RoadKit::Touchable(target)) {
                if (!window && tree == engine::detail::treeGeneration && work == engine::detail::workGeneration)
                    readyLook_ = {true, tree, work, target};
                return true;
            }
            emptyLook_.shown[i] = 1;
            break;
        }
    }
    // Nothing to touch: the loop's own look after the frame meets the same screens unless the
    // engine ran something since (a window's mouse lands between looks: not kept there).
    if (!window && tree == engine::detail::treeGeneration && work == engine::detail::workGeneration) {
        emptyLook_.valid = true;
        emptyLook_.tree = tree;
        emptyLook_.work = work;
    }
    return false;
}

// TickLook after an empty look of the same screens: the buttons' rules count as there (none
// touchable), the steps without a button are looked at as TickLook does.
bool HeadlessScript::TickStepsOnly() {
    for (size_t i = 0; i < script_.rules.size(); ++i) {
        if (fired_[i] >= kinds_[i].maxTimes) continue;
        if (!kinds_[i].act) {
            // As TickLook: a covered or unsettled button waits, one not shown starts again.
            if (emptyLook_.shown[i]) ++seenFrames_[i];
            else seenFrames_[i] = 0;
            continue;
        }
        const Rule& rule = script_.rules[i];
        if (!kinds_[i].when || !rule.when()) {
            seenFrames_[i] = 0;
            continue;
        }
        if (++seenFrames_[i] < kSettleFrames) continue;
        seenFrames_[i] = 0;
        ++fired_[i];
        NoteFiring(i, std::string());
        RoadKit::LookPause pause(lookCpuMicros_);
        RoadKit::Say(script_.name + ": " + rule.name);
        rule.act();
        WakeAfterAnswer();
        return false;
    }
    AnswerRefusal();
    return false;
}

// A road that stands still is stuck: no step for kStuckSeconds and no change on screen (a
// battle, a presentation or a screen that opens changes the scene tree). It logs its goal, the
// steps it could still take and what is on screen, and the run ends at once instead of waiting
// for its whole time.
void HeadlessScript::WatchStill() {
    const int64_t now = engine::Runtime::clock().NowMicros();
    const int32_t taken = steps();
    if (movedMicros_ < 0 || taken != movedSteps_ || engine::detail::treeGeneration != movedTree_) {
        movedMicros_ = now;
        movedSteps_ = taken;
        movedTree_ = engine::detail::treeGeneration;
        return;
    }
    if (now - movedMicros_ < engine::SecondsToMicros(kStuckSeconds)) return;
    stuck_ = true;
    // The road's next steps: the rules after the last one taken that have not fired yet (a
    // road lists its steps in their order, after the login's), else every one not fired yet.
    const size_t after = recentSteps_.empty() ? 0 : static_cast<size_t>(recentSteps_.back()) + 1;
    std::string open;
    size_t listed = 0;
    for (size_t from : {after, size_t{0}}) {
        for (size_t i = from; i < script_.rules.size(); ++i) {
            if (fired_[i] > 0) continue;
            if (listed++ < 8) open += (open.empty() ? "" : ", ") + script_.rules[i].name;
        }
        if (listed > 0) break;
    }
    if (listed > 8) open += ", ...";
    const std::string last = recentSteps_.empty() ? std::string("none") : script_.rules[static_cast<size_t>(recentSteps_.back())].name;
    engine::EngineLog::Write(engine::LogType::Error,
                             "script " + script_.name + ": stuck for " + std::to_string(kStuckSeconds) +
                                 " s, waiting for \"" + script_.goalText + "\"; last step: " + last +
                                 "; steps not taken yet: " + (open.empty() ? std::string("none") : open) +
                                 "; on screen: " + RoadKit::OnScreen());
}

bool HeadlessScript::Tick() {
    if (reached_) return true;
    if (stuck_) return false;
    // A script with rules and stages plays its own rules to their goal first, then the stages.
    if (!script_.stages.empty() && (script_.rules.empty() || rulesReached_)) return TickStages();
    bool reached = false;
    {
        RoadKit::LookTimer timer(lookCpuMicros_);
        ++looks_;
        reached = TickLook();
    }
    if (!reached) WatchStill();
    // The looks' own cost, for the road's CPU split (the benchmarks read it from the log).
    if (reached)
        RoadKit::Say(script_.name + ": the looks took " + std::to_string(lookCpuMicros_ / 1000) + " ms of CPU in " +
            std::to_string(looks_) + " looks");
    if (reached && !script_.stages.empty()) {
        rulesReached_ = true;
        UnregisterWake();
        ownOutcome_ = script_.outcome ? script_.outcome() : std::string();
        reached_ = false;
        return false;  // the stages begin at the next look
    }
    return reached;
}

bool HeadlessScript::TickLook() {
    RegisterWake();
    // In a window every touch is the window's mouse: the screens answer once it has landed.
    const bool window = engine::render::WindowHost::isOpen();
    if (window && engine::render::WindowHost::mousePending()) return false;
    // The frame's end look found neither the goal nor a button to touch, and the engine has run
    // nothing since (asked by its loop between frames: no other caller touched the game): only
    // the steps without a button are left to look at.
    const bool keptEmpty = emptyLook_.valid && engine::detail::loopAsksDone &&
                           emptyLook_.tree == engine::detail::treeGeneration &&
                           emptyLook_.work == engine::detail::workGeneration;
    emptyLook_.valid = false;
    if (keptEmpty) return TickStepsOnly();
    // Likewise the button the frame's end look found touchable.
    const engine::GameObject* const readyTarget =
        readyLook_.valid && engine::detail::loopAsksDone && readyLook_.tree == engine::detail::treeGeneration &&
                readyLook_.work == engine::detail::workGeneration
            ? readyLook_.target
            : nullptr;
    readyLook_.valid = false;
    if (script_.goal && script_.goal()) {
        reached_ = true;
        RoadKit::LookPause pause(lookCpuMicros_);
        RoadKit::Say(script_.name + ": " + script_.goalText);
        if (script_.goalReport) RoadKit::Say(script_.name + ": " + script_.goalReport());
        return true;
    }
    const RoadKit::ShowingTargets showing(script_, kinds_, fired_, serial_);
    for (size_t i = 0; i < script_.rules.size(); ++i) {
        if (fired_[i] >= kinds_[i].maxTimes) continue;
        const Rule& rule = script_.rules[i];
        if (kinds_[i].act) {
            if (!kinds_[i].when || !rule.when()) {
                seenFrames_[i] = 0;
                continue;
            }
            if (++seenFrames_[i] < kSettleFrames) continue;
            seenFrames_[i] = 0;
            ++fired_[i];
            NoteFiring(i, std::string());
            RoadKit::LookPause pause(lookCpuMicros_);
            RoadKit::Say(script_.name + ": " + rule.name);
            rule.act();
            WakeAfterAnswer();
            return false;
        }
        engine::GameObject* target = nullptr;
        std::string path;
        for (size_t k = 0; k < showing.Count(i); ++k) {
            if ((target = showing.FindOf(i, k))) {
                path = showing.Of(i)[k];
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
        if (target != readyTarget && !RoadKit::Touchable(target)) continue;
        seenFrames_[i] = 0;
        const std::string says = RoadKit::ScreenTexts(path.substr(0, path.find('/')));
        ++fired_[i];
        NoteFiring(i, path);
        RoadKit::LookPause pause(lookCpuMicros_);
        if (script_.beforeClick) script_.beforeClick(rule.name);
        RoadKit::Say(script_.name + ": " + rule.name + " (" + path + ")" + (says.empty() ? "" : " " + says));
        engine::render::Screenshots::CaptureNow(rule.name);  // with --screenshot: the screen as touched
        if (window) {
            const auto px = engine::render::WindowHost::WindowPointOf(engine::ui::UIDriver::ScreenPointOf(target));
            engine::render::WindowHost::PostClick(px.x, px.y);
        } else if (!engine::ui::UIDriver::Click(target)) {
            RoadKit::Say(script_.name + ": the touch of " + path + " reached something else");
        }
        WakeAfterAnswer();
        // One click a frame: the screens answer before the next look.
        return false;
    }
    AnswerRefusal();
    return false;
}

namespace {

// The buttons that answer a message box: a refusal's notice, the enter popup, the warning box.
constexpr std::string_view kScriptRefusalAnswers[] = {"UICommonPopup/oneConfirm/btn_Ok", "UIEnterPopup/btn_Ok",
                                                "UICommon2Popup/btn_Ok"};

bool ScriptAnswersMessage(const std::string& path) {
    for (std::string_view a : kScriptRefusalAnswers)
        if (path == a) return true;
    return false;
}

}  // namespace

void HeadlessScript::NoteFiring(size_t rule, const std::string& path) {
    if (refusalsAnswered_ < 0) refusalsAnswered_ = SocketManager::RefusalsReceived();
    if (!ScriptAnswersMessage(path)) {
        if (recentSteps_.size() == kStepsKept) recentSteps_.erase(recentSteps_.begin());
        recentSteps_.push_back(static_cast<int32_t>(rule));
        stalled_ = false;  // the road went on
        retryDepth_ = 0;
        if (script_.beforeStep) script_.beforeStep();
        return;
    }
    // The road's own rule answered a message: when a refusal came since the last answer, the
    // road is watched for standing still; another message was the steps' answer (a later
    // refusal is not theirs).
    if (SocketManager::RefusalsReceived() == refusalsAnswered_) {
        if (!stalled_) recentSteps_.clear();  // a second box of the same refusal keeps them
        return;
    }
    refusalsAnswered_ = SocketManager::RefusalsReceived();
    refusalWait_ = 0;
    stalled_ = true;
    stallLooks_ = 0;
}

bool HeadlessScript::AnswerRefusal() {
    if (refusalsAnswered_ < 0) refusalsAnswered_ = SocketManager::RefusalsReceived();
    if (SocketManager::RefusalsReceived() == refusalsAnswered_) {
        refusalWait_ = 0;
        // The refusal answered, the road stands still: its step is taken again.
        if (stalled_ && ++stallLooks_ >= kStallLooks) {
            stallLooks_ = 0;
            stalled_ = RetryAfterRefusal();
        }
        return false;
    }
    engine::GameObject* button = nullptr;
    std::string path;
    for (std::string_view a : kScriptRefusalAnswers) {
        if ((button = engine::ui::UIDriver::FindShowing(a)) && RoadKit::Touchable(button)) {
            path = std::string(a);
            break;
        }
        button = nullptr;
    }
    if (++refusalWait_ < kRefusalPatience) return false;
    if (!button) {
        // A refusal without a message box (or one the road closed without a button): answered.
        refusalWait_ = 0;
        refusalsAnswered_ = SocketManager::RefusalsReceived();
        stalled_ = true;
        stallLooks_ = 0;
        return false;
    }
    refusalWait_ = 0;
    refusalsAnswered_ = SocketManager::RefusalsReceived();
    RoadKit::LookPause pause(lookCpuMicros_);
    RoadKit::Say(script_.name + ": refusal: ok (" + path + ") " + RoadKit::ScreenTexts(path.substr(0, path.find('/'))));
    if (engine::render::WindowHost::isOpen()) {
        const auto px = engine::render::WindowHost::WindowPointOf(engine::ui::UIDriver::ScreenPointOf(button));
        engine::render::WindowHost::PostClick(px.x, px.y);
    } else {
        engine::ui::UIDriver::Click(button);
    }
    WakeAfterAnswer();
    stalled_ = true;
    stallLooks_ = 0;
    return true;
}

bool HeadlessScript::RetryAfterRefusal() {
    // The last step first; when the road still stands still (its button is gone with the
    // refusal: a confirmation's), the one before it too, and so on. A step taken again does not
    // use up one of its rule's firings.
    if (retryDepth_ >= recentSteps_.size()) return false;
    // A request refused again after the road took it again is refused for good: the road's own
    // answer to that stands.
    if (SocketManager::RefusalsOf(SocketManager::LastRefused()) > 1) return false;
    ++retryDepth_;
    const size_t i = static_cast<size_t>(recentSteps_[recentSteps_.size() - retryDepth_]);
    if (retries_.size() < script_.rules.size()) retries_.resize(script_.rules.size(), 0);
    if (i >= script_.rules.size() || retries_[i] >= kRetriesPerRule) return false;
    ++retries_[i];
    if (fired_[i] > 0) --fired_[i];
    if (script_.retried) script_.retried(retryDepth_ - 1);
    RoadKit::Say(script_.name + ": " + script_.rules[i].name + " taken again after the refusal");
    return true;
}
