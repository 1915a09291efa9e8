/*
 * Fires lists of effect entries through EffectCom and checks when, where and how often their
 * instances appear. A test fills SubEffectList, calls one of the OnFire forms (turn battle records
 * with a link, a real-time link, or plain data), reads the built VisibleEffectList and then steps
 * frames of 0.02 s to watch instances start and end. The two fake links stand for the battles: one
 * records the results it is asked to show, the other supplies targets and a particle speed. Firing
 * consumes SubEffectList, so the entries have to be in place first. A player may destroy itself
 * when its play ends, which is why tests that run that far hold it in an engine::Ref.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "PresentationTest.h"
#include "battle/rules/BattleMessage.h"
#include "engine/Runtime.h"
#include "presentation/CameraShakes.h"
#include "presentation/EffectCom.h"
#include "presentation/EffectComNode.h"
#include "presentation/EffectPlayer.h"

namespace effect_player_test {

namespace {

using engine::Vector3;
using EUtil::EffectAttach;
using EUtil::EffectAttachNode;
using EUtil::EffectCount;
using EUtil::EffectType;

// Times are in seconds. For an entry that follows a projectile, start counts from the projectile's
// arrival and not from the fire.
EffectComSub Entry(std::string name, float start, float duration) {
    EffectComSub s;
    s.EffectName = std::move(name);
    s.StartTime = start;
    s.DurationTime = duration;
    return s;
}

// Flies from the acting unit to the target, so a play using it needs BehaviorUnitTrans as well as
// a target. It arrives at start + duration: 0.3 and 0.5 give 0.8 s.
EffectComSub Projectile(std::string name, float start, float duration) {
    EffectComSub s = Entry(std::move(name), start, duration);
    s.effectType = EffectType::Projecttile;
    s.eAttach = EffectAttach::Behavior_Unit;
    s.eProjectTileEndAttach = EffectAttach::Target_Unit;
    return s;
}

// Records what the turn battle is asked to do.
class FakeTurnLink : public TurnEffectLink {
public:
    std::map<int32_t, engine::Transform*> nodes;  // by target block
    std::vector<std::pair<int32_t, bool>> shown;  // skill value of the effect, figure shown
    int deltas = 0;
    // A null target or a block without a registered node gives null, so a test can leave a block
    // out to have a record without a position.
    engine::Transform* GetTargetTransform(const std::shared_ptr<TargetInfo>& target) override {
        auto it = target ? nodes.find(target->SelectTargetID) : nodes.end();
        return it == nodes.end() ? nullptr : it->second;
    }
    // A null effect is recorded as -1, which keeps the call visible in the list instead of
    // crashing the fake.
    void GroupEffectTargetOn(const std::shared_ptr<Action_SkillGroupEffect>& effect,
                             bool showFigure) override {
        shown.emplace_back(effect ? effect->SkillValue : -1, showFigure);
    }
    void ChangeBattleInfoClient(const std::shared_ptr<ChangeGameData>&) override { ++deltas; }
};

// The value identifies the record when it comes back through FakeTurnLink::shown; the block
// selects the transform in FakeTurnLink::nodes.
std::shared_ptr<Action_SkillGroupEffect> Hit(int32_t value, int32_t block) {
    auto e = std::make_shared<Action_SkillGroupEffect>();
    e->SkillValue = value;
    e->TargetPos = std::make_shared<TargetInfo>();
    e->TargetPos->SelectTargetID = block;
    return e;
}

class EffectPlayerTest : public PresentationTest {
protected:
    // The object's name matters: the empty-data error quotes it as "Atk_Test". The returned
    // pointer dangles once the play destroys its object.
    EffectCom* Player(std::vector<EffectComSub> entries) {
        auto* go = engine::GameObject::Create("Atk_Test");
        auto* fx = go->AddComponent<EffectCom>();
        fx->SubEffectList = std::move(entries);
        return fx;
    }
    // A bare unit without an EffectComNode, so effects are placed from its position plus a height:
    // 0.5 for the middle, 1 for the top.
    engine::Transform* Unit(const char* name, Vector3 at) {
        auto* u = engine::GameObject::Create(name);
        u->transform()->set_position(at);
        return u->transform();
    }
};

// Runs the same two-target record with an authored count of 2 and of 1. Both give two instances,
// since here the record's targets set the number, but the start delay applies just for the count
// of 2.
TEST_F(EffectPlayerTest, StartAndSoundTimesFollowCountsAndDelays) {
    FakeTurnLink link;
    link.nodes[3] = Unit("u3", {1, 0, 0});
    link.nodes[4] = Unit("u4", {2, 0, 0});
    for (EffectCount count : {EffectCount::NUM_2, EffectCount::NUM_1}) {
        EffectComSub s = Entry("Fx_A", 0.5f, 1.0f);
        s.TargetDeleyTime = 0.2f;
        s.eEffectCnt = count;
        s.SoundName = "Se_Hit";
        s.StartTimeSound = 0.05f;
        auto records = std::make_shared<std::vector<GroupEffectDetail>>();
        // The leading number ties the group to an entry counted from 1; 0 would tie it to none.
        // The number after each hit comes back as the instance's DataID.
        records->push_back({1, {{Hit(10, 3), 1, false}, {Hit(11, 4), 2, false}}});
        EffectCom* fx = Player({s});
        fx->OnFire(records, EffectComData{}, &link);
        ASSERT_EQ(fx->VisibleEffectList.size(), 2u);
        const auto& v = fx->VisibleEffectList;
        // The per-target start delay needs an authored count above 1; the sound rule looks at the
        // instance count.
        EXPECT_FLOAT_EQ(v[1].StartTime, count == EffectCount::NUM_2 ? 0.7f : 0.5f);
        EXPECT_FLOAT_EQ(v[0].StartTime, 0.5f);
        EXPECT_FLOAT_EQ(v[0].StartTimeSound, 0.55f);
        // Entry start 0.5 + target delay 0.2 + sound offset 0.05 = 0.75, also for the count of 1,
        // where the instance itself is not delayed.
        EXPECT_FLOAT_EQ(v[1].StartTimeSound, 0.75f);
        EXPECT_EQ(v[1].SoundName, "Se_Hit");
        EXPECT_EQ(v[0].DataID, 1);
        EXPECT_EQ(v[1].DataID, 2);
        EXPECT_EQ(v[1].Effect->transform()->position(),
                  (Vector3{2, 0.5f, 0}));  // Middle node, no attach node
        // Firing uses up the authored entries, so a player cannot be fired a second time with the
        // same list.
        EXPECT_TRUE(fx->SubEffectList.empty());
        engine::Object::Destroy(fx->gameObject());
    }
}

// Without battle data the authored count alone gives the instances: three of them, 0.1 s apart
// from 0.2 s on.
TEST_F(EffectPlayerTest, ToolPlaySpreadsASequenceAndOnlyTheFirstInstanceSoundsAndShakes) {
    EffectComSub s = Entry("Fx_A", 0.2f, 0.5f);
    s.eEffectCnt = EffectCount::NUM_3;
    s.SeqenceAddDelayTime = 0.1f;
    s.SoundName = "Se";
    s.fireShake = true;
    s.eAttach = EffectAttach::Position;
    EffectCom* fx = Player({s});
    fx->OnFire(EffectComData{});
    const auto& v = fx->VisibleEffectList;
    ASSERT_EQ(v.size(), 3u);
    EXPECT_FLOAT_EQ(v[0].StartTime, 0.2f);
    EXPECT_FLOAT_EQ(v[1].StartTime, 0.3f);
    EXPECT_FLOAT_EQ(v[2].StartTime, 0.4f);
    EXPECT_EQ(v[0].SoundName, "Se");
    EXPECT_TRUE(v[1].SoundName.empty());
    EXPECT_TRUE(v[0].fireShake);
    EXPECT_FALSE(v[2].fireShake);
    // The label is the entry number followed by the instance number, both from 1: entry 1,
    // instance 3.
    EXPECT_EQ(v[2].Number, "13");
    // The last instance starts at 0.4 s and lasts 0.5 s.
    EXPECT_FLOAT_EQ(fx->fLifeTime, 0.9f);
    // Instances are created at fire time but stay inactive until their own start time.
    EXPECT_FALSE(v[0].Effect->activeSelf());
}

// Eleven unnamed entries build nothing, yet the named one keeps its place as number 12, so its
// third instance reads "12" followed by "3".
TEST_F(EffectPlayerTest, InstanceLabelsSpellEntryAndInstanceAndSkippedEntriesStillCount) {
    std::vector<EffectComSub> entries(11);  // unnamed: skipped
    EffectComSub s = Entry("Fx_A", 0, 0);
    s.eEffectCnt = EffectCount::NUM_3;
    entries.push_back(s);
    EffectCom* fx = Player(entries);
    fx->OnFire(EffectComData{});
    ASSERT_EQ(fx->VisibleEffectList.size(), 3u);
    EXPECT_EQ(fx->VisibleEffectList[2].Number, "123");
}

TEST_F(EffectPlayerTest, CharNodeOnAUnitWithoutAttachNodesPlacesAtTheUnitWithoutParenting) {
    engine::Transform* unit = Unit("unit", {3, 0, 4});
    EffectComSub s = Entry("Fx_A", 0, 1);
    s.eAttach = EffectAttach::Behavior_Unit;
    s.eAttachNode = EffectAttachNode::Char_Top;
    s.startPos = {0.5f, 0.25f, -1};
    EffectComData in;
    in.BehaviorUnitTrans = unit;
    EffectCom* fx = Player({s});
    fx->OnFire(in);
    engine::Transform* t = fx->VisibleEffectList[0].Effect->transform();
    EXPECT_EQ(t->parent(), nullptr);
    // Unit (3, 0, 4) plus a top height of 1 plus startPos (0.5, 0.25, -1): y is 0 + 1 + 0.25 =
    // 1.25.
    EXPECT_EQ(t->position(), (Vector3{3.5f, 1.25f, 3}));
}

TEST_F(EffectPlayerTest, NoneNodesHangUnderTheUnitsAttachNode) {
    engine::Transform* unit = Unit("unit", {3, 0, 4});
    auto* node = unit->gameObject()->AddComponent<EffectComNode>();
    node->noneNode = engine::GameObject::Create("none", unit)->transform();
    EffectComSub s = Entry("Fx_A", 0, 1);
    s.eAttach = EffectAttach::Behavior_Unit;
    s.eAttachNode = EffectAttachNode::None_Top;
    EffectComData in;
    in.BehaviorUnitTrans = unit;
    EffectCom* fx = Player({s});
    fx->OnFire(in);
    engine::Transform* t = fx->VisibleEffectList[0].Effect->transform();
    // With an EffectComNode present the instance becomes a child of noneNode, so it follows the
    // unit, and the top height of 1 turns into a local offset.
    EXPECT_EQ(t->parent(), node->noneNode.get());
    EXPECT_EQ(t->localPosition(), (Vector3{0, 1, 0}));
}

// The real-time battle's step: every entry hits the one given target.
class FakeRtLink : public RtEffectLink {
public:
    engine::Transform* target = nullptr;
    bool noTargets = false;
    float speed = 1.0f;
    // Returning no targets lets a test check which entries are still built when nothing was hit.
    std::vector<EffectTarget> EntryTargets(int32_t, const EffectComSub&) override {
        if (noTargets) return {};
        EffectTarget t;
        t.Target = target;
        return {t};
    }
    float ParticleSpeed() const override { return speed; }
    void StartRT(int32_t, int32_t, bool) override {}
    void Hit(const std::vector<engine::Transform*>&, int32_t, size_t) override {}
    void InstanceEnd(size_t) override {}
    void PlayEnd() override {}
    std::string ActionName() const override { return "Atk_Test"; }
};

// In the real-time battle a trap's damage shows at the unit's middle whatever node it was
// authored on; elsewhere, and for other effects, the authored node holds.
TEST_F(EffectPlayerTest, ATrapDamageOnARealTimeTargetShowsAtTheUnitsMiddle) {
    struct Case {
        const char* name;
        bool realTime;
        float y;
    };
    // All three are authored on None_Down, which means a height of 0. The 0.5 needs both the
    // trap's name and the real-time link; the other two rows each lack one of them.
    const Case cases[] = {
        {"Fx_Trap_Damage", true, 0.5f},
        {"Fx_Trap_Damage", false, 0.0f},
        {"Fx_Hit", true, 0.0f},
    };
    for (const Case& c : cases) {
        engine::Transform* unit = Unit("unit", {3, 0, 4});
        auto* node = unit->gameObject()->AddComponent<EffectComNode>();
        node->noneNode = engine::GameObject::Create("none", unit)->transform();
        EffectComSub s = Entry(c.name, 0, 1);
        s.eAttach = EffectAttach::Target_Unit;
        s.eAttachNode = EffectAttachNode::None_Down;
        EffectCom* fx = Player({s});
        auto link = std::make_shared<FakeRtLink>();
        link->target = unit;
        if (c.realTime) {
            // The real-time path takes its target from the link, the other path from
            // EffectComData, so each branch has to supply the same unit in its own way.
            fx->OnFire(link, EffectComData{});
        } else {
            EffectComData in;
            EffectTarget t;
            t.Target = unit;
            in.TargetUnits.push_back(t);
            fx->OnFire(in);
        }
        ASSERT_EQ(fx->VisibleEffectList.size(), 1u) << c.name;
        engine::Transform* t = fx->VisibleEffectList[0].Effect->transform();
        EXPECT_EQ(t->parent(), node->noneNode.get()) << c.name << c.realTime;
        EXPECT_EQ(t->localPosition(), (Vector3{0, c.y, 0})) << c.name << c.realTime;
        // Both objects go before the next case, which creates a unit and a player with the same
        // names.
        engine::Object::Destroy(fx->gameObject());
        engine::Object::Destroy(unit->gameObject());
    }
}

// The real-time battle runs its instances at its particle speed (the sounds keep their times),
// leaves out the turn battle's HUD-button entries and shows a trigger volume without targets.
TEST_F(EffectPlayerTest, ARealTimePlayRunsAtTheParticleSpeedWithoutHudEntriesAndWithItsVolumes) {
    EffectComSub timed = Entry("Fx_Timed", 1, 3);
    timed.eAttach = EffectAttach::Behavior_Unit;
    timed.SoundName = "Snd_Hit";
    timed.StartTimeSound = 0.5f;
    EffectComSub hud = Entry("Fx_TurnEnd", 0, 1);
    hud.eAttach = EffectAttach::UI_Turn_End_Btn;
    EffectComSub volume = Entry("Fx_Volume", 0, 1);
    volume.eAttach = EffectAttach::Target_Unit;
    volume.eUserColType = EUtil::UseColliderType::Box;
    auto link = std::make_shared<FakeRtLink>();
    link->noTargets = true;
    link->speed = 2;
    EffectCom* fx = Player({timed, hud, volume});
    fx->OnFire(link, EffectComData{});
    ASSERT_EQ(fx->VisibleEffectList.size(), 2u);
    const EffectComSub& t = fx->VisibleEffectList[0];
    // Start and duration are divided by the speed of 2: 1 / 2 = 0.5 and 3 / 2 = 1.5.
    EXPECT_FLOAT_EQ(t.StartTime, 0.5f);
    EXPECT_FLOAT_EQ(t.DurationTime, 1.5f);
    // The sound keeps its unscaled time, authored start 1 + offset 0.5 = 1.5, and so comes later
    // than the instance's own start at 0.5.
    EXPECT_FLOAT_EQ(t.StartTimeSound, 1.5f);
    EXPECT_EQ(fx->VisibleEffectList[1].EffectName, "Fx_Volume");
    // The volume is the third entry; the left-out HUD entry still counts in the label, just as an
    // unnamed one does.
    EXPECT_EQ(fx->VisibleEffectList[1].Number, "31");
    engine::Object::Destroy(fx->gameObject());

    // Without battle data both entries play at their authored times.
    EffectCom* tool = Player({timed, hud});
    tool->OnFire(EffectComData{});
    ASSERT_EQ(tool->VisibleEffectList.size(), 2u);
    EXPECT_FLOAT_EQ(tool->VisibleEffectList[0].StartTime, 1.0f);
    EXPECT_FLOAT_EQ(tool->VisibleEffectList[0].DurationTime, 3.0f);
    engine::Object::Destroy(tool->gameObject());
}

// Follows one play from fire to completion. The shot flies from 0.3 s to 0.8 s, its arrival opens
// the hit, the hit shows from 0.9 s to 1.4 s, and after that the callback runs and player and
// instances are gone.
TEST_F(EffectPlayerTest, AProjectileOpensItsHitEntryOnArrivalAndThePlayCompletes) {
    engine::Transform* attacker = Unit("attacker", {0, 0, 0});
    engine::Transform* target = Unit("target", {4, 0, 0});
    EffectComData in;
    in.BehaviorUnitTrans = attacker;
    in.TargetUnits = {{target}};
    auto* camera = engine::GameObject::Create("cam");
    in.cShake = camera->AddComponent<ShakeEffect>();
    EffectComSub hit = Entry("Fx_Hit", 0.1f, 0.5f);
    hit.fireShake = true;
    hit.shakestrength = 0.2f;
    hit.shakeduration = 0.1f;
    hit.shakemaxSpeed = 5;
    // Falls while the shot is still flying, so the test can tell a shake held back by the waiting
    // hit from one that simply is not due yet.
    hit.shakeStartTime = 0.3f;
    int completed = 0;
    EffectCom* fx = EffectPlayer::GetEffect("Fx_Player", nullptr);
    ASSERT_EQ(fx, nullptr);  // the template carries no player yet
    Template("Fx_Player", [&](engine::GameObject& root) {
        root.AddComponent<EffectCom>()->SubEffectList = {Projectile("Fx_Proj", 0.3f, 0.5f), hit};
    });
    // The callback must run exactly once, at the end. The Ref turns null when the player destroys
    // itself, which the last checks rely on.
    engine::Ref<EffectCom> play = EffectPlayer::Play("Fx_Player", in, [&] { ++completed; });
    ASSERT_TRUE(play);
    ASSERT_EQ(play->VisibleEffectList.size(), 2u);
    EXPECT_TRUE(play->VisibleEffectList[1].isHitEffect);
    engine::Ref<engine::GameObject> projectile = play->VisibleEffectList[0].Effect;
    engine::Ref<engine::GameObject> hitObj = play->VisibleEffectList[1].Effect;
    // The flight ends at the middle of the target, 0.5 above its position of (4, 0, 0).
    EXPECT_EQ(play->VisibleEffectList[0].endPos, (Vector3{4, 0.5f, 0}));

    RunFrames(20);  // 0.4 s: flying, the hit waits
    EXPECT_TRUE(projectile->activeSelf());
    EXPECT_FALSE(hitObj->activeSelf());
    EXPECT_FALSE(play->eData.cShake->shaking());  // a waiting hit neither sounds nor shakes
    RunFrames(20);                                // 0.8 s: arrived
    EXPECT_FALSE(projectile);
    EXPECT_TRUE(play->VisibleEffectList[1].isHitFire);
    // The authored 0.1 is rewritten to count from the fire: arrival 0.8 + 0.1 = 0.9. The tolerance
    // absorbs the summed frame times.
    EXPECT_NEAR(play->VisibleEffectList[1].StartTime, 0.9f, 1e-4f);
    EXPECT_TRUE(play->eData.cShake->shaking());  // its shake time, counted from fire, has passed
    RunFrames(6);                                // 0.92 s: the hit shows
    EXPECT_TRUE(hitObj->activeSelf());
    RunFrames(23);  // 1.38 s
    EXPECT_EQ(completed, 0);
    RunFrames(2);  // 1.42 s: ended
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(play);
    EXPECT_FALSE(hitObj);
}

TEST_F(EffectPlayerTest, TheLifeTimeCoversAHitTimedFromItsShotsArrival) {
    FakeTurnLink link;
    link.nodes[5] = Unit("t", {2, 0, 0});
    auto records = std::make_shared<std::vector<GroupEffectDetail>>();
    // The record belongs to entry 2, the hit. The shots have no record of their own and take their
    // number from the authored count.
    records->push_back({2, {{Hit(7, 5), 1, false}}});
    // Two shots 0.2 s apart: the first arrival (0.8 s) opens the hit, which shows from 0.9 s to 1.1 s,
    // past the last shot's own end (1.0 s).
    EffectComSub shots = Projectile("Fx_Proj", 0.3f, 0.5f);
    shots.eEffectCnt = EffectCount::NUM_2;
    shots.TargetDeleyTime = 0.2f;
    EffectCom* fx = Player({shots, Entry("Fx_Hit", 0.1f, 0.2f)});
    EffectComData in;
    in.BehaviorUnitTrans = Unit("a", {});
    fx->OnFire(records, in, &link);
    // Arrival 0.8 + hit start 0.1 + hit duration 0.2 = 1.1, later than the second shot's 0.3 + 0.2
    // + 0.5 = 1.0. A life time of 1.0 would cut the hit short.
    EXPECT_NEAR(fx->fLifeTime, 1.1f, 1e-5f);
    EXPECT_NEAR(fx->deadline(), 1.1f, 1e-5f);
    engine::Ref<engine::GameObject> hitObj = fx->VisibleEffectList.back().Effect;
    engine::Ref<EffectCom> ref = fx;
    RunFrames(46);  // 0.92 s
    EXPECT_TRUE(hitObj && hitObj->activeSelf());
    EXPECT_EQ(link.shown.size(), 1u);
    RunFrames(10);
    EXPECT_FALSE(ref);
    // At 56 frames, or 1.12 s, the play is over because its instances ended; the warning would
    // mean that the life time had to stop it.
    EXPECT_FALSE(Logged(engine::LogType::Warning, "ended at its life time"));
}

// The second entry waits for the arrival at 0.5 s, while the third keeps counting from the fire
// and shows at 0.2 s. Had it waited as well, it would not be active at 0.22 s.
TEST_F(EffectPlayerTest, OnlyTheEntryRightAfterAProjectileWaitsForIt) {
    EffectComData in;
    in.BehaviorUnitTrans = Unit("a", {});
    in.TargetUnits = {{Unit("t", {2, 0, 0})}};
    EffectComSub third = Entry("Fx_C", 0.2f, 0.2f);
    EffectCom* fx = Player({Projectile("Fx_Proj", 0, 0.5f), Entry("Fx_Hit", 0, 0.2f), third});
    fx->OnFire(in);
    ASSERT_EQ(fx->VisibleEffectList.size(), 3u);
    EXPECT_TRUE(fx->VisibleEffectList[1].isHitEffect);
    EXPECT_FALSE(fx->VisibleEffectList[2].isHitEffect);
    engine::Ref<engine::GameObject> c = fx->VisibleEffectList[2].Effect;
    RunFrames(11);  // 0.22 s: the third entry plays on its own time
    EXPECT_TRUE(c->activeSelf());
    engine::Ref<EffectCom> ref = fx;
    // 41 frames in all, 0.82 s: the hit opened at 0.5 s and ended at 0.7 s, so nothing holds the
    // player any longer.
    RunFrames(30);
    EXPECT_FALSE(ref);
}

// The life time is the fallback that ends a play whose hit entry can never open. Without it the
// hit would wait forever and OnPlayEnd would not run.
TEST_F(EffectPlayerTest, APlayEndsByItsLifeTimeWhenAHitsProjectileNeverFlies) {
    FakeTurnLink link;
    link.nodes[5] = Unit("t", {2, 0, 0});
    auto records = std::make_shared<std::vector<GroupEffectDetail>>();
    records->push_back({2, {{Hit(7, 5), 1, false}}});
    // The projectile's template is missing: nothing ever opens the hit entry.
    EffectComSub proj = Projectile("Fx_Missing", 0, 0.5f);
    EffectComSub hit = Entry("Fx_Hit", 0.1f, 0.3f);
    EffectCom* fx = Player({proj, hit});
    int ended = 0;
    fx->OnPlayEnd = [&] { ++ended; };
    EffectComData in;
    in.BehaviorUnitTrans = Unit("a", {});
    fx->OnFire(records, in, &link);
    // Equals the missing shot's 0 + 0.5, which is later than the hit's own 0.1 + 0.3 = 0.4. The
    // checks below bracket it at 0.48 s and 0.52 s.
    EXPECT_FLOAT_EQ(fx->fLifeTime, 0.5f);
    RunFrames(24);
    EXPECT_EQ(ended, 0);
    RunFrames(2);
    EXPECT_EQ(ended, 1);
    // The hit's battle result was still applied.
    ASSERT_EQ(link.shown.size(), 1u);
    // The record reaches the link with its figure even though the hit never showed, so the battle
    // state does not lose a result to a missing template.
    EXPECT_EQ(link.shown[0], std::make_pair(7, true));
    EXPECT_TRUE(Logged(engine::LogType::Warning, "ended at its life time"));
}

TEST_F(EffectPlayerTest, MissingTemplatesPlayNothingButThePlayCompletes) {
    int completed = 0;
    EXPECT_EQ(EffectPlayer::Play("Fx_Missing", EffectComData{}, [&] { ++completed; }), nullptr);
    EXPECT_EQ(EffectPlayer::Play("Fx_Unknown", EffectComData{}, [&] { ++completed; }), nullptr);
    // The callback is put off to the next frame. Callers therefore get the null result back before
    // their completion code runs, even when there is nothing to play.
    EXPECT_EQ(completed, 0);
    Frame();
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(Logged(engine::LogType::Error, "no action template Fx_Missing"));

    // A missing instance template is skipped and does not hold the play open.
    EffectCom* fx = Player({Entry("Fx_Missing", 0, 5), Entry("Fx_A", 0, 0.1f)});
    fx->OnFire(EffectComData{});
    engine::Ref<EffectCom> ref = fx;
    RunFrames(6);
    EXPECT_FALSE(ref);
}

TEST_F(EffectPlayerTest, AnEmptyPlayFinishesOnItsFirstFrameAndASecondFireBuildsNothing) {
    EffectCom* fx = Player({});
    // With IsGoDestroy off the player outlives its play, so its state can be read through the
    // plain pointer afterwards.
    fx->IsGoDestroy = false;
    fx->OnFire(EffectComData{});
    EXPECT_TRUE(Logged(engine::LogType::Error, "Effect Data is Empty, effect : Atk_Test"));
    Frame();
    EXPECT_FALSE(fx->isFire);

    EffectCom* once = Player({Entry("Fx_A", 0, 0.1f)});
    once->IsGoDestroy = false;
    once->OnFire(EffectComData{});
    RunFrames(10);
    EXPECT_FALSE(once->isFire);
    EXPECT_TRUE(once->VisibleEffectList[0].Effect);  // kept: the player stays on its unit
    // The first player already logged the same message; without this the last check would pass on
    // the old entry.
    ClearLogs();
    once->OnFire(EffectComData{});
    // The first fire emptied SubEffectList, so the second finds no entries: it drops the old
    // instance list, logs the error and builds nothing.
    EXPECT_TRUE(once->VisibleEffectList.empty());
    EXPECT_TRUE(Logged(engine::LogType::Error, "Effect Data is Empty"));
}

TEST_F(EffectPlayerTest, TurnRecordsShowAsTheirInstancesStartAndFreeRecordsFollowTheLast) {
    FakeTurnLink link;
    link.nodes[1] = Unit("u1", {1, 0, 0});
    link.nodes[2] = Unit("u2", {2, 0, 0});
    auto records = std::make_shared<std::vector<GroupEffectDetail>>();
    records->push_back({1, {{Hit(10, 1), 1, false}, {Hit(20, 2), 2, false}}});
    // Group 0 belongs to no entry. Since the other group is tied to entry 1, this record waits for
    // the last of that entry's instances.
    records->push_back({0, {{Hit(30, 1), 3, false}}});
    EffectComSub s = Entry("Fx_A", 0.1f, 0.3f);
    s.TargetDeleyTime = 0.2f;
    s.eEffectCnt = EffectCount::NUM_2;
    int last = 0;
    EffectCom* fx = Player({s});
    // Must run once, when the second and last instance starts at 0.1 + 0.2 = 0.3 s, not at the
    // first one's 0.1 s.
    fx->LastEffectOn = [&] { ++last; };
    fx->OnFire(records, EffectComData{}, &link);
    RunFrames(6);  // 0.12 s: the first target
    ASSERT_EQ(link.shown.size(), 1u);
    EXPECT_EQ(link.shown[0], std::make_pair(10, true));
    EXPECT_EQ(last, 0);
    RunFrames(10);  // 0.32 s: the second, then the free record without its figure
    ASSERT_EQ(link.shown.size(), 3u);
    EXPECT_EQ(link.shown[1], std::make_pair(20, true));
    EXPECT_EQ(link.shown[2], std::make_pair(30, false));
    EXPECT_EQ(last, 1);
    // Records shown through GroupEffectTargetOn do not go through ChangeBattleInfoClient as well.
    EXPECT_EQ(link.deltas, 0);
}

// With no group tied to an entry there is no instance to show the records on. The single instance
// ends at 0.1 s and then both records are applied, one delta each.
TEST_F(EffectPlayerTest, RecordsTiedToNoEntryApplyTheirDeltasAtEachInstancesEnd) {
    FakeTurnLink link;
    auto records = std::make_shared<std::vector<GroupEffectDetail>>();
    records->push_back({0, {{Hit(1, 9), 1, false}, {Hit(2, 9), 2, false}}});
    EffectComSub s = Entry("Fx_A", 0, 0.1f);
    s.eAttach = EffectAttach::Position;
    EffectCom* fx = Player({s});
    fx->OnFire(records, EffectComData{}, &link);
    RunFrames(6);
    EXPECT_EQ(link.deltas, 2);
}

}  // namespace

namespace {

class EffectWarmUpTest : public PresentationTest {};

// Warming instantiates a template for each named entry, repeats included, and removes the clone
// again: two entries named Fx_A give two builds, and the unnamed one between them is skipped.
TEST_F(EffectWarmUpTest, WarmingMakesAndDropsEachTemplateAndEmptyAttachMapsNodes) {
    int made = 0;
    Template("Fx_A", [&](engine::GameObject&) { ++made; });
    auto* fx = engine::GameObject::Create("Atk")->AddComponent<EffectCom>();
    EffectComSub a, none;
    a.EffectName = "Fx_A";
    fx->SubEffectList = {a, none, a};
    fx->InitTryMemoryAction();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(engine::GameObject::Find("Fx_A(Clone)"), nullptr);
    using N = EUtil::EffectAttachNode;
    // The None and Char nodes map to the world node of the same height, for effects with nothing
    // to attach to. Char_Eye has no such counterpart here and comes back unchanged.
    EXPECT_EQ(EffectCom::EmptyAttach(N::None_Top), N::Worldchar_Top);
    EXPECT_EQ(EffectCom::EmptyAttach(N::Char_Middle), N::Worldchar_Middle);
    EXPECT_EQ(EffectCom::EmptyAttach(N::Char_Down), N::Worldchar_Down);
    EXPECT_EQ(EffectCom::EmptyAttach(N::Char_Eye), N::Char_Eye);
}

}  // namespace

}  // namespace effect_player_test
