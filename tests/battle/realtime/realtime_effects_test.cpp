// The real-time battle's effect container: the scene component that makes the battle's effects
// from their "action" templates under its node, and what a headless battle hands it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../../presentation/PresentationTest.h"
#include "battle/realtime/frame/FreeBattleCameras.h"
#include "support/RtHeadlessRunner.h"
#include "battle/realtime/skills/RtEffectStep.h"
#include "battle/realtime/unit/CBodyObject.h"
#include "battle/realtime/frame/CFunc_FreeBattle.h"
#include "battle/realtime/hud/UI_FreeBattle.h"
#include "engine/Log.h"
#include "engine/Triggers.h"
#include "presentation/EffectCom.h"
#include "sound/qoPlaySound.h"

using namespace FreeBattle;

namespace {

class RtEffectContainerTest : public PresentationTest {
public:
    using PresentationTest::Template;

protected:
    void SetUp() override {
        PresentationTest::SetUp();
        // The battle scene's object with the container on a child of its own, moved and scaled.
        engine::GameObject* root = engine::GameObject::Create("FreeBattleManager");
        root->transform()->set_position({5, 1, 2});
        root->transform()->set_localScale({2, 2, 2});
        engine::GameObject* go = engine::GameObject::Create(std::string(FreeBattleEffectManager::kObjectName), root->transform());
        fx = go->AddComponent<FreeBattleEffectManager>();
    }
    int Children() const { return fx->tEffectNode->childCount(); }
    // The battle's HUD with the sound player its effects name their sounds to.
    qoPlaySound* Hud() {
        engine::GameObject* go = engine::GameObject::Create(UI_FreeBattle::kObjectName);
        auto* hud = go->AddComponent<UI_FreeBattle>();
        hud->PlaySound = go->AddComponent<qoPlaySound>();
        return hud->PlaySound.get();
    }

    FreeBattleEffectManager* fx = nullptr;
};

// What the battle hands its effect container.
struct EffectsSpy : RtEffects {
    std::vector<std::pair<std::string, float>> played;
    std::map<int32_t, std::string> states;  // on, by state id
    std::vector<int32_t> off;
    void EffectOn(const std::string& name, const Vec3&, float life) override { played.emplace_back(name, life); }
    void StateEffectOn(int32_t stateId, int32_t, const std::string& name, const Vec3&) override { states[stateId] = name; }
    void StateEffectOff(int32_t stateId) override { off.push_back(stateId); }
};

}  // namespace

TEST_F(RtEffectContainerTest, AnEffectIsMadeUnderTheNodeAtTheOriginWithScaleOneAndFoundByItsName) {
    ASSERT_NE(fx->tEffectNode, nullptr);
    engine::GameObject* a = fx->EffectOn("Fx_A", fx->tEffectNode);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->parent(), fx->tEffectNode);
    const engine::Vector3 p = a->transform()->position(), s = a->transform()->localScale();
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, 0, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    EXPECT_EQ(s.x, 1);
    EXPECT_EQ(s.z, 1);

    // The lookup answers the effect player of the first effect whose name holds the text.
    Template("Fx_Player", [](engine::GameObject& go) { go.AddComponent<EffectCom>(); });
    engine::GameObject* player = fx->EffectOn("Fx_Player", fx->tEffectNode);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(fx->GetEffectCom("Fx_Player"), player->GetComponent<EffectCom>());
    EXPECT_EQ(fx->GetEffectCom("Fx_A"), nullptr) << "the first match has no effect player";
    EXPECT_EQ(fx->GetEffectCom("Fx_Q"), nullptr);
}

TEST_F(RtEffectContainerTest, APlaysObjectGoesAfterItsTimeAndAStatesStaysUntilTheStateGoes) {
    fx->EffectOn("Fx_A", Vec3{3, 0, -1}, 0.5f);
    fx->StateEffectOn(7, 1, "Fx_B", Vec3{-2, 0, 1});
    ASSERT_EQ(Children(), 2);
    const engine::Vector3 at = fx->tEffectNode->GetChild(0)->position();
    EXPECT_NEAR(at.x, 3, 1e-4);
    EXPECT_NEAR(at.z, -1, 1e-4);
    RunFrames(20);  // 0.4 s
    EXPECT_EQ(Children(), 2);
    RunFrames(10);
    EXPECT_EQ(Children(), 1);
    RunFrames(200);
    EXPECT_EQ(Children(), 1) << "a state's effect has no time of its own";
    // The same state again replaces its object; its end takes it.
    fx->StateEffectOn(7, 1, "Fx_C", Vec3{});
    Frame();
    EXPECT_EQ(Children(), 1);
    fx->StateEffectOff(7);
    fx->StateEffectOff(7);
    Frame();
    EXPECT_EQ(Children(), 0);
}

