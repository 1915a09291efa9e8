// The board's input road: touches and drags through the widget driver, hit-tested by the
// engine's ray casts on the board's colliders, become the battle client's requests.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"

namespace board_test {
namespace {

using BattleCommon::ActionType;
using BattleCommon::ShowBlockType;
using BattleCommon::UiInputState;

TEST_F(BoardBattleTest, SetUpBuildsOneModelPerUnitAndBlock) {
    QuietLog quiet;
    StartBattle();
    ASSERT_NE(board->Registry(), nullptr);
    EXPECT_EQ(registry().Blocks.size(), 25u);
    EXPECT_EQ(registry().Units.size(), state().Units().size());
    for (BattleCommon::BattleUnitInfo* u : state().Units()) {
        Model_Unit* m = board->Unit(u->OriginID);
        ASSERT_NE(m, nullptr) << u->OriginID;
        const engine::Vector3 p = m->transform()->position();
        const engine::Vector3 b = BlockWorldPoint(u->CurrentInfo->Pos());
        EXPECT_FLOAT_EQ(p.x, b.x);
        EXPECT_FLOAT_EQ(p.z, b.z);
    }
    for (int32_t id = 1; id <= 25; ++id) {
        Model_Block* b = board->Block(id);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->id, id);
        ASSERT_NE(b->gameObject()->transform()->Find("Collider_Position"), nullptr);
    }
    EXPECT_NE(registry().GetUserUnitAb(BattleCommon::TeamIndex::First), nullptr);
    EXPECT_NE(registry().GetUserUnitAb(BattleCommon::TeamIndex::Second), nullptr);
    // The board's picture: 25 tiles and a disc per living unit.
    std::vector<engine::render::BoardShape> shapes;
    board->CollectShapes(shapes);
    EXPECT_EQ(std::count_if(shapes.begin(), shapes.end(),
                            [](const auto& s) { return s.kind == engine::render::BoardShape::Kind::Block; }),
              25);
    EXPECT_EQ(static_cast<size_t>(std::count_if(shapes.begin(), shapes.end(),
                                                [](const auto& s) { return s.kind == engine::render::BoardShape::Kind::Unit; })),
              Units(true).size() + Units(false).size());
}

TEST_F(BoardBattleTest, TapOnOwnUnitSelectsItAndShowsItsBlocks) {
    QuietLog quiet;
    StartBattle();
    ASSERT_TRUE(client().IsInputAccepted());
    const int32_t unit = Units(true).front();
    TapUnit(unit);
    EXPECT_EQ(input().uiInputState(), UiInputState::OrderWait);
    EXPECT_EQ(input().orderWaitUnit, unit);
    EXPECT_FALSE(BlocksShowing(ShowBlockType::Move).empty());
    for (int32_t b : BlocksShowing(ShowBlockType::Move)) EXPECT_TRUE(board->Block(b)->IsBlinking(UNIT_ACTION::MOVE));
    // A second tap deselects and clears every highlight.
    TapUnit(unit);
    EXPECT_EQ(input().uiInputState(), UiInputState::InputWait);
    EXPECT_TRUE(input().Blocks.Empty());
    for (int32_t b = 1; b <= 25; ++b) EXPECT_FALSE(board->Block(b)->IsBlinking(UNIT_ACTION::MOVE));
}

}  // namespace
}  // namespace board_test
