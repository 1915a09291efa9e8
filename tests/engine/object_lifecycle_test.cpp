#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

std::vector<std::string> g_events;

class Probe : public MonoBehaviour {
public:
    std::string tag = "p";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* hook) { g_events.push_back(tag + ":" + hook); }
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
    }
    static std::vector<std::string> Take() {
        auto e = g_events;
        g_events.clear();
        return e;
    }
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInEngineOrderFromAddToDestroy) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Probe>();
    EXPECT_EQ(Take(), (Events{"p:Awake", "p:OnEnable"}));
    Frame();  // one fixed step per frame at the default 0.02 s
    EXPECT_EQ(Take(), (Events{"p:Start", "p:FixedUpdate", "p:Update", "p:LateUpdate"}));
    Frame();
    EXPECT_EQ(Take(), (Events{"p:FixedUpdate", "p:Update", "p:LateUpdate"}));
    Object::Destroy(go);
    EXPECT_TRUE(Take().empty());
    Frame();
    EXPECT_EQ(Take(), (Events{"p:FixedUpdate", "p:Update", "p:LateUpdate", "p:OnDisable", "p:OnDestroy"}));
    Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivatedAndStartsOnce) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->AddComponent<Probe>();
    EXPECT_FALSE(child->activeInHierarchy());
    Frame();
    EXPECT_TRUE(Take().empty());

    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(Take(), (Events{"p:Awake", "p:OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Events{"p:Start", "p:FixedUpdate", "p:Update", "p:LateUpdate"}));

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Events{"p:OnDisable"}));
    Frame();
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Events{"p:OnEnable"}));  // no second Awake
    Frame();
    EXPECT_EQ(Take(), (Events{"p:FixedUpdate", "p:Update", "p:LateUpdate"}));  // no second Start
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButStartsOnlyWhenEnabled) {
    GameObject* go = GameObject::Create("A");
    Probe* p = go->AddComponent<Probe>();
    p->set_enabled(false);
    EXPECT_EQ(Take(), (Events{"p:Awake", "p:OnEnable", "p:OnDisable"}));
    Frame();
    EXPECT_TRUE(Take().empty());
    p->set_enabled(true);
    EXPECT_EQ(Take(), (Events{"p:OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Events{"p:Start", "p:FixedUpdate", "p:Update", "p:LateUpdate"}));
}

TEST_F(LifecycleTest, NeverActiveBehaviourGetsNoHooksAtAll) {
    GameObject* go = GameObject::Create("A");
    go->SetActive(false);
    go->AddComponent<Probe>();
    Object::DestroyImmediate(go);
    EXPECT_TRUE(Take().empty());
}

class Spawner : public MonoBehaviour {
public:
    int frames = 0;
    void Update() override {
        if (++frames == 1) GameObject::Create("Spawned")->AddComponent<Probe>()->tag = "late";
    }
};

TEST_F(LifecycleTest, BehaviourAddedDuringUpdateStartsOnTheNextFrame) {
    GameObject::Create("S")->AddComponent<Spawner>();
    Frame();
    // Its Awake ran (with the default tag: fields are set after AddComponent returns).
    EXPECT_EQ(Take(), (Events{"p:Awake", "p:OnEnable"}));
    Frame();
    EXPECT_EQ(Take(), (Events{"late:Start", "late:FixedUpdate", "late:Update", "late:LateUpdate"}));
}

class Destroyer : public MonoBehaviour {
public:
    Ref<GameObject> target;
    bool validInLateUpdate = false;
    void Update() override {
        if (target) Destroy(target.get());
    }
    void LateUpdate() override { validInLateUpdate = static_cast<bool>(target); }
};

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndNullsRefs) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    Ref<Probe> probe = child->AddComponent<Probe>();
    Ref<GameObject> parentRef(parent), childRef(child);
    auto* d = GameObject::Create("D")->AddComponent<Destroyer>();
    d->target = parent;
    Take();

    Frame();
    EXPECT_TRUE(d->validInLateUpdate);  // still there during the frame of the call
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probe);
    EXPECT_EQ(probe.get(), nullptr);
    EXPECT_TRUE(probe == nullptr);
    auto events = Take();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "p:OnDisable");
    EXPECT_EQ(events.back(), "p:OnDestroy");
}

