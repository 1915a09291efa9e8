/*
 * Simulates particles on the CPU: each frame moves and ages the live ones, drops the expired, then
 * emits new ones while playing. Play and Stop only switch emission, so particles already in flight
 * live on after a Stop without clear.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

// Only settings are copied; play state, clock and particles are not, so a copy starts afresh.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      startColor(other.startColor),
      emissionRate(other.emissionRate),
      maxParticles(other.maxParticles),
      simulationSpeed(other.simulationSpeed) {}

Component* ParticleSystem::CloneTo(GameObject& target) const {
    return target.AddComponent<ParticleSystem>(*this);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Calling Play while already playing does not restart the clock.
    if (!playing_) {
        time_ = 0.0f;
        emitDebt_ = 0.0f;
    }
    playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int32_t count) {
    const Vector3 origin = transform()->position();
    const Vector3 dir = transform()->rotation() * Vector3::forward();
    for (int32_t i = 0; i < count && static_cast<int32_t>(particles_.size()) < maxParticles; ++i)
        particles_.push_back({origin, dir * startSpeed, startLifetime, startLifetime, startColor, startSize});
}

int32_t ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    // out grows but never shrinks, so entries past the returned count are leftovers.
    if (out.size() < particles_.size()) out.resize(particles_.size());
    std::copy(particles_.begin(), particles_.end(), out.begin());
    return static_cast<int32_t>(particles_.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int32_t count) {
    count = std::clamp(count, 0, static_cast<int32_t>(in.size()));
    particles_.clear();
    for (int32_t i = 0; i < count; ++i)
        if (in[static_cast<size_t>(i)].remainingLifetime > 0.0f)
            particles_.push_back(in[static_cast<size_t>(i)]);
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    // Scales motion, ageing, the clock and emission alike.
    dt *= simulationSpeed;
    for (Particle& p : particles_) {
        p.position += p.velocity * dt;
        p.remainingLifetime -= dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                     particles_.end());
    if (!playing_) return;
    time_ += dt;
    float emitTime = dt;
    if (time_ >= duration) {
        if (loop && duration > 0.0f) {
            while (time_ >= duration) time_ -= duration;
        } else {
            // Counts only the part before the end: duration 5, clock 4.9 and a step of 0.2 leave
            // 0.1 to emit for.
            emitTime -= time_ - duration;
            playing_ = false;
        }
    }
    // Fractions carry over: at rate 10 and steps of 0.25, the debt of 2.5 emits 2, then 3.
    emitDebt_ += emissionRate * std::max(emitTime, 0.0f);
    const auto n = static_cast<int32_t>(emitDebt_);
    // The whole count is deducted even if maxParticles cuts Emit short, so no backlog bursts out
    // later.
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
}

}  // namespace engine
