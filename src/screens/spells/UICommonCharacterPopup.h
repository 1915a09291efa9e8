// A yes/no confirmation with a title and a text, whose answers run the caller's callbacks after
// the popup has closed (the spell collection's piece change). Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "ui/framework/UIPopupBase.h"

namespace engine::ui {
class UILabel;
}

class UICommonCharacterPopup : public UIPopupBase<UICommonCharacterPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICommonCharacterPopup"};
    using Callback = std::function<void()>;

    engine::Ref<engine::ui::UILabel> label_Title, label_Desc;
    Callback callback_Yes, callback_No;
    std::string titleStr, descStr;

    using UIPopupBase<UICommonCharacterPopup>::SetActive;
    // With true: opens (or reuses) the popup with the texts and callbacks; with false: closes
    // and destroys it.
    static void SetActive(bool bActive, Callback callback_Ok, Callback callback_No, std::string title, std::string desc);
    void InitInfo();
    void OnClick_Yes();
    void OnClick_No();

private:
    void Answer(bool yes);
};
