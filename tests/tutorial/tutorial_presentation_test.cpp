// The presentation steps: the start banner and the wait on its button, the simple dialogue box
// (left on screen by a direct step, removed by its close step, its layouts by type, ended by the
// guide box's "next" too), the skip notice, a video already watched that is not shown again, a
// conversation step that waits for the conversation's end, and the first tutorial's built-in
// templates read from the content folder.
#include <gtest/gtest.h>

#include <fstream>

#include "TutorialTestSupport.h"
#include "core/CFunc.h"
#include "data/ReadDataManager.h"
#include "data/qoLocalization.h"
#include "tutorial/GuideDialogue.h"
#include "tutorial/TutorialPopups.h"
#include "engine/Texture.h"
#include "engine/ui/UILabel.h"
#include "story/UICutScene.h"
#include "screens/tutorial/PresentationSteps.h"
#include "screens/missions/UI7Days_RewardPopup.h"
#include "screens/spells/UIDirection_Spell.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UICommonPopup.h"

namespace tutorial_presentation_test {

namespace {

using Tutorial::UITutorial_DialoguePopup;

constexpr const char* kShow = R"({"TutorialType": 10, "steps": [
  {"kind": "UITutorialStartSequence", "name": "Banner"},
  {"kind": "ActionWaitSequence", "name": "WaitBanner", "waitAction": 90},
  {"kind": "SimpleDialogeSequence", "name": "Direct", "directNextSeq": true,
   "infos": {"type": 1, "titleStr": "Title_A", "descStr": "Desc_A"}},
  {"kind": "SimpleDialogeSequence", "name": "Waiting", "infos": {"type": 2, "charPosition": 2, "descStr": "Desc_B"}},
  {"kind": "DisableSimpleDialogSequence", "name": "CloseBox"},
  {"kind": "PlayVideoSequence", "name": "Video", "videoFileName": "Tuto_Movie", "isShowSkip": true},
  {"kind": "ActionWaitSequence", "name": "WaitVideo", "waitAction": 590},
  {"kind": "StartConversationSequence", "name": "Talk", "ConversationManager": "Tuto_Empty_Talk"},
  {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})";

class TutorialPresentationTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        AddTemplates({{"Tuto_Show", kShow}, {"Tuto_Empty_Talk", R"({"endConversationAction": 1, "nodes": []})"}});
    }
    static UITutorial_DialoguePopup* Box() {
        return UITutorial_DialoguePopup::GetActive() ? UITutorial_DialoguePopup::GetInst() : nullptr;
    }
    static std::string Text(const engine::Ref<engine::ui::UILabel>& l) { return l ? l->text() : std::string(); }
};

TEST_F(TutorialPresentationTest, BannerBoxVideoAndConversationHandTheTutorialOn) {
    CFunc::SetLocalMemoryBool("vPlay_Tuto_Movie", true);
    ASSERT_TRUE(C().TutorialStart("Tuto_Show"));
    EXPECT_EQ(Current(), "WaitBanner") << "the banner step ends at once";
    ASSERT_TRUE(Tutorial::UITutorialStart::GetActive());
    Tutorial::UITutorialStart::GetInst()->OnClick_Next();
    Frame();
    EXPECT_FALSE(Tutorial::UITutorialStart::GetActive());

    // The direct box stays on screen while the next box step waits for its button.
    EXPECT_EQ(Current(), "Waiting");
    ASSERT_TRUE(Box());
    EXPECT_FALSE(Box()->obj_TypeA->activeSelf()) << "the waiting step's character layout replaced the message";
    EXPECT_TRUE(Box()->obj_TypeB->activeSelf());
    EXPECT_TRUE(Box()->obj_CharRight->activeSelf());
    EXPECT_FALSE(Box()->obj_CharLeft->activeSelf());
    EXPECT_EQ(Text(Box()->label_TypeBDesc), "Desc_B");
    EXPECT_TRUE(Box()->BG->activeSelf()) << "a waiting box shows its background";
    Box()->OnClick_Next();

    // The close step removes the box; the watched video is not shown again and its end is
    // reported before the wait that follows, which therefore ends too.
    EXPECT_EQ(Current(), "Talk");
    ASSERT_TRUE(Story::IsCutSceneOpen());
    Frame();
    EXPECT_FALSE(Box());
    for (int i = 0; i < 10 && Current() == "Talk"; ++i) Frame();
    EXPECT_FALSE(Story::IsCutSceneOpen());
    EXPECT_EQ(Current(), "Hold") << "the conversation's end moves the tutorial on";
}

