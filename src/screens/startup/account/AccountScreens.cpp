/*
 * Connects the login road to the world, account and language screens by filling the hook tables of
 * WebApiManager, UITitle, TitleLogin and EscapeSender, after registering the screens' templates.
 * The hooks capture nothing and look their screen up when they run, so none of them keeps a
 * pointer to a popup that may since be gone. Replies from the network, the title and the log-out
 * enter the popups through these hooks. The AccountRows helpers serve the popups' contents with
 * texts, toggles, portraits and list refills, and the portrait depends on a hook set from outside.
 */
#include "screens/startup/account/AccountScreens.h"

#include <string>
#include <utility>

#include "base/CsFormat.h"
#include "core/HookRegistry.h"
#include "screens/startup/account/UIAccountPopup.h"
#include "screens/startup/account/UIAccountRemoveCheckPopup.h"
#include "screens/startup/account/UILanguage.h"
#include "screens/startup/account/UILanguagePopup.h"
#include "screens/startup/account/UILinkAccountPopup.h"
#include "screens/startup/account/UIPopup_Account.h"
#include "screens/startup/account/UISelectServerPopup.h"
#include "enums/SystemEnums.h"
#include "screens/startup/title/TitleLogin.h"
#include "screens/startup/title/UITitle.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIToggle.h"
#include "net/WebApiManager.h"
#include "state/LoginRecords.h"
#include "data/StateServices.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UIScrollView3.h"

// The table is made at the first call and every caller shares it, so a hook may be set before or
// after the screens register.
AccountScreenHooks& AccountScreenHooks::Get() {
    static AccountScreenHooks hooks;
    return hooks;
}

void AccountScreenHooks::ResetForTests() {
    // Assigning a fresh table empties the hook, and SetPortrait then draws nothing until it is set
    // again.
    Get() = AccountScreenHooks{};
}

namespace AccountRows {

std::string LevelText(int32_t exp) {
    int32_t level = 0;
    // An unset hook and an experience value without a row both end at level 0, shown as "LV.0"; a
    // hook that answers 12 gives "LV.12".
    if (const auto& hook = qoDB::StateServices::hooks().userLevel) level = hook(exp).value_or(0);
    return base::CsFormat::Format("LV.{0}", level);
}

std::string WorldName(const std::shared_ptr<qoDB::WorldInfoUserData>& entry) {
    // An entry can exist without its World, so both are tested before the name key is read.
    if (!entry || !entry->World) return {};
    return qoLocalization::Get(entry->World->Name);
}

void SetToggle(const engine::Ref<engine::ui::UIToggle>& toggle, bool on) {
    if (engine::ui::UIToggle* t = toggle.get()) t->Set(on);
}

void SetPortrait(engine::ui::UITexture* tex, int32_t portrait) {
    // With a portrait of 0 or less the texture is left as it is, not cleared.
    if (!tex || portrait <= 0) return;
    if (const auto& hook = AccountScreenHooks::Get().setPortraitIcon) hook(tex, portrait);
}

void RefillList(UIScrollView3* list, const UIPopupAttribute& row, int32_t count,
                std::function<void(UIScrollView3Item*)> onUpdate) {
    if (!list) return;
    // Rows go at once: a row left until the end of the frame would still answer clicks.
    for (const auto& item : list->items) {
        if (UIScrollView3Item* r = item.get()) {
            r->gameObject()->SetActive(false);
            engine::Object::Destroy(r->gameObject());
        }
    }
    // The template must be set before Initialize, which is given the row count and the callback
    // that fills the rows. The callback is handed over to the list, so it should not hold a bare
    // pointer to a popup that can go away first.
    list->SetPrefab(row.bundleType, row.templateName);
    list->Initialize(count, std::move(onUpdate));
}

std::string FormatText(std::string_view key, std::string_view arg) {
    const std::string format = qoLocalization::Get(key);
    // The format comes from the localized texts, so a faulty translation is caught here: it costs
    // the filled-in value but not the screen that shows it.
    try {
        return base::CsFormat::Format(format, arg);
    } catch (const base::FormatError& e) {
        Debug::LogError("The text of " + std::string(key) + " is no format for one value: " + e.what());
        return format;
    }
}

}  // namespace AccountRows

namespace {
using LoginType = EUtil::LoginType;
}

// For the attribute {"popup", "UIAccountPopup"} the key is "popup/UIAccountPopup". Registration
// builds its keys here too, so the form is kept in one place.
std::string AccountTemplates::Key(const UIPopupAttribute& attribute) {
    std::string key(attribute.bundleType);
    key.append("/").append(attribute.templateName);
    return key;
}

