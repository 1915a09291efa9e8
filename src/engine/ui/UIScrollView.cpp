/*
 * Turns pointer, wheel and scroll bar input into movement of a panel's content. Press, Drag and
 * Scroll record state (the held touch, momentum_, scroll_), and LateUpdate spends it frame by
 * frame until the content rests and onStoppedMoving runs. A move shifts the panel's transform and
 * its clipOffset by opposite amounts, so the visible window stays put while the content slides,
 * and the cached bounds, being relative to that transform, stay valid. Bars and content drive each
 * other, with ignoreCallbacks_ breaking the loop. Callbacks may destroy the view, so methods that
 * go on afterwards first test a Ref to it.
 */
#include "engine/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "base/CSharpMath.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITools.h"

namespace engine::ui {

namespace {

// An inactive or disabled centring component counts as none, so callers fall back to
// RestrictWithinBounds.
UIScrollViewCenter* CenterOf(const Ref<Behaviour>& b) {
    Behaviour* c = b.get();
    if (!c || !c->isActiveAndEnabled()) return nullptr;
    return dynamic_cast<UIScrollViewCenter*>(c);
}

// Under the default rounding mode halves go to the even number: 0.5 gives 0 and 1.5 gives 2.
float Round(float v) {
    return std::nearbyint(v);
}

}  // namespace

// centerOnChild and the running state (press, momentum, cached bounds, started_) keep their
// defaults, so a clone begins at rest, measures its own content and has no centring component
// until one is set.
UIScrollView::UIScrollView(const UIScrollView& other)
    : Behaviour(other),
      movement(other.movement),
      customMovement(other.customMovement),
      dragEffect(other.dragEffect),
      restrictWithinPanel(other.restrictWithinPanel),
      disableDragIfFits(other.disableDragIfFits),
      iOSDragEmulation(other.iOSDragEmulation),
      scrollWheelFactor(other.scrollWheelFactor),
      momentumAmount(other.momentumAmount),
      dampenStrength(other.dampenStrength),
      horizontalScrollBar(other.horizontalScrollBar),
      verticalScrollBar(other.verticalScrollBar),
      showScrollBars(other.showScrollBars),
      contentPivot(other.contentPivot),
      onDragStarted(other.onDragStarted),
      onDragFinished(other.onDragFinished),
      onMomentumMove(other.onMomentumMove),
      onStoppedMoving(other.onStoppedMoving) {}

Component* UIScrollView::CloneTo(GameObject& target) const {
    return target.AddComponent<UIScrollView>(*this);
}

// Looked up on each call and null when the object has no panel, so callers test the result.
UIPanel* UIScrollView::panel() const {
    return GetComponent<UIPanel>();
}

Bounds UIScrollView::bounds() {
    if (!calculatedBounds_) {
        // Set before measuring, so an InvalidateBounds that arrives during the calculation still
        // stands and the next call measures again.
        calculatedBounds_ = true;
        bounds_ = UITools::CalculateRelativeWidgetBounds(transform(), transform(), false);
    }
    return bounds_;
}

void UIScrollView::SetBounds(const Bounds& b) {
    bounds_ = b;
    calculatedBounds_ = true;
}

bool UIScrollView::canMoveHorizontally() const {
    return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.x != 0.0f);
}

bool UIScrollView::canMoveVertically() const {
    return movement == Movement::Vertical || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.y != 0.0f);
}

bool UIScrollView::shouldMoveHorizontally() {
    UIPanel* p = panel();
    if (!p) return false;
    float view = p->finalClipRegion().z;
    // The soft edge takes room on both sides: a region 400 wide with softness 10 leaves 380 for
    // the content.
    if (p->clipping == UIPanel::Clipping::SoftClip) view -= p->clipSoftness.x * 2.0f;
    // Rounding ignores an excess of up to half a unit: content 380.4 wide in a view of 380 counts
    // as fitting.
    return Round(bounds().size().x - view) > 0.0f;
}

