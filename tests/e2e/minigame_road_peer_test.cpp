// The coin events and mini-games end to end: the client executable, headless, against the local
// servers, driven by its built-in minigame-road script: a collect claim, an exchange, a word with
// its letters and leftover letters' popups read, a roulette
// spin to its end, the treasure hunt's stage list, best treasure and an opening, a bingo draw (its effects, where its coin is obtained, a
// reward's information popup), the
// slime tower's reward list and a game to its result, a board
// roll and its course rewards, and a road map stage, out of the screen with the back key free, then a spin whose reply comes with the events screen closed. A second
// run has the server refuse every spin.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace minigame_road_peer_test {

namespace {

std::vector<std::string> Reported(const RoadRun& run, const std::string& ev, const std::string& key) {
    std::vector<std::string> out;
    for (const auto& e : run.servers->Events())
        if (e.ev == ev) out.push_back(e.Text(key));
    return out;
}

TEST(MiniGameRoadTest, EveryCoinEventPlaysOneRoundAndAClosedScreenLosesNoSpin) {
    const auto shots = FreshShotsDir("minigame-road");
    RoadRun run("minigame-road", 240, {"--screenshot", shots.string()});
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Every game's screen reads: the bingo's gauge rewards stand apart from its line rewards, so
    // two equal amounts do not read as one drawn twice.
    EXPECT_EQ(ShotsFindings(shots), "");
    for (const char* step : {
             // Before each game its panel's currency buttons tell where the coin is obtained.
             "the collect panel's first currency button: good 60 obtained at 0 place(s)",
             "the collect panel shows no second currency button",
             "the exchange panel's first currency button: good 60 obtained at 0 place(s)",
             "the exchange panel shows no stack gauge button",
             "the roulette panel's coin button: good 60 obtained at 0 place(s)",
             "the treasure panel's coin button: good 60 obtained at 0 place(s)",
             "collect step 1 received, the group shows step 2 (coins 510)",
             // The count popup's + and - read before one is exchanged.
             "the exchange count reads 2/51 after +", "the exchange count reads 1/51 before the exchange",
             "exchanged 1, balloon \"A fine trade!\", pose Pose_exchangeEnd",
             // The letters popup and the leftover letters' popup after the word: the letter spent
             // greyed, the one left counted; the season's leftover row has no reward group.
             "the letters popup lists 71 x0 greyed, 72 x1",
             "the leftover letters popup counts 1 in 2 letter(s), reward icon none",
             "the word is exchanged; 3 rows with the leftover letters",
             "the wheel turns, back key locked yes",
             "the wheel stopped on its slot, coins 500 -> 490, back key locked no",
             // The spin's point reaches the first progress step; the season's probabilities.
             "roulette progress icons 1 claimable",
             "roulette probabilities of list 78 in 2 row(s)",
             // Before the first opening the stage list is read and the best treasure chosen from
             // the stage's list; the panel then shows the choice. After it the closed buttons say why.
             "treasure stage list Stage 1, Stage 2, Stage 3, Stage 4, Stage 5",
             "the best treasure's choices Gold x2,000, Gems x50, select button closed",
             "best treasure 2 chosen, the panel shows Gems 50",
             "treasure slot 1 opened, its reward 9401",
             "the closed next stage says \"Find the best treasure to open the next stage.\"",
             "the closed auto open says \"Auto open starts once the best treasure is found.\"",
             "bingo drew 1 cell(s)",
             "bingo balls with a reward 1",
             // The drawn ball lights up; a gauge reward not reached shows its information.
             "bingo draw effects on 1 cell(s)",
             "bingo coin 60 obtained at ",
             "script minigame-road: bingo: a gauge reward's information",
             "count hidden",
             "bingo stage list 1,2, header 3",
             "slime tower ranking page 2/5, rows 0, empty mark shown, back shown",
             "slime tower ranking back on page 1/5, back hidden, next shown",
             // The mission rewards: the fixture's season has a row for step 1 only, the next to claim.
             "slime tower rewards of steps 1, step 1 marked next",
             // Its help names the game and says how it is played.
             "slime tower help \"Slime Tower\": \"Tap the slimes as they drop",
             // Before the game: the ticket's places, its purchase offer left, the claim not
             // reached and the ranking's refresh, whose button then counts down.
             // The bingo's greyed next stage and double draw, each notice read as its text.
             "the bingo's closed next stage says \"Make more lines to open the next stage\"",
             "the bingo's greyed draw says \"Too few cells are left for this draw\"",
             "slime ticket 8000301 obtained at ", "the slime ticket offer left, nothing bought",
             "the slime claim not reached says \"The mission is not complete\"", "the slime ranking refreshed, page 1/5",
             "slime tower result 25, tickets 4/5",
             "slime tower hits 5, misses 0",
             "slime tower best 25, total 25",
             // The board's block guide and where its dice come from, before the roll.
             "the board's block guide \"Blocks\", \"Start: passing it completes a course.\"",
             "the board's dice (60) obtained at ",
             "the board walk ended on block 2 of board 1, the ship question asked",
             "the ship sailed to block 1 of board 2, the ship effect shown",
             // The course rewards: each course of the season in order, the big one in the best look
             // and in the fixed row (no course done yet).
             "the board's course rewards \"Course Rewards\": Course 1 (1 reward(s)); Course 2 (1 reward(s)); "
             "Course 5 (1 reward(s), best look); best row \"Course 5\"",
             "dice bought, coins 480 -> 490",
             "road map stage 2 opened (coins 470)",
             // Its arrows reach the stages under them: right, and back to the start.
             "the road map moved right, its left arrow shown", "the road map moved back to its start, its left arrow hidden",
             "leaving the events screen, back key free",
             // The second spin's reply came with the screen closed: its coins, gold and point still
             // landed (on the treasure slot's 3 gold, the player's with its reply).
             "the spin answered with the screen closed, coins 470 -> 460, gold 125175 -> 125195, points 1 -> 2",
             // The collect row's go button leads out of the events screen to the step's place.
             "collect step 3 in progress, its go button pressed",
             "the go button opened the shop, the events screen closed",
             "script minigame-road: back in the lobby after the coin events and mini-games",
         })
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    EXPECT_TRUE(run.Has(" 0 errors")) << run.ErrorLines();
    EXPECT_EQ(Reported(run, "refused", "name"), std::vector<std::string>{});
    EXPECT_EQ(Reported(run, "exchange", "what"),
              (std::vector<std::string>{"collect", "buy", "word", "spin", "treasureChoice", "openSlot", "bingoDraw", "slimeEnd", "boardMove", "boardShip",
                                        "currencyBuy", "roadMapOpen", "spin", "collect"}));
    // The server took the end report (its gains add up to its score) and kept the score.
    int32_t score = -1;
    for (const auto& e : run.servers->Events())
        if (e.ev == "exchange" && e.Text("what") == "slimeEnd" && e.json) score = e.json->GetFieldInt("score", -1);
    EXPECT_EQ(score, 25);
}

TEST(MiniGameRoadTest, ARefusedSpinShowsItsMessageAndLeavesTheBackKeyFree) {
    RoadRun run("minigame-road", 240, {}, RoadServers::Env("TOV_ROULETTE_REFUSE", "1"));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("minigame-road: the spin was refused: ")) << run.out;
    EXPECT_TRUE(run.Has("the spin was refused, back key locked no")) << run.out;
    EXPECT_TRUE(run.Has("leaving the events screen, back key free")) << run.out;
    EXPECT_TRUE(run.Has("the refused spin left the coins as they were")) << run.out;
    EXPECT_TRUE(run.Has("script minigame-road: back in the lobby after the coin events and mini-games")) << run.out;
    EXPECT_EQ(Reported(run, "refused", "name"), (std::vector<std::string>{"roulette:reward", "roulette:reward"}));
}

// The mini-games played a third time on one kept account: the treasure hunt opens the next slot
// still closed (two are open from the runs before), and every station plays or says why not.
TEST(MiniGameRoadTest, AThirdPlayOpensTheNextClosedTreasureSlot) {
    RoadRun run("minigame-road", 240);
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    run.Again("minigame-road", 240);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    run.Again("minigame-road", 240);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_FALSE(run.Has("script minigame-road: stuck for")) << run.out;
    EXPECT_TRUE(run.Has("minigame-road: treasure slot 3 opened, its reward ")) << run.out;
    // Once a slot is open the stage's best treasure stays as chosen.
    EXPECT_TRUE(run.Has("offers no choice of its best treasure now (a slot is open)")) << run.out;
    EXPECT_TRUE(run.Has("script minigame-road: back in the lobby after the coin events and mini-games")) << run.out;
    // The lobby showed the slots opened before as open: none was asked for again.
    for (const std::string& name : Reported(run, "refused", "name")) EXPECT_NE(name, "treasureHunt:openSlot");
}

}  // namespace

}  // namespace minigame_road_peer_test
