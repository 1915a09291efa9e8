// The small item cells of lists and cards: a picture with an amount (UIListItem_ItemComponent),
// the same with a grade frame (UIListitem_ItemComponentRarity), and its unit, equipment and
// spell forms (piece mark; level badge; action-point cost in sprite digits). A cell holds only
// what it was last filled with; each fill call sets every part it names.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "enums/ItemEnums.h"
#include "enums/SocialEnums.h"
#include "enums/UnitEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

namespace engine {
class GameObject;
namespace ui {
class UILabel;
class UISprite;
class UITexture;
}  // namespace ui
}  // namespace engine
class UIImageNumberFont;

class UIListItem_ItemComponent : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;
    engine::Ref<engine::ui::UITexture> texture;
    engine::Ref<engine::ui::UISprite> boxRewardIcon;
    engine::Ref<engine::ui::UILabel> amountLabel;
    engine::Ref<engine::GameObject> amountObj;
    engine::Ref<engine::GameObject> button;
    int32_t ItemID = 0;
    EUtil::ItemType ItemType = EUtil::ItemType::None;
    int32_t Amount = 0;

    // A plain cell (picture and amount) under the parent.
    static UIListItem_ItemComponent* Make(engine::GameObject& parent, const std::string& name);
    // Keeps the item; the picture when one is given; the amount (shown above 1) reads desc, or
    // without one the short number form ("1,234K").
    void UiInit(int32_t amount, int32_t itemID, engine::TexturePtr uITexture, const std::optional<std::string>& desc,
                EUtil::ItemType type);
    // The picture greyed.
    void SetTextureDIs();
    void OnFrameClick() {}

protected:
    // The picture, the amount and the button of a cell root.
    void BuildParts(engine::GameObject& root);
};

class UIListitem_ItemComponentRarity : public UIListItem_ItemComponent {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;
    engine::Ref<engine::GameObject> Normal, Rare, Hero, Legend, Npc, Monster;
    engine::Ref<engine::ui::UISprite> sprite_Frame;
    engine::Ref<engine::GameObject> eventFrame;

    static UIListitem_ItemComponentRarity* Make(engine::GameObject& parent, const std::string& name);
    // Only the frame of a player grade (Normal to Legend); any other value leaves all hidden.
    void UiRaritySet(EUtil::Rarity rarity);
    // The monster or the character frame; None leaves all hidden.
    void UiRarityNpcSet(EUtil::NpcType type);

protected:
    void BuildFrames(engine::GameObject& root);

private:
    void HideFrames();
};

class UIListItem_ItemComponent_Ch : public UIListitem_ItemComponentRarity {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;
    engine::Ref<engine::GameObject> obj_Piece;

    static UIListItem_ItemComponent_Ch* Make(engine::GameObject& parent, const std::string& name);
    // A costume has no piece mark.
    void UiCostumeSet(bool isCostume);
};

class UIListItem_ItemComponent_Equip : public UIListitem_ItemComponentRarity {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;
    engine::Ref<engine::ui::UITexture> tex_ItemIcon;
    engine::Ref<engine::ui::UILabel> label_ItemLevel;

    static UIListItem_ItemComponent_Equip* Make(engine::GameObject& parent, const std::string& name);
    // The equipment row's picture and "+level" (its badge shown above level 1).
    void SetEquip(int32_t id);
};

class UIListItem_ItemComponent_Skill : public UIListitem_ItemComponentRarity {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;
    engine::Ref<UIImageNumberFont> label_Cost;

    static UIListItem_ItemComponent_Skill* Make(engine::GameObject& parent, const std::string& name);
    // The spell's picture and its action-point cost, centred; a spell without a row changes nothing.
    void UiSkillInit(int32_t skillId);
};
