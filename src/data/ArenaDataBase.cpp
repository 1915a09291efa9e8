/*
 * Reads the fourteen sheets of the arena table into typed rows and looks them up by id, point band
 * or group. Most sheets need just a column list; seasons and fair arena units have reader
 * functions because some of their cells need extra handling. InitDataTable collects every sheet
 * before it replaces the table, and the getters scan those lists in order. Point and id lookups
 * differ in what a miss gives: some return nothing, others fall back to the sheet's last row
 * through FirstOrLast.
 */
#include "data/ArenaDataBase.h"

#include <functional>
#include <utility>

#include "enums/UnitEnums.h"
#include "data/EquipmentDataBase.h"
#include "data/PveBattleTables.h"
#include "data/ReadDataManager.h"
#include "data/SkillDataBase.h"
#include "data/TableRows.h"
#include "diagnostics/Debug.h"

using namespace table_rows;
using rows::Cell;
using rows::Col;

namespace {

using AD = ArenaData;
// Keys and members are paired one by one and their names can differ, as with isTopNew and IsTop.
// numberIcon is an integer cell kept in a string member, so IntAsText converts it: a cell of 3
// becomes the text "3".
const auto kArenaTier = rows::Columns(
    Col("id", &AD::ID), Col("minPoint", &AD::MinPoint), Col("maxPoint", &AD::MaxPoint),
    Col("dropPoint", &AD::DropPoint), Col("topRank", &AD::TopRank), Col("isTopNew", &AD::IsTop),
    Col("rewardWinPoint", &AD::RewardWinPoint), Col("rewardLosePoint", &AD::RewardLosePoint),
    Col("waitTime", &AD::WaitTime), Col("battleRewardId", &AD::BattleRewardId),
    Col("arenaDailyRewardId", &AD::ArenaDailyRewardId),
    Col("tierPromotionRewardGroupId", &AD::TierPromotionRewardGroupID), Col("tierIcon", &AD::TierIcon),
    Col("tierTitle", &AD::TierTitle), Col<Cell::IntAsText>("numberIcon", &AD::NumberIcon),
    Col("seasonRewardGroupId", &AD::SeasonRewardGroupID), Col("maxMatchingTimeMax", &AD::maxMatchingTimeMax));
using DR = ArenaDailyReward;
// The key text is what the row is searched for, so condtion_1 to condtion_3 must stay as the table
// spells them, whatever the members are called.
const auto kDailyReward = rows::Columns(Col("id", &DR::Id), Col("condtion_1", &DR::Condition_1),
                                        Col("condtion_2", &DR::Condition_2),
                                        Col("condtion_3", &DR::Condition_3), Col("reward_1", &DR::Reward_1),
                                        Col("reward_2", &DR::Reward_2), Col("reward_3", &DR::Reward_3));
using CT = ColosseumTierData;
// This ladder has separate reward groups for a win and a loss where the arena ladder has one
// battleRewardId.
const auto kColosseumTier = rows::Columns(
    Col("id", &CT::ID), Col("dropPoint", &CT::DropPoint), Col("minPoint", &CT::MinPoint),
    Col("maxPoint", &CT::MaxPoint), Col("winRewardGroupId", &CT::WinRewardGroupID),
    Col("loseRewardGroupId", &CT::LoseRewardGroupID), Col("rewardWinPoint", &CT::RewardWinPoint),
    Col("rewardLosePoint", &CT::RewardLosePoint), Col("seasonRewardGroupId", &CT::SeasonRewardGroupID),
    Col("tierPromotionRewardGroupId", &CT::TierPromotionRewardGroupID), Col("tierTitle", &CT::TierTitle),
    Col("tierIcon", &CT::TierIcon), Col<Cell::IntAsText>("numberIcon", &CT::NumberIcon),
    Col("topRank", &CT::TopRank), Col("isTopNew", &CT::IsTop));
using PF = PvpFairData;
const auto kFairTier = rows::Columns(
    Col("id", &PF::ID), Col("dropPoint", &PF::DropPoint), Col("minPoint", &PF::MinPoint),
    Col("maxPoint", &PF::MaxPoint), Col("rewardWinPoint", &PF::RewardWinPoint),
    Col("rewardLosePoint", &PF::RewardLosePoint), Col("waitTime", &PF::WaitTime),
    Col("seasonRewardGroupId", &PF::SeasonRewardGroupID),
    Col("tierPromotionRewardGroupId", &PF::TierPromotionRewardGroupID), Col("tierTitle", &PF::TierTitle),
    Col("tierIcon", &PF::TierIcon), Col<Cell::IntAsText>("numberIcon", &PF::NumberIcon),
    Col("battleRewardId", &PF::battleRewardId), Col("topRank", &PF::TopRank), Col("isTopNew", &PF::IsTop),
    Col("maxMatchingTimeMax", &PF::maxMatchingTimeMax), Col("arenaDailyRewardId", &PF::arenaDailyRewardId));
using CR = ColosseumRenewalData;
const auto kRenewal = rows::Columns(Col("id", &CR::id), Col("tierId", &CR::tierId), Col("seq", &CR::seq),
                                    Col("renewalRange", &CR::renewalRange), Col("addRange", &CR::addRange));
using CP = ColosseumArenaPointData;
const auto kArenaPoint =
    rows::Columns(Col("id", &CP::id), Col("tierId", &CP::tierId), Col("diffPoint", &CP::diffPoint),
                  Col("atkWinAdd", &CP::atkWinAdd), Col("atkLoseAdd", &CP::atkLoseAdd),
                  Col("defWinAdd", &CP::defWinAdd), Col("defLoseAdd", &CP::defLoseAdd));
using MT = MayhemTierData;
// Two members are spelled differently from their cells: timeRewardId fills TierTimeRewardGroupID
// and comebackResetPoint fills CombackResetPoint. Search for both spellings when tracing a value.
const auto kMayhemTier = rows::Columns(
    Col("id", &MT::ID), Col("dropPoint", &MT::DropPoint), Col("minPoint", &MT::MinPoint),
    Col("maxPoint", &MT::MaxPoint), Col("seasonResetPoint", &MT::SeasonResetPoint),
    Col("comebackResetPoint", &MT::CombackResetPoint), Col("topRank", &MT::TopRank),
    Col("isTopNew", &MT::IsTop), Col("rewardWinPoint", &MT::RewardWinPoint),
    Col("rewardLosePoint", &MT::RewardLosePoint), Col("timeRewardId", &MT::TierTimeRewardGroupID),
    Col("winRewardGroupId", &MT::WinRewardGroupID), Col("loseRewardGroupId", &MT::LoseRewardGroupID),
    Col("seasonRewardGroupId", &MT::SeasonRewardGroupID),
    Col("tierPromotionRewardGroupId", &MT::TierPromotionRewardGroupID), Col("tierTitle", &MT::TierTitle),
    Col("tierIcon", &MT::TierIcon), Col<Cell::IntAsText>("numberIcon", &MT::NumberIcon));
using MR = MayhemTimeRewardData;
// Rows carry a groupId and no id of their own, so several rows can belong to one group.
const auto kMayhemReward =
    rows::Columns(Col("groupId", &MR::groupId), Col("itemType", &MR::itemType), Col("itemId", &MR::itemId),
                  Col("equipmentId", &MR::equipmentId), Col("equipmentType", &MR::equipmentType),
                  Col("freeAmount", &MR::freeAmount), Col("maxCount", &MR::maxCount));

// A season date: the text read as a date; a cell that is no text reads the earliest date.
MayhemSeasonData ReadMayhemSeason(const Json& row) {
    using MS = MayhemSeasonData;
    // The column list reads just the two plain integers. The dates and the buff group are filled
    // in by hand below, so a new member needs a Col here or its own read.
    MS r = rows::Columns(Col("seasonGroupId", &MS::seasonGroupId), Col("seq", &MS::seq)).Read<MS>(row);
    // Pairing each key with its member pointer puts both dates through the same rule.
    for (auto [column, member] :
         {std::pair{"seasonStart", &MS::seasonStart}, std::pair{"seasonEnd", &MS::seasonEnd}}) {
        const Json& cell = rows::Column(row, column);
        // The type is tested before DateOf is called, so a null seasonEnd becomes MinValue instead
        // of being parsed. Code that compares dates will then see an end that lies before every
        // real date.
        r.*member = cell.IsString() ? rows::DateOf(cell, column) : base::DateTime::MinValue();
    }
    // The key is given twice: once to find the cell and once to name the column to IntOf. Keep the
    // two the same.
    r.myahamArenaBuffGroupId =
        rows::IntOf(rows::Column(row, "myahamArenaBuffGroupId"), "myahamArenaBuffGroupId");
    return r;
}

using NT = NoSpellArenaTierData;
// Differs from the other ladders in two cells: the flag's key is isTop, not isTopNew, and
// numberIcon stays an integer, so it needs no IntAsText.
const auto kNoSpellTier = rows::Columns(
    Col("id", &NT::id), Col("minPoint", &NT::minPoint), Col("maxPoint", &NT::maxPoint),
    Col("dropPoint", &NT::dropPoint), Col("topRank", &NT::topRank), Col("isTop", &NT::isTop),
    Col("rewardWinPoint", &NT::rewardWinPoint), Col("rewardLosePoint", &NT::rewardLosePoint),
    Col("battleRewardId", &NT::battleRewardId), Col("arenaDailyRewardId", &NT::arenaDailyRewardId),
    Col("seasonRewardGroupId", &NT::seasonRewardGroupId),
    Col("tierPromotionRewardGroupId", &NT::tierPromotionRewardGroupId), Col("tierIcon", &NT::tierIcon),
    Col("numberIcon", &NT::numberIcon), Col("maxMatchingTimeMax", &NT::maxMatchingTimeMax));
// One list serves both daily reward sheets, because it is instantiated per row type. R must have
// id, seq, condition and reward members; adding a column here adds it to both sheets.
template <class R>
const auto kStepReward = rows::Columns(Col("id", &R::id), Col("seq", &R::seq), Col("condtion", &R::condition),
                                       Col("reward", &R::reward));

FairArenaUnitData ReadFairUnit(const Json& row) {
    using FU = FairArenaUnitData;
    FU r = rows::Columns(Col("unit", &FU::unit), Col("level", &FU::level), Col("grade", &FU::grade))
               .Read<FU>(row);
    // Columns are numbered from 1 and the arrays from 0: n = 0 reads equip1 and option1 into slot
    // 0, and n = 3 reads equip4 and option4 into slot 3. The limit must equal the size of both
    // arrays in FairArenaUnitData.
    for (size_t n = 0; n < 4; ++n) {
        const std::string equip = "equip" + std::to_string(n + 1), option = "option" + std::to_string(n + 1);
        r.equips[n] = rows::IntOf(rows::Column(row, equip), equip);
        // The option text is stored whole; splitting it at "|" is left to whoever uses the row.
        r.options[n] = rows::StrictTextOf(rows::Column(row, option), option);
    }
    return r;
}
using FS = FairArenaSkillSetData;
const auto kFairSkill =
    rows::Columns(Col("skillId", &FS::skillId), Col("level", &FS::level), Col("grade", &FS::grade));

// Returns a copy of the first match, or else of the last row; the optional is empty just when the
// sheet has no rows. With bands 0-99 and 100-199, point 150 matches the second row and point 250
// falls back to it. A point below the first band also gets the last row. Callers must write R out,
// since it cannot be deduced from a lambda.
template <class R>
std::optional<R> FirstOrLast(const ArenaDataBase& db, const std::function<bool(const R&)>& pred) {
    auto list = db.GetDataList<R>();
    for (const R& row : *list)
        if (pred(row)) return row;
    if (list->empty()) return std::nullopt;
    return list->back();
}

}  // namespace

void ArenaDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    // Filled completely before the table is touched, so an exception from one sheet leaves the
    // previous rows in place.
    SSDataSheets sheets;
    AddSheet<ArenaData>(sheets, jData, "arenaTier", kArenaTier);
    AddSheet<ArenaDailyReward>(sheets, jData, "arenaDailyReward", kDailyReward);
    AddSheet<ColosseumTierData>(sheets, jData, "colosseumTier", kColosseumTier);
    AddSheet<PvpFairData>(sheets, jData, "fairArenaTier", kFairTier);
    AddSheet<ColosseumRenewalData>(sheets, jData, "colosseumRenewal", kRenewal);
    AddSheet<ColosseumArenaPointData>(sheets, jData, "colosseumArenaPoint", kArenaPoint);
    AddSheet<MayhemTierData>(sheets, jData, "mayhemArenaTier", kMayhemTier);
    AddSheet<MayhemTimeRewardData>(sheets, jData, "mayhemArenaTimeReward", kMayhemReward);
    // Takes a function where its neighbours take a column list; AddSheet accepts either as the row
    // reader.
    AddSheet<MayhemSeasonData>(sheets, jData, "mayhemArenaSeason", ReadMayhemSeason);
    AddSheet<NoSpellArenaTierData>(sheets, jData, "noSpellArenaTier", kNoSpellTier);
    // Both step reward sheets have the same columns but separate row types, which keeps their
    // lists apart in the table.
    AddSheet<NoSpellArenaDailyRewardData>(sheets, jData, "noSpellArenaDailyReward",
                                          kStepReward<NoSpellArenaDailyRewardData>);
    AddSheet<FairArenaDailyRewardData>(sheets, jData, "fairArenaDailyReward",
                                       kStepReward<FairArenaDailyRewardData>);
    AddSheet<FairArenaUnitData>(sheets, jData, "fairArenaUnit", ReadFairUnit);
    AddSheet<FairArenaSkillSetData>(sheets, jData, "fairArenaSkillSet", kFairSkill);
    // Publishes the sheets in one step and moves from the local object, so new AddSheet calls
    // belong above it.
    ReplaceDataTable(std::move(sheets));
}

