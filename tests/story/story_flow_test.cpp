// Story scenes on the cut-scene screen: the title card before node 0, typing step by step and the
// two touches of a line, the end actions by caller and scene, a key without a template, skipping
// during a choice, the automatic mode's waits and choices, and the log.
#include <gtest/gtest.h>

#include "StoryTestSupport.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "enums/SystemEnums.h"
#include "engine/AssetBundle.h"
#include "engine/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "data/qoLocalization.h"
#include "story/StoryRows.h"

namespace story_flow_test {

namespace {

using Story::EndConversationAction;
using EA = EndConversationAction;

constexpr const char* kTwoLines = R"({"endConversationAction": 3, "skipDialouge": "Skip?", "dialougeSource": 0,
  "nodes": [
    {"kind": "DialogueNode", "name": "Line_01", "textbox_title": "Aria", "text": "[b]Hi[/b] you"},
    {"kind": "DialogueNode", "name": "Line_02", "textbox_title": "Bran", "text": "ok", "labelPosition": 2}]})";

constexpr const char* kChoice = R"({"endConversationAction": 2, "nodes": [
    {"kind": "SelectDialogueNode", "name": "Choice", "IsFirstDialogHand": true, "Selects": [
        {"SelectKey": "Txt_A", "NextDialogueKey": "Ans_A"}, {"SelectKey": "Txt_B", "NextDialogueKey": "Ans_B"}],
     "children": [{"kind": "DialogueNode", "name": "Answer", "dialogue_from": 1, "localized_key": "Ans_Default"}]},
    {"kind": "DialogueNode", "name": "After", "text": "done"}]})";

constexpr const char* kOneChoice = R"({"nodes": [
    {"kind": "SelectDialogueNode", "name": "Choice", "Selects": [{"SelectKey": "Txt_A", "NextDialogueKey": "Ans_A"}]},
    {"kind": "DialogueNode", "name": "After", "text": "done"}]})";

class StoryFlowTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        AddTemplates({{"Two", kTwoLines},
                      {"Choice", kChoice},
                      {"OneChoice", kOneChoice},
                      {"Voiced", R"({"nodes": [{"kind": "DialogueNode", "name": "V", "text": "hello",
                                      "talkingVoiceString": "V_01", "voiceLength": 4}, {"kind": "WaitNode",
                                      "name": "W", "waiting_for": 1}]})"},
                      {"Waits", R"({"nodes": [{"kind": "WaitNode", "name": "W0", "waiting_for": 0,
                                     "wait_for_seconds": 0}, {"kind": "WaitNode", "name": "W1", "waiting_for": 0,
                                     "wait_for_seconds": 0.5}, {"kind": "WaitNode", "name": "W2", "waiting_for": 9},
                                     {"kind": "TutorialNode", "name": "T"}, {"kind": "Sparkle", "name": "S"},
                                     {"kind": "DialogueNode", "name": "End", "text": "x"}]})"},
                      {"Next", R"({"nodes": [{"kind": "DialogueNode", "name": "N", "text": "next"}]})"},
                      {"Flag", R"({"nodes": [{"kind": "WaitNode", "name": "F", "waiting_for": 1},
                                    {"kind": "DialogueNode", "name": "Short", "text": "[b]ab[/b]cd\\nabcdefgh"},
                                    {"kind": "DialogueNode", "name": "Long", "text": "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}]})"}});
    }
    // Opens the screen and starts a conversation; its first node runs on the next frame.
    void Play(const std::string& key, EA action, const std::string& title = "", const std::string& ep = "",
              const std::string& next = "") {
        ASSERT_TRUE(Story::PlayConversation(key, title, ep, static_cast<int32_t>(action), next));
        Frame();
    }
    // Runs frames until the line is typed out.
    void TypeOut() {
        for (int i = 0; i < 100 && Current(); ++i) {
            auto* line = dynamic_cast<Story::DialogueNode*>(Current()->Get_Current_Node());
            if (!line || line->done_printing) return;
            Frame();
        }
    }
};

