// The pointer steps: a target that shows late, a pointer and an emphasis that follow their own
// targets, a hide that ends the following, and the confirmed-summon pointer with no unit.
#include <gtest/gtest.h>

#include "TutorialTestSupport.h"
#include "engine/GameObject.h"
#include "screens/tutorial/PointerSteps.h"
#include "tutorial/TutorialFunc.h"

namespace tutorial_pointer_test {

namespace {

using Tutorial::Alarm;
using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

// Two targets a test moves about (taken over from the screens for the test's time).
constexpr AlarmPosition kRow = AlarmPosition::DirecionBoxCloseButton;
constexpr AlarmPosition kOther = AlarmPosition::GoToLobbyButton;

constexpr const char* kPointers = R"({"TutorialType": 10, "steps": [
  {"kind": "AlarmActiveSequence", "name": "HandOnRow", "SetActive": true, "Alarm": 0, "AlarmPosition": 110, "NotCustomAddPosition": [0, 20, 0]},
  {"kind": "AlarmActiveSequence", "name": "HoleOnRow", "SetActive": true, "Alarm": 1, "AlarmPosition": 110},
  {"kind": "ActionWaitSequence", "name": "Hold1", "waitAction": 10},
  {"kind": "AlarmActiveSequence", "name": "HandOnOther", "SetActive": true, "Alarm": 0, "AlarmPosition": 70},
  {"kind": "ConfirmGachaFormationAlarmActiveSequence", "name": "NoUnit", "SetActive": true, "Alarm": 1, "AlarmPosition": 70},
  {"kind": "ActionWaitSequence", "name": "Hold2", "waitAction": 10},
  {"kind": "AlarmActiveSequence", "name": "HideHole", "SetActive": false, "Alarm": 1, "AlarmPosition": 2000},
  {"kind": "ActionWaitSequence", "name": "Hold3", "waitAction": 10}]})";

class TutorialPointerTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        TutorialFunc::LatestAlarm().clear();
        row_ = engine::GameObject::Create("Row");
        other_ = engine::GameObject::Create("Other");
        row_->SetActive(false);
        TutorialFunc::RegisterTarget(kRow, [this](int32_t) { return row_; });
        TutorialFunc::RegisterTarget(kOther, [this](int32_t) { return other_; });
        Rows(R"([{"id": 41, "startOption": 0, "param": 0, "startCondition": 0, "prefab": "Tuto_Pointers", "rewardGroupId": 0}])");
        AddTemplates({{"Tuto_Pointers", kPointers}});
    }
    void TearDown() override {
        TutorialFunc::RegisterTarget(kRow, nullptr);
        TutorialFunc::RegisterTarget(kOther, nullptr);
        TutorialFunc::LatestAlarm().clear();
        TutorialTest::TearDown();
    }
    static Tutorial::UITutorial& Overlay() { return *Tutorial::UITutorial::GetInst(); }
    engine::GameObject* row_ = nullptr;
    engine::GameObject* other_ = nullptr;
};

TEST_F(TutorialPointerTest, PointersWaitForTheirTargetFollowItAndStopWhenAnotherClaimsTheirShape) {
    row_->transform()->set_position({100, 50, 0});
    ASSERT_TRUE(C().TutorialStart("Tuto_Pointers"));
    Frame();
    ASSERT_TRUE(Tutorial::UITutorial::GetActive());
    RunFrames(3);
    EXPECT_EQ(Current(), "HandOnRow") << "the row is not shown yet";
    EXPECT_FALSE(Overlay().IsActiveTutorialAlarm(Alarm::Hand));
    row_->SetActive(true);
    Frame();
    EXPECT_EQ(Current(), "Hold1") << "both pointers found the row and ended";
    ASSERT_TRUE(Overlay().IsActiveTutorialAlarm(Alarm::Hand));
    ASSERT_TRUE(Overlay().IsActiveTutorialAlarm(Alarm::Hole));
    EXPECT_GT(Overlay().handAlarm->transform()->position().y, 50.0f) << "the offset (local) lifts the hand";
    EXPECT_EQ(Overlay().emphasis->transform()->position(), engine::Vector3(100, 50, 0));

    // The row scrolls: both shapes follow it, each by its own entry.
    row_->transform()->set_position({100, 150, 0});
    RunFrames(2);
    EXPECT_NEAR(Overlay().handAlarm->transform()->position().y, 150.0f, 1.0f);
    EXPECT_EQ(Overlay().emphasis->transform()->position(), engine::Vector3(100, 150, 0));

    // The hand moves to another target; the hole keeps following the row. The confirmed-summon
    // pointer of a group whose summon granted no unit shows nothing.
    other_->transform()->set_position({-30, 0, 0});
    Report(Tutorial::WaitAction::UIFormationInit);
    Frame();
    EXPECT_EQ(Current(), "Hold2");
    EXPECT_TRUE(TutorialFunc::IsLatestAlarmPos(Alarm::Hand, kOther));
    EXPECT_TRUE(TutorialFunc::IsLatestAlarmPos(Alarm::Hole, kRow)) << "the no-unit pointer records nothing";
    row_->transform()->set_position({100, 250, 0});
    RunFrames(2);
    EXPECT_EQ(Overlay().handAlarm->transform()->position(), engine::Vector3(-30, 0, 0));
    EXPECT_EQ(Overlay().emphasis->transform()->position(), engine::Vector3(100, 250, 0));

    // A hide of a target no screen shows hides without asking for it and ends the following.
    Report(Tutorial::WaitAction::UIFormationInit);
    Frame();
    EXPECT_EQ(Current(), "Hold3");
    EXPECT_FALSE(Overlay().IsActiveTutorialAlarm(Alarm::Hole));
    EXPECT_TRUE(TutorialFunc::IsLatestAlarmPos(Alarm::Hole, AlarmPosition::AdventureModeBtn));
    EXPECT_TRUE(Overlay().IsActiveTutorialAlarm(Alarm::Hand));
}

TEST_F(TutorialPointerTest, APointerWhoseTargetNeverShowsEndsByItsWatchdog) {
    ASSERT_TRUE(C().TutorialStart("Tuto_Pointers"));
    Frame();
    RunFrames(static_cast<int>(Tutorial::AlarmActiveSequence::kTargetLimit / kFrame) + 5);
    EXPECT_NE(Current(), "HandOnRow");
    EXPECT_FALSE(Overlay().IsActiveTutorialAlarm(Alarm::Hand));
}

// The screens register their targets in their own files; a target whose screen is closed is not
// found, and the position ask says so.
TEST_F(TutorialPointerTest, TheScreensTargetsAreRegisteredAndNotFoundWhileTheirScreenIsClosed) {
    for (const AlarmPosition pos : {AlarmPosition::FormationButton, AlarmPosition::GachaButton, AlarmPosition::StoryModeButton,
                                    AlarmPosition::AdventureModeBtn, AlarmPosition::UIFormation_Start,
                                    AlarmPosition::UIDailyDungeon_BattleStart}) {
        SCOPED_TRACE(static_cast<int32_t>(pos));
        EXPECT_TRUE(TutorialFunc::HasTarget(pos));
        EXPECT_EQ(TutorialFunc::GetAlarmTransform(pos, 0), nullptr);
        (void)TutorialFunc::GetAlarmPosition(pos, 0);
        EXPECT_FALSE(TutorialFunc::posCheck);
    }
}

}  // namespace

}  // namespace tutorial_pointer_test
