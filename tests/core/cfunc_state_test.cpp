#include <gtest/gtest.h>

#include <algorithm>

#include "core/CFunc.h"
#include "core/enums/BattleClientEnums.h"
#include "core/enums/ContentEnums.h"
#include "core/enums/SystemEnums.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "support/CFuncStateFixture.h"

namespace {

class CFuncStateTest : public CFuncStateFixture {};

TEST_F(CFuncStateTest, FieldsStartAtTheirInitialValues) {
    EXPECT_EQ(CFunc::SelectVoice, "none");
    EXPECT_EQ(CFunc::Selectlanguage, engine::SystemLanguage::Unknown);
    EXPECT_EQ(static_cast<int32_t>(CFunc::Selectlanguage), 42);
    EXPECT_EQ(CFunc::TargetLoginType, EUtil::LoginType::Guest);
    EXPECT_TRUE(CFunc::IsLobbyCharOpen);
    EXPECT_FALSE(CFunc::isConnecting);
    EXPECT_EQ(CFunc::Maintenance_Status, 0);
    EXPECT_FLOAT_EQ(CFunc::ParticleSpeed, 1.0f);
    EXPECT_EQ(CFunc::VibrateTime, 10);
    EXPECT_EQ(static_cast<int32_t>(CFunc::BeforeGameMode), 0);
    EXPECT_EQ(CFunc::LosePopupType, EUtil::LosePopupType::None);
    EXPECT_EQ(CFunc::ArenaSeasonUIType, EUtil::ArenaSesaonUIType::None);
    EXPECT_TRUE(CFunc::WorldInfoUsers.empty());
    EXPECT_EQ(CFunc::SelectServer, nullptr);
    EXPECT_EQ(CFunc::AccessLoginInfo, nullptr);
    EXPECT_FALSE(CFunc::UIHUD);
}

TEST_F(CFuncStateTest, FixedValuesAreTheGamesOwn) {
    EXPECT_EQ(CFunc::StartLoadingSceneName, "StartLoading");
    EXPECT_EQ(CFunc::StartSceneName, "Title");
    EXPECT_EQ(CFunc::LobbySceneName, "Lobby");
    EXPECT_EQ(CFunc::InGameStoryName, "CutScene_2");
    EXPECT_EQ(CFunc::InGameMapName_A, "Battle_Amode");
    EXPECT_EQ(CFunc::InGameMapName_Raid, "Raid");
    EXPECT_EQ(CFunc::nChatLimit, 100);
    EXPECT_DOUBLE_EQ(CFunc::CutSceneLoad.seconds, 0.2);

    // Every level from 2 to 20, then six steps.
    const auto& levels = CFunc::placementLevel;
    EXPECT_EQ(levels.front(), 2);
    EXPECT_EQ(levels[18], 20);
    EXPECT_EQ(std::vector<int32_t>(levels.begin() + 19, levels.end()),
              (std::vector<int32_t>{25, 30, 35, 40, 50, 60}));
    EXPECT_EQ(std::count(levels.begin(), levels.end(), 21), 0);

    EXPECT_EQ(CFunc::vOutLineColorBlack, ColorRGBA::FromBytes(55, 55, 55));
    EXPECT_FLOAT_EQ(CFunc::vShadowColorMy.b, 1.0f);
    EXPECT_FLOAT_EQ(CFunc::CommonPopupLabelDefault.r, 46.0f / 255.0f);
    EXPECT_EQ(CFunc::MainCameraPos1, (engine::Vector3{0.0f, 0.08f, -2.724f}));
}

TEST_F(CFuncStateTest, ResetDataPutsBackTheStoryHandOverAndNewLists) {
    CFunc::SubStoryGameUnitID = 5;
    CFunc::SubStoryGameCostumeID = 6;
    CFunc::IsStoryMain = true;
    CFunc::IsGoToTraining = true;
    CFunc::UnitNewIds = {1, 2};
    CFunc::SkillNewIds = {3};
    CFunc::IsSlotPlay = true;  // not part of the reset
    CFunc::SubStoryNewGame = true;

    CFunc::ResetDataFields();

    EXPECT_EQ(CFunc::SubStoryGameUnitID, 0);
    EXPECT_EQ(CFunc::SubStoryGameCostumeID, 0);
    EXPECT_FALSE(CFunc::IsStoryMain);
    EXPECT_FALSE(CFunc::IsGoToTraining);
    EXPECT_TRUE(CFunc::UnitNewIds.empty());
    EXPECT_TRUE(CFunc::SkillNewIds.empty());
    EXPECT_TRUE(CFunc::IsSlotPlay);
    EXPECT_TRUE(CFunc::SubStoryNewGame);
}

TEST_F(CFuncStateTest, ClearGameModeTouchesOnlyTheNavigationFlags) {
    CFunc::IsStoryMain = true;
    CFunc::IsGoToTraining = true;
    CFunc::SubStoryGameUnitID = 5;
    CFunc::UnitNewIds = {1};

    CFunc::ClearGameModeFields();

    EXPECT_FALSE(CFunc::IsStoryMain);
    EXPECT_FALSE(CFunc::IsGoToTraining);
    EXPECT_EQ(CFunc::SubStoryGameUnitID, 5);
    EXPECT_EQ(CFunc::UnitNewIds, (std::vector<int32_t>{1}));
}

TEST_F(CFuncStateTest, ResetAllRestoresEveryChangedField) {
    CFunc::SelectVoice = "voice_kr";
    CFunc::Selectlanguage = engine::SystemLanguage::Korean;
    CFunc::IsLobbyCharOpen = false;
    CFunc::TargetLoginType = EUtil::LoginType::Google;
    CFunc::ParticleSpeed = 2.5f;
    CFunc::VibrateTime = 99;
    CFunc::checkAddskill = {1, 2};
    CFunc::Msg = "bye";
    CFunc::Maintenance_Status = 1;
    CFunc::n = "scratch";
    CFunc::PlayerObjectIDSource = [] { return int64_t{5}; };

    CFunc::ResetAllForTests();

    EXPECT_EQ(CFunc::SelectVoice, "none");
    EXPECT_EQ(CFunc::Selectlanguage, engine::SystemLanguage::Unknown);
    EXPECT_TRUE(CFunc::IsLobbyCharOpen);
    EXPECT_EQ(CFunc::TargetLoginType, EUtil::LoginType::Guest);
    EXPECT_FLOAT_EQ(CFunc::ParticleSpeed, 1.0f);
    EXPECT_EQ(CFunc::VibrateTime, 10);
    EXPECT_TRUE(CFunc::checkAddskill.empty());
    EXPECT_TRUE(CFunc::Msg.empty());
    EXPECT_EQ(CFunc::Maintenance_Status, 0);
    EXPECT_TRUE(CFunc::n.empty());
    EXPECT_EQ(CFunc::PlayerObjectID(), 0);
}

TEST_F(CFuncStateTest, AnAnchorWhoseNodeWasDestroyedReadsAsAbsent) {
    engine::Runtime::ResetForTests();
    engine::GameObject* node = engine::GameObject::Create("UIChild");
    CFunc::UIChild = node;
    ASSERT_TRUE(CFunc::UIChild);

    engine::Object::DestroyImmediate(node);
    EXPECT_FALSE(CFunc::UIChild);
    EXPECT_EQ(CFunc::UIChild.get(), nullptr);

    // A getter that finds it again simply stores the new node.
    CFunc::UIChild = engine::GameObject::Create("UIChild");
    EXPECT_TRUE(CFunc::UIChild);
    engine::Runtime::ResetForTests();
    EXPECT_FALSE(CFunc::UIChild);
}

}  // namespace
