// The stage completion and dungeon records: hard-story previews, kingdom and last-stage records,
// the daily run with its units and enemy deck, the weekly days, character stories and the
// pending-story list.
#include <gtest/gtest.h>

#include "core/CFunc.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "data/CostumeDataBase.h"
#include "state/DungeonRecords.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/PveTestSupport.h"
#include "state/StageClearRecords.h"

namespace pve_records_test {

namespace {

using Difficulty = EUtil::WeeklyDungeonDifficulty;

class PveRecordsTest : public PveTest {};

// Covers one chapter reply end to end: the order of the reward preview, the special flag, the play
// counts, and what a partial or null reply gives.
TEST_F(PveRecordsTest, HardStoryStagesOrderTheirPreviewAndDropEventCurrencies) {
    auto chapter = qoDB::StoryHardInfoData::Read(PveFixture("reply_hard_story.json"));
    EXPECT_EQ(chapter->kingdom, 2);
    EXPECT_EQ(chapter->storyHardInfoReward.storyHardCount.total, 7);
    EXPECT_EQ(chapter->storyHardInfoReward.seqs, (std::vector<int32_t>{1}));
    ASSERT_EQ(chapter->storyHardInfoStages.size(), 2u);
    const auto& stage = *chapter->storyHardInfoStages[0];
    EXPECT_EQ(stage.status, EUtil::HardModeStageStatus::Finish);
    EXPECT_EQ(stage.storyHardCount.count, 2);
    // Flattening each preview row to a pair lets one comparison check both the order and that the
    // dropped currencies are absent.
    std::vector<std::pair<int, int>> order;  // (type, id)
    for (const auto& r : stage.rewardPreview) order.emplace_back(static_cast<int>(r->ItemType), r->ItemId);
    // Special first (the ticket), then the event-currency id of another kind, then by type;
    // both currency rewards of ids 110 and 120 are gone.
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{8, 9}, {5, 130}, {2, 1001}, {6, 7101}}));
    EXPECT_TRUE(stage.rewardPreview[0]->IsSpecial);
    // The flag must be set on the preview row and on the item info inside it; setting just one of
    // them fails here.
    EXPECT_TRUE(stage.rewardPreview[0]->Info->IsSpecial);
    EXPECT_FALSE(stage.rewardPreview[1]->IsSpecial);
    // A stage without "playLimit" counts 0/0/0.
    const auto& locked = *chapter->storyHardInfoStages[1];
    EXPECT_EQ(locked.status, EUtil::HardModeStageStatus::NotOpen);
    // One sum stands for three checks: it proves three zeros as long as no count is negative.
    EXPECT_EQ(locked.storyHardCount.total + locked.storyHardCount.count + locked.storyHardCount.limit, 0);

    // An id with an empty preview is not enough for a stage, so the read throws instead of
    // returning a partly filled record.
    EXPECT_THROW(qoDB::StoryHardInfoStageData::Read(Json(R"({"id": 1, "rewardPreview": []})")),
                 qoDB::RecordParseError);
    // The result is dereferenced at once, so a null reply must give a chapter object with no
    // stages, not a null pointer.
    EXPECT_EQ(qoDB::StoryHardInfoData::Read(nullptr)->storyHardInfoStages.size(), 0u);
}

TEST_F(PveRecordsTest, KingdomAndLastStageRecords) {
    EXPECT_TRUE(qoDB::KingdomRewardData::Read(*Json(R"({"kingdom": 2, "reward": 1})"))->isReceieved);
    // A reward of 2 reads as not received, so the flag is no plain non-zero test. A missing key
    // throws rather than passing for "not received".
    EXPECT_FALSE(qoDB::KingdomRewardData::Read(*Json(R"({"kingdom": 2, "reward": 2})"))->isReceieved);
    EXPECT_THROW(qoDB::KingdomRewardData::Read(*Json(R"({"kingdom": 2})")), qoDB::RecordParseError);
    auto last = qoDB::UserLastStageInfo::Read(
        *Json(R"({"stageId": 30, "clear": 1, "openedAtUtc": "2024-03-05T10:20:30Z"})"));
    EXPECT_TRUE(last->IsClear);
    // The clock fields come back exactly as written in the UTC text, with no local offset applied.
    EXPECT_EQ(last->OpenedTime, base::DateTime(2024, 3, 5, 10, 20, 30));
    EXPECT_THROW(
        qoDB::UserLastStageInfo::Read(*Json(R"({"stageId": 30, "clear": 1, "openedAtUtc": "soon"})")),
        qoDB::RecordParseError);
}

