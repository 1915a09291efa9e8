/*
 * Answers questions about the player's holdings by scanning the optional lists of qoTables from
 * front to back, skipping null entries. The wearable-equipment queries share one filtered walk,
 * ForEachWearable, which joins the player's items with the equipment and unit tables. The three
 * ticket getters share one lookup, TicketOf. UpdateEquipmentItem is the one method here that
 * writes, and it swaps list entries without adding or removing them.
 */
#include "state/Inventory.h"

#include <algorithm>

#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "data/EquipmentDataBase.h"
#include "data/UnitDataBase.h"
#include "diagnostics/Debug.h"
#include "state/MailNoticeRecords.h"
#include "data/StateServices.h"
#include "state/User.h"

using qoDB::Emblem;
using qoDB::EquipmentItem;
using qoDB::StateServices;
using qoDB::UserTicketInfo;

namespace {

// The wearability tests shared by the inventory and the change lists: the row kind, the job
// and the unit restriction. A missing row logs and excludes the item.
bool Wearable(EquipmentItem& item, const std::optional<UnitMetaData>& unit, int32_t unitID,
              EUtil::EquipmentType equipType) {
    auto row = EquipmentDataBase::I().GetEquipmentData(item.EquipmentID);
    // A unit without metadata ends here too, since the job test below needs its JobType.
    if (!row || !unit) {
        Debug::Log(ColorString::OrangeString("SetInventoryItem Defense EquipData null : " +
                                             std::to_string(item.EquipmentID)),
                   DLogType::UI);
        return false;
    }
    // None as the requested type means no filter on the kind of equipment.
    if (equipType != EUtil::EquipmentType::None && row->Type != equipType) return false;
    // A row whose job is NONE fits units of any job.
    if (row->JobType != EUtil::UnitJobType::NONE && static_cast<int32_t>(row->JobType) != unit->JobType)
        return false;
    // A UnitCondition of 0 is no restriction; another value must equal the unit's id.
    if (row->UnitCondition != 0 && row->UnitCondition != unitID) return false;
    return true;
}

// The visitor returns true to go on and false to end the walk. The unit's row is fetched once,
// before the loop, because it is the same for all the items.
template <class Visit>
void ForEachWearable(const std::optional<qoTables::List<EquipmentItem>>& list, int32_t unitID,
                     EUtil::EquipmentType equipType, bool worn, Visit visit) {
    if (!list) return;
    const auto unit = UnitDataBase::GetUnitMetaData(unitID);
    for (const auto& item : *list) {
        if (!item) continue;
        const int32_t wearer = item->GetUnitID();
        // With worn set, the unit's own items pass; without it, items nobody wears (wearer 0). For
        // unit 7, an item worn by unit 9 is dropped in both modes. Testing this before Wearable
        // spares such items the table lookup and its log line.
        if (worn ? wearer == unitID : wearer != 0) continue;
        if (!Wearable(*item, unit, unitID, equipType)) continue;
        if (!visit(item)) return;
    }
}

}  // namespace

// The result is a new list, but its entries point to the same item objects as the inventory.
qoTables::List<EquipmentItem> qoTables::GetInventoryItems(int32_t unitID,
                                                          EUtil::EquipmentType equipType) const {
    List<EquipmentItem> out;
    ForEachWearable(InventoryItems, unitID, equipType, false, [&](const auto& item) {
        out.push_back(item);
        return true;
    });
    return out;
}

bool qoTables::InventoryItemsCheck(int32_t unitID, EUtil::EquipmentType equipType) const {
    bool found = false;
    ForEachWearable(InventoryItems, unitID, equipType, false, [&](const auto&) {
        found = true;
        // One hit settles the answer, so the walk stops here.
        return false;
    });
    return found;
}

// Unlike GetInventoryItems, this walks EquipItems and keeps what the unit itself is wearing.
qoTables::List<EquipmentItem> qoTables::GetChangePossibleEquipItems(int32_t unitID,
                                                                    EUtil::EquipmentType equipType) const {
    List<EquipmentItem> out;
    ForEachWearable(EquipItems, unitID, equipType, true, [&](const auto& item) {
        out.push_back(item);
        return true;
    });
    return out;
}

