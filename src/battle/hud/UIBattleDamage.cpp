#include "battle/hud/UIBattleDamage.h"

#include "engine/ui/UIWidget.h"

#include <charconv>
#include <optional>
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
#include "ui/framework/UIFrameworkHooks.h"

using engine::GameObject;
using engine::ui::Build;
namespace Skill = BattleCommon::Skill;

namespace {

// The number figure: a label under a plain node; the look by type stands in its colour.
void BuildNum(GameObject& root) {
    UI_Num::Make(root);
}

[[maybe_unused]] const bool kNumRegistered = [] {
    engine::Templates::Register(std::string(UIBattleDamage::kNumTemplate), BuildNum);
    return true;
}();

}  // namespace

// ---- UI_Num ------------------------------------------------------------------------------------

UI_Num* UI_Num::Make(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* num = root.AddComponent<UI_Num>();
    num->spr_Kind = Build::Sprite(root, "spr_Kind", "", 48, 48, 0);
    num->spr_Kind->gameObject()->SetActive(false);
    num->label = Build::Label(root, "label_Num", "", 28, 300);
    num->Immunity = Build::Child(root, "Immunity");
    Build::Label(num->Immunity, "label_Immune", "Immune", 24);
    num->label_ImmunNum = Build::At(Build::Label(num->Immunity, "label_ImmunNum", "", 20), {0, -24, 0});
    num->Immunity->SetActive(false);
    return num;
}

std::string_view UI_Num::SignOf(std::string_view damageType) {
    if (damageType == "Damage" || damageType == "ReduceDamage" || damageType == "ApDown" || damageType == "AttackDown")
        return "-";
    if (damageType == "Heal" || damageType == "ApUp" || damageType == "AttackUp" || damageType == "RpUp") return "+";
    return "";
}

void UI_Num::InitData(std::string_view damageType, std::string_view text, float lifeTime) {
    DamageType = std::string(damageType);
    Text = std::string(text);
    endScale = vCommon;
    if (damageType == "Immunity") {
        // The mark, with its count unless there is none.
        if (Immunity) {
            Immunity->SetActive(true);
            if (label) {
                label->set_text("Immune");
                label->gameObject()->SetActive(false);
            }
            if (label_ImmunNum) {
                label_ImmunNum->gameObject()->SetActive(Text != "0");
                label_ImmunNum->set_text(Text);
            }
        } else if (label) {
            label->set_text("Immune");
        }
        engine::Object::Destroy(gameObject(), lifeTime);
        return;
    }
    if (Immunity) Immunity->SetActive(false);
    std::optional<engine::Color> color;
    if (damageType == "Damage") {
        kindSprite = "Num_Damage";
        color = Color_Damage;
        // A real-time hit: its colour and growth by its size.
        if (UIFrameworkHooks::CurrentSceneType() == EUtil::SceneType::FreeBattleZone) {
            int64_t value = 0;
            std::from_chars(Text.data(), Text.data() + Text.size(), value);
            color = value <= 69 ? Color_FreeDamage50Down : Color_FreeDamage50Up;
            if (value >= 70 && value <= 99) endScale = vCritical;
            if (value <= 99) kindSprite.clear();
        }
    } else if (damageType == "Heal") {
        kindSprite = "Num_Heal";
        color = Color_Heal;
    } else if (damageType == "ReduceDamage") {
        kindSprite = "Num_Shield";
        color = Color_Damage;
    } else if (damageType == "AttackUp" || damageType == "ApUp") {
        kindSprite = "Num_AttackUp";
        color = Color_AttackUp;
    } else if (damageType == "AttackDown" || damageType == "ApDown") {
        kindSprite = "Num_AttackDown";
        color = Color_AttackDown;
    } else if (damageType == "RpUp") {
        kindSprite = "Num_RpUp";
        color = Color_RpUp;
    }
    if (spr_Kind && !kindSprite.empty()) {
        spr_Kind->set_spriteName(kindSprite);
        spr_Kind->gameObject()->SetActive(true);
    }
    if (label) {
        label->gameObject()->SetActive(true);
        label->set_text(std::string(SignOf(damageType)) + Text);
        if (color) label->set_color(*color);
        // The growth's end, against the common one the label is laid out at.
        label->transform()->set_localScale({endScale.x / vCommon.x, endScale.y / vCommon.y, 1.0f});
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
