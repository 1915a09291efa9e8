/*
 * Turns a unit or monster into a model name and that name into a new object. GetBattleUnitMeshPath
 * reads the name from the data tables; LoadUnit and LoadSkeletonUnit choose a bundle category and
 * hand over to Load, which joins two independent sources, the bundled template and the drawn
 * figure. Either one is enough, and null comes back only when both are absent.
 */
#include "ui/figure/UnitModelAssets.h"

#include "ui/figure/UnitFigure.h"
#include "battle/rules/BattleUnitInfo.h"
#include "core/CFunc.h"
#include "data/CostumeDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/ResourceLoader.h"
#include "data/UnitDataBase.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"

namespace UnitAssets {

namespace {

engine::GameObject* Load(std::string_view category, std::string_view path) {
    const std::string name(path);
    engine::GameObject* model = nullptr;
    if (!name.empty() && ResourceLoader::Has(category, name)) {
        GameAssetPtr asset = ResourceLoader::Load(category, name);
        // An asset of another kind is passed over without a warning, since a figure may still
        // serve.
        if (asset && asset->kind == GameAsset::Kind::Template) {
            model = ResourceLoader::LoadInst(category, name);
            if (!model) Debug::LogWarning("Not Find Mesh => " + name);
        }
    }
    // A figure is named after the model without the skeleton prefix: the skeleton and the 3D model
    // of a unit share it.
    std::string figureName = name;
    // The search resumes at the erased position, so prefixes standing side by side all go:
    // "Sp_Char_1002" becomes "Char_1002".
    for (size_t at = figureName.find("Sp_"); at != std::string::npos; at = figureName.find("Sp_", at))
        figureName.erase(at, 3);
    std::shared_ptr<const Figure::FigureModel> figure = Figure::LoadFigureModel(figureName);
    if (!model && !figure) {
        Debug::LogWarning("Not Find AseetBundle Object => " + name);
        return nullptr;
    }
    // With a figure alone, a bare object carries it.
    if (!model) model = engine::GameObject::Create(name);
    if (figure) {
        // A template may already hold the component; reusing it avoids two figures on one object.
        auto* f = model->GetComponent<Figure::UnitFigure>();
        if (!f) f = model->AddComponent<Figure::UnitFigure>();
        f->SetModel(std::move(figure));
    }
    return model;
}

}  // namespace

std::string GetBattleUnitMeshPath(const BattleCommon::UnitCommonInfo& unit) {
    if (unit.IsMonster) {
        auto monster = MonsterDataBase::I().GetAIUnitStatData(unit.UnitID);
        return monster ? monster->UnitData.MeshName : std::string();
    }
    auto own = [&] {
        auto row = UnitDataBase::GetUnitMetaData(unit.UnitID);
        return row ? row->MeshName : std::string();
    };
    if (unit.CostumeID < 1) return own();
    auto costume = CostumeDataBase::I().GetCostumeData(unit.CostumeID);
    return costume ? costume->MeshName : own();
}

engine::GameObject* LoadUnit(std::string_view path) {
    return Load(CFunc::IsCharacterBundle(path) ? "character" : "mob", path);
}

engine::GameObject* LoadSkeletonUnit(std::string_view path) {
    return Load(CFunc::IsCharacterBundle(path) ? "charsp" : "mob", path);
}

}  // namespace UnitAssets
