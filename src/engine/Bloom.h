// The bloom image effect of a camera: the bright part of what the camera drew (each channel above
// `threshold`), scaled by `intensity`, blurred and added back over the camera's image, so light
// spills around bright things. The drawing applies it once the camera and the cameras below it
// have drawn, before the camera's own image pass.
#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace engine {

class Bloom final : public Behaviour {
public:
    Bloom() = default;
    Bloom(const Bloom& other) = default;
    Component* CloneTo(GameObject& target) const override;

    float threshold = 0.25f;      // 0..1 of a channel
    float intensity = 0.75f;      // how much of the bright part is added back
    float blurSize = 1.0f;        // the blur's spread, in quarter-resolution pixels
    int32_t blurIterations = 1;   // blur passes, each wider than the last (1..4)

    // Applies the effect to the box (x, y, w, h) of a frame of 0x00RRGGBB pixels (top row first,
    // `stride` bytes a row).
    void Apply(uint8_t* pixels, int32_t stride, int32_t x, int32_t y, int32_t w, int32_t h) const;
};

}  // namespace engine
