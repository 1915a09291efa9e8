/*
 * Advances a factor between 0 and 1 each frame, shapes it and hands the result to a subclass,
 * which writes it to a transform, rect or widget. Update owns the clock, the delay, the looping
 * and the finish; Sample does the shaping and calls OnUpdate, and it is also used directly to
 * apply a value outside the frame loop. Direction lives only in the sign of amountPerDelta_. Each
 * subclass's Begin restarts the shared state first, then captures the current value as the start.
 * The tween whose callbacks are running is kept in one file-wide reference.
 */
#include "engine/ui/UITweener.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

namespace {

// Set only around the onFinished call in Update and put back afterwards.
Ref<UITweener> gCurrentTweener;
constexpr float kPi = 3.14159265358979f;
constexpr float kEnd = 1e-5f;  // a factor this close to an end counts as the end

// Four parabolic arcs that each reach 1 at their joins. Since 7.5625 is 2.75 squared, the first
// arc hits 1 at f = 1 / 2.75; the later ones dip to 0.75, 0.9375 and 0.984375 at their middles,
// and the last ends at 1 for f = 1.
float BounceOut(float f) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (f < 1.0f / d) return n * f * f;
    if (f < 2.0f / d) {
        f -= 1.5f / d;
        return n * f * f + 0.75f;
    }
    if (f < 2.5f / d) {
        f -= 2.25f / d;
        return n * f * f + 0.9375f;
    }
    f -= 2.625f / d;
    return n * f * f + 0.984375f;
}

// Left unclamped so that an animationCurve returning less than 0 or more than 1 can overshoot the
// end values.
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

// The steeper flag affects only the three sine-based eases; Linear and both bounces ignore it. At
// f = 0.5, EaseIn gives about 0.293, or 0.086 when steeper, and EaseOut gives about 0.707, or
// 0.914.
float UITweener::Ease(Method method, float f, bool steeper) {
    f = std::clamp(f, 0.0f, 1.0f);
    switch (method) {
        case Method::Linear:
            return f;
        case Method::EaseIn: {
            float v = 1.0f - std::cos(f * kPi * 0.5f);
            return steeper ? v * v : v;
        }
        case Method::EaseOut: {
            float v = std::sin(f * kPi * 0.5f);
            return steeper ? 1.0f - (1.0f - v) * (1.0f - v) : v;
        }
        case Method::EaseInOut: {
            float v = (1.0f - std::cos(f * kPi)) * 0.5f;
            return steeper ? v * v * (3.0f - 2.0f * v) : v;
        }
        case Method::BounceIn:
            // BounceOut mirrored in both time and value, so the small bounces come first.
            return 1.0f - BounceOut(1.0f - f);
        case Method::BounceOut:
            return BounceOut(f);
    }
    return f;
}

// Moves the position and shows it at once, but leaves the clock, the direction and the enabled
// state alone, so a running tween continues from here.
void UITweener::set_tweenFactor(float value) {
    factor_ = std::clamp(value, 0.0f, 1.0f);
    Sample(factor_, false);
}

float UITweener::amountPerDelta() const {
    // A duration of 0.25 gives 4 per second. A duration of zero or less gives 1000 in place of a
    // division by zero. Update does not use this rate; it computes its own step.
    float a = duration > 0.0f ? 1.0f / duration : 1000.0f;
    return amountPerDelta_ < 0.0f ? -a : a;
}

// Keeps factor_, so reversing halfway runs back from the middle. The delay counts again only if
// the tween was switched off; a running one just changes direction.
void UITweener::Play(bool forward) {
    amountPerDelta_ = forward ? 1.0f : -1.0f;
    if (!enabled()) {
        started_ = false;
        set_enabled(true);
    }
    // Shows the current value right away, also while a delay is still pending.
    Sample(factor_, false);
}

void UITweener::ResetToBeginning() {
    started_ = false;
    elapsed_ = 0.0f;
    // A reversed tween begins at 1, so the direction must be set before this call.
    factor_ = amountPerDelta_ < 0.0f ? 1.0f : 0.0f;
    Sample(factor_, false);
}

void UITweener::Toggle() {
    // At factor 0 the direction is forced forward, since there is nothing to run back to. Anywhere
    // else it flips, so a tween that finished forward at 1 runs back. Unlike Play, no value is
    // sampled here.
    amountPerDelta_ = factor_ > 0.0f ? -amountPerDelta_ : 1.0f;
    if (!enabled()) {
        started_ = false;
        set_enabled(true);
    }
}

