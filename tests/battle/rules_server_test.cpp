// The rules server: start, reply numbering, the checks of the dispatch, and the mends (the
// battle's end refuses requests, a failing request is undone, server PvP acts only for the
// requesting side, events are cleared at every start).
#include <gtest/gtest.h>

#include "RulesFixture.h"
#include "battle/rules/CharmAI.h"

namespace rules_test {
namespace {

// The start reply is expected to carry number 0, and so is the reply to the first request, so
// starting the battle takes nothing from the counter that numbers requests. The second update then
// gets 1.
TEST(RulesServerStart, StandardStartOpensTheFirstHalfTurn) {
    RulesBattle b;
    auto start = b.Start();
    // ASSERT rather than EXPECT wherever later lines dereference or index the checked value: a
    // failed ASSERT leaves the test at once, while a failed EXPECT would run on into a null
    // pointer or a list that is too short.
    ASSERT_EQ(start->ErrorType, ErrorType::NoError);
    EXPECT_EQ(start->MessageID, 0);
    EXPECT_EQ(start->FirstUserID, kFirstUser);
    ASSERT_TRUE(start->Units);
    EXPECT_EQ(start->Units->size(), 6u);
    EXPECT_EQ(b.Data().CurrentTurn, 1);
    EXPECT_EQ(b.Data().CurrentTeamIndex, TeamIndex::First);
    EXPECT_EQ(b.Data().CurrentActionPoint, 3);
    EXPECT_FLOAT_EQ(b.server->TurnTime(), 30);
    // Origin ids in deck order from 10; the second side mirrored.
    EXPECT_EQ(b.UnitAt(3).OriginID, kKnightID);
    EXPECT_EQ(b.UnitAt(8).OriginID, kLancerID);
    EXPECT_EQ(b.UnitAt(23).OriginID, kSlimeID);
    EXPECT_EQ(b.UnitAt(18).OriginID, kOgreID);
    EXPECT_EQ(b.UnitAt(24).OriginID, kBossID);
    // The first side draws its three cards; the update, then the turn.
    EXPECT_EQ(b.Info().GetCardSkillInfos(TeamIndex::First).size(), 3u);
    ASSERT_GE(start->Actions->size(), 2u);
    EXPECT_EQ((*start->Actions)[0]->ActionType, ActionType::UpdateGame);
    EXPECT_EQ((*start->Actions)[1]->ActionType, ActionType::TurnEnd);
    EXPECT_NE(b.server->CharmAI(), nullptr);

    auto first = b.Send(UpdateReq(kFirstUser));
    EXPECT_EQ(first->MessageID, 0);
    EXPECT_EQ(b.Send(UpdateReq(kFirstUser))->MessageID, 1);
}

// StartTurn is not copied into CurrentTurn: 1 and 2 both open half-turn 1, and 5 opens half-turn
// 4. CurrentHalfTurn() holds the full turn despite its name, two half-turns to one: half-turn 1
// gives 1, half-turn 4 gives 2. The first side is to move in every row, even at half-turn 4, so
// the side cannot be worked out from whether the half-turn is odd or even.
TEST(RulesServerStart, StartTurnPlacesTheFirstHalfTurn) {
    struct Case {
        int32_t startTurn;
        int32_t halfTurn;
        int32_t fullTurn;
    };
    for (Case c : {Case{1, 1, 1}, Case{2, 1, 1}, Case{5, 4, 2}}) {
        RulesBattle b;
        auto info = StandardStart();
        // Set before Start, which reads the start data; each row gets its own battle so that no
        // turn state carries over.
        info->StartInfo->StartTurn = c.startTurn;
        b.Start(info);
        EXPECT_EQ(b.Data().CurrentTurn, c.halfTurn) << c.startTurn;
        EXPECT_EQ(b.Data().CurrentHalfTurn(), c.fullTurn) << c.startTurn;
        EXPECT_EQ(b.Data().CurrentTeamIndex, TeamIndex::First) << c.startTurn;
    }
}

// With the second user removed the start still answers with a Units list, which is empty rather
// than null, and the battle itself holds no units for the remaining user either.
TEST(RulesServerStart, SingleUserStartsWithoutUnits) {
    RulesBattle b;
    auto info = StandardStart();
    info->UserInfo.pop_back();
    auto start = b.Start(info);
    EXPECT_TRUE(start->Units->empty());
    EXPECT_TRUE(b.Info().Units().empty());
}

TEST(RulesServerStart, DeckIsCutToFiveUnits) {
    RulesBattle b;
    auto info = StandardStart();
    auto& deck = info->UserInfo[0]->UnitDeck;
    // Four guards on top of the standard deck take the first side past the limit, so the size of
    // five below is the result of the cut and not of the deck's own length.
    for (int32_t pos : {1, 4, 5, 6}) deck.push_back(Unit(kGuard, pos));
    b.Start(info);
    EXPECT_EQ(b.Info().GetUnits(TeamIndex::First).size(), 5u);
}

// The no-spell modes start without spells; the fair arenas mark every unit and spell fair.
TEST(RulesServerStart, ModesEmptyTheSpellsOrMakeTheBattleFair) {
    for (GameMode mode : {GameMode::NoSpellArena, GameMode::NoSpellArnea_AI}) {
        RulesBattle b;
        b.Start(StandardStart(mode));
        EXPECT_TRUE(b.Info().GetCardSkillInfos(TeamIndex::First).empty()) << static_cast<int>(mode);
        // The decks in the kept start data must be empty too, not only the hand: both places are
        // checked because a card left in either one would still be visible to code that reads it.
        for (const auto& user : b.server->StartGameInfo->UserInfo)
            EXPECT_TRUE(user->SkillDeck.empty()) << static_cast<int>(mode);
    }
    // StoryPvE is the counter-example: it runs through the same checks but expects IsFair to be
    // false, so marking every battle fair would fail here.
    for (GameMode mode : {GameMode::FairArena, GameMode::FairArenaAsync, GameMode::StoryPvE}) {
        const bool fair = mode != GameMode::StoryPvE;
        RulesBattle b;
        auto start = b.Start(StandardStart(mode));
        ASSERT_EQ(start->Units->size(), 6u);
        for (const auto& unit : *start->Units) EXPECT_EQ(unit->IsFair, fair) << static_cast<int>(mode);
        for (const auto& user : b.server->StartGameInfo->UserInfo) {
            // An empty deck would let the loop over the cards pass without checking a single one.
            ASSERT_FALSE(user->SkillDeck.empty());
            for (const auto& card : user->SkillDeck) EXPECT_EQ(card->IsFair, fair) << static_cast<int>(mode);
        }
    }
}

// Request 25 is a block that exists but that the knight cannot reach. The refusal takes number 0,
// so the next reply is number 1, while the battle state stays the same to the character.
TEST(RulesServerDispatch, RefusedRequestConsumesAnIdAndChangesNothing) {
    RulesBattle b;
    b.Start();
    const std::string before = b.StateJson();
    auto reply = b.Send(MoveReq(kFirstUser, kKnightID, 25));
    EXPECT_EQ(reply->ErrorType, ErrorType::ERROR_CantMoveRange);
    EXPECT_TRUE(reply->Actions->empty());
    EXPECT_EQ(reply->MessageID, 0);
    // The flag is true although the move was refused, so it must not be read as proof that an
    // action succeeded.
    EXPECT_TRUE(b.server->CurTurnUseAction());
    EXPECT_EQ(b.StateJson(), before);
    EXPECT_EQ(b.Send(UpdateReq(kFirstUser))->MessageID, 1);
}

// All rows share one battle, which works because a refused request leaves the state alone. A row
// that was accepted would move or hurt units and could change the answer to the rows after it.
// Block 26 is the first past the board's edge: 25 is refused only for its range in the test above,
// 26 because it does not exist.
TEST(RulesServerDispatch, MoveAndAttackChecks) {
    RulesBattle b;
    b.Start();
    struct Case {
        const char* what;
        std::shared_ptr<ToServerBattleMessage> request;
        ErrorType expected;
    };
    const Case cases[] = {
        {"no unit", MoveReq(kFirstUser, 99, 4), ErrorType::ERROR_NotExistUnit},
        {"no block", MoveReq(kFirstUser, kKnightID, 26), ErrorType::ERROR_NotExistBlock},
        {"waiting side moves", MoveReq(kSecondUser, kSlimeID, 22), ErrorType::ERROR_CantMoveState},
        {"out of pattern", MoveReq(kFirstUser, kKnightID, 13), ErrorType::ERROR_CantMoveRange},
        {"occupied", MoveReq(kFirstUser, kKnightID, 2), ErrorType::ERROR_CantMoveRange},
        {"waiting side attacks", AttackReq(kSecondUser, kOgreID, kLancerID),
         ErrorType::ERROR_CantAttackState},
        {"out of range", AttackReq(kFirstUser, kKnightID, kSlimeID), ErrorType::ERROR_CantAttackRange},
        {"no defender", AttackReq(kFirstUser, kLancerID, 77), ErrorType::ERROR_NotExistUnit},
        {"move end of waiting side", MoveEndReq(kFirstUser, kOgreID), ErrorType::ERROR_NotMyTurn},
        {"turn end of waiting side", TurnEndReq(kSecondUser), ErrorType::ERROR_NotMyTurn},
        {"unit skill not ready", UnitSkillReq(kFirstUser, kKnightID), ErrorType::ERROR_CantUseUnitSkill},
        {"charm attack on itself", CharmAttackReq(kFirstUser, kKnightID, kKnightID),
         ErrorType::ERROR_NotExistUnit},
    };
    // The row's text goes into the failure message, since the line number is the same for every
    // row.
    for (const Case& c : cases) EXPECT_EQ(b.Send(c.request)->ErrorType, c.expected) << c.what;
    // The move before an attack is checked too; a move block below 1 attacks from where it stands.
    EXPECT_EQ(b.Send(AttackReq(kFirstUser, kLancerID, kOgreID, 25))->ErrorType,
              ErrorType::ERROR_CantMoveRange);
    // The one accepted request comes last because it changes the battle.
    EXPECT_EQ(b.Send(AttackReq(kFirstUser, kLancerID, kOgreID, -3))->ErrorType, ErrorType::NoError);
}

// Each request breaks one rule more or less than its neighbour, so the error returned shows which
// check comes first: the user, then whose card it is, then the action points, then whose turn it
// is.
TEST(RulesServerDispatch, CardChecksInTheirOrder) {
    RulesBattle b;
    b.Start();
    const auto hand = b.Info().GetCardSkillInfos(TeamIndex::First);
    ASSERT_FALSE(hand.empty());
    const int32_t card = hand.front()->OriginID;
    EXPECT_EQ(b.Send(CardReq(99, card, 13))->ErrorType, ErrorType::ERROR_NotExistUser);
    EXPECT_EQ(b.Send(CardReq(kSecondUser, card, 13))->ErrorType, ErrorType::ERROR_NotMyTurnCard);
    EXPECT_EQ(b.Send(CardReq(kFirstUser, 999, 13))->ErrorType, ErrorType::ERROR_NotExistSkillCard);

    // The waiting side's card on a valid target with points enough: refused as not its turn.
    b.Send(TurnEndReq(kFirstUser));
    // The second side's hand is read during its own half-turn; the next turn end hands the move
    // back to the first side, which makes this card the waiting side's again.
    const auto enemyHand = b.Info().GetCardSkillInfos(TeamIndex::Second);
    ASSERT_FALSE(enemyHand.empty());
    const int32_t enemyCard = enemyHand.front()->OriginID;
    b.Send(TurnEndReq(kSecondUser));
    // Without enough points the request would be refused for that instead, and the turn check
    // would never be reached.
    ASSERT_GE(b.Data().CurrentActionPoint, enemyHand.front()->Skill->SkillAP());
    EXPECT_EQ(b.Send(CardReq(kSecondUser, enemyCard, 18))->ErrorType, ErrorType::ERROR_NotMyTurn);
    // The same request with no points left now reports the points and not the turn, which fixes
    // the order of these two checks.
    b.Data().ResetActionPoint(0);
    EXPECT_EQ(b.Send(CardReq(kSecondUser, enemyCard, 18))->ErrorType, ErrorType::ERROR_NotEnoughActionPoint);
}

TEST(RulesServerMends, RequestsAfterTheEndAreRefused) {
    RulesBattle b;
    b.Start();
    // Hit points are set directly, without an attack. With the slime and the ogre at 0 the next
    // move is still accepted and the battle goes on, because the boss is alive.
    for (int32_t id : {kSlimeID, kOgreID}) b.Cur(id).SetHP(0);
    ASSERT_EQ(b.Send(MoveReq(kFirstUser, kKnightID, 4))->ErrorType, ErrorType::NoError);
    ASSERT_FALSE(b.server->IsGameEnd());
    b.Cur(kBossID).SetHP(0);
    auto end = b.Send(MoveEndReq(kFirstUser, kKnightID));
    ASSERT_TRUE(b.server->IsGameEnd());
    // The reply to the request that ends the battle carries the result as its last action.
    ASSERT_TRUE(end->Actions->back()->GameEnd);
    const Action_GameEnd& result = *b.server->GameEnd();
    EXPECT_EQ(result.GameResult, GameResult::Win);
    EXPECT_EQ(result.GameEndType, GameEndType::LeaderDeath);
    EXPECT_EQ(result.WinTeam, TeamIndex::First);
    EXPECT_EQ(result.WinUser, kFirstUser);
    EXPECT_EQ(result.MedalCount, 3);

    const std::string before = b.StateJson();
    for (auto request : std::vector<std::shared_ptr<ToServerBattleMessage>>{
             TurnEndReq(kFirstUser), MoveReq(kFirstUser, kLancerID, 13), UpdateReq(kFirstUser)}) {
        auto reply = b.Send(request);
        EXPECT_EQ(reply->ErrorType, ErrorType::ERROR_AlreadyEndGame);
        EXPECT_TRUE(reply->Actions->empty());
    }
    EXPECT_EQ(b.StateJson(), before);
    // MessageID holds the number the next reply will get. The move took 0 and the ending request
    // 1, the three refused ones took 2, 3 and 4, so the counter stands at 5, which is 1 + 4.
    EXPECT_EQ(b.server->MessageID, end->MessageID + 4);
}

TEST(RulesServerMends, FailingRequestIsUndoneWhole) {
    RulesBattle b;
    b.Start();
    // An accepted move first, so that the state to return to differs from the start: an undo that
    // merely restarted the battle would lose the lancer's place on block 13 and fail the
    // comparison.
    ASSERT_EQ(b.Send(MoveReq(kFirstUser, kLancerID, 13))->ErrorType, ErrorType::NoError);
    const std::string before = b.StateJson();
    // An event naming a unit the battle does not have is a fault met in the middle of the attack.
    b.server->AddEvent(BattleEventCheckType::DestroyUnit, 999, 0, 0);
    auto reply = b.Send(AttackReq(kFirstUser, kLancerID, kOgreID));
    EXPECT_EQ(reply->ErrorType, ErrorType::ERROR_Exception);
    EXPECT_TRUE(reply->Actions->empty());
    EXPECT_EQ(b.StateJson(), before);
    EXPECT_TRUE(b.server->Events.empty());
    EXPECT_EQ(b.server->UISelectUnitID, kLancerID);
    // The battle goes on from the state before the failed request, numbering included.
    auto next = b.Send(AttackReq(kFirstUser, kLancerID, kOgreID));
    // The identical attack now succeeds, since the faulty event was dropped with the failed
    // request. The failed one keeps its number: the move was 0, the failure 1, this reply 2.
    EXPECT_EQ(next->ErrorType, ErrorType::NoError);
    EXPECT_FALSE(next->Actions->empty());
    EXPECT_EQ(next->MessageID, reply->MessageID + 1);
}

// The MessageType field and the class of the object can disagree. Such a request, a game start
// sent as an ordinary request, and a null pointer must each come back as an error reply instead of
// an exception reaching the caller.
TEST(RulesServerMends, RequestOfTheWrongClassIsAnswered) {
    RulesBattle b;
    b.Start();
    auto wrong = std::make_shared<TS_MoveEnd>();
    wrong->MessageType = MessageType::Attack;
    EXPECT_EQ(b.Send(wrong)->ErrorType, ErrorType::ERROR_Exception);
    auto start = std::make_shared<TS_UpdateGame>();
    start->MessageType = MessageType::GameStart;
    EXPECT_EQ(b.Send(start)->ErrorType, ErrorType::ERROR_Exception);
    EXPECT_EQ(b.Send(nullptr)->ErrorType, ErrorType::ERROR_Exception);
}

TEST(RulesServerMends, ServerPvpActsOnlyForTheRequestingSide) {
    RulesBattle b;
    b.Start(StandardStart(GameMode::RealTimePvP, 0));
    // The checks below hold for server PvP, so the mode is confirmed first. The unit, the block
    // and the turn are the same in all three requests; only the user differs, so only the user can
    // cause the refusals.
    ASSERT_TRUE(b.server->IsServerPVP);
    // The second user names a first-side unit while the first side is to move.
    EXPECT_EQ(b.Send(MoveReq(kSecondUser, kKnightID, 4))->ErrorType, ErrorType::ERROR_NotMyTurn);
    EXPECT_EQ(b.Send(MoveReq(99, kKnightID, 4))->ErrorType, ErrorType::ERROR_NotExistUser);
    EXPECT_EQ(b.Send(MoveReq(kFirstUser, kKnightID, 4))->ErrorType, ErrorType::NoError);
}

// UserScore() is called between the two starts so that scores exist before the second one.
// Afterwards there must be two entries, not the old ones with new ones added.
TEST(RulesServerMends, EventsAndScoresAreClearedAtStart) {
    RulesBattle b;
    b.Start();
    b.server->AddEvent(BattleEventCheckType::PlusActionCount, kKnightID, 3, 0);
    b.server->UserScore();
    b.Start();
    EXPECT_TRUE(b.server->Events.empty());
    EXPECT_EQ(b.server->UserScore().Count(), 2u);
}

// Covers text that is empty, is an array, lacks the user and message numbers, or names a type that
// is not handled; the last row is a valid request. Even unreadable text gets a reply with
// errorType and msgID.
TEST(RulesServerJson, JsonEntryAlwaysAnswers) {
    RulesBattle b;
    b.Start();
    struct Case {
        const char* text;
        int32_t errorType;
    };
    const Case cases[] = {
        {"", 1},
        {"[1,2]", 1},
        {R"({"msgType":4})", 1},
        {R"({"msgType":57,"msgID":0,"userId":7})", 1},
        {R"({"uid":10,"mb":4,"sp":true,"dme":false,"userId":7,"msgID":0,"msgType":4})", 0},
    };
    for (const Case& c : cases) {
        SocketJSONObject reply(b.server->OnMessageText(c.text));
        // The fallback of -1 matches no expected value, so a reply without the field fails instead
        // of passing as 0.
        EXPECT_EQ(reply.GetFieldInt("errorType", -1), c.errorType) << c.text;
        EXPECT_TRUE(reply.HasField("msgID")) << c.text;
    }
}

TEST(RulesServerServerOps, ReconnectGivesConsecutiveUpdates) {
    RulesBattle b;
    SocketJSONObject players(SocketJSONObject::Type::ARRAY);
    auto start = SocketJSONObject::Create(SocketJSONObject::Type::OBJECT);
    start->AddField("ticket", SocketJSONObject::CreateStringObject("room-1"));
    // No players array that reads: the start is refused, and requests with it.
    auto reply = b.server->GameStart(*start, {7, 8}, 90);
    EXPECT_EQ(reply->GetFieldInt("errorType", -1), 1);
    // The ticket is kept even though the start was refused.
    EXPECT_EQ(b.server->RoomTicketID(), "room-1");
    EXPECT_EQ(b.Send(UpdateReq(7))->ErrorType, ErrorType::ERROR_Exception);

    b.Start();
    auto first = b.server->ReConnectData();
    auto second = b.server->ReConnectData();
    // Each reconnection takes a number of its own, but the actions it reports are the same, so
    // asking twice does not advance the battle.
    EXPECT_EQ((*first)["Update"]->GetFieldInt("msgID", -1) + 1,
              (*second)["Update"]->GetFieldInt("msgID", -1));
    EXPECT_EQ((*(*first)["Update"])["action"]->ToString(), (*(*second)["Update"])["action"]->ToString());
}

// TurnTimeOver checks the user it is given and refuses the side that is waiting. OnTimeOverTurnEnd
// takes no user and ends whichever half-turn is running. Together they go from half-turn 1 to 2
// and on to 3, back to the first side.
TEST(RulesServerServerOps, TimeOutEndsTheHalfTurn) {
    RulesBattle b;
    b.Start();
    auto refused = b.server->TurnTimeOver(kSecondUser);
    EXPECT_EQ(refused->GetFieldInt("errorType", -1), static_cast<int32_t>(ErrorType::ERROR_NotMyTurn));
    auto reply = b.server->TurnTimeOver(kFirstUser);
    EXPECT_EQ(reply->GetFieldInt("errorType", -1), 0);
    EXPECT_EQ(b.Data().CurrentTeamIndex, TeamIndex::Second);
    b.server->OnTimeOverTurnEnd();
    EXPECT_EQ(b.Data().CurrentTeamIndex, TeamIndex::First);
    EXPECT_EQ(b.Data().CurrentTurn, 3);
}

}  // namespace
}  // namespace rules_test

