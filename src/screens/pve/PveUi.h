// Small widget steps the PvE content screens share: the adventure screens' show, label and toast
// steps, the reward grid's rows, placing a marker at an object and the stand-in unit models.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/ItemTables.h"
#include "enums/ContentEnums.h"
#include "engine/Ref.h"
#include "screens/adventure/AdventureUi.h"

namespace engine {
class GameObject;
}

namespace PveUi {

using AdventureUi::SetText;
using AdventureUi::Show;
using AdventureUi::Toast;

// A message box of one button (the common popup) with the text of a key.
void MessageBox(std::string_view key);
// The localized text of a key used as a format with the arguments.
template <class... Args>
std::string Fmt(std::string_view key, const Args&... args);
// Empties the grid and shows one row per item: "type:id xN", "(received)" when taken already.
void FillRewards(engine::GameObject* grid, const std::vector<ItemData>& items, bool received);
// The same, then the running hot time's bonus and the collect events' drops of the content in
// front of them (greyed when extrasReceived).
void FillRewards(engine::GameObject* grid, const std::vector<ItemData>& items, bool received,
                 EUtil::EventDropBattleType extras, bool extrasReceived);
// The rows of a reward group (ItemDataBase.GetItemData).
std::vector<ItemData> RewardGroup(int32_t rewardGroupId);
// The shown name of a stage's enemy: a monster's from its monster row, else a unit's; empty
// when neither table knows it (never the bare id).
std::string EnemyName(int32_t unitId);
// A tower boss's skeletal model under pos (whose children and the previous objMesh go first),
// on the interface layer, tinted red; objMesh holds it (none when the monster has no model).
void SetBossMesh(engine::GameObject* pos, engine::Ref<engine::GameObject>& objMesh, int32_t monsterId);
// Parents the marker to the target at its origin.
void PlaceAt(engine::GameObject* marker, engine::GameObject* target);

}  // namespace PveUi

#include "data/qoLocalization.h"

template <class... Args>
std::string PveUi::Fmt(std::string_view key, const Args&... args) {
    return AdventureUi::Format(qoLocalization::Get(key), args...);
}
