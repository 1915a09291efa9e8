/*
 * Builds and drives the icon that follows a battle unit on the HUD: its AP and HP figures, attack
 * arrows, ability-state icons, job and skill marks, and speech balloon. Fill creates the node tree
 * once, and SetUnitModel then binds a unit and its board node, finds the two cameras and sets the
 * marks. From then on Update re-projects the board position onto the HUD, while the battle pushes
 * in changes through the Update, Add and Remove methods. Most of these check their parts for null
 * first. Timed effects run as coroutines, and the balloon is hidden by a call scheduled by name.
 */
#include "battle/hud/UI_Icon_Char.h"

#include <cmath>

#include "battle/board/BoardModels.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/HudSkillFace.h"
#include "battle/hud/Item_RestMark.h"
#include "battle/hud/UIAutoBattle.h"
#include "battle/hud/UIBattleUnitStat.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/SkillModels.h"
#include "data/CData.h"
#include "data/UnitDataBase.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/NamedCalls.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UITools;
namespace Skill = BattleCommon::Skill;

// UnitSay schedules UnitSayDisable through Invoke with its name as a string. A rename has to
// change the method, this registration and that string together.
TOV_REGISTER_CALL(UI_Icon_Char, UnitSayDisable);

namespace {


// The left offset is positive and the right one negative: UnitSay moves the word by +100 for block
// ids that leave 1 when divided by 4, and by -100 for multiples of 4.
constexpr engine::Vector3 kLeftBallonPos{100, 0, 0};
constexpr engine::Vector3 kRightBallonPos{-100, 0, 0};
constexpr float kTopUnitBallonCorrectY = -50;

}  // namespace

// Make creates a new child node and fills it, while the template registered below fills a root it
// is handed. Both end in Fill, so the two ways give the same tree.
UI_Icon_Char* UI_Icon_Char::Make(GameObject& parent) {
    return Fill(*UITools::AddChild(&parent, "UI_Icon_Char"));
}

namespace {
// The template the board's units get their icon from (UI::AddUITag).
[[maybe_unused]] const bool kIconTemplate = [] {
    // Registration is a side effect of initialising this constant; its value is not read, hence
    // the maybe_unused mark.
    engine::Templates::Register(std::string(UI_Icon_Char::kTemplate), [](GameObject& root) { UI_Icon_Char::Fill(root); });
    return true;
}();
}  // namespace

