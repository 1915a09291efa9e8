/*
 * Recenter picks a child from the panel's reference point, the leftover momentum and the drag
 * distance, and CenterOn starts a spring that moves the panel until that child rests on the point.
 * The scroll view is looked up on first need and then knows this component through its
 * centerOnChild, which enabling sets and disabling clears. The click components reach the same
 * CenterOn from a child, or move the panel themselves when no centring component is above them.
 */
#include "ui/widgets/UICenterOnChildEx.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/CFunc.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITools.h"

void UICenterOnChildEx::set_nextPageThreshold(float value) {
    nextPageThreshold_ = std::fabs(value);
}

void UICenterOnChildEx::Start() {
    Recenter();
}

void UICenterOnChildEx::OnEnable() {
    // On the first enabling the scroll view is usually not known yet; Start then does the lookup
    // through Recenter.
    if (mScrollView) {
        Register();
        Recenter();
    }
}

void UICenterOnChildEx::OnDisable() {
    if (engine::ui::UIScrollView* sv = mScrollView.get()) {
        // Cleared only if it still points here, so that disabling this component does not
        // unregister another one that has taken the place.
        if (sv->centerOnChild.get() == this) sv->centerOnChild.reset();
    }
}

void UICenterOnChildEx::Register() {
    if (engine::ui::UIScrollView* sv = mScrollView.get()) sv->centerOnChild = this;
}

void UICenterOnChildEx::OnDragFinished() {
    if (enabled()) Recenter();
}

void UICenterOnChildEx::OnScrollViewDragFinished() {
    engine::ui::UIScrollView* sv = mScrollView.get();
    if (sv && sv->centerOnChild.get() == this) return;
    OnDragFinished();
}

bool UICenterOnChildEx::FindScrollView() {
    engine::ui::UIScrollView* sv = GetComponentInParent<engine::ui::UIScrollView>();
    if (!sv) {
        Debug::LogWarning("UICenterOnChildEx requires UIScrollView on a parent object in order to work",
                          this);
        // Without a scroll view there is nothing to centre, and disabling also keeps
        // OnDragFinished from repeating the lookup and the warning.
        set_enabled(false);
        return false;
    }
    mScrollView = sv;
    Register();
    // The lookup runs again whenever mScrollView is empty; the flag keeps the drag handlers from
    // being added twice.
    if (!hooked_) {
        hooked_ = true;
        engine::ui::EventDelegate::Add(
            sv->onDragFinished,
            engine::ui::EventDelegate(this, &UICenterOnChildEx::OnScrollViewDragFinished));
        for (engine::ui::UIProgressBar* bar : {sv->horizontalScrollBar.get(), sv->verticalScrollBar.get()}) {
            // The drag-end event is taken from sliders only; an absent bar gives a null cast and
            // is skipped as well.
            if (auto* slider = dynamic_cast<engine::ui::UISlider*>(bar))
                engine::ui::EventDelegate::Add(
                    slider->onDragFinished,
                    engine::ui::EventDelegate(this, &UICenterOnChildEx::OnDragFinished));
        }
    }
    return true;
}

engine::Vector3 UICenterOnChildEx::ReferencePoint() const {
    auto corners = mScrollView->panel()->worldCorners();
    engine::Vector3 sum = corners[0] + corners[1];
    return {sum.x * perPos, sum.y * perPos, sum.z * perPos};
}

engine::Vector3 UICenterOnChild::ReferencePoint() const {
    auto corners = mScrollView->panel()->worldCorners();
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle of the panel.
    return (corners[0] + corners[2]) * 0.5f;
}

