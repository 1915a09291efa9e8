// The chapter rewards of the world map: the reward button's claim, a refused claim (the list is
// fetched again and the map closes), and the chapter-clear presentation's automatic claim.
#include <gtest/gtest.h>

#include "AdventureTestSupport.h"
#include "data/ItemTables.h"

namespace chapter_reward_test {

namespace {

using engine::ui::UIDriver;

class ChapterRewardTest : public AdventureTest {
protected:
    bool Received(int32_t kingdom) const {
        for (const auto& r : t->KingdomRewards)
            if (r && r->kingdom == kingdom) return r->isReceieved;
        return false;
    }
};

TEST_F(ChapterRewardTest, TheRewardButtonClaimsAndTheChapterShowsItReceived) {
    t->KingdomRewards.push_back(std::make_shared<qoDB::KingdomRewardData>(1, false));
    UIWorldMap* m = OpenMap();
    WorldMap_Chapter* ch = m->GetWorldMapChapter(1);
    ASSERT_TRUE(ch);
    EXPECT_TRUE(ch->btn_Reward->activeSelf());
    EXPECT_TRUE(ch->isPossibleReward);
    ASSERT_TRUE(UIDriver::Click(ch->btn_Reward.get()));
    EXPECT_EQ(Emits().back(), R"(kingdomReward:get {"kingdom":1})");
    Recv("kingdomReward:get", R"({"res":0,"data":{"kingdom":1,"reward":[]}})");
    EXPECT_TRUE(Received(1));
    EXPECT_FALSE(ch->btn_Reward->activeSelf());
    EXPECT_TRUE(UIWorldMap::GetActive());
}

TEST_F(ChapterRewardTest, ARefusedClaimFetchesTheListAndClosesTheMap) {
    UIWorldMap* m = OpenMap();
    m->GetWorldMapChapter(1)->OnClick_Reward();
    Recv("kingdomReward:get", R"({"res":5})");
    EXPECT_EQ(Emits().back(), "kingdomReward:list {}");
    Recv("kingdomReward:list", R"({"res":0,"data":{"userKingdomRewards":[{"kingdom":1,"reward":1}]}})");
    Frame();
    EXPECT_TRUE(Received(1));
    EXPECT_FALSE(UIWorldMap::GetActive());
}

TEST_F(ChapterRewardTest, ThePresentationClaimsWithoutAPressAndClosesAfterTheReply) {
    UIWorldMap::SetActive(true);
    UIWorldMap* m = UIWorldMap::GetInst();
    m->Initialize(1);
    Frame();  // the list is laid out before the map moves to the chapter
    EXPECT_TRUE(m->isNextStage);
    EXPECT_FALSE(m->EscapeCloseEvent());  // the back key does nothing meanwhile
    EXPECT_FALSE(m->chapterList->activeSelf());
    EXPECT_EQ(Emits().back(), R"(kingdomReward:get {"kingdom":1})");
    ASSERT_TRUE(m->worldMapChange);
    Recv("kingdomReward:get", R"({"res":0,"data":{"kingdom":1,"reward":[]}})");
    Frame();
    EXPECT_TRUE(Received(1));
    // The change item's own presentation ends the reward; then the closing steps take 3 s.
    m->worldMapChange->EndPlayingReward();
    RunFrames(10, 0.1);
    EXPECT_TRUE(UIWorldMap::GetActive());
    EXPECT_TRUE(m->worldMapChange->ActionFinish->activeSelf());
    RunFrames(30, 0.1);
    EXPECT_FALSE(UIWorldMap::GetActive());
}

TEST_F(ChapterRewardTest, APresentationWhoseRewardNeverEndsClosesAfterTheTimeLimit) {
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview":[{"rewardGroupId":9010001,"itemType":1,"itemId":2,"freeAmount":500,"paidAmount":0}],)"
        R"("rewardPreviewItem":[]})"));
    Texts({{"Txt_New_Chapter_Open", "A new chapter"}});
    UIWorldMap::SetActive(true);
    UIWorldMap* m = UIWorldMap::GetInst();
    m->Initialize(1);
    Frame();
    ASSERT_TRUE(m->worldMapChange);
    // The chapter's finish reward and the new-chapter title are shown while the reward plays.
    EXPECT_TRUE(m->worldMapChange->IsPlayingReward());
    EXPECT_EQ(UIDriver::LabelText(m->worldMapChange->gameObject(), "ChapterOpenTitle"), "A new chapter");
    EXPECT_NE(UIDriver::LabelText(m->worldMapChange->gameObject(), "Direction/RewardItem").find("x500"),
              std::string::npos);
    Recv("kingdomReward:get", R"({"res":0,"data":{"kingdom":1,"reward":[]}})");
    RunFrames(80, 0.1);
    EXPECT_TRUE(UIWorldMap::GetActive());  // still waiting for the reward's end
    RunFrames(60, 0.1);
    EXPECT_FALSE(UIWorldMap::GetActive());
    ItemDataBase::ResetInstanceForTests();
}

}  // namespace

}  // namespace chapter_reward_test
