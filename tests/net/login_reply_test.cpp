// The game-server login: the request's fields, the outstanding-login guard, the snapshot reply and
// every way out of its handler.
#include <gtest/gtest.h>

#include "core/CFunc_LoginState.h"
#include "state/ArenaRecords.h"
#include "state/RelationArenaStateChecker.h"

#include <string>

#include "core/LocalSettingKeys.h"
#include "net/NetTestSupport.h"
#include "platform/VarroplexSettings.h"
#include "state/LoginRecords.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "state/StateLinks.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "core/CFunc_LoginState.h"
#include "ui/framework/UICommonPopup.h"

namespace login_reply_test {

namespace {

// A reply with every key the parser must find, for the account 700001.
std::string LoginReply(std::string_view extraUserdata = "") {
    // Extra fields go at the end of userdata and must end in a comma, as in "mileage":1500,
    // because the last character is always cut off. With no extras, that character is the comma
    // left by the currency loop.
    std::string ud = R"("userId":700001,"userToken":"token-secret-7","name":"Hero","lastSlotIndex":2,)"
                     R"("clearStoryPveId":10103,"lastSkillSymbol":0,"portrait":1001,"autoBattleLevel":1,)"
                     R"("inventoryExtend":0,"exp":1200,"lastStoryPveId":10104,"arenaPoint":1000,)";
    for (const char* c : {"gold", "gem", "dcoin", "wcoin", "pcoin", "gcoin", "fcoin", "acoin", "wrcoin"})
        ud += std::string("\"") + c + R"(":{"freeAmount":5,"paidAmount":1},)";
    ud += extraUserdata;
    ud.pop_back();  // the last comma
    return R"({"res":0,"data":{"sessionId":"session-secret-9","user":{"towerBattleFloor":3,"userdata":{)" +
           ud + "}}}}";
}

// Unlike a fixture that calls InitMyData, this one leaves the tables reset, so Player() is null
// until a reply has been accepted. Tests use that to tell a refused first login from a good one.
class LoginReplyTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        qoDB::mgr::ResetForTests();
        // The market is a global setting that one test changes, so it is saved here and put back
        // in TearDown.
        savedMarket_ = VarroplexSettings::AndroidMarket();
        auto world = std::make_shared<qoDB::WorldInfoUserData>();
        world->World = std::make_shared<qoDB::WorldInfoSimpleData>();
        world->World->WID = "w-7";
        // SendGameLoginRe takes the request's wid from this world and sends nothing when none is
        // selected, so each test starts with one.
        CFunc::Login.SelectServer = world;
        auto& h = SocketManager::loginHooks();
        h.afterLogin = [this](const SocketIOEvent&, bool relogin) {
            // The flag records which way the reply came in: RecvLoginRe gives 0, ReLogin_Tutorial
            // gives 1.
            calls.push_back(std::string("afterLogin:") + (relogin ? "1" : "0"));
        };
        h.backupUserData = [this](const SocketIOEvent&) { calls.push_back("backup"); };
    }
    void TearDown() override {
        VarroplexSettings::AndroidMarket(savedMarket_);
        qoDB::mgr::ResetForTests();
        NetTest::TearDown();
    }

    // The socket is down in these tests, so a sent request waits in the kept list.
    std::string LastSent() const {
        // Returns the newest kept request as event name, space and printed data, with "-" for a
        // request without data, or an empty string when nothing was kept.
        if (manager->savedEmits.empty()) return "";
        const auto& s = manager->savedEmits.back();
        return s.ev + " " + (s.data ? s.data->Print() : "-");
    }

    // Null both when there are no tables and when they hold no player, so a test can call it
    // before any login.
    qoDB::User* Player() const {
        qoTables* t = RPro::LT();
        return t ? t->Userinfo.get() : nullptr;
    }

    Constants::Android::Market savedMarket_{};
};

TEST_F(LoginReplyTest, RequestFieldsInOrderAndThePublishedStore) {
    using Market = Constants::Android::Market;
    // The language is stored explicitly because the request reads it from the local settings, and
    // the expected text contains its number.
    CFunc::SetLocalMemoryInt(LocalSettingKeys::UserLanguage,
                             static_cast<int32_t>(engine::SystemLanguage::Japanese));
    const int32_t lang = static_cast<int32_t>(engine::SystemLanguage::Japanese);
    const struct {
        Market market;
        int pid;
    } cases[] = {{Market::GOOGLEPLAY, 2}, {Market::ONESTORE, 3}, {Market::TSTORE_deprecate, 0}};
    for (const auto& c : cases) {
        VarroplexSettings::AndroidMarket(c.market);
        // The outstanding-login guard would swallow the second and third sends, since no reply
        // arrives between the cases.
        manager->isLogin = false;
        manager->savedEmits.clear();
        manager->SendGameLoginRe("session-secret-1", "");
        // The comparison is made on the printed text, so it fixes the order of the fields as well
        // as their values. A market other than the two named stores is sent as pid 0.
        EXPECT_EQ(LastSent(), R"(account:loginRe {"sessionId":"session-secret-1","lang":)" +
                                  std::to_string(lang) + R"(,"name":"","wid":"w-7","pid":)" +
                                  std::to_string(c.pid) + "}")
            << static_cast<int>(c.market);
        EXPECT_TRUE(manager->isLogin);
    }
    EXPECT_TRUE(LogContains("SendGameLoginRe !! "));
    // The log must show that the login was sent, without showing the session id that went with it.
    EXPECT_FALSE(LogContains("session-secret-1"));
}

