// A content's banner texture and localized name by its battle slot mode, as the content lists
// and the unit rating board show them.
#pragma once

#include <string>

#include "enums/BattleClientEnums.h"
#include "engine/Texture.h"

namespace LobbyNavigation {

// The "image" asset of the content's banner; "" for a mode without one.
std::string ContentsTextureName(EUtil::BattleSlotMode mode);
// That asset as a texture; none for a mode without one.
engine::TexturePtr GetContentsTexture(EUtil::BattleSlotMode mode);
// The text of the content's name key; "" for a mode without one.
std::string GetContentsName(EUtil::BattleSlotMode mode);

}  // namespace LobbyNavigation
