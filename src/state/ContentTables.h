// ContentTables: the rows of the content and economy tables (missions, tickets, shop, season
// pass, contract attendance, quests, manufacture, collections) that the player state and its
// records read, with the lookups they use. The tables themselves come with their own databases;
// until then each sheet is a hook the owner sets at start-up, and an unset hook reads as an
// empty sheet (no row), so the state works alone in tests and tools.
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

namespace qoDB {

class UserCollection;

// ---- rows ------------------------------------------------------------------------------------

// A row of the mission table's mission sheet.
struct MissionRow {
    EUtil::MissionType type = EUtil::MissionType::None;
    int32_t uiCategory = 0;
    int32_t dayCategory = 0;
    int32_t guideCategory = 0;
    int32_t missionGroupid = 0;
    int32_t missionCount = 0;  // the target count
};

// One step of a mission group; seq -1 is the endlessly repeating last step.
struct MissionGroupRow {
    int32_t groupid = 0;
    EUtil::MissionCategory category = EUtil::MissionCategory::NONE;
    int32_t seq = 0;
    int32_t param = 0;
    int32_t count = 0;
};

struct TicketRow {
    int32_t itemId = 0;
    int32_t resetType = 0;    // 2 and 3 recharge and have an alarm
    int32_t limitAmount = 0;  // the amount at which recharging stops
    int32_t resetTime = 0;    // seconds per recharge
};

struct ShopRow {
    int32_t id = 0, groupId = 0, seq = 0, node = 0;
    EUtil::ShopType shopType = EUtil::ShopType::None;
    EUtil::ShopSlotType shopSlotType = EUtil::ShopSlotType::None;
    int32_t shopSlotItemId = 0, showType = 0, duringTime = 0;
    base::DateTime startDtm, endDtm;
    int32_t resetType = 0, resetItemType = 0, resetItemId = 0, resetBuyLimit = 0;
    std::string name, icon;
    int32_t infoItemId1 = 0, infoItemId2 = 0;
    EUtil::ItemAcquisitionTargetValue targetValue{};
    int32_t resetItemCost = 0;
};

struct ShopSlotRow {
    int32_t id = 0, shopSlotItemId = 0, slotType = 0, slot = 0, soldOutType = 0;
    std::optional<std::string> banner;
    base::DateTime startDtm, endDtm;
    int32_t resetType = 0, productGroupId = 0, buyCount = 0, duringTime = 0;
};

struct ShopProductRow {
    int32_t id = 0, productGroupId = 0, seq = 0, tagType = 0;
    std::optional<std::string> tagTxt;
    std::string icon, name, desc;
    int32_t isPackage = 0, priceType = 0, price = 0, rewardGroupId = 0, guildRewardGroupId = 0;
    int32_t itemType = 0, itemId = 0, freeAmount = 0, paidAmount = 0, rate = 0;
};

// A conditional offer popup step (the texts and target screens stay with the shop screens).
struct ConditionPopupRow {
    int32_t ID = 0;
    int32_t Seq = 0;
};

struct SeasonPassRow {
    int32_t id = 0;
    base::DateTime startDtm, endDtm;
    int32_t passLevelGroup = 0;
    int32_t maxLv = 0;
};

struct ContractAttendanceRow {
    int32_t ID = 0, GroupID = 0, Seq = 0, ContractCount = 0, UnitID = 0;
    std::array<int32_t, 14> Day_RewardGroupID{};  // element k: day k + 1
};

// A chaptered quest mission.
struct MissionOfGodRow {
    int32_t id = 0, chapter = 0, chapterEnd = 0, type = 0, param = 0, count = 0, rewardGroupId = 0;
    int32_t targetUi = 0, targetValue = 0, titleId = 0;
};

struct ManufactureRow {
    int32_t ID = 0;
    EUtil::ManufactureCategory Category{};
    int32_t Class = 0;
    EUtil::ManufactureTag Tag = EUtil::ManufactureTag::NoTag;
    int32_t Multi = 0, MaxCount = 0;
    EUtil::ItemType ItemType = EUtil::ItemType::None;
    int32_t ItemID = 0, ItemAmount = 0, MaterialGroupId = 0;
    base::DateTime StartDtm, EndDtm;
    int32_t Order = 0;
};

struct ManufactureMaterialRow {
    int32_t GroupID = 0, Seq = 0;
    EUtil::ItemType ItemType = EUtil::ItemType::None;
    int32_t ItemID = 0;
    int32_t ItemAmount = 0;  // per craft
};

// A row of the ad-mail table; an ad mail holds a copy.
struct MailAdRow {
    int32_t id = 0, type = 0, category = 0, order = 0;
    std::string bannerIcon, bannerText, mailTitle, mailDesc, mailImage;
    int32_t rewardGroupId = 0, resetType = 0, resetValue = 0, resetTime = 0, priceType = 0, price = 0;
};

// ---- the tables --------------------------------------------------------------------------------

struct ContentTables {
    struct Hooks {
        std::function<std::vector<MissionRow>()> missionDatas;
        std::function<std::vector<MissionGroupRow>()> missionGroupDatas;
        std::function<std::optional<TicketRow>(int32_t itemId)> ticketData;
        std::function<std::optional<ShopRow>(int32_t groupId)> shopData;
        std::function<std::optional<ShopSlotRow>(int32_t slotId)> shopSlotData;
        std::function<std::optional<ShopProductRow>(int32_t productId)> shopProductData;
        std::function<std::optional<ConditionPopupRow>(int32_t id, int32_t seq)> conditionPopupData;
        std::function<std::optional<SeasonPassRow>(int32_t season)> seasonPassData;
        std::function<std::optional<ContractAttendanceRow>(int32_t id, int32_t seq)> contractAttendanceData;
        std::function<std::optional<MissionOfGodRow>(int32_t id)> missionOfGodData;
        std::function<std::vector<ManufactureRow>()> manufactureDatas;
        std::function<std::vector<ManufactureMaterialRow>(int32_t groupId)> manufactureMaterialDatas;
        // CFunc.GetOnConditionPopup: whether a condition package is triggered.
        std::function<bool(EUtil::ConditionPopupCondition condition, EUtil::ConditionPopupValue valueType,
                           int32_t contentId, int32_t value, int32_t itemId)>
            onConditionPopup;
    };
    static Hooks& hooks();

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
