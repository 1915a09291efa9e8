// A conversation template nests its nodes only so deep: a deeper one is refused whole, with an
// error naming it, before any object is made.
#include <gtest/gtest.h>

#include <string>

#include "data/TemplateDepth.h"
#include "engine/GameObject.h"
#include "story/engine/StoryFlow.h"
#include "story/engine/StoryTemplates.h"
#include "support/EngineTest.h"

namespace story_template_depth_test {

namespace {

// Nodes nested `levels` deep, one per level, named "Level_<n>"; a second node beside the first.
std::string Nested(int levels) {
    std::string nodes;
    for (int level = levels; level >= 1; --level) {
        std::string node = R"({"kind": "NodeTemplate", "name": "Level_)" + std::to_string(level) + "\"";
        if (!nodes.empty()) node += R"(, "children": [)" + nodes + "]";
        nodes = node + "}";
    }
    return R"({"endConversationAction": 1, "nodes": [{"kind": "NodeTemplate", "name": "Beside"}, )" + nodes + "]}";
}

class StoryTemplateDepthTest : public EngineTest {};

TEST_F(StoryTemplateDepthTest, ATemplateDeeperThanTheLimitIsRefusedWhole) {
    const int limit = TemplateDepth::kMaxTemplateDepth;
    // Past the JSON reader's own depth too, where it would keep the tree cut short.
    for (int levels : {1, limit, limit + 1, 3 * limit}) {
        SCOPED_TRACE(levels);
        ClearLogs();
        engine::GameObject* parent = engine::GameObject::Create("Parent");
        Story::ConversationManager* c = Story::StoryTemplates::Build(Nested(levels), "Deep_Talk", parent->transform());
        if (levels <= limit) {
            ASSERT_NE(c, nullptr);
            std::string path = "Deep_Talk";
            for (int level = 1; level <= levels; ++level) path += "/Level_" + std::to_string(level);
            EXPECT_NE(parent->transform()->Find(path), nullptr) << path;
            EXPECT_EQ(CountLogs(engine::LogType::Error), 0);
        } else {
            EXPECT_EQ(c, nullptr);
            EXPECT_EQ(parent->transform()->childCount(), 0);
            EXPECT_EQ(CountLogs(engine::LogType::Error, "[Story] the conversation template Deep_Talk nests its nodes "
                                                        "deeper than 32 levels; it is not used"),
                      1);
        }
        engine::Object::DestroyImmediate(parent);
    }
}

}  // namespace

}  // namespace story_template_depth_test
