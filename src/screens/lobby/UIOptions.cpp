/*
 * Builds the options popup in code and connects its controls to the handlers of UIOptions.
 * BuildOptions creates the widgets and stores them in the component's refs. Initialize then fills
 * them from the saved settings, the sound volumes and the login state. A press or slider move
 * takes the reverse path: the handler stores the new value, applies it where something must react
 * at once, and redraws the controls that show it. The notice switches share three tables indexed
 * by Kind, and most of them depend on the day switch. The language resolved by SetSelectLang is
 * kept in a member that the page and link handlers read later, so it has to be set before they
 * run.
 */
#include "screens/lobby/UIOptions.h"
#include "screens/shop/purchase/UIPaidGemInfoPopup.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "core/CFunc_LoginState.h"
#include "core/CFunc_SettingMirrors.h"
#include "core/LocalSettingKeys.h"
#include "flow/Managers.h"
#include "sound/SoundManager.h"
#include "screens/startup/account/UIAccountPopup.h"
#include "screens/startup/account/UIAccountRemovePopup.h"
#include "screens/startup/account/UILanguageChangePopup.h"
#include "screens/startup/account/UIVoiceChangePopup.h"
#include "data/ConfigDataBase.h"
#include "sound/qoPlaySound.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/EscapeSender.h"
#include "engine/ui/UIButton.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UITools.h"
#include "core/NetUtil.h"
#include "net/SocketManager.h"
#include "platform/VXPlugController.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/LoginRecords.h"
#include "state/qoTables.h"
#include "story/StreamVideo.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UINotice_Popup.h"

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UIToggle;

