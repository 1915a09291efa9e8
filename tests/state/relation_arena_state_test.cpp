// The friendly arena's state: the invitation and block lookups by their stored instants, and the
// two waits read from the configuration with their fallbacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/SocketJSONObject.h"
#include "data/ConfigDataBase.h"
#include "state/ArenaOpponents.h"
#include "state/RelationArenaStateChecker.h"
#include "data/StateServices.h"

namespace relation_arena_state_test {

using RA = RelationArenaStateChecker;

// Invitations and blocks are static members of the checker and the configuration is a singleton,
// so both outlive a test. TearDown clears them; otherwise user 7's entries from one test would
// still be there for the next one in the same process.
class RelationArenaStateTest : public ::testing::Test {
protected:
    void TearDown() override {
        RA::ClearRelationInfo();
        ConfigDataBase::ResetInstanceForTests();
    }
};

TEST_F(RelationArenaStateTest, InvitationsAndBlocksHoldUpToTheirInstant) {
    // Taken once, so the stored instants are offsets from one moment. Five seconds and one hour
    // are wide enough that the time the test itself takes cannot change an answer.
    const base::DateTime now = qoDB::StateServices::LocalNow();
    RA::InsertInviteUser(7, 60);
    // Written straight into the map to get an end instant that has already passed: the entry
    // exists, yet the lookup must answer no.
    RA::inviteUsers.Set(8, now - base::TimeSpan::FromSeconds(5));
    EXPECT_TRUE(RA::IsInviteUser(7));
    EXPECT_FALSE(RA::IsInviteUser(8)) << "expired";
    EXPECT_FALSE(RA::IsInviteUser(9)) << "no entry";
    EXPECT_EQ(RA::GetInviteUserTime(9), base::DateTime::MinValue());
    RA::RemoveInviteUser(7);
    RA::RemoveInviteUser(9);  // nothing to remove
    EXPECT_FALSE(RA::IsInviteUser(7));

    EXPECT_FALSE(RA::IsBlockUser(7)) << "no block list";
    // The block list is an optional that starts without a value, which the lookup above must
    // accept; it needs a value before Set may be called through it.
    RA::BlockUserList.emplace();
    auto block = std::make_shared<qoDB::CustomArenaBlockUserData>(nullptr);
    block->userId = 7;
    block->endTime = now + base::TimeSpan::FromHours(1);
    RA::BlockUserList->Set(7, block);
    auto over = std::make_shared<qoDB::CustomArenaBlockUserData>(nullptr);
    over->endTime = now - base::TimeSpan::FromHours(1);
    RA::BlockUserList->Set(8, over);
    EXPECT_TRUE(RA::IsBlockUser(7));
    EXPECT_FALSE(RA::IsBlockUser(8));
    EXPECT_EQ(RA::GetBlockUserTime(9), base::DateTime::MinValue());
}

TEST_F(RelationArenaStateTest, TheWaitsComeFromTheConfigurationOrTheirFallbacks) {
    // An empty table and negative values both lead to the fallbacks 300 and 3. A fraction is cut,
    // not rounded: 12.9 gives 12.
    struct Case {
        std::string table;
        int32_t matching, accept;
    } cases[] = {
        {R"({"configClient":[]})", 300, 3},
        {R"({"configClient":[{"config":"FriendlyArenaMatchingTime","value":-1},{"config":"FriendlyArenaAcceptWaitingTime","value":-4}]})", 300, 3},
        {R"({"configClient":[{"config":"FriendlyArenaMatchingTime","value":12.9},{"config":"FriendlyArenaAcceptWaitingTime","value":10}]})", 12, 10},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty configuration, so a value loaded by the case before it
        // cannot answer for a missing row.
        ConfigDataBase::ResetInstanceForTests();
        ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(std::string_view(c.table)));
        EXPECT_EQ(RA::FriendlyArenaMatchingTime(), c.matching) << c.table;
        EXPECT_EQ(RA::FriendlyArenaAcceptWaitingTime(), c.accept) << c.table;
    }
}

}  // namespace relation_arena_state_test
