#include "core/roads/PlayersDayRoad.h"

namespace RoadKit {

HeadlessScript::Script PlayersDayRoad() {
    HeadlessScript::Script s;
    s.name = "players-day";
    // Each road starts where the one before ended: in the lobby of the same account, with the
    // servers keeping what it bought, won and spent. The mail is collected before the growth
    // that spends its gems.
    s.stages = {"tutorial-road", "summon-road",   "mail-road",    "growth-road",      "shop-road", "guild-road",
                "colosseum-road", "minigame-road", "mission-road", "mission-mail-road"};
    s.goalText = "the day is over";
    return s;
}

HeadlessScript::Script GrowthRoad() {
    HeadlessScript::Script s;
    s.name = "growth-road";
    s.stages = {"unit-list-road", "inventory-road"};
    s.goalText = "the units and equipment are grown";
    return s;
}

}  // namespace RoadKit
