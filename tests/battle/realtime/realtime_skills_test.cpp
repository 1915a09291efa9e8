// The skills of the real-time battle on small set-ups: card timing, unit-skill spacing, the
// plan of a fired group, target rules, values and their scaling, abnormal states on a unit
// (stacking, freeze with defence, shields, stun orders) and the unit-skill counters.
#include <gtest/gtest.h>

#include "engine/Log.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/RtHeadlessRunner.h"

using namespace FreeBattle;

namespace {

struct SkillRig {
    explicit SkillRig(RtDescriptor d, RtConfig c = FixtureConfig(), RtMapContent ct = FixtureContent(), RtHud* hud = nullptr)
        : content(std::move(ct)), battle(std::move(d), std::move(c), content, ends, hud, &transcript) {
        battle.keepLog = true;
        battle.InitFreeBattle();
    }
    CBody* mine(size_t i) { return battle.FCharMgr.MyTeamCharacterList.at(i); }
    CBody* theirs(size_t i) { return battle.FCharMgr.OtherTeamCharacterList.at(i); }
    void Start() {
        battle.BattleStart();
        battle.scheduler.Cancel("BattleStart");
    }
    void Run(float seconds, float dt) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) battle.Update(dt);
    }
    std::vector<std::string> LinesStarting(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& l : transcript.Lines())
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    // Applies one state straight to a unit as a skill of the other side would.
    void Apply(CBody* target, const std::shared_ptr<CommonModel::AbStateCommonData>& ab, int32_t value = 0) {
        target->AddAbstateResult(ab, value, target, EnemyTeamIndex, nullptr);
    }
    RtMapContent content;
    RtRecordedEnds ends;
    RtTranscript transcript;
    FreeBattle::FreeBattleManager battle;
};

// Units far apart that never reach each other, with no skills of their own.
RtDescriptor QuietSides(::GameMode mode, int mine, int theirs) {
    RtDescriptor d = FixtureTower5v5(5);
    d.mode = mode;
    d.units.clear();
    d.myCards.clear();
    d.enemyCards.clear();
    int32_t origin = 1;
    for (int i = 1; i <= mine + theirs; ++i) {
        const bool my = i <= mine;
        auto u = FixtureUnit(origin++, my, my ? i : i - mine, false, 1000, 100);
        u->ExclusiveSkillId = 0;
        u->Stat.MoveSpeed = 0;
        u->Stat.Evasion = 0;
        u->Stat.CritialRate = 0;
        d.units.push_back(u);
    }
    if (mode == ::GameMode::WorldRaid) d.units.back()->IsWorldBoss = true;
    return d;
}

std::shared_ptr<CommonModel::AbStateCommonData> State(int32_t addOption, int32_t buffType, float duration,
                                                      int32_t group = 0, int32_t count = 0) {
    static int32_t nextId = 70000;
    auto ab = FixtureAbState(++nextId, 0, 0, addOption, buffType, duration, group);
    ab->data.DurationCount = count;
    return ab;
}

}  // namespace

TEST(RealTimeCards, ADrawnCardFiresAfterItsUseTimeAndTwoDueTogetherAreSpacedBySetback) {
    RtDescriptor d = QuietSides(::GameMode::InfinityTower, 1, 1);
    d.myCards = {RtCard{9001}};
    RtConfig c = FixtureConfig();
    c.spellGet = 1000;  // no timed draws: the test draws
    RtMapContent content = FixtureContent();
    content.skills[9001]->skillData.SkillUseTimeRT = 5;
    SkillRig rig(d, c, content);
    rig.Start();
    auto& hand = rig.battle.FSkillMgr.UserCardSkillInfos[MyTeamIndex].equipSkills;

    // A card with a use time of 5 leaves the hand once five seconds of frames have run (the
    // frame it was drawn in counts: its clock runs from −1 to 4).
    rig.battle.FSkillMgr.AddSeqEquipSkills(MyTeamIndex, 1);
    ASSERT_EQ(hand.size(), 1u);
    int frames = 0;
    while (!hand.empty() && frames < 100) {
        rig.battle.Update(0.25f);
        ++frames;
    }
    EXPECT_EQ(frames, 20);

    // Two copies due in the same frame: the first in hand order fires, the second is set back to
    // 1 s elapsed and fires 3 s (its use time − 2) later.
    RtDescriptor d2 = QuietSides(::GameMode::InfinityTower, 1, 1);
    d2.myCards = {RtCard{9001}, RtCard{9003}};
    content.skills[9003] = std::make_shared<CommonModel::SkillCommonData>(*content.skills[9001]);
    content.skills[9003]->skillID = 9003;
    SkillRig two(d2, c, content);
    two.Start();
    two.battle.FSkillMgr.AddSeqEquipSkills(MyTeamIndex, 2);
    two.Run(8, 0.25f);
    const auto used = two.LinesStarting("card team=1");
    ASSERT_EQ(used.size(), 2u);
    EXPECT_NE(used[0].find("skill=9001"), std::string::npos);
    EXPECT_NE(used[1].find("skill=9003"), std::string::npos);
    const auto at = [](const std::string& l) { return std::stof(l.substr(l.rfind("t=") + 2)); };
    EXPECT_FLOAT_EQ(at(used[1]) - at(used[0]), 3.0f);
}

TEST(RealTimeCards, DrawsFollowTheDeckAndSkipCardsInTheHand) {
    RtDescriptor d = QuietSides(::GameMode::InfinityTower, 1, 1);
    d.myCards = {RtCard{9001}, RtCard{9002}, RtCard{9001}, RtCard{9002}};
    RtConfig c = FixtureConfig();
    c.spellGet = 1000;
    SkillRig rig(d, c);
    auto& m = rig.battle.FSkillMgr;
    m.AddSeqEquipSkills(MyTeamIndex, 3);
    // A deck holding a skill twice never has both copies in the hand: two cards, not three.
    const auto& hand = m.UserCardSkillInfos[MyTeamIndex].equipSkills;
    ASSERT_EQ(hand.size(), 2u);
    EXPECT_EQ(hand[0]->SkillID(), 9001);
    EXPECT_EQ(hand[1]->SkillID(), 9002);
    m.RemoveSkill(hand[0], MyTeamIndex);
    m.AddSeqEquipSkills(MyTeamIndex, 1);
    EXPECT_EQ(hand.back()->SkillID(), 9001);
}

TEST(RealTimeCards, ACardWithoutAValidUnitWaitsInTheHand) {
    RtDescriptor d = QuietSides(::GameMode::InfinityTower, 1, 1);
    d.myCards = {RtCard{9001}};
    RtConfig c = FixtureConfig();
    c.spellGet = 1000;
    SkillRig rig(d, c);
    rig.Start();
    rig.theirs(0)->stat.current_->HP = 0;  // the card's select type finds no living enemy
    rig.battle.FSkillMgr.AddSeqEquipSkills(MyTeamIndex, 1);
    auto& hand = rig.battle.FSkillMgr.UserCardSkillInfos[MyTeamIndex].equipSkills;
    for (int i = 0; i < 40; ++i) rig.battle.FSkillMgr.sUpdate(0.25f);
    ASSERT_EQ(hand.size(), 1u);
    EXPECT_GE(hand[0]->ActiveWaitTime, 5.0f);
}

TEST(RealTimeCards, AFullHandDrawsNothingAndTheCardThatLeftComesBackTheFrameAfter) {
    RtDescriptor d = QuietSides(::GameMode::InfinityTower, 1, 1);
    d.myCards = {RtCard{9001}, RtCard{9002}, RtCard{9003}};
    RtMapContent content = FixtureContent();
    content.skills[9003] = std::make_shared<CommonModel::SkillCommonData>(*content.skills[9001]);
    content.skills[9003]->skillID = 9003;
    for (int32_t id : {9001, 9002, 9003}) content.skills[id]->skillData.SkillUseTimeRT = 1000;  // never fired
    RtConfig c = FixtureConfig();
    c.spellGet = 2;
    SkillRig rig(d, c, content);
    rig.Start();
    auto& m = rig.battle.FSkillMgr;
    auto& hand = m.UserCardSkillInfos[MyTeamIndex].equipSkills;
    m.AddSeqEquipSkills(MyTeamIndex, 3);
    ASSERT_EQ(hand.size(), 3u);
    rig.Run(5, 0.25f);  // well past the draw interval
    ASSERT_EQ(hand.size(), 3u);
    EXPECT_EQ(rig.LinesStarting("draw team=1").size(), 3u);
    const std::shared_ptr<RTSkill> left = hand[1];
    m.RemoveSkill(left, MyTeamIndex);
    m.sUpdate(0.25f);
    ASSERT_EQ(hand.size(), 3u);
    EXPECT_EQ(hand.back(), left);
    EXPECT_FLOAT_EQ(m.UserCardSkillInfos[MyTeamIndex].checkGetSkillTime, 0.25f);
}

TEST(RealTimeUnitSkills, ASideSpacesItsUnitSkillsByTheCoolTimeButABossFiresAtOnce) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 2, 1));
    rig.Start();
    auto& m = rig.battle.FSkillMgr;
    auto skill = std::make_shared<RTSkill>(rig.battle, rig.content.Skill(9101, 1, 0, 0, ::GameMode::InfinityTower));
    m.UseUnitSkill(rig.mine(0), skill, rig.mine(0));
    rig.Run(0.5f, 0.25f);
    m.UseUnitSkill(rig.mine(1), skill, rig.mine(1));
    rig.Run(5, 0.25f);
    const auto fired = rig.LinesStarting("unitskill");
    ASSERT_EQ(fired.size(), 2u);
    const auto at = [](const std::string& l) { return std::stof(l.substr(l.rfind("t=") + 2)); };
    EXPECT_FLOAT_EQ(at(fired[0]), 2.5f - 0.25f);  // recorded at the start of the frame it fires in
    EXPECT_FLOAT_EQ(at(fired[1]) - at(fired[0]), 2.0f);

    SkillRig raid(QuietSides(::GameMode::WorldRaid, 1, 1));
    raid.Start();
    raid.battle.FSkillMgr.UseUnitSkill(raid.mine(0), skill, raid.mine(0));  // starts the spacing
    raid.battle.FSkillMgr.UseUnitSkill(raid.theirs(0), skill, raid.theirs(0));
    EXPECT_EQ(raid.LinesStarting("unitskill " + std::to_string(raid.theirs(0)->OriginID())).size(), 1u);
}

