#include <gtest/gtest.h>

#include "AppRootTestSupport.h"
#include "battle/hud/UIBattlePause.h"
#include "core/CFunc.h"
#include "core/DeviceFacts.h"
#include "flow/StageManager.h"
#include "screens/startup/startload/StartLoading.h"
#include "screens/startup/title/TitleLogin.h"
#include "data/BundleDownload.h"
#include "data/ReplayDownload.h"
#include "engine/host/AnalyticsStandIn.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "core/LocalSettingKeys.h"
#include "flow/SceneLoading.h"
#include "enums/UiEnums.h"
#include "data/ConfigDataBase.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "net/ChatManager.h"
#include "net/SocketIOComponent.h"
#include "platform/AuthManager.h"
#include "platform/SDKManager.h"
#include "data/ReadDataManager.h"
#include "state/EventManager.h"
#include "state/NotifyManager.h"
#include "ui/widgets/UIVideoPopup.h"
#include "core/CFunc_SceneAnchors.h"

namespace managers_test {

namespace {

class ManagersTest : public AppRootFixture {};

TEST_F(ManagersTest, TheFirstSceneBringsManagersIntoBeingInTheirOrder) {
    bool uiRootBeforeOpen = false;
    int authBeforeOpen = -1;
    Managers::hooks().openStartLoading = [&] {
        uiRootBeforeOpen = static_cast<bool>(CFunc::Scene.tUI);
        authBeforeOpen = Managers::I()->AuthManager()->InitializeCount();
    };
    StartClient();
    ASSERT_TRUE(Managers::IsInstance());
    Managers* m = Managers::I();
    EXPECT_TRUE(LogContains("GameManger onStart~!!!!!"));
    // The UI root comes before the start-loading screen, the platform SDK after it.
    EXPECT_TRUE(uiRootBeforeOpen);
    EXPECT_EQ(authBeforeOpen, 0);
    EXPECT_EQ(m->AuthManager()->InitializeCount(), 1);
    EXPECT_TRUE(m->TimeMgr()->IsInvoking("RemainTimer"));
    EXPECT_TRUE(m->Sound()->IsMusic);
    EXPECT_NE(m->ChatMgr()->NormalChannel(), nullptr);
    EXPECT_FLOAT_EQ(m->SFade()->currentAlpha, 0.0f);
    ASSERT_TRUE(CFunc::Scene.tUI);
    EXPECT_NE(CFunc::Scene.tUI->GetComponentInChildren<sFade>(true), nullptr);
    EXPECT_EQ(m->gameObject()->scene().name(), "DontDestroyOnLoad");
    EXPECT_TRUE(SceneLoading::Ins());
    EXPECT_EQ(engine::Object::FindObjectsOfType<Managers>().size(), 1u);
    // The first frame records the device and allows only the landscape orientations.
    EXPECT_GT(m->fSysMemory, 0.0f);
    EXPECT_FALSE(engine::RenderSettings::autorotateToPortrait());
    EXPECT_TRUE(engine::RenderSettings::autorotateToLandscapeRight());
}

TEST_F(ManagersTest, AFirstSceneThatHoldsManagersKeepsThatOne) {
    engine::SceneManager::RegisterScene("HoldsManagers", [] {
        auto* go = engine::GameObject::Create("Managers");
        AppRootContent::BuildManagers(*go);
        engine::GameObject::Create("SceneLoading")->AddComponent<SceneLoading>();
    });
    engine::SceneManager::LoadScene("HoldsManagers");
    Frame();
    ASSERT_TRUE(Managers::IsInstance());
    Managers* m = Managers::I();
    EXPECT_EQ(m->gameObject()->name(), "Managers");
    EXPECT_TRUE(m->isAwake());
    EXPECT_EQ(Managers::I(), m);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Managers>().size(), 1u);
    EXPECT_EQ(m->AuthManager()->InitializeCount(), 1);
}

// A manager that reaches Managers::I during the initialisation finds the object being made.
TEST_F(ManagersTest, ReachingTheInstanceDuringInitialiseFindsTheNewObject) {
    Managers* seen = nullptr;
    Managers::hooks().openStartLoading = [&] { seen = Managers::I(); };
    StartClient();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen, Managers::I());
    EXPECT_EQ(engine::Object::FindObjectsOfType<Managers>().size(), 1u);
}

// The rooms below the scene flow reach the stage manager of the running Managers only: a stage
// manager of its own object is none, and it goes with the Managers.
TEST_F(ManagersTest, TheStageFlowIsTheRunningManagersStageManager) {
    engine::GameObject::Create("Loose")->AddComponent<StageManager>();
    EXPECT_EQ(StageFlow::Current(), nullptr);
    StartClient();
    ASSERT_NE(Managers::CurrentStage(), nullptr);
    EXPECT_EQ(StageFlow::Current(), Managers::CurrentStage());
    Managers::ReleaseInstance();
    EXPECT_EQ(StageFlow::Current(), nullptr);
}

