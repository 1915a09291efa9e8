// A command button that spins half a turn when pressed (no battle code fills it).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"

namespace BattleClient {

class UICommandItem : public engine::MonoBehaviour, public engine::ui::UIEventHandler {
public:
    int32_t userAction = 0;
    float FinishTime = 0.4f;
    float ElapsedTime = 0;
    // Spinning: degrees per second about the y axis and the spin's length; 0 when still.
    float spinSpeed = 0;
    engine::Ref<engine::ui::UILabel> label;
    engine::Color orgLabelColor = engine::Color::white();

    bool IsSpinning() const { return spinSpeed != 0; }
    void Spin(float duration);
    void SetEnable(bool IsEnable);
    void SetActive(bool IsActive);
    void SetText(std::string_view text);
    void SetAtlas(std::string_view name);
    void OnClick() override;
    // The release of a press on the item.
    void OnPress(bool isPressed) override {
        if (!isPressed) OnMouseUp();
    }
    void OnMouseUp();

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace BattleClient
