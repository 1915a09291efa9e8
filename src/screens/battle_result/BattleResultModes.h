// The rules of the result screen that need no widgets: which modes use which layout, the
// experience entries of the reward list and its order, and the steps of the experience bar.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/rules/BattleEnums.h"

namespace qoDB {
class ItemInfo;
class StageCompleteInfo;
}  // namespace qoDB

namespace BattleResultModes {

// The dungeon layout's experience widgets: daily, weekly, character, collection, tower, symbol.
bool IsModeUi(GameMode mode);
// The tier panel, and rewards shown on a defeat too: the fair, colosseum and mayhem arenas.
bool IsTierUI(GameMode mode);
// The statistics button: colosseum, tower, guild raid, mayhem, world raid.
bool IsBattleStatic(GameMode mode);
// Event currencies are the item ids 100 to 140.
bool IsEventCurrency(int32_t itemId);

// Inserts the experience gained (and the hot-time experience) as Exp entries after the event
// currencies already in the list; nothing for 0.
void InsertExpEntries(qoDB::StageCompleteInfo& info);
// Event currencies first, then special items, then ascending item type.
void SortRewards(std::vector<std::shared_ptr<qoDB::ItemInfo>>& rewards);

// One roll of the experience bar: within one level row, from `from` to `to` of `total`
// (all relative to the row's minimum); levelUp when the step fills the row.
struct ExpStep {
    int32_t level = 0;
    int32_t from = 0;
    int32_t to = 0;
    int32_t total = 0;
    bool levelUp = false;
};
// The rolls from currentExp to currentExp + plusExp over the user level rows; empty without a
// row for currentExp. Stops at the last level.
std::vector<ExpStep> ExpSteps(int32_t currentExp, int32_t plusExp);

}  // namespace BattleResultModes
