// The real-time battle's rules on small set-ups: the end of the battle by mode, the send-once
// end request, the camera focus, the mayhem waves, hit resolution, targets, pause and clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "support/RtHeadlessRunner.h"
#include "state/StageClearRecords.h"

using namespace FreeBattle;

namespace {

// A battle set up without a runner, so a test can change units, call single rules and step time by
// hand. The members before the battle are handed to its constructor; they must stay declared ahead
// of it so that they are built first and destroyed last.
struct SmallBattle {
    explicit SmallBattle(RtDescriptor d, RtConfig c = FixtureConfig())
        : content(FixtureContent()), battle(std::move(d), std::move(c), content, ends, nullptr, &transcript) {
        // Logging is turned on before the battle is initialised, because some tests look for lines
        // written during the set-up.
        battle.keepLog = true;
        battle.InitFreeBattle();
    }
    FreeBattleCharManager& roster() { return battle.FCharMgr; }
    // The index counts units on the field, not those of a mayhem side that still wait. A wrong
    // index throws here and does not read past the list.
    CBody* mine(size_t i) { return roster().MyTeamCharacterList.at(i); }
    CBody* theirs(size_t i) { return roster().OtherTeamCharacterList.at(i); }
    // The HP is written directly, past the path a hit takes, so the battle does not react by
    // itself. Tests call CheckGameEnd afterwards; a death through stat.SetHP runs the end check on
    // its own.
    void Kill(CBody* u) { u->stat.current_->HP = 0; }
    // Time moves in whole steps, so a run may go up to one step past the seconds asked for. Tests
    // that wait for a moment add a small margin.
    void Run(float seconds, float dt = 1.0f / 30) {
        for (float t = 0; t < seconds; t += dt) battle.Update(dt);
    }
    bool Logged(const std::string& line) const {
        return std::find(battle.logLines.begin(), battle.logLines.end(), line) != battle.logLines.end();
    }
    RtMapContent content;
    RtRecordedEnds ends;
    RtTranscript transcript;
    FreeBattle::FreeBattleManager battle;
};

// Builds equal units with 1000 HP and 100 attack. Origin ids run on from the player's side to the
// enemy's: two against two gives 1 and 2, then 3 and 4. The rest of the descriptor is that of the
// tower fixture.
RtDescriptor Sides(::GameMode mode, int mine, int theirs) {
    RtDescriptor d = FixtureTower5v5(7);
    d.mode = mode;
    d.units.clear();
    int32_t origin = 1;
    for (int i = 1; i <= mine; ++i) d.units.push_back(FixtureUnit(origin++, true, i, false, 1000, 100));
    for (int i = 1; i <= theirs; ++i) d.units.push_back(FixtureUnit(origin++, false, i, false, 1000, 100));
    // Enemies are added last, so the last unit is one of them. Without the check on theirs, a
    // player unit would become the boss, or back() would be called on an empty list.
    if (mode == ::GameMode::WorldRaid && theirs > 0) d.units.back()->IsWorldBoss = true;
    return d;
}

}  // namespace