// Expects a root without an icon on it: each call adds another component and another set of
// children. The parts that depend on the unit stay blank or at their defaults until SetUnitModel
// runs.
UI_Icon_Char* UI_Icon_Char::Fill(GameObject& rootObject) {
    GameObject* root = &rootObject;
    auto* icon = root->AddComponent<UI_Icon_Char>();
    icon->StatInfo = UITools::AddChild(root, "StatInfo");
    icon->HPLabel = UIBattleUnitStat::Make(*icon->StatInfo, EUtil::StatType::HP,
                                           UIBattleUnitStat::StatColorChangeType::ThreeColor);
    icon->APLabel = UIBattleUnitStat::Make(*icon->StatInfo, EUtil::StatType::AP,
                                           UIBattleUnitStat::StatColorChangeType::ThreeColor);
    // The figures under the unit: AP on the left, HP on the right.
    icon->StatInfo->transform()->set_localPosition({0.0f, -44.0f, 0.0f});
    icon->APLabel->transform()->set_localPosition({-50.0f, 0.0f, 0.0f});
    icon->HPLabel->transform()->set_localPosition({16.0f, 0.0f, 0.0f});
    icon->spr_AP = Build::At(Build::Sprite(*icon->StatInfo, "spr_AP", "Icon_AP", 18, 18, 1), {-60, 0, 0});
    icon->spr_HP = Build::At(Build::Sprite(*icon->StatInfo, "spr_HP", "Icon_HP", 18, 18, 1), {6, 0, 0});
    icon->AttackInfo = UITools::AddChild(root, "AttackInfo");
    // Eight arrows around the unit, one per attack direction, pulsing while the attack is aimed.
    GameObject* arrows = UITools::AddChild(icon->AttackInfo, "AttackArrows");
    for (int32_t i = 0; i < 8; ++i) {
        // Directions are 45 degrees apart on a circle of radius 34, counted anticlockwise from the
        // right: arrow 0 lies at (34, 0), arrow 1 at about (24, 24) and arrow 2 at (0, 34). The
        // index in attackArrows is therefore the direction.
        const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
        auto* arrow = Build::At(Build::Sprite(*arrows, "Arrow" + std::to_string(i), "Icon_AttackArrow", 14, 14, 2),
                                {34.0f * std::cos(a), 34.0f * std::sin(a), 0.0f});
        arrow->gameObject()->SetActive(false);
        icon->attackArrows.push_back(arrow);
    }
    // The tween sits on the arrows' common parent, so one component pulses all eight. Scaling the
    // parent also moves them outwards, from 34 to 40.8 at the peak of 1.2. It starts disabled and
    // is switched by SetAttackArrowMove.
    icon->attackArrowTween = arrows->AddComponent<engine::ui::TweenScale>();
    icon->attackArrowTween->from = engine::Vector3::one();
    icon->attackArrowTween->to = {1.2f, 1.2f, 1.0f};
    icon->attackArrowTween->duration = 0.5f;
    icon->attackArrowTween->style = engine::ui::UITweener::Style::PingPong;
    icon->attackArrowTween->set_enabled(false);
    icon->BuffInfo = UITools::AddChild(root, "BuffInfo");
    icon->Grid_AttackBuff = UITools::AddChild(icon->BuffInfo, "Grid_AttackBuff");
    icon->Grid_AttackBuff->AddComponent<engine::ui::UIGrid>();
    icon->Grid_DefenceBuff = UITools::AddChild(icon->BuffInfo, "Grid_DefenceBuff");
    icon->Grid_DefenceBuff->AddComponent<engine::ui::UIGrid>();
    icon->ItemRestMark = Item_RestMark::Make(*root);
    icon->obj_TutoCharSkillEffect = UITools::AddChild(root, "obj_TutoCharSkillEffect");
    icon->obj_TutoCharSkillEffect->SetActive(false);
    icon->JobIcon = UITools::AddChild(root, "JobIcon");
    icon->JobIcon->transform()->set_localPosition({-40.0f, 30.0f, 0.0f});
    // The sprite has no name yet; SetChType supplies it when a unit is bound.
    icon->Sprite_JobIcon = Build::Sprite(*icon->JobIcon, "Sprite_JobIcon", "", 24, 24, 3);
    GameObject* ready = UITools::AddChild(root, "Btn_SkillReady");
    ready->transform()->set_localPosition({40.0f, 30.0f, 0.0f});
    icon->tex_SkillReady = Build::Texture(*ready, "tex_SkillReady", 28, 28, 3);
    icon->NormalObj = UITools::AddChild(root, "NormalObj");
    icon->BalloonObj = UITools::AddChild(root, "BalloonObj");
    icon->BalloonWord = UITools::AddChild(icon->BalloonObj, "BalloonWord");
    icon->Label_Word = Build::Label(*icon->BalloonWord, "Label_Word", "", 22, 260);
    icon->BalloonObj->SetActive(false);
    return icon;
}

// Maps a state's icon to the effect played before that icon appears. An empty result means there
// is no effect, and AddAbState then shows the icon at once.
std::string_view UI_Icon_Char::FireAbStateFx(std::string_view iconName) {
    if (iconName == "Icon_AttackStun") return "Fx_Stun_Buff";
    if (iconName == "Icon_AttackBurn") return "Fx_Burn_Buff";
    if (iconName == "Icon_AttackFreeze") return "Fx_Freeze_Buff";
    if (iconName == "Icon_AttackToxic") return "Fx_Toxic_Buff";
    if (iconName == "Icon_AttackSleep") return "Fx_Sleep_Buff";
    return "";
}

// With both cameras dropped, Place returns early, so the icon stays where it is until SetCamera
// finds them again.
void UI_Icon_Char::Delete() {
    _worldCam.reset();
    _guiCam.reset();
}

void UI_Icon_Char::SetCamera(bool isZ) {
    // Without a unit nothing changes, the stored isZ flag included, so target_T has to be set
    // before this call.
    if (!target_T) return;
    // The board camera is looked up by the layer of the unit's node and the HUD camera by the
    // icon's own layer. If the node is gone, the previous board camera is kept.
    if (GameObject* node = tUITartget.get()) _worldCam = UITools::FindCameraForLayer(node->layer());
    _isZDefault = isZ;
    _guiCam = UITools::FindCameraForLayer(gameObject()->layer());
}