TEST(RealTimeUnitSkills, AStunnedPlayersUnitLosesItsSkillUse) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
    rig.Start();
    rig.mine(0)->state = CharState::Stun;
    auto skill = std::make_shared<RTSkill>(rig.battle, rig.content.Skill(9101, 1, 0, 0, ::GameMode::InfinityTower));
    rig.battle.FSkillMgr.UseUnitSkill(UseUnitSkillInfo{rig.mine(0), skill, rig.mine(0), 0});
    EXPECT_TRUE(rig.mine(0)->skill.useUnitSkillGroupStack.empty());
    EXPECT_TRUE(rig.LinesStarting("unitskill").empty());
}

// What the battle tells the unit rows about their skill displays' cool times.
struct CoolTimeHudSpy : RtHud {
    std::vector<std::string> starts;
    void ResetCoolTime(int32_t unitOrigin, float seconds, int32_t index) override {
        starts.push_back(std::to_string(unitOrigin) + " " + std::to_string(static_cast<int32_t>(seconds)) + " " + std::to_string(index));
    }
};

TEST(RealTimeUnitSkills, APassiveStateStartsItsCarriersCoolTimeDisplayAndOtherStatesDoNot) {
    CoolTimeHudSpy hud;
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1), FixtureConfig(), FixtureContent(), &hud);
    CBody* u = rig.mine(0);
    CBody* enemy = rig.theirs(0);
    hud.starts.clear();
    // A turn-group passive (add-option 31, buff kind 4) without a skill row checks every 5 s.
    RTAbState passive(rig.battle, FixtureAbState(950001, 0, 0, 31, 4, 0, 0), MyTeamIndex, u, enemy, 0);
    EXPECT_EQ(hud.starts, std::vector<std::string>{std::to_string(u->OriginID()) + " 5 0"});
    hud.starts.clear();
    // Its reset after a firing restarts the display; a reset while it cools, or for another
    // add-option, does not.
    passive.SetPassiveCoolTime(31);
    EXPECT_TRUE(hud.starts.empty());
    passive.TimeUpdate(5.0f);
    passive.SetPassiveCoolTime(43);
    EXPECT_TRUE(hud.starts.empty());
    passive.SetPassiveCoolTime(31);
    EXPECT_EQ(hud.starts, std::vector<std::string>{std::to_string(u->OriginID()) + " 5 0"});
    hud.starts.clear();
    RTAbState buff(rig.battle, FixtureAbState(950002, 1, 10, 0, 0, 3, 0), MyTeamIndex, u, enemy, 0);
    RTAbState notPassiveKind(rig.battle, FixtureAbState(950003, 0, 0, 31, 0, 3, 0), MyTeamIndex, u, enemy, 0);
    EXPECT_TRUE(hud.starts.empty());
}

TEST(RealTimeUnitSkills, CountersLoadByTheirEventAndStopAtAPassiveOrStatSkill) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
    CBody* u = rig.mine(0);
    const auto make = [&](int32_t type, int32_t value) {
        auto data = std::make_shared<CommonModel::SkillCommonData>(*rig.content.skills[9101]);
        data->skillData.ActionTypeRT = type;
        data->skillData.ActionValueRT = value;
        return std::make_shared<RTSkill>(rig.battle, data);
    };
    u->skill.skills = {make(RtAction::Attack, 3), make(RtAction::Stat, 0), make(RtAction::Attack, 3)};
    u->skill.AddActionValue(RtAction::Attack, 2);
    u->skill.AddActionValue(RtAction::Move, 1);
    EXPECT_EQ(u->skill.skills[0]->LeftActionValue(), 1);
    EXPECT_EQ(u->skill.skills[2]->LeftActionValue(), 3);  // behind the stat skill: never loads
    u->skill.AddActionValue(RtAction::Attack, 5);
    EXPECT_EQ(u->skill.skills[0]->nowActionValue, 3);  // capped at its value
    EXPECT_TRUE(u->skill.skills[0]->UpdateActive());
    EXPECT_EQ(u->skill.skills[0]->nowActionValue, 0);

    // Pending groups are released last pushed first.
    auto a = std::make_shared<UseSkillRTGroupUnitTargetData_4>();
    auto b = std::make_shared<UseSkillRTGroupUnitTargetData_4>();
    u->skill.AddUseSkillGroup(a);
    u->skill.AddUseSkillGroup(b);
    u->skill.ActiveUnitSkillGroup();
    ASSERT_FALSE(u->orders.empty());
    EXPECT_EQ(u->orders.back().group, b);
}

TEST(RealTimeSkillPlan, RowsFormStepsByEffectNameAndMultiHitRowsCopyPerHit) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
    SkillAbStateGroupData multi = FixtureRow(5, 1, 1, 6, "Y");
    multi.DamageType = 3;
    multi.DamageCount = 4;
    auto group = FixtureGroup(1, {FixtureRow(1, 1, 1, 6, "X"), FixtureRow(2, 1, 1, 6), FixtureRow(3, 1, 1, 6, "X"),
                                  FixtureRow(4, 1, 1, 6, "Y"), multi},
                              {});
    auto req = rig.battle.FSkillMgr.MakeRequest(group, MyTeamIndex, rig.mine(0), nullptr);
    SkillTotalGroupEffectDataRT_1 plan(req);
    ASSERT_EQ(plan.Datas.size(), 2u);
    EXPECT_EQ(plan.Datas[0].ActionName, "X");
    EXPECT_EQ(plan.Datas[0].Details.size(), 3u);
    EXPECT_EQ(plan.Datas[1].ActionName, "Y");
    ASSERT_EQ(plan.Datas[1].Details.size(), 5u);
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(plan.Datas[1].Details[i]->Data.Seq, 5);
        EXPECT_EQ(plan.Datas[1].Details[i]->ID, 13 + static_cast<int32_t>(i));
    }
    // A first row without a name opens a step without one.
    SkillTotalGroupEffectDataRT_1 plain(
        rig.battle.FSkillMgr.MakeRequest(FixtureGroup(2, {FixtureRow(1, 1, 1, 6), FixtureRow(2, 1, 1, 6, "X")}, {}),
                                         MyTeamIndex, rig.mine(0), nullptr));
    ASSERT_EQ(plain.Datas.size(), 2u);
    EXPECT_EQ(plain.Datas[0].ActionName, "");
}

TEST(RealTimeTargets, TargetRulesAndConditions) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 2, 3));
    auto& m = rig.battle.FSkillMgr;
    CBody* select = rig.theirs(0);
    struct Case {
        const char* name;
        int32_t targetType, ai, aiValue, aiCon;
        CBody* user;
        size_t expected;
    };
    // Sides are relative to the select unit: Enemy is the player's side here, MyTeam the select
    // unit's own side without it.
    const Case cases[] = {
        {"all by range, no user: every pooled unit", 1, 2, 0, 0, nullptr, 2},
        {"all by range, a user out of reach", 1, 2, 0, 0, rig.theirs(1), 0},
        {"my team leaves out the select unit", 2, 6, 0, 0, nullptr, 2},
        {"self only", 8, 6, 0, 0, nullptr, 1},
        {"random, independent picks repeat", 8, 4, 3, 0, nullptr, 3},
        {"random, distinct picks are at most the list", 1, 4, 3, 1, nullptr, 2},
        {"leader: nobody", 1, 5, 0, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SkillAbStateGroupData row = FixtureRow(1, 1, c.targetType, c.ai);
        row.TargetAIValue = c.aiValue;
        row.TargetAICon = c.aiCon;
        EXPECT_EQ(m.GetSkillTargetUnits(row, c.user, select, nullptr, nullptr).size(), c.expected) << c.name;
    }
    // Among given candidates a dead select unit is still its own target; Enemy and MyTeam never
    // pick it.
    const std::vector<CBody*> everyone = rig.battle.FCharMgr.GetTotalActiveUnit();
    select->stat.current_->HP = 0;
    EXPECT_EQ(m.GetSkillTargetUnits(FixtureRow(1, 1, 8, 6), nullptr, select, &everyone, nullptr),
              std::vector<CBody*>{select});
    EXPECT_EQ(m.GetSkillTargetUnits(FixtureRow(1, 1, 3, 6), nullptr, select, &everyone, nullptr).size(), 4u);
    select->stat.current_->HP = 1000;

    // The lowest HP among several wins; Percent 100 always and 0 never passes.
    rig.mine(1)->stat.current_->HP = 10;
    EXPECT_EQ(m.GetSkillTargetUnits(FixtureRow(1, 1, 1, 8), nullptr, select, nullptr, nullptr),
              std::vector<CBody*>{rig.mine(1)});
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(m.CheckAbstateCondition(1, 100, rig.mine(0)));
        EXPECT_FALSE(m.CheckAbstateCondition(1, 0, rig.mine(0)));
    }
    // Team counts include the tested unit; none alive on the other side passes LowerEnemyTeamNum 0.
    EXPECT_TRUE(m.CheckAbstateCondition(5, 2, rig.mine(0)));
    EXPECT_FALSE(m.CheckAbstateCondition(8, 0, rig.mine(0)));
    for (CBody* u : rig.battle.FCharMgr.OtherTeamCharacterList) u->stat.current_->HP = 0;
    EXPECT_TRUE(m.CheckAbstateCondition(8, 0, rig.mine(0)));
}

