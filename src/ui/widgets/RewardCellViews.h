// The three looks a reward cell switches between: an item's sprite, a unit piece's picture in its
// rarity frame, a spell piece's picture with its kind and symbol. The roulette's slots and the
// attendance days' cells draw their reward this way. Main thread only.
#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIWidget.h"

namespace qoDB {
class EquipmentItem;
class ItemInfo;
}  // namespace qoDB

struct RewardCellViews {
    engine::Ref<engine::GameObject> obj_Item, obj_Ch, ch_Rairty, obj_Skill, skill_Rairty;
    engine::Ref<engine::ui::UISprite> sp_IconItem;
    engine::Ref<engine::ui::UITexture> tex_IconCh, tex_IconSkill, tex_SkillType, tex_SkillSymbol;

    // The view of the item's type shown and filled, the others hidden; no item: all hidden.
    void Show(const std::shared_ptr<qoDB::ItemInfo>& item) const;
    // Drops the four pictures (a destroyed cell keeps no texture alive).
    void ClearTextures() const;
    // The equipment a reward of equipment stands for, kept on the reward: a cell's tap shows it
    // in the item information popup.
    static std::shared_ptr<qoDB::EquipmentItem> EquipmentOf(const std::shared_ptr<qoDB::ItemInfo>& item);
};
