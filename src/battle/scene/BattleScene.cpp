#include "battle/scene/BattleScene.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "battle/board/BattleSceneBg.h"
#include "battle/board/BoardPresenter.h"
#include "battle/client/BattleClock.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/client/GameRule.h"
#include "battle/hud/HudPresenter.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/scene/ClientBattleTables.h"
#include "battle/scene/EngineBattleClock.h"
#include "core/CFunc.h"
#include "core/CFunc_SceneAnchors.h"
#include "sound/SoundManager.h"
#include "state/StageFlow.h"
#include "data/CollectionDataBase.h"
#include "data/DungeonDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/ReadDataManager.h"
#include "data/StoryDataBase.h"
#include "diagnostics/Debug.h"
#include "diagnostics/ShellSeams.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/UITools.h"
#include "net/BattleContentRequests.h"
#include "net/CharStoryRequests.h"
#include "net/CollectionRequests.h"
#include "net/GuildWarRequests.h"
#include "net/ContentRequestContext.h"
#include "net/ContentRequests.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "presentation/EffectCom.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/DungeonRecords.h"
#include "state/EventManager.h"
#include "state/GuildRecords.h"
#include "state/StateLinks.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINetworkPopup.h"
#include "data/UserDataBase.h"
#include "tutorial/TutorialController.h"

