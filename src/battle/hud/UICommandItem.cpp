/*
 * Runs a command button's short spin and sets its label. A click or a release calls Spin, which
 * sets the speed; FixedUpdate then turns the node until FinishTime and clears the speed. A speed
 * of 0 is also what marks the item as still.
 */
#include "battle/hud/UICommandItem.h"

#include <cmath>
#include <string>

#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"

namespace BattleClient {

void UICommandItem::Start() {
    Debug::Log(gameObject()->name(), DLogType::Log);
}

void UICommandItem::OnClick() {
    Debug::Log("OnClick", DLogType::Log);
    // A click and a release can both come from one press; this check, repeated in OnMouseUp, keeps
    // the second from restarting the spin.
    if (!IsSpinning()) Spin(0.2f);
}

void UICommandItem::OnMouseUp() {
    Debug::Log("OnMouseUp", DLogType::Log);
    if (!IsSpinning()) Spin(0.2f);
}

// A duration of 0.2 gives 900 degrees per second; zero or less takes 180 and avoids the division.
void UICommandItem::Spin(float duration) {
    // From no rotation to half a turn in `duration`, looping until FinishTime has passed.
    spinSpeed = duration > 0 ? 180.0f / duration : 180.0f;
    transform()->set_localRotation(engine::Quaternion::identity());
}

void UICommandItem::FixedUpdate() {
    if (!IsSpinning()) return;
    const float step = engine::Time::fixedDeltaTime();
    ElapsedTime += step;
    if (ElapsedTime >= FinishTime) {
        // ElapsedTime is cleared here and not in Spin, so the next spin counts from 0.
        spinSpeed = 0;
        ElapsedTime = 0;
        transform()->set_localRotation(engine::Quaternion::identity());
        return;
    }
    // At 900 degrees per second, 0.3 seconds make 270, which wraps to 90: the half turn is running
    // a second time.
    const float angle = std::fmod(spinSpeed * ElapsedTime, 180.0f);
    transform()->set_localRotation(engine::Quaternion::Euler(0, angle, 0));
}

void UICommandItem::SetEnable(bool IsEnable) {
    engine::ui::UILabel* l = label.get();
    if (!l) {
        Debug::LogError("label is not exist.");
        return;
    }
    l->set_color(IsEnable ? orgLabelColor : engine::Color::gray());
}

void UICommandItem::SetActive(bool IsActive) {
    gameObject()->SetActive(IsActive);
}

void UICommandItem::SetText(std::string_view text) {
    if (engine::ui::UILabel* l = label.get()) l->set_text(std::string(text));
}

void UICommandItem::SetAtlas(std::string_view name) {
    if (!gameObject()->GetComponent<engine::ui::UIButton>())
        Debug::LogError("Invalid Atlas name - " + std::string(name));
}

}  // namespace BattleClient
