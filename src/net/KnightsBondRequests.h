// The knights bond's requests ("unitLink:*"). Main thread only.
#pragma once

#include <cstdint>

class SocketManager;

namespace KnightsBondRequests {

// "unitLink:info" {}: the bond state; its reply opens the knights bond popup or refreshes it.
void SendKBInfo(SocketManager& m);
// "unitLink:setSlot" {"slotId", "unitId"}.
void SendKBSetSlot(SocketManager& m, int32_t slotId, int32_t unitId);
// "unitLink:unsetSlot" {"slotId"}; the unit leaving is kept for the reply.
void SendKBUnSetSlot(SocketManager& m, int32_t slotId, int32_t unitId);
// "unitLink:unlockSlot" / "unitLink:buySlot" {"slotId"}.
void SendKBUnLockSlot(SocketManager& m, int32_t slotId);
void SendKBBuySlot(SocketManager& m, int32_t slotId);
// "unitLink:update" {}.
void SendKBUpdate(SocketManager& m);

}  // namespace KnightsBondRequests
