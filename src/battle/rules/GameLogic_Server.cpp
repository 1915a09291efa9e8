// The rules server: start, the dispatch of requests with their checks, the changes attached to
// each step, the server-only operations, and the undoing of a request that failed.
#include "battle/rules/GameLogic_Server.h"

#include <algorithm>
#include <exception>

#include "base/BaseLog.h"
#include "battle/rules/CharmAI.h"
#include "battle/rules/GameLogic_Common.h"

namespace BattleCommon {

namespace {

// Counts the AI variant of the arena as well, whereas IsServerMode below accepts the plain
// NoSpellArena but not the variant. StartBattle relies on this test to empty the skill decks
// before the battle is built.
bool IsNoSpellMode(GameMode mode) {
    return mode == GameMode::NoSpellArena || mode == GameMode::NoSpellArnea_AI;
}

// These four are the modes that the JSON start can choose, so a battle started that way ends up
// with IsServerPVP set. That flag turns on the sender check in CheckRequestUser and keeps
// SendMessage from calling LocalClient.
bool IsServerMode(GameMode mode) {
    return mode == GameMode::RealTimePvP || mode == GameMode::FairArena || mode == GameMode::NoSpellArena ||
           mode == GameMode::RelationArena;
}

// Takes the counter by reference and gives the reply the value from before the increment: with a
// counter of 4 the reply is numbered 4 and the counter becomes 5. Handlers call this before their
// checks, so a refused request uses up a number as well. The journal has to account for these
// numbers, or a replay would end on a different counter.
template <class Reply>
std::shared_ptr<Reply> NewReply(int32_t& messageID, MessageType type) {
    auto reply = std::make_shared<Reply>();
    reply->MessageID = messageID++;
    reply->MessageType = type;
    return reply;
}

// The reply class of a message type; the bare base class for a type without one.
std::shared_ptr<ToClientBattleMessage> ReplyOfType(MessageType type) {
    // The reply class does not always share the name of the message type: Select is answered with
    // TC_UIShowTarget. A new message type needs a case here as well as in Dispatch, or its
    // refusals fall through to the bare base class.
    switch (type) {
        case MessageType::GameStart:
            return std::make_shared<TC_GameStart>();
        case MessageType::Select:
            return std::make_shared<TC_UIShowTarget>();
        case MessageType::Attack:
            return std::make_shared<TC_Attack>();
        case MessageType::CharmAttack:
            return std::make_shared<TC_CharmAttack>();
        case MessageType::Move:
            return std::make_shared<TC_Move>();
        case MessageType::MoveEnd:
            return std::make_shared<TC_MoveEnd>();
        case MessageType::UnitSkill:
            return std::make_shared<TC_UseUnitSkill>();
        case MessageType::CardSkill:
            return std::make_shared<TC_UseCardSkill>();
        case MessageType::TurnEnd:
            return std::make_shared<TC_TurnEnd>();
        case MessageType::UpdateGame:
            return std::make_shared<TC_UpdateGame>();
        case MessageType::OnUpUnit:
            return std::make_shared<TC_OnUpUnit>();
    }
    // The type is written in by hand because the JSON form of OnMessage copies it into msgType
    // when the parser has no encoding for the reply.
    auto reply = std::make_shared<ToClientBattleMessage>();
    reply->MessageType = type;
    return reply;
}

void LogException(std::string_view text) {
    base::WriteLog(base::LogLevel::Error, "[Multiplay][GameLogic][OnMessageException] " + std::string(text));
}

}  // namespace

// A null context is replaced by a fresh one, so later code can use context_ without a test.
// battleData starts as an empty BattleInfo rather than null, which is also how a failed start or a
// failed replay is left. The parser and this object share one DataBase.
GameLogic_Server::GameLogic_Server(std::shared_ptr<BattleContext> context)
    : context_(context ? std::move(context) : std::make_shared<BattleContext>()),
      battleData(std::make_unique<BattleInfo>()) {
    DataBase = std::make_shared<BattleDataBase>(context_);
    Parser.DataBase = DataBase;
}

GameLogic_Server::~GameLogic_Server() = default;

// An ID of 0 means that nothing is selected. The unit is looked up again on each call instead of
// being kept as a pointer, since battleData is replaced at a start and during Restore.
BattleUnitInfo* GameLogic_Server::UISelectUnit() const {
    return UISelectUnitID != 0 && HasBattle() ? battleData->GetUnitInfo(UISelectUnitID) : nullptr;
}

// For operations that cannot go on without the unit: it throws instead of returning null, and it
// also insists on CurrentInfo, so the caller can use both without a test. The Check functions look
// units up themselves, because they must answer with an error code.
BattleUnitInfo& GameLogic_Server::RequireUnit(int32_t originID) const {
    BattleUnitInfo* unit = HasBattle() ? battleData->GetUnitInfo(originID) : nullptr;
    if (!unit || !unit->CurrentInfo) throw BattleRuleError("no unit " + std::to_string(originID));
    return *unit;
}

// The block counterpart of RequireUnit: a missing block ends the operation with an exception
// instead of handing back null.
BattleBlockInfo& GameLogic_Server::RequireBlock(int32_t blockID) const {
    BattleBlockInfo* block = HasBattle() ? battleData->GetBlockInfo(blockID) : nullptr;
    if (!block) throw BattleRuleError("no block " + std::to_string(blockID));
    return *block;
}

// ---- start ----

void GameLogic_Server::InitGameLogicServer() {
    // Puts the per-battle state and counters back to their first values but leaves battleData, the
    // journal and the saved start alone; those belong to GameStart and Restore. Whoever calls this
    // in order to replay must set the counters afterwards, as Restore does, because the values
    // written here would overwrite them.
    GameEndData = nullptr;
    charmAttackAIController = nullptr;
    Gimmick = nullptr;
    UISelectUnitID = 0;
    MessageID = 0;
    OriginID_CardSkill = 10;
    OriginID_AbState = 10;
    OriginID_Unit = 10;
    isFieldTuto = false;
    // An existing DataBase is kept across battles.
    if (!DataBase) DataBase = std::make_shared<BattleDataBase>(context_);
    if (!Parser.DataBase) Parser.DataBase = DataBase;
}

// Resets the counters first, which GameStart on its own does not do: called directly, GameStart
// carries on from the current values. That is why it saves the counters instead of assuming 0 and
// 10.
std::shared_ptr<TC_GameStart> GameLogic_Server::AIGameStart(
    std::shared_ptr<BattleCommon::GameStartInfo> info) {
    InitGameLogicServer();
    return GameStart(std::move(info));
}

// Saves all that Restore needs (start info, random state and counters) and then builds the battle.
// The saving must come before StartBattle, which changes all three kinds of state or may do so
// through the steps it runs.
std::shared_ptr<TC_GameStart> GameLogic_Server::GameStart(std::shared_ptr<BattleCommon::GameStartInfo> info) {
    // The entries belong to the battle before this one; replayed on the new start they would apply
    // foreign requests.
    journal_.clear();
    if (!info) info = std::make_shared<BattleCommon::GameStartInfo>();
    // A deep copy is needed because StartBattle writes into its argument: it can clear skill
    // decks, hand out unit origins, mark units and cards as fair and cut decks to five units.
    // Replaying from the changed object would not repeat the same start.
    pristineStart_ = GameLogic_Common::CopyStartInfo(*info);
    startRandom_ = context_->Random;
    // The order is a contract with Restore, which reads the slots back by index: 0 message, 1 card
    // skill, 2 ab-state, 3 unit.
    startCounters_ = {MessageID, OriginID_CardSkill, OriginID_AbState, OriginID_Unit};
    try {
        return StartBattle(std::move(info));
    } catch (const std::exception& e) {
        // A battle that cannot be built is no battle: every request is refused.
        LogException(e.what());
        // An empty battle together with a null pristineStart_ tells Restore that there is nothing
        // to rebuild.
        battleData = std::make_unique<BattleInfo>();
        pristineStart_ = nullptr;
        auto reply = std::make_shared<TC_GameStart>();
        reply->ErrorType = ErrorType::ERROR_Exception;
        return reply;
    }
}

// Builds the battle in dependent steps: board, charm AI, unit list, units, buff block and gimmick,
// then passives and the first turn. It catches nothing itself; GameStart and Restore each handle a
// failure in their own way. Because Restore runs it a second time, anything added here must give
// the same result from the same start info, counters and random state.
std::shared_ptr<TC_GameStart> GameLogic_Server::StartBattle(
    std::shared_ptr<BattleCommon::GameStartInfo> info) {
    // Nothing of an earlier battle on this object carries over.
    Events.clear();
    userScore.Clear();
    curTurnUseAction = false;
    turnTime = 0;

    // Done before InitBattleInfo receives the info, so the battle is built from empty skill decks.
    // Missing users are skipped.
    if (IsNoSpellMode(info->GameMode))
        for (std::size_t i = 0; i < info->UserInfo.size() && i < 2; ++i)
            if (info->UserInfo[i]) info->UserInfo[i]->SkillDeck.clear();
    StartGameInfo = info;
    info->SetUnitOrigin(OriginID_Unit);
    battleData = GameLogic_Common::InitBattleInfo(*info, *DataBase);

    // The controller keeps a plain pointer to the battle, so it has to be made anew after
    // battleData is replaced and must not be used with a later battle.
    charmAttackAIController = std::make_unique<BattleAIControllerCharmAttack>();
    charmAttackAIController->battleInfo = battleData.get();
    charmAttackAIController->SetCharmAIData(*DataBase);

    // The marks are set before InitUnitInfo receives the units. The JSON start marks FairArena
    // decks too; repeating it here covers starts that come in as objects, and FairArenaAsync,
    // which the JSON start cannot choose.
    if (info->GameMode == GameMode::FairArena || info->GameMode == GameMode::FairArenaAsync) {
        for (std::size_t i = 0; i < info->UserInfo.size() && i < 2; ++i) {
            if (!info->UserInfo[i]) continue;
            for (auto& unit : info->UserInfo[i]->UnitDeck)
                if (unit) unit->IsFair = true;
            for (auto& card : info->UserInfo[i]->SkillDeck)
                if (card) card->IsFair = true;
        }
    }
    // Units past the fifth are dropped, so a deck of seven keeps its first five. This must precede
    // the joining of the decks below, since that list goes both to InitUnitInfo and into the
    // reply.
    for (auto& user : info->UserInfo)
        if (user && user->UnitDeck.size() > 5) user->UnitDeck.resize(5);

    // The first user's units come first, then the second user's. If either user is missing the
    // list stays empty and InitUnitInfo gets no units. Elements are shared pointers, so the list
    // and the decks refer to the same unit objects.
    std::vector<std::shared_ptr<BattleUnitStartInfo>> units;
    if (info->UserInfo.size() >= 2 && info->UserInfo[0] && info->UserInfo[1]) {
        units = info->UserInfo[0]->UnitDeck;
        units.insert(units.end(), info->UserInfo[1]->UnitDeck.begin(), info->UserInfo[1]->UnitDeck.end());
    }
    GameLogic_Common::InitUnitInfo(units, *battleData, *DataBase, info->AiID, info->GameMode);

    InitBuffBlock();
    InitGimmick(info->AiID);

    AddGimmickCalCheck(GimmickActiveCondition::GameStart_Tuto, 0, 0);
    // The result is held back rather than put into the reply at once: it is worked out before the
    // passives, yet its place in the action list is after the first turn.
    const std::optional<ActionList> tutorial = AdditionalBattleEvent(0);
    // Looks through the tutorial steps for the one whose ID is configured as
    // MAGNETICFIELD_TUTO_ID. InitGameLogicServer cleared the flag, and it stays false when no step
    // matches.
    if (tutorial) {
        const int32_t fieldTuto = static_cast<int32_t>(DataBase->GetConfigData("MAGNETICFIELD_TUTO_ID"));
        for (const auto& action : *tutorial)
            if (const auto* step = dynamic_cast<const Action_Tutorial*>(action.get());
                step && step->TutorialID == fieldTuto)
                isFieldTuto = true;
    }

    GameData& data = *battleData->Data;
    // Turn and team are set before the snapshot, the passives and the first turn, so those steps
    // already see the starting values. Without a StartInfo the count begins at 0.
    data.CurrentTurn = info->StartInfo ? info->StartInfo->StartTurn : 0;
    data.CurrentTeamIndex = TeamIndex::First;

    // Taken before the passives and the first turn run, which fits its place at the head of the
    // action list: the receiver gets the board as it was before those steps, then the steps
    // themselves.
    auto update = std::make_shared<Action_UpdateGame>();
    update->FinalGameData = battleData->GetAllChangeGameData();

    const std::optional<ActionList> passives = InitUnitPassive();
    std::shared_ptr<Action_Turn> turn = ActionInitTurn(*info);
    const std::optional<ActionList> startEvents = AdditionalBattleEvent(0);

    IsServerPVP = IsServerMode(info->GameMode);

    auto reply = std::make_shared<TC_GameStart>();
    if (BattleUserInfo* first = battleData->GetUserInfo(TeamIndex::First)) reply->FirstUserID = first->UserID;
    if (BattleBlockInfo* buff = data.GetBuffBlockInfo()) reply->BuffBlockIndex = buff->ID;

    AddGimmickCalCheck(GimmickActiveCondition::GameStart_Skill, 0, 0);
    const std::optional<ActionList> skillEvents = AdditionalBattleEvent(0);

    reply->Units = units;
    reply->MessageType = MessageType::GameStart;
    // The order in the list is not the order of calculation. The tutorial actions were gathered
    // before the passives but follow the turn here, and the two later batches of events come last.
    ActionList& actions = *reply->Actions;
    actions.push_back(update);
    AppendActions(actions, passives);
    actions.push_back(turn);
    AppendActions(actions, tutorial);
    AppendActions(actions, startEvents);
    AppendActions(actions, skillEvents);
    return reply;
}

// Start from the game server's JSON: resets the object, picks the mode from deckmode, decodes the
// players, assigns teams and hands over to the object form of GameStart. The reply is kept in
// StartMsg, which ReConnectData sends again to a returning client.
SocketJSONObject::Ptr GameLogic_Server::GameStart(const SocketJSONObject& start,
                                                  const std::vector<int64_t>& playerSequence,
                                                  int32_t deckmode) {
    InitGameLogicServer();
    isStart = true;
    // The host runs this battle for the game server: attacks are seen unmirrored.
    context_->IsServerPvP = true;
    roomTicketID.clear();
    if (auto ticket = start["ticket"]; ticket && ticket->type() == SocketJSONObject::Type::STRING)
        roomTicketID = std::string(ticket->str());
    // A deckmode that matches none of the values below stays RealTimePvP.
    GameMode mode = GameMode::RealTimePvP;
    if (deckmode == 80)
        mode = GameMode::FairArena;
    else if (deckmode == 140)
        mode = GameMode::NoSpellArena;
    else if (deckmode == 22)
        mode = GameMode::RelationArena;

    auto players = start["players"];
    ReadResult<BattleCommon::GameStartInfo> read;
    // A missing players field leaves read untouched; the test below checks for that case first, so
    // the log says which of the two went wrong.
    if (players) read = GameLogic_Common::GetGameStartInfo(*players, 0, mode, context_->GetTables());
    if (!players || !read.Ok() || !read.Value) {
        LogException(players ? read.Error : "no players");
        // The earlier battle is thrown away along with its start info and journal, so a later
        // Restore cannot bring it back after this failed start.
        battleData = std::make_unique<BattleInfo>();
        pristineStart_ = nullptr;
        journal_.clear();
        auto reply = std::make_shared<TC_GameStart>();
        reply->ErrorType = ErrorType::ERROR_Exception;
        return Parser.GetToClientBattleMessage(*reply);
    }
    auto info = read.Value;
    // The user whose ID heads playerSequence becomes First, the others Second. With a sequence of
    // 52, 17 it is user 52 who gets First. Units carry their own TeamIndex, which must be kept
    // equal to their user's.
    for (auto& user : info->UserInfo) {
        if (!user) continue;
        user->TeamIndex = !playerSequence.empty() && user->UserID == playerSequence.front()
                              ? TeamIndex::First
                              : TeamIndex::Second;
        for (auto& unit : user->UnitDeck) {
            if (!unit) continue;
            unit->TeamIndex = user->TeamIndex;
            if (mode == GameMode::FairArena) unit->IsFair = true;
        }
        if (mode == GameMode::FairArena)
            for (auto& card : user->SkillDeck)
                if (card) card->IsFair = true;
    }
    info->GameMode = mode;
    // Picks the overload that takes start info. It catches its own failures and returns a reply
    // with an error type, so StartMsg is not null when it is encoded on the next line.
    StartMsg = GameStart(info);
    return Parser.GetToClientBattleMessage(*StartMsg);
}

// ---- requests ----

std::shared_ptr<ToClientBattleMessage> GameLogic_Server::ErrorReply(MessageType type, ErrorType error) {
    // Makes a refusal in the class that the client expects for this request. Used when no
    // handler's reply can be sent, so it draws a message number of its own.
    auto reply = ReplyOfType(type);
    reply->MessageID = MessageID++;
    reply->ErrorType = error;
    // The refusal changed nothing in the battle except the message counter, so the journal records
    // just that step. Without a battle there is nothing to replay, and during a replay the entry
    // is already in the journal being played.
    if (HasBattle() && !replaying_)
        journal_.push_back({JournalEntry::Kind::SkipMessageID, nullptr, 0, {}});
    return reply;
}

// Runs one request as a unit: either Dispatch finishes and the request joins the journal, or an
// exception takes the battle back to where it was before the request. Breaking a game rule is not
// an exception; the handler returns a normal reply with an ErrorType.
std::shared_ptr<ToClientBattleMessage> GameLogic_Server::OnMessage(
    std::shared_ptr<ToServerBattleMessage> message) {
    // A null message has no type of its own, so its refusal goes out as a GameStart reply.
    const MessageType type = message ? message->MessageType : MessageType::GameStart;
    if (!message || !HasBattle()) return ErrorReply(type, ErrorType::ERROR_Exception);
    // Once the result is recorded the battle takes no more requests.
    if (IsGameEnd()) return ErrorReply(type, ErrorType::ERROR_AlreadyEndGame);
    try {
        // The entry is written after Dispatch has returned, so a request that throws does not get
        // into the journal. One that a check refused does get in, because it used a message number
        // and may have set curTurnUseAction. The request is stored as JSON text, independent of
        // the caller's object.
        auto reply = Dispatch(message);
        journal_.push_back(
            {JournalEntry::Kind::Message, nullptr, 0, Parser.GetToServerBattleMessageToJson(*message)->ToString()});
        return reply;
    } catch (const std::exception& e) {
        LogException(e.what());
        // Restore must come before ErrorReply. Say the counter stood at 7: the handler took 7 and
        // threw, Restore brings the counter back to 7, and the refusal is sent as 7. ErrorReply
        // then notes the used number, so the next replay also goes on from 8.
        Restore();
        return ErrorReply(type, ErrorType::ERROR_Exception);
    }
}

// Picks the handler by type, with no journal and no catch, which is why Restore can replay
// requests through it while OnMessage adds both around it.
std::shared_ptr<ToClientBattleMessage> GameLogic_Server::Dispatch(
    const std::shared_ptr<ToServerBattleMessage>& message) {
    // The pointer argument is always null and serves to name the wanted class for the template.
    // The cast is checked at run time because MessageType is plain data in the object and may
    // disagree with its actual class; such a request throws instead of being read as something it
    // is not.
    auto as = [&]<class T>(T*) -> const T& {
        const T* typed = dynamic_cast<const T*>(message.get());
        if (!typed) throw BattleRuleError("request of the wrong class for its type");
        return *typed;
    };
    switch (message->MessageType) {
        case MessageType::Select:
            return OnMessage_UIShowTarget(as(static_cast<TS_UIShowTarget*>(nullptr)));
        case MessageType::Attack:
            return OnMessage_Attack(as(static_cast<TS_Attack*>(nullptr)));
        case MessageType::CharmAttack:
            return OnMessage_CharmAttack(as(static_cast<TS_CharmAttack*>(nullptr)));
        case MessageType::Move:
            return OnMessage_Move(as(static_cast<TS_Move*>(nullptr)));
        case MessageType::MoveEnd:
            return OnMessage_MoveEnd(as(static_cast<TS_MoveEnd*>(nullptr)));
        case MessageType::UnitSkill:
            return OnMessage_UseUnitSkill(as(static_cast<TS_UseUnitSkill*>(nullptr)));
        case MessageType::CardSkill:
            return OnMessage_UseCardSkill(as(static_cast<TS_UseCardSkill*>(nullptr)));
        case MessageType::TurnEnd:
            // Time over is fixed to false on this path, so turn ends forced by the clock have to
            // go through TurnTimeOver or OnTimeOverTurnEnd.
            return OnMessage_TurnEnd(as(static_cast<TS_TurnEnd*>(nullptr)), false);
        case MessageType::UpdateGame:
            return OnMessage_UpdateGame(as(static_cast<TS_UpdateGame*>(nullptr)));
        case MessageType::OnUpUnit:
            return OnMessage_OnUpUnit(as(static_cast<TS_OnUpUnit*>(nullptr)));
        default:
            break;
    }
    // GameStart ends here too, since a battle is started through the start methods and not by a
    // request.
    throw BattleRuleError("request of a type the rules do not take: " +
                          std::to_string(static_cast<int32_t>(message->MessageType)));
}

// Decodes, runs the object form and encodes the reply. A message that cannot be decoded does not
// reach Dispatch, so no Restore is needed; it is logged and refused under the msgType it gave, or
// 0 when the field is missing.
SocketJSONObject::Ptr GameLogic_Server::OnMessage(const SocketJSONObject& message) {
    std::shared_ptr<ToClientBattleMessage> reply;
    auto decoded = Parser.GetToServerBattleMessageToData(&message);
    if (decoded.Message) {
        reply = OnMessage(decoded.Message);
    } else {
        LogException(decoded.Error.empty() ? "request of an unknown type" : decoded.Error);
        reply = ErrorReply(static_cast<MessageType>(message.GetFieldInt("msgType", 0)),
                           ErrorType::ERROR_Exception);
    }
    if (auto json = Parser.GetToClientBattleMessage(*reply)) return json;
    // A type without a reply class still gets its refusal.
    auto json = SocketJSONObject::Create(SocketJSONObject::Type::OBJECT);
    json->AddField("errorType", SocketJSONObject::Create(static_cast<int32_t>(reply->ErrorType)));
    json->AddField("targetUser", SocketJSONObject::Create(0));
    json->AddField("action", SocketJSONObject::Create(SocketJSONObject::Type::ARRAY));
    json->AddField("msgID", SocketJSONObject::Create(reply->MessageID));
    json->AddField("msgType", SocketJSONObject::Create(static_cast<int32_t>(reply->MessageType)));
    return json;
}

std::string GameLogic_Server::OnMessageText(std::string_view json) {
    SocketJSONObject parsed(json);
    return OnMessage(parsed)->ToString();
}

// Takes text as OnMessageText does but hands back the reply object, for callers in the same
// process that read the actions directly.
std::shared_ptr<ToClientBattleMessage> GameLogic_Server::OnMessageObjects(std::string_view json) {
    SocketJSONObject parsed(json);
    auto decoded = Parser.GetToServerBattleMessageToData(&parsed);
    if (decoded.Message) return OnMessage(decoded.Message);
    LogException(decoded.Error.empty() ? "request of an unknown type" : decoded.Error);
    return ErrorReply(static_cast<MessageType>(parsed.GetFieldInt("msgType", 0)), ErrorType::ERROR_Exception);
}

// Outside server PvP the sender is not checked. In it, the user must exist and a known unit must
// be on that user's team; a unit of the other team gives ERROR_NotMyTurn. An unknown unit passes
// here on purpose of the next check, which answers with ERROR_NotExistUnit.
ErrorType GameLogic_Server::CheckRequestUser(int64_t userID, int32_t unitID) {
    if (!IsServerPVP) return ErrorType::NoError;
    const BattleUserInfo* user = battleData->GetUserInfo(userID);
    if (!user || !user->CurrentUser) return ErrorType::ERROR_NotExistUser;
    const BattleUnitInfo* unit = battleData->GetUnitInfo(unitID);
    if (unit && unit->CurrentInfo && unit->CurrentInfo->TeamIndex != user->CurrentUser->TeamIndex)
        return ErrorType::ERROR_NotMyTurn;
    return ErrorType::NoError;
}

std::shared_ptr<TC_UIShowTarget> GameLogic_Server::OnMessage_UIShowTarget(const TS_UIShowTarget& message) {
    auto reply = NewReply<TC_UIShowTarget>(MessageID, message.MessageType);
    reply->Actions->push_back(ActionUIShow(message.Target, message.CheckState));
    return reply;
}

// The checks run in a chain, each one only while no error is set, so the reply carries the first
// error found and its action list stays empty unless all have passed. The move, charm, move-end
// and unit-skill handlers follow the same pattern.
std::shared_ptr<TC_Attack> GameLogic_Server::OnMessage_Attack(const TS_Attack& message) {
    auto reply = NewReply<TC_Attack>(MessageID, message.MessageType);
    reply->ErrorType = CheckRequestUser(message.UserID, message.AttackID);
    if (reply->ErrorType == ErrorType::NoError)
        reply->ErrorType = CheckAttackError(message.AttackID, message.DefenceID, message.MoveBlockID, true);
    if (reply->ErrorType == ErrorType::NoError)
        *reply->Actions = ActionAttack(message.AttackID, message.DefenceID, message.MoveBlockID);
    curTurnUseAction = true;
    return reply;
}

// Differs from OnMessage_Attack in using the charm rules, which ask for neither an action count
// nor action points.
std::shared_ptr<TC_CharmAttack> GameLogic_Server::OnMessage_CharmAttack(const TS_CharmAttack& message) {
    auto reply = NewReply<TC_CharmAttack>(MessageID, message.MessageType);
    reply->ErrorType = CheckRequestUser(message.UserID, message.AttackID);
    if (reply->ErrorType == ErrorType::NoError)
        reply->ErrorType = CheckCharmAttackError(message.AttackID, message.DefenceID, message.MoveBlockID);
    if (reply->ErrorType == ErrorType::NoError)
        *reply->Actions = Action_CharmAttack(message.AttackID, message.DefenceID, message.MoveBlockID);
    curTurnUseAction = true;
    return reply;
}

std::shared_ptr<TC_Move> GameLogic_Server::OnMessage_Move(const TS_Move& message) {
    auto reply = NewReply<TC_Move>(MessageID, message.MessageType);
    reply->ErrorType = CheckRequestUser(message.UserID, message.MoveUnitID);
    if (reply->ErrorType == ErrorType::NoError)
        reply->ErrorType = CheckMoveError(message.MoveUnitID, message.MoveBlockID, message.CheckSP);
    if (reply->ErrorType == ErrorType::NoError) {
        // Move may return no list, in which case the reply's own empty list is kept.
        if (auto moved = Move(false, message.MoveUnitID, message.MoveBlockID, MoveType::TargetMove, false))
            *reply->Actions = std::move(*moved);
        // DirectMoveEnd closes the move within the same reply, so no separate MoveEnd request is
        // needed. The true passed here tells ActionMoveEnd of this case; the separate request
        // passes false.
        if (message.DirectMoveEnd) reply->Actions->push_back(ActionMoveEnd(message.MoveUnitID, true));
    }
    curTurnUseAction = true;
    return reply;
}

std::shared_ptr<TC_MoveEnd> GameLogic_Server::OnMessage_MoveEnd(const TS_MoveEnd& message) {
    auto reply = NewReply<TC_MoveEnd>(MessageID, message.MessageType);
    reply->ErrorType = CheckRequestUser(message.UserID, message.UnitID);
    if (reply->ErrorType == ErrorType::NoError) reply->ErrorType = CheckMoveEndError(message.UnitID);
    if (reply->ErrorType == ErrorType::NoError)
        reply->Actions->push_back(ActionMoveEnd(message.UnitID, false));
    curTurnUseAction = true;
    return reply;
}

std::shared_ptr<TC_UseUnitSkill> GameLogic_Server::OnMessage_UseUnitSkill(const TS_UseUnitSkill& message) {
    auto reply = NewReply<TC_UseUnitSkill>(MessageID, message.MessageType);
    reply->AIUse = message.AIUse;
    reply->ErrorType = CheckRequestUser(message.UserID, message.UseUnitID);
    if (reply->ErrorType == ErrorType::NoError) reply->ErrorType = CheckUnitSkillError(message.UseUnitID);
    if (reply->ErrorType == ErrorType::NoError)
        AppendActions(*reply->Actions, ActionUseUnitSkill(message.UseUnitID));
    curTurnUseAction = true;
    return reply;
}

std::shared_ptr<TC_UseCardSkill> GameLogic_Server::OnMessage_UseCardSkill(const TS_UseCardSkill& message) {
    auto reply = NewReply<TC_UseCardSkill>(MessageID, message.MessageType);
    // No CheckRequestUser here: CheckCardSkillError finds the user itself and compares the card's
    // team with the user's, in every mode.
    reply->ErrorType = CheckCardSkillError(message.SelectTargetBlock, message.SkillOriginID, message.UserID);
    if (reply->ErrorType == ErrorType::NoError) {
        // Both pointers can be dereferenced without a test because the check has just found the
        // same card and the same user, and nothing in between changes the battle.
        CardSkillInfo* card = battleData->GetCardSkillInfo(message.SkillOriginID);
        BattleUserInfo* user = battleData->GetUserInfo(message.UserID);
        AppendActions(*reply->Actions, ActionUseCardSkill(*card, *user, message.SelectTargetBlock));
    }
    curTurnUseAction = true;
    return reply;
}

// Shared by the request, with isTimeOver false, and by OnTimeOverTurnEnd, with true. The flag goes
// into the reply even when the turn end is refused.
std::shared_ptr<TC_TurnEnd> GameLogic_Server::OnMessage_TurnEnd(const TS_TurnEnd& message, bool isTimeOver) {
    auto reply = NewReply<TC_TurnEnd>(MessageID, message.MessageType);
    reply->TimeOver = isTimeOver;
    reply->ErrorType = CheckTurnEndError(message.UserID);
    if (reply->ErrorType == ErrorType::NoError) reply->Actions->push_back(ActionTurn(false));
    return reply;
}

std::shared_ptr<TC_UpdateGame> GameLogic_Server::OnMessage_UpdateGame(const TS_UpdateGame& message) {
    auto reply = NewReply<TC_UpdateGame>(MessageID, message.MessageType);
    auto update = std::make_shared<Action_UpdateGame>();
    // Asks for the full game data and no check for the end of the game, so this request does not
    // itself bring about a result.
    SetActionRef(*update, false, true);
    reply->Actions->push_back(update);
    return reply;
}

std::shared_ptr<TC_OnUpUnit> GameLogic_Server::OnMessage_OnUpUnit(const TS_OnUpUnit& message) {
    auto reply = NewReply<TC_OnUpUnit>(MessageID, message.MessageType);
    *reply->Actions = Action_OnUpUnit(message.SelectUnitID);
    return reply;
}

ActionList GameLogic_Server::Action_OnUpUnit(int32_t unitID) {
    auto action = std::make_shared<BattleCommon::Action_OnUpUnit>();
    action->SelectUnitID = unitID;
    return {action};
}

// ---- checks ----

ErrorType GameLogic_Server::CheckMoveError(int32_t unitID, int32_t blockID, bool checkSP) {
    // The tests go from existence to state to range, so the range list is worked out only for a
    // living unit that may move. The error returned is the first one met.
    BattleUnitInfo* unit = battleData->GetUnitInfo(unitID);
    if (!unit || !unit->CurrentInfo || unit->IsDie()) return ErrorType::ERROR_NotExistUnit;
    BattleBlockInfo* block = battleData->GetBlockInfo(blockID);
    if (!block) return ErrorType::ERROR_NotExistBlock;
    if (checkSP && battleData->Data->CurrentActionPoint == 0) return ErrorType::ERROR_NotEnoughActionPoint;
    if (unit->CurrentInfo->ActionCount() <= 0 || unit->CurrentInfo->IsCantMoveState())
        return ErrorType::ERROR_CantMoveState;
    const auto movable = battleData->GetMovableBlock(*unit, true);
    if (std::find(movable.begin(), movable.end(), block) == movable.end())
        return ErrorType::ERROR_CantMoveRange;
    return ErrorType::NoError;
}

// A charmed move skips the action count and the action points that CheckMoveError asks for; what
// counts is the charm state and the reachable blocks.
ErrorType GameLogic_Server::CheckCharmMoveError(int32_t unitID, int32_t blockID, bool) {
    BattleUnitInfo* unit = battleData->GetUnitInfo(unitID);
    if (!unit || !unit->CurrentInfo || unit->IsDie()) return ErrorType::ERROR_NotExistUnit;
    BattleBlockInfo* block = battleData->GetBlockInfo(blockID);
    if (!block) return ErrorType::ERROR_NotExistBlock;
    if (unit->CurrentInfo->IsCantCharmMoveState()) return ErrorType::ERROR_CantMoveState;
    const auto movable = battleData->GetMovableBlock(*unit, false);
    if (std::find(movable.begin(), movable.end(), block) == movable.end())
        return ErrorType::ERROR_CantMoveRange;
    return ErrorType::NoError;
}

ErrorType GameLogic_Server::CheckAttackError(int32_t attackID, int32_t defenceID, int32_t moveBlockID,
                                             bool checkSP) {
    BattleUnitInfo* attacker = battleData->GetUnitInfo(attackID);
    BattleUnitInfo* defender = battleData->GetUnitInfo(defenceID);
    if (!attacker || !defender || !attacker->CurrentInfo || !defender->CurrentInfo || attacker->IsDie() ||
        defender->IsDie())
        return ErrorType::ERROR_NotExistUnit;
    if (attacker->CurrentInfo->ActionCount() <= 0 || attacker->CurrentInfo->IsCantAttackState())
        return ErrorType::ERROR_CantAttackState;
    if (checkSP && battleData->Data->CurrentActionPoint == 0) return ErrorType::ERROR_NotEnoughActionPoint;
    // Range is measured from the block the attacker will stand on. For an attacker at 7, a
    // moveBlockID of 8 is first checked as a move and the range is then taken from 8; a
    // moveBlockID of 0 or 7 means no move, and the range is taken from 7.
    BattleBlockInfo* start = battleData->GetBlockInfo(attacker->CurrentInfo->Pos());
    if (moveBlockID >= 1 && moveBlockID != attacker->CurrentInfo->Pos()) {
        // Action points are not asked for again: checkSP is false because the attack has already
        // made that test for itself, if it was wanted.
        const ErrorType move = CheckMoveError(attackID, moveBlockID, false);
        if (move != ErrorType::NoError) return move;
        start = battleData->GetBlockInfo(moveBlockID);
    }
    const auto blocks = battleData->GetAttackBlock(*attacker, start, true);
    BattleBlockInfo* target = battleData->GetBlockInfo(defender->CurrentInfo->Pos());
    if (!target || std::find(blocks.begin(), blocks.end(), target) == blocks.end())
        return ErrorType::ERROR_CantAttackRange;
    return ErrorType::NoError;
}

// The charm counterpart of CheckAttackError, with the same use of moveBlockID but without action
// count and points. An attacker named as its own target is refused as ERROR_NotExistUnit.
ErrorType GameLogic_Server::CheckCharmAttackError(int32_t attackID, int32_t defenceID, int32_t moveBlockID) {
    BattleUnitInfo* attacker = battleData->GetUnitInfo(attackID);
    BattleUnitInfo* defender = battleData->GetUnitInfo(defenceID);
    if (!attacker || !defender || !attacker->CurrentInfo || !defender->CurrentInfo || attacker->IsDie() ||
        defender->IsDie())
        return ErrorType::ERROR_NotExistUnit;
    if (attacker->CurrentInfo->IsCantCharmAttackState()) return ErrorType::ERROR_CantAttackState;
    if (attacker == defender) return ErrorType::ERROR_NotExistUnit;
    BattleBlockInfo* start = battleData->GetBlockInfo(attacker->CurrentInfo->Pos());
    if (moveBlockID >= 1 && moveBlockID != attacker->CurrentInfo->Pos()) {
        const ErrorType move = CheckCharmMoveError(attackID, moveBlockID, false);
        if (move != ErrorType::NoError) return move;
        start = battleData->GetBlockInfo(moveBlockID);
    }
    const auto blocks = battleData->GetCharmAttackBlock(*attacker, start, true);
    BattleBlockInfo* target = battleData->GetBlockInfo(defender->CurrentInfo->Pos());
    if (!target || std::find(blocks.begin(), blocks.end(), target) == blocks.end())
        return ErrorType::ERROR_CantAttackRange;
    return ErrorType::NoError;
}

ErrorType GameLogic_Server::CheckCardSkillError(int32_t selectBlockID, int32_t skillOriginID,
                                                int64_t userID) {
    // The turn is tested last, so a user who plays out of turn with a bad target is told about the
    // target and not about the turn.
    BattleUserInfo* user = battleData->GetUserInfo(userID);
    if (!user || !user->CurrentUser) return ErrorType::ERROR_NotExistUser;
    // A card not in play (never drawn, or already used) is refused rather than failing.
    CardSkillInfo* card = battleData->GetCardSkillInfo(skillOriginID);
    if (!card || card->IsDelete() || !card->Skill) return ErrorType::ERROR_NotExistSkillCard;
    const TeamIndex team = user->CurrentUser->TeamIndex;
    if (card->TeamIndex != team) return ErrorType::ERROR_NotMyTurnCard;
    const auto targets = GameLogic_Common::GetSkillTargetBlock(*card->Skill, card->TeamIndex, *battleData);
    BattleBlockInfo* selected = battleData->GetBlockInfo(selectBlockID);
    // A skill without a target list is refused just like a block that is not on the list.
    if (!targets || !selected || std::find(targets->begin(), targets->end(), selected) == targets->end())
        return ErrorType::ERROR_CantUseSkillCardTarget;
    // A cost equal to the points left is allowed: with 3 points a card of 3 passes and one of 4
    // does not.
    if (battleData->Data->CurrentActionPoint < card->Skill->SkillAP())
        return ErrorType::ERROR_NotEnoughActionPoint;
    if (team != battleData->Data->CurrentTeamIndex) return ErrorType::ERROR_NotMyTurn;
    return ErrorType::NoError;
}

ErrorType GameLogic_Server::CheckUnitSkillError(int32_t unitID) {
    BattleUnitInfo* unit = battleData->GetUnitInfo(unitID);
    if (!unit || !unit->CurrentInfo) return ErrorType::ERROR_NotExistUnit;
    if (unit->CurrentInfo->TeamIndex != battleData->Data->CurrentTeamIndex) return ErrorType::ERROR_NotMyTurn;
    // The skill has to be marked as ready, and no ab-state may be blocking it; both cases give the
    // same error.
    if (!unit->CurrentInfo->UnitSkillActive || unit->CurrentInfo->IsCantUnitSkillActiveAbstate())
        return ErrorType::ERROR_CantUseUnitSkill;
    return ErrorType::NoError;
}

ErrorType GameLogic_Server::CheckMoveEndError(int32_t unitID) {
    BattleUnitInfo* unit = battleData->GetUnitInfo(unitID);
    if (!unit || !unit->CurrentInfo) return ErrorType::ERROR_NotExistUnit;
    if (unit->CurrentInfo->TeamIndex != battleData->Data->CurrentTeamIndex) return ErrorType::ERROR_NotMyTurn;
    return ErrorType::NoError;
}

// An unknown user is not told apart from one whose turn it is not: both get ERROR_NotMyTurn.
ErrorType GameLogic_Server::CheckTurnEndError(int64_t userID) {
    const BattleUserInfo* user = battleData->GetUserInfo(userID);
    if (user && user->CurrentUser && user->CurrentUser->TeamIndex == battleData->Data->CurrentTeamIndex)
        return ErrorType::NoError;
    return ErrorType::ERROR_NotMyTurn;
}

// ---- changes ----

void GameLogic_Server::SetActionRef(Action& action, bool checkGameEnd, bool checkAll) {
    // StageEnd runs before the data is gathered, so whatever it changes can still be part of this
    // action's data. It is skipped once a result is recorded, which keeps the first result.
    if (checkGameEnd && !GameEndData) StageEnd();
    action.FinalGameData = checkAll ? battleData->GetAllChangeGameData() : battleData->GetChangeGameData();
    // Not tied to checkGameEnd: after a result is recorded, further actions that pass through here
    // carry it too.
    if (GameEndData) action.GameEnd = GameEndData;
}

// ---- server-only operations ----

SocketJSONObject::Ptr GameLogic_Server::TurnTimeOver(int64_t userID) {
    // Ends the turn for the clock and answers in JSON. The number is drawn before any test, unlike
    // in OnMessage, so the branch for an ended game has to journal the used number itself.
    auto reply = NewReply<TC_TurnEnd>(MessageID, MessageType::TurnEnd);
    reply->TimeOver = true;
    if (!HasBattle()) {
        reply->ErrorType = ErrorType::ERROR_Exception;
    } else if (IsGameEnd()) {
        reply->ErrorType = ErrorType::ERROR_AlreadyEndGame;
        if (!replaying_) journal_.push_back({JournalEntry::Kind::SkipMessageID, nullptr, 0, {}});
    } else {
        try {
            reply->ErrorType = CheckTurnEndError(userID);
            if (reply->ErrorType == ErrorType::NoError) reply->Actions->push_back(ActionTurn(false));
            // The user ID is enough, because Restore calls this whole method again; replaying_
            // then stops it from adding a second entry. A refused turn end is recorded as well,
            // for the number it used.
            if (!replaying_) journal_.push_back({JournalEntry::Kind::TimeOver, nullptr, userID, {}});
        } catch (const std::exception& e) {
            LogException(e.what());
            Restore();
            // Actions gathered before the failure describe a state that Restore has undone, so
            // they must not be sent. The reply then needs a fresh number, since Restore has also
            // taken the counter back.
            reply->Actions->clear();
            reply->ErrorType = ErrorType::ERROR_Exception;
            reply->MessageID = MessageID++;
            journal_.push_back({JournalEntry::Kind::SkipMessageID, nullptr, 0, {}});
        }
    }
    return Parser.GetToClientBattleMessage(*reply);
}

// The form for callers that want no reply: it builds the turn end for the user of the current
// team. It calls the handler directly because Dispatch cannot pass time over as true.
void GameLogic_Server::OnTimeOverTurnEnd() {
    if (!HasBattle() || IsGameEnd()) return;
    auto message = std::make_shared<TS_TurnEnd>();
    if (BattleUserInfo* user = battleData->GetUserInfo(battleData->Data->CurrentTeamIndex))
        message->UserID = user->UserID;
    try {
        OnMessage_TurnEnd(*message, true);
        // The message object itself is stored, since the replay needs its UserID. It is shared
        // with the journal and must not be changed afterwards.
        if (!replaying_) journal_.push_back({JournalEntry::Kind::TimeOverTurnEnd, message, 0, {}});
    } catch (const std::exception& e) {
        LogException(e.what());
        Restore();
        // No reply goes out, but the number is still passed over, in step with the journal entry
        // below.
        ++MessageID;
        journal_.push_back({JournalEntry::Kind::SkipMessageID, nullptr, 0, {}});
    }
}

// Gives a returning client the start message and a full update of the present state. StartMsg is
// set by the JSON start alone, so after other starts the Start field may be absent.
SocketJSONObject::Ptr GameLogic_Server::ReConnectData() {
    auto json = SocketJSONObject::Create(SocketJSONObject::Type::OBJECT);
    if (StartMsg) json->AddField("Start", Parser.GetToClientBattleMessage(*StartMsg));
    if (HasBattle()) {
        auto update = OnMessage_UpdateGame(TS_UpdateGame());
        // The update draws a message number, so it must be journaled even though it is no player's
        // request.
        if (!replaying_) journal_.push_back({JournalEntry::Kind::ReConnect, nullptr, 0, {}});
        json->AddField("Update", Parser.GetToClientBattleMessage(*update));
    }
    return json;
}

// Returns whether a result is recorded, first trying to work one out if there is none. An
// exception from StageEnd is logged and not passed on, and the battle is not rolled back here.
bool GameLogic_Server::CalGameEnd() {
    if (!GameEndData && HasBattle()) {
        try {
            StageEnd();
        } catch (const std::exception& e) {
            LogException(e.what());
        }
    }
    return GameEndData != nullptr;
}

void GameLogic_Server::SendMessage(std::shared_ptr<ToClientBattleMessage> msg) {
    // During a replay these messages were already sent the first time, so sending them again would
    // show the client old steps twice.
    if (!msg || replaying_) return;
    if (IsServerPVP) {
        Parser.GetToClientBattleMessage(*msg);
        return;
    }
    if (LocalClient) LocalClient(std::move(msg));
}

// ---- undoing a failed request ----

void GameLogic_Server::Restore() {
    // Undoes a failed request by rebuilding the battle from its saved start and running the
    // journal again, rather than by reversing single changes. This works only if each call that
    // changes the battle or the message counter leaves a journal entry and if the replay draws the
    // same random numbers. The cost grows with the length of the journal.
    if (!pristineStart_) {
        battleData = std::make_unique<BattleInfo>();
        return;
    }
    // The journal is moved aside for the replay and put back whole at the end, so that a later
    // failure can be undone in the same way.
    std::vector<JournalEntry> journal = std::move(journal_);
    journal_.clear();
    auto pristine = pristineStart_;
    auto startMsg = StartMsg;
    const bool started = isStart;
    // Silences SendMessage and stops the replayed calls from writing journal entries.
    replaying_ = true;
    try {
        // Must be set before StartBattle, which may already draw numbers; otherwise the passives
        // and the replayed attacks could turn out differently from what the clients were told.
        context_->Random = startRandom_;
        InitGameLogicServer();
        // Has to follow InitGameLogicServer, which sets these to 0 and 10. Units, cards and
        // ab-states then get the same origin IDs as before, and the journaled requests refer to
        // things by those IDs.
        MessageID = startCounters_[0];
        OriginID_CardSkill = startCounters_[1];
        OriginID_AbState = startCounters_[2];
        OriginID_Unit = startCounters_[3];
        // Another copy is handed over because StartBattle changes what it gets, and the saved
        // start must stay as it was for the next Restore.
        StartBattle(GameLogic_Common::CopyStartInfo(*pristine));
        for (const JournalEntry& entry : journal) {
            switch (entry.kind) {
                case JournalEntry::Kind::Message: {
                    const auto json = entry.json.empty() ? nullptr : SocketJSONObject::Create(entry.json);
                    auto decoded = json ? Parser.GetToServerBattleMessageToData(json.get())
                                        : DecodeResult<ToServerBattleMessage>{};
                    if (!decoded.Message) throw BattleRuleError("journal entry without its request");
                    // Dispatch and not OnMessage, which would add an entry for each request and
                    // would start a Restore inside this one on a failure.
                    Dispatch(decoded.Message);
                    break;
                }
                case JournalEntry::Kind::TimeOver:
                    TurnTimeOver(entry.userID);
                    break;
                case JournalEntry::Kind::TimeOverTurnEnd:
                    // The cast is unchecked; it holds because OnTimeOverTurnEnd is the place that
                    // makes entries of this kind, and it stores a TS_TurnEnd.
                    OnMessage_TurnEnd(static_cast<const TS_TurnEnd&>(*entry.message), true);
                    break;
                case JournalEntry::Kind::ReConnect:
                    // Run just for its effect on the message counter; the reply is dropped.
                    OnMessage_UpdateGame(TS_UpdateGame());
                    break;
                case JournalEntry::Kind::SkipMessageID:
                    ++MessageID;
                    break;
            }
        }
    } catch (const std::exception& e) {
        // The replay of requests that once succeeded cannot fail; should it, no battle is left.
        LogException(std::string("replay: ") + e.what());
        battleData = std::make_unique<BattleInfo>();
    }
    // Must be cleared on both paths, after success and after a failed replay, or later requests
    // would be neither journaled nor sent. The journal goes back last; the caller then adds the
    // entry for the failed request's number.
    replaying_ = false;
    pristineStart_ = pristine;
    StartMsg = startMsg;
    isStart = started;
    journal_ = std::move(journal);
}

namespace GameLogic_Common {

// The copy constructor duplicates the pointers, not what they point to, so each user, unit, card
// and the StartInfo is then replaced by an object of its own. Without this, StartBattle's writes
// to the decks would show up in the saved start.
std::shared_ptr<GameStartInfo> CopyStartInfo(const GameStartInfo& info) {
    auto copy = std::make_shared<GameStartInfo>(info);
    copy->UserInfo.clear();
    for (const auto& user : info.UserInfo) {
        if (!user) {
            // Null users are kept so that the others stay at their index; StartBattle takes
            // entries 0 and 1 as the two sides.
            copy->UserInfo.push_back(nullptr);
            continue;
        }
        auto u = std::make_shared<BattleUserStartInfo>(*user);
        for (auto& unit : u->UnitDeck)
            if (unit) unit = std::make_shared<BattleUnitStartInfo>(*unit);
        for (auto& card : u->SkillDeck)
            if (card) card = std::make_shared<BattleSkillCardStartInfo>(*card);
        copy->UserInfo.push_back(std::move(u));
    }
    if (info.StartInfo) copy->StartInfo = std::make_shared<AddStartInfo>(*info.StartInfo);
    return copy;
}

}  // namespace GameLogic_Common
}  // namespace BattleCommon
