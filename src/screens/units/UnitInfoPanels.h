// Small read-only unit panels the unit screens place on their templates: the stat table with the
// equipment bonus beside each stat (UnitInfoStatComponent), the skill panel shown while a skill
// icon is held (UnitInfoSkillComponent), the class explanation (UnitInfoClassComponent), and the
// touch area that runs one list on press and another on release (UnitInfoPressTrigger). None
// sends a request or writes the player's state. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UICamera.h"
#include "state/Unitinfo.h"

namespace engine::ui {
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine::ui
namespace CommonModel {
class SkillCommonData;
}
namespace qoDB {
class EquipmentItem;
class Unitinfo;
}

// A touch area that runs one list on press and another on release.
class UnitInfoPressTrigger : public engine::MonoBehaviour, public engine::ui::UIEventHandler {
public:
    engine::ui::EventDelegate::List onPress;
    engine::ui::EventDelegate::List onRelease;
    void OnPress(bool isPressed) override;
};

class UnitInfoStatComponent : public engine::MonoBehaviour {
public:
    enum class UIStatType : int32_t {
        AP = 0, HP = 1, ATK_SPD = 2, CRI_RATE = 3, CRI_DAM = 4, EVASION = 5, PENETRATION = 6, ATK_SPD_UP = 7,
        CRI_RATE_UP = 8, CRI_DAM_UP = 9, HIT_DAM_DOWN = 10, CRI_DAM_DOWN = 11, BUFF_EFFECT_UP = 12,
        DEBUFF_EFFECT_DOWN = 13, EVASION_UP = 14, PENETRATION_UP = 15, MOVE_SPEED_UP = 16, RECOVERY_UP = 17
    };
    struct StatLabel {
        UIStatType statType = UIStatType::AP;
        engine::Ref<engine::ui::UILabel> statName, unit, equip;
        std::string statNameKey;
    };
    std::vector<StatLabel> statLabel;

    // The player's own unit; isBmodeShow picks the real-time values.
    void SetMyStatInfo(int32_t unitId, bool isBmodeShow);
    // Any unit or monster at a level and grade wearing the given items (each may be none).
    void SetOtherStatInfo(int32_t unitId, int32_t level, int32_t grade, bool isMonster, const qoDB::EquipmentItem* atk,
                          const qoDB::EquipmentItem* dfs, const qoDB::EquipmentItem* acce1,
                          const qoDB::EquipmentItem* acce2, int32_t aiId, bool isBmodeShow);
    void SetStatInfo(const qoDB::StatInfo& unitStat, const UnitStatRTData& statRT, const qoDB::StatInfo& totalEquipStat,
                     const qoDB::StatInfoRT& totalEquipStatRT);

    // The texts of one row: a rate above 0 with two decimals ("0.50"), else plain ("0"); its
    // bonus "+(0.50)" / "+(0)"; an effect bonus as a percentage "+(5.00%)" / "+(0)".
    static std::string RateText(float value);
    static std::string RateBonusText(float value);
    static std::string EffectBonusText(float value);
};

class UISkillIcon;

class UnitInfoSkillComponent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UITexture> tex_SkillIcon;
    engine::Ref<engine::ui::UILabel> label_SkillName, label_SkillLevel, label_TurnSkillDesc, label_RealSkillDesc;
    engine::Ref<engine::ui::UISprite> gSkillLv;
    engine::Ref<UISkillIcon> ui_SkillIcon;  // the skill's turn-mode trigger
    engine::Color cUp{0.0f, 1.0f, 0.07f, 1.0f};
    engine::Color cDown{0.89f, 0.83f, 0.7f, 1.0f};

    void SetSkillInfo(const CommonModel::SkillCommonData& skill, const SkillData& row, bool isUp);
};

class UnitInfoClassComponent : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> obj_AttackType, obj_MoveType;
    engine::Ref<engine::ui::UILabel> label_AttackDesc, label_MoveDesc;

    // The class of a job (Warrior 1 to Wizard 5): marker type - 1 of both rows.
    void SetClassInfo(int32_t type);
};

// A unit summary at level 1 and grade 0: names, attack and health, rarity, the unit skill and the
// job icon (the character attendance popup shows its selected unit on it).
class UnitInfoComponent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> rarity_Grade;
    engine::Ref<engine::ui::UITexture> tex_JobIcon, uSkillIcon;
    engine::Ref<UISkillIcon> ui_SkillIcon;  // the skill's turn-mode trigger
    engine::Ref<engine::ui::UILabel> label_Name, label_AnotherName, label_AP, label_AP_Plus, label_HP, label_HP_Plus,
        uSkillName, uSkillDesc;

    void Initialize(int32_t unitId);
    // The shown unit's id (0 before the first draw or for a unit without a row).
    int32_t UnitID() const { return unitId_; }

private:
    int32_t unitId_ = 0;
};

namespace UnitInfoPanelsBuild {
// The unit summary under parent, shown.
UnitInfoComponent* SummaryPanel(engine::GameObject* parent, const std::string& name);
// The panels under parent, hidden, with the collection screen's rows.
UnitInfoStatComponent* StatPanel(engine::GameObject* parent, const std::string& name);
UnitInfoSkillComponent* SkillPanel(engine::GameObject* parent, const std::string& name);
UnitInfoClassComponent* ClassPanel(engine::GameObject* parent, const std::string& name);
// A touch area for a held panel; the screen binds it (BindPress).
UnitInfoPressTrigger* PressArea(engine::GameObject* parent, const std::string& name, int32_t width = 80,
                                int32_t height = 40);
// The area's press and release lists replaced by one call each: onPress(true), onPress(false).
void BindPress(UnitInfoPressTrigger* area, engine::Object* owner, std::function<void(bool)> onPress);
// The battle-mode toggles "A" (entry 0, the turn mode) and "B" (entry 1, real time), one on at a
// time, from `at` to the right `step` apart. Switching one on runs its action unless `shown` (the
// entry of the screen's mode) is already that entry.
std::vector<engine::Ref<engine::ui::UIToggle>> BattleModeToggles(engine::GameObject* parent, engine::Object* owner,
                                                                 std::function<void()> turn, std::function<void()> real,
                                                                 std::function<int32_t()> shown, engine::Vector3 at,
                                                                 float step);
// Switches entry `index` of the toggles on (the others off).
void SetBattleModeToggle(const std::vector<engine::Ref<engine::ui::UIToggle>>& toggles, size_t index);
}  // namespace UnitInfoPanelsBuild
