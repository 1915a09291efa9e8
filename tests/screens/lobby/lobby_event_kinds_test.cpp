// The lobby step kinds: every kind ends (at once when it has nothing to open or its screen is
// not built yet), the gate waits for both obtain checks, and popups open nothing in a tutorial.
#include <gtest/gtest.h>

#include "LobbyTestSupport.h"
#include "base/SocketJSONObject.h"
#include "data/DungeonDataBase.h"
#include "screens/events/EventPanels.h"
#include "screens/missions/UI7Days_RewardPopup.h"
#include "state/CustomEvents.h"
#include "state/LobbyEvents.h"
#include "state/PassAttendanceRecords.h"

namespace lobby_event_kinds_test {

namespace {

using T = CustomEventType;
using Scene = CustomEventActiveSceneType;

class EventKindsTest : public LobbyTest {};

// Each step is queued before a noting step of a larger sort value: the noting step plays only
// when the kind has ended.
TEST_F(EventKindsTest, TheFourKindsThatUsedToHoldTheLobbyEnd) {
    auto normalWithoutPopup = std::make_shared<qoDB::Attendance>();
    normalWithoutPopup->Type = EUtil::AttendanceType::Normal;
    auto eventWithoutRow = std::make_shared<qoDB::Attendance>();
    eventWithoutRow->Type = EUtil::AttendanceType::Event;
    eventWithoutRow->ID = 424242;
    struct Case {
        const char* name;
        std::shared_ptr<CustomEvent> step;
    };
    const Case cases[] = {
        {"attendance, normal without popup", std::make_shared<AttendanceEvent>(normalWithoutPopup)},
        {"attendance, event without row", std::make_shared<AttendanceEvent>(eventWithoutRow)},
        {"collect exchange", std::make_shared<CollectExchangeCompletePopupEvent>(SocketJSONObject::Create(
                                 R"({"goldFree":"1","goldPaid":"0","earnGold":"1"})"))},
        {"altar equipment jump", std::make_shared<GoToAltarEquipEvent>()},
        {"inventory jump", std::make_shared<GotoInvenEvent>()},
        {"purchase restore", std::make_shared<IAPRestoreEvent>("restored")},
        {"tower floor", std::make_shared<InfinityTowerBattleEvent>(std::make_shared<TowerDungeonData>())},
        {"guild raid jump", std::make_shared<GoToGuildRaidEvent>()},
    };
    for (const Case& c : cases) {
        journal.clear();
        events->GoTitleRemoveEventAll();
        Queue(c.step);
        auto after = Step(T::GoToLobbyVBattle, "after");  // 150, the lobby group
        after->ActiveSceneType = Scene::Lobby;
        Queue(after);
        events->StartEvent(false, Scene::Lobby);
        // The collect event's end holds the lobby until its popup is closed.
        if (UIEventFinish1Popup::GetActive()) {
            EXPECT_FALSE(c.step->IsEnded()) << c.name;
            UIEventFinish1Popup::GetInst()->OnClick_Exit();
            Frame();
        }
        EXPECT_TRUE(c.step->IsEnded()) << c.name;
        EXPECT_EQ(journal, (std::vector<std::string>{"after"})) << c.name;
        EXPECT_FALSE(events->CurrentEvent_()) << c.name;
    }
}

TEST_F(EventKindsTest, ALobbyPopupDuringATutorialOpensNothingAndWaitsForTheTutorialsEnd) {
    UIFrameworkHooks::Get().isTutorial = [] { return true; };
    auto guide = std::make_shared<GuideQuestEvent>();
    Queue(guide);
    events->StartEvent(false, Scene::Lobby);
    EXPECT_TRUE(guide->IsPlayTutorial);
    EXPECT_FALSE(guide->IsEnded());
    EXPECT_TRUE(Logged(engine::LogType::Error, "Tutorial, but Notice Event On"));
    EXPECT_EQ(events->CurrentEvent_(), guide);

    UIFrameworkHooks::Get().isTutorial = nullptr;
    auto contract = std::make_shared<GuideQuestEvent>();
    Queue(contract);
    events->AfterEvent(*guide, true);  // the tutorial's end: lobby popups are deferred
    EXPECT_EQ(events->nextEventList.size(), 1u);
    events->StartEvent(true, Scene::Lobby);
    // Out of the tutorial the guide popup opens and holds the step until it closes.
    ASSERT_TRUE(UI7Days_RewardPopup::GetActive());
    EXPECT_FALSE(contract->IsEnded());
    UI7Days_RewardPopup::GetInst()->OnClick_Exit();
    Frame();
    EXPECT_TRUE(contract->IsEnded());
}

TEST_F(EventKindsTest, TheGateEndsWhenShownWithBothChecksInWhicheverComesFirst) {
    auto ready = std::make_shared<CheckGetUnitAndSkillEvent>(true, true);
    auto waitsShown = std::make_shared<CheckGetUnitAndSkillEvent>(false, true);
    auto checkedFirst = std::make_shared<CheckGetUnitAndSkillEvent>(false, true);
    EXPECT_EQ(waitsShown->CheckID, ready->CheckID + 1);
    EXPECT_EQ(checkedFirst->CheckID, ready->CheckID + 2);

    Queue(ready);
    events->StartEvent(false, Scene::Lobby);
    EXPECT_TRUE(ready->IsEnded());

    Queue(waitsShown);
    events->StartEvent(false, Scene::Lobby);
    EXPECT_TRUE(waitsShown->IsShow);
    EXPECT_FALSE(waitsShown->IsEnded());
    waitsShown->CheckUnitTrue();
    EXPECT_TRUE(waitsShown->IsEnded());

    checkedFirst->CheckUnitTrue();
    EXPECT_FALSE(checkedFirst->IsEnded());
    Queue(checkedFirst);
    events->StartEvent(false, Scene::Lobby);
    EXPECT_TRUE(checkedFirst->IsEnded());
    EXPECT_FALSE(events->CurrentEvent_());
}

TEST_F(EventKindsTest, GoToStepsCarryTheDropListAndEndAfterTheirJump) {
    auto jump = std::make_shared<GoToWorldRaid>();
    ASSERT_TRUE(jump->ContainExceptType);
    EXPECT_EQ(*jump->ContainExceptType, CustomEventEnum::GoToEventContainExceptType);
    EXPECT_EQ(jump->ActiveSceneType, Scene::Lobby);
    Queue(jump);
    events->StartEvent(false, Scene::Lobby);
    EXPECT_TRUE(jump->IsEnded());
    auto tower = std::make_shared<InfinityTowerBattleEvent>(nullptr);
    ASSERT_TRUE(tower->ContainExceptType);
    EXPECT_EQ(*tower->ContainExceptType, CustomEventEnum::GoToEventContainExceptType);
    EXPECT_EQ(tower->Type, T::InifinityTower);
    auto lose = std::make_shared<LoseEvent>(3);  // an emblem loss only ends
    Queue(lose);
    events->StartEvent(false, Scene::Lobby);
    EXPECT_TRUE(lose->IsEnded());
}

}  // namespace

}  // namespace lobby_event_kinds_test
