// The authority of one turn battle: it holds the battle state, takes each request (a to-server
// battle message, as an object or as JSON), checks it, applies it and answers with a to-client
// message whose actions carry the change deltas. The same class is the device's local rules
// server and the game server's rules.
//
// Every request is applied whole or not at all: a request that throws is undone by rebuilding
// the battle from its start descriptor and seed and replaying the requests taken before it, and
// it is answered with ERROR_Exception. Every request gets an answer.
//
// The operations are spread over files by subject: GameLogic_Server.cpp (start, dispatch,
// checks), TurnFlow.cpp, MoveAttack.cpp, StageEnd.cpp, BattleEventQueue.cpp; the skill side
// (skill use, ab-states and passives, block effects, gimmicks) lives in its own files.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DotNetDictionary.h"
#include "base/SocketJSONObject.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleEvents.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleMessage.h"
#include "battle/rules/BattleMessageParser.h"
#include "battle/rules/BattleRandom.h"
#include "battle/rules/GameStartInfo.h"

namespace BattleCommon {

class BattleAIControllerCharmAttack;
class GameLogic_Server_Gimmick;

enum class MoveType : int32_t { TargetMove = 0, AttackBeforeMove = 1, SkillMove = 2 };

// A rules fault the request cannot survive (a missing unit, a data fault of a table); the
// request is undone and answered with ERROR_Exception.
class BattleRuleError : public std::runtime_error {
public:
    explicit BattleRuleError(const std::string& what) : std::runtime_error(what) {}
};

class GameLogic_Server {
public:
    // The context (tables, seeded generator, switches) lives as long as the server.
    explicit GameLogic_Server(std::shared_ptr<BattleContext> context);
    ~GameLogic_Server();
    GameLogic_Server(const GameLogic_Server&) = delete;
    GameLogic_Server& operator=(const GameLogic_Server&) = delete;

    // ---- start ----
    void InitGameLogicServer();
    // The device's entry.
    std::shared_ptr<TC_GameStart> AIGameStart(std::shared_ptr<BattleCommon::GameStartInfo> info);
    std::shared_ptr<TC_GameStart> GameStart(std::shared_ptr<BattleCommon::GameStartInfo> info);
    // The game server's entry: the start object ("ticket", "players"), the user ids in playing
    // order and the deck mode. An unreadable start answers a start reply with ERROR_Exception.
    SocketJSONObject::Ptr GameStart(const SocketJSONObject& start, const std::vector<int64_t>& playerSequence,
                                    int32_t deckmode);

    // ---- requests ----
    // The typed entry: always a reply of the request's kind (ERROR_Exception for a request the
    // rules could not handle, ERROR_AlreadyEndGame once the battle has its result).
    std::shared_ptr<ToClientBattleMessage> OnMessage(std::shared_ptr<ToServerBattleMessage> message);
    // The JSON entries; the reply is never null.
    SocketJSONObject::Ptr OnMessage(const SocketJSONObject& message);
    std::string OnMessageText(std::string_view json);
    // A JSON request answered as objects, which keeps the conversation and tutorial steps
    // that have no JSON form (the local battle client's entry).
    std::shared_ptr<ToClientBattleMessage> OnMessageObjects(std::string_view json);

    std::shared_ptr<TC_UIShowTarget> OnMessage_UIShowTarget(const TS_UIShowTarget& message);
    std::shared_ptr<TC_Attack> OnMessage_Attack(const TS_Attack& message);
    std::shared_ptr<TC_CharmAttack> OnMessage_CharmAttack(const TS_CharmAttack& message);
    std::shared_ptr<TC_Move> OnMessage_Move(const TS_Move& message);
    std::shared_ptr<TC_MoveEnd> OnMessage_MoveEnd(const TS_MoveEnd& message);
    std::shared_ptr<TC_UseUnitSkill> OnMessage_UseUnitSkill(const TS_UseUnitSkill& message);
    std::shared_ptr<TC_UseCardSkill> OnMessage_UseCardSkill(const TS_UseCardSkill& message);
    std::shared_ptr<TC_TurnEnd> OnMessage_TurnEnd(const TS_TurnEnd& message, bool isTimeOver);
    std::shared_ptr<TC_UpdateGame> OnMessage_UpdateGame(const TS_UpdateGame& message);
    std::shared_ptr<TC_OnUpUnit> OnMessage_OnUpUnit(const TS_OnUpUnit& message);