TEST_F(StoryFlowTest, ALineTypesStepByStepAndTwoTouchesMoveOn) {
    Play("Two", EA::None);
    EXPECT_EQ(CurrentNodeName(), "Line_01");
    // One step a frame at the default speed.
    std::vector<std::string> shown{Dialogue()};
    for (int i = 0; i < 6; ++i) {
        Frame();
        shown.push_back(Dialogue());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"[b][/b]", "[b]H[/b]", "[b]Hi[/b]", "[b]Hi[/b]", "[b]Hi[/b] y",
                                               "[b]Hi[/b] yo", "[b]Hi[/b] you"}));
    EXPECT_TRUE(engine::ui::UIDriver::FindShowing("UICutScene/UIStory/DialogueBox/Style0/obj_LeftSpeaker"));

    // A touch while typing completes the line; the next touch moves on.
    Play("Two", EA::None);
    Tap();
    EXPECT_EQ(Dialogue(), "[b]Hi[/b] you");
    EXPECT_EQ(CurrentNodeName(), "Line_01");
    Tap();
    EXPECT_EQ(CurrentNodeName(), "Line_02");
    EXPECT_TRUE(engine::ui::UIDriver::FindShowing("UICutScene/UIStory/DialogueBox/Style0/obj_CenterSpeaker"));
    EXPECT_FALSE(engine::ui::UIDriver::FindShowing("UICutScene/UIStory/DialogueBox/Style0/obj_LeftSpeaker"));
    TypeOut();
    Tap();
    // Outside a battle scene the template's own action gives way to EndConversation: the screen closes.
    Frame();
    EXPECT_FALSE(UICutScene::GetActive());
    EXPECT_TRUE(Logged(engine::LogType::Log, "[Finish_Conversation] Action : EndConversation"));
}

TEST_F(StoryFlowTest, TheBottomBarFillsTheNicknameTheNarrationBoxShowsTheLineAsItIs) {
    AddTemplates({{"Nick", R"({"nodes": [
        {"kind": "DialogueNode", "name": "Bar", "text": "Hi {0}", "addDialouges": [0], "isTextAnimate": false},
        {"kind": "DialogueNode", "name": "Band", "text": "Hi {0}", "addDialouges": [0], "isTextAnimate": false,
         "BgIndex": 1}]})"}});
    CFunc::PlayerNickNameSource = [] { return std::string("Mira"); };
    Play("Nick", EA::None);
    EXPECT_EQ(Dialogue(), "Hi Mira");
    // Run again (going back), the line is filled from its authored text again.
    Tap();
    Story::VNSceneManager::scene_manager->Back_Button_Pressed();
    EXPECT_EQ(CurrentNodeName(), "Bar");
    EXPECT_EQ(Dialogue(), "Hi Mira");
    Tap();
    EXPECT_EQ(CurrentNodeName(), "Band");
    EXPECT_EQ(Dialogue(), "Hi {0}");
    CFunc::PlayerNickNameSource = nullptr;
}

TEST_F(StoryFlowTest, TheTitleCardRunsBeforeNodeZeroOnlyWithBothKeys) {
    Play("Two", EA::EndConversation, "Txt_Title", "");
    EXPECT_EQ(Current()->cur_node, 0);
    EXPECT_FALSE(Screen()->titleCard->activeSelf());

    Play("Two", EA::EndConversation, "Txt_Title", "Txt_Ep");
    EXPECT_EQ(Current()->cur_node, -1);
    EXPECT_TRUE(Screen()->titleCard->activeSelf());
    EXPECT_FALSE(Screen()->isHidePossible);
    Tap();  // a touch does not reach the card
    RunFrames(124, 0.02);
    EXPECT_EQ(Current()->cur_node, -1);
    Frame();
    EXPECT_EQ(Current()->cur_node, 0);
    EXPECT_FALSE(Screen()->titleCard->activeSelf());
    EXPECT_TRUE(Screen()->isHidePossible);
}

TEST_F(StoryFlowTest, WaitsEndAndNodesThatCouldStallFinishWithALog) {
    Play("Waits", EA::None);
    // A wait of 0 s ends on the next frame at the earliest.
    EXPECT_EQ(CurrentNodeName(), "W0");
    Frame();
    EXPECT_EQ(CurrentNodeName(), "W1");
    RunFrames(24, 0.02);
    EXPECT_EQ(CurrentNodeName(), "W1");
    Frame();
    // An unknown wait kind, a tutorial node and an unknown node kind all go on at once.
    EXPECT_EQ(CurrentNodeName(), "End");
    EXPECT_TRUE(Logged(engine::LogType::Warning, "unknown wait kind 9"));
    EXPECT_TRUE(Logged(engine::LogType::Log, "TutorialNode has no tutorial step"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "node kind \"Sparkle\""));
}

