// The battle AI and the headless battle: whole battles AI against AI on the fixture stages, and
// the AI's choices on hand-set boards.
#include <tuple>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "BattleSimStages.h"
#include "base/BaseLog.h"
#include "battle/rules/BattleAIController.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/ChangeGameData.h"
#include "battle/rules/GameData.h"
#include "battle/rules/GameLogic_Server.h"
#include "support/HeadlessBattle.h"

namespace rules_test {
namespace {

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

// Battles played on several threads at once give each seed the battle it has on one thread.
TEST(HeadlessBattle, ThreadsPlayEachSeedAsOneThreadDoes) {
    QuietLog quiet;
    for (auto* stage : {&SmallStage, &GimmickStage}) {
        HeadlessBattleOptions options;
        options.CheckClientCopy = true;
        options.CheckCodec = true;
        const auto tables = MakeSimTables();
        const auto start = stage();
        const auto one = RunHeadlessBattles(tables, *start, 1, 40, 1, options);
        const auto many = RunHeadlessBattles(tables, *start, 1, 40, 6, options);
        ASSERT_EQ(one.size(), 40u);
        ASSERT_EQ(many.size(), 40u);
        for (size_t i = 0; i < one.size(); ++i) {
            EXPECT_TRUE(one[i].Failure.empty()) << "seed " << i + 1 << ": " << one[i].Failure;
            EXPECT_EQ(many[i].Failure, one[i].Failure) << "seed " << i + 1;
            EXPECT_EQ(many[i].TranscriptHash, one[i].TranscriptHash) << "seed " << i + 1;
            EXPECT_EQ(many[i].Turns, one[i].Turns) << "seed " << i + 1;
            EXPECT_EQ(many[i].Winner, one[i].Winner) << "seed " << i + 1;
            EXPECT_EQ(many[i].Messages, one[i].Messages) << "seed " << i + 1;
        }
        // The seeds' places: seed 1 alone gives the first result.
        EXPECT_EQ(RunHeadlessBattle(tables, *start, 1, options).TranscriptHash, many[0].TranscriptHash);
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

// The copy check's view of a state: the server's consumed change flags make no difference, and
// every value a delta carries does, the ones a copy of the state used to drop included.
TEST(HeadlessBattle, StateKeyIgnoresChangeFlagsAndHoldsEveryCarriedValue) {
    QuietLog quiet;
    const auto tables = MakeSimTables();
    auto started = [&] {
        auto server = std::make_unique<GameLogic_Server>(std::make_shared<BattleContext>(tables, 7));
        server->AIGameStart(GameLogic_Common::CopyStartInfo(*SmallStage()));
        return server;
    };
    auto reference = started();
    const std::string before = BattleStateKey(*reference->BattleData().Data, reference->Parser);
    {
        auto server = started();
        GameData& data = *server->BattleData().Data;
        ChangeGameData::GetAllChangeGameData(data);  // consumes every flag
        EXPECT_EQ(BattleStateKey(data, server->Parser), before);
    }
    const std::vector<std::pair<std::string, std::function<void(GameData&)>>> changes = {
        {"action count", [](GameData& d) { d.UnitList().front()->CurrentInfo->SetActionCount(9); }},
        {"move count", [](GameData& d) { d.UnitList().front()->CurrentInfo->SetMoveCount(9); }},
        {"block occupant",
         [](GameData& d) {
             for (const auto& block : d.BlockList())
                 if (!block->OnUnit()) return block->SetOnUnit(d.UnitList().front());
         }},
        {"hp", [](GameData& d) { d.UnitList().front()->CurrentInfo->Stat().SetHP(1); }},
        {"hand position", [](GameData& d) { d.CardSkills.begin()->second->HandPos += 1; }},
    };
    for (const auto& [name, change] : changes) {
        auto server = started();
        GameData& data = *server->BattleData().Data;
        change(data);
        EXPECT_NE(BattleStateKey(data, server->Parser), before) << name;
    }
}

// Both lines start out of every unit's reach: the formation rows' no-target rates draw the
// units together, so the stronger side wins instead of both waiting for the turn limit.
TEST(HeadlessBattle, OutOfReachLinesCloseInAndTheStrongerSideWins) {
    QuietLog quiet;
    auto tables = MakeSimTables();
    AiFormationData row;
    row.noTargetDiff0 = 0.5f;
    row.noTargetDiff1 = 0.4f;
    row.noTargetDiff2 = 0.3f;
    row.noTargetDiff3 = 0.2f;
    row.noTargetDiff4 = 0.1f;
    for (UnitJobType job : {UnitJobType::Warrior, UnitJobType::Berserker, UnitJobType::Wizard}) {
        row.JobType = job;
        tables->formations[job] = row;
    }
    auto start = StandardStart(GameMode::StoryPvE, kPlainAi);
    start->UserInfo[0]->UnitDeck = {Unit(kKnight, 1, false, 30), Unit(kBerserker, 3, false, 30),
                                    Unit(kGuard, 5, false, 30)};
    start->UserInfo[1]->UnitDeck = {Unit(kSlime, 1, true), Unit(kSlime, 3, true), Unit(kSlime, 5, true)};
    start->UserInfo[0]->SkillDeck = Deck({kStrike, kStrike, kStrike, kStrike, kStrike, kStrike});
    start->UserInfo[1]->SkillDeck = Deck({kMend, kMend, kMend, kMend, kMend, kMend});
    for (int32_t seed : {1, 2, 3}) {
        const auto r = RunHeadlessBattle(tables, *start, seed);
        ASSERT_TRUE(r.Failure.empty()) << r.Failure;
        EXPECT_TRUE(r.Ended);
        EXPECT_EQ(r.Winner, TeamIndex::First) << "seed " << seed << " after " << r.Turns << " half-turns";
    }
}

}  // namespace
}  // namespace rules_test

namespace rules_test {
namespace {

// A client stand-in that records the AI's requests without sending them.
struct RecordingClient : IBattleAIClient {
    BattleInfo* info = nullptr;
    std::vector<std::string> requests;
    int32_t ap = 3;
    bool IsMyTurn() const override { return info->Data->CurrentTeamIndex == TeamIndex::First; }
    bool IsAiPlayingC() const override { return true; }
    bool IsAiPlaying() const override { return true; }
    TeamIndex AnimatedTeamIndex() const override { return info->Data->CurrentTeamIndex; }
    bool IsGameEnd() const override { return false; }
    bool IsEndReportSent() const override { return false; }
    bool IsTurnEndState(bool) const override { return false; }
    int32_t CurrentActionPoint() const override { return ap; }
    bool DebuffSkillCheck() const override { return false; }
    TeamIndex PlayerTeamIndex() const override { return TeamIndex::First; }
    bool singleMode = false;
    bool SingleModeOn() const override { return singleMode; }
    void SetAttackDrawAttackLine(int32_t a, int32_t t, int32_t b, const std::function<void()>&) override {
        requests.push_back("attack " + std::to_string(a) + " " + std::to_string(t) + " " + std::to_string(b));
    }
    void SetCardSkill(int32_t c, int32_t b) override {
        requests.push_back("card " + std::to_string(c) + " " + std::to_string(b));
    }
    void SetUnitSkill(int32_t u, bool) override { requests.push_back("skill " + std::to_string(u)); }
    void SetMove(int32_t u, int32_t b, bool) override {
        requests.push_back("move " + std::to_string(u) + " " + std::to_string(b));
    }
    void SetTurnEnd() override { requests.push_back("end"); }
};

struct AiBoard : ::testing::Test {
    AiBoard() : battle(MakeSimTables()), ai(client, 3) {
        battle.Start(SmallStage());
        client.info = &battle.Info();
        ai.battleInfo = &battle.Info();
        ai.SetEnemyAiData(*battle.tables, kPlainAi);
        ai.SetMyAiData(*battle.tables, kPlainAi);
    }
    QuietLog quiet;
    RulesBattle battle;
    RecordingClient client;
    BattleAIController ai;
};

TEST(AiBestCommand, NegativeNeverAndZeroByCoin) {
    BattleRandom random(11);
    auto minus = std::make_shared<AITurnEndCommand>();
    minus->priorityPoint = -5;
    auto zero = std::make_shared<AITurnEndCommand>();
    int32_t zeroChosen = 0;
    for (int32_t i = 0; i < 400; ++i) {
        const auto chosen = AiUtil::GetBestCommand({minus, zero}, random);
        EXPECT_NE(chosen, minus);
        zeroChosen += chosen == zero ? 1 : 0;
    }
    EXPECT_GT(zeroChosen, 120);
    EXPECT_LT(zeroChosen, 280);
    auto one = std::make_shared<AITurnEndCommand>();
    one->priorityPoint = 1;
    EXPECT_EQ(AiUtil::GetBestCommand({zero, one, minus}, random), one);
}

// The AI does not start while the stop flag or the two-hand development switch is set; with
// neither it plays its first step.
TEST_F(AiBoard, AiStartWaitsForTheStopFlagAndTheSingleModeSwitch) {
    battle.Place(kLancerID, 9);
    battle.Place(kSlimeID, 8);
    for (const auto& [stop, single, plays] : {std::tuple{true, false, false}, std::tuple{false, true, false},
                                              std::tuple{false, false, true}}) {
        client.requests.clear();
        ai.aiStopValue = stop;
        client.singleMode = single;
        ai.AiStart();
        EXPECT_EQ(!client.requests.empty(), plays) << stop << " " << single;
    }
}

// A unit that can kill from where it stands attacks rather than moving away.
TEST_F(AiBoard, KillInReachIsTaken) {
    // The knight on 3 strikes one row ahead: a nearly dead slime on 8.
    battle.Place(kLancerID, 9);
    battle.Place(kSlimeID, 8);
    battle.Cur(kSlimeID).Stat().SetHP(10);
    auto command = ai.GetBestUnitCommand(battle.UnitByID(kKnightID), false);
    ASSERT_TRUE(command);
    ASSERT_EQ(command->CommandType(), CommandType::UnitAttack);
    EXPECT_EQ(static_cast<AIAttackCommand&>(*command).attackedUnit->OriginID, kSlimeID);
}

// The attacker's own skill cast just before its attack kills the chosen target (every unit at
// 1 HP): the attack would name a dead unit, refused as not existing. The AI chooses again, and
// every attack it asks for names a living unit.
TEST_F(AiBoard, SkillThatKillsTheTargetFirstDropsTheAttack) {
    struct KillingSkillClient : RecordingClient {
        RulesBattle* battle = nullptr;
        void SetUnitSkill(int32_t u, bool aiUse) override {
            RecordingClient::SetUnitSkill(u, aiUse);
            battle->Cur(u).UnitSkillActive = false;
            battle->Cur(kSlimeID).Stat().SetHP(0);
        }
    };
    KillingSkillClient killer;
    killer.info = &battle.Info();
    killer.battle = &battle;
    BattleAIController caster(killer, 3);
    caster.battleInfo = &battle.Info();
    caster.SetEnemyAiData(*battle.tables, kPlainAi);
    caster.SetMyAiData(*battle.tables, kPlainAi);
    battle.Place(kLancerID, 9);
    battle.Place(kSlimeID, 8);
    battle.Cur(kSlimeID).Stat().SetHP(1);
    BattleUnitInfo& knight = battle.UnitByID(kKnightID);
    const auto& skill = knight.CurrentInfo->UnitSkill->Skill;
    auto row = std::make_shared<SkillData>(skill->Data());
    row->AISkillTimingCon = static_cast<int32_t>(AiSkillTimingCon::Turn);
    row->AISkillTimingConValue = 3;
    skill->skillData = row;
    knight.CurrentInfo->UnitSkillActive = true;
    auto command = caster.GetBestUnitCommand(knight, false);
    ASSERT_TRUE(command);
    ASSERT_EQ(command->CommandType(), CommandType::UnitAttack);
    ASSERT_EQ(static_cast<AIAttackCommand&>(*command).attackedUnit->OriginID, kSlimeID);
    caster.DoAiCommand(command);
    ASSERT_FALSE(killer.requests.empty());
    EXPECT_EQ(killer.requests.front(), "skill " + std::to_string(kKnightID));
    for (const std::string& r : killer.requests) {
        if (r.rfind("attack ", 0) != 0) continue;
        const int32_t target = std::stoi(r.substr(r.find(' ', 7) + 1));
        BattleUnitInfo* unit = battle.Info().GetUnitInfo(target);
        EXPECT_TRUE(unit && !unit->IsDie()) << r;
    }
}

// A card that removes debuffs and fits is the only command of the step.
TEST_F(AiBoard, CleansingCardIsTheOnlyCommand) {
    battle.tables->skills[kMend].AISkillType = static_cast<int32_t>(AiSkillType::DeleteDebuff);
    auto start = SmallStage();
    RulesBattle b(battle.tables);
    b.Start(start);
    client.info = &b.Info();
    BattleAIController cleanser(client, 3);
    cleanser.battleInfo = &b.Info();
    cleanser.SetEnemyAiData(*b.tables, kPlainAi);
    cleanser.SetMyAiData(*b.tables, kPlainAi);
    // A hurt knight with a debuff, and a mend card in hand.
    b.Cur(kKnightID).Stat().SetHP(50);
    auto row = std::make_shared<SkillAbStateData>();
    row->ID = 8801;
    row->BuffType = Skill::BuffType::Debuff;
    row->Duration = 10;
    auto common = std::make_shared<AbStateCommonData>();
    common->data = row;
    b.Cur(kKnightID).AddAbState(
        std::make_shared<UnitAbStateInfo>(990, common, 1, 0, TeamIndex::Second, &b.Data(), true));
    bool hasMend = false;
    for (CardSkillInfo* card : b.Data().GetCardSkillInfos(TeamIndex::First))
        hasMend = hasMend || card->Skill->skillID == kMend;
    if (!hasMend) GTEST_SKIP() << "no mend card drawn";
    cleanser.SetAiCommands();
    ASSERT_EQ(cleanser.doCommandList.size(), 1u);
    EXPECT_EQ(cleanser.doCommandList[0]->CommandType(), CommandType::UserSkill);
}

// The timing conditions on a hand-set board (the knight's own skill row is changed per case).
TEST_F(AiBoard, UnitSkillTimingConditions) {
    struct Case {
        AiSkillTimingCon con;
        int32_t value;
        bool fullHp;
        bool holds;
    };
    const Case cases[] = {
        {AiSkillTimingCon::Turn, 3, true, true},
        {AiSkillTimingCon::Turn, 1, true, false},
        {AiSkillTimingCon::Phase, 1, true, true},
        {AiSkillTimingCon::Phase, 4, true, false},
        {AiSkillTimingCon::UnitCurrentHP_High, 1, true, true},
        {AiSkillTimingCon::UnitCurrentHP_High, 1, false, false},
        {AiSkillTimingCon::UnitCurrentHP_Low, 0, false, true},
        {AiSkillTimingCon::UnitCurrentHP_Low, 0, true, false},
        {AiSkillTimingCon::UnitCurrentHP_High, 2, true, false},
        {AiSkillTimingCon::UnitCurrentHP_Low, 2, true, true},
        {AiSkillTimingCon::MyTeamUnitCount_High, 3, true, true},
        {AiSkillTimingCon::EnemyTeamUnitCount_Low, 2, true, false},
        {AiSkillTimingCon::AttackRangeCheck, 0, true, false},
        {AiSkillTimingCon::SkillRangeCheck, 0, true, false},
        {AiSkillTimingCon::AdvantageCheck, 1, true, true},
        {AiSkillTimingCon::AdvantageCheck, 3, true, false},
    };
    BattleUnitInfo& knight = battle.UnitByID(kKnightID);
    const auto& skill = knight.CurrentInfo->UnitSkill->Skill;
    for (const Case& c : cases) {
        auto row = std::make_shared<SkillData>(skill->Data());
        row->AISkillTimingCon = static_cast<int32_t>(c.con);
        row->AISkillTimingConValue = c.value;
        skill->skillData = row;
        knight.CurrentInfo->Stat().SetHP(c.fullHp ? knight.CurrentInfo->Stat().MaxHP() : 1);
        bool use = false;
        AICommand::SkillTimingConAndValueCheck(battle.Info(), knight, use);
        EXPECT_EQ(use, c.holds) << static_cast<int>(c.con) << " v " << c.value;
    }
}

// A side with a dead unit has an HP quotient of 0.
TEST_F(AiBoard, DeadUnitKeepsItsMaximumInTheSideQuotient) {
    BattleUnitInfo& knight = battle.UnitByID(kKnightID);
    const auto& skill = knight.CurrentInfo->UnitSkill->Skill;
    auto row = std::make_shared<SkillData>(skill->Data());
    row->AISkillTimingCon = static_cast<int32_t>(AiSkillTimingCon::MyTeam_CurrentHP_High);
    row->AISkillTimingConValue = 1;
    skill->skillData = row;
    bool use = false;
    AICommand::SkillTimingConAndValueCheck(battle.Info(), knight, use);
    EXPECT_TRUE(use);
    battle.Cur(kArcherID).Stat().SetHP(0);
    use = false;
    AICommand::SkillTimingConAndValueCheck(battle.Info(), knight, use);
    EXPECT_FALSE(use);
}

// The AI log and the point overlay appear only while the AI log switch is on, and never change
// the choice.
TEST_F(AiBoard, AiLogAndOverlayOnlyWithTheSwitch) {
    struct Overlay : IAiPointOverlay {
        int resets = 0, finals = 0;
        void ResetBlockPoint() override { ++resets; }
        void ShowCommandUnit(int32_t) override {}
        void ShowMoveBlockPoint(int32_t, float, int32_t) override {}
        void ShowSkillBlockPoint(int32_t, float, int32_t) override {}
        void ShowAtkBlockPoint(int32_t, float, int32_t, int32_t, int32_t) override {}
        void ShowFinBlockPoint(const AICommand* c) override { finals += c ? 1 : 0; }
    } overlay;
    std::vector<std::string> lines;
    base::SetLogSink([&](int, std::string_view text) { lines.emplace_back(text); });
    ai.Overlay = &overlay;
    ai.SetAiCommands();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(overlay.resets, 0);
    battle.context->AiCommandLog = true;
    ai.doCommandList.clear();
    ai.Random = BattleRandom(3);
    ai.SetAiCommands();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "---------------------------");
    EXPECT_EQ(lines[1], "현재 액션 포인트 : 3, AI 계산 시작");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "AI 계산 끝"), lines.end());
    EXPECT_EQ(overlay.resets, 1);
    EXPECT_EQ(overlay.finals, ai.doCommandList.empty() ? 0 : 1);
    base::SetLogSink([](int, std::string_view) {});
}

}  // namespace
}  // namespace rules_test

