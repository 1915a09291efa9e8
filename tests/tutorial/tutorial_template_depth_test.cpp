// A tutorial template nests its steps only so deep: a deeper one is refused whole, with an error
// naming it, before any object is made.
#include <gtest/gtest.h>

#include <string>

#include "data/TemplateDepth.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "tutorial/TutorialGroup.h"

namespace tutorial_template_depth_test {

namespace {

// Steps nested `levels` deep, one per level, named "Level_<n>"; a second step beside the first.
std::string Nested(int levels) {
    std::string steps;
    for (int level = levels; level >= 1; --level) {
        std::string step = R"({"kind": "ActionWaitSequence", "name": "Level_)" + std::to_string(level) + "\"";
        if (!steps.empty()) step += R"(, "children": [)" + steps + "]";
        steps = step + "}";
    }
    return R"({"TutorialType": 10, "steps": [{"name": "Beside"}, )" + steps + "]}";
}

class TutorialTemplateDepthTest : public EngineTest {};

TEST_F(TutorialTemplateDepthTest, ATemplateDeeperThanTheLimitIsRefusedWhole) {
    const int limit = TemplateDepth::kMaxTemplateDepth;
    // Past the JSON reader's own depth too, where it would keep the tree cut short.
    for (int levels : {1, limit, limit + 1, 3 * limit}) {
        SCOPED_TRACE(levels);
        ClearLogs();
        engine::GameObject* parent = engine::GameObject::Create("Parent");
        Tutorial::TutorialGroup* g = Tutorial::Templates::Build(Nested(levels), "Tuto_Deep", parent->transform());
        if (levels <= limit) {
            ASSERT_NE(g, nullptr);
            std::string path = "Tuto_Deep";
            for (int level = 1; level <= levels; ++level) path += "/Level_" + std::to_string(level);
            EXPECT_NE(parent->transform()->Find(path), nullptr) << path;
            EXPECT_EQ(CountLogs(engine::LogType::Error), 0);
        } else {
            EXPECT_EQ(g, nullptr);
            EXPECT_EQ(parent->transform()->childCount(), 0);
            EXPECT_EQ(CountLogs(engine::LogType::Error, "[Tutorial] the tutorial template Tuto_Deep nests its steps "
                                                        "deeper than 32 levels; it is not used"),
                      1);
        }
        engine::Object::DestroyImmediate(parent);
    }
}

}  // namespace

}  // namespace tutorial_template_depth_test