TEST_F(TutorialPresentationTest, TheNoticeStepEndsWhenItsAnimationHasPlayed) {
    AddTemplates({{"Tuto_Notice", R"({"steps": [
        {"kind": "UIDialogePopupSequence", "name": "Notice", "descKey": "Txt_Notice"},
        {"kind": "ActionWaitSequence", "name": "After", "Wait": true}]})"}});
    ASSERT_TRUE(C().TutorialStart(std::string("Tuto_Notice")));
    EXPECT_EQ(Current(), "Notice") << "the step waits for the notice";
    ASSERT_TRUE(Tutorial::UIDialoguePopup::GetInst());
    EXPECT_EQ(Tutorial::UIDialoguePopup::GetInst()->label_Desc->text(), qoLocalization::Get("Txt_Notice"));
    RunFrames(static_cast<int>(Tutorial::UIDialoguePopup::kAnimationSeconds / kFrame) + 2);
    EXPECT_FALSE(Tutorial::UIDialoguePopup::GetInst());
    EXPECT_EQ(Current(), "After");
}

TEST_F(TutorialPresentationTest, TheBoxLayoutFollowsItsType) {
    UITutorial_DialoguePopup* box = UITutorial_DialoguePopup::Inst();
    ASSERT_TRUE(box);
    using Type = UITutorial_DialoguePopup::DialogeType;
    box->SetUI({Type::typeOnlyMessage, {}, "", "Title_M", "Desc_M"});
    EXPECT_TRUE(box->obj_TypeA->activeSelf());
    EXPECT_FALSE(box->obj_TypeB->activeSelf());
    EXPECT_EQ(Text(box->label_Title), "Title_M");
    EXPECT_EQ(Text(box->label_TypeADesc), "Desc_M");
    // A type the box does not know hides both layouts and leaves the texts alone.
    box->SetUI({static_cast<Type>(3), {}, "", "Title_X", "Desc_X"});
    EXPECT_FALSE(box->obj_TypeA->activeSelf());
    EXPECT_FALSE(box->obj_TypeB->activeSelf());
    EXPECT_EQ(Text(box->label_Title), "Title_M");
    // Its button outside a box step does nothing.
    box->OnClick_Next();
}

