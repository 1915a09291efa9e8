// The in-game option set: one long-lived scene object, its values read through it.
#include <gtest/gtest.h>

#include "battle/client/InGameOption.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "support/EngineTest.h"

namespace {

using BattleClient::TovInGameOption;

class InGameOptionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::RegisterScene("Test/Battle", [] { engine::GameObject::Create("BattleRoot"); });
    }
};

TEST_F(InGameOptionTest, DefaultsBeforeAnyObjectThenTheFirstObjectStaysAndALaterOneDestroysItsOwn) {
    ASSERT_EQ(TovInGameOption::Inst(), nullptr);
    EXPECT_DOUBLE_EQ(TovInGameOption::Get().TurnEndUIWaitTime, 5.0);
    EXPECT_EQ(TovInGameOption::Get().FastTimeScaleTower.size(), 1u);

    TovInGameOption* first = TovInGameOption::Ensure();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TovInGameOption::Inst(), first);
    EXPECT_EQ(TovInGameOption::Ensure(), first);
    // The toggle's normal speed is the battle's normal speed.
    EXPECT_FLOAT_EQ(first->FastTimeScale[0], first->DefaultTimeScale);
    EXPECT_FLOAT_EQ(first->FastTimeScale[1], 3.0f);
    first->TurnEndUIWaitTime = 2.0;  // as the scene object may set it
    EXPECT_DOUBLE_EQ(TovInGameOption::Get().TurnEndUIWaitTime, 2.0);

    // A later scene's own object goes at once, with its whole object; the first is kept across loads.
    engine::SceneManager::LoadScene("Test/Battle");
    Frame();
    engine::GameObject* later = engine::GameObject::Create("TovInGameOption");
    engine::Ref<engine::GameObject> laterRef(later);
    later->AddComponent<TovInGameOption>();
    Frame();
    EXPECT_FALSE(laterRef);
    EXPECT_EQ(TovInGameOption::Inst(), first);
    EXPECT_DOUBLE_EQ(TovInGameOption::Get().TurnEndUIWaitTime, 2.0);
}

}  // namespace
