// Guild-war daily results, defence rewards, castle members, rankings and histories.
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "enums/BattleClientEnums.h"
#include "enums/SocialEnums.h"
#include "state/GuildWarRecords.h"

namespace guild_war_results_test {

using namespace qoDB;

namespace {

// The result is 2 minus the number sent: 1 gives 1 (Win), 0 gives 2 (Lose), -1 gives 3 (Tie) and 2
// gives 0 (None).
TEST(GuildWarResultsTest, DailyResultIsTwoMinusTheWireValue) {
    // The text stops right after the last key so that each case can append its own value and the
    // closing brace.
    const std::string head = R"({"matchingId": 1, "rewardGroupId": 2, "dailyReward": 1, "myPoint": 3,
        "myPointChange": 4, "enemyId": 0, "winLoseDraw": )";
    for (auto [wire, result] : {std::pair{1, EUtil::GameResult::Win},
                                {0, EUtil::GameResult::Lose},
                                {-1, EUtil::GameResult::Tie},
                                {2, EUtil::GameResult::None}}) {
        GuildBattleDailyReward row;
        row.SetInfo(*Json(head + std::to_string(wire) + "}"));
        EXPECT_EQ(row.battleResult, result) << wire;
        EXPECT_TRUE(row.isDailyRewardGet);
        EXPECT_EQ(row.myMissionPoint, 0);  // no opponent: the enemy keys are not needed
        EXPECT_EQ(row.enemyGuildName, "");
    }
    // With a non-zero "enemyId" the other enemy keys become required. SetInfo fills the row as it
    // reads, so after a throw the object is partly written and should not be used as if it were
    // unchanged.
    GuildBattleDailyReward fought;
    EXPECT_THROW(fought.SetInfo(*Json(R"({"matchingId": 1, "winLoseDraw": 1, "rewardGroupId": 2,
        "dailyReward": 0, "myPoint": 3, "myPointChange": 4, "enemyId": 9})")),
                 RecordParseError);
    EXPECT_EQ(fought.enemyGuildId, 9);  // set before the failing key
}

// A stronghold of 0 means the last castle of the side: 4 for the player's own side, 8 for the
// enemy. Any other number, such as 3, is kept as it is for both.
TEST(GuildWarResultsTest, CastleNumbersDefaultToTheSidesLastCastle) {
    // Stands in for the level lookup: 100 experience per level, so the 1200 sent below gives level
    // 12.
    StateServices::hooks().userLevel = [](int32_t exp) { return std::optional<int32_t>(exp / 100); };
    for (auto [stronghold, mine, enemy] : {std::tuple{0, 4, 8}, {3, 3, 3}}) {
        GuildBattleDefenceReward reward;
        reward.SetInfo(
            *Json(R"({"matchingId": 1, "stronghold": )" + std::to_string(stronghold) +
                  R"(, "canReceive": 1, "defenceA": 1, "defenceB": 0, "defenceC": 2, "rewardGroupId": 5})"));
        EXPECT_EQ(reward.castleNum, mine);
        // Any non-zero flag counts as held, so 1, 0, 2 become true, false, true.
        EXPECT_EQ(reward.defenceCastle, (std::array<bool, 3>{true, false, true}));
        for (bool isEnemy : {false, true}) {
            GuildBattleUserSimple member;
            member.SetInfo(*Json(R"({"userId": 9007199254740993, "exp": 1200, "portrait": 1, "name": "n",
                "guardType": )" + std::string(isEnemy ? "1" : "0") +
                                 R"(, "stronghold": )" + std::to_string(stronghold) + "}"),
                           isEnemy);
            EXPECT_EQ(member.castleNum, isEnemy ? enemy : mine);
            EXPECT_EQ(member.isCaptin, !isEnemy);
            EXPECT_EQ(member.userLv, 12);
            EXPECT_EQ(member.userId, 9007199254740993LL);
        }
    }
    // With no level lookup installed the level cannot be worked out, and SetInfo must throw rather
    // than store a made-up level. Resetting the hook also keeps it from leaking into later tests.
    StateServices::hooks().userLevel = nullptr;
    GuildBattleUserSimple noRow;
    EXPECT_THROW(noRow.SetInfo(*Json(R"({"userId": 1, "exp": 1, "portrait": 1, "name": "n", "guardType": 0,
        "stronghold": 0})"),
                               false),
                 RecordParseError);
}

