// The battle map's helpers: scene names, light states, the magnetic-field warning blocks.
#include <gtest/gtest.h>

#include "battle/board/BattleSceneBg.h"
#include "battle/rules/GameStartInfo.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"

namespace board_test {
namespace {

using namespace BattleClient::Board;

TEST(BattleMapNames, SceneNamesAndLightStates) {
    EXPECT_EQ(GetBattleMap("a"), "Battle_Amode");
    EXPECT_EQ(GetBattleMap("raid"), "Raid");
    EXPECT_EQ(GetBattleMap("A"), std::nullopt);
    EXPECT_EQ(GetMapLightIndex(nullptr), 0);
    const std::pair<const char*, int32_t> lights[] = {
        {"castle", 1}, {"raid_lava", 2}, {"b_mayhemarena", 3}, {"forest", 5}, {"Forest", 0},
        {"bigtree", 13}, {"pvp", 0},     {"", 0},
    };
    for (const auto& [name, index] : lights) {
        const std::string n = name;
        EXPECT_EQ(GetMapLightIndex(&n), index) << name;
    }
}

class BattleSceneBgTest : public EngineTest {};

TEST_F(BattleSceneBgTest, MagneticFieldWarningFollowsThePhaseWhereItApplies) {
    engine::GameObject* root = engine::GameObject::Create("Map");
    auto* bg = root->AddComponent<BattleSceneBg>();
    engine::GameObject* warn = engine::GameObject::Create("warn", root->transform());
    engine::GameObject* plain = engine::GameObject::Create("plain", root->transform());
    warn->SetActive(false);
    bg->Phase2_EffectBlock = {warn};
    bg->Phase2_NoneEffectBlock = {plain};
    BattleCommon::GameStartInfo story;
    story.GameMode = GameMode::StoryPvE;
    story.AiID = 10;
    // An early story stage never shows the warning.
    bg->SetPhaseEffect(true, &story, 20.0f);
    EXPECT_FALSE(warn->activeSelf());
    story.AiID = 30;
    bg->SetPhaseEffect(true, &story, 20.0f);
    EXPECT_TRUE(warn->activeSelf());
    EXPECT_FALSE(plain->activeSelf());
    bg->SetPhaseEffect(false, &story, 20.0f);
    EXPECT_FALSE(warn->activeSelf());
    EXPECT_TRUE(plain->activeSelf());
    // Symbol images: only in the symbol tower, only the tower's own.
    engine::GameObject* holy = engine::GameObject::Create("holy", root->transform());
    engine::GameObject* dark = engine::GameObject::Create("dark", root->transform());
    bg->symbolTowerImage = {{1000002, holy}, {1000003, dark}};
    bg->SetSymbolTowerImage(GameMode::StoryPvE, 1000002);
    EXPECT_TRUE(dark->activeSelf());
    bg->SetSymbolTowerImage(GameMode::SymbolDungeon, 1000002);
    EXPECT_TRUE(holy->activeSelf());
    EXPECT_FALSE(dark->activeSelf());
}

TEST_F(BattleSceneBgTest, AttachChildAndTheCameraShakeObject) {
    engine::GameObject* child = engine::GameObject::Create("child");
    child->transform()->set_localPosition({1, 2, 3});
    EXPECT_EQ(Tran::AttachChild(nullptr, child), child);
    EXPECT_EQ(child->transform()->localPosition(), (engine::Vector3{1, 2, 3}));
    engine::GameObject* parent = engine::GameObject::Create("parent");
    parent->transform()->set_position({5, 0, 0});
    Tran::AttachChild(parent, child);
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    EXPECT_EQ(child->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(MainCameraShake(), nullptr);
    engine::GameObject* shake = engine::GameObject::Create("Main CameraShake");
    EXPECT_EQ(MainCameraShake(), shake);
}

}  // namespace
}  // namespace board_test
