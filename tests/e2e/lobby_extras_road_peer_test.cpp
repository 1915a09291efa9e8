// The lobby extras road end to end: the client executable, headless, against the local servers:
// the seven-day attendance the lobby opens read and closed, the condition offer read and closed
// and the lobby's limited-offer button's offers read, the lobby's battle box opened, its
// level, time, rates and goods read and collected, then the profile's portrait change saved and
// shown, its all-time statistics and colosseum tab read, the lobby chat's shared unit opened, read
// and closed, and the lobby character row's second unit chosen, its pose and line read, the first
// put back; on the second world and on a new account too.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/KnownFindings.h"
#include "support/RoadRun.h"

namespace lobby_extras_road_peer_test {

namespace {

namespace fs = std::filesystem;

TEST(LobbyExtrasRoadTest, TheBoxIsReadAndTheNewPortraitIsSaved) {
    const fs::path shots = fs::temp_directory_path() / ("tov-lobby-extras-shots-" + std::to_string(::getpid()));
    fs::remove_all(shots);
    RoadRun run("lobby-extras-road", 200, {"--screenshot", shots.string()});
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The box's level, its time gathered (two hours since the servers' collection time), the
    // table's two rates of level 1 and the two goods of the servers' list.
    for (const char* step : {"script lobby-extras-road: the day attendance shows \"Seven-day attendance\": 7 days, today day 2, 1 received",
                             "script lobby-extras-road: attendance: close (UIAttendance_Popup/btn_Exit) \"Seven-day attendance\"",
                             // The first-payment offer: its three days' rewards, closed.
                             "script lobby-extras-road: the first-payment offer shows day 1 Gold x105, Gold x100; "
                             "day 2 Gold x105, Gold x100; day 3 Gold x105, Gold x100",
                             "script lobby-extras-road: lobby popup: close (UIFirstPaid_Popup/btn_Exit)",
                             // The condition offer the account runs: its banner, contents, time and
                             // purchases left and its price in gems, closed; then the lobby's
                             // limited-offer button with its time left opens the cash shop's offers.
                             "script lobby-extras-road: the condition offer shows \"Gem Rush Offer\" (label NEW), banner shown, "
                             "contents Gems x300, Gold x20000, \"1h 5",
                             "m left\", \"Left 1/1\", price \"100\" in Icon_Gem",
                             // Bought for gems: the purchase notice names the package, its goods in the
                             // mail box, and the offer shows itself sold out before it is closed.
                             "script lobby-extras-road: buying the condition offer with 350 gems",
                             "script lobby-extras-road: the purchase notice \"Purchase complete.\" \"Gem Rush Package\", "
                             "\"Purchase complete. The goods were sent to your mail box.\"",
                             "script lobby-extras-road: the condition offer now shows \"Left 0/1\", sold out",
                             "script lobby-extras-road: lobby popup: close (UIStoreConditionPackagePopup/btn_Exit)",
                             "script lobby-extras-road: the lobby's limited offer, \"1h 5",
                             "script lobby-extras-road: the limited offer opens the cash shop on 2 offers \"Gold Chest Bundle\", "
                             "\"Gem Starter Bundle\"",
                             "script lobby-extras-road: cash shop: close (UIStore_Cash/gTop/btn_Close)",
                             // A day since the login's collection time: the box button full, its four tiers
                             // and its glow; the collection empties it.
                             "script lobby-extras-road: the lobby's box button shows 4 goods piles, glow on, full",
                             "script lobby-extras-road: lobby: the idle-reward box (Btn_Box/UnLock)",
                             // Its time read as the road gets to it: a slow run (the sanitizer's) reads
                             // a second or more past the two hours.
                             "script lobby-extras-road: the box shows Lv. 1, 02:00:0",
                             ", rates +10/m +1/m, 2 goods",
                             // Its dimmed upgrade opens the chest upgrade: level 2's stage not yet
                             // cleared, both rates rising; closed unchanged.
                             "script lobby-extras-road: box: the chest upgrade (UIMessagePopup/btnUpgradeDis)",
                             "script lobby-extras-road: the chest upgrade shows Lv. 1 -> Lv. 2, 0 of 1 conditions met, "
                             "rates +10/m -> +20/m up +1/m -> +2/m up, upgrade dimmed",
                             "script lobby-extras-road: chest: close (UIChestUpgradePopup/btnClose)",
                             "script lobby-extras-road: box: collect (UIMessagePopup/btnConfirm) \"Battle Box\"",
                             "script lobby-extras-road: the box's gold 125000 -> 126200",
                             "script lobby-extras-road: after the box collected its button shows 0 goods piles, glow off, not full",
                             "script lobby-extras-road: profile: portrait (UIUserInfoPopup/btn_PortraitChange)",
                             "script lobby-extras-road: the portrait 1001 -> 1002",
                             // The first tab's all-time block picked in its drop-down, then the
                             // colosseum tab with its deck and season record; its statistics gone.
                             "script lobby-extras-road: profile: the statistics drop-down (UIUserInfoPopup/obj_AdvanceInfo/btn_AdvanceToggle)",
                             "script lobby-extras-road: the profile's block \"All Time\": units 3/4, exclusives 0/0, last stage 1-2",
                             "script lobby-extras-road: the profile's colosseum tab: deck \"Colosseum Deck\", power 1,440, wins 0, "
                             "win rate 0%, tab on: Toggle_Pvp",
                             // The lobby chat's line sharing a unit opens the unit's panel, read and closed.
                             "script lobby-extras-road: lobby: chat (Btn_Chat/UnLock)",
                             "script lobby-extras-road: the chat's shared unit shows \"Leah\", attack 150, health 600, "
                             "\"A knight with a sword.\", picture shown",
                             "script lobby-extras-road: chat: unit panel close (UIChat_Popup/gChInfo/btn_Exit)",
                             // Its other tabs, each with its empty list's words and the block count.
                             "script lobby-extras-road: the chat's conversations: 0 rows, \"No conversations yet.\"",
                             "script lobby-extras-road: the chat's block list (0/50), \"You have blocked no one.\"",
                             "script lobby-extras-road: chat: the channel tab (UIChat_Popup/Toggle_Total)",
                             "script lobby-extras-road: the chat's filters: \"Acquisitions and shares\" on, "
                             "\"Players' lines\" on, \"Channel notes\" on",
                             "script lobby-extras-road: chat: close (UIChat_Popup/btn_Exit)",
                             // The lobby characters row's second unit chosen: its model, drawn, poses
                             // and says its line in the balloon; the first one put back.
                             "script lobby-extras-road: lobby: the second character (LobbyCh/CharRow/gCharGrid/btn_Character1)",
                             "script lobby-extras-road: the lobby character Leah -> Sai, its pose \"Pose_Touch\", "
                             "saying \"Point me at the enemy.\", drawn",
                             "script lobby-extras-road: lobby: the first character again (LobbyCh/CharRow/gCharGrid/btn_Character0)",
                             "script lobby-extras-road: the lobby character is Leah again",
                             // The profile's rename: cancelled once, then a name with a space refused
                             // by the popup, the dice's name changed for the price in gems.
                             "script lobby-extras-road: rename: cancel (UINicknameChangePopup/btn_Cancel)",
                             "script lobby-extras-road: the rename costs 300 gems (the paid button)",
                             "script lobby-extras-road: \"Sir Knight\" refused: \"That nickname cannot be used.\"",
                             "script lobby-extras-road: the dice offers \"Knight1001\"",
                             "script lobby-extras-road: the profile's name \"FixturePlayer\" -> \"Knight1001\", gems 50",
                             // The chat after its filters: the channel's notice, a writer's line tapped
                             // (the profile, a conversation, a block and its undoing), the channel
                             // keypad's move and the player's own line.
                             "script lobby-extras-road: the chat's notice \"Notice\": \"Maintenance: none today.\"",
                             "script lobby-extras-road: the writer's panel shows \"LV.5 Ally\", the profile \"Ally\", level 5",
                             "script lobby-extras-road: the private conversation with \"Whispering with Ally\" opened",
                             "script lobby-extras-road: the block list holds Ally ((1/50))",
                             "script lobby-extras-road: unblocked; the block list (0/50)",
                             "script lobby-extras-road: the channel keypad shows \"1\"; the player moves to channel 2",
                             "script lobby-extras-road: the keypad sent channel 2, the keypad closed",
                             "script lobby-extras-road: the player's line reads \"Good luck, everyone\" in the channel",
                             // The left menu's zoom: the interface gone, the main unit close up, a tap back.
                             "script lobby-extras-road: the zoom hides the lobby's interface and shows Leah close up",
                             "script lobby-extras-road: the zoom is over, the lobby's interface shows again",
                             // The lobby bars: the plain view hides the left menu, the lobby button brings
                             // it back; each screen opened is left by its close button. The top bar's "+"
                             // and the bottom bar's shop are the game-currency shop, on its gold tab.
                             "script lobby-extras-road: the left menu's messages returns the lobby to its plain view, the left menu hidden",
                             "script lobby-extras-road: the bottom bar's lobby shows the left menu again",
                             "script lobby-extras-road: the left menu's ranking opens its screen UIRanking; its close button leaves it",
                             "script lobby-extras-road: the left menu's missions opens its screen UIAllmissionPopup; its close button leaves it",
                             "script lobby-extras-road: the left menu's inventory opens its screen UIWaitingRoom_Popup; its close button leaves it",
                             "script lobby-extras-road: the top bar's gold opens its screen UIStore; its close button leaves it",
                             "script lobby-extras-road: the top bar's gems opens its screen UIStore; its close button leaves it",
                             "script lobby-extras-road: the bottom bar's shop opens the shop with the tabs \"Gold Shop\", on \"Gold Shop\"",
                             "script lobby-extras-road: the top bar's options returns the lobby to its plain view, the left menu hidden",
                             "script lobby-extras-road: the bottom bar's lobby (after the options) shows the left menu again",
                             "script lobby-extras-road: the bottom bar's battle box shows \"Coming soon.\"",
                             "script lobby-extras-road: back in the lobby after its box and the portrait change"})
        EXPECT_TRUE(run.Has(step)) << step << "\n" << run.out;
    EXPECT_TRUE(run.Has(", 0 errors,") || run.Has(" 0 errors")) << run.out;
    // The portrait saved is the one chosen, and only once; the offer bought once.
    int changes = 0, refused = 0, bought = 0, renames = 0;
    for (const auto& e : run.servers->Events()) {
        refused += e.ev == "refused" ? 1 : 0;
        if (e.ev == "nickname") {
            ++renames;
            EXPECT_EQ(e.json ? e.json->GetFieldInt("cost", 0) : 0, 300);
        }
        if (e.ev == "bought") {
            ++bought;
            EXPECT_EQ(e.json ? e.json->GetFieldInt("offer", 0) : 0, 14);
        }
        if (e.ev == "portrait") {
            ++changes;
            EXPECT_EQ(e.json ? e.json->GetFieldInt("portrait", 0) : 0, 1002);
        }
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(renames, 1);
    // The servers took the block, and the line for the channel the keypad moved to.
    EXPECT_EQ(run.Reports({"chat"}), (std::vector<std::string>{"chat", "chat"}));
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(ShotsFindings(shots), "");
    fs::remove_all(shots);
}

TEST(LobbyExtrasRoadTest, OnTheOtherWorldTheBoxAndThePortraitAreItsOwn) {
    const fs::path shots = fs::temp_directory_path() / ("tov-lobby-extras-other-shots-" + std::to_string(::getpid()));
    fs::remove_all(shots);
    RoadRun run("lobby-extras-road", 200, {"--screenshot", shots.string()}, RoadServers::Args({"--world-content", "other"}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script lobby-extras-road: the first-payment offer shows day 1 ")) << run.out;
    EXPECT_TRUE(run.Has("script lobby-extras-road: the condition offer shows \"Gem Rush Offer\" (label NEW), banner shown, "
                        "contents Gems x300, Gold x20000, ")) << run.out;
    EXPECT_TRUE(run.Has("script lobby-extras-road: the limited offer opens the cash shop on ")) << run.out;
    EXPECT_TRUE(run.Has(", 0 errors,") || run.Has(" 0 errors")) << run.out;
    EXPECT_EQ(ShotsFindings(shots), "");
    fs::remove_all(shots);
    EXPECT_TRUE(run.Has("script lobby-extras-road: the day attendance shows \"Seven-day attendance\": 7 days, today day 2")) << run.out;
    EXPECT_TRUE(run.Has("script lobby-extras-road: the lobby's box button shows ")) << run.out;
    EXPECT_TRUE(run.Has("script lobby-extras-road: the box shows ")) << run.out;
    // Closed without collecting: the box's list set the collection time two hours back, the first
    // two tiers (10 and 60 minutes).
    EXPECT_TRUE(run.Has("script lobby-extras-road: after the box closed its button shows 2 goods piles, glow on, not full"))
        << run.out;
    EXPECT_TRUE(run.Has("script lobby-extras-road: the chat's shared unit shows \"")) << run.out;
    EXPECT_TRUE(run.Has("script lobby-extras-road: the lobby character Leah -> Sai, its pose \"Pose_Touch\", saying \""))
        << run.out;
    EXPECT_TRUE(run.Has("script lobby-extras-road: the lobby character is Leah again")) << run.out;
    EXPECT_TRUE(run.Has("script lobby-extras-road: the zoom hides the lobby's interface and shows ") &&
                run.Has("script lobby-extras-road: the zoom is over, the lobby's interface shows again"))
        << run.out;
    EXPECT_TRUE(run.Has("script lobby-extras-road: the profile's block \"All Time\": units ")) << run.out;
    EXPECT_TRUE(run.Has("script lobby-extras-road: the profile's colosseum tab: deck \"Colosseum Deck\", power ")) << run.out;
    EXPECT_TRUE(run.Has("script lobby-extras-road: the bottom bar's shop opens the shop with the tabs \"Gold Shop\", \"Supply Depot\", "
                        "\"Night Market\", on \"Gold Shop\"")) << run.out;
    EXPECT_TRUE(run.Has("script lobby-extras-road: the bottom bar's lobby (after the options) shows the left menu again")) << run.out;
    EXPECT_TRUE(run.Has("script lobby-extras-road: back in the lobby after its box and the portrait change")) << run.out;
}

// The player back on the same servers meets the offer it bought sold out: it is read and closed,
// nothing is bought again, and the lobby's limited offers still open.
TEST(LobbyExtrasRoadTest, TheOfferBoughtShowsSoldOutWhenThePlayerComesBack) {
    RoadRun run("lobby-extras-road", 200);
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_TRUE(run.Has("script lobby-extras-road: the condition offer now shows \"Left 0/1\", sold out")) << run.out;
    run.Again("lobby-extras-road", 200);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script lobby-extras-road: the condition offer shows \"Gem Rush Offer\" (label NEW), banner shown, "
                        "contents Gems x300, Gold x20000, ")) << run.out;
    EXPECT_TRUE(run.Has("\"Left 0/1\", price \"100\" in Icon_Gem")) << run.out;
    EXPECT_TRUE(run.Has("script lobby-extras-road: the condition offer is not bought: sold out")) << run.out;
    EXPECT_FALSE(run.Has("condition offer: buy (")) << run.out;
    EXPECT_TRUE(run.Has("script lobby-extras-road: the limited offer opens the cash shop on ")) << run.out;
    // The first visit's rename spent the gems: the second is refused on the device and sends nothing.
    EXPECT_TRUE(run.Has("script lobby-extras-road: the rename costs 300 gems and the player holds 50 (")) << run.out;
    EXPECT_TRUE(run.Has("): the name stays")) << run.out;
    EXPECT_TRUE(run.Reports({"nickname"}).empty());
    // The lobby character put back on the first visit is the one the second finds chosen.
    EXPECT_TRUE(run.Has("script lobby-extras-road: the lobby character Leah -> Sai, its pose \"Pose_Touch\"")) << run.out;
    EXPECT_TRUE(run.Has("script lobby-extras-road: the lobby character is Leah again")) << run.out;
}

// A new account's lobby plays its introduction tutorial first: the road says so in its one line.
TEST(LobbyExtrasRoadTest, ANewAccountsTutorialComesFirstAndTheRoadSaysSo) {
    RoadRun run("lobby-extras-road", 200, {}, RoadServers::Args({"--account", "new"}));
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(run.Has("script lobby-extras-road: the lobby plays its tutorial first: not available on this world")) << run.out;
    EXPECT_FALSE(run.Has("script lobby-extras-road: lobby: the idle-reward box")) << run.out;
}

}  // namespace

}  // namespace lobby_extras_road_peer_test
