// The unit half of the formation: the ten board slots, placing, replacing, moving and taking out
// units, the commit that reads the deck back from the cards under the slots, and the unit list.
#include <algorithm>
#include <array>
#include <string>

#include "core/CFunc.h"
#include "enums/UiEnums.h"
#include "data/ArenaDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIToggle.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "net/SocketHooks.h"
#include "net/SocketRequests.h"
#include "screens/formation/FormationDrag.h"
#include "screens/formation/FormationSort.h"
#include "screens/formation/UIFormation.h"
#include "ui/widgets/UICenterOnChildEx.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/formation/UIListItem_Ch_S.h"
#include "state/BattleStartRecords.h"
#include "state/DungeonRecords.h"
#include "state/RPro.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "tutorial/TutorialController.h"

using engine::GameObject;

namespace {

// Shows a notice popup for a localization key. Only the first "{0}" in the text is replaced; a
// text without that mark, or a call without an argument, shows the text as it stands.
void Notice(const char* key, const std::string& arg = {}) {
    std::string text = qoLocalization::Get(key);
    if (!arg.empty()) {
        const auto at = text.find("{0}");
        if (at != std::string::npos) text.replace(at, 3, arg);
    }
    SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, text,
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// The fair arena's record of a unit, from its table's list (a missing list holds no units).
std::shared_ptr<qoDB::Unitinfo> FormationFairUnitRecord(int32_t unitId) {
    // Unit id 0 matches no row, even if the table has one with that id, so an empty request ends
    // in null.
    const ArenaDataBase& db = ArenaDataBase::I();
    const auto rows = db.GetDataList<FairArenaUnitData>();
    for (const FairArenaUnitData& r : *rows)
        if (r.unit == unitId && unitId != 0) return db.GetFairArenaUnitInfo(r);
    return nullptr;
}

}  // namespace

// The one lookup that decides whose unit is meant: in the fair arena the record comes from the
// arena's table, otherwise from the player's own tables. Null means the unit is unknown or the
// tables are not there, and BindUnitCard relies on that to fall back to a blank record.
std::shared_ptr<qoDB::Unitinfo> UIFormation::FindUnitRecord(int32_t unitId) const {
    if (IsFair()) return FormationFairUnitRecord(unitId);
    const qoTables* t = RPro::LT();
    return t ? t->GetUnit(unitId) : nullptr;
}

// Creates a card, has BindUnitCard fill it, then wires its taps. An enemy card takes the enemy
// handler even if slotCard is set, since that case is tested first. Returns null when the template
// or its card component is missing.
UIListItem_Ch_S* UIFormation::MakeUnitCard(GameObject* parent, int32_t unitId, bool slotCard,
                                           std::shared_ptr<qoDB::Unitinfo> record, bool mine, bool enemy,
                                           float modAp, float modHp, bool placed) {
    // The template is looked up on first use and kept in listItem_Ch; a lookup that came back
    // empty is tried again on the next call.
    if (listItem_Ch.empty()) listItem_Ch = UIFrameworkHooks::ResolveTemplate("listitem", "ListItem_Ch_S_SS");
    GameObject* go = listItem_Ch.empty() ? nullptr
                                         : engine::Object::Instantiate(listItem_Ch, parent ? parent->transform() : nullptr);
    auto* card = go ? go->GetComponent<UIListItem_Ch_S>() : nullptr;
    if (!card) {
        Debug::LogError("UIFormation: no unit card template listitem/ListItem_Ch_S_SS");
        if (go) engine::Object::DestroyImmediate(go);
        return nullptr;
    }
    BindUnitCard(card, unitId, slotCard, std::move(record), mine, enemy, modAp, modHp, placed);
    // The tap handlers hold this reference and read it when the tap comes, not a raw pointer taken
    // now.
    engine::Ref<GameObject> self(card->gameObject());
    if (enemy) {
        FormationDeckCard::OnClick(card->Body(), this, [this, self] { LMobSlot_OnClick(self.get()); });
    } else if (slotCard) {
        FormationDeckCard::OnClick(card->Body(), this, [this, self] { ListItemChSlot_OnClick(self.get()); });
    } else {
        FormationDeckCard::OnClick(card->Body(), this, [this, self] { ListItemCh_OnClick(self.get()); });
    }
    FormationDeckCard::OnClick(card->btn_Change.get(), card, [card] { card->ChChange_OnClick(); });
    FormationDeckCard::OnClick(card->btn_Join.get(), card, [card] { card->Join_OnClick(); });
    return card;
}

// Draws a unit onto a card, whether it was just created or already stands in the list. SetCh calls
// it again on existing cards, so whatever differs between units has to be set here and not in
// MakeUnitCard.
void UIFormation::BindUnitCard(UIListItem_Ch_S* card, int32_t unitId, bool slotCard,
                               std::shared_ptr<qoDB::Unitinfo> record, bool mine, bool enemy, float modAp,
                               float modHp, bool placed) {
    card->BindId(unitId, false);
    // A caller may hand in its own record; without one the unit is looked up by id.
    if (!record) record = FindUnitRecord(unitId);
    if (!record) {
        // A unit the tables hold no record of is drawn as one the player lacks.
        record = std::make_shared<qoDB::Unitinfo>();
        record->UnitID = unitId;
    }
    const ::GameMode mode = Mode();
    const bool bMode = ::IsBMode(mode);
    // The AI id passed on below is -1 for one of the player's slot cards drawn with placed false.
    // A card placed just now, a list card and an enemy card get the id from info, or 0 when there
    // is no info.
    const int32_t aiId = info ? info->EnemyAiId : 0;
    card->IsStatShow = IsStatInfo;
    // An enemy card shows no growth marks and its record's costume.
    card->InitInfo(record, mine, true, true, mine && !IsFair(), EUtil::CostumeCheck::IdCheck, record->costumeID,
                   true, slotCard && !enemy && !placed ? -1 : aiId, modAp, modHp);
    card->SetInfoVisible(slotCard, IsStatInfo);
    card->NoScrollView(slotCard);
    // Every card draws just above the screen's own panel, on its layer.
    if (const auto* panel = GetComponent<engine::ui::UIPanel>()) {
        card->SetSortName(panel->sortingLayerName);
        card->SetDepth(panel->depth() + 1);
    }
    card->SetStatVisible(!bMode);
    card->SetAttackArrow(!enemy, !bMode);
    card->SetStat(mode);
    if (card->AttackInfo) card->AttackInfo->transform()->set_localEulerAngles(engine::Vector3(0, 0, -90));
    // A list card drags sideways only, so an upward move scrolls the list.
    if (auto* drag = card->gameObject()->GetComponent<UIDragDropItemSlot>())
        drag->restriction = slotCard ? UIDragDropItemSlot::Restriction::None : UIDragDropItemSlot::Restriction::Horizontal;
    card->SetUnitLock(UsedElsewhere(unitId));
}

UIListItem_Slot* UIFormation::GetSlot(int32_t pos) const {
    return UIListItem_Slot::Find(chSlots, pos);
}

// Gives the first slot with no card under it, judged by the cards themselves and not by equipID.
// With every slot filled it falls back to 1, so callers check the deck's size first, as
// Join_OnClick does.
int32_t UIFormation::GetSlotIndex() const {
    for (UIListItem_Slot* s : chSlots)
        if (s->Cards().empty()) return s->slotIndex;
    return 1;
}

// Answers from the committed deck, not from the cards on the board. Between a drop and the end of
// ChangeChSlots it still describes the deck as it was before the drop.
bool UIFormation::IsEquip(int32_t unitId) const {
    if (!currentSlot) return false;
    return std::any_of(currentSlot->Units.begin(), currentSlot->Units.end(),
                       [&](const auto& u) { return u && u->UnitID == unitId; });
}

bool UIFormation::IsEquipMaxDeck() const {
    return currentSlot && static_cast<int32_t>(currentSlot->Units.size()) == MaxUnitCount;
}

// ---- placing -------------------------------------------------------------------------------------

bool UIFormation::IsDailyDead(int32_t unitId) const {
    const auto daily = info && info->Extra ? info->Extra->DailyDungeonInfo : nullptr;
    const auto state = daily ? daily->GetDailyUnit(unitId) : nullptr;
    return state && state->Hp <= 0;
}

// Places a unit in a slot. The checks run against the committed deck, where unEquipID names a unit
// about to leave and 0 means that none does. On success a new card is put under the slot and the
// deck itself changes later, when ChangeChSlots reads the board.
void UIFormation::OnEquipSlot_Ch(int32_t unitID, int32_t equipSlot, int32_t unEquipID,
                                 FormationDeckCard* dragItem) {
    if (!currentSlot) return;
    // When the placing goes through, ChangeChSlots takes this popup down again.
    SocketHooks::LoadingPopup(true, 30.0f);
    int32_t count = 0;
    bool duplicate = false;
    for (const auto& u : currentSlot->Units) {
        // The unit being replaced is still in Units at this point, so it is left out of the count.
        // With a limit of 5 and a full deck, a replacement counts 4 and passes, while a plain
        // placing counts 5 and is refused.
        if (!u || u->UnitID == unEquipID) continue;
        ++count;
        duplicate = duplicate || u->UnitID == unitID;
    }
    if (count == MaxUnitCount) {
        if (dragItem) {
            // The id has to be read before the dragged card is destroyed on the next line.
            changeUnitId = moveCenterOnUnitId = dragItem->id;
            engine::Object::DestroyImmediate(dragItem->Body());
        }
        SetChList();
        Notice("Err_Popup_Cha_Over", std::to_string(MaxUnitCount));
        // With no centred card, MoveItem goes on to moveCenterOnUnitId and scrolls back to the
        // refused unit, unless the list still awaits its first centring.
        centerObj = nullptr;
        MoveItem();
        return;
    }
    if (duplicate) {
        // A unit stands on the board once: the board is drawn again from the deck.
        if (dragItem) engine::Object::DestroyImmediate(dragItem->Body());
        SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Unit_Move_Impossible"));
        SetCurrentDeck();
        return;
    }
    // Slot 0 places no card; the board is then just committed as it stands.
    if (equipSlot != 0) {
        if (dragItem) engine::Object::DestroyImmediate(dragItem->Body());
        // The dragged card is already gone here, so for a missing or locked slot the board is
        // drawn again from the unchanged deck.
        UIListItem_Slot* slot = GetSlot(equipSlot);
        if (!slot || slot->IsLocked()) {
            SetCurrentDeck();
            return;
        }
        // A card placed now measures itself against the enemy and can be moved on at once.
        FormationDeckCard* card = MakeUnitCard(slot->gameObject(), unitID, true, {}, true, false, 1.0f, 1.0f, true);
        card->equipSlot = equipSlot;
        card->SetDragEnabled(true);
        myFieldDeck.emplace_back(card->Body());
        slot->equipItem = card->Body();
        // ChangeChSlots skips a slot whose equipID is 0, so without this the new card would not
        // reach the deck.
        slot->equipID = unitID;
        centerObj = nullptr;
        changeUnitId = unitID;
        SetNextMoveUnit(unitID);
    }
    StartCoroutine(ChangeChSlots());
}

// Replaces the unit on a board card by another one: both old cards go, the slot is emptied, and
// OnEquipSlot_Ch places the newcomer.
void UIFormation::OnEquipAndUnEquip_Ch(FormationDeckCard* unEquipItem, int32_t unitID, int32_t equipSlot,
                                       FormationDeckCard* equipItem) {
    if (!unEquipItem || !currentSlot) return;
    // Kept in a local because the card it comes from is destroyed before the id is last used.
    const int32_t removed = unEquipItem->id;
    // A unit may replace itself, but one that already stands in another slot is refused, since it
    // would then be on the board twice.
    if (unitID != removed && IsEquip(unitID)) {
        if (isEquip && equipItem) engine::Object::DestroyImmediate(equipItem->Body());
        SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Unit_Move_Impossible"));
        SetCurrentDeck();
        return;
    }
    SocketHooks::LoadingPopup(true, 30.0f);
    changeUnitId = unitID;
    // This looks for the neighbour in SortBaseList, so it must run before SetChList sorts that
    // list anew without the placed unit.
    SetNextMoveUnit(unitID);
    engine::Object::DestroyImmediate(unEquipItem->Body());
    if (isEquip && equipItem) engine::Object::DestroyImmediate(equipItem->Body());
    // The next SetChList centres the list on the unit that comes back to it.
    nextCenterUnit = removed;
    if (UIListItem_Slot* slot = GetSlot(equipSlot)) {
        slot->equipID = 0;
        slot->equipItem = nullptr;
    }
    // The removed id goes along so that the size and duplicate checks ignore that unit, which the
    // deck holds until the commit. The dragged card is passed as null because it was dealt with
    // above.
    OnEquipSlot_Ch(unitID, equipSlot, removed, nullptr);
}

// Takes a unit off the board. The slot is found through the card's own equipSlot, not through the
// parameter.
void UIFormation::OnUnEquipSlot_Ch(FormationDeckCard* unEquipItem, int32_t equipSlot) {
    (void)equipSlot;
    if (!unEquipItem || !EnableUnEquipUnit() || !currentSlot) return;
    SocketHooks::LoadingPopup(true, 30.0f);
    // The list is to stay near the unit it is centred on, so that unit and its neighbour are
    // remembered before the list changes.
    if (FormationDeckCard* centred = centerObj.get() ? centerObj->GetComponent<FormationDeckCard>() : nullptr) {
        changeUnitId = centred->id;
        SetNextMoveUnit(centred->id);
    }
    const qoTables* t = RPro::LT();
    auto unit = t ? t->GetUnit(unEquipItem->id) : nullptr;
    const bool leader = unit && unit->IsLeader;
    // The deck must keep at least one unit, and its leader cannot be taken out. For a leader who
    // stands alone, the leader's message is shown.
    if (static_cast<int32_t>(currentSlot->Units.size()) == 1 || leader) {
        Notice(leader ? "Err_Popup_Deck_Leader_Out" : "Err_Popup_Cha_1Under");
        return;
    }
    if (UIListItem_Slot* slot = GetSlot(unEquipItem->equipSlot)) {
        slot->equipID = 0;
        slot->equipItem = nullptr;
    }
    // The list holds a separate card for the same unit; it is found by id, so this has to happen
    // before the board card is destroyed.
    if (FormationDeckCard* listCard = GetChs(mySlotDeck, unEquipItem)) listCard->SetEquipDeck(false);
    engine::Object::DestroyImmediate(unEquipItem->Body());
    // The card is gone from under its slot by now, so the commit builds the deck without this
    // unit.
    StartCoroutine(ChangeChSlots());
}

// ---- moving between slots --------------------------------------------------------------------------

void UIFormation::OnSlotChange_Ch(UIListItem_Slot* parent, FormationDeckCard* slotItem, int32_t slotIndex,
                                  FormationDeckCard* parentItem) {
    if (!parent || !slotItem) return;
    SocketHooks::LoadingPopup(true, 30.0f);
    // The displaced card must move first, because its target is read from where slotItem still
    // hangs. In the other order both cards would end up under the same slot.
    if (parentItem) parentItem->MoveUnder(slotItem->Body()->transform()->parent());
    slotItem->MoveUnder(parent->transform());
    if (UIListItem_Slot* slot = GetSlot(slotIndex)) {
        slot->equipItem = slotItem->Body();
        slot->equipID = slotItem->id;
    }
    isSlotChange = true;
    StartCoroutine(ChangeChSlots());
}

// Moves a unit to a free slot. Dropping it on the slot it came from changes nothing and starts no
// commit.
void UIFormation::OnSlotChange_Empty(int32_t prev, int32_t cur, FormationDeckCard* changeItem) {
    if (prev == cur) return;
    UIListItem_Slot* from = GetSlot(prev);
    UIListItem_Slot* to = GetSlot(cur);
    if (!from || !to) return;
    if (to->IsLocked()) {
        SetCurrentDeck();
        return;
    }
    SocketHooks::LoadingPopup(true, 30.0f);
    if (changeItem) changeItem->MoveUnder(to->transform());
    // The new slot takes over the values before the old one is cleared. The other way round it
    // would receive a 0, and the commit would leave the unit out.
    to->equipID = from->equipID;
    to->equipItem = from->equipItem;
    from->equipID = 0;
    from->equipItem = nullptr;
    isSlotChange = true;
    StartCoroutine(ChangeChSlots());
}

// The commit that all placing and moving ends in. It walks the slots in order, builds a new deck
// from the cards found under them, and then redraws what depends on the deck. The handlers
// therefore only need to leave the right cards under the right slots.
engine::Routine UIFormation::ChangeChSlots() {
    co_await engine::WaitForEndOfFrame{};
    // The deck is tested again because it may have gone while the routine waited for the end of
    // the frame.
    if (!currentSlot) co_return;
    std::vector<std::shared_ptr<qoDB::UnitPosSlot>> units;
    for (UIListItem_Slot* slot : chSlots) {
        const auto cards = slot->Cards();
        // equipID serves here only as a sign that the slot is taken; the unit's id comes from the
        // card itself.
        if (slot->equipID == 0 || cards.empty()) continue;
        FormationDeckCard* card = cards.front();
        const bool seen =
            std::any_of(units.begin(), units.end(), [&](const auto& u) { return u->UnitID == card->id; });
        if (seen) {
            // Never two entries of one unit: the second card goes.
            Debug::LogError("UIFormation: unit " + std::to_string(card->id) +
                            " twice on the board; one kept");
            engine::Object::DestroyImmediate(card->Body());
            slot->equipID = 0;
            slot->equipItem = nullptr;
            continue;
        }
        card->equipSlot = slot->slotIndex;
        card->slotIndex = slot->slotIndex;
        auto entry = std::make_shared<qoDB::UnitPosSlot>();
        entry->Pos = slot->slotIndex;
        entry->UnitID = card->id;
        units.push_back(std::move(entry));
    }
    // Drops references to cards that are gone and to cards whose unit did not make it into the new
    // deck.
    std::erase_if(myFieldDeck, [&](const engine::Ref<GameObject>& ref) {
        GameObject* go = ref.get();
        if (!go) return true;
        auto* c = go->GetComponent<FormationDeckCard>();
        return !c ||
               std::none_of(units.begin(), units.end(), [&](const auto& u) { return u->UnitID == c->id; });
    });
    // Compares the unit ids in slot order and leaves positions out. Units A and B in slots 1 and 2
    // give the same sequence after B moves to slot 4, so the power is not worked out again;
    // swapping them does count as a change. The size test comes first because std::equal takes its
    // length from the new list alone.
    const bool changed =
        currentSlot->Units.size() != units.size() ||
        !std::equal(units.begin(), units.end(), currentSlot->Units.begin(),
                    [](const auto& a, const auto& b) { return b && a->UnitID == b->UnitID; });
    // Stored even when nothing counted as changed, since positions may differ. It has to precede
    // SetChList, which asks IsEquip about the new deck.
    currentSlot->Units = std::move(units);
    SocketHooks::LoadingPopup(false);
    SetChangeBtn(false);
    _slotChange = true;
    // The free positions follow the committed deck.
    SetOnMyTeamEmptyZone(true);
    if (changed) SetBattlePower();
    SetChList();
    // The stage adjustment follows the deck's power.
    SetChListStat();
}

// ---- change mode and clicks -----------------------------------------------------------------------

void UIFormation::SetChangeBtn(bool show) {
    const qoTables* t = RPro::LT();
    for (auto& ref : myFieldDeck) {
        auto* c = ref.get() ? ref->GetComponent<FormationDeckCard>() : nullptr;
        if (!c) continue;
        auto unit = t ? t->GetUnit(c->id) : nullptr;
        c->SetChangeBtn(show && !(unit && unit->IsLeader));
    }
}

// Ends change mode. The tapped card is a list card and not part of myFieldDeck, so its button is
// hidden separately. Forgetting it makes a later ChChange_OnClick do nothing.
void UIFormation::ChItemBtn_Reset() {
    SetChangeBtn(false);
    if (auto* c = curClick_Ch.get() ? curClick_Ch->GetComponent<FormationDeckCard>() : nullptr)
        c->SetChangeBtn(false);
    curClick_Ch = nullptr;
}

void UIFormation::OnResetItemBtn() {
    ChItemBtn_Reset();
}

void UIFormation::OnClick_ExitFilterToggle() {
    if (engine::ui::UIToggle* toggle = togglePopupList.get()) toggle->set_value(false);
}

void UIFormation::ListItemSlot_OnClick() {
    ChItemBtn_Reset();
}

void UIFormation::Back_OnClick() {
    ChItemBtn_Reset();
}

// Opens the info popup for a unit on the board. Which records it can page through depends on the
// mode: the story's fixed team, the fair arena's placed cards, or the player's own deck.
void UIFormation::ListItemChSlot_OnClick(GameObject* card) {
    // This must be found out before ChItemBtn_Reset hides the buttons. A tap made during change
    // mode just ends that mode and opens nothing.
    bool changing = false;
    for (auto& ref : myFieldDeck)
        if (auto* c = ref.get() ? ref->GetComponent<FormationDeckCard>() : nullptr)
            changing = changing || c->ChangeBtnShown();
    ChItemBtn_Reset();
    if (changing || !card) return;
    if (Mode() == ::GameMode::GuildRaid)
        if (auto* c = card->GetComponent<FormationDeckCard>(); c && c->UnitLockShown()) {
            FormationLog("unlock : " + std::to_string(c->id));
            SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Guild_Raid_UnLock_Confirm"));
            return;
        }
    FormationLog("ListItemChSlot_OnClick : " + card->name());
    auto* c = card->GetComponent<FormationDeckCard>();
    if (!c) return;
    const bool bMode = qoDB::GameModeRules::IsBMode(Mode());
    UIChInfoShowPopup::SetActive(true);
    UIChInfoShowPopup* popup = UIChInfoShowPopup::GetInst();
    if (!popup) return;
    if (IsSetCharacterStoryAiUnits()) {
        // The story's fixed team: its line-up's records, at its AI user's modifiers.
        for (const auto& rec : TempUnits)
            if (rec && rec->UnitID == c->id)
                return popup->Initialize(rec, TempUnits, EUtil::InfoPopupType::Other, bMode, 0, TempUnitsModAp,
                                         TempUnitsModHp);
        return;
    }
    if (IsFair()) {
        // The fair arena's units are not the player's: the records the placed cards show.
        std::vector<std::shared_ptr<qoDB::Unitinfo>> records;
        std::shared_ptr<qoDB::Unitinfo> clicked;
        for (const auto& ref : myFieldDeck) {
            auto* placed = ref.get() ? ref->GetComponent<UIListItem_Ch_S>() : nullptr;
            if (!placed || !placed->ChInfo()) continue;
            // The tapped card is recognised by being the same object, and the popup opens only if
            // it was found among the placed cards.
            if (placed == c) clicked = placed->ChInfo();
            records.push_back(placed->ChInfo());
        }
        if (clicked) popup->Initialize(clicked, records, EUtil::InfoPopupType::Other, bMode, 0, 1.0f, 1.0f);
        return;
    }
    const auto row = UnitDataBase::GetUnitMetaData(c->id);
    if (!row) return;
    std::vector<UnitMetaData> rows;
    // The table is held for the walk: the list it hands out may be its only owner.
    const auto heldUnitMetaDatabase = UnitDataBase::I().UnitMetaDatabase();
    // The deck's units are gathered in the table's order, not in slot order.
    for (const UnitMetaData& r : *heldUnitMetaDatabase)
        if (IsEquip(r.ID)) rows.push_back(r);
    popup->Initialize(*row, rows, false, EUtil::InfoPopupType::My, bMode, info ? info->EnemyAiId : 0, Mode(), 1.0f,
                      1.0f);
}

// A tap on a list card has two stages: a card away from the centre is centred, and a tap on the
// centred one opens its info popup.
void UIFormation::ListItemCh_OnClick(GameObject* card) {
    // A card away from the centre is only brought there by the list.
    if (!card || card != centerObj.get()) {
        ChItemBtn_Reset();
        if (UICenterOnChildEx* center = centerOnChildEx.get(); center && card) center->CenterOn(card->transform());
        // The join button is updated at once, without waiting for the scrolling to arrive.
        OnCenterObj(FormationDeckCard::Of(card));
        return;
    }
    bool changing = false;
    for (auto& ref : myFieldDeck)
        if (auto* c = ref.get() ? ref->GetComponent<FormationDeckCard>() : nullptr)
            changing = changing || c->ChangeBtnShown();
    ChItemBtn_Reset();
    if (changing) return;
    auto* c = card->GetComponent<FormationDeckCard>();
    const auto row = c ? UnitDataBase::GetUnitMetaData(c->id) : std::nullopt;
    if (!row) return;
    const bool bMode = qoDB::GameModeRules::IsBMode(Mode());
    UIChInfoShowPopup::SetActive(true);
    UIChInfoShowPopup* popup = UIChInfoShowPopup::GetInst();
    if (!popup) return;
    if (IsFair()) {
        std::vector<std::shared_ptr<qoDB::Unitinfo>> records;
        std::shared_ptr<qoDB::Unitinfo> clicked;
        // The popup pages through the list as it is currently filtered and sorted, including units
        // on the board and fallen ones.
        for (const auto& rec : SortList)
            if (rec) {
                if (rec->UnitID == c->id) clicked = rec;
                records.push_back(rec);
            }
        if (clicked) popup->Initialize(clicked, records, EUtil::InfoPopupType::Other, bMode, 0, 1.0f, 1.0f);
        return;
    }
    std::vector<UnitMetaData> rows;
    // A unit without table data is left out of the pages.
    for (const auto& rec : SortList)
        if (rec)
            if (auto r = UnitDataBase::GetUnitMetaData(rec->UnitID)) rows.push_back(*r);
    popup->Initialize(*row, rows, false, EUtil::InfoPopupType::My, bMode, 0, Mode(), 1.0f, 1.0f);
}

// ---- the unit list ----------------------------------------------------------------------------------

void UIFormation::SetSortList() {
    if (EnableUnEquipUnit()) SetChList();
}

// Rebuilds the unit list from the tables and the committed deck: count labels, filter, grouping,
// sorting, then the cards. Anything that changes the deck or the filter has to end up here for the
// list to show it.
void UIFormation::SetChList() {
    const qoTables* t = RPro::LT();
    std::vector<std::shared_ptr<qoDB::Unitinfo>> all;
    if (IsFair()) {
        all = ArenaDataBase::I().GetAllFairArenaUnitInfo();
    } else if (t) {
        for (const auto& u : t->Units)
            if (u) all.push_back(u);
    }
    // Counted before the filter runs, so the labels show all owned units and not just those the
    // filter leaves.
    SetCountText(all);
    if (totaltoggle_Unit.get() && totaltoggle_Unit->gameObject()->activeInHierarchy()) SetTotalToggleSort(all);
    // The fallen test comes first, so a fallen unit goes to the last group even if it stands in
    // the deck. Level 0 units are left out of the base group except in the fair arena.
    std::vector<std::shared_ptr<qoDB::Unitinfo>> base, inDeck, dead;
    for (const auto& u : all) {
        if (IsDailyDead(u->UnitID)) {
            dead.push_back(u);
        } else if (IsEquip(u->UnitID)) {
            inDeck.push_back(u);
        } else if (IsFair() || u->Level != 0) {
            base.push_back(u);
        }
    }
    std::stable_sort(base.begin(), base.end(), FormationSort::UnitBaseAscending);
    std::stable_sort(inDeck.begin(), inDeck.end(), FormationSort::UnitBaseAscending);
    std::stable_sort(dead.begin(), dead.end(), FormationSort::UnitBaseAscending);
    // Holds just the units that can still be placed; SetNextMoveUnit looks for neighbours in it.
    SortBaseList = base;
    SortDeadList = dead;
    SortList = base;
    SortList.insert(SortList.end(), inDeck.begin(), inDeck.end());
    SortList.insert(SortList.end(), dead.begin(), dead.end());


    GameObject* grid = grid_Ch.get();
    // The sorted lists are up to date even when there is no grid to draw them in.
    if (!grid) return;
    // Until the list has been centred once it is built afresh; later changes re-bind the cards
    // where they stand (the scroll stays put), unless the number of listed units has changed.
    if (isStart || !SetCh()) {
        // A unit a replacement sent back to the list takes the mark; else the centred unit keeps it.
        const int32_t centred = nextCenterUnit != 0 ? nextCenterUnit
                                : centerObj.get() ? centerObj->GetComponent<FormationDeckCard>()->id
                                                  : 0;
        nextCenterUnit = 0;
        // The loop ends only because DestroyImmediate removes the child at once; a deferred
        // destroy would leave childCount unchanged.
        while (grid->transform()->childCount() > 0)
            engine::Object::DestroyImmediate(grid->transform()->GetChild(0)->gameObject());
        // The centred card was among those just destroyed.
        centerObj = nullptr;
        SetAllChList();
        if (FormationDeckCard* card = centred != 0 ? GetListItemInScroll(centred) : nullptr) OnCenterObj(card);
    }
    if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
}

// Sets the marks that depend on the deck and the dungeon, so it must run after every BindUnitCard
// of a list card. A unit already on the board, or one of level 0, cannot be dragged.
void UIFormation::SetListCard(UIListItem_Ch_S& card, const qoDB::Unitinfo& unit) {
    const bool deck = IsEquip(unit.UnitID);
    card.SetEquipDeck(deck);
    // A unit fallen in the running daily dungeon is shown as such; it is placed like any other
    // (the start asks for one living unit).
    card.SetDragEnabled(!deck && unit.Level != 0);
    card.SetDead(IsDailyDead(unit.UnitID));
}

// Binds the existing list cards to the newly sorted units by position, so the scroll stays where
// it is. Returns false when cards and units do not match, and SetChList then builds the list anew.
bool UIFormation::SetCh() {
    GameObject* grid = grid_Ch.get();
    if (!grid) return false;
    // A drop took a list card away: one card stands in for it.
    if (isEquip) {
        MakeUnitCard(grid, 0, false);
        isEquip = false;
    }
    engine::Transform* cards = grid->transform();
    // For example, 12 cards cannot show 11 units after a filter change, so the list has to be
    // rebuilt.
    if (static_cast<size_t>(cards->childCount()) != SortList.size()) return false;
    mySlotDeck.clear();
    GameObject* remembered = nullptr;
    for (size_t i = 0; i < SortList.size(); ++i) {
        GameObject* child = cards->GetChild(static_cast<int32_t>(i))->gameObject();
        auto* card = child->GetComponent<UIListItem_Ch_S>();
        // Stopping halfway does no harm, because SetAllChList clears mySlotDeck and starts over.
        if (!card || !SortList[i]) return false;
        BindUnitCard(card, SortList[i]->UnitID, false);
        SetListCard(*card, *SortList[i]);
        mySlotDeck.emplace_back(child);
        if (nextCenterUnit != 0 && SortList[i]->UnitID == nextCenterUnit) remembered = child;
    }
    // The list's first card is never taken as the centre: the one after it is.
    if (remembered && remembered == cards->GetChild(0)->gameObject())
        remembered = cards->childCount() > 1 ? cards->GetChild(1)->gameObject() : nullptr;
    // Cleared only on this successful path. After an early return the value is still there for
    // SetChList, which uses it to centre the rebuilt list.
    nextCenterUnit = 0;
    if (remembered) {
        OnCenterObj(FormationDeckCard::Of(remembered));
    } else if (FormationDeckCard* centred = FormationDeckCard::Of(centerObj.get())) {
        // The centred place now holds another unit: its join button follows that unit.
        OnCenterObj(centred);
    }
    return true;
}

// Creates one card per unit in SortList. The grid must be empty beforehand, as SetChList sees to,
// or old cards would remain among the new.
void UIFormation::SetAllChList() {
    GameObject* grid = grid_Ch.get();
    if (!grid) return;
    mySlotDeck.clear();
    for (const auto& u : SortList) {
        UIListItem_Ch_S* card = MakeUnitCard(grid, u->UnitID, false);
        if (!card) continue;
        SetListCard(*card, *u);
        mySlotDeck.emplace_back(card->Body());
    }
    curClickIndex = 1;
    // The list's touch area reaches down past its last card.
    if (auto* box = grid->GetComponent<engine::BoxCollider>()) {
        const auto* g = grid->GetComponent<engine::ui::UIGrid>();
        const float cell = g ? g->cellHeight : 0.0f;
        // The first card adds no height. With a cell height of 110 and 4 cards the centre lies at
        // -(350 + 110 * 3) = -680; an empty list and a single card both give -350.
        const float n = static_cast<float>(mySlotDeck.empty() ? 0 : mySlotDeck.size() - 1);
        box->center = engine::Vector3(0, -(350 + cell * n), 0);
    }
}

// Writes the number of owned units onto the filter toggles, as in "Name(12)". If no unit is owned,
// the labels keep what they showed before.
void UIFormation::SetCountText(const std::vector<std::shared_ptr<qoDB::Unitinfo>>& units) {
    UIOneTotalToggle* bar = totaltoggle_Unit.get();
    if (!bar || units.empty()) return;
    using Key = UIOneTotalToggle::TotalToggleKey;
    static constexpr const char* kRarities[] = {"Txt_Chat_normal", "Txt_Chat_rare", "Txt_Chat_Hero", "Txt_Chat_Legend"};
    int32_t total = 0;
    std::array<int32_t, 5> jobs{};
    std::array<int32_t, 4> rarities{};
    for (const auto& u : units) {
        if (!u || !u->IsHave) continue;
        ++total;
        const int32_t job = FormationSort::UnitJob(u->UnitID);
        const int32_t rarity = FormationSort::UnitRarity(u->UnitID);
        // Jobs run from 1 to 5 and rarities from 1 to 4, one above their array index. A value
        // outside that range still counts in the total but in no group.
        if (job >= 1 && job <= 5) ++jobs[static_cast<size_t>(job - 1)];
        if (rarity >= 1 && rarity <= 4) ++rarities[static_cast<size_t>(rarity - 1)];
    }
    if (total == 0) return;
    const auto label = [](const std::string& name, int32_t count) { return name + "(" + std::to_string(count) + ")"; };
    bar->SetTotalToggleLabelText(Key::All, 0, label(qoLocalization::Get("Txt_All"), total));
    for (int32_t k = 0; k < 5; ++k)
        bar->SetTotalToggleLabelText(
            Key::Job, k,
            label(qoLocalization::Get(CFunc::GetJobString(static_cast<EUtil::UnitJobType>(k + 1))),
                  jobs[static_cast<size_t>(k)]));
    for (int32_t k = 0; k < 4; ++k)
        bar->SetTotalToggleLabelText(Key::Rarity, k,
                                     label(qoLocalization::Get(kRarities[k]), rarities[static_cast<size_t>(k)]));
}

// Removes the units that the toggles exclude. The two filters combine, so with a job and a rarity
// chosen a unit must match both.
void UIFormation::SetTotalToggleSort(std::vector<std::shared_ptr<qoDB::Unitinfo>>& units) const {
    const UIOneTotalToggle* bar = totaltoggle_Unit.get();
    if (!bar) return;
    using Key = UIOneTotalToggle::TotalToggleKey;
    if (bar->GetTotalToggleIndex(Key::All) >= 0) return;
    // A negative index means that nothing is chosen in that group. Toggle indexes start at 0 and
    // jobs at 1, so index 2 keeps the units of job 3.
    const int32_t job = bar->GetTotalToggleIndex(Key::Job);
    const int32_t rarity = bar->GetTotalToggleIndex(Key::Rarity);
    std::erase_if(units, [&](const std::shared_ptr<qoDB::Unitinfo>& u) {
        if (!u) return true;
        return (job >= 0 && FormationSort::UnitJob(u->UnitID) != job + 1) ||
               (rarity >= 0 && FormationSort::UnitRarity(u->UnitID) != rarity + 1);
    });
}

// The arguments are not needed, because SetChList reads the toggles itself.
void UIFormation::OnValueChangeTotalToggle(UIOneTotalToggle::TotalToggleKey, UIOneTotalToggle*) {
    SetChList();
}

// Makes a card the list's centre and gives it the join button, hiding those of all other list
// cards.
void UIFormation::OnCenterObj(FormationDeckCard* card) {
    if (!card) return;
    centerObj = card->Body();
    const qoTables* t = RPro::LT();
    for (auto& ref : mySlotDeck) {
        auto* c = ref.get() ? ref->GetComponent<FormationDeckCard>() : nullptr;
        if (!c) continue;
        if (c != card) {
            c->SetJoinBtn(false, false);
            continue;
        }
        // The index is the distance from the start of the vector, which works only while the loop
        // variable is a reference into it.
        curClickIndex = static_cast<int32_t>(&ref - mySlotDeck.data());
        auto unit =
            IsFair() ? ArenaDataBase::I().GetFairArenaUnitInfo(c->id) : (t ? t->GetUnit(c->id) : nullptr);
        const bool deck = IsEquip(c->id);
        const bool owned = unit && unit->Level > 0;
        // A unit on the board shows the disabled button, an owned one off the board the active
        // button, and one the player lacks shows neither.
        c->SetJoinBtn(deck || owned, !deck && owned);
    }
}

// Picks the unit to scroll to: the list's first one on the first call, then the centred card, and
// failing that the remembered neighbour. It does nothing during the tutorial.
void UIFormation::MoveItem() {
    if (Tutorial::TutorialController::IsTutorial()) return;
    int32_t target = 0;
    if (isStart) {
        isStart = false;
        if (SortList.empty() || !SortList.front()) return;
        target = SortList.front()->UnitID;
    } else if (FormationDeckCard* c = centerObj.get() ? centerObj->GetComponent<FormationDeckCard>() : nullptr) {
        target = c->id;
    } else {
        target = moveCenterOnUnitId;
        if (target == 0) return;
    }
    StartCoroutine(MoveOnCenterItem(target));
}

engine::Routine UIFormation::MoveOnCenterItem(int32_t unitId) {
    co_await engine::WaitForSeconds{0.2f};
    // The card is looked up after the wait, since the list may have been rebuilt in those 0.2
    // seconds.
    if (FormationDeckCard* card = GetListItemInScroll(unitId)) {
        if (UICenterOnChildEx* center = centerOnChildEx.get()) center->CenterOn(card->Body()->transform());
        OnCenterObj(card);
    }
    // Both are cleared even if the unit is not in the list, so an old target cannot steer a later
    // move.
    changeUnitId = 0;
    moveCenterOnUnitId = 0;
    OnResetItemBtn();
}

// Remembers which unit to centre once this one leaves the list: the next one, or the previous one
// if it is last. With 7, 9, 4 in the list, placing 9 gives 4 and placing 4 gives 9. For a lone or
// unlisted unit it stays 0.
void UIFormation::SetNextMoveUnit(int32_t unitId) {
    moveCenterOnUnitId = 0;
    for (size_t i = 0; i < SortBaseList.size(); ++i) {
        if (!SortBaseList[i] || SortBaseList[i]->UnitID != unitId) continue;
        if (i + 1 < SortBaseList.size() && SortBaseList[i + 1]) moveCenterOnUnitId = SortBaseList[i + 1]->UnitID;
        else if (i > 0 && SortBaseList[i - 1]) moveCenterOnUnitId = SortBaseList[i - 1]->UnitID;
        return;
    }
}

// Matches by unit id and not by object, which is how a board card leads to its counterpart in the
// list.
FormationDeckCard* UIFormation::GetChs(const std::vector<engine::Ref<GameObject>>& slots,
                                       const FormationDeckCard* card) {
    return card ? FormationDeckCard::Find(slots, card->id) : nullptr;
}

FormationDeckCard* UIFormation::GetListItemInScroll(int32_t unitId) const {
    return FormationDeckCard::Find(mySlotDeck, unitId);
}
