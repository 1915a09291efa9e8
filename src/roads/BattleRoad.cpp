#include "roads/BattleRoad.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "battle/board/BattleSceneBg.h"
#include "battle/board/BoardPresenter.h"
#include "battle/board/BossSkillSetComponent.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/UIBattleLog.h"
#include "battle/hud/UIBlock_Info.h"
#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UIBattlePause.h"
#include "battle/hud/UIBattleStart.h"
#include "battle/hud/UIBattleTurn.h"
#include "battle/hud/UIGuide.h"
#include "battle/hud/UI_Battle.h"
#include "battle/hud/UIPhaseExplain.h"
#include "battle/hud/UISelectedChar.h"
#include "battle/hud/UISkill_Info.h"
#include "battle/hud/UIUnit_Info.h"
#include "battle/hud/UnitSkillCutIns.h"
#include "battle/rules/BattleUnitInfo.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/scene/BattleScene.h"
#include "core/CFunc.h"
#include "core/CFunc_SceneAnchors.h"
#include "flow/StageManager.h"
#include "roads/WindowBattlePlayer.h"
#include "enums/SystemEnums.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Time.h"
#include "engine/host/SdkStandIn.h"
#include "engine/render/Screenshots.h"
#include "net/EconomyRequests.h"
#include "net/SocketManager.h"
#include "screens/adventure/UIStorymodePopup.h"
#include "screens/adventure/UIWorldMap.h"
#include "screens/arena/ArenaHub.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/arena/UIArenaRewardPopup.h"
#include "screens/arena/UIArena_Tower.h"
#include "screens/arena/UIFairArenaPopup.h"
#include "screens/battle_result/UIBattleResult.h"
#include "screens/battle_result/UIPVPMathing.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/events/EventPanels.h"
#include "screens/events/EventSpecialTimePanel.h"
#include "screens/formation/FormationEntry.h"
#include "screens/formation/UIFormation.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/UIGuildAttendance.h"
#include "screens/guild/UIGuildDonation.h"
#include "screens/guild/UIGuildMainPopup.h"
#include "screens/guild/UIGuildSearch.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIUserInfoPopup.h"
#include "screens/lobby/UIZoomPopup.h"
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
#include "screens/shop/summon/UISummonPopup.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UIUnitList.h"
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
#include "story/UICutScene.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialPopups.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "roads/kit/RoadKit.h"

