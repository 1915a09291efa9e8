// The guild war replies and pushes: what each leaves in the field model and which screens it
// reaches, over the cases that matter (a refresh listing only some camps, a refresh after the
// field closed, a defender found in neither map, a focus from the other guild, a decided match,
// a null page count, the refused focus codes), and the end payload and its reply.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/qoLocalization.h"
#include "net/ContentRequestContext.h"
#include "net/ContentRequests.h"
#include "net/GuildWarRequests.h"
#include "net/PlayerNetTest.h"
#include "net/SocketEvents.h"
#include "net/SocketRequests.h"
#include "data/StateServices.h"
#include "state/GuildRecords.h"
#include "state/LoginRecords.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "state/qoTables.h"
#include "ui/framework/UICommonPopup.h"

namespace guild_war_requests_test {

namespace {

using FI = qoDB::GuildBattleFieldInfos;
using CS = EUtil::GUILD_BATTLE_CAMP_STATE;

// Builds one camp entry of the entry reply. The user id is written into both the user and the camp
// record, so the two agree. As the tests below read them back, state 0 becomes NONE, 1 FIGHT and
// -1 DESTORY, and sign 0 leaves the camp unmarked. The rebuild time is 60 seconds whatever the
// state.
std::string Camp(int campId, int64_t user, int state = 0, int sign = 0) {
    return R"({"user":{"userId":)" + std::to_string(user) + R"(,"name":"u)" + std::to_string(user) +
           R"(","exp":1,"portrait":1},"camp":{"campId":)" + std::to_string(campId) + R"(,"state":)" +
           std::to_string(state) + R"(,"campLife":100,"userId":)" + std::to_string(user) + R"(,"opSign":)" +
           std::to_string(sign) + R"(,"regenLeftSec":60}})";
}

// Only the id varies, so the guilds of a test differ by id alone: 10 for the player's side, 20 for
// the enemy's.
std::string Base(int id) {
    return R"({"id":)" + std::to_string(id) +
           R"(,"name":"G","masterUserId":1,"masterName":"M","point":0,"pointUpdateTime":"2024-05-01 00:00:00",)"
           R"("markIcon":1,"markBackground":1,"joinMethod":0,"joinRestriction":0,"joinRestrictionValue":0,)"
           R"("introduce":"","notice":"","memberNum":2})";
}

// A win type of 0 is an undecided match. The enterable test below uses 1 and -2 as decided ones.
std::string Match(int id, int winType) {
    return R"({"seasonId":1,"matchId":"m1","matchNo":1,"matchGroup":0,"guildId":)" + std::to_string(id) +
           R"(,"winType":)" + std::to_string(winType) + R"(,"totalPower":0,"totalScore":0})";
}

// A guild of the field.
std::string Guild(int id, int winType = 0) {
    // The base record and the match share one id. The base sits under "guild" here but under
    // "base" in a side's tally.
    return R"({"guild":)" + Base(id) + R"(,"match":)" + Match(id, winType) + "}";
}

// A side's match tally, as the situation reply carries it.
std::string Side(int id, int winType = 0) {
    // The tally is all zeros and the buff list empty, so only the id and the win type tell two
    // sides apart.
    return R"({"base":)" + Base(id) + R"(,"match":)" + Match(id, winType) +
           R"(,"winLose":{"totalScore":0,"defaultLose":0,"lose":0,"none":0,"win":0,"defaultWin":0,"draw":0},"buff":[]})";
}

// The camp arguments go between the brackets as they are: the caller joins several entries with
// commas, and an empty string gives an empty list. The season state of 4 is what the first entry
// below reads back as Battle.
std::string Enter(const std::string& myCamps, const std::string& enemyCamps) {
    return R"({"res":0,"data":{"myGuild":)" + Guild(10) + R"(,"enemyGuild":)" + Guild(20) +
           R"(,"useDeck":{"useUnits":[5],"skillSymbolIds":[]},"myGuildCamps":[)" + myCamps +
           R"(],"enemyGuildCamps":[)" + enemyCamps + R"(],"seasonState":4}})";
}

