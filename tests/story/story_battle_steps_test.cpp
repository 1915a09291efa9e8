// The tutorial's story-battle steps over the staged fight of "CutScene_2": command records built
// from their authored fields, groups nested by direct children only, the queue step and the wait
// step that ends when the controller reaches it.
#include <gtest/gtest.h>

#include "StoryTestSupport.h"
#include "core/CFunc.h"
#include "engine/SceneManager.h"
#include "story/cutscene/StoryBattle.h"
#include "tutorial/StoryBattleSteps.h"

namespace story_battle_steps_test {

namespace {

using Story::StoryBattleCommand;
using Story::StoryBattleController;
using T = StoryBattleCommand::CommandType;

// Loads the story battle scene before each test, then drives the authoring components from JSON
// and looks at what reaches the controller. Command() reads one record directly, while Build()
// makes a whole tutorial group whose components create command records through Make(). Two tests
// inspect those records without running them. The last starts the group, so its steps feed the
// controller's queue, which stays untouched until the intro ends. That is why the test must call
// PlayIntro() before it can expect the wait step to finish.
class StoryBattleStepsTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        Story::RegisterStoryBattleScene();
        // The scene is registered before it is loaded by name, and a frame passes before the
        // controller's instance is checked.
        engine::SceneManager::LoadScene(CFunc::InGameStoryName);
        Frame();
        ASSERT_TRUE(StoryBattleController::Inst);
    }
    // Dereferences the instance without a check of its own; the assertion in SetUp is what stops a
    // test from getting here without a controller.
    static StoryBattleController& C() { return *StoryBattleController::Inst; }
    // Steps frames until the controller clears _isProc. The limit of 500 frames, ten seconds at 50
    // frames a second, keeps a stuck intro from hanging the run; reaching it raises no failure
    // here.
    void PlayIntro() {
        for (int i = 0; i < 500 && C()._isProc; ++i) Frame();
    }
    // The argument must be a complete JSON array, since it is spliced in as the value of "steps".
    // The result is not checked here, so callers assert it.
    static Tutorial::TutorialGroup* Build(const std::string& steps) {
        return Tutorial::Templates::Build(R"({"TutorialType": 10, "steps": )" + steps + "}", "Tuto_Story", nullptr);
    }
    // Calls Read directly on a fresh object, so a single record can be tested without a tutorial
    // group around it.
    static Tutorial::StoryBattleCommandSequence* Command(std::string_view fields) {
        auto* go = engine::GameObject::Create("Command");
        auto* c = go->AddComponent<Tutorial::StoryBattleCommandSequence>();
        c->Read(*SocketJSONObject::Create(fields));
        return c;
    }
};

TEST_F(StoryBattleStepsTest, CommandsTakeTheirFieldsByType) {
    // The cast yields null when Make returns another record type, so the assertion below checks
    // the chosen class as well as the result.
    auto attack = std::dynamic_pointer_cast<Story::StoryBattleCommand_Attack>(
        Command(R"({"Type": 0, "Value1_Start": 3, "Value2_Target": 7, "Value3_Option": 120, "Value3_Option2": 2, "ID": 4, "GroupID": 2, "Order": 5, "IsWait": true})")
            ->Make());
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->AttackIndex, 3);
    EXPECT_EQ(attack->TargetIndex, 7);
    EXPECT_EQ(attack->Damage, 120);
    EXPECT_FALSE(attack->CameraShake) << "only 1 shakes the camera";
    EXPECT_EQ(attack->ID, 4);
    EXPECT_EQ(attack->GroupID, 2);
    EXPECT_EQ(attack->Order, 5);
    EXPECT_TRUE(attack->IsWait);
    EXPECT_TRUE(std::dynamic_pointer_cast<Story::StoryBattleCommand_Attack>(
                    Command(R"({"Type": 0, "Value3_Option2": 1})")->Make())
                    ->CameraShake);

    // Only the block is shifted: the authored target 1 becomes index 0, while character 2 stays 2.
    auto move = std::dynamic_pointer_cast<Story::StoryBattleCommand_Move>(
        Command(R"({"Type": 1, "Value1_Start": 2, "Value2_Target": 1})")->Make());
    ASSERT_TRUE(move);
    EXPECT_EQ(move->ChIndex, 2);
    EXPECT_EQ(move->TargetBlock, 0) << "authored blocks count from 1";

    auto spell = std::dynamic_pointer_cast<Story::StoryBattleCommand_Spell>(
        Command(R"({"Type": 6, "Value1_Start": 1, "Value_String": "fx_Fire", "Value_Float": 1.5})")->Make());
    ASSERT_TRUE(spell);
    EXPECT_EQ(spell->EffectName, "fx_Fire");
    EXPECT_FLOAT_EQ(spell->WaitTime, 1.5f);

    // Order 9 is authored on purpose here: the attack record above keeps its order 5, this one
    // must stay at 0.
    auto active = std::dynamic_pointer_cast<Story::StoryBattleCommand_Active>(
        Command(R"({"Type": 8, "Value_String": "Gate", "Order": 9})")->Make());
    ASSERT_TRUE(active);
    EXPECT_EQ(active->ObjName, "Gate");
    EXPECT_EQ(active->Order, 0) << "the object record takes no order";

    // Here the second value is a character number, not a block, so 5 stays 5 with no shift by one.
    auto rotate = std::dynamic_pointer_cast<Story::StoryBattleCommand_Rotate>(
        Command(R"({"Type": 7, "Value1_Start": 1, "Value2_Target": 5})")->Make());
    ASSERT_TRUE(rotate);
    EXPECT_EQ(rotate->LookChIndex, 5);
    // Checked through the base record's Type alone, as this command brings no fields of its own to
    // the test.
    auto win = Command(R"({"Type": 5})")->Make();
    ASSERT_TRUE(win);
    EXPECT_EQ(win->Type, T::Win);
    EXPECT_FALSE(Command(R"({"Type": 42})")->Make()) << "an unknown type is left out, not handed on";
}

