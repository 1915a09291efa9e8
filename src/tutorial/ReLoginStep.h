// The re-login step: the login reply kept at the last login is read again as a login (without
// touching the completed tutorials), then the chat is joined and the lobby asked for again. The
// lobby's reply loads the lobby scene anew, which replaces its screens: the step ends only when
// that lobby shows, so a following step's screen opens on the new lobby and is not swept away.
#pragma once

#include <optional>

#include "net/SocketIOEvent.h"
#include "tutorial/TutorialSteps.h"

namespace Tutorial {

class ReLoginSequence : public TutorialSequence {
public:
    // The lobby's reply and scene load stand behind the request spinner's limit at most.
    static constexpr float kLobbyReloadLimit = 30.0f;
    // The last login reply (kept by the login's reply handler).
    static inline std::optional<SocketIOEvent> BackupUserData;
    // Set between the lobby request and the new lobby's show.
    bool awaitingLobby = false;

    std::string_view Kind() const override { return "ReLoginSequence"; }
    void RunSequence() override;
    // The lobby has shown (the game's lobby-shown report): the step ends if it asked for one.
    void LobbyShown();
};

}  // namespace Tutorial
