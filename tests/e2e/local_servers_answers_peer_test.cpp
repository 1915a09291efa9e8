// The local game server answers every event the client sends and applies its rules: the node
// check (tests/peers/answers_check.js) plays a table of refusals (a price the wallet cannot pay,
// a limit reached, a thing the player does not hold, a content not reached) and every request the
// client's code sends, and an event nobody answers is refused and reported.
#include <gtest/gtest.h>

#include <string>

#include "support/NodeCheck.h"

namespace local_servers_answers_peer_test {

TEST(LocalServersAnswers, EveryClientEventIsAnsweredAndEachRuleRefusesWithItsCode) {
    const NodeCheck run = NodeCheck::Run(std::string("node '") + TOV_PEERS_DIR + "/answers_check.js'");
    ASSERT_TRUE(run.exited) << run.out;
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("answers_check: ok ("), std::string::npos) << run.out;
}

}  // namespace local_servers_answers_peer_test
