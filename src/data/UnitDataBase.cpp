/*
 * Turns the sheets of the unit table into typed rows, merges the later delta into them and answers
 * lookups by scanning them. Column lists near the top pair cell names with struct fields, and a
 * small reader per row type applies its list. InitDataTable collects all the sheets before it
 * swaps them in, while InitUpdateDataTable appends to the unit list already stored. Two pieces of
 * state are shared: the sheet store and LeaderUnitMetaDatabase, which is filled from the same rows
 * but lives outside the store. Most lookups go through First or FindUnitMetaData, which answer
 * with nothing instead of creating the instance.
 */
#include "data/UnitDataBase.h"

#include <algorithm>

#include "base/CSharpMath.h"
#include "base/RowReader.h"
#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "data/ReadDataManager.h"
#include "data/TableCellRules.h"
#include "data/UnitStatColumns.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "data/ActiveTargetData.h"
#include "data/StateServices.h"

using namespace table_cells;

// ---- reading ------------------------------------------------------------------------------------------

using base::rows::Cell;
using base::rows::Col;
using base::rows::Opt;

// UnitSexType, UnitRaceType and AddUnitSkills have no column here, so this list takes nothing from
// the sheet for them. A new field of the struct needs its own entry before it can hold table data.
const auto kUnitRowColumns = base::rows::Columns(
    Col("id", &UnitMetaData::ID), Col("nameId", &UnitMetaData::NameID), Col("type", &UnitMetaData::Type),
    Col("statId", &UnitMetaData::StatID), Opt("statRTId", &UnitMetaData::StatRTID),
    Col("jobType", &UnitMetaData::JobType), Col("movePattern", &UnitMetaData::MovePattern),
    Col("movePatternP2", &UnitMetaData::MovePatternP2),
    Col<Cell::TrueOnly>("moveJump", &UnitMetaData::MoveJump),
    Col<Cell::TrueOnly>("attackJump", &UnitMetaData::AttackJump),
    Col("normalSkill", &UnitMetaData::nNormalSkill), Col("skill", &UnitMetaData::nSkill),
    Col("allAttack", &UnitMetaData::nAllAttack), Col("upgradeId", &UnitMetaData::nGradeAbilityID),
    Col("meshName", &UnitMetaData::MeshName), Col("icon", &UnitMetaData::Icon),
    Col("storyId", &UnitMetaData::StoryID), Col("userTalkLink", &UnitMetaData::UserTalkLink),
    Col("mainContents", &UnitMetaData::MainContents), Col("desc", &UnitMetaData::DescID),
    Col("rarity", &UnitMetaData::Rarity), Col("elevateId", &UnitMetaData::ElevateId),
    Col<Cell::Flag1>("combineOn", &UnitMetaData::CombineOn), Col("obtainBg", &UnitMetaData::ObtainBg),
    Col("maxUpgrade", &UnitMetaData::MaxUpgrade), Opt("arenaGrade", &UnitMetaData::ArenaGrade));

// Reads the rows of both "unit" and "unitUpdate", so a column added as required must be present in
// the delta sheet as well.
UnitMetaData UnitDataBase::ReadUnitRow(const SocketJSONObject& r) {
    return kUnitRowColumns.Read<UnitMetaData>(r);
}

