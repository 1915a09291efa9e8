// The cloud scroll of a widget texture and the story cut scene's effect switch on a clip event.
#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "engine/Material.h"
#include "engine/ui/UIWidget.h"
#include "battle/realtime/unit/CharAnimEvent.h"
#include "presentation/MaterialAnimation.h"

namespace cloud_and_cut_scene_test {

namespace {

using engine::GameObject;

class CloudAndCutSceneTest : public PresentationTest {};

// Follows one CloudAnim through three phases: the first frame copies aniSpeed into the material, a
// later hand-written value survives while the speeds stand still, and a new aniSpeed overwrites
// it.
TEST_F(CloudAndCutSceneTest, TheCloudWritesItsSpeedsForASecondThenOnlyWhenTheyChange) {
    GameObject* go = GameObject::Create("Cloud");
    go->AddComponent<engine::ui::UITexture>();
    engine::MaterialPtr mat = engine::MakeMaterial("Cloud");
    go->AddComponent<engine::Renderer>()->sharedMaterial = mat;
    auto* cloud = go->AddComponent<CloudAnim>();
    cloud->aniSpeed = {0.25f, -0.5f};
    Frame();
    EXPECT_FLOAT_EQ(mat->GetFloat("_ScrollXSpeed"), 0.25f);
    EXPECT_FLOAT_EQ(mat->GetFloat("_ScrollYSpeed"), -0.5f);
    // 30 frames of 0.05 s make 1.5 s. The cloud must be beyond its first second here, because
    // until then it rewrites the speeds and would wipe out the 9 set below.
    RunFrames(30, 0.05);  // past the first second
    // Written by hand meanwhile: kept while the speeds stay, replaced when they change.
    mat->SetFloat("_ScrollXSpeed", 9.0f);
    Frame();
    EXPECT_FLOAT_EQ(mat->GetFloat("_ScrollXSpeed"), 9.0f);
    cloud->aniSpeed = {1.0f, 0.0f};
    Frame();
    EXPECT_FLOAT_EQ(mat->GetFloat("_ScrollXSpeed"), 1.0f);
    EXPECT_FLOAT_EQ(mat->GetFloat("_ScrollYSpeed"), 0.0f);
    // saveSpeed holds the pair last written, which is what the next frame's aniSpeed is compared
    // with.
    EXPECT_FLOAT_EQ(cloud->saveSpeed.x, 1.0f);
}

// The object gets neither a UITexture nor a Renderer, so tex stays null and saveSpeed stays at 0
// although aniSpeed asks for 1: the cloud gives up before it records anything as written.
TEST_F(CloudAndCutSceneTest, ACloudWithoutItsTextureOrMaterialDoesNothing) {
    GameObject* go = GameObject::Create("Cloud");
    auto* cloud = go->AddComponent<CloudAnim>();
    cloud->aniSpeed = {1.0f, 1.0f};
    RunFrames(5);
    EXPECT_FALSE(cloud->tex);
    EXPECT_FLOAT_EQ(cloud->saveSpeed.x, 0.0f);
}

TEST_F(CloudAndCutSceneTest, TheEffectSwitchesOnlyInTheCutSceneAtTheStoryBattlesSixthGroup) {
    GameObject* managers = GameObject::Create("Managers");
    StageManager* stage = managers->AddComponent<StageManager>();
    managers->AddComponent<Managers>();
    ASSERT_TRUE(Managers::I());
    GameObject* action = GameObject::Create("CutScenAction");
    GameObject* effect = GameObject::Create("changeEffect");
    effect->SetActive(false);
    // The links are shared static state, held here by reference. The lambdas set below capture
    // this test's locals, so they must be cleared before the test returns.
    auto& links = CharAnimEvent::cutSceneLinks();
    int32_t group = 6;
    // Captures group by reference, so the loop can change the reported group without installing a
    // new function.
    links.storyLastGroup = [&group]() -> std::optional<int32_t> { return group; };
    links.changeEffect = [effect](GameObject* on) { return on && on->name() == "CutScenAction" ? effect : nullptr; };
    auto* events = GameObject::Create("Model")->AddComponent<CharAnimEvent>();

    struct Case {
        EUtil::SceneType scene;
        int32_t group;
        bool switches;
    };
    // The first two cases each break one condition (wrong scene with group 6, cut scene with group
    // 5); just the third meets both.
    for (const Case c : {Case{EUtil::SceneType::BattleZone, 6, false}, Case{EUtil::SceneType::CutScene, 5, false},
                         Case{EUtil::SceneType::CutScene, 6, true}}) {
        effect->SetActive(false);
        stage->CurrentSceneType(c.scene);
        group = c.group;
        events->OnEffectFire();
        EXPECT_EQ(effect->activeSelf(), c.switches) << "scene " << static_cast<int>(c.scene) << " group " << c.group;
    }
    // No story controller, or no action object: nothing.
    effect->SetActive(false);
    // The scene is still CutScene from the last case, so the empty optional alone keeps the effect
    // off. The same holds for the renamed object further down.
    links.storyLastGroup = [] { return std::optional<int32_t>(); };
    events->OnEffectFire();
    EXPECT_FALSE(effect->activeSelf());
    links.storyLastGroup = [] { return std::optional<int32_t>(6); };
    action->set_name("Other");
    events->OnEffectFire();
    EXPECT_FALSE(effect->activeSelf());
    // Drops the lambdas that point at group and effect; a later CharAnimEvent would otherwise call
    // into a finished test.
    links = {};
}

}  // namespace

}  // namespace cloud_and_cut_scene_test
