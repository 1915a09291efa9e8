// The account the servers keep across logins: a device logs in, grows its units and equipment,
// joins a guild through the guild raid and collects a daily mission, then logs in again; the
// client's state after the new login (units, their levels and grades, the equipment, the guild,
// the collected missions) is what the run before it left.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/RoadRun.h"

namespace account_relogin_peer_test {

namespace {

// The account part of the guest login's report: "account: units ... missions collected (...)".
std::string AccountOf(const RoadRun& run) {
    const size_t at = run.out.rfind("; account: ");
    if (at == std::string::npos) return {};
    return run.out.substr(at + 2, run.out.find('\n', at) - at - 2);
}

// The first group of `pattern` in the run's output; empty when it is not there.
std::string Find(const RoadRun& run, const std::string& pattern) {
    std::smatch m;
    return std::regex_search(run.out, m, std::regex(pattern)) ? m[1].str() : std::string();
}

TEST(AccountReloginTest, WhatTheRunsChangedIsWhatTheNextLoginShows) {
    RoadRun run("guest-login", 120);
    ASSERT_TRUE(run.servers && run.servers->started());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string before = AccountOf(run);
    ASSERT_NE(before, "") << run.out;
    // The fixture's account: the unit and the weapon the growth changes, no guild, nothing collected.
    for (const char* held : {"1002 level 5 grade 0", "1001 level 12 grade 1", "1004 level 0", "9100001 ", "guild 0;",
                             "daily missions collected ()"})
        EXPECT_NE(before.find(held), std::string::npos) << held << "\n" << before;

    run.Again("growth-road", 240);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string level = Find(run, "unit 1002: level (\\d+) \\(was 5\\)");
    const std::string grade = Find(run, "unit 1001: grade (\\d+) \\(was 1\\)");
    const std::string weapons = Find(run, "crafted weapons \\d+ -> (\\d+)");
    ASSERT_TRUE(run.Has("unit 1004: obtained")) << run.out;
    ASSERT_TRUE(run.Has("item 9100001 broken")) << run.out;
    ASSERT_NE(level, "");
    ASSERT_NE(grade, "");
    ASSERT_NE(weapons, "");
    run.Again("guild-raid-road", 240);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    run.Again("mission-road", 120);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_TRUE(run.Has("script mission-road: back in the lobby after the missions")) << run.out;

    run.Again("guest-login", 120);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string after = AccountOf(run);
    EXPECT_NE(after.find("1002 level " + level + " grade 0"), std::string::npos) << after;
    EXPECT_NE(after.find("1001 level 12 grade " + grade), std::string::npos) << after;
    // The unit obtained from its pieces, the broken weapon gone, the crafted one there.
    EXPECT_NE(after.find("1004 level 1 "), std::string::npos) << after;
    EXPECT_EQ(after.find("9100001 "), std::string::npos) << after;
    int crafted = 0;
    for (size_t at = after.find(" 7101+"); at != std::string::npos; at = after.find(" 7101+", at + 1)) ++crafted;
    EXPECT_EQ(std::to_string(crafted), weapons) << after;
    // The guild joined for the raid, and the daily mission collected.
    EXPECT_EQ(after.find("guild 0;"), std::string::npos) << after;
    EXPECT_EQ(after.find("daily missions collected ()"), std::string::npos) << after;
}

}  // namespace

}  // namespace account_relogin_peer_test
