/*
 * Each shake here works on a local pose and differs in who drives it: a coroutine picks swing
 * after swing until the damping has used them up, a countdown in Update jitters around a stored
 * rest pose, and two small components start a single shake through the engine. The FireShake
 * overloads lead from a hit direction to a preset to a record, and the last one starts the
 * coroutine and stops the one before. The coroutine and the countdown both write the local
 * position and rotation of their transform.
 */
#include "presentation/CameraShakes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/CsFormat.h"
#include "diagnostics/Debug.h"
#include "engine/CameraShaker.h"
#include "engine/Curves.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "presentation/CameraStack.h"
#include "ui/widgets/UIRandom.h"

namespace {

constexpr float kPi = 3.14159265358979f;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

std::string VectorText(engine::Vector3 v) {
    return base::CsFormat::Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z);
}

}  // namespace

// minSpeed is not a parameter and keeps its default of 0, so a shake from such a record slows to a
// standstill as the damping completes and ends at the speed check in Shake.
ShakeEffect::Properties::Properties(float angle_, float strength_, float speed, float duration_, float noise,
                                    float damping, float rotation)
    : angle(angle_),
      strength(strength_),
      maxSpeed(speed),
      duration(duration_),
      noisePercent(Clamp01(noise)),
      dampingPercent(Clamp01(damping)),
      rotationPercent(Clamp01(rotation)) {}

// The last non-independent instance to awake is the one the manager holds.
void ShakeEffect::Awake() {
    if (!independentCam) CameraManager::Ins()->ShakeCam = this;
    locPos = transform()->localPosition();
    shakeData = Properties{};
}

void ShakeEffect::Start() {
    if (FireDefaultShake) FireShake(&testProperties);
}

// Strength left at the share x of the duration: 1 at the start, 0 at the end. More damping lowers
// the exponent from 2 to 0.25 and so drops the curve sooner. At x = 0.5, no damping gives (1 -
// 0.25)^3, about 0.42, and full damping about 0.004.
float ShakeEffect::DampingCurve(float x, float dampingPercent) {
    x = Clamp01(x);
    const float p = 2.0f + (0.25f - 2.0f) * dampingPercent;
    const float y = 1.0f - std::pow(x, p);
    return y * y * y;
}

void ShakeEffect::FireShake(const Properties* properties) {
    if (!properties || properties->strength == 0.0f) properties = &testProperties;
    if (!currentShakeCoroutine.done()) StopCoroutine(currentShakeCoroutine);
    // Shake takes the record by value, so the coroutine keeps its own copy and the caller's record
    // may go away at once.
    currentShakeCoroutine = StartCoroutine(Shake(*properties));
}

void ShakeEffect::FireShake(float angle, float strength, float minSpeed, float maxSpeed, float duration,
                            float noisePercent, float dampingPercent, float rotationPercent) {
    // The shares are stored as given here; the limit to 0..1 is applied by the Properties
    // constructor alone.
    shakeData.angle = angle;
    shakeData.strength = strength;
    shakeData.minSpeed = minSpeed;
    shakeData.maxSpeed = maxSpeed;
    shakeData.duration = duration;
    shakeData.noisePercent = noisePercent;
    shakeData.dampingPercent = dampingPercent;
    shakeData.rotationPercent = rotationPercent;
    const Properties copy = shakeData;
    FireShake(&copy);
}

void ShakeEffect::FireShake(PropertyType type) {
    // The order must match the values of PropertyType, which index this table.
    const Properties* presets[] = {
        &DefaultProperties_Level1_UpDown,
        &DefaultProperties_Level1_LeftRight,
        &DefaultProperties_Level1_LeftUpDown,
        &DefaultProperties_Level1_RightUpDown,
        &DefaultProperties_Level2_UpDown,
        &DefaultProperties_Level2_LeftRight,
        &DefaultProperties_Level2_LeftUpDown,
        &DefaultProperties_Level2_RightUpDown,
        &DefaultProperties_Level3,
    };
    const auto i = static_cast<int32_t>(type);
    // A value outside the table passes null, which plays testProperties.
    FireShake(i >= 0 && i < 9 ? presets[i] : nullptr);
}

std::optional<ShakeEffect::PropertyType> ShakeEffect::PresetFor(
    engine::Vector3 dir, EUtil::AttackShakeType attackShakeType) const {
    using A = EUtil::AttackShakeType;
    using P = PropertyType;
    // The strong presets sit four places after the weak ones. A weak hit along (1, 0, 1) gives 0 +
    // 3, Level1_RightUpDown; a strong one along (-1, 0, 1) gives 4 + 2, Level2_LeftUpDown. The
    // tests against 0 are exact, so a tiny x already counts as diagonal.
    auto direction = [&](bool strong) {
        const int32_t base = strong ? 4 : 0;
        if (dir.x == 0.0f) return static_cast<P>(base + 0);  // up-down, also for no direction
        if (dir.z == 0.0f) return static_cast<P>(base + 1);
        return static_cast<P>(base + (dir.x > 0.0f ? 3 : 2));
    };
    switch (attackShakeType) {
        case A::Step0:
        case A::StepCount:
            return std::nullopt;
        case A::Step1:
            return direction(false);
        case A::Step2:
            return direction(true);
        case A::Step3:
        case A::Death:
            return P::Level3;
        default:
            return P::Level1_UpDown;
    }
}

