// The floating icon that follows each unit of the turn battle on the HUD: HP and AP figures, the
// job mark, the unit skill's rest mark, the rows of ab-state icons (attack and defence side, with
// shield counts and a short ignition effect) and the speech balloon. HP is 64-bit.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/board/UnitHeadIcon.h"
#include "battle/rules/BattleEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace BattleCommon {
class BattleUnitInfo;
class SkillCommonData;
}
namespace engine {
class Camera;
}
namespace engine::ui {
class UILabel;
class TweenScale;
class UISprite;
class UITexture;
}
class Item_RestMark;
namespace BattleClient::Board {
class Model_Unit;
}
class UIBattleUnitStat;

// Marks the per-unit canvas characters so the UI root's clean-up finds them.
class UICanvasBattleChInfo : public engine::MonoBehaviour {};

// One ab-state icon of a unit's icon.
class UIListItem_AttackBuff : public engine::MonoBehaviour {
public:
    int32_t abId = 0;
    int32_t AbID() const { return abId; }
    engine::GameObject* texIcon = nullptr;
    std::string iconName;
    engine::ui::UILabel* labelFont = nullptr;
    int32_t depth = 0;
};

class UI_Icon_Char : public engine::MonoBehaviour, public UnitHeadIcon {
public:
    static constexpr std::string_view kTemplate = "battle/UI_Icon_Char";

    engine::Ref<engine::Camera> _worldCam;
    engine::Ref<engine::Camera> _guiCam;
    bool _isZDefault = true;
    UIBattleUnitStat* HPLabel = nullptr;
    UIBattleUnitStat* APLabel = nullptr;
    engine::ui::UISprite* spr_AP = nullptr;
    engine::ui::UISprite* spr_HP = nullptr;
    const BattleCommon::BattleUnitInfo* target_T = nullptr;
    engine::GameObject* BalloonObj = nullptr;
    engine::GameObject* BalloonWord = nullptr;
    engine::ui::UILabel* Label_Word = nullptr;
    engine::GameObject* AttackInfo = nullptr;
    engine::GameObject* BuffInfo = nullptr;
    engine::GameObject* StatInfo = nullptr;
    Item_RestMark* ItemRestMark = nullptr;
    // The tutorial's mark on a unit whose skill it points out (shown by the unit model).
    engine::GameObject* obj_TutoCharSkillEffect = nullptr;
    engine::GameObject* JobIcon = nullptr;
    engine::ui::UISprite* Sprite_JobIcon = nullptr;
    // The skill-ready button's picture of the unit skill (named by the skill's icon).
    engine::ui::UITexture* tex_SkillReady = nullptr;
    std::string skillReadyName;
    // The small attack-direction arrows and their pulse while the unit's attack is being aimed.
    std::vector<engine::ui::UISprite*> attackArrows;
    engine::ui::TweenScale* attackArrowTween = nullptr;
    // The passive skill's burst over the rest mark, made on first use.
    engine::GameObject* changeNumObj = nullptr;
    engine::GameObject* Grid_AttackBuff = nullptr;
    engine::GameObject* Grid_DefenceBuff = nullptr;
    std::map<int32_t, engine::GameObject*> DictAttackBuff;
    std::map<int32_t, engine::GameObject*> DictDefenceBuff;
    engine::GameObject* NormalObj = nullptr;
    int32_t addDepth = 0;
    engine::Ref<engine::GameObject> tUITartget;
    int32_t AP = 0;
    int64_t HP = 0;

    // The icon with its widgets under parent (the UI root's unit tag node).
    static UI_Icon_Char* Make(engine::GameObject& parent);
    // The icon's component and widgets on root itself (the template "battle/UI_Icon_Char").
    static UI_Icon_Char* Fill(engine::GameObject& root);
    // The ignition effect of a state icon; empty for none.
    static std::string_view FireAbStateFx(std::string_view iconName);
    // The icon of a board unit, or null (no icon object, or not this icon).
    static UI_Icon_Char* Of(const BattleClient::Board::Model_Unit* unit);

    void Update() override;
    void Delete();
    void SetCamera(bool isZ) override;
    void Disable();
    // The unit followed: its node (for the placement) and its record in the animated state.
    void SetUnitModel(engine::GameObject* unitNode, const BattleCommon::BattleUnitInfo* unit) override;
    void SetActiveComponent(bool jobIcon, bool restMark) override;
    // The side's look: the icon shows the same for both sides.
    void SetTeamUI(bool) {}
    // The rest mark's counter now (0 without the mark).
    int32_t GetCurrentRestNumber(BattleCommon::Skill::ActionTypeComponent kind) const;
    // The skills' look: with initSkill the rest mark starts on the attack's counter at 0 and the
    // unit skill's picture shows; a unit whose attack reaches no direction shows no AP. The side
    // changes nothing.
    void SetChSkillUI(const BattleCommon::SkillCommonData* attack, const BattleCommon::SkillCommonData* unitSkill,
                      bool myTeam, bool initSkill);
    // The rest mark's counter (its kind, the count left, the first set-up, the full count).
    void UpdateUnitSkillRestNum(BattleCommon::Skill::ActionTypeComponent kind, int32_t rest, bool init, int32_t max) override;
    void SetActiveAuto(bool isAuto);
    void UpdateHP(int64_t hp, bool animate, bool init) override;
    int32_t ShownAP() const override { return AP; }
    void SkillReadyOn(bool tutorialPointer) override;
    void SkillReadyOff(int32_t kind) override;
    void UpdateAP(int32_t ap, bool animate, bool init) override;
    engine::GameObject* AddAbState(int32_t abId, const std::string& iconName, int32_t shieldCount,
                                   BattleCommon::Skill::AddOption kind) override;
    void UpdateAbStateCount(int32_t abId, int32_t count) override;
    void RemoveAbState(int32_t abId) override;
    void UpdateAbStateGrid();
    // The figures' marks for a unit wearing its exclusive weapon (AP) or armour (HP).
    void SetExclusiveAP(bool on);
    void SetExclusiveHP(bool on);
    // The small job icon of an attack-type row id ("S_Icon_Job_Leader" for none).
    void SetChType(int32_t jobType);
    void SetUnitSkillTexture(const std::string& iconName);
    void SetAttackArrowMove(bool move) override;
    void SetAttackArrowDimd(bool dimmed, bool myTeam);
    void ShowAttackInfoWithDelay(bool show, float delay);
    void PassiveOn();
    void UnitSay(const std::string& word, int32_t blockId, float time) override;
    void UnitSayDisable() override;

private:
    // The job icon and the exclusive marks of the unit followed.
    void SetUnitModelMarks(const BattleCommon::BattleUnitInfo* unit);
    engine::Routine ShowAttackInfoProc(bool show, float delay);
    engine::Routine PassiveOnProc();
    engine::Routine FireBuffIcon(engine::GameObject* effect, engine::GameObject* icon);
    void Place(bool raise);
};
