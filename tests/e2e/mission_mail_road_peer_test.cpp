// The mission, mail, season pass and collection road end to end: the client executable,
// headless, against the local servers: one daily mission, the rest at once and the point box, the
// mail box's advertisement mail, one mail and the rest, one season pass level, one collection
// entry, a guide mission and its day's reward, the guide book's tabs, a contract started and
// cancelled (reached through the events screen's contract panel, the unit on offer speaking), the
// chosen unit's rating board opened from the choice, a level pass step, a sponsor code registered
// and cancelled, and back in the lobby.
// A refused collection claim or contract start shows its message and the same screen tries
// again.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/RoadRun.h"

namespace mission_mail_road_peer_test {

namespace {

std::vector<std::string> Requests(RoadRun& run, int* refused) {
    std::vector<std::string> out;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "missionReward" || e.ev == "passReward") out.push_back(e.Text("name"));
        if (e.ev == "mail") out.push_back("mail:" + e.Text("what"));
        if (e.ev == "collectionReward") out.push_back("collection:reward");
        if (e.ev == "album") out.push_back("lobby:albuminfo");
        if (e.ev == "contract" || e.ev == "oru") out.push_back(e.Text("name"));
        if (e.ev == "refused") ++*refused;
    }
    return out;
}

const std::vector<std::string> kRoad = {"dailyMission:reward",  "dailyMission:rewardAll",   "dailyMission:pointReward",
                                        // Each tab with mail: one mail, then the rest while any is left.
                                        "mail:getAd",           "mail:get",                 "mail:gets",
                                        "mail:get",             "mail:get",                 "mail:gets",
                                        "seasonPass:battleReward", "seasonPass:buyBattlePoint", "collection:reward", "guideMission:reward",
                                        "guideMission:reward",  "lobby:albuminfo",          "contractAttendance:start",
                                        "contractAttendance:cancel", "levelPass:reward",
                                        "oru:info",             "oru:ranking",              "oru:create",
                                        "oru:cancel"};

