/*
 * Presses the back key in different scenes and states and checks what answers it. The key passes
 * through a chain: conditions that block it, an open message box, hooks that may use it up, then
 * the registered screens by depth, and with an empty list a question about quitting that depends
 * on the scene. Small numbered test screens stand in for real ones. They give their depth first
 * and are created afterwards, and creation enters them in the sender's list.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "engine/Runtime.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UICommonPopup1.h"
#include "ui/framework/UIGameEndAskPopup.h"
#include "ui/framework/UINetworkPopup.h"
#include "ui/framework/UINotice_Popup.h"

namespace escape_sender_test {

namespace {

using S1 = TestScreen<1>;
using S2 = TestScreen<2>;
using S3 = TestScreen<3>;
using S4 = TestScreen<4>;

class EscapeSenderTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        // The journals are static and would otherwise carry entries over from an earlier test.
        S1::journal.clear();
        S2::journal.clear();
    }
};

// Expected order: S2 (depth 7, registered first), S3 (also 7), S1 (3). S4 has depth 0 and survives
// two more presses.
TEST_F(EscapeSenderTest, TheHighestDepthClosesAndOfEqualDepthsTheFirstRegistered) {
    S1::Register(3);
    S2::Register(7);
    S3::Register(7);
    S4::Register(0);
    S1::Inst();
    S2::Inst();
    S3::Inst();
    S4::Inst();
    Frame();
    PressBack();
    EXPECT_FALSE(S2::IsInst());  // destroyed at once
    EXPECT_TRUE(S3::IsInst());
    PressBack();
    EXPECT_FALSE(S3::IsInst());
    PressBack();
    EXPECT_FALSE(S1::IsInst());
    PressBack();  // depth 0 is never chosen
    PressBack();
    EXPECT_TRUE(S4::IsInst());
}

// A receiver of depth 0 is not closed, but it keeps the list from being empty, so the quit
// question does not appear.
TEST_F(EscapeSenderTest, OnlyDepthZeroReceiversCountAsOpenScreensInTheTitle) {
    LoadScene("Title", EUtil::SceneType::Title);
    S4::Register(0);
    S4::Inst();
    PressBack();
    EXPECT_FALSE(UIGameEndAskPopup::IsInst());
    EXPECT_TRUE(S4::IsInst());
}

TEST_F(EscapeSenderTest, NothingHappensWhileTheLobbyCameraAnimates) {
    S1::Register(3);
    S1::Inst();
    // This flag is global state, so it has to be cleared again; the second press shows that the
    // key works once more.
    CFunc::Link.IsUINotTouch = true;
    PressBack();
    EXPECT_TRUE(S1::GetActive());
    CFunc::Link.IsUINotTouch = false;
    PressBack();
    EXPECT_FALSE(S1::IsInst());
}

// The journal proves that the screen was asked and said no; without that entry a press that never
// reached it would look the same.
TEST_F(EscapeSenderTest, AScreenThatRefusesStaysOpenAndRegistered) {
    S1::Register(3);
    S1* s = S1::Inst();
    s->escapeAnswer = false;
    PressBack();
    EXPECT_TRUE(S1::GetActive());
    EXPECT_EQ(S1::journal.back(), "TestScreen1.escape");
    // Guards the index below and shows that the refusal did not enter the screen a second time.
    ASSERT_EQ(receivers().size(), 1u);
    EXPECT_EQ(receivers()[0].get(), s->m_rev.get());
}

TEST_F(EscapeSenderTest, WithoutAStageManagerTheKeyDoesNothing) {
    UIFrameworkHooks::Get().stageManagerExists = [] { return false; };
    S1::Register(3);
    S1::Inst();
    PressBack();
    EXPECT_TRUE(S1::GetActive());
}

// In the title, closing the message box does not use up the key. The tutorial hook counts whether
// the same press went on to the later steps.
TEST_F(EscapeSenderTest, InTheTitleOnePressClosesTheBoxAndGoesOn) {
    LoadScene("Title", EUtil::SceneType::Title);
    int noCalls = 0;
    UICommonPopup::SetActive(
        true, nullptr, [&noCalls] { ++noCalls; }, EUtil::COMMONPOPUP_TYPE::YESNO, "Quit?",
        EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
    int guides = 0;
    UIFrameworkHooks::Get().isTutorial = [] { return true; };
    EscapeSender::neighbours().tutorialGuides = [&guides] {
        ++guides;
        return true;
    };
    PressBack();
    EXPECT_FALSE(UICommonPopup::GetActive());
    EXPECT_EQ(noCalls, 1);  // its exit, once
    EXPECT_EQ(guides, 1);   // the later steps ran in the same frame
}

// One press does two things here as well: it closes the box and then reaches the pause hook
// exactly once.
TEST_F(EscapeSenderTest, InABattleOnePressClosesTheBoxAndThenPauses) {
    int pauses = 0;
    EscapeSender::neighbours().isBattleMode = [] { return true; };
    EscapeSender::neighbours().battlePause = [&pauses] { ++pauses; };
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, "Give up?",
                             EUtil::COMMONPOPUP_NOTI_TYPE::ABORT);
    PressBack();
    EXPECT_FALSE(UICommonPopup::GetActive());
    EXPECT_EQ(pauses, 1);
}

// The first press asks and the second answers no without quitting. The question is then opened
// again, so that the quit request can only come from the confirm.
TEST_F(EscapeSenderTest, AnEmptyListInTheTitleAsksToQuitAndConfirmQuits) {
    LoadScene("Title", EUtil::SceneType::Title);
    PressBack();
    ASSERT_TRUE(UIGameEndAskPopup::GetActive());
    // The quit question's own back key answers no.
    PressBack();
    EXPECT_FALSE(UIGameEndAskPopup::GetActive());
    EXPECT_FALSE(engine::Runtime::quitRequested());
    Frame();
    PressBack();
    ASSERT_TRUE(UIGameEndAskPopup::GetActive());
    UIGameEndAskPopup::GetInst()->OnClick_Confirm();
    EXPECT_TRUE(engine::Runtime::quitRequested());
}

// This scene asks with UICommonPopup1, not with the UIGameEndAskPopup used in the title.
TEST_F(EscapeSenderTest, AnEmptyListInStartLoadingAsksWithTheBuiltInBox) {
    LoadScene("StartLoading", EUtil::SceneType::StartLoading);
    PressBack();
    UICommonPopup1* box = UICommonPopup1::GetInst();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->popupType, EUtil::COMMONPOPUP_TYPE::YESNO);
    EXPECT_TRUE(box->twoConfirm->activeSelf());
    EXPECT_EQ(box->desc->text(), "게임을 종료하시겠습니까?");  // the user's language defaults to Korean
    ASSERT_TRUE(Clicks(box->gameObject(), "twoConfirm/btn_Ok"));
    EXPECT_TRUE(engine::Runtime::quitRequested());
}

TEST_F(EscapeSenderTest, TheTermsPopupInStartLoadingGetsAReminderOnce) {
    LoadScene("StartLoading", EUtil::SceneType::StartLoading);
    EscapeSender::neighbours().clausePopupOpen = [] { return true; };
    // The brackets show that the text on the label came through this hook.
    UIFrameworkHooks::Get().firstDirectLocalize = [](std::string_view key) {
        return "<" + std::string(key) + ">";
    };
    PressBack();
    ASSERT_TRUE(UICommonMassagePopup::GetActive());
    EXPECT_EQ(UICommonMassagePopup::S_inst()->tObjLabel->GetComponent<engine::ui::UILabel>()->text(),
              "<Txt_GamePlay_Clause_Agree>");
    // While the terms are open the press ends with the reminder and must not go on to the quit
    // question.
    EXPECT_FALSE(UICommonPopup1::IsInst());
}

// On a start the first scene shows the terms and the language before any scene change.
TEST_F(EscapeSenderTest, TheFirstSceneAnswersAsStartLoading) {
    // The scene type is None, so the sender has to know this scene by its name.
    LoadScene(std::string(CFunc::FirstSceneName).c_str(), EUtil::SceneType::None);
    bool terms = true;
    // Held by reference, so changing terms below also changes the hook's answer: the first press
    // gives the reminder, the next one the quit question.
    EscapeSender::neighbours().clausePopupOpen = [&terms] { return terms; };
    UIFrameworkHooks::Get().firstDirectLocalize = [](std::string_view key) { return std::string(key); };
    PressBack();
    ASSERT_TRUE(UICommonMassagePopup::GetActive());
    EXPECT_EQ(UICommonMassagePopup::S_inst()->tObjLabel->GetComponent<engine::ui::UILabel>()->text(),
              "Txt_GamePlay_Clause_Agree");
    terms = false;
    PressBack();
    UICommonPopup1* box = UICommonPopup1::GetInst();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->popupType, EUtil::COMMONPOPUP_TYPE::YESNO);
}

// The timed network box is neither closed by the key nor passed over: the screen of depth 3
// beneath it stays open.
TEST_F(EscapeSenderTest, ASelfClosingNetworkBoxKeepsTheKey) {
    S1::Register(3);
    S1::Inst();
    UINetworkPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTI, "");
    PressBack();
    EXPECT_TRUE(S1::GetActive());
}

// A hook that returns false passes the key on, and one that returns true ends the handling. So
// "guide" and "pvp" are asked, "result" is not, and the screen behind them stays open.
TEST_F(EscapeSenderTest, HooksThatUseTheKeyStopTheHandlingInTheirOrder) {
    S1::Register(3);
    S1::Inst();
    std::vector<std::string> asked;
    auto& n = EscapeSender::neighbours();
    n.tutorialGuideExit = [&asked] {
        asked.push_back("guide");
        return false;
    };
    n.pvpMatchingPanel = [&asked] {
        asked.push_back("pvp");
        return true;
    };
    n.battleResultExit = [&asked] {
        asked.push_back("result");
        return true;
    };
    PressBack();
    EXPECT_EQ(asked, (std::vector<std::string>{"guide", "pvp"}));
    EXPECT_TRUE(S1::GetActive());
}

TEST_F(EscapeSenderTest, ClosingTheLevelUpScreenTellsThePopupManager) {
    S1::Register(3);
    S1* s = S1::Inst();
    // Taken before the press, because the screen is destroyed by it; the hook only compares the
    // address.
    engine::GameObject* levelUp = s->gameObject();
    EscapeSender::neighbours().isLevelUpScreen = [levelUp](engine::GameObject* o) { return o == levelUp; };
    int replays = 0;
    PopupManager::neighbours().replay = [&replays] { ++replays; };
    // This entry waits in the popup manager. The replay hook runs only if the sender tells the
    // manager about the closed screen.
    popupManager->AddInfo(EUtil::PopupType::Replay, 0);
    PressBack();
    EXPECT_FALSE(S1::IsInst());
    EXPECT_EQ(replays, 1);
}

// Unlike the back key, this takes all receivers in one call, whatever their depth.
TEST_F(EscapeSenderTest, ClearReceiverDestroysEveryReceiver) {
    S1::Register(1);
    S2::Register(2);
    S3::Register(3);
    S1::Inst();
    S2::Inst();
    S3::Inst();
    EscapeSender::Inst()->ClearReceiver();
    EXPECT_FALSE(S1::IsInst());
    EXPECT_FALSE(S2::IsInst());
    EXPECT_FALSE(S3::IsInst());
    EXPECT_TRUE(receivers().empty());
}

TEST_F(EscapeSenderTest, ReceiversAreNotRememberedWithoutASender) {
    // The pointer has to be kept, because Inst() returns null while the sender is disabled and
    // could not be used to enable it again.
    EscapeSender* sender = EscapeSender::Inst();
    ASSERT_NE(sender, nullptr);
    sender->set_enabled(false);
    EXPECT_EQ(EscapeSender::Inst(), nullptr);
    S1::Register(3);
    S1::Inst();
    sender->set_enabled(true);
    // A screen created in the meantime is not added later: enabling the sender does not catch up
    // on what it missed.
    EXPECT_TRUE(sender->_listReceiver.empty());
}

}  // namespace

}  // namespace escape_sender_test
