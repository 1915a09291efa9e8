#include "battle/hud/UnitSkillCutIns.h"

#include <string>

#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/SkillModels.h"
#include "data/qoLocalization.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/figure/UnitModelAssets.h"
#include "ui/widgets/Anim_UV.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/widgets/UnitModels.h"
#include "diagnostics/Debug.h"

using engine::GameObject;
using engine::ui::Build;

namespace BattleClient {

namespace {

constexpr int32_t kCutSceneLayer = 6;
// The figure's height in the cut-in's own units: it fills the band beside the skill's name.
constexpr float kFigureHeight = 260.0f;
// The band spans the figure, feet to head, with a little room above and below.
constexpr int32_t kBandWidth = 1280;  // the HUD's width
constexpr int32_t kBandHeight = 320;
constexpr float kBandCentre = 10.0f;

template <class T>
void BuildCutScene(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 40);
    auto* panel = root.AddComponent<T>();
    panel->obj_CutScene = Build::Child(root, "obj_CutScene");
    panel->obj_Bg = Build::Child(root, "obj_Bg");
    // The band the cut-in plays in: a dark strip across the screen, edged above and below, so the
    // figure and the names read over whatever the board shows under them.
    engine::ui::UISprite* band = Build::Sprite(panel->obj_Bg.get(), "spr_Band", "blank", kBandWidth, kBandHeight, 0);
    band->set_color(engine::Color(0.05f, 0.06f, 0.12f, 0.78f));
    Build::At(band, {0.0f, kBandCentre, 0.0f});
    for (const float edge : {kBandCentre + kBandHeight / 2.0f, kBandCentre - kBandHeight / 2.0f}) {
        engine::ui::UISprite* line = Build::Sprite(panel->obj_CutScene.get(), "spr_Edge", "blank", kBandWidth, 4, 1);
        line->set_color(engine::Color(0.94f, 0.78f, 0.33f, 1.0f));
        Build::At(line, {0.0f, edge, 0.0f});
    }
    // The figure stands left of the centre, the skill's name and the unit's under it to its right.
    panel->tr_CharPosition = Build::Child(panel->obj_CutScene.get(), "tr_CharPosition");
    panel->tr_CharPosition->transform()->set_localPosition({-260.0f, -120.0f, 0.0f});
    panel->label_SkillName = Build::At(Build::Label(panel->obj_CutScene.get(), "label_SkillName", "", 40), {180.0f, 30.0f, 0.0f});
    panel->label_CharName = Build::At(Build::Label(panel->obj_CutScene.get(), "label_CharName", "", 26), {180.0f, -30.0f, 0.0f});
    panel->label_SkillName->set_depth(2);
    panel->label_CharName->set_depth(2);
    panel->label_SkillName->set_color(engine::Color(1.0f, 0.9f, 0.55f, 1.0f));
}

TOV_UI_BUILTIN_TEMPLATE(UIBattleCutscene_Mine, "battle/UIBattleCutscene_Mine", BuildCutScene<UIBattleCutScene_Mine>);
TOV_UI_BUILTIN_TEMPLATE(UIBattleCutscene_Enemy, "battle/UIBattleCutscene_Enemy",
                        BuildCutScene<UIBattleCutScene_Enemy>);

void SetLayerBelow(engine::Transform* node, int32_t layer) {
    for (int32_t i = 0; i < node->childCount(); ++i) {
        engine::Transform* child = node->GetChild(i);
        child->gameObject()->set_layer(layer);
        SetLayerBelow(child, layer);
    }
}

}  // namespace