namespace {

const auto kAttackTypeColumns = base::rows::Columns(
    Col("id", &UnitAttackTypeMetaData::ID), Col("nameId", &UnitAttackTypeMetaData::NameID),
    Col("icon", &UnitAttackTypeMetaData::Icon), Col("moveDesc", &UnitAttackTypeMetaData::moveDesc),
    Col("attackDesc", &UnitAttackTypeMetaData::attackDesc));

UnitAttackTypeMetaData ReadAttackType(const SocketJSONObject& r) {
    return kAttackTypeColumns.Read<UnitAttackTypeMetaData>(r);
}

// GetUnitStatData matches "id"; "keyId" is stored but no lookup here searches by it.
const auto kUnitStatColumns = base::rows::Columns(
    Col("id", &UnitStatData::ID), Col("keyId", &UnitStatData::KeyID), Col("apBase", &UnitStatData::apBase),
    Col("hpBase", &UnitStatData::hpBase), Col("apUp", &UnitStatData::apUp), Col("hpUp", &UnitStatData::hpUp));

UnitStatData ReadUnitStat(const SocketJSONObject& r) {
    return kUnitStatColumns.Read<UnitStatData>(r);
}

// The "ap" and "hp" cells are left out on purpose: ReadUnitElevate reads them itself, as integers,
// into staticAp and staticHp.
const auto kUnitElevateColumns = base::rows::Columns(
    Col("id", &UnitElevateData::id), Col("grade", &UnitElevateData::grade),
    Col("nextGrade", &UnitElevateData::nextGrade), Col("pieceNum", &UnitElevateData::pieceNum),
    Col("gold", &UnitElevateData::gold), Col("apIncrease", &UnitElevateData::apIncrease),
    Col("hpIncrease", &UnitElevateData::hpIncrease), Col("limitLevel", &UnitElevateData::limitLevel));

UnitElevateData ReadUnitElevate(const SocketJSONObject& r) {
    UnitElevateData d = kUnitElevateColumns.Read<UnitElevateData>(r);
    // Integer cells kept as floats: a fractional flat bonus is a broken table.
    d.staticAp = static_cast<float>(TableCell::Int(r, "ap"));
    // A float holds every whole number exactly only up to 16,777,216; a larger cell may be rounded
    // by the cast.
    d.staticHp = static_cast<float>(TableCell::Int(r, "hp"));
    return d;
}

// Each row is one step from grade to nextGrade within the group given by id. GetUpGradeData enters
// the step by its start, GetPrevUpGradeData by its end, so both columns serve as keys.
const auto kUnitUpgradeColumns = base::rows::Columns(
    Col("id", &UnitUpgradeData::ID), Col("keyId", &UnitUpgradeData::KeyID),
    Col("type", &UnitUpgradeData::Type), Col("grade", &UnitUpgradeData::Grade),
    Col("nextGrade", &UnitUpgradeData::NextGrade), Col("pieceNum", &UnitUpgradeData::PieceNum),
    Col("upItemId", &UnitUpgradeData::UpItemId), Col("upItemNum", &UnitUpgradeData::UpItemNum),
    Col("upItemId2", &UnitUpgradeData::UpItemId2), Col("upItemNum2", &UnitUpgradeData::UpItemNum2),
    Col("gold", &UnitUpgradeData::Gold), Col("bonusBox", &UnitUpgradeData::BonusBox),
    Col("rewardExp", &UnitUpgradeData::RewardExp));

UnitUpgradeData ReadUnitUpgrade(const SocketJSONObject& r) {
    return kUnitUpgradeColumns.Read<UnitUpgradeData>(r);
}

// Several cell names differ from their fields, such as "obtainUnit" for GetUnit and
// "title01_voice" for Title, so match them by this list and not by spelling. The "wait" cell is
// missing here because it holds a list, which ReadStory reads separately.
const auto kStoryColumns = base::rows::Columns(
    Col("id", &UnitStoryMetaData::ID), Col("storyDetail", &UnitStoryMetaData::StoryDetail),
    Col("skill01", &UnitStoryMetaData::Skill01), Col("die", &UnitStoryMetaData::Die),
    Col("upgrade_voice", &UnitStoryMetaData::Upgrade), Col("attack_voice", &UnitStoryMetaData::Attack),
    Col("damage_voice", &UnitStoryMetaData::Damage), Col("obtainUnit", &UnitStoryMetaData::GetUnit),
    Col("obtainUnitSub", &UnitStoryMetaData::GetUnitSub), Col("cv", &UnitStoryMetaData::CV),
    Col("storySummary", &UnitStoryMetaData::StorySummary),
    Col("dispatch_voice", &UnitStoryMetaData::DisPatch), Col("title01_voice", &UnitStoryMetaData::Title),
    Col("summonLobby", &UnitStoryMetaData::SummonLobby),
    Col("summonFormation", &UnitStoryMetaData::SummonFormation));

UnitStoryMetaData ReadStory(const SocketJSONObject& r) {
    UnitStoryMetaData d = kStoryColumns.Read<UnitStoryMetaData>(r);
    d.Wait = List(r, "wait");
    return d;
}

const auto kStatRTColumns = base::rows::Columns(
    Col("keyId", &UnitStatRTData::KeyID), Col("id", &UnitStatRTData::ID),
    Col("grade", &UnitStatRTData::Grade), Col("apBaseRT", &UnitStatRTData::apBaseRT),
    Col("hpBaseRT", &UnitStatRTData::hpBaseRT), Col("apUpRT", &UnitStatRTData::apUpRT),
    Col("hpUpRT", &UnitStatRTData::hpUpRT));

UnitStatRTData ReadStatRT(const SocketJSONObject& r) {
    UnitStatRTData d = kStatRTColumns.Read<UnitStatRTData>(r);
    // The second read fills the combat fields of the same struct. Their columns come from a list
    // in UnitStatColumns.h, so a change there changes this sheet's reading too.
    unit_stat_columns::kRTCombatColumns.Read(r, d);
    return d;
}

// Rarity, grade and level together form the key GetUnitPower searches by.
const auto kUnitPowerColumns =
    base::rows::Columns(Col("rarity", &UnitPowerData::Rarity), Col("grade", &UnitPowerData::Grade),
                        Col("level", &UnitPowerData::Level), Col("apPower", &UnitPowerData::APPower),
                        Col("hpPower", &UnitPowerData::HPPower));

UnitPowerData ReadUnitPower(const SocketJSONObject& r) {
    return kUnitPowerColumns.Read<UnitPowerData>(r);
}

const auto kNatureColumns = base::rows::Columns(
    Col("id", &UnitNatureData::id), Col("natureSex", &UnitNatureData::natureSex),
    Col("natureAge", &UnitNatureData::natureAge), Col("natureNation", &UnitNatureData::natureNation),
    Col<Cell::Name>("natureRace", &UnitNatureData::natureRace),
    Col<Cell::Name>("naturePersonality", &UnitNatureData::naturePersonality));

UnitNatureData ReadNature(const SocketJSONObject& r) {
    return kNatureColumns.Read<UnitNatureData>(r);
}

const auto kPowerConstantColumns = base::rows::Columns(
    Col("id", &UnitPowerConstantData::Id), Col("jobType", &UnitPowerConstantData::JobType),
    Col("apC", &UnitPowerConstantData::apC), Col("hpC", &UnitPowerConstantData::hpC));

UnitPowerConstantData ReadPowerConstant(const SocketJSONObject& r) {
    return kPowerConstantColumns.Read<UnitPowerConstantData>(r);
}

// Lookups go by level, not by id.
const auto kPvpRevisionColumns =
    base::rows::Columns(Col("id", &PVPStatRevisionData::ID), Col("level", &PVPStatRevisionData::Level),
                        Col("apRev", &PVPStatRevisionData::ApRev), Col("hpRev", &PVPStatRevisionData::HpRev));

PVPStatRevisionData ReadPvpRevision(const SocketJSONObject& r) {
    return kPvpRevisionColumns.Read<PVPStatRevisionData>(r);
}

// The pair of revType and jobType is what GetRTStatRevisionDatas matches; the id takes no part.
const auto kRtRevisionColumns =
    base::rows::Columns(Col("id", &RTStatRevisionData::ID), Col("revType", &RTStatRevisionData::RevType),
                        Col("jobType", &RTStatRevisionData::JobType),
                        Col("apRev", &RTStatRevisionData::ApRev), Col("hpRev", &RTStatRevisionData::HpRev));

RTStatRevisionData ReadRtRevision(const SocketJSONObject& r) {
    return kRtRevisionColumns.Read<RTStatRevisionData>(r);
}

// Keeps the first LEADER row seen for an id. A later row with the same id is dropped even if its
// other cells differ, so a delta does not refresh a leader that is already listed.
void AddLeader(std::vector<UnitMetaData>& leaders, const UnitMetaData& row) {
    if (row.Type != EUtil::UnitType::LEADER) return;
    // A delta is applied at every login, lobby and summon-list reply: keep one entry per unit.
    for (const auto& l : leaders)
        if (l.ID == row.ID) return;
    leaders.push_back(row);
}

}  // namespace

