// Real-time units standing in the scene: each unit's object with its model, whose clips raise the
// hit and end events through the model's CharAnimEvent, on the battle's own step, so a battle
// with objects plays exactly as the same battle without a scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "ui/figure/UnitFigure.h"
#include "battle/realtime/frame/FreeBattleCameras.h"
#include "battle/realtime/frame/FreeBattleFieldView.h"
#include "battle/realtime/frame/FreeBattleScene.h"
#include "support/RtHeadlessRunner.h"
#include "battle/realtime/unit/CBodyAttachments.h"
#include "battle/realtime/unit/CBodyObject.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/render/BoardShapes.h"
#include "engine/LegacyAnimation.h"
#include "engine/Runtime.h"
#include "engine/Triggers.h"
#include "battle/realtime/unit/CharAnimEvent.h"
#include "base/SocketJSONObject.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "engine/Templates.h"
#include "support/EngineTest.h"
#include "support/SourcePath.h"
#include "data/MonsterDataBase.h"
#include <fstream>
#include <sstream>

using namespace FreeBattle;

namespace {

// Shared ground for the tests below: a battle runs in RtHeadlessRunner, and the same battle can be
// given engine objects through WithObjects. Two clocks are therefore in play, the battle's own
// (run.Step or UpdateAsset) and the engine's (RunFrames, Frame), and many tests move one while
// holding the other still. The managers, the scene type and the root object are set up once per
// test, so several runners within a test share them.
class RtUnitObjectsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        stage = managers->AddComponent<StageManager>();
        managers->AddComponent<Managers>();
        ASSERT_TRUE(Managers::I());
        // The attack-end event is dropped in any other scene, as the receiver test shows by
        // switching to the lobby. Without this line swings would strike but their end would never
        // be taken.
        stage->CurrentSceneType(EUtil::SceneType::FreeBattleZone);
        root = engine::GameObject::Create("FreeBattleManager");
    }
    // Gives the runner's battle a scene: its units are made with their objects under the root.
    void WithObjects(RtHeadlessRunner& run) {
        // The hook has to be set before the first Step, because that is when the units are made.
        // It holds the runner by reference, so the runner must stay where it is for as long as its
        // battle may make units.
        run.battle->makeUnitModel = [this, &run](CBody& body) {
            return MakeUnitObject(body, run.content, root->transform());
        };
    }
    // Reads the battle's current team list, so the lists must have been filled by a step first; an
    // empty team gives null, which the callers check before using the unit.
    static CBody* FirstOf(RtHeadlessRunner& run, bool mine) {
        auto& list = mine ? run.battle->FCharMgr.MyTeamCharacterList : run.battle->FCharMgr.OtherTeamCharacterList;
        return list.empty() ? nullptr : list.front();
    }

    StageManager* stage = nullptr;
    engine::GameObject* root = nullptr;
};

}  // namespace

// Plays each mode twice from the same descriptor argument, once headless and once with objects,
// and compares the transcripts before the hashes, so a difference shows up as readable lines. The
// counters then prove that the second battle really took its blows from clips; equal transcripts
// alone would also pass if no clip had raised anything.
TEST_F(RtUnitObjectsTest, EachModePlaysTheSameWithUnitObjectsAsWithoutAndTheBlowsComeFromTheClips) {
    struct Case {
        const char* mode;
        std::function<RtDescriptor(uint64_t)> make;
    };
    for (const Case& c : {Case{"tower", FixtureTower5v5}, Case{"mayhem", FixtureMayhem}, Case{"world raid", FixtureWorldRaid}}) {
        SCOPED_TRACE(c.mode);
        RtHeadlessRunner plain(c.make(42), FixtureConfig(), FixtureContent());
        ASSERT_TRUE(plain.RunToEnd(1.0f / 30));

        RtHeadlessRunner scene(c.make(42), FixtureConfig(), FixtureContent());
        WithObjects(scene);
        // The counters are static and keep growing across cases and tests, so only the difference
        // counts. They are read after the plain run has ended, which keeps that run out of the
        // sum.
        const int32_t hitsBefore = CharAnimEvent::RealTimeClipHits();
        const int32_t releasesBefore = CharAnimEvent::RealTimeSkillClipReleases();
        ASSERT_TRUE(scene.RunToEnd(1.0f / 30));
        EXPECT_GT(CharAnimEvent::RealTimeSkillClipReleases(), releasesBefore);
        EXPECT_EQ(scene.transcript.Lines(), plain.transcript.Lines());
        EXPECT_EQ(scene.Hash(), plain.Hash());
        EXPECT_GT(CharAnimEvent::RealTimeClipHits(), hitsBefore);
        // Every unit made (waiting mayhem units too) has its object under the battle's object.
        for (const auto& body : scene.battle->FCharMgr.bodies) {
            ASSERT_TRUE(body->model);
            engine::Transform* node = NodeOf(body.get());
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->parent(), root->transform());
            // A unit of model rt_melee on team 1, for example, must be named "rt_melee_Asset
            // (Team1)".
            EXPECT_EQ(node->gameObject()->name(), body->info->ModelPath + "_Asset (Team" +
                                                      std::to_string(body->info->TeamIndex) + ")");
            // The model is a child named by the bare model path, without the suffix of its parent.
            // Other tests find the model, its scale and its Animation by this same name.
            ASSERT_NE(node->Find(body->info->ModelPath), nullptr);
        }
    }
}

