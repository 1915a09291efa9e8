// Stage gimmicks: when a group fires, how often, the dialogue lines they make, the rule
// changes and the gimmick skills.
#include "battle/rules/Gimmicks.h"

#include <gtest/gtest.h>

#include "RulesFixture.h"

namespace rules_test {
namespace {

using Cond = GimmickActiveCondition;

// Builds a gimmick that fires once by default. The first condition takes a value; the second is
// combined with it through compare, and leaving it at None matters, since Or with None holds at
// any check.
StageGimmickData Gimmick(int32_t group, int32_t seq, Cond c1, int32_t v1, Cond c2 = Cond::None,
                         CompareCondition compare = CompareCondition::And, int32_t loop = 1) {
    StageGimmickData g;
    g.ID = kGimmickSet;
    g.Group = group;
    g.Seq = seq;
    g.ActiveCondition_1 = static_cast<int32_t>(c1);
    g.ActiveValue_1_1 = v1;
    g.ActiveCondition_2 = static_cast<int32_t>(c2);
    g.ActiveConditionCompare = static_cast<int32_t>(compare);
    g.ConditionLoop = loop;
    // Starting a tutorial is used as a visible marker: each firing leaves an action carrying the
    // number below, such as 21 for group 2, seq 1.
    g.ExpandRule = static_cast<int32_t>(ExpandRuleType::TutorialStart);
    g.ExpandRuleValue1 = group * 10 + seq;  // names the gimmick in the answer
    return g;
}

// The tutorial ids the check answered, in order.
std::vector<int32_t> Fired(const std::optional<ActionList>& actions) {
    // No actions at all and actions without a tutorial both come back as an empty list. Tests that
    // care about the difference check the optional itself.
    std::vector<int32_t> ids;
    if (!actions) return ids;
    for (const auto& a : *actions)
        if (auto* t = dynamic_cast<Action_Tutorial*>(a.get())) ids.push_back(t->TutorialID);
    return ids;
}

// Runs a battle on the given gimmick rows. They must be in the tables before the battle is built
// and started, because the start already runs checks that can use gimmicks up.
struct GimmickBattle {
    explicit GimmickBattle(std::vector<StageGimmickData> rows,
                           std::shared_ptr<RulesTables> t = MakeRulesTables()) {
        t->gimmicks[kGimmickSet] = std::move(rows);
        battle = std::make_unique<RulesBattle>(t);
        battle->Start();
    }
    // The server's own set, with whatever the start has already fired counted against it.
    GameLogic_Server_Gimmick& Set() { return *battle->server->Gimmick; }
    // A set as built at the start, before the start's own checks fired any of it.
    GameLogic_Server_Gimmick Fresh() {
        // Built on the same server and database as the running set but with its own firing counts,
        // so checks on it do not use up the server's gimmicks.
        return GameLogic_Server_Gimmick(kGimmickSet, *battle->server->DataBase, *battle->server);
    }
    std::unique_ptr<RulesBattle> battle;
};

TEST(Gimmicks, FiringCountsAndConditionCombinations) {
    // Three groups, one per rule: the first combines with Or, the second repeats through its loop
    // of 2, and the third has two gimmicks that depend on their order.
    GimmickBattle g({Gimmick(1, 1, Cond::TurnStart, 3, Cond::None, CompareCondition::Or, 1),
                     Gimmick(2, 1, Cond::TurnStart, 3, Cond::None, CompareCondition::And, 2),
                     Gimmick(3, 1, Cond::TurnStart, 7), Gimmick(3, 2, Cond::Always, 0)});
    auto set = g.Fresh();
    // Or with None holds at any check: it fires at half-turn 5 too, once, and is gone.
    // And with None holds only at half-turn 3; loop 2 fires twice in one check.
    EXPECT_EQ(Fired(set.CheckGimmick(Cond::TurnStart, 5, 0)), (std::vector<int32_t>{11}));
    EXPECT_EQ(Fired(set.CheckGimmick(Cond::TurnStart, 3, 0)), (std::vector<int32_t>{21, 21}));
    // Both loops of group 2 were spent in the check before, so the same half-turn now gives no
    // actions at all.
    EXPECT_FALSE(set.CheckGimmick(Cond::TurnStart, 3, 0));
    // A group whose first gimmick does not hold is skipped, later ones included.
    EXPECT_FALSE(set.CheckGimmick(Cond::TurnStart, 5, 0));
    // At 7 the first gimmick of group 3 holds, which lets the check go on to the second, whose
    // condition is Always. Both fire, in seq order.
    EXPECT_EQ(Fired(set.CheckGimmick(Cond::TurnStart, 7, 0)), (std::vector<int32_t>{31, 32}));
    // Still true although the only gimmick with this condition has just fired: the question is
    // about the rows of the set, not about what is left to fire.
    EXPECT_TRUE(set.ContainsGimmickCondition(Cond::Always));
    EXPECT_FALSE(set.ContainsGimmickCondition(Cond::GameEnd));
    // The start's own half-turn check already used the Or gimmick up.
    EXPECT_FALSE(g.Set().CheckGimmick(Cond::TurnStart, 5, 0));
}

// Only the first gimmick's condition is met at half-turn 5. The flag on it makes the other two
// fire as well, though one waits for half-turn 9 and the other for the end of the game.
TEST(Gimmicks, AllConditionCheckFiresTheWholeGroup) {
    auto first = Gimmick(1, 1, Cond::TurnStart, 5);
    first.AllConditionCheck = 1;
    GimmickBattle g({first, Gimmick(1, 2, Cond::TurnStart, 9), Gimmick(1, 3, Cond::GameEnd, 0)});
    auto set = g.Fresh();
    EXPECT_EQ(Fired(set.CheckGimmick(Cond::TurnStart, 5, 0)), (std::vector<int32_t>{11, 12, 13}));
}

// A dialogue line spoken by the second team's slime. noTalk says what happens to the line when
// that speaker is not alive.
AiGimmickConversationData Line(int32_t seq, GimmickCutSceneType type, GimmickNoTalkUnitType noTalk = {}) {
    AiGimmickConversationData line;
    line.ConverSationID = kConversation;
    line.Seq = seq;
    line.CutSceneType = static_cast<int32_t>(type);
    line.LocalizieKey = "LINE_" + std::to_string(seq);
    line.TalkUnitType = static_cast<int32_t>(GimmickSelectUnitType::Unit);
    line.TalkUnitType_Value1 = static_cast<int32_t>(TeamIndex::Second);
    line.TalkUnitType_Value2 = kSlime;
    line.NoTalkUnitType = static_cast<int32_t>(noTalk);
    return line;
}

// Four lines become two actions: the three semi-cutscene lines in a row are joined into one cut
// scene, and the balloon gets an action of its own.
TEST(Gimmicks, DialogueLinesJoinCutScenesAndBalloonsStandAlone) {
    auto t = MakeRulesTables();
    t->conversations[kConversation] = {
        Line(1, GimmickCutSceneType::SemiCutscene), Line(2, GimmickCutSceneType::SemiCutscene),
        Line(3, GimmickCutSceneType::SemiCutscene), Line(4, GimmickCutSceneType::Ballon)};
    auto talk = Gimmick(1, 1, Cond::TurnStart, 3);
    talk.ExpandRule = 0;
    talk.ConversationGimmickID = kConversation;
    GimmickBattle g({talk}, t);
    // Called directly rather than through a check, so neither the gimmick's condition nor its
    // firing count plays a part.
    auto actions = g.Set().ActiveGimmickConversation(kConversation);
    ASSERT_TRUE(actions);
    ASSERT_EQ(actions->size(), 2u);
    auto* cut = dynamic_cast<Action_Conversation*>((*actions)[0].get());
    auto* balloon = dynamic_cast<Action_Conversation*>((*actions)[1].get());
    ASSERT_TRUE(cut && balloon);
    EXPECT_EQ(cut->Data->ConversationType, ConversationType::CutScene);
    EXPECT_EQ(cut->Data->Conversations->size(), 3u);
    EXPECT_EQ(balloon->Data->ConversationType, ConversationType::Balloon);
    EXPECT_EQ(balloon->Data->Conversations->front().UnitSayKey, "LINE_4");
    // The row names the speaker by team and unit kind; the action carries the game ID of the
    // matching unit on the board.
    EXPECT_EQ(balloon->Data->Conversations->front().UnitGameID, kSlimeID);
    EXPECT_EQ(cut->Data->Conversations->front().CostumeID, g.battle->Cur(kSlimeID).CostumeID);
}

TEST(Gimmicks, BalloonWithoutALivingSpeakerFollowsItsRule) {
    auto t = MakeRulesTables();
    t->conversations[kConversation] = {Line(1, GimmickCutSceneType::Ballon, GimmickNoTalkUnitType::SemiCut)};
    t->conversations[kConversation + 1] = {
        Line(1, GimmickCutSceneType::Ballon, GimmickNoTalkUnitType::Ignoer)};
    // Line fills in kConversation, so the ID has to be corrected to match the key this row is
    // stored under.
    t->conversations[kConversation + 1][0].ConverSationID = kConversation + 1;
    auto a = Gimmick(1, 1, Cond::TurnStart, 3);
    a.ConversationGimmickID = kConversation;
    auto b = Gimmick(2, 1, Cond::TurnStart, 3);
    b.ConversationGimmickID = kConversation + 1;
    GimmickBattle g({a, b}, t);
    // The slime is the speaker of both lines, so from here on each line falls back to its noTalk
    // rule: the first turns into a cut scene, the second is dropped and leaves no actions.
    g.battle->Cur(kSlimeID).SetHP(0);
    auto semi = g.Set().ActiveGimmickConversation(kConversation);
    ASSERT_TRUE(semi);
    auto* c = dynamic_cast<Action_Conversation*>(semi->front().get());
    EXPECT_EQ(c->Data->ConversationType, ConversationType::CutScene);
    EXPECT_EQ(c->Data->Conversations->front().CutSceneType, GimmickCutSceneType::SemiCutscene);
    EXPECT_FALSE(g.Set().ActiveGimmickConversation(kConversation + 1));
}

TEST(Gimmicks, RuleChangesAndSkillsCastForEveryRowNamingThem) {
    auto t = MakeRulesTables();
    AiGimmickSkillData skill;
    skill.ID = 9;
    skill.SKillID = kStrike;
    skill.UseTeamIndex = static_cast<int32_t>(TeamIndex::First);
    skill.SelectTargetType = static_cast<int32_t>(GimmickSelectUnitType::Block);
    skill.SelectTargetType_Value1 = 18;
    t->gimmickSkills[9] = skill;
    // Fires while the battle starts, so its effect is already there when the constructor returns:
    // a value of 4 has become a StartTurn of 8.
    auto startTurn = Gimmick(1, 1, Cond::GameStart_Tuto, 0);
    startTurn.ExpandRule = static_cast<int32_t>(ExpandRuleType::SetStartTurn);
    startTurn.ExpandRuleValue1 = 4;
    // The two casting gimmicks wait for different half-turns, 11 and 12, but name the same skill
    // row 9.
    auto castA = Gimmick(2, 1, Cond::TurnStart, 11);
    castA.ExpandRule = static_cast<int32_t>(ExpandRuleType::AutoOff);
    castA.SkillGimmickID = 9;
    auto castB = Gimmick(3, 1, Cond::TurnStart, 12);
    castB.SkillGimmickID = 9;
    GimmickBattle g({startTurn, castA, castB}, t);
    EXPECT_EQ(g.battle->server->StartGameInfo->StartInfo->StartTurn, 8);
    // Read after the start and before the check, so the difference is the damage of the casts
    // alone.
    const int64_t hp = g.battle->Cur(kOgreID).Stat().HP();
    auto cast = g.Set().CheckGimmick(Cond::TurnStart, 11, 0);
    ASSERT_TRUE(cast);
    // Only castA holds at half-turn 11, yet two skill groups are expected: the skill is cast once
    // for each row naming it. The 80 HP lost is the sum of both casts.
    int groups = 0;
    for (const auto& a : *cast) groups += a->ActionType == ActionType::SkillGroup;
    EXPECT_EQ(groups, 2);
    EXPECT_EQ(g.battle->Cur(kOgreID).Stat().HP(), hp - 80);
    EXPECT_EQ(g.battle->server->StartGameInfo->StartInfo->Auto, SetIngameAuto::OnlyOff);
}

// With 0 passed for the AI row the server builds no gimmick set. Its two wrapper calls must cope
// with the null pointer, answering that no condition is present and that nothing fired.
TEST(Gimmicks, NoSetWithoutAnAiRow) {
    RulesBattle b;
    b.Start(StandardStart(GameMode::StoryPvE, 0));
    EXPECT_EQ(b.server->Gimmick, nullptr);
    EXPECT_FALSE(b.server->GimmickContainsCondition(Cond::TurnStart));
    EXPECT_FALSE(b.server->GimmickCheck(Cond::TurnStart, 3, 0));
}

}  // namespace
}  // namespace rules_test
