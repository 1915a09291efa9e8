// The battle-content requests against the real socket.io server: every request's frame as it is
// on the wire (keys in order, their types, 64-bit ids exact), the lost-result road across a
// dropped connection, and a real-time PvP round.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/GameStartInfo.h"
#include "engine/device/PlayerPrefs.h"
#include "net/BattleContentRequests.h"
#include "net/CharStoryRequests.h"
#include "net/ContentRequestContext.h"
#include "net/ContentRequests.h"
#include "net/NetTestSupport.h"
#include "state/ArenaOpponents.h"
#include "state/BattleBeginInfo.h"
#include "state/BattlePowerExtraInfo.h"
#include "state/BattleStartRecords.h"
#include "state/DungeonRecords.h"
#include "state/EventManager.h"
#include "state/RPro.h"
#include "state/RelationArenaStateChecker.h"
#include "state/StageClearRecords.h"
#include "state/StateLinks.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "support/NodePeer.h"
#include "core/CFunc_LinkFlags.h"

namespace battle_content_peer_test {

namespace {

using namespace BattleContent;
using SocketIO::SocketIOComponent;

// Both ids are odd and lie between 2^52 and 2^53, so a double holds them exactly while a 32-bit
// integer or a float would not. They differ by 2, so a request that sends the wrong side's id
// shows in the frame.
constexpr int64_t kUser = 4503599627370497;  // beyond 32 bits, exact in the peer's numbers
constexpr int64_t kEnemy = 4503599627370499;

// Fixture that runs the client's requests against a server process started anew for each test. A
// test first tells the peer how to treat each event, then calls Connected(), sends, and pumps
// until the frame, screen call or result it expects turns up. What the handlers do is seen in
// three places: the frames the peer reports, screens and results.
class BattleContentPeerTest : public NetTest {
protected:
    // The player state, the recording hooks and the peer are all in place before a test opens a
    // socket. An ASSERT that fails here ends SetUp early and the test body is skipped, but
    // TearDown still runs, so it has to cope with a peer that was never made.
    void SetUp() override {
        NetTest::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(dataFolder() / "prefs.db"));
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        t = RPro::LT();
        userId = kUser;
        t->Userinfo->ObjectID = kUser;
        events = managers->AddComponent<EventManager>();
        // The hook captures the fixture, and GoogleTest makes a new fixture object for each test,
        // so TearDown has to clear it before this object goes away.
        qoDB::StateLinks::hooks().eventManager = [this] { return events; };
        auto& h = BattleContentHooks::Get();
        // Records the call's name, followed by a space and the printed argument when there is one.
        // A call without an argument is recorded as the bare name.
        h.screen = [this](std::string_view call, const SocketJSONObject::Ptr& arg) {
            screens.push_back(std::string(call) + (arg ? " " + arg->Print() : std::string()));
        };
        // Keeps the shared pointer itself and not a copy of its fields, so a test can check that
        // the object handed over here is the same one the request context remembers.
        h.afterGameEnd = [this](const std::shared_ptr<qoDB::StageCompleteInfo>& r) { results.push_back(r); };
        peer = std::make_unique<NodePeer>(TOV_PEERS_DIR);
        ASSERT_TRUE(peer->started()) << peer->failure();
        // The peer's address is known once it has started, so this follows the check above and
        // comes before a test can call Connected().
        NetUtil::mpUrl = peer->Url();
    }
    // The logs are printed first, while the base fixture is still up. The base then goes down
    // while the peer still exists, and the hook, the player tables and the preferences are
    // released after it. The pointer t must not be used once the tables are reset.
    void TearDown() override {
        if (HasFailure())
            for (const auto& m : logs()) std::cerr << "  log: " << m.condition << "\n";
        NetTest::TearDown();
        peer.reset();
        qoDB::StateLinks::hooks().eventManager = nullptr;
        qoDB::mgr::ResetForTests();
        engine::PlayerPrefs::Close();
    }

    // Opens the socket and pumps until both the socket and the shared link state report the
    // connection. The reconnect delay is lowered to 50 so that the tests that drop the link get it
    // back soon. It returns a value, so it can't use ASSERT, which needs a void function: a failed
    // connection is reported here and the test body goes on.
    SocketIOComponent* Connected() {
        SocketIOComponent* s = AttachSocket([](SocketIOComponent& c) { c.reconnectDelay = 50; });
        EXPECT_TRUE(PumpUntil([&] { return s->IsWsConnected() && CFunc::Link.isConnecting; })) << "no connection";
        return s;
    }

    // The event frames the client sent, in order.
    std::vector<std::string> Sent() const {
        // In the socket.io protocol 4 marks a message and 2 an event, so an event frame without an
        // acknowledgement id starts with "42[". Pings and the connect packet start otherwise and
        // are left out, which lets the tests count requests by the size of this list.
        std::vector<std::string> out;
        for (const auto& f : peer->Frames())
            if (f.rfind("42[", 0) == 0) out.push_back(f);
        return out;
    }
    // Pumps until a frame with exactly this text is in the list. It looks at all event frames
    // since the test began, so a request sent twice with the same payload is found at once the
    // second time. A test of a resend has to count the frames instead.
    bool WaitSent(const std::string& frame) {
        return PumpUntil([&] {
            for (const auto& f : Sent())
                if (f == frame) return true;
            return false;
        });
    }
    // Compares the beginning of each recorded call, so a test can name the call alone or add as
    // much of its argument as matters. It looks once and does not pump; wrap it in PumpUntil when
    // the call depends on an answer still on its way.
    bool Screened(std::string_view prefix) const {
        for (const auto& s : screens)
            if (s.rfind(prefix, 0) == 0) return true;
        return false;
    }

