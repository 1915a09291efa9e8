// The lobby's ways onto the world map: the world-map button (UIHud_Lobby.OnClick_MapOpen) and the
// next-chapter button (OnClick_MapOpenNext). Main thread only.
#pragma once

namespace AdventureEntry {

// The world map on the normal chapter, or, when the stage last played is a hard stage, the
// "hard:battleInfo" request whose reply opens the map in hard mode.
void OpenWorldMap();
// The chapter-clear presentation of the chapter the frontier has just left.
void OpenNextChapter();

}  // namespace AdventureEntry
