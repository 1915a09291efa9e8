// The guild replies and the chat pushes that reach the guild: the player state each reply leaves
// and the screens it calls, over the edge cases that matter (an empty search page, an own guild
// without members, the finished seasons' rewards, an invitation for the own guild, another
// guild's id on leaving, the last member expelled, a handed-over leadership, the rejoin wait),
// the guild lines and the lines of blocked players, the player search, the maintenance text,
// the share guard, and the payloads in their wire order.
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "data/qoLocalization.h"
#include "core/CFunc.h"
#include "core/LocalSettingKeys.h"
#include "core/Prompts.h"
#include "engine/Device.h"
#include "engine/device/PlayerPrefs.h"
#include "net/ChatManager.h"
#include "net/ChatRepeatGuard.h"
#include "net/ChatRequests.h"
#include "net/ContentRequests.h"
#include "net/GuildRequests.h"
#include "net/FriendRequests.h"
#include "net/PlayerNetTest.h"
#include "net/SocketEvents.h"
#include "net/SocketHooks.h"
#include "net/SocketRequests.h"
#include "state/GuildRecords.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace guild_requests_test {

namespace {

// The signed-in user. The expected payloads below spell this id out as 700001, so a change here
// has to be made in those strings too. A Member row built with it is the player's own row, from
// which the rank is read.
constexpr int64_t kPlayer = 700001;

// Builds the "base" object of a guild, also used as a row of a search page. The member count is
// passed apart from any member list, so the two can be made to differ. The master id stays 1 and
// the point 120, values that later tests replace or compare against.
std::string Base(int id, int members = 2) {
    return R"({"id":)" + std::to_string(id) +
           R"(,"name":"G","masterUserId":1,"masterName":"M","point":120,"pointUpdateTime":"2024-05-01 00:00:00",)"
           R"("markIcon":3,"markBackground":12,"joinMethod":0,"joinRestriction":1,"joinRestrictionValue":0,)"
           R"("introduce":"","notice":"","memberNum":)" +
           std::to_string(members) + "}";
}

// Builds one row of a guild's "members". The type is the rank's wire number: 0 is read back as
// LEADER, 1 as VICE_LEADER and 2 as MEMBER.
std::string Member(int64_t id, int type) {
    return R"({"userId":)" + std::to_string(id) + R"(,"name":"m","portrait":1,"exp":1,"type":)" + std::to_string(type) +
           R"(,"point":0,"dailyDonation":0,"weeklyDonation":0,"lastLogin":"2024-05-01 00:00:00",)"
           R"("joinTime":"2024-05-01 00:00:00","lastAttendance":"2024-05-01 00:00:00","online":0,"todayAttendance":0})";
}

// Runs the real reply handlers against a signed-in player and records what they do to the outside:
// screen calls, popups and requests sent. Tests put screen names into open to choose which screens
// answer as open, deliver a reply, then compare the records with the player state.
class GuildRequestsTest : public PlayerNetTest {
protected:
    // The base set-up comes first because the managers and the player used here come from it. The
    // hooks are assigned after it, so the recorders below are the ones in force. The two resets
    // keep a kept request or a share count from one test out of the next.
    void SetUp() override {
        PlayerNetTest::SetUp();
        SignIn(kPlayer);
        chat = managers->AddComponent<ChatManager>();
        chat->Initialize();
        GuildRequests::ResetForTests();
        ChatRequests::ResetShareGuard();
        auto& hooks = BattleContentHooks::Get();
        // A call without an argument is kept as its bare name, one with an argument as the name, a
        // space and the printed JSON. Expected strings therefore depend on the key order of the
        // argument as well.
        hooks.screen = [this](std::string_view call, const SocketJSONObject::Ptr& arg) {
            calls.push_back(std::string(call) + (arg ? " " + arg->Print() : ""));
        };
        // Names have to match exactly, and an empty list means that every screen counts as closed.
        hooks.isOpen = [this](std::string_view screen) {
            return std::find(open.begin(), open.end(), std::string(screen)) != open.end();
        };
        // Keeps the popup's type number and its text, for example "0 " followed by the message.
        // The button callbacks are dropped, so no test goes on to what a pressed button would do.
        SocketHooks::Get().commonPopup = [this](bool, std::function<void()>, std::function<void()>,
                                                EUtil::COMMONPOPUP_TYPE type, const std::string& desc,
                                                EUtil::COMMONPOPUP_NOTI_TYPE) {
            boxes.push_back(std::to_string(static_cast<int>(type)) + " " + desc);
        };
    }

    // Looks up the handler registered for the event and calls it directly, so an event nobody
    // registered fails with its name. The assertion leaves this helper alone, and the test body
    // goes on after it.
    void Deliver(const std::string& event, const std::string& json) {
        const SocketEvents::Registration* r = SocketEvents::Find(event);
        ASSERT_NE(r, nullptr) << event;
        r->handler(*manager, Reply(event, json));
    }
    std::vector<std::string> Emits() const { return KeptEmits("null"); }
    // Puts the player into a guild by way of a real "guild:info" reply. The id is set first,
    // because the handler compares it with the reply's id to tell the own guild from another one.
    // The member count follows the rows given, so two rows send "memberNum":2. The reply can leave
    // screen calls behind, which is why tests clear calls afterwards.
    void OwnGuild(int id, std::initializer_list<std::string> members) {
        std::string list;
        for (const auto& m : members) list += (list.empty() ? "" : ",") + m;
        t->Userinfo->guildId = id;
        Deliver("guild:info", R"({"res":0,"data":{"guild":{"base":)" + Base(id, static_cast<int>(members.size())) +
                                  R"(,"members":[)" + list + "]}}}");
    }

