/*
 * Shows the login buttons that suit the present account and turns a click into one of three
 * courses: a login at once, the linking of a guest account, or a logout followed by a new login.
 * Provider clicks pass through ProviderLogin to AccountLogin::ProviderButton, which picks the
 * course. For the last one OnDuplicateLogin stores the type and starts the logout, and AfterLogOut
 * must run afterwards to log in with it. The panel registers itself in g_panel, which Current
 * reads.
 */
#include "screens/startup/account/UIPopup_Account.h"

#include <memory>
#include <string>
#include <utility>

#include "core/CFunc_LoginState.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "screens/startup/title/TitleLogin.h"
#include "screens/startup/title/UITitle.h"
#include "data/ConfigDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "state/LoginRecords.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINotice_Popup.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Build;
using engine::ui::UIButton;
using LoginType = EUtil::LoginType;

namespace {

engine::Ref<UIPopup_Account> g_panel;


// Makes a separate request for each login; the callers differ only in the step that follows
// success.
std::shared_ptr<qoDB::BeforeLoginInfo> NewRequest(EUtil::AfterLoginSuccess after) {
    auto info = std::make_shared<qoDB::BeforeLoginInfo>();
    info->AfterLoginSuccess = after;
    info->LoginLocation = EUtil::LoginLocation::TitleAccountPopup;
    info->ConfictCheck = false;
    return info;
}

bool FacebookAllowed() {
    // Without the config database the answer is no, so Facebook stays hidden. Any setting other
    // than 1 hides it as well.
    if (!ConfigDataBase::HasInstance()) return false;
    return static_cast<int32_t>(ConfigDataBase::I().GetConfigData("OPTION_BUTTON_FACEBOOK_ONOFF")) == 1;
}

}  // namespace

// ---- AccountButtonSet ----------------------------------------------------------------------------

void AccountButtonSet::Layout(LoginType accountType, bool showGuest) {
    // A provider's login button and link mark exclude each other. A Google account sees the Google
    // mark and, if allowed, the Facebook button. When Facebook is not allowed both of its objects
    // are hidden, even for a Facebook account.
    if (FacebookAllowed()) {
        Show(FacebookLoginbtn, accountType != LoginType::Facebook);
        Show(FacebookLinkBtn, accountType == LoginType::Facebook);
    } else {
        Show(FacebookLoginbtn, false);
        Show(FacebookLinkBtn, false);
    }
    Show(GoogleLoginbtn, accountType != LoginType::Google);
    Show(GoogleLinkBtn, accountType == LoginType::Google);
    for (const Ref<GameObject>* hidden : {&TwitterLoginbtn, &TwitterLinkBtn, &AppleLoginbtn, &AppleLinkBtn,
                                          &GameCenterLoginbtn, &GameCenterLinkBtn})
        Show(*hidden, false);
    Show(GuestLoginBtn, showGuest);
    // Has to come last: the grid leaves out hidden children, so it must see the final choice to
    // close the gaps.
    if (engine::ui::UIGrid* grid = SNSListGrid.get()) grid->Reposition();
}

void AccountButtonSet::Build(GameObject* parent, std::function<void(LoginType)> onClick) {
    // One column of buttons, laid about the panel's centre whatever number shows.
    engine::ui::UIGrid* grid =
        Build::Grid(parent, "SNSListGrid", 380.0f, 90.0f, 0, engine::ui::UIGrid::Arrangement::Vertical);
    grid->pivot = engine::ui::Pivot::Center;
    grid->hideInactive = true;
    SNSListGrid = grid;
    // All the login buttons share this one handler. Each click closure owns a share of it, so it
    // lives as long as a button can still be clicked.
    auto shared = std::make_shared<std::function<void(LoginType)>>(std::move(onClick));
    auto login = [&](const char* name, const char* caption, LoginType type) -> GameObject* {
        UIButton* btn = Build::Button(grid, name, caption, 360, 80, 2);
        // The type is captured by value, since the parameters of login are gone when the click
        // comes. An empty handler makes the click do nothing.
        btn->onClick.emplace_back([shared, type] {
            if (*shared) (*shared)(type);
        });
        return btn->gameObject();
    };
    // Every button is built, even for providers that Layout keeps hidden, so what shows is decided
    // in Layout alone.
    FacebookLoginbtn = login("FacebookLoginbtn", "Facebook", LoginType::Facebook);
    TwitterLoginbtn = login("TwitterLoginbtn", "Twitter", LoginType::Twitter);
    GoogleLoginbtn = login("GoogleLoginbtn", "Google", LoginType::Google);
    GameCenterLoginbtn = login("GameCenterLoginbtn", "Game Center", LoginType::GameCenter);
    AppleLoginbtn = login("AppleLoginbtn", "Apple", LoginType::Apple);
    GuestLoginBtn = login("GuestLoginBtn", "Guest", LoginType::Guest);
    // A link mark stands where its provider's button would be: a plain sprite, not a button.
    auto mark = [&](const char* name) -> GameObject* {
        return Build::Sprite(grid, name, "btn_linked", 360, 80, 2)->gameObject();
    };
    FacebookLinkBtn = mark("FacebookLinkBtn");
    TwitterLinkBtn = mark("TwitterLinkBtn");
    GoogleLinkBtn = mark("GoogleLinkBtn");
    GameCenterLinkBtn = mark("GameCenterLinkBtn");
    AppleLinkBtn = mark("AppleLinkBtn");
}

// ---- Shared login steps ----------------------------------------------------------------------------