// The job filters take up to the row's count of each job from the shuffled pool, and a using unit
// reaches what lies within its attack range plus the candidate's own radius.
TEST(RealTimeTargets, JobFiltersCountPerJobAndTheRangeAddsTheCandidatesRadius) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 2, 3));
    auto& m = rig.battle.FSkillMgr;
    CBody* select = rig.mine(0);
    const auto job = [](CBody* u, int32_t j) { u->info->MetaData.JobType = j; };
    job(rig.theirs(0), 1);
    job(rig.theirs(1), 1);
    job(rig.theirs(2), 4);
    struct Case {
        const char* name;
        int32_t aiCon, aiValue;
        size_t warriors, archers;
    };
    const Case cases[] = {
        {"every job, one each", 100, 1, 1, 1},
        {"every job, two each", 100, 2, 2, 1},
        {"warriors only", 101, 5, 2, 0},
        {"archers only", 104, 1, 0, 1},
        {"a job nobody has", 105, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SkillAbStateGroupData row = FixtureRow(1, 1, 1, 6);
        row.TargetAICon = c.aiCon;
        row.TargetAIValue = c.aiValue;
        for (int round = 0; round < 5; ++round) {
            const auto got = m.GetSkillTargetUnits(row, nullptr, select, nullptr, nullptr);
            const auto count = [&](int32_t j) {
                return static_cast<size_t>(std::count_if(got.begin(), got.end(), [j](const CBody* u) {
                    return u->info->MetaData.JobType == j;
                }));
            };
            EXPECT_EQ(count(1), c.warriors) << c.name;
            EXPECT_EQ(count(4), c.archers) << c.name;
            EXPECT_EQ(got.size(), c.warriors + c.archers) << c.name;
        }
    }

    CBody* user = rig.mine(1);
    const float reach = user->stat.AttackRange();
    rig.theirs(0)->pos = user->pos + Vec3{reach + rig.theirs(0)->agentRadius - 0.01f, 5, 0};
    rig.theirs(1)->pos = user->pos + Vec3{0, 0, reach + rig.theirs(1)->agentRadius + 0.05f};
    rig.theirs(2)->pos = user->pos + Vec3{reach + 50, 0, 0};
    EXPECT_EQ(m.GetSkillTargetUnits(FixtureRow(1, 1, 1, 2), user, select, nullptr, nullptr),
              std::vector<CBody*>{rig.theirs(0)})
        << "the height does not count; just past the radius is out";
}

// A PrevTarget row takes the final targets of the remembered row before it, walking back from
// the current step; the nearest step holding such a row ends the walk even when it hit nobody.
TEST(RealTimeTargets, APrevTargetRowTakesTheNearestRememberedRowsTargets) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 2, 1));
    auto& m = rig.battle.FSkillMgr;
    SkillAbStateGroupData remembered = FixtureRow(1, 1, 1, 6, "X");
    remembered.TargetAICon = 2;
    // Both PrevTarget rows share a sequence number, so the walk could reach the first step.
    SkillAbStateGroupData prev = FixtureRow(5, 1, 1, 14, "X");
    SkillAbStateGroupData laterRemembered = FixtureRow(3, 1, 1, 6, "Y");
    laterRemembered.TargetAICon = 2;
    SkillAbStateGroupData laterPrev = FixtureRow(5, 1, 1, 14, "Y");
    auto request = std::make_shared<UseSkillRTGroupUnitTargetData_4>();
    request->GroupData = std::make_shared<RTSkillGroup>(
        rig.battle, FixtureGroup(990, {remembered, prev, laterRemembered, laterPrev}, {}), MyTeamIndex);
    SkillTotalGroupEffectDataRT_1 plan(request);
    ASSERT_EQ(plan.Datas.size(), 2u);
    plan.Datas[0].Details[0]->FinalTargetUnits = {rig.mine(0)};
    plan.CurIndex = 0;
    EXPECT_EQ(m.GetSkillTargetUnits(prev, nullptr, rig.theirs(0), nullptr, &plan), std::vector<CBody*>{rig.mine(0)});
    plan.CurIndex = 1;
    EXPECT_TRUE(m.GetSkillTargetUnits(laterPrev, nullptr, rig.theirs(0), nullptr, &plan).empty())
        << "the second step's remembered row hit nobody";
    plan.Datas[1].Details[0]->FinalTargetUnits = {rig.mine(1)};
    EXPECT_EQ(m.GetSkillTargetUnits(laterPrev, nullptr, rig.theirs(0), nullptr, &plan),
              std::vector<CBody*>{rig.mine(1)});
}

TEST(RealTimeSkillValues, SharedDamageSplitsAndARepeatedTargetLandsOnceInItsLastPlace) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 3));
    rig.Start();
    auto& m = rig.battle.FSkillMgr;
    SkillAbStateGroupData row = FixtureRow(1, 880001, 1, 6);
    row.DamageType = 2;
    auto group = FixtureGroup(880, {row}, {FixtureAbState(880001, 19, 100)});
    CBody *a = rig.theirs(0), *b = rig.theirs(1), *c = rig.theirs(2);
    auto req = m.MakeRequest(group, MyTeamIndex, rig.mine(0), nullptr);

    const std::vector<CBody*> three{a, b, c};
    m.SkillGroupActive(req, 1, &three, nullptr);
    for (CBody* u : three) EXPECT_EQ(u->stat.HP(), 1000 - 33);

    const std::vector<CBody*> twice{a, b, a};
    m.SkillGroupActive(req, 1, &twice, nullptr);
    const auto hits = rig.LinesStarting("skill damage");
    ASSERT_EQ(hits.size(), 5u);
    EXPECT_EQ(hits[3], "skill damage " + std::to_string(b->OriginID()) + " -50");
    EXPECT_EQ(hits[4], "skill damage " + std::to_string(a->OriginID()) + " -50");
    // A card's damage is taken but credited to nobody.
    EXPECT_EQ(a->Total.TakenDamage(), 83);
    EXPECT_EQ(rig.mine(0)->Total.AttackDamage, 0);
}

TEST(RealTimeSkillValues, AttackPowerChangesAndTheirScaling) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
    auto& m = rig.battle.FSkillMgr;
    CBody* u = rig.mine(0);
    u->stat.current_->AP = 30;
    // A lowering with the value kind stops at 0 AP; the percent kind keeps its number.
    EXPECT_EQ(m.DoSkillValue(*FixtureAbState(1, 21, -50), u, nullptr, -50, 21, false, 2, false, EnemyTeamIndex), -30);
    EXPECT_EQ(m.DoSkillValue(*FixtureAbState(1, 2, -50), u, nullptr, -50, 2, false, 2, false, EnemyTeamIndex), -50);
    // A debuff against a full debuff resistance comes to nothing; a buff grows by the buff bonus.
    u->stat.current_->DebuffEffectDown = 1;
    EXPECT_EQ(m.DoSkillValue(*FixtureAbState(1, 19, 80), u, nullptr, -80, 19, false, 1, false, EnemyTeamIndex), 0);
    EXPECT_EQ(u->stat.HP(), 1000);
    u->stat.current_->BuffEffectUp = 0.5f;
    EXPECT_EQ(m.DoSkillValue(*FixtureAbState(1, 21, 10), u, nullptr, 10, 21, false, 0, false, MyTeamIndex), 15);

    // Percent states compound in list order from the start AP: 100 → 110 → 132.
    SkillRig fresh(QuietSides(::GameMode::InfinityTower, 1, 1));
    CBody* v = fresh.mine(0);
    fresh.Apply(v, FixtureAbState(2, 2, 10, 0, 2, 10, 0), 10);
    fresh.Apply(v, FixtureAbState(3, 2, 20, 0, 2, 10, 0), 20);
    EXPECT_EQ(v->stat.AP(), 132);
    // An attack-power debuff on a boss carrying BossImmune yields nothing.
    fresh.Apply(fresh.theirs(0), State(7000, 3, 100));
    EXPECT_EQ(m.DoSkillValue(*FixtureAbState(4, 21, -40), fresh.theirs(0), nullptr, -40, 21, false, 1, false,
                             MyTeamIndex),
              0);
}

TEST(RealTimeStates, DamageAfterShieldsFreezeAndDefence) {
    struct Case {
        const char* name;
        std::vector<int32_t> addOptions;  // in the order the states arrive
        bool sampleGroup;
        int32_t damage;
        int32_t hit = -100;
    };
    const Case cases[] = {
        {"nothing", {}, false, -100},
        {"freeze", {27}, false, -70},
        {"freeze and a defence position", {26, 27}, false, -35},
        // Halved first (-7), then the freeze (-4.9 → -4), whichever state came first.
        {"a defence position then freeze, on 15", {26, 27}, false, -4, -15},
        {"freeze then a defence position, on 15", {27, 26}, false, -4, -15},
        // 0.7f × 10 rounds to exactly 7 in float, where a double product would give 6.99… → -6.
        {"freeze on 10 in float", {27}, false, -7, -10},
        {"a sample group ignores freeze and defence", {26, 27}, true, -100},
        {"a shield takes it all", {24, 27}, false, 0},
    };
    for (const Case& c : cases) {
        SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
        CBody* u = rig.mine(0);
        for (int32_t a : c.addOptions) rig.Apply(u, State(a, a == 27 ? 1 : 0, 10, 0, a == 24 ? 2 : 0));
        EXPECT_EQ(u->stat.GetDamage(c.hit, false, c.sampleGroup), c.damage) << c.name;
        if (u->buff.ContainsAbState(24)) {
            EXPECT_EQ(u->buff.GetAbState(24)->shieldCount, 1) << c.name;
        }
    }
    // A shield's last count goes with the hit that uses it; a hit wakes a sleeper even so.
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
    CBody* u = rig.mine(0);
    rig.Apply(u, State(24, 0, 10, 0, 1));
    rig.Apply(u, State(30, 1, 10));
    EXPECT_EQ(u->stat.GetDamage(-100, false, false), 0);
    EXPECT_FALSE(u->buff.ContainsAbState(24));
    EXPECT_FALSE(u->buff.ContainsAbState(30));
}

