/*
 * Every draw comes from one generator, made on first use and seeded from the random device, so
 * Seed repeats a sequence only if the calls after it keep their order.
 */
#include "ui/widgets/UIRandom.h"

#include <random>

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

float UIRandom::value() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator());
}

float UIRandom::Range(float min, float max) {
    return min + (max - min) * value();
}

engine::Vector2 UIRandom::insideUnitCircle() {
    // Draws points of the enclosing square until one falls inside, which keeps them evenly spread.
    while (true) {
        engine::Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

engine::Vector3 UIRandom::insideUnitSphere() {
    while (true) {
        engine::Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

void UIRandom::Seed(uint32_t seed) {
    Generator().seed(seed);
}
