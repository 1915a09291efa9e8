// The back key in the lobby with no screen open: the goods panel folds first, then the quit
// question opens; the level-up screen's reward check presses only a shown reward button.
#include <gtest/gtest.h>

#include "LobbyTestSupport.h"
#include "data/UserDataBase.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIDragDropItem.h"
#include "screens/formation/FormationDrag.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/LobbyRewardFlyIn.h"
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

// A card dragged in the lobby moves under the HUD's drag-drop root, where the drag check finds
// and resets it; with nothing dragged there the check answers no.
TEST_F(LobbyBackKeyTest, TheDragCheckResetsACardLeftUnderTheLobbysDragDropRoot) {
    UILobby* lobby = UILobby::Get();
    ASSERT_TRUE(lobby && lobby->dragDropRoot);
    EXPECT_EQ(engine::ui::UIDragDropRoot::root(), lobby->dragDropRoot.get());
    EXPECT_FALSE(EscapeSender::Inst()->IsCheckDrag());

    engine::GameObject* grid = engine::GameObject::Create("Grid_Ch", rootObject->transform());
    engine::GameObject* card = engine::GameObject::Create("Card", grid->transform());
    auto* slot = card->AddComponent<UIDragDropItemSlot>();
    slot->isCharacter = true;
    ASSERT_TRUE(slot->StartDragging());
    EXPECT_EQ(card->transform()->parent(), lobby->dragDropRoot.get());
    engine::Ref<engine::GameObject> dragged(card);
    EXPECT_TRUE(EscapeSender::Inst()->IsCheckDrag());
    EXPECT_FALSE(dragged);
    EXPECT_FALSE(EscapeSender::Inst()->IsCheckDrag());
}

}  // namespace

}  // namespace lobby_back_key_test