TEST_F(PveRecordsTest, DailyRunUnitsEnemyDeckAndCurrentStage) {
    // Worn items look up their kind in this table, so it has to be loaded for the Attack check
    // further down to hold.
    EquipmentDataBase::I().InitDataTable(PveFixture("equipment.json"));
    auto run = qoDB::DailyDungeonInfo::Read(PveFixture("reply_daily.json"));
    EXPECT_EQ(run->ID, 3);
    EXPECT_TRUE(run->sweepPossible);
    EXPECT_EQ(run->EndTime, base::DateTime(2024, 3, 5, 4, 0));
    EXPECT_EQ(run->ProgressReward, (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(run->UserUnits.size(), 2u);
    EXPECT_EQ(run->UserUnits[0]->UnitID, 1001);  // "unitId" wins over "unit"
    EXPECT_EQ(run->UserUnits[0]->Buffs[0].Type, EUtil::DailyDungeonRewardType::APUp);
    EXPECT_EQ(run->UserUnits[0]->EquipItems[0]->EquipmentType(), EUtil::EquipmentType::Attack);
    ASSERT_TRUE(run->EnemyDeck);
    EXPECT_FLOAT_EQ(run->EnemyDeck->ModAp, 1.1f);
    EXPECT_EQ(run->EnemyDeck->Skills[0].skillId, 6001);
    // The argument is a unit id, neither an index nor a position: unit 2001 stands at position 4.
    EXPECT_EQ(run->EnemyDeck->GetDailyUnit(2001)->Pos, 4);
    EXPECT_EQ(run->GetRewardList[0].RewardSeq, 1);

    // The current stage is worked out from the stage statuses on each call. Marking every stage
    // finished moves the answer from 2 to 3 without another read.
    EXPECT_EQ(run->GetCurrentSeq(), 2);
    for (auto& s : run->Stage) s.Status = qoDB::DailyDungeonStatus::StageFinish;
    EXPECT_EQ(run->GetCurrentSeq(), 3);
    EXPECT_FALSE(run->MyAllUnitFullHP());
    ASSERT_EQ(run->MyHpDecreaseUnits().size(), 1u);

    // Own units come first and the enemy follows, so two own units and one enemy give three
    // entries, with the enemy at index 2.
    auto starts = run->GetBattleUnitStartInfos();
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_FALSE(starts[1].IsEnemy);
    EXPECT_NEAR(starts[1].HpRatio, 0.3333, 1e-6);
    // The ratio is rounded up into hit points: 1000 * 0.3333 = 333.3 gives 334, where cutting the
    // fraction would give 333.
    EXPECT_EQ(starts[1].GetHp(1000), 334);
    EXPECT_TRUE(starts[2].IsEnemy);
    EXPECT_EQ(starts[2].UnitID, 2001);
    run->EnemyDeck.reset();
    EXPECT_EQ(run->GetBattleUnitStartInfos().size(), 2u);  // no enemy deck: the own units only

    qoDB::DailyDungeonInfo empty;
    EXPECT_EQ(empty.GetCurrentSeq(), 0);  // a run without stages: logged, 0
    EXPECT_TRUE(LogContains("has no stages"));
    // A reply that is present but incomplete throws, while a null reply gives a default run with
    // id 0.
    EXPECT_THROW(qoDB::DailyDungeonInfo::Read(Json(R"({"id": 1})")), qoDB::RecordParseError);
    EXPECT_EQ(qoDB::DailyDungeonInfo::Read(nullptr)->ID, 0);
}

TEST_F(PveRecordsTest, WeeklyDaysStagesStarsAndRewards) {
    // The stage table must be loaded before the weekly reply is read, because cleared stages are
    // looked up in it by id and an unknown one makes the read fail.
    BattleDataBase::I().InitDataTable(PveFixture("dungeon.json"));
    auto week = qoDB::WeeklyDungeonTotalInfo::Read(PveFixture("reply_weekly.json"));
    EXPECT_EQ(week->WeekDay, 3);
    EXPECT_EQ(week->GetStageCount(3, Difficulty::Easy), 6);
    EXPECT_TRUE(week->EnableDifficulty(3, Difficulty::Normal));
    EXPECT_FALSE(week->EnableDifficulty(3, Difficulty::Hard));
    // Easy and Normal hold data for this weekday and Hard is closed, so the default offered is the
    // hardest difficulty that is open.
    EXPECT_EQ(week->GetDefaultDifficulty(3), Difficulty::Normal);
    EXPECT_EQ(week->GetWeekStar(3, Difficulty::Easy), 12);
    EXPECT_EQ(week->GetStageStar(3, Difficulty::Easy, 3), 2);
    EXPECT_TRUE(week->IsGetReward_Star(3, Difficulty::Easy, 12));
    EXPECT_TRUE(week->EnableGetReward(3));
    // Other weekdays have no entry.
    EXPECT_EQ(week->GetDefaultDifficulty(1), Difficulty::Easy);
    // The stage count falls back to 1, not 0, for a weekday without an entry, while its stars stay
    // 0 and no reward can be taken.
    EXPECT_EQ(week->GetStageCount(1, Difficulty::Easy), 1);
    EXPECT_EQ(week->GetWeekStar(1, Difficulty::Easy), 0);
    EXPECT_FALSE(week->EnableGetReward(1));
    // The expected steps match stars / 5 - 1 in whole numbers: 14 / 5 - 1 = 1 and 15 / 5 - 1 = 2.
    // Below five stars the result is -1, so it cannot be used as an index unchecked.
    for (auto [stars, step] : {std::pair{4, -1}, {5, 0}, {14, 1}, {15, 2}})
        EXPECT_EQ(qoDB::WeeklyDungeonTotalInfo::RewardStep(stars), step) << stars;

    // A cleared stage that the table does not know fails the update and keeps the days.
    EXPECT_THROW(week->UpdateInfos(*Json(R"({"infos": {"2": [{"id": 4242, "star": 1}]}})")),
                 qoDB::RecordParseError);
    EXPECT_EQ(week->GetWeekStar(3, Difficulty::Easy), 12);
    EXPECT_FALSE(qoDB::WeeklyDungeonTotalInfo::Read(nullptr)->WeekDayInfos);
}

TEST_F(PveRecordsTest, CharacterStoriesAndTheirRewardReply) {
    auto story =
        qoDB::CharacterStoryInfo::GetCharacterStoryInfo(Json(R"({"id": 401, "type": 1, "normalGroupId": 1,
        "challengeGroupId": 2, "unitCondition": 0, "normalSeq": 1, "challengeSeq": 0, "normalRewardGroupId": 5,
        "challengeRewardGroupId": 6, "isEnd": 1, "newMark": 2, "startTime": "2024-03-01 00:00:00",
        "endTime": "2024-03-02 00:00:00"})"));
    ASSERT_TRUE(story);
    EXPECT_TRUE(story->IsEvent());
    EXPECT_TRUE(story->IsEnd);
    // A newMark of 2 reads false although isEnd turns 1 into true, so being non-zero does not set
    // the mark.
    EXPECT_FALSE(story->NewMark);
    // Ticks count 100 nanoseconds, so dividing by 10000 gives milliseconds. Noon on 1 March lies
    // inside the story's one-day span.
    const int64_t ms = (base::DateTime(2024, 3, 1, 12, 0) - base::DateTime::UnixEpoch()).Ticks() / 10000;
    CFunc::UnixMillisNowSource = [ms] { return ms; };
    // A zero offset makes local time equal UTC, so the progress check does not depend on the time
    // zone of the machine.
    CFunc::LocalOffsetSource = [](int64_t) { return int64_t{0}; };
    EXPECT_TRUE(story->IsProgress());
    // Here null input gives a null pointer, unlike the chapter and daily run readers, which return
    // an empty object.
    EXPECT_EQ(qoDB::CharacterStoryInfo::GetCharacterStoryInfo(nullptr), nullptr);

    auto reply = qoDB::CharStoryRewardRes::GetCharStoryRewardRes(Json(R"({"id": 401, "mode": 1, "seq": 2,
        "rewardExp": 10, "afterExp": 110, "levelUpItems": {"items": []},
        "reward": {"items": [{"itemType": 1, "itemId": 1, "freeAmount": 50, "paidAmount": 0}]}})"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->AfterExp, 110);
    EXPECT_EQ(reply->RewardGoodsData.size(), 1u);
    // This reply has no "levelUpItems" and its reward holds no item list; it is refused as a
    // whole.
    EXPECT_THROW(qoDB::CharStoryRewardRes::GetCharStoryRewardRes(
                     Json(R"({"id": 1, "mode": 1, "seq": 2, "rewardExp": 1, "afterExp": 1, "reward": {}})")),
                 qoDB::RecordParseError);
}

TEST_F(PveRecordsTest, PendingCharacterStories) {
    BattleDataBase::I().InitDataTable(PveFixture("dungeon.json"));
    qoDB::UserNewCharacterStoryInfos pending;
    // Of four entries two stay, 403 and 402, both for unit 1001. The later 403 names unit 5 but
    // does not replace the first.
    pending.SetUserNewCharacterStoryInfos(
        Json(R"([{"id": 403, "targetUnit": 1001}, {"id": 77, "targetUnit": 1},
                                                   {"id": 402, "targetUnit": 1001}, {"id": 403, "targetUnit": 5}])"));
    EXPECT_EQ(pending.Infos.Count(), 2);  // the unknown id skipped, the repeat ignored
    EXPECT_EQ(pending.GetInfo(1001)->Id, 403);
    pending.DeleteStory(403);
    EXPECT_EQ(pending.GetInfo(1001), nullptr);  // the costume story of the same unit is not its story
    // The argument is a unit id; the story id 403 is found from it through the loaded table.
    pending.AddNew(1001);
    EXPECT_TRUE(pending.ContainsInfo(403));
    EXPECT_EQ(pending.GetInfo()->Id, 403);  // insertion order: 403 took the freed place first

    // A costume story needs the costume row, the unit's normal story and the album's unit.
    CostumeDataBase::I().InitDataTable(
        Json(R"({"costume": [{"id": 55001, "unitId": 1001, "nameId": "c", "desc": "d", "meshName": "m",
                              "icon": "i", "storyId": 0}]})"));
    // The list still holds 402 from the first read, which would hide whether the next call added
    // it.
    pending.Infos.Clear();
    // The costume row and the normal story exist by now, but this test has set no album condition
    // yet, so the story stays out.
    pending.AddNewCosutume(55001);
    EXPECT_FALSE(pending.ContainsInfo(402));
    // Starting at -1 shows later that the condition was really called and was given the grade 2.
    int32_t askedGrade = -1;
    qoDB::UserNewCharacterStoryInfos::AlbumCondition() = [&](EUtil::ItemType type, int32_t id, int32_t,
                                                             int32_t grade) {
        askedGrade = grade;
        // Only the piece of unit 1001 is accepted, so asking for the costume id or another item
        // type would keep 402 out.
        return type == EUtil::ItemType::UnitPiece && id == 1001;
    };
    pending.AddNewCosutume(55001);
    EXPECT_TRUE(pending.ContainsInfo(402));
    EXPECT_EQ(askedGrade, 2);  // the normal story's elevation
    // The condition is shared beyond this test and its lambda refers to the local askedGrade, so
    // it must be removed before that variable goes out of scope.
    qoDB::UserNewCharacterStoryInfos::AlbumCondition() = nullptr;
}

}  // namespace

}  // namespace pve_records_test