    // A battle of the mode with the player's side (and an enemy) at the given start values.
    void BattleOf(::GameMode mode, int32_t level = 1, int32_t exp = 0) {
        // Replaces the whole begin info, so anything a test wants to add, such as the story id or
        // the daily run, has to be set after this call. The player comes first in the list and the
        // enemy second, with the enemy's area set explicitly. The extra info is created empty here
        // so that tests can write into it directly.
        auto b = std::make_shared<qoDB::BattleBeginInfo>();
        b->GameMode = mode;
        b->GameStartInfo = std::make_shared<BattleCommon::GameStartInfo>();
        auto my = std::make_shared<BattleCommon::BattleUserStartInfo>();
        my->UserID = kUser;
        my->CommonInfo.Level = level;
        my->CommonInfo.Exp = exp;
        auto enemy = std::make_shared<BattleCommon::BattleUserStartInfo>();
        enemy->UserID = kEnemy;
        enemy->BattleArea = BattleCommon::BattleArea::Enemy;
        b->GameStartInfo->UserInfo = {my, enemy};
        b->ExtraBattleInfo = std::make_shared<qoDB::ExtraBattleInfo>();
        t->BattleBeginInfo = b;
    }

    // Owned by the fixture. Resetting it in TearDown ends the server before the next test starts
    // its own.
    std::unique_ptr<NodePeer> peer;
    // Borrowed from the player database. It is valid from InitMyData in SetUp until ResetForTests
    // in TearDown.
    qoTables* t = nullptr;
    EventManager* events = nullptr;
    std::vector<std::string> screens;
    // One entry per finished battle whose result reached the afterGameEnd hook, oldest first.
    // Tests wait for its size before they read an index.
    std::vector<std::shared_ptr<qoDB::StageCompleteInfo>> results;
};

// Every request's frame: keys in the order the server reads them, ids as 64-bit numbers,
// flags as JSON booleans. The server answers none of them here.
TEST_F(BattleContentPeerTest, EveryRequestLeavesWithItsKeysInOrder) {
    // One request to check. The event name tells the peer what to leave unanswered and labels a
    // failure, send makes the call with fixed arguments, and frame is the full text expected on
    // the wire.
    struct Case {
        const char* event;
        std::function<void(SocketManager&)> send;
        // Compared as text and not as parsed JSON, which is what makes the key order and the
        // number format part of the check. The world raid damage 9007199254740993 is 2^53 + 1,
        // which a double can't hold, so a detour through floating point would change its last
        // digit and fail the case.
        std::string frame;
    };
    BattleOf(::GameMode::StoryPvE);
    // The two ids differ by one to show which of them a request reads. "game:battleEnd" is
    // expected with the 1010203 set here, while "game:battleEndRepeat", "hard:battleEnd" and
    // "hard:battleEndRepeat" are expected with the 1010204 set on the next line.
    t->BattleBeginInfo->GameStartInfo->AiID = 1010203;
    t->BattleBeginInfo->ExtraBattleInfo->StroyPvEId = 1010204;
    // This state is static and could hold something from a test run earlier in the same process.
    // The ready-cancel case at the end of the list passes no ticket of its own and expects an
    // empty one in its frame.
    RelationArenaStateChecker::ClearRelationInfo();
    const std::string u = std::to_string(kUser);
    const std::string en = std::to_string(kEnemy);
    // The cases run in this order on one connection and share the player state. Arguments and keys
    // do not match one to one: SendDualJoin turns mode 20 into 140, SendRelationMakeRoom(true)
    // sends "lock" as false, SendArenaList takes the season before the day, and some arguments,
    // such as the second one of SendHardBattleInfo, never reach the frame. "iswin" goes out as 1
    // or 0, except in "symbolDungeon:end", where it is true or false.
    const std::vector<Case> cases = {
        {"game:battleEnd", [](SocketManager& m) { SendBattleEnd(m, true, 3, true); },
         R"(42["game:battleEnd",{"userId":)" + u +
             R"(,"iswin":1,"battletype":3,"medelcnt":3,"autoPlay":true,"pvebattleIndex":1010203}])"},
        {"game:battleEnd", [](SocketManager& m) { SendTestBattleEnd(m); },
         R"(42["game:battleEnd",{"userId":)" + u + R"(,"iswin":1,"battletype":2,"pvebattleIndex":0}])"},
        {"game:battleEndRepeat", [](SocketManager& m) { SendBattleEndRepeat(m, false, false); },
         R"(42["game:battleEndRepeat",{"userId":)" + u +
             R"(,"iswin":0,"battletype":3,"pvebattleIndex":1010204,"autoPlay":false}])"},
        {"game:battleEndSweep", [](SocketManager& m) { SendBattleEndSweep(m, 1010101, 2, 1); },
         R"(42["game:battleEndSweep",{"pvebattleIndex":1010101,"ticket":2,"chargeTicket":1}])"},
        {"hard:battleInfo", [](SocketManager& m) { SendHardBattleInfo(m, 4, 2040101); },
         R"(42["hard:battleInfo",{"kingdom":4}])"},
        {"hard:battleEnd", [](SocketManager& m) { SendHardBattleEnd(m, true, 2, false); },
         R"(42["hard:battleEnd",{"userId":)" + u +
             R"(,"pvebattleIndex":1010204,"iswin":1,"score":2,"autoPlay":false}])"},
        {"hard:battleEndRepeat", [](SocketManager& m) { SendHardBattleEndRepeat(m, false, 0); },
         R"(42["hard:battleEndRepeat",{"userId":)" + u +
             R"(,"pvebattleIndex":1010204,"iswin":0,"score":0}])"},
        {"hard:battleEndSweep", [](SocketManager& m) { SendHardBattleEndSweep(m, 2010101, 1, 0); },
         R"(42["hard:battleEndSweep",{"pvebattleIndex":2010101,"ticket":1,"chargeTicket":0}])"},
        {"hard:progressStarReward", [](SocketManager& m) { SendHardBattleGetReward(m, 4, 2); },
         R"(42["hard:progressStarReward",{"kingdom":4,"seq":2}])"},
        {"dailyBattle:infoRe", [](SocketManager& m) { SendDailyInfo(m, false, false); },
         R"(42["dailyBattle:infoRe",{"userId":)" + u + "}]"},
        {"dailyBattle:battleEndRe", [](SocketManager& m) { SendDailyBattleEnd(m, false, {}); },
         R"(42["dailyBattle:battleEndRe",{"userId":)" + u + R"(,"iswin":0,"seq":0,"units":[],"enemy":[]}])"},
        {"dailyBattle:resurrectionRe", [](SocketManager& m) { SendDailyBattleResurrection(m); },
         R"(42["dailyBattle:resurrectionRe",{"userId":)" + u + "}]"},
        {"dailyBattle:boxRewardRe", [](SocketManager& m) { SendDailyBattleBoxReward(m, nullptr, 3, 1); },
         R"(42["dailyBattle:boxRewardRe",{"seq":3,"slot":1}])"},
        {"dailyBattle:progressRewardRe", [](SocketManager& m) { SendDailyBattleProgressReward(m, 2); },
         R"(42["dailyBattle:progressRewardRe",{"userId":)" + u + R"(,"seq":2}])"},
        {"dailyBattle:battleSweep", [](SocketManager& m) { SendDailyBattleSweep(m); },
         R"(42["dailyBattle:battleSweep",{}])"},
        {"symbolDungeon:start", [](SocketManager& m) { SendSymbolDungeonStart(m, 2, 15); },
         R"(42["symbolDungeon:start",{"type":2,"floor":15}])"},
        {"symbolDungeon:end", [](SocketManager& m) { SendSymbolDungeonEnd(m, 77, true); },
         R"(42["symbolDungeon:end",{"battleKey":77,"iswin":true}])"},
        {"lobby:ticketlist", [](SocketManager& m) { SendTicketList(m); }, R"(42["lobby:ticketlist",{}])"},
        {"lobby:ticketcharge", [](SocketManager& m) { SendTicketCharge(m, 8000102, 1, 2, true); },
         R"(42["lobby:ticketcharge",{"ticketId":8000102,"type":1,"count":2}])"},
        {"towerBattle:info", [](SocketManager& m) { SendTowerBattleInfo(m, false); },
         R"(42["towerBattle:info",{"userId":)" + u + "}]"},
        {"towerBattle:end", [](SocketManager& m) { SendTowerBattleEnd(m, true, nullptr, 12); },
         R"(42["towerBattle:end",{"userId":)" + u + R"(,"floor":12,"iswin":1}])"},
        {"test:reward", [](SocketManager& m) { SendTestReward(m, 5); },
         R"(42["test:reward",{"userId":)" + u + R"(,"groupId":5}])"},
        {"weeklyBattle:info", [](SocketManager& m) { SendWeeklyBattleInfo(m, nullptr, false, false); },
         R"(42["weeklyBattle:info",{"userId":)" + u + "}]"},
        {"weeklyBattle:start", [](SocketManager& m) { SendWeeklyBattleStart(m, 3, 2, 4); },
         R"(42["weeklyBattle:start",{"userId":)" + u + R"(,"dayweek":3,"difficulty":2,"stage":4}])"},
        {"weeklyBattle:end", [](SocketManager& m) { SendWeeklyBattleEnd(m, true, 3, 30204, 3); },
         R"(42["weeklyBattle:end",{"userId":)" + u + R"(,"iswin":1,"dayweek":3,"weeklyId":30204,"star":3}])"},
        {"weeklyBattle:starReward", [](SocketManager& m) { SendWeeklyBattleStarReward(m, 3, 1, 2); },
         R"(42["weeklyBattle:starReward",{"userId":)" + u + R"(,"dayweek":3,"difficulty":1,"step":2}])"},
        {"weeklyBattle:sweep", [](SocketManager& m) { SendWeeklyBattleSweep(m, 3, 3, 30304, 4); },
         R"(42["weeklyBattle:sweep",{"userId":)" + u +
             R"(,"dayweek":3,"difficulty":3,"weeklyId":30304,"stage":4}])"},
        {"dual:join", [](SocketManager& m) { SendDualJoin(m, 20, false); },
         R"(42["dual:join",{"mode":140,"force":false}])"},
        {"dual:cancel", [](SocketManager& m) { SendDualCancel(m, true, false); }, R"(42["dual:cancel",{}])"},
        {"dual:battlestart", [](SocketManager& m) { SendDualStart(m); }, R"(42["dual:battlestart",{}])"},
        {"dual:battlepause", [](SocketManager& m) { SendDualPause(m); }, R"(42["dual:battlepause",{}])"},
        {"dual:battlefinish", [](SocketManager& m) { TimeOutErrorFunc(m); },
         R"(42["dual:battlefinish",{"winType":0,"battleScore":0,"battleRecord":[]}])"},
        {"colosseum:infoRe", [](SocketManager& m) { SendColosseumInfoRe(m); },
         R"(42["colosseum:infoRe",{"userId":)" + u + "}]"},
        {"colosseum:record", [](SocketManager& m) { SendColloseumRecord(m); },
         R"(42["colosseum:record",{}])"},
        {"colosseum:rank", [](SocketManager& m) { SendAsyncPvPRankSlotInfo(m, 2); },
         R"(42["colosseum:rank",{"page":2}])"},
        {"colosseum:refreshRe", [](SocketManager& m) { SendRefreshBattleUserRe(m); },
         R"(42["colosseum:refreshRe",{}])"},
        {"colosseum:start", [](SocketManager& m) { SendAsyncpvpBattleStart(m, 1, kEnemy); },
         R"(42["colosseum:start",{"type":1,"id":)" + en + "}]"},
        {"colosseum:endRe", [](SocketManager& m) { SendAsyncpvpBattleEndRe(m, false, kEnemy, nullptr, 0); },
         R"(42["colosseum:endRe",{"iswin":0,"id":)" + en + R"(,"type":0}])"},
        {"fairArena:info", [](SocketManager& m) { SendFairArenaInfo(m); }, R"(42["fairArena:info",{}])"},
        {"fairArena:reward", [](SocketManager& m) { SendFairArenaReward(m); },
         R"(42["fairArena:reward",{}])"},
        {"fairArena:start", [](SocketManager& m) { SendFairArenaStart(m); }, R"(42["fairArena:start",{}])"},
        {"fairArena:record", [](SocketManager& m) { SendFairArenaRecord(m); },
         R"(42["fairArena:record",{}])"},
        {"nospellArena:info", [](SocketManager& m) { SendNoSpellArenaInfo(m); },
         R"(42["nospellArena:info",{}])"},
        {"nospellArena:reward", [](SocketManager& m) { SendNoSpellArenaReward(m); },
         R"(42["nospellArena:reward",{}])"},
        {"nospellArena:start", [](SocketManager& m) { SendNoSpellArenaStart(m); },
         R"(42["nospellArena:start",{}])"},
        {"mayhemArena:info", [](SocketManager& m) { SendMayhemArenaInfo(m); },
         R"(42["mayhemArena:info",{}])"},
        {"mayhemArena:ranking", [](SocketManager& m) { SendMayhemRankInfo(m, 3); },
         R"(42["mayhemArena:ranking",{"page":3}])"},
        {"mayhemArena:battleRecord", [](SocketManager& m) { SendMayhemBattleRecord(m, 1); },
         R"(42["mayhemArena:battleRecord",{"page":1}])"},
        {"mayhemArena:timeRewardGet", [](SocketManager& m) { SendMayhemTimeReward(m); },
         R"(42["mayhemArena:timeRewardGet",{}])"},
        {"mayhemArena:battleEnd", [](SocketManager& m) { SendMayhemBattleEnd(m, true, nullptr); },
         R"(42["mayhemArena:battleEnd",{"iswin":1}])"},
        {"premiumArena:info", [](SocketManager& m) { SendPremiumArenaInfo(m, nullptr); },
         R"(42["premiumArena:info",{}])"},
        {"premiumArena:ranking", [](SocketManager& m) { SendPremiumArenaRanking(m, 2, nullptr, true); },
         R"(42["premiumArena:ranking",{"page":2}])"},
        {"premiumArena:reward", [](SocketManager& m) { SendPremiumArenaReward(m); },
         R"(42["premiumArena:reward",{}])"},
        {"premiumArena:bestRecord", [](SocketManager& m) { SendPremiumArenaRecordBest(m); },
         R"(42["premiumArena:bestRecord",{}])"},
        {"premiumArena:record", [](SocketManager& m) { SendPremiumArenaRecord(m); },
         R"(42["premiumArena:record",{}])"},
        // The custom record names the player by the whole 64-bit id.
        {"premiumArena:customRecord", [](SocketManager& m) { SendPremiumArenaRecord_Custom(m, kEnemy, 2); },
         R"(42["premiumArena:customRecord",{"userId":)" + en + R"(,"page":2}])"},
        {"worldRanking:info", [](SocketManager& m) { SendRankingInfo(m); }, R"(42["worldRanking:info",{}])"},
        {"worldRanking:guildPoint", [](SocketManager& m) { SendGuildRanking(m, 1); },
         R"(42["worldRanking:guildPoint",{"page":1}])"},
        {"worldRanking:normalBattlePower", [](SocketManager& m) { SendNormalBattlePower(m, 2); },
         R"(42["worldRanking:normalBattlePower",{"page":2}])"},
        {"worldRanking:towerBattlePower", [](SocketManager& m) { SendTowerBattlePower(m, 1); },
         R"(42["worldRanking:towerBattlePower",{"page":1}])"},
        {"worldRanking:towerStage", [](SocketManager& m) { SendTowerStage(m, 1); },
         R"(42["worldRanking:towerStage",{"stageId":0,"page":1}])"},
        {"worldRanking:normalStage", [](SocketManager& m) { SendNormalStage(m, 4); },
         R"(42["worldRanking:normalStage",{"page":4}])"},
        {"worldRanking:colosseum", [](SocketManager& m) { SendColosseumRankList(m, 1); },
         R"(42["worldRanking:colosseum",{"page":1}])"},
        {"worldRanking:premiumArena", [](SocketManager& m) { SendPremiumArenaRankList(m, 1, 0); },
         R"(42["worldRanking:premiumArena",{"page":1}])"},
        {"worldRanking:mayhemArena", [](SocketManager& m) { SendMayhemArenaRankList(m, 1); },
         R"(42["worldRanking:mayhemArena",{"page":1}])"},
        {"worldRanking:worldRaid", [](SocketManager& m) { SendWorldRaidRankList(m, 2, 1); },
         R"(42["worldRanking:worldRaid",{"stageId":2,"page":1}])"},
        {"worldRanking:symbolDungeon", [](SocketManager& m) { SendSymbolDungeonRanking(m, 1); },
         R"(42["worldRanking:symbolDungeon",{"page":1}])"},
        {"worldRanking:guildBattle", [](SocketManager& m) { SendGuildBattleWorldRanking(m, 1); },
         R"(42["worldRanking:guildBattle",{"page":1}])"},
        {"worldRanking:normalStageAchieve",
         [](SocketManager& m) { SendNormalStageAchieve(m, 5, 4, 1010101); },
         R"(42["worldRanking:normalStageAchieve",{}])"},
        {"worldRanking:towerStageAchieve", [](SocketManager& m) { SendTowerStageAchieve(m, 5, 3, 30); },
         R"(42["worldRanking:towerStageAchieve",{}])"},
        {"worldRanking:normalReward", [](SocketManager& m) { SendNormalReward(m, 1010101); },
         R"(42["worldRanking:normalReward",{"stageId":1010101}])"},
        {"worldRanking:towerReward", [](SocketManager& m) { SendTowerReward(m, 30); },
         R"(42["worldRanking:towerReward",{"stageId":30}])"},
        {"worldRanking:symbolDungeonAchieve", [](SocketManager& m) { SendSymbolDungeonAchieve(m); },
         R"(42["worldRanking:symbolDungeonAchieve",{}])"},
        {"worldRanking:symbolDungeonReward", [](SocketManager& m) { SendSymbolDungeonReward(m, 300); },
         R"(42["worldRanking:symbolDungeonReward",{"point":300}])"},
        {"honorRanking:achieveList", [](SocketManager& m) { SendAchieveList(m, 10); },
         R"(42["honorRanking:achieveList",{"mode":10}])"},
        {"honorRanking:arenaList", [](SocketManager& m) { SendArenaList(m, 70, 3, 1); },
         R"(42["honorRanking:arenaList",{"mode":70,"day":1,"season":3}])"},
        {"honorRanking:worldRaidList", [](SocketManager& m) { SendWorldRaidList(m, 5, 2); },
         R"(42["honorRanking:worldRaidList",{"day":2}])"},
        {"honorRanking:guildBattle", [](SocketManager& m) { SendGuildBattleList(m, 0); },
         R"(42["honorRanking:guildBattle",{}])"},
        {"honorRanking:reward", [](SocketManager& m) { SendRankReward(m, 90, 4); },
         R"(42["honorRanking:reward",{"mode":90,"targetId":4}])"},
        {"worldRaid:info", [](SocketManager& m) { SendWorldRaidInfo(m); }, R"(42["worldRaid:info",{}])"},
        {"worldRaid:ranking", [](SocketManager& m) { SendWorldRaidRanking(m, 2, 3); },
         R"(42["worldRaid:ranking",{"day":2,"page":3}])"},
        {"worldRaid:reward", [](SocketManager& m) { SendWorldRaidReward(m); },
         R"(42["worldRaid:reward",{}])"},
        {"worldRaid:start", [](SocketManager& m) { SendWorldRaidStart(m); }, R"(42["worldRaid:start",{}])"},
        {"worldRaid:end", [](SocketManager& m) { SendWorldRaidEnd(m, 41, 9007199254740993, nullptr); },
         R"(42["worldRaid:end",{"battleKey":41,"damage":9007199254740993}])"},
        {"oru:info", [](SocketManager& m) { SendOruInfo(m); }, R"(42["oru:info",{}])"},
        {"oru:ranking", [](SocketManager& m) { SendOruRanking(m, 1); }, R"(42["oru:ranking",{"page":1}])"},
        {"oru:search", [](SocketManager& m) { SendOruSearch(m, "Ch \"1\""); },
         R"(42["oru:search",{"search":"Ch \"1\""}])"},
        {"oru:create", [](SocketManager& m) { SendOruCreate(m, "PAY-9"); },
         R"(42["oru:create",{"payCode":"PAY-9"}])"},
        {"oru:cancel", [](SocketManager& m) { SendOruCancel(m); }, R"(42["oru:cancel",{}])"},
        {"customArena:create", [](SocketManager& m) { SendRelationMakeRoom(m, true); },
         R"(42["customArena:create",{"lock":false}])"},
        {"customArena:join", [](SocketManager& m) { SendRelationJoinRoom(m); },
         R"(42["customArena:join",{}])"},
        {"customArena:search", [](SocketManager& m) { SendRealationRefreshMember(m, true); },
         R"(42["customArena:search",{}])"},
        {"customArena:invite", [](SocketManager& m) { SendRelationInvite(m, kEnemy); },
         R"(42["customArena:invite",{"target":)" + en + "}]"},
        {"customArena:enter", [](SocketManager& m) { SendRelationEnter(m, kEnemy, "t-1"); },
         R"(42["customArena:enter",{"target":)" + en + R"(,"ticketId":"t-1"}])"},
        {"customArena:inviteAccept", [](SocketManager& m) { SendRelationInviteAccept(m, kEnemy, "t-2"); },
         R"(42["customArena:inviteAccept",{"target":)" + en + R"(,"ticketId":"t-2"}])"},
        {"customArena:enterConfirm", [](SocketManager& m) { SendRelationEnterConfirm(m, kEnemy, "t-3"); },
         R"(42["customArena:enterConfirm",{"target":)" + en + R"(,"ticketId":"t-3"}])"},
        {"customArena:blockAdd", [](SocketManager& m) { SendRelationBlockAdd(m, kEnemy); },
         R"(42["customArena:blockAdd",{"target":)" + en + "}]"},
        {"customArena:readyCancel", [](SocketManager& m) { SendRelationMatchReadyCancel(m); },
         R"(42["customArena:readyCancel",{"ticketId":""}])"},
    };
    // Run takes the inside of a command object without its braces, unlike Command, which takes the
    // whole object. Each event is silenced before the connection opens, so no answer can change
    // the shared state the later cases read. An event that appears in two cases is simply
    // registered twice.
    for (const auto& c : cases)
        ASSERT_TRUE(peer->Run(std::string(R"("cmd":"noreply","event":")") + c.event + "\"")) << c.event;
    Connected();
    for (const auto& c : cases) {
        c.send(*manager);
        // An EXPECT, so that one wrong frame does not hide the results of the requests after it.
        EXPECT_TRUE(WaitSent(c.frame)) << c.event << " expected " << c.frame;
    }
    // WaitSent proves that each frame is there but not that nothing else went out. Comparing the
    // totals catches a request that sends a second event, or an event sent by the connection
    // itself.
    EXPECT_EQ(Sent().size(), cases.size());
    // The test end also set the kept start settings to the asynchronous PvP mode.
    EXPECT_EQ(t->BattleGameInfo->GameMode, ::GameMode::RealTimeAsyncPvP);
}

