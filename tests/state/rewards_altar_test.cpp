// The altar tables: the six sheets under their server spellings, and the lookups by the
// material's properties.
#include "RewardsTestSupport.h"
#include "enums/UnitEnums.h"
#include "data/AltarDataBase.h"

namespace rewards_altar_test {

namespace {

// The altar tables are a singleton, so each test must leave them empty for the next. The override
// replaces the base TearDown, which is why that one is called by hand at the end.
class AltarTest : public RewardsTest {
protected:
    void TearDown() override {
        AltarDataBase::ResetInstanceForTests();
        RewardsTest::TearDown();
    }
};

// The keys must stay exactly as spelled, "randomBoxRewarId" included, and the probability key
// differs between sheets: "ratioInfo" for units, "ratioinfo" for skills. The two unitCombine rows
// share rarity 3 and job 1 and differ in grade, which gives the first-row rule something to choose
// between.
constexpr const char* kAltar = R"({
  "unitCombine": [
    {"id":1,"rarity":3,"jobType":1,"grade":0,"raritySub":3,"jobTypeSub":1,"gradeSub":0,"subAmount":2,"gold":500,
     "randomBoxRewarId":70,"ratioInfo":9,"almightyPiece":1},
    {"id":2,"rarity":3,"jobType":1,"grade":1,"raritySub":3,"jobTypeSub":1,"gradeSub":1,"subAmount":3,"gold":900,
     "randomBoxRewarId":71,"ratioInfo":9,"almightyPiece":0}],
  "unitConvert": [{"id":3,"rarity":2,"grade":0,"level":1,"rewardGroupId":40}],
  "unitExtraction": [{"id":4,"rarity":4,"grade":2,"level":30,"piece":15,"rewardGroupId":41}],
  "skillCombineOn": [{"id":5,"rarity":3,"symbolType":1000001,"engrave":0,"raritySub":3,"symbolTypeSub":1000001,
     "engraveSub":0,"subAmount":3,"gold":100,"randomBoxRewarId":72,"ratioinfo":8}],
  "skillExtraction": [{"id":6,"rarity":3,"engrave":1,"level":5,"piece":4,"rewardGroupId":42}],
  "skillConvert": [{"id":7,"rarity":1,"engrave":0,"level":1,"rewardGroupId":43}]
})";

TEST_F(AltarTest, LookupsAnswerTheFirstRowOfTheirProperties) {
    AltarDataBase::I().InitDataTable(Json(kAltar));
    auto& altar = AltarDataBase::I();
    // Rows 1 and 2 both match Hero (3) and Warrior (1). Row 1 comes first in the sheet, so its id
    // 1 and box 70 are expected, not 2 and 71.
    auto combine = altar.GetUnitCombineData(EUtil::Rarity::Hero, EUtil::UnitJobType::Warrior);
    ASSERT_TRUE(combine);
    EXPECT_EQ(combine->Id, 1);
    EXPECT_EQ(combine->RandomBoxRewardId, 70);
    EXPECT_TRUE(combine->almightyPiece);
    // Both rows are for job 1, so another job finds nothing and the answer is null rather than a
    // near match.
    EXPECT_FALSE(altar.GetUnitCombineData(EUtil::Rarity::Hero, EUtil::UnitJobType::Wizard));
    // From here the results are used without a null check, so a missing row would crash the test
    // instead of failing it.
    EXPECT_EQ(altar.GetUnitConvertData(EUtil::Rarity::Rare, 0, 1)->RewardGroupId, 40);
    EXPECT_EQ(altar.GetUnitExtractionData(EUtil::Rarity::Legend, 2, 30)->Piece, 15);
    EXPECT_EQ(altar.GetSkillCombineData(EUtil::Rarity::Hero, 1000001)->ratioInfo, 8);
    // The skill lookups take level before engrave, while the sheet lists engrave first: the row
    // has engrave 1 and level 5, and is asked for as 5, 1.
    EXPECT_EQ(altar.GetSkillExtractionData(EUtil::Rarity::Hero, 5, 1)->piece, 4);
    EXPECT_FALSE(
        altar.GetSkillExtractionData(EUtil::Rarity::Hero, 1, 5));  // level and engrave are not swapped
    EXPECT_EQ(altar.GetSkillConvertData(EUtil::Rarity::Normal, 1, 0)->rewardGroupId, 43);
}

TEST_F(AltarTest, ANumberSentAsTextFailsTheLoadAndKeepsTheTable) {
    AltarDataBase::I().InitDataTable(Json(kAltar));
    // The id is the text "3" where a number is expected. The loader does not convert it but throws
    // for the whole load.
    EXPECT_THROW(
        AltarDataBase::I().InitDataTable(Json(R"({"unitConvert":[{"id":"3","rarity":2,"grade":0,"level":1,
        "rewardGroupId":40}]})")),
        TableLoadError);
    // This row came from the first load, and the failed one did not even carry its sheet. Finding
    // it shows that a failed load leaves the earlier content in place.
    EXPECT_TRUE(AltarDataBase::I().GetUnitExtractionData(EUtil::Rarity::Legend, 2, 30));
    // The unit sheet's probability key is "ratioInfo"; the spell sheet's lower-case form fails there.
    EXPECT_THROW(
        AltarDataBase::I().InitDataTable(Json(R"({"unitCombine":[{"id":1,"rarity":3,"jobType":1,"grade":0,
        "raritySub":3,"jobTypeSub":1,"gradeSub":0,"subAmount":2,"gold":500,"randomBoxRewarId":70,"ratioinfo":9,
        "almightyPiece":1}]})")),
        TableLoadError);
}

}  // namespace

}  // namespace rewards_altar_test
