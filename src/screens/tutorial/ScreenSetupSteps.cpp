/*
 * Runs tutorial steps that prepare another screen and hand on within the same call. A step name
 * from the template picks the component, Read fills in its fields where it has any, and
 * RunSequence does the work.
 */
#include "screens/tutorial/ScreenSetupSteps.h"

#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "screens/crafting/UIMakingPopup.h"

namespace Tutorial {

void SetUIItemSortSequence::Read(const SocketJSONObject& f) {
    info.TargetUI = static_cast<Tutorial_TargetUI>(Fields::Int(f, "TargetUI", 0));
    info.TargetValue = Fields::Int(f, "TargetValue", 0);
    info.SubValue1 = Fields::Int(f, "SubValue1", 0);
    info.SubValue2 = Fields::Int(f, "SubValue2", 0);
    info.SetUIType = static_cast<Tutorial_SetUIType>(Fields::Int(f, "SetUIType", 0));
}

void SetUIItemSortSequence::RunSequence() {
    TutorialSequence::RunSequence();
    // Stored before the step ends, so whatever runs next already finds the arrangement. It
    // replaces the previous one as a whole.
    TutorialFunc::SetInfo = info;
    EndSequence();
}

void SetUIItemMoveSequence::RunSequence() {
    TutorialSequence::RunSequence();
    EndSequence();
}

void ManufactureUIUpdateSequence::RunSequence() {
    TutorialSequence::RunSequence();
    Debug::Log("RunSequence ~ ManufactureUIUpdateSequence", DLogType::Log);
    // The instance is asked for only while the popup is active. With the crafting screen closed
    // the refresh is skipped and the tutorial still moves on.
    if (UIMakingPopup* p = UIMakingPopup::GetActive() ? UIMakingPopup::GetInst() : nullptr) p->ReInitTuto();
    if (TutorialGroup* g = Group()) g->NextSequence();
}

TutorialSequence* AddScreenSetupStepOfKind(engine::GameObject& go, std::string_view kind) {
    if (kind == "SetUIItemSortSequence") return go.AddComponent<SetUIItemSortSequence>();
    if (kind == "SetUIItemMoveSequence") return go.AddComponent<SetUIItemMoveSequence>();
    if (kind == "ManufactureUIUpdateSequence") return go.AddComponent<ManufactureUIUpdateSequence>();
    return nullptr;
}

TOV_TUTORIAL_STEP_KINDS(&AddScreenSetupStepOfKind);

}  // namespace Tutorial
