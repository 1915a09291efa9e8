/*
 * Registers built-in templates for the two battle tips and creates them on request. Create asks
 * the popup framework to make the template by name, then returns the panel's registered instance.
 * The template builders fill the label references that SetTip later writes through, and tie the
 * start button to the handler that hides the tip.
 */
#include "battle/hud/UIBattleStageTip.h"

#include <string>

#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UIPopupBase.h"

using engine::GameObject;
using engine::ui::Build;

namespace BattleClient {

namespace {

void BuildStageTip(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 60);
    auto* tip = root.AddComponent<UIBattleStageTip>();
    tip->label_StageTip_Title = Build::Label(root, "label_StageTip_Title", "", 28);
    tip->label_StageTip = Build::Label(root, "label_StageTip", "", 22, 600);
    Build::Button(root, "btn_Start", "", tip, &UIBattleStageTip::Start_OnClick, 200, 70, 2);
}

void BuildTutoTip(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 60);
    auto* tip = root.AddComponent<UIBattleTutoTip>();
    tip->label_TutoTip_Title = Build::Label(root, "label_TutoTip_Title", "", 28);
    tip->label_TutoTip = Build::Label(root, "label_TutoTip", "", 22, 600);
    tip->tutoTip = Build::Child(root, "tutoTip");
    Build::Button(root, "btn_Start", "", tip, &UIBattleTutoTip::Start_OnClick, 200, 70, 2);
}

TOV_UI_BUILTIN_TEMPLATE(UIBattleStageTip, "ui/UIBattleStageTip", BuildStageTip);
TOV_UI_BUILTIN_TEMPLATE(UIBattleTutoTip, "ui/UIBattleTutoTip", BuildTutoTip);

template <class T>
T* Make(std::string_view name) {
    GameObject* go = UIPopupBase_::CreateFromTemplate("ui", name, name);
    // No object means no popup was made, so Create can return null and its caller has to check
    // before calling SetTip.
    return go ? T::GetInst() : nullptr;
}

void Write(const engine::Ref<engine::ui::UILabel>& label, std::string_view text) {
    // An empty label reference drops the text silently, so SetTip works on a template that lacks
    // one of the labels.
    if (auto* l = label.get()) l->set_text(std::string(text));
}

}  // namespace

UIBattleStageTip* UIBattleStageTip::Create() {
    return Make<UIBattleStageTip>("UIBattleStageTip");
}

UIBattleTutoTip* UIBattleTutoTip::Create() {
    return Make<UIBattleTutoTip>("UIBattleTutoTip");
}

void UIBattleStageTip::SetTip(std::string_view title, std::string_view tip) {
    Write(label_StageTip_Title, title);
    Write(label_StageTip, tip);
}

void UIBattleTutoTip::SetTip(std::string_view title, std::string_view tip) {
    Write(label_TutoTip_Title, title);
    Write(label_TutoTip, tip);
}

// Sets the texts through the two-argument form first, so they appear even when the named mark is
// not found. This call switches a mark on and hides none that an earlier call showed.
void UIBattleTutoTip::SetTip(std::string_view title, std::string_view tip, std::string_view findName) {
    SetTip(title, tip);
    GameObject* marks = tutoTip.get();
    if (!marks) return;
    if (engine::Transform* found = marks->transform()->Find(findName)) found->gameObject()->SetActive(true);
}

}  // namespace BattleClient
