// The development console's real-time commands on a battle played headless: what the damage,
// heal, resume and spell commands do to the battle's own units, totals and HUD.
#include <gtest/gtest.h>

#include <vector>

#include "battle/realtime/frame/FreeBattleScene.h"
#include "support/RtHeadlessRunner.h"
#include "diagnostics/ShellSeams.h"

using namespace FreeBattle;

namespace {

struct DamageSpy : RtHud {
    struct Shown {
        int32_t origin, value;
        bool isHeal;
        int32_t attackType;
    };
    std::vector<Shown> shown;
    void ShowDamage(int32_t origin, int32_t value, bool isHeal, int32_t attackType) override {
        shown.push_back({origin, value, isHeal, attackType});
    }
};

// The fixture's content, noting the grade each skill is made at.
struct GradeNotingContent : RtMapContent {
    explicit GradeNotingContent(RtMapContent c) : RtMapContent(std::move(c)) {}
    std::shared_ptr<CommonModel::SkillCommonData> Skill(int32_t id, int32_t level, int32_t grade,
                                                        int32_t engrave, ::GameMode mode) const override {
        made.push_back({id, grade});
        return RtMapContent::Skill(id, level, grade, engrave, mode);
    }
    mutable std::vector<std::pair<int32_t, int32_t>> made;  // skill id, grade
};

ShellFreeBattleUnit* UnitOf(const std::vector<ShellFreeBattleUnit*>& team, size_t i) {
    return i < team.size() ? team[i] : nullptr;
}

}  // namespace

TEST(RealTimeShell, DamageAndHealChangeHpRecordTheTotalsAndShowTheirNumbers) {
    DamageSpy spy;
    RtHeadlessRunner run(FixtureTower5v5(5), FixtureConfig(), FixtureContent(), false, &spy);
    run.Step(1.0f / 30);
    std::unique_ptr<ShellFreeBattle> shell = MakeFreeBattleShell(*run.battle);
    CBody* body = run.battle->FCharMgr.MyTeamCharacterList.at(0);
    ShellFreeBattleUnit* unit = UnitOf(shell->MyTeam(), 0);
    ASSERT_NE(unit, nullptr);
    spy.shown.clear();
    const int64_t hp = body->stat.HP();
    const size_t taken = body->Total.takenDamages.size();

    unit->ApplyDamage(50);
    EXPECT_EQ(body->stat.HP(), hp - 50);
    ASSERT_EQ(body->Total.takenDamages.size(), taken + 1);  // one more hit, of 50
    EXPECT_EQ(body->Total.takenDamages.back(), 50);
    ASSERT_EQ(spy.shown.size(), 1u);
    EXPECT_EQ(spy.shown[0].origin, body->OriginID());
    EXPECT_EQ(spy.shown[0].value, 50);
    EXPECT_FALSE(spy.shown[0].isHeal);
    EXPECT_EQ(spy.shown[0].attackType, static_cast<int32_t>(RTAttackType::Normal));

    // The heal is applied as its absolute amount and recorded with the sign it was given.
    unit->ApplyHeal(20, -20);
    EXPECT_EQ(body->stat.HP(), hp - 30);
    ASSERT_FALSE(body->Total.takenHeals.empty());
    EXPECT_EQ(body->Total.takenHeals.back(), -20);
    ASSERT_EQ(spy.shown.size(), 2u);
    EXPECT_EQ(spy.shown[1].value, 20);
    EXPECT_TRUE(spy.shown[1].isHeal);
    EXPECT_EQ(spy.shown[1].attackType, static_cast<int32_t>(RTAttackType::Normal));
}

TEST(RealTimeShell, ResumeLiftsTheAttackStopAndABossPatternsOwnStop) {
    RtHeadlessRunner run(FixtureWorldRaid(8), FixtureConfig(), FixtureContent(), false);
    run.Step(1.0f / 30);
    std::unique_ptr<ShellFreeBattle> shell = MakeFreeBattleShell(*run.battle);
    CBody* boss = run.battle->FCharMgr.OtherTeamCharacterList.at(0);
    ASSERT_TRUE(boss->pattern.Active());
    ShellFreeBattleUnit* unit = UnitOf(shell->OtherTeam(), 0);
    ASSERT_NE(unit, nullptr);
    unit->Stop();
    EXPECT_TRUE(boss->IsAttackStop);
    boss->pattern.CustomStop = true;  // held, as while the boss plays a pattern skill
    unit->Resume();
    EXPECT_FALSE(boss->IsAttackStop);
    EXPECT_FALSE(boss->pattern.CustomStop);

    // A unit without a pattern only has its attack stop lifted.
    CBody* raider = run.battle->FCharMgr.MyTeamCharacterList.at(0);
    ASSERT_FALSE(raider->pattern.Active());
    ShellFreeBattleUnit* mine = UnitOf(shell->MyTeam(), 0);
    mine->Stop();
    mine->Resume();
    EXPECT_FALSE(raider->IsAttackStop);
}

TEST(RealTimeShell, ASpellIsMadeAsAGradeOneCardSkill) {
    GradeNotingContent content(FixtureContent());
    RtRecordedEnds ends;
    FreeBattleManager battle(FixtureTower5v5(5), FixtureConfig(), content, ends);
    battle.Update(1.0f / 30);
    std::unique_ptr<ShellFreeBattle> shell = MakeFreeBattleShell(battle);
    content.made.clear();
    shell->UseCardSkill(ShellTeam::Mine, 9001, 1);
    ASSERT_FALSE(content.made.empty());
    EXPECT_EQ(content.made.front(), (std::pair<int32_t, int32_t>{9001, 1}));
}
