// The obtain check (a unit or skill turns owned when one reward entry brings 20 pieces or more),
// the album with its new-story marks, and the condition-package milestones.
#include "RewardsTestSupport.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "state/DungeonRecords.h"
#include "state/PassAttendanceRecords.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"

namespace rewards_obtain_test {

namespace {

using IT = EUtil::ItemType;
using qoDB::AlbumHistoryInfo;
constexpr auto kObtainNoStart = EUtil::UIRewardStartType::None;

// Fixture for the tests that turn rewards into owned units and skills. Set-up loads the reward
// tables on top of the base fixture, and PieceUnit gives a test a record that a reward has already
// touched, so that the check under test starts from realistic state.
class ObtainTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        LoadRewardTables();
    }
    // A level-0 unit record marked complete by a reward, as the reward application leaves it.
    qoTables::Ptr<qoDB::Unitinfo> PieceUnit(int32_t unitId, int32_t pieces) {
        // The pieces go through the reward application itself instead of being written into a
        // record, because that step sets IsCompleteGet. CheckGetUnitsAndSkills depends on that
        // mark, so a test calls PieceUnit first and the check afterwards.
        LT().LocalGetRewardsNone(0, 0, {Item(IT::UnitPiece, unitId, pieces)}, kObtainNoStart);
        return LT().GetUnit(unitId);
    }
};

TEST_F(ObtainTest, TwentyPiecesInOneEntryReportTheUnitOnce) {
    // The entry given to the check repeats the 20 pieces that were applied here. The check adds no
    // pieces; it only decides whether the entry deserves a report.
    auto unit = PieceUnit(1001, 20);
    ASSERT_TRUE(unit->IsCompleteGet);
    const qoTables::List<qoDB::ItemInfo> rewards = {Item(IT::UnitPiece, 1001, 20)};
    // The 7 is a sort value that comes back unchanged in the report's AddEventSort.
    LT().CheckGetUnitsAndSkills(7, rewards, nullptr, true, true);

    ASSERT_EQ(unitReports.size(), 1u);
    EXPECT_EQ(unitReports[0]->UnitID, 1001);
    EXPECT_EQ(unitReports[0]->UsePiece, 20);  // the first step's piece cost
    EXPECT_EQ(unitReports[0]->AddEventSort, 7);
    EXPECT_TRUE(unitReports[0]->ShowEvent);
    EXPECT_TRUE(unit->IsGetCheck);
    // The report uses up the completion mark: IsCompleteGet goes from true to false while
    // IsGetCheck becomes true. The repeated call further down relies on this change of state.
    EXPECT_FALSE(unit->IsCompleteGet);
    EXPECT_TRUE(NotifyManager::Current().IsRaised(Notify::NotiShowCondition::GetNew_Unit, 1001));
    auto wait = std::dynamic_pointer_cast<CheckGetUnitAndSkillEvent>(
        events->GetEvent(CustomEventType::CheckGetUnitAndSkill));
    ASSERT_TRUE(wait);
    // The flags differ by kind. A unit was reported, so CheckUnit is still false, while no skill
    // was reported and CheckSkill is true from the start.
    EXPECT_FALSE(wait->CheckUnit);
    EXPECT_TRUE(wait->CheckSkill);

    // The same list is checked a second time. Both counts must stay at 1, so a reward list that is
    // processed twice shows neither a second report nor a second waiting event.
    LT().CheckGetUnitsAndSkills(7, rewards, nullptr, true, true);
    EXPECT_EQ(unitReports.size(), 1u);
    EXPECT_EQ(events->totalEventList.size(), 1u);
}

TEST_F(ObtainTest, NineteenPiecesReportNothing) {
    // With 25 pieces the record is complete, so the 19 in the entry below is all that holds the
    // report back. The limit applies to the single entry, not to the pieces held.
    auto unit = PieceUnit(1001, 25);  // complete from an earlier reward
    LT().CheckGetUnitsAndSkills(0, {Item(IT::UnitPiece, 1001, 19)}, nullptr, true, true);
    EXPECT_TRUE(unitReports.empty());
    // An entry under the limit leaves the unit unchecked as well as unreported.
    EXPECT_FALSE(unit->IsGetCheck);
    EXPECT_TRUE(events->totalEventList.empty());
}

