// The stage records' side of a battle's end (StageManager_BattleEnd.cpp). BattleEndLinks, what
// the completion asks of the story engine, lives with StageFlow.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "state/StageFlow.h"

namespace qoDB {
class Stage;
}

// A stage result written into the player's stage records: nothing on a loss; on a win the stage
// that was the next to clear (nextStageID) is a first clear and gets its record, and the
// stage's score rises to isPerfact when lower (a missing record is added with score 0 first).
// isBonus is always false. No screen asks for it.
void StageClear(bool isWin, int32_t isPerfact, bool& isBonus, bool& isFirst, int32_t stageID,
                int32_t nextStageID, std::vector<std::shared_ptr<qoDB::Stage>>& stages);
