#include <gtest/gtest.h>

#include <vector>

#include "enums/UiEnums.h"
#include "data/DataTestSupport.h"
#include "data/PveBattleTables.h"
#include "data/ReadDataManager.h"
#include "data/ReplayDownload.h"
#include "data/UserDataBase.h"
#include "data/StateServices.h"

namespace user_table_test {

namespace {

using C = EUtil::UserContents;
using T = qoDB::UserConditionProductType;
using O = EUtil::TutorialStartOption;

class UserTableTest : public DataWorldTest {
protected:
    void TearDown() override {
        UserDataBase::ResetInstanceForTests();
        ReadDataManager::ResetRegistrationsForTests();
        DataWorldTest::TearDown();
    }
    UserDataBase& db = (UserDataBase::ResetInstanceForTests(), UserDataBase::I());
    const SocketJSONObject::Ptr good = ReadTableFixture("user");

    // The fixture with the condition-product map replaced (JSON text of the map).
    SocketJSONObject::Ptr WithProducts(std::string_view map) const {
        auto copy = SocketJSONObject::Create(good->ToString());
        copy->SetField("userConditionProductMap", SocketJSONObject::Create(map));
        return copy;
    }
    // The fixture with the tutorial sheet replaced (JSON text of the rows).
    SocketJSONObject::Ptr WithTutorials(std::string_view rows) const {
        auto copy = SocketJSONObject::Create(good->ToString());
        copy->SetField("tutorialSequence", SocketJSONObject::Create(rows));
        return copy;
    }
};

TEST_F(UserTableTest, LevelsTurnsAndConditionProducts) {
    db.InitDataTable(good);
    // A shared bound belongs to the earlier level; outside the table there is none.
    EXPECT_EQ(UserDataBase::GetInitUserLevelData(100)->Level, 1);
    EXPECT_EQ(UserDataBase::GetInitUserLevelData(101)->Level, 2);
    EXPECT_FALSE(UserDataBase::GetInitUserLevelData(2001));
    EXPECT_FALSE(UserDataBase::GetInitUserLevelData(-1));
    EXPECT_EQ(UserDataBase::GetInitUserLevelData(0)->MenuOpenArena, 0);  // never read from the file
    EXPECT_EQ(UserDataBase::GetUserLevelData(2)->rewardGroupId, 9002);
    EXPECT_EQ(UserDataBase::GetInitUserMaxLevelData().Level, 5);
    db.InitDataTable(WithCell(good, "userLevel", 0, "level", "9"));
    EXPECT_EQ(UserDataBase::GetInitUserMaxLevelData().Level, 5);  // the last row, not the highest level
    db.InitDataTable(good);
    EXPECT_EQ(UserDataBase::GetInitTurnApData(3)->Attack, 5);
    ASSERT_EQ(db.InitTurnApDatabase()->size(), 12u);  // the twelve half-turn rows of the battle tables
    EXPECT_EQ(db.ScuffleTestInitTurnApDataBase.size(), 2u);

    EXPECT_EQ(UserDataBase::GetUserConditionDatas(T::EQUIPMENT_SLOT_ADD).size(), 3u);
    EXPECT_EQ(UserDataBase::GetUserConditionDatas(T::NICKNAME_CHANGE)[0].Price,
              500);  // "USER_NICKNAME_CHANGE"
    EXPECT_EQ(UserDataBase::GetUserConditionDatas(T::GUILDNAME_CHANGE)[0].Price, 1000);
    EXPECT_TRUE(UserDataBase::GetUserConditionDatas(T::EXTEND_HOUSE).empty());
    EXPECT_EQ(UserDataBase::GetInitUserConditionValue(T::PVE_TICKET_CHARGE, 2)->Price, 150);
    EXPECT_FALSE(UserDataBase::GetInitUserConditionValue(T::PVE_TICKET_CHARGE, 3));
    EXPECT_FALSE(UserDataBase::GetInitUserConditionValue(T::PVE_TICKET_CHARGE, -1));
    EXPECT_FALSE(UserDataBase::GetPVETicketCharge(3)->ReBuy);
    // One row answers whatever the id; with two rows the id must match.
    EXPECT_EQ(UserDataBase::GetInitUserEmblemConditionValue(T::BOX_OPEN_IMMEDIATELY, 0)->Id, 7);
    EXPECT_FALSE(UserDataBase::GetInitUserEmblemConditionValue(T::EMBLEM_SLOT_ADD, 0));
    EXPECT_EQ(UserDataBase::GetInitUserEmblemConditionValue(T::EMBLEM_SLOT_ADD, 8)->Price, 200);
    EXPECT_EQ(UserDataBase::GetNextEquipSlotData(40)->ActionValue, 45);

    struct Reset {
        int32_t level, done, max, rest;
    };
    for (const Reset& c : {Reset{9, 1, 3, 2}, Reset{10, 5, 4, 0}, Reset{0, 0, 1, 1}, Reset{0, 3, 1, 0}}) {
        int32_t rest = -7, max = -7;
        UserDataBase::SetTodayShopResetCount(c.level, c.done, rest, max);
        EXPECT_EQ(max, c.max) << c.level << "/" << c.done;
        EXPECT_EQ(rest, c.rest) << c.level << "/" << c.done;
    }
}

TEST_F(UserTableTest, UnknownProductKeysAreLoggedAndKeptUnderNone) {
    // Two keys the client does not know share the None list in file order; the load goes on.
    db.InitDataTable(
        WithProducts(R"({"NICKNAME_CHANGE": [{"id": 1, "type": 9, "reBuy": true, "actionValue": 1,
        "price": 5, "userLevel": 1, "currency": 1}], "TODAY_SHOP_RESET": [{"id": 2, "type": 3,
        "reBuy": false, "actionValue": 4, "price": 5, "userLevel": 1, "currency": 1}], "NEW_KIND": [{"id": 3,
        "type": 0, "reBuy": false, "actionValue": 1, "price": 6, "userLevel": 1, "currency": 1}]})"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "[GetProductType] str : NICKNAME_CHANGE"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "[GetProductType] str : NEW_KIND"));
    const auto unknown = UserDataBase::GetUserConditionDatas(T::None);
    ASSERT_EQ(unknown.size(), 2u);
    EXPECT_EQ(unknown[0].Id, 1);
    EXPECT_EQ(unknown[0].UserConditionProductType, T::NICKNAME_CHANGE);  // the row's own "type" cell
    EXPECT_EQ(unknown[1].Id, 3);
    EXPECT_TRUE(UserDataBase::GetUserConditionDatas(T::NICKNAME_CHANGE).empty());
    EXPECT_EQ(UserDataBase::GetUserConditionDatas(T::TODAY_SHOP_RESET)[0].ActionValue, 4);
    EXPECT_EQ(UserDataBase::GetInitUserLevelData(0)->Level, 1);  // the rest of the file loaded
}

