// The crafting screen's recipe list request ("lobby:manufactureinfo"). Main thread only.
#pragma once

#include "core/enums/ItemEnums.h"

class SocketManager;

namespace ManufactureRequests {

// "lobby:manufactureinfo" {"userId"}: the recipes and how often each was crafted; the reply
// opens the crafting screen on the category's tab.
void SendManufactureInfo(SocketManager& m, EUtil::ManufactureCategory category);

}  // namespace ManufactureRequests
