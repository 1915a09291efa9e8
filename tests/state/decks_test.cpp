// Decks, slots and leaders, and the owned-unit, skill and costume lookups of the player state.
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "enums/BattleClientEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UnitEnums.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/UserContractAttendanceInfo.h"
#include "state/UserDeckSlot.h"

namespace decks_test {

using namespace qoDB;
using Mode = EUtil::BattleSlotMode;

namespace {

// Fills the player's tables with decks, units, skills and contracts and checks the lookups and
// summaries drawn from them. Deck and Unit make minimal records, and the tests add only the
// entries they need. The fixture supplies the shared tables through LT(), and power or skill-type
// queries need LoadUnitAndSkillTables first. Many checks concern ordering, the difference between
// an empty result and a missing one, and which stored object is returned.
std::shared_ptr<UserDeckSlot> Deck(int32_t id, Mode mode, int32_t slot) {
    auto deck = std::make_shared<UserDeckSlot>();
    deck->ID = id;
    deck->Mode = mode;
    deck->Slot = slot;
    return deck;
}

// Costume 0 stands for no costume, and level 1 is a plain starting value that tests may raise.
std::shared_ptr<Unitinfo> Unit(int32_t unitId, int32_t costume = 0) {
    auto unit = std::make_shared<Unitinfo>();
    unit->UnitID = unitId;
    unit->costumeID = costume;
    unit->Level = 1;
    return unit;
}

class DecksTest : public StateTest {};

TEST_F(DecksTest, DeckRecordsParse) {
    // The null in "units" is skipped, so one unit is left, and the unknown key is ignored. Mode 20
    // is the daily dungeon.
    auto deck = UserDeckSlot::GetUserDeckSlot(Json(R"({"id": 4, "mode": 20, "slot": 1, "name": "Daily",
        "skillSymbolId": 1000002, "units": [{"pos": 3, "unit": 1001}, null], "skills": [{"pos": 2, "skill": 301}],
        "unknown": 1})"));
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->Mode, Mode::DailyDungeon);
    EXPECT_EQ(deck->Symbol, EUtil::SkillDeckType::Holy);
    EXPECT_EQ(deck->Units.size(), 1u);
    EXPECT_EQ(deck->Skills[0]->SkillID, 301);
    EXPECT_EQ(deck->powerPoint, 0);
    EXPECT_THROW(
        UserDeckSlot::GetUserDeckSlot(Json(R"({"id": 4, "mode": 20, "slot": 1, "skillSymbolId": 0})")),
        RecordParseError);
    EXPECT_THROW(UserDeckSlot::GetUserDeckSlot(Json(R"({"id": 4, "mode": 20, "slot": 1, "name": "x",
        "skillSymbolId": 0, "units": [{"pos": "3", "unit": 1}]})")),
                 RecordParseError);

