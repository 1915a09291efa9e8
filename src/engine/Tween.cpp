/*
 * Animates positions and plain values by components that the static makers add to the target
 * object and fill in. Each frame Update hands the scaled frame time to Step, which turns the
 * elapsed time into an eased fraction and applies it according to the tween's kind. On arrival a
 * tween marks itself done, asks for its own destruction and then calls back; Stop, Count and Step
 * pass over done ones. Enabled TweenPath components sit in a shared list, from which GetPath
 * copies the nodes that can be given to MovePath.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/GameObject.h"
#include "engine/LookRotation.h"
#include "engine/Time.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

struct EaseName {
    std::string_view name;
    EaseType type;
};
const EaseName kEaseNames[] = {
    {"linear", EaseType::linear},
    {"easeInQuad", EaseType::easeInQuad},
    {"easeOutQuad", EaseType::easeOutQuad},
    {"easeInOutQuad", EaseType::easeInOutQuad},
    {"easeInCubic", EaseType::easeInCubic},
    {"easeOutCubic", EaseType::easeOutCubic},
    {"easeInOutCubic", EaseType::easeInOutCubic},
    {"easeInSine", EaseType::easeInSine},
    {"easeOutSine", EaseType::easeOutSine},
    {"easeInOutSine", EaseType::easeInOutSine},
    {"easeInExpo", EaseType::easeInExpo},
    {"easeOutExpo", EaseType::easeOutExpo},
    {"easeInOutExpo", EaseType::easeInOutExpo},
    {"easeOutBack", EaseType::easeOutBack},
    {"spring", EaseType::spring},
};

// Plain pointers that own nothing: OnEnable adds and OnDisable removes, so a disabled path cannot
// be found by name.
std::vector<TweenPath*>& Paths() {
    static std::vector<TweenPath*> paths;
    return paths;
}

// A random factor from -1 to 1 for one axis of a shake. The generator is seeded once and then
// shared by all shakes.
float Signed() {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution<float>(-1.0f, 1.0f)(generator);
}

}  // namespace

// The match is exact, including upper and lower case.
EaseType EaseTypeFromName(std::string_view name) {
    for (const EaseName& e : kEaseNames)
        if (e.name == name) return e.type;
    return EaseType::linear;
}

float Ease(EaseType type, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    switch (type) {
        case EaseType::linear:
            return t;
        case EaseType::easeInQuad:
            return t * t;
        case EaseType::easeOutQuad:
            return -t * (t - 2.0f);
        case EaseType::easeInOutQuad:
            // The halves meet at t = 0.5: 2 * 0.25 = 0.5 on the left, -1 + 3 * 0.5 = 0.5 on the
            // right.
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case EaseType::easeInCubic:
            return t * t * t;
        case EaseType::easeOutCubic: {
            float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case EaseType::easeInOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : (t - 1.0f) * (2.0f * t - 2.0f) * (2.0f * t - 2.0f) + 1.0f;
        case EaseType::easeInSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case EaseType::easeOutSine:
            return std::sin(t * kPi / 2.0f);
        case EaseType::easeInOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case EaseType::easeInExpo:
            // The power never reaches 0 (at t = 0 it is 2^-10, about 0.001), so the start is set
            // by hand. The two curves below fix their ends for the same reason.
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case EaseType::easeOutExpo:
            return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case EaseType::easeInOutExpo:
            if (t == 0.0f || t == 1.0f) return t;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case EaseType::easeOutBack: {
            const float s = 1.70158f;
            float u = t - 1.0f;
            // Runs past 1 before settling: at t = 0.6, u = -0.4 and the result is about 1.10.
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case EaseType::spring:
            // A sine that dies out, added to t and scaled up early on. It passes 1 on the way
            // (about 1.05 at t = 0.5) and ends on 1, where the sine's factor and the extra scale
            // are both 0.
            return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
                   (1.0f + 1.2f * (1.0f - t));
    }
    // Reached only by a value outside the enum's names, which then moves linearly.
    return t;
}

// Shared first step of the makers. They hand its null on to the caller, so a null object yields no
// tween.
Tween* Tween::Make(GameObject* obj, Kind kind, float time, EaseType ease) {
    if (!obj) return nullptr;
    Tween* t = obj->AddComponent<Tween>();
    if (!t) return nullptr;
    t->kind = kind;
    t->time = time;
    t->ease = ease;
    return t;
}

Tween* Tween::MoveTo(GameObject* obj, Vector3 target, float time, EaseType ease,
                     std::function<void()> onComplete, bool faceTarget, bool isLocal) {
    Tween* t = Make(obj, Kind::MoveTo, time, ease);
    if (!t) return nullptr;
    // Set before Position(), which reads it to choose between the local and the world position.
    t->isLocal = isLocal;
    t->faceTarget = faceTarget;
    t->from = t->Position();
    t->to = target;
    t->onComplete = std::move(onComplete);
    // Turns once, at the start, and not during the move. A local target is no world point to look
    // at, so local moves do not turn.
    if (faceTarget && !isLocal) LookAt(obj->transform(), target);
    return t;
}

Tween* Tween::MovePath(GameObject* obj, std::vector<Vector3> points, float time, EaseType ease,
                       std::function<void()> onComplete, bool isLocal) {
    Tween* t = Make(obj, Kind::MovePath, time, ease);
    if (!t) return nullptr;
    t->isLocal = isLocal;
    t->points.reserve(points.size() + 1);
    // The start comes first, so the path begins where the object stands. With no points given it
    // holds only the start, and the object stays there until the time is up.
    t->points.push_back(t->Position());
    for (Vector3 p : points) t->points.push_back(p);
    t->from = t->points.front();
    t->to = t->points.back();
    t->onComplete = std::move(onComplete);
    return t;
}

Tween* Tween::ShakePosition(GameObject* obj, Vector3 amount, float time, bool isLocal) {
    Tween* t = Make(obj, Kind::Shake, time, EaseType::linear);
    if (!t) return nullptr;
    t->isLocal = isLocal;
    t->from = t->Position();
    // For a shake, to holds the largest offset per axis and not a place.
    t->to = amount;
    return t;
}

Tween* Tween::Value(GameObject* obj, float from, float to, float time, EaseType ease,
                    std::function<void(float)> onUpdate, std::function<void()> onComplete) {
    Tween* t = Make(obj, Kind::Value, time, ease);
    if (!t) return nullptr;
    t->valueFrom = from;
    t->valueTo = to;
    t->onUpdate = std::move(onUpdate);
    t->onComplete = std::move(onComplete);
    return t;
}

void Tween::Stop(GameObject* obj) {
    if (!obj) return;
    for (Tween* t : obj->GetComponents<Tween>()) {
        if (t->done_) continue;
        // Marked at once, so that Step and Count ignore the tween even while it still exists. A
        // stopped shake keeps its last offset.
        t->done_ = true;
        Object::Destroy(t);
    }
}

int Tween::Count(const GameObject* obj) {
    int n = 0;
    if (obj)
        for (Tween* t : obj->GetComponents<Tween>()) n += t->done_ ? 0 : 1;
    return n;
}

Vector3 Tween::Position() const {
    return isLocal ? transform()->localPosition() : transform()->position();
}

void Tween::SetPosition(Vector3 p) {
    if (isLocal)
        transform()->set_localPosition(p);
    else
        transform()->set_position(p);
}

// The point at a fraction of the path's length, so speed does not depend on how the nodes are
// spaced. With x at 0, 3 and 4 the length is 4: fraction 0.5 wants 2 and lands at x = 2 in the
// first segment, while 0.875 wants 3.5, leaves 0.5 after the first and lands at x = 3.5.
Vector3 Tween::PathPoint(float fraction) const {
    if (points.size() < 2) return points.empty() ? Position() : points.front();
    float total = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) total += Vector3::Distance(points[i - 1], points[i]);
    // All points coincide, so there is no length to share out.
    if (total <= 0.0f) return points.back();
    float want = total * fraction;
    for (size_t i = 1; i < points.size(); ++i) {
        float seg = Vector3::Distance(points[i - 1], points[i]);
        // The last segment takes whatever remains, rounding included. Its share is capped at 1, so
        // a curve that passes 1 stops at the final point here instead of overshooting.
        if (want <= seg || i + 1 == points.size()) {
            float f = seg > 0.0f ? want / seg : 1.0f;
            return points[i - 1] + (points[i] - points[i - 1]) * (f > 1.0f ? 1.0f : f);
        }
        want -= seg;
    }
    return points.back();
}

void Tween::Update() {
    Step(Time::deltaTime());
}

void Tween::Step(float dt) {
    if (done_) return;
    elapsed += dt;
    // A time of 0 or less arrives on the first step, which also keeps it out of the divisions by
    // time. Arrival forces the fraction to 1, so the end value does not hang on the curve or on
    // the frame's length.
    const bool arrived = time <= 0.0f || elapsed >= time;
    const float f = arrived ? 1.0f : Ease(ease, elapsed / time);
    switch (kind) {
        case Kind::MoveTo:
            // The fraction may exceed 1 with easeOutBack or spring, so the object can pass its
            // target and come back.
            SetPosition(from + (to - from) * f);
            break;
        case Kind::MovePath:
            SetPosition(PathPoint(f));
            break;
        case Kind::Shake:
            if (arrived) {
                SetPosition(from);
            } else {
                // The shake fades evenly: with time 2 and elapsed 0.5, offsets reach 0.75 of the
                // amount. They are taken from the start position, so they do not add up.
                float k = 1.0f - elapsed / time;
                SetPosition(from + Vector3{to.x * Signed(), to.y * Signed(), to.z * Signed()} * k);
            }
            break;
        case Kind::Value:
            if (onUpdate) onUpdate(valueFrom + (valueTo - valueFrom) * f);
            break;
    }
    if (!arrived) return;
    // Set before the callback runs, so a Stop or Count made there no longer meets this tween, only
    // others such as one just started.
    done_ = true;
    // The arrival call may destroy the object; the tween goes with the frame either way.
    std::function<void()> call = std::move(onComplete);
    Object::Destroy(this);
    if (call) call();
}

void TweenPath::OnEnable() {
    Paths().push_back(this);
}

void TweenPath::OnDisable() {
    auto& paths = Paths();
    paths.erase(std::remove(paths.begin(), paths.end(), this), paths.end());
}

std::vector<Vector3> TweenPath::GetPath(std::string_view name) {
    // Several paths may share a name; the one enabled first wins. The caller gets a copy, so later
    // edits to the path do not reach a running move.
    for (TweenPath* p : Paths())
        if (p->pathName == name) return p->nodes;
    return {};
}

Component* TweenPath::CloneTo(GameObject& target) const {
    // The name may follow after the component is added: the list holds pointers, and GetPath reads
    // the name when asked.
    TweenPath* copy = target.AddComponent<TweenPath>();
    copy->pathName = pathName;
    copy->nodes = nodes;
    return copy;
}

}  // namespace engine
