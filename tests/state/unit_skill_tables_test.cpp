// The unit, skill, costume, knights-bond, relic and symbol tables: sheets, cell rules, lookups,
// deltas and bad cells.
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "enums/BattleClientEnums.h"
#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "data/UnitSkillTables.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"

namespace unit_skill_tables_test {

using namespace qoDB;

namespace {

// There is no common SetUp: each test loads the sheets it needs into the database singletons, and
// some load them again halfway to see what a reload does.
class UnitSkillTablesTest : public StateTest {
protected:
    // Builds the target list a delta load takes. The item type decides which table an id counts
    // for, so a unit id paired with SkillPiece adds no unit. Duplicates are kept on purpose, as
    // the delta tests rely on them.
    static std::vector<std::shared_ptr<ActiveTargetData>> Targets(
        std::initializer_list<std::pair<int32_t, EUtil::ItemType>> list) {
        std::vector<std::shared_ptr<ActiveTargetData>> out;
        for (const auto& [id, type] : list) out.push_back(std::make_shared<ActiveTargetData>(id, type));
        return out;
    }
};

// Reads single cells back to pin how each column is converted. Flags are strict: some columns
// accept only a JSON true, others only the number 1, so the same cell value can be true in one
// column and false in another.
TEST_F(UnitSkillTablesTest, UnitSheetCellsFollowTheirRules) {
    UnitDataBase::I().InitDataTable(StateFixture("unit.json"));
    auto unit = UnitDataBase::GetUnitMetaData(1001);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->StatRTID, 5);
    EXPECT_TRUE(unit->MoveJump);
    EXPECT_FALSE(unit->AttackJump);  // a number is no JSON flag
    EXPECT_TRUE(unit->CombineOn);
    ASSERT_TRUE(unit->MainContents);
    // The trailing empty piece is kept as an entry of its own, so the list has three entries and
    // not two.
    EXPECT_EQ(*unit->MainContents, (std::vector<std::string>{"story", "arena", ""}));
    auto leader = UnitDataBase::GetUnitMetaData(1002);
    EXPECT_EQ(leader->StatRTID, 0);
    EXPECT_FALSE(leader->MainContents);
    EXPECT_FALSE(UnitDataBase::GetUnitMetaData(1003)->MainContents);  // an empty list text
    EXPECT_FALSE(UnitDataBase::GetUnitMetaData(1003)->CombineOn);     // 2 is not 1
    EXPECT_FALSE(UnitDataBase::GetUnitMetaData(1004)->MoveJump);      // 1 is no JSON flag
    auto elevate = UnitDataBase::GetUnitElevateData(10, 1);
    EXPECT_FLOAT_EQ(elevate->staticAp, 500.0f);
    EXPECT_FLOAT_EQ(elevate->apIncrease, 0.1f);
    auto nature = UnitDataBase::GetUnitNatureData(7);
    // An enum column takes either the name of an enumerator or, as in the next check, its number
    // written as text. A name that does not exist fails the load, as the Orc case further down
    // shows.
    EXPECT_EQ(nature->natureRace, EUtil::UnitRaceType::Elf);
    EXPECT_EQ(nature->naturePersonality, EUtil::UnitPersonalityType::Long);  // a number text
    EXPECT_EQ(UnitDataBase::GetUnitStoryData(7)->Wait, (std::vector<std::string>{"w1", "w2"}));
    EXPECT_EQ(UnitDataBase::GetPVPStatRevisionData(10)->HpRev, 12000);
    // The row is picked by the pair of revision type and job, so both must match.
    EXPECT_EQ(UnitDataBase::I()
                  .GetRTStatRevisionDatas(EUtil::RevType::Colloseum_My, EUtil::UnitJobType::Warrior)
                  ->ApRev,
              9000);
    EXPECT_FLOAT_EQ(UnitDataBase::I().GetUnitPowerConstantData(EUtil::UnitJobType::Warrior)->hpC, 0.25f);
}

// Walks through the lookups with known and unknown ids. What an unknown id gives differs per
// method: 0, -1, an empty result or a zeroed record, so a caller has to know which one to test
// for.
TEST_F(UnitSkillTablesTest, UnitLookupsAndLeaders) {
    UnitDataBase::I().InitDataTable(StateFixture("unit.json"));
    // The leader row: found everywhere, listed by job, left out of rarity lists and the totals.
    EXPECT_TRUE(UnitDataBase::GetUnitMetaDataIsLeader(1002));
    // Leaders are known through a list of their own beside the main sheet, which is why the
    // lookups below can find this unit and still leave it out of other lists.
    EXPECT_TRUE(UnitDataBase::IsLeaderUnit(1002));
    EXPECT_TRUE(UnitDataBase::GetLeaderUnitMetaData(1002));
    EXPECT_EQ(UnitDataBase::GetJobTypeNL(999).size(), 1u);
    EXPECT_TRUE(UnitDataBase::GetRarityTypeNL(EUtil::Rarity::Legend).empty());
    auto job1 = UnitDataBase::GetJobTypeNL(1);
    ASSERT_EQ(job1.size(), 1u);  // the summon of job 1 is left out
    EXPECT_EQ(job1[0].ID, 1001);
    auto total = UnitDataBase::GetTotalUnits();
    ASSERT_EQ(total.size(), 2u);
    EXPECT_EQ(total[1].ID, 1004);
    // Reloading rebuilds the leader list rather than growing it.
    UnitDataBase::I().InitDataTable(StateFixture("unit.json"));
    EXPECT_EQ(UnitDataBase::I().LeaderUnitMetaDatabase.size(), 1u);

    // The leader icon needs no attack type row, so none is passed; for an ordinary unit the name
    // comes from its row.
    EXPECT_EQ(UnitDataBase::GetJobIconName(std::nullopt, false, true), "Icon_Job_S_Leader");
    EXPECT_EQ(UnitDataBase::GetJobIconName(UnitDataBase::GetUnitAttackTypeMetaData(1), false, false),
              "Icon_Job_Warrior");
    EXPECT_EQ(UnitDataBase::GetPrevUnitGrade(1001, 2), 1);
    EXPECT_EQ(UnitDataBase::GetPrevUnitGrade(9999, 2), 0);
    EXPECT_EQ(UnitDataBase::GetUnitStatRTDataByUnitID(1001, false)->apBaseRT, 2000.0f);
    EXPECT_FALSE(UnitDataBase::GetUnitStatRTDataByUnitID(9999, false));
    EXPECT_EQ(UnitDataBase::I().GetUnitMaxLevel(1001), 60);
    EXPECT_EQ(UnitDataBase::I().GetUnitMaxLevel(9999), 0);

    // The total starts from the 5 held pieces. An owned unit adds the 30 it took to obtain it,
    // giving 35, and two grades add 10 and 20 more, giving 65. With the flag off nothing spent is
    // counted and the 5 remain.
    EXPECT_EQ(UnitDataBase::I().GetUnitTotalPiece(1001, 0, true, 5), 35);
    EXPECT_EQ(UnitDataBase::I().GetUnitTotalPiece(1001, 2, true, 5), 5 + 30 + 10 + 20);
    EXPECT_EQ(UnitDataBase::I().GetUnitTotalPiece(1001, 2, false, 5), 5);
    EXPECT_EQ(UnitDataBase::I().GetUnitTotalPiece(9999, 1, true, 5), 5);  // no row: just the held pieces
    EXPECT_EQ(UnitDataBase::I().GetUnitLimitLevelFromUnitIdAndGrade(1001, 1), 30);
    // Both an unknown unit and a grade without a row give -1 here, unlike GetUnitMaxLevel, which
    // answers 0 for an unknown unit.
    EXPECT_EQ(UnitDataBase::I().GetUnitLimitLevelFromUnitIdAndGrade(9999, 1), -1);
    EXPECT_EQ(UnitDataBase::I().GetUnitLimitLevelFromUnitIdAndGrade(1001, 4), -1);

    // A combination without a row gives a record of zeros instead of none, so its fields can be
    // read without a test.
    auto none = UnitDataBase::I().GetUnitPower(EUtil::Rarity::Normal, 9, 9);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->APPower, 0);
    EXPECT_EQ(none->HPPower, 0);

