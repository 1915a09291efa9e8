/*
 * Turns the server's shop replies into records. A reader first takes the ids and counters from the
 * reply, then uses those ids to fetch table rows and copies their settings in, so the order of the
 * two steps matters. Tabs and slots throw when a row is missing, while a conditional popup goes on
 * without one; growth and monthly packages use the reply alone. Nothing here catches the error, so
 * one bad slot fails its whole tab.
 */
#include "state/ShopRecords.h"

#include "enums/ItemEnums.h"
#include "state/ItemInfo.h"
#include "data/StateServices.h"

namespace qoDB {

using namespace RecordFields;

namespace {

// Reports a missing table row with the same exception as an unreadable key, so callers handle one
// kind of failure.
template <class Row>
Row Required(const std::optional<Row>& row, std::string_view what, int32_t id) {
    if (!row) throw RecordParseError("no shop " + std::string(what) + " row for " + std::to_string(id));
    // Returned by value, so a caller may pass the temporary optional of a lookup and keep the row
    // after that statement ends.
    return *row;
}

// One product slot: the server's counters, then the slot row's settings and the product row's
// goods. The recommended tab does not carry the slot row's own id and slot-item id.
std::shared_ptr<StoreItem> ReadSlot(const SocketJSONObject& e, bool recommend) {
    auto item = std::make_shared<StoreItem>();
    // Has to come first: slotId and shopProductId read here are the keys of the two table lookups
    // below.
    ReadFields(e, *item, Req("slot", &StoreItem::slot), Req("buy", &StoreItem::buy),
               Req("remainSec", &StoreItem::remainSec), Req("slotId", &StoreItem::slotId),
               Req("shopProductId", &StoreItem::shopProductId));
    // Optional in the reply: conditonSeq stays 0 without the key, and also for the recommended tab
    // even if the key is sent.
    if (!recommend && e.HasField("seq")) item->conditonSeq = e.GetFieldInt("seq", 0);
    item->SetSlotColumns(recommend);
    item->SetProductColumns(item->shopProductId);
    return item;
}

}  // namespace

void StoreItem::SetSlotColumns(bool recommend) {
    // The lookup precedes the first assignment, so a missing row throws with the item still
    // unchanged.
    const ShopSlotRow row = Required(ContentTables::GetShopSlotData(slotId), "slot", slotId);
    if (!recommend) {
        id = row.id;
        shopSlotItemId = row.shopSlotItemId;
    }
    buycount = row.buyCount;
    productGroupId = row.productGroupId;
    slotType = row.slotType;
    soldOutType = row.soldOutType;
    duringTime = row.duringTime;
    startDtm = row.startDtm;
    endDtm = row.endDtm;
    resetType = row.resetType;
    banner = row.banner.value_or("");
}

// Fills the goods only; shopProductId is not touched, so a call with another product's id leaves
// the two apart unless the caller updates it as well.
void StoreItem::SetProductColumns(int32_t productId) {
    const ShopProductRow product = Required(ContentTables::GetShopProductGroupIdData(productId), "product", productId);
    tagType = product.tagType;
    tagTxt = product.tagTxt.value_or("");
    name = product.name;
    priceType = product.priceType;
    price = product.price;
    itemType = product.itemType;
    itemId = product.itemId;
    freeAmount = product.freeAmount;
    paidAmount = product.paidAmount;
    icon = product.icon;
    desc = product.desc;
    isPackage = product.isPackage;
    rewardGroupId = product.rewardGroupId;
    guildRewardGroupId = product.guildRewardGroupId;
    rate = product.rate;
}

namespace {

std::optional<std::vector<std::shared_ptr<StoreItem>>> ReadSlots(const SocketJSONObject& items,
                                                                 bool recommend) {
    // None stands for an empty array only. An array holding nothing but null entries still gives a
    // list, with no items in it.
    if (items.Count() <= 0) return std::nullopt;
    std::vector<std::shared_ptr<StoreItem>> out;
    for (const auto& e : items.list()) {
        // Null entries are skipped without a gap: from three entries with the second null come two
        // items, so a position in the list is not the slot number; use StoreItem::slot.
        if (!e) continue;
        out.push_back(ReadSlot(*e, recommend));
    }
    return out;
}

}  // namespace

std::shared_ptr<Store> Store::GetStore(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    const SocketJSONObject& d = *data;
    auto s = std::make_shared<Store>();
    ReadFields(d, *s, Req("id", &Store::id), Req("groupId", &Store::groupId), Req("seq", &Store::seq),
               Req("shopSlotItemId", &Store::shopSlotItemId), Req("remainSec", &Store::remainSec),
               Req("resetItemCost", &Store::resetItemCost), Req("resetCount", &Store::resetCount),
               Req("resetEndDtm", &Store::resetEndDtm));
    // The tab's row is found by groupId, not by id, so the fields above must be read before this.
    const ShopRow row = Required(ContentTables::GetShopData(s->groupId), "tab", s->groupId);
    s->targetValue = row.targetValue;
    s->node = row.node;
    s->shopType = row.shopType;
    s->showType = row.showType;
    s->shopSlotType = row.shopSlotType;
    s->startDtm = row.startDtm;
    s->endDtm = row.endDtm;
    s->resetType = row.resetType;
    s->resetItemType = row.resetItemType;
    s->resetItemId = row.resetItemId;
    s->resetBuyLimit = row.resetBuyLimit;
    s->infoItemId1 = row.infoItemId1;
    s->infoItemId2 = row.infoItemId2;
    s->name = row.name;
    s->icon = row.icon;
    s->openStage = 0;
    // The key is "shopitem" here but "shopItems" in GetRecommendStore; the two are not
    // interchangeable spellings of one constant.
    s->storeItems = ReadSlots(Member(d, "shopitem"), false);
    return s;
}

// This tab has no shop row, so its heading values are fixed here and the remaining ones, such as
// dates and reset settings, keep their defaults. Its slots still need their slot and product rows
// and throw without them.
std::shared_ptr<Store> Store::GetRecommendStore(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    auto s = std::make_shared<Store>();
    s->id = 0;
    s->shopSlotType = EUtil::ShopSlotType::Recommend;
    s->remainSec = -1;
    s->targetValue = EUtil::ItemAcquisitionTargetValue::Recommend;
    s->name = "Txt_Recommend";
    s->storeItems = ReadSlots(Member(*data, "shopItems"), true);
    return s;
}

std::shared_ptr<ShopGrowthPackage> ShopGrowthPackage::GetShopGrowthPackage(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    const SocketJSONObject& d = *data;
    auto p = std::make_shared<ShopGrowthPackage>();
    ReadFields(d, *p, Req("slotId", &ShopGrowthPackage::slotId), Req("groupId", &ShopGrowthPackage::groupId),
               Req("type", &ShopGrowthPackage::sType));
    const SocketJSONObject& rewards = Member(d, "rewards");
    if (rewards.Count() > 0) {
        // Created before the loop, so a present but empty list is possible when the entries are
        // all null.
        p->rItems.emplace();
        for (const auto& e : rewards.list()) {
            if (!e) continue;
            auto r = std::make_shared<GrowthReward>();
            // All five keys are required in each step; one missing key throws and the whole
            // package is lost, not just that step.
            ReadFields(*e, *r, Req("seq", &GrowthReward::seq), Req("param", &GrowthReward::param),
                       Req("rewardGroupId", &GrowthReward::rewardGroupId),
                       Req("received", &GrowthReward::received), Req("icon", &GrowthReward::icon));
            p->rItems->push_back(std::move(r));
        }
    }
    return p;
}

std::shared_ptr<ShopMonthlyPackage> ShopMonthlyPackage::GetShopMonthlyPackage(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    using P = ShopMonthlyPackage;
    auto p = std::make_shared<P>();
    ReadFields(*data, *p, Req("slotId", &P::slotId), Req("groupId", &P::groupId),
               Req("receiveDay", &P::receiveDay), Req("passedDay", &P::passedDay), Req("maxDay", &P::maxDay),
               Req("rewardAmount", &P::rewardAmount), Req("icon", &P::icon));
    return p;
}

std::shared_ptr<ConditionPopupInfo> ConditionPopupInfo::GetConditionPopupInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    using C = ConditionPopupInfo;
    auto c = std::make_shared<C>();
    const SocketJSONObject& d = *data;
    // Only the two dates can fail the record here.
    ReadFields(d, *c, Lenient("id", &C::ID), Lenient("seq", &C::Seq), Req("startDtm", &C::StartDtm),
               Req("endDtm", &C::EndDtm), Lenient("buy", &C::UserBuyCount),
               Lenient("buyCount", &C::TotalBuyCount), Lenient("price", &C::Price));
    c->CurrencyType = static_cast<EUtil::CurrencyType>(d.GetFieldInt("priceType", 0));
    // Needs ID and Seq from the read above. A miss is not an error, so the popup is still returned
    // and readers must test Data before using it.
    c->Data = ContentTables::GetConditionPopupData(c->ID, c->Seq);
    return c;
}

// Absent data leaves the default values, as a constructor cannot answer with null like the
// factories above.
UserEventCurrencyShopData::UserEventCurrencyShopData(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    using U = UserEventCurrencyShopData;
    ReadFields(*data, *this, Lenient("seasonId", &U::seasonId), Lenient("currencyId", &U::currencyId),
               Lenient("buyCount", &U::buyCount), Req("resetTime", &U::resetTime));
}

// Starting at the current time with a count of 0 makes a new counter valid for today at once.
TapJoyAdInfo::TapJoyAdInfo() : UpdateDtm(StateServices::LocalNow()) {}

int32_t TapJoyAdInfo::TapjoyTodayShowCount() const {
    const base::DateTime now = StateServices::LocalNow();
    // Compares calendar dates, not elapsed hours: 5 views stored at 23:59 read as 5 until midnight
    // and as 0 at 00:01. The stored count itself is not reset, so code that adds a view should
    // start from this method's result.
    const bool today =
        UpdateDtm.Year() == now.Year() && UpdateDtm.Month() == now.Month() && UpdateDtm.Day() == now.Day();
    return today ? UpdateDtmCount : 0;
}

}  // namespace qoDB
