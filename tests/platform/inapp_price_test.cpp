// The store's price answer as the shop reads it: prices by product code, old and current, and
// the currency code.
#include <gtest/gtest.h>

#include "platform/InappRecords.h"

namespace inapp_price_test {

TEST(InappPriceTest, PricesAndTheCurrencyCodeComeFromTheAnswersValue) {
    std::string error;
    auto p = qoDB::InappPriceLocalizationInfo::Get(
        R"({"value":{"price_currency_code":"KRW","price_currency_symbol":"W","price":{"gem_1":"1,200"},)"
        R"("price_old":{"gem_1":"1,500"}}})",
        &error);
    ASSERT_TRUE(p) << error;
    EXPECT_EQ(p->GetPriceCurrencyCode(), "KRW");
    EXPECT_EQ(p->GetInappPrice("gem_1", false), "1,200");
    EXPECT_EQ(p->GetInappPrice("gem_1", true), "1,500");
    EXPECT_EQ(p->GetInappPrice("gem_9", false), "");

    auto bare = qoDB::InappPriceLocalizationInfo::Get(R"({"value":{}})");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->GetPriceCurrencyCode(), "") << "no code: empty, not a crash";
    EXPECT_FALSE(qoDB::InappPriceLocalizationInfo::Get(R"({"nothing":1})", &error));
    EXPECT_FALSE(error.empty());
}

// The store's refusal: the code the message is chosen by and the refused product; an answer
// lacking any of its keys is no record, with its reason.
TEST(InappPriceTest, ARefusedPurchaseIsReadWholeOrNotAtAll) {
    std::string error;
    auto f = qoDB::FinishPurcasheFailInfo::Get(
        R"({"response_code":20018,"value":{"result_code":"20018","error_params":{"store_product_id":"gem_1"}}})",
        &error);
    ASSERT_TRUE(f) << error;
    EXPECT_EQ(f->response_code, 20018);
    EXPECT_EQ(f->result_code, "20018");
    EXPECT_EQ(f->store_product_id, "gem_1");
    EXPECT_EQ(f->result_msg, "");
    for (const char* bad : {
             R"({"value":{"result_code":"1","error_params":{"store_product_id":"g"}}})",             // no response_code
             R"({"response_code":1,"value":{"error_params":{"store_product_id":"g"}}})",            // no result_code
             R"({"response_code":1,"value":{"result_code":"1"}})",                                  // no error_params
             R"({"response_code":1,"value":{"result_code":"1","error_params":{}}})",
             R"({"response_code":1})", "not json"}) {
        SCOPED_TRACE(bad);
        error.clear();
        EXPECT_FALSE(qoDB::FinishPurcasheFailInfo::Get(bad, &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace inapp_price_test
