// Every node kind a conversation template may name is played by its own kind; the flow, screen,
// actor and background nodes do what their kind does and never hold the story for good.
#include <gtest/gtest.h>

#include <algorithm>

#include "StoryTestSupport.h"
#include "engine/SceneManager.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Time.h"
#include "engine/ui/UIWidget.h"
#include "story/engine/FlowNodes.h"
#include "story/stage/ActorNodes.h"
#include "story/stage/BackgroundNodes.h"

namespace story_node_kinds_test {

namespace {

using EA = Story::EndConversationAction;

// Plays conversations written as JSON templates frame by frame and checks what their nodes did to
// the screen, the actors and the log. A test registers templates, usually starts one through the
// shared Play helper, moves it on with Frame, RunFrames or Tap, then compares the current node's
// name and the state it left. Nodes that finish in their run are passed within one frame, so a
// template puts a waiting node or a dialogue line where the test needs the story to stand still.
// Timings are counted in frames of 0.02 s.
class StoryNodeKindsTest : public StoryTest {
protected:
    // The base set-up runs before the actors are added. "Nobody" is not among the three names, so
    // nodes that name it take the path for a missing actor.
    void SetUp() override {
        StoryTest::SetUp();
        AddActors({"Aria", "Bran", "Celes"});
    }
    // An ASSERT in a helper returns from the helper alone, so after a failed start the test body
    // still goes on; tests that need the screen or an actor assert it again. The closing Frame
    // gives the first nodes their run, which means that frame belongs in every count of elapsed
    // time.
    void Play(const std::string& key, EA action = EA::EndConversation) {
        ASSERT_TRUE(Story::PlayConversation(key, "", "", static_cast<int32_t>(action)));
        Frame();
    }
    static Story::Actor* ActorOf(const char* name) { return Story::ActorManager::Get_Actor(name); }
};

// Works in two halves: first each kind is built by itself from an object with no fields, then a
// chain of kinds is played to its last node. The first half finds a kind read as another one, the
// second a kind that holds the story.
TEST_F(StoryNodeKindsTest, EveryKindIsReadAsItselfAndTheStoryReachesItsEnd) {
    const char* kinds[] = {"ChangeConversationNode", "LoadSceneNode", "PerformActionsNode", "SetAutoplayNode",
                           "SetActiveUnHideClickNode", "UIConversationShowNode", "AnimatedUndoDialogueNode",
                           "ChangeActorImageNode", "ChangeAnimationNode", "ChangeChEmotionNode", "ChangeSideNode",
                           "ExitAllActorsNode", "MoveActorInwardsNode", "MoveActorOutwardsNode",
                           "DisableBackgroundNode", "DisableForegroundNode", "SetBackgroundTransparent",
                           "EnterActorNode", "ExitActorNode", "BrightenActorNode", "DarkenActorNode",
                           "BrightenAllActorsNode", "DarkenAllActorsNode", "BringActorForwardNode",
                           "BringActorBackwardNode", "FlipActorFacingNode"};
    for (const char* kind : kinds) {
        engine::GameObject* go = engine::GameObject::Create(kind);
        // The empty object makes each kind fall back on its own defaults, so a kind that cannot be
        // read without its fields fails here.
        Story::Node* n = Story::AddNodeOfKind(*go, kind, *SocketJSONObject::Create("{}"));
        EXPECT_EQ(n->Kind(), kind);
        // ChangeAnimationNode is the one name in the list expected to be a NodeTemplate. The cast
        // catches another kind being built on that class even when the name it reports is right.
        EXPECT_EQ(dynamic_cast<Story::NodeTemplate*>(n) != nullptr, std::string(kind) == "ChangeAnimationNode") << kind;
    }
    // A node can report the right kind and still have been complained about while it was added, so
    // the log is searched as well.
    EXPECT_EQ(CountLogs(engine::LogType::Error, "is not played here"), 0);

    // A conversation of the kinds that need no player: each finishes and the next runs.
    AddTemplates({{"All", R"({"nodes": [
        {"kind": "EnterActorNode", "name": "A", "actor_name": "Aria"},
        {"kind": "EnterActorNode", "name": "B", "actor_name": "Bran", "actorPosition": 1},
        {"kind": "MoveActorInwardsNode", "name": "In", "actor_name": "Aria"},
        {"kind": "MoveActorOutwardsNode", "name": "Out", "actor_name": "Bran", "wait_until_actor_has_stopped": true},
        {"kind": "ChangeChEmotionNode", "name": "Pose", "Char": "Aria", "CharEmotion": 2},
        {"kind": "ChangeAnimationNode", "name": "Anim"},
        {"kind": "ChangeSideNode", "name": "Side", "actor": "Bran", "destination": 2},
        {"kind": "ChangeActorImageNode", "name": "Img", "actor_name": "Aria", "fade_in_new_image": false},
        {"kind": "DarkenAllActorsNode", "name": "Dark"}, {"kind": "BrightenAllActorsNode", "name": "Light"},
        {"kind": "AnimatedUndoDialogueNode", "name": "Undo"},
        {"kind": "UIConversationShowNode", "name": "Show", "Show": true},
        {"kind": "SetActiveUnHideClickNode", "name": "UnHide", "enable": true},
        {"kind": "SetAutoplayNode", "name": "AutoOn"},
        {"kind": "PerformActionsNode", "name": "Act"},
        {"kind": "DisableForegroundNode", "name": "Fg"}, {"kind": "DisableBackgroundNode", "name": "Bg"},
        {"kind": "SetBackgroundTransparent", "name": "Clear"},
        {"kind": "ExitAllActorsNode", "name": "Gone", "wait_for_actors_to_exit": false},
        {"kind": "DialogueNode", "name": "End", "text": "x"}]})"}});
    // Several nodes in the chain could wait, such as the outward move with
    // wait_until_actor_has_stopped. Reaching End within four frames, one in Play and three here,
    // shows that none of them did.
    Play("All");
    RunFrames(3);
    EXPECT_EQ(CurrentNodeName(), "End");
    EXPECT_EQ(CountLogs(engine::LogType::Error), 0);
    // Exit all took the actors off the stage, inactive and still found by name.
    ASSERT_TRUE(ActorOf("Aria"));
    EXPECT_FALSE(ActorOf("Aria")->gameObject()->activeSelf());
    // CharEmotion 2 gives the happy idle pose. The name is still recorded on the actor after the
    // exit switched its object off.
    EXPECT_EQ(ActorOf("Aria")->beforeAnimation, "Pose_idle_Happy");
    // Bran entered with actorPosition 1, and the side change to destination 2 moved him to Center.
    // Leaving the stage does not put the position back.
    EXPECT_EQ(ActorOf("Bran")->position, Story::ActorPosition::Center);
    // AutoOn names no value in its template, so switching the automatic mode on is what the node
    // does by default.
    EXPECT_TRUE(Story::VNSceneManager::scene_manager->GetComponent<Story::Autoplay>()->auto_playing);
}

// Follows the key and the end action across a hand-over. Both must still be those of the first
// conversation while the second one plays, because closing the screen works from them.
TEST_F(StoryNodeKindsTest, AHandOverStartsTheNextConversationAndTheChainEndsWithTheFirstsAction) {
    AddTemplates({{"First", R"({"endConversationAction": 1, "nodes": [
                       {"kind": "DialogueNode", "name": "One", "text": "one"},
                       {"kind": "ChangeConversationNode", "name": "Go", "conversation_to_start": "Second"}]})"},
                  {"Second", R"({"endConversationAction": 3, "nodes": [
                       {"kind": "DialogueNode", "name": "Two", "text": "two"}]})"}});
    Play("First", EA::GameStart);
    // The first tap completes the line that is still being typed and the second one leaves it, so
    // two taps are needed for each animated line.
    Tap();
    Tap();
    RunFrames(2);
    // The screen stays open for the second conversation, which carries the first one's action.
    ASSERT_TRUE(Story::IsCutSceneOpen());
    EXPECT_EQ(CurrentNodeName(), "Two");
    EXPECT_EQ(Current()->endConversationAction, EA::GameStart);
    // The key stays that of the conversation the screen was opened with. This is why the skip
    // record checked at the end is found under "First" and not under "Second".
    EXPECT_EQ(Current()->CutSceneKey, "First");
    Tap();
    Tap();
    // The last line is left by the tap, but closing the screen is given one more frame before it
    // is checked.
    Frame();
    EXPECT_FALSE(Story::IsCutSceneOpen());
    EXPECT_TRUE(CFunc::GetCutSceneSkipLocalSave("First"));
}

