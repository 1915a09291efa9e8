/*
 * Drives the lobby HUD through a scene built by the shared fixture and checks what the player
 * would see. Most tests follow one path: give the account units, set the story deck, build the
 * scene, then call SetCh so the selector fills its row from the deck. Clicks go through UIDriver
 * by object path, and RunFrames moves game time on for timed effects. Two tests leave the selector
 * alone and check content locks and the notes kept on the stage manager for a story battle.
 * Several tests set global hooks, local settings or flags that outlive a single call, so their
 * order of steps matters.
 */
#include <gtest/gtest.h>

#include "LobbySceneTestSupport.h"
#include "sound/SoundManager.h"
#include "engine/Material.h"
#include "engine/ui/UIDriver.h"
#include "screens/lobby/LobbyCharTouch.h"
#include "screens/lobby/LobbyEffects.h"

namespace {

using lobby_scene_test::LobbySceneTest;

// Follows one touch from button to stored index, shown unit, voice, balloon and pose. Hooks are
// wired only after the first SetCh, so that first show is checked before the voice path is in
// place.
TEST_F(LobbySceneTest, TheSelectorOffersOwnedDeckUnitsAndATouchMakesTheSkirmishCharacterPose) {
    Own(1001);
    Own(1002);
    StoryDeck({1001, 5555, 1002});  // 5555 is not owned: no button, the next moves up
    LobbyManager* mgr = SetUpScene();
    ASSERT_TRUE(mgr);
    CFunc::SetLocalMemoryInt(UILobbyChSelect::kKey, 7);  // beyond the offer: the first unit
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    UILobbyChSelect* select = hud->chSelect.get();
    ASSERT_TRUE(select);
    select->SetCh();
    EXPECT_EQ(select->SelectUnits(), (std::vector<int32_t>{1001, 1002}));
    // The two units fill buttons 0 and 1, so button 2 must be hidden even though the deck had
    // three entries.
    EXPECT_TRUE(select->btn_Character[1]->gameObject()->activeSelf());
    EXPECT_FALSE(select->btn_Character[2]->gameObject()->activeSelf());
    EXPECT_EQ(select->showUnitId, 1001);
    EXPECT_TRUE(select->obj_Select[0]->activeSelf());
    EXPECT_FALSE(Logged(engine::LogType::Log, "OnCharClick Voice"));  // the first show is silent

    CharClick::WireHooks();  // as the start-up does
    std::vector<int32_t> spoken;
    // Records which unit was asked for and supplies the line. Its "happy" field leads to
    // Pose_idle_Happy below, and its "Hello" field becomes the balloon's text.
    SoundManager::hooks().unitVoiceLine = [&](int32_t unit, EUtil::DialogueType) {
        spoken.push_back(unit);
        return std::optional<SoundManager::VoiceLine>(SoundManager::VoiceLine{"happy", "", "Hello"});
    };
    ASSERT_TRUE(engine::ui::UIDriver::Click(hud->gameObject(), "UILobby/LobbyCh/CharRow/gCharGrid/btn_Character1"));
    // The setting holds the button's index, not a unit ID: 1 selects the second entry of {1001,
    // 1002}, which is unit 1002.
    EXPECT_EQ(CFunc::GetLocalMemoryInt(UILobbyChSelect::kKey), 1);
    EXPECT_EQ(select->showUnitId, 1002);
    EXPECT_EQ(hud->c_Click->UnitID, 1002);
    EXPECT_TRUE(Logged(engine::LogType::Log, "OnCharClick Voice : 1002"));
    EXPECT_EQ(spoken, (std::vector<int32_t>{1002}));
    EXPECT_TRUE(hud->c_Bolloon->gameObject()->activeSelf());
    EXPECT_EQ(hud->c_Bolloon->Label_Word->text(), "Hello");
    EXPECT_EQ(hud->c_Bolloon->showTime, 4);
    EXPECT_EQ(hud->c_Click->currentPose, "Pose_idle_Happy");
    CharBody* body = mgr->GetChar("Ch_1002");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->CharAssetState, EUtil::ECharState::Victory);  // no clip: two seconds
    // A frame here is 0.02 s, so 105 frames are 2.1 s, just past the two seconds that the Victory
    // state lasts.
    RunFrames(105);
    EXPECT_EQ(body->CharAssetState, EUtil::ECharState::Stand);
    // The voice hook captures the local list by reference, so it has to be cleared before the list
    // goes out of scope.
    SoundManager::hooks().unitVoiceLine = nullptr;
    SoundManager::hooks().showBalloon = nullptr;
}

// A screen that tinted the lobby's models gives the shown character its standard tint back.
TEST_F(LobbySceneTest, TheShownCharacterTakesItsStandardTintAgain) {
    Own(1001);
    StoryDeck({1001});
    ASSERT_TRUE(SetUpScene());
    UILobbyChSelect* select = UIHud_Lobby::Get()->chSelect.get();
    ASSERT_TRUE(select);
    select->SetCh();
    engine::GameObject* model = select->objCurrentUnit.get();
    ASSERT_TRUE(model);
    auto* renderer = model->AddComponent<engine::Renderer>();
    renderer->sharedMaterial = engine::MakeMaterial("skin");
    // A dark tint makes the check meaningful: SetHaveColor must write white over 0.2 grey, not
    // merely leave a default in place.
    renderer->sharedMaterial->SetVector("_Color", {0.2f, 0.2f, 0.2f, 1});
    select->SetHaveColor();
    EXPECT_EQ(renderer->sharedMaterial->GetVector("_Color"), engine::Vector4(1, 1, 1, 1));
}

}  // namespace

