// The shared card and player records of the common model module (Common.Models): a test
// player's cards as the development scenes and the user-information manager list them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Common::Models {

struct T_Player;

struct T_Card {
    int32_t CardId = 0;
    int64_t UserId = 0;
    int32_t UnitIdx = 0;
    int32_t PosIdx = 0;
    // The owning player, not owned.
    struct T_Player* T_Player = nullptr;
};

struct T_Player {
    int64_t UserId = 0;
    std::string Name;
    int32_t GameState = 0;
    std::vector<T_Card> Cards;
};

}  // namespace Common::Models