TEST_F(UserTableTest, BadCellsFailTheLoadAndKeepWhatWasHeld) {
    db.InitDataTable(good);
    struct Case {
        const char* sheet;
        const char* column;
        const char* value;  // empty: the column removed
    };
    const Case cases[] = {
        {"userLevel", "maxExp", ""},
        {"userTurnAp", "defense", "\"4\""},
        {"userContentsOpen", "contents", "\"Gacha\""},
        {"tutorialSequence", "startOption", "1.5"},
        {"userTurnApTest", "attack", ""},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(db.InitDataTable(WithCell(good, c.sheet, 0, c.column, c.value)), TableLoadError)
            << c.sheet;
        EXPECT_EQ(UserDataBase::GetUserLevelData(3)->MaxExp, 500) << c.sheet;
    }
    // A product row's "reBuy" must be a JSON boolean; the earlier map stays.
    EXPECT_THROW(db.InitDataTable(WithProducts(R"({"EXTEND_HOUSE": [{"id": 1, "type": 7, "reBuy": 1,
        "actionValue": 1, "price": 5, "userLevel": 1, "currency": 1}]})")),
                 TableLoadError);
    EXPECT_EQ(UserDataBase::GetUserConditionDatas(T::EQUIPMENT_SLOT_ADD).size(), 3u);
    EXPECT_TRUE(UserDataBase::GetUserConditionDatas(T::EXTEND_HOUSE).empty());

    // A file without the map or the test turns keeps the earlier ones; the level sheet goes.
    db.InitDataTable(WithoutSheet(
        WithoutSheet(WithoutSheet(good, "userConditionProductMap"), "userTurnApTest"), "userLevel"));
    EXPECT_EQ(UserDataBase::GetUserConditionDatas(T::EQUIPMENT_SLOT_ADD).size(), 3u);
    EXPECT_EQ(db.ScuffleTestInitTurnApDataBase.size(), 2u);
    EXPECT_FALSE(UserDataBase::GetInitUserLevelData(0));
    EXPECT_EQ(UserDataBase::GetInitUserMaxLevelData().Level, 0);
}

