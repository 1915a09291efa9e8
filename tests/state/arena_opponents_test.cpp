// Colosseum lobby, opponents with unit-link sync, colosseum records and friendly-room blocks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "StateTestSupport.h"
#include "core/CFunc.h"
#include "enums/BattleClientEnums.h"
#include "enums/ContentEnums.h"
#include "data/PveBattleTables.h"
#include "data/UnitDataBase.h"
#include "state/ArenaOpponents.h"
#include "state/GuildRecords.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"
#include "state/UserDeckSlot.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "data/DataTestSupport.h"

namespace arena_opponents_test {

using namespace qoDB;

namespace {

// Builds JSON text from small string helpers, feeds it to the opponent, record and friendly-room
// parsers and checks the objects that come back. Unit is nested in Opponent and Deck, Link
// supplies a sync block that sits beside a deck, and Side makes one half of an arena record. Deck
// power goes through the ArenaDeckPower hook, which some tests replace with a lambda whose result
// encodes what it was given. That hook is shared state, so it must be set before the parse that
// uses it, and the fixture clears it after each test. Record sides also need the battle tables
// hook before they can be read.
std::string Unit(int pos, int unitId) {
    return R"({"pos": )" + std::to_string(pos) + R"(, "unit": )" + std::to_string(unitId) +
           R"(, "grade": 1, "level": 10, "equip": []})";
}

// The units deliberately repeat id 1001 at positions 0 and 2, which the sync test relies on. The
// extra text lands inside the outer object, after the deck, so it must bring its own leading
// comma, as in Opponent(3, R"(, "id": 7)").
std::string Opponent(int userId, const std::string& extra = "") {
    return R"({"name": "p)" + std::to_string(userId) + R"(", "userId": )" + std::to_string(userId) +
           R"(, "pvpPoint": 100, "deck": {"skillSymbolId": 3, "units": [)" + Unit(0, 1001) + "," +
           Unit(1, 1002) + "," + Unit(2, 1001) +
           R"(], "skills": [{"skill": 2001, "pos": 0, "grade": 1, "level": 1}]})" + extra + "}";
}

// Starts with a comma because it is appended after another key of the same object. Of the two
// linked units, 1001 occurs in the decks built here and 9999 does not, so only the first can
// match.
std::string Link(bool sync) {
    return std::string(R"(, "unitLink": {"syncProc": )") + (sync ? "true" : "false") +
           R"(, "syncLevel": 60, "orderSlot": 0, "syncSlot": 2, "maxSlot": 5, "syncUnits": [
           {"slot": 0, "unitId": 1001, "level": 60, "status": 1, "coolTime": "2026-01-01 00:00:00"},
           {"slot": 1, "unitId": 9999, "level": 70, "status": 1, "coolTime": "2026-01-01 00:00:00"}]})";
}

// Shared by the tests below, since several of them install a deck power hook that must not reach
// the next test.
class ArenaOpponentsTest : public StateTest {
protected:
    void TearDown() override {
        // The lambdas stored here capture locals of the test body by reference. Those locals are
        // gone by now, so a later call through the hook would touch dead stack memory.
        ArenaDeckPower::hook() = nullptr;
        StateTest::TearDown();
    }
};

// Seven offers go in and five must come out, in their original order, each with its power worked
// out through the hook.
TEST_F(ArenaOpponentsTest, LobbyKeepsAtMostFiveOffers) {
    bool sawBMode = false;
    // The result packs both counts into one number: units in the hundreds, skills in the ones.
    // Opponent has three units and one skill, which gives 301 below.
    ArenaDeckPower::hook() = [&](const BattleUnitList& units, const BattleSkillList& skills, bool bMode) {
        sawBMode = bMode;
        return static_cast<int32_t>(units.size() * 100 + skills.size());
    };
    std::string offers;
    // The comma goes before every offer but the first, because JSON allows no trailing comma.
    for (int i = 1; i <= 7; ++i) offers += (i > 1 ? "," : "") + Opponent(i);
    auto lobby = AsyncBattleData::GetAsyncBattleData(
        Json(R"({"refresh": {"cost": 50, "coolTime": 30}, "battledata": [)" + offers + "]}"));
    ASSERT_TRUE(lobby);
    EXPECT_FALSE(lobby->MyColosseumData);
    EXPECT_EQ(lobby->refreshCost, 50);
    ASSERT_EQ(lobby->EnemyDatas.size(), 5u);
    // User ids run from 1 to 7 in list order, so id 5 at index 4 shows that the first five are
    // kept and the surplus at the end is dropped.
    EXPECT_EQ(lobby->EnemyDatas[4]->UserId, 5);
    const auto& first = *lobby->EnemyDatas[0];
    // The JSON holds no such value; the lobby parser supplies it. The same opponent inside a
    // colosseum record gets 2.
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

    // Without its "refresh" block and with no offers the reply is refused as a whole, not returned
    // as an empty lobby.
    EXPECT_THROW(AsyncBattleData::GetAsyncBattleData(Json(R"({"battledata": []})")), RecordParseError);
    // This opponent has a name, id and points but no deck, and that is an error too, unlike the
    // optional keys above.
    EXPECT_THROW(AsyncEnemyUserSimpleData::GetAsyncEnemyUserSimpleData(Json(R"({"name": "x", "userId": 1,
        "pvpPoint": 1})"),
                                                                       1),
                 RecordParseError);
}

