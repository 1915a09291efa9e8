/*
 * Shows the floating figures over units in battle and passes their amounts on to the units.
 * ShowDamage works out the figure's type, carries the unit's position from the world camera to the
 * HUD camera, copies the number template there and gives it to UI_Num::InitData. Each UI_Num holds
 * a ready-made row of digits for every length up to kLengths; InitData shows the fitting one,
 * dresses it by type, starts its motion and schedules its own removal. The cameras and the
 * template name are kept after their first successful lookup.
 */
#include "battle/hud/UIBattleDamage.h"

#include "engine/ui/UIWidget.h"

#include <algorithm>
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
#include "engine/ui/UITweener.h"
#include "ui/widgets/UITweenRefresh.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UIFrameworkHooks.h"

using engine::GameObject;
using engine::ui::Build;
namespace Skill = BattleCommon::Skill;

namespace {

// The step is smaller than the digit width, so neighbouring digits overlap by 2 units.
constexpr float kDigitStep = 16.0f;
constexpr int32_t kDigitWidth = 18, kDigitHeight = 24;

// Places the signs and digit positions of a length child, the digits centred on the figure.
void LayDigits(GameObject* length, size_t count) {
    // Three digits start at -16 * 2 / 2 = -16 and stand at -16, 0 and 16, with the sign one step
    // further left at -32. The count must be at least 1, because the subtraction is unsigned and
    // would wrap at 0.
    const float first = -kDigitStep * static_cast<float>(count - 1) / 2.0f;
    for (const char* sign : {"plus", "minus"})
        if (engine::Transform* t = length->transform()->Find(sign)) t->set_localPosition({first - kDigitStep, 0, 0});
    for (size_t i = 0; i < count; ++i) {
        const std::string name = std::to_string(i);
        engine::Transform* t = length->transform()->Find(name);
        // Only positions the row lacks are created; existing ones are just moved. The child's name
        // is its index, which Digit uses to find it.
        if (!t)
            t = Build::Sprite(length, name, "", kDigitWidth, kDigitHeight, 2)->transform();
        t->set_localPosition({first + kDigitStep * static_cast<float>(i), 0, 0});
    }
}

void BuildNum(GameObject& root) {
    UI_Num::Make(root);
}

// Runs at static initialisation, so ShowDamage can find the template by name later.
[[maybe_unused]] const bool kNumRegistered = [] {
    engine::Templates::Register(std::string(UIBattleDamage::kNumTemplate), BuildNum);
    return true;
}();

}  // namespace

// ---- UI_Num ------------------------------------------------------------------------------------

UI_Num* UI_Num::Make(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* num = root.AddComponent<UI_Num>();
    num->RandomStart = Build::Child(root, "RandomStart");
    auto* path = num->RandomStart->AddComponent<engine::ui::TweenPosition>();
    path->from = {0, 0, 0};
    path->to = {0, 40, 0};
    path->duration = 0.8f;
    path->method = engine::ui::UITweener::Method::EaseOut;
    auto* grow = num->RandomStart->AddComponent<engine::ui::TweenScale>();
    grow->from = {1, 1, 1};
    // Only a starting value: InitData overwrites it with the scale chosen for the figure.
    grow->to = num->vCommon;
    grow->duration = 0.25f;
    grow->method = engine::ui::UITweener::Method::EaseOut;
    // The path must not start by itself, since its bounds are known only when InitData sets them
    // and calls Set.
    num->RandomStart->AddComponent<UITweenPosRandomStart>()->AwakePlay = false;
    // Kept inactive until InitData has filled everything in, so a half-prepared figure is not
    // seen.
    num->RandomStart->SetActive(false);

    num->bgType = Build::Sprite(num->RandomStart, "bgType", "", 48, 48, 0);
    num->bgType->gameObject()->SetActive(false);
    for (size_t n = 1; n <= kLengths; ++n) {
        GameObject* length = Build::Child(num->RandomStart, "Num" + std::to_string(n));
        Build::Sprite(length, "plus", "Number_Plus", kDigitWidth, kDigitHeight, 2)->gameObject()->SetActive(false);
        Build::Sprite(length, "minus", "Number_Minus", kDigitWidth, kDigitHeight, 2)->gameObject()->SetActive(false);
        LayDigits(length, n);
        length->SetActive(false);
        // The order matters: the row for n characters sits at index n - 1, and InitData picks it
        // by that rule.
        num->NumType.push_back(length);
    }
    num->Immunity = Build::Child(num->RandomStart, "Immunity");
    Build::Label(num->Immunity, "label_Immune", "Immune", 24);
    num->label_ImmunNum = Build::At(Build::Label(num->Immunity, "label_ImmunNum", "", 20), {0, -24, 0});
    num->Immunity->SetActive(false);
    return num;
}

// The character is appended unchecked, so '7' gives "Number_07".
std::string UI_Num::DigitSprite(char c) {
    return "Number_0" + std::string(1, c);
}

