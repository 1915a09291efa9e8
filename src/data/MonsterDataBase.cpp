/*
 * Reads the "monster" table document into typed rows and answers lookups on monsters, enemy
 * line-ups, AI settings, stage rules and auto-battle stages. Register ties the document to
 * InitDataTable, which turns each sheet into rows through the column tables and Read functions
 * here, gathers them in one local set and swaps that in at the end. The lookups then search the
 * loaded rows by predicate and hand back values, with an empty optional or vector when nothing
 * matches. Register also fills three hooks, through which the player state gets monster stats,
 * team modifiers and skill rarities without using the row types of this class.
 */
#include "data/MonsterDataBase.h"

#include <string>
#include <utility>

#include "base/RowReader.h"
#include "enums/BattleClientEnums.h"
#include "enums/UnitEnums.h"
#include "data/PveTableCells.h"
#include "data/ReadDataManager.h"
#include "data/TableRows.h"
#include "data/UnitStatColumns.h"
#include "diagnostics/Debug.h"
#include "data/StateServices.h"

using namespace pve_cells;
using BattleCommon::AiUtil::AiMagicNumber;
using BattleCommon::AiUtil::AiOption;
using BattleCommon::AiUtil::AIValueSet;

namespace {

constexpr std::string_view kMonsterTable = "MonsterDataBase";

// Turns a cell's text into an enum member and throws TableLoadError when the text matches none,
// naming the column, the text and the enum. A misspelt name thus never becomes a default value
// unnoticed.
template <base::NamedEnum E>
E EnumOf(std::string_view text, std::string_view column) {
    auto value = base::EnumParse<E>(text);
    if (!value)
        throw TableLoadError("column " + std::string(column) + ": '" + std::string(text) +
                             "' is no member of " + std::string(base::EnumTypeName<E>()));
    return *value;
}

// ---- "Monster" ----

using base::rows::Cell;
using base::rows::Col;

// Each entry ties a column name of the sheet to the field it fills, so a renamed column needs a
// change here and nowhere else in the unit reader. The columns type, job_Type and add_Skill are
// missing from the list because ReadMonsterUnit handles them itself.
const auto kMonsterUnitColumns = base::rows::Columns(
    Col("id", &UnitMetaData::ID), Col("name_Id", &UnitMetaData::NameID),
    Col("move_Pattern", &UnitMetaData::MovePattern), Col("move_Pattern_2", &UnitMetaData::MovePatternP2),
    Col<Cell::FlagNot0>("move_Jump", &UnitMetaData::MoveJump),
    Col<Cell::FlagNot0>("attack_Jump", &UnitMetaData::AttackJump),
    Col("normal_Skill", &UnitMetaData::nNormalSkill), Col("skill", &UnitMetaData::nSkill),
    Col("allAttack", &UnitMetaData::nAllAttack), Col("mesh_name", &UnitMetaData::MeshName),
    Col("icon", &UnitMetaData::Icon), Col("story", &UnitMetaData::StoryID),
    Col("rarity", &UnitMetaData::Rarity), Col("desc", &UnitMetaData::DescID));

// Reads the plain columns first, which creates the unit, and then sets the fields that need an
// enum name parsed or a list split.
UnitMetaData ReadMonsterUnit(const Row& r) {
    UnitMetaData u = kMonsterUnitColumns.Read<UnitMetaData>(r);
    u.Type = EnumOf<EUtil::UnitType>(TableCell::Column(r, "type").ToString(), "type");
    // JobType is held as a plain integer, hence the cast; the text is still checked against
    // UnitJobType before it.
    u.JobType = static_cast<int32_t>(EnumOf<EUtil::UnitJobType>(Str(r, "job_Type"), "job_Type"));
    // The column may be missing from the sheet, in which case AddUnitSkills keeps its default.
    // Once the column exists, its cell is read as a required list.
    if (r.HasField("add_Skill")) u.AddUnitSkills = RequiredIntList(r, "add_Skill");
    return u;
}

// The row's own "id" isn't bound here: it goes to UnitData.ID through the unit columns, and
// GetAIUnitStatData searches by that field. "originalId" is a separate value.
const auto kMonsterStatColumns = base::rows::Columns(
    Col("originalId", &AIMonsterStatData::OriginAiID), Col("power", &AIMonsterStatData::power),
    Col("size", &AIMonsterStatData::size), Col("addActionCount", &AIMonsterStatData::addActionCount),
    Col<Cell::NonEmpty>("apUpEle", &AIMonsterStatData::apUpEle),
    Col<Cell::NonEmpty>("hpUpEle", &AIMonsterStatData::hpUpEle),
    Col<Cell::NonEmpty>("apRTUpEle", &AIMonsterStatData::apRTUpEle),
    Col<Cell::NonEmpty>("hpRTUpEle", &AIMonsterStatData::hpRTUpEle),
    Col<Cell::NonEmpty>("apUpPer", &AIMonsterStatData::apUpPer),
    Col<Cell::NonEmpty>("hpUpPer", &AIMonsterStatData::hpUpPer),
    Col<Cell::NonEmpty>("apRTUpPer", &AIMonsterStatData::apRTUpPer),
    Col<Cell::NonEmpty>("hpRTUpPer", &AIMonsterStatData::hpRTUpPer));
// The monster's stat parts, in the same row.
const auto kMonsterBaseStatColumns =
    base::rows::Columns(Col("ap", &UnitStatData::apBase), Col("hp", &UnitStatData::hpBase),
                        Col("apUp", &UnitStatData::apUp), Col("hpUp", &UnitStatData::hpUp));
// Fills the same UnitStatRTData object as the shared combat columns in ReadMonsterStat, so the two
// lists together make up that part.
const auto kMonsterRTStatColumns = base::rows::Columns(
    Col("apRT", &UnitStatRTData::apBaseRT), Col("hpRT", &UnitStatRTData::hpBaseRT),
    Col("apRTUp", &UnitStatRTData::apUpRT), Col("hpRTUp", &UnitStatRTData::hpUpRT));

// Builds one monster from a single sheet row in five passes. UnitData is assigned whole, while the
// other passes write into parts of the same object, so each pass must leave alone the fields the
// others have set.
AIMonsterStatData ReadMonsterStat(const Row& r) {
    AIMonsterStatData m;
    m.UnitData = ReadMonsterUnit(r);
    kMonsterBaseStatColumns.Read(r, m.UnitStatData);
    kMonsterRTStatColumns.Read(r, m.UnitStatRTData);
    unit_stat_columns::kRTCombatColumns.Read(r, m.UnitStatRTData);
    kMonsterStatColumns.Read(r, m);
    return m;
}

const auto kSkillSetColumns = base::rows::Columns(
    Col("id", &AIMonsterSkillSet::ID), Col("seq", &AIMonsterSkillSet::Seq),
    Col("skill", &AIMonsterSkillSet::Skill), Col("skillLevel", &AIMonsterSkillSet::SkillLevel),
    Col("skillGrade", &AIMonsterSkillSet::SkillGrade), Col("rarity", &AIMonsterSkillSet::Rarity));

AIMonsterSkillSet ReadSkillSet(const Row& r) {
    return kSkillSetColumns.Read<AIMonsterSkillSet>(r);
}

// Several fields have names unlike their columns: "winCondition" fills ExpandRuleID, "gimmickId"
// fills AiGimmickID and "unit1" to "unit5", read in ReadLineUp, fill Monster1 to Monster5. Search
// for both names when you change one.
const auto kLineUpColumns = base::rows::Columns(
    Col("id", &AIMonsterData::ID), Col("rate", &AIMonsterData::Rate), Col("modAp", &AIMonsterData::modAp),
    Col("modHp", &AIMonsterData::modHp), Col("reward", &AIMonsterData::Reward),
    Col("rewardExp", &AIMonsterData::RewardExp), Col("skillSetId", &AIMonsterData::SkillSetId),
    Col("aiLevel", &AIMonsterData::AILevel), Col("aiID", &AIMonsterData::AIID),
    Col("MonsterEquipmentSetId", &AIMonsterData::MonsterEquipmentSetId), Col("map", &AIMonsterData::Map),
    Col("mapName", &AIMonsterData::mapName), Col("soundResource", &AIMonsterData::soundResource),
    Col("cameraOption", &AIMonsterData::cameraOption), Col("sceneName", &AIMonsterData::sceneName),
    Col("enemyName", &AIMonsterData::EnemyName), Col("gimmickId", &AIMonsterData::AiGimmickID),
    Col("winCondition", &AIMonsterData::ExpandRuleID),
    Col("autoBattleRewardId", &AIMonsterData::autoBattleRewardId), Col("symbolId", &AIMonsterData::SymbolId),
    Col("power", &AIMonsterData::Power), Col<Cell::Flag1>("uiBoss", &AIMonsterData::IsBoss));

AIMonsterData ReadLineUp(const Row& r) {
    AIMonsterData d = kLineUpColumns.Read<AIMonsterData>(r);
    // These arrays point at the numbered fields of d, so that one loop can fill all five places.
    // They are used up before d is returned and must not outlive it.
    int32_t* monsters[] = {&d.Monster1, &d.Monster2, &d.Monster3, &d.Monster4, &d.Monster5};
    int32_t* grades[] = {&d.Grade1, &d.Grade2, &d.Grade3, &d.Grade4, &d.Grade5};
    int32_t* levels[] = {&d.Level1, &d.Level2, &d.Level3, &d.Level4, &d.Level5};
    int32_t* poses[] = {&d.Pos1, &d.Pos2, &d.Pos3, &d.Pos4, &d.Pos5};
    for (int i = 0; i < 5; ++i) {
        // Columns count from 1 and the arrays from 0: i = 0 reads unit1, grade1, level1 and pos1
        // into Monster1, Grade1, Level1 and Pos1, and i = 4 reads the columns ending in 5.
        const std::string n = std::to_string(i + 1);
        *monsters[i] = Int(r, "unit" + n);
        *grades[i] = Int(r, "grade" + n);
        *levels[i] = Int(r, "level" + n);
        *poses[i] = Int(r, "pos" + n);
    }
    d.SkillInfos = Pieces(Str(r, "skillInfo"));
    return d;
}

// ---- "AI" ----

void AddAiSets(SSDataSheets& sheets, const SocketJSONObject::Ptr& doc) {
    SocketJSONObject::Ptr sheet = TableCell::Sheet(doc, "AI");
    // Without the sheet no AiDataSet list is added at all, whereas a sheet that exists but has no
    // rows adds an empty one.
    if (!sheet) return;
    // The sheet has one row per set, phase and option, so the rows are first merged by id here.
    // Sets can be checked for completeness only after the last row, which is why the published
    // list is built in a second pass.
    std::vector<AiDataSet> sets;
    TableCell::ForEachRow(sheet, "AI", [&](const Row& r, int) {
        const int32_t id = Int(r, "id");
        const int32_t phase = Int(r, "phase");
        const auto option = EnumInt<AiOption>(r, "aiOption");
        const AIValueSet values = BattleCommon::AiUtil::ReadAIValueSet(r);
        // The set is looked up again for each row, because push_back may move the vector's
        // elements and leave an older pointer dangling. It also means that rows of one set needn't
        // be adjacent: ids 7, 8, 7 give two sets, with the first and third row both in set 7.
        AiDataSet* set = nullptr;
        for (auto& s : sets)
            if (s.ID == id) {
                set = &s;
                break;
            }
        if (!set) {
            sets.push_back(AiDataSet{});
            set = &sets.back();
            set->ID = id;
        }
        // The dictionary carries the id as well as the set around it, and the two must agree.
        set->AiDataDictionary.ID = id;
        set->AiDataDictionary.Add(phase, option, values);
    });
    // A set that cannot play (a phase skipped, an option missing) is left out on its own; the
    // AI of a stage naming it then finds no set, as for an id the sheet never had.
    auto list = std::make_shared<std::vector<AiDataSet>>();
    // Sets keep the order in which their ids first appeared in the sheet. A rejected set is logged
    // and skipped, and the loop goes on with the rest.
    for (auto& set : sets) {
        if (set.AiDataDictionary.IsDataCorrect()) {
            list->push_back(std::move(set));
        } else {
            Debug::LogError("LocalDataTable, Load Fail : AI set " + std::to_string(set.ID) + " is left out");
        }
    }
    // Testing sets as well keeps this message for a sheet that really gave no rows. If there were
    // rows but every set was rejected, list is empty while sets is not, and the errors above have
    // already told why.
    if (list->empty() && sets.empty()) Debug::Log("[MonsterDataBase] sheet AI has no rows", DLogType::Log);
    sheets.Add<AiDataSet>(std::move(list));
}

// The sheet's "id" is stored as Count, the key by which GetAiRangeData finds the row.
const auto kRangeColumns = base::rows::Columns(
    Col("id", &AiRangeRateData::Count), Col("attack_card_range_rate", &AiRangeRateData::AttackCardRangeRate),
    Col("stun_card_range_rate", &AiRangeRateData::SturnCardRangeRate),
    Col("heal_card_range_rate", &AiRangeRateData::HealCardRangeRate),
    Col("buff_card_range_rate", &AiRangeRateData::BuffCardRangeRate),
    Col("debuff_card_range_rate", &AiRangeRateData::DebuffCardRangeRate),
    Col("defence_card_range_rate", &AiRangeRateData::DefenceCardRangeRate));

AiRangeRateData ReadRange(const Row& r) {
    return kRangeColumns.Read<AiRangeRateData>(r);
}

AiPVPRangeData ReadPvpRange(const Row& r) {
    // The values are matched to the fields by position, so the order here must follow the
    // declaration of AiPVPRangeData.
    return AiPVPRangeData{Int(r, "id"), Int(r, "arena_rank"), Int(r, "minID"), Int(r, "maxID")};
}

const auto kPveRangeColumns = base::rows::Columns(
    Col("id", &AiPVERangeData::ID), Col("leaderId", &AiPVERangeData::LeaderID),
    Col("winConditionId", &AiPVERangeData::WinCondition), Col("aiId", &AiPVERangeData::AiID));

AiPVERangeData ReadPveRange(const Row& r) {
    return kPveRangeColumns.Read<AiPVERangeData>(r);
}

// Reads three families of nine rates each. Column names are put together from a prefix, a letter
// for the side and a step number, while the target fields are listed by hand in the same order.
AiFormationData ReadFormation(const Row& r) {
    AiFormationData d;
    d.ID = Int(r, "id");
    d.JobType = EnumInt<EUtil::UnitJobType>(r, "jobtype");
    struct Group {
        std::string_view prefix;
        std::string_view up;    // "T" or "P"
        std::string_view down;  // "B" or "M"
        std::array<float*, 9> fields;
    };
    // The nine fields run from step 4 down to 1 on the upper side, then 0, then 4 down to 1 on the
    // lower side. This order must match the columns array below, since nothing but the index links
    // them; a swapped pair would load without any error into the wrong rates.
    const Group groups[] = {
        {"atkRate",
         "T",
         "B",
         {&d.atkRate_t4, &d.atkRate_t3, &d.atkRate_t2, &d.atkRate_t1, &d.atkRate_0, &d.atkRate_b4,
          &d.atkRate_b3, &d.atkRate_b2, &d.atkRate_b1}},
        {"mnMoveRate",
         "T",
         "B",
         {&d.mnMoveRate_t4, &d.mnMoveRate_t3, &d.mnMoveRate_t2, &d.mnMoveRate_t1, &d.mnMoveRate_0,
          &d.mnMoveRate_b4, &d.mnMoveRate_b3, &d.mnMoveRate_b2, &d.mnMoveRate_b1}},
        {"advRate",
         "P",
         "M",
         {&d.advRate_p4, &d.advRate_p3, &d.advRate_p2, &d.advRate_p1, &d.advRate_0, &d.advRate_m4,
          &d.advRate_m3, &d.advRate_m2, &d.advRate_m1}},
    };
    for (const Group& g : groups) {
        const std::string p(g.prefix);
        // For the prefix "atkRate" index 0 is "atkRateT4", index 4 is "atkRate0" and index 8 is
        // "atkRateB1". For "advRate" the same places are "advRateP4", "advRate0" and "advRateM1".
        const std::string columns[9] = {p + std::string(g.up) + "4",
                                        p + std::string(g.up) + "3",
                                        p + std::string(g.up) + "2",
                                        p + std::string(g.up) + "1",
                                        p + "0",
                                        p + std::string(g.down) + "4",
                                        p + std::string(g.down) + "3",
                                        p + std::string(g.down) + "2",
                                        p + std::string(g.down) + "1"};
        for (int i = 0; i < 9; ++i) *g.fields[i] = Float(r, columns[i]);
    }
    // Only the first of the five columns is tested. A sheet that has it is expected to have the
    // other four too; a sheet without it leaves all five fields at their defaults.
    if (r.HasField("noTargetDiff0")) {
        d.noTargetDiff0 = Float(r, "noTargetDiff0");
        d.noTargetDiff1 = Float(r, "noTargetDiff1");
        d.noTargetDiff2 = Float(r, "noTargetDiff2");
        d.noTargetDiff3 = Float(r, "noTargetDiff3");
        d.noTargetDiff4 = Float(r, "noTargetDiff4");
    }
    return d;
}

MonsterEquipmentSetData ReadEquipmentSet(const Row& r) {
    MonsterEquipmentSetData d;
    d.ID = Int(r, "id");
    d.jobType = EnumInt<EUtil::UnitJobType>(r, "jobType");
    // The position in this array gives meaning to the column number: equip1 is Attack, equip2
    // Defense, equip3 Accessory1 and equip4 Accessory2.
    const EUtil::EquipmentType types[] = {EUtil::EquipmentType::Attack, EUtil::EquipmentType::Defense,
                                          EUtil::EquipmentType::Accessory1, EUtil::EquipmentType::Accessory2};
    for (int i = 0; i < 4; ++i) {
        const int32_t id = Int(r, "equip" + std::to_string(i + 1));
        // An id of 0 or below means no equipment, so no entry is made and GetEquipmentIdFromType
        // later answers 0 for that type.
        if (id > 0) d.equipmentList.Set(types[i], id);
    }
    return d;
}

const auto kAutoBattleMonsterColumns = base::rows::Columns(
    Col("id", &AutoBattleMonsterData::id), Col("map", &AutoBattleMonsterData::map),
    Col("mapName", &AutoBattleMonsterData::mapName),
    Col("cameraOption", &AutoBattleMonsterData::cameraOption),
    Col("background", &AutoBattleMonsterData::background), Col("damageMin", &AutoBattleMonsterData::min),
    Col("damageMax", &AutoBattleMonsterData::max),
    Col("soundResource", &AutoBattleMonsterData::soundResource));

AutoBattleMonsterData ReadAutoBattleMonster(const Row& r) {
    // The list column is read apart from the others, since it needs splitting into integers.
    AutoBattleMonsterData d = kAutoBattleMonsterColumns.Read<AutoBattleMonsterData>(r);
    d.monsterList = IntList(r, "monsterList");
    return d;
}

// Gives the decimal digit at a place counted from the right, starting at 0: Digit(110203, 4)
// divides four times to 11 and returns 1. Places beyond the number's length give 0.
int32_t Digit(int32_t num, int32_t digitCount) {
    for (int32_t i = 0; i < digitCount; ++i) num /= 10;
    return num % 10;
}

}  // namespace