    EXPECT_FALSE(UnitDataBase::GetUpGradeData(100, 7));
    EXPECT_TRUE(LoggedLine("[Error] [GetUpGradeData] UnitError, id : 100  grade : 7"));
    EXPECT_FALSE(UnitDataBase::GetUnitInfo(9999));
    EXPECT_TRUE(LoggedLine("[Error] [GetUnitInfo] Unit is null"));
    // The unit is made fresh from the table row and marked as not owned; it does not become part
    // of the player's units.
    auto made = UnitDataBase::GetUnitInfo(1002);
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->IsLeader);
    EXPECT_FALSE(made->IsHave);
}

// A sheet and a cell fail differently: an absent sheet reads as an empty table, while an
// unreadable or absent cell throws TableLoadError.
TEST_F(UnitSkillTablesTest, AMissingSheetReadsEmptyAndABadCellFailsTheWholeLoadLoudly) {
    auto doc = StateFixture("unit.json");
    // Only this sheet is taken out; the unit sheet in the same document still loads, as the lookup
    // of 1001 shows.
    doc->RemoveField("unitStory");
    UnitDataBase::I().InitDataTable(doc);
    EXPECT_TRUE(UnitDataBase::I().UnitStoryMetaDatabase()->empty());
    EXPECT_FALSE(UnitDataBase::GetUnitStoryData(7));
    EXPECT_TRUE(UnitDataBase::GetUnitMetaData(1001));

    // The cell is JSON source text. Escaped quotes therefore make a string cell, while 12.5
    // without them is a bare number.
    struct Bad {
        const char* sheet;
        const char* column;
        const char* cell;
    } bad[] = {
        {"unitElevate", "ap", "12.5"},  // an integer column with a fraction
        {"unit", "statId", "\"1\""},    // a quoted number
        {"unitStat", "apBase", "\"x\""},
        {"unitNature", "natureRace", "\"Orc\""},
    };
    // Each round starts from a fresh document, so the one damaged cell is the only reason for the
    // throw.
    for (const auto& b : bad) {
        auto broken = StateFixture("unit.json");
        (*broken->GetField(b.sheet))[0]->SetField(b.column, Json(b.cell));
        EXPECT_THROW(UnitDataBase::I().InitDataTable(broken), TableLoadError) << b.sheet << "." << b.column;
        // The table keeps what it held.
        EXPECT_TRUE(UnitDataBase::GetUnitMetaData(1001)) << b.sheet;
    }
    // A missing column is refused just like a bad value, so a row cannot slip in with a default
    // rarity.
    auto missing = StateFixture("unit.json");
    (*missing->GetField("unit"))[1]->RemoveField("rarity");
    EXPECT_THROW(UnitDataBase::I().InitDataTable(missing), TableLoadError);
}