// A monster of the tower and the raids stands at its monster row's size; the player's units, and
// every unit of the other modes, keep theirs.
TEST_F(RtUnitObjectsTest, AMonsterStandsAtItsRowsSizeInTheTowerAndTheRaidsOnly) {
    // From tests/battle/realtime two steps up lead to tests, so the row comes from
    // tests/state/fixtures/pve, whatever directory the test is run from.
    std::ifstream in(SourcePath(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" / "pve" / "monster.json");
    std::stringstream text;
    text << in.rdbuf();
    MonsterDataBase::I().InitDataTable(SocketJSONObject::Create(text.str()));
    // Pins the size in the data. Were the row to hold 1, the tower and mayhem cases would expect
    // the same scale and the test would prove nothing.
    ASSERT_EQ(MonsterDataBase::I().GetAIUnitStatData(9001)->size, 1.5f);
    struct Case {
        const char* mode;
        std::function<RtDescriptor(uint64_t)> make;
        float monsterScale;
    };
    for (const Case& c : {Case{"tower", FixtureTower5v5, 1.5f}, Case{"mayhem", FixtureMayhem, 1.0f}}) {
        SCOPED_TRACE(c.mode);
        RtDescriptor d = c.make(7);
        // Only the first opponent is changed, hence the break; the count of exactly one monster at
        // the end of the case relies on it.
        for (auto& u : d.units)
            if (!u->MyTeam) {
                u->UnitID = 9001;
                u->IsMonster = true;
                break;
            }
        RtHeadlessRunner run(std::move(d), FixtureConfig(), FixtureContent());
        WithObjects(run);
        run.Step(1.0f / 30);
        int checked = 0;
        for (const auto& body : run.battle->FCharMgr.bodies) {
            engine::Transform* node = NodeOf(body.get());
            ASSERT_NE(node, nullptr);
            engine::Transform* model = node->Find(body->info->ModelPath);
            ASSERT_NE(model, nullptr);
            const bool monster = body->info->UnitID == 9001;
            // The scale belongs to the model child and not to the unit's own node, so it is read
            // from the model.
            EXPECT_FLOAT_EQ(model->localScale().x, monster ? c.monsterScale : 1.0f) << body->name;
            EXPECT_EQ(node->gameObject()->tag(), body->info->MyTeam ? "player" : "mob") << body->name;
            checked += monster ? 1 : 0;
        }
        EXPECT_EQ(checked, 1);
    }
    // The table is a singleton, so the row loaded here would otherwise still be there for the
    // tests that follow.
    MonsterDataBase::ResetInstanceForTests();
}

// A unit whose object cannot be made is left out of the battle altogether, from the team list, the
// lookup by id and the scene, and a log line tells why.
TEST_F(RtUnitObjectsTest, AUnitWhoseModelIsMissingIsNotAdded) {
    RtDescriptor d = FixtureTower5v5(7);
    d.units.front()->ModelPath = "rt_nowhere";
    // The id is taken now because the descriptor is moved into the runner on the next line.
    const int32_t missing = d.units.front()->OriginID;
    RtHeadlessRunner run(std::move(d), FixtureConfig(), FixtureContent());
    WithObjects(run);
    // Has to be on before the step that makes the units, or the line looked for at the end would
    // not be kept.
    run.battle->keepLog = true;
    run.Step(1.0f / 30);
    EXPECT_EQ(run.battle->FCharMgr.MyTeamCharacterList.size(), 4u);
    EXPECT_EQ(run.battle->FCharMgr.GetCBody(missing, true), nullptr);
    // Five against five makes ten units; without the one that has no model, four of ours and five
    // of theirs stand under the root.
    EXPECT_EQ(root->transform()->childCount(), 9);
    EXPECT_NE(std::find(run.battle->logLines.begin(), run.battle->logLines.end(),
                        "CBody Initialize : no model rt_nowhere"),
              run.battle->logLines.end());
}

// Kills one opponent in a tower battle and the boss in a world raid, checks that the effect
// appears at once under the unit's node, then runs both clocks on and sees whether body and effect
// are still there. The effect is a child of the body's object, which is why the two are expected
// to share their fate.
TEST_F(RtUnitObjectsTest, AFallenUnitsDeathEffectGoesWithItsBodyButTheWorldBossKeepsBoth) {
    engine::Templates::Register("test/fx_Char_Die", [](engine::GameObject&) {});
    auto catalogue = SocketJSONObject::obj();
    // The effect is reached in steps: the catalogue turns the file name into a bundle path, the
    // bundle holds an asset of that file name, and the asset names the template registered above,
    // which adds nothing to the new object. A name that differs in one of these places breaks the
    // chain.
    catalogue->AddField("fx_Char_Die.prefab", SocketJSONObject::CreateStringObject("gameprefab\\fx_Char_Die.prefab"));
    MemoryAssetStore store;
    store.AddBundleAsset("gameprefab", "fx_Char_Die.prefab",
                         GameAsset{GameAsset::Kind::Template, "fx_Char_Die", "test/fx_Char_Die", ""});
    ResourceDataBase::I().ResourcesDataTable(catalogue);
    store.Install();
    const auto deathEffect = [](const CBody* u) {
        engine::Transform* node = NodeOf(u);
        return node ? node->Find("fx_Char_Die") : nullptr;
    };
    struct Case {
        const char* mode;
        RtDescriptor descriptor;
        bool stays;
    };
    // A named vector type is used because the elements of a bare braced list are const: the loop
    // could not bind them to a plain reference, nor move the descriptors out of them.
    for (Case& c : std::vector<Case>{{"tower", FixtureTower5v5(5), false}, {"world raid", FixtureWorldRaid(5), true}}) {
        SCOPED_TRACE(c.mode);
        RtHeadlessRunner run(std::move(c.descriptor), FixtureConfig(), FixtureContent());
        WithObjects(run);
        auto* fx = engine::GameObject::Create(std::string(FreeBattleEffectManager::kObjectName), root->transform())
                       ->AddComponent<FreeBattleEffectManager>();
        run.battle->FEffectMgr = fx;
        run.Step(1.0f / 30);
        CBody* fallen = FirstOf(run, false);
        ASSERT_NE(fallen, nullptr);
        ASSERT_EQ(deathEffect(fallen), nullptr);
        // SetHP is given a change and not a new value: a unit with 1000 HP gets -1000 here and
        // must then count as fallen.
        fallen->stat.SetHP(-fallen->stat.HP());
        ASSERT_TRUE(fallen->IsDie());
        engine::Transform* effect = deathEffect(fallen);
        ASSERT_NE(effect, nullptr);
        // Zero offset and a scale of one in the unit's own space put the effect exactly on the
        // body.
        EXPECT_EQ(effect->localPosition().x, 0);
        EXPECT_EQ(effect->localScale().y, 1);
        // 75 frames of a thirtieth are two and a half seconds. The battle's step decides when the
        // body goes, and the engine's frame lets the scene side follow, so both are run in turn.
        for (int i = 0; i < 75; ++i) {
            run.Step(1.0f / 30);
            Frame(1.0 / 30);
        }
        EXPECT_EQ(fallen->active, c.stays);  // the scene shows its object as the body is
        EXPECT_EQ(deathEffect(fallen) != nullptr, c.stays);
        engine::Object::Destroy(fx->gameObject());
        Frame();
    }
}

TEST_F(RtUnitObjectsTest, TheClipsEventsComeOnlyWithTheBattlesStepNotWithTheEnginesFrames) {
    RtHeadlessRunner run(FixtureTower5v5(3), FixtureConfig(), FixtureContent());
    WithObjects(run);
    // Steps through the time before the start; the limit of 200 frames keeps a battle that never
    // starts from hanging the test.
    for (int i = 0; i < 200 && !run.battle->IsGameStart; ++i) run.Step(1.0f / 30);
    CBody* unit = FirstOf(run, true);
    CBody* enemy = FirstOf(run, false);
    ASSERT_TRUE(unit && enemy);
    // The swing is set up by hand: old orders and movement are dropped so that nothing replaces
    // the clip, and the check is put to NotYetHit, the one value from which a hit event lands a
    // blow.
    unit->orders.clear();
    unit->ResetMove();
    unit->AttackTarget = enemy;
    unit->Animate("attack");
    unit->state = CharState::Attack;
    unit->attackCheckType = AttackCheck::NotYetHit;
    // Makes sure that the clip runs on the model. Otherwise the silence during the engine's frames
    // would say nothing about the model's events.
    ASSERT_TRUE(unit->modelClip);
    const uint64_t swings = unit->attackSerial;
    // Two seconds of engine frames: far past the clip's hit, and nothing is raised.
    RunFrames(100);
    EXPECT_EQ(unit->attackCheckType, AttackCheck::NotYetHit);
    EXPECT_EQ(unit->attackSerial, swings);
    // The battle's own step reaches the hit.
    for (int i = 0; i < 30 && unit->attackCheckType == AttackCheck::NotYetHit; ++i) run.Step(1.0f / 30);
    // The loop stops on the very step that lands the blow, so the swing is caught between its hit
    // and its end, with the serial raised by exactly one.
    EXPECT_EQ(unit->attackCheckType, AttackCheck::NotYetAttackEnd);
    EXPECT_EQ(unit->attackSerial, swings + 1);
}

// Calls the receiver's handlers directly, without any clip, so each rule about state, scene and
// boss is tested apart from timing. The steps build on one another: the swing struck first is the
// one whose end is then refused and accepted.
TEST_F(RtUnitObjectsTest, TheReceiverRoutesEachEventToItsUnitAsTheUnitsStateAllows) {
    RtHeadlessRunner run(FixtureWorldRaid(5), FixtureConfig(), FixtureContent());
    WithObjects(run);
    run.Step(1.0f / 30);
    CBody* unit = FirstOf(run, true);
    CBody* boss = FirstOf(run, false);
    ASSERT_TRUE(unit && boss && boss->IsBoss());
    CharAnimEvent* events = unit->AnimEvent();
    ASSERT_NE(events, nullptr);
    unit->orders.clear();
    unit->AttackTarget = boss;

    // One blow per swing: a second hit event of the same swing does nothing.
    unit->attackCheckType = AttackCheck::NotYetHit;
    const uint64_t swings = unit->attackSerial;
    events->OnHit();
    events->OnHit();
    EXPECT_EQ(unit->attackSerial, swings + 1);
    EXPECT_EQ(unit->attackCheckType, AttackCheck::NotYetAttackEnd);

    // The end event counts only in the real-time battle's scene.
    stage->CurrentSceneType(EUtil::SceneType::Lobby);
    events->OnAttackEnd();
    EXPECT_EQ(unit->attackCheckType, AttackCheck::NotYetAttackEnd);
    stage->CurrentSceneType(EUtil::SceneType::FreeBattleZone);
    events->OnAttackEnd();
    EXPECT_EQ(unit->attackCheckType, AttackCheck::NoCheck);

    // The boss's hit event releases its pending unit-skill group instead of a blow.
    boss->skill.AddUseSkillGroup(nullptr);
    boss->attackCheckType = AttackCheck::NotYetHit;
    const int32_t hits = CharAnimEvent::RealTimeClipHits();
    boss->AnimEvent()->OnHit();
    EXPECT_TRUE(boss->skill.useUnitSkillGroupStack.empty());
    // The swing is still open and the hit counter has not moved: the event was spent on the skill
    // and must not count as a blow as well.
    EXPECT_EQ(boss->attackCheckType, AttackCheck::NotYetHit);
    EXPECT_EQ(CharAnimEvent::RealTimeClipHits(), hits);

    // The knock-back's end through the receiver: state HitBackEnd, then the automatic step.
    unit->state = CharState::HitBack;
    // Emptied first, so that an order found afterwards can only have come from the handler.
    unit->orders.clear();
    events->OnHitBackFinish();
    EXPECT_EQ(unit->state, CharState::HitBackEnd);
    EXPECT_FALSE(unit->orders.empty());

    // The skill's end waits on the battle's clock with its other timed calls, not the engine's.
    events->OnSkillFireEnd();
    EXPECT_TRUE(run.battle->scheduler.IsInvoking("SkillEnd", unit));
    EXPECT_FALSE(events->IsInvoking("SkillEnd"));

    // A node below a unit's object names that unit; any other node names none.
    EXPECT_EQ(UnitOf(events->transform()), unit);
    EXPECT_EQ(UnitOf(root->transform()), nullptr);
}

// The unit objects hang under the test's root and so outlive the battle that made them. Their
// receivers must then have let go of their units, because a late clip event would otherwise reach
// a freed body.
TEST_F(RtUnitObjectsTest, ObjectsLeftBehindByTheirBattleRaiseNothing) {
    auto run = std::make_unique<RtHeadlessRunner>(FixtureTower5v5(9), FixtureConfig(), FixtureContent());
    WithObjects(*run);
    run->Step(1.0f / 30);
    CBody* unit = FirstOf(*run, true);
    ASSERT_NE(unit, nullptr);
    // The receiver and the node are fetched while the unit still exists; after the reset the unit
    // pointer may no longer be used to reach them. The Ref also lets the test see that the
    // receiver itself is still alive.
    engine::Ref<CharAnimEvent> events(unit->AnimEvent());
    engine::Transform* node = NodeOf(unit);
    run.reset();
    ASSERT_TRUE(events);
    EXPECT_EQ(events->cBody, nullptr);
    EXPECT_EQ(UnitOf(node), nullptr);
    const int32_t hits = CharAnimEvent::RealTimeClipHits();
    // With no unit left, each handler has to return without touching anything. The list holds the
    // events the clips may raise, whether or not the shown fixture clips use them.
    for (auto handler : {&CharAnimEvent::OnHit, &CharAnimEvent::OnAttackEnd, &CharAnimEvent::OnSkillFireEnd,
                         &CharAnimEvent::MoveFinishOrder, &CharAnimEvent::DebuffCantMoveOrder, &CharAnimEvent::OnStun,
                         &CharAnimEvent::OnStunFinish, &CharAnimEvent::OnHitBackFinish, &CharAnimEvent::OnSkillEnd})
        (events.get()->*handler)();
    EXPECT_EQ(CharAnimEvent::RealTimeClipHits(), hits);
    RunFrames(30);
}

namespace {

// A tower battle of one unit of ours against two of theirs, every one of them standing still.
RtDescriptor OneAgainstTwo() {
    // The mode and the other settings stay those of the tower fixture; only the units are
    // replaced. Ours must stay first in the list, since a later test changes the front unit's
    // model and expects it to be ours.
    RtDescriptor d = FixtureTower5v5(11);
    d.units.clear();
    d.units.push_back(FixtureUnit(1, true, 1, false, 1000, 100));
    d.units.push_back(FixtureUnit(2, false, 1, false, 1000, 100));
    d.units.push_back(FixtureUnit(3, false, 2, false, 1000, 100));
    return d;
}

}  // namespace

// Moves two opponents by hand around a rooted unit and steps only that unit with UpdateAsset. The
// battle itself is not stepped, so the others stay where they were put and the distances below
// hold.
TEST_F(RtUnitObjectsTest, AUnitHeldInPlaceReAimsAtTheNearestOpponentEveryFrameAndStrikesOnceOneIsInReach) {
    for (const bool objects : {false, true}) {
        SCOPED_TRACE(objects ? "with objects" : "headless");
        RtHeadlessRunner run(OneAgainstTwo(), FixtureConfig(), FixtureContent());
        if (objects) WithObjects(run);
        for (int i = 0; i < 200 && !run.battle->IsGameStart; ++i) run.Step(1.0f / 30);
        auto& theirs = run.battle->FCharMgr.OtherTeamCharacterList;
        CBody* me = FirstOf(run, true);
        ASSERT_TRUE(me && theirs.size() == 2u);
        CBody* far = theirs[0];
        CBody* near = theirs[1];
        me->pos = {0, 0, 0};
        // The opponents start at 6 and 9, so the first is the right target. When the second is
        // later put at 3 it becomes the nearer one, though still out of reach, and at 1 it can be
        // struck.
        far->pos = {6, 0, 0};
        near->pos = {9, 0, 0};
        // Rooted (it may still attack), standing where it cannot reach its target.
        me->AddAbstateResult(FixtureAbState(9950, 0, 0, 109, 2, 30), 0, me, MyTeamIndex, nullptr);
        // Whatever the root has queued is dropped, so that the next update starts from the target
        // and the held state set here.
        me->orders.clear();
        me->ResetMove();
        me->AttackTarget = far;
        me->state = CharState::CantMoveStand;

        // The other opponent comes nearer, still out of reach: the very next frame aims at it,
        // and the unit stays put without replaying its idle clip.
        near->pos = {3, 0, 0};
        me->UpdateAsset(1.0f / 30);
        EXPECT_EQ(me->AttackTarget, near);
        for (int i = 0; i < 10; ++i) me->UpdateAsset(1.0f / 30);
        EXPECT_EQ(me->state, CharState::CantMoveStand);
        EXPECT_EQ(me->AttackTarget, near);
        EXPECT_EQ(me->pos.x, 0.0f);

        // In reach: it attacks from where it stands, without waiting for the idle re-check.
        near->pos = {1, 0, 0};
        // At most 15 frames, half a second, and the loop ends on the frame the state changes, so
        // the attack is seen as it begins.
        for (int i = 0; i < 15 && me->state == CharState::CantMoveStand; ++i) me->UpdateAsset(1.0f / 30);
        EXPECT_EQ(me->state, CharState::Attack);
        EXPECT_EQ(me->AttackTarget, near);
        EXPECT_EQ(me->pos.x, 0.0f);
    }
}

// Runs each clip headless and on a model and notes the frame on which the first pending group is
// released; the two frames must be equal. The two runs get the event from different sources, which
// is why their timing has to be compared.
TEST_F(RtUnitObjectsTest, ASkillClipReleasesItsPendingGroupByItsOwnEventAtTheBattlesTime) {
    struct Case {
        const char* model;
        const char* key;
        bool ownSkillClip;  // a skill clip, or an attack clip played for an opponent's unit skill
    };
    for (const Case& c : {Case{"rt_melee", "skill", true}, Case{"rt_ranged", "skill", true},
                          Case{"rt_melee", "attack", false}}) {
        SCOPED_TRACE(std::string(c.model) + " " + c.key);
        // Indexed by the objects flag, 0 for headless and 1 for the scene. The -1 means not
        // released yet, so a run that never releases fails the check at the end and two such runs
        // cannot pass as equal.
        int releasedAt[2] = {-1, -1};
        for (const bool objects : {false, true}) {
            RtHeadlessRunner run(OneAgainstTwo(), FixtureConfig(), FixtureContent());
            // The descriptor can still be changed here because the units are made from it only at
            // the first step.
            run.battle->descriptor.units.front()->ModelPath = c.model;
            if (objects) WithObjects(run);
            run.Step(1.0f / 30);
            CBody* unit = FirstOf(run, true);
            ASSERT_NE(unit, nullptr);
            unit->AttackTarget = FirstOf(run, false);
            unit->orders.clear();
            unit->skill.useUnitSkillGroupStack.clear();
            // Two groups are pending so that a single release can be told from emptying the whole
            // stack: 2 must become 1 and not 0.
            unit->skill.AddUseSkillGroup(nullptr);
            unit->skill.AddUseSkillGroup(nullptr);
            unit->Animate(c.key);
            unit->skillClip = true;
            unit->state = CharState::Skill;
            // A swing cut short by the skill must not land through the clip's hit.
            unit->attackCheckType = AttackCheck::NotYetHit;
            const uint64_t swings = unit->attackSerial;
            EXPECT_EQ(unit->modelClip, objects);
            if (objects) {
                // The engine's own frames step nothing.
                RunFrames(60);
                EXPECT_EQ(unit->skill.useUnitSkillGroupStack.size(), 2u);
            }
            for (int i = 1; i <= 40 && releasedAt[objects] < 0; ++i) {
                // Cleared before each update, so that no order starts another clip; only the
                // playing one can cause the release.
                unit->orders.clear();
                unit->UpdateAsset(1.0f / 30);
                if (unit->skill.useUnitSkillGroupStack.size() < 2u) releasedAt[objects] = i;
            }
            EXPECT_EQ(unit->skill.useUnitSkillGroupStack.size(), 1u);
            EXPECT_EQ(unit->attackSerial, swings);
            // Released once: the next clip cutting the finished one short releases nothing more.
            unit->Animate("idle");
            EXPECT_EQ(unit->skill.useUnitSkillGroupStack.size(), 1u);
        }
        EXPECT_GT(releasedAt[0], 0);
        EXPECT_EQ(releasedAt[1], releasedAt[0]);
    }
}

// Uses a skill and lets its clip run out into the idle, then uses it again and cuts it short with
// a walk. In the first case the follow-up must play without events, in the second it must be
// forgotten.
TEST_F(RtUnitObjectsTest, AUnitSkillsClipIsFollowedByAnIdleThatRaisesNothingAndANewClipDropsTheFollowUp) {
    for (const bool objects : {false, true}) {
        SCOPED_TRACE(objects ? "with objects" : "headless");
        RtMapContent content = FixtureContent();
        // An idle with event times: as a follow-up it must neither swing nor release a skill.
        if (!objects) content.models["rt_melee"]["idle"] = {1.0f, 0.3f, 0.6f};
        RtHeadlessRunner run(OneAgainstTwo(), FixtureConfig(), content);
        if (objects) WithObjects(run);
        run.Step(1.0f / 30);
        CBody* unit = FirstOf(run, true);
        ASSERT_NE(unit, nullptr);
        engine::Animation* anim = nullptr;
        if (objects) {
            anim = NodeOf(unit)->Find(unit->info->ModelPath)->gameObject()->GetComponent<engine::Animation>();
            ASSERT_NE(anim, nullptr);
        }
        const auto playing = [&] { return anim ? anim->currentClip() : std::string(); };
        const auto play = [&](float seconds) {
            // Turns seconds into a whole number of frames, with the half added to round to the
            // nearest: 0.6 s gives 18 frames and 0.2 s gives 6.
            for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5f); ++i) {
                unit->orders.clear();  // only the clips run
                unit->UpdateAsset(1.0f / 30);
            }
        };
        unit->AttackTarget = FirstOf(run, false);
        unit->orders.clear();
        unit->state = CharState::Skill;
        run.battle->FSkillMgr.UseUnitSkill(UseUnitSkillInfo{unit, unit->skill.skills.front(), unit, 0});
        if (anim) {
            EXPECT_EQ(playing(), "rt_melee_skill");
        }
        play(0.6f);  // past the clip's release
        EXPECT_TRUE(unit->skill.useUnitSkillGroupStack.empty());
        // Bait for the idle: with a group pending and a swing open, an event raised by the
        // follow-up would shrink the stack or raise the serial, and both are checked after two
        // more seconds.
        unit->skill.AddUseSkillGroup(nullptr);
        unit->attackCheckType = AttackCheck::NotYetHit;
        const uint64_t swings = unit->attackSerial;
        play(0.5f);
        EXPECT_TRUE(unit->followUp);
        if (anim) {
            EXPECT_EQ(playing(), "rt_melee_idle");
        }
        play(2.0f);  // the idle plays on (it loops) and raises nothing
        if (anim) {
            EXPECT_EQ(playing(), "rt_melee_idle");
        }
        EXPECT_EQ(unit->skill.useUnitSkillGroupStack.size(), 1u);
        EXPECT_EQ(unit->attackSerial, swings);

        // Cut short by a walk's clip before it ends, the skill clip's idle never comes.
        unit->skill.useUnitSkillGroupStack.clear();
        run.battle->FSkillMgr.UseUnitSkill(UseUnitSkillInfo{unit, unit->skill.skills.front(), unit, 0});
        play(0.2f);
        // The walk starts after 0.2 s, before the clip's release, so the pending group must be
        // released by the cut itself and not lost.
        unit->Animate("go");
        EXPECT_EQ(unit->skill.useUnitSkillGroupStack.size(), 0u);  // the cut released the group
        play(2.0f);
        EXPECT_FALSE(unit->followUp);
        EXPECT_EQ(unit->clipKey, "go");
        if (anim) {
            EXPECT_EQ(playing(), "rt_melee_go");
        }
    }
}

