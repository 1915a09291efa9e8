/*
 * Loads the seven sheets of the shop document into lists of shared rows and answers lookups over
 * them. InitDataTable collects the sheets in a local set, swaps them in together, and then updates
 * two lists derived from them: the popup ids that follow another popup, and the Android in-app
 * codes. Most lookups give the first matching row in table order through FirstShared, or null; the
 * popup search gathers all matches and depends on the first derived list. Register binds the class
 * to its file and fills the qoDB hooks, which hand out copied values instead of shared rows.
 */
#include "data/ShopDataBase.h"

#include <algorithm>
#include <utility>

#include "data/TableRows.h"

using namespace table_rows;
using rows::Cell;
using rows::Col;

namespace {

using SD = ShopData;
// The quoted names must match the sheet's columns, while the members may be named differently:
// "targetUiValue" lands in targetValue, and is read as a Cell::Name rather than as a plain cell.
const auto kShop = rows::Columns(
    Col("id", &SD::id), Col("groupId", &SD::groupId), Col("seq", &SD::seq), Col("node", &SD::node),
    Col("shopType", &SD::shopType), Col("shopSlotType", &SD::shopSlotType),
    Col("shopSlotItemId", &SD::shopSlotItemId), Col("showType", &SD::showType),
    Col("duringTime", &SD::duringTime), Col("startDtm", &SD::startDtm), Col("endDtm", &SD::endDtm),
    Col("resetType", &SD::resetType), Col("resetItemType", &SD::resetItemType),
    Col("resetItemId", &SD::resetItemId), Col("resetBuyLimit", &SD::resetBuyLimit), Col("name", &SD::name),
    Col("icon", &SD::icon), Col("infoItemId1", &SD::infoItemId1), Col("infoItemId2", &SD::infoItemId2),
    Col<Cell::Name>("targetUiValue", &SD::targetValue));
using SL = ShopSlotItemData;
// A slot row carries two ids. GetShopSlotData matches id, while GetShopSeasonPassSlotData matches
// shopSlotItemId together with slot.
const auto kSlot = rows::Columns(Col("id", &SL::id), Col("shopSlotItemId", &SL::shopSlotItemId),
                                 Col("slotType", &SL::slotType), Col("slot", &SL::slot),
                                 Col("soldOutType", &SL::soldOutType), Col("banner", &SL::banner),
                                 Col("startDtm", &SL::startDtm), Col("endDtm", &SL::endDtm),
                                 Col("resetType", &SL::resetType), Col("productGroupId", &SL::productGroupId),
                                 Col("buyCount", &SL::buyCount), Col("duringTime", &SL::duringTime));
using PR = ShopProductGroupIdData;
// The id and productGroupId columns each have their own lookup below, so they must not be swapped.
// The code in aosInappCode is also what InappCodeList is built from.
const auto kProduct = rows::Columns(
    Col("id", &PR::id), Col("productGroupId", &PR::productGroupId), Col("seq", &PR::seq),
    Col("tagType", &PR::tagType), Col("tagTxt", &PR::tagTxt), Col("icon", &PR::icon), Col("name", &PR::name),
    Col("desc", &PR::desc), Col("isPackage", &PR::isPackage), Col("priceType", &PR::priceType),
    Col("price", &PR::price), Col("rewardGroupId", &PR::rewardGroupId),
    Col("guildRewardGroupId", &PR::guildRewardGroupId), Col("itemType", &PR::itemType),
    Col("itemId", &PR::itemId), Col("freeAmount", &PR::freeAmount), Col("paidAmount", &PR::paidAmount),
    Col("rate", &PR::rate), Col("aosInappCode", &PR::aosInappCode),
    Col("oneInappCode", &PR::aos_OneStoreInappCode), Col("iosInappCode", &PR::iosInappCode));
using CP = ConditionPopupData;
// The id and seq columns together address one popup row, and nextPopUpId links to the id of a
// popup that follows. Several columns differ from their members in more than case, such as "type"
// beside "contentsType" and "conditionType", so check each pair when adding one.
const auto kCondition = rows::Columns(
    Col("id", &CP::ID), Col("seq", &CP::Seq), Col("type", &CP::Type), Col("nextPopUpId", &CP::NextPopupID),
    Col("contentsType", &CP::ContentsType), Col("conditionType", &CP::ConditionType),
    Col("conditionValue", &CP::ConditionValue), Col("contentsId", &CP::ContentsId),
    Col("itemId", &CP::ItemID), Col("name", &CP::Name), Col("shopSlotItemId", &CP::ShopSlotItemId),
    Col("shopProductGroupId", &CP::ShopProductGroupID), Col<Cell::Flag1>("dayNotice", &CP::IsDayNotice),
    Col<Cell::NameOr0>("targetUi", &CP::TargetUI), Col<Cell::NameOr0>("targetValue", &CP::TargetValue),
    Col("targetUrl", &CP::TargetURL), Col("popupLocation", &CP::PopupLocation), Col("banner", &CP::Banner),
    Col("guildRewardGroupId", &CP::guildRewardGroupId), rows::Lenient("label", &CP::label));
using RL = ShopRelayData;
// The five component columns are bound one by one; a further component needs its own member and
// its own entry here.
const auto kRelay = rows::Columns(
    Col("relayProductId", &RL::relayProductId), Col("name", &RL::name), Col("desc", &RL::desc),
    Col("relayProductType", &RL::relayProductType), Col("step", &RL::step),
    Col("componentProductId_1", &RL::componentProductId_1),
    Col("componentProductId_2", &RL::componentProductId_2),
    Col("componentProductId_3", &RL::componentProductId_3),
    Col("componentProductId_4", &RL::componentProductId_4),
    Col("componentProductId_5", &RL::componentProductId_5), Col("backgroundImage", &RL::backgroundImage));
using PG = ShopPeriodGroupData;
const auto kPeriod =
    rows::Columns(Col("id", &PG::id), Col("seq", &PG::seq), Col("productGroupId", &PG::productGroupId),
                  Col("period", &PG::period), Col("rewardGroupId", &PG::rewardGroupId));
using GG = ShopGrowGroupIdData;
const auto kGrow = rows::Columns(Col("id", &GG::id), Col("seq", &GG::seq), Col("type", &GG::type),
                                 Col("param", &GG::param), Col("productGroupId", &GG::productGroupId),
                                 Col("rewardGroupId", &GG::rewardGroupId), Col("icon", &GG::icon));

// A sheet of shared rows: each row read into its own object.
template <class Row, class Columns>
SSDataSheets::List<std::shared_ptr<Row>> AddShared(SSDataSheets& sheets, const SocketJSONObject::Ptr& doc,
                                                   std::string_view sheet, const Columns& columns) {
    // The row is read as a value and then moved into its own shared object, so lookups can hand
    // out the object without copying its texts. The result tests false when there is no list for
    // the sheet, which the two callers that derive data rely on.
    return AddSheet<std::shared_ptr<Row>>(sheets, doc, sheet, [&](const Json& row) {
        return std::make_shared<Row>(columns.template Read<Row>(row));
    });
}

// Scans in table order and gives the first match, or null when there is none. The returned pointer
// shares ownership, so a row a caller still holds stays valid after a later reload has replaced
// the table; it then shows the old values.
template <class Row, class Pred>
std::shared_ptr<Row> FirstShared(const ShopDataBase& db, Pred pred) {
    auto list = db.GetDataList<std::shared_ptr<Row>>();
    for (const auto& row : *list)
        if (row && pred(*row)) return row;
    return nullptr;
}

}  // namespace

