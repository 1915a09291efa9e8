// The item tables that screens read when they show a reward, a ticket or an item:
// - ItemDataBase ("rewardPreview"): the items of every reward group and the display rows of
//   reward-preview items; GetItemData is the common reward-preview lookup.
// - ItemListDatabase ("itemlist"): play tickets (limits, price ladders, recharge), inventory
//   extension costs, global pieces and event currency purchase limits.
// - ExtraItemDataBase ("item"): names, sprites and rarities of items, one list per item type.
// - AchieveDatabase ("achieve"): the achievement popup's icons and texts of an item.
// - AcquisitionRouteDataBase ("acquisitionRoute"): where an item can be obtained.
// Rows are plain values; lookups scan in table order and hand out copies. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "data/SSDataBase.h"

struct ItemData {
    static constexpr std::string_view TypeName = "ItemData";
    int32_t ID = 0;  // the reward group
    EUtil::ItemType ItemType{};
    int32_t ItemID = 0;
    int32_t Amount = 0;  // freeAmount + paidAmount
    int32_t freeAmount = 0, paidAmount = 0;
};
struct RewardPreviewItemData {
    static constexpr std::string_view TypeName = "RewardPreviewItemData";
    EUtil::ItemType ItemType{};
    int32_t ItemID = 0, Grade = 0;
    std::string Icon, IconInfo, Name, Desc;
    int32_t Amount = 1;
};
struct TicketData {
    static constexpr std::string_view TypeName = "TicketData";
    int32_t itemType = 0, itemId = 0, ticketType = 0;
    int32_t buyLimit = 0;  // -1: no limit
    EUtil::CurrencyType currencyType{};
    std::vector<int32_t> buyValue;  // the price of the first, second, ... purchase
    int32_t limitAmount = 0, exchangeId = 0, exchangeAmount = 0;
    int32_t useLimit = 0;  // not in the file
    int32_t resetType = 0, resetValue = 0;
    int32_t resetTime = 0;  // seconds per recharge step
};
struct InventoryExtendData {
    static constexpr std::string_view TypeName = "InventoryExtendData";
    int32_t id = 0, cost = 0;
};
struct GlobalPieceData {
    static constexpr std::string_view TypeName = "GlobalPieceData";
    int32_t itemType = 0, itemId = 0, pieceType = 0, rarity = 0;
    std::string nameId, descId, icon;
};
struct EventCurrencyShop {
    static constexpr std::string_view TypeName = "EventCurrencyShop";
    int32_t seasonId = 0, currencyId = 0, buyLimit = 0, buyResetDurationDay = 0, costId = 0, costValue = 0;
};
struct ExtraItemData {
    static constexpr std::string_view TypeName = "ExtraItemData";
    int32_t Id = 0;
    std::string nameKey, descKey, spriteName, textureName;
    EUtil::Rarity rarity{};
};
struct AchieveData {
    static constexpr std::string_view TypeName = "AchieveData";
    int32_t id = 0;
    EUtil::ItemType type{};
    int32_t itemId = 0;
    std::optional<std::vector<std::string>> achieveIcon, achieveItemText;
};
struct AcquisitionRouteInfo {
    static constexpr std::string_view TypeName = "AcquisitionRouteInfo";
    EUtil::ItemType itemType{};
    int32_t id = 0, seq = 0, limitLevel = 0;
    std::string valueName;
    EUtil::ItemAcquisitionTargetUI targetUi{};
    EUtil::ItemAcquisitionTargetValue targetValue{};
};

class ItemDataBase : public SSDataBase<ItemDataBase> {
public:
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
    List<ItemData> ItemDatabase() const { return GetDataList<ItemData>(); }
    List<RewardPreviewItemData> PreviewItemDatabase() const { return GetDataList<RewardPreviewItemData>(); }
    std::vector<ItemData> GetItemData(int32_t rewardGroupID) const;
    std::optional<RewardPreviewItemData> GetPreviewItemData(int32_t id) const;
    static void Register();
};

class ItemListDatabase : public SSDataBase<ItemListDatabase> {
public:
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
    std::optional<TicketData> GetTicketData(int32_t itemId) const;
    int32_t TicketBuyLimit(int32_t itemId) const;
    int32_t GetTicketLimitAmount(int32_t itemId) const;
    // By exchangeId, not itemId.
    int32_t GetTicketExChangeCount(int32_t exchangeId) const;
    // The price of purchase number index (from 0); a purchase past every ladder of the item
    // costs the last step of its last ladder; 0 for an item without rows.
    int32_t TicketBuyValue(int32_t itemId, int32_t index) const;
    // The price of count purchases starting at purchase number first (from 0): the one ladder
    // window every ticket offer prices, checks and asks for. 0 for a count below 1.
    int64_t TicketBuyTotal(int32_t itemId, int32_t first, int32_t count) const;
    std::optional<InventoryExtendData> GetInvenExtendData(int32_t id) const;
    std::optional<GlobalPieceData> GetGlobalPieceData(int32_t id) const;
    std::optional<GlobalPieceData> GetGlobalPieceData(int32_t pieceType, int32_t rarity) const;
    std::optional<EventCurrencyShop> GetEventCurrencyShopData(int32_t seasonId, int32_t currencyId) const;
    static void Register();
};

class ExtraItemDataBase : public SSDataBase<ExtraItemDataBase> {
public:
    // "item", then "currencyProperty": rows kept per item type under "ExtraItemData_<type>";
    // a type in both sheets has the second sheet's rows appended to its list.
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
    std::optional<ExtraItemData> GetData(EUtil::ItemType type, int32_t id) const;
    static void Register();
};

class AchieveDatabase : public SSDataBase<AchieveDatabase> {
public:
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
    std::optional<AchieveData> GetAchieveData(EUtil::ItemType type, int32_t itemId) const;
    static void Register();
};

class AcquisitionRouteDataBase : public SSDataBase<AcquisitionRouteDataBase> {
public:
    void InitDataTable(const SocketJSONObject::Ptr& jData) override;
    List<AcquisitionRouteInfo> AcquisitionRouteInfoDatabase() const {
        return GetDataList<AcquisitionRouteInfo>();
    }
    std::vector<AcquisitionRouteInfo> GetItemAcquisitionRouteDatas(EUtil::ItemType type, int32_t id) const;
    static void Register();
};

// Registers the five files and fills the ticket, item-name and preview lookups of the state.
void RegisterItemTables();
