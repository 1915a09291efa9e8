// Guild member, wait-member, base and friend conversions.
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "enums/SocialEnums.h"
#include "state/GuildFriendConversions.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace guild_conversions_test {

using namespace qoDB;

namespace {

// Turns JSON into guild and friend records and checks which keys are required, which have defaults
// and that user ids keep all their bits. The first tests call free functions and look at the
// result; those of GuildStateTest call methods that write into the player state, so that state is
// created first. The id 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold:
// read through floating point it would end in 992.
TEST(GuildConversionsTest, MemberUserIdsAreRead64Bit) {
    auto members =
        ConversionGuildMemberList(*Json(R"([{"userId": 9007199254740993, "name": "m", "portrait": 1,
        "exp": 2, "type": 1, "point": 3, "dailyDonation": 4, "weeklyDonation": 5,
        "lastLogin": "2026-01-01 00:00:00", "joinTime": "2026-01-01 00:00:00",
        "lastAttendance": "2026-01-01 00:00:00", "online": 1, "todayAttendance": 0}])"));
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0]->userId, 9007199254740993LL);
    EXPECT_EQ(members[0]->type, EUtil::GuildMemberType::VICE_LEADER);
    // One entry with only a user id fails the whole list; the other keys are not filled with
    // defaults.
    EXPECT_THROW(ConversionGuildMemberList(*Json(R"([{"userId": 1}])")), RecordParseError);

    auto waiting = ConversionGuildWaitMemberList(*Json(R"([{"userId": 2, "name": "w", "portrait": 1, "exp": 2,
        "registerTime": "2026-01-01 00:00:00"}])"));
    // The JSON holds no such key: the conversion itself marks waiting members as Join.
    EXPECT_EQ(waiting[0]->Type, EUtil::UserFindType::Join);
}

TEST(GuildConversionsTest, GuildBaseOptionalKeys) {
    auto base = ConversionGuildBase(*Json(R"({"id": 5, "name": "n", "masterUserId": 1, "masterName": "m",
        "point": 10, "pointUpdateTime": "2026-01-01 00:00:00", "markIcon": 1, "markBackground": 2,
        "joinMethod": 0, "joinRestriction": 0, "joinRestrictionValue": 0, "introduce": "", "notice": "",
        "memberNum": 3, "battleRegister": 2})"));
    // The donation and the join status are left out of the JSON and take their defaults.
    // "battleRegister" is present, but its 2 does not count as registered.
    EXPECT_EQ(base->donation, 0);
    EXPECT_EQ(base->gType, EUtil::GuildJoinRequestStatusType::NotJoin);
    EXPECT_FALSE(base->battleRegister);
}

TEST(GuildConversionsTest, FriendGiftFlags) {
    // Shared by both documents below, so they differ only in the gift. It holds no guild id, which
    // then reads 0.
    const std::string user = R"("user": {"userId": 9007199254740993, "name": "f", "exp": 1, "portrait": 2,
        "online": 1, "loginDatetime": "2026-01-01 00:00:00", "guildName": "", "guildmarkIcon": 0,
        "guildmarkBackground": 0})";
    // Without a "gift" object both flags are false; its absence is not an error.
    auto noGift = ConversionFriend(*Json("{" + user + "}"));
    EXPECT_FALSE(noGift->send);
    EXPECT_FALSE(noGift->receive);
    EXPECT_EQ(noGift->userId, 9007199254740993LL);
    EXPECT_EQ(noGift->guildId, 0);
    auto gift = ConversionFriend(*Json("{" + user + R"(, "gift": {"send": true, "take": false}})"));
    EXPECT_TRUE(gift->send);
    // The key "take" is what fills the receive flag.
    EXPECT_FALSE(gift->receive);
}

}  // namespace

namespace {

// Gives each test a fresh player state, as the conversions used here store their result in it
// instead of returning it.
class GuildStateTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        mgr::ins().InitMyData();
    }
    qoTables& lt() { return *RPro::LT(); }
};

