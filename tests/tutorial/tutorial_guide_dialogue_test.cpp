// The guide dialogue: the line typed with its tags closed at every frame, a touch that completes
// it and a second that ends the step, the nickname placeholder, the emphasis that keeps the
// screen undimmed, and the music lowered in memory only (a skipped guide leaves the stored
// volume as it was).
#include <gtest/gtest.h>

#include "TutorialTestSupport.h"
#include "core/CFunc.h"
#include "core/LocalSettingKeys.h"
#include "sound/qoPlaySound.h"
#include "engine/Audio.h"
#include "engine/Material.h"
#include "engine/Templates.h"
#include "engine/SkeletonAnimation.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "engine/device/PlayerPrefs.h"
#include "tutorial/GuideDialogue.h"
#include "ui/framework/InitSetting.h"

namespace tutorial_guide_dialogue_test {

namespace {

using Tutorial::UICutScene_Ingame;

// Guide template most tests here start from. Fast, Slow and Nick each exercise a different typing
// speed (unset, 1 and 0), Close runs without waiting for a touch, and End waits on an action so a
// test can look at the state after the guide. Only Fast names a TutorialSkipKey, so a skip without
// a key from Fast lands on End and jumps over Close. Nick and End carry a Key, which is what a
// skip by key looks for.
constexpr const char* kGuide = R"({"TutorialType": 10, "steps": [
  {"kind": "GuideDialogueSequence", "name": "Fast", "text": "Txt_Guide_Fast", "BG": true, "FadeOutBgm": true, "TutorialSkipKey": "End"},
  {"kind": "GuideDialogueSequence", "name": "Slow", "text": "Txt_Guide_Slow", "dialogue_speed": 1},
  {"kind": "GuideDialogueSequence", "name": "Nick", "Key": "Nick", "text": "Txt_Guide_Nick", "addDialouges": [0], "dialogue_speed": 0},
  {"kind": "DisableDialogueSequence", "name": "Close"},
  {"kind": "ActionWaitSequence", "name": "End", "Key": "End", "waitAction": 10}]})";

// Every shown line begins with this colour code. Its closing [-] is appended only once the whole
// line is out, so an expected text without [-] means the line is still being typed.
constexpr const char* kColour = "[4f301a]";

// Sets up the texts, the tutorial row and the template the tests share. Several of the hooks and
// volumes it touches are static, so whatever a test changes there has to be put back before the
// next one runs.
class TutorialGuideDialogueTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        // The lambda reads nick_ each time it is called, so a test can change the name after
        // SetUp, as long as it does so before the line is shown. It captures the fixture itself,
        // which is why TearDown must clear the source before the fixture goes away.
        CFunc::PlayerNickNameSource = [this] { return nick_; };
        TextStore::SetBuiltInLoader([] {
            // Gives both text columns of a row the same string, so the expected texts do not
            // depend on which of the two is selected.
            auto line = [](std::string text) { return std::vector<std::string>{text, text}; };
            return TextStore::BuiltInTexts{TextStore::TableLanguages(),
                                           {{"Txt_Guide_Fast", line("[b]Hi[/b] there")},
                                            {"Txt_Guide_Slow", line("abc")},
                                            {"Txt_Guide_Nick", line("Hello {0}")},
                                            {"Txt_Name_Summoner", line("Summoner")},
                                            {"Txt_Speaker_Aria", line("Aria")},
                                            {"txt_summon_formation", line("Ready for the line")},
                                            {"Txt_Summoned_Lobby", line("Glad to meet you")}}};
        });
        Rows(R"([{"id": 42, "startOption": 0, "param": 0, "startCondition": 0, "prefab": "Tuto_Guide", "rewardGroupId": 0}])");
        AddTemplates({{"Tuto_Guide", kGuide}});
    }
    // The volume rate and the nickname source are static and would leak into later tests. The unit
    // table is dropped here as well, because the summoned unit test fills it with its own rows.
    void TearDown() override {
        CFunc::VolumeReset();
        CFunc::PlayerNickNameSource = nullptr;
        TutorialTest::TearDown();
        UnitDataBase::ResetInstanceForTests();
    }
    // Dereferences the overlay and its box without a check, so call it only after a tutorial has
    // started.
    static UICutScene_Ingame& Box() { return *Tutorial::UITutorial::GetInst()->UITutorialDialogue(); }
    // The next button appears when the line is complete, so the tests use it as the sign that
    // typing has finished.
    static bool NextShown() { return Box().BtnNext->activeSelf(); }
    std::string nick_ = "Tester";
};

