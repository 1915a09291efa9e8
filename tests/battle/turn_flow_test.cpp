// Turn flow: the change of side, the turn times, action points with their cap and changes, the
// card draw with the queue of recently used skills, and the end at the last turn-table row.
#include <gtest/gtest.h>

#include <algorithm>

#include "RulesFixture.h"

namespace rules_test {
namespace {

// Gives the live state of a side, not a copy, so a change made through it acts on the running
// battle. The values the side started with are kept apart in StartUser.
UserCommonInfo& Side(RulesBattle& b, TeamIndex team) {
    return *b.Info().GetUserInfo(team)->CurrentUser;
}

// Draw tests call this first, because a hand that already holds three cards draws nothing.
void EmptyHand(RulesBattle& b, TeamIndex team) {
    for (CardSkillInfo* card : b.Info().GetCardSkillInfos(team)) b.Info().RemoveCardSkill(card->OriginID);
}

TEST(TurnFlow, SecondHalfTurnUsesTheDefenceColumns) {
    RulesBattle b;
    b.Start();
    auto reply = b.Send(TurnEndReq(kFirstUser));
    ASSERT_EQ(reply->ErrorType, ErrorType::NoError);
    EXPECT_EQ(b.Data().CurrentTurn, 2);
    // CurrentTurn counts half-turns, while CurrentHalfTurn answers the full turn: half-turn 2
    // still belongs to full turn 1.
    EXPECT_EQ(b.Data().CurrentHalfTurn(), 1);
    EXPECT_EQ(b.Data().CurrentTeamIndex, TeamIndex::Second);
    EXPECT_EQ(b.Data().CurrentActionPoint, 4);
    EXPECT_FLOAT_EQ(b.server->TurnTime(), 40);
    EXPECT_EQ(b.Info().GetCardSkillInfos(TeamIndex::Second).size(), 3u);
    EXPECT_FALSE(b.server->CurTurnUseAction());
    // The side to move gets its actions, the other side none.
    EXPECT_EQ(b.Cur(kOgreID).ActionCount(), 2);
    EXPECT_EQ(b.Cur(kSlimeID).ActionCount(), 1);
    EXPECT_EQ(b.Cur(kKnightID).ActionCount(), 0);
    // The change of turn has to be the first action of the reply. The cast gives null for another
    // kind of action, and the pointer is valid only as long as the reply lives.
    const auto* turn = dynamic_cast<const Action_Turn*>(reply->Actions->front().get());
    ASSERT_NE(turn, nullptr);
    ASSERT_TRUE(turn->FirstChange);
    EXPECT_EQ(turn->FirstChange->CurrentActionPoint, 4);
}

// The battle opens with the first side at half-turn start turn - 1 (at least 1); without a start
// info at half-turn 1.
TEST(TurnFlow, TheStartTurnPicksTheOpeningHalfTurn) {
    struct Case {
        int32_t startTurn;  // 0: no start info
        int32_t halfTurn;
        int32_t fullTurn;
    };
    // Start turn 5 opens half-turn 4, which is full turn 2. Start turn 1 would give 0 and is
    // raised to 1. The first side moves even on half-turn 4, so the opening side does not follow
    // from odd or even.
    for (Case c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{2, 1, 1}, Case{5, 4, 2}}) {
        RulesBattle b;
        auto info = StandardStart();
        if (c.startTurn == 0)
            info->StartInfo.reset();
        else
            info->StartInfo->StartTurn = c.startTurn;
        b.Start(info);
        EXPECT_EQ(b.Data().CurrentTurn, c.halfTurn) << c.startTurn;
        EXPECT_EQ(b.Data().CurrentHalfTurn(), c.fullTurn) << c.startTurn;
        EXPECT_EQ(b.Data().CurrentTeamIndex, TeamIndex::First) << c.startTurn;
    }
}

TEST(TurnFlow, ActionPointCap) {
    struct Case {
        int32_t cap;
        int32_t table;
        int32_t expected;
    };
    // The smaller of cap and table value wins, 3 of 3 and 5 but 5 of 6 and 5. A cap of 0 means no
    // cap, not zero points.
    for (Case c : {Case{3, 5, 3}, Case{0, 5, 5}, Case{6, 5, 5}}) {
        auto tables = MakeRulesTables();
        tables->turns[0].Attack = c.table;
        RulesBattle b(tables);
        auto info = StandardStart();
        info->RuleInfo.MaxActionCount = c.cap;
        b.Start(info);
        EXPECT_EQ(b.Data().CurrentActionPoint, c.expected) << c.cap << " " << c.table;
    }
}

TEST(TurnFlow, TurnTimeByRowAndSixtyPastTheTable) {
    struct Case {
        int32_t startTurn;
        float seconds;
    };
    // Start turn s opens half-turn s - 1 for the first side: 5 is full turn 2, 25 the last
    // row, 26 lies past the table.
    for (Case c : {Case{3, 30}, Case{5, 31}, Case{25, 41}, Case{26, 60}}) {
        RulesBattle b;
        auto info = StandardStart();
        info->StartInfo->StartTurn = c.startTurn;
        b.Start(info);
        EXPECT_FLOAT_EQ(b.server->TurnTime(), c.seconds) << c.startTurn;
    }
}

TEST(TurnFlow, ExhaustedTableEndsTheBattleUnderEitherRule) {
    {
        RulesBattle b;
        auto info = StandardStart();
        info->StartInfo->StartTurn = 26;
        b.Start(info);
        // Start alone ends the battle, with no request sent. All units are alive, so the normal
        // rule has no winner to name; the special rule below counts the same situation as a loss.
        ASSERT_TRUE(b.server->IsGameEnd());
        EXPECT_EQ(b.server->GameEnd()->GameEndType, GameEndType::Tie);
        EXPECT_EQ(b.server->GameEnd()->WinUser, -1);
    }
    {
        RulesBattle b;
        auto info = StandardStart(GameMode::StoryPvE, kSpecialAi);
        info->StartInfo->StartTurn = 26;
        b.Start(info);
        ASSERT_TRUE(b.server->IsGameEnd());
        EXPECT_EQ(b.server->GameEnd()->GameResult, GameResult::Lose);
        EXPECT_EQ(b.server->GameEnd()->GameEndType, GameEndType::Etc);
        // Nothing was drawn from the rows the table does not have.
        EXPECT_TRUE(b.Info().GetCardSkillInfos(TeamIndex::First).empty());
        EXPECT_EQ(b.Data().CurrentActionPoint, 0);
    }
}

TEST(TurnFlow, HandOfThreeDrawsNothingAndTwoDrawsNoCopy) {
    RulesBattle b;
    b.Start();
    ASSERT_EQ(b.Info().GetCardSkillInfos(TeamIndex::First).size(), 3u);
    b.server->GetRandomSkill(TeamIndex::First);
    EXPECT_EQ(b.Info().GetCardSkillInfos(TeamIndex::First).size(), 3u);

    // The draw is random, so a repeated card might not show with one seed. The loop tries twenty.
    for (int32_t seed = 1; seed <= 20; ++seed) {
        RulesBattle s(MakeRulesTables(), seed);
        s.Start();
        auto hand = s.Info().GetCardSkillInfos(TeamIndex::First);
        s.Info().RemoveCardSkill(hand.front()->OriginID);
        s.server->GetRandomSkill(TeamIndex::First);
        auto after = s.Info().GetCardSkillInfos(TeamIndex::First);
        ASSERT_EQ(after.size(), 3u);
        std::vector<int32_t> indices;
        // Cards are compared by their place in the user's deck. After sorting, equal places stand
        // side by side, and adjacent_find reaching the end means there are none.
        for (CardSkillInfo* card : after) indices.push_back(card->UserOriginIndex);
        std::sort(indices.begin(), indices.end());
        EXPECT_EQ(std::adjacent_find(indices.begin(), indices.end()), indices.end()) << seed;
    }
}

TEST(TurnFlow, BanQueueKeepsTheLastUsedSkillsOutOfTheDraw) {
    for (int32_t seed = 1; seed <= 20; ++seed) {
        RulesBattle b(MakeRulesTables(), seed);
        b.Start();
        EmptyHand(b, TeamIndex::First);
        UserCommonInfo& side = Side(b, TeamIndex::First);
        ASSERT_EQ(side.SkillDeck.size(), 8u);
        // A deck of eight bans three skills, but the queue starts with four. The first draw still
        // avoids all four and only then trims the queue from the front, which frees 1301 for the
        // second draw.
        side.UseSkillQ = {1301, 1302, 1303, 1304};
        b.server->GetRandomSkill(TeamIndex::First);
        auto hand = b.Info().GetCardSkillInfos(TeamIndex::First);
        ASSERT_EQ(hand.size(), 1u);
        EXPECT_GT(hand.front()->Skill->skillID, 1304) << seed;
        EXPECT_EQ(side.UseSkillQ, (std::deque<int32_t>{1302, 1303, 1304})) << seed;
        b.server->GetRandomSkill(TeamIndex::First);
        for (CardSkillInfo* card : b.Info().GetCardSkillInfos(TeamIndex::First)) {
            const int32_t id = card->Skill->skillID;
            // The hand still holds the first card, which is above 1304, so the check fits both
            // cards. 1301 is allowed again; 1302 to 1304 are not.
            EXPECT_TRUE(id == 1301 || id > 1304) << seed << " drew " << id;
        }
    }
}

TEST(TurnFlow, BanSkillCountAndEmptyDraw) {
    // For decks of six to eight the count is the size less five. Outside that range it is 0, even
    // for nine.
    EXPECT_EQ(GameLogic_Server::BanSkillCount(8), 3);
    EXPECT_EQ(GameLogic_Server::BanSkillCount(7), 2);
    EXPECT_EQ(GameLogic_Server::BanSkillCount(6), 1);
    EXPECT_EQ(GameLogic_Server::BanSkillCount(5), 0);
    EXPECT_EQ(GameLogic_Server::BanSkillCount(9), 0);
    // A draw with no candidate adds nothing and still trims the queue.
    RulesBattle b;
    b.Start();
    EmptyHand(b, TeamIndex::Second);
    UserCommonInfo& side = Side(b, TeamIndex::Second);
    ASSERT_EQ(side.SkillDeck.size(), 6u);
    // All six skills of the deck are in the queue, so nothing is left to draw. The trim keeps
    // BanSkillCount(6) = 1 entry, the most recent one.
    side.UseSkillQ = {1301, 1302, 1303, 1304, 1305, 1306};
    b.server->GetRandomSkill(TeamIndex::Second);
    EXPECT_TRUE(b.Info().GetCardSkillInfos(TeamIndex::Second).empty());
    EXPECT_EQ(side.UseSkillQ, (std::deque<int32_t>{1306}));
}

TEST(TurnFlow, SetNextActionPointKeepsWithinZeroAndTheStartValue) {
    RulesBattle b;
    b.Start();
    UserCommonInfo& first = Side(b, TeamIndex::First);
    UserCommonInfo& start = *b.Info().GetUserInfo(TeamIndex::First)->StartUser;
    first.TurnActionPoint[0] = 1;
    // The side's entry and the live points are set to the same number first, so the test can see
    // the call change both. 1 - 2 = -1 is raised to 0.
    b.Data().ResetActionPoint(1);
    b.server->SetNextActionPoint(TeamIndex::First, -2);
    EXPECT_EQ(first.TurnActionPoint[0], 0);
    EXPECT_EQ(b.Data().CurrentActionPoint, 0);

    start.TurnActionPoint[0] = 4;
    first.TurnActionPoint[0] = 3;
    b.Data().ResetActionPoint(3);
    // 3 + 5 = 8 is cut to 4, the entry in StartUser, which serves as the upper bound.
    b.server->SetNextActionPoint(TeamIndex::First, 5);
    EXPECT_EQ(first.TurnActionPoint[0], 4);
    EXPECT_EQ(b.Data().CurrentActionPoint, 4);
    // The waiting side's entry changes, the points of the side to move do not.
    b.server->SetNextActionPoint(TeamIndex::Second, -1);
    EXPECT_EQ(Side(b, TeamIndex::Second).TurnActionPoint[0], 3);
    EXPECT_EQ(b.Data().CurrentActionPoint, 4);
}

TEST(TurnFlow, DiscardTakesRandomCardsOfTheHand) {
    RulesBattle b;
    b.Start();
    b.server->RemoveRandomCardSkill(TeamIndex::First, 2);
    EXPECT_EQ(b.Info().GetCardSkillInfos(TeamIndex::First).size(), 1u);
    // One card is left when five are asked for. The call takes what there is and stops at an empty
    // hand.
    b.server->RemoveRandomCardSkill(TeamIndex::First, 5);
    EXPECT_TRUE(b.Info().GetCardSkillInfos(TeamIndex::First).empty());
}

TEST(TurnFlow, SameSeedSameBattle) {
    // Plays four half-turns that do nothing but end the turn, the two users alternating, and joins
    // the encoded replies. Comparing that text covers all that the clients are sent, drawn cards
    // included.
    auto play = [](int32_t seed) {
        RulesBattle b(MakeRulesTables(), seed);
        b.Start();
        std::string text;
        for (int i = 0; i < 4; ++i) {
            auto reply = b.Send(TurnEndReq(i % 2 == 0 ? kFirstUser : kSecondUser));
            text += b.server->Parser.EncodeToClient(*reply);
        }
        return text;
    };
    EXPECT_EQ(play(11), play(11));
    // The seed has to reach the battle: if it were ignored, the check above would pass just the
    // same, but this one would fail.
    EXPECT_NE(play(11), play(12));
}

}  // namespace
}  // namespace rules_test