// ---- rows --------------------------------------------------------------------------------------

std::array<AIMonsterData::Slot, 5> AIMonsterData::Slots() const {
    // Returns all five places in order, without leaving out any by its monster id, so index i
    // always belongs to the fields numbered i + 1.
    return {{{Monster1, Grade1, Level1, Pos1},
             {Monster2, Grade2, Level2, Pos2},
             {Monster3, Grade3, Level3, Pos3},
             {Monster4, Grade4, Level4, Pos4},
             {Monster5, Grade5, Level5, Pos5}}};
}

int32_t MonsterEquipmentSetData::GetEquipmentIdFromType(EUtil::EquipmentType type) const {
    // A type with no entry gives 0, which can't be mistaken for a stored id because
    // ReadEquipmentSet keeps only ids above 0.
    const int32_t* id = equipmentList.Find(type);
    return id ? *id : 0;
}

std::vector<int32_t> MonsterEquipmentSetData::GetEquipmentOptionListFromType(EUtil::EquipmentType) const {
    return {};
}

// ---- loading -----------------------------------------------------------------------------------

void MonsterDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    // All sheets are collected in this local object and go live in the single ReplaceDataTable
    // call at the end. An exception that leaves one of the steps before it therefore skips the
    // replacement, and lookups never see half of the new tables.
    SSDataSheets sheets;
    AddSheet<AIMonsterStatData>(kMonsterTable, sheets, jData, "Monster", ReadMonsterStat);
    AddSheet<AIMonsterSkillSet>(kMonsterTable, sheets, jData, "Monster_SkillSet", ReadSkillSet);
    AddSheet<AIMonsterData>(kMonsterTable, sheets, jData, "AI_Monster", ReadLineUp);
    AddAiSets(sheets, jData);
    AddSheet<AiRangeRateData>(kMonsterTable, sheets, jData, "AiRange", ReadRange);
    AddSheet<AiPVPRangeData>(kMonsterTable, sheets, jData, "PVPAiRange", ReadPvpRange);
    // The rows for the stage rules and the win condition groups come from the monster_sheets
    // helpers, but land in the same set and are replaced together with the rest.
    monster_sheets::AddStageRuleSheets(sheets, jData);
    AddSheet<AiPVERangeData>(kMonsterTable, sheets, jData, "PVEAiRange", ReadPveRange);
    AddSheet<AiFormationData>(kMonsterTable, sheets, jData, "PVEAiFormation", ReadFormation);
    monster_sheets::AddWinConditionGroupSheet(sheets, jData);
    AddSheet<MonsterEquipmentSetData>(kMonsterTable, sheets, jData, "MonsterEquipmentSet", ReadEquipmentSet);
    AddSheet<AutoBattleMonsterData>(kMonsterTable, sheets, jData, "autoBattleMonster", ReadAutoBattleMonster);
    ReplaceDataTable(std::move(sheets));
}

