/*
 * Drives the lobby's CharBody characters through walking, attacking, dying and tap reactions, and
 * checks how animation events reach them. Each character shares one FakeLobby, which supplies
 * settings such as speed and hit count and counts the calls it gets back. Tests run a frame after
 * creating their objects and then step 0.02 s at a time. CharAnimEvent sits on a model below the
 * character and passes its events up; on a unit without a CharBody it calls the turn battle's hook
 * instead.
 */
#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "battle/realtime/unit/CharAnimEvent.h"
#include "presentation/CharBody.h"
#include "presentation/WeaponTrail.h"

namespace lobby_characters_test {

namespace {

using engine::Vector3;
using State = EUtil::ECharState;

// Counts what the characters ask of the lobby, and checks on the way that shown damage lies from
// damageMin up to, but not including, damageMax.
class FakeLobby : public LobbySkirmish {
public:
    bool balloon = false;
    int damages = 0, newMobs = 0, updates = 0, hitEffects = 0;
    bool balloonShowing() override { return balloon; }
    void ShowDamage(CharBody&, int32_t value) override {
        EXPECT_GE(value, damageMin);
        EXPECT_LT(value, damageMax);
        ++damages;
    }
    void Sp_NewMob() override { ++newMobs; }
    void UpdateLobbyBattle() override { ++updates; }
    // Builds the effect with its AttackAction child switched off, leaving the child for the caller
    // to turn on.
    engine::GameObject* MakeHitEffect() override {
        ++hitEffects;
        auto* fx = engine::GameObject::Create("TokenAttack_Lobby");
        engine::GameObject::Create("AttackAction", fx->transform())->SetActive(false);
        return fx;
    }
};

class LobbyCharactersTest : public PresentationTest {
protected:
    // The attack range of 1 decides where a walk stops: a hero heading for a monster at x = 4
    // halts at x = 3.
    CharBody* Character(const char* name, bool player, Vector3 at) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->set_position(at);
        go->AddComponent<engine::CharacterController>();
        auto* body = go->AddComponent<CharBody>();
        body->isPlayer = player;
        body->lobby = lobby;
        body->cName = name;
        auto* radius = engine::GameObject::Create("radius", go->transform());
        body->cR = radius->AddComponent<CAttackRadius>();
        body->cR->_attackRange = 1.0f;
        return body;
    }
    std::shared_ptr<FakeLobby> lobby = std::make_shared<FakeLobby>();
};

TEST_F(LobbyCharactersTest, ACharacterWalksToItsTargetAndAttacksInRange) {
    CharBody* hero = Character("hero", true, {0, 0, 0});
    CharBody* mob = Character("mob", false, {4, 0, 0});
    lobby->CharSpeed = 2;
    Frame();
    // A zero direction gives a zero move, so a standing character is not dragged down by gravity.
    EXPECT_EQ(hero->MoveMotor(Vector3::zero(), 2, 0.02f, false), Vector3::zero());  // standing: no pull
    hero->AttackTargetTransform = mob->transform();
    hero->SetMoveTargetTransform(mob->transform());
    EXPECT_EQ(hero->CharAssetState, State::Move);
    EXPECT_EQ(hero->currentAniName, "hero_go");
    RunFrames(40);  // 0.8 s at 2 units a second
    EXPECT_NEAR(hero->transform()->position().x, 1.6f, 0.05f);
    // 80 frames would carry the hero 3.2 units; it stops at 3.0 because the monster is then within
    // range.
    RunFrames(40);
    EXPECT_EQ(hero->CharAssetState, State::Attack);
    EXPECT_NEAR(hero->transform()->position().x, 3.0f, 0.05f);
    EXPECT_EQ(hero->_moveDirection, Vector3::zero());
    hero->AttackTargetTransform.reset();
    Frame();
    EXPECT_EQ(hero->CharAssetState, State::Stand);
    // A walk point is reached within 0.1 and enters Attack too.
    hero->_wordMoveTarget = {3, 0, 1};
    RunFrames(40);
    EXPECT_EQ(hero->_wordMoveTarget, Vector3::zero());
    EXPECT_EQ(hero->CharAssetState, State::Stand);  // Attack, then no target: Stand
}

TEST_F(LobbyCharactersTest, OnlyTheHitThatReachesTheCountKillsAMonster) {
    CharBody* hero = Character("hero", true, {0, 0, 0});
    CharBody* mob = Character("mob", false, {1, 0, 0});
    Frame();
    // Hits on the player are not counted, nor are hits on a monster while the balloon shows.
    hero->SetHitCount();
    EXPECT_EQ(hero->nHitDieCount, 0);
    lobby->balloon = true;
    mob->SetHitCount();
    EXPECT_EQ(mob->nHitDieCount, 0);
    lobby->balloon = false;
    for (int i = 0; i < 5; ++i) mob->SetHitCount();
    EXPECT_TRUE(mob->isDie);
    EXPECT_EQ(mob->CharAssetState, State::Die);
    EXPECT_EQ(lobby->newMobs, 1);
    EXPECT_EQ(mob->nHitDieCount, 5);
    // The new monster is requested at the moment of death, the lobby update only later: it has
    // come once 95 frames (1.9 s) have passed.
    EXPECT_EQ(lobby->updates, 0);
    RunFrames(95);
    EXPECT_EQ(lobby->updates, 1);

    // The first hit already takes the counter to 1, past the 0 asked for. The monster survives
    // because death needs the count to be met exactly, not exceeded.
    lobby->HitCount = 0;
    CharBody* tough = Character("tough", false, {2, 0, 0});
    Frame();
    for (int i = 0; i < 4; ++i) tough->SetHitCount();
    EXPECT_FALSE(tough->isDie);
}

TEST_F(LobbyCharactersTest, ATapReactionEndsAfterItsLengthAndASecondTapRestartsIt) {
    CharBody* hero = Character("hero", true, {0, 0, 0});
    Frame();
    hero->transform()->set_localScale({1.7f, 1.7f, 1.7f});
    hero->SetANi(State::Victory, 1.0f);
    RunFrames(40);
    hero->SetANi(State::Victory, 1.0f);
    // 1.6 s after the first tap but 0.8 s after the second, so the 1 s reaction still runs.
    // Another 15 frames bring it to 1.1 s and it ends.
    RunFrames(40);
    EXPECT_EQ(hero->CharAssetState, State::Victory);
    RunFrames(15);
    EXPECT_EQ(hero->CharAssetState, State::Stand);
    // Ending the reaction also puts the scale back to one, whatever it was when the tap came.
    EXPECT_EQ(hero->transform()->localScale(), Vector3::one());
}

TEST_F(LobbyCharactersTest, TheAttackRadiusEngagesAMonsterThatStaysInside) {
    CharBody* hero = Character("hero", true, {0, 0, 0});
    hero->cR->gameObject()->AddComponent<engine::SphereCollider>()->radius = 3;
    hero->cR->gameObject()->GetComponent<engine::SphereCollider>()->isTrigger = true;
    hero->gameObject()->AddComponent<engine::Rigidbody>()->isKinematic = true;
    // At 2 units the monster is inside the trigger radius of 3 but outside the attack range of 1,
    // so the hero takes it as its target and moves instead of attacking.
    CharBody* mob = Character("mob", false, {2, 0, 0});
    mob->gameObject()->AddComponent<engine::BoxCollider>();
    Frame();
    Frame();
    EXPECT_EQ(hero->AttackTargetTransform.get(), mob->transform());
    EXPECT_EQ(hero->AttackTargetName, "mob");
    EXPECT_EQ(hero->CharAssetState, State::Move);
}

TEST_F(LobbyCharactersTest, AnimationEventsReachTheLobbyCharacter) {
    CharBody* hero = Character("hero", true, {0, 0, 0});
    CharBody* mob = Character("mob", false, {1, 0, 0});
    auto* model = engine::GameObject::Create("model", hero->transform());
    auto* events = model->AddComponent<CharAnimEvent>();
    auto* mobModel = engine::GameObject::Create("model", mob->transform());
    auto* mobEvents = mobModel->AddComponent<CharAnimEvent>();
    Frame();
    hero->AttackTargetTransform = mob->transform();
    mob->AttackTargetTransform = hero->transform();
    // Sent by name, the way an animation clip reaches its receiver; the other events here are
    // called directly.
    model->SendMessage("OnHit");
    EXPECT_EQ(lobby->hitEffects, 1);
    EXPECT_EQ(mob->nHitDieCount, 1);
    mobEvents->OnHit();  // a monster's blow does nothing
    EXPECT_EQ(hero->nHitDieCount, 0);
    EXPECT_EQ(lobby->hitEffects, 1);
    // The target is still alive, so the hero goes on attacking. Once the target is marked dead,
    // the same event drops it and the hero stands.
    events->OnAttackEnd();
    EXPECT_EQ(hero->CharAssetState, State::Attack);
    mob->isDie = true;
    events->OnAttackEnd();
    EXPECT_EQ(hero->CharAssetState, State::Stand);
    EXPECT_FALSE(hero->AttackTargetTransform);

    // Two calls 0.2 s apart yield a single end: none by 0.6 s after the first call, one by 0.72 s.
    events->SkillEndProcess();
    RunFrames(10);
    events->SkillEndProcess();
    RunFrames(20);
    EXPECT_EQ(events->skillEnds, 0);
    RunFrames(6);
    EXPECT_EQ(events->skillEnds, 1);
}

// The unit has no CharBody, so OnHit goes to onTurnHit. The trail is ended first so that the
// emission seen later comes from OnTrailStart.
TEST_F(LobbyCharactersTest, TurnBattleBlowsAndTrailsGoToTheirOwners) {
    auto* unit = engine::GameObject::Create("unit");
    auto* model = engine::GameObject::Create("model", unit->transform());
    auto* events = model->AddComponent<CharAnimEvent>();
    int hits = 0;
    events->onTurnHit = [&] { ++hits; };
    auto* blade = engine::GameObject::Create("blade");
    auto* trail = blade->AddComponent<WeaponTrail>();
    events->Right_Trail = trail;
    Frame();
    trail->End();
    events->OnHit();
    EXPECT_EQ(hits, 1);
    events->OnTrailStart();
    EXPECT_TRUE(trail->_emit);
    events->OnTrailEnd();
    EXPECT_FALSE(trail->_emit);
}

}  // namespace

