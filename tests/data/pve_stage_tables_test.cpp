// The story, dungeon, stage-AI, auto-battle, auto-formation and emoticon tables: sorting and sheet
// positions, neighbour stages, the difficulty modifiers, the zero row of the daily reward groups,
// story filters, event periods read in the invariant culture, and their bad input.
#include <gtest/gtest.h>

#include "core/CFunc.h"
#include "enums/BattleClientEnums.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "state/PveTestSupport.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/Unitinfo.h"
#include "state/User.h"

namespace pve_stage_tables_test {

namespace {

// Loads the story sheets before each test. Many lookups are class-level functions that read the
// same singleton which I() returns.
class StoryTableTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        StoryDataBase::I().InitDataTable(PveFixture("storyPve.json"));
    }
};

// Two orders exist side by side: the database list is sorted by id, while the index lookup counts
// rows as they stand in the sheet.
TEST_F(StoryTableTest, NormalStagesAreStableSortedByIdAndKeepTheirSheetPosition) {
    auto rows = StoryDataBase::I().StoryPvENormalDatabase();
    std::vector<int32_t> ids, kingdoms;
    for (const auto& r : rows) {
        ids.push_back(r->id);
        kingdoms.push_back(r->kingdom);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{10, 20, 20, 30}));
    EXPECT_EQ(kingdoms, (std::vector<int32_t>{1, 1, 9, 2}));  // the two 20s keep their sheet order
    // Index 0 gives stage 30, the last one by id, because it is the first row of the sheet. Index
    // 3 is the second row with id 20, known by its kingdom 9.
    EXPECT_EQ(StoryDataBase::GetNormalIndexStoryPvE(0)->id, 30);
    EXPECT_EQ(StoryDataBase::GetNormalIndexStoryPvE(3)->kingdom, 9);
    EXPECT_EQ(StoryDataBase::GetNormalStoryPvE(20)->kingdom, 1);  // the first of equal ids
    // The stored row itself is handed out.
    EXPECT_EQ(StoryDataBase::GetNormalStoryPvE(30).get(), rows.back().get());

    auto hard = StoryDataBase::I().StoryPvEHardDatabase();
    EXPECT_EQ(hard.front()->id, 101);
    EXPECT_EQ(StoryDataBase::GetHardStoryPveDatasKingdom(2).size(), 2u);
    EXPECT_EQ(StoryDataBase::GetHardStoryPvE(201)->storyBg, "bg_hard");
}

// The background cell has the form "name|flag" and fills two fields, storyBg and storyBgShow.
// Other optional cells have their own empty form: storySpine is absent, rewardIconName is empty
// text and season is 0.
TEST_F(StoryTableTest, CellRulesOfTheStoryRows) {
    auto castle = StoryDataBase::GetNormalStoryPvE(30);
    EXPECT_EQ(castle->season, 3);
    EXPECT_EQ(castle->storyBg, "bg_castle");
    EXPECT_TRUE(castle->storyBgShow);
    EXPECT_EQ(castle->rewardIconName, "Icon_R");
    EXPECT_TRUE(castle->isAutoMode);
    EXPECT_FALSE(castle->storySpine);
    auto forest = StoryDataBase::GetNormalStoryPvE(10);
    EXPECT_FALSE(forest->storyBg);  // a name without "|flag" sets neither
    EXPECT_FALSE(forest->storyBgShow);
    EXPECT_EQ(forest->rewardIconName, "");
    EXPECT_EQ(forest->season, 0);
    EXPECT_EQ(StoryDataBase::GetNormalStoryPvE(20)->storySpine, "sp");
}

