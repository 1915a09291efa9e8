// The world raid's intro camera flight: each path for its time, the depth of field from the third
// path, the title and the camera shake on the last; the skip and the end.
#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "battle/realtime/cutscene/RaidCutScene.h"

namespace {

class RaidCutSceneTest : public EngineTest {
protected:
    Story::RaidCutSceneAction* intro = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        intro = Story::RaidCutSceneAction::Build(nullptr);
        ASSERT_EQ(intro->CameraPath.size(), 4u);
        Frame();
    }
    int32_t ActivePath() const {
        int32_t active = -1, count = 0;
        for (size_t i = 0; i < intro->CameraPath.size(); ++i)
            if (intro->CameraPath[i]->gameObject()->activeSelf()) {
                active = static_cast<int32_t>(i);
                ++count;
            }
        return count == 1 ? active : -1 - count;
    }
    void Seconds(double s) { RunFrames(static_cast<int>(s / kFrame) + 1); }
};

TEST_F(RaidCutSceneTest, ThePathsFlyInTurnWithTheFocusFromTheThirdAndTheTitleAndShakeOnTheLast) {
    EXPECT_EQ(Story::RaidCutSceneAction::Current(), intro);
    EXPECT_EQ(ActivePath(), 0);
    EXPECT_FALSE(intro->depthOfField);
    Seconds(intro->CameraPathTime[0]);
    EXPECT_EQ(ActivePath(), 1);
    Seconds(intro->CameraPathTime[1]);
    EXPECT_EQ(ActivePath(), 2);
    EXPECT_TRUE(intro->depthOfField);
    EXPECT_EQ(intro->titleActions, 0);
    Seconds(intro->CameraPathTime[2]);
    EXPECT_EQ(ActivePath(), 3);
    EXPECT_TRUE(intro->IsLastAction());
    EXPECT_EQ(intro->titleActions, 1);
    EXPECT_EQ(intro->cameraShake->shakes, 1);
    Seconds(intro->CameraPathTime[3]);
    EXPECT_FALSE(intro->depthOfField);  // the flight's end
    // A skip on the last path does nothing.
    intro->SkipAction();
    EXPECT_EQ(intro->titleActions, 1);
}

TEST_F(RaidCutSceneTest, ASkipPassesTheEarlierPathsAFrameEachAndPlaysTheLastForItsTime) {
    const float last = intro->CameraPathTime[3];
    intro->SkipAction();
    EXPECT_EQ(ActivePath(), 0);
    for (int32_t i = 1; i <= 3; ++i) {
        Frame();
        EXPECT_EQ(ActivePath(), i) << i;
    }
    EXPECT_EQ(intro->titleActions, 1);
    EXPECT_FLOAT_EQ(intro->CameraPath[0]->playingFor, 0.001f);
    EXPECT_FLOAT_EQ(intro->CameraPath[3]->playingFor, last);
    Seconds(last - 0.1);
    EXPECT_TRUE(intro->CameraPath[3]->gameObject()->activeSelf());
}

TEST_F(RaidCutSceneTest, TheRaidsStartEndsTheFlightWithEveryPathOff) {
    Seconds(intro->CameraPathTime[0] + intro->CameraPathTime[1]);
    intro->EndAction();
    EXPECT_EQ(ActivePath(), -1);  // none active
    EXPECT_FALSE(intro->depthOfField);
    // Ended on its last index: a skip after the start flies nothing again.
    EXPECT_TRUE(intro->IsLastAction());
    intro->SkipAction();
    Seconds(20);
    EXPECT_EQ(ActivePath(), -1);
    EXPECT_EQ(intro->titleActions, 0);
}

}  // namespace
