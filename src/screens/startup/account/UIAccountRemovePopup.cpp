/*
 * Builds the popup that guards account deletion behind a typed word. Init loads the deletion word
 * from the text table into removeKey and shows it; each change of the input then runs
 * CheckCompare, which swaps the live OK button and its grey twin. OnClickRemove repeats the
 * comparison before it requests the world list, so Init has to run before a match is possible.
 */
#include "screens/startup/account/UIAccountRemovePopup.h"

#include "flow/Managers.h"
#include "screens/startup/account/AccountScreens.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "net/WebApiManager.h"
#include "ui/framework/EscapeSender.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Build;
using engine::ui::UIButton;

namespace {

constexpr int32_t kRemovePopupDepth = 45;
constexpr int32_t kRemoveBackDepth = 6;

void BuildAccountRemovePopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, kRemovePopupDepth);
    auto* popup = root.AddComponent<UIAccountRemovePopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = kRemoveBackDepth;
    Build::Collider(Build::Sprite(root, "BG", "popup_window", 900, 560, 0));
    // The deletion word, shown where the player reads what to type.
    popup->labelDesc = Build::Label(root, "label_Desc", "", 24, 800);
    popup->labelDesc->transform()->set_localPosition(engine::Vector3(0.0f, 120.0f, 0.0f));

    engine::ui::UIInput* input = Build::Input(root, "inputRemove", 500, 70, 2);
    // The field's own box, so the player sees where to type.
    if (auto* field = input->gameObject()->GetComponent<engine::ui::UISprite>()) field->set_spriteName("popup_window");
    // Runs the comparison on each edit, so the buttons follow the text without a per-frame check.
    input->onChange.push_back({popup, &UIAccountRemovePopup::CheckCompare});
    popup->inputRemove = input;

    UIButton* ok = Build::Button(root, "buttonOK", "OK", 220, 70, 3);
    ok->transform()->set_localPosition(engine::Vector3(0.0f, -180.0f, 0.0f));
    ok->onClick.push_back({popup, &UIAccountRemovePopup::OnClickRemove});
    popup->buttonOK = ok->gameObject();
    // The greyed twin answers nothing.
    GameObject* dis = Build::Sprite(root, "buttonOKDis", "btn_gray", 220, 70, 3)->gameObject();
    dis->transform()->set_localPosition(engine::Vector3(0.0f, -180.0f, 0.0f));
    Build::Label(dis, "Label", "OK", 24)->set_depth(4);
    popup->buttonOKDis = dis;

    UIButton* close = Build::Button(root, "btn_Close", "X", 70, 70, 3);
    close->transform()->set_localPosition(engine::Vector3(410.0f, 240.0f, 0.0f));
    close->onClick.push_back({popup, &UIAccountRemovePopup::OnClickClose});
}

}  // namespace

void AccountTemplates::AccountRemovePopup() {
    engine::Templates::Register(AccountTemplates::Key(UIAccountRemovePopup::Attribute),
                                BuildAccountRemovePopup);
}

// removeKey has to be set before CheckCompare runs. That last call gives the buttons their
// starting state, which with an empty input is the grey one.
void UIAccountRemovePopup::Init() {
    removeKey = qoLocalization::Get("Txt_Account_Delete_Message3");
    if (engine::ui::UILabel* desc = labelDesc.get()) desc->set_text(removeKey);
    CheckCompare();
}

// The match is exact and case-sensitive: if the word were "DELETE", an input value of "delete"
// would keep the grey button up. A missing input counts as no match.
void UIAccountRemovePopup::CheckCompare() {
    const engine::ui::UIInput* input = inputRemove.get();
    // An empty deletion word (a missing text) must never match an empty input.
    const bool match = input && !removeKey.empty() && input->value() == removeKey;
    if (GameObject* ok = buttonOK.get()) ok->SetActive(match);
    if (GameObject* dis = buttonOKDis.get()) dis->SetActive(!match);
}

void UIAccountRemovePopup::OnClickRemove() {
    const engine::ui::UIInput* input = inputRemove.get();
    // The button's visibility is not relied on: the word is tested again here, and a mismatch
    // leaves the popup open.
    if (!input || removeKey.empty() || input->value() != removeKey) return;
    if (Managers::IsInstance()) {
        if (WebApiManager* web = Managers::I()->WebMgr()) web->WorldList();
    } else {
        Debug::LogError("UIAccountRemovePopup: no web client to ask for the world list");
    }
    // Closes in either case, including when there was no web client and nothing was requested.
    SetActive(false);
}

void UIAccountRemovePopup::OnClickClose() {
    SetActive(false);
}