TEST_F(TutorialGuideDialogueTest, TheGuideCharacterChangesOnlyToAnAnimationItsSkeletonHas) {
    engine::GameObject* holder = engine::GameObject::Create("Box");
    UICutScene_Ingame* box = UICutScene_Ingame::Make(holder->transform());
    ASSERT_TRUE(box);
    // actor is still empty here, so this call has to return without touching a skeleton.
    box->SetChSkeletonAni("Pose_smile");  // no character: nothing
    engine::GameObject* model = engine::GameObject::Create("Guide");
    auto* skeleton = engine::GameObject::Create("Art", model->transform())->AddComponent<engine::SkeletonAnimation>();
    auto data = std::make_shared<engine::SkeletonData>();
    // Only these two names exist on the skeleton. Pose_cry, asked for at the end, is missing on
    // purpose.
    data->animations = {{"Pose_idle", 1.0f}, {"Pose_smile", 1.0f}};
    skeleton->AnimationName = "Pose_idle";
    skeleton->set_skeletonData(data);
    // The figure is put in by hand instead of through SetChar, so the test needs no prefab.
    // _aniName has to be set with it, because it is the animation the change blends from: the 0.4
    // mix is looked up for the pair Pose_idle to Pose_smile.
    box->actor = engine::Ref<engine::GameObject>(model);
    box->_aniName = "Pose_idle";
    box->SetChSkeletonAni("Pose_smile");
    ASSERT_TRUE(skeleton->state()->GetCurrent(0));
    EXPECT_EQ(skeleton->state()->GetCurrent(0)->animationName, "Pose_smile");
    EXPECT_FLOAT_EQ(skeleton->state()->GetMix("Pose_idle", "Pose_smile"), 0.4f);
    EXPECT_EQ(box->_aniName, "Pose_smile");
    // A refused change must leave both the track and _aniName alone. If _aniName moved to
    // Pose_cry, the box would no longer agree with what the skeleton plays.
    box->SetChSkeletonAni("Pose_cry");  // the skeleton lacks it
    EXPECT_EQ(skeleton->state()->GetCurrent(0)->animationName, "Pose_smile");
    EXPECT_EQ(box->_aniName, "Pose_smile");
}