// The first conversation's end removes its actors within the frame that starts the next one:
// the next one's entry of the same character must not take up the object that is going.
TEST_F(StoryNodeKindsTest, AHandOverEnteringTheSameCharacterShowsItAgain) {
    AddTemplates({{"First", R"({"endConversationAction": 1, "nodes": [
                       {"kind": "EnterActorNode", "name": "A", "actor_name": "Aria"},
                       {"kind": "DialogueNode", "name": "One", "text": "one", "isTextAnimate": false},
                       {"kind": "ChangeConversationNode", "name": "Go", "conversation_to_start": "Second"}]})"},
                  {"Second", R"({"endConversationAction": 3, "nodes": [
                       {"kind": "EnterActorNode", "name": "B", "actor_name": "Aria"},
                       {"kind": "DialogueNode", "name": "Two", "text": "two", "isTextAnimate": false}]})"}});
    Play("First");
    // Forty frames are 0.8 s. An entry with default times is fully faded in by then, which the
    // alpha check at the end relies on for the second entry.
    RunFrames(40);
    Story::Actor* first = ActorOf("Aria");
    ASSERT_TRUE(first);
    // The Ref reads as false once its object is destroyed, whereas the plain pointer would dangle.
    // Comparing the old and new addresses would prove nothing either, since a new actor may be
    // given the freed memory.
    const engine::Ref<Story::Actor> firstRef(first);
    Tap();
    Tap();
    RunFrames(40);
    ASSERT_EQ(CurrentNodeName(), "Two");
    EXPECT_FALSE(firstRef) << "the first conversation's actor is gone";
    Story::Actor* again = ActorOf("Aria");
    ASSERT_TRUE(again);
    // activeInHierarchy also covers the parents, so an actor that is switched on under a hidden
    // stage would fail here.
    EXPECT_TRUE(again->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(again->color.a, 1.0f);
}