// ---- lookups -----------------------------------------------------------------------------------

template <class Row, class Pred>
std::optional<Row> MonsterDataBase::First(Pred pred) const {
    // The optional holds a Row by value rather than a pointer into the table, so callers needn't
    // care when the table is replaced. For rows with vectors or maps this costs a copy on each
    // call.
    return table_rows::FirstRow<Row>(*this, pred);
}

template <class Row, class Pred>
std::vector<Row> MonsterDataBase::All(Pred pred) const {
    return table_rows::AllRows<Row>(*this, pred);
}

std::optional<AIMonsterData> MonsterDataBase::GetAIUnitData(int32_t id) const {
    // The id is that of a line-up from "AI_Monster", not of a single monster; for one monster's
    // stats use GetAIUnitStatData. A miss is logged here and returned as an empty optional.
    auto row = First<AIMonsterData>([&](const AIMonsterData& r) { return r.ID == id; });
    if (!row) Debug::Log("[GetAIUnitData] data is null, ID : " + std::to_string(id), DLogType::Log);
    return row;
}

std::optional<AIMonsterStatData> MonsterDataBase::GetAIUnitStatData(int32_t id) const {
    return First<AIMonsterStatData>([&](const AIMonsterStatData& r) { return r.UnitData.ID == id; });
}