// Heals: the cure decrease first, then the recovery bonus, each truncated; never a loss. Damage:
// the damage increase, then the unit's own damage reduction; never a heal.
TEST(RealTimeStates, HealAndDamageModifiersByTheirStatesValues) {
    struct Case {
        const char* name;
        int32_t addOption;  // 0: none
        float stateValue, recoveryUp, hitDamageDown;
        int32_t change;
        bool isHeal;
        int32_t result;
    };
    const Case cases[] = {
        {"a plain heal", 0, 0, 0, 0, 100, true, 100},
        {"a cure decrease of 50 halves the heal", 112, 50, 0, 0, 100, true, 50},
        // 3 → 1 (halved), then × 1.5 → 1; the bonus first would give 4 → 2.
        {"the cure decrease comes before the recovery bonus", 112, 50, 0.5f, 0, 3, true, 1},
        {"a negative heal heals nothing", 0, 0, 0, 0, -40, true, 0},
        {"a damage increase of 20", 300, 20, 0, 0, -100, false, -120},
        {"the increase, then the unit's damage reduction", 300, 20, 0, 0.5f, -100, false, -60},
        {"a damage never heals", 0, 0, 0, 0, 30, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RtMapContent content = FixtureContent();
        content.statValues[880] = c.stateValue;
        SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1), FixtureConfig(), content);
        CBody* u = rig.mine(0);
        u->stat.current_->RecoveryUp = c.recoveryUp;
        u->stat.current_->HitDamageDown = c.hitDamageDown;
        if (c.addOption) {
            auto ab = State(c.addOption, 2, 10);
            ab->data.StatID = 880;
            rig.Apply(u, ab);
            ASSERT_TRUE(u->buff.ContainsAbState(c.addOption));
        }
        EXPECT_EQ(u->stat.GetDamage(c.change, c.isHeal, false), c.result);
    }
}

namespace {
struct HitsSpy : RtHud {
    struct Shown {
        int32_t origin, value;
        bool isHeal;
        int32_t attackType;
    };
    std::vector<Shown> shown;
    void ShowDamage(int32_t unitOrigin, int32_t value, bool isHeal, int32_t attackType) override {
        shown.push_back({unitOrigin, value, isHeal, attackType});
    }
};
}  // namespace

TEST(RealTimeUnit, AMissTakesNoHpShowsAZeroInTheMissStyleAndCountsNoDamageTaken) {
    HitsSpy hud;
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1), FixtureConfig(), FixtureContent(), &hud);
    CBody* attacker = rig.mine(0);
    CBody* target = rig.theirs(0);
    target->stat.current_->Evasion = 1;  // a draw of at most 1 always evades
    attacker->AttackTarget = target;
    const int64_t hp = target->stat.HP();
    hud.shown.clear();
    target->SetHitCount(attacker);
    EXPECT_EQ(target->stat.HP(), hp);
    EXPECT_TRUE(target->Total.takenDamages.empty());
    EXPECT_EQ(attacker->Total.AttackDamage, 0);
    ASSERT_EQ(hud.shown.size(), 1u);
    EXPECT_EQ(hud.shown[0].origin, target->OriginID());
    EXPECT_EQ(hud.shown[0].value, 0);
    EXPECT_FALSE(hud.shown[0].isHeal);
    EXPECT_EQ(hud.shown[0].attackType, static_cast<int32_t>(RTAttackType::Miss));
}

namespace {
struct StateIconsSpy : RtHud {
    std::map<int32_t, std::vector<RtStateIcon>> shown;  // by unit origin id, as last shown
    void SetAbState(int32_t unitOrigin, const std::vector<RtStateIcon>& states) override { shown[unitOrigin] = states; }
};
}  // namespace

TEST(RealTimeStates, TheIconsFollowEachStateAddedReplacedOrWornDownAsItHappens) {
    StateIconsSpy hud;
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1), FixtureConfig(), FixtureContent(), &hud);
    CBody* u = rig.mine(0);
    const auto shown = [&] { return hud.shown[u->OriginID()]; };
    rig.Apply(u, State(0, 1, 8));
    ASSERT_EQ(shown().size(), 1u);
    // A longer shield replaces a shorter one: the new one shows, first, as it lasts longer.
    rig.Apply(u, State(24, 0, 10, 5, 2));
    rig.Apply(u, State(24, 0, 10, 5, 3));
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_TRUE(shown()[0].shield);
    EXPECT_EQ(shown()[0].shieldCount, 3);
    // A hit takes one count off the shield's icon; the last count takes the icon away.
    u->buff.ReduceAbStateCount(24, 1);
    EXPECT_EQ(shown()[0].shieldCount, 2);
    u->buff.ReduceAbStateCount(24, 2);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_FALSE(shown()[0].shield);
}

TEST(RealTimeStates, SameGroupAndOppositeGroupStacking) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
    CBody* u = rig.mine(0);
    auto& list = u->buff.abstates;
    // Shields: 3 counts left are not replaced by 2, but by 5.
    rig.Apply(u, State(24, 0, 10, 5, 3));
    rig.Apply(u, State(24, 0, 10, 5, 2));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->shieldCount, 3);
    rig.Apply(u, State(24, 0, 10, 5, 5));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->shieldCount, 5);
    // A second FIRE state lengthens the first; an ICE state puts it out and stays.
    rig.Apply(u, State(0, 1, 3, 1));
    rig.Apply(u, State(0, 1, 2, 1));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FLOAT_EQ(list[1]->totalDurationSec, 5.0f);
    EXPECT_EQ(list[1]->Value(), -5);
    rig.Apply(u, State(0, 1, 2, 2));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->Group(), 2);
    // An ordinary group: the longer-lasting state stays.
    rig.Apply(u, State(0, 0, 6, 6));
    rig.Apply(u, State(0, 0, 4, 6));
    EXPECT_FLOAT_EQ(u->buff.GetSameGroupAbState(6)->totalDurationSec, 6.0f);
    // A debuff the unit is immune to is refused; a buff of the same add-option is taken.
    rig.Apply(u, State(7025, 3, 10));
    rig.Apply(u, State(25, 1, 2));
    EXPECT_FALSE(u->buff.ContainsAbState(25));
    rig.Apply(u, State(25, 0, 2));
    EXPECT_TRUE(u->buff.ContainsAbState(25));
    // The display list shows the state with most time left first.
    EXPECT_FLOAT_EQ(u->buff.UIStates().front()->LeftDuration(), 10.0f);
    // Counting kinds: with true a debuff counts too; Etc never.
    EXPECT_EQ(u->buff.GetBuffTypeCount(false), 1);
    EXPECT_EQ(u->buff.GetBuffTypeCount(true), 4);
}

TEST(RealTimeStates, AStateScaledToNothingGoesAtItsFirstTick) {
    RtConfig c = FixtureConfig();
    c.values["MODE_B_SKILL_GROUP_6"] = 1.5f;
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1), c);
    CBody* u = rig.mine(0);
    u->stat.current_->DebuffEffectDown = 1.2f;
    rig.Apply(u, State(0, 1, 2, 6));
    ASSERT_EQ(u->buff.abstates.size(), 1u);
    EXPECT_FLOAT_EQ(u->buff.abstates[0]->totalDurationSec, 0.0f);
    u->buff.UpdateState(0.01f);
    EXPECT_TRUE(u->buff.abstates.empty());
}

TEST(RealTimeStates, AStatesClockFiresItsGroupAsTheCarriersOrderByItsKind) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
    CBody* u = rig.mine(0);
    CBody* enemy = rig.theirs(0);
    const auto groupOrders = [u] {
        std::vector<RtRequest> out;
        for (const RtOrder& o : u->orders)
            if (o.type == OrderType::SkillGroup) out.push_back(o.group);
        return out;
    };
    // A fire state reports minus its whole seconds as its value.
    RTAbState fire(rig.battle, FixtureAbState(951001, 0, 0, 0, 1, 3.7f, 1), EnemyTeamIndex, u, enemy, 40);
    EXPECT_EQ(fire.Value(), -3);
    EXPECT_EQ(fire.DurationValue(), 3);

    // A turn-group passive fires once its 5 s have passed, as its carrier's own use, and not again
    // until its cool time is reset.
    auto turn = FixtureAbState(951002, 0, 0, 31, 4, 0, 0);
    turn->addOptionAbStateGroup = FixtureGroup(951, {FixtureRow(1, 0, 10, 6)}, {});
    RTAbState passive(rig.battle, turn, MyTeamIndex, u, enemy, 0);
    u->orders.clear();
    passive.TimeUpdate(4.9f);
    EXPECT_TRUE(groupOrders().empty());
    passive.TimeUpdate(0.2f);
    ASSERT_EQ(groupOrders().size(), 1u);
    const RtRequest fired = groupOrders().front();
    EXPECT_EQ(fired->UseUnit, u);
    EXPECT_EQ(fired->TargetUnit, u);
    EXPECT_TRUE(fired->IsPassiveState);
    EXPECT_EQ(fired->passiveUsedData, turn);
    EXPECT_EQ(fired->GroupData->data, turn->addOptionAbStateGroup);
    passive.TimeUpdate(10.0f);
    EXPECT_EQ(groupOrders().size(), 1u);
    passive.SetPassiveCoolTime(31);
    passive.TimeUpdate(5.0f);
    EXPECT_EQ(groupOrders().size(), 2u);

    // A timed state's cycle is no one's use; without its group it logs at each cycle and fires nothing.
    auto cycling = FixtureAbState(951003, 0, 0, 0, 1, 10, 0);
    cycling->data.DurationCycle = 1;
    cycling->addOptionAbStateGroup = FixtureGroup(952, {FixtureRow(1, 0, 10, 6)}, {});
    RTAbState timed(rig.battle, cycling, EnemyTeamIndex, u, enemy, 0);
    u->orders.clear();
    timed.TimeUpdate(1.0f);
    ASSERT_EQ(groupOrders().size(), 1u);
    EXPECT_EQ(groupOrders().front()->UseUnit, nullptr);
    EXPECT_FALSE(groupOrders().front()->passiveUsedData);
    cycling->addOptionAbStateGroup = nullptr;
    rig.battle.logLines.clear();
    timed.TimeUpdate(1.0f);
    timed.TimeUpdate(1.0f);
    EXPECT_EQ(std::count(rig.battle.logLines.begin(), rig.battle.logLines.end(), "AbGroup is null, abid : 951003"), 2);
    EXPECT_EQ(groupOrders().size(), 1u);
}