TEST_F(ManagersTest, StartUpDeletesThePauseTime) {
    engine::PlayerPrefs::SetString(LocalSettingKeys::PauseTime, "2024-03-05");
    StartClient();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(LocalSettingKeys::PauseTime));
}

TEST_F(ManagersTest, RenderSettingsFollowTheQualityOptionOnlyWithTheOptionSet) {
    StartClient();
    Managers* m = Managers::I();
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(engine::RenderSettings::vSyncCount(), 0);
    EXPECT_EQ(engine::RenderSettings::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    TovGameOption::SetLowQuality(true);
    m->AdjustRenderSettting();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    TovGameOption::SetLowQuality(false);
    engine::Object::DestroyImmediate(TovGameOption::Inst()->gameObject());
    ASSERT_EQ(TovGameOption::Inst(), nullptr);
    m->AdjustRenderSettting();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(ManagersTest, QuitSavesTheSettingsAndEmptiesTheTablesInOrder) {
    StartClient();
    auto config = SocketJSONObject::Create(R"({"configClient":[{"config":"A","value":"1"}]})");
    ConfigDataBase::I().InitDataTable(config);
    engine::PlayerPrefs::SetInt("QuitProbe", 7);
    engine::Runtime::RequestQuit();
    Frame();
    EXPECT_TRUE(engine::Runtime::hasQuit());
    Managers* m = Managers::I();
    EXPECT_TRUE(m->IsQuit);
    EXPECT_EQ(m->StageMgr(), nullptr);
    EXPECT_EQ(m->AuthManager(), nullptr);
    EXPECT_FLOAT_EQ(ConfigDataBase::I().GetConfigData("A"), -1.0f);
    ReopenStore();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("QuitProbe"), 7);
    const auto& order = Managers::DataDeleteOrder();
    // The game's 44 steps, then the road-map table, which the game never emptied.
    ASSERT_EQ(order.size(), 45u);
    EXPECT_EQ(order.front().database, "UnitDataBase");
    EXPECT_EQ(order[17].database, "ConfigDataBase");
    EXPECT_EQ(order[43].database, "BingoDatabase");
    EXPECT_EQ(order.back().database, "RoadMapDataBase");
}

// The socket client goes first: while it is torn down the stage manager still stands (the
// teardown's line names the current scene), and Exit comes after.
TEST_F(ManagersTest, QuitTearsTheSocketDownBeforeExit) {
    StartClient();
    Managers* m = Managers::I();
    m->SocketStart();
    ASSERT_NE(m->Socket(), nullptr);
    m->Socket()->autoConnect = false;  // no server in this test
    EXPECT_GT(m->Socket()->HandlerCount("connect"), 0u);
    EXPECT_TRUE(LogContains("Manager SockeOn ~!!!!!"));
    engine::Runtime::RequestQuit();
    Frame();
    EXPECT_EQ(m->Socket(), nullptr);
    EXPECT_EQ(m->GetComponent<SocketIO::SocketIOComponent>(), nullptr);
    EXPECT_TRUE(LogContains("SocketIOComponent Destroy~!!!!! : StartLoading"));
}

TEST_F(ManagersTest, RestartKeepsAuthChatAndEventsAndStartsEveryStepAgain) {
    int opens = 0;
    Managers::hooks().openStartLoading = [&] { ++opens; };
    StartClient();
    Managers* m = Managers::I();
    ::AuthManager* auth = m->AuthManager();
    EventManager* events = m->EventMgr();
    events->currentEventList.push_back(std::make_shared<CustomEvent>());
    auto oldChannel = m->ChatMgr()->NormalChannel();
    StageManager* stage = m->StageMgr();
    m->TimeMgr()->InsertRemainTimer(EUtil::RemainTimerType::Dispatch);
    m->onReStart();
    EXPECT_EQ(m->AuthManager(), auth);
    EXPECT_EQ(m->EventMgr(), events);
    EXPECT_EQ(events->currentEventList.size(), 1u);
    EXPECT_EQ(auth->InitializeCount(), 2);
    EXPECT_NE(m->ChatMgr()->NormalChannel(), oldChannel);
    EXPECT_EQ(m->StageMgr(), stage);
    EXPECT_TRUE(m->TimeMgr()->RemainTimers().empty());
    EXPECT_EQ(opens, 3);  // start-up, Initialize again, and the reopen
    EXPECT_TRUE(LogContains("GameManger onReStart~!!!!!"));
}

// The rooms below the scene flow reach the sound manager as SoundManager::Current, which is the
// running root's exactly while Managers::CurrentSound is: none before the root, none for a bare
// sound manager, the root's after a restart, none after the exit or once the root is gone.
TEST_F(ManagersTest, TheCurrentSoundManagerIsTheRunningRootsOne) {
    auto* bare = engine::GameObject::Create("BareSound")->AddComponent<SoundManager>();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(SoundManager::Current(), nullptr);
    EXPECT_EQ(Managers::CurrentSound(), nullptr);
    StartClient();
    Managers* m = Managers::I();
    ASSERT_NE(m->Sound(), nullptr);
    EXPECT_EQ(SoundManager::Current(), m->Sound());
    EXPECT_EQ(SoundManager::Current(), Managers::CurrentSound());
    m->onReStart();
    EXPECT_EQ(SoundManager::Current(), m->Sound());
    m->Exit();
    EXPECT_EQ(SoundManager::Current(), nullptr);
    EXPECT_EQ(Managers::CurrentSound(), nullptr);
    m->onReStart();
    ASSERT_NE(m->Sound(), nullptr);
    EXPECT_EQ(SoundManager::Current(), m->Sound());
    Managers::ReleaseInstance();
    EXPECT_EQ(SoundManager::Current(), nullptr);
    EXPECT_EQ(Managers::CurrentSound(), nullptr);
}

// The rooms below the app root reach its managers through their own classes: the ones in
// service, from the first frame until the object goes; a second Managers object never takes
// their place, and a login renews the badges only while the app root runs.
TEST_F(ManagersTest, TheRoomsBelowReachTheManagersInServiceUntilTheyGo) {
    EXPECT_EQ(SocketManager::Current(), nullptr);
    StartClient();
    Managers* m = Managers::I();
    auto expectPublished = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(SocketManager::Current(), m->SocketMgr());
        EXPECT_EQ(ChatManager::Current(), m->ChatMgr());
        EXPECT_EQ(ReadDataManager::Current(), m->ReadDataMgr());
        EXPECT_EQ(SDKManager::Current(), m->SDKMgr());
        EXPECT_EQ(::AuthManager::Current(), m->AuthManager());
        EXPECT_EQ(EventManager::Running(), m->EventMgr());
        EXPECT_FLOAT_EQ(DeviceFacts::systemMemory, m->fSysMemory);
    };
    ASSERT_NE(m->SocketMgr(), nullptr);
    ASSERT_NE(m->EventMgr(), nullptr);
    EXPECT_GT(DeviceFacts::systemMemory, 0.0f);
    expectPublished("started");

    auto* second = engine::GameObject::Create("Managers2");
    AppRootContent::BuildManagers(*second);
    expectPublished("beside a second object");
    engine::Object::DestroyImmediate(second);
    expectPublished("the second object gone");

    m->onReStart();
    expectPublished("restarted");

    NotifyManager* before = &NotifyManager::Current();
    NotifyManager::RenewAtLogin();
    EXPECT_NE(NotifyManager::Existing(), before);

    Managers::ReleaseInstance();
    EXPECT_EQ(SocketManager::Current(), nullptr);
    EXPECT_EQ(ChatManager::Current(), nullptr);
    EXPECT_EQ(ReadDataManager::Current(), nullptr);
    EXPECT_EQ(SDKManager::Current(), nullptr);
    EXPECT_EQ(::AuthManager::Current(), nullptr);
    EXPECT_EQ(EventManager::Running(), nullptr);
    EXPECT_FLOAT_EQ(DeviceFacts::systemMemory, 0.0f);
    before = &NotifyManager::Current();
    NotifyManager::RenewAtLogin();
    EXPECT_EQ(NotifyManager::Existing(), before);
}

