// The local servers keep their world in an SQLite file: the node check (tests/peers/world_check.js)
// plays the answers table on a world file, restarts the servers on it (also after SIGKILLs at
// random points) and compares every answer afterwards with servers that never stopped; it also
// gives them a damaged file, one of another program, worlds of an older and a newer layout, a
// world another servers process holds, a world with a cut row or a damaged page, a world in a
// read-only folder and a world on a full disk, and checks that a request writes only its
// containers.
#include <gtest/gtest.h>

#include <string>

#include "support/NodeCheck.h"

namespace local_servers_world_peer_test {

TEST(LocalServersWorld, KeepsEveryRequestAcrossRestartsAndKillsAndRefusesBadFiles) {
    const NodeCheck run = NodeCheck::Run(std::string("node '") + TOV_PEERS_DIR + "/world_check.js'");
    ASSERT_TRUE(run.exited) << run.out;
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("world_check: ok ("), std::string::npos) << run.out;
}

}  // namespace local_servers_world_peer_test
