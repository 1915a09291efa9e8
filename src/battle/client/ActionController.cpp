/*
 * Turns queued entries into running commands and passes control between them. Adding or inserting
 * an entry calls Play, which makes a command of the front entry, puts it in CurrentCommand and
 * starts it. The command closes with NextAction, which leads to CommandEnd and back to Play. Child
 * commands come from the same MakeAction but never enter the queue: their parent starts them and
 * polls for their end. DestroyAll flags the live commands, and delayed steps check that flag
 * before they run.
 */
#include "battle/client/ActionController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/client/BattleClock.h"
#include "battle/client/BattleNames.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/rules/BattleMessage.h"
#include "battle/rules/GameLogic_Common.h"
#include "diagnostics/Debug.h"

namespace BattleClient {

using BattleCommon::ActionType;

GameLogic_Client_ActionController::GameLogic_Client_ActionController(GameLogic_Client& client,
                                                                     IBattleClock& clock)
    : client_(client), clock_(clock) {}

GameLogic_Client_ActionController::~GameLogic_Client_ActionController() {
    // The clock's callbacks can keep commands alive past this object, and those hold a plain
    // pointer to it; the destroyed flag keeps their pending steps from using it.
    DestroyAll();
}

void GameLogic_Client_ActionController::AddCommand(ActionType type) {
    Debug::Log("[AddCom] " + std::string(ActionTypeName(type)), DLogType::Log);
    CommandActions.push_back({nullptr, type});
    Play();
}

void GameLogic_Client_ActionController::AddCommand(const std::shared_ptr<BattleCommon::Action>& action) {
    if (!action) return;
    CommandActions.push_back({action, action->ActionType});
    Play();
}

void GameLogic_Client_ActionController::AddCommand(
    const std::vector<std::shared_ptr<BattleCommon::Action>>* actions) {
    if (!actions) return;
    // Each add calls Play, so the first action may already be running, or even finished, before
    // the second is queued.
    for (const auto& action : *actions) AddCommand(action);
}

void GameLogic_Client_ActionController::InsertCommand(const std::shared_ptr<BattleCommon::Action>& action,
                                                      int32_t position) {
    if (!action) return;
    // Positions count waiting entries only, since the running one has left the deque: 0 is next to
    // play. With 3 waiting, -1 becomes 0 and 9 becomes 3, the end.
    const auto at =
        std::clamp<std::ptrdiff_t>(position, 0, static_cast<std::ptrdiff_t>(CommandActions.size()));
    CommandActions.insert(CommandActions.begin() + at, {action, action->ActionType});
    Play();
}

void GameLogic_Client_ActionController::InsertCommand(ActionType type, int32_t position) {
    const auto at =
        std::clamp<std::ptrdiff_t>(position, 0, static_cast<std::ptrdiff_t>(CommandActions.size()));
    CommandActions.insert(CommandActions.begin() + at, {nullptr, type});
    Play();
}

void GameLogic_Client_ActionController::RemoveCommand(ActionType type) {
    // A running command of this type is not touched; only its waiting entries go.
    std::erase_if(CommandActions, [type](const ClientActionCommandData& d) { return d.ActionType == type; });
}

bool GameLogic_Client_ActionController::ContainsCommand(ActionType type) const {
    return std::any_of(CommandActions.begin(), CommandActions.end(),
                       [type](const ClientActionCommandData& d) { return d.ActionType == type; });
}

ActionType GameLogic_Client_ActionController::CurrentActionType() const {
    return CurrentCommand ? CurrentCommand->ActionType : ActionType::None;
}

void GameLogic_Client_ActionController::CustomStop(bool value) {
    // Only the change from stopped to released calls Play, which picks up entries that were added
    // while the stop held.
    const bool release = customStop && !value;
    customStop = value;
    if (release) Play();
}

void GameLogic_Client_ActionController::Play() {
    // A Play inside a command's start (a chain) only asks the outer loop to look again.
    if (inPlay_) {
        playAgain_ = true;
        return;
    }
    inPlay_ = true;
    do {
        playAgain_ = false;
        // Each of these reasons to stop leaves the entries queued. A running command needs no
        // retry here, because its CommandEnd calls Play.
        if (CommandActions.empty() || CurrentCommand || customStop || client_.IsGameEndC) break;
        const ClientActionCommandData head = CommandActions.front();
        auto command = MakeAction(head);
        CommandActions.pop_front();
        // An entry without a command class is dropped; nothing starts until the next Play.
        if (!command) break;
        // Set before the start, because CommandEnd ignores a command that isn't current and this
        // one may end inside StartAction. The local pointer keeps it alive for the rest of the
        // call.
        CurrentCommand = command;
        if (OnCommandStart) OnCommandStart(*command);
        command->StartAction();
        playAgain_ = true;
    } while (playAgain_);
    inPlay_ = false;
}

std::shared_ptr<BattleActionCommand> GameLogic_Client_ActionController::MakeAction(
    const ClientActionCommandData& data) {
    auto command = MakeCommandOf(data.ActionType);
    if (!command) return nullptr;
    command->queue_ = this;
    command->SetAction(data.Action, data.ActionType);
    std::erase_if(live_, [](const std::weak_ptr<BattleActionCommand>& w) { return w.expired(); });
    live_.push_back(command);
    ++started_;
    return command;
}

void GameLogic_Client_ActionController::CommandEnd(BattleActionCommand& command) {
    if (CurrentCommand.get() != &command) return;
    // Kept alive until this call returns: the command's own step is still on the stack.
    auto ended = std::move(CurrentCommand);
    if (OnCommandEnd) OnCommandEnd(*ended);
    Play();
}

void GameLogic_Client_ActionController::NextActionCommand(int32_t, ActionType type) {
    if (CurrentCommand && type == ActionType::Attack && CurrentCommand->ActionType == ActionType::Attack)
        CurrentCommand->Hit();
}

void GameLogic_Client_ActionController::DestroyAll() {
    for (auto& weak : live_)
        if (auto command = weak.lock()) command->destroyed_ = true;
    live_.clear();
    CurrentCommand.reset();
    CommandActions.clear();
}

// ---- BattleActionCommand ----

void BattleActionCommand::SetAction(std::shared_ptr<BattleCommon::Action> action,
                                    BattleCommon::ActionType type) {
    Action = std::move(action);
    ActionType = type;
}

void BattleActionCommand::StartAction() {
    State = ActionState::Start;
    ActionIndex = 0;
}

void BattleActionCommand::NextAction() {
    // Only the first end counts; a repeated one from a child could otherwise raise isChildEnd
    // while the parent is already on its next child.
    if (ended_ || destroyed_) return;
    ended_ = true;
    State = ActionState::End;
    if (Parents) {
        Parents->isChildEnd = true;
        return;
    }
    if (queue_) queue_->CommandEnd(*this);
}

GameLogic_Client& BattleActionCommand::Client() {
    return queue_->Client();
}
GameLogic_Client_ActionController& BattleActionCommand::Queue() {
    return *queue_;
}
bool BattleActionCommand::SkipWaits() const {
    return queue_ && queue_->SkipWaits;
}

void BattleActionCommand::Wait(double seconds, std::function<void()> next) {
    if (destroyed_) return;
    // With waits skipped, next runs inside this call, before the caller's following lines, so a
    // step has to finish its own work before it calls Wait.
    if (SkipWaits() || !queue_) {
        next();
        return;
    }
    auto self = shared_from_this();
    queue_->Clock().After(seconds, [self, next = std::move(next)] {
        if (!self->destroyed_) next();
    });
}

void BattleActionCommand::WaitFrame(std::function<void()> next) {
    Wait(0, std::move(next));
}

void BattleActionCommand::StartChildActionAndWait(
    const std::vector<std::shared_ptr<BattleCommon::Action>>* actions, bool isWait,
    std::function<void()> then) {
    if (!actions) {
        EndChild();
        then();
        return;
    }
    // Copied, because the steps can run after the caller's vector has changed or gone.
    auto list = std::make_shared<std::vector<std::shared_ptr<BattleCommon::Action>>>(*actions);
    ChildLoop(std::move(list), 0, isWait, std::move(then));
}

void BattleActionCommand::ChildLoop(std::shared_ptr<std::vector<std::shared_ptr<BattleCommon::Action>>> list,
                                    std::size_t index, bool isWait, std::function<void()> then) {
    if (destroyed_) return;
    if (index >= list->size()) {
        then();
        return;
    }
    auto action = (*list)[index];
    // The continuation moves list and then out, so it may run only once. With two actions the
    // indexes go 0, 1, 2, and 2 equals the size, which calls then.
    StartChildActionAndWait(action, isWait, [this, list, index, isWait, then = std::move(then)]() mutable {
        ChildLoop(std::move(list), index + 1, isWait, std::move(then));
    });
}

void BattleActionCommand::StartChildActionAndWait(const std::shared_ptr<BattleCommon::Action>& action,
                                                  bool isWait, std::function<void()> then) {
    if (!action || !queue_) {
        then();
        return;
    }
    // Cleared before the start, so that an end inside StartAction leaves it true.
    isChildEnd = false;
    auto child = queue_->MakeAction({action, action->ActionType});
    if (!child) {
        // No command for this action: nothing to wait for.
        isChildEnd = true;
        then();
        return;
    }
    // Set before the start, since NextAction chooses between parent and queue by this pointer.
    child->Parents = this;
    children_.push_back(child);
    // A group whose first ab state is a magnetic field gets a fixed 0.2 seconds instead of a wait
    // for its end, even when isWait is false.
    bool magnetic = false;
    if (const auto* group = dynamic_cast<const BattleCommon::Action_SkillGroup*>(action.get()))
        if (group->Group && !group->Group->abStateData.empty() && group->Group->abStateData.front())
            magnetic = BattleCommon::GameLogic_Common::IsMagneticFieldState(
                group->Group->abStateData.front()->AddOption());
    const bool neverWaited = action->ActionType == ActionType::UpdateGame;
    child->StartAction();
    if (magnetic) {
        Wait(0.2, std::move(then));
        return;
    }
    if (!isWait || neverWaited) {
        then();
        return;
    }
    WaitChild(std::move(child), std::move(then));
}

void BattleActionCommand::WaitChild(std::shared_ptr<BattleActionCommand> child, std::function<void()> then) {
    // The child's end is a flag of the child itself, so an end inside its own start is not lost.
    if (child->Ended() || child->destroyed_) {
        // A destroyed child counts as ended, because its NextAction returns early and Ended would
        // never turn true.
        std::erase(children_, child);
        then();
        return;
    }
    if (SkipWaits()) {
        // Waits are skipped but the child still runs on the clock (a frame step): look again next
        // frame without stacking.
        auto self = shared_from_this();
        queue_->Clock().After(0, [self, child, then = std::move(then)]() mutable {
            if (!self->destroyed_) self->WaitChild(std::move(child), std::move(then));
        });
        return;
    }
    // The end is noticed at the next look, not at once: a child that finishes after 0.6 seconds
    // lets the parent go on at about 1.0.
    Wait(0.5, [this, child = std::move(child), then = std::move(then)]() mutable {
        WaitChild(std::move(child), std::move(then));
    });
}

}  // namespace BattleClient