TEST_F(StoryFlowTest, AFlagWaitHoldsUntilATouchSetsTheFlagAndLinesCentreOnTheirLongestLine) {
    Play("Flag", EA::None);
    EXPECT_EQ(CurrentNodeName(), "F");
    RunFrames(100, 0.1);
    EXPECT_EQ(CurrentNodeName(), "F");
    EXPECT_FALSE(Story::VNSceneManager::Waiting_till_true);
    Tap();
    Frame();
    EXPECT_EQ(CurrentNodeName(), "Short");
    // The finished wait clears the flag for the next one.
    EXPECT_FALSE(Story::VNSceneManager::Waiting_till_true);

    // The longest piece between line breaks, tags left out, is 8 characters at the default size
    // 34 and a language other than English: x = -0.5 * 8 * (34 - 10).
    Frame();
    EXPECT_FLOAT_EQ(Screen()->lbl_Dialogue->transform()->localPosition().x, -96.0f);
    // A line wider than the box starts at the box's left edge.
    TypeOut();
    Tap();
    Frame();
    EXPECT_EQ(CurrentNodeName(), "Long");
    EXPECT_FLOAT_EQ(Screen()->lbl_Dialogue->transform()->localPosition().x,
                    -0.5f * static_cast<float>(Screen()->lbl_Dialogue->width()));
}

TEST_F(StoryFlowTest, TheTitleCardWaitsFiveSecondsBeforeItHides) {
    Play("Two", EA::None);
    Story::UICutSceneTitle* card = Screen()->cutSceneTitle.get();
    ASSERT_NE(card, nullptr);
    card->UiInit("EP 01", "Title");
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_EQ(card->Lbl_Episode->text(), "EP 01");
    card->StartCoroutine(card->WaitAndHide());
    RunFrames(49, 0.1);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    RunFrames(2, 0.1);
    EXPECT_FALSE(card->gameObject()->activeSelf());
}

TEST_F(StoryFlowTest, TheCutSceneLabelsTakeTheKoreanFontForKoreanAndTheJapaneseOneOtherwise) {
    for (const auto& [language, font] : {std::pair{engine::SystemLanguage::English, "GenEiGothicP-Bold"},
                                         std::pair{engine::SystemLanguage::Korean, "NanumSquareB"}}) {
        CFunc::SetLocalMemoryInt("UserLanguage", static_cast<int32_t>(language));
        Play("Two", EA::None);
        Frame();
        auto labels = Screen()->gameObject()->GetComponentsInChildren<engine::ui::UILabel>(true);
        ASSERT_FALSE(labels.empty());
        for (auto* label : labels) {
            ASSERT_TRUE(label->bitmapFont) << label->gameObject()->name();
            EXPECT_EQ(label->bitmapFont->name, font) << label->gameObject()->name();
        }
        UICutScene::SetActive(false);
        Frame();
    }
}

TEST_F(StoryFlowTest, EndActionsByCaller) {
    // The caller's action wins over the template's; NextConversation starts the queued key with
    // EndConversation whatever that template says.
    Play("Two", EA::NextConversation, "", "", "Next");
    Current()->Finish_Conversation();
    EXPECT_TRUE(UICutScene::GetActive());
    Frame();
    EXPECT_EQ(CurrentNodeName(), "N");
    EXPECT_EQ(Current()->endConversationAction, EA::EndConversation);
    Current()->Finish_Conversation();
    Frame();
    EXPECT_FALSE(UICutScene::GetActive());

    // The battle's end: the lobby queue goes on and the screen stays.
    Play("Two", EA::CustomBattleEndEvent);
    Current()->Finish_Conversation();
    EXPECT_TRUE(UICutScene::GetActive());
    EXPECT_TRUE(Logged(engine::LogType::Log, "Action : CustomBattleEndEvent"));
    UICutScene::SetActive(false);
    Frame();

    // GameStart marks the scene as seen and closes.
    Play("Two", EA::GameStart);
    Current()->Finish_Conversation();
    Frame();
    EXPECT_FALSE(UICutScene::GetActive());
    EXPECT_TRUE(CFunc::GetCutSceneSkipLocalSave("Two"));
}