// Matches the table id, which several items may share, and not the unique ID. The first match is
// returned, with InventoryItems searched before EquipItems.
qoTables::Ptr<EquipmentItem> qoTables::GetEquipmentItem(int32_t equipId) const {
    for (const auto* list : {&InventoryItems, &EquipItems}) {
        if (!*list) continue;
        for (const auto& item : **list)
            if (item && item->EquipmentID == equipId) return item;
    }
    return nullptr;
}

// Matches by unique ID and replaces the stored pointer, so code still holding the old pointer
// keeps seeing the old object. An item found in neither list is not added.
void qoTables::UpdateEquipmentItem(const Ptr<EquipmentItem>& item) {
    if (!item) return;
    for (auto* list : {&InventoryItems, &EquipItems}) {
        if (!*list) continue;
        for (auto& stored : **list) {
            if (stored && stored->ID == item->ID) {
                stored = item;
                // Leaves just the inner loop; the other list is still searched, as it may hold the
                // same item.
                break;
            }
        }
    }
}

// Counts entries of InventoryItems alone; EquipItems is not consulted.
int32_t qoTables::GetEquipmentItemCount(int32_t itemId, int32_t grade) const {
    if (!InventoryItems) return 0;
    return static_cast<int32_t>(std::count_if(
        InventoryItems->begin(), InventoryItems->end(),
        [&](const auto& item) { return item && item->EquipmentID == itemId && item->grade == grade; }));
}

int64_t qoTables::GetItemCount(EUtil::ItemType type, int32_t itemID) const {
    switch (type) {
        case EUtil::ItemType::Currency:
            // For currencies, itemID carries the CurrencyType value.
            return Userinfo ? Userinfo->GetCurrencyTotalCount(static_cast<EUtil::CurrencyType>(itemID)) : 0;
        case EUtil::ItemType::CostumeItem:
            return GetCostume(itemID) ? 1 : 0;
        case EUtil::ItemType::EquipItem:
            if (!InventoryItems) return 0;
            // Equipment does not stack: every owned piece is its own entry, so the entries are
            // counted.
            return std::count_if(InventoryItems->begin(), InventoryItems->end(),
                                 [&](const auto& item) { return item && item->EquipmentID == itemID; });
        default:
            break;
    }
    // Stacks are kept per kind and id: an item of another kind with the same id is another stack.
    if (!ItemInfos) return 0;
    for (const auto& item : *ItemInfos)
        if (item && item->ItemType == type && item->ItemID == itemID) return item->Count();
    return 0;
}

// Ignores the kind, so the first entry with this id decides. If two kinds share id 5 with counts 3
// and 9, in that order, the answer is 3.
int64_t qoTables::GetItemCount(int32_t itemID) const {
    if (!ItemInfos) return 0;
    for (const auto& item : *ItemInfos)
        if (item && item->ItemID == itemID) return item->Count();
    return 0;
}

qoTables::Ptr<Emblem> qoTables::GetEmblem(int32_t id) const {
    if (!Emblems) return nullptr;
    for (const auto& e : *Emblems)
        if (e && e->EmblemSlotID == id) return e;
    return nullptr;
}

namespace {
// The pointer is borrowed from the ticket table, so use it at once and don't store it. Both a
// missing key and a null record give nullptr.
const UserTicketInfo* TicketOf(const qoTables& lt, int32_t ticketID) {
    if (!lt.TicketInfo) return nullptr;
    const auto* found = lt.TicketInfo->Find(ticketID);
    return found && *found ? found->get() : nullptr;
}
}  // namespace

int32_t qoTables::GetUserTicketAmount(int32_t ticketID) const {
    const UserTicketInfo* t = TicketOf(*this, ticketID);
    return t ? t->amount : 0;
}

int32_t qoTables::GetUserTicketBuyCount(int32_t ticketID) const {
    const UserTicketInfo* t = TicketOf(*this, ticketID);
    return t ? t->buyCount : 0;
}

base::DateTime qoTables::GetUserTicketRemainTime(int32_t ticketID) const {
    const UserTicketInfo* t = TicketOf(*this, ticketID);
    // Without a record the reset time is the current moment, which leaves no time to wait.
    return t ? t->resetTime : StateServices::LocalNow();
}
