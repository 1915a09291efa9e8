// Baked lighting the renderer reads: the light maps of the loaded scene and its baked light
// probes (one set of spherical-harmonics coefficients a probe). A renderer picks its light map by
// index. Kept for the platform and for tests to read back.
#pragma once

#include <array>
#include <vector>

#include "engine/Texture.h"

namespace engine {

// Third-order spherical harmonics: 9 coefficients for each of red, green and blue.
struct SphericalHarmonicsL2 {
    std::array<float, 27> coefficients{};
    bool operator==(const SphericalHarmonicsL2&) const = default;
};

struct LightmapData {
    TexturePtr lightmapColor;
    TexturePtr lightmapDir;  // may be absent
};

class LightmapSettings {
public:
    static const std::vector<LightmapData>& lightmaps();
    static void set_lightmaps(std::vector<LightmapData> value);
    // The scene's baked probes (empty: the scene has none).
    static const std::vector<SphericalHarmonicsL2>& bakedProbes();
    static void set_bakedProbes(std::vector<SphericalHarmonicsL2> value);
    static void ResetForTests();
};

}  // namespace engine