namespace rules_test {
namespace {

// Searches depth first, because a turn action carries further lists of actions that may themselves
// hold turns. A look at the top level alone would miss a conversation inside a turn. An empty list
// gives false; the entries themselves must not be null.
bool HasKind(const ActionList& actions, ActionType kind) {
    for (const auto& action : actions) {
        if (action->ActionType == kind) return true;
        if (auto* turn = dynamic_cast<const Action_Turn*>(action.get())) {
            // Either nested list may be absent, so each pointer is tested before it is followed.
            if (turn->AdditionalAction && HasKind(*turn->AdditionalAction, kind)) return true;
            if (turn->TurnGroupAction && HasKind(*turn->TurnGroupAction, kind)) return true;
        }
    }
    return false;
}

TEST(RulesServerMends, GimmickDialogueReachesTheLocalClient) {
    RulesBattle b;
    auto start = b.Start();
    // The stage's start tutorial is the magnetic-field one.
    EXPECT_TRUE(HasKind(*start->Actions, ActionType::Tutorial));
    EXPECT_TRUE(b.server->IsFieldTuto());
    // Each of these messages ends one half-turn: user 7 closes the first, user 8 the second, and
    // the reply to the latter opens the third.
    b.server->OnMessageObjects(R"({"userId":7,"msgID":0,"msgType":8})");
    // Half-turn 3 opens with the stage's conversation: kept in the object reply, which the
    // JSON form cannot carry.
    auto reply = b.server->OnMessageObjects(R"({"userId":8,"msgID":0,"msgType":8})");
    ASSERT_EQ(reply->ErrorType, ErrorType::NoError);
    EXPECT_EQ(b.Data().CurrentTurn, 3);
    EXPECT_TRUE(HasKind(*reply->Actions, ActionType::Conversation));
}

}  // namespace
}  // namespace rules_test

