// The registry of the features' event handlers (TOV_SOCKET_EVENT). Filled during static
// initialisation, read on the main thread once the program runs.
#include "net/SocketEvents.h"

#include <algorithm>

namespace {

// Built on first use, because registrations run in static initialisers of several source files,
// whose order among each other is not fixed.
std::vector<SocketEvents::Registration>& Registrations() {
    static std::vector<SocketEvents::Registration> all;
    return all;
}

}  // namespace

// The two names are kept as views, not copied, so they must outlive the program's use of the list;
// the macros pass string literals.
bool SocketEvents::Register(std::string_view event, std::string_view handlerName, Handler handler) {
    Registrations().push_back({event, handlerName, handler});
    return true;
}

// The first registration of an event wins. The pointer leads into the vector, so it holds until
// the next Register.
const SocketEvents::Registration* SocketEvents::Find(std::string_view event) {
    const auto& all = Registrations();
    const auto it =
        std::find_if(all.begin(), all.end(), [&](const Registration& r) { return r.event == event; });
    return it == all.end() ? nullptr : &*it;
}

const SocketEvents::Event* SocketEvents::FindInOrder(std::string_view event) {
    const auto order = Order();
    const auto it = std::find_if(order.begin(), order.end(), [&](const Event& e) { return e.name == event; });
    return it == order.end() ? nullptr : &*it;
}

// One registration can add several faults, since the checks for order, duplicate and missing
// function are separate.
std::vector<std::string> SocketEvents::Faults() {
    std::vector<std::string> faults;
    const auto& all = Registrations();
    for (size_t i = 0; i < all.size(); ++i) {
        const Registration& r = all[i];
        const std::string what = std::string(r.handlerName) + " for \"" + std::string(r.event) + "\"";
        const Event* known = FindInOrder(r.event);
        if (!known) {
            faults.push_back(what + ": the event is not in the binding order");
        } else if (known->handler != r.handlerName) {
            faults.push_back(what + ": the binding order names " + std::string(known->handler));
        }
        // Compared by address: for a second registration of an event, Find answers the first one,
        // which is a different element.
        if (Find(r.event) != &r) faults.push_back(what + ": the event already has a handler");
        if (!r.handler) faults.push_back(what + ": no function");
    }
    return faults;
}