namespace {

// Does nothing when the ref is empty, so callers can set a pair without checking that it was
// built. With the default notify of false, the toggle is told not to report the change, which
// suits code that only redraws a stored value.
void OptionsSetToggle(const engine::Ref<UIToggle>& t, bool on, bool notify = false) {
    if (UIToggle* toggle = t.get()) toggle->Set(on, notify);
}

// This table, kPushNames and kPushHandlers are all indexed by Kind, so their entries must stand in
// the order of that enum. A new kind needs an entry in each. A short list still compiles and
// leaves an empty key, a null name or a null handler at the end.
constexpr std::string_view kPushKeys[UIOptions::kKinds] = {
    LocalSettingKeys::DayPush,         LocalSettingKeys::NightPush,     LocalSettingKeys::AutoHuntPush,
    LocalSettingKeys::FriendPush,      LocalSettingKeys::DispatchPush,  LocalSettingKeys::AdventureTicketPush,
    LocalSettingKeys::ColTicketPush,   LocalSettingKeys::GuildBattlePush, LocalSettingKeys::StoryTicketPush,
};
// These names serve twice in BuildOptions: in the object names of a row and as the tail of its
// caption key. Index 1, for example, gives "toggle_nightpush_on" and the text key
// "Txt_Option_Push_nightpush". Renaming an entry therefore also changes which text is looked up.
constexpr const char* kPushNames[UIOptions::kKinds] = {"daypush",         "nightpush", "autohunting",
                                                      "friend_request",  "dispatch",  "adventureTicket",
                                                      "colTicket",       "guildBattle", "storyTicket"};
using Handler = void (UIOptions::*)(GameObject*);
constexpr Handler kPushHandlers[UIOptions::kKinds] = {
    &UIOptions::OnClick_Toggle_Daypush,          &UIOptions::OnClick_Toggle_Nightpush,
    &UIOptions::OnClick_Toggle_Autohunting,      &UIOptions::OnClick_Toggle_Friend_request,
    &UIOptions::OnClick_Toggle_Dispatch,         &UIOptions::OnClick_Toggle_AdventureTicketAlarm,
    &UIOptions::OnClick_Toggle_ColTicketAlarm,   &UIOptions::OnClick_Toggle_GuildBattleAlarm,
    &UIOptions::OnClick_Toggle_StoryTicketAlarm,
};

// Reads the stored state of one switch. A value outside the real kinds, such as kKinds, reads as
// off.
bool SwitchOn(UIOptions::Kind kind) {
    switch (kind) {
        case UIOptions::Day: return TovGameOption::GetDayPush();
        case UIOptions::Night: return TovGameOption::GetNightPush();
        case UIOptions::AutoHunt: return TovGameOption::GetAutoBattlePush();
        case UIOptions::Friend: return TovGameOption::GetFriendPush();
        case UIOptions::Dispatch: return TovGameOption::GetDispatchPush();
        case UIOptions::AdventureTicket: return TovGameOption::GetAdventureTicketPush();
        case UIOptions::ColTicket: return TovGameOption::GetColTicketPush();
        case UIOptions::GuildBattle: return TovGameOption::GetGuildBattlePush();
        case UIOptions::StoryTicket: return TovGameOption::GetStoryTicketPush();
        default: return false;
    }
}

// Writes one switch. Day and Night must go through their setters, since a setter can do more than
// save. The other kinds are saved as the text "true" or "false" under their key in kPushKeys, so
// the kind must be below kKinds.
void Store(UIOptions::Kind kind, bool on) {
    if (kind == UIOptions::Day) return TovGameOption::SetDayPush(on);
    if (kind == UIOptions::Night) return TovGameOption::SetNightPush(on);  // off cancels the night alarms
    CFunc::SetLocalMemoryString(kPushKeys[kind], on ? "true" : "false");
}

// The call takes no values, so the settings must be stored before it is made. Without a socket
// nothing is sent, and the local values stay as they were stored.
void SendPush() {
    if (SocketManager* socket = LobbyNavigation::Socket()) socket->SendSaveOptionPush();
}

// Cuts the system clock down to whole days, which gives the calendar day in UTC and not in the
// player's time zone. Near midnight the two can differ by a day. The result is four digits, two
// and two with dashes between them, 10 characters and a terminator, which fits the buffer of 16.
std::string TodayUtc() {
    const auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const std::chrono::year_month_day ymd(days);
    char text[16];
    // The casts are required: the calendar types are classes, and a variadic call needs the plain
    // int and unsigned that the format names.
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

// The engine's name of a language the options can resolve to (CFunc.CheckUserLanguage).
std::string LanguageName(int32_t language) {
    using L = engine::SystemLanguage;
    // The names returned here are passed to the converters that choose the language of the
    // publisher's pages, so they are data and not display text. A language without a case of its
    // own counts as English.
    switch (static_cast<L>(language)) {
        case L::Korean: return "Korean";
        case L::Japanese: return "Japanese";
        case L::ChineseTraditional: return "ChineseTraditional";
        case L::ChineseSimplified: return "ChineseSimplified";
        case L::Thai: return "Thai";
        default: return "English";
    }
}

// The window's three columns (sound and device, the notices, the account and the game) with a
// row of buttons along its foot; each row's caption sits at its left, its controls to the right.
constexpr int32_t kWindowWidth = 1200, kWindowHeight = 660;
constexpr int32_t kOptionsDepth = 30;  // over the lobby's HUD, under the popups it opens
// These are the left edges of the columns, because captions are placed by a left pivot. The window
// reaches from -600 to 600, so the first column starts 40 inside its border. A section title 300
// wide that starts at -560 ends at -260, clear of the next column at -180.
constexpr float kSoundX = -560, kNoticeX = -180, kAccountX = 190;
constexpr float kSectionY = 240, kFirstRowY = 195;
constexpr int32_t kToggleGroups = 7100;  // the first of the on/off pairs' toggle groups

engine::ui::UILabel* Caption(GameObject& root, const std::string& name, std::string_view key, float x, float y,
                             int32_t width, int32_t size = 18) {
    // An empty key skips the text lookup and makes a blank label. The value cells of the account
    // column are made that way and get their text in Initialize.
    engine::ui::UILabel* label = Build::Label(root, name, key.empty() ? std::string() : qoLocalization::Get(key), size);
    UILayout::FitLabel(label, width);
    label->set_pivot(engine::ui::Pivot::Left);
    UILayout::Place(label, {x, y, 0});
    return label;
}

// A choice of an on/off pair: its caption drawn on it, the check mark lit while it is chosen.
// The two choices of a row share a group of their own, so choosing one clears the other.
UIToggle* Choice(GameObject& root, const std::string& name, std::string_view captionKey, float x, float y,
                 int32_t group) {
    // The toggle starts unchosen; Initialize lights the proper half later. Both halves of a row
    // must be given the same group number, and no other row may use it, or a choice in one row
    // would clear the other.
    UIToggle* t = Build::At(Build::Toggle(root, name, group, false, 76, 38, 2), {x, y, 0});
    if (auto* mark = dynamic_cast<engine::ui::UISprite*>(t->activeSprite.get())) mark->set_spriteName("Frame_Select");
    Build::Label(t->gameObject(), "Label", qoLocalization::Get(captionKey), 18)->set_depth(4);
    return t;
}

// A button's caption held inside the button.
void FitCaption(engine::ui::UIButton* button) {
    // Relies on the button keeping its caption in a child named "Label" and on a widget on the
    // button itself for the width. If either is missing the caption is left as it is. The fit
    // leaves 12 units free, so a button 90 wide gives its text 78.
    engine::Transform* t = button ? button->transform()->Find("Label") : nullptr;
    auto* label = t ? t->gameObject()->GetComponent<engine::ui::UILabel>() : nullptr;
    auto* face = button ? button->gameObject()->GetComponent<engine::ui::UIWidget>() : nullptr;
    if (label && face) UILayout::FitLabel(label, face->width() - 12);
}

// Builds the whole tree under the root and fills the refs of the component. Values such as
// volumes, versions and the chosen halves stay blank here, because Initialize sets them.
void BuildOptions(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kOptionsDepth);
    // The component is added before the controls because they take it as the target of their
    // callbacks, and the lambdas below write the created widgets into its refs.
    auto* o = root.AddComponent<UIOptions>();
    // The back key closes the screen; the popups it opens stand above it (5 and up).
    root.AddComponent<EscapeReceiver>()->nDepth = 4;
    // The dim takes the touches meant for the lobby under it.
    Build::Collider(UILayout::Dim(&root, -1));
    const UILayout::Frame frame = UILayout::PopupFrame(&root, "BG", "popup_bg", kWindowWidth, kWindowHeight, 0);
    Build::Collider(frame.background);
    Build::At(Build::Label(root, "label_Title", qoLocalization::Get("Txt_Option_Title"), 26), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", o, &UIOptions::OnClick_Exit, 56, 56), {kWindowWidth / 2.0f - 40, frame.title.y, 0});

    int32_t group = kToggleGroups;
    // Sound and device.
    Caption(root, "label_SoundTitle", "Txt_Option_Sound", kSoundX, kSectionY, 300, 22);
    // This running height is shared by the two lambdas below, which capture it by reference, so
    // the order of their calls is the order of the rows. The sliders land at 195, 145 and 95.
    // After the extra gap of 10, the on/off pairs land at 35, -15 and -65.
    float y = kFirstRowY;
    auto slider = [&](const char* name, const char* key, engine::Ref<engine::ui::UISlider>& s,
                      engine::Ref<engine::ui::UILabel>& l, engine::Ref<GameObject>& mark, void (UIOptions::*changed)()) {
        Caption(root, std::string(name) + "_Caption", key, kSoundX, y, 100);
        s = Build::At(UILayout::Gauge(&root, name, 180, 22, 2), {kSoundX + 205, y, 0});
        // Registered on the slider itself, so a drag calls the OnValueChange method, which reads
        // the value back from the slider. Volume must for this reason set the slider silently.
        s->onChange.push_back({o, changed});
        l = Build::At(Build::Label(root, std::string(name) + "_Size", "", 18), {kSoundX + 325, y, 0});
        // The sound-on mark: a note beside the caption while the volume is above 0.
        mark = Build::At(Build::Sprite(root, std::string(name) + "_On", "Icon_Check", 20, 20, 3), {kSoundX + 100, y, 0})
                   ->gameObject();
        y -= 50;
    };
    slider("slider_BGM", "Txt_Option_BGM", o->slider_BGM, o->label_BGMSize, o->obj_BGMOn, &UIOptions::OnValueChange_BGM);
    slider("slider_Effect", "Txt_Option_Effect", o->slider_Effect, o->label_EffectSize, o->obj_EffectOn,
           &UIOptions::OnValueChange_Effect);
    slider("slider_Voice", "Txt_Option_Voice", o->slider_Voice, o->label_VoiceSize, o->obj_VoiceOn,
           &UIOptions::OnValueChange_Voice);
    y -= 10;
    auto pair = [&](const char* name, const char* key, engine::Ref<UIToggle>& on, engine::Ref<UIToggle>& off,
                    void (UIOptions::*onClick)(), void (UIOptions::*offClick)()) {
        Caption(root, std::string("label_") + name, key, kSoundX, y, 160);
        // The number is raised for the on half and reused for the off half, which puts the two in
        // one group. The first pair gets 7101, the three pairs of this column end at 7103, and the
        // notices carry on from 7104.
        on = Choice(root, std::string("toggle_") + name + "_on", "Txt_Option_On", kSoundX + 210, y, ++group);
        off = Choice(root, std::string("toggle_") + name + "_off", "Txt_Option_Off", kSoundX + 295, y, group);
        // The handlers hang on the button's click and not on the toggle's change, so setting a
        // toggle from code does not run them.
        on->gameObject()->GetComponent<engine::ui::UIButton>()->onClick.push_back({o, onClick});
        off->gameObject()->GetComponent<engine::ui::UIButton>()->onClick.push_back({o, offClick});
        y -= 50;
    };
    pair("Haptic", "Txt_Option_Haptic", o->toggle_Haptic_on, o->toggle_Haptic_off, &UIOptions::OnClick_HapticOn,
         &UIOptions::OnClick_HapticOff);
    pair("LowQuality", "Txt_Option_HighFrameRate", o->toggle_LowQuality_on, o->toggle_LowQuality_off,
         &UIOptions::OnClick_LowQualityOn, &UIOptions::OnClick_LowQualityOff);
    pair("IntroVideo", "Txt_Option_IntroVideo", o->toggle_IntroVideo_on, o->toggle_IntroVideo_off,
         &UIOptions::OnClick_IntroVideoOn, &UIOptions::OnClick_IntroVideoOff);

    // The notices: one row a switch.
    Caption(root, "label_PushTitle", "Txt_Option_Push", kNoticeX, kSectionY, 300, 22);
    for (int k = 0; k < UIOptions::kKinds; ++k) {
        UIOptions::PushSwitch& p = o->push[k];
        p.key = kPushKeys[k];
        // Nine rows at a step of 45 run from 195 down to -165.
        const float py = kFirstRowY - 45.0f * static_cast<float>(k);
        Caption(root, std::string("label_") + kPushNames[k], std::string("Txt_Option_Push_") + kPushNames[k], kNoticeX,
                py, 200);
        p.on = Choice(root, std::string("toggle_") + kPushNames[k] + "_on", "Txt_Option_On", kNoticeX + 245, py, ++group);
        p.off = Choice(root, std::string("toggle_") + kPushNames[k] + "_off", "Txt_Option_Off", kNoticeX + 325, py, group);
        for (UIToggle* t : {p.off.get(), p.on.get()}) {
            // The notice handlers take the pressed object, because one handler serves both halves
            // of a row and tells them apart by comparing it. The lambda keeps its own copies of
            // the ref and the handler pointer, since both locals end with this pass of the loop.
            engine::Ref<GameObject> pressed(t->gameObject());
            const Handler h = kPushHandlers[k];
            t->gameObject()->GetComponent<engine::ui::UIButton>()->onClick.push_back(
                {o, [o, h, pressed] { (o->*h)(pressed.get()); }});
        }
    }

    // The account and the game.
    Caption(root, "label_AccountTitle", "Txt_Option_AccountInfo", kAccountX, kSectionY, 300, 22);
    auto infoRow = [&](const char* captionName, const char* key, engine::Ref<engine::ui::UILabel>& value, const char* valueName,
                       float rowY, const char* button, const char* buttonKey, void (UIOptions::*click)()) {
        Caption(root, captionName, key, kAccountX, rowY, 110);
        // The value label starts blank and is stored in the ref passed in, so that Initialize and
        // the language and voice setters can write to it.
        value = Caption(root, valueName, "", kAccountX + 105, rowY, 175);
        FitCaption(Build::At(Build::Button(root, button, qoLocalization::Get(buttonKey), o, click, 90, 38),
                             {kAccountX + 335, rowY, 0}));
    };
    infoRow("label_LanguageCaption", "Txt_Option_Language", o->label_Language, "label_Language", kFirstRowY,
            "btn_Language", "Txt_Option_Change", &UIOptions::OnClick_ChangeLanguage);
    infoRow("label_VoiceCaption", "Txt_Option_VoicePack", o->label_SelectVoice, "label_SelectVoice", kFirstRowY - 50,
            "btn_Voice", "Txt_Option_Change", &UIOptions::OnClick_ChangeVoice);
    infoRow("label_UserCodeCaption", "Txt_Option_UserCode", o->label_UserCode, "label_UserCode", kFirstRowY - 100,
            "btn_Copy", "Txt_Option_Copy", &UIOptions::OnClick_UserID_Copy);
    Caption(root, "label_GameVersionCaption", "Txt_Option_GameVersion", kAccountX, kFirstRowY - 150, 110);
    o->label_GameVersion = Caption(root, "label_GameVersion", "", kAccountX + 105, kFirstRowY - 150, 265);
    Caption(root, "label_DataVersionCaption", "Txt_Option_DataVersion", kAccountX, kFirstRowY - 190, 110);
    o->label_DataVersion = Caption(root, "label_DataVersion", "", kAccountX + 105, kFirstRowY - 190, 265);
    // The community banners, each over the button of its link.
    o->tLeftTex = Build::At(Build::Texture(root, "tLeftTex", 170, 56, 2), {kAccountX + 95, -60, 0});
    o->tRightTex = Build::At(Build::Texture(root, "tRightTex", 170, 56, 2), {kAccountX + 285, -60, 0});
    FitCaption(Build::At(Build::Button(root, "btn_LeftSite", qoLocalization::Get("Txt_Option_LeftSite"), o,
                                       &UIOptions::OnClick_LeftSite, 170, 38),
                         {kAccountX + 95, -115, 0}));
    FitCaption(Build::At(Build::Button(root, "btn_RightSite", qoLocalization::Get("Txt_Option_RightSite"), o,
                                       &UIOptions::OnClick_RightSite, 170, 38),
                         {kAccountX + 285, -115, 0}));
    o->btn_Coupon = Build::At(Build::Button(root, "btn_Coupon", qoLocalization::Get("Txt_Option_Coupon"), o,
                                            &UIOptions::OnClick_Coupon, 170, 38),
                              {kAccountX + 190, -165, 0})
                        ->gameObject();

    // The foot: the account's and the publisher's pages.
    const struct {
        const char* name;
        const char* key;
        void (UIOptions::*click)();
    } buttons[] = {{"btn_Account", "Txt_Option_AccountLink", &UIOptions::OnClick_Toggle_Account},
                   {"btn_MemberOut", "Txt_Option_MemberOut", &UIOptions::OnClick_MemberOut},
                   {"btn_GemInfo", "Txt_Option_GemInfo", &UIOptions::OnClick_GemInfo},
                   {"btn_Terms", "Txt_Option_Terms", &UIOptions::OnClick_Termsandconditions},
                   {"btn_Policy", "Txt_Option_Policy", &UIOptions::OnClick_Policy},
                   {"btn_Inquiry", "Txt_Option_Inquiry", &UIOptions::OnClick_Inquiry},
                   {"btn_Intro", "Txt_Option_Intro", &UIOptions::OnClick_Intro},
                   {"btn_Creator", "Txt_Option_Creator", &UIOptions::OnClick_Creator}};
    // Eight buttons at a step of 140 run from -490 to 490, which centres the row. Each is 132
    // wide, leaving gaps of 8. Adding a button means choosing a new start or step, or the row
    // becomes lopsided and runs towards the window's border at 600.
    float bx = -490;
    for (const auto& b : buttons) {
        FitCaption(Build::At(Build::Button(root, b.name, qoLocalization::Get(b.key), o, b.click, 132, 46),
                             {bx, frame.buttons.y, 0}));
        bx += 140;
    }

    // The credits: shown in the account column's free foot, closed by their button.
    o->gCredit = Build::Child(root, "gCredit");
    UILayout::Place(o->gCredit, {kAccountX + 190, -175, 0});
    Build::At(Build::Label(o->gCredit.get(), "label_Credit", qoLocalization::Get("Txt_Option_Credits"), 16, 360),
              {0, 10, 0});
    FitCaption(Build::At(Build::Button(o->gCredit.get(), "btn_CloseCredit", qoLocalization::Get("Txt_Option_Close"), o,
                                       &UIOptions::OnClick_CloseCredit, 120, 34),
                         {0, -40, 0}));
    o->gCredit->SetActive(false);
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIOptions, BuildOptions);

// Runs from OnStartAfter and brings the controls in line with the current state. The volume,
// haptic and intro setters used here also write the value they are given, so each must be passed
// the value just read; passing a constant would overwrite the player's choice.
void UIOptions::Initialize() {
    SoundManager* sound = Managers::CurrentSound();
    // The running sound manager is asked first, since it holds the volume in use. Without one the
    // saved value is read, with the manager's own default if nothing was saved.
    SetBgmUI(sound ? sound->MusicVolume()
                   : engine::PlayerPrefs::GetFloat(LocalSettingKeys::BGMSound, SoundManager::kDefaultMusicVolume));
    SetEffectUI(engine::ui::UITools::soundVolume());
    SetVoiceUI(qoVoiceSound::soundVolume());
    // The stored vibration value is inverted: 0 means that haptics are on.
    SetHaptic(TovGameOption::GetVibration() == 0);
    SetLowQuality(TovGameOption::GetLowQuality());
    SetIntroVideo(CFunc::GetLocalMemoryBool(LocalSettingKeys::IntroVideoView, true));
    SetPushToggle();
    SetText(label_UserCode, ShownAccountCode());
    // Stays empty until a server has been selected, in which case the version line ends with the
    // colon.
    std::string world;
    if (CFunc::Login.SelectServer) world = qoLocalization::Get(CFunc::Login.SelectServer->World ? CFunc::Login.SelectServer->World->Name : std::string());
    SetText(label_GameVersion, std::string(NetUtil::ClientVersion) + ":" + world);
    SetText(label_DataVersion, NetUtil::ServerVersion);
    SetSelectLang();
    SetSelectVoice();
    SetImg();
    Show(btn_Coupon, false);
}

namespace {
void Volume(const engine::Ref<engine::ui::UISlider>& s, const engine::Ref<engine::ui::UILabel>& l,
            const engine::Ref<GameObject>& mark, float value) {
    // Setting the value silently breaks a loop: a drag calls OnValueChange, which calls the
    // setter, which comes back here. A reported change would start the round again.
    if (auto* slider = s.get()) {
        slider->SetValueSilently(value);
        slider->ForceUpdate();  // the bar shows the value it was given
    }
    Show(mark, value > 0);
    // value x 10 as the engine prints a float: no trailing zeros.
    char text[32];
    // The label shows a scale of 0 to 10 for a volume of 0 to 1. A volume of 0.75 shows "7.5", 1
    // shows "10", and 0 shows "0" with the sound-on mark hidden.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value * 10.0f));
    SetText(l, text);
}
}  // namespace

// The account is shown and copied by its user id: the login's user token is a credential and
// never goes on screen or to the clipboard.
std::string UIOptions::ShownAccountCode() {
    // The tables or the user record can be absent before a login. That case and an id of 0 or
    // below both give "X".
    const qoTables* t = RPro::LT();
    const int64_t id = t && t->Userinfo ? t->Userinfo->ObjectID : 0;
    return id > 0 ? std::to_string(id) : std::string("X");
}

// Draws the volume and applies it. With a sound manager the value is handed to it; without one it
// goes straight to the saved settings, and only if it differs from what is there, so opening the
// screen causes no needless write.
void UIOptions::SetBgmUI(float value) {
    Volume(slider_BGM, label_BGMSize, obj_BGMOn, value);
    if (SoundManager* sound = Managers::CurrentSound())
        sound->MusicVolume(value);
    else if (engine::PlayerPrefs::GetFloat(LocalSettingKeys::BGMSound, SoundManager::kDefaultMusicVolume) != value)
        engine::PlayerPrefs::SetFloat(LocalSettingKeys::BGMSound, value);
}
void UIOptions::SetEffectUI(float value) {
    Volume(slider_Effect, label_EffectSize, obj_EffectOn, value);
    engine::ui::UITools::set_soundVolume(value);
}
void UIOptions::SetVoiceUI(float value) {
    Volume(slider_Voice, label_VoiceSize, obj_VoiceOn, value);
    qoVoiceSound::soundVolume(value);
}
void UIOptions::OnValueChange_BGM() {
    if (auto* s = slider_BGM.get()) SetBgmUI(s->value());
}
void UIOptions::OnValueChange_Effect() {
    if (auto* s = slider_Effect.get()) SetEffectUI(s->value());
}
void UIOptions::OnValueChange_Voice() {
    if (auto* s = slider_Voice.get()) SetVoiceUI(s->value());
}

// Stores 0 for on and 1 for off, the same inverted form that Initialize reads. The two halves are
// then set opposite to each other without reporting a change.
void UIOptions::SetHaptic(bool on) {
    TovGameOption::SetVibration(on ? 0 : 1);
    if (on) CFunc::IngameVibrate(true);
    OptionsSetToggle(toggle_Haptic_on, on);
    OptionsSetToggle(toggle_Haptic_off, !on);
}

// Handles both halves of the row captioned with the high frame rate text. Pressing the half that
// already matches the stored setting does nothing. Turning it off takes effect at once, while
// turning it on first asks yes or no, and the setting stays unchanged until the answer.
void UIOptions::ChangeLowQuality(bool on) {
    if (TovGameOption::GetLowQuality() == on) return;
    if (!on) {
        TovGameOption::SetLowQuality(false);
        // Must follow the store: the call is given no value, so the new setting has to be in place
        // before the rendering is adjusted.
        if (Managers::IsInstance()) Managers::I()->AdjustRenderSettting();
        SetLowQuality(false);
        return;
    }
    UICommonPopup::SetActive(
        true, [this] { SetHighQuality(); }, [this] { CancleHighQuality(); }, EUtil::COMMONPOPUP_TYPE::YESNO,
        qoLocalization::Get("Err_Popup_Option_Change_HighQuality"), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}
// The yes answer: stores the setting, adjusts the rendering if the managers exist, and lights the
// on half.
void UIOptions::SetHighQuality() {
    TovGameOption::SetLowQuality(true);
    if (Managers::IsInstance()) Managers::I()->AdjustRenderSettting();
    SetLowQuality(true);
}
// The no answer: nothing was stored, so only the toggles need to go back. The press itself may
// already have lit the on half.
void UIOptions::CancleHighQuality() {
    SetLowQuality(false);
}
// Only draws the pair. Storing is left to ChangeLowQuality and SetHighQuality, so Initialize can
// call this without changing the setting.
void UIOptions::SetLowQuality(bool on) {
    OptionsSetToggle(toggle_LowQuality_on, on);
    OptionsSetToggle(toggle_LowQuality_off, !on);
}

void UIOptions::SetIntroVideo(bool on) {
    CFunc::SetLocalMemoryBool(LocalSettingKeys::IntroVideoView, on);
    OptionsSetToggle(toggle_IntroVideo_on, on);
    OptionsSetToggle(toggle_IntroVideo_off, !on);
}
void UIOptions::OnClick_IntroVideoOff() {
    UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Intro_Video_Off_Desc"));
    SetIntroVideo(false);
}

// Keeps the two halves opposite. It neither stores the setting nor touches select, so a caller
// that changes the choice must do both itself.
void UIOptions::SetPair(Kind kind, bool on, bool notify) {
    OptionsSetToggle(push[kind].on, on, notify);
    OptionsSetToggle(push[kind].off, !on, notify);
}

void UIOptions::SetPushToggle() {
    for (Kind k : {Day, Night, AutoHunt, Friend, Dispatch, AdventureTicket, ColTicket, StoryTicket}) SetPair(k, SwitchOn(k), false);
}

// Tells the player, with the current UTC day, what now applies for day and night notices. It has
// no callbacks because there is nothing to answer: the choices are already stored when it is
// shown.
void UIOptions::ConsentNotice(bool day, bool night) {
    auto answer = [](bool on) {
        return qoLocalization::Get(on ? "Txt_Option_GamePush_Agree" : "Txt_Option_GamePush_Disagree");
    };
    std::string text = qoLocalization::Get("Txt_Option_GamePush_Pop");
    // The text comes from the localization tables and takes three values in order: the day, the
    // day answer and the night answer. If it is not a valid format, the error is logged and the
    // unformatted text is shown, so the player still gets a notice.
    try {
        text = base::CsFormat::Format(text, TodayUtc(), answer(day), answer(night));
    } catch (const std::exception& e) {
        Debug::LogError("The text of Txt_Option_GamePush_Pop is no format: " + std::string(e.what()));
    }
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, text,
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UIOptions::OnClick_Toggle_Daypush(GameObject* pressed) {
    PushSwitch& p = push[Day];
    // A press on the half that was last chosen is dropped here, so it does not bring up the notice
    // again. Until a first choice select is null, and either half gets through.
    if (!pressed || pressed == p.select) return;
    const bool isOff = p.off.get() && pressed == p.off->gameObject();
    const bool isOn = p.on.get() && pressed == p.on->gameObject();
    if (!isOff && !isOn) return;
    p.select = pressed;
    SetPair(Day, isOn, false);
    // The day switch is stored before SetAllPush, which ends by sending the push settings to the
    // server and would otherwise send before this choice was saved.
    Store(Day, isOn);
    SetAllPush(isOn);
    // Read after SetAllPush on purpose. Turning day off has by then also turned night off, so the
    // SDK and the notice get the state that really applies.
    const bool night = TovGameOption::GetNightPush();
    // The consent notice below is the only dialog: the SDK must not show one of its own.
    if (VXPlugController* sdk = VXPlugController::Instance()) sdk->SetAdvertisePolicy(isOn, night, false);
    ConsentNotice(isOn, night);
}

void UIOptions::SetAllPush(bool isOn) {
    // Turning day off takes night with it. Turning day on leaves night as it is, so the player has
    // to choose night notices separately.
    if (!isOn) {
        Store(Night, false);
        if (push[Night].off.get()) push[Night].select = push[Night].off->gameObject();
        SetPair(Night, false, true);
    }
    for (Kind k : {AutoHunt, Friend, Dispatch, AdventureTicket, ColTicket, GuildBattle}) {
        PushSwitch& p = push[k];
        // Picks the half that matches the new state and makes it the last chosen one. Without
        // this, select would still name the old half, and the player's next press on that half
        // would be dropped as a repeat.
        const engine::Ref<UIToggle>& chosen = isOn ? p.on : p.off;
        if (chosen.get()) p.select = chosen->gameObject();
        SetPair(k, isOn, true);
        Store(k, isOn);
    }
    // One message after the loop covers all the changes made above it.
    SendPush();
}

void UIOptions::OnClick_Toggle_Nightpush(GameObject* pressed) {
    PushSwitch& p = push[Night];
    if (!pressed || pressed == p.select) return;
    // Night notices need day notices. With day off, a press on the on half is answered by lighting
    // off again; nothing is stored and no notice appears. The method leaves select alone, so the
    // same press works once day has been turned on.
    if (!TovGameOption::GetDayPush()) {
        OptionsSetToggle(p.off, true, true);
        OptionsSetToggle(p.on, false, true);
        return;
    }
    const bool isOn = p.on.get() && pressed == p.on->gameObject();
    const bool isOff = p.off.get() && pressed == p.off->gameObject();
    if (!isOn && !isOff) return;
    p.select = pressed;
    // Stored before the SDK and the notice are told, so both report a choice that is already
    // saved.
    Store(Night, isOn);
    const bool day = TovGameOption::GetDayPush();
    if (VXPlugController* sdk = VXPlugController::Instance()) sdk->SetAdvertisePolicy(day, isOn);
    ConsentNotice(day, isOn);
}

// Shared by the seven switches other than day and night. It drops repeats, refuses changes while
// day notices are off, then records and stores the choice. It shows no consent notice.
void UIOptions::OtherSwitch(Kind kind, GameObject* pressed) {
    PushSwitch& p = push[kind];
    if (!pressed || pressed == p.select) return;
    if (!TovGameOption::GetDayPush()) {
        OptionsSetToggle(p.off, true, true);
        OptionsSetToggle(p.on, false, true);
        return;
    }
    const bool isOn = p.on.get() && pressed == p.on->gameObject();
    const bool isOff = p.off.get() && pressed == p.off->gameObject();
    if (!isOn && !isOff) return;
    p.select = pressed;
    Store(kind, isOn);
    // Of the kinds handled here, these two are followed by a message to the server; the others end
    // with the local store. Pressing on for AutoHunt, for example, only saves "true", while the
    // same press for Friend saves it and then sends.
    if (kind == Friend || kind == GuildBattle) SendPush();
}

void UIOptions::SetSelectLang() {
    const int32_t stored = CFunc::GetLocalMemoryInt(LocalSettingKeys::UserLanguage, LocalSettingDefaults::UserLanguage);
    // The stored language is first resolved by CheckUserLanguage, and the resolved value is kept.
    // The page handlers and the community links read this member and not the stored setting.
    language = static_cast<int32_t>(CFunc::CheckUserLanguage(static_cast<engine::SystemLanguage>(stored)));
    Debug::Log("UserLanguage => " + LanguageName(language), DLogType::Log);
    using L = engine::SystemLanguage;
    std::string key = "Txt_English_Language";
    if (language == static_cast<int32_t>(L::Japanese)) key = "Txt_Japanese_Language";
    if (language == static_cast<int32_t>(L::Korean)) key = "Txt_Korean_Language";
    if (language == static_cast<int32_t>(L::ChineseTraditional)) key = "Txt_Chinese_Tw_Language";
    SetText(label_Language, qoLocalization::Get(key));
}

void UIOptions::SetSelectVoice() {
    // The mirror holds one of three words, so at most one of these lines applies. With another
    // word the label keeps the text it had.
    if (CFunc::Mirror.SelectVoice == "none") SetText(label_SelectVoice, qoLocalization::Get("Txt_Nothing_Choice"));
    if (CFunc::Mirror.SelectVoice == "voicekr") SetText(label_SelectVoice, qoLocalization::Get("Txt_Korean_Language"));
    if (CFunc::Mirror.SelectVoice == "voicejp") SetText(label_SelectVoice, qoLocalization::Get("Txt_Japanese_Language"));
}

void UIOptions::OnClick_Exit() {
    SetActive(false);
}
void UIOptions::OnClick_ChangeLanguage() {
    UILanguageChangePopup::SetActive(true);
}
void UIOptions::OnClick_ChangeVoice() {
    if (!UIVoiceChangePopup::GetActive()) UIVoiceChangePopup::SetActive(true);
}
void UIOptions::OnClick_Toggle_Account() {
    if (UIAccountPopup* p = UIAccountPopup::Inst()) p->Init();
}
void UIOptions::OnClick_MemberOut() {
    if (UIAccountRemovePopup* p = UIAccountRemovePopup::Inst()) p->Init();
}
void UIOptions::OnClick_UserID_Copy() {
    UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_User_Account_Copy"));
    Debug::Log("OnClick_UserID : " + std::to_string(CFunc::PlayerObjectID()), DLogType::Log);
    // Copies the text of the label, so the clipboard gets exactly what the player sees. Code that
    // puts something else into that label changes what is copied as well.
    CFunc::CopyToClipboard(label_UserCode.get() ? label_UserCode->text() : std::string("X"));
}
void UIOptions::OnClick_Termsandconditions() {
    // The terms page takes its argument from NationalConverter, while the policy and inquiry pages
    // use LangConverter; they are not interchangeable without checking what each page expects.
    // Without an SDK instance the press does nothing.
    if (VXPlugController* sdk = VXPlugController::Instance())
        sdk->OpenTermsAndPolicy(CFunc::NationalConverter(LanguageName(language)));
}
void UIOptions::OnClick_Policy() {
    if (VXPlugController* sdk = VXPlugController::Instance())
        sdk->OpenPrivacyPolicy(CFunc::LangConverter(LanguageName(language)));
}
void UIOptions::OnClick_Inquiry() {
    if (VXPlugController* sdk = VXPlugController::Instance())
        sdk->OpenCustomerCenter(CFunc::LangConverter(LanguageName(language)), "b");
}
void UIOptions::OnClick_Creator() {
    Show(gCredit, true);
}
void UIOptions::OnClick_CloseCredit() {
    Show(gCredit, false);
}
void UIOptions::OnClick_Coupon() {
    UINotice_Popup::SetActive(true, std::string_view{});
}

void UIOptions::SetImg() {
    // The text found under the key is an image name, which lets the banner differ by language. A
    // banner whose ref is empty is skipped without loading anything.
    const auto banner = [](const engine::Ref<engine::ui::UITexture>& tex, std::string_view key) {
        if (engine::ui::UITexture* t = tex.get()) t->mainTexture = UI::LoadTexture("image", qoLocalization::Get(key));
    };
    banner(tLeftTex, "Txt_Option_Left_Banner");
    banner(tRightTex, "Txt_Option_Right_Banner");
}

namespace {
// Compares the resolved language, so it depends on SetSelectLang having run, which Initialize
// takes care of.
bool IsKorean(int32_t language) {
    return language == static_cast<int32_t>(engine::SystemLanguage::Korean);
}
void ComingSoon() {
    UINotice_Popup::SetActive(true, std::string_view{});
}
}  // namespace

void UIOptions::OnClick_LeftSite() {
    if (!IsKorean(language)) return ComingSoon();
    // This address comes from the config data and is the same whatever the language, unlike the
    // one on the right, which is looked up as a localized text.
    LobbyNavigation::OpenLink(ConfigDataBase::I().GetConfigStringData("WEB_LINK_ZEL_NAVER"));
}

void UIOptions::OnClick_RightSite() {
    if (IsKorean(language)) return ComingSoon();
    LobbyNavigation::OpenLink(qoLocalization::Get("WEB_LINK_ZEL_COUNTRY"));
}

void UIOptions::OnClick_Intro() {
    SoundManager* sound = Managers::CurrentSound();
    // The music is paused before the video opens, so the two do not sound together. Each way out
    // must resume it: the failure branch does so here, and the video's end callback does so
    // otherwise.
    if (sound) sound->Pause_Music();
    if (!CFunc::SetVideoOpen("Title.mp4", 0)) {
        Debug::LogError("OnClick_Intro: no video player");
        if (sound) sound->UnPause_Music();
        return;
    }
    StreamVideo* video = StreamVideo::Get();
    // The sound manager is looked up again when the video ends, because the pointer taken at the
    // press may no longer be valid by then.
    video->endCallBack = [] {
        if (SoundManager* s = Managers::CurrentSound()) s->UnPause_Music();
    };
    // A tap ends the intro here: the skip button stands for the tap.
    video->SkipBtn(true);
}

void UIOptions::OnClick_GemInfo() {
    UIPaidGemInfoPopup::SetActive(true);
}
