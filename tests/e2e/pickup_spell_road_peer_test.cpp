// The pick-up spell road end to end, strict: the client executable, headless, against the local
// servers, driven by its built-in pickup-spell-road script: the lobby's event button, the events
// screen's pick-up spell event, its cards laid out from the event's display group, a card's spell
// information, the back key closing only the information, and the screen's exit to the lobby.
#include <gtest/gtest.h>

#include <string>

#include "support/RoadRun.h"

namespace pickup_spell_road_peer_test {

namespace {

TEST(PickUpSpellRoadTest, TheCardsShowTheGroupsSpellsAndTheBackKeyClosesTheInformationFirst) {
    RoadRun run("pickup-spell-road", 200, {"--strict"});
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Three display rows: the layout for three cards uses slots 2, 1 and 3 in row order.
    EXPECT_TRUE(run.Has("pickup-spell-road: panel \"Pick-up spells\" with 3 card(s): card 1 \"Lightning\" "
                        "[Icon_Skill_200601.png]; card 2 \"Arrow Rain\" [Icon_Skill_200501.png]; card 3 \"Flame Burst\" "
                        "[Icon_Skill_200501.png];"))
        << run.out;
    // The information carries the spell's description, not only its name.
    EXPECT_TRUE(run.Has("pickup-spell-road: information of card 1 \"Lightning\": Lightning strikes one enemy.")) << run.out;
    // The screen stays after the back key (no quit question over it) and its exit leads on.
    EXPECT_TRUE(run.Has("the back key closed the information, the events screen stays")) << run.out;
    EXPECT_LT(run.At("the back key closed the information"), run.At("script pickup-spell-road: events: close")) << run.out;
    EXPECT_TRUE(run.Has("script pickup-spell-road: back in the lobby after the pick-up spell panel")) << run.out;
    EXPECT_TRUE(run.Has(", 0 errors,")) << run.out;
}

}  // namespace

}  // namespace pickup_spell_road_peer_test
