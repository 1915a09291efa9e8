// The orders and permissions the guild lists share: members by rank, points and latest login;
// who may act on whose row; and the mark pages of a picture number.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/guild/GuildUi.h"
#include "screens/guild/UIGuildSettings.h"
#include "state/GuildRecords.h"

namespace guild_lists_test {

namespace {

using GMT = EUtil::GuildMemberType;

// Builds one list row. The login is a day of May 2024, so a larger loginDay is a later login, and
// the id stays 0 where a test does not compare users.
std::shared_ptr<qoDB::GuildMember> M(const char* name, GMT type, int point, int loginDay, int64_t id = 0) {
    auto m = std::make_shared<qoDB::GuildMember>();
    m->name = name;
    m->type = type;
    m->point = point;
    m->lastLogin = base::DateTime(2024, 5, loginDay, 0, 0, 0);
    m->userId = id;
    return m;
}

TEST(GuildListsTest, MembersGoByRankThenPointsThenTheLatestLogin) {
    // Each tie-break has its pair: "vice" has 10 points but stands before "top" with 90, and "old"
    // and "recent" share 40 points, so day 9 goes before day 1.
    std::vector<std::shared_ptr<qoDB::GuildMember>> list = {
        M("old", GMT::MEMBER, 40, 1), M("vice", GMT::VICE_LEADER, 10, 2), M("top", GMT::MEMBER, 90, 3),
        M("recent", GMT::MEMBER, 40, 9), M("lead", GMT::LEADER, 0, 1), nullptr};
    // The sort has to drop the null entry: the loop below dereferences every element, and six
    // entries give five names.
    GuildUi::SortMembers(list);
    std::vector<std::string> names;
    for (const auto& m : list) names.push_back(m->name);
    EXPECT_EQ(names, (std::vector<std::string>{"lead", "vice", "top", "recent", "old"}));
}

TEST(GuildListsTest, TheChangeButtonFollowsTheViewersRankAndNeverTheOwnRow) {
    const auto leader = M("l", GMT::LEADER, 0, 1, 1), vice = M("v", GMT::VICE_LEADER, 0, 1, 2),
               member = M("m", GMT::MEMBER, 0, 1, 3);
    // The flags are the expected answers for the rows with ids 1, 2 and 3. Viewer 2 is the vice
    // leader's own row, while viewer 9 is another vice leader and may change it.
    struct Case {
        GMT viewer;
        int64_t viewerId;
        bool onLeader, onVice, onMember;
    } cases[] = {{GMT::LEADER, 1, false, true, true},
                 {GMT::VICE_LEADER, 2, false, false, true},
                 {GMT::VICE_LEADER, 9, false, true, true},
                 {GMT::MEMBER, 3, false, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(GuildUi::CanChange(c.viewer, *leader, c.viewerId), c.onLeader) << static_cast<int>(c.viewer);
        EXPECT_EQ(GuildUi::CanChange(c.viewer, *vice, c.viewerId), c.onVice) << static_cast<int>(c.viewer);
        EXPECT_EQ(GuildUi::CanChange(c.viewer, *member, c.viewerId), c.onMember) << static_cast<int>(c.viewer);
    }
}

// Pages count from 0 and hold ten numbers from 1: 37 gives (37 - 1) / 10 = 3, 10 stays on page 0
// and 11 opens page 1. The second value is the last page, so 70 fits page 6, but 71 would need
// page 7 and keeps the current 3, as 0 keeps its own.
TEST(GuildListsTest, APictureNumberOpensOnItsPageAndAnotherKeepsThePage) {
    struct Case {
        int32_t number, last, current, page;
    } cases[] = {{37, 4, 0, 3}, {62, 6, 0, 6}, {1, 4, 2, 0}, {10, 4, 2, 0}, {11, 4, 0, 1},
                 {0, 4, 2, 2},  {51, 4, 1, 1}, {70, 6, 0, 6}, {71, 6, 3, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(UIGuildMarkPopup::PageOf(c.number, c.last, c.current), c.page) << c.number;
}

}  // namespace

}  // namespace guild_lists_test
