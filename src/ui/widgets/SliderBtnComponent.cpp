/*
 * Keeps the chosen count and the slider in step both ways. Buttons and setters change selectCount
 * and push it out through SetSlider; a slider change comes back through OnValueChange, which
 * derives the count from the position and is the one place that runs changeCallback.
 */
#include "ui/widgets/SliderBtnComponent.h"

#include <algorithm>

#include "base/CSharpMath.h"
#include "engine/GameObject.h"

void SliderBtnComponent::Awake() {
    if (Slider) {
        // Handlers already on the slider are dropped, so other listeners have to be added after
        // Awake.
        Slider->onChange.clear();
        engine::ui::EventDelegate::Add(Slider->onChange,
                                       engine::ui::EventDelegate(this, &SliderBtnComponent::OnValueChange));
    }
    if (addButton)
        engine::ui::EventDelegate::Add(
            addButton->onClick, engine::ui::EventDelegate(this, &SliderBtnComponent::OnClick_AddButton));
    if (minusButton)
        engine::ui::EventDelegate::Add(
            minusButton->onClick, engine::ui::EventDelegate(this, &SliderBtnComponent::onClick_MinusButton));
}

void SliderBtnComponent::InitSlider(std::function<void()> _callBack, int32_t _maxCount, int32_t _minCount,
                                    bool initMax, bool isSteps) {
    changeCallback = std::move(_callBack);
    if (_maxCount != -1) maxCount = _maxCount;
    if (_minCount != -1) minCount = _minCount;
    // One more than maxCount, because 0 is a position too: a maxCount of 4 gives 5 steps, 0 to 4.
    if (Slider) Slider->numberOfSteps = isSteps ? base::WrapAdd(maxCount, 1) : 0;
    selectCount = initMax ? maxCount : minCount;
    SetSlider();
}

void SliderBtnComponent::SetSlider() {
    if (!Slider) return;
    Slider->set_value(maxCount < 1 ? 0.0f : static_cast<float>(selectCount) / static_cast<float>(maxCount));
}

void SliderBtnComponent::OnValueChange() {
    const float v = Slider ? Slider->value() : 0.0f;
    selectCount =
        base::CastToInt32(base::RoundHalfEven(static_cast<double>(v * static_cast<float>(maxCount))));
    // Below the minimum the callback is skipped on this pass and the slider is moved up: with
    // bounds 1 and 10, position 0 becomes count 1 and position 0.1.
    if (selectCount < minCount) {
        selectCount = minCount;
        SetSlider();
    } else if (changeCallback) {
        changeCallback();
    }
}

void SliderBtnComponent::OnClick_AddButton() {
    selectCount = std::min(base::WrapAdd(selectCount, 1), maxCount);
    SetSlider();
}

void SliderBtnComponent::onClick_MinusButton() {
    selectCount = std::max(base::WrapSub(selectCount, 1), minCount);
    SetSlider();
}

// Here −1 is an ordinary value, not a request to keep the bound as in InitSlider.
void SliderBtnComponent::ChangeMaxMinCount(int32_t _maxCount, int32_t _minCount) {
    maxCount = _maxCount;
    minCount = _minCount;
    if (selectCount > maxCount) selectCount = maxCount;
    SetSlider();
}

void SliderBtnComponent::SetSelectCount(int32_t selCount) {
    selectCount = std::min(selCount, maxCount);
    SetSlider();
}

void SliderColorComponent::Awake() {
    if (!Slider) return;
    Slider->onChange.clear();
    engine::ui::EventDelegate::Add(Slider->onChange,
                                   engine::ui::EventDelegate(this, &SliderColorComponent::OnValueChange));
}

void SliderColorComponent::OnValueChange() {
    if (!Slider || !Sprite || SetColors.empty()) return;
    // Two colours give a share of 0.5: position 0.4 shows the first, 0.5 the last.
    const float share = 1.0f / static_cast<float>(SetColors.size());
    Sprite->set_color(Slider->value() < share ? SetColors.front() : SetColors.back());
}