bool UIScrollView::shouldMoveVertically() {
    UIPanel* p = panel();
    if (!p) return false;
    float view = p->finalClipRegion().w;
    if (p->clipping == UIPanel::Clipping::SoftClip) view -= p->clipSoftness.y * 2.0f;
    return Round(bounds().size().y - view) > 0.0f;
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
    return RestrictWithinBounds(instant, true, true);
}

// CalculateConstrainOffset gives the move that brings the content back. Dropping the axes that are
// not asked for keeps a one-axis view from being pulled sideways.
bool UIScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    UIPanel* p = panel();
    if (!p) return false;
    Bounds b = bounds();
    Vector3 c = p->CalculateConstrainOffset({b.min().x, b.min().y}, {b.max().x, b.max().y});
    if (!horizontal) c.x = 0.0f;
    if (!vertical) c.y = 0.0f;
    // Corrections shorter than about 0.32 units (the root of 0.1) are left alone and reported as
    // no move.
    if (c.sqrMagnitude() <= 0.1f) return false;
    if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
        // The spring gets a target position, not an offset, rounded in x and y so that the content
        // comes to rest on whole units.
        Vector3 pos = transform()->localPosition() + c;
        pos.x = Round(pos.x);
        pos.y = Round(pos.y);
        SpringPanel::Begin(gameObject(), pos, 13.0f);
    } else {
        MoveRelative(c);
    }
    // Momentum ends only on the axes that were corrected; left running, it would push the content
    // out again in the next LateUpdate.
    if (std::fabs(c.x) > 0.01f) momentum_.x = 0.0f;
    if (std::fabs(c.y) > 0.01f) momentum_.y = 0.0f;
    if (std::fabs(c.z) > 0.01f) momentum_.z = 0.0f;
    scroll_ = 0.0f;
    return true;
}

void UIScrollView::DisableSpring() {
    if (SpringPanel* sp = GetComponent<SpringPanel>()) sp->set_enabled(false);
}

void UIScrollView::UpdateScrollbars(bool recalculateBounds) {
    UIPanel* p = panel();
    if (!p) return;
    // Dropped before the test for bars, so a view without bars still measures its content afresh
    // at the next bounds call.
    if (recalculateBounds) InvalidateBounds();
    UIProgressBar* hb = horizontalScrollBar.get();
    UIProgressBar* vb = verticalScrollBar.get();
    if (!hb && !vb) return;
    Bounds b = bounds();
    Vector4 clip = p->finalClipRegion();
    Vector2 soft = p->clipping == UIPanel::Clipping::SoftClip ? p->clipSoftness : Vector2::zero();
    // Bars that report a change while they are set here reach UpdatePosition, which returns at
    // once instead of moving the content again.
    ignoreCallbacks_ = true;
    // The share of the hidden content that lies before the view, and the view's share.
    auto apply = [](UIProgressBar* bar, float contentMin, float contentMax, float viewMin, float viewMax,
                    bool fromMax) {
        // The vertical bar counts from the top, which is the largest y, so its two ends swap.
        float before = fromMax ? contentMax - viewMax : viewMin - contentMin;
        float after = fromMax ? viewMin - contentMin : contentMax - viewMax;
        float hidden = before + after;
        float content = contentMax - contentMin;
        float view = viewMax - viewMin;
        // With content from 0 to 1000 and a view from 300 to 700, 300 is hidden on each side: the
        // value is 300 / 600 = 0.5 and the bar size 400 / 1000 = 0.4. When the content fits,
        // hidden is not positive and the value is 0.
        float v = hidden > 0.001f ? before / hidden : 0.0f;
        bar->SetValueSilently(std::clamp(v, 0.0f, 1.0f));
        if (auto* sb = dynamic_cast<UIScrollBar*>(bar))
            sb->set_barSize(content > 0.001f ? view / content : 1.0f);
        bar->ForceUpdate();
    };
    if (hb) {
        apply(hb, b.min().x, b.max().x, clip.x - clip.z * 0.5f + soft.x, clip.x + clip.z * 0.5f - soft.x,
              false);
    }
    if (vb) {
        apply(vb, b.min().y, b.max().y, clip.y - clip.w * 0.5f + soft.y, clip.y + clip.w * 0.5f - soft.y,
              true);
    }
    ignoreCallbacks_ = false;
}

