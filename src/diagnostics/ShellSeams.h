// What the development shell (devtools/ShellCommand) reaches below it: the running battles'
// views and the screens' and flows' commands, set where those battles and screens start. The
// shell sits above them all; these stay down here so that what sets them includes none of the
// development tools. While a seam is unset, a battle command answers as outside a battle and a
// screen command fails with a logged error.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

// Team arguments: 1 is the player's team, any other number the other team.
enum class ShellTeam : int32_t { Mine = 1, Other = 2 };

// The running turn-based battle on the client, as the commands use it.
class ShellTurnBattle {
public:
    virtual ~ShellTurnBattle() = default;
    // Every living unit of the other team, then of the player's: the rules' HP change of
    // hp minus the unit's HP (not a heal, defence position not ignored).
    virtual void SetUnitsHp(int32_t hp) = 0;
    // The AP of every unit of the other team, then of the player's (dead ones too).
    virtual void SetUnitsAp(int32_t ap) = 0;
    virtual void SetBlockUnitAp(int32_t ap, int32_t block) = 0;
    // A test card skill of that id and grade for the team's user on the block (-1: default).
    virtual void Test_ActionSkill(ShellTeam team, int32_t skillId, int32_t grade, int32_t block) = 0;
    virtual void Test_ActionUnitSkill(ShellTeam team, int32_t skillId) = 0;
    virtual void Test_UnitSkillCount(ShellTeam team, int32_t count) = 0;
    // The unit on block from moves to block to (move type TargetMove).
    virtual void Test_UnitMove(int32_t fromBlock, int32_t toBlock) = 0;
    virtual void SetAiAutoEnd(bool on) = 0;
    virtual void ResetSkillCards() = 0;
    virtual bool IsIntroTutorial() const = 0;
    virtual void SendGameEnd_Test() = 0;
    // False without a battle HUD; otherwise the HUD's test display goes on (it sets
    // TestMode::AiCommandLog and shows the AI score labels).
    virtual bool TestCommandPointOn() = 0;
};

// A number of a real-time unit, in the unit's own type.
using ShellStat = std::variant<int64_t, float, double>;

class ShellFreeBattleUnit {
public:
    virtual ~ShellFreeBattleUnit() = default;
    virtual int32_t UnitID() const = 0;
    virtual std::string Name() const = 0;  // localized
    virtual bool IsDie() const = 0;
    struct Stats {
        ShellStat hp, maxHp, attack, attackChange, attackSpeed, attackSpeedChange, startAttackSpeed;
    };
    virtual Stats GetStats() const = 0;
    // Attack stop set, orders cleared, target and movement reset, the idle animation.
    virtual void Stop() = 0;
    // Attack stop cleared, and its movement pattern's own stop when it has one.
    virtual void Resume() = 0;
    // HP down by amount (> 0), a normal damage number, the totals' damage and one hit taken.
    virtual void ApplyDamage(int64_t amount) = 0;
    // HP up by amount (> 0), a heal number, recorded as healing taken with its sign.
    virtual void ApplyHeal(int64_t amount, int64_t recorded) = 0;
    // Clears the attack stop and uses its table unit skill at that level on itself.
    virtual void UseOwnUnitSkill(int32_t level) = 0;
};

enum class ShellGameResult : int32_t { Win = 1, Lose = 2, Tie = 3 };

// The running real-time (B mode) battle.
class ShellFreeBattle {
public:
    virtual ~ShellFreeBattle() = default;
    virtual std::vector<ShellFreeBattleUnit*> MyTeam() = 0;
    virtual std::vector<ShellFreeBattleUnit*> OtherTeam() = 0;
    // The living units of both teams, the player's first.
    virtual std::vector<ShellFreeBattleUnit*> ActiveUnits() = 0;
    virtual void SetLeftTime(float seconds) = 0;
    // The speed the battle's effects play at from now on (its copy of CFunc's particle speed).
    virtual void SetParticleSpeed(float speed) = 0;
    // A real-time skill (id, level, grade 1, engrave 0) used as the team's card skill.
    virtual void UseCardSkill(ShellTeam team, int32_t skillId, int32_t level) = 0;
    // End type UnitCount, no medals, not yet ended.
    virtual void GameEnd(ShellGameResult result) = 0;
};

namespace ShellSeams {

struct Hooks {
    // The running battles, or null.
    std::function<ShellTurnBattle*()> turnBattle;
    std::function<ShellFreeBattle*()> freeBattle;
    // The battle rules' switch.
    std::function<void(bool)> setScuffleTest;
    // Screens and flows.
    std::function<void(const std::string& name)> startTutorial;
    std::function<bool()> isPremiumArenaOpen;
    std::function<void(const std::string& userId, int32_t page)> requestCustomReplay;
};
Hooks& hooks();

}  // namespace ShellSeams
