// The attack-direction arrows on the ground around a unit: eight arrows, those of the unit's
// attack directions shown with the texture of its range; an enemy's directions are turned by half
// a turn.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace BattleCommon {
class BattleUnitInfo;
}

class UIBattleUnitArrow : public engine::MonoBehaviour {
public:
    std::array<engine::GameObject*, 8> attackArrows{};
    // The texture each shown arrow carries (category "image").
    std::array<std::string, 8> arrowTextures{};
    const BattleCommon::BattleUnitInfo* _targetUnit = nullptr;

    static UIBattleUnitArrow* Make(engine::GameObject& parent);
    static std::string TextureName(int32_t range, bool myTeam);
    // The arrow drawing direction bit j.
    static int32_t ArrowIndex(int32_t bit, bool myTeam) { return (bit + (myTeam ? 2 : 6)) % 8; }

    // The unit's current attack skill (its group's step 1) decides the arrows.
    void SetUnitModel(const BattleCommon::BattleUnitInfo* unit, bool myTeam);
    void SetArrows(int32_t range, int32_t attackDirection, bool myTeam);
    void SetAttackArrowMove(bool) {}
    void SetAttackArrowDimd(bool, bool) {}
};