// ---- loading ------------------------------------------------------------------------------------------

void UnitDataBase::Delete() {
    SSDataBase<UnitDataBase>::Delete();
    // The leader list is a member of this class and not a stored sheet, so it has to be emptied
    // here or old leaders would still answer IsLeaderUnit.
    LeaderUnitMetaDatabase.clear();
}

// The "unit" sheet is read apart from the others because its rows must also yield the leaders.
// Both results are built in locals, so an exception from any reader leaves the stored sheets and
// the leader list as they were.
void UnitDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    std::vector<UnitMetaData> leaders;
    if (auto units = ReadSheet<UnitMetaData>(jData, "unit", ReadUnitRow)) {
        // The outer dereference opens the optional (sheet present), the inner one the list. This
        // has to come before the next line, which moves the list pointer away.
        for (const auto& row : **units) AddLeader(leaders, row);
        sheets.Add<UnitMetaData>(std::move(*units));
    }
    // The row type given here is also the type the lookups ask the store for, so it must agree
    // with the one used in First or GetDataList.
    AddSheet<UnitAttackTypeMetaData>(sheets, jData, "unitAttackType", ReadAttackType);
    AddSheet<UnitStatData>(sheets, jData, "unitStat", ReadUnitStat);
    AddSheet<UnitElevateData>(sheets, jData, "unitElevate", ReadUnitElevate);
    AddSheet<UnitUpgradeData>(sheets, jData, "unitUpgrade", ReadUnitUpgrade);
    AddSheet<UnitStoryMetaData>(sheets, jData, "unitStory", ReadStory);
    AddSheet<UnitStatRTData>(sheets, jData, "unitStatRT", ReadStatRT);
    AddSheet<UnitPowerData>(sheets, jData, "unitPower", ReadUnitPower);
    AddSheet<UnitNatureData>(sheets, jData, "unitNature", ReadNature);
    AddSheet<UnitPowerConstantData>(sheets, jData, "unitPowerConstant", ReadPowerConstant);
    AddSheet<PVPStatRevisionData>(sheets, jData, "PVPStatRevision", ReadPvpRevision);
    AddSheet<RTStatRevisionData>(sheets, jData, "RTStatRevision", ReadRtRevision);
    // Nothing is stored until every sheet has read: a broken file leaves the table as it was.
    ReplaceDataTable(std::move(sheets));
    // Replaces the list whole, also with an empty one when the document has no "unit" sheet.
    // Leaders that came from an earlier delta are gone until a delta is applied again.
    LeaderUnitMetaDatabase = std::move(leaders);
}

