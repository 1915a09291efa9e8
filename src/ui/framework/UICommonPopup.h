// The message boxes: modal dialogs through which screens and reply handlers tell the player
// something or ask a question. Each kind is one screen class (at most one box of a kind at a
// time), opened and closed through its static operations and answered by its buttons, a tap
// outside, a timer or the back key.
//
// UICommonPopup is the general box (notices, yes/no questions, self-closing notes);
// UICommonEscapePopup and UICommonPopup_Low are copies of it on other templates; UICommon3Popup
// asks with three buttons, UICommon4Popup with a "not again today" check box, UICommon5Popup with
// a title, and UICommon_TitleDescPopup shows a title and a text.
//
// Callbacks take nothing and return nothing; an absent one is not run. A callback may open the
// next box of the same kind or close anything, its own box included.
//
// In the title scene a box that closes without an answer (closed by code or by the back key, or
// its button of no known name pressed) runs its cancel callback once, except a RECONNECT_PVP box.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "enums/UiEnums.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "net/RefusalText.h"
#include "ui/framework/UIPopupBase.h"

using PopupCallback = std::function<void()>;

// "[" + the colour's six lower-case hexadecimal digits + "]" + text + "[-]" (the empty text stays
// empty): the shared default colour of box texts.
std::string CommonPopupColorText(std::string_view text);

// The general box's fields and answers, shared by its copies on other templates.
template <class T>
class UICommonPopupBase : public UIPopupBase<T> {
public:
    engine::Ref<engine::GameObject> oneConfirm;
    engine::Ref<engine::GameObject> twoConfirm;
    engine::Ref<engine::GameObject> twoConfirmOkBtn;
    float DeleteTimeWhenNotice = 1.0f;
    float waitTime = 0.0f;  // scaled seconds since the box was created
    engine::Ref<engine::ui::UILabel> desc;
    engine::Ref<engine::ui::UILabel> label_Ok;
    EUtil::COMMONPOPUP_NOTI_TYPE notiType = EUtil::COMMONPOPUP_NOTI_TYPE::NONE;
    EUtil::COMMONPOPUP_TYPE popupType = EUtil::COMMONPOPUP_TYPE::NOTICE;
    PopupCallback callback_Yes;
    PopupCallback callback_No;
    std::string popupDesc;

    using UIPopupBase<T>::SetActive;
    // true opens the box or refills the open one (its earlier callbacks are dropped); false closes it.
    static void SetActive(bool bActive, PopupCallback callback_Ok, PopupCallback callback_No,
                          EUtil::COMMONPOPUP_TYPE popupType, std::string_view desc,
                          EUtil::COMMONPOPUP_NOTI_TYPE notiType);

    EUtil::COMMONPOPUP_NOTI_TYPE NotiType() const { return notiType; }

    // Handlers of the template.
    void OnBtnClick(engine::GameObject* button);
    void OnBtnNo();
    void OnClick_Exit();
    void OnClickOut();
    engine::Routine ClosePopup();

    void OnDisableAfter() override;
    void OnDestroyAfter() override;
    void Update() override;

protected:
    // UICommonPopup_Low's exit closes without its cancel callback.
    virtual bool ExitRunsNo() const { return true; }
    // Marks the box as answered (the title-scene rule then stays silent).
    void Answered() { answered_ = true; }

private:
    void Fill(PopupCallback ok, PopupCallback no, EUtil::COMMONPOPUP_TYPE type, std::string text,
              EUtil::COMMONPOPUP_NOTI_TYPE noti);
    void TitleSceneRule();

    bool answered_ = false;
};

class UICommonPopup : public UICommonPopupBase<UICommonPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICommonPopup"};
    static constexpr UIPopupAttribute BattleAttribute{"popup", "UIBattleCommonPopup"};
    static constexpr std::string_view kBattleSceneName = "InGameMap_Battle";
    // Under the battle camera node in the battle scene, under "UIChild" elsewhere.
    static void Create();
};

