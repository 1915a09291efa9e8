// The costume request ("unit:setcostume"). Main thread only.
#pragma once

#include <cstdint>

class SocketManager;

namespace CostumeRequests {

// "unit:setcostume" {"userId", "unitId", "costumeId"}: puts the costume on the unit (0: its own
// look). The reply writes it into the unit's records and refreshes the open unit screens.
// Each reply takes the oldest waiting change, accepted or refused.
void SendSetCostume(SocketManager& m, int32_t unitId, int32_t costumeId);
void ResetForTests();

}  // namespace CostumeRequests
