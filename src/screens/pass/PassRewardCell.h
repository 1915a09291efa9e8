// One reward cell of the season and level passes: the reward's picture in its grade, its count,
// and the class mark of equipment; unit and spell pieces take the piece layout. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/enums/ItemEnums.h"
#include "core/enums/UnitEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

namespace qoDB {
class EquipmentItem;
class ItemInfo;
}  // namespace qoDB

class UIListItem_PassItem : public engine::MonoBehaviour {
public:
    // The cell's widgets under the parent (a pass row's reward button).
    static UIListItem_PassItem* Make(engine::GameObject& parent);

    engine::Ref<engine::ui::UITexture> uIcon, uJobIcon;
    engine::Ref<engine::GameObject> gItem, gClass, gCharSpell, gRarity;
    engine::Ref<engine::ui::UILabel> uItemCount, uSpellPieceCount;
    engine::Ref<engine::ui::UISprite> uPieceSprite, uCharSpellPieceSprite;
    bool isSkillCh = false, isItemName = false;
    std::shared_ptr<qoDB::EquipmentItem> equipItem;
    EUtil::Rarity rarity = EUtil::Rarity::Normal;

    // Draws the item; none hides the cell's layouts.
    void InitInfo(const std::shared_ptr<qoDB::ItemInfo>& item, bool itemName);
    // The first reward of a reward group, or an empty cell.
    void InitGroup(int32_t rewardGroupId);
    // A reward not reached yet: the grade shows its dimmed objects and the pictures are tinted.
    void SetGrayScrollView(bool gray);
    const std::shared_ptr<qoDB::ItemInfo>& Data() const { return itemInfoData; }
    // "name xAmount" of a reward group's first reward; "" for none.
    static std::string RewardText(int32_t rewardGroupId);

private:
    void BoxIconInfo(const std::string& name);
    std::shared_ptr<qoDB::ItemInfo> itemInfoData;
};
