// A PvP result that arrives with no battle on screen asks the message box two things: whether it
// is the resume question, and to close.
#include <gtest/gtest.h>

#include "../ui/UITestSupport.h"
#include "net/ContentRequests.h"
#include "ui/framework/UICommonPopup.h"

namespace pvp_resume_question_test {

namespace {

class PvpResumeQuestionTest : public UIFrameworkTest {
protected:
    static void Open(EUtil::COMMONPOPUP_NOTI_TYPE kind) {
        UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, "rejoin?", kind);
    }
};

TEST_F(PvpResumeQuestionTest, OnlyTheOpenResumeQuestionCountsAndTheResultClosesTheBox) {
    EXPECT_FALSE(BattleContentHooks::IsOpen("UICommonPopup.RECONNECT_PVP")) << "no box";
    Open(EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
    Frame();
    EXPECT_FALSE(BattleContentHooks::IsOpen("UICommonPopup.RECONNECT_PVP")) << "another box";
    Open(EUtil::COMMONPOPUP_NOTI_TYPE::RECONNECT_PVP);
    Frame();
    EXPECT_TRUE(BattleContentHooks::IsOpen("UICommonPopup.RECONNECT_PVP"));
    BattleContentHooks::Screen("UICommonPopup.Close");
    Frame();
    EXPECT_FALSE(UICommonPopup::GetActive());
    EXPECT_FALSE(BattleContentHooks::IsOpen("UICommonPopup.RECONNECT_PVP"));
}

}  // namespace

}  // namespace pvp_resume_question_test
