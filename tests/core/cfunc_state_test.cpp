/*
 * Checks the process-wide state held under CFunc: its initial values, its fixed constants, and
 * what three different resets put back. The tests write straight into shared groups such as
 * HandOver, ScreenState and Login, call one reset, then read back both the fields that must change
 * and the ones that must survive. The groups outlive a single test, so the initial-value test
 * holds only if the state is untouched or restored on entry. The last test covers scene anchors,
 * whose reading follows the life of the node they point to.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/CFunc.h"
#include "core/CFunc_HandOver.h"
#include "core/CFunc_LinkFlags.h"
#include "core/CFunc_LoginState.h"
#include "core/CFunc_SettingMirrors.h"
#include "core/CFunc_SceneAnchors.h"
#include "core/CFunc_ScreenFlags.h"
#include "core/CFunc_HelperState.h"
#include "enums/BattleClientEnums.h"
#include "enums/ContentEnums.h"
#include "enums/SystemEnums.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "support/CFuncStateFixture.h"

namespace cfunc_state_test {

namespace {

class CFuncStateTest : public CFuncStateFixture {};

TEST_F(CFuncStateTest, FieldsStartAtTheirInitialValues) {
    EXPECT_EQ(CFunc::Mirror.SelectVoice, "none");
    EXPECT_EQ(CFunc::Mirror.Selectlanguage, engine::SystemLanguage::Unknown);
    // The number is pinned beside the name, so renumbering the enum fails here even while Unknown
    // stays the initial value.
    EXPECT_EQ(static_cast<int32_t>(CFunc::Mirror.Selectlanguage), 42);
    EXPECT_EQ(CFunc::Login.TargetLoginType, EUtil::LoginType::Guest);
    // This flag starts true, and ParticleSpeed and VibrateTime start at 1 and 10, so zeroing the
    // whole group is not the same as restoring it.
    EXPECT_TRUE(CFunc::ScreenState.IsLobbyCharOpen);
    EXPECT_FALSE(CFunc::Link.isConnecting);
    EXPECT_EQ(CFunc::Login.Maintenance_Status, 0);
    EXPECT_FLOAT_EQ(CFunc::ScreenState.ParticleSpeed, 1.0f);
    EXPECT_EQ(CFunc::ScreenState.VibrateTime, 10);
    EXPECT_EQ(static_cast<int32_t>(CFunc::HandOver.BeforeGameMode), 0);
    EXPECT_EQ(CFunc::HandOver.LosePopupType, EUtil::LosePopupType::None);
    EXPECT_EQ(CFunc::Login.ArenaSeasonUIType, EUtil::ArenaSesaonUIType::None);
    EXPECT_TRUE(CFunc::Login.WorldInfoUsers.empty());
    EXPECT_EQ(CFunc::Login.SelectServer, nullptr);
    EXPECT_EQ(CFunc::Login.AccessLoginInfo, nullptr);
    EXPECT_FALSE(CFunc::Scene.UIHUD);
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
    // Counting starts at 2, so index i holds i + 2 in this stretch: index 18 holds 20, and the
    // wider steps begin at index 19.
    EXPECT_EQ(levels[18], 20);
    EXPECT_EQ(std::vector<int32_t>(levels.begin() + 19, levels.end()),
              (std::vector<int32_t>{25, 30, 35, 40, 50, 60}));
    // 21 is the first level that the jump from 20 to 25 leaves out.
    EXPECT_EQ(std::count(levels.begin(), levels.end(), 21), 0);

    EXPECT_EQ(CFunc::vOutLineColorBlack, ColorRGBA::FromBytes(55, 55, 55));
    EXPECT_FLOAT_EQ(CFunc::vShadowColorMy.b, 1.0f);
    // Colour channels are fractions of a byte: 46 becomes 46 / 255, about 0.18.
    EXPECT_FLOAT_EQ(CFunc::CommonPopupLabelDefault.r, 46.0f / 255.0f);
    EXPECT_EQ(CFunc::MainCameraPos1, (engine::Vector3{0.0f, 0.08f, -2.724f}));
}

TEST_F(CFuncStateTest, ResetDataPutsBackTheStoryHandOverAndNewLists) {
    CFunc::HandOver.SubStoryGameUnitID = 5;
    CFunc::HandOver.SubStoryGameCostumeID = 6;
    CFunc::HandOver.IsStoryMain = true;
    CFunc::HandOver.IsGoToTraining = true;
    CFunc::HandOver.UnitNewIds = {1, 2};
    CFunc::HandOver.SkillNewIds = {3};
    CFunc::ScreenState.IsSlotPlay = true;  // not part of the reset
    // Survives the reset too, although it sits in HandOver beside the cleared fields. Replacing
    // the whole group with a fresh one would therefore break this test.
    CFunc::HandOver.SubStoryNewGame = true;

    CFunc::ResetDataFields();

    EXPECT_EQ(CFunc::HandOver.SubStoryGameUnitID, 0);
    EXPECT_EQ(CFunc::HandOver.SubStoryGameCostumeID, 0);
    EXPECT_FALSE(CFunc::HandOver.IsStoryMain);
    EXPECT_FALSE(CFunc::HandOver.IsGoToTraining);
    EXPECT_TRUE(CFunc::HandOver.UnitNewIds.empty());
    EXPECT_TRUE(CFunc::HandOver.SkillNewIds.empty());
    EXPECT_TRUE(CFunc::ScreenState.IsSlotPlay);
    EXPECT_TRUE(CFunc::HandOver.SubStoryNewGame);
}

TEST_F(CFuncStateTest, ClearGameModeTouchesOnlyTheNavigationFlags) {
    CFunc::HandOver.IsStoryMain = true;
    CFunc::HandOver.IsGoToTraining = true;
    CFunc::HandOver.SubStoryGameUnitID = 5;
    CFunc::HandOver.UnitNewIds = {1};

    // Narrower than ResetDataFields: the same two flags go false, but the unit id 5 and the list
    // {1} stay.
    CFunc::ClearGameModeFields();

    EXPECT_FALSE(CFunc::HandOver.IsStoryMain);
    EXPECT_FALSE(CFunc::HandOver.IsGoToTraining);
    EXPECT_EQ(CFunc::HandOver.SubStoryGameUnitID, 5);
    EXPECT_EQ(CFunc::HandOver.UnitNewIds, (std::vector<int32_t>{1}));
}

TEST_F(CFuncStateTest, ResetAllRestoresEveryChangedField) {
    // Each value written here differs from its initial one; otherwise a field that the reset
    // skipped would still pass.
    CFunc::Mirror.SelectVoice = "voice_kr";
    CFunc::Mirror.Selectlanguage = engine::SystemLanguage::Korean;
    CFunc::ScreenState.IsLobbyCharOpen = false;
    CFunc::Login.TargetLoginType = EUtil::LoginType::Google;
    CFunc::ScreenState.ParticleSpeed = 2.5f;
    CFunc::ScreenState.VibrateTime = 99;
    CFunc::ScreenState.checkAddskill = {1, 2};
    CFunc::Login.Msg = "bye";
    CFunc::Login.Maintenance_Status = 1;
    CFunc::Work.n = "scratch";
    // The player id comes from a replaceable function, so the reset has to restore a callable as
    // well as plain data.
    CFunc::PlayerObjectIDSource = [] { return int64_t{5}; };

    CFunc::ResetAllForTests();

    EXPECT_EQ(CFunc::Mirror.SelectVoice, "none");
    EXPECT_EQ(CFunc::Mirror.Selectlanguage, engine::SystemLanguage::Unknown);
    EXPECT_TRUE(CFunc::ScreenState.IsLobbyCharOpen);
    EXPECT_EQ(CFunc::Login.TargetLoginType, EUtil::LoginType::Guest);
    EXPECT_FLOAT_EQ(CFunc::ScreenState.ParticleSpeed, 1.0f);
    EXPECT_EQ(CFunc::ScreenState.VibrateTime, 10);
    EXPECT_TRUE(CFunc::ScreenState.checkAddskill.empty());
    EXPECT_TRUE(CFunc::Login.Msg.empty());
    EXPECT_EQ(CFunc::Login.Maintenance_Status, 0);
    EXPECT_TRUE(CFunc::Work.n.empty());
    // Would read 5 if the replaced source were still installed.
    EXPECT_EQ(CFunc::PlayerObjectID(), 0);
}

TEST_F(CFuncStateTest, AnAnchorWhoseNodeWasDestroyedReadsAsAbsent) {
    engine::Runtime::ResetForTests();
    engine::GameObject* node = engine::GameObject::Create("UIChild");
    CFunc::Scene.UIChild = node;
    // Stops the test if the anchor is not live yet, since reading it as absent later would then
    // prove nothing.
    ASSERT_TRUE(CFunc::Scene.UIChild);

    engine::Object::DestroyImmediate(node);
    EXPECT_FALSE(CFunc::Scene.UIChild);
    EXPECT_EQ(CFunc::Scene.UIChild.get(), nullptr);

    // A getter that finds it again simply stores the new node.
    CFunc::Scene.UIChild = engine::GameObject::Create("UIChild");
    EXPECT_TRUE(CFunc::Scene.UIChild);
    // Resetting the runtime ends the second node without anyone touching the anchor, which must
    // notice this by itself.
    engine::Runtime::ResetForTests();
    EXPECT_FALSE(CFunc::Scene.UIChild);
}

}  // namespace

}  // namespace cfunc_state_test