void UICenterOnChildEx::Recenter() {
    if (!mScrollView && !FindScrollView()) return;
    engine::ui::UIScrollView* sv = mScrollView.get();
    if (!sv || !sv->panel() || transform()->childCount() == 0) return;

    const engine::Vector3 reference = ReferencePoint();
    engine::Vector3 momentum = sv->currentMomentum() * sv->momentumAmount;
    const engine::Vector3 moved = engine::ui::UITools::SpringDampen(momentum, 9.0f, 2.0f);
    // Only the choice of the child uses this shifted point: content still gliding left moves it to
    // the right, which favours the child about to arrive. The child chosen still comes to rest on
    // the unshifted reference.
    const engine::Vector3 pickingPoint = reference - moved * 0.01f;

    std::vector<engine::Transform*> candidates;
    if (auto* grid = GetComponent<engine::ui::UIGrid>()) {
        candidates = grid->GetChildList();
    } else {
        for (int32_t i = 0; i < transform()->childCount(); ++i)
            candidates.push_back(transform()->GetChild(i));
    }

    engine::Transform* closest = nullptr;
    float best = 0.0f;
    int32_t index = 0, activeIndex = 0, active = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        engine::Transform* t = candidates[i];
        if (!t || !t->gameObject()->activeInHierarchy()) continue;
        const float d = (t->position() - pickingPoint).sqrMagnitude();
        // The strict comparison lets the earlier child win when two are equally near.
        if (!closest || d < best) {
            best = d;
            closest = t;
            index = static_cast<int32_t>(i);
            activeIndex = active;
        }
        ++active;
    }
    (void)index;

    engine::ui::MouseOrTouch* touch = engine::ui::UICamera::currentTouch;
    // Paging applies only when the nearest child is still the one centred before, that is, when
    // the drag was too short to bring another one nearest. Without this test a long drag would
    // move on by one child too many. Calls with no current touch do not page.
    if (closest && nextPageThreshold_ > 0.0f && touch && mCenteredObject &&
        mCenteredObject.get() == closest->gameObject()) {
        // The drag is turned by this object's rotation, so that x and y follow the content's axes
        // when it is rotated.
        const engine::Vector3 total =
            transform()->rotation() * engine::Vector3{touch->totalDelta.x, touch->totalDelta.y, 0.0f};
        float delta;
        if (sv->movement == engine::ui::UIScrollView::Movement::Horizontal)
            delta = total.x;
        else if (sv->movement == engine::ui::UIScrollView::Movement::Vertical)
            delta = total.y;
        else
            delta = engine::Vector2{total.x, total.y}.magnitude();
        const auto count = static_cast<int32_t>(candidates.size());
        // The toolkit has no wrap-around content here, so the ends stay the ends.
        if (delta > nextPageThreshold_) {
            closest = activeIndex > 0 ? candidates[static_cast<size_t>(activeIndex - 1)] : candidates.front();
        } else if (delta < -nextPageThreshold_) {
            closest = activeIndex < count - 1 ? candidates[static_cast<size_t>(activeIndex + 1)]
                                              : candidates.back();
        }
    }
    // With no active child this passes null, which clears the centred object and reports null to
    // onCenter.
    CenterOn(closest, reference);
}

void UICenterOnChildEx::CenterOn(engine::Transform* target) {
    if (!mScrollView || !mScrollView->panel()) return;
    CenterOn(target, ReferencePoint());
}

// Both points are taken into the panel's local space, and the panel moves by their difference.
// With the child at x 300 and the centre at x −100 the offset is 400, so the panel springs 400 to
// the left. An axis the scroll view cannot move along keeps its position.
void UICenterOnChildEx::CenterOn(engine::Transform* target, engine::Vector3 panelCenter) {
    engine::ui::UIScrollView* sv = mScrollView.get();
    engine::ui::UIPanel* panel = sv ? sv->panel() : nullptr;
    if (target && panel) {
        mCenteredObject = target->gameObject();
        engine::Transform* pt = panel->transform();
        const engine::Vector3 c = pt->InverseTransformPoint(target->position());
        const engine::Vector3 p = pt->InverseTransformPoint(panelCenter);
        engine::Vector3 offset = c - p;
        if (!sv->canMoveHorizontally()) offset.x = 0.0f;
        if (!sv->canMoveVertically()) offset.y = 0.0f;
        offset.z = 0.0f;
        engine::ui::SpringPanel* spring =
            engine::ui::SpringPanel::Begin(panel->gameObject(), pt->localPosition() - offset, springStrength);
        if (spring) spring->onFinished = onFinished;
    } else {
        mCenteredObject.reset();
    }
    // Runs at once, while the spring is still moving; onFinished is the one that waits for the
    // end.
    if (onCenter) onCenter(mCenteredObject.get());
}

void UICenterOnClickEx::OnClick() {
    auto* center = GetComponentInParent<UICenterOnChildEx>();
    auto* panel = GetComponentInParent<engine::ui::UIPanel>();
    if (center) {
        // A disabled centring component still ends the click here, so the panel is not moved in
        // its place.
        if (center->enabled()) center->CenterOn(transform());
        return;
    }
    if (!panel || panel->clipping == engine::ui::UIPanel::Clipping::None) return;
    engine::Transform* pt = panel->transform();
    const engine::Vector3 c = pt->InverseTransformPoint(transform()->position());
    auto* sv = panel->GetComponent<engine::ui::UIScrollView>();
    const engine::Vector3 current = pt->localPosition();
    // The negated child position brings the child to the panel's origin: a child at x 250 sends
    // the panel to x −250. A locked axis keeps its present value.
    engine::Vector3 target{sv && sv->canMoveHorizontally() ? -c.x : current.x,
                           sv && sv->canMoveVertically() ? -c.y : current.y, -c.z};
    target.y = MinTargetY(target.y);
    engine::ui::SpringPanel::Begin(panel->gameObject(), target, 8.0f);
}

float UICenterOnClickItem::MinTargetY(float y) const {
    return std::max(y, CFunc::CenterOnClickItemCheckValue);
}