TEST_F(LifecycleTest, DestroyImmediateNullsAtOnceChildrenAndComponentsToo) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    GameObject* grandchild = GameObject::Create("Grandchild", child->transform());
    Ref<Probe> probe = grandchild->AddComponent<Probe>();
    Ref<GameObject> childRef(child), grandRef(grandchild);
    Ref<Transform> childTransform(child->transform());
    Take();
    Object::DestroyImmediate(child);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandRef);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(childTransform);
    EXPECT_EQ(Take(), (Events{"p:OnDisable", "p:OnDestroy"}));
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(LifecycleTest, DestroyingAComponentRemovesItFromItsObject) {
    GameObject* go = GameObject::Create("A");
    Probe* p = go->AddComponent<Probe>();
    Ref<Probe> ref(p);
    Object::Destroy(p);
    EXPECT_EQ(go->GetComponent<Probe>(), p);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(go->components().size(), 1u);  // the Transform stays

    Object::Destroy(go->transform());
    EXPECT_TRUE(Logged(LogType::Error, "Destroying the transform component is not permitted"));
    Frame();
    EXPECT_NE(go->transform(), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    Ref<GameObject> go(GameObject::Create("Effect"));
    Object::Destroy(go.get(), 0.5f);
    RunFrames(24);  // 0.48 s
    EXPECT_TRUE(go);
    Frame();  // 0.5 s: due in this frame, gone at its end
    EXPECT_FALSE(go);
}

class Reacher : public MonoBehaviour {
public:
    Ref<Transform> target;
    int reached = 0;
    void Update() override {
        target->set_localPosition({1, 0, 0});  // throws once target is gone
        ++reached;
    }
};

TEST_F(LifecycleTest, ReachingThroughANullRefThrowsAndTheFrameLoopLogsIt) {
    auto* r = GameObject::Create("R")->AddComponent<Reacher>();
    GameObject* t = GameObject::Create("T");
    r->target = t->transform();
    Frame();
    EXPECT_EQ(r->reached, 1);
    Object::DestroyImmediate(t);
    Frame();
    EXPECT_EQ(r->reached, 1);
    EXPECT_TRUE(Logged(LogType::Exception, "engine::NullReferenceException"));
    EXPECT_THROW(GameObject::Create("Empty")->transform()->GetChild(0), std::out_of_range);
}

class SelfDestroyer : public MonoBehaviour {
public:
    static int updates;
    void Update() override {
        ++updates;
        DestroyImmediate(gameObject());
    }
};
int SelfDestroyer::updates = 0;

TEST_F(LifecycleTest, BehaviourDestroyingItselfImmediatelyInUpdateIsSafe) {
    SelfDestroyer::updates = 0;
    GameObject::Create("A")->AddComponent<SelfDestroyer>();
    GameObject::Create("B")->AddComponent<Probe>();
    Take();
    Frame();
    Frame();
    EXPECT_EQ(SelfDestroyer::updates, 1);
    EXPECT_EQ(Take(), (Events{"p:Start", "p:FixedUpdate", "p:Update", "p:LateUpdate", "p:FixedUpdate",
                              "p:Update", "p:LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentLookupsFollowActivity) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root->transform());
    GameObject* b = GameObject::Create("B", a->transform());
    Probe* deep = b->AddComponent<Probe>();
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), deep);
    EXPECT_EQ(deep->GetComponentInParent<Transform>(), b->transform());
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), deep);
    EXPECT_EQ(root->GetComponentsInChildren<Transform>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Transform>(true).size(), 3u);
    EXPECT_EQ(root->transform()->Find("A/B"), b->transform());  // inactive ones too
    EXPECT_EQ(root->transform()->Find("B"), nullptr);           // direct children only
    EXPECT_EQ(root->transform()->Find("A/C"), nullptr);
}