void UI_Icon_Char::Disable() {
    Show(AttackInfo, false);
    Show(JobIcon, false);
    if (ItemRestMark) Show(ItemRestMark->gameObject(), false);
    Show(BuffInfo, false);
    Show(StatInfo, false);
}

// Carries the unit's position from the board camera to the HUD camera through viewport
// coordinates, which do not depend on either camera's size or place. A unit at viewport (0.5, 0.5)
// of the board camera lands in the middle of the HUD camera's view. With raise, the point is taken
// 0.5 higher and keeps the projected depth; otherwise z is fixed at 0.5.
void UI_Icon_Char::Place(bool raise) {
    GameObject* node = tUITartget.get();
    engine::Camera* world = _worldCam.get();
    engine::Camera* gui = _guiCam.get();
    if (!node || !world || !gui) return;
    engine::Vector3 p = node->transform()->position();
    if (raise) p.y += 0.5f;
    const engine::Vector3 onHud = gui->ViewportToWorldPoint(world->WorldToViewportPoint(p));
    transform()->set_position({onHud.x, onHud.y, raise ? onHud.z : 0.5f});
}

void UI_Icon_Char::SetUnitModel(GameObject* unitNode, const BattleCommon::BattleUnitInfo* unit) {
    // The order matters: SetCamera needs the unit and its node, and Place needs the cameras that
    // SetCamera finds.
    target_T = unit;
    tUITartget = unitNode;
    SetCamera(_isZDefault);
    Place(!_isZDefault);
    const BattleCommon::UnitCommonInfo* info = unit ? unit->CurrentInfo.get() : nullptr;
    // The skills are passed only when the whole chain of pointers to them exists. A unit without
    // an attack passes null, which SetChSkillUI logs as group 0.
    SetChSkillUI(info && info->Attack ? info->Attack->Skill.get() : nullptr,
                 info && info->UnitSkill ? info->UnitSkill->Skill.get() : nullptr, false, true);
    SetUnitModelMarks(unit);
}

void UI_Icon_Char::UpdateUnitSkillRestNum(BattleCommon::Skill::ActionTypeComponent kind, int32_t rest, bool init,
                                          int32_t max) {
    if (ItemRestMark) ItemRestMark->Init(kind, rest, init, max);
}

void UI_Icon_Char::SetChSkillUI(const BattleCommon::SkillCommonData* attack,
                                const BattleCommon::SkillCommonData* unitSkill, bool, bool initSkill) {
    if (initSkill) {
        // The rest mark is set up with the attack skill's action type, 0 as the current count and
        // its action value as the maximum, while the picture comes from the unit skill.
        if (attack) UpdateUnitSkillRestNum(attack->ActionTypeComponent(), 0, true, attack->ActionValue());
        if (unitSkill && unitSkill->skillData)
            SetUnitSkillTexture(battle_hud::SkillPicturesOf(unitSkill->skillData->ID).icon);
    }
    // The attack's first group row decides whether the unit can attack. If it is missing, the
    // method logs the group id and leaves the arrows and the AP display untouched.
    const BattleCommon::SkillAbStateGroupData* row =
        attack && attack->groupCommonData ? attack->groupCommonData->GetData(1) : nullptr;
    if (!row) {
        Debug::LogError("SetUnitModel SkillAbStateGroupID => " +
                        std::to_string(attack && attack->groupCommonData ? attack->groupCommonData->groupID : 0));
        return;
    }
    for (engine::ui::UISprite* arrow : attackArrows) Show(arrow->gameObject(), false);
    if (row->AttackDirection == 0) {
        // A unit that cannot attack shows no AP.
        if (APLabel) Show(APLabel->gameObject(), false);
        // Hiding this sprite also has an effect later: UpdateAP tests it and ignores new values
        // while it is off.
        if (spr_AP) Show(spr_AP->gameObject(), false);
    }
}