// Works on the stored list in place. Leader rows are taken in whatever the targets say, while the
// unit sheet gains just the rows that an active target names. Without the delta sheet nothing
// changes.
void UnitDataBase::InitUpdateDataTable(const SocketJSONObject::Ptr& jData, const ActiveTargets& targetDatas) {
    auto delta = ReadSheet<UnitMetaData>(jData, "unitUpdate", ReadUnitRow);
    if (!delta) return;
    // Runs before the table check and the target filter, so a leader can be in
    // LeaderUnitMetaDatabase while FindUnitMetaData has no row for it.
    for (const auto& row : **delta) AddLeader(LeaderUnitMetaDatabase, row);
    // Asks the store directly instead of calling UnitMetaDatabase(), which hands out a new empty
    // list when none is stored; rows appended to that one would be lost.
    std::optional<List<UnitMetaData>> table =
        dataTable ? dataTable->Find<UnitMetaData>(SSDataSheets::KeyOf<UnitMetaData>()) : std::nullopt;
    if (!table || !*table) return;
    // Scans the live list, including rows this same call has appended. If unit 501 is named and
    // appears twice in the delta, the first row is pushed and the second is then found as held.
    auto held = [&](int32_t id) {
        return std::any_of((*table)->begin(), (*table)->end(),
                           [&](const UnitMetaData& r) { return r.ID == id; });
    };
    // A null target is skipped, and a target of another item type does not count even if its id
    // equals the unit's.
    for (const auto& row : **delta) {
        const bool named = std::any_of(targetDatas.begin(), targetDatas.end(), [&](const auto& t) {
            return t && t->type == EUtil::ItemType::UnitPiece && t->id == row.ID;
        });
        // Each new unit once, however many targets name it or rows repeat it.
        if (named && !held(row.ID)) (*table)->push_back(row);
    }
}

// ---- class-level lookups ----------------------------------------------------------------------------------

template <class Row, class Pred>
std::optional<Row> UnitDataBase::First(Pred pred) {
    // Checked before I() so that a lookup made before any load does not bring the instance into
    // being.
    if (!HasInstance()) return std::nullopt;
    return SSDataSheets::First(I().GetDataList<Row>(), pred);
}

// The pointer leads into the stored vector. Appending a delta row may move that storage and a
// reload may drop it, so use the pointer at once and never keep it across either; take
// GetUnitMetaData's copy for longer use.
const UnitMetaData* UnitDataBase::FindUnitMetaData(int32_t id) {
    if (!HasInstance()) return nullptr;
    const auto& db = I();
    // There is no sheet store before the first load.
    if (!db.dataTable) return nullptr;
    auto list = db.dataTable->Find<UnitMetaData>(SSDataSheets::KeyOf<UnitMetaData>());
    if (!list || !*list) return nullptr;
    for (const UnitMetaData& row : **list)
        if (row.ID == id) return &row;
    return nullptr;
}

