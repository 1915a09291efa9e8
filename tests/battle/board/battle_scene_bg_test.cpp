// The battle map's helpers: scene names, light states, the magnetic-field warning blocks.
#include <gtest/gtest.h>

#include "battle/board/BattleSceneBg.h"
#include "battle/rules/GameStartInfo.h"
#include "battle/scene/BattleScene.h"
#include "core/CFunc.h"
#include "core/CFunc_SceneAnchors.h"
#include "presentation/EffectCom.h"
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

// The result screen's exits hide the battle background; a battle zone torn down mid-play leaves
// no effect behind, and only effects go.
TEST_F(BattleSceneBgTest, TheBackgroundHidesAndTheSceneEffectsGo) {
    ShowBattleBackground(false);  // no background: nothing happens
    engine::GameObject* lobbyBg = engine::GameObject::Create("ArenaBg");
    CFunc::Scene.BattleBG = lobbyBg;
    ShowBattleBackground(false);
    EXPECT_TRUE(lobbyBg->activeSelf()) << "a node without the background component is not the battle's";
    BattleScene::BuildBattleMap("Battle_Amode", EUtil::SceneType::BattleZone);
    engine::GameObject* map = CFunc::Scene.BattleBG.get();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map, lobbyBg);
    ShowBattleBackground(false);
    EXPECT_FALSE(map->activeSelf());
    ShowBattleBackground(true);
    EXPECT_TRUE(map->activeSelf());

    engine::GameObject* effect = engine::GameObject::Create("Fx_Hit");
    effect->AddComponent<EffectCom>();
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::GameObject* nested = engine::GameObject::Create("Fx_Kept", holder->transform());
    nested->AddComponent<EffectCom>();
    engine::Ref<engine::GameObject> effectRef(effect), holderRef(holder), nestedRef(nested);
    BattleScene::DestroySceneEffects();
    Frame();
    EXPECT_FALSE(effectRef);
    EXPECT_TRUE(holderRef);
    EXPECT_TRUE(nestedRef) << "only root objects that carry an effect player go";
    EXPECT_TRUE(CFunc::Scene.BattleBG);
    CFunc::Scene.BattleBG = {};
}

}  // namespace
}  // namespace board_test
