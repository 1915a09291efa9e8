// Guild member, wait-member, base and friend conversions.
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "state/GuildFriendConversions.h"

using namespace qoDB;

namespace {

TEST(GuildConversionsTest, MemberUserIdsAreRead64Bit) {
    auto members =
        ConversionGuildMemberList(*Json(R"([{"userId": 9007199254740993, "name": "m", "portrait": 1,
        "exp": 2, "type": 1, "point": 3, "dailyDonation": 4, "weeklyDonation": 5,
        "lastLogin": "2026-01-01 00:00:00", "joinTime": "2026-01-01 00:00:00",
        "lastAttendance": "2026-01-01 00:00:00", "online": 1, "todayAttendance": 0}])"));
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0]->userId, 9007199254740993LL);
    EXPECT_EQ(members[0]->type, EUtil::GuildMemberType::VICE_LEADER);
    EXPECT_THROW(ConversionGuildMemberList(*Json(R"([{"userId": 1}])")), RecordParseError);

    auto waiting = ConversionGuildWaitMemberList(*Json(R"([{"userId": 2, "name": "w", "portrait": 1, "exp": 2,
        "registerTime": "2026-01-01 00:00:00"}])"));
    EXPECT_EQ(waiting[0]->Type, EUtil::UserFindType::Join);
}

TEST(GuildConversionsTest, GuildBaseOptionalKeys) {
    auto base = ConversionGuildBase(*Json(R"({"id": 5, "name": "n", "masterUserId": 1, "masterName": "m",
        "point": 10, "pointUpdateTime": "2026-01-01 00:00:00", "markIcon": 1, "markBackground": 2,
        "joinMethod": 0, "joinRestriction": 0, "joinRestrictionValue": 0, "introduce": "", "notice": "",
        "memberNum": 3, "battleRegister": 2})"));
    EXPECT_EQ(base->donation, 0);
    EXPECT_EQ(base->gType, EUtil::GuildJoinRequestStatusType::NotJoin);
    EXPECT_FALSE(base->battleRegister);
}

TEST(GuildConversionsTest, FriendGiftFlags) {
    const std::string user = R"("user": {"userId": 9007199254740993, "name": "f", "exp": 1, "portrait": 2,
        "online": 1, "loginDatetime": "2026-01-01 00:00:00", "guildName": "", "guildmarkIcon": 0,
        "guildmarkBackground": 0})";
    auto noGift = ConversionFriend(*Json("{" + user + "}"));
    EXPECT_FALSE(noGift->send);
    EXPECT_FALSE(noGift->receive);
    EXPECT_EQ(noGift->userId, 9007199254740993LL);
    EXPECT_EQ(noGift->guildId, 0);
    auto gift = ConversionFriend(*Json("{" + user + R"(, "gift": {"send": true, "take": false}})"));
    EXPECT_TRUE(gift->send);
    EXPECT_FALSE(gift->receive);
}

}  // namespace
