// The real-time battle's effect container: the scene component that makes the battle's effects
// from their "action" templates under its node, and what a headless battle hands it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../presentation/PresentationTest.h"
#include "battle/realtime/frame/FreeBattleCameras.h"
#include "battle/realtime/frame/RtHeadlessRunner.h"
#include "engine/Log.h"
#include "presentation/EffectCom.h"

using namespace FreeBattle;

namespace {

class RtEffectContainerTest : public PresentationTest {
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
