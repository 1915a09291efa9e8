// CFunc::ScreenState: hand-over and screen-state flags.
// Process-wide, main thread only; CFunc::ResetAllForTests restores the initial values.
#pragma once

#include <cstdint>
#include <vector>

namespace CFunc {

struct ScreenFlags {
    bool IsSlotPlay = false;             // a slot machine's reel runs: the back key does nothing
    bool IsFormationChange = false;      // the lobby character panel rebuilds itself
    bool IsLobbyCharOpen = true;         // the lobby's character list is shown
    bool IsCameraAni = false;            // the lobby camera animates
    bool SkillAnimation = false;         // the next card skill first plays the skill video
    bool IsBattleVideoPlay = false;      // that video plays
    bool isCutSceneActive = false;       // a skill cut-in shows
    std::vector<int32_t> checkAddskill;  // skill ids already described in one description
    float ParticleSpeed = 1.0f;          // simulation speed of the particle systems of played effects
    int64_t VibrateTime = 10;            // vibration length in milliseconds
};
extern ScreenFlags ScreenState;

}  // namespace CFunc