    ErrorType CheckMoveError(int32_t unitID, int32_t blockID, bool checkSP);
    ErrorType CheckCharmMoveError(int32_t unitID, int32_t blockID, bool checkSP);
    ErrorType CheckAttackError(int32_t attackID, int32_t defenceID, int32_t moveBlockID, bool checkSP);
    ErrorType CheckCharmAttackError(int32_t attackID, int32_t defenceID, int32_t moveBlockID);
    ErrorType CheckCardSkillError(int32_t selectBlockID, int32_t skillOriginID, int64_t userID);
    ErrorType CheckUnitSkillError(int32_t unitID);
    ErrorType CheckMoveEndError(int32_t unitID);
    ErrorType CheckTurnEndError(int64_t userID);
    ErrorType CheckUpdateGameError(int64_t) { return ErrorType::NoError; }
    ErrorType CheckUIShowTargetError(const TargetInfo*) { return ErrorType::NoError; }
    ErrorType CheckOnUpUnitError(int32_t) { return ErrorType::NoError; }

    // Attaches the end check, the changes and the result to an action that closes a step.
    void SetActionRef(Action& action, bool checkGameEnd, bool checkAll);
    ActionList Action_OnUpUnit(int32_t unitID);

    // ---- server-only operations ----
    SocketJSONObject::Ptr TurnTimeOver(int64_t userID);
    void OnTimeOverTurnEnd();
    // {"Start": the start reply, "Update": a fresh full-state update}.
    SocketJSONObject::Ptr ReConnectData();
    bool CalGameEnd();
    // Pushes a reply no request asked for: to LocalClient on the device, nowhere on the server.
    void SendMessage(std::shared_ptr<ToClientBattleMessage> msg);
    // The battle client's receiver of pushed replies (GameLogic_Total.OnBattleMessage).
    std::function<void(std::shared_ptr<ToClientBattleMessage>)> LocalClient;

    bool IsGameStart() const { return isStart; }
    const std::string& RoomTicketID() const { return roomTicketID; }
    BattleAIControllerCharmAttack* CharmAI() const { return charmAttackAIController.get(); }
    bool CurTurnUseAction() const { return curTurnUseAction; }
    BattleInfo& BattleData() const { return *battleData; }
    bool HasBattle() const { return battleData && battleData->Data; }
    bool IsFieldTuto() const { return isFieldTuto; }
    const std::shared_ptr<Action_GameEnd>& GameEnd() const { return GameEndData; }
    bool IsGameEnd() const { return GameEndData != nullptr; }
    float TurnTime() const { return turnTime; }
    // User id to medal count; emptied and refilled on each read.
    const base::DotNetDictionary<int64_t, int32_t>& UserScore();
    BattleContext& Context() const { return *context_; }
    // The unit selected after a move that leaves targets in reach; null when none.
    BattleUnitInfo* UISelectUnit() const;

    // ---- turn flow ----
    std::shared_ptr<Action_Turn> ActionInitTurn(const BattleCommon::GameStartInfo& info);
    std::shared_ptr<Action_Turn> ActionTurn(bool init);
    void SetNextActionPoint(TeamIndex teamIndex, int32_t value);
    void GetRandomSkill(TeamIndex teamIndex);
    void AddRandomCardSkills(TeamIndex teamIndex, int32_t count);
    void RemoveRandomCardSkill(TeamIndex teamIndex, int32_t count);
    static bool EnableGetSkill(const std::vector<CardSkillInfo*>& hand, int32_t deckIndex);
    static int32_t BanSkillCount(int32_t deckSize);

    // ---- move, attack, charm attack ----
    // Null when errorCheck is set and the move is refused.
    std::optional<ActionList> Move(bool errorCheck, int32_t unitID, int32_t blockID, MoveType moveType,
                                   bool isCharmMove);
    ActionList ActionMove(int32_t unitID, int32_t blockID);
    void MoveUnit(BattleUnitInfo& unit, BattleBlockInfo& block, bool afterEventCheck);
    std::shared_ptr<Action_MoveEnd> ActionMoveEnd(int32_t unitID, bool directMoveEnd);
    ActionList ActionAttack(int32_t attackID, int32_t defenceID, int32_t moveBlockID);
    ActionList Action_CharmAttack(int32_t attackID, int32_t defenceID, int32_t moveBlockID);
    ActionList AttackCal(BattleUnitInfo& attacker, BattleUnitInfo& target, bool doubleAttack,
                         bool counterAttack, bool charmAttack);
    // Changes the unit's HP (reductions applied) and queues DestroyUnit when it dies.
    int32_t SetHP(BattleUnitInfo& unit, int32_t amount, bool isHeal, bool isDefencePositionIgnore);
    std::optional<ActionList> ActionCharmAttackAI(int32_t unitID);
    void Test_UnitMove(int32_t unitID, int32_t blockID);
    void Test_AcitionCharmAttack(int32_t blockID);

