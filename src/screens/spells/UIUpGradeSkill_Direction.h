// The spell upgrade presentation a story scene opens: its result shows after activeResultTime;
// closing it (its button or the back key outside a tutorial) leads back into the lobby flow
// unless new-spell presentations are still due. One at a time. Main thread only.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class qoVoiceSound;

class UIUpGradeSkill_Direction : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "ui/UIUpGradeSkill_Direction";

    engine::Ref<engine::GameObject> skill, result, fx, leader, BtnOk;
    float activeResultTime = 2.0f;
    // The voice said as the result shows (none when the template names none).
    std::string soundName;
    engine::Ref<qoVoiceSound> tVoiceSound;

    // true makes the presentation when there is none; false destroys it.
    static void SetActive(bool on);
    static bool GetActive();
    static UIUpGradeSkill_Direction* GetInst();
    // The back key's hooks (set at start-up).
    static void WireHooks();

    void OnEnable() override;
    void OnDisable() override;
    engine::Routine OnResult();
    void Close_OnClick();
};