TEST(RealTimeSkillPlan, AGroupsRowQueriesTakeTheFirstRowOrTheLastRowsStateAndAGroupWithoutDataFindsNothing) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
    auto a = FixtureAbState(953001, 19, 10), b = FixtureAbState(953002, 19, 20);
    SkillAbStateGroupData first = FixtureRow(1, 953001, 1, 6), second = FixtureRow(1, 953002, 1, 6);
    RTSkillGroup group(rig.battle, FixtureGroup(953, {first, second, FixtureRow(2, 0, 1, 6)}, {a, b}), MyTeamIndex);
    EXPECT_TRUE(group.ContainSeq(1));
    EXPECT_FALSE(group.ContainSeq(3));
    ASSERT_TRUE(group.GetSeqData(1));
    EXPECT_EQ(group.GetSeqData(1)->AddAbState, 953001);
    EXPECT_EQ(group.GetAbData(1), b);
    EXPECT_EQ(group.GetAbData(2), nullptr);  // no state of id 0
    EXPECT_EQ(group.SkillID, 0);

    RTSkillGroup empty(rig.battle, nullptr, MyTeamIndex);
    EXPECT_GT(empty.OriginID(), group.OriginID());
    EXPECT_FALSE(empty.ContainSeq(1));
    EXPECT_FALSE(empty.GetSeqData(1));
    EXPECT_EQ(empty.GetAbData(1), nullptr);
    auto req = std::make_shared<UseSkillRTGroupUnitTargetData_4>();
    req->GroupData = std::make_shared<RTSkillGroup>(rig.battle, nullptr, EnemyTeamIndex);
    req->UseSkillTeamIndex = EnemyTeamIndex;
    SkillTotalGroupEffectDataRT_1 plan(req);
    EXPECT_TRUE(plan.Datas.empty());
    EXPECT_EQ(plan.CurData(), nullptr);
    EXPECT_EQ(plan.UseTeamIndex, EnemyTeamIndex);
}

TEST(RealTimeStates, ADeathReachesEveryUnitOfBothSidesTheFallenIncludedAndFreesTheUnitsThatChasedIt) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 3, 1));
    std::vector<CBody*> all = {rig.mine(0), rig.mine(1), rig.mine(2), rig.theirs(0)};
    for (CBody* u : all) {
        auto answer = State(53, 1, 100);
        answer->addOptionAbStateGroup = FixtureGroup(954, {FixtureRow(1, 0, 10, 6)}, {});
        u->buff.abstates.push_back(std::make_shared<RTAbState>(rig.battle, answer, EnemyTeamIndex, u, nullptr, 0));
    }
    const auto answered = [](CBody* u) {
        return std::count_if(u->orders.begin(), u->orders.end(),
                             [](const RtOrder& o) { return o.type == OrderType::SkillGroup; });
    };
    rig.mine(1)->stat.SetHP(-100000);
    ASSERT_TRUE(rig.mine(1)->IsDie());
    for (CBody* u : all) u->orders.clear();
    rig.theirs(0)->AttackTarget = rig.mine(0);
    rig.mine(2)->AttackTarget = rig.theirs(0);
    rig.mine(0)->stat.SetHP(-100000);
    for (CBody* u : all) EXPECT_EQ(answered(u), 1) << u->OriginID();
    EXPECT_EQ(rig.theirs(0)->AttackTarget, nullptr);
    EXPECT_EQ(rig.mine(2)->AttackTarget, rig.theirs(0));
}

TEST(RealTimeStates, StunsAndFreezesQueueTheirOrdersAndEndWhenTheStatesGo) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
    rig.Start();
    CBody* u = rig.mine(0);
    // A pending passive group use survives the stun; other orders go.
    auto passive = std::make_shared<UseSkillRTGroupUnitTargetData_4>();
    passive->IsPassiveState = true;
    u->SkillGroupOrder(u, passive);
    u->MoveOrder();
    rig.Apply(u, State(27, 1, 1, 2));
    ASSERT_EQ(u->orders.size(), 2u);
    EXPECT_EQ(u->orders[0].group, passive);
    EXPECT_EQ(u->orders[1].type, OrderType::Stun);
    EXPECT_FALSE(u->orders[1].groggy);  // a freeze stops the clip
    u->orders.erase(u->orders.begin());
    rig.battle.Update(0.1f);
    EXPECT_EQ(u->state, CharState::Stun);
    EXPECT_FALSE(u->clip.has_value());
    // Stunned: no move order, no attack order, one log line each.
    rig.battle.logLines.clear();
    u->orders.clear();
    u->MoveOrder();
    u->AttackOrder(0);
    EXPECT_TRUE(u->orders.empty());
    EXPECT_EQ(rig.battle.logLines.size(), 2u);
    // A stun that comes while stunned plays "groggy".
    rig.Apply(u, State(25, 1, 3, 8));
    ASSERT_FALSE(u->orders.empty());
    EXPECT_TRUE(u->orders.back().groggy);
    rig.battle.Update(0.1f);
    EXPECT_EQ(u->clipKey, "groggy");
    // Once both states have run out the unit gets its stun end.
    rig.Run(4, 0.1f);
    EXPECT_TRUE(u->buff.abstates.empty());
    EXPECT_NE(u->state, CharState::Stun);
}

