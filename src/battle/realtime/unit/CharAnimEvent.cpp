/*
 * Passes a model's animation events on to whatever owns the model. Start looks up the parent
 * object and keeps its lobby character or real-time unit; later events act on those links, so an
 * event that arrives before Start finds neither. A blow tries the lobby character first, then the
 * turn battle's callback, then the real-time unit, while the end of an attack is split by scene.
 * The remaining unit events go straight to the real-time unit and do nothing without one, apart
 * from the skill end, which has its own delayed path.
 */
#include "battle/realtime/unit/CharAnimEvent.h"

#include "battle/realtime/frame/RtBattle.h"
#include "battle/realtime/unit/CBodyObject.h"

#include "core/HookRegistry.h"
#include "state/StageFlow.h"
#include "enums/SystemEnums.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "presentation/CharBody.h"
#include "presentation/Projectiles.h"
#include "presentation/WeaponTrail.h"

TOV_REGISTER_CALL(CharAnimEvent, OnHit);
TOV_REGISTER_CALL(CharAnimEvent, OnAttackEnd);
TOV_REGISTER_CALL(CharAnimEvent, OnHitEnd);
TOV_REGISTER_CALL(CharAnimEvent, SkillEndProcess);
TOV_REGISTER_CALL(CharAnimEvent, SkillEnd);
TOV_REGISTER_CALL(CharAnimEvent, OnSkillFireEnd);
TOV_REGISTER_CALL(CharAnimEvent, OnTrailStart);
TOV_REGISTER_CALL(CharAnimEvent, OnTrailEnd);
TOV_REGISTER_CALL(CharAnimEvent, OnEffectFire);
TOV_REGISTER_CALL(CharAnimEvent, OnSkillEnd);
TOV_REGISTER_CALL(CharAnimEvent, DebuffCantMoveOrder);
TOV_REGISTER_CALL(CharAnimEvent, MoveFinishOrder);
TOV_REGISTER_CALL(CharAnimEvent, OnStun);
TOV_REGISTER_CALL(CharAnimEvent, OnStunFinish);
TOV_REGISTER_CALL(CharAnimEvent, OnHitBackFinish);

namespace {

using State = EUtil::ECharState;

// Without a stage flow this gives None, so the scene tests below fail instead of reading a null
// stage.
EUtil::SceneType CurrentScene() {
    StageFlow* stage = StageFlow::Current();
    return stage ? stage->CurrentSceneType() : EUtil::SceneType::None;
}

bool InEffectTool() {
    return engine::SceneManager::GetActiveScene().name() == "EffectTool";
}

bool InLobby() {
    return CurrentScene() == EUtil::SceneType::Lobby;
}

void Show(engine::Transform* root, const char* child) {
    if (engine::Transform* c = root->Find(child)) c->gameObject()->SetActive(true);
}

}  // namespace

CharAnimEvent::CutSceneLinks& CharAnimEvent::cutSceneLinks() {
    // Built on the first call, so code that runs during static initialisation can set the links in
    // any order.
    static CutSceneLinks links;
    return links;
}

TOV_HOOK_STRUCT("CharAnimEvent::CutSceneLinks", CharAnimEvent::cutSceneLinks(), storyLastGroup, changeEffect);

void CharAnimEvent::OnEffectFire() {
    if (InEffectTool() || CurrentScene() != EUtil::SceneType::CutScene) return;
    const CutSceneLinks& links = cutSceneLinks();
    const std::optional<int32_t> group = links.storyLastGroup ? links.storyLastGroup() : std::nullopt;
    // An empty optional also differs from 6, so a missing link or story controller ends here too.
    if (group != 6) return;
    engine::GameObject* action = engine::GameObject::Find("CutScenAction");
    if (!action || !links.changeEffect) return;
    if (engine::GameObject* effect = links.changeEffect(action)) effect->SetActive(true);
}

void CharAnimEvent::Start() {
    tOwner = transform()->parent();
    if (engine::Transform* owner = tOwner.get()) {
        charBody = owner->gameObject()->GetComponent<CharBody>();
        // The unit is read once, so the parent's body must be set before Start runs or cBody be
        // assigned directly.
        if (auto* unit = owner->gameObject()->GetComponent<FreeBattle::CBodyObject>()) cBody = unit->body;
    }
}

int32_t& CharAnimEvent::RealTimeClipHits() {
    static int32_t n = 0;
    return n;
}

int32_t& CharAnimEvent::RealTimeSkillClipReleases() {
    static int32_t n = 0;
    return n;
}