// An unknown id gives an empty optional here, unlike GetArenaPvpFair, which falls back to the last
// row.
std::optional<ArenaData> ArenaDataBase::GetArena(int32_t id) const {
    return FirstRow<ArenaData>(*this, [&](const ArenaData& r) { return r.ID == id; });
}
// Both ends of the band are inclusive. If one row covers 0-100 and the next 100-200, point 100
// belongs to whichever stands first in the sheet.
std::optional<ArenaData> ArenaDataBase::GetArenaPointToData(int32_t point) const {
    return FirstOrLast<ArenaData>(
        *this, [&](const ArenaData& r) { return r.MinPoint <= point && point <= r.MaxPoint; });
}
std::optional<ArenaDailyReward> ArenaDataBase::GetArenaDailyReward(int32_t id) const {
    return FirstRow<ArenaDailyReward>(*this, [&](const ArenaDailyReward& r) { return r.Id == id; });
}
// A filled result does not prove that the id exists. A caller that must know has to compare the
// returned ID with the one it asked for.
std::optional<PvpFairData> ArenaDataBase::GetArenaPvpFair(int32_t id) const {
    return FirstOrLast<PvpFairData>(*this, [&](const PvpFairData& r) { return r.ID == id; });
}
// Same band test as GetPvpFairDataByPoint, but a point outside every band gives the last row, so
// the result is empty just for an empty sheet.
std::optional<PvpFairData> ArenaDataBase::GetArenaPvpPointToData(int32_t point) const {
    return FirstOrLast<PvpFairData>(
        *this, [&](const PvpFairData& r) { return r.MinPoint <= point && point <= r.MaxPoint; });
}
// The strict variant: if the highest band ends at 199, point 250 gives an empty optional here and
// the last row from GetArenaPvpPointToData.
std::optional<PvpFairData> ArenaDataBase::GetPvpFairDataByPoint(int32_t point) const {
    return FirstRow<PvpFairData>(
        *this, [&](const PvpFairData& r) { return r.MinPoint <= point && point <= r.MaxPoint; });
}
std::optional<ColosseumTierData> ArenaDataBase::GetColosseumTierData(int32_t id) const {
    return FirstRow<ColosseumTierData>(*this, [&](const ColosseumTierData& r) { return r.ID == id; });
}
// No fallback for colosseum points: outside every band the result is empty, so callers must test
// it before use.
std::optional<ColosseumTierData> ArenaDataBase::GetColosseumTierDataByPoint(int32_t point) const {
    return FirstRow<ColosseumTierData>(
        *this, [&](const ColosseumTierData& r) { return r.MinPoint <= point && point <= r.MaxPoint; });
}
std::optional<MayhemTierData> ArenaDataBase::GetMayhemTierData(int32_t id) const {
    return FirstRow<MayhemTierData>(*this, [&](const MayhemTierData& r) { return r.ID == id; });
}
// Uses inclusive bands and gives an empty result on a miss, as the colosseum lookup does.
std::optional<MayhemTierData> ArenaDataBase::GetMayhemTierDataByPoint(int32_t point) const {
    return FirstRow<MayhemTierData>(
        *this, [&](const MayhemTierData& r) { return r.MinPoint <= point && point <= r.MaxPoint; });
}
// Returns one row even if the group has several. Code that needs the whole group has to filter
// MayhemRewards() itself.
std::optional<MayhemTimeRewardData> ArenaDataBase::GetMayhemRewardData(int32_t groupId) const {
    return FirstRow<MayhemTimeRewardData>(
        *this, [&](const MayhemTimeRewardData& r) { return r.groupId == groupId; });
}
// Both values must match, because a seq number by itself does not say which season group it
// belongs to.
std::optional<MayhemSeasonData> ArenaDataBase::GetMayhemSeasonData(int32_t seasonGroupId, int32_t seq) const {
    return FirstRow<MayhemSeasonData>(
        *this, [&](const MayhemSeasonData& r) { return r.seasonGroupId == seasonGroupId && r.seq == seq; });
}
std::optional<NoSpellArenaTierData> ArenaDataBase::GetNoSpellArenaTierData(int32_t id) const {
    return FirstRow<NoSpellArenaTierData>(*this, [&](const NoSpellArenaTierData& r) { return r.id == id; });
}
// Collects every row with the id, since a day's rewards are split into steps by seq. The vector is
// a copy, so the caller may sort or change it without touching the table.
std::vector<NoSpellArenaDailyRewardData> ArenaDataBase::GetNoSpellArenaDailyRewardData(int32_t id) const {
    return *GetAllDataByCondition<NoSpellArenaDailyRewardData>(
        [&](const NoSpellArenaDailyRewardData& r) { return r.id == id; });
}
std::vector<FairArenaDailyRewardData> ArenaDataBase::GetFairArenaDailyRewardData(int32_t id) const {
    return *GetAllDataByCondition<FairArenaDailyRewardData>(
        [&](const FairArenaDailyRewardData& r) { return r.id == id; });
}

// Keeps sheet order and drops no repeats: rows for units 7, 3 and 7 give 7, 3, 7. A sheet without
// rows gives an empty vector.
std::vector<int32_t> ArenaDataBase::GetFairArenaAllUnit() const {
    std::vector<int32_t> out;
    const auto rows = GetDataList<FairArenaUnitData>();
    for (const FairArenaUnitData& r : *rows) out.push_back(r.unit);
    return out;
}

// Also installs the battle table hooks, so one call sets up both. The callback looks up I() when a
// table arrives, and each delivery runs InitDataTable again.
void ArenaDataBase::Register() {
    ReadDataManager::RegisterTableReceiver("arena",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
    FillRecordHooks();
}
