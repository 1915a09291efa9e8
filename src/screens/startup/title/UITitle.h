// UITitle: the screen of the title scene. It shows the title art, the logo, the version and
// the stored player name, logs the player in (automatically, or through its account-type panel
// on a first login), shows the chosen world and lets the player change it, and on a touch
// connects to the game server and logs in there. When the game login succeeds it plays a short
// title sequence with a unit's voice and hands over to the steps that lead into the lobby.
//
// A start-up screen of the popup framework over the template "UITitle" of the bundle "login",
// which is built in code (BuildUITitle) and registered under "login/UITitle".
//
// Objects a headless script clicks (names below the screen object "UITitle"):
//   "gTouchBtn"        the full-screen touch button ("touch to start")
//   "obj_BtnAccount"   the account button
//   "obj_BtnServer"    the world button
//   "UIPopup_Account"  the account-type panel's object, filled by Links::buildAccountPanel
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "net/SocketIOEvent.h"
#include "ui/framework/UIPopupBase.h"

namespace engine {
class GameObject;
namespace ui {
class UILabel;
class UISprite;
}  // namespace ui
}  // namespace engine
class qoVoiceSound;

class UITitle : public UIPopupBase<UITitle> {
public:
    static constexpr std::string_view kBundle = "login";
    static constexpr std::string_view kTemplate = "UITitle";
    static constexpr UIPopupAttribute Attribute{kBundle, kTemplate};
    static constexpr bool kStartUpScreen = true;
    // The support mail's address: a deployment value.
    static inline std::string SupportMailAddress = "support@example.invalid";

    // What the screen reaches of screens and requests written elsewhere; set at start-up
    // (RegisterTitle). An unset hook does nothing (or answers false).
    struct Links {
        // Fills the account-type panel's object with its component and buttons.
        std::function<void(engine::GameObject& panel)> buildAccountPanel;
        std::function<void()> accountPanelInit;             // UIPopup_Account.Init
        std::function<void()> accountPanelAfterLogOut;      // UIPopup_Account.AfterLogOut
        std::function<void()> openSelectServerPopup;        // UISelectServerPopup opened and Init
        std::function<void(bool afterCheck)> sendChatJoin;  // "chat:join" (RegisterTitle: SocketManager)
        std::function<void()> videoPlayCloseV;              // CFunc.VideoPlayCloseV
        // The open-URL service (the device's when unset).
        std::function<void(const std::string& url)> openURL;
    };
    static Links& links();

    // ---- template objects ----------------------------------------------------------------
    engine::Ref<engine::GameObject> UIPopup_Account;  // the account-type panel's object
    engine::Ref<engine::GameObject> gLogo, LogoKorea, LogoEng, gTitle, gCutScene, gVFX, gTouchBtn,
        obj_BtnAccount, obj_BtnServer;
    engine::Ref<engine::GameObject> aCameraAnim;  // shown while the camera animation plays
    engine::Ref<engine::ui::UILabel> gObjID, gVersion, serverName;
    engine::Ref<engine::ui::UISprite> serverCheck;
    engine::Ref<qoVoiceSound> tSound;
    bool IsBGM_Origin = true;
    bool IsBGM_Event01 = false;
    bool IsBGM_Event02 = false;
    bool IsAniMode = true;
    bool isTestMoode = false;

    // ---- state -------------------------------------------------------------------------------
    std::string szMemID;
    std::string dModel;
    engine::SystemLanguage language = engine::SystemLanguage::Unknown;

    // ---- start ------------------------------------------------------------------------------------
    void Initialize();
    void LoginAuth();
    engine::Routine SetTitleLogo();

    // ---- touch and game login ---------------------------------------------------------------------
    void TouchBtnOn(bool on);
    void TouchToBtnOn();
    void OnTouchMyServerStart();
    engine::Routine IntoGame();
    void SocketAndLogin();

    // ---- buttons --------------------------------------------------------------------------------------
    void AccountBtn();
    void CheckConvertPaidOk_OnClick();
    void OnClick_Connection();
    void AccountCloseBtn();
    void OnClick_Server();
    void EmailClick();
    // The text escaped for a URL, blanks as "%20".
    static std::string EscapeURL(std::string_view text);
    // The title line of the unit, from the story of the costume the player's unit wears, else
    // of the unit's own story; empty without a story.
    static std::string TitleVoiceOf(int32_t unitId);

    // ---- the account panel ------------------------------------------------------------------------------
    // Shows the panel (running its Init) or hides it.
    void ShowAccountPanel(bool show);
    bool AccountPanelShown() const;
    // The back key while the panel is shown: AccountCloseBtn unless it is a first login.
    bool EscapeAccountPanel();

    // ---- replies ------------------------------------------------------------------------------------------
    void AfterServerList();
    void LoginProcessFail();
    void AfterMaintenance();
    // The game login reply while the title is open; neither argument is read.
    void AfterLogin(const SocketIOEvent& e, bool relogin);
    engine::Routine AfterLoginDetail();

    // Whether the touch button is showing.
    bool TouchShown() const;

    void OnStartAfter() override;

private:
    engine::Routine TestModeTouch();
};

// Builds the screen's template (registered as "login/UITitle").
void BuildUITitle(engine::GameObject& root);

// Start-up wiring of the title and the login family: WebApiManager's title and login hooks,
// SocketHooks' title hooks, the UI root's title switch and the back key's account panel rule.
void RegisterTitle();