namespace {

// The fixture's content with the swing and skill clips the client's battle scenes play.
RtMapContent WithTheScenesClips() {
    RtMapContent c = FixtureContent();
    // Only the four clips named below are overwritten, for each model of the fixture; the idle,
    // walk and other clips keep the fixture's times. Clip's result is dereferenced unchecked, so
    // it must know every one of those models and keys.
    const RtStandInContent scene;
    for (auto& [model, clips] : c.models)
        for (const char* key : {"attack", "attack2", "attack3", "skill"}) clips[key] = *scene.Clip(model, key);
    return c;
}

}  // namespace

TEST_F(RtUnitObjectsTest, TheScenesSwingsLandTheirBlowBeforeTheyEndSoAUnitSkillPlaysItsClipToTheRelease) {
    // One melee unit of ours against one that neither falls nor has a skill, with no unit-skill
    // spacing (the sample settings have none): the blow that fills the skill fires it at once.
    // Were the swing's end to come first, the next attack would already be queued and would cut
    // the skill clip before its release event. Counts of 2, 3 and 4 fill it on each of the swings.
    const auto duel = [] {
        RtDescriptor d = FixtureTower5v5(5);
        // Without cards on either side, nothing but the two units' own swings and the one skill
        // acts in the duel.
        d.myCards.clear();
        d.enemyCards.clear();
        d.units.clear();
        d.units.push_back(FixtureUnit(1, true, 1, false, 1000000, 100));
        d.units.push_back(FixtureUnit(2, false, 1, false, 1000000, 100));
        d.units.back()->ExclusiveSkillId = 0;
        return d;
    };
    RtConfig config = FixtureConfig();
    config.unitSkillCoolTime = -1;
    for (const int32_t attacks : {2, 3, 4}) {
        // Frames of the client's rates, at normal and double speed, and uneven ones.
        for (const float dt : {1.0f / 30, 1.0f / 60, 1.0f / 45, 0.021f, 0.037f}) {
            SCOPED_TRACE("every " + std::to_string(attacks) + " attacks, frames of " + std::to_string(dt) + " s");
            RtMapContent content = WithTheScenesClips();
            // The skill is rebuilt with the wanted number of attacks and keeps its former
            // groupCommonData. Reading the old entry inside the same statement works because the
            // right side of an assignment is evaluated before the left.
            content.skills[9101] =
                FixtureSkill(9101, 2, 0, 12, attacks, 0, content.skills[9101]->groupCommonData);
            RtHeadlessRunner run(duel(), config, std::move(content));
            WithObjects(run);
            // Counts the transcript lines that begin with this text. The space after the 1 keeps a
            // unit numbered 10 or 12 from being counted too.
            const auto uses = [&run] {
                const auto& lines = run.transcript.Lines();
                return std::count_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return l.rfind("unitskill 1 ", 0) == 0; });
            };
            const int32_t releasesBefore = CharAnimEvent::RealTimeSkillClipReleases();
            for (int i = 0; i < 5000 && uses() < 4; ++i) run.Step(dt);
            ASSERT_EQ(uses(), 4);
            // The last clip reaches its event half a second in.
            for (float t = 0; t < 1; t += dt) run.Step(dt);
            // Four uses need four releases raised by clips; three would mean that one skill clip
            // was cut before it reached its event.
            EXPECT_EQ(CharAnimEvent::RealTimeSkillClipReleases() - releasesBefore, 4);
        }
    }
}

