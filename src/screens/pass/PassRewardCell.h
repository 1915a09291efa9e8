// One reward cell of the season and level passes: the reward's picture in its grade, its count,
// and the class mark of equipment; unit and spell pieces take the piece layout. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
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
    // The glow of a highlighted paid reward; only the season pass's rows build it.
    engine::Ref<engine::GameObject> gLastReward;
    bool isSkillCh = false, isItemName = false;
    std::shared_ptr<qoDB::EquipmentItem> equipItem;
    EUtil::Rarity rarity = EUtil::Rarity::Normal;

    // Draws the item; none hides the cell's layouts.
    void InitInfo(const std::shared_ptr<qoDB::ItemInfo>& item, bool itemName);
    // The first reward of a reward group, or an empty cell.
    void InitGroup(int32_t rewardGroupId);
    // A reward not reached yet: the grade shows its dimmed objects and the pictures are tinted.
    void SetGrayScrollView(bool gray);
    // The reward's details: equipment in its read-only view (browsable inside the inventory), a
    // box in the inventory its opening, inside the collections a unit or a spell its own view,
    // anything else its goods information. An empty cell opens nothing.
    void OnClick_Enter();
    const std::shared_ptr<qoDB::ItemInfo>& Data() const { return itemInfoData; }
    // The name of a reward group's first reward ("" for none); its amount is the cell's own count.
    static std::string RewardText(int32_t rewardGroupId);

private:
    void BoxIconInfo(const std::string& name);
    std::shared_ptr<qoDB::ItemInfo> itemInfoData;
};

class UIChildInfo;

// The highlighted rewards at the top of a pass: text "N|N|..." names levels; slot i shows the
// paid reward (the first item of its reward group) of the i-th named level that paidRewardOf
// finds (-1: none), with its glow, and a tap on it calls onTap with the slot's info (its level in
// nLevel). A part that is no number, a level not found and slots past the last leave their slot
// hidden; the following levels keep their own slots.
void ShowPassHighlights(engine::Ref<engine::GameObject>* slots, engine::Ref<engine::GameObject>* effects, int32_t count,
                        const std::string& text, const std::function<int32_t(int32_t level)>& paidRewardOf,
                        engine::MonoBehaviour* owner, const std::function<void(UIChildInfo*)>& onTap);
// The level a highlight slot shows, -1 for a hidden slot.
int32_t PassHighlightLevel(const engine::Ref<engine::GameObject>& slot);
