// Mission merges, badges, achievement steps, the guide quest's local completion, kingdom
// rewards and level passes.
#include "RewardsTestSupport.h"
#include "enums/ContentEnums.h"
#include "state/Missions.h"
#include "state/StageClearRecords.h"

namespace rewards_missions_test {

namespace {

using MT = EUtil::MissionType;
using MP = EUtil::MissionProcessType;
using MC = EUtil::MissionCategory;
using qoDB::MissionGroupRow;
using qoDB::MissionRow;

// Mission content comes from rows that each test writes itself. The hooks hand out the fixture's
// two vectors, so a test sets up its rows first and then feeds server JSON to the tables.
class MissionsTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        auto& h = qoDB::ContentTables::hooks();
        // The vectors are read when the hook is called, not now, so rows pushed later in a test
        // are still seen. The lambdas hold this and are valid only as long as the fixture object.
        h.missionDatas = [this] { return missions; };
        h.missionGroupDatas = [this] { return groups; };
    }
    void AchievementSteps(int32_t group, MC category, int32_t param) {
        // Each of the five steps asks for 10. The counts are added up over the steps, which makes
        // the totals 10, 20, 30, 40 and 50.
        for (int32_t seq = 1; seq <= 5; ++seq) groups.push_back({group, category, seq, param, 10});
    }
    std::vector<MissionRow> missions;
    std::vector<MissionGroupRow> groups;
};

TEST_F(MissionsTest, DailyPointsLightTheBadgeUntilTheirRewardIsReceived) {
    missions.push_back({MT::Daily, 0, 0, 0, 40, 0});
    groups.push_back({40, MC::DAILY_POINT_AMOUNT, 0, 0, 100});
    qoTables& lt = LT();
    // The points equal the 100 the group row asks for, and reaching it exactly is enough. The
    // badge lights although no mission record exists yet.
    lt.Userinfo->DayMissionPoint = 100;
    EXPECT_TRUE(lt.GetDailyMissionNoti());
    std::vector<bool> shown;
    qoDB::StateLinks::hooks().setMissionReddot = [&](bool show) { shown.push_back(show); };
    // In the server's data a receiveReward of 0 means received and 2 means complete. This record
    // therefore ends the claim although the points still stand at 100.
    lt.SetDailyMission(Json(R"({"missionGroupid":40,"missionCount":100,"receiveReward":0})"), true);
    EXPECT_FALSE(lt.GetDailyMissionNoti());
    // The merge reports to the badge hook once, with the new state; the queries before and after
    // it do not call the hook.
    EXPECT_EQ(shown, std::vector<bool>{false});
    EXPECT_FALSE(lt.GetCompleteDailyMission().has_value());  // none, not an empty list
}

// Steps 1 to 5 of 10 each: step 3 is reached at 30 in all.
TEST_F(MissionsTest, AnAchievementStepIsMeasuredAgainstItsCumulativeCount) {
    AchievementSteps(500, MC::HERO_LEVELUP_COUNT, 0);
    qoTables& lt = LT();
    struct Case {
        int32_t step, progress;
        MP state;
    };
    // Step 3 needs 10 + 10 + 10 = 30, so 25 is still in progress and 30 is complete. Step 6 lies
    // beyond the five rows, which means that all steps were received, whatever the progress.
    const Case cases[] = {{3, 25, MP::process}, {3, 30, MP::complete}, {6, 99, MP::received}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " progress " << c.progress);
        lt.SetAchievementMission(
            Json(R"({"missionGroupid":500,"missionCount":)" + std::to_string(c.progress) +
                 R"(,"rewardSeq":)" + std::to_string(c.step) + "}"),
            true);
        EXPECT_EQ(lt.FindMission(MT::Achievement, 500)->receiveReward, c.state);
        EXPECT_EQ(lt.GetAchievementStep(500), c.step);
    }
    EXPECT_EQ(lt.AchievementMission.size(), 1u);  // one record per group
}

