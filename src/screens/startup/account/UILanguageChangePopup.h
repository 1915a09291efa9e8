// The language change of the options screen: a changed language is confirmed, stored, applied
// and the game restarts through the start-loading scene, which downloads what it needs.
//
// Object names: the toggles "toggle_Korean", "toggle_English", "toggle_Chinese_ch_tw",
// "toggle_Japanese"; the size labels "label_Kr", "label_Jp", "label_Chtw", "label_En"; the
// buttons "btn_Change" and "btn_Exit".
#pragma once

#include "engine/Device.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "ui/framework/UIPopupBase.h"

class UILanguageChangePopup : public UIPopupBase<UILanguageChangePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UILanguageChangePopup"};

    engine::Ref<engine::ui::UIToggle> toggle_Korean, toggle_English, toggle_Chinese_ch_tw, toggle_Japanese;
    engine::Ref<engine::ui::UILabel> label_Kr, label_Jp, label_Chtw, label_En;
    engine::SystemLanguage language = engine::SystemLanguage::Unknown;
    engine::SystemLanguage newlanguage = engine::SystemLanguage::Unknown;

    void Initialize();
    void SetLanguage();
    void BannerAssetCheck();
    void OnClick_LangKr();
    void OnClick_LangEn();
    void OnClick_LangJp();
    void OnClick_LangChTraditional();
    void OnClick_Change();
    void ChangeLanguage();
    void OnClick_Exit();

    void OnStartAfter() override;
};