// Appending depends on three things: a target names the id, the target's type is UnitPiece, and
// the table does not hold the id yet.
TEST_F(UnitSkillTablesTest, UnitDeltaAppendsEachNamedNewUnitOnce) {
    UnitDataBase::I().InitDataTable(StateFixture("unit.json"));
    auto delta = StateFixture("unitUpdate.json");
    // 2001 named twice as a unit; 2002 a leader not named; 1001 already held; 2003 named as a skill.
    auto targets = Targets({{2001, EUtil::ItemType::UnitPiece},
                            {2001, EUtil::ItemType::UnitPiece},
                            {1001, EUtil::ItemType::UnitPiece},
                            {2003, EUtil::ItemType::SkillPiece}});
    UnitDataBase::I().InitUpdateDataTable(delta, targets);
    UnitDataBase::I().InitUpdateDataTable(delta, targets);  // every login applies it again
    auto rows = UnitDataBase::I().UnitMetaDatabase();
    // Two sources could double this row: the id is named twice in the targets, and the delta is
    // applied twice.
    EXPECT_EQ(std::count_if(rows->begin(), rows->end(), [](const UnitMetaData& r) { return r.ID == 2001; }),
              1);
    // The four rows of the fixture plus 2001.
    EXPECT_EQ(rows->size(), 5u);
    EXPECT_EQ(UnitDataBase::GetUnitMetaData(1001)->NameID, "Dat_Unit_1001");  // never replaced
    EXPECT_FALSE(UnitDataBase::GetUnitMetaData(2003));
    EXPECT_FALSE(UnitDataBase::GetUnitMetaData(2002));
    EXPECT_TRUE(UnitDataBase::IsLeaderUnit(2002));  // delta leaders are known even when not appended
    // 1002 from the table file and 2002 from the delta. Applying the delta twice does not list
    // 2002 twice.
    EXPECT_EQ(UnitDataBase::I().LeaderUnitMetaDatabase.size(), 2u);

    // Before the table file nothing is appended.
    UnitDataBase::ResetInstanceForTests();
    UnitDataBase::I().InitUpdateDataTable(delta, targets);
    EXPECT_TRUE(UnitDataBase::I().UnitMetaDatabase()->empty());
}