std::optional<AIMonsterSkillSet> MonsterDataBase::GetAISkillSetData(int32_t id) const {
    // A set spans several rows that share an id and differ in Seq. This returns one of them
    // whatever its Seq; GetAISkillSetDataSeq picks an exact one and GetAISkillSetDatas returns
    // them all.
    return First<AIMonsterSkillSet>([&](const AIMonsterSkillSet& r) { return r.ID == id; });
}

std::optional<AIMonsterSkillSet> MonsterDataBase::GetAISkillSetDataSeq(int32_t id, int32_t seq) const {
    return First<AIMonsterSkillSet>([&](const AIMonsterSkillSet& r) { return r.ID == id && r.Seq == seq; });
}

std::vector<AIMonsterSkillSet> MonsterDataBase::GetAISkillSetDatas(int32_t id) const {
    return All<AIMonsterSkillSet>([&](const AIMonsterSkillSet& r) { return r.ID == id; });
}

std::optional<AIMonsterSkillSet> MonsterDataBase::GetAISkillData(int32_t SkillId) const {
    // Searches by skill id across all sets. When several sets hold the skill, the level, grade and
    // rarity come from the one row found, so they needn't fit a particular monster.
    return First<AIMonsterSkillSet>([&](const AIMonsterSkillSet& r) { return r.Skill == SkillId; });
}

