// Timings and constants of the battle HUD panels (a battle scene may override the timings).
#pragma once

#include <array>

namespace BattleClient {

struct HudOptions {
    // Waits of the card hand: after a card is dealt, after one is taken out.
    double SkillMyGetWaitTime = 1.5;
    double SkillMyRemoveWaitTime = 2.0;
    // The battle's normal game speed, restored when a battle ends.
    float DefaultTimeScale = 1.5f;
    // The engine time scales of the two game speeds: the normal one, then the fast one.
    std::array<float, 2> FastTimeScale{DefaultTimeScale, 3.0f};
    float TurnEndRotateSPSpeed = 1.0f;

    static HudOptions& Get() {
        static HudOptions options;
        return options;
    }
};

// The turn-end chip's clips.
inline constexpr const char* kTurnEndRotateMyName = "TurnChange_ToMe";
inline constexpr const char* kTurnEndRotateEnemyName = "TurnChange_ToEnemy";

}  // namespace BattleClient