// The hand-over is held by the list of leaving actors. The test fills it through a slide and
// empties it by hand, with the current node's name showing on which side of the wait the story
// stands.
TEST_F(StoryNodeKindsTest, AHandOverWaitsForTheActorsLeavingTheStage) {
    AddTemplates({{"Leave", R"({"nodes": [{"kind": "EnterActorNode", "name": "A", "actor_name": "Aria"},
                       {"kind": "DialogueNode", "name": "L", "text": "l", "isTextAnimate": false},
                       {"kind": "ChangeConversationNode", "name": "Go", "conversation_to_start": "Next"}]})"},
                  {"Next", R"({"nodes": [{"kind": "DialogueNode", "name": "N", "text": "n"}]})"}});
    // The list is reached through a static call and may hold entries from earlier play. One left
    // over would keep the hand-over waiting for an actor this test knows nothing about.
    Story::ActorManager::exiting_actors().clear();
    Play("Leave");
    // Aria slides out; the hand-over waits while she is on the leaving list.
    ASSERT_TRUE(ActorOf("Aria"));
    ActorOf("Aria")->Slide_Out(1.0f, {900.0f, 0.0f, 0.0f});
    Tap();
    Tap();
    // Ten frames are far more than a free hand-over needs, so still standing on Go means that the
    // node is waiting.
    RunFrames(10);
    EXPECT_EQ(CurrentNodeName(), "Go");
    // Emptying the list is the one thing the test changes between the two checks, so the list
    // itself must be what releases the hand-over.
    Story::ActorManager::exiting_actors().clear();
    RunFrames(8);
    EXPECT_EQ(CurrentNodeName(), "N");
}

// The first four nodes have to pass without a touch, including an action with an unknown method
// and a scene that is not registered. The closing WaitNode then keeps the screen open for the
// checks.
TEST_F(StoryNodeKindsTest, ScreenNodesSwitchTheirPartsAndActionsCallRegisteredMethods) {
    AddTemplates({{"Screen", R"({"nodes": [
        {"kind": "UIConversationShowNode", "name": "Hide", "Show": false, "LogUIShow": false, "SkipUIShow": true},
        {"kind": "SetActiveUnHideClickNode", "name": "NoUnHide", "enable": false},
        {"kind": "PerformActionsNode", "name": "Act", "Actions": [{"target": "", "method": "AutoCutSceneClick"},
                                                                 {"target": "Nowhere", "method": "Nothing"}]},
        {"kind": "LoadSceneNode", "name": "Load", "level_to_load": "NoSuchScene"},
        {"kind": "WaitNode", "name": "End", "waiting_for": 1}]})"}});
    Play("Screen");
    Frame();
    EXPECT_EQ(CurrentNodeName(), "End");
    Story::UIManager* ui = Screen();
    EXPECT_FALSE(ui->dialogueBox->activeSelf());
    // The log and skip buttons follow their own fields and not Show: the same node that hides the
    // box turns the log button off and leaves the skip button on.
    EXPECT_FALSE(ui->gLogUI->activeSelf());
    EXPECT_TRUE(ui->obj_SkipBtn->activeSelf());
    EXPECT_FALSE(ui->obj_UnHideClick->activeSelf());
    // The action switched the automatic mode on; the unknown one was left out with a warning; the
    // scene the client lacks did not hold the story.
    EXPECT_TRUE(ui->isAuto);
    EXPECT_TRUE(Logged(engine::LogType::Warning, "no Nothing on \"Nowhere\""));
    EXPECT_TRUE(Logged(engine::LogType::Error, "no scene \"NoSuchScene\""));
}

// Runs the same kind of node three times on one screen. Each run starts from what the previous one
// left, so the order of the runs is part of the test.
TEST_F(StoryNodeKindsTest, TheConversationShowNodeSwitchesTheLabelThePlatesAndTheBackdropPieces) {
    // The waiting node keeps the conversation and its screen open while the nodes under test are
    // run by hand beside it.
    AddTemplates({{"Hold", R"({"nodes": [{"kind": "WaitNode", "name": "Hold", "waiting_for": 1}]})"}});
    Play("Hold");
    Story::UIManager* ui = Screen();
    ASSERT_TRUE(ui);
    // A backdrop of six pieces, and one piece that shows while the backdrop is off.
    while (ui->objs_ConversationBg.size() < 6)
        ui->objs_ConversationBg.emplace_back(engine::GameObject::Create("Piece", ui->transform()));
    // The opposite piece is the whole of the second list, which is replaced below, while the
    // backdrop list is merely topped up to six.
    engine::GameObject* opposite = engine::GameObject::Create("Opposite", ui->transform());
    ui->objs_ConversationBgOn = {Story::GoRefS(opposite)};
    // A speaker on the left brings up the left plate. Without it the check that the plates stay
    // would begin with a plate that was already off.
    ui->SetSpeaker("Aria", Story::LabelPosition::Left);
    engine::GameObject* plate = ui->storyDialogue->CurrentComponent->obj_LeftSpeaker.get();
    engine::GameObject* label = ui->GetDialogueLabel()->gameObject();
    // Builds a node on an object outside the playing conversation and runs it directly, so its
    // effect can be read at once, without a frame.
    auto run = [](const char* fields) {
        engine::GameObject* go = engine::GameObject::Create("Show");
        Story::AddNodeOfKind(*go, "UIConversationShowNode", *SocketJSONObject::Create(fields))->Run_Node();
    };
    // Writes the state as one digit for each backdrop piece, then + or - for the opposite one:
    // "000001+" means that only the sixth piece and the opposite one are on. The expected strings
    // have six digits, so a longer backdrop list fails too.
    auto pieces = [&] {
        std::string on;
        for (const auto& piece : ui->objs_ConversationBg) on += piece->activeSelf() ? '1' : '0';
        return on + (opposite->activeSelf() ? "+" : "-");
    };

    // Without the label: every piece but the sixth goes, the opposite piece shows, the plates stay.
    run(R"({"Show": false, "LogUIShow": false, "SkipUIShow": false})");
    EXPECT_EQ(pieces(), "000001+");
    EXPECT_FALSE(ui->gLogUI->activeSelf());
    EXPECT_FALSE(ui->obj_SkipBtn->activeSelf());
    EXPECT_TRUE(plate->activeSelf());
    EXPECT_TRUE(label->activeSelf());
    // With the label: the plates and the label go too, and no piece is spared.
    run(R"({"Show": false, "ContainLabel": true})");
    EXPECT_EQ(pieces(), "000000+");
    EXPECT_FALSE(plate->activeSelf());
    EXPECT_FALSE(label->activeSelf());
    // This run leaves out LogUIShow and SkipUIShow, and both buttons come back after the run
    // before had switched them off. A missing field therefore counts as true.
    EXPECT_TRUE(ui->gLogUI->activeSelf());
    EXPECT_TRUE(ui->obj_SkipBtn->activeSelf());
    run(R"({"Show": true, "ContainLabel": true})");
    // Showing again reverses both lists: all six pieces return, the spared sixth among them, and
    // the opposite piece goes.
    EXPECT_EQ(pieces(), "111111-");
    EXPECT_TRUE(label->activeSelf());
}

