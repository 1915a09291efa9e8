// The tutorial engine: which row a check picks and how it starts (at once or as a lobby step),
// a group's steps in order, game events that come early or out of order, skips by key and to the
// skip point, the watchdogs of waits that nothing ends, the deferred saves and the overlay's skip.
#include <gtest/gtest.h>

#include "TutorialTestSupport.h"
#include "core/CFunc.h"
#include "core/DeviceFacts.h"
#include "core/PlatformServices.h"
#include "engine/Device.h"
#include "engine/host/AnalyticsStandIn.h"
#include "tutorial/TutorialGroup.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "net/SocketManager.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/BattleBeginInfo.h"
#include "state/User.h"
#include "state/LobbyEvents.h"
#include "tutorial/TutorialPopups.h"
#include "ui/framework/UICommonPopup.h"

namespace tutorial_engine_test {

namespace {

using Tutorial::TutorialController;
using W = Tutorial::WaitAction;
using O = EUtil::TutorialStartOption;

// Rows: 1 and 2 the introduction; 10 after stage 1010104 is passed; 11 after 10; 12 a content
// tutorial of content 7; 13 after 12 starts at once (a game-start row).
constexpr const char* kRows = R"([
  {"id": 1, "startOption": 3, "param": 0, "startCondition": 0, "prefab": "Tuto_Wait", "rewardGroupId": 0},
  {"id": 10, "startOption": 1, "param": 1010104, "startCondition": 0, "prefab": "Tuto_Wait", "rewardGroupId": 0},
  {"id": 11, "startOption": 0, "param": 10, "startCondition": 0, "prefab": "Tuto_Wait", "rewardGroupId": 0},
  {"id": 12, "startOption": 4, "param": 7, "startCondition": 3, "prefab": "Tuto_Wait", "rewardGroupId": 0},
  {"id": 13, "startOption": 3, "param": 12, "startCondition": 0, "prefab": "Tuto_Wait", "rewardGroupId": 5},
  {"id": 20, "startOption": 1, "param": 1010105, "startCondition": 0, "prefab": "Tuto_Wait", "rewardGroupId": 0},
  {"id": 30, "startOption": 4, "param": 2001, "startCondition": 5, "prefab": "Tuto_Wait", "rewardGroupId": 0}
])";

// A wait for the formation's opening, then the end.
constexpr const char* kWait = R"({"TutorialType": 10, "steps": [
  {"kind": "ActionWaitSequence", "name": "WaitFormation", "waitAction": 10},
  {"kind": "JumpSkipPointSequence", "name": "End"}]})";

class TutorialEngineTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        Rows(kRows);
        AddTemplates({{"Tuto_Wait", kWait}});
    }
    int QueuedLobbyTutorials() {
        auto list = events->GetEvents(CustomEventType::LobbyTutorial);
        return list ? static_cast<int>(list->size()) : 0;
    }
};

TEST_F(TutorialEngineTest, StartChecksPickTheRowTheirOptionNames) {
    // Stage 1010105 is next: row 10 (1010104) qualifies, row 20 (1010105, not less) does not.
    Completed({1});
    EXPECT_TRUE(TutorialController::CheckTutorialStart(1, 1010105, O::None));
    EXPECT_EQ(QueuedLobbyTutorials(), 1);
    // The same id is never queued twice.
    EXPECT_FALSE(TutorialController::CheckTutorialStart(1, 1010105, O::None));
    EXPECT_EQ(QueuedLobbyTutorials(), 1);
    // Options that the controller never selects.
    EXPECT_FALSE(TutorialController::CheckTutorialStart(1, 1010105, O::StageStart));
    EXPECT_FALSE(TutorialController::CheckTutorialStart(1, 1010105, O::ForceStageClear));
    // While a lobby tutorial waits, condition checks are refused.
    EXPECT_FALSE(TutorialController::CheckConditionTutorialStart(7, EUtil::TutorialStartCondition::ContentsEnter));
    EXPECT_FALSE(TutorialController::IsTutorial());
}

