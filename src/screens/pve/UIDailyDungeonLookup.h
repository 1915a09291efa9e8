// What the daily dungeon's screens look up and send through: a field of a unit's table row, the
// reward row a run has received, and the socket a request goes out on.
#pragma once

#include <cstdint>
#include <utility>

#include "flow/Managers.h"
#include "data/DungeonDataBase.h"
#include "data/UnitDataBase.h"
#include "net/SocketManager.h"
#include "screens/pve/PveUi.h"
#include "state/DungeonRecords.h"

namespace DailyDungeonLookup {

// The field of the unit's table row, or fallback for a unit without a row.
template <class Field, class T>
T UnitField(int32_t unitId, Field field, T fallback) {
    const auto meta = UnitDataBase::GetUnitMetaData(unitId);
    return meta ? static_cast<T>(field(*meta)) : fallback;
}

// The reward-group row of a reward the run has received.
inline DailyDungeonRewardGroupData RewardRow(const qoDB::DailyReward& reward) {
    return BattleDataBase::I().GetDailyDungeonRewardGroupData(reward.RewardID, reward.RewardSeq);
}

// Sends through the game server's socket; nothing without one. Answers whether it was sent.
template <class Request>
bool Send(Request&& send) {
    SocketManager* socket = Managers::CurrentSocket();
    if (!socket) return false;
    std::forward<Request>(send)(*socket);
    return true;
}

}  // namespace DailyDungeonLookup
