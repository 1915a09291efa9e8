// The summon road end to end: the client executable, headless, against the local servers, driven
// by its built-in summon-road script: the summon screen from the lobby's summon button, the unit
// banner, a gem pull after the day's question (cancelled once, then answered; its presentation
// walked card by card), a ticket pull and a gem ten-pull without asking again (skipped to their
// result), each received, and back to the lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace summon_road_peer_test {

namespace {

// The cost kinds of the pulls the server made, in order; refused counts its refusals.
std::vector<int32_t> PulledCostTypes(const RoadRun& run, int& refused) {
    std::vector<int32_t> costTypes;
    for (const auto& e : run.servers->Events()) {
        if (e.ev == "gacha:getsummon" && e.json) costTypes.push_back(e.json->GetFieldInt("costType", 0));
        if (e.ev == "refused") ++refused;
    }
    return costTypes;
}

TEST(SummonRoadTest, GemTicketAndTenPullsArePresentedAndTheQuestionIsAskedOnce) {
    const auto shots = FreshShotsDir("summon-road");
    RoadRun run("summon-road", 200, {"--screenshot", shots.string()});
    ASSERT_TRUE(run.servers && run.servers->started());
    const std::string& out = run.out;
    auto has = [&](const std::string& text) { return out.find(text) != std::string::npos; };
    ASSERT_EQ(run.exitCode, 0) << out;
    // Every screen on the way reads, the premium gauge's points shown clear of its buttons.
    EXPECT_EQ(ShotsFindings(shots), "");
    EXPECT_TRUE(has("script summon-road: summon screen with 3 banner(s), single pull \"30\", ten-pull \"300\", tickets 0"))
        << out;
    EXPECT_TRUE(has("script summon-road: question \"[2e2825]Spend 30 gems to summon 1 times?")) << out;
    // The question is cancelled once first: nothing is pulled, the gems shown are untouched, and the
    // same button asks again.
    EXPECT_TRUE(has("script summon-road: question \"[2e2825]Spend 30 gems to summon 1 times?[-]\" cancelled")) << out;
    EXPECT_TRUE(has("script summon-road: nothing pulled after the cancel: the screen shows \"350\" gems, tickets 0; the same pull again"))
        << out;
    EXPECT_LT(run.At("script summon-road: summon: the day's question declined (UICommon4Popup/btn_No)"),
              run.At("script summon-road: summon: the day's question (UICommon4Popup/btn_Yes)"))
        << out;
    // The first presentation is walked: the portal entered by a tap on it, the intro, the first
    // card's box, its flash and its piece card closed by its OK, then the result with the card and
    // the bonus ticket.
    EXPECT_TRUE(has("script summon-road: summon presentation: enter the portal (UIGacha/UIGachaPlay/UIGachaArtwork/Artwork)"))
        << out;
    EXPECT_TRUE(has("script summon-road: card 0 step Intro_Count")) << out;
    EXPECT_TRUE(has("script summon-road: the first card waits in its box")) << out;
    EXPECT_TRUE(has("script summon-road: card 1 step Flash")) << out;
    EXPECT_TRUE(has("script summon-road: card 1 is a piece card of Sai (Rare)\n")) << out;
    EXPECT_TRUE(has("script summon-road: summon presentation: the piece card's OK (UIGacha/UIGachaPlay/UIGachaPiece/btn_Exit)"))
        << out;
    EXPECT_TRUE(has("script summon-road: result of 2 row(s)")) << out;
    // A unit row of that result shows the unit's details; the result comes back to be received.
    EXPECT_TRUE(has("script summon-road: the result row's unit: Sai\n")) << out;
    // The walked presentation shook the effect camera for its one card (picked, revealed) and
    // once more looking for the next.
    EXPECT_TRUE(has("script summon-road: effect camera shakes 40/0.5s, 8/3s, 40/0.5s")) << out;
    // The walked presentation sounds its intro, its card's flash and its result, under the
    // summon music; a skipped one only its result.
    EXPECT_TRUE(has("script summon-road: sounds Fx_Gacha_Intro.ogg, Fx_Gacha_Flash.ogg, Fx_Gacha_Result.ogg; music Bgm_Summon")) << out;
    EXPECT_TRUE(has("script summon-road: sounds Fx_Gacha_Result.ogg; music Bgm_Summon")) << out;
    EXPECT_TRUE(has("script summon-road: tickets 1 before the ticket pull")) << out;
    EXPECT_TRUE(has("script summon-road: tickets 0 after the ticket pull")) << out;
    EXPECT_TRUE(has("script summon-road: back in the lobby after three summons")) << out;
    // The premium reward is a goods cell; the spell-group banner lays out a card per product,
    // and a card's details name its spell.
    EXPECT_TRUE(has("script summon-road: the premium reward: Sai X30")) << out;
    EXPECT_TRUE(has("script summon-road: the spell-group banner's cards: Arrow Rain, ")) << out;
    EXPECT_TRUE(has("script summon-road: the spell's details: ")) << out;
    // That spell's single pull is paid in gold: its presentation's book opened by a tap, its one
    // card turned, the result row's spell read in its information, the draw received.
    EXPECT_TRUE(has("script summon-road: the spell pull for \"1,000\" with 125000 gold held")) << out;
    EXPECT_TRUE(has("script summon-road: spell presentation: tap the book (UIGacha_Spell/UIGachaPlay/btn_Next)")) << out;
    EXPECT_TRUE(has("script summon-road: the spell book opened, 1 card(s) face down")) << out;
    EXPECT_TRUE(has("script summon-road: the spell result row's spell: Lightning")) << out;
    // The account holds the spell already: the row shows the pieces drawn.
    EXPECT_TRUE(has("script summon-road: the spell result row: pieces of Lightning x")) << out;
    EXPECT_TRUE(has("script summon-road: spell result of 1 row(s) received")) << out;
    EXPECT_TRUE(has("gold \"124,000\" gems \"20\"")) << out;
    // 350 gems less a 30-gem pull and a 300-gem ten-pull; each gem pull gave a ticket, the
    // ticket pull took one.
    EXPECT_TRUE(has("; gems 20, tickets 1")) << out;
    // The lobby's music is back once the summons are over.
    EXPECT_TRUE(has("unit 1002 pieces 0; music ")) << out;
    EXPECT_FALSE(has("unit 1002 pieces 0; music Bgm_Summon")) << out;
    EXPECT_FALSE(has("itemSprite is null")) << out;

    int refused = 0;
    const std::vector<int32_t> costTypes = PulledCostTypes(run, refused);
    EXPECT_EQ(refused, 0);
    // A gem pull, a ticket pull, a gem ten-pull, the spell's gold pull.
    EXPECT_EQ(costTypes, (std::vector<int32_t>{1, 3, 2, 1}));
}

// On the other world the first presentation is walked the same way, pictured with no finding.
TEST(SummonRoadTest, TheFirstPresentationIsEnteredAndItsPieceCardClosedOnTheOtherWorld) {
    const auto shots = FreshShotsDir("summon-road-other");
    RoadRun run("summon-road", 200, {"--screenshot", shots.string()}, RoadServers::Args({"--world-content", "other"}));
    ASSERT_EQ(run.exitCode, 0) << run.ErrorLines() << run.out;
    EXPECT_LT(run.At("script summon-road: summon presentation: enter the portal (UIGacha/UIGachaPlay/UIGachaArtwork/Artwork)"),
              run.At("script summon-road: summon presentation: the piece card's OK (UIGacha/UIGachaPlay/UIGachaPiece/btn_Exit)"))
        << run.out;
    EXPECT_TRUE(run.Has("script summon-road: card 1 is a piece card of ")) << run.out;
    EXPECT_EQ(ShotsFindings(shots), "");
}

TEST(SummonRoadTest, ARefusedPullShowsItsNoticeAndTheSamePullWorksNext) {
    RoadRun run("summon-road", 200, {}, RoadServers::Env("TOV_SUMMON_REFUSE_ONCE", "7"));
    ASSERT_TRUE(run.servers && run.servers->started());
    const std::string& out = run.out;
    auto has = [&](const std::string& text) { return out.find(text) != std::string::npos; };
    ASSERT_EQ(run.exitCode, 0) << out;
    EXPECT_TRUE(has("script summon-road: the pull was refused: \"[2e2825]This is not available right now.[-]\"")) << out;
    // Nothing was charged for the refused pull, and the question is not asked again.
    EXPECT_TRUE(has("script summon-road: the refused pull is made again, tickets 0")) << out;
    EXPECT_TRUE(has("; gems 20, tickets 1")) << out;
    int refused = 0;
    const std::vector<int32_t> costTypes = PulledCostTypes(run, refused);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(costTypes, (std::vector<int32_t>{1, 3, 2, 1}));
}

// An account of 100 free gems (and its paid ones): after the 30-gem pull and the ticket pull the
// screen shows 120 gems, fewer than the ten-pull's 300: the road reads both and pulls the single
// one the wallet pays.
TEST(SummonRoadTest, ATenPullTheWalletCannotPayIsASinglePullInstead) {
    RoadRun run("summon-road", 200, {}, RoadServers::Env("TOV_ACCOUNT_WALLET", "gem=100"));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script summon-road: the ten-pull costs \"300\", the screen shows \"120\" gems: a single pull for \"30\" instead"))
        << run.out;
    EXPECT_FALSE(run.Has("summon-road: a gem ten-pull (")) << run.out;
    EXPECT_TRUE(run.Has("script summon-road: back in the lobby after three summons")) << run.out;
    EXPECT_TRUE(run.Has("; gems 90, ")) << run.out;
    int refused = 0;
    EXPECT_EQ(PulledCostTypes(run, refused), (std::vector<int32_t>{1, 3, 1, 1}));
    EXPECT_EQ(refused, 0);
}

}  // namespace

}  // namespace summon_road_peer_test
