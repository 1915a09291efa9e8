/*
 * Checks the effect pool, the scene singletons, the attachment nodes of a unit, and the hit
 * volumes that effects carry. The pool test follows an instance through its cycle of preloading,
 * handing out, release, reuse and clearing, and the later tests build small hierarchies by hand
 * and query them. Objects that should be destroyed are held in Refs and checked after a frame.
 */
#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "presentation/CameraStack.h"
#include "presentation/EffectCom.h"
#include "presentation/EffectComNode.h"
#include "presentation/EffectPool.h"

namespace pool_and_nodes_test {

namespace {

using engine::Vector3;

class PoolAndNodesTest : public PresentationTest {};

TEST_F(PoolAndNodesTest, ThePoolReusesFreedInstancesAndRestoresTheirChildren) {
    // The child sits at (0, 1, 0) in the template; that is the pose a released instance must
    // return to.
    Template("Fx_A", [](engine::GameObject& root) {
        engine::GameObject::Create("spark", root.transform())->transform()->set_localPosition({0, 1, 0});
    });
    EffectPool* pool = EffectPool::I();
    EXPECT_EQ(EffectPool::I(), pool);
    EXPECT_EQ(engine::GameObject::Find("EffectPool"), pool->gameObject());

    // A count of 0 returns null and leaves no entry behind for the name, so the map is still
    // empty.
    EXPECT_EQ(pool->AddEffectList("Fx_A", 0, true), nullptr);
    EXPECT_TRUE(pool->Pool.empty());
    pool->AddEffectList("Fx_A", 3, true);
    EXPECT_EQ(pool->Pool["Fx_A"].size(), 3u);
    // The check data is kept once per effect name, not once per instance: three instances, one
    // entry.
    EXPECT_EQ(pool->CheckAction.size(), 1u);
    EXPECT_EQ(pool->CheckAction["Fx_A"].ChildCount, 1);

    auto first = pool->GetIngameEffect("Fx_A", true);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Use);
    EXPECT_TRUE(first->EffectObject->activeSelf());
    // Displaces the child as a running effect might, so that Release has something to restore.
    first->EffectObject->transform()->GetChild(0)->set_localPosition({5, 5, 5});
    pool->Release(first, "Fx_A");
    EXPECT_FALSE(first->EffectObject->activeSelf());
    EXPECT_EQ(first->EffectObject->transform()->GetChild(0)->localPosition(), (Vector3{0, 1, 0}));
    EXPECT_EQ(pool->GetIngameEffect("Fx_A", false), first);  // reused, no new object
    // One of the three instances is already out. Two of these calls take the free ones and the
    // third finds none, so the pool grows to 4.
    for (int i = 0; i < 3; ++i) pool->GetIngameEffect("Fx_A", false);
    EXPECT_EQ(pool->Pool["Fx_A"].size(), 4u);  // all were in use: one more

    EXPECT_EQ(pool->AddEffect(""), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "[AddEffect] action name is null actionName : "));
    // Taken before Clear, so the object can still be asked about once the pool has dropped its
    // entries.
    engine::Ref<engine::GameObject> obj = first->EffectObject;
    pool->Clear();
    EXPECT_TRUE(pool->Pool.empty());
    Frame();
    EXPECT_FALSE(obj);
}

TEST_F(PoolAndNodesTest, TheSingletonAdoptsAnExistingObjectAndResets) {
    auto* existing = engine::GameObject::Create("CameraManager");
    CameraManager* mgr = CameraManager::Ins();
    EXPECT_EQ(mgr->gameObject(), existing);
    EXPECT_FALSE(Singleton<CameraManager>::IsEmpty());
    // Reset returns true only if there was an instance to drop, which is why the second call gives
    // false.
    EXPECT_TRUE(Singleton<CameraManager>::Reset());
    EXPECT_TRUE(Singleton<CameraManager>::IsEmpty());
    EXPECT_FALSE(Singleton<CameraManager>::Reset());
}

