// The battle's unit models from the bundles: the model name of a battle unit or monster, and a
// new instance of a model by that name. A model is the object template of its category when the
// bundles hold one, with the unit's drawn figure (Figure::UnitFigure) on it when its figure
// description is shipped; either alone serves.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace BattleCommon {
class UnitCommonInfo;
}

namespace UnitAssets {

// A monster takes its monster row's model name (empty without the row); a unit without a
// costume (id below 1) its own row's; a unit in costume the costume row's (its own row's when
// the costume row is absent).
std::string GetBattleUnitMeshPath(const BattleCommon::UnitCommonInfo& unit);

// A new instance of the model: from "character" (LoadUnit) or "charsp" (LoadSkeletonUnit) for a
// character's name, from "mob" for a monster's, boss's or NPC's. None, with the warning
// "Not Find AseetBundle Object => " and the path, when the bundles hold neither a template nor
// a figure of that name.
engine::GameObject* LoadUnit(std::string_view path);
engine::GameObject* LoadSkeletonUnit(std::string_view path);

}  // namespace UnitAssets
