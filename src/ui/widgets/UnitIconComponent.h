// A unit's small icon in a rarity frame, for rows that show a unit by id only.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {
class UISprite;
class UITexture;
}  // namespace engine::ui

class UnitIconComponent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UITexture> texture;
    engine::Ref<engine::ui::UISprite> frame;

    // The unit's own small icon (its costume is not looked at) and the frame of its rarity; a
    // unit without a row gets no icon and the lowest frame.
    void Initialize(int32_t unitId);
};
