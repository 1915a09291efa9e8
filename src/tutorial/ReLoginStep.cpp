#include "tutorial/ReLoginStep.h"

#include <algorithm>

#include "diagnostics/Debug.h"
#include "net/SocketManager.h"

namespace Tutorial {

void ReLoginSequence::RunSequence() {
    TutorialSequence::RunSequence();
    awaitingLobby = false;
    SocketManager* socket = SocketManager::Current();
    if (!socket || !BackupUserData) {
        Debug::LogWarning("[ReLoginSequence] no kept login reply or game server link; nothing read again");
        EndSequence();
        return;
    }
    const SocketIOEvent kept = *BackupUserData;
    BackupUserData.reset();
    // A lobby shown before this request is not the one it asks for.
    if (TutorialGroup* g = Group())
        g->waitActions.erase(std::remove(g->waitActions.begin(), g->waitActions.end(), WaitAction::LobbyMode),
                             g->waitActions.end());
    awaitingLobby = true;
    socket->ReLogin_Tutorial(kept);
    socket->SendChatJoin(false);
    socket->SendLobby();
    Debug::Log("[ReLoginSequence] the kept login read again", DLogType::CONTENT);
    // A refused or lost lobby reply shows its own message; the tutorial goes on after the limit.
    StartWatchdog(kLobbyReloadLimit, "the lobby asked for again has not shown");
}

void ReLoginSequence::LobbyShown() {
    if (!awaitingLobby || isEndSequence) return;
    awaitingLobby = false;
    Debug::Log("[ReLoginSequence] the lobby asked for has shown", DLogType::CONTENT);
    EndSequence();
}

}  // namespace Tutorial
