// The tutorial's targets on the seven-day guide: the first mission row's name, the second day's
// toggle, the first day's reward, the final reward and the go button of a mission row; and the
// contract attendance popup's unit list.
#include "engine/GameObject.h"
#include "screens/missions/UI7Days_RewardPopup.h"
#include "screens/missions/UIContractAttendance.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace guide_quest_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

// The lambdas below fetch the popup through here at call time and keep no pointer between calls,
// so a closed guide yields null.
UI7Days_RewardPopup* Guide() { return Tutorial::ScreenTargets::Open<UI7Days_RewardPopup>(); }

// The index counts the rows as they are laid out, so it follows the sorted order of the shown day,
// with the day's own completion row first when there is one.
UIList_GuideMission* MissionRow(int32_t index) {
    UI7Days_RewardPopup* p = Guide();
    return p ? TutorialFunc::RowAt(p->Rows(), index) : nullptr;
}

const Tutorial::ScreenTargets::Registration kGuideQuestTutorialTargets([] {
    TutorialFunc::RegisterTarget(AlarmPosition::UIGuideQuest_FirstQuestName, [](int32_t) -> engine::GameObject* {
        UI7Days_RewardPopup* p = Guide();
        UIList_GuideMission* row = p ? p->GetFirstListItem() : nullptr;
        return row ? row->gameObject() : nullptr;
    });
    // The array counts from 0, so entry 1 is the second toggle. It is the second day of whichever
    // category is shown.
    TutorialFunc::RegisterTarget(AlarmPosition::UIGuideQuest_Day2Button, [](int32_t) -> engine::GameObject* {
        UI7Days_RewardPopup* p = Guide();
        return p ? p->toggles_Days[1].toggle.get() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIGuideQuest_FirstDayReward, [](int32_t) -> engine::GameObject* {
        UI7Days_RewardPopup* p = Guide();
        return p ? p->DayRewardItems[0].tr_DayRewardItem.get() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIGuideQuest_FinalReward, [](int32_t) -> engine::GameObject* {
        UI7Days_RewardPopup* p = Guide();
        return p ? p->btn_FinalReward.get() : nullptr;
    });
    // This is the one target here that uses its index. The action below resolves the row the same
    // way, so the button pointed at and the mission started belong to the same row.
    TutorialFunc::RegisterTarget(AlarmPosition::UIGuideQuest_MissionGo, [](int32_t index) -> engine::GameObject* {
        UIList_GuideMission* row = MissionRow(index);
        return row ? row->btn_MissionGo.get() : nullptr;
    });
    TutorialFunc::RegisterAction(AlarmPosition::UIGuideQuest_MissionGo, [](int32_t index) {
        if (UIList_GuideMission* row = MissionRow(index)) row->OnClick_MissionGo();
    });
    // This target sits on a different popup, so it does not go through Guide().
    TutorialFunc::RegisterTarget(AlarmPosition::UIContract_Info, [](int32_t) -> engine::GameObject* {
        UIChattendanc1_Popup* p = Tutorial::ScreenTargets::Open<UIChattendanc1_Popup>();
        return p ? p->grid_Units.get() : nullptr;
    });
});

}  // namespace
}  // namespace guide_quest_tutorial_targets
