// ContentRows: the rows of the content and economy tables (missions, tickets, shop, season
// pass, contract attendance, quests, manufacture) as the player state reads them, and the sheets
// through which it reads them. The tables own the rows and fill each sheet when they register;
// the player state's lookups over them are ContentTables (state/ContentTables.h). An unset sheet
// reads as an empty one (no row), so the state works alone in tests and tools.
//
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

namespace qoDB {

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

// ---- the sheets --------------------------------------------------------------------------------

struct ContentSheets {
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
};

}  // namespace qoDB
