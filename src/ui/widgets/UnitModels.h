// Unit models for the views that show a figure: the skeleton or 3D model of a unit or a path
// loaded under a holder, the mesh path of a unit as the player dresses it, its drawing order and
// the tint every shown model gets. Start-up wiring gives these to the cut scenes and the end-ask
// popup.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Camera;
class GameObject;
class Renderer;
}

namespace UnitModels {

// The unit's model path: the mesh of the costume the player's unit wears, else the unit's own.
std::string GetCostumeUnitMeshPath(int32_t unitId);
// The model path to show: a summoned unit's own row; a monster's from the unit row shown for it
// (the unit row's, logged, when it has none); else the given costume's (idCheck with a costume
// id other than 0 and -1) or the worn one's (costumeCheck), else the unit row's.
std::string GetCostumeUnitMeshPath(int32_t unitId, bool isMonster, bool isSummon, bool costumeCheck, bool idCheck,
                                   int32_t costumeId);

// The skeleton model of the path under the holder at local position zero and scale one, named
// after the path; none (logged) when the model is missing. GetSkeletonMesh removes the holder's
// children first, GetSkeletonMesh_ keeps them.
engine::GameObject* GetSkeletonMesh(std::string_view path, engine::GameObject* holder);
engine::GameObject* GetSkeletonMesh_(std::string_view path, engine::GameObject* holder);
// The same by unit: the path of GetCostumeUnitMeshPath (the worn costume, or with idCheck the
// given one), without "Sp_" when model is set. isOther is not read.
engine::GameObject* GetSkeletonMesh(int32_t unitID, engine::GameObject* holder, bool isOther, bool isMonster,
                                    bool isSummon, bool costumeCheck, bool model);
engine::GameObject* GetSkeletonMesh_(int32_t unitID, engine::GameObject* holder, bool isOther, bool isMonster,
                                     bool isSummon, bool costumeCheck, bool model, bool idCheck, int32_t costumId);
// The 3D model of the path under the holder, placed and named as the skeleton ones; the holder's
// other children stay.
engine::GameObject* GetUnitMesh_(std::string_view path, engine::GameObject* holder);
// The renderer of the model's skeleton takes the sorting order and layer; a model without a
// skeleton changes nothing.
void SetSkeletonOrderlayer(engine::GameObject* model, int32_t order, std::string_view layerName);
// The skeleton runtime's tint shader, which draws a model's outline and its colour properties.
inline constexpr const char* kSkeletonTintShader = "Spine/Skeleton Tint";
// Every material of the model's renderers takes the tint shader (every view shows its models
// outlined) and the default colour (owned or not: the tint does not depend on ownership).
void SetCharHaveColor(engine::GameObject* model);
// The named colour property (the tint "_Color", the dark colour "_Black") of every material of
// the model's renderers, or of the renderers kept from one; the presentations fade models by it.
// No model logs an error and changes nothing; a renderer gone or without a material is passed over.
void SetCharColor(engine::GameObject* model, std::string_view ColorName, engine::Color colour);
void SetCharColor(const std::vector<engine::Ref<engine::Renderer>>& renderers, std::string_view ColorName,
                  engine::Color colour);

// The 3D model of a template path: from "character" for a character path, from "mob" for a
// monster's, boss's or NPC's. A missing template logs an error, an asset that is no template a
// warning; both give none. The unit id is not read.
engine::GameObject* LoadMyCostumeUnit(int32_t unitID, std::string_view path);
// The world point camera2 shows where camera1 shows position (the depth carried over).
engine::Vector3 GetCamViewportPos(const engine::Camera& camera1, const engine::Camera& camera2,
                                  engine::Vector3 position);

void WireHooks();

}  // namespace UnitModels
