// The local game server's relayed fair-arena battle at the socket: the node check
// (tests/peers/rules/pvp_relay_check.js) plays a match against the servers with the rules
// program, a refused malformed message and a turn end of the player's own among the server's
// time-overs, to the rules' result.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <array>
#include <string>

namespace pvp_relay_peer_test {

TEST(PvpRelay, ThePlayersOwnMoveAmongTheServersTimeOversKeepsOneTimelineToTheResult) {
    const std::string command = std::string("TOV_PVP_RULES='") + TOV_PVP_RULES_PATH + "' node '" + TOV_PEERS_DIR +
                                "/rules/pvp_relay_check.js' 2>&1";
    FILE* out = ::popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    std::array<char, 4096> buffer{};
    while (::fgets(buffer.data(), static_cast<int>(buffer.size()), out)) text += buffer.data();
    const int status = ::pclose(out);
    ASSERT_TRUE(WIFEXITED(status)) << text;
    EXPECT_EQ(WEXITSTATUS(status), 0) << text;
    EXPECT_NE(text.find("dropped, result winType"), std::string::npos) << text;
}

}  // namespace pvp_relay_peer_test
