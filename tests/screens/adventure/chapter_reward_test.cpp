// The chapter rewards of the world map: the reward button's claim, a refused claim (the list is
// fetched again and the map closes), and the chapter-clear presentation's automatic claim, its
// crossing into a new season and its end of the story.
#include <gtest/gtest.h>

#include "AdventureTestSupport.h"
#include "data/ItemTables.h"
#include "state/Unitinfo.h"
#include "engine/LegacyAnimation.h"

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
    // The change item's own presentation ends the reward; the 2 s direction, then the closing
    // steps take 3 s.
    m->worldMapChange->EndPlayingReward();
    RunFrames(25, 0.1);
    EXPECT_TRUE(UIWorldMap::GetActive());
    EXPECT_EQ(m->directionsPlayed, 1);
    EXPECT_TRUE(m->worldMapChange->ActionFinish->activeSelf());
    RunFrames(30, 0.1);
    EXPECT_FALSE(UIWorldMap::GetActive());
}

// Pieces of a unit already had bring no presentation: the map moves on at once, as with nothing.
TEST_F(ChapterRewardTest, ThePresentationsPiecesOfAnOwnedUnitMoveTheMapOnAtOnce) {
    auto owned = std::make_shared<qoDB::Unitinfo>();
    owned->UnitID = 1001;
    owned->Level = 5;
    owned->IsHave = true;
    t->Units.push_back(owned);
    UIWorldMap::SetActive(true);
    UIWorldMap* m = UIWorldMap::GetInst();
    m->Initialize(1);
    Frame();
    ASSERT_TRUE(m->worldMapChange);
    Recv("kingdomReward:get",
         R"({"res":0,"data":{"kingdom":1,"reward":[{"itemId":1001,"type":2,"freeAmount":3,"paidAmount":0}]}})");
    Frame();
    m->worldMapChange->EndPlayingReward();
    RunFrames(25, 0.1);
    EXPECT_EQ(m->directionsPlayed, 1);
    RunFrames(30, 0.1);
    EXPECT_FALSE(UIWorldMap::GetActive());
}

// With the chapter's finish reward the item waits for its button; the direction then carries the
// item from the cleared chapter to the next one and the map follows it.
TEST_F(ChapterRewardTest, TheRewardsButtonEndsItsWaitAndTheDirectionRunsToTheNextChapter) {
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview":[{"rewardGroupId":9010001,"itemType":1,"itemId":2,"freeAmount":500,"paidAmount":0}],)"
        R"("rewardPreviewItem":[]})"));
    UIWorldMap::SetActive(true);
    UIWorldMap* m = UIWorldMap::GetInst();
    m->Initialize(1);
    Frame();
    ASSERT_TRUE(m->worldMapChange);
    Recv("kingdomReward:get", R"({"res":0,"data":{"kingdom":1,"reward":[]}})");
    RunFrames(20, 0.1);
    EXPECT_EQ(m->directionsPlayed, 0);  // the reward still waits for its button
    ASSERT_TRUE(m->worldMapChange->btn_Reward->activeInHierarchy());
    ASSERT_TRUE(UIDriver::Click(m->worldMapChange->btn_Reward.get()));
    // Read on the map's ground: the map scrolls after the item.
    const auto onMap = [m](const engine::GameObject* go) {
        return m->grid_Map->transform()->InverseTransformPoint(go->transform()->position()).x;
    };
    RunFrames(10, 0.1);  // halfway through the 2 s direction
    EXPECT_EQ(m->directionsPlayed, 1);
    const float mid = onMap(m->worldMapChange->Direction.get());
    EXPECT_GT(mid, onMap(m->GetWorldMapChapter(1)->gameObject()) + 1.0f);
    EXPECT_LT(mid, onMap(m->GetWorldMapChapter(2)->gameObject()) - 1.0f);
    EXPECT_FALSE(m->worldMapChange->ActionFinish->activeSelf());
    RunFrames(12, 0.1);
    // At its end the item stands on the next chapter and shows its finish.
    EXPECT_NEAR(onMap(m->worldMapChange->Direction.get()), onMap(m->GetWorldMapChapter(2)->gameObject()), 1.0f);
    EXPECT_TRUE(m->worldMapChange->ActionFinish->activeSelf());
    EXPECT_FALSE(m->worldMapChange->btn_Reward->activeInHierarchy());
    RunFrames(30, 0.1);
    EXPECT_FALSE(UIWorldMap::GetActive());
    ItemDataBase::ResetInstanceForTests();
}

// A direction that never ends is cut at the 10 s limit.
TEST_F(ChapterRewardTest, AnEndlessDirectionIsCutAtTheTimeLimit) {
    UIWorldMap::SetActive(true);
    UIWorldMap* m = UIWorldMap::GetInst();
    auto* anim = m->GetWorldMapChapter(1)->ani_Direction->GetComponent<engine::Animation>();
    ASSERT_TRUE(anim);
    ASSERT_TRUE((*anim)[WorldMap_DirectionPath::kClip]);
    (*anim)[WorldMap_DirectionPath::kClip]->wrapMode = engine::WrapMode::Loop;
    m->Initialize(1);
    Frame();
    Recv("kingdomReward:get", R"({"res":0,"data":{"kingdom":1,"reward":[]}})");
    RunFrames(95, 0.1);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_FALSE(m->worldMapChange->ActionFinish->activeSelf());
    RunFrames(10, 0.1);
    EXPECT_TRUE(m->worldMapChange->ActionFinish->activeSelf());
    RunFrames(35, 0.1);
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
    EXPECT_EQ(UIDriver::LabelText(m->worldMapChange->gameObject(), "obj_Window/ChapterOpenTitle"), "A new chapter");
    EXPECT_NE(UIDriver::LabelText(m->worldMapChange->gameObject(), "obj_Window/RewardItem").find("x500"),
              std::string::npos);
    Recv("kingdomReward:get", R"({"res":0,"data":{"kingdom":1,"reward":[]}})");
    RunFrames(80, 0.1);
    EXPECT_TRUE(UIWorldMap::GetActive());  // still waiting for the reward's end
    RunFrames(80, 0.1);  // the 10 s limit, the 2 s direction and the 3 s of closing steps
    EXPECT_FALSE(UIWorldMap::GetActive());
    ItemDataBase::ResetInstanceForTests();
}

