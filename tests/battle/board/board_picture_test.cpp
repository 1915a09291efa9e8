// The board drawn by the renderer: tiles by their highlights, a disc per living unit.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "battle/board/BattleSceneBg.h"
#include "core/CFunc_SceneAnchors.h"
#include "data/SkillDataBase.h"
#include "engine/render/Renderer.h"

namespace board_test {
namespace {

using engine::render::Pixel;
using engine::render::Renderer;

TEST_F(BoardBattleTest, TheBoardIsDrawnThroughItsCameraWithItsHighlights) {
    QuietLog quiet;
    StartBattle();
    const int32_t unit = Units(true).front();
    TapUnit(unit);
    const std::vector<int32_t> moves = BlocksShowing(BattleCommon::ShowBlockType::Move);
    ASSERT_FALSE(moves.empty());
    int32_t plain = 0;
    for (int32_t b = 1; b <= 25 && !plain; ++b)
        if (!input().Blocks.ContainsKey(b) && !state().GetBlockInfo(b)->IsUnitOnBlock()) plain = b;
    ASSERT_NE(plain, 0);

    Renderer r;
    r.Draw(engine::Screen::width(), engine::Screen::height());
    auto at = [&](engine::Vector2 p) { return r.At(static_cast<int32_t>(p.x), engine::Screen::height() - 1 - static_cast<int32_t>(p.y)); };
    auto corner = [&](int32_t block) {
        // Beside the tile's centre, where no unit disc lies.
        return ScreenOf(BlockWorldPoint(block) + engine::Vector3{0.38f, 0.0f, 0.38f});
    };
    const Pixel move = at(corner(moves.front()));
    const Pixel idle = at(corner(plain));
    EXPECT_EQ(move, (Pixel{60, 140, 220}));
    EXPECT_NE(idle, move);
    const Pixel background = r.At(0, 0);
    EXPECT_NE(idle, background);
    // The selected unit's disc, in the player's colour (lit: it may act).
    const Pixel disc = at(ScreenOf(board->GetUnitModel(unit)->transform()->position()));
    EXPECT_GT(disc.b, 200);
    EXPECT_LT(disc.r, 140);
    // Off the board nothing is drawn.
    EXPECT_EQ(at(ScreenOf(BlockWorldPoint(1) + engine::Vector3{-1.5f, 0.0f, 0.0f})), background);
}

// The input's attack lines are drawn: one stroke from the attacker to its move block and one on
// to the attacked block, the counter-attack's in its own colour; hidden lines are not drawn.
TEST_F(BoardBattleTest, AttackLinesAreDrawnThroughTheBoardsShapes) {
    QuietLog quiet;
    StartBattle();
    const int32_t unit = Units(true).front();
    // The attack lines alone: the units' formation frames are lines too.
    for (auto& [id, m] : registry().Units) m->BlockFormation->SetActive(false);
    auto lines = [&] {
        std::vector<engine::render::BoardShape> shapes;
        board->CollectShapes(shapes);
        std::vector<engine::render::BoardShape> out;
        for (const auto& s : shapes)
            if (s.kind == engine::render::BoardShape::Kind::Line) out.push_back(s);
        return out;
    };
    EXPECT_TRUE(lines().empty());
    input().DrawAttackLine(0, unit, 13, 18, false);
    auto drawn = lines();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].corners[0], board->GetUnitModel(unit)->transform()->position());
    EXPECT_EQ(drawn[0].corners[1], board->GetBlockModel(13)->transform()->position());
    EXPECT_EQ(drawn[1].corners[1], board->GetBlockModel(18)->transform()->position());
    Renderer r;
    r.Draw(engine::Screen::width(), engine::Screen::height());  // draws without fault
    input().ResetAttackLine();
    EXPECT_TRUE(lines().empty());
}