    // ---- end of battle ----
    std::shared_ptr<Action_GameEnd> StageEnd();
    void GetStageEndType(GameResult& result, GameEndType& type);
    void StageEndNormal(int32_t liveFirst, int32_t liveSecond, int32_t dieFirst, int32_t dieSecond,
                        bool enableWin, GameResult& result, GameEndType& type);
    void StageEndSpecialTotal(GameResult& result, GameEndType& type);
    bool GetStageEndSpecial(const AiWinConditionGroup& condition);
    std::optional<std::vector<BattleUnitInfo*>> GetStageEndSpecialTargetUnit(
        const std::string& value, int32_t op, const std::vector<int32_t>& values);
    bool GetStageEndSpecialTarget(int32_t option, BattleUnitInfo& unit, const std::vector<int32_t>& values);
    static bool IsOneTargetEnd(int32_t op);
    int32_t CheckWinScore(TeamIndex teamIndex);

    // ---- battle event queue ----
    // Null when the depth is above 10 or nothing is queued.
    std::optional<ActionList> AdditionalBattleEvent(int32_t depth);
    void AddEvent(BattleEventCheckType type, int32_t unitID, int32_t blockID, int32_t value,
                  bool isCharm = false);
    bool AddGimmickCalCheck(GimmickActiveCondition condition, int32_t value1, int32_t value2);
    std::optional<ActionList> ActionGimmick(const GimmickCalInfo& info);

    // ---- skill side (skill use, ab-states, block effects, gimmicks: their own files) ----
    // Skill use (SkillUse.cpp). Every effect on the board is one skill-group activation.
    std::shared_ptr<Action_SkillGroup> UseSkillGroup(std::shared_ptr<AbStateGroupCommonData> group,
                                                     int32_t selectBlock, TeamIndex useTeamIndex,
                                                     std::shared_ptr<ActiveGroupOrigin> origin,
                                                     Skill::AddOption addOption, int32_t originBlock);
    std::optional<ActionList> ActionUseCardSkill(CardSkillInfo& card, BattleUserInfo& user,
                                                 int32_t selectBlockID);
    std::optional<ActionList> ActionUseUnitSkill(int32_t unitID);
    std::shared_ptr<Action_UIShowTarget> ActionUIShow(std::shared_ptr<TargetInfo> target, bool checkState);
    void AddSkillActionValue(TeamIndex teamIndex, Skill::ActionType actionType);
    void SetUnitSkillActive(BattleUnitInfo& unit);
    void SetUnitSkillCount(BattleUnitInfo& unit, int32_t count);
    void Test_ActionSkill(TeamIndex teamIndex, int32_t skillID, int32_t grade, int32_t selectBlock);
    void Test_ActionUnitSkill(TeamIndex teamIndex, int32_t skillID);
    void Test_UnitSkillCount(TeamIndex teamIndex, int32_t count);
    // The living units of the second team, then of the first, moved to hp by the rules' HP
    // change (not a heal, defence position counts); the destroyed raise their events.
    void Test_SetUnitsHp(int32_t hp);
    // Every unit's AP (dead ones too), the second team's first.
    void Test_SetUnitsAp(int32_t ap);
    // The AP of the unit on the block; nothing without one.
    void Test_SetBlockUnitAp(int32_t ap, int32_t blockID);

