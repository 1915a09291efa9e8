/*
 * Turns parsed JSON objects into unit, unit-link and ranking records, and answers questions about
 * a unit's equipment, skills, pieces and battle power. A unit reaches its gear in two ways: ids in
 * userEquipSlotID, resolved through the tables from RPro::LT() at each call, or item objects held
 * directly in UnitEquipmentItems. Power comes from UnitStat and is cached per battle mode on the
 * unit. The piece checks compare against the grade 0 row of the unit's upgrade data. A required
 * object that is missing throws RecordParseError, while optional ones leave the record as
 * constructed.
 */
#include "state/Unitinfo.h"

#include <algorithm>

#include "base/CsFormat.h"
#include "enums/UnitEnums.h"
#include "data/SkillCommonData.h"
#include "data/UnitDataBase.h"
#include "diagnostics/Debug.h"
#include "state/EquipmentItem.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/UnitStat.h"
#include "state/qoTables.h"

namespace qoDB {

using namespace RecordFields;

// ---- Unitinfo -----------------------------------------------------------------------------------

Unitinfo::Unitinfo()
    : UnitEquipmentItems(std::make_shared<EquipObjects>()), Skills(std::make_shared<SkillList>()) {}

// The equipment map and the skill list are shared with the source, not cloned, so an item set or a
// skill added through one object shows in the other. Fields not listed here, such as
// userEquipSlotID and the two cached powers, keep the values a new unit starts with.
Unitinfo::Unitinfo(const Unitinfo& other) : Unitinfo() {
    ObjectID = other.ObjectID;
    OwnerID = other.OwnerID;
    pOwnerID = other.pOwnerID;
    UnitID = other.UnitID;
    pUnitID = other.pUnitID;
    Grade = other.Grade;
    Level = other.Level;
    IsSync = other.IsSync;
    syncLevel = other.SyncLevel();
    IsLeader = other.IsLeader;
    IsMonster = other.IsMonster;
    Pos = other.Pos;
    costumeID = other.costumeID;
    IsHave = other.IsHave;
    IsDie = other.IsDie;
    piece = other.piece;
    // Must come after UnitID and piece are copied, because SetEnableGet reads both.
    if (Level == 0) SetEnableGet();
    EquipmentSetSkillId = other.EquipmentSetSkillId;
    UnitEquipmentItems = other.UnitEquipmentItems;
    Skills = other.Skills;
}

// Gives null for absent data, so a caller can pass an optional object straight in. wornItems may
// be null; the slots are then still stored on the unit, but no worn list is updated.
std::shared_ptr<Unitinfo> Unitinfo::GetUnitinfo(const JsonPtr& data, std::vector<int64_t>* wornItems) {
    if (IsAbsent(data)) return nullptr;
    auto unit = std::make_shared<Unitinfo>();
    ReadFields(*data, *unit, Req("grade", &Unitinfo::Grade), Req("level", &Unitinfo::Level),
               Req("id", &Unitinfo::ObjectID), Opt("userId", &Unitinfo::OwnerID),
               Req("unitId", &Unitinfo::UnitID), Req("costumeId", &Unitinfo::costumeID));
    unit->IsHave = true;
    ReadFields(*data, *unit, Opt("pos", &Unitinfo::Pos));
    unit->SetEquipSlot(*data, wornItems);
    return unit;
}

std::shared_ptr<Unitinfo> Unitinfo::GetUnitinfo(const JsonPtr& data) {
    qoTables* lt = RPro::LT();
    // Points into the table object's own list, so the ids found while parsing are added there
    // directly. Without tables, or with the list not set, parsing goes on without it.
    std::vector<int64_t>* worn = lt && lt->UnitEquipItems ? &*lt->UnitEquipItems : nullptr;
    return GetUnitinfo(data, worn);
}

// Unlike GetUnitinfo, null data throws here. No equipment slots are read and IsHave is not set, so
// gear for such a unit has to come through UnitEquipmentItems.
std::shared_ptr<Unitinfo> Unitinfo::GetUnitInfo(const JsonPtr& data, bool /*reverse*/) {
    auto unit = std::make_shared<Unitinfo>();
    if (!data) throw RecordParseError("missing unit object");
    const SocketJSONObject& d = *data;
    ReadFields(d, *unit, Req("level", &Unitinfo::Level), Req("grade", &Unitinfo::Grade),
               Req("userId", &Unitinfo::OwnerID), Req("unitId", &Unitinfo::UnitID),
               Req("costumeId", &Unitinfo::costumeID));
    unit->pOwnerID = unit->OwnerID;
    unit->pUnitID = unit->UnitID;
    unit->IsLeader = false;
    // "level" is read a second time to fill syncLevel, so both levels start equal.
    ReadFields(d, *unit, Req("pos", &Unitinfo::Pos), Req("level", &Unitinfo::syncLevel));
    return unit;
}

// EnableGet is refreshed only at level 0; at other levels a change in pieces leaves it as it was.
void Unitinfo::Piece(int32_t value) {
    piece = value;
    if (Level == 0) SetEnableGet();
}

// The cache is chosen by bMode alone and -1 marks it as not computed. isMy, aiId and extraInfo
// therefore count only on the call that fills it; later calls get the stored number whatever they
// pass.
int32_t Unitinfo::PowerPoint(bool bMode, bool isMy, int32_t aiId, BattlePowerExtraInfo* extraInfo) {
    int32_t& cache = bMode ? powerPointB : powerPointA;
    if (cache == -1)
        cache = UnitStat::GetPowerPointByUnitInfo(*this, isMy, IsMonster, bMode, aiId, extraInfo);
    return cache;
}

// Computes afresh and stores the result apart from the PowerPoint caches, with aiId 0 and no extra
// info. GetCalcPowerPoint returns this stored value and ignores its arguments, so call this first.
void Unitinfo::SetCalcPowerPoint(bool isBmode) {
    calculationPowerPoint = UnitStat::GetPowerPointByUnitInfo(*this, true, IsMonster, isBmode, 0, nullptr);
}

int32_t Unitinfo::GetCalcPowerPoint(bool /*isBmode*/, int32_t /*aiId*/) const {
    return calculationPowerPoint;
}

// Pieces needed at grade 0, found by going from the unit's meta row to its upgrade row. None means
// a row is missing, which callers must keep apart from a need of 0. errorText is the log prefix
// that tells which caller failed.
std::optional<int32_t> Unitinfo::GradeZeroPieceNum(const char* errorText) const {
    auto meta = UnitDataBase::GetUnitMetaData(UnitID);
    if (!meta) {
        Debug::LogError(std::string(errorText) + std::to_string(UnitID));
        return std::nullopt;
    }
    auto upgrade = UnitDataBase::GetUpGradeData(meta->nGradeAbilityID, 0);
    if (!upgrade) return std::nullopt;  // GetUpGradeData has logged the missing row
    return upgrade->PieceNum;
}

void Unitinfo::SetEnableGet() {
    auto need = GradeZeroPieceNum("unit SetEnableGet Error : ");
    // A missing row gives false. With a need of 30, 30 pieces give true and 29 give false.
    EnableGet = need && piece >= *need;
}

// Only ever turns the flag on; a later, smaller count does not clear it. The count is the caller's
// and not the unit's own piece field.
void Unitinfo::SetCompleteGet(int32_t count) {
    auto need = GradeZeroPieceNum("unit SetCompleteGet Error : ");
    if (need && count >= *need) IsCompleteGet = true;
}

// A lookup that can grow the list: an id not found is created with the unit's current Grade,
// appended and returned, so the next call for it finds the same entry. Copies sharing the list see
// it too.
std::shared_ptr<CommonModel::SkillCommonData> Unitinfo::GetSkill(int32_t id) {
    for (const auto& skill : *Skills)
        if (skill && skill->SkillID == id) return skill->Data;
    auto skill = std::make_shared<Skill>(id, Grade, 0, 0);
    Skills->push_back(skill);
    return skill->Data;
}

// Key "slotN" goes to the EquipmentType with value N, so the order of kKeys must match the enum.
// Ids 501, 0, 733, 501 fill all four slots, but a worn list that was empty gains only 501 and 733.
// Call it once per unit: a slot already present makes Add fail and throws.
void Unitinfo::SetEquipSlot(const SocketJSONObject& data, std::vector<int64_t>* wornItems) {
    static constexpr std::string_view kKeys[] = {"slot1", "slot2", "slot3", "slot4"};
    for (int k = 1; k <= 4; ++k) {
        const int64_t id = Long(data, kKeys[k - 1]);
        if (!userEquipSlotID.Add(static_cast<EUtil::EquipmentType>(k), id))
            throw RecordParseError("equip slot " + std::to_string(k) + " is already set");
        if (wornItems && id != 0 && std::find(wornItems->begin(), wornItems->end(), id) == wornItems->end())
            wornItems->push_back(id);
    }
}

// Real mode picks the two accessories, Turn mode the attack and defense items. Another mode gives
// none, which differs from an empty list, meaning no such item is worn.
std::optional<std::vector<std::shared_ptr<EquipmentItem>>> Unitinfo::GetMyEquipmentItems(
    BattleMode battleMode) const {
    if (battleMode == BattleMode::Real)
        return GetMyEquipmentItems({EUtil::EquipmentType::Accessory1, EUtil::EquipmentType::Accessory2});
    if (battleMode == BattleMode::Turn)
        return GetMyEquipmentItems({EUtil::EquipmentType::Attack, EUtil::EquipmentType::Defense});
    return std::nullopt;
}

// The result follows the order of userEquipSlotID, not of types, and empty slots are left out, so
// an index does not tell the slot.
std::vector<std::shared_ptr<EquipmentItem>> Unitinfo::GetMyEquipmentItems(
    const std::vector<EUtil::EquipmentType>& types) const {
    std::vector<std::shared_ptr<EquipmentItem>> out;
    qoTables* lt = RPro::LT();
    for (const auto& [type, id] : userEquipSlotID) {
        if (id == 0 || std::find(types.begin(), types.end(), type) == types.end()) continue;
        // Without tables a filled slot still adds a null entry, so callers must check each item.
        out.push_back(lt ? lt->GetEquipmentItemFromUniqId(id) : nullptr);
    }
    return out;
}

std::shared_ptr<EquipmentItem> Unitinfo::GetMyEquipmentItem(EUtil::EquipmentType type) const {
    const int64_t* id = userEquipSlotID.Find(type);
    if (!id || *id == 0) return nullptr;
    qoTables* lt = RPro::LT();
    return lt ? lt->GetEquipmentItemFromUniqId(*id) : nullptr;
}

// Reads the item objects held on the unit and needs no tables. Null items in the map are passed on
// as they are.
std::vector<std::shared_ptr<EquipmentItem>> Unitinfo::GetOtherUnitEquipmentItems(
    const std::vector<EUtil::EquipmentType>& types) const {
    std::vector<std::shared_ptr<EquipmentItem>> out;
    if (!UnitEquipmentItems) return out;
    for (const auto& [type, item] : *UnitEquipmentItems)
        if (std::find(types.begin(), types.end(), type) != types.end()) out.push_back(item);
    return out;
}

std::shared_ptr<EquipmentItem> Unitinfo::GetOtherUnitEquipmentItem(EUtil::EquipmentType type) const {
    if (!UnitEquipmentItems) return nullptr;
    const auto* item = UnitEquipmentItems->Find(type);
    return item ? *item : nullptr;
}

void Unitinfo::SetOtherUnitEquipmentItem(EUtil::EquipmentType type,
                                         std::shared_ptr<EquipmentItem> equipmentItem) {
    // A map created here belongs to this unit alone, but an existing one may be shared with
    // copies, which then see the new item as well.
    if (!UnitEquipmentItems) UnitEquipmentItems = std::make_shared<EquipObjects>();
    UnitEquipmentItems->Set(type, std::move(equipmentItem));
}

// ---- StatInfoRT ---------------------------------------------------------------------------------

void StatInfoRT::AddStat(float _ap, float _hp, float _atkSpd, float _criRate, float _criDam, float _evasion) {
    ap += _ap;
    hp += _hp;
    atkSpd += _atkSpd;
    criRate += _criRate;
    criDam += _criDam;
    evasion += _evasion;
}

// Sums field by field, so a stat added to StatInfoRT must be added here too or it is dropped from
// totals. Adding an object to itself is fine and doubles each field.
void StatInfoRT::AddStat(const StatInfoRT& s) {
    ap += s.ap;
    hp += s.hp;
    penetration += s.penetration;
    atkSpd += s.atkSpd;
    criRate += s.criRate;
    criDam += s.criDam;
    evasion += s.evasion;
    attackSpeedUp += s.attackSpeedUp;
    criticalRateUp += s.criticalRateUp;
    criticalDamageUp += s.criticalDamageUp;
    evasionUp += s.evasionUp;
    penetrationUp += s.penetrationUp;
    hitDamageDown += s.hitDamageDown;
    criDamageDown += s.criDamageDown;
    buffEffectUp += s.buffEffectUp;
    debuffEffectDown += s.debuffEffectDown;
    moveSpeedUp += s.moveSpeedUp;
    recoveryUp += s.recoveryUp;
}

// Touches only the Up and Down fields, not the base stats. The eleven floats are told apart by
// position alone and their order differs from the list in AddStat: evasion comes eighth, after the
// debuff value. A swapped pair would still compile.
void StatInfoRT::AddStat_EquipAddOption(float _atkSpdUp, float _criRateUp, float _criDamUp, float _hitDamDown,
                                        float _criDamDown, float _buffEffectUp, float _debuffEffectDown,
                                        float _evasionUp, float _penetraionUp, float _moveSpeedUp,
                                        float _recoveryUp) {
    attackSpeedUp += _atkSpdUp;
    criticalRateUp += _criRateUp;
    criticalDamageUp += _criDamUp;
    hitDamageDown += _hitDamDown;
    criDamageDown += _criDamDown;
    buffEffectUp += _buffEffectUp;
    debuffEffectDown += _debuffEffectDown;
    evasionUp += _evasionUp;
    penetrationUp += _penetraionUp;
    moveSpeedUp += _moveSpeedUp;
    recoveryUp += _recoveryUp;
}

// ---- unit-link records --------------------------------------------------------------------------

UserUnitLinkSlotData::UserUnitLinkSlotData(const SocketJSONObject& data) {
    ReadFields(data, *this, Req("slot", &UserUnitLinkSlotData::Slot),
               Req("unitId", &UserUnitLinkSlotData::UnitID), Req("level", &UserUnitLinkSlotData::Level),
               Req("status", &UserUnitLinkSlotData::Status),
               Req("coolTime", &UserUnitLinkSlotData::CoolTime));
}

UnitLinkMsgData::UnitLinkMsgData(const SocketJSONObject& data) {
    ReadFields(data, *this, Req("type", &UnitLinkMsgData::Type), Req("target", &UnitLinkMsgData::targetID));
}

KnightsBondData::KnightsBondData(const JsonPtr& data) {
    if (!data) throw RecordParseError("missing unit link object");
    const SocketJSONObject& d = *data;
    ReadFields(
        d, *this, Req("syncProc", &KnightsBondData::IsSync), Req("syncLevel", &KnightsBondData::SyncLevel),
        Req("orderSlot", &KnightsBondData::OrderSlotCount), Req("syncSlot", &KnightsBondData::SyncSlotCount),
        Req("maxSlot", &KnightsBondData::MaxSlotCount));
    // A missing key leaves the vector untouched, while a present list replaces its contents. A
    // null element throws, naming the key, instead of being skipped, so a slot is never lost
    // silently.
    auto readSlots = [&](std::string_view key, std::vector<std::shared_ptr<UserUnitLinkSlotData>>& out) {
        JsonPtr list = d.GetField(key);
        if (!list) return;
        out.clear();
        for (const auto& e : list->list()) {
            if (!e) throw RecordParseError("key \"" + std::string(key) + "\": missing slot");
            out.push_back(std::make_shared<UserUnitLinkSlotData>(*e));
        }
    };
    readSlots("orderUnits", OrderUnits);
    readSlots("syncUnits", SyncUnits);
    if (JsonPtr msg = d.GetField("syncMsg")) LinkMsg = std::make_shared<UnitLinkMsgData>(*msg);
}

// ---- community records --------------------------------------------------------------------------

UnitCharRanking::UnitCharRanking(const JsonPtr& data) {
    // Absent data leaves the record at its defaults without an error.
    if (IsAbsent(data)) return;
    const SocketJSONObject& d = *data;
    ReadFields(d, *this, Req("unitId", &UnitCharRanking::unitId), Req("count", &UnitCharRanking::count),
               Req("rank", &UnitCharRanking::rank));
    const SocketJSONObject& rateValue = Member(d, "rate");
    // The rate must arrive as text, such as "12.5"; a JSON number is refused, and so is text that
    // does not parse.
    if (!rateValue.IsString()) throw RecordParseError("key \"rate\": not a text");
    auto parsed = base::CsFormat::ParseDouble(rateValue.str());
    if (!parsed) throw RecordParseError("key \"rate\": not a number");
    rate = *parsed;
}

UnitCharRankingDetail::UnitFavoriteModeRankData::UnitFavoriteModeRankData(const SocketJSONObject& data) {
    ReadFields(data, *this, Opt("mode", &UnitFavoriteModeRankData::mode),
               Req("rank", &UnitFavoriteModeRankData::rank), Req("day", &UnitFavoriteModeRankData::day));
}

UnitCharRankingDetail::UnitBoardData::UnitBoardData(const SocketJSONObject& data) {
    ReadFields(data, *this, Req("id", &UnitBoardData::id), Req("userId", &UnitBoardData::userId),
               Req("userLevel", &UnitBoardData::userLevel), Req("userName", &UnitBoardData::userName),
               Req("boardText", &UnitBoardData::boardText), Req("likeNum", &UnitBoardData::likeNum),
               Req("myLike", &UnitBoardData::myLike));
}

UnitCharRankingDetail::UnitCharRankingDetail(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    const SocketJSONObject& d = *data;
    ReadFields(d, *this, Req("unitId", &UnitCharRankingDetail::unitId),
               Req("page", &UnitCharRankingDetail::page), Req("order", &UnitCharRankingDetail::order));
    // Only 1 allows writing; 0, 2 or any other number gives false.
    canWrite = Int(d, "canWrite") == 1;
    ReadFields(d, *this, Opt("average", &UnitCharRankingDetail::average),
               Opt("myStar", &UnitCharRankingDetail::myStar), Opt("count", &UnitCharRankingDetail::count));
    if (JsonPtr list = d.GetField("ranks")) {
        // Set before the loop so that an empty list still counts as present, while a missing key
        // leaves ranks as it was. Null elements are skipped, so the size can be below that of the
        // JSON list. posts follows the same rule.
        ranks.emplace();
        for (const auto& e : list->list())
            if (e) ranks->emplace_back(*e);
    }
    if (JsonPtr list = d.GetField("posts")) {
        posts.emplace();
        for (const auto& e : list->list())
            if (e) posts->emplace_back(*e);
    }
}

}  // namespace qoDB
