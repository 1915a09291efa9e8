// The account's figures a road changes, and the check that what the client shows of them at the
// end of a run is what the servers' account holds: the client writes "figures shown: name value,
// ..." (RoadKit::ShownFigures) as its run ends, and the servers report their account on the
// {"cmd":"account"} command in the same names and forms.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace RoadFigures {

using Figures = std::map<std::string, std::string>;

// Every road's shown gold and gems are the account's; these are the other figures each road
// changes on its way.
inline const std::vector<std::string>& ChangedBy(const std::string& road) {
    static const std::map<std::string, std::vector<std::string>> changes = {
        {"first-start", {"units", "clearedStage", "tutorials"}},
        {"tutorial-road", {"units", "tutorials"}},
        {"tutorial-skip-road", {"tutorials"}},
        {"tutorial-next-stage-road", {"clearedStage", "tutorials"}},
        {"battle-road", {"clearedStage"}},
        {"story-road", {"clearedStage"}},
        {"economy-road", {"mileage"}},
        {"summon-road", {"units"}},
        {"growth-road", {"units"}},
        {"units-road", {"units"}},
        {"guild-road", {"guild"}},
        {"mail-road", {"mailBadge"}},
        {"mission-mail-road", {"mailBadge"}},
        {"missions-mail-road", {"mailBadge"}},
        {"players-day", {"units", "clearedStage", "tutorials", "guild"}},
    };
    static const std::vector<std::string> none;
    const auto it = changes.find(road);
    return it == changes.end() ? none : it->second;
}

// The "figures shown: ..." line of a run's output, by name; empty when the run wrote none.
inline Figures Shown(const std::string& out) {
    Figures figures;
    const std::string mark = "figures shown: ";
    const size_t at = out.rfind(mark);
    if (at == std::string::npos) return figures;
    const size_t end = out.find('\n', at);
    const std::string line = out.substr(at + mark.size(), end == std::string::npos ? std::string::npos : end - at - mark.size());
    size_t from = 0;
    while (from < line.size()) {
        size_t comma = line.find(", ", from);
        if (comma == std::string::npos) comma = line.size();
        const std::string item = line.substr(from, comma - from);
        const size_t space = item.find(' ');
        figures[item.substr(0, space)] = space == std::string::npos ? std::string() : item.substr(space + 1);
        from = comma + 2;
    }
    return figures;
}

// The figures of `names` (with gold and gems) where shown and held differ, one line each; a
// figure the client could not show ("-": the run ended away from the lobby's HUD) is not compared.
inline std::string Differences(const Figures& shown, const Figures& held, std::vector<std::string> names) {
    names.insert(names.begin(), {"gold", "gems"});
    std::string out;
    for (const std::string& name : names) {
        const auto s = shown.find(name);
        const auto h = held.find(name);
        if (s != shown.end() && s->second == "-") continue;
        const std::string a = s == shown.end() ? "(not shown)" : "\"" + s->second + "\"";
        const std::string b = h == held.end() ? "(not held)" : "\"" + h->second + "\"";
        if (a != b) out += name + ": shown " + a + ", the servers' account " + b + "\n";
    }
    return out;
}

}  // namespace RoadFigures