    ChatManager* chat = nullptr;
    // Screen calls and popups, each in the order they were made; several tests compare the whole
    // list, so an extra call fails them too.
    std::vector<std::string> calls, boxes;
};

TEST_F(GuildRequestsTest, RequestsCarryTheirKeysInWireOrder) {
    GuildRequests::SendGuildCreate(*manager, "N", 2, 3, EUtil::GuildJoinType::GUILD_LEADER_AGREEMENT,
                                   EUtil::GuildJoinRestriction::Coliseum, 500, "hi", "");
    // This id is 2^53 + 1, the first whole number a double cannot hold. Had it passed through one,
    // the payload would end in 992 instead of 993.
    GuildRequests::SendGuildMemberTypeChange(*manager, 9007199254740993, EUtil::GuildMemberType::VICE_LEADER);
    // Fills three slots from the loop number: slot 2 gets item type 2, item id 12 and amount 200.
    // The expected payload lists them in the same order.
    std::vector<std::shared_ptr<qoDB::GuildDonationInfo>> slots;
    for (int i = 1; i <= 3; ++i) {
        slots.push_back(std::make_shared<qoDB::GuildDonationInfo>());
        slots.back()->itemType = static_cast<EUtil::ItemType>(i);
        slots.back()->itemId = 10 + i;
        slots.back()->donationAmount = 100 * i;
        slots.back()->resetCount = 7;  // not sent
    }
    GuildRequests::SendGuildDonation(*manager, slots);
    // The user id is no argument of these calls: it is taken from the signed-in player for the
    // creation and the rank change, and the donation goes without it. The enums travel as numbers,
    // here 1 for the leader's agreement, 2 for the Coliseum restriction and 1 for the vice leader.
    EXPECT_EQ(Emits(), (std::vector<std::string>{
                           R"(guild:create {"userId":700001,"name":"N","markIcon":2,"markBackground":3,"joinMethod":1,)"
                           R"("joinRestriction":2,"joinRestrictionValue":500,"introduce":"hi","notice":""})",
                           R"(guild:memberTypeChange {"userId":700001,"changeUserId":9007199254740993,"type":1})",
                           R"(guild:donation {"donations":[{"itemType":1,"itemId":11,"amount":100},)"
                           R"({"itemType":2,"itemId":12,"amount":200},{"itemType":3,"itemId":13,"amount":300}]})"}));
    // The rank asked for stays in the request state after sending.
    EXPECT_EQ(GuildRequests::State().gmType, EUtil::GuildMemberType::VICE_LEADER);
}

// A player whose user id needs more than 32 bits finds themself in their own guild, and the
// guild's master id and the attendance lists keep such ids whole.
TEST_F(GuildRequestsTest, UserIdsAboveThirtyTwoBitsKeepThePlayerInTheirGuild) {
    // Cut to 32 bits this id would become 1, and as a double it would end in 992, so either loss
    // shows up in the comparisons below.
    constexpr int64_t kBig = 9007199254740993;  // 2^53 + 1
    SignIn(kBig);
    std::string base = Base(301);
    // The 16 is the exact length of the text being replaced, quotes, colon and digit included.
    // Another length would leave a stray character or eat the comma after it and break the JSON.
    base.replace(base.find(R"("masterUserId":1)"), 16, R"("masterUserId":9007199254740993)");
    t->Userinfo->guildId = 301;
    // The second row has another rank, so LEADER can come out below only if the player's row was
    // found by the full id.
    Deliver("guild:info", R"({"res":0,"data":{"guild":{"base":)" + base + R"(,"members":[)" + Member(kBig, 0) + "," +
                              Member(5, 2) + "]}}}");
    ASSERT_TRUE(t->MyGuild && t->MyGuild->gBase);
    EXPECT_EQ(t->MyGuild->gBase->masterUserId, kBig);
    ASSERT_TRUE(t->GetGuildMyState());
    EXPECT_EQ(t->MyGuildMemberType, EUtil::GuildMemberType::LEADER);
    // "extra0" is yesterday's attendance and "extra1" today's. Both are sent, since a reply
    // lacking one of them is not stored.
    const std::string lists = R"("extra0":{"score":1,"members":[{"userId":9007199254740993,"name":"a","level":3,"portrait":1}]},)"
                              R"("extra1":{"score":0,"members":[]})";
    GuildRequests::SendAttendanceExtraConfirm(*manager);
    Deliver("guild:attendanceExtraConfirm", R"({"res":0,"data":{"extraStatus":0,)" + lists + "}}");
    ASSERT_TRUE(t->HistoryYesterdayGuild);
    ASSERT_EQ(t->HistoryYesterdayGuild->memlist.size(), 1u);
    EXPECT_EQ(t->HistoryYesterdayGuild->memlist[0]->userId, kBig);
}

// The page handed on is the reply's page less one when it brings no guilds, with zero as the
// floor: 3 gives 2, 2 gives 1 and 0 stays 0. A null guilds entry in the table leaves the key out
// of the reply, which has to act like an empty array.
TEST_F(GuildRequestsTest, AnEmptySearchPageHandsOnThePageBeforeItNeverBelowZero) {
    open = {"UIGuildsearchMainPopup"};
    struct Case {
        int page;
        const char* guilds;
        int handed;
        bool list;
    } cases[] = {{0, "[]", 0, false}, {3, "[]", 2, false}, {3, nullptr, 2, false}, {2, nullptr, 1, false}};
    for (const auto& c : cases) {
        calls.clear();
        const std::string guilds = c.guilds ? std::string(R"(,"guilds":)") + c.guilds : std::string();
        Deliver("guild:searchByName", R"({"res":0,"data":{"page":)" + std::to_string(c.page) + guilds + "}}");
        EXPECT_EQ(GuildRequests::State().page, c.handed) << c.page;
        // An empty array is stored as no list at all, so code reading the state has to test for a
        // value before using it.
        EXPECT_EQ(GuildRequests::State().guilds.has_value(), c.list);
        // Comparing the whole list proves that the screen is refreshed once per reply, and with
        // the lowered page.
        EXPECT_EQ(calls, std::vector<std::string>{"UIGuildsearchMainPopup.ReFreshDate {\"page\":" +
                                                  std::to_string(c.handed) + "}"});
    }
    // A page that does bring guilds keeps its own number, 1 here, and the search by master name
    // fills the same state as the search by name.
    Deliver("guild:searchByMasterName", R"({"res":0,"data":{"page":1,"guilds":[)" + Base(5) + "]}}");
    ASSERT_TRUE(GuildRequests::State().guilds.has_value());
    EXPECT_EQ(GuildRequests::State().page, 1);
}

TEST_F(GuildRequestsTest, OwnGuildInfoWithoutMembersKeepsTheMembersAndTheRank) {
    // The player's row has type 1, so the rank starts as vice leader. A handler that reset the
    // rank on a reply without members would be caught by this, as it would not with a default
    // rank.
    OwnGuild(301, {Member(kPlayer, 1), Member(2, 0)});
    ASSERT_TRUE(t->MyGuild);
    EXPECT_EQ(t->MyGuildMemberType, EUtil::GuildMemberType::VICE_LEADER);
    EXPECT_EQ(t->Userinfo->guildMark, 3);
    // This reply has a base but no "members" key. A handler that took the absent key for an empty
    // list would wipe both rows, and with them the player's own row.
    Deliver("guild:info", R"({"res":0,"data":{"guild":{"base":)" + Base(301) + "}}}");
    EXPECT_EQ(t->MyGuild->guildmemlist.size(), 2u);
    EXPECT_EQ(t->MyGuildMemberType, EUtil::GuildMemberType::VICE_LEADER);
    // Another guild goes to TempGuild and leaves the rank alone.
    Deliver("guild:info", R"({"res":0,"data":{"guild":{"base":)" + Base(777) + R"(,"members":[)" + Member(kPlayer, 2) + "]}}}");
    ASSERT_TRUE(t->TempGuild && t->TempGuild->gBase);
    // The other guild's reply lists the player as a plain member. Had it been taken for the own
    // guild, the id would read 777 and the rank MEMBER.
    EXPECT_EQ(t->TempGuild->gBase->id, 777);
    EXPECT_EQ(t->MyGuild->gBase->id, 301);
    EXPECT_EQ(t->MyGuildMemberType, EUtil::GuildMemberType::VICE_LEADER);
}

// Only the finished seasons' rewards are the player's on entering; the match results only show theirs.
TEST_F(GuildRequestsTest, GuildInfoCreditsEveryFinishedSeasonsRewardsAndNoMatchResults) {
    const auto gold = [this] { return t->Userinfo->GetCurrencyCount(EUtil::CurrencyType::Gold, false); };
    // One reward of item type 1, which is paid out as gold, so each amount can be followed in the
    // player's gold count.
    const auto reward = [](int amount) {
        return R"([{"id":1,"itemId":1,"itemType":1,"freeAmount":)" + std::to_string(amount) +
               R"(,"paidAmount":0,"groupId":0,"isHotevent":false}])";
    };
    const auto season = [&](int id, int amount) {
        return R"({"seasonId":)" + std::to_string(id) + R"(,"rank":1,"totalPoint":0,"totalScore":0,"rewards":)" +
               reward(amount) + "}";
    };
    // A match result carries its rewards in the same form as a season's, so the form alone does
    // not tell the handler what to pay.
    const auto match = [&](int amount) {
        return R"({"seasonId":3,"matchNo":1,"matchs":[],"rewards":)" + reward(amount) + "}";
    };
    t->Userinfo->guildId = 301;
    const int32_t before = gold();
    // The amounts are chosen so that any wrong payment shows: the two seasons give 100 + 200 =
    // 300, while the match results would add 5000 and 7000. Paying only one season would also miss
    // the expected sum.
    Deliver("guild:info", R"({"res":0,"data":{"guild":{"base":)" + Base(301) + R"(},"preResults":[)" + match(5000) +
                              R"(],"curResults":[)" + match(7000) + R"(],"seasonResults":[)" + season(1, 100) + "," +
                              season(2, 200) + "]}}");
    EXPECT_EQ(gold(), before + 300);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), std::string(R"(UIGuildMainPopup.Open {"beforeContents":1000})")), 1);
    // The match results are kept in the state for showing, though nothing of them was credited.
    EXPECT_EQ(GuildRequests::State().preResults.size(), 1u);
    EXPECT_EQ(GuildRequests::State().seasonResults.size(), 2u);
}

