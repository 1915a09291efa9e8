// The voice pack change of the options screen: a changed choice is stored and the game
// restarts through the start-loading scene, which downloads the chosen pack.
//
// Object names: the toggles "ToggleKr", "ToggleJp"; the size labels "uKrMem", "uJpMem"; the
// buttons "btn_Ok" and "btn_Exit".
#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "ui/framework/UIPopupBase.h"

class UIVoiceChangePopup : public UIPopupBase<UIVoiceChangePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIVoiceChangePopup"};

    engine::Ref<engine::ui::UIToggle> ToggleKr, ToggleJp;
    engine::Ref<engine::ui::UILabel> uKrMem, uJpMem;
    bool isVoiceKr = false;
    bool isVoiceJp = false;
    std::string DefaultVoice;

    void InitData();
    void OnClick_Kr();
    void OnClick_Jp();
    void OnClick_Ok();
    void OnClick_Exit();

    void OnStartAfter() override;
};