// ---- templates and Instantiate ----------------------------------------------------------

TEST_F(LifecycleTest, TemplateBuilderSetsFieldsBeforeAwakeAndWakesInAddOrder) {
    Templates::Register("Test/Panel", [](GameObject& root) {
        root.AddComponent<Probe>()->tag = "panel";
        GameObject* body = GameObject::Create("Body", root.transform());
        body->AddComponent<Probe>()->tag = "body";
        EXPECT_TRUE(g_events.empty());  // nothing wakes while the builder runs
    });
    GameObject* a = Object::Instantiate("Test/Panel");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Panel(Clone)");
    EXPECT_EQ(a->templateName(), "Test/Panel");
    EXPECT_EQ(Take(), (Events{"panel:Awake", "panel:OnEnable", "body:Awake", "body:OnEnable"}));

    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* b = Object::Instantiate("Test/Panel", parent->transform());
    EXPECT_EQ(b->transform()->parent(), parent->transform());
    EXPECT_TRUE(Take().empty());  // under an inactive parent: wakes on activation
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Events{"panel:Awake", "panel:OnEnable", "body:Awake", "body:OnEnable"}));
}

TEST_F(LifecycleTest, InstantiateOfATemplateObjectRebuildsItWithTheRootState) {
    Templates::Register("Test/Item", [](GameObject& root) {
        root.AddComponent<Probe>()->tag = "item";
        GameObject::Create("Icon", root.transform());
    });
    GameObject* original = Object::Instantiate("Test/Item");
    original->transform()->set_localPosition({1, 2, 3});
    original->set_layer(5);
    Take();
    GameObject* copy = Object::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Item(Clone)(Clone)");
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_NE(copy->transform()->Find("Icon"), nullptr);
    EXPECT_EQ(Take(), (Events{"item:Awake", "item:OnEnable"}));

    Probe* copiedProbe = Object::Instantiate(original->GetComponent<Probe>());
    ASSERT_NE(copiedProbe, nullptr);
    EXPECT_NE(copiedProbe, original->GetComponent<Probe>());
    EXPECT_EQ(copiedProbe->name(), "Item(Clone)(Clone)");
}

class Counter : public MonoBehaviour {
public:
    int value = 0;
    Component* CloneTo(GameObject& target) const override { return target.AddComponent<Counter>(*this); }
};

