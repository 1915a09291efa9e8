// The AI's development tuning holder: one main and one tutorial instance, the tutorial's asked for
// by a tutorial, a third removed; values looked up by phase and lead, range rates held to the list.
#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "devtools/TovAiOption.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace tov_ai_option_test {

namespace {

class TovAiOptionTest : public EngineTest {};

TEST_F(TovAiOptionTest, OneMainAndOneTutorialInstanceAndTheTutorialsAskedForByATutorial) {
    EXPECT_FALSE(TovAiOption::GetAiOptin(true));
    auto* main = engine::GameObject::Create("AiOption")->AddComponent<TovAiOption>();
    EXPECT_EQ(TovAiOption::Inst(), main);
    EXPECT_EQ(TovAiOption::GetAiOptin(true), main);  // no tutorial instance: the main one
    auto* tuto = engine::GameObject::Create("AiOptionTuto")->AddComponent<TovAiOption>(true);
    EXPECT_EQ(TovAiOption::TutoInst(), tuto);
    EXPECT_EQ(TovAiOption::GetAiOptin(true), tuto);
    EXPECT_EQ(TovAiOption::GetAiOptin(false), main);
    engine::GameObject* third = engine::GameObject::Create("AiOption3");
    third->AddComponent<TovAiOption>();
    Frame();
    EXPECT_FALSE(engine::GameObject::Find("AiOption3"));
    EXPECT_EQ(TovAiOption::Inst(), main);
    engine::Object::Destroy(tuto->gameObject());
    Frame();
    EXPECT_FALSE(TovAiOption::TutoInst());
    engine::Object::Destroy(main->gameObject());
    Frame();
    EXPECT_FALSE(TovAiOption::Inst());
}

TEST_F(TovAiOptionTest, ValuesByPhaseAndLeadAndRangeRatesHeldToTheList) {
    using O = TovAiOption::AiOption;
    TovAiOption::AiDataList list{{{1, O::Adv, 0.5f}, {1, O::Dis, 0.25f}, {1, O::Adv, 9.0f}}};
    EXPECT_FLOAT_EQ(list.GetData(1, O::Adv), 0.5f);  // the first match
    EXPECT_FLOAT_EQ(list.GetData(1, O::Dis), 0.25f);
    EXPECT_FLOAT_EQ(list.GetData(2, O::Adv), -1.0f);
    TovAiOption::AiRangeData range{{1.0f, 2.0f, 3.0f}};
    struct Case {
        int32_t number;
        float rate;
    } cases[] = {{-4, 1.0f}, {0, 1.0f}, {1, 1.0f}, {2, 2.0f}, {3, 3.0f}, {9, 3.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(range.GetData(c.number), c.rate) << c.number;
    EXPECT_FLOAT_EQ(TovAiOption::AiRangeData{}.GetData(1), 0.0f);
}

}  // namespace

}  // namespace tov_ai_option_test