// A new screen's template function has to be added to this list to be registered with the others
// at start-up.
void AccountTemplates::All() {
    SelectServerPopup();
    AccountPopup();
    LinkAccountPopup();
    AccountRemovePopup();
    AccountRemoveCheckPopup();
    Language();
    LanguagePopup();
    LanguageChangePopup();
    VoiceChangePopup();
}

void RegisterAccountScreens() {
    // Templates come before the hooks, so that a hook that opens a popup finds its template
    // registered.
    AccountTemplates::All();

    // World selection and the deletion check, opened by the world-list reply.
    WebApiManager::Hooks& web = WebApiManager::hooks();
    web.openSelectServerPopup = [] { UISelectServerPopup::Open(); };
    web.openAccountRemoveCheckPopup = [] { UIAccountRemoveCheckPopup::Open(); };
    // The login type crosses this hook as a plain integer and becomes the enum again here without
    // a range check, so the sender must pass the value of a LoginType.
    web.titleAccountOnDuplicateLogin = [](int32_t type, bool flag) {
        if (UIPopup_Account* panel = UIPopup_Account::Current())
            panel->OnDuplicateLogin(static_cast<LoginType>(type), flag);
    };
    web.accountPopupOpen = [] { return UIAccountPopup::GetActive(); };
    web.accountPopupOnDuplicateLogin = [](int32_t type, bool flag) {
        if (UIAccountPopup* popup = UIAccountPopup::GetInst())
            popup->OnDuplicateLogin(static_cast<LoginType>(type), flag);
    };
    web.accountPopupClose = [] {
        if (UIAccountPopup* popup = UIAccountPopup::GetInst()) popup->OnClick_Close();
    };
    // The same popup opens from two kinds of data, world lists or a pair of user records; the
    // argument types choose the InitUI overload.
    web.openLinkAccountPopup = [](const WebApiManager::WorldList_& load,
                                  const WebApiManager::WorldList_& cur) {
        UILinkAccountPopup::InitUI(load, cur);
    };
    web.openLinkAccountPopupCompare = [](const std::shared_ptr<qoDB::UserCompare>& load,
                                         const std::shared_ptr<qoDB::UserCompare>& cur) {
        UILinkAccountPopup::InitUI(load, cur);
    };

    // The title screen's account panel and world button.
    UITitle::Links& title = UITitle::links();
    // The panel is built into an object the title supplies, not opened as a popup, which is why
    // the hooks below reach it through Current().
    title.buildAccountPanel = [](engine::GameObject& panel) { UIPopup_Account::Build(panel); };
    title.accountPanelInit = [] {
        if (UIPopup_Account* panel = UIPopup_Account::Current()) panel->Init();
    };
    title.accountPanelAfterLogOut = [] {
        if (UIPopup_Account* panel = UIPopup_Account::Current()) panel->AfterLogOut();
    };
    title.openSelectServerPopup = [] { UISelectServerPopup::Open(); };

    // The login family's answers that land in the account popups.
    TitleLogin::LoginLinks& login = TitleLogin::loginLinks();
    login.accountPopupOpen = [] { return UIAccountPopup::GetActive(); };
    login.accountPopupInit = [] {
        if (UIAccountPopup* popup = UIAccountPopup::GetInst()) popup->Init();
    };
    // Second half of a provider change: OnDuplicateLogin stored the chosen type and started the
    // log-out, and this call lets the popup log in with that type.
    login.accountPopupAfterLogOut = [] {
        if (UIAccountPopup* popup = UIAccountPopup::GetInst()) popup->AfterLogOut();
    };
    login.accountPopupClose = [] {
        if (UIAccountPopup* popup = UIAccountPopup::GetInst()) popup->OnClick_Close();
    };
    login.linkAccountPopupOpen = [] { return UILinkAccountPopup::GetActive(); };
    login.linkAccountPopupAfterLogOut = [] {
        if (UILinkAccountPopup* popup = UILinkAccountPopup::GetInst()) popup->AfterLogOut();
    };
    login.linkAccountPopupClose = [] { UILinkAccountPopup::SetActive(false); };

    // The back key: the first-start popup keeps it (the handler reminds the player to choose);
    // the language list confirms.
    EscapeSender::Neighbours& keys = EscapeSender::neighbours();
    keys.languagePopupOpen = [] { return UILanguagePopup::GetActive(); };
    // An instance can exist while its screen is hidden, so both are checked. True is returned only
    // when the screen was showing and its button was pressed.
    keys.languageScreenButton = [] {
        UILanguage* screen = UILanguage::GetInst();
        if (!screen || !UILanguage::GetActive()) return false;
        screen->OnBtnClick();
        return true;
    };
}

TOV_HOOK_STRUCT("AccountScreenHooks", AccountScreenHooks::Get(),
                setPortraitIcon);
