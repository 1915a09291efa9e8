// The rating board's requests ("unitBoard:*"). Payloads carry no "userId". Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "enums/BattleClientEnums.h"

class SocketManager;

namespace CharRankingRequests {

// "unitBoard:rank" {"mode", "day", "page"}: the units ranked by use; the reply opens the board.
void SendCharRankingRank(SocketManager& m, EUtil::BattleSlotMode mode, int32_t day, int32_t page);
// "unitBoard:list" {"unitId", "order", "page"}: a unit's board for the evaluation popup.
void SendCharRankingList(SocketManager& m, int32_t unitId, int32_t order, int32_t page);
// "unitBoard:star" {"unitId", "star"}.
void SendCharRankingStar(SocketManager& m, int32_t unitId, int32_t star);
// "unitBoard:add" {"unitId", "boardText"}.
void SendCharRankingAdd(SocketManager& m, int32_t unitId, const std::string& boardText);
// "unitBoard:like" / "unitBoard:unLike" {"boardId"}.
void SendCharRankingLike(SocketManager& m, int32_t boardId);
void SendCharRankingUnLike(SocketManager& m, int32_t boardId);

}  // namespace CharRankingRequests
