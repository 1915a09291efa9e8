// The engine pieces the effects and cameras stand on: tweens and named paths, trigger
// contacts, particle systems, legacy animation clips with events, and the camera-shake facility.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CameraShaker.h"
#include "engine/CharacterController.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/ParticleSystem.h"
#include "engine/Triggers.h"
#include "engine/Tween.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;

// Every test starts and ends with an empty contact list. TriggerContacts is static state, so a
// pair left by one test would otherwise be carried into the next one's enter, stay and exit
// reports.
class PresentationEngineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::TriggerContacts::Clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Cleared after the base teardown, so whatever was recorded up to that point is dropped as
        // well.
        engine::TriggerContacts::Clear();
    }
};

TEST_F(PresentationEngineTest, AMoveArrivesOnTimeFacingItsPointAndCallsOnce) {
    auto* go = engine::GameObject::Create("p");
    int arrived = 0;
    engine::Tween::MoveTo(
        go, {0, 0, 10}, 0.5f, engine::EaseType::linear, [&] { ++arrived; }, true);
    EXPECT_EQ(go->transform()->rotation() * Vector3::forward(), (Vector3{0, 0, 1}));
    RunFrames(12);  // 0.24 s
    // A frame is 0.02 s and the ease is linear, so 0.24 of 0.5 s covers 48% of the 10 units.
    EXPECT_NEAR(go->transform()->position().z, 4.8f, 1e-3f);
    // These 13 frames bring the total to 25, exactly 0.5 s. The position is then compared without
    // tolerance, so the last step has to land on the target itself.
    RunFrames(13);
    EXPECT_EQ(go->transform()->position(), (Vector3{0, 0, 10}));
    EXPECT_EQ(arrived, 1);
    // Frames past the end must neither repeat the callback nor leave a finished tween attached to
    // the object.
    RunFrames(3);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(engine::Tween::Count(go), 0);
}

TEST_F(PresentationEngineTest, PathsValuesAndEasesFollowTheirCurves) {
    auto* holder = engine::GameObject::Create("holder");
    auto* path = holder->AddComponent<engine::TweenPath>();
    path->pathName = "arc";
    // The object's own position, the origin, is the start of the path. The two legs are 2 units
    // each, so half of the one-second linear run ends at the first node.
    path->nodes = {{2, 0, 0}, {2, 2, 0}};
    EXPECT_EQ(engine::TweenPath::GetPath("arc").size(), 2u);
    EXPECT_TRUE(engine::TweenPath::GetPath("none").empty());

    auto* go = engine::GameObject::Create("p");
    engine::Tween::MovePath(go, engine::TweenPath::GetPath("arc"), 1.0f, engine::EaseType::linear);
    RunFrames(25);  // half the length: the corner
    EXPECT_NEAR((go->transform()->position() - Vector3{2, 0, 0}).magnitude(), 0.0f, 1e-3f);
    RunFrames(25);
    EXPECT_EQ(go->transform()->position(), (Vector3{2, 2, 0}));

    std::vector<float> seen;
    engine::Tween::Value(go, 4, 2, 0.09f, engine::EaseType::easeOutQuad, [&](float v) { seen.push_back(v); });
    RunFrames(6);
    // Steps fall at 0.02, 0.04, 0.06, 0.08 and 0.10 s. The fifth passes 0.09 s and is held at the
    // end value, and the sixth frame makes no call.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_FLOAT_EQ(seen.back(), 2.0f);
    // The first call comes one step in, not at the start value: t is about 0.222, the ease about
    // 0.395, and the value about 3.21.
    EXPECT_NEAR(seen[0], 4.0f - 2.0f * engine::Ease(engine::EaseType::easeOutQuad, 0.02f / 0.09f), 1e-4f);
    EXPECT_EQ(engine::EaseTypeFromName("easeInOutSine"), engine::EaseType::easeInOutSine);
    EXPECT_EQ(engine::EaseTypeFromName("nonsense"), engine::EaseType::linear);
    // A curve that missed 0 or 1 at its ends would make a tween jump. The loop stops at spring, so
    // an ease added after it in the enum is not covered.
    for (int e = 0; e <= static_cast<int>(engine::EaseType::spring); ++e) {
        EXPECT_NEAR(engine::Ease(static_cast<engine::EaseType>(e), 1.0f), 1.0f, 1e-4f) << e;
        EXPECT_NEAR(engine::Ease(static_cast<engine::EaseType>(e), 0.0f), 0.0f, 1e-4f) << e;
    }
}

