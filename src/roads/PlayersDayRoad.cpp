#include "roads/PlayersDayRoad.h"

#include <string>
#include <utility>
#include <vector>

namespace RoadKit {

namespace {

// A road made of other roads, played one after the other.
HeadlessScript::Script OfRoads(std::string name, std::vector<std::string> stages, std::string goalText) {
    HeadlessScript::Script s;
    s.name = std::move(name);
    s.stages = std::move(stages);
    s.goalText = std::move(goalText);
    return s;
}

}  // namespace

HeadlessScript::Script PlayersDayRoad() {
    // Each road starts where the one before ended: in the lobby of the same account, with the
    // servers keeping what it bought, won and spent.
    return OfRoads("players-day",
                   {"tutorial-road", "summon-road", "growth-road", "shop-road", "guild-road", "colosseum-road",
                    "friendly-room-road", "event-road", "missions-mail-road"},
                   "the day is over");
}

HeadlessScript::Script FirstStartRoad() {
    return OfRoads("first-start", {"tutorial-road", "battle-road"},
                   "the first start is played: the tutorial, then the next story stage");
}

HeadlessScript::Script GrowthRoad() {
    return OfRoads("growth-road", {"unit-list-road", "inventory-road"}, "the units and equipment are grown");
}

HeadlessScript::Script MissionsMailRoad() {
    // The missions first: their rewards may come by mail.
    return OfRoads("missions-mail-road", {"mission-road", "mail-road", "mission-mail-road"},
                   "the missions, the mail and the day's rewards are collected");
}

}  // namespace RoadKit
