// The tutorial steps that place or remove a pointer without waiting for a touch: the overlay's
// hand or an emphasis shape on a fixed position or on a named target, which it keeps following
// while later steps run; the same only when the tutorial's confirmed summon granted a unit; and
// the adventure screen's guide finger. Main thread only.
#pragma once

#include <string>

#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialGroup.h"

namespace Tutorial {

class AlarmActiveSequence : public TutorialSequence {
public:
    // A target that never shows would hold the tutorial for good: the step ends after this long.
    static constexpr float kTargetLimit = 10.0f;

    Alarm alarm = Alarm::Hand;
    bool SetActive = false;
    AlarmPosition alarmPosition = AlarmPosition::Custom;
    int32_t AlarmValue = 0;
    engine::Vector3 CustomPosition{};
    engine::Vector3 CustomRotation{};
    engine::Vector3 CustomScale{1, 1, 1};
    std::string PlusNoticeString;
    engine::Vector3 PlusNoticePosition{};
    engine::Vector3 NotCustomAddPosition{};
    float bgAlpha = 0.6f;

    std::string_view Kind() const override { return "AlarmActiveSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;

protected:
    void RunPointer();

private:
    void Place(bool on, engine::Vector3 pos, engine::Vector3 addPos, float alpha);
    engine::Routine CustomPosCheck();
};

// Shows its pointer only when the running tutorial's confirmed summon granted a unit.
class ConfirmGachaFormationAlarmActiveSequence : public AlarmActiveSequence {
public:
    std::string_view Kind() const override { return "ConfirmGachaFormationAlarmActiveSequence"; }
    void RunSequence() override;
};

// Switches the adventure screen's guide finger (within a tutorial only the hiding shows).
class LobbyAlarmActiveSequence : public TutorialSequence {
public:
    bool on = true;
    std::string_view Kind() const override { return "LobbyAlarmActiveSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

TutorialSequence* AddPointerStepOfKind(engine::GameObject& go, std::string_view kind);

}  // namespace Tutorial