TEST_F(UnitSkillTablesTest, SkillSheetCellsAndLookups) {
    SkillDataBase& db = SkillDataBase::I();
    db.InitDataTable(StateFixture("skill.json"));
    auto s303 = db.GetSkillData(303);
    ASSERT_TRUE(s303);
    EXPECT_EQ(s303->NameID, "");  // text-or-empty
    EXPECT_EQ(db.GetSkillData(304)->UseUnitID, 0);
    EXPECT_TRUE(db.GetSkillData(301)->checkAddOption);
    EXPECT_FALSE(db.GetSkillData(99));
    EXPECT_TRUE(LoggedLine("[Log] [GetSkillData] Skill Not Contain, id : 99"));

    // None acts as "any deck type" and not as "without one": it returns the skills of all symbols
    // together.
    auto cards = db.GetSkillDatas(EUtil::SkillDeckType::None);
    EXPECT_EQ(cards.size(), 5u);  // 304 has no symbol
    EXPECT_EQ(db.GetSkillDatas(EUtil::SkillDeckType::Destory).size(), 3u);
    EXPECT_EQ(db.GetTotalSkills(false).size(), 4u);
    EXPECT_EQ(db.GetTotalSkills(true).size(), 5u);
    EXPECT_EQ(db.GetLeaderSkillDatas(1000001, EUtil::Rarity::Legend).size(), 1u);
    EXPECT_TRUE(db.IsLeaderSkill(1000001, 302));
    // Skill 304 has no symbol, but asking with symbol 0 must not match the two missing values and
    // call it a leader skill.
    EXPECT_FALSE(db.IsLeaderSkill(0, 304));

    auto steps = db.GetSkillAbstateGroupData(11);
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->size(), 2u);
    EXPECT_FLOAT_EQ((*steps)[0].UseActionScaleRT, 1.0f);
    EXPECT_EQ((*steps)[0].LevelUpOptionSet.Option, 1);
    EXPECT_FLOAT_EQ((*steps)[0].LevelUpOptionSet.opValue1, 2.5f);
    EXPECT_FLOAT_EQ((*steps)[0].LevelUpOptionSet.opValue2, 0.0f);
    EXPECT_EQ((*steps)[1].LevelUpConditionSet.Condition, 5);
    EXPECT_EQ((*steps)[1].ColliderType, EUtil::UseColliderType::Sphere);
    EXPECT_FLOAT_EQ(db.GetSkillAbstateGroupData(12)->front().UseActionScaleRT, 2.0f);
    // "5|2|4" applies at levels 2 to 4 only; the empty condition at every level.
    for (int level : {1, 2, 3, 4, 5})
        EXPECT_EQ(db.GetSkillAbstateGroupDatas(11, level, 0)->size(), level >= 2 && level <= 4 ? 2u : 1u)
            << level;
    // A group whose every step fails its condition answers none and logs like an absent group.
    ClearLogs();
    // The log was emptied just before, so the line checked next comes from this call. The result
    // is empty rather than an empty list, so callers must test it before reading.
    EXPECT_FALSE(db.GetSkillAbstateGroupDatas(13, 1, 0));
    EXPECT_TRUE(LoggedLine("[Log] [GetSkillAbstateGroupData] group null, id : 13"));
    // Counts all steps of the group without looking at their level conditions, so it stays 2 even
    // at level 1, where only one step applies.
    EXPECT_EQ(db.GetSkillAbStateGroupCount(11), 2);
    EXPECT_EQ(db.GetSkillAbStateGroupID(22), 11);
    EXPECT_EQ(db.GetSkillAbStateGroupID(99), 0);
    auto states = db.GetSkillAbStateDatasBySkillID(301);
    ASSERT_TRUE(states);
    EXPECT_EQ((*states)[1].ID, 22);
    EXPECT_EQ((*states)[1].AddOption, BattleCommon::Skill::AddOption::Shield);

    EXPECT_EQ(db.GetSkillEngraveMaxLevel(0, EUtil::Rarity::Hero), 10);
    // With no row for that engrave step the answer is -1, which cannot be mistaken for a real
    // level.
    EXPECT_EQ(db.GetSkillEngraveMaxLevel(5, EUtil::Rarity::Hero), -1);
    EXPECT_TRUE(db.IsEngravePossible(0, EUtil::Rarity::Hero));
    // A row exists for this step, but a gold price of -1 closes it, so finding the row is not
    // enough to allow engraving.
    EXPECT_FALSE(db.IsEngravePossible(1, EUtil::Rarity::Hero));  // gold -1
    EXPECT_EQ(db.FinalMaxLevelFromEngraveData(EUtil::Rarity::Hero), 20);
    EXPECT_EQ(db.FinalMaxLevelFromEngraveData(EUtil::Rarity::Normal), 0);
    // The id alone returns all rows of the buff; the second argument narrows them down to one.
    EXPECT_EQ(db.GetSkillBuffData(1).size(), 2u);
    EXPECT_EQ(db.GetSkillBuffData(1, 2).size(), 1u);
    EXPECT_EQ(SkillDataBase::GetPVPSkillRevisionData(BattleCommon::Skill::SkillType(1))->Rev, 5000);
    EXPECT_EQ(db.GetSkillUpGradeData(1, 1, 1)->Gold, 1000);
}