namespace {

TEST_F(LobbyCharactersTest, GroundedMoversArePressedDownAndAPausedMoverIgnoresInput) {
    auto* ground = engine::GameObject::Create("ground");
    ground->set_layer(27);
    // One unit thick and centred at -0.5, so its top lies at y = 0: 1 below the first mover,
    // within the probe's reach, and 5 below the second, beyond it.
    ground->AddComponent<engine::BoxCollider>()->size = {10, 1, 10};
    ground->transform()->set_position({0, -0.5f, 0});
    auto* g = engine::GameObject::Create("g");
    g->transform()->set_position({0, 1, 0});
    auto* gravity = g->AddComponent<GroundGravity>();
    gravity->controller = g->AddComponent<engine::CharacterController>();
    Frame();
    EXPECT_LT(g->transform()->position().y, 1.0f);  // the probe finds the ground within 1.5
    auto* high = engine::GameObject::Create("high");
    high->transform()->set_position({0, 5, 0});
    auto* far = high->AddComponent<GroundGravity>();
    far->controller = high->AddComponent<engine::CharacterController>();
    Frame();
    EXPECT_FLOAT_EQ(high->transform()->position().y, 5.0f);  // nothing under it: it keeps its height

    auto* m = engine::GameObject::Create("m");
    m->AddComponent<engine::CharacterController>();
    auto* mover = m->AddComponent<CharMove>();
    mover->lobby = lobby;
    // The pause flag belongs to the lobby, so setting it there is enough to hold the mover still.
    lobby->paused = true;
    RunFrames(3);
    EXPECT_EQ(m->transform()->position(), Vector3::zero());
}

}  // namespace

}  // namespace lobby_characters_test
