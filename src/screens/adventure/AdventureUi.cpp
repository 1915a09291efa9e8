#include "screens/adventure/AdventureUi.h"

#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UINotice_Popup.h"

namespace AdventureUi {

void Show(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

void SetText(engine::ui::UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

void SetText(engine::GameObject* go, const std::string& text) {
    if (go) SetText(go->GetComponent<engine::ui::UILabel>(), text);
}

void Toast(std::string_view key) {
    UINotice_Popup::SetActive(true, qoLocalization::Get(key));
}

void ClearChildren(engine::GameObject* go) {
    if (!go) return;
    for (int32_t i = go->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(go->transform()->GetChild(i)->gameObject());
}

}  // namespace AdventureUi