TEST_F(TutorialEngineTest, AnEmptyCompletedListGoesStraightToTheCatchUpAndAGameStartSuccessorStartsAtOnce) {
    Completed({});
    // Without a completed list the stage lookup is skipped; 11's predecessor 10 is not done either.
    EXPECT_FALSE(TutorialController::CheckTutorialStart(1, 1010105, O::None));
    Completed({10});
    EXPECT_TRUE(TutorialController::CheckTutorialStart(1, 1010105, O::None));
    ASSERT_EQ(QueuedLobbyTutorials(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<LobbyTutorialEvent>(events->GetEvent(CustomEventType::LobbyTutorial))->ID, 11);
    events->GoTitleRemoveEventAll();
    C().isLobbyTutorialReady = false;
    // A content tutorial starts at once; the one that follows it (a game-start row) too.
    EXPECT_TRUE(TutorialController::CheckConditionTutorialStart(7, EUtil::TutorialStartCondition::ContentsEnter));
    EXPECT_TRUE(TutorialController::IsTutorialId(12));
    EXPECT_TRUE(Tutorial::UITutorial::GetActive());
    // Saved, it ends; the next check finds its successor.
    t->LastClearTutorialID = 12;
    t->CompleteTutorials->push_back(12);
    C().TutorialEnd(false);
    EXPECT_TRUE(TutorialController::IsTutorialId(13));
}

TEST_F(TutorialEngineTest, AWonDungeonWithoutADirectRowQueuesItsLobbyTutorial) {
    Completed({1});
    TutorialController::BattleResultCheck(false, true, false, 2001);
    EXPECT_FALSE(TutorialController::IsTutorial());
    ASSERT_EQ(QueuedLobbyTutorials(), 1);
    // While it waits, the next result's condition check is refused (and nothing is queued twice).
    TutorialController::BattleResultCheck(false, true, false, 2001);
    EXPECT_EQ(QueuedLobbyTutorials(), 1);
    // A loss of that battle has no row; a battle without an AI id checks nothing.
    events->GoTitleRemoveEventAll();
    C().isLobbyTutorialReady = false;
    TutorialController::BattleResultCheck(false, false, true, 2001);
    TutorialController::BattleResultCheck(false, true, false, std::nullopt);
    EXPECT_EQ(QueuedLobbyTutorials(), 0);
}

TEST_F(TutorialEngineTest, TheLobbyStepStartsItsTutorialAndItsEndLetsTheQueueGoOn) {
    Completed({1});
    auto later = std::make_shared<LobbyTutorialEvent>(999);  // a row that does not exist
    ASSERT_TRUE(TutorialController::CheckTutorialStart(1, 1010105, O::None));
    events->StartEvent(false, CustomEventActiveSceneType::Lobby);
    EXPECT_TRUE(TutorialController::IsTutorialId(10));
    EXPECT_EQ(Current(), "WaitFormation");
    Report(W::UIFormationInit);
    // Past the last step: the tutorial ended and the queue moved on.
    EXPECT_FALSE(TutorialController::IsTutorial());
    EXPECT_FALSE(events->CurrentEvent_());
    EXPECT_FALSE(Tutorial::UITutorial::GetActive());
}

TEST_F(TutorialEngineTest, EarlyEventsAreKeptForTheStepThatWaitsForThem) {
    AddTemplates({{"Tuto_Events", R"({"steps": [
        {"kind": "TutorialBattleStartSequence", "name": "Holder"},
        {"kind": "ActionWaitSequence", "name": "A", "waitAction": 200},
        {"kind": "ActionWaitSequence", "name": "B", "waitAction": 200},
        {"kind": "ActionWaitSequence", "name": "Lost", "waitAction": 210, "AfterWarningWatiTime": 1},
        {"kind": "ActionWaitSequence", "name": "And", "waitAction": 460, "AndWaitAction": [230, 240]},
        {"kind": "ActionWaitSequence", "name": "Last", "Wait": true},
        {"kind": "ActionWaitSequence", "name": "Inactive", "active": false, "waitAction": 1}]})"}});
    ASSERT_TRUE(C().TutorialStart(std::string("Tuto_Events")));
    EXPECT_EQ(Current(), "Holder");
    EXPECT_EQ(Group()->sequences.size(), 6u) << "the inactive step is not collected";
    // Reported while a step that is not a wait is current: both are kept.
    Report(W::Equip);
    Report(W::Equip);
    Group()->NextSequence();
    // Both kept events satisfy A and B at once.
    EXPECT_EQ(Current(), "Lost");
    EXPECT_TRUE(Group()->waitActions.empty());
    // An event the current wait does not take is lost, not kept for the next step.
    Report(W::TeamSave);
    RunFrames(60);
    EXPECT_EQ(Current(), "And") << "the warning time ends a wait whose event never came";
    // The required events count only in their list order (240 before 230 is dropped).
    Report(W::WeeklyDungeon);
    Report(W::DailyDungeon);
    Report(W::TeamSave);
    EXPECT_EQ(Current(), "And");
    Report(W::WeeklyDungeon);
    EXPECT_EQ(Current(), "Last");
}

// A branch step registers its two events; one played outside the tutorial's battle arms the
// step again, one played in it adds that branch's steps (not the other's) and goes on.
TEST_F(TutorialEngineTest, ABranchIsTakenOnlyInTheTutorialBattle) {
    AddTemplates({{"Tuto_Branch", R"({"steps": [
        {"kind": "BranchWaitSequence", "name": "Outcome", "Group1": "OnWin", "Group2": "OnLose",
         "action1": 3, "action2": 4, "children": [
           {"name": "OnWin", "active": false, "children": [
             {"kind": "ActionWaitSequence", "name": "Won", "Wait": true}]},
           {"name": "OnLose", "active": false, "children": [
             {"kind": "ActionWaitSequence", "name": "Lost", "Wait": true}]}]}]})"}});
    using Actions = Tutorial::TutorialWaitActions;
    t->BattleBeginInfo = nullptr;
    ASSERT_TRUE(C().TutorialStart(std::string("Tuto_Branch")));
    ASSERT_EQ(Current(), "Outcome");
    EXPECT_TRUE(Actions::HasAction(W::Win) && Actions::HasAction(W::Lose));
    Report(W::Win);
    EXPECT_EQ(Current(), "Outcome") << "no tutorial battle runs: the step waits again";
    EXPECT_TRUE(Actions::HasAction(W::Win) && Actions::HasAction(W::Lose)) << "both events armed anew";

    t->BattleBeginInfo = std::make_shared<qoDB::BattleBeginInfo>();
    t->BattleBeginInfo->GameMode = GameMode::TutorialPvE;
    Report(W::Lose);
    EXPECT_EQ(Current(), "Lost");
    EXPECT_EQ(Group()->sequences.size(), 2u) << "only the lose branch's step is added";
    EXPECT_FALSE(Actions::HasAction(W::Win)) << "leaving the step drops its other event";
    t->BattleBeginInfo = nullptr;
}

TEST_F(TutorialEngineTest, SkipsGoByKeyOrToTheSkipPointAndAWaitNothingReportsEndsByItsWatchdog) {
    AddTemplates({{"Tuto_Skip", R"({"steps": [
        {"kind": "ActionWaitSequence", "name": "First", "waitAction": 10, "TutorialSkipKey": "Later"},
        {"kind": "ActionWaitSequence", "name": "Second", "waitAction": 10, "TutorialSkipKey": "Nowhere"},
        {"kind": "ActionWaitSequence", "name": "Third", "waitAction": 10, "Key": "Later"},
        {"kind": "ActionWaitSequence", "name": "Fourth", "waitAction": 10},
        {"kind": "JumpSkipPointSequence", "name": "SkipPoint"},
        {"kind": "ActionWaitSequence", "name": "Unreported", "waitAction": 1},
        {"kind": "ActionWaitSequence", "name": "End", "Wait": true}]})"}});
    ASSERT_TRUE(C().TutorialStart(std::string("Tuto_Skip")));
    Group()->SkipTutorial();
    EXPECT_EQ(Current(), "Third");
    Group()->currentIndex = 1;
    Group()->SkipTutorial();  // a key naming no step: the tutorial goes on rather than stall
    EXPECT_EQ(Current(), "Third");
    Group()->JumpSkipPointSequence();
    EXPECT_EQ(Current(), "Unreported");
    RunFrames(static_cast<int>(Tutorial::ActionWaitSequence::kUnreportedLimit / kFrame) + 5);
    EXPECT_EQ(Current(), "End");
}

TEST_F(TutorialEngineTest, TheSkipButtonAsksFirstAndJumpsToTheSkipPoint) {
    AddTemplates({{"Tuto_Button", R"({"steps": [
        {"kind": "TutorialSkipBtnOnoffSequence", "name": "On", "SkipBtnEnable": true},
        {"kind": "ActionWaitSequence", "name": "Wait", "waitAction": 10},
        {"kind": "JumpSkipPointSequence", "name": "SkipPoint"},
        {"kind": "ActionWaitSequence", "name": "After", "waitAction": 10}]})"}});
    ASSERT_TRUE(C().TutorialStart(std::string("Tuto_Button")));
    Tutorial::UITutorial* ui = Tutorial::UITutorial::GetInst();
    ASSERT_TRUE(ui && ui->UITutorialSkipButton->activeSelf());
    ui->OnClick_TutorialSkipBtn();
    Frame();
    ASSERT_TRUE(UICommonPopup::GetActive());
    EXPECT_EQ(Current(), "Wait") << "nothing skips before the answer";
    UICommonPopup::GetInst()->callback_Yes();
    EXPECT_EQ(Current(), "After");
}

TEST_F(TutorialEngineTest, DeferredSavesKeepEveryTutorialAndTheTurnPointsEndWithTheirList) {
    AddTemplates({{"Tuto_Deferred", R"({"steps": [
        {"kind": "SaveTutorialSequence", "name": "Save", "saveOption": 1},
        {"kind": "ActionWaitSequence", "name": "Wait", "Wait": true}]})"}});
    for (int id : {10, 13}) {
        auto row = UserDataBase::GetTutorialSequenceData(id);
        row->Prefab = "Tuto_Deferred";
        ASSERT_TRUE(C().TutorialStart(*row));
        EXPECT_EQ(Current(), "Wait");
        C().TutorialEnd(true);
    }
    // Both saves are kept (13 has a reward group; it is saved too, or it would play again).
    EXPECT_EQ(C().SaveTutorialSequence.size(), 2u);
    EXPECT_EQ(C().SaveTutorialSequence.at(13), EUtil::TutorialSaveOption::StageWin);

    Tutorial::CFuncTutorial::MyTurnSp = std::vector<int32_t>{3, 4};
    EXPECT_EQ(Tutorial::CFuncTutorial::GetTurnSP(true, 1), 4);
    EXPECT_EQ(Tutorial::CFuncTutorial::GetTurnSP(true, 2), -1);
    EXPECT_EQ(Tutorial::CFuncTutorial::GetTurnSP(false, 0), -1);
    Tutorial::CFuncTutorial::MyTurnSp.reset();
}

TEST_F(TutorialEngineTest, AStartWhileAnotherRunsAndATemplateThatCannotLoadAreRefused) {
    ASSERT_TRUE(C().TutorialStart(std::string("Tuto_Wait")));
    EXPECT_FALSE(C().TutorialStart(std::string("Tuto_Wait")));
    EXPECT_EQ(Current(), "WaitFormation");
    C().TutorialEnd(true);
    EXPECT_FALSE(C().TutorialStart(std::string("Tuto_Missing")));
    EXPECT_FALSE(TutorialController::IsTutorial());
    EXPECT_FALSE(Tutorial::UITutorial::GetActive());
}

// A lobby popup of the queue (the attendance's place) that notes its showing and ends.
class NotingPopup : public LobbyPopupEvent {
public:
    explicit NotingPopup(std::vector<std::string>& journal) : journal_(journal) { Type = CustomEventType::Attendance; }
    void Show() override {
        LobbyPopupEvent::Show();
        journal_.push_back("attendance");
        End();
    }

private:
    std::vector<std::string>& journal_;
};

TEST_F(TutorialEngineTest, ATutorialThatCannotBePlayedIsPassedOverAsDoneAndTheLobbyQueueGoesOn) {
    struct Case {
        const char* prefab;
        const char* text;  // nullptr: the content has no template of that name
        const char* line;  // what the log names it by
    };
    const std::string longNames = R"({"steps": [{"kind": "ActionWaitSequence", "name": ")" + std::string(5000, 'x') +
                                  R"(", "waitAction": 10}]})";
    const Case cases[] = {
        {"Tuto_Absent", nullptr, "no tutorial template \"Tuto_Absent\""},
        {"Tuto_Cut", R"({"steps": [{"kind": "ActionWaitSequence", "name": "Wait", "wai)", "the tutorial template Tuto_Cut is not whole"},
        {"Tuto_StepsObject", R"({"steps": {"0": {"kind": "ActionWaitSequence", "waitAction": 10}}})",
         "the tutorial template Tuto_StepsObject \"steps\" is not a list"},
        {"Tuto_KindNumber", R"({"steps": [{"kind": 5, "name": "Wait"}]})", "the tutorial template Tuto_KindNumber the kind of steps[0]"},
        {"Tuto_LongNames", longNames.c_str(), "the tutorial template Tuto_LongNames holds a text of 5000 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        ClearLogs();
        events->GoTitleRemoveEventAll();
        C().pendingSaves.clear();
        journal.clear();
        // Row 10 is due after stage 1010104 and nothing follows it.
        Rows(std::string(R"([{"id": 1, "startOption": 3, "param": 0, "startCondition": 0, "prefab": "Tuto_Wait", "rewardGroupId": 0},
          {"id": 10, "startOption": 1, "param": 1010104, "startCondition": 0, "prefab": ")") +
             c.prefab + R"(", "rewardGroupId": 0}])");
        if (c.text) AddTemplates({{c.prefab, c.text}});
        Completed({1});
        t->LastClearTutorialID = 1;
        Queue(std::make_shared<NotingPopup>(journal));
        ASSERT_TRUE(TutorialController::CheckTutorialStart(1, 1010105, O::None));
        events->StartEvent(false, CustomEventActiveSceneType::Lobby);

        EXPECT_TRUE(Logged(engine::LogType::Warning, c.line) || Logged(engine::LogType::Error, c.line));
        EXPECT_TRUE(Logged(engine::LogType::Warning, "tutorial 10 (\"" + std::string(c.prefab) + "\") cannot be played"));
        EXPECT_FALSE(TutorialController::IsTutorial());
        EXPECT_FALSE(Tutorial::UITutorial::GetActive());
        // Counted done on the device, its save on its way, and the queue played to its end.
        EXPECT_EQ(*t->CompleteTutorials, (std::vector<int32_t>{1, 10}));
        EXPECT_EQ(t->LastClearTutorialID, 10);
        EXPECT_EQ(C().pendingSaves, std::vector<int32_t>{10});
        EXPECT_EQ(journal, std::vector<std::string>{"attendance"});
        EXPECT_FALSE(events->CurrentEvent_());
        // The next lobby entry does not offer it again.
        EXPECT_FALSE(TutorialController::CheckTutorialStart(1, 1010105, O::None));
    }
}