// A skill is tested once: too few pieces for its first step mark it checked without a report.
TEST_F(ObtainTest, ASkillWithTooFewPiecesIsCheckedButNotReported) {
    qoTables& lt = LT();
    // The pieces come in two rewards, 15 and then 20, for a total of 35. The second entry reaches
    // the limit of 20 by itself, so the skill is tested, but against the total it holds.
    lt.LocalGetRewardsNone(0, 0, {Item(IT::SkillPiece, 301, 15)}, kObtainNoStart);
    const qoTables::List<qoDB::ItemInfo> twenty = {Item(IT::SkillPiece, 301, 20)};
    lt.LocalGetRewardsNone(0, 0, twenty, kObtainNoStart);
    EXPECT_EQ(lt.GetMySkill(301)->Piece, 35);
    lt.CheckGetUnitsAndSkills(0, twenty, nullptr, true, true);
    EXPECT_TRUE(skillReports.empty());
    EXPECT_TRUE(lt.GetMySkill(301)->IsGetCheck);

    // The total is now 55 and the entry again has 20 pieces, yet nothing is reported, because the
    // earlier check already set IsGetCheck.
    const qoTables::List<qoDB::ItemInfo> more = {Item(IT::SkillPiece, 301, 20)};
    lt.LocalGetRewardsNone(0, 0, more, kObtainNoStart);
    lt.CheckGetUnitsAndSkills(0, more, nullptr, true, true);
    EXPECT_TRUE(skillReports.empty());
    EXPECT_FALSE(lt.IsGetUnitsAndSkills());
}

TEST_F(ObtainTest, ASkillWithEnoughPiecesIsReportedWithItsCost) {
    qoTables& lt = LT();
    // One entry of 45 passes the limit of 20 and also covers the first step's cost of 40. The
    // report carries the cost, 40, and not the amount received.
    const qoTables::List<qoDB::ItemInfo> rewards = {Item(IT::SkillPiece, 302, 45)};
    lt.LocalGetRewardsNone(0, 0, rewards, kObtainNoStart);
    lt.CheckGetUnitsAndSkills(0, rewards, nullptr, true, false);
    ASSERT_EQ(skillReports.size(), 1u);
    EXPECT_EQ(skillReports[0]->UsePiece, 40);
    EXPECT_TRUE(NotifyManager::Current().IsRaised(Notify::NotiShowCondition::GetNew_Spell, 302));
}

// The battle-end form collects the reports of several lists and sends them together.
TEST_F(ObtainTest, CollectedReportsAreSentTogether) {
    PieceUnit(1001, 20);
    PieceUnit(1002, 30);
    qoTables& lt = LT();
    // Collecting has to be started before the checks. Both checks pass false as their fourth
    // argument, which keeps their reports in sendUnitInfos until SendCheckGetUnitsAndSkills is
    // called.
    lt.StartAddcheckGetUnitsAndSkills();
    lt.CheckGetUnitsAndSkills(0, {Item(IT::UnitPiece, 1001, 20)}, nullptr, false, true);
    lt.CheckGetUnitsAndSkills(0, {Item(IT::UnitPiece, 1002, 30)}, nullptr, false, true);
    EXPECT_TRUE(unitReports.empty());
    EXPECT_EQ(lt.sendUnitInfos.size(), 2u);
    lt.SendCheckGetUnitsAndSkills();
    EXPECT_EQ(unitReports.size(), 2u);
}

TEST_F(ObtainTest, WithNothingToReportTheWorldMapMovesOn) {
    bool moved = false;
    auto& links = qoDB::StateLinks::hooks();
    // Both hooks are needed: the first says that a world map stage is waiting, the second records
    // that the map was told to go on. The second holds a reference to the local flag, so it is
    // valid only while this test runs.
    links.worldMapNextStagePending = [] { return true; };
    links.checkWorldMapChange = [&] { moved = true; };
    // An empty list gives nothing to report, so no popup would later carry the flow on. The check
    // has to call the world map hook itself.
    LT().CheckGetUnitsAndSkills(0, {}, nullptr, true, true);
    EXPECT_TRUE(moved);
}

