/*
 * Reads the item, ticket, piece, achievement and acquisition route tables from JSON and answers
 * lookups on them. Column maps turn rows into plain structs, each InitDataTable collects its
 * sheets locally and then replaces the old ones in one step, and the lookups scan the result.
 * RegisterItemTables must run before other code relies on the ticket and item-name hooks, since it
 * installs them along with the five file registrations.
 */
#include "data/ItemTables.h"

#include <map>
#include <memory>
#include <utility>

#include "base/CSharpMath.h"
#include "enums/ItemEnums.h"
#include "data/ReadDataManager.h"
#include "data/TableRows.h"
#include "data/qoLocalization.h"
#include "data/ContentRows.h"

using namespace table_rows;
using rows::Cell;
using rows::Col;

namespace {

ItemData ReadItem(const Json& row) {
    auto r = rows::Columns(Col("rewardGroupId", &ItemData::ID), Col("itemType", &ItemData::ItemType),
                           Col("itemId", &ItemData::ItemID), Col("freeAmount", &ItemData::freeAmount),
                           Col("paidAmount", &ItemData::paidAmount))
                 .Read<ItemData>(row);
    // Amount has no column of its own; it is derived here, so 3 free and 2 paid give 5. WrapAdd
    // makes an overflowing sum wrap around, where a plain signed addition would be undefined
    // behaviour in C++.
    r.Amount = base::WrapAdd(r.freeAmount, r.paidAmount);
    return r;
}
using RP = RewardPreviewItemData;
const auto kPreview =
    rows::Columns(Col("itemType", &RP::ItemType), Col("id", &RP::ItemID), Col("gradeType", &RP::Grade),
                  Col("icon", &RP::Icon), rows::OptOr("iconInfo", &RP::IconInfo, ""), Col("name", &RP::Name),
                  Col("desc", &RP::Desc));
using TD = TicketData;
const auto kTicket = rows::Columns(
    Col("itemType", &TD::itemType), Col("itemId", &TD::itemId), Col("ticketType", &TD::ticketType),
    Col("buyLimit", &TD::buyLimit), Col("currencyType", &TD::currencyType),
    Col<Cell::NonEmpty>("buyValue", &TD::buyValue), Col("limitAmount", &TD::limitAmount),
    Col("exchangeId", &TD::exchangeId), Col("exchangeAmount", &TD::exchangeAmount),
    Col("resetType", &TD::resetType), Col("resetValue", &TD::resetValue), Col("resetTime", &TD::resetTime));
const auto kExtend =
    rows::Columns(Col("id", &InventoryExtendData::id), Col("cost", &InventoryExtendData::cost));
using GP = GlobalPieceData;
const auto kGlobalPiece =
    rows::Columns(Col("itemType", &GP::itemType), Col("itemId", &GP::itemId),
                  Col("pieceType", &GP::pieceType), Col("rarity", &GP::rarity), Col("nameId", &GP::nameId),
                  Col("descId", &GP::descId), Col("icon", &GP::icon));
using ShopRow = EventCurrencyShop;
const auto kEventCurrency =
    rows::Columns(Col("seasonId", &ShopRow::seasonId), Col("currencyId", &ShopRow::currencyId),
                  Col("buyLimit", &ShopRow::buyLimit), Col("buyResetDurationDay", &ShopRow::buyResetDurationDay),
                  Col("costId", &ShopRow::costId), Col("costValue", &ShopRow::costValue));
using ExtraRow = ExtraItemData;
const auto kExtra = rows::Columns(Col("id", &ExtraRow::Id), Col("nameKey", &ExtraRow::nameKey),
                                  Col("descKey", &ExtraRow::descKey), Col("spriteName", &ExtraRow::spriteName),
                                  Col("textureName", &ExtraRow::textureName), Col("rarity", &ExtraRow::rarity));
const auto kAchieve = rows::Columns(
    Col("id", &AchieveData::id), Col("type", &AchieveData::type), Col("itemId", &AchieveData::itemId),
    Col("achieveIcon", &AchieveData::achieveIcon), Col("achieveItemText", &AchieveData::achieveItemText));
using AR = AcquisitionRouteInfo;
const auto kRoute = rows::Columns(Col("itemType", &AR::itemType), Col("id", &AR::id), Col("seq", &AR::seq),
                                  Col("limitLevel", &AR::limitLevel), Col("valueName", &AR::valueName),
                                  Col<Cell::Name>("targetUi", &AR::targetUi),
                                  Col<Cell::Name>("targetValue", &AR::targetValue));

}  // namespace