void UITweener::Sample(float factor, bool isFinished) {
    float f = std::clamp(factor, 0.0f, 1.0f);
    // A custom curve replaces both the method and steeperCurves, and its result is not clamped. At
    // the finish it is still applied, so the exact end value is reached only if the curve maps 1
    // to 1 and 0 to 0.
    float v = animationCurve ? animationCurve(f) : Ease(method, f, steeperCurves);
    OnUpdate(v, isFinished);
}

void UITweener::SetOnFinished(EventDelegate::Callback callback) {
    EventDelegate::Set(onFinished, EventDelegate(std::move(callback)));
}

void UITweener::AddOnFinished(EventDelegate::Callback callback) {
    EventDelegate::Add(onFinished, std::move(callback));
}

UITweener* UITweener::current() {
    return gCurrentTweener.get();
}

void UITweener::Update() {
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // The clock is zeroed on the first frame after a start, and that frame's own time then counts
    // towards the delay.
    if (!started_) {
        started_ = true;
        elapsed_ = 0.0f;
    }
    float before = elapsed_;
    elapsed_ += dt;
    // Nothing is sampled during the delay, so the object keeps the value it has.
    if (elapsed_ < delay) return;
    // Only the part of this frame after the delay moves the tween.
    float active = elapsed_ - std::max(before, delay);
    // With delay 0.5, duration 2 and a 0.2 s frame starting at 0.4, active is 0.1 and the step
    // 0.05. A zero duration covers the whole range in one step.
    float step = duration > 0.0f ? active / duration : 1.0f;
    factor_ += amountPerDelta_ < 0.0f ? -step : step;

    if (style == Style::Loop) {
        // Keeps the fraction past the end: 1.25 becomes 0.25, and below, -0.25 running backward
        // becomes 0.75. Exactly 1 stays 1 for that frame.
        if (factor_ > 1.0f) factor_ -= std::floor(factor_);
        if (factor_ < 0.0f) factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        // Bounce off each end, keeping the overshoot.
        while (factor_ > 1.0f || factor_ < 0.0f) {
            // A factor of 1.25 becomes 0.75 going backward. A long frame may bounce repeatedly:
            // 2.5 becomes -0.5, then 0.5 going forward. Each pass shortens the overshoot by 1, so
            // the loop ends.
            if (factor_ > 1.0f) {
                factor_ = 2.0f - factor_;
                amountPerDelta_ = -1.0f;
            } else {
                factor_ = -factor_;
                amountPerDelta_ = 1.0f;
            }
        }
    }

    // Only Once tweens finish. The kEnd tolerance absorbs rounding from adding many small steps,
    // which could otherwise cost one more frame.
    bool finished = style == Style::Once &&
                    (duration <= 0.0f || (amountPerDelta_ < 0.0f ? factor_ <= kEnd : factor_ >= 1.0f - kEnd));
    if (!finished) {
        Sample(factor_, false);
        return;
    }
    // Snaps to the exact end, dropping any overshoot or tolerance, so tweenFactor reads 0 or 1
    // afterwards.
    factor_ = amountPerDelta_ < 0.0f ? 0.0f : 1.0f;
    // Sampling and disabling can run code that destroys this tween, so self is tested after each
    // of them before members are touched again.
    Ref<UITweener> self(this);
    Sample(factor_, true);
    if (!self) return;
    // Switched off before the callbacks run, so a callback that plays this tween again leaves it
    // enabled.
    set_enabled(false);
    if (!self || onFinished.empty()) return;
    // Saved and restored because a callback may make another tween finish inside this one;
    // current() then names the outer tween again.
    Ref<UITweener> previous = gCurrentTweener;
    gCurrentTweener = self;
    EventDelegate::Execute(onFinished, this);
    gCurrentTweener = previous;
}

// ---- TweenPosition ------------------------------------------------------------------------------

Component* TweenPosition::CloneTo(GameObject& target) const {
    return target.AddComponent<TweenPosition>(*this);
}

Vector3 TweenPosition::value() const {
    return worldSpace ? transform()->position() : transform()->localPosition();
}

void TweenPosition::set_value(Vector3 v) {
    if (worldSpace) {
        transform()->set_position(v);
    } else {
        transform()->set_localPosition(v);
    }
}

