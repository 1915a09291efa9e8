/*
 * Plays three kinds of shake by writing local transforms frame by frame. A damped zig-zag runs as
 * a coroutine that picks a waypoint, travels to it, then picks the next from the opposite side
 * with a smaller reach. A second coroutine jitters its own object around a stored rest position.
 * The third runs in Update from values copied when it is triggered, around a pose captured on
 * enable, so it has to be enabled with a camera available before it is triggered. The two camera
 * shakes find the UI camera through the same helper.
 */
#include "ui/widgets/UIShakeEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "enums/BattleClientEnums.h"
#include "enums/UnitEnums.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/Curves.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UIRandom.h"

namespace {

constexpr float kPi = 3.14159265358979f;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Null when there is no UI root or it has no camera; the callers then keep the transform they
// already hold.
engine::Transform* UICameraTransform() {
    UI* ui = UI::Inst();
    engine::Camera* cam = ui ? ui->UI_Camera.get() : nullptr;
    return cam ? cam->transform() : nullptr;
}

// A vector as the platform prints it.
std::string VectorText(engine::Vector3 v) {
    return "(" + base::CsFormat::ToString(v.x, "F2") + ", " + base::CsFormat::ToString(v.y, "F2") + ", " +
           base::CsFormat::ToString(v.z, "F2") + ")";
}

}  // namespace

// ---- UIShakeEffect -------------------------------------------------------------------------------------

UIShakeEffect::UIProperties::UIProperties(float angle_, float strength_, float speed, float duration_,
                                          float noise, float damping, float rotation)
    : angle(angle_),
      strength(strength_),
      maxSpeed(speed),
      minSpeed(0.0f),
      duration(duration_),
      noisePercent(Clamp01(noise)),
      dampingPercent(Clamp01(damping)),
      rotationPercent(Clamp01(rotation)) {}

// Falls from 1 at x = 0 to 0 at x = 1; more damping makes the early drop steeper. At x = 0.5,
// damping 0 gives (1 − 0.25)³ ≈ 0.42, while damping 1 gives (1 − 0.84)³ ≈ 0.004.
float UIShakeEffect::DampingCurve(float x, float dampingPercent) {
    x = Clamp01(x);
    const float e = 2.0f + (0.25f - 2.0f) * dampingPercent;
    const float f = 1.0f - std::pow(x, e);
    return f * f * f;
}

void UIShakeEffect::OnEnable() {
    if (engine::Transform* cam = UICameraTransform()) camTransform = cam;
}

// Types without a case here start nothing and leave a running shake alone.
void UIShakeEffect::FireShake(EUtil::UIShakeType type) {
    switch (type) {
        case EUtil::UIShakeType::Box_Card_Hero:
            FireShake(hero);
            break;
        case EUtil::UIShakeType::Box_Card_Legend:
            CFunc::IngameVibrate(true);
            FireShake(legend);
            break;
    }
}

void UIShakeEffect::FireShake(const UIProperties& properties) {
    // Two running coroutines would both write the camera, so the old one is stopped before its
    // handle is replaced.
    if (shake_) StopCoroutine(shake_);
    shake_ = StartCoroutine(Shake(properties));
}

