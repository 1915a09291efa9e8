/*
 * Builds the title screen in code and runs it from its start to the hand-over after the game
 * login. Initialize clears an old socket, fills the texts and calls LoginAuth, which logs in
 * through TitleLogin or opens the account panel on a first login. Answers come back through the
 * hooks that RegisterTitle sets, and AfterServerList, LoginProcessFail and AfterMaintenance then
 * offer the touch button. A touch runs IntoGame, which asks for the world list or goes on to
 * SocketAndLogin, depending on CFunc::Login.Maintenance_Status. The game login's reply ends in
 * AfterLoginDetail, which plays the closing sequence and sends the chat join.
 */
#include "screens/startup/title/UITitle.h"

#include <cctype>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "core/CFunc_LoginState.h"
#include "core/HookRegistry.h"
#include "core/LocalSettingKeys.h"
#include "flow/Managers.h"
#include "sound/SoundManager.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "sound/qoPlaySound.h"
#include "screens/startup/startload/StartLoading.h"
#include "screens/startup/title/TitleLogin.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/UILayout.h"
#include "core/NetUtil.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/WebApiManager.h"
#include "state/LoginRecords.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/qoTables.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UIPopupBase.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Build;
using engine::ui::UIButton;
using engine::ui::UILabel;

namespace {

// Handed to UILoadingPopup both by Initialize and by an automatic login in LoginAuth, so the two
// calls agree on the limit.
constexpr float kTitleSpinnerLimit = 30.0f;

// Maps channels of 0 to 255 onto the engine's 0 to 1: 255 gives 1.0 and 213 gives about 0.835.
// Nothing is clamped, so the caller has to stay in the range.
engine::Color Bytes(int r, int g, int b, int a) {
    return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                         static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f);
}

// A text with one value; a text that is no format for it is logged and shown unfilled.
std::string Fill(const std::string& format, std::string_view value) {
    // The format is a localised text picked at run time, so a bad placeholder may turn up in one
    // language alone. Catching the exception here lets EmailClick still open its mail, with that
    // one line unfilled.
    try {
        return base::CsFormat::Format(format, value);
    } catch (const std::exception& e) {
        Debug::LogError("UITitle: the text \"" + format + "\" is no format for one value: " + e.what());
        return format;
    }
}

// The event parameter is worked out only when an analytics hook is set; without one the event is
// dropped silently.
void TitleAnalytics(const std::string& name) {
    if (const auto& send = TitleLogin::loginLinks().analytics)
        send(name, {{"af_param_1", TitleLogin::TitleEventParam()}});
}

// Null while the managers do not exist, so a caller has to test the result before using it.
WebApiManager* TitleWeb() {
    return Managers::IsInstance() ? Managers::I()->WebMgr() : nullptr;
}

}  // namespace

// =====================================================================================
// Template
// =====================================================================================

