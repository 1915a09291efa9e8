// UICommonPopup1: the message box of the start-loading scene, built from the built-in template
// "UI/UICommonPopup1" in every scene, so it works before any bundle or text table is loaded. Its
// one text is built in, one per language (the quit question). It does not close the request
// spinner and has no title-scene rule; its self-closing kind closes after 1.5 s whatever the
// kind is by then.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "enums/UiEnums.h"
#include "engine/Device.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIPopupBase.h"

class UICommonPopup1 : public UIPopupBase<UICommonPopup1> {
public:
    static constexpr std::string_view kBuiltInPath = "UI/UICommonPopup1";

    enum class COMMONPOPUP1_LOCALIZE_TYPE : int32_t { CONFIRM_QUIT_GAME = 1 };

    // One text per language, chosen by the user's language (English when it has none).
    struct DirectLocalize {
        std::vector<std::pair<engine::SystemLanguage, std::string>> texts;
        std::string Current() const;
    };

    engine::Ref<engine::GameObject> oneConfirm;
    engine::Ref<engine::GameObject> twoConfirm;
    engine::Ref<engine::GameObject> twoConfirmOkBtn;
    float DeleteTimeWhenNotice = 1.0f;
    float waitTime = 0.0f;
    engine::Ref<engine::ui::UILabel> desc;
    DirectLocalize Localize_ConfirmQuitQame;
    EUtil::COMMONPOPUP_NOTI_TYPE notiType = EUtil::COMMONPOPUP_NOTI_TYPE::NONE;
    EUtil::COMMONPOPUP_TYPE popupType = EUtil::COMMONPOPUP_TYPE::NOTICE;
    PopupCallback callback_Yes;
    PopupCallback callback_No;
    std::string popupDesc;

    using UIPopupBase<UICommonPopup1>::SetActive;
    static void SetActive(bool bActive, PopupCallback callback_Ok, PopupCallback callback_No,
                          EUtil::COMMONPOPUP_TYPE popupType, COMMONPOPUP1_LOCALIZE_TYPE localizeType,
                          EUtil::COMMONPOPUP_NOTI_TYPE notiType);
    static void Create();

    EUtil::COMMONPOPUP_NOTI_TYPE NotiType() const { return notiType; }

    void OnBtnClick(engine::GameObject* button);
    void OnClickOut();
    engine::Routine ClosePopup();

    void OnDestroyAfter() override;
    void Update() override;
};
