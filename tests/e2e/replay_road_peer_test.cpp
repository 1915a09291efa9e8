// The replay road end to end: the client executable, headless, against the local servers: the
// premium arena's best records with both players on each row, a record whose replay file is gone (its notice, no battle), then
// the recorded battle downloaded from the content server, ended early from its pause panel (its
// result at once, the battle torn down, the exit back to the arena), then replayed again to its
// result, whose exit reopens the premium arena, then a third time stopped at the bar's exit, whose
// question answered yes reopens the premium arena at once, and back to the lobby.
#include <gtest/gtest.h>

#include <string>

#include "support/RoadRun.h"

namespace replay_road_peer_test {

namespace {

TEST(ReplayRoadTest, ABestRecordIsReplayedToItsResultAndAGoneFileShowsItsNotice) {
    RoadRun run("replay-road", 300);
    ASSERT_TRUE(run.exitCode.has_value()) << run.out;
    EXPECT_EQ(*run.exitCode, 0) << run.out;
    for (const char* step :
         {"script replay-road: premium arena: best records", "replay-road: a record row shows both players: ",
          "replay-road: a record whose replay file is gone shows its notice; no battle starts",
          "/cdn/best_replay/premium/gone-1", "replay-road: the recorded battle is replayed",
          "script replay-road: replay pause: end the replay (UIBattlePause/Btn_ReplayQuit)",
          "replay-road: the pause's replay end shows the replay's result; the battle is torn down",
          "replay-road: the ended replay's exit reopens the premium arena",
          "replay-road: the recorded battle is replayed again",
          // The second replay's exit asks first; answered no, it plays on to its result.
          "script replay-road: replay exit's question: no (UICommonPopup/twoConfirm/btn_No) \"[2e2825]Stop watching the replay?[-]\"",
          "replay-road: the replay result shows both players", "replay-road: the replay's exit reopens the premium arena",
          // The third is stopped at the bar's exit: answered yes, the arena reopens without a result.
          "replay-road: the recorded battle is replayed a third time",
          "script replay-road: replay exit's question: yes (UICommonPopup/twoConfirm/btn_Ok) \"[2e2825]Stop watching the replay?[-]\"",
          "replay-road: the exit's question answered yes stops the replay: the premium arena reopens at once, with no result; the battle is torn down",
          "script replay-road: back in the lobby after a replay and its result"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    // The gone file was asked for once and refused, which is the player's notice and no fault:
    // nothing failed.
    EXPECT_NE(run.LastLine().find(" 0 errors"), std::string::npos) << run.LastLine();
}

}  // namespace

}  // namespace replay_road_peer_test
