// The tutorial's targets on the profile: its nickname change button and the change popup's text
// bar, which the step focuses.
#include "engine/GameObject.h"
#include "screens/lobby/UINicknameChangePopup.h"
#include "screens/lobby/UIUserInfoPopup.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace user_info_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

// Each lookup runs when the tutorial asks for the target, so it finds the popup open at that
// moment and gives null when there is none. The index argument is unused here, since each target
// is a single object.
const Tutorial::ScreenTargets::Registration kProfileTutorialTargets([] {
    TutorialFunc::RegisterTarget(AlarmPosition::UIProfile_NicknameChange, [](int32_t) -> engine::GameObject* {
        UIUserInfoPopup* p = Tutorial::ScreenTargets::Open<UIUserInfoPopup>();
        return p ? p->btn_NickNameChange.get() : nullptr;
    });
    // The input field is tested as well as the popup, because its game object is read through it.
    TutorialFunc::RegisterTarget(AlarmPosition::UIProfile_NicknameChangeTextBar, [](int32_t) -> engine::GameObject* {
        UINicknameChangePopup* p = Tutorial::ScreenTargets::Open<UINicknameChangePopup>();
        return p && p->input_Nickname ? p->input_Nickname->gameObject() : nullptr;
    });
    // GetActive is asked before GetInst is dereferenced, so the action does nothing while the
    // popup is closed.
    TutorialFunc::RegisterAction(AlarmPosition::UIProfile_NicknameChangeTextBar, [](int32_t) {
        if (UINicknameChangePopup::GetActive()) UINicknameChangePopup::GetInst()->InputNicknameChangeTextBar();
    });
});

}  // namespace
}  // namespace user_info_tutorial_targets