TEST_F(RtEffectContainerTest, AnEffectWithoutATemplateShowsNothingAndIsSaidOncePerName) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fx->EffectOn("Fx_Missing", fx->tEffectNode), nullptr);
        fx->EffectOn("Fx_Unknown", Vec3{}, 1.0f);
    }
    Frame();
    EXPECT_EQ(Children(), 0);
    // Listed without its asset, or not listed at all: one line each, however often it plays.
    EXPECT_EQ(CountLogs(engine::LogType::Log, "no effect template Fx_Missing"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "no effect template Fx_Unknown"), 1);
}

TEST(RtBattleEffects, ABattleHandsItsContainerEachAttackAndSkillEffectWithItsTimeAndEachStatesEffectForItsLife) {
    RtHeadlessRunner run(FixtureTower5v5(42), FixtureConfig(), FixtureContent());
    EffectsSpy spy;
    FreeBattle::FreeBattleManager& m = *run.battle;
    m.FEffectMgr = &spy;
    for (int i = 0; i < 30 * 20; ++i) run.Step(1.0f / 30);
    std::map<std::string, float> lives;
    for (const auto& [name, life] : spy.played) lives[name] = life;
    // The fixture's effects play for their own times (the particle speed is 1).
    ASSERT_TRUE(lives.count("rt_slash_1")) << spy.played.size();
    EXPECT_FLOAT_EQ(lives["rt_slash_1"], run.content.effects.at("rt_slash_1"));
    ASSERT_TRUE(lives.count("rt_skill_fx"));
    EXPECT_FLOAT_EQ(lives["rt_skill_fx"], run.content.effects.at("rt_skill_fx"));

    // A state with an effect of its own shows it while it lasts; one without shows nothing.
    CBody* unit = m.FCharMgr.MyTeamCharacterList.front();
    auto marked = FixtureAbState(9901, 0, 0, 26, 0, 30);
    marked->data.AbActionName = "Fx_Ab_Guard";
    const size_t before = spy.states.size();
    unit->AddAbstateResult(marked, 0, unit, MyTeamIndex, nullptr);
    unit->AddAbstateResult(FixtureAbState(9902, 0, 0, 24, 0, 30), 100, unit, MyTeamIndex, nullptr);
    ASSERT_EQ(spy.states.size(), before + 1);
    const auto state = unit->buff.GetAbState(26);
    ASSERT_TRUE(state);
    EXPECT_EQ(spy.states[state->OriginID()], "Fx_Ab_Guard");
    const size_t offBefore = spy.off.size();
    unit->buff.RemoveAbstateByAddOption(24);
    EXPECT_EQ(spy.off.size(), offBefore);
    unit->buff.RemoveAbstateByAddOption(26);
    ASSERT_EQ(spy.off.size(), offBefore + 1);
    EXPECT_EQ(spy.off.back(), state->OriginID());
}

