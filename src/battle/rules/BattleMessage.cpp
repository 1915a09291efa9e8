/*
 * Looks up a reply's action by a linear scan that skips null entries and tolerates a missing list.
 */
#include "battle/rules/BattleMessage.h"

namespace BattleCommon {

Action* ToClientBattleMessage::GetAction(BattleCommon::ActionType type) const {
    if (!Actions) return nullptr;
    for (const auto& action : *Actions)
        if (action && action->ActionType == type) return action.get();
    return nullptr;
}

}  // namespace BattleCommon
