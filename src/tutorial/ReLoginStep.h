// The re-login step: the login reply kept at the last login is read again as a login (without
// touching the completed tutorials), then the chat is joined and the lobby asked for again.
#pragma once

#include <optional>

#include "net/SocketIOEvent.h"
#include "tutorial/TutorialSteps.h"

namespace Tutorial {

class ReLoginSequence : public TutorialSequence {
public:
    // The last login reply (kept by the login's reply handler).
    static inline std::optional<SocketIOEvent> BackupUserData;

    std::string_view Kind() const override { return "ReLoginSequence"; }
    void RunSequence() override;
};

}  // namespace Tutorial
