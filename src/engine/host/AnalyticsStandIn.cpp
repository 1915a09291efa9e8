#include "engine/host/AnalyticsStandIn.h"

#include "engine/Log.h"

namespace engine {

AnalyticsStandIn& AnalyticsStandIn::Shared() {
    static AnalyticsStandIn s;
    return s;
}

void AnalyticsStandIn::TrackEvent(std::string_view name, Params params) {
    std::string line = "analytics event " + std::string(name);
    for (const auto& [k, v] : params) line += " " + k + "=" + v;
    EngineLog::Write(LogType::Log, line);
    events_.push_back({std::string(name), std::move(params)});
}

std::vector<std::string> AnalyticsStandIn::Names() const {
    std::vector<std::string> out;
    for (const auto& e : events_) out.push_back(e.name);
    return out;
}

}  // namespace engine