// Drives the handlers without a server: a test sends a request, hands the matching reply to the
// registered handler, then reads the static field model and the recorded screen calls, toasts and
// popups.
class GuildWarRequestsTest : public PlayerNetTest {
protected:
    // The request state and the field model are reached through static calls, so what one test
    // leaves there would show in the next. Both are reset before the test runs.
    void SetUp() override {
        PlayerNetTest::SetUp();
        GuildWarRequests::ResetForTests();
        FI::ResetForTests();
        RecordScreens();
        SocketRequestHooks::Get().toast = [this](const std::string& text) { toasts.push_back(text); };
    }
    void TearDown() override {
        // The toast hook captures this fixture, so it must be dropped before the fixture goes, or
        // a later toast would write into a dead object.
        SocketRequestHooks::Get().toast = nullptr;
        // One test points the clock at a local variable of its own. Clearing the hook here also
        // covers a test that leaves early on a failed assertion.
        qoDB::StateServices::hooks().localNow = nullptr;
        FI::ResetForTests();
        PlayerNetTest::TearDown();
    }

    // Looks up the handler by event name and calls it directly. The assertion returns from this
    // method only, so after an unregistered event the calling test goes on with nothing delivered.
    void Deliver(const std::string& event, const std::string& json) {
        const SocketEvents::Registration* r = SocketEvents::Find(event);
        ASSERT_NE(r, nullptr) << event;
        r->handler(*manager, Reply(event, json));
    }
    std::vector<std::string> Emits() const { return KeptEmits("null"); }
    // The reply text is the same for a first entry and a refresh. Only the request carries the
    // flag, so it has to be sent before each reply.
    void EnterField(bool refresh, const std::string& myCamps, const std::string& enemyCamps) {
        GuildWarRequests::SendGuildBattleCombatEnter(*manager, refresh);
        Deliver("guildBattle:combatEnter", Enter(myCamps, enemyCamps));
    }
    // The 99 stands for a missing camp or camp record. Returning NONE instead would let a lost
    // camp pass for an idle one.
    CS StateOf(bool my, int campId) {
        auto e = FI::GetTCGuildBattleCampBaseData(my, campId);
        return e && e->camp ? e->camp->state : static_cast<CS>(99);
    }

    std::vector<std::string> toasts;
};

TEST_F(GuildWarRequestsTest, RequestsCarryTheirKeysInWireOrder) {
    FI::BattleKey() = 77;
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: it would come out as
    // 9007199254740992. The exact digits expected below show that user ids stay 64-bit integers up
    // to the wire.
    GuildWarRequests::SendGuildBattleCampSet(*manager, {9007199254740993, 2}, {3});
    GuildWarRequests::SendGuildBattleCombatDetail(*manager, false, 20, 501);
    GuildWarRequests::SendGuildBattleCombatStatusHistory(*manager, "m7");
    // A lost battle with an empty spell deck.
    GuildWarRequests::SendGuildBattleEnd(*manager, {{301, 0.5}, {302, 0}}, {11, 12}, 0, false);
    // Whole strings are compared, so key order counts as well as values. The battle key 77 comes
    // from the field model, not from an argument; the empty spell deck goes out as 0 and the lost
    // battle as "iswin":0.
    EXPECT_EQ(Emits(), (std::vector<std::string>{
                           R"(guildBattle:campSet {"attacks":[9007199254740993,2],"defences":[3]})",
                           R"(guildBattle:combatDetail {"guildId":20,"userId":501})",
                           R"(guildBattle:combatStatusHistory {})",
                           R"(guildBattle:end {"battleKey":77,"enemy":[{"unitId":301,"hp":0.5},{"unitId":302,"hp":0}],)"
                           R"("skillSymbolId":0,"useUnits":[11,12],"iswin":0})"}));
    // The match id never goes on the wire, as the empty history payload shows; it is kept on the
    // client.
    EXPECT_EQ(GuildWarRequests::State().NowMatchID, "m7");
    // Sending the end raises this flag, and the reply lowers it, as the end reply test checks.
    EXPECT_TRUE(manager->IsLastBattleEnd());
}

