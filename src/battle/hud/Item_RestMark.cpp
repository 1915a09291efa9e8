/*
 * Shows a counter with an icon on a unit, and a short-lived number that pops up when the count
 * changes. Make builds the node tree, Init fills it and may be called again for each new count,
 * and SkillReadyOn and SkillReadyOff swap the counter for the ready sign. The pop-up is a separate
 * template, registered during static initialization, instantiated on the first PlayChangeNumberAct
 * and reused after that.
 */
#include "battle/hud/Item_RestMark.h"

#include "battle/client/GameLogic_Total.h"
#include "diagnostics/Debug.h"
#include "engine/NamedCalls.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UI.h"

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UITools;
using Kind = Item_RestMark::Kind;

// Set schedules this method by its name as a string, so a rename must change both places.
TOV_REGISTER_CALL(Item_TurnStandBy, DeActive);

namespace {


void BuildStandBy(GameObject& root) {
    auto* item = root.AddComponent<Item_TurnStandBy>();
    item->activeObject = UITools::AddChild(&root, "activeObject");
    item->lbl_Turn = Build::Label(*item->activeObject, "lbl_Turn", "", 24, 60);
}

// The bool exists only so that its initializer runs the registration; PlayChangeNumberAct relies
// on the template being known by then.
[[maybe_unused]] const bool kStandBy = [] {
    engine::Templates::Register(std::string(Item_TurnStandBy::kTemplate), BuildStandBy);
    return true;
}();

}  // namespace

void Item_TurnStandBy::Set(const std::string& text) {
    if (lbl_Turn) lbl_Turn->set_text(text);
    Show(activeObject, true);
    Show(gameObject(), true);
    Invoke("DeActive", kStandByTime);
}

// Hides the root but does not destroy it, so the owning mark can show the same object again.
void Item_TurnStandBy::DeActive() {
    Show(gameObject(), false);
}

std::string_view Item_RestMark::IconOf(Kind kind) {
    switch (kind) {
        case Kind::Wait:
            return "Icon_Turnstandby";
        case Kind::Attack:
            return "Icon_Turnattack";
        case Kind::CounterAttack:
            return "Icon_Turncounterattack";
        case Kind::Attacked:
            return "Icon_Turnattacked";
        case Kind::Move:
            return "Icon_Turnmove";
        case Kind::SkillCard:
            return "Icon_Turnuseskill";
        case Kind::Passive:
            return "Icon_Turnpassiveskill";
        // Kinds without an icon, Stat among them, get an empty name, for which Init loads no
        // texture.
        default:
            return "";
    }
}

Item_RestMark* Item_RestMark::Make(GameObject& parent) {
    GameObject* root = UITools::AddChild(&parent, "Item_RestMark");
    auto* mark = root->AddComponent<Item_RestMark>();
    mark->Obj_Turn = UITools::AddChild(root, "Obj_Turn");
    // The counter's icon stands behind its number, which is edged dark: the mark sits over the
    // unit's figure, and a bare light number is lost on a light one.
    mark->Tex_Turn = Build::Texture(*mark->Obj_Turn, "Tex_Turn", 34, 34, 1);
    mark->Label_Turn = Build::OverPicture(Build::Label(*mark->Obj_Turn, "Label_Turn", "", 22, 60));
    mark->Label_Turn->set_depth(2);
    mark->vfx_TurnNumScale = UITools::AddChild(root, "vfx_TurnNumScale");
    mark->vfx_TurnNumScale->SetActive(false);
    mark->SkillReady = UITools::AddChild(root, "SkillReady");
    mark->SkillReady->SetActive(false);
    return mark;
}

// Negative counts are stored and shown as 0. A count above maxNum turns red: 3 of 2 is red, 2 of 2
// stays white. Pass init as true for the first fill, so that going from the empty label to a
// number does not play the effect.
void Item_RestMark::Init(Kind kind, int32_t restNum, bool init, int32_t maxNum) {
    if (restNum < 0) {
        Debug::Log("[Init] Rest Num is lower than 0", DLogType::Log);
        restNum = 0;
    }
    curValue = restNum;
    maxValue = maxNum;
    // The no-spell arenas count attacks where others count played cards.
    BattleClient::GameLogic_Total* total = BattleClient::GameLogic_Total::Current();
    const GameMode mode = total ? total->Mode() : GameMode::None;
    // The kind is swapped before IconOf runs, so the icon follows it too. With no current battle
    // the mode is None and the kind stays as given.
    if ((mode == GameMode::NoSpellArena || mode == GameMode::NoSpellArnea_AI) && kind == Kind::SkillCard)
        kind = Kind::Attack;
    const std::string_view icon = IconOf(kind);
    GameObject* iconNode = Tex_Turn ? Tex_Turn->gameObject() : nullptr;
    Show(iconNode, true);
    // Going from 3 to 2 with the same kind keeps the loaded texture; a new name, or no texture
    // yet, triggers a load.
    if (Tex_Turn && (!Tex_Turn->mainTexture || texTurnName != icon)) {
        if (icon.empty()) Show(iconNode, false);
        else Tex_Turn->mainTexture = UI::LoadTexture("icon", icon);
        texTurnName = std::string(icon);
    }
    if (Label_Turn) {
        if (kind == Kind::Passive || kind == Kind::Stat) {
            Show(Label_Turn->gameObject(), false);
        } else {
            Show(Label_Turn->gameObject(), true);
            // The old text is kept for comparison, so setting the same number again plays no
            // effect.
            const std::string before = Label_Turn->text();
            Label_Turn->set_text(std::to_string(restNum));
            Label_Turn->set_color(restNum > maxNum ? engine::Color::red() : engine::Color::white());
            if (before != Label_Turn->text() && !init) PlayTurnEffect();
        }
    }
    // While the ready sign is up, the number is updated but the counter stays hidden until
    // SkillReadyOff.
    if (!SkillReady || !SkillReady->activeSelf()) Show(Obj_Turn, true);
}

void Item_RestMark::SkillReadyOn() {
    // Without a ready sign the counter must stay visible, so nothing is swapped.
    if (!SkillReady) return;
    Show(Obj_Turn, false);
    Show(SkillReady, true);
}

void Item_RestMark::SkillReadyOff(int32_t) {
    if (!SkillReady) return;
    Show(SkillReady, false);
    Show(Obj_Turn, true);
}

void Item_RestMark::PlayTurnEffect() {
    if (vfx_TurnNumScale) {
        // Switching off first restarts the effect, since activating an object that is already
        // active does nothing.
        Show(vfx_TurnNumScale, false);
        Show(vfx_TurnNumScale, true);
    }
}

void Item_RestMark::PlayChangeNumberAct(int32_t, int32_t current) {
    if (!standby) {
        GameObject* go = engine::Templates::Instantiate(Item_TurnStandBy::kTemplate, transform());
        standby = go ? go->GetComponent<Item_TurnStandBy>() : nullptr;
        // A failed instantiation leaves standby null, so the next call tries again.
        if (!standby) return;
    }
    // Hiding it first makes Set activate it afresh even if the previous number is still showing.
    Show(standby->gameObject(), false);
    standby->Set(std::to_string(current));
}

void Item_RestMark::OnDisable() {
    // The effect object stays active after playing, so it is switched off here to keep it from
    // coming back on with the mark.
    Show(vfx_TurnNumScale, false);
}
