// The board's own game-prefab effects: a unit's death ("fx_Char_Die", and "fx_Leader_Die" for
// a side's last unit), a burst of sparks over the unit's block; and the marker that a unit may
// act ("Fx_Ingame_Ch" for the player's side, "Fx_Ingame_Ch_Enemy"), a glow that keeps rising
// from under the unit. The content's bundle names these templates; the board picture draws
// them where they stand. The tutorial's buff block flashes once as it wakes
// ("VFX_BuffArea_Activation_Tuto").
#include <string>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Templates.h"

namespace {

using engine::GameObject;

void Burst(GameObject& root, int32_t count, float seconds) {
    auto* ps = GameObject::Create("Burst", root.transform())->AddComponent<engine::ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.4f;
    ps->startLifetime = seconds;
    ps->startSpeed = 1.5f;
    ps->startSize = 0.3f;
    ps->emissionRate = static_cast<float>(count) / ps->duration;
    ps->maxParticles = count;
}

void Glow(GameObject& root) {
    auto* ps = GameObject::Create("Glow", root.transform())->AddComponent<engine::ParticleSystem>();
    ps->loop = true;
    ps->duration = 1.0f;
    ps->startLifetime = 1.0f;
    ps->startSpeed = 0.3f;
    ps->startSize = 0.4f;
    ps->emissionRate = 6.0f;
    ps->maxParticles = 12;
}

[[maybe_unused]] const bool kBoardMarkTemplates = [] {
    engine::Templates::Register("gameprefab/fx_Char_Die", [](GameObject& root) { Burst(root, 12, 2.0f); });
    engine::Templates::Register("gameprefab/fx_Leader_Die", [](GameObject& root) { Burst(root, 24, 3.0f); });
    engine::Templates::Register("gameprefab/Fx_Ingame_Ch", Glow);
    engine::Templates::Register("gameprefab/Fx_Ingame_Ch_Enemy", Glow);
    engine::Templates::Register("gameprefab/VFX_BuffArea_Activation_Tuto", [](GameObject& root) { Burst(root, 16, 1.5f); });
    return true;
}();

}  // namespace
