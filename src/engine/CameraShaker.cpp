/*
 * ShakeOnce adds a shake to the list, and LateUpdate drives Step, which advances the shakes, sums
 * their offsets, drops the finished ones and writes the pose. Each pose is built from the captured
 * rest pose rather than the current one, so offsets do not pile up from frame to frame. The caller
 * shares the shake instance, so influences set after ShakeOnce count from the next step.
 */
#include "engine/CameraShaker.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

namespace {

std::vector<CameraShaker*>& Shakers() {
    static std::vector<CameraShaker*> shakers;
    return shakers;
}

float Seed() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution<float>(0.0f, 1000.0f)(generator);
}

// Smooth noise in -1..1 from sums of sines: enough for a camera's tremble.
float Noise(float t, float phase) {
    // The amplitudes add up to 1 + 0.5 + 0.25 = 1.75, so the division keeps the result within
    // -1..1.
    return (std::sin(t * 1.7f + phase) + std::sin(t * 3.1f + phase * 1.3f) * 0.5f +
            std::sin(t * 5.3f + phase * 0.7f) * 0.25f) /
           1.75f;
}

}  // namespace

float CameraShakeInstance::currentFade() const {
    // With a fade-in of 0.5 and a fade-out of 2, time 0.25 gives 0.5, and so does time 1.5. A zero
    // fade-in skips this division.
    if (fadeInDuration > 0.0f && time_ < fadeInDuration) return time_ / fadeInDuration;
    if (fadeOutDuration <= 0.0f) return 0.0f;
    float out = time_ - fadeInDuration;
    return std::max(0.0f, 1.0f - out / fadeOutDuration);
}

Vector3 CameraShakeInstance::Step(float dt) {
    if (finished_) return Vector3::zero();
    time_ += dt;
    // Roughness speeds up only the walk through the noise; the fades run on plain time.
    tick_ += dt * roughness;
    const float fade = currentFade();
    // The time check matters because the fade is also 0 at the very start of a fade-in, when the
    // shake must not end.
    if (time_ >= fadeInDuration && fade <= 0.0f) {
        finished_ = true;
        return Vector3::zero();
    }
    return Vector3{Noise(tick_, seed_), Noise(tick_, seed_ + 11.0f), Noise(tick_, seed_ + 23.0f)} *
           (magnitude * fade);
}

void CameraShakeInstance::StartFadeOut(float seconds) {
    fadeOutDuration = seconds;
    time_ = std::max(time_, fadeInDuration);
}

CameraShaker* CameraShaker::Instance() {
    // When the last shaker is disabled, the one enabled before it takes over again.
    return Shakers().empty() ? nullptr : Shakers().back();
}

void CameraShaker::OnEnable() {
    Shakers().push_back(this);
}

void CameraShaker::OnDisable() {
    auto& s = Shakers();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

CameraShakeInstancePtr CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInTime,
                                               float fadeOutTime) {
    auto shake = std::make_shared<CameraShakeInstance>();
    shake->magnitude = magnitude;
    shake->roughness = roughness;
    shake->fadeInDuration = std::max(0.0f, fadeInTime);
    shake->fadeOutDuration = std::max(0.0f, fadeOutTime);
    shake->seed_ = Seed();
    // Only the first of overlapping shakes captures the pose; a later one would record an already
    // shaken camera as its rest.
    if (!shaking_) {
        restPosition_ = transform()->localPosition();
        restRotation_ = transform()->localRotation();
        shaking_ = true;
    }
    shakes_.push_back(shake);
    return shake;
}

void CameraShaker::LateUpdate() {
    Step(Time::deltaTime());
}

void CameraShaker::Step(float dt) {
    if (!shaking_) return;
    Vector3 pos, rot;
    for (const auto& s : shakes_) {
        Vector3 n = s->Step(dt);
        pos += Vector3::Scale(n, s->positionInfluence);
        rot += Vector3::Scale(n, s->rotationInfluence);
    }
    shakes_.erase(std::remove_if(shakes_.begin(), shakes_.end(), [](const auto& s) { return s->finished(); }),
                  shakes_.end());
    // The rest pose is restored exactly, and clearing shaking_ lets the next shake capture a fresh
    // one.
    if (shakes_.empty()) {
        transform()->set_localPosition(restPosition_);
        transform()->set_localRotation(restRotation_);
        shaking_ = false;
        return;
    }
    transform()->set_localPosition(restPosition_ + pos);
    // With the rest rotation on the left, the shake turns about the camera's own rest axes.
    transform()->set_localRotation(restRotation_ * Quaternion::Euler(rot));
}

}  // namespace engine