void UIScrollView::CheckScrollbars() {
    if (showScrollBars == ShowCondition::Always) return;
    auto show = [](UIProgressBar* bar, bool on) {
        if (!bar) return;
        for (UIWidget* w : {bar->foregroundWidget.get(), bar->backgroundWidget.get()}) {
            if (w) w->set_alpha(on ? 1.0f : 0.0f);
        }
    };
    // OnlyIfNeeded depends on the content's size alone; WhenDragging also needs a held press, even
    // one that has not moved yet.
    bool dragging = showScrollBars == ShowCondition::WhenDragging ? pressed_ : true;
    show(horizontalScrollBar.get(), dragging && shouldMoveHorizontally());
    show(verticalScrollBar.get(), dragging && shouldMoveVertically());
}

void UIScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    UIPanel* p = panel();
    if (!p) return;
    // A spring still running would pull the panel away from the place set below.
    DisableSpring();
    Bounds b = bounds();
    // A box without width or height, as with no content, has no range to scroll through, so
    // nothing moves.
    if (b.min().x == b.max().x || b.min().y == b.max().y) return;
    Vector4 clip = p->finalClipRegion();
    float hx = clip.z * 0.5f, hy = clip.w * 0.5f;
    // The range the clip centre may take while the view stays on the content.
    float left = b.min().x + hx, right = b.max().x - hx;
    float bottom = b.min().y + hy, top = b.max().y - hy;
    // Softness widens the range, so at either end the outermost content clears the faded edge.
    if (p->clipping == UIPanel::Clipping::SoftClip) {
        left -= p->clipSoftness.x;
        right += p->clipSoftness.x;
        bottom -= p->clipSoftness.y;
        top += p->clipSoftness.y;
    }
    // Content from 0 to 1000 in a hard-edged view 400 wide lets the centre run from 200 to 800, so
    // x = 0.5 gives 500. Content only 200 wide swaps the ends (200 and 0), yet x = 0 still lines
    // up the left edges.
    float cx = base::Lerp(left, right, x);
    float cy = base::Lerp(top, bottom, y);
    Vector3 pos = transform()->localPosition();
    // With the clip centre at 200 and cx at 500 the panel moves by -300, while clipOffset below
    // moves the region 300 the other way and so holds the window still. Both steps must cover the
    // same axes.
    if (canMoveHorizontally()) pos.x += clip.x - cx;
    if (canMoveVertically()) pos.y += clip.y - cy;
    transform()->set_localPosition(pos);
    Vector2 offset = p->clipOffset;
    if (canMoveHorizontally()) offset.x = cx - p->baseClipRegion.x;
    if (canMoveVertically()) offset.y = cy - p->baseClipRegion.y;
    p->clipOffset = offset;
    if (updateScrollbars) UpdateScrollbars(false);
}

void UIScrollView::ResetPosition() {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    InvalidateBounds();
    Vector2 pv = GetPivotOffset(contentPivot);
    // The pivot's y counts from the bottom and SetDragAmount's from the top, hence the flip: top
    // left (0, 1) becomes (0, 0).
    SetDragAmount(pv.x, 1.0f - pv.y, true);
}