namespace rules_test {
namespace {

// The formation terms on a hand-set board: lines count from block 1 in rows of five (block 0 is
// line 0), the front is the first block of a side, the advantage counts the living units.
TEST_F(AiBoard, FormationLinesFrontAndAdvantage) {
    BattleInfo& state = battle.Info();
    for (auto [block, line] : {std::pair{0, 0}, {1, 0}, {5, 0}, {6, 1}, {25, 4}})
        EXPECT_EQ(AICommand::GetBlockLineNumber(state, block), line) << block;
    battle.Place(kKnightID, 7);
    battle.Place(kLancerID, 2);
    battle.Place(kArcherID, 4);
    EXPECT_EQ(AICommand::GetFrontLineNumber(state, TeamIndex::First), 2);
    EXPECT_EQ(AICommand::GetAdvValue(state, TeamIndex::First), 0);
    battle.Cur(kSlimeID).Stat().SetHP(0);
    EXPECT_EQ(AICommand::GetAdvValue(state, TeamIndex::First), 1);
    EXPECT_EQ(AICommand::GetAdvValue(state, TeamIndex::Second), -1);
}

}  // namespace
}  // namespace rules_test

namespace rules_test {
namespace {

// The attack distance counts the blocks beyond the first on a straight line, and nothing off
// one; line differences are signed by the direction asked for.
TEST_F(AiBoard, AttackDistanceAndLineDifference) {
    BattleInfo& state = battle.Info();
    auto at = [&](int32_t x, int32_t z) -> BattleBlockInfo& {
        for (const auto& b : state.Data->BlockList())
            if (b->X == x && b->Z == z) return *b;
        ADD_FAILURE() << "no block at " << x << "," << z;
        return *state.Data->BlockList().front();
    };
    const auto* set = ai.CurrentAiDataDictionary();
    const float step = ai.V(AiUtil::AiMagicNumber::Attack_Range_AddValue);
    ASSERT_NE(step, 0.0f);
    struct Case {
        int32_t tx, tz, mx, mz;
        float steps;
    };
    const Case cases[] = {
        {0, 0, 1, 1, 0},  // neither the same X nor the same Z
        {0, 0, 0, 1, 0},  // adjacent
        {0, 0, 0, 2, 1},  // two apart
        {0, 0, 3, 0, 2},  // three apart along X
        {4, 4, 4, 1, 2},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AIAttackCommand::GetAttackDistancePriorityPoint(set, state, at(c.tx, c.tz), at(c.mx, c.mz)),
                        step * c.steps)
            << c.tx << "," << c.tz << " from " << c.mx << "," << c.mz;

    // Blocks 2 (line 0) and 17 (line 3) on the five-wide board.
    EXPECT_EQ(AICommand::GetCompareBlockLineNumber(state, 2, 17, false), -3);
    EXPECT_EQ(AICommand::GetCompareBlockLineNumber(state, 2, 17, true), 3);

    // A plain block has no buff-block or magnetic-field priority; a unit skill of another action
    // type gives no condition value.
    BattleBlockInfo& plain = at(2, 2);
    if (!AiUtil::IsLiveBuffBlock(&plain) && !plain.HasMagneticField()) {
        EXPECT_EQ(CharmAiCommandFunc::GetBlockPriority_BuffBlock(set, state, &plain, true, true), 0.0f);
        EXPECT_EQ(CharmAiCommandFunc::GetBlockPriority_MagneticField(set, state, &plain, true), 0.0f);
    }
    EXPECT_EQ(CharmAiCommandFunc::GetBlockPriority_BuffBlock(set, state, nullptr, true, true), 0.0f);
    BattleUnitInfo& knight = battle.UnitByID(kKnightID);
    const auto own = knight.CurrentInfo->UnitSkill->ActionType();
    const auto other = own == Skill::ActionType::Total_nNum_Move ? Skill::ActionType::Total_nNum_Attack
                                                                 : Skill::ActionType::Total_nNum_Move;
    EXPECT_EQ(AICommand::GetUnitSkillConditionStfAiValue(set, state, knight, other), 0.0f);
    EXPECT_FLOAT_EQ(AICommand::GetUnitSkillConditionStfAiValue(set, state, knight, own),
                    ai.V(AiUtil::AiMagicNumber::SkillCondition_Satisfied_Rate));
}

}  // namespace
}  // namespace rules_test

