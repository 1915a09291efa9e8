/*
 * Checks small lobby pieces without building the whole lobby scene: the speech balloon, the choice
 * of pose, the notice language and the season record block. Each widget is created on a bare
 * object and given just the labels it needs. The balloon is reused across its checks, so its show
 * time carries over from one line to the next.
 */
#include <gtest/gtest.h>

#include "net/ChatManager.h"

#include "LobbyTestSupport.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "screens/lobby/LobbyEffects.h"
#include "state/OtherUsers.h"

namespace lobby_effects_test {

namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class LobbyEffectsTest : public LobbyTest {};

TEST_F(LobbyEffectsTest, TheBalloonStaysForItsLongestLine) {
    engine::GameObject* go = engine::GameObject::Create("balloon");
    auto* balloon = go->AddComponent<UIBalloon>();
    balloon->Label_Word = engine::ui::Build::Label(go, "Label_Word");
    // Unit 0 says nothing: the text stays empty, and the length of 9 does not raise the show time
    // above 4.
    balloon->SetBalLoonActive(0, "nothing", 9.0f, nullptr);
    EXPECT_EQ(balloon->showTime, 4);
    EXPECT_EQ(balloon->Label_Word->text(), "");
    struct Case {
        float length;
        int32_t showTime;
    };
    // The order of the rows matters, because the show time only grows: 3.2 leaves it at 4, 6.5
    // gives 6, 7.5 gives 8, and 5.0 then keeps the 8. Halves go to the even number.
    for (const Case& c : {Case{3.2f, 4}, Case{6.5f, 6}, Case{7.5f, 8}, Case{5.0f, 8}}) {
        balloon->SetBalLoonActive(1001, "hi", c.length, nullptr);
        EXPECT_EQ(balloon->showTime, c.showTime) << c.length;
    }
    EXPECT_EQ(balloon->remainTime, 8);
    // It hides showTime seconds after the last line, counted in game time.
    RunFrames(31, 0.25);
    // 31 frames of 0.25 s are 7.75 s, just under the 8 seconds; two more make 8.25 s.
    EXPECT_TRUE(go->activeSelf());
    RunFrames(2, 0.25);
    EXPECT_FALSE(go->activeSelf());

    go->SetActive(true);
    balloon->StartLifeTime(0);  // no time: at once
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(LobbyEffectsTest, PosesNoticesAndSeasonRecords) {
    EXPECT_EQ(LobbyPoseFor("happy_idle_01"), "Pose_idle");  // "idle" is tested first
    EXPECT_EQ(LobbyPoseFor("voice_sad"), "Pose_idle_Sad");
    // A name with no known mood word falls back to the touch pose.
    EXPECT_EQ(LobbyPoseFor("wave"), "Pose_Touch");

    PUBLIC_NOTICE notice{"kr", "en", "jp", "ch"};
    using L = engine::SystemLanguage;
    EXPECT_EQ(notice.GetMessageFromLanguage(L::Japanese), "jp");
    EXPECT_EQ(notice.GetMessageFromLanguage(L::Korean), "kr");
    EXPECT_EQ(notice.GetMessageFromLanguage(L::ChineseTraditional), "ch");
    // Of the Chinese settings, only the traditional one gets the "ch" text; the rest fall back to
    // English.
    for (L other : {L::English, L::ChineseSimplified, L::Chinese}) EXPECT_EQ(notice.GetMessageFromLanguage(other), "en");

    engine::GameObject* go = engine::GameObject::Create("season");
    auto* block = go->AddComponent<Profile_SeasonInfo>();
    block->label_PrevBestRanking = engine::ui::Build::Label(go, "prev");
    block->label_CurrentBestRanking = engine::ui::Build::Label(go, "cur");
    block->label_WinRate = engine::ui::Build::Label(go, "rate");
    qoDB::UserProfileRankInfo info;
    // Only the win rate is filled in. The untouched previous rank shows the localized "none" text,
    // while the current one shows a plain 0.
    info.winRate = 55;
    block->SetInfo(info);
    EXPECT_EQ(block->label_PrevBestRanking->text(), qoLocalization::Get("Txt_Rank_None"));
    EXPECT_EQ(block->label_CurrentBestRanking->text(), "0");
    EXPECT_EQ(block->label_WinRate->text(), "55%");
}

}  // namespace

}  // namespace lobby_effects_test