TEST_F(StoryNodeKindsTest, AnAuthoredTitleCardShowsItsNumberOverHiddenBackgroundsForItsWaitTime) {
    AddTemplates({{"Card", R"({"nodes": [
        {"kind": "SetBackground", "name": "Bg", "spriteName": "Bg_A"},
        {"kind": "EpisodeStartNode", "name": "Card", "EpisodeNumber": 9, "TitleKey": "Txt_T"},
        {"kind": "DialogueNode", "name": "After", "text": "x"}]})"}});
    Play("Card");
    Story::UIManager* ui = Screen();
    EXPECT_EQ(CurrentNodeName(), "Card");
    // SetBackground has just shown Bg_A, so the card itself must have switched the planes off.
    // Both are checked because either of the two can be the current one.
    EXPECT_FALSE(ui->bgCurrent->activeSelf());
    EXPECT_FALSE(ui->bgSub->activeSelf());
    EXPECT_TRUE(ui->titleCard->activeSelf());
    // The number is padded to two digits: EpisodeNumber 9 becomes "EP 09".
    EXPECT_EQ(ui->cutSceneTitle->Lbl_Episode->text(), "EP 09");
    EXPECT_FALSE(ui->isHidePossible);
    Tap();  // a touch does not shorten the card
    // The template gives no wait time, so this brackets the default. After 120 frames, 2.4 s, the
    // card is still up, and ten frames later, at about 2.6 s, it has gone.
    RunFrames(120);
    EXPECT_EQ(CurrentNodeName(), "Card");
    RunFrames(10);
    EXPECT_EQ(CurrentNodeName(), "After");
    EXPECT_FALSE(ui->titleCard->activeSelf());
    EXPECT_TRUE(ui->isHidePossible);
}

TEST_F(StoryNodeKindsTest, AnAsyncSceneLoadShowsItsProgressAndTheStoryStaysOnTheNode) {
    // The scene's builder makes one object with a name of its own, so finding LevelRoot later
    // proves that the builder ran.
    engine::SceneManager::RegisterScene("StoryTest/Level", [] { engine::GameObject::Create("LevelRoot"); });
    AddTemplates({{"Load", R"({"nodes": [
        {"kind": "LoadSceneNode", "name": "Load", "level_to_load": "StoryTest/Level", "async_loading": true},
        {"kind": "DialogueNode", "name": "After", "text": "x"}]})"}});
    // The slowed clock has to be set before the conversation starts, since the check after the
    // first frame expects it back at 1.
    engine::Time::set_timeScale(0.5f);
    ASSERT_TRUE(Story::PlayConversation("Load", "", "", static_cast<int32_t>(EA::None)));
    Frame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    Story::UIManager* ui = Screen();
    ASSERT_TRUE(ui);
    EXPECT_TRUE(ui->loading_icon->activeSelf());
    std::vector<std::string> shown;
    // Keeps the text of each frame for as long as the icon shows. The limit of eight frames ends
    // the loop when a load does not finish.
    for (int i = 0; i < 8 && ui->loading_icon->activeSelf(); ++i) {
        shown.push_back(ui->loading_text->text());
        Frame();
    }
    EXPECT_EQ(shown.front(), "Loading... 0%");
    // The frame in which 90% appears is not fixed, so the whole list is searched for it.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Loading... 90%"), shown.end());
    // The same ui pointer is read after the switch, so the cut-scene screen has to outlive the
    // change of scene.
    EXPECT_FALSE(ui->loading_icon->activeSelf());
    EXPECT_FALSE(ui->loading_text->gameObject()->activeSelf());
    EXPECT_NE(engine::GameObject::Find("LevelRoot"), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Log, "Switching level: StoryTest/Level"));
    EXPECT_TRUE(Logged(engine::LogType::Log, "Done Async loading & switching levels"));
    // The node does not finish by itself: what comes next is the loaded scene's.
    RunFrames(5);
    EXPECT_EQ(CurrentNodeName(), "Load");
}

