// The world raid played headless on the fixture arena: the boss's stacked bars and groggy gauge,
// the stage's intro, wall and cannon, and the world-raid HUD panel that shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "../../ui/UITestSupport.h"
#include "support/RtHeadlessRunner.h"
#include "battle/realtime/frame/WorldRaidStageGimmicks.h"
#include "battle/realtime/hud/FreeBattleHud.h"
#include "battle/realtime/hud/UIWorldRaid_RT.h"
#include "battle/realtime/hud/UI_FreeBattle.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "engine/LegacyAnimation.h"
#include "engine/Time.h"
#include "engine/ui/UITweener.h"
#include "sound/qoPlaySound.h"
#include "ui/framework/UI.h"
#include "ui/widgets/CoolTimeComponent.h"
#include "ui/widgets/RollingComponent.h"

using namespace FreeBattle;

namespace {

// What the battle tells the HUD about the boss.
struct BossHudSpy : RtHud {
    // One call of the HP bar, kept in order, so a test can look at the latest hit with back(). The
    // boss's whole HP and maximum are left out, since the bar tests check only the figures within
    // one bar.
    struct Bar {
        int64_t before, hp, barHp;
        bool isSwitch;
    };
    std::vector<Bar> bars;
    std::vector<int32_t> gauge;
    bool groggyShown = false;
    void SetWorldBossHp(int64_t before, int64_t hp, int64_t barHp, int64_t, int64_t, bool isSwitch) override {
        bars.push_back({before, hp, barHp, isSwitch});
    }
    // Only the new filling is kept. An empty list therefore means that the battle never reported a
    // gauge at all.
    void SetWorldBossGroggyGauge(int32_t, int32_t now, int32_t, float) override { gauge.push_back(now); }
    void SetWorldBossGroggyActive(bool on) override { groggyShown = on; }
};

// HP and maximum are set together, so the boss starts at full health; the other units keep the
// fixture's values. A gauge of 0 leaves the groggy out of the test. The wall is centred on the
// origin and 12 long, so it covers z -6 to 6, which the position checks below rely on.
RtDescriptor Raid(int64_t bossHp, int64_t barHp, int32_t gauge = 0, int32_t condition = 0) {
    RtDescriptor d = FixtureWorldRaid(3);
    for (auto& u : d.units)
        if (u->IsWorldBoss) u->Stat.HP = u->Stat.MaxHP = bossHp;
    d.worldRaid.barHp = barHp;
    d.worldRaid.groggyGauge = gauge;
    d.worldRaid.groggyCondition = condition;
    d.worldRaid.wallPos = {0, 0, 0};
    d.worldRaid.wallSizeZ = 12;
    return d;
}

// Gives the first world boss in the enemy list, or null when there is none. The tests take one
// step before asking, so that the battle has filled its lists.
CBody* Boss(RtHeadlessRunner& run) {
    for (CBody* b : run.battle->FCharMgr.OtherTeamCharacterList)
        if (b->info->IsWorldBoss) return b;
    return nullptr;
}

// The skip button, then the 3 s to the battle's start.
void SkipToStart(RtHeadlessRunner& run) {
    // The loop is bounded at 92 frames, a little over 3 s, and stops on the frame the battle
    // starts. It does not check that the start came, so a test that depends on it asserts
    // IsGameStart itself.
    run.battle->SkipWorldRaidStart();
    for (int i = 0; i < 3 * 30 + 2 && !run.battle->IsGameStart; ++i) run.Step(1.0f / 30);
}

}  // namespace

