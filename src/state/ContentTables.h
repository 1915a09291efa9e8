// ContentTables: the lookups the player state and its records use over the rows of the content
// and economy tables (missions, tickets, shop, season pass, contract attendance, quests,
// manufacture, collections). The rows and the sheets the tables fill at start-up are in
// data/ContentRows.h; an unset sheet reads as an empty one (no row), so the state works alone in
// tests and tools.
//
// The lookups scan in table order and answer the first match, as the game's do.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "data/CollectionDataBase.h"
#include "data/ContentRows.h"

namespace qoDB {

class UserCollection;

// ---- the tables --------------------------------------------------------------------------------

struct ContentTables {
    // The sheets the tables fill (data/ContentRows.h).
    using Hooks = ContentSheets::Hooks;
    static Hooks& hooks() { return ContentSheets::hooks(); }

    // ---- MissionDataBase ----
    static std::vector<MissionRow> GetMissionListData(EUtil::MissionType type);
    static std::optional<MissionRow> GetMissionData(EUtil::MissionType type, int32_t dayCategory,
                                                    int32_t guideCategory);
    // The first row with uiCategory above 0 of the group (a gem mission).
    static std::optional<MissionRow> GetGemFindMissionListData(int32_t groupId);
    // Logs "[GetMissionGroupListData] Data is null, ..." when absent.
    static std::optional<MissionGroupRow> GetMissionGroupListData(int32_t groupId, int32_t seq);
    static int32_t GetMissionGroupLastSeq(int32_t groupId);
    // The cumulative target count of a step (a repeating step -1 counts from the server step).
    static int32_t GetChecktCnt(int32_t groupId, int32_t seq, int32_t serverSeq);

    // ---- other sheets ----
    static std::optional<TicketRow> GetTicketData(int32_t itemId);
    static std::optional<ShopRow> GetShopData(int32_t groupId);
    static std::optional<ShopSlotRow> GetShopSlotData(int32_t slotId);
    static std::optional<ShopProductRow> GetShopProductGroupIdData(int32_t productId);
    static std::optional<ConditionPopupRow> GetConditionPopupData(int32_t id, int32_t seq);
    static std::optional<SeasonPassRow> GetSeasonPassData(int32_t season);
    static std::optional<ContractAttendanceRow> GetContractAttendanceData(int32_t id, int32_t seq);
    static std::optional<MissionOfGodRow> GetMissionOfGodDataFromId(int32_t id);
    // Logs "[ManufactureData] data is null, id : " when absent.
    static std::optional<ManufactureRow> GetManufactureData(int32_t id);
    static std::vector<ManufactureRow> GetManufactureDatas();
    static std::vector<ManufactureMaterialRow> GetManufactureMaterialDatas(int32_t groupId);
    static bool GetOnConditionPopup(EUtil::ConditionPopupCondition condition,
                                    EUtil::ConditionPopupValue valueType, int32_t contentId, int32_t value,
                                    int32_t itemId);
    // Whether the player's album holds every needed item of a collection entry (an entry that
    // needs nothing has them all).
    static bool CollectionEntryAllHave(const std::vector<CollectionConditionGroupData>& needs);
    // The number of collection entries, over every collection of the table, whose needed items
    // the player holds in full and that the cleared list does not hold yet: the collection badge.
    static int32_t CollectionClearableCount(const std::vector<std::shared_ptr<UserCollection>>& cleared);
};

}  // namespace qoDB
