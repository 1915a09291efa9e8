// Shakes for emphasis, each on local positions and restoring the rest position at the end.
// UIShakeEffect moves and tilts the UI camera along a damped, noisy zig-zag (hero and legend
// card openings); a shake also ends on a leg it cannot travel (speed 0), which would otherwise
// hold the camera off its place. ShakeTool jitters its own object for a fixed time;
// UICameraShake offsets the UI camera by an amount that runs down, chosen by the rarity shown.
// Main thread only.
#pragma once

#include <cstdint>

#include "enums/BattleClientEnums.h"
#include "enums/UnitEnums.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class UIShakeEffect : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIShakeEffect>(*this);
    }

    class UIProperties {
    public:
        UIProperties() = default;
        // noise, damping and rotation are clamped to 0..1; the speed is the one at the start.
        UIProperties(float angle, float strength, float speed, float duration, float noise, float damping,
                     float rotation);

        float angle = 0.0f;     // degrees
        float strength = 0.0f;  // local units
        float maxSpeed = 0.0f;
        float minSpeed = 0.0f;
        float duration = 0.0f;  // seconds; 0 disables the shake
        float noisePercent = 0.0f;
        float dampingPercent = 0.0f;
        float rotationPercent = 0.0f;
    };

    // The UI root's camera, taken when enabled (kept as set when there is no UI root).
    engine::Ref<engine::Transform> camTransform;
    UIProperties hero;
    UIProperties legend;

    void FireShake(EUtil::UIShakeType type);
    // Stops the running shake and starts one with these properties.
    void FireShake(const UIProperties& properties);
    bool isShaking() const { return !shake_.done(); }

    // (1 − x^e)³ with e = lerp(2, 0.25, damping), x clamped to 0..1.
    static float DampingCurve(float x, float dampingPercent);

    void OnEnable() override;

private:
    engine::Routine Shake(UIProperties properties);
    engine::Coroutine shake_;
};

class ShakeTool : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<ShakeTool>(*this);
    }

    float _amount = 0.0f;
    float _duration = 0.0f;
    engine::Vector3 originPos;

    // Takes the present position as the rest position and shakes around it; a running shake
    // goes on beside the new one.
    void ShakeFire(float amount, float duration);
    void CameraPosOriginSet();

    void Start() override;

private:
    engine::Routine Shake();
};

class UICameraShake : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UICameraShake>(*this);
    }

    struct ShakeValue {
        float Shake = 0.0f;
        float ShakeAmount = 0.0f;
        float DecreaseFactor = 1.0f;
        engine::Vector3 ShakeDirection;
    };

    engine::Ref<engine::Transform> camTransform;
    engine::Vector3 originalPos;
    engine::Quaternion originalRot;
    float shake = 0.0f;
    float shakeAmount = 0.0f;
    float decreaseFactor = 1.0f;
    engine::Vector3 shakeDirection;
    bool isStart = false;
    bool randomShake = false;
    ShakeValue ShakeValue_Hero;
    ShakeValue ShakeValue_Legend;

    // Hero and Legend take the legend values, every other rarity the hero values.
    void OnShake(EUtil::Rarity rarity);

    void OnEnable() override;
    void Update() override;
};
