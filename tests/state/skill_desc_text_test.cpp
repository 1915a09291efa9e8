// Skill description texts: level fallback, placeholder order, state lines and the PvP revision.
#include <gtest/gtest.h>

#include <memory>

#include "StateTestSupport.h"
#include "data/SkillCommonData.h"
#include "state/SkillDescText.h"

namespace skill_desc_text_test {

using namespace CommonModel;
using BattleCommon::Skill::SkillType;

namespace {

// Builds skill models by hand and checks the text that SkillDescText makes from them. State, Group
// and Skill nest into one another without reading skill rows, and Texts supplies the strings, so a
// test fixes both the values and the wording it expects. SetUp loads the revision table that the
// PvP cases depend on.
class SkillDescTextTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        TextStore::EnsureLoaded();
        // Revisions count in ten-thousandths: 5000 halves a value of type 1, and 100 leaves one
        // percent of a value of type 2.
        SkillDataBase::I().InitDataTable(Json(R"({"PVPSkillRevision": [
            {"id": 1, "type": 1, "rev": 5000}, {"id": 2, "type": 2, "rev": 100}]})"));
    }
    // Replaces the whole dictionary rather than adding to it, so a test that calls this twice
    // loses the keys of the first call.
    static void Texts(std::initializer_list<std::pair<const char*, const char*>> texts) {
        const size_t languages = TextStore::TableLanguages().size();
        std::unordered_map<std::string, std::vector<std::string>> dict;
        // The same text goes into every language slot, which keeps the expectations independent of
        // the selected language.
        for (const auto& [k, v] : texts) dict[k] = std::vector<std::string>(languages, v);
        TextStore::Install(std::move(dict));
    }
    // A state with its own line text and, when order >= 0, a description placeholder.
    static std::shared_ptr<AbStateCommonData> State(int32_t id, float value, int32_t order,
                                                    std::string descId = {}, int32_t descType = 0,
                                                    SkillType type = SkillType(3)) {
        // The constructor gets ID 0, and the fields the tests rely on are written over afterwards.
        // An order of -1 means the state fills no placeholder, though it can still have its own
        // line.
        auto s = std::make_shared<AbStateCommonData>(0, 1, 0, SkillOptionSet{});
        s->data.ID = id;
        s->statValue = value;
        s->descOrder = order;
        s->descID = std::move(descId);
        s->descType = descType;
        s->statType = type;
        return s;
    }
    // Keeps the rows and the states parallel: one row per state, in the same order, repeats
    // included.
    static std::shared_ptr<AbStateGroupCommonData> Group(std::vector<std::shared_ptr<AbStateCommonData>> states) {
        auto g = std::make_shared<AbStateGroupCommonData>(0, 1, 0);
        // Creates the row list first, because the loop below writes through it and it must exist
        // even for an empty group.
        g->data.emplace();
        for (const auto& s : states) {
            SkillAbStateGroupData row;
            row.AddAbState = s->data.ID;
            g->data->push_back(row);
        }
        // Moved last, since the loop above still reads the states.
        g->abStateData = std::move(states);
        return g;
    }
    static SkillCommonData Skill(int32_t level, std::shared_ptr<AbStateGroupCommonData> group, int32_t actionType = 12) {
        SkillCommonData skill;
        skill.skillID = 501;
        skill.level = level;
        // This is the stem of the text key. The lookup adds a level suffix, as in Dat_D_Lv05.
        skill.skillData.DescID = "Dat_D";
        skill.skillData.ActionType = actionType;
        skill.groupCommonData = std::move(group);
        return skill;
    }
};