// The guide dialogue box's "next" button, left on screen by a guide line, also ends a waiting
// simple box; a step that is no dialogue lets the touch pass.
TEST_F(TutorialPresentationTest, TheGuideBoxsNextEndsAWaitingSimpleBoxAndNothingElse) {
    AddTemplates({{"Tuto_BothBoxes", R"({"TutorialType": 10, "steps": [
  {"kind": "SimpleDialogeSequence", "name": "Waiting", "infos": {"type": 1, "descStr": "Desc_A"}},
  {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})"}});
    ASSERT_TRUE(C().TutorialStart("Tuto_BothBoxes"));
    ASSERT_EQ(Current(), "Waiting");
    Tutorial::UICutScene_Ingame* guideBox = Tutorial::UITutorial::GetInst()->UITutorialDialogue();
    ASSERT_TRUE(guideBox);
    guideBox->OnClickNext();
    EXPECT_EQ(Current(), "Hold");
    guideBox->OnClickNext();
    EXPECT_EQ(Current(), "Hold") << "a wait step takes no dialogue touch";
}

// The skip notice fills as many text labels as it has (entries beyond are dropped), keeps its own
// picture when the path names none, and closes before its OK action runs.
TEST_F(TutorialPresentationTest, TheSkipNoticeFillsItsLabelsAndClosesBeforeTheSkip) {
    using Notice = Tutorial::UISkipNoticePopup;
    Tutorial::TutorialSkipPopupInfo info;
    info.skipPopupType = Tutorial::TutorialSkipPopupInfo::SkipPopupType::SkipNoticePopup;
    info.titleTip = "Tip_Key";
    info.skipText = "Skip_Key";
    info.imagePath = "No_Such_Image";
    info.textInfos = {{"Text_1", {10, 20, 0}}, {"Text_2", {30, 40, 0}}, {"Text_3", {50, 60, 0}}};
    Notice* notice = Notice::Inst();
    ASSERT_TRUE(notice);
    ASSERT_GE(notice->label_TypeText.size(), 3u);
    const std::string thirdBefore = notice->label_TypeText[2]->text();
    notice->label_TypeText.resize(2);  // a layout with two text labels
    auto* image = notice->tex_Image->GetComponent<engine::ui::UITexture>();
    const auto own = std::make_shared<engine::Texture>();
    image->mainTexture = own;
    bool openAtSkip = true;
    int skips = 0;
    notice->Initialize(
        [&] {
            ++skips;
            openAtSkip = Notice::GetActive();
        },
        info);
    EXPECT_EQ(Text(notice->label_Tip), qoLocalization::Get("Tip_Key"));
    EXPECT_EQ(Text(notice->label_SkipText), qoLocalization::Get("Skip_Key"));
    EXPECT_EQ(Text(notice->label_TypeText[0]), qoLocalization::Get("Text_1"));
    EXPECT_EQ(notice->label_TypeText[1]->transform()->localPosition(), engine::Vector3(30, 40, 0));
    engine::Transform* third = notice->transform()->Find("label_TypeText2");
    ASSERT_TRUE(third);
    EXPECT_EQ(third->gameObject()->GetComponent<engine::ui::UILabel>()->text(), thirdBefore) << "no label for it";
    EXPECT_EQ(image->mainTexture, own) << "no picture of that name: the notice keeps its own";
    notice->OnClick_Confirm();
    EXPECT_EQ(skips, 1);
    EXPECT_FALSE(openAtSkip) << "the skip runs with no notice on screen";

    Notice::SetActive(true, [&] { ++skips; }, info);
    ASSERT_TRUE(Notice::GetActive());
    Notice::GetInst()->OnClick_Cancel();
    EXPECT_FALSE(Notice::GetActive());
    EXPECT_EQ(skips, 1) << "cancel skips nothing";
}

// A waiting box colours its background with the step's colours, [r, g, b, a], from the template;
// without them the defaults hold (dark, or almost clear when the colour is off).
TEST_F(TutorialPresentationTest, TheWaitingBoxTakesItsBackgroundColourFromTheStep) {
    AddTemplates({{"Tuto_Colours", R"({"TutorialType": 10, "steps": [
  {"kind": "SimpleDialogeSequence", "name": "Red", "enableColor": [1, 0, 0, 0.25], "infos": {"type": 1}},
  {"kind": "SimpleDialogeSequence", "name": "Off", "bgColorEnable": false, "infos": {"type": 1}},
  {"kind": "SimpleDialogeSequence", "name": "Plain", "infos": {"type": 1}},
  {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})"}});
    const auto bg = [&] { return Box()->BG->GetComponent<engine::ui::UISprite>()->color(); };
    ASSERT_TRUE(C().TutorialStart("Tuto_Colours"));
    ASSERT_EQ(Current(), "Red");
    EXPECT_FLOAT_EQ(bg().r, 1.0f);
    EXPECT_FLOAT_EQ(bg().a, 0.25f);
    Box()->OnClick_Next();
    ASSERT_EQ(Current(), "Off");
    EXPECT_FLOAT_EQ(bg().r, 0.0f);
    EXPECT_FLOAT_EQ(bg().a, 0.02f);
    Box()->OnClick_Next();
    ASSERT_EQ(Current(), "Plain");
    EXPECT_FLOAT_EQ(bg().a, 0.5f);
}

// The review question: a player who has reviewed is not asked, and the close is reported before
// the step ends, so the wait that follows finds it; otherwise either answer reports the close.
TEST_F(TutorialPresentationTest, TheReviewQuestionReportsItsCloseEitherWay) {
    AddTemplates({{"Tuto_Review", R"({"TutorialType": 10, "steps": [
      {"kind": "PopupOnSeqeuce", "name": "Ask", "onPopup": 2},
      {"kind": "ActionWaitSequence", "name": "WaitClose", "waitAction": 315},
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})"}});
    for (const bool reviewed : {true, false}) {
        SCOPED_TRACE(reviewed ? "reviewed" : "not reviewed");
        t->Userinfo->IsInAppReview = reviewed;
        ASSERT_TRUE(C().TutorialStart("Tuto_Review"));
        if (!reviewed) {
            EXPECT_EQ(Current(), "WaitClose");
            ASSERT_TRUE(UICommonPopup::GetActive()) << "the question is asked";
            UICommonPopup::GetInst()->OnBtnNo();
            RunFrames(2);
        }
        EXPECT_EQ(Current(), "Hold");
        C().TutorialEnd(true);
    }
}

// The popup-off step closes the seven-day guide when it is open and ends at once either way.
TEST_F(TutorialPresentationTest, ThePopupOffStepClosesTheGuideAndEndsAtOnce) {
    AddTemplates({{"Tuto_GuideOff", R"({"TutorialType": 10, "steps": [
      {"kind": "PopupOffSeqeuce", "name": "Off", "offPopup": 0},
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})"}});
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "guide open" : "no guide");
        if (open) {
            UI7Days_RewardPopup::Open();
            Frame();
            ASSERT_TRUE(UI7Days_RewardPopup::GetActive());
        }
        ASSERT_TRUE(C().TutorialStart("Tuto_GuideOff"));
        EXPECT_EQ(Current(), "Hold");
        Frame();
        EXPECT_FALSE(UI7Days_RewardPopup::GetActive());
        EXPECT_FALSE(UI7Days_RewardPopup::IsInst()) << "the guide is destroyed, not hidden";
        C().TutorialEnd(true);
    }
}

// The free mode: the collider step lets touches through (the controller says so) and takes them
// back; the banner step opens its banner with its title and the next one closes it.
TEST_F(TutorialPresentationTest, FreeModeAndTheBannerFollowTheirSteps) {
    AddTemplates({{"Tuto_Free", R"({"TutorialType": 10, "steps": [
      {"kind": "UICutSceneBoxColliderActiveSequence", "name": "Free", "bActive": false},
      {"kind": "BannerActiveSequence", "name": "BannerOn", "Active": true, "Title": "Banner_Title"},
      {"kind": "ActionWaitSequence", "name": "HoldFree", "waitAction": 10},
      {"kind": "BannerActiveSequence", "name": "BannerOff", "Active": false},
      {"kind": "UICutSceneBoxColliderActiveSequence", "name": "Lock", "bActive": true},
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 590}]})"}});
    ASSERT_TRUE(C().TutorialStart("Tuto_Free"));
    EXPECT_EQ(Current(), "HoldFree");
    EXPECT_TRUE(Tutorial::TutorialController::IsFreeTutorial());
    ASSERT_TRUE(Tutorial::UICutScene_Summonpopup::GetActive());
    EXPECT_EQ(Text(Tutorial::UICutScene_Summonpopup::GetInst()->label_Title), "Banner_Title");
    Report(Tutorial::WaitAction::UIFormationInit);
    Frame();
    EXPECT_EQ(Current(), "Hold");
    EXPECT_FALSE(Tutorial::TutorialController::IsFreeTutorial());
    EXPECT_TRUE(Tutorial::TutorialController::IsLockTutorial());
    EXPECT_FALSE(Tutorial::UICutScene_Summonpopup::GetActive());
}

// The spell-symbol presentation frees the overlay and takes the touches: its next button does
// nothing until touching is allowed, then it closes and the tutorial goes on with its overlay back.
TEST_F(TutorialPresentationTest, TheSpellSymbolClosesOnlyOnceTouchIsAllowed) {
    AddTemplates({{"Tuto_Symbol", R"({"TutorialType": 10, "steps": [
      {"kind": "ShowGetSymbolSequence", "name": "Symbol", "SymbolID": 1000002, "SkillID": [301, 303]},
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 590}]})"}});
    ASSERT_TRUE(C().TutorialStart("Tuto_Symbol"));
    Frame();
    ASSERT_TRUE(UIDirection_Spell::GetActive());
    UIDirection_Spell* p = UIDirection_Spell::GetInst();
    int shown = 0;
    for (engine::ui::UITexture* icon : p->Icon_Skill) shown += icon->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2) << "one icon a spell, the rest hidden";
    ASSERT_TRUE(Tutorial::UITutorial::GetActive());
    EXPECT_FALSE(Tutorial::UITutorial::GetInst()->BGCollider->activeSelf()) << "the overlay lets the touches through";
    p->OnClick_Next();
    Frame();
    EXPECT_TRUE(UIDirection_Spell::GetActive()) << "too early: nothing happens";
    EXPECT_EQ(Current(), "Symbol");
    RunFrames(static_cast<int>(2.6 / kFrame));
    UIDirection_Spell::GetInst()->OnClick_Next();
    RunFrames(2);
    EXPECT_FALSE(UIDirection_Spell::GetActive());
    EXPECT_EQ(Current(), "Hold");
    EXPECT_TRUE(Tutorial::UITutorial::GetInst()->BGCollider->activeSelf());
}

TEST(TutorialBuiltInTextTest, ReadsPlainNamesOnlyUnderItsFolder) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("tov-builtin-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Tutorial");
    std::ofstream(root / "Tutorial" / "Tutorial_1.json") << R"({"steps": []})";
    std::ofstream(root / "outside.json") << "{}";
    const GameAssetPtr found = ResourceLoader::BuiltInTextFile(root, "Tutorial/Tutorial_1");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->kind, GameAsset::Kind::Text);
    EXPECT_EQ(found->text, R"({"steps": []})");
    for (const char* path : {"Tutorial/../outside", "/Tutorial/Tutorial_1", "Tutorial//Tutorial_1", "Tutorial/",
                             "", "Tutorial/Tutorial_1.json", "Tutorial\\Tutorial_1", "Tutorial/Missing"})
        EXPECT_FALSE(ResourceLoader::BuiltInTextFile(root, path)) << path;
    std::filesystem::remove_all(root);
}

