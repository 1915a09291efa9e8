// The crafting screen's recipe list request ("lobby:manufactureinfo"). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "enums/ItemEnums.h"

class SocketManager;

namespace ManufactureRequests {

// "lobby:manufactureinfo" {"userId"}: the recipes and how often each was crafted; the reply
// opens the crafting screen on the category's tab.
void SendManufactureInfo(SocketManager& m, EUtil::ManufactureCategory category);

// One material of one craft: an equipment material names the owned copy it uses up.
struct CraftMaterial {
    EUtil::ItemType type{};
    int32_t itemId = 0;
    int32_t amount = 0;
    int64_t ownId = 0;  // equipment only
};
using CraftRecord = std::vector<CraftMaterial>;

// "lobby:setmanufacture" {"manufacturelist": one entry per craft {"userId", "id": recipe,
// "equiplist": [{"id": own id} per equipment material]}}. The reply adds the rewards, removes the
// sent materials once each, opens the new-item presentation and redraws the crafting screen.
void SendSetmanufacture(SocketManager& m, int32_t recipeId, EUtil::ManufactureCategory category,
                        const std::vector<CraftRecord>& crafts);

}  // namespace ManufactureRequests
