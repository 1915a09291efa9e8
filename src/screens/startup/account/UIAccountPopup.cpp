/*
 * Builds the in-game account popup and carries a change of login provider through in two halves. A
 * provider button gives AccountLogin::ProviderButton a callback that leads to OnDuplicateLogin,
 * which stores the chosen type and starts the log-out. AfterLogOut, reached through the login
 * hooks, then logs in with the stored type. That type is all that links the halves, so nothing may
 * change it in between.
 */
#include "screens/startup/account/UIAccountPopup.h"

#include "core/CFunc_LoginState.h"
#include "screens/startup/account/AccountScreens.h"
#include "enums/SystemEnums.h"
#include "screens/startup/title/TitleLogin.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "state/LoginRecords.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UINotice_Popup.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Build;
using LoginType = EUtil::LoginType;

namespace {

// The panel depth of 40 lies below the 46 of the deletion check, and the back-key depth of 5 below
// its 7.
constexpr int32_t kAccountPopupDepth = 40;
constexpr int32_t kAccountBackDepth = 5;

void BuildAccountPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kAccountPopupDepth);
    // The component is added before the buttons, because their click handlers need its pointer.
    auto* popup = root.AddComponent<UIAccountPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = kAccountBackDepth;
    Build::Collider(Build::Sprite(root, "BG", "popup_window", 900, 600, 0));
    popup->buttons.Build(&root, popup);
    auto* close = Build::Button(root, "btn_Close", "X", 70, 70, 3);
    close->transform()->set_localPosition(engine::Vector3(410.0f, 260.0f, 0.0f));
    close->onClick.push_back({popup, &UIAccountPopup::OnClick_Close});
}

}  // namespace

void AccountTemplates::AccountPopup() {
    engine::Templates::Register(AccountTemplates::Key(UIAccountPopup::Attribute), BuildAccountPopup);
}

void UIAccountPopup::Init() {
    // Without login info the layout is made for LoginType::Before.
    const LoginType type = CFunc::Login.AccessLoginInfo ? CFunc::Login.AccessLoginInfo->LoginType : LoginType::Before;
    buttons.Layout(type, false);
}

void UIAccountPopup::OnClick_FaceBookLogin() {
    // The answer may come after the popup is gone. The Ref then yields null and the answer is
    // dropped, where a bare this would dangle; the other provider buttons do the same.
    Ref<UIAccountPopup> self(this);
    AccountLogin::ProviderButton(LoginType::Facebook, false, [self](LoginType t) {
        if (UIAccountPopup* p = self.get()) p->OnDuplicateLogin(t, false);
    });
}

void UIAccountPopup::OnClick_GoogleLogin() {
    Ref<UIAccountPopup> self(this);
    AccountLogin::ProviderButton(LoginType::Google, false, [self](LoginType t) {
        if (UIAccountPopup* p = self.get()) p->OnDuplicateLogin(t, false);
    });
}

void UIAccountPopup::OnClick_AppleIOSLogin() {
    Ref<UIAccountPopup> self(this);
    AccountLogin::ProviderButton(LoginType::Apple, false, [self](LoginType t) {
        if (UIAccountPopup* p = self.get()) p->OnDuplicateLogin(t, false);
    });
}

void UIAccountPopup::OnClick_GameCenterIOSLogin() {
    Ref<UIAccountPopup> self(this);
    AccountLogin::ProviderButton(LoginType::GameCenter, false, [self](LoginType t) {
        if (UIAccountPopup* p = self.get()) p->OnDuplicateLogin(t, false);
    });
}

void UIAccountPopup::OnClick_TwitterLogin() {
    UINotice_Popup::SetActive(true, "");
}

void UIAccountPopup::OnDuplicateLogin(LoginType loginType, bool conflictCheck) {
    (void)conflictCheck;
    // Stored before the log-out starts, so that AfterLogOut finds it even if the log-out finishes
    // inside the call.
    duplicateLoginType = loginType;
    TitleLogin::OnLogoutProc();
}

// Relies on OnDuplicateLogin having run first; until then the stored type is still Before.
void UIAccountPopup::AfterLogOut() {
    AccountLogin::LoginAfterLogout(duplicateLoginType, EUtil::AfterLoginSuccess::Auth);
}

void UIAccountPopup::OnClick_Close() {
    SetActive(false);
}
