// The turn timer: counts down the seconds left in the turn in the modes with a turn limit,
// starts the gauge's running-out effect, ends the player's turn at zero and abandons the battle
// after two idle time-outs in a row. Ticked once a second by the battle controller.
#pragma once

#include <cstdint>

#include "battle/rules/BattleEnums.h"

namespace BattleClient {

class GameLogic_Total;

enum class TimeCheckState : int32_t { NoCheck = 0, OnlyShow = 1, TurnOver = 2 };

class BattleTimeCheck {
public:
    explicit BattleTimeCheck(GameLogic_Total& total) : total_(total) {}

    void Init(GameMode mode, bool isReplay, float turnEffectTime);
    void OnReset(float seconds);
    void Battle_TimeCheck();
    void SyncServerTime(int32_t remainSeconds);
    void ResetTurnEndCheck() { turnEndCheck = 0; }
    void SetIsPlay(bool value) { IsPlay = value; }

    int32_t turnEndCheck = 0;
    float TurnEffectTime = 0;
    bool isEffectPlay = false;
    float currentTime = 0;
    bool IsPlay = false;
    TimeCheckState state = TimeCheckState::NoCheck;

private:
    GameLogic_Total& total_;
};

}  // namespace BattleClient