TEST(RealTimeBattle, SkillsPlayInAWholeBattle) {
    RtHeadlessRunner run(FixtureTower5v5(42), FixtureConfig(), FixtureContent());
    ASSERT_TRUE(run.RunToEnd(1.0f / 30));
    const auto count = [&](const std::string& prefix) {
        return std::count_if(run.transcript.Lines().begin(), run.transcript.Lines().end(),
                             [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    EXPECT_GT(count("draw team=1"), 0);
    EXPECT_GT(count("card team=2"), 0);
    EXPECT_GT(count("unitskill"), 0);
    EXPECT_GT(count("skill damage"), 0);
    EXPECT_GT(count("state+"), 0);
    RtHeadlessRunner mayhem(FixtureMayhem(3), FixtureConfig(), FixtureContent());
    ASSERT_TRUE(mayhem.RunToEnd(1.0f / 30));
    EXPECT_GT(std::count_if(mayhem.transcript.Lines().begin(), mayhem.transcript.Lines().end(),
                            [](const std::string& l) { return l.rfind("buff group=1", 0) == 0; }),
              0);
}

// What the battle tells the HUD of the mayhem arena's side buffs.
struct BuffHudSpy : RtHud {
    std::vector<std::string> toasts;
    int32_t rows = 0;
    void BuffToast(int32_t group, const std::string& alarmKey) override {
        toasts.push_back(std::to_string(group) + " " + alarmKey);
    }
    void SetMayhemBuffs(int32_t, int32_t, int32_t) override { ++rows; }
};

TEST(RealTimeMayhemBuffs, ATimedBuffFiresEachIntervalUntilItsCountIsSpentAndToastsEachTime) {
    RtDescriptor d = QuietSides(::GameMode::MayHemArena, 1, 1);
    SkillBuffData b;
    b.groupId = 4;
    b.seq = 1;
    b.buffUseUnit = 1;
    b.buffTimingCon = 3;
    b.buffTimingConValue = 10;
    b.buffCount = 3;
    b.buffSkillAbStateGroupId = 9201;
    b.buffAlarmDescId = "Dat_Buff_Alarm_4";
    SkillBuffData start = b;  // fires for every unit at the start, whatever its count, with no toast
    start.seq = 2;
    start.buffTimingCon = 1;
    start.buffTimingConValue = 0;
    start.buffCount = 0;
    d.buffs = {b, start};
    BuffHudSpy hud;
    SkillRig rig(d, FixtureConfig(), FixtureContent(), &hud);
    EXPECT_TRUE(rig.battle.FSkillMgr.UserCardSkillInfos[MyTeamIndex].skillPool.empty());
    rig.Start();
    EXPECT_EQ(rig.LinesStarting("buff group=4").size(), 2u);
    EXPECT_EQ(hud.rows, 2);
    EXPECT_TRUE(hud.toasts.empty());
    const auto at = [](const std::string& l) { return std::stof(l.substr(l.rfind("t=") + 2)); };
    rig.Run(45, 0.25f);
    auto fired = rig.LinesStarting("buff group=4");
    ASSERT_EQ(fired.size(), 5u);
    EXPECT_FLOAT_EQ(at(fired[2]), 9.75f);  // recorded at the start of the frame it fires in
    EXPECT_FLOAT_EQ(at(fired[3]), 19.75f);
    EXPECT_FLOAT_EQ(at(fired[4]), 29.75f);
    EXPECT_EQ(hud.toasts, std::vector<std::string>(3, "9201 Dat_Buff_Alarm_4"));
    EXPECT_EQ(rig.battle.FSkillMgr.BuffInfos[0].remainBuffCount, 0);
}

TEST(RealTimeBossPattern, RowsFollowTheirConditionsAndTheFirstStepOfAnInterruptIsMarked) {
    RtDescriptor d = QuietSides(::GameMode::GuildRaid, 1, 1);
    d.units.back()->IsGuildBoss = true;
    d.bossPatterns = {{RtPatternRow{1, 1, 0, {RtPatternStep{9401, 2}, RtPatternStep{9402, 2}}},
                       RtPatternRow{2, 2, 50, {RtPatternStep{9403, 2}}}, RtPatternRow{3, 3, 120, {RtPatternStep{9404, 2}}}}};
    RtMapContent content = FixtureContent();
    for (int32_t id : {9401, 9402, 9403, 9404}) {
        content.skills[id] = std::make_shared<CommonModel::SkillCommonData>(*content.skills[9101]);
        content.skills[id]->skillID = id;
    }
    // No after-skill pose: each step's skill plays as an ordinary clip and the rows run on.
    RtConfig config = FixtureConfig();
    config.inGameOption.BRaidTestSkillMode = static_cast<EUtil::BRaidTestSkillMode>(3);
    SkillRig rig(d, config, content);
    rig.Start();
    CBody* boss = rig.theirs(0);
    const auto rowsPlayed = [&] {
        std::string out;
        for (const auto& l : rig.LinesStarting("pattern")) out += l.substr(l.find("row=") + 4, 1);
        return out;
    };
    // The first frame starts the first row; each step waits its 2 s.
    rig.Run(4.25f, 0.25f);
    EXPECT_EQ(rowsPlayed(), "111");  // two steps of the first row, then it starts again
    boss->stat.current_->HP = 509;    // 50.9 % counts as 50
    rig.Run(2.0f, 0.25f);
    EXPECT_EQ(rowsPlayed(), "1112");
    EXPECT_EQ(rig.battle.FSkillMgr.BossSkillInfos.at(9403)->RTUnitSkillType, 1);
    // After the last row that holds, the first row starts again.
    boss->stat.current_->HP = 1000;
    rig.Run(2.0f, 0.25f);
    EXPECT_EQ(rowsPlayed(), "11121");
}

TEST(RealTimeBossPattern, TheGuildBossesSkillHoldsItsPatternUntilItsGroggyPoseByTheOptionsMode) {
    // Its skill clip lasts 1 s; at speed 0.5 the mode's wait is 1 / 0.5 - 0.2 = 1.8 s, and a
    // speed of 1 / 6.2 makes it 6 s, which leaves nothing of the 5 s for the second step.
    struct Case {
        int32_t mode;
        float speed;
        float idleAt, groggyAt, patternOnAt;  // -1: never
    };
    const Case cases[] = {
        {0, 0.5f, -1, 5.0f, 5.0f},
        {1, 0.5f, 1.8f, 5.0f, 5.0f},
        {2, 0.5f, -1, 1.8f, 5.0f},
        {1, 1 / 6.2f, -1, 6.0f, 6.0f},  // the idle gives way to the groggy at once
        {2, 1 / 6.2f, -1, 6.0f, 6.0f},
        {1, 0.0f, 0.8f, 5.0f, 5.0f},  // 0 counts as speed 1
        {3, 0.5f, -1, -1, -1},        // an unknown mode: the ordinary clip, the pattern runs on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " speed " + std::to_string(c.speed));
        RtDescriptor d = QuietSides(::GameMode::GuildRaid, 1, 1);
        d.units.back()->IsGuildBoss = true;
        RtConfig config = FixtureConfig();
        config.inGameOption.BRaidTestSkillMode = static_cast<EUtil::BRaidTestSkillMode>(c.mode);
        config.inGameOption.BRaidBossAniSlowTime = c.speed;
        SkillRig rig(d, config);
        rig.Start();
        CBody* boss = rig.theirs(0);
        auto skill = std::make_shared<RTSkill>(rig.battle, rig.content.Skill(9101, 1, 0, 0, ::GameMode::GuildRaid));
        rig.battle.FSkillMgr.UseUnitSkill(UseUnitSkillInfo{boss, skill, boss, 1});
        EXPECT_EQ(boss->pattern.CustomStop, c.patternOnAt >= 0);
        EXPECT_EQ(boss->clipKey, "skill");
        EXPECT_EQ(boss->clipSpeed, 1.0f);  // the slowed play is replaced by the one at the default speed
        float idleAt = -1, groggyAt = -1, patternOnAt = -1;
        const float dt = 0.05f;
        for (int i = 1; i <= 200; ++i) {
            rig.battle.Update(dt);
            const float t = static_cast<float>(i) * dt;
            if (idleAt < 0 && boss->clipKey == "idle") idleAt = t;
            if (groggyAt < 0 && boss->clipKey == "groggy") groggyAt = t;
            if (patternOnAt < 0 && c.patternOnAt >= 0 && !boss->pattern.CustomStop) patternOnAt = t;
        }
        EXPECT_NEAR(idleAt, c.idleAt, dt);
        EXPECT_NEAR(groggyAt, c.groggyAt, dt);
        EXPECT_NEAR(patternOnAt, c.patternOnAt, dt);
        // Its skill's group was released by the clip, once.
        EXPECT_TRUE(boss->skill.useUnitSkillGroupStack.empty());
    }
}

TEST(RealTimeBossPattern, TheWorldBossPlaysItsPhaseChainsAndHitsTheRaiders) {
    RtHeadlessRunner run(FixtureWorldRaid(8), FixtureConfig(), FixtureContent());
    run.Step(1.0f / 30);
    CBody* boss = run.battle->FCharMgr.OtherTeamCharacterList.at(0);
    EXPECT_TRUE(boss->pattern.Active());
    for (int i = 0; i < 30 * 17; ++i) run.Step(1.0f / 30);  // past the 15 s intro and into the chain
    EXPECT_TRUE(boss->pattern.CustomStop || boss->pattern.current >= 0);
    ASSERT_TRUE(run.RunToEnd(1.0f / 30));
    const auto& lines = run.transcript.Lines();
    const auto has = [&](const std::string& prefix) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    EXPECT_TRUE(has("pattern " + std::to_string(boss->OriginID()) + " row=1 skill=9301"));
    EXPECT_TRUE(has("pattern " + std::to_string(boss->OriginID()) + " row=1 skill=9302"));
    EXPECT_GT(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("skill damage", 0) == 0; }),
              3);
    EXPECT_EQ(run.ends.sent.at(0).event, "worldRaid:end");
}

TEST(RealTimeSkillValues, HealsCreditsMovesAndCardDiscards) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 2, 1));
    rig.Start();
    auto& m = rig.battle.FSkillMgr;
    CBody *a = rig.mine(0), *b = rig.mine(1), *e = rig.theirs(0);
    a->stat.current_->HP = 500;
    // A heal from the other side heals but is not recorded as heal taken; one from the own side is.
    m.DoSkillValue(*FixtureAbState(1, 20, 50), a, e, 50, 20, false, 0, false, EnemyTeamIndex);
    EXPECT_EQ(a->stat.HP(), 550);
    EXPECT_TRUE(a->Total.takenHeals.empty());
    m.DoSkillValue(*FixtureAbState(1, 20, 50), a, b, 50, 20, false, 0, false, MyTeamIndex);
    EXPECT_EQ(a->Total.TakenHeal(), 50);

    // A unit skill's damage counts for its user, but not when it hits the user itself.
    auto unitSkillDamage = FixtureAbState(2, 19, 30);
    unitSkillDamage->data.SkillInfo = 9101;  // a unit skill (category 2)
    m.DoSkillValue(*unitSkillDamage, e, a, -30, 19, false, 2, false, MyTeamIndex);
    m.DoSkillValue(*unitSkillDamage, a, a, -30, 19, false, 2, false, MyTeamIndex);
    EXPECT_EQ(a->Total.AttackDamage, 30);
    EXPECT_EQ(a->Total.TakenDamage(), 30);

    // ChangeLocation swaps the two; on a target immune to it only the select unit moves.
    const Vec3 pa = a->pos, pe = e->pos;
    m.DoSkillAddoption(FixtureAbState(3, 0, 0, 1), e, a, nullptr);
    EXPECT_EQ(a->pos, pe);
    EXPECT_EQ(e->pos, pa);
    rig.Apply(e, State(7001, 3, 10));
    m.DoSkillAddoption(FixtureAbState(3, 0, 0, 1), e, b, nullptr);
    EXPECT_EQ(b->pos, e->pos);
    EXPECT_EQ(e->pos, pa);

    // DeleteDebuff takes the debuffs and leaves the buffs.
    rig.Apply(b, State(0, 1, 5, 6));
    rig.Apply(b, State(0, 0, 5, 3));
    m.DoSkillAddoption(FixtureAbState(4, 0, 0, 22), b, b, nullptr);
    ASSERT_EQ(b->buff.abstates.size(), 1u);
    EXPECT_EQ(b->buff.abstates[0]->BuffType(), 0);

    // A card value of −2 against an opposing hand of one card discards that card and no more.
    m.UserCardSkillInfos[EnemyTeamIndex].equipSkills = {
        std::make_shared<RTSkill>(rig.battle, rig.content.Skill(9001, 1, 0, 0, ::GameMode::InfinityTower))};
    EXPECT_EQ(m.DoSkillValue(*FixtureAbState(5, 15, -2), a, a, -2, 15, false, 2, false, MyTeamIndex), -2);
    EXPECT_TRUE(m.UserCardSkillInfos[EnemyTeamIndex].equipSkills.empty());
    // Once the battle has ended nothing applies.
    rig.battle.FCharMgr.DoGameEnd(GameEndData{});
    EXPECT_EQ(m.DoSkillValue(*FixtureAbState(1, 19, 80), a, e, -80, 19, false, 2, false, EnemyTeamIndex), 0);
}

TEST(RealTimeOrders, AKnockBackSlidesAndEndsAndAChargeKnocksItsTargetBack) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
    rig.Start();
    CBody* u = rig.mine(0);
    rig.Run(0.2f, 0.1f);  // the units have their targets
    const Vec3 start = u->pos;
    u->HitBackOrder(3, Vec3{1, 0, 0}, 0.5f);
    rig.Run(0.1f, 0.1f);
    EXPECT_EQ(u->state, CharState::HitBack);
    EXPECT_GT(u->pos.x, start.x);
    rig.Run(1.0f, 0.1f);
    EXPECT_NEAR(u->pos.x, start.x + 3, 0.02f);
    EXPECT_NE(u->state, CharState::HitBack);

    // Charging the enemy: on arrival the enemy is pushed 2 along the charge.
    CBody* e = rig.theirs(0);
    auto go = std::make_shared<GoOrderInfo>();
    go->target = e;
    go->GodirectTarget = true;
    go->Distance = u->Distance(*e);
    const Vec3 d = e->pos - u->pos;
    go->toVector = d * (1 / Length(d));
    go->Time = 1;
    u->CustomGoModelOrder(go);
    const Vec3 enemyStart = e->pos;
    for (int i = 0; i < 30 && !go->MoveEnd; ++i) rig.battle.Update(0.1f);
    EXPECT_TRUE(go->MoveEnd);
    // The enemy is updated after the charger in the same frame: its knock-back may already run.
    EXPECT_TRUE(e->IsContainOrder(OrderType::HitBack) || e->state == CharState::HitBack);
    rig.Run(3.0f, 0.1f);
    EXPECT_NEAR(Length(e->pos - enemyStart), 2.0f, 0.05f);
}

