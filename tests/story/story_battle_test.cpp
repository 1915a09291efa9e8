// The staged story fight of "CutScene_2": the queue held until the intro camera ends, groups
// with and without waits, wait commands, moves cut at one second, the closing spell over the
// living enemies only, and an attack clip without its hit.
#include <gtest/gtest.h>

#include "StoryTestSupport.h"
#include "core/CFunc.h"
#include "core/CFunc_SettingMirrors.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/LegacyAnimation.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "battle/realtime/unit/CharAnimEvent.h"
#include "engine/Triggers.h"
#include "sound/SoundManager.h"
#include "sound/qoPlaySound.h"
#include "story/cutscene/StoryBattle.h"
#include "story/cutscene/TriggerCheck.h"

namespace story_battle_test {

namespace {

using Story::StoryBattleCommand;
using Story::StoryBattleController;
using T = StoryBattleCommand::CommandType;

// Builds command records by hand and hands them to the controller of the loaded story scene, then
// steps frames and checks the queue, the characters and the camera. Wait, Move and Group fill in
// the records. AddAction queues a group and AddCommand a single command. Entries stay in _commands
// until they end, so its size shows whether something still holds the queue. Tests of commands
// call PlayIntro() first, because nothing is taken while _isProc is set; the camera tests work on
// the intro itself.
class StoryBattleTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        Story::RegisterStoryBattleScene();
        engine::SceneManager::LoadScene(CFunc::InGameStoryName);
        Frame();
        ASSERT_TRUE(StoryBattleController::Inst);
    }
    static StoryBattleController& C() { return *StoryBattleController::Inst; }
    // The action runs when the time is up, so a counter in it shows when the command ended. With
    // zero seconds that is the frame in which the command starts.
    static std::shared_ptr<Story::StoryBattleCommand_Wait> Wait(int seconds, std::function<void()> action, bool wait) {
        auto w = std::make_shared<Story::StoryBattleCommand_Wait>();
        w->Type = T::Wait;
        w->WaitTime = seconds;
        w->Action = std::move(action);
        w->IsWait = wait;
        return w;
    }
    // The block is an index into the controller's Blocks, counted from zero. IsWait is left alone,
    // so a test that needs the queue held sets it afterwards.
    static std::shared_ptr<Story::StoryBattleCommand_Move> Move(int ch, int block) {
        auto m = std::make_shared<Story::StoryBattleCommand_Move>();
        m->Type = T::Move;
        m->ChIndex = ch;
        m->TargetBlock = block;
        return m;
    }
    // The group's IsWait is separate from that of its commands: a waiting group holds the queue
    // even when none of its commands is marked as waiting.
    static Story::StoryBattleCommandGroupPtr Group(std::vector<Story::StoryBattleCommandPtr> commands, bool wait,
                                                   int id = 0) {
        auto g = std::make_shared<Story::StoryBattleCommandGroup>();
        g->Commands = std::move(commands);
        g->IsWait = wait;
        g->GroupID = id;
        return g;
    }
    // Runs the intro camera to its end (its paths, the battle positions and the last second).
    void PlayIntro() {
        // Bounded at 500 frames, ten seconds, so an intro that never ends cannot hang the run. The
        // loop itself reports nothing, so the first test asserts _isProc afterwards.
        for (int i = 0; i < 500 && C()._isProc; ++i) Frame();
    }
};

TEST_F(StoryBattleTest, TheQueueWaitsForTheIntroAndAGroupWithoutWaitsEndsInItsFrame) {
    int ran = 0;
    // The first group adds 1 and the second entry adds 10, so the total shows which ran and how
    // often: 1 after the first, 11 once both have run exactly once.
    C().AddAction(Group({Wait(0, [&] { ++ran; }, false), Move(1, 2)}, false, 1));
    C().AddCommand(Wait(0, [&] { ran += 10; }, false));
    RunFrames(20);
    EXPECT_EQ(ran, 0) << "held until the intro camera has ended";
    EXPECT_EQ(C()._commands.size(), 2u);
    PlayIntro();
    ASSERT_FALSE(C()._isProc);
    Frame();
    // The first group started and ended in one frame (its walk goes on); the next starts a frame later.
    EXPECT_EQ(ran, 1);
    // The walk of the first group is still under way, yet its entry has left the queue; only the
    // single command remains.
    EXPECT_EQ(C()._commands.size(), 1u);
    EXPECT_EQ(C().LastGroup, 1);
    Frame();
    EXPECT_EQ(ran, 11);
    EXPECT_TRUE(C()._commands.empty());
    // The sixth group's effect switch reads the controller's last group.
    ASSERT_TRUE(CharAnimEvent::cutSceneLinks().storyLastGroup);
    EXPECT_EQ(CharAnimEvent::cutSceneLinks().storyLastGroup(), std::optional<int32_t>(0));
}

