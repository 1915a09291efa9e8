// The tutorial's targets on the missions of the gods: the left reward, the sub-mission list, a
// chapter of the top row by its number and the move button of a mission row.
#include "engine/GameObject.h"
#include "screens/pve/UIMissionOfGodPopup.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace mission_of_god_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

UIMissionOfGodPopup* Popup() { return Tutorial::ScreenTargets::Open<UIMissionOfGodPopup>(); }

UIListItem_MissionOfGodReward* MissionRow(int32_t index) {
    UIMissionOfGodPopup* p = Popup();
    return p ? p->GetTutoMissionItemFromIndex(index) : nullptr;
}

const Tutorial::ScreenTargets::Registration kMissionOfGodTutorialTargets([] {
    TutorialFunc::RegisterTarget(AlarmPosition::UIMissionOfGod_LeftReward, [](int32_t) -> engine::GameObject* {
        UIMissionOfGodPopup* p = Popup();
        return p ? p->tr_LeftRewardPos.get() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIMissionOfGod_SubMission, [](int32_t) -> engine::GameObject* {
        UIMissionOfGodPopup* p = Popup();
        return p ? p->tr_svSubMissionListPos.get() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIMissionOfGod_TopItemFromValue, [](int32_t chapter) -> engine::GameObject* {
        UIMissionOfGodPopup* p = Popup();
        return p ? p->GetTutoTopItemFromChapter(chapter) : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIMissionOfGod_SubMissionItemFromValue, [](int32_t index) -> engine::GameObject* {
        UIListItem_MissionOfGodReward* row = MissionRow(index);
        return row ? row->Tr_BtnMove() : nullptr;
    });
    TutorialFunc::RegisterAction(AlarmPosition::UIMissionOfGod_SubMissionItemFromValue, [](int32_t index) {
        if (UIListItem_MissionOfGodReward* row = MissionRow(index)) row->OnClick_Move();
    });
});

}  // namespace
}  // namespace mission_of_god_tutorial_targets