// The link block names units by id and a deck can hold the same id twice, so this pins down which
// entry receives the sync level.
TEST_F(ArenaOpponentsTest, UnitLinkSyncMarksTheFirstMatchingUnitOnly) {
    auto on = AsyncEnemyUserSimpleData::GetAsyncEnemyUserSimpleData(Json(Opponent(1, Link(true))), 0);
    ASSERT_TRUE(on);
    ASSERT_EQ(on->userUnits.size(), 3u);
    EXPECT_TRUE(on->userUnits[0]->unitSlots.IsSync);
    // The value comes from the link entry for unit 1001, not from the deck, where the unit has
    // level 10.
    EXPECT_EQ(on->userUnits[0]->unitSlots.SyncLevel(), 60);
    EXPECT_FALSE(on->userUnits[1]->unitSlots.IsSync);
    EXPECT_FALSE(on->userUnits[2]->unitSlots.IsSync);  // the same unit id again

    // The block still lists unit 1001 here, but with syncProc false the list is not applied to any
    // unit.
    auto off = AsyncEnemyUserSimpleData::GetAsyncEnemyUserSimpleData(Json(Opponent(1, Link(false))), 0);
    for (const auto& unit : off->userUnits) EXPECT_FALSE(unit->unitSlots.IsSync);

    // The constructor takes the parsed object itself, hence the dereference. Guild keys sit on the
    // same level as the deck, and the link is applied just as in the lobby.
    MayhemEnemyUserSimpleData mayhem(*Json(Opponent(8, Link(true) + R"(, "guildName": "g", "guildId": 4)")));
    EXPECT_EQ(mayhem.guildName, "g");
    EXPECT_EQ(mayhem.guildId, 4);
    EXPECT_TRUE(mayhem.userUnits[0]->unitSlots.IsSync);
}

// The opponent JSON carries its own id 7 while the record has 42. The record's id has to win, so
// the nested value is overwritten after or during the read.
TEST_F(ArenaOpponentsTest, ColosseumRecordGivesItsIdToTheOpponent) {
    auto record = ColosseumRecorData::GetColosseumRecordData(Json(R"({"id": 42, "point": [10, 25], "state": 2,
        "winType": 0, "updateTime": "2026-03-04 05:06:07", "remainTime": 3600, "player": )" +
                                                                  Opponent(3, R"(, "id": 7)") + "}"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->player->id, 42);
    EXPECT_EQ(record->player->enemyType, 2);
    // The "point" pair is positional: [10, 25] puts the second number in revengePoint.
    EXPECT_EQ(record->revengePoint, 25);
    EXPECT_EQ(record->state, EUtil::ColosseumState::Lose);
    EXPECT_EQ(record->revengeRemainTime, 3600);
    // A null record gives a null result instead of a parse error.
    EXPECT_EQ(ColosseumRecorData::GetColosseumRecordData(nullptr), nullptr);
}

TEST_F(ArenaOpponentsTest, BlockedUserDefaultsWithoutData) {
    CustomArenaBlockUserData none(nullptr);
    EXPECT_EQ(none.userId, 0);
    // 9007199254740993 is 2^53 + 1, the first positive integer a double cannot hold. Read through
    // a double it would become 9007199254740992, so the check proves that ids stay 64-bit integers
    // all the way.
    CustomArenaBlockUserData block(Json(R"({"userId": 9007199254740993, "endTime": "2026-01-02 00:00:00"})"));
    EXPECT_EQ(block.userId, 9007199254740993LL);
    EXPECT_EQ(block.endTime.Day(), 2);
}

// Leaves out "skills" on purpose: the rows and sides that use this deck must parse without that
// key.
std::string Deck() {
    return R"({"skillSymbolId": 3, "units": [)" + Unit(0, 1001) + "," + Unit(1, 1002) + "]}";
}