// A caller's action wins anywhere; with none, a battle scene keeps the template's own and any other
// scene ends the story by closing the screen.
TEST_F(StoryFlowTest, TheEndActionByScene) {
    AddTemplates({{"Opening", R"({"endConversationAction": 60, "nodes": [{"kind": "DialogueNode", "name": "A", "text": "a"}]})"}});
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    auto* stage = managers->AddComponent<StageManager>();
    managers->AddComponent<Managers>();
    ASSERT_TRUE(Managers::I());
    struct Case {
        EUtil::SceneType scene;
        EA given, taken;
    };
    for (const Case c : {Case{EUtil::SceneType::BattleZone, EA::None, EA::CustomBattleEndEvent},
                         Case{EUtil::SceneType::BattleZone, EA::GameStart, EA::GameStart},
                         Case{EUtil::SceneType::Lobby, EA::None, EA::EndConversation},
                         Case{EUtil::SceneType::Lobby, EA::CustomLobbyEvent, EA::CustomLobbyEvent}}) {
        stage->CurrentSceneType(c.scene);
        Play("Opening", c.given);
        ASSERT_TRUE(Current());
        EXPECT_EQ(Current()->endConversationAction, c.taken)
            << static_cast<int>(c.scene) << " " << static_cast<int>(c.given);
        UICutScene::SetActive(false);
        Frame();
    }
}

// The screen made over a sped-up or paused scene plays at normal speed; a template may hide the
// background camera (and the backgrounds with it) or the dark backdrop for its whole story.
TEST_F(StoryFlowTest, TheStoryPlaysAtNormalSpeedAndATemplateMayHideTheBackgroundOrTheBackdrop) {
    AddTemplates({{"Bare", R"({"BgCamera": false, "DarkBG": true, "nodes": [{"kind": "DialogueNode", "name": "A", "text": "a"}]})"}});
    for (const float before : {0.0f, 3.0f}) {
        engine::Time::set_timeScale(before);
        Play("Two", EA::None);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << before;
        EXPECT_TRUE(Screen()->BGCamera->activeSelf());
        EXPECT_TRUE(Screen()->Bg_Back->activeSelf());
        UICutScene::SetActive(false);
        Frame();
    }
    Play("Bare", EA::None);
    EXPECT_EQ(CurrentNodeName(), "A");
    EXPECT_FALSE(Screen()->BGCamera->activeSelf());
    EXPECT_FALSE(Screen()->Bg_Back->activeSelf());
}

TEST_F(StoryFlowTest, AKeyWithoutATemplateLogsAndRunsItsEndAction) {
    Play("Nowhere", EA::EndConversation);
    Frame();
    EXPECT_TRUE(Logged(engine::LogType::Warning, "no conversation template for \"Nowhere\""));
    EXPECT_FALSE(UICutScene::GetActive());

    // With a queued key the end action still hands over to it.
    Play("Nowhere", EA::NextConversation, "", "", "Next");
    Frame();
    EXPECT_TRUE(UICutScene::GetActive());
    EXPECT_EQ(CurrentNodeName(), "N");
}

TEST_F(StoryFlowTest, ATemplateTheReaderRefusesRunsItsEndActionAsAMissingOneDoes) {
    AddTemplates({{"Cut", R"({"nodes": [{"kind": "DialogueNode", "name": "A", "dialo)"},
                  {"Misshapen", R"({"nodes": [{"kind": 3, "name": "A"}]})"}});
    for (const char* key : {"Cut", "Misshapen"}) {
        SCOPED_TRACE(key);
        ClearLogs();
        Play(key, EA::EndConversation);
        Frame();
        EXPECT_EQ(CountLogs(engine::LogType::Error, std::string("[Story] the conversation template ") + key), 1);
        EXPECT_FALSE(UICutScene::GetActive());
    }
}