// The shipped introduction: every template of the first tutorial is read as a group, and every
// entry names a step kind this client knows.
TEST_F(TutorialPresentationTest, TheShippedIntroductionTemplatesAreWhole) {
    const std::filesystem::path root = std::filesystem::path(TOV_CONTENT_DIR) / "BuiltIn";
    for (const char* name : {"Tutorial/Tutorial_1", "Tutorial/Tutorial_2", "Tutorial/Tuto_Intro_Talk"}) {
        const GameAssetPtr a = ResourceLoader::BuiltInTextFile(root, name);
        ASSERT_TRUE(a) << name;
        auto tree = SocketJSONObject::Create(a->text);
        ASSERT_TRUE(tree && tree->IsObject()) << name;
    }
    for (const char* name : {"Tutorial/Tutorial_1", "Tutorial/Tutorial_2"}) {
        auto tree = SocketJSONObject::Create(ResourceLoader::BuiltInTextFile(root, name)->text);
        auto steps = tree->GetField("steps");
        ASSERT_TRUE(steps && steps->IsArray()) << name;
        for (const auto& e : steps->list()) {
            std::string kind;
            e->GetField(kind, "kind");
            engine::GameObject* go = engine::GameObject::Create("Probe");
            EXPECT_TRUE(Tutorial::AddStepOfKind(*go, kind)) << name << ": " << kind;
            engine::Object::DestroyImmediate(go);
        }
    }
}