// The guide's figure: kept while its name and place stay, rebuilt at another place (the old one
// hidden at once), drawn on the box's layer above its widgets and placed for the tutorial; the
// name plate of its place alone shows its speaker; an empty name clears every place and forgets
// the guide; a figure that does not load is named in an error and not asked for again at the
// same place.
TEST_F(TutorialGuideDialogueTest, TheGuideFigureStaysForItsPlaceAndMovesWithANewOne) {
    engine::Templates::Register("tutorial_test/guide_figure", [](engine::GameObject& root) {
        auto* placement = root.AddComponent<InitSetting>();
        placement->vUITutoPos = {0, -40, 0};
        placement->vUITutoScale = {0.8f, 0.8f, 1};
        engine::GameObject* figure = engine::GameObject::Create("figure", root.transform());
        figure->AddComponent<engine::SkeletonAnimation>();
        figure->AddComponent<engine::Renderer>();
    });
    AddFigure("Ch_Guide", "tutorial_test/guide_figure");
    engine::GameObject* holder = engine::GameObject::Create("Box");
    UICutScene_Ingame* box = UICutScene_Ingame::Make(holder->transform());
    ASSERT_TRUE(box);
    // Joins the letters of the visible name plates, so one comparison checks all three: "L" means
    // left is on and the other two are off, and an empty string means none is shown.
    auto plates = [box] {
        return std::string(box->obj_SpeakerLeft->activeSelf() ? "L" : "") + (box->obj_SpeakerCenter->activeSelf() ? "C" : "") +
               (box->obj_SpeakerRight->activeSelf() ? "R" : "");
    };
    auto figures = [](engine::GameObject* place) { return place->children().size(); };

    box->SetChar("Ch_Guide", Tutorial::GuidePosition::Left, "Txt_Speaker_Aria");
    engine::GameObject* first = box->actor.get();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform()->parent(), box->charPositionLeft->transform());
    EXPECT_EQ(plates(), "L");
    EXPECT_EQ(box->label_SpeakerLeft->text(), "Aria");
    // The drawn part is the child, so the layer is checked on the root and on the child. A child
    // left on its own layer would be missed by the overlay's camera even with the root set
    // correctly.
    engine::GameObject* figure = first->children().front().get();
    EXPECT_EQ(first->layer(), box->gameObject()->layer());
    EXPECT_EQ(figure->layer(), box->gameObject()->layer()) << "the overlay's camera draws it";
    auto* renderer = figure->GetComponent<engine::Renderer>();
    EXPECT_EQ(renderer->sortingLayerName, "UIPopupUp");
    EXPECT_EQ(renderer->sortingOrder, 2);
    EXPECT_FLOAT_EQ(first->transform()->localPosition().y, -40.0f) << "the tutorial's placement";

    // The flip doubles as a marker: a figure rebuilt by the next SetChar would come back with a
    // positive x scale. The empty speaker name in that call also leaves the left plate on.
    box->FlipGuildeChar(true);
    box->SetChar("Ch_Guide", Tutorial::GuidePosition::Left, "");
    EXPECT_EQ(box->actor.get(), first) << "same name and place: the figure stays, flipped as it was";
    EXPECT_LT(figure->transform()->localScale().x, 0.0f);
    EXPECT_EQ(plates(), "L");

    box->SetChar("Ch_Guide", Tutorial::GuidePosition::Right, "Txt_Speaker_Aria");
    ASSERT_TRUE(box->actor);
    EXPECT_EQ(box->actor->transform()->parent(), box->charPositionRight->transform());
    EXPECT_EQ(plates(), "R");
    // The replaced figure is hidden at once but leaves its parent only by the next frame, so the
    // children of the old place are counted after it.
    Frame();
    EXPECT_EQ(figures(box->charPositionLeft.get()), 0u) << "the old place is emptied";

    box->SetChar("", Tutorial::GuidePosition::Right, "");
    Frame();
    EXPECT_FALSE(box->actor);
    for (engine::GameObject* place : {box->charPositionLeft.get(), box->charPositionCenter.get(), box->charPositionRight.get()})
        EXPECT_EQ(figures(place), 0u) << place->name();

    // Same name and same place as before the clear. If the empty name had not reset what the box
    // remembers, this call would count as unchanged and no figure would be built.
    box->SetChar("Ch_Guide", Tutorial::GuidePosition::Right, "Txt_Speaker_Aria");
    engine::GameObject* shown = box->actor.get();
    ASSERT_TRUE(shown) << "the guide cleared by an empty name shows again at the place it had";
    EXPECT_EQ(shown->transform()->parent(), box->charPositionRight->transform());
    box->SetChar("Ch_Missing", Tutorial::GuidePosition::Center, "");
    EXPECT_TRUE(Logged(engine::LogType::Error, "SetChar _unit == null :Ch_Missing"));
    // Checked before the next Frame on purpose: shown is a raw pointer, and the frame is when a
    // replaced figure is removed.
    EXPECT_FALSE(shown->activeSelf()) << "the figure before leaves the screen at once";
    EXPECT_EQ(plates(), "");
    Frame();
    EXPECT_FALSE(box->actor);
    // Drops the error from the first attempt, so the check below can only find one logged by the
    // second call.
    ClearLogs();
    box->SetChar("Ch_Missing", Tutorial::GuidePosition::Center, "");
    EXPECT_FALSE(Logged(engine::LogType::Error, "SetChar _unit == null")) << "not asked for again";
    EXPECT_FALSE(box->actor);

    // With false the given size is applied; with true it is ignored and the box returns to its own
    // 32, even though 24 is passed again.
    box->SetDialogueTextSize(24, false);
    EXPECT_EQ(box->lbl_Dialogue->fontSize(), 24);
    box->SetDialogueTextSize(24, true);
    EXPECT_EQ(box->lbl_Dialogue->fontSize(), 32) << "the box's own size";
    engine::Object::DestroyImmediate(holder);
}

