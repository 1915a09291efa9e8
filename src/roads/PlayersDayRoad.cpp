#include "roads/PlayersDayRoad.h"

namespace RoadKit {

HeadlessScript::Script PlayersDayRoad() {
    HeadlessScript::Script s;
    s.name = "players-day";
    // Each road starts where the one before ended: in the lobby of the same account, with the
    // servers keeping what it bought, won and spent.
    s.stages = {"tutorial-road",      "summon-road", "growth-road", "shop-road",         "guild-road",
                "colosseum-road", "friendly-room-road", "event-road",  "missions-mail-road"};
    s.goalText = "the day is over";
    return s;
}

HeadlessScript::Script FirstStartRoad() {
    HeadlessScript::Script s;
    s.name = "first-start";
    s.stages = {"tutorial-road", "battle-road"};
    s.goalText = "the first start is played: the tutorial, then the next story stage";
    return s;
}

HeadlessScript::Script GrowthRoad() {
    HeadlessScript::Script s;
    s.name = "growth-road";
    s.stages = {"unit-list-road", "inventory-road"};
    s.goalText = "the units and equipment are grown";
    return s;
}

HeadlessScript::Script MissionsMailRoad() {
    HeadlessScript::Script s;
    s.name = "missions-mail-road";
    // The missions first: their rewards may come by mail.
    s.stages = {"mission-road", "mail-road", "mission-mail-road"};
    s.goalText = "the missions, the mail and the day's rewards are collected";
    return s;
}

}  // namespace RoadKit
