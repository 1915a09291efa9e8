// The records the publisher SDK's purchase answers are read into: an unfinished purchase
// (InappProduct), the unfinished count, the finish result, a refused purchase, the store's
// localized prices, and
// the retried purchase whose server reply has arrived.
//
// The factories read the SDK's JSON text and answer a whole record or none with the reason
// in *error. Purchase tokens are secrets: they are kept, never logged.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/SocketJSONObject.h"

namespace qoDB {

class ItemInfo;

class InappProduct {
public:
    // One element of the unfinished-purchase answer; every key but "is_token_finish" is required.
    static std::optional<InappProduct> Get(const SocketJSONObject::Ptr& data, std::string* error = nullptr);

    int64_t pay_id = 0;
    int64_t purchased_time = 0;
    std::string user_payload;
    std::string purchase_token;
    std::string transaction_id;
    std::string store_product_id;
    bool is_token_finish = false;
};

class UnFinishInappPurchase {
public:
    static std::optional<UnFinishInappPurchase> Get(std::string_view json, std::string* error = nullptr);

    int32_t response_code = 0;
    int32_t unfinish_count = 0;
    std::vector<std::string> unfinish_transactions;
};

class FinishPurchaseInfo {
public:
    static std::optional<FinishPurchaseInfo> Get(std::string_view json, std::string* error = nullptr);

    int32_t response_code = 0;
    std::string transaction_id;
    std::string result_msg;
};

// The store's answer to a purchase it refused: "value" → "result_code" (the code the message
// is chosen by), "response_code", "value" → "error_params" → "store_product_id", all required.
// The answer carries no message, so result_msg stays empty.
class FinishPurcasheFailInfo {
public:
    static std::optional<FinishPurcasheFailInfo> Get(std::string_view json, std::string* error = nullptr);

    std::string result_code;
    int32_t response_code = 0;
    std::string result_msg;
    std::string store_product_id;
};

class InappPriceLocalizationInfo {
public:
    // From the price answer's JSON text (its "value").
    static std::optional<InappPriceLocalizationInfo> Get(std::string_view json, std::string* error = nullptr);

    // The price of a store product code from price_old (isOld) or price; empty when absent.
    std::string GetInappPrice(const std::string& code, bool isOld) const;
    // The store's currency code ("" when the answer carried none).
    std::string GetPriceCurrencyCode() const { return price_currency_code.value_or(std::string()); }

    std::optional<std::string> price_currency_symbol;
    std::optional<std::string> price_currency_code;
    std::optional<std::string> store_nation;
    std::map<std::string, std::string> price_old;
    std::map<std::string, std::string> price;
};

class RetryPurchaseInfo {
public:
    RetryPurchaseInfo(std::string transaction_id, int64_t pay_id,
                      std::vector<std::shared_ptr<ItemInfo>> items)
        : transaction_id(std::move(transaction_id)), pay_id(pay_id), items(std::move(items)) {}

    std::string transaction_id;
    int64_t pay_id = 0;
    std::vector<std::shared_ptr<ItemInfo>> items;
};

}  // namespace qoDB
