/*
 * Carries an item along with the touch that pressed it. A press stores the touch id and time, a
 * drag start checks the restriction against them, and the item, or a clone made on the spot, is
 * listed as dragged, put under the drag-drop root and shifted with the pointer until the release
 * chooses its parent. OnDragStart, OnDrag and OnDragEnd compare touchId_ with the current touch,
 * so a second finger cannot steer the item. StopDragging and OnDisable both test and clear
 * dragging_ before the rest of their work, so whichever comes second does nothing.
 */
#include "engine/ui/UIDragDropItem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITools.h"

namespace engine::ui {

namespace {

std::vector<Ref<UIDragDropItem>>& Dragged() {
    static std::vector<Ref<UIDragDropItem>> items;
    return items;
}

void Forget(UIDragDropItem* item) {
    auto& d = Dragged();
    d.erase(std::remove_if(d.begin(), d.end(),
                           [item](const Ref<UIDragDropItem>& r) { return !r || r.get() == item; }),
            d.end());
}

Ref<Transform> gRoot;

void RepositionLayout(Transform* t) {
    if (!t) return;
    if (UIGrid* g = t->gameObject()->GetComponent<UIGrid>()) g->Reposition();
    if (UITable* tb = t->gameObject()->GetComponent<UITable>()) tb->Reposition();
}

// A pointer's movement from `from` to `to` (screen pixels) in t's parent's local space,
// on the plane of t.
Vector3 LocalMove(const Transform* t, Vector2 from, Vector2 to) {
    Camera* cam = UICamera::currentCamera ? UICamera::currentCamera
                                          : UITools::FindCameraForLayer(t->gameObject()->layer());
    if (!cam) return {to.x - from.x, to.y - from.y, 0.0f};
    Vector3 n = t->rotation() * Vector3::forward();
    Vector3 origin = t->position();
    // Meets the pointer's ray with the item's plane. For a plane at z = 0 facing along z and a ray
    // from z = -10 straight ahead, the distance is 10 / 1 = 10. A ray nearly parallel to the plane
    // has no usable meeting point, so the item's own position is taken and the division skipped.
    auto onPlane = [&](Vector2 s) {
        Ray ray = cam->ScreenPointToRay({s.x, s.y, 0.0f});
        float denom = Vector3::Dot(ray.direction, n);
        if (std::fabs(denom) < 1e-6f) return origin;
        return ray.GetPoint(Vector3::Dot(origin - ray.origin, n) / denom);
    };
    Vector3 a = onPlane(from), b = onPlane(to);
    const Transform* p = t->parent();
    // Both points go through the parent, so its position cancels out while its rotation and scale
    // count: under a parent scaled by 0.5, a world move of 3 becomes a local move of 6.
    Vector3 d = p ? p->InverseTransformPoint(b) - p->InverseTransformPoint(a) : b - a;
    d.z = 0.0f;
    return d;
}

}  // namespace

// Copies settings only. Touch and drag state start from their defaults, so a clone made in
// mid-press is idle until StartDragging hands it the touch.
UIDragDropItem::UIDragDropItem(const UIDragDropItem& other)
    : Behaviour(other),
      restriction(other.restriction),
      cloneOnDrag(other.cloneOnDrag),
      pressAndHoldDelay(other.pressAndHoldDelay),
      interactable(other.interactable) {}

Component* UIDragDropItem::CloneTo(GameObject& target) const {
    return target.AddComponent<UIDragDropItem>(*this);
}

std::vector<UIDragDropItem*> UIDragDropItem::draggedItems() {
    std::vector<UIDragDropItem*> out;
    for (const auto& r : Dragged()) {
        if (r) out.push_back(r.get());
    }
    return out;
}

void UIDragDropItem::Start() {}

void UIDragDropItem::OnDisable() {
    if (dragging_) {
        dragging_ = false;
        Forget(this);
    }
}

void UIDragDropItem::OnPress(bool isPressed) {
    if (!interactable) return;
    if (isPressed) {
        // The first finger keeps the item: another press while pressed_ is set leaves touchId_ and
        // pressTime_ as they are, and the other finger's release does not clear pressed_.
        if (!pressed_) {
            touchId_ = UICamera::currentTouchID;
            pressTime_ = Time::realtimeSinceStartup();
            pressed_ = true;
        }
    } else if (pressed_ && touchId_ == UICamera::currentTouchID) {
        pressed_ = false;
    }
}

void UIDragDropItem::OnDragStart() {
    if (!interactable || !isActiveAndEnabled() || !UICamera::currentTouch) return;
    if (touchId_ != UICamera::currentTouchID) return;
    Vector2 d = UICamera::currentTouch->totalDelta;
    switch (restriction) {
        case Restriction::None:
            break;
        case Restriction::Horizontal:
            // A tie starts no drag: a movement of (8, 3) passes Horizontal, (5, 5) passes neither
            // axis.
            if (std::fabs(d.x) <= std::fabs(d.y)) return;
            break;
        case Restriction::Vertical:
            if (std::fabs(d.y) <= std::fabs(d.x)) return;
            break;
        case Restriction::PressAndHold:
            if (Time::realtimeSinceStartup() - pressTime_ < pressAndHoldDelay) return;
            break;
    }
    StartDragging();
}

UIDragDropItem* UIDragDropItem::StartDragging() {
    if (!interactable || dragging_) return nullptr;
    if (cloneOnDrag) {
        Transform* t = transform();
        UIDragDropItem* item = Object::Instantiate<UIDragDropItem>(this, t->parent());
        if (!item) return nullptr;
        Transform* ct = item->transform();
        ct->set_position(t->position());
        ct->set_rotation(t->rotation());
        ct->set_localScale(t->localScale());
        item->gameObject()->set_layer(gameObject()->layer());
        // The touch passes from the original to the clone, since the clone's OnDrag and OnDragEnd
        // compare touchId_ and need dragging_ set.
        pressed_ = false;
        item->touchId_ = touchId_;
        item->pressed_ = true;
        item->dragging_ = true;
        // OnClone and OnDragDropStart can be overridden and may destroy the clone; the Ref shows
        // that, where the raw pointer would dangle.
        Ref<UIDragDropItem> clone(item);
        item->OnClone(gameObject());
        if (!clone) return nullptr;
        item->OnDragDropStart();
        if (!clone) return nullptr;
        // The rest of this touch's drag goes to the clone.
        if (UICamera::currentTouch) UICamera::currentTouch->dragged = Ref<GameObject>(item->gameObject());
        return item;
    }
    dragging_ = true;
    OnDragDropStart();
    return this;
}

void UIDragDropItem::OnDragDropStart() {
    if (std::none_of(Dragged().begin(), Dragged().end(),
                     [this](const Ref<UIDragDropItem>& r) { return r.get() == this; }))
        Dragged().emplace_back(this);
    // The item no longer takes touches: the tests see what lies under it.
    if (Collider* c = GetComponent<Collider>()) c->set_enabled(false);
    if (auto* dsv = GetComponent<UIDragScrollView>()) dsv->set_enabled(false);
    if (UICamera::currentTouch) UICamera::currentTouch->clickNotification = ClickNotification::None;
    Transform* t = transform();
    // Saved before the move, because afterwards t->parent() is the root. The old parent is laid
    // out again without the item and is the fallback at release.
    parent_ = Ref<Transform>(t->parent());
    if (Transform* root = UIDragDropRoot::root()) {
        t->SetParent(root, true);
        RepositionLayout(parent_.get());
    }
}

void UIDragDropItem::OnDrag(Vector2 delta) {
    (void)delta;
    if (!dragging_ || !UICamera::currentTouch || touchId_ != UICamera::currentTouchID) return;
    // Worked out from the touch's two positions, as a movement in screen pixels must become one in
    // the parent's space.
    OnDragDropMove(LocalMove(transform(), UICamera::currentTouch->lastPos, UICamera::currentTouch->pos));
}

void UIDragDropItem::OnDragDropMove(Vector3 delta) {
    Transform* t = transform();
    t->set_localPosition(t->localPosition() + delta);
}

void UIDragDropItem::OnDragEnd() {
    if (!dragging_ || touchId_ != UICamera::currentTouchID) return;
    StopDragging(UICamera::hoveredObject());
}

void UIDragDropItem::StopDragging(GameObject* surface) {
    if (!dragging_) return;
    dragging_ = false;
    pressed_ = false;
    // Unlisted before the release step, so an override that reads draggedItems() there no longer
    // finds this item.
    Forget(this);
    OnDragDropRelease(surface);
}

void UIDragDropItem::OnDragDropRelease(GameObject* surface) {
    if (cloneOnDrag) {
        Object::Destroy(gameObject());
        OnDragDropEnd();
        return;
    }
    if (Collider* c = GetComponent<Collider>()) c->set_enabled(true);
    if (auto* dsv = GetComponent<UIDragScrollView>()) dsv->set_enabled(true);
    UIDragDropContainer* container = surface ? surface->GetComponentInParent<UIDragDropContainer>() : nullptr;
    Transform* target =
        container ? (container->reparentTarget ? container->reparentTarget.get() : container->transform())
                  : parent_.get();
    Transform* t = transform();
    // Without a container the target is parent_; when that is null too, the item stays under its
    // current parent.
    if (target && target != t->parent()) t->SetParent(target, true);
    Vector3 p = t->localPosition();
    p.z = 0.0f;
    t->set_localPosition(p);
    RepositionLayout(t->parent());
    OnDragDropEnd();
}

// ---- UIDragDropRoot, UIDragDropContainer -----------------------------------------------------------

Component* UIDragDropRoot::CloneTo(GameObject& target) const {
    return target.AddComponent<UIDragDropRoot>(*this);
}

Transform* UIDragDropRoot::root() {
    return gRoot.get();
}

void UIDragDropRoot::OnEnable() {
    gRoot = Ref<Transform>(transform());
}

void UIDragDropRoot::OnDisable() {
    // If root A is enabled and then B, disabling A must leave B in place, so gRoot is cleared only
    // by its present owner.
    if (gRoot.get() == transform()) gRoot.reset();
}

Component* UIDragDropContainer::CloneTo(GameObject& target) const {
    return target.AddComponent<UIDragDropContainer>(*this);
}

}  // namespace engine::ui
