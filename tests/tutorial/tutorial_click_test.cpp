// The click steps: a lobby button step that ignores taps until its target shows, sizes its
// window around the target and presses the target's own button; the window parked off the
// screen after a click step; a release without a press it has seen ignored.
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/SkeletonAnimation.h"

#include "TutorialTestSupport.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIWidget.h"
#include "engine/Templates.h"
#include "screens/adventure/UIMode.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/tutorial/ClickSteps.h"
#include "sound/qoPlaySound.h"

namespace tutorial_click_test {

namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

constexpr AlarmPosition kButton = AlarmPosition::UIMakingPopup_Tab;

constexpr const char* kClicks = R"({"TutorialType": 10, "steps": [
  {"kind": "LobbyButtonClickSequence", "name": "PressIt", "AlarmPosition": 4105, "colliderScale": [150, 90, 0]},
  {"kind": "ClickAnywhere2Sequence", "name": "Release"},
  {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})";

class TutorialClickTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        target_ = engine::GameObject::Create("Target");
        // The target holds its button as a child, as a row does.
        engine::ui::Build::Button(target_, "Btn")->onClick.push_back([this] { ++pressed_; });
        target_->SetActive(false);
        TutorialFunc::RegisterTarget(kButton, [this](int32_t) { return target_; });
        Rows(R"([{"id": 43, "startOption": 0, "param": 0, "startCondition": 0, "prefab": "Tuto_Clicks", "rewardGroupId": 0}])");
        AddTemplates({{"Tuto_Clicks", kClicks}});
    }
    void TearDown() override {
        TutorialFunc::RegisterTarget(kButton, nullptr);
        TutorialTest::TearDown();
    }
    static engine::GameObject& Window() { return *Tutorial::UITutorial::GetInst()->clickPosSprite; }
    static engine::ui::UIWidget& WindowWidget() { return *Window().GetComponent<engine::ui::UIWidget>(); }
    engine::GameObject* target_ = nullptr;
    int pressed_ = 0;
};

TEST_F(TutorialClickTest, ALobbyClickWaitsForItsTargetPressesItAndParksTheWindow) {
    ASSERT_TRUE(C().TutorialStart("Tuto_Clicks"));
    RunFrames(2);
    Group()->OnClick(nullptr);
    EXPECT_EQ(Current(), "PressIt") << "a tap before the target shows presses nothing";
    EXPECT_EQ(pressed_, 0);

    target_->transform()->set_position({200, 100, 0});
    target_->SetActive(true);
    Frame();
    EXPECT_EQ(Window().transform()->position(), engine::Vector3(200, 100, 0));
    EXPECT_EQ(WindowWidget().width(), 150);
    EXPECT_EQ(WindowWidget().height(), 90);
    Group()->OnClick(nullptr);
    EXPECT_EQ(pressed_, 1) << "the click performs the target's own action";
    EXPECT_EQ(Current(), "Release");
    EXPECT_EQ(Window().transform()->position(), engine::Vector3(0, 0, 0)) << "the next step covers the screen";

    // A release with no press seen does nothing; a press and its release end the step.
    Group()->OnPress(nullptr, false);
    EXPECT_EQ(Current(), "Release");
    Group()->OnPress(nullptr, true);
    Group()->OnPress(nullptr, false);
    EXPECT_EQ(Current(), "Hold");
    EXPECT_EQ(Window().transform()->position(), engine::Vector3(1000, 1000, 0)) << "parked off the screen";
    EXPECT_EQ(WindowWidget().width(), 200);
    Group()->OnClick(nullptr);
    EXPECT_EQ(Current(), "Hold") << "a click while no click step is current does nothing";
}

TEST_F(TutorialClickTest, TheBackKeyQuestionsNameTheGoToLobbyClickAndTheSimplePopupStep) {
    AddTemplates({{"Tuto_Back", R"({"TutorialType": 10, "steps": [
      {"kind": "LobbyButtonClickSequence", "name": "Other", "AlarmPosition": 4105},
      {"kind": "LobbyButtonClickSequence", "name": "ToLobby", "AlarmPosition": 70},
      {"kind": "TutorialSimplePopupSequence", "name": "Simple"}]})"}});
    EXPECT_FALSE(Tutorial::TutorialController::IsBtnEndGameSequence());  // no tutorial
    EXPECT_FALSE(Tutorial::TutorialController::IsSimplePopupSequence());
    ASSERT_TRUE(C().TutorialStart("Tuto_Back"));
    Frame();
    ASSERT_EQ(Current(), "Other");
    EXPECT_FALSE(Tutorial::TutorialController::IsBtnEndGameSequence());
    Group()->NextSequence();
    ASSERT_EQ(Current(), "ToLobby");
    EXPECT_TRUE(Tutorial::TutorialController::IsBtnEndGameSequence());
    EXPECT_FALSE(Tutorial::TutorialController::IsSimplePopupSequence());
    Group()->NextSequence();
    ASSERT_EQ(Current(), "Simple");
    EXPECT_FALSE(Tutorial::TutorialController::IsBtnEndGameSequence());
    EXPECT_TRUE(Tutorial::TutorialController::IsSimplePopupSequence());
}