// Catches a unit in mid-walk, roots it and checks that the first update already ends the movement
// without another step forward, and that the second settles it in the held state.
TEST_F(RtUnitObjectsTest, AUnitRootedOnItsWayStopsWhereItIsAndStandsHeld) {
    for (const bool objects : {false, true}) {
        SCOPED_TRACE(objects ? "with objects" : "headless");
        RtHeadlessRunner run(OneAgainstTwo(), FixtureConfig(), FixtureContent());
        if (objects) WithObjects(run);
        for (int i = 0; i < 200 && !run.battle->IsGameStart; ++i) run.Step(1.0f / 30);
        CBody* me = FirstOf(run, true);
        auto& theirs = run.battle->FCharMgr.OtherTeamCharacterList;
        ASSERT_TRUE(me && theirs.size() == 2u);
        me->pos = {-6, 0, 0};
        theirs[0]->pos = {6, 0, 0};
        // At about 12.4 from our unit against 12 for the first opponent, this one stays the
        // farther, so the target does not change.
        theirs[1]->pos = {6, 0, 3};
        me->orders.clear();
        me->AttackTarget = theirs[0];
        me->MoveOrder();
        me->UpdateAsset(1.0f / 30);
        ASSERT_EQ(me->state, CharState::Move);
        ASSERT_TRUE(me->moving);
        // The root comes between two steps of the walk (its stun not run yet).
        me->AddAbstateResult(FixtureAbState(9951, 0, 0, 109, 2, 30), 0, me, MyTeamIndex, nullptr);
        // Drops what the root queued, so it is the walk itself that has to notice the root and
        // stop.
        me->orders.clear();
        const Vec3 at = me->pos;
        me->UpdateAsset(1.0f / 30);
        EXPECT_FALSE(me->moving);
        EXPECT_EQ(me->pos.x, at.x);
        me->UpdateAsset(1.0f / 30);
        EXPECT_EQ(me->state, CharState::CantMoveStand);
        EXPECT_EQ(me->pos.x, at.x);
    }
}

