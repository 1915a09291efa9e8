// What other screens open of the battle content screens, declared without the screens' own headers:
// the lobby and the screens below it call these without including the battle content screens (whose
// sources include the screens they open), so no circle of includes runs through the folders. Each
// is defined in the opened screen's own source.
#pragma once

// The mission of god from the lobby (UIMissionOfGodPopup::OpenFromLobby): whether it opened.
bool OpenMissionOfGodFromLobby();
