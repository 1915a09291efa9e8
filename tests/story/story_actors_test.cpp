// The story stage's actors and the story screen's controls: the side layout, lookups by name
// key, reuse after removal, the speaker lit and the others dimmed, the box hidden by touch, the
// box styles, going back one node, starting at a node, the text size and the auto-play switch.
#include <gtest/gtest.h>

#include "StoryTestSupport.h"
#include "engine/LegacyAnimation.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIWidget.h"
#include "story/engine/FlowNodes.h"

namespace story_actors_test {

namespace {

using EA = Story::EndConversationAction;
using Story::ActorManager;

class StoryActorsTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        AddActors({"Aria", "Bran", "Celes", "Hero"});
    }
    void Play(const std::string& key, EA action = EA::EndConversation) {
        ASSERT_TRUE(Story::PlayConversation(key, "", "", static_cast<int32_t>(action)));
        Frame();
    }
    // The screen open with an empty conversation holding the stage.
    void OpenStage() {
        AddTemplates({{"Stage", R"({"nodes": [{"kind": "WaitNode", "name": "Hold", "waiting_for": 1}]})"}});
        Play("Stage");
    }
};

TEST_F(StoryActorsTest, TheSideLayoutGivesEachActorItsPlace) {
    OpenStage();
    ActorManager::side_width = 512.0f;
    Story::Actor* a = ActorManager::Instantiate_Actor("Aria");
    Story::Actor* b = ActorManager::Instantiate_Actor("Bran");
    Story::Actor* c = ActorManager::Instantiate_Actor("Celes");
    Story::Actor* h = ActorManager::Instantiate_Actor("Hero");
    ASSERT_TRUE(a && b && c && h);
    // One right actor alone stands at W / 2.
    b->position = Story::ActorPosition::RIght;
    ActorManager::Move_Actor_Inwards(b);
    EXPECT_NEAR(b->desired_position.x, 256.0f, 1e-3f);
    // With one centre actor, two right actors and one left one: the last of a side is innermost.
    ActorManager::center_actors().emplace_back(c);
    h->position = Story::ActorPosition::RIght;
    ActorManager::Move_Actor_Inwards(h);
    a->position = Story::ActorPosition::Left;
    ActorManager::Move_Actor_Outwards(a);
    EXPECT_NEAR(c->desired_position.x, 0.0f, 1e-3f);
    EXPECT_NEAR(b->desired_position.x, 375.67f, 0.01f);
    EXPECT_NEAR(h->desired_position.x, 169.67f, 0.01f);
    EXPECT_NEAR(a->desired_position.x, -272.67f, 0.01f);
    // Outwards puts Hero first on its side; a centre actor is left alone.
    ActorManager::Move_Actor_Outwards(h);
    EXPECT_EQ(ActorManager::right_actors().front().get(), h);
    EXPECT_NEAR(h->desired_position.x, 375.67f, 0.01f);
    ActorManager::Move_Actor_Inwards(c);
    EXPECT_EQ(ActorManager::center_actors().size(), 1u);
    // Taking an actor off the sides leaves it where it stands.
    ActorManager::Remove_Actor_From_Positions_Lists(b);
    EXPECT_EQ(ActorManager::right_actors().size(), 1u);
}

TEST_F(StoryActorsTest, NamesKeysReuseAndMissingTemplates) {
    OpenStage();
    Story::Actor* hero = ActorManager::Instantiate_Actor("chars/x/Hero");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->actor_name, "Hero");
    EXPECT_EQ(ActorManager::Get_Actor("Hero"), hero);
    EXPECT_EQ(ActorManager::Get_Actor("other/Hero"), hero);
    // Again while live: moved and rescaled, not activated, not made twice.
    hero->gameObject()->SetActive(false);
    EXPECT_EQ(ActorManager::Instantiate_Actor("Hero", {5, 6, 0}, {}, {2, 2, 2}), hero);
    EXPECT_TRUE(Logged(engine::LogType::Log, "Actor Hero already on scene"));
    EXPECT_FALSE(hero->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(hero->transform()->localScale().x, 2.0f);
    // Removed, it stays findable and its object is reused by the next entry of that name.
    hero->gameObject()->SetActive(true);
    ActorManager::Remove_Actor("Hero");
    EXPECT_FALSE(hero->gameObject()->activeSelf());
    EXPECT_TRUE(ActorManager::Is_Actor_On_Scene("Hero"));
    // A name without a template: an error and no actor.
    EXPECT_EQ(ActorManager::Instantiate_Actor("Nobody"), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "Instantiate_Actor _unit == null :Nobody"));
    // Slid out, an actor near its out point goes on the next frame.
    Story::Actor* aria = ActorManager::Instantiate_Actor("Aria", {0, 0, 0});
    aria->Slide_Out(10.0f, {20.0f, 0.0f, 0.0f});
    EXPECT_EQ(ActorManager::exiting_actors().size(), 1u);
    Frame();
    EXPECT_FALSE(aria->gameObject()->activeSelf());
    EXPECT_TRUE(ActorManager::exiting_actors().empty());
}

