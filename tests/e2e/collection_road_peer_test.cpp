// The collection battle road end to end, strict: the client executable, headless, against the
// local servers, driven by its built-in collection-road script: the lobby, the collections, the
// shown collection's battle entry into its formation, the battle against the entry's enemy on
// auto, "collection:battleEnd", the result screen back to the lobby, whose step reopens the
// collections on the entry just fought (now cleared), another collection shown and the first one
// again, and their close back to the lobby.
#include <gtest/gtest.h>

#include <string>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace collection_road_peer_test {

namespace {

std::string Field(const NodePeer::Event& e, const char* key) {
    const auto v = e.json ? e.json->GetField(key) : nullptr;
    return v ? v->Print() : std::string();
}

// The collection module's reports, in order.
std::string Reports(const RoadRun& run) {
    std::string out;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "refused") out += "refused " + e.Text("name") + "; ";
        if (e.ev == "collectionBattleEnd" || e.ev == "collectionReward")
            out += e.ev + " " + Field(e, "groupId") + "/" + Field(e, "seq") + "/" + Field(e, "isWin") + "; ";
    }
    return out;
}

TEST(CollectionRoadTest, TheBattleEntryIsWonAndTheCollectionsReopenOnItCleared) {
    const auto shots = FreshShotsDir("collection-road");
    RoadRun run("collection-road", 220, {"--strict", "--screenshot", shots.string()});
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Every screen of the road reads whole, the entries' kind backgrounds among them.
    EXPECT_EQ(ShotsFindings(shots), "");
    std::filesystem::remove_all(shots);
    EXPECT_TRUE(run.Has("collection-road: battle entry 100/2, enemy 5001")) << run.out;
    // The entry's own enemy is fought with the collection deck.
    EXPECT_TRUE(run.Has("battle start: mode 11, stage AI 5001, own units 2, enemy units 1")) << run.out;
    EXPECT_TRUE(run.Has("battle end report SendCollectionBattleEnd (won")) << run.out;
    EXPECT_TRUE(run.Has("battle result: win")) << run.out;
    EXPECT_LT(run.At("script collection-road: result: exit"), run.At("script collection-road: collections: close"))
        << run.out;
    EXPECT_EQ(Reports(run), "collectionBattleEnd 100/2/1; ");
    // Reopened by the lobby step on the fought entry's collection, the entry drawn cleared; the
    // win's gold is in the lobby's balance.
    EXPECT_TRUE(run.Has("collections opened 2 times; after the battle: collection 1 shown, 1/3 cleared, entry 100/2 "
                        "cleared (battle)"))
        << run.out;
    // Back from the battle the left list's other collection is shown by its row and read (the
    // sample's second collection lists no entry), then the first again before the close.
    EXPECT_TRUE(run.Has("script collection-road: collections: another collection "
                        "(UICollectionPopup/grid_L/ListItem_Collection_L_1)"))
        << run.out;
    EXPECT_TRUE(run.Has("collection-road: collection 2 shows \"Collection II\" 0/0 all cleared, no entry listed")) << run.out;
    EXPECT_LT(run.At("collections: another collection"),
              run.At("script collection-road: collections: the first collection again (UICollectionPopup/grid_L/ListItem_Collection_L_0)"))
        << run.out;
    EXPECT_LT(run.At("collections: the first collection again"), run.At("script collection-road: collections: close")) << run.out;
    EXPECT_TRUE(run.Has("gold \"125,050\"")) << run.out;
    EXPECT_TRUE(run.Has(", 0 errors,")) << run.out;
}

}  // namespace

}  // namespace collection_road_peer_test