TEST_F(TutorialEngineTest, APassedOverTutorialChainsToTheNextAndAnIntroductionOneIsSavedOnTheDevice) {
    Rows(R"([{"id": 1, "startOption": 3, "param": 0, "startCondition": 0, "prefab": "Tuto_Absent", "rewardGroupId": 0},
      {"id": 2, "startOption": 3, "param": 1, "startCondition": 0, "prefab": "Tuto_Wait", "rewardGroupId": 0},
      {"id": 10, "startOption": 1, "param": 1010104, "startCondition": 0, "prefab": "Tuto_Absent", "rewardGroupId": 0},
      {"id": 11, "startOption": 0, "param": 10, "startCondition": 0, "prefab": "Tuto_Wait", "rewardGroupId": 0}])");
    // The introduction's first: done on the device only, and its successor starts at once.
    Completed({});
    t->LastClearTutorialID = 1;
    EXPECT_FALSE(C().TutorialStart(*UserDataBase::GetTutorialSequenceData(1)));
    EXPECT_TRUE(CFunc::GetLocalMemoryBool("IntroTuto_1"));
    EXPECT_TRUE(C().pendingSaves.empty());
    EXPECT_TRUE(TutorialController::IsTutorialId(2));
    C().TutorialEnd(true);

    // A lobby tutorial: the one after it is queued and played in its turn.
    Completed({1, 2});
    t->LastClearTutorialID = 2;
    Queue(std::make_shared<NotingPopup>(journal));
    ASSERT_TRUE(TutorialController::CheckTutorialStart(2, 1010105, O::None));
    events->StartEvent(false, CustomEventActiveSceneType::Lobby);
    EXPECT_TRUE(TutorialController::IsTutorialId(11));
    EXPECT_EQ(Current(), "WaitFormation");
    EXPECT_EQ(C().pendingSaves, std::vector<int32_t>{10});
    // The attendance waits for the lobby tutorial that plays, as it would for the first.
    EXPECT_TRUE(journal.empty());
}