std::optional<UnitMetaData> UnitDataBase::GetUnitMetaData(int32_t id) {
    if (const UnitMetaData* row = FindUnitMetaData(id)) return *row;
    return std::nullopt;
}

// Judges by the Type in the unit sheet, whereas IsLeaderUnit asks the separate leader list. The
// two can differ for a delta leader that no target names: false here, true there.
bool UnitDataBase::GetUnitMetaDataIsLeader(int32_t id) {
    const UnitMetaData* row = FindUnitMetaData(id);
    return row && row->Type == EUtil::UnitType::LEADER;
}

bool UnitDataBase::IsLeaderUnit(int32_t unitId) {
    return GetLeaderUnitMetaData(unitId).has_value();
}

// At most one entry can match, as long as the public list is filled through AddLeader.
std::optional<UnitMetaData> UnitDataBase::GetLeaderUnitMetaData(int32_t unitId) {
    if (!HasInstance()) return std::nullopt;
    for (const auto& row : I().LeaderUnitMetaDatabase)
        if (row.ID == unitId) return row;
    return std::nullopt;
}

namespace {
bool IsSummonOrPolymorph(const UnitMetaData& row) {
    return row.Type == EUtil::UnitType::SUMMON || row.Type == EUtil::UnitType::POLYMORPH;
}
}  // namespace

// Leaves out summons and polymorphs but keeps leaders, unlike GetRarityTypeNL. No match gives an
// empty vector.
std::vector<UnitMetaData> UnitDataBase::GetJobTypeNL(int32_t jobType) {
    std::vector<UnitMetaData> out;
    if (!HasInstance()) return out;
    const auto rows = I().UnitMetaDatabase();
    for (const auto& row : *rows)
        if (!IsSummonOrPolymorph(row) && row.JobType == jobType) out.push_back(row);
    return out;
}

// Leaders are excluded by the leader list and not by Type. That check scans the list for each row
// reaching it, so it stands last, after the cheap comparisons.
std::vector<UnitMetaData> UnitDataBase::GetRarityTypeNL(EUtil::Rarity rarity) {
    std::vector<UnitMetaData> out;
    if (!HasInstance()) return out;
    const auto rows = I().UnitMetaDatabase();
    for (const auto& row : *rows)
        if (!IsSummonOrPolymorph(row) && row.Rarity == rarity && !IsLeaderUnit(row.ID)) out.push_back(row);
    return out;
}

// The narrowest of the three list lookups: just NORMAL rows, so leaders, summons and polymorphs
// all stay out.
std::vector<UnitMetaData> UnitDataBase::GetTotalUnits() {
    std::vector<UnitMetaData> out;
    if (!HasInstance()) return out;
    const auto rows = I().UnitMetaDatabase();
    for (const auto& row : *rows)
        if (row.Type == EUtil::UnitType::NORMAL) out.push_back(row);
    return out;
}

std::optional<UnitAttackTypeMetaData> UnitDataBase::GetUnitAttackTypeMetaData(int32_t id) {
    return First<UnitAttackTypeMetaData>([&](const auto& r) { return r.ID == id; });
}

// The marker goes right after the "Icon_Job_" prefix, which is 9 characters long:
// "Icon_Job_Leader" becomes "Icon_Job_S_Leader". With a folder in front the position is 25, which
// leaves 16 characters for the folder part.
std::string UnitDataBase::GetJobIconName(const std::optional<UnitAttackTypeMetaData>& attackType,
                                         bool bFolderInclude, bool bSmall) {
    std::string name = attackType ? attackType->Icon : std::string("Icon_Job_Leader");
    if (bSmall) {
        // std::string::insert throws when the position lies past the end, hence the size test
        // below. The fallback name has 15 characters, so with bFolderInclude set it comes back
        // without the marker.
        const size_t at = bFolderInclude ? 25 : 9;
        if (at <= name.size()) name.insert(at, "S_");
    }
    return name;
}

std::optional<UnitStatData> UnitDataBase::GetUnitStatData(int32_t id) {
    return First<UnitStatData>([&](const auto& r) { return r.ID == id; });
}

