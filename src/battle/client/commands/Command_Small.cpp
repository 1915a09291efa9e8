// The small commands: scripted conversation, tutorial start, the AI's next step, the next replay
// message, a plain state update and the unit raise.
#include <string>

#include "battle/client/BattleClock.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/client/commands/Commands.h"
#include "battle/rules/BattleBlockInfo.h"
#include "battle/rules/BattleUnitInfo.h"

namespace BattleClient {

using namespace BattleCommon;

// Balloon talk is played here one line at a time through Line; every other type is handed whole to
// the presenter, and WaitForScene then polls for its end. An action of another class, or one
// without Data, lets the queue go on at once, so the later steps can count on both being there.
void Command_Conversation::StartAction() {
    BattleActionCommand::StartAction();
    auto talk = std::dynamic_pointer_cast<Action_Conversation>(Action);
    if (!talk || !talk->Data) {
        NextAction();
        return;
    }
    if (talk->Data->ConversationType != ConversationType::Balloon) {
        // The dialogue scene plays in its own overlay; this command ends when it is over.
        Client().Presenter().StartConversation(talk->Data, Client().IsFullAuto());
        WaitForScene();
        return;
    }
    Line(0);
}

// Polls by re-arming itself on the clock until the presenter reports the dialogue done. The check
// at the top ends the chain if the command was finished or destroyed between two looks, so a late
// look cannot move the queue on a second time.
void Command_Conversation::WaitForScene() {
    if (Ended() || Destroyed()) return;
    if (!Client().Presenter().DialogueProcessing()) {
        NextAction();
        return;
    }
    // The overlay plays on the frames (the player's taps, or its own pace in full auto) whether
    // or not the queue skips its waits: look again on the next frame.
    std::weak_ptr<BattleActionCommand> weak = shared_from_this();
    // The clock holds only a weak pointer: a pending look does not keep the command alive, and if
    // the command is gone by then, the lock gives null and the polling stops.
    Client().Total().Clock().After(0, [weak] {
        if (auto self = std::static_pointer_cast<Command_Conversation>(weak.lock())) self->WaitForScene();
    });
}

// Shows one balloon, then calls itself with the next index when that balloon's time is up. With
// two lines whose first unit has no model, Line(0) passes straight to Line(1), and Line(2) finds
// the list at its end and finishes the command. A missing list counts as empty.
void Command_Conversation::Line(std::size_t index) {
    auto talk = std::dynamic_pointer_cast<Action_Conversation>(Action);
    static const std::vector<UnitConversation> none;
    const auto& lines = talk->Data->Conversations ? *talk->Data->Conversations : none;
    if (index >= lines.size()) {
        NextAction();
        return;
    }
    const UnitConversation& line = lines[index];
    IBattlePresenter& p = Client().Presenter();
    // A line for a unit without a model is skipped.
    if (!p.HasUnitModel(line.UnitGameID)) {
        Line(index + 1);
        return;
    }
    Wait(p.Balloon(line.UnitGameID, line), [this, index] { Line(index + 1); });
}

void Command_Tutorial::StartAction() {
    BattleActionCommand::StartAction();
    Client().Presenter().Hud("TutoStartUIOff", "");
    if (auto tuto = std::dynamic_pointer_cast<Action_Tutorial>(Action))
        Client().Presenter().StartTutorial(tuto->TutorialID);
    NextAction();
}

void Command_AiNext::StartAction() {
    BattleActionCommand::StartAction();
    GameLogic_Client& c = Client();
    if (c.IsAiPlayingC())
        if (BattleAIController* ai = c.AI()) ai->AiNextAction();
    NextAction();
}

// Takes messages off the front of the replay list until one can be played, so what it skips is
// gone for good. If the front holds a Select, a message with an error and then a good one, a
// single run drops the first two and plays the third.
void Command_ReplayNext::StartAction() {
    BattleActionCommand::StartAction();
    GameLogic_Client& c = Client();
    GameLogic_Total& t = c.Total();
    std::shared_ptr<ToClientBattleMessage> next;
    auto& replay = t.StartInfo()->ReplayData;
    while (replay && !replay->Messages.empty()) {
        auto m = replay->Messages.front();
        replay->Messages.pop_front();
        if (m && m->MessageType != MessageType::Select && m->ErrorType == ErrorType::NoError) {
            next = m;
            break;
        }
    }
    if (next) {
        t.OnBattleMessage(next);
        NextAction();
        return;
    }
    // The replay has run out. This path does not call NextAction: the queue is stopped and the
    // result screen takes over.
    c.IsGameEndC = true;
    c.ActionController().CustomStop(true);
    c.Presenter().Hud("UIOff", "");
    StageCompleteView view;
    view.BeforeGameMode = t.Mode();
    c.Presenter().BattleComplete(view);
    c.Presenter().Hud("UIReplayResult.InitUI", "");
}

void Command_UpdateGame::StartAction() {
    BattleActionCommand::StartAction();
    Client().ChangeBattleInfoClient(Action ? Action->FinalGameData.get() : nullptr);
    NextAction();
}

// Makes the raised unit the active one, unless another living unit stands on the block the UI is
// waiting for. The queue goes on in either case.
void Command_OnUpUnit::StartAction() {
    BattleActionCommand::StartAction();
    GameLogic_Client& c = Client();
    auto raise = std::dynamic_pointer_cast<Action_OnUpUnit>(Action);
    if (raise) {
        const int32_t wait = c.UI().afterMoveWaitBlock;
        bool blocked = false;
        // Zero means that no block is being waited for. With wait at 12, another living unit on
        // block 12 blocks the raise, while the raised unit standing there itself does not.
        if (wait != 0)
            for (BattleUnitInfo* unit : c.BattleInfoDirect->Units())
                if (unit && unit->CurrentInfo && !unit->IsDie() && unit->CurrentInfo->Pos() == wait &&
                    unit->OriginID != raise->SelectUnitID)
                    blocked = true;
        if (!blocked && c.Presenter().HasUnitModel(raise->SelectUnitID))
            c.UI().ActiveUnit = raise->SelectUnitID;
    }
    NextAction();
}

}  // namespace BattleClient
