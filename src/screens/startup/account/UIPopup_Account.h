// The account-type panel of the title screen: first login, linking a guest account to a
// provider, or changing the account before entering the game. UIAccountPopup offers the same
// choice inside the game; both share AccountButtonSet.
//
// The panel is a component on a child of the title screen: the title's template makes the
// object "UIPopup_Account" and UIPopup_Account::Build fills it; the title shows or hides it. Object names
// (children of the panel): "SNSListGrid" holding the login buttons "FacebookLoginbtn", "TwitterLoginbtn",
// "GoogleLoginbtn", "GameCenterLoginbtn", "AppleLoginbtn", "GuestLoginBtn" and the link marks
// "FacebookLinkBtn", "TwitterLinkBtn", "GoogleLinkBtn", "GameCenterLinkBtn", "AppleLinkBtn"; the close button
// "ExitBtn".
//
// Main thread only.
#pragma once

#include <functional>

#include "enums/SystemEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIGrid.h"

// The buttons and marks of an account panel, and the rules that show them.
struct AccountButtonSet {
    engine::Ref<engine::ui::UIGrid> SNSListGrid;
    engine::Ref<engine::GameObject> FacebookLoginbtn, TwitterLoginbtn, GoogleLoginbtn, GameCenterLoginbtn,
        AppleLoginbtn, GuestLoginBtn;
    engine::Ref<engine::GameObject> FacebookLinkBtn, TwitterLinkBtn, GoogleLinkBtn, GameCenterLinkBtn,
        AppleLinkBtn;

    // Shows the buttons for an account of type accountType ("OPTION_BUTTON_FACEBOOK_ONOFF" 1
    // allows Facebook; Twitter, Apple and GameCenter stay hidden) and lays the grid out again.
    void Layout(EUtil::LoginType accountType, bool showGuest);
    // Builds the grid and every button under parent; each login button calls onClick with its type.
    void Build(engine::GameObject* parent, std::function<void(EUtil::LoginType)> onClick);
    // The same, each login button calling the screen's handler of its type; a screen that is gone
    // gets nothing.
    template <class Screen>
    void Build(engine::GameObject* parent, Screen* screen);
};

template <class Screen>
void AccountButtonSet::Build(engine::GameObject* parent, Screen* screen) {
    engine::Ref<Screen> ref(screen);
    Build(parent, [ref](EUtil::LoginType type) {
        Screen* p = ref.get();
        if (!p) return;
        switch (type) {
            case EUtil::LoginType::Facebook:
                p->OnClick_FaceBookLogin();
                break;
            case EUtil::LoginType::Google:
                p->OnClick_GoogleLogin();
                break;
            case EUtil::LoginType::Apple:
                p->OnClick_AppleIOSLogin();
                break;
            case EUtil::LoginType::GameCenter:
                p->OnClick_GameCenterIOSLogin();
                break;
            case EUtil::LoginType::Twitter:
                p->OnClick_TwitterLogin();
                break;
            case EUtil::LoginType::Guest:
                p->OnClick_GuestLogin();
                break;
            default:
                break;
        }
    });
}

class UIPopup_Account : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kObjectName = "UIPopup_Account";

    AccountButtonSet buttons;
    engine::Ref<engine::GameObject> ExitBtn;
    EUtil::LoginType duplicateLoginType = EUtil::LoginType::Before;

    // Fills the panel's object with the component and its buttons; "ExitBtn" runs the title's
    // AccountCloseBtn.
    static UIPopup_Account* Build(engine::GameObject& panel);
    // The panel of the open title screen, or null.
    static UIPopup_Account* Current();

    // Run whenever the panel is shown, and after a successful link.
    void Init();
    void OnClick_FaceBookLogin();
    void OnClick_GoogleLogin();
    void OnClick_AppleIOSLogin();
    void OnClick_GameCenterIOSLogin();
    void OnClick_TwitterLogin();
    void OnClick_GuestLogin();
    // Remembers the type to log in with after the coming logout and logs out. conflictCheck is not read.
    void OnDuplicateLogin(EUtil::LoginType loginType, bool conflictCheck);
    // The logout succeeded: logs in again.
    void AfterLogOut();

    void Awake() override;
    void OnDestroy() override;

private:
    void ProviderLogin(EUtil::LoginType type);
};

namespace AccountLogin {
// A provider button of a panel (shared by the title's panel and the in-game popup): links a
// guest account, else logs out and in with the provider. firstLoginPanel: the title's panel on a
// first login, which logs in at once.
void ProviderButton(EUtil::LoginType type, bool firstLoginPanel,
                    const std::function<void(EUtil::LoginType)>& duplicateLogin);
// The login that follows a logout: duplicateLoginType (or TargetLoginType when it is Before,
// kept in duplicateLoginType) with a request of afterSuccess from the account popup.
void LoginAfterLogout(EUtil::LoginType& duplicateLoginType, EUtil::AfterLoginSuccess afterSuccess);
}  // namespace AccountLogin
