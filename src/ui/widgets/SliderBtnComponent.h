// The count chooser of purchase, exchange and sweep popups: a stepped slider with plus and
// minus buttons choosing selectCount between minCount and maxCount. SliderColorComponent
// tints a sprite by a slider's value. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"

class SliderBtnComponent : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<SliderBtnComponent>(*this);
    }
    engine::Ref<engine::ui::UISlider> Slider;
    engine::Ref<engine::ui::UIButton> addButton;
    engine::Ref<engine::ui::UIButton> minusButton;
    int32_t maxCount = 0;
    int32_t minCount = 0;
    int32_t selectCount = 0;
    std::function<void()> changeCallback;

    int32_t SelectCount() const { return selectCount; }
    int32_t MaxCount() const { return maxCount; }
    int32_t MinCount() const { return minCount; }

    // A bound of −1 keeps the present one.
    void InitSlider(std::function<void()> _callBack, int32_t _maxCount, int32_t _minCount, bool initMax,
                    bool isSteps);
    // The slider shows selectCount / maxCount (0 when maxCount < 1).
    void SetSlider();
    void OnValueChange();
    void OnClick_AddButton();
    void onClick_MinusButton();
    void ChangeMaxMinCount(int32_t _maxCount, int32_t _minCount);
    void SetSelectCount(int32_t selCount);

    void Awake() override;
};

class SliderColorComponent : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<SliderColorComponent>(*this);
    }
    engine::Ref<engine::ui::UIProgressBar> Slider;
    std::vector<engine::Color> SetColors;
    engine::Ref<engine::ui::UIWidget> Sprite;

    // The first colour below 1 / n of the slider, the last from there up.
    void OnValueChange();

    void Awake() override;
};
