// The knights bond against the local game server (tests/peers/game/knightsbond.js): the bond
// state marks the synchronised units, a head-knight message shows once, and a reply that carries
// only the new totals of its cost still applies them and refreshes the open popup; an emptied slot
// cools down for the configured time from the moment it was emptied.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "net/ContentRequests.h"
#include "net/KnightsBondRequests.h"
#include "net/NetTestSupport.h"
#include "net/SocketRequests.h"
#include "state/RPro.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "support/LocalServersFixture.h"
#include "support/NodePeer.h"

namespace knights_bond_peer_test {

namespace {

using namespace KnightsBondRequests;

// The replies come from a running local server, so nothing has arrived when a send returns. Each
// test waits for its answer before it reads the player's state.
class KnightsBondPeerTest : public WithLocalServers<NetTest> {
protected:
    void SetUp() override {
        WithLocalServers<NetTest>::SetUp();
        // The player data outlives a test, so it is reset and set up again before the table
        // pointer is taken from it.
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        t = RPro::LT();
        userId = 700001;
        t->Userinfo->ObjectID = userId;
        t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 500, 0);
        // Both units are owned and at level 10. The tests find 1001 in the server's bond from the
        // start and 1002 outside it.
        for (int32_t id : {1001, 1002}) {
            auto u = std::make_shared<qoDB::Unitinfo>();
            u->UnitID = id;
            u->Level = 10;
            u->IsHave = true;
            t->Units.push_back(u);
        }
        SocketRequestHooks::Get().toast = [this](const std::string& text) { toasts.push_back(text); };
        BattleContentHooks::Get().isOpen = [](std::string_view screen) { return screen == "UIKnightsBondPopup"; };
        // Keeps the names of the calls and drops their payloads.
        BattleContentHooks::Get().screen = [this](std::string_view call, const SocketJSONObject::Ptr&) {
            screens.emplace_back(call);
        };
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& m : logs()) std::cerr << "  log: " << m.condition << "\n";
        WithLocalServers<NetTest>::TearDown();
        qoDB::mgr::ResetForTests();
    }
    // Counts what the server itself reported under a name. The tests use it for refusals, which
    // leave no screen call to count.
    int Reported(std::string_view ev) const {
        int n = 0;
        for (const auto& e : servers->Events())
            if (e.ev == ev) ++n;
        return n;
    }
    // The count runs from the start of the test, not from the last send: screen calls and refusals
    // together. In the first test, three updates and one refusal make four, so each wait asks for
    // one more than the last.
    bool Answered(int n) {
        return PumpUntil([&] { return static_cast<int>(screens.size()) + Reported("refused") >= n; });
    }
    // Gives null for an unknown id, and the tests use the result unchecked, so ask only for the
    // two units made in the set-up.
    std::shared_ptr<qoDB::Unitinfo> Unit(int32_t id) const {
        for (const auto& u : t->Units)
            if (u && u->UnitID == id) return u;
        return nullptr;
    }

    qoTables* t = nullptr;
    std::vector<std::string> toasts, screens;
};

TEST_F(KnightsBondPeerTest, TheBondMarksItsUnitsAndTheHeadKnightIsAnnouncedOnce) {
    // A fatal assertion inside the connect step returns only from that step. This wrapper stops
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendKBInfo(*manager);
    ASSERT_TRUE(Answered(1));
    ASSERT_TRUE(t->Userinfo->KnightsBond);
    EXPECT_TRUE(Unit(1001)->IsSync);
    // The unit's own level is 10; the 50 comes from the bond.
    EXPECT_EQ(Unit(1001)->SyncLevel(), 50);
    EXPECT_FALSE(Unit(1002)->IsSync);
    SendKBSetSlot(*manager, 2, 1002);
    ASSERT_TRUE(Answered(2));
    EXPECT_TRUE(Unit(1002)->IsSync);
    EXPECT_EQ(toasts.size(), 1u);
    // The message is gone from the held bond once shown, so later updates cannot announce it
    // again.
    EXPECT_FALSE(t->Userinfo->KnightsBond->LinkMsg);
    SendKBInfo(*manager);
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(toasts.size(), 1u);  // no message: nothing more to announce
    // A slot that holds a unit takes no other: refused, the state stays.
    SendKBSetSlot(*manager, 1, 1002);
    ASSERT_TRUE(Answered(4));
    EXPECT_EQ(Reported("refused"), 1);
    EXPECT_EQ(screens, (std::vector<std::string>{"UIKnightsBondPopup.UpdateLinkSlot", "UIKnightsBondPopup.UpdateLinkSlot",
                                                 "UIKnightsBondPopup.UpdateLinkSlot"}));
}

TEST_F(KnightsBondPeerTest, AReplyWithOnlyTheCostsTotalsAppliesThemAndRefreshesThePopup) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendKBInfo(*manager);
    ASSERT_TRUE(Answered(1));
    // Kept to show that a reply without a bond leaves the held object in place instead of swapping
    // it for an empty one.
    const auto held = t->Userinfo->KnightsBond;
    SendKBUnLockSlot(*manager, 3);
    ASSERT_TRUE(Answered(2));
    // The set-up gave 500 gems, and the new total in the reply is 490.
    EXPECT_EQ(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem), 490);
    EXPECT_EQ(t->Userinfo->KnightsBond, held);
    EXPECT_EQ(screens.back(), "UIKnightsBondPopup.UpdateLinkSlot");
}

TEST_F(KnightsBondPeerTest, AnEmptiedSlotCoolsDownForTheConfiguredMinutesFromNow) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendKBUnSetSlot(*manager, 1, 1001);
    ASSERT_TRUE(Answered(1));
    ASSERT_TRUE(t->Userinfo->KnightsBond);
    const auto& slots = t->Userinfo->KnightsBond->SyncUnits;
    // Slots are found by their number, not by their place in the list, and null entries are
    // skipped.
    const auto it = std::find_if(slots.begin(), slots.end(), [](const auto& s) { return s && s->Slot == 1; });
    ASSERT_NE(it, slots.end());
    EXPECT_EQ((*it)->Status, qoDB::UserUnitLinkSlotData::SlotStatus::COOLTIME);
    // The sample configuration's "knightsBondslotCooldownTime" is 240 minutes.
    const double left = ((*it)->CoolTime - CFunc::Now()).TotalMinutes();
    // The range leaves room for the time between the reply and this check. Three seconds after the
    // slot was emptied, 239.95 minutes are left; more than 240 would mean a later starting moment.
    EXPECT_GT(left, 238.0);
    EXPECT_LE(left, 240.0);
}

}  // namespace

}  // namespace knights_bond_peer_test
