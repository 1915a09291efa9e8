// The end of a battle: the normal rule (a side wiped out, the turn limit, sudden death), the
// special rule of a stage's win conditions, the medal count and the players' scores.
#include <algorithm>

#include "battle/rules/GameLogic_Server.h"

namespace BattleCommon {

namespace {

// Selects the test made on a unit. Play is the exception: it looks at the turn limit, not at
// units. The numbers are compared with the condition's own integers, so they must not be
// renumbered.
enum WinOptionKind : int32_t { Kill = 0, Play = 1, AtkUp = 2, AtkDown = 3 };
// Selects which units are tested and, through IsOneTargetEnd, whether one of them is enough.
// UnitValue and Atk find their units by the ID in the condition's value list.
enum WinValueKind : int32_t {
    ValueNone = 0,
    All = 1,
    AllEnemy = 2,
    AllAlly = 3,
    UnitValue = 4,
    OneEnemy = 5,
    OneAlly = 6,
    One = 7,
    Atk = 8,
};

// Index 0 holds the unit ID and index 1 the AP limit. A list that is too short throws instead of
// being read past its end.
int32_t RequireValue(const std::vector<int32_t>& values, std::size_t index) {
    if (values.size() <= index)
        throw BattleRuleError("win condition without its value " + std::to_string(index));
    return values[index];
}

}  // namespace

// Returns null while the battle goes on and leaves GameEndData alone. Once a result exists, the
// same action object is stored there and returned, and ActionTurn tests GameEndData before it asks
// again.
std::shared_ptr<Action_GameEnd> GameLogic_Server::StageEnd() {
    GameResult result = GameResult::None;
    GameEndType type = GameEndType::None;
    GetStageEndType(result, type);
    if (result == GameResult::None) return nullptr;
    auto end = std::make_shared<Action_GameEnd>();
    end->GameEndType = type;
    end->GameResult = result;
    end->WinTeam = TeamIndex::NoUse;
    if (result == GameResult::Win || result == GameResult::Lose) {
        // Results are seen from the First side, so Lose means that Second has won.
        end->WinTeam = result == GameResult::Win ? TeamIndex::First : TeamIndex::Second;
        end->MedalCount = CheckWinScore(end->WinTeam);
        if (BattleUserInfo* winner = battleData->GetUserInfo(end->WinTeam)) end->WinUser = winner->UserID;
    } else if (result == GameResult::Tie) {
        end->WinUser = -1;
    }
    GameEndData = end;
    return end;
}

void GameLogic_Server::GetStageEndType(GameResult& result, GameEndType& type) {
    result = GameResult::None;
    type = GameEndType::None;
    const int32_t liveFirst = battleData->GetUnitCount(true, TeamIndex::First);
    const int32_t liveSecond = battleData->GetUnitCount(true, TeamIndex::Second);
    const int32_t dieFirst = battleData->GetUnitCount(false, TeamIndex::First);
    const int32_t dieSecond = battleData->GetUnitCount(false, TeamIndex::Second);
    const auto& rule = battleData->Data->Rule;
    // Falling back to the normal rule when a rule pointer is null also protects
    // StageEndSpecialTotal, which dereferences both without a check.
    if (!rule || !rule->CurrentRule || rule->CurrentRule->IsNormalRule()) {
        StageEndNormal(liveFirst, liveSecond, dieFirst, dieSecond, true, result, type);
    } else {
        StageEndSpecialTotal(result, type);
        // Past the last row of the turn table the battle cannot go on: it is lost.
        if (result == GameResult::None && battleData->IsMaxTurn()) {
            result = GameResult::Lose;
            type = GameEndType::Etc;
        }
    }
    // Replaces the type the rule gave: when both sides are wiped out, StageEndNormal reports
    // LeaderDeath and it becomes Tie here.
    if (result == GameResult::Tie) type = GameEndType::Tie;
}

// Tries the wipe-out first, then the turn limit, then sudden death, and the first that applies
// decides. enableWin affects only the wipe-out of Second: when false, the result stays None. The
// two dead counts are not used.
void GameLogic_Server::StageEndNormal(int32_t liveFirst, int32_t liveSecond, int32_t, int32_t, bool enableWin,
                                      GameResult& result, GameEndType& type) {
    result = GameResult::None;
    type = GameEndType::None;
    if (liveFirst == 0 || liveSecond == 0) {
        result = liveFirst == 0 && liveSecond == 0 ? GameResult::Tie
                 : liveFirst == 0                  ? GameResult::Lose
                                                   : (enableWin ? GameResult::Win : GameResult::None);
        type = GameEndType::LeaderDeath;
        return;
    }
    // At the limit the live units are compared: 3 against 2 is a Win, 2 against 2 a Tie.
    if (battleData->IsMaxTurn()) {
        result = liveFirst > liveSecond   ? GameResult::Win
                 : liveFirst < liveSecond ? GameResult::Lose
                                          : GameResult::Tie;
        type = GameEndType::UnitCount;
        return;
    }
    const auto& rule = battleData->Data->Rule;
    // Sudden death is on unless a current rule turns it off.
    const bool suddenDeath = !rule || !rule->CurrentRule || rule->CurrentRule->SuddenDeathRule;
    // In phase 3 any difference in live units ends the battle; with equal numbers it goes on.
    if (battleData->CurrentPhase() == 3 && suddenDeath && liveFirst != liveSecond) {
        result = liveFirst < liveSecond ? GameResult::Lose : GameResult::Win;
        type = GameEndType::SuddenDeath;
    }
}

// Needs Rule, CurrentRule and WinCondition to be non-null.
void GameLogic_Server::StageEndSpecialTotal(GameResult& result, GameEndType& type) {
    result = GameResult::None;
    type = GameEndType::None;
    const RuleCommonInfo& rule = *battleData->Data->Rule->CurrentRule;
    // EndPhase is the last phase allowed. With EndPhase 2, reaching phase 3 loses before any
    // condition is looked at.
    if (rule.EndPhase < battleData->CurrentPhase()) {
        result = GameResult::Lose;
        type = GameEndType::Etc;
        return;
    }
    // The loop runs to the end because a met lose condition outranks a met win condition in either
    // order: a win is set only over None, while a loss overwrites whatever is there.
    for (const AiWinConditionGroup& condition : *rule.WinCondition) {
        if (!GetStageEndSpecial(condition)) continue;
        if (condition.IsWinLoseCondition) {
            if (result == GameResult::None) {
                result = GameResult::Win;
                type = GameEndType::Etc;
            }
        } else {
            result = GameResult::Lose;
            type = GameEndType::Etc;
        }
    }
}

bool GameLogic_Server::GetStageEndSpecial(const AiWinConditionGroup& condition) {
    static const std::vector<int32_t> kNoValues;
    const std::vector<int32_t>& values =
        condition.WinOptionValueValues ? *condition.WinOptionValueValues : kNoValues;
    // Gathered before the Play test, so an op that needs a unit ID throws on an empty value list
    // for Play too.
    const auto targets =
        GetStageEndSpecialTargetUnit(condition.WinOptionValue, condition.WinOptionValueOp, values);
    if (condition.WinOption == Play) return battleData->IsMaxTurn();
    // all_of is true for an empty list, so without this test a condition that matches no unit
    // would be met at once.
    if (!targets || targets->empty()) return false;
    auto meets = [&](BattleUnitInfo* unit) {
        return GetStageEndSpecialTarget(condition.WinOption, *unit, values);
    };
    return IsOneTargetEnd(condition.WinOptionValueOp) ? std::any_of(targets->begin(), targets->end(), meets)
                                                      : std::all_of(targets->begin(), targets->end(), meets);
}

// An op it does not handle gives nullopt, and an op with no matching unit an empty list;
// GetStageEndSpecial treats both as not met.
std::optional<std::vector<BattleUnitInfo*>> GameLogic_Server::GetStageEndSpecialTargetUnit(
    const std::string&, int32_t op, const std::vector<int32_t>& values) {
    std::vector<BattleUnitInfo*> units;
    switch (op) {
        case All:
        case One:
            return battleData->Units();
        case AllEnemy:
        case OneEnemy:
        case AllAlly:
        case OneAlly: {
            const TeamIndex team = op == AllEnemy || op == OneEnemy ? TeamIndex::Second : TeamIndex::First;
            // Dead units must stay in the list, since the Kill test looks for them.
            for (BattleUnitInfo* unit : battleData->Units())
                if (unit->CurrentInfo && unit->CurrentInfo->TeamIndex == team) units.push_back(unit);
            return units;
        }
        case UnitValue:
        case Atk: {
            // Several units can share the ID. These ops are not one-target ops, so all the matches
            // must pass.
            const int32_t unitID = RequireValue(values, 0);
            for (BattleUnitInfo* unit : battleData->Units())
                if (unit->StartInfo && unit->StartInfo->UnitID == unitID) units.push_back(unit);
            return units;
        }
        default:
            return std::nullopt;
    }
}

bool GameLogic_Server::GetStageEndSpecialTarget(int32_t option, BattleUnitInfo& unit,
                                                const std::vector<int32_t>& values) {
    switch (option) {
        case Kill:
            return unit.IsDie();
        case AtkUp:
            // Both AP limits are inclusive: with a limit of 500, an AP of exactly 500 meets AtkUp
            // and AtkDown alike.
            return unit.CurrentInfo->Stat().AP() >= RequireValue(values, 1);
        case AtkDown:
            return unit.CurrentInfo->Stat().AP() <= RequireValue(values, 1);
        case Play:
            return battleData->IsMaxTurn();
        default:
            return true;
    }
}

bool GameLogic_Server::IsOneTargetEnd(int32_t op) {
    return op == OneEnemy || op == OneAlly || op == One;
}

// Counts the dead units that started on another team: three fallen Second units give First 3. It
// goes by StartInfo, while the win condition targets go by CurrentInfo.
int32_t GameLogic_Server::CheckWinScore(TeamIndex teamIndex) {
    int32_t count = 0;
    for (BattleUnitInfo* unit : battleData->Units())
        if (unit->IsDie() && unit->StartInfo && unit->StartInfo->TeamIndex != teamIndex) ++count;
    return count;
}

// Rebuilds the member on each call, so the returned reference shows the latest scores; copy it to
// keep older ones. Without a battle it is empty, and a team without a user gets no entry.
const base::DotNetDictionary<int64_t, int32_t>& GameLogic_Server::UserScore() {
    userScore.Clear();
    if (HasBattle()) {
        for (TeamIndex team : {TeamIndex::First, TeamIndex::Second})
            if (BattleUserInfo* user = battleData->GetUserInfo(team))
                userScore.Set(user->UserID, CheckWinScore(team));
    }
    return userScore;
}

}  // namespace BattleCommon