TEST_F(StoryTableTest, NeighbourStagesChaptersAndModifiers) {
    // The odd start value -7 makes it visible whether the call writes next at all.
    int32_t next = -7;
    // Stage 30 is the last one, so the answer is -1 and next is left as it was. Callers have to
    // look at the result before they use next.
    EXPECT_EQ(StoryDataBase::GetNormalStoryPvENextStage(30, next), -1);
    EXPECT_EQ(next, -7);
    // The given id need not be a stage. From 15 the search goes on to the next higher id, 20.
    EXPECT_EQ(StoryDataBase::GetNormalStoryPvENextStage(15, next), 1);
    EXPECT_EQ(next, 20);
    // There is nothing before the first stage, so the answer is -1, the same mark as at the other
    // end.
    EXPECT_EQ(StoryDataBase::GetNormalStoryPvEBeforeStage(10), -1);
    EXPECT_EQ(StoryDataBase::GetNormalStoryPvEBeforeStage(30), 20);
    EXPECT_EQ(StoryDataBase::GetNormalStoryPvEtoKingdom(99), -1);
    EXPECT_EQ(StoryDataBase::GetNormalStoryPvEChapterFinishReward(2), 702);
    EXPECT_EQ(StoryDataBase::GetNormalStoryPvEByAiId(20001)->id, 20);

    // apply times 60, 30, 90 in sheet order: the last qualifying row is the 30 one.
    EXPECT_EQ(StoryDataBase::GetReduceLevelStoryPvETime(70)->applyTime, 30);
    // The smallest apply time is 30, so a value of 10 qualifies for no row. For 70 both 60 and 30
    // qualify and the later row is taken, not the larger time.
    EXPECT_FALSE(StoryDataBase::GetReduceLevelStoryPvETime(10));
    EXPECT_EQ(StoryDataBase::GetStoryPvEHardStarRewardData(2).size(), 2u);

    bool increase = false;
    int32_t ap = -1, hp = -1;
    // The power gap decides: 1201 - 1000 = 201 is too much for chapter 2, while 200 in the second
    // call still counts, so the limit itself is included. On a miss ap keeps its -1, so increase
    // must be read first.
    StoryDataBase::I().GetIncreaseLvData(2, 1000, 1201, increase, ap, hp);
    EXPECT_FALSE(increase);
    EXPECT_EQ(ap, -1);
    StoryDataBase::I().GetIncreaseLvData(2, 1000, 1200, increase, ap, hp);
    EXPECT_TRUE(increase);
    EXPECT_EQ(ap, 500);
    EXPECT_EQ(hp, 600);
}

TEST_F(StoryTableTest, HardStagesOpenByTheClearedNormalStage) {
    // The user record is written in the next line, so the user data has to be set up before it.
    qoDB::mgr::ins().InitMyData();
    // With stage 25 cleared, hard stage 101 is open and 201, which needs 30, stays closed. An
    // unknown hard stage counts as closed.
    RPro::LT()->Userinfo->clearNormalStoryPvEId = 25;
    EXPECT_TRUE(StoryDataBase::IsOpenStoryPvEHard(101));
    EXPECT_FALSE(StoryDataBase::IsOpenStoryPvEHard(201));  // needs stage 30
    EXPECT_FALSE(StoryDataBase::IsOpenStoryPvEHard(999));
}

TEST_F(StoryTableTest, LookupsBeforeAnyLoadAnswerEmptyAndABadChapterFailsTheLoad) {
    // Drops the instance that SetUp loaded, which brings back the state before any load.
    StoryDataBase::ResetInstanceForTests();
    EXPECT_EQ(StoryDataBase::GetNormalStoryPvE(10), nullptr);
    EXPECT_FALSE(StoryDataBase::HasInstance());  // the class-level lookups never create it
    StoryDataBase::I().InitDataTable(PveFixture("storyPve.json"));
    // Replaces one sheet and puts empty text where the chapter belongs. The other sheets stay
    // good, yet the load fails as a whole.
    auto bad = WithSheet(
        "storyPve.json", "increaseLevel",
        R"([{"id": 1, "level": 1, "chapter": "", "gapPower": 1, "apDecrease": 1, "hpDecrease": 1}])");
    EXPECT_THROW(StoryDataBase::I().InitDataTable(bad), TableLoadError);
    // Normal stage 10 comes from the good load above and must survive the failed one.
    EXPECT_TRUE(StoryDataBase::GetNormalStoryPvE(10));
}

// ---- dungeon table ----------------------------------------------------------------------------------

