/*
 * Builds the selected unit's panel and fills it from battle data. BuildInto makes the whole tree,
 * records where the two detail cards stand and calls InitTrigger, which ties the press areas to
 * the cards and hides the main part. Initialize then takes a unit, replaces the figure, fills the
 * texts, job marks and skill card, and shows Obj last. The unit is kept as a plain pointer in
 * _unit, which the press handlers and InitializeDefault read later, so it has to outlive its
 * selection.
 */
#include "battle/hud/UISelectedChar.h"
#include "base/EnumNames.h"
#include "core/CFunc.h"

#include "battle/hud/HudSkillFace.h"
#include "battle/hud/UISkill_Info.h"
#include "battle/rules/BattleEnums.h"
#include "battle/rules/BattleUnitInfo.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "state/UnitFormulas.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITools.h"
#include "ui/figure/UnitModelAssets.h"
#include "ui/framework/InitSetting.h"
#include "ui/widgets/Anim_UV.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/widgets/UnitModels.h"

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UITools;

namespace {

// The figure's height above the name, in the HUD's units.
constexpr float kFigureHeight = 170.0f;

}  // namespace

UISelectedChar* UISelectedChar::BuildInto(GameObject& parent) {
    GameObject* root = UITools::AddChild(&parent, "UISelectedChar");
    root->transform()->set_localPosition({-500.0f, -200.0f, 0.0f});
    auto* p = root->AddComponent<UISelectedChar>();
    p->Obj = UITools::AddChild(root, "Obj");
    p->CharPos = UITools::AddChild(p->Obj.get(), "CharPos");
    p->charName = Build::Label(*p->Obj, "charName", "", 24, 200);
    p->charName->transform()->set_localPosition({0.0f, -70.0f, 0.0f});
    p->charLevel = Build::Label(*p->Obj, "charLevel", "", 20, 100);
    p->charLevel->transform()->set_localPosition({0.0f, -100.0f, 0.0f});
    // Two parallel rows of job marks: position i in both stands for job type i + 1, which SetChJob
    // relies on.
    for (int32_t i = 0; i < 5; ++i) {
        p->chTypes.push_back(UITools::AddChild(p->Obj.get(), "chType" + std::to_string(i + 1)));
        p->chTypes2.push_back(UITools::AddChild(p->Obj.get(), "chType2_" + std::to_string(i + 1)));
    }
    p->gUnitSKillGrade = UITools::AddChild(p->Obj.get(), "gUnitSKillGrade");
    p->gUnitSKillGrade->transform()->set_localPosition({120.0f, -112.0f, 0.0f});
    p->spr_UnitSkillGrade = Build::Sprite(*p->gUnitSKillGrade, "spr_Grade", "", 70, 14, 3);
    p->tex_Job = Build::Texture(*p->Obj, "tex_Job", 50, 50, 2);
    p->tex_Job->transform()->set_localPosition({-100.0f, -70.0f, 0.0f});
    p->tex_SkillIcon = Build::Texture(*p->Obj, "tex_SkillIcon", 60, 60, 2);
    p->tex_SkillIcon->transform()->set_localPosition({120.0f, -70.0f, 0.0f});
    p->UnitSkillGrade = Build::Sprite(*p->Obj, "UnitSkillGrade", "", 70, 70, 3);
    p->UnitSkillGrade->transform()->set_localPosition({120.0f, -70.0f, 0.0f});
    p->tex_TutoSkillIcon = Build::Texture(*p->Obj, "tex_TutoSkillIcon", 60, 60, 2);
    p->tex_TutoSkillIcon->transform()->set_localPosition({120.0f, -70.0f, 0.0f});
    p->gTutoSkillCharEffect = UITools::AddChild(p->Obj.get(), "gTutoSkillCharEffect");
    p->gTutoSkillCharEffect->SetActive(false);
    p->gTutoBG = UITools::AddChild(p->Obj.get(), "gTutoBG");
    p->gTutoBG->SetActive(false);
    p->Class_Info = UITools::AddChild(root, "Class_Info");
    p->Class_Info->SetActive(false);
    // How the job attacks and moves, shown while the job area is held: a framed card above the
    // figure, inside the screen's left edge, drawn over the board and its units' tags.
    p->Class_Info->transform()->set_localPosition({90.0f, 270.0f, 0.0f});
    Build::Panel(*p->Class_Info, 600);
    Build::Sprite(*p->Class_Info, "sprite_Frame", "popup_bg", 400, 110, -1);
    p->AttackDesc = Build::Label(*p->Class_Info, "AttackDesc", "", 20, 360);
    p->AttackDesc->transform()->set_localPosition({0.0f, 22.0f, 0.0f});
    p->MoveDesc = Build::Label(*p->Class_Info, "MoveDesc", "", 20, 360);
    p->MoveDesc->transform()->set_localPosition({0.0f, -22.0f, 0.0f});
    // The skill's card stands in the same place, for the skill icon held.
    p->skillInfo = UIBattleSkillInfo::Make(*root);
    p->Skill_Info = p->skillInfo->gameObject();
    p->Skill_Info->transform()->set_localPosition({90.0f, 270.0f, 0.0f});
    p->Skill_Info->SetActive(false);
    // The job and skill areas: details while pressed.
    p->classInfoHome = p->Class_Info->transform()->localPosition();
    p->skillInfoHome = p->Skill_Info->transform()->localPosition();
    auto* job = Build::Button(*p->Obj, "trigger_Class", "", 100, 60, 3)->gameObject()->AddComponent<UIPressTrigger>();
    p->trigger_Class = job->gameObject();
    // Each press area lies over the icon it explains.
    p->trigger_Class->transform()->set_localPosition(p->tex_Job->transform()->localPosition());
    auto* skill = Build::Button(*p->Obj, "trigger_Skill", "", 100, 60, 3)->gameObject()->AddComponent<UIPressTrigger>();
    p->trigger_Skill = skill->gameObject();
    p->trigger_Skill->transform()->set_localPosition(p->tex_SkillIcon->transform()->localPosition());
    // Comes last because it looks up the trigger objects made just above and finishes by hiding
    // Obj.
    p->InitTrigger();
    return p;
}