void BuildUITitle(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 1);
    // The component is added before the objects below are built, because the buttons bind to its
    // methods and its references are filled in along the way.
    UITitle* t = root.AddComponent<UITitle>();

    // Hands the object back after switching it off, so that building, hiding and storing it fit in
    // one expression.
    auto hidden = [](GameObject* go) {
        go->SetActive(false);
        return go;
    };
    // The closing number rises with what has to lie on top: title art 0, cut scene 1, logos 2,
    // touch button 3, then 6 for the corner texts and buttons. A new element that must stay
    // clickable needs a number above the touch button's 3, since that button fills the screen.
    t->gTitle = Build::Sprite(root, "gTitle", "title_bg", 1280, 720, 0)->gameObject();
    GameObject* logo = Build::Child(root, "gLogo");
    UILayout::Anchor(logo, engine::ui::Pivot::Top, {0.0f, -160.0f});
    t->gLogo = logo;
    // Both logos start hidden, since the language is not known while the template is built;
    // SetTitleLogo shows one of them later.
    t->LogoKorea = hidden(Build::Sprite(logo, "LogoKorea", "title_logo_kr", 600, 250, 2)->gameObject());
    t->LogoEng = hidden(Build::Sprite(logo, "LogoEng", "title_logo_en", 600, 250, 2)->gameObject());
    t->gCutScene = hidden(Build::Sprite(root, "gCutScene", "title_cutscene", 1280, 720, 1)->gameObject());
    t->gVFX = hidden(Build::Child(root, "gVFX"));
    t->aCameraAnim = hidden(Build::Child(root, "aCameraAnim"));

    GameObject* sound = Build::Child(root, "tSound");
    t->tSound = sound->AddComponent<qoVoiceSound>();

    // The touch button covers the screen below the other buttons. It shows once a login has
    // completed: shown from the start, a touch before the screen's own start (which hides it and
    // opens the spinner) would ask for the world list before any login, with no member id.
    t->gTouchBtn = hidden(Build::At(Build::Button(root, "gTouchBtn", "Touch to Start", t,
                                                  &UITitle::OnTouchMyServerStart, 1280, 720, 3),
                                    {0.0f, 0.0f, 0.0f})
                              ->gameObject());
    UILabel* id = Build::Label(root, "gObjID", "", 22);
    UILayout::Anchor(id, engine::ui::Pivot::BottomLeft, {16.0f, 12.0f});
    id->set_depth(6);
    t->gObjID = id;
    UILabel* version = Build::Label(root, "gVersion", "", 22);
    UILayout::Anchor(version, engine::ui::Pivot::BottomRight, {-16.0f, 12.0f});
    version->set_depth(6);
    t->gVersion = version;

    UIButton* server =
        Build::Button(root, "obj_BtnServer", "", t, &UITitle::OnClick_Server, 360, 70, 6);
    // Centred above the bottom edge, clear of the id and version lines.
    UILayout::Anchor(server, engine::ui::Pivot::Bottom, {0.0f, 95.0f});
    t->obj_BtnServer = server->gameObject();
    // The sprite at 7 and the name at 8 stack on the button's own 6. The name stays empty until
    // AfterServerList or LoginProcessFail writes it.
    engine::ui::UISprite* check = Build::Sprite(server, "serverCheck", "title_server", 360, 70, 7);
    t->serverCheck = check;
    UILabel* name = Build::Label(server, "serverName", "", 26);
    name->set_depth(8);
    t->serverName = name;

    // The account and support buttons in the top-right corner.
    UIButton* account = Build::Button(root, "obj_BtnAccount", "Account", t, &UITitle::AccountBtn, 160, 70, 6);
    UIButton* support = Build::Button(root, "EmailBtn", "Support", t, &UITitle::EmailClick, 160, 70, 6);
    t->obj_BtnAccount = account->gameObject();
    UILayout::Row({support, account}, UILayout::PointOf(engine::ui::Pivot::TopRight, {}, {UILayout::kWidth, UILayout::kHeight}) +
                                          engine::Vector3(-190.0f, -55.0f, 0.0f),
                  180.0f);

    // The account-type panel above everything else of the screen; its owner fills it.
    GameObject* panel = Build::Child(root, "UIPopup_Account");
    Build::Panel(panel, 20);
    panel->SetActive(false);
    t->UIPopup_Account = panel;
    // The hook is read while the template is being built, so it has to be set before that; set
    // afterwards, it leaves this screen's panel empty.
    if (const auto& build = UITitle::links().buildAccountPanel) build(*panel);
}

TOV_UI_POPUP_TEMPLATE(UITitle, BuildUITitle);  // "login/UITitle"

// =====================================================================================
// Static operations
// =====================================================================================

UITitle::Links& UITitle::links() {
    // A function-local static is built at the first call, so code that runs during static
    // initialisation can already set or list the hooks, whatever the order of the source files.
    static Links l;
    return l;
}

// =====================================================================================
// Start
// =====================================================================================

void UITitle::OnStartAfter() {
    Initialize();
    // The flags are tested in order and the first one set wins. IsBGM_Origin is true by default,
    // so an event track plays only once that flag is cleared; with all three off, no track is
    // requested.
    std::optional<CM_SOUND> music;
    if (IsBGM_Origin)
        music = CM_SOUND::BGM_TITLE;
    else if (IsBGM_Event01)
        music = CM_SOUND::BGM_TITLE_EVENT01;
    else if (IsBGM_Event02)
        music = CM_SOUND::BGM_TITLE_EVENT02;
    if (music && Managers::IsInstance()) {
        if (SoundManager* s = Managers::I()->Sound()) s->BgmSoundPlay(*music);
    }
}