// Bars are cut from the bottom up: 2,500,000 HP in bars of 1,000,000 makes two full bars under a
// top one of 500,000. A hit of 600,000 uses up those 500,000 and takes the other 100,000 from the
// next bar, which leaves 900,000 there and reports a switch.
TEST(WorldRaidBoss, TheBarsStartWithThePartialTopBarAndADamagePastItSwitchesToTheNext) {
    BossHudSpy spy;
    // The spy is declared before the runner because the runner's battle holds a pointer to it:
    // locals are destroyed in reverse order, so the spy outlives the battle.
    RtHeadlessRunner run(Raid(2'500'000, 1'000'000), FixtureConfig(), FixtureContent(), false, &spy);
    run.Step(1.0f / 30);
    CBody* boss = Boss(run);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->stat.BossHPValue, 1'000'000);
    EXPECT_EQ(boss->stat.BossHPStepValue, 500'000);
    boss->stat.SetHP(-600'000);
    ASSERT_FALSE(spy.bars.empty());
    EXPECT_EQ(spy.bars.back().before, 500'000);
    EXPECT_EQ(spy.bars.back().hp, 900'000);
    EXPECT_TRUE(spy.bars.back().isSwitch);
    // Within the bar: no switch; landing exactly on its end leaves an empty bar, the next hit switches.
    boss->stat.SetHP(-400'000);
    EXPECT_EQ(spy.bars.back().hp, 500'000);
    EXPECT_FALSE(spy.bars.back().isSwitch);
    // The boss goes from 1,500,000 to exactly 1,000,000 here. The bar reads 0 rather than a full
    // next one, and the switch waits for the following hit, which takes 1 from a full bar:
    // 999,999.
    boss->stat.SetHP(-500'000);
    EXPECT_EQ(spy.bars.back().hp, 0);
    EXPECT_FALSE(spy.bars.back().isSwitch);
    boss->stat.SetHP(-1);
    EXPECT_EQ(spy.bars.back().hp, 999'999);
    EXPECT_TRUE(spy.bars.back().isSwitch);
    // The raid's damage counts every hit.
    EXPECT_GE(run.battle->RaidTotalDamage, 1'500'001);
}

// Without a bar size the whole 80,000 HP is the one bar, so no hit can switch it. The raid asks
// for a gauge of 500, yet the boss's GroggyGauge reads 0 and damage reports no filling.
TEST(WorldRaidBoss, ABossWithoutABarSizeShowsOneBarAndNoGroggyGauge) {
    BossHudSpy spy;
    RtHeadlessRunner run(Raid(80'000, 0, 500, 8), FixtureConfig(), FixtureContent(), false, &spy);
    run.Step(1.0f / 30);
    CBody* boss = Boss(run);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->stat.BossHPStepValue, 80'000);
    EXPECT_EQ(boss->stat.GroggyGauge, 0);
    boss->stat.SetHP(-30'000);
    EXPECT_EQ(spy.bars.back().hp, 50'000);
    EXPECT_FALSE(spy.bars.back().isSwitch);
    boss->stat.SetGroggyByDamage(-30'000, nullptr, false);
    EXPECT_TRUE(spy.gauge.empty());
}

// The condition decides what counts. By damage a 400 hit fills 400; by attack count a normal
// attack fills a fixed 100 whatever it deals, and a skill nothing; the male and female conditions
// let the damage through only for an attacker of that sex.
TEST(WorldRaidBoss, TheGaugeFillsByTheDaysConditionCapsWhenFullIgnoresHitsWhileGroggyAndEmptiesAfter) {
    struct Case {
        const char* name;
        int32_t condition;
        bool normalAttack;
        bool male;
        int32_t expected;  // the filling after one 400 hit
    };
    const Case cases[] = {
        {"total damage", 8, false, false, 400},
        {"attack count, a normal attack", 3, true, false, 100},
        {"attack count, a skill", 3, false, false, 0},
        {"male damage by a male", 6, false, true, 400},
        {"male damage by a female", 6, false, false, 0},
        {"female damage by a female", 7, false, false, 400},
    };
    for (const Case& c : cases) {
        BossHudSpy spy;
        // Each case gets its own battle, so the filling of one case is not added to the next.
        RtHeadlessRunner run(Raid(2'000'000, 100'000, 1000, c.condition), FixtureConfig(), FixtureContent(), false,
                             &spy);
        run.Step(1.0f / 30);
        CBody* boss = Boss(run);
        CBody* raider = run.battle->FCharMgr.MyTeamCharacterList.front();
        // The sex is set on the live raider, whatever the fixture gave it, before the hit that
        // reads it.
        raider->info->IsMale = c.male;
        boss->stat.SetGroggyByDamage(-400, raider, c.normalAttack);
        EXPECT_EQ(boss->stat.CurrentGroggyGauge, c.expected) << c.name;
    }
    BossHudSpy spy;
    RtHeadlessRunner run(Raid(2'000'000, 100'000, 1000, 8), FixtureConfig(), FixtureContent(), false, &spy);
    run.Step(1.0f / 30);
    CBody* boss = Boss(run);
    // No attacker is needed here, since total damage does not depend on who hit. Two hits of 700
    // would make 1400; the gauge stops at its 1000, and that is the moment the groggy starts.
    boss->stat.SetGroggyByDamage(-700, nullptr, false);
    boss->stat.SetGroggyByDamage(-700, nullptr, false);
    EXPECT_EQ(boss->stat.CurrentGroggyGauge, 1000);
    EXPECT_TRUE(boss->stat.IsGroggy);
    EXPECT_TRUE(spy.groggyShown);
    // The boss is groggy now, so this hit must change nothing: the last filling the HUD was told
    // is still the full 1000.
    boss->stat.SetGroggyByDamage(-700, nullptr, false);
    EXPECT_EQ(spy.gauge.back(), 1000);
    // The fixture has no groggy state: the groggy time still ends, the gauge empty again.
    for (int i = 0; i < 30 * 11; ++i) run.Step(1.0f / 30);
    EXPECT_FALSE(boss->stat.IsGroggy);
    EXPECT_EQ(boss->stat.CurrentGroggyGauge, 0);
    EXPECT_FALSE(spy.groggyShown);
}

// Conditions 1 and 2 look at the first number of the raider's nature, 9 and 10 at the second. A
// raider with no nature row matches neither range, so its hit fills nothing.
TEST(WorldRaidBoss, TheAttackersNatureDecidesItsShareAndItsGroggyIncreaseStateChangesIt) {
    struct Case {
        const char* name;
        int32_t condition;
        std::optional<std::pair<int32_t, int32_t>> nature;  // personality, race
        int32_t bonusType, bonusValue;  // the raider's BossGroggyIncrease state (0: none)
        bool normalAttack;
        int32_t expected;  // the filling after one 1000 hit
    };
    // For the bonus rows the damage is -1000. Plus 50 gives -950, so the filling is 950. Ten
    // percent of the 100,000 gauge is 10,000, and -1000 + 10,000 gives 9000. The scaling bonus
    // multiplies instead: 1000 by 1.5 is 1500. An attack count starts from a positive 100, so plus
    // 50 makes it 150.
    const Case cases[] = {
        {"short range by a short-range raider", 1, std::pair{1, 1}, 0, 0, false, 1000},
        {"short range by a long-range raider", 1, std::pair{2, 1}, 0, 0, false, 0},
        {"short range by a raider without a nature row", 1, std::nullopt, 0, 0, false, 0},
        {"long range by a long-range raider", 2, std::pair{2, 1}, 0, 0, false, 1000},
        {"human damage by a human", 9, std::pair{1, 1}, 0, 0, false, 1000},
        {"elf damage by an elf", 10, std::pair{1, 2}, 0, 0, false, 1000},
        {"elf damage by a human", 10, std::pair{1, 1}, 0, 0, false, 0},
        // The additive bonuses act on the signed value: a damage arrives negative.
        {"a plus-50 raider's damage", 8, std::nullopt, 62, 50, false, 950},
        {"a plus-50 raider's attack count", 3, std::nullopt, 62, 50, true, 150},
        {"a raider adding 10% of the gauge", 8, std::nullopt, 63, 10, false, 9000},
        {"a raider scaling by 50%", 8, std::nullopt, 61, 50, false, 1500},
    };
    for (const Case& c : cases) {
        RtMapContent content = FixtureContent();
        // The gauge is 100,000 so that no case comes near the cap; the largest filling is 9000.
        // The 10% bonus is also taken from this number, so changing it changes that expected
        // value.
        RtDescriptor d = Raid(2'000'000, 100'000, 100'000, c.condition);
        int32_t raiderUnit = 0;
        // The nature is keyed by unit ID and has to be in the content before the runner takes it
        // over. The first unit of the player's team is therefore looked up in the descriptor, and
        // the assert below confirms that it is the same raider that heads the battle's list.
        for (const auto& u : d.units)
            if (u->MyTeam && raiderUnit == 0) raiderUnit = u->UnitID;
        if (c.nature) content.natures[raiderUnit] = *c.nature;
        RtHeadlessRunner run(std::move(d), FixtureConfig(), std::move(content), false);
        run.Step(1.0f / 30);
        CBody* boss = Boss(run);
        CBody* raider = run.battle->FCharMgr.MyTeamCharacterList.front();
        ASSERT_EQ(raider->info->UnitID, raiderUnit) << c.name;
        // The bonus is a state on the attacker, not on the boss, and has to be there before the
        // hit is counted.
        if (c.bonusType != 0)
            raider->AddAbstateResult(FixtureAbState(9960, c.bonusType, static_cast<float>(c.bonusValue), 61, 0, 30), 0,
                                     raider, MyTeamIndex, nullptr);
        boss->stat.SetGroggyByDamage(-1000, raider, c.normalAttack);
        EXPECT_EQ(boss->stat.CurrentGroggyGauge, c.expected) << c.name;
    }
}

// Follows one wall through its whole life: the start that makes it usable, the forced moves it
// orders, a break that leaves it standing, and its going down, which frees the raiders.
TEST(WorldRaidStage, TheSkipStartsTheBattleOnceAndTheWallHoldsTheRaidersInFrontOfItForItsTime) {
    RtHeadlessRunner run(Raid(2'000'000, 100'000), FixtureConfig(), FixtureContent());
    run.Step(1.0f / 30);
    FreeBattle::FreeBattleManager& m = *run.battle;
    EXPECT_TRUE(m.FWorldMgr.cutSceneShown);
    EXPECT_FALSE(m.IsGameStart);
    m.SkipWorldRaidStart();
    EXPECT_TRUE(m.FWorldMgr.cutSceneLast);
    // The start comes 3 s after the press, not at the intro's end.
    for (int i = 0; i < 3 * 30 - 3; ++i) run.Step(1.0f / 30);
    // 87 frames are 2.9 s, just short of the 3 s; the five after them bring it to 92 frames, just
    // past it. The pair pins the start from both sides.
    EXPECT_FALSE(m.IsGameStart);
    for (int i = 0; i < 5; ++i) run.Step(1.0f / 30);
    EXPECT_TRUE(m.IsGameStart);
    // Once on its last shot the skip changes nothing.
    CBody* boss = Boss(run);
    // The clip is set by hand as a marker: if the second skip ran the last shot again, it would
    // not stay on the boss.
    boss->Animate("roar");
    m.FWorldMgr.SkipRaidCutScene();
    EXPECT_EQ(boss->clipKey, "roar");

    m.FWorldMgr.BigWallOn();
    EXPECT_TRUE(m.FWorldMgr.wallUp);
    for (CBody* u : m.FCharMgr.MyTeamCharacterList) {
        EXPECT_TRUE(u->IsForceMove);
        // The wall is at x 0, so the raiders are sent to a strip 2.5 to 5 on its negative side. In
        // z they stay within 5.5, half a unit inside the wall's ends at 6, with a small tolerance
        // for rounding.
        EXPECT_GE(u->forceMoveTo.x, -5.0f);
        EXPECT_LE(u->forceMoveTo.x, -2.5f);
        EXPECT_GT(u->forceMoveTo.z, -5.5f - 1e-4f);
        EXPECT_LT(u->forceMoveTo.z, 5.5f + 1e-4f);
    }
    // Destroyed twice: one destruction.
    m.FWorldMgr.BigWallDestory();
    m.FWorldMgr.BigWallDestory();
    EXPECT_EQ(m.FWorldMgr.wallDestroyPlays, 1);
    for (int i = 0; i < 30 * 9; ++i) run.Step(1.0f / 30);
    // Breaking the wall does not take it down. After 9 s it still stands and holds the raiders;
    // the 2 s that follow carry the battle past its stand.
    EXPECT_TRUE(m.FWorldMgr.wallUp);
    for (CBody* u : m.FCharMgr.MyTeamCharacterList) {
        // A dead raider walks no further, so its position says nothing about the wall.
        if (!u->IsDie()) {
            EXPECT_LT(u->pos.x, -2.5f + 0.01f);
        }
    }
    for (int i = 0; i < 30 * 2; ++i) run.Step(1.0f / 30);
    EXPECT_FALSE(m.FWorldMgr.wallUp);
    for (CBody* u : m.FCharMgr.MyTeamCharacterList) EXPECT_FALSE(u->IsForceMove);
}

// Compares two raiders under the same wall order: one under a state that forbids walking, the
// other free. Both are marked as forced, but only the free one moves.
TEST(WorldRaidStage, ARaiderThatCannotMoveStaysWhereItIsWhenTheWallSendsItAndReAimsInstead) {
    RtHeadlessRunner run(Raid(2'000'000, 100'000), FixtureConfig(), FixtureContent());
    run.Step(1.0f / 30);
    FreeBattle::FreeBattleManager& m = *run.battle;
    // Turned on before the wall is raised, because the end of the test looks in the transcript for
    // the line about the refused move.
    m.keepLog = true;
    SkipToStart(run);
    run.Step(1.0f / 30);
    // Two raiders are needed. The at() calls throw if the fixture's team is smaller, instead of
    // reading past the list.
    CBody* held = m.FCharMgr.MyTeamCharacterList.at(0);
    CBody* free = m.FCharMgr.MyTeamCharacterList.at(1);
    held->AddAbstateResult(FixtureAbState(9951, 0, 0, 109, 2, 30), 0, held, MyTeamIndex, nullptr);
    // Both positions are copied before the wall goes up. Later checks measure from these copies,
    // the held raider to stay exactly there and the free one to be more than 0.5 away.
    const Vec3 at = held->pos;
    const Vec3 freeAt = free->pos;
    m.FWorldMgr.BigWallOn();
    run.Step(1.0f / 30);  // the wall's orders fire in the units' next pass
    EXPECT_TRUE(held->IsForceMove);
    EXPECT_FALSE(held->moving);
    ASSERT_NE(held->AttackTarget, nullptr) << "it re-aims at the nearest opponent";
    EXPECT_EQ(free->state, CharState::Move);
    for (int i = 0; i < 30; ++i) run.Step(1.0f / 30);
    EXPECT_EQ(held->state, CharState::CantMoveStand);
    EXPECT_FLOAT_EQ(held->pos.x, at.x);
    EXPECT_FLOAT_EQ(held->pos.z, at.z);
    EXPECT_TRUE(held->IsForceMove) << "the forced move stays in force until the wall goes";
    EXPECT_GT(Length(free->pos - freeAt), 0.5f) << "the other raider walks on";
    const std::string refused = "forced move refused " + std::to_string(held->OriginID());
    const auto& lines = run.transcript.Lines();
    // The line is searched for by a part of its text with the raider's own ID in it, so whatever
    // else the transcript holds does not matter.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(refused) != std::string::npos; }),
              lines.end());
}

// Nobody presses the skip here. The battle is still waiting after 14 s and running after 16 s, so
// the intro's own end starts it, and the cut scene is then marked as over.
TEST(WorldRaidStage, WithoutASkipTheIntroPlaysItsWholeTimeBeforeTheBattleStarts) {
    RtHeadlessRunner run(Raid(2'000'000, 100'000), FixtureConfig(), FixtureContent());
    for (int i = 0; i < 30 * 14; ++i) run.Step(1.0f / 30);
    EXPECT_FALSE(run.battle->IsGameStart);
    for (int i = 0; i < 30 * 2; ++i) run.Step(1.0f / 30);
    EXPECT_TRUE(run.battle->IsGameStart);
    EXPECT_FALSE(run.battle->FWorldMgr.cutSceneShown);
}

namespace {

class WorldRaidHudTest : public UIFrameworkTest {
protected:
    // The base class goes first, as it sets up the UI the panel is built in. The picture loader is
    // replaced before the HUD is created, so pictures asked for during creation already find it.
    // The closing frame lets the new objects take their first update.
    void SetUp() override {
        UIFrameworkTest::SetUp();
        CFunc::PlayerObjectIDSource = [] { return int64_t{7001}; };
        engine::Time::set_timeScale(1);
        // Every picture asked for is there, named as asked.
        UI::neighbours().loadTexture = [](std::string_view, std::string_view name) {
            auto t = std::make_shared<engine::Texture>();
            t->name = std::string(name);
            return t;
        };
        hud = FreeBattle::UI_FreeBattle::Create();
        ASSERT_NE(hud, nullptr);
        Frame();
    }
    // The time scale and the picture loader are shared by the whole process, so both are put back
    // for the tests that follow, before the base class takes its own setup down.
    void TearDown() override {
        engine::Time::set_timeScale(1);
        UI::neighbours().loadTexture = nullptr;
        UIFrameworkTest::TearDown();
    }
    // A missing label gives a text no test expects, so the check fails with a readable message
    // instead of a null access.
    static std::string Text(const engine::Ref<engine::ui::UILabel>& l) { return l ? l->text() : "<none>"; }
    // Reads the object's own switch, not its parents', so an object can count as shown under a
    // hidden parent. A missing object counts as hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
    // The stage decides the title picture, the day's for 1 and the night's for 2. barsLeft is
    // given apart from the HP: 2,000,000 in bars of 100,000 would be 20, yet the panel must start
    // its count at the 7 given here.
    RtDescriptor Stage(int32_t stageId) {
        RtDescriptor d = Raid(2'000'000, 100'000);
        d.worldRaid.stageId = stageId;
        d.worldRaid.bossLevel = 4;
        d.worldRaid.barsLeft = 7;  // base row 10 bars, the season broke 3
        d.worldRaid.gimmicks = {RtEnvGimmick{1, 1, 0, "Env_Wall", "Env_Wall_Desc", "Icon_Env_Wall"},
                                RtEnvGimmick{2, 2, 9312, "Env_Cannon", "Env_Cannon_Desc", ""}};
        return d;
    }
    // A plain pointer to the HUD that SetUp creates; the fixture does not delete it itself.
    FreeBattle::UI_FreeBattle* hud = nullptr;
};

}  // namespace

// Goes through the panel in the order a player sees it: the intro with its title, the skip, the
// boss blocks, then direct SetHp calls that play one hit within a bar and three broken bars.
TEST_F(WorldRaidHudTest, TheIntroGivesWayToTheBossBlocksAndTheBarsCountDownSwappingTheirColours) {
    // The adapter passes the battle's HUD calls on to the panel. It stands before the runner so
    // that it outlives the battle that calls it.
    FreeBattleHud adapter(hud);
    RtHeadlessRunner run(Stage(1), FixtureConfig(), FixtureContent(), false, &adapter);
    run.Step(1.0f / 30);
    UIWorldRaid_RT* raid = hud->UIWorldRaid.get();
    ASSERT_TRUE(raid && raid->gameObject()->activeSelf());
    EXPECT_FALSE(hud->UIAutoBattle->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(raid->obj_WorldRaidStart));
    EXPECT_FALSE(Shown(raid->anchor_BossGauge));
    EXPECT_EQ(raid->titleTexture, "Bg_WorldRaid_Name");
    ASSERT_TRUE(raid->tex_TitleBoss->mainTexture);
    EXPECT_EQ(raid->tex_TitleBoss->mainTexture->name, "Bg_WorldRaid_Name") << "the name plate shows the day's picture";
    EXPECT_EQ(Text(raid->label_Heart), "7");
    // The cut scene's last shot: the narration and the skip give way to the title's entrance.
    ASSERT_TRUE(raid->play_Start && raid->qoPlaySound_Start);
    EXPECT_FALSE(raid->play_Start->enabled());
    raid->TitleAction();
    EXPECT_TRUE(raid->play_Start->enabled()) << "the title's entrance plays";
    EXPECT_EQ(raid->qoPlaySound_Start->SaveClipString, UIWorldRaid_RT::kTitleSound);
    EXPECT_FALSE(Shown(raid->obj_Narration));
    // The title's entrance has just hidden the narration, so it and the skip button are shown
    // again by hand. The press below then starts from the look the intro has before its last shot.
    raid->obj_Narration->SetActive(true);
    raid->btn_Skip->SetActive(true);
    // The panel's button acts on the battle it points to, so it is given this run's battle before
    // the press.
    raid->battle = run.battle.get();
    raid->OnClick_StartSkip();
    // The battle, and with it the boss blocks, come 3 s after the press.
    EXPECT_FALSE(run.battle->IsGameStart);
    for (int i = 0; i < 3 * 30 + 2 && !run.battle->IsGameStart; ++i) run.Step(1.0f / 30);
    EXPECT_TRUE(run.battle->IsGameStart);
    EXPECT_FALSE(Shown(raid->obj_WorldRaidStart));
    EXPECT_TRUE(Shown(raid->anchor_BossGauge));

    // Within the bar: it rolls in half a second, the label the whole HP over the whole maximum.
    raid->SetHp(100'000, 60'000, 100'000, 1'960'000, 2'000'000, false);
    EXPECT_EQ(raid->com_BossHp->_finalLabel, 1'960'000);
    EXPECT_EQ(raid->com_BossHp->_maxLabel, 2'000'000);
    EXPECT_FLOAT_EQ(raid->com_BossHp->_playTime, 0.5f);
    EXPECT_EQ(Text(raid->label_Heart), "7");
    // Each broken bar: one heart less, the red pair on the bar first, then orange, then red.
    const uint32_t tops[] = {UIWorldRaid_RT::kRedTop, UIWorldRaid_RT::kOrangeTop, UIWorldRaid_RT::kRedTop};
    for (int i = 0; i < 3; ++i) {
        // The same switch three times over: the hearts go 6, 5, 4 and the colours take turns. The
        // bar must roll from its full 100,000 down to 50,000, not from the 10,000 that was left in
        // the broken bar.
        raid->SetHp(10'000, 50'000, 100'000, 1'000'000, 2'000'000, true);
        EXPECT_EQ(Text(raid->label_Heart), std::to_string(6 - i));
        EXPECT_EQ(raid->barColours.top, tops[i]) << i;
        EXPECT_EQ(raid->barBgColours.top, tops[i] == UIWorldRaid_RT::kRedTop ? UIWorldRaid_RT::kOrangeTop
                                                                            : UIWorldRaid_RT::kRedTop);
        // The pair is on the bar's sprites, and the count of bars beats.
        ASSERT_TRUE(raid->sp_BossHp && raid->sp_BossHpBg);
        // The green part is in bits 16 to 23 of the packed colour and is scaled from 0..255 to
        // 0..1. Green is compared because it is what differs between the red and the orange, so it
        // shows which of the two is on the sprite.
        EXPECT_NEAR(raid->sp_BossHp->color().g, static_cast<float>((tops[i] >> 16) & 0xFF) / 255.0f, 1e-4) << i;
        EXPECT_NE(raid->sp_BossHp->color().g, raid->sp_BossHpBg->color().g) << i;
        EXPECT_TRUE(raid->ani_Heart->IsPlaying(UIWorldRaid_RT::kHeartClip)) << i;
        EXPECT_EQ(raid->com_BossHp->_startValue, 100'000);
        EXPECT_EQ(raid->com_BossHp->_finalValue, 50'000);
    }
    EXPECT_EQ(raid->heartFxPlays, 3);
    // The groggy notice: the value with its percent sign.
    raid->SetGroggyValue(true, 37);
    EXPECT_EQ(Text(raid->label_groggyValue), "37%");
    EXPECT_TRUE(Shown(raid->obj_Notice));
}

// Two conditions hold together: the last list must name the gimmick, and it must have uses left.
// The wall loses the second by its one use, the cannon loses the first while it still has a use.
TEST_F(WorldRaidHudTest, AGimmickIsUsableOnlyWhileThePatternListsItAndUsesRemain) {
    FreeBattleHud adapter(hud);
    RtHeadlessRunner run(Stage(2), FixtureConfig(), FixtureContent(), false, &adapter);
    run.Step(1.0f / 30);
    UIWorldRaid_RT* raid = hud->UIWorldRaid.get();
    ASSERT_TRUE(raid);
    EXPECT_EQ(raid->titleTexture, "Bg_WorldRaid_Name_Night");
    ASSERT_TRUE(raid->tex_TitleBoss->mainTexture);
    EXPECT_EQ(raid->tex_TitleBoss->mainTexture->name, "Bg_WorldRaid_Name_Night");
    // Each slot acts on its own battle pointer, so all of them get this run's battle before any is
    // pressed.
    for (auto& g : raid->item_Gimmicks) g->battle = run.battle.get();
    SkipToStart(run);
    UIListItem_EnvGimmick* wall = raid->item_Gimmicks[0].get();
    UIListItem_EnvGimmick* cannon = raid->item_Gimmicks[1].get();
    // The slot shows its row's picture.
    ASSERT_TRUE(wall->tex_Icon && wall->tex_Icon->mainTexture);
    EXPECT_EQ(wall->tex_Icon->mainTexture->name, "Icon_Env_Wall");
    EXPECT_EQ(wall->tex_Icon->color(), engine::Color::white());
    EXPECT_FALSE(raid->GimmickUsable(0));
    // The wall is pressed before any list names it. The battle's wall staying down shows that the
    // slot checks this itself and does not rely on its look alone.
    wall->OnClick_Wall();
    EXPECT_FALSE(run.battle->FWorldMgr.wallUp);  // not usable: nothing happens
    const std::vector<int32_t> both{1, 2};
    raid->UpdateGimmick(&both);
    EXPECT_TRUE(raid->GimmickUsable(0));
    EXPECT_TRUE(Shown(wall->active));
    wall->OnClick_Wall();
    EXPECT_TRUE(run.battle->FWorldMgr.wallUp);
    // One use only: grey, and still so when the pattern lists it again.
    EXPECT_FALSE(raid->GimmickUsable(0));
    EXPECT_TRUE(Shown(wall->deActive));
    EXPECT_EQ(wall->tex_Icon->color(), engine::Color::gray());
    // Listing the wall again must not give its use back; the cannon in the same list shows that
    // the list was taken.
    raid->UpdateGimmick(&both);
    EXPECT_FALSE(raid->GimmickUsable(0));
    EXPECT_TRUE(raid->GimmickUsable(1));
    // The cannon has two uses: the first leaves its picture as it was.
    cannon->OnClick_Cannon();
    EXPECT_TRUE(raid->GimmickUsable(1));
    EXPECT_EQ(cannon->tex_Icon->color(), engine::Color::white());
    raid->UpdateGimmick(&both);
    // A pattern step naming none turns the rest off.
    raid->UpdateGimmick(nullptr);
    EXPECT_FALSE(raid->GimmickUsable(1));
}

// Here no list is handed in by the test: the boss's own pattern has to reach the panel through the
// adapter. The loop stops on the first frame with both gimmicks open, since a later pattern step
// may close them again.
TEST_F(WorldRaidHudTest, TheBossPatternOpensTheGimmicksItNamesInABattle) {
    FreeBattleHud adapter(hud);
    RtHeadlessRunner run(Stage(1), FixtureConfig(), FixtureContent(), false, &adapter);
    run.Step(1.0f / 30);
    SkipToStart(run);
    UIWorldRaid_RT* raid = hud->UIWorldRaid.get();
    bool opened = false;
    for (int i = 0; i < 30 * 10 && !opened; ++i) {
        run.Step(1.0f / 30);
        opened = raid->GimmickUsable(0) && raid->GimmickUsable(1);
    }
    EXPECT_TRUE(opened);
}

// The info waits 0.3 s from the press. A release inside that time has to cancel the opening, not
// only hide a panel that is already open.
TEST_F(WorldRaidHudTest, AGimmickPressedShowsItsInfoAfterAMomentAndAShortPressNever) {
    FreeBattleHud adapter(hud);
    RtHeadlessRunner run(Stage(1), FixtureConfig(), FixtureContent(), false, &adapter);
    run.Step(1.0f / 30);
    UIListItem_EnvGimmick* wall = hud->UIWorldRaid->item_Gimmicks[0].get();
    // Released within 0.3 s: the panel stays closed.
    wall->SkillDisPlay(true);
    Frame(0.1f);
    wall->SkillDisPlay(false);
    // Half a second more goes well past the 0.3 s, so an opening still pending from the short
    // press would show up here.
    Frame(0.5f);
    EXPECT_FALSE(UIGimmickRelic_Info::GetActive());
    // Held: it opens with the gimmick's texts and closes at once on the release.
    wall->SkillDisPlay(true);
    Frame(0.2f);
    EXPECT_FALSE(UIGimmickRelic_Info::GetActive());
    // The two waits add up to 0.4 s. The panel was still closed at 0.2 s and must be open now,
    // which puts the delay between the two.
    Frame(0.2f);
    ASSERT_TRUE(UIGimmickRelic_Info::GetActive());
    UIGimmickRelic_Info* info = UIGimmickRelic_Info::Inst(nullptr);
    EXPECT_EQ(Text(info->label_Name), "Env_Wall");
    EXPECT_EQ(Text(info->label_Desc), "Env_Wall_Desc");
    // Gimmicks open the relic layout (as relics do), its icon the gimmick's picture.
    EXPECT_TRUE(Shown(info->go_Relic));
    EXPECT_FALSE(Shown(info->go_Gimmick));
    ASSERT_TRUE(info->tex_RIcon->mainTexture);
    EXPECT_EQ(info->tex_RIcon->mainTexture->name, "Icon_Env_Wall");
    wall->SkillDisPlay(false);
    EXPECT_FALSE(UIGimmickRelic_Info::GetActive());
}

TEST_F(WorldRaidHudTest, TheBossSkillIconsFollowItsListAndAnUnknownIdStaysBlank) {
    RtDescriptor d = Stage(1);
    // Two made-up IDs. The list still gets one icon for each, so the count follows the descriptor
    // and not the skills found.
    d.worldRaid.bossSkills = {424242, 535353};
    FreeBattleHud adapter(hud);
    RtHeadlessRunner run(std::move(d), FixtureConfig(), FixtureContent(), false, &adapter);
    run.Step(1.0f / 30);
    UIWorldRaid_RT* raid = hud->UIWorldRaid.get();
    ASSERT_EQ(raid->listitems_BossSkills.size(), 2u);
    // No skill table rows here: blank icons that show nothing when pressed.
    EXPECT_EQ(raid->listitems_BossSkills[0]->SkillID, 0);
    // Selecting a blank icon must leave the description closed, as there is no skill to describe.
    raid->OnSelect_BossSkill(raid->listitems_BossSkills[0].get(), true);
    EXPECT_FALSE(Shown(raid->obj_SkillDesc));
}

namespace {

// Keeps the value only when the notice is turned on, so the list holds one entry for each time a
// groggy value was shown.
struct GroggyHudSpy : RtHud {
    std::vector<int32_t> values;
    void SetGroggyValue(bool on, int32_t value) override {
        if (on) values.push_back(value);
    }
};

// The groggy state drains the gauge a little every frame over its whole seconds; its end drains
// the rest and the groggy time with it.
TEST(WorldRaidGroggy, TheGroggyStateDrainsTheGaugeEvenlyAndItsEndEmptiesIt) {
    RtHeadlessRunner run(Raid(2'000'000, 100'000, 400, 8), FixtureConfig(), FixtureContent());
    run.Step(1.0f / 30);
    SkipToStart(run);
    run.Step(1.0f / 30);
    CBody* boss = Boss(run);
    ASSERT_NE(boss, nullptr);
    // Exactly the gauge's size, so this one fill starts the groggy without any hit.
    boss->stat.SetWorldBossGroggyGauge(400, nullptr);
    ASSERT_TRUE(boss->stat.IsGroggy);
    ASSERT_EQ(boss->stat.CurrentGroggyGauge, 400);
    boss->AddAbstateResult(FixtureAbState(9961, 0, 0, 8000, 1, 4), 0, boss, EnemyTeamIndex, nullptr);
    // 400 over 4 s: 100 a second, 3 a frame at 30 frames a second.
    for (int i = 0; i < 30; ++i) run.Step(1.0f / 30);
    // 100 a second over 30 frames is 3.33, taken as 3 whole points a frame. After 30 frames 90 are
    // gone and 310 are left.
    EXPECT_EQ(boss->stat.CurrentGroggyGauge, 310);
    EXPECT_TRUE(boss->stat.IsGroggy);
    for (int i = 0; i < 30 * 3 + 2; ++i) run.Step(1.0f / 30);
    // At 3 a frame the state's 120 frames drain only 360 of the 400. The 40 left over go when the
    // state ends, so the 0 here depends on that last step, and the groggy ends with it.
    EXPECT_EQ(boss->stat.CurrentGroggyGauge, 0);
    EXPECT_FALSE(boss->stat.IsGroggy);
}

// Fills the gauge at two moments. During the roar the groggy is only noted and starts once the
// chain is over; with GroggyStopNow set it starts within the call. In between, the pattern's clock
// and row must stand still.
TEST(WorldRaidGroggy, AGroggyInAnUninterruptiblePhaseWaitsForTheChainAndThePatternStandsStillWhileGroggy) {
    RtDescriptor d = Raid(2'000'000, 100'000, 100, 8);
    d.worldRaid.groggyAbStateGroupId = 9400;
    RtMapContent content = FixtureContent();
    // The groggy state: the boss takes 37 % more damage for 3 s.
    content.groups[9400] =
        FixtureGroup(9400, {FixtureRow(1, 940001, 8, 8)}, {FixtureAbState(940001, 0, 37, 300, 1, 3, 8000)});
    GroggyHudSpy hud;
    RtHeadlessRunner run(std::move(d), FixtureConfig(), std::move(content), true, &hud);
    run.Step(1.0f / 30);
    SkipToStart(run);
    CBody* boss = Boss(run);
    ASSERT_NE(boss, nullptr);
    // Waits for the pattern to reach its roar, for 5 s at most; the assert after it fails the test
    // if the roar never came.
    for (int i = 0; i < 30 * 5 && boss->clipKey != "roar"; ++i) run.Step(1.0f / 30);
    ASSERT_EQ(boss->clipKey, "roar");
    ASSERT_FALSE(boss->pattern.GroggyStopNow);
    // The gauge fills during the roar, which may not be interrupted.
    boss->stat.SetWorldBossGroggyGauge(100, nullptr);
    // The boss counts as groggy from the fill on, but groggyCount is still empty: the groggy phase
    // itself has been put off.
    EXPECT_TRUE(boss->pattern.IsGroggy());
    EXPECT_TRUE(boss->pattern.isAfterGroggy);
    EXPECT_TRUE(boss->pattern.groggyCount.empty());
    for (int i = 0; i < 30 * 5 && boss->pattern.groggyCount.empty(); ++i) run.Step(1.0f / 30);
    ASSERT_EQ(boss->pattern.groggyCount.size(), 1u);
    EXPECT_EQ(boss->clipKey, "groggy");
    EXPECT_FALSE(boss->pattern.CustomStop);
    // The 37 is the value of the groggy state in the group above, shown to the player as the
    // percentage of extra damage.
    EXPECT_EQ(hud.values, std::vector<int32_t>{37});
    // While groggy the row's clock stands, and the boss holds its groggy pose: the player's side
    // lays the state on it, so no skill of its own ends and brings its idle back.
    const float clock = boss->pattern.CurrentTime;
    const int32_t row = boss->pattern.current;
    for (int i = 0; i < 30; ++i) run.Step(1.0f / 30);
    EXPECT_FLOAT_EQ(boss->pattern.CurrentTime, clock);
    EXPECT_EQ(boss->clipKey, "groggy");
    const auto groggyState = boss->buff.GetAbState(300);
    ASSERT_NE(groggyState, nullptr);
    EXPECT_EQ(groggyState->useSkillTeamIndex, FreeBattle::MyTeamIndex);
    // The groggy ends; the next fill outside a chain starts the second groggy at once.
    boss->stat.SetWorldBossGroggyReduce(boss->stat.GroggyGauge, 0);
    EXPECT_FALSE(boss->pattern.IsGroggy());
    run.Step(1.0f / 30);
    EXPECT_EQ(boss->pattern.current, row);
    // Set by hand to stand for a moment that may be interrupted. No frame is stepped between the
    // fill and the check, so the second groggy has to start inside the call.
    boss->pattern.GroggyStopNow = true;
    boss->stat.SetWorldBossGroggyGauge(100, nullptr);
    EXPECT_EQ(boss->pattern.groggyCount.size(), 2u);
    const auto& lines = run.transcript.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("world boss groggy phase 2", 0) == 0; }));
}

// The gimmicks a phase names are offered when that phase fires its group; a phase with no group
// changes nothing. A step without start and loop rows goes straight to its end phase, and one
// without any phase row fires nothing and hands the clock back at once.
TEST(WorldRaidPattern, APhasesGimmicksOpenWhenItsGroupFiresAndMissingPhasesAreSkipped) {
    // A null list and an empty list are different messages, so null is kept as nullopt. The list
    // is copied because the check comes long after the call.
    struct GimmickHudSpy : RtHud {
        std::vector<std::optional<std::vector<int32_t>>> shown;
        void UpdateGimmick(const std::vector<int32_t>* actives) override {
            shown.push_back(actives ? std::optional<std::vector<int32_t>>(*actives) : std::nullopt);
        }
    } hud;
    RtDescriptor d = Raid(2'000'000, 100'000);
    // Three steps for three cases: 9501 has all its phases, 9502 only an end phase, and 9503 no
    // phase row at all, since the content below is never given one.
    d.bossPatterns = {{RtPatternRow{1, 1, 0, {RtPatternStep{9501, 4}, RtPatternStep{9502, 1}, RtPatternStep{9503, 1}}}}};
    RtMapContent content = FixtureContent();
    // Only the middle phase of 9501 has both a group and a list. The start names gimmick 1 but has
    // no group, so that list must never reach the HUD; the end has neither clip, group nor list.
    content.bossPhases[9501] = {RtBossPhase{1, "roar", 0, 0, 0, 0, std::vector<int32_t>{1}},
                                RtBossPhase{2, "sweep", 1.0f, 9311, 0, 0, std::vector<int32_t>{2}},
                                RtBossPhase{3, "", 0, 0, 0, 0, std::nullopt}};
    content.bossPhases[9502] = {RtBossPhase{3, "sweep", 0, 9312, 0, 0, std::nullopt}};
    RtHeadlessRunner run(std::move(d), FixtureConfig(), std::move(content), true, &hud);
    run.Step(1.0f / 30);
    SkipToStart(run);
    CBody* boss = Boss(run);
    ASSERT_NE(boss, nullptr);
    for (int i = 0; i < 30 * 5 && boss->pattern.RaidPatternAniType != 1; ++i) run.Step(1.0f / 30);
    ASSERT_EQ(boss->clipKey, "roar");
    // CustomStop is on while a chain plays and goes off when it is over; the waits below use it to
    // find the chain's end.
    EXPECT_TRUE(boss->pattern.CustomStop);
    EXPECT_TRUE(hud.shown.empty()) << "the roar fires no group, so its list is not offered";
    // 1.2 s of roar, then the sweep fires its group and offers its own list.
    for (int i = 0; i < 30 * 2 && boss->pattern.RaidPatternAniType != 2; ++i) run.Step(1.0f / 30);
    ASSERT_EQ(boss->pattern.RaidPatternAniType, 2);
    ASSERT_EQ(hud.shown.size(), 1u);
    EXPECT_EQ(hud.shown[0], std::vector<int32_t>{2});
    // The end row has no clip: the chain ends after the loop's second, without an idle pose.
    for (int i = 0; i < 30 * 2 && boss->pattern.CustomStop; ++i) run.Step(1.0f / 30);
    EXPECT_FALSE(boss->pattern.CustomStop);
    EXPECT_EQ(boss->pattern.RaidPatternAniType, 0);
    // Still one message: the end phase has no group, so it neither offers gimmicks nor closes
    // those on show.
    EXPECT_EQ(hud.shown.size(), 1u);
    // The next step has only its end phase: played at once, and its group closes the gimmicks.
    for (int i = 0; i < 30 * 6 && boss->pattern.CurrentOrderIndex != 1; ++i) run.Step(1.0f / 30);
    ASSERT_EQ(boss->pattern.CurrentOrderIndex, 1);
    EXPECT_EQ(boss->pattern.RaidPatternAniType, 3);
    EXPECT_EQ(boss->clipKey, "sweep");
    ASSERT_EQ(hud.shown.size(), 2u);
    // This end phase fires a group but names no gimmicks. That goes out as a null list, which is
    // what closes them, unlike a phase without a group, which sends nothing.
    EXPECT_EQ(hud.shown[1], std::nullopt);
    // A step without phase rows ends its chain on the spot.
    for (int i = 0; i < 30 * 3 && boss->pattern.CurrentOrderIndex != 2; ++i) run.Step(1.0f / 30);
    ASSERT_EQ(boss->pattern.CurrentOrderIndex, 2);
    EXPECT_FALSE(boss->pattern.CustomStop);
    // The count has not moved, so the empty step sent nothing to the HUD and left no chain
    // running.
    EXPECT_EQ(hud.shown.size(), 2u);
}

}  // namespace

namespace {

// The configured first cool time is what the relic slots count down (without it, the draw wait).
TEST_F(WorldRaidHudTest, TheRelicSlotsCountDownTheConfiguredFirstCoolTime) {
    // Zero is a setting of its own and not a missing one: the relic is ready from the start. The
    // next test leaves the config as the fixture has it and gets the draw wait instead.
    for (const float configured : {0.0f, 30.0f}) {
        SCOPED_TRACE(configured);
        RtDescriptor d = Stage(1);
        d.relics = {RtRelic{1, 9501, 1, 1, 0, "Relic_1"}};
        RtMapContent content = FixtureContent();
        content.skills[9501] = FixtureSkill(9501, 1, 2, 110, 4, 0,
                                            FixtureGroup(9501, {FixtureRow(1, 950101, 10, 8)}, {FixtureAbState(950101, 5, 10)}));
        RtConfig config = FixtureConfig();
        config.worldRaidInitialCool = configured;
        FreeBattleHud adapter(hud);
        RtHeadlessRunner run(std::move(d), config, std::move(content), false, &adapter);
        run.Step(1.0f / 30);
        UIListItem_Relic* slot = hud->UIWorldRaid->item_Relics[0].get();
        EXPECT_FLOAT_EQ(slot->coolTime->maxTime, configured);
        // The ready effect shows at once for 0 and stays hidden for 30, as one frame is far too
        // short to run that countdown down.
        EXPECT_EQ(Shown(slot->go_Fx), configured <= 0);
    }
}

// Puts a timed relic next to a counted one. The timed one comes back after each 4 s; the counted
// one has two uses and then stays grey however long the battle goes on.
TEST_F(WorldRaidHudTest, RelicsFireWhenReadyACountRelicIsUsedUpAndSparesSlotsHide) {
    RtDescriptor d = Stage(1);
    d.relics = {RtRelic{1, 9501, 1, 1, 0, "Relic_1"}, RtRelic{2, 9502, 1, 1, 0, "Relic_2"}};
    RtMapContent content = FixtureContent();
    // The state's ID is made from the group's, 9501 giving 950101, so that the row and the state
    // it applies carry the same number and the two relics stay apart.
    const auto heal = [](int32_t id) {
        return FixtureGroup(id, {FixtureRow(1, id * 100 + 1, 10, 8)}, {FixtureAbState(id * 100 + 1, 5, 10)});
    };
    content.skills[9501] = FixtureSkill(9501, 1, 2, 110, 4, 0, heal(9501));  // every 4 s
    content.skills[9502] = FixtureSkill(9502, 1, 2, 111, 2, 0, heal(9502));  // twice
    FreeBattleHud adapter(hud);
    RtHeadlessRunner run(std::move(d), FixtureConfig(), std::move(content), false, &adapter);
    run.Step(1.0f / 30);
    FreeBattle::FreeBattleManager& m = *run.battle;
    SkipToStart(run);
    UIWorldRaid_RT* raid = hud->UIWorldRaid.get();
    // The panel has three slots and the player two relics, so the third slot is hidden instead of
    // being shown empty.
    ASSERT_EQ(raid->item_Relics.size(), 3u);
    EXPECT_TRUE(raid->item_Relics[0]->gameObject()->activeSelf());
    EXPECT_TRUE(raid->item_Relics[1]->gameObject()->activeSelf());
    EXPECT_FALSE(raid->item_Relics[2]->gameObject()->activeSelf());
    const float wait = m.FSkillMgr.skillGetWaitTime;
    // The countdown shows the relic's real first wait.
    EXPECT_FLOAT_EQ(raid->item_Relics[0]->coolTime->maxTime, wait);
    EXPECT_FALSE(Shown(raid->item_Relics[0]->go_Fx));
    // Refused because the first wait has only begun; the same call succeeds further down once the
    // time has passed.
    EXPECT_FALSE(m.FSkillMgr.UseRelicSkill(9501));
    EXPECT_FALSE(m.FSkillMgr.UseRelicSkill(4242));  // not the player's
    // The seconds become whole frames plus one more, so rounding cannot leave the battle just
    // short of the wait: 4 s are 121 frames.
    const auto steps = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30) + 1; ++i) run.Step(1.0f / 30);
    };
    steps(wait);
    EXPECT_TRUE(Shown(raid->item_Relics[0]->go_Fx));
    raid->item_Relics[0]->battle = &m;
    raid->item_Relics[0]->OnClick_UseRelic();  // the slot's button fires it
    // After a use the countdown changes from the first wait to the skill's own 4 s, and the relic
    // refuses a second use until they are over.
    EXPECT_FLOAT_EQ(raid->item_Relics[0]->coolTime->maxTime, 4);
    EXPECT_FALSE(Shown(raid->item_Relics[0]->go_Fx));
    EXPECT_FALSE(m.FSkillMgr.UseRelicSkill(9501));
    steps(4);
    EXPECT_TRUE(m.FSkillMgr.UseRelicSkill(9501));
    // The count relic: twice, a second apart, then used up and grey for good.
    EXPECT_TRUE(m.FSkillMgr.UseRelicSkill(9502));
    // The relic still has a use left, so it is the pause between two uses that refuses this one. A
    // second later it works, and that use is the last.
    EXPECT_FALSE(m.FSkillMgr.UseRelicSkill(9502));
    steps(1);
    EXPECT_TRUE(m.FSkillMgr.UseRelicSkill(9502));
    EXPECT_TRUE(raid->item_Relics[1]->disabled);
    // Waiting longer than that pause changes nothing any more, which tells used up apart from
    // cooling down.
    steps(2);
    EXPECT_FALSE(m.FSkillMgr.UseRelicSkill(9502));
    EXPECT_FALSE(Shown(raid->item_Relics[1]->go_Fx));
    EXPECT_TRUE(raid->item_Relics[1]->disabled);
    EXPECT_EQ(raid->item_Relics[1]->tex_Icon->color(), engine::Color::gray());
}

TEST_F(WorldRaidHudTest, TheBossStripCountsItsStatesAsTheyAre) {
    FreeBattleHud adapter(hud);
    RtHeadlessRunner run(Stage(1), FixtureConfig(), FixtureContent(), false, &adapter);
    run.Step(1.0f / 30);
    UIWorldRaid_RT* raid = hud->UIWorldRaid.get();
    CBody* boss = Boss(run);
    // Twelve states with the same icon share one slot with the number 12. The single one after
    // them gets a slot without a number, so 13 states fill two slots and the third stays hidden.
    std::vector<RtStateIcon> states(12, RtStateIcon{"icon_burn", false, 0});
    states.push_back({"icon_slow", false, 0});
    adapter.SetAbState(boss->OriginID(), states);
    EXPECT_EQ(Text(raid->label_BuffIcons[0]), "12");
    EXPECT_EQ(Text(raid->label_BuffIcons[1]), "");
    EXPECT_TRUE(raid->tex_BuffIcons[1]->gameObject()->activeSelf());
    EXPECT_FALSE(raid->tex_BuffIcons[2]->gameObject()->activeSelf());
    // A raider's states stay off the boss's strip.
    adapter.SetAbState(run.battle->FCharMgr.MyTeamCharacterList.front()->OriginID(), {});
    EXPECT_TRUE(raid->tex_BuffIcons[0]->gameObject()->activeSelf());
}

}  // namespace

// Whether a flight breaks the wall depends on where its line crosses the wall's x, not on which
// side it starts from. Direct EffectHit calls cover the geometry first, then a running battle does
// the same with the boss's own sweep.
TEST(WorldRaidStage, AnEffectFlyingThroughTheStandingWallBreaksItOnce) {
    RtMapContent content = FixtureContent();
    // Every effect of the fixture is allowed to trigger the wall, so the battle part at the end
    // does not depend on which one the boss plays.
    for (const auto& [name, length] : content.effects) content.effectParts[name].wallTrigger = true;
    RtHeadlessRunner run(Raid(2'000'000, 100'000), FixtureConfig(), content);
    run.Step(1.0f / 30);
    FreeBattle::FreeBattleManager& m = *run.battle;
    SkipToStart(run);
    // The wall stands at x 0 over z -6..6.
    const struct {
        // From (6, 1) to (-3, 2) the line is at x 0 after two thirds of its way, at z 1.67, inside
        // the wall. From (6, 9) to (-3, 7) it gets there at z 7.67, past the end at 6.
        const char* name;
        Vec3 from, to;
        bool wallUp, breaks;
    } flights[] = {
        {"through it", {6, 0, 1}, {-3, 0, 2}, true, true},
        {"from behind it", {-3, 0, 0}, {6, 0, 0}, true, true},
        {"past its end", {6, 0, 9}, {-3, 0, 7}, true, false},
        {"on one side", {6, 0, 0}, {1, 0, 0}, true, false},
        {"with the wall down", {6, 0, 0}, {-3, 0, 0}, false, false},
    };
    for (const auto& f : flights) {
        // The counter runs on over the whole battle, so it is set back for each flight.
        m.FWorldMgr.wallDestroyPlays = 0;
        if (f.wallUp) {
            m.FWorldMgr.BigWallOn();
        } else {
            m.FWorldMgr.BigWallOff();
        }
        m.FWorldMgr.EffectHit(f.from, f.to);
        EXPECT_EQ(m.FWorldMgr.wallDestroyPlays, f.breaks ? 1 : 0) << f.name;
        // The same flight again: a wall that is already broken must not count a second break.
        m.FWorldMgr.EffectHit(f.from, f.to);
        EXPECT_LE(m.FWorldMgr.wallDestroyPlays, 1) << f.name;
        // Taken down after each flight, so that the next one meets a newly raised wall that can
        // break again.
        m.FWorldMgr.BigWallOff();
    }
    // In the battle: the boss's sweep beyond the wall lands on the raiders held behind it; it
    // flies through the wall, which is broken once and still stands until its time.
    m.FWorldMgr.wallDestroyPlays = 0;
    m.FWorldMgr.BigWallOn();
    for (int i = 0; i < 30 * 5 && m.FWorldMgr.wallDestroyPlays == 0; ++i) run.Step(1.0f / 30);
    EXPECT_EQ(m.FWorldMgr.wallDestroyPlays, 1);
    EXPECT_TRUE(m.FWorldMgr.wallUp);
    // Three more seconds of fighting, in which further effects may cross, and the count must still
    // be 1.
    for (int i = 0; i < 30 * 3; ++i) run.Step(1.0f / 30);
    EXPECT_EQ(m.FWorldMgr.wallDestroyPlays, 1);
}

TEST(WorldRaidStage, EachRaiderComingIntoTheWallsTriggerTakesTheWallsGroupOnceAndLosesItsBreath) {
    RtMapContent content = FixtureContent();
    const int32_t immune = static_cast<int32_t>(BattleCommon::Skill::AddOption::DovodiBreathImmune);
    const int32_t breath = static_cast<int32_t>(BattleCommon::Skill::AddOption::DovodiBreath);
    // The wall's own group is given a state the test can look for, the breath immunity. Its 30 s
    // are longer than the 9 s played, so it cannot run out before the check.
    content.groups[FreeBattleSkillManager::kBigWallGroup] = FixtureGroup(
        FreeBattleSkillManager::kBigWallGroup, {FixtureRow(1, 3503011, 8, 6)}, {FixtureAbState(3503011, 0, 0, immune, 1, 30)});
    RtHeadlessRunner run(Raid(2'000'000, 100'000), FixtureConfig(), content, true);
    run.Step(1.0f / 30);
    FreeBattle::FreeBattleManager& m = *run.battle;
    SkipToStart(run);
    CBody* raider = m.FCharMgr.MyTeamCharacterList.front();
    raider->AddAbstateResult(FixtureAbState(3503012, 0, 0, breath, 2, 30), 0, raider, EnemyTeamIndex, nullptr);
    // Makes sure the breath really is on the raider, as its absence at the end would otherwise
    // prove nothing.
    ASSERT_TRUE(raider->buff.ContainsAbState(breath));
    m.FWorldMgr.BigWallOn();
    for (int i = 0; i < 30 * 9; ++i) run.Step(1.0f / 30);
    size_t entries = 0;
    // Counts the lines that begin with this text; each comparison adds 1 or 0. The total equals
    // the number of raiders, so nobody was entered twice while standing there.
    for (const auto& line : run.transcript.Lines()) entries += line.rfind("world raid wall entered by ", 0) == 0;

    EXPECT_EQ(entries, m.FCharMgr.MyTeamCharacterList.size()) << "each raider once while it stays";
    for (CBody* u : m.FCharMgr.MyTeamCharacterList) {
        if (!u->IsDie()) {
            EXPECT_TRUE(u->buff.ContainsAbState(immune)) << u->OriginID();
        }
    }
    EXPECT_FALSE(raider->buff.ContainsAbState(breath));
}

// The cannon's group lands on every boss of the enemy team and on no other enemy.
TEST(WorldRaidStage, TheCannonHitsEveryWorldBossAndNoOtherEnemy) {
    constexpr int32_t kCannonGroup = 9312;
    const int32_t mark = static_cast<int32_t>(BattleCommon::Skill::AddOption::DovodiBreathImmune);
    RtMapContent content = FixtureContent();
    content.groups[kCannonGroup] =
        FixtureGroup(kCannonGroup, {FixtureRow(1, 3509011, 8, 6)}, {FixtureAbState(3509011, 0, 0, mark, 1, 30)});
    RtDescriptor d = Raid(2'000'000, 100'000);
    // A second boss and, below it, an ordinary enemy join the fixture's boss, which makes the
    // three opponents asserted later. With a single boss the test could not tell every boss from
    // the first one.
    auto second = FixtureUnit(7, false, 3, false, 60000, 400);
    second->IsWorldBoss = true;
    second->IsMonster = true;
    d.units.push_back(second);
    d.units.push_back(FixtureUnit(8, false, 4, false, 60000, 400));
    RtHeadlessRunner run(d, FixtureConfig(), content, true);
    run.Step(1.0f / 30);
    SkipToStart(run);
    FreeBattle::FreeBattleManager& m = *run.battle;
    ASSERT_EQ(m.FCharMgr.OtherTeamCharacterList.size(), 3u);
    m.FWorldMgr.CannonOn(kCannonGroup);
    EXPECT_TRUE(m.FWorldMgr.cannonUp);
    // Ten frames give the cannon's group the time to land before the states are read.
    for (int i = 0; i < 10; ++i) run.Step(1.0f / 30);
    for (CBody* u : m.FCharMgr.OtherTeamCharacterList)
        EXPECT_EQ(u->buff.ContainsAbState(mark), u->info->IsWorldBoss) << u->OriginID();
    for (CBody* u : m.FCharMgr.MyTeamCharacterList) EXPECT_FALSE(u->buff.ContainsAbState(mark)) << u->OriginID();
    // It stands for its time, then goes by itself.
    for (int i = 0; i < 30 * 11 && m.FWorldMgr.cannonUp; ++i) run.Step(1.0f / 30);
    EXPECT_FALSE(m.FWorldMgr.cannonUp);
}

TEST(WorldRaidStage, TheWallGoingDownTakesTheBreathAndItsImmunityFromEveryRaiderAndLeavesTheirOtherStates) {
    RtMapContent content = FixtureContent();
    const int32_t immune = static_cast<int32_t>(BattleCommon::Skill::AddOption::DovodiBreathImmune);
    const int32_t breath = static_cast<int32_t>(BattleCommon::Skill::AddOption::DovodiBreath);
    const int32_t shield = static_cast<int32_t>(BattleCommon::Skill::AddOption::Shield);
    // The wall's immunity outlasts the wall (30 s against its 10 s): only the wall's going down ends it.
    content.groups[FreeBattleSkillManager::kBigWallGroup] = FixtureGroup(
        FreeBattleSkillManager::kBigWallGroup, {FixtureRow(1, 3503011, 8, 6)}, {FixtureAbState(3503011, 0, 0, immune, 1, 30)});
    RtHeadlessRunner run(Raid(2'000'000, 100'000), FixtureConfig(), content, true);
    run.Step(1.0f / 30);
    FreeBattle::FreeBattleManager& m = *run.battle;
    SkipToStart(run);
    // The wall goes down in two ways, by running out its time and by being taken away, and both
    // have to clean the raiders up alike.
    for (const bool byItsTime : {true, false}) {
        m.FWorldMgr.BigWallOn();
        // 8 s of the wall's 10 s: long enough for the raiders to walk in and take the immunity,
        // with the wall still up to end either way.
        for (int i = 0; i < 30 * 8; ++i) run.Step(1.0f / 30);
        ASSERT_TRUE(m.FWorldMgr.wallUp);
        std::vector<CBody*> raiders;
        for (CBody* u : m.FCharMgr.MyTeamCharacterList)
            if (!u->IsDie()) raiders.push_back(u);
        ASSERT_FALSE(raiders.empty());
        // A raider that came to the wall late: the breath on it beside its immunity and a shield.
        CBody* late = raiders.front();
        // The immunity comes off before the breath is laid on and is then put back, so that the
        // raider has both at once. The asserts below check that the breath and the shield really
        // are on it.
        late->buff.RemoveAbstateByAddOption(immune);
        late->AddAbstateResult(FixtureAbState(3503012, 0, 0, breath, 1, 30), 0, late, EnemyTeamIndex, nullptr);
        late->AddAbstateResult(FixtureAbState(3503013, 0, 0, immune, 1, 30), 0, late, EnemyTeamIndex, nullptr);
        // The shield has nothing to do with the wall. It is there to show that the cleaning picks
        // out its two states and does not clear everything.
        late->AddAbstateResult(FixtureAbState(3503014, 0, 0, shield, 0, 30), 500, late, MyTeamIndex, nullptr);
        ASSERT_TRUE(late->buff.ContainsAbState(breath));
        ASSERT_TRUE(late->buff.ContainsAbState(shield));
        for (CBody* u : raiders) ASSERT_TRUE(u->buff.ContainsAbState(immune)) << u->OriginID();

        if (byItsTime) {
            for (int i = 0; i < 30 * 3 && m.FWorldMgr.wallUp; ++i) run.Step(1.0f / 30);
        } else {
            m.FWorldMgr.BigWallOff();
        }
        EXPECT_FALSE(m.FWorldMgr.wallUp);
        for (CBody* u : raiders) {
            EXPECT_FALSE(u->buff.ContainsAbState(immune)) << u->OriginID() << (byItsTime ? " by its time" : " hidden");
            EXPECT_FALSE(u->buff.ContainsAbState(breath)) << u->OriginID();
        }
        EXPECT_TRUE(late->buff.ContainsAbState(shield));
        // Removed by hand, because the wall leaves it alone and the second round should start
        // without it.
        late->buff.RemoveAbstateByAddOption(shield);
        // The raiders walk off the wall's place before it goes up again.
        for (int i = 0; i < 30; ++i) run.Step(1.0f / 30);
    }
}

TEST_F(WorldRaidHudTest, TheBossIsTitledByItsRowsNameAndItsSkillListAndGroggyTipOpenAndClose) {
    // Every text needs an entry for each language of the table. All of them are the same, so the
    // result does not depend on the language in use.
    const size_t languages = TextStore::TableLanguages().size();
    TextStore::Install({{"Txt_Lv.", std::vector<std::string>(languages, "Lv. {0}")},
                        {"Monster_Dovodi", std::vector<std::string>(languages, "Dovodi")}});
    RtDescriptor d = Stage(1);
    d.worldRaid.bossSkills = {424242, 535353, 646464};
    for (auto& u : d.units)
        if (u->IsWorldBoss) u->MetaData.NameID = "Monster_Dovodi";
    FreeBattleHud adapter(hud);
    RtHeadlessRunner run(std::move(d), FixtureConfig(), FixtureContent(), false, &adapter);
    run.Step(1.0f / 30);
    UIWorldRaid_RT* raid = hud->UIWorldRaid.get();
    // The title is the level text with the raid's boss level 4 put in for {0}, followed by the
    // name from the boss's own row.
    EXPECT_EQ(Text(raid->label_BossName), "Lv. 4 Dovodi");
    // Once the boss blocks show, the list is closed until its toggle opens it, its background as
    // wide as its icons.
    raid->StartWorldRaid();
    Frame();
    ASSERT_TRUE(raid->toggle_BossSkills && raid->widget_BossSkills);
    // One cell for each of the three skills, so the background follows the length of the list.
    EXPECT_EQ(raid->widget_BossSkills->width(), 3 * UIWorldRaid_RT::kBossSkillCell);
    EXPECT_FALSE(raid->widget_BossSkills->gameObject()->activeSelf());
    raid->toggle_BossSkills->Set(true);
    EXPECT_TRUE(raid->widget_BossSkills->gameObject()->activeSelf());
    // Closing has to turn the toggle off as well. If it stayed on, the next press would only turn
    // it off and open nothing.
    raid->OnClose_BossSkill();
    EXPECT_FALSE(raid->toggle_BossSkills->value());
    EXPECT_FALSE(raid->widget_BossSkills->gameObject()->activeSelf());
    // The groggy tip: its button toggles it, its close button shuts it.
    EXPECT_FALSE(Shown(raid->obj_groggyTooltip));
    raid->OnClick_GroggyInfo();
    EXPECT_TRUE(Shown(raid->obj_groggyTooltip));
    raid->OnClick_GroggyInfo();
    EXPECT_FALSE(Shown(raid->obj_groggyTooltip));
    raid->OnClick_GroggyInfo();
    raid->OnClose_GroggyInfo();
    EXPECT_FALSE(Shown(raid->obj_groggyTooltip));
    // The installed texts are kept for the whole process, so they are cleared for the tests that
    // follow.
    TextStore::ResetForTests();
}

namespace world_raid_stage_gimmicks {

using FreeBattle::BigWall;
using FreeBattle::Cannon;
using FreeBattle::WorldRaidStage;

class WorldRaidStageGimmicksTest : public UIFrameworkTest {};

// The wall rises with its two clips, breaks once, sinks with its down clip timed to end with its
// stand and goes with the battle's wall; the cannon shows with its clip for its time.
TEST_F(WorldRaidStageGimmicksTest, TheWallAndTheCannonPlayTheirClipsAsTheBattleUsesThem) {
    RtHeadlessRunner run(Raid(2'000'000, 100'000), FixtureConfig(), FixtureContent());
    run.Step(1.0f / 30);
    SkipToStart(run);
    FreeBattle::FreeBattleManager& m = *run.battle;
    WorldRaidStage* stage = WorldRaidStage::Build(nullptr, &m);
    ASSERT_TRUE(stage && stage->WallGimmick && stage->CannonGimmick);
    BigWall* wall = stage->WallGimmick.get();
    // The stage follows the battle only when Sync is called: it reads the battle's state and
    // switches its objects to match. That is why each change below is followed by a Sync before
    // anything is checked.
    stage->Sync();
    EXPECT_FALSE(wall->gameObject()->activeSelf());
    // The raid's time of day picks its fog, and the other one goes.
    const bool day = m.descriptor.worldRaid.isDay;
    EXPECT_EQ(stage->gFogDay->activeSelf(), day);
    EXPECT_EQ(stage->gFogNight->activeSelf(), !day);
    m.FWorldMgr.SetFog(!day);
    stage->Sync();
    EXPECT_EQ(stage->gFogDay->activeSelf(), !day);
    EXPECT_EQ(stage->gFogNight->activeSelf(), day);

    m.FWorldMgr.BigWallOn();
    // The play time at the moment of raising, from which the expected start of the sinking is
    // worked out.
    const float raisedAt = m.PlayTotalTime;
    stage->Sync();
    ASSERT_TRUE(wall->gameObject()->activeSelf());
    EXPECT_TRUE(wall->wallAnim->IsPlaying(BigWall::kClip));
    EXPECT_TRUE(wall->wallMeshAnim->IsPlaying(BigWall::kCreateClip));
    const float downLength = wall->wallAnim->GetClip(BigWall::kDownClip)->length;
    // The sinking starts one clip length before the wall's time is up, so the clip ends as the
    // wall goes. A wall of 10 s with a clip of 1 s would begin to sink 9 s after it was raised.
    EXPECT_FLOAT_EQ(wall->downAt, raisedAt + m.descriptor.worldRaid.wallTime - downLength);
    EXPECT_FALSE(wall->fxDestroy->activeSelf());

    m.FWorldMgr.BigWallDestory();
    stage->Sync();
    // The second break, with a Sync after each, checks that the wall stays in its broken look and
    // takes a repeat without trouble.
    m.FWorldMgr.BigWallDestory();
    stage->Sync();
    EXPECT_TRUE(wall->fxDestroy->activeSelf());
    EXPECT_TRUE(wall->wallMeshAnim->IsPlaying(BigWall::kDestroyClip));
    EXPECT_TRUE(wall->isDestroy);

    // Plays up to 0.1 s before the sinking is due, syncing on each frame as a running scene would,
    // so that a clip started early would be counted.
    while (m.PlayTotalTime < wall->downAt - 0.1f) {
        run.Step(1.0f / 30);
        stage->Sync();
    }
    EXPECT_EQ(wall->downPlays, 0);
    // Six frames are 0.2 s and so cross the due time. Several of these Syncs come after it, yet
    // the down clip may start only once.
    for (int i = 0; i < 6; ++i) {
        run.Step(1.0f / 30);
        stage->Sync();
    }
    EXPECT_EQ(wall->downPlays, 1);
    EXPECT_TRUE(wall->wallAnim->IsPlaying(BigWall::kDownClip));
    for (int i = 0; i < 30 * 2 && m.FWorldMgr.wallUp; ++i) run.Step(1.0f / 30);
    stage->Sync();
    EXPECT_FALSE(m.FWorldMgr.wallUp);
    EXPECT_FALSE(wall->gameObject()->activeSelf()) << "the wall goes with the battle's";
    EXPECT_EQ(wall->downPlays, 1);

    Cannon* cannon = stage->CannonGimmick.get();
    // The cannon is put up with its time but without firing a group, as only its look is tested
    // here.
    m.FWorldMgr.CannonCreate(m.descriptor.worldRaid.cannonTime);
    stage->Sync();
    ASSERT_TRUE(cannon->gameObject()->activeSelf());
    EXPECT_TRUE(cannon->anim->IsPlaying(Cannon::kClip));
    EXPECT_FLOAT_EQ(cannon->activeOffTime, m.descriptor.worldRaid.cannonTime);
    for (int i = 0; i < 30 * 11 && m.FWorldMgr.cannonUp; ++i) run.Step(1.0f / 30);
    stage->Sync();
    EXPECT_FALSE(cannon->gameObject()->activeSelf());
    // Destroyed at once and not at the frame's end, so that Current() can be checked right away
    // and the next test finds no stage left over.
    engine::Object::DestroyImmediate(stage->gameObject());
    EXPECT_EQ(WorldRaidStage::Current(), nullptr);
}

// The intro's effects show while it plays; the skip stops their sounds and hides them, the
// battle's start leaves them hidden.
TEST_F(WorldRaidStageGimmicksTest, TheIntroEffectsPlayUntilTheSkipStopsTheirSoundsAndHidesThem) {
    RtHeadlessRunner run(Raid(2'000'000, 100'000), FixtureConfig(), FixtureContent());
    FreeBattle::FreeBattleManager& m = *run.battle;
    // Built before the battle's first step, so the stage is there in time to show that the effects
    // are hidden until the intro begins.
    WorldRaidStage* stage = WorldRaidStage::Build(nullptr, &m);
    ASSERT_TRUE(stage && stage->RaidCutsceneEffect);
    engine::GameObject* intro = stage->RaidCutsceneEffect.get();
    // The sound hangs under the intro's object, where the stage has to find it. Its custom trigger
    // leaves the start to the test, and the loop keeps it from ending by itself, so only the skip
    // can silence it.
    auto* sound = engine::GameObject::Create("IntroSound", intro->transform())->AddComponent<qoPlaySound>();
    sound->trigger = qoPlaySound::Trigger::OnCustom;
    sound->IsLoop = true;
    stage->Sync();
    EXPECT_FALSE(intro->activeSelf()) << "nothing before the intro starts";
    run.Step(1.0f / 30);
    ASSERT_TRUE(m.FWorldMgr.cutSceneShown && !m.FWorldMgr.cutSceneLast);
    stage->Sync();
    ASSERT_TRUE(intro->activeSelf());
    sound->saveclip = engine::MakeAudioClip("Se_Intro", 30.0f);
    // Played after the Sync has made the intro's object active, since an audio source on an
    // inactive object does not play.
    sound->Play();
    ASSERT_TRUE(sound->audiosource() && sound->audiosource()->isPlaying());

    m.FWorldMgr.SkipRaidCutScene();
    stage->Sync();
    EXPECT_FALSE(sound->audiosource()->isPlaying());
    EXPECT_FALSE(intro->activeSelf());
    // Goes on to the battle's start, to check that the Sync after it does not bring the effects
    // back.
    SkipToStart(run);
    stage->Sync();
    EXPECT_FALSE(intro->activeSelf());
    engine::Object::DestroyImmediate(stage->gameObject());
}

}  // namespace world_raid_stage_gimmicks
