// What the board drives of the icon that floats over each of its units (the figures, the marks,
// the ab-state rows, the speech balloon). The battle HUD's icon answers it; the board finds it
// among the components of the unit's icon object.
#pragma once

#include <cstdint>
#include <string>

#include "battle/rules/BattleEnums.h"

namespace BattleCommon {
class BattleUnitInfo;
}
namespace engine {
class GameObject;
}

class UnitHeadIcon {
public:
    virtual ~UnitHeadIcon() = default;

    // The unit followed: its node (for the placement) and its record in the animated state.
    virtual void SetUnitModel(engine::GameObject* unitNode, const BattleCommon::BattleUnitInfo* unit) = 0;
    virtual void SetActiveComponent(bool jobIcon, bool restMark) = 0;
    virtual void SetCamera(bool isZ) = 0;
    virtual void UpdateHP(int64_t hp, bool animate, bool init) = 0;
    virtual void UpdateAP(int32_t ap, bool animate, bool init) = 0;
    // The AP figure shown now.
    virtual int32_t ShownAP() const = 0;
    // The rest mark's counter (its kind, the count left, the first set-up, the full count).
    virtual void UpdateUnitSkillRestNum(BattleCommon::Skill::ActionTypeComponent kind, int32_t rest, bool init,
                                        int32_t max) = 0;
    // The unit skill's ready mark on (with the unit-skill tutorial's pointer when asked) or off
    // (by the skill's kind); nothing when the icon has no rest mark.
    virtual void SkillReadyOn(bool tutorialPointer) = 0;
    virtual void SkillReadyOff(int32_t kind) = 0;
    virtual engine::GameObject* AddAbState(int32_t abId, const std::string& iconName, int32_t shieldCount,
                                           BattleCommon::Skill::AddOption kind) = 0;
    virtual void UpdateAbStateCount(int32_t abId, int32_t count) = 0;
    virtual void RemoveAbState(int32_t abId) = 0;
    virtual void SetAttackArrowMove(bool move) = 0;
    virtual void UnitSay(const std::string& word, int32_t blockId, float time) = 0;
    virtual void UnitSayDisable() = 0;
};
