/*
 * Builds the formation's slots and the parts its cards share, and runs a slot's locked, face-down
 * and opened looks. The slot templates register themselves during static initialisation; BuildSlot
 * then fills each new slot object and leaves its lock, card back and effects hidden. Lock, Unlock,
 * Back and PlayOpen switch those pieces on and off through references that are checked first, so a
 * slot lacking a piece skips that step. Cards are reached through FormationDeckCard, either from a
 * slot's children, from a list by id, or by walking up from a touched object.
 */
#include "screens/formation/FormationCards.h"

#include <string>

#include "base/CsFormat.h"
#include "enums/UiEnums.h"
#include "data/qoLocalization.h"
#include "engine/LegacyAnimation.h"
#include "engine/Templates.h"
#include "ui/widgets/ContentLocks.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIDragDropItem.h"
#include "screens/formation/FormationDrag.h"
#include "screens/formation/UIListItem_Skill.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// The slot row and the card are themselves what the finger touches: the drop reads the names of
// the touched object and its parent.
void Face(GameObject& root, int32_t width, int32_t height, int32_t depth, const char* frame = "") {
    auto* face = root.AddComponent<engine::ui::UISprite>();
    // An empty slot shows its frame, so the board reads as places to fill.
    face->set_spriteName(frame);
    face->set_width(width);
    face->set_height(height);
    face->set_depth(depth);
    Build::Collider(&root);
}

// The depths stack the pieces: face 1, card back 4, lock 5. The lock is as large as the slot, so
// while shown it covers the whole face and its button leads to OnClick_BtnLock.
void BuildSlot(GameObject& root, int32_t width, int32_t height, bool tappable) {
    root.set_layer(Build::kUILayer);
    auto* slot = root.AddComponent<UIListItem_Slot>();
    Face(root, width, height, 1, "Frame_Empty");
    // An empty unit slot takes taps (the screen binds them); a card on it takes its own.
    if (tappable) root.AddComponent<engine::ui::UIButton>();
    root.AddComponent<engine::ui::UIDragDropContainer>();
    GameObject* lock = Build::Button(root, "Lock", {}, slot, &UIListItem_Slot::OnClick_BtnLock, width, height, 5)
                           ->gameObject();
    slot->label_Lock = Build::Label(lock, "label_Pos", "", 20);
    lock->SetActive(false);
    slot->obj_CardLock = lock;
    // The opening presentation's pieces: a face-down card above the slot, the effects and the
    // animation that turns the card.
    GameObject* back = Build::Sprite(root, "obj_CardBack", "Frame_Empty", width, height, 4)->gameObject();
    back->SetActive(false);
    slot->obj_CardBack = back;
    slot->fxOpen = Build::Child(root, "fxOpen");
    slot->fxOpen->SetActive(false);
    slot->obj_Effect = Build::Child(root, "obj_Effect");
    slot->obj_Effect->SetActive(false);
    auto* ani = root.AddComponent<engine::Animation>();
    auto clip = std::make_shared<engine::AnimationClip>();
    // PlayOpen asks for the clip by this same constant, so the two must stay in step.
    clip->name = std::string(UIListItem_Slot::kOpenClip);
    clip->length = 0.5f;
    ani->AddClip(clip);
    // Kept disabled until PlayOpen enables it.
    ani->set_enabled(false);
    slot->ani_CardBack = ani;
}

}  // namespace

// Both buttons start hidden and are shown later for the cards that need them. The drag component
// added here is the one BindId looks up on the card's Body, so root has to be that object for the
// id to reach the drag.
void FormationDeckCard::BuildParts(GameObject& root, FormationDeckCard& card, const char* joinName) {
    // Above every part of the card, whose face takes the taps around them.
    constexpr int32_t kButtonDepth = 12;
    root.AddComponent<UIDragDropItemSlot>();
    card.btn_Change = Build::Button(root, "btn_Change", "Change", 80, 40, kButtonDepth)->gameObject();
    card.btn_Change->SetActive(false);
    card.btn_Join = Build::Button(root, joinName, "Join", 80, 40, kButtonDepth)->gameObject();
    card.btn_Join->SetActive(false);
}

namespace {

// Initialising this constant runs the lambda, which is its whole purpose; the value is not read.
// The registration therefore must not depend on namespace-scope objects of other source files,
// whose initialisation order is not fixed.
[[maybe_unused]] const bool kTemplates = [] {
    engine::Templates::Register(std::string(UIListItem_Slot::kUnitSlotTemplate),
                                [](GameObject& root) { BuildSlot(root, 120, 120, true); });
    engine::Templates::Register(std::string(UIListItem_Slot::kSkillSlotTemplate),
                                [](GameObject& root) { BuildSlot(root, 100, 130, false); });
    return true;
}();

}  // namespace

void UIListItem_Slot::Lock(int32_t pos) {
    locked_ = true;
    // OnClick_BtnLock reads this number later to choose which lock to show.
    nCnt = pos;
    if (GameObject* cover = obj_CardLock.get()) cover->SetActive(true);
    if (engine::ui::UILabel* l = label_Lock.get())
        l->set_text(qoLocalization::Get(base::CsFormat::Format("Txt_Spell_Mini_{0}", pos)));
    if (GameObject* back = obj_CardBack.get()) back->SetActive(false);
}

// Changes only what is visible: locked_ keeps its value, so a slot that was locked also needs
// Unlock.
void UIListItem_Slot::Back() {
    if (GameObject* card = equipItem.get()) card->SetActive(false);
    if (GameObject* cover = obj_CardLock.get()) cover->SetActive(false);
    if (GameObject* back = obj_CardBack.get()) back->SetActive(true);
}