// ---- ItemDataBase ----

void ItemDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<ItemData>(sheets, jData, "rewardPreview", ReadItem);
    AddSheet<RewardPreviewItemData>(sheets, jData, "rewardPreviewItem", kPreview);
    // The new sheets are complete before they replace the old ones, so an exception in a row
    // reader leaves the earlier data usable. The other InitDataTable methods keep the same order.
    ReplaceDataTable(std::move(sheets));
}
std::vector<ItemData> ItemDataBase::GetItemData(int32_t rewardGroupID) const {
    return AllRows<ItemData>(*this, [&](const ItemData& r) { return r.ID == rewardGroupID; });
}
// The search goes by item id alone and ignores ItemType. If two types share an id, the earlier row
// in the table is returned.
std::optional<RewardPreviewItemData> ItemDataBase::GetPreviewItemData(int32_t id) const {
    return FirstRow<RewardPreviewItemData>(*this,
                                           [&](const RewardPreviewItemData& r) { return r.ItemID == id; });
}
void ItemDataBase::Register() {
    RegisterFile<ItemDataBase>("rewardPreview");
}

// ---- ItemListDatabase ----

void ItemListDatabase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<TicketData>(sheets, jData, "Ticket", kTicket);
    AddSheet<InventoryExtendData>(sheets, jData, "inventoryExtend", kExtend);
    AddSheet<GlobalPieceData>(sheets, jData, "globalPiece", kGlobalPiece);
    AddSheet<EventCurrencyShop>(sheets, jData, "eventCurrencyShop", kEventCurrency);
    ReplaceDataTable(std::move(sheets));
}
std::optional<TicketData> ItemListDatabase::GetTicketData(int32_t itemId) const {
    return FirstRow<TicketData>(*this, [&](const TicketData& r) { return r.itemId == itemId; });
}
// A result of 0 covers both an unknown ticket and a stored limit of 0, while -1 means no limit.
// Callers must test for -1 before comparing a purchase count with the result.
int32_t ItemListDatabase::TicketBuyLimit(int32_t itemId) const {
    auto row = GetTicketData(itemId);
    return row ? row->buyLimit : 0;
}
int32_t ItemListDatabase::GetTicketLimitAmount(int32_t itemId) const {
    auto row = GetTicketData(itemId);
    return row ? row->limitAmount : 0;
}
int32_t ItemListDatabase::GetTicketExChangeCount(int32_t exchangeId) const {
    auto row = FirstRow<TicketData>(*this, [&](const TicketData& r) { return r.exchangeId == exchangeId; });
    return row ? row->exchangeAmount : 0;
}
// Each purchase is priced on its own, so a window may run past the end of the ladder. With prices
// 10, 20, 30, a limit of 3, first 1 and count 3, the indexes 1, 2 and 3 cost 20 + 30 + 30 = 80.
// The 64-bit total keeps a sum of 32-bit prices from overflowing.
int64_t ItemListDatabase::TicketBuyTotal(int32_t itemId, int32_t first, int32_t count) const {
    int64_t total = 0;
    for (int32_t k = 0; k < count; ++k) total += TicketBuyValue(itemId, first + k);
    return total;
}
// Tries the item's rows in table order. Each row is indexed from its own start, not from where the
// previous ladder ended: with ladders 10, 20 and then 5, 6, 7, both limited, index 2 skips the
// first and gives 7, and index 9 falls through to the last step, 7.
int32_t ItemListDatabase::TicketBuyValue(int32_t itemId, int32_t index) const {
    // A purchase past the ladder would otherwise be priced 0 gems; it costs the last step.
    const TicketData* last = nullptr;
    auto list = GetDataList<TicketData>();
    for (const TicketData& r : *list) {
        // Skipping rows without prices is what makes front() and back() below valid on each row
        // that gets past this line.
        if (r.itemId != itemId || r.buyValue.empty()) continue;
        // An unlimited row has one flat price for whatever index reaches it. Row order matters: a
        // limited ladder 10, 20 placed before an unlimited row of 50 still prices indexes 0 and 1,
        // and index 2 onwards costs 50.
        if (r.buyLimit == -1) return r.buyValue.front();
        // The sign is tested before the cast, because a negative index would become a huge size_t.
        // A negative index therefore takes the same path as one past the end.
        if (index >= 0 && static_cast<size_t>(index) < r.buyValue.size())
            return r.buyValue[static_cast<size_t>(index)];
        // The pointer refers into the list held above, so it stays valid until the return. Later
        // ladders overwrite it, which makes the last one decide the fallback price.
        last = &r;
    }
    return last ? last->buyValue.back() : 0;
}
std::optional<InventoryExtendData> ItemListDatabase::GetInvenExtendData(int32_t id) const {
    return FirstRow<InventoryExtendData>(*this, [&](const InventoryExtendData& r) { return r.id == id; });
}
// Despite the parameter name, id is compared with the row's itemId. The overload below finds a
// piece by kind and rarity instead.
std::optional<GlobalPieceData> ItemListDatabase::GetGlobalPieceData(int32_t id) const {
    return FirstRow<GlobalPieceData>(*this, [&](const GlobalPieceData& r) { return r.itemId == id; });
}
std::optional<GlobalPieceData> ItemListDatabase::GetGlobalPieceData(int32_t pieceType, int32_t rarity) const {
    return FirstRow<GlobalPieceData>(
        *this, [&](const GlobalPieceData& r) { return r.pieceType == pieceType && r.rarity == rarity; });
}
// Both keys must match, so the same currency can have different limits and costs in different
// seasons.
std::optional<EventCurrencyShop> ItemListDatabase::GetEventCurrencyShopData(int32_t seasonId,
                                                                            int32_t currencyId) const {
    return FirstRow<EventCurrencyShop>(*this, [&](const EventCurrencyShop& r) {
        return r.seasonId == seasonId && r.currencyId == currencyId;
    });
}
void ItemListDatabase::Register() {
    RegisterFile<ItemListDatabase>("itemlist");
}