TEST_F(RtUnitObjectsTest, TheRadiusMirrorsTheRangesAndTheWeaponListsEachTouchedOpponentOnceWhileAttacking) {
    RtHeadlessRunner run(FixtureTower5v5(42), FixtureConfig(), FixtureContent());
    WithObjects(run);
    run.Step(1.0f / 30);
    // The step makes the units, and one engine frame then lets their components run, so that the
    // radius has its values to compare.
    engine::Runtime::RunFrames(1, 1.0f / 30);
    CBody* mine = FirstOf(run, true);
    CBody* theirs = FirstOf(run, false);
    ASSERT_TRUE(mine && theirs && mine->model && theirs->model);
    engine::Transform* radius = mine->model->Node()->Find(CBodyRadius::kChildName);
    ASSERT_TRUE(radius);
    auto* r = radius->gameObject()->GetComponent<CBodyRadius>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->cBody, mine);
    EXPECT_FLOAT_EQ(r->_attackRange, mine->stat.AttackRange());
    EXPECT_FLOAT_EQ(r->_attackFollowRange, mine->stat.AttackFollowRange());

    // A weapon on my unit's model; an opponent's trigger two levels below its unit object.
    engine::Transform* modelNode = mine->model->Node()->Find(mine->info->ModelPath);
    ASSERT_TRUE(modelNode);
    engine::GameObject* model = modelNode->gameObject();
    auto* weapon = engine::GameObject::Create("weapon", model->transform())->AddComponent<CBodyWeapon>();
    weapon->obj_Model = model;
    // Called by hand so that the weapon knows its unit at once, without waiting for an engine
    // frame. It finds the unit from the model it was given.
    weapon->Start();
    ASSERT_EQ(weapon->cBody, mine);
    auto trigger = [](CBody* unit, const char* tag) {
        engine::GameObject* holder = engine::GameObject::Create("holder", unit->model->Node());
        return engine::GameObject::Create(tag, holder->transform())->AddComponent<engine::SphereCollider>();
    };
    engine::SphereCollider* mob = trigger(theirs, CBodyWeapon::kMobTag);
    engine::SphereCollider* player = trigger(theirs, CBodyWeapon::kPlayerTag);
    // The state is switched by hand to try the weapon in and out of an attack, and put back at the
    // end.
    const CharState was = mine->state;
    mine->state = CharState::Stand;
    weapon->OnTriggerStay(mob);
    EXPECT_TRUE(mine->RangeUnit.empty()) << "only while attacking";
    mine->state = CharState::Attack;
    // This trigger belongs to an opponent's unit too, so it is the kind of trigger that rules it
    // out and not its owner.
    weapon->OnTriggerStay(player);
    EXPECT_TRUE(mine->RangeUnit.empty()) << "a player's trigger does not count for the player's side";
    weapon->OnTriggerStay(mob);
    weapon->OnTriggerStay(mob);
    // The stay event comes again for as long as the two touch, so the second call stands for the
    // next frame of the same contact and must not add the unit twice.
    ASSERT_EQ(mine->RangeUnit.size(), 1u);
    EXPECT_EQ(mine->RangeUnit[0], theirs);
    mine->state = was;
}

