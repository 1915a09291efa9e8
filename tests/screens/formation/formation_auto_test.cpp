// The automatic formation's choice and placement, and the orders of the formation lists.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "enums/UnitEnums.h"
#include "screens/formation/FormationAuto.h"
#include "screens/formation/FormationSort.h"
#include "state/Unitinfo.h"

namespace formation_auto_test {

namespace {

using UnitPtr = std::shared_ptr<qoDB::Unitinfo>;
using EUtil::AutoFormaionClass;

// A hand-made set of units with a chosen power and job for each id, which lets the tests drive the
// plan without unit tables. Add fills it, Sorted gives the order that Collect is fed with, and
// Plan builds a plan that reads power and job back from the maps here. That plan holds a pointer
// to the roster, so the roster must outlive it and must not be moved or copied away meanwhile.
struct Roster {
    std::map<int32_t, int32_t> power, job;
    std::vector<UnitPtr> units;

    UnitPtr Add(int32_t id, int32_t p, int32_t j) {
        auto u = std::make_shared<qoDB::Unitinfo>();
        u->UnitID = id;
        u->Level = 10;
        // The sort comparer sees only the unit record, while the plan asks the maps. Writing the
        // same number to both keeps the two views of power equal.
        u->powerPointA = p;
        u->powerPointB = p;
        power[id] = p;
        job[id] = j;
        units.push_back(u);
        return u;
    }
    FormationAutoPlan Plan(float factor = 1.1f, int32_t seed = 0) {
        FormationAutoPlan plan;
        plan.power = [this](const UnitPtr& u) { return power[u->UnitID]; };
        plan.job = [this](const UnitPtr& u) { return job[u->UnitID]; };
        plan.random = [seed, n = 0](int32_t bound) mutable { return (seed * 7919 + (n++) * 104729) % bound; };
        plan.factor = factor;
        return plan;
    }
    // Sorts a copy, so the roster keeps its insertion order.
    std::vector<UnitPtr> Sorted() const {
        auto s = units;
        std::stable_sort(s.begin(), s.end(), FormationSort::UnitSortComparer{});
        return s;
    }
};

std::string Ids(const std::vector<UnitPtr>& units) {
    std::string s;
    for (const auto& u : units) s += std::to_string(u->UnitID) + " ";
    return s;
}

// The map iterates by ascending position, so the text does not depend on the order in which units
// were placed.
std::string Placed(const std::map<int32_t, UnitPtr>& m) {
    std::string s;
    for (const auto& [pos, u] : m) s += std::to_string(pos) + ":" + std::to_string(u->UnitID) + " ";
    return s;
}

AutoFormationData Pattern(std::map<int32_t, std::vector<AutoFormaionClass>> cells) {
    AutoFormationData d;
    for (auto& [pos, classes] : cells) d.posEnum[pos] = classes;
    return d;
}

}  // namespace

// All six share job 1, so only the strongest, 100, represents it. Three reserves are kept and 104
// and 105 drop out. The final deck appends the reserves in reverse, which gives 103, 102, 101.
TEST(FormationAutoPlan, SixWarriorsGiveOneRepresentativeAndTheReservesStrongestLast) {
    Roster r;
    for (int32_t i = 0; i < 6; ++i) r.Add(100 + i, 1000 - i * 10, 1);
    auto plan = r.Plan();
    const auto c = plan.Collect(r.Sorted(), 0);
    EXPECT_EQ(Ids(c.representatives), "100 ");
    EXPECT_EQ(Ids(c.reserves), "101 102 103 ");
    EXPECT_EQ(Ids(plan.ChangeCorrectBattlePowerDeck(c)), "100 103 102 101 ");
}

// Only the 500 gives way, and 850 takes its place at the end without a new sort. The next reserve,
// 650, beats the 600 by less than the factor of 1.1, which would ask for 660.
TEST(FormationAutoPlan, WeakRepresentativesAreTradedForStrongReserves) {
    Roster r;
    // Representatives of five jobs (900..500) and three warrior reserves (850, 650, 550).
    r.Add(1, 900, 1);
    r.Add(2, 850, 1);
    r.Add(3, 800, 2);
    r.Add(4, 700, 3);
    r.Add(5, 650, 1);
    r.Add(6, 600, 4);
    r.Add(7, 550, 1);
    r.Add(8, 500, 5);
    auto plan = r.Plan(1.1f);
    const auto chosen = plan.ChangeCorrectBattlePowerDeck(plan.Collect(r.Sorted(), 0));
    std::string powers;
    for (const auto& u : chosen) powers += std::to_string(r.power[u->UnitID]) + " ";
    EXPECT_EQ(powers, "900 800 700 600 850 ");
}

// Unit 99 has power 1 and shares job 1 with the stronger unit 1, so neither its power nor its job
// would bring it in. It still heads the reserves and displaces unit 5, whose power is 995.
TEST(FormationAutoPlan, ARequiredUnitAlwaysTakesTheFifthPlace) {
    Roster r;
    for (int32_t j = 1; j <= 5; ++j) r.Add(j, 1000 - j, j);
    r.Add(99, 1, 1);  // weakest of all
    auto plan = r.Plan();
    const auto c = plan.Collect(r.Sorted(), 99);
    ASSERT_TRUE(c.required);
    EXPECT_EQ(Ids(c.reserves).substr(0, 3), "99 ");
    const auto chosen = plan.ChangeCorrectBattlePowerDeck(c);
    EXPECT_EQ(Ids(chosen), "1 2 3 4 99 ");
}

// Unit 30 is added before 10, so a stable sort without the id rule would leave it in front; the
// expected order therefore proves the tie-break.
TEST(FormationAutoPlan, EqualPowerGoesByTheLowerUnitId) {
    Roster r;
    r.Add(30, 500, 1);
    r.Add(10, 500, 2);
    r.Add(20, 700, 3);
    EXPECT_EQ(Ids(r.Sorted()), "20 10 30 ");
}

TEST(FormationAutoPlan, ThePatternPlacesThievesFirstThenByRangeWhateverTheShuffle) {
    // Several seeds vary the shuffle. The checks below accept either order within a range group,
    // but never a unit in the other group's cells.
    for (int32_t seed = 0; seed < 6; ++seed) {
        Roster r;
        auto w1 = r.Add(1, 900, 1), w2 = r.Add(2, 800, 1), t1 = r.Add(3, 700, 3), a1 = r.Add(4, 600, 4),
             z1 = r.Add(5, 500, 5);
        auto plan = r.Plan(1.1f, seed);
        const auto withThief = Pattern({{2, {AutoFormaionClass::B_ALL}},
                                        {4, {AutoFormaionClass::B_ALL}},
                                        {7, {AutoFormaionClass::THIEF_1}},
                                        {8, {AutoFormaionClass::A_ALL}},
                                        {9, {AutoFormaionClass::A_ALL}}});
        const auto m = plan.GetPosAndUnitList({w1, w2, t1, a1, z1}, nullptr, withThief);
        // Stops here on a wrong size, because the at() calls below throw for a position that was
        // not filled.
        ASSERT_EQ(m.size(), 5u) << seed;
        EXPECT_EQ(m.at(7), t1);
        EXPECT_TRUE((m.at(2) == a1 && m.at(4) == z1) || (m.at(2) == z1 && m.at(4) == a1));
        EXPECT_TRUE((m.at(8) == w1 && m.at(9) == w2) || (m.at(8) == w2 && m.at(9) == w1));

        // Without a thief cell the thief competes for the short-range cells; one unit is left over.
        const auto noThief = Pattern({{2, {AutoFormaionClass::B_ALL}},
                                      {4, {AutoFormaionClass::B_ALL}},
                                      {8, {AutoFormaionClass::A_ALL}},
                                      {9, {AutoFormaionClass::A_ALL}}});
        // Five units meet four cells. Only the count is checked, since which unit is left out may
        // depend on the draw.
        EXPECT_EQ(plan.GetPosAndUnitList({w1, w2, t1, a1, z1}, nullptr, noThief).size(), 4u);
    }
}

TEST(FormationAutoPlan, ThievesTakeTheirNumberedCellsAndNoPatternPlacesNothing) {
    Roster r;
    auto t1 = r.Add(1, 900, 3), t2 = r.Add(2, 800, 3);
    auto plan = r.Plan();
    const auto m = plan.GetPosAndUnitList(
        {t1, t2}, nullptr, Pattern({{8, {AutoFormaionClass::THIEF_1}}, {9, {AutoFormaionClass::THIEF_2}}}));
    // The stronger thief, listed first, gets the THIEF_1 cell and the second gets THIEF_2.
    EXPECT_EQ(Placed(m), "8:1 9:2 ");
    EXPECT_TRUE(plan.GetPosAndUnitList({t1, t2}, nullptr, std::nullopt).empty());
}

TEST(FormationAutoPlan, ATutorialUnitGoesFirstAndPushesOutTheLast) {
    Roster r;
    std::vector<UnitPtr> chosen;
    for (int32_t i = 1; i <= 5; ++i) chosen.push_back(r.Add(i, 100, 1));
    auto tutorial = r.Add(50, 1, 4);
    auto plan = r.Plan();
    // Changes the list in place and keeps it at five: 50 enters at the front and unit 5 falls off
    // the end.
    plan.PutTutorialUnit(chosen, tutorial);
    EXPECT_EQ(Ids(chosen), "50 1 2 3 4 ");
    // The pattern offers only cell 6, so finding the tutorial unit at 2 shows that its position
    // does not come from the pattern.
    const auto m = plan.GetPosAndUnitList(chosen, tutorial, Pattern({{6, {AutoFormaionClass::A_ALL}}}));
    EXPECT_EQ(m.at(2), tutorial) << "a long-range tutorial unit stands at 2";
}

TEST(FormationSort, ListOrdersAreStrictAndEndWithTheId) {
    auto unit = [](int32_t id, int32_t level) {
        auto u = std::make_shared<qoDB::Unitinfo>();
        u->UnitID = id;
        u->Level = level;
        return u;
    };
    // A level of 0 is an ordinary key: the order stays transitive.
    const auto a = unit(1, 0), b = unit(2, 10), c = unit(3, 10), d = unit(4, 5);
    std::vector<std::shared_ptr<qoDB::Unitinfo>> v{a, b, c, d};
    std::stable_sort(v.begin(), v.end(), FormationSort::UnitBaseAscending);
    // Despite the comparer's name, higher levels come first: 10, 10, 5, 0. Units 2 and 3 tie at
    // level 10, and there the higher id leads.
    EXPECT_EQ(Ids(v), "3 2 4 1 ");
    // A comparer that puts an element before itself breaks the strict ordering std::stable_sort
    // requires, and the sort's behaviour would be undefined.
    for (const auto& x : v) EXPECT_FALSE(FormationSort::UnitBaseAscending(x, x));

    // Marks unit 3, the leader of the previous order, as placed. It has to drop to the end while
    // 2, 4, 1 stay in level order.
    auto placed = [](int32_t id) { return id == 3; };
    std::stable_sort(v.begin(), v.end(),
                     [&](const auto& l, const auto& r) { return FormationSort::MayhemListBefore(l, r, placed); });
    EXPECT_EQ(Ids(v), "2 4 1 3 ") << "placed units last";
}

}  // namespace formation_auto_test
