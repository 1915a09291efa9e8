// The collection screen's four equipment slots: the items the selected unit wears, the taps that
// open the equipment popups, and auto-equip / take-off-all with their one "unit:setequip".
#include <algorithm>

#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "flow/Managers.h"
#include "net/SocketRequests.h"
#include "screens/equipment/UIItemPopups.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/units/UIUnitList.h"
#include "sound/SoundManager.h"
#include "state/EquipmentItem.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "ui/widgets/UIListItem_Item.h"

namespace {

// Ownership here means a record at level 1 or above; a record at level 0 is treated like no
// record.
bool UnitListOwnsUnit(int32_t unitId) {
    const auto record = UnitStat::GetUnitInfo_(unitId);
    return record && record->Level >= 1;
}

// Slots 0 and 1 have no lock. Slots 2 and 3 are the accessory slots, each opened by its own
// content.
bool UnitListSlotOpen(int32_t slot) {
    if (slot == 2) return ContentLocks::IsContentOpen(EUtil::UserContents::EquipAcce1);
    if (slot == 3) return ContentLocks::IsContentOpen(EUtil::UserContents::EquipAcce2);
    return true;
}

void UnitListEquipToast(const char* key) {
    SocketRequestsDetail::Toast(qoLocalization::Get(key));
}

void UnitListEquipClickSound() {
    if (Managers::IsInstance())
        if (SoundManager* sound = Managers::I()->Sound()) sound->PlaySound("CLICK_skill", UIHud_Lobby::SoundSource());
}

}  // namespace

// The result has exactly four entries in slot order, so callers can index it by slot. An entry is
// null when its slot is locked or no item is found for it.
std::vector<std::shared_ptr<qoDB::EquipmentItem>> UIUnitListPopup::BestItems(int32_t unitId) {
    std::vector<std::shared_ptr<qoDB::EquipmentItem>> best(4);
    for (int32_t i = 0; i < 4; ++i)
        if (UnitListSlotOpen(i)) best[static_cast<size_t>(i)] = UnitFormulas::GetBestUnitInventory(kSlots[i], unitId);
    return best;
}

// Builds a list of eight: entries 0 to 3 take off, entries 4 to 7 put on. If only slot 1 has a
// best item and something is worn there, entry 1 removes the old item and entry 5 puts on the new
// one. The other entries keep their defaults.
EconomyRequests::EquipInfos UIUnitListPopup::AutoEquipInfos(
    const std::shared_ptr<qoDB::EquipmentItem> (&current)[4],
    const std::vector<std::shared_ptr<qoDB::EquipmentItem>>& best, int32_t unitId) {
    EconomyRequests::EquipInfos infos(8);
    for (size_t i = 0; i < 4 && i < best.size(); ++i) {
        const auto& b = best[i];
        // A slot without a candidate is skipped entirely, so the item worn there is not taken off.
        if (!b) continue;
        const auto& c = current[i];
        if (c && c->EquipmentID != 0)
            infos[i] = EconomyRequests::SendEquipInfo(c->ID, c->EquipmentID, unitId, false, 0, false);
        infos[4 + i] = EconomyRequests::SendEquipInfo(b->ID, b->EquipmentID, unitId, true, 0, false);
    }
    return infos;
}

// Refreshes equipItems, which the slot taps, auto-equip and take-off-all all read. It has to run
// after the selected unit or its equipment changes, or those would act on the earlier items.
void UIUnitListPopup::SetEquip() {
    const auto record = UnitStat::GetUnitInfo_(selectUnitID);
    const bool owned = record && record->Level >= 1;
    LobbyUi::Show(obj_AutoEquip.get(), true);
    LobbyUi::Show(obj_AutoUnEquip.get(), true);
    // A unit that is not owned gets four nulls, which keeps its notices off and spares the
    // inventory search.
    const auto best = owned ? BestItems(selectUnitID) : std::vector<std::shared_ptr<qoDB::EquipmentItem>>(4);
    for (int32_t i = 0; i < 4; ++i) {
        equipItems[i] = record ? record->GetMyEquipmentItem(kSlots[i]) : nullptr;
        // An item with EquipmentID 0 stands for an empty slot. Dropping it here lets the code
        // below and the tap handlers test for null alone.
        if (equipItems[i] && equipItems[i]->EquipmentID == 0) equipItems[i].reset();
        if (engine::GameObject* holder = equipHolder[i].get()) {
            if (equipItems[i]) {
                SetEquipItemObj(equipItems[i], holder, false);
            } else {
                for (int32_t c = holder->transform()->childCount() - 1; c >= 0; --c)
                    engine::Object::DestroyImmediate(holder->transform()->GetChild(c)->gameObject());
            }
        }
        // The empty slot's "+" gives way to the worn item's icon, and is not left under the lock
        // of a closed accessory slot.
        if (engine::GameObject* slot = equipSlot[i].get())
            if (engine::Transform* plus = slot->transform()->Find("Label"))
                plus->gameObject()->SetActive(!equipItems[i] && UnitListSlotOpen(i));
        // The notice lights up for exactly the slots where BestItems has a candidate, the same
        // source auto-equip uses.
        LobbyUi::Show(equipNotice[i].get(), owned && best[static_cast<size_t>(i)] != nullptr);
    }
}