TEST_F(StoryFlowTest, SkipDuringAChoiceClearsItAndPerformsTheEndAction) {
    Play("Choice", EA::GameStart);
    ASSERT_TRUE(Screen()->ChoicesShowing());
    // The log does not open over a choice.
    Story::VNSceneManager::scene_manager->LogOnClick();
    EXPECT_FALSE(Screen()->LogShowing());
    // A fade to black under way when the player skips does not leave the screen black.
    UI* root = UI::Inst();
    ASSERT_TRUE(root);
    root->StartCoroutine(root->FadeIn(1.0f));
    Frame();
    ASSERT_TRUE(root->obj_FadeScreen->activeSelf());
    Story::VNSceneManager::scene_manager->Skip();
    RunFrames(60, 0.05);
    EXPECT_FALSE(root->obj_FadeScreen->activeSelf());
    EXPECT_FALSE(UICutScene::GetActive());
    EXPECT_TRUE(CFunc::GetCutSceneSkipLocalSave("Choice"));
}

TEST_F(StoryFlowTest, AnAnsweredChoiceFeedsTheAnsweringLineAndTheLog) {
    Play("Choice", EA::None);
    ASSERT_EQ(Screen()->choiceRows.size(), 2u);
    EXPECT_EQ(Screen()->choiceRows[1]->name(), "1");
    // The pointing hand stands on the first answer only.
    EXPECT_TRUE(Screen()->choiceRows[0]->transform()->Find("obj_Hand")->gameObject()->activeSelf());
    EXPECT_FALSE(Screen()->choiceRows[1]->transform()->Find("obj_Hand")->gameObject()->activeSelf());
    Screen()->OnClick_Choice(Screen()->choiceRows[1].get());
    EXPECT_FALSE(Screen()->ChoicesShowing());
    EXPECT_EQ(CurrentNodeName(), "Answer");
    // The rows leave one after the other (0.2 s each) and a second answer is not taken meanwhile.
    ASSERT_EQ(Screen()->choiceRows.size(), 2u);
    Screen()->OnClick_Choice(Screen()->choiceRows[0].get());
    EXPECT_EQ(CurrentNodeName(), "Answer");
    RunFrames(3, 0.1);
    EXPECT_EQ(Screen()->choiceRows.size(), 2u);
    RunFrames(3, 0.1);
    EXPECT_TRUE(Screen()->choiceRows.empty());
    auto* answer = dynamic_cast<Story::DialogueNode*>(Current()->Get_Current_Node());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->localized_key, "Ans_B");
    EXPECT_EQ(answer->talkingVoiceString, "Ans_B");
    const auto logs = Current()->GetCurrentLogs();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].Icon, "Icon_God_S");
}

TEST_F(StoryFlowTest, AutomaticModeWaits) {
    CFunc::SetCutSceneAuto(true);
    // One choice is taken after 3 s, two after 5 s; always the first.
    struct Case {
        const char* key;
        double limit;
    };
    for (const Case c : {Case{"OneChoice", 3.0}, Case{"Choice", 5.0}}) {
        Play(c.key, EA::None);
        Screen()->isAuto = true;
        RunFrames(static_cast<int>(c.limit / 0.1) - 1, 0.1);
        EXPECT_TRUE(Screen()->ChoicesShowing()) << c.key;
        // The countdown shows the last second and its bar is nearly full.
        EXPECT_TRUE(Screen()->choiceTimer->activeSelf()) << c.key;
        EXPECT_EQ(Screen()->lbl_Timer->text(), "1") << c.key;
        EXPECT_GT(Screen()->timerBar->value(), 0.9f) << c.key;
        RunFrames(2, 0.1);
        EXPECT_FALSE(Screen()->ChoicesShowing()) << c.key;
        // Taken as by a touch: the first row shows its selected mark while the rows leave.
        ASSERT_FALSE(Screen()->choiceRows.empty()) << c.key;
        EXPECT_TRUE(Screen()->choiceRows[0]->transform()->Find("On")->gameObject()->activeSelf()) << c.key;
        auto* choice = dynamic_cast<Story::SelectDialogueNode*>(Current()->all_nodes[0].get());
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->selected, 0) << c.key;
    }
    // Outside the automatic mode the choices wait with no countdown.
    Play("Choice", EA::None);
    Screen()->isAuto = false;
    RunFrames(60, 0.1);
    EXPECT_TRUE(Screen()->ChoicesShowing());
    EXPECT_FALSE(Screen()->choiceTimer->activeSelf());
    Screen()->isAuto = true;

    // A voiced line moves on at clip length + 1 s from its start, typing or not.
    Play("Voiced", EA::None);
    RunFrames(49, 0.1);
    EXPECT_EQ(CurrentNodeName(), "V");
    auto* voiced = dynamic_cast<Story::DialogueNode*>(Current()->Get_Current_Node());
    EXPECT_TRUE(voiced->done_voice_clip);  // the clip has ended at 4 s
    RunFrames(2, 0.1);
    EXPECT_EQ(CurrentNodeName(), "W");

    // Without a voice: Limit_AutoTime after the typing ends; opening the log cancels the move, and
    // closing it turns the mode on again with a press that moves the complete line on.
    Play("Two", EA::None);
    TypeOut();
    RunFrames(20, 0.1);
    EXPECT_EQ(CurrentNodeName(), "Line_01");
    Story::VNSceneManager::scene_manager->LogOnClick();
    EXPECT_TRUE(Screen()->LogShowing());
    EXPECT_FALSE(Screen()->isAuto);
    RunFrames(20, 0.1);
    EXPECT_EQ(CurrentNodeName(), "Line_01");
    Screen()->OnClick_LogExit();
    EXPECT_TRUE(Screen()->isAuto);
    EXPECT_EQ(CurrentNodeName(), "Line_02");
}