namespace rules_test {
namespace {

// If earlier requests are needed to rebuild the state, they must be held as copies. Here the
// caller changes the knight's target from 4 to 2 after the move was accepted; a shared object
// would bring that change into the undo, and the knight would not be found on 4.
TEST(RulesServerMends, UndoingDoesNotDependOnTheCallersRequestObjects) {
    RulesBattle b;
    b.Start();
    auto move = MoveReq(kFirstUser, kKnightID, 4);
    ASSERT_EQ(b.Send(move)->ErrorType, ErrorType::NoError);
    move->MoveBlockID = 2;  // the caller reuses its object
    ASSERT_EQ(b.Send(MoveReq(kFirstUser, kLancerID, 13))->ErrorType, ErrorType::NoError);
    const std::string before = b.StateJson();
    b.server->AddEvent(BattleEventCheckType::DestroyUnit, 999, 0, 0);
    EXPECT_EQ(b.Send(AttackReq(kFirstUser, kLancerID, kOgreID))->ErrorType, ErrorType::ERROR_Exception);
    EXPECT_EQ(b.StateJson(), before);
    EXPECT_EQ(b.Cur(kKnightID).Pos(), 4);
}

}  // namespace
}  // namespace rules_test

namespace rules_test {
namespace {

// Deck mode 5 has no mode of its own in this table and gives RealTimePvP, the same as 90. The
// sides follow the list of user ids and not the players array: the array names 7 first, but {9, 7}
// makes 9 the first user and puts 7 on the second side.
TEST(RulesServerServerOps, GameServerStartMapsTheDeckModeAndTheSides) {
    struct Case {
        int32_t deckmode;
        GameMode mode;
    };
    for (Case c :
         {Case{80, GameMode::FairArena}, Case{90, GameMode::RealTimePvP}, Case{140, GameMode::NoSpellArena},
          Case{22, GameMode::RelationArena}, Case{5, GameMode::RealTimePvP}}) {
        RulesBattle b;
        SocketJSONObject start(R"({"ticket":"room-9","players":[)"
                               R"({"userId":7,"name":"Ann","point":1,"exp":1,"level":1,"userType":0},)"
                               R"({"userId":9,"name":"Bob","point":1,"exp":1,"level":1,"userType":0}]})");
        auto reply = b.server->GameStart(start, {9, 7}, c.deckmode);
        // Stops the whole test, not just this row, because the lines below dereference data that a
        // refused start may not have set.
        ASSERT_EQ(reply->GetFieldInt("errorType", -1), 0) << c.deckmode;
        EXPECT_EQ(reply->GetFieldInt("firstUser", -1), 9) << c.deckmode;
        EXPECT_TRUE(b.server->IsGameStart());
        EXPECT_TRUE(b.server->IsServerPVP);
        // The server and the context each carry a server PvP flag, and both must be set.
        EXPECT_TRUE(b.context->IsServerPvP);
        EXPECT_EQ(b.server->RoomTicketID(), "room-9");
        EXPECT_EQ(b.server->StartGameInfo->GameMode, c.mode) << c.deckmode;
        EXPECT_EQ(b.Info().GetUserInfo(int64_t{9})->CurrentUser->TeamIndex, TeamIndex::First);
        EXPECT_EQ(b.Info().GetUserInfo(int64_t{7})->CurrentUser->TeamIndex, TeamIndex::Second);
        // Reconnection hands back the kept start reply.
        EXPECT_EQ((*b.server->ReConnectData())["Start"]->GetFieldInt("firstUser", -1), 9);
    }
}

}  // namespace
}  // namespace rules_test