void UIListItem_Slot::PlayOpen() {
    if (GameObject* fx = fxOpen.get()) {
        // Switching off and on again restarts an effect that is still active from an earlier
        // opening.
        fx->SetActive(false);
        fx->SetActive(true);
    }
    if (engine::Animation* ani = ani_CardBack.get()) {
        ani->set_enabled(true);
        ani->Play(kOpenClip);
    }
    // The card turns over: the face-down card gives way to the placed one.
    if (GameObject* back = obj_CardBack.get()) back->SetActive(false);
    if (GameObject* card = equipItem.get()) {
        // Back may have hidden the card, so it is shown before its own opening plays. A unit card
        // has no UIListItem_Skill and simply appears.
        card->SetActive(true);
        if (auto* skill = card->GetComponent<UIListItem_Skill>())
            if (engine::Animation* open = skill->ani_Open.get()) open->Play(UIListItem_Skill::kOpenClip);
    }
}

// Slots 5 and 6 give "2-10", slots 7 and 8 give "3-5", any other number an empty string. A
// localized text without the {0} mark is returned as it is.
std::string UIListItem_Slot::LockText(int32_t slot) {
    const char* stage = slot == 5 || slot == 6 ? "2-10" : slot == 7 || slot == 8 ? "3-5" : nullptr;
    if (!stage) return {};
    std::string text = qoLocalization::Get("Txt_Edit_Spell_NotEnough");
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, stage);
    return text;
}

// The slot number is rounded up to its step: 1-4 ask for a spell count of 4, 5-6 for 6, 7-8 for 8.
// Slot 5 thus shows the lock for 6 with the "2-10" text. Above 8 nothing opens.
void UIListItem_Slot::OnClick_BtnLock() {
    // The stage that opens the slot is shown with the lock of its step of spell slots.
    if (nCnt <= 4) {
        ContentLocks::ShowContentsLock(EUtil::UserContents::SpellCount, 4);
    } else if (nCnt <= 8) {
        ContentLocks::ShowContentsLock(EUtil::UserContents::SpellCount, nCnt <= 6 ? 6 : 8, LockText(nCnt));
    }
}

// Leaves the card back and the placed card alone, so it can be combined with Back and PlayOpen.
void UIListItem_Slot::Unlock() {
    locked_ = false;
    if (GameObject* cover = obj_CardLock.get()) cover->SetActive(false);
}

std::vector<FormationDeckCard*> UIListItem_Slot::Cards() const {
    std::vector<FormationDeckCard*> out;
    engine::Transform* t = transform();
    // Looks at direct children only; the slot's own pieces, such as the lock, carry no
    // FormationDeckCard and are passed over.
    for (int32_t i = 0; i < t->childCount(); ++i)
        if (auto* c = t->GetChild(i)->gameObject()->GetComponent<FormationDeckCard>()) out.push_back(c);
    return out;
}

void FormationDeckCard::SetChangeBtn(bool show) {
    if (GameObject* b = btn_Change.get()) b->SetActive(show);
}

bool FormationDeckCard::ChangeBtnShown() const {
    const GameObject* b = btn_Change.get();
    // Reads the button's own flag, so it can be true while the card around it is hidden.
    return b && b->activeSelf();
}

UIListItem_Slot* UIListItem_Slot::Find(const std::vector<UIListItem_Slot*>& slots, int32_t pos) {
    for (UIListItem_Slot* s : slots)
        if (s && s->slotIndex == pos) return s;
    return nullptr;
}

// Moves the object only. The slot's equipID and equipItem and the card's equipSlot keep their old
// values and have to be updated separately. Zeroing the position drops the offset the card had
// under its former parent.
void FormationDeckCard::MoveUnder(engine::Transform* parent) {
    Body()->transform()->SetParent(parent, false);
    Body()->transform()->set_localPosition(engine::Vector3(0, 0, 0));
}

FormationDeckCard* FormationDeckCard::Of(GameObject* go) {
    // Starts at go itself and climbs to the root; the nearest card wins, and a null go gives none.
    for (engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<FormationDeckCard>()) return c;
    return nullptr;
}

FormationDeckCard* FormationDeckCard::Find(const std::vector<engine::Ref<GameObject>>& cards, int32_t id) {
    // Emptied references are skipped. Only the id is compared, not isSkill, so a unit and a spell
    // sharing an id in one list would not be told apart.
    for (const auto& ref : cards)
        if (auto* c = ref.get() ? ref->GetComponent<FormationDeckCard>() : nullptr; c && c->id == id) return c;
    return nullptr;
}

void FormationDeckCard::OnClick(GameObject* button, engine::Object* owner, std::function<void()> handler) {
    if (!button) return;
    // Handlers add up: binding the same button twice runs both on a click.
    if (auto* b = button->GetComponent<engine::ui::UIButton>())
        b->onClick.push_back({owner, std::move(handler)});
}

void FormationDeckCard::BindId(int32_t cardId, bool skill) {
    id = cardId;
    isSkill = skill;
    // The screen finds cards by this name, so it must be the plain decimal id.
    Body()->set_name(std::to_string(cardId));
    if (auto* drag = Body()->GetComponent<UIDragDropItemSlot>()) {
        drag->EventUnitID = cardId;
        drag->isCharacter = !skill;
        drag->isSkill = skill;
    }
}