// Lobby opponents pass true as the hook's last argument; these two kinds of record must pass
// false.
TEST_F(ArenaOpponentsTest, RankingRowsAndMayhemSidesCountTheirDeckWithoutTheBModeRule) {
    // Gets one entry per hook call, so its length also shows how often power was computed.
    std::vector<bool> modes;
    ArenaDeckPower::hook() = [&](const BattleUnitList& units, const BattleSkillList&, bool bMode) {
        modes.push_back(bMode);
        return static_cast<int32_t>(units.size() * 100);
    };
    const std::string row = R"("userId": 9007199254740993, "portrait": 1, "point": 2, "rank": 3, "tier": 4,
        "name": "n", "exp": 5, "guildId": 6, "guildName": "g", "guildmarkIcon": 7, "guildmarkBackground": 8)";
    // The link block follows "userDeck" as a sibling key, not inside it, and still has to reach
    // the units of the deck.
    auto fair = FairArenaUserChacheData::GetFairArenaUserChacheData(
        Json("{" + row + R"(, "userDeck": )" + Deck() + Link(true) + "}"));
    ASSERT_TRUE(fair && fair->Deck);
    EXPECT_EQ(fair->UserID, 9007199254740993LL);
    EXPECT_EQ(fair->DeckAttackCount, 200);
    EXPECT_TRUE(fair->Deck->Units[0]->unitSlots.IsSync);
    // With no deck the power stays 0 and the hook is not called at all, which the length of modes
    // confirms at the end.
    auto noDeck = FairArenaUserChacheData::GetFairArenaUserChacheData(Json("{" + row + "}"));
    EXPECT_FALSE(noDeck->Deck);
    EXPECT_EQ(noDeck->DeckAttackCount, 0);

    MayhemRecordData bare(
        *Json(R"({"id": 1, "winType": 1, "point": 10, "updateTime": "2026-03-04 05:06:07"})"));
    EXPECT_FALSE(bare.Players);  // none, not an empty list
    EXPECT_EQ(bare.UpdateDateTime.Day(), 4);
    MayhemRecordData record(*Json(
        R"({"id": 1, "winType": 1, "point": 10, "updateTime": "2026-03-04 05:06:07",
        "players": [{"user": {"userId": 2, "name": "m", "pvpPoint": 30, "deck": )" +
        Deck() + R"(, "guildId": 0, "guildName": "", "guildmarkIcon": 0, "guildmarkBackground": 0}}]})"));
    ASSERT_EQ(record.Players->size(), 1u);
    EXPECT_EQ(record.Players->at(0)->User->DeckAttackCount, 200);
    EXPECT_FALSE(record.Players->at(0)->UserProfile);
    // Two calls in total: one for the fair-arena row with a deck and one for the mayhem player.
    // The row without a deck and the record without players added none.
    EXPECT_EQ(modes, (std::vector<bool>{false, false}));
    EXPECT_THROW(MayhemRecordData(*Json(R"({"id": 1, "winType": 1, "point": 10, "players": [{}]})")),
                 RecordParseError);
}

// The player's own row is not parsed from JSON. It is put together from the saved deck, the owned
// units and the owned skills, so all three are set up by hand.
TEST_F(ArenaOpponentsTest, OwnFairArenaRowTakesThePlayersDeck) {
    mgr::ins().InitMyData();
    qoTables& lt = *RPro::LT();
    lt.Userinfo->ObjectID = 12;
    lt.Userinfo->NickName = "me";
    ArenaDeckPower::hook() = [](const BattleUnitList& units, const BattleSkillList& skills, bool) {
        return static_cast<int32_t>(units.size() * 100 + skills.size());
    };
    // Without a saved fair-arena deck the row has none and no power.
    auto none = FairArenaUserChacheData::GetMyFairArenaUserChacheData();
    EXPECT_EQ(none->UserID, 12);
    EXPECT_EQ(none->Name, "me");
    EXPECT_FALSE(none->Deck);
    EXPECT_EQ(none->DeckAttackCount, 0);

    auto unit = std::make_shared<Unitinfo>();
    unit->UnitID = 1002;
    unit->Grade = 4;
    unit->Level = 30;
    // Sync state, sync level and costume belong to the owned unit; the deck entry below stores
    // just a position and an id.
    unit->IsSync = true;
    unit->syncLevel = 60;
    unit->costumeID = 77;
    lt.Units.push_back(unit);
    auto spell = std::make_shared<Skill>();
    spell->SkillID = 2001;
    spell->Grade = 2;
    spell->Level = 5;
    lt.HeroSkills.push_back(spell);
    auto deck = std::make_shared<UserDeckSlot>();
    deck->Mode = EUtil::BattleSlotMode::FairArena;
    deck->Slot = 0;
    deck->Symbol = static_cast<EUtil::SkillDeckType>(3);
    // Only ids with an owned unit reach the row, so of these two entries just the one at position
    // 2 survives.
    for (auto [pos, id] : {std::pair{2, 1002}, std::pair{3, 1999}}) {  // 1999 is not owned
        auto placed = std::make_shared<UnitPosSlot>();
        placed->Pos = pos;
        placed->UnitID = id;
        deck->Units.push_back(placed);
    }
    auto placedSpell = std::make_shared<SkillPosSlot>();
    placedSpell->Pos = 4;
    placedSpell->SkillID = 2001;
    deck->Skills.push_back(placedSpell);
    // Mode and Slot have to be filled in before this call, as the deck is filed under them.
    lt.AddSlot(deck);

    auto mine = FairArenaUserChacheData::GetMyFairArenaUserChacheData();
    ASSERT_TRUE(mine->Deck);
    EXPECT_EQ(mine->Deck->SkillSymbolID, 3);
    ASSERT_EQ(mine->Deck->Units.size(), 1u);
    const BattleUserUnit& u = *mine->Deck->Units[0];
    EXPECT_EQ(u.Costume, 77);
    EXPECT_TRUE(u.equipItems.empty());
    // Each unit is a merge: the position comes from the deck entry, while grade, level and sync
    // come from the owned unit with the same id.
    EXPECT_EQ(u.unitSlots.ID, 1002);
    EXPECT_EQ(u.unitSlots.Grade, 4);
    EXPECT_EQ(u.unitSlots.Level, 30);
    EXPECT_EQ(u.unitSlots.Pos, 2);
    EXPECT_TRUE(u.unitSlots.IsSync);
    EXPECT_EQ(u.unitSlots.syncLevel, 60);
    ASSERT_EQ(mine->Deck->Skills.size(), 1u);
    const BattleUserSkill& k = *mine->Deck->Skills[0];
    EXPECT_EQ(k.skillId, 2001);
    EXPECT_EQ(k.grade, 2);
    EXPECT_EQ(k.level, 5);
    EXPECT_EQ(k.pos, 4);
    // One unit and one skill give 1 * 100 + 1. The unit that is not owned must not add to the
    // power.
    EXPECT_EQ(mine->DeckAttackCount, 101);
    // Another mode's or slot's deck is not the fair arena's.
    EXPECT_FALSE(CFunc::GetMySimpleDeck(EUtil::BattleSlotMode::FairArena, 1));
    EXPECT_FALSE(CFunc::GetMySimpleDeck(EUtil::BattleSlotMode::Common, 0));
}

TEST_F(ArenaOpponentsTest, FriendlyRoomEntries) {
    CustomArenaPlayerData none(nullptr);
    EXPECT_EQ(none.endTime, base::DateTime::MinValue());
    EXPECT_FALSE(none.user);
    // An end time that is not a date falls back to the minimum date without failing the entry. A
    // wrong type for "lock" is treated more strictly and throws, as the last check shows.
    CustomArenaPlayerData entry(Json(R"({"lock": true, "endTime": "soon", "status": 3, "ticketId": "t1",
        "user": {"userId": 9007199254740993, "userType": 1, "level": 20}, "guild": {"guildId": 4}})"));
    EXPECT_TRUE(entry.isLock);
    EXPECT_FALSE(entry.isFriend);
    EXPECT_EQ(entry.endTime, base::DateTime::MinValue());
    EXPECT_EQ(entry.status, EUtil::CUSTOM_ARENA_PLAYER_STATUS::READY);
    ASSERT_TRUE(entry.user && entry.guild);
    EXPECT_EQ(entry.user->userId, 9007199254740993LL);
    EXPECT_EQ(entry.user->userType, EUtil::MultiplayPlayerType::DUMMY);
    EXPECT_EQ(entry.guild->guildId, 4);
    EXPECT_FALSE(entry.user->userDeck);
    EXPECT_THROW(CustomArenaPlayerData(Json(R"({"lock": "yes"})")), RecordParseError);
}

// The text "units": [] is searched for and replaced by a later test, so its spelling and spacing
// matter. Mode 80 is the fair arena.
std::string Side(int userId, int score) {
    return R"({"guild": {"guildId": 1, "guildName": "g", "guildmarkIcon": 2, "guildmarkBackground": 3},
        "arena": {"score": )" +
           std::to_string(score) + R"(, "win": 1, "lose": 0, "tier": 2, "point": 50, "ranking": 9,
        "totalWin": 4, "totalLose": 1}, "mode": 80, "user": {"userId": )" +
           std::to_string(userId) +
           R"(, "name": "p", "point": 0, "exp": 0, "level": 1, "userType": 0,
        "userDeck": {"skillSymbolId": 1000001, "units": [], "skills": []}}})";
}