class DungeonTableTest : public PveTest {
protected:
    // Loads dungeon.json before each test; a test that needs other rows loads a changed copy over
    // it.
    void SetUp() override {
        PveTest::SetUp();
        BattleDataBase::I().InitDataTable(PveFixture("dungeon.json"));
    }
    BattleDataBase& db() { return BattleDataBase::I(); }
    // The clock at a UTC time, with the local zone 9 hours ahead.
    static void SetClock(int32_t year, int32_t month, int32_t day) {
        // Turns the date into milliseconds since the Unix epoch, because that is the unit the
        // clock source returns.
        const base::DateTime at(year, month, day);
        const int64_t ms = (at - base::DateTime::UnixEpoch()).Ticks() / base::TimeSpan::TicksPerMillisecond;
        // The time is captured by value, since the function object is called after this helper has
        // returned.
        CFunc::UnixMillisNowSource = [ms] { return ms; };
        // The offset is in seconds: 9 * 3600 = 32400. Midnight UTC therefore reads as 09:00 local
        // time on the same day.
        CFunc::LocalOffsetSource = [](int64_t) { return int64_t{9 * 3600}; };
    }
};

TEST_F(DungeonTableTest, DailyRewardGroupLookupAlwaysHasARow) {
    auto row = db().GetDailyDungeonRewardGroupData(1, 1);
    EXPECT_EQ(row.Type, EUtil::DailyDungeonRewardType::APUp);
    EXPECT_FLOAT_EQ(row.Value, 0.15f);
    EXPECT_EQ(row.Icon, "Icon_Buff");
    // Taking the log size before the call shows that a miss adds no line, unlike the other dungeon
    // lookups, which log theirs.
    const size_t before = logs().size();
    auto none = db().GetDailyDungeonRewardGroupData(8, 8);
    // The miss answers a row by value with zero numbers and absent texts, so ID 0 is what tells it
    // from a real row.
    EXPECT_EQ(none.ID, 0);
    EXPECT_EQ(none.Seq, 0);
    EXPECT_FLOAT_EQ(none.Value, 0);
    EXPECT_FALSE(none.Icon);
    EXPECT_FALSE(none.Title);
    EXPECT_FALSE(none.Desc);
    EXPECT_EQ(logs().size(), before);  // no log line
}

TEST_F(DungeonTableTest, WeeklyTowerAndSymbolRows) {
    EXPECT_EQ(db().GetWeeklyDungeonData(1001)->RewardExp, 0);  // optional columns absent
    EXPECT_EQ(db().GetWeeklyDungeonData(1002)->RewardGroupId, 40);
    // The two forms have different keys. One argument is the row id and gives one row; day and
    // difficulty together give the list of stages, five here.
    EXPECT_EQ(db().GetWeeklyDungeonData(3, EUtil::WeeklyDungeonDifficulty::Normal).size(), 5u);
    EXPECT_FALSE(db().GetWeeklyDungeonData(1));
    EXPECT_TRUE(LoggedLine("[Error] [WeeklyDungeonData] data is null, id : 1"));
    // The three star rewards keep their order in the array, so index 0 belongs to the first star.
    EXPECT_EQ(db().GetWeeklyDungeonRewardData(3, EUtil::WeeklyDungeonDifficulty::Easy)->rewardGroupStar,
              (std::array<int32_t, 3>{51, 52, 53}));
    EXPECT_FALSE(db().GetWeeklyDungeonRewardData(4, EUtil::WeeklyDungeonDifficulty::Easy));
    EXPECT_TRUE(LoggedLine("[Error] [WeeklyDungeonStarRewardData] data is null, dayWeek : 4"));

    auto tower = db().GetTowerDungeonData(1);
    EXPECT_EQ(tower->Floor, 0);  // the sheet's floor-like columns are not read
    EXPECT_EQ(tower->SlotIndex, 0);
    EXPECT_EQ(db().GetTowerDungeonCount(), 1);
    EXPECT_EQ(db().GetSymbolDungeonData(1, EUtil::SymbolDungeonType::Dark)->ID, 1);
    EXPECT_FALSE(db().GetSymbolDungeonData(1, 0));
    EXPECT_EQ(db().GetChallengeConditionData(9).size(), 1u);
    EXPECT_EQ(db().GetStarConditionData(1)[1].condition, EUtil::StarConditionType::Turn);
    EXPECT_EQ(db().GetDailyDungeonData(1, 1)->AiMonsterID, 10101);
    EXPECT_FALSE(db().GetDailyDungeonData(1, 2));
    // The group and its second key both have to match. The message names only the id, so it does
    // not show that 2 was the part that failed.
    EXPECT_TRUE(LoggedLine("[Error] [DailyDungeonData] data is null, id : 1"));
}