TEST_F(StoryBattleStepsTest, AGroupWithNestedGroupsUsesOnlyThemAndInactiveObjectsAreLeftOut) {
    // Fight holds a stray command beside G1 and G2, and G2 holds only G21. This one tree therefore
    // covers a command next to groups, an inactive command, and a group two levels down.
    Tutorial::TutorialGroup* g = Build(R"([
      {"kind": "StoryBattleSequence", "name": "Fight", "GroupID": 1, "IsWait": true, "children": [
        {"kind": "StoryBattleCommandSequence", "name": "Stray", "Type": 2, "Value1_Start": 9},
        {"kind": "StoryBattleGroupCommandSequence", "name": "G1", "GroupID": 11, "children": [
          {"kind": "StoryBattleCommandSequence", "Type": 1, "Value1_Start": 1, "Value2_Target": 3},
          {"kind": "StoryBattleCommandSequence", "Type": 3, "Value1_Start": 2, "active": false}]},
        {"kind": "StoryBattleGroupCommandSequence", "name": "G2", "GroupID": 12, "children": [
          {"kind": "StoryBattleGroupCommandSequence", "name": "G21", "GroupID": 121, "children": [
            {"kind": "StoryBattleCommandSequence", "Type": 2, "Value1_Start": 4}]}]}]}])");
    ASSERT_TRUE(g);
    // The step itself is found as a group component and comes ahead of its nested groups, so
    // front() is Fight, as the GroupID of 1 confirms.
    auto* fight = g->GetComponentsInChildren<Tutorial::StoryBattleGroupCommandSequence>().front();
    auto group = fight->Make();
    EXPECT_EQ(group->GroupID, 1);
    EXPECT_TRUE(group->IsWait);
    EXPECT_TRUE(group->Commands.empty()) << "the stray command beside nested groups is not used";
    ASSERT_EQ(group->Groups.size(), 2u) << "only direct children make groups";
    EXPECT_EQ(group->Groups[0]->GroupID, 11);
    ASSERT_EQ(group->Groups[0]->Commands.size(), 1u) << "the inactive command is left out";
    // The block shift applies inside groups too: authored block 3 arrives as 2.
    EXPECT_EQ(std::dynamic_pointer_cast<Story::StoryBattleCommand_Move>(group->Groups[0]->Commands[0])->TargetBlock, 2);
    ASSERT_EQ(group->Groups[1]->Groups.size(), 1u);
    EXPECT_EQ(group->Groups[1]->Groups[0]->GroupID, 121);
    ASSERT_EQ(group->Groups[1]->Groups[0]->Commands.size(), 1u);
    // Of all the components in the tree only Fight counts as a tutorial step. If the nested groups
    // or commands counted too, the tutorial would try to run them one after another.
    EXPECT_EQ(g->GetComponentsInChildren<Tutorial::TutorialSequence>().size(), 1u)
        << "the authoring components are no steps";
}

TEST_F(StoryBattleStepsTest, TheQueueStepEndsAtOnceAndTheWaitStepEndsWhenTheControllerReachesIt) {
    Tutorial::TutorialGroup* g = Build(R"([
      {"kind": "StoryBattleSequence", "name": "Queue", "GroupID": 3, "IsWait": true, "children": [
        {"kind": "StoryBattleCommandSequence", "Type": 3, "Value1_Start": 2, "IsWait": true}]},
      {"kind": "StoryBattleCommandWaitSequence", "name": "WaitFight", "WaitTime": 0},
      {"kind": "JumpSkipPointSequence", "name": "End"}])");
    ASSERT_TRUE(g);
    // The group may be destroyed once its last step is over, so this reference is tested before
    // the raw pointer is used again.
    engine::Ref<Tutorial::TutorialGroup> alive(g);
    g->Init(-1);
    Frame();
    ASSERT_TRUE(g->CurrentSequence());
    EXPECT_EQ(g->CurrentSequence()->gameObject()->name(), "WaitFight");
    // The intro is still running, so nothing has been taken from the queue yet. The queue step has
    // ended although its group has IsWait set: that flag holds the controller's queue, not the
    // tutorial step.
    EXPECT_EQ(C()._commands.size(), 2u) << "the group and the wait are queued";
    PlayIntro();
    // Ten frames are 0.2 seconds, well inside the group's two seconds.
    RunFrames(10);
    ASSERT_TRUE(alive);
    EXPECT_EQ(g->CurrentSequence()->gameObject()->name(), "WaitFight") << "the two-second wait of the group holds it";
    // Two seconds are 100 frames; the five extra leave room for the queued wait and the change of
    // step.
    RunFrames(static_cast<int>(2.0 / kFrame) + 5);
    // Both outcomes count as success: the group is already gone, or it stands on the End step. The
    // check of alive must come first, because g may no longer be valid.
    EXPECT_TRUE(!alive || g->CurrentSequence()->gameObject()->name() == "End");
}

}  // namespace

}  // namespace story_battle_steps_test