EUtil::Rarity MonsterDataBase::GetAISkillRarity(int32_t id, int32_t skillID) const {
    auto row = First<AIMonsterSkillSet>(
        [&](const AIMonsterSkillSet& r) { return r.ID == id && r.Skill == skillID; });
    // A skill missing from the set also reads as Normal, so the result can't tell whether the
    // skill was found.
    return row ? row->Rarity : EUtil::Rarity::Normal;
}

int32_t MonsterDataBase::GetPvEAIUserSkillGroupData(int32_t nGroupID, int32_t seq) const {
    auto row = GetAISkillSetDataSeq(nGroupID, seq);
    // Returns -1 when the group has no row with this seq, so check for it before using the result
    // as a skill id.
    return row ? row->Skill : -1;
}

std::optional<AiDataSet> MonsterDataBase::GetAiSetData(int32_t id) const {
    return First<AiDataSet>([&](const AiDataSet& r) { return r.ID == id; });
}

std::optional<AiDataSet> MonsterDataBase::GetAiSetData(const std::vector<AiDataSet>& list, int32_t id) {
    // Searches the list the caller passes in, not the loaded table, and returns a copy of the
    // first match.
    for (const AiDataSet& set : list)
        if (set.ID == id) return set;
    return std::nullopt;
}

std::optional<AiRangeRateData> MonsterDataBase::GetAiRangeData(int32_t count) const {
    return First<AiRangeRateData>([&](const AiRangeRateData& r) { return r.Count == count; });
}

