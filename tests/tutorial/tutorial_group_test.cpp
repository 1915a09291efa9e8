// A tutorial group's own rules: which of its template's objects it runs and in what order, a group
// without steps, a skip by key to its first step, a step that ends itself twice, and clicks that
// only a click step takes.
#include <gtest/gtest.h>

#include <vector>

#include "TutorialTestSupport.h"
#include "engine/GameObject.h"
#include "tutorial/TutorialGroup.h"

namespace tutorial_group_test {

namespace {

using Tutorial::TutorialAction;

// A step that counts what the group does to it.
class Probe : public Tutorial::TutorialSequence {
public:
    TutorialAction tag = TutorialAction::Wait;
    int runs = 0, ends = 0, stops = 0;
    std::string_view Kind() const override { return "Probe"; }
    void RunSequence() override {
        Action = tag;
        TutorialSequence::RunSequence();
        ++runs;
    }
    void OnEndSequence() override { ++ends; }
    void OnStopSequence() override {
        TutorialSequence::OnStopSequence();
        ++stops;
    }
};

// A click step that notes its presses; a click ends it.
class ClickProbe : public Tutorial::ClickSequence {
public:
    std::vector<bool> presses;
    std::string_view Kind() const override { return "ClickProbe"; }
    void PressNext(bool pressed) override { presses.push_back(pressed); }
};

class TutorialGroupTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        root = engine::GameObject::Create("Tuto_Probe");
        group = root->AddComponent<Tutorial::TutorialGroup>();
    }
    void TearDown() override {
        if (root) engine::Object::DestroyImmediate(root.get());
        TutorialTest::TearDown();
    }
    Probe* Add(const std::string& name, TutorialAction tag = TutorialAction::Wait, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name, (parent ? parent : root.get())->transform());
        auto* p = go->AddComponent<Probe>();
        p->tag = tag;
        p->Key = name;
        return p;
    }
    std::string Names() const {
        std::string out;
        for (const auto& s : group->sequences) out += (out.empty() ? "" : " ") + s->gameObject()->name();
        return out;
    }
    std::string Now() const {
        Tutorial::TutorialSequence* s = group->CurrentSequence();
        return s ? s->gameObject()->name() : std::string("<none>");
    }
    engine::Ref<engine::GameObject> root;
    Tutorial::TutorialGroup* group = nullptr;
};

// Depth first, parents before children; an inactive object's steps wait for a branch to add them.
TEST_F(TutorialGroupTest, TheActiveStepsRunInHierarchyOrder) {
    Probe* a = Add("A");
    Probe* b = Add("B");
    Add("B1", TutorialAction::Wait, b->gameObject());
    Probe* c = Add("C");
    Add("C1", TutorialAction::Wait, c->gameObject());
    c->gameObject()->SetActive(false);
    Add("D");
    group->Init(-1);
    EXPECT_EQ(Names(), "A B B1 D");
    EXPECT_EQ(Now(), "A");
    EXPECT_EQ(a->runs, 1);
    group->AddSequence(c, 2);
    EXPECT_EQ(Names(), "A B C B1 D");
    group->AddSequence(c->gameObject()->transform()->GetChild(0)->gameObject()->GetComponent<Probe>(), 99);
    EXPECT_EQ(Names(), "A B C B1 D C1") << "an index past the end appends";
}

// A step that ends itself after it was left moves the group only past a current step of its own
// tag that has not ended; one of another tag stays.
TEST_F(TutorialGroupTest, ALateEndMovesOnlyACurrentStepOfTheSameTag) {
    Probe* a = Add("A", TutorialAction::Wait);
    Add("B", TutorialAction::Wait);
    Add("C", TutorialAction::Dialogue);
    Add("D", TutorialAction::Dialogue);
    group->Init(-1);
    a->EndSequence();
    EXPECT_EQ(Now(), "B");
    a->EndSequence();
    EXPECT_EQ(Now(), "C") << "B carries A's tag";
    a->EndSequence();
    EXPECT_EQ(Now(), "C") << "C carries another";
    group->NextSequence(TutorialAction::Wait);
    EXPECT_EQ(Now(), "C");
    group->CurrentSequence()->isEndSequence = true;
    group->NextSequence(TutorialAction::Dialogue);
    EXPECT_EQ(Now(), "C") << "an ended step is not moved past again";
}

// A skip stops the current step and runs the keyed one; to the first step no step is ended.
TEST_F(TutorialGroupTest, ASkipToTheFirstStepEndsNoStep) {
    Probe* a = Add("A");
    Probe* b = Add("B");
    Probe* c = Add("C");
    group->Init(-1);
    a->EndSequence();
    b->EndSequence();
    ASSERT_EQ(Now(), "C");
    const int aEnds = a->ends, bEnds = b->ends;
    group->SkipTutorial("A");
    EXPECT_EQ(Now(), "A");
    EXPECT_EQ(a->runs, 2);
    EXPECT_EQ(c->stops, 1);
    EXPECT_EQ(c->ends, 0);
    EXPECT_EQ(a->ends, aEnds);
    EXPECT_EQ(b->ends, bEnds);
    group->SkipTutorial("C");
    EXPECT_EQ(Now(), "C");
    EXPECT_EQ(b->ends, bEnds + 1) << "the step before the keyed one is left";
    EXPECT_EQ(a->stops, 1);
    group->SkipTutorial("");
    EXPECT_EQ(Now(), "C") << "an empty key does nothing";
    EXPECT_EQ(c->stops, 1);
}

// A click or press reaches only a click step; any other current step drops it.
TEST_F(TutorialGroupTest, AClickReachesOnlyAClickStep) {
    Probe* a = Add("A");
    auto* click = engine::GameObject::Create("K", root->transform())->AddComponent<ClickProbe>();
    Add("B");
    group->Init(-1);
    group->OnPress(nullptr, true);
    group->OnClick(nullptr);
    EXPECT_EQ(Now(), "A") << "dropped";
    a->EndSequence();
    ASSERT_EQ(Now(), "K");
    group->OnPress(nullptr, true);
    group->OnPress(nullptr, false);
    EXPECT_EQ(click->presses, (std::vector<bool>{true, false}));
    group->OnClick(nullptr);
    EXPECT_EQ(Now(), "B");
}

// A template without steps ends its tutorial as soon as it starts: the overlay goes with it.
TEST_F(TutorialGroupTest, AGroupWithoutStepsEndsAtOnce) {
    AddTemplates({{"Tuto_Empty", R"({"TutorialType": 10, "steps": []})"}});
    ASSERT_TRUE(C().TutorialStart(std::string("Tuto_Empty")));
    EXPECT_FALSE(Tutorial::TutorialController::IsTutorial());
    EXPECT_FALSE(Group());
    EXPECT_FALSE(Tutorial::UITutorial::GetActive());
    Frame();
    group->Init(-1);
    EXPECT_EQ(group->currentIndex, -1);
    Frame();
    EXPECT_FALSE(root) << "a group of its own destroys its object";
}

}  // namespace

}  // namespace tutorial_group_test
