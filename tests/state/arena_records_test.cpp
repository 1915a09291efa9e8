// Arena standings, real-time PvP results and season confirmations.
#include <gtest/gtest.h>

#include <string>

#include "StateTestSupport.h"
#include "enums/BattleClientEnums.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "state/ArenaRecords.h"

namespace arena_records_test {

using namespace qoDB;

namespace {

// Feeds literal JSON to the parsers for PvP results, arena standings and season confirmations and
// checks which keys are required, which are optional and how pairs of numbers are split into
// fields. Reward builds one reward entry from a type and an item id, for the lists that need some.
// The tests share no state and can run in any order. A recurring point is the difference between
// an absent part, which may be null, and a malformed one, which throws RecordParseError.
std::string Reward(int type, int itemId) {
    return R"({"id": 0, "itemId": )" + std::to_string(itemId) + R"(, "itemType": )" + std::to_string(type) +
           R"(, "freeAmount": 5, "paidAmount": 0, "groupId": 0, "isHotevent": false})";
}

// One result can carry several mode-specific parts. Only "fair" is given here, so the other three
// must stay null, and the unknown key must not disturb the read.
TEST(ArenaRecordsTest, DualResultReadsOnlyThePartsPresent) {
    auto result = DualUserResult::GetDualUserResult(Json(R"({"userId": 9007199254740993, "userType": 0,
        "winType": -1, "unknown": 1, "fair": {"score": [10, 20], "point": [100, 130, 5],
        "info": {"winStack": 3, "ranking": 12, "rankRate": 4, "tier": 2}}})"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->UserID, 9007199254740993LL);
    EXPECT_EQ(result->WinType, EUtil::MultiPlayWinType::Draw);
    ASSERT_TRUE(result->Fair);
    EXPECT_FALSE(result->Premium);
    EXPECT_FALSE(result->NoSpell);
    EXPECT_FALSE(result->CustomArena);
    const auto& fair = *result->Fair;
    // Missing reward lists come back empty, not as an error.
    EXPECT_TRUE(fair.Rewards.empty());
    EXPECT_TRUE(fair.TierRewards.empty());
    // Arrays are read by position. "score" is before and after; "point" is before, after and the
    // win streak bonus, so [100, 130, 5] gives an afterPoint of 130 and a winStackpoint of 5.
    EXPECT_EQ(fair.beforeScore, 10);
    EXPECT_EQ(fair.afterScore, 20);
    EXPECT_EQ(fair.afterPoint, 130);
    EXPECT_EQ(fair.winStackpoint, 5);
    EXPECT_EQ(fair.winStack, 3);
    EXPECT_EQ(fair.RankingRate, 4);
    EXPECT_EQ(DualUserResult::GetDualUserResult(nullptr), nullptr);
}

TEST(ArenaRecordsTest, ResultPartsNeedTheirKeys) {
    // Premium needs "info"; a short "point" pair and a quoted number fail too.
    EXPECT_THROW(PremiumDualResult::GetPremiumDualResult(Json(R"({"score": [1, 2], "point": [1, 2, 3]})")),
                 RecordParseError);
    EXPECT_THROW(NoSpellDualResult::GetNoSpellDualResult(
                     Json(R"({"score": [1, 2], "point": [1, 2], "info": {"winStack": 1}})")),
                 RecordParseError);
    // The quoted "5" is not converted to a number; ids must be real JSON numbers.
    EXPECT_THROW(DualUserResult::GetDualUserResult(Json(R"({"userId": "5", "userType": 0, "winType": 1})")),
                 RecordParseError);
    // This part uses "battleScore" with the player's own score first: [3, 1] means 3 for me and 1
    // for the enemy. Its Data may be absent.
    auto custom = CustomArenaDualResult::GetCustomArenaDualResult(
        Json(R"({"battleScore": [3, 1], "rewards": [)" + Reward(1, 1) + "]}"));
    ASSERT_TRUE(custom);
    EXPECT_FALSE(custom->Data);
    EXPECT_EQ(custom->Rewards.size(), 1u);
    EXPECT_EQ(custom->myBattleScore, 3);
    EXPECT_EQ(custom->enemyBattleScore, 1);
}

// The filter looks at type and item id together. Type 1 with id 120 or 140 is dropped, while type
// 6 with the same id 120 is equipment and stays, so two of the four rewards remain in their old
// order.
TEST(ArenaRecordsTest, PremiumBattleRewardsDropEventCurrencies) {
    std::string json = R"({"point": 1, "win": 2, "lose": 3, "totalWin": 4, "totalLose": 5, "dailyScore": 6,
        "dailyReward": 7, "ranking": 8, "tier": 9, "bestTier": 10, "winStack": 11, "season": 12,
        "remainTime": [600, 300], "rate": 15, "remainReward": [1, 4], "battleRewards": [)" +
                       Reward(1, 1) + "," + Reward(1, 120) + "," + Reward(6, 120) + "," + Reward(1, 140) +
                       "]}";
    auto premium = MyPremiumArenaData::GetMyPremiumArenaData(Json(json));
    ASSERT_TRUE(premium && premium->battleRewards);
    ASSERT_EQ(premium->battleRewards->size(), 2u);
    EXPECT_EQ((*premium->battleRewards)[0]->ItemId, 1);
    EXPECT_EQ((*premium->battleRewards)[1]->ItemType, EUtil::ItemType::EquipItem);
    // "remainTime" holds the length of the season first and the time left second, here 600 and
    // 300.
    EXPECT_EQ(premium->totalSeasonTime, 600);
    EXPECT_EQ(premium->remainTime, 300);
    // Taken from the second number of "remainReward"; [1, 4] gives 4.
    EXPECT_EQ(premium->reaminTotalReward, 4);
    EXPECT_EQ(premium->rate, 15);
    // "battleRewards" is required here.
    json = R"({"point": 1, "win": 2, "lose": 3, "totalWin": 4, "totalLose": 5, "dailyScore": 6,
        "dailyReward": 7, "ranking": 8, "tier": 9, "bestTier": 10, "winStack": 11, "season": 12,
        "remainTime": [600, 300], "rate": 15, "remainReward": [1, 4]})";
    EXPECT_THROW(MyPremiumArenaData::GetMyPremiumArenaData(Json(json)), RecordParseError);
}

