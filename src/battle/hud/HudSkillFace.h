// The pictures of a skill on the battle HUD's widgets, by the names the client's skill table gives
// them: the icon ("icon" category), the card frame by the skill's target kind ("image" category,
// under "Card/") and the type icon ("icon" category). A widget shows the picture when its asset
// loads; the name stays with the widget's owner either way.
#pragma once

#include "enums/UnitEnums.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::ui {
class UITexture;
}

namespace BattleCommon {
class UnitCommonInfo;
}

namespace battle_hud {

struct SkillPictures {
    std::string icon, frame, typeIcon;
};

// The frame by the skill's target kind: enemies red, own side blue, a block plain; none else.
std::string SkillFrameName(int32_t selectType);
// The pictures' names of a skill of the client's skill table (all empty without its row).
SkillPictures SkillPicturesOf(int32_t skillID);
// The picture of the category and name on the widget (none when the name is empty or the asset
// does not load).
void ShowPicture(engine::ui::UITexture* widget, std::string_view category, const std::string& name);
// The three pictures on their widgets (any may be absent); the frame's asset is "Card/" + name.
void ShowSkillPictures(const SkillPictures& pictures, engine::ui::UITexture* icon, engine::ui::UITexture* frame,
                       engine::ui::UITexture* typeIcon);

// The rarity of a battle unit: the battle's unit row has none, so the client's row of the same
// unit (or monster) gives it; None without one.
EUtil::Rarity UnitRarity(const BattleCommon::UnitCommonInfo& info);

}  // namespace battle_hud
