/*
 * Checks small timed behaviours: camera fades, delayed showing and hiding, movers, star grades,
 * and actions with late sounds and shots. The tests set public fields, run frames and read back
 * object states or material values. Components that read their fields when enabled are put on
 * inactive objects and switched on afterwards, so the order of setup counts. Times are converted
 * to frames at 6 frames for 0.1 s.
 */
#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "presentation/SmallBehaviours.h"
#include "presentation/Projectiles.h"
#include "engine/Audio.h"
#include "engine/ui/UITweener.h"

namespace small_behaviours_test {

namespace {

using engine::Vector3;

class SmallBehavioursTest : public PresentationTest {};

TEST_F(SmallBehavioursTest, FadesRunAboutASecondAndAFadeOutEndsOnZero) {
    auto* cam = engine::GameObject::Create("cam");
    cam->AddComponent<engine::Camera>();
    auto* t = cam->AddComponent<TovTransition>();
    // The transition makes its material when it starts, so a frame has to pass before the material
    // can be read.
    Frame();
    ASSERT_TRUE(t->TransitionMat);
    EXPECT_EQ(t->TransitionMat->name, "TovTransitions");
    // The drawing applies the fade through the camera's image pass.
    EXPECT_EQ(cam->GetComponent<engine::Camera>()->imagePass, t->TransitionMat);
    t->SetFadeIn();
    EXPECT_EQ(t->TransitionMat->GetFloat("_Cutoff"), 0.0f);
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        Frame();
        // Keeps the peak over the whole fade, so that one step above 1 would be noticed even if a
        // later frame corrected it.
        highest = std::max(highest, t->TransitionMat->GetFloat("_Cutoff"));
    }
    EXPECT_LE(highest, 1.0f);
    EXPECT_GT(highest, 0.95f);
    // Counts writes instead of comparing values: a fade that kept writing the same final value
    // would look finished by value alone.
    const int64_t writes = t->TransitionMat->WriteCount("_Cutoff");
    Frame();
    EXPECT_EQ(t->TransitionMat->WriteCount("_Cutoff"), writes);  // ended
    t->SetFadeOut();
    RunFrames(60);
    // Exact equality: the fade has to land on 0, not merely stop near it on its last step.
    EXPECT_EQ(t->TransitionMat->GetFloat("_Cutoff"), 0.0f);
    // Destroys the component but keeps the camera, which must then no longer hold the material as
    // its image pass.
    engine::Object::DestroyImmediate(t);
    EXPECT_EQ(cam->GetComponent<engine::Camera>()->imagePass, nullptr) << "gone with the transition";
}

TEST_F(SmallBehavioursTest, ACameraListGivesEveryCameraATransitionAndFadesTheLast) {
    auto* holder = engine::GameObject::Create("list")->AddComponent<CameraList>();
    std::vector<engine::Camera*> cams;
    for (const char* n : {"a", "b", "c"}) {
        cams.push_back(engine::GameObject::Create(n)->AddComponent<engine::Camera>());
        cams.back()->cullingMask = 1;  // not the UI layer: the list adds no UI camera
        holder->CameraListData.emplace_back(cams.back());
    }
    Frame();
    holder->SetCameraTransition(true);
    Frame();
    for (engine::Camera* c : cams) ASSERT_NE(c->gameObject()->GetComponent<TovTransition>(), nullptr);
    // The material may not exist yet on a transition that has not started, so a null one counts as
    // not written.
    auto written = [](engine::Camera* c) {
        auto& m = c->gameObject()->GetComponent<TovTransition>()->TransitionMat;
        return m && m->HasBeenWritten("_Cutoff");
    };
    EXPECT_FALSE(written(cams[0]));
    EXPECT_FALSE(written(cams[1]));
    // The last camera's fade is given a few frames to start before its material is checked.
    RunFrames(3);
    EXPECT_TRUE(written(cams[2]));
}

TEST_F(SmallBehavioursTest, TimedActivationsFollowTheirTimes) {
    // The on and off times go to the component, withOff decides whether it gets an object to hide,
    // and the last two fields are the states expected after 30 frames.
    struct Case {
        float on, off;
        bool withOff, isActiveOff;
        bool targetShown, selfShown;
    };
    const Case cases[] = {
        {0.1f, 0.3f, true, true, true, false},   // shows, then both go
        {0.3f, 0.1f, true, true, false, false},  // off first: the own object's hiding stops the show
        {0.1f, 0.0f, false, true, true, true},   // nothing to hide: nothing is hidden
    };
    for (const Case& c : cases) {
        auto* self = engine::GameObject::Create("timer");
        auto* target = engine::GameObject::Create("target");
        target->SetActive(false);
        auto* offObj = engine::GameObject::Create("off");
        // Switched off while the fields are set, since the timers start when the object is
        // enabled.
        self->SetActive(false);
        auto* at = self->AddComponent<ActiveTime>();
        at->activeTime = c.on;
        at->activeOffTime = c.off;
        at->activeObject = target;
        if (c.withOff) at->activeOffObject = offObj;
        at->isActiveOff = c.isActiveOff;
        self->SetActive(true);
        // 30 frames are 0.5 s, past the longest time in the table, 0.3 s.
        RunFrames(30);
        EXPECT_EQ(target->activeSelf(), c.targetShown) << c.on << " " << c.off;
        EXPECT_EQ(self->activeSelf(), c.selfShown) << c.on << " " << c.off;
        // The off object is hidden exactly in the cases where it was given to the component; in
        // the third it stays active.
        EXPECT_EQ(offObj->activeSelf(), !c.withOff);
    }
}

TEST_F(SmallBehavioursTest, DelayShowsOnceAndDeleteTimeHidesOrDestroys) {
    auto* obj = engine::GameObject::Create("late");
    obj->SetActive(false);
    obj->AddComponent<delay>()->delayTime = 0.1f;
    obj->SetActive(true);
    // Enabling the object makes the component hide it again at once, until the delay is over.
    EXPECT_FALSE(obj->activeSelf());
    RunFrames(6);
    EXPECT_TRUE(obj->activeSelf());
    // Showing the object enables the component a second time. These extra frames prove that it
    // does not start another round of hiding.
    RunFrames(10);
    EXPECT_TRUE(obj->activeSelf());

    auto* hide = engine::GameObject::Create("hide");
    auto* d = hide->AddComponent<DeleteTime>();
    d->deActive = true;
    d->destroyImmediate = true;
    // The component was added to an active object, so it was enabled before the two fields were
    // set. Calling OnEnable by hand runs it again with them.
    d->OnEnable();
    RunFrames(6);
    EXPECT_FALSE(hide->activeSelf());
    engine::Ref<engine::GameObject> gone = engine::GameObject::Create("gone");
    // With its default fields the component destroys the object instead of hiding it.
    gone->AddComponent<DeleteTime>();
    RunFrames(6);
    EXPECT_FALSE(gone);
}

TEST_F(SmallBehavioursTest, MoversAndCopiersAndGrades) {
    auto* bg = engine::GameObject::Create("bg");
    auto* mover = bg->AddComponent<MoveBg>();
    mover->duration = 0.5f;
    // 40 frames are about 0.67 s, longer than the 0.5 s move, so the background rests exactly on
    // its end point.
    RunFrames(40);
    EXPECT_EQ(bg->transform()->position(), (Vector3{10, 0, 0}));

    auto* copier = engine::GameObject::Create("copy")->AddComponent<PosStoker>();
    copier->transform()->set_position({1, 2, 3});
    Frame();
    // With no target set, the copier leaves its own position alone.
    EXPECT_EQ(copier->transform()->position(), (Vector3{1, 2, 3}));
    auto* target = engine::GameObject::Create("t");
    target->transform()->set_position({4, 0, 0});
    copier->targetobject = target;
    Frame();
    EXPECT_EQ(copier->transform()->position(), (Vector3{4, 0, 0}));

    auto* g = engine::GameObject::Create("stars")->AddComponent<GradeComponent>();
    for (int i = 0; i < 3; ++i) {
        g->grade.emplace_back(engine::GameObject::Create("s"));
        g->grade_bg.emplace_back(engine::GameObject::Create("b"));
    }
    g->showBG = true;
    // Grade 2 lights stars 0 and 1. Star 2 stays dark while its background shows.
    g->SetGrade(2);
    EXPECT_TRUE(g->grade[1]->activeSelf());
    EXPECT_FALSE(g->grade[2]->activeSelf());
    EXPECT_TRUE(g->grade_bg[2]->activeSelf());
    // A grade above the three stars is not cut down to 3: even the first star goes dark.
    g->SetGrade(5);  // more than there are: as reset
    EXPECT_FALSE(g->grade[0]->activeSelf());
}


// An action's sound starts after its delay (once, not again while it plays); a missile action
// shows its shot and aims the shot's tween over the target; the last marker made is the one
// reachable, until it goes.
TEST_F(SmallBehavioursTest, ActionsPlayTheirSoundLateAndAimTheirShot) {
    auto* holder = engine::GameObject::Create("attacker");
    holder->transform()->set_position({1.0f, 0.0f, 2.0f});
    auto* target = engine::GameObject::Create("target");
    target->transform()->set_position({4.0f, 0.0f, 6.0f});
    auto* fx = engine::GameObject::Create("Fx_Shot");
    fx->SetActive(false);
    auto* source = fx->AddComponent<engine::AudioSource>();
    // Leaves the action as the only thing that can start the sound.
    source->playOnAwake = false;
    source->set_clip(engine::MakeAudioClip("Sfx_Battle_Hit", 2.0f));
    auto* shot = engine::GameObject::Create("Missile", fx->transform());
    shot->SetActive(false);
    auto* tween = shot->AddComponent<engine::ui::TweenPosition>();
    auto* action = fx->AddComponent<ActionMissile>();
    action->AudioDelay = 0.25f;
    action->MissleObj = engine::Ref<engine::GameObject>(shot);
    action->MyObj = engine::Ref<engine::GameObject>(holder);
    action->TargetObj = engine::Ref<engine::GameObject>(target);
    fx->SetActive(true);
    ASSERT_EQ(action->audio.get(), source);
    RunFrames(6);  // 0.1 s
    EXPECT_FALSE(source->isPlaying());
    // 18 frames in all, 0.3 s, so the delay of 0.25 s has passed.
    RunFrames(12);
    EXPECT_TRUE(source->isPlaying());
    const float at = source->time();
    // A restart would put the play position back near 0, below the one just noted.
    action->StartCoroutine(action->PlayAudio(0.0f));
    RunFrames(1);
    EXPECT_GE(source->time(), at) << "a sound that plays is not started again";

    action->InitAction();
    EXPECT_EQ(fx->transform()->parent(), holder->transform());
    action->StartAction();
    EXPECT_TRUE(shot->activeSelf());
    // The aim is the target's offset from the holder, (4, 0, 6) - (1, 0, 2) = (3, 0, 4), raised by
    // 1.5 in y.
    EXPECT_FLOAT_EQ(tween->to.x, 3.0f);
    EXPECT_FLOAT_EQ(tween->to.y, 1.5f);
    EXPECT_FLOAT_EQ(tween->to.z, 4.0f);

    auto* first = engine::GameObject::Create("assist1")->AddComponent<ActionAddAssist>();
    auto* second = engine::GameObject::Create("assist2")->AddComponent<ActionAddAssist>();
    EXPECT_EQ(ActionAddAssist::ins, second);
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(ActionAddAssist::ins, second) << "an older marker going leaves the newest";
    engine::Object::DestroyImmediate(second->gameObject());
    // The pointer is static and outlives the scene's objects, so it has to be cleared when the
    // marker it refers to goes.
    EXPECT_EQ(ActionAddAssist::ins, nullptr);
}

}  // namespace

}  // namespace small_behaviours_test