TEST_F(UnitSkillTablesTest, SkillByTypedName) {
    SkillDataBase::I().InitDataTable(StateFixture("skill.json"));
    TextStore::EnsureLoaded();
    const size_t languages = TextStore::TableLanguages().size();
    // The same name goes into every language, so the search does not depend on the language in
    // use. One skill name is the beginning of the other, which makes the choice between them
    // visible.
    TextStore::Install({{"Dat_Skill_301", std::vector<std::string>(languages, "Fire Ball")},
                        {"Dat_Skill_302", std::vector<std::string>(languages, "Fire Ball II")}});
    SkillDataBase& db = SkillDataBase::I();
    EXPECT_FALSE(db.GetSkillData(std::string_view("fireball")));  // ordinal comparison
    EXPECT_TRUE(LoggedLine("[Error] [GetSkillData] Skill Not Contain, name : fireball"));
    // Blanks in the name do not matter, and part of a name is enough, as "Ball II" shows next.
    // "FireBall" fits both skills and answers 301. A miss would fall back to a default SkillData
    // and fail on the ID instead of dereferencing an empty result.
    EXPECT_EQ(db.GetSkillData(std::string_view("FireBall")).value_or(SkillData{}).ID, 301);
    EXPECT_EQ(db.GetSkillData(std::string_view("Ball II")).value_or(SkillData{}).ID, 302);
}

TEST_F(UnitSkillTablesTest, SkillConditionTextsMustReadWhole) {
    // Covers an empty middle part, a text that is no number at all, and a bad part after a good
    // one. Each must stop the load; reading it as 0 would change the levels at which a step
    // applies. A wholly empty condition is valid.
    for (const char* text : {"5||4", "x", "1|a"}) {
        auto doc = StateFixture("skill.json");
        (*doc->GetField("skillAbStateGroup"))[0]->SetField("gradeCondition",
                                                           SocketJSONObject::StringObject(text));
        EXPECT_THROW(SkillDataBase::I().InitDataTable(doc), TableLoadError) << text;
    }
    // The option column follows the same rule, checked on a fresh document so that the condition
    // cells are sound.
    auto doc = StateFixture("skill.json");
    (*doc->GetField("skillAbStateGroup"))[0]->SetField("upgradeOption",
                                                       SocketJSONObject::StringObject("1|x"));
    EXPECT_THROW(SkillDataBase::I().InitDataTable(doc), TableLoadError);
}

TEST_F(UnitSkillTablesTest, SkillDeltaAppendsNamedSkillsOnceAndSkillDbFallsBack) {
    SkillDataBase& db = SkillDataBase::I();
    db.InitDataTable(StateFixture("skill.json"));
    auto delta = StateFixture("skillUpdate.json");
    auto targets = Targets({{401, EUtil::ItemType::SkillPiece},
                            {401, EUtil::ItemType::SkillPiece},
                            {402, EUtil::ItemType::UnitPiece}});
    // The load of the base table may have written log lines, so the log is emptied before the
    // delta's own lookups are checked.
    ClearLogs();
    db.InitUpdateDataTable(delta, targets);
    // Only a skill a target names is looked up, and the lookup logs its miss.
    EXPECT_TRUE(LoggedLine("[Log] [GetSkillData] Skill Not Contain, id : 401"));
    EXPECT_FALSE(LoggedLine("[Log] [GetSkillData] Skill Not Contain, id : 402"));
    db.InitUpdateDataTable(delta, targets);
    auto rows = db.SkillDatabase();
    EXPECT_EQ(std::count_if(rows->begin(), rows->end(), [](const SkillData& r) { return r.ID == 401; }), 1);
    EXPECT_FALSE(db.FindSkillData(402));

    // The player was given no such skill here, so one is made from the table row, not owned and at
    // level 0. Without a row there is nothing to make, and 999 gives none and logs.
    auto made = db.GetSkillDB(401);
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->IsHave);
    EXPECT_EQ(made->Level, 0);
    EXPECT_FALSE(db.GetSkillDB(999));
    EXPECT_TRUE(LoggedLine("[Error] [GetSkillDB] Skill is null"));
}

