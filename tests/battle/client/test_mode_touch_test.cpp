// Test mode's touch on a unit or a card: the AI's points for it on the board's point labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleClientFixture.h"
#include "battle/client/TestMode.h"
#include "battle/rules/GameLogic_Common.h"
#include "support/RecordingPresenter.h"

namespace battle_client_test {
namespace {

// Records the kind and order of the overlay calls and drops their ids and points, so the checks
// below rest on sequence alone.
struct PointLabels : BattleCommon::IAiPointOverlay {
    std::vector<std::string> calls;
    void ResetBlockPoint() override { calls.push_back("reset"); }
    void ShowCommandUnit(int32_t) override { calls.push_back("unit"); }
    void ShowMoveBlockPoint(int32_t, float, int32_t) override { calls.push_back("mv"); }
    void ShowSkillBlockPoint(int32_t, float, int32_t) override { calls.push_back("skill"); }
    void ShowAtkBlockPoint(int32_t, float, int32_t, int32_t, int32_t) override { calls.push_back("atk"); }
    void ShowFinBlockPoint(const BattleCommon::AICommand* command) override {
        // A null command leaves no entry, so a "fin" in the list proves that a command really was
        // passed.
        if (command) calls.push_back("fin");
    }
};

TEST(TestModeTouch, ShowsTheAisPointsOnlyForThePlayersUnitsAndCardsAndChangesNothing) {
    QuietLog quiet;
    RecordingPresenter presenter;
    ManualBattleClock clock;
    RecordedReports reports;
    GameLogic_Total total(StorySetup(4), presenter, clock, reports, nullptr);
    // Set only now because total takes reports in its constructor and so has to be built after it.
    reports.answer = &total;
    total.GameStart(WithAreas(SmallStage()));
    GameLogic_Client& c = *total.Client();
    c.ActionController().SkipWaits = true;
    c.AfterStageSetting();
    BattleCommon::BattleAIController* ai = c.AI();
    ASSERT_TRUE(ai && ai->battleInfo);
    PointLabels labels;
    BattleCommon::IAiPointOverlay* hud = ai->Overlay;
    // The controller holds a plain pointer to a local from here on; the earlier overlay is kept in
    // hud to be put back at the end.
    ai->Overlay = &labels;
    BattleCommon::BattleInfo& state = *ai->battleInfo;
    BattleCommon::BattleUnitInfo* mine = state.GetUnits(c.MyTeamIndex()).front();
    BattleCommon::BattleUnitInfo* theirs =
        state.GetUnits(BattleCommon::GameLogic_Common::GetReverseTeamIndex(c.MyTeamIndex())).front();
    const std::vector<BattleCommon::CardSkillInfo*> cards = state.GetCardSkillInfos(c.MyTeamIndex());
    // Taken from the AI's own battleInfo before any touch, as the text the final comparison uses.
    const std::string before = StateText(state, total.Codec());

    TestMode::AiCommandLog = false;
    c.TestShowBestUnitCommand(*mine);
    EXPECT_TRUE(labels.calls.empty()) << "the switch off: nothing is written";

    TestMode::AiCommandLog = true;
    c.TestShowBestUnitCommand(*theirs);
    EXPECT_TRUE(labels.calls.empty()) << "an enemy's touch asks nothing";
    // Each touch clears the labels first; a unit with somewhere to go shows its candidates and
    // the chosen one.
    bool shown = false;
    for (BattleCommon::BattleUnitInfo* unit : state.GetUnits(c.MyTeamIndex())) {
        labels.calls.clear();
        c.TestShowBestUnitCommand(*unit);
        ASSERT_FALSE(labels.calls.empty());
        EXPECT_EQ(labels.calls.front(), "reset");
        // The shortest full answer is three calls, such as reset, mv, fin. A unit with fewer has
        // no candidate and choice to check, so it is passed over.
        if (labels.calls.size() < 3) continue;
        shown = true;
        EXPECT_TRUE(labels.calls[1] == "mv" || labels.calls[1] == "atk") << labels.calls[1];
        EXPECT_EQ(labels.calls.back(), "fin");
    }
    // Without this the loop would also pass if each unit had been skipped.
    EXPECT_TRUE(shown);
    ASSERT_FALSE(cards.empty());
    labels.calls.clear();
    c.TestShowBestSkillCommand(*cards.front());
    // Two calls are enough for a card: the reset and one skill point. No closing "fin" is demanded
    // here.
    ASSERT_GE(labels.calls.size(), 2u);
    EXPECT_EQ(labels.calls.front(), "reset");
    EXPECT_EQ(labels.calls[1], "skill");
    EXPECT_EQ(StateText(state, total.Codec()), before) << "asking changes nothing of the battle";
    // The switch is static and would otherwise carry over into later tests in the same process.
    TestMode::ResetForTests();
    // labels is declared after total and destroyed before it, so the controller must not keep
    // pointing at it.
    ai->Overlay = hud;
}

}  // namespace
}  // namespace battle_client_test
