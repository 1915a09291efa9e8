#include "ui/widgets/UnitModels.h"
#include "ui/widgets/Anim_UV.h"

#include "core/CFunc.h"
#include "data/CostumeDataBase.h"
#include "data/ResourceLoader.h"
#include "data/UnitDataBase.h"
#include "diagnostics/Debug.h"
#include "story/UISemiCutScene.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIGameEndAskPopup.h"

namespace UnitModels {

std::string GetCostumeUnitMeshPath(int32_t unitId) {
    const qoTables* lt = RPro::LT();
    const int32_t worn = lt ? lt->EquipCostume(unitId) : 0;
    if (worn > 0)
        if (auto costume = CostumeDataBase::I().GetCostumeData(worn)) return costume->MeshName;
    auto unit = UnitDataBase::GetUnitMetaData(unitId);
    return unit ? unit->MeshName : std::string();
}

engine::GameObject* GetSpineMesh(std::string_view path, engine::GameObject* holder) {
    if (holder) Util::UI::DestoryChildren(holder->transform());
    if (path.empty()) return nullptr;
    engine::GameObject* model = ResourceLoader::LoadInst(CFunc::IsCharacterBundle(path) ? "charsp" : "mob", path);
    if (!model) {
        Debug::LogError("GetSpineMesh model missing : " + std::string(path));
        return nullptr;
    }
    if (holder) model->transform()->SetParent(holder->transform(), false);
    model->transform()->set_localPosition(engine::Vector3::zero());
    model->transform()->set_localScale(engine::Vector3::one());
    model->set_name(std::string(path));
    return model;
}

void SetCharHaveColor(engine::GameObject* model) {
    if (!model) {
        Debug::LogError("[SetCharHaveColor] MR is null");
        return;
    }
    for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true))
        if (r && r->sharedMaterial) r->sharedMaterial->SetVector("_Color", {1, 1, 1, 1});
}

engine::GameObject* LoadMyCostumeUnit(int32_t unitID, std::string_view path) {
    (void)unitID;
    const std::string_view group = CFunc::IsCharacterBundle(path) ? "character" : "mob";
    const GameAssetPtr asset = ResourceLoader::Load(group, path);
    if (!asset) {
        Debug::LogError("LoadMyCostumeUnit _unit == null :" + std::string(path));
        return nullptr;
    }
    if (asset->kind != GameAsset::Kind::Template) {
        Debug::LogWarning("Not Find Mesh => " + std::string(path));
        return nullptr;
    }
    return ResourceLoader::LoadInst(group, path);
}

engine::Vector3 GetCamViewportPos(const engine::Camera& camera1, const engine::Camera& camera2,
                                  engine::Vector3 position) {
    return camera2.ViewportToWorldPoint(camera1.WorldToViewportPoint(position));
}

void WireHooks() {
    UISemiCutScene::hooks().costumeMeshPath = GetCostumeUnitMeshPath;
    UISemiCutScene::hooks().setCharHaveColor = SetCharHaveColor;
    UIGameEndAskPopup::neighbours().createCharacter = GetSpineMesh;
    UIGameEndAskPopup::neighbours().playEmotion = [](engine::GameObject* model, std::string_view aniKey) {
        AnimationUtil::ChangeChEmotion(model, aniKey, aniKey, {}, true);
    };
}

}  // namespace UnitModels