// A story is found by unit, by costume or by its own id. The unit lookup passes over event,
// costume and sample stories, so a unit that has only those counts as a miss.
TEST_F(DungeonTableTest, CharacterStoriesByUnitAndCostumeAndTheirPeriods) {
    // Unit 1001 has an event, a costume and a normal story: only the normal one is its story.
    EXPECT_EQ(db().GetCharacterStoryDataByUnitID(1001)->ID, 403);
    EXPECT_FALSE(db().GetCharacterStoryDataByUnitID(1002));  // its only story is a sample
    EXPECT_TRUE(LoggedLine("[Error] [CharacterStoryData] data is null, id : 1002"));
    EXPECT_EQ(db().GetCharacterStoryDataByCostumeId(55001)->ID, 402);
    EXPECT_FALSE(db().GetCharacterStoryData(7));
    // A miss by story id is logged at Log level, a miss by unit at Error level; the texts are
    // otherwise alike.
    EXPECT_TRUE(LoggedLine("[Log] [CharacterStoryData] data is null, id : 7"));

    auto event = db().GetCharacterStoryData(401);
    EXPECT_EQ(event->StartDtm, base::DateTime(2024, 3, 1));
    EXPECT_EQ(event->EndDtm, base::DateTime(2024, 3, 31));
    struct Case {
        int32_t month, day;
        bool progress;
    };
    // The clock stands before, inside and after the period of 1 to 31 March. With the 9 hours
    // added, the first case is 28 February 09:00 and the last 1 April 09:00, both outside.
    for (const Case& c : {Case{2, 28, false}, Case{3, 15, true}, Case{4, 1, false}}) {
        SetClock(2024, c.month, c.day);
        EXPECT_EQ(event->IsProgress(), c.progress) << c.month << "/" << c.day;
        // The search for a running event follows the same clock, so it finds one only while story
        // 401 is in progress.
        EXPECT_EQ(db().GetProgressEventCharStoryData().has_value(), c.progress);
    }
    // The loop left the clock on 1 April, after the event, and this story still counts as in
    // progress: the period matters for events alone.
    EXPECT_TRUE(db().GetCharacterStoryData(403)->IsProgress());
    EXPECT_EQ(db().GetCharacterStageDatas(1, 1)->StartCutScene, "cs1");
    EXPECT_FALSE(db().GetCharacterStageDatas(1, 1)->StorySpine);
}

TEST_F(DungeonTableTest, CurseRowsTakeTheLastMatchOfTheContent) {
    bool increase = false;
    int32_t ap = 0, hp = 0;
    // The gap of 100 fits two rows of this content. They are applied in order and the later one
    // overwrites the earlier, which gives 300 and 400.
    db().GetCurseOfCainData(EUtil::UserContents::SymbolTower, 1000, 1100, increase, ap, hp);
    EXPECT_TRUE(increase);
    EXPECT_EQ(ap, 300);  // both 106 rows match; the later one wins
    EXPECT_EQ(hp, 400);
    // Cleared by hand so that the next check cannot read the true left by the first call.
    increase = false;
    db().GetCurseOfCainData(EUtil::UserContents::SymbolTower, 1000, 1600, increase, ap, hp);
    EXPECT_FALSE(increase);
    // A gap of 600 fits no row, and ap still holds the 300 of the call before. The values mean
    // something only when increase is true.
    EXPECT_EQ(ap, 300);
}

