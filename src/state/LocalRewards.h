// Local reward application: a reply that grants, spends or counts something hands its reward
// list to the player state instead of reloading it. The operations are members of qoTables
// (qoTables.h, defined in LocalRewards.cpp):
//
// - LocalGetRewards and its five entry points add a list (currencies, unit and skill pieces,
//   equipment, costumes, tickets, stackable items, experience and arena points) and queue the
//   lobby's presentation: one pending add-resource step per group and sort value.
// - LocalRemoveRewards, LocalUseItem and RemoveInventory take spent materials away.
// - AddInventory files one new equipment item.
// - LocalSetItemCount and LocalUpdateItemCount overwrite counts with the server's amounts.
//
// How each kind of reward is treated is one table (RewardKindOf): a kind the table does not
// name is logged and skipped, the rest of the list still applied. Stackable items are kept per
// (kind, id): an item of another kind that shares the id is another stack. A reward entry is
// applied (and spent) at most once, so a reply handled again changes nothing. Amount sums are
// 64-bit and stop at the largest amount kept; removals stop at 0.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "enums/ItemEnums.h"
#include "state/ItemInfo.h"
#include "state/qoTables.h"

namespace qoDB {

// How a reward kind is applied.
enum class RewardTreatment : int32_t {
    Currency,     // the user's currency of type ItemID
    UnitPiece,    // pieces of the unit ItemID (a record of level 0 when the player has none)
    SkillPiece,   // pieces of the skill ItemID
    Equipment,    // the carried equipment item joins the inventory (a stack without one)
    Costume,      // a costume, once
    Ticket,       // the player's ticket of id ItemID, with its recharge alarm
    UpgradeItem,  // a stackable item shown in the add-resource step
    Stack,        // a stackable item
};

struct RewardKind {
    EUtil::ItemType type;
    RewardTreatment treatment;
    bool raisesStackBadge;  // the first such entry of a call lights the new-item badge
};

// The row of the kind; none for a kind the client does not know.
std::optional<RewardKind> RewardKindOf(EUtil::ItemType type);

}  // namespace qoDB
