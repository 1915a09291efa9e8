// Camera shakes. ShakeEffect: a damped random walk of the object's local position with a
// small tilt, one shake at a time, from a record or a preset chosen by attack strength and
// hit direction; the effect player fires it with an effect's eight shake numbers. CameraShake:
// a timed jitter around a rest pose. EffectCameraShake: a one-shot shake of the camera-shake
// facility when it starts. TweenShake: a position shake by tween when it starts.
#pragma once

#include <optional>

#include "enums/BattleClientEnums.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class ShakeEffect : public engine::MonoBehaviour {
public:
    struct Properties {
        float angle = 0.0f;
        float strength = 0.0f;
        float maxSpeed = 0.0f;
        float minSpeed = 0.0f;
        float duration = 0.0f;
        float noisePercent = 0.0f;
        float dampingPercent = 0.0f;
        float rotationPercent = 0.0f;
        Properties() = default;
        // maxSpeed = speed; the three shares are limited to 0..1.
        Properties(float angle, float strength, float speed, float duration, float noisePercent,
                   float dampingPercent, float rotationPercent);
    };
    enum class PropertyType : int32_t {
        Level1_UpDown = 0,
        Level1_LeftRight = 1,
        Level1_LeftUpDown = 2,
        Level1_RightUpDown = 3,
        Level2_UpDown = 4,
        Level2_LeftRight = 5,
        Level2_LeftUpDown = 6,
        Level2_RightUpDown = 7,
        Level3 = 8,
    };

    static constexpr float maxAngle = 10.0f;

    Properties testProperties;
    Properties shakeData;
    engine::Coroutine currentShakeCoroutine;
    engine::Vector3 locPos;
    bool independentCam = false;
    bool FireDefaultShake = false;
    Properties DefaultProperties_Level1_UpDown, DefaultProperties_Level1_LeftRight,
        DefaultProperties_Level1_LeftUpDown, DefaultProperties_Level1_RightUpDown,
        DefaultProperties_Level2_UpDown, DefaultProperties_Level2_LeftRight,
        DefaultProperties_Level2_LeftUpDown, DefaultProperties_Level2_RightUpDown, DefaultProperties_Level3;

    // A missing record, or one of strength 0, plays testProperties.
    void FireShake(const Properties* properties);
    void FireShake(float angle, float strength, float minSpeed, float maxSpeed, float duration,
                   float noisePercent, float dampingPercent, float rotationPercent);
    void FireShake(PropertyType type);
    void FireShake(engine::Vector3 dir, EUtil::AttackShakeType attackShakeType);
    // The preset FireShake(dir, type) plays (none: no shake).
    std::optional<PropertyType> PresetFor(engine::Vector3 dir, EUtil::AttackShakeType attackShakeType) const;
    engine::Routine Shake(Properties properties);
    static float DampingCurve(float x, float dampingPercent);
    bool shaking() const { return !currentShakeCoroutine.done(); }

    void Awake() override;
    void Start() override;
};

class CameraShake : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> camTransform;
    float shake = 0.0f;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;
    engine::Vector3 originalPos;
    engine::Quaternion originalRot;
    engine::Vector3 shakeDirection;
    bool randomShake = true;

    void OnShake(float shakeTime, float amount, bool isRandomShake);
    void OnShake(std::optional<float> time);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

class EffectCameraShake : public engine::MonoBehaviour {
public:
    engine::Vector3 posInf{0.25f, 0.25f, 0.25f};
    engine::Vector3 rotInf{1.0f, 1.0f, 1.0f};
    float fPower = 1.0f;
    float fRoughness = 1.0f;
    float fFadeIn = 0.1f;
    float fFadeOut = 2.0f;
    void Start() override;
};

class TweenShake : public engine::MonoBehaviour {
public:
    engine::Vector3 Amout;
    bool IsLocal = true;
    float time = 1.0f;
    void Start() override;
};