TEST(MissionMailRoadTest, MissionsMailSeasonPassAndCollectionsAreClaimedAndTheRoadEndsInTheLobby) {
    RoadRun run("mission-mail-road", 240);
    ASSERT_TRUE(run.servers && run.servers->started());
    const std::string& out = run.out;
    auto has = [&](const std::string& text) { return out.find(text) != std::string::npos; };
    ASSERT_EQ(run.exitCode, 0) << out;
    for (const char* step : {"missions: receive all", "missions: a point box", "mail box: watch the video", "mail box: receive all",
                             "season pass: collect a level", "collections: claim an entry", "guide quest: collect a mission",
                             "guide quest: close", "guide book: walk (UIGuideBookPopup/uToggleItem)", "contract: cancel", "level pass: collect a step",
                             "sponsor codes: type the code", "sponsor codes: confirm the code (UIOruInputCodePopup/btn_Confirm)",
                             "sponsor codes: cancel",
                             // Each screen opened by the button a player touches.
                             "lobby: missions (Btn_Mission/UnLock)", "lobby: mail box (Btn_Mail/UnLock)",
                             "lobby: season pass (Btn_BattlePass/UnLock)", "more: collections (MoreMenu/MoreColumn/Btn_Collection)",
                             "lobby: guide quest (obj_GuildeMission/Btn_GuideQuest)", "lobby: guide book (MoreMenu/Btn_GuideBook/UnLock)",
                             "events: the contract event (UIEvent/sv_EventList/grid_EventList/", "lobby: level pass (Btn_LevelPassOne/UnLock)",
                             "lobby: sponsor codes (MoreMenu/Btn_WithOru/UnLock)",
                             "back in the lobby after the missions, the mail box, the season pass, the collections, the guide quest, "
                             "the guide book, the contract, the level pass and the sponsor codes"})
        EXPECT_TRUE(has(std::string("script mission-mail-road: ") + step)) << step << "\n" << out;
    // Gems: 10 a mission (two) and the box, 20 from the ad, 50 from mail 502, 100 from mail 506 on
    // the purchases tab, 10 a guide reward (two); gold: 1000 from mail 501, 300 from mail 505 on
    // the community tab, 50 from the level, 50 from the story entry and 50 from the level pass step;
    // 3 gems pay for the season pass's last level.
    EXPECT_TRUE(has("gems 567 (was 350); gold 126450 (was 125000)")) << out;
    // The pass's level bought with gems: its price box read and accepted, the level read after.
    EXPECT_TRUE(has("the level's price box: \"Level Up\", \"Raise the pass level with gems?\", 3 gems; accepted")) << out;
    EXPECT_TRUE(has("the season pass went from level 2 to Max")) << out;
    EXPECT_TRUE(has("level pass highlights steps 3,5, the list moved to step 3")) << out;
    // The season's battle pass names its levels 1 and 3, each slot with its paid reward.
    EXPECT_TRUE(has("season pass highlights levels 1,3, the list moved to level 2")) << out;
    EXPECT_TRUE(has("the contracted unit's figure Sp_Char_1001")) << out;
    // The contract is reached through the events screen's contract panel, and the unit on offer
    // speaks one of its waiting lines from the Korean voice bundle.
    EXPECT_TRUE(has("script mission-mail-road: contract event: go to the contract")) << out;
    EXPECT_TRUE(has("the contract event's panel shows units 1001")) << out;
    // Before the contract the choice's job tabs and the chosen unit's card.
    EXPECT_TRUE(has("script mission-mail-road: the contract's job tab \"Warrior(2)\" shows 2 cards")) << out;
    EXPECT_TRUE(has("script mission-mail-road: the contract's tab \"All(2)\" shows 2 cards again")) << out;
    EXPECT_TRUE(has("script mission-mail-road: the contract's card touched, unit 1001 chosen, 2 cards shown")) << out;
    // Back on the choice, its rating button opens the chosen unit's board.
    EXPECT_TRUE(has("script mission-mail-road: contract: the unit's rating board (UIChattendanc1_Popup/btn_UnitRanking)")) << out;
    EXPECT_TRUE(has("mission-mail-road: the rating board of unit 1001 shows (")) << out;
    const size_t said = out.find("the unit on offer says V_1001_Wait_0");
    ASSERT_NE(said, std::string::npos) << out;
    const std::string line = out.substr(said, out.find('\n', said) - said);
    EXPECT_TRUE(line.find("_kr.ogg (1.5 s, playing)") != std::string::npos ||
                line.find("_kr.ogg (1.8 s, playing)") != std::string::npos)
        << line;
    EXPECT_TRUE(has(" 0 errors")) << out;
    // The collections' needed items are units and spells the tables hold, and the claimed story
    // entry's scene is a real template, read through line by line.
    EXPECT_FALSE(has("can't find \n")) << out;
    EXPECT_FALSE(has("Skill Not Contain")) << out;
    EXPECT_FALSE(has("no conversation template")) << out;
    const size_t claim = out.find("script mission-mail-road: collections: claim an entry");
    const size_t tap = out.find("script mission-mail-road: story: tap", claim);
    ASSERT_NE(tap, std::string::npos) << out;
    EXPECT_LT(tap, out.find("script mission-mail-road: collections: close")) << out;
    int refused = 0;
    EXPECT_EQ(Requests(run, &refused), kRoad);
    EXPECT_EQ(refused, 0);
}

// The mail requests of a run, from the servers' reports.
std::vector<std::string> MailRequests(RoadRun& run) {
    int refused = 0;
    std::vector<std::string> mail;
    for (const auto& r : Requests(run, &refused))
        if (r.rfind("mail:", 0) == 0) mail.push_back(r);
    return mail;
}

struct MailWorld {
    const char* name;
    std::vector<std::string> servers;  // the servers' switches
    std::vector<std::string> newMail;  // a new account's mail requests
    const char* newTotals;
    std::vector<std::string> replayMail;  // the same account's next run
    const char* replayTotals;
};

void PrintTo(const MailWorld& w, std::ostream* os) {
    *os << w.name;
}

class MissionMailWorldTest : public ::testing::TestWithParam<MailWorld> {};