std::optional<AiPVPRangeData> MonsterDataBase::GetAiPVPRangeData(int32_t arenaRank) const {
    return First<AiPVPRangeData>([&](const AiPVPRangeData& r) { return r.ArenaRank == arenaRank; });
}

std::optional<AiFormationData> MonsterDataBase::GetAiFormationData(EUtil::UnitJobType jobType) const {
    auto row = First<AiFormationData>([&](const AiFormationData& r) { return r.JobType == jobType; });
    if (!row)
        Debug::Log("[GetAiFormationData] Not Found, jobType : " + base::EnumToString(jobType), DLogType::Log);
    return row;
}

std::optional<MonsterEquipmentSetData> MonsterDataBase::GetMonsterEquipmentSetData(
    int32_t id, EUtil::UnitJobType jobType) const {
    // Both keys are needed: the same set id can appear once per job type with different equipment.
    return First<MonsterEquipmentSetData>(
        [&](const MonsterEquipmentSetData& r) { return r.ID == id && r.jobType == jobType; });
}

std::optional<AutoBattleMonsterData> MonsterDataBase::GetAutoBattleMonster(int32_t LastID) const {
    return First<AutoBattleMonsterData>([&](const AutoBattleMonsterData& r) { return r.id == LastID; });
}

void MonsterDataBase::GetAutoBattleRewardIndex(int32_t autoBattleRewardID, int32_t targetID, int32_t& index,
                                               int32_t& maxIndex) const {
    // Both outputs are set before the table is looked at, so they are 0 even when no line-up list
    // is loaded.
    index = 0;
    maxIndex = 0;
    auto list = MonsterDatas();
    if (!list) return;
    // Counts the rows of one reward group in table order and notes the target's place among them,
    // from 0. If the group's ids are 10, 11 and 12 and the target is 11, index is 1 and maxIndex
    // is 3, so maxIndex is a count and not the last index. A target outside the group leaves index
    // at 0, the same as the first row.
    for (const AIMonsterData& row : *list) {
        if (row.autoBattleRewardId != autoBattleRewardID) continue;
        if (row.ID == targetID) index = maxIndex;
        ++maxIndex;
    }
}