TEST_F(StoryFlowTest, TypingSpeedsAndTheTouchesOfALineInTheAutomaticMode) {
    AddTemplates({{"Speeds", R"({"nodes": [
        {"kind": "DialogueNode", "name": "Slow", "text": "ab", "defaultDialoug_speed": 1},
        {"kind": "DialogueNode", "name": "Custom", "text": "ab", "customDialougSpeed": true, "dialoug_speed": 4},
        {"kind": "WaitNode", "name": "Hold", "waiting_for": 1}]})"},
                  {"AutoTouches", R"({"nodes": [
        {"kind": "DialogueNode", "name": "Plain", "text": "plain", "isTextAnimate": false},
        {"kind": "DialogueNode", "name": "Typed", "text": "typed line"},
        {"kind": "DialogueNode", "name": "NoKey", "dialogue_from": 1, "text": "authored", "isTextAnimate": false},
        {"kind": "WaitNode", "name": "Hold", "waiting_for": 1}]})"}});
    // Speed class 1: a second a character; a custom speed: its characters a second.
    Play("Speeds", EA::None);
    EXPECT_EQ(Dialogue(), "a");
    RunFrames(9, 0.1);
    EXPECT_EQ(Dialogue(), "a");
    RunFrames(2, 0.1);
    EXPECT_EQ(Dialogue(), "ab");
    TypeOut();
    Tap();
    ASSERT_EQ(CurrentNodeName(), "Custom");
    EXPECT_EQ(Dialogue(), "a");
    RunFrames(2, 0.1);
    EXPECT_EQ(Dialogue(), "a");
    RunFrames(1, 0.1);
    EXPECT_EQ(Dialogue(), "ab");

    // In the automatic mode a line shown at once does not move on by itself: the first touch
    // completes it, the second finishes it; so do two quick touches on a line being typed.
    CFunc::SetCutSceneAuto(true);
    Play("AutoTouches", EA::None);
    Screen()->isAuto = true;
    RunFrames(50, 0.1);
    EXPECT_EQ(CurrentNodeName(), "Plain");
    Tap();
    EXPECT_EQ(CurrentNodeName(), "Plain");
    EXPECT_TRUE(Screen()->btnNext->activeSelf());
    Tap();
    ASSERT_EQ(CurrentNodeName(), "Typed");
    EXPECT_NE(Dialogue(), "typed line");
    Tap();
    EXPECT_EQ(Dialogue(), "typed line");
    EXPECT_EQ(CurrentNodeName(), "Typed");
    Tap();
    ASSERT_EQ(CurrentNodeName(), "NoKey");
    // A line that looks its text up by a key it lacks logs and shows its authored text.
    EXPECT_TRUE(Logged(engine::LogType::Error, "Localized key is null. Please enter a key"));
    EXPECT_EQ(Dialogue(), "authored");
    // Resumed after a skip, the mode is on again without a press: the line is left as it was.
    auto* line = dynamic_cast<Story::DialogueNode*>(Current()->Get_Current_Node());
    ASSERT_TRUE(line);
    Screen()->BeforeAutoMode();
    EXPECT_FALSE(Screen()->isAuto);
    Screen()->SkipFinishAfterAutoMode();
    EXPECT_TRUE(Screen()->isAuto);
    EXPECT_TRUE(CFunc::GetCutSceneAuto());
    EXPECT_FALSE(line->done_printing);
    EXPECT_EQ(CurrentNodeName(), "NoKey");
}

