// The rating board's replies: which screen call each makes by the popup's state, the star toast
// whatever the popup's state, and numbers read from their text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enums/BattleClientEnums.h"
#include "net/CharRankingRequests.h"
#include "net/ContentRequests.h"
#include "net/NetTestSupport.h"
#include "net/SocketRequests.h"

namespace char_ranking_test {

namespace {

// Replies are fed straight to the manager, and what they cause is read back from two logs, calls
// and toasts, kept in arrival order. The hooks capture this, so they write into the running test's
// own fixture.
class CharRankingTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // One screen at most counts as open. With openScreen empty, any named screen is reported
        // closed.
        BattleContentHooks::Get().isOpen = [this](std::string_view screen) { return screen == openScreen; };
        BattleContentHooks::Get().screen = [this](std::string_view call, const SocketJSONObject::Ptr& arg) {
            // An entry is the call name, a space and the printed JSON; a null argument leaves the
            // bare name.
            calls.push_back(std::string(call) + (arg ? " " + arg->Print() : std::string()));
        };
        SocketRequestHooks::Get().toast = [this](const std::string& text) { toasts.push_back(text); };
    }
    void Recv(std::string_view ev, std::string_view json) { manager->Deliver(Reply(std::string(ev), json)); }

    std::string openScreen;
    std::vector<std::string> calls, toasts;
};

TEST_F(CharRankingTest, RepliesReachTheBoardAndThePopupByTheirState) {
    CharRankingRequests::SendCharRankingRank(*manager, EUtil::BattleSlotMode::MainStory, 0, 1);
    Recv("unitBoard:rank", R"({"res":0,"data":{"favorite":[{"unitId":1001,"count":3,"rank":1,"rate":"0.5"}]}})");
    openScreen = "UICharRanking";
    // A reply without a favorite list still reaches the open board, as an empty array.
    Recv("unitBoard:rank", R"({"res":0,"data":{}})");
    // A later page with the popup closed opens it with that page; with it open, it is appended.
    openScreen.clear();
    Recv("unitBoard:list", R"({"res":0,"data":{"unitId":1001,"page":2,"order":1,"canWrite":1}})");
    openScreen = "UICharMarkingPopup";
    Recv("unitBoard:list", R"({"res":0,"data":{"unitId":1001,"page":2,"order":1,"canWrite":1}})");
    // The text "4" arrives as the number 4, and myLike is set although the reply doesn't carry it.
    Recv("unitBoard:like", R"({"res":0,"data":{"boardId":7,"likeNum":"4"}})");
    // Must stop the test on a mismatch, since the lines below index calls[0] to calls[4].
    ASSERT_EQ(calls.size(), 5u);
    // rfind from position 0 is a prefix test: it pins the call name and that an argument follows,
    // not its contents.
    EXPECT_EQ(calls[0].rfind("UICharRanking.Open ", 0), 0u) << calls[0];
    EXPECT_EQ(calls[1], "UICharRanking.ReInitData {\"favorite\":[]}");
    EXPECT_EQ(calls[2].rfind("UICharMarkingPopup.InitData ", 0), 0u) << calls[2];
    EXPECT_EQ(calls[3].rfind("UICharMarkingPopup.ReInitData ", 0), 0u) << calls[3];
    EXPECT_EQ(calls[4], "UICharMarkingPopup.SetLikeCount {\"boardId\":7,\"likeNum\":4,\"myLike\":true}");
}

TEST_F(CharRankingTest, TheStarToastShowsWithThePopupClosedAndABadAverageAppliesNothing) {
    Recv("unitBoard:star", R"({"res":0,"data":{"unitId":1001,"star":4,"count":"12","average":"3.5"}})");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(toasts.size(), 1u);
    openScreen = "UICharMarkingPopup";
    // The trailing x makes the average unreadable, which drops the whole reply: no screen call
    // even with the popup open, and the toast count stays at 1.
    Recv("unitBoard:star", R"({"res":0,"data":{"unitId":1001,"star":4,"count":12,"average":"3.5x"}})");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(toasts.size(), 1u);
    Recv("unitBoard:star", R"({"res":0,"data":{"unitId":1001,"star":5,"count":13,"average":3.75}})");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "UICharMarkingPopup.SetStarAverage {\"star\":5,\"count\":13,\"average\":3.75}");
}

}  // namespace

}  // namespace char_ranking_test
