// The lobby skirmish's token effects: the ranged characters' shot ("MissileObj_Lobby") and the
// hit every blow makes ("TokenAttack_Lobby"). The hit's attack half throws a spark from the
// attacker over the target, its damage half lifts a burst along a short arc, with sparks homing
// in on the target; the hit is gone after a second and a half.
#include <string>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "engine/ui/UITweener.h"
#include "presentation/Projectiles.h"

namespace {

using engine::GameObject;

engine::ParticleSystem* Sparks(GameObject& go, int32_t count, engine::Color color) {
    auto* ps = go.AddComponent<engine::ParticleSystem>();
    ps->startColor = color;
    ps->loop = false;
    ps->duration = 0.3f;
    ps->startLifetime = 0.8f;
    ps->startSpeed = 2.0f;
    ps->startSize = 0.2f;
    ps->emissionRate = static_cast<float>(count) / ps->duration;
    ps->maxParticles = count;
    return ps;
}

void BuildMissile(GameObject& root) {
    root.AddComponent<missile>();
    Sparks(*GameObject::Create("Trail", root.transform()), 6, {1.0f, 0.85f, 0.35f, 1.0f});  // a gold trail
}

void BuildTokenHit(GameObject& root) {
    root.AddComponent<ActionDeleteTime>()->m_fLifeTime = 1.5f;
    root.AddComponent<ActionAddAssist>();

    GameObject* attack = GameObject::Create("AttackAction", root.transform());
    attack->SetActive(false);
    auto* sound = attack->AddComponent<engine::AudioSource>();
    sound->playOnAwake = false;
    sound->set_clip(engine::MakeAudioClip("Sfx_Lobby_Token", 0.4f));
    auto* throwing = attack->AddComponent<ActionMissile>();
    throwing->AudioDelay = 0.05f;
    GameObject* shot = GameObject::Create("Shot", attack->transform());
    shot->SetActive(false);
    shot->AddComponent<engine::ui::TweenPosition>()->duration = 0.3f;
    throwing->MissleObj = shot;

    GameObject* damage = GameObject::Create("DamageAction", root.transform());
    damage->SetActive(false);
    auto* arc = damage->AddComponent<engine::TweenPath>();
    arc->nodes = {{0.0f, 0.5f, 0.0f}, {0.3f, 1.2f, 0.0f}, {0.0f, 1.8f, 0.0f}};
    auto* lift = damage->AddComponent<ActionPathCtrl>();
    lift->damagewaittime = 0.4f;
    lift->MyEaseType = "easeOutQuad";
    GameObject* burst = GameObject::Create("Sparks", damage->transform());
    Sparks(*burst, 6, {1.0f, 0.45f, 0.25f, 1.0f});  // orange hit sparks
    burst->AddComponent<particleHoming>();
}

[[maybe_unused]] const bool kTemplates = [] {
    engine::Templates::Register("action/MissileObj_Lobby", BuildMissile);
    engine::Templates::Register("action/TokenAttack_Lobby", BuildTokenHit);
    return true;
}();

}  // namespace
