// The story-stage formation end to end against the local game server (tests/peers/game/deck.js):
// the deck is asked for, the screen opens and fills its spells, the player places a unit, saves
// and starts; and a refused save leaves the cached deck as the server holds it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "FormationTestSupport.h"
#include "support/NodePeer.h"
#include "core/CFunc_LinkFlags.h"
#include "support/LocalServersFixture.h"

namespace formation_road_peer_test {

namespace {

class FormationRoadPeerTest : public WithLocalServers<FormationTest> {
protected:
    void TearDown() override {
        FormationTest::TearDown();
        ::unsetenv("TOV_DECK_SAVE_REFUSE");
    }

    // The events the game server received, in order.
    std::vector<std::string> ServerEvents() const {
        std::vector<std::string> out;
        for (const auto& e : servers->Events())
            if (e.ev == "event") out.push_back(e.Text("name"));
        return out;
    }

    // Enters the story formation (no deck cached) and waits for the screen and its spell save.
    void Enter() {
        auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
        extra->StroyPvEId = 10101;
        FormationEntry::OnFormation(EUtil::BattleSlotMode::MainStory, 0, extra, 0);
        ASSERT_TRUE(PumpUntil([&] { return UIFormation::GetActive(); })) << "the formation did not open";
    }

};

TEST_F(FormationRoadPeerTest, EnterEditSaveAndStart) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The deck holds one spell of three owned: the screen fills the rest and saves.
    ASSERT_TRUE(PumpUntil([&] {
        auto d = t->GetDeckSlot(EUtil::BattleSlotMode::MainStory, 0);
        return d && d->Skills.size() == 3;
    }));
    UIFormation* f = Screen();
    EXPECT_EQ(f->info->Extra->StroyPvEId, 10101);
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 ");

    ASSERT_TRUE(engine::ui::UIDriver::Click(f->btn_MakeTeam.get()));
    FormationDeckCard* card = f->GetListItemInScroll(1004);
    ASSERT_TRUE(card);
    ASSERT_TRUE(engine::ui::UIDriver::Click(card->Body()));
    ASSERT_TRUE(engine::ui::UIDriver::Click(card->btn_Join.get()));
    Settle();
    EXPECT_EQ(UnitsOf(*f->currentSlot), "1:1001 6:1004 ");
    ASSERT_TRUE(engine::ui::UIDriver::Click(f->btn_SaveTeam.get()));
    ASSERT_TRUE(PumpUntil(
        [&] { return UnitsOf(*t->GetDeckSlot(EUtil::BattleSlotMode::MainStory, 0)) == "1:1001 6:1004 "; }));
    ASSERT_TRUE(PumpUntil([&] { return !f->isMakeTeamClick; }))
        << "the save reply goes back to the show mode";
    EXPECT_EQ(UnitsOf(*f->info->Slot), "1:1001 6:1004 ");

    GiveTickets(8000105, 1);
    ASSERT_TRUE(engine::ui::UIDriver::Click(f->Btn_Start.get()));
    // An early story stage (enemy 0) never warns about a deck that is not full; a second press
    // starts nothing more.
    ASSERT_TRUE(engine::ui::UIDriver::Click(f->Btn_Start.get()));
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].mode, ::GameMode::StoryPvE);
    EXPECT_EQ(UnitsOf(*starts[0].deck), "1:1001 6:1004 ");

    // The server's report of the second save reaches the test on its own stream, possibly after
    // the client has the reply.
    PumpUntil([&] {
        int n = 0;
        for (const auto& e : servers->Events()) n += e.ev == "deckSave" ? 1 : 0;
        return ServerEvents().size() >= 3 && n >= 2;
    });
    EXPECT_EQ(ServerEvents(), (std::vector<std::string>{"deck:list", "deck:save", "deck:save"}));
    int saves = 0;
    for (const auto& e : servers->Events()) saves += e.ev == "deckSave" ? 1 : 0;
    EXPECT_EQ(saves, 2) << "the server took both saves";
}

TEST_F(FormationRoadPeerTest, ARefusedSaveLeavesTheServersDeck) {
    ::setenv("TOV_DECK_SAVE_REFUSE", "5", 1);
    ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The spell fill's save is refused: the cache and the screen keep the server's deck.
    ASSERT_TRUE(PumpUntil([&] { return LogContains("RecvDeckSave"); }));
    RunFrames(10);
    UIFormation* f = Screen();
    EXPECT_EQ(SkillsOf(*t->GetDeckSlot(EUtil::BattleSlotMode::MainStory, 0)), "1:301 ");
    EXPECT_EQ(SkillsOf(*f->currentSlot), "1:301 ");
    EXPECT_EQ(SkillsOf(*f->info->Slot), "1:301 ");
}

}  // namespace

}  // namespace formation_road_peer_test
