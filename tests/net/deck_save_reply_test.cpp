// A saved deck reaches the content screens that show it: the colosseum and the guild-war lobby
// redraw their own deck only for a deck of their mode and only while they are open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/ContentRequests.h"
#include "net/NetTestSupport.h"
#include "net/SocketManager.h"
#include "state/RPro.h"
#include "state/qoTables.h"

namespace deck_save_reply_test {

namespace {

class DeckSaveReplyTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        BattleContentHooks::Get().isOpen = [this](std::string_view screen) { return screen == openScreen; };
        BattleContentHooks::Get().screen = [this](std::string_view call, const SocketJSONObject::Ptr&) {
            // The lobby's character row follows every saved deck; only the content screens count here.
            if (call.rfind("UILobbyChSelect.", 0) != 0) screens.emplace_back(call);
        };
    }
    void Saved(int32_t mode) {
        const std::string deck = R"({"id":5,"mode":)" + std::to_string(mode) +
                                 R"(,"slot":0,"name":"Deck","skillSymbolId":1000001,"units":[],"skills":[]})";
        manager->Deliver(Reply("deck:save", R"({"res":0,"data":{"deck":)" + deck + "}}"));
    }

    std::string openScreen;
    std::vector<std::string> screens;
};

TEST_F(DeckSaveReplyTest, OnlyTheOpenScreenOfTheDecksModeRedrawsIt) {
    struct Case {
        const char* open;
        int32_t mode;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"UIArena_Tower", 70, {"UIArena_Tower.SetMyDeckInfo"}},
        {"UIArena_Tower", 10, {}},
        {"", 70, {}},
        {"UIGuildWarLobbyPopup", 120, {"UIGuildWarLobbyPopup.RefreshDeck"}},
        {"UIGuildWarLobbyPopup", 70, {}},
    };
    for (const Case& c : cases) {
        openScreen = c.open;
        screens.clear();
        Saved(c.mode);
        EXPECT_EQ(screens, c.expected) << "open " << c.open << ", mode " << c.mode;
        ASSERT_TRUE(RPro::LT()->GetDeckSlot(static_cast<EUtil::BattleSlotMode>(c.mode), 0));
    }
}

}  // namespace

}  // namespace deck_save_reply_test