TEST(RealTimeOrders, AChargeWithNoChargeTimeReachesItsTargetInOneStep) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
    rig.Start();
    rig.Run(0.2f, 0.1f);
    CBody* u = rig.mine(0);
    CBody* e = rig.theirs(0);
    ASSERT_GT(u->Distance(*e), 1.0f);
    auto go = std::make_shared<GoOrderInfo>();
    go->target = e;
    go->GodirectTarget = true;
    go->Distance = u->Distance(*e);
    const Vec3 d = e->pos - u->pos;
    go->toVector = d * (1 / Length(d));
    go->Time = 0;
    u->CustomGoModelOrder(go);
    // The order fires, then the slide: a few short frames, far too few for a timed charge.
    for (int i = 0; i < 3 && !go->MoveEnd; ++i) rig.battle.Update(0.01f);
    EXPECT_TRUE(go->MoveEnd);
}

TEST(RealTimeOrders, AForcedMovesArrivalStandsTheUnitDazedFacingItsTarget) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
    rig.Start();
    rig.Run(0.2f, 0.1f);
    CBody* u = rig.mine(0);
    ASSERT_NE(u->AttackTarget, nullptr);
    u->look = Vec3{0, 0, -1};
    u->IsForceMove = true;  // its own target seeking is suspended meanwhile
    u->orders.clear();
    u->ForceMoveArrivalOrder();
    rig.battle.Update(0.01f);
    EXPECT_EQ(u->state, CharState::Stand);
    EXPECT_EQ(u->clipKey, "groggy");
    const Vec3 d = u->AttackTarget->pos - u->pos;
    EXPECT_NEAR(u->look.x * d.x + u->look.z * d.z, Length(d), 0.01f);
}

// A stop (death, the end, the wall's fall) ends a movement by what the unit is doing: a walk
// reports its arrival, a charge ends where it is without pushing, a knock-back ends at once.
TEST(RealTimeOrders, AStopEndsEachMovementItsOwnWay) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
    rig.Start();
    rig.Run(0.2f, 0.1f);
    CBody* u = rig.mine(0);
    CBody* e = rig.theirs(0);
    ASSERT_NE(u->AttackTarget, nullptr);

    u->orders.clear();
    u->state = CharState::Move;
    u->moving = true;
    u->ResetMove();
    EXPECT_FALSE(u->moving);
    ASSERT_EQ(u->orders.size(), 1u);
    EXPECT_EQ(u->orders[0].type, OrderType::Attack) << "arrived by its live target: it attacks";

    u->orders.clear();
    e->orders.clear();
    auto go = std::make_shared<GoOrderInfo>();
    go->target = e;
    u->GoOrder = go;
    u->sliding = true;
    u->state = CharState::CustomGo;
    u->ResetMove();
    EXPECT_TRUE(go->MoveEnd);
    EXPECT_EQ(u->GoOrder, nullptr);
    EXPECT_FALSE(u->sliding);
    ASSERT_EQ(u->orders.size(), 1u);
    EXPECT_EQ(u->orders[0].type, OrderType::Stand);
    EXPECT_FALSE(e->IsContainOrder(OrderType::HitBack)) << "the charged unit is not pushed";

    u->orders.clear();
    u->state = CharState::HitBack;
    u->sliding = true;
    u->ResetMove();
    EXPECT_FALSE(u->sliding);
    EXPECT_EQ(u->state, CharState::HitBackEnd);

    u->orders.clear();
    u->state = CharState::Attack;
    u->ResetMove();
    EXPECT_TRUE(u->orders.empty()) << "an attack has no movement to end";
}

// A forced move is an order: once fired it stays in force, and the pass after any other order
// fires it (or its arrival) again, until its end order or a full clear.
TEST(RealTimeOrders, AForcedMoveFiresAgainAfterOtherOrdersUntilItEnds) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
    rig.Start();
    rig.Run(0.2f, 0.1f);
    CBody* u = rig.mine(0);
    u->orders.clear();
    u->IsForceMove = true;  // as the wall sends it: its own target seeking stops at once
    u->ForceMoveOrder(u->pos + Vec3{-3, 0, 0});
    ASSERT_EQ(u->orders.size(), 1u);
    EXPECT_EQ(u->orders[0].type, OrderType::ForceGo) << "queued, fired in the next pass";
    rig.battle.Update(0.01f);
    EXPECT_TRUE(u->IsForceMove);
    EXPECT_FALSE(u->IsForceMoveEnd);
    EXPECT_EQ(u->state, CharState::Move);
    u->StandOrder();
    rig.battle.Update(0.01f);
    EXPECT_EQ(u->state, CharState::Stand);
    rig.battle.Update(0.01f);
    EXPECT_EQ(u->state, CharState::Move) << "the forced move fires again";
    EXPECT_EQ(u->currentFOrder->type, OrderType::ForceGo);

    u->ForceMoveArrivalOrder();
    rig.battle.Update(0.01f);
    EXPECT_TRUE(u->IsForceMoveEnd);
    EXPECT_EQ(u->clipKey, "groggy");
    u->StandOrder();
    rig.battle.Update(0.01f);
    EXPECT_EQ(u->currentFOrder->type, OrderType::Stand);
    EXPECT_EQ(u->clipKey, "groggy") << "a stand on a standing unit keeps its pose";
    rig.battle.Update(0.01f);
    EXPECT_EQ(u->currentFOrder->type, OrderType::ForceGoArrival) << "the arrival fires again";
    EXPECT_EQ(u->clipKey, "groggy");
    EXPECT_EQ(u->state, CharState::Stand);

    u->ForceMoveEndOrder();
    rig.battle.Update(0.01f);
    EXPECT_FALSE(u->IsForceMove);
    EXPECT_TRUE(u->IsForceMoveEnd);
    EXPECT_FALSE(u->forceMoveOrder.has_value());
    EXPECT_FALSE(u->forceMoveArrivalOrder.has_value());

    // A full clear ends a forced move as well.
    u->IsForceMove = true;
    u->ForceMoveOrder(u->pos + Vec3{-3, 0, 0});
    rig.battle.Update(0.01f);
    ASSERT_TRUE(u->IsForceMove);
    u->ClearInputOrderAll(true);
    EXPECT_FALSE(u->IsForceMove);
    EXPECT_TRUE(u->IsForceMoveEnd);
    EXPECT_FALSE(u->forceMoveOrder.has_value());
}

// The queue on its own: a delayed order waits through the passes until their frame times reach
// its delay while later orders pass it; the clips an attack plays; a failed attack's stand.
TEST(RealTimeOrders, ADelayedOrderFiresInThePassItsAccruedTimeReachesItsDelay) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
    rig.Start();
    rig.Run(0.2f, 0.1f);
    CBody* u = rig.mine(0);
    ASSERT_NE(u->AttackTarget, nullptr);
    u->orders.clear();
    u->NextAttackClipIndex = 0;
    u->AttackOrder(0.6f);
    int firedAt = 0;
    for (int pass = 1; pass <= 8 && !firedAt; ++pass) {
        if (pass == 2) u->StandOrder();  // queued behind it, fired first
        rig.battle.Update(0.1f);
        if (u->state == CharState::Attack) firedAt = pass;
        if (pass == 2) {
            EXPECT_EQ(u->currentFOrder->type, OrderType::Stand);
        }
    }
    EXPECT_EQ(firedAt, 6) << "six frames of 0.1 s reach 0.6 s";

    // Three attacks in a row play the three clips; the fourth starts over.
    u->NextAttackClipIndex = 0;
    std::vector<std::string> clips;
    for (int i = 0; i < 4; ++i) {
        u->orders.clear();
        u->state = CharState::Stand;
        u->AttackOrder(0);
        rig.battle.Update(0.01f);
        clips.push_back(u->clipKey);
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"attack", "attack2", "attack3", "attack"}));
}

TEST(RealTimeOrders, AnAttackOnAFallenTargetStandsTheUnitUnlessItStandsAlready) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 2));
    rig.Start();
    rig.Run(0.2f, 0.1f);
    CBody* u = rig.mine(0);
    CBody* dead = rig.theirs(1);
    dead->stat.current_->HP = 0;
    for (const CharState before : {CharState::Move, CharState::Stand}) {
        u->orders.clear();
        u->state = before;
        u->AttackTarget = dead;
        u->AttackOrder(0);
        rig.battle.Update(0.01f);
        if (before == CharState::Stand) {
            EXPECT_TRUE(u->orders.empty()) << "a standing unit queues nothing";
        } else {
            ASSERT_EQ(u->orders.size(), 1u);
            EXPECT_EQ(u->orders[0].type, OrderType::Stand);
        }
    }
}

// A forced move has no attacks and says nothing of it; a knock-back refuses one with a line.
TEST(RealTimeOrders, AnAttackDuringAForcedMoveIsIgnoredSilentlyAndARefusalNamesTheModel) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
    rig.Start();
    rig.Run(0.2f, 0.1f);
    CBody* u = rig.mine(0);
    u->orders.clear();
    rig.battle.logLines.clear();
    u->IsForceMove = true;
    u->AttackOrder(0);
    EXPECT_TRUE(u->orders.empty());
    EXPECT_TRUE(rig.battle.logLines.empty());
    u->IsForceMove = false;
    u->state = CharState::HitBack;
    u->AttackOrder(0);
    EXPECT_TRUE(u->orders.empty());
    ASSERT_EQ(rig.battle.logLines.size(), 1u);
    EXPECT_EQ(rig.battle.logLines[0], "AttackOrder Fail!!! " + u->info->ModelPath + "@@HitBack");
}

// The wall's forced move keeps the unit's target, which the arrival faces.
TEST(RealTimeOrders, AForcedMoveKeepsTheTargetItsArrivalFaces) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
    rig.Start();
    rig.Run(0.2f, 0.1f);
    CBody* u = rig.mine(0);
    CBody* target = u->AttackTarget;
    ASSERT_NE(target, nullptr);
    u->IsForceMove = true;
    u->ForceMoveOrder(u->pos + Vec3{0, 0, -3});
    rig.Run(0.3f, 0.1f);
    EXPECT_EQ(u->AttackTarget, target);
    u->ForceMoveArrivalOrder();
    rig.battle.Update(0.01f);
    const Vec3 d = target->pos - u->pos;
    EXPECT_NEAR(u->look.x * d.x + u->look.z * d.z, Length(d), 0.01f);
}

