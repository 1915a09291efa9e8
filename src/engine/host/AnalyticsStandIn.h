// A stand-in for the install-attribution analytics client: it records the named events the game
// sends, with their text parameters, in order. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AnalyticsStandIn {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;
    struct Event {
        std::string name;
        Params params;
    };

    static AnalyticsStandIn& Shared();

    void TrackEvent(std::string_view name, Params params);
    const std::vector<Event>& events() const { return events_; }
    std::vector<std::string> Names() const;
    void Reset() { events_.clear(); }

private:
    std::vector<Event> events_;
};

}  // namespace engine
