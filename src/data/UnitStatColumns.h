// The real-time combat columns of a unit's and a monster's stat rows: both tables name them alike.
#pragma once

#include "base/RowReader.h"
#include "data/UnitStatRTData.h"

namespace unit_stat_columns {

inline const auto kRTCombatColumns = base::rows::Columns(
    base::rows::Col("moveSpeed", &UnitStatRTData::MoveSpeed), base::rows::Col("attackSpeed", &UnitStatRTData::AttackSpeed),
    base::rows::Col("attackDelaySpeed", &UnitStatRTData::AttackDelaySpeed),
    base::rows::Col("attackRange", &UnitStatRTData::AttackRange),
    base::rows::Col("attackFollowRange", &UnitStatRTData::AttackFollowRange),
    base::rows::Col("criticalRate", &UnitStatRTData::CriticalRate),
    base::rows::Col("criticalDamage", &UnitStatRTData::CriticalDamage), base::rows::Col("evasion", &UnitStatRTData::Evasion),
    base::rows::Col("penetration", &UnitStatRTData::Penetration));

}  // namespace unit_stat_columns