TEST_F(StoryActorsTest, DarkenAndLightenLerpAndTheNewerChangeWins) {
    OpenStage();
    Story::Actor* a = ActorManager::Instantiate_Actor("Aria");
    a->Darken();
    a->Darken();  // one routine
    RunFrames(10);
    EXPECT_GT(a->color.r, 0.25f);
    EXPECT_LT(a->color.r, 1.0f);
    // Lightened within the half second: the darkening ends and the lightening starts from dark.
    a->Lighten();
    Frame();
    EXPECT_LT(a->color.r, 0.4f);
    RunFrames(30);
    EXPECT_FLOAT_EQ(a->color.r, 1.0f);
    EXPECT_TRUE(a->AtRest());
    // Flip turns the art round once; flipping back a facing actor changes nothing.
    a->Flip(true);
    EXPECT_TRUE(a->Flipped());
    a->Flip(true);
    EXPECT_TRUE(a->Flipped());
    a->Flip(false);
    EXPECT_FALSE(a->Flipped());
    // Without a pose the art lacks the current one stays.
    a->Fade_Out(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(a->color.a, 0.0f);
    a->gameObject()->SetActive(false);
    a->Fade_In(1.0f, 1.0f);  // inactive: opaque at once
    EXPECT_FLOAT_EQ(a->color.a, 1.0f);
}

TEST_F(StoryActorsTest, TheSpeakerIsLitInFrontAndTheOthersDimmed) {
    AddTemplates({{"Talk", R"({"nodes": [
        {"kind": "EnterActorNode", "name": "A", "actor_name": "Aria"},
        {"kind": "EnterActorNode", "name": "B", "actor_name": "Bran", "actorPosition": 1},
        {"kind": "DialogueNode", "name": "L1", "actor": "Aria", "textbox_title": "Aria", "text": "hi"},
        {"kind": "DialogueNode", "name": "L2", "actor": "Bran", "textbox_title": "Bran", "text": "yo", "CharEmotion": 4}]})"}});
    Play("Talk");
    RunFrames(30);
    Story::Actor* aria = ActorManager::Get_Actor("Aria");
    Story::Actor* bran = ActorManager::Get_Actor("Bran");
    EXPECT_FLOAT_EQ(aria->color.r, 1.0f);
    EXPECT_FLOAT_EQ(bran->color.r, 0.25f);
    EXPECT_EQ(aria->order, 1);
    EXPECT_EQ(bran->order, 0);
    EXPECT_EQ(aria->transform()->GetSiblingIndex(), aria->transform()->parent()->childCount() - 1);
    // The left plate names the left speaker.
    EXPECT_TRUE(Screen()->lbl_LeftSpeaker->gameObject()->activeInHierarchy());
    Tap();
    Tap();
    RunFrames(30);
    EXPECT_FLOAT_EQ(aria->color.r, 0.25f);
    EXPECT_FLOAT_EQ(bran->color.r, 1.0f);
    EXPECT_EQ(bran->order, 1);
    EXPECT_EQ(bran->beforeAnimation, "Pose_idle_Surprised");
    EXPECT_TRUE(Screen()->lbl_RightSpeaker->gameObject()->activeInHierarchy());
}

TEST_F(StoryActorsTest, TheBoxHidesByTouchOnlyInItsSecondStyle) {
    AddTemplates({{"Hide", R"({"nodes": [
        {"kind": "DialogueNode", "name": "Bar", "text": "bar", "isTextAnimate": false},
        {"kind": "DialogueNode", "name": "Narration", "text": "story", "BgIndex": 1, "isTextAnimate": false},
        {"kind": "WaitNode", "name": "Hold", "waiting_for": 1}]})"}});
    Play("Hide");
    Story::UIManager* ui = Screen();
    // The Hide button shows only in the style it works in.
    auto hideShown = [ui] {
        return ui->objs_ConversationBg[1]->transform()->Find("Btn_Hide")->gameObject()->activeSelf();
    };
    ui->HideOnClick();
    EXPECT_TRUE(ui->dialogueBox->activeSelf());
    EXPECT_FALSE(hideShown());
    Tap();
    Tap();
    EXPECT_EQ(CurrentNodeName(), "Narration");
    EXPECT_TRUE(hideShown());
    EXPECT_EQ(ui->storyDialogue->GetComponentType(), 1);
    EXPECT_EQ(ui->lbl_Dialogue, ui->storyDialogue->Component2->lbl_Dialogue);
    EXPECT_EQ(ui->lbl_Dialogue->text(), "story");
    EXPECT_FALSE(ui->storyDialogue->Component1->gameObject()->activeSelf());
    // Hidden, with the automatic mode paused; shown again by the un-hide area, which resumes it.
    // The automatic-mode button's clip runs exactly while the mode is on.
    auto* autoClip = ui->btnAuto->GetComponent<engine::Animation>();
    ASSERT_NE(autoClip, nullptr);
    ui->AutoCutSceneClick();
    ASSERT_TRUE(ui->isAuto);
    EXPECT_TRUE(autoClip->IsPlaying("AutoDialougue"));
    ui->HideOnClick();
    EXPECT_FALSE(ui->dialogueBox->activeSelf());
    EXPECT_FALSE(ui->isAuto);
    EXPECT_TRUE(ui->isBeforeAuto);
    EXPECT_FALSE(autoClip->isPlaying());
    ui->HideOffClick();
    EXPECT_TRUE(ui->dialogueBox->activeSelf());
    EXPECT_TRUE(ui->isAuto);
    EXPECT_TRUE(autoClip->IsPlaying("AutoDialougue"));
    // Not while hiding is forbidden (the title card).
    ui->isHidePossible = false;
    ui->HideOnClick();
    EXPECT_TRUE(ui->dialogueBox->activeSelf());
}

TEST_F(StoryActorsTest, BackOneNodeStartAtANodeAndTheTextSize) {
    AddTemplates({{"Back", R"({"nodes": [
        {"kind": "DialogueNode", "name": "One", "text": "one", "isTextAnimate": false},
        {"kind": "DialogueNode", "name": "Two", "text": "two", "isTextAnimate": false, "textSizeChamge": true, "textSize": 40},
        {"kind": "DialogueNode", "name": "Three", "text": "three", "isTextAnimate": false}]})"}});
    Play("Back");
    Tap();
    Tap();
    EXPECT_EQ(CurrentNodeName(), "Two");
    EXPECT_EQ(Screen()->lbl_Dialogue->fontSize(), 40);
    // Back one node: the first line runs again and, finished again, moves on again.
    Story::VNSceneManager::scene_manager->Back_Button_Pressed();
    EXPECT_EQ(CurrentNodeName(), "One");
    EXPECT_EQ(Dialogue(), "one");
    EXPECT_EQ(Screen()->lbl_Dialogue->fontSize(), Story::DialogueNode::kDefaultTextSize);
    Tap();
    Tap();
    EXPECT_EQ(CurrentNodeName(), "Two");
    // Starting at a node of another conversation starts from the beginning, logged.
    engine::GameObject* stray = engine::GameObject::Create("Stray");
    Current()->Start_At_Node(stray->AddComponent<Story::NodeTemplate>());
    EXPECT_TRUE(Logged(engine::LogType::Error, "Node Stray not found in Start_At_Node"));
    EXPECT_EQ(CurrentNodeName(), "One");
    // The text size setting is kept and applied to the box.
    Story::VNSceneManager::scene_manager->Text_Size_Change(26.7f);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TextSize", 0), 26);
    EXPECT_EQ(Screen()->lbl_Dialogue->fontSize(), 26);
    Story::VNSceneManager::scene_manager->Fast_Forward();
    Story::VNSceneManager::scene_manager->Show_UI(false);
    EXPECT_FALSE(Story::VNSceneManager::scene_manager->fast_forwarding);
}

TEST_F(StoryActorsTest, AutoplayPressesACompleteLineAndKeepsItsState) {
    AddTemplates({{"Auto", R"({"nodes": [{"kind": "DialogueNode", "name": "One", "text": "one", "isTextAnimate": false},
                                        {"kind": "DialogueNode", "name": "Two", "text": "two"}]})"}});
    Play("Auto");
    auto* autoplay = Story::VNSceneManager::scene_manager->GetComponent<Story::Autoplay>();
    ASSERT_TRUE(autoplay);
    autoplay->ToggleAutoPlay();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AutoPlay", 0), 1);
    // The shown line is not typed: a touch completes it, then the component presses after its
    // delay (no voice plays: 1.5 s + 0.5 s).
    Tap();
    RunFrames(95);
    EXPECT_EQ(CurrentNodeName(), "One");
    RunFrames(10);
    EXPECT_EQ(CurrentNodeName(), "Two");
    autoplay->ToggleAutoPlay();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AutoPlay", 1), 0);
}

TEST_F(StoryActorsTest, ALanguageChangeRereadsTheCurrentLine) {
    AddTemplates({{"Lang", R"({"nodes": [{"kind": "DialogueNode", "name": "One", "dialogue_from": 1,
                                         "localized_key": "Txt_Missing_Line", "isTextAnimate": false}]})"}});
    Play("Lang");
    auto* line = dynamic_cast<Story::DialogueNode*>(Current()->Get_Current_Node());
    ASSERT_TRUE(line);
    line->localized_key = "Txt_Other_Line";
    Screen()->Set_Language("English");
    EXPECT_EQ(line->text, qoLocalization::Get("Txt_Other_Line"));
}

}  // namespace

}  // namespace story_actors_test
