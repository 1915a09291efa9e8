// The summon results' rows: a unit the player did not own (UIListItem_Ch_Summon) and a drawn
// unit already owned, turned into its pieces (UIListItem_Ch_Summon_Piece), each with the unit's
// large portrait, rarity, name and backdrop (the pieces row adds the pieces drawn and its piece
// gauge); a new spell (UIListItem_Spell_Summon: icon, symbol, rarity, name, action points, level,
// count) and spell pieces (UIListItem_Spell_Summon_Piece: name, count and the item icon). The unit
// rows let their two textures go when destroyed.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine::ui {
class UILabel;
class UITexture;
}  // namespace engine::ui
namespace qoDB {
class GachaItemInfo;
}
class UIImageNumberFont;
class UIListItem_Item;
class UIUpgradeComponent;
struct SkillData;

class UIListItem_Ch_Summon : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;
    engine::ui::UITexture* texture_Ch_Icon = nullptr;
    engine::ui::UITexture* texture_BG = nullptr;
    engine::GameObject* rarity = nullptr;  // grade variants "Rarity_<grade>"
    engine::ui::UILabel* label_chName = nullptr;
    engine::GameObject* obj_New = nullptr;
    engine::GameObject* tr_MileagePos = nullptr;

    // A row under the parent filled from the entry; the count and the resettable flag are not read.
    static UIListItem_Ch_Summon* Make(const qoDB::GachaItemInfo& entry, int32_t count, bool resetable,
                                      engine::GameObject& parent);
    void Initialize(const qoDB::GachaItemInfo& entry);
    void OnDestroy() override;

protected:
    // The empty row's parts under root.
    void BuildParts(engine::GameObject& root);
};

class UIListItem_Ch_Summon_Piece : public UIListItem_Ch_Summon {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;
    engine::ui::UILabel* label_Count = nullptr;
    engine::GameObject* obj_Upgrade = nullptr;
    UIUpgradeComponent* com_Slider = nullptr;  // the unit's pieces after the draw against its next step

    static UIListItem_Ch_Summon_Piece* Make(const qoDB::GachaItemInfo& entry, int32_t count, bool resetable,
                                            engine::GameObject& parent);
    // As the whole unit, with "x{pieces drawn}" and the piece gauge.
    void Initialize(const qoDB::GachaItemInfo& entry);
};

class UIListItem_Spell_Summon : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;
    engine::ui::UITexture* texture_Skill_Icon = nullptr;
    engine::ui::UITexture* texture_Skill_TypeIcon = nullptr;
    engine::ui::UITexture* tex_Symbol = nullptr;
    engine::GameObject* rarityScrollView = nullptr;  // grade variants "Rarity_<grade>"
    engine::ui::UILabel* label_SkillName = nullptr;
    UIImageNumberFont* label_Skill_aPoint = nullptr;  // the cost in picture digits
    engine::ui::UILabel* lbl_Level = nullptr;
    engine::ui::UILabel* lbl_Num = nullptr;
    UIUpgradeComponent* com_Upgrade = nullptr;  // the spell's pieces after the draw against its next step
    engine::GameObject* obj_New = nullptr;
    engine::GameObject* tr_MileagePos = nullptr;

    static UIListItem_Spell_Summon* Make(const qoDB::GachaItemInfo& entry, engine::GameObject& parent);
    // A spell from its table row at that level, grade and engraving, with no draw behind it (no
    // count, no piece gauge, no new mark).
    static UIListItem_Spell_Summon* Make(engine::GameObject& parent, const SkillData& row, int32_t level, int32_t grade,
                                         int32_t engrave);
    // The player's own record of the spell gives its level, grade and engraving, the spell shown at
    // them; the entry gives its rarity and count.
    void InitInfo(const qoDB::GachaItemInfo& entry);
    // The table row's spell at the level, grade and engraving given: its symbol as owned, its own
    // rarity, icon, name, cost and type, the level.
    void InitInfo(const SkillData& row, int32_t level, int32_t grade, int32_t engrave);

private:
    static UIListItem_Spell_Summon* MakeEmpty(engine::GameObject& parent);
    // Icon, name, cost and type of the spell at that level, grade and engraving (turn battle).
    void ShowSpell(int32_t id, int32_t level, int32_t grade, int32_t engrave);
};

class UIListItem_Spell_Summon_Piece : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;
    engine::ui::UILabel* label_SkillName = nullptr;
    engine::ui::UILabel* lbl_Num = nullptr;
    UIUpgradeComponent* com_Upgrade = nullptr;
    engine::GameObject* obj_New = nullptr;
    engine::GameObject* tr_MileagePos = nullptr;
    UIListItem_Item* item = nullptr;

    static UIListItem_Spell_Summon_Piece* Make(const qoDB::GachaItemInfo& entry, engine::GameObject& parent);
    // Only a spell-pieces entry fills the row; any other leaves it empty.
    void Initialize(const qoDB::GachaItemInfo& entry);
};