void UIScrollView::UpdatePosition() {
    if (ignoreCallbacks_) return;
    UIProgressBar* hb = horizontalScrollBar.get();
    UIProgressBar* vb = verticalScrollBar.get();
    if (!hb && !vb) return;
    ignoreCallbacks_ = true;
    // A missing bar counts as 0, the left or top end, which matters only on an axis that can move.
    // The bars are not updated in return, since they are the source of the move.
    SetDragAmount(hb ? hb->value() : 0.0f, vb ? vb->value() : 0.0f, false);
    ignoreCallbacks_ = false;
}

void UIScrollView::OnScrollBar() {
    UpdatePosition();
}

void UIScrollView::MoveRelative(Vector3 relative) {
    UIPanel* p = panel();
    transform()->set_localPosition(transform()->localPosition() + relative);
    // A move of 30 to the right takes 30 off the clip offset, so the region stays where it was on
    // screen.
    if (p) p->clipOffset = p->clipOffset - Vector2{relative.x, relative.y};
    UpdateScrollbars(false);
}

void UIScrollView::MoveAbsolute(Vector3 absolute) {
    const Transform* t = transform();
    // Subtracting the converted origin cancels the transform's position and leaves only the
    // movement, turned and scaled into local space.
    MoveRelative(t->InverseTransformPoint(absolute) - t->InverseTransformPoint(Vector3::zero()));
}

// Meets the pointer's ray with the plane that Press stored, so Press must set planePoint_ and
// planeNormal_ before the first call. Without a camera the screen position itself serves as the
// point.
Vector3 UIScrollView::PlanePoint(Vector2 screenPos) const {
    Camera* cam = UICamera::currentCamera ? UICamera::currentCamera
                                          : UITools::FindCameraForLayer(gameObject()->layer());
    if (!cam) return {screenPos.x, screenPos.y, 0.0f};
    Ray ray = cam->ScreenPointToRay({screenPos.x, screenPos.y, 0.0f});
    float denom = Vector3::Dot(ray.direction, planeNormal_);
    // A ray parallel to the plane never meets it, and the division below would blow up.
    if (std::fabs(denom) < 1e-6f) return planePoint_;
    float t = Vector3::Dot(planePoint_ - ray.origin, planeNormal_) / denom;
    return ray.GetPoint(t);
}

void UIScrollView::Press(bool isPressed) {
    UIPanel* p = panel();
    if (!p || !isActiveAndEnabled()) return;
    if (isPressed) {
        if (!UICamera::currentTouch) return;
        if (disableDragIfFits && !shouldMoveHorizontally() && !shouldMoveVertically()) return;
        // Ties the drag to one touch: Drag and the release ignore other fingers until this one
        // lifts.
        dragId_ = UICamera::currentTouchID;
        momentum_ = Vector3::zero();
        scroll_ = 0.0f;
        DisableSpring();
        pressed_ = true;
        dragStarted_ = false;
        // Lets LateUpdate report onStoppedMoving once this press has played out, even if nothing
        // was dragged.
        shouldMove_ = true;
        planeNormal_ = transform()->rotation() * Vector3{0.0f, 0.0f, 1.0f};
        planePoint_ = UICamera::lastHit().collider ? UICamera::lastHit().point : transform()->position();
        lastPos_ = PlanePoint(UICamera::currentTouch->pos);
        return;
    }
    // A release counts only after an accepted press, so one refused by disableDragIfFits ends here
    // too.
    if (!pressed_ || (UICamera::currentTouch && dragId_ != UICamera::currentTouchID)) return;
    pressed_ = false;
    dragId_ = -10;
    Ref<UIScrollView> self(this);
    if (UIScrollViewCenter* center = CenterOf(centerOnChild)) {
        center->Recenter();
    } else if (restrictWithinPanel && p->clipping != UIPanel::Clipping::None) {
        // Only DragEffect::None asks for an instant return, but Momentum also jumps back at once,
        // because RestrictWithinBounds springs for MomentumAndSpring alone.
        RestrictWithinBounds(dragEffect == DragEffect::None, canMoveHorizontally(), canMoveVertically());
    }
    if (!self) return;
    if (dragStarted_) {
        dragStarted_ = false;
        EventDelegate::Execute(onDragFinished, this);
    }
}