// The order matters: every sheet is read into locals first, the table is replaced next, and the
// derived lists come last. Nothing the lookups use changes while the sheets are still being read.
void ShopDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    std::vector<int32_t> nextPopupIds;
    std::vector<std::string> inappCodes;
    InitShop(sheets, jData);
    InitShopSlotItems(sheets, jData);
    InitShopPeriodGroupId(sheets, jData);
    // The two flags tell whether the sheet was there. They are kept until after the swap, because
    // only then may the member lists be overwritten.
    const bool conditions = InitShopConditionPackage(sheets, jData, nextPopupIds);
    const bool products = InitProductGroupId(sheets, jData, inappCodes);
    InitShopGrowGroupId(sheets, jData);
    InitShopRelayData(sheets, jData);
    ReplaceDataTable(std::move(sheets));
    // The two derived lists follow their sheets; a file without the sheet keeps them.
    if (conditions) conditionNextPopupIds = std::move(nextPopupIds);
    if (products) InappCodeList = std::move(inappCodes);
}

void ShopDataBase::InitShop(SSDataSheets& sheets, const SocketJSONObject::Ptr& jData) {
    AddShared<ShopData>(sheets, jData, "shop", kShop);
}

void ShopDataBase::InitShopSlotItems(SSDataSheets& sheets, const SocketJSONObject::Ptr& jData) {
    AddShared<ShopSlotItemData>(sheets, jData, "shopSlotItem", kSlot);
}

