// The templates of the "storyprefab" bundles are refused whole, with an error naming them, before
// any object is made, when they are damaged: nested deeper than the limit, cut short, a list that
// is no list, a kind that is no text, a text far longer than any a template holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/TemplateCheck.h"
#include "data/TemplateDepth.h"
#include "engine/GameObject.h"
#include "story/engine/StoryFlow.h"
#include "story/engine/StoryTemplates.h"
#include "support/EngineTest.h"
#include "tutorial/TutorialGroup.h"

namespace template_check_test {

namespace {

// One template format under test: its JSON words, a builder and the error expected for too deep a
// nesting. Both tests loop over these, so each case runs against the story and the tutorial
// builder alike.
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
    // Works from the innermost level outwards, wrapping what is built so far as the children of
    // the next entry. For levels = 2 it makes Level_2 first, then Level_1 with Level_2 in its
    // children.
    for (int level = levels; level >= 1; --level) {
        // Left without its closing brace so that the children can still be added.
        std::string entry = std::string(R"({"kind": ")") + r.kind + R"(", "name": "Level_)" + std::to_string(level) + "\"";
        if (!entries.empty()) entry += R"(, "children": [)" + entries + "]";
        entries = entry + "}";
    }
    return std::string(R"({")") + r.listKey + R"(": [{"name": "Beside"}, )" + entries + "]}";
}

class TemplateCheckTest : public EngineTest {};

// The refusals spell the limit as 32, while the depth test takes it from kMaxTemplateDepth, so a
// change to that constant concerns these texts too.
const Reader kReaders[] = {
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

TEST_F(TemplateCheckTest, ATemplateDeeperThanTheLimitIsRefusedWhole) {
    // With a limit of 32 the depths tried are 1, 32, 33 and 96, so the last accepted and the first
    // refused depth are both covered.
    const int limit = TemplateDepth::kMaxTemplateDepth;
    for (const Reader& r : kReaders) {
        // Past the JSON reader's own depth too, where it would keep the tree cut short.
        for (int levels : {1, limit, limit + 1, 3 * limit}) {
            SCOPED_TRACE(std::string(r.name) + " " + std::to_string(levels));
            // The counts below are per case, so messages of the case before must go first.
            ClearLogs();
            engine::GameObject* parent = engine::GameObject::Create("Parent");
            const bool made = r.build(Nested(r, levels), parent->transform());
            if (levels <= limit) {
                EXPECT_TRUE(made);
                // For two levels the path is Deep/Level_1/Level_2. Finding its last part proves
                // that each level was made and sits under the one above.
                std::string path = "Deep";
                for (int level = 1; level <= levels; ++level) path += "/Level_" + std::to_string(level);
                EXPECT_NE(parent->transform()->Find(path), nullptr) << path;
                EXPECT_EQ(CountLogs(engine::LogType::Error), 0);
            } else {
                EXPECT_FALSE(made);
                // Not even the shallow "Beside" entry may have been made.
                EXPECT_EQ(parent->transform()->childCount(), 0);
                EXPECT_EQ(CountLogs(engine::LogType::Error, r.refusal), 1);
            }
            engine::Object::DestroyImmediate(parent);
        }
    }
}

TEST_F(TemplateCheckTest, ADamagedTemplateIsRefusedWhole) {
    const int32_t limit = TemplateCheck::kMaxTextLength;
    // Exactly the longest allowed name, which must still be accepted. The first case's function
    // captures it by reference, so it has to outlive the table.
    const std::string atLimit(static_cast<size_t>(limit), 'n');
    struct Damage {
        const char* name;
        // A function, because the list key and the kind differ per reader.
        std::function<std::string(const std::string& listKey, const std::string& kind)> text;
        // LIST stands for the reader's list key and is filled in by the loop below.
        std::string why;  // "" when the template is whole
    };
    const Damage damages[] = {
        {"whole, a name at the limit",
         [&](const std::string& l, const std::string& k) { return "{\"" + l + "\": [{\"kind\": \"" + k + "\", \"name\": \"" + atLimit + "\"}]}"; },
         ""},
        {"cut in half",
         [](const std::string& l, const std::string& k) {
             // For the conversation reader this is 89 characters, of which 44 are kept, so the
             // text ends inside the first entry, after "name": and before its value. For the
             // tutorial reader 50 of 101 are kept. The expected reason stops at "byte", which
             // leaves the offset itself unchecked.
             const std::string whole = "{\"" + l + "\": [{\"kind\": \"" + k + "\", \"name\": \"A\"}, {\"kind\": \"" + k + "\", \"name\": \"B\"}]}";
             return whole.substr(0, whole.size() / 2);
         },
         "is not whole (malformed JSON at byte"},
        {"the list an object",
         [](const std::string& l, const std::string& k) { return "{\"" + l + "\": {\"0\": {\"kind\": \"" + k + "\"}}}"; },
         "\"LIST\" is not a list"},
        {"a kind a number", [](const std::string& l, const std::string&) { return "{\"" + l + "\": [{\"kind\": 7}]}"; },
         "the kind of LIST[0] is not a text"},
        {"an entry no object", [](const std::string& l, const std::string&) { return "{\"" + l + "\": [{}, 5]}"; },
         "the entry LIST[1] is not an object"},
        {"children no list",
         [](const std::string& l, const std::string& k) {
             // The fault lies one level down, in an entry of a valid children list, so the reason
             // has to give the full path to it and not only the top list.
             return "{\"" + l + "\": [{\"kind\": \"" + k + "\", \"children\": [{\"children\": \"none\"}]}]}";
         },
         "\"LIST[0].children[0].children\" is not a list"},
        {"a name of 5,000 characters",
         [](const std::string& l, const std::string& k) {
             return "{\"" + l + "\": [{\"kind\": \"" + k + "\", \"name\": \"" + std::string(5000, 'x') + "\"}]}";
         },
         "holds a text of 5000 characters"},
        {"no list", [](const std::string&, const std::string&) { return std::string(R"({"TutorialType": 1})"); }, "has no \"LIST\""},
        {"no object", [](const std::string& l, const std::string&) { return "[{\"" + l + "\": []}]"; }, "is not an object"},
    };
    for (const Reader& r : kReaders) {
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(r.name) + ": " + d.name);
            ClearLogs();
            engine::GameObject* parent = engine::GameObject::Create("Parent");
            const bool made = r.build(d.text(r.listKey, r.kind), parent->transform());
            if (d.why.empty()) {
                EXPECT_TRUE(made);
                EXPECT_EQ(CountLogs(engine::LogType::Error), 0);
            } else {
                std::string why = d.why;
                // Fills in the reader's key, so "the entry LIST[1]" becomes "the entry nodes[1]"
                // for the conversation. The search is case-sensitive and leaves the word "list"
                // alone; one replacement is enough because no reason holds LIST twice.
                if (auto at = why.find("LIST"); at != std::string::npos) why.replace(at, 4, r.listKey);
                const std::string line = std::string(r.name) == "tutorial" ? "[Tutorial] the tutorial template Deep "
                                                                             : "[Story] the conversation template Deep ";
                EXPECT_FALSE(made);
                EXPECT_EQ(parent->transform()->childCount(), 0);
                EXPECT_EQ(CountLogs(engine::LogType::Error, line + why), 1);
                // Checked apart from the reason, since details such as the byte offset can stand
                // between the two. The count of 1 also means that a refused template is reported
                // once.
                EXPECT_EQ(CountLogs(engine::LogType::Error, "; it is not used"), 1);
            }
            engine::Object::DestroyImmediate(parent);
        }
    }
}

}  // namespace

}  // namespace template_check_test