// An invitation mail for the player's own guild fills both guilds and opens the invitation card.
TEST_F(GuildRequestsTest, AnInvitationForTheOwnGuildFillsBothGuildsAndOpensTheJoinCard) {
    t->Userinfo->guildId = 301;
    // The reply itself carries no sign of an invitation. What this request leaves in the state
    // sends the next "guild:info" reply down the invitation path, so it has to be sent before the
    // delivery.
    GuildRequests::SendGuildInfo(*manager, 301, false, true, EUtil::UserContents::NoContents);
    open = {"UIGuildsearchMainPopup"};
    Deliver("guild:info", R"({"res":0,"data":{"guild":{"base":)" + Base(301) + R"(,"members":[)" + Member(kPlayer, 2) + "]}}}");
    ASSERT_TRUE(t->MyGuild && t->MyGuild->gBase && t->TempGuild && t->TempGuild->gBase);
    EXPECT_EQ(t->MyGuild->gBase->id, 301);
    // This compares the pointers: both guilds share one base object, so a change made through one
    // is seen through the other.
    EXPECT_EQ(t->TempGuild->gBase, t->MyGuild->gBase);
    EXPECT_EQ(t->MyGuildMemberType, EUtil::GuildMemberType::MEMBER);
    // The search screen stays: only a reply outside the mail closes it.
    EXPECT_EQ(calls, (std::vector<std::string>{"UIGuildJoinPopup.OpenInvitation"}));
}

TEST_F(GuildRequestsTest, TheRejoinWaitShowsHoursOrTheMinutePartCutToTwoDecimals) {
    TextStore::ResetForTests();
    // Gives both texts the same wording in every table language, so the result does not depend on
    // the language in force. The words "hours" and "part" show which of the two texts was picked.
    TextStore::SetBuiltInLoader([] {
        const auto n = TextStore::TableLanguages().size();
        return TextStore::BuiltInTexts{TextStore::TableLanguages(),
                                       {{"Txt_Guild_Join_Timeremain", std::vector<std::string>(n, "hours {0}")},
                                        {"Txt_Guild_Join_Timeremain_minute", std::vector<std::string>(n, "part {0}")}}};
    });
    // Resets the text store when the test ends, also when an assertion returns early, so these
    // short texts do not reach other tests.
    struct Reset {
        ~Reset() { TextStore::ResetForTests(); }
    } reset;
    // From 1.0 upwards the whole part is shown, so 2.5 gives 2. Below that the digits after the
    // decimal point are shown, cut and not rounded: 0.999 gives 99. A leading zero stays, as in 05
    // for 0.05, no zero is added behind, as in 3 for 0.3, and plain zero gives 0.
    struct Case {
        double action;
        const char* text;
    } cases[] = {{0.05, "part 05"}, {0.3, "part 3"}, {0.999, "part 99"}, {2.5, "hours 2"}, {1.0, "hours 1"}, {0.0, "part 0"}};
    for (const auto& c : cases) EXPECT_EQ(GuildRequests::RejoinWaitText(c.action), c.text) << c.action;

    // The join reply: the spinner goes, the wait shows in a box with no button kind, nothing else.
    Deliver("guild:join", R"({"res":1176,"action":0.05,"data":{}})");
    // The size is asserted before the element is read. The leading "0 " of the entry is the
    // popup's type number.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].substr(0, 2), "0 ");
    // A refused join sends no follow-up request and leaves the player without a guild.
    EXPECT_TRUE(Emits().empty());
    EXPECT_EQ(t->Userinfo->guildId, 0);
}

