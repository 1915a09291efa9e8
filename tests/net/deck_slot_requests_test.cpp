// The two older deck events: the slot change names the player, the index, the mode and the slots
// and its reply switches the player's last deck or symbol and the cached slots of an open
// formation; the unit deck save stores a collection or guild-raid deck by its mode. Each reply
// refreshes the lobby's character row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/DeckSlotRequests.h"
#include "net/PlayerNetTest.h"
#include "net/SocketManager_Deck.h"
#include "state/RaidRankingRecords.h"
#include "state/User.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"

namespace deck_slot_requests_test {

namespace {

class DeckSlotRequestsTest : public PlayerNetTest {
protected:
    void SetUp() override {
        PlayerNetTest::SetUp();
        RecordScreens();
        t->Slots.push_back(std::make_shared<qoDB::Slot>(2, 1, 9001));
        t->Slots.push_back(std::make_shared<qoDB::Slot>(3, 1, 9002));
    }
    void TearDown() override {
        FormationReplyHooks::Get().formationOpen = nullptr;
        FormationReplyHooks::Get().formationRedraw = nullptr;
        PlayerNetTest::TearDown();
    }
    static std::vector<std::shared_ptr<qoDB::Slot>> Two() {
        return {std::make_shared<qoDB::Slot>(2, 1, 7001), std::make_shared<qoDB::Slot>(2, 2, 7002)};
    }
    // What the open formation was told to redraw, in order: D deck, S spells, P power, then the
    // after-formation action's number.
    std::vector<std::string> redraws;
    bool open = true;
    void RecordRedraws() {
        FormationReplyHooks::Get().formationOpen = [this] { return open; };
        FormationReplyHooks::Get().formationRedraw = [this](const FormationReplyHooks::Redraw& r) {
            redraws.push_back(std::string(r.deck ? "D" : "") + (r.skill ? "S" : "") + (r.power ? "P" : "") +
                              std::to_string(r.afterAction));
        };
    }
    std::vector<int64_t> UnitsOfSlot(int32_t deckIndex) const {
        std::vector<int64_t> out;
        for (const auto& s : t->Slots)
            if (s && s->DeckIndex == deckIndex) out.push_back(s->ItemID);
        return out;
    }
};

TEST_F(DeckSlotRequestsTest, ASlotChangeSendsItsSlotsAndItsReplyWritesTheDeckOfAnOpenFormation) {
    FormationReplyHooks::Get().formationOpen = [] { return true; };
    DeckSlot::SendChageSlot(*manager, Two(), 2, 5, 1, true, false, 0, 0);
    ASSERT_EQ(KeptEmits().size(), 1u);
    EXPECT_EQ(KeptEmits()[0],
              R"(game:slotchange {"lastslotindex":2,"lastskillsymbol":5,"isch":1,"isMode":0,"userId":700001,)"
              R"("slots":[{"slot":2,"pos":1,"itemId":7001},{"slot":2,"pos":2,"itemId":7002}]})");
    manager->Deliver(Reply("game:slotchange", R"({"res":0,"data":{}})"));
    EXPECT_EQ(UnitsOfSlot(2), (std::vector<int64_t>{7001, 7002}));
    EXPECT_EQ(UnitsOfSlot(3), (std::vector<int64_t>{9002}));
    EXPECT_EQ(t->Userinfo->LastSlotIndex(), 2);
    EXPECT_EQ(screens, (std::vector<std::string>{"UILobbyChSelect.SetCh"}));
}

TEST_F(DeckSlotRequestsTest, ASymbolChangeOutsideTheNormalModeOrARefusalLeavesTheLastDeckAlone) {
    struct Case {
        const char* name;
        int32_t isCh, mode;
        const char* reply;
        int32_t lastSymbol;
    } cases[] = {
        {"a symbol in the normal mode", 0, 0, R"({"res":0,"data":{}})", 5},
        {"a unit deck of the tower", 1, 7, R"({"res":0,"data":{}})", 0},
        {"a refusal", 0, 0, R"({"res":3})", 0},
    };
    for (const Case& c : cases) {
        t->Userinfo->lastskillsymbol = 0;
        t->Userinfo->LastSlotIndex(1);
        screens.clear();
        DeckSlot::SendChageSlot(*manager, {}, 2, 5, c.isCh, false, true, c.mode, 0);
        manager->Deliver(Reply("game:slotchange", c.reply));
        EXPECT_EQ(t->Userinfo->lastskillsymbol, c.lastSymbol) << c.name;
        EXPECT_EQ(t->Userinfo->LastSlotIndex(), 1) << c.name;
        EXPECT_EQ(UnitsOfSlot(2), (std::vector<int64_t>{9001})) << c.name;  // no formation open
    }
}

// The replies redraw an open formation: the deck switched (with its spells for a PvP slot change),
// the spells of a symbol change, the deck it holds after a refusal; then its power and the
// after-formation action. A closed formation is told nothing.
TEST_F(DeckSlotRequestsTest, TheRepliesRedrawAnOpenFormation) {
    RecordRedraws();
    struct Case {
        const char* name;
        int32_t isCh;
        bool isSlotChange;
        int32_t mode, afterAction;
        const char* reply;
        std::vector<std::string> redraws;
    } cases[] = {
        {"a unit deck, auto-equip after", 1, false, 0, 2, R"({"res":0,"data":{}})", {"D0", "P2"}},
        {"a spell symbol, start after", 0, false, 0, 1, R"({"res":0,"data":{}})", {"S0", "P1"}},
        {"a PvP slot change", 1, true, 3, 0, R"({"res":0,"data":{}})", {"DS0", "P0"}},
        {"a fair PvP deck written", 1, false, 4, 0, R"({"res":0,"data":{}})", {"D0", "P0"}},
        {"a refusal", 1, false, 0, 1, R"({"res":3})", {"DP0"}},
    };
    for (const Case& c : cases) {
        redraws.clear();
        DeckSlot::SendChageSlot(*manager, Two(), 2, 5, c.isCh, false, c.isSlotChange, c.mode, c.afterAction);
        manager->Deliver(Reply("game:slotchange", c.reply));
        EXPECT_EQ(redraws, c.redraws) << c.name;
    }
    const std::string deck = R"("id":4,"slot":1,"skillSymbolId":1000001,"units":[{"pos":1,"unit":7001}],"skills":[]})";
    redraws.clear();
    manager->Deliver(Reply("lobby:saveUnitDeck", R"({"res":0,"data":{"deck":{"mode":50,)" + deck + "}}"));
    EXPECT_EQ(redraws, (std::vector<std::string>{"DSP0"})) << "a collection deck saved";
    open = false;
    redraws.clear();
    manager->Deliver(Reply("lobby:saveUnitDeck", R"({"res":0,"data":{"deck":{"mode":50,)" + deck + "}}"));
    DeckSlot::SendChageSlot(*manager, Two(), 2, 5, 1, false, false, 0, 1);
    manager->Deliver(Reply("game:slotchange", R"({"res":0,"data":{}})"));
    EXPECT_TRUE(redraws.empty());
}

TEST_F(DeckSlotRequestsTest, AUnitDeckSaveStoresTheCollectionOrTheGuildRaidDeckByItsMode) {
    DeckSlot::SendSaveUnitDeck_New(*manager, 1, 1000001, Two(), 50);
    ASSERT_EQ(KeptEmits().size(), 1u);
    EXPECT_EQ(KeptEmits()[0], R"(lobby:saveUnitDeck {"mode":50,"slot":1,"skillSymbolId":1000001,)"
                              R"("unit":[{"unit":7001,"pos":1},{"unit":7002,"pos":2}]})");
    const std::string deck = R"("id":4,"slot":1,"skillSymbolId":1000001,"units":[{"pos":1,"unit":7001}],"skills":[]})";
    manager->Deliver(Reply("lobby:saveUnitDeck", R"({"res":0,"data":{"deck":{"mode":50,)" + deck + "}}"));
    ASSERT_TRUE(t->Temp_CollectionSlots);
    EXPECT_EQ(t->Temp_CollectionSlots->mode, 50);
    ASSERT_EQ(t->Temp_CollectionSlots->slots.size(), 1u);
    manager->Deliver(Reply("lobby:saveUnitDeck", R"({"res":0,"data":{"deck":{"mode":30,)" + deck + "}}"));
    ASSERT_TRUE(t->GuildRaidData);
    EXPECT_TRUE(t->GuildRaidData->guildRaidSlotInfo.Find(1));
    // A reply without its deck is said and stores nothing.
    manager->Deliver(Reply("lobby:saveUnitDeck", R"({"res":0,"data":{}})"));
    EXPECT_EQ(t->Temp_CollectionSlots->slots.size(), 1u);
}

}  // namespace

}  // namespace deck_slot_requests_test