void UI_Icon_Char::SetUnitModelMarks(const BattleCommon::BattleUnitInfo* unit) {
    const BattleCommon::UnitCommonInfo* info = unit ? unit->CurrentInfo.get() : nullptr;
    if (!info) return;
    SetChType(static_cast<int32_t>(info->UnitData.JobType));
    BattleClient::GameLogic_Total* total = BattleClient::GameLogic_Total::Current();
    // The tables come from the running battle. Without one, or with an empty equipment slot, the
    // test below gives false and the ordinary AP and HP icons are used.
    const BattleCommon::IBattleTables* tables = total ? total->Setup().Tables.get() : nullptr;
    const auto exclusive = [tables](const std::shared_ptr<BattleCommon::EquipmentInfo>& e) {
        return e && tables && e->IsExclusiveItem(*tables);
    };
    SetExclusiveAP(exclusive(info->AttackEquip));
    SetExclusiveHP(exclusive(info->DefenceEquip));
}

void UI_Icon_Char::SetExclusiveAP(bool on) {
    if (spr_AP) spr_AP->set_spriteName(on ? "Icon_AP_Exclusive" : "Icon_AP");
}

void UI_Icon_Char::SetExclusiveHP(bool on) {
    if (spr_HP) spr_HP->set_spriteName(on ? "Icon_HP_Exclusive" : "Icon_HP");
}

void UI_Icon_Char::SetChType(int32_t jobType) {
    // Job type 0 skips the table lookup, and the icon name is then chosen from an empty row.
    const std::optional<UnitAttackTypeMetaData> row =
        jobType ? UnitDataBase::GetUnitAttackTypeMetaData(jobType) : std::nullopt;
    if (Sprite_JobIcon) Sprite_JobIcon->set_spriteName(UnitDataBase::GetJobIconName(row, false, true));
}

void UI_Icon_Char::SetUnitSkillTexture(const std::string& iconName) {
    if (!tex_SkillReady || iconName.empty()) return;
    battle_hud::ShowPicture(tex_SkillReady, "icon", iconName);
    // The name is recorded only if the sprite holds a texture after the call, so with no texture
    // at all skillReadyName keeps its old value.
    if (tex_SkillReady->mainTexture) skillReadyName = iconName;
}

void UI_Icon_Char::SetAttackArrowMove(bool move) {
    // Disabling the tween may stop it anywhere between 1 and 1.2, so the arrows' parent is put
    // back to scale 1 by hand.
    if (!move && !attackArrows.empty()) attackArrows.front()->transform()->parent()->set_localScale(engine::Vector3::one());
    if (attackArrowTween) attackArrowTween->set_enabled(move);
}

void UI_Icon_Char::SetAttackArrowDimd(bool dimmed, bool myTeam) {
    // The new sprite name is derived from the current one, and only for arrows that are switched
    // on. Hidden arrows keep the name they had.
    for (engine::ui::UISprite* arrow : attackArrows)
        if (arrow->gameObject()->activeSelf()) arrow->set_spriteName(CData::AttackArrow(arrow->spriteName(), dimmed, myTeam));
}

void UI_Icon_Char::ShowAttackInfoWithDelay(bool show, float delay) {
    StartCoroutine(ShowAttackInfoProc(show, delay));
}

engine::Routine UI_Icon_Char::ShowAttackInfoProc(bool show, float delay) {
    // A zero or negative delay skips the wait altogether.
    if (delay > 0) co_await engine::WaitForSeconds{delay};
    Show(AttackInfo, show);
}

void UI_Icon_Char::PassiveOn() {
    StartCoroutine(PassiveOnProc());
}

engine::Routine UI_Icon_Char::PassiveOnProc() {
    // The effect node is made on the first call and reused afterwards. Later calls switch it off
    // and on again instead of adding a second one.
    if (!changeNumObj) {
        GameObject* parent = ItemRestMark ? ItemRestMark->gameObject() : gameObject();
        const std::string key = "direction/" + std::string(CData::Fx_PassiveOn);
        // If no template is registered under the key, an empty node stands in, so changeNumObj is
        // set either way and the calls after this need no special case.
        changeNumObj = engine::Templates::Has(key) ? engine::Templates::Instantiate(key, parent->transform())
                                                   : UITools::AddChild(parent, std::string(CData::Fx_PassiveOn));
        changeNumObj->set_name(std::string(CData::Fx_PassiveOn));
    } else {
        Show(changeNumObj, false);
    }
    Show(changeNumObj, true);
    co_await engine::WaitForSeconds{CData::PassiveOnWaitTime};
}

