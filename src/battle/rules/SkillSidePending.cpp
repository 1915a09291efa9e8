// The skill side of the rules server as it stands before skill use, ab-states, block effects
// and gimmicks are in: every call does nothing. Each body leaves this file when its real one lands.
#include "battle/rules/GameLogic_Server.h"

namespace BattleCommon {

// The card, the user and the board stay untouched, and nullopt tells the caller that there is no
// action list to add.
std::optional<ActionList> GameLogic_Server::ActionUseCardSkill(CardSkillInfo&, BattleUserInfo&, int32_t) {
    return std::nullopt;
}

std::optional<ActionList> GameLogic_Server::ActionUseUnitSkill(int32_t) {
    return std::nullopt;
}

// Unlike its neighbours this one yields a result: Move and ActionAttack push the action when it is
// not null, so the target does reach their lists. The flag they pass has no effect.
std::shared_ptr<Action_UIShowTarget> GameLogic_Server::ActionUIShow(std::shared_ptr<TargetInfo> target,
                                                                    bool) {
    auto action = std::make_shared<Action_UIShowTarget>();
    action->Select = std::move(target);
    return action;
}

std::optional<ActionList> GameLogic_Server::InitUnitPassive() {
    return std::nullopt;
}

std::optional<ActionList> GameLogic_Server::GetCalSkillGroupInfoTurn() {
    return std::nullopt;
}

// Neither unit pointer is read, so null is as good as a unit for this body.
std::optional<ActionList> GameLogic_Server::CalPassiveGroupUnit(BattleUnitInfo*, BattleUnitInfo*,
                                                                Skill::AddOption, bool) {
    return std::nullopt;
}

std::optional<ActionList> GameLogic_Server::UseImmuneEffectSkill(int32_t, TeamIndex) {
    return std::nullopt;
}

// Nothing is returned, so a caller cannot tell from the call that no block was changed.
void GameLogic_Server::InitBuffBlock() {}

std::optional<ActionList> GameLogic_Server::CalBlock(BattleBlockInfo*, BattleBlockInfo*, BattleUnitInfo*) {
    return std::nullopt;
}

std::optional<ActionList> GameLogic_Server::TileUpEvent(BattleBlockInfo&, BattleUnitInfo&) {
    return std::nullopt;
}

std::optional<ActionList> GameLogic_Server::CalUnitOnBlockGroup(BattleUnitInfo*, BattleBlockInfo&) {
    return std::nullopt;
}

void GameLogic_Server::AddMagneticField() {}

void GameLogic_Server::CheckMagneticFieldUnit() {}

std::optional<ActionList> GameLogic_Server::InitMagneticField() {
    return std::nullopt;
}

std::optional<ActionList> GameLogic_Server::MagneticFieldUpEvent(BattleBlockInfo&, BattleUnitInfo&) {
    return std::nullopt;
}

void GameLogic_Server::InitGimmick(int32_t) {}

// False for each condition, so a caller that asks here before running GimmickCheck finds nothing
// to run.
bool GameLogic_Server::GimmickContainsCondition(GimmickActiveCondition) const {
    return false;
}

// Agrees with GimmickContainsCondition: no condition holds, and no actions follow.
std::optional<ActionList> GameLogic_Server::GimmickCheck(GimmickActiveCondition, int32_t, int32_t) {
    return std::nullopt;
}

namespace GameLogic_Common {

std::optional<std::vector<BattleBlockInfo*>> GetSkillTargetBlock(const SkillCommonData&, TeamIndex,
                                                                 BattleInfo&) {
    return std::nullopt;
}

}  // namespace GameLogic_Common
}  // namespace BattleCommon