TEST_F(ArenaOpponentsTest, ArenaRecordReadsBothSidesWithTheBattleTables) {
    const std::string json =
        R"({"id": 9007199254740993, "players": [)" + Side(1, 3) + "," + Side(2, 5) +
        R"(], "reason": -2, "addPoint": 12, "createTime": null, "winType": -1, "mode": 80,
        "ticketId": "t", "version": "1.0", "replayCategory": "c", "replayName": "r"})";
    // Without the battle tables a side cannot be read: a clear error.
    EXPECT_THROW(UserArenaRecordData::GetUserArenaRecordData(Json(json), true), RecordParseError);
    // The hook hands out the address of this local, so it has to stay alive for as long as records
    // are being parsed.
    PveBattleTables tables;
    ArenaRecordServices::hooks().battleTables = [&]() -> const BattleCommon::IBattleTables* {
        return &tables;
    };
    auto record = UserArenaRecordData::GetUserArenaRecordData(Json(json), true);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ID, 9007199254740993LL);
    EXPECT_EQ(record->LeftScore(), 3);
    EXPECT_EQ(record->RightScore(), 5);
    EXPECT_EQ(record->Right->UserID(), 2);
    // The order of "players" decides the side: the first entry becomes Left and the second Right,
    // whose start info is placed in the enemy area.
    EXPECT_EQ(record->Right->StartInfo->BattleArea, BattleCommon::BattleArea::Enemy);
    EXPECT_EQ(record->Left->mode, EUtil::BattleSlotMode::FairArena);
    EXPECT_EQ(record->FinishReason, EUtil::MultiPlayFinishReason::TimeOut_Action);
    EXPECT_EQ(record->WinType, EUtil::MultiPlayWinType::Draw);
    // A null creation time is accepted and becomes the minimum date.
    EXPECT_EQ(record->PlayTime, base::DateTime::MinValue());
    EXPECT_EQ(UserArenaRecordData::GetUserArenaRecordData(nullptr, true), nullptr);
    EXPECT_THROW(UserArenaRecordData::GetUserArenaRecordData(
                     Json(R"({"id": 1, "players": [)" + Side(1, 3) + "]}"), true),
                 RecordParseError);
}

