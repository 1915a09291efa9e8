#include "screens/formation/FormationCards.h"

#include <string>

#include "base/CsFormat.h"
#include "core/enums/UiEnums.h"
#include "data/qoLocalization.h"
#include "engine/Templates.h"
#include "net/SocketRequests.h"
#include "screens/lobby/ContentLocks.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIDragDropItem.h"
#include "screens/formation/FormationDrag.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// The slot row and the card are themselves what the finger touches: the drop reads the names of
// the touched object and its parent.
void Face(GameObject& root, int32_t width, int32_t height, int32_t depth) {
    auto* face = root.AddComponent<engine::ui::UISprite>();
    face->set_width(width);
    face->set_height(height);
    face->set_depth(depth);
    Build::Collider(&root);
}

void BuildSlot(GameObject& root, int32_t width, int32_t height) {
    root.set_layer(Build::kUILayer);
    auto* slot = root.AddComponent<UIListItem_Slot>();
    Face(root, width, height, 1);
    root.AddComponent<engine::ui::UIDragDropContainer>();
    GameObject* lock = Build::Button(root, "Lock", {}, slot, &UIListItem_Slot::OnClick_BtnLock, width, height, 5)
                           ->gameObject();
    Build::Label(lock, "label_Pos", "", 20);
    lock->SetActive(false);
    slot->lockCover = lock;
}

}  // namespace

UIFormationCard* UIFormationCard::BuildCard(GameObject& root, int32_t width, int32_t height,
                                            const std::function<UIFormationCard*(GameObject&)>& add) {
    root.set_layer(Build::kUILayer);
    UIFormationCard* card = add ? add(root) : root.AddComponent<UIFormationCard>();
    Face(root, width, height, 2);
    root.AddComponent<engine::ui::UIButton>();
    root.AddComponent<UIDragDropItemSlot>();
    Build::Label(root, "label_Name", "", 18);
    card->btn_Change = Build::Button(root, "btn_Change", "Change", 80, 40, 4)->gameObject();
    card->btn_Change->SetActive(false);
    card->btn_Join = Build::Button(root, "btn_Join", "Join", 80, 40, 4)->gameObject();
    card->btn_Join->SetActive(false);
    card->obj_InDeck = Build::Child(root, "obj_InDeck");
    card->obj_InDeck->SetActive(false);
    card->obj_UseLock = Build::Child(root, "obj_UseLock");
    card->obj_UseLock->SetActive(false);
    return card;
}

namespace {

[[maybe_unused]] const bool kTemplates = [] {
    engine::Templates::Register(std::string(UIListItem_Slot::kUnitSlotTemplate),
                                [](GameObject& root) { BuildSlot(root, 120, 120); });
    engine::Templates::Register(std::string(UIListItem_Slot::kSkillSlotTemplate),
                                [](GameObject& root) { BuildSlot(root, 100, 130); });
    engine::Templates::Register(std::string(UIFormationCard::kUnitTemplate),
                                [](GameObject& root) { UIFormationCard::BuildCard(root, 110, 110); });
    return true;
}();

}  // namespace

void UIListItem_Slot::Lock(int32_t pos) {
    locked_ = true;
    nCnt = pos;
    if (GameObject* cover = lockCover.get()) {
        cover->SetActive(true);
        if (auto* t = cover->transform()->Find("label_Pos"))
            if (auto* l = t->gameObject()->GetComponent<engine::ui::UILabel>())
                l->set_text(qoLocalization::Get(base::CsFormat::Format("Txt_Spell_Mini_{0}", pos)));
    }
}

std::string UIListItem_Slot::LockText(int32_t slot) {
    const char* stage = slot == 5 || slot == 6 ? "2-10" : slot == 7 || slot == 8 ? "3-5" : nullptr;
    if (!stage) return {};
    std::string text = qoLocalization::Get("Txt_Edit_Spell_NotEnough");
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, stage);
    return text;
}