TEST_F(StoryNodeKindsTest, TheFirstBackgroundEmptiesTheBoxAndTransparencyKeepsThePicture) {
    AddTemplates({{"First", R"({"nodes": [
        {"kind": "DialogueNode", "name": "Line", "textbox_title": "Aria", "labelPosition": 0, "text": "Hello",
         "isTextAnimate": false},
        {"kind": "DisableBackgroundNode", "name": "Off"},
        {"kind": "SetBackgroundTransparent", "name": "Plain"},
        {"kind": "WaitNode", "name": "Mark", "waiting_for": 2},
        {"kind": "SetBackground", "name": "Bg", "sprite": "Bg_A", "showType": 3, "totalFadeTime": 0.2,
         "DisableDialouge": false},
        {"kind": "SetBackgroundTransparent", "name": "Out", "fade_out": true},
        {"kind": "SetBackground", "name": "Odd", "spriteName": "Bg_B", "showType": 7},
        {"kind": "WaitNode", "name": "End", "waiting_for": 1}]})"}});
    Play("First");
    Story::UIManager* ui = Screen();
    engine::GameObject* plate = ui->storyDialogue->CurrentComponent->obj_LeftSpeaker.get();
    ASSERT_TRUE(plate->activeSelf());
    // Stops tapping as soon as the line is left. Mark lasts a single frame, so a further tap or
    // Frame would carry the story past the point the next checks look at.
    for (int i = 0; i < 3 && CurrentNodeName() == "Line"; ++i) {
        Tap();
        if (CurrentNodeName() == "Line") Frame();
    }
    // Neither fade: the plane only shows again, as it was.
    ASSERT_EQ(CurrentNodeName(), "Mark");
    EXPECT_TRUE(ui->bgCurrent->activeSelf());
    EXPECT_FLOAT_EQ(ui->bgCurrent->GetComponent<engine::ui::UIWidget>()->alpha(), 1.0f);
    // Mark, with waiting_for 2, lets go after this frame, and Bg starts its cross-fade in the same
    // one.
    Frame();
    // The first picture: the box is emptied and hidden while it shows, though the node keeps it.
    ASSERT_EQ(CurrentNodeName(), "Bg");
    EXPECT_FALSE(ui->dialogueBox->activeSelf());
    EXPECT_EQ(Dialogue(), "");
    EXPECT_FALSE(plate->activeSelf());
    EXPECT_FALSE(ui->obj_SkipBtn->activeSelf());
    // Fourteen frames are 0.28 s, enough for the 0.2 s cross-fade and too few for the one-second
    // fade of the node after it.
    RunFrames(14);
    // It comes back, empty, with its skip button, when the picture is in.
    ASSERT_EQ(CurrentNodeName(), "Out");
    EXPECT_TRUE(ui->dialogueBox->activeSelf());
    EXPECT_TRUE(ui->obj_SkipBtn->activeSelf());
    EXPECT_EQ(Dialogue(), "");
    // The plane is looked up on each call because a cross-fade makes the other plane the current
    // one; a stored pointer would go on reading the old picture.
    auto plane = [&] { return ui->bgCurrent->GetComponent<engine::ui::UISprite>(); };
    // This node names its picture under "sprite" where others use "spriteName", so the check also
    // shows that the shorter key is read.
    EXPECT_EQ(plane()->spriteName(), "Bg_A");
    // Fading out keeps the picture.
    RunFrames(45);
    EXPECT_EQ(CurrentNodeName(), "Out");
    EXPECT_EQ(plane()->spriteName(), "Bg_A");
    // At least 45 of the 50 fade steps have run, which leaves an alpha of 1 - 45/50 = 0.1 or less
    // while the node is still current.
    EXPECT_LT(plane()->alpha(), 0.15f);
    // A show type of no kind shows its picture directly, on the plane left clear.
    RunFrames(10);
    EXPECT_EQ(CurrentNodeName(), "End");
    EXPECT_EQ(plane()->spriteName(), "Bg_B");
    EXPECT_FLOAT_EQ(plane()->alpha(), 0.0f);
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Odd: unknown show type 7"));
}

TEST_F(StoryNodeKindsTest, SetAutoplayWithoutTheComponentLogsAndGoesOn) {
    AddTemplates({{"Auto", R"({"nodes": [{"kind": "SetAutoplayNode", "name": "On"},
                                        {"kind": "DialogueNode", "name": "End", "text": "x"}]})"}});
    Play("Auto");
    // Replayed without the component: the node logs and the story goes on.
    engine::Object::DestroyImmediate(Story::VNSceneManager::scene_manager->GetComponent<Story::Autoplay>());
    // The finished nodes must be rewound before the second run; the conversation is reset first
    // and then started again from index 0. No frame follows, so the log and the node's name show
    // what that call did by itself.
    Current()->Reset_Conversation();
    for (const auto& n : Current()->all_nodes) n->Rewind();
    Current()->Start_Conversation_Partway_Through(0);
    // The text is compared as the node logs it, letter for letter, including its spelling.
    EXPECT_TRUE(Logged(engine::LogType::Error, "Could not find Auutoplay script"));
    EXPECT_EQ(CurrentNodeName(), "End");
}

