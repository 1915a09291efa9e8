#include "data/UnitDataBase.h"

#include <algorithm>

#include "base/CSharpMath.h"
#include "core/enums/ItemEnums.h"
#include "core/enums/UnitEnums.h"
#include "data/ReadDataManager.h"
#include "data/TableCellRules.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/StateServices.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"

using namespace table_cells;

// ---- reading ------------------------------------------------------------------------------------------

UnitMetaData UnitDataBase::ReadUnitRow(const SocketJSONObject& r) {
    UnitMetaData d;
    d.ID = TableCell::Int(r, "id");
    d.NameID = Str(r, "nameId");
    d.Type = static_cast<EUtil::UnitType>(TableCell::Int(r, "type"));
    d.StatID = TableCell::Int(r, "statId");
    d.StatRTID = OptInt(r, "statRTId");
    d.JobType = TableCell::Int(r, "jobType");
    d.MovePattern = Str(r, "movePattern");
    d.MovePatternP2 = Str(r, "movePatternP2");
    d.MoveJump = JsonFlag(r, "moveJump");
    d.AttackJump = JsonFlag(r, "attackJump");
    d.nNormalSkill = TableCell::Int(r, "normalSkill");
    d.nSkill = TableCell::Int(r, "skill");
    d.nAllAttack = TableCell::Int(r, "allAttack");
    d.nGradeAbilityID = TableCell::Int(r, "upgradeId");
    d.MeshName = Str(r, "meshName");
    d.Icon = Str(r, "icon");
    d.StoryID = TableCell::Int(r, "storyId");
    d.UserTalkLink = Str(r, "userTalkLink");
    d.MainContents = OptList(r, "mainContents");
    d.DescID = Str(r, "desc");
    d.Rarity = static_cast<EUtil::Rarity>(TableCell::Int(r, "rarity"));
    d.ElevateId = TableCell::Int(r, "elevateId");
    d.CombineOn = Flag1(r, "combineOn");
    d.ObtainBg = Str(r, "obtainBg");
    d.MaxUpgrade = TableCell::Int(r, "maxUpgrade");
    return d;
}

