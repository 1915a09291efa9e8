// The battle event queue: reactions to what a request did (a unit destroyed, a block entered,
// an attack, a card used, a gimmick condition) run when the request's action drains the queue,
// and their actions follow that action's own.
#include "battle/rules/BattleEvents.h"
#include "battle/rules/GameLogic_Server.h"

namespace BattleCommon {

namespace SK = Skill;

namespace {

// The limit is inclusive: a pass at depth 10 still runs and depth 11 is refused, so a drain begun
// at depth 0 makes at most eleven passes.
constexpr int32_t kMaxEventDepth = 10;

}  // namespace

// Only appends; nothing reacts until AdditionalBattleEvent drains the queue. Value changes meaning
// with the type: a block id for MoveBlock, the defender's id for Passive_Unit_Attack, a TeamIndex
// for Passive_Unit_UseSkill, a second unit's id for TargetUseSkill. The Gimmick type must come
// from AddGimmickCalCheck instead, because a plain record of that type makes the drain throw.
void GameLogic_Server::AddEvent(BattleEventCheckType type, int32_t unitID, int32_t blockID, int32_t value,
                                bool isCharm) {
    auto event = std::make_shared<CheckBattleEvent>();
    event->CheckType = type;
    event->UnitID = unitID;
    event->BlockID = blockID;
    event->Value = value;
    event->IsCharm = isCharm;
    Events.push_back(std::move(event));
}

// The result tells whether an event was queued, not whether a gimmick fired. A condition that
// GimmickContainsCondition rejects costs no queue entry; an accepted one is evaluated later, in
// ActionGimmick.
bool GameLogic_Server::AddGimmickCalCheck(GimmickActiveCondition condition, int32_t value1, int32_t value2) {
    if (!GimmickContainsCondition(condition)) return false;
    auto event = std::make_shared<GimmickCalInfo>();
    event->CheckType = BattleEventCheckType::Gimmick;
    event->activeCondition = condition;
    event->activeValue_1 = value1;
    event->activeValue_2 = value2;
    Events.push_back(std::move(event));
    return true;
}

std::optional<ActionList> GameLogic_Server::ActionGimmick(const GimmickCalInfo& info) {
    return GimmickCheck(info.activeCondition, info.activeValue_1, info.activeValue_2);
}

// Returns nullopt when nothing was queued or the depth limit was passed; otherwise a list, which
// may be empty when no event led to an action. Each call handles one generation of events and
// recurses for those raised meanwhile.
std::optional<ActionList> GameLogic_Server::AdditionalBattleEvent(int32_t depth) {
    if (Events.empty()) return std::nullopt;
    if (depth > kMaxEventDepth) {
        // A chain that keeps raising events stops here; what is left is dropped, not carried
        // into the next request.
        Events.clear();
        return std::nullopt;
    }
    // The handlers below may raise new events, and pushing into a deque invalidates its iterators,
    // so the loop walks a detached batch. The clear() gives the moved-from queue a known empty
    // state, ready to collect the next generation.
    const std::deque<std::shared_ptr<CheckBattleEvent>> pass = std::move(Events);
    Events.clear();

    ActionList result;
    for (const auto& event : pass) {
        switch (event->CheckType) {
            case BattleEventCheckType::DestroyUnit: {
                BattleUnitInfo& destroyed = RequireUnit(event->UnitID);
                // The side is the unit's current team, not its starting one, and it splits the
                // other units into allies and enemies. A unit carrying both destroy options
                // therefore reacts with just the one that fits its side.
                const TeamIndex side = destroyed.CurrentInfo->TeamIndex;
                for (BattleUnitInfo* unit : battleData->Units()) {
                    const UnitCommonInfo& info = *unit->CurrentInfo;
                    if (info.TeamIndex == side && info.ContainsAbStates(SK::AddOption::MyTeamDestroyGroup))
                        AppendActions(result, CalPassiveGroupUnit(unit, unit,
                                                                  SK::AddOption::MyTeamDestroyGroup, false));
                    else if (info.TeamIndex != side &&
                             info.ContainsAbStates(SK::AddOption::EnemyTeamDestroyGroup))
                        AppendActions(result, CalPassiveGroupUnit(
                                                  unit, unit, SK::AddOption::EnemyTeamDestroyGroup, false));
                }
                // A unit that falls while standing on the active buff block also triggers that
                // block's group. Pos() can be compared with the block's ID because unit positions
                // are block ids.
                BattleBlockInfo* buff = battleData->Data->GetBuffBlockInfo();
                if (buff && buff->IsBuffBlockActive() && destroyed.CurrentInfo->Pos() == buff->ID)
                    AppendActions(result, CalUnitOnBlockGroup(&destroyed, *buff));
                break;
            }
            case BattleEventCheckType::MoveBlock: {
                BattleUnitInfo& unit = RequireUnit(event->UnitID);
                BattleBlockInfo& entered = RequireBlock(event->BlockID);
                // Value holds a second block id. It is looked up as a pointer, so CalBlock can
                // receive null for it, while the entered block goes through RequireBlock.
                AppendActions(result, CalBlock(battleData->GetBlockInfo(event->Value), &entered, &unit));
                break;
            }
            case BattleEventCheckType::Passive_Unit_Attack: {
                BattleUnitInfo& attacker = RequireUnit(event->UnitID);
                BattleUnitInfo& defender = RequireUnit(event->Value);
                const bool exclude = event->IsCharm;
                // The five groups run in a fixed order, the attacker's three before the defender's
                // two, and their actions are appended in that order. With attacker 3 and defender
                // 7 the (owner, target) pairs are (3,3), (3,7), (3,7), (7,7), (7,3).
                AppendActions(result,
                              CalPassiveGroupUnit(&attacker, &attacker, SK::AddOption::AttackGroup, exclude));
                AppendActions(result,
                              CalPassiveGroupUnit(&attacker, &defender,
                                                  SK::AddOption::AttackGroup_AttackedTarget, exclude));
                AppendActions(result, CalPassiveGroupUnit(
                                          &attacker, &defender,
                                          SK::AddOption::AttackGroup_AttackedTarget_SelectUnitFix, exclude));
                AppendActions(
                    result, CalPassiveGroupUnit(&defender, &defender, SK::AddOption::AttackedGroup, exclude));
                AppendActions(result,
                              CalPassiveGroupUnit(&defender, &attacker,
                                                  SK::AddOption::AttackedGroup_AttackTarget, exclude));
                break;
            }
            // These two kinds are taken off the queue without any reaction.
            case BattleEventCheckType::Passive_Unit_Target:
            case BattleEventCheckType::PlusActionCount:
                break;
            case BattleEventCheckType::Passive_Unit_Move: {
                BattleUnitInfo& unit = RequireUnit(event->UnitID);
                AppendActions(result,
                              CalPassiveGroupUnit(&unit, &unit, SK::AddOption::MoveGroup, event->IsCharm));
                break;
            }
            case BattleEventCheckType::Passive_Unit_UseSkill: {
                // Value carries the team whose skill was used, so the cast back to TeamIndex
                // relies on the raiser having stored one. No unit id is read for this kind.
                const auto side = static_cast<TeamIndex>(event->Value);
                for (BattleUnitInfo* unit : battleData->Units()) {
                    const UnitCommonInfo& info = *unit->CurrentInfo;
                    if (info.TeamIndex == side && info.ContainsAbStates(SK::AddOption::MyLeaderSkillGroup))
                        AppendActions(result, CalPassiveGroupUnit(unit, unit,
                                                                  SK::AddOption::MyLeaderSkillGroup, false));
                    else if (info.TeamIndex != side &&
                             info.ContainsAbStates(SK::AddOption::EnemyLeaderSkillGRoup))
                        AppendActions(result, CalPassiveGroupUnit(
                                                  unit, unit, SK::AddOption::EnemyLeaderSkillGRoup, false));
                }
                break;
            }
            case BattleEventCheckType::Gimmick: {
                const auto* gimmick = dynamic_cast<const GimmickCalInfo*>(event.get());
                // The cast fails for a Gimmick record built by AddEvent, which has no condition to
                // evaluate.
                if (!gimmick) throw BattleRuleError("gimmick event without its condition");
                AppendActions(result, ActionGimmick(*gimmick));
                break;
            }
            case BattleEventCheckType::TileUp_Check:
                AppendActions(result, TileUpEvent(RequireBlock(event->BlockID), RequireUnit(event->UnitID)));
                break;
            case BattleEventCheckType::TargetUseSkill: {
                BattleUnitInfo& unit = RequireUnit(event->UnitID);
                auto actions = CalPassiveGroupUnit(&unit, battleData->GetUnitInfo(event->Value),
                                                   SK::AddOption::TargetUseAbStateGroup, false);
                // The states are used up only when the group produced actions. With a null or
                // empty result they stay on the unit and can answer a later event.
                if (actions && !actions->empty()) {
                    unit.CurrentInfo->RemoveAbStates(SK::AddOption::TargetUseAbStateGroup);
                    AppendActions(result, actions);
                }
                break;
            }
            case BattleEventCheckType::MagneticField:
                AppendActions(result,
                              MagneticFieldUpEvent(RequireBlock(event->BlockID), RequireUnit(event->UnitID)));
                break;
            case BattleEventCheckType::Use_MagneticField:
                // Reads no field of the event; its kind alone starts the step.
                AppendActions(result, InitMagneticField());
                break;
            case BattleEventCheckType::ImmuneEffect:
                // BlockID is handed on as a plain number here and is not looked up as a block; the
                // unit serves only to supply its current team.
                AppendActions(result, UseImmuneEffectSkill(
                                          event->BlockID, RequireUnit(event->UnitID).CurrentInfo->TeamIndex));
                break;
            case BattleEventCheckType::CharmAttack:
                AppendActions(result, ActionCharmAttackAI(event->UnitID));
                break;
        }
    }
    // Follow-up events run after the whole batch, not right behind the event that raised them. If
    // the queue holds A and B, A raises C and B raises D, the actions come out in the order A, B,
    // C, D.
    if (!Events.empty()) AppendActions(result, AdditionalBattleEvent(depth + 1));
    return result;
}

}  // namespace BattleCommon