// Takes one actor through a timed entry and an exit cut short. The entry does not hold the story,
// so Hold's two seconds run beside the fade and both are measured from the same first frame.
TEST_F(StoryNodeKindsTest, EnterAndExitPlaceFadeAndVanish) {
    AddTemplates({{"Walk", R"({"nodes": [
        {"kind": "EnterActorNode", "name": "In", "actor_name": "Aria", "actorPosition": 1, "enterTime": 2,
         "fadeStartRate": 0.5, "fadeEndRate": 0.25, "charScaleNum": 1.5},
        {"kind": "ExitActorNode", "name": "Out0", "actor_name": "Nobody"},
        {"kind": "WaitNode", "name": "Hold", "wait_for_seconds": 2},
        {"kind": "ExitActorNode", "name": "Out", "actor_name": "Aria", "exitTime": 1},
        {"kind": "DialogueNode", "name": "End", "text": "x"}]})"}});
    Play("Walk");
    Story::Actor* aria = ActorOf("Aria");
    ASSERT_TRUE(aria);
    // Made in advance and reused: under the right anchor, the wait longer than the fade logged.
    EXPECT_EQ(Story::ActorManager::actors_on_scene().size(), 1u);
    // actorPosition 1 stands for the right anchor, and the actor hangs under that anchor's
    // transform.
    EXPECT_EQ(aria->transform()->parent(), Story::ActorManager::Anchor(Story::ActorPosition::RIght));
    EXPECT_TRUE(Logged(engine::LogType::Error, "[EnterActorNode] fade time error"));
    EXPECT_FLOAT_EQ(aria->transform()->localScale().x, 1.5f);
    EXPECT_TRUE(Logged(engine::LogType::Log, "Nobody is not on the scene."));
    // enterTime 2 with fadeStartRate 0.5 puts the start of the fade at 1.0 s, so alpha must still
    // be exactly 0 here.
    RunFrames(45);  // 0.9 s: still waiting before its fade
    EXPECT_FLOAT_EQ(aria->color.a, 0.0f);
    RunFrames(40);  // 1.7 s: faded in
    EXPECT_FLOAT_EQ(aria->color.a, 1.0f);
    // Brings the total to just over 2.1 s, past the two-second Hold but early in the exit of one
    // second, so the tap below falls in the middle of it.
    RunFrames(20);
    EXPECT_EQ(CurrentNodeName(), "Out");
    // A touch during the exit makes the actor vanish and finishes the node at once.
    Tap();
    EXPECT_EQ(CurrentNodeName(), "End");
    EXPECT_FALSE(aria->gameObject()->activeSelf());
    // The exit switches the object off without taking the actor off the list, so being on the
    // scene does not mean being visible.
    EXPECT_TRUE(Story::ActorManager::Is_Actor_On_Scene("Aria"));
}

// An exit of no time ends through its scheduled finish a frame later; an actor that entered by
// the node exits where it stands (its last move went from its place to its place).
TEST_F(StoryNodeKindsTest, AnExitOfNoTimeEndsNextFrameWhereTheActorStands) {
    AddTemplates({{"Quick", R"({"nodes": [
        {"kind": "EnterActorNode", "name": "In", "actor_name": "Aria", "addCharPosition": [30, 0, 0]},
        {"kind": "WaitNode", "name": "Hold", "wait_for_seconds": 0.5},
        {"kind": "ExitActorNode", "name": "Out", "actor_name": "Aria"},
        {"kind": "DialogueNode", "name": "End", "text": "x"}]})"}});
    Play("Quick");
    Story::Actor* aria = ActorOf("Aria");
    ASSERT_TRUE(aria);
    // The offset of 30 puts her away from the anchor's own place, so an exit that moved her back
    // there would show in the distance measured at the end.
    const engine::Vector3 stands = aria->transform()->localPosition();
    // Steps one frame at a time to stop on the very frame in which the exit begins. A fixed count
    // could overshoot, and the actor would already be inactive when she is expected to be active.
    for (int i = 0; i < 60 && CurrentNodeName() == "Hold"; ++i) Frame();
    ASSERT_EQ(CurrentNodeName(), "Out");
    EXPECT_TRUE(aria->gameObject()->activeSelf());
    RunFrames(2);
    EXPECT_EQ(CurrentNodeName(), "End");
    EXPECT_FALSE(aria->gameObject()->activeSelf());
    EXPECT_NEAR(engine::Vector3::Distance(aria->transform()->localPosition(), stands), 0.0f, 1e-4f);
    EXPECT_TRUE(Story::ActorManager::Is_Actor_On_Scene("Aria")) << "kept, inactive, for a later entry";
}