// A daily battle's end reports each unit's state; buffs of a run unit travel as repeated keys of
// one object, a unit without buffs sends "[]", a unit the run does not list sends no "buff".
TEST_F(BattleContentPeerTest, DailyBattleEndCarriesTheUnitStates) {
    BattleOf(::GameMode::DailyDungeon);
    auto run = std::make_shared<qoDB::DailyDungeonInfo>();
    auto buffed = std::make_shared<qoDB::DailyUnitInfo>();
    buffed->UnitID = 101;
    // The frame shows these two kinds as types 2 and 3. The values 0.5 and 0.25 are exact in
    // binary, so they print as short text after going from float to double; a value such as 0.1f
    // could print with more digits and break the comparison.
    buffed->Buffs = {{EUtil::DailyDungeonRewardType::APUp, 0.5f},
                     {EUtil::DailyDungeonRewardType::HPUp, 0.25f}};
    auto plain = std::make_shared<qoDB::DailyUnitInfo>();
    plain->UnitID = 102;
    run->UserUnits = {buffed, plain};
    run->Stage = {qoDB::DailyStageInfo{}, qoDB::DailyStageInfo{}};
    // The first stage is finished and the second is not marked so, and the request is expected to
    // carry the second one's number, "seq":2. Without a run, as in the test of all requests, the
    // same call sends "seq":0 and two empty lists.
    run->Stage[0].Seq = 1;
    run->Stage[0].Status = qoDB::DailyDungeonStatus::StageFinish;
    run->Stage[1].Seq = 2;
    t->BattleBeginInfo->ExtraBattleInfo->DailyDungeonInfo = run;
    ASSERT_TRUE(peer->Run(R"("cmd":"noreply","event":"dailyBattle:battleEndRe")"));
    Connected();

    // Each entry holds the enemy flag, the unit id, the hp and the sp. Unit 900 is flagged as an
    // enemy and goes to the "enemy" list, so the player's units 101, 102 and 103 close up in their
    // given order. Unit 103 is not part of the run above, which is the case that leaves out
    // "buff".
    SendDailyBattleEnd(
        *manager, true,
        {{false, 101, 0.5, 1.0}, {false, 102, 1.0, 0.0}, {true, 900, 0.0, 0.25}, {false, 103, 1.0, 0.5}});
    // The object for unit 101 holds "type" and "val" twice. Most JSON parsers would keep just the
    // last pair, so comparing the raw text is what shows that both buffs were sent. Whole numbers
    // travel without a fraction: 1.0 becomes 1 and 0.0 becomes 0.
    EXPECT_TRUE(WaitSent(
        R"(42["dailyBattle:battleEndRe",{"userId":)" + std::to_string(kUser) +
        R"(,"iswin":1,"seq":2,"units":[{"unitId":101,"hp":0.5,"sp":1,"buff":{"type":2,"val":0.5,)"
        R"("type":3,"val":0.25}},{"unitId":102,"hp":1,"sp":0,"buff":[]},{"unitId":103,"hp":1,"sp":0.5}],)"
        R"("enemy":[{"unitId":900,"hp":0,"sp":0.25}]}])"))
        << (Sent().empty() ? std::string() : Sent().back());
    // The peer does not answer, so the request stays in the lost-result slot under its event name.
    // The tests below show the slot being emptied by an answer.
    EXPECT_TRUE(manager->IsLastBattleEnd());
    EXPECT_EQ(manager->BTstrLastEmit, "dailyBattle:battleEndRe");
}

