/*
 * OnPress starts and ends the hold, and Update counts first the initial wait and then the repeat
 * interval, calling Fire each time the interval has run out.
 */
#include "ui/widgets/UIButtonMessage4.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace {
engine::Ref<engine::GameObject> g_sender;
}

engine::GameObject* UIButtonMessage4::sender() {
    return g_sender.get();
}

void UIButtonMessage4::Fire() {
    engine::GameObject* target = target1.get();
    if (functionName1.empty() || !target) return;
    // Restored after the call, so a Fire nested inside a receiver leaves the outer sender in
    // place.
    engine::Ref<engine::GameObject> previous = g_sender;
    g_sender = gameObject();
    target->SendMessage(functionName1, {}, engine::SendMessageOptions::DontRequireReceiver);
    g_sender = previous;
}

void UIButtonMessage4::OnPress(bool isPressed) {
    if (!enabled()) return;
    if (isPressed) {
        if (trigger != Trigger::OnPress) return;
        isPress = true;
        if (isFirstApply) Fire();
    } else {
        isPress = false;
        _Curtime = 0.0f;
    }
}

void UIButtonMessage4::Update() {
    if (!isPress) return;
    const float dt = engine::Time::deltaTime();
    // Each frame advances just one of the two timers, so the interval starts counting only after
    // the wait is over.
    if (_Curtime < _Starttime) {
        _Curtime += dt;
    } else if (_UpdataCurtime < _Updatatime) {
        _UpdataCurtime += dt;
    } else {
        Fire();
        _UpdataCurtime = 0.0f;
    }
}
