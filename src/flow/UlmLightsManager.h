#pragma once
// Baked lighting states of an arena background: one background model shown at several times of
// day by swapping its light maps and light-probe sets. UlmLightsManager sits on the background
// object; UlmBakedLight on each mesh that follows a state (a tap on it moves to the next one).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Lightmapping.h"
#include "engine/Material.h"
#include "engine/Ref.h"
#include "engine/ui/UICamera.h"

struct UlmLightingData {
    std::vector<engine::SphericalHarmonicsL2> lightProbesData;  // one per baked probe of the scene
};

class UlmLightsManager : public engine::MonoBehaviour {
public:
    std::optional<std::vector<UlmLightingData>> lightStates;  // absent until the background sets it
    int32_t maxStatesCount = 0;                               // index of the last lighting state
    std::vector<engine::SphericalHarmonicsL2> probes_Current;
    std::vector<engine::TexturePtr> l_light;
    std::vector<engine::TexturePtr> l_dir;  // may be shorter than l_light
    std::vector<engine::LightmapData> LightMapsData;
    engine::Ref<engine::GameObject> ArenaBG;

    int32_t StateCount() const { return lightStates ? static_cast<int32_t>(lightStates->size()) : 0; }

    // Copies the listed probes of a state (clamped to the states there are) into the current set
    // and hands it to the renderer. Probe indexes outside the set are skipped.
    void AssignLightProbesSegment(const std::vector<int32_t>& TargetProbes, int32_t TargetState);
    // Every probe of the scene from one state.
    void SwapAllProbes(int32_t TargetState);
    // One light map a colour texture (with the direction texture of the same index when there
    // is one); the first form does nothing while the states are absent.
    void SetupLightmaps();
    void SetupLightmaps(int32_t n);
    // The first renderer under the arena background named szName, skipping the blocks'.
    engine::Renderer* GetFindMeshRenderer(const std::string& szName);

    // The arena background's own lights manager: one lighting state per arena light map, each a
    // probe set of kArenaProbes probes (brighter by day, darker at night), and the scene's baked
    // probes sized to them. Kept when the background already carries one.
    static constexpr int32_t kArenaProbes = 4;
    static UlmLightsManager* ForArena(engine::GameObject& background, int32_t states);
    // The scene flow's switch after a background is loaded: state 0 for the "c" scenes, else the
    // light index of the map; nothing without a state. Answers the state given to the probes (-1: none).
    static int32_t SwitchForScene(engine::GameObject* background, std::string_view sceneName, const std::string& mapName);

private:
    void BuildLightmaps();
};

class UlmBakedLight : public engine::MonoBehaviour, public engine::ui::UIEventHandler {
public:
    engine::Ref<engine::Renderer> rend;
    int32_t currentLightState = 0;
    std::vector<int32_t> linkedLightProbes;
    engine::Ref<UlmLightsManager> manager;

    void Start() override;
    void ChangeLightState(int32_t Value);
    void ToggleLights();
    void OnPress(bool isPressed) override {
        if (isPressed) ToggleLights();
    }
};
