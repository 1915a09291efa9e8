// The command queue of the turn battle: every reply's actions reach the screen as presentation
// commands played one at a time, first in first out. A command runs timed steps on the battle
// clock and reports its end with NextAction; the queue then starts the next entry.
//
// Chains are played in a loop rather than by recursion: a command that ends inside its own
// start hands the queue back to the Play call that started it, which starts the next one, so a
// whole battle of instant commands (waits skipped) runs in bounded stack depth.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "battle/rules/BattleEnums.h"

namespace BattleCommon {
class Action;
}

namespace BattleClient {

class BattleActionCommand;
class GameLogic_Client;
class IBattleClock;

struct ClientActionCommandData {
    std::shared_ptr<BattleCommon::Action> Action;
    BattleCommon::ActionType ActionType = BattleCommon::ActionType::None;
};

enum class ActionState : int32_t { None = 0, Start = 1, Next = 2, End = 3 };

class GameLogic_Client_ActionController {
public:
    GameLogic_Client_ActionController(GameLogic_Client& client, IBattleClock& clock);
    ~GameLogic_Client_ActionController();
    GameLogic_Client_ActionController(const GameLogic_Client_ActionController&) = delete;
    GameLogic_Client_ActionController& operator=(const GameLogic_Client_ActionController&) = delete;

    // Waits end at once (tests, the benchmark): the battle plays as fast as the rules answer.
    bool SkipWaits = false;
    // Told when a queue command starts and ends (tests and the benchmark watch the queue).
    std::function<void(const BattleActionCommand&)> OnCommandStart;
    std::function<void(const BattleActionCommand&)> OnCommandEnd;

    void AddCommand(BattleCommon::ActionType type);
    void AddCommand(const std::shared_ptr<BattleCommon::Action>& action);
    void AddCommand(const std::vector<std::shared_ptr<BattleCommon::Action>>* actions);
    void InsertCommand(const std::shared_ptr<BattleCommon::Action>& action, int32_t position);
    void InsertCommand(BattleCommon::ActionType type, int32_t position);
    void RemoveCommand(BattleCommon::ActionType type);
    bool ContainsCommand(BattleCommon::ActionType type) const;
    BattleCommon::ActionType CurrentActionType() const;
    bool IsCurrentCommand() const { return CurrentCommand != nullptr; }
    int32_t Count() const { return static_cast<int32_t>(CommandActions.size()); }
    bool CustomStop() const { return customStop; }
    void CustomStop(bool value);

    void Play();
    // The command of the entry's type, not started; null for a type without a command.
    std::shared_ptr<BattleActionCommand> MakeAction(const ClientActionCommandData& data);
    void CommandEnd(BattleActionCommand& command);
    // The unit's attack animation reached its hit.
    void NextActionCommand(int32_t unitOriginID, BattleCommon::ActionType type);

    // Destroys every command of the battle (tear-down): their pending waits do nothing.
    void DestroyAll();

    // Commands started (queue and child commands) since creation.
    int64_t StartedCount() const { return started_; }

    GameLogic_Client& Client() { return client_; }
    IBattleClock& Clock() { return clock_; }

    std::deque<ClientActionCommandData> CommandActions;
    bool customStop = false;
    std::shared_ptr<BattleActionCommand> CurrentCommand;

private:
    friend class BattleActionCommand;
    GameLogic_Client& client_;
    IBattleClock& clock_;
    bool inPlay_ = false;
    bool playAgain_ = false;
    int64_t started_ = 0;
    std::vector<std::weak_ptr<BattleActionCommand>> live_;
};

class BattleActionCommand : public std::enable_shared_from_this<BattleActionCommand> {
public:
    virtual ~BattleActionCommand() = default;

    std::shared_ptr<BattleCommon::Action> Action;
    BattleCommon::ActionType ActionType = BattleCommon::ActionType::None;
    ActionState State = ActionState::None;
    BattleActionCommand* Parents = nullptr;
    int32_t ActionIndex = 0;
    bool isChildEnd = false;

    void SetAction(std::shared_ptr<BattleCommon::Action> action, BattleCommon::ActionType type);
    virtual void StartAction();
    // The command's end: wakes the parent, or hands the queue on.
    void NextAction();
    virtual void SettingActionMsgList(const BattleCommon::Action*) {}
    // The acting unit's animation reached its hit (attack commands).
    virtual void Hit() {}
    void EndChild() { isChildEnd = true; }
    bool GoNextAction() const { return State == ActionState::Next || State == ActionState::End; }
    bool Ended() const { return ended_; }
    bool Destroyed() const { return destroyed_; }

    // Runs the actions as child commands one after another, each waited for (or not), then then.
    void StartChildActionAndWait(const std::vector<std::shared_ptr<BattleCommon::Action>>* actions,
                                 bool isWait, std::function<void()> then);
    void StartChildActionAndWait(const std::shared_ptr<BattleCommon::Action>& action, bool isWait,
                                 std::function<void()> then);

protected:
    // The next step after the given seconds of game time (at once when the queue skips waits).
    void Wait(double seconds, std::function<void()> next);
    // The next step at the next frame (at once when the queue skips waits).
    void WaitFrame(std::function<void()> next);
    GameLogic_Client& Client();
    GameLogic_Client_ActionController& Queue();
    bool SkipWaits() const;

private:
    friend class GameLogic_Client_ActionController;
    void ChildLoop(std::shared_ptr<std::vector<std::shared_ptr<BattleCommon::Action>>> list,
                   std::size_t index, bool isWait, std::function<void()> then);
    void WaitChild(std::shared_ptr<BattleActionCommand> child, std::function<void()> then);
    GameLogic_Client_ActionController* queue_ = nullptr;
    bool ended_ = false;
    bool destroyed_ = false;
    std::vector<std::shared_ptr<BattleActionCommand>> children_;
};

// The command class of an action type; null for the types without one.
std::shared_ptr<BattleActionCommand> MakeCommandOf(BattleCommon::ActionType type);

}  // namespace BattleClient
