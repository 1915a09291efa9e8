// An attendance day's reward: the item, unit-piece or spell-piece look of its first item with
// its amount and, where the template has them, its day and grade frame. A tap tells about the
// reward (a box's contents, a time box's opening, an equipment's details). Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/widgets/RewardCellViews.h"

class UIListItem_AttendanceReward : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_AttendanceReward";
    engine::Ref<engine::GameObject> obj_Rairty;
    engine::Ref<engine::ui::UILabel> label_Day, label_ItemNumber;
    engine::Ref<engine::GameObject> obj_Item, obj_Ch, ch_Rairty, obj_Skill, skill_Rairty;
    engine::Ref<engine::ui::UISprite> sp_IconItem;
    engine::Ref<engine::ui::UITexture> tex_IconCh, tex_IconSkill, tex_SkillType, tex_SkillSymbol;

    // A cell from the template under the anchor (position zero, scale one), filled.
    static UIListItem_AttendanceReward* Make(engine::Transform* parent, std::shared_ptr<qoDB::ItemInfo> item, int32_t day, bool name);
    void InitInfo(std::shared_ptr<qoDB::ItemInfo> item, int32_t day, bool itemName);
    void OnClick_Enter(const std::shared_ptr<qoDB::ItemInfo>& item);
    const std::shared_ptr<qoDB::ItemInfo>& Item() const { return item_; }

protected:
    void OnDestroy() override;

private:
    RewardCellViews Views() const;
    std::shared_ptr<qoDB::ItemInfo> item_;
};