// ---- ExtraItemDataBase ----

void ExtraItemDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    // Both sheets fill one list per item type; a type in both keeps the "item" rows first.
    std::map<std::string, SSDataSheets::List<ExtraItemData>> byType;
    // The map sorts its keys, so this list remembers the order in which types first appear, and
    // the sheets are added in that order.
    std::vector<std::string> order;
    // The order of the names is a rule: GetData returns the first match, so when both sheets hold
    // the same type and id, the "item" row wins.
    for (const char* sheetName : {"item", "currencyProperty"}) {
        rows::ForEachRow(rows::Sheet(jData, sheetName), sheetName, [&](const Json& row, int) {
            const auto type =
                static_cast<EUtil::ItemType>(rows::IntOf(rows::Column(row, "itemType"), "itemType"));
            // Rows of all types share one struct, so the type name has to be part of the key;
            // otherwise the lists could not be told apart.
            const std::string key = SSDataSheets::KeyOf<ExtraItemData>(base::EnumToString(type));
            // The map creates a null entry for a new key. The check below then allocates the list
            // and records the key once, so later rows of the type, from either sheet, append to
            // the same list.
            auto& list = byType[key];
            if (!list) {
                list = std::make_shared<std::vector<ExtraItemData>>();
                order.push_back(key);
            }
            list->push_back(kExtra.Read<ExtraItemData>(row));
        });
    }
    SSDataSheets sheets;
    for (const std::string& key : order) sheets.Add<ExtraItemData>(key, byType[key]);
    ReplaceDataTable(std::move(sheets));
}
// The list is chosen by type first, so an id needs to be unique within its type but may repeat
// across types. The plain type name is passed here, whereas InitDataTable builds the full key with
// KeyOf; both must start from the same EnumToString text.
std::optional<ExtraItemData> ExtraItemDataBase::GetData(EUtil::ItemType type, int32_t id) const {
    auto list = GetDataListFromKey<ExtraItemData>(base::EnumToString(type));
    for (const ExtraItemData& r : *list)
        if (r.Id == id) return r;
    return std::nullopt;
}
void ExtraItemDataBase::Register() {
    // One registration covers both sheets, since "currencyProperty" is read from the same JSON
    // object as "item".
    RegisterFile<ExtraItemDataBase>("item");
}

