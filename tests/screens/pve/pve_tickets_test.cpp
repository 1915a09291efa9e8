// The ticket purchase ladder: one window from the real buy count, for the price, the limit and
// the request alike.
#include <gtest/gtest.h>

#include "PveTestSupport.h"
#include "screens/pve/PveTickets.h"

namespace pve_tickets_test {

namespace {

// A ladder of 10, 20, 30, 40, then 50 for every later purchase.
int32_t Price(int32_t, int32_t index) {
    return index < 4 ? 10 * (index + 1) : 50;
}

TEST(PveTicketsTest, TheWindowStartsAtTheRealBuyCount) {
    struct Case {
        int32_t bought, count, limit;
        int32_t first, last;
        int64_t price;
        bool within;
    };
    const Case cases[] = {
        {0, 1, 5, 0, 0, 10, true},     // the first purchase
        {2, 3, 5, 2, 4, 30 + 40 + 50, true},  // priced from purchase 2, not from 0
        {4, 1, 5, 4, 4, 50, true},     // the last one the limit allows
        {4, 2, 5, 4, 5, 100, false},   // one past the limit
        {5, 1, 5, 5, 5, 50, false},    // the limit is reached
        {3, 0, 5, 3, 2, 0, false},     // nothing to buy
        {9, 2, -1, 9, 10, 100, true},  // no limit
        {-3, 1, 5, 0, 0, 10, true},    // a negative count from the server reads as none bought
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bought << "+" << c.count << " of " << c.limit);
        const auto w = PveTickets::Ladder(8000101, c.bought, c.count, c.limit, Price);
        EXPECT_EQ(w.first, c.first);
        EXPECT_EQ(w.Last(), c.last);
        EXPECT_EQ(w.price, c.price);
        EXPECT_EQ(w.withinLimit, c.within);
    }
}

class PveTicketsBuyTest : public PveScreenTest {};

TEST_F(PveTicketsBuyTest, TheRequestAsksForTheWindowThatWasPricedAndChecked) {
    const auto w = PveTickets::Ladder(8000101, 2, 3, 5, Price);
    EXPECT_EQ(PveTickets::Buy(manager, w, w.price - 1), PveTickets::BuyResult::NotEnoughGems);
    EXPECT_TRUE(Emits().empty());
    const auto past = PveTickets::Ladder(8000101, 4, 2, 5, Price);
    EXPECT_EQ(PveTickets::Buy(manager, past, 1000), PveTickets::BuyResult::LimitReached);
    EXPECT_TRUE(Emits().empty());
    EXPECT_EQ(PveTickets::Buy(manager, w, w.price), PveTickets::BuyResult::Sent);
    EXPECT_EQ(Emits(), (std::vector<std::string>{R"(lobby:ticketcharge {"ticketId":8000101,"type":2,"count":3})"}));
    EXPECT_EQ(PveTickets::Buy(nullptr, w, w.price), PveTickets::BuyResult::NoConnection);
}

}  // namespace

}  // namespace pve_tickets_test