TEST_F(DungeonTableTest, DatesReadInvariantAndABadOneFailsOnlyForAnEvent) {
    // Builds a one-row sheet in which only the type and the start text vary; the end time stays
    // valid, so a failure points to the start.
    auto story = [](const char* type, const char* start) {
        return std::string(R"([{"id": 1, "type": )") + type +
               R"(, "normalModeGroupId": 1, "challengeModeGroupId": 1, "unitCondition": 0, "smallBanner": "",
                   "bigBanner": "", "targetUnit": 1, "storyTitle": "", "unitelevate": 0, "strTime": ")" +
               start + R"(", "endTime": "2024/04/02 08:30"}])";
    };
    // Type 1 is an event, so its dates are read. In "04/01/2024" the month comes first, giving 1
    // April and not 4 January; the year-first form of the end time is accepted too.
    db().InitDataTable(WithSheet("dungeon.json", "characterStory", story("1", "04/01/2024 10:00")));
    EXPECT_EQ(db().GetCharacterStoryData(1)->StartDtm, base::DateTime(2024, 4, 1, 10, 0));
    EXPECT_EQ(db().GetCharacterStoryData(1)->EndDtm, base::DateTime(2024, 4, 2, 8, 30));
    // A date with dots does not parse, and for an event that fails the load and leaves the
    // previous row in place.
    EXPECT_THROW(db().InitDataTable(WithSheet("dungeon.json", "characterStory", story("1", "1.4.2024"))),
                 TableLoadError);
    EXPECT_EQ(db().GetCharacterStoryData(1)->StartDtm, base::DateTime(2024, 4, 1, 10, 0));  // kept
    // The same text passes for type 0, because the dates of other stories are not used; StartDtm
    // keeps its default value.
    db().InitDataTable(WithSheet("dungeon.json", "characterStory", story("0", "1.4.2024")));
    EXPECT_EQ(db().GetCharacterStoryData(1)->StartDtm, base::DateTime());
}

// The icon column is required, while the reward columns may be left out, as row 1001 above shows.
TEST_F(DungeonTableTest, AWeeklyRowWithoutItsIconFailsTheLoad) {
    auto doc =
        WithSheet("dungeon.json", "weeklyDungeon",
                  R"([{"id": 1, "dayWeek": 1, "difficulty": 1, "stage": 1, "stageCount": 5, "aiMonsterId": 1,
                              "ableSymbol": 0, "getStarConditionId": 1, "storySpine": "", "storySummary": ""}])");
    EXPECT_THROW(db().InitDataTable(doc), TableLoadError);
}

// ---- stage AI, auto battle, auto formation, emoticons -------------------------------------------------

class SmallPveTablesTest : public PveTest {};

TEST_F(SmallPveTablesTest, TheStageTableStaysEmptyAndClampsTheUserRecord) {
    EXPECT_EQ(StageDataBase::I().AIUnitDatabase()->size(), 0u);
    // The state's count hook reads this same table, so it answers 0 along with it.
    EXPECT_EQ(qoDB::StateServices::hooks().aiUnitCount(), 0);
    EXPECT_FALSE(StageDataBase::I().GetAIUnitData(1));
    // Loading skill groups leaves the AI unit table alone. A missing step, seq 3 here, answers -1
    // and not 0.
    StageDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"aISkillGroupList": [{"id": 7, "seq": 1, "skill": 100}, {"id": 7, "seq": 2, "skill": 200}]})"));
    EXPECT_EQ(StageDataBase::I().GetPvEAIUserSkillGroupData(7, 2), 200);
    EXPECT_EQ(StageDataBase::I().GetPvEAIUserSkillGroupData(7, 3), -1);
}

TEST_F(SmallPveTablesTest, AutoBattleRewardsAndLevels) {
    AutoBattleDataBase::I().InitDataTable(PveFixture("autoBattle.json"));
    auto& db = AutoBattleDataBase::I();
    EXPECT_EQ(db.AutoBattleDatas()->size(), 2u);
    EXPECT_EQ(db.GetAutoBattleRewardData(1).size(), 3u);
    // Filters the three rewards of group 1 by item type and item id; two match and keep their
    // table order.
    auto gold = db.GetAutoBattleRewardDatasFromItemType(1, EUtil::ItemType::Currency, 1);
    ASSERT_EQ(gold.size(), 2u);
    EXPECT_FLOAT_EQ(gold[0].freeAmount, 10.5f);  // table order
    EXPECT_EQ(gold[1].maxCount, 9);
    EXPECT_TRUE(db.GetAutoBattleRewardDatasFromItemType(2, EUtil::ItemType::Currency, 1).empty());
    // A sheet that the file does not contain answers an empty list and does not fail the load.
    EXPECT_TRUE(db.GetAutoBattleLvData(1).empty());  // the file has no level sheet
}

