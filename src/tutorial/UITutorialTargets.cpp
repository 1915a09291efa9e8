// The tutorial's target on its own overlay: the button holder a click step places.
#include "engine/GameObject.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/UITutorial.h"

namespace overlay_tutorial_targets {
namespace {

const Tutorial::ScreenTargets::Registration kOverlayTutorialTargets([] {
    Tutorial::TutorialFunc::RegisterTarget(Tutorial::AlarmPosition::MakeButton, [](int32_t) -> engine::GameObject* {
        Tutorial::UITutorial* ui = Tutorial::ScreenTargets::Open<Tutorial::UITutorial>();
        return ui ? ui->clickPosButton.get() : nullptr;
    });
});

}  // namespace
}  // namespace overlay_tutorial_targets