TEST_F(LifecycleTest, InstantiateOfAPlainObjectCopiesThroughCloneHooks) {
    GameObject* original = GameObject::Create("Row");
    original->AddComponent<Counter>()->value = 7;
    original->AddComponent<Probe>();  // no hook: left out
    GameObject* label = GameObject::Create("Label", original->transform());
    label->AddComponent<Counter>()->value = 9;
    label->SetActive(false);

    GameObject* copy = Object::Instantiate(original, original->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Row(Clone)");
    EXPECT_EQ(copy->transform()->parent(), original->transform());
    EXPECT_EQ(copy->GetComponent<Counter>()->value, 7);
    EXPECT_EQ(copy->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(Logged(LogType::Warning, "left out of the copy"));
    Transform* copiedLabel = copy->transform()->Find("Label");
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_FALSE(copiedLabel->gameObject()->activeSelf());
    EXPECT_EQ(copiedLabel->GetComponent<Counter>()->value, 9);
}

TEST_F(LifecycleTest, UnknownTemplateLogsAndAnswersNull) {
    EXPECT_EQ(Object::Instantiate("Test/NoSuchThing"), nullptr);
    EXPECT_TRUE(Logged(LogType::Error, "Test/NoSuchThing"));
}

// ---- transform ----------------------------------------------------------------------------

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(LifecycleTest, WorldTransformComposesParentScaleRotationAndPosition) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->set_localPosition({10, 0, 0});
    parent->transform()->set_localScale({2, 2, 2});
    parent->transform()->set_localRotation(Quaternion::Euler(0, 90, 0));
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->transform()->set_localPosition({1, 0, 0});
    // +x rotated 90 degrees about y is -z; scaled by 2.
    ExpectNear(child->transform()->position(), {10, 0, -2});
    ExpectNear(child->transform()->InverseTransformPoint(child->transform()->position()), {0, 0, 0});

    GameObject* other = GameObject::Create("Other");
    other->transform()->set_localPosition({5, 5, 5});
    child->transform()->SetParent(other->transform());  // world position stays
    ExpectNear(child->transform()->position(), {10, 0, -2});
    ExpectNear(child->transform()->localPosition(), {5, -5, -7});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
    child->transform()->SetParent(parent->transform(), false);  // local position stays
    ExpectNear(child->transform()->localPosition(), {5, -5, -7});

    parent->transform()->SetParent(child->transform());
    EXPECT_TRUE(Logged(LogType::Error, "own ancestor"));
    EXPECT_EQ(parent->transform()->parent(), nullptr);
}

// World values are kept between reads: every change above an object must still reach it.
TEST_F(LifecycleTest, WorldValuesFollowChangesAnywhereAbove) {
    GameObject* top = GameObject::Create("Top");
    GameObject* mid = GameObject::Create("Mid", top->transform());
    GameObject* leaf = GameObject::Create("Leaf", mid->transform());
    leaf->transform()->set_localPosition({1, 0, 0});
    ExpectNear(leaf->transform()->position(), {1, 0, 0});

    top->transform()->set_localPosition({0, 3, 0});
    ExpectNear(leaf->transform()->position(), {1, 3, 0});
    mid->transform()->set_localScale({2, 2, 2});
    ExpectNear(leaf->transform()->position(), {2, 3, 0});
    ExpectNear(leaf->transform()->lossyScale(), {2, 2, 2});
    top->transform()->set_localEulerAngles({0, 0, 90});
    ExpectNear(leaf->transform()->position(), {0, 5, 0});
    ExpectNear(leaf->transform()->TransformPoint({0, 0, 0}), {0, 5, 0});
    ExpectNear(leaf->transform()->InverseTransformPoint({0, 5, 0}), {0, 0, 0});
    top->transform()->set_localEulerAngles({0, 0, 0});

    // A child made after its parent was read, and a subtree moved under another parent.
    GameObject* late = GameObject::Create("Late", leaf->transform());
    ExpectNear(late->transform()->position(), {2, 3, 0});
    GameObject* other = GameObject::Create("Other");
    other->transform()->set_localPosition({100, 0, 0});
    mid->transform()->SetParent(other->transform(), false);
    ExpectNear(late->transform()->position(), {102, 0, 0});
    other->transform()->set_position({0, 0, 0});
    ExpectNear(leaf->transform()->position(), {2, 0, 0});
    mid->transform()->SetParent(nullptr, false);
    ExpectNear(late->transform()->position(), {2, 0, 0});
    leaf->transform()->set_rotation(Quaternion::Euler(0, 0, 90));
    ExpectNear(late->transform()->TransformPoint({1, 0, 0}), {2, 2, 0});
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisablesAndSiblingOrderMoves) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* go = GameObject::Create("Go");
    go->AddComponent<Probe>();
    Take();
    go->transform()->SetParent(off->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_EQ(Take(), (Events{"p:OnDisable"}));
    go->transform()->SetParent(nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
    EXPECT_EQ(Take(), (Events{"p:OnEnable"}));

    GameObject* list = GameObject::Create("List");
    for (const char* n : {"a", "b", "c"}) GameObject::Create(n, list->transform());
    list->transform()->GetChild(2)->SetAsFirstSibling();
    EXPECT_EQ(list->transform()->GetChild(0)->name(), "c");
    list->transform()->GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(list->transform()->GetChild(2)->name(), "c");
    EXPECT_EQ(list->transform()->GetChild(1)->GetSiblingIndex(), 1);
}

TEST(MathTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {80, 190, 350}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        EXPECT_TRUE(Quaternion::Euler(q.eulerAngles()) == q) << e.x << "," << e.y << "," << e.z;
    }
    ExpectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30});
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0), {0, 1, 0});
}

}  // namespace
}  // namespace engine