// The order matters: the touch button and the account panel are hidden before LoginAuth runs,
// because on a first login LoginAuth opens that panel, and hiding it afterwards would leave the
// player with nothing to press.
void UITitle::Initialize() {
    // A socket left from an earlier session is destroyed before the new login begins.
    if (Managers::IsInstance() && Managers::I()->Socket()) {
        if (SocketManager* socket = Managers::I()->SocketMgr()) socket->SocketIODestroy();
    }
    // With nothing stored the label reads just "ID:". IntoGame writes a placeholder under the same
    // key at the first touch, and szMemID picks it up the next time Initialize runs.
    szMemID = CFunc::GetLocalMemoryString(LocalSettingKeys::memKey, "");
    SetText(gObjID, "ID:" + szMemID);
    SetText(gVersion, StartLoading::VerInfo() + "_cv" + NetUtil::ClientVersion);

    TouchBtnOn(false);
    Show(gCutScene, false);
    Show(UIPopup_Account, false);
    if (links().videoPlayCloseV) links().videoPlayCloseV();
    UILoadingPopup::SetActive(true, kTitleSpinnerLimit, false, 0);

    LoginAuth();

    // A missing setting is passed on as Unknown, and CheckUserLanguage settles the result.
    // SetTitleLogo reads the member after its wait, so it has to be filled by then.
    language = CFunc::CheckUserLanguage(static_cast<engine::SystemLanguage>(CFunc::GetLocalMemoryInt(
        LocalSettingKeys::UserLanguage, static_cast<int32_t>(engine::SystemLanguage::Unknown))));
    StartCoroutine(SetTitleLogo());
    TitleAnalytics("af_Title_Start");
}

// Called from Initialize and again from SocketAndLogin when the session id is missing, so it
// cannot rely on a freshly opened screen and sets the spinner itself on both paths. On a first
// login the spinner must go, because the player has to choose an account type in the panel.
void UITitle::LoginAuth() {
    if (TitleLogin::IsFirstLogin()) {
        UILoadingPopup::SetActive(false, 0.0f, false, 0);
        ShowAccountPanel(true);
        return;
    }
    UILoadingPopup::SetActive(true, kTitleSpinnerLimit, false, 0);
    if (UILoadingPopup* spinner = UILoadingPopup::GetInst()) spinner->DepthUp();
    // This point is reached only when a login has completed before, the case VXLoginProc handles
    // automatically. That is why no account type is chosen here and Before is passed.
    auto info = std::make_shared<qoDB::BeforeLoginInfo>();
    info->AfterLoginSuccess = EUtil::AfterLoginSuccess::Auth;
    info->LoginLocation = EUtil::LoginLocation::BeforeTitle;
    info->ConfictCheck = false;
    TitleLogin::VXLoginProc(EUtil::LoginType::Before, info);
}

engine::Routine UITitle::SetTitleLogo() {
    co_await engine::WaitForSeconds{0.6};
    // The language is read after the wait, not when the routine starts. Anything other than
    // Korean, Unknown included, gets the English logo.
    const bool korean = language == engine::SystemLanguage::Korean;
    Show(LogoKorea, korean);
    Show(LogoEng, !korean);
}

// =====================================================================================
// Touch and the game login
// =====================================================================================

void UITitle::TouchBtnOn(bool on) {
    Show(gTouchBtn, on);
}

void UITitle::TouchToBtnOn() {
    TouchBtnOn(true);
}

// A missing button object counts as not shown.
bool UITitle::TouchShown() const {
    const GameObject* g = gTouchBtn.get();
    return g && g->activeSelf();
}

// Reached from the touch button and from the socket's titleServerStart hook, so the guards sit
// here and cover both. While the loading popup is up the call is dropped, which keeps a second
// touch from starting the same work twice. Test mode plays its sequence and sends no login.
void UITitle::OnTouchMyServerStart() {
    if (UILoadingPopup::GetActive()) return;
    if (isTestMoode) {
        StartCoroutine(TestModeTouch());
        return;
    }
    // A world counts as missing in three cases: no record, a record without a World, or a World
    // with an empty WID. With status 1 that opens the world selection; with another status
    // IntoGame goes ahead, since it asks for the world list itself.
    const auto& world = CFunc::Login.SelectServer;
    const bool noWorld = !world || !world->World || world->World->WID.empty();
    if (CFunc::Login.Maintenance_Status == 1 && noWorld) {
        if (links().openSelectServerPopup) links().openSelectServerPopup();
        return;
    }
    StartCoroutine(IntoGame());
}

