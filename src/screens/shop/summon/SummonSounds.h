// The summon presentations' sounds: the template's effect players (intro, flashes, result), each
// a qoPlaySound on a child of its own that plays its clip of the "sound" bundle once when
// called, and the summon music that replaces the lobby's while a presentation runs.
//
// Main thread only.
#pragma once

#include <string>

#include "sound/SoundManager.h"
#include "engine/GameObject.h"

class qoPlaySound;

namespace SummonSounds {

// The clip names of the templates' players.
inline constexpr const char* kIntro = "Fx_Gacha_Intro";
inline constexpr const char* kFlash = "Fx_Gacha_Flash";
inline constexpr const char* kFlashLegend = "Fx_Gacha_Flash_Legend";
inline constexpr const char* kSpellIntro = "Fx_Gacha_Spell_Intro";
inline constexpr const char* kResult = "Fx_Gacha_Result";

// A switched-off player of the clip under parent, started only by Play.
qoPlaySound* Make(engine::GameObject& parent, const std::string& name, const std::string& clip);
// Switches the player on and plays its clip (loaded on first use; a missing clip plays nothing).
void Play(qoPlaySound* sound);
// Silences the player (its object switched off; a one-shot already started runs out).
void Stop(qoPlaySound* sound);

// The summon music while a presentation runs: Enter remembers what played (once per showing)
// and starts Bgm_Summon; Leave plays the remembered music again.
class Music {
public:
    void Enter();
    void Leave();

private:
    bool entered_ = false;
    CM_SOUND before_ = CM_SOUND::BGM_TITLE;
};

}  // namespace SummonSounds
