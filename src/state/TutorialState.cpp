/*
 * Looks up a turn's preset points and puts the battle counters back to their starting values.
 */
#include "state/TutorialState.h"

namespace Tutorial {

int32_t CFuncTutorial::GetTurnSP(bool firstTeam, int32_t turnCount) {
    const auto& list = firstTeam ? MyTurnSp : EnemyTurnSp;
    // Turns count from 0: with {3, 4}, turn 1 gives 4 and turn 2 gives -1.
    if (!list || turnCount < 0 || turnCount >= static_cast<int32_t>(list->size())) return -1;
    return (*list)[static_cast<size_t>(turnCount)];
}

void CFuncTutorial::ResetBeforeBattleStart() {
    GameTurnCount_Ingame = GameTurnCount = TotalTurnCount = Phase = PhaseTurnCount = 1;
    moveSkillID = moveLeaderID = 0;
}

}  // namespace Tutorial
