// A button that, held down, repeats a message: after _Starttime seconds of holding it sends
// functionName1 to target1 every _Updatatime seconds (at most once per frame), and once at the
// press itself when isFirstApply. UIBtnID and UIPickCheck are markers without behaviour.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIButton.h"

class UIButtonMessage4 : public engine::ui::UIButtonMessage {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIButtonMessage4>(*this);
    }
    engine::Ref<engine::GameObject> target1;
    std::string functionName1;
    bool isPress = false;
    bool isFirstApply = false;
    float _Curtime = 0.0f;
    float _Starttime = 1.0f;
    float _Updatatime = 0.05f;
    float _UpdataCurtime = 0.0f;

    // Sends functionName1 to target1 (a target without a receiver is no error). Calls by name
    // carry no object, so the receiver finds the sending button's object in sender().
    void Fire();
    static engine::GameObject* sender();

    void OnPress(bool isPressed) override;
    void Update() override;
};

class UIBtnID : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIBtnID>(*this);
    }
    int64_t BtnID = -1;
};

class UIPickCheck : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIPickCheck>(*this);
    }
};
