// The tutorial's target on the adventure screen: the story book's button.
#include "screens/adventure/UIMode.h"
#include "tutorial/TutorialFunc.h"

namespace {

[[maybe_unused]] const bool kModeTutorialTargets = [] {
    Tutorial::TutorialFunc::RegisterTarget(Tutorial::AlarmPosition::StoryModeButton, [](int32_t) -> engine::GameObject* {
        UIMode* mode = UIMode::GetInst();
        return mode ? mode->storyMode.get() : nullptr;
    });
    return true;
}();

}  // namespace
