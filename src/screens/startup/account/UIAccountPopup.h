// The account choice inside the game, opened from the options screen: the same buttons and
// answers as the title's account panel (UIPopup_Account) without the guest login.
//
// Object names: as UIPopup_Account's buttons, plus the close button "btn_Close".
#pragma once

#include "screens/startup/account/UIPopup_Account.h"
#include "enums/SystemEnums.h"
#include "ui/framework/UIPopupBase.h"

class UIAccountPopup : public UIPopupBase<UIAccountPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIAccountPopup"};

    AccountButtonSet buttons;
    EUtil::LoginType duplicateLoginType = EUtil::LoginType::Before;

    void Init();
    void OnClick_FaceBookLogin();
    void OnClick_GoogleLogin();
    void OnClick_AppleIOSLogin();
    void OnClick_GameCenterIOSLogin();
    void OnClick_TwitterLogin();
    // Does nothing: the in-game popup has no guest login.
    void OnClick_GuestLogin() {}
    void OnDuplicateLogin(EUtil::LoginType loginType, bool conflictCheck);
    void AfterLogOut();
    void OnClick_Close();
};