std::string MonsterDataBase::GetAutoBattleLastClearStageStr(int32_t rewardId) const {
    // Keeps the id of the last matching row in table order, which is the highest id only if the
    // sheet is sorted that way. No player progress is read here. Without a match n stays 0 and the
    // text is "0-0".
    int32_t n = 0;
    if (auto list = MonsterDatas())
        for (const AIMonsterData& row : *list)
            if (row.autoBattleRewardId == rewardId) n = row.ID;
    // The chapter is taken from the two digits at places 5 and 4, the stage from the last two;
    // places 3 and 2 are ignored. For 110203 that gives chapter 11 and stage 3, so "11-3", with no
    // leading zero.
    const int32_t chapter = 10 * Digit(n, 5) + Digit(n, 4);
    const int32_t stage = 10 * Digit(n, 1) + Digit(n, 0);
    return std::to_string(chapter) + "-" + std::to_string(stage);
}

// ---- stage rules --------------------------------------------------------------------------------

std::optional<AiExpandRuleData> MonsterDataBase::GetAIExpandRuleData(int32_t id) const {
    return First<AiExpandRuleData>([&](const AiExpandRuleData& r) { return r.ID == id; });
}

std::vector<AiWinConditionGroup> MonsterDataBase::GetAiWinConditionGroups(int32_t groupId) const {
    return All<AiWinConditionGroup>(
        [&](const AiWinConditionGroup& r) { return r.WinConditionGroupId == groupId; });
}

bool MonsterDataBase::ContainsStageGimmickDatas(int32_t id) const {
    return First<StageGimmickData>([&](const StageGimmickData& r) { return r.ID == id; }).has_value();
}

