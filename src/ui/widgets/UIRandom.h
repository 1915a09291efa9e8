// The random numbers of the presentation components (the engine's Random.value, Random.Range
// and the random points of shakes). One generator for the process, main thread only; tests
// seed it for repeatable sequences.
#pragma once

#include <cstdint>

#include "engine/Math.h"

class UIRandom {
public:
    // Uniform in [0, 1].
    static float value();
    // Uniform between min and max (either order).
    static float Range(float min, float max);
    // Uniform inside the unit circle, and inside the unit sphere.
    static engine::Vector2 insideUnitCircle();
    static engine::Vector3 insideUnitSphere();
    static void Seed(uint32_t seed);
};
