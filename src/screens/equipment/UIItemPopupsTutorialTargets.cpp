// The tutorial's targets on the item information: its reinforce button (under both of the names
// the tutorial tables use for it).
#include "engine/GameObject.h"
#include "screens/equipment/UIItemPopups.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace item_popups_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

UIItemInfoPopup* Info() { return Tutorial::ScreenTargets::Open<UIItemInfoPopup>(); }

const Tutorial::ScreenTargets::Registration kItemInfoTutorialTargets([] {
    for (AlarmPosition pos : {AlarmPosition::UIItemInfo_Reinforce, AlarmPosition::UIEquipInfo_UpgradeBtn}) {
        TutorialFunc::RegisterTarget(pos, [](int32_t) -> engine::GameObject* {
            UIItemInfoPopup* p = Info();
            return p ? p->btn_Reinforce.get() : nullptr;
        });
        TutorialFunc::RegisterAction(pos, [](int32_t) {
            if (UIItemInfoPopup* p = Info()) p->OnClick_Reinforce();
        });
    }
});

}  // namespace
}  // namespace item_popups_tutorial_targets