// The order of the checks matters: a worn item can be looked at even on a unit that is not owned,
// though only in the simple popup. An empty slot needs an owned unit first, then an open slot.
void UIUnitListPopup::OnClick_EquipSlot(int32_t slot) {
    if (slot < 0 || slot > 3) return;
    const bool owned = UnitListOwnsUnit(selectUnitID);
    if (const auto& item = equipItems[slot]) {
        if (owned)
            UIItemInfoPopup::Open(item, false, false);
        else
            UIItemInfoPopup_Simple::Open(item, false);
        return;
    }
    if (!owned) return UnitListEquipToast("Txt_Manage_Unacquired_Character_Error");
    if (!UnitListSlotOpen(slot)) return ContentLocks::ShowContentsLock(slot == 2 ? EUtil::UserContents::EquipAcce1
                                                                         : EUtil::UserContents::EquipAcce2);
    UIItemEquipPopup::Open(nullptr, selectUnitID, kSlots[slot]);
}

void UIUnitListPopup::OnClick_LockContents(EUtil::UserContents contents) {
    ContentLocks::ShowContentsLock(contents);
}

// Maps the content back to its slot with the same pairing as UnitListSlotOpen: EquipAcce1 is slot
// 2 and EquipAcce2 is slot 3.
void UIUnitListPopup::OnClick_UnLockContents(EUtil::UserContents contents) {
    if (contents == EUtil::UserContents::EquipAcce2) OnClick_EquipSlot(3);
    if (contents == EUtil::UserContents::EquipAcce1) OnClick_EquipSlot(2);
}

void UIUnitListPopup::OnClick_AutoEquip() {
    if (!UnitListOwnsUnit(selectUnitID)) return UnitListEquipToast("Txt_Manage_Unacquired_Character_Error");
    UnitListEquipClickSound();
    // Worked out anew at the tap, so items gained since the last SetEquip are considered.
    const auto best = BestItems(selectUnitID);
    // With no candidate in any slot the request would hold nothing but default entries, so the
    // player gets a message and nothing is sent.
    if (std::none_of(best.begin(), best.end(), [](const auto& b) { return b != nullptr; }))
        return UnitListEquipToast("Txt_Equip_Item_None");
    if (SocketManager* socket = LobbyNavigation::Socket())
        EconomyRequests::SendSetEquip(*socket, AutoEquipInfos(equipItems, best, selectUnitID));
}

// Four entries are enough here, as nothing is put on. Each item keeps its slot's index, and empty
// slots leave a default entry.
void UIUnitListPopup::OnClick_AutoUnEquip() {
    if (!UnitListOwnsUnit(selectUnitID)) return UnitListEquipToast("Txt_Manage_Unacquired_Character_Error");
    UnitListEquipClickSound();
    EconomyRequests::EquipInfos infos(4);
    bool any = false;
    for (size_t i = 0; i < 4; ++i) {
        const auto& c = equipItems[i];
        if (!c) continue;
        any = true;
        infos[i] = EconomyRequests::SendEquipInfo(c->ID, c->EquipmentID, selectUnitID, false, 0, false);
    }
    // Nothing worn means nothing to send. Like the auto-equip path, this leaves equipItems
    // untouched.
    if (!any) return UnitListEquipToast("Txt_Equip_Cha_NoEquip");
    if (SocketManager* socket = LobbyNavigation::Socket()) EconomyRequests::SendSetEquip(*socket, infos);
}
