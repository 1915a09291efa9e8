/*
 * Checks two small tables, loading screens and ratio notices, and the table-free helpers of CData.
 * For both tables the tests query before and after a load, and they pin down how absent or empty
 * cells are told apart from real values. The loading table splits text cells into lists, so its
 * number parsing is checked as well.
 */
#include <gtest/gtest.h>

#include "enums/BattleClientEnums.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "data/CData.h"
#include "data/DataTestSupport.h"
#include "data/InfoDataBase.h"
#include "data/LoadingDataBase.h"

namespace smalltables_test {

namespace {

using SmallTablesTest = DataWorldTest;

TEST_F(SmallTablesTest, LoadingEntriesByContentOrByChapter) {
    LoadingDataBase& db = LoadingDataBase::I();
    EXPECT_TRUE(db.GetLoadingDatas(1).empty());  // before the file
    db.InitDataTable(SocketJSONObject::Create(ReadFixture("loading.json")));
    ASSERT_EQ(db.LoadingDatabase()->size(), 4u);

    auto chapter1 = db.GetLoadingDatas(1);
    ASSERT_EQ(chapter1.size(), 2u);
    EXPECT_EQ(chapter1[0].image, "Bg_1");
    EXPECT_EQ(chapter1[1].image, "Bg_4");
    // These three rows and the single one found with (1, 5) below make up the four loaded.
    EXPECT_EQ(db.GetLoadingDatas(0, 0).size(), 3u);  // content 0 and flag 0: the chapter rows too
    auto tutorial = db.GetLoadingDatas(1, 5);
    ASSERT_EQ(tutorial.size(), 1u);
    // The list fields are optional, so a caller must test for a value before walking the parts.
    EXPECT_EQ(tutorial[0].dialogue, std::nullopt);  // an empty text is no list
    EXPECT_EQ(tutorial[0].posX, std::nullopt);
    EXPECT_EQ(tutorial[0].cutImage, std::nullopt);

    const LoadingData& cut = (*db.LoadingDatabase())[1];
    EXPECT_EQ(cut.cutImage, "Cut_2");
    EXPECT_EQ(cut.dialogue, (std::vector<std::string>{"Say_1", "Say_2"}));
    // The values 10.5 and -20 have exact float forms, so comparing them for equality is sound.
    EXPECT_EQ(cut.posX, (std::vector<float>{10.5f, -20.0f}));
    EXPECT_EQ(cut.posY, (std::vector<float>{15.0f, 2.0f}));  // "1,5" reads as fifteen: "," groups digits
}

TEST_F(SmallTablesTest, ALoadingPositionThatIsNoNumberFailsTheLoad) {
    LoadingDataBase& db = LoadingDataBase::I();
    // The first part of the position reads well and only the second does not; a single bad part
    // fails the whole load and is not skipped.
    auto bad = SocketJSONObject::Create(
        R"({"loading":[{"contentsId":0,"isTutorial":0,"chapterId":1,"image":"a","desc":"b","posX":"1|x"}]})");
    EXPECT_THROW(db.InitDataTable(bad), TableLoadError);
    // After the failure the list can still be dereferenced and holds no row, so the entry was not
    // kept without its position.
    EXPECT_TRUE(db.LoadingDatabase()->empty());
}

TEST_F(SmallTablesTest, RatioNoticesByIdAndRarity) {
    InfoDataBase& db = InfoDataBase::I();
    // Asking before any load gives an empty text, the same answer as for a rarity without a total.
    EXPECT_EQ(db.GetTotalRatioStr(7, EUtil::Rarity::Legend), "");
    db.InitDataTable(SocketJSONObject::Create(ReadFixture("info.json")));
    auto rows = db.GetRatioInfoDatas(7);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].entryID, 1001);
    EXPECT_TRUE(rows[0].showCount);
    EXPECT_FALSE(rows[1].showCount);
    // A quarter is exact in binary, so the float can be compared directly.
    EXPECT_EQ(rows[1].entryValue, 0.25f);
    EXPECT_EQ(rows[0].type, EUtil::RatioInfoType::GachaAndBox);
    EXPECT_FALSE(db.GetRatioInfoDatas(8)[0].showCount);  // no "number" column
    EXPECT_TRUE(db.GetRatioInfoDatas(9).empty());
    EXPECT_EQ(db.GetTotalRatioStr(7, EUtil::Rarity::Legend), "3%");
    EXPECT_EQ(db.GetTotalRatioStr(7, EUtil::Rarity::Rare), "");
}

TEST(CData, SmallOperations) {
    EXPECT_EQ(CData::AmountString(0), "X0");
    EXPECT_EQ(CData::AmountString(-12), "X-12");
    // The two flags work on separate parts of the name. The first keeps "_Dis" when true, and the
    // second removes "_Enemy" when true, so false and true together leave only "Arrow".
    EXPECT_EQ(CData::AttackArrow("Arrow_Enemy_Dis", true, true), "Arrow_Dis");
    EXPECT_EQ(CData::AttackArrow("Arrow_Enemy_Dis", false, false), "Arrow_Enemy");
    EXPECT_EQ(CData::AttackArrow("Arrow_Enemy_Dis", false, true), "Arrow");
    EXPECT_EQ(CData::GetBlockMoveAnimationName(EUtil::BlockShakeStrong::None), "");
    EXPECT_EQ(CData::GetBlockMoveAnimationName(EUtil::BlockShakeStrong::Hard), "Block_Move_3");
    EXPECT_EQ(CData::GetActTutorialLevel(EUtil::TutorialType::ARENA), 13);
    EXPECT_EQ(CData::GetActTutorialLevel(EUtil::TutorialType::SHOP), 0);
    // The ids are random, so the loop checks the inclusive bounds and not single values. Each
    // range holds 20 ids, and the two ranges do not overlap.
    for (int k = 0; k < 50; ++k) {
        int32_t id = CData::GetRandomAsyncID();
        EXPECT_GE(id, 8000001);
        EXPECT_LE(id, 8000020);
        int32_t fair = CData::GetRandomFairAsyncID();
        EXPECT_GE(fair, 8100001);
        EXPECT_LE(fair, 8100020);
    }
    // The value is the start of Unix time, to which seconds can be added, and not the current
    // time.
    EXPECT_EQ(CData::UtcUnixTime().Year(), 1970);
}

}  // namespace

}  // namespace smalltables_test
