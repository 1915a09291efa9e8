// The lobby's token missile, homing particles, the path action and the path follower.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PresentationTest.h"
#include "engine/ParticleSystem.h"
#include "engine/Tween.h"
#include "presentation/Projectiles.h"

namespace projectiles_test {

namespace {

using engine::GameObject;
using engine::Vector3;

class ProjectilesTest : public PresentationTest {};

// Five units away at 10 a second: the 0.2 radius is reached after about 0.48 s, and the hit
// effect is made once, at the target, with both children shown.
TEST_F(ProjectilesTest, AMissileFliesToItsTargetAndHitsOnce) {
    int made = 0;
    Template("TokenAttack_Lobby", [&](GameObject& root) {
        ++made;
        GameObject::Create("AttackAction", root.transform())->SetActive(false);
        GameObject::Create("DamageAction", root.transform())->SetActive(false);
    });
    GameObject* owner = GameObject::Create("owner");
    GameObject* target = GameObject::Create("target");
    target->transform()->set_position({5.0f, 0.0f, 0.0f});
    auto* m = GameObject::Create("shot")->AddComponent<missile>();
    GameObject* hit = nullptr;
    m->onHit = [&](GameObject* h) { hit = h; };
    m->StartMissile(owner, target);
    EXPECT_EQ(m->transform()->position(), (Vector3{0.0f, 0.8f, 0.0f}));
    float elapsed = 0.0f;
    while (!hit && elapsed < 2.0f) {
        Frame(0.01);
        elapsed += 0.01f;
    }
    ASSERT_NE(hit, nullptr);
    EXPECT_NEAR(elapsed, 0.48f, 0.02f);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(hit->transform()->position(), target->transform()->position());
    EXPECT_TRUE(hit->transform()->Find("AttackAction")->gameObject()->activeSelf());
    EXPECT_TRUE(hit->transform()->Find("DamageAction")->gameObject()->activeSelf());
    RunFrames(10);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(GameObject::Find("shot"), nullptr) << "the missile is gone after its hit";

    // A target gone first: the missile goes without a hit.
    GameObject* gone = GameObject::Create("gone");
    gone->transform()->set_position({50.0f, 0.0f, 0.0f});
    auto* lost = GameObject::Create("lost")->AddComponent<missile>();
    lost->StartMissile(owner, gone);
    Frame();
    engine::Object::Destroy(gone);
    RunFrames(3);
    EXPECT_EQ(GameObject::Find("lost"), nullptr);
    EXPECT_EQ(made, 1);
}

// Particles steer toward the target and end inside the square around it (in x and z, whatever
// the height); the play ends on the third ended particle and counts again from 0.
TEST_F(ProjectilesTest, HomingParticlesSteerEndInTheSquareAndEndThePlay) {
    GameObject* fx = GameObject::Create("fx");
    auto* ps = fx->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->maxParticles = 8;
    auto* homing = fx->AddComponent<particleHoming>();
    GameObject* target = GameObject::Create("target");
    target->transform()->set_position({10.0f, 0.0f, 0.0f});
    int ended = 0;
    homing->Play(10.0f, 50.0f, 1.0f, 0.05f, 3, target->transform(), [&] { ++ended; });
    ASSERT_EQ(homing->m_SystemParent.get(), ps);
    EXPECT_TRUE(homing->play);

    // One halfway, flying across the way to the target, two in the square (one of them far above), one spent.
    std::vector<engine::Particle> in(4);
    in[0] = {{5.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.0f}, 3.0f, 3.0f};
    in[1] = {{10.02f, 0.0f, 0.0f}, {}, 3.0f, 3.0f};
    in[2] = {{9.99f, 40.0f, 0.03f}, {}, 3.0f, 3.0f};
    in[3] = {{3.0f, 0.0f, 0.0f}, {}, 0.005f, 3.0f};
    ps->SetParticles(in, 4);
    homing->Steer(0.016f);  // t = 1.6, limited to 1: the new velocity is v' (within maxSpeed)
    std::vector<engine::Particle> out;
    ASSERT_EQ(ps->GetParticles(out), 1);
    EXPECT_GT(out[0].velocity.x, 0.0f) << "turned toward the target";
    EXPECT_LE(out[0].velocity.magnitude(), 50.0f + 1e-3f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(homing->play);
    EXPECT_EQ(homing->endCount, 0);

    // Without a particle system: the error, and steering does nothing.
    auto* bare = GameObject::Create("bare")->AddComponent<particleHoming>();
    Frame();  // it starts
    EXPECT_TRUE(Logged(engine::LogType::Error, "[particleHoming.Init] Particle null"));
    bare->Steer(0.016f);
    EXPECT_EQ(bare->target.get(), bare->transform()) << "the target defaults to its own node";
}

// The path action turns its authored path to face from the target toward its holder, places it
// at its parent and flies along it in damagewaittime; the follower flies a registered path.
TEST_F(ProjectilesTest, ThePathActionAndTheFollowerFlyTheirPaths) {
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->set_position({2.0f, 0.0f, 0.0f});
    GameObject* target = GameObject::Create("target");
    target->transform()->set_position({7.0f, 0.0f, 0.0f});  // from it the holder lies along -x
    GameObject* fx = GameObject::Create("fx", holder->transform());
    auto* path = fx->AddComponent<engine::TweenPath>();
    path->nodes = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 3.0f}};
    auto* action = fx->AddComponent<ActionPathCtrl>();
    action->MyObj = holder;
    action->TargetObj = target;
    action->damagewaittime = 0.5f;
    action->StartAction();
    ASSERT_EQ(action->Nodes.size(), 3u);
    // Turned a quarter to the left ((1, 0, 3) becomes (-3, 0, 1)), then moved to the holder.
    EXPECT_EQ(action->Nodes[2], (Vector3{-1.0f, 0.0f, 1.0f}));
    RunFrames(30);
    EXPECT_EQ(fx->transform()->position(), (Vector3{-1.0f, 0.0f, 1.0f}));

    // No path on the object: nothing moves.
    GameObject* plain = GameObject::Create("plain", holder->transform());
    auto* still = plain->AddComponent<ActionPathCtrl>();
    still->StartAction();
    RunFrames(5);
    EXPECT_EQ(plain->transform()->localPosition(), Vector3::zero());

    GameObject* route = GameObject::Create("route");
    auto* named = route->AddComponent<engine::TweenPath>();
    named->pathName = "Lobby_Token";
    named->nodes = {{0.0f, 0.0f, 0.0f}, {0.0f, 4.0f, 0.0f}};
    named->set_enabled(false);
    named->set_enabled(true);
    GameObject* follower = GameObject::Create("follower");
    auto* follow = follower->AddComponent<ParticleFollowPath>();
    follow->pathName = "Lobby_Token";
    follow->time = 1.0f;
    RunFrames(25);  // halfway, on the sine ease: halfway up
    EXPECT_NEAR(follower->transform()->position().y, 2.0f, 0.25f);
    RunFrames(30);
    EXPECT_EQ(follower->transform()->position(), (Vector3{0.0f, 4.0f, 0.0f}));
}

}  // namespace

}  // namespace projectiles_test
