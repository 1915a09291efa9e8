/*
 * Exercises the development tools: frame display, user cards, crash triggers, unit XML, editor
 * camera, animation loop and object dragging. Most tests attach a component to a new object,
 * inject input or set fields, step frames of a chosen length and then read the component's fields,
 * the log or the drawn output. Input, time scale and debug lines are reached through static calls,
 * so the order of injecting, stepping and reading matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "enums/BattleClientEnums.h"
#include "devtools/AnimationLoop.h"
#include "devtools/CrashTest.h"
#include "devtools/DragObjects.h"
#include "devtools/EditorCamera.h"
#include "devtools/FPSDisplay.h"
#include "devtools/GameUnit2.h"
#include "diagnostics/MapData.h"
#include "core/TovGameOption.h"
#include "devtools/UserInfoManager.h"
#include "engine/Camera.h"
#include "engine/DataPaths.h"
#include "engine/GameObject.h"
#include "engine/ImmediateGui.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Triggers.h"
#include "engine/render/DebugLines.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Time.h"
#include "support/CFuncStateFixture.h"

namespace dev_tools_test {

namespace {

class DevToolsTest : public CFuncStateFixture {
protected:
    void SetUp() override {
        CFuncStateFixture::SetUp();
        // Ordinary log lines are dropped while no option has debugLog set, and the skill index
        // test looks for one.
        engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>()->debugLog = true;
    }
};

TEST_F(DevToolsTest, FpsDisplayConvergesToTheFrameTimeAndDrawsItsLabel) {
    engine::Screen::SetResolution(1280, 720);
    auto* fps = engine::GameObject::Create("FPS")->AddComponent<FPSDisplay>();
    // 0.02 s a frame is 20 ms, or 1 / 0.02 = 50 fps. The displayed value is smoothed, so it gets
    // 200 frames to settle.
    RunFrames(200, 0.02);
    EXPECT_EQ(fps->Text(), "20.0 ms (50 fps)");
    bool drawn = false;
    for (const auto& c : engine::ImmediateGui::Commands())
        drawn |= c.text == "20.0 ms (50 fps)" && c.rect.width == 1280 && c.rect.height == 14 &&
                 c.style.fontSize == 21;
    EXPECT_TRUE(drawn);

    // With time stopped the smoothed value decays toward zero instead of holding 20 ms: after 20
    // more frames it must be below a fifth of what it was.
    engine::Time::set_timeScale(0.0f);
    const float before = fps->deltaTime;
    RunFrames(20, 0.02);
    EXPECT_LT(fps->deltaTime, before * 0.2f);
    engine::Time::set_timeScale(1.0f);
}

TEST_F(DevToolsTest, InitUserPlacesTwoCardsOnce) {
    UserInfoManager* users = UserInfoManager::Ins();
    EXPECT_EQ(UserInfoManager::Ins(), users);
    users->InitUser();
    // The second call must not add cards, so the count stays at two.
    users->InitUser();
    ASSERT_EQ(users->MyCards().size(), 2u);
    EXPECT_EQ(users->MyCards()[0].PosIdx, 7);
    EXPECT_EQ(users->MyCards()[0].UnitIdx, 0);
    EXPECT_EQ(users->MyCards()[1].PosIdx, 3);
    EXPECT_EQ(users->MyCards()[1].UnitIdx, 1);
}

TEST_F(DevToolsTest, CrashTestsSayTheyCannotCrashHere) {
    engine::GameObject::Create("Crasher")->AddComponent<Crasher>();
    // The component needs a frame to run. Its error and the one from the direct call below make
    // the two counted.
    Frame();
    CrashTest::Crash_Fire();
    EXPECT_TRUE(Logged(engine::LogType::Error, "no crash was made"));
    EXPECT_EQ(CountLogs(engine::LogType::Error, "no crash was made"), 2);
}

TEST_F(DevToolsTest, TestUnitsSurviveTheirXmlAndSkillIndicesAreChecked) {
    GameUnit2 unit;
    // No skill is defined on a new unit, so the lookup returns an empty name and logs the index.
    EXPECT_EQ(unit.GetSkillNameByIndex(3), "");
    EXPECT_TRUE(Logged(engine::LogType::Log, "not defined Skill Index Name : 3"));
    // The markup characters here and in SkillName2 would break the XML if they were written
    // unescaped, so the round trip covers escaping too.
    unit.UnitName = "Knight<&>";
    unit.IsFriendTeam = false;
    unit.Lv = 7;
    unit.MAXHP = 350;
    unit.SkillName2 = "Slash & Burn";
    EXPECT_EQ(GameUnit2::FromXml(unit.ToXml()), unit);
    // A different root element is rejected, even though it holds a known field name.
    EXPECT_EQ(GameUnit2::FromXml("<Other><UnitName>x</UnitName></Other>"), std::nullopt);
    // An empty name gives no unit at all, while an unknown name on the next line gives a default
    // one. Callers cannot take a returned unit as proof that a file exists.
    EXPECT_EQ(LoaderModelData::Load(""), std::nullopt);
    EXPECT_EQ(LoaderModelData::Load("NoSuchUnit"), GameUnit2{});

    // The data path is set before Folder is asked for, so the files land in the test's own folder.
    engine::DataPaths::SetDataPath(dataFolder());
    std::filesystem::create_directories(LoaderModelData::Folder());
    unit.UnitName = "Knight";
    ASSERT_TRUE(LoaderModelData::Save(unit));
    EXPECT_EQ(LoaderModelData::ModelLists(), std::vector<std::string>{"Knight"});
    // The file is read directly rather than through Load, which shows that Save wrote complete XML
    // under the unit's name.
    std::ifstream in(LoaderModelData::Folder() / "Knight.xml");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(GameUnit2::FromXml(text), unit);
    // A name that would climb out of the model folder makes Save return false.
    unit.UnitName = "../escape";
    EXPECT_FALSE(LoaderModelData::Save(unit));
}

TEST(BUnitTestLogTest, PrintsTypeParameterAndContent) {
    BUnitTestLog log{EUtil::B_TestLogType::UnitState, 5, "x"};
    EXPECT_EQ(log.ToString(), "[UnitState] p : 5  x");
}

TEST_F(DevToolsTest, ASecondTargetGlidesFromWhereTheLookPointIs) {
    auto* camera = engine::GameObject::Create("EditorCamera")->AddComponent<EditorCamera>();
    camera->transform()->set_position({0.0f, 5.0f, -10.0f});
    // The look point starts at x = 0, y = 1, so halfway to this target it is at x = 5, y = 0.5.
    camera->SetTarget(10.0f, 0.0f, 0.0f);
    RunFrames(5, 0.05);  // a quarter second: halfway
    EXPECT_NEAR(camera->CurrentTarget.x, 5.0f, 1e-3f);
    EXPECT_NEAR(camera->CurrentTarget.y, 0.5f, 1e-3f);
    camera->SetTarget(0.0f, 0.0f, 10.0f);
    // The new glide starts from the current point, x = 5, and not from the unreached target at x =
    // 10, so the view does not jump.
    EXPECT_NEAR(camera->OldTarget.x, 5.0f, 1e-3f);
    // 20 × 0.05 = 1 s, twice the glide time, so this also checks that the point stops at the
    // target instead of overshooting.
    RunFrames(20, 0.05);
    EXPECT_NEAR(camera->CurrentTarget.z, 10.0f, 1e-3f);
    EXPECT_NEAR(camera->CurrentTarget.x, 0.0f, 1e-3f);
}

TEST_F(DevToolsTest, TheLoopPoseCompletesItsCountThenTheEventPosePlays) {
    engine::GameObject* go = engine::GameObject::Create("Figure");
    auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
    skeleton->set_skeletonData(engine::MakeSkeletonData("fig", {{"idle", 1.0f}, {"wave", 0.5f}}));
    auto* loop = go->AddComponent<AnimationLoop>();
    loop->szLoopAni = "idle";
    loop->szEventAni = "wave";
    // A count of 2 gives three idle starts before the event pose, as the expected list shows.
    loop->LoopTotalCount = 2;
    std::vector<std::string> played;
    // Attached before any frame runs, so the first idle start is recorded as well.
    skeleton->state()->Start.push_back([&](engine::TrackEntry* e) { played.push_back(e->animationName); });
    // Three idles of 1 s and a wave of 0.5 s put the fifth start at about 3.5 s, inside this span.
    RunFrames(200, 0.02);  // 4 s
    // Stops the test here if fewer were played, since begin() + 5 would otherwise run past the
    // end.
    ASSERT_GE(played.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(played.begin(), played.begin() + 5),
              (std::vector<std::string>{"idle", "idle", "idle", "wave", "idle"}));
}

TEST(MapDataTest, RecordsStartAsTheEditorMakesThem) {
    BlockData block;
    EXPECT_TRUE(block.IsFriendTeam);
    CJob job;
    EXPECT_EQ(job.fHP, 1.0f);
    EXPECT_EQ(CJob::MAX_SKILL_COUNT, 8);
    MapData map;
    EXPECT_TRUE(map.BlockList.empty() && map.ObjectList.empty() && map.LightList.empty());
}

// A camera 10 units above the ground looking straight down: 72 screen pixels a unit, screen up
// is world +z. A body (a unit box) sits at the origin.
TEST_F(DevToolsTest, TheDragPicksABodyFloatsItAboveThePointerAndLetsItGo) {
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->isMainCamera = true;
    camera->orthographic = true;
    camera->transform()->set_position({0.0f, 10.0f, 0.0f});
    camera->transform()->set_rotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    engine::GameObject* box = engine::GameObject::Create("Box");
    box->AddComponent<engine::BoxCollider>();
    auto* body = box->AddComponent<engine::Rigidbody>();
    engine::GameObject* marker = engine::GameObject::Create("Marker");
    auto* drag = engine::GameObject::Create("Drag")->AddComponent<DragObjects>();
    drag->displayObj = marker;

    // A press on bare ground picks nothing.
    engine::Input::InjectMousePosition({640.0f + 72.0f * 3, 360.0f});
    // The pointer is 216 pixels right of centre, which is x = 3, while the box reaches only to x =
    // 0.5.
    engine::Input::InjectMouseButton(0, true);
    Frame();
    EXPECT_EQ(drag->selectedObj.get(), nullptr);
    // The button is released for a frame so that the next injection counts as a new press.
    engine::Input::InjectMouseButton(0, false);
    Frame();

    engine::Input::InjectMousePosition({640.0f, 360.0f});
    engine::Input::InjectMouseButton(0, true);
    Frame();
    ASSERT_EQ(drag->selectedObj.get(), body);
    EXPECT_FALSE(body->useGravity);
    // Held with the pointer over x = 4: the target hovers 2 above it and the body moves toward it,
    // never faster than maxSpeed (2) × 3 a second.
    engine::Input::InjectMousePosition({640.0f + 72.0f * 4, 360.0f});
    const engine::Vector3 from = box->transform()->position();
    // The target (4, 2) is about 4.47 units away, so the limit applies: 2 × 3 × 0.1 s = 0.6 units.
    // The marker, in contrast, is at the target at once.
    Frame(0.1);
    EXPECT_NEAR(marker->transform()->position().x, 4.0f, 0.02f);
    EXPECT_NEAR(marker->transform()->position().y, 2.0f, 0.02f);
    EXPECT_NEAR((box->transform()->position() - from).magnitude(), 0.6f, 0.01f);
    // The remaining 3.87 units take about 0.65 s at 6 a second.
    RunFrames(100);
    EXPECT_NEAR(box->transform()->position().x, 4.0f, 0.05f);
    EXPECT_NEAR(box->transform()->position().y, 2.0f, 0.05f);

    engine::Input::InjectMouseButton(0, false);
    Frame();
    EXPECT_EQ(drag->selectedObj.get(), nullptr);
    EXPECT_TRUE(body->useGravity);
    const engine::Vector3 left = box->transform()->position();
    // Moving the pointer after the release shows that the body no longer follows it.
    engine::Input::InjectMousePosition({640.0f, 360.0f});
    RunFrames(5);
    EXPECT_EQ(box->transform()->position(), left) << "a released body stays";
}

TEST_F(DevToolsTest, ThePointerRayMissingTheGroundIsDrawnRed) {
    // Looking straight ahead: the upper half of the screen is sky.
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->isMainCamera = true;
    camera->transform()->set_position({0.0f, 1.0f, -10.0f});
    engine::GameObject::Create("Drag")->AddComponent<DragObjects>();
    // The line list is shared, so it is emptied first for the count of one to hold, and again at
    // the end for later tests.
    engine::render::DebugLines::Clear();
    // y = 600 is above the screen's middle at 360, so the ray climbs and never meets the ground.
    engine::Input::InjectMousePosition({640.0f, 600.0f});
    engine::Input::InjectMouseButton(0, true);
    Frame();
    const auto lines = engine::render::DebugLines::Current();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].color, engine::Color::red());
    // A ray that hits nothing has no end point of its own, so it is drawn with a fixed length of
    // 10.
    EXPECT_NEAR((lines[0].end - lines[0].start).magnitude(), 10.0f, 1e-3f);
    EXPECT_GT(lines[0].end.y, lines[0].start.y);
    engine::render::DebugLines::Clear();
}

}  // namespace

}  // namespace dev_tools_test