// A character story battle's end: its keys in order; the answer's "reward" is applied (the gold,
// the experience after the battle) and the result screen gets its result; a refused answer
// applies nothing, empties the lost-result slot and lets the battle scene leave.
TEST_F(BattleContentPeerTest, ACharacterStoryEndAppliesItsRewardOrLeavesOnARefusal) {
    // The player starts at level 1 with no experience, so the gained and the resulting experience
    // are both 30 in the answer.
    BattleOf(::GameMode::CharacterPve, 1, 0);
    ASSERT_TRUE(peer->Run(
        R"("cmd":"reply","event":"charStory:battleEnd","body":{"res":0,"data":{"reward":{"id":1001,"mode":1,)"
        R"("seq":2,"rewardExp":30,"afterExp":30,"levelUpItems":{"items":[],"costumes":[]},)"
        R"("reward":{"items":[{"itemType":1,"itemId":1,"freeAmount":70,"paidAmount":0}],"costumes":[]},)"
        R"("tickets":[]}}})"));
    Connected();
    // Read before the request goes out, so the check below measures the change and does not depend
    // on what a fresh player owns. The answer grants 70 free and 0 paid, hence gold + 70.
    const int64_t gold = t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold);
    // The arguments after the win flag are the story, the sequence and the mode, so 1001, 2, 1
    // become "storyId", "seq" and "mode".
    CharStoryRequests::SendCharStoryBattleEnd(*manager, true, 1001, 2, 1);
    EXPECT_TRUE(WaitSent(R"(42["charStory:battleEnd",{"iswin":1,"storyId":1001,"seq":2,"mode":1}])"))
        << (Sent().empty() ? std::string() : Sent().back());
    // An ASSERT, because the lines below read results[0], which does not exist when no result
    // came.
    ASSERT_TRUE(PumpUntil([&] { return results.size() == 1; })) << "no result";
    EXPECT_EQ(results[0]->Exp, 30);
    // The answer carries no star value, and the result is expected to show 0.
    EXPECT_EQ(results[0]->Star, 0);
    EXPECT_EQ(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold), gold + 70);
    EXPECT_FALSE(manager->IsLastBattleEnd());

    // Takes the place of the answer set above for the same event, so the second end is refused
    // while the connection stays the same.
    ASSERT_TRUE(peer->Run(R"("cmd":"reply","event":"charStory:battleEnd","body":{"res":1300})"));
    CharStoryRequests::SendCharStoryBattleEnd(*manager, false, 1001, 2, 0);
    // A refusal adds no result, so there is nothing in results to wait for. The scene's leave call
    // is the sign that the answer was handled; checking the unchanged size before it would pass
    // even if the answer had not arrived yet.
    ASSERT_TRUE(PumpUntil([&] { return Screened("BattleScene.EndRefused"); })) << "the refusal was not handled";
    EXPECT_EQ(results.size(), 1u);
    EXPECT_FALSE(manager->IsLastBattleEnd());
    EXPECT_TRUE(manager->BTstrLastEmit.empty());
}