engine::ui::UISprite* UI_Num::Part(GameObject* length, std::string_view name) const {
    if (!length) return nullptr;
    engine::Transform* t = length->transform()->Find(std::string(name));
    return t ? t->gameObject()->GetComponent<engine::ui::UISprite>() : nullptr;
}

// Returns null past the last position, which is what ends the digit loops in ShownText and
// InitData.
engine::ui::UISprite* UI_Num::Digit(size_t position) const {
    return Part(LengthObj, std::to_string(position));
}

// Reads the text back from the widgets that are active, not from the Text field. A "Heal" of "120"
// reads "+120", and a "Damage" of "35" reads "-35", because every coloured type without a plus
// shows the minus.
std::string UI_Num::ShownText() const {
    if (Immunity && Immunity->activeSelf()) {
        std::string shown = "Immune";
        if (label_ImmunNum && label_ImmunNum->gameObject()->activeSelf()) shown += " " + label_ImmunNum->text();
        return shown;
    }
    if (!LengthObj || !LengthObj->activeSelf()) return {};
    std::string shown;
    if (auto* plus = Part(LengthObj, "plus"); plus && plus->gameObject()->activeSelf()) shown += "+";
    if (auto* minus = Part(LengthObj, "minus"); minus && minus->gameObject()->activeSelf()) shown += "-";
    constexpr std::string_view prefix = "Number_0";
    for (size_t i = 0; auto* digit = Digit(i); ++i) {
        // Digits are shown from the left without gaps, so the first inactive one ends the number.
        if (!digit->gameObject()->activeSelf()) break;
        const std::string& name = digit->spriteName();
        shown += name.starts_with(prefix) ? name.substr(prefix.size()) : "?";
    }
    return shown;
}

void UI_Num::InitData(std::string_view damageType, std::string_view text, float lifeTime) {
    DamageType = std::string(damageType);
    Text = std::string(text);
    // Reset on each call; only a mid-sized real-time hit below changes it.
    endScale = vCommon;
    const engine::Vector3 health[2] = {{0, -80, 0}, {80, 20, 0}}, attack[2] = {{-80, -80, 0}, {0, 20, 0}},
                          resource[2] = {{-80, -80, 0}, {80, 20, 0}};
    const engine::Vector3* bounds = nullptr;

    if (damageType == "Immunity") {
        for (GameObject* length : NumType) length->SetActive(false);
        // With no row selected, Digit and Part find nothing, so no number is read back or coloured
        // for an immunity figure.
        LengthObj = nullptr;
        if (Immunity) Immunity->SetActive(true);
        if (label_ImmunNum) {
            // An amount of "0" adds nothing to the word, so its label is hidden.
            label_ImmunNum->gameObject()->SetActive(Text != "0");
            label_ImmunNum->set_text(Text);
        }
    } else {
        if (Immunity) Immunity->SetActive(false);
        // A text longer than the longest child is laid out in it, with the positions it lacks
        // added, so a raid boss's hit beyond five digits still reads whole.
        const size_t count = Text.size();
        // With five rows, "120" takes index 2 and a seven-character text takes index 4, which the
        // next line then widens. The empty case is caught first, as count - 1 would wrap.
        LengthObj = count == 0 || NumType.empty() ? nullptr : NumType[std::min(count, NumType.size()) - 1];
        if (LengthObj && count > NumType.size()) LayDigits(LengthObj, count);
        for (GameObject* length : NumType) length->SetActive(length == LengthObj);

        std::optional<engine::Color> color;
        bool plus = false;
        if (damageType == "Damage") {
            kindSprite = "Num_Damage";
            color = Color_Damage;
            bounds = health;
            // A real-time hit: its colour and growth by its size.
            if (UIFrameworkHooks::CurrentSceneType() == EUtil::SceneType::FreeBattleZone) {
                int64_t value = 0;
                // A text that does not start with a number leaves value at 0, which then counts as
                // the smallest hit.
                std::from_chars(Text.data(), Text.data() + Text.size(), value);
                // The limits lie at 69/70 and 99/100. A hit of 45 gets the low colour and normal
                // size, 85 the high colour and vCritical, and 120 the high colour, normal size and
                // the kind sprite, which hits up to 99 go without.
                color = value <= 69 ? Color_FreeDamage50Down : Color_FreeDamage50Up;
                if (value >= 70 && value <= 99) endScale = vCritical;
                if (value <= 99) kindSprite.clear();
            }
        } else if (damageType == "Heal") {
            kindSprite = "Num_Heal", color = Color_Heal, plus = true, bounds = health;
        } else if (damageType == "ReduceDamage") {
            kindSprite = "Num_Shield", color = Color_Damage, bounds = health;
        } else if (damageType == "AttackUp" || damageType == "ApUp") {
            kindSprite = "Num_AttackUp", color = Color_AttackUp, plus = true, bounds = attack;
        } else if (damageType == "AttackDown" || damageType == "ApDown") {
            kindSprite = "Num_AttackDown", color = Color_AttackDown, bounds = attack;
        } else if (damageType == "RpUp") {
            kindSprite = "Num_RpUp", color = Color_RpUp, plus = true, bounds = resource;
        } else {
            kindSprite.clear();
        }
        // The template builds bgType inactive, so a type with an empty kindSprite simply shows no
        // background.
        if (bgType && !kindSprite.empty()) {
            bgType->set_spriteName(kindSprite);
            bgType->gameObject()->SetActive(true);
        }
        if (color && LengthObj) {
            engine::ui::UISprite* signs[2] = {Part(LengthObj, "plus"), Part(LengthObj, "minus")};
            for (int i = 0; i < 2; ++i)
                if (signs[i]) {
                    // Turns on exactly one sign: the plus sits at index 0 and the minus at 1, so
                    // plus == (i == 0) holds for only one of them.
                    signs[i]->gameObject()->SetActive(plus == (i == 0));
                    signs[i]->set_color(*color);
                }
            for (size_t i = 0; auto* digit = Digit(i); ++i) {
                // A row that was widened for a longer text can have more positions than this one
                // needs; the surplus is hidden.
                digit->gameObject()->SetActive(i < count);
                if (i >= count) continue;
                digit->set_spriteName(DigitSprite(Text[i]));
                digit->set_color(*color);
            }
        }
    }
    if (RandomStart) {
        if (auto* grow = RandomStart->GetComponent<engine::ui::TweenScale>()) grow->to = endScale;
        auto* path = RandomStart->GetComponent<UITweenPosRandomStart>();
        // Immunity and unlisted types choose no bounds, so the path keeps the ones it already has.
        if (path && bounds) {
            flightLow = bounds[0], flightHigh = bounds[1];
            path->LoperPos = flightLow;
            path->UpperPos = flightHigh;
        }
        // Set follows the bounds and comes before activation, so the figure appears with its path
        // already prepared.
        if (path) path->Set();
        RandomStart->SetActive(true);
    }
    // The figure removes itself after its lifetime; nobody has to keep track of it.
    engine::Object::Destroy(gameObject(), lifeTime);
}

