// The battle being entered: BattleBeginInfo's predicates per game mode, its cut scenes and replay
// queue, the start settings' narrower rules, start ratios, and deck units and skills from replies.
#include <gtest/gtest.h>

#include "battle/rules/BattleMessage.h"
#include "enums/BattleClientEnums.h"
#include "enums/ContentEnums.h"
#include "enums/SocialEnums.h"
#include "enums/UnitEnums.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/DungeonRecords.h"
#include "state/EquipmentItem.h"
#include "state/PveTestSupport.h"

namespace pve_battle_begin_test {

namespace {

using qoDB::BattleBeginInfo;

class BattleBeginInfoTest : public PveTest {};

// The groups overlap, so one predicate cannot stand for another: every asynchronous mode is also
// PvE, AsyncPvpAttack is both asynchronous and B mode, and AsyncPvpDefence is B mode without being
// asynchronous. Real-time PvP excludes all the others.
TEST_F(BattleBeginInfoTest, PredicatesPerGameMode) {
    struct Case {
        GameMode mode;
        // The rows below fill these by position, so a new flag or another order means editing each
        // row.
        bool pve, story, realTimePvp, async, bmode;
    };
    // None and Replay answer false to everything. DailyDungeon is not asynchronous here only
    // because the records in the loop carry no extras.
    const Case cases[] = {
        {GameMode::TutorialPvE, true, false, false, false, false},
        {GameMode::None, false, false, false, false, false},
        {GameMode::RealTimePvP, false, false, true, false, false},
        {GameMode::RealTimeAsyncPvP, true, false, false, true, false},
        {GameMode::StoryPvE, true, true, false, false, false},
        {GameMode::BossPvE, true, true, false, false, false},
        {GameMode::ClientPvE, true, true, false, false, false},
        {GameMode::DailyDungeon, true, false, false, false, false},
        {GameMode::CharacterPve, true, true, false, false, false},
        {GameMode::FairArena, false, false, true, false, false},
        {GameMode::FairArenaAsync, true, false, false, true, false},
        {GameMode::AsyncPvpAttack, true, false, false, true, true},
        {GameMode::InfinityTower, true, false, false, false, true},
        {GameMode::GuildRaid, true, false, false, false, true},
        {GameMode::GuildBattle, true, false, false, true, false},
        {GameMode::MayHemArena, true, false, false, false, true},
        {GameMode::NoSpellArena, false, false, true, false, false},
        {GameMode::NoSpellArnea_AI, true, false, false, true, false},
        {GameMode::WorldRaid, true, false, false, false, true},
        {GameMode::RelationArena, false, false, true, false, false},
        {GameMode::AsyncPvpDefence, true, false, false, false, true},
        {GameMode::Replay, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // A fresh record for each row, so that the mode is the only thing that differs.
        BattleBeginInfo info;
        info.GameMode = c.mode;
        const int m = static_cast<int>(c.mode);
        EXPECT_EQ(info.IsPVE(), c.pve) << m;
        EXPECT_EQ(info.IsStoryPVE(), c.story) << m;
        EXPECT_EQ(info.IsRealTimePvP(), c.realTimePvp) << m;
        EXPECT_EQ(info.IsAsyncPvp(), c.async) << m;
        EXPECT_EQ(info.IsBMode(), c.bmode) << m;
        // The start settings share the mode rules but call only 2 and 14 asynchronous.
        qoDB::StartStageInfo start;
        start.GameMode = c.mode;
        EXPECT_EQ(start.IsPVE(), c.pve) << m;
        EXPECT_EQ(start.IsStoryPVE(), c.story) << m;
        // GuildBattle, for example, is asynchronous for BattleBeginInfo but not for the start
        // settings, so the two answers are not interchangeable.
        EXPECT_EQ(start.IsAsyncPvp(),
                  c.mode == GameMode::RealTimeAsyncPvP || c.mode == GameMode::AsyncPvpAttack)
            << m;
    }
}

TEST_F(BattleBeginInfoTest, ADailyBattleIsAsynchronousOnlyWithAnEnemyDeck) {
    BattleBeginInfo info;
    info.GameMode = GameMode::DailyDungeon;
    EXPECT_FALSE(info.IsAsyncPvp());  // no extras at all
    // Each step adds one link of the chain from extras to daily info to enemy deck, so every
    // pointer is met once as null with the links before it set.
    info.ExtraBattleInfo = std::make_shared<qoDB::ExtraBattleInfo>();
    info.ExtraBattleInfo->DailyDungeonInfo = std::make_shared<qoDB::DailyDungeonInfo>();
    EXPECT_FALSE(info.IsAsyncPvp());
    // An empty enemy record is enough: the pointer's presence decides, not its contents.
    info.ExtraBattleInfo->DailyDungeonInfo->EnemyDeck = std::make_shared<qoDB::DailyEnemyInfo>();
    EXPECT_TRUE(info.IsAsyncPvp());
}

TEST_F(BattleBeginInfoTest, ReadyHandshakeReadsTheDescriptorsOwnModeAndNeverAReplay) {
    BattleBeginInfo info;
    // The outer mode stays StoryPvE to the end, so each change in the answer comes from the
    // descriptor.
    info.GameMode = GameMode::StoryPvE;
    EXPECT_FALSE(info.IsRealTimeReady());  // no descriptor
    info.GameStartInfo = std::make_shared<BattleCommon::GameStartInfo>();
    info.GameStartInfo->GameMode = GameMode::FairArenaAsync;
    EXPECT_TRUE(info.IsRealTimeReady());
    info.GameStartInfo->GameMode = GameMode::AsyncPvpAttack;
    EXPECT_FALSE(info.IsRealTimeReady());
    info.GameStartInfo->GameMode = GameMode::RealTimePvP;
    // Replay data without a single message already switches on the four replay predicates and
    // rules out the handshake.
    info.GameStartInfo->ReplayData = std::make_shared<BattleCommon::ReplayPlayData>();
    EXPECT_TRUE(info.IsReplay());
    EXPECT_TRUE(info.IsShowEnemyCard());
    EXPECT_TRUE(info.IsInactiveUI());
    EXPECT_TRUE(info.IsNotGameEnd());
    EXPECT_FALSE(info.IsRealTimeReady());
}

// The argument chooses the scene: true asks for the start one, false for the end one. An empty
// name counts as no scene, just like missing extras.
TEST_F(BattleBeginInfoTest, CutScenesNeedAnExtraWithAText) {
    BattleBeginInfo info;
    EXPECT_FALSE(info.IsCutScene(true));
    EXPECT_FALSE(info.IsCutScene(false));
    info.ExtraBattleInfo = std::make_shared<qoDB::ExtraBattleInfo>();
    info.ExtraBattleInfo->StartCutScene = "";
    info.ExtraBattleInfo->EndCutScene = "End_1";
    EXPECT_FALSE(info.IsCutScene(true));
    EXPECT_TRUE(info.IsCutScene(false));
    qoDB::StartStageInfo start;
    EXPECT_FALSE(start.IsCutScene(false));
    start.ExtraBattleInfo = info.ExtraBattleInfo;
    EXPECT_TRUE(start.IsCutScene(false));
    // Nothing above sets this flag; true is its default.
    EXPECT_TRUE(info.ExtraBattleInfo->IsStoryPvENormalMode);
}

// The queue holds Select, a failed Move, Attack, Select. The first call drops two entries and
// returns the Attack, leaving one; the second drops the last Select and returns null.
TEST_F(BattleBeginInfoTest, ReplayQueueSkipsSelectionsAndFailedMessages) {
    struct Message : BattleCommon::ToClientBattleMessage {
        Message(BattleCommon::MessageType type, BattleCommon::ErrorType error) {
            MessageType = type;
            ErrorType = error;
        }
    };
    using MT = BattleCommon::MessageType;
    using ER = BattleCommon::ErrorType;
    BattleBeginInfo info;
    // Without a start descriptor the answer is null, so callers need not check for one first.
    EXPECT_EQ(info.GetNextReplayData(), nullptr);
    info.GameStartInfo = std::make_shared<BattleCommon::GameStartInfo>();
    info.GameStartInfo->ReplayData = std::make_shared<BattleCommon::ReplayPlayData>();
    // A reference to the live queue, so the size checks below see what each call takes out.
    auto& queue = info.GameStartInfo->ReplayData->Messages;
    // The test relies on this only as a value other than NoError.
    const ER failed = static_cast<ER>(3);
    queue.push_back(std::make_shared<Message>(MT::Select, ER::NoError));
    queue.push_back(std::make_shared<Message>(MT::Move, failed));
    queue.push_back(std::make_shared<Message>(MT::Attack, ER::NoError));
    queue.push_back(std::make_shared<Message>(MT::Select, ER::NoError));
    auto next = info.GetNextReplayData();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->MessageType, MT::Attack);
    // The returned message is removed along with the skipped ones, so replaying consumes the data
    // and cannot be repeated from the same record.
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_EQ(info.GetNextReplayData(), nullptr);
    EXPECT_TRUE(queue.empty());
}

TEST_F(BattleBeginInfoTest, StartSettingsSocialRules) {
    qoDB::StartStageInfo start;
    EXPECT_EQ(start.UnitSlot, EUtil::SI::UnitStage);
    EXPECT_EQ(start.SkillSlot, EUtil::SI::SkillStage);
    EXPECT_TRUE(start.IsFirstAttack);
    // The game type alone makes it a champions game. Viewing needs the VIEW type and the host flag
    // as well, which is why the flag is set last.
    start.SocialGameType = EUtil::FriendshipGameType::CHAMP_FAIR;
    start.ChampionsGameViewType = EUtil::ChampionsGameViewType::VIEW;
    EXPECT_TRUE(start.IsChampionsGame());
    EXPECT_FALSE(start.IsChampionsView());
    start.IsChampionsMyHost = true;
    EXPECT_TRUE(start.IsChampionsView());
    // The reset has to undo the game type too, otherwise IsChampionsGame would stay true.
    start.ResetSocialInfo();
    EXPECT_FALSE(start.IsChampionsGame());
    EXPECT_FALSE(start.IsChampionsView());
}

// The two ratios have opposite defaults: an untouched record gives full HP, 1000 of 1000, but no
// skill uses, 0 of 4.
TEST_F(BattleBeginInfoTest, StartRatiosRoundUp) {
    qoDB::BattleUnitStartInfo unit;
    EXPECT_EQ(unit.GetHp(1000), 1000);
    unit.HpRatio = 0.3333;
    // 1000 * 0.3333 is 333.3, which rounding to nearest would make 333; only rounding up gives
    // 334. The skill case below, 1.5 to 2, would not tell the two apart.
    EXPECT_EQ(unit.GetHp(1000), 334);
    unit.SkillCountRatio = 0.5;
    EXPECT_EQ(unit.GetSkillCount(3), 2);
    EXPECT_EQ(qoDB::BattleUnitStartInfo{}.GetSkillCount(4), 0);
}

TEST_F(BattleBeginInfoTest, DeckUnitsAndSkillsFromReplies) {
    // The equipment in the replies carries only "id" and "itemId", so the slot kind of an item has
    // to come from this table.
    EquipmentDataBase::I().InitDataTable(PveFixture("equipment.json"));
    qoDB::BattleUserSkill skill;
    // When both names are present "skill" wins over "skillId"; the next reply has only "skillId"
    // and falls back to it. A missing "engrave" reads as 0.
    skill.SetInfo(*Json(R"({"skill": 6001, "skillId": 9, "pos": 2, "grade": 1, "level": 4})"));
    EXPECT_EQ(skill.skillId, 6001);
    EXPECT_EQ(skill.engrave, 0);
    skill.SetInfo(*Json(R"({"skillId": 9, "pos": 2, "grade": 1, "level": 4, "engrave": 2})"));
    EXPECT_EQ(skill.skillId, 9);
    EXPECT_EQ(skill.engrave, 2);
    // The number in "pos" is sent as a string, which is refused rather than converted.
    EXPECT_THROW(skill.SetInfo(*Json(R"({"skill": 7, "pos": "2", "grade": 1, "level": 4})")),
                 qoDB::RecordParseError);
    EXPECT_EQ(skill.skillId, 9);  // a failed read changes nothing

    qoDB::BattleUserUnit unit;
    unit.Costume = 5;
    // The null entry in "equip" is skipped, so three entries give two items.
    unit.SetUnitInfo(*Json(R"({"pos": 3, "unit": 1001, "grade": 2, "level": 30,
                               "equip": [{"id": 1, "itemId": 7101}, {"id": 2, "itemId": 7103}, null]})"));
    EXPECT_EQ(unit.unitSlots.ID, 1001);
    EXPECT_EQ(unit.Costume, 5);  // kept without "costume"
    ASSERT_EQ(unit.equipItems.size(), 2u);
    EXPECT_EQ(unit.GetEquipmentItemFromType(EUtil::EquipmentType::Accessory1)->EquipmentID, 7103);
    // A slot with nothing in it gives null, not an exception.
    EXPECT_EQ(unit.GetEquipmentItemFromType(EUtil::EquipmentType::Defense), nullptr);
    EXPECT_EQ(unit.GetEquipmentItemToDictionary()->Count(), 2);
    // "equip" is required, unlike "costume": leaving it out fails the whole read.
    EXPECT_THROW(unit.SetUnitInfo(*Json(R"({"pos": 3, "unit": 1001, "grade": 2, "level": 30})")),
                 qoDB::RecordParseError);

    // Items 7101 and 7201 are of the same slot kind and the dictionary has one place for each
    // kind. The result is then null as a whole, not a dictionary with one of them dropped.
    unit.SetUnitInfo(*Json(R"({"pos": 3, "unit": 1001, "grade": 2, "level": 30, "costume": 0,
                               "equip": [{"id": 1, "itemId": 7101}, {"id": 2, "itemId": 7201}]})"));
    EXPECT_FALSE(unit.GetEquipmentItemToDictionary());  // two weapons
    EXPECT_TRUE(LogContains("two items of one slot kind"));
}

}  // namespace

namespace {

TEST_F(BattleBeginInfoTest, TheRulesSeeTheTeamTheStoryModifiersAndTheDailyBuffs) {
    BattleBeginInfo info;
    // A record without extras converts to one whose extras are null, so the rules have to test for
    // them.
    EXPECT_EQ(qoDB::ToBattleBeginRecord(info).MyTeamIndex, BattleCommon::TeamIndex::First);
    EXPECT_FALSE(qoDB::ToBattleBeginRecord(info).ExtraBattleInfo);
    info.MyTeamIndex = BattleCommon::TeamIndex::Second;
    info.ExtraBattleInfo = std::make_shared<qoDB::ExtraBattleInfo>();
    // Filled by position: 600 is the second member, hpDecrease, which is checked after the
    // conversion. The reduce data stays unset and must come out empty.
    info.ExtraBattleInfo->StoryPveIncreaseLevelData = StoryPveIncreaceLevelData{500, 600};
    info.ExtraBattleInfo->DailyDungeonInfo = qoDB::DailyDungeonInfo::Read(PveFixture("reply_daily.json"));
    // Converted again after the edits, as the record is made from what the info holds at the time
    // of the call.
    auto record = qoDB::ToBattleBeginRecord(info);
    EXPECT_EQ(record.MyTeamIndex, BattleCommon::TeamIndex::Second);
    ASSERT_TRUE(record.ExtraBattleInfo);
    EXPECT_FALSE(record.ExtraBattleInfo->StoryPveReduceLevelData);
    EXPECT_EQ(record.ExtraBattleInfo->StoryPveIncreaseLevelData->hpDecrease, 600);
    // ASSERT, because the next line indexes the first unit.
    ASSERT_EQ(record.ExtraBattleInfo->DailyDungeonInfo->UserUnits.size(), 2u);
    const auto& buff = record.ExtraBattleInfo->DailyDungeonInfo->UserUnits[0].Buffs.at(0);
    EXPECT_EQ(buff.Type, BattleCommon::DailyDungeonRewardType::APUp);
    // 0.1 has no exact binary form, so the comparison allows for float rounding.
    EXPECT_FLOAT_EQ(buff.Value, 0.1f);
}

}  // namespace

}  // namespace pve_battle_begin_test