// Another player's units enter the record side's start info with the unit tables' stats; only a
// unit the tables do not know is left out.
TEST_F(ArenaOpponentsTest, ArenaRecordSideKeepsTheUnitsTheUnitTablesKnow) {
    // Must run before the side is parsed, since the start info takes its units from this table.
    UnitDataBase::I().InitDataTable(ReadTableFixture("unit"));
    PveBattleTables tables;
    ArenaRecordServices::hooks().battleTables = [&]() -> const BattleCommon::IBattleTables* { return &tables; };
    std::string side = Side(1, 3);
    const std::string noUnits = R"("units": [])";
    // If Side no longer contained this exact text, find would return npos and replace would throw
    // std::out_of_range, so the test cannot quietly run without units.
    side.replace(side.find(noUnits), noUnits.size(),
                 R"("units": [{"pos": 1, "unit": 1001, "grade": 0, "level": 12, "equip": []},
                              {"pos": 2, "unit": 7777, "grade": 0, "level": 12, "equip": []}])");
    auto info = ArenaRecordPlayerInfo::GetArenaRecordPlayerInfo(Json(side), BattleCommon::BattleArea::My);
    ASSERT_TRUE(info && info->StartInfo);
    // The raw list keeps both units, including unknown 7777; only the deck in the start info is
    // filtered, down to 1001.
    EXPECT_EQ(info->battleUserUnits.size(), 2u);
    ASSERT_EQ(info->StartInfo->UnitDeck.size(), 1u);
    EXPECT_EQ(info->StartInfo->UnitDeck[0]->UnitID, 1001);
    EXPECT_EQ(info->StartInfo->UnitDeck[0]->Level, 12);
    // The table is a process-wide instance, so tests that run later would otherwise find it
    // loaded.
    UnitDataBase::ResetInstanceForTests();
}

}  // namespace

}  // namespace arena_opponents_test