TEST_F(GuildWarRequestsTest, ARefreshKeepsUnlistedCampsAndAFirstEntryDropsThem) {
    // Enemy camp 2 arrives destroyed (state -1), the others idle.
    EnterField(false, Camp(1, 101) + "," + Camp(2, 102), Camp(1, 201) + "," + Camp(2, 202, -1));
    EXPECT_EQ(screens, (std::vector<std::string>{"UIGuildWarBattleFieldPopup.Open", "UIGuildWarBattleFieldPopup.Initialize"}));
    EXPECT_EQ(FI::guildBattleState(), qoDB::GuildBattleInfo::GuildBattleState::Battle);
    // The destroyed camp is in the rebuild register.
    EXPECT_TRUE(FI::IsRegenUser(false, 2));
    // Camp 1 came with the same 60 seconds as camp 2 but with state 0. The state decides who is
    // registered, not the seconds left.
    EXPECT_FALSE(FI::IsRegenUser(false, 1));

    screens.clear();
    // The refresh lists only the player's camp 1, now fighting, and no enemy camp at all.
    EnterField(true, Camp(1, 101, 1), "");
    EXPECT_EQ(screens, (std::vector<std::string>{R"(UIGuildWarBattleFieldPopup.PromptOverField {"prompt":"spinner"})",
                                                 "UIGuildWarBattleFieldPopup.RecvRefresh"}));
    EXPECT_EQ(StateOf(true, 1), CS::FIGHT);
    EXPECT_EQ(StateOf(true, 2), CS::NONE);
    // The empty enemy list has not cleared the enemy side: camp 2 is still there, destroyed as
    // before.
    EXPECT_EQ(StateOf(false, 2), CS::DESTORY);

    // The same kind of short list on a first entry starts the maps afresh, so own camp 2 and enemy
    // camp 1 are gone.
    EnterField(false, Camp(1, 101), "");
    EXPECT_EQ(FI::GetTCGuildBattleCampBaseData(true, 2), nullptr);
    EXPECT_EQ(FI::GetTCGuildBattleCampBaseData(false, 1), nullptr);

    // Once the field closed, a late refresh writes nothing and opens nothing.
    FI::ClearGuildBattleFieldInfo();
    screens.clear();
    EnterField(true, Camp(1, 101), Camp(1, 201));
    // The spinner belongs to the sending of the request, so it still appears; the reply adds no
    // call after it.
    EXPECT_EQ(screens, (std::vector<std::string>{R"(UIGuildWarBattleFieldPopup.PromptOverField {"prompt":"spinner"})"}));
    EXPECT_EQ(FI::GetTCGuildBattleCampBaseData(true, 1), nullptr);
}

// What the lobby stored outlives a first entry that names no state or end and the field's
// closing, as do the battle key and the entry flag; a destroyed camp registered before any
// register exists makes one and rebuilds until its moment.
TEST_F(GuildWarRequestsTest, TheLobbysStateOutlivesTheFieldAndTheRebuildRegisterStartsOnItsOwn) {
    base::DateTime now(2026, 3, 4, 12, 0, 0);
    // The hook captures the local clock by reference, so assigning to it later moves the time the
    // model sees.
    qoDB::StateServices::hooks().localNow = [&now] { return now; };
    const base::DateTime end = now.AddMinutes(90);
    FI::guildBattleState() = qoDB::GuildBattleInfo::GuildBattleState::Operation;
    FI::guildBattleStateRemainTime() = end;
    FI::BattleKey() = 9;
    FI::IsFieldEnterSubPossible() = true;
    GuildWarRequests::SendGuildBattleCombatEnter(*manager, false);
    // Written out by hand because the shared builder always names a season state, and this reply
    // must leave it out.
    Deliver("guildBattle:combatEnter", R"({"res":0,"data":{"myGuild":)" + Guild(10) + R"(,"enemyGuild":)" + Guild(20) +
                                           R"(,"useDeck":{"useUnits":[],"skillSymbolIds":[]},"myGuildCamps":[)" + Camp(1, 101) +
                                           R"(],"enemyGuildCamps":[]}})");
    ASSERT_TRUE(FI::GetTCGuildBattleCampBaseData(true, 1));
    EXPECT_EQ(FI::guildBattleState(), qoDB::GuildBattleInfo::GuildBattleState::Operation);
    EXPECT_EQ(FI::guildBattleStateRemainTime(), end);
    EXPECT_EQ(FI::EnemyFocusCount(), 0);

    FI::ClearGuildBattleFieldInfo();
    EXPECT_EQ(FI::GetTCGuildBattleCampBaseData(true, 1), nullptr);
    EXPECT_FALSE(FI::myGuild());
    EXPECT_FALSE(FI::useMyDeck());
    EXPECT_EQ(FI::BattleKey(), 9);
    EXPECT_TRUE(FI::IsFieldEnterSubPossible());
    EXPECT_EQ(FI::guildBattleState(), qoDB::GuildBattleInfo::GuildBattleState::Operation);
    EXPECT_EQ(FI::guildBattleStateRemainTime(), end);

    // With the field closed there is no register on the player's side. Without this check, the
    // insert below would not prove that it makes one.
    ASSERT_FALSE(FI::myCampRegenEndTime());
    FI::InsertRegenUser(true, 4, now.AddSeconds(30));
    ASSERT_TRUE(FI::myCampRegenEndTime());
    EXPECT_TRUE(FI::IsRegenUser(true, 4));
    EXPECT_FALSE(FI::IsRegenUser(false, 4));
    // The end moment itself still counts: camp 4 was registered until 12:00:30, so it is
    // rebuilding at 12:00:30 and no longer at 12:00:31.
    now = now.AddSeconds(30);
    EXPECT_TRUE(FI::IsRegenUser(true, 4)) << "rebuilding up to its moment";
    now = now.AddSeconds(1);
    EXPECT_FALSE(FI::IsRegenUser(true, 4));
    // The time has already run out here, so the rebuilding check could not tell a removed entry
    // from an expired one. The stored end time can: once removed, it reads as the default date.
    FI::RemoveInviteUser(true, 4);
    EXPECT_EQ(FI::GetUserRegenEndTime(true, 4), base::DateTime());
}

