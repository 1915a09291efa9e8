// The guest login with a lobby tutorial step queued before the title touch ("guest-login-lobby-tutorial").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script GuestLoginLobbyTutorial();
}
