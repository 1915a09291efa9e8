/*
 * Runs a battle on the client from start to teardown, keeping the client, its table cache, the
 * turn timer and, for battles that are neither replays nor real-time PvP, a local rules server.
 * Requests enter through SendBattleMessage, become JSON and go to the local server, to the relay
 * or, for a select without a local server, to ShowTarget_ClientCalc. Replies come in through the
 * OnBattleMessage overloads, which mirror block ids for the second team and hand the actions to
 * the client. GameStart must run before requests or replies have an effect. Delayed clock calls
 * carry a life token and a number, so that outdated ones do nothing.
 */
#include "battle/client/GameLogic_Total.h"
#include "data/qoLocalization.h"
#include "battle/client/TestMode.h"

#include <exception>
#include <string>
#include <utility>

#include "battle/client/BattleClock.h"
#include "battle/client/BattleNames.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/GameLogic_Server.h"
#include "diagnostics/Debug.h"

namespace BattleClient {

using namespace BattleCommon;
namespace GC = BattleCommon::GameLogic_Common;

namespace {
// Names the total constructed last; its destructor clears the pointer, so static callers must
// expect null.
GameLogic_Total* g_current = nullptr;
}  // namespace

// Groups actions by side, not by turn: a later action joins its side's existing entry even when
// the other side acted in between. Recording A for true, B for false and C for true gives {true:
// A, C} and {false: B}.
void SendBattleTurnEndData::Record(bool mySide, const std::shared_ptr<Action>& action) {
    for (auto& [side, list] : ActionMsgList)
        if (side == mySide) {
            list.push_back(action);
            return;
        }
    ActionMsgList.push_back({mySide, {action}});
}

GameLogic_Total::GameLogic_Total(BattleClientSetup setup, IBattlePresenter& presenter, IBattleClock& clock,
                                 IBattleReports& reports, IBattleServerRelay* relay)
    : setup_(std::move(setup)), presenter_(presenter), clock_(clock), reports_(reports), relay_(relay) {
    g_current = this;
    ReceiveServerReplies();
}

GameLogic_Total::~GameLogic_Total() {
    *alive_ = false;
    ClearGameLogicTotal();
    // A newer total may already have taken the pointer before this one is destroyed; clearing it
    // unconditionally would hide the live one.
    if (g_current == this) g_current = nullptr;
}

GameLogic_Total* GameLogic_Total::Current() {
    return g_current;
}

// Null both without a total and with one that has no client, as before GameStart.
GameLogic_Client* GameLogic_Total::CurrentClient() {
    return g_current ? g_current->Client() : nullptr;
}

GameMode GameLogic_Total::Mode() const {
    return startInfo ? startInfo->GameMode : GameMode::None;
}
bool GameLogic_Total::IsReplay() const {
    return startInfo && startInfo->IsReplay();
}
bool GameLogic_Total::CurTurnUseAction() const {
    return Server && Server->CurTurnUseAction();
}

// The size the mirror in SetReverseActions is computed from. The fallback covers the time before
// the client's map data reports a positive count.
int32_t GameLogic_Total::BlockCount() const {
    if (client && client->BattleInfoDirect) {
        const int32_t count = client->BattleInfoDirect->MapData.BlockCount();
        if (count > 0) return count;
    }
    return 25;
}

// Tears down the previous battle first, so the object can be started again, then clears what that
// battle recorded. The start info must not be null: it is read as soon as it is stored.
void GameLogic_Total::GameStart(std::shared_ptr<GameStartInfo> start) {
    ClearGameLogicTotal();
    BattleTurnEndData = SendBattleTurnEndData{};
    AfterGameEnd.reset();
    ReplaySaveData.reset();
    LastSendMsg.reset();
    FaultCount = 0;
    startInfo = std::move(start);
    // Whether this list exists is the switch for recording: OnBattleMessage appends messages only
    // when it does.
    if (GC::IsReplayPveMode(startInfo->GameMode)) ReplaySaveData.emplace();
    // The client's own table cache on its own context: the local server's generator stays the
    // server's alone, so a battle is the same whether or not a client watches it.
    auto clientContext = std::make_shared<BattleContext>(setup_.Tables, setup_.Seed);
    clientContext->BattleBegin = setup_.BattleBegin;
    clientContext->ScuffleTest = ScuffleTest;
    // The parser is built on this cache, and the timer's set-up and InitAI read from it, so it has
    // to exist before them.
    database = std::make_shared<BattleDataBase>(clientContext);
    Parser = BattleMessageParser(database);
    client = std::make_unique<GameLogic_Client>(*this);
    client->GameStart();
    TimeCheck = std::make_unique<BattleTimeCheck>(*this);
    TimeCheck->Init(startInfo->GameMode, startInfo->IsReplay(), database->GetConfigData("TURN_EFFECT_TIME"));

    // Server stays null for replays and real-time PvP. The rest of the class tests that pointer,
    // not the mode, to choose between the local and the relay path.
    if (!startInfo->IsReplay() && !GC::IsRealTimePvp(startInfo->GameMode)) {
        serverContext_ = std::make_shared<BattleContext>(setup_.Tables, setup_.Seed);
        serverContext_->IntroNoUsePassiveSkillID = setup_.IntroNoUsePassiveSkillID;
        serverContext_->BattleBegin = setup_.BattleBegin;
        serverContext_->ScuffleTest = ScuffleTest;
        serverContext_->AiCommandLog = TestMode::AiCommandLog;
        Server = std::make_unique<GameLogic_Server>(serverContext_);
        std::weak_ptr<bool> alive = alive_;
        // What the rules push on their own takes the same entry as a reply, so it is mirrored and
        // queued in the same way.
        Server->LocalClient = [this, alive](std::shared_ptr<ToClientBattleMessage> pushed) {
            if (!alive.expired()) OnBattleMessage(std::move(pushed));
        };
        // Needs startInfo and the database, both set above, and comes before the start message
        // because handling that message can already queue the AI's first step.
        client->InitAI();
        std::shared_ptr<TC_GameStart> first;
        try {
            // The rules work on a copy, so what they change in it does not show up in the client's
            // start info.
            first = Server->AIGameStart(GC::CopyStartInfo(*startInfo));
        } catch (const std::exception& e) {
            // The battle stays without a start message here: the fault is counted and the input
            // released, but the client and Server objects remain until the next teardown.
            ResetInputAfterFault(std::string("the local rules could not start the battle: ") + e.what());
            return;
        }
        OnBattleMessage(first);
        return;
    }
    // Without reconnect data nothing is applied here. With it, the start message goes in first and
    // the saved game data second.
    if (!startInfo->ReConnectData) return;
    auto& re = *startInfo->ReConnectData;
    if (re.Start && re.Start->Actions) {
        auto& actions = *re.Start->Actions;
        // Drops the first turn end only. The erase invalidates the iterator, so the loop has to
        // leave at once.
        for (auto it = actions.begin(); it != actions.end(); ++it)
            if (*it && (*it)->ActionType == ActionType::TurnEnd) {
                actions.erase(it);
                break;
            }
        OnBattleMessage(re.Start);
    }
    // The flag has to be in the data before the message is handed over below, since that call
    // passes the actions on to the client.
    if (re.GameData && re.GameData->Actions && !re.GameData->Actions->empty() &&
        re.GameData->Actions->front() && re.GameData->Actions->front()->FinalGameData)
        re.GameData->Actions->front()->FinalGameData->Reconnect = true;
    if (re.GameData) OnBattleMessage(re.GameData);
    SendUpdateGame();
}

// With a local server the reply is applied before this returns. Over the relay it arrives later
// through the JSON overload, and a select without a local server is answered in place. Callers
// therefore must not assume that the state is unchanged after the call, nor that it has already
// changed.
void GameLogic_Total::SendBattleMessage(std::shared_ptr<ToServerBattleMessage> message) {
    if (!message || !client) return;
    // One turn end at a time, whichever road sends it (the button, the timer, the AI): a second
    // one would be refused, or end the opponent's turn too.
    if (message->MessageType == MessageType::TurnEnd && turnEndAwaitsReply_) {
        Debug::Log("[SendBattleMessage] a turn end already awaits its reply; not sent again", DLogType::Log);
        return;
    }
    switch (message->MessageType) {
        case MessageType::Attack:
        case MessageType::CharmAttack:
        case MessageType::Move:
        case MessageType::MoveEnd:
        case MessageType::UnitSkill:
        case MessageType::CardSkill:
            if (!client->IsFullAuto()) client->AutoPlay(false);
            break;
        default:
            break;
    }
    // The local rules are given the JSON text too, so both paths depend on the request having a
    // JSON form.
    SocketJSONObject::Ptr json = Parser.GetToServerBattleMessageToJson(*message);
    if (!json) {
        ResetInputAfterFault("a battle request has no JSON form");
        return;
    }
    if (Server) {
        // Kept on the local path only, where a refusal in OnBattleMessage logs it next to the
        // error name.
        LastSendMsg = json;
        std::shared_ptr<ToClientBattleMessage> reply;
        try {
            reply = Server->OnMessageObjects(json->ToString());
        } catch (const std::exception& e) {
            client->PointAiAtCurrentState();
            ResetInputAfterFault(std::string("the local rules failed on ") + json->ToString() + ": " +
                                 e.what());
            return;
        }
        // Runs before the reply is applied, because OnBattleMessage may queue the AI's next step
        // and the AI reads the rules' own state. The failure branch above does the same before its
        // fault handling.
        client->PointAiAtCurrentState();
        if (!reply) {
            ResetInputAfterFault("the local rules gave no reply to " + json->ToString());
            return;
        }
        // The overload that takes a decoded message does not clear this status itself, unlike the
        // JSON one.
        client->UI().SendSelectStatus = false;
        OnBattleMessage(std::move(reply));
        return;
    }
    // Marks a request as in flight. A reply, a relay refusal, a fault or the timeout below clears
    // it again.
    client->UI().SendSelectStatus = true;
    if (message->MessageType != MessageType::Select) {
        if (!relay_) {
            ResetInputAfterFault("a server battle has no relay");
            return;
        }
        // Ties the timeout to this request. If it is sent as 7 and answered, the counter moves to
        // 8 and the timer holding 7 does nothing; a newer request outdates it in the same way.
        const uint64_t seq = ++relaySeq_;
        // Raised on the relay path only, since a local reply comes back inside the call. It is set
        // before the relay is called, so a reply arriving during that call can lower it without
        // being overwritten afterwards.
        turnEndAwaitsReply_ = message->MessageType == MessageType::TurnEnd;
        relay_->SendDualMessage(json);
        // A request the relay never answers must not lock the input for the rest of the battle.
        std::weak_ptr<bool> alive = alive_;
        clock_.After(setup_.RelayTimeoutSeconds, [this, alive, seq] {
            if (alive.expired() || seq != relaySeq_ || !client || !client->UI().SendSelectStatus) return;
            Debug::LogError("[SendBattleMessage] the game server did not answer in time; input unlocked");
            client->UI().SendSelectStatus = false;
            turnEndAwaitsReply_ = false;
        });
        return;
    }
    // The select is answered from its decoded form, so a request that does not survive the round
    // trip counts as a fault instead of being half answered.
    auto back = Parser.GetToServerBattleMessageToData(json.get());
    auto* select = dynamic_cast<TS_UIShowTarget*>(back.Message.get());
    if (!select) {
        ResetInputAfterFault("a select request does not read back: " + back.Error);
        return;
    }
    auto reply = ShowTarget_ClientCalc(*select);
    SocketJSONObject::Ptr replyJson = Parser.GetToClientBattleMessage(*reply);
    if (!replyJson) {
        ResetInputAfterFault("a select reply has no JSON form");
        return;
    }
    // Going through the JSON overload also clears the in-flight status set above.
    OnBattleMessage(*replyJson);
}

// Entry for replies in JSON form. The locks are released and the pending timeout outdated before
// decoding, so an unreadable reply still frees the input; it is counted as a fault and changes
// nothing in the battle.
void GameLogic_Total::OnBattleMessage(const SocketJSONObject& json) {
    if (client) client->UI().SendSelectStatus = false;
    turnEndAwaitsReply_ = false;
    ++relaySeq_;
    auto decoded = Parser.GetToClientBattleMessage(&json);
    if (!decoded.Ok() || !decoded.Message) {
        ++FaultCount;
        Debug::LogError("[OnBattleMessage] a battle reply does not read, nothing applied: " + decoded.Error);
        return;
    }
    OnBattleMessage(decoded.Message);
}

// Frees the input as a reply would, but neither counts a fault nor resets the battle HUD.
void GameLogic_Total::OnRelayError(int32_t result) {
    ++relaySeq_;
    turnEndAwaitsReply_ = false;
    Debug::LogError("[OnBattleMessage] the game server refused a battle request, result " +
                    std::to_string(result));
    if (client) client->UI().SendSelectStatus = false;
}

// Common exit for requests that got no usable answer. The count and the turn-end lock are handled
// before the client check, so they are right even without a client.
void GameLogic_Total::ResetInputAfterFault(const std::string& why) {
    ++FaultCount;
    turnEndAwaitsReply_ = false;
    Debug::LogError("[SendBattleMessage] " + why);
    if (!client) return;
    client->UI().SendSelectStatus = false;
    client->ResetBattleUI();
}

void GameLogic_Total::OnBattleMessage(std::shared_ptr<ToClientBattleMessage> message) {
    if (!message || !client) return;
    // A refused request applies no actions. The toast is for a player acting by hand; refusals
    // during AI play are just logged, if a last request is kept.
    if (message->ErrorType != ErrorType::NoError) {
        const std::string name(ErrorTypeName(message->ErrorType));
        if (client->IsMyTurn() && !client->IsAiPlaying()) presenter_.Toast(qoLocalization::Get(name));
        if (LastSendMsg) Debug::LogError(LastSendMsg->ToString() + "  ErrType : " + name);
        if (message->ErrorType == ErrorType::ERROR_Exception) {
            client->ResetBattleUI();
            // The rules undid the request: the AI chooses again on the state as it is now.
            if (Server && client->IsAiPlaying() && !client->IsGameEnd())
                client->ActionController().AddCommand(ActionType::AiNext);
        }
        return;
    }
    const bool isStart = message->MessageType == MessageType::GameStart;
    auto* start = dynamic_cast<TC_GameStart*>(message.get());
    if (isStart && start) client->InitBattleClient_Step1(*start);
    bool aiSkill = false;
    if (message->MessageType != MessageType::Select) {
        // Recorded before GetReverseBattleMessage changes the message in place, so the saved JSON
        // keeps the block ids as they were received. Selects are left out of the recording.
        if (ReplaySaveData)
            if (auto json = Parser.GetToClientBattleMessage(*message)) ReplaySaveData->push_back(json);
        if (auto* skill = dynamic_cast<TC_UseUnitSkill*>(message.get())) aiSkill = skill->AIUse;
        if (isStart && start) OnGameStart(*start);
    }
    // Comes after both set-up steps of a start message and before the actions reach the client,
    // which is to see mirrored ids only.
    GetReverseBattleMessage(*message);
    if (message->Actions)
        for (const auto& action : *message->Actions) client->StartAction(action);
    // Queued after the message's own actions, so the AI's next step stands behind them. A unit
    // skill reply flagged AIUse adds no such step.
    if (client->IsAiPlaying() && !client->IsGameEnd() && !aiSkill)
        client->ActionController().AddCommand(ActionType::AiNext);
    if (IsReplay()) client->ActionController().AddCommand(ActionType::ReplayNext);
}

void GameLogic_Total::OnGameStart(const TC_GameStart& start) {
    if (client) client->InitBattleClient(start);
}

// Does its own filtering, so GameStart can call it for a replay as well and nothing is sent.
void GameLogic_Total::SendUpdateGame() {
    if (!startInfo || !GC::IsRealTimePvp(startInfo->GameMode) || !client || client->IsGameEnd() || IsReplay())
        return;
    auto m = std::make_shared<TS_UpdateGame>();
    m->UserID = setup_.MyUserID;
    SendBattleMessage(m);
}

void GameLogic_Total::OnAfterGameEnd(AfterGameEndData data) {
    if (client && client->BattleInfoDirect) {
        data.sCom.MyScore = client->BattleInfoDirect->CheckWinScore(client->MyTeamIndex());
        data.sCom.EnemyScore =
            client->BattleInfoDirect->CheckWinScore(GC::GetReverseTeamIndex(client->MyTeamIndex()));
    }
    // Read before the move below, which leaves data emptied. An abort goes to the front of the
    // queue and overtakes actions still waiting; a normal end lines up behind them.
    const bool abort = data.GameEnd && data.GameEnd->GameEndType == GameEndType::Abort;
    AfterGameEnd = std::move(data);
    if (!client) return;
    if (abort)
        client->ActionController().InsertCommand(ActionType::GameEnd, 0);
    else
        client->ActionController().AddCommand(ActionType::GameEnd);
}

// Unlike OnAfterGameEnd, this keeps the scores it was given and queues the end last even for an
// abort.
void GameLogic_Total::OnAfterGameEnd_TestClientPVE(AfterGameEndData data) {
    AfterGameEnd = std::move(data);
    if (client) client->ActionController().AddCommand(ActionType::GameEnd);
}

void GameLogic_Total::BattleTimeSync(int64_t userID, int32_t remainSeconds) {
    Debug::Log("BattleTimeSync", DLogType::Log);
    if (!client || !client->BattleInfoDirect || !TimeCheck) return;
    BattleUserInfo* user = client->BattleInfoDirect->GetUserInfo(userID);
    if (!user || !user->StartUser) return;
    // A time reported for the side that is not on turn is ignored, as the timer runs for the
    // current turn.
    if (user->StartUser->TeamIndex == client->BattleInfoDirect->Data->CurrentTeamIndex)
        TimeCheck->SyncServerTime(remainSeconds);
}

// Every call, on or off, outdates the ticks already scheduled. Switching on twice gives
// generations 1 and 2: the tick holding 1 does nothing, so a single chain of ticks runs.
void GameLogic_Total::BattleTimer(bool on) {
    ++timerGeneration_;
    timerOn_ = on;
    if (!on) return;
    const uint64_t generation = timerGeneration_;
    std::weak_ptr<bool> alive = alive_;
    clock_.After(1.0, [this, alive, generation] {
        if (!alive.expired() && generation == timerGeneration_) Invoke_BattleTimer();
    });
}

void GameLogic_Total::Invoke_BattleTimer() {
    if (!timerOn_) return;
    // Taken before the time check, which can end the turn and so reach BattleTimer. If that
    // restarted the timer, its own call has already scheduled the next tick.
    const uint64_t generation = timerGeneration_;
    if (TimeCheck) TimeCheck->Battle_TimeCheck();
    // The tick may have stopped or restarted the timer.
    if (!timerOn_ || generation != timerGeneration_) return;
    std::weak_ptr<bool> alive = alive_;
    clock_.After(1.0, [this, alive, generation] {
        if (!alive.expired() && generation == timerGeneration_) Invoke_BattleTimer();
    });
}

void GameLogic_Total::EndTurn_OnTime() {
    if (!client || !client->IsMyTurn() || client->IsGameEnd()) return;
    // The player's own turn end is still on its way: the bar keeps its look, nothing is sent.
    if (turnEndAwaitsReply_) return;
    // The HUD is told first because with a local server SetTurnEnd applies the whole reply before
    // it returns.
    presenter_.Hud("EndTurn_OnTime", "");
    client->SetTurnEnd();
}

// Order matters: queued commands go while their client still exists, and the client goes before
// Server because its AI reads the rules' state. Start info, database and the time check object
// stay; only the timer is stopped.
void GameLogic_Total::ClearGameLogicTotal() {
    if (client) client->ActionController().DestroyAll();
    client.reset();
    if (TimeCheck) BattleTimer(false);
    Server.reset();
}

// ---- the select reply computed on the client (server-run battles) ----

std::shared_ptr<TC_UIShowTarget> GameLogic_Total::ShowTarget_ClientCalc(const TS_UIShowTarget& request) {
    auto reply = std::make_shared<TC_UIShowTarget>();
    reply->ErrorType = ErrorType::NoError;
    if (request.Target)
        reply->Actions->push_back(ActionUIShow_ClientCalc(*request.Target, request.CheckState));
    return reply;
}

// Works out what a selected unit or card can reach, on the client's own state. It returns an
// action in every case, with just the selection filled in if there is no state. With checkState
// set, spent action counts, action points and moves limit what is shown.
std::shared_ptr<Action_UIShowTarget> GameLogic_Total::ActionUIShow_ClientCalc(const TargetInfo& target,
                                                                              bool checkState) {
    auto show = std::make_shared<Action_UIShowTarget>();
    show->Select = std::make_shared<TargetInfo>(target.SelectTarget, target.SelectTargetID);
    BattleInfo* info = client ? client->BattleInfoDirect.get() : nullptr;
    if (!info || !info->Data) return show;
    if (target.SelectTarget == SelectTargetType::Unit) {
        // For a unit the block list exists even when the unit is not found, so it comes back empty
        // rather than unset. An unknown card leaves it unset.
        show->Blocks.emplace();
        auto& blocks = *show->Blocks;
        BattleUnitInfo* unit = info->GetUnitInfo(target.SelectTargetID);
        if (!unit || !unit->CurrentInfo) return show;
        UnitCommonInfo& cur = *unit->CurrentInfo;
        const int32_t s = cur.Pos();
        BattleBlockInfo* sBlock = info->GetBlockInfo(s);
        // Adds a mark only where none exists, so an attack mark does not replace a move mark. The
        // direct Set calls do replace what is there.
        auto put = [&](int32_t id, ShowBlockType type) {
            if (!blocks.ContainsKey(id)) blocks.Set(id, type);
        };
        if (cur.TeamIndex == info->Data->CurrentTeamIndex) {
            const bool noAction =
                checkState && (cur.ActionCount() == 0 || info->Data->CurrentActionPoint == 0);
            if (!noAction) {
                show->AttackToMoveBlock.emplace();
                show->MoveToAttackBlock.emplace();
                auto& atm = *show->AttackToMoveBlock;
                auto& mta = *show->MoveToAttackBlock;
                // Fills both directions: all targets for a standing block, and for a target the
                // first standing block that reached it. If 9 can be hit from 3 and then from 4,
                // both lists hold 9 but mta[9] stays 3.
                auto addAttacks = [&](int32_t stand, const std::vector<BattleBlockInfo*>& attacks) {
                    if (!atm.ContainsKey(stand)) atm.Set(stand, {});
                    for (BattleBlockInfo* b : attacks) {
                        if (!b) continue;
                        put(b->ID, ShowBlockType::Attack);
                        if (!mta.ContainsKey(b->ID)) mta.Set(b->ID, stand);
                        atm[stand].push_back(b->ID);
                    }
                };
                // A unit with no moves left gets attacks from its own block only. That block is
                // marked last, so MoveEnd wins over any earlier mark.
                if (checkState && cur.MoveCount() == 0) {
                    addAttacks(s, info->GetAttackBlock(*unit, sBlock, true));
                    blocks.Set(s, ShowBlockType::MoveEnd);
                } else {
                    const auto moves = info->GetMovableBlock(*unit, checkState);
                    for (BattleBlockInfo* m : moves)
                        if (m) blocks.Set(m->ID, ShowBlockType::Move);
                    // The current block goes before the move targets, so a target in reach already
                    // is paired with attacking from where the unit stands.
                    addAttacks(s, info->GetAttackBlock(*unit, sBlock, checkState));
                    for (BattleBlockInfo* m : moves)
                        if (m) addAttacks(m->ID, info->GetAttackBlock(*unit, m, checkState));
                }
            }
            // Outside the action check on purpose of order: a ready skill shows even when the unit
            // has no action left, and it replaces a MoveEnd mark on the same block.
            if (cur.UnitSkillActive) blocks.Set(s, ShowBlockType::UseUnitSkill);
        } else {
            // A unit of the side not on turn shows its moves without the state checks, and no
            // attack maps are made for it.
            for (BattleBlockInfo* m : info->GetMovableBlock(*unit, false))
                if (m) blocks.Set(m->ID, ShowBlockType::EnemyMove);
        }
    } else if (target.SelectTarget == SelectTargetType::SkillCard) {
        if (CardSkillInfo* card = info->GetCardSkillInfo(target.SelectTargetID); card && card->Skill) {
            show->Blocks.emplace();
            if (auto targets = GC::GetSkillTargetBlock(*card->Skill, card->TeamIndex, *info))
                for (BattleBlockInfo* b : *targets)
                    if (b) show->Blocks->Set(b->ID, ShowBlockType::UseCardSkill);
        }
    }
    return show;
}

// ---- mirroring for the second team ----

void GameLogic_Total::GetReverseBattleMessage(ToClientBattleMessage& message) {
    if (!client || !message.Actions) return;
    // Without a local server a select reply was computed from the client's own state, so its ids
    // already fit the client's view and mirroring would turn them away.
    if (!(Server || message.MessageType != MessageType::Select)) return;
    if (client->MyTeamIndex() == TeamIndex::First) return;
    SetReverseActions(*message.Actions);
}

// Changes the actions in place, so passing the same objects through twice would undo the mirror.
// The client must exist, since the ShowTarget case asks it whose turn it is.
void GameLogic_Total::SetReverseActions(std::vector<std::shared_ptr<Action>>& actions) {
    const int32_t count = BlockCount();
    // With 25 blocks, 1 becomes 25, 3 becomes 23 and 13 stays. Values below 1 pass unchanged,
    // which keeps 0 usable as "no block".
    auto rev = [count](int32_t p) { return p < 1 ? p : count - p + 1; };
    for (auto& action : actions) {
        if (!action) continue;
        if (action->FinalGameData) action->FinalGameData->SetReverse(count);
        switch (action->ActionType) {
            // SetCardSkill sends a block as the target, so the id is mirrored here without asking
            // for its kind.
            case ActionType::UseCardSkill:
                if (auto* a = dynamic_cast<Action_UseCardSkill*>(action.get()); a && a->TargetInfo)
                    a->TargetInfo->SelectTargetID = rev(a->TargetInfo->SelectTargetID);
                break;
            case ActionType::ShowTarget: {
                auto* a = dynamic_cast<Action_UIShowTarget*>(action.get());
                if (!a || !client->IsMyTurn()) break;
                if (a->Select && a->Select->SelectTarget == SelectTargetType::Block)
                    a->Select->SelectTargetID = rev(a->Select->SelectTargetID);
                // The keys themselves change, so each map is built anew: in place, 1 turning into
                // 25 would overwrite the entry for 25 before it was read.
                if (a->Blocks) {
                    base::DotNetDictionary<int32_t, ShowBlockType> m;
                    for (const auto& [k, v] : *a->Blocks) m.Set(rev(k), v);
                    a->Blocks = std::move(m);
                }
                if (a->MoveToAttackBlock) {
                    base::DotNetDictionary<int32_t, int32_t> m;
                    for (const auto& [k, v] : *a->MoveToAttackBlock) m.Set(rev(k), rev(v));
                    a->MoveToAttackBlock = std::move(m);
                }
                if (a->AttackToMoveBlock) {
                    base::DotNetDictionary<int32_t, std::vector<int32_t>> m;
                    for (const auto& [k, v] : *a->AttackToMoveBlock) {
                        std::vector<int32_t> list;
                        for (int32_t b : v) list.push_back(rev(b));
                        m.Set(rev(k), std::move(list));
                    }
                    a->AttackToMoveBlock = std::move(m);
                }
                break;
            }
            case ActionType::Move:
                if (auto* a = dynamic_cast<Action_Move*>(action.get())) a->MoveBlockID = rev(a->MoveBlockID);
                break;
            case ActionType::SkillGroup:
                // Only block targets are mirrored; for other kinds the same field holds an id that
                // is not a position.
                if (auto* a = dynamic_cast<Action_SkillGroup*>(action.get())) {
                    if (a->SelectTarget && a->SelectTarget->SelectTarget == SelectTargetType::Block)
                        a->SelectTarget->SelectTargetID = rev(a->SelectTarget->SelectTargetID);
                    for (auto& [seq, effects] : a->SkillGroupEffects)
                        for (auto& e : effects) {
                            if (!e) continue;
                            if (e->TargetPos && e->TargetPos->SelectTarget == SelectTargetType::Block)
                                e->TargetPos->SelectTargetID = rev(e->TargetPos->SelectTargetID);
                            // The effect's select target is the group's own object, mirrored above.
                            if (e->SelectTarget && e->SelectTarget != a->SelectTarget &&
                                e->SelectTarget->SelectTarget == SelectTargetType::Block)
                                e->SelectTarget->SelectTargetID = rev(e->SelectTarget->SelectTargetID);
                            if (e->FinalGameData) e->FinalGameData->SetReverse(count);
                        }
                }
                break;
            case ActionType::TurnEnd:
                if (auto* a = dynamic_cast<Action_Turn*>(action.get())) {
                    // A turn end carries a state of its own and nested action lists, which need
                    // the same treatment; the recursion also covers skill groups inside them.
                    if (a->FirstChange) a->FirstChange->SetReverse(count);
                    if (a->TurnGroupAction) SetReverseActions(*a->TurnGroupAction);
                    if (a->AdditionalAction) SetReverseActions(*a->AdditionalAction);
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace BattleClient
