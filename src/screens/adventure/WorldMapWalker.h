// The walking unit of the world map and the story map: the player's portrait unit, whose figure
// stands on the frontier's stage row and takes a step every few seconds. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"

class UIListItem_WorldMapStage;

namespace WorldMapWalker {

constexpr double kAnimateEvery = 5.0;  // seconds between two steps
constexpr double kStepTime = 3.0;      // seconds one step walks

// The model path of the portrait's unit (a portrait costume's, else the one the unit wears, the
// configured initial portrait for none), without "Sp_"; empty when the unit has no model.
std::string PortraitPath(int32_t portrait);
// The walker's figure on the row's stand (replacing what stood there); none without a stand.
engine::Ref<engine::GameObject> StandOnRow(UIListItem_WorldMapStage* row, const std::string& path);
// The figure's clip, when the model has a figure.
void PlayClip(engine::GameObject* model, const std::string& clip);

}  // namespace WorldMapWalker
