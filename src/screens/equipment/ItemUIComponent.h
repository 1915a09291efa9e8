// The detail block of any item (ItemUIComponent): its grade-framed name, picture, count and
// description, and for equipment its attack, health, reinforcement level and job. The
// where-to-get popup and the crafting rows show one; a tap opens the item's detail popup.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class UILabel;
class UISprite;
class UITexture;
}  // namespace ui
}  // namespace engine
namespace qoDB {
class ItemInfo;
}

class ItemUIComponent : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;
    // Every part but the name, the grade frame and the picture may be absent.
    engine::Ref<engine::GameObject> rarity_ItemLabel;  // "Rarity_<grade>" children
    engine::Ref<engine::ui::UILabel> label_ItemName;
    engine::Ref<engine::ui::UILabel> label_ItemNameNormal;
    engine::Ref<engine::GameObject> obj_Ap, obj_Hp;
    engine::Ref<engine::ui::UILabel> label_Ap, label_Hp;
    engine::Ref<engine::GameObject> obj_Count;
    engine::Ref<engine::ui::UILabel> label_Count;
    engine::Ref<engine::ui::UISprite> spr_ItemGradeFrame;
    engine::Ref<engine::ui::UITexture> tex_Item;
    engine::Ref<engine::GameObject> obj_ItemUpgrade;
    engine::Ref<engine::ui::UILabel> label_ItemUpgrade;
    engine::Ref<engine::ui::UILabel> label_ItemContent;
    engine::Ref<engine::GameObject> obj_Job;
    engine::Ref<engine::ui::UITexture> tex_Job;
    std::shared_ptr<qoDB::ItemInfo> info;

    const std::shared_ptr<qoDB::ItemInfo>& Info() const { return info; }
    // Block: the picture in its grade frame on the left, the texts right. Cell: the picture with
    // its count and level badge and the name below, for a grid of small cells.
    enum class Form { Block, Cell };
    static ItemUIComponent* Build(engine::GameObject& parent, const std::string& name, Form form = Form::Block);
    void Initialize(std::shared_ptr<qoDB::ItemInfo> item);
    // An owned equipment item opens its read-only detail popup; anything else the goods popup.
    void OnClick_Item();
};
