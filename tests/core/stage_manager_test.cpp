/*
 * Drives the stage manager through whole scene changes by stepping frames on the fixture, then
 * checks its flags, the captured log and the objects left in the scene. A change started with Next
 * goes to the Loading scene first and from there to its destination, and the loading flag falls
 * once on each leg, so most waits test the scene type and the flag together. A battle adds further
 * gates: the BattleSceneLoading flag, the wait in the battle's descriptor and the battleSceneReady
 * routine. Hooks are set before the change that uses them. Tests that fill the shared game tables
 * reset them as their last step.
 */
#include <gtest/gtest.h>

#include "AppRootTestSupport.h"
#include "battle/rules/BattleEnums.h"
#include "enums/SystemEnums.h"
#include "engine/AssetBundle.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "core/CFunc.h"
#include "core/CFunc_HandOver.h"
#include "core/CFunc_LinkFlags.h"
#include "core/CFunc_SceneAnchors.h"
#include "flow/StageManager_BattleEnd.h"
#include "battle/board/BattleSceneBg.h"
#include "engine/Lightmapping.h"
#include "data/MonsterDataBase.h"
#include "net/SocketIOComponent.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "state/qoTables.h"
#include "story/UICutScene.h"

namespace stage_manager_test {

namespace {

using ST = EUtil::SceneType;

// Starts the client for each test and keeps its stage manager. A fatal assertion in SetUp makes
// gtest skip the test body, so the tests use stage_ without a null check.
class StageManagerTest : public AppRootFixture {
protected:
    void SetUp() override {
        AppRootFixture::SetUp();
        // Next refuses a scene name that is not registered, so the battle scene is made known
        // before any test asks for it. Its loader creates nothing but the object that backgrounds
        // hang under.
        engine::SceneManager::RegisterScene("Battle_Amode",
                                            [] { engine::GameObject::Create("BgStage_Posision"); });
        StartClient();
        stage_ = Stage();
        ASSERT_NE(stage_, nullptr);
    }
    // False both when there is no sFade at all and when one exists but is inactive, so a false
    // result alone does not prove that the screen was ever built.
    bool LoadingScreenShown() {
        sFade* fade = engine::Object::FindObjectOfType<sFade>(true);
        return fade && fade->gameObject()->activeSelf();
    }
    StageManager* stage_ = nullptr;
};

// A stage result: a loss writes nothing; the next stage to clear is a first clear; the score
// only rises.
TEST(StageClearRecord, WinsRaiseTheScoreAndTheNextStageIsAFirstClear) {
    std::vector<std::shared_ptr<qoDB::Stage>> stages;
    // Both flags start true so that the lost stage below is seen to set them to false, rather than
    // merely leave them as they were.
    bool bonus = true, first = true;
    StageClear(false, 3, bonus, first, 7, 7, stages);
    EXPECT_FALSE(bonus);
    EXPECT_FALSE(first);
    EXPECT_TRUE(stages.empty());
    // Stage 7 is played while 7 is also the next stage to clear, so this is a first clear, and the
    // empty list gains a record with score 2.
    StageClear(true, 2, bonus, first, 7, 7, stages);
    EXPECT_TRUE(first);
    EXPECT_FALSE(bonus);
    ASSERT_EQ(stages.size(), 1u);
    EXPECT_EQ(stages[0]->StageID, 7);
    EXPECT_EQ(stages[0]->Score, 2);
    // The next stage is now 8, so clearing 7 again is no first clear. Score 1 is below the stored
    // 2 and the record keeps 2.
    StageClear(true, 1, bonus, first, 7, 8, stages);
    EXPECT_FALSE(first);
    EXPECT_EQ(stages[0]->Score, 2) << "a lower score leaves it";
    // No record in the list has id 5, so one is appended behind stage 7's with the score just
    // reached.
    StageClear(true, 3, bonus, first, 5, 8, stages);
    ASSERT_EQ(stages.size(), 2u) << "a stage without a record gets one";
    EXPECT_EQ(stages[1]->StageID, 5);
    EXPECT_EQ(stages[1]->Score, 3);
}

TEST_F(StageManagerTest, AChangePassesThroughTheLoadingScene) {
    stage_->Next(ST::Lobby, "Lobby", 0);
    EXPECT_TRUE(stage_->IsSceneLoading());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The type alone would not do: the wait also needs the flag down, which marks the end of the
    // first leg.
    ASSERT_TRUE(
        RunUntil([&] { return stage_->CurrentSceneType() == ST::Loading && !stage_->IsSceneLoading(); }));
    EXPECT_EQ(stage_->CurrentSceneName(), "Loading");
    EXPECT_EQ(stage_->DestinationSceneName(), "Lobby");
    // The loading scene itself gets no wait: its screen stays until the destination hides it.
    RunFrames(10, 0.05);
    // Ten frames of 0.05 s make 0.5 s, longer than the 0.35 s after which the destination is seen
    // to have hidden the screen below. A hide wait wrongly applied to the Loading scene would
    // therefore show here.
    EXPECT_TRUE(LoadingScreenShown());
    EXPECT_TRUE(LogContains("NextSceneLoad Start~!!"));
    // Nothing in this test calls BeforeLoadSceneNext, so the second leg has to start by itself
    // while the frames run.
    ASSERT_TRUE(
        RunUntil([&] { return stage_->CurrentSceneType() == ST::Lobby && !stage_->IsSceneLoading(); }));
    EXPECT_TRUE(LogContains("BeforeLoadSceneNext~!!"));
    EXPECT_EQ(stage_->BeforeClearNormalStoryPvEId(), -1);
    // The screen outlives the change: the flag is already down here, and the screen goes only
    // during the frames that follow.
    EXPECT_TRUE(LoadingScreenShown());
    RunFrames(7, 0.05);  // 0.35 s
    EXPECT_FALSE(LoadingScreenShown());
}

TEST_F(StageManagerTest, NextDuringAChangeDoesNothing) {
    stage_->Next(ST::Lobby, "Lobby", 0);
    stage_->Next(ST::Title, "Title", 0);
    // The second Next must not overwrite the destination either, or the Loading scene would lead
    // to Title.
    EXPECT_EQ(stage_->DestinationSceneType(), ST::Lobby);
    ASSERT_TRUE(
        RunUntil([&] { return stage_->CurrentSceneType() == ST::Loading && !stage_->IsSceneLoading(); }));
    stage_->BeforeLoadSceneNext();
    stage_->BeforeLoadSceneNext();  // the second call is ignored while the first loads
    // Waiting on the flag alone relies on the call above having raised it again. The scene name is
    // checked afterwards because a flag still down would end this wait in the Loading scene.
    ASSERT_TRUE(RunUntil([&] { return !stage_->IsSceneLoading(); }));
    EXPECT_EQ(stage_->CurrentSceneName(), "Lobby");
}

// The refusal has to leave the manager idle, not half way into a change. The valid change at the
// end proves this, since a Next during a change is ignored.
TEST_F(StageManagerTest, ASceneThatDoesNotExistIsRefused) {
    stage_->Next(ST::Lobby, "NoSuchScene", 0);
    EXPECT_FALSE(stage_->IsSceneLoading());
    EXPECT_TRUE(LogContains("no scene named \"NoSuchScene\""));
    // Frames are run before the type is checked so that a load started late would also be caught.
    RunFrames(5);
    EXPECT_NE(stage_->CurrentSceneType(), ST::Loading);
    EXPECT_TRUE(ChangeTo(ST::Lobby, "Lobby"));
}

TEST_F(StageManagerTest, OnlyTheSharedBundlesSurviveAChange) {
    struct Case {
        const char* name;
        bool stays;
    };
    // The pair "ui_material" and "uix" shows that beginning with "ui" is not enough to be kept.
    // "fx_gameprefab" and "character_sai" show that an underscore in the name does not decide it
    // either.
    const Case cases[] = {
        {"ui", true},     {"ui_material", true},   {"uix", false},          {"chapter_03", true},
        {"lobby", false}, {"fx_gameprefab", true}, {"character_sai", false}};
    for (const Case& c : cases) {
        // The rule is asked directly first, then each bundle is loaded so that the change below
        // has to apply the same rule to real ones.
        EXPECT_EQ(StageManager::KeepsBundle(c.name), c.stays) << c.name;
        engine::AssetBundle::Load(c.name);
    }
    // The reference turns false once its object is destroyed. Tying the object to the "lobby"
    // bundle, which does not stay, shows that dropping a bundle takes its loaded objects along.
    engine::Ref<engine::GameObject> fromLobby(engine::GameObject::Create("lobby_object"));
    engine::AssetBundle::Find("lobby")->AddLoadedObject(fromLobby.get());
    ASSERT_TRUE(ChangeTo(ST::Lobby, "Lobby"));
    std::vector<std::string> left;
    for (auto* b : engine::AssetBundle::GetAllLoadedAssetBundles()) left.push_back(b->name());
    // Four of the seven bundles remain, compared in the order in which they were loaded.
    EXPECT_EQ(left, (std::vector<std::string>{"ui", "ui_material", "chapter_03", "fx_gameprefab"}));
    EXPECT_FALSE(fromLobby);
}

TEST_F(StageManagerTest, ABattleLoadClearsPacketsTwiceAndWaitsForTheBattle) {
    int cleared = 0;
    // An empty hook leaves BattleSceneLoading untouched, so the change stays open until the test
    // clears the flag itself.
    StageManager::hooks().setUpBattle = [] {};  // the battle client still loading
    StageManager::hooks().clearPreloadPackets = [&] { ++cleared; };
    stage_->Next(ST::BattleZone, "Battle_Amode", 13);
    ASSERT_TRUE(RunUntil([&] { return stage_->CurrentSceneType() == ST::BattleZone; }));
    // Read as soon as the battle scene is current: both clears come before the battle has finished
    // loading, not at the end of the change.
    EXPECT_EQ(cleared, 2);
    RunFrames(20, 0.05);
    EXPECT_TRUE(stage_->IsSceneLoading());  // the battle client has not finished loading
    stage_->BattleSceneLoading = false;
    EXPECT_TRUE(RunUntil([&] { return !stage_->IsSceneLoading(); }, 10));
}

TEST_F(StageManagerTest, ARealTimeReadyBattleLeavesTheChangeToTheHandshake) {
    // Clearing the flag here takes the battle client's gate away, so what holds the change open
    // below can only be the handshake.
    StageManager::hooks().setUpBattle = [&] { stage_->BattleSceneLoading = false; };
    // The routine works through its parameter and captures nothing. Captures of a coroutine lambda
    // live in the lambda object, not in the coroutine's frame, so they would be lost if that
    // object went before the routine ended.
    StageManager::hooks().battleSceneReady = [](StageManager& s) -> engine::Routine {
        s.LeaveToHandshake();
        co_return;
    };
    stage_->Next(ST::BattleZone, "Battle_Amode", 17);
    ASSERT_TRUE(RunUntil([&] { return stage_->CurrentSceneType() == ST::BattleZone; }));
    RunFrames(20, 0.05);
    EXPECT_TRUE(stage_->IsSceneLoading());
    // Stands in for the end of the handshake. The flag falls within the call, with no frame run in
    // between.
    stage_->CoredSceneLoadingSkip();
    EXPECT_FALSE(stage_->IsSceneLoading());
}

TEST_F(StageManagerTest, LeavingABattleForTheLobbyRemembersItsModeAndDropsItsDescriptor) {
    StageManager::hooks().setUpBattle = [&] { stage_->BattleSceneLoading = false; };
    // The tables are created only when none exist yet; the descriptor set below needs them.
    if (!RPro::LT()) qoDB::mgr::ins().InitMyData();
    qoTables* t = RPro::LT();
    ASSERT_TRUE(t);
    t->BattleBeginInfo = std::make_shared<qoDB::BattleBeginInfo>();
    t->BattleBeginInfo->GameMode = GameMode::InfinityTower;
    ASSERT_TRUE(ChangeTo(ST::BattleZone, "Battle_Amode"));
    // Entering the battle records nothing. The mode is taken when a battle is left.
    EXPECT_EQ(stage_->BeforeGameMode, GameMode::None);
    stage_->Next(ST::Lobby, "Lobby", 0);
    // No frame has run since Next, so both effects belong to the call itself. The mode must be
    // read before the descriptor is dropped, because the descriptor is what holds it.
    EXPECT_EQ(stage_->BeforeGameMode, GameMode::InfinityTower);
    EXPECT_FALSE(t->BattleBeginInfo) << "a lobby skill text must not read the left battle's mode";
    qoDB::mgr::ResetForTests();
}

// A tutorial battle that waits before its opening scene holds its start until the wait is set
// back; with no tutorial running the same battle starts at once.
TEST_F(StageManagerTest, ATutorialBattleHeldBeforeItsOpeningSceneStartsWhenItsWaitIsLetGo) {
    // A static needs no capture, so the routine below can count without depending on the life of
    // its lambda. It keeps its value when the test is repeated in one process, hence the reset on
    // the next line.
    static int ready = 0;
    ready = 0;
    StageManager::hooks().setUpBattle = [&] { stage_->BattleSceneLoading = false; };
    StageManager::hooks().battleSceneReady = [](StageManager&) -> engine::Routine {
        ++ready;
        co_return;
    };
    bool tutorial = false;
    StageManager::hooks().isTutorial = [&tutorial] { return tutorial; };
    if (!RPro::LT()) qoDB::mgr::ins().InitMyData();
    qoTables* t = RPro::LT();
    ASSERT_TRUE(t);
    // Shared with the descriptor, so the test can let the wait go later, while the battle is
    // already being held by it.
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    // Builds a fresh descriptor for each of the two battles and puts the wait back to
    // BeforeCutScene, so both start from the same data and differ only in the tutorial flag.
    auto begin = [&] {
        t->BattleBeginInfo = std::make_shared<qoDB::BattleBeginInfo>();
        t->BattleBeginInfo->GameMode = GameMode::TutorialPvE;
        extra->CustomBattleWait = EUtil::CustomBattleWait::BeforeCutScene;
        t->BattleBeginInfo->ExtraBattleInfo = extra;
    };
    begin();
    ASSERT_TRUE(ChangeTo(ST::BattleZone, "Battle_Amode")) << "no tutorial runs: nothing holds the battle";
    EXPECT_EQ(ready, 1);

    tutorial = true;
    ready = 0;
    begin();
    stage_->Next(ST::BattleZone, "Battle_Amode", 13);
    // The first battle left BattleZone as the current scene. Without this wait for Loading, the
    // next one would be met at once by the old battle.
    ASSERT_TRUE(RunUntil([&] { return stage_->CurrentSceneType() == ST::Loading; }));
    ASSERT_TRUE(RunUntil([&] { return stage_->CurrentSceneType() == ST::BattleZone; }));
    RunFrames(20, 0.05);
    // After one second of frames the ready routine has not begun: the wait holds the battle before
    // that routine, not inside it.
    EXPECT_EQ(ready, 0);
    EXPECT_TRUE(stage_->IsSceneLoading());
    // Changed through the shared pointer, so the descriptor in the tables sees it. The held change
    // then ends and the routine runs exactly once.
    extra->CustomBattleWait = EUtil::CustomBattleWait::NoWait;
    EXPECT_TRUE(RunUntil([&] { return !stage_->IsSceneLoading(); }, 10));
    EXPECT_EQ(ready, 1);
    qoDB::mgr::ResetForTests();
}

// A battle whose opening scene the device marks skipped starts its music again where the scene
// would have handed over to it; a battle without an opening scene leaves the music alone.
TEST_F(StageManagerTest, ASkippedOpeningSceneStartsTheMusicAgain) {
    StageManager::hooks().setUpBattle = [&] { stage_->BattleSceneLoading = false; };
    StageManager::hooks().battleSceneReady = [](StageManager&) -> engine::Routine { co_return; };
    if (!RPro::LT()) qoDB::mgr::ins().InitMyData();
    qoTables* t = RPro::LT();
    ASSERT_TRUE(t);
    // The first pass has no opening scene and a saved skip of false; the second names the scene
    // and saves its skip as true.
    for (const bool skipped : {false, true}) {
        t->BattleBeginInfo = std::make_shared<qoDB::BattleBeginInfo>();
        t->BattleBeginInfo->GameMode = GameMode::InfinityTower;
        t->BattleBeginInfo->ExtraBattleInfo = std::make_shared<qoDB::ExtraBattleInfo>();
        if (skipped) t->BattleBeginInfo->ExtraBattleInfo->StartCutScene = "Story_Opening_01";
        CFunc::SetCutSceneSkipLocalSave("Story_Opening_01", skipped);
        // Drops the lines logged so far, so that music started before this battle cannot count for
        // it.
        ClearLogs();
        ASSERT_TRUE(ChangeTo(ST::BattleZone, "Battle_Amode")) << skipped;
        EXPECT_EQ(LogContains("Play_Music : "), skipped) << skipped;
    }
    qoDB::mgr::ResetForTests();
}

// The lobby's map is the stage's: the auto-battle row's map under the attach point, the one
// before it gone, and the row's music asked for.
TEST_F(StageManagerTest, TheLobbyMapIsTheStagesOwnAndReplacesTheOneBefore) {
    MonsterDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"autoBattleMonster":[{"id":7,"map":1,"mapName":"Lobby_Forest_01","cameraOption":0,"background":0,)"
        R"("damageMin":1,"damageMax":2,"monsterList":"","soundResource":"Bgm_Lobby_Chapter_01"},)"
        R"({"id":8,"map":2,"mapName":"Lobby_Ice_01","cameraOption":0,"background":0,)"
        R"("damageMin":1,"damageMax":2,"monsterList":"","soundResource":"NoSuchTrack"}]})"));
    engine::GameObject* anchor = engine::GameObject::Create("BgStage_Posision");
    CFunc::Scene.BGAttachPoint = anchor;
    // Lists the children of the attach point by name, so that a map left behind shows as a second
    // entry.
    const auto maps = [&] {
        std::vector<std::string> names;
        for (int32_t i = 0; i < anchor->transform()->childCount(); ++i) {
            names.push_back(anchor->transform()->GetChild(i)->gameObject()->name());
        }
        return names;
    };
    stage_->LobbyMapLoading(7);
    RunFrames(1, 0.05);
    // The row's mapName "Lobby_Forest_01" appears in lower case behind "bgstage_".
    EXPECT_EQ(maps(), std::vector<std::string>{"bgstage_lobby_forest_01"});
    EXPECT_TRUE(LogContains("BGM Sound :Bgm_Lobby_Chapter_01 | Bgm_Lobby_Chapter_01"));
    stage_->LobbyMapLoading(8);
    RunFrames(1, 0.05);
    EXPECT_EQ(maps(), std::vector<std::string>{"bgstage_lobby_ice_01"});
    // The log line gives the requested track, then the one found. A track that is not found leaves
    // the second part empty, and the map is still replaced.
    EXPECT_TRUE(LogContains("BGM Sound :NoSuchTrack | "));
    // A stage without a row keeps no map.
    stage_->LobbyMapLoading(9);
    RunFrames(1, 0.05);
    EXPECT_TRUE(maps().empty());
    MonsterDataBase::ResetInstanceForTests();
}

TEST_F(StageManagerTest, GotoTitleThenStartLoadingRestartsTheManagers) {
    ASSERT_TRUE(ChangeTo(ST::StartLoading, "StartLoading"));
    // A first visit to StartLoading restarts nothing; only the flag set by GotoTitle makes a later
    // visit do so.
    EXPECT_FALSE(LogContains("GameManger onReStart~!!!!!"));
    stage_->GotoTitle();
    EXPECT_TRUE(CFunc::Link.isStartLoadingReset);
    ASSERT_TRUE(
        RunUntil([&] { return stage_->CurrentSceneType() == ST::Title && !stage_->IsSceneLoading(); }));
    // Reaching Title does not use up the flag. The restart waits for StartLoading, which also
    // clears it so that it happens once.
    EXPECT_FALSE(LogContains("GameManger onReStart~!!!!!"));
    ASSERT_TRUE(ChangeTo(ST::StartLoading, "StartLoading"));
    EXPECT_TRUE(LogContains("GameManger onReStart~!!!!!"));
    EXPECT_FALSE(CFunc::Link.isStartLoadingReset);
}

TEST_F(StageManagerTest, OptionToStartLoadingClearsTheStepFlagsFirst) {
    stage_->ServerInfoStep(true);
    stage_->InitDataLoadedStep(true);
    stage_->BundleLoadedStep(true);
    stage_->ClauseStep(true);
    CFunc::HandOver.UnitNewIds = {1, 2};
    // The per-login state of the story screen and the socket client goes with the rest.
    ASSERT_NE(UICutScene::Inst(), nullptr);
    // A socket client that never starts: only its flag is read.
    auto* socket = Managers::I()->gameObject()->AddComponent<SocketIO::SocketIOComponent>();
    socket->set_enabled(false);
    // Makes the socket the one that Managers holds, which is how the reset can reach its flag.
    Managers::I()->Socket(socket);
    socket->IsNetworkReconnect = true;
    stage_->OptionToStartLoading();
    // No frame has run, so the flags are already clear when the change to StartLoading has only
    // begun.
    EXPECT_FALSE(stage_->ServerInfoStep() || stage_->InitDataLoadedStep() || stage_->BundleLoadedStep() ||
                 stage_->ClauseStep());
    EXPECT_TRUE(CFunc::HandOver.UnitNewIds.empty());
    EXPECT_FALSE(UICutScene::GetActive());
    EXPECT_FALSE(socket->IsNetworkReconnect);
    EXPECT_EQ(stage_->DestinationSceneType(), ST::StartLoading);
}

// The arena background's light map: one entry, the built-in texture of maps 0-2, none for other
// ids, and only the map's own light object shown.
TEST_F(StageManagerTest, LightMapFollowsTheArenaMap) {
    engine::GameObject* arena = engine::GameObject::Create("ArenaBg");
    auto* bg = arena->AddComponent<BattleClient::Board::BattleSceneBg>();
    for (int i = 0; i < 3; ++i) bg->BattleBgLight.push_back(engine::GameObject::Create("Light" + std::to_string(i)));
    // An empty slot in the light list: switching lights has to pass over it.
    bg->BattleBgLight.push_back(nullptr);
    // With no background noted, the call has to find the arena in the scene and store it here
    // itself.
    CFunc::Scene.BattleBG = nullptr;

    // Id 1 counts from zero: it picks the light at index 1 and the texture numbered 002.
    stage_->LightMapSettting(1);
    EXPECT_EQ(CFunc::Scene.BattleBG.get(), arena);
    ASSERT_EQ(engine::LightmapSettings::lightmaps().size(), 1u);
    ASSERT_TRUE(engine::LightmapSettings::lightmaps()[0].lightmapColor);
    EXPECT_EQ(engine::LightmapSettings::lightmaps()[0].lightmapColor->name,
              "Resource/Bg/Lightmap/ArenaBg_002/Lightmap_Arena002");
    EXPECT_FALSE(bg->BattleBgLight[0]->activeSelf());
    EXPECT_TRUE(bg->BattleBgLight[1]->activeSelf());
    EXPECT_FALSE(bg->BattleBgLight[2]->activeSelf());

    // Id 5 has neither a light nor a texture. The single entry stays but its colour map is empty,
    // and light 1 from the call before goes off.
    stage_->LightMapSettting(5);
    ASSERT_EQ(engine::LightmapSettings::lightmaps().size(), 1u);
    EXPECT_FALSE(engine::LightmapSettings::lightmaps()[0].lightmapColor);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(bg->BattleBgLight[static_cast<size_t>(i)]->activeSelf());
    // The light maps are static settings that would otherwise carry over into later tests.
    engine::LightmapSettings::ResetForTests();
}

}  // namespace

}  // namespace stage_manager_test
