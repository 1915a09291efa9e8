#include "battle/hud/UIHud_Battle.h"

#include "battle/client/UIAiPointOverlay.h"

UIHud_Battle::UIHud_Battle() = default;

// A copy takes the nodes; its labels are its own, made when it starts.
UIHud_Battle::UIHud_Battle(const UIHud_Battle& other)
    : engine::MonoBehaviour(other),
      gUIBattle(other.gUIBattle),
      gUITag(other.gUITag),
      gCommandPointLabel(other.gCommandPointLabel) {}

UIHud_Battle::~UIHud_Battle() = default;

void UIHud_Battle::EnsureOverlay() {
    if (!overlay_) overlay_ = std::make_unique<UIAiPointOverlay>(gCommandPointLabel.get());
}

void UIHud_Battle::Start() {
    EnsureOverlay();
    overlay_->Start();
}

void UIHud_Battle::TestCommandPointOn() {
    EnsureOverlay();
    overlay_->TestCommandPointOn();
}