// Each case plays the same stage with other exit fields and checks the finish from both sides:
// still waiting three frames before the expected one, done three frames after it.
TEST_F(StoryNodeKindsTest, ExitAllWaitsForTheActorsThatStillShowWithinItsLimit) {
    struct Case {
        // JSON members without the surrounding braces, because they are spliced into the node's
        // object after its name.
        const char* fields;
        int framesToFinish;  // at 0.02 s
        // Whether Bran's object is still on at the end. A fade leaves it on, though transparent;
        // the immediate removal switches it off.
        bool activeAfter;
    };
    const Case cases[] = {
        {R"("wait_for_actors_to_exit": true)", 1, false},               // removed at once
        {R"("fade_out": true)", 55, true},                              // faded over 1 s
        {R"("slide_out": true)", 101, true},                            // only logged: the limit ends it
        {R"("fade_out": true, "wait_for_actors_to_exit": false)", 0, true},
    };
    int i = 0;
    for (const Case& c : cases) {
        // Every case registers a template under a key of its own, "All0" to "All3", so a case
        // cannot play the fields of the one before.
        const std::string key = "All" + std::to_string(i++);
        AddTemplates({{key, std::string(R"({"nodes": [{"kind": "EnterActorNode", "name": "A", "actor_name": "Aria"},
            {"kind": "EnterActorNode", "name": "B", "actor_name": "Bran", "actorPosition": 1},
            {"kind": "ExitAllActorsNode", "name": "Gone", )") + c.fields + R"(},
            {"kind": "DialogueNode", "name": "End", "text": "x"}]})"}});
        Play(key);
        // For the fade of 55 frames this runs 52 and expects the exit still going, then six more
        // reach 58, past the end. Cases of three frames or fewer skip the early check, as there is
        // no earlier frame to look at.
        RunFrames(std::max(c.framesToFinish - 3, 0));
        if (c.framesToFinish > 3) {
            EXPECT_EQ(CurrentNodeName(), "Gone") << c.fields;
        }
        RunFrames(6);
        EXPECT_EQ(CurrentNodeName(), "End") << c.fields;
        EXPECT_EQ(ActorOf("Bran")->gameObject()->activeSelf(), c.activeAfter) << c.fields;
        // Closes the screen and gives it a frame, so that the next case opens on a fresh stage
        // instead of on the actors this one left active.
        UICutScene::SetActive(false);
        Frame();
    }
    EXPECT_TRUE(Logged(engine::LogType::Log, "Exit all immediately: Bran"));
    EXPECT_TRUE(Logged(engine::LogType::Log, "Exit all: Aria"));
}

// Runs the look-changing nodes in one chain that stops at the image change. All but the last flip
// are over after the first frame, so their results can be read while the story waits there.
TEST_F(StoryNodeKindsTest, ActorLooksPosesAndTheImageChangeWait) {
    AddTemplates({{"Looks", R"({"nodes": [
        {"kind": "EnterActorNode", "name": "A", "actor_name": "Aria"},
        {"kind": "EnterActorNode", "name": "B", "actor_name": "Bran", "actorPosition": 1},
        {"kind": "DarkenActorNode", "name": "Dark", "actor_name": "Bran"},
        {"kind": "FlipActorFacingNode", "name": "Flip1", "actor_name": "Aria"},
        {"kind": "BringActorBackwardNode", "name": "Back", "actor_name": "Bran"},
        {"kind": "ChangeChEmotionNode", "name": "Sad", "Char": "Bran", "CharEmotion": 3},
        {"kind": "ChangeSideNode", "name": "NoName", "actor": ""},
        {"kind": "MoveActorInwardsNode", "name": "Missing", "actor_name": "Nobody"},
        {"kind": "ChangeActorImageNode", "name": "Img", "actor_name": "Aria"},
        {"kind": "FlipActorFacingNode", "name": "Flip2", "actor_name": "Aria"},
        {"kind": "WaitNode", "name": "End", "waiting_for": 1}]})"}});
    Play("Looks");
    Story::Actor* bran = ActorOf("Bran");
    EXPECT_TRUE(bran->goDark);
    EXPECT_EQ(bran->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(bran->beforeAnimation, "Pose_idle_Sad");
    auto* skeleton = bran->GetComponentInChildren<engine::SkeletonAnimation>();
    // Each pointer is tested before the next is reached, because the line below follows the whole
    // chain.
    ASSERT_TRUE(skeleton && skeleton->state() && skeleton->state()->GetCurrent(0));
    // The pose has to be playing on track 0 as well as being recorded on the actor;
    // beforeAnimation alone would not show that.
    EXPECT_EQ(skeleton->state()->GetCurrent(0)->animationName, "Pose_idle_Sad");
    // Facing is the sign of the x scale: one flip makes it negative, and the second one, after the
    // wait, makes it positive again.
    EXPECT_LT(ActorOf("Aria")->transform()->localScale().x, 0.0f);
    EXPECT_TRUE(Logged(engine::LogType::Error, "Actor  name is null or empty"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "Nobody actor is not on the scene. Please use an Enter Actor Node for Nobody"));
    // The image change waits 1.1 × 0.4 s, then the second flip restores the facing.
    EXPECT_EQ(CurrentNodeName(), "Img");
    // 0.44 s is 22 frames, counted with the one in Play: this stops on the last frame of the wait,
    // and the two after it go past.
    RunFrames(21);
    EXPECT_EQ(CurrentNodeName(), "Img");
    RunFrames(2);
    EXPECT_EQ(CurrentNodeName(), "End");
    EXPECT_GT(ActorOf("Aria")->transform()->localScale().x, 0.0f);
    // The colour change ran its half second: Bran dark, Aria as she was.
    RunFrames(5);
    // Twenty-nine frames have passed since the start, 0.58 s, so the half-second change is
    // complete and the darkened red can be compared with its final 0.25.
    EXPECT_NEAR(bran->color.r, 0.25f, 1e-5f);
    EXPECT_NEAR(ActorOf("Aria")->color.r, 1.0f, 1e-5f);
}

TEST_F(StoryNodeKindsTest, BackgroundFadesAndSwitches) {
    AddTemplates({{"Bg", R"({"nodes": [
        {"kind": "SetBackground", "name": "Show", "spriteName": "Story_Bg_01"},
        {"kind": "SetBackgroundTransparent", "name": "Out", "fade_out": true},
        {"kind": "WaitNode", "name": "Mark", "waiting_for": 2},
        {"kind": "SetBackgroundTransparent", "name": "In", "fade_in": true, "sprite": "Story_Bg_02",
         "wait_for_all_fading": false},
        {"kind": "WaitNode", "name": "Hold", "wait_for_seconds": 1.2},
        {"kind": "DisableBackgroundNode", "name": "Off"},
        {"kind": "DialogueNode", "name": "End", "text": "x"}]})"}});
    Play("Bg");
    // Looks the plane up afresh on each call, so it follows whichever plane is current.
    auto plane = [&] { return Screen()->bgCurrent->GetComponent<engine::ui::UISprite>(); };
    EXPECT_EQ(CurrentNodeName(), "Out");
    // A fade of 50 steps of 0.02 s; the picture stays while it fades out.
    RunFrames(45);
    EXPECT_EQ(CurrentNodeName(), "Out");
    // The total of 53 frames covers the 50 fade steps, the one-frame Mark and the start of the
    // fade in, with Hold just begun.
    RunFrames(8);
    EXPECT_EQ(CurrentNodeName(), "Hold");
    // Not waiting, the fade in (from transparent) goes on under the next node and shows its picture.
    EXPECT_LT(plane()->alpha(), 0.2f);
    EXPECT_EQ(plane()->spriteName(), "Story_Bg_02");
    // 62 frames are 1.24 s, which is past Hold's 1.2 s and also past the fade of 50 steps that ran
    // beneath it.
    RunFrames(62);
    EXPECT_FLOAT_EQ(plane()->alpha(), 1.0f);
    EXPECT_EQ(CurrentNodeName(), "End");
    // Disabling hides the plane's object and leaves its widget as it was, which is why the full
    // alpha above can still be read.
    EXPECT_FALSE(Screen()->bgCurrent->activeSelf());
}

TEST_F(StoryNodeKindsTest, BackgroundsShowDirectlyThroughBlackOrCrossFaded) {
    AddTemplates({{"Show", R"({"nodes": [
        {"kind": "SetBackground", "name": "First", "spriteName": "Bg_A", "DisableDialouge": false},
        {"kind": "SetBackground", "name": "Same", "spriteName": "Bg_A", "showType": 1},
        {"kind": "SetBackground", "name": "Cross1", "spriteName": "Bg_B", "showType": 3, "totalFadeTime": 0.2},
        {"kind": "SetBackground", "name": "Cross2", "spriteName": "Bg_C", "showType": 3, "totalFadeTime": 0.2},
        {"kind": "SetBackground", "name": "Black", "spriteName": "Bg_D", "showType": 2, "totalFadeTime": 0.2},
        {"kind": "WaitNode", "name": "End", "waiting_for": 1}]})"}});
    Play("Show");
    Story::UIManager* ui = Screen();
    ASSERT_TRUE(ui);
    // Remembered to see the planes change places: each cross-fade draws on the hidden plane and
    // makes that one current.
    engine::GameObject* planeA = ui->bgCurrent.get();
    // Direct and FadeIn finish in their run; the box, emptied, is hidden while a cross-fade works.
    EXPECT_EQ(CurrentNodeName(), "Cross1");
    EXPECT_FALSE(ui->dialogueBox->activeSelf());
    EXPECT_EQ(Dialogue(), "");
    auto sprite = [](engine::GameObject* go) { return go->GetComponent<engine::ui::UISprite>()->spriteName(); };
    EXPECT_EQ(sprite(planeA), "Bg_A");
    // Each cross-fade ends with the new picture on the other plane, opaque, the old one hidden.
    RunFrames(14);
    EXPECT_EQ(CurrentNodeName(), "Cross2");
    EXPECT_NE(ui->bgCurrent.get(), planeA);
    engine::GameObject* planeB = ui->bgCurrent.get();
    EXPECT_EQ(sprite(planeB), "Bg_B");
    // Fourteen frames fit one cross-fade of ten frames but not two, so each step ends inside the
    // following node.
    RunFrames(14);
    EXPECT_EQ(CurrentNodeName(), "Black");
    // The second cross-fade returns to the first plane, so the two are used in turn and no third
    // one is made.
    EXPECT_EQ(ui->bgCurrent.get(), planeA);
    EXPECT_EQ(sprite(planeA), "Bg_C");
    EXPECT_FLOAT_EQ(planeA->GetComponent<engine::ui::UIWidget>()->alpha(), 1.0f);
    EXPECT_FALSE(planeB->activeSelf());
    // Through black: the picture changes under the dark screen, then the box comes back.
    RunFrames(30);
    EXPECT_EQ(CurrentNodeName(), "End");
    EXPECT_EQ(sprite(planeA), "Bg_D");
    EXPECT_TRUE(ui->dialogueBox->activeSelf());
}

}  // namespace

}  // namespace story_node_kinds_test