TEST_F(GuildWarRequestsTest, AttackPushesSetTheDefendersCamp) {
    open = {"UIGuildWarBattleFieldPopup"};
    EnterField(false, Camp(1, 101), Camp(3, 203));
    screens.clear();
    // The body names only a defending user, never a side or camp, so the handler has to find both
    // from the user id.
    struct Case {
        std::string event, body;
        bool my;
        int camp;
        CS state;
    };
    // The rows run in order on one field: enemy camp 3 goes to FIGHT, then to DESTORY by
    // "destroy":1. A value of 2 leaves camp 1 at NONE. User 203 holds an enemy camp and 101 one of
    // the player's.
    const Case cases[] = {
        {"guildBattle:attackStartNfy", R"("defenceUserId":203)", false, 3, CS::FIGHT},
        {"guildBattle:attackEndNfy", R"("defenceUserId":203,"destroy":1)", false, 3, CS::DESTORY},
        {"guildBattle:attackEndNfy", R"("defenceUserId":101,"destroy":2)", true, 1, CS::NONE},
    };
    for (const auto& c : cases) {
        Deliver(c.event, R"({"res":0,"data":{)" + c.body + "}}");
        EXPECT_EQ(StateOf(c.my, c.camp), c.state) << c.body;
    }
    // Three pushes, three screen calls. The calls made by the entry were cleared before the loop.
    EXPECT_EQ(screens.size(), 3u);
    // A defender of no camp on either side reaches no screen.
    screens.clear();
    Deliver("guildBattle:attackStartNfy", R"({"res":0,"data":{"defenceUserId":999}})");
    EXPECT_TRUE(screens.empty());
    // The camp keeps what the second row left in it.
    EXPECT_EQ(StateOf(false, 3), CS::DESTORY);
}

