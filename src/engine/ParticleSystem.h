// Particle systems as timed emitters: a system plays for its duration (again and again when
// looping), emits at its rate while it plays, and moves its particles in world space with
// their velocity until their lifetime runs out. It is alive while it plays or any particle
// lives. The particles are data that steering code reads and writes back; the renderer draws
// each live one as a dot of its colour.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    Color color = Color::white();
    float size = 1.0f;
};

class ParticleSystem final : public Behaviour {
public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);
    Component* CloneTo(GameObject& target) const override;

    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float emissionRate = 10.0f;  // particles per second
    int32_t maxParticles = 1000;
    float simulationSpeed = 1.0f;

    void Play();
    // Ends emission; with clear, the live particles go too.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int32_t count);
    bool isPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    float time() const { return time_; }
    int32_t particleCount() const { return static_cast<int32_t>(particles_.size()); }

    // Copies the live particles into out (resized to at least their count); answers the count.
    int32_t GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles by the first count of in; those with no lifetime left go.
    void SetParticles(const std::vector<Particle>& in, int32_t count);

    void Awake() override;
    void Update() override;
    // Advances by dt now (the frame loop calls it through Update).
    void Simulate(float dt);

private:
    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0.0f;
    float emitDebt_ = 0.0f;
};

}  // namespace engine
