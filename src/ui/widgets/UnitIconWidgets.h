// The widget fillers of the unit formulas: a player portrait into a texture, the engrave mark of
// a skill, an item's icon texture, and start-up wiring of the hooks lower layers draw with (item
// sprites of the reward rows, portraits of the account screens and the lobby HUD, unit voice
// lines). The names come from UnitFormulas; these only load and set.
#pragma once

#include <cstdint>
#include <string>

#include "core/enums/ItemEnums.h"
#include "engine/Texture.h"

namespace engine {
class GameObject;
namespace ui {
class UITexture;
}
}  // namespace engine

namespace UnitIconWidgets {

// The portrait's icon into the texture; a portrait that is neither a unit nor a costume, or an
// icon that is missing (logged in red), leaves the texture as it was. True when set.
bool SetPortraitIcon(engine::ui::UITexture* tex, int32_t portrait, bool isDis);
// The engrave mark: shown with its icon from 1 on, hidden at 0.
void SetSkillImprinting(engine::GameObject* obj, engine::ui::UITexture* tex, int32_t engrave, bool dis);
// An item's icon texture (unit and spell pieces, boxes, equipment); none for other types.
engine::TexturePtr GetTextureItem(EUtil::ItemType itemType, int32_t itemID, const std::string& iconName);

// Sets the hooks of the reward rows, the account screens, the HUD requests and the voices.
void WireHooks();

}  // namespace UnitIconWidgets
