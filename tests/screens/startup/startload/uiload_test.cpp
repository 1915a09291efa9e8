#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "StartLoadTestSupport.h"
#include "core/CFunc_SettingMirrors.h"
#include "core/LocalSettingKeys.h"
#include "screens/startup/account/AccountScreens.h"
#include "screens/startup/account/UILanguagePopup.h"
#include "enums/SystemEnums.h"
#include "engine/AssetBundleCache.h"
#include "engine/Templates.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SdkStandIn.h"
#include "platform/VXPlugController.h"
#include "ui/framework/UINetworkPopup.h"
#include "ui/framework/UINotice_Popup.h"

namespace uiload_test {

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

constexpr const char* kCatalogue = R"({"name":"ResourceFile","os":"aos","version":"1","filesize":10})";

class UILoadTest : public StartLoadFixture {
protected:
    void SetUp() override {
        StartLoadFixture::SetUp();
        engine::AssetBundleCache::SetRoot(dataFolder() / "bundles");
        engine::HostBridge::ResetForTests();
        engine::SdkStandIn::Shared().Reset();
        engine::SdkStandIn::Install();
        VXPlugController::ResetForTests();
        // The bundle side and the title step of the pipeline ride on the managers object too.
        engine::Templates::Register(std::string(AppRootContent::kManagersTemplate), [](GameObject& root) {
            AppRootContent::BuildManagers(root);
            root.AddComponent<BundleDownload>();
            root.AddComponent<ReplayDownload>();
        });
        server.On("POST", "/meta/v2/info", [this](const testhttp::Request&, testhttp::Reply& reply) {
            if (failInfo.exchange(false)) {
                reply.Send(500, "down");
                return;
            }
            reply.Send(200, InfoReply());
        });
        server.Get("/bundle/ResourceFile-aos-1",
                   [](const testhttp::Request&, testhttp::Reply& reply) { reply.Send(200, "{}"); });
    }
    void TearDown() override {
        StartLoadFixture::TearDown();
        engine::AssetBundleCache::ResetForTests();
        VXPlugController::ResetForTests();
        engine::HostBridge::ResetForTests();
    }

    std::string InfoReply() const {
        const std::string base = server.Url("/");
        return R"({"version":"0.5.0","url":{"cdn":")" + base + R"(cdn","data":")" + base +
               R"(data/","game":"ws://127.0.0.1:1","login":")" + base + R"(login/","bundle":")" + base +
               R"(bundle/"},"files":[)" + files + R"(],"bundles":[)" + bundles + "]}";
    }

    static UILoad* Load() { return UILoad::GetInst(); }

    std::atomic<bool> failInfo{false};
    std::string bundles = kCatalogue;
    std::string files;
};

TEST_F(UILoadTest, AFirstStartAsksForTheTermsAndTheAgreementLeadsToTheLoadedBundles) {
    videoPlaying = true;
    StartClient();
    ASSERT_TRUE(UILoad::GetActive());
    EXPECT_EQ(Stage()->CurrentSceneType(), EUtil::SceneType::StartLoading);
    EXPECT_EQ(Count("analytics:af_AppStart"), 1);
    EXPECT_NE(RPro::myData(), nullptr);  // the empty player state comes with the request
    EXPECT_TRUE(Load()->IsServerInfoCheck);
    GameObject* load = Load()->gameObject();
    EXPECT_EQ(Label(load, "label_Ver"), "ver:1.0.0.s_Dev.0.5.0_cv.008");
    EXPECT_EQ(Label(load, "progressCount"), "Connecting to the server.");

    ASSERT_TRUE(Await([] { return UIClausePopup::GetActive(); }));
    Frame();  // the popup's first frame
    EXPECT_EQ(server.Hits("/meta/v2/info"), 1);
    EXPECT_TRUE(Stage()->bInitDataLoadedStep);
    EXPECT_EQ(server.Hits("/bundle/ResourceFile-aos-1"), 0);  // nothing downloads before the terms

    // The language popup that follows the terms stores the agreement and starts the download.
    AccountTemplates::LanguagePopup();
    StartLoadingHooks::Get().openLanguagePopup = registeredLanguagePopup;
    GameObject* terms = UIClausePopup::GetInst()->gameObject();
    ASSERT_TRUE(Click(terms, "Clause1"));
    ASSERT_TRUE(Click(terms, "Clause2"));
    ASSERT_TRUE(Click(terms, "gOk_Btn"));
    ASSERT_TRUE(UILanguagePopup::GetActive());
    Frame();
    UILanguagePopup::GetInst()->OnClick_Ok();  // its buttons are that screen's own
    EXPECT_EQ(PlayerPrefs::GetString(LocalSettingKeys::Clause), "true");

    ASSERT_TRUE(Await([this] { return Stage()->bBundleLoadedStep && Load()->IsBundleCheck; }));
    EXPECT_EQ(server.Hits("/bundle/ResourceFile-aos-1"), 1);
    EXPECT_FALSE(Active(load, "progressBar"));
    EXPECT_FALSE(Active(load, "progressBar/progressFore_Total"));
    Frame();
    EXPECT_EQ(Count("videoSkipBtnOn"), 1);  // once, however many frames follow
    EXPECT_EQ(engine::Object::FindObjectsOfType<UIClausePopup>().size(), 0u);
}

