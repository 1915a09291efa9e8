// What the board draws while a unit is carried: the unit stays drawn where it stands and a
// see-through copy follows the finger; it goes when the finger lets go.
#include <gtest/gtest.h>

#include <vector>

#include "BoardFixture.h"

namespace board_test {
namespace {

using engine::render::BoardShape;

std::vector<BoardShape> Carried(const BoardPresenter& board) {
    std::vector<BoardShape> shapes, out;
    board.CollectShapes(shapes);
    for (const BoardShape& s : shapes)
        if (s.kind == BoardShape::Kind::Unit && s.color.a < 1.0f) out.push_back(s);
    return out;
}

TEST_F(BoardBattleTest, ACarriedUnitIsDrawnUnderTheFingerUntilItIsLetGo) {
    QuietLog quiet;
    StartBattle();
    const int32_t unit = Units(true).front();
    TapUnit(unit);
    const std::vector<int32_t> moves = BlocksShowing(BattleCommon::ShowBlockType::Move);
    ASSERT_FALSE(moves.empty());
    TapUnit(unit);
    EXPECT_TRUE(Carried(*board).empty());

    const engine::Vector2 from = UIDriver::ScreenPointOf(UnitTouch(unit));
    const engine::Vector2 to = ScreenOfBlock(moves.back());
    UICamera::ProcessPress(0, from);
    for (int i = 1; i <= 4; ++i) UICamera::ProcessMove(0, from + (to - from) * (0.25f * static_cast<float>(i)));
    const std::vector<BoardShape> carried = Carried(*board);
    ASSERT_EQ(carried.size(), 1u);
    const engine::Vector3 drawn = board->BoardCamera()->WorldToScreenPoint(carried[0].position);
    EXPECT_NEAR(drawn.x, to.x, 2.0f);
    EXPECT_NEAR(drawn.y, to.y, 2.0f);
    // The unit itself is still drawn where it stands.
    const engine::Vector3 stands = board->Unit(unit)->transform()->position();
    std::vector<BoardShape> all;
    board->CollectShapes(all);
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const BoardShape& s) {
        return s.kind == BoardShape::Kind::Unit && s.color.a == 1.0f && (s.position - stands).magnitude() < 0.01f;
    }));

    UICamera::ProcessRelease(0, to);
    EXPECT_TRUE(Carried(*board).empty());
}

}  // namespace
}  // namespace board_test