// The lost result: the link drops after "game:battleEnd" left and before its answer; after the
// reconnection the client asks "lobby:getLastBattleEnd" and the story reply handler runs once
// with what comes back, leading to the result.
TEST_F(BattleContentPeerTest, ALostStoryResultIsFetchedAfterTheReconnection) {
    BattleOf(::GameMode::StoryPvE, 1, 0);
    // These three put the client where a finished story battle leaves it: in the battle scene with
    // the game over. They are set before the end is sent and stay so through the drop and the
    // reconnection.
    battleClient = true;
    gameEnded = true;
    scene = EUtil::SceneType::BattleZone;
    // The end itself gets no answer, so the result checked below can come from nowhere but the
    // recovery request, whose answer is set up next.
    ASSERT_TRUE(peer->Run(R"("cmd":"noreply","event":"game:battleEnd")"));
    ASSERT_TRUE(peer->Run(
        R"("cmd":"reply","event":"lobby:getLastBattleEnd","body":{"res":0,"data":{"exp":40,"star":3,)"
        R"("pvebattleIndex":1010105,"clearStoryPveId":1010104,"items":[]}})"));
    auto* s = Connected();
    SendBattleEnd(*manager, true, 3, false);
    // The link may be cut only after the peer has reported the frame. Dropped earlier, the end
    // might never have left, which is a different case from a lost answer.
    ASSERT_TRUE(PumpUntil([&] { return peer->Count("frame") > 0 && Sent().size() == 1; }));
    EXPECT_TRUE(manager->IsLastBattleEnd());

    // A ticket refresh sent while the link is down must not take the slot.
    peer->Command(R"({"cmd":"drop"})");
    // Waits until the client itself has noticed the drop, so that the ticket request below really
    // is made without a connection.
    ASSERT_TRUE(PumpUntil([&] { return !s->IsWsConnected(); }));
    SendTicketList(*manager);
    EXPECT_EQ(manager->BTstrLastEmit, "game:battleEnd");

    // The longer limit covers the whole road: the reconnect delay, the new handshake, the recovery
    // request and its answer.
    ASSERT_TRUE(PumpUntil([&] { return results.size() == 1; }, std::chrono::seconds(15)))
        << "no result after the reconnection";
    // Pumped and not checked at once, because the peer's report of a frame can reach the test
    // after the answer to that frame.
    EXPECT_TRUE(WaitSent(R"(42["lobby:getLastBattleEnd",{}])"));
    EXPECT_FALSE(manager->IsLastBattleEnd());
    EXPECT_TRUE(manager->BTstrLastEmit.empty());
    EXPECT_EQ(results[0]->Star, 3);
    EXPECT_EQ(results[0]->Exp, 40);
    // The two story ids come from different keys: "pvebattleIndex" 1010105 becomes the next stage
    // and "clearStoryPveId" 1010104 the cleared one.
    EXPECT_EQ(t->Userinfo->nextNormalStoryPvEId, 1010105);
    EXPECT_EQ(t->Userinfo->clearNormalStoryPvEId, 1010104);
    // Compares pointers: the context must hold the very object that was passed to the result hook.
    EXPECT_EQ(ContentRequests::Context(*manager).lastResult, results[0]);
}