// The last stage of chapter 12 cleared: the frontier crosses into season 2, both season maps show
// and the change item's title is the new continent's.
TEST_F(ChapterRewardTest, ClearingTheLastChapterOfASeasonShowsBothSeasonsAndTheNewContinent) {
    StoryDataBase::ResetInstanceForTests();
    StoryDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"storyPve":[)" R"({"id":1120063,"kingdom":12,"season":1,"clearStoryPveId":1120062,"nextLevel":1130001,"pveAiId":1010001,)"
        R"("unitCondition":0,"autoBattle":1,"storySpine":"","storySummary":"","startScene":"","endScene":"",)"
        R"("titleId":"","iconName":"","uiFlag":0,"rewardFinish":9010001,"rewardGroupId":9000001,"rewardExp":10,)"
        R"("autoBattleRewardId":0,"storyBg":"","pveRepeatAiId":0,"rewardRepeatGroupId":0,"rewardRepeatExp":0})" R"(,)" R"({"id":1130001,"kingdom":13,"season":2,"clearStoryPveId":1120063,"nextLevel":0,"pveAiId":1010001,)"
        R"("unitCondition":0,"autoBattle":1,"storySpine":"","storySummary":"","startScene":"","endScene":"",)"
        R"("titleId":"","iconName":"","uiFlag":0,"rewardFinish":9010001,"rewardGroupId":9000001,"rewardExp":10,)"
        R"("autoBattleRewardId":0,"storyBg":"","pveRepeatAiId":0,"rewardRepeatGroupId":0,"rewardRepeatExp":0})" R"(],"storyPveHard":[],"hardStarReward":[],"storyPveHardOpen":[],)"
        R"("reduceLevel":[],"increaseLevel":[]})"));
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview":[{"rewardGroupId":9010001,"itemType":1,"itemId":2,"freeAmount":500,"paidAmount":0}],)"
        R"("rewardPreviewItem":[]})"));
    Texts({{"Txt_New_Chapter_Open", "A new chapter"}, {"Txt_New_Continent_Open", "A new continent"}});
    t->Userinfo->nextNormalStoryPvEId = 1130001;
    t->Userinfo->clearNormalStoryPvEId = 1120063;
    UIWorldMap::SetActive(true);
    UIWorldMap* m = UIWorldMap::GetInst();
    m->Initialize(12);
    Frame();
    EXPECT_EQ(m->selectStoryPveId, 1120063);
    EXPECT_EQ(m->currentSeason, 2);
    ASSERT_EQ(m->WorldMapSeason.size(), 2u);
    EXPECT_TRUE(m->WorldMapSeason[0]->gameObject()->activeSelf());
    EXPECT_TRUE(m->WorldMapSeason[1]->gameObject()->activeSelf());
    for (const auto& empty : m->WorldMapSeasonEmpty) EXPECT_FALSE(empty->activeSelf());
    ASSERT_TRUE(m->worldMapChange);
    EXPECT_EQ(UIDriver::LabelText(m->worldMapChange->gameObject(), "obj_Window/ChapterOpenTitle"), "A new continent");
    EXPECT_EQ(Emits().back(), R"(kingdomReward:get {"kingdom":12})");
    ItemDataBase::ResetInstanceForTests();
}

// The final chapter cleared: no direction; the map is redrawn, the item put away and the map
// closes after the two pauses.
TEST_F(ChapterRewardTest, TheFinalChapterClosesWithoutADirection) {
    t->Userinfo->nextNormalStoryPvEId = 1020001;
    t->Userinfo->clearNormalStoryPvEId = 1020001;
    UIWorldMap::SetActive(true);
    UIWorldMap* m = UIWorldMap::GetInst();
    m->Initialize(2);
    Frame();
    ASSERT_TRUE(m->worldMapChange);
    EXPECT_EQ(Emits().back(), R"(kingdomReward:get {"kingdom":2})");
    Recv("kingdomReward:get", R"({"res":0,"data":{"kingdom":2,"reward":[]}})");
    Frame();
    EXPECT_TRUE(Received(2));
    RunFrames(16, 0.1);  // the first pause
    EXPECT_FALSE(m->worldMapChange);  // put away
    EXPECT_TRUE(UIWorldMap::GetActive());
    EXPECT_FALSE(m->chapterList->activeSelf());  // redrawn while the presentation lasts
    EXPECT_EQ(m->directionsPlayed, 0);
    const engine::Ref<UIWorldMap> map(m);  // the map goes when it closes
    RunFrames(16, 0.1);
    EXPECT_FALSE(UIWorldMap::GetActive());
    EXPECT_TRUE(!map || map->directionsPlayed == 0);
}

}  // namespace

}  // namespace chapter_reward_test