TEST_F(LoginReplyTest, ASecondSendWhileOneIsOutstandingSendsNothing) {
    manager->SendGameLoginRe("session-secret-1", "");
    manager->SendGameLoginRe("session-secret-1", "");
    EXPECT_EQ(manager->savedEmits.size(), 1u);

    // Once answered (here with a failure code) the login may be sent again.
    manager->RecvLoginRe(Reply("account:loginRe", R"({"res":1002})"));
    EXPECT_FALSE(manager->isLogin);
    manager->SendGameLoginRe("session-secret-1", "");
    EXPECT_EQ(manager->savedEmits.size(), 2u);
}

TEST_F(LoginReplyTest, TheGuestLoginSendsNameAndLanguageOnceAndItsReplyLogsIn) {
    CFunc::SetLocalMemoryInt(LocalSettingKeys::UserLanguage,
                             static_cast<int32_t>(engine::SystemLanguage::Japanese));
    manager->SendGameLogin_Pax("Guest-1", true);
    // The guard covers this login as well, whatever the second argument is, so only the first call
    // reaches the kept list.
    manager->SendGameLogin_Pax("Guest-1", false);  // one is outstanding
    ASSERT_EQ(manager->savedEmits.size(), 1u);
    // The guest request has only a name and a language: no session id, wid or pid.
    EXPECT_EQ(LastSent(), R"(account:login {"name":"Guest-1","lang":)" +
                              std::to_string(static_cast<int32_t>(engine::SystemLanguage::Japanese)) + "}");
    EXPECT_TRUE(manager->isLogin);
    EXPECT_TRUE(LogContains("VX::LoginByGamePlayIdGuest"));

    // The guest reply has the same body as the other login's, and RecvLogin fills the same player
    // state from it.
    manager->RecvLogin(Reply("account:login", LoginReply()));
    EXPECT_FALSE(manager->isLogin);
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(Player()->ObjectID, 700001);
}

TEST_F(LoginReplyTest, NoWorldSelectedSendsNothingAndKeepsTheLoginFree) {
    CFunc::Login.SelectServer.reset();
    manager->SendGameLoginRe("session-secret-1", "");
    EXPECT_TRUE(manager->savedEmits.empty());
    // The missing world is noticed before the guard is set. Were the guard set first, no reply
    // would ever release it and later logins would be blocked.
    EXPECT_FALSE(manager->isLogin);
    EXPECT_TRUE(LogContains("no world is selected"));
}

TEST_F(LoginReplyTest, AGoodReplyFillsTheStateAndHandsOverWithoutLoggingSecrets) {
    // The title must be open, or afterLogin is skipped and the order checked below cannot be seen.
    titleActive = true;
    manager->SendGameLoginRe("session-secret-1", "");
    manager->RecvLoginRe(Reply("account:loginRe", LoginReply(R"("mileage":1500,)")));

    EXPECT_FALSE(manager->isLogin);
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(Player()->ObjectID, 700001);
    EXPECT_EQ(Player()->SessionID, "session-secret-9");
    EXPECT_EQ(Player()->AccountCode, "token-secret-7");
    EXPECT_EQ(Player()->NickName, "Hero");
    // The name is also written to the local settings, so it can be read there without the player's
    // tables.
    EXPECT_EQ(CFunc::GetLocalMemoryString(LocalSettingKeys::memKey), "Hero");
    // The spinner closes, the reply is kept for the tutorial, the title goes on, then the push
    // options are sent.
    EXPECT_TRUE(Called("loading:0"));
    // The two lines below index from the end of the list, so it must hold at least two entries.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "backup");
    EXPECT_EQ(calls[calls.size() - 1], "afterLogin:0");
    // rfind with position 0 tests for a prefix; the data of the push options is not compared.
    EXPECT_EQ(LastSent().rfind("lobby:saveOptionPush ", 0), 0u) << LastSent();

    // Only the event name and the result code reach the log.
    EXPECT_TRUE(LogContains("name=account:loginRe, res=0"));
    // Covers both directions: two secrets arrive in the reply, and the third went out in the
    // request.
    for (const char* secret : {"session-secret-9", "token-secret-7", "session-secret-1"})
        EXPECT_FALSE(LogContains(secret)) << secret;
}

