// The shop records: a shop tab with its product slots (Store, StoreItem), growth and monthly
// packages, conditional offer popups, event-currency purchase counters, the offer-wall ad
// counter and the plain holders of the shop screens. Most records join the server's ids and
// counters with the shop table's rows (ContentTables): the reply carries ids and counters,
// names, prices and dates come from the table, and an id the table lacks fails the record.
//
// A required key that is absent or unreadable throws RecordParseError; keys read as "integer or
// 0" (GetFieldInt) never fail. (The records of the platform SDK's purchase answers are in
// platform/InappRecords.h.) Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/ItemEnums.h"
#include "enums/SocialEnums.h"
#include "state/ContentTables.h"
#include "data/RecordFields.h"

namespace qoDB {

class Box;
class GrowthReward;

class StoreItem {
public:
    int32_t id = 0;
    int32_t slot = 0;
    int32_t slotId = 0;
    int32_t buy = 0;
    int32_t remainSec = 0;
    int32_t shopProductId = 0;
    int32_t shopSlotItemId = 0;
    int32_t productGroupId = 0;
    int32_t slotType = 0;
    int32_t soldOutType = 0;
    int32_t duringTime = 0;
    base::DateTime startDtm, endDtm;
    int32_t resetType = 0;
    int32_t buycount = 0;  // the slot's purchase limit, 0 for none
    std::string banner;
    int32_t tagType = 0;
    std::string tagTxt;
    std::string name, icon, desc;
    int32_t priceType = 0, price = 0;
    int32_t itemType = 0, itemId = 0, freeAmount = 0, paidAmount = 0;
    int32_t isPackage = 0;
    int32_t rewardGroupId = 0, guildRewardGroupId = 0;
    int32_t rate = 0;
    int32_t conditonSeq = 0;

    // The slot row's settings for slotId (its own id and slot-item id too, but for the
    // recommended tab), and the product row's goods for productId; a missing row throws
    // RecordParseError.
    void SetSlotColumns(bool recommend);
    void SetProductColumns(int32_t productId);
};

class Store {
public:
    // One tab of the shop list; none for absent data.
    static std::shared_ptr<Store> GetStore(const JsonPtr& data);
    // The recommended-products tab from the object's "shopItems"; none for absent data.
    static std::shared_ptr<Store> GetRecommendStore(const JsonPtr& data);

    int32_t id = 0;
    int32_t node = 0;
    int32_t groupId = 0;
    int32_t seq = 0;
    int32_t shopSlotItemId = 0;
    int32_t remainSec = 0;
    EUtil::ItemAcquisitionTargetValue targetValue{};
    base::DateTime startDtm, endDtm;
    int32_t resetType = 0;
    base::DateTime resetEndDtm;
    EUtil::ShopType shopType = EUtil::ShopType::None;
    EUtil::ShopSlotType shopSlotType = EUtil::ShopSlotType::None;
    int32_t showType = 0;
    int32_t resetItemType = 0, resetItemId = 0;
    int32_t resetItemCost = 0;
    int32_t resetBuyLimit = 0;
    int32_t resetCount = 0;
    std::string name, icon;
    int32_t infoItemId1 = 0, infoItemId2 = 0;
    int32_t openStage = 0;
    // None when the tab has no slot.
    std::optional<std::vector<std::shared_ptr<StoreItem>>> storeItems;
};

class ShopGrowthPackage {
public:
    static std::shared_ptr<ShopGrowthPackage> GetShopGrowthPackage(const JsonPtr& data);

    int32_t slotId = 0;
    int32_t groupId = 0;
    EUtil::ShopGrowType sType{};
    // None when the package has no reward step.
    std::optional<std::vector<std::shared_ptr<GrowthReward>>> rItems;
};

class ShopMonthlyPackage {
public:
    static std::shared_ptr<ShopMonthlyPackage> GetShopMonthlyPackage(const JsonPtr& data);

    int32_t slotId = 0, groupId = 0, receiveDay = 0, passedDay = 0, maxDay = 0, rewardAmount = 0;
    std::string icon;
};

class ConditionPopupInfo {
public:
    static std::shared_ptr<ConditionPopupInfo> GetConditionPopupInfo(const JsonPtr& data);