TEST_F(ObtainTest, TheCustomFormWaitsInTheCustomGroupAndTheDirectFormShowsIt) {
    PieceUnit(1001, 20);
    LT().CheckGetUnitsAndSkillsDirectShow({Item(IT::UnitPiece, 1001, 20)}, 3, true);
    // The event is read as the current one, not looked up by type, because the direct form starts
    // it within the call. Its sort value is the 3 passed above.
    auto playing = std::dynamic_pointer_cast<CheckGetUnitAndSkillEvent>(events->CurrentEvent_());
    ASSERT_TRUE(playing);
    EXPECT_EQ(playing->ActiveSceneType, CustomEventActiveSceneType::Custom);
    EXPECT_EQ(playing->AddSortValue, 3);
    EXPECT_FALSE(playing->CheckUnit);
    EXPECT_TRUE(playing->CheckSkill);
}

// ---- album -------------------------------------------------------------------------------------------

class AlbumTest : public ObtainTest {
protected:
    // The dungeon table is loaded after the reward tables, and the album is emptied so that the
    // first entry a test adds for an id is a new one, not a change to an old one.
    void SetUp() override {
        ObtainTest::SetUp();
        BattleDataBase::I().InitDataTable(StateFixture("rewards/dungeon.json"));
        LT().ClearAlbumHistory();
    }
    // The type comes first here, as in the album queries, but last in the AlbumHistoryInfo
    // constructor.
    static qoTables::Ptr<AlbumHistoryInfo> Album(IT type, int32_t id, int32_t level, int32_t grade) {
        return std::make_shared<AlbumHistoryInfo>(id, level, grade, type);
    }
    // The list pointer can be null while no story has been marked, and that counts as not new.
    bool StoryNew(int32_t storyId) {
        return LT().NewCharacterStoryInfos && LT().NewCharacterStoryInfos->ContainsInfo(storyId);
    }
};

TEST_F(AlbumTest, AGradeReachingTheStoryGradeMarksTheStoryNew) {
    qoTables& lt = LT();
    int refreshes = 0;
    qoDB::StateLinks::hooks().setChNewNotice = [&] { ++refreshes; };
    // Both units start below their story's grade: 1001 has grade 2 where story 71 needs 3, and
    // 1002 has grade 1 where story 72 needs 2. The true argument allows story marks, so only the
    // grade holds them back.
    lt.AddAlbumHistoryData(Album(IT::UnitPiece, 1001, 10, 2), true);
    lt.AddAlbumHistoryData(Album(IT::UnitPiece, 1002, 10, 1), true);
    EXPECT_FALSE(StoryNew(71));
    EXPECT_FALSE(StoryNew(72));
    lt.AddAlbumHistoryData(Album(IT::UnitPiece, 1001, 10, 3), true);  // unlock grade 3 reached
    lt.AddAlbumHistoryData(Album(IT::UnitPiece, 1002, 10, 3), true);  // grade 2 passed on the way
    EXPECT_TRUE(StoryNew(71));
    EXPECT_TRUE(StoryNew(72));
    // Two of the four calls marked a story, and the notice was refreshed once for each of those.
    EXPECT_EQ(refreshes, 2);

    // The album-info reply merges without story marks; the entry still takes the new values.
    lt.AddAlbumHistoryData(Album(IT::UnitPiece, 1001, 12, 1), false);
    // The new values replace the old ones even when they are lower: grade 3 becomes 1. A check for
    // grade 3 therefore fails on the next line, although the unit once had it.
    EXPECT_TRUE(lt.IsAlbumHistory_ConditionCheck(IT::UnitPiece, 1001, 12, 1));
    EXPECT_FALSE(lt.IsAlbumHistory_ConditionCheck(IT::UnitPiece, 1001, 0, 3));
    lt.AddAlbumHistoryData(Album(IT::Box, 1, 1, 1), true);  // no list for the kind: ignored
    EXPECT_FALSE(lt.IsAlbumHistory(IT::Box, 1));
}

TEST_F(AlbumTest, AConditionCheckComparesLevelAndGradeAsLowerBounds) {
    // Grade 4 satisfies a required 3, while grade 2 below does not. The required level of 0 is met
    // by the stored level 0, so the grade alone decides both cases.
    LT().AddAlbumHistoryData(Album(IT::UnitPiece, 1003, 0, 4), false);
    EXPECT_TRUE(LT().IsAlbumHistory_ConditionCheck(IT::UnitPiece, 1003, 0, 3));
    LT().AddAlbumHistoryData(Album(IT::UnitPiece, 1004, 0, 2), false);
    EXPECT_FALSE(LT().IsAlbumHistory_ConditionCheck(IT::UnitPiece, 1004, 0, 3));
}

