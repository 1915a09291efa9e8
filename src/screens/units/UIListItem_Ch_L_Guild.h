// The large card of a guild member ("listitem/ListItem_Ch_L_Guild"): the member's name and player
// level on the large unit card's frame. No screen lists members on it yet; it is kept ready for
// one. Main thread only.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class UILabel;
class UITexture;
}  // namespace ui
}  // namespace engine

namespace qoDB {
class GuildMember;
}

class UIListItem_Ch_L_Guild : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Ch_L_Guild";

    engine::Ref<engine::ui::UITexture> uChIcon;
    engine::Ref<engine::ui::UILabel> uName, uLevel;
    int64_t UserId = 0;

    // A card of the template under parent, filled from the member.
    static UIListItem_Ch_L_Guild* Make(engine::GameObject* parent, const qoDB::GuildMember& member);
    // The name and "LV.{0}" with the player level of the member's experience (empty when the
    // level table has no row for it).
    void Init(const qoDB::GuildMember& member);
};
