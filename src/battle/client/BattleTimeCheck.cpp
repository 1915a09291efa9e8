/*
 * Runs the countdown as a small state machine: Init picks the state from the mode, OnReset loads
 * the seconds of a new turn, and each Battle_TimeCheck call takes one off. IsPlay gates the ticks.
 * Reaching zero ends a turn only in the TurnOver state. turnEndCheck outlives a turn, because
 * OnReset leaves it alone.
 */
#include "battle/client/BattleTimeCheck.h"

#include <string>

#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/rules/GameLogic_Common.h"
#include "diagnostics/Debug.h"

namespace BattleClient {

namespace GC = BattleCommon::GameLogic_Common;

void BattleTimeCheck::Init(GameMode mode, bool isReplay, float turnEffectTime) {
    const bool turnOver = mode == GameMode::GuildBattle || GC::IsRealTimeAIMode(mode);
    const bool onlyShow = GC::IsRealTimePvp(mode);
    if (isReplay || (!turnOver && !onlyShow)) {
        state = TimeCheckState::NoCheck;
        IsPlay = false;
        return;
    }
    isEffectPlay = false;
    state = turnOver ? TimeCheckState::TurnOver : TimeCheckState::OnlyShow;
    TurnEffectTime = turnEffectTime;
    IsPlay = true;
}

void BattleTimeCheck::OnReset(float seconds) {
    if (state == TimeCheckState::NoCheck) return;
    currentTime = seconds;
    isEffectPlay = false;
    IsPlay = true;
    total_.Presenter().Hud("ResetTimerEffect", "");
}

void BattleTimeCheck::Battle_TimeCheck() {
    GameLogic_Client* client = total_.Client();
    if (!IsPlay || !client || client->IsGameEnd()) return;
    currentTime -= 1;
    if (currentTime > 0) {
        // isEffectPlay limits the effect to one start per OnReset, although the condition stays
        // true on the following ticks.
        if (state == TimeCheckState::TurnOver && !isEffectPlay && currentTime <= TurnEffectTime) {
            isEffectPlay = true;
            total_.Presenter().Hud("ShowFirstTimerEffect",
                                   std::to_string(static_cast<int32_t>(TurnEffectTime)));
        }
        return;
    }
    if (state == TimeCheckState::TurnOver && total_.OptionBarShown) {
        if (total_.CurTurnUseAction()) {
            turnEndCheck = 0;
        } else {
            turnEndCheck += 1;
            // The first idle time-out raises the count to 1 and ends the turn; a second in a row
            // makes it 2 and aborts without ending the turn.
            if (turnEndCheck >= 2) {
                IsPlay = false;
                client->SetAbort();
                return;
            }
        }
        total_.EndTurn_OnTime();
    }
    currentTime = 120;
    // Stops the ticks until the next OnReset, so one time-out is not handled twice.
    IsPlay = false;
}

void BattleTimeCheck::SyncServerTime(int32_t remainSeconds) {
    Debug::Log("SyncServerTime" + std::to_string(remainSeconds), DLogType::Log);
    currentTime = static_cast<float>(remainSeconds);
    total_.Presenter().Hud("SetSyncTime", std::to_string(remainSeconds));
    total_.Presenter().Hud("ShowFirstTimerEffect", std::to_string(static_cast<int32_t>(TurnEffectTime)));
}

}  // namespace BattleClient
