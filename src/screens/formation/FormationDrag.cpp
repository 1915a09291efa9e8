/*
 * Turns the drag of a formation card into one operation on UIFormation. StartDragging reads the
 * parent's name before the base class starts the drag and keeps the finding in the origin flags;
 * the release combines those flags with the names around the drop target, and ReleaseUnit or
 * ReleaseSkill picks the screen call. No deck data is edited here: a drop without a route destroys
 * the card and has the screen redraw itself. isDragDropStart and isReset tie the calls together,
 * so that a release following a cancel through ResetItem does nothing.
 */
#include "screens/formation/FormationDrag.h"
#include "screens/formation/FormationOpeners.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "net/SocketRequests.h"
#include "screens/formation/FormationCards.h"
#include "screens/formation/UIFormation.h"
#include "screens/formation/UIListItem_Skill.h"
#include "screens/formation/UIListItem_Ch_S.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"

using engine::GameObject;
using engine::Transform;

namespace {

bool Contains(std::string_view name, std::string_view part) {
    return name.find(part) != std::string_view::npos;
}

// An empty result covers a missing object, transform or parent alike, and both release methods
// treat it as a drop outside every target.
std::string DragParentName(const GameObject* go) {
    const Transform* p = go && go->transform() ? go->transform()->parent() : nullptr;
    return p ? p->gameObject()->name() : std::string();
}

UIListItem_Slot* SlotOn(const Transform* t) {
    return t ? t->gameObject()->GetComponent<UIListItem_Slot>() : nullptr;
}

// Accepts null, so the release code can pass a slot's content straight in and hand on a null card
// when the slot is empty.
FormationDeckCard* CardOn(GameObject* go) {
    return go ? go->GetComponent<FormationDeckCard>() : nullptr;
}

// The slot a placed card stands in (the card keeps it; 0 for a list card).
int32_t SlotIndexOf(GameObject* go) {
    FormationDeckCard* c = CardOn(go);
    return c ? c->equipSlot : 0;
}

// Gives 0 while the player state is absent. 0 lies below kFirstFreeStage, so a drop made then is
// refused like one made too early in the story.
int32_t NextStage() {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->nextNormalStoryPvEId : 0;
}

void DragLog(const std::string& line) {
    Debug::Log("<color=orange>" + line + "</color>", DLogType::Log);
}

}  // namespace

engine::Component* UIDragDropItemSlot::CloneTo(GameObject& target) const {
    return target.AddComponent<UIDragDropItemSlot>(*this);
}

// The callback runs on the press itself, before any movement, so a plain tap triggers it too;
// letting go does not.
void UIDragDropItemSlot::OnPress(bool isPressed) {
    UIDragDropItem::OnPress(isPressed);
    if (isPressed && startDrageDelegate) startDrageDelegate(EventUnitID);
}

// Only the direct parent's name decides the origin. If a grid or slot is renamed in the layout,
// the origin flags stay false and no release branch can match, so the drop ends in the redraw.
engine::ui::UIDragDropItem* UIDragDropItemSlot::StartDragging() {
    // A card the screen does not let move (show mode, a card in the deck) stays where it is.
    if (FormationDeckCard* card = CardOn(gameObject()); card && !card->DragEnabled()) return nullptr;
    isDragDropStart = true;
    // Lifts the block left by an earlier cancel; otherwise OnDragDropRelease would return at its
    // first test.
    isReset = false;
    Transform* parent = transform()->parent();
    const std::string name = parent ? parent->gameObject()->name() : std::string();
    UIFormation* f = UIFormation::GetInst();
    if (Contains(name, "Slot_Ch_")) {
        isChSlotParent = true;
        chSlotParent = parent;
        if (f) f->Back_OnClick();
    }
    if (Contains(name, "Slot_Skill_")) {
        isSkillSlotParent = true;
        skillSlotParent = parent;
        if (auto* spell = gameObject()->GetComponent<UIListItem_Skill>()) spell->SetJoinBtnOff();
        if (f) f->Back_OnClick();
    }
    // Compared as a whole name, because a search for "Grid_Ch" would also hit "Grid_ChSlot".
    if (name == "Grid_Ch" || name == "ScrollView_Ch") {
        isChParent = true;
        chParent = parent;
        if (f) f->OnResetItemBtn();
        // Taken from the list, the card takes its board layout and drops its join buttons.
        if (auto* unit = gameObject()->GetComponent<UIListItem_Ch_S>()) {
            unit->NoScrollView(true);
            unit->SetJoinBtnOff();
        }
        Debug::Log("StartDragging", DLogType::Log);
        transform()->set_localScale(engine::Vector3(1, 1, 1));
    }
    // "Grid_SkillSlot" itself contains "Grid_Skill", so the second test keeps the slot grid from
    // counting as the spell list.
    if (Contains(name, "Grid_Skill") && !Contains(name, "Grid_SkillSlot")) {
        isSkillParent = true;
        skillParent = parent;
        if (f) f->OnResetItemBtnSkill();
        // Taken from the list, the spell card drops its list frame and its join buttons.
        if (auto* spell = gameObject()->GetComponent<UIListItem_Skill>()) {
            spell->NoScrollView(false);
            spell->SetJoinBtnOff();
        }
        transform()->set_localScale(engine::Vector3(1, 1, 1));
    }
    if (Contains(name, "Grid_Leader")) {
        isLeaderParent = true;
        leaderParent = parent;
        if (auto* unit = gameObject()->GetComponent<UIListItem_Ch_S>()) {
            unit->NoScrollView(true);
            unit->SetJoinBtnOff();
        }
    }
    if (isChSlotParent || isSkillSlotParent || isChParent || isSkillParent || isLeaderParent) RaiseCard();
    return UIDragDropItem::StartDragging();
}

