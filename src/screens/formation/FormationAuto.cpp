/*
 * Narrows a sorted candidate list to a deck, then gives the deck's units their positions. Collect
 * splits the list into one representative per job plus reserves, ChangeCorrectBattlePowerDeck
 * merges the two into at most maxUnitCount units, PutTutorialUnit can force a unit in, and
 * GetPosAndUnitList maps the units onto the pattern's cells. Nothing is kept between the calls, so
 * each result has to be handed on to the next. power and job must be set first, as calling an
 * empty std::function throws; random may stay empty.
 */
#include "screens/formation/FormationAuto.h"

#include <algorithm>

#include "battle/rules/BattleEnums.h"
#include "enums/UnitEnums.h"
#include "state/Unitinfo.h"

using EUtil::AutoFormaionClass;

namespace {
constexpr int32_t kThief = static_cast<int32_t>(BattleCommon::UnitJobType::Thief);
}  // namespace

FormationAutoPlan::Collected FormationAutoPlan::Collect(const std::vector<UnitPtr>& sorted,
                                                        int32_t needUnit) const {
    Collected c;
    if (needUnit >= 1)
        for (const auto& u : sorted)
            if (u->UnitID == needUnit) {
                c.required = u;
                c.reserves.push_back(u);
                break;
            }
    std::vector<int32_t> jobs;
    // With 5 units this allows 3 reserves, one for each place after the first two. The guard keeps
    // a count below 2 from wrapping to a huge size_t.
    const size_t reserveCap = maxUnitCount > 2 ? static_cast<size_t>(maxUnitCount - 2) : 0;
    for (const auto& u : sorted) {
        // The required unit already leads the reserves. Its job is not noted here, so another unit
        // of that job can still become the representative.
        if (u == c.required) continue;
        const int32_t j = job(u);
        if (std::find(jobs.begin(), jobs.end(), j) == jobs.end()) {
            jobs.push_back(j);
            c.representatives.push_back(u);
        } else if (c.reserves.size() < reserveCap) {
            c.reserves.push_back(u);
        }
        // Both quotas must be met before stopping, so the representatives can outgrow maxUnitCount
        // while reserves are still short.
        if (static_cast<int32_t>(c.representatives.size()) >= maxUnitCount && c.reserves.size() >= reserveCap)
            break;
    }
    return c;
}

std::vector<FormationAutoPlan::UnitPtr> FormationAutoPlan::ChangeCorrectBattlePowerDeck(const Collected& c) const {
    std::vector<UnitPtr> ranked = c.representatives;
    std::stable_sort(ranked.begin(), ranked.end(), [&](const UnitPtr& a, const UnitPtr& b) {
        const int32_t pa = power(a), pb = power(b);
        if (pa != pb) return pa > pb;
        return a->UnitID < b->UnitID;
    });
    std::vector<UnitPtr> out;
    for (int32_t i = 0; i < maxUnitCount; ++i) {
        const UnitPtr rep = i < static_cast<int32_t>(ranked.size()) ? ranked[static_cast<size_t>(i)] : nullptr;
        if (i < 2) {
            if (rep) out.push_back(rep);
            continue;
        }
        // With factor 1.5, a representative of power 1000 yields only to a reserve above 1500. A
        // negative factor puts the bar below zero, so any reserve of positive power wins.
        const double value = rep ? static_cast<double>(factor) * power(rep) : -1.0;
        // Reserves are met from the back: with 5 units, places 2, 3 and 4 face reserves 2, 1 and
        // 0. The required unit, at index 0, thus faces the last place and takes it whatever its
        // power.
        const int32_t k = maxUnitCount - 1 - i;
        if (k >= 0 && k < static_cast<int32_t>(c.reserves.size())) {
            const UnitPtr& reserve = c.reserves[static_cast<size_t>(k)];
            if (reserve == c.required || power(reserve) > value) {
                out.push_back(reserve);
                continue;
            }
        }
        if (rep) out.push_back(rep);
    }
    return out;
}

void FormationAutoPlan::PutTutorialUnit(std::vector<UnitPtr>& chosen, const UnitPtr& tutorial) const {
    if (!tutorial) return;
    const bool in = std::any_of(chosen.begin(), chosen.end(),
                                [&](const UnitPtr& u) { return u->UnitID == tutorial->UnitID; });
    if (in) return;
    if (static_cast<int32_t>(chosen.size()) >= maxUnitCount && !chosen.empty()) chosen.pop_back();
    chosen.insert(chosen.begin(), tutorial);
}

std::map<int32_t, FormationAutoPlan::UnitPtr> FormationAutoPlan::GetPosAndUnitList(
    std::vector<UnitPtr> chosen, const UnitPtr& tutorial, const std::optional<AutoFormationData>& pattern) const {
    std::map<int32_t, UnitPtr> placed;
    if (!pattern) return placed;
    // The pattern's cells in ascending position order.
    std::map<int32_t, std::vector<AutoFormaionClass>> cells;
    for (const auto& [pos, classes] : pattern->posEnum) cells[pos] = classes;
    if (tutorial) {
        const int32_t j = job(tutorial);
        // A job in neither group gives 0: the unit then stays in chosen and is placed like the
        // others.
        const int32_t pos = IsShort(j) ? 7 : IsLong(j) ? 2 : 0;
        if (pos != 0) {
            placed[pos] = tutorial;
            std::erase_if(chosen, [&](const UnitPtr& u) { return u->UnitID == tutorial->UnitID; });
        }
    }
    // Thieves take the positions reserved for the first, second, ... thief.
    std::vector<UnitPtr> thieves;
    for (const auto& u : chosen)
        if (job(u) == kThief) thieves.push_back(u);
    std::erase_if(chosen, [&](const UnitPtr& u) { return job(u) == kThief; });
    if (!thieves.empty()) {
        std::map<int32_t, int32_t> thiefPos;  // thief class -> position
        for (const auto& [pos, classes] : cells)
            if (!classes.empty() && static_cast<int32_t>(classes.front()) > static_cast<int32_t>(AutoFormaionClass::THIEF_START))
                thiefPos.emplace(static_cast<int32_t>(classes.front()), pos);
        int32_t n = 1;
        std::vector<UnitPtr> left;
        for (const auto& t : thieves) {
            auto it = thiefPos.find(static_cast<int32_t>(AutoFormaionClass::THIEF_START) + n);
            if (it != thiefPos.end() && !placed.contains(it->second)) {
                placed[it->second] = t;
                // The rank advances only on a placement. If the second thief's position is absent
                // or taken, that thief and all later ones go to left.
                ++n;
            } else {
                left.push_back(t);
            }
        }
        chosen.insert(chosen.end(), left.begin(), left.end());
    }
    if (chosen.empty()) return placed;
    // Shuffle: a random key each, stable by key.
    std::vector<std::pair<int32_t, UnitPtr>> keyed;
    // Without a random source every key is 0, and the stable sort keeps the order of chosen.
    for (const auto& u : chosen) keyed.emplace_back(random ? random(1 << 30) : 0, u);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, u] : keyed) {
        (void)key;
        const int32_t j = job(u);
        const AutoFormaionClass cls =
            IsShort(j) ? AutoFormaionClass::A_ALL : IsLong(j) ? AutoFormaionClass::B_ALL : AutoFormaionClass::None;
        for (const auto& [pos, classes] : cells) {
            if (placed.contains(pos)) continue;
            // A unit takes the lowest free position that lists its class; one that finds none is
            // missing from the result.
            if (std::find(classes.begin(), classes.end(), cls) == classes.end()) continue;
            placed[pos] = u;
            break;
        }
    }
    return placed;
}