namespace {

UnitAttackTypeMetaData ReadAttackType(const SocketJSONObject& r) {
    UnitAttackTypeMetaData d;
    d.ID = TableCell::Int(r, "id");
    d.NameID = Str(r, "nameId");
    d.Icon = Str(r, "icon");
    d.moveDesc = Str(r, "moveDesc");
    d.attackDesc = Str(r, "attackDesc");
    return d;
}

UnitStatData ReadStat(const SocketJSONObject& r) {
    UnitStatData d;
    d.ID = TableCell::Int(r, "id");
    d.KeyID = TableCell::Int(r, "keyId");
    d.apBase = TableCell::Float(r, "apBase");
    d.hpBase = TableCell::Float(r, "hpBase");
    d.apUp = TableCell::Float(r, "apUp");
    d.hpUp = TableCell::Float(r, "hpUp");
    return d;
}

UnitElevateData ReadElevate(const SocketJSONObject& r) {
    UnitElevateData d;
    d.id = TableCell::Int(r, "id");
    d.grade = TableCell::Int(r, "grade");
    d.nextGrade = TableCell::Int(r, "nextGrade");
    d.pieceNum = TableCell::Int(r, "pieceNum");
    d.gold = TableCell::Int(r, "gold");
    d.apIncrease = TableCell::Float(r, "apIncrease");
    d.hpIncrease = TableCell::Float(r, "hpIncrease");
    // Integer cells kept as floats: a fractional flat bonus is a broken table.
    d.staticAp = static_cast<float>(TableCell::Int(r, "ap"));
    d.staticHp = static_cast<float>(TableCell::Int(r, "hp"));
    d.limitLevel = TableCell::Int(r, "limitLevel");
    return d;
}

UnitUpgradeData ReadUpgrade(const SocketJSONObject& r) {
    UnitUpgradeData d;
    d.ID = TableCell::Int(r, "id");
    d.KeyID = TableCell::Int(r, "keyId");
    d.Type = static_cast<EUtil::UnitUpgradeType>(TableCell::Int(r, "type"));
    d.Grade = static_cast<EUtil::UnitGrade>(TableCell::Int(r, "grade"));
    d.NextGrade = static_cast<EUtil::UnitGrade>(TableCell::Int(r, "nextGrade"));
    d.PieceNum = TableCell::Int(r, "pieceNum");
    d.UpItemId = TableCell::Int(r, "upItemId");
    d.UpItemNum = TableCell::Int(r, "upItemNum");
    d.UpItemId2 = TableCell::Int(r, "upItemId2");
    d.UpItemNum2 = TableCell::Int(r, "upItemNum2");
    d.Gold = TableCell::Int(r, "gold");
    d.BonusBox = TableCell::Int(r, "bonusBox");
    d.RewardExp = TableCell::Int(r, "rewardExp");
    return d;
}

UnitStoryMetaData ReadStory(const SocketJSONObject& r) {
    UnitStoryMetaData d;
    d.ID = TableCell::Int(r, "id");
    d.StoryDetail = Str(r, "storyDetail");
    d.Wait = List(r, "wait");
    d.Skill01 = Str(r, "skill01");
    d.Die = Str(r, "die");
    d.Upgrade = Str(r, "upgrade_voice");
    d.Attack = Str(r, "attack_voice");
    d.Damage = Str(r, "damage_voice");
    d.GetUnit = Str(r, "obtainUnit");
    d.GetUnitSub = Str(r, "obtainUnitSub");
    d.CV = Str(r, "cv");
    d.StorySummary = Str(r, "storySummary");
    d.DisPatch = Str(r, "dispatch_voice");
    d.Title = Str(r, "title01_voice");
    d.SummonLobby = Str(r, "summonLobby");
    d.SummonFormation = Str(r, "summonFormation");
    return d;
}

UnitStatRTData ReadStatRT(const SocketJSONObject& r) {
    UnitStatRTData d;
    d.KeyID = TableCell::Int(r, "keyId");
    d.ID = TableCell::Int(r, "id");
    d.Grade = TableCell::Int(r, "grade");
    d.apBaseRT = TableCell::Float(r, "apBaseRT");
    d.hpBaseRT = TableCell::Float(r, "hpBaseRT");
    d.apUpRT = TableCell::Float(r, "apUpRT");
    d.hpUpRT = TableCell::Float(r, "hpUpRT");
    d.MoveSpeed = TableCell::Float(r, "moveSpeed");
    d.AttackSpeed = TableCell::Float(r, "attackSpeed");
    d.AttackDelaySpeed = TableCell::Float(r, "attackDelaySpeed");
    d.AttackRange = TableCell::Float(r, "attackRange");
    d.AttackFollowRange = TableCell::Float(r, "attackFollowRange");
    d.CriticalRate = TableCell::Float(r, "criticalRate");
    d.CriticalDamage = TableCell::Float(r, "criticalDamage");
    d.Evasion = TableCell::Float(r, "evasion");
    d.Penetration = TableCell::Float(r, "penetration");
    return d;
}

UnitPowerData ReadPower(const SocketJSONObject& r) {
    UnitPowerData d;
    d.Rarity = static_cast<EUtil::Rarity>(TableCell::Int(r, "rarity"));
    d.Grade = TableCell::Int(r, "grade");
    d.Level = TableCell::Int(r, "level");
    d.APPower = TableCell::Int(r, "apPower");
    d.HPPower = TableCell::Int(r, "hpPower");
    return d;
}

UnitNatureData ReadNature(const SocketJSONObject& r) {
    UnitNatureData d;
    d.id = TableCell::Int(r, "id");
    d.natureSex = Str(r, "natureSex");
    d.natureAge = Str(r, "natureAge");
    d.natureNation = Str(r, "natureNation");
    d.natureRace = TableCell::Enum<EUtil::UnitRaceType>(r, "natureRace");
    d.naturePersonality = TableCell::Enum<EUtil::UnitPersonalityType>(r, "naturePersonality");
    return d;
}

UnitPowerConstantData ReadPowerConstant(const SocketJSONObject& r) {
    UnitPowerConstantData d;
    d.Id = TableCell::Int(r, "id");
    d.JobType = static_cast<EUtil::UnitJobType>(TableCell::Int(r, "jobType"));
    d.apC = TableCell::Float(r, "apC");
    d.hpC = TableCell::Float(r, "hpC");
    return d;
}

PVPStatRevisionData ReadPvpRevision(const SocketJSONObject& r) {
    PVPStatRevisionData d;
    d.ID = TableCell::Int(r, "id");
    d.Level = TableCell::Int(r, "level");
    d.ApRev = TableCell::Int(r, "apRev");
    d.HpRev = TableCell::Int(r, "hpRev");
    return d;
}

RTStatRevisionData ReadRtRevision(const SocketJSONObject& r) {
    RTStatRevisionData d;
    d.ID = TableCell::Int(r, "id");
    d.RevType = static_cast<EUtil::RevType>(TableCell::Int(r, "revType"));
    d.JobType = static_cast<EUtil::UnitJobType>(TableCell::Int(r, "jobType"));
    d.ApRev = TableCell::Int(r, "apRev");
    d.HpRev = TableCell::Int(r, "hpRev");
    return d;
}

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
    LeaderUnitMetaDatabase.clear();
}

void UnitDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    std::vector<UnitMetaData> leaders;
    if (auto units = ReadSheet<UnitMetaData>(jData, "unit", ReadUnitRow)) {
        for (const auto& row : **units) AddLeader(leaders, row);
        sheets.Add<UnitMetaData>(std::move(*units));
    }
    AddSheet<UnitAttackTypeMetaData>(sheets, jData, "unitAttackType", ReadAttackType);
    AddSheet<UnitStatData>(sheets, jData, "unitStat", ReadStat);
    AddSheet<UnitElevateData>(sheets, jData, "unitElevate", ReadElevate);
    AddSheet<UnitUpgradeData>(sheets, jData, "unitUpgrade", ReadUpgrade);
    AddSheet<UnitStoryMetaData>(sheets, jData, "unitStory", ReadStory);
    AddSheet<UnitStatRTData>(sheets, jData, "unitStatRT", ReadStatRT);
    AddSheet<UnitPowerData>(sheets, jData, "unitPower", ReadPower);
    AddSheet<UnitNatureData>(sheets, jData, "unitNature", ReadNature);
    AddSheet<UnitPowerConstantData>(sheets, jData, "unitPowerConstant", ReadPowerConstant);
    AddSheet<PVPStatRevisionData>(sheets, jData, "PVPStatRevision", ReadPvpRevision);
    AddSheet<RTStatRevisionData>(sheets, jData, "RTStatRevision", ReadRtRevision);
    // Nothing is stored until every sheet has read: a broken file leaves the table as it was.
    ReplaceDataTable(std::move(sheets));
    LeaderUnitMetaDatabase = std::move(leaders);
}

void UnitDataBase::InitUpdateDataTable(const SocketJSONObject::Ptr& jData, const ActiveTargets& targetDatas) {
    auto delta = ReadSheet<UnitMetaData>(jData, "unitUpdate", ReadUnitRow);
    if (!delta) return;
    for (const auto& row : **delta) AddLeader(LeaderUnitMetaDatabase, row);
    std::optional<List<UnitMetaData>> table =
        dataTable ? dataTable->Find<UnitMetaData>(SSDataSheets::KeyOf<UnitMetaData>()) : std::nullopt;
    if (!table || !*table) return;
    auto held = [&](int32_t id) {
        return std::any_of((*table)->begin(), (*table)->end(),
                           [&](const UnitMetaData& r) { return r.ID == id; });
    };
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
    if (!HasInstance()) return std::nullopt;
    auto list = I().GetDataList<Row>();
    if (!list) return std::nullopt;
    for (const Row& row : *list)
        if (pred(row)) return row;
    return std::nullopt;
}

