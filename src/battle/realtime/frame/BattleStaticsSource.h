// What the battle statistics panel reads of a real-time battle: its units' records and battle
// totals, set by the battle while it runs. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// One unit of the lists: its record and its battle totals.
struct StaticsUnit {
    int32_t UnitID = 0, Level = 0, Grade = 0, CostumeID = 0;
    bool IsMonster = false, IsWorldBoss = false;
    int64_t AttackDamage = 0, TakenDamage = 0, TakenHeal = 0, SkillNum = 0;
};

struct BattleStaticsSource {
    struct Lists {
        std::vector<StaticsUnit> myTeam, otherTeam, myCandidates, otherCandidates;
    };
    std::function<Lists()> lists;
    static BattleStaticsSource& Get();
};