template <class T>
T* UIBattleCutSceneBase<T>::MakeFrom(std::string_view templateName, std::string_view objectName) {
    const std::string resolved = UIFrameworkHooks::ResolveTemplate("battle", templateName);
    GameObject* go = resolved.empty() ? nullptr : engine::Object::Instantiate(resolved);
    if (!go) return nullptr;
    go->set_name(std::string(objectName));
    SceneUI::UIBattleAttach(go);
    // A scene without a battle camera node: the cut-in hangs under the HUD's battle node, as the
    // battle's other panels do, so that it is drawn in the HUD's units rather than the world's.
    UI* ui = UI::Inst();
    if (!go->transform()->parent() && ui && ui->tUIBattle) go->transform()->SetParent(ui->tUIBattle->transform(), false);
    go->transform()->set_localPosition(engine::Vector3::zero());
    go->transform()->set_localScale(engine::Vector3::one());
    // A template without the panel's component would leave a nameless object under the HUD.
    T* panel = BattlePanel<T>::GetInst();
    if (!panel) engine::Object::Destroy(go);
    return panel;
}

UIBattleCutScene_Mine* UIBattleCutScene_Mine::Create() {
    return MakeFrom("UIBattleCutscene_Mine", "UIBattleCutScene_Mine");
}

UIBattleCutScene_Enemy* UIBattleCutScene_Enemy::Create() {
    return MakeFrom("UIBattleCutscene_Enemy", "UIBattleCutScene_Enemy");
}

template <class T>
void UIBattleCutSceneBase<T>::UnitSkill_Start(const BattleCommon::SkillCommonData* skill,
                                              const BattleCommon::BattleUnitInfo& unit) {
    const BattleCommon::UnitCommonInfo* info = unit.CurrentInfo.get();
    if (auto* name = label_SkillName.get())
        name->set_text(skill && skill->skillData ? qoLocalization::Get(skill->skillData->NameID) : std::string());
    if (auto* name = label_CharName.get()) name->set_text(info ? qoLocalization::Get(info->UnitData.NameID) : "");
    if (GameObject* old = obj_Mesh.get()) engine::Object::DestroyImmediate(old);
    GameObject* position = tr_CharPosition.get();
    if (!position || !info) return;
    if constexpr (T::kMine) {
        while (position->transform()->childCount() > 0)
            engine::Object::DestroyImmediate(position->transform()->GetChild(0)->gameObject());
    }
    // The unit's skeletal figure in the costume it wears in battle.
    const std::string path =
        UnitModels::GetCostumeUnitMeshPath(info->UnitID, info->IsMonster, false, false, true, info->CostumeID);
    GameObject* mesh = path.empty() ? nullptr : UnitAssets::LoadSkeletonUnit(path);
    if (!mesh) {
        Debug::Log("[UnitSkill_Start] no model for unit " + std::to_string(info->UnitID) + ": " + path, DLogType::Log);
        return;
    }
    if constexpr (!T::kMine) UnitModels::SetCharHaveColor(mesh);
    mesh->transform()->SetParent(position->transform(), false);
    mesh->transform()->set_localPosition(engine::Vector3::zero());
    mesh->transform()->set_localScale(engine::Vector3::one());
    UnitModels::SetSkeletonOrderlayer(mesh, 3, "Default");
    UIFigureView::Show(mesh, kFigureHeight);
    obj_Mesh = mesh;
    SetLayerBelow(position->transform(), kCutSceneLayer);
    this->StopCoroutine(pose_);
    pose_ = this->StartCoroutine(PoseRoutine());
}

template <class T>
engine::Routine UIBattleCutSceneBase<T>::PoseRoutine() {
    co_await engine::WaitForSeconds{IdleAniWait};
    if (GameObject* mesh = obj_Mesh.get()) AnimationUtil::PlayPoseThenIdle(mesh, "Pose_Touch");
}

template <class T>
void UIBattleCutSceneBase<T>::OnDestroy() {
    if (GameObject* mesh = obj_Mesh.get()) engine::Object::DestroyImmediate(mesh);
}

template class UIBattleCutSceneBase<UIBattleCutScene_Mine>;
template class UIBattleCutSceneBase<UIBattleCutScene_Enemy>;

}  // namespace BattleClient