namespace {

// An effect player whose entries each show a plain hit object on the step's targets.
void PlayerTemplate(const std::string& name, std::vector<std::pair<float, float>> entries,
                    EUtil::EffectAttach attach = EUtil::EffectAttach::Target_Unit, const std::string& hit = "Fx_Hit") {
    RtEffectContainerTest::Template(name, [entries, attach, hit](engine::GameObject& go) {
        auto* player = go.AddComponent<EffectCom>();
        for (const auto& [start, duration] : entries) {
            EffectComSub sub;
            sub.EffectName = hit;
            sub.eAttach = attach;
            sub.StartTime = start;
            sub.DurationTime = duration;
            player->SubEffectList.push_back(sub);
        }
    });
}

SkillAbStateGroupData StepRow(int32_t seq, int32_t state, const std::string& action, int32_t entry) {
    SkillAbStateGroupData row = FixtureRow(seq, state, 8, 6, action);  // the select unit itself
    row.UseActionNameNum = entry;
    return row;
}

struct PlayerRig {
    PlayerRig() : run(FixtureTower5v5(42), FixtureConfig(), FixtureContent()) {
        run.Step(1.0f / 30);
    }
    FreeBattle::FreeBattleManager& m() { return *run.battle; }
    CBody* target() { return m().FCharMgr.OtherTeamCharacterList.front(); }
    // withUser false: a group fired with no using unit, as a trap's or a counter's is.
    void Fire(std::vector<SkillAbStateGroupData> rows, bool withUser = true) {
        for (const auto& r : rows)
            if (!r.UseActionName.empty()) run.content.effects[r.UseActionName] = 0.3f;
        auto group = FixtureGroup(881, std::move(rows),
                                  {FixtureAbState(881001, 19, 100), FixtureAbState(881002, 19, 30),
                                   FixtureAbState(881003, 19, 7)});
        m().FSkillMgr.UseSkillGroup(
            m().FSkillMgr.MakeRequest(group, MyTeamIndex, target(),
                                      withUser ? m().FCharMgr.MyTeamCharacterList.front() : nullptr));
    }
    RtHeadlessRunner run;
};

}  // namespace

TEST_F(RtEffectContainerTest, ASkillStepsPlayerHitsItsTargetOnceAtItsStartAndTheNextStepFollowsItsEnd) {
    PlayerRig rig;  // its content load comes before the templates
    Template("Fx_Hit", [](engine::GameObject&) {});
    PlayerTemplate("Fx_Player", {{0.1f, 0.2f}});
    PlayerTemplate("Fx_Proj", {{0.0f, 0.1f}});
    rig.m().FEffectMgr = fx;
    qoPlaySound* sound = Hud();
    CBody* t = rig.target();
    const int64_t hp = t->stat.HP();
    // The second row rides on the first step; the third is a step of its own.
    rig.Fire({StepRow(1, 881001, "Fx_Player", 1), StepRow(2, 881002, "", 0), StepRow(3, 881003, "Fx_Proj", 1)});
    EffectCom* step = fx->GetEffectCom("Fx_Player");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->eData.tSound.get(), sound) << "its sounds play through the HUD's player";
    EXPECT_TRUE(step->isBmode);
    ASSERT_EQ(step->VisibleEffectList.size(), 1u) << "one instance per target";
    EXPECT_EQ(fx->GetEffectCom("Fx_Proj"), nullptr);

    step->Advance(0.05f);
    EXPECT_EQ(t->stat.HP(), hp) << "nothing lands before the instance starts";
    step->Advance(0.06f);
    EXPECT_EQ(t->stat.HP(), hp - 130) << "the hit, then the row riding on it";
    step->Advance(0.1f);
    EXPECT_EQ(t->stat.HP(), hp - 130);
    EXPECT_EQ(fx->GetEffectCom("Fx_Proj"), nullptr) << "the next step waits for the play's end";
    step->Advance(0.1f);
    EffectCom* next = fx->GetEffectCom("Fx_Proj");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(t->stat.HP(), hp - 130) << "each hit lands once";
    next->Advance(0.2f);
    EXPECT_EQ(t->stat.HP(), hp - 137);
}

TEST_F(RtEffectContainerTest, AStepFiredWithNoUsingUnitPlaysItsEffectAtItsTarget) {
    PlayerRig rig;
    Template("Fx_Hit", [](engine::GameObject&) {});
    PlayerTemplate("Fx_Player", {{0.1f, 0.2f}});
    rig.m().FEffectMgr = fx;
    CBody* t = rig.target();
    const int64_t hp = t->stat.HP();
    rig.Fire({StepRow(1, 881001, "Fx_Player", 1)}, false);
    EffectCom* step = fx->GetEffectCom("Fx_Player");
    ASSERT_NE(step, nullptr) << "the step's effect plays, not just its rows";
    const engine::Vector3 at = step->transform()->position();
    EXPECT_FLOAT_EQ(at.x, t->pos.x);
    EXPECT_FLOAT_EQ(at.z, t->pos.z);
    step->Advance(0.11f);
    EXPECT_EQ(t->stat.HP(), hp - 100) << "its hit lands at the effect's time";
}