std::optional<UnitNatureData> UnitDataBase::GetUnitNatureData(int32_t id) {
    return First<UnitNatureData>([&](const auto& r) { return r.id == id; });
}

// One elevate id has a row per grade, so both values are needed to pick a step.
std::optional<UnitElevateData> UnitDataBase::GetUnitElevateData(int32_t elevateId, int32_t grade) {
    return First<UnitElevateData>([&](const auto& r) { return r.id == elevateId && r.grade == grade; });
}

// The id is the upgrade group, which a unit row holds in nGradeAbilityID, and not a unit id. A
// miss is logged as an error, so this is not the call for merely probing whether a step exists.
std::optional<UnitUpgradeData> UnitDataBase::GetUpGradeData(int32_t id, int32_t grade) {
    auto row = First<UnitUpgradeData>(
        [&](const auto& r) { return r.ID == id && static_cast<int32_t>(r.Grade) == grade; });
    if (!row)
        Debug::LogError("[GetUpGradeData] UnitError, id : " + std::to_string(id) +
                        "  grade : " + std::to_string(grade));
    return row;
}

// Goes from the unit to its upgrade group, then matches the step's end instead of its start. For a
// row with Grade 2 and NextGrade 3, asking for grade 3 finds that row. A miss is not logged,
// unlike in GetUpGradeData.
std::optional<UnitUpgradeData> UnitDataBase::GetPrevUpGradeData(int32_t unitID, int32_t grade) {
    const UnitMetaData* unit = FindUnitMetaData(unitID);
    if (!unit) return std::nullopt;
    const int32_t group = unit->nGradeAbilityID;
    return First<UnitUpgradeData>(
        [&](const auto& r) { return r.ID == group && static_cast<int32_t>(r.NextGrade) == grade; });
}

// Gives 0 when the unit or step is missing, which a caller cannot tell from a step whose Grade is
// 0.
int32_t UnitDataBase::GetPrevUnitGrade(int32_t unitID, int32_t grade) {
    auto row = GetPrevUpGradeData(unitID, grade);
    return row ? static_cast<int32_t>(row->Grade) : 0;
}

std::optional<UnitStoryMetaData> UnitDataBase::GetUnitStoryData(int32_t id) {
    return First<UnitStoryMetaData>([&](const auto& r) { return r.ID == id; });
}

// The level argument is compared with the row's Grade column. GetUnitStatRTDataByUnitID ignores
// the grade and takes the first row of the id in table order.
std::optional<UnitStatRTData> UnitDataBase::GetUnitStatRTData(int32_t id, int32_t level) {
    return First<UnitStatRTData>([&](const auto& r) { return r.ID == id && r.Grade == level; });
}

// Monsters are not looked up in the unit sheets at all: their stats come through a hook in
// StateServices. Units go from their row's StatRTID to the real-time sheet.
std::optional<UnitStatRTData> UnitDataBase::GetUnitStatRTDataByUnitID(int32_t unitID, bool isMonster) {
    if (isMonster) {
        // The hook may not be installed; that counts the same as an unknown monster.
        auto& hook = qoDB::StateServices::hooks().monsterStat;
        auto monster = hook ? hook(unitID) : std::nullopt;
        if (!monster) return std::nullopt;
        UnitStatRTData rt = monster->statRT;
        // The result carries the id of the monster's stat row in place of the one inside its
        // block. It is set on a copy, while KeyID and the rest stay as the block has them.
        rt.ID = monster->ID;
        return rt;
    }
    const UnitMetaData* unit = FindUnitMetaData(unitID);
    if (!unit) return std::nullopt;
    const int32_t statRT = unit->StatRTID;
    return First<UnitStatRTData>([&](const auto& r) { return r.ID == statRT; });
}

// The level must match exactly; a level between two rows gives no value and not the nearest row.
std::optional<PVPStatRevisionData> UnitDataBase::GetPVPStatRevisionData(int32_t level) {
    return First<PVPStatRevisionData>([&](const auto& r) { return r.Level == level; });
}

// ---- instance lookups
// --------------------------------------------------------------------------------------

std::optional<UnitPowerConstantData> UnitDataBase::GetUnitPowerConstantData(
    EUtil::UnitJobType jobType) const {
    // GetDataList gives an empty list when the sheet is absent, so the loop needs no null check.
    const auto rows = GetDataList<UnitPowerConstantData>();
    for (const auto& r : *rows)
        if (r.JobType == jobType) return r;
    return std::nullopt;
}