// A model with a lobby character never reaches the battle branches, even when it has no target.
void CharAnimEvent::OnHit() {
    if (InEffectTool()) return;
    if (CharBody* body = charBody.get()) {
        // The lobby: only player characters deal blows.
        engine::Transform* target = body->AttackTargetTransform.get();
        if (!target || !body->isPlayer || !body->lobby) return;
        const bool ranged =
            body->AutoClass == EUtil::UnitJobType::Archer || body->AutoClass == EUtil::UnitJobType::Wizard;
        // A melee blow shows its effect and counts the hit at once; an archer or wizard sends a
        // missile, and the hit counts when that arrives.
        if (!ranged) {
            engine::GameObject* hit = body->lobby->MakeHitEffect();
            if (!hit) return;
            hit->transform()->set_position(target->position());
            hit->transform()->set_localScale(engine::Vector3::one());
            Show(hit->transform(), "AttackAction");
            Show(hit->transform(), "DamageAction");
            ActionBase::StartHitActions(hit, tOwner ? tOwner->gameObject() : gameObject(), target->gameObject());
            if (auto* victim = target->gameObject()->GetComponent<CharBody>()) victim->SetHitCount();
        } else if (engine::GameObject* shot = body->lobby->MakeMissile()) {
            shot->transform()->set_localScale(engine::Vector3::one());
            if (auto* m = shot->GetComponent<missile>()) {
                // Set before StartMissile so that no arrival is missed. The target is held as a
                // Ref and looked up again on arrival, because it may be gone by then.
                m->onHit = [victim =
                                engine::Ref<engine::GameObject>(target->gameObject())](engine::GameObject*) {
                    if (engine::GameObject* v = victim.get())
                        if (auto* b = v->GetComponent<CharBody>()) b->SetHitCount();
                };
                m->StartMissile(tOwner ? tOwner->gameObject() : gameObject(), target->gameObject());
            }
        }
        return;
    }
    if (onTurnHit) {
        onTurnHit();
        return;
    }
    // The real-time battle: a raid boss's blow releases its next unit-skill group; any other
    // unit's lands once per swing.
    FreeBattle::CBody* unit = cBody;
    if (!tOwner || !unit) return;
    if (unit->IsBoss()) {
        unit->skill.ActiveUnitSkillGroup();
        return;
    }
    // A swing whose blow has already been settled is ignored, so a clip with several hit events
    // does not land it again; the counter takes only blows that pass.
    if (unit->attackCheckType != FreeBattle::AttackCheck::NotYetHit) return;
    ++RealTimeClipHits();
    unit->OnHit();
}

// In the battle zone the unit decides what follows. Elsewhere the lobby character attacks again,
// chases its target or stands.
void CharAnimEvent::OnAttackEnd() {
    if (InEffectTool()) return;
    if (CurrentScene() == EUtil::SceneType::FreeBattleZone) {
        if (FreeBattle::CBody* unit = cBody) unit->OnAttackEnd();
        return;
    }
    CharBody* body = charBody.get();
    if (!body || !tOwner) return;
    engine::Transform* target = body->AttackTargetTransform.get();
    if (!target) {
        body->SetANi(State::Stand, 0);
        return;
    }
    // Only characters that are not the player's turn and chase; a player character goes straight
    // to the test of its target.
    if (!body->isPlayer) {
        body->SetFaceTarget(target->position());
        const engine::Vector3 d = target->position() - tOwner->position();
        const float range = body->cR ? body->cR->_attackRange : 0.5f;
        // Compares squares over x and z, so height does not count: with the default range 0.5, an
        // offset of 0.3 on both axes gives 0.18 against 0.25 and the attack goes on.
        if (d.x * d.x + d.z * d.z > range * range) {
            body->SetMoveTargetTransform(target);
            return;
        }
    }
    auto* victim = target->gameObject()->GetComponent<CharBody>();
    // A dead target is dropped by reference and by name, so the next attack end finds none. A
    // living one, or one without a CharBody, is attacked again.
    if (victim && victim->isDie) {
        body->SetANi(State::Stand, 0);
        body->AttackTargetTransform.reset();
        body->AttackTargetName.clear();
    } else {
        body->SetANi(State::Attack, 0);
    }
}

// Ends the skill after a short delay. OnSkillFireEnd leads here as well.
void CharAnimEvent::SkillEndProcess() {
    // A real-time unit's end waits on the battle's clock with its other timed calls.
    if (FreeBattle::CBody* unit = cBody) {
        unit->SkillEndProcess();
        return;
    }
    // An inactive object ends its skill directly instead of relying on a delayed call.
    if (!gameObject()->activeInHierarchy()) {
        SkillEnd();
        return;
    }
    // A repeated event replaces the pending call and restarts the half second, so SkillEnd runs
    // once and not once per event.
    CancelInvoke("SkillEnd");
    Invoke("SkillEnd", 0.5f);
}

void CharAnimEvent::SkillEnd() {
    // Counted even without a real-time unit, unlike the releases in OnSkillEnd.
    ++skillEnds;
    if (FreeBattle::CBody* unit = cBody) unit->SkillEnd();
}

void CharAnimEvent::OnSkillEnd() {
    if (FreeBattle::CBody* unit = cBody) {
        ++RealTimeSkillClipReleases();
        unit->OnSkillEnd();
    }
}

void CharAnimEvent::DebuffCantMoveOrder() {
    if (FreeBattle::CBody* unit = cBody) unit->DebuffCantMoveOrder();
}

void CharAnimEvent::MoveFinishOrder() {
    if (FreeBattle::CBody* unit = cBody) unit->MoveFinishOrder();
}

void CharAnimEvent::OnStun() {
    if (FreeBattle::CBody* unit = cBody) unit->OnStun();
}

void CharAnimEvent::OnStunFinish() {
    if (FreeBattle::CBody* unit = cBody) unit->OnStunFinish();
}

void CharAnimEvent::OnHitBackFinish() {
    if (FreeBattle::CBody* unit = cBody) unit->OnHitBackFinish();
}

// The lobby plays the same clips without weapon trails. Either hand may lack one, hence the null
// test.
void CharAnimEvent::OnTrailStart() {
    if (InLobby()) return;
    for (auto* t : {Left_Trail.get(), Right_Trail.get()})
        if (t) t->Reset();
}

void CharAnimEvent::OnTrailEnd() {
    if (InLobby()) return;
    for (auto* t : {Left_Trail.get(), Right_Trail.get()})
        if (t) t->End();
}