namespace BattleScene {

namespace {

using BattleClient::GameEndRequest;
using BattleClient::StageCompleteView;

BattleSceneRoot* g_root = nullptr;
int32_t g_finished = 0;

bool MessageOpen() {
    return UICommonPopup::GetActive() || UICommon2Popup::GetActive() || UINetworkPopup::GetActive();
}

// The road's record of the battle, written whatever the debug-log setting.
void Say(const std::string& line) {
    engine::EngineLog::Write(engine::LogType::Log, "battle " + line);
}

std::string ResultName(BattleCommon::GameResult r) {
    switch (r) {
        case BattleCommon::GameResult::Win:
            return "win";
        case BattleCommon::GameResult::Lose:
            return "lose";
        case BattleCommon::GameResult::Tie:
            return "tie";
        default:
            return "none";
    }
}



// The result record of the end reply as the result screen's view of it.
StageCompleteView ViewOf(const qoDB::StageCompleteInfo* result) {
    StageCompleteView v;
    if (!result) return v;
    v.MyScore = result->MyScore;
    v.EnemyScore = result->EnemyScore;
    v.BeforeGameMode = result->eBeforeGameMode;
    return v;
}

}  // namespace

// ---- reports ----------------------------------------------------------------------------------

SceneBattleReports::SceneBattleReports(SocketManager& manager) : SocketBattleReports(manager) {
    EndRequests = [&manager](const GameEndRequest& r) { SendEndRequest(manager, r); };
    // A server-run battle's end: its result arrives with the arena's own result push; the
    // battle client plays its closing command on the end it holds.
    PvpResult = [](const BattleCommon::Action_GameEnd&) {
        if (auto* total = BattleClient::GameLogic_Total::Current())
            if (total->Client()) total->OnAfterGameEnd({total->Client()->GameEnd, {}});
    };
}

void SceneBattleReports::SendBattleTurnEnd(const BattleClient::InGameClientAction& summary) {
    Say("turn " + std::to_string(summary.curHalfTurn) + ": own actions " + std::to_string(summary.myActions.size()) +
        ", enemy actions " + std::to_string(summary.enemyActions.size()));
    SocketBattleReports::SendBattleTurnEnd(summary);
}

bool SendEndRequest(SocketManager& m, const GameEndRequest& r) {
    Say("end report " + r.Request + " (" + (r.IsWin ? "won" : "not won") + ", auto " + (r.AutoPlay ? "on" : "off") +
        ")");
    if (r.Request == "SendBattleEnd") {
        BattleContent::SendBattleEnd(m, r.IsWin, r.MedalCount, r.AutoPlay);
    } else if (r.Request == "SendBattleEndRepeat") {
        BattleContent::SendBattleEndRepeat(m, r.IsWin, r.AutoPlay);
    } else if (r.Request == "SendHardBattleEnd") {
        BattleContent::SendHardBattleEnd(m, r.IsWin, r.Score, r.AutoPlay);
    } else if (r.Request == "SendHardBattleEndRepeat") {
        BattleContent::SendHardBattleEndRepeat(m, r.IsWin, r.Score);
    } else if (r.Request == "SendDailyBattleEnd") {
        std::vector<BattleContent::DailyUnitState> units;
        for (const auto& u : r.Units) units.push_back({u.IsEnemy, u.UnitID, u.HpRatio, u.SkillCountRatio});
        BattleContent::SendDailyBattleEnd(m, r.IsWin, units);
    } else if (r.Request == "SendWeeklyBattleEnd" || r.Request == "SendSymbolDungeonEnd") {
        const qoTables* t = RPro::LT();
        const auto& begin = t ? t->BattleBeginInfo : nullptr;
        const auto& extra = begin ? begin->ExtraBattleInfo : nullptr;
        if (!extra) {
            Debug::LogError("[SendGameEnd] " + r.Request + ": the battle has no extra battle info; nothing sent");
            return false;
        }
        if (r.Request == "SendSymbolDungeonEnd") {
            BattleContent::SendSymbolDungeonEnd(m, extra->battleKey, r.IsWin);
        } else {
            const auto& w = extra->WeeklyDungeonInfo;
            BattleContent::SendWeeklyBattleEnd(m, r.IsWin, w ? w->DayWeek : 0, w ? w->ID : 0, r.IsWin ? r.Score : 0);
        }
    } else if (r.Request == "SendCollectionBattleEnd") {
        CollectionRequests::SendCollectionBattleEnd(m, r.IsWin, r.GroupID, r.GroupSeq);
    } else if (r.Request == "SendCharStoryBattleEnd") {
        CharStoryRequests::SendCharStoryBattleEnd(m, r.IsWin, r.StoryId, r.StorySeq, r.ModeType);
    } else if (r.Request == "SendGuildBattleEnd") {
        std::vector<GuildWarRequests::EndUnit> enemy;
        for (const auto& u : r.EnemyUnits) enemy.push_back({u.UnitID, u.HpRatio});
        GuildWarRequests::SendGuildBattleEnd(m, enemy, r.OwnUnitIDs, r.SkillSymbolID, r.IsWin);
    } else if (r.Request == "SendDualFinish") {
        auto record = SocketJSONObject::arr();
        for (const auto& message : r.BattleRecord)
            if (message) record->Add(message);
        BattleContent::SendDualFinish(m, r.WinType, r.Score, record);
    } else {
        Debug::LogError("[SendGameEnd] no sender for " + r.Request + "; the battle's end is not reported");
        return false;
    }
    return true;
}

BattleClient::BattleClientSetup SetupFor(const qoDB::BattleBeginInfo& begin, int64_t myUserId) {
    BattleClient::BattleClientSetup setup;
    setup.Tables = std::make_shared<ClientBattleTables>();
    // A stage plays the same battle every time it is fought with the same deck.
    const int32_t ai = begin.GameStartInfo ? begin.GameStartInfo->AiID : 0;
    setup.Seed = ai > 0 ? ai : 1;
    setup.MyUserID = myUserId;
    setup.IsTutorial = begin.IsTutorial;
    if (ReadDataManager::isFirstTutorial &&
        Tutorial::TutorialController::IsSubCustomCheck(EUtil::TutorialSubCustomCheck::Intro_NoUse_Passive))
        setup.IntroNoUsePassiveSkillID = Tutorial::TutorialController::RunningGroup()->SubCustomCheckParam;
    setup.AsyncPvp = begin.IsAsyncPvp();
    const auto& more = begin.ExtraBattleInfo;
    if (more && more->CharacterStageData) {
        BattleClient::BattleClientSetup::CharacterStage stage;
        stage.GroupId = more->CharacterStageData->GroupId;
        stage.Seq = more->CharacterStageData->Seq;
        if (more->CharacterStoryData) {
            stage.StoryType = static_cast<int32_t>(more->CharacterStoryData->Type);
            stage.NormalModeGroupId = more->CharacterStoryData->NormalModeGroupId;
        }
        setup.Character = stage;
    }
    if (more) {
        // The collection screen hands its step row over as it has it.
        const auto* row = std::any_cast<CollectionGroupData>(&more->CollectionData);
        if (!row) row = std::any_cast<CollectionGroupData>(&more->CollectionInfo);
        if (row) setup.Collection = BattleClient::BattleClientSetup::CollectionStep{row->GroupID, row->Seq};
    }
    const auto& extra = begin.ExtraBattleInfo;
    if (begin.GameMode == GameMode::StoryPvE) {
        BattleClient::BattleClientSetup::StoryStage story;
        story.Hard = extra && !extra->IsStoryPvENormalMode;
        story.Repeat = extra && extra->IsRepeatPvE;
        // A hard stage's star conditions (the pause panel shows them, the end scores them).
        if (story.Hard && StoryDataBase::HasInstance() && BattleDataBase::HasInstance())
            if (const auto hard = StoryDataBase::GetStoryPvEHardData(extra->StroyPvEId))
                for (const StarConditionData& row : BattleDataBase::I().GetStarConditionData(hard->getStarConditionId))
                    story.HardStars.push_back(
                        {row.ID, row.seq, static_cast<int32_t>(row.condition), row.value, row.desc});
        setup.Story = story;
    }
    if (begin.GameMode == GameMode::WeeklyDungeon && extra && extra->WeeklyDungeonInfo && BattleDataBase::HasInstance())
        for (const StarConditionData& row :
             BattleDataBase::I().GetStarConditionData(extra->WeeklyDungeonInfo->getStarConditionId))
            setup.WeeklyStars.push_back({row.ID, row.seq, static_cast<int32_t>(row.condition), row.value, row.desc});
    if (begin.GameMode == GameMode::DailyDungeon && extra && extra->DailyDungeonInfo && BattleDataBase::HasInstance())
        if (const auto row = BattleDataBase::I().GetDailyDungeonData(extra->DailyDungeonInfo->ID,
                                                                     extra->DailyDungeonInfo->GetCurrentSeq()))
            setup.DailyAiTeam = row->AiMonsterID;
    if (extra && extra->DailyDungeonInfo)
        for (const auto& carried : extra->DailyDungeonInfo->GetBattleUnitStartInfos())
            setup.DailyCarried.push_back({carried.UnitID, carried.IsEnemy, carried.HpRatio, carried.SkillCountRatio});
    // What the rules read of the entry record: the daily dungeon's unit buffs, the story level relief,
    // the guild war camp's buffs.
    BattleCommon::BattleBeginRecord& record = setup.BattleBegin.emplace();
    record.MyTeamIndex = begin.GameStartInfo && begin.GameStartInfo->My() ? begin.GameStartInfo->My()->TeamIndex
                                                                          : BattleCommon::TeamIndex::First;
    if (extra) {
        BattleCommon::ExtraBattleInfo& rules = record.ExtraBattleInfo.emplace();
        if (const auto& reduce = extra->StoryPveReduceLevelData) {
            BattleCommon::StoryPveLevelData& level = rules.StoryPveReduceLevelData.emplace();
            level.apDecrease = reduce->apDecrease;
            level.hpDecrease = reduce->hpDecrease;
        }
        if (const auto& increase = extra->StoryPveIncreaseLevelData) {
            BattleCommon::StoryPveLevelData& level = rules.StoryPveIncreaseLevelData.emplace();
            level.apDecrease = increase->apDecrease;
            level.hpDecrease = increase->hpDecrease;
        }
        if (extra->DailyDungeonInfo) {
            BattleCommon::DailyDungeonInfo& daily = rules.DailyDungeonInfo.emplace();
            for (const auto& unit : extra->DailyDungeonInfo->UserUnits) {
                if (!unit) continue;
                BattleCommon::DailyUnitInfo& entry = daily.UserUnits.emplace_back();
                entry.UnitID = unit->UnitID;
                for (const auto& buff : unit->Buffs)
                    entry.Buffs.push_back({static_cast<BattleCommon::DailyDungeonRewardType>(buff.Type), buff.Value});
            }
            setup.Daily = daily;
        }
        // The enemy camp's bought buffs raise its defenders' stats and lend them skills.
        if (const auto& camp = extra->GuildBattleEnemyCampData)
            rules.GuildBattleEnemyCampData.emplace().buffs = camp->buffs;
    }
    // The stage's win conditions and expand rule, and whether its story row lets it play on auto.
    if (MonsterDataBase::HasInstance()) setup.StageRules = BattleClient::StageRuleRows::From(MonsterDataBase::I());
    setup.StoryAutoAllowed = [](int32_t aiID) -> std::optional<bool> {
        if (!StoryDataBase::HasInstance()) return std::nullopt;
        const auto row = StoryDataBase::GetNormalStoryPvEByAiId(aiID);
        if (!row) return std::nullopt;
        return row->isAutoMode;
    };
    return setup;
}

// ---- the root ---------------------------------------------------------------------------------

BattleSceneRoot* BattleSceneRoot::Current() {
    return g_root;
}

std::function<void(const StageCompleteView&)>& BattleSceneRoot::AfterComplete() {
    static std::function<void(const StageCompleteView&)> fn;
    return fn;
}

void EnsureUnitTagNode() {
    UI* ui = UI::Inst();
    if (!ui || ui->tUITag) return;
    // The units' floating icons stand in the battle HUD, drawn by its camera above the board.
    engine::GameObject* hud = CFunc::Scene.UIHUDBattle.get();
    engine::Transform* parent = hud && hud->transform()->parent() ? hud->transform()->parent() : ui->transform();
    engine::GameObject* node = engine::ui::UITools::AddChild(parent->gameObject(), "UITag");
    node->AddComponent<UITag>();
    ui->tUITag = node;
}

bool BattleSceneRoot::StartBattle() {
    g_root = this;
    const qoTables* t = RPro::LT();
    const auto begin = t ? t->BattleBeginInfo : nullptr;
    SocketManager* socket = SocketManager::Current();
    if (!begin || !begin->GameStartInfo || !socket) {
        Debug::LogError("BattleScene: no battle descriptor or no socket; the battle does not start");
        return false;
    }
    clock_ = gameObject()->AddComponent<EngineBattleClock>();
    board_ = BattleClient::BoardPresenter::Create(gameObject()->transform());
    BattleClient::HudPresenter::SceneLinks links;
    links.onComplete = [this](const StageCompleteView& view) { OnBattleComplete(view); };
    // The battle's tutorial command starts its tutorial by row.
    links.onTutorial = [](int32_t tutorialId) {
        if (const auto row = UserDataBase::GetTutorialSequenceData(tutorialId))
            Tutorial::TutorialController::Inst()->TutorialStart(*row);
        else
            Debug::LogWarning("StartTutorial: no tutorial row " + std::to_string(tutorialId));
    };
    hud_ = BattleClient::HudPresenter::Create(std::move(links));
    EnsureUnitTagNode();
    presenter_ = std::make_unique<BattleClient::ScenePresenter>(*board_, *hud_);
    reports_ = std::make_unique<SceneBattleReports>(*socket);
    const int64_t me = begin->GameStartInfo->My() ? begin->GameStartInfo->My()->UserID : CFunc::PlayerObjectID();
    // A battle the game server runs takes its requests through the socket.
    if (BattleCommon::GameLogic_Common::IsRealTimePvp(begin->GameStartInfo->GameMode) && !begin->IsReplay())
        relay_ = std::make_unique<BattleClient::SocketBattleRelay>(*socket);
    total_ = std::make_unique<BattleClient::GameLogic_Total>(SetupFor(*begin, me), *presenter_, *clock_, *reports_,
                                                             relay_.get());
    board_->Bind(*total_);
    const auto& start = *begin->GameStartInfo;
    Say("start: mode " + std::to_string(static_cast<int32_t>(start.GameMode)) + ", stage AI " +
        std::to_string(start.AiID) + ", own units " +
        std::to_string(start.My() ? start.My()->UnitDeck.size() : 0) + ", enemy units " +
        std::to_string(start.Enemy() ? start.Enemy()->UnitDeck.size() : 0));
    total_->GameStart(BattleCommon::GameLogic_Common::CopyStartInfo(start));
    if (!total_->Client() || total_->FaultCount > 0) {
        Debug::LogError("BattleScene: the battle could not start");
        return false;
    }
    return true;
}

void BattleSceneRoot::Play() {
    if (!total_ || !total_->Client()) return;
    total_->Client()->AfterStageSetting();
}

int32_t BattleSceneRoot::FinishedBattles() {
    return g_finished;
}

void BattleSceneRoot::RestartFinishedCount() {
    g_finished = 0;
}

void BattleSceneRoot::OnEndRefused() {
    if (endRefused_ || completed_) return;
    endRefused_ = true;
    // The battle is given up now: the notice's own answer may already lead to the lobby (error
    // 2003 queues the lobby return) before the wait below ends.
    ++g_finished;
    Say("end report refused: nothing applied; back to the lobby after the notice");
    StartCoroutine(LeaveAfterNotice());
}

engine::Routine BattleSceneRoot::LeaveAfterNotice() {
    // The notice opens with the reply; give it a frame, then wait until it is answered.
    co_await engine::WaitForSeconds{0.1};
    engine::WaitWhile open{[] { return MessageOpen(); }};
    co_await open;
    // Unless the lobby return step of the notice already leads there.
    EventManager* events = qoDB::StateLinks::Events();
    const auto current = events ? events->CurrentEvent_() : nullptr;
    if (current && current->Type == CustomEventType::GoToLobbyVBattle) co_return;
    if (StageFlow* stage = StageFlow::Current()) stage->Next(EUtil::SceneType::Lobby, CFunc::LobbySceneName, 0);
}

void BattleSceneRoot::OnBattleComplete(const StageCompleteView& view) {
    if (completed_) return;
    completed_ = view;
    ++g_finished;
    Say("result: " + ResultName(view.Result) + " (score " + std::to_string(view.MyScore) + ":" +
        std::to_string(view.EnemyScore) + ")");
    if (const auto& after = AfterComplete()) return after(view);
    // The result screen follows the battle; its exits lead on.
    CompleteBattleFromClient(view);
}

void BattleSceneRoot::ReleaseBattle() {
    if (total_) Say("released");
    total_.reset();
}

void BattleSceneRoot::OnDestroy() {
    // The battle goes first: it still holds the presenter, the reports and the clock.
    total_.reset();
    relay_.reset();
    presenter_.reset();
    hud_.reset();
    board_.reset();
    if (g_root == this) g_root = nullptr;
}

// ---- the stage manager's steps ----------------------------------------------------------------

// The battle's music: the scene's own, held back while a start cut scene is to play first.
void SetBGSound() {
    StageFlow* stage = StageFlow::Current();
    if (SoundManager* sound = SoundManager::Current()) {
        if (stage && stage->IsPlayBattleCutScene(true))
            sound->Stop_Music();
        else if (stage && stage->sceneInfo)
            sound->BgmSoundPlay(stage->sceneInfo->Bgm);
    }
}

// The battle's start interface, when the UI root sets up the battle scene: its music, then the
// battle HUD shown and reset.
void StartUISetting() {
    SetBGSound();
    SceneUI::UIHUDBattleSetActive(true);
    if (UI* ui = UI::Inst()) ui->UIBattleReset();
}

void Register() {
    for (std::string_view key : {"a", "b", "c", "raid"}) {
        const std::string name(StageFlow::GetBattleMap(key));
        if (!engine::SceneManager::HasScene(name))
            engine::SceneManager::RegisterScene(name, [] { engine::GameObject::Create("BgStage_Posision"); });
    }
    // The UI framework sits below the battle scene.
    UI::neighbours().battleStartUISetting = StartUISetting;
    ShellSeams::hooks().setScuffleTest = [](bool on) { BattleClient::GameLogic_Total::ScuffleTest = on; };
    RegisterTurnBattleShell();
    // The end reply's result goes back into the running battle (the net layer sits below it).
    BattleContentHooks::Get().afterGameEnd = [](const std::shared_ptr<qoDB::StageCompleteInfo>& result) {
        auto* total = BattleClient::GameLogic_Total::Current();
        if (!total || !total->Client()) {
            Debug::LogWarning("BattleScene: an end result arrived without a running battle; it is kept");
            return;
        }
        BattleClient::AfterGameEndData data;
        data.GameEnd = total->Client()->GameEnd;
        data.sCom = ViewOf(result.get());
        if (data.GameEnd) data.sCom.Result = data.GameEnd->GameResult;
        total->OnAfterGameEnd(std::move(data));
    };
    // What the socket's reconnection asks of the running battle (the net layer sits below it).
    SocketHooks& socket = SocketHooks::Get();
    socket.battleClientExists = [] { return BattleClient::GameLogic_Total::Current() != nullptr; };
    socket.sendUpdateGame = [] {
        if (auto* total = BattleClient::GameLogic_Total::Current()) total->SendUpdateGame();
    };
    socket.isServerPvP = [] {
        auto* total = BattleClient::GameLogic_Total::Current();
        return total && total->IsServerPvP();
    };
    socket.clientGameEnded = [] {
        auto* total = BattleClient::GameLogic_Total::Current();
        return total && total->Client() && total->Client()->IsGameEnd();
    };
    BattleContentHooks::Get().clientHoldsGameEnd = [] {
        auto* total = BattleClient::GameLogic_Total::Current();
        return total && total->Client() && total->Client()->GameEnd != nullptr;
    };
}

void BuildBattleMap(std::string_view sceneName, EUtil::SceneType kind) {
    (void)kind;
    StageFlow* stage = StageFlow::Current();
    const std::string map = stage && stage->sceneInfo ? stage->sceneInfo->mapName : std::string();
    engine::GameObject* anchor = CFunc::Scene.BGAttachPoint.get();
    engine::GameObject* bg = engine::GameObject::Create("Map_" + (map.empty() ? std::string(sceneName) : map),
                                                        anchor ? anchor->transform() : nullptr);
    // The map is the battle background: the result screen's exits hide it. Of the shipped
    // backgrounds the stage's map shows its own, lit as the map is.
    namespace Board = BattleClient::Board;
    auto* scene = bg->AddComponent<Board::BattleSceneBg>();
    CFunc::Scene.BattleBG = bg;
    int32_t light = Board::GetMapLightIndex(&map);
    if (scene->LoadBackgrounds() > 0) light = scene->SetBG(false, Board::MapIdOf(map));
    if (Board::IsNightMap(map)) scene->SetNight();
    if (stage) stage->LightMapSettting(light);
    // The field's warning blocks (a looping warning clip, shown the half-turn before phase 2) and
    // their plain counterparts, and a symbol image per symbol type of the symbol tower.
    engine::GameObject* warning = engine::GameObject::Create("Phase2_EffectBlock", bg->transform());
    auto warningClip = std::make_shared<engine::AnimationClip>();
    warningClip->name = "Ani_Phase2_Warning";
    warningClip->length = 1.0f;
    warningClip->wrapMode = engine::WrapMode::Loop;
    auto* anim = warning->AddComponent<engine::Animation>();
    anim->AddClip(warningClip);
    anim->defaultClip = warningClip->name;
    warning->SetActive(false);
    scene->Phase2_EffectBlock.push_back(warning);
    scene->Phase2_NoneEffectBlock.push_back(engine::GameObject::Create("Phase2_NoneEffectBlock", bg->transform()));
    for (const int32_t type : {1000001, 1000002, 1000003, 1000004, 1000005, 1000099}) {
        engine::GameObject* image = engine::GameObject::Create("SymbolImage_" + std::to_string(type), bg->transform());
        image->SetActive(false);
        scene->symbolTowerImage.push_back({type, image});
    }
    // At the battle's start: the tower's own symbol, and the scuffle test's plain blocks hidden.
    const qoTables* t = RPro::LT();
    const auto& begin = t ? t->BattleBeginInfo : nullptr;
    const auto* extra = begin ? begin->ExtraBattleInfo.get() : nullptr;
    if (begin && begin->GameStartInfo && extra) {
        const int32_t symbol = extra->SymbolDungeonData ? extra->SymbolDungeonData->SymbolType : 0;
        scene->SetSymbolTowerImage(begin->GameStartInfo->GameMode, symbol);
    }
    scene->SetScuffleBlock(BattleClient::GameLogic_Total::ScuffleTest);
}

void DestroySceneEffects() {
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        if (root && root->GetComponent<EffectCom>()) engine::Object::Destroy(root);
}

void SetUpBattle(StageFlow& stage) {
    BattleClient::TovInGameOption::Ensure();
    engine::GameObject* go = engine::GameObject::Create(std::string(BattleSceneRoot::kObjectName));
    auto* root = go->AddComponent<BattleSceneRoot>();
    if (!root->StartBattle()) {
        // Nothing to fight: the player goes back to the lobby rather than stay in an empty scene.
        stage.BattleSceneLoading = false;
        stage.CoredSceneLoadingSkip();
        stage.Next(EUtil::SceneType::Lobby, CFunc::LobbySceneName, 0);
        return;
    }
    stage.BattleSceneLoading = false;
}

engine::Routine BattleSceneReady(StageFlow& stage) {
    // A real-time battle waits for the server's first message (the ready handshake takes over).
    if (stage.BeginDualReady()) co_return;
    if (BattleSceneRoot* root = BattleSceneRoot::Current()) root->Play();
    co_return;
}

TOV_CONTENT_CALL("BattleScene.EndRefused", [](const SocketJSONObject::Ptr&) {
    if (BattleSceneRoot* root = BattleSceneRoot::Current()) root->OnEndRefused();
});

}  // namespace BattleScene