void ShopDataBase::InitShopPeriodGroupId(SSDataSheets& sheets, const SocketJSONObject::Ptr& jData) {
    AddShared<ShopPeriodGroupData>(sheets, jData, "shopPeriodGroupId", kPeriod);
}

// Collects each non-zero NextPopupID once, in the order of first appearance: rows with 0, 7, 7, 9
// give 7, 9. Zero means that no popup follows. The result goes to the caller's list, not to the
// member, so that InitDataTable decides when it takes effect.
bool ShopDataBase::InitShopConditionPackage(SSDataSheets& sheets, const SocketJSONObject::Ptr& jData,
                                            std::vector<int32_t>& nextPopupIds) {
    auto conditions = AddShared<ConditionPopupData>(sheets, jData, "shopConditionPackageRe", kCondition);
    // A missing sheet differs from a list without rows: the first returns false and leaves the
    // member list alone, the second returns true and empties it.
    if (!conditions) return false;
    nextPopupIds.clear();
    for (const auto& r : *conditions)
        if (r->NextPopupID != 0 &&
            std::find(nextPopupIds.begin(), nextPopupIds.end(), r->NextPopupID) == nextPopupIds.end())
            nextPopupIds.push_back(r->NextPopupID);
    return true;
}

// Gathers the non-empty aosInappCode values in table order. Duplicates stay in, unlike in the
// popup ids above, so a code shared by two products appears twice.
bool ShopDataBase::InitProductGroupId(SSDataSheets& sheets, const SocketJSONObject::Ptr& jData,
                                      std::vector<std::string>& inappCodes) {
    auto products = AddShared<ShopProductGroupIdData>(sheets, jData, "shopProductGroupId", kProduct);
    if (!products) return false;
    inappCodes.clear();
    for (const auto& r : *products)
        if (!r->aosInappCode.empty()) inappCodes.push_back(r->aosInappCode);
    return true;
}

void ShopDataBase::InitShopGrowGroupId(SSDataSheets& sheets, const SocketJSONObject::Ptr& jData) {
    AddShared<ShopGrowGroupIdData>(sheets, jData, "shopGrowGroupId", kGrow);
}

// The sheet is called "relayShop", unlike its neighbours, whose names begin with "shop".
void ShopDataBase::InitShopRelayData(SSDataSheets& sheets, const SocketJSONObject::Ptr& jData) {
    AddShared<ShopRelayData>(sheets, jData, "relayShop", kRelay);
}

