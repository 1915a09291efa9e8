#pragma once

#include <cstdint>

#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"

// What a spell's level-up and imprinting pay with, read from the player's records, and its two
// counters as the spell screens show them.
namespace SpellCurrency {

int64_t Gold();
int64_t Material();

// A level-up being previewed shows the counters less what it will spend.
void Show(engine::ui::UILabel* gold, engine::ui::UILabel* material, int64_t minusGold = 0, int64_t minusMaterial = 0);

// The pictures of gold and of the spell material left of their two counters (at goldAt and
// materialAt under parent), so each figure tells what it counts.
void Icons(engine::GameObject& parent, engine::Vector3 goldAt, engine::Vector3 materialAt);

}  // namespace SpellCurrency