TEST_F(GuildRequestsTest, AJoinAtOnceAsksForTheGuildAndJoinsItsChat) {
    // Join type 0 means the player is in at once. The id has to be stored before the follow-up,
    // and the expected order is the guild's data first and then the chat.
    Deliver("guild:join", R"({"res":0,"data":{"guildId":301,"joinType":0}})");
    EXPECT_EQ(t->Userinfo->guildId, 301);
    EXPECT_EQ(Emits(), (std::vector<std::string>{R"(guild:info {"userId":700001,"guildId":301})", "chat:join {}"}));
    // An application that waits for the leader marks the row applied to.
    open = {"UIGuildsearchMainPopup"};
    // Join type 1 is an application. It names guild 302, and the search screen is told to mark
    // that row.
    Deliver("guild:join", R"({"res":0,"data":{"guildId":302,"joinType":1}})");
    EXPECT_EQ(calls.back(), R"(UIGuildsearchMainPopup.SetJoined {"guildId":302,"joined":true})");
}

TEST_F(GuildRequestsTest, LeavingWithAnotherGuildsIdResetsOnlyTheGuildIdAndStillLeads) {
    OwnGuild(301, {Member(kPlayer, 2)});
    open = {"UIGuildMainPopup", "UIGuildSettingPopup"};
    calls.clear();
    // The player's guild is 301 and the reply names 999. The player's id is cleared all the same,
    // but the guild record and rank are dropped only for a matching id.
    Deliver("guild:leave", R"({"res":0,"data":{"guildId":999}})");
    EXPECT_EQ(t->Userinfo->guildId, 0);
    ASSERT_TRUE(t->MyGuild);  // kept, as the server's reply names another guild
    // The record is still there at this point, so having a guild cannot be judged by MyGuild
    // alone.
    EXPECT_FALSE(GuildRequests::HasGuild(*t));
    // The setting screen closes before the main screen, and the order is part of the check.
    // Afterwards the recommended guilds are requested.
    EXPECT_EQ(calls, (std::vector<std::string>{"UIGuildSettingPopup.Close", "UIGuildMainPopup.Close"}));
    EXPECT_EQ(Emits().back(), R"(guild:recommend {"userId":700001})");

    // The first reply set the id to 0, so it is put back for the second case. The record still
    // holds 301, and now the ids agree and the record and rank go.
    t->Userinfo->guildId = 301;
    Deliver("guild:leave", R"({"res":0,"data":{"guildId":301}})");
    EXPECT_FALSE(t->MyGuild);
    EXPECT_EQ(t->MyGuildMemberType, EUtil::GuildMemberType::EMPTY);
}

TEST_F(GuildRequestsTest, ExpellingTheLastCountedMemberLeavesTheCountAtZero) {
    OwnGuild(301, {Member(kPlayer, 0), Member(5, 2)});
    // Forces the count to 0 while two rows remain, so that a plain subtraction would give -1. The
    // row of user 5 is still removed, which leaves one.
    t->MyGuild->gBase->memberNum = 0;
    Deliver("guild:dismiss", R"({"res":0,"data":{"dismissUserId":5}})");
    EXPECT_EQ(t->MyGuild->gBase->memberNum, 0);
    EXPECT_EQ(t->MyGuild->guildmemlist.size(), 1u);
}

TEST_F(GuildRequestsTest, HandingOverTheLeadershipMakesThePlayerAMemberLocally) {
    OwnGuild(301, {Member(kPlayer, 0), Member(5, 2)});
    // Sent before the reply so that the request state holds the rank asked for, as it does in
    // play.
    GuildRequests::SendGuildMemberTypeChange(*manager, 5, EUtil::GuildMemberType::LEADER);
    open = {"UIGuildMemberSettingCorrectPopup"};
    calls.clear();
    Deliver("guild:memberTypeChange", R"({"res":0,"data":{"changeUserId":5,"type":0}})");
    // The player steps down to member, not to vice leader. The rank is changed in two places, the
    // player's own field and the player's row, and both have to agree.
    EXPECT_EQ(t->MyGuildMemberType, EUtil::GuildMemberType::MEMBER);
    EXPECT_EQ(t->GetGuildMyState()->type, EUtil::GuildMemberType::MEMBER);
    EXPECT_EQ(t->MyGuild->guildmemlist[1]->type, EUtil::GuildMemberType::LEADER);
    // The reply carries type 0, the new leader's rank, while the screen is given 2, the value of
    // MEMBER. The rank is set before the screen is built again.
    EXPECT_EQ(calls, (std::vector<std::string>{R"(UIGuildMemberSettingCorrectPopup.SetMType {"type":2})",
                                               "UIGuildMemberSettingCorrectPopup.InitSetting"}));
    EXPECT_EQ(std::count_if(manager->savedEmits.begin(), manager->savedEmits.end(),
                            [](const auto& s) { return s.ev == "guild:info"; }),
              0);  // the rank changes without a new "guild:info"
}

