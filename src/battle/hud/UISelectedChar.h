// The panel in the lower left corner of the turn battle that shows the unit the player works
// with: figure, name, level, job marks, the unit skill; pressing the job or the skill area opens
// their details while held. It lives in the battle HUD template (BuildInto makes it there).
#pragma once

#include "engine/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

#include "battle/hud/BattlePanel.h"
#include "engine/ui/UIWidget.h"

namespace BattleCommon {
class BattleUnitInfo;
}
namespace engine::ui {
class UILabel;
class UITexture;
}  // namespace engine::ui
class UIBattleSkillInfo;

class UISelectedChar : public BattlePanel<UISelectedChar> {
public:
    engine::Ref<engine::GameObject> CharPos;
    engine::Ref<engine::GameObject> Obj;
    engine::Ref<engine::ui::UILabel> charName;
    engine::Ref<engine::ui::UILabel> charLevel;
    std::vector<engine::Ref<engine::GameObject>> chTypes, chTypes2;
    engine::Ref<engine::GameObject> Class_Info;
    // The job's attack and move descriptions inside the class details.
    engine::Ref<engine::ui::UILabel> AttackDesc;
    engine::Ref<engine::ui::UILabel> MoveDesc;
    engine::Ref<engine::GameObject> Skill_Info;
    // The areas that open the class and the skill details while pressed.
    engine::Ref<engine::GameObject> trigger_Class;
    engine::Ref<engine::GameObject> trigger_Skill;
    engine::Ref<UIBattleSkillInfo> skillInfo;
    engine::Ref<engine::GameObject> gUnitSKillGrade;
    engine::Ref<engine::ui::UISprite> spr_UnitSkillGrade;  // the grade gauge under gUnitSKillGrade
    engine::Ref<engine::ui::UISprite> UnitSkillGrade;      // the rarity frame around the skill icon
    // The job picture and the unit skill's icon, with their names.
    engine::Ref<engine::ui::UITexture> tex_Job;
    engine::Ref<engine::ui::UITexture> tex_SkillIcon;
    std::string jobIconName, skillIconName;
    // The job picture's name: "Icon_Job_" with the job's name ("Leader" for none).
    static std::string JobIconName(int32_t jobType);
    // The tutorial's decorations of the panel and its copy of the skill icon.
    engine::Ref<engine::GameObject> gTutoSkillCharEffect;
    engine::Ref<engine::GameObject> gTutoBG;
    engine::Ref<engine::ui::UITexture> tex_TutoSkillIcon;
    engine::Ref<engine::GameObject> obj_Mesh;
    int32_t figureLoads = 0;
    bool _onPopup = false;

    static UISelectedChar* BuildInto(engine::GameObject& parent);
    // Destroys the panel at the end of the battle; true does nothing.
    static void SetActive(bool bActive);

    const BattleCommon::BattleUnitInfo* SelectedUnit() const { return _unit; }
    void InitializeDefault(const BattleCommon::BattleUnitInfo* unit);
    void Initialize(const BattleCommon::BattleUnitInfo* unit);
    // The unit's figure under CharPos (an empty stand-in when it does not load).
    engine::GameObject* LoadFigure(const BattleCommon::BattleUnitInfo& unit);
    void SetChJob(int32_t jobType);
    void Disable();
    // Once: the skill and job areas show their details while pressed; the panel starts hidden.
    void InitTrigger();
    bool init = false;
    void DisplaySkillOn();
    void DisplaySkillOff();
    void DisplayClassOn();
    void DisplayClassOff();
    // The tutorial lifts the details by addPosY (on) or puts them back where they were built (off).
    void ClassPosChange(bool on, float addPosY);
    void SkillPosChange(bool on, float addPosY);
    // The tutorial draws the class or the skill details above its overlay (the sorting layer
    // "UIPopupUpUP") or back among the popups ("UIPopupBase").
    void ClassDepthChange(bool change);
    void SkillDepthChange(bool change);
    // The skill area that opens the skill details, shown or hidden.
    void PassiveEffectUseOn(bool on);
    void SetTutoChSkill();

private:
    const BattleCommon::BattleUnitInfo* _unit = nullptr;
    engine::Vector3 classInfoHome, skillInfoHome;
};