// The init flag keeps a second call from adding the handlers twice, which would run each of them
// twice per press. A missing trigger object is passed over.
void UISelectedChar::InitTrigger() {
    if (init) return;
    if (UIPressTrigger* skill = trigger_Skill ? trigger_Skill->GetComponent<UIPressTrigger>() : nullptr) {
        skill->onPress.push_back({this, &UISelectedChar::DisplaySkillOn});
        skill->onRelease.push_back({this, &UISelectedChar::DisplaySkillOff});
    }
    if (UIPressTrigger* job = trigger_Class ? trigger_Class->GetComponent<UIPressTrigger>() : nullptr) {
        job->onPress.push_back({this, &UISelectedChar::DisplayClassOn});
        job->onRelease.push_back({this, &UISelectedChar::DisplayClassOff});
    }
    Disable();
    init = true;
}

// The panel is hidden first and then handed to Destroy, so it is gone from the screen whatever the
// moment of its destruction. Another battle needs a new BuildInto.
void UISelectedChar::SetActive(bool bActive) {
    if (bActive) return;
    UISelectedChar* cur = GetInst();
    if (!cur) return;
    GameObject* go = cur->gameObject();
    if (go->activeSelf()) go->SetActive(false);
    engine::Object::Destroy(go);
}

// A living selection wins over the argument, which counts when nothing is selected yet or the
// selected unit has died. With neither, the panel stays as it is. Passing the current unit again
// costs nothing while the panel is shown, because Initialize returns early, and redraws it after
// Disable.
void UISelectedChar::InitializeDefault(const BattleCommon::BattleUnitInfo* unit) {
    if (_unit && !_unit->IsDie())
        Initialize(_unit);
    else if (unit)
        Initialize(unit);
}

