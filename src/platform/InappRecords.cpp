/*
 * Turns the purchase SDK's JSON answers into qoDB records. Each Get checks the shape and the
 * required keys first and returns nullopt with a reason in error if one is lacking, while optional
 * keys fall back to defaults. A record is returned only when it is complete, so AuthManager can
 * store it without further checks of its form.
 */
#include "platform/InappRecords.h"

#include "engine/host/JsonText.h"
#include "state/LoginRecords.h"

namespace qoDB {

namespace {

// T appears only in the return type, so each call has to name it. error may be null when the
// caller does not want the reason.
template <class T>
std::optional<T> Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return std::nullopt;
}

// Null covers both text that does not parse and valid JSON of another kind, such as [1], so
// callers need a single test.
SocketJSONObject::Ptr ParseObject(std::string_view json) {
    auto o = SocketJSONObject::Create(json);
    return o && o->IsObject() ? o : nullptr;
}

std::optional<int32_t> Code(const SocketJSONObject& o) {
    auto v = JsonInt64(o, "response_code");
    // The range is tested before the cast: 3000000000 does not fit 32 bits and is refused instead
    // of becoming a different code.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*v);
}

std::map<std::string, std::string> PriceMap(const SocketJSONObject::Ptr& o) {
    std::map<std::string, std::string> out;
    if (!o || !o->IsObject()) return out;
    auto keys = o->keys();
    auto values = o->list();
    // Keys and values are matched by position, and the double bound keeps the index inside both
    // lists.
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        auto key = engine::JsonText::Unescape(keys[i]);
        // Entries that are not readable strings are skipped, so the map can be smaller than the
        // object. GetInappPriceLocalizations compares that size with the number of store codes.
        if (!key || !values[i] || !values[i]->IsString()) continue;
        auto text = engine::JsonText::Unescape(values[i]->str());
        // emplace does not overwrite, so the first of two equal keys wins.
        if (text) out.emplace(*key, *text);
    }
    return out;
}

}  // namespace

std::optional<InappProduct> InappProduct::Get(const SocketJSONObject::Ptr& data, std::string* error) {
    if (!data || !data->IsObject()) return Fail<InappProduct>(error, "unfinished purchase is not an object");
    InappProduct p;
    auto payId = JsonInt64(*data, "pay_id");
    auto time = JsonInt64(*data, "purchased_time");
    auto payload = JsonText(*data, "user_payload");
    auto token = JsonText(*data, "purchase_token");
    auto transaction = JsonText(*data, "transaction_id");
    auto product = JsonText(*data, "store_product_id");
    // These six keys are all required; a purchase that fails here also makes AuthManager reject
    // the whole list it came in.
    if (!payId || !time || !payload || !token || !transaction || !product)
        return Fail<InappProduct>(error, "unfinished purchase lacks a required key");
    p.pay_id = *payId;
    p.purchased_time = *time;
    p.user_payload = *payload;
    p.purchase_token = *token;
    p.transaction_id = *transaction;
    p.store_product_id = *product;
    // Optional, as a JSON boolean or as text. Only the exact texts "true" and "True" count as
    // true, so "TRUE" gives false; a number leaves the field's default.
    if (auto f = data->GetField("is_token_finish")) {
        if (f->IsBool())
            p.is_token_finish = f->b();
        else if (f->IsString())
            p.is_token_finish = f->str() == "true" || f->str() == "True";
    }
    return p;
}

