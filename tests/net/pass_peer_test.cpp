// The season and level passes against the local game server (tests/peers/game/pass.js): what
// each collection and push changes in the player state, with the server's own checks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "enums/ItemEnums.h"
#include "net/ContentRequests.h"
#include "net/NetTestSupport.h"
#include "net/PassRequests.h"
#include "net/SocketRequests.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "support/LocalServersFixture.h"
#include "support/NodePeer.h"

namespace pass_peer_test {

namespace {

using namespace PassRequests;

class Switch {
public:
    Switch(const char* name, const char* value) : name_(name) { setenv(name, value, 1); }
    ~Switch() { unsetenv(name_); }

private:
    const char* name_;
};

class PassPeerTest : public WithLocalServers<NetTest> {
protected:
    void SetUp() override {
        WithLocalServers<NetTest>::SetUp();
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        t = RPro::LT();
        userId = 700001;
        t->Userinfo->ObjectID = userId;
        t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 1000, 0);
        t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 500, 0);
        PassRequests::ResetForTests();
        // What the server holds for the player at the start of its run.
        t->seasonPass = std::make_shared<qoDB::SeasonPass>();
        t->seasonPass->season = 3;
        t->seasonPass->battlePaid = 1;
        t->seasonPass->battlePoint = 120;
        for (int32_t type : {0, 1}) {
            auto pass = std::make_shared<qoDB::LevelPass>();
            pass->passType = type;
            pass->buy = type == 0 ? 1 : 0;
            pass->receiveRewards.emplace();
            t->levelPass->push_back(pass);
        }
        auto& h = SocketRequestHooks::Get();
        h.toast = [this](const std::string& text) { toasts.push_back(text); };
        h.openStoreResultItems = [this](const SocketRequestHooks::Items&, std::shared_ptr<CustomEvent>) { ++popups; };
        h.openStoreResultRewards = [this](const SocketRequestHooks::Rewards&) { ++popups; };
        BattleContentHooks::Get().screen = [this](std::string_view call, const SocketJSONObject::Ptr&) {
            screens.emplace_back(call);
        };
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& m : logs()) std::cerr << "  log: " << m.condition << "\n";
        PassRequests::ResetForTests();
        WithLocalServers<NetTest>::TearDown();
        qoDB::mgr::ResetForTests();
    }
    int Reported(std::string_view ev) const {
        int n = 0;
        for (const auto& e : servers->Events())
            if (e.ev == ev) ++n;
        return n;
    }
    bool Answered(int n) {
        return PumpUntil([&] { return Reported("passReward") + Reported("refused") >= n; }) &&
               PumpUntil([&] { return popups + Reported("refused") >= n; });
    }
    int64_t Gold() const { return t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold); }

    qoTables* t = nullptr;
    int popups = 0;
    std::vector<std::string> toasts, screens;
};

// Two collections sent before the first answer: each reply marks the step its own request named
// (the reply names none), the free one and the paid one.
TEST_F(PassPeerTest, TwoLevelPassCollectionsBeforeTheFirstReplyMarkTheirOwnSteps) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendLevelPassReward(*manager, 0, 11, 0);
    SendLevelPassReward(*manager, 0, 12, 1);
    ASSERT_TRUE(Answered(2));
    ASSERT_EQ(Reported("refused"), 0);
    const auto a = t->IsLevelPassRewardAddCheck(0, 11);
    const auto b = t->IsLevelPassRewardAddCheck(0, 12);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->free, 1);
    EXPECT_EQ(a->paid, 0);
    EXPECT_EQ(b->free, 0);
    EXPECT_EQ(b->paid, 1);
    EXPECT_EQ(Gold(), 1100);
}

// A collect-all replaces the pass with the server's copy of the same type; a copy of another type
// keeps the pass held (and its rewards still pay).
TEST_F(PassPeerTest, ACollectAllReplacesThePassOnlyWithACopyOfItsType) {
    {
        Switch other("TOV_LEVELPASS_OTHER_TYPE", "1");
        ASSERT_NO_FATAL_FAILURE(Connect());
    }
    const auto held = t->GetLevelPass(0);
    SendLevelPassRewardAll(*manager, 0);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(t->GetLevelPass(0), held);
    EXPECT_EQ(t->levelPass->size(), 2u);
    EXPECT_EQ(Gold(), 1050);
}

TEST_F(PassPeerTest, ACollectAllTakesTheServersCopyOfThePass) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendLevelPassRewardAll(*manager, 0);
    ASSERT_TRUE(Answered(1));
    const auto pass = t->GetLevelPass(0);
    ASSERT_TRUE(pass && pass->receiveRewards);
    EXPECT_EQ(pass->receiveRewards->size(), 2u);
    EXPECT_EQ(t->levelPass->size(), 2u);
    EXPECT_TRUE(t->IsLevelPassRewardAddCheck(0, 12) && t->IsLevelPassRewardAddCheck(0, 12)->paid == 1);
}

