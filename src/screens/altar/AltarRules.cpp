/*
 * Calculates what the altars spend, make and sort, without keeping state between calls. Apart from
 * ExtractionPrice, which reads the configuration itself, the functions work on their arguments
 * alone, and -1 stands for an absent configured value. AutoSpendTaken changes its list in place,
 * so it must run before any total that should leave out copies already taken.
 */
#include "screens/altar/AltarRules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "enums/UnitEnums.h"
#include "data/ConfigDataBase.h"
#include "diagnostics/Debug.h"

namespace AltarRules {

AlchemyPlan PlanAlchemy(const std::vector<AlchemyPick>& picks, int32_t quantity) {
    AlchemyPlan plan;
    // Keeps the division and remainder below defined. At 1 there is never a leftover.
    if (quantity < 1) quantity = 1;
    int32_t total = 0;
    for (const auto& p : picks) total += p.count;
    plan.almighty = total / quantity;
    plan.returnCount = total % quantity;
    if (plan.returnCount > 0 && !picks.empty()) {
        // The leftover stays with the unit of the most chosen pieces; among equals the higher id.
        const AlchemyPick* best = &picks.front();
        for (const auto& p : picks)
            if (p.count > best->count || (p.count == best->count && p.unitId > best->unitId)) best = &p;
        plan.returnUnitId = best->unitId;
    } else {
        plan.returnCount = 0;
    }
    // Sent in the order chosen; with a leftover, in the order that picked its unit (the most
    // pieces first, among equals the higher id).
    std::vector<AlchemyPick> ordered = picks;
    // This is the same comparison as in the search above, so the unit that keeps the leftover
    // comes first.
    if (plan.returnCount > 0)
        std::stable_sort(ordered.begin(), ordered.end(), [](const AlchemyPick& a, const AlchemyPick& b) {
            return a.count != b.count ? a.count > b.count : a.unitId > b.unitId;
        });
    else
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const AlchemyPick& a, const AlchemyPick& b) { return a.order < b.order; });
    // Example with quantity 3: unit 5 and unit 9 give 4 pieces each, 8 in total, making 2 almighty
    // pieces with 2 left over. The tie goes to unit 9, so the sources are (9, 2) and (5, 4),
    // together the 6 pieces spent.
    for (const auto& p : ordered)
        plan.sources.emplace_back(p.unitId, p.count - (p.unitId == plan.returnUnitId ? plan.returnCount : 0));
    return plan;
}

int32_t AlchemyQuantity(float configured) {
    if (configured == -1.0f) return 3;
    // The cast drops the fraction: 2.9 becomes 2, while 0.5 becomes 0 and takes the logged path.
    const auto q = static_cast<int32_t>(configured);
    if (q < 1) {
        Debug::LogError("Alchemy_Quantity " + std::to_string(q) + " is below 1; the altar keeps 3");
        return 3;
    }
    return q;
}

EUtil::Rarity AlchemyRarity(float configured) {
    if (configured == -1.0f) return EUtil::Rarity::Legend;
    return static_cast<EUtil::Rarity>(static_cast<int32_t>(configured));
}

// A price of 0 is a real value, so callers must test whether a price is present, not whether it is
// zero.
std::optional<int32_t> ExtractionPrice(std::string_view key) {
    const float v = ConfigDataBase::I().GetConfigData(key);
    if (v == -1.0f) {
        Debug::LogError("the configuration lacks " + std::string(key) + "; extraction is disabled");
        return std::nullopt;
    }
    return static_cast<int32_t>(v);
}

int32_t FadeSteps(float colorChangeValue) {
    // Written as a negated comparison so that NaN also gives one step. In range, 0.3 gives 3 steps
    // and 0.25 gives 4.
    if (!(colorChangeValue > 0.0f) || colorChangeValue > 1.0f) return 1;
    return std::max(1, static_cast<int32_t>(std::floor(1.0f / colorChangeValue)));
}

// True means l comes first. Equal keys give false both ways, as a sort's comparison requires.
bool UnitOrderBefore(const UnitOrderKeys& l, const UnitOrderKeys& r) {
    if (l.inDeck != r.inDeck) return !l.inDeck;
    if (l.onDispatch != r.onDispatch) return !l.onDispatch;
    if (l.rarity != r.rarity) return l.rarity > r.rarity;
    if (l.grade != r.grade) return l.grade < r.grade;
    return l.level < r.level;
}

int32_t AutoPieces(const AutoEntries& entries, int32_t rarity) {
    int32_t total = 0;
    for (const AutoEntry& e : entries)
        if (e.rarity == rarity) total += e.pieces;
    return total;
}

AutoEntries AutoOfRarity(const AutoEntries& entries, int32_t rarity) {
    AutoEntries out;
    for (const AutoEntry& e : entries)
        if (e.rarity == rarity) out.push_back(e);
    return out;
}

// With 50 pieces, an id taken twice goes to 30 and then 10; a third take finds no full copy and is
// skipped.
void AutoSpendTaken(AutoEntries& entries, const std::vector<int32_t>& takenIds) {
    for (int32_t id : takenIds) {
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const AutoEntry& e) { return e.id == id && e.pieces >= kPieceCount; });
        if (it == entries.end()) continue;
        // Copied before the erase, which invalidates the iterator.
        AutoEntry spent = *it;
        spent.pieces -= kPieceCount;
        entries.erase(it);
        entries.push_back(spent);
    }
}

std::optional<AutoPick> AutoRarity(const AutoEntries& all,
                                   const std::function<std::optional<int32_t>(int32_t)>& subAmountOf) {
    // The lowest qualifying rarity wins, and one without a row is skipped. A SubAmount of 4 needs
    // 5 copies, the main one included, so 100 pieces.
    for (int32_t rarity : {1, 2, 3}) {
        const std::optional<int32_t> sub = subAmountOf(rarity);
        if (!sub) continue;
        if (AutoPieces(all, rarity) >= (*sub + 1) * kPieceCount) return AutoPick{rarity, *sub + 1};
    }
    return std::nullopt;
}

}  // namespace AltarRules