TEST_F(GuildRequestsTest, GuildLinesReachTheOpenGuildScreensAndBlockedSendersAreDropped) {
    const std::string guildLine = R"({"type":32,"dt":"2024-05-01 00:00:00","info":{"userId":5,"nickName":"n","exp":1,)"
                                  R"("portrait":2,"guildId":3,"guildName":"g","guildmarkIcon":4,"guildmarkBackground":5,"message":"hi"}})";
    // With no screen open the line is still filed, so it is there when a guild screen opens later.
    Deliver("chat:message", R"({"res":0,"data":)" + guildLine + "}");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(chat->Guild_Chat().chatList->size(), 1u);
    open = {"UIGuildMainPopup", "UIGuildWarChatPopup", "UIChat_Popup"};
    Deliver("chat:message", R"({"res":0,"data":)" + guildLine + "}");
    ASSERT_EQ(calls.size(), 2u);  // both guild screens, never the chat screen
    // Searching from position 0 tests for a prefix, so only the receiver is checked and not the
    // printed message.
    EXPECT_EQ(calls[0].rfind("UIGuildMainPopup.AddMessage ", 0), 0u);
    EXPECT_EQ(calls[1].rfind("UIGuildWarChatPopup.AddMessage ", 0), 0u);
    EXPECT_EQ(chat->Guild_Chat().chatList->size(), 2u);

    open.clear();
    // Asserted, because the drops below would prove nothing if the block list had not been taken.
    ASSERT_TRUE(chat->SetBlockUsers(SocketJSONObject::Create(
        R"([{"userId":6,"nickName":"b","exp":1,"portrait":1,"guildId":0,"guildName":""}])")));
    // The blocked player's fields, shared by a world line of type 11 and a whisper of type 70, so
    // both kinds are tested with the same sender.
    const std::string sender = R"("userId":6,"nickName":"b","exp":1,"portrait":2,"guildId":0,"guildName":"",)"
                               R"("guildmarkIcon":0,"guildmarkBackground":0)";
    calls.clear();
    Deliver("chat:message", R"({"res":0,"data":{"type":11,"dt":"2024-05-01 00:00:00","info":{)" + sender +
                                R"(,"message":"spam"}}})");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(chat->Normal_Chat().chatList->empty());
    // A blocked player's whisper is dropped too.
    Deliver("chat:message", R"({"res":0,"data":{"type":70,"dt":"2024-05-01 00:00:00","info":{"targetId":6,)" + sender +
                                R"(,"message":"psst"}}})");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(chat->Private_Chat().empty());
    // Another player's whisper arrives and reaches the chat screen's receiver.
    Deliver("chat:message", R"({"res":0,"data":{"type":70,"dt":"2024-05-01 00:00:00","info":{"targetId":7,)"
                            R"("userId":7,"nickName":"f","exp":1,"portrait":2,"guildId":0,"guildName":"",)"
                            R"("guildmarkIcon":0,"guildmarkBackground":0,"message":"hi"}}})");
    ASSERT_EQ(chat->Private_Chat().size(), 1u);
    // No screen is open here, yet the whisper is still handed to the chat screen. Guild lines
    // differ: they go to screens that are open.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind("UIChat_Popup.Message ", 0), 0u);
}

TEST_F(GuildRequestsTest, AFailedChatPushGoesToTheErrorHandlingAndFilesNothing) {
    // The data is complete and would be filed with a result of 0, so the empty chat list below
    // comes from the result code alone.
    Deliver("chat:message", R"({"res":1,"data":{"type":11,"dt":"2024-05-01 00:00:00","info":{"userId":5,)"
                            R"("nickName":"n","exp":1,"portrait":2,"guildId":0,"guildName":"","guildmarkIcon":0,)"
                            R"("guildmarkBackground":0,"message":"hi"}}})");
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(chat->Normal_Chat().chatList->empty());
    EXPECT_TRUE(calls.empty());
    Deliver("chat:message", R"({"res":0})");  // no data: ignored
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(chat->Normal_Chat().chatList->empty());
}

// The search and conversation replies: nobody found (no "searchs", null, or an id of 0) and a
// blocked player each toast; a found player is filed, and the open chat screen switches to them.
TEST_F(GuildRequestsTest, ThePlayerSearchFilesTheFoundConversationAndToastsTheRest) {
    // Each key gets its own name as its text, in every language, so a toast shows directly which
    // message was chosen.
    TextStore::EnsureLoaded();
    std::unordered_map<std::string, std::vector<std::string>> d;
    for (const char* k : {"Txt_Notice_Nothing_User_SearchWord", "Txt_Notice_Whisper_Is_Impossible"})
        d[k] = std::vector<std::string>(TextStore::TableLanguages().size(), k);
    TextStore::Install(std::move(d));
    TextStore::SetLanguage("English");
    std::vector<std::string> toasts;
    // The hook refers to a list local to this test, so it is emptied again at the end.
    SocketRequestHooks::Get().toast = [&](const std::string& s) { toasts.push_back(s); };
    ASSERT_TRUE(chat->SetBlockUsers(SocketJSONObject::Create(
        R"([{"userId":6,"nickName":"b","exp":1,"portrait":1,"guildId":0,"guildName":""}])")));
    // Builds the player part of a search reply. An id of 0 stands for nobody found, even though
    // the rest is filled in.
    auto user = [](int64_t id) {
        return R"({"userId":)" + std::to_string(id) + R"(,"name":"u","exp":1,"portrait":1,"guildName":"",)"
               R"("guildmarkIcon":0,"guildmarkBackground":0})";
    };
    // A line without an "info" is left out of the conversation; the others keep their order.
    const std::string messages =
        R"([{"type":70,"dt":"2024-05-01 00:00:00","info":{"targetId":9,"userId":9,"nickName":"u","exp":1,)"
        R"("portrait":1,"guildId":0,"guildName":"","guildmarkIcon":0,"guildmarkBackground":0,"message":"a"}},)"
        R"({"type":70,"dt":"2024-05-01 00:00:01"},)"
        R"({"type":70,"dt":"2024-05-01 00:00:02","info":{"targetId":9,"userId":700001,"nickName":"me","exp":1,)"
        R"("portrait":1,"guildId":0,"guildName":"","guildmarkIcon":0,"guildmarkBackground":0,"message":"b"}}])";
    for (const char* data : {R"({})", R"({"searchs":null})"}) Deliver("chat:searchName", R"({"res":0,"data":)" + std::string(data) + "}");
    Deliver("chat:searchName", R"({"res":0,"data":{"searchs":{"user":)" + user(0) + R"(,"messages":[]}}})");
    Deliver("chat:searchName", R"({"res":0,"data":{"searchs":{"user":)" + user(6) + R"(,"messages":[]}}})");
    // The toasts in the order of the replies: no "searchs", null, id 0, and then the blocked
    // player 6, who was found but cannot be written to.
    EXPECT_EQ(toasts, (std::vector<std::string>{"Txt_Notice_Nothing_User_SearchWord", "Txt_Notice_Nothing_User_SearchWord",
                                                "Txt_Notice_Nothing_User_SearchWord", "Txt_Notice_Whisper_Is_Impossible"}));
    EXPECT_TRUE(chat->Private_Chat().empty());

    Deliver("chat:searchName", R"({"res":0,"data":{"searchs":{"user":)" + user(8) + R"(,"messages":[]}}})");
    EXPECT_EQ(chat->Private_Chat().size(), 1u);
    EXPECT_TRUE(calls.empty());  // the chat screen is closed: only filed
    open = {"UIChat_Popup"};
    Deliver("chat:searchName", R"({"res":0,"data":{"searchs":{"user":)" + user(9) + R"(,"messages":)" + messages + "}}}");
    ASSERT_EQ(chat->Private_Chat().size(), 2u);
    // Player 8 was filed first and player 9 now stands in front, so the conversation found last
    // leads the list.
    const ChatChannelInfo& found = chat->Private_Chat().front();
    EXPECT_EQ(found.userData->userId, 9);
    // Three lines were sent, and the middle one has no "info", so two remain: the other player's
    // "a" and the player's own "b".
    ASSERT_EQ(found.chatList->size(), 2u);
    EXPECT_EQ(found.chatList->front().info.pUser.message, "a");
    EXPECT_EQ(found.chatList->back().info.pUser.message, "b");
    // The search panel closes before the conversation opens. The screen is given the id alone and
    // has to find the filed conversation by it, so filing has to come first.
    EXPECT_EQ(calls, (std::vector<std::string>{"UIChat_Popup.OnClose_UserSearch", R"(UIChat_Popup.OpenPrivate {"id":9})"}));
    EXPECT_EQ(toasts.size(), 4u);
    SocketRequestHooks::Get().toast = nullptr;
    TextStore::ResetForTests();
}