TEST_F(TutorialGuideDialogueTest, LinesTypeWithTheirTagsClosedAndTouchesCompleteThenEnd) {
    ASSERT_TRUE(C().TutorialStart("Tuto_Guide"));
    const std::string c = kColour;
    std::vector<std::string> shown{Box().shownText};
    // Records a text only when it differs from the last one, so frames without a new character add
    // nothing. The limit of 30 frames keeps the loop from running forever if the line never
    // completes.
    for (int i = 0; i < 30 && !NextShown(); ++i) {
        Frame();
        if (shown.back() != Box().shownText) shown.push_back(Box().shownText);
    }
    ASSERT_GE(shown.size(), 6u);
    EXPECT_EQ(shown[0], c) << "the colour code alone first";
    // A tag is closed in the same frame it opens, before it holds a letter: first [b][/b], then
    // [b]H[/b], then [b]Hi[/b]. The shown text therefore never contains an open bold tag.
    EXPECT_EQ(shown[1], c + "[b][/b]");
    EXPECT_EQ(shown[2], c + "[b]H[/b]");
    EXPECT_EQ(shown[3], c + "[b]Hi[/b]");
    EXPECT_EQ(shown.back(), c + "[b]Hi[/b] there[-]");
    EXPECT_TRUE(Box().BG->activeSelf());
    EXPECT_FLOAT_EQ(CFunc::IngameVolumeRate, 0.2f) << "the music is lowered from this line on";

    // The first touch on a complete line ends the step; the slow line takes a second a character.
    Box().OnClickNext();
    EXPECT_EQ(Current(), "Slow");
    // Runs 1.5 seconds of frames. At one second a character, "abc" needs longer than that, so the
    // line must still be incomplete when the touch comes.
    RunFrames(static_cast<int>(1.5 / kFrame));
    EXPECT_FALSE(NextShown());
    EXPECT_NE(Box().shownText, c + "abc[-]");
    Box().OnClickNext();
    EXPECT_EQ(Box().shownText, c + "abc[-]") << "a touch while typing shows the whole line";
    EXPECT_TRUE(NextShown());
    EXPECT_EQ(Current(), "Slow");
    Box().OnClickNext();

    // Speed 0 shows the line at once, the nickname in its place.
    EXPECT_EQ(Current(), "Nick");
    EXPECT_EQ(Box().shownText, c + "Hello Tester[-]");
    Box().OnClickNext();
    // One touch ends Nick and runs Close, which finishes by itself, so the current step is already
    // End.
    EXPECT_EQ(Current(), "End");
    EXPECT_FALSE(Box().gameObject()->activeSelf()) << "the close step hides the box";
    EXPECT_FLOAT_EQ(CFunc::IngameVolumeRate, 1.0f) << "and gives the music its volume back";
}

TEST_F(TutorialGuideDialogueTest, AGuestNicknameReadsAsTheSummonerAndASkipKeepsTheStoredVolume) {
    // A stored value that differs from the lowered rate of 0.2, so a write of the lowered volume
    // to the preferences would show up at the end.
    engine::PlayerPrefs::SetFloat(LocalSettingKeys::BGMSound, 0.7f);
    // A name of this form is replaced by the text of Txt_Name_Summoner, while "Tester" in the test
    // above is shown as it is.
    nick_ = "play_12345";
    ASSERT_TRUE(C().TutorialStart("Tuto_Guide"));
    Frame();
    EXPECT_FLOAT_EQ(CFunc::IngameVolumeRate, 0.2f);
    // No key is given, so the current step's TutorialSkipKey decides the target. Close is jumped
    // over, which means the hidden box below results from stopping Fast and not from the close
    // step.
    Group()->SkipTutorial();
    EXPECT_EQ(Current(), "End");
    EXPECT_FALSE(Box().gameObject()->activeSelf()) << "a stop hides the box";
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(LocalSettingKeys::BGMSound), 0.7f) << "the lowered volume is never stored";

    // A skip by key can also go back: Nick stands before End in the template.
    Group()->SkipTutorial("Nick");
    EXPECT_EQ(Current(), "Nick");
    EXPECT_EQ(Box().shownText, std::string(kColour) + "Hello Summoner[-]");
}

