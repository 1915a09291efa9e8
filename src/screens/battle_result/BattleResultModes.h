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

// The battle statistics panel of one team: one row per template row. Rows below the fighting
// units show them (the MVP mark on the first unit with the team's largest value; with all values
// 0 the first unit), then the reserves in reverse order with value 0; further rows are hidden.
struct StaticsRow {
    bool shown = false;
    int32_t fighting = -1;  // index into the fighting units, or -1
    int32_t reserve = -1;   // index into the reserves, or -1
    bool mvp = false;
    int64_t value = 0;
};
// The first index holding the largest value (0 for an empty or all-zero list); largest gets it.
int32_t MvpIndex(const std::vector<int64_t>& values, int64_t& largest);
std::vector<StaticsRow> StaticsRows(const std::vector<int64_t>& fighting, int32_t reserves, int32_t rowCount);

// A tier bar and the text on its number: partial, the points after the battle over the tier's
// ceiling (MaxPoint + 1); otherwise full, with the rank text in brackets when withRank.
struct TierBar {
    float value = 1.0f;
    std::string label;
};
TierBar TierBarOf(bool partial, int32_t after, int32_t maxPoint, bool withRank, const std::string& rankText);

}  // namespace BattleResultModes
