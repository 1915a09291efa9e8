/*
 * Switches the overlay's pointer and the adventure screen's guide finger on or off as tutorial
 * steps. A pointer at a custom position is placed once and the step ends. A pointer on a named
 * target is handed to a coroutine that looks the target up once a frame until it is found, ends
 * the step, and then goes on following the target. TutorialFunc::posCheck is the shared flag that
 * says whether a lookup worked, so it is read straight after the lookup it belongs to.
 */
#include "screens/tutorial/PointerSteps.h"

#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "screens/adventure/UIMode.h"

namespace Tutorial {

void AlarmActiveSequence::Read(const SocketJSONObject& f) {
    alarm = static_cast<Alarm>(Fields::Int(f, "Alarm", 0));
    SetActive = Fields::Bool(f, "SetActive", false);
    alarmPosition = static_cast<AlarmPosition>(Fields::Int(f, "AlarmPosition", 0));
    AlarmValue = Fields::Int(f, "AlarmValue", 0);
    CustomPosition = Fields::Vector(f, "CustomPosition", {});
    CustomRotation = Fields::Vector(f, "CustomRotation", {});
    CustomScale = Fields::Vector(f, "CustomScale", {1, 1, 1});
    PlusNoticeString = Fields::Text(f, "PlusNoticeString");
    PlusNoticePosition = Fields::Vector(f, "PlusNoticePosition", {});
    NotCustomAddPosition = Fields::Vector(f, "NotCustomAddPosition", {});
    bgAlpha = Fields::Float(f, "bgAlpha", 0.6f);
}

void AlarmActiveSequence::RunSequence() {
    Action = TutorialAction::AlarmActive;
    TutorialSequence::RunSequence();
    RunPointer();
}

void AlarmActiveSequence::RunPointer() {
    if (alarmPosition == AlarmPosition::Custom) {
        Place(SetActive, CustomPosition, {}, bgAlpha);
        EndSequence();
        return;
    }
    // The routine belongs to the step object, which outlives the step's turn: a stop ends it,
    // the end of the turn does not.
    StartCoroutine(CustomPosCheck());
}

void AlarmActiveSequence::Place(bool on, engine::Vector3 pos, engine::Vector3 addPos, float alpha) {
    // With the overlay closed nothing is placed, and the caller still goes on to end its step.
    if (UITutorial* ui = UITutorial::GetActive() ? UITutorial::GetInst() : nullptr)
        ui->SetActiveTutorialAlarm(on, alarm, pos, CustomRotation, CustomScale, PlusNoticeString, PlusNoticePosition,
                                   static_cast<int32_t>(alarmPosition), addPos, alpha);
}

engine::Routine AlarmActiveSequence::CustomPosCheck() {
    if (!SetActive) {
        Place(false, {}, {}, 0.6f);
        EndSequence();
        TutorialFunc::AddLatestAlarmPos(alarm, alarmPosition);
        co_return;
    }
    StartWatchdog(kTargetLimit, "its target never showed");
    // The flag is shared, so it is cleared first: a true left by another lookup must not pass for
    // this target's.
    TutorialFunc::posCheck = false;
    engine::Vector3 pos{};
    for (;;) {
        pos = TutorialFunc::GetAlarmPosition(alarmPosition, AlarmValue);
        if (TutorialFunc::posCheck) break;
        co_await engine::NextFrame{};
        // Without this test a target that turned up late would still get a pointer for a step that
        // is already over.
        if (isEndSequence) co_return;  // ended by the watchdog or a skip
    }
    Place(true, pos, NotCustomAddPosition, bgAlpha);
    Debug::Log("[Tutorial] pointer " + std::to_string(static_cast<int32_t>(alarm)) + " on target " +
                   std::to_string(static_cast<int32_t>(alarmPosition)),
               DLogType::CONTENT);
    EndSequence();
    TutorialFunc::AddLatestAlarmPos(alarm, alarmPosition);
    for (;;) {
        co_await engine::NextFrame{};
        UITutorial* ui = UITutorial::GetActive() ? UITutorial::GetInst() : nullptr;
        if (!ui || !TutorialFunc::IsLatestAlarmPos(alarm, alarmPosition) || !ui->IsActiveTutorialAlarm(alarm)) co_return;
        const engine::Vector3 now = TutorialFunc::GetAlarmPosition(alarmPosition, AlarmValue);
        // The limit is on the squared distance, so it stands for 0.0001 units: a shift of 0.00005
        // gives 2.5e-9 and is ignored, one of 0.001 gives 1e-6 and moves the pointer. A failed
        // lookup leaves the pointer where it was.
        if (TutorialFunc::posCheck && (now - pos).sqrMagnitude() > 1e-8f) {
            pos = now;
            Place(true, pos, NotCustomAddPosition, bgAlpha);
        }
    }
}

// Calls the base step's RunSequence directly, because AlarmActiveSequence's own would run the
// pointer before the group's parameter is tested.
void ConfirmGachaFormationAlarmActiveSequence::RunSequence() {
    Action = TutorialAction::AlarmActive;
    TutorialSequence::RunSequence();
    TutorialGroup* g = Group();
    if (!g || g->SubCustomCheckParam == 0) {
        EndSequence();
        return;
    }
    RunPointer();
}

void LobbyAlarmActiveSequence::Read(const SocketJSONObject& f) { on = Fields::Bool(f, "on", true); }

void LobbyAlarmActiveSequence::RunSequence() {
    Action = TutorialAction::LobbyAlarmActive;
    TutorialSequence::RunSequence();
    if (UIMode* mode = UIMode::GetInst()) {
        if (on)
            mode->SetLobbyAlarm();
        else
            mode->SetLobbyAlarmFalse();
    }
    EndSequence();
}

// Names are matched exactly; an unknown one adds no component and gives null.
TutorialSequence* AddPointerStepOfKind(engine::GameObject& go, std::string_view kind) {
    if (kind == "AlarmActiveSequence") return go.AddComponent<AlarmActiveSequence>();
    if (kind == "ConfirmGachaFormationAlarmActiveSequence") return go.AddComponent<ConfirmGachaFormationAlarmActiveSequence>();
    if (kind == "LobbyAlarmActiveSequence") return go.AddComponent<LobbyAlarmActiveSequence>();
    return nullptr;
}

TOV_TUTORIAL_STEP_KINDS(&AddPointerStepOfKind);

}  // namespace Tutorial
