// The templates of the "storyprefab" bundles nest their entries only so deep: a deeper one is
// refused whole, with an error naming it, before any object is made.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/TemplateDepth.h"
#include "engine/GameObject.h"
#include "story/engine/StoryFlow.h"
#include "story/engine/StoryTemplates.h"
#include "support/EngineTest.h"
#include "tutorial/TutorialGroup.h"

namespace template_depth_test {

namespace {

struct Reader {
    const char* name;
    const char* listKey;  // the template's top list
    const char* kind;     // of every entry
    // Builds the template text under parent; whether something was made.
    std::function<bool(const std::string&, engine::Transform*)> build;
    const char* refusal;
};

// Entries nested `levels` deep, one per level, named "Level_<n>", and one more beside the first.
std::string Nested(const Reader& r, int levels) {
    std::string entries;
    for (int level = levels; level >= 1; --level) {
        std::string entry = std::string(R"({"kind": ")") + r.kind + R"(", "name": "Level_)" + std::to_string(level) + "\"";
        if (!entries.empty()) entry += R"(, "children": [)" + entries + "]";
        entries = entry + "}";
    }
    return std::string(R"({")") + r.listKey + R"(": [{"name": "Beside"}, )" + entries + "]}";
}

class TemplateDepthTest : public EngineTest {};

TEST_F(TemplateDepthTest, ATemplateDeeperThanTheLimitIsRefusedWhole) {
    const Reader readers[] = {
        {"conversation", "nodes", "NodeTemplate",
         [](const std::string& text, engine::Transform* parent) {
             return Story::StoryTemplates::Build(text, "Deep", parent) != nullptr;
         },
         "[Story] the conversation template Deep nests its nodes deeper than 32 levels; it is not used"},
        {"tutorial", "steps", "ActionWaitSequence",
         [](const std::string& text, engine::Transform* parent) {
             return Tutorial::Templates::Build(text, "Deep", parent) != nullptr;
         },
         "[Tutorial] the tutorial template Deep nests its steps deeper than 32 levels; it is not used"},
    };
    const int limit = TemplateDepth::kMaxTemplateDepth;
    for (const Reader& r : readers) {
        // Past the JSON reader's own depth too, where it would keep the tree cut short.
        for (int levels : {1, limit, limit + 1, 3 * limit}) {
            SCOPED_TRACE(std::string(r.name) + " " + std::to_string(levels));
            ClearLogs();
            engine::GameObject* parent = engine::GameObject::Create("Parent");
            const bool made = r.build(Nested(r, levels), parent->transform());
            if (levels <= limit) {
                EXPECT_TRUE(made);
                std::string path = "Deep";
                for (int level = 1; level <= levels; ++level) path += "/Level_" + std::to_string(level);
                EXPECT_NE(parent->transform()->Find(path), nullptr) << path;
                EXPECT_EQ(CountLogs(engine::LogType::Error), 0);
            } else {
                EXPECT_FALSE(made);
                EXPECT_EQ(parent->transform()->childCount(), 0);
                EXPECT_EQ(CountLogs(engine::LogType::Error, r.refusal), 1);
            }
            engine::Object::DestroyImmediate(parent);
        }
    }
}

}  // namespace

}  // namespace template_depth_test
