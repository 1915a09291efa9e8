// The skill rows of the rules-server fixture: cards, unit skills, ab-states, traps, passives.
#pragma once

#include "RulesFixture.h"

namespace rules_test {

// Cards 1301..1308: one step each (group 2300 + n) on a block of the board; SkillAP 1 or 2.
inline void AddSkillRows(RulesTables& t) {
    for (int32_t n = 1; n <= 8; ++n) {
        const int32_t id = 1300 + n;
        SkillData card = battle_test::MakeSkill(id, 2300 + n);
        card.SkillAP = n % 2 == 0 ? 2 : 1;
        card.SelectType = Skill::SelectType::None;
        t.skills[id] = card;
        SkillAbStateGroupData step;
        step.GroupID = 2300 + n;
        step.Seq = 1;
        t.groups[step.GroupID] = {step};
    }
}

}  // namespace rules_test