TEST_F(UserTableTest, ContentOpenRules) {
    db.InitDataTable(good);
    EXPECT_FALSE(UserDataBase::IsContentsOpen(C::Gacha, 1110005));  // the rule's own stage is not cleared yet
    EXPECT_TRUE(UserDataBase::IsContentsOpen(C::Gacha, 1110006));
    EXPECT_FALSE(UserDataBase::IsContentsOpen(C::Symbol, 9999999));  // the first rule never opens
    EXPECT_TRUE(UserDataBase::IsContentsOpen(C::Guild, 0));          // no rule: open
    EXPECT_EQ(UserDataBase::GetUserContentsLastParamOpenData(C::SpellCount)->ID, 3);  // first of the equal 3s
    EXPECT_FALSE(UserDataBase::GetUserContentsLastParamOpenData(C::Tower));           // only -1
    EXPECT_EQ(UserDataBase::GetUserContentsOpenDataMin(C::Collection, 1)->Param, 5);  // file order, not least
    EXPECT_EQ(UserDataBase::GetUserContentsOpenData(1110020)->ID, 3);
    EXPECT_EQ(UserDataBase::GetUserContentsOpenData(C::SpellCount, 3)->ID, 3);
    EXPECT_EQ(UserDataBase::GetUserContentsOpenDataByStage(C::SpellCount, 1110030)->ID, 4);
    for (int32_t stage : {1110000, 1110015, 1110025, 1110031}) {
        auto before = UserDataBase::GetBeforeUserContentsOpenDataByStage(C::SpellCount, stage);
        auto last = UserDataBase::GetLastUserContentsOpenData(C::SpellCount, stage);
        EXPECT_EQ(before.has_value(), last.has_value()) << stage;
        if (before && last) {
            EXPECT_EQ(before->ID, last->ID) << stage;
        }
    }
    EXPECT_EQ(UserDataBase::GetLastUserContentsOpenData(C::SpellCount, 1110031)->ID, 4);
    db.InitDataTable(WithoutSheet(good, "userContentsOpen"));
    EXPECT_TRUE(UserDataBase::IsContentsOpen(C::Symbol, 0));
}

