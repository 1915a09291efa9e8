// CFunc::Link: connection, scene-change and link flags.
// Process-wide, main thread only; CFunc::ResetAllForTests restores the initial values.
#pragma once

namespace CFunc {

struct LinkFlags {
    bool isConnecting = false;         // the game-server socket is connected
    bool isReConnecting = false;       // a reconnection is running
    bool IsReconnectLogin = false;     // the socket object was destroyed: no reconnection
    bool isStartLoadingReset = false;  // the start-loading scene set-up runs its reset
    bool IsFadeInFinished = false;     // the UI root's fade-in set-up ran in this scene
    bool IsUINotTouch = false;         // the lobby camera animates: the back key is ignored
    bool IsLobbyBattlePause = false;   // the lobby's background skirmish is paused
    bool isPermissionCheck = false;    // the player is told why the community page needs storage
};
extern LinkFlags Link;

}  // namespace CFunc
