// The back key in the lobby with no screen open: the goods panel folds first, then the quit
// question opens; the level-up screen's reward check presses only a shown reward button.
#include <gtest/gtest.h>

#include "LobbyTestSupport.h"
#include "data/UserDataBase.h"
#include "engine/device/PlayerPrefs.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UILevelUp_PopUp.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UIGameEndAskPopup.h"

namespace lobby_back_key_test {

namespace {

class LobbyBackKeyTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dataFolder() / "prefs.db"));
        UserDataBase::ResetInstanceForTests();
        InitUserLevelData row;
        row.Level = 1;
        row.MaxExp = 99;
        UserDataBase::I().ReplaceRowsForTests({}, {row});
        LoadScene("Lobby", EUtil::SceneType::Lobby);
        UIHud_Lobby::WireBackKey();
        UIHud_Lobby::SetUpLobbyScene();
        Frame();
        top = UITop::GetInst();
        ASSERT_TRUE(top && UIDown::GetInst());
    }
    void TearDown() override {
        LobbyTest::TearDown();
        UserDataBase::ResetInstanceForTests();
        engine::PlayerPrefs::Close();
    }
    UITop* top = nullptr;
};

TEST_F(LobbyBackKeyTest, TheGoodsPanelFoldsBeforeTheQuitQuestionOpens) {
    top->ActiveGoodsInfo(true);
    ASSERT_TRUE(top->goodsInfoOn->activeSelf());
    PressBack();
    EXPECT_FALSE(top->goodsInfoOn->activeSelf());
    EXPECT_FALSE(UIGameEndAskPopup::GetActive());
    PressBack();
    EXPECT_TRUE(UIGameEndAskPopup::GetActive());
    PressBack();  // the question's own exit
    EXPECT_FALSE(UIGameEndAskPopup::GetActive());
}

TEST_F(LobbyBackKeyTest, TheRewardCheckPressesOnlyAShownRewardButton) {
    UILevelUp_PopUp::SetActive(true);
    Frame();
    UILevelUp_PopUp* popup = UILevelUp_PopUp::GetInst();
    ASSERT_NE(popup, nullptr);
    popup->rewardBtn->SetActive(false);  // the rewards are still rolling in
    EscapeSender::Inst()->CheckLevelUp_Direction();
    EXPECT_TRUE(UILevelUp_PopUp::GetActive());
    popup->rewardBtn->SetActive(true);
    EscapeSender::Inst()->CheckLevelUp_Direction();
    Frame();
    EXPECT_FALSE(UILevelUp_PopUp::GetActive());
}

}  // namespace

}  // namespace lobby_back_key_test
