// The tutorial's target on the adventure screen: the story book's button.
#include "screens/adventure/UIMode.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace {

const Tutorial::ScreenTargets::Registration kModeTutorialTargets([] {
    Tutorial::TutorialFunc::RegisterTarget(Tutorial::AlarmPosition::StoryModeButton, [](int32_t) -> engine::GameObject* {
        UIMode* mode = UIMode::GetInst();
        return mode ? mode->storyMode.get() : nullptr;
    });
});

}  // namespace
