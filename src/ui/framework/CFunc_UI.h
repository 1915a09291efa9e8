// The CFunc helpers that read the UI root: the arena grade pictures, the language switch that
// reselects the font, and the cut-scene answer the rooms below the UI ask for. Main thread only.
#pragma once

#include <cstdint>

#include "engine/Device.h"
#include "engine/Texture.h"

namespace CFunc {

// "Img_Ingame_Bg_" and the grade in three digits ("Img_Ingame_Bg_001" when that does not load).
engine::TexturePtr GetBattleArenaGradeBgTexture(int32_t g);
engine::TexturePtr GetBattleArenaGradeTexture(int32_t g);  // "Img_Ingame_Block_00" + g
engine::TexturePtr GetArenaGradeTexture(int32_t g);        // "ArenaGrade_00" + g

// Stores the language ("UserLanguage"), switches the texts and the network language, and
// selects the font; setSelectlanguage also sets Selectlanguage.
void ApplyUserLanguage(engine::SystemLanguage language, bool setSelectlanguage);

// CutSceneOpenSource to the framework's cut-scene hook; the app calls it where it wires the framework.
void BindUI();

}  // namespace CFunc