    std::optional<ConditionPopupRow> Data;  // none for a popup step the table lacks
    int32_t ID = 0;
    int32_t Seq = 0;
    base::DateTime StartDtm, EndDtm;
    int32_t UserBuyCount = 0;
    int32_t TotalBuyCount = 0;
    EUtil::CurrencyType CurrencyType = EUtil::CurrencyType::None;
    int32_t Price = 0;
};

class UserEventCurrencyShopData {
public:
    UserEventCurrencyShopData() = default;
    explicit UserEventCurrencyShopData(const JsonPtr& data);

    int32_t seasonId = 0;
    int32_t currencyId = 0;
    int32_t buyCount = 0;
    base::DateTime resetTime;
};

class TapJoyAdInfo {
public:
    TapJoyAdInfo();

    // The views counted today (by the device's calendar date), else 0.
    int32_t TapjoyTodayShowCount() const;
    bool EnableTodayShowAd() const { return TapjoyTodayShowCount() < TapjoyAdMaxViewCount; }

    base::DateTime UpdateDtm;
    int32_t UpdateDtmCount = 0;
    int32_t TapjoyAdCoolMinute = 0;
    int32_t TapjoyAdGem = 0;
    int32_t TapjoyAdMaxViewCount = 0;
};

// ---- plain holders ---------------------------------------------------------------------------------

class ProductItem {
public:
    EUtil::ItemType ItemType = EUtil::ItemType::None;
    int32_t ItemID = 0, Amount = 0, BonusAmount = 0;
};

class UserDailyShopInfo {
public:
    int32_t DailyShopId = 0;
    base::DateTime StartDtm, EndDtm;
};

class DecoShop {
public:
    EUtil::DecoCategory Category = EUtil::DecoCategory::NONE;
    int32_t DecoID = 0, Order = 0, Price = 0, OriginalPrice = 0;
    std::string EventTag;
};

class ProductInfo {
public:
    int32_t Slot = 0, ProductID = 0;
    std::string MarketProductId;
    int32_t Amount = 0, Currency = 0, Price = 0, ItemID = 0;
    std::string NameID, DescID, IconID, targetUrl, bannerUrl;
    int32_t bannerHeight = 0, bannerWidth = 0, PurchaseCount = 0, PurchaseLimitCount = 0;
    int32_t TodayPurchaseLimitCount = 0, ArenaGrade = 0, Priority = 0;
    int64_t RemainTime = 0;
    base::DateTime StartTime, EndTime;
    std::shared_ptr<qoDB::Box> boxInfo;
    std::shared_ptr<ProductItem> Item;
    std::shared_ptr<UserDailyShopInfo> DailyShopInfo;
    std::shared_ptr<qoDB::DecoShop> DecoShop;
    EUtil::ShopType ShopType = EUtil::ShopType::None;
    EUtil::BoxShopCategory BoxShopCategory = EUtil::BoxShopCategory::None;
    EUtil::StoreProductType StoreProductType{};
    EUtil::IapProductType IapProductType{};
    EUtil::DailyShopType dailyShopType = EUtil::DailyShopType::Always;
};

class ShopInfo {
public:
    int32_t ShopType = 0;
    std::vector<std::shared_ptr<ProductInfo>> ProductInfos;
};

class TodayShopInfo {
public:
    int32_t TodayShopResetCount = 0;
    std::string bannerUrl;
    base::DateTime nextResetDtm;
};

class TodayShopProduct {
public:
    int32_t Id = 0, Amount = 0;
    EUtil::CurrencyType Currency = EUtil::CurrencyType::None;
    int32_t ItemID = 0;
    EUtil::ItemType ItemType = EUtil::ItemType::None;
    int32_t Price = 0, PieceId = 0;
};

class TodayShopSlot {
public:
    int32_t Slot = 0;
    bool Purchased = false, IsOpen = false;
    int32_t requireUserLevel = 0;
    std::shared_ptr<TodayShopProduct> Product;
};

class IapProduct {
public:
    double Price = 0;
    std::string IapID;
};

}  // namespace qoDB
