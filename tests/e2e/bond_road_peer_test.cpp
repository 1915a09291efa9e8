// The knights bond and the unit rating end to end: the client executable, headless and strict,
// against the local servers. From the content list the bond screen opens; a unit goes into the
// empty slot and is taken out again (equipment kept: it wears none). Then the HUD's ranking
// opens the usage ranking, a unit's board opens from it and the unit is rated once. The fault
// case: the server refuses the first slot request; its message shows and the choice stays
// usable, so the second confirm places the unit. Last, the cash shop's costume package tab: the
// costume row opens its preview, the preview's buy the package confirmation, whose buy starts the
// in-app purchase; the store refuses the first (its message shows and the row stays buyable), the
// second gives the costume (its presentation plays), and a third press is refused by the purchase limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RoadRun.h"

namespace bond_road_peer_test {

namespace {

const std::vector<std::string> kBondReports = {"bond", "rating", "refused"};

TEST(BondRoadTest, PlacesAndReleasesABondUnitThenRatesAUnitFromTheUsageRanking) {
    RoadRun run("bond-road", 200, {"--strict"});
    ASSERT_EQ(run.exitCode, 0) << run.ErrorLines() << run.out;
    EXPECT_TRUE(run.Has("script bond-road: contents: knights bond (UIOutside/sv/Row_KnightsBond/obj_Active/btn_Enter)"))
        << run.out;
    // Table order sorted by state: the bound slot, the cooling one, the new one (opening: it is
    // chosen once it has turned empty), the server's buyable slot, the first slot without a record
    // (buyable) and a locked one.
    EXPECT_TRUE(run.Has("script bond-road: slots 1:1/1001 3:2 2:4 4:5 5:5 6:3\n")) << run.out;
    EXPECT_TRUE(run.Has(R"(SendKBSetSlot !!!!!{"slotId":2,"unitId":1002})")) << run.out;
    EXPECT_TRUE(run.Has("script bond-road: placed, slots 1:1/1001 3:2 2:1/1002 4:5 5:5 6:3\n")) << run.out;
    EXPECT_TRUE(run.Has(R"(SendKBUnSetSlot !!!!!{"slotId":2})")) << run.out;
    EXPECT_TRUE(run.Has("script bond-road: released, slots 1:1/1001 3:2 2:2 4:5 5:5 6:3\n")) << run.out;
    EXPECT_FALSE(run.Has("SendSetEquip")) << run.out;  // nothing worn, nothing taken off
    EXPECT_TRUE(run.Has(R"(SendCharRankingRank !!!!!{"mode":10,"day":0,"page":1})")) << run.out;
    EXPECT_TRUE(run.Has(R"(SendCharRankingList !!!!!{"unitId":1001,"order":1,"page":1})")) << run.out;
    // Another player's mark-up neither styles nor shows; the count is grouped.
    EXPECT_TRUE(run.Has("script bond-road: board of 1001: average \"(3.50)\"")) << run.out;
    EXPECT_TRUE(run.Has("stars 0 open; post 1 by \"Red\": \"Great tank\" likes "
                        "\"1,234\""))
        << run.out;
    EXPECT_TRUE(run.Has(R"(SendCharRankingStar !!!!!{"unitId":1001,"star":4})")) << run.out;
    EXPECT_TRUE(run.Has("script bond-road: rated: average \"(3.60)\"")) << run.out;
    EXPECT_TRUE(run.Has("stars 4 locked")) << run.out;
    EXPECT_EQ(run.Count("script bond-road: costume preview \"Festival Outfit\" \"A festive outfit.\" price "
                        "\"KRW 5,500\" model Sp_Char_1001 / Char_1001"),
              2u)
        << run.out;
    EXPECT_TRUE(run.Has("script bond-road: costume package \"Costume Package\" gems \"300\" price \"KRW 5,500\""))
        << run.out;
    EXPECT_EQ(run.Count(R"(SendPayload !!!!!{"slotId":6901,"groupId":691,"inAppCode":"costume.pack.1"})"), 2u) << run.out;
    EXPECT_TRUE(run.Has("script bond-road: store refusal says \"[2e2825]This payment is already being processed.\\nError Code [20018]"))
        << run.out;
    EXPECT_TRUE(run.Has("script bond-road: costume bought, result \"Gems x300\", \"A festive outfit. "
                        "Festival Outfit x1\", costume owned"))
        << run.out;
    // The gems shown are the account's: the pack's totals and its items are counted once.
    std::string accountGems;
    for (const auto& e : run.servers->Events())
        if (e.ev == "granted" && e.json) accountGems = e.json->GetField("gems")->Print();
    ASSERT_FALSE(accountGems.empty());
    EXPECT_TRUE(run.Has("costume owned; gems " + accountGems + "\n")) << accountGems << "\n" << run.out;
    // The new costume's presentation plays and closes once its model has emerged.
    EXPECT_TRUE(run.Has("script bond-road: new costume 1001901 of unit 1001 \"Festival Outfit\" model Sp_Char_1001"))
        << run.out;
    // Bought once: the row refuses before the preview opens.
    EXPECT_TRUE(run.Has("script bond-road: costume row again says \"The purchase limit has been reached.\"\n")) << run.out;
    EXPECT_EQ(run.Count("SendEffectuate !!!!!"), 1u) << run.out;
    EXPECT_TRUE(run.Has("script bond-road: back in the lobby after the knights bond, the unit rating and the costume "
                        "purchase"))
        << run.out;
    EXPECT_EQ(RoadRun::Text(run.Reports(kBondReports)), "bond bond bond rating rating rating ");
}

TEST(BondRoadTest, ARefusedSlotRequestShowsItsMessageAndTheChoiceStaysUsable) {
    RoadRun run("bond-road", 200, {"--strict"}, RoadServers::Env("TOV_BOND_REFUSE", "1205"));
    ASSERT_EQ(run.exitCode, 0) << run.ErrorLines() << run.out;
    EXPECT_EQ(run.Count("script bond-road: bond choice: confirm (UIKnightsBondCharSelectPopup/btn_Confirm)"), 2u)
        << run.out;
    EXPECT_EQ(run.Count(": notice: ok (UICommonPopup/oneConfirm/btn_Ok) \"[2e2825]The request could not be completed. (code 1205)[-]\""), 1u) << run.out;
    EXPECT_EQ(run.Count(R"(SendKBSetSlot !!!!!{"slotId":2,"unitId":1002})"), 2u) << run.out;
    EXPECT_TRUE(run.Has("script bond-road: placed, slots 1:1/1001 3:2 2:1/1002")) << run.out;
    EXPECT_TRUE(run.Has("script bond-road: back in the lobby after the knights bond, the unit rating and the costume "
                        "purchase"))
        << run.out;
}

}  // namespace

}  // namespace bond_road_peer_test
