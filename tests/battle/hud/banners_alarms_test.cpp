// The turn banner and the three battle alarms.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "battle/hud/UIBattleAlarms.h"
#include "battle/hud/UIBattleTurn.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "support/RecordingPresenter.h"

namespace hud_test {
namespace {

using namespace battle_client_test;

// These tests drive the turn banner and the alarms by simulated frames and read the widgets back.
// The banner tests call ShowTurn and then look at the entry for the shown phase in the list of the
// side whose turn it is; one of them needs a running battle, because the count is taken from the
// battle's phase lengths. The alarm tests switch each alarm on through its static SetActive, fetch
// the instance and step time past its limits.
class BannerTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        engine::GameObject* hud = engine::GameObject::Create("HUD_Turn");
        banner = UIBattleTurn::BuildInto(*hud);
        Frame();
    }
    UIBattleTurn* banner = nullptr;
};

TEST_F(BannerTest, TheTurnCountRunsOnThroughTheFirstTwoPhases) {
    QuietLog quiet;
    RecordingPresenter presenter;
    ManualBattleClock clock;
    RecordedReports reports;
    GameLogic_Total battle(StorySetup(1), presenter, clock, reports, nullptr);
    battle.GameStart(WithAreas(SmallStage()));
    GameLogic_Client& c = *battle.Client();
    const int32_t a = c.BattleInfoDirect->GetPhaseMaxTurn(1);
    const int32_t b = c.BattleInfoDirect->GetPhaseMaxTurn(2);
    ASSERT_GT(a, 0);

    // Phase 2, turn 2: the banner counts on from phase 1, so with a phase 1 of 10 turns it shows
    // 12. The 99 passed as the phase's length must not appear.
    banner->ShowTurn(2, 99, 2);
    EXPECT_EQ(banner->curPhaseNum, 2 + a);
    // The total is phase 1 alone when the end rule is 1, and both phases together otherwise.
    EXPECT_EQ(banner->curTotalPhaeeNum, c.Rule.EndPhaseRule() == 1 ? a : a + b);
    const bool mine = c.IsMyTurnC();
    // The lists are indexed from 0, so phase 2 is entry 1. Only the list of the side to move is
    // filled in.
    UIBattleTurn::PhaseInfo& e = (mine ? banner->myPhaseInfos : banner->enemyPhaseInfos)[1];
    EXPECT_EQ(e.curPhaseNum->text(), std::to_string(2 + a));
    EXPECT_TRUE(e.prePhaseNum->gameObject()->activeSelf());
    EXPECT_EQ(e.prePhaseNum->text(), std::to_string(1 + a));
    EXPECT_TRUE(e.turn->activeSelf());

    // From phase 3 on the phase's own numbers stand.
    banner->ShowTurn(3, 6, 1);
    EXPECT_EQ(banner->curTotalPhaeeNum, 6);
    EXPECT_EQ(banner->curPhaseNum, 1);
    // Turn 1 of phase 3 has nothing before it in its own count, unlike turn 2 of phase 2 above,
    // which showed its predecessor.
    UIBattleTurn::PhaseInfo& third = (mine ? banner->myPhaseInfos : banner->enemyPhaseInfos)[2];
    EXPECT_FALSE(third.prePhaseNum->gameObject()->activeSelf()) << "no previous number before the first";
}

// Each banner starts its decoration's slide again from the beginning.
TEST_F(BannerTest, TheDecorationsSlideStartsAgainWithEachBanner) {
    for (auto* infos : {&banner->myPhaseInfos, &banner->enemyPhaseInfos}) {
        ASSERT_FALSE(infos->empty());
        ASSERT_NE((*infos)[0].dir, nullptr);
        auto* tween = (*infos)[0].dir->AddComponent<engine::ui::TweenPosition>();
        // Both sides get a tween left at 0.7, as the test does not know beforehand which side's
        // banner will be shown.
        tween->set_tweenFactor(0.7f);
    }
    banner->ShowTurn(1, 10, 1);
    const bool mine = banner->myPhaseInfos[0].turn->activeSelf();
    UIBattleTurn::PhaseInfo& shown = (mine ? banner->myPhaseInfos : banner->enemyPhaseInfos)[0];
    EXPECT_FLOAT_EQ(shown.dir->GetComponent<engine::ui::TweenPosition>()->tweenFactor(), 0.0f);
}

