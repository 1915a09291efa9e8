// The sub video's layering and end delegate, the battle background video with its end and skip,
// and the skill cut-in card's description hold.
#include <gtest/gtest.h>

#include "StoryTestSupport.h"
#include "battle/board/BattleSceneBg.h"
#include "battle/hud/UIBattleCutScene.h"
#include "battle/rules/SkillModels.h"
#include "core/CFunc_SceneAnchors.h"
#include "core/CFunc_ScreenFlags.h"
#include "engine/Templates.h"
#include "engine/RenderTexture.h"
#include "engine/Video.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "story/StoryVideos.h"
#include "story/StreamVideo.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UIVideoPopup.h"

namespace {

class StoryVideosTest : public StoryTest {
protected:
    static constexpr double kSubClipSeconds = 2.0;
    void SetUp() override {
        StoryTest::SetUp();
        engine::VideoPlayer::SetUrlResolver([](std::string_view url) -> engine::VideoClipPtr {
            return url.empty() ? nullptr : engine::MakeVideoClip("sub", kSubClipSeconds);
        });
        CFunc::ScreenState = {};
    }
    void TearDown() override {
        engine::VideoPlayer::SetUrlResolver(nullptr);
        CFunc::Scene.BattleBG.reset();
        CFunc::ScreenState = {};
        StoryTest::TearDown();
    }
    void Seconds(double s) { RunFrames(static_cast<int>(s / kFrame) + 1); }
    bool LoggedExactly(std::string_view line) const {
        for (const engine::LogMessage& m : logs())
            if (m.condition == line) return true;
        return false;
    }
    static engine::GameObject* MakeBattleBackground() {
        engine::GameObject* bg = engine::GameObject::Create("BattleBG");
        bg->AddComponent<BattleClient::Board::BattleSceneBg>();
        CFunc::Scene.BattleBG = bg;
        return bg;
    }
};

TEST_F(StoryVideosTest, SubVideoWaitsBelowPopupsAndPlaysAboveThem) {
    StoryVideo::SetSubVideoReady("Gacha.mp4");
    StreamSubVideo* v = StoryVideo::SubVideo();
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->panel.get(), nullptr);
    EXPECT_TRUE(v->gameObject()->activeSelf());
    EXPECT_EQ(v->panel->sortingLayerName, "Default");
    EXPECT_EQ(v->panel->depth(), 0);
    EXPECT_FALSE(StoryVideo::IsSubVideoReady());
    Seconds(0.2);
    ASSERT_TRUE(StoryVideo::IsSubVideoReady());
    EXPECT_FALSE(v->videoPlayer->isPlaying()) << "held on its first frame";
    EXPECT_TRUE(Logged(engine::LogType::Log, "ReadyVideo Done Preparing Video"));

    int ends = 0;
    StoryVideo::SetSubVideoOpen("Gacha.mp4", [&ends] { ++ends; });
    EXPECT_EQ(v->panel->sortingLayerName, "UIPopupUpUP");
    EXPECT_EQ(v->panel->depth(), 9000);
    EXPECT_TRUE(v->videoPlayer->isPlaying());
    // What plays is seen: the sub video's picture shows the frames the player draws.
    Seconds(kSubClipSeconds / 2);
    engine::Transform* texture = v->transform()->Find("Texture");
    ASSERT_NE(texture, nullptr);
    auto* picture = texture->gameObject()->GetComponent<engine::ui::UITexture>();
    ASSERT_NE(picture, nullptr);
    auto* frame = dynamic_cast<engine::RenderTexture*>(picture->mainTexture.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame, v->videoPlayer->targetTexture.get());
    EXPECT_GT(frame->contentTime, 0.0);
    // Prepared looping: every end runs the delegate again.
    Seconds(kSubClipSeconds * 3 / 2 + 0.3);
    EXPECT_EQ(ends, 2);

    StoryVideo::SetSubVideoStop();
    EXPECT_FALSE(v->gameObject()->activeSelf());
    EXPECT_FALSE(StoryVideo::IsSubVideoReady());
    EXPECT_FALSE(v->videoPlayer->isPlaying());
    Seconds(kSubClipSeconds + 0.3);
    EXPECT_EQ(ends, 2) << "a stopped video ends no more";

