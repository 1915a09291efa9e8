// The spell half of the formation: the eight spell slots, the list of the symbol's spells,
// exchanging and moving spells (they are never taken out), the automatic symbol and spells.
#include <algorithm>
#include <string>

#include "base/CsFormat.h"
#include "core/CFunc_HandOver.h"
#include "enums/UiEnums.h"
#include "data/ArenaDataBase.h"
#include "data/SkillCommonData.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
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
#include "screens/formation/UIListItem_Skill.h"
#include "screens/spells/UISpellInfoShowPopup.h"
#include "state/GuildRecords.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/qoTables.h"

using engine::GameObject;

namespace {

// OnEquipSlot_Skill shows this for a locked slot. A spell that is not owned is just logged there,
// and one already held elsewhere in the deck is turned down without a message.
void Refused() {
    SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Unit_Move_Impossible"));
}

}  // namespace

// Builds the card for a slot or for the list and wires its taps. It gives null when the template
// or its component is missing, so callers must check before they use the card.
FormationDeckCard* UIFormation::MakeSkillCard(GameObject* parent, int32_t skillId, bool slotCard,
                                             std::shared_ptr<qoDB::Skill> record, bool upgradeArrow) {
    // The template is resolved once and kept. If it was not found, the next card tries again.
    if (listItem_Skill.empty())
        listItem_Skill = UIFrameworkHooks::ResolveTemplate("listitem", "ListItem_SkillCard_Lobby");
    GameObject* go = listItem_Skill.empty() ? nullptr : engine::Object::Instantiate(listItem_Skill, parent->transform());
    auto* card = go ? go->GetComponent<UIListItem_Skill>() : nullptr;
    if (!card) {
        Debug::LogError(std::string("UIFormation: no spell card template ") + UIListItem_Skill::kTemplate);
        // The clone already hangs under the parent, so it is removed at once; left there, it would
        // count as a child of the grid or slot.
        if (go) engine::Object::DestroyImmediate(go);
        return nullptr;
    }
    card->BindId(skillId, true);
    // The card shows the record it stands for: the fair arena's lent spell there, else the
    // player's own, else (a spell not owned) the table's spell at level 0, drawn grey.
    if (!record) record = FindSkillRecord(skillId);
    if (!record && !IsFair() && SkillDataBase::HasInstance() && SkillDataBase::I().FindSkillData(skillId))
        record = SkillDataBase::I().GetSkillDB(skillId);
    // A card without a record keeps just the id bound above, as with a spell the fair arena does
    // not lend. The upgrade arrow is also held back while the character story provides the spells.
    if (record) card->InitInfo(record, !slotCard, false, true, upgradeArrow && !IsSetCharacterStoryAiUnits());
    // A symbol already fought with in this guild war covers its spells, in the list and the slots.
    if (Mode() == ::GameMode::GuildBattle)
        if (const auto& used = qoDB::GuildBattleFieldInfos::useMyDeck())
            if (const auto row = SkillDataBase::I().GetSkillData(skillId))
                card->SetUnitLock(used->UseSkillSymbolId(row->UseUnitID));
    // Every card draws just above the screen's own panel, on its layer.
    if (const auto* panel = GetComponent<engine::ui::UIPanel>()) {
        card->SetDepth(panel->depth() + 1);
        card->SetSortName(panel->sortingLayerName);
    }
    // The handlers keep a Ref and ask it for the object when the tap comes, so they do not depend
    // on a bare pointer taken now.
    engine::Ref<GameObject> self(card->gameObject());
    if (auto* drag = card->gameObject()->GetComponent<UIDragDropItemSlot>())
        drag->restriction = slotCard ? UIDragDropItemSlot::Restriction::None : UIDragDropItemSlot::Restriction::Vertical;
    // Both kinds of card get this handler, but SetChangeBtnSkill raises the button on slot cards,
    // and OnClick_SkillSlotChange reads the slot to refill from the card it belongs to.
    FormationDeckCard::OnClick(card->btn_Change.get(), this,
                             [this, self] { OnClick_SkillSlotChange(self.get()); });
    if (slotCard) {
        // A slot card's tap shows the spell, browsing the slots' spells, unless a change is under way.
        FormationDeckCard::OnClick(card->Body(), this, [this, self] { ListItemSkillSlot_OnClick(self.get()); });
        return card;
    }
    // A list card has two ways in: its body centres it or opens the spell, and its join button
    // places the spell in the deck.
    FormationDeckCard::OnClick(card->Body(), this, [this, self] { ListItemSkill_OnClick(self.get()); });
    FormationDeckCard::OnClick(card->btn_Join.get(), this, [this, self] { OnClick_ChangeSkill(self.get()); });
    return card;
}