engine::Routine UITitle::IntoGame() {
    dModel = CFunc::GetLocalMemoryString(LocalSettingKeys::memKey, "");
    if (dModel.empty()) {
        // Before any game login the device carries a placeholder name.
        dModel = "play_" + std::to_string(CFunc::Now().Ticks());
        // Stored at once, so later touches and starts reuse this name; otherwise each one would
        // make a new name from the current tick count.
        CFunc::SetLocalMemoryString(LocalSettingKeys::memKey, dModel);
    }
    Debug::Log("deviceModel : " + dModel, DLogType::Log);
    // Hidden before a request goes out, so the player cannot send a second one. The replies
    // AfterServerList, LoginProcessFail and AfterMaintenance bring the button back.
    TouchBtnOn(false);
    if (CFunc::Login.Maintenance_Status == 1) {
        SocketAndLogin();
    } else if (WebApiManager* web = TitleWeb()) {
        web->WorldList();
    }
    // Nothing above waits, so this statement is what makes the function a coroutine that
    // StartCoroutine can take.
    co_return;
}

// Without a connection this only starts the socket and returns, sending no login itself. With one,
// it sends the game login using the session id kept in BeforeLoginInfo_.
void UITitle::SocketAndLogin() {
    if (!CFunc::Link.isConnecting) {
        // Cleared before the socket starts, so the flag of an earlier reconnect does not carry
        // over into this connection.
        CFunc::Link.IsReconnectLogin = false;
        if (Managers::IsInstance()) Managers::I()->SocketStart();
        return;
    }
    // A missing record gives an empty string, so it takes the same path below as a record whose id
    // is still empty.
    const std::string session =
        CFunc::Login.BeforeLoginInfo_ ? CFunc::Login.BeforeLoginInfo_->EnterUserID : std::string();
    if (session.empty()) {
        // No login-server session yet (a touch offered by a maintenance answer before the login
        // ended): the game login would go without its key, so the login runs again first.
        Debug::LogError("SocketAndLogin: no session id yet; logging in again");
        LoginAuth();
        return;
    }
    if (SocketManager* socket = Managers::CurrentSocket())
        socket->SendGameLoginRe(session, "");
}

// Plays the sequence alone: one second of camera animation and effects, then the cut scene in
// place of the title art for nine more. Nothing is sent to a server.
engine::Routine UITitle::TestModeTouch() {
    TouchBtnOn(false);
    Show(aCameraAnim, true);
    Show(gVFX, true);
    co_await engine::WaitForSeconds{1.0};
    Show(gCutScene, true);
    Show(gTitle, false);
    co_await engine::WaitForSeconds{9.0};
}

// =====================================================================================
// Buttons
// =====================================================================================

