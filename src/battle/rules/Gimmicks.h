// The gimmicks of one battle: stage rows that, when a condition event is checked, show a
// dialogue, cast a skill, start a tutorial or change the battle's start rule, each a set
// number of times.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/DotNetDictionary.h"
#include "battle/rules/BattleEnums.h"
#include "battle/rules/BattleEvents.h"
#include "battle/rules/BattleMessage.h"
#include "battle/rules/BattleTables.h"

namespace BattleCommon {

class BattleDataBase;
class GameLogic_Server;
// A declaration is enough for the return type below, but code that calls GetGimmickConversation
// needs the full type.
struct UnitConversation;

// Use counts and the removal of spent rows live in this object, so building a new one starts every
// row afresh.
class GameLogic_Server_Gimmick {
public:
    // Holds its own copy of the table row, so counting and removing never touch the table.
    struct GimmickData {
        StageGimmickData Data;
        int32_t UseNumber = 0;
        // Meant to be asked after UseNumber has been raised. With a ConditionLoop of 2 the first
        // use gives 1 >= 2, which keeps the row, and the second gives 2 >= 2, which removes it. A
        // ConditionLoop of 0 or less also ends after the first use, since 1 is already enough.
        bool IsRemoveGimmick() const { return UseNumber >= Data.ConditionLoop; }
    };

    GameLogic_Server_Gimmick(int32_t gimmickSetID, BattleDataBase& database, GameLogic_Server& server);

    bool ContainsGimmickCondition(GimmickActiveCondition condition) const;
    std::optional<ActionList> CheckGimmick(GimmickActiveCondition check, int32_t checkValue1,
                                           int32_t checkValue2);
    bool IsActiveFirstGimmick(int32_t group, GimmickActiveCondition check, int32_t v1, int32_t v2) const;
    static bool IsActiveGimmick(const StageGimmickData& row, GimmickActiveCondition check, int32_t v1,
                                int32_t v2);
    static bool IsActiveGimmick(GimmickActiveCondition condition, int32_t value1, int32_t value2,
                                GimmickActiveCondition check, int32_t checkValue1, int32_t checkValue2);
    std::optional<ActionList> CheckAllGimmcik(int32_t group, GimmickActiveCondition check, int32_t v1,
                                              int32_t v2);
    std::optional<ActionList> ActiveGimmick(const StageGimmickData& row, GimmickActiveCondition check);
    std::shared_ptr<Action_Tutorial> ActiveGimmickExpandRule(ExpandRuleType rule, int32_t value1,
                                                             int32_t value2);
    std::optional<ActionList> ActiveGimmickConversation(int32_t conversationID);
    std::optional<UnitConversation> GetGimmickConversation(const AiGimmickConversationData& line);
    void GetGimmickSelectUnit(GimmickSelectUnitType type, int32_t value1, int32_t value2, int32_t& unitID,
                              int32_t& unitOriginID, int32_t& blockID);
    std::optional<ActionList> ActiveGimmickSkill(int32_t gimmickSkillID, GimmickActiveCondition check);
    std::optional<ActionList> ActiveGimmickSkill(const AiGimmickSkillData& row);
    void RemoveGimmick(int32_t group, int32_t seq);

    static bool IsDirectActiveGimmick(GimmickActiveCondition condition, int32_t value1, int32_t value2,
                                      GimmickActiveCondition check, int32_t checkValue1, int32_t checkValue2,
                                      int32_t allValue1, int32_t allValue2);
    static bool IsActiveCount(CountCondition condition, int32_t origin, int32_t compare);
    bool IsUseGroup(int32_t group) const;

    std::vector<AiGimmickSkillData> gimmickSkillDatas;
    base::DotNetDictionary<int32_t, std::vector<AiGimmickConversationData>> gimmickConversationDatas;
    // Holds each condition once and does not shrink when rows are removed.
    std::vector<GimmickActiveCondition> gimmickConditions;
    // Rows by group, in load order. The front row of a list gates its group, and a list may be
    // empty once its rows are spent.
    base::DotNetDictionary<int32_t, std::vector<GimmickData>> gimmickDatasGroup;

private:
    // Held by reference, so the server must outlive this object.
    GameLogic_Server& server_;
};

}  // namespace BattleCommon
