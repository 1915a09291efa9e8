/*
 * Resolves a unit id to a mesh path, loads the model of a path and places, orders or tints it. The
 * loaders that take an id build the path with GetCostumeUnitMeshPath and ModelPath, then go on to
 * the path overload of the same name, which ends in Place. Nothing is kept between calls. The
 * colour functions write into the material a renderer points at, so another renderer holding the
 * same material changes with it.
 */
#include "ui/widgets/UnitModels.h"
#include "ui/widgets/Anim_UV.h"

#include "ui/figure/UnitModelAssets.h"
#include "core/CFunc.h"
#include "data/CostumeDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/ResourceLoader.h"
#include "data/UnitDataBase.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/SkeletonAnimation.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIGameEndAskPopup.h"

namespace UnitModels {

std::string GetCostumeUnitMeshPath(int32_t unitId) {
    // With idCheck false the trailing 0 is never read as a costume; only the worn one counts.
    return GetCostumeUnitMeshPath(unitId, false, false, true, false, 0);
}

std::string GetCostumeUnitMeshPath(int32_t unitId, bool isMonster, bool isSummon, bool costumeCheck, bool idCheck,
                                   int32_t costumeId) {
    // An unknown unit gives an empty path, which the path loaders answer with no model.
    auto unitMesh = [unitId] {
        auto unit = UnitDataBase::GetUnitMetaData(unitId);
        return unit ? unit->MeshName : std::string();
    };
    // A summoned unit shows as it comes, whatever costume is asked for.
    if (isSummon) return unitMesh();
    // Monsters never reach the costume code below, so costumeCheck and idCheck have no effect on
    // them.
    if (isMonster) {
        if (auto row = UnitFormulas::GetMonsterUnitModel(unitId)) return row->MeshName;
        Debug::LogError("[GetCostumeUnitMeshPath] Mesh null");
        return unitMesh();
    }
    int32_t costume = 0;
    // idCheck wins over costumeCheck: with both set and costumeId 0 the result is the unit's own
    // mesh, not the worn costume.
    if (idCheck) {
        costume = costumeId;
    } else if (costumeCheck) {
        const qoTables* lt = RPro::LT();
        costume = lt ? lt->EquipCostume(unitId) : 0;
    }
    // Both 0 and -1 stand for no costume; a costume id without a row also falls through to the
    // unit's own mesh.
    if (costume != 0 && costume != -1)
        if (auto row = CostumeDataBase::I().GetCostumeData(costume)) return row->MeshName;
    return unitMesh();
}

namespace {

// Places a new model under the holder as every model view expects it.
engine::GameObject* Place(engine::GameObject* model, std::string_view path, engine::GameObject* holder) {
    if (!model) return nullptr;
    // Parenting comes first, so the position and scale written next are relative to the holder and
    // replace whatever the template carried.
    if (holder) model->transform()->SetParent(holder->transform(), false);
    model->transform()->set_localPosition(engine::Vector3::zero());
    model->transform()->set_localScale(engine::Vector3::one());
    model->set_name(std::string(path));
    return model;
}

std::string ModelPath(std::string path, bool model) {
    // Each search resumes at the index just erased, so neighbours go too: "Sp_Sp_x" becomes "x",
    // and "a/Sp_b_Sp_c" becomes "a/b_c".
    if (model)
        for (size_t at = path.find("Sp_"); at != std::string::npos; at = path.find("Sp_", at)) path.erase(at, 3);
    return path;
}

}  // namespace

engine::GameObject* GetSkeletonMesh(std::string_view path, engine::GameObject* holder) {
    // The holder is cleared before the path is checked, so an empty path or a failed load leaves
    // it without a model.
    if (holder) Util::UI::DestoryChildren(holder->transform());
    return GetSkeletonMesh_(path, holder);
}

engine::GameObject* GetSkeletonMesh_(std::string_view path, engine::GameObject* holder) {
    if (path.empty()) return nullptr;
    return Place(UnitAssets::LoadSkeletonUnit(path), path, holder);
}

engine::GameObject* GetSkeletonMesh(int32_t unitID, engine::GameObject* holder, bool isOther, bool isMonster,
                                    bool isSummon, bool costumeCheck, bool model) {
    (void)isOther;
    return GetSkeletonMesh(ModelPath(GetCostumeUnitMeshPath(unitID, isMonster, isSummon, costumeCheck, false, 0), model),
                           holder);
}

engine::GameObject* GetSkeletonMesh_(int32_t unitID, engine::GameObject* holder, bool isOther, bool isMonster,
                                     bool isSummon, bool costumeCheck, bool model, bool idCheck, int32_t costumId) {
    (void)isOther;
    return GetSkeletonMesh_(
        ModelPath(GetCostumeUnitMeshPath(unitID, isMonster, isSummon, costumeCheck, idCheck, costumId), model), holder);
}

engine::GameObject* GetUnitMesh_(std::string_view path, engine::GameObject* holder) {
    if (path.empty()) return nullptr;
    return Place(UnitAssets::LoadUnit(path), path, holder);
}

void SetSkeletonOrderlayer(engine::GameObject* model, int32_t order, std::string_view layerName) {
    // The renderer is taken from the object that carries the skeleton; other renderers under the
    // model keep their order and layer.
    engine::SkeletonAnimation* skeleton = model ? model->GetComponentInChildren<engine::SkeletonAnimation>(true) : nullptr;
    engine::Renderer* renderer = skeleton ? skeleton->GetComponent<engine::Renderer>() : nullptr;
    if (!renderer) return;
    renderer->sortingOrder = order;
    renderer->sortingLayerName = std::string(layerName);
}

void SetCharHaveColor(engine::GameObject* model) {
    if (!model) {
        Debug::LogError("[SetCharHaveColor] MR is null");
        return;
    }
    // Unlike SetSkeletonOrderlayer this covers the renderers of the whole model; two that share a
    // material just write the same values twice.
    for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true)) {
        if (!r || !r->sharedMaterial) continue;
        r->sharedMaterial->shader = kSkeletonTintShader;
        r->sharedMaterial->SetVector("_Color", {CFunc::cDefault.r, CFunc::cDefault.g, CFunc::cDefault.b, CFunc::cDefault.a});
    }
}

