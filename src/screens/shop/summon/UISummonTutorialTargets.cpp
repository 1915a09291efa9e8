// The tutorial's targets on the summon screen: the summon list's tutorial row, its confirmed
// summon and its exit button.
#include "engine/GameObject.h"
#include "screens/shop/summon/UISummonPopup.h"
#include "state/SummonRecords.h"
#include "tutorial/ScreenTargets.h"
#include "tutorial/TutorialFunc.h"

namespace summon_tutorial_targets {
namespace {

using Tutorial::AlarmPosition;
using Tutorial::TutorialFunc;

UISummonPopup* Summon() { return Tutorial::ScreenTargets::Open<UISummonPopup>(); }

const Tutorial::ScreenTargets::Registration kSummonTutorialTargets([] {
    TutorialFunc::RegisterTarget(AlarmPosition::UISummon_Exit, [](int32_t) -> engine::GameObject* {
        UISummonPopup* p = Summon();
        engine::Transform* exit = p ? p->transform()->Find("gTop/btn_Exit") : nullptr;
        return exit ? exit->gameObject() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UISummon_ConfirmedGacha, [](int32_t) -> engine::GameObject* {
        UISummonPopup* p = Summon();
        UISummon_NormalTypeCom* normal = p ? p->normalTypeUI.get() : nullptr;
        return normal ? normal->btn_ConfirmdSummon.get() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UISummon_TutorialItem, [](int32_t) -> engine::GameObject* {
        UISummonPopup* p = Summon();
        return p ? p->GetTutorialTableItem() : nullptr;
    });
    // The tutorial's row is chosen whatever the locks say: its toggle on, its summon selected.
    Tutorial::ScreenTargets::Action<UISummonPopup>(AlarmPosition::UISummon_TutorialItem, [](UISummonPopup& p) {
        engine::GameObject* go = p.GetTutorialTableItem();
        UIListItem_Summon* row = go ? go->GetComponent<UIListItem_Summon>() : nullptr;
        if (!row || !row->_data) return;
        row->SetOn(true);
        p.SelectItem_OnClick_(row->_data);
    });
});

}  // namespace
}  // namespace summon_tutorial_targets
