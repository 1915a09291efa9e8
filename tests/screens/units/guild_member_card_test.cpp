// The guild member's large card: the member's name as sent and the player level of its experience.
#include <gtest/gtest.h>

#include "data/UserDataBase.h"
#include "engine/ui/UILabel.h"
#include "screens/units/UIListItem_Ch_L_Guild.h"
#include "screens/units/UnitScreensTestSupport.h"
#include "state/GuildRecords.h"

namespace guild_member_card_test {

namespace {

using GuildMemberCardTest = UnitScreensTest;

TEST_F(GuildMemberCardTest, TheNameAndTheLevelOfTheExperienceOrNoLevelPastTheTable) {
    InitUserLevelData low, high;
    low.Level = 1;
    low.MinExp = 0;
    low.MaxExp = 99;
    high.Level = 2;
    high.MinExp = 100;
    high.MaxExp = 199;
    UserDataBase::I().ReplaceRowsForTests({}, {low, high});
    engine::GameObject* holder = engine::GameObject::Create("holder");
    qoDB::GuildMember member;
    member.userId = 9000000001LL;
    member.name = "Kay";
    const struct {
        int32_t exp;
        const char* level;
    } cases[] = {{0, "LV.1"}, {100, "LV.2"}, {199, "LV.2"}, {5000, ""}};
    for (const auto& c : cases) {
        member.exp = c.exp;
        UIListItem_Ch_L_Guild* card = UIListItem_Ch_L_Guild::Make(holder, member);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->uName->text(), member.name);
        EXPECT_EQ(card->uLevel->text(), c.level) << c.exp;
        EXPECT_EQ(card->UserId, member.userId);
    }
    engine::Object::Destroy(holder);
}

}  // namespace

}  // namespace guild_member_card_test
