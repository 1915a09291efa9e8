// The tutorial's target on its own overlay: the button holder a click step places.
#include "engine/GameObject.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/UITutorial.h"

namespace overlay_tutorial_targets {
namespace {

[[maybe_unused]] const bool kOverlayTutorialTargets = [] {
    Tutorial::TutorialFunc::RegisterTarget(Tutorial::AlarmPosition::MakeButton, [](int32_t) -> engine::GameObject* {
        Tutorial::UITutorial* ui = Tutorial::UITutorial::GetActive() ? Tutorial::UITutorial::GetInst() : nullptr;
        return ui ? ui->clickPosButton.get() : nullptr;
    });
    return true;
}();

}  // namespace
}  // namespace overlay_tutorial_targets
