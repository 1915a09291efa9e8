// UIClausePopup: the terms popup of the start-loading scene. Two required agreements enable the
// OK button; two push choices (day, and night only with day) are stored on OK. "Agree to all"
// stores both pushes on. Either way a toast confirms the push choices with today's UTC date and
// the language popup follows; that popup stores the agreement itself.
//
// A hand-made screen over the built-in template "Resource/UI/UIClausePopup"; one instance, kept
// in s_inst while it is enabled. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "screens/startup/startload/StartLoading.h"
#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/Ref.h"
#include "ui/framework/UIPopupBase.h"

namespace engine {
class GameObject;
namespace ui {
class UIToggle;
}
}  // namespace engine

// A terms toggle drawn as a box with its tick (the terms popup's and the older terms screen's).
engine::ui::UIToggle* ClauseCheckBox(engine::ui::UIToggle* toggle);

class UIClausePopup : public UIPopupBase<UIClausePopup> {
public:
    static constexpr bool kStartUpScreen = true;
    static constexpr std::string_view kBuiltInPath = "Resource/UI/UIClausePopup";

    engine::Ref<engine::ui::UIToggle> Clause1;
    engine::Ref<engine::ui::UIToggle> Clause2;
    engine::Ref<engine::ui::UIToggle> DayPush;
    engine::Ref<engine::ui::UIToggle> NightPush;
    engine::Ref<engine::GameObject> gOk_Btn;
    engine::Ref<engine::GameObject> gOkDis_Btn;
    BuiltInText u1;  // the confirmation's format: {0} date, {1} day push word, {2} night push word
    BuiltInText u2;  // the agreed word
    BuiltInText u3;  // the declined word
    bool bClause1 = false;
    bool bClause2 = false;
    bool bDayPush = false;
    bool bNightPush = false;
    engine::SystemLanguage language = engine::SystemLanguage::Unknown;

    void OnClick_Clause1();
    void OnClick_Clause2();
    void OnClick_DayPush();
    void OnClick_NightPush();
    void OnClick_Clause1Btn();
    void OnClick_Clause2Btn();
    void OnClick_Ok();
    void OnClick_ALL_Ok();

    // The confirmation toast's text for these choices, dated today (UTC).
    std::string ConfirmText(bool dayPush, bool nightPush) const;

    void OnDisableAfter() override;
    void OnStartAfter() override;

private:
    friend UIPopupBase<UIClausePopup>;
    static void Create();
    void RefreshOk();
    void Confirm(bool dayPush, bool nightPush);
};
