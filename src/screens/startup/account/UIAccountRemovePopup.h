// The first step of account deletion: the player types the deletion word; only the exact word
// enables the confirm button, which asks for the world list (its reply opens the second step,
// UIAccountRemoveCheckPopup, while the options screen is open).
//
// Object names: the word "label_Desc", the input "inputRemove", the buttons "buttonOK" and "buttonOKDis", "btn_Close".
#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UIPopupBase.h"

class UIAccountRemovePopup : public UIPopupBase<UIAccountRemovePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIAccountRemovePopup"};

    engine::Ref<engine::ui::UILabel> labelDesc;  // shows the deletion word
    engine::Ref<engine::ui::UIInput> inputRemove;
    engine::Ref<engine::GameObject> buttonOK;
    engine::Ref<engine::GameObject> buttonOKDis;
    std::string removeKey;

    void Init();
    void CheckCompare();
    void OnClickRemove();
    void OnClickClose();
};
