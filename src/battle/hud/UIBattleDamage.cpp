#include "battle/hud/UIBattleDamage.h"

#include <charconv>
#include <string>

#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/SceneUI.h"

using engine::GameObject;
using engine::ui::Build;
namespace Skill = BattleCommon::Skill;

namespace {

// The number figure: a label under a plain node; the look by type stands in its colour.
void BuildNum(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* num = root.AddComponent<UI_Num>();
    num->label = Build::Label(root, "label_Num", "", 28, 300);
}

[[maybe_unused]] const bool kNumRegistered = [] {
    engine::Templates::Register(std::string(UIBattleDamage::kNumTemplate), BuildNum);
    return true;
}();

}  // namespace

// ---- UI_Num ------------------------------------------------------------------------------------

std::string_view UI_Num::SignOf(std::string_view damageType) {
    if (damageType == "Damage" || damageType == "ReduceDamage" || damageType == "ApDown") return "-";
    if (damageType == "Heal" || damageType == "ApUp") return "+";
    return "";
}

void UI_Num::InitData(std::string_view damageType, std::string_view text, float lifeTime) {
    DamageType = std::string(damageType);
    Text = std::string(text);
    if (label) {
        // Immunity shows its mark, not a number.
        label->set_text(damageType == "Immunity" ? std::string("Immune") : std::string(SignOf(damageType)) + Text);
        if (damageType == "Heal" || damageType == "ApUp")
            label->set_color(engine::Color::green());
        else if (damageType == "ReduceDamage")
            label->set_color(engine::Color::gray());
        else if (damageType == "Damage")
            label->set_color(engine::Color::red());
    }
    engine::Object::Destroy(gameObject(), lifeTime);
}

// ---- UIBattleDamage ------------------------------------------------------------------------------

UIBattleDamage* UIBattleDamage::Instance() {
    if (UIBattleDamage* cached = instance.get()) return cached;
    GameObject* go = GameObject::Find(kObjectName);
    if (!go) return nullptr;
    instance = go->GetComponent<UIBattleDamage>();
    return instance.get();
}

void UIBattleDamage::Start() {
    (void)LoadNum();
}

bool UIBattleDamage::LoadNum() {
    if (!loadobj.empty()) return true;
    if (!engine::Templates::Has(kNumTemplate)) return false;
    loadobj = std::string(kNumTemplate);
    return true;
}

engine::Camera* UIBattleDamage::GetWorld3DCamera() {
    return SceneUI::GetCurrentBattleMainCamera();
}

engine::Camera* UIBattleDamage::GetGUICamera() {
    GameObject* go = GameObject::Find("UICamera");
    return go ? go->GetComponent<engine::Camera>() : nullptr;
}

std::optional<int64_t> UIBattleDamage::ParseDamage(std::string_view damage) {
    int64_t value = 0;
    const char* end = damage.data() + damage.size();
    const auto [ptr, ec] = std::from_chars(damage.data(), end, value);
    if (ec != std::errc() || ptr != end || damage.empty()) return std::nullopt;
    return value;
}

std::string UIBattleDamage::FigureType(std::string_view damageType, const BattleCommon::UnitCommonInfo* state,
                                       Skill::AbStateGroup abStateGroup) {
    if (damageType == "Damage") {
        if (!state) return std::string(damageType);
        if (state->ContainsAbStates(Skill::AddOption::Shield)) return "ReduceDamage";
        if ((state->ContainsAbStates(Skill::AddOption::DefensePosition) ||
             state->ContainsAbStates(Skill::AddOption::DefensePositionOfCount)) &&
            !BattleCommon::GameLogic_Common::IsIgnoreDefencePosition(abStateGroup))
            return "ReduceDamage";
        return std::string(damageType);
    }
    if (damageType == "Immune_Effect") return "Immunity";
    return std::string(damageType);
}

void UIBattleDamage::ShowDamage(GameObject* target, std::string_view damage, std::string_view damageType,
                                Skill::AbStateGroup abStateGroup) {
    if (!WorldCamera.get()) WorldCamera = GetWorld3DCamera();
    if (!WorldCamera.get()) {
        Debug::LogError("WorldCamera is invalid.");
        return;
    }
    if (!GUICamera.get()) GUICamera = GetGUICamera();
    if (!GUICamera.get()) {
        Debug::LogError("GUICamera is invalid.");
        return;
    }
    if (!target) return;

    IDamageFigureTarget* unit = target->GetComponent<IDamageFigureTarget>();
    std::string type(damageType);
    if (damageType == "Damage") {
        if (!unit && target->transform()->parent())
            unit = target->transform()->parent()->gameObject()->GetComponentInChildren<IDamageFigureTarget>(true);
        type = FigureType(damageType, unit ? unit->DamageFigureState() : nullptr, abStateGroup);
    } else {
        type = FigureType(damageType, nullptr, abStateGroup);
    }

    const engine::Vector3 viewport = WorldCamera->WorldToViewportPoint(target->transform()->position());
    const engine::Vector3 onHud = GUICamera->ViewportToWorldPoint(viewport);

    if (!LoadNum()) return;
    GameObject* figure = engine::Templates::Instantiate(loadobj, transform());
    if (!figure) return;
    figure->transform()->set_position({onHud.x, onHud.y, 0.0f});
    figure->transform()->set_localPosition(
        {figure->transform()->localPosition().x, figure->transform()->localPosition().y, 0.0f});
    if (UI_Num* num = figure->GetComponentInChildren<UI_Num>(true)) num->InitData(type, damage, destroyTime);

    if (unit) {
        // A figure that is not a number moves no bar.
        if (const std::optional<int64_t> value = ParseDamage(damage))
            unit->UpdateDamage(type, *value);
        else
            Debug::LogError("[UIBattleDamage] not a number : " + std::string(damage));
    }
}

void UIBattleDamage::ClearFigures() {
    engine::Transform* t = transform();
    for (int32_t i = t->childCount() - 1; i >= 0; --i) engine::Object::Destroy(t->GetChild(i)->gameObject());
}
