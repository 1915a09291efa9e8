/*
 * Turns battle results into plain values that a widget can draw: the reward order, the rolls of
 * the experience bar, the statistics rows and the tier bar. Nothing is remembered between calls.
 * InsertExpEntries and SortRewards change the caller's list in place, while ExpSteps, StaticsRows
 * and TierBarOf return new values. ExpSteps depends on the level rows of UserDataBase, and
 * StaticsRows on MvpIndex.
 */
#include "screens/battle_result/BattleResultModes.h"

#include <algorithm>

#include "enums/ItemEnums.h"
#include "data/UserDataBase.h"
#include "state/ItemInfo.h"
#include "state/StageClearRecords.h"

namespace BattleResultModes {

using GM = GameMode;

bool IsModeUi(GameMode m) {
    return m == GM::DailyDungeon || m == GM::WeeklyDungeon || m == GM::CharacterPve || m == GM::CollectionPvE ||
           m == GM::InfinityTower || m == GM::SymbolDungeon;
}

bool IsTierUI(GameMode m) {
    return m == GM::FairArena || m == GM::FairArenaAsync || m == GM::AsyncPvpAttack || m == GM::MayHemArena;
}

// The groups overlap: InfinityTower is also in IsModeUi, and AsyncPvpAttack and MayHemArena are
// also in IsTierUI. A match in one therefore does not rule out another.
bool IsBattleStatic(GameMode m) {
    return m == GM::AsyncPvpAttack || m == GM::InfinityTower || m == GM::GuildRaid || m == GM::MayHemArena ||
           m == GM::WorldRaid;
}

bool IsEventCurrency(int32_t itemId) { return itemId >= 100 && itemId <= 140; }

namespace {

// The count serves as an insertion index, which is right only while the event currencies stand at
// the front of the list. Null entries and other item types are not counted.
size_t EventCurrencyCount(const std::vector<std::shared_ptr<qoDB::ItemInfo>>& items) {
    return static_cast<size_t>(std::count_if(items.begin(), items.end(), [](const auto& i) {
        return i && i->ItemType == EUtil::ItemType::Currency && IsEventCurrency(i->ItemID);
    }));
}

void InsertExp(std::vector<std::shared_ptr<qoDB::ItemInfo>>& items, int32_t amount, bool hotTime) {
    auto e = std::make_shared<qoDB::ItemInfo>();
    e->ItemType = EUtil::ItemType::Exp;
    e->FreeAmount = amount;
    e->IsHotTime = hotTime;
    const size_t at = EventCurrencyCount(items);
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), std::move(e));
}

}  // namespace

void InsertExpEntries(qoDB::StageCompleteInfo& info) {
    if (info.Exp > 0) InsertExp(info.AddItemInfos, info.Exp, false);
    // Goes in at the same index as the plain entry, because an Exp item is not counted as a
    // currency, and so ends up before it. With two event currencies in front, both inserts use
    // index 2 and the order becomes currencies, hot-time, plain. A second call on the same info
    // would add the entries again.
    if (info.AddHotTimeExp > 0) InsertExp(info.AddItemInfos, info.AddHotTimeExp, true);
}

// The stable sort keeps entries that tie on every rule in the order they arrived.
void SortRewards(std::vector<std::shared_ptr<qoDB::ItemInfo>>& rewards) {
    // An empty slot from a reply sorts last instead of being read.
    std::stable_sort(rewards.begin(), rewards.end(), [](const auto& a, const auto& b) {
        // Two empty slots compare as equal, which the strict ordering required by the sort
        // demands.
        if (!a || !b) return a != nullptr && b == nullptr;
        const bool ea = IsEventCurrency(a->ItemID), eb = IsEventCurrency(b->ItemID);
        if (ea != eb) return ea;
        if (a->IsSpecial != b->IsSpecial) return a->IsSpecial;
        return static_cast<int32_t>(a->ItemType) < static_cast<int32_t>(b->ItemType);
    });
}

