// What other screens open of the adventure screens, declared without the screens' own headers: the
// lobby and the screens below it call these without including the adventure screens (whose sources
// include the screens they open), so no circle of includes runs through the folders. Each is
// defined in the opened screen's own source.
#pragma once

#include <cstdint>

#include "engine/Ref.h"

class UIListItem_CostumeStory;
class UIListItem_Storylist;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The world map (AdventureEntry::OpenWorldMap).
void OpenAdventureWorldMap();
// The next chapter's map (AdventureEntry::OpenNextChapter).
void OpenAdventureNextChapter();
// The mode choice (UIMode's template) built under the parent.
void InstantiateUIMode(engine::Transform* parent);
// The world map screen shown again for a story stage the player comes back from
// (UIWorldMap::SetActive, then its Initialize of the stage to retry).
void ShowUIWorldMapFor(int32_t retryPveId);
// The mode choice rebuilt from the user's state (UIMode::Initialize, then its sub-story mode).
void RefreshUIMode();
// The mode choice shown again.
void ShowUIMode();
// The character story screen's costume strip selects the row's portrait: false when that screen
// is not up.
bool SelectStorymodeCostumeStory(UIListItem_CostumeStory* row);
// A unit's story row (UIListItem_Storylist) made under the grid, and filled for a unit.
void MakeUnitStoryList(engine::Ref<UIListItem_Storylist>& into, engine::GameObject* grid);
void InitUnitStoryList(const engine::Ref<UIListItem_Storylist>& row, int32_t unitId);