// A state's effect with a player of its own plays when the state comes and keeps what it shows
// past its play's end; the state's end takes the instances with the object.
TEST_F(RtEffectContainerTest, AStatesEffectPlayerPlaysAndKeepsItsInstancesUntilTheStateGoes) {
    Template("Fx_Hit", [](engine::GameObject&) {});
    PlayerTemplate("Fx_C", {{0.0f, 0.2f}}, EUtil::EffectAttach::Behavior_Unit);
    qoPlaySound* sound = Hud();
    fx->StateEffectOn(9, 1, "Fx_C", Vec3{1, 0, 1});
    EffectCom* play = fx->GetEffectCom("Fx_C");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->eData.tSound.get(), sound);
    EXPECT_TRUE(play->isFire);
    play->Advance(0.5f);
    ASSERT_EQ(play->VisibleEffectList.size(), 1u);
    const engine::Ref<engine::GameObject> shown = play->VisibleEffectList[0].Effect;
    ASSERT_NE(shown.get(), nullptr);
    Frame();
    EXPECT_EQ(fx->GetEffectCom("Fx_C"), play) << "the play's end does not take it";
    EXPECT_NE(shown.get(), nullptr);
    fx->StateEffectOff(9);
    Frame();
    EXPECT_EQ(fx->GetEffectCom("Fx_C"), nullptr);
    EXPECT_EQ(shown.get(), nullptr);
}

TEST_F(RtEffectContainerTest, RowsTiedToNoEntryApplyOnceAndAPlayThatShowsNothingStillLandsItsStep) {
    PlayerRig rig;
    Template("Fx_Hit", [](engine::GameObject&) {});
    CBody* t = rig.target();
    const int64_t hp = t->stat.HP();
    // Two instances at set spots: rows tied to no entry apply at the first end, not again.
    PlayerTemplate("Fx_B", {{0.0f, 0.1f}, {0.0f, 0.2f}}, EUtil::EffectAttach::Position);
    rig.m().FEffectMgr = fx;
    rig.Fire({StepRow(1, 881001, "Fx_B", 0)});
    EffectCom* play = fx->GetEffectCom("Fx_B");
    ASSERT_NE(play, nullptr);
    play->Advance(0.05f);
    EXPECT_EQ(t->stat.HP(), hp);
    play->Advance(0.1f);
    EXPECT_EQ(t->stat.HP(), hp - 100);
    play->Advance(0.1f);
    EXPECT_EQ(t->stat.HP(), hp - 100) << "the second instance's end applies nothing again";

    // Plays with no instance on the target: none at all (rows tied to no entry on a target
    // attach), or an instance whose own effect has no template. Each still lands once.
    struct Case {
        const char* name;
        int32_t entry;
        const char* hit;
    } cases[] = {{"Fx_C", 0, "Fx_Hit"}, {"Fx_A", 1, "Fx_Missing"}};
    int64_t expected = hp - 100;
    for (const Case& c : cases) {
        PlayerTemplate(c.name, {{0.0f, 0.1f}}, EUtil::EffectAttach::Target_Unit, c.hit);
        rig.Fire({StepRow(1, 881003, c.name, c.entry)});
        expected -= 7;
        if (EffectCom* p = fx->GetEffectCom(c.name)) p->Advance(0.5f);
        EXPECT_EQ(t->stat.HP(), expected) << c.name;
    }
}

TEST_F(RtEffectContainerTest, EffectsWithoutAPlayerKeepTheBattleAsHeadless) {
    // The fixture's skill effects have no template in the scene: each step keeps its own time,
    // so the battle is the same as with no scene at all.
    RtHeadlessRunner headless(FixtureTower5v5(42), FixtureConfig(), FixtureContent());
    RtHeadlessRunner scene(FixtureTower5v5(42), FixtureConfig(), FixtureContent());
    scene.battle->FEffectMgr = fx;
    for (int i = 0; i < 30 * 20; ++i) {
        headless.Step(1.0f / 30);
        scene.Step(1.0f / 30);
    }
    EXPECT_EQ(scene.Hash(), headless.Hash());
}

