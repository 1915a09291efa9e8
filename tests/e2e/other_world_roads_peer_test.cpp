// The roads on the local servers' second world (`--world-content other`): the same game with
// other content, as a server written apart from the roads would hold. Each road reads what that
// world's screens offer (a ranking of another length, a mail box without advertisement mails,
// other guilds and a guild chat where no one answers, other shop slots and tabs, summon tickets
// held, other event, mail and mission ids, other stage ids) and reaches its goal there as on the
// present world. Every built-in road is a row.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "roads/player/HeadlessScript.h"
#include "support/RoadRun.h"
#include "support/XServer.h"

namespace other_world_roads_peer_test {

namespace {

struct OnWorld {
    const char* road;
    int seconds;
    const char* said;              // what the road reads of this world
    const char* before = nullptr;  // a road played first on the same servers and data folder
    const char* extra = nullptr;   // a client switch the road needs
    bool relayed = false;          // its battle is relayed through the rules program, as the servers run it
};

const OnWorld kRows[] = {
    // The start: the tutorial's first battle, then the next story stage of this world.
    OnWorld{"first-start", 600, "script battle-road: the map's next stage 1-2 (5010002)"},
    OnWorld{"returning-start", 180, "script returning-start: back in the lobby as the player left it", "first-start"},
    // The login's progress is this world's cleared stage.
    OnWorld{"guest-login", 120, "clearedStage 5010001, guild "},
    OnWorld{"guest-login-lobby-tutorial", 200, "; lobby tutorial step not queued"},
    // The story stages are this world's: the map's rows and the progress name its ids.
    OnWorld{"battle-road", 280, "script battle-road: the map's next stage 1-2 (5010002)"},
    OnWorld{"battle-road-mouse", 280, "script battle-road: the map's next stage 1-2 (5010002)", nullptr, "--window"},
    OnWorld{"story-road", 200, "script story-road: the map's cleared stage 1-1 (5010001)"},
    OnWorld{"hard-road", 280, "script hard-road: hard stage 6010001"},
    OnWorld{"level-up-road", 280, "story: cleared stage 5010002 (was 5010001), next stage 5010003"},
    OnWorld{"units-road", 300, "script units-road: the map's next stage 1-2 (5010002)"},
    OnWorld{"tutorial-road", 300, "script tutorial-road: the tutorial played to its save, back in the lobby"},
    OnWorld{"tutorial-skip-road", 300, "script tutorial-skip-road: the tutorial skipped to its save, back in the lobby"},
    OnWorld{"tutorial-next-stage-road", 300, "script tutorial-next-stage-road: the formation of stage 5010003 closed"},
    OnWorld{"tutorial-lobby-road", 240, "script tutorial-lobby-road: the lobby character and daily dungeon tutorials played to their saves, back in the lobby"},
    OnWorld{"daily-road", 240, "script daily-road: back in the daily dungeon after the battle"},
    OnWorld{"weekly-road", 240, "script weekly-road: back in the weekly dungeon after the battle"},
    OnWorld{"symbol-road", 240, "script symbol-road: back in the symbol tower after the battle"},
    OnWorld{"tower-road", 240, "script tower-road: back in the lobby after the tower battle"},
    // The ranking's rows name this world's guilds.
    OnWorld{"world-raid-road", 240, "world-raid-road: ranking day page 1/5: #1 Dawnblade1 (Iron Gate) bars 38"},
    OnWorld{"economy-road", 200, "script economy-road: back in the lobby with the new unit, the shop and summon lists answered"},
    // One short page: no second page is asked for.
    OnWorld{"colosseum-road", 240, "arena-road: the ranking shows 7 row(s)"},
    OnWorld{"arena-road", 240, "arena-road: the ranking shows 7 row(s)"},
    OnWorld{"nospell-arena-road", 240, "script nospell-arena-road: back in the no-spell arena after its relayed battle's result", nullptr, nullptr, true},
    OnWorld{"premium-arena-road", 240, "script premium-arena-road: back in the premium arena after its relayed battle's result", nullptr, nullptr, true},
    OnWorld{"mayhem-arena-road", 240, "script mayhem-arena-road: back in the mayhem arena after its battle"},
    OnWorld{"friendly-room-road", 240, "script friendly-room-road: back in the lobby after the friendly battle's result"},
    OnWorld{"replay-road", 240, "script replay-road: back in the lobby after a replay and its result"},
    OnWorld{"mail-road", 120, "mail-road: the box holds no advertisement mail to take"},
    // Other guilds; the guild line comes back and no one answers it.
    OnWorld{"guild-road", 200, "guild-road: before leaving: chat rows 1"},
    // The war chat's line comes back and no one answers it.
    OnWorld{"guild-war-road", 240, "guild-war-road: war chat after the send: rows 1"},
    OnWorld{"ranking-road", 200, "script ranking-road: back in the lobby after the rankings and the hall of fame"},
    OnWorld{"guild-raid-road", 300, "script guild-raid-road: back in the lobby after the guild raid"},
    // Three tabs; the gold tab's first row is another product at another price.
    OnWorld{"shop-road", 200, "shop-road: normal shop with 3 tab(s), gold row price \"12\""},
    // Two tickets held: the single pull is paid with one.
    OnWorld{"summon-road", 200, "summon-road: summon screen with 3 banner(s), single pull \"1\", ten-pull \"300\", tickets 2"},
    OnWorld{"event-road", 240, "event-road: the closed event said \"The event has ended\", the list came again, panel of event 1901"},
    OnWorld{"pickup-spell-road", 200, "script pickup-spell-road: back in the lobby after the pick-up spell panel"},
    OnWorld{"minigame-road", 300, "script minigame-road: back in the lobby after the coin events and mini-games"},
    OnWorld{"collection-road", 240, "script collection-road: back in the lobby after the collection battle and the collections it reopened"},
    OnWorld{"charstory-road", 240, "script charstory-road: back in the lobby after the character story battle"},
    OnWorld{"mission-road", 120, "mission-road: collects daily mission 3106"},
    // The costume package's slot has another id.
    OnWorld{"bond-road", 240, "bond-road: cash shop: costume row (UIStore_Cash/gRight/gridStoreright/Goods_6911/btn_Goods)"},
    OnWorld{"mission-mail-road", 300, "mission-mail-road: the box holds no advertisement mail to take"},
    OnWorld{"missions-mail-road", 300, "script missions-mail-road: all 3 roads played to their goals"},
    OnWorld{"unit-list-road", 200, "script unit-list-road: back in the lobby after the unit collection"},
    OnWorld{"equip-road", 200, "script equip-road: back in the lobby after equipping"},
    OnWorld{"inventory-road", 240, "script inventory-road: back in the lobby after the inventory, the workshop, the crafts and the equipment inventory"},
    OnWorld{"altar-road", 240, "script altar-road: back in the lobby after the altars"},
    OnWorld{"altar-tutorial-road", 240, "script altar-tutorial-road: the altar tutorial played to its save, back in the lobby"},
    OnWorld{"growth-road", 300, "script growth-road: all 2 roads played to their goals"},
    OnWorld{"friend-road", 200, "script friend-road: back in the lobby with the request's player a friend"},
    OnWorld{"options-road", 200, "script options-road: back in the lobby with the options kept"},
    // This world's guild of the master's account.
    OnWorld{"guild-members-road", 200, "script guild-members-road: back in the lobby after promoting and expelling in the member list"},
    OnWorld{"sweep-road", 200, "script sweep-road: back in the lobby after the sweep"},
    OnWorld{"shop-offers-road", 200, "script shop-offers-road: back in the lobby after the limited offer's package"},
    OnWorld{"lobby-extras-road", 200, "script lobby-extras-road: back in the lobby after its box and the portrait change"},
    // This world's player stands in the quest's second chapter.
    OnWorld{"quest-road", 200, "script quest-road: back in the lobby after the mission of god"},
    OnWorld{"dispatch-road", 200, "script dispatch-road: back in the lobby after the dispatch"},
    OnWorld{"console-road", 180, "script console-road: back in the lobby after the console's client battle", nullptr, "--console"},
    OnWorld{"players-day", 900, "script players-day: all 9 roads played to their goals"},
};

class OtherWorldRoadTest : public ::testing::TestWithParam<OnWorld> {};

TEST_P(OtherWorldRoadTest, TheRoadReachesItsGoalOnWhatThisWorldOffers) {
    const OnWorld r = GetParam();
    std::vector<std::string> extra;
    if (r.extra) extra.emplace_back(r.extra);
    if (r.extra && std::string(r.extra) == "--window") {
        const test_support::XServer& x = test_support::XServer::Shared();
        if (x.display().empty()) GTEST_SKIP() << "no X server for the window: " << x.why();
        ::setenv("DISPLAY", x.display().c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    RoadServers servers = RoadServers::Args({"--world-content", "other"});
    if (r.relayed) servers.env = {{"TOV_PVP_RULES", TOV_PVP_RULES_PATH}, {"TOV_PVP_TURN_MS", "600"}};
    const int beforeSeconds = 600;
    if (r.before) servers.seconds = beforeSeconds + r.seconds + 60;
    RoadRun run(r.before ? r.before : r.road, r.before ? beforeSeconds : r.seconds,
                r.before ? std::vector<std::string>{} : extra, servers);
    ASSERT_TRUE(run.servers && run.servers->started());
    if (r.before) {
        ASSERT_EQ(run.exitCode, 0) << run.out;
        run.Again(r.road, r.seconds, extra);
    }
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_FALSE(run.Has("not available on this world")) << run.out;
    EXPECT_TRUE(run.Has(r.said)) << r.said << "\n" << run.out;
    // The stages' texts and conversations are found under this world's stage ids as under the present one's.
    EXPECT_FALSE(run.Has("no conversation template")) << run.out;
    for (const char* stageText : {"missing text: Txt_Story", "missing text: Txt_Stage", "missing text: Txt_Gimmick"})
        EXPECT_FALSE(run.Has(stageText)) << stageText << "\n" << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Roads, OtherWorldRoadTest, ::testing::ValuesIn(kRows),
    [](const ::testing::TestParamInfo<OnWorld>& info) {
        std::string name = info.param.road;
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });

// Every built-in road has its row above.
TEST(OtherWorldRoadTable, HoldsEveryBuiltInRoad) {
    for (const std::string& name : HeadlessScript::BuiltInNames()) {
        bool found = false;
        for (const OnWorld& r : kRows) found = found || name == r.road;
        EXPECT_TRUE(found) << name;
    }
}

}  // namespace

}  // namespace other_world_roads_peer_test
