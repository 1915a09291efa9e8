/*
 * Registers one builder under two template names and opens the boss entrance screens by name. On
 * turns a boss index into a name and MammonOn uses a fixed one; both pass through Open to the
 * popup framework.
 */
#include "battle/hud/UIRaid_Enter_Direction.h"

#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/UIFrameworkHooks.h"

namespace {

void BuildEnter(engine::GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    engine::ui::Build::Panel(root, 1200);
    auto* screen = root.AddComponent<UIRaid_Enter_Direction>();
    screen->AddBase = false;
    screen->label_Name = engine::ui::Build::Label(root, "label_Name", "", 40, 800);
    screen->label_SubName = engine::ui::Build::Label(root, "label_SubName", "", 26, 800);
}

// The lambda runs while the program's static objects are initialized, which puts both templates in
// place without an explicit call. The bool exists to carry that side effect.
[[maybe_unused]] const bool kRegistered = [] {
    engine::Templates::Register("direction/UIRaid_Enter_Direction", BuildEnter);
    engine::Templates::Register("direction/UIBossEnter_Mammon", BuildEnter);
    return true;
}();

}  // namespace

std::string UIRaid_Enter_Direction::TemplateName(int32_t bossIndex) {
    std::string name(Attribute.templateName);
    // Index 1 keeps the plain name; index 3 gives "UIRaid_Enter_Direction_03".
    if (bossIndex >= 2) name += "_0" + std::to_string(bossIndex);
    return name;
}

engine::GameObject* UIRaid_Enter_Direction::Open(std::string_view templateName) {
    return CreateFromTemplate("direction", templateName, templateName);
}

engine::GameObject* UIRaid_Enter_Direction::On(int32_t bossIndex) {
    return Open(TemplateName(bossIndex));
}

engine::GameObject* UIRaid_Enter_Direction::MammonOn() {
    return Open("UIBossEnter_Mammon");
}
