// Colosseum lobby, opponents with unit-link sync, colosseum records and friendly-room blocks.
#include <gtest/gtest.h>

#include <string>

#include "StateTestSupport.h"
#include "state/ArenaOpponents.h"

using namespace qoDB;

namespace {

std::string Unit(int pos, int unitId) {
    return R"({"pos": )" + std::to_string(pos) + R"(, "unit": )" + std::to_string(unitId) +
           R"(, "grade": 1, "level": 10, "equip": []})";
}

std::string Opponent(int userId, const std::string& extra = "") {
    return R"({"name": "p)" + std::to_string(userId) + R"(", "userId": )" + std::to_string(userId) +
           R"(, "pvpPoint": 100, "deck": {"skillSymbolId": 3, "units": [)" + Unit(0, 1001) + "," +
           Unit(1, 1002) + "," + Unit(2, 1001) +
           R"(], "skills": [{"skill": 2001, "pos": 0, "grade": 1, "level": 1}]})" + extra + "}";
}

std::string Link(bool sync) {
    return std::string(R"(, "unitLink": {"syncProc": )") + (sync ? "true" : "false") +
           R"(, "syncLevel": 60, "orderSlot": 0, "syncSlot": 2, "maxSlot": 5, "syncUnits": [
           {"slot": 0, "unitId": 1001, "level": 60, "status": 1, "coolTime": "2026-01-01 00:00:00"},
           {"slot": 1, "unitId": 9999, "level": 70, "status": 1, "coolTime": "2026-01-01 00:00:00"}]})";
}

class ArenaOpponentsTest : public StateTest {
protected:
    void TearDown() override {
        ArenaDeckPower::hook() = nullptr;
        StateTest::TearDown();
    }
};

TEST_F(ArenaOpponentsTest, LobbyKeepsAtMostFiveOffers) {
    bool sawBMode = false;
    ArenaDeckPower::hook() = [&](const BattleUnitList& units, const BattleSkillList& skills, bool bMode) {
        sawBMode = bMode;
        return static_cast<int32_t>(units.size() * 100 + skills.size());
    };
    std::string offers;
    for (int i = 1; i <= 7; ++i) offers += (i > 1 ? "," : "") + Opponent(i);
    auto lobby = AsyncBattleData::GetAsyncBattleData(
        Json(R"({"refresh": {"cost": 50, "coolTime": 30}, "battledata": [)" + offers + "]}"));
    ASSERT_TRUE(lobby);
    EXPECT_FALSE(lobby->MyColosseumData);
    EXPECT_EQ(lobby->refreshCost, 50);
    ASSERT_EQ(lobby->EnemyDatas.size(), 5u);
    EXPECT_EQ(lobby->EnemyDatas[4]->UserId, 5);
    const auto& first = *lobby->EnemyDatas[0];
    EXPECT_EQ(first.enemyType, 1);
    EXPECT_EQ(first.DeckAttackCount, 301);
    EXPECT_TRUE(sawBMode);
    EXPECT_EQ(first.skillSymbolId, 3);
    // Absent optional keys.
    EXPECT_EQ(first.id, 0);
    EXPECT_EQ(first.Async_Rank, 0);
    EXPECT_EQ(first.state, 0);
    EXPECT_FALSE(first.guildName);
    EXPECT_EQ(first.guildId, 0);
    EXPECT_EQ(first.guildBG, 0);

    EXPECT_THROW(AsyncBattleData::GetAsyncBattleData(Json(R"({"battledata": []})")), RecordParseError);
    EXPECT_THROW(AsyncEnemyUserSimpleData::GetAsyncEnemyUserSimpleData(Json(R"({"name": "x", "userId": 1,
        "pvpPoint": 1})"),
                                                                       1),
                 RecordParseError);
}

TEST_F(ArenaOpponentsTest, UnitLinkSyncMarksTheFirstMatchingUnitOnly) {
    auto on = AsyncEnemyUserSimpleData::GetAsyncEnemyUserSimpleData(Json(Opponent(1, Link(true))), 0);
    ASSERT_TRUE(on);
    ASSERT_EQ(on->userUnits.size(), 3u);
    EXPECT_TRUE(on->userUnits[0]->unitSlots.IsSync);
    EXPECT_EQ(on->userUnits[0]->unitSlots.SyncLevel(), 60);
    EXPECT_FALSE(on->userUnits[1]->unitSlots.IsSync);
    EXPECT_FALSE(on->userUnits[2]->unitSlots.IsSync);  // the same unit id again

    auto off = AsyncEnemyUserSimpleData::GetAsyncEnemyUserSimpleData(Json(Opponent(1, Link(false))), 0);
    for (const auto& unit : off->userUnits) EXPECT_FALSE(unit->unitSlots.IsSync);

    MayhemEnemyUserSimpleData mayhem(*Json(Opponent(8, Link(true) + R"(, "guildName": "g", "guildId": 4)")));
    EXPECT_EQ(mayhem.guildName, "g");
    EXPECT_EQ(mayhem.guildId, 4);
    EXPECT_TRUE(mayhem.userUnits[0]->unitSlots.IsSync);
}

TEST_F(ArenaOpponentsTest, ColosseumRecordGivesItsIdToTheOpponent) {
    auto record = ColosseumRecorData::GetColosseumRecordData(Json(R"({"id": 42, "point": [10, 25], "state": 2,
        "winType": 0, "updateTime": "2026-03-04 05:06:07", "remainTime": 3600, "player": )" +
                                                                  Opponent(3, R"(, "id": 7)") + "}"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->player->id, 42);
    EXPECT_EQ(record->player->enemyType, 2);
    EXPECT_EQ(record->revengePoint, 25);
    EXPECT_EQ(record->state, EUtil::ColosseumState::Lose);
    EXPECT_EQ(record->revengeRemainTime, 3600);
    EXPECT_EQ(ColosseumRecorData::GetColosseumRecordData(nullptr), nullptr);
}

TEST_F(ArenaOpponentsTest, BlockedUserDefaultsWithoutData) {
    CustomArenaBlockUserData none(nullptr);
    EXPECT_EQ(none.userId, 0);
    CustomArenaBlockUserData block(Json(R"({"userId": 9007199254740993, "endTime": "2026-01-02 00:00:00"})"));
    EXPECT_EQ(block.userId, 9007199254740993LL);
    EXPECT_EQ(block.endTime.Day(), 2);
}

}  // namespace