void TweenPosition::OnUpdate(float factor, bool isFinished) {
    (void)isFinished;
    set_value(LerpUnclamped(from, to, factor));
}

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 pos, bool worldSpace) {
    if (!go) return nullptr;
    auto* tw = UITweener::Begin<TweenPosition>(go, duration);
    if (!tw) return nullptr;
    // Must be set before value() is read, since it decides whether from is a world or a local
    // position.
    tw->worldSpace = worldSpace;
    tw->from = tw->value();
    tw->to = pos;
    // A zero duration applies the end value within this call and needs no frame. onFinished does
    // not run, as only Update executes it.
    if (duration <= 0.0f) {
        tw->Sample(1.0f, true);
        tw->set_enabled(false);
    }
    return tw;
}

// ---- TweenScale ---------------------------------------------------------------------------------

Component* TweenScale::CloneTo(GameObject& target) const {
    return target.AddComponent<TweenScale>(*this);
}

Vector3 TweenScale::value() const {
    return transform()->localScale();
}

void TweenScale::set_value(Vector3 v) {
    transform()->set_localScale(v);
}

void TweenScale::OnUpdate(float factor, bool isFinished) {
    (void)isFinished;
    set_value(LerpUnclamped(from, to, factor));
}

TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 scale) {
    TweenScale* tw = go ? UITweener::Begin<TweenScale>(go, duration) : nullptr;
    if (!tw) return nullptr;
    tw->from = tw->value();
    tw->to = scale;
    if (duration <= 0.0f) {
        tw->Sample(1.0f, true);
        tw->set_enabled(false);
    }
    return tw;
}

// ---- TweenAlpha ---------------------------------------------------------------------------------

Component* TweenAlpha::CloneTo(GameObject& target) const {
    return target.AddComponent<TweenAlpha>(*this);
}

// Works on any UIRect, so panels fade as well as widgets. Without one, reading gives 0 and writing
// does nothing.
float TweenAlpha::value() const {
    const UIRect* r = GetComponent<UIRect>();
    return r ? r->alpha() : 0.0f;
}

void TweenAlpha::set_value(float v) {
    if (UIRect* r = GetComponent<UIRect>()) r->set_alpha(v);
}

void TweenAlpha::OnUpdate(float factor, bool isFinished) {
    (void)isFinished;
    set_value(from + (to - from) * factor);
}

TweenAlpha* TweenAlpha::Begin(GameObject* go, float duration, float alpha, float delay) {
    TweenAlpha* tw = go ? UITweener::Begin<TweenAlpha>(go, duration, delay) : nullptr;
    if (!tw) return nullptr;
    tw->from = tw->value();
    tw->to = alpha;
    // With a delay the zero-duration tween stays enabled, and Update jumps to the end on the first
    // frame that reaches the delay.
    if (duration <= 0.0f && delay <= 0.0f) {
        tw->Sample(1.0f, true);
        tw->set_enabled(false);
    }
    return tw;
}

// ---- TweenColor ---------------------------------------------------------------------------------

Component* TweenColor::CloneTo(GameObject& target) const {
    return target.AddComponent<TweenColor>(*this);
}

Color TweenColor::value() const {
    const UIWidget* w = GetComponent<UIWidget>();
    return w ? w->color() : Color::black();
}

void TweenColor::set_value(Color v) {
    if (UIWidget* w = GetComponent<UIWidget>()) w->set_color(v);
}

// Alpha is blended with the other channels, so a colour tween and an alpha tween on one widget
// overwrite each other's alpha.
void TweenColor::OnUpdate(float factor, bool isFinished) {
    (void)isFinished;
    set_value({from.r + (to.r - from.r) * factor, from.g + (to.g - from.g) * factor,
               from.b + (to.b - from.b) * factor, from.a + (to.a - from.a) * factor});
}

TweenColor* TweenColor::Begin(GameObject* go, float duration, Color color) {
    TweenColor* tw = go ? UITweener::Begin<TweenColor>(go, duration) : nullptr;
    if (!tw) return nullptr;
    tw->from = tw->value();
    tw->to = color;
    if (duration <= 0.0f) {
        tw->Sample(1.0f, true);
        tw->set_enabled(false);
    }
    return tw;
}

}  // namespace engine::ui
