// The tutorial's targets on the dispatch screens: the map and the quest list, the first row's
// ready button, and the detail's unit list, rewards and automatic choice.
#include "engine/GameObject.h"
#include "screens/pve/UIDispatch.h"
#include "screens/pve/UIDispatchDetail.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace dispatch_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

// The open dispatch screen is looked up anew on each call, so no target keeps a pointer to a
// screen that has since closed.
UIDispatch* Dispatch() { return Tutorial::ScreenTargets::Open<UIDispatch>(); }
// Gives the detail panel only while it is on show. The panel is hidden, not destroyed, when the
// player leaves it, so a non-null pointer alone doesn't mean it is visible; activeInHierarchy also
// covers a hidden parent.
UIDispatchDetail* Detail() {
    UIDispatch* d = Dispatch();
    UIDispatchDetail* detail = d ? d->DispatchDetailPopup() : nullptr;
    return detail && detail->gameObject()->activeInHierarchy() ? detail : nullptr;
}

// Each target is a function, not a stored object: it finds its widget when asked and gives null
// while its screen is closed. The integer argument is ignored throughout.
const Tutorial::ScreenTargets::Registration kDispatchTutorialTargets([] {
    TutorialFunc::RegisterTarget(AlarmPosition::UIDispatch_Map, [](int32_t) -> engine::GameObject* {
        UIDispatch* d = Dispatch();
        return d ? d->tr_Map() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIDispatch_QuestList, [](int32_t) -> engine::GameObject* {
        UIDispatch* d = Dispatch();
        return d ? d->tr_Quest() : nullptr;
    });
    // The first row's button needs two checks, since the list can be empty and its front reference
    // can be null.
    TutorialFunc::RegisterTarget(AlarmPosition::UIDispatch_QuestOne, [](int32_t) -> engine::GameObject* {
        UIDispatch* d = Dispatch();
        return d && !d->dispatchListItems.empty() && d->dispatchListItems.front()
                   ? d->dispatchListItems.front()->ReadyBtn()
                   : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIDispatchDetail_Unit, [](int32_t) -> engine::GameObject* {
        UIDispatchDetail* d = Detail();
        return d ? d->tr_UnitList() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIDispatchDetail_Reward, [](int32_t) -> engine::GameObject* {
        UIDispatchDetail* d = Detail();
        return d ? d->tr_Reward() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIDispatchDetail_AutoBtn, [](int32_t) -> engine::GameObject* {
        UIDispatchDetail* d = Detail();
        return d ? d->tr_AutoBtn() : nullptr;
    });
});

}  // namespace
}  // namespace dispatch_tutorial_targets
