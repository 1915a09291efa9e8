// The component at the root of the battle HUD template ("ui/HUD_Battle"): the nodes the UI root
// takes when the HUD is created (the unit tag node for the units' floating icons and the battle
// node the panels sit in), and the parent of the AI's development point labels, built at start
// while the AI log switch is on.
//
// Main thread only.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class UIAiPointOverlay;
namespace BattleCommon {
class IAiPointOverlay;
}

class UIHud_Battle : public engine::MonoBehaviour {
public:
    UIHud_Battle();
    UIHud_Battle(const UIHud_Battle& other);
    ~UIHud_Battle() override;
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIHud_Battle>(*this);
    }

    engine::Ref<engine::GameObject> gUIBattle;
    engine::Ref<engine::GameObject> gUITag;
    engine::Ref<engine::GameObject> gCommandPointLabel;

    // The AI point labels under gCommandPointLabel (made at start); null before.
    UIAiPointOverlay* Overlay() const { return overlay_.get(); }
    void TestCommandPointOn();
    void TestCommandPointOff() {}
    // The labels of the current battle HUD (CFunc's UIHUD) as the AI marks them: each mark goes to
    // that HUD's labels while it lives and has them, and nowhere otherwise.
    static BattleCommon::IAiPointOverlay& AiOverlay();

    void Start() override;

private:
    void EnsureOverlay();
    std::unique_ptr<UIAiPointOverlay> overlay_;
};
