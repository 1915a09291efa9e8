// The battle AI and the headless battle: whole battles AI against AI on the fixture stages, and
// the AI's choices on hand-set boards.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "BattleSimStages.h"
#include "base/BaseLog.h"
#include "battle/rules/BattleAIController.h"
#include "battle/rules/HeadlessBattle.h"

namespace rules_test {
namespace {

struct QuietLog {
    QuietLog() {
        base::SetLogSink([](int, std::string_view) {});
    }
    ~QuietLog() { base::SetLogSink({}); }
};

HeadlessBattleResult Play(const std::shared_ptr<GameStartInfo>& start, int32_t seed, bool checks) {
    HeadlessBattleOptions options;
    options.CheckClientCopy = checks;
    options.CheckCodec = checks;
    return RunHeadlessBattle(MakeSimTables(), *start, seed, options);
}

// Every seed ends with a winner inside the message cap, the client copy equal to the server
// state after every reply and every message encoding back to its own text.
TEST(HeadlessBattle, HundredSeedsOfEachStageEndWithAWinner) {
    QuietLog quiet;
    for (const auto& [name, stage] : std::map<std::string, std::shared_ptr<GameStartInfo> (*)()>{
             {"small", &SmallStage}, {"gimmick", &GimmickStage}}) {
        std::set<uint64_t> hashes;
        for (int32_t seed = 1; seed <= 100; ++seed) {
            const auto r = Play(stage(), seed, true);
            ASSERT_TRUE(r.Failure.empty()) << name << " seed " << seed << ": " << r.Failure;
            EXPECT_TRUE(r.Ended) << name << " seed " << seed;
            EXPECT_NE(r.Winner, TeamIndex::NoUse) << name << " seed " << seed << " result "
                                                  << static_cast<int>(r.Result) << " turns " << r.Turns;
            EXPECT_LE(r.Messages, 3000);
            hashes.insert(r.TranscriptHash);
        }
        // The seed reaches the battle: the transcripts are not all one.
        EXPECT_GT(hashes.size(), 1u) << name;
    }
}

TEST(HeadlessBattle, TranscriptHashOfASeedIsStable) {
    QuietLog quiet;
    for (auto* stage : {&SmallStage, &GimmickStage}) {
        const auto a = Play(stage(), 7, false);
        const auto b = Play(stage(), 7, true);
        EXPECT_EQ(a.TranscriptHash, b.TranscriptHash);
        EXPECT_EQ(a.Turns, b.Turns);
        EXPECT_EQ(a.Winner, b.Winner);
    }
}

TEST(HeadlessBattle, MessageCapCountsAsFailure) {
    QuietLog quiet;
    HeadlessBattleOptions options;
    options.MessageCap = 5;
    const auto r = RunHeadlessBattle(MakeSimTables(), *SmallStage(), 1, options);
    EXPECT_FALSE(r.Ended);
    EXPECT_EQ(r.Failure, "message cap reached");
}

}  // namespace
}  // namespace rules_test
