/*
 * Switches the baked lighting of a battle arena between numbered states by replacing light probes
 * and lightmap indices. ForArena puts a manager with generated probe sets on the background, and
 * SwitchForScene then picks a state from the scene and map names and applies it to the whole probe
 * array. Single baked lights change only their own linked probes and their renderer's lightmap
 * index. Both paths meet in AssignLightProbesSegment, which edits the working copy probes_Current
 * and hands it to the engine. SwitchForScene needs ForArena, or another source of light states, to
 * have run first.
 */
#include "flow/UlmLightsManager.h"

#include <algorithm>

#include "battle/board/BattleSceneBg.h"
#include "core/CFunc.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace {

engine::Renderer* FindRenderer(engine::Transform* node, const std::string& name) {
    for (const auto& child : node->gameObject()->children()) {
        engine::GameObject* go = child.get();
        if (auto* r = go->GetComponent<engine::Renderer>()) {
            const engine::Transform* parent = go->transform()->parent();
            // Only the object itself and its direct parent are tested, while the search still goes
            // deeper. "NewBlock1/Floor" is passed over, but "NewBlock1/Group/Floor" can match.
            const bool block = go->name().find("NewBlock") != std::string::npos ||
                               (parent && parent->gameObject()->name().find("NewBlock") != std::string::npos);
            if (!block && go->name() == name) return r;
        }
        if (engine::Renderer* found = FindRenderer(go->transform(), name)) return found;
    }
    return nullptr;
}

}  // namespace

void UlmLightsManager::AssignLightProbesSegment(const std::vector<int32_t>& TargetProbes,
                                                int32_t TargetState) {
    // With no states the upper bound below would be -1, and std::clamp is undefined when the
    // bounds are reversed.
    if (StateCount() == 0) {
        Debug::LogWarning("UlmLightsManager : no light states to assign probes from");
        return;
    }
    const int32_t state = std::clamp(TargetState, 0, StateCount() - 1);
    const auto& source = (*lightStates)[static_cast<size_t>(state)].lightProbesData;
    for (int32_t probe : TargetProbes) {
        // An index must fit both arrays. A shorter source set leaves the remaining probes as they
        // were.
        if (probe < 0 || static_cast<size_t>(probe) >= probes_Current.size() ||
            static_cast<size_t>(probe) >= source.size())
            continue;
        probes_Current[static_cast<size_t>(probe)] = source[static_cast<size_t>(probe)];
    }
    engine::LightmapSettings::set_bakedProbes(probes_Current);
}

void UlmLightsManager::SwapAllProbes(int32_t TargetState) {
    // The copy is refreshed from the engine first, because its length decides how many probes are
    // replaced.
    probes_Current = engine::LightmapSettings::bakedProbes();
    std::vector<int32_t> all(probes_Current.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int32_t>(i);
    AssignLightProbesSegment(all, TargetState);
}

void UlmLightsManager::SetupLightmaps() {
    if (!lightStates) return;
    BuildLightmaps();
}

// Unlike the overload without a parameter, this one builds even when there are no light states;
// the argument is not used.
void UlmLightsManager::SetupLightmaps(int32_t) {
    BuildLightmaps();
}

void UlmLightsManager::BuildLightmaps() {
    LightMapsData.clear();
    for (size_t i = 0; i < l_light.size(); ++i) {
        engine::LightmapData data;
        data.lightmapColor = l_light[i];
        if (i < l_dir.size()) data.lightmapDir = l_dir[i];
        LightMapsData.push_back(data);
    }
    engine::LightmapSettings::set_lightmaps(LightMapsData);
    // This is the highest index, not a count: three colour maps give 2 and none give -1, which is
    // why ChangeLightState raises it to at least 0.
    maxStatesCount = static_cast<int32_t>(l_light.size()) - 1;
}

engine::Renderer* UlmLightsManager::GetFindMeshRenderer(const std::string& szName) {
    if (!ArenaBG) ArenaBG = engine::Ref<engine::GameObject>(engine::GameObject::Find("ArenaBg"));
    engine::GameObject* bg = ArenaBG.get();
    return bg ? FindRenderer(bg->transform(), szName) : nullptr;
}

void UlmBakedLight::Start() {
    // Both references must be set before ChangeLightState, which uses them to limit the state and
    // apply it.
    manager = engine::Ref<UlmLightsManager>(engine::Object::FindObjectOfType<UlmLightsManager>());
    rend = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
    ChangeLightState(currentLightState);
}

void UlmBakedLight::ChangeLightState(int32_t Value) {
    UlmLightsManager* m = manager.get();
    const int32_t last = m ? std::max(m->maxStatesCount, 0) : 0;
    currentLightState = std::clamp(Value, 0, last);
    if (m) m->AssignLightProbesSegment(linkedLightProbes, currentLightState);
    if (engine::Renderer* r = rend.get()) r->lightmapIndex = currentLightState;
}

void UlmBakedLight::ToggleLights() {
    UlmLightsManager* m = manager.get();
    const int32_t last = m ? m->maxStatesCount : 0;
    // With a highest index of 2 the states run 0, 1, 2 and back to 0.
    ChangeLightState(currentLightState >= last ? 0 : currentLightState + 1);
}

UlmLightsManager* UlmLightsManager::ForArena(engine::GameObject& background, int32_t states) {
    // A manager already on the background is returned unchanged, and the states argument is then
    // ignored.
    if (auto* kept = background.GetComponent<UlmLightsManager>()) return kept;
    auto* lights = background.AddComponent<UlmLightsManager>();
    std::vector<UlmLightingData> sets(static_cast<size_t>(std::max(states, 0)));
    // Three states get the levels 1.0, 0.7 and 0.4. The divisor is at least 1, so a single state
    // gets 1.0 instead of a division by zero.
    for (size_t s = 0; s < sets.size(); ++s) {
        // The ambient term (the first coefficient of each colour) falls from state to state.
        const float level = 1.0f - 0.6f * static_cast<float>(s) / static_cast<float>(std::max<size_t>(sets.size() - 1, 1));
        engine::SphericalHarmonicsL2 probe;
        for (int c = 0; c < 3; ++c) probe.coefficients[static_cast<size_t>(c * 9)] = level;
        sets[s].lightProbesData.assign(kArenaProbes, probe);
    }
    lights->lightStates = std::move(sets);
    lights->maxStatesCount = std::max(states - 1, 0);
    lights->ArenaBG = engine::Ref<engine::GameObject>(&background);
    // Blank probes give the engine's array its length; without them SwapAllProbes could find
    // nothing to replace.
    engine::LightmapSettings::set_bakedProbes(std::vector<engine::SphericalHarmonicsL2>(kArenaProbes));
    return lights;
}

int32_t UlmLightsManager::SwitchForScene(engine::GameObject* background, std::string_view sceneName,
                                         const std::string& mapName) {
    auto* lights = background ? background->GetComponent<UlmLightsManager>() : nullptr;
    if (!lights || lights->StateCount() == 0) return -1;
    const bool cScene = sceneName == "c" || sceneName == CFunc::InGameMapName_C;
    const int32_t state = cScene ? 0 : BattleClient::Board::GetMapLightIndex(&mapName);
    lights->SwapAllProbes(state);
    // The same clamp as in AssignLightProbesSegment, so the caller learns the state really
    // applied.
    return std::clamp(state, 0, lights->StateCount() - 1);
}
