/*
 * Moves a panel to a target by a spring, one step for each Update while enabled. Begin re-aims a
 * spring already on the object, which carries on from where it stands, and Stop disables it in
 * place without running onFinished.
 */
#include "engine/ui/SpringPanel.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITools.h"

namespace engine::ui {

Component* SpringPanel::CloneTo(GameObject& target) const {
    return target.AddComponent<SpringPanel>(*this);
}

SpringPanel* SpringPanel::Begin(GameObject* go, Vector3 pos, float strength) {
    if (!go) return nullptr;
    SpringPanel* sp = go->GetComponent<SpringPanel>();
    if (!sp) sp = go->AddComponent<SpringPanel>();
    if (!sp) return nullptr;
    sp->target = pos;
    sp->strength = strength;
    // The earlier callback is dropped without being run; a caller sets its own on the returned
    // spring.
    sp->onFinished = nullptr;
    sp->set_enabled(true);
    return sp;
}

void SpringPanel::Stop(GameObject* go) {
    if (SpringPanel* sp = go ? go->GetComponent<SpringPanel>() : nullptr) sp->set_enabled(false);
}

void SpringPanel::Update() {
    AdvanceTowardsPosition();
}

void SpringPanel::AdvanceTowardsPosition() {
    Transform* t = transform();
    Vector3 before = t->localPosition();
    Vector3 after = UITools::SpringLerp(before, target, strength, Time::unscaledDeltaTime());
    // Compares squares to spare a root: 0.05 away gives 0.0025, which counts as arrived.
    bool arrived = (after - target).sqrMagnitude() < 0.01f;
    if (arrived) after = target;
    t->set_localPosition(after);
    Vector3 moved = after - before;
    if (UIPanel* p = GetComponent<UIPanel>()) p->clipOffset = p->clipOffset - Vector2{moved.x, moved.y};
    // Taken before the scroll bars update, since that may destroy this component; no member is
    // touched until self is checked.
    Ref<SpringPanel> self(this);
    if (UIScrollView* sv = GetComponent<UIScrollView>()) sv->UpdateScrollbars(false);
    if (!self || !arrived) return;
    // Disabled before the callback, because a Begin made inside it enables the spring again and a
    // later disable would stop that new run.
    set_enabled(false);
    // A copy: the callback may begin a new spring (replacing onFinished) or destroy the panel.
    std::function<void()> done = onFinished;
    if (done) done();
}

}  // namespace engine::ui
