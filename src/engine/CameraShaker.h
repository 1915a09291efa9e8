// The camera-shake facility: one-shot shakes with a magnitude, a roughness and fade-in and
// fade-out times, each returning its shake instance so the caller can set how much it moves
// the position (per axis) and turns the rotation (degrees per axis). A CameraShaker on the
// camera sums its live shakes every frame, after other per-frame updates, as an offset from
// the rest pose it captured when the first shake began, and puts the camera back at that pose
// when the last shake has faded.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class CameraShakeInstance {
public:
    float magnitude = 1.0f;
    float roughness = 1.0f;
    float fadeInDuration = 0.0f;
    float fadeOutDuration = 0.0f;
    Vector3 positionInfluence{0.15f, 0.15f, 0.15f};
    Vector3 rotationInfluence{1.0f, 1.0f, 1.0f};

    // The current fade (0..1): rising over the fade-in, then falling over the fade-out.
    float currentFade() const;
    bool finished() const { return finished_; }
    // Advances by dt; answers the noise sample (-1..1 per axis) times magnitude and fade.
    Vector3 Step(float dt);
    void StartFadeOut(float seconds);

private:
    float time_ = 0.0f;
    float seed_ = 0.0f;
    float tick_ = 0.0f;
    bool finished_ = false;
    friend class CameraShaker;
};

using CameraShakeInstancePtr = std::shared_ptr<CameraShakeInstance>;

class CameraShaker final : public Behaviour {
public:
    // The shaker enabled last (nullptr when none).
    static CameraShaker* Instance();

    CameraShakeInstancePtr ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    int activeShakes() const { return static_cast<int>(shakes_.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Step(float dt);

private:
    std::vector<CameraShakeInstancePtr> shakes_;
    Vector3 restPosition_;
    Quaternion restRotation_;
    bool shaking_ = false;
};

}  // namespace engine