// A recovery answered with an error: the kept request goes out once more with the same payload,
// and its own answer ends the wait.
TEST_F(BattleContentPeerTest, AFailedRecoveryResendsTheKeptEnd) {
    BattleOf(::GameMode::InfinityTower);
    scene = EUtil::SceneType::FreeBattleZone;
    SocketHooks::Get().freeBattleSendEnd = [] { return std::optional<bool>(true); };
    ASSERT_TRUE(peer->Run(R"("cmd":"noreply","event":"towerBattle:end")"));
    ASSERT_TRUE(peer->Run(R"("cmd":"reply","event":"lobby:getLastBattleEnd","body":{"res":1300})"));
    auto* s = Connected();
    // The caller's own result object. The last check of this test expects it back as the last
    // result, so the resend has to keep the object given to the first send along with the payload.
    auto com = std::make_shared<qoDB::StageCompleteInfo>();
    SendTowerBattleEnd(*manager, true, com, 12);
    // Used both to wait for the first send and to count the copies, which also proves that the
    // resend is identical to the last character.
    const std::string end =
        R"(42["towerBattle:end",{"userId":)" + std::to_string(kUser) + R"(,"floor":12,"iswin":1}])";
    ASSERT_TRUE(WaitSent(end));
    peer->Command(R"({"cmd":"drop"})");
    ASSERT_TRUE(PumpUntil([&] { return !s->IsWsConnected(); }));
    // Set while the link is down: the first send can no longer be answered by it, and the resend
    // after the reconnection finds it ready.
    ASSERT_TRUE(peer->Run(
        R"("cmd":"reply","event":"towerBattle:end","body":{"res":0,"data":{"floor":13,"items":[]}})"));
    ASSERT_TRUE(PumpUntil([&] { return !manager->IsLastBattleEnd(); }, std::chrono::seconds(15)));
    // The peer reports frames on its own line, which may trail its answer.
    auto ends = [&] {
        // Counts the identical frames, since WaitSent would already be satisfied by the first one.
        // The original and one resend make 2.
        size_t n = 0;
        for (const auto& f : Sent()) n += f == end ? 1 : 0;
        return n;
    };
    EXPECT_TRUE(PumpUntil([&] { return ends() == 2; }));
    // The floor comes from the answer to the resend, 13, and not from the 12 that was sent.
    EXPECT_EQ(t->Userinfo->LastTowerFloor, 13);
    EXPECT_TRUE(Screened("UIBattleResult.SetBattleEnd"));
    EXPECT_EQ(ContentRequests::Context(*manager).lastResult, com);
}

