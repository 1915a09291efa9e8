// UIOptions: the options screen. Every change is stored at once in the local settings (sound
// volumes, vibration, frame rate, intro video, the push and alarm switches); the push settings
// that the server keeps are sent with "lobby:saveOptionPush". It also opens the language,
// voice-pack, account and account-removal popups and the publisher's pages.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

class UIOptions : public UIPopupBase<UIOptions> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIOptions"};

    // One push or alarm switch: its off and on toggles and the one the player last chose.
    struct PushSwitch {
        std::string_view key;  // the settings key ("DayPush", ...)
        engine::Ref<engine::ui::UIToggle> off, on;
        engine::GameObject* select = nullptr;
    };
    enum Kind { Day, Night, AutoHunt, Friend, Dispatch, AdventureTicket, ColTicket, GuildBattle, StoryTicket, kKinds };

    engine::Ref<engine::ui::UISlider> slider_BGM, slider_Effect, slider_Voice;
    engine::Ref<engine::ui::UILabel> label_BGMSize, label_EffectSize, label_VoiceSize;
    engine::Ref<engine::GameObject> obj_BGMOn, obj_EffectOn, obj_VoiceOn;
    engine::Ref<engine::ui::UIToggle> toggle_Haptic_on, toggle_Haptic_off, toggle_LowQuality_on, toggle_LowQuality_off,
        toggle_IntroVideo_on, toggle_IntroVideo_off;
    PushSwitch push[kKinds];
    engine::Ref<engine::ui::UILabel> label_Language, label_SelectVoice, label_UserCode, label_GameVersion,
        label_DataVersion;
    engine::Ref<engine::GameObject> btn_Coupon, gCredit;
    // The two community banners beside the link buttons.
    engine::Ref<engine::ui::UITexture> tLeftTex, tRightTex;
    int32_t language = 0;

    void Initialize();
    void SetBgmUI(float value);
    void SetEffectUI(float value);
    void SetVoiceUI(float value);
    void SetHaptic(bool on);
    void ChangeLowQuality(bool on);
    void SetHighQuality();
    void CancleHighQuality();
    void SetLowQuality(bool on);
    void SetIntroVideo(bool on);
    void SetPushToggle();
    void SetAllPush(bool isOn);
    void SetSelectLang();
    void SetSelectVoice();
    // The banners: the images named by the texts of "Txt_Option_Left_Banner" and "..._Right_Banner".
    void SetImg();
    // What label_UserCode shows: the account's user id, "X" before a login.
    static std::string ShownAccountCode();

    // ---- handlers ----
    void OnClick_Exit();
    void OnValueChange_BGM();
    void OnValueChange_Effect();
    void OnValueChange_Voice();
    void OnClick_HapticOn() { SetHaptic(true); }
    void OnClick_HapticOff() { SetHaptic(false); }
    void OnClick_LowQualityOn() { ChangeLowQuality(true); }
    void OnClick_LowQualityOff() { ChangeLowQuality(false); }
    void OnClick_IntroVideoOn() { SetIntroVideo(true); }
    void OnClick_IntroVideoOff();
    void OnClick_Toggle_Daypush(engine::GameObject* pressed);
    void OnClick_Toggle_Nightpush(engine::GameObject* pressed);
    void OnClick_Toggle_Autohunting(engine::GameObject* pressed) { OtherSwitch(AutoHunt, pressed); }
    void OnClick_Toggle_Friend_request(engine::GameObject* pressed) { OtherSwitch(Friend, pressed); }
    void OnClick_Toggle_Dispatch(engine::GameObject* pressed) { OtherSwitch(Dispatch, pressed); }
    void OnClick_Toggle_AdventureTicketAlarm(engine::GameObject* pressed) { OtherSwitch(AdventureTicket, pressed); }
    void OnClick_Toggle_ColTicketAlarm(engine::GameObject* pressed) { OtherSwitch(ColTicket, pressed); }
    void OnClick_Toggle_GuildBattleAlarm(engine::GameObject* pressed) { OtherSwitch(GuildBattle, pressed); }
    void OnClick_Toggle_StoryTicketAlarm(engine::GameObject* pressed) { OtherSwitch(StoryTicket, pressed); }
    void OnClick_ChangeLanguage();
    void OnClick_ChangeVoice();
    void OnClick_Toggle_Account();
    void OnClick_MemberOut();
    void OnClick_UserID_Copy();
    void OnClick_Termsandconditions();
    void OnClick_Policy();
    void OnClick_Inquiry();
    void OnClick_Creator();
    void OnClick_CloseCredit();
    void OnClick_Coupon();
    void OnClick_GemInfo();  // the paid and free gems
    // Community links: the left one serves Korean players, the right one every other language
    // (its address is a per-language text); the other language gets the coming-soon toast.
    void OnClick_LeftSite();
    void OnClick_RightSite();
    // Plays the intro video again over the screen; the music pauses until it ends or is skipped.
    void OnClick_Intro();
    void OnClick_OptionTab() {}
    void OnClick_InfoTab() {}
    void OnClick_ServiceTab() {}

protected:
    void OnStartAfter() override { Initialize(); }

private:
    void OtherSwitch(Kind kind, engine::GameObject* pressed);
    void SetPair(Kind kind, bool on, bool notify);
    void ConsentNotice(bool day, bool night);
};