// Covers which parts of ranking and history rows may be null or absent, and which must be there.
TEST(GuildWarResultsTest, RankingAndHistoryOptionalParts) {
    GuildBattleRanking ranking(*Json(R"({"id": 3, "name": "g", "markIcon": 1, "markBackground": 2,
        "ranking": {"guildId": 9007199254740993, "matchNo": null, "totalScore": 12.5}})"));
    EXPECT_EQ(ranking.guildBase->name, "g");
    EXPECT_EQ(ranking.ranking->guildId, 9007199254740993LL);
    // A null match number reads as 0, while the guild id next to it keeps all its 64 bits.
    EXPECT_EQ(ranking.ranking->matchNo, 0);
    EXPECT_FLOAT_EQ(ranking.ranking->totalScore, 12.5f);

    // Only the enemy side is sent, and it has a match but no guild base. The own side stays null,
    // and the number given as start date reads as the minimum date.
    GuildBattleMatchHistoryData history(*Json(R"({"matchNo": 5, "startDt": 0,
        "enemyGuild": {"match": {"matchId": "m", "guildId": 2}}})"));
    EXPECT_FALSE(history.myGuild);
    ASSERT_TRUE(history.enemyGuild);
    EXPECT_FALSE(history.enemyGuild->isMy);
    EXPECT_FALSE(history.enemyGuild->gBase);
    EXPECT_EQ(history.startDt, base::DateTime::MinValue());
    // A side whose base is null and which has no match either is rejected, unlike the enemy side
    // above, which at least has its match.
    EXPECT_THROW(GuildBattleMatchHistoryInfo(true, *Json(R"({"base": null})")), RecordParseError);

    GuildBattleMatchFinishResultData finished(*Json(R"({"seasonId": 1, "matchNo": 2, "matchs": [
        {"matchId": "m", "guildId": 1, "name": "a", "markIcon": 1, "markBackground": 1, "winType": -2,
         "point": 0, "score": 0}]})"));
    ASSERT_EQ(finished.matchs.size(), 1u);
    EXPECT_EQ(finished.matchs[0]->winType, EUtil::GUILD_BATTLE_WIN_TYPE::DEFAULT_LOSE);
    // Rewards may be absent and stay null, but a result without its "matchs" list is an error.
    EXPECT_FALSE(finished.rewards);
    EXPECT_THROW(GuildBattleMatchFinishResultData(*Json(R"({"seasonId": 1, "matchNo": 2})")),
                 RecordParseError);
}

}  // namespace

}  // namespace guild_war_results_test

#include "data/DataTestSupport.h"
#include "data/GuildDataBase.h"
#include "state/RPro.h"
#include "state/qoTables.h"

namespace guild_war_results_test {

namespace {

// Level and member cap are not part of a ranking row; they are looked up from the guild's points.
// The guild table therefore has to be loaded before any row is filled.
TEST(GuildWarResultsTest, RankingRowsTakeTheLevelOfTheirPointsAndTheSeasonAppendsItsRankings) {
    GuildDataBase::ResetInstanceForTests();
    GuildDataBase::I().InitDataTable(ReadTableFixture("guild"));
    StateServices::hooks().userLevel = [](int32_t exp) { return std::optional<int32_t>(exp / 100); };
    // The cap is taken from the table itself instead of being written out, so the check holds if
    // the fixture's numbers change.
    const int32_t capacity2 = GuildDataBase::I().GetGuildLevelData(150)->memberMax;
    const std::string row = R"({"id": 7, "name": "Ravens", "point": 150, "markIcon": 2, "markBackground": 3,
        "memberNum": 11, "ranking": 4, "battlePoint": 900})";
    GuildBattleSeasonReward season;
    season.SetInfo(*Json(R"({"season": 3, "receiveSeasonReward": 1, "rewardGroupId": 8, "rankings": [)" + row + "]}"));
    // The second fill overwrites the plain values, so the reward flag goes from true to false, but
    // it appends its ranking to the list. A caller that wants a fresh list has to start with a new
    // object.
    season.SetInfo(*Json(R"({"season": 3, "receiveSeasonReward": 0, "rewardGroupId": 8, "rankings": [)" + row + "]}"));
    ASSERT_EQ(season.rankingList.size(), 2u);  // not cleared between two fills
    EXPECT_FALSE(season.isReceiveSeasonRewardGet);
    const GuildBattleGuildRanking& r = *season.rankingList[0];
    // 150 points fall in level 2 of the fixture table; the own guild further down has 50 and gets
    // level 1.
    EXPECT_EQ(r.lv, 2);
    EXPECT_EQ(r.totalMemberNum, capacity2);
    EXPECT_EQ(r.memberNum, 11);
    EXPECT_EQ(r.battlePoint, 900);
    GuildBattleGuildRanking tooRich;
    EXPECT_THROW(tooRich.SetInfo(*Json(R"({"id": 7, "name": "R", "point": 99999})")), RecordParseError);

