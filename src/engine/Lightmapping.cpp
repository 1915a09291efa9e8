/*
 * Keeps light maps and baked probes in one process-wide state, which static accessors read and
 * replace whole. The getters return references into that state, so a later set or reset shows
 * through them, but references to single elements don't outlast it.
 */
#include "engine/Lightmapping.h"

#include <utility>

namespace engine {

namespace {
struct LightingState {
    std::vector<LightmapData> lightmaps;
    std::vector<SphericalHarmonicsL2> probes;
};
LightingState& Lighting() {
    static LightingState s;
    return s;
}
}  // namespace

const std::vector<LightmapData>& LightmapSettings::lightmaps() {
    return Lighting().lightmaps;
}

void LightmapSettings::set_lightmaps(std::vector<LightmapData> value) {
    Lighting().lightmaps = std::move(value);
}

const std::vector<SphericalHarmonicsL2>& LightmapSettings::bakedProbes() {
    return Lighting().probes;
}

void LightmapSettings::set_bakedProbes(std::vector<SphericalHarmonicsL2> value) {
    Lighting().probes = std::move(value);
}

void LightmapSettings::ResetForTests() {
    Lighting() = LightingState{};
}

}  // namespace engine
