/*
 * Turns an action's type into the client command that plays it. Each call makes a fresh,
 * default-built command: no action is passed in, so the caller has to attach one before the
 * command's StartAction reads it.
 */
#include "battle/client/commands/Commands.h"

namespace BattleClient {

using BattleCommon::ActionType;

// The result is null for a type without a case, so test it before use. Command names mostly follow
// the enum, but SkillGroup gives Command_ActionGroup.
std::shared_ptr<BattleActionCommand> MakeCommandOf(ActionType type) {
    switch (type) {
        case ActionType::UseCardSkill:
            return std::make_shared<Command_CardSkill>();
        case ActionType::UseUnitSkill:
            return std::make_shared<Command_UnitSkill>();
        case ActionType::Attack:
            return std::make_shared<Command_Attack>();
        case ActionType::Move:
            return std::make_shared<Command_Move>();
        case ActionType::MoveEnd:
            return std::make_shared<Command_MoveEnd>();
        case ActionType::SkillGroup:
            return std::make_shared<Command_ActionGroup>();
        case ActionType::Conversation:
            return std::make_shared<Command_Conversation>();
        case ActionType::Tutorial:
            return std::make_shared<Command_Tutorial>();
        case ActionType::TurnEnd:
            return std::make_shared<Command_TurnEnd>();
        case ActionType::UpdateGame:
            return std::make_shared<Command_UpdateGame>();
        case ActionType::OnUpUnit:
            return std::make_shared<Command_OnUpUnit>();
        case ActionType::AiNext:
            return std::make_shared<Command_AiNext>();
        case ActionType::GameStart:
            return std::make_shared<Command_GameStart>();
        case ActionType::GameEnd:
            return std::make_shared<Command_GameEnd>();
        case ActionType::ReplayNext:
            return std::make_shared<Command_ReplayNext>();
        case ActionType::SendGameEnd:
            return std::make_shared<Command_SendGameEnd>();
        case ActionType::PVPGameEnd:
            return std::make_shared<Command_PVPGameEnd>();
        // A newly added action type ends up here until it gets its own case. Because of this
        // default, a compiler's usual warning about unhandled enum values stays silent, so the gap
        // shows up as a null command at run time.
        default:
            return nullptr;
    }
}

}  // namespace BattleClient
