/*
 * Turns two table files from JSON into typed rows and answers lookups over them. The column lists
 * pair JSON column names with row fields, and the Read functions apply them one row at a time.
 * InitDataTable gathers the sheets of a file and then swaps them in as a whole, while Register
 * ties that call to the arrival of the file. The lookups filter the held rows into new lists, and
 * the formation lookup goes on to choose one row at random.
 */
#include "data/AutoBattleDataBase.h"

#include <utility>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "enums/BattleClientEnums.h"
#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "data/PveTableCells.h"
#include "data/ReadDataManager.h"
#include "data/UnitDataBase.h"
#include "diagnostics/Debug.h"

using namespace pve_cells;

namespace {

using base::rows::Col;

const auto kStepColumns =
    base::rows::Columns(Col("id", &AutoBattleData::ID), Col("time", &AutoBattleData::Time),
                        Col("resource", &AutoBattleData::Res));
const auto kRewardColumns = base::rows::Columns(
    Col("groupId", &AutoBattleRewardData::groupID), Col("itemType", &AutoBattleRewardData::itemType),
    Col("itemId", &AutoBattleRewardData::itemId), Col("freeAmount", &AutoBattleRewardData::freeAmount),
    Col("maxCount", &AutoBattleRewardData::maxCount));
const auto kLevelColumns =
    base::rows::Columns(Col("groupId", &AutoBattleLvData::groupID), Col("seq", &AutoBattleLvData::seq),
                        Col("condition", &AutoBattleLvData::condition),
                        Col("value", &AutoBattleLvData::value), Col("count", &AutoBattleLvData::count));

AutoBattleData ReadStep(const Row& r) {
    return kStepColumns.Read<AutoBattleData>(r);
}
AutoBattleRewardData ReadReward(const Row& r) {
    return kRewardColumns.Read<AutoBattleRewardData>(r);
}
AutoBattleLvData ReadLevel(const Row& r) {
    return kLevelColumns.Read<AutoBattleLvData>(r);
}

// The four plain columns are read in one call. The ten position columns need a loop because their
// names are built from the position number and their cells hold lists of kinds.
AutoFormationData ReadFormation(const Row& r) {
    AutoFormationData d;
    base::rows::ReadRow(r, d, Col("groupId", &AutoFormationData::groupId),
                        Col("seq", &AutoFormationData::seq), Col("classA", &AutoFormationData::classShort),
                        Col("classB", &AutoFormationData::classLong));
    // The loop number serves as both the column suffix and the dictionary key, so positions count
    // from 1: "pos1" fills key 1 and "pos10" fills key 10.
    for (int32_t pos = 1; pos <= 10; ++pos) {
        const std::string column = "pos" + std::to_string(pos);
        const std::string text = base::rows::StrictTextOf(base::rows::Column(r, column), column);
        // An empty cell and "0" both mean an unused position. Skipping them leaves no key in
        // posEnum, so readers must be ready for missing positions.
        if (text.empty() || text == "0") continue;
        std::vector<EUtil::AutoFormaionClass> kinds;
        const std::vector<std::string> parts = Pieces(text).value_or(std::vector<std::string>{});
        for (const std::string& part : parts) {
            auto kind = base::EnumParse<EUtil::AutoFormaionClass>(part);
            // One unknown kind rejects the row instead of being dropped, and the message carries
            // the column and the text so that the bad cell can be found in the table.
            if (!kind) throw TableLoadError("column " + column + ": '" + part + "' is no AutoFormaionClass");
            kinds.push_back(*kind);
        }
        d.posEnum.Set(pos, std::move(kinds));
    }
    return d;
}

}  // namespace

// ---- AutoBattleDataBase ---------------------------------------------------------------------------

void AutoBattleDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    // The sheets build up in a local object. If a reader throws on any of the three, the replace
    // step is never reached and the earlier rows stay in use.
    SSDataSheets sheets;
    AddSheet<AutoBattleData>("AutoBattleDataBase", sheets, jData, "autoBattle", ReadStep);
    AddSheet<AutoBattleRewardData>("AutoBattleDataBase", sheets, jData, "autoBattleReward", ReadReward);
    AddSheet<AutoBattleLvData>("AutoBattleDataBase", sheets, jData, "autoBattleLv", ReadLevel);
    ReplaceDataTable(std::move(sheets));
}

std::vector<AutoBattleRewardData> AutoBattleDataBase::GetAutoBattleRewardData(int32_t autoRewardID) const {
    return AllRows<AutoBattleRewardData>(
        *this, [&](const AutoBattleRewardData& r) { return r.groupID == autoRewardID; });
}

// The same item may fill several rows of a group, so the result is a list; it is empty when group,
// type and id do not all match in one row.
std::vector<AutoBattleRewardData> AutoBattleDataBase::GetAutoBattleRewardDatasFromItemType(
    int32_t autoRewardID, EUtil::ItemType type, int32_t itemID) const {
    return AllRows<AutoBattleRewardData>(*this, [&](const AutoBattleRewardData& r) {
        return r.groupID == autoRewardID && r.itemType == type && r.itemId == itemID;
    });
}

std::vector<AutoBattleLvData> AutoBattleDataBase::GetAutoBattleLvData(int32_t autoRewardID) const {
    return AllRows<AutoBattleLvData>(*this,
                                     [&](const AutoBattleLvData& r) { return r.groupID == autoRewardID; });
}

void AutoBattleDataBase::Register() {
    // The instance is looked up when the data arrives, not when the receiver is registered.
    ReadDataManager::RegisterTableReceiver("autoBattle",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
}

// ---- AutoFormationDataBase ------------------------------------------------------------------------

void AutoFormationDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<AutoFormationData>("AutoFormationDataBase", sheets, jData, "autoFormation", ReadFormation);
    ReplaceDataTable(std::move(sheets));
}

std::optional<AutoFormationData> AutoFormationDataBase::GetAutoFormationData(int32_t classShort,
                                                                             int32_t classLong) const {
    // The null test must come first, since Contains is called through dataTable.
    if (!dataTable || !dataTable->Contains(SSDataSheets::KeyOf<AutoFormationData>())) {
        // The game's condition search would throw on the missing sheet; a formation without
        // patterns is simply left to the player.
        Debug::Log("[GetAutoFormationData] the table has no autoFormation sheet", DLogType::Log);
        return std::nullopt;
    }
    // The first pass wants both counts equal. All equal matches are kept, because the final pick
    // is made among them.
    auto rows = AllRows<AutoFormationData>(*this, [&](const AutoFormationData& r) {
        return r.classShort == classShort && r.classLong == classLong;
    });
    if (rows.empty()) {
        Debug::Log(
            base::CsFormat::Format("empty auto formationData classShort : {0}, classLong : {1}  first Err",
                                   classShort, classLong),
            DLogType::Log);
        // The second pass accepts larger patterns, and neither count may fall short. Asked for 3
        // short and 1 long with rows (3,2), (4,2) and (2,3), the first pass finds nothing; this
        // one keeps (3,2) and (4,2) and drops (2,3), whose short count is too low.
        rows = AllRows<AutoFormationData>(*this, [&](const AutoFormationData& r) {
            return r.classShort >= classShort && r.classLong >= classLong;
        });
        if (rows.empty()) {
            Debug::Log(base::CsFormat::Format(
                           "empty auto formationData classShort : {0}, classLong : {1} second Err",
                           classShort, classLong),
                       DLogType::Log);
            return std::nullopt;
        }
    }
    // The list cannot be empty here, as both misses were handled above. The pick indexes it
    // unchecked, so it has to stay within 0 and size minus 1.
    const int32_t pick = CFunc::Range(0, static_cast<int32_t>(rows.size()));
    return rows[static_cast<size_t>(pick)];
}

void AutoFormationDataBase::Register() {
    ReadDataManager::RegisterTableReceiver("autoFormation",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
}