namespace {
// The spell a card shows: as the player's own record, or (another's spell: the story's fixed
// spells, the enemy's, the fair arena's) at the level, grade and engraving the card carries.
qoDB::SimpleSkillData CardSkill(GameObject* card, bool other) {
    auto* skill = card ? card->GetComponent<UIListItem_Skill>() : nullptr;
    auto* c = card ? card->GetComponent<FormationDeckCard>() : nullptr;
    const int32_t id = c ? c->id : 0;
    // With other set, a card at level 7, grade 2 and engraving 1 passes on exactly these numbers.
    // Otherwise, or if the card has no spell info, the id goes alone and no shown values travel
    // with it.
    if (other && skill && skill->skillInfo)
        return qoDB::SimpleSkillData(id, skill->skillInfo->Level, skill->skillInfo->Grade, skill->skillInfo->Engrave);
    return qoDB::SimpleSkillData(id);
}
}  // namespace

void UIFormation::ListItemSkillSlot_OnClick(GameObject* card) {
    // A tap during a change only ends the change.
    const bool changing = SlotSkillChangeShown();
    // The reset hides all the change buttons, so whether one was showing had to be read before it.
    OnResetItemBtnSkill();
    if (changing || !card) return;
    // One flag picks both the source of the values and the kind of popup. Mixing them would show
    // another's spell with the player's own record, or the reverse.
    const bool other = IsSetCharacterStoryAiUnits() || enemySkillShow || IsFair();
    std::vector<qoDB::SimpleSkillData> list;
    for (UIListItem_Slot* slot : skillSlots)
        for (FormationDeckCard* c : slot ? slot->Cards() : std::vector<FormationDeckCard*>{})
            list.push_back(CardSkill(c->Body(), other));
    UISpellInfoShowPopup::Open(CardSkill(card, other), list,
                               other ? UISpellInfoShowPopup::InfoPopupType::Other : UISpellInfoShowPopup::InfoPopupType::My,
                               Mode());
}

// The first tap on a list card centres it, and a tap on the card already centred opens the spell
// popup. During a change the tap falls through to centring, which ends the change.
void UIFormation::ListItemSkill_OnClick(GameObject* card) {
    // The centred card's second tap shows the spell, browsing the listed spells.
    if (card && centerObjSkill.get() == card && !SlotSkillChangeShown()) {
        OnResetItemBtnSkill();
        const bool fair = IsFair();
        std::vector<qoDB::SimpleSkillData> list;
        for (auto& ref : SkillItems)
            if (ref.get()) list.push_back(CardSkill(ref.get(), fair));
        UISpellInfoShowPopup::Open(CardSkill(card, fair), list,
                                   fair ? UISpellInfoShowPopup::InfoPopupType::Other : UISpellInfoShowPopup::InfoPopupType::My,
                                   Mode());
        return;
    }
    if (UICenterOnChildEx* center = centerOnChildExSkill.get(); center && card) center->CenterOn(card->transform());
    // Called directly as well as scrolling, so the centred card and its join button are right even
    // where no centring component exists.
    OnCenterObjSkill(card);
}

// Makes this card the centred one and offers its join button, taking the button from all others.
// It also ends any change under way. A null card leaves nothing centred.
void UIFormation::OnCenterObjSkill(GameObject* card) {
    engine::Ref<GameObject> self(card);
    OnResetItemBtnSkill();
    centerObjSkill = self;
    for (size_t i = 0; i < SkillItems.size(); ++i)
        if (auto* c = SkillItems[i].get() ? SkillItems[i]->GetComponent<FormationDeckCard>() : nullptr) {
            const bool centred = SkillItems[i].get() == self.get();
            // A spell in the deck shows its join disabled; a spell not owned is offered none.
            c->SetJoinBtn(centred && (c->InDeck() || c->DragEnabled()), centred && !c->InDeck() && c->DragEnabled());
            if (centred) curClickIndexSkill = static_cast<int32_t>(i);
        }
}

