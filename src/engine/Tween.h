// Tweens of an object's transform or of a plain value over a time with an ease curve, as the
// effect, camera and reward presentations move things: a move to a point (optionally facing
// it), a move along a list of points, a position shake and a value fed to a callback. A
// tween is a behaviour on the moved object: it advances in Update with the scaled frame time,
// ends with its object, and calls its arrival callback once, on the frame it arrives.
//
// Named paths (TweenPath) are point lists registered by name on their object, as authored
// path holders are; a move can follow the path of a name.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class EaseType : int32_t {
    linear = 0,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeOutBack,
    spring,
};

// The ease of a name ("linear", "easeOutQuad", ...); linear for an unknown name.
EaseType EaseTypeFromName(std::string_view name);
// The eased fraction of t in [0, 1] (t is clamped).
float Ease(EaseType type, float t);

class Tween final : public Behaviour {
public:
    enum class Kind { MoveTo, MovePath, Shake, Value };

    // Moves obj's world position (local with isLocal) to target in time seconds.
    static Tween* MoveTo(GameObject* obj, Vector3 target, float time, EaseType ease,
                         std::function<void()> onComplete = {}, bool faceTarget = false,
                         bool isLocal = false);
    // Moves along the points from the current position (world positions unless isLocal).
    static Tween* MovePath(GameObject* obj, std::vector<Vector3> points, float time, EaseType ease,
                           std::function<void()> onComplete = {}, bool isLocal = false);
    // Shakes the position by up to amount on each axis, then puts it back.
    static Tween* ShakePosition(GameObject* obj, Vector3 amount, float time, bool isLocal = true);
    // Feeds from..to to onUpdate (a behaviour on obj holds it).
    static Tween* Value(GameObject* obj, float from, float to, float time, EaseType ease,
                        std::function<void(float)> onUpdate, std::function<void()> onComplete = {});
    // Ends every tween on obj where it stands (no arrival call).
    static void Stop(GameObject* obj);
    static int Count(const GameObject* obj);

    Kind kind = Kind::MoveTo;
    float time = 0.0f;
    float elapsed = 0.0f;
    EaseType ease = EaseType::linear;
    bool isLocal = false;
    bool faceTarget = false;
    Vector3 from;
    Vector3 to;
    std::vector<Vector3> points;  // MovePath: the start first
    float valueFrom = 0.0f;
    float valueTo = 0.0f;
    std::function<void()> onComplete;
    std::function<void(float)> onUpdate;

    void Update() override;
    // Advances by dt now (the frame loop calls it through Update).
    void Step(float dt);
    bool done() const { return done_; }

private:
    static Tween* Make(GameObject* obj, Kind kind, float time, EaseType ease);
    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Vector3 PathPoint(float fraction) const;

    bool done_ = false;
};

class TweenPath final : public Behaviour {
public:
    std::string pathName;
    std::vector<Vector3> nodes;

    void OnEnable() override;
    void OnDisable() override;
    // The nodes of the enabled path of that name (empty when none).
    static std::vector<Vector3> GetPath(std::string_view name);
    Component* CloneTo(GameObject& target) const override;
};

}  // namespace engine
