// The rules both altars share, kept apart from their screens: the chosen copies of a unit or
// spell, the pieces a record has left once its copies are chosen, the alchemy split into almighty
// pieces and a given-back remainder, the configured alchemy quantity and extraction prices, the
// extraction fade's steps and the list order of the unit altar. Main thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "state/Skill.h"
#include "state/Unitinfo.h"

namespace AltarRules {

// The pieces that make one copy of a unit or spell; every chosen copy stands for them.
inline constexpr int32_t kPieceCount = 20;

inline int32_t RecordId(const qoDB::Unitinfo& u) { return u.UnitID; }
inline int32_t RecordId(const qoDB::Skill& s) { return s.SkillID; }
inline int32_t RecordPieces(const qoDB::Unitinfo& u) { return u.Piece(); }
inline int32_t RecordPieces(const qoDB::Skill& s) { return s.Piece; }

// The copies chosen on a change, synthesis or disassembly tab, in the order chosen. Each entry
// is (record, copy number), so removing one copy removes exactly one entry however many copies
// of the same record stand in the list.
template <class Record>
class CopySelection {
public:
    struct Entry {
        std::shared_ptr<Record> record;
        int32_t copy = 0;  // 1 for the first copy of its record, 2 for the second...
    };

    const std::vector<Entry>& Entries() const { return entries_; }
    size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

    int32_t Times(int32_t id) const {
        int32_t n = 0;
        for (const auto& e : entries_)
            if (e.record && RecordId(*e.record) == id) ++n;
        return n;
    }
    void Add(const std::shared_ptr<Record>& r) {
        if (r) entries_.push_back({r, Times(RecordId(*r)) + 1});
    }
    // Removes the latest copy of that record; false when none is chosen.
    bool RemoveOne(int32_t id) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->record && RecordId(*it->record) == id) {
                entries_.erase(std::next(it).base());
                return true;
            }
        return false;
    }
    // The ids once per chosen copy, in the order chosen (what the requests send).
    template <class Id>
    std::vector<Id> Ids() const {
        std::vector<Id> ids;
        for (const auto& e : entries_)
            if (e.record) ids.push_back(static_cast<Id>(RecordId(*e.record)));
        return ids;
    }

private:
    std::vector<Entry> entries_;
};

// The pieces a record keeps once its chosen copies (and its place as the main unit) are taken.
inline int32_t RemainingPieces(int32_t pieces, int32_t timesChosen, bool isMain) {
    return pieces - kPieceCount * timesChosen - (isMain ? kPieceCount : 0);
}
// Whether one more copy can be chosen.
inline bool CanTakeCopy(int32_t pieces, int32_t timesChosen, bool isMain) {
    return RemainingPieces(pieces, timesChosen, isMain) >= kPieceCount;
}

// One chosen alchemy unit: its id, its place in the choice (from 1) and its chosen pieces.
struct AlchemyPick {
    int32_t unitId = 0;
    int32_t order = 0;
    int32_t count = 0;
};
struct AlchemyPlan {
    int32_t almighty = 0;      // almighty pieces made
    int32_t returnUnitId = 0;  // the unit whose leftover pieces are not spent; 0 when none
    int32_t returnCount = 0;
    // (unit id, amount) in the order chosen (with a leftover, the most pieces first, among equals
    // the higher id), the return unit's amount lowered by the leftover.
    std::vector<std::pair<int32_t, int32_t>> sources;
};
// quantity must be at least 1 (AlchemyQuantity makes sure of it).
AlchemyPlan PlanAlchemy(const std::vector<AlchemyPick>& picks, int32_t quantity);

// "Alchemy_Quantity" as configured: absent (-1) keeps 3, and so does a value below 1, which
// would divide by zero (logged).
int32_t AlchemyQuantity(float configured);
// "Alchemy_Rarity" as configured: absent keeps Legend.
EUtil::Rarity AlchemyRarity(float configured);
// The gem price of an extraction under the key; a missing key is a configuration error: logged,
// and no price (the screen then refuses extraction).
std::optional<int32_t> ExtractionPrice(std::string_view key);

// The steps of the extraction model's fade: the integer part of 1 / step, and one step for a
// step outside (0, 1].
int32_t FadeSteps(float colorChangeValue);

// The unit altar's list order: units in no deck first, then not on dispatch, then higher
// rarity, lower grade, lower effective level. Negative: left first.
struct UnitOrderKeys {
    bool inDeck = false;
    bool onDispatch = false;
    int32_t rarity = 0;
    int32_t grade = 0;
    int32_t level = 0;
};
bool UnitOrderBefore(const UnitOrderKeys& l, const UnitOrderKeys& r);

// ---- the synthesis auto-add -----------------------------------------------------------------------

// A synthesis candidate: a record with at least one copy's pieces, by its rarity.
struct AutoEntry {
    int32_t rarity = 0;
    int32_t id = 0;
    int32_t pieces = 0;
};
using AutoEntries = std::vector<AutoEntry>;

int32_t AutoPieces(const AutoEntries& entries, int32_t rarity);
AutoEntries AutoOfRarity(const AutoEntries& entries, int32_t rarity);
// Each taken id (the main record, then every chosen copy in order) spends one copy from the first
// entry of that id still holding one; the spent entry moves to the end with 20 pieces fewer.
void AutoSpendTaken(AutoEntries& entries, const std::vector<int32_t>& takenIds);
// The first of Normal, Rare and Hero whose candidates make a full synthesis: (SubAmount + 1) copies
// by the combine row of that rarity, which subAmountOf gives (none: no row). Returns the rarity and
// the copies to take; none when no rarity qualifies.
struct AutoPick {
    int32_t rarity = 0;
    int32_t need = 0;
};
std::optional<AutoPick> AutoRarity(const AutoEntries& all, const std::function<std::optional<int32_t>(int32_t)>& subAmountOf);
// The fill: entries by id, lowest first; a record that find gives is taken once per full copy of
// its entry's pieces while copies are still needed. find runs once per entry, as a take may change
// the listed records (the first take of an empty synthesis sets the main record).
template <class Record>
void AutoFill(AutoEntries entries, int32_t needAuto, const std::function<std::shared_ptr<Record>(int32_t)>& find,
              const std::function<void(const std::shared_ptr<Record>&)>& take) {
    std::stable_sort(entries.begin(), entries.end(), [](const AutoEntry& a, const AutoEntry& b) { return a.id < b.id; });
    for (const AutoEntry& e : entries) {
        if (needAuto <= 0) break;
        std::shared_ptr<Record> r = find(e.id);
        if (!r) continue;
        for (int32_t k = 0; k < e.pieces / kPieceCount && needAuto > 0; ++k) {
            take(r);
            --needAuto;
        }
    }
}

}  // namespace AltarRules
