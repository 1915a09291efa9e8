// The tutorial's targets on the character story screen: a story's row (selected first), the
// chapters of the selected story, its entry condition and its enter button.
#include "engine/GameObject.h"
#include "screens/adventure/UIStorymodePopup.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace storymode_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

// Each callback looks the popup up again when it runs and tests for null, so no registration keeps
// a pointer to a popup that has since closed.
UIStorymodePopup* Story() { return Tutorial::ScreenTargets::Open<UIStorymodePopup>(); }

const Tutorial::ScreenTargets::Registration kStorymodeTutorialTargets([] {
    TutorialFunc::RegisterTarget(AlarmPosition::UIStoryMode_StoryList, [](int32_t storyId) -> engine::GameObject* {
        UIStorymodePopup* s = Story();
        if (!s) return nullptr;
        // The selection has to come before the read below: it is what makes _selectStoryList the
        // row of storyId, in normal mode and with 0 as afterSeq.
        s->SelectStory(storyId, true, 0);
        return s->_selectStoryList ? s->_selectStoryList->gameObject() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIStoryMode_StoryMode, [](int32_t) -> engine::GameObject* {
        UIStorymodePopup* s = Story();
        return s ? s->grid_Chapter.get() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIStoryMode_EnterCondition, [](int32_t) -> engine::GameObject* {
        UIStorymodePopup* s = Story();
        return s ? s->obj_EnterCondition.get() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIStoryMode_EnterStory, [](int32_t) -> engine::GameObject* {
        UIStorymodePopup* s = Story();
        // The popup has no field for this button, so it is found by its object name; renaming
        // "btn_Enter" would lose the target.
        return s ? TutorialFunc::ShownChild(s->gameObject(), "btn_Enter") : nullptr;
    });
    // The same position also gets an action, which runs the enter handler directly.
    TutorialFunc::RegisterAction(AlarmPosition::UIStoryMode_EnterStory, [](int32_t) {
        if (UIStorymodePopup* s = Story()) s->OnClick_EnterStory();
    });
});

}  // namespace
}  // namespace storymode_tutorial_targets