// Without a preset nothing starts, and a shake already running goes on.
void ShakeEffect::FireShake(engine::Vector3 dir, EUtil::AttackShakeType attackShakeType) {
    if (auto preset = PresetFor(dir, attackShakeType)) FireShake(*preset);
}

engine::Routine ShakeEffect::Shake(Properties properties) {
    engine::Transform* t = transform();
    const engine::Vector3 L0 = t->localPosition();
    const engine::Quaternion R0 = t->localRotation();
    float completion = 0.0f;
    float move = 0.0f;
    // Half a turn is taken off because every swing, the first included, adds one. An angle of 90
    // degrees thus starts upwards, then goes down, then up again when there is no noise.
    float a = properties.angle * kPi / 180.0f - kPi;
    engine::Vector3 from, to;
    float distance = 0.0f;
    float speed = 0.0f;
    engine::Quaternion tiltTarget, tiltStart;
    while (true) {
        // A new swing is chosen at the start and whenever the last one has arrived.
        if (move >= 1.0f || completion == 0.0f) {
            const float damp = DampingCurve(completion, properties.dampingPercent);
            // Noise bends the half turn: at noisePercent 1 a draw of 0.75 adds another 45 degrees.
            a += kPi + (UIRandom::value() - 0.5f) * kPi * properties.noisePercent;
            // The target is a point around the local origin, not an offset from L0.
            to = engine::Vector3{std::cos(a), std::sin(a), 0.0f} * (properties.strength * damp);
            from = t->localPosition();
            distance = (to - from).magnitude();
            const engine::Vector3 m = to.normalized();
            const float k = properties.rotationPercent * damp * maxAngle;
            // The tilt follows the swing: sideways movement turns about y, vertical movement about
            // x. With rotationPercent 0.5 and no damping yet, a purely sideways swing tilts by 5
            // degrees.
            tiltTarget = engine::Quaternion::Euler(m.y * k, m.x * k, 0.0f);
            tiltStart = t->localRotation();
            speed = properties.minSpeed + (properties.maxSpeed - properties.minSpeed) * damp;
            move = 0.0f;
        }
        // A swing at no speed never arrives (a fully damped swing at a minimum speed of 0):
        // the shake ends there and puts the pose back.
        if (properties.duration == 0.0f || distance == 0.0f || speed <= 0.0f) break;
        const float dt = engine::Time::deltaTime();
        // The check above keeps both divisors from being 0. completion is the share of the
        // duration, move the share of this swing: at distance 2 and speed 4, a frame of 0.1 s adds
        // 0.2 to move.
        completion += dt / properties.duration;
        move += dt / distance * speed;
        t->set_localPosition(from + (to - from) * Clamp01(move));
        t->set_localRotation(engine::Curves::Slerp(tiltStart, tiltTarget, move));
        co_await engine::NextFrame{};
        if (distance <= 0.0f) break;
    }
    t->set_localPosition(L0);
    t->set_localRotation(R0);
}

// The fallback to the own transform has to be in place before OnEnable reads the rest pose from
// it.
void CameraShake::Awake() {
    if (!camTransform) camTransform = transform();
    CameraManager::Ins()->Shakecam = this;
}

// The rest pose is taken on enabling only. Update writes it back on every frame without a shake,
// so another mover of this transform is overridden while the component is enabled.
void CameraShake::OnEnable() {
    if (engine::Transform* t = camTransform.get()) {
        originalPos = t->localPosition();
        originalRot = t->localRotation();
    }
}

void CameraShake::OnShake(float shakeTime, float amount, bool isRandomShake) {
    shake = shakeTime;
    shakeAmount = amount;
    randomShake = isRandomShake;
}

// Restarts the countdown only; amount and random mode stay as last set. No time means half a
// second.
void CameraShake::OnShake(std::optional<float> time) {
    shake = time.value_or(0.5f);
}

void CameraShake::Update() {
    engine::Transform* t = camTransform.get();
    if (!t) return;
    if (shake > 0.0f) {
        engine::Vector3 offset;
        if (randomShake) {
            // Offsets start from the rest pose, not from the current position, so they do not add
            // up over the frames.
            offset = UIRandom::insideUnitSphere() * shakeAmount;
            t->set_localPosition(originalPos + offset);
        } else {
            offset = shakeDirection * UIRandom::Range(-shakeAmount, shakeAmount);
            t->set_localPosition(originalPos + offset);
            Debug::Log("[CameraShake] OriginalPos : " + VectorText(originalPos) +
                           "  movePos : " + VectorText(t->localPosition()) +
                           "  ShakeDirection : " + VectorText(shakeDirection),
                       DLogType::Log);
        }
        // A decreaseFactor of 2 lets a shake of 0.5 end after 0.25 seconds.
        shake -= engine::Time::deltaTime() * decreaseFactor;
    } else {
        // The last subtraction can leave the countdown below 0.
        shake = 0.0f;
        t->set_localPosition(originalPos);
        t->set_localRotation(originalRot);
    }
}

void EffectCameraShake::Start() {
    engine::CameraShaker* shaker = engine::CameraShaker::Instance();
    if (!shaker) return;
    auto s = shaker->ShakeOnce(fPower, fRoughness, fFadeIn, fFadeOut);
    // The influences are not arguments of ShakeOnce, so they are set on the shake it returns.
    s->positionInfluence = posInf;
    s->rotationInfluence = rotInf;
}

void TweenShake::Start() {
    engine::Tween::ShakePosition(gameObject(), Amout, time, IsLocal);
}