TEST_F(SkillDescTextTest, DescriptionFallsBackByLevelAndFillsInDescriptionOrder) {
    Texts({{"Dat_D_Lv01", "one {0}"}, {"Dat_D_Lv05", "a{0} b{1} c{2}"}});
    // The states are listed out of order on purpose. Sorted by descOrder 0, 1, 2 their values are
    // 10, 12.5 and 30, which fill {0}, {1} and {2}.
    auto group = Group({State(1, 30, 2), State(2, 10, 0), State(3, 12.5f, 1)});
    EXPECT_EQ(SkillDescText::GetSkillDescSimple(Skill(7, group), true, ::GameMode::None), "a10 b12.5 c30");
    // Level 3 passes over the Lv05 text and falls to Lv01. That text uses one of the three values,
    // and the surplus ones do no harm.
    EXPECT_EQ(SkillDescText::GetSkillDescSimple(Skill(3, group), false, ::GameMode::None), "one 10\n");
    // No text at or below the level: the empty text (with its break unless added).
    Texts({{"Dat_D_Lv05", "x"}});
    // The search goes down from the skill's level, so level 4 must not pick up the Lv05 text.
    EXPECT_EQ(SkillDescText::GetSkillDescSimple(Skill(4, group), false, ::GameMode::None), "\n");
}

TEST_F(SkillDescTextTest, PlaceholderCountsOutsideOneToFiveLeaveTheTextAlone) {
    Texts({{"Dat_D_Lv01", "{0} {1}"}});
    std::vector<std::shared_ptr<AbStateCommonData>> six;
    for (int i = 0; i < 6; ++i) six.push_back(State(i + 1, 1, i));
    struct Case {
        std::vector<std::shared_ptr<AbStateCommonData>> states;
        // Six ordered states exceed the limit and an order of -1 leaves none, so both texts keep
        // their braces. Two values are in range and get filled in.
        std::string expect;
    } cases[] = {{six, "{0} {1}"}, {{State(1, 5, -1)}, "{0} {1}"}, {{State(1, 5, 0), State(2, 6, 1)}, "5 6"}};
    for (const auto& c : cases)
        EXPECT_EQ(SkillDescText::GetSkillDescSimple(Skill(1, Group(c.states)), true, ::GameMode::None), c.expect);

    ClearLogs();  // asks for two values, given one: logged, empty
    // One value is within the limit, so formatting is attempted and fails on {1}. The result is
    // empty rather than half filled.
    EXPECT_EQ(SkillDescText::GetSkillDescSimple(Skill(1, Group({State(1, 5, 0)})), true, ::GameMode::None), "");
    EXPECT_TRUE(LogContains("Skill Desc Text Error Value Count: 1 \n{0} {1}"));
}

TEST_F(SkillDescTextTest, AttackSpeedShowsHundredfoldInTheDescriptionAndPlainInItsLine) {
    Texts({{"Dat_D_Lv01", "speed {0}%"}, {"Line_Speed", "+{0}"}});
    // Order 0 and a line text together make this state appear twice: as 25 in the description and
    // as 0.25 in its line.
    auto group = Group({State(1, 0.25f, 0, "Line_Speed", 0, SkillType(1001))});
    EXPECT_EQ(SkillDescText::GetSkillDesc(Skill(1, group)), "speed 25%\n+0.25");
    // A stat skill has no state lines; the final break is removed once.
    EXPECT_EQ(SkillDescText::GetSkillDesc(Skill(1, group, SkillDescText::kStat)), "speed 25%");
    // Here the text brings its own break and the group has no states, so the result must still end
    // without one.
    Texts({{"Dat_D_Lv01", "ends\n"}});
    EXPECT_EQ(SkillDescText::GetSkillDesc(Skill(1, Group({})), false, true, 0, {}, ::GameMode::None), "ends");
}