std::vector<StageGimmickData> MonsterDataBase::GetStageGimmickDatas(int32_t id) const {
    return All<StageGimmickData>([&](const StageGimmickData& r) { return r.ID == id; });
}

std::vector<AiGimmickConversationData> MonsterDataBase::GetGimmickConversationDatas(int32_t id) const {
    return All<AiGimmickConversationData>(
        [&](const AiGimmickConversationData& r) { return r.ConverSationID == id; });
}

std::optional<AiGimmickSkillData> MonsterDataBase::GetGimmickSkillData(int32_t id) const {
    auto row = First<AiGimmickSkillData>([&](const AiGimmickSkillData& r) { return r.ID == id; });
    if (!row) Debug::Log("[GetGimmickSkillData] Not Found, id : " + std::to_string(id), DLogType::Log);
    return row;
}

std::optional<AiGimmickData> MonsterDataBase::GetAiGimmickData(int32_t id) const {
    return First<AiGimmickData>([&](const AiGimmickData& r) { return r.ID == id; });
}

std::vector<AiGimmickData> MonsterDataBase::GetAiGimmickDatas(int32_t id) const {
    return All<AiGimmickData>([&](const AiGimmickData& r) { return r.ID == id; });
}

std::optional<AiGimickTurnData> MonsterDataBase::GetAiGimmickTurnData(int32_t id, int32_t turn) const {
    // Only the single row that GetAiGimmickData finds is searched for the turn. If the id has more
    // rows, their turns are not considered here; GetAiGimmickDatas returns those rows.
    auto row = GetAiGimmickData(id);
    if (!row) return std::nullopt;
    auto it = row->TurnData.find(turn);
    if (it == row->TurnData.end()) return std::nullopt;
    return it->second;
}

// ---- registration --------------------------------------------------------------------------------

void MonsterDataBase::Register() {
    // The receiver fetches the instance when a document arrives, not at registration, so nothing
    // is loaded by calling Register.
    ReadDataManager::RegisterTableReceiver("monster",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
    auto& hooks = qoDB::StateServices::hooks();
    hooks.monsterStat = [](int32_t monsterId) -> std::optional<qoDB::StateServices::MonsterStatRow> {
        // The instance is tested before I() is used, so a hook called when there is none answers
        // with an empty optional, just as for an unknown id. The other two hooks do the same.
        if (!HasInstance()) return std::nullopt;
        auto row = I().GetAIUnitStatData(monsterId);
        if (!row) return std::nullopt;
        // Copies the row field by field into the player state's own type. A stat added to
        // AIMonsterStatData reaches the player state only if it's copied here too; only the
        // UnitStatRTData part goes over whole.
        qoDB::StateServices::MonsterStatRow m;
        m.ID = row->UnitData.ID;
        m.Rarity = row->UnitData.Rarity;
        m.apBase = row->UnitStatData.apBase;
        m.hpBase = row->UnitStatData.hpBase;
        m.apUp = row->UnitStatData.apUp;
        m.hpUp = row->UnitStatData.hpUp;
        m.statRT = row->UnitStatRTData;
        m.apUpEle = row->apUpEle;
        m.hpUpEle = row->hpUpEle;
        m.apUpPer = row->apUpPer;
        m.hpUpPer = row->hpUpPer;
        m.apRTUpEle = row->apRTUpEle;
        m.hpRTUpEle = row->hpRTUpEle;
        m.apRTUpPer = row->apRTUpPer;
        m.hpRTUpPer = row->hpRTUpPer;
        return m;
    };
    hooks.monsterTeam = [](int32_t aiId) -> std::optional<qoDB::StateServices::MonsterTeamRow> {
        if (!HasInstance()) return std::nullopt;
        auto row = I().GetAIUnitData(aiId);
        if (!row) return std::nullopt;
        // Filled by position, attack modifier first and then health, so the order must match the
        // fields of MonsterTeamRow.
        return qoDB::StateServices::MonsterTeamRow{row->modAp, row->modHp};
    };
    hooks.monsterSkillRarity = [](int32_t skillId) -> std::optional<EUtil::Rarity> {
        if (!HasInstance()) return std::nullopt;
        // Takes the rarity from whichever set row GetAISkillData finds for the skill. Unlike
        // GetAISkillRarity, an unknown skill gives an empty optional here and not Normal.
        auto row = I().GetAISkillData(skillId);
        if (!row) return std::nullopt;
        return row->Rarity;
    };
}
