// The board as drawn against the board as touched: every block is drawn where a touch finds it,
// at any screen size; and while a unit is carried it stays drawn where it stands and a
// see-through copy follows the finger, until the finger lets go.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "BoardFixture.h"
#include "engine/render/Renderer.h"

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

TEST_F(BoardBattleTest, EveryBlockIsDrawnWhereATouchFindsItAtAnyScreenSize) {
    QuietLog quiet;
    StartBattle();
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{960, 540}, std::pair{1600, 900}}) {
        engine::Screen::SetResolution(w, h);
        Frame();
        engine::render::Renderer r;
        r.Draw(w, h);
        const engine::render::Pixel background = r.At(2, 2);
        int checked = 0;
        for (int32_t id = 1; id <= 25; ++id) {
            BattleCommon::BattleBlockInfo* info = state().GetBlockInfo(id);
            if (!info || info->IsUnitOnBlock()) continue;
            const engine::Vector2 p = ScreenOfBlock(id);
            const int32_t px = static_cast<int32_t>(p.x), py = h - 1 - static_cast<int32_t>(p.y);
            EXPECT_NE(r.At(px, py), background) << "block " << id << " drawn at " << w << "x" << h;
            EXPECT_EQ(BlockUnderPoint(board->BoardCamera(), p), board->GetBlockModel(id))
                << "block " << id << " touched at " << w << "x" << h;
            ++checked;
        }
        EXPECT_GT(checked, 15);
        // Beside the board: nothing drawn, nothing touched.
        const engine::Vector2 off = ScreenOfBlock(1) + (ScreenOfBlock(1) - ScreenOfBlock(2)) * 1.5f;
        EXPECT_EQ(BlockUnderPoint(board->BoardCamera(), off), nullptr);
        EXPECT_EQ(r.At(static_cast<int32_t>(off.x), h - 1 - static_cast<int32_t>(off.y)), background);
    }
    engine::Screen::SetResolution(1280, 720);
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
    const engine::Vector3 stands = board->GetUnitModel(unit)->transform()->position();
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
