// Entry-ticket purchases with gems: one ladder window, from the player's real buy count to that
// count + n - 1, prices the offer, checks the gems and is what the request asks for, so the price
// shown, the check and the purchase can never disagree. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

class SocketManager;

namespace PveTickets {

// Purchases number first .. first + count - 1 (0-based) of one ticket.
struct Window {
    int32_t ticketId = 0;
    int32_t first = 0;      // the buy count already spent
    int32_t count = 0;      // n
    int32_t limit = 0;      // the ticket's buy limit; -1 means no limit
    int64_t price = 0;      // the summed price of the window's steps
    bool withinLimit = false;  // count >= 1 and the window ends inside the limit

    int32_t Last() const { return first + count - 1; }
};

// Prices a window over the ticket table's ladder; the step price lookup is handed in so the
// window can be checked without the table (price(ticketId, index)).
Window Ladder(int32_t ticketId, int32_t bought, int32_t count, int32_t limit,
              const std::function<int32_t(int32_t ticketId, int32_t index)>& price);
// The same over the ticket table and the player's real buy count.
Window Ladder(int32_t ticketId, int32_t count);
// How many more can be bought (0 when the limit is reached; a large number without a limit).
int32_t Remaining(int32_t limit, int32_t bought);

enum class BuyResult { Sent, LimitReached, NotEnoughGems, NoConnection };

// Buys the window with gems: refuses past the limit and without the gems for its price, then
// sends "lobby:ticketcharge" {ticketId, type 2, count} for exactly that window.
BuyResult Buy(SocketManager* socket, const Window& window, int64_t gemsHeld);
// The player's gems, free and paid together (0 before login).
int64_t GemsHeld();

}  // namespace PveTickets