// A new session starts without the season notices and the friendly-room role of the last one.
TEST_F(LoginReplyTest, ALoginClearsTheSeasonNoticesAndTheFriendlyRoomState) {
    // Leaves traces of an earlier session in four places: a notice, the notice type, the room role
    // and an invited user. Each must be gone after the login.
    CFunc::Login.ArenaSeasonPopupList.push_back(std::make_shared<qoDB::UserArenaConfirm>());
    CFunc::Login.ArenaSeasonUIType = EUtil::ArenaSesaonUIType::Colosseum;
    RelationArenaStateChecker::MemberType = RelationArenaStateChecker::kMakeRoom;
    RelationArenaStateChecker::InsertInviteUser(5, 60);
    manager->SendGameLoginRe("session-secret-1", "");
    manager->RecvLoginRe(Reply("account:loginRe", LoginReply("")));
    EXPECT_TRUE(CFunc::Login.ArenaSeasonPopupList.empty());
    EXPECT_EQ(CFunc::Login.ArenaSeasonUIType, EUtil::ArenaSesaonUIType::None);
    EXPECT_EQ(RelationArenaStateChecker::MemberType, RelationArenaStateChecker::kNone);
    EXPECT_FALSE(RelationArenaStateChecker::IsInviteUser(5));
}

TEST_F(LoginReplyTest, TheTitleIsOnlyCalledWhileItIsOpen) {
    titleActive = false;
    // With the title closed, the rest of the login still takes place, which the push options
    // request shows. Only the call to the title is left out.
    manager->RecvLoginRe(Reply("account:loginRe", LoginReply()));
    EXPECT_FALSE(Called("afterLogin:0"));
    EXPECT_EQ(LastSent().rfind("lobby:saveOptionPush ", 0), 0u) << LastSent();
    manager->ReLogin_Tutorial(Reply("account:loginRe", LoginReply()));
    titleActive = true;
    // The same reply, now with the title open, reaches the title with the relogin flag set.
    manager->ReLogin_Tutorial(Reply("account:loginRe", LoginReply()));
    EXPECT_TRUE(Called("afterLogin:1"));
}

TEST_F(LoginReplyTest, AFailureCodeGoesToTheErrorRoutingAndClearsTheLogin) {
    // Set directly instead of sending a login, so that the kept list and the call log hold only
    // what the reply causes.
    manager->isLogin = true;
    manager->RecvLoginRe(Reply("account:loginRe", R"({"res":204})"));
    EXPECT_FALSE(manager->isLogin);
    EXPECT_TRUE(Called("enter:1:" + RefusalText("204")));
    EXPECT_TRUE(Called("loading:0"));
    EXPECT_FALSE(Called("backup"));
    // No reply was accepted before this one, so a failure code must not even create a player.
    EXPECT_EQ(Player(), nullptr);
}

// A reply that cannot be read to the end: the login is freed, the state keeps the previous
// account, and the title notice (its button tears the socket down) is shown.
TEST_F(LoginReplyTest, AReplyThatStopsEarlyReturnsToTheTitleAndChangesNothing) {
    // A good login first, so there is an account to preserve. Each bad reply below is checked
    // against its name and session id.
    manager->RecvLoginRe(Reply("account:loginRe", LoginReply()));
    ASSERT_NE(Player(), nullptr);
    ASSERT_EQ(Player()->NickName, "Hero");

    std::string noToken = LoginReply();
    // The counts passed to replace are the exact lengths of the texts searched for: 29 here, 10
    // for the exp field and 13 for the name. Changing a text in LoginReply means changing its
    // count too.
    noToken.replace(noToken.find(R"("userToken":"token-secret-7",)"), 29, "");
    std::string badNumber = LoginReply();
    badNumber.replace(badNumber.find(R"("exp":1200)"), 10, R"("exp":"lots")");
    std::string badTime = LoginReply(R"("loginDatetime":"yesterday-ish",)");
    std::string renamed = LoginReply();
    // The two replies built from this one have readable userdata with another name and fail only
    // in the equipment or the missions. If userdata were applied before those were read, the name
    // would turn into "Other".
    renamed.replace(renamed.find(R"("name":"Hero")"), 13, R"("name":"Other")");
    std::string badEquip = renamed;
    // A length of 0 makes replace an insertion. The equipment lands inside the user object, the
    // missions below beside it in data.
    badEquip.replace(badEquip.find(R"("towerBattleFloor")"), 0,
                     R"("userEquipments":[{"type":2,"itemId":"x","freeAmount":1,"paidAmount":0}],)");
    std::string badMission = renamed;
    badMission.replace(badMission.find(R"("user":)"), 0, R"("dailyMission":[{"groupId":"x"}],)");

    const struct {
        const char* name;
        std::string reply;
    } cases[] = {
        {"no result code", R"({"data":{}})"},
        {"no data", R"({"res":0})"},
        {"data not an object", R"({"res":0,"data":[1]})"},
        {"no user", R"({"res":0,"data":{"sessionId":"x"}})"},
        {"missing userToken", noToken},
        {"number that does not parse", badNumber},
        {"date that does not parse", badTime},
        {"unreadable equipment", badEquip},
        {"unreadable mission", badMission},
    };
    for (const auto& c : cases) {
        calls.clear();
        // The good login left its push options request here. Clearing it lets the later check show
        // that an unreadable reply sends nothing.
        manager->savedEmits.clear();
        // Each case has to release the guard itself, so it is set again every time.
        manager->isLogin = true;
        manager->RecvLoginRe(Reply("account:loginRe", c.reply));
        EXPECT_FALSE(manager->isLogin) << c.name;
        EXPECT_TRUE(Called("enter:1:Err_Popup_Auto_TitleMove_Notice")) << c.name;
        EXPECT_TRUE(Called("loading:0")) << c.name;
        EXPECT_FALSE(Called("backup")) << c.name;
        EXPECT_TRUE(manager->savedEmits.empty()) << c.name;
        ASSERT_NE(Player(), nullptr);
        EXPECT_EQ(Player()->NickName, "Hero") << c.name;
        EXPECT_EQ(Player()->SessionID, "session-secret-9") << c.name;
    }
    EXPECT_TRUE(LogContains("the login reply is unreadable"));
}