namespace RoadKit {
namespace {
// the battle road

struct RoadState {
    int32_t clearedBefore = -1;
    int64_t goldBefore = 0;
    int32_t heldUnit = 0;  // the unit a finger holds, for its information card
    bool cardShown = false;
    bool chapterShown = false;  // a chapter-clear presentation's direction played
    // The first turn's unit skill: 0 not tried, 1 the unit tapped, 2 its skill tapped, 3 done.
    int32_t skillPhase = 0;
    int32_t skillUnit = 0;
    int32_t skillLooks = 0;
    // The chosen unit's corner panel: 0 not yet, 1 its job held, 2 its skill held, 3 done.
    int32_t partPhase = 0;
    int32_t partLooks = 0;
    engine::Ref<UIPressTrigger> heldPart;
    bool topViewSeen = false;  // the view from above held once, ahead of auto play
    // The first turn's idle wait: when it began (scaled seconds, -1 not yet) and whether it ended.
    float guideSince = -1.0f;
    bool guideDone = false;
    // The bar's speed and view-angle buttons, each touched twice on the first turn (back as it was).
    int32_t speedTouches = 0;
    int32_t angleTouches = 0;
    // The bar's exit: 0 not touched, 1 its question shows, 2 answered no.
    int32_t exitPhase = 0;
    bool expRead = false;  // the result's experience line read once its roll ended
    // The pause panel's give-up: 0 not paused, 1 paused, 2 its question shows, 3 answered no.
    int32_t pausePhase = 0;
    // The battle log: 0 not opened, 1 opened, 2 a row held, 3 read (to close), 4 closed.
    int32_t logPhase = 0;
    int32_t logLooks = 0;
    engine::Ref<UIPressTrigger> heldRow;
    // A finger on an empty block: 0 not yet, 1 pressed, 2 let go (done).
    int32_t blockPhase = 0;
    int32_t blockHeld = 0;
    int32_t blockLooks = 0;
    // The boss's first skill held: 0 not yet, 1 held, 2 let go (done).
    int32_t bossSpellPhase = 0;
    int32_t bossSpellLooks = 0;
    engine::Ref<UIPressTrigger> heldSpell;
};
RoadState& Road() {
    static RoadState r;
    return r;
}

std::string RoadReport() {
    const qoTables* t = Tables();
    if (!t || !t->Userinfo) return LobbyReport();
    const auto& u = *t->Userinfo;
    return LobbyReport() + (Road().chapterShown ? "; next chapter presented" : "") + "; story: cleared stage " + std::to_string(u.clearNormalStoryPvEId) + " (was " +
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

// The lobby HUD offers the next chapter's presentation, or it is playing.
bool NextChapterOffered() {
    if (UIWorldMap::GetActive() && UIWorldMap::GetInst()->IsNextStage()) return true;
    const UIHud_Lobby* hud = UIHud_Lobby::Get();
    const engine::GameObject* next = hud ? hud->obj_NextChapter.get() : nullptr;
    return next && next->activeInHierarchy();
}

std::string PathOf(const engine::GameObject* go) {
    std::string path = go->name();
    for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->name() + "/" + path;
    return path;
}

std::string UIDriverText(const engine::GameObject* go) {
    const auto* label = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
    return label ? label->text() : std::string();
}

}  // namespace

HeadlessScript::Script BattleRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "battle-road";
    Road() = RoadState{};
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
    // The row the chapter's walker stands on: the stage the map offers to play next.
    stageRow.target = [] {
        const ShownStage st = MapStageShown(true);
        return st.id ? st.path : std::string("-");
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
        if (rule != "world map: stage") return;
        const ShownStage st = MapStageShown(true);
        Say("battle-road: the map's next stage " + st.label + " (" + std::to_string(st.id) + ")");
    };
    // A chapter that shows its stages with none to play next has nothing for this road.
    s.unavailable = [] {
        return MapStagesShown() && MapStageShown(true).id == 0 ? std::string("the chapter shows no stage to play")
                                                               : std::string();
    };
    HeadlessScript::Rule start{"formation: start", {"UIFormation/Btn_Start"}, 2};
    auto [autoButton, autoOn] = AutoBattleRules();
    // Auto play starts on the player's turn, by the HUD's own button, whatever the board shows: a
    // unit wearing a state then is held for its card first (the rule ahead of the button), and a
    // board without one is put on auto at once.
    autoButton.gate = [](std::string_view) { return PlayersTurnOnBoard(); };
    autoOn.when = [when = autoOn.when] { return when() && PlayersTurnOnBoard(); };
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    // The result's experience rolls level by level: its line is read once the roll has ended,
    // and the way out waits for it (a result without the line, or with nothing to roll, leaves
    // at once).
    HeadlessScript::Rule expLine{"result: the experience line", {}, 1};
    expLine.when = [] {
        const UIBattleResult* r = UIBattleResult::GetInst();
        return UIBattleResult::GetActive() && r->expRolled && !Road().expRead;
    };
    expLine.act = [] {
        const UIBattleResult* r = UIBattleResult::GetInst();
        Road().expRead = true;
        Say("battle-road: the result's experience rolled to Lv." + r->TextOf("label_Level") + " " + r->TextOf("label_exp"));
    };
    exit.gate = [](std::string_view) {
        const UIBattleResult* r = UIBattleResult::GetInst();
        return Road().expRead || !r || !r->Shown("label_exp") || r->expSteps.empty();
    };
    // With --screenshot: the board as the first attack's or skill's action plays on it.
    HeadlessScript::Rule effect{"battle: an action plays", {}, 1};
    effect.when = [] {
        const BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
        return board && board->ActionsPlayed > 0;
    };
    effect.act = [] { engine::render::Screenshots::CaptureNow("battle: action"); };
    // ... and as the first part of an action shows (a shot in flight, a hit on its target).
    HeadlessScript::Rule shot{"battle: an action's part shows", {}, 1};
    shot.when = [] {
        const BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
        return board && board->PartsShown(false) > 0;
    };
    shot.act = [] { engine::render::Screenshots::CaptureNow("battle: action part"); };
    // ... and as a state's effect first hangs on a unit.
    HeadlessScript::Rule state{"battle: a state's effect shows", {}, 1};
    state.when = [] {
        const BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
        return board && board->StateEffectsShown() > 0;
    };
    state.act = [] { engine::render::Screenshots::CaptureNow("battle: state effect"); };
    // ... then a finger is held on the unit wearing it, until its information card shows, and
    // lifted (when the card shows, on auto or not).
    auto worn = []() -> BattleClient::Board::Model_Unit* {
        BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
        if (!board || !board->Registry()) return nullptr;
        for (const auto& [id, m] : board->Registry()->Units)
            if (m && m->modelAlive && !m->IsDestroy && !m->abStateObjects.empty()) return m;
        return nullptr;
    };
    HeadlessScript::Rule hold{"battle: a finger on the unit wearing a state", {}, 1};
    hold.when = [worn] {
        BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
        BattleClient::GameLogic_Client* c = RunningBattle();
        // The first battle's idle wait comes first: a held opponent keeps its range shown.
        const bool idleWaited = Road().guideDone || BattleScene::BattleSceneRoot::FinishedBattles() > 0 ||
                                Tutorial::TutorialController::IsTutorial();
        const bool logBusy = Road().logPhase > 0 && Road().logPhase < 4;
        return idleWaited && !logBusy && board && board->Input() && c && PlayersTurnOnBoard() && !c->ActionController().IsCurrentCommand() &&
               board->Input()->uiInputState() == BattleCommon::UiInputState::InputWait && worn();
    };
    hold.act = [worn] {
        BattleClient::Board::Model_Unit* unit = worn();
        Road().heldUnit = unit->originID;
        BattleClient::BoardPresenter::Current()->Input()->OnDownUnit(unit);
    };
    HeadlessScript::Rule card{"battle: the unit's information card shows", {}, 1};
    card.when = [] {
        const UIUnit_Info* info = UIUnit_Info::GetInst();
        return Road().heldUnit != 0 && info && info->Shown();
    };
    card.act = [] {
        engine::render::Screenshots::CaptureNow("battle: unit information");
        const UIUnit_Info* info = UIUnit_Info::GetInst();
        const auto text = [](const engine::ui::UILabel* l) { return l ? l->text() : std::string(); };
        Say("battle-road: unit card \"" + text(info->label_UnitName) + "\", job mark " + info->jobMarkName +
            ", rarity " + (info->sprite_Rarity ? info->sprite_Rarity->spriteName() : std::string()) + ", skill \"" +
            text(info->label_SkillName) + "\" " + text(info->label_SkillTurnDesc) + ", " +
            std::to_string(info->_listBuffInfo.size()) + " state rows");
        Road().cardShown = true;
        BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
        BattleClient::Board::Model_Unit* unit =
            board && board->Registry() ? board->Registry()->GetUnit(Road().heldUnit) : nullptr;
        if (unit && board->Input()) board->Input()->OnUpUnit(unit);
    };
    // On the first battle's first turn, before auto play: a unit whose skill the HUD marks ready is
    // tapped (chosen), tapped again once its skill waits for the order (used), and its cut-in
    // pictured. Without a ready skill the road says so and goes on to auto play.
    auto touch = [](int32_t id) {
        BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
        BattleClient::Board::Model_Unit* unit = board && board->Registry() ? board->Registry()->GetUnit(id) : nullptr;
        if (!unit || !board->Input()) return false;
        board->Input()->OnDownUnit(unit);
        board->Input()->OnUpUnit(unit);
        return true;
    };
    auto skillDone = [](const std::string& why) {
        if (!why.empty()) Say("battle-road: " + why);
        if (UIPressTrigger* held = Road().heldPart.get()) held->OnPress(false);
        Road().heldPart = {};
        Road().skillPhase = 3;
    };
    // The opening banner: both teams' portraits face to face (pictured).
    HeadlessScript::Rule startBanner{"battle: the start banner", {}, 1};
    startBanner.when = [] {
        const BattleClient::UIBattleStart* banner = BattleClient::UIBattleStart::GetInst();
        return BattleClient::UIBattleStart::GetActive() && banner->obj_Start && banner->obj_Start->activeSelf();
    };
    startBanner.act = [] {
        engine::render::Screenshots::CaptureNow("battle: start banner");
        const BattleClient::UIBattleStart* banner = BattleClient::UIBattleStart::GetInst();
        const auto drawn = [](const std::vector<BattleClient::StartTeamMesh>& layouts) {
            int32_t n = 0;
            for (const auto& layout : layouts) {
                if (!layout.obj || !layout.obj->activeSelf()) continue;
                for (const auto& r : layout.meshRenderer) {
                    const auto* picture = r ? r->GetComponent<engine::ui::UITexture>() : nullptr;
                    n += picture && picture->mainTexture && r->gameObject()->activeSelf() ? 1 : 0;
                }
            }
            return std::to_string(n);
        };
        const BattleClient::UIBattleStartMesh* mesh = banner->battleStartMesh.get();
        Say("battle-road: the start banner faces " + (mesh ? drawn(mesh->mesh_MyTeams) : "0") + " portraits against " +
            (mesh ? drawn(mesh->mesh_EnemyTeams) : "0") + ", boss caption " +
            (banner->obj_FontBoss && banner->obj_FontBoss->activeSelf() ? "shown" : "hidden"));
    };
    // On the first battle's first turn the player first does nothing: ten seconds on, the idle
    // guide's marker stands over the unit the battle points at (pictured). A battle on auto, or a
    // guide that stays off for twenty seconds, is said and left.
    const auto guideMarker = []() -> const engine::GameObject* {
        const BattleClient::UI_Battle* root = BattleClient::UI_Battle::GetInst();
        const BattleClient::UIGuide* guide = root ? root->UIGuidePanel.get() : nullptr;
        const engine::GameObject* marker = guide ? guide->Guide.get() : nullptr;
        return marker && marker->activeInHierarchy() ? marker : nullptr;
    };
    HeadlessScript::Rule idleGuide{"battle: the idle guide", {}, 1};
    idleGuide.when = [guideMarker] {
        if (Road().guideDone || BattleScene::BattleSceneRoot::FinishedBattles() > 0 ||
            Tutorial::TutorialController::IsTutorial())
            return false;
        BattleClient::GameLogic_Client* c = RunningBattle();
        if (!c || !c->IsGameStart || c->IsGameEnd()) return false;
        if (guideMarker() || c->IsFullAuto()) return true;
        if (!PlayersTurnOnBoard() || !c->IsInputAccepted()) return false;
        if (Road().guideSince < 0) Road().guideSince = engine::Time::time();
        return engine::Time::time() - Road().guideSince > 20.0f;
    };
    idleGuide.act = [guideMarker] {
        Road().guideDone = true;
        const BattleClient::GameLogic_Client* c = RunningBattle();
        if (!guideMarker()) {
            Say(std::string("battle-road: no idle guide (") +
                (c && c->IsFullAuto() ? "auto play is on" : "it stayed off for 20 s") + ")");
            return;
        }
        engine::render::Screenshots::CaptureNow("battle: idle guide");
        const BattleClient::UIGuide* guide = BattleClient::UI_Battle::GetInst()->UIGuidePanel.get();
        Say("battle-road: after ten seconds without input the idle guide stands over unit " +
            std::to_string(guide->GuideUnitID));
    };
    HeadlessScript::Rule skillPick{"battle: unit skill: the unit", {}, 1};
    skillPick.when = [] {
        BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
        BattleClient::GameLogic_Client* c = RunningBattle();
        // A tutorial's scripted battle is left to the tutorial; the idle wait comes first.
        return Road().skillPhase == 0 && Road().guideDone && BattleScene::BattleSceneRoot::FinishedBattles() == 0 &&
               !Tutorial::TutorialController::IsTutorial() && board &&
               board->Input() && c && PlayersTurnOnBoard() && c->IsInputAccepted() &&
               !c->ActionController().IsCurrentCommand() &&
               board->Input()->uiInputState() == BattleCommon::UiInputState::InputWait;
    };
    skillPick.act = [touch, skillDone] {
        BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
        BattleClient::GameLogic_Client* c = RunningBattle();
        for (const auto& [id, m] : board->Registry()->Units) {
            if (!m || !m->modelAlive || m->IsDestroy || !m->uiUnitSkillActive) continue;
            const BattleCommon::BattleUnitInfo* u = c->GetUnitInfo(id);
            if (!u || !u->CurrentInfo || u->CurrentInfo->TeamIndex != c->MyTeamIndex()) continue;
            if (!touch(id)) continue;
            Road().skillUnit = id;
            Road().skillPhase = 1;
            Road().skillLooks = 0;
            Road().partPhase = 0;
            Road().partLooks = 0;
            Say("battle-road: unit " + std::to_string(id) + " with its skill ready chosen (tap)");
            return;
        }
        skillDone("no unit skill offered on the first turn; auto play");
    };
    // A device that left auto play on in its last battle starts this one on auto: the player has
    // no turn of his own to order a skill in, which the road says once.
    HeadlessScript::Rule skillOnAuto{"battle: unit skill: auto play from the start", {}, 1};
    skillOnAuto.when = [] {
        const BattleClient::GameLogic_Client* c = RunningBattle();
        return Road().skillPhase == 0 && BattleScene::BattleSceneRoot::FinishedBattles() == 0 &&
               !Tutorial::TutorialController::IsTutorial() && c && c->IsGameStart && !c->IsGameEnd() &&
               engine::ui::UIDriver::FindShowing("AutoOnBtn");
    };
    skillOnAuto.act = [skillDone] { skillDone("auto play is on from the battle's start: no unit skill ordered by hand"); };
    // The unit chosen, its panel in the lower-left corner: a finger on its job picture until the
    // job's attack and move show, let go, then on its skill icon until the skill's details show,
    // let go. A panel that does not show, or a part it does not offer, is said and passed.
    const auto cornerPanel = []() -> UISelectedChar* {
        UISelectedChar* panel = UISelectedChar::GetInst();
        return panel && panel->Obj && panel->Obj->activeInHierarchy() ? panel : nullptr;
    };
    const auto partTrigger = [](const engine::Ref<engine::GameObject>& area) -> UIPressTrigger* {
        engine::GameObject* go = area.get();
        return go && go->activeInHierarchy() ? go->GetComponent<UIPressTrigger>() : nullptr;
    };
    const auto holdPart = [](UIPressTrigger* t, int32_t phase) {
        Road().heldPart = t;
        Road().partPhase = phase;
        Road().partLooks = 0;
        t->OnPress(true);
    };
    const auto letGoPart = [] {
        if (UIPressTrigger* held = Road().heldPart.get()) held->OnPress(false);
        Road().heldPart = {};
    };
    HeadlessScript::Rule cornerJob{"battle: the chosen unit's panel: its job", {}, 1};
    cornerJob.when = [cornerPanel] {
        if (Road().skillPhase != 1 || Road().partPhase != 0 || MessageOpen()) return false;
        if (cornerPanel()) return true;
        if (++Road().partLooks > 300) {
            Say("battle-road: the chosen unit's corner panel did not show");
            Road().partPhase = 3;
        }
        return false;
    };
    const auto holdSkillPart = [partTrigger, holdPart, cornerPanel] {
        UISelectedChar* panel = cornerPanel();
        UIPressTrigger* t = panel ? partTrigger(panel->trigger_Skill) : nullptr;
        if (!t) {
            Say("battle-road: the chosen unit's panel offers no skill icon to hold");
            Road().partPhase = 3;
            return;
        }
        holdPart(t, 2);
    };
    cornerJob.act = [cornerPanel, partTrigger, holdPart, holdSkillPart] {
        UISelectedChar* panel = cornerPanel();
        Say("battle-road: the chosen unit's panel shows \"" + (panel->charName ? panel->charName->text() : std::string()) +
            "\" " + (panel->charLevel ? panel->charLevel->text() : std::string()) + ", job picture " + panel->jobIconName);
        if (UIPressTrigger* t = partTrigger(panel->trigger_Class)) {
            holdPart(t, 1);
            return;
        }
        Say("battle-road: the chosen unit's panel offers no job picture to hold");
        holdSkillPart();
    };
    HeadlessScript::Rule cornerJobRead{"battle: the chosen unit's job details", {}, 1};
    cornerJobRead.when = [cornerPanel, letGoPart, holdSkillPart] {
        if (Road().partPhase != 1) return false;
        UISelectedChar* panel = cornerPanel();
        if (panel && panel->Class_Info && panel->Class_Info->activeInHierarchy()) return true;
        if (++Road().partLooks > 300 || !panel) {
            Say("battle-road: the held job picture showed no details");
            letGoPart();
            holdSkillPart();
        }
        return false;
    };
    cornerJobRead.act = [cornerPanel, letGoPart, holdSkillPart] {
        engine::render::Screenshots::CaptureNow("battle: the chosen unit's job");
        UISelectedChar* panel = cornerPanel();
        const auto text = [](const engine::Ref<engine::ui::UILabel>& l) { return l ? l->text() : std::string(); };
        Say("battle-road: the held job picture tells \"" + text(panel->AttackDesc) + "\" and \"" + text(panel->MoveDesc) + "\"");
        letGoPart();
        Say(std::string("battle-road: the job picture let go, its details ") +
            (panel->Class_Info->activeInHierarchy() ? "still shown" : "closed"));
        holdSkillPart();
    };
    HeadlessScript::Rule cornerSkillRead{"battle: the chosen unit's skill details", {}, 1};
    cornerSkillRead.when = [cornerPanel, letGoPart] {
        if (Road().partPhase != 2) return false;
        UISelectedChar* panel = cornerPanel();
        if (panel && panel->Skill_Info && panel->Skill_Info->activeInHierarchy()) return true;
        if (++Road().partLooks > 300 || !panel) {
            Say("battle-road: the held skill icon showed no details");
            letGoPart();
            Road().partPhase = 3;
        }
        return false;
    };
    cornerSkillRead.act = [cornerPanel, letGoPart] {
        engine::render::Screenshots::CaptureNow("battle: the chosen unit's skill");
        UISelectedChar* panel = cornerPanel();
        const UIBattleSkillInfo* info = panel->skillInfo.get();
        const auto text = [](const engine::ui::UILabel* l) { return l ? l->text() : std::string(); };
        Say("battle-road: the held skill icon tells \"" + text(info ? info->label_SkillName : nullptr) + "\": \"" +
            text(info ? info->label_UnitDesc : nullptr) + "\"");
        letGoPart();
        Say(std::string("battle-road: the skill icon let go, its details ") +
            (panel->Skill_Info->activeInHierarchy() ? "still shown" : "closed"));
        Road().partPhase = 3;
    };
    HeadlessScript::Rule skillUse{"battle: unit skill: the skill", {}, 1};
    skillUse.when = [skillDone] {
        if (Road().skillPhase != 1 || Road().partPhase != 3) return false;
        BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
        BattleClient::GameLogic_Client* c = RunningBattle();
        if (!board || !board->Input() || !c) {
            skillDone("the battle ended before the unit skill was used");
            return false;
        }
        if (board->Input()->unitSkillActiveUnit == Road().skillUnit && !board->Input()->IsSendSelectStatus() &&
            !c->ActionController().IsCurrentCommand())
            return true;
        // The choice's reply did not offer the skill: the unit is let go and auto play goes on.
        if (++Road().skillLooks > 600) skillDone("unit " + std::to_string(Road().skillUnit) + "'s skill was not offered once chosen; auto play");
        return false;
    };
    skillUse.act = [touch] {
        engine::render::Screenshots::CaptureNow("battle: unit skill ready");
        touch(Road().skillUnit);
        Road().skillPhase = 2;
        Road().skillLooks = 0;
        Say("battle-road: unit " + std::to_string(Road().skillUnit) + "'s skill used (tap)");
    };
    HeadlessScript::Rule skillCutIn{"battle: unit skill: the cut-in shows", {}, 1};
    skillCutIn.when = [skillDone] {
        if (Road().skillPhase != 2) return false;
        if (BattleClient::UIBattleCutScene_Mine::GetActive()) return true;
        if (++Road().skillLooks > 1200) skillDone("no cut-in showed for the unit skill; auto play");
        return false;
    };
    skillCutIn.act = [skillDone] {
        engine::render::Screenshots::CaptureNow("battle: unit skill cut-in");
        const BattleClient::UIBattleCutScene_Mine* cut = BattleClient::UIBattleCutScene_Mine::GetInst();
        const auto text = [](const engine::ui::UILabel* l) { return l ? l->text() : std::string(); };
        skillDone("unit skill cut-in \"" + text(cut ? cut->label_SkillName.get() : nullptr) + "\" of \"" +
                  text(cut ? cut->label_CharName.get() : nullptr) + "\", figure " +
                  (cut && cut->obj_Mesh ? "shown" : "missing"));
    };
    // Auto play waits for the skill step of the first battle.
    const auto skillSettled = [] {
        return Road().skillPhase == 3 || BattleScene::BattleSceneRoot::FinishedBattles() > 0;
    };
    autoButton.gate = [gate = autoButton.gate, skillSettled](std::string_view t) { return skillSettled() && gate(t); };
    autoOn.when = [when = autoOn.when, skillSettled] { return skillSettled() && when(); };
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
    // Once on the player's turn, after the skill step and ahead of auto play: the view button held for the look from above
    // (pictured), then let go.
    HeadlessScript::Rule topView{"battle: the view from above", {}, 1};
    const auto viewButton = []() -> const engine::GameObject* {
        const BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst();
        const engine::GameObject* view = bar ? bar->btn_ViewCameraScale.get() : nullptr;
        return view && view->activeInHierarchy() ? view : nullptr;
    };
    topView.when = [skillSettled, viewButton] {
        return skillSettled() && !Tutorial::TutorialController::IsTutorial() &&
               !BattleClient::UIBattleCutScene_Mine::GetActive() &&
               !BattleClient::UIBattleCutScene_Enemy::GetActive() && viewButton() && PlayersTurnOnBoard();
    };
    // Auto play waits for that look (a bar without the button has none to take).
    const auto viewTaken = [viewButton] { return Road().topViewSeen || !viewButton(); };
    autoButton.gate = [gate = autoButton.gate, viewTaken](std::string_view t) { return viewTaken() && gate(t); };
    autoOn.when = [when = autoOn.when, viewTaken] { return viewTaken() && when(); };
    topView.act = [] {
        BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst();
        auto* touch = engine::ui::UIEventListener::Get(bar->btn_ViewCameraScale.get());
        touch->OnPress(true);
        engine::render::Screenshots::CaptureNow("battle: view from above");
        const std::string held = bar->label_CameraType ? bar->label_CameraType->text() : std::string();
        touch->OnPress(false);
        Road().topViewSeen = true;
        Say("battle-road: the view held from above reads " + held + ", let go " +
            (bar->label_CameraType ? bar->label_CameraType->text() : std::string()));
    };
    // Then, still ahead of auto play: the bar's game speed touched twice (the next speed, then
    // back; a speed the player cannot change yet shows its notice instead) and its view angle
    // twice (the other angle, then back), each read.
    const auto firstTurnBar = [skillSettled, viewTaken] {
        return skillSettled() && viewTaken() && BattleScene::BattleSceneRoot::FinishedBattles() == 0 &&
               !Tutorial::TutorialController::IsTutorial() && !MessageOpen() &&
               !BattleClient::UIBattleCutScene_Mine::GetActive() &&
               !BattleClient::UIBattleCutScene_Enemy::GetActive() && PlayersTurnOnBoard();
    };
    static std::vector<std::string> speedsRead, anglesRead;
    speedsRead.clear();
    anglesRead.clear();
    // The speed the bar shows: the caption of its speed button that shows.
    const auto speedRead = [] {
        const BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst();
        if (!bar) return std::string();
        for (const engine::GameObject* b : {bar->Speed1Btn.get(), bar->Speed25Btn.get(), bar->SpeedDisButton.get()})
            if (b && b->activeInHierarchy()) {
                const engine::Transform* label = b->transform()->Find("Label");
                return UIDriverText(label ? label->gameObject() : nullptr);
            }
        return std::string();
    };
    const auto angleRead = [] {
        const BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst();
        return bar && bar->label_CameraType ? bar->label_CameraType->text() : std::string();
    };
    HeadlessScript::Rule speedTouch{"battle: the game speed",
                                    {"UIBattle/UIBattleOption/Speed/Speed1Btn", "UIBattle/UIBattleOption/Speed/Speed25Btn",
                                     "UIBattle/UIBattleOption/Speed/SpeedDisButton"},
                                    2};
    speedTouch.gate = [firstTurnBar](std::string_view) { return Road().speedTouches < 2 && firstTurnBar(); };
    HeadlessScript::Rule angleTouch = TouchWhen(
        "battle: the view angle", [firstTurnBar] { return Road().angleTouches < 2 && firstTurnBar(); },
        "UIBattle/UIBattleOption/obj_CameraDegree", 2);
    const auto barShows = [](const char* path) { return engine::ui::UIDriver::FindShowing(path) != nullptr; };
    HeadlessScript::Rule barRead{"battle: the speed and angle read", {}, 1};
    barRead.when = [firstTurnBar] { return Road().speedTouches >= 2 && Road().angleTouches >= 2 && firstTurnBar(); };
    barRead.act = [speedRead, angleRead] {
        speedsRead.push_back(speedRead());
        anglesRead.push_back(angleRead());
        const auto chain = [](const std::vector<std::string>& v) {
            std::string out;
            for (const std::string& x : v) out += (out.empty() ? "" : " -> ") + x;
            return out;
        };
        Say("battle-road: the bar's speed touched twice reads " + chain(speedsRead) + ", its view angle " +
            chain(anglesRead));
    };
    // ... and its exit button: the question whether to give the battle up, answered no (the
    // battle goes on).
    HeadlessScript::Rule exitTouch = TouchWhen(
        "battle: the exit button",
        [firstTurnBar] { return Road().exitPhase == 0 && Road().speedTouches >= 2 && Road().angleTouches >= 2 && firstTurnBar(); },
        "UIBattle/UIBattleOption/Buttons/btn_Exit");
    HeadlessScript::Rule exitNo = TouchWhen(
        "battle: the exit's question: no", [] { return Road().exitPhase == 1 && UICommonPopup::GetActive(); },
        "UICommonPopup/twoConfirm/btn_No");
    // ... and its pause: the panel's give-up asks the same question, answered no, which resumes
    // the battle.
    HeadlessScript::Rule pauseTouch = TouchWhen(
        "battle: pause", [firstTurnBar] { return Road().pausePhase == 0 && Road().exitPhase == 2 && firstTurnBar(); },
        "UIBattle/UIBattleOption/Buttons/btn_Pause");
    HeadlessScript::Rule giveUp = TouchWhen(
        "battle pause: give up", [] { return Road().pausePhase == 1 && !MessageOpen(); }, "UIBattlePause/Btn_GiveUp");
    HeadlessScript::Rule giveUpNo = TouchWhen(
        "battle pause: the give-up's question: no",
        [] { return Road().pausePhase == 2 && UICommonPopup::GetActive(); }, "UICommonPopup/twoConfirm/btn_No");
    HeadlessScript::Rule pauseGone{"battle pause: the battle resumes", {}, 1};
    pauseGone.when = [] { return Road().pausePhase == 3 && !BattleClient::UIBattlePause::GetActive() && !MessageOpen(); };
    pauseGone.act = [] {
        Road().pausePhase = 4;
        Say("battle-road: the give-up answered no closes the pause panel: the battle resumes");
    };
    // Auto play waits for those touches (a bar without the buttons has none to take).
    const auto barTaken = [barShows] {
        const bool speed = Road().speedTouches >= 2 || !(barShows("UIBattle/UIBattleOption/Speed/Speed1Btn") ||
                                                         barShows("UIBattle/UIBattleOption/Speed/Speed25Btn") ||
                                                         barShows("UIBattle/UIBattleOption/Speed/SpeedDisButton"));
        const bool angle = Road().angleTouches >= 2 || !barShows("UIBattle/UIBattleOption/obj_CameraDegree");
        const bool exit = Road().exitPhase == 2 || !barShows("UIBattle/UIBattleOption/Buttons/btn_Exit");
        const bool pause = Road().pausePhase == 4 ||
                           (Road().pausePhase == 0 && !barShows("UIBattle/UIBattleOption/Buttons/btn_Pause"));
        return speed && angle && exit && pause && !MessageOpen();
    };
    autoButton.gate = [gate = autoButton.gate, barTaken](std::string_view t) { return barTaken() && gate(t); };
    autoOn.when = [when = autoOn.when, barTaken] { return barTaken() && when(); };
    // Then, once the first turn has written rows of its own: the bar's log button opens the battle log; its rows are
    // read (pictured), a row that tells of a unit or a skill is held until that card shows, read
    // and let go, and the log is closed by its button.
    const auto logPanel = []() -> BattleClient::UIBattleLog* {
        return BattleClient::UIBattleLog::GetActive() ? BattleClient::UIBattleLog::GetInst() : nullptr;
    };
    // (On the player's turn between actions, the first turn's own moves written: the board
    // stands still under the log's dim.)
    const auto logRecords = [] {
        const BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
        return board ? board->Log.Logs.size() : std::size_t{0};
    };
    HeadlessScript::Rule logOpen = TouchWhen("battle: the log button", [logRecords] {
        BattleClient::GameLogic_Client* c = RunningBattle();
        return Road().logPhase == 0 && logRecords() >= 2 && c && c->IsGameStart && !c->IsGameEnd() &&
               PlayersTurnOnBoard() && !c->ActionController().IsCurrentCommand() &&
               BattleScene::BattleSceneRoot::FinishedBattles() == 0 && !Tutorial::TutorialController::IsTutorial() &&
               !MessageOpen() && (Road().heldUnit == 0 || Road().cardShown) &&
               !BattleClient::UIBattleCutScene_Mine::GetActive() && !BattleClient::UIBattleCutScene_Enemy::GetActive();
    }, "UIBattle/UIBattleOption/Buttons/btn_Log");
    HeadlessScript::Rule logRows{"battle: the log's rows", {}, 1};
    logRows.when = [logPanel] { return Road().logPhase == 1 && logPanel(); };
    logRows.act = [logPanel] {
        engine::render::Screenshots::CaptureNow("battle: log");
        BattleClient::UIBattleLog* log = logPanel();
        std::string first;
        UIPressTrigger* pick = nullptr;
        bool pickIsSkill = false;
        for (const auto& entry : log->LogListItemObjects) {
            engine::GameObject* row = entry.g.get();
            if (!row) continue;
            if (first.empty())
                for (const engine::ui::UILabel* l : row->GetComponentsInChildren<engine::ui::UILabel>())
                    if (l->gameObject()->activeInHierarchy() && !l->text().empty()) {
                        first = l->text();
                        break;
                    }
            const auto triggers = row->GetComponentsInChildren<UIPressTrigger>();
            if (triggers.empty()) continue;
            const bool skill = row->GetComponent<BattleClient::UIListItem_Log_Type02>() != nullptr;
            if (!pick || (skill && !pickIsSkill)) {
                pick = triggers.front();
                pickIsSkill = skill;
            }
        }
        Say("battle-road: the battle log shows " + std::to_string(log->LogListItemObjects.size()) + " rows, the first \"" +
            first + "\"");
        if (!pick) {
            Say("battle-road: no log row tells of a unit or a skill yet");
            Road().logPhase = 3;
            return;
        }
        Road().heldRow = pick;
        Road().logLooks = 0;
        Road().logPhase = 2;
        pick->OnPress(true);
        Say(std::string("battle-road: a log ") + (pickIsSkill ? "skill" : "attack") + " row held");
    };
    const auto release = [] {
        if (UIPressTrigger* row = Road().heldRow.get()) row->OnPress(false);
        Road().heldRow = {};
        Road().logPhase = 3;
    };
    HeadlessScript::Rule logCard{"battle: the held log row's card", {}, 1};
    logCard.when = [release] {
        if (Road().logPhase != 2) return false;
        const UIUnit_Info* unit = UIUnit_Info::GetInst();
        const UISkill_Info* skill = UISkill_Info::GetInst();
        if ((unit && unit->Shown()) || (skill && skill->Shown())) return true;
        if (++Road().logLooks > 600 || !Road().heldRow) {
            Say("battle-road: the held log row opened no card");
            release();
        }
        return false;
    };
    logCard.act = [release] {
        engine::render::Screenshots::CaptureNow("battle: log row card");
        const UIUnit_Info* unit = UIUnit_Info::GetInst();
        const UISkill_Info* skill = UISkill_Info::GetInst();
        const auto text = [](const engine::ui::UILabel* l) { return l ? l->text() : std::string(); };
        if (skill && skill->Shown())
            Say("battle-road: the held log row shows the skill \"" + text(skill->label_SkillName) + "\"");
        else
            Say("battle-road: the held log row shows the unit \"" + text(unit->label_UnitName) + "\"");
        release();
        const bool closed = !(unit && unit->Shown()) && !(skill && skill->Shown());
        Say(std::string("battle-road: the log row let go, its card ") + (closed ? "closed" : "still shown"));
    };
    HeadlessScript::Rule logClose = TouchWhen("battle: the log's close",
                                              [logPanel] { return Road().logPhase == 3 && logPanel() && !MessageOpen(); },
                                              "UIBattle/UIBattleLog/BattleLog/btn_Close");
    // Auto play waits for the log where the first turn wrote rows of its own (the unit skill's).
    const auto logTaken = [logRecords, barShows] {
        return Road().logPhase == 4 ||
               (Road().logPhase == 0 && (logRecords() < 2 || BattleScene::BattleSceneRoot::FinishedBattles() > 0 ||
                                         !barShows("UIBattle/UIBattleOption/Buttons/btn_Log")));
    };
    autoButton.gate = [gate = autoButton.gate, logTaken](std::string_view t) { return logTaken() && gate(t); };
    autoOn.when = [when = autoOn.when, logTaken] { return logTaken() && when(); };
    // After the idle wait, a finger on an empty block of the first turn (one the magnetic field
    // will take, or one wearing a state, where the board has one): its information pop-up read
    // (pictured), and let go, which closes it.
    const auto emptyBlock = [] {
        BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
        BattleClient::Board::Model_Block* best = nullptr;
        for (int32_t id = 1; board && id <= 25; ++id) {
            BattleClient::Board::Model_Block* b = board->GetBlockModel(id);
            BattleCommon::BattleBlockInfo* info = b ? b->BlockInfo() : nullptr;
            if (!b || !info || info->OnUnit()) continue;
            if (!b->abstates.empty() || b->IsCautionBlock()) return b;
            if (!best) best = b;
        }
        return best;
    };
    HeadlessScript::Rule blockPress{"battle: a finger on an empty block", {}, 1};
    blockPress.when = [emptyBlock] {
        BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
        BattleClient::GameLogic_Client* c = RunningBattle();
        return Road().blockPhase == 0 && Road().skillPhase == 0 && Road().guideDone && (Road().heldUnit == 0 || Road().cardShown) &&
               BattleScene::BattleSceneRoot::FinishedBattles() == 0 && !Tutorial::TutorialController::IsTutorial() &&
               board && board->Input() && c && c->IsGameStart && !c->IsGameEnd() && PlayersTurnOnBoard() &&
               !c->ActionController().IsCurrentCommand() && !MessageOpen() &&
               board->Input()->uiInputState() == BattleCommon::UiInputState::InputWait && emptyBlock();
    };
    blockPress.act = [emptyBlock] {
        BattleClient::Board::Model_Block* b = emptyBlock();
        Road().blockHeld = b->id;
        Road().blockLooks = 0;
        Road().blockPhase = 1;
        std::string states;
        if (BattleCommon::BattleBlockInfo* info = b->BlockInfo())
            for (const auto& ab : info->AbStates)
                if (ab) states += " " + std::to_string(ab->Row().ID());
        Say("battle-road: a finger on the empty block " + std::to_string(b->id) +
            (b->IsCautionBlock() ? " (the magnetic field's next)" : b->abstates.empty() ? "" : " (wearing the states" + states + ")"));
        BattleClient::BoardPresenter::Current()->Input()->OnDownBlock(b);
    };
    const auto blockRelease = [] {
        BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
        BattleClient::Board::Model_Block* b = board ? board->GetBlockModel(Road().blockHeld) : nullptr;
        if (b && board->Input()) board->Input()->OnUpBlock(b);
        Road().blockPhase = 2;
    };
    HeadlessScript::Rule blockInfo{"battle: the block's information", {}, 1};
    blockInfo.when = [blockRelease] {
        if (Road().blockPhase != 1) return false;
        if (UIBlock_Info::GetActive()) return true;
        if (++Road().blockLooks > 120) {
            Say("battle-road: the block " + std::to_string(Road().blockHeld) + " shows no information");
            blockRelease();
        }
        return false;
    };
    blockInfo.act = [blockRelease] {
        engine::render::Screenshots::CaptureNow("battle: block information");
        const UIBlock_Info* info = UIBlock_Info::GetInst();
        const auto text = [](const engine::ui::UILabel* l) { return l ? l->text() : std::string(); };
        Say("battle-road: the block's information \"" + text(info->label_SkillName) + "\": \"" + text(info->label_SkillDesc) + "\"");
        blockRelease();
        Say(std::string("battle-road: the block let go, its information ") + (UIBlock_Info::GetActive() ? "still shown" : "closed"));
    };
    // The log and auto play wait for it (a first turn with no empty block has none to take).
    const auto blockTaken = [emptyBlock] {
        return Road().blockPhase == 2 || (Road().blockPhase == 0 && (BattleScene::BattleSceneRoot::FinishedBattles() > 0 ||
                                                                      Road().skillPhase != 0 || !emptyBlock()));
    };
    skillPick.when = [when = skillPick.when, blockTaken] { return blockTaken() && when(); };
    logOpen.gate = [gate = logOpen.gate, blockTaken](std::string_view t) { return blockTaken() && gate(t); };
    autoButton.gate = [gate = autoButton.gate, blockTaken](std::string_view t) { return blockTaken() && gate(t); };
    autoOn.when = [when = autoOn.when, blockTaken] { return blockTaken() && when(); };
    hold.when = [when = hold.when] { return Road().blockPhase != 1 && when(); };
    // ... and as the first unit falls, its death effect over its block.
    HeadlessScript::Rule fall{"battle: a unit falls", {}, 1};
    fall.when = [] {
        BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
        if (!board || !board->Registry()) return false;
        for (const auto& [id, m] : board->Registry()->Units)
            if (m && m->dieObject) return true;
        return false;
    };
    fall.act = [] {
        engine::render::Screenshots::CaptureNow("battle: a unit falls");
        for (const auto& [id, m] : BattleClient::BoardPresenter::Current()->Registry()->Units)
            if (m && m->dieObject) Say("battle-road: unit " + std::to_string(id) + " falls with " + m->dieEffectName);
    };
    // ... and as the map warns of the magnetic field the half-turn before phase 2.
    HeadlessScript::Rule fieldWarning{"battle: the magnetic field's warning shows", {}, 1};
    fieldWarning.when = [] {
        const engine::GameObject* node = CFunc::Scene.BattleBG.get();
        const auto* scene = node ? node->GetComponent<BattleClient::Board::BattleSceneBg>() : nullptr;
        return scene && scene->PhaseWarningShown() && RunningBattle();
    };
    fieldWarning.act = [] {
        engine::render::Screenshots::CaptureNow("battle: magnetic field warning");
        Say("battle-road: the magnetic field's warning shows before phase 2");
    };
    // Against a boss: its panel's button opens the list of its skills, seen once open.
    HeadlessScript::Rule bossOpen{"battle: boss skills", {"BossSkillSetCom/obj_BossSkillOff/btn_UIOn"}, 1};
    HeadlessScript::Rule bossShown{"battle: the boss's skills show", {}, 1};
    bossShown.when = [] {
        const BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst();
        const BattleClient::Board::BossSkillSetComponent* panel = bar ? bar->BossSkillSetCom.get() : nullptr;
        return panel && panel->IsInit() && panel->UIOn() && panel->gameObject()->activeInHierarchy();
    };
    bossShown.act = [] {
        engine::render::Screenshots::CaptureNow("battle: boss skills");
        const BattleClient::Board::BossSkillSetComponent* panel = BattleClient::UIBattleOption::GetInst()->BossSkillSetCom.get();
        Say("battle-road: boss panel \"" + (panel->label_BossName ? panel->label_BossName->text() : std::string()) +
            "\" portrait " + (panel->bossIconName.empty() ? std::string("none") : panel->bossIconName) + ", " +
            std::to_string(panel->BossSpells.size()) + " skills");
    };
    // A finger on the boss's first skill: its tooltip names the skill while held and closes when let go.
    const auto bossPanel = []() -> BattleClient::Board::BossSkillSetComponent* {
        BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst();
        BattleClient::Board::BossSkillSetComponent* panel = bar ? bar->BossSkillSetCom.get() : nullptr;
        return panel && panel->IsInit() && panel->UIOn() && panel->gameObject()->activeInHierarchy() ? panel : nullptr;
    };
    HeadlessScript::Rule bossSpellHold{"battle: hold the boss's first skill", {}, 1};
    bossSpellHold.when = [bossPanel] { return Road().bossSpellPhase == 0 && bossPanel() && !MessageOpen(); };
    bossSpellHold.act = [] {
        BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst();
        engine::GameObject* grid = bar->grid_BossSpell.get();
        UIPressTrigger* first = nullptr;
        if (grid && grid->activeInHierarchy())
            for (UIPressTrigger* t : grid->GetComponentsInChildren<UIPressTrigger>())
                if (t->gameObject()->activeInHierarchy()) {
                    first = t;
                    break;
                }
        if (!first) {
            Say("battle-road: the boss panel shows no skill to hold");
            Road().bossSpellPhase = 2;
            return;
        }
        Road().heldSpell = first;
        Road().bossSpellLooks = 0;
        Road().bossSpellPhase = 1;
        first->OnPress(true);
    };
    HeadlessScript::Rule bossSpellTip{"battle: the held boss skill's tooltip", {}, 1};
    const auto letGoSpell = [] {
        if (UIPressTrigger* t = Road().heldSpell.get()) t->OnPress(false);
        Road().heldSpell = {};
        Road().bossSpellPhase = 2;
    };
    bossSpellTip.when = [bossPanel, letGoSpell] {
        if (Road().bossSpellPhase != 1) return false;
        BattleClient::Board::BossSkillSetComponent* panel = bossPanel();
        if (panel && panel->obj_SkillInfo && panel->obj_SkillInfo->activeInHierarchy()) return true;
        if (++Road().bossSpellLooks > 600 || !Road().heldSpell || !panel) {
            Say("battle-road: the held boss skill opened no tooltip");
            letGoSpell();
        }
        return false;
    };
    bossSpellTip.act = [bossPanel, letGoSpell] {
        engine::render::Screenshots::CaptureNow("battle: boss skill tooltip");
        BattleClient::Board::BossSkillSetComponent* panel = bossPanel();
        const auto text = [](const engine::ui::UILabel* l) { return l ? l->text() : std::string(); };
        Say("battle-road: the boss's held skill \"" + text(panel->label_SkillTooltipName.get()) + "\": \"" +
            text(panel->label_SkillTooltipDesc.get()) + "\"");
        letGoSpell();
        Say(std::string("battle-road: the boss's skill let go, its tooltip ") +
            (panel->obj_SkillInfo && panel->obj_SkillInfo->activeInHierarchy() ? "still shown" : "closed"));
    };
    // Back in the lobby after clearing a chapter's last stage, the HUD offers the next chapter: its
    // presentation plays on the world map (the reward taken by its button, the direction to the
    // next chapter), and the map closes by itself.
    HeadlessScript::Rule nextChapter{"lobby: next chapter", {"UILobby/Btn_NextChapter"}, 1};
    HeadlessScript::Rule chapterReward{"chapter clear: the reward", {}, 1};
    chapterReward.target = [] {
        const UIWorldMap* m = UIWorldMap::GetActive() ? UIWorldMap::GetInst() : nullptr;
        const engine::GameObject* b = m && m->worldMapChange ? m->worldMapChange->btn_Reward.get() : nullptr;
        return b && b->activeInHierarchy() ? PathOf(b) : std::string();
    };
    HeadlessScript::Rule direction{"chapter clear: the direction plays", {}, 1};
    direction.when = [] {
        // Pictured halfway, the marker between the two chapters.
        const UIWorldMap* m = UIWorldMap::GetActive() ? UIWorldMap::GetInst() : nullptr;
        if (!m || m->directionsPlayed == 0 || !m->selectChapter || !m->selectChapter->ani_Direction) return false;
        auto* anim = m->selectChapter->ani_Direction->GetComponent<engine::Animation>();
        const engine::AnimationState* st = anim ? (*anim)[WorldMap_DirectionPath::kClip] : nullptr;
        return !anim || !anim->isPlaying() || !st || st->normalizedTime() >= 0.5f;
    };
    direction.act = [] {
        engine::render::Screenshots::CaptureNow("chapter clear: direction");
        const UIWorldMap* m = UIWorldMap::GetInst();
        Say("battle-road: chapter " + std::to_string(m->selectChapter ? m->selectChapter->chapter : 0) +
            " cleared, \"" + UIDriverText(m->worldMapChange ? m->worldMapChange->ChapterOpenTitle.get() : nullptr) +
            "\", reward \"" + UIDriverText(m->worldMapChange ? m->worldMapChange->RewardItem.get() : nullptr) + "\"");
        Road().chapterShown = true;
    };
    s.beforeClick = [before = s.beforeClick, speedRead, angleRead](const std::string& rule) {
        if (before) before(rule);
        if (rule == "chapter clear: the reward") engine::render::Screenshots::CaptureNow("chapter clear: reward");
        if (rule == "battle: the game speed") {
            ++Road().speedTouches;
            speedsRead.push_back(speedRead());
        }
        if (rule == "battle: the view angle") {
            ++Road().angleTouches;
            anglesRead.push_back(angleRead());
        }
        if (rule == "battle: the log button") Road().logPhase = 1;
        if (rule == "battle: the exit button") Road().exitPhase = 1;
        if (rule == "battle: pause") Road().pausePhase = 1;
        if (rule == "battle pause: give up") Road().pausePhase = 2;
        if (rule == "battle pause: the give-up's question: no") Road().pausePhase = 3;
        if (rule == "battle: the exit's question: no") {
            Road().exitPhase = 2;
            Say("battle-road: the exit's question answered no: the battle goes on");
        }
        if (rule == "battle: the log's close") {
            Road().logPhase = 4;
            Say("battle-road: the battle log closed by its button");
        }
    };
    s.rules.insert(s.rules.end(),
                   {mapOpen, chapter, stageRow, ready, open, start, startBanner, idleGuide, blockPress, blockInfo, skillPick, skillOnAuto, cornerJob, cornerJobRead, cornerSkillRead, skillUse, skillCutIn, state, hold, card, topView, speedTouch, angleTouch, barRead, exitTouch, pauseTouch, giveUp, pauseGone, autoButton, autoOn, effect, shot, icons,
                    fall, fieldWarning, bossOpen, bossShown, bossSpellHold, bossSpellTip, logOpen, logRows, logCard, logClose, expLine, exit, nextChapter, chapterReward, direction});
    const auto story = StoryRules(true);
    s.rules.insert(s.rules.end(), story.begin(), story.end());
    // Ahead of the shared question rule, which would answer yes and give the battle up.
    s.rules.insert(s.rules.begin(), {exitNo, giveUpNo});
    // The cheap conditions first: the goal is asked every look, and InLobby reads a dozen screens.
    s.goal = [] {
        return BattleScene::BattleSceneRoot::FinishedBattles() >= 1 && !Story::IsCutSceneOpen() && !NextChapterOffered() &&
               InLobby();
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
        else if (r.name == "battle: auto button" && r.gate)
            r.gate = [gate = r.gate](std::string_view t) {
                return !Tutorial::TutorialController::IsTutorial() && !TutorialSaved(16) && gate(t);
            };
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

// The battle road with the battle played by the window's mouse instead of on auto.
HeadlessScript::Script BattleRoadByMouse() {
    HeadlessScript::Script s = BattleRoad();
    s.name = "battle-road-mouse";
    WindowBattlePlayer::Reset();
    // The bar's and the log's touches are left out too: the mouse plays the board meanwhile.
    static const std::vector<std::string> kBarAndLog = {
        "battle: the game speed", "battle: the view angle", "battle: the speed and angle read",
        "battle: the exit button", "battle: the exit's question: no", "battle: the log button",
        "battle: the log's rows", "battle: the held log row's card", "battle: the log's close", "battle: pause",
        "battle pause: give up", "battle pause: the give-up's question: no", "battle pause: the battle resumes",
        "battle: a finger on an empty block", "battle: the block's information"};
    std::erase_if(s.rules, [](const HeadlessScript::Rule& r) {
        return r.name.rfind("battle: auto", 0) == 0 || r.name.rfind("battle: unit skill", 0) == 0 ||
               std::find(kBarAndLog.begin(), kBarAndLog.end(), r.name) != kBarAndLog.end();
    });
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

}  // namespace RoadKit