// The board plays a skill group's and an attack's named action through the effect player; an
// action without its template is reported once and shows as a ring on the target instead.
TEST_F(BoardBattleTest, NamedActionsGoThroughTheEffectPlayerAndMissingOnesShowAsRings) {
    QuietLog quiet;
    auto row = [](int seq, const char* action) {
        return std::string(R"({"groupId": 1101, "seq": )") + std::to_string(seq) +
               R"(, "range": 1, "attackDirection": 1, "targetType": 0, "targetAi": 0, "targatAiValue": 0,)"
               R"( "targetAiCon": 0, "damageType": 0, "damageCount": 0, "addAbState": 0, "addAbStateCon": 0,)"
               R"( "addAbStateConValue": 0, "addAbStateConType": -1, "aiGroupRate": 100, "useActionName": ")" +
               action +
               R"(", "useActionNameEnemy": "", "useMultiActionName": "", "useMultiActionNameEnemy": "",)"
               R"( "userActionNameNum": 0, "gradeCondition": "", "upgradeOption": "", "skillUpgradeTxtKey": ""})";
    };
    SkillDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"skill": [], "skillAbState": [], "skillStat": [], "skillAbStateGroup": [)" + row(1, "Fx_Knight_Slash") +
        "," + row(2, "Fx_Knight_Second") + "]}"));
    StartBattle();
    EXPECT_EQ(board->ActionNameOf(1101, 2), "Fx_Knight_Second");
    EXPECT_EQ(board->ActionNameOf(1101, 9), "Fx_Knight_Slash") << "the first row when none has the step";
    EXPECT_EQ(board->ActionNameOf(4242, 1), "");
    const int32_t mine = Units(true).front(), enemy = Units(false).front();
    auto rings = [&] {
        std::vector<engine::render::BoardShape> shapes;
        board->CollectShapes(shapes);
        return std::count_if(shapes.begin(), shapes.end(), [](const auto& s) {
            return s.kind == engine::render::BoardShape::Kind::Effect;
        });
    };
    const auto before = rings();
    const int32_t played = board->ActionsPlayed;
    EXPECT_FALSE(board->AttackEffect("Fx_Knight_Slash_2", mine, enemy, {})) << "no template: the command applies the hit";
    EXPECT_EQ(board->ActionsPlayed, played + 1);
    EXPECT_GT(rings(), before);
    EXPECT_FALSE(board->AttackEffect("Fx_Knight_Slash_2", mine, enemy, {}));
    EXPECT_EQ(board->ActionsPlayed, played + 1) << "a missing template is tried once";
    EXPECT_FALSE(board->GroupEffect("Fx_Knight_Second", BlockOf(enemy), {}, {}).has_value());
    EXPECT_EQ(board->ActionsPlayed, played + 2);
    SkillDataBase::ResetInstanceForTests();
}

// The camera button switches the scene's camera rig between its two views.
TEST_F(BoardBattleTest, TheCameraButtonSwitchesTheCameraRig) {
    QuietLog quiet;
    engine::GameObject* rig = engine::GameObject::Create("Main CameraShake");
    engine::GameObject* near45 = engine::GameObject::Create("Camera_45", rig->transform());
    engine::GameObject* far75 = engine::GameObject::Create("Camera_60", rig->transform());
    StartBattle();
    client().SetCameraUI(IngameMainCameraType::Camera_45);
    EXPECT_TRUE(near45->activeSelf());
    EXPECT_FALSE(far75->activeSelf());
    client().ChangeCameraUI();
    EXPECT_FALSE(near45->activeSelf());
    EXPECT_TRUE(far75->activeSelf());
    client().ChangeCameraUI();
    EXPECT_TRUE(near45->activeSelf());
    engine::Object::DestroyImmediate(rig);
}

