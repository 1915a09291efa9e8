// What the battle completion of StageManager (StageManager_BattleEnd.cpp) asks of the story
// engine, a layer above it that sets these links. An unset link logs one line and the
// completion goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qoDB {
class Stage;
}

struct BattleEndLinks {
    // Starts a story conversation over the story overlay: scene key, title key, episode key,
    // end action (100 none, 60 the custom battle end).
    std::function<void(const std::string& key, const std::string& title, const std::string& ep, int endAction)>
        playConversation;

    static BattleEndLinks& Get();
};

// A stage result written into the player's stage records: nothing on a loss; on a win the stage
// that was the next to clear (nextStageID) is a first clear and gets its record, and the
// stage's score rises to isPerfact when lower (a missing record is added with score 0 first).
// isBonus is always false. No screen asks for it.
void StageClear(bool isWin, int32_t isPerfact, bool& isBonus, bool& isFirst, int32_t stageID,
                int32_t nextStageID, std::vector<std::shared_ptr<qoDB::Stage>>& stages);