// The answer for an unknown unit is 0. Although this is an instance method, the row comes from the
// shared instance through FindUnitMetaData.
int32_t UnitDataBase::GetUnitMaxLevel(int32_t unitID) const {
    const UnitMetaData* unit = FindUnitMetaData(unitID);
    return unit ? unit->MaxUpgrade : 0;
}

std::optional<RTStatRevisionData> UnitDataBase::GetRTStatRevisionDatas(EUtil::RevType type,
                                                                       EUtil::UnitJobType job) const {
    const auto rows = GetDataList<RTStatRevisionData>();
    for (const auto& r : *rows)
        if (r.RevType == type && r.JobType == job) return r;
    return std::nullopt;
}

// Adds up the first step's pieces, the elevation steps below grade and the pieces in hand. With a
// first PieceNum of 10, steps of 20 and 30 for grades 0 and 1, grade 2 and 5 in hand, the total is
// 10 + 20 + 30 + 5 = 65. At grade 0 no elevation step counts and the total is 15.
int32_t UnitDataBase::GetUnitTotalPiece(int32_t unitId, int32_t grade, bool isHave, int32_t havePiece) const {
    if (!isHave) return havePiece;
    const UnitMetaData* unit = FindUnitMetaData(unitId);
    if (!unit) return havePiece;
    const int32_t elevateId = unit->ElevateId;
    // The first amount comes from the upgrade sheet, keyed by the unit's upgrade group; the later
    // ones come from the elevate sheet, keyed by its elevate id.
    auto first = GetUpGradeData(unit->nGradeAbilityID, 0);
    if (!first) return havePiece;
    // Summed in 64 bits so that large table values cannot overflow on the way; the return clamps
    // the total to the int32 range.
    int64_t total = first->PieceNum;
    for (int32_t g = 0; g < grade; ++g) {
        auto step = GetUnitElevateData(elevateId, g);
        // A gap in the steps discards the partial sum, so the caller gets either the full total or
        // just havePiece.
        if (!step) return havePiece;
        total += step->pieceNum;
    }
    return base::ClampToInt32(total + havePiece);
}

// -1 means that the unit or its elevate row is missing, which keeps it apart from a limit of 0 in
// the table.
int32_t UnitDataBase::GetUnitLimitLevelFromUnitIdAndGrade(int32_t unitID, int32_t grade) const {
    const UnitMetaData* unit = FindUnitMetaData(unitID);
    if (!unit) return -1;
    return GetUnitLimitLevelFromElevateIdAndGrade(unit->ElevateId, grade);
}

int32_t UnitDataBase::GetUnitLimitLevelFromElevateIdAndGrade(int32_t elevateID, int32_t grade) const {
    auto row = GetUnitElevateData(elevateID, grade);
    return row ? row->limitLevel : -1;
}

std::optional<UnitPowerData> UnitDataBase::GetUnitPower(EUtil::Rarity rarity, int32_t grade,
                                                        int32_t level) const {
    const auto rows = GetDataList<UnitPowerData>();
    for (const auto& r : *rows)
        if (r.Rarity == rarity && r.Grade == grade && r.Level == level) return r;
    // The optional is never empty, so has_value() does not tell a match from a miss. A miss shows
    // as a default row with Rarity None and zero powers.
    return UnitPowerData{};
}

// ---- registration
// ---------------------------------------------------------------------------------------------

void UnitDataBase::Register() {
    // I() is called when the data arrives and not at registration, so the receiver works on the
    // instance current at that moment.
    ReadDataManager::RegisterTableReceiver("unit",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
    // The table has to be loaded before the delta arrives. Without a stored unit list the delta
    // adds leaders and no units, and a later full load replaces those leaders.
    ReadDataManager::RegisterDeltaReceiver(
        "unitUpdate",
        [](const SocketJSONObject::Ptr& d, const ActiveTargets& t) { I().InitUpdateDataTable(d, t); });
    // Looks the row up anew on each call, so names follow reloads and deltas. Only the name key is
    // filled; the second member of ItemTextKeys stays empty.
    qoLocalization::itemTables().unitMeta = [](int32_t id) -> std::optional<qoLocalization::ItemTextKeys> {
        const UnitMetaData* row = FindUnitMetaData(id);
        if (!row) return std::nullopt;
        return qoLocalization::ItemTextKeys{row->NameID, {}};
    };
}
