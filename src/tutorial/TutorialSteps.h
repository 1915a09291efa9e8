// The step kinds that steer a tutorial: waiting for game events (with or without timers),
// branching on an event, waiting for the battle's command queue, saving progress on the server
// and on the device, ending early by a condition, restarting, the skip point and skip button,
// analytics and the battle presets. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "enums/SystemEnums.h"
#include "tutorial/TutorialGroup.h"

namespace Tutorial {

// Destroys every open popup (the steps that clear the screen before going on).
void CloseAllPopups();

// The game events' callbacks that branch steps register (TutorialWaitAction.Actions).
struct TutorialWaitActions {
    static std::map<WaitAction, std::function<void()>>& Actions();
    static void AddAction(WaitAction action, std::function<void()> callback);
    static bool HasAction(WaitAction action);
    static void PlayAction(WaitAction action);
    static void DeleteAction(WaitAction action);
    static void ClearAction();
};

class ActionWaitSequence : public TutorialSequence {
public:
    // A wait for an event that nothing reports, with no timer of its own, ends after this long.
    static constexpr float kUnreportedLimit = 10.0f;

    WaitAction waitAction = WaitAction::None;
    std::vector<WaitAction> OrWaitAction;
    std::vector<WaitAction> AndWaitAction;
    bool Wait = false;
    float waitTime = -1.0f;
    bool waitOneFrame = false;
    float AfterWarningWatiTime = -1.0f;

    std::string_view Kind() const override { return "ActionWaitSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    // Takes one event; the step ends when its condition is met.
    void EndSequence(WaitAction action);
    bool IsAlreadyEnd(WaitAction action);

private:
    engine::Routine EndAfter(float seconds, bool oneFrame);
};

class BranchWaitSequence : public TutorialSequence {
public:
    std::string Group1, Group2;  // names of the branch objects under this step
    WaitAction action1 = WaitAction::Win;
    WaitAction action2 = WaitAction::Lose;
    bool bDeleteActionEnd = true;
    std::vector<engine::Ref<TutorialSequence>> sequence1, sequence2;

    std::string_view Kind() const override { return "BranchWaitSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    void OnEndSequence() override;
    virtual void Action1() { Take(sequence1); }
    virtual void Action2() { Take(sequence2); }

private:
    void Take(const std::vector<engine::Ref<TutorialSequence>>& branch);
};

// Waits until the battle's command queue is empty (four seconds more once the battle has ended).
class WaitProcedureSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "WaitProcedureSequence"; }
    void RunSequence() override;
    void NextNode() { EndSequence(); }

private:
    engine::Routine Drain();
};

class SaveTutorialSequence : public TutorialSequence {
public:
    EUtil::TutorialSaveOption saveOption = EUtil::TutorialSaveOption::None;
    std::string_view Kind() const override { return "SaveTutorialSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// The introduction's save: on the device only ("IntroTuto_" + id), before any login.
class FirstTutorialSaveSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "FirstTutorialSaveSequence"; }
    void RunSequence() override;
};

// Sets the device setting named after the group's tutorial type.
class LocalSaveTutorialSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "LocalSaveTutorialSequence"; }
    void RunSequence() override;
};

class SaveProfileSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "SaveProfileSequence"; }
    void RunSequence() override;
};

class CheckTutorialEndConditionSequence : public TutorialSequence {
public:
    EUtil::UserCheckCondition Condition = EUtil::UserCheckCondition::AlreadyTutorial;
    int32_t Value1 = 0;
    int32_t Value2 = 0;
    std::string_view Kind() const override { return "CheckTutorialEndConditionSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

class TutorialRestartSequence : public TutorialSequence {
public:
    int32_t index = -1;
    std::string_view Kind() const override { return "TutorialRestartSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

class JumpSkipPointSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "JumpSkipPointSequence"; }
    void RunSequence() override;
};

class TutorialSkipBtnOnoffSequence : public TutorialSequence {
public:
    enum class SkipType : int32_t { UITutorial = 0, Ingame = 1 };
    bool SkipBtnEnable = false;
    SkipType skipType = SkipType::UITutorial;
    TutorialSkipPopupInfo SkipPopupInfo;
    std::string_view Kind() const override { return "TutorialSkipBtnOnoffSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

class AnalyticsLogSequence : public TutorialSequence {
public:
    std::string analyticsLogKey;
    std::string_view Kind() const override { return "AnalyticsLogSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

class CFuncTutorialSetSequence : public TutorialSequence {
public:
    bool isBossModeMark = false;
    int32_t moveSkillID = 0;
    int32_t moveLeaderID = 0;
    std::string_view Kind() const override { return "CFuncTutorialSetSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// Waits for the battle's start (the battle-start report), with a watchdog.
class TutorialBattleStartSequence : public TutorialSequence {
public:
    static constexpr float kLimit = 30.0f;
    std::string_view Kind() const override { return "TutorialBattleStartSequence"; }
    void RunSequence() override;
};

// The base of the steps that a touch in the overlay's click window ends.
class ClickSequence : public TutorialSequence {
public:
    engine::Vector3 blockClickScale{200, 200, 0};
    // Where the click window waits between click steps: off the screen.
    engine::Vector3 outClickPos{1000, 1000, 0};

    virtual void PressNext(bool pressed) { (void)pressed; }
    virtual void ClickNext() { EndSequence(); }
    // Moves the overlay's click window over a place with a size, then by the offset (local).
    void SetClickBox(engine::Vector3 worldPos, engine::Vector3 size, engine::Vector3 offset);
    void SetClickBox(engine::Vector3 worldPos) { SetClickBox(worldPos, blockClickScale, {}); }
    void OnEndSequence() override;
};

}  // namespace Tutorial
