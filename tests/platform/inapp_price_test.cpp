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

}  // namespace inapp_price_test
