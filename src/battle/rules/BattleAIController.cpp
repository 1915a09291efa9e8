// The battle AI's turn loop, its candidate search and the points of moves, attacks and cards.
#include "battle/rules/BattleAIController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "base/BaseLog.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/GameLogic_Server.h"
#include "battle/rules/SkillModels.h"
#include "battle/rules/SkillTargeting.h"
#include "battle/rules/SkillValues.h"

namespace BattleCommon {

namespace {

using AiUtil::AiMagicNumber;
using AiUtil::AiRangeMagicNumber;
namespace SK = Skill;

// The lowest finite float. GetBestUnitCommand starts from it, so a unit whose candidates all score
// below zero still reports the best of them, and the caller decides what a negative point is
// worth.
constexpr float kLowest = -3.4028235e38f;

// Returns HP over MaxHP, so 30 of 120 gives 0.25. A MaxHP below 1 gives 0 instead of a division by
// zero, and that 0 counts as badly hurt in every comparison with a positive rate. CurrentInfo must
// be set.
float HpFraction(const BattleUnitInfo& unit) {
    const auto& stat = unit.CurrentInfo->Stat();
    if (stat.MaxHP() < 1) return 0;
    return static_cast<float>(static_cast<double>(stat.HP()) / static_cast<double>(stat.MaxHP()));
}

// The pointer refers into the skill held by the unit's record, so don't keep it across a client
// call that may rebuild the records. A non-null result also tells the caller that CurrentInfo,
// UnitSkill and its Skill are set, which later code relies on without testing again.
const SkillData* UnitSkillRow(const BattleUnitInfo& unit) {
    const auto& skill = unit.CurrentInfo ? unit.CurrentInfo->UnitSkill : nullptr;
    if (!skill || !skill->Skill) return nullptr;
    return &skill->Skill->Data();
}

bool HasDebuff(const BattleUnitInfo& unit) {
    return unit.CurrentInfo->HasBuffType(SK::BuffType::Debuff);
}
bool HasBuff(const BattleUnitInfo& unit) {
    return unit.CurrentInfo->HasBuffType(SK::BuffType::Buff);
}

// Takes null, so the result of OnUnit or GetUnitInfo can be passed straight in. HpFraction,
// HasDebuff and HasBuff read CurrentInfo without a test, so this or an equal check has to come
// before them.
bool Alive(const BattleUnitInfo* unit) {
    return unit && unit->CurrentInfo && !unit->IsDie();
}

}  // namespace

// ---- commands ----

std::shared_ptr<AIMoveCommand> AIMoveCommand::MakeCommand(BattleUnitInfo* unit, BattleBlockInfo* block,
                                                          float point) {
    auto c = std::make_shared<AIMoveCommand>();
    // The unit and block are plain pointers into the battle's records. A command is therefore good
    // only while those records stand, which is why AiNextAction stops its list when the state
    // object is replaced and DoAiCommand switches to ids.
    c->moveUnit = unit;
    c->moveBlock = block;
    c->priorityPoint = point;
    c->commandType = BattleCommon::CommandType::UnitMove;
    return c;
}

std::shared_ptr<AIAttackCommand> AIAttackCommand::MakeCommand(BattleUnitInfo* attacker,
                                                              BattleUnitInfo* target, BattleBlockInfo* block,
                                                              float point) {
    auto c = std::make_shared<AIAttackCommand>();
    c->commandUnit = attacker;
    c->attackedUnit = target;
    c->moveBlock = block;
    c->priorityPoint = point;
    c->commandType = BattleCommon::CommandType::UnitAttack;
    return c;
}

std::shared_ptr<AIUserSkillCommand> AIUserSkillCommand::MakeCommand(CardSkillInfo* card,
                                                                    BattleBlockInfo* block, float point) {
    auto c = std::make_shared<AIUserSkillCommand>();
    c->useSkill = card;
    c->targetBlock = block;
    c->priorityPoint = point;
    c->commandType = BattleCommon::CommandType::UserSkill;
    // The cost is read once, when the command is made, and a missing card or skill gives 0.
    // AddCommand compares this number with the action points left.
    c->useAP = card && card->Skill ? card->Skill->SkillAP() : 0;
    return c;
}

std::shared_ptr<AICommand> AiUtil::GetBestCommand(const std::vector<std::shared_ptr<AICommand>>& commands,
                                                  BattleRandom& random) {
    // Starting at 0 means a command below zero can't win, and one at exactly 0 wins only by the
    // draw. With points -2, 3 and 3, the first is dropped, the second is taken, and the third
    // replaces it only if the draw gives 1. The result is null when nothing qualifies.
    float best = 0;
    std::shared_ptr<AICommand> chosen;
    for (const auto& command : commands) {
        if (!command) continue;
        const float point = command->PriorityPoint();
        if (point != best) {
            if (point > best) {
                best = point;
                chosen = command;
            }
        } else if (random.Next(0, 2) == 1) {
            chosen = command;
        }
    }
    return chosen;
}

std::shared_ptr<AICommand> AiUtil::GetBestCommand(std::vector<std::shared_ptr<AICommand>>& commands,
                                                  BattleRandom& random, bool clear) {
    auto chosen =
        GetBestCommand(static_cast<const std::vector<std::shared_ptr<AICommand>>&>(commands), random);
    // The chosen command is held by its own shared pointer, so emptying the list doesn't destroy
    // it.
    if (clear) commands.clear();
    return chosen;
}

// ---- unit-skill timing conditions ----

void AICommand::SkillTimingConAndValueCheck(BattleInfo& state, BattleUnitInfo& unit, bool& UnitSkillAction) {
    // Tests the condition in the unit's skill row against the board. The flag is only ever raised
    // here, never lowered, so the caller must pass it in as false. The row's value changes meaning
    // with the condition: a choice between 1 and 2, a threshold, a phase or an effect group.
    const SkillData* row = UnitSkillRow(unit);
    if (!row || !unit.CurrentInfo) return;
    const int32_t v = row->AISkillTimingConValue;
    const TeamIndex own = unit.CurrentInfo->TeamIndex;
    const TeamIndex other = GameLogic_Common::GetReverseTeamIndex(own);
    auto sideHpQuotient = [&](TeamIndex side) {
        int64_t hp = 0, maxHp = 0;
        for (BattleUnitInfo* u : state.GetUnits(side)) {
            if (!u->IsDie()) hp += u->CurrentInfo->Stat().HP();
            maxHp += u->CurrentInfo->Stat().MaxHP();
        }
        return maxHp == 0 ? int64_t{0} : hp / maxHp;
    };
    auto living = [&](TeamIndex side) {
        int32_t n = 0;
        for (BattleUnitInfo* u : state.GetUnits(side)) n += u->IsDie() ? 0 : 1;
        return n;
    };
    // Living HP over all HP, the same measure for both sides.
    auto standing = [&](TeamIndex side) {
        double hp = 0, all = 0;
        for (BattleUnitInfo* u : state.GetUnits(side)) {
            if (!u->IsDie()) hp += static_cast<double>(u->CurrentInfo->Stat().HP());
            all += static_cast<double>(u->CurrentInfo->Stat().MaxHP());
        }
        return all <= 0 ? 0.0 : hp / all;
    };
    // For the buff conditions the value 1 asks for a buff, and any other value asks for a debuff.
    const SK::BuffType buffKind = v == 1 ? SK::BuffType::Buff : SK::BuffType::Debuff;
    auto anyOf = [&](TeamIndex side, auto&& test) {
        for (BattleUnitInfo* u : state.GetUnits(side))
            if (test(*u)) return true;
        return false;
    };
    auto buffTest = [&](BattleUnitInfo& u) { return u.CurrentInfo->HasBuffType(buffKind); };
    auto groupTest = [&](BattleUnitInfo& u) { return u.CurrentInfo->HasGroup(v); };
    const double dv = v;
    bool holds = false;
    const int64_t maxHp = unit.CurrentInfo->Stat().MaxHP();
    const double unitQuotient = maxHp == 0 ? 0.0 : static_cast<double>(unit.CurrentInfo->Stat().HP() / maxHp);
    switch (static_cast<AiSkillTimingCon>(row->AISkillTimingCon)) {
        case AiSkillTimingCon::Turn:
            holds = v == 3;
            break;
        case AiSkillTimingCon::Phase:
            // Holds from the given phase onward: value 2 holds in phases 2 and 3 but not in 1. A
            // value outside 1 to 3 never holds.
            holds = v >= 1 && v <= 3 && state.CurrentPhase() >= v;
            break;
        case AiSkillTimingCon::AdvantageCheck:
            // Value 1 asks for a share at least as high as the other side's, value 2 for one at
            // most as high. With 60 of 100 HP against 30 of 100, 0.6 >= 0.3 satisfies value 1.
            // Equal shares satisfy both, and a side with no HP total counts as 0.
            holds =
                (v == 1 && standing(own) >= standing(other)) || (v == 2 && standing(own) <= standing(other));
            break;
        case AiSkillTimingCon::AttackRangeCheck: {
            // The null block and the flags ask about the unit's present place, not a place it
            // could move to. Value 1 wants something in reach and value 2 wants nothing in reach;
            // any other value never holds.
            const bool any = !state.GetAttackBlock(unit, nullptr, false).empty();
            holds = (v == 1 && any) || (v == 2 && !any);
            break;
        }
        case AiSkillTimingCon::SkillRangeCheck: {
            // UnitSkill can be read without a test because a row was found above, and UnitSkillRow
            // returns one only when it is set.
            const auto& skill = unit.CurrentInfo->UnitSkill->Skill;
            bool any = false;
            if (skill && skill->groupCommonData)
                any = !GameLogic_Common::GetGroupTargetInfos(*skill->groupCommonData, unit.CurrentInfo->Pos(),
                                                             own, state, false)
                           .empty();
            holds = (v == 1 && any) || (v == 2 && !any);
            break;
        }
        case AiSkillTimingCon::UnitCurrentHP_High:
            holds = unitQuotient >= dv;
            break;
        case AiSkillTimingCon::UnitCurrentHP_Low:
            holds = unitQuotient <= dv;
            break;
        case AiSkillTimingCon::MyTeam_CurrentHP_High:
            holds = static_cast<double>(sideHpQuotient(own)) >= dv;
            break;
        case AiSkillTimingCon::MyTeam_CurrentHP_Low:
            holds = static_cast<double>(sideHpQuotient(own)) <= dv;
            break;
        case AiSkillTimingCon::EnemyTeam_CurrentHP_High:
            holds = static_cast<double>(sideHpQuotient(other)) >= dv;
            break;
        case AiSkillTimingCon::EnemyTeam_CurrentHP_Low:
            holds = static_cast<double>(sideHpQuotient(other)) <= dv;
            break;
        case AiSkillTimingCon::MyTeamUnitCount_High:
            holds = living(own) >= v;
            break;
        case AiSkillTimingCon::MyTeamUnitCount_Low:
            holds = living(own) <= v;
            break;
        case AiSkillTimingCon::EnemyTeamUnitCount_High:
            holds = living(other) >= v;
            break;
        case AiSkillTimingCon::EnemyTeamUnitCount_Low:
            holds = living(other) <= v;
            break;
        case AiSkillTimingCon::Unit_BuffAndDebuff:
            holds = buffTest(unit);
            break;
        case AiSkillTimingCon::MyTeam_BuffAndDebuff:
            holds = anyOf(own, buffTest);
            break;
        case AiSkillTimingCon::EnemyTeam_BuffAndDebuff:
            holds = anyOf(other, buffTest);
            break;
        case AiSkillTimingCon::Unit_SpecificEffect:
            holds = groupTest(unit);
            break;
        case AiSkillTimingCon::MyTeam_SpecificEffect:
            holds = anyOf(own, groupTest);
            break;
        case AiSkillTimingCon::EnemyTeam_SpecificEffect:
            holds = anyOf(other, groupTest);
            break;
        default:
            break;
    }
    if (holds) UnitSkillAction = true;
}

// ---- controller ----

namespace {

std::string UnitName(const BattleUnitInfo* unit) {
    if (!unit || !unit->CurrentInfo) return "";
    // A unit without a name is written with its numeric ID, so the log line still tells which unit
    // is meant.
    const std::string& name = unit->CurrentInfo->UnitData.NameID;
    return name.empty() ? std::to_string(unit->CurrentInfo->UnitData.ID) : name;
}

std::string Point(float point) {
    return std::to_string(point);
}

void AiLog(const std::string& text) {
    base::WriteLog(base::LogLevel::Log, text);
}

}  // namespace

bool BattleAIController::AiLogOn() const {
    // Each pointer on the way to the switch is tested, so this may be called before a battle is
    // set and then returns false.
    return battleInfo && battleInfo->Data && battleInfo->Data->Context &&
           battleInfo->Data->Context->AiCommandLog;
}

bool BattleAIController::IsAiSimulation() const {
    // With the log on this is true at any time. Otherwise it needs both an AI in play and the
    // Simulation flag, which SetAiCommands raises while it searches and DoAiCommand lowers before
    // it acts.
    return AiLogOn() || (client_.IsAiPlaying() && Simulation);
}

// Builds the log text by testing the command's real type in turn. A command of another type, such
// as the turn end, or one with a missing unit, block or card, gives an empty string.
std::string BattleAIController::Describe(const AICommand& command) const {
    BattleInfo& state = *battleInfo;
    auto blockOf = [&](const BattleUnitInfo* u) { return u && u->CurrentInfo ? u->CurrentInfo->Pos() : 0; };
    if (const auto* move = dynamic_cast<const AIMoveCommand*>(&command);
        move && move->moveUnit && move->moveBlock)
        return "(" + std::to_string(blockOf(move->moveUnit)) + ")에 잇는 (" + UnitName(move->moveUnit) +
               ") ->  (" + std::to_string(move->moveBlock->ID) +
               ")로 이동 계산 시작, 점수 : " + Point(command.PriorityPoint());
    if (const auto* attack = dynamic_cast<const AIAttackCommand*>(&command);
        attack && attack->commandUnit && attack->attackedUnit && attack->moveBlock)
        return "(" + std::to_string(blockOf(attack->commandUnit)) + ")에 잇는 (" +
               UnitName(attack->commandUnit) + ") ->  (" + std::to_string(attack->moveBlock->ID) +
               ")로 이동해서 (" + std::to_string(blockOf(attack->attackedUnit)) + ")에 있는 (" +
               UnitName(attack->attackedUnit) +
               ")을 공격 계산 시작, 점수 : " + Point(command.PriorityPoint());
    if (const auto* card = dynamic_cast<const AIUserSkillCommand*>(&command);
        card && card->useSkill && card->useSkill->Skill && card->targetBlock) {
        const std::string& name = card->useSkill->Skill->Data().NameID;
        BattleUnitInfo* on = card->targetBlock->OnUnit();
        (void)state;
        return "(" + (name.empty() ? std::to_string(card->useSkill->Skill->skillID) : name) + ") ->  (" +
               std::to_string(card->targetBlock->ID) + ") " +
               (on ? "에 잇는 (" + UnitName(on) + ") 에게 스킬 사용" : std::string("에 스킬 사용")) +
               ", 점수 : " + Point(command.PriorityPoint());
    }
    return "";
}

namespace {
const char* KindName(CommandType type) {
    switch (type) {
        case CommandType::UnitAttack:
            return "UnitAttack";
        case CommandType::UnitCharmAttack:
            return "UnitCharmAttack";
        case CommandType::UserSkill:
            return "UserSkill";
        case CommandType::UnitMove:
            return "UnitMove";
        case CommandType::Wait:
            return "Wait";
        case CommandType::TurnEnd:
            return "TurnEnd";
    }
    return "";
}
}  // namespace

void BattleAIController::ShowTestBestSkillCommand(CardSkillInfo& cardSkill, bool testAllShow) {
    // Draws nothing unless the caller asks for it and an overlay is attached. It scores each
    // target block with the same function the real card search uses, so the numbers shown are the
    // ones the AI compares.
    if (!testAllShow || !Overlay || !cardSkill.Skill || !battleInfo) return;
    const auto blocks = GameLogic_Common::GetSkillTargetBlock(
        *cardSkill.Skill, battleInfo->Data->CurrentTeamIndex, *battleInfo);
    if (!blocks) return;
    int32_t index = 0;
    for (BattleBlockInfo* block : *blocks)
        Overlay->ShowSkillBlockPoint(index++, AIUserSkillCommand::GetPriorityPoint(*this, *cardSkill.Skill, *block), block->ID);
}

BattleAIController::BattleAIController(IBattleAIClient& client, int32_t seed)
    : Random(seed), client_(client) {}

void BattleAIController::SetEnemyAiData(const IBattleTables& tables, int32_t enemyAiID) {
    auto set = tables.GetAiSetData(enemyAiID);
    // An unknown id is logged and the set loaded before stays in use, so a failed call doesn't
    // leave the side without weights it already had.
    if (!set) {
        base::WriteLog(base::LogLevel::Error,
                       "[SetAiId] enemyAiData is null, aiId : " + std::to_string(enemyAiID));
        return;
    }
    enemyAiDataDictionary = std::move(set);
}

void BattleAIController::SetMyAiData(const IBattleTables& tables, int32_t myAiID) {
    auto set = tables.GetAiSetData(myAiID);
    if (!set) {
        base::WriteLog(base::LogLevel::Error, "[SetAiId] myAiData is null, aiId : " + std::to_string(myAiID));
        return;
    }
    myAiDataDictionary = std::move(set);
}

const AiUtil::AiDataDictionary* BattleAIController::CurrentAiDataDictionary() const {
    // The set follows the turn, not the unit being scored, so a target's own effects are also
    // weighed with the set of the side that is acting. The raw pointer stays good only while that
    // set is kept.
    const auto& set = client_.IsMyTurn() ? myAiDataDictionary : enemyAiDataDictionary;
    return set ? &set->AiDataDictionary : nullptr;
}

float BattleAIController::V(AiMagicNumber number) const {
    return AiUtil::GetAIValue(CurrentAiDataDictionary(), *battleInfo, number);
}

const std::shared_ptr<AITurnEndCommand>& BattleAIController::TurnEndCommand() {
    // Made on first use and then shared by every turn end, so it must not carry anything that
    // belongs to one turn.
    if (!turnEndCommand) turnEndCommand = std::make_shared<AITurnEndCommand>();
    return turnEndCommand;
}

void BattleAIController::AiStart() {
    cantUseSkillIds.clear();
    doCommandList.clear();
    // The lists are emptied before this test, so a stopped AI doesn't keep commands from an
    // earlier start.
    if (aiStopValue || client_.SingleModeOn()) return;
    if (!customCommand.empty()) {
        // The command is copied out before pop_front, because a reference to the front element
        // would dangle after it. One queued command is used per start, and the normal search
        // follows it in the same call.
        auto command = customCommand.front();
        customCommand.pop_front();
        DoAiCommand(command);
    }
    AiNextAction();
}

// Runs one step of the AI. It fires the skills marked for turn value 1, searches, and carries out
// what was found. It then returns without looping, so the next step needs a new call. When the
// turn is over or nothing was found, it goes on to AiEndAaction.
void BattleAIController::AiNextAction() {
    if (!battleInfo || !battleInfo->Data) return;
    if (!client_.IsAiPlayingC() || !client_.IsAiPlaying()) return;
    // A step is dropped while the team whose turn it is differs from the one the client reports as
    // animated, so the AI doesn't act for a side the client isn't yet showing.
    if (battleInfo->Data->CurrentTeamIndex != client_.AnimatedTeamIndex()) return;
    cantUseSkillIds.clear();
    doCommandList.clear();
    if (client_.IsGameEnd() || client_.IsEndReportSent()) return;
    AllUnitSkillActive(AiSkillTimingCon::Turn, 1);
    // The skills above may have ended the battle, so the end is tested again before the search.
    if (client_.IsGameEnd()) return;
    if (!client_.IsTurnEndState(true)) {
        SetAiCommands();
        if (!doCommandList.empty()) {
            // The list is copied: a command's reply may start the next step.
            const auto commands = doCommandList;
            const BattleInfo* readFrom = battleInfo;
            for (const auto& command : commands) {
                // An undone request replaced the state: the rest of the list names its old records.
                if (battleInfo != readFrom) break;
                DoAiCommand(command);
            }
            return;
        }
    }
    AiEndAaction();
}

void BattleAIController::AiEndAaction() {
    // The order matters: conditional unit skills first, then those marked for turn value 2, and
    // the turn end last, since after it the side can no longer act. The game end is tested between
    // the stages because a skill can finish the battle.
    AIUnitSkillCheckAndUse();
    if (client_.IsGameEnd()) return;
    AllUnitSkillActive(AiSkillTimingCon::Turn, 2);
    if (client_.IsGameEnd()) return;
    DoAiCommand(TurnEndCommand());
}

void BattleAIController::SetAiCommands() {
    Simulation = true;
    const int32_t ap = client_.CurrentActionPoint();
    const bool log = AiLogOn();
    if (log) {
        AiLog("---------------------------");
        AiLog("현재 액션 포인트 : " + std::to_string(ap) + ", AI 계산 시작");
        if (Overlay) Overlay->ResetBlockPoint();
    }
    // Removing a debuff is tried before removing a buff, and either one is taken without comparing
    // its point with attacks or other cards. It fills the step alone. The early return leaves
    // Simulation raised, and DoAiCommand lowers it before casting.
    std::shared_ptr<AICommand> cleanse = GetAiSkillCommand(AiSkillType::DeleteDebuff, ap, nullptr);
    if (!cleanse) cleanse = GetAiSkillCommand(AiSkillType::DeleteBuff, ap, nullptr);
    if (cleanse) {
        doCommandList.push_back(cleanse);
        return;
    }
    // Conditional unit skills are fired before the search, so the points below are worked out on
    // the board those skills leave behind.
    AIUnitSkillCheckAndUse();
    // The braces evaluate left to right, so the unit search runs first and its random draws come
    // before the one between the two finalists. Either entry may be null; GetBestCommand skips it.
    std::vector<std::shared_ptr<AICommand>> pair{GetBestUnitCommand(), GetBestNormalSkillCommand()};
    auto best = AiUtil::GetBestCommand(pair, Random, true);
    // Ending the turn while nothing is in reach only waits for the turn limit: a unit that can
    // get nearer its enemies takes its best such move, whatever its point.
    if (!best) best = closeInMove_;
    // Dropped after use, so a move found on this board can't be picked up in a later step.
    closeInMove_.reset();
    if (best) doCommandList.push_back(best);
    if (log) {
        AiLog("AI 계산 끝");
        if (best) {
            AiLog(std::string("[BestCommand][") + KindName(best->CommandType()) + "] : " + Describe(*best));
            if (Overlay) Overlay->ShowFinBlockPoint(best.get());
        }
    }
    if (!doCommandList.empty()) AddCommand();
    Simulation = false;
}

// A buff cast before the attack, when it leaves the attack at least one action point.
void BattleAIController::AddCommand() {
    // The list must not be empty here. The raw pointer survives the insert below, because
    // inserting moves the shared pointers and not the command itself.
    auto* attack = dynamic_cast<AIAttackCommand*>(doCommandList.front().get());
    if (!attack || !attack->commandUnit) return;
    auto buff = GetAiBuffSkillCommand(*attack, *attack->commandUnit);
    // The comparison is strict: with 3 action points a buff costing 2 goes in and one costing 3
    // does not. The buff is put in front so that it takes effect before the blow it is meant for.
    if (buff && buff->UseAP() < client_.CurrentActionPoint()) doCommandList.insert(doCommandList.begin(), buff);
}

std::shared_ptr<AIUserSkillCommand> BattleAIController::GetAiBuffSkillCommand(const AIAttackCommand& attack,
                                                                              BattleUnitInfo& attacker) {
    // The buff is aimed at the block the attacker stands on now, since it is cast before the
    // attack command moves the unit.
    BattleBlockInfo* at = battleInfo->GetBlockInfo(attacker.CurrentInfo->Pos());
    return GetAiSkillCommand(AiSkillType::AttackBuff, client_.CurrentActionPoint() - attack.UseAP(), at);
}

BattleBlockInfo* BattleAIController::GetFrontLineBlock(TeamIndex side) const {
    // Returns the first block in list order that holds a living unit of the other side, so the
    // front depends on the order of the block list. Note that the side passed in is the one
    // looking, while GetFrontLineNumber takes the side being looked for.
    for (const auto& block : battleInfo->Data->BlockList())
        if (Alive(block->OnUnit()) && block->OnUnit()->CurrentInfo->TeamIndex != side) return block.get();
    return nullptr;
}

bool BattleAIController::CheckAiSkillType(BattleUnitInfo* unit, AiSkillType skillType) {
    // An empty block fails here, so the cards found by GetAiSkillCommand are always aimed at a
    // unit.
    if (!unit || !unit->CurrentInfo) return false;
    switch (skillType) {
        case AiSkillType::Attack:
        case AiSkillType::AttackBuff:
            return true;
        case AiSkillType::Recover:
            // The card is worth using only below the rate: with a rate of 0.5, a unit at 0.4
            // qualifies and one at exactly 0.5 does not.
            return V(AiMagicNumber::Recover_Card_Using_Hp_Rate) > HpFraction(*unit);
        case AiSkillType::Shield:
            return V(AiMagicNumber::Recover_Card_Using_Hp_Rate) > HpFraction(*unit) &&
                   !unit->CurrentInfo->ContainsAbStates(SK::AddOption::Shield);
        case AiSkillType::DeleteDebuff:
            return HpFraction(*unit) < V(AiMagicNumber::Remove_Card_Using_Hp_Rate) && HasDebuff(*unit);
        case AiSkillType::DeleteBuff:
            // The random number is drawn before the buff is looked for, so every unit tested uses
            // one draw whether or not it has a buff. Swapping the two tests would change the
            // sequence of later draws.
            return Random.NextDouble() > AiDeleteBuffPercent && HasBuff(*unit);
        default:
            return false;
    }
}

std::shared_ptr<AIUserSkillCommand> BattleAIController::GetAiSkillCommand(AiSkillType skillType,
                                                                          int32_t restAP,
                                                                          BattleBlockInfo* targetBlock) {
    // Returns the first card and block that pass all tests, in the order of the card and block
    // lists, without ranking them. The command carries point 0 because its callers use it
    // directly. Null means no card fits the type and the action points.
    BattleInfo& state = *battleInfo;
    GameData& data = *state.Data;
    const int32_t active = state.GetExistActiveUnitCount();
    const SK::AddOption deleteDebuff[] = {SK::AddOption::DeleteDebuff};
    for (const auto& [id, cardPtr] : data.CardSkills) {
        CardSkillInfo* card = cardPtr.get();
        if (!card || card->IsDelete() || !card->Skill) continue;
        const SkillCommonData& skill = *card->Skill;
        // These ids belong to cards already cast in this step. AiStart and AiNextAction empty the
        // list, so a card is held back only until the next step.
        if (std::find(cantUseSkillIds.begin(), cantUseSkillIds.end(), skill.skillID) != cantUseSkillIds.end())
            continue;
        if (card->TeamIndex != data.CurrentTeamIndex || skill.SkillAP() > restAP) continue;
        if (!ContainsAiSkillType(skill.Data().AISkillType, skillType)) continue;
        const bool deletesDebuff =
            GameLogic_Common::IsAddOptionState(skill.groupCommonData.get(), deleteDebuff);
        for (const auto& blockPtr : data.BlockList()) {
            BattleBlockInfo& block = *blockPtr;
            if (!CheckAiSkillType(block.OnUnit(), skillType)) continue;
            if (!GameLogic_Common::IsUseSkillMarking(skill.SelectType(), card->TeamIndex, block, skill,
                                                     state))
                continue;
            if (targetBlock && &block != targetBlock) continue;
            // When the client asks for this check, a card that removes debuffs is not spent on a
            // unit that has none.
            if (client_.DebuffSkillCheck() && deletesDebuff && block.OnUnit() && !HasDebuff(*block.OnUnit()))
                continue;
            // With no active unit the card is barred as soon as it is chosen, without waiting for
            // DoAiCommand to add its id.
            if (active == 0) cantUseSkillIds.push_back(skill.skillID);
            return AIUserSkillCommand::MakeCommand(card, &block, 0);
        }
    }
    return nullptr;
}

std::shared_ptr<AICommand> BattleAIController::GetBestUnitCommand() {
    BattleInfo& state = *battleInfo;
    std::vector<std::shared_ptr<AICommand>> found;
    // Rebuilt by each search. Of the moves marked as closing in, the one with the highest point is
    // kept apart, because GetBestCommand drops points below zero. With two such moves at -4 and
    // -1.5 the search returns null, and SetAiCommands falls back on the -1.5 one.
    closeInMove_.reset();
    for (const auto& unit : state.Data->UnitList()) {
        if (!Alive(unit.get()) || unit->CurrentInfo->TeamIndex != state.Data->CurrentTeamIndex) continue;
        if (state.IsFinishAction(*unit)) continue;
        auto command = GetBestUnitCommand(*unit, false);
        if (!command) continue;
        const auto* move = dynamic_cast<const AIMoveCommand*>(command.get());
        if (move && move->closesIn &&
            (!closeInMove_ || command->PriorityPoint() > closeInMove_->PriorityPoint()))
            closeInMove_ = command;
        found.push_back(command);
    }
    return AiUtil::GetBestCommand(found, Random, true);
}

float BattleAIController::NearestEnemyDistance(const BattleUnitInfo& unit,
                                               const BattleBlockInfo& from) const {
    // The result is the squared distance, which is enough for comparing two blocks and saves the
    // root. An offset of 3 and 4 gives 25. Without a living enemy it stays at the largest float,
    // so don't mix it with plain distances.
    float nearest = std::numeric_limits<float>::max();
    for (const auto& block : battleInfo->Data->BlockList()) {
        const BattleUnitInfo* on = block->OnUnit();
        if (!Alive(on) || on->CurrentInfo->TeamIndex == unit.CurrentInfo->TeamIndex) continue;
        const float dx = block->Pos.first - from.Pos.first;
        const float dz = block->Pos.second - from.Pos.second;
        nearest = std::min(nearest, dx * dx + dz * dz);
    }
    return nearest;
}

std::shared_ptr<AICommand> BattleAIController::GetBestUnitCommand(BattleUnitInfo& unit, bool testAllShow) {
    const bool log = AiLogOn();
    const bool show = testAllShow && Overlay && log;
    int32_t shown = 0;
    BattleInfo& state = *battleInfo;
    const UnitCommonInfo& info = *unit.CurrentInfo;
    BattleBlockInfo* own = state.GetBlockInfo(info.Pos());
    // Each candidate block is scored once as a plain move and once for every enemy that could be
    // attacked from it. The unit's own block is added last and counts as a place to attack from,
    // not as a move.
    std::vector<BattleBlockInfo*> candidates;
    if (info.MoveCount() > 0 && !info.IsCantMoveState()) candidates = state.GetMovableBlock(unit, true);
    if (own) candidates.push_back(own);
    const bool canAttack = !info.IsCantAttackState();
    std::size_t reach = 0;
    // Counts the attackable blocks over all candidates. Only whether the sum is zero matters
    // later: zero means that no move this turn leads to an attack.
    if (canAttack)
        for (BattleBlockInfo* block : candidates) reach += state.GetAttackBlock(unit, block, true).size();

    // Without a target in reach the unit is drawn toward the enemy front line by its formation
    // row's no-target rate (whatever the formation switch says).
    BattleBlockInfo* front = GetFrontLineBlock(info.TeamIndex);
    const AiFormationData* row = reach == 0 && front ? FormationRow(unit) : nullptr;
    // Out of reach, only a move that brings the unit nearer an enemy can lead to an attack: the
    // others are left out, or the safety and line weights keep the side shuffling out of reach
    // until the turn limit.
    const bool closeIn = reach == 0 && canAttack && own && front;
    const float startDistance = closeIn ? NearestEnemyDistance(unit, *own) : 0;

    float best = kLowest;
    BattleBlockInfo* bestBlock = nullptr;
    BattleUnitInfo* target = nullptr;
    for (BattleBlockInfo* block : candidates) {
        float s = 0;
        // Both values are squared distances to the nearest enemy. From a start of 9, a block at 4
        // is kept, while blocks at 9 or more are dropped, so a sideways step doesn't count as
        // closing in.
        if (closeIn && block != own && NearestEnemyDistance(unit, *block) >= startDistance) continue;
        if (block != own) {
            s = AIMoveCommand::GetPriorityPoint(*this, unit, *block);
            if (row) {
                const float dx = block->Pos.first - front->Pos.first;
                const float dz = block->Pos.second - front->Pos.second;
                const float distance = std::sqrt(dx * dx + dz * dz);
                // The rate is looked up by whole steps short of the front. An offset of 3 and 4
                // gives distance 5 and index 4, a neighbour at distance 1 gives index 0, and a
                // diagonal one at 1.41 is also floored to 0.
                s += row->GetNoTargetRate(static_cast<int32_t>(std::floor(std::fabs(distance) - 1.0f)));
            }
            if (log) AiLog("[UnitMove] " + Describe(*AIMoveCommand::MakeCommand(&unit, block, s)));
            if (show) Overlay->ShowMoveBlockPoint(shown++, s, block->ID);
            // The comparison is strict, so of equal points the one met first stays. Clearing the
            // target matters: a move that beats an earlier attack must not be returned as that
            // attack.
            if (s > best) {
                best = s;
                bestBlock = block;
                target = nullptr;
            }
        }
        if (!canAttack) continue;
        for (BattleBlockInfo* attackBlock : state.GetAttackBlock(unit, block, true)) {
            BattleUnitInfo* victim = attackBlock->OnUnit();
            if (!Alive(victim) || victim->CurrentInfo->TeamIndex == info.TeamIndex) continue;
            // The move's point is handed on as the base of the attack's point. For the unit's own
            // block it is 0, so attacking from where it stands earns and loses nothing for moving.
            const float point = AIAttackCommand::GetPriorityPoint(*this, unit, *block, *victim, s);
            if (log)
                AiLog("[UnitAttack] " + Describe(*AIAttackCommand::MakeCommand(&unit, victim, block, point)));
            if (show) Overlay->ShowAtkBlockPoint(shown++, point, attackBlock->ID, block->ID, attackBlock->ID);
            if (point > best) {
                best = point;
                bestBlock = block;
                target = victim;
            }
        }
    }
    std::shared_ptr<AICommand> result;
    if (target)
        result = AIAttackCommand::MakeCommand(&unit, target, bestBlock, best);
    else if (bestBlock && bestBlock != own) {
        // Staying put without a target is no command, so the own block gives null here. The mark
        // on the move lets the caller keep it even when its point is negative.
        auto move = AIMoveCommand::MakeCommand(&unit, bestBlock, best);
        move->closesIn = closeIn;
        result = std::move(move);
    }
    if (show && result) Overlay->ShowFinBlockPoint(result.get());
    return result;
}

std::shared_ptr<AICommand> BattleAIController::GetBestNormalSkillCommand() {
    BattleInfo& state = *battleInfo;
    GameData& data = *state.Data;
    const int32_t ap = client_.CurrentActionPoint();
    float best = -100;
    CardSkillInfo* bestCard = nullptr;
    BattleBlockInfo* bestBlock = nullptr;
    for (const auto& [id, cardPtr] : data.CardSkills) {
        CardSkillInfo* card = cardPtr.get();
        if (!card || card->IsDelete() || !card->Skill) continue;
        if (card->Skill->SkillAP() > ap || card->TeamIndex != data.CurrentTeamIndex) continue;
        const auto blocks = GameLogic_Common::GetSkillTargetBlock(*card->Skill, card->TeamIndex, state);
        if (!blocks) continue;
        for (BattleBlockInfo* block : *blocks) {
            const float point = AIUserSkillCommand::GetPriorityPoint(*this, *card->Skill, *block);
            if (AiLogOn())
                AiLog("[UserSkill] " + Describe(*AIUserSkillCommand::MakeCommand(card, block, point)));
            // Called after every scored block, before the next one is looked at.
            AiCommandResetAction();
            if (point > best) {
                best = point;
                bestCard = card;
                bestBlock = block;
            }
        }
    }
    // The search starts at -100, but only a point above 0 leads to a cast. If the best card scores
    // 0 or -3 the result is null, and the card is kept for a better board.
    if (bestCard && best > 0) return AIUserSkillCommand::MakeCommand(bestCard, bestBlock, best);
    return nullptr;
}

void BattleAIController::DoAiCommand(const std::shared_ptr<AICommand>& command) {
    // Lowered before anything else, even for a null command, so that what follows runs as real
    // play and not as a search.
    Simulation = false;
    if (!command || client_.IsGameEnd()) return;
    switch (command->CommandType()) {
        case BattleCommon::CommandType::UnitAttack: {
            auto* attack = dynamic_cast<AIAttackCommand*>(command.get());
            if (!attack || !attack->commandUnit || !attack->attackedUnit || !attack->moveBlock) return;
            // Ids, not records: the skill's reply may rebuild the records the command holds.
            const int32_t attacker = attack->commandUnit->OriginID;
            const int32_t target = attack->attackedUnit->OriginID;
            const int32_t moveBlock = attack->moveBlock->ID;
            // Skills marked for turn value 3 are cast here, just before the attack.
            // AIAttackCommand::GetPriorityPoint has already counted the point of that skill, so
            // the two conditions must stay in step.
            const bool cast = UnitSkillActive(AiSkillTimingCon::Turn, 3, *attack->commandUnit);
            // The attack was chosen on the board before that skill (or an earlier command of the
            // step): one that killed the target or the attacker leaves it naming a unit no longer
            // on the board. The AI chooses again on the board as it is; a unit skill's reply does
            // not start the AI's next step by itself.
            if (!Alive(battleInfo->GetUnitInfo(attacker)) || !Alive(battleInfo->GetUnitInfo(target))) {
                if (cast && !client_.IsGameEnd()) AiNextAction();
                return;
            }
            // The callback keeps only the attacker's id and this controller, so the controller
            // must outlive the attack's animation or reply.
            client_.SetAttackDrawAttackLine(attacker, target, moveBlock, [this, attacker] { AfterAttack(attacker); });
            return;
        }
        case BattleCommon::CommandType::UserSkill: {
            auto* skill = dynamic_cast<AIUserSkillCommand*>(command.get());
            if (!skill || !skill->useSkill || !skill->targetBlock) return;
            // Noted before the client is called, because the reply may already start a search that
            // must not choose this card again.
            if (skill->useSkill->Skill) cantUseSkillIds.push_back(skill->useSkill->Skill->skillID);
            client_.SetCardSkill(skill->useSkill->OriginID, skill->targetBlock->ID);
            return;
        }
        case BattleCommon::CommandType::UnitMove: {
            auto* move = dynamic_cast<AIMoveCommand*>(command.get());
            if (!move || !move->moveUnit || !move->moveBlock) return;
            client_.SetMove(move->moveUnit->OriginID, move->moveBlock->ID, true);
            return;
        }
        case BattleCommon::CommandType::TurnEnd:
            if (dynamic_cast<AITurnEndCommand*>(command.get())) client_.SetTurnEnd();
            return;
        default:
            return;
    }
}

void BattleAIController::AfterAttack(int32_t attackerID) {
    if (client_.IsGameEnd() || !battleInfo->Data) return;
    BattleUnitInfo* unit = battleInfo->GetUnitInfo(attackerID);
    // The unit is looked up again by id, since the attack may have removed it or replaced its
    // record.
    if (!unit) return;
    UnitSkillActive(AiSkillTimingCon::Turn, 4, *unit);
    const SkillData* row = UnitSkillRow(*unit);
    // Skills for turn value 4 are cast right after the attack in any case, while those for value 5
    // also need an action point left. UnitSkillActive compares the value exactly, so a row holding
    // 5 is not touched by the first call.
    if (row && row->AISkillTimingConValue == 5 && client_.CurrentActionPoint() > 0)
        UnitSkillActive(AiSkillTimingCon::Turn, 5, *unit);
}

bool BattleAIController::UnitSkillActive(AiSkillTimingCon timingCon, int32_t timingValue,
                                         BattleUnitInfo& unit) {
    // Asks the client for the cast only if the skill is ready, the unit is alive and not barred by
    // a state, and both the condition and its value match. The result tells DoAiCommand whether a
    // skill ran. The field read here shares its name with this method.
    if (client_.IsGameEnd() || !unit.CurrentInfo || !unit.CurrentInfo->UnitSkillActive) return false;
    if (unit.CurrentInfo->IsCantUnitSkillActiveAbstate() || unit.IsDie()) return false;
    const SkillData* row = UnitSkillRow(unit);
    if (!row || row->AISkillTimingCon != static_cast<int32_t>(timingCon) ||
        row->AISkillTimingConValue != timingValue)
        return false;
    client_.SetUnitSkill(unit.OriginID, true);
    return true;
}

namespace {
std::vector<BattleUnitInfo*> ByTimingOrder(std::vector<BattleUnitInfo*> units) {
    // A unit without a skill row sorts as order 0, and units of equal order keep their places.
    // Orders 2, none and 1 come out as none, 1, 2. The list is taken by value, so the caller's own
    // is left as it was.
    std::stable_sort(units.begin(), units.end(), [](BattleUnitInfo* a, BattleUnitInfo* b) {
        const SkillData* ra = UnitSkillRow(*a);
        const SkillData* rb = UnitSkillRow(*b);
        return (ra ? ra->AISkillTimingOrder : 0) < (rb ? rb->AISkillTimingOrder : 0);
    });
    return units;
}
}  // namespace

void BattleAIController::AllUnitSkillActive(AiSkillTimingCon timingCon, int32_t timingValue) {
    // Origin ids: a skill's reply may rebuild the records the AI holds.
    std::vector<int32_t> ids;
    for (BattleUnitInfo* unit : ByTimingOrder(battleInfo->GetUnits(battleInfo->Data->CurrentTeamIndex)))
        ids.push_back(unit->OriginID);
    for (int32_t id : ids)
        if (BattleUnitInfo* unit = battleInfo->GetUnitInfo(id))
            UnitSkillActive(timingCon, timingValue, *unit);
}

void BattleAIController::AIUnitSkillCheckAndUse() {
    std::vector<BattleUnitInfo*> ready;
    for (const auto& unit : battleInfo->Data->UnitList())
        if (Alive(unit.get()) && unit->CurrentInfo->TeamIndex == battleInfo->Data->CurrentTeamIndex &&
            unit->CurrentInfo->UnitSkillActive)
            ready.push_back(unit.get());
    std::vector<int32_t> ids;
    for (BattleUnitInfo* unit : ByTimingOrder(ready)) ids.push_back(unit->OriginID);
    for (int32_t id : ids) {
        if (client_.IsGameEnd()) return;
        BattleUnitInfo* unit = battleInfo->GetUnitInfo(id);
        // Readiness was tested when the list was built, but an earlier skill in this loop may have
        // killed, barred or spent this unit, so it is tested again on the fresh record.
        if (!Alive(unit) || !unit->CurrentInfo->UnitSkillActive ||
            unit->CurrentInfo->IsCantUnitSkillActiveAbstate())
            continue;
        const SkillData* row = UnitSkillRow(*unit);
        // Skills bound to a moment of the turn are left to AllUnitSkillActive, DoAiCommand and
        // AfterAttack. Without this line they could fire here as well.
        if (!row || row->AISkillTimingCon == static_cast<int32_t>(AiSkillTimingCon::Turn)) continue;
        bool use = false;
        // The condition is read just before the cast, so the result of one unit's skill counts for
        // the next unit in order.
        AICommand::SkillTimingConAndValueCheck(*battleInfo, *unit, use);
        if (use) client_.SetUnitSkill(unit->OriginID, true);
    }
}

// ---- points ----

bool AiUtil::IsLiveBuffBlock(const BattleBlockInfo* block) {
    return block && block->IsBuffBlock() && block->IsBuffBlockActive();
}

float AiUtil::GetAIValue(const AiDataDictionary* set, BattleInfo& state, AiMagicNumber number) {
    // Without a set each weight is 0 and an error is logged, so the search still runs, but the
    // terms built on these weights vanish.
    if (!set) {
        base::WriteLog(base::LogLevel::Error, "[GetAIValue] AiSetDatas is null");
        return 0;
    }
    return set->GetAIValue(state, number);
}

// The weights are looked up only for a block they apply to.
float CharmAiCommandFunc::GetBlockPriority_BuffBlock(const AiUtil::AiDataDictionary* set, BattleInfo& state,
                                                     const BattleBlockInfo* block, bool isMy, bool isOn) {
    if (!AiUtil::IsLiveBuffBlock(block)) return 0;
    const float x = AiUtil::GetAIValue(set, state, AiMagicNumber::Mn_Value_On_Buffblock);
    // Gaining the block is good for the own side and losing it is bad, and the reverse holds for
    // the enemy. With a weight of 5, a unit that steps from one live buff block to another gets 5
    // - 5 = 0.
    return isMy == isOn ? x : -x;
}

float CharmAiCommandFunc::GetBlockPriority_MagneticField(const AiUtil::AiDataDictionary* set, BattleInfo& state,
                                                         const BattleBlockInfo* block, bool isOn) {
    if (!block || !block->HasMagneticField()) return 0;
    const float v = AiUtil::GetAIValue(set, state, AiMagicNumber::Mn_Value_On_Magneticblock);
    // The sign is the opposite of a buff block: stepping onto the field costs the weight and
    // leaving it earns the weight.
    return isOn ? -v : v;
}

float AiCommandFunc::GetBlockPriority_BuffBlock(const BattleAIController& ai, const BattleBlockInfo* block,
                                                bool isMy, bool isOn) {
    return CharmAiCommandFunc::GetBlockPriority_BuffBlock(ai.CurrentAiDataDictionary(), *ai.battleInfo, block,
                                                          isMy, isOn);
}

float AiCommandFunc::GetBlockPriority_MagneticField(const BattleAIController& ai, const BattleBlockInfo* block,
                                                    bool isOn) {
    return CharmAiCommandFunc::GetBlockPriority_MagneticField(ai.CurrentAiDataDictionary(), *ai.battleInfo, block,
                                                              isOn);
}

float AICommand::GetUnitSkillConditionStfAiValue(const AiUtil::AiDataDictionary* set, BattleInfo& state,
                                                 const BattleUnitInfo& unit, SK::ActionType type) {
    const auto* skill = unit.CurrentInfo ? unit.CurrentInfo->UnitSkill.get() : nullptr;
    // Returns a rate, not a point, and callers add the point times this rate. A point of 10 with a
    // rate of 0.2 becomes 12, and -10 becomes -12. A unit whose skill counts another action gives
    // 0 and changes nothing.
    if (!skill || skill->ActionType() != type) return 0;
    return AiUtil::GetAIValue(set, state, AiMagicNumber::SkillCondition_Satisfied_Rate);
}

float AIAttackCommand::GetAttackDistancePriorityPoint(const AiUtil::AiDataDictionary* set, BattleInfo& state,
                                                      const BattleBlockInfo& target,
                                                      const BattleBlockInfo& move) {
    int32_t d = 0;
    // Only blocks on one line get a distance bonus, and it grows with each step beyond the first.
    // With equal X and Z of 6 and 3 the distance is 3 and the weight counts twice; a neighbour
    // gets 0.
    if (target.X == move.X)
        d = std::abs(target.Z - move.Z);
    else if (target.Z == move.Z)
        d = std::abs(target.X - move.X);
    else
        return 0;
    return AiUtil::GetAIValue(set, state, AiMagicNumber::Attack_Range_AddValue) * static_cast<float>(d - 1);
}

float AiCommandFunc::GetUnitAbstatePrioirty(const BattleAIController& ai, BattleUnitInfo& unit,
                                            BattleBlockInfo* block, SK::AddOption option) {
    if (!block) return 0;
    // Sums what the unit's states with this option would do at the given block. The last argument
    // is 0 action points, so a state's group is not divided by a cost as a card's is.
    float sum = 0;
    for (UnitAbStateInfo* ab : unit.CurrentInfo->GetAbStates(option)) {
        if (!ab || !ab->Data) continue;
        if (ab->Data->addOptionAbStateGroup)
            sum += AIUserSkillCommand::GetGroupPriorityPoint(ai, *ab->Data->addOptionAbStateGroup, *block, 0);
        else
            sum += AIUserSkillCommand::GetUnitPriortiyPoint(
                ai, block, block->OnUnit(), *ai.battleInfo->GetBlockInfo(unit.CurrentInfo->Pos()), *ab->Data, 1,
                0);
    }
    return sum;
}

float AIMoveCommand::GetPriorityPoint(const BattleAIController& ai, BattleUnitInfo& unit, BattleBlockInfo& block) {
    BattleInfo& state = *ai.battleInfo;
    const auto* set = ai.CurrentAiDataDictionary();
    BattleBlockInfo* current = state.GetBlockInfo(unit.CurrentInfo->Pos());
    const auto reach = state.GetAttackBlock(unit, &block, true);
    float s = 0;
    // A neighbouring ally adds its value. An enemy or an empty block costs its value only if the
    // unit can't attack it from here. With weights of 2 for an ally and 1 for an empty block, one
    // ally, one enemy in reach and two empty blocks out of reach give 2 - 0 - 2 = 0.
    if (const auto* near = state.Data->GetNearBlocks(block.ID)) {
        for (BattleBlockInfo* n : *near) {
            const bool inReach = std::find(reach.begin(), reach.end(), n) != reach.end();
            BattleUnitInfo* on = n->OnUnit();
            if (Alive(on) && on->CurrentInfo->TeamIndex == unit.CurrentInfo->TeamIndex)
                s += ai.V(AiMagicNumber::Mn_Safevalue_Near_Friendly);
            else if (Alive(on)) {
                if (!inReach) s -= ai.V(AiMagicNumber::Mn_Safevalue_Near_Enemy);
            } else if (!inReach) {
                s -= ai.V(AiMagicNumber::Mn_Safevalue_Near_Blank);
            }
        }
    }
    if (&block != current) {
        s += AiCommandFunc::GetBlockPriority_BuffBlock(ai, &block, true, true) +
             AiCommandFunc::GetBlockPriority_BuffBlock(ai, current, true, false) +
             AiCommandFunc::GetBlockPriority_MagneticField(ai, &block, true) +
             AiCommandFunc::GetBlockPriority_MagneticField(ai, current, false);
        // The rate scales the neighbour and block terms only. The formation term is added later,
        // so it isn't enlarged by a skill that counts moves.
        s += s * GetUnitSkillConditionStfAiValue(set, state, unit, SK::ActionType::Total_nNum_Move);
    }
    if (ai.FormationDataUse)
        if (const AiFormationData* row = ai.FormationRow(unit)) {
            const TeamIndex side = unit.CurrentInfo->TeamIndex;
            s += GetFormationPoint(state, row, side, side == ai.Client().PlayerTeamIndex(), block.ID);
            // With formations on, the result is a gain over staying: a block worth 8 against a
            // present block worth 5 gives 3. The present block is scored by the separate function,
            // which has no terms for stepping on or off a block.
            if (&block != current && current) s -= GetPriorityPointSameBlock(ai, unit, *current);
        }
    return s;
}

float AIMoveCommand::GetPriorityPointSameBlock(const BattleAIController& ai, BattleUnitInfo& unit,
                                               BattleBlockInfo& block) {
    // Scores the block the unit already stands on, for GetPriorityPoint to subtract. Here a
    // neighbouring enemy costs its value even when it is in reach; only an empty block is let off
    // for being attackable.
    BattleInfo& state = *ai.battleInfo;
    const auto reach = state.GetAttackBlock(unit, &block, true);
    float s = 0;
    if (const auto* near = state.Data->GetNearBlocks(block.ID)) {
        for (BattleBlockInfo* n : *near) {
            BattleUnitInfo* on = n->OnUnit();
            if (Alive(on) && on->CurrentInfo->TeamIndex == unit.CurrentInfo->TeamIndex)
                s += ai.V(AiMagicNumber::Mn_Safevalue_Near_Friendly);
            else if (Alive(on))
                s -= ai.V(AiMagicNumber::Mn_Safevalue_Near_Enemy);
            else if (std::find(reach.begin(), reach.end(), n) == reach.end())
                s -= ai.V(AiMagicNumber::Mn_Safevalue_Near_Blank);
        }
    }
    if (ai.FormationDataUse)
        if (const AiFormationData* row = ai.FormationRow(unit)) {
            const TeamIndex side = unit.CurrentInfo->TeamIndex;
            s += GetFormationPoint(state, row, side, side == ai.Client().PlayerTeamIndex(), block.ID);
        }
    return s;
}

int32_t AICommand::GetBlockLineNumber(const BattleInfo& state, int32_t blockID) {
    const int32_t perLine = state.MapData.BlockCountZ;
    return perLine > 0 ? (blockID - 1) / perLine : 0;
}

int32_t AICommand::GetCompareBlockLineNumber(const BattleInfo& state, int32_t standardID, int32_t compareID,
                                             bool reverse) {
    const int32_t standard = GetBlockLineNumber(state, standardID);
    const int32_t compare = GetBlockLineNumber(state, compareID);
    return reverse ? compare - standard : standard - compare;
}

int32_t AICommand::GetFrontLineNumber(const BattleInfo& state, TeamIndex side) {
    for (const auto& block : state.Data->BlockList())
        if (Alive(block->OnUnit()) && block->OnUnit()->CurrentInfo->TeamIndex == side) return block->ID;
    // No living unit gives 0, which is not a block id. Callers pass it on to the line calculation
    // instead of testing for it.
    return 0;
}

int32_t AICommand::GetAdvValue(const BattleInfo& state, TeamIndex side) {
    int32_t advantage = 0;
    // Living units of the side count 1 and living units of the other side -1, so four against two
    // gives 2. Dead units don't count.
    for (const auto& unit : state.Data->UnitList())
        if (Alive(unit.get())) advantage += unit->CurrentInfo->TeamIndex == side ? 1 : -1;
    return advantage;
}

// The enemy side measures its lines from the opposite front the other way up.
float AIMoveCommand::GetFormationPoint(const BattleInfo& state, const AiFormationData* row, TeamIndex side,
                                       bool isPlayerSide, int32_t blockID) {
    if (!row) return 0;
    const int32_t front = GetFrontLineNumber(state, GameLogic_Common::GetReverseTeamIndex(side));
    const int32_t d = GetCompareBlockLineNumber(state, front, blockID, isPlayerSide);
    // The two rates are multiplied, so a rate of 0 in either removes the formation's influence
    // altogether.
    return row->GetMoveRate(d) * row->GetAdvRate(GetAdvValue(state, side));
}

const AiFormationData* BattleAIController::FormationRow(const BattleUnitInfo& unit) const {
    if (!unit.CurrentInfo || !battleInfo || !battleInfo->Data || !battleInfo->Data->Context ||
        !battleInfo->Data->Context->Tables)
        return nullptr;
    const UnitJobType job = unit.CurrentInfo->UnitData.JobType;
    auto it = formationRows_.find(job);
    if (it == formationRows_.end())
        it = formationRows_.emplace(job, battleInfo->Data->Context->Tables->GetAiFormationData(job)).first;
    return it->second.get();
}

float AIAttackCommand::GetAttackPriorityPoint(const BattleAIController& ai, BattleUnitInfo& target,
                                              BattleUnitInfo& attacker, bool counter, float s0) {
    BattleInfo& state = *ai.battleInfo;
    const UnitCommonInfo& t = *target.CurrentInfo;
    const UnitCommonInfo& a = *attacker.CurrentInfo;
    // The kill test of the exchange itself: a shield takes the blow, so a shielded target
    // survives it and its group terms still count.
    const float dealtDamage =
        static_cast<float>(GameLogic_Common::GetReduceHP_AICheck(target, a.Stat().AP(), false));
    float hp = static_cast<float>(t.Stat().HP());
    // Adding the damage back makes the test fail for a shielded target: with 30 HP and 40 damage,
    // 70 - 40 leaves 30 and there is no kill, while without a shield 30 - 40 is below zero.
    if (dealtDamage > 0 && t.ContainsAbStates(SK::AddOption::Shield)) hp += dealtDamage;
    const bool kill = hp - dealtDamage <= 0;
    float r = GetAttackPriorityPoint(ai.CurrentAiDataDictionary(), target, attacker, counter, s0, state);
    BattleBlockInfo* targetBlock = state.GetBlockInfo(t.Pos());
    BattleBlockInfo* attackerBlock = state.GetBlockInfo(a.Pos());
    r += AiCommandFunc::GetUnitAbstatePrioirty(ai, attacker, attackerBlock, SK::AddOption::AttackGroup);
    // After a kill only the exchange and the attacker's own group count, because the effects on
    // the struck target and its answering effects need a target that survives.
    if (kill) return r;
    r += AiCommandFunc::GetUnitAbstatePrioirty(ai, attacker, targetBlock, SK::AddOption::AttackGroup_AttackedTarget) +
         AiCommandFunc::GetUnitAbstatePrioirty(ai, attacker, targetBlock,
                                               SK::AddOption::AttackGroup_AttackedTarget_SelectUnitFix);
    if (counter) return r;
    // The target's own effects are worth something to the target, so their points are taken off
    // the attacker's.
    return r - AiCommandFunc::GetUnitAbstatePrioirty(ai, target, targetBlock, SK::AddOption::AttackedGroup) -
           AiCommandFunc::GetUnitAbstatePrioirty(ai, target, attackerBlock, SK::AddOption::AttackedGroup_AttackTarget);
}

float AIAttackCommand::GetPriorityPoint(const BattleAIController& ai, BattleUnitInfo& attacker,
                                        BattleBlockInfo& move, BattleUnitInfo& target, float s0) {
    BattleInfo& state = *ai.battleInfo;
    const auto* set = ai.CurrentAiDataDictionary();
    BattleBlockInfo* current = state.GetBlockInfo(attacker.CurrentInfo->Pos());
    BattleBlockInfo* targetBlock = state.GetBlockInfo(target.CurrentInfo->Pos());
    float q = 0;
    const SkillData* row = UnitSkillRow(attacker);
    // Adds the point of the skill that DoAiCommand will cast just before this attack. It is scored
    // on the present block because the cast comes before the move.
    if (attacker.CurrentInfo->UnitSkillActive && &move != targetBlock && row &&
        row->AISkillTimingCon == static_cast<int32_t>(AiSkillTimingCon::Turn) &&
        row->AISkillTimingConValue == 3 && current)
        q = AIUserSkillCommand::GetPriorityPoint(ai, *attacker.CurrentInfo->UnitSkill->Skill, *current);
    const int64_t damage =
        GameLogic_Common::GetReduceHP_AICheck(target, attacker.CurrentInfo->Stat().AP(), false);
    bool counter = false;
    // Only a survivor can strike back. With 50 HP and 50 damage nothing is left, so no counter is
    // looked for; otherwise the block moved to must be among those the target can attack.
    if (targetBlock && target.CurrentInfo->Stat().HP() - damage > 0) {
        const auto blocks =
            state.GetAttacPossiblekBlock(target, targetBlock, false, ai.Client().PlayerTeamIndex());
        counter = std::find(blocks.begin(), blocks.end(), &move) != blocks.end();
    }
    const float exchange = GetAttackPriorityPoint(ai, target, attacker, counter, s0);
    const float distance = targetBlock ? GetAttackDistancePriorityPoint(set, state, *targetBlock, move) : 0;
    float r = q + exchange + distance;
    // A second blow repeats the exchange, but not the distance bonus or the skill cast beforehand.
    if (attacker.CurrentInfo->ContainsAbStates(SK::AddOption::AttackTwice)) r += exchange;
    if (&move != current)
        r += AiCommandFunc::GetBlockPriority_BuffBlock(ai, &move, true, true) +
             AiCommandFunc::GetBlockPriority_BuffBlock(ai, current, true, false) +
             AiCommandFunc::GetBlockPriority_MagneticField(ai, &move, true);
    r += r * GetUnitSkillConditionStfAiValue(set, state, attacker, SK::ActionType::Total_nNum_Attack);
    // The attacker's rate has already been applied, so this works on the raised value. From 10, a
    // rate of 0.2 gives 12, and a target rate of 0.5 then takes off 6, which leaves 6.
    r -= GetUnitSkillConditionStfAiValue(set, state, target, SK::ActionType::Total_nNum_Attacked) * r;
    if (ai.FormationDataUse)
        if (const AiFormationData* formation = ai.FormationRow(attacker)) {
            const TeamIndex side = attacker.CurrentInfo->TeamIndex;
            const int32_t front = GetFrontLineNumber(state, GameLogic_Common::GetReverseTeamIndex(side));
            const int32_t d =
                GetCompareBlockLineNumber(state, front, move.ID, side == ai.Client().PlayerTeamIndex());
            // Added after both rates, so the formation term is not scaled by them.
            r += formation->GetAtkRate(d) * formation->GetAdvRate(GetAdvValue(state, side));
        }
    return r;
}

float AIUserSkillCommand::GetPriorityPoint(const BattleAIController& ai, const SkillCommonData& skill,
                                           BattleBlockInfo& block) {
    if (!skill.groupCommonData) return 0;
    BattleInfo& state = *ai.battleInfo;
    float p = GetGroupPriorityPoint(ai, *skill.groupCommonData, block, skill.SkillAP());
    // For this category, each own unit whose skill counts card uses raises the point. The rates
    // are summed first: a point of 10 with two units at 0.1 becomes 12.
    if (skill.Data().Category == 3) {
        float stf = 0;
        for (BattleUnitInfo* u : state.GetUnits(state.Data->CurrentTeamIndex))
            stf += GetUnitSkillConditionStfAiValue(ai.CurrentAiDataDictionary(), state, *u,
                                                   SK::ActionType::Total_nNum_SkillCardUse);
        p += p * stf;
    }
    return p;
}

float AIUserSkillCommand::GetGroupPriorityPoint(const BattleAIController& ai, const AbStateGroupCommonData& group,
                                                BattleBlockInfo& select, int32_t ap) {
    BattleInfo& state = *ai.battleInfo;
    const SK::AddOption deleteDebuff[] = {SK::AddOption::DeleteDebuff};
    const bool deletesDebuff = GameLogic_Common::IsAddOptionState(&group, deleteDebuff);
    float sum = 0;
    bool anyDebuffed = false;
    const bool hasRows = group.data && !group.data->empty();
    if (hasRows) {
        const auto sets = GameLogic_Common::GetGroupTargetInfos(group, select.ID,
                                                                state.Data->CurrentTeamIndex, state, false);
        for (const auto& set : sets) {
            // One index serves both the state list and the row list, so the two must run in
            // parallel. Only the first is tested here.
            if (set.Index < 0 || static_cast<std::size_t>(set.Index) >= group.abStateData.size()) continue;
            const auto& ab = group.abStateData[static_cast<std::size_t>(set.Index)];
            if (!ab) continue;
            const float rate =
                static_cast<float>((*group.data)[static_cast<std::size_t>(set.Index)].AiGroupRate) / 100.0f;
            float total = 0;
            for (const auto& target : set.Targets) {
                if (!target) continue;
                BattleBlockInfo* block = nullptr;
                BattleUnitInfo* unit = nullptr;
                if (target->SelectTarget == SelectTargetType::Unit) {
                    unit = state.GetUnitInfo(target->SelectTargetID);
                    // A target may be named by unit or by block, and both forms are resolved to a
                    // pair. A unit that is gone leaves the block null, and the target then adds
                    // nothing.
                    if (unit) block = state.GetBlockInfo(unit->CurrentInfo->Pos());
                } else {
                    block = state.GetBlockInfo(target->SelectTargetID);
                    if (block) unit = block->OnUnit();
                }
                if (unit && unit->CurrentInfo && HasDebuff(*unit)) anyDebuffed = true;
                if (block) total += GetUnitPriortiyPoint(ai, block, unit, select, *ab, 1, ap);
            }
            sum += rate * total;
        }
    }
    // A card that removes debuffs scores 0 when no target has one, even if its other effects would
    // have earned points.
    if (deletesDebuff && ai.Client().DebuffSkillCheck() && !anyDebuffed) return 0;
    // Makes cards of different cost comparable. Totals of 8 at rate 100 and 4 at rate 50 sum to
    // 10, so a card costing 2 scores 5. Effects without a cost pass 0 and stay undivided.
    return ap >= 1 ? sum / static_cast<float>(ap) : sum;
}

float AIUserSkillCommand::GetTrapPriotyPoint(const BattleAIController& ai, BattleBlockInfo& block) {
    const BattleInfo& state = *ai.battleInfo;
    float p = ai.V(AiMagicNumber::Trap_Normal_Rate);
    // A trap gains for each living enemy next to it. With a base of 1 and 2 per enemy, two
    // neighbours give 5.
    if (const auto* near = state.Data->GetNearBlocks(block.ID))
        for (BattleBlockInfo* n : *near)
            if (Alive(n->OnUnit()) && n->OnUnit()->CurrentInfo->TeamIndex != state.Data->CurrentTeamIndex)
                p += ai.V(AiMagicNumber::Trap_Enemy_Unit_Rate);
    return p;
}

float AIUserSkillCommand::GetUnitPriortiyPoint(const BattleAIController& ai, BattleBlockInfo* block,
                                               BattleUnitInfo* target, BattleBlockInfo&,
                                               const AbStateCommonData& ab, int32_t count, int32_t ap) {
    BattleInfo& state = *ai.battleInfo;
    auto V = [&ai](AiMagicNumber n) { return ai.V(n); };
    const SK::StatType kind = GameLogic_Common::GetStatType(ab.BuffType(), ab.statType, ab.AddOption());
    // Traps are settled before the unit is tested, because they belong to a block and may lie on
    // an empty one.
    if (GameLogic_Common::IsTrapState(ab.AddOption())) return block ? GetTrapPriotyPoint(ai, *block) : 0;
    // Removal effects earn nothing here. SetAiCommands looks for such cards on its own, before any
    // points are compared.
    if (!Alive(target) || ab.AddOption() == SK::AddOption::DeleteBuff ||
        ab.AddOption() == SK::AddOption::DeleteDebuff)
        return 0;
    // Own means the side whose turn it is, not the side that owns the effect. The signs below
    // follow from this, and the attack code subtracts the target's effects for the same reason.
    const bool mine = target->CurrentInfo->TeamIndex == state.Data->CurrentTeamIndex;
    const float hp = static_cast<float>(target->CurrentInfo->Stat().HP());
    const float targetAp = static_cast<float>(target->CurrentInfo->Stat().AP());
    const IBattleTables& tables = *state.Data->Context->Tables;
    auto range = [&](AiRangeMagicNumber n) { return AiUtil::GetAiRangeData(tables, count, n); };
    const float recoverRate = V(AiMagicNumber::Recover_Card_Using_Hp_Rate);
    const float fraction = HpFraction(*target);
    auto hasGroup = [&] { return target->CurrentInfo->GetAbStates(ab.Group()) != nullptr; };
    switch (kind) {
        case SK::StatType::Damage: {
            const float k = V(AiMagicNumber::Dmg_Adj_Min);
            // The fewer HP are left, the higher the point: with k at 10, 1 HP gives 10 / 10 = 1
            // and 91 HP gives 10 / 100 = 0.1. The test guards against a zero divisor.
            float v = (k - 1 + hp) == 0 ? 0 : k / (k - 1 + hp);
            if (hp <= 1 && !mine) v += targetAp;
            float r = range(AiRangeMagicNumber::Attack_Card_Range_Rate) * (mine ? -v : v);
            // At 1 HP or less the unit is counted as leaving its block. For an enemy on a live
            // buff block this adds the block's weight, and for an own unit it takes the weight
            // off.
            if (hp <= 1)
                r += AiCommandFunc::GetBlockPriority_BuffBlock(ai, block, mine, false);
            return r;
        }
        case SK::StatType::Heal: {
            const float k = V(AiMagicNumber::Dmg_Adj_Min);
            const float heal = static_cast<float>(
                GameLogic_Common::GetSkillValue(target, ab, target, &state, state.Data->CurrentTeamIndex));
            // Only HP that are really missing count, so a unit at full health gives 0. With 60 of
            // 100 HP, a heal of 50 and k at 2, h is 40, the divisor is 100 and e is 2 * 1600 / 100
            // = 32.
            const float h = std::min(static_cast<float>(target->CurrentInfo->Stat().MaxHP()) - hp, heal);
            const float divisor = (k - 1) * h + hp;
            const float e = divisor == 0 ? 0 : k * h * h / divisor;
            // The factor cancels the division by cost in GetGroupPriorityPoint: a card costing 3
            // is multiplied by 3 here and divided by 3 there. A heal's point therefore doesn't
            // fall with its price.
            float w = range(AiRangeMagicNumber::Heal_Card_Range_Rate) * static_cast<float>(std::max(ap, 1));
            if (recoverRate > fraction) w *= V(AiMagicNumber::RiskCon_Heal_Adjust_Rate);
            return mine ? e * w : -std::fabs(e * w);
        }
        case SK::StatType::Defence:
        case SK::StatType::Buff: {
            const bool defence = kind == SK::StatType::Defence;
            // The gain grows with the unit's AP: a rate of 0.5 on 20 AP gives 10, and a risk rate
            // of 1.5 makes it 15 when the unit's HP share is below the recover rate.
            float base = range(defence ? AiRangeMagicNumber::Defence_Card_Range_Rate
                                       : AiRangeMagicNumber::Buff_Card_Range_Rate) *
                         targetAp;
            if (recoverRate > fraction)
                base *= V(defence ? AiMagicNumber::RiskCon_Def_Adjust_Rate
                                  : AiMagicNumber::RiskCon_Buff_Adjust_Rate);
            if (!mine) return -base;
            // An own unit that already has a state of this group gains nothing from a second one.
            // For an enemy the loss is counted either way.
            return hasGroup() ? 0 : base;
        }
        case SK::StatType::Debuff: {
            float base = range(AiRangeMagicNumber::Debuff_Card_Range_Rate) * targetAp;
            // Uses its own trigger, a buff on the target, where the gains above look at the HP
            // share.
            if (HasBuff(*target)) base *= V(AiMagicNumber::RiskCon_Debuff_Adjust_Rate);
            if (mine) return -base;
            return hasGroup() ? 0 : base;
        }
        case SK::StatType::Stun: {
            // A stunned unit gives 0 on either side, so the AI doesn't spend a second stun on it.
            if (target->CurrentInfo->GetAbStates(SK::AbStateGroup::STUN)) return 0;
            const auto* skill = target->CurrentInfo->UnitSkill.get();
            // Both the target's AP and its skill's current count add to the worth. At 0.5 on 20 AP
            // plus 2 on a count of 3 the point is 10 + 6 = 16, and a unit without a skill drops
            // the second part.
            const float v =
                range(AiRangeMagicNumber::SturnCardRangeRate) * targetAp +
                V(AiMagicNumber::Attack_Card_Dmg_Rate) * static_cast<float>(skill ? skill->CurrentCount : 0);
            return mine ? -v : v;
        }
        default:
            return 0;
    }
}

}  // namespace BattleCommon