void SetCharColor(engine::GameObject* model, std::string_view ColorName, engine::Color colour) {
    if (!model) {
        Debug::LogError("[SetCharHaveColor] MR is null");
        return;
    }
    for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true))
        if (r && r->sharedMaterial) r->sharedMaterial->SetVector(ColorName, {colour.r, colour.g, colour.b, colour.a});
}

// Works on renderers looked up earlier, so a repeated fade need not search the model again. An
// empty list does nothing and logs nothing.
void SetCharColor(const std::vector<engine::Ref<engine::Renderer>>& renderers, std::string_view ColorName,
                  engine::Color colour) {
    for (const auto& ref : renderers)
        if (engine::Renderer* r = ref.get(); r && r->sharedMaterial)
            r->sharedMaterial->SetVector(ColorName, {colour.r, colour.g, colour.b, colour.a});
}

engine::GameObject* LoadMyCostumeUnit(int32_t unitID, std::string_view path) {
    (void)unitID;
    const std::string_view group = CFunc::IsCharacterBundle(path) ? "character" : "mob";
    // This first load only checks that the path exists and is a template. The model itself comes
    // from LoadInst below, with the same group and path, and is neither parented nor renamed as
    // Place would do.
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
    // The viewport point is the common ground of both cameras: what lies in the middle of
    // camera1's view comes out in the middle of camera2's.
    return camera2.ViewportToWorldPoint(camera1.WorldToViewportPoint(position));
}

void WireHooks() {
    // The lambda picks the path overload that clears the parent first, so a new popup figure
    // replaces the previous one.
    UIGameEndAskPopup::neighbours().createCharacter = [](std::string_view path, engine::GameObject* parent) {
        return GetSkeletonMesh(path, parent);
    };
    UIGameEndAskPopup::neighbours().playEmotion = [](engine::GameObject* model, std::string_view aniKey) {
        AnimationUtil::ChangeChEmotion(model, aniKey, aniKey, {}, true);
    };
}

}  // namespace UnitModels
