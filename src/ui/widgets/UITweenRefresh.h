// Tween helpers. UITweenRefresh restarts a group of the toolkit's tweens whenever its object
// is shown, or every refreshTime seconds; UITweenPosRandomStart shifts a position tween by a
// random offset so that copies of one template do not move in step; UIFade shows a short text
// for m_fLifeTime seconds of game time and then hides its object. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"

class UITweenRefresh : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UITweenRefresh>(*this);
    }

    int32_t TargetGroup = 0;
    float refreshTime = 0.0f;  // 0 or less: only when the object is shown
    std::vector<engine::Ref<engine::ui::UITweener>> tweens;

    // Every driven tween that still exists, back to its start and playing forward.
    void OnResetPlayForward();

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Refresh(float seconds);
};

class UITweenPosRandomStart : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UITweenPosRandomStart>(*this);
    }

    engine::Vector3 LoperPos;
    engine::Vector3 UpperPos;
    bool AwakePlay = true;

    // Adds a random offset (each axis between LoperPos and UpperPos) to both ends of the
    // object's position tween and moves the object to the new start.
    void Set();

    void Awake() override;
};

class UIFade : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIFade>(*this);
    }

    float m_fTime_cur = 0.0f;
    float m_fLifeTime = 1.0f;
    engine::Ref<engine::ui::UILabel> uLabel;

    void Init(const std::string& text);

    void LateUpdate() override;
};