void UITitle::AccountBtn() {
    // The touch button covers the screen, so it is put away while the account is being changed;
    // AccountCloseBtn shows it again.
    TouchBtnOn(false);
    // The popup keeps the callback and may outlast this screen. The reference yields null once the
    // title is gone, where a captured raw pointer would dangle.
    Ref<UITitle> self(this);
    UICommonPopup::SetActive(
        true,
        [self] {
            if (UITitle* t = self.get()) t->CheckConvertPaidOk_OnClick();
        },
        nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, qoLocalization::Get("Txt_Account_Change_Desc"),
        EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UITitle::CheckConvertPaidOk_OnClick() {
    ShowAccountPanel(true);
}

void UITitle::OnClick_Connection() {
    ShowAccountPanel(true);
}

void UITitle::AccountCloseBtn() {
    TouchBtnOn(true);
    ShowAccountPanel(false);
}

void UITitle::OnClick_Server() {
    // The world can be changed here only with status 1; a press in any other status is ignored.
    if (CFunc::Login.Maintenance_Status != 1) return;
    if (links().openSelectServerPopup) links().openSelectServerPopup();
}

std::string UITitle::EscapeURL(std::string_view text) {
    std::string out;
    // The bytes are taken as unsigned because std::isalnum is undefined for negative values and a
    // negative byte would print more than two hex digits. UTF-8 text is escaped byte by byte: "é"
    // is C3 A9 and becomes "%C3%A9", and a line break becomes "%0A".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
            out.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            out += "%20";
        } else {
            // Room for the percent sign, two digits and the terminating zero.
            char hex[4];
            std::snprintf(hex, sizeof(hex), "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// Commas are left out of the player name, so "a,b" is sent as "ab". The localised lines are not in
// numeric order: 01 and 02 come first, then 05 with the name, 03 with the server version and 04
// with the device.
void UITitle::EmailClick() {
    std::string memId;
    for (char c : szMemID)
        if (c != ',') memId.push_back(c);
    const std::string device = engine::Device::deviceModel() + "|" + engine::Device::deviceUniqueIdentifier();
    std::string body = qoLocalization::Get("Lab_CS_Desc_01");
    body += " \n\n\n\n________\n";
    body += qoLocalization::Get("Lab_CS_Desc_02");
    body += "\n";
    body += Fill(qoLocalization::Get("Lab_CS_Desc_05"), memId);
    body += "\n";
    body += Fill(qoLocalization::Get("Lab_CS_Desc_03"), NetUtil::ServerVersion);
    body += "\n";
    body += Fill(qoLocalization::Get("Lab_CS_Desc_04"), device);
    body += "\n________";
    // Subject and body are escaped separately, because the "?", "&" and "=" between them must stay
    // as they are. An unescaped "&" in a translated text would cut the body short.
    const std::string url = "mailto:" + SupportMailAddress +
                            "?subject=" + EscapeURL(qoLocalization::Get("Lab_CS_Tit")) +
                            "&body=" + EscapeURL(body);
    if (links().openURL)
        links().openURL(url);
    else
        engine::Device::OpenURL(url);
}

// =====================================================================================
// The account panel
// =====================================================================================

void UITitle::ShowAccountPanel(bool show) {
    // The panel is switched on before its Init runs, and Init runs again at each showing; hiding
    // runs nothing further.
    Show(UIPopup_Account, show);
    if (show && links().accountPanelInit) links().accountPanelInit();
}

bool UITitle::AccountPanelShown() const {
    const GameObject* p = UIPopup_Account.get();
    return p && p->activeSelf();
}

bool UITitle::EscapeAccountPanel() {
    // An open message box takes the key first.
    if (UICommonPopup::GetActive() || !AccountPanelShown()) return false;
    // On a first login the key is used up but the panel stays, since AccountCloseBtn would offer
    // the touch button before any login. True tells the caller that the key has been handled.
    if (!TitleLogin::IsFirstLogin()) AccountCloseBtn();
    return true;
}

// =====================================================================================
// Replies
// =====================================================================================

void UITitle::AfterServerList() {
    // The flag is kept per account, its key being the prefix followed by the member id. Without
    // login information the bare prefix is the key.
    const std::string member = CFunc::Login.AccessLoginInfo ? CFunc::Login.AccessLoginInfo->MemberID : std::string();
    CFunc::SetLocalMemoryBool(std::string(LocalSettingKeys::FirstServerSelect_) + member, false);
    // Shown before the world is checked, so a player without a chosen world can still touch and,
    // with status 1, reach the world selection. In that case the colour and name of the world
    // button stay as they were.
    TouchToBtnOn();
    const auto& world = CFunc::Login.SelectServer;
    if (!world || !world->World) return;
    if (auto* check = serverCheck.get()) check->set_color(Bytes(255, 246, 228, 213));
    SetText(serverName, qoLocalization::Get(world->World->Name));
}

// The touch button comes back on failure too, so the player can try again; the world button turns
// red and says that no world is selected.
void UITitle::LoginProcessFail() {
    TouchBtnOn(true);
    if (auto* check = serverCheck.get()) check->set_color(Bytes(255, 37, 0, 213));
    SetText(serverName, qoLocalization::Get("Txt_sever_no_select"));
}

void UITitle::AfterMaintenance() {
    TouchBtnOn(true);
}

std::string UITitle::TitleVoiceOf(int32_t unitId) {
    const std::optional<UnitStoryMetaData> story =
        UnitFormulas::GetUnitStoryData(unitId, EUtil::CostumeCheck::MyCheck, 0, false);
    // An empty text tells AfterLoginDetail to play no voice.
    return story ? UnitFormulas::GetUnitStoryMetaDialogue(EUtil::DialogueType::Title, *story) : std::string();
}

void UITitle::AfterLogin(const SocketIOEvent&, bool) {
    // The login has gone through, so neither the account nor the world may be changed while the
    // closing sequence runs.
    Show(obj_BtnAccount, false);
    Show(obj_BtnServer, false);
    StartCoroutine(AfterLoginDetail());
}

engine::Routine UITitle::AfterLoginDetail() {
    const std::vector<UnitMetaData> units = UnitDataBase::GetTotalUnits();
    if (!units.empty()) {
        int32_t pick = CFunc::Range(0, static_cast<int32_t>(units.size()));
        // An index outside the list falls back to the first unit: with five units, a result of 5
        // would become 0. The empty list is ruled out above, so index 0 exists.
        if (pick < 0 || pick >= static_cast<int32_t>(units.size())) pick = 0;
        const std::string voice = TitleVoiceOf(units[pick].ID);
        if (!voice.empty() && tSound.get()) CFunc::SetEventVoice(voice, tSound.get());
    }

    // A missing table counts as an unfinished tutorial, and missing options count as no battle cut
    // scene.
    const qoTables* lt = RPro::LT();
    const bool tutorialDone = lt && lt->CompleteTutorials && !lt->CompleteTutorials->empty();
    const TovGameOption* opt = TovGameOption::Inst();
    const bool battleCutScene = opt && opt->PlayBattleCutScene;
    // All three branches wait one second, so the chat join below goes out at the same moment
    // whichever one runs. They differ in the picture: no animation, animation over the title art,
    // or animation after which the art is hidden too, for a player with an unfinished tutorial and
    // the battle cut scene switched on.
    if (!IsAniMode) {
        co_await engine::WaitForSeconds{1.0};
    } else if (tutorialDone || !battleCutScene) {
        Show(aCameraAnim, true);
        Show(gVFX, true);
        Show(gLogo, false);
        co_await engine::WaitForSeconds{1.0};
    } else {
        TouchBtnOn(false);
        Show(aCameraAnim, true);
        Show(gVFX, true);
        Show(gLogo, false);
        co_await engine::WaitForSeconds{1.0};
        Show(gTitle, false);
    }

    if (links().sendChatJoin) links().sendChatJoin(true);
    TitleAnalytics("af_Title_finish");
}

// =====================================================================================
// Start-up wiring
// =====================================================================================

void RegisterTitle() {
    // The hooks set below look the title up when they are called rather than holding a pointer to
    // it, so they can be set before the screen exists and stay valid after it closes.
    engine::Templates::Register("login/UITitle", &BuildUITitle);

    WebApiManager::Hooks& web = WebApiManager::hooks();
    web.titleActive = [] { return UITitle::GetActive(); };
    web.titleAfterServerList = [] {
        if (UITitle* t = UITitle::GetInst()) t->AfterServerList();
    };
    web.titleAfterMaintenance = [] {
        if (UITitle* t = UITitle::GetInst()) t->AfterMaintenance();
    };
    web.titleLoginProcessFail = [] {
        if (UITitle* t = UITitle::GetInst()) t->LoginProcessFail();
    };
    web.afterAuth = [](const std::string& sessionId) { TitleLogin::AfterAuth(sessionId); };
    web.loginInfoReset = [] { TitleLogin::LoginInfoReset(); };
    web.vxLoginTypeProc = [](int32_t type, std::shared_ptr<qoDB::BeforeLoginInfo> info) {
        TitleLogin::VXLoginTypeProc(static_cast<EUtil::LoginType>(type), std::move(info));
    };
    web.swapLogin = [](const std::string& select, const std::string& del, bool deleteNextLogin) {
        TitleLogin::SwapLogin(select, del, deleteNextLogin);
    };
    web.onLogoutProc = [] { TitleLogin::OnLogoutProc(); };
    web.afterMemberOut = [] { TitleLogin::AfterMemberOut(); };
    web.afterMemberOutApple = [] { TitleLogin::AfterMemberOutApple(); };

    SocketHooks& socket = SocketHooks::Get();
    socket.titleActive = [] { return UITitle::GetActive(); };
    socket.titleServerStart = [] {
        if (UITitle* t = UITitle::GetInst()) t->OnTouchMyServerStart();
    };
    SocketManager::loginHooks().afterLogin = [](const SocketIOEvent& e, bool relogin) {
        if (UITitle* t = UITitle::GetInst()) t->AfterLogin(e, relogin);
    };

    // The socket is fetched at the moment of sending, because Initialize may have destroyed the
    // one that existed earlier.
    UITitle::links().sendChatJoin = [](bool afterCheck) {
        if (SocketManager* m = Managers::CurrentSocket())
            m->SendChatJoin(afterCheck);
    };
    TitleLogin::loginLinks().sendLeaveMember = [](bool isApple) {
        if (SocketManager* m = Managers::CurrentSocket())
            m->SendLeaveMember(isApple);
    };

    UI::neighbours().titleSetActive = [](bool open) { UITitle::SetActive(open); };
    // False while the title or its panel is not showing, which leaves the back key to the caller's
    // other rules.
    EscapeSender::neighbours().titleAccountPanel = [] {
        UITitle* t = UITitle::GetInst();
        return t && UITitle::GetActive() && t->EscapeAccountPanel();
    };
}

TOV_HOOK_STRUCT("UITitle::Links", UITitle::links(),
                buildAccountPanel, accountPanelInit, accountPanelAfterLogOut,
                openSelectServerPopup, sendChatJoin, videoPlayCloseV, openURL);
