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
    engine::GameObject* rarity_ItemLabel = nullptr;  // "Rarity_<grade>" children
    engine::ui::UILabel* label_ItemName = nullptr;
    engine::ui::UILabel* label_ItemNameNormal = nullptr;
    engine::GameObject *obj_Ap = nullptr, *obj_Hp = nullptr;
    engine::ui::UILabel *label_Ap = nullptr, *label_Hp = nullptr;
    engine::GameObject* obj_Count = nullptr;
    engine::ui::UILabel* label_Count = nullptr;
    engine::ui::UISprite* spr_ItemGradeFrame = nullptr;
    engine::ui::UITexture* tex_Item = nullptr;
    engine::GameObject* obj_ItemUpgrade = nullptr;
    engine::ui::UILabel* label_ItemUpgrade = nullptr;
    engine::ui::UILabel* label_ItemContent = nullptr;
    engine::GameObject* obj_Job = nullptr;
    engine::ui::UITexture* tex_Job = nullptr;
    std::shared_ptr<qoDB::ItemInfo> info;

    const std::shared_ptr<qoDB::ItemInfo>& Info() const { return info; }
    // A whole block under the parent: picture in its grade frame on the left, the texts right.
    static ItemUIComponent* Build(engine::GameObject& parent, const std::string& name);
    void Initialize(std::shared_ptr<qoDB::ItemInfo> item);
    // An owned equipment item opens its read-only detail popup; anything else the goods popup.
    void OnClick_Item();
};