// The maintenance text: entry 0 for a Korean player, entry 1 for every other language; with no
// language stored the device's counts.
TEST_F(GuildRequestsTest, TheMaintenanceTextFollowsThePlayersLanguage) {
    using L = engine::SystemLanguage;
    // The device language is shared by the whole process, so it is kept here and put back after
    // the loop.
    const L device = engine::Device::systemLanguage();
    std::vector<std::string> shown;
    Prompts::Get().announcement = [&](const std::string& s) { shown.push_back(s); };
    const std::string push = R"({"data":{"startTime":"2024-05-01 00:00:00","endTime":"2024-05-01 02:00:00",)"
                             R"("languageTexts":["ko","en","jp","tw"]}})";
    // Stored and device language differ in the first two cases to show that the stored one wins:
    // Japanese on a Korean device gives "en". The same case shows that the third text is not used
    // for a Japanese player.
    struct Case {
        std::optional<L> stored;
        L device;
        const char* text;
    } cases[] = {{L::Japanese, L::Korean, "en"}, {L::Korean, L::English, "ko"}, {std::nullopt, L::English, "en"},
                 {std::nullopt, L::Korean, "ko"}};
    for (const auto& c : cases) {
        shown.clear();
        engine::Device::SetSystemLanguage(c.device);
        // Without a stored language the key is deleted, not left alone, because the case before
        // may have written one.
        if (c.stored)
            CFunc::SetLocalMemoryInt(LocalSettingKeys::UserLanguage, static_cast<int32_t>(*c.stored));
        else
            engine::PlayerPrefs::DeleteKey(LocalSettingKeys::UserLanguage);
        Deliver("lobby:maintenanceNfy", push);
        EXPECT_EQ(shown, std::vector<std::string>{c.text}) << c.text;
    }
    engine::Device::SetSystemLanguage(device);
    Prompts::Get().announcement = nullptr;
}

TEST_F(GuildRequestsTest, AChannelAlertIsFollowedByTheFilterLineOneSecondLater) {
    Deliver("chat:message",
            R"({"res":0,"data":{"type":10,"dt":"2024-05-01 00:00:10","info":{"state":1,"channel":"ch-3"}}})");
    // One push files two lines, the alert and then the filter notice. The notice's time is the
    // alert's plus one second, 10 to 11, which keeps it behind the alert when the times are
    // compared.
    const auto& world = *chat->Normal_Chat().chatList;
    ASSERT_EQ(world.size(), 2u);
    EXPECT_EQ(world.front().type, EUtil::ChatMessageType::CHANNEL_ALERT);
    EXPECT_EQ(world.back().type, EUtil::ChatMessageType::CHAT_NOTICE_FILTER);
    EXPECT_EQ(world.back().dt, base::DateTime(2024, 5, 1, 0, 0, 11));
}

// The three seconds count from the second share, made at 1, and the end is included: a third at
// 4.0 is exactly 3 later and bans, at 4.5 it is 3.5 later and does not. Measured from the first
// share, 4.0 would already be too late.
TEST_F(GuildRequestsTest, TheThirdShareWithinThreeSecondsOfTheSecondStartsTheBan) {
    struct Case {
        float third;  // the clock of the third share; the first two at 0 and 1
        bool ban;
    } cases[] = {{2.0f, true}, {4.0f, true}, {4.5f, false}};
    for (const auto& c : cases) {
        ChatRequests::ResetShareGuard();
        EXPECT_FALSE(ChatRequests::CountShare(11, 0.0f));
        EXPECT_FALSE(ChatRequests::CountShare(11, 1.0f));
        EXPECT_EQ(ChatRequests::CountShare(11, c.third), c.ban) << c.third;
    }
    // Another piece between resets the count.
    ChatRequests::ResetShareGuard();
    // Two shares of 11, then two of 12, all within 1.5 seconds. Counted together the last would be
    // past the limit, but the change to 12 starts over and it is the second of its kind.
    ChatRequests::CountShare(11, 0.0f);
    ChatRequests::CountShare(11, 0.5f);
    ChatRequests::CountShare(12, 1.0f);
    EXPECT_FALSE(ChatRequests::CountShare(12, 1.5f));
}

// The guard stands alone and needs no player. Count notes a typed line and whether it repeats the
// one before, and Step moves the time on and answers whether the ban starts.
TEST(ChatRepeatGuardTest, FramesBetweenTypedLinesOpenAndCloseTheWindow) {
    struct Case {
        float pause;  // the frame time between the second and the third line
        bool ban;
    } cases[] = {{0.5f, true}, {2.9f, true}, {3.2f, false}};
    // The pause is spent while the window is open: 2.9 plus the last frame of 0.016 still lies
    // inside it, while 3.2 outlasts it and the third line brings no ban.
    for (const auto& c : cases) {
        ChatRepeatGuard guard;
        guard.Count(false);  // the first line
        EXPECT_FALSE(guard.Step(0.1f));
        guard.Count(true);  // the second, the same: the window opens
        EXPECT_FALSE(guard.Step(c.pause));
        guard.Count(true);  // the third
        EXPECT_EQ(guard.Step(0.016f), c.ban) << c.pause;
        // After a ban the window has to be closed. Where no ban is expected the condition is false
        // in any case, so this line checks nothing there.
        EXPECT_FALSE(guard.WindowOpen() && c.ban);
    }
}

