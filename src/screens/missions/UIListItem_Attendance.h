// A week of the 28-day attendance board: the seventh day's reward in its grade frame with its
// amount, and the completed mark once that day is reached. Main thread only.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

namespace qoDB {
class ItemInfo;
}

class UIListItem_Attendance : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UISprite> sp_Rairty;
    engine::Ref<engine::ui::UILabel> label_ItemNumber;
    engine::Ref<engine::GameObject> obj_Item, obj_Ch, obj_Skill, obj_Complete;
    engine::Ref<engine::ui::UITexture> tex_IconItem;
    engine::Ref<engine::ui::UITexture> tex_IconCh;  // the unit view's picture of a unit piece

    void InitInfo(const std::shared_ptr<qoDB::ItemInfo>& item, bool isComplete, bool itemName);

protected:
    void OnDestroy() override;
};