// A line's voice plays once on the overlay's voice source from the selected pack, at the voice
// volume, while the box's typing sound loops until the line is typed; a pack "none" (or no clip)
// types the line without voice and says so.
TEST_F(TutorialGuideDialogueTest, AVoiceLinePlaysFromThePackAndTheTypingSoundStopsWithTheLine) {
    // The typing clip is short and has to loop to cover a line, while the voice clip lasts longer
    // than the typing, so it can be seen playing on after the line is done.
    AddClip("sound", "Typing", 0.3f);
    AddClip("voicekr", "Guide_Voice_1", 2.0f);
    AddTemplates({{"Tuto_Voice", R"({"TutorialType": 10, "steps": [
      {"kind": "GuideDialogueSequence", "name": "Voiced", "text": "Txt_Guide_Slow", "dialogue_speed": 2, "talkingVoiceStr": "Guide_Voice_1"},
      {"kind": "GuideDialogueSequence", "name": "Unvoiced", "text": "Txt_Guide_Slow", "dialogue_speed": 0, "talkingVoiceStr": "Guide_Voice_1"},
      {"kind": "ActionWaitSequence", "name": "End", "waitAction": 10}]})"}});
    CFunc::SetSelectVoice("voicekr");
    qoVoiceSound::soundVolume(0.5f);
    ASSERT_TRUE(C().TutorialStart("Tuto_Voice"));
    engine::AudioSource* voice = Tutorial::UITutorial::GetInst()->TalkingAudio();
    ASSERT_TRUE(voice->clip());
    EXPECT_EQ(voice->clip()->name, "Guide_Voice_1");
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_FALSE(voice->loop);
    EXPECT_FLOAT_EQ(voice->volume(), 0.5f);
    engine::AudioSource* typing = Box().typingAudio.get();
    ASSERT_TRUE(typing && typing->clip());
    EXPECT_EQ(typing->clip()->name, "Typing");
    EXPECT_TRUE(typing->isPlaying() && typing->loop);
    for (int i = 0; i < 10 && !NextShown(); ++i) Frame();
    EXPECT_TRUE(NextShown());
    EXPECT_FALSE(typing->isPlaying()) << "the typing sound ends with the line";
    EXPECT_TRUE(voice->isPlaying()) << "the voice goes on after the line is typed";

    // The pack is switched before the touch, because the next step starts inside OnClickNext and
    // looks up its voice there. Both steps name the same clip, so only the pack makes the
    // difference.
    CFunc::SetSelectVoice("none");
    Box().OnClickNext();
    EXPECT_EQ(Current(), "Unvoiced");
    EXPECT_FALSE(voice->isPlaying()) << "the voice before is cut off";
    EXPECT_TRUE(Logged(engine::LogType::Log, "[AnimateText] audio is null : Guide_Voice_1"));
    // The voice volume set above is cached statically and would otherwise carry over into later
    // tests.
    qoVoiceSound::ResetVolumeCacheForTests();
}

// The voice ends with its line's step, whether the player touches on or the tutorial is skipped,
// even when what follows has no voice of its own.
TEST_F(TutorialGuideDialogueTest, AVoiceLineStopsWhenItsStepEndsOrIsSkipped) {
    // Five seconds is far longer than the test runs, so a silent source means the clip was stopped
    // and not that it ran out.
    AddClip("voicekr", "Guide_Voice_1", 5.0f);
    AddTemplates({{"Tuto_VoiceEnd", R"({"TutorialType": 10, "steps": [
      {"kind": "GuideDialogueSequence", "name": "Voiced", "text": "Txt_Guide_Slow", "dialogue_speed": 0, "talkingVoiceStr": "Guide_Voice_1", "TutorialSkipKey": "End"},
      {"kind": "GuideDialogueSequence", "name": "Voiced2", "Key": "Voiced2", "text": "Txt_Guide_Slow", "dialogue_speed": 0, "talkingVoiceStr": "Guide_Voice_1"},
      {"kind": "ActionWaitSequence", "name": "Quiet", "waitAction": 10},
      {"kind": "ActionWaitSequence", "name": "End", "Key": "End", "waitAction": 10}]})"}});
    CFunc::SetSelectVoice("voicekr");
    ASSERT_TRUE(C().TutorialStart("Tuto_VoiceEnd"));
    engine::AudioSource* voice = Tutorial::UITutorial::GetInst()->TalkingAudio();
    ASSERT_TRUE(voice->isPlaying());
    Group()->SkipTutorial();
    EXPECT_EQ(Current(), "End");
    EXPECT_FALSE(voice->isPlaying()) << "a skip cuts the voice off";

    // Goes back to a second voiced step, so the touch is tested on a voice that has started
    // afresh. The step after it has no voice, so no new clip can be what cuts the old one off.
    Group()->SkipTutorial("Voiced2");
    ASSERT_EQ(Current(), "Voiced2");
    Frame();  // the line types on the step's routine
    ASSERT_TRUE(NextShown());
    ASSERT_TRUE(voice->isPlaying());
    Box().OnClickNext();
    EXPECT_EQ(Current(), "Quiet");
    EXPECT_FALSE(voice->isPlaying()) << "touching on ends the voice with its line";
    qoVoiceSound::ResetVolumeCacheForTests();
}