// The unit's skeletal figure in the costume it wears in battle, placed for the battle's lower-left
// corner and posed without its props when the figure has that pose; an empty stand-in for a unit
// whose figure does not load.
GameObject* UISelectedChar::LoadFigure(const BattleCommon::BattleUnitInfo& unit) {
    GameObject* position = CharPos.get();
    if (!position) return nullptr;
    const BattleCommon::UnitCommonInfo* info = unit.CurrentInfo.get();
    const std::string path = info ? UnitModels::GetCostumeUnitMeshPath(info->UnitID, info->IsMonster, false, false,
                                                                      true, info->CostumeID)
                                  : std::string();
    GameObject* mesh = path.empty() ? nullptr : UnitAssets::LoadSkeletonUnit(path);
    if (!mesh) return UITools::AddChild(position, "Figure_" + std::to_string(unit.OriginID));
    // Attached without keeping its world placement, then set to zero offset and unit scale, so the
    // figure starts from CharPos before the battle corner's own setting and the height fit are
    // applied.
    mesh->transform()->SetParent(position->transform(), false);
    mesh->transform()->set_localPosition(engine::Vector3::zero());
    mesh->transform()->set_localScale(engine::Vector3::one());
    if (auto* setting = mesh->GetComponent<InitSetting>()) setting->SetUI(EUtil::RTexturePosType::UIBattleLeftDown);
    AnimationUtil::ChangeChEmotion(mesh, "Pose_RemoveObj", "Pose_RemoveObj", nullptr, true);
    UnitModels::SetCharHaveColor(mesh);
    UIFigureView::Show(mesh, kFigureHeight);
    return mesh;
}

void UISelectedChar::Initialize(const BattleCommon::BattleUnitInfo* unit) {
    // The same unit on a visible panel is not redrawn, which spares reloading the figure. A
    // changed level or grade therefore shows after the panel has been hidden with Disable or
    // another unit has been selected in between.
    if (unit && unit == _unit && Obj && Obj->activeSelf()) return;
    // Null clears the selection but leaves the drawn panel alone; from then on a press on the job
    // or skill area opens nothing.
    _unit = unit;
    if (!unit) return;
    // The separate skill description popup may still explain the previous unit's skill, so it
    // closes before the new unit is drawn.
    if (UISkill_Info* info = UISkill_Info::GetInst()) info->SetActiveFalse();
    _onPopup = false;
    // The figure: the unit's own, made again for every new unit.
    if (CharPos)
        while (CharPos->transform()->childCount() > 0)
            engine::Object::DestroyImmediate(CharPos->transform()->GetChild(0)->gameObject());
    // Catches a figure that no longer hangs under CharPos and so escaped the loop above.
    if (obj_Mesh) engine::Object::DestroyImmediate(obj_Mesh.get());
    obj_Mesh = LoadFigure(*unit);
    ++figureLoads;
    // Name, level, job, rarity and skill are read from the start info, while the grade comes from
    // the current info. Grade 0, also used when there is no current info, hides the gauge.
    const BattleCommon::UnitCommonInfo* start = unit->StartInfo.get();
    if (start) {
        if (charName) charName->set_text(qoLocalization::Get(start->UnitData.NameID));
        if (charLevel) charLevel->set_text("Lv." + std::to_string(start->Level));
        SetChJob(static_cast<int32_t>(start->UnitData.JobType));
        if (UnitSkillGrade)
            UnitSkillGrade->set_spriteName("Grade_Frame_" + base::EnumToString(battle_hud::UnitRarity(*start)));
        const int32_t grade = unit->CurrentInfo ? unit->CurrentInfo->Grade : 0;
        Show(gUnitSKillGrade, grade >= 1);
        if (grade >= 1) CFunc::SetStarGradeGauge(spr_UnitSkillGrade.get(), grade);
        if (skillInfo && start->UnitSkill) skillInfo->SetSkillInfo(start->UnitSkill->Skill.get(), unit, "None");
        // Each link of the chain may be absent; the picture is then looked up for skill ID 0.
        const auto* skill = start->UnitSkill && start->UnitSkill->Skill ? start->UnitSkill->Skill->skillData.get() : nullptr;
        skillIconName = battle_hud::SkillPicturesOf(skill ? skill->ID : 0).icon;
        battle_hud::ShowPicture(tex_SkillIcon.get(), "icon", skillIconName);
    }
    Show(Obj, true);
}

