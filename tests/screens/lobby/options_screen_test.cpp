/*
 * Opens the options screen inside a test lobby, works its switches, sliders and links, and checks
 * what each leaves behind: stored preferences, push requests to the server, calls to the SDK,
 * opened addresses, or the intro video over the screen. Handlers are mostly called directly, with
 * the pressed toggle's game object where they take one. The screen fills itself from the
 * preferences on opening, so a test that needs a stored value sets it before Open(). Sent requests
 * pile up in the socket's savedEmits, from which PushRequests picks the push ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "LobbyTestSupport.h"
#include "core/CFunc.h"
#include "core/TovGameOption.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UIDriver.h"
#include "platform/VXPlugController.h"
#include "net/SocketManager.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIOptions.h"
#include "data/ConfigDataBase.h"
#include "screens/startup/title/UITitle.h"
#include "data/qoLocalization.h"
#include "engine/Device.h"
#include "engine/Video.h"
#include "story/StreamVideo.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UI.h"
#include "ui/framework/UINotice_Popup.h"

namespace options_screen_test {

namespace {

// The preferences live in a file in the test's data folder, opened before any options screen reads
// them. TearDown takes the lobby down first and closes the store last, so that objects going away
// still find it open.
class OptionsScreenTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dataFolder() / "prefs.db"));
        socket = managers->AddComponent<SocketManager>();
    }
    void TearDown() override {
        LobbyTest::TearDown();
        engine::PlayerPrefs::Close();
    }
    // Runs one frame after activating, so the screen has been set up from the preferences before a
    // test looks at it.
    UIOptions* Open() {
        UIOptions::SetActive(true);
        Frame();
        return UIOptions::GetInst();
    }
    // The fallback text tells a key that was never written apart from one stored as false.
    static std::string S(std::string_view key) { return engine::PlayerPrefs::GetString(key, "<absent>"); }
    static bool On(const engine::Ref<engine::ui::UIToggle>& t) { return t.get() && t->value(); }
    // The push handlers get the pressed side's game object and tell on from off by it.
    static engine::GameObject* Go(const engine::Ref<engine::ui::UIToggle>& t) { return t->gameObject(); }
    // The push requests sent, as "notify,night,add,guildBattle".
    std::vector<std::string> PushRequests() const {
        // Goes through the emits in sending order and skips other events. A field missing from the
        // data leaves v false and so reads as 0: a request with just notify and add set gives
        // 1,0,1,0.
        std::vector<std::string> out;
        for (const auto& e : socket->savedEmits) {
            if (e.ev != "lobby:saveOptionPush") continue;
            std::string row;
            for (const char* f : {"notify", "night", "add", "guildBattle"}) {
                bool v = false;
                e.data->GetField(v, f);
                row += std::string(row.empty() ? "" : ",") + (v ? "1" : "0");
            }
            out.push_back(row);
        }
        return out;
    }

    SocketManager* socket = nullptr;
};

TEST_F(OptionsScreenTest, AFreshInstallShowsTheDefaults) {
    UIOptions* o = Open();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->label_BGMSize->text(), "5");
    EXPECT_EQ(o->label_EffectSize->text(), "8");
    EXPECT_EQ(o->label_VoiceSize->text(), "10");
    EXPECT_TRUE(On(o->toggle_Haptic_on));
    // Vibration is stored the other way round from IntroVideoView: 0 means on and 1 off. The
    // fallback -1 proves that opening the screen has already written the default.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Vibration", -1), 0);
    EXPECT_TRUE(On(o->toggle_LowQuality_off));
    EXPECT_TRUE(On(o->toggle_IntroVideo_on));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IntroVideoView", -1), 1);
    EXPECT_TRUE(On(o->push[UIOptions::Day].off));
    EXPECT_TRUE(On(o->push[UIOptions::Night].off));
    for (auto k : {UIOptions::AutoHunt, UIOptions::Friend, UIOptions::Dispatch, UIOptions::AdventureTicket,
                   UIOptions::ColTicket, UIOptions::StoryTicket})
        EXPECT_TRUE(On(o->push[k].on)) << k;
    EXPECT_EQ(o->label_UserCode->text(), "X");
}

// The account shows and copies by its user id; the login's user token is a credential and goes
// neither on the screen nor to the clipboard.
TEST_F(OptionsScreenTest, TheAccountShowsByItsIdAndNeverByItsToken) {
    t->Userinfo->ObjectID = 700123;
    t->Userinfo->AccountCode = "secret-user-token";
    UIOptions* o = Open();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->label_UserCode->text(), "700123");
    ASSERT_TRUE(engine::ui::UIDriver::Click(o->transform()->Find("btn_Copy")->gameObject()));
    EXPECT_EQ(CFunc::CopyToClipboard(), "700123");
    EXPECT_EQ(engine::ui::UIDriver::DumpTree(o->gameObject()).find("secret-user-token"), std::string::npos);
}

TEST_F(OptionsScreenTest, EachOptionIsStoredUnderItsKey) {
    UIOptions* o = Open();
    // Setting the slider is enough to store the value and redraw the label, which counts in
    // tenths: 0.3 becomes 3. An effect volume of 0 also hides obj_EffectOn.
    o->slider_BGM->set_value(0.3f);
    o->slider_Effect->set_value(0.0f);
    o->slider_Voice->set_value(0.7f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("BGMSound", -1), 0.3f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Sound", -1), 0.0f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("VoiceSound", -1), 0.7f);
    EXPECT_FALSE(o->obj_EffectOn->activeSelf());
    EXPECT_EQ(o->label_BGMSize->text(), "3");

    o->OnClick_HapticOff();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Vibration", -1), 1);
    o->OnClick_IntroVideoOff();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IntroVideoView", -1), 0);

    o->OnClick_LowQualityOn();  // asks first; no keeps the flag
    ASSERT_TRUE(UICommonPopup::GetActive());
    o->CancleHighQuality();
    EXPECT_FALSE(TovGameOption::GetLowQuality());
    EXPECT_TRUE(On(o->toggle_LowQuality_off));
    // Stands for the box's yes, as CancleHighQuality stands for its no. In spite of the name it
    // stores LowQuality as 1; going back to 0 needs no question.
    o->SetHighQuality();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LowQuality", -1), 1);
    o->OnClick_LowQualityOff();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LowQuality", -1), 0);
}

TEST_F(OptionsScreenTest, PushSwitchesFollowTheDaySwitchAndReachTheServer) {
    UIOptions* o = Open();
    auto& p = o->push;
    // A refused press must leave no trace: the key stays absent instead of turning false, and no
    // request goes out.
    o->OnClick_Toggle_Nightpush(Go(p[UIOptions::Night].on));  // day off: refused
    EXPECT_EQ(S("NightPush"), "<absent>");
    o->OnClick_Toggle_Dispatch(Go(p[UIOptions::Dispatch].off));
    EXPECT_EQ(S("DispatchPush"), "<absent>");
    EXPECT_TRUE(PushRequests().empty());

    // Switching day on writes the six listed keys with it but sends a single request, in which
    // night is still 0.
    o->OnClick_Toggle_Daypush(Go(p[UIOptions::Day].on));
    EXPECT_EQ(S("DayPush"), "true");
    for (const char* key : {"AutoHuntPush", "FriendPush", "DispatchPush", "AdventureTicketPush", "ColTicketPush",
                            "GuildBattlePush"})
        EXPECT_EQ(S(key), "true") << key;
    EXPECT_EQ(PushRequests(), (std::vector<std::string>{"1,0,1,1"}));
    EXPECT_TRUE(UICommonPopup::GetActive());  // the consent notice

    o->OnClick_Toggle_Daypush(Go(p[UIOptions::Day].on));  // already chosen: nothing
    EXPECT_EQ(PushRequests().size(), 1u);

    o->OnClick_Toggle_Nightpush(Go(p[UIOptions::Night].on));
    EXPECT_EQ(S("NightPush"), "true");
    EXPECT_EQ(PushRequests().size(), 1u);  // a night change is not sent by itself
    o->OnClick_Toggle_StoryTicketAlarm(Go(p[UIOptions::StoryTicket].off));
    EXPECT_EQ(S("StoryTicketPush"), "false");
    o->OnClick_Toggle_Friend_request(Go(p[UIOptions::Friend].off));
    EXPECT_EQ(S("FriendPush"), "false");
    // The night answer, stored above without a request of its own, travels with this one: notify
    // 1, night 1, add 0 for the friend switch, guildBattle 1.
    EXPECT_EQ(PushRequests().back(), "1,1,0,1");

    socket->savedEmits.clear();
    o->OnClick_Toggle_Daypush(Go(p[UIOptions::Day].off));
    EXPECT_EQ(S("DayPush"), "false");
    EXPECT_EQ(S("NightPush"), "false");
    for (const char* key : {"AutoHuntPush", "FriendPush", "DispatchPush", "AdventureTicketPush", "ColTicketPush",
                            "GuildBattlePush"})
        EXPECT_EQ(S(key), "false") << key;
    EXPECT_EQ(S("StoryTicketPush"), "false");  // left as it was
    EXPECT_EQ(PushRequests(), (std::vector<std::string>{"0,0,0,0"}));
}

// The advertising consent reaches the SDK with the switches; the day answer asks the SDK to show
// no dialog of its own, since the screen shows its consent notice.
TEST_F(OptionsScreenTest, PushAnswersTellTheSdkTheAdvertisingConsent) {
    engine::HostBridge::ResetForTests();
    engine::SdkStandIn::Shared().Reset();
    engine::SdkStandIn::Install();
    VXPlugController::ResetForTests();
    auto policyCalls = [] {
        std::vector<std::vector<engine::JavaValue>> out;
        for (const auto& c : engine::SdkStandIn::Shared().CallsOf("setAdvertisePolicy")) out.push_back(c.args);
        return out;
    };
    using Args = std::vector<engine::JavaValue>;
    UIOptions* o = Open();
    auto& p = o->push;
    o->OnClick_Toggle_Daypush(Go(p[UIOptions::Day].on));
    o->OnClick_Toggle_Nightpush(Go(p[UIOptions::Night].on));
    o->OnClick_Toggle_Daypush(Go(p[UIOptions::Day].off));
    // In order of the presses: a day answer passes three arguments, a night answer two. Switching
    // day off makes one call, although it turns the night switch off as well.
    EXPECT_EQ(policyCalls(), (std::vector<Args>{{true, false, false}, {true, true}, {false, false, false}}));
    VXPlugController::ResetForTests();
    engine::HostBridge::ResetForTests();
}

TEST_F(OptionsScreenTest, TicketSwitchesDefaultToTheCommonTicketKey) {
    // Written before Open(): the three ticket switches have no key of their own stored yet and
    // take TicketPush as their default, so its false beats the usual on.
    engine::PlayerPrefs::SetString("TicketPush", "false");
    engine::PlayerPrefs::SetInt("UserLanguage", 6);
    UIOptions* o = Open();
    for (auto k : {UIOptions::AdventureTicket, UIOptions::ColTicket, UIOptions::StoryTicket})
        EXPECT_TRUE(On(o->push[k].off)) << k;
    EXPECT_EQ(o->language, static_cast<int32_t>(engine::SystemLanguage::English));
}

TEST_F(OptionsScreenTest, TheLobbyOpensIt) {
    UIHud_Lobby::SetUpLobbyScene();
    Frame();
    ASSERT_TRUE(UIHud_Lobby::Get());
    UIHud_Lobby::Get()->OnClick_Options();
    Frame();
    EXPECT_TRUE(UIOptions::GetActive());
}

// The community links: one per language group, opened as https only; the other group gets the
// coming-soon toast and opens nothing.
TEST_F(OptionsScreenTest, CommunityLinksServeTheirLanguageAndOpenOnlyHttps) {
    // The left link comes from the config table and the right one from the text store. One is
    // given with http and the other with no scheme, so the cases show both being turned into
    // https.
    ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"configStringData": [{"config": "WEB_LINK_ZEL_NAVER", "value": "http://cafe.example.kr/zel"}]})"));
    TextStore::SetBuiltInLoader([] {
        auto both = [](std::string text) { return std::vector<std::string>{text, text}; };
        return TextStore::BuiltInTexts{TextStore::TableLanguages(),
                                       {{"WEB_LINK_ZEL_COUNTRY", both("community.example.com/en")}}};
    });
    UIOptions* o = Open();
    struct Case {
        engine::SystemLanguage language;
        void (UIOptions::*click)();
        const char* opens;  // empty: the coming-soon toast
    };
    const Case cases[] = {
        {engine::SystemLanguage::Korean, &UIOptions::OnClick_LeftSite, "https://cafe.example.kr/zel"},
        {engine::SystemLanguage::Korean, &UIOptions::OnClick_RightSite, ""},
        {engine::SystemLanguage::English, &UIOptions::OnClick_LeftSite, ""},
        {engine::SystemLanguage::English, &UIOptions::OnClick_RightSite, "https://community.example.com/en"},
    };
    for (const Case& c : cases) {
        o->language = static_cast<int32_t>(c.language);
        // Toast and record are cleared for each case; otherwise a toast left by one case would
        // decide the check of the next.
        UINotice_Popup::SetActive(false);
        engine::Device::ClearRecordedCalls();
        (o->*c.click)();
        const auto calls = engine::Device::RecordedCalls();
        if (*c.opens) {
            ASSERT_EQ(calls.size(), 1u) << c.opens;
            EXPECT_EQ(calls[0].argument, c.opens);
            EXPECT_FALSE(UINotice_Popup::GetActive());
        } else {
            EXPECT_TRUE(calls.empty());
            EXPECT_TRUE(UINotice_Popup::GetActive());
        }
    }
    // A link text naming another scheme is refused.
    ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"configStringData": [{"config": "WEB_LINK_ZEL_NAVER", "value": "intent://cafe"}]})"));
    // The loop ended with English, for which the left link only shows the toast, and the check of
    // the address would not be reached.
    o->language = static_cast<int32_t>(engine::SystemLanguage::Korean);
    engine::Device::ClearRecordedCalls();
    o->OnClick_LeftSite();
    EXPECT_TRUE(engine::Device::RecordedCalls().empty());
    EXPECT_TRUE(Logged(engine::LogType::Error, "is refused: only https addresses are opened"));
    // No address configured: nothing opens (not a bare "https://").
    ConfigDataBase::ResetInstanceForTests();
    engine::Device::ClearRecordedCalls();
    o->OnClick_LeftSite();
    EXPECT_TRUE(engine::Device::RecordedCalls().empty());
    EXPECT_TRUE(Logged(engine::LogType::Error, "An empty link is refused"));
}

// The intro video plays again over the options and its end closes it without leaving the
// lobby: no title screen, the options still open.
TEST_F(OptionsScreenTest, TheIntroVideoPlaysAgainAndEndsBackOnTheScreen) {
    // Resolves only the title video, to a clip of half a second, and leaves other addresses
    // without one.
    engine::VideoPlayer::SetUrlResolver([](std::string_view url) -> engine::VideoClipPtr {
        return url.ends_with("Title.mp4") ? engine::MakeVideoClip("Title.mp4", 0.5) : nullptr;
    });
    UIOptions* o = Open();
    o->OnClick_Intro();
    StreamVideo* video = StreamVideo::Get();
    ASSERT_TRUE(video);
    EXPECT_TRUE(video->replay);
    for (int i = 0; i < 5 && !video->IsPlay(); ++i) Frame();
    EXPECT_TRUE(video->IsPlay());
    EXPECT_TRUE(UI::Inst()->VideoObj->activeSelf());
    // At 0.05 seconds a frame the clip ends after about 10 frames; the bound of 60 keeps a video
    // that never ends from hanging the test.
    for (int i = 0; i < 60 && video->replay; ++i) Frame(0.05);
    EXPECT_FALSE(video->replay);
    EXPECT_FALSE(UI::Inst()->VideoObj->activeSelf());
    EXPECT_FALSE(UITitle::GetActive());
    EXPECT_TRUE(UIOptions::GetActive());

    // Skipped: the same way back.
    o->OnClick_Intro();
    Frame();
    video->OnClick_Skip();
    EXPECT_FALSE(UI::Inst()->VideoObj->activeSelf());
    EXPECT_FALSE(UITitle::GetActive());
    engine::VideoPlayer::SetUrlResolver(nullptr);
}

// The shared opening of the main video: shown, from its start frame, played once, no skip button.
TEST_F(OptionsScreenTest, TheMainVideoOpensFromItsStartFrameWithoutTheSkipButton) {
    engine::VideoPlayer::SetUrlResolver([](std::string_view url) -> engine::VideoClipPtr {
        return url.ends_with("Title.mp4") ? engine::MakeVideoClip("Title.mp4", 2.0) : nullptr;
    });
    Open();
    // 15 is the start frame: at 30 frames a second it lies 0.5 seconds in, well inside the 2
    // second clip. The check below asks for 0.49 to leave room for rounding.
    ASSERT_TRUE(CFunc::SetVideoOpen("Title.mp4", 15));
    StreamVideo* video = StreamVideo::Get();
    ASSERT_TRUE(video);
    EXPECT_TRUE(UI::Inst()->VideoObj->activeSelf());
    EXPECT_TRUE(video->replay);
    ASSERT_TRUE(video->skipButton);
    EXPECT_FALSE(video->skipButton->activeSelf());
    for (int i = 0; i < 5 && !video->IsPlay(); ++i) Frame();
    ASSERT_TRUE(video->IsPlay());
    EXPECT_GE(video->videoPlayer->time(), 0.49) << "15 frames at 30 per second";
    video->SetVideoOff();
    // Cleared by hand so that the start frame does not carry over to a later video.
    video->StartFrame = 0;
    engine::VideoPlayer::SetUrlResolver(nullptr);
}

TEST_F(OptionsScreenTest, BannersShowTheImagesTheirTextsName) {
    UIOptions* o = Open();
    ASSERT_TRUE(o->tLeftTex.get() && o->tRightTex.get());
    std::vector<std::string> asked;
    // The hook writes to asked, a local, so it has to be removed before the test returns. It hands
    // back an empty texture, since just the requested names count.
    UI::neighbours().loadTexture = [&asked](std::string_view category, std::string_view name) {
        asked.push_back(std::string(category) + "/" + std::string(name));
        return engine::TexturePtr{};
    };
    o->SetImg();
    EXPECT_EQ(asked, (std::vector<std::string>{"image/Txt_Option_Left_Banner", "image/Txt_Option_Right_Banner"}));
    UI::neighbours().loadTexture = nullptr;
}

}  // namespace

}  // namespace options_screen_test