void UI_Icon_Char::Update() {
    // The position is projected anew on each update, so the icon follows both the unit and the
    // camera. This always uses the unraised form, so the raised placement from SetUnitModel lasts
    // only until the next update.
    if (target_T) Place(false);
}

int32_t UI_Icon_Char::GetCurrentRestNumber(BattleCommon::Skill::ActionTypeComponent kind) const {
    return ItemRestMark ? ItemRestMark->GetCurrentRestNum(static_cast<int32_t>(kind)) : 0;
}

void UI_Icon_Char::SetActiveComponent(bool jobIcon, bool restMark) {
    Show(JobIcon, jobIcon);
    if (ItemRestMark) Show(ItemRestMark->gameObject(), restMark);
}

void UI_Icon_Char::SetActiveAuto(bool isAuto) {
    Show(NormalObj, !isAuto);
}

void UI_Icon_Char::UpdateHP(int64_t hp, bool animate, bool init) {
    if (!target_T || !HPLabel) return;
    // The old value has to be read before SetNumber replaces it, because the auto-battle panel is
    // given both. With 40 shown and -15 coming in, the panel receives 40 as before and 0 as the
    // new HP.
    const int64_t before = HPLabel->Value();
    if (hp < 0) hp = 0;
    HPLabel->SetNumber(hp, target_T, animate, init);
    HP = hp;
    if (UIAutoBattle* panel = UIAutoBattle::GetInst()) {
        // A unit without current info reports a maximum of 0 to the panel.
        const int64_t maxHp = target_T->CurrentInfo ? target_T->CurrentInfo->Stat().MaxHP() : 0;
        panel->SetHP(target_T->OriginID, before, hp, maxHp, false);
    }
}

void UI_Icon_Char::UpdateAP(int32_t ap, bool animate, bool init) {
    // The sprite's own switch is tested, not its parents'. A unit that cannot attack is skipped
    // and AP keeps its old value, but hiding the whole StatInfo through Disable does not block
    // updates.
    if (!target_T || !spr_AP || !spr_AP->gameObject()->activeSelf() || !APLabel) return;
    AP = ap;
    APLabel->SetNumber(ap, target_T, animate, init);
}

// Adds one state icon and returns its row, or null if the id is already on that side or the icon
// name is empty. Two icon names go to the defence grid and all others to the attack grid. For
// example, "Icon_AttackBurn" makes an attack row, plays "Fx_Burn_Buff" and shows its icon 0.6 s
// later, while "Icon_CoreShield" makes a defence row whose icon shows at once.
GameObject* UI_Icon_Char::AddAbState(int32_t abId, const std::string& iconName, int32_t shieldCount,
                                     Skill::AddOption kind) {
    const bool defence = iconName == "Icon_DefenseMode" || iconName == "Icon_CoreShield";
    GameObject* grid = defence ? Grid_DefenceBuff : Grid_AttackBuff;
    std::map<int32_t, GameObject*>& dict = defence ? DictDefenceBuff : DictAttackBuff;
    // Only the map of the chosen side is searched, so uniqueness holds per side and not across
    // both.
    if (dict.count(abId)) {
        Debug::LogError("[AddAbState] icon already key, abid : " + std::to_string(abId));
        return nullptr;
    }
    if (iconName.empty()) {
        Debug::LogError("[AddAbState] loadTexture is null.  actionName : " + iconName + "  abid : " +
                        std::to_string(abId));
        return nullptr;
    }
    GameObject* row = UITools::AddChild(grid, "ListItem_AttackBuff");
    auto* item = row->AddComponent<UIListItem_AttackBuff>();
    item->abId = abId;
    item->iconName = iconName;
    item->texIcon = UITools::AddChild(row, "texIcon");
    item->texIcon->SetActive(false);
    item->labelFont = Build::Label(*row, "labelFont", "", 18, 40);
    // Text and visibility are decided separately: a positive count on a defence icon fills the
    // label, while the kind of option decides whether the label is shown.
    if (defence && shieldCount > 0) item->labelFont->set_text(std::to_string(shieldCount));
    Show(item->labelFont->gameObject(), kind == Skill::AddOption::DefensePositionOfCount || kind == Skill::AddOption::Shield);
    // Depth falls by one with each icon added, so a newer icon lies below the older ones. Rejected
    // calls return earlier and use up no depth.
    item->depth = -addDepth;
    dict[abId] = row;
    UpdateAbStateGrid();
    ++addDepth;
    const std::string_view fx = FireAbStateFx(iconName);
    if (fx.empty()) {
        Show(item->texIcon, true);
    } else {
        const std::string key = "direction/" + std::string(fx);
        GameObject* effect = engine::Templates::Has(key) ? engine::Templates::Instantiate(key, grid->transform())
                                                         : UITools::AddChild(grid, std::string(fx));
        // The texture was switched off when it was created, so in this branch the coroutine is
        // what makes the icon appear.
        StartCoroutine(FireBuffIcon(effect, item->texIcon));
    }
    return row;
}

