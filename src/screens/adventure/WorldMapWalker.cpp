#include "screens/adventure/WorldMapWalker.h"

#include "data/ConfigDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/UnitDataBase.h"
#include "engine/ui/UIBuild.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/adventure/WorldMapWidgets.h"
#include "ui/figure/UnitFigure.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/widgets/UnitModels.h"

namespace WorldMapWalker {
namespace {

// The unit and costume the portrait shows.
struct Walker {
    int32_t unit = 0;
    int32_t costume = -1;
};
Walker PortraitWalker(int32_t portrait) {
    const auto initial = [] {
        return ConfigDataBase::HasInstance()
                   ? static_cast<int32_t>(ConfigDataBase::I().GetConfigData("INITIAL_PORTRAIT"))
                   : 0;
    };
    if (portrait < 1) return {initial(), -1};
    if (UnitDataBase::GetUnitMetaData(portrait)) return {portrait, -1};
    if (CostumeDataBase::HasInstance())
        if (const auto c = CostumeDataBase::I().GetCostumeData(portrait)) return {c->UnitID, c->ID};
    return {initial(), -1};
}

// The walker stands on its stage row at the mark's left edge, where it hides no stage number.
constexpr float kWalkerHeight = 96.0f;
const engine::Vector3 kWalkerFeet{-58.0f, -44.0f, 0.0f};

}  // namespace

std::string PortraitPath(int32_t portrait) {
    const Walker w = PortraitWalker(portrait);
    std::string path = UnitModels::GetCostumeUnitMeshPath(w.unit, false, false, true, w.costume > 0, w.costume);
    for (size_t at = path.find("Sp_"); at != std::string::npos; at = path.find("Sp_")) path.erase(at, 3);
    return path;
}

engine::Ref<engine::GameObject> StandOnRow(UIListItem_WorldMapStage* row, const std::string& path) {
    if (!row || !row->tex_SDChar) return {};
    AdventureUi::ClearChildren(row->tex_SDChar.get());
    // Without the model in the bundles (logged) a plain object of its name holds its place.
    engine::GameObject* figure = UnitModels::GetUnitMesh_(path, row->tex_SDChar.get());
    if (!figure) figure = engine::ui::Build::Child(row->tex_SDChar.get(), path);
    figure->transform()->set_localPosition(kWalkerFeet);
    UIFigureView::Show(figure, kWalkerHeight);
    return engine::Ref<engine::GameObject>(figure);
}

void PlayClip(engine::GameObject* model, const std::string& clip) {
    if (auto* f = model ? model->GetComponentInChildren<Figure::UnitFigure>(true) : nullptr) f->Play(clip);
}

}  // namespace WorldMapWalker