TEST_F(GuildStateTest, HistoryAndFriendCountersChangeOnlyWhenAllOfItReads) {
    // The first argument picks the target: false fills today's history, true yesterday's.
    lt().ConversionGuildHistoryMember(false, *Json(R"({"score": 4, "members": [{"userId": 1, "level": 2,
        "portrait": 3, "name": "a"}, {"userId": 5, "level": 6, "portrait": 7, "name": "b"}]})"));
    lt().ConversionGuildHistoryMember(false, *Json(R"({"score": 8, "members": [{"userId": 9, "level": 1,
        "portrait": 1, "name": "c"}]})"));
    ASSERT_EQ(lt().HistoryTodayGuild->memlist.size(), 1u);  // the second list only
    EXPECT_EQ(lt().HistoryTodayGuild->Scere, 8);
    EXPECT_TRUE(lt().HistoryYesterdayGuild->memlist.empty());
    EXPECT_THROW(
        lt().ConversionGuildHistoryMember(false, *Json(R"({"score": 1, "members": [{"userId": 9}]})")),
        RecordParseError);
    // The failed document had a readable score of 1, but its member lacks a level, a portrait and
    // a name. The score is still 8, so nothing may be stored until the whole document has been
    // read.
    EXPECT_EQ(lt().HistoryTodayGuild->Scere, 8);
    EXPECT_EQ(lt().HistoryTodayGuild->memlist[0]->name, "c");
    // A member whose user id needs more than 32 bits is listed like any other.
    lt().ConversionGuildHistoryMember(true, *Json(R"({"score": 2, "members": [{"userId": 9007199254740993,
        "level": 1, "portrait": 1, "name": "d"}]})"));
    ASSERT_EQ(lt().HistoryYesterdayGuild->memlist.size(), 1u);
    EXPECT_EQ(lt().HistoryYesterdayGuild->memlist[0]->userId, 9007199254740993LL);

    lt().ConvetsionFriendSystem(*Json(R"({"hopeCount": 1, "deleteCount": 2, "pointSend": 3, "pointTake": 4,
        "totalMemberCount": 5, "totalHopeCount": 6})"));
    // Keys and fields are named differently: "pointTake" goes to ReceiveFriendCoinCount and
    // "totalHopeCount" to TotalFriendSendCount.
    EXPECT_EQ(lt().ReceiveFriendCoinCount, 4);
    EXPECT_EQ(lt().TotalFriendSendCount, 6);
    EXPECT_THROW(lt().ConvetsionFriendSystem(*Json(R"({"hopeCount": 9, "deleteCount": 9})")),
                 RecordParseError);
    // Still 1 although the failed document began with a "hopeCount" of 9: the counters change
    // together or not at all.
    EXPECT_EQ(lt().SendFriendCount, 1);
}

TEST_F(GuildStateTest, OwnMembershipGuildAndFriendLookups) {
    // LEADER is merely the starting value. It says nothing about the player until
    // SetGuildMemberType has run.
    EXPECT_EQ(lt().MyGuildMemberType, EUtil::GuildMemberType::LEADER);
    lt().Userinfo->ObjectID = 42;
    lt().SetGuildMemberType();
    EXPECT_EQ(lt().MyGuildMemberType, EUtil::GuildMemberType::EMPTY);  // no members
    auto me = std::make_shared<GuildMember>();
    me->userId = 42;
    me->type = EUtil::GuildMemberType::VICE_LEADER;
    auto other = std::make_shared<GuildMember>();
    other->userId = 7;
    // The player stands second, so the entry has to be found by user id and not by position.
    lt().MyGuild->guildmemlist = {other, me};
    lt().SetGuildMemberType();
    EXPECT_EQ(lt().MyGuildMemberType, EUtil::GuildMemberType::VICE_LEADER);
    EXPECT_EQ(lt().GetGuildMyState(), me);
    lt().MyGuild->guildmemlist = {other};  // the player left
    // The member type is stored, not worked out on reading, so it has to be refreshed after a
    // change to the member list; otherwise it would still be VICE_LEADER here.
    lt().SetGuildMemberType();
    EXPECT_EQ(lt().MyGuildMemberType, EUtil::GuildMemberType::EMPTY);
    EXPECT_FALSE(lt().GetGuildMyState());

    auto guild = std::make_shared<Guild>();
    guild->gBase = std::make_shared<GuildBase>();
    guild->gBase->id = 5;
    // A guild with nothing filled in stands first, so the search has to get past it to reach guild
    // 5.
    lt().GuildList = {std::make_shared<Guild>(), guild};
    EXPECT_EQ(lt().GetGuild(5), guild);
    EXPECT_FALSE(lt().GetGuild(6));
    auto f = std::make_shared<Friend>();
    f->userId = 9007199254740993LL;
    lt().Friends = {f};
    // The id needs more than 32 bits, so the lookup has to take and compare it in full.
    EXPECT_EQ(lt().GetFriend(9007199254740993LL), f);
    EXPECT_FALSE(lt().GetFriend(1));
}

}  // namespace

}  // namespace guild_conversions_test
