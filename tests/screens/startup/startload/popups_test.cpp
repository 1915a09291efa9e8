#include <gtest/gtest.h>

#include <string>

#include "StartLoadTestSupport.h"
#include "core/LocalSettingKeys.h"
#include "engine/Application.h"
#include "engine/AssetBundleCache.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIToggle.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UINetworkPopup.h"
#include "ui/framework/UINotice_Popup.h"

namespace startload_popups_test {

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

class StartLoadPopupsTest : public StartLoadFixture {
protected:
    void SetUp() override {
        StartLoadFixture::SetUp();
        OpenUIRoot();
    }
    static std::string Toast() {
        UINotice_Popup* toast = UINotice_Popup::GetInst();
        return toast ? toast->tObjLabel->GetComponent<engine::ui::UILabel>()->text() : std::string();
    }
    static GameObject* ClauseRoot() {
        UIClausePopup* p = UIClausePopup::GetInst();
        return p ? p->gameObject() : nullptr;
    }
    static void SetLanguage(engine::SystemLanguage language) {
        PlayerPrefs::SetInt(LocalSettingKeys::UserLanguage, static_cast<int32_t>(language));
    }
};

// ---- the size question --------------------------------------------------------------------------

TEST_F(StartLoadPopupsTest, TheSizeIsShownInKilobytesUpToOneMegabyteAndInMegabytesAbove) {
    struct Case {
        float bytes;
        const char* text;
    };
    for (const Case& c : {Case{0.0f, "0KB"}, Case{1536.0f, "1.5KB"}, Case{1048576.0f, "1024KB"},
                          Case{1048577.0f, "1MB"}, Case{2621440.0f, "2.5MB"}, Case{1572864000.0f, "1500MB"}})
        EXPECT_EQ(UIAssetPopup::SizeText(c.bytes), c.text) << c.bytes;
}

TEST_F(StartLoadPopupsTest, TheSizeQuestionShowsTheSizeInItsTitleAndYesClosesBeforeTheDownloadStarts) {
    int started = 0;
    bool openWhenStarted = true;
    ASSERT_TRUE(TitleVfxShown());
    UIAssetPopup::SetActive(
        true,
        [&] {
            ++started;
            openWhenStarted = UIAssetPopup::GetActive();
        },
        2621440.0f);
    Frame();
    ASSERT_TRUE(UIAssetPopup::GetActive());
    GameObject* root = UIAssetPopup::GetInst()->gameObject();
    EXPECT_EQ(Label(root, "label_Mb"), "2.5MB");
    EXPECT_EQ(Label(root, "TextTitle"), "Download additional data (2.5MB)");
    EXPECT_TRUE(LogContains("Initialize!!!! : 2.5"));
    EXPECT_FALSE(TitleVfxShown());

    EXPECT_TRUE(Click(root, "btn_Yes"));
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(openWhenStarted);
    EXPECT_TRUE(TitleVfxShown());
    Frame();
    EXPECT_EQ(UIAssetPopup::GetInst(), nullptr);
    EXPECT_FALSE(engine::Application::isQuitting());
}

TEST_F(StartLoadPopupsTest, QuittingTheSizeQuestionEndsTheApplicationWithoutDownloading) {
    int started = 0;
    UIAssetPopup::SetActive(
        true, [&] { ++started; }, 5.0e6f);
    Frame();
    EXPECT_TRUE(Click(UIAssetPopup::GetInst()->gameObject(), "btn_Exit"));
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(engine::Application::isQuitting());
}

// ---- the download overlay --------------------------------------------------------------------------

TEST_F(StartLoadPopupsTest, TheOverlayCountsFromOneAndShowsThePercentDone) {
    UIBundlePopup::SetActive(true);
    Frame();
    GameObject* root = UIBundlePopup::GetInst()->gameObject();
    struct Case {
        int32_t current, max;
        const char* count;
        const char* percent;
    };
    for (const Case& c : {Case{0, 5, "1/5", "0"}, Case{1, 5, "1/5", "0"}, Case{3, 4, "3/4", "50"},
                          Case{5, 4, "5/4", "100"}, Case{1, 0, "1/0", "0"}}) {
        UIBundlePopup::SetProgressTextValue(c.current, c.max);
        EXPECT_EQ(Label(root, "downLoad/progressCount"), c.count) << c.current << "/" << c.max;
        EXPECT_EQ(Label(root, "downLoad/progressPercent"), c.percent) << c.current << "/" << c.max;
    }
    EXPECT_EQ(Label(root, "downLoad/progressPercentMark"), "%") << "the figure reads as a percentage";
    EXPECT_EQ(Label(root, "downLoad/progressCaption"), "Downloading") << "the figure says what it counts";
    UIBundlePopup::SetProgressValue_Total(0.4f);
    EXPECT_FLOAT_EQ(UIBundlePopup::GetInst()->progressFore_Total->value(), 0.5f);
    UIBundlePopup::GetInst()->SetUIClose();
    EXPECT_FALSE(Active(root, "skipBtn"));
    EXPECT_FALSE(Active(root, "downLoad"));
}

// A failed download under the overlay: the restart offer must take the touch, not the overlay's
// blocker, whatever scene the download runs under (it goes on through the loading scene, the
// first tutorial and the title).
TEST_F(StartLoadPopupsTest, TheRestartOfAFailedDownloadIsReachableAboveTheOverlaysBlocker) {
    engine::AssetBundleCache::SetRoot(dataFolder() / "bundles");
    server.Get("/bundle/ui-aos-1", [](const testhttp::Request&, testhttp::Reply& r) { r.Send(404, "gone"); });
    auto* bundles = GameObject::Create("Managers")->AddComponent<BundleDownload>();
    bundles->Initialize();
    bundles->SetBundleList({{"ui", server.Url("/bundle/ui-aos-1"), 10}}, {"ui"});
    EUtil::SceneType scene = EUtil::SceneType::None;
    UIFrameworkHooks::Get().currentSceneType = [&scene] { return scene; };
    for (EUtil::SceneType kind : {EUtil::SceneType::StartLoading, EUtil::SceneType::Loading,
                                  EUtil::SceneType::Title, EUtil::SceneType::BattleZone}) {
        SCOPED_TRACE(static_cast<int>(kind));
        scene = kind;
        UIBundlePopup::SetActive(true);
        Frame();
        UIBundlePopup::GetInst()->SetColiderEnable(true);
        bundles->TotalAssetBundleLoad();
        ASSERT_TRUE(Await([] { return UINetworkPopup::GetActive(); }));
        Frame();
        // The press reaches the button (not the blocker) and restarts the download.
        EXPECT_TRUE(Click(UINetworkPopup::GetInst()->gameObject(), "oneConfirm/btn_Ok"));
        EXPECT_FALSE(UINetworkPopup::GetActive());
        ASSERT_TRUE(Await([] { return UINetworkPopup::GetActive(); }));
        UINetworkPopup::SetActive(false);
        bundles->StopTotalDownloadAndCache();
        UIBundlePopup::SetActive(false);
        Frame();
    }
    UIFrameworkHooks::Get().currentSceneType = nullptr;
}

// ---- the terms popup ---------------------------------------------------------------------------------

TEST_F(StartLoadPopupsTest, OkStaysDisabledUntilBothRequiredTermsAreTicked) {
    ASSERT_TRUE(TitleVfxShown());
    UIClausePopup::SetActive(true);
    Frame();
    GameObject* root = ClauseRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(TitleVfxShown());
    EXPECT_FALSE(Active(root, "gOk_Btn"));
    EXPECT_TRUE(Active(root, "gOkDis_Btn"));
    EXPECT_FALSE(Click(root, "gOk_Btn"));
    ASSERT_TRUE(Click(root, "Clause1"));
    EXPECT_FALSE(Active(root, "gOk_Btn"));
    ASSERT_TRUE(Click(root, "Clause2"));
    EXPECT_TRUE(Active(root, "gOk_Btn"));
    EXPECT_FALSE(Active(root, "gOkDis_Btn"));
    ASSERT_TRUE(Click(root, "Clause1"));  // withdrawn again
    EXPECT_FALSE(Active(root, "gOk_Btn"));
    // Reached without both agreements, OK does nothing.
    UIClausePopup::GetInst()->OnClick_Ok();
    EXPECT_TRUE(UIClausePopup::GetActive());
    EXPECT_EQ(Count("languagePopup"), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(LocalSettingKeys::DayPush));
}

TEST_F(StartLoadPopupsTest, NightPushCanOnlyBeChosenWithDayPush) {
    UIClausePopup::SetActive(true);
    Frame();
    GameObject* root = ClauseRoot();
    UIClausePopup* popup = UIClausePopup::GetInst();
    Click(root, "NightPush");  // locked at the start
    EXPECT_FALSE(popup->NightPush->value());
    EXPECT_FALSE(popup->bNightPush);
    ASSERT_TRUE(Click(root, "DayPush"));
    ASSERT_TRUE(Click(root, "NightPush"));
    EXPECT_TRUE(popup->bDayPush);
    EXPECT_TRUE(popup->bNightPush);
    ASSERT_TRUE(Click(root, "DayPush"));  // unticking day unticks and locks night
    EXPECT_FALSE(popup->NightPush->value());
    EXPECT_FALSE(popup->bNightPush);
    Click(root, "NightPush");
    EXPECT_FALSE(popup->NightPush->value());
}

TEST_F(StartLoadPopupsTest, OkStoresThePushChoicesShowsTheUtcDateAndOpensTheLanguagePopup) {
    // 2024-03-04 20:00 UTC is already the 5th on a device nine hours ahead.
    CFunc::UnixMillisNowSource = [] { return int64_t{1709582400} * 1000; };
    CFunc::LocalOffsetSource = [](int64_t) { return int64_t{9 * 3600}; };
    UIClausePopup::SetActive(true);
    Frame();
    GameObject* root = ClauseRoot();
    Click(root, "Clause1");
    Click(root, "Clause2");
    Click(root, "DayPush");
    ASSERT_TRUE(Click(root, "gOk_Btn"));
    EXPECT_EQ(PlayerPrefs::GetString(LocalSettingKeys::DayPush), "true");
    EXPECT_EQ(PlayerPrefs::GetString(LocalSettingKeys::NightPush), "false");
    EXPECT_EQ(Toast(), "2024-03-04 Push notification consent\nDaytime: Agreed / Night-time: Declined");
    EXPECT_EQ(Count("languagePopup"), 1);
    EXPECT_FALSE(UIClausePopup::GetActive());
    EXPECT_TRUE(TitleVfxShown());
    // The agreement itself is the language popup's to store.
    EXPECT_FALSE(PlayerPrefs::HasKey(LocalSettingKeys::Clause));
}

TEST_F(StartLoadPopupsTest, AgreeingToAllStoresBothPushesWhateverTheTogglesShow) {
    CFunc::UnixMillisNowSource = [] { return int64_t{1709582400} * 1000; };
    SetLanguage(engine::SystemLanguage::Korean);
    UIClausePopup::SetActive(true);
    Frame();
    ASSERT_TRUE(Click(ClauseRoot(), "btn_AllOk"));
    EXPECT_EQ(PlayerPrefs::GetString(LocalSettingKeys::DayPush), "true");
    EXPECT_EQ(PlayerPrefs::GetString(LocalSettingKeys::NightPush), "true");
    EXPECT_EQ(Toast(), "2024-03-04 푸시 알림 수신 동의 결과\n주간: 동의 / 야간: 동의");
    EXPECT_EQ(Count("languagePopup"), 1);
}

TEST_F(StartLoadPopupsTest, ThePolicyPagesFollowTheLanguage) {
    struct Case {
        engine::SystemLanguage language;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{engine::SystemLanguage::Korean, {"terms:KR", "personal"}},
                          Case{engine::SystemLanguage::Japanese, {"terms:US", "privacy:EN"}},
                          Case{engine::SystemLanguage::ChineseSimplified, {"terms:US", "privacy:EN"}}}) {
        SetLanguage(c.language);
        UIClausePopup::SetActive(true);
        Frame();
        calls.clear();
        Click(ClauseRoot(), "btn_Clause1");
        Click(ClauseRoot(), "btn_Clause2");
        EXPECT_EQ(calls, c.calls) << static_cast<int>(c.language);
        UIClausePopup::SetActive(false);
        Frame();
    }
}

