// The special rules of the stage being fought, as the client shows them: the win conditions of a
// stage with an expanded rule and the text keys of the phase descriptions, the loss and the
// billboard, with the buff block and the end-phase rule. The rules engine applies the same rows
// itself; this only describes them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/WinConditionData.h"

class MonsterDataBase;

namespace BattleClient {

// The rows SetRule reads, by their lookups.
struct StageRuleRows {
    // The ExpandRuleID of the AI stage row; none without a row.
    std::function<std::optional<int32_t>(int32_t stageID)> ExpandRuleOf;
    std::function<std::optional<::AiExpandRuleData>(int32_t ruleID)> ExpandRule;
    std::function<std::vector<::AiWinConditionGroup>(int32_t groupID)> WinConditions;

    static StageRuleRows From(const MonsterDataBase& db);
};

class GameRule {
public:
    void SetRule(int32_t stageID, const StageRuleRows& rows);
    bool IsNormalRule() const { return !winConditionDatas || winConditionDatas->empty(); }
    // The description key of phase 1, 2 or 3; none (and an error line) for another phase.
    std::optional<std::string> GetDescWinCondition(int32_t phase) const;

    int32_t BuffBlockIndex() const { return buffBlockIndex; }
    bool SuddenDeathRule() const { return suddenDeathRule; }
    int32_t EndPhaseRule() const { return endPhaseRule; }
    const std::optional<std::vector<::AiWinConditionGroup>>& WinConditionDatas() const {
        return winConditionDatas;
    }
    const std::string& DescLose() const { return descLose; }
    const std::string& BillBoard() const { return billboard; }

private:
    int32_t buffBlockIndex = 99;
    bool suddenDeathRule = true;
    int32_t endPhaseRule = 3;
    std::optional<std::vector<::AiWinConditionGroup>> winConditionDatas;
    std::string descWinCondition1 = "Txt_Story_Win_Condition_All_Kill";
    std::string descWinCondition2 = "Txt_Story_Win_Condition_All_Kill";
    std::string descWinCondition3 = "Txt_Story_Win_Condition_All_Kill";
    std::string descLose = "Lab_Game_Result_Phase_Lose";
    std::string billboard = "Simple_Wincondition_Normal";
};

}  // namespace BattleClient
