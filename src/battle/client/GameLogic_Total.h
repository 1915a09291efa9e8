// The battle controller: owns one turn battle on the client. It decides once per battle whether
// the rules run on the device (a local rules server, JSON in and out, synchronous) or on the
// game server (the relay, replies as pushes), carries every battle message in both directions,
// mirrors the board for a player of the second team, records the messages of the replay-recorded
// modes, keeps the turn timer ticking and tears the battle down.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "battle/client/BattleClientPorts.h"
#include "battle/client/BattlePresenter.h"
#include "battle/client/BattleTimeCheck.h"
#include "battle/client/GameRule.h"
#include "battle/client/InGameOption.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleMessage.h"
#include "battle/rules/BattleMessageParser.h"
#include "battle/rules/GameStartInfo.h"

namespace BattleCommon {
class GameLogic_Server;
}

namespace BattleClient {

class GameLogic_Client;
class IBattleClock;

// The full-turn record the commands fill (the side of the player under true).
struct SendBattleTurnEndData {
    int32_t curHalfTurn = 0;
    int32_t fTeamRemainActionCount = 0;
    int32_t sTeamRemainActionCount = 0;
    std::vector<std::pair<bool, std::vector<std::shared_ptr<BattleCommon::Action>>>> ActionMsgList;
    // The recording rule: a list per side, made on first use.
    void Record(bool mySide, const std::shared_ptr<BattleCommon::Action>& action);
};

struct AfterGameEndData {
    std::shared_ptr<BattleCommon::Action_GameEnd> GameEnd;
    StageCompleteView sCom;
};

// What the battle entry knows of the battle beyond its descriptor.
struct BattleClientSetup {
    std::shared_ptr<const BattleCommon::IBattleTables> Tables;
    // The seed of the battle's generators (rules, AI).
    int32_t Seed = 1;
    int64_t MyUserID = 0;
    bool IsTutorial = false;
    bool IsFirstTutorial = false;
    // While the introduction tutorial's current group asks for units without their passive: the
    // unit skill they use instead.
    std::optional<int32_t> IntroNoUsePassiveSkillID;
    // A character story stage: its group and sequence, the story's type and normal-mode group.
    struct CharacterStage {
        int32_t GroupId = 0;
        int32_t Seq = 0;
        int32_t StoryType = 0;
        int32_t NormalModeGroupId = 0;
    };
    std::optional<CharacterStage> Character;
    // A collection step: its group and sequence.
    struct CollectionStep {
        int32_t GroupID = 0;
        int32_t Seq = 0;
    };
    std::optional<CollectionStep> Collection;
    // Played against another player's deck (the descriptor's IsAsyncPvp): the AI set comes from
    // the player's arena rank.
    bool AsyncPvp = false;
    // The story stage of a story battle (its extra battle info); none: nothing is reported.
    struct StoryStage {
        bool Hard = false;
        bool Repeat = false;
        std::vector<StarCondition> HardStars;
    };
    std::optional<StoryStage> Story;
    // The weekly dungeon's star conditions (the pause panel shows them, the end scores them).
    std::vector<StarCondition> WeeklyStars;
    // The story stage row's isAutoMode for an AI id; none without a row.
    std::function<std::optional<bool>(int32_t aiID)> StoryAutoAllowed;
    // The daily dungeon's extra battle info: buffs of the player's units, units carried over.
    std::optional<BattleCommon::DailyDungeonInfo> Daily;
    // The AI team whose AI set plays when the battle's AI id names none: the daily dungeon's
    // stage row (its enemy comes with the dungeon, so its battle carries no AI id).
    int32_t DailyAiTeam = 0;
    std::vector<GameEndRequest::UnitRecord> DailyCarried;
    // The stored "LobbyChSelect".
    int32_t LobbyChSelect = 0;
    // A relay request without an answer after this long unlocks the input again.
    double RelayTimeoutSeconds = 15;
    // The stage rule rows (none: every stage has the default rules).
    std::optional<StageRuleRows> StageRules;
    // What the rules read of the player's battle-entry record (the daily dungeon's buffs, a story
    // stage's level relief); none: nothing.
    std::optional<BattleCommon::BattleBeginRecord> BattleBegin;
};

class GameLogic_Total {
public:
    GameLogic_Total(BattleClientSetup setup, IBattlePresenter& presenter, IBattleClock& clock,
                    IBattleReports& reports, IBattleServerRelay* relay);
    ~GameLogic_Total();
    GameLogic_Total(const GameLogic_Total&) = delete;
    GameLogic_Total& operator=(const GameLogic_Total&) = delete;