TEST_F(MissionsTest, ATowerAchievementFollowsTheLastTowerFloor) {
    AchievementSteps(600, MC::TOWER_CLEAR, 20);
    qoTables& lt = LT();
    lt.Userinfo->LastTowerFloor = 20;
    lt.SetAchievementMission(Json(R"([{"missionGroupid":600,"missionCount":0,"rewardSeq":1}])"), false);
    // Floor 20 is the row's parameter, and standing on it is not enough: the last floor must be
    // past it, so 21 is the first that counts. The reply's missionCount of 0 plays no part.
    EXPECT_EQ(lt.FindMission(MT::Achievement, 600)->receiveReward, MP::none);
    EXPECT_FALSE(lt.GetAchievementNoti());
    lt.Userinfo->LastTowerFloor = 21;
    // No new server data arrives between the two calls. The query itself measures the record
    // against the user's floor again and changes its state.
    EXPECT_TRUE(lt.GetAchievementNoti());  // the refresh raises it
    EXPECT_EQ(lt.GetCompleteAchievement(), std::optional<std::vector<int32_t>>(std::vector<int32_t>{600}));
    lt.SetAchievementComplelete(600, 2);
    EXPECT_EQ(lt.FindMission(MT::Achievement, 600)->receiveReward, MP::received);
}

TEST_F(MissionsTest, GemMissionsGoToTheListOfTheirRowType) {
    // The reply does not say which list a mission belongs to, so the row's type decides. Group 70
    // is weekly, group 71 has a type without a gem list, and group 72 has no row at all; only 70
    // is kept.
    missions.push_back({MT::Weekly, 1, 0, 0, 70, 5});
    missions.push_back({MT::Achievement, 1, 0, 0, 71, 5});
    bool gemBadge = false;
    qoDB::StateLinks::hooks().setGemMissionReddot = [&](bool show) { gemBadge = show; };
    qoTables& lt = LT();
    lt.SetGemMission(Json(R"([{"missionGroupid":70,"missionCount":5,"receiveReward":2},
                             {"missionGroupid":71,"missionCount":5,"receiveReward":2},
                             {"missionGroupid":72,"missionCount":5,"receiveReward":2}])"),
                     false);
    EXPECT_TRUE(lt.FindGemMission(MT::Weekly, 70));
    EXPECT_TRUE(lt.GemDailyMission.empty());
    EXPECT_TRUE(lt.GemMonthlyMission.empty());
    EXPECT_EQ(lt.GemWeeklyMission.size(), 1u);
    EXPECT_TRUE(gemBadge);
    EXPECT_EQ(lt.GetCompleteGemWeeklyMission(),
              std::optional<std::vector<int32_t>>(std::vector<int32_t>{70}));
}

TEST_F(MissionsTest, AnUnreadableObjectStopsTheMergeAfterTheObjectsBeforeIt) {
    qoTables& lt = LT();
    // The second object's count is the text "3". The first was merged before it was read and is
    // not taken back, so a caller that catches this error has a partly updated list.
    EXPECT_THROW(lt.SetWeeklyMission(Json(R"([{"missionGroupid":1,"missionCount":3,"receiveReward":1},
                                             {"missionGroupid":2,"missionCount":"3","receiveReward":1}])"),
                                     false),
                 qoDB::RecordParseError);
    ASSERT_EQ(lt.WeeklyMission.size(), 1u);
    EXPECT_EQ(lt.WeeklyMission[0]->missionCount, 3);
}