// The push carries all that is stored, and the name is kept as sent, with its "[b]" left in.
// Unlike the reply to a join at once, it sends no request for the guild or its chat.
TEST_F(GuildRequestsTest, TheAcceptedApplicationPushStoresTheGuildOnly) {
    Deliver("guild:joinAcceptNfy",
            R"({"res":0,"data":{"guildId":44,"guildMarkIcon":5,"guildMarkBackground":6,"guildName":"[b]X"}})");
    EXPECT_EQ(t->Userinfo->guildId, 44);
    EXPECT_EQ(t->Userinfo->guildBg, 6);
    EXPECT_EQ(t->Userinfo->guildName, "[b]X");
    EXPECT_TRUE(Emits().empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(GuildRequestsTest, TheSentFriendRequestsReplyReadsItsCountersOnlyWhenPresent) {
    const std::string hope = R"({"user":{"userId":9,"name":"h","exp":1,"portrait":1,"online":0,)"
                             R"("loginDatetime":"2024-05-01 00:00:00","guildName":"","guildmarkIcon":0,"guildmarkBackground":0}})";
    // Starts from a count that neither reply contains, so a kept value can be told from one that
    // was reset or read.
    t->SendFriendCount = 4;
    Deliver("friend:hopeList", R"({"res":0,"data":{"hopes":[)" + hope + "]}}");
    ASSERT_EQ(t->my_RequestFriends.size(), 1u);
    EXPECT_EQ(t->SendFriendCount, 4);
    // The counter takes "hopeCount", 2, and not "totalHopeCount", 1. With no "hopes" key the
    // stored list is left as it was and not emptied.
    Deliver("friend:hopeList",
            R"({"res":0,"data":{"info":{"hopeCount":2,"deleteCount":0,"pointSend":0,"pointTake":0,"totalMemberCount":0,)"
            R"("totalHopeCount":1}}})");
    EXPECT_EQ(t->SendFriendCount, 2);
    EXPECT_EQ(t->my_RequestFriends.size(), 1u);  // no "hopes": the list stays
}

TEST_F(GuildRequestsTest, AnAnsweredFriendRequestToastsTheNameByTheAnswerSent) {
    TextStore::EnsureLoaded();
    std::unordered_map<std::string, std::vector<std::string>> d;
    for (const auto& [k, v] : {std::pair<std::string, std::string>{"Txt_Notice_Popup_Add_Friends", "{0} is a friend"},
                               {"Txt_Notice_Popup_Reject_Friends_Request", "{0} refused"}})
        d[k] = std::vector<std::string>(TextStore::TableLanguages().size(), v);
    TextStore::Install(std::move(d));
    TextStore::SetLanguage("English");
    std::vector<std::string> toasts;
    SocketRequestHooks::Get().toast = [&](const std::string& s) { toasts.push_back(s); };
    // The replies carry empty data, so both the name and the choice of text come from the request
    // sent just before. Here 2 accepts and -1 refuses, and each request gets its reply before the
    // next is sent.
    FriendRequests::SendFriendConfirm(*manager, 9, "Mira", 2);
    Deliver("friend:confirm", R"({"res":0,"data":{}})");
    FriendRequests::SendFriendConfirm(*manager, 10, "Olaf", -1);
    Deliver("friend:confirm", R"({"res":0,"data":{}})");
    SocketRequestHooks::Get().toast = nullptr;
    TextStore::ResetForTests();
    EXPECT_EQ(toasts, (std::vector<std::string>{"Mira is a friend", "Olaf refused"}));
}

TEST_F(GuildRequestsTest, TheAttendanceExtrasStoreTheHistoriesAndStatusOrNothingWhenAHistoryIsMissing) {
    // The claim writes its points into the own guild's base, so the player needs a guild first.
    // Its point starts at 120.
    OwnGuild(301, {Member(kPlayer, 2), Member(2, 0)});
    open = {"UIGuildAttendancePopup", "UIGuildAttendanceYesterdayPopup", "UIGuildMainPopup"};
    calls.clear();
    GuildRequests::SendAttendanceExtraConfirm(*manager);
    GuildRequests::SendAttendanceExtraReward(*manager);
    EXPECT_EQ(Emits(), (std::vector<std::string>{"guild:attendanceExtraConfirm {}", "guild:attendanceExtraReward {}"}));
    const std::string lists = R"("extra0":{"score":2,"members":[{"userId":2,"name":"a","level":3,"portrait":1},)"
                              R"({"userId":3,"name":"b","level":4,"portrait":1}]},"extra1":{"score":1,"members":[]})";
    Deliver("guild:attendanceExtraConfirm", R"({"res":0,"data":{"extraStatus":0,)" + lists + "}}");
    ASSERT_TRUE(t->HistoryYesterdayGuild && t->HistoryTodayGuild);
    EXPECT_EQ(t->HistoryYesterdayGuild->Scere, 2);
    EXPECT_EQ(t->HistoryYesterdayGuild->memlist.size(), 2u);
    EXPECT_EQ(t->HistoryTodayGuild->Scere, 1);
    // The confirm leaves the yesterday screen alone; the claim refreshes it first.
    EXPECT_EQ(calls, (std::vector<std::string>{R"(UIGuildAttendancePopup.ReInit {"extraStatus":0})", "UIGuildMainPopup.reInit"}));
    calls.clear();
    Deliver("guild:attendanceExtraReward", R"({"res":0,"data":{"extraStatus":1,"guildPoint":150,"rewards":[],)" + lists + "}}");
    // The reply's number replaces the old points. Adding it to the 120 held would give 270.
    EXPECT_EQ(t->MyGuild->gBase->point, 150);
    EXPECT_EQ(calls, (std::vector<std::string>{R"(UIGuildAttendanceYesterdayPopup.reInit {"extraStatus":1})",
                                               R"(UIGuildAttendancePopup.ReInit {"extraStatus":1})", "UIGuildMainPopup.reInit"}));
    // The hub's ask opens the attendance screen with the status, whether or not a screen is open;
    // a refused or unreadable one opens nothing and keeps the lists.
    open.clear();
    calls.clear();
    GuildRequests::SendAttendanceExtraInfo(*manager);
    EXPECT_EQ(Emits().back(), "guild:attendanceExtraInfo {}");
    // Two replies that must change nothing: one refused by its result code, one accepted but
    // without "extra0".
    Deliver("guild:attendanceExtraInfo", R"({"res":7,"data":{}})");
    Deliver("guild:attendanceExtraInfo", R"({"res":0,"data":{"extraStatus":0,"extra1":{"score":0,"members":[]}}})");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(t->HistoryYesterdayGuild->Scere, 2);
    Deliver("guild:attendanceExtraInfo", R"({"res":0,"data":{"extraStatus":0,)" + lists + "}}");
    EXPECT_EQ(calls, (std::vector<std::string>{R"(UIGuildAttendancePopup.Open {"extraStatus":0})"}));
    // The screens count as open again, so the absence of calls below is owed to the unreadable
    // reply and not to closed screens.
    open = {"UIGuildAttendancePopup", "UIGuildAttendanceYesterdayPopup", "UIGuildMainPopup"};
    // A claim reply without today's list is unreadable: the points and the lists stay as they were.
    calls.clear();
    Deliver("guild:attendanceExtraReward",
            R"({"res":0,"data":{"extraStatus":1,"guildPoint":999,"rewards":[],"extra0":{"score":0,"members":[]}}})");
    // The reply offers 999 points and a readable list for yesterday. Neither is taken, so the
    // whole reply has to be read before any part of it is stored.
    EXPECT_EQ(t->MyGuild->gBase->point, 150);
    EXPECT_EQ(t->HistoryYesterdayGuild->Scere, 2);
    EXPECT_TRUE(calls.empty());
}

// A slot play is the player's on its start reply, once: with the slot screen closed, or before its
// reels rest; the rested reels only show it. An unreadable reply applies nothing.
TEST_F(GuildRequestsTest, ASlotPlayIsAppliedOnItsReplyOnceAndTheRestedReelsOnlyShowIt) {
    // Keeps all the request hooks and puts them back when the test ends, on an early return too,
    // since the two set below refer to a local list.
    const auto saved = SocketRequestHooks::Get();
    struct Restore {
        SocketRequestHooks saved;
        ~Restore() { SocketRequestHooks::Get() = saved; }
    } restore{saved};
    std::vector<std::string> shown;
    SocketRequestHooks::Get().toast = [&](const std::string& text) { shown.push_back("toast " + text); };
    SocketRequestHooks::Get().openStoreResultItems = [&](const SocketRequestHooks::Items& items, std::shared_ptr<CustomEvent>) {
        shown.push_back("popup " + std::to_string(items.size()));
    };
    const auto gold = [this] { return t->Userinfo->GetCurrencyCount(EUtil::CurrencyType::Gold, false); };
    const auto tickets = [this] { return t->GetUserTicketAmount(8000106); };
    // Builds a start reply. The ticket amount is the number left after the play and is set as it
    // stands, while the optional reward adds 300 gold.
    const auto reply = [](int left, bool rewards) {
        return std::string(R"({"res":0,"data":{"slotResult":{"items":[1,2,1],"sameCount":2},"rewards":[)") +
               (rewards ? R"({"id":1,"itemId":1,"itemType":1,"freeAmount":300,"paidAmount":0,"groupId":0,"isHotevent":false})" : "") +
               R"(],"tickets":[{"id":6,"ticketId":8000106,"amount":)" + std::to_string(left) +
               R"(,"buyCount":0,"resetTime":"2024-05-01 06:00:00"}]}})";
    };
    // One reel or all of them: the same empty payload.
    GuildRequests::SendSlotMachineStart(*manager, 1);
    // The count is not in the payload but is kept on this side: the last one asked for, 999, comes
    // back as "n" when the reels start.
    GuildRequests::SendSlotMachineStart(*manager, 999);
    EXPECT_EQ(Emits(), (std::vector<std::string>{"guild:slotMachineStart {}", "guild:slotMachineStart {}"}));

    // The slot screen closed (left before the reply): the play is applied all the same.
    const int32_t before = gold();
    open = {"UIGuildAttendancePopup"};
    calls.clear();
    Deliver("guild:slotMachineStart", reply(2, true));
    EXPECT_EQ(gold(), before + 300);
    EXPECT_EQ(tickets(), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"UIGuildAttendancePopup.ReInit"}));
    // With the slot screen closed the play is credited without any popup or toast.
    EXPECT_TRUE(shown.empty());

    // The slot screen open: applied on the reply, the reels get the result and the kept data.
    open = {"UISlotMPopup", "UIGuildAttendancePopup"};
    calls.clear();
    Deliver("guild:slotMachineStart", reply(1, true));
    EXPECT_EQ(gold(), before + 600);
    EXPECT_EQ(tickets(), 1);
    // A single call: with the slot screen open the attendance screen is not refreshed yet, as that
    // would give the result away before the reels rest.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind(R"(UISlotMPopup.SlotStart {"n":999,"slotResult":{"items":[1,2,1],"sameCount":2},"data":{)", 0), 0u)
        << calls[0];
    const auto data = SocketJSONObject::Create(std::string_view(reply(1, true)))->GetField("data");
    calls.clear();
    // Stands in for the reels coming to rest, with the data the reply handed to them. It shows the
    // popup and refreshes the attendance screen but credits nothing, so gold stays at 600 above
    // the start and not 900.
    GuildRequests::SlotMachineAfter(data);
    EXPECT_EQ(gold(), before + 600);
    EXPECT_EQ(tickets(), 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"popup 1"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"UIGuildAttendancePopup.ReInit"}));
    // A play without rewards shows its toast; no data shows nothing.
    GuildRequests::SlotMachineAfter(SocketJSONObject::Create(std::string_view(reply(1, false)))->GetField("data"));
    GuildRequests::SlotMachineAfter(nullptr);
    // The list still holds the popup from before. One toast was added for the play without rewards
    // and nothing for the null data.
    EXPECT_EQ(shown, (std::vector<std::string>{"popup 1", "toast " + qoLocalization::Get("Txt_Guild_Slotamachine_Result_Faill")}));

    // Unreadable tickets: nothing is applied and the reels wait for a new tap.
    calls.clear();
    // The tickets are a number where a list is expected, while the 300 gold beside them is
    // readable. That gold must not be paid, so the tickets have to be checked before the rewards
    // are applied.
    Deliver("guild:slotMachineStart",
            R"({"res":0,"data":{"slotResult":{"items":[1,2,1]},"rewards":[{"id":1,"itemId":1,"itemType":1,"freeAmount":300,)"
            R"("paidAmount":0,"groupId":0,"isHotevent":false}],"tickets":5}})");
    EXPECT_EQ(gold(), before + 600);
    EXPECT_EQ(tickets(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"UISlotMPopup.StartRefused"}));
}

}  // namespace

}  // namespace guild_requests_test
