// From the lobby to a story battle's start against the local servers: the lobby HUD's adventure
// button opens the world map on the frontier's chapter, the chapter and then a stage are chosen,
// the stage's start opens the formation (the game server answers "deck:list") for that stage and
// its enemy team, and the formation's start enters the story battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AdventureTestSupport.h"
#include "core/CFunc_LinkFlags.h"
#include "core/CFunc_SceneAnchors.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "support/NodePeer.h"
#include "support/LocalServersFixture.h"

namespace adventure_road_peer_test {

namespace {

using engine::ui::UIDriver;

class AdventureRoadPeerTest : public WithLocalServers<AdventureTest> {
protected:
    void TearDown() override {
        AdventureTest::TearDown();
    }

    std::vector<std::string> ServerEvents() const {
        std::vector<std::string> out;
        for (const auto& e : servers->Events())
            if (e.ev == "event") out.push_back(e.Text("name"));
        return out;
    }

};

TEST_F(AdventureRoadPeerTest, AdventureButtonChapterStageAndFormationStart) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    UIHud_Lobby::SetUpLobbyScene();
    ASSERT_TRUE(UIHud_Lobby::Get());
    ASSERT_TRUE(UIDriver::Click(CFunc::Scene.UIHUD.get(), "UILobby/Btn_MapOpen"));
    Frame();
    UIWorldMap* map = UIWorldMap::GetInst();
    ASSERT_TRUE(map) << "the adventure button opened no world map";
    GameObject* root = map->gameObject();

    ASSERT_TRUE(UIDriver::Click(root, "sv_Map/grid_Map/WorldMapSeason_1/Chapter_01/btn_StageInfo"));
    EXPECT_EQ(map->selectStoryPveId, 1010002);  // the chapter's walk ends on the frontier
    ASSERT_TRUE(UIDriver::Click(root, "chapterList/scrollView_Chapter/grid_ChapterGrid/Stage_1010002/btn_Stage"));
    ASSERT_TRUE(Shown(root, "obj_StagePopup/obj_ReadyBtn"));
    ASSERT_TRUE(UIDriver::Click(root, "obj_StagePopup/obj_ReadyBtn"));

    ASSERT_TRUE(PumpUntil([&] { return UIFormation::GetActive(); })) << "the formation did not open";
    EXPECT_FALSE(UIWorldMap::GetActive());
    UIFormation* f = Screen();
    EXPECT_EQ(f->info->Extra->StroyPvEId, 1010002);
    EXPECT_FALSE(f->info->Extra->IsRepeatPvE);
    EXPECT_EQ(f->info->EnemyAiId, 1010002);
    EXPECT_EQ(f->info->Mode, ::GameMode::StoryPvE);
    ASSERT_TRUE(PumpUntil([&] {
        auto d = t->GetDeckSlot(EUtil::BattleSlotMode::MainStory, 0);
        return d && !d->Units.empty();
    }));
    Settle();

    GiveTickets(8000105, 1);
    ASSERT_TRUE(UIDriver::Click(f->Btn_Start.get()));
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].mode, ::GameMode::StoryPvE);
    const auto events = ServerEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "deck:list"), events.end()) << "the deck was asked for";
}

TEST_F(AdventureRoadPeerTest, TheChapterRewardIsClaimedOnceFromTheServer) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    // A player past chapter 1: its finish reward is there to claim.
    t->Userinfo->nextNormalStoryPvEId = 1020001;
    UIWorldMap::SetActive(true);
    UIWorldMap* map = UIWorldMap::GetInst();
    map->Initialize(false, 0);
    WorldMap_Chapter* ch = map->GetWorldMapChapter(1);
    ASSERT_TRUE(ch->btn_Reward->activeSelf());
    ASSERT_TRUE(UIDriver::Click(ch->btn_Reward.get()));
    ASSERT_TRUE(PumpUntil([&] { return !t->KingdomRewards.empty() && t->KingdomRewards[0]->isReceieved; }));
    EXPECT_FALSE(ch->btn_Reward->activeSelf());
    // A second claim is refused: the list is fetched again and the map closes.
    ch->OnClick_Reward();
    ASSERT_TRUE(PumpUntil([&] { return !UIWorldMap::GetActive(); }));
    // The server's reports reach the test on their own stream, possibly after the reply.
    auto listed = [&] {
        const auto all = ServerEvents();
        return std::find(all.begin(), all.end(), "kingdomReward:list") != all.end();
    };
    PumpUntil(listed);
    EXPECT_TRUE(listed());
}

}  // namespace

}  // namespace adventure_road_peer_test