// Change mode has no flag of its own: it is on while a slot card shows its change button. Code
// that hides those buttons therefore ends the mode.
bool UIFormation::SlotSkillChangeShown() const {
    for (UIListItem_Slot* slot : skillSlots)
        for (FormationDeckCard* c : slot ? slot->Cards() : std::vector<FormationDeckCard*>{})
            if (c->ChangeBtnShown()) return true;
    return false;
}

// Positions count from 1, as SlotSettingSkill numbers the slots, and match Pos in the deck's
// entries.
UIListItem_Slot* UIFormation::GetSlotSkill(int32_t pos) const {
    return UIListItem_Slot::Find(skillSlots, pos);
}

FormationDeckCard* UIFormation::GetSkillListItemInScroll(int32_t skillId) const {
    return FormationDeckCard::Find(SkillItems, skillId);
}

// Asks the deck, not the cards in the slots. After a card has moved, the two can differ until
// ChangeSkillSlots writes the slots back.
bool UIFormation::IsEquipSkill(int32_t skillId) const {
    if (!currentSlot) return false;
    return std::any_of(currentSlot->Skills.begin(), currentSlot->Skills.end(),
                       [&](const auto& s) { return s && s->SkillID == skillId; });
}

// Null means that the spell may not be used here, and OnEquipSlot_Skill refuses it. In the fair
// arena just the lent spells count, whatever the player owns.
std::shared_ptr<qoDB::Skill> UIFormation::FindSkillRecord(int32_t skillId) const {
    if (IsFair()) {
        // A missing list lends no spells (the table's own lookup would throw without it).
        const ArenaDataBase& db = ArenaDataBase::I();
        const auto rows = db.GetDataList<FairArenaSkillSetData>();
        const bool lent = std::any_of(rows->begin(), rows->end(),
                                      [&](const FairArenaSkillSetData& r) { return r.skillId == skillId; });
        return lent ? db.GetFairArenaSkillInfo(skillId) : nullptr;
    }
    const qoTables* t = RPro::LT();
    return t ? t->GetMySkill(skillId) : nullptr;
}

// Makes the slots once; a grid that already has children is left alone. The other slot methods
// walk skillSlots, so until this has run they find nothing to fill.
void UIFormation::SlotSettingSkill() {
    GameObject* grid = grid_SkillSlot.get();
    if (!grid || grid->transform()->childCount() > 0) return;
    skillSlots.clear();
    for (int32_t i = 1; i <= kSkillSlots; ++i) {
        GameObject* go = engine::Object::Instantiate(UIListItem_Slot::kSkillSlotTemplate, grid->transform());
        if (!go) continue;
        // The number is padded to two digits, so the third slot is named Slot_Skill_03.
        go->set_name(base::CsFormat::Format("Slot_Skill_{0:00}", i));
        auto* slot = go->GetComponent<UIListItem_Slot>();
        slot->slotIndex = i;
        skillSlots.push_back(slot);
    }
    if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
}

// ---- centring -----------------------------------------------------------------------------------------

// The first showing centres the first spell; later ones the centred spell, or the neighbour of a
// spell just placed.
void UIFormation::MoveItemSkill() {
    int32_t id = 0;
    if (isStartSkill) {
        // The flag is spent at the first call even if the list is still empty, so later calls go
        // by the centred card or the pending neighbour.
        isStartSkill = false;
        if (SkillItems.empty() || !SkillItems.front().get()) return;
        if (auto* c = SkillItems.front()->GetComponent<FormationDeckCard>()) id = c->id;
    } else if (auto* c = centerObjSkill.get() ? centerObjSkill->GetComponent<FormationDeckCard>() : nullptr) {
        id = c->id;
    } else {
        // With no centred card, the neighbour chosen by SetNextSkillID is used. If that is 0 too,
        // nothing scrolls.
        id = moveCenterOnSkillId;
    }
    if (id == 0) return;
    StartCoroutine(MoveOnCenterItemSkill(id));
}