// The rig's flight steers the intro by the names of the volumes it enters.
TEST_F(StoryBattleTest, TheCameraRigSelectsPathsByTheVolumesItEnters) {
    Story::CutSceneAction* action = engine::Object::FindObjectOfType<Story::CutSceneAction>();
    Story::TriggerCheck* check = engine::Object::FindObjectOfType<Story::TriggerCheck>();
    ASSERT_TRUE(action && check);
    EXPECT_EQ(check->ac.get(), action);
    // Gives the highest active index, or -1 when no path is active.
    auto activePath = [&] {
        int active = -1;
        for (size_t i = 0; i < action->CameraPath.size(); ++i)
            if (action->CameraPath[i]->activeSelf()) active = static_cast<int>(i);
        return active;
    };
    Frame();
    ASSERT_EQ(activePath(), 0);
    engine::GameObject* rig = check->gameObject();
    // Moves the rig into a volume of the given name and out again. The volume stands 50 units away
    // from the origin, where the rig returns, and a frame passes after each move so that the entry
    // and the exit are both noticed. The volume is destroyed at once, since the next one is
    // created in the same place and must be the only one there.
    auto enter = [&](const char* name) {
        engine::GameObject* volume = engine::GameObject::Create(name);
        volume->transform()->set_position({-50.0f, 0.0f, 0.0f});
        volume->AddComponent<engine::BoxCollider>()->isTrigger = true;
        rig->transform()->set_position(volume->transform()->position());
        Frame();
        rig->transform()->set_position({});
        Frame();
        engine::Object::DestroyImmediate(volume);
    };
    enter("col9");
    EXPECT_EQ(activePath(), 0) << "a volume of another name does nothing";
    // Jumps straight from path 0 to path 3, so paths need not be passed in order.
    enter("col3");
    EXPECT_EQ(activePath(), 3);
    EXPECT_FALSE(action->IsEndCutScene());
    // Selecting the battle view does not finish the intro by itself; PlayIntro below runs the
    // remaining time before IsEndCutScene holds.
    enter("endcol");
    EXPECT_EQ(activePath(), 4) << "the battle view";
    PlayIntro();
    EXPECT_TRUE(action->IsEndCutScene());
}

// The volume "endcol": every character on its battle position, the battle view, the focus on the
// board and the field of view narrowing at 5 degrees a second down to 33; the queue a second later.
TEST_F(StoryBattleTest, TheIntrosEndPutsTheCharactersOnTheirPositionsAndNarrowsTheView) {
    Story::CutSceneAction* action = engine::Object::FindObjectOfType<Story::CutSceneAction>();
    ASSERT_TRUE(action && action->target && action->fT);
    engine::Transform* cam = action->selectedCamera->transform();
    // Both vectors have length one, so a distance near zero between them means the same direction,
    // however far away the target is.
    const engine::Vector3 toTarget = (action->target->transform()->position() - cam->position()).normalized();
    const engine::Vector3 facing = cam->rotation() * engine::Vector3::forward();
    EXPECT_NEAR(engine::Vector3::Distance(facing, toTarget), 0.0f, 1e-4f) << "the camera starts on its target";
    EXPECT_TRUE(action->IsMoveMode());
    auto* first = action->CameraPath[0]->GetComponent<Story::StoryCameraPath>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->plays, 1);
    // A path selected again plays again from its start.
    action->SelectCamAni(0);
    EXPECT_EQ(first->plays, 2);

    auto* fov = action->selectedCamera->GetComponent<engine::Camera>();
    // A known starting angle makes the narrowing measurable: 45 less 5 degrees a second gives 40
    // after one second and reaches 33 after 2.4 seconds.
    fov->fieldOfView = 45.0f;
    EXPECT_FALSE(action->dofFocus);
    // Called directly, without flying the rig into a volume, so the state can be checked in the
    // same frame, before any time passes.
    action->BattlePositionMove();
    EXPECT_FALSE(action->IsMoveMode());
    EXPECT_TRUE(action->CameraPath[4]->activeSelf());
    EXPECT_EQ(action->CameraPath[4]->GetComponent<Story::StoryCameraPath>()->plays, 1);
    EXPECT_FALSE(action->CameraPath[0]->activeSelf());
    // The loop uses one index for both lists, so their sizes are asserted equal before it starts.
    ASSERT_EQ(action->Chars.size(), action->BattlePos.size());
    for (size_t i = 0; i < action->Chars.size(); ++i) {
        engine::GameObject* ch = action->Chars[i].get();
        SCOPED_TRACE(ch->name());
        EXPECT_EQ(ch->transform()->parent(), action->BattlePos[i]->transform());
        EXPECT_FLOAT_EQ(ch->transform()->localScale().x, 0.65f);
        EXPECT_FLOAT_EQ(ch->transform()->localScale().z, 0.65f);
        // Zero in local space, under the new parent, means the character stands exactly on its
        // battle position.
        EXPECT_FLOAT_EQ(ch->transform()->localPosition().sqrMagnitude(), 0.0f);
        // The idle clip is found by the object's name with "_idle" appended, so renaming a
        // character object without its clip breaks this.
        EXPECT_TRUE(ch->GetComponent<engine::Animation>()->IsPlaying(ch->name() + "_idle"));
    }
    EXPECT_EQ(action->dofFocus.get(), action->fT.get());
    EXPECT_TRUE(action->IsFovMode());
    RunFrames(50);  // one second
    // One frame narrows the view by 0.1 degrees, so the tolerance of 0.11 allows the count to be
    // one frame off.
    EXPECT_NEAR(fov->fieldOfView, 40.0f, 0.11f);
    EXPECT_TRUE(action->IsEndCutScene());
    EXPECT_FALSE(C()._isProc);
    RunFrames(75);
    // After 125 frames, 2.5 seconds, an unlimited narrowing would stand at 32.5; exactly 33 shows
    // that it stops at its limit.
    EXPECT_FLOAT_EQ(fov->fieldOfView, 33.0f);
    EXPECT_FALSE(action->IsFovMode());
}

