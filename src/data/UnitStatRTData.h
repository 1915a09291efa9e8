// A unit's real-time combat stat row (the unit table's "unitStatRT" rows), on its own so the
// columns that read it (UnitStatColumns.h) need not include the unit table that reads them.
#pragma once

#include <cstdint>
#include <string_view>

struct UnitStatRTData {
    static constexpr std::string_view TypeName = "UnitStatRTData";
    int32_t KeyID = 0;
    int32_t ID = 0;
    int32_t Grade = 0;
    float apBaseRT = 0;
    float hpBaseRT = 0;
    float apUpRT = 0;
    float hpUpRT = 0;
    float MoveSpeed = 0;
    float AttackSpeed = 0;
    float AttackDelaySpeed = 0;
    float AttackRange = 0;
    float AttackFollowRange = 0;
    float CriticalRate = 0;
    float CriticalDamage = 0;
    float Evasion = 0;
    float Penetration = 0;
};
