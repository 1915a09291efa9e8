/*
 * Turns a player's buy count into one priced window and sends the purchase for that same window.
 * Ladder builds the window, with Remaining deciding whether it fits the limit, and Buy acts only
 * on what the window already holds, so a caller builds it once and passes it on with a gem count.
 */
#include "screens/pve/PveTickets.h"

#include <algorithm>
#include <limits>

#include "enums/ItemEnums.h"
#include "data/ItemTables.h"
#include "net/BattleContentRequests.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace PveTickets {

int32_t Remaining(int32_t limit, int32_t bought) {
    // A negative limit means unlimited. Otherwise the result never drops below 0: limit 5 with 7
    // bought gives 0.
    if (limit < 0) return std::numeric_limits<int32_t>::max();
    return std::max(0, limit - std::max(0, bought));
}

Window Ladder(int32_t ticketId, int32_t bought, int32_t count, int32_t limit,
              const std::function<int32_t(int32_t, int32_t)>& price) {
    Window w;
    w.ticketId = ticketId;
    w.first = std::max(0, bought);
    w.count = count;
    w.limit = limit;
    w.withinLimit = count >= 1 && count <= Remaining(limit, w.first);
    if (count < 1 || !price) return w;
    // Only the steps the window covers are priced; a window past the limit is priced all the same
    // so the refusal can show what it would have cost.
    const int64_t last = static_cast<int64_t>(w.first) + count - 1;
    // With first 2 and count 3 the sum takes steps 2, 3 and 4. The 64-bit index keeps first +
    // count - 1 from overflowing.
    for (int64_t i = w.first; i <= last && i <= std::numeric_limits<int32_t>::max(); ++i)
        w.price += price(ticketId, static_cast<int32_t>(i));
    return w;
}

Window Ladder(int32_t ticketId, int32_t count) {
    const qoTables* t = RPro::LT();
    const int32_t bought = t ? t->GetUserTicketBuyCount(ticketId) : 0;
    const ItemListDatabase& db = ItemListDatabase::I();
    return Ladder(ticketId, bought, count, db.TicketBuyLimit(ticketId),
                  [&db](int32_t id, int32_t index) { return db.TicketBuyValue(id, index); });
}

int64_t GemsHeld() {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem) : 0;
}

BuyResult Buy(SocketManager* socket, const Window& window, int64_t gemsHeld) {
    // The limit is tested first, so a window past it reports LimitReached even when the gems are
    // short too.
    if (!window.withinLimit) return BuyResult::LimitReached;
    if (gemsHeld < window.price) return BuyResult::NotEnoughGems;
    if (!socket) return BuyResult::NoConnection;
    BattleContent::SendTicketCharge(*socket, window.ticketId, 2, window.count, false);
    return BuyResult::Sent;
}

}  // namespace PveTickets