// A confirmation without "season" means there is nothing to confirm: the result is null, and no
// error is thrown.
TEST(ArenaRecordsTest, SeasonConfirmationsNeedASeason) {
    auto tier = UserArenaTierConfirm::GetuserArenaTierConfirm(Json(R"({"season": 7, "tier": [2, 3]})"),
                                                              EUtil::ArenaSesonType::Tier);
    ASSERT_TRUE(tier);
    // The JSON says season 7, but the tier confirmation uses that key only as a condition and
    // leaves the field at 0. The end-of-season record further down does store it.
    EXPECT_EQ(tier->season, 0);
    EXPECT_EQ(tier->prevTier, 2);
    EXPECT_EQ(tier->changeTier, 3);
    // Absent rewards stay null, whereas an explicit empty array gives an empty list in the season
    // record below. Code that reads the field has to handle both.
    EXPECT_FALSE(tier->rewards);
    EXPECT_EQ(UserArenaTierConfirm::GetuserArenaTierConfirm(Json(R"({"tier": [2, 3]})"),
                                                            EUtil::ArenaSesonType::Tier),
              nullptr);
    auto end = UserArenaSeasonConfirm::GetUserArenaSeasonConfirm(
        Json(R"({"season": 7, "ranking": 4, "tier": [2, 3], "point": [100, 90], "rewards": []})"),
        EUtil::ArenaSesonType::End);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->uiType, EUtil::ArenaSesonType::End);
    EXPECT_EQ(end->season, 7);
    EXPECT_EQ(end->changePoint, 90);
    ASSERT_TRUE(end->rewards);
    EXPECT_TRUE(end->rewards->empty());
}

