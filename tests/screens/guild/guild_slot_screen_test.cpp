// The slot machine screen under the UI framework: while a reel of a play turns the close button
// and the back key do nothing; a screen that goes mid-play leaves the back key working, and a
// refused start leaves no play held.
#include <gtest/gtest.h>

#include "core/CFunc_ScreenFlags.h"
#include "screens/guild/UISlotMPopup.h"
#include "ui/UITestSupport.h"
#include "ui/framework/EscapeSender.h"

namespace guild_slot_screen_test {

namespace {

class GuildSlotScreenTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        EscapeSender::neighbours().eventOrSlotMachineOpen = [] { return UISlotMPopup::GetActive(); };
    }
    void TearDown() override {
        UISlotMPopup::SetActive(false);
        UISlotRewardPopup::SetActive(false);
        Frame();
        CFunc::ScreenState.IsSlotPlay = false;
        UIFrameworkTest::TearDown();
    }
    UISlotMPopup* Open() {
        UISlotMPopup::SetActive(true);
        Frame();
        return UISlotMPopup::GetActive() ? UISlotMPopup::GetInst() : nullptr;
    }
};

TEST_F(GuildSlotScreenTest, APlayLocksTheScreenAndClosingItMidPlayFreesTheBackKey) {
    UISlotMPopup* p = Open();
    ASSERT_TRUE(p);
    EXPECT_FALSE(CFunc::ScreenState.IsSlotPlay);
    // The start reply's results held: a reel starts.
    p->isServerResv = true;
    p->nPickSlot = {1, 2, 1};
    p->SlotStartDetail(0, 1);
    ASSERT_TRUE(p->slotMachines[0]->IsRunning());
    EXPECT_TRUE(CFunc::ScreenState.IsSlotPlay);
    p->OnClick_Exit();
    PressBack();
    EXPECT_TRUE(UISlotMPopup::GetActive());
    // The screen goes while the reel turns (a scene change): the lock goes with it.
    UISlotMPopup::SetActive(false);
    Frame();
    Frame();
    EXPECT_FALSE(CFunc::ScreenState.IsSlotPlay);
    ASSERT_TRUE(Open());
    PressBack();
    Frame();
    EXPECT_FALSE(UISlotMPopup::GetActive());
}

TEST_F(GuildSlotScreenTest, ARefusedStartHoldsNoPlayAndAReplyWithTooFewSymbolsIsDropped) {
    UISlotMPopup* p = Open();
    ASSERT_TRUE(p);
    p->isServerResv = true;
    p->StartRefused();
    EXPECT_FALSE(p->isServerResv);
    EXPECT_TRUE(p->nPickSlot.empty());
    // A reply naming two symbols for three reels starts nothing and waits for a new tap.
    p->isServerResv = true;
    auto result = SocketJSONObject::Create(std::string_view(R"({"items":[1,2],"sameCount":0})"));
    p->SlotStart(1, *result, nullptr);
    EXPECT_FALSE(p->isServerResv);
    for (const auto& m : p->slotMachines) EXPECT_TRUE(m->IsReady());
    EXPECT_FALSE(CFunc::ScreenState.IsSlotPlay);
}

// The reply takes the play's ticket at once: the last ticket's play still starts its other reels,
// while without a held play no ticket means no new play.
TEST_F(GuildSlotScreenTest, TheLastTicketsPlayStartsItsOtherReelsAfterItsReplyTookTheTicket) {
    UISlotMPopup* p = Open();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->Tickets(), 0);
    p->OnClick2();
    EXPECT_FALSE(p->isServerResv);
    p->isServerResv = true;
    p->nPickSlot = {1, 2, 1};
    p->SlotStartDetail(0, 1);
    p->OnClick2();
    EXPECT_TRUE(p->slotMachines[1]->IsRunning());
    p->OnClick_All();
    EXPECT_TRUE(p->slotMachines[2]->IsRunning());
}

// Between plays each reel stands on a symbol in its window: where the last play left it, else a
// symbol of the pay table; a play started from rest turns as before.
TEST_F(GuildSlotScreenTest, TheReelsStandOnASymbolAtRest) {
    UISlotMPopup* p = Open();
    ASSERT_TRUE(p);
    p->tempDataList = {{0, 1, 5001}, {1, 1, 5002}};
    struct Case {
        std::vector<int32_t> lastRest;
        std::vector<int32_t> shown;
    };
    for (const Case& c : {Case{{}, {5001, 5002, 5001}}, Case{{5002, 0, 5002}, {5002, 5002, 5002}}}) {
        p->lastRest = c.lastRest;
        p->Reset();
        Frame();
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            SlotMachine& reel = *p->slotMachines[i];
            EXPECT_EQ(reel.transform()->childCount(), 1);
            EXPECT_EQ(reel.ShownItemId(), c.shown[i]);
            EXPECT_TRUE(reel.IsReady());
        }
    }
    p->isServerResv = true;
    p->nPickSlot = {5001, 5002, 5001};
    p->SlotStartDetail(1, 5002);
    EXPECT_TRUE(p->slotMachines[1]->IsRunning());
}

}  // namespace

}  // namespace guild_slot_screen_test
