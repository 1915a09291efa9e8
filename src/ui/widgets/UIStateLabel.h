// A label that pops in: it appears at 1.4 times its size in the game's yellow, invisible, and
// in unscaled time fades in and shrinks to its normal size. Main thread only.
#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"

class UIStateLabel : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIStateLabel>(*this);
    }

    engine::Ref<engine::ui::UILabel> pLabel;  // the label on this object when unset
    engine::Color pColor;
    engine::Color pEndColor;
    engine::Color TempColor;
    engine::Vector3 pScale{1.4f, 1.4f, 1.4f};
    engine::Vector3 pEndScale{1.0f, 1.0f, 1.0f};
    bool Isstart = false;
    bool IsStartScale = false;

    // Starts the pop-in with the text; answers the label's text.
    std::string Setup(const std::string& sz, int32_t dType);

    void Awake() override;
    void Update() override;
};
