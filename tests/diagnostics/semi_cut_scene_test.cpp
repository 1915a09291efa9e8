/*
 * Drives the dialogue screen of a semi cut scene frame by frame: typing with mark-up tags, tapping
 * on, automatic advance and the figure shown. The fixture builds the widgets by hand and makes
 * text keys read as themselves, so tests can compare the label with the text they passed in. A
 * conversation is started with a list of lines, frames type the current line, and OnClickNext
 * either completes it or moves on. After the last line the screen stops processing and hides its
 * own object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TovGameOption.h"
#include "story/UISemiCutScene.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "support/CFuncStateFixture.h"

namespace semi_cut_scene_test {

namespace {

using engine::ui::Build;

class SemiCutSceneTest : public CFuncStateFixture {
protected:
    void SetUp() override {
        CFuncStateFixture::SetUp();
        // Text keys read as themselves, so a line's key is its text.
        engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>()->IsTextKeyMode = true;
        engine::GameObject* go = engine::GameObject::Create("UISemiCutScene");
        screen_ = go->AddComponent<UISemiCutScene>();
        screen_->lbl_Dialogue = Build::Label(go, "Dialogue", {}, 28);
        screen_->BtnNext = Build::Child(go, "BtnNext");
        screen_->charPosition = Build::Child(go, "CharPosition")->transform();
        screen_->MoveObj = Build::Child(go, "Move");
        Frame();
    }
    void TearDown() override { CFuncStateFixture::TearDown(); }

    // A wait of 0 is the default; only the automatic advance test sets another.
    static UISemiCutScene::UnitConversation Line(std::string text, float wait = 0.0f) {
        UISemiCutScene::UnitConversation line;
        line.UnitSayKey = std::move(text);
        line.WaitTime = wait;
        return line;
    }
    // The data object already owns an empty list, so the lines are moved into that list and the
    // pointer stays as it is.
    std::shared_ptr<UISemiCutScene::UnitConversationData> Conversation(
        std::vector<UISemiCutScene::UnitConversation> lines) {
        auto data = std::make_shared<UISemiCutScene::UnitConversationData>();
        *data->Conversations = std::move(lines);
        return data;
    }
    std::string Shown() const { return screen_->lbl_Dialogue->text(); }

    UISemiCutScene* screen_ = nullptr;
};

TEST_F(SemiCutSceneTest, TypingKeepsTheMarkUpBalancedOneStepPerFrame) {
    screen_->StartConversation(Conversation({Line("[b]Hi[/b] you")}));
    EXPECT_EQ(screen_->dialogueSpeed(), 5);
    EXPECT_EQ(screen_->defaultFontSize, 28);
    EXPECT_EQ(screen_->MoveObj->transform()->localPosition().y, -600.0f);
    // Starting the conversation already takes the first step: the opening tag is in, and a closing
    // tag is added so that the label stays balanced.
    std::vector<std::string> steps{Shown()};
    for (int i = 0; i < 8; ++i) {
        Frame();
        // Only changes are recorded, except after the third frame (i == 2), where the text stays
        // the same. That frame is the second "[b]Hi[/b]" in the expected list. The space then
        // appears together with the "y".
        if (steps.back() != Shown() || i == 2) steps.push_back(Shown());
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"[b][/b]", "[b]H[/b]", "[b]Hi[/b]", "[b]Hi[/b]", "[b]Hi[/b] y",
                                               "[b]Hi[/b] yo", "[b]Hi[/b] you"}));
    EXPECT_TRUE(screen_->DonePrinting());
    EXPECT_TRUE(screen_->BtnNext->activeSelf());
    // The real closing tag has taken its partner off the stack, so nothing is left open.
    EXPECT_EQ(screen_->Get_All_Current_Formatting_Tags(), "");
}

TEST_F(SemiCutSceneTest, ATapShowsTheWholeLineAndTheNextTapGoesOn) {
    screen_->StartConversation(Conversation({Line("[i]one two three[/i]"), Line("second")}));
    Frame();
    EXPECT_FALSE(screen_->DonePrinting());
    EXPECT_FALSE(screen_->BtnNext->activeSelf());
    // While a line is being typed, a tap completes it and does not advance.
    screen_->OnClickNext();
    EXPECT_EQ(Shown(), "[i]one two three[/i]");
    EXPECT_TRUE(screen_->BtnNext->activeSelf());
    RunFrames(3);
    EXPECT_EQ(Shown(), "[i]one two three[/i]");  // the typing was stopped
    screen_->OnClickNext();
    RunFrames(10);
    // The tap cut the first line before its closing tag, so that tag stays on the stack and
    // closes the next line's display too.
    EXPECT_EQ(Shown(), "second[/i]");
    // The second line is fully typed and is the last, so this tap ends the conversation.
    screen_->OnClickNext();
    EXPECT_FALSE(screen_->IsProcessing());
    EXPECT_FALSE(screen_->gameObject()->activeSelf());
}

TEST_F(SemiCutSceneTest, FullAutoAdvancesAfterTheWaitTimeAndEmptyConversationsHide) {
    // Full automatic play also doubles the dialogue speed, from 5 to 10.
    UISemiCutScene::hooks().isFullAuto = [] { return true; };
    screen_->StartConversation(
        Conversation({Line("a long line that keeps typing for a while", 0.1f), Line("b")}));
    EXPECT_EQ(screen_->dialogueSpeed(), 10);
    RunFrames(8);  // 0.16 s: past the wait, the first line not yet typed out
    RunFrames(3);
    EXPECT_EQ(Shown(), "b");

    // An empty conversation ends at once, without a frame, even though another one was still on
    // screen.
    screen_->StartConversation(Conversation({}));
    EXPECT_FALSE(screen_->IsProcessing());
    EXPECT_FALSE(screen_->gameObject()->activeSelf());
}

TEST_F(SemiCutSceneTest, AMissingFigureIsLoggedAndTheSameFigureStays) {
    // The name is remembered although no figure was found, so guide() and Actor() can disagree. An
    // empty name clears it.
    screen_->SetChar("Ch_Missing", false, 0.0f);
    EXPECT_TRUE(Logged(engine::LogType::Error, "SetChar _unit == null :Ch_Missing"));
    EXPECT_EQ(screen_->Actor(), nullptr);
    EXPECT_EQ(screen_->guide(), "Ch_Missing");
    screen_->SetChar("", false, 0.0f);
    EXPECT_EQ(screen_->guide(), "");

    engine::GameObject* figure = engine::GameObject::Create("Figure");
    UISemiCutScene::Flip(true, figure);
    // The angle is compared with a tolerance because it is a floating-point value read back from a
    // rotation.
    EXPECT_NEAR(figure->transform()->localEulerAngles().y, 180.0f, 0.01f);
    UISemiCutScene::Flip(false, figure);
    EXPECT_NEAR(figure->transform()->localEulerAngles().y, 0.0f, 0.01f);
}

}  // namespace

}  // namespace semi_cut_scene_test