    // The running battle's controller (the socket handlers reach it here); null outside one.
    static GameLogic_Total* Current();
    // The running battle's client side; null outside a battle.
    static GameLogic_Client* CurrentClient();
    // The game server's battle replies to the running battle (BattleServerReplies.cpp).
    static void ReceiveServerReplies();
    // The development console's scuffle-test switch: the battles started while it is on play
    // with the scuffle rules (both copies of the rules alike).
    static inline bool ScuffleTest = false;

    // ---- start and messages ----
    void GameStart(std::shared_ptr<BattleCommon::GameStartInfo> start);
    void SendBattleMessage(std::shared_ptr<BattleCommon::ToServerBattleMessage> message);
    // A reply in JSON form (the relay's push, a select reply computed here).
    void OnBattleMessage(const SocketJSONObject& json);
    void OnBattleMessage(std::shared_ptr<BattleCommon::ToClientBattleMessage> message);
    // The start message, once recorded: the client builds the battle from it.
    void OnGameStart(const BattleCommon::TC_GameStart& start);
    // A side gave up: the result message that follows ends the battle, so nothing happens here.
    void OnGiveUp() {}
    // The relay answered a request with a non-zero result: the request is over.
    void OnRelayError(int32_t result);
    void SendUpdateGame();
    void OnAfterGameEnd(AfterGameEndData data);
    void OnAfterGameEnd_TestClientPVE(AfterGameEndData data);
    void BattleTimeSync(int64_t userID, int32_t remainSeconds);
    // true: the timer ticks every second after a first second; false: it stops.
    void BattleTimer(bool on);
    void ClearGameLogicTotal();
    // The player's turn ends by time (the turn-end button's time-out).
    void EndTurn_OnTime();

    std::shared_ptr<BattleCommon::TC_UIShowTarget> ShowTarget_ClientCalc(
        const BattleCommon::TS_UIShowTarget& request);
    std::shared_ptr<BattleCommon::Action_UIShowTarget> ActionUIShow_ClientCalc(
        const BattleCommon::TargetInfo& target, bool checkState);
    void GetReverseBattleMessage(BattleCommon::ToClientBattleMessage& message);
    void SetReverseActions(std::vector<std::shared_ptr<BattleCommon::Action>>& actions);

    // ---- reads ----
    GameLogic_Client* Client() { return client.get(); }
    bool IsServerPvP() const { return Server == nullptr; }
    const std::shared_ptr<BattleCommon::GameStartInfo>& StartInfo() const { return startInfo; }
    BattleCommon::BattleDataBase& DataBase() { return *database; }
    BattleCommon::BattleMessageParser& Codec() { return Parser; }
    BattleCommon::GameLogic_Server* LocalServer() { return Server.get(); }
    GameMode Mode() const;
    bool IsReplay() const;
    bool CurTurnUseAction() const;
    IBattlePresenter& Presenter() { return presenter_; }
    IBattleClock& Clock() { return clock_; }
    // Expires when this battle is torn down: a wait on the clock, which outlives it, checks it first.
    std::weak_ptr<bool> Alive() const { return alive_; }
    IBattleReports& Reports() { return reports_; }
    IBattleServerRelay* Relay() { return relay_; }
    const BattleClientSetup& Setup() const { return setup_; }
    int32_t BlockCount() const;

    SendBattleTurnEndData BattleTurnEndData;
    // The option object's values as the battle started.
    InGameTimings Options = TovInGameOption::Get();
    std::optional<AfterGameEndData> AfterGameEnd;
    std::unique_ptr<BattleTimeCheck> TimeCheck;
    // The recorder of the replay-recorded modes.
    std::optional<std::vector<SocketJSONObject::Ptr>> ReplaySaveData;
    SocketJSONObject::Ptr LastSendMsg;
    // The HUD's option bar is open (the timer's time-out ends the turn only then).
    bool OptionBarShown = true;
    // Replies that could not be applied (a local rules fault, an undecodable push).
    int32_t FaultCount = 0;

private:
    void Invoke_BattleTimer();
    void ResetInputAfterFault(const std::string& why);

    BattleClientSetup setup_;
    IBattlePresenter& presenter_;
    IBattleClock& clock_;
    IBattleReports& reports_;
    IBattleServerRelay* relay_;
    std::unique_ptr<GameLogic_Client> client;
    BattleCommon::BattleMessageParser Parser;
    std::shared_ptr<BattleCommon::BattleContext> serverContext_;
    std::unique_ptr<BattleCommon::GameLogic_Server> Server;
    std::shared_ptr<BattleCommon::GameStartInfo> startInfo;
    std::shared_ptr<BattleCommon::BattleDataBase> database;
    bool timerOn_ = false;
    uint64_t timerGeneration_ = 0;
    uint64_t relaySeq_ = 0;
    // A turn end sent to the game server and not answered yet (the turn timer sends none then).
    bool turnEndAwaitsReply_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace BattleClient
