#include "tutorial/ReLoginStep.h"

#include "core/Managers.h"
#include "diagnostics/Debug.h"
#include "net/SocketManager.h"

namespace Tutorial {

void ReLoginSequence::RunSequence() {
    TutorialSequence::RunSequence();
    SocketManager* socket = Managers::IsInstance() ? Managers::CurrentSocket() : nullptr;
    if (!socket || !BackupUserData) {
        Debug::LogWarning("[ReLoginSequence] no kept login reply or game server link; nothing read again");
        EndSequence();
        return;
    }
    const SocketIOEvent kept = *BackupUserData;
    BackupUserData.reset();
    socket->ReLogin_Tutorial(kept);
    socket->SendChatJoin(false);
    socket->SendLobby();
    Debug::Log("[ReLoginSequence] the kept login read again", DLogType::CONTENT);
    EndSequence();
}

}  // namespace Tutorial
