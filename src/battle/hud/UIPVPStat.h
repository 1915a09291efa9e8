// The PvP statistics panel's timed show, which the game-start command waits for.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace BattleClient {

class UIPVPStat : public engine::MonoBehaviour {
public:
    float ShowCountTime = 2.0f;
    // Shows the panel and waits ShowCountTime; the panel stays shown afterwards.
    engine::Routine OnProc();
};

}  // namespace BattleClient
