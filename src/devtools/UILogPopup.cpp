#include "devtools/UILogPopup.h"

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/SceneUI.h"

namespace {

engine::Ref<UILogPopup>& Current() {
    static engine::Ref<UILogPopup> current;
    return current;
}

void Build(engine::GameObject& root) {
    using engine::ui::Build;
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 900);
    auto* popup = root.AddComponent<UILogPopup>();
    popup->uList = Build::Label(root, "List", {}, 18, 1200);
    Build::Button(root, "Btn_Exit", "X", popup, &UILogPopup::OnClick_Exit, 80, 80);
}

}  // namespace

void UILogPopup::RegisterTemplate() {
    if (!engine::Templates::Has(kTemplate)) engine::Templates::Register(std::string(kTemplate), &Build);
}

UILogPopup* UILogPopup::Inst() {
    if (UILogPopup* open = Current().get()) return open;
    RegisterTemplate();
    engine::GameObject* go = engine::Templates::Instantiate(kTemplate);
    if (!go) return nullptr;
    go->set_name("UILogPopup");
    SceneUI::UIChildAttach(go);
    go->transform()->set_localPosition({});
    go->transform()->set_localScale(engine::Vector3::one());
    return go->GetComponent<UILogPopup>();
}

UILogPopup* UILogPopup::GetInst() {
    return Current().get();
}

bool UILogPopup::GetActive() {
    UILogPopup* open = Current().get();
    return open && open->gameObject()->activeInHierarchy();
}

void UILogPopup::SetActive(bool open) {
    if (open) {
        Inst();
        return;
    }
    if (UILogPopup* current = Current().get()) {
        engine::GameObject* go = current->gameObject();
        if (go->activeSelf()) go->SetActive(false);
        engine::Object::Destroy(go);
    }
}

void UILogPopup::OnEnable() {
    Current() = this;
}

void UILogPopup::OnDisable() {
    if (Current().get() == this) Current().reset();
}

void UILogPopup::AddData(std::string_view text) {
    paragraphs_.emplace_back(text);
    while (static_cast<int32_t>(paragraphs_.size()) > kParagraphs) paragraphs_.pop_front();
    if (engine::ui::UILabel* list = uList.get()) {
        std::string all;
        for (const std::string& p : paragraphs_) all.append(p).append("\n");
        list->set_text(std::move(all));
    }
}

void UILogPopup::OnClick_Exit() {
    SetActive(false);
}
