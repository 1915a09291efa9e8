// The story screen's rows: a log line's voice button and its picture when the icon is missing, and
// a choice pressed while no conversation runs.
#include <gtest/gtest.h>

#include <string>

#include "../adventure/AdventureTestSupport.h"
#include "engine/Texture.h"
#include "story/StoryRows.h"
#include "story/engine/StoryFlow.h"
#include "ui/framework/UI.h"

namespace story_rows_test {

namespace {

// Builds single story rows under a bare parent object and reads their labels and marks, with no
// story screen around them. The texture loader is replaced by one that answers each request with a
// texture named category/name, so a test can tell which picture was asked for. That loader is
// shared beyond the fixture, so TearDown sets it back to null.
class StoryRowsTest : public AdventureTest {
protected:
    void SetUp() override {
        AdventureTest::SetUp();
        UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) -> engine::TexturePtr {
            auto t = std::make_shared<engine::Texture>();
            t->name = std::string(category) + "/" + std::string(name);
            return t;
        };
        parent = engine::GameObject::Create("StoryRowsParent");
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(parent);
        UI::neighbours().loadTexture = nullptr;
        AdventureTest::TearDown();
    }
    engine::GameObject* parent = nullptr;
};

}  // namespace

TEST_F(StoryRowsTest, ALogLineShowsItsVoiceButtonOnlyWithAVoiceAndTheEmptyPictureForAMissingIcon) {
    Texts({{"Spk_Hero", "Hero"}});
    qoDB::LogConversationInfo line;
    line.Speaker = "Spk_Hero";
    line.Dialogue = "[b]as typed[/b]";
    // The loader above never returns null, so the empty picture cannot come from a failed load:
    // the row has to find out by other means that this icon is missing.
    line.Icon = "Icon_Not_There";
    UIListItem_TutoLog* row = UIListItem_TutoLog::Make(parent, line);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->gameObject()->name(), "ListItem_TutoLog");
    EXPECT_EQ(row->label_Name->text(), "Hero");
    EXPECT_EQ(row->label_Text->text(), "[b]as typed[/b]");
    EXPECT_FALSE(row->btn_Voice->activeSelf());
    ASSERT_TRUE(row->tex_Icon->mainTexture);
    EXPECT_EQ(row->tex_Icon->mainTexture->name, "icon/Icon_Empty");
    line.Voice = "Voice_01";
    // Filling the same row again must bring back the button that the first, voiceless line hid.
    row->Initialize(line);
    EXPECT_TRUE(row->btn_Voice->activeSelf());
    row->OnClick_PlayVoice();  // the voice pack "none": nothing plays, nothing fails
}

TEST_F(StoryRowsTest, AChoicePressedWithoutARunningConversationIsOnlyMarked) {
    Texts({{"Sel_A", "Go left"}});
    UIListItem_Tuto_Selection* row = UIListItem_Tuto_Selection::Make(parent, 2, "Sel_A");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->gameObject()->name(), "2");
    EXPECT_EQ(row->label_Content->text(), "Go left");
    row->SetHandEnable(true);
    EXPECT_TRUE(row->obj_Hand->activeSelf());
    // The pointer is static, so a conversation left running elsewhere would change what the press
    // does; the test stops here then.
    ASSERT_EQ(Story::VNSceneManager::current_conversation, nullptr);
    row->OnClick_Select();
    EXPECT_TRUE(row->On->activeSelf());
}

}  // namespace story_rows_test