namespace rules_test {
namespace {

std::shared_ptr<UnitAbStateInfo> GiveRow(RulesBattle& b, int32_t unit, int32_t origin, Skill::AddOption option,
                                         Skill::BuffType buff, Skill::AbStateGroup group = Skill::AbStateGroup::NONE) {
    auto row = std::make_shared<SkillAbStateData>();
    row->ID = 8700 + origin;
    row->AddOption = option;
    row->BuffType = buff;
    row->Group = group;
    row->Duration = 10;
    auto common = std::make_shared<AbStateCommonData>();
    common->data = row;
    auto ab = std::make_shared<UnitAbStateInfo>(origin, common, 1, 0, TeamIndex::Second, &b.Data(), true);
    b.Cur(unit).AddAbState(ab);
    return ab;
}

// The target's own group terms (here a buff of the attacked-group option) drop out of the
// exchange only on a kill or when it strikes back; a shield takes the blow, so a shielded
// target at 1 HP is no kill and keeps them.
TEST_F(AiBoard, ExchangeDropsTheTargetsGroupTermsOnAKillOrACounterOnly) {
    battle.Place(kSlimeID, 8);
    BattleUnitInfo& knight = battle.UnitByID(kKnightID);
    BattleUnitInfo& slime = battle.UnitByID(kSlimeID);
    BattleBlockInfo* slimeBlock = battle.Info().GetBlockInfo(8);
    struct Case {
        int64_t hp;
        bool shield, counter, groupTerm;
    };
    const Case cases[] = {
        {1, false, false, false},   // a kill
        {1, true, false, true},     // shielded: no kill
        {150, false, true, false},  // it strikes back
        {150, false, false, true},
    };
    for (const Case& c : cases) {
        battle.Cur(kSlimeID).Stat().SetHP(c.hp);
        auto shield = c.shield ? GiveRow(battle, kSlimeID, 980, Skill::AddOption::Shield, Skill::BuffType::Buff)
                               : nullptr;
        const float without = AIAttackCommand::GetAttackPriorityPoint(ai, slime, knight, c.counter, 0);
        auto attacked = GiveRow(battle, kSlimeID, 981, Skill::AddOption::AttackedGroup, Skill::BuffType::Buff);
        const float term = AiCommandFunc::GetUnitAbstatePrioirty(ai, slime, slimeBlock, Skill::AddOption::AttackedGroup);
        ASSERT_NE(term, 0.0f);
        EXPECT_FLOAT_EQ(AIAttackCommand::GetAttackPriorityPoint(ai, slime, knight, c.counter, 0),
                        c.groupTerm ? without - term : without)
            << c.hp << " shield " << c.shield << " counter " << c.counter;
        battle.Cur(kSlimeID).RemoveAbState(*attacked);
        if (shield) battle.Cur(kSlimeID).RemoveAbState(*shield);
    }
}

// Card points on a single target: a stun on a stunned unit, a buff or debuff removal and a heal
// on a unit at full HP score 0.
TEST_F(AiBoard, CardUnitPointsThatScoreNothing) {
    battle.Place(kSlimeID, 8);
    BattleBlockInfo& slimeBlock = *battle.Info().GetBlockInfo(8);
    BattleBlockInfo& knightBlock = *battle.Info().GetBlockInfo(battle.Cur(kKnightID).Pos());
    BattleUnitInfo& slime = battle.UnitByID(kSlimeID);
    BattleUnitInfo& knight = battle.UnitByID(kKnightID);
    auto record = [](Skill::AddOption option, Skill::SkillType type, float value) {
        auto row = std::make_shared<SkillAbStateData>();
        row->ID = 8790;
        row->AddOption = option;
        row->BuffType = Skill::BuffType::Etc;  // the kind then follows the stat type
        row->Duration = 10;
        auto common = std::make_shared<AbStateCommonData>();
        common->data = row;
        common->statType = type;
        common->statValue = value;
        return common;
    };
    auto point = [&](BattleBlockInfo& block, BattleUnitInfo& unit, const AbStateCommonData& ab) {
        return AIUserSkillCommand::GetUnitPriortiyPoint(ai, &block, &unit, block, ab, 1, 1);
    };
    const auto stun = record(Skill::AddOption::Stun, Skill::SkillType::None, 0);
    EXPECT_GT(point(slimeBlock, slime, *stun), 0.0f);
    GiveRow(battle, kSlimeID, 982, Skill::AddOption::Stun, Skill::BuffType::Debuff, Skill::AbStateGroup::STUN);
    EXPECT_EQ(point(slimeBlock, slime, *stun), 0.0f);
    for (auto option : {Skill::AddOption::DeleteBuff, Skill::AddOption::DeleteDebuff})
        EXPECT_EQ(point(slimeBlock, slime, *record(option, Skill::SkillType::TargetUnit_HP_ValueDamage, 50)), 0.0f);

    const auto heal = record(Skill::AddOption::None, Skill::SkillType::TargetUnit_HP_ValueHeal, 40);
    EXPECT_EQ(point(knightBlock, knight, *heal), 0.0f);
    battle.Cur(kKnightID).Stat().SetHP(battle.Cur(kKnightID).Stat().MaxHP() / 2);
    EXPECT_GT(point(knightBlock, knight, *heal), 0.0f);
}

}  // namespace
}  // namespace rules_test
