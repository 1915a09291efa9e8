// The local game server's relayed fair-arena battle at the socket: the node check
// (tests/peers/rules/pvp_relay_check.js) plays a match against the servers with the rules
// program, a refused malformed message and a turn end of the player's own among the server's
// time-overs, to the rules' result. And the rules program itself: the rival plays with the AI set
// of an arena opponent.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/NodeCheck.h"

namespace pvp_relay_peer_test {

TEST(PvpRelay, ThePlayersOwnMoveAmongTheServersTimeOversKeepsOneTimelineToTheResult) {
    const NodeCheck run = NodeCheck::Run(std::string("TOV_PVP_RULES='") + TOV_PVP_RULES_PATH + "' node '" + TOV_PEERS_DIR +
                                         "/rules/pvp_relay_check.js'");
    ASSERT_TRUE(run.exited) << run.out;
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("dropped, result winType"), std::string::npos) << run.out;
}

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rules program's standard output and error for a fair-arena battle of two one-spell decks
// started with `aiGrade`, then `timeOvers` of the player's turns.
struct RulesRun {
    std::string out, err;
    int status = -1;
};
RulesRun RunRules(int aiGrade, int timeOvers) {
    const std::string deck = R"({"skillSymbolId":1000001,"units":[{"pos":1,"unit":1001,"grade":1,"level":1,"equip":[]},)"
                             R"({"pos":6,"unit":1002,"grade":1,"level":1,"equip":[]}],)"
                             R"("skills":[{"pos":1,"skill":200501,"grade":0,"level":1}]})";
    auto player = [&](int id, const char* name) {
        return "{\"userId\":" + std::to_string(id) + ",\"name\":\"" + name +
               "\",\"point\":1000,\"exp\":0,\"level\":10,\"userType\":0,\"userDeck\":" + deck + "}";
    };
    const auto dir = std::filesystem::temp_directory_path() / ("tov-rules-" + std::to_string(::getpid()) + "-" +
                                                              std::to_string(aiGrade));
    std::filesystem::create_directories(dir);
    {
        std::ofstream in(dir / "in");
        in << R"({"start":{"players":[)" << player(700001, "Me") << "," << player(700002, "Rival")
           << R"(]},"sequence":[700001,700002],"mode":80,"seed":7,"ai":700002,"aiGrade":)" << aiGrade << "}\n";
        for (int i = 0; i < timeOvers; ++i) in << R"({"timeover":700001})" << "\n";
    }
    const std::string command = std::string("'") + TOV_PVP_RULES_PATH + "' '" + TOV_PEERS_DIR + "/fixtures/tables' < '" +
                                (dir / "in").string() + "' > '" + (dir / "out").string() + "' 2> '" +
                                (dir / "err").string() + "'";
    RulesRun r;
    r.status = std::system(command.c_str());
    r.out = ReadAll(dir / "out");
    r.err = ReadAll(dir / "err");
    std::filesystem::remove_all(dir);
    return r;
}

}  // namespace

// The rival's side plays with the AI set of its arena grade's PvP range row (the tables' row of
// grade 1, which a grade below 2 counts as): the rules' AI reads real values and no lookup finds
// an empty set. A grade without a row says so, and the rival then only ends its turns.
TEST(PvpRules, TheRivalPlaysWithTheAiSetOfItsArenaGradesRangeRow) {
    const RulesRun withRow = RunRules(0, 6);
    ASSERT_EQ(withRow.status, 0) << withRow.err;
    EXPECT_EQ(withRow.err.find("AiSetDatas is null"), std::string::npos) << withRow.err;
    EXPECT_EQ(withRow.err.find("no PvP AI range"), std::string::npos) << withRow.err;
    EXPECT_EQ(withRow.out.find("\"error\""), std::string::npos) << withRow.out;
    // The rival attacks (a message of type 2) between the player's time-overs (type 8).
    EXPECT_NE(withRow.out.find("\"msgType\":2"), std::string::npos) << withRow.out.substr(0, 2000);

    const RulesRun noRow = RunRules(5, 6);
    ASSERT_EQ(noRow.status, 0) << noRow.err;
    EXPECT_NE(noRow.err.find("no PvP AI range for arena grade 5"), std::string::npos) << noRow.err;
    EXPECT_EQ(noRow.out.find("\"msgType\":2"), std::string::npos) << "without an AI the rival only ends its turns";
}

}  // namespace pvp_relay_peer_test