// ---- AchieveDatabase and AcquisitionRouteDataBase ----

void AchieveDatabase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<AchieveData>(sheets, jData, "achieve", kAchieve);
    ReplaceDataTable(std::move(sheets));
}
// Type and item id are both compared, because the sheet mixes item types. The row's own id plays
// no part in the search.
std::optional<AchieveData> AchieveDatabase::GetAchieveData(EUtil::ItemType type, int32_t itemId) const {
    return FirstRow<AchieveData>(*this,
                                 [&](const AchieveData& r) { return r.type == type && r.itemId == itemId; });
}
void AchieveDatabase::Register() {
    RegisterFile<AchieveDatabase>("achieve");
}

void AcquisitionRouteDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<AcquisitionRouteInfo>(sheets, jData, "acquisitionRoute", kRoute);
    ReplaceDataTable(std::move(sheets));
}
// Returns every matching route in table order. The seq field is not used for sorting, so a caller
// that needs that order must sort the copy.
std::vector<AcquisitionRouteInfo> AcquisitionRouteDataBase::GetItemAcquisitionRouteDatas(EUtil::ItemType type,
                                                                                         int32_t id) const {
    return AllRows<AcquisitionRouteInfo>(
        *this, [&](const AcquisitionRouteInfo& r) { return r.itemType == type && r.id == id; });
}
void AcquisitionRouteDataBase::Register() {
    RegisterFile<AcquisitionRouteDataBase>("acquisitionRoute");
}

void RegisterItemTables() {
    ItemDataBase::Register();
    ItemListDatabase::Register();
    ExtraItemDataBase::Register();
    AchieveDatabase::Register();
    AcquisitionRouteDataBase::Register();
    // The hooks capture nothing and go through I() on each call, so they read the tables current
    // at that moment. Keeping a row here instead would go stale after a reload.
    qoDB::ContentSheets::hooks().ticketData = [](int32_t itemId) -> std::optional<qoDB::TicketRow> {
        auto row = ItemListDatabase::I().GetTicketData(itemId);
        if (!row) return std::nullopt;
        // The fields are filled by position and the four sources are all int32_t, so a swapped
        // pair would compile unnoticed. Keep this order in step with TicketRow.
        return qoDB::TicketRow{row->itemId, row->resetType, row->limitAmount, row->resetTime};
    };
    // This has to be a reference: assigning the hooks to a copy would leave the shared lookup
    // table unchanged.
    auto& names = qoLocalization::itemTables();
    names.extraItem = [](EUtil::ItemType type, int32_t id) -> std::optional<qoLocalization::ItemTextKeys> {
        auto row = ExtraItemDataBase::I().GetData(type, id);
        if (!row) return std::nullopt;
        return qoLocalization::ItemTextKeys{row->nameKey, row->descKey};
    };
    names.globalPiece = [](int32_t id) -> std::optional<qoLocalization::ItemTextKeys> {
        auto row = ItemListDatabase::I().GetGlobalPieceData(id);
        if (!row) return std::nullopt;
        return qoLocalization::ItemTextKeys{row->nameId, row->descId};
    };
    names.previewItem = [](int32_t id) -> std::optional<qoLocalization::ItemTextKeys> {
        auto row = ItemDataBase::I().GetPreviewItemData(id);
        if (!row) return std::nullopt;
        // The name goes first and the description second, as in the two hooks above. Both are
        // strings, so the compiler would not catch a swap.
        return qoLocalization::ItemTextKeys{row->Name, row->Desc};
    };
}