// Matches groupId, not the row's id; when several rows share a group, the first in the table is
// given.
ShopDataBase::Ref<ShopData> ShopDataBase::GetShopData(int32_t groupId) const {
    return FirstShared<ShopData>(*this, [&](const ShopData& r) { return r.groupId == groupId; });
}
ShopDataBase::Ref<ShopSlotItemData> ShopDataBase::GetShopSlotData(int32_t slotId) const {
    return FirstShared<ShopSlotItemData>(*this, [&](const ShopSlotItemData& r) { return r.id == slotId; });
}
// Both values are needed, since shopSlotItemId names a set of slots and slot the place within it.
ShopDataBase::Ref<ShopSlotItemData> ShopDataBase::GetShopSeasonPassSlotData(int32_t shopSlotItemId,
                                                                            int32_t slot) const {
    return FirstShared<ShopSlotItemData>(*this, [&](const ShopSlotItemData& r) {
        return r.shopSlotItemId == shopSlotItemId && r.slot == slot;
    });
}
// Despite the parameter's name this matches the row's own id. GetShopProductGroupIdData2 is the
// one that matches productGroupId, and the same number can give different rows in the two.
ShopDataBase::Ref<ShopProductGroupIdData> ShopDataBase::GetShopProductGroupIdData(
    int32_t productGroupId) const {
    return FirstShared<PR>(*this, [&](const PR& r) { return r.id == productGroupId; });
}
// Rows can share a productGroupId; this gives the first of them in table order, whatever its seq.
ShopDataBase::Ref<ShopProductGroupIdData> ShopDataBase::GetShopProductGroupIdData2(
    int32_t productGroupId) const {
    return FirstShared<PR>(*this, [&](const PR& r) { return r.productGroupId == productGroupId; });
}
ShopDataBase::Ref<ConditionPopupData> ShopDataBase::GetConditionPopupData(int32_t id, int32_t seq) const {
    return FirstShared<CP>(*this, [&](const CP& r) { return r.ID == id && r.Seq == seq; });
}
// Finds a popup by the product it offers instead of by its own ID; seq must match in both lookups.
ShopDataBase::Ref<ConditionPopupData> ShopDataBase::GetConditionPopupDataFromProductIdAndSeq(
    int32_t shopProductId, int32_t seq) const {
    return FirstShared<CP>(
        *this, [&](const CP& r) { return r.ShopProductGroupID == shopProductId && r.Seq == seq; });
}
// Gives every popup that can start a chain and matches all six values exactly. A zero is compared
// like any other number and does not mean "any". The result keeps table order and is empty when
// nothing fits.
std::vector<ShopDataBase::Ref<ConditionPopupData>> ShopDataBase::GetConditionPopupDatas(
    EUtil::ConditionPopupCondition con, EUtil::ConditionPopupValue type, int32_t seq, int32_t contentsId,
    int32_t conValue, int32_t itemID) const {
    std::vector<Ref<CP>> out;
    auto list = GetDataList<std::shared_ptr<CP>>();
    for (const auto& r : *list) {
        // Popups that another row names as its next are left out, as they are reached through that
        // row. If popup 5 has NextPopupID 6 and both match, only 5 is given. The test is on the
        // ID, so it drops every seq of popup 6.
        if (!r || std::find(conditionNextPopupIds.begin(), conditionNextPopupIds.end(), r->ID) !=
                      conditionNextPopupIds.end())
            continue;
        if (r->ContentsType == con && r->ConditionType == type && r->Seq == seq &&
            r->ContentsId == contentsId && r->ConditionValue == conValue && r->ItemID == itemID)
            out.push_back(r);
    }
    return out;
}
// The id here is a productGroupId, as the lookup used shows. An empty text means either that no
// product was found or that the product has no code.
std::string ShopDataBase::GetInappCodeFromProductId(int32_t productId) const {
    auto product = GetShopProductGroupIdData2(productId);
    return product ? product->aosInappCode : std::string();
}
ShopDataBase::Ref<ShopRelayData> ShopDataBase::GetRelayShopData(int32_t relayProductId) const {
    return FirstShared<RL>(*this, [&](const RL& r) { return r.relayProductId == relayProductId; });
}

// The hooks capture nothing and call I() each time, so they answer from the table loaded at the
// moment of the call. Until a hook is set here, qoDB has no access to these rows through it.
void ShopDataBase::Register() {
    RegisterFile<ShopDataBase>("shop");
    auto& content = qoDB::ContentSheets::hooks();
    content.shopData = [](int32_t groupId) -> std::optional<qoDB::ShopRow> {
        // Returns a copy of the row as a qoDB value, so the receiver neither shares the table's
        // object nor can change it.
        if (auto row = I().GetShopData(groupId)) return *row;
        return std::nullopt;
    };
    content.shopSlotData = [](int32_t slotId) -> std::optional<qoDB::ShopSlotRow> {
        if (auto row = I().GetShopSlotData(slotId)) return *row;
        return std::nullopt;
    };
    // Goes through the lookup by row id, so callers must pass a product's id and not its
    // productGroupId.
    content.shopProductData = [](int32_t productId) -> std::optional<qoDB::ShopProductRow> {
        if (auto row = I().GetShopProductGroupIdData(productId)) return *row;
        return std::nullopt;
    };
    // Only the two key values are handed out, which tells the caller that the popup row exists;
    // its other columns have to be read from this class.
    content.conditionPopupData = [](int32_t id, int32_t seq) -> std::optional<qoDB::ConditionPopupRow> {
        if (auto row = I().GetConditionPopupData(id, seq)) return qoDB::ConditionPopupRow{row->ID, row->Seq};
        return std::nullopt;
    };
    FillStoreHooks();
}
