// The widget fillers of the unit formulas: a player portrait into a texture, the engrave mark of
// a skill, an item's icon texture, and start-up wiring of the hooks lower layers draw with (item
// sprites of the reward rows, portraits of the account screens and the lobby HUD, unit voice
// lines). The names come from UnitFormulas; these only load and set.
#pragma once

#include <cstdint>
#include <string>

#include <functional>
#include <vector>

#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "engine/Component.h"
#include "engine/Texture.h"

struct UnitMetaData;
namespace qoDB {
class GachaItemInfo;
class ItemInfo;
}  // namespace qoDB

namespace engine {
class GameObject;
namespace ui {
class UILabel;
class UISprite;
class UITexture;
}
}  // namespace engine

namespace UnitIconWidgets {

// The portrait's icon into the texture; a portrait that is neither a unit nor a costume, or an
// icon that is missing (logged in red), leaves the texture as it was. True when set.
bool SetPortraitIcon(engine::ui::UITexture* tex, int32_t portrait, bool isDis);
// The engrave mark: shown with its icon from 1 on, hidden at 0.
void SetSkillImprinting(engine::GameObject* obj, engine::ui::UITexture* tex, int32_t engrave, bool dis);
// An item's icon texture (unit and spell pieces, boxes, equipment); none for other types.
engine::TexturePtr GetTextureItem(EUtil::ItemType itemType, int32_t itemID, const std::string& iconName);

// A unit's small or large icon (GetUnitIconString's name with `add`, such as "_S"), costume-aware.
engine::TexturePtr GetUnitIcon(int32_t unitId, EUtil::CostumeCheck costumeCheck, int32_t costumeId, bool isMonster,
                               const std::string& add);
// Currency, coin, box, experience and emblem-grade icons, all from "icon": "Cash{num}" (or, with
// no number, the name as given), "Coin{num}", the box's name itself, "Xp{num}", "Icon_Level0{grade}".
engine::TexturePtr GetTextureCash(const std::string& num, const std::string& name = {});
engine::TexturePtr GetTextureCoin(const std::string& num);
engine::TexturePtr GetTextureBox(const std::string& num);
engine::TexturePtr GetTextureExp(const std::string& num);
engine::TexturePtr GetTextureEmblemGrade(int32_t grade);
// How long an effect has played: the largest playback time among the particle systems of the
// object and its active children; 0 with none.
float GetMaxParticlePlayTime(engine::GameObject* effect);

// Each object of the list is shown exactly when its name holds the grade's name ("Rarity_Rare"
// for Rare); nothing without objects.
void SetRarity(const std::vector<engine::GameObject*>& rarityObjs, EUtil::Rarity rType);
// The grade objects of a rarity widget set to the spell's grade.
void SetSkillRarity(engine::GameObject* rarity, int32_t skillId);
// The disabled variants only (names holding "Dis").
void SetRarityDis(const std::vector<engine::GameObject*>& rarityObjs);
// An item only one unit may wear hides every grade and shows its exclusive mark instead.
void SetEquipmentRarity(bool isExclusive, const std::vector<engine::GameObject*>& rarityObjs, EUtil::Rarity rType,
                        engine::GameObject* exclusiveObj);
// The grade objects of a widget: its direct children whose names start with "Rarity_".
std::vector<engine::GameObject*> RarityObjsOf(engine::GameObject* rarity);

// An equipment item's panel: icon, "+level" (its parent shown above level 1), grade frame,
// grade objects, name and job mark; any widget may be absent. An item without a row shows the
// "Item01" icon and nothing else (logged).
struct EquipPanel {
    engine::ui::UITexture* icon = nullptr;
    engine::ui::UILabel* level = nullptr;
    engine::ui::UISprite* gradeFrame = nullptr;
    engine::GameObject* rarity = nullptr;
    engine::ui::UILabel* name = nullptr;
    engine::ui::UITexture* job = nullptr;
};
void SetEquipItemInfo(const EquipPanel& panel, int32_t itemId);

// The growth refusal as a message box, with the (item type, id) pairs of what is lacking in
// conditions for the caller's acquisition guide. Another growth kind clears them and shows nothing.
void UpgradeImpossiblePopup(EUtil::UpgradeType upgradeType, EUtil::UpgradeImpossibleType impossibleType, int32_t id,
                            std::vector<std::pair<EUtil::ItemType, int32_t>>& conditions,
                            std::function<void()> okCallBack = {});
// "Error : {text}" in a message box; nothing for an empty text.
void OnErrorPopup(const std::string& text);

// Sets the hooks of the reward rows, the account screens, the HUD requests and the voices.
void WireHooks();

}  // namespace UnitIconWidgets

class UIUpgradeComponent;

// A unit piece of a summon result or a unit's grade and icon ("ListItem_Piece").
class UIListItem_Piece : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;
    void OnDestroy() override;

    engine::GameObject* rarity = nullptr;  // holds "Rarity_<grade>" objects, each with its texture
    engine::ui::UILabel* label_Name = nullptr;
    engine::ui::UILabel* label_Count = nullptr;
    engine::ui::UITexture* tex_Ch = nullptr;
    UIUpgradeComponent* com_Slider = nullptr;  // the piece gauge after the gain
    engine::GameObject* obj_Lock = nullptr;

    static UIListItem_Piece* Make(engine::GameObject& parent);
    static UIListItem_Piece* Make(engine::GameObject& parent, const qoDB::GachaItemInfo& entry);
    // Only unit pieces are drawn; other entries leave the cell as it was.
    void Initialize(const qoDB::GachaItemInfo& entry, bool isResetable);
    void Initialize(const UnitMetaData& unit);
};

// A growth material with the count the player holds (free plus paid).
class UIListItem_Material : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;
    engine::ui::UILabel* label_Count = nullptr;

    static UIListItem_Material* Make(engine::GameObject& parent);
    void SetInfo(const qoDB::ItemInfo& item);
};