    // The player's own guild, unranked.
    RPro::ins().InitMyData();
    qoTables* t = RPro::LT();
    // SetDefaultInfo takes no JSON, so id, points and member count have to be in the player's
    // guild base before the call.
    t->MyGuild = std::make_shared<Guild>();
    t->MyGuild->gBase = std::make_shared<GuildBase>();
    t->MyGuild->gBase->id = 301;
    t->MyGuild->gBase->point = 50;
    t->MyGuild->gBase->memberNum = 6;
    GuildBattleGuildRanking mine;
    mine.SetDefaultInfo();
    EXPECT_EQ(mine.id, 301);
    EXPECT_EQ(mine.lv, 1);
    EXPECT_EQ(mine.memberNum, 6);
    // The guild base holds no rank, and 0 stands for unranked.
    EXPECT_EQ(mine.ranking, 0);

    // Histories: a defence row's attacker is the row itself; an attack row names both sides.
    GuildBattleHistory defence;
    // The attacker's fields lie directly in the row, with no nested object, and no defender is
    // filled in, so code that shows a defence entry must expect a null defender.
    defence.SetDefenceHistoryInfo(*Json(R"({"userId": 5, "name": "A", "exp": 300, "portrait": 1,
        "attackPoint": 40, "earnPoint": 12, "updateDt": 7})"));
    EXPECT_EQ(defence.historyType, EUtil::GuildBattleHistoryType::DEFENCE);
    EXPECT_EQ(defence.attacker->name, "A");
    EXPECT_FALSE(defence.defender);
    EXPECT_EQ(defence.updateDt, base::DateTime::MinValue());  // not a text
    GuildBattleHistory attack;
    attack.SetAttackHistoryInfo(*Json(R"({"attacker": {"userId": 5, "name": "A", "exp": 300, "portrait": 1},
        "defender": {"userId": 6, "name": "D", "exp": 500, "portrait": 2}, "guildId": 301, "attackPoint": 40,
        "earnPoint": 12, "updateDt": "2026-01-02 03:04:05"})"));
    EXPECT_EQ(attack.historyType, EUtil::GuildBattleHistoryType::ATTACK);
    // Each side gets its level from its own experience: 500 gives 5 for the defender.
    EXPECT_EQ(attack.defender->lv, 5);
    EXPECT_EQ(attack.guildId, 301);
    GuildBattleMemberSeasonRanking member;
    member.SetInfo(*Json(R"({"userId": 5, "name": "A", "exp": 300, "portrait": 1, "todayPoint": 3,
        "seasonPoint": 30, "stronghold": 0})"));
    // A season row with stronghold 0 gets castle 4, the default of the player's own side.
    EXPECT_EQ(member.castleNum, 4);
    EXPECT_EQ(member.user->lv, 3);
    // This test has no fixture to clean up after it, so the hook, the player data and the guild
    // table, all shared by the whole process, are reset by hand.
    StateServices::hooks().userLevel = nullptr;
    qoDB::mgr::ResetForTests();
    GuildDataBase::ResetInstanceForTests();
}

}  // namespace

}  // namespace guild_war_results_test