    // Ab-states, skill values and passives (AbStates.cpp).
    int32_t GetSkillValue(const AbStateCommonData& ab, const BattleUnitInfo* target, int32_t targetCount,
                          const BattleUnitInfo* selectUnit, TeamIndex teamIndex, Skill::DamageType spread);
    int32_t DoAbState(AbStateCommonData& ab, int32_t value, BattleUnitInfo* unit, BattleUnitInfo* selectUnit,
                      TeamIndex teamIndex, DamageType& damageType);
    int32_t DoSkillValue(BattleUnitInfo& unit, int32_t value, Skill::SkillType statType,
                         Skill::AbStateGroup group, DamageType& damageType);
    void DoSkillValue_NextActionPoint(TeamIndex teamIndex, int32_t value);
    void DoSkillAddoption(Skill::AddOption addOption, BattleUnitInfo* target, BattleUnitInfo* selectUnit,
                          TeamIndex teamIndex, int32_t applied);
    std::shared_ptr<Action_SkillGroupEffect> AddAbstateResult(std::shared_ptr<AbStateCommonData> ab,
                                                              BattleBlockInfo* block, BattleUnitInfo* unit,
                                                              int32_t value, TeamIndex teamIndex,
                                                              BattleUnitInfo* selectUnit);
    std::shared_ptr<Action_SkillGroupEffect> AddAbstateUnit(BattleUnitInfo& unit, TeamIndex teamIndex,
                                                            int32_t value,
                                                            std::shared_ptr<AbStateCommonData> ab,
                                                            BattleUnitInfo* selectUnit);
    void DoSkillAddOptionBlock(Skill::AddOption addOption, BattleBlockInfo& block);
    // The half-turn tick (the new half-turn's counters already set).
    std::optional<ActionList> GetCalSkillGroupInfoTurn();
    std::optional<ActionList> UpdateUnitActiveAbstate(BattleUnitInfo& unit, Skill::AddOption filter);
    void UpdateUser_UnitAbState(BattleUserInfo& user, Skill::AddOption filter);
    std::optional<ActionList> InitUnitPassive();
    std::optional<ActionList> CalPassiveGroupUnit(BattleUnitInfo* useUnit, BattleUnitInfo* targetUnit,
                                                  Skill::AddOption addOption, bool isExclusion);
    std::optional<ActionList> CalUnitAbStateGroupSkill(BattleUnitInfo* useUnit, BattleUnitInfo* targetUnit,
                                                       Skill::AddOption addOption, bool isExclusion);
    std::optional<ActionList> UseImmuneEffectSkill(int32_t blockID, TeamIndex teamIndex);

    // Displacement (Displacement.cpp); success: the unit moved.
    void Charge(Skill::AddOption addOption, BattleUnitInfo& target, BattleUnitInfo* selectUnit,
                TeamIndex teamIndex, bool& success);
    void SwapMove(BattleUnitInfo* first, BattleUnitInfo* second, bool& success);
    void ChangeLocation(BattleUnitInfo& unit, BattleUnitInfo* selectUnit, bool& success);
    void PushTargetAndEnemy(BattleUnitInfo& target, BattleUnitInfo& selectUnit, bool& success);
    void PushTarget(BattleUnitInfo& target, TeamIndex teamIndex, bool& success);
    void Pull(BattleUnitInfo& target, BattleUnitInfo* selectUnit, TeamIndex teamIndex, bool& success);
    void PushTargetAround(BattleUnitInfo& target, BattleUnitInfo& selectUnit, TeamIndex teamIndex,
                          bool& success);
    void RandomMove(BattleUnitInfo& unit, Skill::AddOption addOption, bool& success);
    void MoveAttackRange(BattleUnitInfo& selectUnit, BattleUnitInfo& target, bool& success);
    void MoveNearMagneticField(BattleUnitInfo& unit, Skill::AddOption addOption, bool& success);
    void MovePortal(BattleUnitInfo& unit, TeamIndex teamIndex, bool& success);
    BattleBlockInfo* GetPushBlock(const BattleBlockInfo& current, bool isPush, bool freeRequired);

    // Block effects (BlockEffects.cpp).
    void AddAbstateBlock(std::shared_ptr<AbStateCommonData> ab, BattleBlockInfo& block, TeamIndex teamIndex,
                         int32_t activeTurn);
    void SetBlockSkill(BattleBlockInfo& block, int32_t abStateID, int32_t activeTurn);
    void InitBuffBlock();
    std::optional<ActionList> CalBlock(BattleBlockInfo* leftBlock, BattleBlockInfo* enterBlock,
                                       BattleUnitInfo* unit);
    std::optional<ActionList> TileUpEvent(BattleBlockInfo& block, BattleUnitInfo& unit);
    std::optional<ActionList> PortalUpEvent(BattleBlockInfo& block, BattleUnitInfo& unit);
    std::optional<ActionList> CalUnitOnBlockGroup(BattleUnitInfo* unit, BattleBlockInfo& block);
    void DeleteBlockSkill(const std::vector<SkillAbStateGroupData>& rows, std::optional<TeamIndex> teamIndex);
    std::optional<ActionList> UpdateBlockActiveAbstate(BattleBlockInfo& block);
    void AddMagneticField();
    void CheckMagneticFieldUnit();
    std::optional<ActionList> InitMagneticField();
    std::optional<ActionList> MagneticFieldUpEvent(BattleBlockInfo& block, BattleUnitInfo& unit);
    void Tuto_ActionMageticField();

    // One activation of a group fired by an ab-state (a trap, a tick, a block, a gimmick skill).
    std::shared_ptr<Action_SkillGroup> UseAbStateGroup(std::shared_ptr<AbStateGroupCommonData> group,
                                                       int32_t blockID, TeamIndex teamIndex,
                                                       std::shared_ptr<AbStateCommonData> originAb);
    static void AppendActions(ActionList& list, const std::optional<ActionList>& more);