void UIDragDropItemSlot::OnDrag(engine::Vector2 delta) {
    UIDragDropItem::OnDrag(delta);
    // A list card's join buttons stay hidden for the whole drag (a redraw of the list may show them).
    if (isChParent || isLeaderParent) {
        if (auto* unit = gameObject()->GetComponent<UIListItem_Ch_S>()) unit->SetJoinBtnOff();
    } else if (isSkillParent) {
        if (auto* spell = gameObject()->GetComponent<UIListItem_Skill>()) spell->SetJoinBtnOff();
    }
}

// Starts by lowering, so that a second call saves the panels' own values again and not the raised
// ones.
void UIDragDropItemSlot::RaiseCard() {
    LowerCard();
    // Sorting orders from 6 up: the unit's picture, the card, its fixed-slot frame, its marks.
    std::vector<engine::ui::UIPanel*> order;
    if (auto* unit = gameObject()->GetComponent<UIListItem_Ch_S>())
        order = {unit->pCh.get(), unit->pPanel.get(), unit->pNoScrollViewPanel.get(), unit->Depth_HighPanel.get()};
    else if (auto* spell = gameObject()->GetComponent<UIListItem_Skill>())
        order = {spell->pPanel.get(), spell->pNoScrollViewPanel.get(), spell->Depth_HighPanel.get()};
    constexpr int32_t kDragOrder = 6;
    int32_t k = kDragOrder;
    for (engine::ui::UIPanel* p : order) {
        if (p) {
            // Saved ahead of Pin and the new order, so that LowerCard can bring back the state
            // from before the drag.
            raised_.push_back({engine::Ref<engine::ui::UIPanel>(p), p->followsOuterPanel, p->sortingOrder});
            p->Pin();
            p->sortingOrder = k;
        }
        // Advances for an absent panel too, which gives each role a fixed order: 6 to 9 for a unit
        // card, 6 to 8 for a spell card. A unit without a fixed-slot frame still gets 9 for its
        // marks.
        ++k;
    }
}

void UIDragDropItemSlot::LowerCard() {
    for (const RaisedPanel& r : raised_) {
        // A panel that is gone is passed over. The list is emptied afterwards in any case, so a
        // repeated call changes nothing.
        if (engine::ui::UIPanel* p = r.panel.get()) {
            p->sortingOrder = r.order;
            p->followsOuterPanel = r.followed;
        }
    }
    raised_.clear();
}

void UIDragDropItemSlot::OnDragDropRelease(GameObject* surface) {
    if (isReset) return;
    UIDragDropItem::OnDragDropRelease(surface);
    LowerCard();
    // This test has to run while isDragDropStart is still true, since ResetItem destroys the card
    // and redraws only for a drag under way. Stage 1010002 is refused, 1010003 passes.
    if (NextStage() < kFirstFreeStage) {
        SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Unit_Move_Impossible"));
        ResetItem();
        return;
    }
    isDragDropStart = false;
    if (isCharacter) {
        ReleaseUnit(surface);
    } else if (isSkill) {
        ReleaseSkill(surface);
    }
}

