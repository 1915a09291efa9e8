// The tutorial's target on the formation screen: its battle start button.
#include "screens/formation/UIFormation.h"
#include "tutorial/TutorialFunc.h"

namespace {

[[maybe_unused]] const bool kFormationTutorialTargets = [] {
    Tutorial::TutorialFunc::RegisterTarget(Tutorial::AlarmPosition::UIFormation_Start, [](int32_t) -> engine::GameObject* {
        UIFormation* f = UIFormation::GetActive() ? UIFormation::GetInst() : nullptr;
        return f ? f->Btn_Start.get() : nullptr;
    });
    return true;
}();

}  // namespace