// A settings store that keeps nothing (here one whose folder is missing) is told at the start in
// the start-loading toast, and the road goes on.
TEST_F(UILoadTest, ASettingsStoreThatSavesNothingIsToldAtTheStart) {
    EXPECT_FALSE(PlayerPrefs::Open(dataFolder() / "missing" / "settings.db"));
    ASSERT_TRUE(PlayerPrefs::SaveRefused());
    StartClient();
    ASSERT_TRUE(UILoad::GetActive());
    ASSERT_TRUE(UICommonMassagePopup::GetActive());
    auto* label = UICommonMassagePopup::S_inst()->gameObject()->GetComponentInChildren<engine::ui::UILabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Settings cannot be saved on this device; they last for this run only.");
    PlayerPrefs::Close();
}

TEST_F(UILoadTest, TheTermsWaitForTheTableFiles) {
    files = R"({"fileName":"sampleTable","ETag":"e1"})";
    std::atomic<bool> asked{false};
    server.Get("/data/sampleTable", [&](const testhttp::Request&, testhttp::Reply& reply) {
        asked = true;
        server.WaitForRelease();
        reply.Send(200, "{}");
    });
    StartClient();
    ASSERT_TRUE(Await([&] { return asked.load(); }));
    RunFrames(5);
    EXPECT_FALSE(Stage()->bInitDataLoadedStep);
    EXPECT_FALSE(Stage()->bClauseStep);
    EXPECT_FALSE(UIClausePopup::GetActive());
    server.Release();
    ASSERT_TRUE(Await([] { return UIClausePopup::GetActive(); }));
    EXPECT_TRUE(Stage()->bInitDataLoadedStep);
    EXPECT_EQ(PlayerPrefs::GetString("initData_sampleTable"), "e1");
}

TEST_F(UILoadTest, AStoredAgreementGoesStraightToTheDownload) {
    PlayerPrefs::SetString(LocalSettingKeys::Clause, "true");
    StartClient();
    ASSERT_TRUE(Await([this] { return server.Hits("/bundle/ResourceFile-aos-1") == 1; }));
    ASSERT_TRUE(Await([this] { return Stage()->bBundleLoadedStep; }));
    EXPECT_TRUE(Load()->IsClauseCheck);
    EXPECT_EQ(engine::Object::FindObjectsOfType<UIClausePopup>(true).size(), 0u);
}

TEST_F(UILoadTest, AnyOtherStoredAnswerAsksForTheTermsAgain) {
    PlayerPrefs::SetString(LocalSettingKeys::Clause, "false");
    StartClient();
    ASSERT_TRUE(Await([] { return UIClausePopup::GetActive(); }));
    EXPECT_EQ(server.Hits("/bundle/ResourceFile-aos-1"), 0);
}

TEST_F(UILoadTest, AFailedServerInformationOffersARetryThatStartsTheScreenAgain) {
    failInfo = true;
    StartClient();
    UILoad* first = Load();
    ASSERT_TRUE(Await([] { return UINetworkPopup::GetActive(); }));
    EXPECT_FALSE(UIClausePopup::GetActive());
    ASSERT_TRUE(Click(UINetworkPopup::GetInst()->gameObject(), "oneConfirm/btn_Ok"));
    ASSERT_TRUE(Await([] { return UIClausePopup::GetActive(); }));
    EXPECT_EQ(server.Hits("/meta/v2/info"), 2);
    ASSERT_NE(Load(), nullptr);
    EXPECT_NE(Load(), first);  // a new screen, from the server-information step
    EXPECT_EQ(engine::Object::FindObjectsOfType<UILoad>().size(), 1u);
}

TEST_F(UILoadTest, StepFlagsSetAgainOpenNothingTwice) {
    StartClient();
    ASSERT_TRUE(Await([] { return UIClausePopup::GetActive(); }));
    UIClausePopup* popup = UIClausePopup::GetInst();
    Stage()->bServerInfoStep = false;
    Stage()->bClauseStep = false;
    RunFrames(2);
    Stage()->bServerInfoStep = true;
    Stage()->bClauseStep = true;
    RunFrames(5);
    EXPECT_EQ(UIClausePopup::GetInst(), popup);
    EXPECT_EQ(engine::Object::FindObjectsOfType<UIClausePopup>().size(), 1u);
    EXPECT_EQ(server.Hits("/meta/v2/info"), 1);
}

