// The large spell card: any spell, owned or not, as a big card with icon, name, cost, rarity
// frame, symbol, level and the grey look of a spell the player does not hold. The spell tab of
// the waiting room lists it, the new-spell presentation shows it. Its template
// "listitem/ListItem_SkillCard_L" is registered here. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/SkillDataBase.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "data/BattleMode.h"

namespace engine::ui {
class UILabel;
class UIPanel;
class UISprite;
class UITexture;
}  // namespace engine::ui
namespace qoDB {
class Skill;
}

class UIListItem_SkillCard_L : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_SkillCard_L";

    bool isScrollView = false;
    std::optional<SkillData> _tUserSkill;
    bool isSetUpgrade = true;
    int32_t Count = 0;
    int32_t MaxCount = 0;
    int32_t grade = 0;
    int32_t level = 0;

    engine::Ref<engine::ui::UIPanel> pPanel, Depth_HighPanel;
    engine::Ref<engine::ui::UITexture> texture_Icon, texture_TypeIcon, texture_Symbol;
    engine::Ref<engine::ui::UISprite> spr_APBg;  // the action-point mark behind the cost
    // The tint of the icon and the cost's mark of a spell the player does not hold.
    static inline const engine::Color kNotOwnedTint{0.45f, 0.45f, 0.45f, 1.0f};
    engine::Ref<engine::ui::UILabel> label_Name, label_ActionPoint, label_Level, label_Amount;
    engine::Ref<engine::GameObject> rarityScrollView, rarityNoScrollView, upGrade, obj_Notice, obj_ArenaLock,
        obj_Select, obj_Amount, obj_LvUpArrow, lvUpgrade, engarveUpgrade, obj_Gray, spr_SymbolFrame;

    // A card of the template under parent, filled by InitInfo (none when the template is missing).
    static UIListItem_SkillCard_L* Make(engine::GameObject* parent, const SkillData& data, bool setUpgrade,
                                        bool isScrollView, int32_t level, int32_t grade, int32_t engrave,
                                        qoDB::BattleMode mode);
    // Level -1 and grade -1 take the player's record (0 and a not-owned stand-in without one).
    void InitInfo(const SkillData& data, bool isSetUpgrade, bool isScrollView, int32_t level, int32_t grade,
                  int32_t engrave, qoDB::BattleMode mode);
    // Reads the player's record again (after a growth reply).
    void ReInitialize();

    int32_t SkillID() const { return _tUserSkill ? _tUserSkill->ID : 0; }
    int32_t Grade() const { return grade; }
    int32_t Level() const { return level; }
    void SetDepth(int32_t depth);
    void SetSortingLayer(const std::string& name);
    void SetSelect(bool on);
    void SetFakeLevel(int32_t fakeLevel);
    void SetAmount(int32_t amount);
    void SetIsHave(bool isHave);
    void SetUpgradeArrow(bool gradeUp, bool levelUp);
    // A card tap: the card is for looking.
    void OnClick_SkillCard() {}
    void SetDesc() {}
    void SkillCardOnClick() {}

    bool IsGray() const;
    // "Btn_Frame03" for an owned spell, "Btn_Frame03_Dis" otherwise.
    std::string SymbolFrameName() const;

private:
    void Init();
};
