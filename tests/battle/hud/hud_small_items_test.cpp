// The HUD's small items (the command button's spin, the emoticon item's click) and the HUD
// presenter made as the battle scene makes it.
#include <gtest/gtest.h>

#include <optional>

#include "battle/hud/HudPresenter.h"
#include "battle/hud/UIBattleLog.h"
#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UIBattleTurn.h"
#include "battle/hud/UICommandItem.h"
#include "battle/hud/UIListItem_Emoticon_Emotion.h"
#include "battle/hud/UI_Battle.h"
#include "core/TovGameOption.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/UIButton.h"
#include "support/EngineTest.h"

namespace hud_small_items_test {

namespace {

using namespace BattleClient;
using engine::GameObject;

struct HudSmallItems : EngineTest {};

// The click is only taken when no spin is running. Five frames of 0.02 s put the second click at
// 0.1 s, inside the spin, and twenty more bring the total to 0.5 s, by which time the spin has
// ended and ElapsedTime is back at 0.
TEST_F(HudSmallItems, TwoClicksWithinTheSpinSpinTheCommandItemOnce) {
    GameObject* go = GameObject::Create("Command");
    auto* item = go->AddComponent<UICommandItem>();
    item->OnClick();
    ASSERT_TRUE(item->IsSpinning());
    RunFrames(5);  // 0.1 s
    // Copied before the second click. No frame runs between the two reads, so an exact float
    // comparison holds unless the click itself resets the timer.
    const float elapsed = item->ElapsedTime;
    item->OnClick();
    EXPECT_EQ(item->ElapsedTime, elapsed) << "the running spin is not restarted";
    RunFrames(20);
    EXPECT_FALSE(item->IsSpinning());
    EXPECT_EQ(item->ElapsedTime, 0);
    // The item sits on a bare object with no label under it, so switching it off reports the
    // missing label instead of failing.
    item->SetEnable(false);
    EXPECT_TRUE(Logged(engine::LogType::Error, "label is not exist."));
    engine::Object::DestroyImmediate(go);
}

TEST_F(HudSmallItems, AnEmoticonWithoutItsImageStillCallsBackWithItsRow) {
    EmoticonData row;
    row.id = 4;
    row.seq = 2;
    row.imageName = "no_such_image";
    // Counted because the check inside the callback would pass silently if the callback never ran.
    int called = 0;
    auto* item = UIListItem_Emoticon_Emotion::Make(nullptr, row, [&](const EmoticonData& d) {
        ++called;
        EXPECT_EQ(d.seq, 2);
    });
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->ShownImage.empty());
    auto* button = item->gameObject()->GetComponent<engine::ui::UIButton>();
    // Running the button's delegates by hand takes the place of a click, so the test needs no
    // touch input or camera.
    for (auto& d : button->onClick) d.Execute();
    EXPECT_EQ(called, 1);
    engine::Object::DestroyImmediate(item->gameObject());
}


// Before the battle's first panels the log panel stands open with its log closed and the turn
// banner has no backdrop; the step is no unknown one.
TEST_F(HudSmallItems, TheStepBeforeTheLoadReadiesTheLogAndTheTurnBanner) {
    auto hud = HudPresenter::Create({});
    ASSERT_NE(UIBattleLog::GetInst(), nullptr);
    // The log is opened here and the backdrop shown below, the opposite of what the step leaves
    // behind, so the later checks can't pass on the initial state.
    UIBattleLog::SetBattleLogActive(true);
    UIBattleTurn* turn = UIBattleTurn::GetInst();
    ASSERT_TRUE(turn && turn->back);
    turn->back->SetActive(true);
    hud->Hud("BeforeLoad", "");
    EXPECT_TRUE(hud->Unhandled().empty());
    ASSERT_NE(UIBattleLog::GetInst(), nullptr);
    // The panel's object and the log inside it have separate states: the step leaves the first
    // active and the second closed.
    EXPECT_TRUE(UIBattleLog::GetInst()->gameObject()->activeSelf());
    EXPECT_FALSE(UIBattleLog::GetActive()) << "the log itself is closed";
    EXPECT_FALSE(turn->back->activeSelf());
    engine::Object::DestroyImmediate(hud->HudObject());
}

TEST_F(HudSmallItems, ThePresenterMakesTheBattleHudAndKeepsTheStepsNoPanelTook) {
    // Declared before the presenter because the completion callback writes to it by reference, so
    // it must outlive the presenter.
    std::optional<BattleClient::StageCompleteView> done;
    auto hud = HudPresenter::Create({[&](const StageCompleteView& v) { done = v; }, {}});
    ASSERT_NE(hud->HudObject(), nullptr);
    EXPECT_EQ(hud->HudObject()->name(), "HUD_Battle");
    ASSERT_NE(UI_Battle::GetInst(), nullptr);
    ASSERT_NE(UIBattleOption::GetInst(), nullptr);
    hud->Hud("UIBattleOption.ChipMainInit", "");
    // The step before this one is taken by a panel and leaves no trace, so this unknown name is
    // the single entry kept, and it is kept without its argument.
    hud->Hud("NoSuchStep", "x");
    ASSERT_EQ(hud->Unhandled().size(), 1u);
    EXPECT_EQ(hud->Unhandled()[0], "NoSuchStep");
    StageCompleteView view;
    // The score of 3 travels through BattleComplete into the callback and is read back from the
    // copy stored in done.
    view.MyScore = 3;
    hud->BattleComplete(view);
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(done->MyScore, 3);
    hud->StartTutorial(7);
    EXPECT_TRUE(Logged(engine::LogType::Error, "StartTutorial: no tutorial in this scene, id 7"));
    engine::Object::DestroyImmediate(hud->HudObject());
}

TEST_F(HudSmallItems, TheBattlesVibrationReachesTheDeviceAsTheSettingAllows) {
    auto hud = HudPresenter::Create({[](const StageCompleteView&) {}, {}});
    // The device counter is static and may already hold counts from earlier tests, so the checks
    // compare against this starting value.
    const int32_t before = engine::Device::vibrateCount();
    // The setting is inverted: 0 allows vibration and 1 turns it off.
    TovGameOption::SetVibration(0);
    hud->Hud("IngameVibrate", "true");
    hud->Hud("IngameVibrate", "300");  // the magnetic field tutorial's configured milliseconds
    hud->Hud("IngameVibrate", "0");    // no time configured: nothing
    // "true" and "300" add one vibration each and "0" adds none, hence two more than before.
    EXPECT_EQ(engine::Device::vibrateCount(), before + 2);
    TovGameOption::SetVibration(1);  // the player turned vibration off
    hud->Hud("IngameVibrate", "true");
    EXPECT_EQ(engine::Device::vibrateCount(), before + 2);
    // The option is static and outlives this test, so it goes back to allowing vibration for
    // whatever runs next.
    TovGameOption::SetVibration(0);
    // A step that ends in no vibration still counts as handled, whether its time was zero or the
    // setting blocked it.
    EXPECT_TRUE(hud->Unhandled().empty());
    engine::Object::DestroyImmediate(hud->HudObject());
}

}  // namespace

}  // namespace hud_small_items_test