const UnitMetaData* UnitDataBase::FindUnitMetaData(int32_t id) {
    if (!HasInstance()) return nullptr;
    const auto& db = I();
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

bool UnitDataBase::GetUnitMetaDataIsLeader(int32_t id) {
    const UnitMetaData* row = FindUnitMetaData(id);
    return row && row->Type == EUtil::UnitType::LEADER;
}

bool UnitDataBase::IsLeaderUnit(int32_t unitId) {
    return GetLeaderUnitMetaData(unitId).has_value();
}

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

std::vector<UnitMetaData> UnitDataBase::GetJobTypeNL(int32_t jobType) {
    std::vector<UnitMetaData> out;
    if (!HasInstance()) return out;
    const auto rows = I().UnitMetaDatabase();
    for (const auto& row : *rows)
        if (!IsSummonOrPolymorph(row) && row.JobType == jobType) out.push_back(row);
    return out;
}

std::vector<UnitMetaData> UnitDataBase::GetRarityTypeNL(EUtil::Rarity rarity) {
    std::vector<UnitMetaData> out;
    if (!HasInstance()) return out;
    const auto rows = I().UnitMetaDatabase();
    for (const auto& row : *rows)
        if (!IsSummonOrPolymorph(row) && row.Rarity == rarity && !IsLeaderUnit(row.ID)) out.push_back(row);
    return out;
}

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

std::string UnitDataBase::GetJobIconName(const std::optional<UnitAttackTypeMetaData>& attackType,
                                         bool bFolderInclude, bool bSmall) {
    std::string name = attackType ? attackType->Icon : std::string("Icon_Job_Leader");
    if (bSmall) {
        const size_t at = bFolderInclude ? 25 : 9;
        if (at <= name.size()) name.insert(at, "S_");
    }
    return name;
}

std::shared_ptr<qoDB::Unitinfo> UnitDataBase::GetUnitInfo(int32_t unitID) {
    (void)I();  // this lookup alone creates the instance, as the game's does
    if (!FindUnitMetaData(unitID)) {
        Debug::Log("[GetUnitInfo] Unit is null", DLogType::Error);
        return nullptr;
    }
    if (qoTables* lt = RPro::LT()) {
        if (auto unit = lt->GetUnit(unitID)) return unit;
    }
    auto unit = std::make_shared<qoDB::Unitinfo>();
    unit->UnitID = unitID;
    unit->Grade = 0;
    unit->IsLeader = GetUnitMetaDataIsLeader(unitID);
    unit->IsHave = false;
    return unit;
}

std::optional<UnitStatData> UnitDataBase::GetUnitStatData(int32_t id) {
    return First<UnitStatData>([&](const auto& r) { return r.ID == id; });
}

std::optional<UnitNatureData> UnitDataBase::GetUnitNatureData(int32_t id) {
    return First<UnitNatureData>([&](const auto& r) { return r.id == id; });
}

std::optional<UnitElevateData> UnitDataBase::GetUnitElevateData(int32_t elevateId, int32_t grade) {
    return First<UnitElevateData>([&](const auto& r) { return r.id == elevateId && r.grade == grade; });
}

std::optional<UnitUpgradeData> UnitDataBase::GetUpGradeData(int32_t id, int32_t grade) {
    auto row = First<UnitUpgradeData>(
        [&](const auto& r) { return r.ID == id && static_cast<int32_t>(r.Grade) == grade; });
    if (!row)
        Debug::LogError("[GetUpGradeData] UnitError, id : " + std::to_string(id) +
                        "  grade : " + std::to_string(grade));
    return row;
}

std::optional<UnitUpgradeData> UnitDataBase::GetPrevUpGradeData(int32_t unitID, int32_t grade) {
    const UnitMetaData* unit = FindUnitMetaData(unitID);
    if (!unit) return std::nullopt;
    const int32_t group = unit->nGradeAbilityID;
    return First<UnitUpgradeData>(
        [&](const auto& r) { return r.ID == group && static_cast<int32_t>(r.NextGrade) == grade; });
}

int32_t UnitDataBase::GetPrevUnitGrade(int32_t unitID, int32_t grade) {
    auto row = GetPrevUpGradeData(unitID, grade);
    return row ? static_cast<int32_t>(row->Grade) : 0;
}

std::optional<UnitStoryMetaData> UnitDataBase::GetUnitStoryData(int32_t id) {
    return First<UnitStoryMetaData>([&](const auto& r) { return r.ID == id; });
}

std::optional<UnitStatRTData> UnitDataBase::GetUnitStatRTData(int32_t id, int32_t level) {
    return First<UnitStatRTData>([&](const auto& r) { return r.ID == id && r.Grade == level; });
}

std::optional<UnitStatRTData> UnitDataBase::GetUnitStatRTDataByUnitID(int32_t unitID, bool isMonster) {
    if (isMonster) {
        auto& hook = qoDB::StateServices::hooks().monsterStat;
        auto monster = hook ? hook(unitID) : std::nullopt;
        if (!monster) return std::nullopt;
        UnitStatRTData rt;
        rt.ID = monster->ID;
        rt.apBaseRT = monster->apBaseRT;
        rt.hpBaseRT = monster->hpBaseRT;
        rt.apUpRT = monster->apUpRT;
        rt.hpUpRT = monster->hpUpRT;
        return rt;
    }
    const UnitMetaData* unit = FindUnitMetaData(unitID);
    if (!unit) return std::nullopt;
    const int32_t statRT = unit->StatRTID;
    return First<UnitStatRTData>([&](const auto& r) { return r.ID == statRT; });
}

std::optional<PVPStatRevisionData> UnitDataBase::GetPVPStatRevisionData(int32_t level) {
    return First<PVPStatRevisionData>([&](const auto& r) { return r.Level == level; });
}

// ---- instance lookups
// --------------------------------------------------------------------------------------

std::optional<UnitPowerConstantData> UnitDataBase::GetUnitPowerConstantData(
    EUtil::UnitJobType jobType) const {
    const auto rows = GetDataList<UnitPowerConstantData>();
    for (const auto& r : *rows)
        if (r.JobType == jobType) return r;
    return std::nullopt;
}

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

int32_t UnitDataBase::GetUnitTotalPiece(int32_t unitId, int32_t grade, bool isHave, int32_t havePiece) const {
    if (!isHave) return havePiece;
    const UnitMetaData* unit = FindUnitMetaData(unitId);
    if (!unit) return havePiece;
    const int32_t elevateId = unit->ElevateId;
    auto first = GetUpGradeData(unit->nGradeAbilityID, 0);
    if (!first) return havePiece;
    int64_t total = first->PieceNum;
    for (int32_t g = 0; g < grade; ++g) {
        auto step = GetUnitElevateData(elevateId, g);
        if (!step) return havePiece;
        total += step->pieceNum;
    }
    return base::ClampToInt32(total + havePiece);
}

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
    return UnitPowerData{};
}

// ---- registration
// ---------------------------------------------------------------------------------------------

void UnitDataBase::Register() {
    ReadDataManager::RegisterTableReceiver("unit",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
    ReadDataManager::RegisterDeltaReceiver(
        "unitUpdate",
        [](const SocketJSONObject::Ptr& d, const ActiveTargets& t) { I().InitUpdateDataTable(d, t); });
    qoLocalization::itemTables().unitMeta = [](int32_t id) -> std::optional<qoLocalization::ItemTextKeys> {
        const UnitMetaData* row = FindUnitMetaData(id);
        if (!row) return std::nullopt;
        return qoLocalization::ItemTextKeys{row->NameID, {}};
    };
}