// Logs contacts in arrival order under the other object's name, so a test can compare the whole
// sequence at once.
class Recorder : public engine::MonoBehaviour, public engine::TriggerReceiver {
public:
    std::vector<std::string> events;
    void OnTriggerEnter(engine::Collider* o) override {
        events.push_back("enter " + o->gameObject()->name());
    }
    void OnTriggerStay(engine::Collider* o) override { events.push_back("stay " + o->gameObject()->name()); }
    void OnTriggerExit(engine::Collider* o) override { events.push_back("exit " + o->gameObject()->name()); }
};

TEST_F(PresentationEngineTest, TriggersReportEnterStayAndExitBetweenMovingVolumes) {
    auto* volume = engine::GameObject::Create("volume");
    volume->AddComponent<engine::BoxCollider>()->isTrigger = true;
    // The pair needs a body on one side to report; the ball has none, so this one serves both.
    volume->AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* rec = volume->AddComponent<Recorder>();
    auto* ball = engine::GameObject::Create("ball");
    ball->AddComponent<engine::SphereCollider>()->radius = 0.25f;
    auto* other = ball->AddComponent<Recorder>();
    ball->transform()->set_position({3, 0, 0});
    Frame();
    EXPECT_TRUE(rec->events.empty());
    // The sphere's near edge is at 0.7 - 0.25 = 0.45, which has to fall within the default box's
    // half width.
    ball->transform()->set_position({0.7f, 0, 0});  // the sphere reaches into the box
    Frame();
    Frame();
    ball->transform()->set_position({3, 0, 0});
    Frame();
    Frame();
    // The first touching frame gives both enter and stay, the second another stay. The first frame
    // apart gives the exit and the next adds nothing.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter ball", "stay ball", "stay ball", "exit ball"}));
    EXPECT_EQ(other->events.front(), "enter volume");

    // Without any body nothing reports; a destroyed volume reports no exit.
    ball->transform()->set_position({0, 0, 0});
    Frame();
    // The other recorder sits on the ball, so its pointer must not be used from here on.
    engine::Object::DestroyImmediate(ball);
    Frame();
    EXPECT_EQ(rec->events.back(), "stay ball");
}

TEST_F(PresentationEngineTest, AParticleSystemEmitsForItsDurationAndStaysAliveWhileParticlesLive) {
    auto* go = engine::GameObject::Create("ps");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.15f;
    ps->emissionRate = 100;
    ps->startLifetime = 0.5f;
    EXPECT_TRUE(ps->isPlaying());
    RunFrames(10);
    EXPECT_FALSE(ps->isPlaying());
    // 100 per second for 0.15 s makes 15. After 0.2 s emission is over, but with a 0.5 s lifetime
    // none has expired, so isPlaying is false while IsAlive is true.
    EXPECT_NEAR(ps->particleCount(), 15, 1);
    EXPECT_TRUE(ps->IsAlive());
    std::vector<engine::Particle> buf;
    int n = ps->GetParticles(buf);
    // A particle written back with no lifetime left is dropped by SetParticles at once, without
    // waiting for a frame.
    buf[0].remainingLifetime = 0;
    ps->SetParticles(buf, n);
    EXPECT_EQ(ps->particleCount(), n - 1);
    RunFrames(30);
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    EXPECT_TRUE(ps->IsAlive());
    // Play alone makes the system alive before a particle is emitted; Stop(true) ends that
    // immediately.
    ps->Stop(true);
    EXPECT_FALSE(ps->IsAlive());
}

class EventSink : public engine::MonoBehaviour {
public:
    std::vector<std::string> got;
    void Hit(std::string what) { got.push_back(what); }
};
// Clip events name their target as a string, and this ties "Hit" to the method.
TOV_REGISTER_CALL(EventSink, Hit);