// The shown background lies under the board: its ground beside the tiles, its scenery where it
// stands; the night multiplies it by the blue ambient and dims the tiles.
TEST_F(BoardBattleTest, TheStagesBackgroundIsDrawnUnderTheBoardAndNightDarkensIt) {
    QuietLog quiet;
    StartBattle();
    engine::GameObject* map = engine::GameObject::Create("Map_forest");
    auto* scene = map->AddComponent<BattleClient::Board::BattleSceneBg>();
    CFunc::Scene.BattleBG = map;
    for (const char* name : {"ArenaBg_001", "ArenaBg_002"}) {
        engine::GameObject* bg = engine::GameObject::Create(name, map->transform());
        auto layers = BattleClient::Board::ParseBattleBgLook(
            std::string_view(name) == "ArenaBg_001"
                ? R"({"layers":[{"shape":"quad","color":"#808080","at":[-9,-9,9,9]}]})"
                : R"({"layers":[{"shape":"quad","color":"#40a040","at":[-9,-9,9,9]},{"shape":"disc","color":"#c04040","at":[-4,0],"size":0.5}]})");
        ASSERT_TRUE(layers);
        bg->AddComponent<BattleClient::Board::BattleBgLook>()->layers = *layers;
        scene->BattleBg.push_back(bg);
    }
    scene->SetBG(false, 2);
    auto at = [&](engine::Vector3 world) {
        Renderer r;
        r.Draw(engine::Screen::width(), engine::Screen::height());
        const engine::Vector2 p = ScreenOf(world);
        return r.At(static_cast<int32_t>(p.x), engine::Screen::height() - 1 - static_cast<int32_t>(p.y));
    };
    const engine::Vector3 centre = BlockWorldPoint(13);
    const engine::Vector3 ground = centre + engine::Vector3{-4.0f, 0.0f, 2.0f}, tree = centre + engine::Vector3{-4.0f, 0.0f, 0.0f};
    EXPECT_EQ(at(ground), (Pixel{64, 160, 64}));
    EXPECT_EQ(at(tree), (Pixel{192, 64, 64}));
    const Pixel tile = at(BlockWorldPoint(1) + engine::Vector3{0.38f, 0.0f, 0.38f});
    scene->SetNight();
    // 64 × 93 / 255, 160 × 143 / 255, 64 × 176 / 255
    const Pixel night = at(ground);
    EXPECT_NEAR(night.r, 23, 1);
    EXPECT_NEAR(night.g, 90, 1);
    EXPECT_NEAR(night.b, 44, 1);
    const Pixel darkTile = at(BlockWorldPoint(1) + engine::Vector3{0.38f, 0.0f, 0.38f});
    EXPECT_LT(darkTile.r, tile.r);
    EXPECT_LT(darkTile.g, tile.g);
    // Hidden with its node (the close-up action view), the background is not drawn.
    map->SetActive(false);
    EXPECT_NE(at(ground), night);
    CFunc::Scene.BattleBG = {};
    engine::Object::DestroyImmediate(map);
}

// Effects anchor on the leader point of the side whose turn plays (the animated state); an
// attack's blow shakes its target's block with the soft clip.
TEST_F(BoardBattleTest, EffectsAnchorOnThePlayingSidesLeaderPoint) {
    QuietLog quiet;
    StartBattle();
    auto& data = *client().BattleInfoClient->Data;
    const BattleCommon::TeamIndex mine = client().MyTeamIndex();
    const BattleCommon::TeamIndex other =
        mine == BattleCommon::TeamIndex::First ? BattleCommon::TeamIndex::Second : BattleCommon::TeamIndex::First;
    data.CurrentTeamIndex = mine;
    ASSERT_NE(BattleClient::BoardPresenter::GetBgTrans(), nullptr);
    EXPECT_EQ(BattleClient::BoardPresenter::GetBgTrans()->name(), "LeaderSkillPoint_Mine");
    data.CurrentTeamIndex = other;
    EXPECT_EQ(BattleClient::BoardPresenter::GetBgTrans()->name(), "LeaderSkillPoint_Enermy");
    board->BlockShake(13);
    EXPECT_EQ(board->GetBlockModel(13)->curShakeName, "Block_Move");
}

}  // namespace
}  // namespace board_test