engine::Routine UIFormation::MoveOnCenterItemSkill(int32_t skillId) {
    co_await engine::WaitForSeconds{0.3f};
    // The card is looked up by id after the wait, because the list may have been rebuilt meanwhile
    // and a card pointer taken earlier would be stale.
    if (FormationDeckCard* c = GetSkillListItemInScroll(skillId)) {
        if (UICenterOnChildEx* center = centerOnChildExSkill.get()) center->CenterOn(c->Body()->transform());
        OnCenterObjSkill(c->Body());
    }
    // Both pending ids are spent, so a later SetSkillList does not pull the centre back to an old
    // spell.
    changeSkillId = 0;
    moveCenterOnSkillId = 0;
    OnResetItemBtnSkill();
}

// A spell leaving the list hands the centre to the next owned spell, or the one before it.
void UIFormation::SetNextSkillID(int32_t skillId) {
    // Searches the list as it stood before the placing, so it must run before SetSkillList drops
    // the placed spell from it. With A, B and C listed, placing B gives C and placing C gives B; a
    // lone spell, or one not listed, gives 0.
    moveCenterOnSkillId = 0;
    for (size_t i = 0; i < SortSkillBaseList.size(); ++i) {
        if (!SortSkillBaseList[i] || SortSkillBaseList[i]->SkillID != skillId) continue;
        if (i + 1 < SortSkillBaseList.size() && SortSkillBaseList[i + 1]) moveCenterOnSkillId = SortSkillBaseList[i + 1]->SkillID;
        else if (i > 0 && SortSkillBaseList[i - 1]) moveCenterOnSkillId = SortSkillBaseList[i - 1]->SkillID;
        return;
    }
}

// Rebuilds all slot cards from the given entries. The list comes by value because the routine
// waits first and goes on after its caller has returned.
engine::Routine UIFormation::FillSkillSlots(std::vector<std::shared_ptr<qoDB::SkillPosSlot>> slots,
                                            bool mine) {
    co_await engine::WaitForSeconds{0.05f};
    for (UIListItem_Slot* slot : skillSlots) {
        // The old cards go at once, before new ones are made, so no slot ends up with two cards
        // for ChangeSkillSlots to sort out.
        for (FormationDeckCard* c : slot->Cards()) engine::Object::DestroyImmediate(c->Body());
        slot->equipID = 0;
        slot->equipItem = nullptr;
    }
    for (const auto& entry : slots) {
        UIListItem_Slot* slot = GetSlotSkill(entry->Pos);
        if (!slot) continue;
        // The player's own spell (the fair arena's lent one there), or another's (the story's
        // provided spells, the enemy's) at the level, grade and engraving it comes with. A spell
        // that neither gives is still shown, at level 1; every slot card reads as owned.
        const bool own = mine && !IsSetCharacterStoryAiUnits();
        std::shared_ptr<qoDB::Skill> record;
        if (own) {
            // An own spell without a record stays null here and takes the level 1 fallback below.
            record = FindSkillRecord(entry->SkillID);
        } else if (const auto grade = ShownSkillGrade(entry->Pos, mine)) {
            // The values are found by position, not by spell id, so the entries must keep the
            // positions of the list they came from.
            record = std::make_shared<qoDB::Skill>(entry->SkillID, grade->Level, grade->Grade, grade->Engrave);
        }
        if (!record) record = std::make_shared<qoDB::Skill>(entry->SkillID, 1, 0, 0);
        record->IsHave = true;
        FormationDeckCard* card = MakeSkillCard(slot->gameObject(), entry->SkillID, true, record, own);
        if (!card) continue;
        card->equipSlot = entry->Pos;
        card->slotIndex = entry->Pos;
        // Cards can be dragged just on the player's side, in a mode that allows spell changes and
        // while the team is being edited.
        card->SetDragEnabled(mine && EnableChangeSkill() && isMakeTeamClick);
        slot->equipID = entry->SkillID;
        slot->equipItem = card->Body();
    }
    for (int32_t k = 0; k < kSkillSlots; ++k) {
        UIListItem_Slot* slot = GetSlotSkill(k + 1);
        if (!slot) continue;
        // With _skillMaxCount at 5, k runs from 0 to 4 for the open slots 1 to 5, and the slots
        // from 6 on are locked.
        if (k >= std::max(_skillMaxCount, 0)) {
            slot->Lock(k + 1);
        } else if (slot->IsLocked()) {
            // Opened since the last fill (the player's spell slots grew): it turns over.
            slot->Unlock();
            slot->Back();
            slot->PlayOpen();
        } else {
            slot->Unlock();
        }
    }
    SocketHooks::LoadingPopup(false);
}