class UICommonEscapePopup : public UICommonPopupBase<UICommonEscapePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICommonEscapePopup"};
};

class UICommonPopup_Low : public UICommonPopupBase<UICommonPopup_Low> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICommonPopup_Low"};

protected:
    bool ExitRunsNo() const override { return false; }
};

// A titled question.
class UICommon5Popup : public UIPopupBase<UICommon5Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICommon5Popup"};

    engine::Ref<engine::ui::UILabel> label_Title, label_Desc, label_Yes, label_No;
    engine::Ref<engine::GameObject> btn_Yes, btn_No;
    PopupCallback callback_Yes, callback_No;

    using UIPopupBase<UICommon5Popup>::SetActive;
    // Empty captions show the texts of "Txt_Ok" and "Txt_Cancel".
    static void SetActive(bool bActive, std::string_view title, std::string_view desc,
                          PopupCallback callback_Yes, PopupCallback callback_No, std::string_view yesbtnName,
                          std::string_view nobtnName);

    void OnBtnClick(engine::GameObject* button);
    void OnBtnNo();
    void OnClick_Exit();

    void OnDisableAfter() override;
    void OnDestroyAfter() override;

private:
    void TitleSceneRule();
    bool answered_ = false;
};

// A title and a text.
class UICommon_TitleDescPopup : public UIPopupBase<UICommon_TitleDescPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICommon_TitleDescPopup"};

    engine::Ref<engine::ui::UILabel> label_Title, label_Desc;

    static void InitUI(std::string_view title, std::string_view desc);
    void OnClick_Exit();
};

// A question with three buttons.
class UICommon3Popup : public UIPopupBase<UICommon3Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICommon3Popup"};

    engine::Ref<engine::GameObject> btn_Yes, btn_No, btn_Ok;
    engine::Ref<engine::ui::UILabel> desc, label_Yes, label_No, label_Ok;
    PopupCallback callback_Yes, callback_No, callback_Ok;
    std::string popupDesc;

    using UIPopupBase<UICommon3Popup>::SetActive;
    // Each caption is set only when its argument is not empty.
    static void SetActive(bool bActive, PopupCallback callback_Yes, PopupCallback callback_No,
                          PopupCallback callback_Ok, std::string_view desc, std::string_view yesbtnName,
                          std::string_view nobtnName, std::string_view okbtnName);

    void OnBtnClick(engine::GameObject* button);
    void OnBtnNo();
    void OnClick_Exit();

    void OnDisableAfter() override;
    void OnDestroyAfter() override;

private:
    void TitleSceneRule();
    bool answered_ = false;
};

// A question with a check box for not asking again the same day. The caller tests the key with
// CFunc::TodayLocalSaveCheck before opening the box; the box only stores the date.
class UICommon4Popup : public UIPopupBase<UICommon4Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICommon4Popup"};

    engine::Ref<engine::ui::UILabel> label_Desc;
    engine::Ref<engine::ui::UIToggle> toggleCheck;
    PopupCallback callback_Yes, callback_No;
    std::string localSaveKey;
    std::string popupDesc;

    using UIPopupBase<UICommon4Popup>::SetActive;
    static void SetActive(bool bActive, PopupCallback callback_Ok, PopupCallback callback_No,
                          std::string_view desc, std::string_view localSaveKey);

    void OnClick_Yes();
    void OnClick_No();
};

// Closes the request spinner when it is open (every box here does so when it opens).
void CloseSpinnerForPopup();
// The box a SetActive(bActive, ...) fills: on false the open one closes and none is given; on
// true the request spinner closes, then the box opens (none when it cannot be made).
template <class T>
T* OpenBoxForSetActive(bool bActive) {
    if (!bActive) {
        if (T* box = T::GetInst()) box->Close();
        return nullptr;
    }
    CloseSpinnerForPopup();
    return T::Inst();
}
// True in the title scene with the stage manager present: where the title-scene rule applies.
bool TitleSceneRuleApplies();