TEST_F(StoryBattleTest, WaitingCommandsAndGroupsHoldTheQueue) {
    PlayIntro();
    int ran = 0;
    // The command itself does not wait; only its group does, so the hold seen below comes from the
    // group's flag.
    auto longWait = Wait(2, [&] { ++ran; }, false);
    C().AddAction(Group({longWait}, true));
    C().AddCommand(Wait(0, [&] { ran += 10; }, false));
    // Two frames are enough for the second entry to run if the first did not hold it, as its own
    // wait is zero seconds.
    RunFrames(2);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(C()._commands.size(), 2u) << "a waiting group holds the queue until its commands finish";
    RunFrames(static_cast<int>(2.0 / kFrame) + 3);
    // Both actions have run once, 1 and 10; the three frames beyond the two seconds let the second
    // entry follow the first.
    EXPECT_EQ(ran, 11);
    EXPECT_TRUE(longWait->IsFinish);
}

TEST_F(StoryBattleTest, AWalkStopsAfterOneSecondButTheCharacterTakesItsNewBlock) {
    PlayIntro();
    Story::BattleCharBody* knight = C().GetCh(1);
    ASSERT_TRUE(knight);
    // At one unit a second, a walk cut after one second covers about one unit, which is the
    // distance checked below.
    knight->PhysicalSpeed = 1.0f;  // the far block is more than one second away
    auto move = Move(1, 5);
    move->IsWait = true;
    C().AddCommand(move);
    // Two seconds, twice the limit, so a walk that was not cut would have gone clearly further
    // than one unit.
    RunFrames(100);
    EXPECT_TRUE(move->IsFinish);
    // The character belongs to block 5 although its body stopped short of it, so its block and its
    // position must not be taken for the same thing.
    EXPECT_EQ(knight->BlockTR.get(), C().Blocks[5].get());
    // Measured from block 0, where the knight stands before the walk.
    const float travelled = engine::Vector3::Distance(knight->transform()->position(), C().Blocks[0]->position());
    EXPECT_NEAR(travelled, 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(knight->transform()->position().y, 0.0f);
}

TEST_F(StoryBattleTest, TheClosingSpellSkipsTheDeadAndAMissingHitLandsByTheWatchdog) {
    PlayIntro();
    auto die = std::make_shared<Story::StoryBattleCommand_Die>();
    die->Type = T::Die;
    die->ChIndex = 11;
    // The death has to finish before the spell starts; otherwise character 11 would still be among
    // the living when the spell picks its targets.
    die->IsWait = true;
    // The closing spell needs nothing beyond its type, so the plain base record is enough.
    auto finish = std::make_shared<StoryBattleCommand>();
    finish->Type = T::FinishSpell;
    C().AddAction(Group({die, finish}, true));
    RunFrames(250);
    EXPECT_FALSE(C().GetCh(11)->gameObject()->activeSelf());
    EXPECT_FALSE(C().GetCh(12)->gameObject()->activeSelf());
    EXPECT_TRUE(C()._commands.empty());

    // The knight's attack clip loses its hit: the watchdog lands the blow.
    Story::BattleCharBody* knight = C().GetCh(1);
    // The hit is an event in the clip. With the events cleared the attack can end only through the
    // time limit.
    knight->Anim->GetClip("Ch_Knight_attack")->events.clear();
    auto attack = std::make_shared<Story::StoryBattleCommand_Attack>();
    attack->Type = T::Attack;
    attack->AttackIndex = 1;
    // Characters 11 and 12 are already switched off at this point, so the blow goes to character
    // 2.
    attack->TargetIndex = 2;
    attack->IsWait = true;
    C().AddCommand(attack);
    // Runs for the whole watchdog time in frames, plus 20 to let the attack finish after the late
    // hit.
    RunFrames(static_cast<int>(Story::BattleCharBody::kHitWatchdog / kFrame) + 20);
    EXPECT_FALSE(knight->isAttacking);
    EXPECT_TRUE(attack->IsFinish);
}

// The attacker's voice speaks on the controller's voice source; a walk ends with the controller's
// walk sound; a turn reaches the face it aims at.
TEST_F(StoryBattleTest, VoicesAndWalkSoundsPlayOnTheControllerAndATurnEndsFacingItsTarget) {
    PlayIntro();
    // The selected voice names the bundle that voices are loaded from, so it must match the one
    // the clip is added to on the next line.
    CFunc::Mirror.SelectVoice = "voicejp";
    AddClip("voicejp", "Knight_Attack", 0.5f);
    // Thirty seconds is longer than the rest of the test, so the walk sound is still playing when
    // its one-shots are counted.
    AddClip("sound", "Story_Step", 30.0f);
    Story::BattleCharBody* knight = C().GetCh(1);
    knight->VoiceName = "Knight_Attack";
    ASSERT_TRUE(C().VoiceSound);
    auto* step = C().gameObject()->AddComponent<qoPlaySound>();
    // With a custom trigger the sound waits to be played by code, so a source on it later proves
    // that the controller played it.
    step->trigger = qoPlaySound::Trigger::OnCustom;
    step->saveclip = SoundManager::LoadClip("sound", "Story_Step");
    ASSERT_TRUE(step->saveclip);
    C().MoveSound = engine::Ref<qoPlaySound>(step);

    auto attack = std::make_shared<Story::StoryBattleCommand_Attack>();
    attack->Type = T::Attack;
    attack->AttackIndex = 1;
    attack->TargetIndex = 11;
    attack->IsWait = true;
    C().AddCommand(attack);
    // Looked at early: three frames into the attack the voice clip must already be on the
    // controller's source.
    RunFrames(3);
    engine::AudioSource* voice = C().VoiceSound->audiosource();
    ASSERT_TRUE(voice && voice->clip());
    EXPECT_EQ(voice->clip()->name, "Knight_Attack");
    RunFrames(100);
    ASSERT_TRUE(attack->IsFinish);

    auto move = Move(1, 2);
    move->IsWait = true;
    C().AddCommand(move);
    RunFrames(2);
    // The component has no audio source until it first plays, so a null source means that no walk
    // sound has been heard yet.
    EXPECT_FALSE(step->audiosource()) << "the sound follows the walk";
    RunFrames(100);
    ASSERT_TRUE(move->IsFinish);
    ASSERT_TRUE(step->audiosource());
    // Exactly one, so a finished walk plays its sound once and not again on each frame.
    EXPECT_EQ(step->audiosource()->playingOneShotCount(), 1);

    // The archer turns, over several frames, to face the orc.
    Story::BattleCharBody* archer = C().GetCh(2);
    Story::BattleCharBody* orc = C().GetCh(11);
    engine::Vector3 aim = orc->transform()->position() - archer->transform()->position();
    // The height is dropped because the turn is about the vertical axis; a difference in height
    // would otherwise tilt the expected direction.
    aim.y = 0.0f;
    auto rotate = std::make_shared<Story::StoryBattleCommand_Rotate>();
    rotate->Type = T::Rotate;
    rotate->ChIndex = 2;
    rotate->LookChIndex = 11;
    rotate->IsWait = true;
    // A fixed starting direction away from the orc, so the turn has a real angle to cover and
    // cannot finish at once.
    archer->transform()->set_rotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    C().AddCommand(rotate);
    RunFrames(3);
    EXPECT_FALSE(rotate->IsFinish) << "a smooth turn takes frames";
    RunFrames(200);
    ASSERT_TRUE(rotate->IsFinish);
    const engine::Vector3 facing = archer->transform()->rotation() * engine::Vector3::forward();
    // The dot product of two unit vectors is the cosine of the angle between them, so above 0.999
    // means within about 2.6 degrees.
    EXPECT_GT(engine::Vector3::Dot(facing, aim.normalized()), 0.999f);
    // The mirror is global and outlives this test, so the voice choice is put back for those that
    // follow.
    CFunc::Mirror.SelectVoice = "none";
}

}  // namespace

}  // namespace story_battle_test