// The end of the battle: the winners cheer, the losers stand dazed, both in the state Victory;
// a fallen unit is left as it is and the queues stand still from then on.
TEST(RealTimeOrders, TheEndsOrdersActAtOnceOnTheLivingAndTheQueuesStandStillAfter) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 2, 1));
    rig.Start();
    rig.Run(0.2f, 0.1f);
    CBody* winner = rig.mine(0);
    CBody* fallen = rig.mine(1);
    CBody* loser = rig.theirs(0);
    fallen->stat.current_->HP = 0;
    fallen->state = CharState::Move;
    fallen->LoseOrder();
    fallen->WinOrder();
    EXPECT_EQ(fallen->state, CharState::Move) << "nothing for a dead unit";
    loser->IsForceMove = true;
    loser->ForceMoveOrder(loser->pos + Vec3{0, 0, 3});
    loser->LoseOrder();
    EXPECT_EQ(loser->state, CharState::Victory);
    EXPECT_EQ(loser->clipKey, "groggy");
    EXPECT_FALSE(loser->IsContainOrder(OrderType::ForceGo));
    EXPECT_FALSE(loser->IsForceMove) << "a full clear ends the forced move";
    winner->WinOrder();
    EXPECT_EQ(winner->clipKey, "victory");

    rig.battle.FCharMgr.gameEndData = GameEndData{};
    winner->state = CharState::Stand;
    winner->orders.clear();
    winner->orders.push_back(RtOrder{OrderType::Move});
    winner->orders.push_back(RtOrder{OrderType::Attack, 0.05f});
    // A forced move in force would fire again after the stand that fired last.
    winner->IsForceMove = true;
    winner->IsForceMoveEnd = false;
    winner->forceMoveOrder = RtOrder{OrderType::ForceGo};
    winner->currentFOrder = RtOrder{OrderType::Stand};
    rig.battle.Update(0.1f);
    EXPECT_EQ(winner->currentFOrder->type, OrderType::Stand) << "nothing fires once the battle has ended";
    EXPECT_EQ(winner->state, CharState::Stand);
    EXPECT_FALSE(winner->IsContainOrder(OrderType::ForceGo)) << "nor is the forced move queued again";
    ASSERT_GE(winner->orders.size(), 2u);
    EXPECT_EQ(winner->orders[1].accrue, 0.0f) << "and nothing accrues";
}

// An order of a kind nothing handles is an error and is skipped; the orders after it still run.
TEST(RealTimeOrders, AnUnhandledOrderKindIsLoggedAndSkipped) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
    rig.Start();
    rig.Run(0.2f, 0.1f);
    std::vector<std::string> errors;
    struct Listen {
        int handle;
        ~Listen() { engine::EngineLog::RemoveListener(handle); }
    } listen{engine::EngineLog::AddListener([&](const engine::LogMessage& m) {
        if (m.type == engine::LogType::Error) errors.push_back(m.condition);
    })};
    CBody* u = rig.mine(0);
    u->orders.clear();
    u->state = CharState::Move;
    u->orders.push_back(RtOrder{OrderType::Hit});
    u->orders.push_back(RtOrder{OrderType::Stand});
    rig.battle.Update(0.01f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("======= Error - CHAR ASSET ORDER UPDATE - OrderType : Hit"), std::string::npos);
    EXPECT_EQ(u->state, CharState::Stand);
}

TEST(RealTimeOrders, ClearingThePreOrdersDropsOnlyTheSkillAndSkillGroupOrders) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 1));
    rig.Start();
    CBody* u = rig.mine(0);
    u->orders.clear();
    u->orders.push_back(RtOrder{OrderType::Skill});
    u->orders.push_back(RtOrder{OrderType::HitBack});
    u->orders.push_back(RtOrder{OrderType::SkillGroup});
    u->orders.push_back(RtOrder{OrderType::Move});
    u->ClearPreOrder();
    ASSERT_EQ(u->orders.size(), 2u);
    EXPECT_EQ(u->orders[0].type, OrderType::HitBack);
    EXPECT_EQ(u->orders[1].type, OrderType::Move);
    EXPECT_TRUE(u->IsContainOrder(OrderType::HitBack));
    EXPECT_FALSE(u->IsContainOrder(OrderType::Skill));
}

// The roster's queries and the target-type checks, relative to the select unit's side.
TEST(RealTimeTargets, TheRosterQueriesAndTheTargetTypeChecksFollowTheSelectUnitsSide) {
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 2, 2));
    rig.Start();
    FreeBattleCharManager& r = rig.battle.FCharMgr;
    CBody *a = rig.mine(0), *b = rig.mine(1), *e = rig.theirs(0), *f = rig.theirs(1);
    EXPECT_EQ(r.GetTotalEnterUnit(), (std::vector<CBody*>{a, b, e, f}));
    EXPECT_EQ(r.GetOtherUnit(1), f);
    EXPECT_EQ(r.GetOtherUnit(2), nullptr);
    EXPECT_EQ(r.GetOtherUnit(-1), nullptr);
    EXPECT_EQ(r.GetAliveCBody(true), a);
    a->stat.current_->HP = 0;
    EXPECT_EQ(r.GetAliveCBody(true), b);
    std::vector<CBody*> near{a};
    EXPECT_EQ(r.FindUnits(false, *b, 1000, near), 2);
    EXPECT_EQ(near, (std::vector<CBody*>{f, e}));  // walked from the team's end
    EXPECT_EQ(r.FindUnits(true, *b, 1000, near), 1);  // the dead one is left out
    EXPECT_EQ(r.FindUnits(false, *b, 0.0f, near), 0);

    FreeBattleSkillManager& s = rig.battle.FSkillMgr;
    struct Case {
        int32_t type;
        const CBody* check;
        const CBody* select;
        bool enemy, team, self;
    };
    const Case cases[] = {
        {1, e, b, true, false, false},   // enemy bit: the other side of the select unit
        {1, b, e, true, false, false},   // the sides follow the select unit, not the firer
        {2, b, b, false, false, false},  // the select unit is no team-mate of itself
        {2, a, b, false, false, false},  // a dead team-mate is nobody
        {8, a, a, false, false, true},   // self holds dead or alive
        {11, e, b, true, false, false},
        {3, f, e, false, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(s.IsTargetEnemy(c.type, c.check, c.select), c.enemy) << c.type;
        EXPECT_EQ(s.IsTargetMyTeam(c.type, c.check, c.select), c.team) << c.type;
        EXPECT_EQ(s.IsTargetSelf(c.type, c.check, c.select), c.self) << c.type;
        EXPECT_EQ(s.IsTargetBlock(c.type, c.check, c.select), c.enemy || c.team || c.self) << c.type;
    }
}

TEST(RealTimeAreaTrigger, AFieldEffectArmsItsBoxCatchesEachEnemyInItOnceCountsItsTicksAndGoes) {
    RtMapContent content = FixtureContent();
    content.effects["FIELD"] = 0.3f;
    RtEffectParts field;
    field.hasTrigger = true;
    field.triggerType = FreeBattleTriggerType::Type1;
    field.fTriggerTime = 0.1f;
    field.fHitTime = 0.5f;
    field.nHitCount = 2;
    field.fDeleteTime = 2.0f;
    content.effectParts["FIELD"] = field;
    SkillRig rig(QuietSides(::GameMode::InfinityTower, 1, 4), FixtureConfig(), content);
    rig.Start();
    // One enemy on the spot, one of another name a step beside it, one of the target's name on
    // its other side (one per name is caught), one far off.
    CBody* target = rig.theirs(0);
    rig.theirs(1)->pos = target->pos + Vec3{1, 0, 0};
    rig.theirs(1)->name = "rt_other_Asset (Team2)";
    rig.theirs(2)->pos = target->pos + Vec3{-1, 0, 0};
    rig.theirs(2)->name = target->name;
    rig.theirs(3)->pos = target->pos + Vec3{10, 0, 0};
    SkillAbStateGroupData row = FixtureRow(1, 71001, 1, 6, "FIELD");
    row.RangeRT_X = 4;
    row.RangeRT_Y = 2;
    auto group = FixtureGroup(71, {row}, {FixtureAbState(71001, 0, 0)});
    rig.battle.FSkillMgr.UseSkillGroup(rig.battle.FSkillMgr.MakeRequest(group, MyTeamIndex, target, rig.mine(0)));
    ASSERT_EQ(rig.battle.areaTriggers.size(), 1u);
    TriggerType& t = *rig.battle.areaTriggers.front();
    EXPECT_FLOAT_EQ(t.position.z, target->pos.z - 0.3f);
    EXPECT_EQ(t.HaveObj, rig.mine(0));
    rig.Run(0.1f, 0.05f);
    EXPECT_TRUE(t.HitObjs.empty()) << "not armed before its trigger time";
    rig.Run(1.9f, 0.05f);
    ASSERT_EQ(rig.battle.areaTriggers.size(), 1u);
    EXPECT_EQ(t.HitObjs.size(), 2u);
    EXPECT_EQ(t.nCount, 2) << "no more ticks than its count";
    rig.Run(0.1f, 0.05f);
    EXPECT_TRUE(rig.battle.areaTriggers.empty());
    EXPECT_EQ(rig.LinesStarting("area trigger FIELD gone after 2 ticks").size(), 1u);
    EXPECT_EQ(target->stat.HP(), target->stat.MaxHP()) << "its ticks touch nobody";

    // Without an owner nothing is caught; a trigger of no kind only lives out its time.
    const struct {
        const char* name;
        bool owner;
        FreeBattleTriggerType kind;
    } kinds[] = {{"no owner", false, FreeBattleTriggerType::Type1}, {"no kind", true, FreeBattleTriggerType::None}};
    for (const auto& k : kinds) {
        TriggerType bare("FIELD", field);
        bare.SetUp(rig.battle.FSkillMgr.MakeRequest(group, MyTeamIndex, target, rig.mine(0)), k.owner ? rig.mine(0) : nullptr,
                   target->pos, k.kind);
        int steps = 0;
        while (bare.FixedStep(0.05f, rig.battle.FCharMgr.OtherTeamCharacterList)) ++steps;
        EXPECT_TRUE(bare.HitObjs.empty()) << k.name;
        EXPECT_EQ(bare.nCount, k.kind == FreeBattleTriggerType::None ? 0 : 2) << k.name;
        EXPECT_EQ(steps, 40) << k.name;
    }
}