// ---- the list ---------------------------------------------------------------------------------------

void UIFormation::SetSortListSkill() {
    SetSkillList();
}

// Rebuilds the list in three groups: the spells that can be placed, those in the deck, then those
// not owned. The groups come from the deck's Symbol and Skills, so both must be up to date before
// the call.
void UIFormation::SetSkillList() {
    SortSkills.clear();
    SortSkillBaseList.clear();
    if (!currentSlot) return;
    std::vector<std::shared_ptr<qoDB::Skill>> all;
    // The fair arena lists its own spells for the symbol. Elsewhere the symbol's whole table is
    // listed, and a symbol not yet open gives an empty list.
    if (IsFair()) {
        all = ArenaDataBase::I().GetAllFairArenaSkillInfo(static_cast<int32_t>(currentSlot->Symbol));
    } else if (IsSymbolOpen() && SkillDataBase::HasInstance()) {
        for (const auto& row : SkillDataBase::I().GetLeaderSkillDatas(
                 static_cast<int32_t>(currentSlot->Symbol), EUtil::Rarity::None))
            if (auto s = SkillDataBase::I().GetSkillDB(row.ID)) all.push_back(s);
    }
    std::vector<std::shared_ptr<qoDB::Skill>> base, inDeck, notOwned;
    for (const auto& s : all) {
        if (!s) continue;
        // Deck membership is tested first, so a placed spell never counts as available. In the
        // fair arena the remaining spells are all available, whatever their level.
        if (IsEquipSkill(s->SkillID)) {
            inDeck.push_back(s);
        } else if (IsFair() || s->Level >= 1) {
            base.push_back(s);
        } else if (s->Level == 0) {
            notOwned.push_back(s);
        }
    }
    // Each group is sorted by itself, which keeps the groups apart, and the stable sort leaves
    // spells that compare equal in their table order.
    for (auto* g : {&base, &inDeck, &notOwned}) std::stable_sort(g->begin(), g->end(), FormationSort::SkillBaseAscendingComparer{});
    // Just the spells that can be placed are kept here, so the neighbour SetNextSkillID picks is
    // never one in the deck or one not owned.
    SortSkillBaseList = base;
    SortSkills = base;
    SortSkills.insert(SortSkills.end(), inDeck.begin(), inDeck.end());
    SortSkills.insert(SortSkills.end(), notOwned.begin(), notOwned.end());

    GameObject* grid = grid_Skill.get();
    if (!grid) return;
    // The old cards must be gone before the grid is laid out again, or they would take up places
    // among the new ones.
    while (grid->transform()->childCount() > 0)
        engine::Object::DestroyImmediate(grid->transform()->GetChild(0)->gameObject());
    SetAllSkillList();
    if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
    // The list has been seen: the new-spell mark is spent.
    CFunc::HandOver.IsGetSkillNew = false;
    // The rebuilt list keeps the centre on the spell it is to come back to.
    const int32_t keep = moveCenterOnSkillId != 0 ? moveCenterOnSkillId : changeSkillId;
    // The rebuild destroyed the card that was centred, so the reference is pointed at its
    // successor. Nothing scrolls here; MoveItemSkill does that.
    if (keep != 0)
        if (FormationDeckCard* c = GetSkillListItemInScroll(keep)) centerObjSkill = c->Body();
}

void UIFormation::SetAllSkillList() {
    GameObject* grid = grid_Skill.get();
    if (!grid) return;
    SkillItems.clear();
    for (const auto& s : SortSkills) {
        FormationDeckCard* card = MakeSkillCard(grid, s->SkillID, false, s);
        if (!card) continue;
        const bool deck = IsEquipSkill(s->SkillID);
        card->SetEquipDeck(deck);
        // This does more than allow dragging: OnCenterObjSkill reads it to tell an owned spell
        // from one not owned when it decides on the join button.
        card->SetDragEnabled(!deck && s->Level != 0);
        SkillItems.emplace_back(card->Body());
    }
    curClickIndexSkill = 1;
}

// ---- change mode ------------------------------------------------------------------------------------

