// The targets a ready unit skill shows: each target group reads the rows at its own index.
#include <gtest/gtest.h>

#include "battle/board/BattleUIController.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleMessage.h"
#include "battle/rules/BattleTables.h"
#include "battle/rules/SkillModels.h"

namespace board_test {
namespace {

using namespace BattleCommon;
using BattleClient::Board::BattleUIController;

std::shared_ptr<AbStateCommonData> Row(Skill::AddOption option) {
    auto data = std::make_shared<SkillAbStateData>();
    data->AddOption = option;
    auto row = std::make_shared<AbStateCommonData>();
    row->data = data;
    return row;
}

GroupTargetInfo Targets(int32_t index, std::vector<int32_t> blocks) {
    GroupTargetInfo g;
    g.Index = index;
    for (int32_t b : blocks) g.Targets.push_back(std::make_shared<TargetInfo>(SelectTargetType::Block, b));
    return g;
}

TEST(UnitSkillTargets, EachGroupReadsTheRowsAtItsOwnIndex) {
    // Row 0 is a leader debuff (never shown), row 1 a plain effect: only the groups of row 1 show.
    AbStateGroupCommonData group;
    group.abStateData = {Row(Skill::AddOption::LeaderSpDebuff), Row(Skill::AddOption::None)};
    group.data = std::make_shared<std::vector<SkillAbStateGroupData>>(2);
    BattleInfo state;
    struct Case {
        std::vector<GroupTargetInfo> groups;
        std::vector<int32_t> shown;
    };
    const Case cases[] = {
        // The first group in the list belongs to row 1: shown, though it stands at position 0.
        {{Targets(1, {7, 8})}, {7, 8}},
        // Row 0's group second in the list stays hidden, though it stands at position 1.
        {{Targets(1, {3}), Targets(0, {9})}, {3}},
        // An index past either list shows nothing (and reads nothing).
        {{Targets(5, {4}), Targets(-1, {4})}, {}},
    };
    for (const Case& c : cases) {
        std::vector<ShowUnitSkillTargetInfo> out;
        BattleUIController::SkillShowInfo_Normal(group, c.groups, 13, state, out);
        std::vector<int32_t> shown;
        for (const auto& t : out) {
            shown.push_back(t.SelectTargetID);
            EXPECT_FALSE(t.isRandom);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(UnitSkillTargets, RowsThatAddNoStateAreNotShown) {
    AbStateGroupCommonData group;
    group.abStateData = {Row(Skill::AddOption::None)};
    auto rows = std::make_shared<std::vector<SkillAbStateGroupData>>(1);
    (*rows)[0].AddAbState = 100;
    group.data = rows;
    BattleInfo state;
    std::vector<ShowUnitSkillTargetInfo> out;
    BattleUIController::SkillShowInfo_Normal(group, {Targets(0, {1})}, 13, state, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace board_test