void UIListItem_Slot::OnClick_BtnLock() {
    // The stage that opens the slot is shown with the lock of its step of spell slots.
    if (nCnt >= 1 && nCnt <= 4) {
        ContentLocks::ShowContentsLock(EUtil::UserContents::SpellCount, 4);
    } else if (nCnt >= 5 && nCnt <= 8) {
        ContentLocks::ShowContentsLock(EUtil::UserContents::SpellCount, nCnt <= 6 ? 6 : 8);
        SocketRequestsDetail::Toast(LockText(nCnt));
    }
}

void UIListItem_Slot::Unlock() {
    locked_ = false;
    if (GameObject* cover = lockCover.get()) cover->SetActive(false);
}

std::vector<UIFormationCard*> UIListItem_Slot::Cards() const {
    std::vector<UIFormationCard*> out;
    engine::Transform* t = transform();
    for (int32_t i = 0; i < t->childCount(); ++i)
        if (auto* c = t->GetChild(i)->gameObject()->GetComponent<UIFormationCard>()) out.push_back(c);
    return out;
}

void UIFormationCard::SetChangeBtn(bool show) {
    if (GameObject* b = btn_Change.get()) b->SetActive(show);
}

bool UIFormationCard::ChangeBtnShown() const {
    const GameObject* b = btn_Change.get();
    return b && b->activeSelf();
}

void UIFormationCard::SetJoinBtn(bool show, bool enabled) {
    GameObject* b = btn_Join.get();
    if (!b) return;
    b->SetActive(show);
    if (auto* button = b->GetComponent<engine::ui::UIButton>()) button->set_isEnabled(enabled);
}

void UIFormationCard::SetEquipDeck(bool inDeck) {
    equipDeck = inDeck;
    if (GameObject* o = obj_InDeck.get()) o->SetActive(inDeck);
}

void UIFormationCard::SetUnitLock(bool used) {
    if (GameObject* o = obj_UseLock.get()) o->SetActive(used);
}

bool UIFormationCard::UnitLockShown() const {
    return obj_UseLock.get() && obj_UseLock->activeSelf();
}

void UIFormationCard::SetLabel(const std::string& text) {
    if (auto* t = transform()->Find("label_Name"))
        if (auto* l = t->gameObject()->GetComponent<engine::ui::UILabel>()) l->set_text(text);
}

UIListItem_Slot* UIListItem_Slot::Find(const std::vector<UIListItem_Slot*>& slots, int32_t pos) {
    for (UIListItem_Slot* s : slots)
        if (s && s->slotIndex == pos) return s;
    return nullptr;
}

void UIFormationCard::MoveUnder(engine::Transform* parent) {
    transform()->SetParent(parent, false);
    transform()->set_localPosition(engine::Vector3(0, 0, 0));
}

UIFormationCard* UIFormationCard::Of(GameObject* go) {
    for (engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<UIFormationCard>()) return c;
    return nullptr;
}

UIFormationCard* UIFormationCard::Find(const std::vector<engine::Ref<GameObject>>& cards, int32_t id) {
    for (const auto& ref : cards)
        if (auto* c = ref.get() ? ref->GetComponent<UIFormationCard>() : nullptr; c && c->id == id) return c;
    return nullptr;
}

void UIFormationCard::OnClick(GameObject* button, engine::Object* owner, std::function<void()> handler) {
    if (!button) return;
    if (auto* b = button->GetComponent<engine::ui::UIButton>())
        b->onClick.push_back({owner, std::move(handler)});
}

UIFormationCard* UIFormationCard::Make(std::string_view templateName, GameObject* parent, int32_t id,
                                       bool isSkill) {
    GameObject* go = engine::Object::Instantiate(templateName, parent->transform());
    go->set_name(std::to_string(id));
    auto* card = go->GetComponent<UIFormationCard>();
    card->id = id;
    card->isSkill = isSkill;
    card->SetLabel(std::to_string(id));
    if (auto* drag = go->GetComponent<UIDragDropItemSlot>()) {
        drag->EventUnitID = id;
        drag->isCharacter = !isSkill;
        drag->isSkill = isSkill;
    }
    return card;
}

GameObject* UIFormationCard::Body() const {
    return gameObject();
}