TEST_F(PoolAndNodesTest, BossAuraUsesTheLastMatchingChildAndStaysUnmirrored) {
    auto* unit = engine::GameObject::Create("boss");
    auto* node = unit->AddComponent<EffectComNode>();
    EXPECT_EQ(node->TeamRotationNode(), nullptr);
    auto* attach = engine::GameObject::Create("attach", unit->transform());
    node->char_attachNode = attach->transform();
    auto* rot = engine::GameObject::Create("rot", attach->transform());
    engine::GameObject::Create("VFX_BossM_Aura_01_a", rot->transform());
    // Both names contain the aura's name, one at the start and one at the end, so the match is on
    // a part of the name. The later sibling wins.
    auto* later = engine::GameObject::Create("x_VFX_BossM_Aura_01", rot->transform());
    EXPECT_EQ(node->BossBuffNode(), later->transform());
    // A mirrored parent has x scale -1. Giving the aura -1 as well makes the product 1, so it
    // shows unmirrored.
    rot->transform()->set_localScale({-1, 1, 1});
    node->ResetBossBuffNode();
    EXPECT_EQ(later->transform()->localScale(), (Vector3{-1, 1, 1}));
    // A second call must leave the scale at -1; flipping the sign on every call would mirror the
    // aura again.
    node->ResetBossBuffNode();
    EXPECT_EQ(later->transform()->localScale(), (Vector3{-1, 1, 1}));

    node->noneNode = engine::GameObject::Create("none", unit->transform())->transform();
    engine::Ref<engine::GameObject> loose = engine::GameObject::Create("fx", node->noneNode.get());
    node->GameEndClearObject();
    Frame();
    EXPECT_FALSE(loose);
}

TEST_F(PoolAndNodesTest, ATriggerCountsEachNameOnceAndReportsAStepsHitsTogether) {
    auto* go = engine::GameObject::Create("volume");
    // Hits are told apart by object name: the two objects named mob_1 count as one, so four calls
    // give 3.
    auto* trigger = go->AddComponent<EffectComTrigger>();
    auto* a = engine::GameObject::Create("mob_1");
    auto* b = engine::GameObject::Create("mob_1");
    auto* c = engine::GameObject::Create("mob_2");
    auto* d = engine::GameObject::Create("mob_3");
    trigger->AddHitObj(a->transform());
    trigger->AddHitObj(b->transform());
    trigger->AddHitObj(c->transform());
    trigger->AddHitObj(d->transform());
    EXPECT_EQ(trigger->nHitCount, 3);
    EXPECT_EQ(trigger->HitObjs.size(), 3u);
    trigger->HitProcess();
    EXPECT_TRUE(trigger->HitObjs.empty());
    // HitProcess emptied the list and set the count back to 0, but the names already hit are still
    // remembered, so mob_1 is refused.
    trigger->AddHitObj(a->transform());  // once in the component's life
    EXPECT_EQ(trigger->nHitCount, 0);
}

TEST_F(PoolAndNodesTest, AnInstanceWithAVolumeGetsABodyAndItsTrigger) {
    auto* go = engine::GameObject::Create("Atk");
    auto* fx = go->AddComponent<EffectCom>();
    EffectComSub s;
    s.EffectName = "Fx_A";
    s.eAttach = EUtil::EffectAttach::Position;
    s.eUserColType = EUtil::UseColliderType::Sphere;
    s.cScale = {2, 1, 1};
    fx->SubEffectList = {s};
    fx->OnFire(EffectComData{});
    // OnFire makes the instance before it returns, so the list can be read without running a
    // frame.
    engine::GameObject* obj = fx->VisibleEffectList[0].Effect.get();
    ASSERT_NE(obj, nullptr);
    ASSERT_NE(obj->GetComponent<engine::SphereCollider>(), nullptr);
    // The radius is 2 for a scale of (2, 1, 1), so the smaller y and z do not reduce it.
    EXPECT_FLOAT_EQ(obj->GetComponent<engine::SphereCollider>()->radius, 2.0f);
    EXPECT_TRUE(obj->GetComponent<engine::Rigidbody>()->isKinematic);
    // The trigger on the instance refers back to the effect that fired it. The firing object gets
    // a body of its own too.
    EXPECT_EQ(obj->GetComponent<EffectComTrigger>()->beFireEffectCom.get(), fx);
    EXPECT_NE(go->GetComponent<engine::Rigidbody>(), nullptr);
}

}  // namespace

}  // namespace pool_and_nodes_test