TEST(RealTimeEnd, TimeOutResultsByMode) {
    struct Case {
        const char* name;
        ::GameMode mode;
        int64_t myHp, enemyHp;  // HP of every unit of the side (of 1000)
        BattleResult result;
        int32_t medals;
    };
    // The tower and mayhem rows turn on how much HP each side has left. The guild raid is won even
    // at 1 HP against 1000, and a world raid depends on the boss, with a tie when both sides are
    // down.
    const Case cases[] = {
        {"tower, equal ratios", ::GameMode::InfinityTower, 500, 500, BattleResult::Tie, 1},
        {"tower, player ahead", ::GameMode::InfinityTower, 600, 500, BattleResult::Win, 1},
        {"tower, player behind", ::GameMode::InfinityTower, 400, 500, BattleResult::Lose, 1},
        {"mayhem, player ahead", ::GameMode::MayHemArena, 600, 500, BattleResult::Win, 1},
        {"guild raid is always won", ::GameMode::GuildRaid, 1, 1000, BattleResult::Win, 0},
        {"world raid, boss alive", ::GameMode::WorldRaid, 1000, 1000, BattleResult::Lose, 0},
        {"world raid, boss down", ::GameMode::WorldRaid, 1000, 0, BattleResult::Win, 0},
        {"world raid, both wiped", ::GameMode::WorldRaid, 0, 0, BattleResult::Tie, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool raid = c.mode == ::GameMode::WorldRaid;
        // A world raid has a single enemy, the boss. The block that uses a second enemy is skipped
        // for it, as theirs(1) would throw.
        SmallBattle b(Sides(c.mode, 2, raid ? 1 : 2));
        for (CBody* u : b.roster().MyTeamCharacterList) u->stat.current_->HP = c.myHp;
        for (CBody* u : b.roster().OtherTeamCharacterList) u->stat.current_->HP = c.enemyHp;
        // One dead enemy counts as a medal where medals are counted (its HP stays in the sums).
        if (!raid && c.mode != ::GameMode::GuildRaid) {
            // The survivor takes over the HP of the fallen unit, so the side's total stays as in
            // the table: 500 and 500 become 0 and 1000, with the start HP doubled to 2000 to
            // match. The one death then changes only the medal count.
            b.theirs(1)->stat.current_->HP = 0;
            b.theirs(0)->stat.current_->HP = c.enemyHp * 2;
            b.theirs(0)->stat.startStat.HP = 2000;
        }
        b.roster().TimeOverGameEnd();
        ASSERT_TRUE(b.roster().gameEndData);
        EXPECT_EQ(b.roster().gameEndData->GameResult, c.result);
        EXPECT_EQ(b.roster().gameEndData->MedalCount, c.medals);
    }
}

TEST(RealTimeEnd, TheClockRunningOutEndsTheBattleAndTheRequestGoesOutThreeSecondsLater) {
    RtConfig config = FixtureConfig();
    config.battleTime = 4;
    SmallBattle b(Sides(::GameMode::InfinityTower, 1, 1), config);
    // Far apart and unable to reach each other in time.
    b.mine(0)->stat.current_->MoveSpeed = 0;
    b.theirs(0)->stat.current_->MoveSpeed = 0;
    // The battle starts after 2.5 s and its clock then runs for 4 s, so the end comes at about 6.5
    // s. The extra 0.05 s covers the rounding of the steps, and the request is still to come.
    b.Run(2.5f + 4.05f);
    ASSERT_TRUE(b.roster().IsGameEnd());
    EXPECT_EQ(b.roster().gameEndData->GameResult, BattleResult::Tie);
    EXPECT_TRUE(b.ends.sent.empty());
    // The request is due at about 9.5 s, and this run reaches 9.55 s.
    b.Run(3.0f);
    ASSERT_EQ(b.ends.sent.size(), 1u);
    EXPECT_EQ(b.ends.sent[0].event, "towerBattle:end");
    EXPECT_EQ(b.ends.sent[0].sCom->GameDecisionType, EUtil::GameResult::Tie);
}

TEST(RealTimeEnd, MissingBattleTimeStartsTheClockAtOneHundredSeconds) {
    RtConfig config = FixtureConfig();
    // A negative time stands for a setting that is missing.
    config.battleTime = -1;
    SmallBattle b(Sides(::GameMode::InfinityTower, 1, 1), config);
    EXPECT_FLOAT_EQ(b.battle.LeftTotalTime, 100);
    EXPECT_TRUE(b.Logged("FreeBattle : no RTBattle_battleTime, the battle clock starts at 100 s"));
    // Three seconds reach about half a second past the start, enough for a clock that began at -1
    // to have ended the battle.
    b.Run(3.0f);
    EXPECT_FALSE(b.roster().IsGameEnd());
}

TEST(RealTimeEnd, WipeOutRules) {
    {
        SCOPED_TRACE("both sides wiped in one check is a loss");
        SmallBattle b(Sides(::GameMode::InfinityTower, 2, 2));
        // All four units are dead before the one check runs. The loss takes precedence, yet both
        // fallen enemies still count as medals.
        for (CBody* u : b.roster().GetTotalActiveUnit()) b.Kill(u);
        b.roster().CheckGameEnd();
        ASSERT_TRUE(b.roster().gameEndData);
        EXPECT_EQ(b.roster().gameEndData->GameResult, BattleResult::Lose);
        EXPECT_EQ(b.roster().gameEndData->MedalCount, 2);
    }
    {
        SCOPED_TRACE("a side without units is wiped at the first check");
        SmallBattle b(Sides(::GameMode::InfinityTower, 0, 2));
        b.roster().CheckGameEnd();
        ASSERT_TRUE(b.roster().gameEndData);
        EXPECT_EQ(b.roster().gameEndData->GameResult, BattleResult::Lose);
    }
    {
        SCOPED_TRACE("a death through a hit ends the battle, and the survivors celebrate");
        SmallBattle b(Sides(::GameMode::InfinityTower, 1, 1));
        // This goes through the stat as a hit does. The death itself leads to the end of the
        // battle, with no call to CheckGameEnd.
        b.theirs(0)->stat.SetHP(-5000);
        ASSERT_TRUE(b.roster().gameEndData);
        EXPECT_EQ(b.roster().gameEndData->GameResult, BattleResult::Win);
        EXPECT_EQ(b.mine(0)->state, CharState::Victory);
        EXPECT_EQ(b.theirs(0)->state, CharState::Die);
    }
}

TEST(RealTimeEnd, TheCameraFocusesAtExactlyTwoOrFourDead) {
    // Each count gets a new battle, since a focus set at two dead would still be there at three.
    for (int dead = 1; dead <= 5; ++dead) {
        SCOPED_TRACE(dead);
        SmallBattle b(Sides(::GameMode::InfinityTower, 5, 5));
        // The deaths are all in place before the single check, so it sees only the final number
        // and not the counts on the way. At five the whole side is down, and no focus is set
        // either.
        for (int i = 0; i < dead; ++i) b.Kill(b.theirs(static_cast<size_t>(i)));
        b.roster().CheckGameEnd();
        const bool focus = dead == 2 || dead == 4;
        ASSERT_EQ(b.battle.zoomCamera.target != nullptr, focus);
        if (focus) {
            // The side with more dead is the enemy's: one of its living units.
            EXPECT_FALSE(b.battle.zoomCamera.target->IsMyTeam);
            EXPECT_FALSE(b.battle.zoomCamera.target->IsDie());
        }
    }
}

TEST(RealTimeEnd, TheEndRequestGoesOutOnce) {
    SmallBattle b(Sides(::GameMode::InfinityTower, 1, 1));
    b.roster().DoGameEnd(GameEndData{BattleResult::Win, 2, 1, false});
    // DoGameEnd only schedules the request; this call sends it ahead of time. The second call and
    // the give-up after it must both find it sent, and each logs its own line.
    b.roster().GameEndProc();
    b.roster().GameEndProc();
    b.roster().GameAbort();
    EXPECT_EQ(b.ends.sent.size(), 1u);
    EXPECT_TRUE(b.Logged("Already GameEndProc End"));
    EXPECT_TRUE(b.Logged("Already GameAbort End"));
    // The scheduled one finds it sent as well.
    b.Run(4.0f);
    // The four seconds just run cover the three-second delay of the scheduled request.
    EXPECT_EQ(b.ends.sent.size(), 1u);
}

TEST(RealTimeEnd, GivingUpReportsALossAtOnceAndTheRaidDamageSoFar) {
    SmallBattle b(Sides(::GameMode::WorldRaid, 2, 1));
    b.battle.SetRaidTotalDamage(1234);
    // No time is run between this and the checks, so giving up must send its request within the
    // call, without the usual three-second wait.
    b.roster().GameAbort();
    ASSERT_EQ(b.ends.sent.size(), 1u);
    EXPECT_EQ(b.ends.sent[0].event, "worldRaid:end");
    EXPECT_EQ(b.ends.sent[0].damage, 1234);
    EXPECT_EQ(b.ends.sent[0].sCom->GameDecisionType, EUtil::GameResult::Lose);
    EXPECT_EQ(b.mine(0)->state, CharState::Victory);  // the defeat pose ends the player's units too
}

TEST(RealTimeMayhem, WavesEnterOnTheirScheduleAndTheLastOneLeavesItAsItWas) {
    RtDescriptor d = FixtureMayhem(5);
    RtConfig c = FixtureConfig();
    // Two units a side start the battle, the next wave is due after 5 s and the one after that 8 s
    // later. The first amount is used up by the set-up, which is why the amount already reads 1
    // below.
    c.spawnTime = {5, 8};
    c.spawnUnit = {2, 1};  // shorter than the waves played: its last entry stays
    SmallBattle b(d, c);
    auto& r = b.roster();
    ASSERT_EQ(r.MyTeamCharacterList.size(), 2u);
    ASSERT_EQ(r.OtherTeamCharacterList.size(), 2u);
    EXPECT_EQ(r.MyTeamCharacterList[0]->OriginID(), 1);
    EXPECT_EQ(r.MyTeamCharacterList[1]->OriginID(), 2);
    EXPECT_EQ(r.SPAWN_AMOUNT_MAYHEM_UNIT, 1);
    CBody* waiting = r.CandidateCharacterList.front();
    const Vec3 waitingAt = waiting->pos;
    // Keep everyone standing where they are so only the schedule acts.
    for (const auto& body : r.bodies) body->stat.current_->MoveSpeed = 0;

    // This is the 2.5 s before the start, the 5 s until the first wave, and a margin of 0.1 s.
    b.Run(2.5f + 5.1f);
    ASSERT_EQ(r.MyTeamCharacterList.size(), 3u);
    EXPECT_EQ(r.MyTeamCharacterList[2]->OriginID(), 3);  // the next deck unit
    EXPECT_EQ(r.OtherTeamCharacterList.size(), 3u);
    // The wave has moved the schedule on to its second entry, so the next wait is 8 s. The list of
    // amounts has nothing further, so the amount stays at 1.
    EXPECT_FLOAT_EQ(r.SPAWN_TIME_MAYHEM_UNIT, 8);
    EXPECT_EQ(r.SPAWN_AMOUNT_MAYHEM_UNIT, 1);
    EXPECT_EQ(r.spwanMyTimeIndex, 1);
    EXPECT_EQ(waiting->pos, waitingAt);  // waiting units are never updated

    // The second wave is due 8 s after the first one and brings in the last waiting unit of each
    // deck.
    b.Run(8.1f);
    EXPECT_EQ(r.MyTeamCharacterList.size(), 4u);
    EXPECT_TRUE(r.MyCandidateList.empty());
    // The wave that used up the candidates left the schedule where it was.
    EXPECT_EQ(r.spwanMyTimeIndex, 1);
    EXPECT_FLOAT_EQ(r.SPAWN_TIME_MAYHEM_UNIT, 8);
}

TEST(RealTimeMayhem, ASideWipedWithUnitsWaitingFightsOnWithItsNextWaveSoon) {
    SmallBattle b(FixtureMayhem(5));
    auto& r = b.roster();
    // Any value above zero will do: it makes the reset to 0 visible below.
    r.nowMySpwanTime = 3;
    // Only the units on the field die. Those still waiting keep the battle going, and the wait for
    // the next wave is changed to the one for a wiped side.
    for (CBody* u : r.MyTeamCharacterList) b.Kill(u);
    r.CheckGameEnd();
    EXPECT_FALSE(r.IsGameEnd());
    EXPECT_FLOAT_EQ(r.nowMySpwanTime, 0);
    EXPECT_FLOAT_EQ(r.SPAWN_TIME_MAYHEM_UNIT, r.SPAWN_TIME_ANNIHILATION_UNIT);
}

TEST(RealTimeUnit, HitResolution) {
    struct Case {
        const char* name;
        float critRate, critUp, evasion, penetration, hitDamageDown;
        int32_t ap, startAp;
        bool canMiss, canCrit;
        int32_t normalDamage;
        RTAttackType normalType;
    };
    // Most rows single out one rule. With a reduction of 0.25, a hit of 101 comes to 75.75 and is
    // cut to 75. A critical doubles the attack, so 100 becomes 200. Evasion counts only where it
    // is above the attacker's penetration.
    const Case cases[] = {
        {"no critical rate never crits, whatever the bonus", 0, 1, 0, 0, 0, 100, 100, false, false, 100,
         RTAttackType::Normal},
        {"evasion not above penetration never evades", 0, 0, 0.1f, 0.1f, 0, 100, 100, false, false, 100,
         RTAttackType::Normal},
        {"a hit of 1.5 times the start attack is high", 0, 0, 0, 0, 0, 150, 100, false, false, 150,
         RTAttackType::High},
        {"damage reduction truncates", 0, 0, 0, 0, 0.25f, 101, 100, false, false, 75, RTAttackType::Normal},
        {"evasion above penetration may evade", 0, 0, 0.3f, 0.1f, 0, 100, 100, true, false, 100,
         RTAttackType::Normal},
        {"a critical rate may crit", 0.5f, 0, 0, 0, 0, 100, 100, false, true, 100, RTAttackType::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallBattle b(Sides(::GameMode::InfinityTower, 1, 1));
        CBody* a = b.mine(0);
        CBody* t = b.theirs(0);
        a->stat.current_->CritialRate = c.critRate;
        a->stat.current_->CriticalRateUp = c.critUp;
        a->stat.current_->CriticalDamage = 2;
        a->stat.current_->Penetration = c.penetration;
        a->stat.current_->AP = c.ap;
        a->stat.startStat.AP = c.startAp;
        t->stat.current_->Evasion = c.evasion;
        t->stat.current_->HitDamageDown = c.hitDamageDown;
        // Two hundred hits of at most 300 take 60000, so the target neither dies nor reaches the
        // floor of zero. Either would falsify the damage read from the change in HP.
        t->stat.current_->HP = t->stat.startStat.HP = 1000000;
        a->AttackTarget = t;
        bool missed = false, crit = false;
        // The rows with chance in them need many tries, so that each possible outcome turns up at
        // least once.
        for (int i = 0; i < 200; ++i) {
            const int64_t before = t->stat.HP();
            t->SetHitCount(a);
            const int64_t dealt = before - t->stat.HP();
            // The result is told from the HP lost: nothing is a miss, twice the attack is a
            // critical, and anything else must be the normal damage of the row.
            if (dealt == 0) {
                missed = true;
            } else if (dealt == c.ap * 2) {
                crit = true;
            } else {
                EXPECT_EQ(dealt, c.normalDamage);
            }
        }
        EXPECT_EQ(missed, c.canMiss);
        EXPECT_EQ(crit, c.canCrit);
        if (!c.canMiss && !c.canCrit) {
            // Where neither a miss nor a critical can happen, each of the 200 hits must have left
            // its own entry.
            EXPECT_EQ(t->Total.takenDamages.size(), 200u);
        }
    }
}

TEST(RealTimeUnit, HpStaysWithinZeroAndTheStartHpAndAHealReturnsWhatFitted) {
    SmallBattle b(Sides(::GameMode::InfinityTower, 1, 1));
    CBody* u = b.mine(0);
    // SetHP takes a change, not a new value, and returns what was applied. At full HP a heal of 50
    // gives 0. After a loss of 300, a heal of 500 stops at 1000 and gives back 300.
    EXPECT_EQ(u->stat.SetHP(50), 0);  // at full start HP
    EXPECT_EQ(u->stat.SetHP(-300), -300);
    EXPECT_EQ(u->stat.SetHP(500), 300);
    EXPECT_EQ(u->stat.HP(), 1000);
    EXPECT_EQ(u->stat.SetHP(-5000), -5000);  // a damage is returned in full
    EXPECT_EQ(u->stat.HP(), 0);
}

TEST(RealTimeUnit, AttackSpeedAndDelayLimits) {
    SmallBattle b(Sides(::GameMode::InfinityTower, 1, 1));
    CBodyStat& s = b.mine(0)->stat;
    // The bonus scales the base value and the result is held between 0.5 and 2: 1.5 * (1 + 0.5) =
    // 2.25 becomes 2, and 1.5 * (1 - 0.8) = 0.3 becomes 0.5.
    s.current_->AttackSpeed = 1.5f;
    s.addAttackSpeed = 0.5f;
    EXPECT_FLOAT_EQ(s.AttackSpeed(), 2.0f);
    s.addAttackSpeed = -0.8f;
    EXPECT_FLOAT_EQ(s.AttackSpeed(), 0.5f);
    // The delay is divided by the same factor, 0.3 / (1 + 0.5) = 0.2. With a bonus of -1.5 the
    // divisor would be -0.5, which would turn the delay negative.
    s.current_->AttackDelaySpeed = 0.3f;
    s.addAttackSpeed = 0.5f;
    EXPECT_FLOAT_EQ(s.AttackDelaySpeed(), 0.2f);
    s.addAttackSpeed = -1.5f;  // a divisor that is not positive leaves the delay as it is
    EXPECT_FLOAT_EQ(s.AttackDelaySpeed(), 0.3f);
}

TEST(RealTimeUnit, AnAttackLandsOnceAndOnlyOnTheTargetItStillHas) {
    SmallBattle b(Sides(::GameMode::InfinityTower, 1, 1));
    CBody* a = b.mine(0);
    CBody* t = b.theirs(0);
    // With no criticals and no evasion, a blow that lands takes exactly 100. The scheduler is
    // advanced by hand and no frames are run, so the units can't act on their own.
    a->stat.current_->CritialRate = 0;
    t->stat.current_->Evasion = 0;
    a->AttackTarget = t;
    a->Attack(t);
    // The attack's delay (0.4 s) comes due: the slash's last part is no shot.
    b.battle.scheduler.Advance(1.0);
    EXPECT_EQ(t->stat.HP(), 900);
    a->Attack(t);
    // The target is dropped after the attack has begun but before its blow is due. When the blow
    // comes due, it finds no target and takes nothing.
    a->TargetReset();
    b.battle.scheduler.Advance(1.0);
    EXPECT_EQ(t->stat.HP(), 900);
}

TEST(RealTimeUnit, ABlowLandsAsTheEffectsLastShotStartsOrAfterTheAttacksDelayWhicheverComesFirst) {
    struct Case {
        const char* name;
        std::optional<float> shot;  // when the attack effect's last part, a shot, starts
        double lands;               // the fixture's attack delay is 0.4 s
    };
    const Case cases[] = {{"the last part is no shot", std::nullopt, 0.4},
                          {"a shot before the delay", 0.25f, 0.25},
                          {"a shot after the delay", 0.7f, 0.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RtDescriptor d = Sides(::GameMode::InfinityTower, 0, 1);
        // Sides is asked for no player units because it passes false where this unit needs true.
        // Its only enemy gets origin id 1, so the 9 here doesn't clash.
        d.units.insert(d.units.begin(), FixtureUnit(9, true, 1, true, 1000, 100));
        SmallBattle b(std::move(d));
        // The shot time has to be in place before Attack is called below. Erasing the entry stands
        // for an effect whose last part is no shot.
        if (c.shot)
            b.content.lastShots["rt_shot_1"] = *c.shot;
        else
            b.content.lastShots.erase("rt_shot_1");
        CBody* a = b.mine(0);
        CBody* t = b.theirs(0);
        a->stat.current_->CritialRate = 0;
        t->stat.current_->Evasion = 0;
        a->AttackTarget = t;
        a->Attack(t);
        // The two steps close in on the blow from both sides. For a delay of 0.4 s it must not
        // have landed at 0.39 s and must have landed at 0.41 s.
        b.battle.scheduler.Advance(c.lands - 0.01);
        EXPECT_EQ(t->stat.HP(), 1000);
        b.battle.scheduler.Advance(0.02);
        EXPECT_EQ(t->stat.HP(), 900);
        // The later of the two calls finds the blow landed.
        b.battle.scheduler.Advance(1.0);
        EXPECT_EQ(t->stat.HP(), 900);
    }
}

TEST(RealTimeUnit, AClipWithoutEventsStillHitsAndEndsByTheWatchdog) {
    SmallBattle b(Sides(::GameMode::InfinityTower, 1, 1));
    CBody* a = b.mine(0);
    // The model is swapped before the order is given, and index 2 then picks its third clip.
    a->info->ModelPath = "rt_ranged";  // its third attack clip has no events
    a->AttackTarget = b.theirs(0);
    a->NextAttackClipIndex = 2;
    // The order is only queued here; the first update takes it up and puts the unit into its
    // attack.
    a->AttackOrder(0);
    a->UpdateAsset(0.01f);
    ASSERT_EQ(a->state, CharState::Attack);
    EXPECT_EQ(a->attackCheckType, AttackCheck::NotYetHit);
    // 46 steps are about 1.53 s, long enough for the watchdog to deal the missing hit. The same
    // time again brings the missing end of the attack.
    for (int i = 0; i < 46; ++i) a->UpdateAsset(1.0f / 30);
    EXPECT_EQ(a->attackCheckType, AttackCheck::NotYetAttackEnd);
    EXPECT_TRUE(b.Logged("Custom Attack Hit"));
    for (int i = 0; i < 46; ++i) a->UpdateAsset(1.0f / 30);
    EXPECT_TRUE(b.Logged("Custom Attack OnEnd"));
}

TEST(RealTimeUnit, TheNearestOpponentIsNeverTheAskerOrADeadUnitAndTiesGoToTheLaterOne) {
    SmallBattle b(Sides(::GameMode::InfinityTower, 1, 3));
    CBody* me = b.mine(0);
    me->pos = {0, 0, 0};
    // Units 0 and 1 are both 2 away, so the later one wins the tie. Unit 2 is nearer, at 1, but is
    // dead when the search runs.
    b.theirs(0)->pos = {2, 0, 0};
    b.theirs(1)->pos = {-2, 0, 0};
    b.theirs(2)->pos = {1, 0, 0};
    b.Kill(b.theirs(2));
    EXPECT_EQ(b.roster().FindUnit(false, me), b.theirs(1));
    // Asking for the unit's own side finds only the asker, so the result is null and callers have
    // to expect that.
    EXPECT_EQ(b.roster().FindUnit(true, me), nullptr);
}

TEST(RealTimeUnit, AWalkingUnitRePicksTheNearestOpponentOnceASecond) {
    SmallBattle b(Sides(::GameMode::InfinityTower, 1, 2));
    CBody* me = b.mine(0);
    me->pos = {-8, 0, 0};
    b.theirs(0)->pos = {8, 0, 0};
    b.theirs(1)->pos = {8, 0, 10};
    // The first opponent is 16 away and the second about 18.9, so the first is taken.
    me->FindNewTarget(true);
    ASSERT_EQ(me->AttackTarget, b.theirs(0));
    me->UpdateAsset(0.1f);
    ASSERT_EQ(me->state, CharState::Move);
    // Another opponent comes nearer while the unit walks: it is taken at the next second's check.
    b.theirs(1)->pos = {-6, 0, 1};
    // With the first update this makes 0.6 s, too early for the check, though the other opponent
    // is now only about 2 away. The ten steps that follow take the time past one second.
    for (int i = 0; i < 5; ++i) me->UpdateAsset(0.1f);
    EXPECT_EQ(me->AttackTarget, b.theirs(0));
    for (int i = 0; i < 10; ++i) me->UpdateAsset(0.1f);
    EXPECT_EQ(me->AttackTarget, b.theirs(1));
}

TEST(RealTimeUnit, TheAttackClipsCycleAndStartAgainAtTheFirstAfterANewTargetOrASkillEnd) {
    SmallBattle b(Sides(::GameMode::InfinityTower, 1, 1));
    CBody* me = b.mine(0);
    me->AttackTarget = b.theirs(0);
    std::vector<int32_t> clips;
    // Four orders on three clips show the wrap back to 0 and leave the next index at 1, so the
    // reset by the new target can be seen.
    for (int i = 0; i < 4; ++i) {
        me->AttackOrder(0);
        clips.push_back(me->orders.back().clipIndex);
    }
    EXPECT_EQ(clips, (std::vector<int32_t>{0, 1, 2, 0}));
    me->FindNewTarget(false);
    EXPECT_EQ(me->NextAttackClipIndex, 0);
    // This moves the index off 0 again. Without it, the check after SkillEnd would pass even if
    // SkillEnd did nothing.
    me->AttackOrder(0);
    me->SkillEnd();
    EXPECT_EQ(me->NextAttackClipIndex, 0);
}

TEST(RealTimeUnit, UnitsAreMadeFacingTheOtherSideAndARaidBossKeepsThatFacing) {
    // The sides start at x = -8 (the player's) and x = 8.
    for (::GameMode mode : {::GameMode::InfinityTower, ::GameMode::WorldRaid}) {
        SCOPED_TRACE(static_cast<int>(mode));
        SmallBattle b(Sides(mode, 1, 1));
        EXPECT_NEAR(b.mine(0)->look.x, 1.0f, 1e-4f);
        EXPECT_NEAR(b.theirs(0)->look.x, -1.0f, 1e-4f);
        EXPECT_NEAR(b.theirs(0)->look.z, 0.0f, 1e-4f);
    }
    // The world boss takes no target: it still faces the raiders after a while.
    SmallBattle raid(Sides(::GameMode::WorldRaid, 1, 1));
    raid.Run(2.0f);
    EXPECT_NEAR(raid.theirs(0)->look.x, -1.0f, 1e-4f);
}

TEST(RealTimeUnit, TakenDamageAddsUpPastTwoToTheThirtyOne) {
    TotalData t;
    // Three hits of 1,000,000,000 make 3,000,000,000, above the 2,147,483,647 that 32 bits can
    // hold, so the sum has to be 64 bits wide. The hit of 0 afterwards leaves no entry.
    for (int i = 0; i < 3; ++i) t.SetTakenDam(1000000000);
    t.SetTakenDam(0);
    EXPECT_EQ(t.TakenDamage(), 3000000000LL);
    EXPECT_EQ(t.takenDamages.size(), 3u);
}

TEST(RealTimeFrame, ASecondPauseKeepsTheTimeScaleOfBeforeTheFirst) {
    SmallBattle b(Sides(::GameMode::InfinityTower, 1, 1));
    // The battle starts at 2.5 s, and a pause before that follows other rules, which the next test
    // covers.
    b.Run(2.6f);
    ASSERT_TRUE(b.battle.IsGameStart);
    b.battle.SetPause(true);
    EXPECT_FLOAT_EQ(b.battle.getTimeScale(), 0.001f);
    // If this second pause stored the current scale as the one to return to, resuming would leave
    // the battle at 0.001.
    b.battle.SetPause(true);
    b.battle.SetPause(false);
    EXPECT_FLOAT_EQ(b.battle.getTimeScale(), 1.0f);
    EXPECT_FALSE(b.battle.Pause);
}

TEST(RealTimeFrame, APauseBeforeTheStartHoldsTheBattleUntilItsStartAndGivesBackTheSpeedItFound) {
    SmallBattle b(Sides(::GameMode::InfinityTower, 1, 1));
    b.battle.setTimeScale(2.0f);  // the player's speed option
    b.battle.SetPause(true);
    EXPECT_FLOAT_EQ(b.battle.getTimeScale(), 0.001f);
    b.battle.SetPause(false);
    // Before the start, Pause also marks that the battle is waiting. Lifting the pause gives back
    // the speed of 2, but only the start itself clears the flag.
    EXPECT_TRUE(b.battle.Pause);
    EXPECT_FLOAT_EQ(b.battle.getTimeScale(), 2.0f);
    b.Run(2.6f);
    EXPECT_TRUE(b.battle.IsGameStart);
    EXPECT_FALSE(b.battle.Pause);
}

TEST(RealTimeFrame, TheHighlightWindowClosesAfterItsTimeAndTheFrameThatSeesTheEndKeepsTheClock) {
    SmallBattle b(Sides(::GameMode::InfinityTower, 1, 1));
    b.mine(0)->stat.current_->MoveSpeed = 0;
    b.theirs(0)->stat.current_->MoveSpeed = 0;
    b.Run(2.6f);
    ASSERT_TRUE(b.battle.IsGameStart);
    b.battle.SetSlow(true);
    // The window is still open after 0.7 s and closed by 0.9 s, so its length lies between the
    // two.
    b.Run(0.7f, 0.1f);
    EXPECT_TRUE(b.battle.IsSlowMode);
    b.Run(0.2f, 0.1f);
    EXPECT_FALSE(b.battle.IsSlowMode);

    b.roster().TimeOverGameEnd();
    ASSERT_TRUE(b.roster().IsGameEnd());
    // Both clocks are noted after the end is set but before any frame has seen it. That frame
    // pauses the battle and must not add its own 0.1 s to either of them.
    const float left = b.battle.LeftTotalTime, played = b.battle.PlayTotalTime;
    b.battle.Update(0.1f);
    EXPECT_TRUE(b.battle.Pause);
    EXPECT_FLOAT_EQ(b.battle.LeftTotalTime, left);
    EXPECT_FLOAT_EQ(b.battle.PlayTotalTime, played);
    b.Run(1.0f);
    EXPECT_FLOAT_EQ(b.battle.PlayTotalTime, played);
}

TEST(RealTimeFrame, OriginIdsCountPerKindAndStartAgainWithEachBattle) {
    // The set-up made one unit skill a unit and the two cards of each deck: ids 0 to 5.
    SmallBattle b(Sides(::GameMode::InfinityTower, 1, 1));
    // Two units with one skill each and two decks of two cards make six, so the next free id is 6.
    // The other kind has a counter of its own, still at 0.
    EXPECT_EQ(b.battle.GetOriginID(OriginIDType::Skill), 6);
    EXPECT_EQ(b.battle.GetOriginID(OriginIDType::Skill), 7);
    EXPECT_EQ(b.battle.GetOriginID(OriginIDType::AbState), 0);
    // Setting the battle up again resets the counters and uses ids 0 to 5 once more. Counters that
    // ran on would give a higher number than 6.
    b.battle.InitFreeBattle();
    EXPECT_EQ(b.battle.GetOriginID(OriginIDType::Skill), 6);
}

TEST(RealTimeBattleModes, EveryModePlaysHeadlessToItsEndRequest) {
    struct Case {
        RtDescriptor d;
        const char* event;
    };
    // This mode and the guild raid have no fixture of their own and are made by changing the mode
    // of another. The raid's boss is its last unit, and its flag has to change along with the
    // mode.
    RtDescriptor colosseum = FixtureTower5v5(3);
    colosseum.mode = ::GameMode::AsyncPvpAttack;
    RtDescriptor guild = FixtureWorldRaid(3);
    guild.mode = ::GameMode::GuildRaid;
    guild.units.back()->IsWorldBoss = false;
    guild.units.back()->IsGuildBoss = true;
    Case cases[] = {{FixtureTower5v5(3), "towerBattle:end"},
                    {colosseum, "colosseum:endRe"},
                    {FixtureMayhem(3), "mayhemArena:battleEnd"},
                    {FixtureWorldRaid(3), "worldRaid:end"},
                    {guild, "guildRaid:end"}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.event);
        RtHeadlessRunner first(c.d, FixtureConfig(), FixtureContent());
        ASSERT_TRUE(first.RunToEnd(1.0f / 30));
        ASSERT_EQ(first.ends.sent.size(), 1u);
        EXPECT_EQ(first.ends.sent[0].event, c.event);
        // A second run from the same descriptor, settings and step must give the same hash.
        // Anything in the battle that depends on real time or on an unseeded random number would
        // show up here.
        RtHeadlessRunner again(c.d, FixtureConfig(), FixtureContent());
        ASSERT_TRUE(again.RunToEnd(1.0f / 30));
        EXPECT_EQ(first.Hash(), again.Hash());
    }
}