// A real-time PvP round: the join and its wait, the match, the ready handshake, the relayed
// turns, the quick chat (a malformed one ignored), the server's result and the surrender.
TEST_F(BattleContentPeerTest, ARealTimePvpRound) {
    std::vector<std::string> emoticons;
    // Writes each chat as user, type and number joined by colons. The list is a local of this test
    // captured by reference, so the hook must not be called after the body ends.
    BattleContentHooks::Get().showEmoticon = [&](int64_t user, int32_t type, int32_t number) {
        emoticons.push_back(std::to_string(user) + ":" + std::to_string(type) + ":" + std::to_string(number));
    };
    BattleContentHooks::Get().isOpen = [](std::string_view screen) { return screen == "UIPVPMathing"; };
    BattleContentHooks::Get().clientHoldsGameEnd = [] { return true; };
    ASSERT_TRUE(peer->Run(R"("cmd":"reply","event":"dual:join","body":{"res":0,"data":{"wait":12}})"));
    ASSERT_TRUE(peer->Run(R"("cmd":"reply","event":"dual:battleready","body":{"res":0})"));
    ASSERT_TRUE(peer->Run(R"("cmd":"reply","event":"dual:surrender","body":{"res":0})"));
    // The player's own chat gets no answer, so every emoticon recorded here comes from a push made
    // by the test.
    ASSERT_TRUE(peer->Run(R"("cmd":"noreply","event":"dual:battlechat")"));
    ASSERT_TRUE(peer->Run(
        R"("cmd":"reply","event":"dual:battlemessage","body":{"res":0,"data":{"battleResult":{"Type":7,"Seq":2}}})"));
    Connected();

    // Mode 12 goes out as 80. The match pushed below carries 80 and must reach the screen as 12
    // again, so both directions of the conversion are covered.
    SendDualJoin(*manager, 12, true);
    ASSERT_TRUE(WaitSent(R"(42["dual:join",{"mode":80,"force":true}])"));
    // This 12 is the "wait" value of the join's answer; that it equals the mode passed above is a
    // coincidence.
    ASSERT_TRUE(PumpUntil([&] { return Screened("UIPVPMathing.SetMaxWaitTime 12"); }));

    const std::string u = std::to_string(kUser);
    const std::string en = std::to_string(kEnemy);
    peer->Command(
        R"({"cmd":"push","event":"dual:match","body":{"res":0,"data":{"mode":80,"ticket":"x","players":[)"
        R"({"userId":)" +
        u + R"(,"userType":0},{"userId":)" + en + R"(,"userType":0}]}}})");
    ASSERT_TRUE(PumpUntil([&] { return Screened("UIPVPMathing.DualMatch_Start"); }));
    // The prefix ends right after the mode, so the check holds whatever follows in the printed
    // argument.
    EXPECT_TRUE(Screened(R"(UIPVPMathing.DualMatch_Start {"mode":12,)"));

    // Set before the ready message and the result. The result pushed later carries its scores in a
    // "fair" block, which belongs to this mode.
    BattleOf(::GameMode::FairArena);
    SendDualReady(*manager);
    ASSERT_TRUE(WaitSent(R"(42["dual:battleready",{}])"));
    SendDualMessage(*manager, SocketJSONObject::Create(R"({"Type":3,"Card":1})"));
    ASSERT_TRUE(WaitSent(R"(42["dual:battlemessage",{"battleData":{"Type":3,"Card":1}}])"));
    // No battle plays here: the message reaches the relay's handler and is set aside.
    ASSERT_TRUE(PumpUntil([&] { return LogContains("no battle is playing the message"); }));
    // Needs no pumping of its own: the ready request went out before the message on the same
    // connection, so its answer came before the one just waited for.
    EXPECT_TRUE(Screened("StageManager.DualReady_Next"));

    peer->Command(R"({"cmd":"push","event":"dual:battlesync","body":{"res":0,"data":{"userId":)" + en +
                  R"(,"turnRemainTime":17}}})");
    // The type and the number travel as one text joined by a bar, so 2 and 7 become "2|7".
    SendDualBattleChat(*manager, 2, 7);
    ASSERT_TRUE(WaitSent(R"(42["dual:battlechat",{"msg":"2|7"}])"));
    // The text that does not parse is pushed before the good one. Events arrive in order, so once
    // the good chat is shown the bad one has already been handled, and a list of exactly one entry
    // proves that it was ignored.
    peer->Command(R"({"cmd":"push","event":"dual:battlechat","body":{"res":0,"data":{"msg":{"userId":)" + en +
                  R"(,"msg":"2|x"}}}})");
    peer->Command(R"({"cmd":"push","event":"dual:battlechat","body":{"res":0,"data":{"msg":{"userId":)" + en +
                  R"(,"msg":"2|7"}}}})");
    ASSERT_TRUE(PumpUntil([&] { return emoticons.size() == 1; }));
    EXPECT_EQ(emoticons[0], en + ":2:7");
    EXPECT_TRUE(LogContains("the emoticon text does not read"));

    battleClient = true;
    // The enemy's entry comes first, so the handler can't take the first one and has to find the
    // player's by id. The player's "winType" of 1 gives the single star.
    peer->Command(
        R"({"cmd":"push","event":"dual:battleresult","body":{"res":0,"data":{"reason":0,"playersResult":[)"
        R"({"userId":)" +
        en +
        R"(,"userType":0,"winType":0},)"
        R"({"userId":)" +
        u +
        R"(,"userType":0,"winType":1,"fair":{"score":[3,4],"point":[1000,1020,5],)"
        R"("info":{"winStack":2,"ranking":7,"rankRate":3,"tier":4},"rewards":[],"tierRewards":[]}}]}}})");
    ASSERT_TRUE(PumpUntil([&] { return results.size() == 1; })) << "no result";
    EXPECT_EQ(results[0]->Star, 1);
    // The gain is the difference of the first two values in "point": 1020 - 1000 = 20. The first
    // value alone is the point before the battle.
    EXPECT_EQ(results[0]->AddArenaPoint, 20);
    EXPECT_EQ(results[0]->BeforeArenaPoint, 1000);
    // A fair-arena result does not change the player's own arena point.
    EXPECT_EQ(t->Userinfo->ArenaPoint, 0);

    // Called on the manager itself, unlike the other sends here. The test checks that the frame
    // leaves and does not look at what the answer does.
    manager->SendDualSurrender();
    ASSERT_TRUE(WaitSent(R"(42["dual:surrender",{}])"));
}

}  // namespace

}  // namespace battle_content_peer_test