// Tries the routes in turn: list to slot grid (place), slot to list (remove), slot to slot
// (exchange or move), list to placed card (replace). Each route returns once it has called the
// screen; a branch whose component is missing falls through to the redraw at the end.
void UIDragDropItemSlot::ReleaseUnit(GameObject* surface) {
    UIFormation* f = UIFormation::GetInst();
    if (!f) return;
    // Cleared first, so that a value left by an earlier drop cannot reach the screen call made
    // below.
    f->isEquip = false;
    f->isSlotChange = false;
    FormationDeckCard* dragged = CardOn(gameObject());
    const std::string parent = DragParentName(surface);
    if (surface && !parent.empty()) {
        const std::string own = surface->name();
        if (isChParent && Contains(parent, "Grid_ChSlot")) {
            if (UIListItem_Slot* slot = surface->GetComponent<UIListItem_Slot>()) {
                f->isEquip = true;
                f->changeUnitId = EventUnitID;
                f->OnEquipSlot_Ch(EventUnitID, slot->slotIndex, 0, dragged);
                return;
            }
        }
        if (isChSlotParent && (Contains(parent, "ScrollView_Ch") || Contains(parent, "Group_List") ||
                               Contains(parent, "Container_Ch") || parent == "Grid_Ch" || Contains(own, "Btn_Info"))) {
            f->changeUnitId = EventUnitID;
            f->OnUnEquipSlot_Ch(dragged, SlotIndexOf(gameObject()));
            return;
        }
        if (isChSlotParent && (Contains(parent, "Slot_Ch_") || Contains(parent, "Grid_ChSlot"))) {
            UIListItem_Slot* from = SlotOn(chSlotParent.get());
            // Hitting a card means an exchange, hitting a bare slot means a move to an empty
            // place, so the card is looked for first.
            if (surface->GetComponent<UIDragDropItemSlot>()) {
                f->OnSlotChange_Ch(from, CardOn(surface), SlotIndexOf(surface), nullptr);
                return;
            }
            // The move needs the slot numbers of both ends; without either slot the drop counts as
            // having no target.
            if (UIListItem_Slot* to = surface->GetComponent<UIListItem_Slot>(); to && from) {
                f->OnSlotChange_Empty(from->slotIndex, to->slotIndex, dragged);
                return;
            }
        }
        if (isChParent && Contains(parent, "Slot_Ch_")) {
            if (surface->GetComponent<UIDragDropItemSlot>()) {
                f->isEquip = true;
                f->OnEquipAndUnEquip_Ch(CardOn(surface), EventUnitID, SlotIndexOf(surface), dragged);
                return;
            }
        }
        if (FormationDeckCard* centred = f->centerObj.get() ? CardOn(f->centerObj.get()) : nullptr)
            f->changeUnitId = centred->id;
    }
    // Not a target: the card goes and the board is drawn again from the deck.
    const bool fromList = isChParent;
    // Destroys the object this method runs on. The origin is copied to a local beforehand, and no
    // member may be read after this line.
    engine::Object::DestroyImmediate(gameObject());
    f->isEquip = fromList;
    f->SetDeck_Ch();
}

