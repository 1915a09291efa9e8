// The level-up road end to end, strict: the client executable, headless, against the local
// servers, driven by its built-in level-up-road script on the account "level-up" (level 4, 990
// experience): the battle road's story stage, whose 20 experience pass the level table's row, the
// end reply carrying level 5's rewards, and back in the lobby the level-up popup revealing them
// with their icons, names, counts and piece marks before its confirm button, which closes it.
#include <gtest/gtest.h>

#include <string>

#include "support/RoadRun.h"

namespace level_up_road_peer_test {

namespace {

TEST(LevelUpRoadTest, TheBattleTakesTheAccountUpALevelAndThePopupShowsTheLevelsRewards) {
    RoadRun run("level-up-road", 280, {"--strict"});
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("level-up-road: account level 4")) << run.out;
    // The server pays level 5's reward group once, with the end reply.
    std::string levelUps;
    for (const auto& e : run.servers->Events()) {
        const auto levels = e.ev == "levelUp" && e.json ? e.json->GetField("levels") : nullptr;
        if (levels) levelUps += levels->Print() + " " + std::to_string(e.json->GetFieldInt("items", -1)) + " items;";
    }
    EXPECT_EQ(levelUps, "[5] 4 items;");
    // Gold and gems, a unit's and a spell's pieces: each row its icon, name and count, the pieces
    // their rarity's mark, the spell piece the symbol of its unit.
    EXPECT_TRUE(run.Has("level-up-road: level 5 popup \"Level 5 rewards\", rewards: \"Gold\" x1000 [Icon_Gold_Tex.png]; "
                        "\"Gems\" x50 [Icon_Gem_Tex.png]; \"Sai\" x10 Icon_Piece_Rare [Icon_Char_1002_S.png]; "
                        "\"Arrow Rain\" x5 Icon_Piece_Rare [Icon_Skill_200501.png] with its unit's symbol; 4 shown"))
        << run.out;
    EXPECT_LT(run.At("script level-up-road: level-up: the rewards shown"),
              run.At("script level-up-road: lobby popup: close (UILevelUp_PopUp/rewardBtn)"))
        << run.out;
    // The stage's 200 gold and the level's 1000 are on the account.
    EXPECT_TRUE(run.Has("gold 126200 (was 125000); account level 5 (was 4)")) << run.out;
    EXPECT_TRUE(run.Has(", 0 errors,")) << run.out;
}

}  // namespace

}  // namespace level_up_road_peer_test
