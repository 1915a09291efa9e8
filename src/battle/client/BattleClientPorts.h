// The battle client's outward edges: the game server's battle relay, the reports the battle sends
// while it runs and the end requests of each game mode (net/BattleServerPorts.h, on the floor of
// the connection that implements them), and the stage rows the client reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "battle/rules/BattleEnums.h"
#include "net/BattleServerPorts.h"
#include "state/RealTimeBattleRecords.h"

namespace BattleClient {

// A star condition row of a stage.
struct StarCondition {
    int32_t ID = 0;
    int32_t seq = 0;
    // KillCount 1, AliveCount 2, Turn 3, Win 4, Symbol 5, Rarity 6, Character 7, AutoBattle 8.
    int32_t condition = 0;
    int32_t value = 0;
    // The text key of the condition ("{0}" takes value), shown by the pause panel.
    std::string desc;
};

}  // namespace BattleClient
