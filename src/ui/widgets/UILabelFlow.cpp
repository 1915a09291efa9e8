/*
 * Scrolls the leading label left each frame and, once it has passed its left limit, makes the
 * follower the new leader and hangs the old one under it. Only the leader is moved during
 * scrolling; the follower rides along as its child. Being disabled or a change in the leader's
 * width restarts the run through ResetPosition.
 */
#include "ui/widgets/UILabelFlow.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"

float UILabelFlow::WidthOf(const engine::Ref<engine::Transform>& t) const {
    auto* label = t ? t->gameObject()->GetComponent<engine::ui::UILabel>() : nullptr;
    return label ? static_cast<float>(label->width()) : 0.0f;
}

void UILabelFlow::ChangeText(const std::string& text) {
    for (const auto& t : Text) {
        if (!t) continue;
        auto* label = t->gameObject()->GetComponent<engine::ui::UILabel>();
        if (label && t->gameObject()->name().find("Clone") != std::string::npos) label->set_text(text);
    }
    for (const auto& t : Text) {
        if (!t) continue;
        if (auto* label = t->gameObject()->GetComponent<engine::ui::UILabel>()) label->MakePixelPerfect();
    }
}

void UILabelFlow::SetParent(engine::Transform* parent, engine::Transform* child) {
    if (!child) return;
    child->SetParent(parent, false);
    child->set_localScale(engine::Vector3::one());
    child->set_localRotation(engine::Quaternion::identity());
    child->set_localPosition(engine::Vector3::zero());
}

void UILabelFlow::ResetPosition() {
    if (!Ready()) return;
    Text[0]->set_localPosition(OriPos);
    Text[1]->set_localPosition(Text[0]->localPosition() +
                               engine::Vector3{WidthOf(Text[0]) + WGap, 0.0f, 0.0f});
    IsActive = true;
}

void UILabelFlow::LateUpdate() {
    if (!Ready()) return;
    if (!IsActive) ResetPosition();
    const float width = WidthOf(Text[0]);
    // A new text usually changes the width, which moves the limit and the follower's offset, so
    // the run starts again.
    if (width != fWidth) {
        fWidth = width;
        ResetPosition();
    }
    const float dt = engine::Time::deltaTime();
    fTime += dt;
    // fTime is not reset here, so this holds back only the first hundredth of a second.
    if (fTime < 0.01f) return;
    engine::Transform* lead = Text[0].get();
    const engine::Vector3 leadPos = lead->localPosition();
    // With OriPos.x 100, width 200 and WGap 5 the swap comes at x -305.
    if (leadPos.x <= -OriPos.x - width - WGap) {
        engine::Transform* second = Text[1].get();
        // The follower must leave the old leader before that one is hung under it, or each would
        // be the other's parent. SetParent zeroes the position, so it is set afterwards.
        SetParent(lead->parent(), second);
        second->set_localPosition({leadPos.x + WGap + width, leadPos.y, leadPos.z});
        std::swap(Text[0], Text[1]);
        engine::Transform* newLead = Text[0].get();
        SetParent(newLead, lead);
        const engine::Vector3 p = newLead->localPosition();
        lead->set_localPosition({p.x + WGap + WidthOf(Text[0]), p.y, p.z});
    }
    engine::Transform* current = Text[0].get();
    engine::Vector3 p = current->localPosition();
    p.x -= ScrollSpeed * dt;
    current->set_localPosition(p);
}