void UIScrollView::Drag() {
    UIPanel* p = panel();
    if (!p || !pressed_ || !UICamera::currentTouch || UICamera::currentTouchID != dragId_) return;
    Ref<UIScrollView> self(this);
    // onDragStarted waits for the first drag call, so a plain tap runs neither it nor
    // onDragFinished.
    if (!dragStarted_) {
        dragStarted_ = true;
        EventDelegate::Execute(onDragStarted, this);
        if (!self) return;
    }
    Vector3 now = PlanePoint(UICamera::currentTouch->pos);
    Vector3 worldOffset = now - lastPos_;
    lastPos_ = now;
    if (worldOffset.x == 0.0f && worldOffset.y == 0.0f) return;
    // The movement in the space the panel's position lives in.
    const Transform* parent = transform()->parent();
    Vector3 offset =
        parent ? parent->InverseTransformPoint(now) - parent->InverseTransformPoint(now - worldOffset)
               : worldOffset;
    offset.z = 0.0f;
    switch (movement) {
        case Movement::Horizontal:
            offset.y = 0.0f;
            break;
        case Movement::Vertical:
            offset.x = 0.0f;
            break;
        case Movement::Unrestricted:
            break;
        case Movement::Custom:
            offset.x *= customMovement.x;
            offset.y *= customMovement.y;
            break;
    }
    bool restricting = restrictWithinPanel && p->clipping != UIPanel::Clipping::None;
    if (restricting && dragEffect == DragEffect::MomentumAndSpring && iOSDragEmulation) {
        // Past the edge the content follows half as far, as a rubber band.
        Bounds b = bounds();
        Vector3 c = p->CalculateConstrainOffset({b.min().x, b.min().y}, {b.max().x, b.max().y});
        // c points back inside, so a negative product means the drag leads further out. With c.x =
        // -20 a drag of +10 becomes +5, while -10 keeps its full length.
        if (std::fabs(c.x) > 1.0f && c.x * offset.x < 0.0f) offset.x *= 0.5f;
        if (std::fabs(c.y) > 1.0f && c.y * offset.y < 0.0f) offset.y *= 0.5f;
    }
    MoveRelative(offset);
    if (!self) return;
    // With momentumAmount 35 the target adds 0.35 of the offset and the blend takes 0.67 of that,
    // so a drag of 10 adds about 2.35.
    Vector3 target = momentum_ + offset * (0.01f * momentumAmount);
    momentum_ = momentum_ + (target - momentum_) * 0.67f;
    // Without the spring effect the content may not leave the bounds even while held.
    if (restricting && dragEffect != DragEffect::MomentumAndSpring) {
        RestrictWithinBounds(true, canMoveHorizontally(), canMoveVertically());
    }
}

void UIScrollView::Scroll(float delta) {
    if (!isActiveAndEnabled() || scrollWheelFactor == 0.0f) return;
    DisableSpring();
    shouldMove_ = true;
    // Turning the wheel the other way drops the steps still waiting, so the content reverses at
    // once.
    if ((scroll_ > 0.0f) != (delta > 0.0f)) scroll_ = 0.0f;
    scroll_ += delta * scrollWheelFactor;
}

void UIScrollView::Awake() {}

void UIScrollView::Start() {
    started_ = true;
    Ref<UIScrollView> self(this);
    for (UIProgressBar* bar : {horizontalScrollBar.get(), verticalScrollBar.get()}) {
        if (!bar) continue;
        // Moving a bar now moves the content; the UpdateScrollbars below sets the bars without
        // triggering this.
        EventDelegate::Add(bar->onChange, EventDelegate(this, &UIScrollView::OnScrollBar));
        if (auto* sb = dynamic_cast<UISlider*>(bar)) {
            EventDelegate::Add(sb->onDragFinished, EventDelegate(this, [this] {
                                   if (!onDragFinished.empty()) EventDelegate::Execute(onDragFinished, this);
                               }));
        }
    }
    UpdateScrollbars(true);
    CheckScrollbars();
}