std::optional<UnFinishInappPurchase> UnFinishInappPurchase::Get(std::string_view json, std::string* error) {
    auto o = ParseObject(json);
    if (!o) return Fail<UnFinishInappPurchase>(error, "unfinished count is not a JSON object");
    auto code = Code(*o);
    auto value = o->GetField("value");
    if (!code || !value || !value->IsObject())
        return Fail<UnFinishInappPurchase>(error, "unfinished count lacks keys");
    UnFinishInappPurchase u;
    u.response_code = *code;
    auto count = JsonInt64(*value, "unfinish_count");
    if (!count) return Fail<UnFinishInappPurchase>(error, "unfinished count lacks unfinish_count");
    u.unfinish_count = static_cast<int32_t>(*count);
    // The list is optional and unreadable entries are dropped, so its length may differ from
    // unfinish_count, the number RetryUnFinisihedPurchase goes by.
    if (auto list = value->GetField("unfinish_transactions"); list && list->IsArray()) {
        for (const auto& e : list->list())
            if (e && e->IsString())
                if (auto t = engine::JsonText::Unescape(e->str())) u.unfinish_transactions.push_back(*t);
    }
    return u;
}

std::optional<FinishPurchaseInfo> FinishPurchaseInfo::Get(std::string_view json, std::string* error) {
    auto o = ParseObject(json);
    if (!o) return Fail<FinishPurchaseInfo>(error, "finish result is not a JSON object");
    auto code = Code(*o);
    auto value = o->GetField("value");
    if (!code || !value || !value->IsObject())
        return Fail<FinishPurchaseInfo>(error, "finish result lacks keys");
    FinishPurchaseInfo f;
    f.response_code = *code;
    // The code selects the key: 0 reads finish_transaction_id, anything else fail_transaction_id.
    // A missing id becomes an empty text and does not fail the parse, so test response_code before
    // using it.
    f.transaction_id =
        JsonText(*value, *code == 0 ? "finish_transaction_id" : "fail_transaction_id").value_or("");
    f.result_msg = JsonText(*value, "result_msg").value_or("");
    return f;
}

std::optional<FinishPurcasheFailInfo> FinishPurcasheFailInfo::Get(std::string_view json, std::string* error) {
    auto o = ParseObject(json);
    if (!o) return Fail<FinishPurcasheFailInfo>(error, "purchase failure is not a JSON object");
    auto code = Code(*o);
    auto value = o->GetField("value");
    if (!code || !value || !value->IsObject())
        return Fail<FinishPurcasheFailInfo>(error, "purchase failure lacks response_code or value");
    auto result = JsonText(*value, "result_code");
    auto params = value->GetField("error_params");
    // Missing or malformed error_params leave product unset, which the next check reports as a
    // failure.
    auto product = params && params->IsObject() ? JsonText(*params, "store_product_id") : std::nullopt;
    if (!result || !product)
        return Fail<FinishPurcasheFailInfo>(error, "purchase failure lacks result_code or error_params.store_product_id");
    FinishPurcasheFailInfo f;
    f.response_code = *code;
    f.result_code = *result;
    f.store_product_id = *product;
    return f;
}

std::optional<InappPriceLocalizationInfo> InappPriceLocalizationInfo::Get(std::string_view json,
                                                                          std::string* error) {
    auto o = ParseObject(json);
    auto value = o ? o->GetField("value") : nullptr;
    if (!value || !value->IsObject())
        return Fail<InappPriceLocalizationInfo>(error, "price answer has no value");
    InappPriceLocalizationInfo p;
    // These three stay unset when absent, and a missing price map becomes an empty one; only
    // "value" itself is required.
    p.price_currency_symbol = JsonText(*value, "price_currency_symbol");
    p.price_currency_code = JsonText(*value, "price_currency_code");
    p.store_nation = JsonText(*value, "store_nation");
    p.price_old = PriceMap(value->GetField("price_old"));
    p.price = PriceMap(value->GetField("price"));
    return p;
}

std::string InappPriceLocalizationInfo::GetInappPrice(const std::string& code, bool isOld) const {
    const auto& m = isOld ? price_old : price;
    // find leaves the map unchanged for an unknown code, and the empty text tells the caller there
    // is no price.
    auto it = m.find(code);
    return it == m.end() ? std::string() : it->second;
}

}  // namespace qoDB