#include "ui/widgets/ContentLocks.h"

namespace {

// SetLockDetail(true) either shows the button at once or holds it back while the effect plays.
// Either way it must be visible in the end.
TEST_F(LobbySceneTest, ANewlyOpenContentPlaysItsOpenEffectBeforeItsButtonShows) {
    struct Case {
        int32_t beforeClear;
        bool wasOpen;
        bool waits;
    };
    // Only the first row waits: a noted stage of 5 with the content noted as closed. Content noted
    // as open, or a noted stage of -1 or 1, shows the button straight away.
    const Case cases[] = {{5, false, true}, {5, true, false}, {-1, false, false}, {1, false, false}};
    for (const Case& c : cases) {
        // Both notes are written anew for each case, so no row depends on what an earlier one left
        // on the shared stage manager.
        stage->beforeClearNormalStoryPvEId = c.beforeClear;
        stage->ContectOpenDic = std::map<EUtil::UserContents, bool>{{EUtil::UserContents::Gacha, c.wasOpen}};
        engine::GameObject* go = engine::GameObject::Create("Btn");
        auto* lock = go->AddComponent<LockComponent>();
        lock->Contents = EUtil::UserContents::Gacha;
        lock->UnLock = engine::GameObject::Create("UnLock", go->transform());
        // The button starts hidden, so finding it active after SetLockDetail shows that the call
        // did it.
        lock->UnLock->SetActive(false);
        lock->isEffectPlay = true;
        lock->SetLockDetail(true);
        EXPECT_EQ(lock->UnLock->activeSelf(), !c.waits) << c.beforeClear << " " << c.wasOpen;
        RunFrames(160);  // 3.2 s: both waits
        EXPECT_TRUE(lock->UnLock->activeSelf());
        engine::Object::Destroy(go);
    }
}

}  // namespace

#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"

namespace {

// Leaving the lobby for a story battle notes the next stage and the open state of the locks that
// play an effect (each content once); any other battle leaves the notes alone.
TEST_F(LobbySceneTest, LeavingForAStoryBattleNotesTheNextStageAndTheEffectLocksOpenState) {
    UIHud_Lobby::WireHooks();
    // This is a reference to the hook itself, taken after WireHooks has filled it. The test calls
    // it directly instead of starting a battle.
    const auto& remember = StageManager::hooks().rememberLobbyBeforeStoryBattle;
    ASSERT_TRUE(remember);
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    ASSERT_TRUE(hud && hud->Locks.Components.size() >= 2);
    LockComponent* first = hud->Locks.Components[0].get();
    LockComponent* second = hud->Locks.Components[1].get();
    first->isEffectPlay = true;
    second->isEffectPlay = true;
    // Set before the boss battle on purpose: 12 is ready to be noted, so a value still at -1
    // proves that the mode was refused.
    t->Userinfo->nextNormalStoryPvEId = 12;

    auto begin = std::make_shared<qoDB::BattleBeginInfo>();
    begin->GameMode = ::GameMode::BossPvE;
    begin->ExtraBattleInfo = std::make_shared<qoDB::ExtraBattleInfo>();
    t->BattleBeginInfo = begin;
    remember(*stage);
    EXPECT_EQ(stage->beforeClearNormalStoryPvEId, -1);

    begin->GameMode = ::GameMode::StoryPvE;
    // Seeds an entry that belongs to neither lock's expected result, to show that the notes are
    // replaced as a whole and not merged.
    stage->ContectOpenDic = std::map<EUtil::UserContents, bool>{{EUtil::UserContents::NoContents, true}};
    remember(*stage);
    EXPECT_EQ(stage->beforeClearNormalStoryPvEId, 12);
    std::map<EUtil::UserContents, bool> expected{{first->Contents, ContentLocks::IsContentOpen(first->Contents)}};
    // If both locks guard the same content, emplace ignores the second key, so the expected map
    // then has one entry, not two.
    expected.emplace(second->Contents, ContentLocks::IsContentOpen(second->Contents));
    ASSERT_TRUE(stage->ContectOpenDic);
    EXPECT_EQ(*stage->ContectOpenDic, expected);  // the stale entry went
    first->isEffectPlay = false;
    second->isEffectPlay = false;
}

}  // namespace

#include "core/CFunc_ScreenFlags.h"
#include "core/LocalSettingKeys.h"
#include "net/ContentRequests.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/UILobbyCh.h"
#include "ui/framework/UIFrameworkHooks.h"

