// Sponsor-code rows and the friendly match room's derived answers.
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "enums/ItemEnums.h"
#include "enums/SocialEnums.h"
#include "state/SocialRecords.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace guild_social_test {

using namespace qoDB;

namespace {

class GuildSocialTest : public StateTest {};

// "user" and "oru" are each optional, but an "oru" that is present must be complete: one with just
// an id and "wid" throws. The sponsor count is the exception and defaults to 0.
TEST_F(GuildSocialTest, SponsorRowsReadOnlyWhatIsPresent) {
    WithOruUserData bare(*Json(R"({"rank": 3})"));
    EXPECT_EQ(bare.rank, 3);
    EXPECT_FALSE(bare.user);
    EXPECT_FALSE(bare.oru);
    WithOruUserData full(*Json(R"({"rank": 1, "user": {"userId": 9007199254740993}, "oru": {
        "userId": 9007199254740993, "wid": "w1", "payCode": "P", "fanTitle": "t", "fanComment": "c",
        "channelName": "ch", "channelAddress": "addr", "imageUrl": "u"}})"));
    ASSERT_TRUE(full.oru);
    EXPECT_EQ(full.oru->sponsorCount, 0);
    EXPECT_EQ(full.oru->cannelAddress, "addr");
    EXPECT_EQ(full.user->userId, 9007199254740993LL);
    EXPECT_THROW(WithOruUserData(*Json(R"({"oru": {"userId": 1, "wid": "w"}})")), RecordParseError);
}

TEST_F(GuildSocialTest, RoomSidesAndMemberIds) {
    SocialGameInfo room;
    // The same user on both sides shows the lookup order: the home side is checked first, so user
    // 7 gives member 70, not 71. An unknown user gives 0.
    room.HomeUserID = room.AwayUserID = 7;
    room.HomeMemberID = 70;
    room.AwayMemberID = 71;
    EXPECT_EQ(room.GetMemberID(7), 70);
    EXPECT_EQ(room.GetMemberID(8), 0);
    // False clears the away side and leaves the home side alone.
    room.ResetUserData(false);
    EXPECT_EQ(room.HomeUserID, 7);
    EXPECT_EQ(room.AwayMemberID, 0);
    // This one type has to satisfy both IsFair and IsChamp.
    room.FairType = EUtil::FriendshipGameType::CHAMP_FAIR;
    EXPECT_TRUE(room.IsFair());
    EXPECT_TRUE(room.IsChamp());

    mgr::ins().InitMyData();
    RPro::LT()->Userinfo->ObjectID = 555;
    SocialRoomInfo info;
    EXPECT_EQ(info.HomeUserID(), 0);
    info.HomeUserInfo = std::make_shared<SocialUserInfo>();
    // For the player's own entry HomeUserID returns the logged-in id 555 and ignores the 9 stored
    // in User.
    info.HomeUserInfo->IsMy = true;
    info.HomeUserInfo->User = std::make_shared<User>();
    info.HomeUserInfo->User->ObjectID = 9;
    EXPECT_EQ(info.HomeUserID(), 555);
    room.UserId = 555;
    EXPECT_TRUE(room.IsMyHost());

    SocialChampinonsGameReward reward;
    // An item type alone is not a reward; the item id decides.
    reward.WinItemType = EUtil::ItemType::Currency;
    EXPECT_TRUE(reward.isNoReward());
    reward.WinItemID = 1;
    EXPECT_FALSE(reward.isNoReward());
}

}  // namespace

}  // namespace guild_social_test
