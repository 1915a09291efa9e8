// The first-start language and voice choice, shown after the terms are agreed. Confirming
// stores the terms agreement and the advertising consent, the voice pack and the language, and
// starts the asset-bundle download.
//
// It works before the text tables and the asset bundles exist: built-in template
// "Resource/UI/UILanguagePopup". Object names (children of "UILanguagePopup"): the voice toggles
// "ToggleKr", "ToggleJp", "ToggleNot"; the size labels "uKrMem", "uJpMem"; the language toggles
// "tLangKr", "tLangJp", "tLangEn", "tLangCh"; the confirm button "OkBtn".
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"

class UILanguagePopup : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kBuiltInPath = "Resource/UI/UILanguagePopup";
    static constexpr std::string_view kObjectName = "UILanguagePopup";

    engine::Ref<engine::ui::UIToggle> ToggleKr, ToggleJp, ToggleNot;
    engine::Ref<engine::ui::UILabel> uKrMem, uJpMem;
    engine::Ref<engine::ui::UIToggle> tLangKr, tLangJp, tLangEn, tLangCh;
    bool isVoiceKr = false;
    bool isVoiceJp = false;
    bool isVoiceNot = false;
    engine::SystemLanguage language = engine::SystemLanguage::Unknown;

    // true opens the popup (and runs Initialize) when it is not open; false closes it.
    static void SetActive(bool bActive);
    static bool GetActive();
    static UILanguagePopup* GetInst();

    void Initialize();
    void SetLanguage();
    void OnClick_Kr();
    void OnClick_Jp();
    void OnClick_Not();
    void OnClick_LangKr();
    void OnClick_LangEn();
    void OnClick_LangJp();
    void OnClick_LangChTraditional();
    void OnClick_Ok();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};
