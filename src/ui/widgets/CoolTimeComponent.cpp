/*
 * Runs a countdown from its owner's frame time: PlayStart resets the clock, UpdateState advances
 * it and redraws, SetDisable stops it. Once the time is past, further calls only hide the label.
 */
#include "ui/widgets/CoolTimeComponent.h"

#include <string>

#include "base/CSharpMath.h"
#include "base/CsFormat.h"
#include "engine/GameObject.h"

void CoolTimeComponent::SetBar(float v) {
    if (progressBar) progressBar->set_value(v);
}

void CoolTimeComponent::PlayStart(float _maxTime, float _delayTime) {
    if (label_Time) {
        label_Time->gameObject()->SetActive(true);
        label_Time->set_text(base::CsFormat::ToString(_maxTime));
    }
    SetBar(1.0f);
    isPlay = true;
    currentTime = 0.0f;
    delayTime = _delayTime;
    maxTime = _maxTime;
}

void CoolTimeComponent::UpdateState(float delta) {
    if (!isPlay) return;
    if (currentTime > maxTime) {
        if (label_Time && label_Time->gameObject()->activeSelf()) label_Time->gameObject()->SetActive(false);
        return;
    }
    currentTime += delta;
    // Cut to a whole number, then plus one, so a started second counts in full: with maxTime 5 and
    // currentTime 1.2, 3.8 becomes 3 and the label shows 4.
    const int32_t seconds = base::WrapAdd(base::CastToInt32(maxTime - currentTime), 1);
    if (currentTime > delayTime) {
        if (label_Time) label_Time->set_text(std::to_string(seconds));
        // A zero maxTime gives an empty bar instead of a division by zero.
        SetBar(maxTime != 0.0f ? 1.0f - currentTime / maxTime : 0.0f);
    } else {
        if (label_Time) label_Time->set_text("");
        SetBar(Reverse ? 1.0f : 0.0f);
    }
}

void CoolTimeComponent::SetDisable() {
    isPlay = false;
    SetBar(Reverse ? 1.0f : 0.0f);
    if (label_Time) label_Time->gameObject()->SetActive(false);
}
