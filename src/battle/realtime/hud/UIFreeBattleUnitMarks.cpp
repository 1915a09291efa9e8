/*
 * Builds the unit icons and the flying figures of the battle from code and drives them once they
 * are spawned. A spot in the battle world becomes a spot on the interface through the world
 * camera's viewport point, which the interface camera turns back into a position. The number layer
 * finds its cameras and templates on demand, spawns a figure under itself, places it and hands it
 * its text; a real-time figure then schedules its own removal. The health bar keeps its points in
 * the component and passes its material only fractions, so a change of points shows once it is
 * drawn again.
 */
#include "battle/realtime/hud/UIFreeBattleUnitMarks.h"

#include "battle/realtime/hud/RtHudWidgets.h"

#include <algorithm>
#include <cmath>

#include "battle/hud/HudSkillFace.h"
#include "battle/hud/UIBattleDamage.h"
#include "battle/realtime/hud/UI_FreeBattle.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITweener.h"
#include "battle/realtime/frame/FreeBattleFieldView.h"
#include "ui/framework/UIPopupBase.h"

using engine::GameObject;
using engine::ui::Build;

namespace FreeBattle {

namespace {

// The unit icon: a tinted gauge sprite, the bar on a texture, and the state slots above it.
void BuildUnitIcon(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* icon = root.AddComponent<UI_Icon_CharRT>();
    icon->spr_HpGage = Build::Sprite(root, "spr_HpGage", "hp_gage", 80, 10, 1);
    engine::ui::UITexture* tex = Build::Texture(root, "HpBar", 80, 10, 2);
    auto* bar = tex->gameObject()->AddComponent<HealthBar>();
    bar->image = tex;
    bar->Awake();  // the bar is set up before the icon is handed its unit
    icon->HpBar = bar;
    GameObject* strip = Build::Child(root, "BuffIcons");
    strip->transform()->set_localPosition({-30, 18, 0});
    for (int32_t i = 0; i < UI_Icon_CharRT::kStateSlots; ++i) {
        auto* slot = Build::At(Build::Texture(strip, "tex_BuffIcon" + std::to_string(i), 18, 18, 3),
                               {20.0f * static_cast<float>(i), 0, 0});
        // The three lists grow together, so one index means the same slot in all of them;
        // RemoveIconJump counts on that.
        icon->tex_BuffIcons.push_back(slot);
        icon->label_BuffIcons.push_back(Build::Label(slot->gameObject(), "label_Count", "", 11));
        icon->iconJumps.push_back(0);
        // The jump of a state that went: the slot fades in again.
        auto* jump = slot->gameObject()->AddComponent<engine::ui::TweenAlpha>();
        // The tween stays off until RemoveIconJump starts it. Its end value doubles as the slot's
        // full alpha in SetAbState.
        jump->from = 0.2f;
        jump->to = 1.0f;
        jump->duration = 0.4f;
        jump->set_enabled(false);
    }
}

// The real-time number: one child per display kind, the kind sprite and the flight.
void BuildRtNum(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* num = root.AddComponent<UI_NUM_FreeBattle>();
    num->bgType = Build::Sprite(root, "bgType", "", 60, 30, 0);
    // The order must follow the values of FreeBattleDamageType, because InitData uses the value as
    // the index into NumType and NumLabel: Heal is 6 and so the seventh name.
    static const char* const kinds[] = {"Miss", "Damage", "Damage_Big", "Damage_FatalDamage", "AttackUp", "AttackDown", "Heal"};
    for (const char* kind : kinds) {
        GameObject* child = Build::Child(root, kind);
        num->NumType.push_back(child);
        // The miss keeps its authored look.
        num->NumLabel.push_back(Build::Label(child, "label_Num", std::string(kind) == "Miss" ? "Miss" : "", 26));
        child->SetActive(false);
    }
    num->tween = Build::Child(root, "tween");
    num->tween->SetActive(false);
}

// Both directions hang under On, so InitData has to show On as well as the one direction it wants.
void BuildRtBuffText(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* buff = root.AddComponent<UI_Num_FreeBattle_Buff>();
    buff->On = Build::Child(root, "On");
    buff->AttackUp = Build::Child(buff->On.get(), "AttackUp");
    buff->label_AttackUp = Build::Label(buff->AttackUp.get(), "label", "", 20);
    buff->AttackDown = Build::Child(buff->On.get(), "AttackDown");
    buff->label_AttackDown = Build::Label(buff->AttackDown.get(), "label", "", 20);
    buff->On->SetActive(false);
    buff->AttackUp->SetActive(false);
    buff->AttackDown->SetActive(false);
}

// The lobby's number: the turn battle's digit figure.
void BuildLobbyNum(GameObject& root) {
    UI_Num::Make(root);
}

// The number and buff text keys are the same constants that LoadTemplates looks up.
TOV_UI_BUILTIN_TEMPLATE(UI_Icon_CharRT, UI_Icon_CharRT::kTemplate, BuildUnitIcon);
TOV_UI_BUILTIN_TEMPLATE(UI_Num_Lobby, UI_LobbyBattleDamage::kLobbyTemplate, BuildLobbyNum);
TOV_UI_BUILTIN_TEMPLATE(UI_Num_FreeBattle, UI_NUM_FreeBattle::kTemplate, BuildRtNum);
TOV_UI_BUILTIN_TEMPLATE(UI_Num_FreeBattle_Buff, UI_Num_FreeBattle_Buff::kTemplate, BuildRtBuffText);

engine::Ref<UI_LobbyBattleDamage>& RtNumberLayerSlot() {
    static engine::Ref<UI_LobbyBattleDamage> slot;
    return slot;
}

}  // namespace

// The range test before the cast keeps an attack type from turning into AttackUp, AttackDown or
// Heal, whose values start at 4. Type 2 gives Damage_Big with the Damage look, 0 gives Miss with
// the same look, and 7 or -1 falls back to Damage.
std::pair<FreeBattleDamageType, RtDamageLook> RtHitKinds(bool isHeal, int32_t attackType) {
    if (isHeal) return {FreeBattleDamageType::Heal, RtDamageLook::Heal};
    const FreeBattleDamageType type =
        attackType >= 0 && attackType < 4 ? static_cast<FreeBattleDamageType>(attackType) : FreeBattleDamageType::Damage;
    return {type, RtDamageLook::Damage};
}

// ---- HealthBar ----------------------------------------------------------------------------------

void HealthBar::Awake() {
    // BuildUnitIcon calls Awake by hand, so a further call must not make a second material or
    // refill the bar.
    if (material) return;
    material = engine::MakeMaterial("HealthBar");
    material->SetVector("_ImageSize", {158, 9, 0, 0});
    material->SetFloat("_BorderWidth", 3);
    // The maximum goes first, because SetHealth clamps against it.
    SetMaxHealthPoints(maxHealthPoints_);
    SetHealth(maxHealthPoints_);
}

// The step count is the maximum over the step length: 5000 points at 1000 a step give 5, while
// 50000 would give 50 and is held at kMaxSteps, 20. A step length of zero or less also gives 20.
// The current points are neither clamped nor drawn again here, so SetHealth should follow.
void HealthBar::SetMaxHealthPoints(float value) {
    maxHealthPoints_ = value;
    if (material) {
        const float steps = healthBarStepsLength > 0 ? value / healthBarStepsLength : static_cast<float>(kMaxSteps);
        material->SetFloat("_Steps", std::min(steps, static_cast<float>(kMaxSteps)));
    }
}

void HealthBar::SetHealth(float value) {
    // The inner max keeps the upper bound from dropping below 0, since std::clamp is undefined
    // when its bounds are reversed.
    currentHealthPoints_ = std::clamp(value, 0.0f, std::max(maxHealthPoints_, 0.0f));
    // An empty bar shows no trail.
    if (currentHealthPoints_ <= 0) damages_ = 0;
    Draw();
}

void HealthBar::SetDamages(float value) {
    damages_ = std::clamp(value, 0.0f, std::max(maxHealthPoints_, 0.0f));
    Draw();
}

void HealthBar::Hurt(float points) {
    SetDamages(points);
    SetHealth(currentHealthPoints_ - points);
}

// Healing eats into the trail by the same amount: a trail of 300 and a heal of 100 leave 200. The
// clamp in SetDamages stops it at 0.
void HealthBar::Add(float points) {
    SetDamages(damages_ - points);
    SetHealth(currentHealthPoints_ + points);
}

void HealthBar::SetColor(bool myTeam) {
    // The colour is not remembered, so a call before Awake has made the material changes nothing.
    if (material) material->SetVector("_Color", myTeam ? engine::Vector4{0, 1, 0, 1} : engine::Vector4{1, 0, 0, 1});
}

void HealthBar::Tick(float dt) {
    // Without a trail there is nothing to redraw, which spares the material a write each frame.
    if (damages_ <= 0) return;
    SetDamages(damages_ - damagesDecreaseRate * dt);
}

void HealthBar::Update() {
    Tick(engine::Time::deltaTime());
}

void HealthBar::Draw() {
    if (!material) return;
    // A maximum of zero or less divides by 1 instead; the points are clamped to 0 then, so both
    // fractions come out as 0.
    const float max = maxHealthPoints_ > 0 ? maxHealthPoints_ : 1.0f;
    material->SetFloat("_Percent", currentHealthPoints_ / max);
    material->SetFloat("_DamagesPercent", damages_ / max);
}

// ---- UI_Icon_CharRT -----------------------------------------------------------------------------

int64_t& UI_Icon_CharRT::IconsMade() {
    static int64_t n = 0;
    return n;
}

void UI_Icon_CharRT::SetUnit(int32_t origin, bool isMyTeam, bool raidBoss, int64_t hp, float totalHpLength) {
    // Counts handovers, not objects: an icon given a second unit counts twice.
    ++IconsMade();
    unitOrigin = origin;
    myTeam = isMyTeam;
    if (auto* s = spr_HpGage.get())
        s->set_color(isMyTeam ? engine::Color{42.0f / 255.0f, 1, 0, 1} : engine::Color{1, 0, 0, 1});
    // Clears the states and running jumps an earlier unit may have left.
    SetAbState({});
    HealthBar* bar = HpBar.get();
    if (!bar) return;
    if (raidBoss) {
        // The raid panel shows the boss's HP: its bar and the gauge behind it stay hidden.
        bar->gameObject()->SetActive(false);
        if (auto* s = spr_HpGage.get()) s->gameObject()->SetActive(false);
        return;
    }
    // The step length must be in place before SetMaxHealthPoints divides by it: 12000 HP at a
    // length of 3000 give 4 steps. The bar then starts full.
    bar->healthBarStepsLength = totalHpLength;
    bar->SetMaxHealthPoints(static_cast<float>(hp));
    bar->SetHealth(static_cast<float>(hp));
    bar->SetColor(isMyTeam);
}

// Only the difference reaches the bar, which applies it to its own points. Each call therefore has
// to carry on from the last value: 900 to 700 is a Hurt of 200, and equal values do nothing.
void UI_Icon_CharRT::SetHp(int64_t before, int64_t after) {
    HealthBar* bar = HpBar.get();
    if (!bar) return;
    if (after > before)
        bar->Add(static_cast<float>(after - before));
    else if (after < before)
        bar->Hurt(static_cast<float>(before - after));
}

void UI_Icon_CharRT::SetAbState(const std::vector<RtStateIcon>& states) {
    // A slot refilled stops its jump and shows its icon whole.
    for (const auto& slot : tex_BuffIcons)
        if (auto* jump = slot ? slot->gameObject()->GetComponent<engine::ui::TweenAlpha>() : nullptr) {
            jump->set_enabled(false);
            // A jump cut off halfway would otherwise leave the slot faint.
            slot->set_alpha(jump->to);
        }
    // The player's units show no states over them.
    RtStateStripShow(abstateIcons, tex_BuffIcons, label_BuffIcons, myTeam ? std::vector<RtStateIcon>{} : states, true);
}

// Entries and slots are counted separately, because an entry without a name takes no slot: with A,
// an empty name and B, B sits in slot 1. Entries beyond the last slot are not reached. The icon
// must still be listed in abstateIcons when this runs, and a later SetAbState stops the jump.
void UI_Icon_CharRT::RemoveIconJump(const std::string& icon) {
    size_t slot = 0;
    for (const auto& [name, count] : abstateIcons) {
        if (name.empty()) continue;
        if (slot >= tex_BuffIcons.size()) break;
        if (name == icon && slot < iconJumps.size()) {
            ++iconJumps[slot];
            engine::ui::UITexture* tex = tex_BuffIcons[slot].get();
            if (auto* jump = tex ? tex->gameObject()->GetComponent<engine::ui::TweenAlpha>() : nullptr) {
                // Rewinding first lets a jump that is still running start over from its faint end.
                jump->ResetToBeginning();
                jump->PlayForward();
            }
        }
        ++slot;
    }
}

void UI_Icon_CharRT::Place(const engine::Camera& world, const engine::Camera& gui, const Vec3& at) {
    // With _isZDefault off the point is raised by half a world unit before projection, so the
    // shift on screen depends on the world camera.
    const engine::Vector3 p{at.x, _isZDefault ? at.y : at.y + 0.5f, at.z};
    const engine::Vector3 viewport = world.WorldToViewportPoint(p);
    // The viewport depth is left out, so a unit's distance from the world camera does not change
    // the icon's depth.
    const engine::Vector3 onHud = gui.ViewportToWorldPoint({viewport.x, viewport.y, 0.5f});
    transform()->set_position({onHud.x, onHud.y, 0.5f});
}

// ---- the numbers --------------------------------------------------------------------------------

void UI_NUM_FreeBattle::SetLift(float px) {
    // Works with the difference to the present lift, so repeated calls do not pile up: from 34 to
    // 68 the parts move by 34. The object itself stays where it is, which StackClear needs when it
    // adds a number's lift to its position.
    const float by = px - lift;
    lift = px;
    if (by == 0) return;
    auto raise = [by](engine::GameObject* go) {
        if (!go) return;
        const engine::Vector3 p = go->transform()->localPosition();
        go->transform()->set_localPosition({p.x, p.y + by, p.z});
    };
    if (auto* bg = bgType.get()) raise(bg->gameObject());
    for (const auto& kind : NumType) raise(kind.get());
}

void UI_NUM_FreeBattle::InitData(FreeBattleDamageType type, RtDamageLook look, const std::string& text, float time) {
    const size_t shown = static_cast<size_t>(type);
    for (size_t i = 0; i < NumType.size(); ++i) RtHudShow(NumType[i], i == shown);
    // A miss keeps the text it was built with, and the attack changes have a figure of their own.
    const bool withText = type == FreeBattleDamageType::Damage || type == FreeBattleDamageType::Damage_Big ||
                          type == FreeBattleDamageType::Damage_FatalDamage || type == FreeBattleDamageType::Heal;
    if (withText && shown < NumLabel.size())
        if (auto* l = NumLabel[shown].get()) l->set_text(text);
    // A look without a case here leaves the sprite name as it was.
    if (auto* s = bgType.get()) {
        if (look == RtDamageLook::ReduceDamage)
            s->set_spriteName("Num_Shield");
        else if (look == RtDamageLook::Damage)
            s->set_spriteName("Num_Damage");
        else if (look == RtDamageLook::Heal)
            s->set_spriteName("Num_Heal");
    }
    RtHudShow(tween, true);
    // The figure goes by itself after this time, so a caller must not hold on to the pointer
    // ShowDamage returned.
    engine::Object::Destroy(gameObject(), time);
}

void UI_Num_FreeBattle_Buff::InitData(FreeBattleDamageType type, const std::string& text, float time) {
    RtHudShow(On, true);
    if (type == FreeBattleDamageType::AttackUp) {
        RtHudShow(AttackUp, true);
        if (auto* l = label_AttackUp.get()) l->set_text(text);
    } else if (type == FreeBattleDamageType::AttackDown) {
        RtHudShow(AttackDown, true);
        if (auto* l = label_AttackDown.get()) l->set_text(text);
    }
    engine::Object::Destroy(gameObject(), time);
}

// ---- the layer ----------------------------------------------------------------------------------

UI_LobbyBattleDamage* UI_LobbyBattleDamage::Instance() {
    // The search by name runs only while nothing is cached; a missing object or component gives
    // null and is looked for again on the next call.
    if (UI_LobbyBattleDamage* cached = RtNumberLayerSlot().get()) return cached;
    GameObject* go = GameObject::Find(kObjectName);
    if (!go) return nullptr;
    RtNumberLayerSlot() = go->GetComponent<UI_LobbyBattleDamage>();
    return RtNumberLayerSlot().get();
}

int64_t& UI_LobbyBattleDamage::FiguresShown() {
    static int64_t n = 0;
    return n;
}

void UI_LobbyBattleDamage::Start() {
    (void)LoadTemplates();
}

// Only empty names are filled in, so names set beforehand win. Each ShowDamage calls this again,
// which picks up templates that were not there yet at Start. The real-time layer needs both
// templates before it shows either kind of figure.
bool UI_LobbyBattleDamage::LoadTemplates() {
    if (!FreeBattle) {
        if (loadobj.empty() && engine::Templates::Has(kLobbyTemplate)) loadobj = kLobbyTemplate;
        return !loadobj.empty();
    }
    if (loadobj.empty() && engine::Templates::Has(UI_NUM_FreeBattle::kTemplate)) loadobj = UI_NUM_FreeBattle::kTemplate;
    if (loadobj_Buff.empty() && engine::Templates::Has(UI_Num_FreeBattle_Buff::kTemplate))
        loadobj_Buff = UI_Num_FreeBattle_Buff::kTemplate;
    return !loadobj.empty() && !loadobj_Buff.empty();
}

bool UI_LobbyBattleDamage::FindCameras() {
    // The battle is drawn on the default layer, the numbers on the interface layer.
    // The real-time field's own camera while it shows (an interface camera may also draw that layer).
    if (engine::Camera* field = FreeBattleFieldView::LiveCamera()) WorldCamera = field;
    // Unlike the field's camera, which is taken anew on each call, these lookups run only while
    // the reference is empty.
    if (!WorldCamera.get()) WorldCamera = engine::ui::UITools::FindCameraForLayer(0);
    if (!WorldCamera.get()) {
        Debug::LogError("WorldCamera is invalid.");
        return false;
    }
    if (!GUICamera.get()) GUICamera = engine::ui::UITools::FindCameraForLayer(gameObject()->layer());
    if (!GUICamera.get()) {
        Debug::LogError("GUICamera is invalid.");
        return false;
    }
    return true;
}

GameObject* UI_LobbyBattleDamage::ShowDamage(const Vec3& at, const std::string& text, FreeBattleDamageType type,
                                             RtDamageLook look) {
    if (!FindCameras() || !LoadTemplates()) return nullptr;
    const engine::Vector3 viewport = WorldCamera->WorldToViewportPoint({at.x, at.y, at.z});
    const engine::Vector3 onHud = GUICamera->ViewportToWorldPoint(viewport);
    const bool buffText = type == FreeBattleDamageType::AttackUp || type == FreeBattleDamageType::AttackDown;
    // The layer is the parent, so StackClear finds the other numbers among its children.
    GameObject* figure = engine::Templates::Instantiate(buffText ? loadobj_Buff : loadobj, transform());
    if (!figure) return nullptr;
    ++FiguresShown();
    // A number rises a little above the unit; a buff text sits on it.
    figure->transform()->set_position({onHud.x, buffText ? onHud.y : onHud.y + 0.3f, 0.0f});
    // The world depth of 0 need not be the layer's own, so the local depth is set to 0 as well.
    const engine::Vector3 local = figure->transform()->localPosition();
    figure->transform()->set_localPosition({local.x, local.y, 0.0f});
    if (buffText) {
        if (auto* b = figure->GetComponent<UI_Num_FreeBattle_Buff>()) b->InitData(type, text, destroyTime);
    } else if (auto* n = figure->GetComponent<UI_NUM_FreeBattle>()) {
        n->InitData(type, look, text, destroyTime);
        // Runs after the placing, because it compares local positions.
        StackClear(*n);
    }
    return figure;
}

// Raises a new number until it stands clear of those showing. One closer than kStackWidth across
// and kStackLine in height pushes it to exactly one line above: another at 100 and this one at 110
// give dy -10 and a lift of 24, so it shows at 134. A rise can run into a number already checked,
// hence the further passes; each push goes upwards, and the child count bounds the passes.
void UI_LobbyBattleDamage::StackClear(UI_NUM_FreeBattle& number) const {
    const engine::Vector3 at = number.transform()->localPosition();
    float lift = 0;
    engine::Transform* layer = transform();
    for (int32_t pass = 0; pass <= layer->childCount(); ++pass) {
        bool moved = false;
        for (int32_t i = 0; i < layer->childCount(); ++i) {
            auto* other = layer->GetChild(i)->gameObject()->GetComponent<UI_NUM_FreeBattle>();
            if (!other || other == &number || !other->gameObject()->activeSelf()) continue;
            const engine::Vector3 o = other->transform()->localPosition();
            // Both heights include their lift, so numbers are compared where they are seen.
            const float dy = (o.y + other->lift) - (at.y + lift);
            if (std::abs(o.x - at.x) < UI_NUM_FreeBattle::kStackWidth && std::abs(dy) < UI_NUM_FreeBattle::kStackLine) {
                lift += dy + UI_NUM_FreeBattle::kStackLine;
                moved = true;
            }
        }
        if (!moved) break;
    }
    number.SetLift(lift);
}

// Takes loadobj whatever the kind, so it belongs to a layer with FreeBattle off, where
// LoadTemplates picks the lobby number. Those figures carry UI_Num and are not stacked.
GameObject* UI_LobbyBattleDamage::ShowDamage(GameObject* target, const std::string& text, const std::string& kind) {
    if (!FindCameras() || !target || !LoadTemplates()) return nullptr;
    const engine::Vector3 viewport = WorldCamera->WorldToViewportPoint(target->transform()->position());
    const engine::Vector3 onHud = GUICamera->ViewportToWorldPoint(viewport);
    GameObject* figure = engine::Templates::Instantiate(loadobj, transform());
    if (!figure) return nullptr;
    ++FiguresShown();
    figure->transform()->set_position({onHud.x, onHud.y + 0.3f, 0.0f});
    const engine::Vector3 local = figure->transform()->localPosition();
    figure->transform()->set_localPosition({local.x, local.y, 0.0f});
    if (auto* n = figure->GetComponent<UI_Num>()) n->InitData(kind, text, destroyTime);
    return figure;
}

}  // namespace FreeBattle