TEST_F(StoryFlowTest, ClosingTheScreenUnloadsTheTemplatesAndInTheLobbyTheEffectsUnlessPlayedByKey) {
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    StageManager* stage = managers->AddComponent<StageManager>();
    managers->AddComponent<Managers>();
    ASSERT_TRUE(Managers::I());
    auto loaded = [](const char* name) { return engine::AssetBundle::Find(name) != nullptr; };
    struct Case {
        EUtil::SceneType scene;
        bool byKey;
        bool effectsStay;
    };
    using Scene = EUtil::SceneType;
    int closes = 0;
    for (const Case c : {Case{Scene::Lobby, false, false}, Case{Scene::Lobby, true, true},
                         Case{Scene::BattleZone, false, true}}) {
        const std::string label = std::to_string(static_cast<int32_t>(c.scene)) + (c.byKey ? " by key" : "");
        stage->CurrentSceneType(c.scene);
        for (const char* name : {"action_fx", "storyprefab_01", "ui_story"})
            if (!loaded(name)) engine::AssetBundle::Load(name);
        if (c.byKey)
            ASSERT_TRUE(Managers::CurrentStage()->PlayBattleCutScene("Two", "", "", static_cast<int32_t>(EA::None), ""));
        else
            Play("Two", EA::None);
        // Opening it again finds the open screen.
        UICutScene::SetActive(true);
        EXPECT_EQ(engine::Object::FindObjectsOfType<UICutScene>().size(), 1u) << label;
        UICutScene::SetActive(false);
        Frame();
        EXPECT_EQ(loaded("action_fx"), c.effectsStay) << label;
        EXPECT_FALSE(loaded("storyprefab_01")) << label;
        EXPECT_TRUE(loaded("ui_story")) << label;
        EXPECT_EQ(CountLogs(engine::LogType::Log, "ConversationManager Unload !!!!!!!storyprefab_01"), ++closes)
            << label;
    }
    // Closing again with no screen open does nothing.
    UICutScene::SetActive(false);
    EXPECT_EQ(UICutScene::GetInst(), nullptr);
}

TEST_F(StoryFlowTest, TheLogShowsTheLinesWithTextAndScrollsToTheNewestOnlyWhenItOverflows) {
    Play("Two", EA::None);
    std::vector<Story::LogEntry> lines(3, Story::LogEntry{"a line", "Speaker", "", ""});
    lines.push_back(Story::LogEntry{"", "Speaker", "", ""});  // no text: no row
    Screen()->Initailze(lines);
    EXPECT_EQ(Screen()->logGrid->transform()->childCount(), 3);
    RunFrames(3, 0.1);
    EXPECT_EQ(Screen()->vPos.y, 0.0f);  // three rows fit the panel

    Screen()->Initailze(std::vector<Story::LogEntry>(20, Story::LogEntry{"a line", "Speaker", "", ""}));
    EXPECT_EQ(Screen()->logGrid->transform()->childCount(), 20);
    RunFrames(3, 0.1);
    EXPECT_GT(Screen()->vPos.y, 0.0f);
    // The newest row is inside the panel's clip region.
    const auto* panel = Screen()->sv_Log->panel();
    const auto last = Screen()->logGrid->transform()->GetChild(19);
    const float y = last->localPosition().y + Screen()->logGrid->transform()->localPosition().y;
    const auto clip = panel->finalClipRegion();
    EXPECT_GE(y, clip.y - clip.w / 2 - 1.0f);
    EXPECT_LE(y, clip.y + clip.w / 2 + 1.0f);
}

