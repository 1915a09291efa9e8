/*
 * Turns a value between 0 and 1 into a drawn fill and a thumb position, and turns a pointer
 * position back into such a value. Changes go through set_value, which snaps, stores, redraws
 * through the virtual ForceUpdate and then runs the callbacks; slider presses and drags feed it
 * from ScreenToValue. The notification state at the top is shared by all bars, so nested changes
 * are counted across them.
 */
#include "engine/ui/UIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/UITools.h"

namespace engine::ui {

namespace {

Ref<UIProgressBar> gCurrentBar;
int32_t gDepth = 0;
constexpr int32_t kMaxNotifyDepth = 4;

}  // namespace

Component* UIProgressBar::CloneTo(GameObject& target) const {
    return target.AddComponent<UIProgressBar>(*this);
}

bool UIProgressBar::isHorizontal() const {
    return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
}

bool UIProgressBar::isInverted() const {
    return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
}

float UIProgressBar::Snap(float v) const {
    v = std::clamp(v, 0.0f, 1.0f);
    if (numberOfSteps > 1) {
        float parts = static_cast<float>(numberOfSteps - 1);
        // Five steps make 4 parts: 0.6 becomes 2.4, rounds to 2 and gives 0.5.
        v = std::nearbyint(v * parts) / parts;
    }
    return v;
}

// Stores only: the drawing keeps its old state until ForceUpdate runs.
void UIProgressBar::SetValueSilently(float v) {
    value_ = Snap(v);
}

void UIProgressBar::set_value(float v) {
    v = Snap(v);
    // Compared after snapping, so a drag that stays within one step neither redraws nor notifies.
    if (v == value_) return;
    value_ = v;
    ForceUpdate();
    // At the nesting limit only the callbacks are dropped; the value is already stored and drawn.
    if (onChange.empty() || gDepth >= kMaxNotifyDepth) return;
    // Kept so that current() names the outer bar again once a nested change has finished.
    Ref<UIProgressBar> previous = gCurrentBar;
    gCurrentBar = Ref<UIProgressBar>(this);
    ++gDepth;
    EventDelegate::Execute(onChange, this);
    --gDepth;
    gCurrentBar = previous;
}

UIProgressBar* UIProgressBar::current() {
    return gCurrentBar.get();
}

void UIProgressBar::ForceUpdate() {
    float v = value_;
    if (UIWidget* fg = foregroundWidget.get()) {
        auto* sprite = dynamic_cast<UISprite*>(fg);
        if (sprite && sprite->type == UISprite::Type::Filled) {
            sprite->set_fillAmount(v);
            sprite->invert = isInverted();
        } else {
            switch (fillDirection) {
                case FillDirection::LeftToRight:
                    fg->drawRegion = {0.0f, 0.0f, v, 1.0f};
                    break;
                case FillDirection::RightToLeft:
                    // The region is left, bottom, right, top: a value of 0.25 shows 0.75 to 1, the
                    // right-hand quarter.
                    fg->drawRegion = {1.0f - v, 0.0f, 1.0f, 1.0f};
                    break;
                case FillDirection::BottomToTop:
                    fg->drawRegion = {0.0f, 0.0f, 1.0f, v};
                    break;
                case FillDirection::TopToBottom:
                    fg->drawRegion = {0.0f, 1.0f - v, 1.0f, 1.0f};
                    break;
            }
        }
    }
    Transform* th = thumb.get();
    UIWidget* w = backgroundWidget ? backgroundWidget.get() : foregroundWidget.get();
    if (th && w) {
        auto c = w->worldCorners();
        float f = isInverted() ? 1.0f - v : v;
        // Interpolates between the midpoints of two opposite edges, left to right or bottom to
        // top. An inverted bar at 0.25 uses 0.75, so its thumb meets the end of the fill.
        Vector3 pos = isHorizontal() ? Vector3::Lerp((c[0] + c[1]) * 0.5f, (c[2] + c[3]) * 0.5f, f)
                                     : Vector3::Lerp((c[0] + c[3]) * 0.5f, (c[1] + c[2]) * 0.5f, f);
        th->set_position(pos);
    }
}

// Cuts the camera's ray through the screen point with the widget's plane, which also works for a
// rotated widget. Without a widget, a camera or a usable crossing, the present value comes back.
float UIProgressBar::ScreenToValue(Vector2 screenPos) const {
    UIWidget* w = backgroundWidget ? backgroundWidget.get() : foregroundWidget.get();
    if (!w) return value_;
    Camera* cam = UICamera::currentCamera ? UICamera::currentCamera
                                          : UITools::FindCameraForLayer(w->gameObject()->layer());
    if (!cam) return value_;
    const Transform* t = w->transform();
    Ray ray = cam->ScreenPointToRay({screenPos.x, screenPos.y, 0.0f});
    Vector3 n = t->rotation() * Vector3::forward();
    float denom = Vector3::Dot(ray.direction, n);
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::fabs(denom) < 1e-6f) return value_;
    Vector3 hit = ray.GetPoint(Vector3::Dot(t->position() - ray.origin, n) / denom);
    Vector3 local = t->InverseTransformPoint(hit);
    Vector4 r = w->localRect();
    // With a rectangle from -50 to 150, a hit at 0 gives 50 / 200 = 0.25, or 0.75 when inverted. A
    // rectangle without extent gives 0 before inversion instead of dividing by zero.
    float f = isHorizontal() ? (r.z != r.x ? (local.x - r.x) / (r.z - r.x) : 0.0f)
                             : (r.w != r.y ? (local.y - r.y) / (r.w - r.y) : 0.0f);
    f = std::clamp(f, 0.0f, 1.0f);
    return isInverted() ? 1.0f - f : f;
}

// ---- UISlider -----------------------------------------------------------------------------------

Component* UISlider::CloneTo(GameObject& target) const {
    return target.AddComponent<UISlider>(*this);
}

void UISlider::OnPress(bool isPressed) {
    if (!UICamera::currentTouch) return;
    if (isPressed) {
        set_value(ScreenToValue(UICamera::currentTouch->pos));
    } else {
        // Letting go leaves the value as the last press or drag set it.
        EventDelegate::Execute(onDragFinished, this);
    }
}

void UISlider::OnDrag(Vector2 delta) {
    (void)delta;
    if (UICamera::currentTouch) set_value(ScreenToValue(UICamera::currentTouch->pos));
}

// ---- UIScrollBar ------------------------------------------------------------------------------

Component* UIScrollBar::CloneTo(GameObject& target) const {
    return target.AddComponent<UIScrollBar>(*this);
}

void UIScrollBar::set_barSize(float v) {
    barSize_ = std::clamp(v, 0.0f, 1.0f);
}

void UIScrollBar::ForceUpdate() {
    UIWidget* fg = foregroundWidget.get();
    if (!fg) return;
    // The visible part slides within the room the bar size leaves: value 0.25 and size 0.2 give
    // 0.2 to 0.4, or 0.6 to 0.8 inverted. At size 1 it fills the whole bar whatever the value.
    float start = value() * (1.0f - barSize_);
    float end = start + barSize_;
    if (isInverted()) {
        float s = 1.0f - end;
        end = 1.0f - start;
        start = s;
    }
    fg->drawRegion = isHorizontal() ? Vector4{start, 0.0f, end, 1.0f} : Vector4{0.0f, start, 1.0f, end};
}

}  // namespace engine::ui