TEST_F(UILoadTest, ASizeToDownloadIsAskedAndYesOpensTheDownloadOverlay) {
    PlayerPrefs::SetString(LocalSettingKeys::Clause, "true");
    bundles = std::string(kCatalogue) + R"(,{"name":"ui","os":"aos","version":"3","filesize":2097152})";
    StartClient();
    ASSERT_TRUE(Await([] { return UIAssetPopup::GetActive(); }));
    Frame();
    GameObject* ask = UIAssetPopup::GetInst()->gameObject();
    EXPECT_EQ(Label(ask, "label_Mb"), "2MB");
    ASSERT_TRUE(Click(ask, "btn_Yes"));
    Frame();
    EXPECT_FALSE(UIAssetPopup::GetActive());
    ASSERT_TRUE(UIBundlePopup::GetActive());
    EXPECT_EQ(UIBundlePopup::GetInst()->gameObject()->transform()->parent()->gameObject()->name(),
              "UITutorialTR");
    // The bundle is not on the server: the failure offers the restart of the download.
    ASSERT_TRUE(Await([] { return UINetworkPopup::GetActive(); }));
    EXPECT_FALSE(Stage()->bBundleLoadedStep);
}

TEST_F(UILoadTest, AnUnsupportedLanguageIsReplacedAndWrittenBack) {
    PlayerPrefs::SetInt(LocalSettingKeys::UserLanguage,
                        static_cast<int32_t>(engine::SystemLanguage::ChineseSimplified));
    StartClient();
    EXPECT_EQ(PlayerPrefs::GetInt(LocalSettingKeys::UserLanguage),
              static_cast<int32_t>(engine::SystemLanguage::English));
    EXPECT_EQ(CFunc::Mirror.Selectlanguage, engine::SystemLanguage::English);
    EXPECT_EQ(Load()->language, engine::SystemLanguage::English);
    EXPECT_TRUE(LogContains("UserLanguage =>"));
}

TEST_F(UILoadTest, TheFirstTutorialSkipButtonFollowsTheCutSceneOption) {
    for (bool cutScenes : {false, true}) {
        calls.clear();
        StartClient();
        TovGameOption::Inst()->PlayBattleCutScene = cutScenes;
        tutorialReady = true;
        RunFrames(3);
        EXPECT_EQ(Count("videoSkipBtnOn"), cutScenes ? 1 : 0) << cutScenes;
        EXPECT_EQ(Load()->IsStartTutoSkilCheck, cutScenes);
        if (!cutScenes) {
            TearDown();
            SetUp();
        }
    }
}

TEST_F(UILoadTest, APlayedFirstTutorialNeverOffersItsSkipButton) {
    CFunc::SetLocalMemoryBool(LocalSettingKeys::FirstTutoPlay, true);
    tutorialReady = true;
    StartClient();
    RunFrames(3);
    EXPECT_FALSE(Load()->IsStartTutoCheck == false);
    EXPECT_EQ(Count("videoSkipBtnOn"), 0);
}

TEST_F(UILoadTest, SkippingTheFirstTutorialTearsItsStoryDownAndGoesToTheTitle) {
    ReadDataManager::isFirstTutorial = true;
    cutScene = true;
    StartClient();
    UIBundlePopup::SetActive(true);
    Frame();
    Stage()->isSceneLoading = true;
    ASSERT_TRUE(Click(UIBundlePopup::GetInst()->gameObject(), "skipBtn"));
    EXPECT_EQ(calls.size() >= 2 ? calls[calls.size() - 2] : "", "skipFirstTutoAll");
    EXPECT_EQ(calls.back(), "clearGameLogic");
    EXPECT_TRUE(CFunc::GetLocalMemoryBool(LocalSettingKeys::FirstTutoPlay));
    EXPECT_FALSE(ReadDataManager::isFirstTutorial);
    EXPECT_FALSE(UIBundlePopup::GetActive());
    EXPECT_EQ(Stage()->DestinationSceneType(), EUtil::SceneType::Title);
}

TEST_F(UILoadTest, TheOverlayHidesItselfWhenTheBundlesAreLoaded) {
    for (bool firstTutorial : {false, true}) {
        calls.clear();
        ReadDataManager::isFirstTutorial = firstTutorial;
        StartClient();
        UIBundlePopup::SetActive(true);
        Frame();
        Stage()->bBundleLoadedStep = true;
        Frame();
        GameObject* overlay = UIBundlePopup::GetInst()->gameObject();
        EXPECT_FALSE(Active(overlay, "downLoad"));
        EXPECT_FALSE(Active(overlay, "skipBtn"));
        EXPECT_FALSE(Active(overlay, "coliderObj"));
        EXPECT_EQ(Count("videoSkipBtnOn"), firstTutorial ? 0 : 1) << firstTutorial;
        if (!firstTutorial) {
            TearDown();
            SetUp();
        }
    }
}

}  // namespace

}  // namespace uiload_test