TEST_F(SmallPveTablesTest, AutoFormationPositionsAndThePatternSearch) {
    auto& db = AutoFormationDataBase::I();
    EXPECT_FALSE(db.GetAutoFormationData(3, 2));  // no sheet yet: no pattern, no exception
    db.InitDataTable(PveFixture("autoFormation.json"));
    auto exact = db.GetAutoFormationData(4, 2);
    ASSERT_TRUE(exact);
    // posEnum maps a position to the classes allowed there, in cell order. Positions with empty
    // text or "0" get no key, so Count() gives the usable positions only.
    EXPECT_EQ(*exact->posEnum.Find(1),
              (std::vector<EUtil::AutoFormaionClass>{EUtil::AutoFormaionClass::A_ALL,
                                                     EUtil::AutoFormaionClass::THIEF_1}));
    EXPECT_FALSE(exact->posEnum.ContainsKey(2));  // empty text
    EXPECT_FALSE(exact->posEnum.ContainsKey(5));  // "0"
    EXPECT_EQ(exact->posEnum.Count(), 2);

    // (3, 2) has no row; (4, 2) and (3, 3) are at least as large.
    for (int i = 0; i < 6; ++i) {
        // Without an exact pattern the search takes one that is at least as large in both counts:
        // (4, 2) and (3, 3) both cover (3, 2). Either may come back, so the call is repeated and
        // both are accepted.
        auto pick = db.GetAutoFormationData(3, 2);
        ASSERT_TRUE(pick);
        EXPECT_TRUE(pick->seq == 1 || pick->seq == 2);
    }
    EXPECT_TRUE(LoggedLine("[Log] empty auto formationData classShort : 3, classLong : 2  first Err"));
    // No pattern covers (5, 5), so the wider search fails too and logs its own line, told from the
    // first by "second Err".
    EXPECT_FALSE(db.GetAutoFormationData(5, 5));
    EXPECT_TRUE(LoggedLine("[Log] empty auto formationData classShort : 5, classLong : 5 second Err"));
}

TEST_F(SmallPveTablesTest, EmoticonsByKindAndSequence) {
    EmoticonDataBase::I().InitDataTable(PveFixture("emoticon.json"));
    auto& db = EmoticonDataBase::I();
    EXPECT_EQ(db.GetEmoticonDatasFromType(BattleEmoticonShowType::Text).size(), 2u);
    // Sequence numbers start over for each kind: Text and Emotion both have a seq 1, so the kind
    // is part of the key.
    EXPECT_EQ(db.GetEmoticonDataFromTypeAndSeq(BattleEmoticonShowType::Text, 1)->textKey, "Txt_Emo_1");
    EXPECT_EQ(db.GetEmoticonDataFromTypeAndSeq(BattleEmoticonShowType::Emotion, 1)->aniName, "smile");
    EXPECT_FALSE(db.GetEmoticonDataFromTypeAndSeq(BattleEmoticonShowType::Emotion, 2));
    // The seq is quoted here while the other numbers are not, and a number given as text is
    // refused.
    EXPECT_THROW(db.InitDataTable(SocketJSONObject::Create(
                     R"({"emoticon": [{"id": 1, "seq": "1", "type": 0, "time": 1, "coolTime": 1, "text": "",
                                       "image": "", "aniName": ""}]})")),
                 TableLoadError);
    // The two Text rows of the earlier load are still served after the failed one.
    EXPECT_EQ(db.GetEmoticonDatasFromType(BattleEmoticonShowType::Text).size(), 2u);
}

}  // namespace

}  // namespace pve_stage_tables_test