void UIScrollView::OnEnable() {
    // Before Start this does nothing, as Start makes the first update itself; later enables
    // measure the content again.
    if (started_) UpdateScrollbars(true);
}

void UIScrollView::LateUpdate() {
    UIPanel* p = panel();
    if (!p) return;
    float delta = Time::unscaledDeltaTime();
    Ref<UIScrollView> self(this);
    if (showScrollBars != ShowCondition::Always) CheckScrollbars();
    // Wheel steps that arrive during a press wait in scroll_, as this branch returns before using
    // them.
    if (pressed_) {
        // Held still, the content loses its momentum.
        UITools::SpringDampen(momentum_, 9.0f, delta);
        return;
    }
    if (scroll_ != 0.0f) {
        // Wheel steps turn into momentum along the movement's axis.
        Vector3 push = canMoveVertically() ? Vector3{0.0f, -scroll_ * 10.0f, 0.0f}
                                           : Vector3{-scroll_ * 10.0f, 0.0f, 0.0f};
        // A scroll_ of 0.25 adds -2.5. A view that moves on both axes scrolls vertically.
        momentum_ = momentum_ + push;
        scroll_ = 0.0f;
    }
    if (momentum_.sqrMagnitude() > 0.0001f) {
        // Returns this frame's movement and lowers momentum_ in the same call.
        Vector3 offset = UITools::SpringDampen(momentum_, dampenStrength, delta);
        MoveRelative(offset);
        if (!self) return;
        if (restrictWithinPanel && p->clipping != UIPanel::Clipping::None) {
            if (UIScrollViewCenter* center = CenterOf(centerOnChild)) {
                if (center->nextPageThreshold() != 0.0f) {
                    momentum_ = Vector3::zero();
                    scroll_ = 0.0f;
                } else {
                    center->Recenter();
                }
            } else {
                RestrictWithinBounds(false, canMoveHorizontally(), canMoveVertically());
            }
            if (!self) return;
        }
        EventDelegate::Execute(onMomentumMove, this);
        return;
    }
    momentum_ = Vector3::zero();
    if (!shouldMove_) return;
    SpringPanel* sp = GetComponent<SpringPanel>();
    // A spring is still carrying the content, so the stop is reported only after it ends.
    if (sp && sp->enabled()) return;
    // Cleared before the callback, so a Scroll or Press made inside it can set the flag again for
    // the next stop.
    shouldMove_ = false;
    EventDelegate::Execute(onStoppedMoving, this);
}

// ---- UIDragScrollView ------------------------------------------------------------------------------

Component* UIDragScrollView::CloneTo(GameObject& target) const {
    return target.AddComponent<UIDragScrollView>(*this);
}

UIScrollView* UIDragScrollView::Find() {
    // The nearest view is kept once found; the search repeats only while the reference is empty.
    if (!scrollView) scrollView = Ref<UIScrollView>(GetComponentInParent<UIScrollView>());
    return scrollView.get();
}

void UIDragScrollView::Start() {
    Find();
}

void UIDragScrollView::OnPress(bool isPressed) {
    if (UIScrollView* sv = Find(); sv && sv->isActiveAndEnabled()) sv->Press(isPressed);
}

void UIDragScrollView::OnDrag(Vector2 delta) {
    (void)delta;
    // The delta goes unused because Drag works out the movement from the touch position on the
    // view's own plane.
    if (UIScrollView* sv = Find(); sv && sv->isActiveAndEnabled()) sv->Drag();
}

void UIDragScrollView::OnScroll(float delta) {
    if (UIScrollView* sv = Find(); sv && sv->isActiveAndEnabled()) sv->Scroll(delta);
}

}  // namespace engine::ui
