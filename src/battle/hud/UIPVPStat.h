// The PvP stat banner of the battle HUD: shown at the start of the PvP modes whose unit stats are
// revised; the start waits on it. It lives in the battle HUD template (BuildInto makes it there).
#pragma once

#include "battle/hud/BattlePanel.h"
#include "engine/Routine.h"

class UIPVPStat : public BattlePanel<UIPVPStat> {
public:
    float ShowCountTime = 2.5f;

    static UIPVPStat* BuildInto(engine::GameObject& parent);
    // Shows the banner and waits ShowCountTime; the banner stays shown.
    engine::Routine OnProc();
    // Starts OnProc on the banner (shown first, so the routine can run).
    engine::Coroutine Play();
};
