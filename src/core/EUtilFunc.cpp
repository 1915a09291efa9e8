/*
 * Maps two EUtil enumerations to plain numbers without keeping state; 0 is the answer for
 * unmatched input.
 */
#include "core/EUtilFunc.h"

#include "enums/UnitEnums.h"

int32_t EUtilFunc::GetCompareValueJob(EUtil::UnitJobType job) {
    switch (job) {
        case EUtil::UnitJobType::Warrior:
            return 6;
        case EUtil::UnitJobType::Berserker:
            return 7;
        case EUtil::UnitJobType::Thief:
            return 8;
        case EUtil::UnitJobType::Archer:
            return 9;
        case EUtil::UnitJobType::Wizard:
            return 10;
        // Lower than the five jobs above, yet still distinct from the default's 0.
        case EUtil::UnitJobType::Leader:
            return 1;
        default:
            return 0;
    }
}

int32_t EUtilFunc::GetLeaderID(EUtil::LeaderCh ch) {
    const auto v = static_cast<int32_t>(ch);
    // Tests only the two ends, so any number between them gets an id, named enumerator or not.
    if (v >= static_cast<int32_t>(EUtil::LeaderCh::SAI) && v <= static_cast<int32_t>(EUtil::LeaderCh::ARGOS))
        return 1000000 + v;
    return 0;
}
