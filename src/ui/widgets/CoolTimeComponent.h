// The cooldown display of a button: a bar that empties over maxTime seconds and a label that
// counts the whole seconds left, after an optional delay. The owning button drives it with
// its frame time (UpdateState). Main thread only.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

class CoolTimeComponent : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<CoolTimeComponent>(*this);
    }
    engine::Ref<engine::ui::UIProgressBar> progressBar;
    engine::Ref<engine::ui::UILabel> label_Time;
    bool Reverse = false;
    bool isPlay = false;
    float maxTime = 0.0f;
    float delayTime = 0.0f;
    float currentTime = 0.0f;

    void PlayStart(float _maxTime, float _delayTime);
    void UpdateState(float delta);
    void SetDisable();
    void SetEnable() { PlayStart(maxTime, 0.0f); }

private:
    void SetBar(float v);
};
