#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AppRootTestSupport.h"
#include "enums/SystemEnums.h"
#include "data/BundleDownload.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "flow/BundleUtil.h"
#include "flow/LoadingManager.h"

namespace loading_flow_test {

namespace {

using ST = EUtil::SceneType;

class LoadingFlowTest : public AppRootFixture {
protected:
    void SetUp() override {
        AppRootFixture::SetUp();
        StartClient();
        ASSERT_NE(Stage(), nullptr);
    }
    // Game time from a change's start to its destination being set up.
    double SecondsToArrive(ST kind, const char* name) {
        const double start = engine::Time::time();
        Stage()->Next(kind, name, 0);
        if (!RunUntil([&] { return Stage()->CurrentSceneType() == kind && !Stage()->IsSceneLoading(); }, 2000,
                      0.01))
            return -1.0;
        return engine::Time::time() - start;
    }
};

TEST_F(LoadingFlowTest, TheLoadingSceneWaitsATenthBeforeTheTitleAndTheCountDownBeforeOthers) {
    // Before the title the loading manager's 0.1 s wins over the count-down's two seconds.
    const double toTitle = SecondsToArrive(ST::Title, "Title");
    ASSERT_GT(toTitle, 0.0);
    EXPECT_LT(toTitle, 0.5);
    // Before any other scene the count-down (2 s) comes before the manager's 3 s.
    const double toLobby = SecondsToArrive(ST::Lobby, "Lobby");
    EXPECT_GE(toLobby, 2.0);
    EXPECT_LT(toLobby, 2.5);
}

TEST_F(LoadingFlowTest, TheManagerWaitsByDestination) {
    const struct {
        ST destination;
        float wait;
    } cases[] = {{ST::Title, 0.1f}, {ST::Lobby, 3.0f}, {ST::BattleZone, 3.0f}, {ST::StartLoading, 3.0f}};
    for (const auto& c : cases) {
        Stage()->DestinationSceneType(c.destination);
        engine::GameObject* go = engine::GameObject::Create("probe");
        auto* manager = go->AddComponent<LoadingManager>();
        manager->LoadScene();
        EXPECT_FLOAT_EQ(manager->fTime, c.wait) << static_cast<int>(c.destination);
        engine::Object::Destroy(go);
    }
}

TEST_F(LoadingFlowTest, PreloadGroupsFollowTheSceneBeingLeft) {
    EXPECT_EQ(BundleUtil::NamesFor(ST::Lobby).size(), 4u);
    EXPECT_EQ(BundleUtil::NamesFor(ST::BattleZone).size(), 5u);
    EXPECT_EQ(BundleUtil::NamesFor(ST::FreeBattleZone).size(), 5u);
    EXPECT_EQ(BundleUtil::NamesFor(ST::CutScene).size(), 4u);
    EXPECT_EQ(BundleUtil::NamesFor(ST::Title).size(), 4u);
    for (ST none : {ST::None, ST::Loading, ST::StartLoading, ST::Shop, ST::PvPReconnect})
        EXPECT_TRUE(BundleUtil::NamesFor(none).empty()) << static_cast<int>(none);
}

TEST_F(LoadingFlowTest, AnEntryIsLoadedOnceForEveryNameItsTypeContains) {
    engine::GameObject* go = engine::GameObject::Create("bundles");
    auto* bundles = go->AddComponent<BundleDownload>();
    for (const char* type : {"ui_image_icon", "soundtrack", "lobby", "materials"}) {
        AssetDataInfo entry;
        entry.szType = type;
        bundles->LoadMainDateList.push_back(entry);
    }
    // Lobby names: image, icon, material, sound. "ui_image_icon" twice, "soundtrack" and
    // "materials" once each (containment, not equality), "lobby" never.
    EXPECT_EQ(BundleUtil::Load(*bundles, BundleUtil::NamesFor(ST::Lobby)), 4);
    EXPECT_EQ(BundleUtil::Load(*bundles, {}), 0);
}

// The title's scene change comes while the first download is still fetching: a bundle on its way
// is not opened (nor reported missing); once the run is over a missing one is reported.
TEST_F(LoadingFlowTest, ABundleStillOnItsWayInTheFirstDownloadIsNotPreloaded) {
    engine::GameObject* go = engine::GameObject::Create("bundles");
    auto* bundles = go->AddComponent<BundleDownload>();
    AssetDataInfo entry;
    entry.szType = "icon";
    entry.urlPath = "http://127.0.0.1:9/bundle/icon-aos-1";
    bundles->LoadMainDateList.push_back(entry);
    const auto names = BundleUtil::NamesFor(ST::Lobby);
    bundles->IsBundleDownloadFirst(true);
    EXPECT_EQ(BundleUtil::Load(*bundles, names), 0);
    EXPECT_FALSE(Logged(engine::LogType::Error, "LoadFromFile failed")) << "reported missing while on its way";
    bundles->IsBundleDownloadFirst(false);
    EXPECT_EQ(BundleUtil::Load(*bundles, names), 1);
    EXPECT_TRUE(Logged(engine::LogType::Error, "LoadFromFile failed : icon"));
}

}  // namespace

}  // namespace loading_flow_test