// Every tab whose badge shows mail is touched and taken (one mail, then the rest), the box closes
// with the lobby's mail badge off as the servers count it; the account's next run finds nothing
// left in the box, says so and goes on.
TEST_P(MissionMailWorldTest, EveryLitTabIsTakenAndTheNextRunFindsTheBoxEmpty) {
    const MailWorld& w = GetParam();
    RoadRun run("mission-mail-road", 240, {}, RoadServers::Args(w.servers));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(MailRequests(run), w.newMail);
    for (const char* line : {"mail tab 0 taken, tab 1 looked at", "mail tab 1 taken, tab 2 looked at", "mail tab 2 taken, the box closed",
                             "mail badge off", w.newTotals})
        EXPECT_TRUE(run.Has(line)) << line << "\n" << run.out;
    const size_t before = MailRequests(run).size();

    run.Again("mission-mail-road", 240);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<std::string> all = MailRequests(run);
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), w.replayMail);
    for (const char* line : {"mission-mail-road: the mail box holds nothing left to receive", "mail badge off", w.replayTotals})
        EXPECT_TRUE(run.Has(line)) << line << "\n" << run.out;
    EXPECT_FALSE(run.Has("taken, tab")) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, MissionMailWorldTest,
    ::testing::Values(
        // Gems: the ad's 20, 50 and 100 from the general and purchases tabs; gold: 1000 and 300 from
        // the general and community tabs (the rest as in the road's own test). The next run takes
        // the ad once more (one of its three) and the season pass's next level (50 gold); the first
        // run bought the pass's last level for 3 gems, so the next finds none to buy.
        MailWorld{"default", {}, {"mail:getAd", "mail:get", "mail:gets", "mail:get", "mail:get", "mail:gets"},
                  "gems 567 (was 350); gold 126450 (was 125000)", {"mail:getAd"}, "gems 587 (was 567); gold 126500 (was 126450)"},
        // No advertisement mail on this world.
        MailWorld{"other", {"--world-content", "other"}, {"mail:get", "mail:gets", "mail:get", "mail:get", "mail:gets"},
                  "gems 547 (was 350); gold 126450 (was 125000)", {}, "gems 547 (was 547); gold 126500 (was 126450)"}),
    [](const ::testing::TestParamInfo<MailWorld>& info) { return std::string(info.param.name); });

// A lit tab whose one mail left is a guild invitation: the road names it and why it is not taken,
// closes the box and goes on; the lobby's badge stays on for it, as the servers count it.
TEST(MissionMailRoadTest, ALitTabWhoseMailAsksForAChoiceIsNamedAndTheRoadGoesOn) {
    RoadRun run("mission-mail-road", 240, {}, RoadServers::Args({"--account", "invited"}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("mission-mail-road: mail tab 2's mail \"Guild invitation\" asks for a choice (a guild invitation): not taken, "
                        "the box closed"))
        << run.out;
    EXPECT_TRUE(run.Has("mail badge on")) << run.out;
    EXPECT_EQ(MailRequests(run), (std::vector<std::string>{"mail:getAd", "mail:get", "mail:gets", "mail:get"}));
}

TEST(MissionMailRoadTest, ARefusedCollectionClaimShowsItsMessageAndTheScreenClaimsAgain) {
    RoadRun run("mission-mail-road", 240, {}, RoadServers::Env("TOV_COLLECTION_REFUSE_ONCE", "1"));
    ASSERT_TRUE(run.servers && run.servers->started());
    const std::string& out = run.out;
    ASSERT_EQ(run.exitCode, 0) << out;
    EXPECT_NE(out.find("mission-mail-road: the claim was refused: "), std::string::npos) << out;
    EXPECT_NE(out.find("a refused claim was made again"), std::string::npos) << out;
    int refused = 0;
    EXPECT_EQ(Requests(run, &refused), kRoad);
    EXPECT_EQ(refused, 1);
}

TEST(MissionMailRoadTest, ARefusedContractShowsItsMessageAndThePopupContractsAgain) {
    RoadRun run("mission-mail-road", 240, {}, RoadServers::Env("TOV_CONTRACT_REFUSE_ONCE", "1"));
    ASSERT_TRUE(run.servers && run.servers->started());
    const std::string& out = run.out;
    ASSERT_EQ(run.exitCode, 0) << out;
    EXPECT_NE(out.find("mission-mail-road: the contract was refused: "), std::string::npos) << out;
    EXPECT_NE(out.find("a refused contract was made again"), std::string::npos) << out;
    int refused = 0;
    EXPECT_EQ(Requests(run, &refused), kRoad);
    EXPECT_EQ(refused, 1);
}

}  // namespace

}  // namespace mission_mail_road_peer_test
