// Tweens: components that animate one value of their object from `from` to `to` over
// `duration` seconds after `delay`, shaped by an easing method, once, looping or
// ping-ponging. Time is the frame time, unscaled when ignoreTimeScale is set (so such a
// tween runs while the time scale is 0). The clock counts from the first frame after the
// tween is played; the frame that crosses the end samples exactly the end value.
//
// When a Once tween reaches its end it samples the end value, switches itself off and
// runs onFinished (current() is the tween; one-shot entries are dropped after).
// Tweens of a screen are told apart by tweenGroup.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/EventDelegate.h"

namespace engine::ui {

class UITweener : public Behaviour {
public:
    enum class Method : int32_t {
        Linear = 0,
        EaseIn = 1,
        EaseOut = 2,
        EaseInOut = 3,
        BounceIn = 4,
        BounceOut = 5
    };
    enum class Style : int32_t { Once = 0, Loop = 1, PingPong = 2 };
    enum class Direction : int32_t { Reverse = -1, Toggle = 0, Forward = 1 };

    Method method = Method::Linear;
    Style style = Style::Once;
    // Replaces the easing method when set: maps 0..1 to the sampled share.
    std::function<float(float)> animationCurve;
    bool ignoreTimeScale = true;
    float delay = 0.0f;
    float duration = 1.0f;
    // Stronger easing (the eased share eased once more).
    bool steeperCurves = false;
    int32_t tweenGroup = 0;
    EventList onFinished;

    // 0..1 along the tween.
    float tweenFactor() const { return factor_; }
    void set_tweenFactor(float value);
    // 1 / duration, signed by the direction.
    float amountPerDelta() const;
    Direction direction() const { return amountPerDelta_ < 0.0f ? Direction::Reverse : Direction::Forward; }

    // Switches it on to run forward or backward from where it is.
    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of its direction (the delay counts again); samples that value.
    void ResetToBeginning();
    void Toggle();
    // Applies the value at factor (eased).
    void Sample(float factor, bool isFinished);

    void SetOnFinished(EventDelegate::Callback callback);
    void AddOnFinished(EventDelegate::Callback callback);

    // The shaping functions (f in 0..1).
    static float Ease(Method method, float f, bool steeper);

    // The tween whose onFinished is running.
    static UITweener* current();

    void Update() override;

    // Adds T to go when absent, sets its duration, resets its clock and plays it forward.
    template <class T>
    static T* Begin(GameObject* go, float duration, float delay = 0.0f) {
        T* tween = go->GetComponent<T>();
        if (!tween) tween = go->AddComponent<T>();
        if (!tween) return nullptr;
        tween->style = Style::Once;
        tween->delay = delay;
        tween->duration = duration;
        tween->factor_ = 0.0f;
        tween->amountPerDelta_ = 1.0f;
        tween->started_ = false;
        tween->elapsed_ = 0.0f;
        tween->set_enabled(true);
        return tween;
    }

protected:
    UITweener() = default;
    UITweener(const UITweener& other) = default;
    virtual void OnUpdate(float factor, bool isFinished) = 0;

private:
    float factor_ = 0.0f;
    float amountPerDelta_ = 1.0f;  // only the sign is kept; the size comes from duration
    float elapsed_ = 0.0f;         // time since the tween started, delay included
    bool started_ = false;
};

class TweenPosition : public UITweener {
public:
    TweenPosition() = default;
    TweenPosition(const TweenPosition& other) = default;
    Component* CloneTo(GameObject& target) const override;

    Vector3 from;
    Vector3 to;
    bool worldSpace = false;

    Vector3 value() const;
    void set_value(Vector3 v);
    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }

    static TweenPosition* Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace = false);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

class TweenScale : public UITweener {
public:
    TweenScale() = default;
    TweenScale(const TweenScale& other) = default;
    Component* CloneTo(GameObject& target) const override;

    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();

    Vector3 value() const;
    void set_value(Vector3 v);
    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }

    static TweenScale* Begin(GameObject* go, float duration, Vector3 scale);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// The alpha of the widget or panel (UIRect) on its object.
class TweenAlpha : public UITweener {
public:
    TweenAlpha() = default;
    TweenAlpha(const TweenAlpha& other) = default;
    Component* CloneTo(GameObject& target) const override;

    float from = 1.0f;
    float to = 1.0f;

    float value() const;
    void set_value(float v);
    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }

    static TweenAlpha* Begin(GameObject* go, float duration, float alpha, float delay = 0.0f);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// The colour of the widget on its object.
class TweenColor : public UITweener {
public:
    TweenColor() = default;
    TweenColor(const TweenColor& other) = default;
    Component* CloneTo(GameObject& target) const override;

    Color from = Color::white();
    Color to = Color::white();

    Color value() const;
    void set_value(Color v);
    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }

    static TweenColor* Begin(GameObject* go, float duration, Color color);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine::ui
