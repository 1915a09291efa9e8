/*
 * Builds the notice's panel, background, text label and OK button in code and ties that builder to
 * the built-in path Create opens, while SetActive fills in the text and the button runs the store
 * hook if one is set.
 */
#include "screens/startup/startload/UIVersionPopup.h"

#include "screens/startup/startload/StartLoading.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildVersionPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 900);
    auto* popup = root.AddComponent<UIVersionPopup>();
    Build::Sprite(root, "BG", "popup_bg", 800, 450, 0);
    popup->desc = Build::Label(root, "desc", "", 24, 700);
    engine::ui::UIButton* ok = Build::Button(root, "btn_Ok", "OK");
    ok->transform()->set_localPosition({0.0f, -150.0f, 0.0f});
    ok->onClick.push_back({popup, &UIVersionPopup::OnBtnClick});
}

TOV_UI_BUILTIN_TEMPLATE(UIVersionPopup, std::string(UIVersionPopup::kBuiltInPath), BuildVersionPopup);

}  // namespace

void UIVersionPopup::Create() {
    CreateFromBuiltIn(kBuiltInPath, "UIVersionPopup");
}

void UIVersionPopup::SetActive(bool bActive, std::string_view text) {
    if (!bActive) {
        // Closing looks the popup up with GetInst and does nothing when there is none, whereas
        // opening goes through Inst, whose result is still tested for null before the text is set.
        if (UIVersionPopup* popup = GetInst()) popup->Close();
        return;
    }
    UIVersionPopup* popup = Inst();
    if (!popup) return;
    popup->popupDesc = std::string(text);
    if (auto* label = popup->desc.get()) label->set_text(popup->popupDesc);
}

void UIVersionPopup::OnBtnClick() {
    if (const auto& hook = StartLoadingHooks::Get().openStore) hook();
}
