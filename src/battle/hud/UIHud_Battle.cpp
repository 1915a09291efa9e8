/*
 * Forwards the AI's point marks to the labels of whichever battle HUD is current, and builds those
 * labels for each HUD. The AI holds one shared forwarding object, which finds the HUD again at
 * every mark; a HUD makes its own label set on demand, either at Start or when the test display is
 * switched on.
 */
#include "battle/hud/UIHud_Battle.h"

#include "battle/client/UIAiPointOverlay.h"
#include "core/CFunc_SceneAnchors.h"

namespace {

class CurrentHudOverlay final : public BattleCommon::IAiPointOverlay {
public:
    void ResetBlockPoint() override {
        if (UIAiPointOverlay* o = Target()) o->ResetBlockPoint();
    }
    void ShowCommandUnit(int32_t blockID) override {
        if (UIAiPointOverlay* o = Target()) o->ShowCommandUnit(blockID);
    }
    void ShowMoveBlockPoint(int32_t index, float point, int32_t blockID) override {
        if (UIAiPointOverlay* o = Target()) o->ShowMoveBlockPoint(index, point, blockID);
    }
    void ShowSkillBlockPoint(int32_t index, float point, int32_t blockID) override {
        if (UIAiPointOverlay* o = Target()) o->ShowSkillBlockPoint(index, point, blockID);
    }
    void ShowAtkBlockPoint(int32_t index, float point, int32_t attackBlockID, int32_t moveBlockID,
                           int32_t targetBlockID) override {
        if (UIAiPointOverlay* o = Target()) o->ShowAtkBlockPoint(index, point, attackBlockID, moveBlockID, targetBlockID);
    }
    void ShowFinBlockPoint(const BattleCommon::AICommand* command) override {
        if (UIAiPointOverlay* o = Target()) o->ShowFinBlockPoint(command);
    }

private:
    // Looked up at each mark: the AI may outlive the HUD it started with.
    static UIAiPointOverlay* Target() {
        // Any of three things can be absent: the HUD object, its UIHud_Battle component, or the
        // labels before they are made. The mark is then dropped silently.
        engine::GameObject* hud = CFunc::Scene.UIHUD.get();
        UIHud_Battle* nodes = hud ? hud->GetComponent<UIHud_Battle>() : nullptr;
        return nodes ? nodes->Overlay() : nullptr;
    }
};

}  // namespace

BattleCommon::IAiPointOverlay& UIHud_Battle::AiOverlay() {
    // Holds no HUD pointer and lives until the program ends, so a caller may keep the reference
    // across battles.
    static CurrentHudOverlay overlay;
    return overlay;
}

UIHud_Battle::UIHud_Battle() = default;

// A copy takes the nodes; its labels are its own, made when it starts.
UIHud_Battle::UIHud_Battle(const UIHud_Battle& other)
    : engine::MonoBehaviour(other),
      gUIBattle(other.gUIBattle),
      gUITag(other.gUITag),
      gCommandPointLabel(other.gCommandPointLabel) {}

// Defined here, where UIAiPointOverlay is a complete type; the unique_ptr to a forward-declared
// class could not be destroyed from the header.
UIHud_Battle::~UIHud_Battle() = default;

// Start and TestCommandPointOn may come in either order: the first makes the labels and the second
// reuses them. gCommandPointLabel has to be set by then, as its node is read just once.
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
