// The debug run's start-up line about the joins: the test seams are counted as such, and every
// join that really waits is named with what it waits for.
#include <gtest/gtest.h>

#include <string>

#include "core/WaitingJoins.h"

TEST(WaitingJoinsSummaryTest, CountsTheSeamsAndNamesEveryJoinThatWaits) {
    const std::string line = WaitingJoinsSummary();
    size_t seams = 0;
    for (const WaitingJoin& j : WaitingJoins()) {
        if (j.waitsFor.rfind("nothing: a test seam", 0) == 0) {
            ++seams;
            EXPECT_EQ(line.find(std::string(j.name) + " ("), std::string::npos) << j.name;
        } else {
            EXPECT_NE(line.find(std::string(j.name) + " (" + std::string(j.waitsFor) + ")"), std::string::npos)
                << j.name;
        }
    }
    EXPECT_EQ(line.rfind("joins: " + std::to_string(seams) + " test seams whose direct default runs", 0), 0u) << line;
    EXPECT_EQ(line.find("not built yet"), std::string::npos);
}