TEST_F(SkillDescTextTest, StateLinesOnceEachAndTheUnitlessLobbyForm) {
    Texts({{"Dat_D_Lv01", "d"}, {"L1", "burn {0}"}, {"L2", "{0} dmg ({1}%)"}});
    auto burn = State(1, 4, -1, "L1");
    auto lobby = State(2, 50, -1, "L2", 2);  // lobby-calculated, no unit to calculate with
    // The burn state is in the group twice but must give one line. All the orders are -1, so none
    // of the values reach the description "d".
    auto group = Group({burn, burn, lobby});
    // Without a unit {0} becomes empty while {1} still shows the stat value 50, hence the leading
    // space in the last line.
    EXPECT_EQ(SkillDescText::GetSkillDesc(Skill(1, group)), "d\nburn 4\n dmg (50%)");

    // A lobby-calculated line for a unit the player does not own fails the whole description.
    ClearLogs();
    // Unit 42 is not owned. Even "d" and the burn line, which need no unit, are dropped.
    EXPECT_EQ(SkillDescText::GetSkillDesc(Skill(1, group), false, false, 42, {}, ::GameMode::None), "");
    EXPECT_TRUE(LoggedLine("[Error] [GetSkillDesc] Skill Desc Error, id : 501"));

    // In a battle the battle side values the line.
    auto calc = State(3, 20, -1, "L2", 1);
    // The callback returns a negative amount on purpose: the line shows it without its sign, as
    // 35, while {1} stays the state's own 20.
    const SkillDescText::BattleValue value = [](const AbStateCommonData&) { return -35.0f; };
    EXPECT_EQ(SkillDescText::GetSkillDesc(Skill(1, Group({calc})), true, false, 0, value, ::GameMode::None),
              "d\n35 dmg (20%)");
}

TEST_F(SkillDescTextTest, PvpRevision) {
    struct Case {
        SkillType type;
        // 15 x 0.5 = 7.5 is cut to 7. 1 x 0.01 is raised to 1, so a positive value does not
        // vanish. -3 x 0.01 is cut to 0 without that minimum. Type 9 has no revision row and stays
        // 15.
        float value, expect;
    } cases[] = {{SkillType(1), 15, 7}, {SkillType(2), 1, 1}, {SkillType(2), -3, 0}, {SkillType(9), 15, 15}};
    for (const auto& c : cases) {
        float v = c.value;
        SkillDescText::SetPvpSkillRevision(c.type, v);
        EXPECT_FLOAT_EQ(v, c.expect) << c.value;
    }
    Texts({{"Dat_D_Lv01", "d"}, {"L1", "hit {0}"}});
    auto group = Group({State(1, 15, -1, "L1", 0, SkillType(1))});
    EXPECT_EQ(SkillDescText::GetSkillDesc(Skill(1, group), false, false, 0, {}, ::GameMode::FairArena), "d\nhit 7");
    // The same group is used again after the revised call, so 15 also shows that the revision
    // worked on a copy and left the state's value alone.
    EXPECT_EQ(SkillDescText::GetSkillDesc(Skill(1, group), false, false, 0, {}, ::GameMode::MayHemArena), "d\nhit 15");
    EXPECT_TRUE(SkillDescText::IsStatRevisionPvpMode(::GameMode::RelationArena));
    EXPECT_FALSE(SkillDescText::IsStatRevisionPvpMode(::GameMode::MayHemArena));
}

TEST_F(SkillDescTextTest, TriggerSentences) {
    Texts({{"Dat_Skill_Condition_Passive", "always"},
           {"Dat_Skill_Condition_Passive_CoolTime", "every {0}s"},
           {"Dat_Skill_Condition_Move", "after {0} moves"},
           {"Dat_Skill_Condition_Second", "every {0}s"}});
    using BM = qoDB::BattleMode;
    struct Case {
        int32_t type, value;
        BM mode;
        // Type 100 names its interval in real time when the value is above zero, and otherwise
        // reads as always active. Type 10 counts moves in turn mode and seconds in real time. Type
        // 55 has no sentence and gives an empty text.
        std::string expect;
    } cases[] = {{100, 3, BM::Real, "every 3s"}, {100, 3, BM::Turn, "always"}, {100, 0, BM::Real, "always"},
                 {10, 2, BM::Turn, "after 2 moves"}, {10, 2, BM::Real, "every 2s"}, {55, 1, BM::Turn, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(SkillDescText::GetActionTypeComponentDesc(c.type, c.value, c.mode), c.expect) << c.type;
    EXPECT_EQ(SkillDescText::GetTurnActionTypeName(8), "Icon_Turnmove");
    // A type without an icon gives an empty name.
    EXPECT_EQ(SkillDescText::GetTurnActionTypeName(101), "");
}

}  // namespace
}  // namespace skill_desc_text_test