TEST_F(ManagersTest, DirectTextsFollowTheUserLanguage) {
    StartClient();
    Managers* m = Managers::I();
    engine::PlayerPrefs::SetInt(LocalSettingKeys::UserLanguage,
                                static_cast<int32_t>(engine::SystemLanguage::Korean));
    EXPECT_EQ(m->GetFirstDirectLocalizeList("Txt_GamePlay_Clause_Agree"), "약관에 동의해 주세요.");
    engine::PlayerPrefs::SetInt(LocalSettingKeys::UserLanguage,
                                static_cast<int32_t>(engine::SystemLanguage::French));
    EXPECT_EQ(m->GetFirstDirectLocalizeList("Txt_GamePlay_Language_Choice"), "Please choose a language.");
    EXPECT_EQ(m->GetFirstDirectLocalizeList("Txt_Unknown"), "Txt_Unknown");
    EXPECT_TRUE(LoggedLine("[Log] Not Key : Txt_Unknown"));
}

TEST_F(ManagersTest, TheOverlayDrawsOnlyWithTheDebugLog) {
    StartClient();
    RunFrames(30, 0.05);
    auto labels = [] {
        std::vector<std::string> texts;
        for (const auto& c : engine::ImmediateGui::Commands())
            if (c.kind == engine::GuiCommand::Kind::Label && !c.text.empty()) texts.push_back(c.text);
        return texts;
    };
    auto texts = labels();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], "fps : 22");  // 2 + 20 frames in the first second
    EXPECT_NE(std::find(texts.begin(), texts.end(), "PingTime : NoSocket"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "SelectVoice : none | 30"), texts.end());
    TovGameOption::Inst()->debugLog = false;
    Frame();
    // Nothing was drawn in this frame (the record still holds the last frame that drew).
    EXPECT_NE(engine::ImmediateGui::commandFrame(), engine::Time::frameCount());
}

