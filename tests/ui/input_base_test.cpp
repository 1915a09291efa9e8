/*
 * Feeds made-up touches and mouse buttons to an input component one frame at a time and compares
 * the events it reports, in order, with the expected list. An injected state is seen only when the
 * next frame runs, so the tests go inject, run a frame, then look. The fixture makes a fresh
 * recorder for each test and forgets what its first frame reported. The later tests reuse that
 * fixture for small UI components, whose effect is read either straight after a call or one frame
 * later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/UITools.h"
#include "support/EngineTest.h"
#include "ui/framework/InitSetting.h"
#include "ui/framework/InputBase.h"
#include "ui/framework/UIBase.h"

namespace input_base_test {

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

// Records its events; the platform is chosen by the test.
class RecordingInput : public InputBase {
public:
    // Read through IsTouchPlatform, so a test can switch to the mouse even after the fixture's
    // first frame has run.
    bool touchPlatform = true;
    std::vector<std::string> events;
    // One entry per "move" in events, in the same order.
    std::vector<Vector3> moves;

    // None of these overrides calls the base method, so subscribers of this object's own onClick
    // would hear nothing from it; the subscriber test uses a plain InputBase for that reason.
    void OnClick() override { events.push_back("click"); }
    void OnDragBegin() override { events.push_back("begin"); }
    void OnDragEnd() override { events.push_back("end"); }
    void OnDragMove(Vector3 move) override {
        events.push_back("move");
        moves.push_back(move);
    }

protected:
    bool IsTouchPlatform() const override { return touchPlatform; }
};

class InputBaseTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ui::UITools::ResetToolkitForTests();
        input = engine::GameObject::Create("Input")->AddComponent<RecordingInput>();
        // The component gets its first frame here, and the clear below drops whatever that frame
        // reported, so a test starts from an empty list.
        Frame();
        input->events.clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::ui::UITools::ResetToolkitForTests();
    }
    // Set anew by SetUp; it must not be used once the engine is torn down.
    RecordingInput* input = nullptr;
};

// The click comes in the frame of the touch down, not at its release. The release still reports an
// end although no drag began, so an end does not prove an earlier begin.
TEST_F(InputBaseTest, ATapClicksWhenTheFingerGoesDownAndDragsNothing) {
    Input::InjectTouch(0, TouchPhase::Began, {100.0f, 100.0f});
    Frame();
    EXPECT_EQ(input->events, (std::vector<std::string>{"click"}));
    Frame();  // stationary
    Input::InjectTouch(0, TouchPhase::Ended, {100.0f, 100.0f});
    Frame();
    // One more frame without a touch shows that the end is reported once.
    Frame();
    EXPECT_EQ(input->events, (std::vector<std::string>{"click", "end"}));
}

// The first moved frame reports both begin and move. The finger goes by (50, -10) pixels and the
// move is (-1, 0, 0.2): a fiftieth of the travel with its sign turned, screen y becoming world z.
TEST_F(InputBaseTest, AFingerDragBeginsMovesAndEnds) {
    Input::InjectTouch(0, TouchPhase::Began, {100.0f, 100.0f});
    Frame();
    Input::InjectTouch(0, TouchPhase::Moved, {150.0f, 90.0f});
    Frame();
    ASSERT_EQ(input->moves.size(), 1u);
    EXPECT_TRUE(input->moves[0] == Vector3(-1.0f, 0.0f, 0.2f));
    Input::InjectTouch(0, TouchPhase::Ended, {150.0f, 90.0f});
    Frame();
    EXPECT_EQ(input->events, (std::vector<std::string>{"click", "begin", "move", "end"}));
}

TEST_F(InputBaseTest, ATouchLostWithoutItsEndKeepsTheDragGoing) {
    Input::InjectTouch(0, TouchPhase::Began, {100.0f, 100.0f});
    Frame();
    Input::InjectTouch(0, TouchPhase::Moved, {120.0f, 100.0f});
    Frame();
    Input::ResetForTests();  // the touch goes away without an ended phase
    Frame();
    EXPECT_TRUE(input->m_IsMoving);
    // Only what the second finger causes is compared from here on.
    input->events.clear();
    input->moves.clear();
    Input::InjectTouch(1, TouchPhase::Began, {10.0f, 10.0f});
    Frame();
    Frame();
    EXPECT_EQ(input->events, (std::vector<std::string>{"click", "move", "move"}));
    // The drag goes on with no second begin, and the jump from (120, 100) to the new finger at
    // (10, 10) does not count as travel.
    EXPECT_TRUE(input->moves[0] == Vector3::zero());
}

// Three held frames give three moves although the pointer stays put, unlike a resting finger,
// which gives none. The first of them carries the begin as well.
TEST_F(InputBaseTest, TheMouseDragsWhileHeldAndNeverClicks) {
    input->touchPlatform = false;
    Input::InjectMouseButton(0, true);
    Frame();
    Frame();
    Frame();
    Input::InjectMouseButton(0, false);
    Frame();
    EXPECT_EQ(input->events, (std::vector<std::string>{"begin", "move", "move", "move", "end"}));
}

TEST_F(InputBaseTest, SubscribersHearTheEvents) {
    auto* plain = engine::GameObject::Create("Plain")->AddComponent<InputBase>();
    int clicks = 0;
    // Add answers the id that Remove needs; the second OnClick therefore leaves the count at 1.
    const int64_t id = plain->onClick.Add([&clicks] { ++clicks; });
    plain->OnClick();
    plain->onClick.Remove(id);
    plain->OnClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputBaseTest, TheLookAtPointClampsOnlyInsideANonEmptyRectangle) {
    input->MoveLookAtPoint(Vector3(100.0f, 0.0f, 50.0f));
    EXPECT_FLOAT_EQ(input->TargetLookAtPosition.x, 100.0f);
    EXPECT_FLOAT_EQ(input->TargetLookAtPosition.z, 50.0f);
    // The rectangle spans x from -10 to 10, and its y range of -5 to 5 limits world z. A move by
    // zero still clamps the point set above: 100 becomes 10 and 50 becomes 5.
    input->MoveRecv = engine::Rect(-10.0f, -5.0f, 20.0f, 10.0f);
    EXPECT_FALSE(input->MoveLookAtPoint(Vector3(0.0f, 0.0f, 0.0f)));
    EXPECT_FLOAT_EQ(input->TargetLookAtPosition.x, 10.0f);
    EXPECT_FLOAT_EQ(input->TargetLookAtPosition.z, 5.0f);
}

// Half a degree per pixel about the y axis, against the direction of the drag.
TEST_F(InputBaseTest, ADragOfTenPixelsTurnsTheModelFiveDegrees) {
    auto* spin = engine::GameObject::Create("Spin")->AddComponent<UISpinMouse>();
    engine::GameObject* model = engine::GameObject::Create("Model");
    spin->target = model;
    spin->OnDrag(Vector2(10.0f, 0.0f));
    EXPECT_TRUE(model->transform()->localRotation() == engine::Quaternion::Euler(0.0f, -5.0f, 0.0f));
}

// ---- Small components
// ---------------------------------------------------------------------------------------

class SmallComponentTest : public InputBaseTest {};

TEST_F(SmallComponentTest, AWideScreenScalesXAndYButNotZ) {
    engine::Screen::SetResolution(2560, 1440);
    engine::GameObject* go = engine::GameObject::Create("Scaled");
    go->transform()->set_localScale(Vector3(1.0f, 2.0f, 3.0f));
    auto* base = go->AddComponent<UIBase>();
    base->ReSize();
    EXPECT_TRUE(go->transform()->localScale() == Vector3(2.0f, 4.0f, 3.0f));
}

TEST_F(SmallComponentTest, FindPointWithoutACameraLogsEachTime) {
    auto* option = engine::GameObject::Create("Option")->AddComponent<UIOption>();
    Frame();
    EXPECT_TRUE(option->FindPoint() == Vector3::zero());
    // FindPoint is called once here; the other message comes from the component's creation or
    // first frame.
    EXPECT_EQ(CountLogs(engine::LogType::Error, "GUICamera is null value"), 2);
}

TEST_F(SmallComponentTest, TheCustomRootAdjustmentRoundsInSinglePrecision) {
    engine::Screen::SetResolution(1920, 1080);
    engine::GameObject* go = engine::GameObject::Create("Root");
    auto* root = go->AddComponent<engine::ui::UIRoot>();
    go->AddComponent<UiRootCustomAdjustment>();
    Frame();
    // Whole numbers compared exactly: another float type or order of arithmetic in the adjustment
    // can shift them by one.
    EXPECT_EQ(root->manualHeight, 799);
    EXPECT_EQ(root->manualWidth, 1418);
}

// A toggle can accept several jobs: 0 takes both Knight and Leader.
TEST_F(SmallComponentTest, JobTogglesAcceptTheirJobs) {
    using J = EUtil::UnitJobType;
    EXPECT_TRUE(EUtilUI::IsUnitJobToggle(0, J::Knight));
    EXPECT_TRUE(EUtilUI::IsUnitJobToggle(0, J::Leader));
    EXPECT_FALSE(EUtilUI::IsUnitJobToggle(1, J::Knight));
    EXPECT_TRUE(EUtilUI::IsUnitJobToggle(1, J::Warrior));
    EXPECT_TRUE(EUtilUI::IsUnitJobToggle(3, J::Thief));
    EXPECT_TRUE(EUtilUI::IsUnitJobToggle(5, J::Wizard));
    EXPECT_FALSE(EUtilUI::IsUnitJobToggle(5, J::Archer));
    EXPECT_FALSE(EUtilUI::IsUnitJobToggle(6, J::Warrior));
}

TEST_F(SmallComponentTest, TheLayerKeeperSetsItsLayerBackNextFrame) {
    engine::GameObject* go = engine::GameObject::Create("Kept");
    engine::GameObject* child = engine::GameObject::Create("Child", go->transform());
    go->AddComponent<UILayerChange>();
    Frame();
    EXPECT_EQ(go->layer(), 11);
    go->set_layer(5);
    Frame();
    EXPECT_EQ(go->layer(), 11);
    // The child has no keeper of its own, yet it ends on the same layer.
    EXPECT_EQ(child->layer(), 11);
}

TEST_F(SmallComponentTest, TheBackdropFollowsItsFlagAfterTheFrame) {
    engine::GameObject* go = engine::GameObject::Create("Back");
    auto* back = go->AddComponent<UIBackComponent>();
    back->Active = true;
    Frame();
    back->Active = false;
    EXPECT_TRUE(go->activeSelf());
    Frame();
    EXPECT_FALSE(go->activeSelf());
    back->Active = true;
    // The flag must still be noticed while the object is inactive, so it cannot depend on an
    // update that runs for active objects only.
    Frame();
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(SmallComponentTest, ThePresetsPlaceTheCharacterView) {
    auto* view = engine::GameObject::Create("View")->AddComponent<InitSetting>();
    view->vUIBasePos = Vector3(1.0f, 2.0f, 0.0f);
    view->vUIBaseScale = Vector3(2.0f, 2.0f, 2.0f);
    view->SetUI(EUtil::RTexturePosType::UIBase);
    EXPECT_TRUE(view->transform()->localPosition() == Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_TRUE(view->transform()->localScale() == Vector3(2.0f, 2.0f, 2.0f));
    // NONE moves nothing: the position of the preset before it stays.
    view->SetUI(EUtil::RTexturePosType::NONE);
    EXPECT_TRUE(view->transform()->localPosition() == Vector3(1.0f, 2.0f, 0.0f));
}

}  // namespace

}  // namespace input_base_test
