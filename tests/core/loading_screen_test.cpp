/*
 * Checks what the loading screen shows between scenes and how the full-screen fade runs. The
 * fixture fills a small loading table, starts the client and puts the stage in a lobby-to-lobby
 * change. A test then alters the scene types, the last battle mode or the tables, calls Setting
 * with a content id as second argument, and reads back the background's texture name, the tip or
 * the cartoon. Tables, stage and hooks are shared state that Setting reads when called, so a test
 * must change them before that call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "AppRootTestSupport.h"
#include "battle/rules/BattleEnums.h"
#include "enums/SystemEnums.h"
#include "data/LoadingDataBase.h"
#include "data/StoryDataBase.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "engine/GameObject.h"
#include "engine/render/ImageFiles.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIPanel.h"
#include "engine/Time.h"
#include "core/CFunc_LinkFlags.h"
#include "core/CFunc_SceneAnchors.h"

namespace loading_screen_test {

namespace {

using ST = EUtil::SceneType;

class LoadingScreenTest : public AppRootFixture {
protected:
    void SetUp() override {
        AppRootFixture::SetUp();
        for (const char* p :
             {"chapter_origin/Bg_A", "chapter_origin/Bg_B", "chapter_origin/Loading_18",
              "Resource/Bg/Loading_Black", "Resource/LoadingImage/Cut_A", "Resource/Img_Loading"})
            assets_.AddBuiltIn(p);
        // The pictures, the rows and the tutorial hook are all in place before StartClient, so
        // whatever the client loads while starting finds them.
        assets_.Install();
        // Content 7 has two plain rows that differ in picture and tip, to test the choice between
        // rows. Content 8 has one row with a cartoon: four speech lines, two x positions and a
        // single y, uneven on purpose so that the lists run out at different points.
        LoadingDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"loading": [
            {"contentsId": 7, "isTutorial": 0, "chapterId": 0, "image": "Bg_A", "desc": "Tip_A"},
            {"contentsId": 7, "isTutorial": 0, "chapterId": 0, "image": "Bg_B", "desc": "Tip_B"},
            {"contentsId": 8, "isTutorial": 0, "chapterId": 0, "image": "Bg_A", "desc": "Tip_A", "cutImage": "Cut_A",
             "dialogue": "Say_1|Say_2|Say_3|Say_4", "posX": "10|20", "posY": "1"}
        ]})"));
        sFade::hooks().lastClearTutorialID = [this] { return tutorialId_; };
        StartClient();
        stage_ = Stage();
        fade_ = engine::Object::FindObjectOfType<sFade>(true);
        ASSERT_NE(fade_, nullptr);
        // With both ends at Lobby, Setting takes its ordinary path and picks from the table. Tests
        // reach the special cases by changing one end to Loading or Title.
        stage_->CurrentSceneType(ST::Lobby);
        stage_->DestinationSceneType(ST::Lobby);
    }
    void TearDown() override {
        // The table is a singleton that outlives the fixture, so its rows would otherwise still be
        // there for the next test.
        LoadingDataBase::ResetInstanceForTests();
        AppRootFixture::TearDown();
    }
    // Gives an empty string while no texture is set, which lets a test tell "nothing shown" from a
    // wrong picture.
    std::string Background() const {
        auto tex = fade_->uBg->mainTexture;
        return tex ? tex->name : std::string();
    }

    TestAssets assets_;
    // Read by the hook at each call, so a test can change it after SetUp. Any cleared tutorial
    // will do for the ordinary path; 0 stands for none cleared.
    int32_t tutorialId_ = 101;
    StageManager* stage_ = nullptr;
    sFade* fade_ = nullptr;
};

// Every row can come up, the last one included.
TEST_F(LoadingScreenTest, EveryRowCanBePicked) {
    // A fixed seed makes the 40 picks the same on each run, so the test cannot fail by chance when
    // one of the two rows happens not to come up.
    CFunc::MakeSeed(7);
    std::set<std::string> shown;
    for (int i = 0; i < 40; ++i) {
        fade_->Setting(0, 7);
        shown.insert(Background());
    }
    EXPECT_EQ(shown, (std::set<std::string>{"chapter_origin/Bg_A", "chapter_origin/Bg_B"}));
    EXPECT_EQ(fade_->uTex->text(), "Now Loading...");
    EXPECT_TRUE(fade_->gTip->activeSelf());
}

TEST_F(LoadingScreenTest, BeforeAnyTutorialIsClearedTheScreenIsBlack) {
    tutorialId_ = 0;
    fade_->Setting(0, 7);
    EXPECT_EQ(Background(), "Resource/Bg/Loading_Black");
    EXPECT_FALSE(fade_->gTip->activeSelf());
    EXPECT_EQ(fade_->uTex->text(), "");
}

TEST_F(LoadingScreenTest, TheSecondHalfOfAChangeKeepsWhatWasShown) {
    fade_->Setting(0, 7);
    const std::string first = Background();
    // Loading as the current scene marks the second half of the change. Content 8 would bring up
    // Bg_A and the cartoon; if the first pick was Bg_A already, the background alone could not
    // show a difference, so the cartoon is checked as well.
    stage_->CurrentSceneType(ST::Loading);
    for (int i = 0; i < 10; ++i) fade_->Setting(0, 8);
    EXPECT_EQ(Background(), first);
    EXPECT_FALSE(fade_->gLoadingCartoon->activeSelf());
}

TEST_F(LoadingScreenTest, AnInfinityTowerBattleShowsItsPictureOnce) {
    stage_->BeforeGameMode = GameMode::InfinityTower;
    fade_->Setting(0, 7);
    EXPECT_EQ(Background(), "chapter_origin/Loading_18");
    // Setting uses the mode up: it puts it back to None, so the second call falls through to the
    // table's rows for content 7.
    EXPECT_EQ(stage_->BeforeGameMode, GameMode::None);
    fade_->Setting(0, 7);
    EXPECT_NE(Background(), "chapter_origin/Loading_18");
}

// Without a content id the pictures are those of the kingdom of the player's next story stage;
// before the player's record is read there are none to choose.
TEST_F(LoadingScreenTest, WithoutAContentTheNextStoryStagesKingdomChooses) {
    // Replaces the fixture's rows. These have content id 0 and differ by chapterId, which is
    // matched against the kingdom.
    LoadingDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"loading": [
        {"contentsId": 0, "isTutorial": 0, "chapterId": 1, "image": "Bg_A", "desc": "Tip_A"},
        {"contentsId": 0, "isTutorial": 0, "chapterId": 2, "image": "Bg_B", "desc": "Tip_B"}
    ]})"));
    {  // stage 10 lies in kingdom 1, stage 30 in kingdom 2
        std::ifstream in(std::filesystem::path(__FILE__).parent_path() / ".." / "state" / "fixtures" / "pve" /
                         "storyPve.json");
        std::stringstream text;
        text << in.rdbuf();
        StoryDataBase::I().InitDataTable(SocketJSONObject::Create(text.str()));
    }
    RPro::ins().InitMyData();
    // There is no Userinfo yet, so no kingdom is known and no row is chosen; the background stays
    // unset.
    fade_->Setting(0, 0);
    EXPECT_EQ(Background(), "");
    RPro::LT()->Userinfo = std::make_shared<qoDB::User>();
    // The stages are ordered so that the picture has to change on each pass: from none to Bg_B for
    // stage 30, then to Bg_A for stage 10. A picture left over from the pass before would fail.
    for (const auto& [stageId, shown] : {std::pair{30, "chapter_origin/Bg_B"}, std::pair{10, "chapter_origin/Bg_A"}}) {
        RPro::LT()->Userinfo->nextNormalStoryPvEId = stageId;
        fade_->Setting(0, 0);
        EXPECT_EQ(Background(), shown) << stageId;
    }
    // The story table and the player's record are filled by this test and not by the fixture's
    // SetUp, so they are emptied here.
    StoryDataBase::ResetInstanceForTests();
    qoDB::mgr::ResetForTests();
}

TEST_F(LoadingScreenTest, ATitleChangeHidesOnlyTheCartoon) {
    fade_->Setting(0, 8);
    EXPECT_TRUE(fade_->gLoadingCartoon->activeSelf());
    const std::string before = Background();
    stage_->DestinationSceneType(ST::Title);
    fade_->Setting(0, 7);
    EXPECT_FALSE(fade_->gLoadingCartoon->activeSelf());
    EXPECT_EQ(Background(), before);
}

TEST_F(LoadingScreenTest, SpeechLinesBeyondTheLabelsOrPositionsAreLeftAlone) {
    const engine::Vector3 authored{5.0f, 6.0f, 0.0f};
    // A position that the row could not produce, so that any move of the second label shows.
    fade_->uLoadingCutLabel[1]->transform()->set_localPosition(authored);
    fade_->Setting(0, 8);
    ASSERT_EQ(fade_->uLoadingCutLabel.size(), 3u);
    for (const auto& label : fade_->uLoadingCutLabel) EXPECT_TRUE(label->gameObject()->activeSelf());
    // The first label takes the first x and the first y, 10 and 1. The second has an x of 20 but
    // no y to go with it, so it stays at (5, 6). The fourth speech line has no label, as there are
    // three.
    EXPECT_EQ(fade_->uLoadingCutLabel[0]->transform()->localPosition(), (engine::Vector3{10.0f, 1.0f, 0.0f}));
    EXPECT_EQ(fade_->uLoadingCutLabel[1]->transform()->localPosition(), authored);  // one y only
    EXPECT_EQ(fade_->uLoadingCutImage->mainTexture->name, "Resource/LoadingImage/Cut_A");
}

TEST_F(LoadingScreenTest, TheAnimationWraps) {
    fade_->imgAni = {std::make_shared<engine::Texture>(engine::Texture{"f0", 1, 1}),
                     std::make_shared<engine::Texture>(engine::Texture{"f1", 1, 1})};
    fade_->gameObject()->SetActive(true);
    fade_->imgLoading->gameObject()->SetActive(true);
    std::vector<std::string> frames;
    // FixedUpdate is called by hand, one picture a call. With two pictures the third call has to
    // come back to f0 instead of reading past the end.
    for (int i = 0; i < 3; ++i) {
        fade_->FixedUpdate();
        frames.push_back(fade_->imgLoading->mainTexture->name);
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"f0", "f1", "f0"}));
}

TEST_F(LoadingScreenTest, SceneFadeRisesInRealTimeAndSettlesTheFadeInSetUp) {
    SceneFade* fade = Managers::I()->SFade();
    ASSERT_NE(fade->fadeTexture, nullptr);
    EXPECT_EQ(fade->fadeTexture->name, "Loading_Image_000");
    // With a single texture in the list, index 0 is the one valid choice, so the check after
    // FadeOut does not depend on chance.
    fade->CenterLoadingTexs = {std::make_shared<engine::Texture>(engine::Texture{"center", 1, 1})};
    stage_->DestinationSceneType(ST::BattleZone);
    fade->FadeOut(1.0f);
    EXPECT_EQ(fade->ingameImageIndex, 0);
    // Game time stands still from here, so a fade driven by scaled time would stay at 0. Ten
    // frames of 0.05 s are 0.5 s of a 1 s fade, hence an alpha near 0.5; the tolerance of 0.06
    // allows for one frame's step of 0.05 either way.
    engine::Time::set_timeScale(0.0f);
    RunFrames(10, 0.05);
    EXPECT_NEAR(fade->currentAlpha, 0.5f, 0.06f);
    bool drewBackground = false;
    // The fade is drawn through immediate-mode commands, not as a scene object, so its background
    // is looked for among the commands of the last frame: the label with the dummy image at depth
    // -1000, whose style must carry the fade texture.
    for (const auto& c : engine::ImmediateGui::Commands())
        if (c.kind == engine::GuiCommand::Kind::Label && c.image == fade->dummyTex && c.depth == -1000)
            drewBackground = c.style.background == fade->fadeTexture;
    EXPECT_TRUE(drewBackground);
    // That makes 1.25 s in all, past the fade's 1 s, so the alpha must stop at exactly 1. The fade
    // back takes 0.5 s and gets 0.6 s of frames, so it must stop at 0 in the same way.
    RunFrames(15, 0.05);
    EXPECT_FLOAT_EQ(fade->currentAlpha, 1.0f);
    EXPECT_TRUE(CFunc::Link.IsFadeInFinished);
    fade->FadeIn(0.5f);
    RunFrames(12, 0.05);
    EXPECT_FLOAT_EQ(fade->currentAlpha, 0.0f);
}

// The local content holds the picture of every row of its loading table and of every battle
// mode's loading: the screen covers the one it loads, and the pictures decode.
TEST_F(LoadingScreenTest, TheLocalContentHasEveryPictureTheScreenShows) {
    const std::filesystem::path builtIn = std::filesystem::path(TOV_CONTENT_DIR) / "BuiltIn";
    ResourceLoader::SetBuiltInSource([builtIn](std::string_view path) -> GameAssetPtr {
        // The black screen gets an empty asset, so loading it needs no file in the content; other
        // paths are answered from the content folder.
        if (path == sFade::kBlackTexture) return std::make_shared<const GameAsset>();
        return ResourceLoader::BuiltInPictureFile(builtIn, path);
    });
    // False both when no file has that name and when the file found cannot be decoded.
    auto decodes = [&builtIn](const std::string& name) {
        auto file = engine::render::FindImageFile(name, {builtIn});
        std::string error;
        return file && engine::render::DecodeImageFile(*file, &error).has_value();
    };
    {
        std::ifstream in(std::filesystem::path(__FILE__).parent_path().parent_path() / "peers" / "fixtures" /
                         "tables" / "loading.json");
        std::stringstream text;
        text << in.rdbuf();
        LoadingDataBase::I().InitDataTable(SocketJSONObject::Create(text.str()));
    }
    auto rows = LoadingDataBase::I().LoadingDatabase();
    ASSERT_TRUE(rows && !rows->empty());
    for (const LoadingData& row : *rows) EXPECT_TRUE(decodes("chapter_origin/" + row.image)) << row.image;

    // A row whose picture is not in the content leaves the background unset: what shows after a
    // battle of each mode is that mode's own picture.
    LoadingDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"loading": [{"contentsId": 7, "isTutorial": 0, "chapterId": 0, "image": "None", "desc": "Tip_A"}]})"));
    std::optional<int32_t> raidStage;
    // An empty value means that no raid stage is known. WorldRaid is therefore run twice below,
    // once without a stage and once with stage 2.
    sFade::hooks().worldRaidStage = [&raidStage] { return raidStage; };
    for (const auto& [mode, stage] : std::vector<std::pair<GameMode, std::optional<int32_t>>>{
             {GameMode::InfinityTower, {}}, {GameMode::DailyDungeon, {}}, {GameMode::WeeklyDungeon, {}},
             {GameMode::AsyncPvpAttack, {}}, {GameMode::RealTimePvP, {}}, {GameMode::RealTimeAsyncPvP, {}},
             {GameMode::MayHemArena, {}}, {GameMode::WorldRaid, {}}, {GameMode::WorldRaid, 2}}) {
        // Cleared on each pass, or a mode without a picture would pass on the one left by the mode
        // before it.
        fade_->uBg->mainTexture.reset();
        stage_->BeforeGameMode = mode;
        raidStage = stage;
        fade_->Setting(0, 7);
        EXPECT_NE(Background(), "") << static_cast<int>(mode);
        EXPECT_TRUE(decodes(Background())) << Background();
    }
    // The hook holds a reference to the local raidStage, so it must be dropped before this
    // function returns.
    sFade::hooks().worldRaidStage = nullptr;
}

// While the loading screen shows, the screen set up under it cannot be seen: a touch at one of
// its buttons reaches the loading screen; once hidden, the button.
TEST_F(LoadingScreenTest, WhileShownTheScreenTakesTheTouchesOfTheScreenBelow) {
    engine::GameObject* below = engine::GameObject::Create("Below", CFunc::Scene.tUI->transform());
    // Sharing the loading screen's layer keeps the layer from deciding the hit; what differs
    // between the two tests is whether the loading screen is active.
    below->set_layer(fade_->gameObject()->layer());
    below->AddComponent<engine::ui::UIPanel>()->set_depth(10);
    engine::GameObject* button = engine::ui::Build::Button(below, "Btn", "Go")->gameObject();
    // The point is worked out once and used for both tests, so the same touch is tried with the
    // screen shown and hidden.
    const engine::Vector2 at = engine::ui::UIDriver::ScreenPointOf(button);
    fade_->gameObject()->SetActive(true);
    RunFrames(1, 0.02);
    engine::GameObject* hit = engine::ui::UICamera::HitTest(at);
    // The hit may be any object beneath the loading screen, so its place in the hierarchy is
    // tested and not its name.
    EXPECT_TRUE(hit && hit->transform()->IsChildOf(fade_->transform())) << (hit ? hit->name() : "nothing");
    fade_->gameObject()->SetActive(false);
    RunFrames(1, 0.02);
    hit = engine::ui::UICamera::HitTest(at);
    EXPECT_TRUE(hit && hit->transform()->IsChildOf(button->transform())) << (hit ? hit->name() : "nothing");
}

}  // namespace

}  // namespace loading_screen_test