// A paid collection after the free one of a level sets the flag on the same entry; the season's
// end pushed after it starts the new season with nothing bought, collected or earned, and tells
// the player. The point purchase is followed by a point push.
TEST_F(PassPeerTest, ASeasonChangeClearsTheTracksAndTheirCollectedLevels) {
    Switch change("TOV_SEASON_CHANGE", "1");
    ASSERT_NO_FATAL_FAILURE(Connect());
    // The next level (3, from 200 points) for the level row's 3 gems, paid from the account's
    // 350 (300 free, 50 paid).
    SendBuyBattlePoint(*manager);
    ASSERT_TRUE(PumpUntil([&] { return t->seasonPass->battlePoint == 200; }));
    EXPECT_EQ(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem), 347);
    SendRoyalReward(*manager, 1, 1);  // the royal track is not bought: refused, nothing marked
    SendBattleReward(*manager, 2, 0);
    ASSERT_TRUE(PumpUntil([&] { return Reported("refused") == 1 && Reported("passReward") == 2; }));
    ASSERT_TRUE(PumpUntil([&] { return t->seasonPass->season == 4; })) << "no season push";
    EXPECT_EQ(t->seasonPass->battlePaid, 0);
    EXPECT_EQ(t->seasonPass->battlePoint, 0);
    ASSERT_TRUE(t->seasonPass->receiveRewards);
    EXPECT_TRUE(t->seasonPass->receiveRewards->empty());
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "UIHud_Lobby.HUDSeasonUpdateNoti"), 1);
}

TEST_F(PassPeerTest, APaidCollectionAfterTheFreeOneMarksTheSameEntry) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendBattleReward(*manager, 3, 0);
    SendBattleReward(*manager, 3, 1);
    ASSERT_TRUE(Answered(2));
    ASSERT_EQ(Reported("refused"), 0);
    ASSERT_TRUE(t->seasonPass->receiveRewards);
    ASSERT_EQ(t->seasonPass->receiveRewards->size(), 1u);
    const auto& e = t->seasonPass->receiveRewards->front();
    EXPECT_EQ(e->level, 3);
    EXPECT_EQ(e->battleFree, 1);
    EXPECT_EQ(e->battlePaid, 1);
    EXPECT_EQ(e->royalFree, 0);
}

// A collect-all takes the levels reached once; a second one has nothing to collect and is
// refused without paying.
TEST_F(PassPeerTest, ACollectAllWithNothingLeftIsRefusedAndPaysNothing) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendBattleRewardAll(*manager);
    ASSERT_TRUE(Answered(1));
    ASSERT_EQ(Reported("refused"), 0);
    EXPECT_EQ(Gold(), 1050);
    SendBattleRewardAll(*manager);
    ASSERT_TRUE(PumpUntil([&] { return Reported("refused") == 1; }));
    EXPECT_EQ(Gold(), 1050);
}

// Past the last regular level (3) the track goes on in boxes of 100 points from 200: at 450
// points boxes 4 and 5 are reached. A box is claimed once, free only, and one not reached is
// refused; the reply marks the box's level, which the box-all then leaves out.
TEST_F(PassPeerTest, ABonusBoxIsClaimedOnceFreeOnlyAndOnlyOnceReached) {
    Switch points("TOV_SEASON_BATTLE_POINT", "450");
    t->seasonPass->battlePoint = 450;
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendBattleReward(*manager, 5, 0);
    ASSERT_TRUE(Answered(1));
    ASSERT_EQ(Reported("refused"), 0);
    auto box = t->seasonPass->isRewardAddCheck(5);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->battleFree, 1);
    EXPECT_EQ(box->battlePaid, 0);
    SendBattleReward(*manager, 5, 0);  // again
    SendBattleReward(*manager, 6, 0);  // 500 points would reach it
    SendBattleReward(*manager, 4, 1);  // a box has no paid reward
    ASSERT_TRUE(PumpUntil([&] { return Reported("refused") == 3; }));
    std::vector<std::string> why;
    for (const auto& e : servers->Events())
        if (e.ev == "refused") why.push_back(e.Text("why"));
    EXPECT_EQ(why, (std::vector<std::string>{"level 5 is collected", "box 6 is not reached", "box 4 has no paid reward"}));
    EXPECT_FALSE(t->seasonPass->isRewardAddCheck(6));
    EXPECT_FALSE(t->seasonPass->isRewardAddCheck(4));
    SendBattleBoxAll(*manager);
    ASSERT_TRUE(PumpUntil([&] { return t->seasonPass->isRewardAddCheck(4) != nullptr; }));
    EXPECT_EQ(t->seasonPass->isRewardAddCheck(4)->battleFree, 1);
}

}  // namespace

}  // namespace pass_peer_test
