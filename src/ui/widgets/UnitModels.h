// Unit models for the views that show a figure: the model of a path loaded under a holder, the
// mesh path of a unit as the player dresses it, and the tint every shown model gets. Start-up
// wiring gives these to the cut scenes and the end-ask popup.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class Camera;
class GameObject;
}

namespace UnitModels {

// The unit's model path: the mesh of the costume the player's unit wears, else the unit's own.
std::string GetCostumeUnitMeshPath(int32_t unitId);
// The model of the path under the holder (its children removed first), at local position zero
// and scale one, named after the path; none (logged) when the model is missing.
engine::GameObject* GetSpineMesh(std::string_view path, engine::GameObject* holder);
// Every material of the model's renderers takes the default colour (owned or not: the tint does
// not depend on ownership).
void SetCharHaveColor(engine::GameObject* model);

// The 3D model of a template path: from "character" for a character path, from "mob" for a
// monster's, boss's or NPC's. A missing template logs an error, an asset that is no template a
// warning; both give none. The unit id is not read.
engine::GameObject* LoadMyCostumeUnit(int32_t unitID, std::string_view path);
// The world point camera2 shows where camera1 shows position (the depth carried over).
engine::Vector3 GetCamViewportPos(const engine::Camera& camera1, const engine::Camera& camera2,
                                  engine::Vector3 position);

void WireHooks();

}  // namespace UnitModels
