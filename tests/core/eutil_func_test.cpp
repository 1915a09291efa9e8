/*
 * Pins the lookup values that EUtilFunc returns for unit jobs, leaders and web results.
 */
#include <gtest/gtest.h>

#include "core/EUtilFunc.h"
#include "enums/UnitEnums.h"

namespace eutil_func_test {

namespace {

TEST(EUtilFuncTest, JobSortValues) {
    using J = EUtil::UnitJobType;
    // Jobs 1 to 5 sort as the job number plus 5, so 3 gives 8; 999 gives 1 and the rest give 0.
    const std::pair<int32_t, int32_t> cases[] = {{0, 0},  {1, 6}, {2, 7},   {3, 8},   {4, 9},
                                                 {5, 10}, {6, 0}, {997, 0}, {998, 0}, {999, 1}};
    for (auto [job, value] : cases)
        EXPECT_EQ(EUtilFunc::GetCompareValueJob(static_cast<J>(job)), value) << job;
}

TEST(EUtilFuncTest, LeaderIds) {
    using L = EUtil::LeaderCh;
    EXPECT_EQ(EUtilFunc::GetLeaderID(L::SAI), 1000001);
    EXPECT_EQ(EUtilFunc::GetLeaderID(L::ARGOS), 1000007);
    // None and COMMON name no single leader and give 0.
    EXPECT_EQ(EUtilFunc::GetLeaderID(L::None), 0);
    EXPECT_EQ(EUtilFunc::GetLeaderID(L::COMMON), 0);
    EXPECT_EQ(EUtilFunc::WEBResutType[17], "NICKNAME_DUPLICATION");
}

}  // namespace

}  // namespace eutil_func_test
