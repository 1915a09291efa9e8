// Names the battle HUD panels share (their timings are the in-game option set's).
#pragma once

namespace BattleClient {

// The turn-end chip's clips.
inline constexpr const char* kTurnEndRotateMyName = "TurnChange_ToMe";
inline constexpr const char* kTurnEndRotateEnemyName = "TurnChange_ToEnemy";

}  // namespace BattleClient