void UIFormation::OnClick_ChangeSkill(GameObject* button) {
    FormationDeckCard* card = FormationDeckCard::Of(button);
    if (!card || !currentSlot) return;
    // A free unlocked slot takes the spell at once; a full deck asks which spell to replace.
    const int32_t pos = currentSlot->GetEmptySkillSlotPos();
    // An empty position beyond the unlocked slots counts as no room: with _skillMaxCount at 5, an
    // answer of 6 leads to the question which spell to replace.
    if (pos >= 1 && pos <= _skillMaxCount) {
        OnEquipAndUnEquip_Skill(nullptr, card->id, pos, nullptr);
        return;
    }
    // The chosen spell is remembered until a slot's change button is tapped; OnResetItemBtnSkill
    // forgets it.
    curClick_Skill = card->Body();
    SetChangeBtnSkill();
}

void UIFormation::SetChangeBtnSkill() {
    // Unlike units, no spell is exempt.
    for (UIListItem_Slot* slot : skillSlots)
        for (FormationDeckCard* c : slot->Cards()) c->SetChangeBtn(true);
}

// Second half of a replacement: the tapped slot card gives the position and the remembered list
// card gives the spell. Without a remembered card nothing happens.
void UIFormation::OnClick_SkillSlotChange(GameObject* button) {
    FormationDeckCard* slotCard = FormationDeckCard::Of(button);
    FormationDeckCard* listCard =
        curClick_Skill.get() ? curClick_Skill->GetComponent<FormationDeckCard>() : nullptr;
    if (!slotCard || !listCard) return;
    OnEquipAndUnEquip_Skill(slotCard, listCard->id, slotCard->equipSlot, nullptr);
}

// Ends change mode: it hides the change buttons and forgets the spell waiting for a slot. Since
// the choice is lost, a caller must read what it needs from curClick_Skill beforehand.
void UIFormation::OnResetItemBtnSkill() {
    for (UIListItem_Slot* slot : skillSlots)
        for (FormationDeckCard* c : slot->Cards()) c->SetChangeBtn(false);
    if (auto* c = curClick_Skill.get() ? curClick_Skill->GetComponent<FormationDeckCard>() : nullptr)
        c->SetChangeBtn(false);
    curClick_Skill = nullptr;
}

// ---- placing ----------------------------------------------------------------------------------------

void UIFormation::OnEquipAndUnEquip_Skill(FormationDeckCard* unEquipItem, int32_t skillID, int32_t equipSlot,
                                          FormationDeckCard* dragItem) {
    SocketHooks::LoadingPopup(true, 30.0f);
    if (isEquipSkill && dragItem) engine::Object::DestroyImmediate(dragItem->Body());
    ChItemBtn_Reset();
    OnResetItemBtnSkill();
    // The replaced card is handed on undestroyed, so that a refused placing can be decided before
    // the slot loses it.
    engine::Ref<GameObject> replaced(unEquipItem ? unEquipItem->Body() : nullptr);
    StartCoroutine(OnEquipSlot_Skill(skillID, equipSlot, replaced));
}

// Spells are not taken out, so this shows the notice and puts the same spell back on a new card.
// The slot's equipID still names the spell, which is why OnEquipSlot_Skill does not take it for
// one held elsewhere.
void UIFormation::OnUnEquipSlot_Skill(FormationDeckCard* unEquipItem, int32_t skillID, int32_t equipSlot) {
    SocketHooks::LoadingPopup(true, 30.0f);
    SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE,
                             qoLocalization::Get("Err_Popup_Skill_8Under"),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
    if (unEquipItem) engine::Object::DestroyImmediate(unEquipItem->Body());
    StartCoroutine(OnEquipSlot_Skill(skillID, equipSlot, nullptr));
}