TEST_F(RtUnitObjectsTest, AMissileLeavesItsShooterASecondAfterItsStartAndGoesOnArrival) {
    RtHeadlessRunner run(FixtureTower5v5(42), FixtureConfig(), FixtureContent());
    WithObjects(run);
    run.Step(1.0f / 30);
    CBody* shooter = FirstOf(run, true);
    CBody* target = FirstOf(run, false);
    ASSERT_TRUE(shooter && target && shooter->model && target->model);
    engine::GameObject* go = engine::GameObject::Create("Projectile");
    // These parts are made before the component is added and initialised, since the projectile
    // looks for its start, missile and damage objects among them.
    for (const char* part : {"fx_start", "Missile", "Damage"}) engine::GameObject::Create(part, go->transform());
    auto* p = go->AddComponent<CProjectile>();
    p->Initialize(shooter, target);
    ASSERT_TRUE(p->start && p->missile && p->damage);
    EXPECT_TRUE(p->start->activeSelf());
    // A place far from both units serves as a marker: as long as x is 99, the projectile has not
    // yet moved its missile.
    p->missile->transform()->set_position({99, 0, 99});
    engine::Runtime::RunFrames(10, 0.05);
    EXPECT_EQ(p->missile->transform()->position().x, 99) << "the missile waits a second";
    // The first 10 frames of 0.05 s came to half a second; 12 more make 1.1 s, just past the
    // second's wait, and the missile must now be at the shooter.
    engine::Runtime::RunFrames(12, 0.05);
    EXPECT_FLOAT_EQ(p->missile->transform()->position().x, shooter->model->Node()->position().x);
    // The Ref turns null when the object is destroyed, which a plain pointer could not show.
    engine::Ref<engine::GameObject> held(go);
    go->transform()->set_position(shooter->model->Node()->position());
    bool flying = true;
    // AttackMove is driven directly and returns false on arrival; 600 frames, or 20 seconds, bound
    // the flight if it never gets there.
    for (int i = 0; i < 600 && flying; ++i) flying = p->AttackMove(target->model->Node(), 1.0f / 30);
    EXPECT_FALSE(flying);
    engine::Runtime::RunFrames(1, 0.05);
    EXPECT_FALSE(held.get()) << "the missile goes once it arrives";
}

