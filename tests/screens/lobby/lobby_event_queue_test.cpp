// The lobby event queue: groups play one step at a time in sort order; steps drop or defer
// themselves while certain kinds are queued; a step's End plays the next of its group.
#include <gtest/gtest.h>

#include "LobbyTestSupport.h"
#include "state/CustomEvents.h"
#include "state/LobbyEvents.h"

namespace lobby_event_queue_test {

namespace {

using T = CustomEventType;
using Scene = CustomEventActiveSceneType;

// A lobby popup kind for the tests: notes its Show and ends when the test closes its "popup".
class NotingPopup : public LobbyPopupEvent {
public:
    NotingPopup(T type, std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {
        Type = type;
    }
    void Show() override {
        if (ShowAllowed()) journal_.push_back(name_);
    }

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

class EventQueueTest : public LobbyTest {
protected:
    std::shared_ptr<NotingPopup> Popup(T type, std::string name) {
        return std::make_shared<NotingPopup>(type, journal, std::move(name));
    }
};

TEST_F(EventQueueTest, TheLobbyGroupPlaysInSortOrderAndEachEndPlaysTheNext) {
    auto guide = Popup(T::GuideQuest, "guide");
    auto attendance = Popup(T::Attendance, "attendance");
    Queue(guide);
    Queue(attendance);
    Queue(Step(T::LevelUp, "level up"));
    events->StartEvent(false, Scene::Lobby);
    EXPECT_EQ(journal, (std::vector<std::string>{"level up", "attendance"}));
    // The attendance popup is on screen: starting the group again plays nothing.
    events->StartEvent(true, Scene::Lobby);
    EXPECT_EQ(journal.size(), 2u);
    attendance->End();
    attendance->End();  // a second close plays nothing more
    EXPECT_EQ(journal, (std::vector<std::string>{"level up", "attendance", "guide"}));
    guide->End();
    EXPECT_FALSE(events->CurrentEvent_());
    EXPECT_TRUE(events->totalEventList.empty());
}

TEST_F(EventQueueTest, AGoToStepIsDroppedWhileAnEntryPopupIsQueuedButPlaysAfterOneAlreadyPlaying) {
    auto attendance = Popup(T::Attendance, "attendance");
    Queue(attendance);
    Queue(std::make_shared<GoToUnitEvent>());
    events->StartEvent(false, Scene::Lobby);
    EXPECT_EQ(journal, (std::vector<std::string>{"attendance"}));
    EXPECT_TRUE(events->totalEventList.empty());  // the go-to step is gone for good
    attendance->End();
    EXPECT_FALSE(events->CurrentEvent_());

    // The attendance popup already out of the pool: the jump plays after it.
    auto second = Popup(T::Attendance, "attendance 2");
    Queue(second);
    events->StartEvent(false, Scene::Lobby);
    auto jump = std::make_shared<NotingStep>(T::GoToUnit, journal, "go to unit");
    jump->ContainExceptType = CustomEventEnum::GoToEventContainExceptType;
    Queue(jump);
    second->End();
    EXPECT_EQ(journal.back(), "go to unit");
}

TEST_F(EventQueueTest, QueueingAGoToStepReplacesTheOthersButKeepsTheGate) {
    Queue(std::make_shared<CheckGetUnitAndSkillEvent>(false, false));
    Queue(std::make_shared<GoToUnitEvent>());
    Queue(std::make_shared<GoToSpellEvent>());
    EXPECT_EQ(Queued(), (std::vector<T>{T::CheckGetUnitAndSkill, T::GoToSpell}));
}

TEST_F(EventQueueTest, ALobbyTutorialStepDefersLobbyPopupsAndAFirstTutorialStepDropsThem) {
    Queue(Popup(T::Attendance, "attendance"));
    Queue(std::make_shared<LobbyTutorialEvent>(7));
    events->SetEvents(Scene::Lobby, false);
    EXPECT_FALSE(events->GetEvent(T::Attendance));
    EXPECT_FALSE(events->ContainEvent({T::Attendance}));
    ASSERT_EQ(events->nextEventList.size(), 1u);
    events->RemoveEvent(T::LobbyTutorial);
    events->SetTotalEventAddNext();
    EXPECT_TRUE(events->GetEvent(T::Attendance));

    events->GoTitleRemoveEventAll();
    Queue(Popup(T::Attendance, "attendance"));
    Queue(Step(T::LobbyTutorial_First, "first tutorial"));
    events->StartEvent(false, Scene::Lobby);
    EXPECT_EQ(journal, (std::vector<std::string>{"first tutorial"}));
    EXPECT_FALSE(events->GetEvent(T::Attendance));
    EXPECT_TRUE(events->nextEventList.empty());
}

TEST_F(EventQueueTest, TheLobbyTutorialPlaysAndTheLobbyGoesOnWithThePopupsDeferred) {
    Queue(Popup(T::Attendance, "attendance"));
    Queue(Step(T::LevelUp, "level up", false));
    Queue(std::make_shared<LobbyTutorialEvent>(7));
    events->StartEvent(false, Scene::Lobby);
    // The level-up step plays; the attendance step waits outside the pool for the tutorial.
    EXPECT_EQ(journal, (std::vector<std::string>{"level up"}));
    events->CurrentEvent_()->End();
    // The tutorial cannot start (the table has no row 7): the lobby goes on at once; the popup is
    // deferred again.
    EXPECT_TRUE(Logged(engine::LogType::Warning, "LobbyTutorial step: no tutorial row 7"));
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_EQ(events->nextEventList.size(), 1u);
    events->StartEvent(true, Scene::Lobby);  // the next lobby set-up puts it back
    EXPECT_EQ(journal.back(), "attendance");
}

TEST_F(EventQueueTest, EqualSortValuesKeepTheirOrderAndSetSortValueMovesAStep) {
    Queue(Step(T::LevelUp, "level up"));
    Queue(Step(T::Custom, "custom a"));
    Queue(Step(T::Custom, "custom b"));
    events->AddProcEventData(Scene::Lobby, 5, 0, 0, EUtil::CurrencyType::Gold, 100,
                             EUtil::UIRewardStartType::None);
    events->AddProcEventData(Scene::Lobby, 5, 0, 0, EUtil::CurrencyType::Gold, 50,
                             EUtil::UIRewardStartType::None);
    ASSERT_EQ(Queued().size(), 4u);  // one fly-in for the one sort value
    auto flyIn = events->GetAddResourceEvent(Scene::Lobby, 5);
    ASSERT_TRUE(flyIn);
    EXPECT_EQ(flyIn->AddSortValue, -55);
    events->SetEvents(Scene::Lobby, false);
    EXPECT_EQ(events->currentEventList.front(), flyIn);
    EXPECT_EQ(events->GetAddResourceEventTotalCount(EUtil::CurrencyType::Gold), 150);
    EXPECT_EQ(events->GetAddResourceEventTotalCount(EUtil::CurrencyType::Mileage), 0);
    events->RemoveEvent(T::AddResource);
    events->StartEvent(false, Scene::Lobby);
    EXPECT_EQ(journal, (std::vector<std::string>{"level up", "custom a", "custom b"}));
}

TEST_F(EventQueueTest, GroupsStartOnlyWhereTheyMay) {
    Queue(Step(T::Attendance, "lobby step"));
    LeaveLobbyScene();
    events->StartEvent(false, Scene::Lobby);
    EXPECT_TRUE(journal.empty());
    auto held = Step(T::Custom, "custom", false);
    held->ActiveSceneType = Scene::Custom;
    Queue(held);
    Queue(Step(T::Custom, "custom 2"));
    events->totalEventList.back()->ActiveSceneType = Scene::Custom;
    events->StartEvent(false, Scene::Custom);
    events->StartEvent(false, Scene::Custom);  // its step is current: nothing
    EXPECT_EQ(journal, (std::vector<std::string>{"custom"}));
    EnterLobbyScene();
    events->NextEvent(Scene::EndBattle, false);  // an empty group clears the current step
    EXPECT_FALSE(events->CurrentEvent_());
    held->End();  // an unfinished step of another group still continues its own group
    EXPECT_EQ(journal.back(), "custom 2");
}

TEST_F(EventQueueTest, RemovalsLookupsAndTheReturnToTheTitle) {
    for (T type : {T::GoToUnit, T::None, T::LevelUp, T::CheckGetUnitAndSkill, T::Attendance})
        events->totalEventList.push_back(Step(type, "x", false));
    events->RemoveEventAll(T::None);
    EXPECT_EQ(Queued(), (std::vector<T>{T::LevelUp, T::Attendance}));
    EXPECT_FALSE(events->GetEvents(T::GoToUnit));
    EXPECT_EQ(events->GetEvents(T::LevelUp)->size(), 1u);
    EXPECT_FALSE(events->ContainEvent(std::initializer_list<T>{}));

    auto loose = Step(T::Notice, "loose");
    loose->SetSortValue(33);
    events->currentEventList.clear();
    events->SetEventSortValueInsert(*loose, -1000);
    EXPECT_EQ(loose->GetSortValue(), 33);  // nothing to place it by

    Queue(nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "EventShow is null"));
    events->StartEvent(false, Scene::Lobby);
    events->SetEventSortValueInsert(*loose, -1000);
    // Before the step that plays next (the attendance step behind the level-up step now playing).
    EXPECT_EQ(loose->GetSortValue(), 70 - 1000);

    events->GoTitleRemoveEventAll();
    EXPECT_FALSE(events->IsCurrentEvent(T::LevelUp));
    EXPECT_TRUE(events->totalEventList.empty() && events->nextEventList.empty() &&
                events->currentEventList.empty());
}

}  // namespace

}  // namespace lobby_event_queue_test
