// What the battle's pause panel asks of a running real-time battle (which has no turn client):
// the real-time scene's root answers it and records itself as its battle is made.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace BattleClient {

class RealTimePause {
public:
    virtual ~RealTimePause() = default;
    virtual void SetPause(bool pause) = 0;
    // Paused by a screen over the battle (the pause panel among them).
    virtual bool ScreenPaused() const = 0;
    // Its end has been sent to the game server.
    virtual bool EndSent() const = 0;
    // Given up: the battle runs on to send its end, lost.
    virtual void GiveUp() = 0;

    // The running one; null once its scene is gone.
    static RealTimePause* Running() { return dynamic_cast<RealTimePause*>(running.get()); }
    static inline engine::Ref<engine::MonoBehaviour> running;
};

}  // namespace BattleClient