TEST_F(StoryFlowTest, TheOpenLogTakesTheTouchesItsRowsAreOnTopAndNameTheirSpeakers) {
    TextStore::EnsureLoaded();
    TextStore::Install({{"Dat_Me", std::vector<std::string>(TextStore::TableLanguages().size(), "Me")}});
    Play("Two", EA::None);
    TypeOut();
    // A speaker given by name, and a choice's speaker, which the entry already holds localized.
    Screen()->Initailze({Story::LogEntry{"a line", "Aria", "V_01", ""},
                         Story::LogEntry{"picked", qoLocalization::Get("Dat_Me"), "", "Icon_God_S"}});
    ASSERT_EQ(Screen()->logGrid->transform()->childCount(), 2);
    auto row = [&](int i) { return Screen()->logGrid->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_TutoLog>(); };
    ASSERT_TRUE(row(0) && row(1));
    EXPECT_EQ(row(0)->label_Name->text(), "Aria");
    EXPECT_EQ(row(1)->label_Name->text(), "Me");
    // A name is no text key: it is not reported missing from the tables.
    EXPECT_FALSE(Logged(engine::LogType::Warning, "missing text: Aria"));
    EXPECT_FALSE(Logged(engine::LogType::Warning, "missing text: Me"));
    Frame();
    // The rows' buttons take their touches over the log's backdrop; the box under the log does not.
    engine::GameObject* box = engine::ui::UIDriver::FindShowing("UICutScene/UIStory/DialogueBox/Btn_Dialogue");
    ASSERT_TRUE(box);
    EXPECT_TRUE(engine::ui::UIDriver::Click(row(0)->btn_Voice.get()));
    EXPECT_FALSE(engine::ui::UIDriver::Click(box));
    EXPECT_EQ(CurrentNodeName(), "Line_01");
    Screen()->OnClick_LogExit();
    Frame();
    EXPECT_TRUE(engine::ui::UIDriver::Click(box));
    EXPECT_EQ(CurrentNodeName(), "Line_02");
}

}  // namespace

}  // namespace story_flow_test

#include "engine/Templates.h"
#include "story/UIListItem_Play.h"
#include "ui/framework/UICommonPopup.h"

namespace story_flow_test {

namespace {

TEST_F(StoryFlowTest, AReplayRowPlaysTheStagesScenesItHasAndItsRecallOnlyAsks) {
    engine::GameObject* go = engine::Templates::Instantiate("listitem/ListItem_Play");
    ASSERT_TRUE(go);
    auto* row = go->GetComponent<UIListItem_Play>();
    ASSERT_TRUE(row);
    row->UiInit(0, "Two", "", false, 1, 2);
    EXPECT_TRUE(row->obj_PlayStart->activeSelf());
    EXPECT_FALSE(row->obj_PlayEnd->activeSelf());  // no end scene
    EXPECT_FALSE(row->btn_PlayStartCutScene->activeSelf());
    EXPECT_TRUE(row->obj_PlayStartCutSceneDisable->activeSelf());
    row->OnClickPlayRecall();  // a row of no stage ignores the press
    EXPECT_FALSE(UICommonPopup::GetActive());
    row->OnClickPlayEndCutScene();  // no key: nothing plays
    EXPECT_FALSE(Story::IsCutSceneOpen());

    row->UiInit(1010001, "Two", "Next", true, 1, 2);
    EXPECT_TRUE(row->btn_PlayStartCutScene->activeSelf());
    EXPECT_FALSE(row->obj_PlayEndCutSceneDisable->activeSelf());
    row->OnClickPlayRecall();
    EXPECT_TRUE(UICommonPopup::GetActive());
    UICommonPopup::SetActive(false);
    row->OnClickPlayStartCutScene();
    Frame();
    EXPECT_TRUE(Story::IsCutSceneOpen());
    EXPECT_EQ(CurrentNodeName(), "Line_01");

    auto* button = engine::GameObject::Create("CutSceneTest")->AddComponent<CutSceneTest>();
    EXPECT_EQ(button->key, "Stage01/TestCut");
    button->key = "Next";
    button->OnClick();
    Frame();
    EXPECT_EQ(CurrentNodeName(), "N");
}

}  // namespace

}  // namespace story_flow_test