TEST_F(PresentationEngineTest, ClipsPlayByNameForwardOrBackAndFireTheirEvents) {
    auto* go = engine::GameObject::Create("char");
    auto* sink = go->AddComponent<EventSink>();
    auto* anim = go->AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "attack";
    clip->length = 0.5f;
    clip->events = {{0.1f, "Hit", std::string("a")}, {0.4f, "Hit", std::string("b")}};
    anim->AddClip(clip);
    EXPECT_FALSE(anim->Play("missing"));
    ASSERT_TRUE(anim->Play("attack"));
    // 0.2 s lies between the events at 0.1 and 0.4 s; the next 20 frames run past the 0.5 s end.
    RunFrames(10);
    EXPECT_EQ(sink->got, (std::vector<std::string>{"a"}));
    RunFrames(20);
    EXPECT_EQ(sink->got, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(anim->isPlaying());  // Once stops at the end

    sink->got.clear();
    (*anim)["attack"]->speed = -1;
    // With a negative speed Play starts from the clip's end, so "b" fires after 0.1 s and "a"
    // after 0.4 s. The speed stays on the clip's state between plays and has to be set back for
    // the next run.
    anim->Play("attack");
    EXPECT_FLOAT_EQ((*anim)["attack"]->time, 0.5f);
    RunFrames(30);
    EXPECT_EQ(sink->got, (std::vector<std::string>{"b", "a"}));

    sink->got.clear();
    (*anim)["attack"]->speed = 1;
    (*anim)["attack"]->wrapMode = engine::WrapMode::Loop;
    anim->Play("attack");
    RunFrames(50);  // two passes
    EXPECT_EQ(sink->got, (std::vector<std::string>{"a", "b", "a", "b"}));
    EXPECT_TRUE(anim->IsPlaying("attack"));
}

TEST_F(PresentationEngineTest, AOneShotShakeFadesOutAndPutsTheCameraBack) {
    auto* cam = engine::GameObject::Create("cam");
    cam->transform()->set_localPosition({1, 2, 3});
    auto* shaker = cam->AddComponent<engine::CameraShaker>();
    EXPECT_EQ(engine::CameraShaker::Instance(), shaker);
    auto s = shaker->ShakeOnce(2.0f, 4.0f, 0.1f, 0.3f);
    // Set before the first frame runs, so the whole shake uses it.
    s->positionInfluence = {1, 1, 1};
    RunFrames(5);
    EXPECT_GT(s->currentFade(), 0.9f);
    EXPECT_FALSE(cam->transform()->localPosition() == (Vector3{1, 2, 3}));
    // Fading in for 0.1 s and out for 0.3 s ends at 0.4 s; 25 frames reach 0.5 s. The handle is
    // still read after the shaker has let the shake go.
    RunFrames(20);
    EXPECT_TRUE(s->finished());
    EXPECT_EQ(shaker->activeShakes(), 0);
    EXPECT_EQ(cam->transform()->localPosition(), (Vector3{1, 2, 3}));
}

}  // namespace

namespace {

TEST_F(PresentationEngineTest, ACharacterControllerMovesAndFeelsTheGroundUnderIt) {
    auto* ground = engine::GameObject::Create("ground");
    ground->AddComponent<engine::BoxCollider>()->size = {10, 1, 10};
    // Half the box's height down puts its top at y = 0; its edges are at x = -5 and 5.
    ground->transform()->set_position({0, -0.5f, 0});
    auto* walker = engine::GameObject::Create("walker");
    walker->transform()->set_position({0, 3, 0});
    auto* c = walker->AddComponent<engine::CharacterController>();
    // Move returns whether the walker is on the ground and takes effect at once, so no frame is
    // run here.
    EXPECT_FALSE(c->Move({1, 0, 0}));
    EXPECT_EQ(walker->transform()->position(), (Vector3{1, 3, 0}));
    EXPECT_TRUE(c->Move({0, -3, 0}));
    EXPECT_TRUE(c->isGrounded());
    EXPECT_FALSE(c->Move({20, 0, 0}));  // off the edge
}

}  // namespace