// The engine's pause reaches the scene's steps: in the real-time battle scene the pause panel
// opens (its continue is the player's); an open web page popup stays open over a pause.
TEST_F(ManagersTest, PauseAndResumeAreLoggedAndReachTheScenesSteps) {
    StartClient();
    StageManager* stage = Managers::I()->StageMgr();
    ASSERT_NE(stage, nullptr);
    const EUtil::SceneType was = stage->CurrentSceneType();
    UIWebPopup::SetActive(true, "https://example.invalid/notice");
    Frame();
    ASSERT_TRUE(UIWebPopup::GetActive());
    engine::Runtime::SetPaused(true);
    engine::Runtime::SetPaused(false);
    EXPECT_TRUE(LoggedLine("[System] True"));
    EXPECT_TRUE(LoggedLine("[System] False"));
    EXPECT_FALSE(BattleClient::UIBattlePause::GetActive()) << "outside a battle scene";
    EXPECT_TRUE(UIWebPopup::GetActive());
    UIWebPopup::SetActive(false, "");
    stage->CurrentSceneType(EUtil::SceneType::FreeBattleZone);
    engine::Runtime::SetPaused(true);
    Frame();
    EXPECT_TRUE(BattleClient::UIBattlePause::GetActive());
    engine::Runtime::SetPaused(false);
    Frame();
    EXPECT_TRUE(BattleClient::UIBattlePause::GetActive()) << "the battle waits for the player's continue";
    BattleClient::UIBattlePause::SetActive(false);
    stage->CurrentSceneType(was);
    Frame();
}

// Going to the background stops the first full bundle download; returning offers its restart
// once. Any other download, or none, is left alone.
TEST_F(ManagersTest, TheApplicationPauseReachesTheFirstBundleDownload) {
    StartClient();
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first);
        auto* bundles = Managers::I()->gameObject()->GetComponent<BundleDownload>();
        if (!bundles) bundles = Managers::I()->gameObject()->AddComponent<BundleDownload>();
        bundles->LoadMainDateList = {AssetDataInfo{"a", "a-aos-1", 1}};
        bundles->IsBundleDownloadFirst(first);
        engine::Runtime::SetPaused(true);
        EXPECT_FALSE(UIBundlePausePopup::GetActive());
        engine::Runtime::SetPaused(false);
        EXPECT_EQ(UIBundlePausePopup::GetActive(), first);
        engine::Runtime::SetPaused(true);
        engine::Runtime::SetPaused(false);
        EXPECT_EQ(engine::Object::FindObjectsOfType<UIBundlePausePopup>().size(), first ? 1u : 0u);
        UIBundlePausePopup::SetActive(false);
        Frame();
        bundles->LoadMainDateList.clear();
    }
}

// Every attribution event of the client, whichever layer sends it, reaches the one analytics
// client with its parameters; the event parameter is the platform's.
TEST_F(ManagersTest, AttributionEventsOfEveryLayerReachTheAnalyticsClient) {
    auto& analytics = engine::AnalyticsStandIn::Shared();
    analytics.Reset();
    using Params = engine::AnalyticsStandIn::Params;
    const Params param{{"af_param_1", "p"}};
    SocketManager::SetLog(7);
    SocketManager::SetLog(8);  // no event for that day
    SocketRequestHooks::Get().analytics("af_nickname", param);
    StartLoadingHooks::Get().analytics("af_AppStart", {});
    ReplayDownload::hooks().analytics("af_SynopStart", {});
    TitleLogin::loginLinks().analytics("af_login", param);
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"af_login_7", "af_nickname", "af_AppStart",
                                                            "af_SynopStart", "af_login"}));
    EXPECT_EQ(analytics.events()[1].params, param);
    ASSERT_TRUE(SocketRequestHooks::Get().eventParam);
    EXPECT_EQ(SocketRequestHooks::Get().eventParam(), CFunc::GetEventParam());
    EXPECT_FALSE(CFunc::GetEventParam().empty());
    analytics.Reset();
}

}  // namespace

}  // namespace managers_test
