#include "screens/formation/FormationCards.h"

#include <string>

#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildSlot(GameObject& root, int32_t width, int32_t height) {
    root.set_layer(Build::kUILayer);
    auto* slot = root.AddComponent<UIListItem_Slot>();
    Build::Button(root, "btn_Slot", {}, width, height, 1);
    GameObject* lock = Build::Child(root, "Lock");
    Build::Label(lock, "label_Pos", "", 20);
    lock->SetActive(false);
    slot->lockCover = lock;
}

void BuildCard(GameObject& root, int32_t width, int32_t height) {
    root.set_layer(Build::kUILayer);
    auto* card = root.AddComponent<UIFormationCard>();
    Build::Button(root, "btn_Card", {}, width, height, 2);
    Build::Label(root, "label_Name", "", 18);
    card->btn_Change = Build::Button(root, "btn_Change", "Change", 80, 40, 4)->gameObject();
    card->btn_Change->SetActive(false);
    card->btn_Join = Build::Button(root, "btn_Join", "Join", 80, 40, 4)->gameObject();
    card->btn_Join->SetActive(false);
    card->obj_InDeck = Build::Child(root, "obj_InDeck");
    card->obj_InDeck->SetActive(false);
}

[[maybe_unused]] const bool kTemplates = [] {
    engine::Templates::Register(std::string(UIListItem_Slot::kUnitSlotTemplate),
                                [](GameObject& root) { BuildSlot(root, 120, 120); });
    engine::Templates::Register(std::string(UIListItem_Slot::kSkillSlotTemplate),
                                [](GameObject& root) { BuildSlot(root, 100, 130); });
    engine::Templates::Register(std::string(UIFormationCard::kUnitTemplate),
                                [](GameObject& root) { BuildCard(root, 110, 110); });
    engine::Templates::Register(std::string(UIFormationCard::kSkillTemplate),
                                [](GameObject& root) { BuildCard(root, 90, 120); });
    return true;
}();

}  // namespace

void UIListItem_Slot::Lock(int32_t pos) {
    locked_ = true;
    if (GameObject* cover = lockCover.get()) {
        cover->SetActive(true);
        if (auto* t = cover->transform()->Find("label_Pos"))
            if (auto* l = t->gameObject()->GetComponent<engine::ui::UILabel>())
                l->set_text(std::to_string(pos));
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
    return card;
}

GameObject* UIFormationCard::Body() const {
    engine::Transform* t = transform()->Find("btn_Card");
    return t ? t->gameObject() : nullptr;
}
