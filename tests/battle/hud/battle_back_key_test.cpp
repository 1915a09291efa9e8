// The back key in a battle scene: when the battle keeps it, and how it pauses and continues.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "../../ui/UITestSupport.h"
#include "battle/hud/BattleHudNeighbours.h"
#include "battle/hud/UIBattleLog.h"
#include "battle/hud/UIBattlePause.h"
#include "data/ReadDataManager.h"
#include "state/BattleBeginInfo.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "ui/framework/UICommonPopup.h"

namespace battle_back_key_test {

namespace {

using BattleClient::UIBattleLog;
using BattleClient::UIBattlePause;

// Presses the back key in a battle scene and checks which screen reacts. SetUp loads the scene,
// puts the battle HUD under the UI root and wires the key; each test then chooses the battle
// descriptor through BattleOf, presses and reads the static active flags of the screens. The
// tutorial flag and the data tables are global, so TearDown puts them back.
class BattleBackKeyTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        // The scene is registered with an empty builder, because only its name and type matter
        // here; the HUD is added by hand below.
        engine::SceneManager::RegisterScene("Battle_Amode", [] {});
        LoadScene("Battle_Amode", EUtil::SceneType::BattleZone);
        hud = engine::Object::Instantiate(UIFrameworkHooks::ResolveTemplate("ui", "HUD_Battle"));
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // missing HUD.
        ASSERT_NE(hud, nullptr);
        hud->transform()->SetParent(rootObject->transform(), false);
        battle_hud::WireBackKey();
        RPro::ins().InitMyData();
        Frame();
    }
    void TearDown() override {
        // Reset here and not in the test, so that a failed check cannot leave the flag set for the
        // next one.
        ReadDataManager::isFirstTutorial = false;
        qoDB::mgr::ResetForTests();
        UIFrameworkTest::TearDown();
    }
    // With no mode the descriptor pointer is cleared, which stands for a battle not yet set up;
    // otherwise a new descriptor holds just the mode.
    void BattleOf(std::optional<GameMode> mode) {
        std::shared_ptr<qoDB::BattleBeginInfo> begin;
        if (mode) {
            begin = std::make_shared<qoDB::BattleBeginInfo>();
            begin->GameMode = *mode;
        }
        RPro::LT()->BattleBeginInfo = begin;
    }
    static bool MessageBoxOpen() { return UICommonPopup::GetActive(); }

    engine::GameObject* hud = nullptr;
};

TEST_F(BattleBackKeyTest, TheBattleKeepsTheKeyBeforeItsSetUpAndInScriptedTutorials) {
    struct Case {
        const char* what;
        std::optional<GameMode> mode;
        bool firstTutorial;
    };
    // The last case uses the ordinary story mode, so only the tutorial flag can be what holds the
    // key back.
    const Case cases[] = {
        {"no battle descriptor yet", std::nullopt, false},
        {"the tutorial battle mode", GameMode::TutorialPvE, false},
        {"the first tutorial battle", GameMode::StoryPvE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleOf(c.mode);
        ReadDataManager::isFirstTutorial = c.firstTutorial;
        PressBack();
        EXPECT_FALSE(UIBattlePause::GetActive());
    }
    // The same scene with an ordinary battle pauses.
    BattleOf(GameMode::StoryPvE);
    ReadDataManager::isFirstTutorial = false;
    // This press shows that the earlier ones were held back by their conditions and not by a key
    // that was never wired.
    PressBack();
    EXPECT_TRUE(UIBattlePause::GetActive());
}

TEST_F(BattleBackKeyTest, OnePressClosesTheMessageBoxAndPausesTheNextContinues) {
    BattleOf(GameMode::StoryPvE);
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES, "note",
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
    // The box needs a frame before the press, or the test would not start from an open message
    // box.
    Frame();
    ASSERT_TRUE(MessageBoxOpen());
    PressBack();
    EXPECT_FALSE(MessageBoxOpen());
    EXPECT_TRUE(UIBattlePause::GetActive()) << "the same press goes on to the pause screen";
    PressBack();
    EXPECT_FALSE(UIBattlePause::GetActive()) << "a second press continues the battle";
}

TEST_F(BattleBackKeyTest, OutsideABattleSceneTheKeyHidesAnOpenBattleLog) {
    BattleOf(GameMode::StoryPvE);
    // The descriptor still says story battle, so it is the scene that decides here.
    LoadScene("Other", EUtil::SceneType::None);
    UIBattleLog::SetBattleLogActive(true);
    ASSERT_TRUE(UIBattleLog::GetActive());
    PressBack();
    EXPECT_FALSE(UIBattleLog::GetActive());
    // Hiding the log must not also open the pause screen, in contrast to the message box, where
    // one press does both.
    EXPECT_FALSE(UIBattlePause::GetActive());
}

}  // namespace

}  // namespace battle_back_key_test