// The summoned unit's own line: nothing while the summon granted no unit (the box keeps what it
// showed), the fixed formation line for a unit without a story row, its story's lobby line for one
// with a row; the figure and the name plate are the unit's.
TEST_F(TutorialGuideDialogueTest, TheSummonedUnitsLineComesFromItsStoryOrTheFixedTexts) {
    engine::Templates::Register("tutorial_test/summoned_figure", [](engine::GameObject& root) {
        engine::GameObject::Create("figure", root.transform())->AddComponent<engine::SkeletonAnimation>();
    });
    AddFigure("Ch_Guide", "tutorial_test/summoned_figure");
    // Builds a unit row in which only the id varies. meshName matches the figure registered above
    // and nameId gives the plate text "Aria", so both units look alike and differ only in having a
    // story row.
    const auto unit = [](int id) {
        return R"({"id": )" + std::to_string(id) + R"(, "nameId": "Txt_Speaker_Aria", "type": 1, "statId": 1,
            "statRTId": 5, "jobType": 1, "movePattern": "m", "movePatternP2": "", "moveJump": true, "attackJump": 1,
            "normalSkill": 501, "skill": 502, "allAttack": 0, "upgradeId": 100, "meshName": "Ch_Guide", "icon": "",
            "storyId": 0, "userTalkLink": "", "mainContents": "", "desc": "", "rarity": 3, "elevateId": 10,
            "combineOn": 1, "obtainBg": "", "maxUpgrade": 60})";
    };
    // Only 2002 gets a story row. Its summonFormation text reads "abc" and its summonLobby text
    // "Glad to meet you", so reading the wrong field would change the shown line.
    UnitDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"unit": [)" + unit(2001) + "," + unit(2002) + R"(],
        "unitStory": [{"id": 2002, "storyDetail": "", "skill01": "", "die": "", "upgrade_voice": "", "attack_voice": "",
            "damage_voice": "", "obtainUnit": "", "obtainUnitSub": "", "cv": "", "storySummary": "",
            "dispatch_voice": "", "title01_voice": "", "summonLobby": "Txt_Summoned_Lobby",
            "summonFormation": "Txt_Guide_Slow", "wait": []}]})"));
    AddTemplates({{"Tuto_Summoned", R"({"TutorialType": 10, "steps": [
      {"kind": "GuideDialogueSequence", "name": "Before", "text": "Txt_Guide_Slow", "dialogue_speed": 0},
      {"kind": "ConfirmGachaGuideDialogueSequence", "name": "NoUnit", "confirmDialogueType": 1},
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10},
      {"kind": "ConfirmGachaGuideDialogueSequence", "name": "Formation", "confirmDialogueType": 1, "dialogue_speed": 0},
      {"kind": "ConfirmGachaGuideDialogueSequence", "name": "Lobby", "confirmDialogueType": 0, "dialogue_speed": 0},
      {"kind": "ActionWaitSequence", "name": "End", "waitAction": 10}]})"}});
    const std::string c = kColour;
    ASSERT_TRUE(C().TutorialStart("Tuto_Summoned"));
    ASSERT_EQ(Current(), "Before");
    // This touch ends Before, and NoUnit starts and ends within the same call because the group
    // holds no unit id yet. The box must stay visible and unchanged through it.
    Box().OnClickNext();
    EXPECT_EQ(Current(), "Hold") << "no unit granted: the step ends at once";
    EXPECT_TRUE(Box().gameObject()->activeSelf());
    EXPECT_EQ(Box().shownText, c + "abc[-]") << "the box keeps the line before";

    // The id has to be in place before the report, since the report ends Hold and the Formation
    // step reads the id as it starts.
    Group()->SubCustomCheckParam = 2001;
    Report(Tutorial::WaitAction::UIFormationInit);
    ASSERT_EQ(Current(), "Formation");
    EXPECT_EQ(Box().shownText, c + "Ready for the line[-]") << "no story row: the fixed formation line";
    EXPECT_EQ(Box().guideCh, "Ch_Guide");
    EXPECT_EQ(Box().label_SpeakerLeft->text(), "Aria");

    // Set before the touch for the same reason: Lobby starts inside OnClickNext and would
    // otherwise still find 2001, which has no story row.
    Group()->SubCustomCheckParam = 2002;
    Box().OnClickNext();
    ASSERT_EQ(Current(), "Lobby");
    EXPECT_EQ(Box().shownText, c + "Glad to meet you[-]") << "the story row's lobby line";
    Box().OnClickNext();
    EXPECT_EQ(Current(), "End");
}

}  // namespace

}  // namespace tutorial_guide_dialogue_test
