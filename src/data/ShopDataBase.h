// ShopDataBase: the table file "shop": shops, their slots, products (prices, rewards and store
// product codes), condition packages with their follow-up chain, relay packages, and the period
// and grow groups (stored, never looked up). Rows are shared objects owned by the table and
// replaced by fresh ones at the next load; lookups hand out the stored rows (null for none).
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "data/SSDataBase.h"
#include "data/ContentRows.h"

namespace qoDB {
class InappPriceLocalizationInfo;
}

// The state's rows carry the fields the player records read; the table rows add the rest.
struct ShopData : qoDB::ShopRow {
    static constexpr std::string_view TypeName = "ShopData";
};
struct ShopSlotItemData : qoDB::ShopSlotRow {
    static constexpr std::string_view TypeName = "ShopSlotItemData";
};
struct ShopProductGroupIdData : qoDB::ShopProductRow {
    static constexpr std::string_view TypeName = "ShopProductGroupIdData";
    std::string aosInappCode;
    std::optional<std::string> aos_OneStoreInappCode;  // none without the column
    std::string iosInappCode;
    const std::string& OS_InappCode() const { return aosInappCode; }
};
struct ConditionPopupData {
    static constexpr std::string_view TypeName = "ConditionPopupData";
    int32_t ID = 0;
    int32_t Seq = 0;  // the condition check asks for step 1
    EUtil::ConditionPopupType Type{};
    int32_t NextPopupID = 0;  // 0: none
    EUtil::ConditionPopupCondition ContentsType{};
    EUtil::ConditionPopupValue ConditionType{};
    int32_t ConditionValue = 0, ContentsId = 0, ItemID = 0;
    std::string Name;
    int32_t ShopSlotItemId = 0, ShopProductGroupID = 0;
    bool IsDayNotice = false;
    EUtil::ItemAcquisitionTargetUI TargetUI{};
    EUtil::ItemAcquisitionTargetValue TargetValue{};
    std::string TargetURL;
    EUtil::PopupLocation PopupLocation{};
    std::string Banner;
    int32_t guildRewardGroupId = 0;
    int32_t label = 0;
};
struct ShopRelayData {
    static constexpr std::string_view TypeName = "ShopRelayData";
    int32_t relayProductId = 0;
    std::string name, desc;
    int32_t relayProductType = 0, step = 0;
    int32_t componentProductId_1 = 0, componentProductId_2 = 0, componentProductId_3 = 0,
            componentProductId_4 = 0, componentProductId_5 = 0;
    std::string backgroundImage;
};
struct ShopPeriodGroupData {
    static constexpr std::string_view TypeName = "ShopPeriodGroupData";
    int32_t id = 0, seq = 0, productGroupId = 0, period = 0, rewardGroupId = 0;
};
struct ShopGrowGroupIdData {
    static constexpr std::string_view TypeName = "ShopGrowGroupIdData";
    int32_t id = 0, seq = 0, type = 0, param = 0, productGroupId = 0, rewardGroupId = 0;
    std::string icon;
};

class ShopDataBase : public SSDataBase<ShopDataBase> {
public:
    template <class Row>
    using Ref = std::shared_ptr<Row>;

    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    // The readers of the sheets, each adding its rows (when the file holds the sheet) to sheets.
    // The two with a derived list fill it into the given list and answer whether the sheet was
    // there; the table takes both only once every sheet has read.
    static void InitShop(SSDataSheets& sheets, const SocketJSONObject::Ptr& jData);
    static void InitShopSlotItems(SSDataSheets& sheets, const SocketJSONObject::Ptr& jData);
    static void InitShopPeriodGroupId(SSDataSheets& sheets, const SocketJSONObject::Ptr& jData);
    static bool InitShopConditionPackage(SSDataSheets& sheets, const SocketJSONObject::Ptr& jData,
                                         std::vector<int32_t>& nextPopupIds);
    static bool InitProductGroupId(SSDataSheets& sheets, const SocketJSONObject::Ptr& jData,
                                   std::vector<std::string>& inappCodes);
    static void InitShopGrowGroupId(SSDataSheets& sheets, const SocketJSONObject::Ptr& jData);
    static void InitShopRelayData(SSDataSheets& sheets, const SocketJSONObject::Ptr& jData);

    Ref<ShopData> GetShopData(int32_t groupId) const;
    Ref<ShopSlotItemData> GetShopSlotData(int32_t slotId) const;
    Ref<ShopSlotItemData> GetShopSeasonPassSlotData(int32_t shopSlotItemId, int32_t slot) const;
    // By the product's own id.
    Ref<ShopProductGroupIdData> GetShopProductGroupIdData(int32_t productGroupId) const;
    // By the product group id.
    Ref<ShopProductGroupIdData> GetShopProductGroupIdData2(int32_t productGroupId) const;
    Ref<ConditionPopupData> GetConditionPopupData(int32_t id, int32_t seq) const;
    Ref<ConditionPopupData> GetConditionPopupDataFromProductIdAndSeq(int32_t shopProductId,
                                                                     int32_t seq) const;
    // The offers of a condition; a follow-up offer is found only through its predecessor.
    std::vector<Ref<ConditionPopupData>> GetConditionPopupDatas(EUtil::ConditionPopupCondition con,
                                                                EUtil::ConditionPopupValue type, int32_t seq,
                                                                int32_t contentsId, int32_t conValue,
                                                                int32_t itemID) const;
    // The Android store code of the product group's first product; empty when none.
    std::string GetInappCodeFromProductId(int32_t productId) const;
    // The store's shown price of that code; empty before the store's prices have arrived
    // (both in platform/AuthManager.cpp, beside the store's answer they read).
    std::string GetInappPriceFromProductId(int32_t productId) const;
    // The same from a price answer (none: not arrived yet).
    std::string GetInappPriceFromProductId(int32_t productId,
                                           const qoDB::InappPriceLocalizationInfo* prices) const;
    Ref<ShopRelayData> GetRelayShopData(int32_t relayProductId) const;

    std::vector<std::string> InappCodeList;      // the non-empty product codes, in table order
    std::vector<int32_t> conditionNextPopupIds;  // every follow-up offer id, once

    // The file's receiver and the shop lookups of the player records and the store.
    static void Register();
    // The store's list of product codes (platform/AuthManager.cpp, the SDK bridge's hooks).
    static void FillStoreHooks();
};