// Guide category 0 has one quest per day 1..7; each day and the category have a completion.
TEST_F(MissionsTest, ReceivedGuideDaysMakeTheirCompletionsReadyOnce) {
    qoTables& lt = LT();
    std::string received = "[";
    for (int32_t day = 1; day <= 7; ++day) {
        // Quests get groups 101 to 107 and day completions 201 to 207. The data marks days 1 to 6
        // as received (0) and day 7 as complete but unclaimed (2).
        missions.push_back({MT::GuideQuest, 0, day, 1, 100 + day, 1});
        missions.push_back({MT::GuideQuestDayComplete, 0, day, 0, 200 + day, 7});
        received += (day > 1 ? "," : "") + std::string(R"({"missionGroupid":)") + std::to_string(100 + day) +
                    R"(,"missionCount":1,"receiveReward":)" + (day == 7 ? "2" : "0") + "}";
    }
    // Day -1 marks the completion of the whole category, group 300, as opposed to that of a single
    // day.
    missions.push_back({MT::GuideQuestDayComplete, 0, -1, 1, 300, 49});
    lt.SetGuideMission(Json(received + "]"), false);
    EXPECT_TRUE(NotifyManager::Current().IsRaised(Notify::NotiShowCondition::GuideQuest_RemainRewards, 107));

    // Group 0 names no quest, so nothing is marked as received and the completions are just worked
    // out again. Days 1 to 6 get their records; day 7 and the category must wait.
    lt.UpdateGuideMissionReceive(0);  // day 7 not yet received
    EXPECT_FALSE(lt.FindMission(MT::GuideQuestDayComplete, 207));
    EXPECT_EQ(lt.FindMission(MT::GuideQuestDayComplete, 201)->receiveReward, MP::complete);
    EXPECT_FALSE(lt.FindMission(MT::GuideQuestDayComplete, 300));

    // Claiming day 7's quest sets off a chain in one call: the quest becomes received, that
    // finishes day 7 (207), and with all seven days done the category (300) is ready too.
    lt.UpdateGuideMissionReceive(107);
    EXPECT_EQ(lt.FindMission(MT::GuideQuest, 107)->receiveReward, MP::received);
    ASSERT_FALSE(NotifyManager::Current().deleted.empty());
    EXPECT_EQ(NotifyManager::Current().deleted.back().con, Notify::NotiDeleteCondition::GuideQuest_RewardGet);
    for (int32_t group : {201, 207, 300}) {
        auto m = lt.FindMission(MT::GuideQuestDayComplete, group);
        ASSERT_TRUE(m) << group;
        EXPECT_EQ(m->receiveReward, MP::complete);
    }
    // The new record starts with the full count of its row, 49, so it reads as finished.
    EXPECT_EQ(lt.FindMission(MT::GuideQuestDayComplete, 300)->missionCount, 49);
    const size_t records = lt.GuideMission.size();

    // A claimed completion must survive the next run: no second record may appear, and 201 may not
    // fall back to complete, or its reward could be offered again.
    lt.FindMission(MT::GuideQuestDayComplete, 201)->receiveReward = MP::received;
    lt.UpdateGuideMissionReceive(0);
    EXPECT_EQ(lt.GuideMission.size(), records);
    EXPECT_EQ(lt.FindMission(MT::GuideQuestDayComplete, 201)->receiveReward, MP::received);
}

TEST_F(MissionsTest, KingdomRewardsKeepOneEntryPerKingdom) {
    qoTables& lt = LT();
    // Kingdom 0 is not a valid entry and is ignored.
    lt.AddKingdomRewards(0);
    EXPECT_TRUE(lt.KingdomRewards.empty());
    // Kingdom 4 has no entry yet, so marking its reward as received has to create one.
    lt.SetReceieveKingdomReward(4);
    ASSERT_EQ(lt.KingdomRewards.size(), 1u);
    EXPECT_TRUE(lt.KingdomRewards[0]->isReceieved);
    // Kingdom 4 is already listed, so this adds nothing; with kingdom 5 the list comes to two.
    lt.AddKingdomRewards(4);
    lt.AddKingdomRewards(5);
    EXPECT_EQ(lt.KingdomRewards.size(), 2u);
    EXPECT_FALSE(lt.KingdomRewards[1]->isReceieved);
    // Server data replaces the list instead of merging into it: the entries for 4 and 5 are gone
    // and kingdom 1 is left.
    lt.SetKingdomRewards(Json(R"([{"kingdom":1,"reward":1}])"));
    ASSERT_EQ(lt.KingdomRewards.size(), 1u);
    EXPECT_EQ(lt.KingdomRewards[0]->kingdom, 1);
}

TEST_F(MissionsTest, LevelPassesAreFoundAndRemovedByPassType) {
    qoTables& lt = LT();
    auto pass = std::make_shared<qoDB::LevelPass>();
    pass->DataAddSeasonPass(Json(R"({"passType":2,"buy":1,"rewards":[{"id":5,"free":1,"paid":0}]})"));
    lt.levelPass->push_back(pass);
    EXPECT_EQ(lt.GetLevelPass(2), pass);
    // Despite its name the check answers the reward record itself, or null when the pass type or
    // the reward is not found, so it needs testing before use.
    ASSERT_TRUE(lt.IsLevelPassRewardAddCheck(2, 5));
    EXPECT_EQ(lt.IsLevelPassRewardAddCheck(2, 5)->free, 1);
    EXPECT_FALSE(lt.IsLevelPassRewardAddCheck(3, 5));
    // Removal goes by pass type, like the lookup, and afterwards the lookup answers null.
    lt.DeleteLevelPass(2);
    EXPECT_FALSE(lt.GetLevelPass(2));
}

}  // namespace

}  // namespace rewards_missions_test
