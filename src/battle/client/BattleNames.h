// The names the battle client shows or logs for the rules' error kinds and action kinds (the
// error name is the text key of the refusal toast).
#pragma once

#include <string_view>

#include "battle/rules/BattleEnums.h"

namespace BattleClient {

// The numeric value picks the row, so the table has to follow the order of ErrorType without gaps:
// 0 gives "NoError", 3 gives "ERROR_NotMyTurn" and 22 gives the last name.
inline std::string_view ErrorTypeName(BattleCommon::ErrorType type) {
    // The strings serve as text keys, so a spelling may only change together with the text it
    // looks up. They are static literals, so a returned view stays valid for the whole run.
    static constexpr std::string_view names[] = {"NoError",
                                                 "ERROR_Exception",
                                                 "ERROR_TurnTimeOut",
                                                 "ERROR_NotMyTurn",
                                                 "ERROR_NotMyTurnCard",
                                                 "ERROR_AlreadyActionUnit",
                                                 "ERROR_DiableMoveUnit",
                                                 "ERROR_DisableAttackUnit",
                                                 "ERROR_DisableUseSkillUnit",
                                                 "ERROR_NotExistUnit",
                                                 "ERROR_CantAttackRange",
                                                 "ERROR_CantMoveRange",
                                                 "ERROR_NotEnoughActionPoint",
                                                 "ERROR_NotExistSkillCard",
                                                 "ERROR_CantUseSkillCard",
                                                 "ERROR_CantUseSkillCardTarget",
                                                 "ERROR_AlreadyEndGame",
                                                 "ERROR_NotExistUser",
                                                 "ERROR_CantAttackState",
                                                 "ERROR_CantMoveState",
                                                 "ERROR_NotExistBlock",
                                                 "ERROR_CantUseUnitSkill",
                                                 "ERRPR_CantMoveEnd"};
    // A negative value would turn into a huge unsigned number here, so the one upper-bound test
    // below covers both ends.
    const auto i = static_cast<std::size_t>(type);
    // There are 23 names, so 23 or more yields the exception name instead of a read past the
    // table.
    return i < std::size(names) ? names[i] : std::string_view("ERROR_Exception");
}

// Looks up by position as well: 0 is "None", 12 is "TurnEnd", 21 is "PVPGameEnd". A kind inserted
// in the middle of ActionType needs its name inserted at the same row, or the later kinds show a
// neighbour's name.
inline std::string_view ActionTypeName(BattleCommon::ActionType type) {
    static constexpr std::string_view names[] = {
        "None",    "UseCardSkill", "UseUnitSkill", "Attack",           "CharmAttack",  "ShowTarget",
        "Move",    "MoveEnd",      "SkillGroup",   "SkillGroupDetail", "Conversation", "Tutorial",
        "TurnEnd", "UpdateGame",   "OnUpUnit",     "LeaderSpDebuff",   "AiNext",       "GameStart",
        "GameEnd", "ReplayNext",   "SendGameEnd",  "PVPGameEnd"};
    const auto i = static_cast<std::size_t>(type);
    // An unknown kind reads the same as value 0.
    return i < std::size(names) ? names[i] : std::string_view("None");
}

}  // namespace BattleClient