TEST_F(BannerTest, TheBannerHidesAfterItsWaitOrAtATap) {
    banner->ShowTurn(1, 10, 1);
    ASSERT_TRUE(banner->gameObject()->activeSelf());
    // 240 frames of 0.02 s make 4.8 s, just short of the wait; the 20 after them bring it to 5.2
    // s, just past it.
    RunFrames(240, 0.02);
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    RunFrames(20, 0.02);
    EXPECT_FALSE(banner->gameObject()->activeSelf()) << "5 s of game time";
    EXPECT_EQ(UIBattleTurn::GetInst(), banner) << "a hidden banner stays registered";

    banner->ShowTurn(1, 10, 2);
    // The tap hides the banner at once, without a frame in between.
    banner->OnClickTrunProcSkip();
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    banner->ShowTurn(1, 10, 3);
    EXPECT_FALSE(banner->skipUI) << "the next turn starts with the tap forgotten";
    EXPECT_TRUE(banner->gameObject()->activeSelf());
}

TEST_F(HudTest, GameAlarmShowsQueuedTextsInOrderTwoSecondsEach) {
    UIBattleGameArlam::SetActive(true);
    UIBattleGameArlam* alarm = UIBattleGameArlam::GetInst();
    ASSERT_NE(alarm, nullptr);
    alarm->Msgs = {"one", "two", "three"};
    std::vector<std::string> seen;
    // 600 frames are 12 s, while three texts need about 7.5 s at 0.5 s of waiting and 2 s of
    // showing each.
    for (int i = 0; i < 600; ++i) {
        Frame(0.02);
        // A text is noted only when it differs from the last one noted, so the queued texts must
        // differ from their neighbours.
        if (alarm->gameArlam->activeSelf() && (seen.empty() || seen.back() != alarm->label_GameArlam->text()))
            seen.push_back(alarm->label_GameArlam->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_TRUE(alarm->Msgs.empty());

    // Switched off and on again: still one text at a time.
    alarm->set_enabled(false);
    alarm->set_enabled(true);
    alarm->Msgs = {"a", "b"};
    RunFrames(30, 0.02);  // 0.6 s: the first is up
    RunFrames(100, 0.02);  // 2.6 s: the first has had its 2 s, the second waits its 0.5 s
    // "b" must still be queued. If switching off and on had left two loops running, the second
    // could have taken it by now.
    EXPECT_EQ(alarm->Msgs.size(), 1u);
    UIBattleGameArlam::SetActive(false);
    EXPECT_EQ(UIBattleGameArlam::GetInst(), nullptr);
}

TEST_F(HudTest, NoticeAndNetworkAlarmsFlashAndGo) {
    UIBattleNoticeAlram::SetActive(true);
    UIBattleNoticeAlram* notice = UIBattleNoticeAlram::GetInst();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->noticeAlram->activeSelf());
    notice->OnMsg("Txt_Missing_Key");
    EXPECT_TRUE(notice->noticeAlram->activeSelf());
    // Both sides go through the same lookup, so the check does not depend on the key having a
    // text.
    EXPECT_EQ(notice->label_NoticeAlram->text(), qoLocalization::Get("Txt_Missing_Key"));
    // 51 frames are 1.02 s, by which time the notice must be gone.
    RunFrames(51, 0.02);
    EXPECT_FALSE(notice->noticeAlram->activeSelf());

    UIBattleNetworkAlram::SetActive(true);
    UIBattleNetworkAlram* net = UIBattleNetworkAlram::GetInst();
    ASSERT_NE(net, nullptr);
    net->StartNetErrorMsg();
    EXPECT_TRUE(net->networkArlam->activeSelf());
    // The network alarm is only a flash: shown at the call, gone two frames later.
    Frame();
    Frame();
    EXPECT_FALSE(net->networkArlam->activeSelf());
}

}  // namespace
}  // namespace hud_test
