// UIClause: the older in-scene terms screen, opened and closed by the language list screen. Two
// required agreements and a night-push box; OK stores the agreement, lets the terms step follow
// and stores the night-push choice (a ticked box declines). The back key changes nothing here.
//
// A hand-made screen over the built-in template "UI/Login/UIClause"; one instance, kept in
// s_inst while it is enabled. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "screens/startup/startload/StartLoading.h"
#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/Ref.h"
#include "ui/framework/UIPopupBase.h"

namespace engine::ui {
class UILabel;
class UIToggle;
}  // namespace engine::ui

class UIClause : public UIPopupBase<UIClause> {
public:
    static constexpr bool kStartUpScreen = true;
    static constexpr std::string_view kBuiltInPath = "UI/Login/UIClause";
    // The community articles of the terms and of the privacy policy (deployment settings).
    static inline int32_t TermsArticleId = 1;
    static inline int32_t PrivacyArticleId = 2;

    bool Clause01 = false;
    bool Clause02 = false;
    bool Clause03 = false;  // night-time pushes declined
    engine::Ref<engine::ui::UIToggle> toggle1;
    engine::Ref<engine::ui::UIToggle> toggle2;
    engine::Ref<engine::ui::UIToggle> toggle3;
    engine::Ref<engine::ui::UILabel> uTitle, uDesc1, uCheckLabel1, uBtnLabel1, uDesc2, uCheckLabel2,
        uBtnLabel2, uPushDesc, uCheckLabel3, uOkBtnLabel;
    BuiltInText uOkMsg;   // shown when OK is pressed without both agreements
    BuiltInText uEscMsg;  // not shown: the back key is silent here
    engine::SystemLanguage language = engine::SystemLanguage::Japanese;

    void OnToggle1();
    void OnToggle2();
    void OnToggle3();
    // The pressed button's name: "btn_Confirm1" the terms, "btn_Confirm2" the privacy policy.
    void Confirm_OnClick(std::string_view buttonName);
    void OnOKClick();
    void OnSkip();
    void OnESCKeySkip() {}

    void OnEnbleAfter() override;
    void OnDisableAfter() override;

private:
    friend UIPopupBase<UIClause>;
    static void Create();
};