TEST_F(TutorialEngineTest, ATemplateThatNamesAUnitMakesAFindTargetGroup) {
    AddTemplates({{"Tuto_Find", R"({"TutorialType": 12, "FindTargetId": 1003, "steps": [
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})"}});
    ASSERT_TRUE(C().TutorialStart(std::string("Tuto_Find")));
    const auto* find = dynamic_cast<const Tutorial::TutorialGroup_FindTarget*>(TutorialController::RunningGroup());
    ASSERT_TRUE(find);
    EXPECT_EQ(find->FindTargetId, 1003);
    EXPECT_EQ(find->TutorialType, EUtil::TutorialType::CHLVUP);
    C().TutorialEnd(true);
    ASSERT_TRUE(C().TutorialStart(std::string("Tuto_Wait")));  // a template without it: a plain group
    EXPECT_FALSE(dynamic_cast<const Tutorial::TutorialGroup_FindTarget*>(TutorialController::RunningGroup()));
    C().TutorialEnd(true);
}

TEST_F(TutorialEngineTest, ThePageBookMovesOnlyItsOwnStepOn) {
    AddTemplates({{"Tuto_Book", R"({"steps": [
        {"kind": "TutorialBasePopupSequence", "name": "Book", "Infos": [{"TitleKey": "T1", "ContentsKey": "C1"}]},
        {"kind": "ActionWaitSequence", "name": "After", "Wait": true}]})"}});
    ASSERT_TRUE(C().TutorialStart(std::string("Tuto_Book")));
    Frame();
    Tutorial::UITutorial_Base* book = Tutorial::UITutorial_Base::GetInst();
    ASSERT_TRUE(book);
    // One page: no dots, no arrows, both exits.
    EXPECT_FALSE(book->Dots[0]->activeSelf());
    EXPECT_FALSE(book->btn_Left->activeSelf() || book->btn_Right->activeSelf());
    EXPECT_TRUE(book->btn_Exit->activeSelf() && book->btn_Exit2->activeSelf());
    book->OnClick_Exit();
    RunFrames(2);
    EXPECT_EQ(Current(), "After");
    // A book closed while a later step is current moves nothing.
    Tutorial::UITutorial_Base::Init({{"T", true, "", "C", 10, 10}});
    Frame();
    Tutorial::UITutorial_Base::GetInst()->OnClick_Exit();
    RunFrames(2);
    EXPECT_EQ(Current(), "After");
}

// Three pages: as many dots as pages, centred, the page's dot lit; the arrows and exits follow the page.
TEST_F(TutorialEngineTest, ThePageBookShowsOneCentredDotPerPageAndItsExitsOnTheLast) {
    Tutorial::UITutorial_Base* book =
        Tutorial::UITutorial_Base::Init({{"T1", true, "", "C1", 10, 10}, {"T2", true, "", "C2", 10, 10}, {"T3", true, "", "C3", 10, 10}});
    ASSERT_TRUE(book);
    for (int i = 0; i < Tutorial::UITutorial_Base::kMaxDots; ++i) EXPECT_EQ(book->Dots[i]->activeSelf(), i < 3) << i;
    EXPECT_FLOAT_EQ(book->Dots[0]->transform()->localPosition().x, -Tutorial::UITutorial_Base::kDotSpacing);
    EXPECT_FLOAT_EQ(book->Dots[1]->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(book->Dots[2]->transform()->localPosition().x, Tutorial::UITutorial_Base::kDotSpacing);
    book->OnClick_Left();  // at the first page nothing changes
    EXPECT_EQ(book->_currentIndex, 0);
    book->OnClick_Right();
    EXPECT_TRUE(book->OnDots[1]->activeSelf() && !book->OnDots[0]->activeSelf() && book->OffDots[0]->activeSelf());
    EXPECT_TRUE(book->btn_Left->activeSelf() && book->btn_Right->activeSelf());
    EXPECT_FALSE(book->btn_Exit->activeSelf() || book->btn_Exit2->activeSelf());
    book->OnClick_Right();
    book->OnClick_Right();  // at the last page nothing changes
    EXPECT_EQ(book->_currentIndex, 2);
    EXPECT_FALSE(book->btn_Right->activeSelf());
    EXPECT_TRUE(book->btn_Exit->activeSelf() && book->btn_Exit2->activeSelf());
    EXPECT_EQ(book->label_Contents->text(), "C3");
    book->OnClick_Exit();
}

TEST_F(TutorialEngineTest, AnAnalyticsStepSendsItsEventWithTheDeviceItRanOnAndGoesOn) {
    engine::AnalyticsStandIn::Shared().Reset();
    const float memory = DeviceFacts::systemMemory;
    DeviceFacts::systemMemory = 4.0f;
    AddTemplates({{"Tuto_Log", R"({"steps": [
        {"kind": "AnalyticsLogSequence", "name": "Log", "analyticsLogKey": "tutorial_first_battle"},
        {"kind": "ActionWaitSequence", "name": "After", "Wait": true}]})"}});
    ASSERT_TRUE(C().TutorialStart(std::string("Tuto_Log")));
    RunFrames(2);
    EXPECT_EQ(Current(), "After");
    const auto& sent = engine::AnalyticsStandIn::Shared().events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "tutorial_first_battle");
    // Platform, device model, memory and the device flag; no member id.
    EXPECT_EQ(sent[0].params, (engine::AnalyticsStandIn::Params{
                                  {"af_param_1", PlatformServices::PlatformName() + "_" + engine::Device::deviceModel() +
                                                     "_4_False"}}));
    DeviceFacts::systemMemory = memory;
    engine::AnalyticsStandIn::Shared().Reset();
}

TEST_F(TutorialEngineTest, TheAnimatedNoticeTellsItsBoundStepWhenItHasPlayed) {
    AddTemplates({{"Tuto_Notice", R"({"steps": [
        {"kind": "ActionWaitSequence", "name": "Notice", "Action": 8, "Wait": true},
        {"kind": "ActionWaitSequence", "name": "After", "Wait": true}]})"}});
    ASSERT_TRUE(C().TutorialStart(std::string("Tuto_Notice")));
    Tutorial::UIDialoguePopup* notice = Tutorial::UIDialoguePopup::Inst();
    ASSERT_TRUE(notice);
    // Bound to a step, the animation's end is told to the step; without one it ends nothing.
    int told = 0;
    notice->SetInfo("Hello", Group()->CurrentSequence(), [&] { ++told; });
    Frame();
    EXPECT_EQ(notice->label_Desc->text(), "Hello");
    RunFrames(static_cast<int>(Tutorial::UIDialoguePopup::kAnimationSeconds / kFrame) + 2);
    EXPECT_FALSE(Tutorial::UIDialoguePopup::GetInst());
    EXPECT_EQ(told, 1);
    Tutorial::UIDialoguePopup::Inst()->SetInfo("Alone", nullptr, [&] { ++told; });
    RunFrames(static_cast<int>(Tutorial::UIDialoguePopup::kAnimationSeconds / kFrame) + 2);
    EXPECT_FALSE(Tutorial::UIDialoguePopup::GetInst());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Current(), "Notice");
}