std::string UISelectedChar::JobIconName(int32_t jobType) {
    return UnitFormulas::GetJobTypeTextureName(static_cast<EUtil::UnitJobType>(jobType), false);
}

// Job type 3 switches on index 2 of both rows, "chType3" and "chType2_3", and switches the others
// off. Type 0 gives -1, which matches no index, so all marks go dark. A job without a table row
// empties both descriptions, so the previous unit's text does not remain.
void UISelectedChar::SetChJob(int32_t jobType) {
    jobIconName = JobIconName(jobType);
    battle_hud::ShowPicture(tex_Job.get(), "icon", jobIconName);
    const std::optional<UnitAttackTypeMetaData> row = UnitDataBase::GetUnitAttackTypeMetaData(jobType);
    if (AttackDesc) AttackDesc->set_text(row ? qoLocalization::Get(row->attackDesc) : std::string());
    if (MoveDesc) MoveDesc->set_text(row ? qoLocalization::Get(row->moveDesc) : std::string());
    for (std::size_t i = 0; i < chTypes.size(); ++i) {
        const bool on = static_cast<int32_t>(i) == jobType - 1;
        Show(chTypes[i], on);
        if (i < chTypes2.size()) Show(chTypes2[i], on);
    }
}

void UISelectedChar::PassiveEffectUseOn(bool on) {
    Show(trigger_Skill, on);
}

// Takes over the texture the skill icon holds at this moment, so it belongs after Initialize; a
// unit selected later does not change the copy.
void UISelectedChar::SetTutoChSkill() {
    if (tex_TutoSkillIcon && tex_SkillIcon) tex_TutoSkillIcon->mainTexture = tex_SkillIcon->mainTexture;
}

// Leaves _unit set, so InitializeDefault can bring the same unit back after a hide.
void UISelectedChar::Disable() {
    Show(Obj, false);
    _onPopup = false;
}

// Opening needs a selected unit, since the card holds that unit's skill. The release handler has
// no such condition and closes the card even if the selection was cleared while the area was held.
void UISelectedChar::DisplaySkillOn() {
    if (!_unit) return;
    Show(Skill_Info, true);
    _onPopup = true;
}

void UISelectedChar::DisplaySkillOff() {
    Show(Skill_Info, false);
    _onPopup = false;
}

void UISelectedChar::DisplayClassOn() {
    if (!_unit) return;
    _onPopup = true;
    Show(Class_Info, true);
}

void UISelectedChar::DisplayClassOff() {
    _onPopup = false;
    Show(Class_Info, false);
}

namespace {

// The offset is added to the recorded home, not to the current position. From a home of y = 270
// and a lift of 50 the card goes to 320, stays at 320 when lifted again, and returns to 270 when
// switched off.
void SelectedCharDetailsMove(engine::GameObject* details, const engine::Vector3& home, bool on, float addPosY) {
    if (!details) return;
    details->transform()->set_localPosition(on ? engine::Vector3{home.x, home.y + addPosY, home.z} : home);
}

// The details' own draw panel: it follows the HUD's until it is put on a layer of its own.
void SelectedCharDetailsLayer(engine::GameObject* details, bool change) {
    if (!details) return;
    auto* panel = details->GetComponent<engine::ui::UIPanel>();
    if (!panel) panel = Build::FollowingPanel(details->AddComponent<engine::ui::UIPanel>());
    panel->Pin();
    panel->sortingLayerName = change ? "UIPopupUpUP" : "UIPopupBase";
}

}  // namespace

void UISelectedChar::ClassPosChange(bool on, float addPosY) { SelectedCharDetailsMove(Class_Info.get(), classInfoHome, on, addPosY); }

void UISelectedChar::SkillPosChange(bool on, float addPosY) { SelectedCharDetailsMove(Skill_Info.get(), skillInfoHome, on, addPosY); }

void UISelectedChar::ClassDepthChange(bool change) { SelectedCharDetailsLayer(Class_Info.get(), change); }

void UISelectedChar::SkillDepthChange(bool change) { SelectedCharDetailsLayer(Skill_Info.get(), change); }
