// The battle AI and the headless battle: whole battles AI against AI on the fixture stages.
#include <gtest/gtest.h>

#include "BattleSimStages.h"
#include "base/BaseLog.h"
#include "battle/rules/BattleAIController.h"
#include "battle/rules/HeadlessBattle.h"

namespace rules_test {
namespace {

HeadlessBattleResult Play(const std::shared_ptr<GameStartInfo>& start, int32_t seed, bool checks) {
    HeadlessBattleOptions options;
    options.CheckClientCopy = checks;
    options.CheckCodec = checks;
    return RunHeadlessBattle(MakeSimTables(), *start, seed, options);
}

TEST(HeadlessBattle, SmallStageEndsWithCopyAndCodecChecks) {
    const auto r = Play(SmallStage(), 1, true);
    EXPECT_TRUE(r.Failure.empty()) << r.Failure;
    EXPECT_TRUE(r.Ended);
    EXPECT_NE(r.Winner, TeamIndex::NoUse);
}

}  // namespace
}  // namespace rules_test