// Follows ReleaseUnit with one difference: a list spell dropped on the slot grid goes through the
// exchange call even for an empty slot, with a null card as the one to replace. A hit there
// without a slot component puts the card back at once.
void UIDragDropItemSlot::ReleaseSkill(GameObject* surface) {
    UIFormation* f = UIFormation::GetInst();
    if (!f) return;
    f->isEquipSkill = false;
    f->isSlotChange = false;
    FormationDeckCard* dragged = CardOn(gameObject());
    const std::string parent = DragParentName(surface);
    if (surface && !parent.empty()) {
        if (isSkillParent && Contains(parent, "Grid_SkillSlot")) {
            DragLog("DragSlot isSkillEquip : " + std::to_string(EventUnitID));
            if (UIListItem_Slot* slot = surface->GetComponent<UIListItem_Slot>()) {
                f->isEquipSkill = true;
                f->OnEquipAndUnEquip_Skill(CardOn(slot->equipItem.get()), EventUnitID, slot->slotIndex, dragged);
                return;
            }
            PutSkillBack(*f);
            return;
        } else if (isSkillSlotParent && (Contains(parent, "ScrollView_Skill") || Contains(parent, "Group_List") ||
                                         Contains(parent, "Container_Skill") || parent == "Grid_Skill")) {
            DragLog("DragSlot isSkillUnEquip : " + std::to_string(EventUnitID));
            // Refused (spells are only exchanged): the card goes and the slot is drawn again.
            f->OnUnEquipSlot_Skill(dragged, EventUnitID, SlotIndexOf(gameObject()));
            return;
        } else if (isSkillSlotParent && (Contains(parent, "Slot_Skill_") || Contains(parent, "Grid_SkillSlot"))) {
            DragLog("DragSlot isSkillSlotChange");
            UIListItem_Slot* from = SlotOn(skillSlotParent.get());
            if (surface->GetComponent<UIDragDropItemSlot>()) {
                f->OnSlotChange_Skill(from, CardOn(surface), SlotIndexOf(surface), CardOn(surface));
                return;
            }
            if (UIListItem_Slot* to = surface->GetComponent<UIListItem_Slot>(); to && from) {
                f->OnSlotChange_EmptySkill(from->slotIndex, to->slotIndex);
                return;
            }
        } else if (isSkillParent && Contains(parent, "Slot_Skill_")) {
            DragLog("DragSlot isSKillEquipAndUnEquip");
            if (surface->GetComponent<UIDragDropItemSlot>()) {
                f->isEquipSkill = true;
                f->changeSkillId = EventUnitID;
                f->OnEquipAndUnEquip_Skill(CardOn(surface), EventUnitID, SlotIndexOf(surface), dragged);
                return;
            }
        }
        // Without a route, the card held in centerObjSkill becomes the one to change before the
        // redraw.
        if (FormationDeckCard* centred = f->centerObjSkill.get() ? CardOn(f->centerObjSkill.get()) : nullptr)
            f->changeSkillId = centred->id;
        DragLog("DragSlot Not");
    }
    PutSkillBack(*f);
}

void UIDragDropItemSlot::PutSkillBack(UIFormation& f) {
    const bool fromList = isSkillParent;
    engine::Object::DestroyImmediate(gameObject());
    f.isEquipSkill = fromList;
    f.SetCurrentDeckSkill(false);
}

// Sets isReset even when no drag is under way, and then leaves the card alone. During a drag it
// destroys the card and redraws the unit deck or, for a card that is not a unit, the spell deck.
void UIDragDropItemSlot::ResetItem() {
    isReset = true;
    if (!isDragDropStart) return;
    isDragDropStart = false;
    UIFormation* f = UIFormation::GetInst();
    const bool unit = isCharacter;
    const bool fromList = unit ? isChParent : isSkillParent;
    engine::Object::DestroyImmediate(gameObject());
    // The card goes even without a screen; only the redraw needs one.
    if (!f) return;
    if (unit) {
        f->isEquip = fromList;
        f->SetDeck_Ch();
    } else {
        f->isEquipSkill = fromList;
        f->SetCurrentDeckSkill(false);
    }
}

// Entering the pause cancels the drag; resuming changes nothing.
void UIDragDropItemSlot::OnApplicationPause(bool paused) {
    if (paused) ResetItem();
}

// ---- the free-moving item -------------------------------------------------------------------------

engine::Component* UIDragDropItemSurface::CloneTo(GameObject& target) const {
    return target.AddComponent<UIDragDropItemSurface>(*this);
}

engine::ui::UIDragDropItem* UIDragDropItemSurface::StartDragging() {
    engine::ui::UIDragDropItem* item = UIDragDropItem::StartDragging();
    isDragStart = true;
    return item;
}

// The base moves the item first, then its local position is pulled back into the box: x from -400
// to 400, y from 490 to 720. A move to (450, 300) ends at (400, 490), and z stays as it was.
void UIDragDropItemSurface::OnDragDropMove(engine::Vector3 delta) {
    UIDragDropItem::OnDragDropMove(delta);
    engine::Vector3 p = transform()->localPosition();
    p.y = std::clamp(p.y, 490.0f, 720.0f);
    p.x = std::clamp(p.x, -400.0f, 400.0f);
    transform()->set_localPosition(p);
}

void UIDragDropItemSurface::OnDragDropRelease(GameObject* surface) {
    isDragStart = false;
    UIDragDropItem::OnDragDropRelease(surface);
}

// True means that a slot item was found under the node, not that a drag was cancelled: ResetItem
// on an idle card only sets isReset. A null node gives false.
bool ResetDraggedSlotUnder(engine::GameObject* node) {
    UIDragDropItemSlot* slot = node ? node->GetComponentInChildren<UIDragDropItemSlot>(true) : nullptr;
    if (!slot) return false;
    slot->ResetItem();
    return true;
}