namespace AccountLogin {

void ProviderButton(LoginType type, bool firstLoginPanel,
                    const std::function<void(LoginType)>& duplicateLogin) {
    // Set before any branch, because later steps read it: LoginAfterLogout falls back on it, and
    // UILinkAccountPopup::AfterLogOut logs in with it.
    CFunc::Login.TargetLoginType = type;
    if (firstLoginPanel) {
        TitleLogin::VXLoginTypeProc(type, NewRequest(EUtil::AfterLoginSuccess::Auth));
        return;
    }
    // A guest who presses Google is linked to Google and stays logged in to this point. A Facebook
    // account, or no login info at all, goes on to duplicateLogin instead.
    if (CFunc::Login.AccessLoginInfo && CFunc::Login.AccessLoginInfo->LoginType == LoginType::Guest) {
        TitleLogin::OnLinkSNSWithFirebaseAuth(type);
        return;
    }
    if (duplicateLogin) duplicateLogin(type);
}

void LoginAfterLogout(LoginType& duplicateLoginType, EUtil::AfterLoginSuccess afterSuccess) {
    // Before means that no type has been stored yet. The parameter is a reference, so with Google
    // as the target the caller's field changes from Before to Google.
    if (duplicateLoginType == LoginType::Before) duplicateLoginType = CFunc::Login.TargetLoginType;
    TitleLogin::VXLoginTypeProc(duplicateLoginType, NewRequest(afterSuccess));
}

}  // namespace AccountLogin

// ---- UIPopup_Account ---------------------------------------------------------------------------------

UIPopup_Account* UIPopup_Account::Build(GameObject& panel) {
    panel.set_layer(Build::kUILayer);
    auto* self = panel.AddComponent<UIPopup_Account>();
    // Replaces whatever panel was registered, whereas Awake only fills an empty slot.
    g_panel = self;
    Build::Collider(Build::Sprite(panel, "BG", "popup_window", 900, 600, 0));
    self->buttons.Build(&panel, self);
    UIButton* exit = Build::Button(panel, "ExitBtn", "X", 70, 70, 3);
    exit->transform()->set_localPosition(engine::Vector3(410.0f, 260.0f, 0.0f));
    // The panel does not hide itself, because the title controls when it shows. Without a title
    // the click does nothing.
    exit->onClick.emplace_back(self, [] {
        if (UITitle* title = UITitle::GetInst()) title->AccountCloseBtn();
    });
    self->ExitBtn = exit->gameObject();
    return self;
}

UIPopup_Account* UIPopup_Account::Current() {
    return g_panel.get();
}

void UIPopup_Account::Awake() {
    if (!g_panel.get()) g_panel = this;
}

void UIPopup_Account::OnDestroy() {
    // Only the registered panel may clear the slot; an older panel destroyed late would otherwise
    // unregister its successor.
    if (g_panel.get() == this) g_panel.reset();
}

void UIPopup_Account::Init() {
    const LoginType type = TitleLogin::GetBeforeLoginType();
    // On a first login there is no way to close the panel, so the player has to pick an account
    // type.
    Show(ExitBtn, !TitleLogin::IsFirstLogin());
    buttons.Layout(type, true);
}

// The Ref lets the callback skip a panel that has been destroyed.
void UIPopup_Account::ProviderLogin(LoginType type) {
    Ref<UIPopup_Account> self(this);
    AccountLogin::ProviderButton(type, TitleLogin::IsFirstLogin(), [self](LoginType t) {
        if (UIPopup_Account* p = self.get()) p->OnDuplicateLogin(t, false);
    });
}

void UIPopup_Account::OnClick_FaceBookLogin() {
    ProviderLogin(LoginType::Facebook);
}
void UIPopup_Account::OnClick_GoogleLogin() {
    ProviderLogin(LoginType::Google);
}
void UIPopup_Account::OnClick_AppleIOSLogin() {
    ProviderLogin(LoginType::Apple);
}
void UIPopup_Account::OnClick_GameCenterIOSLogin() {
    ProviderLogin(LoginType::GameCenter);
}

// Starts no login and leaves TargetLoginType as it was.
void UIPopup_Account::OnClick_TwitterLogin() {
    UINotice_Popup::SetActive(true, "");
}

void UIPopup_Account::OnClick_GuestLogin() {
    CFunc::Login.TargetLoginType = LoginType::Guest;
    Ref<UIPopup_Account> self(this);
    // On a first login there is no account to log out of, so a yes logs in directly.
    if (TitleLogin::IsFirstLogin()) {
        UICommonPopup::SetActive(
            true,
            [] { TitleLogin::VXLoginTypeProc(LoginType::Guest, NewRequest(EUtil::AfterLoginSuccess::Auth)); },
            nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get("Txt_New_Guest_Account_Alret"),
            EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }
    // The key changes only the wording of the question; a yes leads to the same logout and guest
    // login in both cases.
    const char* key = TitleLogin::GetBeforeLoginType() == LoginType::Guest
                          ? "Txt_ExistAccountDelete_NewAccountLogin"
                          : "Txt_Logout_NewAccountLogin";
    UICommonPopup::SetActive(
        true,
        [self] {
            if (UIPopup_Account* p = self.get()) p->OnDuplicateLogin(LoginType::Guest, false);
        },
        nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get(key),
        EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UIPopup_Account::OnDuplicateLogin(LoginType loginType, bool conflictCheck) {
    (void)conflictCheck;
    // Stored before the logout starts. In the reverse order, a logout that finished at once would
    // let AfterLogOut log in with the old type.
    duplicateLoginType = loginType;
    TitleLogin::OnLogoutProc();
}

void UIPopup_Account::AfterLogOut() {
    AccountLogin::LoginAfterLogout(duplicateLoginType, EUtil::AfterLoginSuccess::Auth);
}
