// The tutorial's targets on the summon screen: its confirmed summon and its exit button.
#include "engine/GameObject.h"
#include "screens/shop/summon/UISummonPopup.h"
#include "tutorial/TutorialFunc.h"

namespace {

[[maybe_unused]] const bool kSummonTutorialTargets = [] {
    Tutorial::TutorialFunc::RegisterTarget(Tutorial::AlarmPosition::UISummon_Exit, [](int32_t) -> engine::GameObject* {
        UISummonPopup* p = UISummonPopup::GetActive() ? UISummonPopup::GetInst() : nullptr;
        engine::Transform* exit = p ? p->transform()->Find("gTop/btn_Exit") : nullptr;
        return exit ? exit->gameObject() : nullptr;
    });
    Tutorial::TutorialFunc::RegisterTarget(Tutorial::AlarmPosition::UISummon_ConfirmedGacha, [](int32_t) -> engine::GameObject* {
        UISummonPopup* p = UISummonPopup::GetActive() ? UISummonPopup::GetInst() : nullptr;
        UISummon_NormalTypeCom* normal = p ? p->normalTypeUI.get() : nullptr;
        return normal ? normal->btn_ConfirmdSummon.get() : nullptr;
    });
    return true;
}();

}  // namespace