TEST_F(GuildWarRequestsTest, TheFocusMarksOnlyTheFieldsEnemy) {
    EnterField(false, Camp(1, 101), Camp(1, 201) + "," + Camp(2, 202));
    // Reads through the entry unguarded, so it may be asked only for enemy camps 1 and 2, which
    // the entry above loaded.
    auto sign = [](int campId) { return FI::GetTCGuildBattleCampBaseData(false, campId)->camp->opSign; };
    using OS = EUtil::GUILD_BATTLE_CAMP_OP_SIGN;
    // Neither 0 nor 10, the player's own guild, is the field's enemy 20, so both pushes must leave
    // camp 1 unmarked.
    Deliver("guildBattle:setFocusNfy", R"({"res":0,"data":{"enemyGuildId":0,"campId":1}})");
    Deliver("guildBattle:setFocusNfy", R"({"res":0,"data":{"enemyGuildId":10,"campId":1}})");
    EXPECT_EQ(sign(1), OS::NONE);
    Deliver("guildBattle:setFocusNfy", R"({"res":0,"data":{"enemyGuildId":20,"campId":1}})");
    EXPECT_EQ(sign(1), OS::FOCUS);
    EXPECT_EQ(FI::EnemyFocusCount(), 1);
    // One marked camp does not use up the focus.
    EXPECT_TRUE(FI::IsSetFocusPossible());

    // The focus reply marks the camp of the field's enemy.
    GuildWarRequests::SendGuildBattleCombatSetFocus(*manager, 2);
    // Unlike the push, the reply names no guild, only the camp.
    Deliver("guildBattle:combatSetFocus", R"({"res":0,"data":{"campId":2}})");
    EXPECT_EQ(sign(2), OS::FOCUS);

    // The two refusals are toasts, not the common error box.
    Deliver("guildBattle:combatSetFocus", R"({"res":6831})");
    Deliver("guildBattle:combatSetFocus", R"({"res":6816})");
    // The toasts come in the order of the replies: 6831 has a text of its own, 6816 takes the
    // refusal text of its code.
    EXPECT_EQ(toasts, (std::vector<std::string>{qoLocalization::Get("Txt_Guildwar_Attack_Request_Error"),
                                                RefusalText("6816")}));
    EXPECT_TRUE(popups.empty());
}

// A request made on the field lifts its spinner, its refusal box and its refusal toasts over the
// map; a first entry comes from the lobby and lifts nothing.
TEST_F(GuildWarRequestsTest, FieldRequestsLiftTheirPromptsOverTheMap) {
    // Picks the prompt calls out of the recorded screens, cuts off the call name and returns the
    // payloads. It also clears the recorder, so each check sees only the calls since the one
    // before.
    auto lifted = [this] {
        std::vector<std::string> out;
        const std::string call = "UIGuildWarBattleFieldPopup.PromptOverField ";
        for (const auto& s : screens)
            if (s.rfind(call, 0) == 0) out.push_back(s.substr(call.size()));
        screens.clear();
        return out;
    };
    using V = std::vector<std::string>;
    const std::string spinner = R"({"prompt":"spinner"})", box = R"({"prompt":"box"})", toast = R"({"prompt":"toast"})";
    GuildWarRequests::SendGuildBattleCombatEnter(*manager, false);
    Deliver("guildBattle:combatEnter", R"({"res":5})");
    EXPECT_EQ(lifted(), V{});
    // The spinner is lifted on sending and the box on the refusal, which fixes the order expected
    // below.
    GuildWarRequests::SendGuildBattleCombatEnter(*manager, true);
    Deliver("guildBattle:combatEnter", R"({"res":5})");
    EXPECT_EQ(lifted(), (V{spinner, box}));
    GuildWarRequests::SendGuildBattleCombatDetail(*manager, false, 20, 501);
    Deliver("guildBattle:combatDetail", R"({"res":5})");
    EXPECT_EQ(lifted(), (V{spinner, box}));
    GuildWarRequests::SendGuildBattleCombatSetFocus(*manager, 2);
    Deliver("guildBattle:combatSetFocus", R"({"res":6831})");
    Deliver("guildBattle:combatSetFocus", R"({"res":5})");
    // One request answered twice: a single spinner, then a toast for code 6831 and a box for code
    // 5.
    EXPECT_EQ(lifted(), (V{spinner, toast, box}));
}

TEST_F(GuildWarRequestsTest, TheFieldIsEnterableOnlyWhileBothSidesAreUndecided) {
    struct Case {
        std::string data;
        bool possible;
    };
    // Both sides must be present with win type 0. The second row has no enemy, the third an enemy
    // with 1, the fourth an own side with -2.
    const Case cases[] = {
        {R"("myGuild":)" + Side(10) + R"(,"enemyGuild":)" + Side(20), true},
        {R"("myGuild":)" + Side(10), false},
        {R"("myGuild":)" + Side(10) + R"(,"enemyGuild":)" + Side(20, 1), false},
        {R"("myGuild":)" + Side(10, -2) + R"(,"enemyGuild":)" + Side(20), false},
    };
    for (const auto& c : cases) {
        // The flag starts as the opposite of the expected value, so a handler that wrote nothing
        // would fail every row.
        FI::IsFieldEnterSubPossible() = !c.possible;
        Deliver("guildBattle:combatStatus", R"({"res":0,"data":{)" + c.data + "}}");
        EXPECT_EQ(FI::IsFieldEnterSubPossible(), c.possible) << c.data;
    }
}