    // Gimmicks (Gimmicks.cpp).
    void InitGimmick(int32_t aiID);
    // False without a gimmick set or when no row of the set uses the condition.
    bool GimmickContainsCondition(GimmickActiveCondition condition) const;
    std::optional<ActionList> GimmickCheck(GimmickActiveCondition condition, int32_t value1, int32_t value2);

    // ---- state ----
    std::shared_ptr<BattleDataBase> DataBase;
    BattleMessageParser Parser;
    int32_t MessageID = 0;
    int32_t OriginID_CardSkill = 10;
    int32_t OriginID_AbState = 10;
    int32_t OriginID_Unit = 10;
    std::shared_ptr<GameLogic_Server_Gimmick> Gimmick;
    int32_t UISelectUnitID = 0;
    std::shared_ptr<Action_GameEnd> GameEndData;
    std::shared_ptr<BattleCommon::GameStartInfo> StartGameInfo;
    std::shared_ptr<TC_GameStart> StartMsg;
    std::deque<std::shared_ptr<CheckBattleEvent>> Events;
    bool IsServerPVP = false;

private:
    // One thing done to the battle after its start, kept so the battle can be rebuilt.
    struct JournalEntry {
        enum class Kind { Message, TimeOver, TimeOverTurnEnd, ReConnect, SkipMessageID };
        Kind kind = Kind::Message;
        std::shared_ptr<ToServerBattleMessage> message;
        int64_t userID = 0;
        // A taken request as compact JSON text, so that a caller changing its object later
        // changes nothing (text: a tree the program builds costs ten times its text in small
        // allocations, and a battle keeps every request it took).
        std::string json;
    };

    std::shared_ptr<ToClientBattleMessage> Dispatch(const std::shared_ptr<ToServerBattleMessage>& message);
    std::shared_ptr<ToClientBattleMessage> ErrorReply(MessageType type, ErrorType error);
    std::shared_ptr<ToClientBattleMessage> ReplyFromJson(const SocketJSONObject& json);
    // The requesting user's side may act with the unit (server PvP only).
    ErrorType CheckRequestUser(int64_t userID, int32_t unitID);
    // Rebuilds the battle from its descriptor and seed and replays the journal.
    void Restore();
    std::shared_ptr<TC_GameStart> StartBattle(std::shared_ptr<BattleCommon::GameStartInfo> info);
    BattleUnitInfo& RequireUnit(int32_t originID) const;
    BattleBlockInfo& RequireBlock(int32_t blockID) const;
    void AppendEvents(ActionList& list);
    std::shared_ptr<Action_Turn> NewTurnAction(bool init);

    std::shared_ptr<BattleContext> context_;
    bool isStart = false;
    std::string roomTicketID;
    std::unique_ptr<BattleAIControllerCharmAttack> charmAttackAIController;
    bool curTurnUseAction = false;
    std::unique_ptr<BattleInfo> battleData;
    bool isFieldTuto = false;
    base::DotNetDictionary<int64_t, int32_t> userScore;
    float turnTime = 0;

    // The pristine descriptor and generator of the running battle, and what was done since.
    std::shared_ptr<BattleCommon::GameStartInfo> pristineStart_;
    BattleRandom startRandom_;
    // The counters as the start found them (a start without InitGameLogicServer keeps them).
    std::array<int32_t, 4> startCounters_{};
    std::vector<JournalEntry> journal_;
    bool replaying_ = false;
};

namespace GameLogic_Common {

// The defender may strike back at the attacker.
bool IsReattack(BattleUnitInfo& defence, BattleUnitInfo& attacker, BattleInfo& info, bool isCharm);
// cAtt reaches cDef from its block along its attack lines (a living unit of another team).
bool IsAttackCheckTwo(BattleUnitInfo& cAtt, BattleUnitInfo& cDef, BattleInfo& info);
// The same along its charm-attack lines, cDef standing on cAtt's own side.
bool IsAttackCheckCharmCount(BattleUnitInfo& cAtt, BattleUnitInfo& cDef, BattleInfo& info);
// The blocks a card or unit skill may be aimed at; none when the skill has no target rule.
std::optional<std::vector<BattleBlockInfo*>> GetSkillTargetBlock(const SkillCommonData& skill,
                                                                 TeamIndex teamIndex, BattleInfo& info);
// A deep copy of a descriptor: the decks are new records (the start changes them).
std::shared_ptr<GameStartInfo> CopyStartInfo(const GameStartInfo& info);

}  // namespace GameLogic_Common
}  // namespace BattleCommon
