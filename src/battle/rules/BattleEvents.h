// The records of the battle event queue: one thing that happened inside a request (a unit
// destroyed, a block entered, an attack, a move, a gimmick condition) whose reactions run when
// the request's action drains the queue (GameLogic_Server::AdditionalBattleEvent).
#pragma once

#include <cstdint>

#include "battle/rules/BattleEnums.h"

namespace BattleCommon {

enum class BattleEventCheckType : int32_t {
    DestroyUnit = 0,
    MoveBlock = 1,
    Passive_Unit_Attack = 2,
    Passive_Unit_Target = 3,
    Passive_Unit_Move = 4,
    Passive_Unit_UseSkill = 5,
    Gimmick = 6,
    TileUp_Check = 7,
    TargetUseSkill = 8,
    MagneticField = 9,
    Use_MagneticField = 10,
    ImmuneEffect = 11,
    CharmAttack = 12,
    PlusActionCount = 13,
};

// One queued event; which fields mean what depends on the kind.
struct CheckBattleEvent {
    virtual ~CheckBattleEvent() = default;
    BattleEventCheckType CheckType = BattleEventCheckType::DestroyUnit;
    int32_t UnitID = 0;
    int32_t BlockID = 0;
    int32_t Value = 0;
    // The attack or move that raised it was made by a charmed unit.
    bool IsCharm = false;
};

// A gimmick condition that happened; always of kind Gimmick.
struct GimmickCalInfo : CheckBattleEvent {
    GimmickActiveCondition activeCondition = GimmickActiveCondition::None;
    int32_t activeValue_1 = 0;
    int32_t activeValue_2 = 0;
};

}  // namespace BattleCommon
