/*
 * Checks the game's option object and the static preference switches beside it. At creation the
 * object starts from the scene's build values, takes launch parameters over them and may read a
 * stored data version and user id, so tests set launch parameters and preferences before they call
 * CreateOption. Its development tools reach the outside through replaceable hooks, which lets
 * tests record requests, console lines and cut scenes; the last test leaves the post hook alone
 * and talks to a local HTTP server. Launch parameters and the server version are process-wide and
 * are restored around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "enums/SystemEnums.h"
#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "engine/LaunchParameters.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "core/NetUtil.h"
#include "support/CFuncStateFixture.h"
#include "support/LoopbackHttpServer.h"
#include "core/CFunc_HandOver.h"

namespace tov_game_option_test {

using engine::PlayerPrefs;

namespace {

class TovGameOptionTest : public CFuncSettingsFixture {
protected:
    void SetUp() override {
        CFuncSettingsFixture::SetUp();
        // Empty launch parameters count as not present, so a test that sets none sees the scene's
        // values.
        engine::LaunchParameters::Current() = {};
        NetUtil::ServerVersion = NetUtil::DefaultServerVersion;
    }
    void TearDown() override {
        CFuncSettingsFixture::TearDown();  // destroys the option object first
        engine::LaunchParameters::Current() = {};
        // Creating an option can overwrite this global version, so it goes back to the default for
        // whatever runs next.
        NetUtil::ServerVersion = NetUtil::DefaultServerVersion;
    }

    // The first scene's "GameOption" object, started (its first frame run).
    TovGameOption* CreateOption(const TovGameOption::BuildValues& values = {}) {
        auto* object = engine::GameObject::Create("GameOption");
        auto* option = object->AddComponent<TovGameOption>(values);
        // The start step runs in this frame. Hooks that start calls must therefore be installed
        // before CreateOption.
        Frame();
        return option;
    }

    // Builds launch parameters without installing them: the caller assigns the result to
    // LaunchParameters::Current() before creating the option. The version is empty unless given.
    static engine::LaunchParameters Launch(int32_t serverType, int32_t debug, int32_t shell,
                                           std::string userId = "dev01", std::string version = {}) {
        engine::LaunchParameters p;
        // Marks the parameters as really given; the other fields alone do not say so, since 0 is a
        // valid value for them.
        p.present = true;
        p.serverType = serverType;
        p.debugLog = debug;
        p.shell = shell;
        p.userId = std::move(userId);
        p.dataVersion = std::move(version);
        return p;
    }
};

// ---- The instance ---------------------------------------------------------------------------

TEST_F(TovGameOptionTest, DebugLogIsOffUntilTheOptionObjectExists) {
    // The static gate can be asked before there is an instance: it answers false instead of
    // reading through a null pointer.
    EXPECT_EQ(TovGameOption::Inst(), nullptr);
    EXPECT_FALSE(TovGameOption::isDebugLog());

    TovGameOption::BuildValues values;
    values.debugLog = true;
    TovGameOption* option = CreateOption(values);
    EXPECT_EQ(TovGameOption::Inst(), option);
    EXPECT_TRUE(TovGameOption::isDebugLog());

    option->debugLog = false;  // the console command "log" flips it directly
    EXPECT_FALSE(TovGameOption::isDebugLog());
    option->debugLog = true;

    // The instance is cleared within this call, with no frame run in between.
    engine::Object::DestroyImmediate(option->gameObject());
    EXPECT_EQ(TovGameOption::Inst(), nullptr);
    EXPECT_FALSE(TovGameOption::isDebugLog());
}

TEST_F(TovGameOptionTest, ASecondOptionObjectDestroysItself) {
    TovGameOption* first = CreateOption();
    engine::GameObject* secondObject = engine::GameObject::Create("GameOption");
    // The handle is taken before the component is added, because the object is destroyed during
    // that call. The handle then tests false, while secondObject would be a dangling pointer.
    engine::Ref<engine::GameObject> second(secondObject);

    // The duplicate is removed while it is being added, so AddComponent has no component to
    // return. Callers must expect null here.
    EXPECT_EQ(secondObject->AddComponent<TovGameOption>(), nullptr);
    EXPECT_FALSE(second);
    EXPECT_EQ(TovGameOption::Inst(), first);
}

TEST_F(TovGameOptionTest, TheOptionObjectSurvivesSceneLoads) {
    TovGameOption* option = CreateOption();
    // The engine keeps objects that outlive scene loads in a scene of this name, so the name is
    // enough and no scene has to be loaded.
    EXPECT_EQ(option->gameObject()->scene().name(), "DontDestroyOnLoad");
}

// ---- Launch parameters -------------------------------------------------------------------------

TEST_F(TovGameOptionTest, WithoutLaunchParametersTheSceneValuesStay) {
    TovGameOption::BuildValues values;
    values.sType = EUtil::ServerType::gAlpha;
    values.isDebug = true;
    values.debugLog = true;
    TovGameOption* option = CreateOption(values);

    EXPECT_FALSE(option->IsWebOpen);
    EXPECT_EQ(option->sType, EUtil::ServerType::gAlpha);
    EXPECT_TRUE(option->isDebug);
    EXPECT_TRUE(option->debugLog);
    // Without launch parameters, and with the stored-version switch off, the default version
    // stays.
    EXPECT_EQ(NetUtil::ServerVersion, "0.5.0");
}

TEST_F(TovGameOptionTest, LaunchParametersOverrideTheSceneValues) {
    struct Case {
        int32_t serverType, debug, shell;
        EUtil::ServerType sType;
        bool debugLog, isDebug;
    };
    // Server type 0 selects gDq, while 7, -3 and 4 all end at gLive, so a negative number does not
    // fail. Debug and shell are separate: the last row turns on isDebug alone.
    const Case cases[] = {
        {7, 1, 1, EUtil::ServerType::gLive, true, true},
        {0, 0, 0, EUtil::ServerType::gDq, false, false},
        {-3, 2, 2, EUtil::ServerType::gLive, false, false},  // only exactly 1 turns a flag on
        {4, 0, 1, EUtil::ServerType::gLive, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverType);
        // Removes the option object of the previous case. If it stayed, the new one would count as
        // a duplicate and CreateOption would return null.
        engine::Runtime::ResetForTests();
        engine::LaunchParameters::Current() = Launch(c.serverType, c.debug, c.shell);
        TovGameOption::BuildValues values;
        values.sType = EUtil::ServerType::gAlpha;
        values.isDebug = true;  // the scene's value does not survive a launch link
        values.debugLog = true;
        TovGameOption* option = CreateOption(values);

        EXPECT_TRUE(option->IsWebOpen);
        EXPECT_EQ(option->sType, c.sType);
        // load() takes a plain bool out of the flag for the comparison.
        EXPECT_EQ(option->debugLog.load(), c.debugLog);
        EXPECT_EQ(option->isDebug.load(), c.isDebug);
        EXPECT_EQ(option->szEmail, "dev01");
    }
}

TEST_F(TovGameOptionTest, TheLaunchLineIsLoggedAndTheVersionTaken) {
    engine::LaunchParameters::Current() = Launch(7, 1, 0, "dev01", "1.2.3");
    CreateOption();
    EXPECT_EQ(NetUtil::ServerVersion, "1.2.3");
    // The values trace back to Launch(7, 1, 0): debug 1 prints debugLog True and shell 0 prints
    // isDebug False.
    EXPECT_TRUE(
        LoggedLine("[NETWORK] <color=#82F451> IsWebOpen true !!! , metaType : 7 , debugLog : True, "
                   "szEmail : dev01, isDebug : False, sVersion : 1.2.3 </color>"));
}

TEST_F(TovGameOptionTest, AnEmptyLaunchVersionKeepsTheStoredOne) {
    PlayerPrefs::SetString("m_sDataVersion", "0.9.1");
    PlayerPrefs::SetString("m_EMailID", "saved@dev");
    TovGameOption::BuildValues values;
    // Turns on reading the stored version; without it the preference is ignored, as a later test
    // shows.
    values.isDataSversion = true;
    TovGameOption* option = CreateOption(values);
    EXPECT_EQ(NetUtil::ServerVersion, "0.9.1");
    EXPECT_EQ(option->sDataVersion, "0.9.1");
    EXPECT_EQ(option->szEmail, "saved@dev");

    // The stored preferences outlast this reset, so the second half still finds "0.9.1" and
    // "saved@dev".
    engine::Runtime::ResetForTests();
    // Without this the version would still be "0.9.1" from the first half, and the check below
    // would pass even if nothing were read.
    NetUtil::ServerVersion = NetUtil::DefaultServerVersion;
    engine::LaunchParameters::Current() = Launch(0, 0, 0, "dev02", "");
    option = CreateOption(values);
    EXPECT_EQ(NetUtil::ServerVersion, "0.9.1");
    // The two launch values differ here: the empty version gives way to the stored one, but the
    // given user id wins over the stored one.
    EXPECT_EQ(option->szEmail, "dev02");
}

TEST_F(TovGameOptionTest, TheStoredVersionIsUsedOnlyWhenTheSwitchIsOn) {
    PlayerPrefs::SetString("m_sDataVersion", "0.9.1");
    // Default build values leave the switch off, so the stored version reaches neither the server
    // version nor the option's own field.
    TovGameOption* option = CreateOption();
    EXPECT_EQ(NetUtil::ServerVersion, "0.5.0");
    EXPECT_TRUE(option->sDataVersion.empty());
}

TEST_F(TovGameOptionTest, StartAsksTheSceneFlowForTheConsoleOnce) {
    int calls = 0;
    bool debugAtCall = false;
    TovGameOption::hooks().setLoggerServer = [&] {
        ++calls;
        // Goes through Inst(), so the instance must already be set when the hook is called.
        debugAtCall = TovGameOption::Inst()->isDebug;
    };
    engine::LaunchParameters::Current() = Launch(0, 0, 1);
    CreateOption();
    // Runs further frames after the first one to show that the request is not repeated.
    RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(debugAtCall);  // the launch flags are applied first
}

// ---- Preferences ---------------------------------------------------------------------------------

TEST_F(TovGameOptionTest, PushSwitchesReadTheirDefaultsWhenAbsent) {
    // No option object exists in this test: these getters work from the preferences alone. With
    // nothing stored, the day and night switches are off, the other on/off pushes are on and the
    // numbers are 0.
    EXPECT_FALSE(TovGameOption::GetDayPush());
    EXPECT_FALSE(TovGameOption::GetNightPush());
    EXPECT_TRUE(TovGameOption::GetDispatchPush());
    EXPECT_TRUE(TovGameOption::GetAutoBattlePush());
    EXPECT_TRUE(TovGameOption::GetFriendPush());
    EXPECT_TRUE(TovGameOption::GetGuildBattlePush());
    EXPECT_TRUE(TovGameOption::GetAdventureTicketPush());
    EXPECT_TRUE(TovGameOption::GetColTicketPush());
    EXPECT_TRUE(TovGameOption::GetStoryTicketPush());
    EXPECT_EQ(TovGameOption::GetBoxPush(), 0);
    EXPECT_EQ(TovGameOption::GetVibration(), 0);
    EXPECT_FALSE(TovGameOption::GetLowQuality());
}

TEST_F(TovGameOptionTest, TicketSwitchesFallBackToTicketPush) {
    PlayerPrefs::SetString("TicketPush", "false");
    // Each ticket switch looks for its own key first, then for "TicketPush", and is on only if
    // neither is stored.
    EXPECT_FALSE(TovGameOption::GetAdventureTicketPush());
    EXPECT_FALSE(TovGameOption::GetColTicketPush());
    EXPECT_FALSE(TovGameOption::GetStoryTicketPush());

    PlayerPrefs::SetString("AdventureTicketPush", "true");
    // The switch's own key wins over the shared "false" still stored from above.
    EXPECT_TRUE(TovGameOption::GetAdventureTicketPush());
}

TEST_F(TovGameOptionTest, OnlyTheExactTextTrueIsOn) {
    TovGameOption::SetDayPush(true);
    EXPECT_EQ(PlayerPrefs::GetString("DayPush"), "true");
    EXPECT_TRUE(TovGameOption::GetDayPush());
    // The comparison is exact, including case. A stored empty text counts as present and reads as
    // off; it does not bring back the default, which is on for this switch.
    for (const char* text : {"True", "1", "yes", ""}) {
        PlayerPrefs::SetString("DispatchPush", text);
        EXPECT_FALSE(TovGameOption::GetDispatchPush()) << text;
    }
    PlayerPrefs::SetInt("FriendPush", 1);  // another kind reads as the default "true"
    EXPECT_TRUE(TovGameOption::GetFriendPush());
}

TEST_F(TovGameOptionTest, TurningTheNightSwitchOffCancelsTheNightAlarms) {
    int cancels = 0;
    TovGameOption::hooks().cancelNightLocalPush = [&] { ++cancels; };
    TovGameOption::SetNightPush(true);
    // Turning the switch on must not cancel anything; only turning it off does.
    EXPECT_EQ(cancels, 0);
    EXPECT_TRUE(TovGameOption::GetNightPush());
    TovGameOption::SetNightPush(false);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(PlayerPrefs::GetString("NightPush"), "false");
    TovGameOption::SetDayPush(false);
    // The count stays at 1: the day switch has no part in the night alarms.
    EXPECT_EQ(cancels, 1);
}

TEST_F(TovGameOptionTest, CountersAndQualityUseTheirKeys) {
    TovGameOption::SetBoxPush(2);
    TovGameOption::SetRoulettePush(3);
    TovGameOption::SetRequestPush(4);
    TovGameOption::SetReturnEveryDayPush(5);
    TovGameOption::SetReturnSleepPush(6);
    TovGameOption::SetVibration(1);
    TovGameOption::SetLowQuality(true);
    // Reads the raw keys rather than the getters, so a renamed key, which would lose players'
    // saved settings, shows up here.
    EXPECT_EQ(PlayerPrefs::GetInt("BoxPush"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("RoulettePush"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("RequestPush"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("ReturnEveryDayPush"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("ReturnSleepPush"), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("Vibration"), 1);
    // Stored as the integer 1, unlike the push switches, which are stored as the texts "true" and
    // "false".
    EXPECT_EQ(PlayerPrefs::GetInt("LowQuality"), 1);
    EXPECT_TRUE(TovGameOption::GetLowQuality());
}

TEST_F(TovGameOptionTest, DevelopmentResetsDeleteTheirKeys) {
    TovGameOption* option = CreateOption();
    for (const char* key : {"Clause", "DayPush", "NightPush", "UILoad.LastLoginType"})
        PlayerPrefs::SetString(key, "x");
    option->DeleteClausePrefs();
    EXPECT_FALSE(PlayerPrefs::HasKey("Clause"));
    EXPECT_FALSE(PlayerPrefs::HasKey("DayPush"));
    EXPECT_FALSE(PlayerPrefs::HasKey("NightPush"));
    // The login type belongs to a separate reset and must outlast this one.
    EXPECT_TRUE(PlayerPrefs::HasKey("UILoad.LastLoginType"));
    option->DeleteLastLoginType();
    EXPECT_FALSE(PlayerPrefs::HasKey("UILoad.LastLoginType"));

    option->Save("me@dev");
    option->SaveDataversion("2.0.0");
    // These are the keys that a new option object reads its user id and data version from.
    EXPECT_EQ(PlayerPrefs::GetString("m_EMailID"), "me@dev");
    EXPECT_EQ(PlayerPrefs::GetString("m_sDataVersion"), "2.0.0");
}

// ---- Development tools ------------------------------------------------------------------------------

class TovGameOptionToolsTest : public TovGameOptionTest {
protected:
    void SetUp() override {
        TovGameOptionTest::SetUp();
        // Stands in for the network: the request is recorded and nothing is sent. Only the latest
        // callback is kept, and a test delivers the reply itself by calling done_.
        TovGameOption::hooks().post = [this](const TovGameOption::DevRequest& request,
                                             std::function<void(const TovGameOption::DevReply&)> done) {
            requests_.push_back(request);
            done_ = std::move(done);
        };
        TovGameOption::BuildValues values;
        // DeleteRoom refuses to post while isDebug is off, and the tests need debugLog on to read
        // its messages.
        values.isDebug = true;
        values.debugLog = true;
        values.endpoints.gameManagementHost = "10.0.0.5";
        option_ = CreateOption(values);
        // Drops what creation logged, so that the tests see only the lines of the tool they call.
        ClearLogs();
    }

    // Not owned: it belongs to its game object and dangles once that object is destroyed.
    TovGameOption* option_ = nullptr;
    std::vector<TovGameOption::DevRequest> requests_;
    std::function<void(const TovGameOption::DevReply&)> done_;
};

TEST_F(TovGameOptionToolsTest, DeleteRoomPostsTheRoomIndex) {
    // The leading space is accepted. The number is 2^53 + 1, which a double cannot hold: passing
    // through one would turn it into 9007199254740992, so the index must stay an integer all the
    // way into the body.
    option_->DeleteRoom(" 9007199254740993");
    ASSERT_EQ(requests_.size(), 1u);
    const auto& request = requests_[0];
    // Only the host was set, so the port in the address is the default one.
    EXPECT_EQ(request.url, "http://10.0.0.5:10080/private/game/init");
    EXPECT_EQ(request.headers, (std::map<std::string, std::string>{{"Content-Type", "application/json"}}));
    EXPECT_EQ(option_->pHeader, request.headers);
    EXPECT_EQ(request.body, "{\"RoomIndex\":9007199254740993}");
}

TEST_F(TovGameOptionToolsTest, DeleteRoomRefusesBadIds) {
    option_->DeleteRoom("");
    EXPECT_TRUE(LoggedLine("[Log] roomID NULL~!!!!"));
    // Covers trailing letters, no digits, a fraction, a sign alone, a number too large for 64 bits
    // and text after a number. The whole id must be a number; a valid beginning is not enough.
    for (const char* id : {"12a", "abc", "1.5", "+", "99999999999999999999", "1; DROP"}) {
        ClearLogs();
        option_->DeleteRoom(id);
        EXPECT_TRUE(LogContains("the room id is not a number")) << id;
    }
    // A refused id stops before the post, so no request is recorded for any of them.
    EXPECT_TRUE(requests_.empty());
}

TEST_F(TovGameOptionToolsTest, DeleteRoomNeedsDebugging) {
    option_->isDebug = false;
    option_->DeleteRoom("5");
    EXPECT_TRUE(requests_.empty());
    EXPECT_TRUE(LogContains("debugging is off"));
}

TEST_F(TovGameOptionToolsTest, TheReplyCodeIsChecked) {
    option_->DeleteRoom("5");
    ASSERT_TRUE(done_);
    // The first field marks a transport error and the second is the reply text. A "res" of 0 is
    // success and logs no failure.
    done_({false, "{\"res\":0}"});
    EXPECT_TRUE(LoggedLine("[Log] RecvDeleteRoom : <color=#82F451> {\"res\":0} </color>"));
    EXPECT_FALSE(LogContains("Fail Recv RoomDelete"));

    ClearLogs();
    // The callback can be called again, so one request serves all the replies in this test.
    done_({false, "{\"res\":3}"});
    EXPECT_TRUE(LoggedLine("[Log] Fail Recv RoomDelete~!!!!"));

    ClearLogs();
    done_({true, "bad gateway"});
    // The error text is logged and then still read as a reply, which is why the missing "res" is
    // reported as well.
    EXPECT_TRUE(LoggedLine("[Log] Request Error : bad gateway"));
    EXPECT_FALSE(LogContains("Fail Recv RoomDelete"));
    EXPECT_TRUE(LogContains("has no integer \"res\""));

    // "res" must be an integer in an object: missing, quoted, fractional, inside no object, or no
    // text at all are each reported as having none, which is kept apart from a failure code.
    for (const char* text : {"{}", "{\"res\":\"0\"}", "{\"res\":1.5}", "[1]", ""}) {
        ClearLogs();
        done_({false, text});
        EXPECT_FALSE(LogContains("Fail Recv RoomDelete")) << text;
        EXPECT_TRUE(LogContains("has no integer \"res\"")) << text;
    }
}

TEST_F(TovGameOptionToolsTest, AReplyAfterTheOptionObjectIsGoneIsStillSafe) {
    option_->DeleteRoom("5");
    // From here option_ must not be used. The callback belongs to the fixture, so it outlives the
    // object and can still deliver a reply.
    engine::Object::DestroyImmediate(option_->gameObject());
    ASSERT_TRUE(done_);
    done_({false, "{\"res\":3}"});  // logs nothing (the gate is closed), touches nothing
    SUCCEED();
}

TEST_F(TovGameOptionToolsTest, ShellComPlaysCutScenesOrRunsTheShell) {
    std::vector<std::string> cutScenes, shell;
    TovGameOption::hooks().playCutScene = [&](const std::string& name) { cutScenes.push_back(name); };
    TovGameOption::hooks().runShell = [&](const std::string& line) { shell.push_back(line); };

    option_->Shellline = "cut Story_1_1";
    option_->ShellCom();
    // Only a line starting with "cut " goes to the cut scenes, with that prefix removed. Any other
    // line reaches the console unchanged, so both spaces are kept.
    option_->Shellline = "help  me";
    option_->ShellCom();

    EXPECT_EQ(cutScenes, (std::vector<std::string>{"Story_1_1"}));
    EXPECT_EQ(shell, (std::vector<std::string>{"help  me"}));
    EXPECT_TRUE(LoggedLine("[Log] cut Story_1_1"));
}

TEST_F(TovGameOptionToolsTest, SmallDevelopmentOperations) {
    int tutorial = 0;
    TovGameOption::hooks().startTutorial = [&](int32_t id) { tutorial = id; };
    option_->TestValue = 1201;
    option_->TestButton();
    EXPECT_EQ(tutorial, 1201);

    option_->SkillMode(true);
    EXPECT_TRUE(CFunc::HandOver.skillMode);

    // Empties the list of recorded device calls, so the comparison below holds only what the two
    // page buttons do.
    engine::Device::ClearRecordedCalls();
    option_->OpenDocumentPage1();  // no address set: nothing opens
    option_->endpoints.documentPage2 = "http://127.0.0.1/docs";
    option_->OpenDocumentPage2();
    EXPECT_EQ(engine::Device::RecordedCalls(),
              (std::vector<engine::DeviceCall>{{"OpenURL", "http://127.0.0.1/docs"}}));
}

// Uses the plain fixture, whose post hook is not replaced, so the request really goes out over
// HTTP.
TEST_F(TovGameOptionTest, DeleteRoomReachesTheEndpointOverHttp) {
    // Declared before the server because its handler refers to them: locals are destroyed in
    // reverse order, so the server goes first.
    std::mutex mutex;
    std::string body, contentType;
    testhttp::LoopbackHttpServer server;
    server.On("POST", "/private/game/init", [&](const testhttp::Request& req, testhttp::Reply& reply) {
        {
            // The handler may run on the server's thread, so the captured values are shared under
            // this mutex.
            std::lock_guard lock(mutex);
            body = req.body;
            contentType = req.Header("Content-Type");
        }
        reply.Send(200, "{\"res\":3}", {{"Content-Type", "application/json"}});
    });
    const int port = server.port();
    // Port 0 would mean that the server is not listening, and the wait below would only run out.
    ASSERT_GT(port, 0);

    TovGameOption::BuildValues values;
    values.isDebug = true;
    values.debugLog = true;
    // Only the port is changed, so the default host has to lead to this machine.
    values.endpoints.gameManagementPort = port;
    CreateOption(values)->DeleteRoom("42");
    // The reply comes back through the main-thread queue: run frames until it is handled.
    for (int i = 0; i < 2000 && !LogContains("RecvDeleteRoom"); ++i) {
        Frame();
        // Gives the reply time to arrive: 2000 rounds of 5 ms bound the wait at a little over 10
        // seconds, and the loop ends as soon as the reply is logged.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The server answered with "res" 3, so the failure line proves that its body came back and was
    // read.
    EXPECT_TRUE(LoggedLine("[Log] Fail Recv RoomDelete~!!!!"));
    std::lock_guard lock(mutex);
    EXPECT_EQ(body, "{\"RoomIndex\":42}");
    EXPECT_EQ(contentType, "application/json");
}

}  // namespace

}  // namespace tov_game_option_test