    // Has to be set before the deck is read, because a symbol of 0 in the JSON is replaced with
    // this value during the read.
    LT().Userinfo->lastskillsymbol = 1000005;
    UserUnitDeckSlotInfo info;
    info.lastUse = 9;
    info.SetUserUnitDeck(*Json(R"({"id": 1, "mode": 50, "slot": 2, "skillSymbolId": 0,
        "units": [{"unit": 1001, "pos": 1}], "skills": []})"));
    EXPECT_EQ(info.skillSymbolId, 1000005);  // 0 takes the last used symbol
    EXPECT_EQ(info.lastUse, 9);              // absent: kept
    EXPECT_EQ(info.slots.size(), 1u);
    // A failed read leaves the record as it was.
    EXPECT_THROW(info.SetUserUnitDeck(*Json(R"({"id": 2, "mode": 50, "slot": 2, "units": []})")),
                 RecordParseError);
    // The failed JSON had id 2. Seeing 1 here shows that nothing is written to the record until
    // the whole read has succeeded.
    EXPECT_EQ(info.id, 1);
    // The copy mixes two sources: the name comes from the deck it is called on, the mode and units
    // from info. Mode 50 becomes OtherStory.
    auto copy = deck->Copy(info);
    EXPECT_EQ(copy->Name, "Daily");
    EXPECT_EQ(copy->Mode, Mode::OtherStory);
    EXPECT_EQ(copy->Units[0]->UnitID, 1001);
    EXPECT_NE(copy->Units[0], info.slots[0]);  // entries are copied
}

TEST_F(DecksTest, AddSlotReplacesTheSameSlotAndAppends) {
    qoTables& lt = LT();
    lt.AddSlot(Deck(1, Mode::MainStory, 0));
    lt.AddSlot(Deck(2, Mode::MainStory, 1));
    lt.AddSlot(Deck(3, Mode::MainStory, 2));
    // Slot 1 is already taken by deck 2. That deck is removed and the new one goes to the end, so
    // the slots then read 0, 2, 1 and a list index must not be taken for a slot number.
    lt.AddSlot(Deck(4, Mode::MainStory, 1));
    auto decks = lt.GetDeckSlots(Mode::MainStory);
    ASSERT_EQ(decks->size(), 3u);
    EXPECT_EQ((*decks)[0]->Slot, 0);
    EXPECT_EQ((*decks)[1]->Slot, 2);
    EXPECT_EQ((*decks)[2]->ID, 4);
    EXPECT_EQ(lt.GetDeckSlot(Mode::MainStory, 1)->ID, 4);
    // Lookups on a mode never stored add nothing.
    EXPECT_FALSE(lt.GetDeckSlot(Mode::Colloseum, 0));
    EXPECT_TRUE(lt.GetDeckSlots(Mode::Colloseum)->empty());
    EXPECT_FALSE(lt.Decks.ContainsKey(Mode::Colloseum));
    // The stored list itself comes back, and AddSlots replaces it even when shorter.
    EXPECT_EQ(lt.GetDeckSlots(Mode::MainStory), decks);
    auto shorter = std::make_shared<qoTables::List<UserDeckSlot>>(
        qoTables::List<UserDeckSlot>{Deck(9, Mode::MainStory, 5)});
    // Adding a list replaces everything stored for the mode, leaving one deck where there were
    // three.
    lt.AddSlots(Mode::MainStory, shorter);
    EXPECT_EQ(lt.GetDeckSlots(Mode::MainStory)->size(), 1u);
}

TEST_F(DecksTest, DeckContentsAndEmptySkillSlots) {
    qoTables& lt = LT();
    auto story = Deck(1, Mode::MainStory, 0);
    // Position 3 is left open so that the search has a gap to find before the end.
    for (int pos : {1, 2, 4}) {
        auto s = std::make_shared<SkillPosSlot>();
        s->Pos = pos;
        s->SkillID = 300 + pos;
        story->Skills.push_back(s);
    }
    auto u = std::make_shared<UnitPosSlot>();
    u->UnitID = 1001;
    // The same unit is entered twice as separate objects, so the lookup by unit has to report this
    // deck twice.
    story->Units = {u, std::make_shared<UnitPosSlot>(*u)};
    lt.AddSlot(story);
    auto daily = Deck(2, Mode::DailyDungeon, 0);
    daily->Units = {std::make_shared<UnitPosSlot>(*u)};
    lt.AddSlot(daily);
    EXPECT_EQ(story->GetEmptySkillSlotPos(), 3);
    // Together with 1, 2 and 4 this fills positions 1 to 8. With no free position left the search
    // returns -1.
    for (int pos : {3, 5, 6, 7, 8}) {
        auto s = std::make_shared<SkillPosSlot>();
        s->Pos = pos;
        story->Skills.push_back(s);
    }
    EXPECT_EQ(story->GetEmptySkillSlotPos(), -1);
    EXPECT_TRUE(lt.ContainSlotUnit(1001));
    EXPECT_FALSE(lt.ContainSlotUnit(1004));
    EXPECT_TRUE(lt.ContainSlotSkill(304));
    auto holding = lt.GetSlotsFromUnit(1001);
    ASSERT_EQ(holding.size(), 3u);  // once per entry, modes in the order first stored
    EXPECT_EQ(holding[0], story);
    EXPECT_EQ(holding[2], daily);
    lt.Units = {Unit(1001)};
    // Both main-story entries of unit 1001 count, and the daily-dungeon entry does not; otherwise
    // there would be three.
    EXPECT_EQ(lt.GetLastSlotUnit().size(), 2u);
    lt.Decks.Clear();
    EXPECT_TRUE(lt.GetLastSlotUnit().empty());  // no main-story deck: nothing rather than a fault
}

// A result of 0 is not kept, because units or skills may still arrive. A positive result is kept
// until it is reset, even if the owned data changes.
TEST_F(DecksTest, DeckPowerIsCachedOnlyOncePositive) {
    LoadUnitAndSkillTables();
    qoTables& lt = LT();
    auto deck = Deck(1, Mode::MainStory, 0);
    auto u = std::make_shared<UnitPosSlot>();
    u->UnitID = 1001;
    deck->Units.push_back(u);
    auto s = std::make_shared<SkillPosSlot>();
    s->SkillID = 301;
    deck->Skills.push_back(s);
    EXPECT_EQ(deck->GetPowerPoint(BattleMode::Turn), 0);  // nothing owned: 0, computed again next time
    auto unit = Unit(1001);
    unit->Level = 10;
    unit->Grade = 1;
    lt.Units.push_back(unit);
    lt.HeroSkills.push_back(std::make_shared<Skill>(301, 5, 0, 0));
    // The unit contributes 3000 and the level 5 skill 120. The earlier 0 was not cached, so the
    // new unit and skill are counted.
    EXPECT_EQ(deck->GetPowerPoint(BattleMode::Turn), 3000 + 120);
    // Removing the skill does not touch the cached power, so the next call still gives 3120. Only
    // after the reset is the sum redone without the skill, giving 3000.
    lt.HeroSkills.clear();
    EXPECT_EQ(deck->GetPowerPoint(BattleMode::Real), 3120);  // cached for either mode
    deck->ResetPowerPoint();
    EXPECT_EQ(deck->GetPowerPoint(BattleMode::Turn), 3000);
}

TEST_F(DecksTest, LeadersAndRememberedSlots) {
    qoTables& lt = LT();
    auto plain = Unit(1002);
    auto leader = Unit(1002);
    leader->IsLeader = true;
    // Both units share id 1002, so the lookup has to check the leader flag and not stop at the
    // first matching id.
    lt.Units = {plain, leader};
    // The lookup must get past an empty slot and past unit 1004, which is not owned, before it
    // reaches 1002.
    lt.Slots = {std::make_shared<Slot>(1, 0, 0), std::make_shared<Slot>(1, 1, 1004),
                std::make_shared<Slot>(1, 2, 1002)};
    EXPECT_EQ(lt.GetLeader(1), leader);
    EXPECT_FALSE(lt.GetLeader(2));
    lt.Userinfo->lastSlotIndex = 0;
    lt.SetAnotherSlot(EUtil::SlotChangeMode::InfinityTower, 3);
    // The second call for the same mode updates the existing entry instead of adding one: the list
    // stays at one element and the skill index goes from 3 to 4.
    lt.SetAnotherSlot(EUtil::SlotChangeMode::InfinityTower, 4);
    ASSERT_EQ(lt.AnotherSlotInfos.size(), 1u);
    EXPECT_EQ(lt.GetAnotherSlot(EUtil::SlotChangeMode::InfinityTower)->SkillSlotIndex, 4);
    // The last slot index was 0, yet the stored unit slot is 1.
    EXPECT_EQ(lt.GetAnotherSlot(EUtil::SlotChangeMode::InfinityTower)->UnitSlotIndex, 1);
    EXPECT_FALSE(lt.GetAnotherSlot(EUtil::SlotChangeMode::Pvp));
}

TEST_F(DecksTest, OwnedUnitsSkillsAndCostumes) {
    LoadUnitAndSkillTables();
    qoTables& lt = LT();
    EXPECT_EQ(lt.EquipCostume(1001), -1);  // no units at all
    lt.Units = {Unit(1001, 5001), Unit(1004)};
    EXPECT_EQ(lt.EquipCostume(1001), 5001);
    // Unit 1004 is owned but wears nothing. EquipCostume reports that as -1 and EquipCostumeID as
    // 0, and both answer the same way for a unit that is not owned.
    EXPECT_EQ(lt.EquipCostume(1004), -1);
    EXPECT_EQ(lt.EquipCostumeID(1004), 0);
    EXPECT_EQ(lt.EquipCostume(7777), -1);
    EXPECT_EQ(lt.EquipCostumeID(7777), 0);
    lt.Units[0]->powerPointA = 5;
    lt.ResetUnitAutoEquipSaveBattlePower(1001);
    // -1 marks the saved power as not computed. An id that is not owned, as in the next call, is
    // simply passed over.
    EXPECT_EQ(lt.Units[0]->powerPointA, -1);
    lt.ResetUnitAutoEquipSaveBattlePower(7777);

    // Levels, ids and duplicates are mixed so that each sorting rule decides at least one place.
    // Skill 301 occurs at levels 5 and 7, and two entries have level 0.
    lt.HeroSkills = {std::make_shared<Skill>(306, 5, 0, 0), std::make_shared<Skill>(301, 5, 0, 0),
                     std::make_shared<Skill>(302, 1, 0, 0), std::make_shared<Skill>(303, 0, 0, 0),
                     std::make_shared<Skill>(301, 7, 0, 0)};
    lt.HeroSkills.push_back(std::make_shared<Skill>(306, 0, 0, 0));
    auto best = lt.GetMyHaveSkills(EUtil::SkillDeckType::Destory, 10);
    // Level 0 entries are left out and the rest is sorted by level, highest first: 301 at 7, 301
    // at 5, 306 at 5, 302 at 1.
    ASSERT_EQ(best.size(), 4u);
    EXPECT_EQ(best[0]->Level, 7);
    EXPECT_EQ(best[1]->SkillID, 301);  // same level and rarity: the lower skill id first
    EXPECT_EQ(best[2]->SkillID, 306);
    EXPECT_EQ(best[3]->SkillID, 302);
    EXPECT_EQ(lt.GetMyHaveSkills(EUtil::SkillDeckType::Destory, 2).size(), 2u);
    EXPECT_TRUE(lt.GetMyHaveSkills(EUtil::SkillDeckType::Destory, 0).empty());
    EXPECT_TRUE(lt.GetMyHaveSkills(EUtil::SkillDeckType::Destory, -1).empty());
    EXPECT_EQ(lt.GetMySkills(EUtil::SkillDeckType::Destory).size(), 5u);  // level 0 included
    // The one Holy skill is 303 at level 0, so it is missing from this list but counted by
    // GetMySkills below.
    EXPECT_TRUE(lt.GetMyHaveSkills(EUtil::SkillDeckType::Holy, 5).empty());
    EXPECT_EQ(lt.GetMySkills(EUtil::SkillDeckType::Holy).size(), 1u);
    // With two records of skill 301 the first in the list is returned, at level 5, not the
    // stronger one.
    EXPECT_EQ(lt.GetMySkill(301), lt.HeroSkills[1]);
}

TEST_F(DecksTest, ContractStateSummarisesTheContracts) {
    qoTables& lt = LT();
    // The contract list has not been set at all yet, which gives the same answer as an empty list.
    EXPECT_EQ(lt.ContractState(), EUtil::ProcessState::None);
    auto with = [&](std::initializer_list<EUtil::ProcessState> states) {
        // Replaces any earlier list with a new empty one, so each call starts from just the states
        // it was given.
        lt.userContractAttendanceInfos.emplace();
        for (auto s : states) {
            auto info = std::make_shared<UserContractAttendanceInfo>();
            info->ProcessState = s;
            lt.userContractAttendanceInfos->push_back(info);
        }
        return lt.ContractState();
    };
    using P = EUtil::ProcessState;
    EXPECT_EQ(with({}), P::None);
    EXPECT_EQ(with({P::Complete, P::Complete}), P::None);
    // One stopped contract outweighs one in progress, and one in progress outweighs a completed
    // one. Completed contracts alone count as None.
    EXPECT_EQ(with({P::Processing, P::Stop}), P::Stop);
    EXPECT_EQ(with({P::Processing, P::Complete}), P::Processing);
}

}  // namespace

}  // namespace decks_test