engine::Routine UIFormation::OnEquipSlot_Skill(int32_t skillID, int32_t equipSlot,
                                        engine::Ref<GameObject> dragItem) {
    // Slot 0 means that no card is to be made: just the deck is read again from the slots.
    if (equipSlot == 0) {
        SetNextSkillID(skillID);
        StartCoroutine(ChangeSkillSlots());
        co_return;
    }
    UIListItem_Slot* slot = GetSlotSkill(equipSlot);
    auto record = FindSkillRecord(skillID);
    const int32_t previous = slot ? slot->equipID : 0;
    // Refusals leave the slots as the deck has them: a spell the player does not own, a slot
    // beyond the unlocked ones, a spell the deck holds elsewhere.
    const bool elsewhere = skillID != previous && IsEquipSkill(skillID);
    // Putting a spell on the slot that already holds it passes, as skillID equals previous. With
    // spell A in slot 1, placing A on slot 3 is refused, because the deck would hold it twice.
    if (!slot || !record || slot->IsLocked() || equipSlot > _skillMaxCount || elsewhere) {
        if (slot && (slot->IsLocked() || equipSlot > _skillMaxCount)) Refused();
        if (!record)
            FormationLog("UIFormation: spell " + std::to_string(skillID) + " is not owned; not placed");
        SocketHooks::LoadingPopup(false);
        // The slots are drawn again from the unchanged deck, which undoes whatever the drag did to
        // the cards.
        SetCurrentDeckSkill(false);
        co_return;
    }
    // Despite its name, this is the slot card being replaced, as OnEquipAndUnEquip_Skill passes
    // it. It is removed before the new card is made, so the slot holds one card.
    if (GameObject* d = dragItem.get()) {
        engine::Object::DestroyImmediate(d);
        co_await engine::WaitForEndOfFrame{};
        if (!slot) co_return;
    }
    record->IsHave = true;
    FormationDeckCard* card = MakeSkillCard(slot->gameObject(), skillID, true, record);
    if (!card) {
        SocketHooks::LoadingPopup(false);
        co_return;
    }
    card->equipSlot = equipSlot;
    card->slotIndex = equipSlot;
    card->SetDragEnabled(EnableChangeSkill() && isMakeTeamClick);
    slot->equipID = skillID;
    slot->equipItem = card->Body();
    // The spell pushed out is free again, so its list card can be dragged at once, before
    // ChangeSkillSlots rebuilds the list.
    if (previous != 0 && previous != skillID)
        if (FormationDeckCard* old = GetSkillListItemInScroll(previous)) {
            old->SetEquipDeck(false);
            old->SetDragEnabled(true);
        }
    // Must come before ChangeSkillSlots, whose rebuild takes the placed spell out of the list in
    // which its neighbour is looked up.
    SetNextSkillID(skillID);
    StartCoroutine(ChangeSkillSlots());
}

void UIFormation::OnSlotChange_Skill(UIListItem_Slot* parent, FormationDeckCard* slotItem, int32_t slotIndex,
                                     FormationDeckCard* parentItem) {
    (void)slotIndex;
    if (!parent || !slotItem) return;
    SocketHooks::LoadingPopup(true, 30.0f);
    // The other card moves first, to the place the dragged card still occupies. In the reverse
    // order the dragged card's parent would already be the target slot, and both cards would end
    // up there.
    if (parentItem) parentItem->MoveUnder(slotItem->Body()->transform()->parent());
    slotItem->MoveUnder(parent->transform());
    StartCoroutine(ChangeSkillSlots());
}

// The card has no move to make here; the method just has the deck read again from the slots. A
// drop on the same slot changes nothing.
void UIFormation::OnSlotChange_EmptySkill(int32_t prev, int32_t cur) {
    if (prev == cur) return;
    isSlotChangeSkill = true;
    StartCoroutine(ChangeSkillSlots());
}