// The steps that drive the screens register their kinds from their own files: each family's
// kind makes its own step through the tutorial's lookup, an unknown kind makes none, and a
// family's lookup cannot be registered a second time.
TEST_F(TutorialPresentationTest, TheScreenStepFamiliesAnswerTheirKinds) {
    for (const char* kind : {"LobbyClearSequence", "ShowGetSymbolSequence", "AlarmActiveSequence",
                             "ActiveButtonClickSequence", "SetUIItemSortSequence"}) {
        engine::GameObject* go = engine::GameObject::Create("Probe");
        Tutorial::TutorialSequence* step = Tutorial::AddStepOfKind(*go, kind);
        ASSERT_TRUE(step) << kind;
        EXPECT_EQ(step->Kind(), kind);
        engine::Object::DestroyImmediate(go);
    }
    engine::GameObject* go = engine::GameObject::Create("Probe");
    EXPECT_FALSE(Tutorial::AddStepOfKind(*go, "NoSuchSequence"));
    engine::Object::DestroyImmediate(go);
    EXPECT_FALSE(Tutorial::RegisterStepKinds(&Tutorial::AddPresentationStepOfKind));
    EXPECT_FALSE(Tutorial::RegisterStepKinds(nullptr));
}

}  // namespace

}  // namespace tutorial_presentation_test