// ---- UIBattleDamage ------------------------------------------------------------------------------

UIBattleDamage* UIBattleDamage::Instance() {
    // The cached reference turns null when the object is destroyed, so the next call searches by
    // name again. A failed search is not remembered either.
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
    // The name is stored only once the template is registered, so a failed attempt is simply
    // repeated at the next figure.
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

// Accepts only text that is a whole number from end to end: "-5" gives -5, while "12a", "+5", an
// empty text and a value too large for 64 bits give nothing.
std::optional<int64_t> UIBattleDamage::ParseDamage(std::string_view damage) {
    int64_t value = 0;
    const char* end = damage.data() + damage.size();
    const auto [ptr, ec] = std::from_chars(damage.data(), end, value);
    if (ec != std::errc() || ptr != end || damage.empty()) return std::nullopt;
    return value;
}

// Turns the reported type into the one InitData draws. A shield always makes damage
// "ReduceDamage"; a defence position does so only if the ability group does not ignore it. Without
// a state, damage stays "Damage", and types not named here pass through unchanged.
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
        // The target may be just a part of the unit, so for damage the search widens to everything
        // under its parent. Other types use only a component on the target itself.
        if (!unit && target->transform()->parent())
            unit = target->transform()->parent()->gameObject()->GetComponentInChildren<IDamageFigureTarget>(true);
        type = FigureType(damageType, unit ? unit->DamageFigureState() : nullptr, abStateGroup);
    } else {
        // A null state is enough here, because FigureType reads the state only for "Damage".
        type = FigureType(damageType, nullptr, abStateGroup);
    }

    // Viewport coordinates are relative to the view, so they carry over between cameras: a unit in
    // the middle of the battle view, at (0.5, 0.5), gets its figure in the middle of the HUD view.
    const engine::Vector3 viewport = WorldCamera->WorldToViewportPoint(target->transform()->position());
    const engine::Vector3 onHud = GUICamera->ViewportToWorldPoint(viewport);

    // Leaving here or at the checks above also skips the UpdateDamage call at the end.
    if (!LoadNum()) return;
    GameObject* figure = engine::Templates::Instantiate(loadobj, transform());
    if (!figure) return;
    figure->transform()->set_position({onHud.x, onHud.y, 0.0f});
    // Setting the world position can leave a local depth if the parent is offset, so the local z
    // is flattened while x and y are kept.
    figure->transform()->set_localPosition(
        {figure->transform()->localPosition().x, figure->transform()->localPosition().y, 0.0f});
    if (UI_Num* num = figure->GetComponentInChildren<UI_Num>(true)) num->InitData(type, damage, destroyTime);

    // The unit receives the translated type, so a shielded hit arrives as "ReduceDamage".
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
    // Goes from the last child to the first, so a removal cannot shift the indexes still to be
    // visited. It destroys every child of this object, which is where ShowDamage puts its figures.
    for (int32_t i = t->childCount() - 1; i >= 0; --i) engine::Object::Destroy(t->GetChild(i)->gameObject());
}