// The player's tap on the overlay's window is itself a button's click: the target's action must
// still run (a press of another button inside a click is ignored by the widgets).
TEST_F(TutorialClickTest, ATapOnTheWindowPressesTheTarget) {
    ASSERT_TRUE(C().TutorialStart("Tuto_Clicks"));
    target_->SetActive(true);
    Frame();
    auto* window = Window().GetComponent<engine::ui::UIButton>();
    ASSERT_TRUE(window);
    window->OnClick();
    EXPECT_EQ(pressed_, 1);
    EXPECT_EQ(Current(), "Release");
}

// A click step's sound: the template's named clip, else the target button's own click player;
// the real button step plays its named clip on the press.
TEST_F(TutorialClickTest, AClickPlaysTheStepsSoundElseTheTargetButtonsOwn) {
    AddClip("sound", "Tuto_Click", 0.4f);
    AddTemplates({{"Tuto_Sounds", R"({"TutorialType": 10, "steps": [
      {"kind": "LobbyButtonClickSequence", "name": "Named", "AlarmPosition": 4105, "ClickSound": "Tuto_Click"},
      {"kind": "LobbyButtonClickSequence", "name": "Own", "AlarmPosition": 4105},
      {"kind": "ActiveButtonClickSequence", "name": "Real", "AlarmPosition": 4105, "ClickSound": "Tuto_Click"},
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})"}});
    const auto& shots = engine::Audio::OneShotSource()->oneShots();
    auto lastShot = [&] { return shots.empty() || !shots.back().clip ? std::string() : shots.back().clip->name; };
    // The target is the button itself, with its own click sound.
    auto* own = target_->GetComponentInChildren<engine::ui::UIButton>(true);
    ASSERT_TRUE(own);
    own->gameObject()->AddComponent<qoPlaySound>()->saveclip = engine::MakeAudioClip("Btn_Own", 0.2f);
    TutorialFunc::RegisterTarget(kButton, [own](int32_t) { return own->gameObject(); });
    target_->SetActive(true);
    ASSERT_TRUE(C().TutorialStart("Tuto_Sounds"));
    Frame();
    size_t before = shots.size();
    Group()->OnClick(nullptr);
    ASSERT_EQ(Current(), "Own");
    ASSERT_EQ(shots.size(), before + 1) << "the named clip only";
    EXPECT_EQ(lastShot(), "Tuto_Click");

    Frame();
    before = shots.size();
    Group()->OnClick(nullptr);
    ASSERT_EQ(Current(), "Real");
    ASSERT_EQ(shots.size(), before + 1);
    EXPECT_EQ(lastShot(), "Btn_Own");

    Frame();
    before = shots.size();
    own->OnClick();
    EXPECT_EQ(Current(), "Hold");
    std::vector<std::string> played;
    for (size_t i = before; i < shots.size(); ++i) played.push_back(shots[i].clip ? shots[i].clip->name : "");
    EXPECT_EQ(played, (std::vector<std::string>{"Tuto_Click"})) << "the step's named clip on the real press";
}

// The real button step: the player presses the target's own button, which then runs its own
// action once; a tutorial stopped while the step waits gives the button its own list back.
TEST_F(TutorialClickTest, ARewiredButtonRunsItsOwnActionOnceAndComesBackAfterAStop) {
    AddTemplates({{"Tuto_RealButton", R"({"TutorialType": 10, "steps": [
      {"kind": "ActiveButtonClickSequence", "name": "PressReal", "AlarmPosition": 4105},
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})"}});
    engine::ui::UIButton* real = target_->GetComponentInChildren<engine::ui::UIButton>(true);
    ASSERT_TRUE(real);
    target_->SetActive(true);
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stopped" : "pressed");
        pressed_ = 0;
        ASSERT_TRUE(C().TutorialStart("Tuto_RealButton"));
        Frame();
        EXPECT_EQ(Current(), "PressReal");
        if (stop) {
            C().TutorialEnd(true);
        } else {
            real->OnClick();
            EXPECT_EQ(Current(), "Hold");
            EXPECT_EQ(pressed_, 1) << "the button's own action runs once, not the step again";
            C().TutorialEnd(true);
        }
        pressed_ = 0;
        real->OnClick();
        EXPECT_EQ(pressed_, 1) << "the button has its own list back";
    }
}

// The inventory unlock shows the left menu's lock for 1.5 s, then hides it and goes on; with
// unlockInven clear the step plays nothing and holds the tutorial.
TEST_F(TutorialClickTest, TheInventoryUnlockShowsTheLockForAMomentThenGoesOn) {
    AddTemplates({{"Tuto_Unlock", R"({"TutorialType": 10, "steps": [
      {"kind": "UnlockToggleSequence", "name": "Unlock"},
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})"},
                  {"Tuto_NoUnlock", R"({"TutorialType": 10, "steps": [
      {"kind": "UnlockToggleSequence", "name": "Unlock", "unlockInven": false},
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})"}});
    engine::GameObject* menu = engine::GameObject::Create("UILeft");
    engine::GameObject* lock = engine::GameObject::Create("Btn_Lock_Inven", menu->transform());
    lock->SetActive(false);
    auto* left = menu->AddComponent<UILeft>();
    left->lock_Inven = engine::Ref<engine::GameObject>(lock);
    ASSERT_EQ(UILeft::GetInst(), left);

    ASSERT_TRUE(C().TutorialStart("Tuto_Unlock"));
    EXPECT_EQ(Current(), "Unlock");
    EXPECT_TRUE(lock->activeSelf()) << "the lock is shown for the presentation";
    RunFrames(60, 1.0 / 60);  // one second
    EXPECT_EQ(Current(), "Unlock");
    RunFrames(40, 1.0 / 60);
    EXPECT_EQ(Current(), "Hold");
    EXPECT_FALSE(lock->activeSelf());
    C().TutorialEnd(true);

    ASSERT_TRUE(C().TutorialStart("Tuto_NoUnlock"));
    RunFrames(10, 0.5);
    EXPECT_EQ(Current(), "Unlock") << "nothing is played and the step waits";
    EXPECT_FALSE(lock->activeSelf());
    C().TutorialEnd(true);
    engine::Object::DestroyImmediate(menu);
}

// The story-button step raises the backdrop behind the adventure book and takes the book's click
// once: the book opens and the step ends with its "open" clip; the book gets its own click list
// back then. A book without a figure keeps the step waiting and takes no second press.
TEST_F(TutorialClickTest, TheStoryButtonStepRaisesTheBackdropAndTakesTheBooksClick) {
    AddTemplates({{"Tuto_Story", R"({"TutorialType": 10, "steps": [
      {"kind": "MakeStoryButtonSequence", "name": "Story"},
      {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})"}});
    engine::GameObject* panel = engine::Templates::Instantiate(UIMode::kTemplate, nullptr);
    ASSERT_TRUE(panel);
    UIMode* mode = panel->GetComponent<UIMode>();
    ASSERT_TRUE(mode && mode->obj_StoryModeBack && mode->storyMode);
    ASSERT_EQ(UIMode::GetInst(), mode);
    EXPECT_FALSE(mode->obj_StoryModeBack->activeSelf()) << "hidden outside the tutorial";
    auto* book = mode->storyMode->GetComponent<engine::ui::UIButton>();
    ASSERT_TRUE(book);
    const size_t own = book->onClick.size();

    auto* figure = mode->storyMode->GetComponentInChildren<engine::SkeletonAnimation>(true);
    ASSERT_TRUE(figure && figure->state());

    ASSERT_TRUE(C().TutorialStart("Tuto_Story"));
    EXPECT_EQ(Current(), "Story");
    EXPECT_TRUE(mode->obj_StoryModeBack->activeSelf());
    book->OnClick();
    EXPECT_EQ(Current(), "Story") << "the book is opening";
    auto track = figure->state()->GetCurrent(0);
    ASSERT_TRUE(track);
    EXPECT_EQ(track->animationName, "open");
    EXPECT_FALSE(track->loop);
    book->OnClick();
    EXPECT_EQ(figure->state()->GetCurrent(0), track) << "a second press opens nothing again";
    RunFrames(static_cast<int>(track->animationEnd / 0.1f) + 2, 0.1);
    EXPECT_EQ(Current(), "Hold");
    EXPECT_EQ(book->onClick.size(), own) << "the book's own clicks are back";
    C().TutorialEnd(true);

    // Without the figure the press is taken once and the step waits.
    engine::Object::DestroyImmediate(figure->gameObject());
    ASSERT_TRUE(C().TutorialStart("Tuto_Story"));
    book->OnClick();
    book->OnClick();
    RunFrames(3, 0.1);
    EXPECT_EQ(Current(), "Story");
    C().TutorialEnd(true);
    engine::Object::DestroyImmediate(panel);
}

}  // namespace

}  // namespace tutorial_click_test
