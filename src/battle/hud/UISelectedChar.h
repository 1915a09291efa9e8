// The panel in the lower left corner of the turn battle that shows the unit the player works
// with: figure, name, level, job marks, the unit skill; pressing the job or the skill area opens
// their details while held. It lives in the battle HUD template (BuildInto makes it there).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/hud/BattlePanel.h"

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
    engine::GameObject* CharPos = nullptr;
    engine::GameObject* Obj = nullptr;
    engine::ui::UILabel* charName = nullptr;
    engine::ui::UILabel* charLevel = nullptr;
    std::vector<engine::GameObject*> chTypes, chTypes2;
    engine::GameObject* Class_Info = nullptr;
    engine::GameObject* Skill_Info = nullptr;
    // The areas that open the class and the skill details while pressed.
    engine::GameObject* trigger_Class = nullptr;
    engine::GameObject* trigger_Skill = nullptr;
    UIBattleSkillInfo* skillInfo = nullptr;
    engine::GameObject* gUnitSKillGrade = nullptr;
    // The job picture and the unit skill's icon, with their names.
    engine::ui::UITexture* tex_Job = nullptr;
    engine::ui::UITexture* tex_SkillIcon = nullptr;
    std::string jobIconName, skillIconName;
    // The job picture's name: "Icon_Job_" with the job's name ("Leader" for none).
    static std::string JobIconName(int32_t jobType);
    // The tutorial's decorations of the panel and its copy of the skill icon.
    engine::GameObject* gTutoSkillCharEffect = nullptr;
    engine::GameObject* gTutoBG = nullptr;
    engine::ui::UITexture* tex_TutoSkillIcon = nullptr;
    engine::GameObject* obj_Mesh = nullptr;
    int32_t figureLoads = 0;
    bool _onPopup = false;

    static UISelectedChar* BuildInto(engine::GameObject& parent);
    // Destroys the panel at the end of the battle; true does nothing.
    static void SetActive(bool bActive);

    const BattleCommon::BattleUnitInfo* SelectedUnit() const { return _unit; }
    void InitializeDefault(const BattleCommon::BattleUnitInfo* unit);
    void Initialize(const BattleCommon::BattleUnitInfo* unit);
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
