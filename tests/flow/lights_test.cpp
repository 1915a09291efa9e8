/*
 * Checks how baked light states are turned into light maps and probe values. The fixture builds a
 * manager with three states whose probes hold 1, 2 and 3, so a probe's value tells which state was
 * applied last. Managers and mesh lights write to the global lightmap settings, and the tests read
 * the outcome there. State numbers outside the range are clamped, while probe indexes outside it
 * are skipped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Lightmapping.h"
#include "engine/Material.h"
#include "flow/UlmLightsManager.h"
#include "support/EngineTest.h"

namespace lights_test {

namespace {

using engine::GameObject;
using engine::LightmapSettings;
using engine::SphericalHarmonicsL2;

// Fills every coefficient with one value, so whole probes can be compared and traced to a state.
SphericalHarmonicsL2 Probe(float v) {
    SphericalHarmonicsL2 p;
    p.coefficients.fill(v);
    return p;
}

class LightsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LightmapSettings::ResetForTests();
        GameObject* bg = GameObject::Create("ArenaBg");
        manager_ = bg->AddComponent<UlmLightsManager>();
        // Three states of four probes: state s gives every coefficient the value s + 1.
        std::vector<UlmLightingData> states(3);
        for (int s = 0; s < 3; ++s) states[static_cast<size_t>(s)].lightProbesData.assign(4, Probe(s + 1.0f));
        manager_->lightStates = states;
        // Three colour maps but a single direction map, so that only the first pair is complete.
        for (int i = 0; i < 3; ++i) manager_->l_light.push_back(std::make_shared<engine::Texture>());
        manager_->l_dir.push_back(std::make_shared<engine::Texture>());
        manager_->SetupLightmaps();
        // The scene's probes begin at 0, a value no state has, so an untouched probe can be told
        // from a written one.
        LightmapSettings::set_bakedProbes(std::vector<SphericalHarmonicsL2>(4, Probe(0.0f)));
        manager_->probes_Current = LightmapSettings::bakedProbes();
    }
    // The lightmap settings are global and would otherwise reach the next test.
    void TearDown() override {
        LightmapSettings::ResetForTests();
        EngineTest::TearDown();
    }
    UlmLightsManager* manager_ = nullptr;
};

TEST_F(LightsTest, LightMapsPairColourWithDirectionWhereThereIsOne) {
    const auto& maps = LightmapSettings::lightmaps();
    ASSERT_EQ(maps.size(), 3u);
    EXPECT_NE(maps[0].lightmapDir, nullptr);
    EXPECT_EQ(maps[1].lightmapDir, nullptr);
    // This is the highest state index, not the number of states: 2 for three states.
    EXPECT_EQ(manager_->maxStatesCount, 2);
    // Without states the plain form does nothing.
    manager_->lightStates.reset();
    manager_->l_light.clear();
    manager_->SetupLightmaps();
    // With neither states nor maps to work from, the three maps set up earlier stay in place.
    EXPECT_EQ(LightmapSettings::lightmaps().size(), 3u);
}

TEST_F(LightsTest, ProbeStatesAreClampedAndForeignIndexesSkipped) {
    // State 3 becomes 2, whose probes hold 3. Of the indexes, 1 and 3 exist among the four probes,
    // while 9 and -1 lie outside and are passed over.
    manager_->AssignLightProbesSegment({1, 3, 9, -1}, 3);  // state 3 of 3: the last one
    const auto& probes = LightmapSettings::bakedProbes();
    ASSERT_EQ(probes.size(), 4u);
    EXPECT_EQ(probes[0], Probe(0.0f));
    EXPECT_EQ(probes[1], Probe(3.0f));
    EXPECT_EQ(probes[3], Probe(3.0f));
    // A negative state becomes state 0, so all four probes take the value 1.
    manager_->SwapAllProbes(-4);
    for (const auto& p : LightmapSettings::bakedProbes()) EXPECT_EQ(p, Probe(1.0f));
}

TEST_F(LightsTest, AMeshCyclesThroughTheStatesAndClampsItsState) {
    GameObject* mesh = GameObject::Create("mesh");
    mesh->AddComponent<engine::Renderer>();
    auto* light = mesh->AddComponent<UlmBakedLight>();
    light->linkedLightProbes = {2};
    // The mesh light finds its manager while the frame runs; before that it has none to ask for
    // states.
    RunFrames(1);
    ASSERT_NE(light->manager.get(), nullptr);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        light->ToggleLights();
        seen.push_back(light->currentLightState);
    }
    // Toggling wraps: from state 0 it goes 1, 2, back to 0, then 1. That last step leaves map
    // index 1 on the renderer and the value 2 in the linked probe.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(light->rend->lightmapIndex, 1);
    EXPECT_EQ(LightmapSettings::bakedProbes()[2], Probe(2.0f));
    // Setting a state directly clamps instead of wrapping, so 7 gives 2 and -1 gives 0.
    light->ChangeLightState(7);
    EXPECT_EQ(light->currentLightState, 2);
    light->ChangeLightState(-1);
    EXPECT_EQ(light->currentLightState, 0);
}

TEST_F(LightsTest, MeshLookupSkipsTheBlocks) {
    GameObject* bg = manager_->gameObject();
    GameObject* block = GameObject::Create("NewBlock_01", bg->transform());
    // This floor has the same name and is created first, but it sits under a block. The lookup
    // must pass it by and return the one directly below the background.
    GameObject::Create("Floor", block->transform())->AddComponent<engine::Renderer>();
    GameObject* floor = GameObject::Create("Floor", bg->transform());
    auto* wanted = floor->AddComponent<engine::Renderer>();
    EXPECT_EQ(manager_->GetFindMeshRenderer("Floor"), wanted);
    EXPECT_EQ(manager_->GetFindMeshRenderer("Nothing"), nullptr);
}

// The arena background's own manager: its states, and the scene flow's switch by the map's
// light index ("c" scenes take state 0; an index past the states takes the last; a background
// without a manager is left alone).
TEST_F(LightsTest, TheArenaBackgroundsSwitchFollowsTheMapAndTheCScenes) {
    GameObject* arena = GameObject::Create("Map_forest");
    UlmLightsManager* lights = UlmLightsManager::ForArena(*arena, 3);
    ASSERT_EQ(lights->StateCount(), 3);
    EXPECT_EQ(lights->maxStatesCount, 2);
    EXPECT_EQ(UlmLightsManager::ForArena(*arena, 5), lights);  // kept, not made twice
    // Setting up the arena's manager replaces the fixture's four probes with its own number.
    ASSERT_EQ(LightmapSettings::bakedProbes().size(), static_cast<size_t>(UlmLightsManager::kArenaProbes));
    // One coefficient of the first probe is enough to see which state is in force.
    const auto ambient = [] { return LightmapSettings::bakedProbes()[0].coefficients[0]; };
    // The map decides only outside the "c" scenes: castle gives 1 in one mode and 0 in the other.
    // Names are matched by case, so "forest" gives 2 but "Forest" falls back to 0.
    const struct {
        const char* scene;
        const char* map;
        int32_t state;
    } cases[] = {
        {"Battle_Amode", "castle", 1},  {"Battle_Amode", "pvp", 0},     {"Battle_Cmode", "castle", 0},
        {"c", "cave", 0},               {"Battle_Bmode", "forest", 2},  {"Battle_Amode", "Forest", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UlmLightsManager::SwitchForScene(arena, c.scene, c.map), c.state) << c.scene << " " << c.map;
        // Compares the global probes with the chosen state's own data, so the returned number must
        // also be the state really applied.
        EXPECT_FLOAT_EQ(ambient(), (*lights->lightStates)[static_cast<size_t>(c.state)].lightProbesData[0].coefficients[0])
            << c.scene << " " << c.map;
    }
    // Day is brighter than night.
    EXPECT_GT((*lights->lightStates)[0].lightProbesData[0].coefficients[0],
              (*lights->lightStates)[2].lightProbesData[0].coefficients[0]);
    // -1 says that nothing was switched, both for a background without a manager and for none at
    // all.
    EXPECT_EQ(UlmLightsManager::SwitchForScene(GameObject::Create("Plain"), "Battle_Amode", "castle"), -1);
    EXPECT_EQ(UlmLightsManager::SwitchForScene(nullptr, "Battle_Amode", "castle"), -1);
}

}  // namespace

}  // namespace lights_test
