// What a skill or an ability state does, during a battle: the skill information panel (opened
// 0.3 s after a skill card or a log entry is held, closed on release), the skill block of the
// selected-unit panel, one skill of the boss skill panel and one ability state of the unit
// information panel.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "battle/hud/BattlePanel.h"
#include "battle/rules/BattleEnums.h"

namespace BattleCommon {
class AbStateCommonData;
class SkillCommonData;
class BattleUnitInfo;
class UnitSkillInfo;
}  // namespace BattleCommon
namespace CommonModel {
class SkillCommonData;
}
enum class GameMode : int32_t;
class UIExpandLabel;
namespace BattleClient {
class Item_SkillCard;
}
namespace engine::ui {
class UILabel;
class UITexture;
}  // namespace engine::ui

namespace battle_hud {
// A skill's description as the unit screens write it, its calculated lines valued by the battle
// rules for the unit using it (none: an empty unit).
std::string SkillDescOf(const BattleCommon::SkillCommonData& skill, const BattleCommon::BattleUnitInfo* useUnit);
// The battle rules' value of a state for the unit using the skill, the unit its own target (no
// battle log record is at hand here).
int32_t GetSkillValueInBattle_T(const BattleCommon::AbStateCommonData& ab, const BattleCommon::BattleUnitInfo* useUnit);
}  // namespace battle_hud

class UISkill_Info : public BattlePanel<UISkill_Info> {
public:
    static constexpr BattlePanelTemplate Template{"battle", "UISkill_Info", BattlePanelParent::BattleCamera};
    static constexpr float kWaitTime = 0.3f;

    // The card face of the skill and the description, whose frame grows with its text.
    BattleClient::Item_SkillCard* item_SkillCard = nullptr;
    engine::ui::UILabel* label_SkillName = nullptr;  // the card's name line
    UIExpandLabel* lbl_SkillDesc = nullptr;
    // The rarity frame around the card: its "Rarity_<rarity>" child shows.
    engine::GameObject* r = nullptr;
    // The panel is wanted open.
    bool _active = false;
    engine::GameObject* body = nullptr;

    static void SetActive(bool bActive, const BattleCommon::SkillCommonData* skill, bool isMySkill, bool isDisplayInfo);
    // The real-time battle's card, held in its hand: its name and description in the battle's mode.
    static void SetActive(bool bActive, const CommonModel::SkillCommonData* skill, bool isMySkill, bool isDisplayInfo,
                          ::GameMode mode);
    void SetActiveFalse();
    void WaitAndOpen();
    void InitInfo(const BattleCommon::SkillCommonData& skill);
    void InitDesc(const BattleCommon::SkillCommonData& skill, bool isMySkill);
    void TutorialAddPosY(float addPosY);
    // The tutorial's highlight: true draws the panel above the tutorial's overlay, false puts it
    // back on its own place among the battle's panels.
    void ClassDepthChange(bool isChange);
    bool Shown() const;
};

class UISkillIcon;

class UIBattleSkillInfo : public engine::MonoBehaviour {
public:
    engine::ui::UILabel* label_SkillName = nullptr;
    engine::ui::UILabel* label_SkillStep = nullptr;
    engine::ui::UILabel* label_UnitDesc = nullptr;
    engine::GameObject* gGrade = nullptr;
    std::string uUnitRarity;
    int32_t skillIcon = 0;
    // The skill's icon and its name.
    engine::ui::UITexture* texture_SkillIcon = nullptr;
    std::string skillIconName;
    // The skill's trigger, as a turn battle counts it.
    UISkillIcon* SkillIcon = nullptr;

    static UIBattleSkillInfo* Make(engine::GameObject& parent);
    void SetSkillInfo(const BattleCommon::SkillCommonData* skill, const BattleCommon::BattleUnitInfo* unit,
                      const std::string& rarityName);
};

class UIListItem_BossSpell : public engine::MonoBehaviour {
public:
    engine::GameObject* obj_Passive = nullptr;
    engine::GameObject* obj_Active = nullptr;
    engine::ui::UILabel* label_ActiveCount = nullptr;
    // The boss skill's icon and its name.
    engine::ui::UITexture* tex_Icon = nullptr;
    std::string iconName;
    const BattleCommon::UnitSkillInfo* skill = nullptr;
    // Set: shows the tooltip instead of the option bar's boss panel.
    std::function<void(bool, const BattleCommon::UnitSkillInfo*)> tooltip;

    static UIListItem_BossSpell* Make(engine::GameObject* parent, const BattleCommon::UnitSkillInfo* skill);
    void Initialize(const BattleCommon::UnitSkillInfo* skill);
    void TooltipOn();
    void TooltipOff();
};

class UIListItem_BuffInfo : public engine::MonoBehaviour {
public:
    static constexpr int32_t kLasting = 30;
    engine::GameObject* texture_Buff = nullptr;
    std::string textureName;
    engine::ui::UILabel* lbl_LeftTurn = nullptr;
    engine::ui::UILabel* lbl_Detal = nullptr;
    engine::GameObject* BG_lbl = nullptr;

    static UIListItem_BuffInfo* Make(engine::GameObject& parent);
    // The icon a state draws: "Icon_Buff_Info/" + its name, "Buff" made "Debuff" for a debuff;
    // empty for an Etc state or a state without an icon.
    static std::string IconPath(const std::string& iconName, BattleCommon::Skill::BuffType type);
    // False (nothing shown) when the state draws no icon.
    bool UiInit(const std::string& iconName, BattleCommon::Skill::BuffType type, int32_t leftDuration,
                const std::string& detail, bool bShowLbl);
    void UiInit(const std::string& texture, int32_t leftDuration, const std::string& detail, bool bShowLbl);
};