namespace {

// The stored value runs opposite to the flag: 1 means folded and 0 means open. Both directions
// hide the pressed button at once and show its counterpart after a delay.
TEST_F(LobbySceneTest, TheCharactersRowFoldsAndOpensAndKeepsTheChoiceOnTheDevice) {
    Own(1001);
    Own(1002);
    StoryDeck({1001, 1002});
    ASSERT_TRUE(SetUpScene());
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    UILobbyChSelect* select = hud->chSelect.get();
    select->SetCh();
    // Open by default: two portraits, the fold button after the last.
    EXPECT_TRUE(CFunc::ScreenState.IsLobbyCharOpen);
    EXPECT_TRUE(hud->gCharGrid->activeSelf());
    EXPECT_FALSE(hud->gLeftBtn->activeSelf());
    EXPECT_TRUE(hud->gRightBtn->activeSelf());
    // With two portraits the fold button stands at 98 + 37 = 135 here. After a reopen it is
    // expected at 2 * 98 + 37 = 233, so the two layouts must be kept apart when changing either.
    EXPECT_FLOAT_EQ(hud->gRightBtn->transform()->localPosition().x, 98.0f + 37.0f);

    ASSERT_TRUE(engine::ui::UIDriver::Click(hud->gameObject(), "UILobby/LobbyCh/CharRow/gRightBtn"));
    EXPECT_EQ(CFunc::GetLocalMemoryInt(LocalSettingKeys::lobbyUnits), 1);
    EXPECT_FALSE(CFunc::ScreenState.IsLobbyCharOpen);
    EXPECT_FALSE(hud->gRightBtn->activeSelf());
    EXPECT_TRUE(hud->gCharGrid->activeSelf());  // folds after 0.1 s
    // Ten frames are 0.2 s, enough for the 0.1 s fold; the fifteen used after reopening are 0.3 s,
    // enough for its 0.2 s delay.
    RunFrames(10);
    EXPECT_FALSE(hud->gCharGrid->activeSelf());
    EXPECT_TRUE(hud->gLeftBtn->activeSelf());
    hud->SetLobby();  // a later lobby reads the stored choice
    EXPECT_FALSE(hud->gCharGrid->activeSelf());

    ASSERT_TRUE(engine::ui::UIDriver::Click(hud->gameObject(), "UILobby/LobbyCh/CharRow/gLeftBtn"));
    EXPECT_EQ(CFunc::GetLocalMemoryInt(LocalSettingKeys::lobbyUnits), 0);
    EXPECT_TRUE(hud->gCharGrid->activeSelf());
    EXPECT_FALSE(hud->gRightBtn->activeSelf());  // shows after 0.2 s, past the last portrait
    RunFrames(15);
    EXPECT_TRUE(hud->gRightBtn->activeSelf());
    EXPECT_FLOAT_EQ(hud->gRightBtn->transform()->localPosition().x, 2 * 98.0f + 37.0f);
}

// One row of portraits stands on the plain lobby: the main character's group shows only while a
// tutorial runs (its lobby button brings it back), and the plain view's reset hides it again.
TEST_F(LobbySceneTest, ThePlainLobbyShowsOnlyTheCharactersRow) {
    Own(1001);
    Own(1002);
    StoryDeck({1001, 1002});
    ASSERT_TRUE(SetUpScene());
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    hud->chSelect->SetCh();
    RunFrames(1);  // the group's start places the main character, then the plain view shows
    ASSERT_TRUE(UILobbyCh::Row());
    EXPECT_FALSE(UILobbyCh::Row()->gameObject()->activeSelf());
    EXPECT_TRUE(CFunc::Scene.Click) << "the main character stands for the zoom";
    EXPECT_TRUE(hud->gCharGrid->activeInHierarchy());

    // The hook must answer true before the lobby button is called, since the group is meant to
    // return only during a tutorial. It is emptied again before InitDown, so the reset is checked
    // in the plain state.
    UIFrameworkHooks::Get().isTutorial = [] { return true; };
    UILobbyCh::LobbyButtonInTutorial();
    EXPECT_TRUE(UILobbyCh::Row()->gameObject()->activeSelf()) << "a tutorial's lobby button shows it";
    UIFrameworkHooks::Get().isTutorial = nullptr;
    ASSERT_TRUE(UIDown::GetInst());
    UIDown::GetInst()->InitDown();
    EXPECT_FALSE(UILobbyCh::Row()->gameObject()->activeSelf()) << "the plain view has no such group";
}

// A changed deck reaches the row through a named screen call, and the row follows the deck's
// order: {1002, 1001} puts the new unit first.
TEST_F(LobbySceneTest, ADeckReplyInTheLobbyRebuildsTheCharactersRow) {
    Own(1001);
    Own(1002);
    StoryDeck({1001});
    ASSERT_TRUE(SetUpScene());
    UILobbyChSelect* select = UIHud_Lobby::Get()->chSelect.get();
    select->SetCh();
    ASSERT_EQ(select->SelectUnits(), (std::vector<int32_t>{1001}));
    StoryDeck({1002, 1001});
    // The target is named by a string, so the compiler won't notice if a rename leaves this name
    // behind.
    BattleContentHooks::Screen("UILobbyChSelect.SetCh");
    EXPECT_EQ(select->SelectUnits(), (std::vector<int32_t>{1002, 1001}));
}

}  // namespace