namespace {

std::shared_ptr<const Figure::FigureModel> TestFigure(const std::string& path) {
    if (path == "rt_boss") return nullptr;  // a model without a figure
    // Only idle, move and attack clips are given, so keys such as a hit or a skill have to fall
    // back to the idle. The attack lasts 5 seconds, which lets its time be compared with the
    // unit's without wrapping.
    const std::string json = R"({"name":")" + path + R"(","body":"humanoid","height":0.9,
      "clips":[{"name":")" + path + R"(_idle","length":1.0,"loop":true,"keys":[{"t":0},{"t":1}]},
               {"name":")" + path + R"(_move","length":0.6,"loop":true,"keys":[{"t":0},{"t":0.6}]},
               {"name":")" + path + R"(_attack","length":5.0,"keys":[{"t":0},{"t":5.0}]}]})";
    auto model = Figure::ParseFigureModel(json);
    return model ? std::make_shared<const Figure::FigureModel>(*model) : nullptr;
}

}  // namespace

// Plays a battle with a view bound to it and compares, after every frame, the clip each figure
// shows with the one its unit's state calls for. The final hash is held against a battle played
// without any view.
TEST_F(RtUnitObjectsTest, TheFieldShowsEachUnitsFigureInItsClipAtTheBattlesTimeAndDrawingChangesNothing) {
    RtHeadlessRunner plain(FixtureTower5v5(42), FixtureConfig(), FixtureContent());
    ASSERT_TRUE(plain.RunToEnd(1.0f / 30));
    RtHeadlessRunner run(FixtureTower5v5(42), FixtureConfig(), FixtureContent());
    WithObjects(run);
    engine::GameObject* camObject = engine::GameObject::Create("Cam", root->transform());
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographic = true;
    camObject->transform()->set_position({-14, 15, -20});
    camObject->transform()->set_localEulerAngles({32.5f, 35.5f, 0});
    auto* view = engine::GameObject::Create(FreeBattleFieldView::kObjectName, root->transform())
                     ->AddComponent<FreeBattleFieldView>();
    // The figures come from the function above in place of real files. It is set before Bind so
    // that it is there when the view first needs a model.
    view->models = &TestFigure;
    view->Bind(run.battle.get(), cam);
    bool sawMove = false, sawAttack = false, sawFlash = false;
    // Ends once the battle has sent its end, or after 18000 frames, ten minutes of battle time.
    for (int i = 0; i < 30 * 600 && run.ends.sent.empty(); ++i) {
        run.Step(1.0f / 30);
        for (const auto& body : run.battle->FCharMgr.bodies)
            if (body->model) {
                // The test itself copies position, facing and visibility from body to object. This
                // comes after the battle's step and before the engine's frame, so the view draws
                // the state just reached.
                body->model->Place(body->pos, body->look);
                body->model->SetActive(body->active);
            }
        engine::Runtime::RunFrames(1, 1.0f / 30);
        for (const FreeBattleFieldView::Drawn& d : view->figures()) {
            const Figure::UnitFigure* fig = d.figure.get();
            if (!fig || !fig->model()) continue;
            const CBody* b = d.body;
            // While a follow-up plays, the unit's clipKey is not what is on show; the queued key
            // is, if there is one.
            const std::string key = b->followUp && !b->queuedKey.empty() ? b->queuedKey : b->clipKey;
            // On rt_melee, the key "attack2" becomes "rt_melee_attack", which the test figure has.
            // The key "damage" becomes "rt_melee_hit", which it lacks, so "rt_melee_idle" is
            // expected.
            const std::string wanted = fig->model()->name + "_" + RtFigureClipKey(key);
            const std::string shown = fig->HasClip(wanted) ? wanted : fig->model()->name + "_idle";
            ASSERT_EQ(fig->currentClip(), shown) << b->Name();
            if (shown.ends_with("_move")) sawMove = true;
            if (shown.ends_with("_attack")) {
                sawAttack = true;
                // The long stand-in clip is never wrapped: its time is the unit's.
                EXPECT_NEAR(fig->clipTime(), std::min(b->clipTime, 5.0f), 1e-4) << b->Name();
            }
            if (d.flash > 0) sawFlash = true;
        }
    }
    // The three flags make sure that the checks in the loop met a walk, an attack and a flash at
    // least once, and did not pass on idle figures alone.
    EXPECT_TRUE(sawMove);
    EXPECT_TRUE(sawAttack);
    EXPECT_TRUE(sawFlash);
    EXPECT_EQ(run.Hash(), plain.Hash()) << "drawing follows the battle and never changes it";
    // The ground, then one figure per unit still shown (the bodies that fell are hidden).
    std::vector<engine::render::BoardShape> shapes;
    view->CollectShapes(shapes);
    ASSERT_FALSE(shapes.empty());
    EXPECT_EQ(shapes.front().kind, engine::render::BoardShape::Kind::Block);
    int32_t shown = 0;
    for (const auto& body : run.battle->FCharMgr.bodies)
        if (body->model && body->model->Node()->gameObject()->activeInHierarchy()) ++shown;
    EXPECT_EQ(view->figuresDrawn, shown);
}

TEST(RtFieldView, AUnitsClipKeysNameTheFiguresClips) {
    // Several keys may share one clip, as the swings do, and an empty key means idle. Names that
    // already match a figure's clip, such as "skill", "dead" and "groggy", come back unchanged.
    const std::pair<const char*, const char*> cases[] = {{"go", "move"}, {"damage", "hit"}, {"attack2", "attack"},
                                                         {"attack3", "attack"}, {"forceidle", "idle"}, {"", "idle"},
                                                         {"skill", "skill"}, {"dead", "dead"}, {"groggy", "groggy"}};
    for (const auto& [key, clip] : cases) EXPECT_EQ(RtFigureClipKey(key), clip) << key;
}