// Writes the deck from the cards found under the slots, so placing and swapping just have to move
// cards and then start this. It waits for the end of the frame before it reads them.
engine::Routine UIFormation::ChangeSkillSlots() {
    co_await engine::WaitForEndOfFrame{};
    if (!currentSlot) co_return;
    isSlotChangeSkill = true;
    // The spells held before are noted by id alone, so a mere change of position can be told from
    // a new spell further down.
    std::vector<int32_t> before;
    for (const auto& s : currentSlot->Skills)
        if (s) before.push_back(s->SkillID);
    std::vector<std::shared_ptr<qoDB::SkillPosSlot>> skills;
    for (UIListItem_Slot* slot : skillSlots) {
        auto cards = slot->Cards();
        if (cards.size() > 1) {
            FormationLog("ChangeSkillSlots _itemsSkill.Length > 1 : " + std::to_string(slot->slotIndex - 1));
            engine::Object::DestroyImmediate(cards.front()->Body());
            // The cards are read again because the list taken before still points to the one just
            // destroyed.
            cards = slot->Cards();
        }
        // A locked slot keeps no spell of the deck.
        if (cards.empty() || slot->IsLocked()) {
            slot->equipID = 0;
            slot->equipItem = nullptr;
            if (!cards.empty() && slot->IsLocked())
                engine::Object::DestroyImmediate(cards.front()->Body());
            continue;
        }
        FormationDeckCard* card = cards.front();
        auto entry = std::make_shared<qoDB::SkillPosSlot>();
        // The position comes from the slot the card now sits in, not from the card, whose own
        // numbers are still those from before the move.
        entry->Pos = slot->slotIndex;
        entry->SkillID = card->id;
        skills.push_back(std::move(entry));
        card->slotIndex = slot->slotIndex;
        card->equipSlot = slot->slotIndex;
        slot->equipID = card->id;
        slot->equipItem = card->Body();
    }
    currentSlot->Skills = std::move(skills);
    bool newSpell = false;
    for (const auto& s : currentSlot->Skills)
        newSpell = newSpell || std::find(before.begin(), before.end(), s->SkillID) == before.end();
    // Swapping A and B leaves the same spells, so the list and the battle power stay as they are.
    // Replacing B with C brings a new id and redraws both.
    if (newSpell) {
        SetSkillList();
        SetBattlePower();
    }
    SocketHooks::LoadingPopup(false);
}

// ---- automatic symbol and spells ------------------------------------------------------------------

void UIFormation::AutoEquipSymbol(EUtil::SkillDeckType symbolID) {
    if (!currentSlot) return;
    currentSlot->Symbol = symbolID;
    currentSlot->Skills.clear();
    SetSortListSkill();
}

// Fills the deck with spells and redraws it; false means that no symbol is open and nothing was
// touched.
bool UIFormation::AutoEquipSkill(EUtil::AfterFormationAction afterAction) {
    (void)afterAction;
    if (_symbolMaxId < 1) return false;
    // Where IsBMode holds, the deck's spells are not chosen anew, just drawn again as they are.
    if (!qoDB::GameModeRules::IsBMode(Mode())) SetSkillSort();
    SetCurrentDeckSkill(false);
    _slotChange = true;
    SetOnMyTeamEmptyZone(true);
    SocketHooks::LoadingPopup(false);
    SetBattlePower();
    return true;
}

void UIFormation::SetSkillSort() {
    if (!currentSlot) return;
    // Cleared before the candidates are gathered, because IsEquipSkill reads this list and would
    // leave out the spells of the old deck.
    currentSlot->Skills.clear();
    const qoTables* t = RPro::LT();
    if (!t) return;
    std::vector<std::shared_ptr<qoDB::Skill>> candidates;
    for (const auto& s : t->GetMySkills(currentSlot->Symbol))
        if (s && s->Level > 0 && !IsEquipSkill(s->SkillID)) candidates.push_back(s);
    std::stable_sort(candidates.begin(), candidates.end(), FormationSort::CompareSkill);
    // With 7 candidates and _skillMaxCount at 5, the first five in CompareSkill's order are
    // placed; with 3 candidates, all three are, and the other slots stay empty.
    const size_t n = std::min(candidates.size(), static_cast<size_t>(std::max(_skillMaxCount, 0)));
    for (size_t i = 0; i < n; ++i) {
        // The free position is asked for again on each pass, since the entry pushed below has just
        // filled the last one.
        const int32_t pos = currentSlot->GetEmptySkillSlotPos();
        if (pos < 1) {
            Debug::LogError("PosError");
            continue;
        }
        auto entry = std::make_shared<qoDB::SkillPosSlot>();
        entry->Pos = pos;
        entry->SkillID = candidates[i]->SkillID;
        currentSlot->Skills.push_back(std::move(entry));
    }
}

void UIFormation::OnClick_Symbol(GameObject* button) {
    if (!button || !currentSlot || !isMakeTeamClick || !EnableSkillSelect()) return;
    const std::string& name = button->name();
    // The number after the first underscore is the toggle index: a name ending in _2 gives 2,
    // which OnClick_Toggle turns into symbol 1000003. Text that does not start with a number reads
    // as 0.
    const int32_t index = std::atoi(name.substr(name.find('_') + 1).c_str());
    OnClick_Toggle(index);
}
