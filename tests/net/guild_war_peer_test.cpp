// The guild war against the local game server (tests/peers/game/guildwar.js), which checks every
// payload strictly: the lobby, the field, a camp, a focus mark with its push, an attack's start
// and end with the pushes they cause, and the refusals the server plays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "data/qoLocalization.h"
#include "net/ContentRequests.h"
#include "net/GuildWarRequests.h"
#include "net/NetTestSupport.h"
#include "net/SocketRequests.h"
#include "state/GuildRecords.h"
#include "state/LoginRecords.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "support/LocalServersFixture.h"
#include "support/NodePeer.h"

namespace guild_war_peer_test {

namespace {

using FI = qoDB::GuildBattleFieldInfos;
using CS = EUtil::GUILD_BATTLE_CAMP_STATE;
using namespace GuildWarRequests;

class GuildWarPeerTest : public WithLocalServers<NetTest> {
protected:
    void SetUp() override {
        WithLocalServers<NetTest>::SetUp();
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        userId = 700001;
        RPro::LT()->Userinfo->ObjectID = 700001;
        GuildWarRequests::ResetForTests();
        FI::ResetForTests();
        BattleContentHooks::Get().screen = [this](std::string_view call, const SocketJSONObject::Ptr&) {
            screens.push_back(std::string(call));
        };
        BattleContentHooks::Get().isOpen = [this](std::string_view screen) {
            return screen == "UIGuildWarBattleFieldPopup" && fieldOpen;
        };
        BattleContentHooks::Get().afterGameEnd = [this](const std::shared_ptr<qoDB::StageCompleteInfo>& r) { result = r; };
        SocketRequestHooks::Get().toast = [this](const std::string& text) { toasts.push_back(text); };
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& m : logs()) std::cerr << "  log: " << m.condition << "\n";
        BattleContentHooks::ResetForTests();
        SocketRequestHooks::Get().toast = nullptr;
        FI::ResetForTests();
        WithLocalServers<NetTest>::TearDown();
        qoDB::mgr::ResetForTests();
    }
    bool Screened(std::string_view call) const {
        for (const auto& s : screens)
            if (s == call) return true;
        return false;
    }
    int Refused() const {
        int n = 0;
        for (const auto& e : servers->Events())
            if (e.ev == "refused") ++n;
        return n;
    }
    CS EnemyState(int campId) {
        auto e = FI::GetTCGuildBattleCampBaseData(false, campId);
        return e && e->camp ? e->camp->state : static_cast<CS>(99);
    }
    void EnterField() {
        SendGuildBattleCombatEnter(*manager, false);
        ASSERT_TRUE(PumpUntil([&] { return Screened("UIGuildWarBattleFieldPopup.Initialize"); })) << "no field";
        fieldOpen = true;
    }

    std::vector<std::string> screens, toasts;
    std::shared_ptr<qoDB::StageCompleteInfo> result;
    bool fieldOpen = false;
};

// Lobby, field, camp, attack and its end: the camp is under attack by push, destroyed by push,
// and its record replaced by the update push; the score comes back cut.
TEST_F(GuildWarPeerTest, AnAttackDestroysTheCampThroughItsPushes) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendGuildBattleInfo(*manager);
    ASSERT_TRUE(PumpUntil([&] { return Screened("UIGuildWarLobbyPopup.Initialize"); }));
    SendGuildBattleCombatStatus(*manager);
    ASSERT_TRUE(PumpUntil([&] { return FI::IsFieldEnterSubPossible(); }));
    ASSERT_NO_FATAL_FAILURE(EnterField());
    ASSERT_EQ(FI::enemyGuildCamps()->size(), 4u);

    auto defender = FI::GetTCGuildBattleCampBaseData(false, 2);
    ASSERT_TRUE(defender && defender->user);
    SendGuildBattleCombatDetail(*manager, false, FI::enemyGuild()->guild->id, defender->user->userId);
    ASSERT_TRUE(PumpUntil([&] { return Screened("UIGuildWarUserInfoPopup.Initialize"); }));
    EXPECT_EQ(FI::GetTCGuildBattleCampBaseData(false, 2)->camp->campPower, 16000);

    SendGuildBattleStart(*manager, defender->user->userId);
    ASSERT_TRUE(PumpUntil([&] { return EnemyState(2) == CS::FIGHT; })) << "no attack push";
    EXPECT_EQ(FI::BattleKey(), 1);

    SendGuildBattleEnd(*manager, {{301, 0}, {302, 0}}, {11, 12}, 0, true);
    ASSERT_TRUE(PumpUntil([&] { return result && Screened("UIGuildWarBattleFieldPopup.SetTowerAllUpdate"); }));
    EXPECT_EQ(result->MyBattleScore, 12);
    EXPECT_EQ(FI::BattleKey(), -1);
    EXPECT_EQ(EnemyState(2), CS::DESTORY);
    EXPECT_FALSE(manager->IsLastBattleEnd());
    EXPECT_EQ(Refused(), 0);
}

// The server's refusals: an attack on a camp under attack, a fourth focus mark and a mark on a
// destroyed camp; each leaves the field as it was.
TEST_F(GuildWarPeerTest, RefusedAttacksAndMarksLeaveTheField) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_NO_FATAL_FAILURE(EnterField());
    for (int camp = 1; camp <= 3; ++camp) {
        SendGuildBattleCombatSetFocus(*manager, camp);
        ASSERT_TRUE(PumpUntil([&] { return FI::EnemyFocusCount() == camp; })) << camp;
    }
    EXPECT_FALSE(FI::IsSetFocusPossible());
    SendGuildBattleCombatSetFocus(*manager, 4);
    ASSERT_TRUE(PumpUntil([&] { return toasts.size() == 1; }));
    EXPECT_EQ(toasts[0], qoLocalization::Get("Txt_Guildwar_Attack_Request_Error"));
    EXPECT_EQ(FI::EnemyFocusCount(), 3);

    const int64_t first = FI::GetTCGuildBattleCampBaseData(false, 1)->user->userId;
    SendGuildBattleStart(*manager, first);
    ASSERT_TRUE(PumpUntil([&] { return EnemyState(1) == CS::FIGHT; }));
    SendGuildBattleStart(*manager, first);
    ASSERT_TRUE(PumpUntil([&] { return Refused() == 2; }));
    EXPECT_EQ(FI::BattleKey(), 1);
}

}  // namespace

}  // namespace guild_war_peer_test
