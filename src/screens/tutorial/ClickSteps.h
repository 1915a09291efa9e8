// The tutorial steps that let the player press one chosen place: anywhere on the screen (on a
// click, or on the release of a press it has seen), or a named target of a lobby screen, whose
// pointer and click window follow the target every frame; the click performs the target's own
// action. Main thread only.
#pragma once

#include "engine/ui/EventDelegate.h"

#include <string>

#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialSteps.h"

namespace engine::ui {
class UIButton;
}  // namespace engine::ui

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
    // A "sound" clip played on the click; empty: the target button's own click sound.
    std::string ClickSound;
    engine::Ref<engine::ui::UIButton> btn;
    bool btnOn = false;
    // The target has been found at least once: a click before that would press nothing.
    bool posFound = false;

    std::string_view Kind() const override { return "LobbyButtonClickSequence"; }
    std::optional<int32_t> LobbyButtonTarget() const override { return static_cast<int32_t>(alarmPosition); }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    void ClickNext() override;
    void SetLobbyClickBox();

private:
    engine::Routine UpdateButton();
};

// The player presses the real button of the target: the step takes over the button's click list
// while it waits and gives the button its own list back when it ends or is stopped.
class ActiveButtonClickSequence : public TutorialSequence {
public:
    AlarmPosition alarmPosition = AlarmPosition::None;
    int32_t value = 0;
    bool alarmActive = true;
    bool alarmReverse = false;
    engine::Vector3 NotCustomAddPosition{};
    float bgAlpha = 0.6f;
    // A "sound" clip played on the press; empty: the button's own click sound.
    std::string ClickSound;
    engine::Ref<engine::ui::UIButton> btn;
    bool btnOn = false;

    std::string_view Kind() const override { return "ActiveButtonClickSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    void ClickNext();
    void OnEndSequence() override { Restore(); }
    void OnStopSequence() override;

private:
    engine::ui::EventList saved_;
    engine::Routine UpdateButton();
    void Restore();
};

// The adventure screen's story book: the step takes over its button; the first press opens the
// book (the "fx_Book_Open" effect and the figure's "open" clip) and the clip's end ends the step
// and gives the button back. A book without a figure leaves the step to its watchdog.
class MakeStoryButtonSequence : public TutorialSequence {
public:
    static constexpr float kNoBookSeconds = 10.0f;
    bool isClick = false;
    engine::Ref<engine::ui::UIButton> btn;

    std::string_view Kind() const override { return "MakeStoryButtonSequence"; }
    void RunSequence() override;
    void BtnStoryClick();
    void BtnStoryEnd();
    void OnEndSequence() override { Restore(); }
    void OnStopSequence() override;

private:
    engine::ui::EventList saved_;
    void Restore();
};

// The left menu's inventory unlock: the lock shows with the opening effect and goes after a
// moment, then the step ends. With unlockInven clear the step plays nothing and waits.
class UnlockToggleSequence : public TutorialSequence {
public:
    static constexpr float kUnlockSeconds = 1.5f;
    bool unlockInven = true;

    std::string_view Kind() const override { return "UnlockToggleSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    engine::Routine UnlockInven(engine::Ref<engine::GameObject> lock);
    // The emblem form: the lock emblem replaces the unlocked one for the effect, then gives way.
    engine::Routine UnlockEmblem(engine::Ref<engine::GameObject> lockEmblem, engine::Ref<engine::GameObject> effectParent,
                                 engine::Ref<engine::GameObject> unlockedEmblem);
};

TutorialSequence* AddClickStepOfKind(engine::GameObject& go, std::string_view kind);

}  // namespace Tutorial