TEST_F(GuildWarRequestsTest, ANullPageCountReachesTheRankingsAsZero) {
    Deliver("guildBattle:ranking", R"({"res":0,"data":{"ranking":[],"maxGroup":null}})");
    Deliver("guildBattle:prevRanking", R"({"res":0,"data":{"ranking":[],"maxGroup":3}})");
    // Both rankings open the same popup. The tab tells them apart: 0 for the current one, 1 for
    // the previous.
    EXPECT_EQ(screens, (std::vector<std::string>{
                           "UIGuildWarRankingPopup.Open",
                           R"(UIGuildWarRankingPopup.Initialize {"ranking":[],"count":0,"maxGroup":0,"tab":0})",
                           "UIGuildWarRankingPopup.Open",
                           R"(UIGuildWarRankingPopup.Initialize {"ranking":[],"count":0,"maxGroup":3,"tab":1})"}));
}

TEST_F(GuildWarRequestsTest, TheEndReplyCutsTheScoreAndForgetsTheKey) {
    std::shared_ptr<qoDB::StageCompleteInfo> result;
    BattleContentHooks::Get().afterGameEnd = [&result](const std::shared_ptr<qoDB::StageCompleteInfo>& r) { result = r; };
    // The start reply puts the key into the field model, where the end request picks it up.
    Deliver("guildBattle:start", R"({"res":0,"data":{"battleKey":41,"enemyUserId":201}})");
    EXPECT_EQ(FI::BattleKey(), 41);
    GuildWarRequests::SendGuildBattleEnd(*manager, {}, {}, 0, true);
    Deliver("guildBattle:end", R"({"res":0,"data":{"earnScore":12.7}})");
    ASSERT_TRUE(result);
    // 12.7 is cut, not rounded, which would give 13.
    EXPECT_EQ(result->MyBattleScore, 12);
    // -1 means that no battle key is held.
    EXPECT_EQ(FI::BattleKey(), -1);
    EXPECT_FALSE(manager->IsLastBattleEnd());

    // A refused end is forgotten too, and keeps the key.
    FI::BattleKey() = 42;
    GuildWarRequests::SendGuildBattleEnd(*manager, {}, {}, 0, true);
    Deliver("guildBattle:end", R"({"res":3})");
    EXPECT_FALSE(manager->IsLastBattleEnd());
    EXPECT_EQ(FI::BattleKey(), 42);
}

TEST_F(GuildWarRequestsTest, ACampUpdateReplacesOnlyTheCampRecord) {
    EnterField(false, Camp(1, 101), Camp(1, 201));
    auto entry = FI::GetTCGuildBattleCampBaseData(false, 1);
    // The push carries no buffs, so an update that wiped the entry in place would lose this 7.
    entry->SetBuffs({7});
    const auto user = entry->user;
    // Same camp number, other defender: no match.
    Deliver("guildBattle:campUpdateNfy",
            R"({"res":0,"data":{"camp":{"campId":1,"state":-1,"campLife":0,"userId":999,"opSign":0,"regenLeftSec":5}}})");
    EXPECT_EQ(StateOf(false, 1), CS::NONE);
    Deliver("guildBattle:campUpdateNfy",
            R"({"res":0,"data":{"camp":{"campId":1,"state":-1,"campLife":0,"userId":201,"opSign":0,"regenLeftSec":5}}})");
    EXPECT_EQ(StateOf(false, 1), CS::DESTORY);
    // Both sides have a camp 1 and the push names no side. User 201 settles it: the player's camp
    // 1, held by 101, stays as it was.
    EXPECT_EQ(StateOf(true, 1), CS::NONE);
    EXPECT_EQ(entry->user, user);
    EXPECT_EQ(entry->buffs, std::vector<int32_t>{7});
}

}  // namespace

}  // namespace guild_war_requests_test