// ---- the older terms screen --------------------------------------------------------------------------

TEST_F(StartLoadPopupsTest, TheOlderTermsScreenStoresATickedNightBoxAsARefusal) {
    for (bool declined : {true, false}) {
        PlayerPrefs::DeleteAll();
        UIClause::SetActive(true);
        Frame();
        GameObject* root = UIClause::GetInst()->gameObject();
        Click(root, "toggle1");
        Click(root, "toggle2");
        if (declined) Click(root, "toggle3");
        ASSERT_TRUE(Click(root, "btn_Ok"));
        EXPECT_EQ(PlayerPrefs::GetString(LocalSettingKeys::NightPush), declined ? "false" : "true")
            << declined;
        EXPECT_EQ(PlayerPrefs::GetString(LocalSettingKeys::Clause), "true");
        EXPECT_FALSE(UIClause::GetActive());
        Frame();
    }
}

TEST_F(StartLoadPopupsTest, TheOlderTermsScreenNeedsBothAgreementsAndOpensItsArticles) {
    UIClause::SetActive(true);
    Frame();
    GameObject* root = UIClause::GetInst()->gameObject();
    Click(root, "toggle1");
    Click(root, "toggle3");
    ASSERT_TRUE(Click(root, "btn_Ok"));
    EXPECT_TRUE(UIClause::GetActive());
    EXPECT_FALSE(PlayerPrefs::HasKey(LocalSettingKeys::Clause));
    EXPECT_FALSE(PlayerPrefs::HasKey(LocalSettingKeys::NightPush));
    EXPECT_EQ(Toast(), "Please agree to both required terms.");
    Click(root, "btn_Confirm1");
    Click(root, "btn_Confirm2");
    UIClause::GetInst()->Confirm_OnClick("btn_Other");
    EXPECT_EQ(calls, (std::vector<std::string>{"article:1", "article:2"}));
    ASSERT_TRUE(Click(root, "btn_Skip"));
    EXPECT_EQ(PlayerPrefs::GetString(LocalSettingKeys::Clause), "true");
    EXPECT_FALSE(UIClause::GetActive());
}

}  // namespace

}  // namespace startload_popups_test