    // Ready and open at once: raised, played once from its start.
    ends = 0;
    StoryVideo::SetSubVidoReadyAndOpen("Gacha.mp4", [&ends] {
        ++ends;
        StoryVideo::SetSubVideoStop();
    });
    EXPECT_EQ(v->panel->depth(), 9000);
    Seconds(0.2);
    EXPECT_TRUE(v->videoPlayer->isPlaying());
    Seconds(kSubClipSeconds + 0.3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(v->gameObject()->activeSelf());
}

TEST_F(StoryVideosTest, TheIntroPlayedToItsEndLeavesTheTitleAloneAndShowsWhatPlayed) {
    StreamVideo* video = StreamVideo::Get();
    ASSERT_NE(video, nullptr);
    bool loading = false, title = false;
    StreamVideo::Screens& screens = StreamVideo::screens();
    const StreamVideo::Screens kept = screens;
    screens.loadActive = [&] { return loading; };
    screens.setLoadActive = [&](bool on) { loading = on; };
    screens.openTitle = [&] { title = true; };
    if (UI* ui = UI::Inst())
        if (engine::GameObject* obj = ui->VideoObj.get()) obj->SetActive(true);
    const auto prepared = CountLogs(engine::LogType::Log, "ReadyVideo Done Preparing Video");
    video->SetReady("Title.mp4");
    Seconds(0.2);
    EXPECT_TRUE(loading) << "the loading screen opens over the prepared intro";
    EXPECT_EQ(CountLogs(engine::LogType::Log, "ReadyVideo Done Preparing Video"), prepared + 1);
    video->DirectPlay_AfterReady();  // the title step's start
    EXPECT_TRUE(Logged(engine::LogType::Log, "DirectPlay_AfterReady"));
    Seconds(kSubClipSeconds / 2);
    // The picture the player sees is the stand-in frame of this clip, at its place.
    auto* picture = video->gameObject()->GetComponent<engine::ui::UITexture>();
    ASSERT_NE(picture, nullptr);
    auto* frame = dynamic_cast<engine::RenderTexture*>(picture->mainTexture.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame, video->videoPlayer->targetTexture.get());
    EXPECT_GT(frame->contentTime, 0.0);
    EXPECT_DOUBLE_EQ(frame->contentLength, kSubClipSeconds);
    EXPECT_FALSE(Logged(engine::LogType::Log, "Done Playing Video"));
    Seconds(kSubClipSeconds / 2 + 0.3);
    EXPECT_TRUE(title);
    EXPECT_TRUE(Logged(engine::LogType::Log, "Done Playing Video"));
    EXPECT_FALSE(loading) << "the title is not left under the loading screen's lines";
    screens = kept;
}

// One close per playback: a second skip of the same replay neither runs its end again nor opens
// the title over the screen it plays on; the next playback takes a skip again.
TEST_F(StoryVideosTest, ASecondSkipOfOnePlaybackDoesNothing) {
    int titles = 0, ends = 0;
    StreamVideo::Screens& screens = StreamVideo::screens();
    const StreamVideo::Screens kept = screens;
    screens.openTitle = [&] { ++titles; };
    for (int playback = 0; playback < 2; ++playback) {
        ASSERT_TRUE(CFunc::SetVideoOpen("Title.mp4", 0));
        StreamVideo* video = StreamVideo::Get();
        ASSERT_NE(video, nullptr);
        video->SetEndCallBack([&] { ++ends; });
        Seconds(0.2);
        ASSERT_TRUE(video->IsPlay());
        // Played at once, not held on its first frame: said as it prepares and as it starts.
        EXPECT_TRUE(LoggedExactly("[Log] Done Preparing Video"));
        EXPECT_TRUE(LoggedExactly("[Log] Playing Video"));
        video->OnClick_Skip();
        video->OnClick_Skip();
        EXPECT_FALSE(UI::Inst()->VideoObj->activeSelf());
        EXPECT_EQ(ends, playback + 1);
        EXPECT_EQ(titles, 0) << "no title over the screen the video played on";
    }
    screens = kept;
}

TEST_F(StoryVideosTest, BattleVideoClearsItsFlagAtTheEndOrOnSkip) {
    // Outside a battle scene nothing plays and nothing is left waiting.
    CFunc::ScreenState.IsBattleVideoPlay = true;
    StoryVideo::SetBattleVideoOpen(0);
    EXPECT_FALSE(CFunc::ScreenState.IsBattleVideoPlay);
    EXPECT_EQ(StoryVideo::BattleVideo(), nullptr);

    MakeBattleBackground();
    CFunc::ScreenState.IsBattleVideoPlay = true;
    StoryVideo::SetBattleVideoOpen(0);
    StreamBattleVideo* v = StoryVideo::BattleVideo();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->gameObject()->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(v->Playing());
    EXPECT_TRUE(Logged(engine::LogType::Log, "Playing Video"));
    EXPECT_TRUE(CFunc::ScreenState.IsBattleVideoPlay);
    ClearLogs();
    Seconds(StreamBattleVideo::kClipSeconds);
    EXPECT_FALSE(CFunc::ScreenState.IsBattleVideoPlay);
    EXPECT_FALSE(v->gameObject()->activeSelf());
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Done Playing Video"), 1) << "the end is reported once";

    // The skip button ends it too; a second press does nothing more.
    CFunc::ScreenState.IsBattleVideoPlay = true;
    StoryVideo::SetBattleVideoOpen(0);
    Seconds(0.5);
    ASSERT_TRUE(v->Playing());
    engine::Transform* skip = v->transform()->Find("SkipBtn");
    ASSERT_NE(skip, nullptr);
    ClearLogs();
    for (auto& handler : skip->gameObject()->GetComponent<engine::ui::UIButton>()->onClick) handler.Execute();
    EXPECT_FALSE(CFunc::ScreenState.IsBattleVideoPlay);
    EXPECT_FALSE(v->gameObject()->activeSelf());
    EXPECT_FALSE(v->Playing());
    v->OnClickBtn();
    Seconds(StreamBattleVideo::kClipSeconds);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Done Playing Video"), 1);
}

TEST_F(StoryVideosTest, CutInCardHoldsItsDescriptionAfterTheSlide) {
    BattleCommon::SkillCommonData skill;
    auto data = std::make_shared<BattleCommon::SkillData>();
    data->ID = 77;
    data->SkillAP = 3;
    skill.skillData = data;
    struct Case {
        bool descOn;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.descOn);
        engine::GameObject* copy = engine::Templates::Instantiate(UIBattleCutScene::kMyTemplate, nullptr);
        ASSERT_NE(copy, nullptr);
        Item_CutScene* card = copy->GetComponent<Item_CutScene>();
        ASSERT_NE(card, nullptr);
        CFunc::ScreenState.isCutSceneActive = true;
        card->SetUserSkill_CutScene(skill, c.descOn);
        EXPECT_EQ(card->Label_Skill_ActingPoint->text(), "3");
        EXPECT_FALSE(card->obj_Imprinting->activeSelf());
        EXPECT_EQ(card->Desc->activeSelf(), c.descOn);
        // Slide (0.3 s) and most of the hold: the description stays, the flag stands.
        Seconds(Item_CutScene::kSlideSeconds + Item_CutScene::kDescHoldSeconds - 0.2);
        EXPECT_EQ(card->Desc->activeSelf(), c.descOn);
        EXPECT_TRUE(CFunc::ScreenState.isCutSceneActive);
        Seconds(0.3);
        EXPECT_FALSE(card->Desc->activeSelf());
        EXPECT_FALSE(CFunc::ScreenState.isCutSceneActive);
        engine::Object::Destroy(copy);
        Frame();
    }
    // A card taken down before its hold ends leaves no flag standing.
    engine::GameObject* copy = engine::Templates::Instantiate(UIBattleCutScene::kMyTemplate, nullptr);
    CFunc::ScreenState.isCutSceneActive = true;
    Frame();
    engine::Object::Destroy(copy);
    Frame();
    EXPECT_FALSE(CFunc::ScreenState.isCutSceneActive);
}

}  // namespace

namespace story_videos_help_test {

// The help popup's movies are clips of the length their asset holds; a movie of other bytes, or
// none, plays nothing (the wrong bytes are said in the log).
TEST_F(StoryVideosTest, TheHelpPopupsMoviesAreClipsOfTheirLength) {
    RegisterIntroVideo();
    AddMovie("vi_test_1", "2.5");
    AddMovie("vi_test_2", "\x1a\x45\xdf\xa3");
    const auto& load = UIVideoPopup::neighbours().loadClip;
    ASSERT_TRUE(load);
    const engine::VideoClipPtr clip = load("movies", "vi_test_1");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "vi_test_1");
    EXPECT_DOUBLE_EQ(clip->length, 2.5);
    EXPECT_FALSE(load("movies", "vi_test_2"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "[VideoLoadError] not a video clip : vi_test_2"));
    EXPECT_FALSE(load("movies", "vi_test_9"));
}

}  // namespace story_videos_help_test
