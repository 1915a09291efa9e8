/*
 * Checks the per-second counters and the pause totals of the time manager by stepping frames of
 * 0.05 s, so that 20 frames make one second. Initialize starts a repeating pass that raises each
 * inserted counter. The counters and the key list that gives the walk order must change together
 * on insert and remove. For Dispatch the pass also asks a hook whether everything is complete.
 */
#include <gtest/gtest.h>

#include "AppRootTestSupport.h"
#include "state/TimeManager.h"
#include "enums/BattleClientEnums.h"
#include "enums/UiEnums.h"
#include "engine/GameObject.h"

namespace time_manager_test {

namespace {

using PauseTimerType = EUtil::PauseTimerType;
using RemainTimerType = EUtil::RemainTimerType;

class TimeManagerTest : public AppRootFixture {
protected:
    // Adds the component to a new object and initializes it, since the counters rise only while
    // the pass started there is running.
    TimeManager* NewManager() {
        auto* tm = engine::GameObject::Create("Time")->AddComponent<TimeManager>();
        tm->Initialize();
        return tm;
    }
};

TEST_F(TimeManagerTest, CountsOncePerSecondFromOneSecondOn) {
    TimeManager* tm = NewManager();
    tm->InsertRemainTimer(RemainTimerType::Dispatch);
    // At 0.95 s no pass has counted yet. The 41 frames after it make 60 in all, or 3.0 s, so the
    // count is exactly 3.
    RunFrames(19, 0.05);  // 0.95 s
    EXPECT_EQ(tm->RemainTimers().at(RemainTimerType::Dispatch), 0);
    RunFrames(41, 0.05);  // 3 s in all
    EXPECT_EQ(tm->RemainTimers().at(RemainTimerType::Dispatch), 3);
}

TEST_F(TimeManagerTest, InsertingTwiceRestartsTheCountAndListsItOnce) {
    TimeManager* tm = NewManager();
    tm->InsertRemainTimer(RemainTimerType::Dispatch);
    RunFrames(40, 0.05);
    // The count had run for two seconds. Inserting the kind again puts it back to 0 without adding
    // a second key.
    tm->InsertRemainTimer(RemainTimerType::Dispatch);
    EXPECT_EQ(tm->RemainTimers().at(RemainTimerType::Dispatch), 0);
    EXPECT_EQ(tm->KeyList().size(), 1u);
}

// Removing takes the kind out of the walk order too: inserted again it is counted once per
// second, not twice.
TEST_F(TimeManagerTest, RemoveThenInsertCountsOncePerSecond) {
    TimeManager* tm = NewManager();
    tm->InsertRemainTimer(RemainTimerType::Dispatch);
    tm->RemoveRemainTimer(RemainTimerType::Dispatch);
    EXPECT_FALSE(tm->IsTimer());
    EXPECT_TRUE(tm->KeyList().empty());
    tm->InsertRemainTimer(RemainTimerType::Dispatch);
    EXPECT_EQ(tm->KeyList().size(), 1u);
    RunFrames(40, 0.05);
    // Two seconds give 2. A key left over from before the removal would be walked twice per pass
    // and give 4.
    EXPECT_EQ(tm->RemainTimers().at(RemainTimerType::Dispatch), 2);
}

TEST_F(TimeManagerTest, DispatchStopsWhenEveryDispatchIsCompleteAndKeepsCountingWithoutASummary) {
    TimeManager* tm = NewManager();
    int reddots = 0;
    std::optional<bool> complete;  // no summary yet
    // The hook holds the variable by reference, so assigning to it between the runs changes what
    // the next pass sees.
    TimeManager::hooks().dispatchComplete = [&] { return complete; };
    TimeManager::hooks().showDispatchReddot = [&] { ++reddots; };
    tm->InsertRemainTimer(RemainTimerType::Dispatch);
    RunFrames(40, 0.05);
    EXPECT_EQ(tm->RemainTimers().at(RemainTimerType::Dispatch), 2);
    // With a summary that says not complete, the counter stays listed, just as it does without
    // one.
    complete = false;
    RunFrames(20, 0.05);
    EXPECT_EQ(tm->RemainTimers().count(RemainTimerType::Dispatch), 1u);
    // The next pass removes the counter and shows the mark. One second holds one pass, so the mark
    // is shown once.
    complete = true;
    RunFrames(20, 0.05);
    EXPECT_EQ(tm->RemainTimers().count(RemainTimerType::Dispatch), 0u);
    EXPECT_EQ(reddots, 1);
}

TEST_F(TimeManagerTest, PauseTimeAccumulatesAndIsTakenOnce) {
    TimeManager* tm = NewManager();
    EXPECT_DOUBLE_EQ(tm->GetTotalPauseTime(PauseTimerType::RelationArena), 0.0);
    tm->AddPauseTime(PauseTimerType::RelationArena, 1.5);
    tm->AddPauseTime(PauseTimerType::RelationArena, 2.0);
    EXPECT_DOUBLE_EQ(tm->GetTotalPauseTime(PauseTimerType::RelationArena), 3.5);
    // Reading the total also clears it: 1.5 + 2.0 gives 3.5 the first time and 0 after that.
    EXPECT_DOUBLE_EQ(tm->GetTotalPauseTime(PauseTimerType::RelationArena), 0.0);
}

TEST_F(TimeManagerTest, DeleteStopsThePassAndInitializeStartsItAgain) {
    TimeManager* tm = NewManager();
    tm->InsertRemainTimer(RemainTimerType::Dispatch);
    tm->Delete();
    // Delete ends the repeating pass as well as emptying the counters, so a later insert needs
    // Initialize again before it can count.
    EXPECT_FALSE(tm->IsInvoking("RemainTimer"));
    EXPECT_TRUE(tm->RemainTimers().empty());
    tm->Initialize();
    tm->InsertRemainTimer(RemainTimerType::Dispatch);
    RunFrames(20, 0.05);
    EXPECT_EQ(tm->RemainTimers().at(RemainTimerType::Dispatch), 1);
}

}  // namespace

}  // namespace time_manager_test
