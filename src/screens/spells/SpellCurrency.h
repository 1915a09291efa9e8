#pragma once

#include <cstdint>

#include "engine/ui/UILabel.h"

// What a spell's level-up and imprinting pay with, read from the player's records, and its two
// counters as the spell screens show them.
namespace SpellCurrency {

int64_t Gold();
int64_t Material();

// A level-up being previewed shows the counters less what it will spend.
void Show(engine::ui::UILabel* gold, engine::ui::UILabel* material, int64_t minusGold = 0, int64_t minusMaterial = 0);

}  // namespace SpellCurrency