// For example, with level 1 covering 0 to 99, level 2 covering 100 to 249 and higher levels after
// them, 50 plus 100 gives two rolls: level 1 from 50 to 99 of 100 with levelUp, then level 2 from
// 0 to 50 of 150.
std::vector<ExpStep> ExpSteps(int32_t currentExp, int32_t plusExp) {
    std::vector<ExpStep> steps;
    auto row = UserDataBase::GetInitUserLevelData(currentExp);
    if (!row) return steps;
    const int64_t totalExp = static_cast<int64_t>(currentExp) + std::max(0, plusExp);
    const auto endRow = UserDataBase::GetInitUserLevelData(static_cast<int32_t>(totalExp));
    const int32_t maxLevel = UserDataBase::GetInitUserMaxLevelData().Level;
    int32_t currentLevel = row->Level;
    // A total without a row of its own is taken to be at the top level.
    const int32_t endLevel = endRow ? endRow->Level : maxLevel;
    if (endLevel == currentLevel) {
        // Both ends of a row belong to it, hence the + 1: a row from 0 to 99 holds 100 points.
        steps.push_back({row->Level, currentExp - row->MinExp, currentExp - row->MinExp + plusExp,
                         row->MaxExp - row->MinExp + 1, false});
        return steps;
    }
    int64_t cur = currentExp;
    const int32_t rolls = endLevel - row->Level + 1;
    for (int32_t i = 0; i < rolls; ++i) {
        int64_t shown = totalExp;
        bool levelUp = false;
        if (row->MaxExp < totalExp) {
            shown = row->MaxExp;
            levelUp = true;
        }
        // After a level-up cur is the last point of the previous row, one below this row's
        // minimum, so the -1 is raised to 0.
        steps.push_back({row->Level, static_cast<int32_t>(std::max<int64_t>(0, cur - row->MinExp)), static_cast<int32_t>(shown - row->MinExp),
                         row->MaxExp - row->MinExp + 1, levelUp});
        cur = shown;
        if (!UserDataBase::GetInitUserLevelData(static_cast<int32_t>(shown))) break;
        // Once a row is filled, the point after its maximum belongs to the next row.
        auto nextRow = UserDataBase::GetInitUserLevelData(static_cast<int32_t>(shown + 1));
        if (!nextRow) break;
        row = nextRow;
        if (levelUp) ++currentLevel;
        // Reaching the top level ends the list, with no roll added inside that level.
        if (currentLevel >= maxLevel) break;
    }
    return steps;
}

int32_t MvpIndex(const std::vector<int64_t>& values, int64_t& largest) {
    largest = 0;
    int32_t index = 0;
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] > largest) {
            largest = values[i];
            index = static_cast<int32_t>(i);
        }
    return index;
}

std::vector<StaticsRow> StaticsRows(const std::vector<int64_t>& fighting, int32_t reserves, int32_t rowCount) {
    int64_t largest = 0;
    const int32_t mvp = MvpIndex(fighting, largest);
    const int32_t count = static_cast<int32_t>(fighting.size());
    std::vector<StaticsRow> rows(static_cast<size_t>(std::max(0, rowCount)));
    for (int32_t j = 0; j < rowCount; ++j) {
        StaticsRow& r = rows[static_cast<size_t>(j)];
        // Hidden rows keep the defaults, with -1 for both indices.
        if (j >= count + std::max(0, reserves)) continue;
        r.shown = true;
        if (j < count) {
            r.fighting = j;
            r.mvp = j == mvp;
            r.value = fighting[static_cast<size_t>(j)];
        } else {
            // With 5 fighting units and 3 reserves, rows 5, 6 and 7 get reserves 2, 1 and 0.
            r.reserve = reserves + count - 1 - j;
        }
    }
    return rows;
}

TierBar TierBarOf(bool partial, int32_t after, int32_t maxPoint, bool withRank, const std::string& rankText) {
    TierBar bar;
    // Widened before the addition, so the largest 32-bit maxPoint does not overflow.
    const int64_t ceiling = static_cast<int64_t>(maxPoint) + 1;
    if (partial) {
        // A ceiling of 0 or less (a malformed row) shows an empty bar rather than dividing by it.
        bar.value = ceiling > 0 ? std::clamp(static_cast<float>(after) / static_cast<float>(ceiling), 0.0f, 1.0f) : 0.0f;
        // For example, 1500 points with a maxPoint of 1999 fill the bar to 0.75 and read
        // "1500/2000".
        bar.label = std::to_string(after) + "/" + std::to_string(ceiling);
        return bar;
    }
    // The value keeps its default of 1, a full bar.
    bar.label = withRank ? std::to_string(after) + "[" + rankText + "]" : std::to_string(after);
    return bar;
}

}  // namespace BattleResultModes