// Three arena states have similar keys but separate readers, so each one is checked for its pairs
// and its rate.
TEST(ArenaRecordsTest, ArenaStatesReadTheirSeasonPairsAndRate) {
    auto colosseum = ColosseumDataRe::GetColosseumDataRe(Json(R"({"point": 1, "win": 2, "lose": 3,
        "totalWin": 4, "totalLose": 5, "ranking": 0, "tier": 1, "rate": -1, "bestTier": 2, "season": 3,
        "remainTime": [1000, 250], "attackWinRate": "55.5", "defenceWinRate": "40"})"));
    ASSERT_TRUE(colosseum);
    // The rate is a float even when the JSON holds a whole number such as -1. The two win rates
    // next to it are strings and are kept as text.
    EXPECT_FLOAT_EQ(colosseum->rate, -1.0f);
    EXPECT_EQ(colosseum->remainTime, 250);
    EXPECT_EQ(colosseum->attackWinRate, "55.5");

    std::string mayhem = R"({"season": 1, "seasonSeq": 2, "point": 3, "win": 4, "lose": 5, "totalWin": 6,
        "totalLose": 7, "winStack": 8, "ranking": 9, "tier": 10, "bestTier": 11, "rate": -1,
        "remainTime": [50, 20], "timeReward": {"amount": 3, "limit": 10, "updateTime": "2026-01-02 03:04:05"}})";
    MayhemArenaData state(*Json(mayhem));
    // The nested time reward is an object of its own, with a limit and a parsed date.
    EXPECT_EQ(state.timeReward->limit, 10);
    EXPECT_EQ(state.timeReward->updateTime.Hour(), 3);
    EXPECT_FLOAT_EQ(state.rate, -1.0f);
    EXPECT_THROW(MayhemArenaData(*Json(R"({"season": 1})")), RecordParseError);

    std::string fair = R"({"season": 1, "point": 2, "win": 3, "lose": 4, "totalWin": 5, "totalLose": 6,
        "dailyScore": 7, "dailyReward": 8, "ranking": 9, "tier": 10, "bestTier": 11, "rate": 12.5,
        "winSuccessive": 13, "winStack": 14, "remainTime": [100, 40], "remainReward": [2, 5],
        "activeRemainTime": 30, "activeStart": "2026-01-01 00:00:00", "activeEnd": "2026-01-08 00:00:00",
        "eventRemainTime": 60, "rewardSeq": 1, "dodgeCount": 2})";
    FairArenaEventData event(*Json(fair));
    EXPECT_EQ(event.dodgeCount, 2);
    EXPECT_EQ(event.reaminTotalReward, 5);
    // Here the battle rewards may be missing and are then null. The premium arena data treats the
    // same key as required.
    EXPECT_FALSE(event.battleRewards);
    EXPECT_EQ(event.activeEndTime.Day(), 8);
    EXPECT_THROW(FairArenaEventData(*Json(R"({"season": 1})")), RecordParseError);
}

TEST(ArenaRecordsTest, RealTimeSettingIsFairOnlyForTheFairModes) {
    RealTimePvpSetting setting;
    EXPECT_EQ(setting.Mode, GameMode::RealTimePvP);
    // Only the first pair spells out its type; the bare braces after it take the same one. Modes
    // 12 and 13 are fair, while 1 and 19 stand for the modes that are not.
    for (auto [mode, fair] : {std::pair{12, true}, {13, true}, {1, false}, {19, false}}) {
        setting.Mode = static_cast<GameMode>(mode);
        // The mode number is added to the failure text, as the loop would otherwise not tell which
        // case broke.
        EXPECT_EQ(setting.IsFair(), fair) << mode;
    }
}

}  // namespace

}  // namespace arena_records_test
