/*
 * Copies a stage's expanded rule into the values the client displays. The lookups go in a chain:
 * the stage id gives an expand rule id, that gives the rule row, and the row's group id gives the
 * win conditions. A break in the chain before the rule row leaves the object as it was, normally
 * with the defaults of its fields.
 */
#include "battle/client/GameRule.h"

#include "data/MonsterDataBase.h"
#include "diagnostics/Debug.h"

namespace BattleClient {

// The lookups hold the database by reference, so it must outlive the returned rows and every copy
// of them.
StageRuleRows StageRuleRows::From(const MonsterDataBase& db) {
    StageRuleRows rows;
    rows.ExpandRuleOf = [&db](int32_t id) -> std::optional<int32_t> {
        if (auto row = db.GetAIUnitData(id)) return row->ExpandRuleID;
        return std::nullopt;
    };
    rows.ExpandRule = [&db](int32_t id) { return db.GetAIExpandRuleData(id); };
    rows.WinConditions = [&db](int32_t id) { return db.GetAiWinConditionGroups(id); };
    return rows;
}

void GameRule::SetRule(int32_t stageID, const StageRuleRows& rows) {
    if (stageID == 0) return;
    const std::optional<int32_t> expand = rows.ExpandRuleOf ? rows.ExpandRuleOf(stageID) : std::nullopt;
    if (!expand) {
        Debug::LogError("[SetRule] data is null, stageID : " + std::to_string(stageID));
        return;
    }
    // Zero means the stage has a row but no expanded rule, which is normal and logs nothing,
    // unlike a missing row.
    if (*expand == 0) return;
    const std::optional<::AiExpandRuleData> rule = rows.ExpandRule ? rows.ExpandRule(*expand) : std::nullopt;
    if (!rule) return;
    // An empty group still counts as the normal rule in IsNormalRule, though the texts and numbers
    // below are replaced all the same.
    winConditionDatas = rows.WinConditions ? rows.WinConditions(rule->WinConditionGroupId)
                                           : std::vector<::AiWinConditionGroup>{};
    buffBlockIndex = rule->BuffBlockIndex;
    endPhaseRule = rule->EndPhaseRule;
    descWinCondition1 = rule->DescWinCondition1;
    descWinCondition2 = rule->DescWinCondition2;
    descWinCondition3 = rule->DescWinCondition3;
    descLose = rule->DescLose;
    billboard = rule->BillBoard;
}

std::optional<std::string> GameRule::GetDescWinCondition(int32_t phase) const {
    switch (phase) {
        case 1:
            return descWinCondition1;
        case 2:
            return descWinCondition2;
        case 3:
            return descWinCondition3;
        default:
            Debug::LogError("[GetDescWinCondition] Wrong phase, phase : " + std::to_string(phase));
            return std::nullopt;
    }
}

}  // namespace BattleClient
