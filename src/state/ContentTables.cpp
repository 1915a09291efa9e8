/*
 * Finds content rows for the player state through the hooks that the tables fill, and derives
 * mission targets and the collection badge. Missions and their groups are scanned here in sheet
 * order, while the sheets asked by key go through Ask, which turns an unset hook into an empty
 * result. The collection part reads CollectionDataBase instead and takes ownership from
 * CFunc::HaveCollectionItem. No sheet is stored here, so each call works on what the hooks return
 * at that moment.
 */
#include "state/ContentTables.h"

#include <algorithm>
#include <string>

#include "base/CSharpMath.h"
#include "state/CFunc_Items.h"
#include "core/HookRegistry.h"
#include "enums/ContentEnums.h"
#include "enums/UiEnums.h"
#include "diagnostics/Debug.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "state/qoTables.h"

namespace qoDB {

namespace {

std::vector<MissionRow> Missions() {
    auto& h = ContentTables::hooks();
    return h.missionDatas ? h.missionDatas() : std::vector<MissionRow>{};
}

// Keeps the sheet's row order, which GetMissionGroupLastSeq relies on.
std::vector<MissionGroupRow> GroupRows(int32_t groupId) {
    auto& h = ContentTables::hooks();
    std::vector<MissionGroupRow> out;
    if (!h.missionGroupDatas) return out;
    for (const auto& row : h.missionGroupDatas())
        if (row.groupid == groupId) out.push_back(row);
    return out;
}

// The return type is the hook's own and must accept std::nullopt, so only hooks that answer an
// optional fit here.
template <class Hook, class... Args>
auto Ask(const Hook& hook, Args... args) -> decltype(hook(args...)) {
    if (!hook) return std::nullopt;
    return hook(args...);
}

}  // namespace

std::vector<MissionRow> ContentTables::GetMissionListData(EUtil::MissionType type) {
    std::vector<MissionRow> out;
    for (const auto& row : Missions())
        if (row.type == type) out.push_back(row);
    return out;
}

std::optional<MissionRow> ContentTables::GetMissionData(EUtil::MissionType type, int32_t dayCategory,
                                                        int32_t guideCategory) {
    for (const auto& row : Missions())
        if (row.type == type && row.dayCategory == dayCategory && row.guideCategory == guideCategory)
            return row;
    return std::nullopt;
}

std::optional<MissionRow> ContentTables::GetGemFindMissionListData(int32_t groupId) {
    for (const auto& row : Missions())
        if (row.uiCategory > 0 && row.missionGroupid == groupId) return row;
    return std::nullopt;
}

std::optional<MissionGroupRow> ContentTables::GetMissionGroupListData(int32_t groupId, int32_t seq) {
    for (const auto& row : GroupRows(groupId))
        if (row.seq == seq) return row;
    Debug::Log("[GetMissionGroupListData] Data is null, groupID : " + std::to_string(groupId) +
                   " seq : " + std::to_string(seq),
               DLogType::Log);
    return std::nullopt;
}

// Takes the last row in sheet order whose seq is not -1, which need not be the highest: rows 1, 2,
// 3, -1 give 3, but rows 3, 1 give 1. A group with no such row gives 0.
int32_t ContentTables::GetMissionGroupLastSeq(int32_t groupId) {
    int32_t last = 0;
    for (const auto& row : GroupRows(groupId))
        if (row.seq != -1) last = row.seq;
    Debug::Log("[GetMissionGroupLastSeq] groupID : " + std::to_string(groupId) +
                   " Last Seq : " + std::to_string(last),
               DLogType::Log);
    return last;
}

// Take rows with seq 1, 2, 3 and counts 10, 20, 30, then a repeating row with count 50. Step 2
// needs 10 + 20 = 30. For seq -1 at serverSeq 4 the steps are 4 - 4 + 2 = 2, so the target is 60 +
// 2 * 50 = 160.
int32_t ContentTables::GetChecktCnt(int32_t groupId, int32_t seq, int32_t serverSeq) {
    const auto rows = GroupRows(groupId);
    int32_t sum = 0;
    if (seq != -1) {
        for (const auto& row : rows)
            if (row.seq >= 0 && row.seq <= seq) sum = base::WrapAdd(sum, row.count);
        return sum;
    }
    int32_t repeat = 0;
    for (const auto& row : rows) {
        if (row.seq == -1)
            repeat = row.count;
        else
            sum = base::WrapAdd(sum, row.count);
    }
    // The row count includes the repeating row. In the example above serverSeq 3 gives one repeat
    // and serverSeq 2 none. Without a repeating row, repeat stays 0 and the steps add nothing.
    const int32_t steps = base::WrapAdd(base::WrapSub(serverSeq, static_cast<int32_t>(rows.size())), 2);
    return base::WrapAdd(sum, base::WrapMul(steps, repeat));
}

// This and the next seven lookups pass their keys on unchanged and log nothing here when the row
// is missing, so the caller has to handle the empty optional.
std::optional<TicketRow> ContentTables::GetTicketData(int32_t itemId) {
    return Ask(hooks().ticketData, itemId);
}
std::optional<ShopRow> ContentTables::GetShopData(int32_t groupId) {
    return Ask(hooks().shopData, groupId);
}
std::optional<ShopSlotRow> ContentTables::GetShopSlotData(int32_t slotId) {
    return Ask(hooks().shopSlotData, slotId);
}
std::optional<ShopProductRow> ContentTables::GetShopProductGroupIdData(int32_t productId) {
    return Ask(hooks().shopProductData, productId);
}
std::optional<ConditionPopupRow> ContentTables::GetConditionPopupData(int32_t id, int32_t seq) {
    return Ask(hooks().conditionPopupData, id, seq);
}
std::optional<SeasonPassRow> ContentTables::GetSeasonPassData(int32_t season) {
    return Ask(hooks().seasonPassData, season);
}
std::optional<ContractAttendanceRow> ContentTables::GetContractAttendanceData(int32_t id, int32_t seq) {
    return Ask(hooks().contractAttendanceData, id, seq);
}
std::optional<MissionOfGodRow> ContentTables::GetMissionOfGodDataFromId(int32_t id) {
    return Ask(hooks().missionOfGodData, id);
}

// ManufactureInfo::Fill turns the empty result into a RecordParseError.
std::optional<ManufactureRow> ContentTables::GetManufactureData(int32_t id) {
    for (const auto& row : GetManufactureDatas())
        if (row.ID == id) return row;
    Debug::LogError("[ManufactureData] data is null, id : " + std::to_string(id));
    return std::nullopt;
}

std::vector<ManufactureRow> ContentTables::GetManufactureDatas() {
    auto& h = hooks();
    return h.manufactureDatas ? h.manufactureDatas() : std::vector<ManufactureRow>{};
}

// The hook selects by group here, unlike the mission groups, which GroupRows filters.
std::vector<ManufactureMaterialRow> ContentTables::GetManufactureMaterialDatas(int32_t groupId) {
    auto& h = hooks();
    return h.manufactureMaterialDatas ? h.manufactureMaterialDatas(groupId)
                                      : std::vector<ManufactureMaterialRow>{};
}

bool ContentTables::GetOnConditionPopup(EUtil::ConditionPopupCondition condition,
                                        EUtil::ConditionPopupValue valueType, int32_t contentId,
                                        int32_t value, int32_t itemId) {
    auto& h = hooks();
    return h.onConditionPopup && h.onConditionPopup(condition, valueType, contentId, value, itemId);
}

bool ContentTables::CollectionEntryAllHave(const std::vector<CollectionConditionGroupData>& needs) {
    // The same ownership rule as the collection screen's (equipment through its original id).
    return std::all_of(needs.begin(), needs.end(), [&](const CollectionConditionGroupData& n) {
        // HaveCollectionItem is false for types other than equipment, skill pieces and unit
        // pieces, so a single need of another type keeps the entry incomplete.
        return CFunc::HaveCollectionItem(n.ItemType, n.ItemID, n.Level, n.Grade);
    });
}

int32_t ContentTables::CollectionClearableCount(const std::vector<std::shared_ptr<UserCollection>>& cleared) {
    if (!CollectionDataBase::HasInstance()) return 0;
    const CollectionDataBase& db = CollectionDataBase::I();
    const auto collections = db.GetTotalCollectionDatas();
    if (!collections) return 0;
    const auto isCleared = [&](const CollectionGroupData& g) {
        return std::any_of(cleared.begin(), cleared.end(), [&](const std::shared_ptr<UserCollection>& c) {
            // GroupID and Seq together identify an entry; null records are passed over.
            return c && c->GroupID == g.GroupID && c->Seq == g.Seq;
        });
    };
    int32_t count = 0;
    // The cleared test comes first, so the album is not searched for entries already cleared. Of
    // five entries with two cleared and two of the other three fully held, the count is 2.
    for (const auto& c : *collections)
        for (const auto& g : db.GetCollectionGroupDatas(c.CollectionGroupID))
            if (!isCleared(g) && CollectionEntryAllHave(db.GetCollectionConditionGroupDatas(g.ConditionGroupID)))
                ++count;
    return count;
}

}  // namespace qoDB