TEST_F(AlbumTest, ALevelUpWithAConditionPackageRecordsItsMilestoneOnce) {
    // Each question put to the popup hook is kept here in order, so the test can tell a level that
    // was never asked about from one that was asked about and had no package.
    std::vector<std::tuple<EUtil::ConditionPopupValue, int32_t, int32_t, int32_t>> asked;
    qoDB::ContentTables::hooks().onConditionPopup = [&](EUtil::ConditionPopupCondition condition,
                                                        EUtil::ConditionPopupValue valueType, int32_t content,
                                                        int32_t value, int32_t itemId) {
        EXPECT_EQ(condition, EUtil::ConditionPopupCondition::Item);
        asked.emplace_back(valueType, content, value, itemId);
        // The answer decides whether a milestone is stored. Levels 15 and 20 are both asked about,
        // but only 20 gets true and leaves a triple in HistoryConditions.
        return value == 20;  // only level 20 has a package
    };
    qoTables& lt = LT();
    // The first entry for an id is not a level up, so it asks nothing. The steps from 10 to 15 and
    // from 15 to 20 ask once each, which gives the two questions counted below.
    lt.AddAlbumHistoryData(Album(IT::UnitPiece, 1001, 10, 2), false);
    lt.AddAlbumHistoryData(Album(IT::UnitPiece, 1001, 15, 2), false);
    lt.AddAlbumHistoryData(Album(IT::UnitPiece, 1001, 20, 2), false);
    lt.AddAlbumHistoryData(Album(IT::UnitPiece, 1001, 20, 2), false);  // no change: not asked
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], std::make_tuple(EUtil::ConditionPopupValue::Level, 2, 20, 1001));
    ASSERT_TRUE(lt.HistoryConditions);
    EXPECT_EQ(lt.HistoryConditions->size(), 1u);
    lt.AddHistoryConditon(CustomEventType::LevelUpUnit, 1001, 20);  // an equal triple is not added
    EXPECT_EQ(lt.HistoryConditions->size(), 1u);

    // Reading a milestone removes it: the first call finds the triple and returns true, the second
    // finds nothing. A caller that needs the answer twice must keep it.
    EXPECT_TRUE(lt.GetHistoryCondition(CustomEventType::LevelUpUnit, 1001, 20));
    EXPECT_FALSE(lt.GetHistoryCondition(CustomEventType::LevelUpUnit, 1001, 20));

    // A grade up asks with the grade, for the equipment kind's content id.
    lt.AddAlbumHistoryData(Album(IT::EquipItem, 7001, 1, 1), false);
    // The level stays at 1 and the grade goes from 1 to 2, so the question is of the Upgrade kind
    // with value 2. Content is 6 for equipment, where the unit above used 2.
    lt.AddAlbumHistoryData(Album(IT::EquipItem, 7001, 1, 2), false);
    EXPECT_EQ(asked.back(), std::make_tuple(EUtil::ConditionPopupValue::Upgrade, 6, 2, 7001));
}

// Album entries and history triples are separate stores. Clearing the first must leave milestones
// that have not been read yet, and these go only when they are read or removed by name.
TEST_F(AlbumTest, ClearingTheAlbumKeepsTheHistoryTriples) {
    LT().AddHistoryConditon(CustomEventType::UpgradeSkill, 301, 3);
    LT().AddAlbumHistoryData(Album(IT::SkillPiece, 301, 1, 1), false);
    LT().ClearAlbumHistory();
    EXPECT_FALSE(LT().IsAlbumHistory(IT::SkillPiece, 301));
    EXPECT_EQ(LT().HistoryConditions->size(), 1u);
    // Removal matches the whole triple by value, so an equal one built on the spot is enough.
    LT().RemoveHistoryCondition({CustomEventType::UpgradeSkill, 301, 3});
    EXPECT_TRUE(LT().HistoryConditions->empty());
}

}  // namespace

}  // namespace rewards_obtain_test