engine::Routine UI_Icon_Char::FireBuffIcon(GameObject* effect, GameObject* icon) {
    // The effect or the row can be destroyed during the wait. The references are resolved again
    // afterwards, where a raw pointer kept across the wait could dangle.
    engine::Ref<GameObject> fx(effect);
    engine::Ref<GameObject> shown(icon);
    co_await engine::WaitForSeconds{0.6f};
    if (GameObject* e = fx.get()) engine::Object::Destroy(e);
    if (GameObject* i = shown.get()) Show(i, true);
}

void UI_Icon_Char::UpdateAbStateCount(int32_t abId, int32_t count) {
    // The id alone does not tell the side, so both maps are searched, and an id present in both
    // has both labels changed. An unknown id is passed over silently.
    for (auto* dict : {&DictAttackBuff, &DictDefenceBuff}) {
        const auto it = dict->find(abId);
        if (it == dict->end() || !it->second) continue;
        if (auto* item = it->second->GetComponent<UIListItem_AttackBuff>())
            if (item->labelFont) item->labelFont->set_text(std::to_string(count));
    }
}

void UI_Icon_Char::RemoveAbState(int32_t abId) {
    // Erasing an id that a map does not hold does nothing, so the caller need not know the side.
    // Once erased, the id passes AddAbState's duplicate check again.
    DictAttackBuff.erase(abId);
    DictDefenceBuff.erase(abId);
    UpdateAbStateGrid();
}

void UI_Icon_Char::UpdateAbStateGrid() {
    // The new layout is requested through a flag on each grid and not carried out here.
    for (GameObject* grid : {Grid_AttackBuff, Grid_DefenceBuff})
        if (grid)
            if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->repositionNow = true;
}

void UI_Icon_Char::UnitSay(const std::string& word, int32_t blockId, float time) {
    if (Label_Word) Label_Word->set_text(word);
    Show(BalloonObj, true);
    if (BalloonWord) {
        engine::Transform* t = BalloonWord->transform();
        // The x offset must come before the y correction, since both constants set y to 0. For
        // block 1 the word first goes to (100, 0, 0), and the correction then keeps x and lowers y
        // to -50.
        if (blockId % 4 == 1) t->set_localPosition(kLeftBallonPos);
        if (blockId % 4 == 0) t->set_localPosition(kRightBallonPos);
        if (blockId % 5 == 1) {
            const engine::Vector3 p = t->localPosition();
            t->set_localPosition({p.x, kTopUnitBallonCorrectY, p.z});
        }
    }
    Invoke("UnitSayDisable", time);
}

UI_Icon_Char* UI_Icon_Char::Of(const BattleClient::Board::Model_Unit* unit) {
    // The unit holds its icon as a more general type, so the cast gives null for a different kind
    // of icon, as it does for a unit without one.
    return unit ? dynamic_cast<UI_Icon_Char*>(unit->headIcon()) : nullptr;
}

void UI_Icon_Char::SkillReadyOn(bool tutorialPointer) {
    // Without a rest mark nothing happens, and the tutorial pointer stays off as well.
    if (!ItemRestMark) return;
    ItemRestMark->SkillReadyOn();
    if (tutorialPointer && obj_TutoCharSkillEffect) obj_TutoCharSkillEffect->SetActive(true);
}

void UI_Icon_Char::SkillReadyOff(int32_t kind) {
    if (ItemRestMark) ItemRestMark->SkillReadyOff(kind);
}

// Runs when the time given to UnitSay is up, and hides the whole balloon, word included.
void UI_Icon_Char::UnitSayDisable() {
    Show(BalloonObj, false);
}
