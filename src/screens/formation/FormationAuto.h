// The automatic formation's choice: which units form the deck and where they stand. The screen
// (UIFormation::SetUnitSort) gathers the candidates and applies the result; this part is plain
// data in, data out, with the power, job and random source handed in.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/AutoBattleDataBase.h"

namespace qoDB {
class Unitinfo;
}

class FormationAutoPlan {
public:
    using UnitPtr = std::shared_ptr<qoDB::Unitinfo>;

    std::function<int32_t(const UnitPtr&)> power;  // battle power in the mode's battle kind
    std::function<int32_t(const UnitPtr&)> job;    // EUtil::UnitJobType as int
    std::function<int32_t(int32_t n)> random;      // uniform in [0, n)
    int32_t maxUnitCount = 5;
    float factor = -1.0f;  // "AUTOFORMATION_VALUE"; absent reads as -1

    struct Collected {
        std::vector<UnitPtr> representatives;  // one per job, in the order found
        std::vector<UnitPtr> reserves;         // the required unit first when there is one
        UnitPtr required;
    };

    static bool IsLong(int32_t job) { return job == 4 || job == 5; }
    static bool IsShort(int32_t job) { return job >= 1 && job <= 3; }

    // Step 6: one strong unit per job and a few strong reserves, from the sorted candidates.
    Collected Collect(const std::vector<UnitPtr>& sorted, int32_t needUnit) const;
    // Step 7: the representatives by power, the last places weighed against the reserves.
    std::vector<UnitPtr> ChangeCorrectBattlePowerDeck(const Collected& c) const;
    // The tutorial unit joins the chosen units at the front, pushing out the last when full.
    void PutTutorialUnit(std::vector<UnitPtr>& chosen, const UnitPtr& tutorial) const;
    // Position -> unit by the pattern; empty without a pattern.
    std::map<int32_t, UnitPtr> GetPosAndUnitList(std::vector<UnitPtr> chosen, const UnitPtr& tutorial,
                                                 const std::optional<AutoFormationData>& pattern) const;
};
