// The end of a turn battle on the client: the report of the rules' end, the server-run battle's
// result, and the closing presentation that leads to the result screen.
#include <any>
#include <memory>

#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/client/commands/Commands.h"
#include "diagnostics/Debug.h"

namespace BattleClient {

using namespace BattleCommon;

void Command_SendGameEnd::StartAction() {
    BattleActionCommand::StartAction();
    SendGameEndProc(Action);
}

void Command_SendGameEnd::SendGameEndProc(const std::shared_ptr<BattleCommon::Action>& action) {
    // An action of another type is passed over without a report, yet the queue still moves on.
    if (auto send = std::dynamic_pointer_cast<Action_SendGameEnd>(action)) Client().SendGameEnd(send->gameEndInfo);
    NextAction();
}

void Command_PVPGameEnd::StartAction() {
    BattleActionCommand::StartAction();
    Wait(2.0, [this] {
        if (auto end = std::dynamic_pointer_cast<Action_PVPGameEnd>(Action)) {
            // The pointer form of any_cast gives null instead of throwing when the any is empty or
            // holds another type. The match is exact, so storing a shared_ptr to a const result
            // would also make PVPGameEnd receive null.
            const auto* entry = std::any_cast<std::shared_ptr<qoDB::DualUserResult>>(&end->dualUserResult);
            Client().PVPGameEnd(end->gameEndInfo, entry ? *entry : nullptr);
        }
        // Stands outside the cast check, so the queue moves on after the two seconds whatever the
        // action was.
        NextAction();
    });
}

void Command_GameEnd::GameEnd_TestClientPVE(const AfterGameEndData& data) {
    // The data is captured by copy because the caller's local is gone when the three seconds are
    // over.
    Wait(3.0, [this, data] {
        StageCompleteView view = data.sCom;
        view.NoRecord = true;
        IBattlePresenter& presenter = Client().Presenter();
        presenter.BattleComplete(view);
        // Its notice's OK tears the battle down and leads to the lobby.
        presenter.Hud("Test Battle", "");
    });
}

void Command_GameEnd::StartAction() {
    BattleActionCommand::StartAction();
    GameLogic_Client& c = Client();
    // Set before the checks and waits below. Command_Move::Arrive reads it to leave out the step
    // sound.
    c.IsGameEndC = true;
    GameLogic_Total& t = c.Total();
    if (!t.AfterGameEnd || !t.AfterGameEnd->GameEnd) {
        Debug::LogError("[DoGameEnd] the battle has no end to show");
        return;
    }
    const AfterGameEndData data = *t.AfterGameEnd;
    const GameEndType type = data.GameEnd->GameEndType;
    if (type == GameEndType::TestClientPVE) {
        GameEnd_TestClientPVE(data);
        return;
    }
    c.ResetBattleUI();
    c.Presenter().Hud("LastDragCancel", "");
    Debug::Log("[DoGameEnd] ", DLogType::Log);
    // A leader's death gets its own pause and other ends the common one; the next test then cuts
    // unit count and both aborts to zero.
    double wait =
        type == GameEndType::LeaderDeath ? CData::LeaderDestroyWaitTime : CData::CommonFinishWaitTime;
    if (type == GameEndType::UnitCount || type == GameEndType::Abort || type == GameEndType::NoActionAbort)
        wait = 0;
    auto after = [this, data, type] {
        GameLogic_Client& c = Client();
        c.Presenter().Hud("UIBattleOption.OnTouchCamera", "false");
        if (type == GameEndType::Abort || type == GameEndType::NoActionAbort)
            c.Presenter().Hud("AbortProc", "");
        // The view starts from the stored completion data; its result and end type are then
        // overwritten from the rules' end record.
        StageCompleteView result = data.sCom;
        result.Result = data.GameEnd->GameResult;
        result.EndType = type;
        c.AfterGameEndProc(
            result, data.GameEnd->WinTeam, [this](std::function<void()> next) { Wait(1.0, std::move(next)); },
            // The closing command never hands the queue on: nothing follows it.
            [] {});
    };
    // Without a pause the closing runs inside StartAction itself, not from a later callback.
    if (wait > 0)
        Wait(wait, after);
    else
        after();
}

}  // namespace BattleClient
