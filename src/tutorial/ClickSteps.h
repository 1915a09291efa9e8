// The tutorial steps that let the player press one chosen place: anywhere on the screen (on a
// click, or on the release of a press it has seen), or a named target of a lobby screen, whose
// pointer and click window follow the target every frame; the click performs the target's own
// action. Main thread only.
#pragma once

#include <string>

#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialSteps.h"

namespace Tutorial {

class ClickAnywhereSequence : public ClickSequence {
public:
    std::string_view Kind() const override { return "ClickAnywhereSequence"; }
    void RunSequence() override;
};

class ClickAnywhere2Sequence : public ClickSequence {
public:
    bool beforePress = false;
    std::string_view Kind() const override { return "ClickAnywhere2Sequence"; }
    void RunSequence() override;
    void PressNext(bool pressed) override;
    void ClickNext() override {}
};

class LobbyButtonClickSequence : public ClickSequence {
public:
    AlarmPosition alarmPosition = AlarmPosition::None;
    int32_t value = 0;
    bool alarmActive = true;
    bool alarmReverse = false;
    bool alarmZReverse = false;
    bool holeAlarmActive = false;
    engine::Vector3 holeScale{1, 1, 1};
    engine::Vector3 colliderScale{200, 200, 0};
    std::string PlusNoticeString;
    engine::Vector3 PlusNoticePosition{};
    engine::Vector3 NotCustomAddPosition{};
    float bgAlpha = 0.6f;
    // The target has been found at least once: a click before that would press nothing.
    bool posFound = false;

    std::string_view Kind() const override { return "LobbyButtonClickSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    void ClickNext() override;
    void SetLobbyClickBox();

private:
    engine::Routine UpdateButton();
};

TutorialSequence* AddClickStepOfKind(engine::GameObject& go, std::string_view kind);

}  // namespace Tutorial
