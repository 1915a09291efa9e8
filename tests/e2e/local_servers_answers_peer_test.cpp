// The local game server answers every event the client sends and applies its rules: the node
// check (tests/peers/answers_check.js) plays a table of refusals (a price the wallet cannot pay,
// a limit reached, a thing the player does not hold, a content not reached) and every request the
// client's code sends, and an event nobody answers is refused and reported.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <array>
#include <string>

namespace local_servers_answers_peer_test {

TEST(LocalServersAnswers, EveryClientEventIsAnsweredAndEachRuleRefusesWithItsCode) {
    const std::string command = std::string("node '") + TOV_PEERS_DIR + "/answers_check.js' 2>&1";
    FILE* out = ::popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    std::array<char, 4096> buffer{};
    while (::fgets(buffer.data(), static_cast<int>(buffer.size()), out)) text += buffer.data();
    const int status = ::pclose(out);
    ASSERT_TRUE(WIFEXITED(status)) << text;
    EXPECT_EQ(WEXITSTATUS(status), 0) << text;
    EXPECT_NE(text.find("answers_check: ok ("), std::string::npos) << text;
}

}  // namespace local_servers_answers_peer_test