TEST_F(UserTableTest, TutorialSequences) {
    db.InitDataTable(good);
    EXPECT_EQ(db.GameStartTutorialList, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(UserDataBase::MakeIntroTutorialList(), (std::vector<int32_t>{1, 2, 3, 14, 15}));
    EXPECT_EQ(UserDataBase::GetNextTutorialSequenceData(3)->ID, 14);
    EXPECT_EQ(UserDataBase::GetTutorialSequenceDataFromLastStage(1110011, {})->ID, 10);
    // Row 10's own stage is not cleared yet (row 16, of an earlier stage, is completed here).
    EXPECT_FALSE(UserDataBase::GetTutorialSequenceDataFromLastStage(1110010, {14, 16}));
    EXPECT_EQ(UserDataBase::GetTutorialSequenceDataFromLastStage(1110010, {14})->ID, 16);
    // The chain's next tutorial: its predecessor completed and that one's stage cleared.
    EXPECT_EQ(UserDataBase::GetNotClearTutorialSequenceData(O::TutorialEnd, 1110011, {10, 3})->ID, 11);
    EXPECT_FALSE(UserDataBase::GetNotClearTutorialSequenceData(O::TutorialEnd, 1110010, {10, 3, 14, 15}));
    EXPECT_FALSE(UserDataBase::GetNotClearTutorialSequenceData(O::StageClear, 1110011, {}));
    // Row 13 names a predecessor no row has: never returned.
    EXPECT_FALSE(UserDataBase::GetNotClearTutorialSequenceData(O::TutorialEnd, 99999999, {2, 3, 10, 11, 14, 15, 22}));
    // Rows 11, 13, 14, 15 and 22 follow other tutorials and are not completed.
    EXPECT_EQ(UserDataBase::GetNotClearTutorialSequenceDataList(O::TutorialEnd, {3}).size(), 5u);
    EXPECT_EQ(
        UserDataBase::GetNotClearTutorialConditionData(7, EUtil::TutorialStartCondition::ContentsEnter, {})
            ->ID,
        12);
    EXPECT_FALSE(UserDataBase::GetNotClearTutorialConditionData(
        7, EUtil::TutorialStartCondition::ContentsEnter, {12}));
}

TEST_F(UserTableTest, IntroChainStopsAtARepeatedId) {
    // Before: a chain that came back to a listed tutorial looped for ever at start-up.
    db.InitDataTable(
        WithTutorials(R"([{"id": 1, "startOption": 3, "param": 3, "startCondition": 0, "prefab": "a",
        "rewardGroupId": 0}, {"id": 2, "startOption": 3, "param": 1, "startCondition": 0, "prefab": "b",
        "rewardGroupId": 0}, {"id": 3, "startOption": 0, "param": 2, "startCondition": 0, "prefab": "c",
        "rewardGroupId": 0}])"));
    EXPECT_EQ(UserDataBase::MakeIntroTutorialList(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(Logged(engine::LogType::Warning, "returns to tutorial 1"));
    // A self-naming row ends the chain at once.
    db.InitDataTable(
        WithTutorials(R"([{"id": 1, "startOption": 3, "param": 1, "startCondition": 0, "prefab": "a",
        "rewardGroupId": 0}])"));
    EXPECT_EQ(UserDataBase::MakeIntroTutorialList(), (std::vector<int32_t>{1}));
    db.InitDataTable(WithoutSheet(good, "tutorialSequence"));
    EXPECT_EQ(UserDataBase::MakeIntroTutorialList(), (std::vector<int32_t>{1}));
    EXPECT_TRUE(db.GameStartTutorialList.empty());
}

TEST_F(UserTableTest, StateAndStartUpLookupsAnswerFromTheRegisteredTable) {
    UserDataBase::Register();
    db.InitDataTable(good);
    auto& state = qoDB::StateServices::hooks();
    ASSERT_TRUE(state.userLevel);
    EXPECT_EQ(state.userLevel(260), 3);
    EXPECT_FALSE(state.userLevel(9999));
    EXPECT_EQ(state.conditionProductPrice(T::BOX_OPEN_IMMEDIATELY, 0), 30);
    EXPECT_EQ(state.gameStartTutorials(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(ReplayDownload::hooks().introTutorialList(), (std::vector<int32_t>{1, 2, 3, 14, 15}));
    // The battle rules take the n-th row for the n-th half turn, and the test set with their switch on.
    const PveBattleTables battleTables;
    auto turns = battleTables.GetInitTurnApDatas();
    ASSERT_EQ(turns.size(), 12u);
    EXPECT_EQ(turns[2].Attack, 5);
    EXPECT_EQ(turns[2].DefenseCard, 1);
    EXPECT_EQ(battleTables.GetScuffleTestTurnApDatas()[1].Defence, 9);
}

}  // namespace

}  // namespace user_table_test
