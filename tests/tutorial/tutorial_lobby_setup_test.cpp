// The lobby set-up steps that change the player state or the tutorial's lobby values: each
// runs to the next step at once, the slot list replaced in order, the lobby values and the
// spells kept for later steps, and the lobby start closing the open popups.
#include <gtest/gtest.h>

#include "TutorialTestSupport.h"

#include <algorithm>

#include "data/StoryDataBase.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "state/UserDeckSlot.h"
#include "core/CFunc_ScreenFlags.h"
#include "screens/tutorial/LobbySetupSteps.h"
#include "screens/shop/summon/UIGacha.h"
#include "tutorial/TutorialFunc.h"
#include "ui/framework/UILoadingPopup.h"

namespace tutorial_lobby_setup_test {

namespace {

constexpr const char* kSetup = R"({"TutorialType": 10, "steps": [
  {"kind": "SlotChangeSequence", "name": "Slots", "slotInfo": [{"deckIndex": 1, "pos": 2, "itemId": 1001},
                                                              {"deckIndex": 101, "pos": 1, "itemId": 301}]},
  {"kind": "SetLobbyInfoSequence", "name": "Info", "aiId": 1010001, "bTimeOut": true, "BoxMark": true},
  {"kind": "GetSkillSequence", "name": "Spells", "skillIds": [301, 302]},
  {"kind": "GoToLobbySequence", "name": "LobbyStart", "IsLobbyStart": true},
  {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})";

class TutorialLobbySetupTest : public TutorialTest {};

TEST_F(TutorialLobbySetupTest, TheSetUpStepsChangeWhatTheyNameAndGoOn) {
    AddTemplates({{"Tuto_Setup", kSetup}});
    t->Slots.push_back(std::make_shared<qoDB::Slot>(1, 5, 1002));
    ASSERT_TRUE(C().TutorialStart("Tuto_Setup"));
    RunFrames(2);
    EXPECT_EQ(Current(), "Hold");
    ASSERT_EQ(t->Slots.size(), 2u) << "the slot list is replaced, not added to";
    EXPECT_EQ(t->Slots[0]->DeckIndex, 1);
    EXPECT_EQ(t->Slots[0]->Pos, 2);
    EXPECT_EQ(t->Slots[0]->ItemID, 1001);
    EXPECT_EQ(t->Slots[1]->ItemID, 301);
    EXPECT_EQ(Tutorial::CFuncTutorial::PveAiId, 1010001);
    EXPECT_TRUE(Tutorial::CFuncTutorial::bTimeOut);
    EXPECT_TRUE(Tutorial::CFuncTutorial::boxMark);
    EXPECT_EQ(Tutorial::CFuncTutorial::GetSkillId, (std::vector<int32_t>{301, 302}));
    Tutorial::CFuncTutorial::PveAiId = 0;
    Tutorial::CFuncTutorial::bTimeOut = Tutorial::CFuncTutorial::boxMark = false;
    Tutorial::CFuncTutorial::GetSkillId.clear();
}

// The lobby reload holds the player under the spinner until its reply's scene change, marks the
// lobby characters for a rebuild from the deck, and goes on at once.
TEST_F(TutorialLobbySetupTest, TheLobbyReloadLeavesTheSpinnerUpAndGoesOn) {
    AddTemplates({{"Tuto_Reset", R"({"TutorialType": 10, "steps": [
      {"kind": "LobbyResetSequence", "name": "Reset"},
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})"}});
    CFunc::ScreenState.IsFormationChange = false;
    ASSERT_FALSE(UILoadingPopup::GetActive());
    ASSERT_TRUE(C().TutorialStart("Tuto_Reset"));
    RunFrames(2);
    EXPECT_EQ(Current(), "Hold");
    EXPECT_TRUE(UILoadingPopup::GetActive());
    EXPECT_TRUE(CFunc::ScreenState.IsFormationChange);
    CFunc::ScreenState.IsFormationChange = false;
    UILoadingPopup::SetActive(false, 0.0f, true, 0);
}

// The idle reward shows the time the step names: it counts from that long ago, not from the future
// (which would leave a negative idle time). Without the lobby HUD the lock and guide steps go on.
TEST_F(TutorialLobbySetupTest, TheIdleRewardCountsFromTheNamedTimeAgo) {
    AddTemplates({{"Tuto_Idle", R"({"TutorialType": 10, "steps": [
      {"kind": "SetUILockSequence", "name": "Lock", "Content": 3, "isLock": true},
      {"kind": "SetLobbyAutoRewardTimeSequence", "name": "Idle", "TotalSeconds": 3600},
      {"kind": "SetGuideSequence", "name": "Guide"},
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})"}});
    ASSERT_TRUE(t->Userinfo);
    ASSERT_TRUE(C().TutorialStart("Tuto_Idle"));
    RunFrames(3);
    EXPECT_EQ(Current(), "Hold");
    const double idle = (qoDB::StateServices::LocalNow() - t->Userinfo->AutoEventTime).TotalSeconds();
    EXPECT_GE(idle, 3600.0);
    EXPECT_LT(idle, 3660.0);
}

// After a tutorial battle: the next stage's formation is queued only when it follows a stage of
// the same kingdom, its stage step always, and a second run still leaves one return to the lobby.
TEST_F(TutorialLobbySetupTest, TheNextStageStepsAreQueuedWithASingleReturnToTheLobby) {
    StoryDataBase::ResetInstanceForTests();
    StoryDataBase::I().InitDataTable(ReadTableFixture("storyPve"));
    AddTemplates({{"Tuto_NextStage", R"({"TutorialType": 10, "steps": [
      {"kind": "GameResultGoToNextStageSequence", "name": "Next"},
      {"kind": "GameResultGoToNextStageSequence", "name": "NextAgain"},
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})"}});
    struct Case {
        const char* name;
        int32_t nextStage;
        bool formation;
    } cases[] = {{"a stage after one of its kingdom", 1010002, true}, {"the first stage follows none", 1010001, false}};
    for (const Case& c : cases) {
        events->GoTitleRemoveEventAll();
        // The result screen's own end-battle step is still running: the queued steps wait behind it.
        auto result = Step(CustomEventType::None, "result", false);
        result->ActiveSceneType = CustomEventActiveSceneType::EndBattle;
        Queue(result);
        events->StartEvent(false, CustomEventActiveSceneType::EndBattle);
        t->Userinfo->nextNormalStoryPvEId = c.nextStage;
        ASSERT_TRUE(C().TutorialStart("Tuto_NextStage")) << c.name;
        RunFrames(2);
        EXPECT_EQ(Current(), "Hold") << c.name;
        const std::vector<CustomEventType> queued = Queued();
        auto count = [&](CustomEventType type) { return std::count(queued.begin(), queued.end(), type); };
        EXPECT_EQ(count(CustomEventType::GotoFormation) > 0, c.formation) << c.name;
        EXPECT_EQ(count(CustomEventType::GoToStoryPve), 2) << c.name << ": one per run";
        EXPECT_EQ(count(CustomEventType::GoToLobbyVBattle), 1) << c.name;
        C().TutorialEnd(false);
    }
    StoryDataBase::ResetInstanceForTests();
}

// The screen set-up steps keep the action their template gives them; the arrangement is published
// for the screen that builds its list next; the crafting refresh moves on without the crafting
// screen; closing a presentation other than the summon's closes nothing and moves on.
TEST_F(TutorialLobbySetupTest, TheScreenSetUpStepsKeepTheirActionAndOnlyTheSummonIsClosed) {
    AddTemplates({{"Tuto_Screens", R"({"TutorialType": 10, "steps": [
      {"kind": "ActionWaitSequence", "name": "Hold0", "waitAction": 10},
      {"kind": "SetUIItemSortSequence", "name": "Sort", "Action": 13, "TargetUI": 1, "TargetValue": 301,
       "SubValue1": 2, "SubValue2": 3, "SetUIType": 1},
      {"kind": "SetUIItemMoveSequence", "name": "Move", "Action": 12},
      {"kind": "ManufactureUIUpdateSequence", "name": "Craft", "Action": 11},
      {"kind": "SetUIPopupOffSequence", "name": "OtherOff", "PopupType": 5},
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10},
      {"kind": "SetUIPopupOffSequence", "name": "GachaOff", "PopupType": 100},
      {"kind": "ActionWaitSequence", "name": "Hold2", "waitAction": 10}]})"}});
    ASSERT_TRUE(C().TutorialStart("Tuto_Screens"));
    RunFrames(2);
    ASSERT_EQ(Current(), "Hold0");
    UIGacha::SetActive(true);  // the tutorial's start closed every popup
    ASSERT_TRUE(UIGacha::GetActive());
    Report(static_cast<Tutorial::WaitAction>(10));
    RunFrames(2);
    EXPECT_EQ(Current(), "Hold");
    EXPECT_TRUE(UIGacha::GetActive()) << "type 5 is not the summon presentation";
    ASSERT_TRUE(Group());
    std::vector<Tutorial::TutorialAction> actions;
    for (const auto& step : Group()->sequences)
        if (step.get() && (step->gameObject()->name() == "Sort" || step->gameObject()->name() == "Move" ||
                           step->gameObject()->name() == "Craft"))
            actions.push_back(step->Action);
    EXPECT_EQ(actions, (std::vector<Tutorial::TutorialAction>{static_cast<Tutorial::TutorialAction>(13),
                                                               static_cast<Tutorial::TutorialAction>(12),
                                                               static_cast<Tutorial::TutorialAction>(11)}));
    ASSERT_TRUE(Tutorial::TutorialFunc::SetInfo);
    EXPECT_EQ(Tutorial::TutorialFunc::SetInfo->TargetUI, Tutorial::Tutorial_TargetUI::UISpellList);
    EXPECT_EQ(Tutorial::TutorialFunc::SetInfo->TargetValue, 301);
    EXPECT_EQ(Tutorial::TutorialFunc::SetInfo->SubValue1, 2);
    EXPECT_EQ(Tutorial::TutorialFunc::SetInfo->SubValue2, 3);
    EXPECT_EQ(Tutorial::TutorialFunc::SetInfo->SetUIType, Tutorial::Tutorial_SetUIType::Move);
    Report(static_cast<Tutorial::WaitAction>(10));
    RunFrames(2);
    EXPECT_EQ(Current(), "Hold2");
    EXPECT_FALSE(UIGacha::GetActive());
    Tutorial::TutorialFunc::SetInfo.reset();
    UIGacha::SetActive(false);
    C().TutorialEnd(false);
}

}  // namespace

}  // namespace tutorial_lobby_setup_test