// The smaller tables share the pattern of the larger ones: load, look up by id or group, and for
// costumes append from a delta.
TEST_F(UnitSkillTablesTest, CostumeKnightsBondRelicAndSymbolTables) {
    CostumeDataBase& costumes = CostumeDataBase::I();
    costumes.InitDataTable(StateFixture("costume.json"));
    auto of1001 = costumes.GetCostumeDatas(1001);
    ASSERT_EQ(of1001.size(), 2u);
    EXPECT_EQ(of1001[0].ID, 5001);
    EXPECT_EQ(of1001[1].ID, 5003);
    EXPECT_TRUE(costumes.GetCostumeDatas(1002).empty());
    // 5101 is named twice, and 5102 is named with a unit's type, so only 5101 may be added, and
    // only once.
    auto targets = Targets({{5101, EUtil::ItemType::CostumeItem},
                            {5101, EUtil::ItemType::CostumeItem},
                            {5102, EUtil::ItemType::UnitPiece}});
    costumes.InitUpdateDataTable(StateFixture("costumeUpdate.json"), targets);
    costumes.InitUpdateDataTable(StateFixture("costumeUpdate.json"), targets);
    EXPECT_EQ(costumes.GetCostumeData(5101)->UnitID, 1001);
    EXPECT_FALSE(costumes.GetCostumeData(5102));
    // Three costumes from the table file plus 5101, even after two passes of the delta.
    EXPECT_EQ(costumes.CostumeDatabase()->size(), 4u);

    // Loading a document without the costume sheet empties the table; the earlier rows, including
    // the appended one, are not kept.
    costumes.InitDataTable(Json(R"({"other": []})"));
    EXPECT_TRUE(costumes.GetCostumeDatas(1001).empty());

    KnightsBondDataBase& bond = KnightsBondDataBase::I();
    bond.InitDataTable(StateFixture("knightsBondSlotUnlockCondition.json"));
    EXPECT_EQ(bond.GetKnightBondData(2)->unlockCondition, KnightBondUnLock::KnightsRarity);
    EXPECT_EQ(bond.GetKnightBondDataList(1).size(), 2u);
    // The misspelt key is treated as a missing sheet: the load does not throw, and the lookup
    // simply finds nothing.
    bond.InitDataTable(Json(R"({"knightsBondSlotUnlockCondition": [{"slotId": 1, "slotType": 1,
        "unlockCondition": 1, "unlockConditionValue": 1, "priceType": 1, "price": 1}]})"));
    EXPECT_FALSE(bond.GetKnightBondData(1));  // the sheet key starts with a capital letter

    RelicDataBase::I().InitDataTable(StateFixture("relic.json"));
    EXPECT_EQ(RelicDataBase::I().GetRelicInfoData(2)->skillId, 302);

    SymbolDataBase::I().InitDataTable(StateFixture("symbol.json"));
    EXPECT_EQ(SymbolDataBase::I().GetSkillSymbolData(1000002)->openLevel, 10);
    EXPECT_FALSE(SymbolDataBase::I().GetSkillSymbolData(42));
    EXPECT_TRUE(LoggedLine("[Error] [GetSkillSymbolData] data is null, id : 42"));
}

// Checks the link from the tables to the localization, which reaches units, skills and costumes
// through itemTables().
TEST_F(UnitSkillTablesTest, RegistrationRoutesFilesAndNames) {
    // Registration comes before loading, so that the loaded files and the name lookups have tables
    // to go to.
    RegisterUnitSkillTables();
    LoadUnitAndSkillTables();
    auto name = qoLocalization::itemTables().unitMeta(1001);
    ASSERT_TRUE(name);
    // The lookup hands back the text key from the sheet, not a translated name.
    EXPECT_EQ(name->name, "Dat_Unit_1001");
    EXPECT_EQ(qoLocalization::itemTables().skill(301)->name, "Dat_Skill_301");
    EXPECT_EQ(qoLocalization::itemTables().costume(5001)->desc, "Dat_Costume_5001_Desc");
    EXPECT_FALSE(qoLocalization::itemTables().costume(1));
}

}  // namespace

}  // namespace unit_skill_tables_test