TEST_F(RtEffectContainerTest, AnAwayScopeRowLandsOnThePlayersUnitsItsVolumeMissedWhenTheInstanceEnds) {
    // An enemy's breath: one instance on the breathing unit with a volume; the row (a lasting
    // mark) lands on the player's units that were not inside it. A volume that plays as a
    // trigger only (box or sphere) ends without its end call, so nobody is marked; without any
    // effect player (the timed path) the row's condition finds nobody either.
    using EUtil::UseColliderType;
    constexpr int32_t kMark = 26;
    struct Case {
        const char* name;
        bool player;
        UseColliderType volume;
        bool lands;
    } cases[] = {{"Fx_A", true, UseColliderType::Box_NoStartCollider, true},
                 {"Fx_B", true, UseColliderType::Box, false},
                 {"Fx_C", true, UseColliderType::Sphere, false},
                 {"Fx_Missing", false, UseColliderType::None, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerRig rig;
        Template("Fx_Hit", [](engine::GameObject&) {});
        if (c.player)
            Template(c.name, [volume = c.volume](engine::GameObject& go) {
                auto* player = go.AddComponent<EffectCom>();
                EffectComSub sub;
                sub.EffectName = "Fx_Hit";
                sub.eAttach = EUtil::EffectAttach::Target_Unit;
                sub.eUserColType = volume;
                sub.StartTime = 0.1f;
                sub.DurationTime = 0.3f;
                player->SubEffectList.push_back(sub);
            });
        rig.m().FEffectMgr = fx;
        FreeBattle::FreeBattleManager& m = rig.m();
        CBody* breather = m.FCharMgr.OtherTeamCharacterList.front();
        SkillAbStateGroupData row = FixtureRow(1, 882001, 1, 16, c.name);  // the enemies, from the volume
        row.UseActionNameNum = 1;
        row.AddAbStateCon = static_cast<decltype(row.AddAbStateCon)>(1001);
        row.ColliderType = c.volume;  // the row that owns the volume gives its kind
        rig.run.content.effects[c.name] = 0.5f;
        auto group = FixtureGroup(882, {row}, {FixtureAbState(882001, 0, 0, kMark, 1, 30)});
        m.FSkillMgr.UseSkillGroup(m.FSkillMgr.MakeRequest(group, EnemyTeamIndex, breather, breather));

        // Two of the player's units stand in the volume (one of them twice); a node without a
        // unit is passed over.
        const std::vector<CBody*> mine = m.FCharMgr.MyTeamCharacterList;
        ASSERT_GE(mine.size(), 4u);
        std::vector<engine::Ref<engine::Transform>> inside;
        for (CBody* u : {mine[1], mine[3], mine[1]}) {
            engine::Transform* node = engine::GameObject::Create("unit")->transform();
            node->gameObject()->AddComponent<FreeBattle::CBodyObject>()->body = u;
            inside.emplace_back(node);
        }
        inside.emplace_back(engine::GameObject::Create("rock")->transform());
        const auto marked = [&] {
            std::vector<CBody*> out;
            for (CBody* u : m.FCharMgr.GetTotalActiveUnit())
                if (u->buff.GetAbState(kMark)) out.push_back(u);
            return out;
        };
        if (EffectCom* play = fx->GetEffectCom(c.name)) {
            ASSERT_NE(dynamic_cast<RtEffectStep*>(play->EffectDataRT.get()), nullptr);
            play->Advance(0.2f);
            play->HitProcess(inside, 0);
            play->HitProcess(inside, 0);
            play->Advance(0.1f);
            EXPECT_TRUE(marked().empty()) << "nothing lands before the instance ends";
            play->Advance(0.3f);
            EXPECT_FALSE(play->isFire);
        } else {
            ASSERT_FALSE(c.player);
            for (int i = 0; i < 30; ++i) rig.run.Step(1.0f / 30);
        }
        std::vector<CBody*> expected;
        if (c.lands)
            for (CBody* u : mine)
                if (u != mine[1] && u != mine[3] && !u->IsDie()) expected.push_back(u);
        EXPECT_EQ(marked(), expected);
    }
}

TEST_F(RtEffectContainerTest, AnEntryWithAVolumeLeavesItsScopeAndTimeForTheRowsThatFollow) {
    // A strike on every enemy whose entry carries a volume, and a row riding on it that hits the
    // previous scope: that row finds the strike's targets only when the volume left them.
    using EUtil::UseColliderType;
    struct Case {
        const char* name;
        UseColliderType volume;
    } cases[] = {{"Fx_A", UseColliderType::Box_NoStartCollider}, {"Fx_B", UseColliderType::None}};
    for (const Case& c : cases) {
        const UseColliderType volume = c.volume;
        const bool scoped = volume != UseColliderType::None;
        SCOPED_TRACE(scoped ? "with a volume" : "without");
        PlayerRig rig;
        Template("Fx_Hit", [](engine::GameObject&) {});
        Template(c.name, [volume](engine::GameObject& go) {
            auto* player = go.AddComponent<EffectCom>();
            EffectComSub sub;
            sub.EffectName = "Fx_Hit";
            sub.eAttach = EUtil::EffectAttach::Target_Unit;
            sub.eUserColType = volume;
            sub.StartTime = 0.1f;
            sub.DurationTime = 0.3f;
            player->SubEffectList.push_back(sub);
        });
        rig.m().FEffectMgr = fx;
        FreeBattle::FreeBattleManager& m = rig.m();
        const std::vector<CBody*> theirs = m.FCharMgr.OtherTeamCharacterList;
        std::vector<int64_t> hp;
        for (CBody* u : theirs) hp.push_back(u->stat.HP());
        SkillAbStateGroupData strike = FixtureRow(1, 881001, 1, 6, c.name);  // every opponent of the user
        strike.UseActionNameNum = 1;
        // The row that owns the volume sizes it and scales the action.
        strike.ColliderType = volume;
        strike.RangeRT_X = 3, strike.RangeRT_Y = 4, strike.RangeRT_Z = 5;
        strike.UseActionScaleRT = 2;
        SkillAbStateGroupData after = FixtureRow(2, 881003, 1, 15);  // the previous scope
        rig.run.content.effects[c.name] = 0.5f;
        auto group = FixtureGroup(881, {strike, after}, {FixtureAbState(881001, 19, 100), FixtureAbState(881003, 19, 7)});
        CBody* user = m.FCharMgr.MyTeamCharacterList.front();
        RtRequest request = m.FSkillMgr.MakeRequest(group, MyTeamIndex, user, user);
        request->Add.reset();  // the volume makes the record when the request has none
        m.FSkillMgr.UseSkillGroup(request);
        EffectCom* play = fx->GetEffectCom(c.name);
        ASSERT_NE(play, nullptr);
        ASSERT_EQ(play->VisibleEffectList.size(), theirs.size());
        engine::GameObject* instance = play->VisibleEffectList[0].Effect.get();
        ASSERT_NE(instance, nullptr);
        EXPECT_EQ(instance->transform()->parent(), fx->tEffectComs) << "the manager holds the instances";
        EXPECT_FLOAT_EQ(instance->transform()->localScale().x, scoped ? 2.0f : 1.0f);
        if (scoped) {
            auto* box = instance->GetComponent<engine::BoxCollider>();
            ASSERT_NE(box, nullptr);
            EXPECT_FLOAT_EQ(box->size.y, 4.0f);
        }
        if (scoped) {
            ASSERT_TRUE(request->Add);
            std::vector<CBody*> scope = request->Add->ScopeUnit, expected = theirs;
            std::sort(scope.begin(), scope.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(scope, expected);
            EXPECT_FLOAT_EQ(request->Add->EffectTime, 0.3f);
        }
        play->Advance(0.5f);
        for (size_t i = 0; i < theirs.size(); ++i)
            EXPECT_EQ(theirs[i]->stat.HP(), hp[i] - (scoped ? 107 : 100)) << "enemy " << i;
    }
}

TEST_F(RtEffectContainerTest, AttackEffectsWithAPlayerPlayTheirEntriesAndLeaveTheBattleAsHeadless) {
    // The fixture units' attack effects as the sample bundles carry them: an effect player with
    // one entry each. They play and go in the scene while the battle keeps its own time.
    std::string json = "{";
    for (const std::string& name : kActions) json += "\"" + name + ".prefab\": \"action\\\\" + name + ".prefab\",";
    const std::vector<std::string> attacks = {"rt_slash_1", "rt_shot_1"};
    for (const std::string& name : attacks) {
        json += "\"" + name + ".prefab\": \"action\\\\" + name + ".prefab\",";
        GameAsset a;
        a.kind = GameAsset::Kind::Template;
        a.name = name;
        a.templateName = "test_fx/" + name;
        store_.AddBundleAsset("action", name + ".prefab", a);
        Template(name, [](engine::GameObject& go) {
            auto* player = go.AddComponent<EffectCom>();
            EffectComSub sub;
            sub.EffectName = "Fx_Hit";
            sub.eAttach = EUtil::EffectAttach::Behavior_Unit;
            sub.DurationTime = 0.1f;
            player->SubEffectList.push_back(sub);
        });
    }
    json.back() = '}';
    ResourceDataBase::I().ResourcesDataTable(SocketJSONObject::Create(json));
    store_.Install();

    RtHeadlessRunner headless(FixtureTower5v5(42), FixtureConfig(), FixtureContent());
    RtHeadlessRunner scene(FixtureTower5v5(42), FixtureConfig(), FixtureContent());
    scene.battle->FEffectMgr = fx;
    const int32_t before = FreeBattleEffectManager::Plays();
    for (int i = 0; i < 30 * 20; ++i) {
        headless.Step(1.0f / 30);
        scene.Step(1.0f / 30);
        Frame(1.0 / 30);
    }
    EXPECT_EQ(scene.Hash(), headless.Hash());
    EXPECT_GT(FreeBattleEffectManager::Plays(), before);
    // Every play but the latest few has ended and taken its object with it.
    int32_t playing = 0;
    for (int32_t i = 0; i < fx->tEffectNode->childCount(); ++i)
        if (EffectCom* p = fx->tEffectNode->GetChild(i)->gameObject()->GetComponent<EffectCom>()) playing += p->isFire;
    EXPECT_LE(playing, static_cast<int32_t>(attacks.size()) * 5);
    EXPECT_EQ(Children(), playing);
}

namespace {
// Where each effect was placed, and the sounds played.
struct PlacedSpy : RtEffects {
    std::vector<std::pair<std::string, Vec3>> placed;
    std::vector<std::string> sounds;
    void EffectOn(const std::string& name, const Vec3& at, float) override { placed.emplace_back(name, at); }
    void SoundOn(const std::string& name) override { sounds.push_back(name); }
};
}  // namespace

TEST(RtBattleEffects, TheTowerTutorialsUnitsAppearInTheirEntryEffectHalfASecondAfterTheyWereMade) {
    RtDescriptor d = FixtureTower5v5(3);
    d.towerTutorial = true;
    RtHeadlessRunner run(std::move(d), FixtureConfig(), FixtureContent());
    PlacedSpy spy;
    run.battle->FEffectMgr = &spy;
    const auto spawns = [&] {
        std::vector<Vec3> at;
        for (const auto& [name, pos] : spy.placed)
            if (name == FreeBattleCharManager::kSpawnEffect) at.push_back(pos);
        return at;
    };
    for (int i = 0; i < 14; ++i) run.Step(1.0f / 30);  // 0.47 s
    EXPECT_TRUE(spawns().empty());
    EXPECT_TRUE(spy.sounds.empty());
    for (int i = 0; i < 2; ++i) run.Step(1.0f / 30);
    const FreeBattleCharManager& roster = run.battle->FCharMgr;
    std::vector<Vec3> expected;
    for (const CBody* b : roster.MyTeamCharacterList) expected.push_back(b->pos);
    for (const CBody* b : roster.OtherTeamCharacterList) expected.push_back(b->pos);
    ASSERT_EQ(expected.size(), 10u);
    const std::vector<Vec3> got = spawns();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_FLOAT_EQ(got[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(got[i].z, expected[i].z) << i;
    }
    EXPECT_EQ(spy.sounds, std::vector<std::string>{FreeBattleCharManager::kEntrySound});
    // Once only, and not in a battle that is no tutorial.
    for (int i = 0; i < 60; ++i) run.Step(1.0f / 30);
    EXPECT_EQ(spawns().size(), 10u);
    RtHeadlessRunner plain(FixtureTower5v5(3), FixtureConfig(), FixtureContent());
    PlacedSpy quiet;
    plain.battle->FEffectMgr = &quiet;
    for (int i = 0; i < 30; ++i) plain.Step(1.0f / 30);
    EXPECT_TRUE(quiet.sounds.empty());
    for (const auto& [name, pos] : quiet.placed) EXPECT_NE(name, FreeBattleCharManager::kSpawnEffect);
}

// The warm-up of a skill's actions: each named step's action is made once with its sub-effects
// and dropped at once; the normal attack's actions carry "_1"; unnamed steps load nothing.
namespace {
// Counts the warm-up's objects still alive.
struct Alive : engine::MonoBehaviour {
    std::shared_ptr<int> count;
    ~Alive() override {
        if (count) --*count;
    }
};
}  // namespace

TEST_F(RtEffectContainerTest, TheWarmUpMakesEachStepsActionOnceAndKeepsNone) {
    auto made = std::make_shared<std::map<std::string, int>>();
    auto alive = std::make_shared<int>(0);
    for (const std::string name : {"Fx_A", "Fx_A_1", "Fx_B", "Fx_C"})
        Template(name, [made, alive, name](engine::GameObject& go) {
            ++(*made)[name];
            ++*alive;
            go.AddComponent<Alive>()->count = alive;
            // The step's action plays a sub-effect of its own.
            if (name != "Fx_A" && name != "Fx_A_1") return;
            EffectComSub sub;
            sub.EffectName = "Fx_C";
            go.AddComponent<EffectCom>()->SubEffectList.push_back(sub);
        });
    CommonModel::SkillCommonData skill;
    skill.groupCommonData = std::make_shared<CommonModel::AbStateGroupCommonData>(0, 1, 1);
    SkillAbStateGroupData a, unnamed, b;
    a.UseActionName = "Fx_A";
    b.UseActionName = "Fx_B";
    skill.groupCommonData->data = std::vector<SkillAbStateGroupData>{a, unnamed, b};

    CFunc::InitPlayTryMemorySkillAction(skill);
    EXPECT_EQ(*made, (std::map<std::string, int>{{"Fx_A", 1}, {"Fx_B", 1}, {"Fx_C", 1}}));
    CFunc::InitPlayTryMemoryAttackAction(skill);
    EXPECT_EQ((*made)["Fx_A_1"], 1);
    EXPECT_EQ((*made)["Fx_C"], 2) << "the attack's action preloads its sub-effect too";
    EXPECT_EQ((*made)["Fx_A"], 1);
    EXPECT_EQ(*alive, 0) << "nothing of the warm-up stays";

    CommonModel::SkillCommonData bare;
    CFunc::InitPlayTryMemorySkillAction(bare);  // no steps: nothing to load
}

namespace {
struct WarmUpSpy : RtEffects {
    std::vector<std::pair<std::string, bool>> warmed;  // first step's action, attack
    void WarmUpActions(const CommonModel::SkillCommonData& skill, bool attack) override {
        const auto& rows = skill.GroupData() ? skill.GroupData()->data : std::nullopt;
        warmed.emplace_back(rows && !rows->empty() ? rows->front().UseActionName : std::string(), attack);
    }
};
}  // namespace

// The battle warms every unit's attack, then its unit skill, in deck order, once, as it makes them.
TEST(RtBattleEffects, EachUnitsAttackAndUnitSkillAreWarmedOnceInDeckOrder) {
    RtDescriptor d = FixtureTower5v5(4);
    d.units[0]->MetaData.nSkill = 9101;
    RtHeadlessRunner run(std::move(d), FixtureConfig(), FixtureContent());
    WarmUpSpy spy;
    run.battle->FEffectMgr = &spy;
    for (int i = 0; i < 30; ++i) run.Step(1.0f / 30);
    const auto& units = run.battle->descriptor.units;
    ASSERT_EQ(spy.warmed.size(), units.size() + 1);
    const auto skillRows = run.content.Skill(9101, 0, 0, 0, ::GameMode::InfinityTower)->GroupData()->data;
    ASSERT_TRUE(skillRows && !skillRows->empty());
    EXPECT_EQ(spy.warmed[0], std::make_pair(units[0]->Attack->GroupData()->data->front().UseActionName, true));
    EXPECT_EQ(spy.warmed[1], std::make_pair(skillRows->front().UseActionName, false));
    for (size_t i = 1; i < units.size(); ++i)
        EXPECT_EQ(spy.warmed[i + 1], std::make_pair(units[i]->Attack->GroupData()->data->front().UseActionName, true)) << i;
}