// The lobby's guild button ends a running tutorial for a member, who enters the guild hub; a
// player without a guild, who gets the recommended guilds, keeps it.
TEST_F(TutorialEngineTest, AGuildMembersEntryToTheGuildEndsTheRunningTutorial) {
    auto* socket = managers->AddComponent<SocketManager>();
    ASSERT_TRUE(UIHud_Lobby::SetUpLobbyScene());
    Frame();
    t->LastClearTutorialID = 500;  // no tutorial follows the one that ends
    struct Case {
        int32_t guildId;
        const char* request;
        bool ends;
    } cases[] = {{0, "guild:recommend", false}, {305, "guild:info", true}};
    for (const Case& c : cases) {
        t->Userinfo->guildId = c.guildId;
        ASSERT_TRUE(C().TutorialStart("Tuto_Wait")) << c.guildId;
        socket->savedEmits.clear();
        UIHud_Lobby::Get()->OnClick_Guild();
        ASSERT_FALSE(socket->savedEmits.empty()) << c.guildId;
        EXPECT_EQ(socket->savedEmits.back().ev, c.request) << c.guildId;
        EXPECT_EQ(TutorialController::IsTutorial(), !c.ends) << c.guildId;
        if (TutorialController::IsTutorial()) C().TutorialEnd(true);
    }
}

}  // namespace

}  // namespace tutorial_engine_test