// The properties are taken by value because the coroutine outlives the call that started it.
engine::Routine UIShakeEffect::Shake(UIProperties p) {
    engine::Transform* cam = camTransform.get();
    if (!cam) co_return;
    const engine::Vector3 returnPos = cam->localPosition();
    float completion = 0.0f;
    float moveProgress = 0.0f;
    // Half a turn is taken off here because the first leg adds it back, so without noise that leg
    // points along angle.
    float direction = p.angle * kPi / 180.0f - kPi;
    float moveDistance = 0.0f;
    engine::Vector3 waypoint, previous;
    engine::Quaternion targetRotation, previousRotation;
    float speed = 0.0f;
    while (true) {
        // Looked up again after every wait, since the camera may have gone in the meantime.
        cam = camTransform.get();
        if (!cam) co_return;
        // Completion is tested only between legs, so a leg under way at the end of the duration is
        // still finished. The next one gets f = 0, hence a waypoint at local zero and a speed of
        // minSpeed.
        if (moveProgress >= 1.0f || completion == 0.0f) {
            const float f = DampingCurve(completion, p.dampingPercent);
            direction += kPi + (UIRandom::value() - 0.5f) * kPi * p.noisePercent;
            waypoint = {std::cos(direction) * p.strength * f, std::sin(direction) * p.strength * f, 0.0f};
            previous = cam->localPosition();
            moveDistance = engine::Vector3::Distance(previous, waypoint);
            const engine::Vector3 n = engine::Vector3{waypoint.x, waypoint.y, 0.0f}.normalized();
            // The axes are swapped so that a sideways move turns about y and an upward one about
            // x. The angles stay within 10, reached at full rotationPercent and f = 1.
            targetRotation =
                engine::Quaternion::Euler(engine::Vector3{n.y, n.x, 0.0f} * (p.rotationPercent * f * 10.0f));
            previousRotation = cam->localRotation();
            speed = p.minSpeed + (p.maxSpeed - p.minSpeed) * f;
            moveProgress = 0.0f;
        }
        // A leg of speed 0 (the last legs when minSpeed is 0) would never arrive: the shake
        // ends there rather than hold the camera off its place for good.
        if (p.duration == 0.0f || moveDistance == 0.0f || speed <= 0.0f) {
            cam->set_localPosition(returnPos);
            co_return;
        }
        const float dt = engine::Time::deltaTime();
        // The check above keeps both divisors from being zero. With dt 0.02, duration 0.5,
        // distance 20 and speed 100, completion grows by 0.04 and the leg by 0.1 a frame.
        completion += dt / p.duration;
        moveProgress += dt / moveDistance * speed;
        // Clamped so that a long frame lands on the waypoint instead of past it.
        cam->set_localPosition(previous + (waypoint - previous) * Clamp01(moveProgress));
        cam->set_localRotation(engine::Curves::Slerp(previousRotation, targetRotation, moveProgress));
        co_await engine::NextFrame{};
    }
}

// ---- ShakeTool ------------------------------------------------------------------------------------------

void ShakeTool::Start() {
    originPos = transform()->localPosition();
}

void ShakeTool::ShakeFire(float amount, float duration) {
    // The coroutine reads these fields on every step, so a new call also changes a shake still
    // running.
    _amount = amount;
    _duration = duration;
    originPos = transform()->localPosition();
    StartCoroutine(Shake());
}

void ShakeTool::CameraPosOriginSet() {
    transform()->set_localPosition(originPos);
}

engine::Routine ShakeTool::Shake() {
    float elapsed = 0.0f;
    // Starting from 0 with <= gives at least one jitter even for duration 0. Duration 0.1 at 0.04
    // a frame gives three, at 0, 0.04 and 0.08.
    while (elapsed <= _duration) {
        const engine::Vector2 r = UIRandom::insideUnitCircle();
        // Offset from the rest position, not the present one, so the jitter cannot drift away.
        transform()->set_localPosition(originPos + engine::Vector3{r.x, r.y, 0.0f} * _amount);
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    transform()->set_localPosition(originPos);
}

// ---- UICameraShake --------------------------------------------------------------------------------------

void UICameraShake::OnEnable() {
    if (engine::Transform* cam = UICameraTransform()) camTransform = cam;
    if (engine::Transform* cam = camTransform.get()) {
        originalPos = cam->localPosition();
        originalRot = cam->localRotation();
    }
}

void UICameraShake::OnShake(EUtil::Rarity rarity) {
    const ShakeValue& v = rarity == EUtil::Rarity::Hero || rarity == EUtil::Rarity::Legend ? ShakeValue_Legend
                                                                                           : ShakeValue_Hero;
    shake = v.Shake;
    shakeAmount = v.ShakeAmount;
    decreaseFactor = v.DecreaseFactor;
    shakeDirection = v.ShakeDirection;
    isStart = true;
}

void UICameraShake::Update() {
    if (!isStart) return;
    engine::Transform* cam = camTransform.get();
    if (!cam) return;
    if (shake > 0.0f) {
        if (randomShake) {
            cam->set_localPosition(originalPos + UIRandom::insideUnitSphere() * shakeAmount);
        } else {
            const engine::Vector3 moved = originalPos + shakeDirection * shakeAmount;
            cam->set_localPosition(moved);
            Debug::Log("[CameraShake] OriginalPos : " + VectorText(originalPos) + "  movePos : " +
                           VectorText(moved) + "  ShakeDirection : " + VectorText(shakeDirection),
                       DLogType::Log);
        }
        // shake is only a timer: the offset keeps its full size until it runs out. A value of 0.5
        // with decreaseFactor 2 lasts about 0.25 seconds.
        shake -= engine::Time::deltaTime() * decreaseFactor;
    } else {
        shake = 0.0f;
        cam->set_localPosition(originalPos);
        cam->set_localRotation(originalRot);
    }
}
