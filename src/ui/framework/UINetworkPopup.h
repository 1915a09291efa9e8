// The network state popups, which tell the player that the network failed and lead back to a
// working state. They can open before the text tables and bundles are loaded, so they come from
// built-in templates (two of them always, two while the start-loading scene runs) and take
// their texts from the caller.
//
// UINetworkPopup: the network message box with one or two buttons.
// UINetworkConnectingAlramPopup: "connecting" while the game-server connection is restored, with
//   an optional countdown; it ends itself after its limit.
// UINetworkAlramPopup: a plain network alarm.
// UIEnterPopup: the notice whose button returns to the title scene.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "enums/UiEnums.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIPopupBase.h"

class UINetworkPopup : public UIPopupBase<UINetworkPopup> {
public:
    static constexpr std::string_view kBuiltInPath = "Resource/UI/UINetworkPopup";

    engine::Ref<engine::GameObject> oneConfirm;
    engine::Ref<engine::GameObject> twoConfirm;
    engine::Ref<engine::GameObject> twoConfirmOkBtn;
    engine::Ref<engine::ui::UILabel> desc;
    EUtil::COMMONPOPUP_TYPE popupType = EUtil::COMMONPOPUP_TYPE::NOTICE;
    PopupCallback callback_Yes;
    PopupCallback callback_No;
    std::string popupDesc;

    using UIPopupBase<UINetworkPopup>::SetActive;
    // An empty text keeps the template's own (built-in) text.
    static void SetActive(bool bActive, PopupCallback callback_Ok, PopupCallback callback_No,
                          EUtil::COMMONPOPUP_TYPE popupType, std::string_view desc);
    static void Create();

    // The storage message box: the data folder is full (full) or cannot be written. Its two
    // buttons read "Retry", which runs retry, and "Quit", which ends the application. The text is
    // the built-in start-up text of kStorageFullKey or kStorageNotWritableKey: it opens before
    // any text table is loaded, and when none can be stored.
    static constexpr std::string_view kStorageFullKey = "Txt_Storage_Full";
    static constexpr std::string_view kStorageNotWritableKey = "Txt_Storage_NotWritable";
    static void SetStorageFault(bool full, PopupCallback retry);

    void SetCommonPopup();
    void OnBtnClick(engine::GameObject* button);
    engine::Routine ClosePopup();
};

class UINetworkConnectingAlramPopup : public UIPopupBase<UINetworkConnectingAlramPopup> {
public:
    static constexpr std::string_view kBuiltInPath = "Resource/UI/UINetworkConnectingAlramPopup";
    static constexpr UIPopupAttribute Attribute{"popup", "UINetworkConnectingAlramPopup"};

    engine::Ref<engine::ui::UILabel> label_WaitTime;
    float WaitTime = 30.0f;
    float ShowTime = 0.0f;  // the countdown shows in the last ShowTime seconds; 0: none
    std::string ConnectionString;
    int32_t count = 0;

    using UIPopupBase<UINetworkConnectingAlramPopup>::SetActive;
    // An open notice keeps the timer of its first opening.
    static void SetActive(bool bActive, float waitTime, int32_t showWaitTime);
    static void Create();

    engine::Routine Off(float waitTime);
    engine::Routine ShowWaitTime();

    void OnStartAfter() override;
};

class UINetworkAlramPopup : public UIPopupBase<UINetworkAlramPopup> {
public:
    static constexpr std::string_view kBuiltInPath = "Resource/UI/UINetworkAlramPopup";
    static constexpr UIPopupAttribute Attribute{"popup", "UINetworkAlramPopup"};

    static void SetActive(bool bActive);
    static void Create();
};

class UIEnterPopup : public UIPopupBase<UIEnterPopup> {
public:
    static constexpr std::string_view kBuiltInPath = "Resource/UI/UIEnterPopup";

    engine::Ref<engine::ui::UILabel> desc;

    using UIPopupBase<UIEnterPopup>::SetActive;
    static void SetActive(bool bActive, std::string_view desc);
    static void Create();

    // Drops the game-server connection and goes to the title scene.
    void OnBtnClick();

    void OnStartAfter() override;
};
