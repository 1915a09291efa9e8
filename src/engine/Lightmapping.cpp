#include "engine/Lightmapping.h"

#include <utility>

namespace engine {

namespace {
struct State {
    std::vector<LightmapData> lightmaps;
    std::vector<SphericalHarmonicsL2> probes;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

const std::vector<LightmapData>& LightmapSettings::lightmaps() {
    return state().lightmaps;
}

void LightmapSettings::set_lightmaps(std::vector<LightmapData> value) {
    state().lightmaps = std::move(value);
}

const std::vector<SphericalHarmonicsL2>& LightmapSettings::bakedProbes() {
    return state().probes;
}

void LightmapSettings::set_bakedProbes(std::vector<SphericalHarmonicsL2> value) {
    state().probes = std::move(value);
}

void LightmapSettings::ResetForTests() {
    state() = State{};
}

}  // namespace engine