// The missions are tried on a scratch state first: a reply whose missions do not read leaves the
// lists and the lobby's mission badge alone.
TEST_F(LoginReplyTest, MissionsMergeOnlyFromAReplyThatReads) {
    int badgeCalls = 0;
    // Counts the badge updates, which makes a merge visible even where the list would end up the
    // same size.
    qoDB::StateLinks::hooks().setMissionReddot = [&](bool) { ++badgeCalls; };
    const std::string good = R"("dailyMission":[{"missionGroupid":11,"missionCount":2,"receiveReward":1}],)";
    // The first entry is valid and the second is not. Merging entry by entry would already have
    // added group 12 before the fault was found.
    const std::string bad = R"("dailyMission":[{"missionGroupid":12,"missionCount":1,"receiveReward":1},)"
                            R"({"missionGroupid":"x"}],)";
    std::string reply = LoginReply();
    // The colon is part of the search text, so the match is the user object and not a key such as
    // userId. The missions are inserted just before it, directly under data.
    const size_t at = reply.find(R"("user":)");
    // insert changes the string it is called on, so each call works on a copy and the position
    // stays valid for all three replies.
    manager->RecvLoginRe(Reply("account:loginRe", std::string(reply).insert(at, bad)));
    EXPECT_EQ(badgeCalls, 0);
    manager->RecvLoginRe(Reply("account:loginRe", std::string(reply).insert(at, good)));
    EXPECT_EQ(badgeCalls, 1);
    ASSERT_NE(RPro::LT(), nullptr);
    ASSERT_EQ(RPro::LT()->DailyMission.size(), 1u);
    EXPECT_EQ(RPro::LT()->DailyMission[0]->groupId, 11);
    // The same bad reply again, now with group 11 already stored: the badge must not be touched
    // and the list must not grow to two.
    manager->RecvLoginRe(Reply("account:loginRe", std::string(reply).insert(at, bad)));
    EXPECT_EQ(badgeCalls, 1);
    EXPECT_EQ(RPro::LT()->DailyMission.size(), 1u);
}

TEST_F(LoginReplyTest, UpdateEquipListIgnoresNullAndKeepsTheListsOnABadArray) {
    manager->RecvLoginRe(Reply("account:loginRe", LoginReply()));
    qoTables* t = RPro::LT();
    ASSERT_NE(t, nullptr);
    manager->UpdateEquipList(
        SocketJSONObject::Create(R"([{"type":2,"itemId":1001,"freeAmount":3,"paidAmount":2}])"));
    // back() needs at least one unit. The free and paid amounts are added up as pieces: 3 + 2 = 5.
    ASSERT_FALSE(t->Units.empty());
    EXPECT_EQ(t->Units.back()->Piece(), 5);
    manager->UpdateEquipList(nullptr);
    // The amount is not a number, so the whole list is refused and logged. Like the null before
    // it, it leaves the unit at 5 pieces.
    manager->UpdateEquipList(SocketJSONObject::Create(R"([{"type":3,"itemId":1,"freeAmount":"many"}])"));
    EXPECT_EQ(t->Units.back()->Piece(), 5);
    EXPECT_TRUE(LogContains("UpdateEquipList: the item list is unreadable"));
}

}  // namespace

}  // namespace login_reply_test
