// The sample content's hit effects ("Fx_Hit_Slash", "Fx_Hit_Spark", "Fx_Hit_Field",
// "Fx_Hit_Breath", the parts the battle's effect players show on their units) as authored
// effect objects: each carries its renderer with a material of its own and the material
// animators its art would, so the effect shader's properties are written every frame while a
// hit plays. Registered before the board's empty stand-ins, which then leave them be.
#include <string>

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Templates.h"
#include "presentation/EffectCom.h"
#include "presentation/MaterialAnimation.h"

namespace {

using engine::GameObject;

// The renderer with a fresh shared material, its tint set as the art's would be.
engine::Renderer* HitRenderer(GameObject& root, const char* material, engine::Color tint) {
    auto* r = root.AddComponent<engine::Renderer>();
    r->sharedMaterial = engine::MakeMaterial(material);
    r->sharedMaterial->SetVector("_TintColor", {tint.r, tint.g, tint.b, tint.a});
    return r;
}

// A slash: a 4 x 2 sprite sheet from its first cell, dissolving at a bright edge.
void BuildSlash(GameObject& root) {
    HitRenderer(root, "Fx_Hit_Slash", {1.0f, 1.0f, 1.0f, 1.0f});
    auto* fx = root.AddComponent<ShaderEffectController>();
    fx->SpriteSheet = true;
    fx->MainTexTiles = {4, 2};
    fx->DissolveEdgeRange = 0.1f;
    fx->DissolveEdgeMultiplier = 2.0f;
    fx->DissolveEdgeColor = {1.0f, 0.8f, 0.4f, 1.0f};
}

// A spark: a turning star whose tint's alpha its clip fades.
void BuildSpark(GameObject& root) {
    engine::Renderer* r = HitRenderer(root, "Fx_Hit_Spark", {1.0f, 0.9f, 0.5f, 1.0f});
    auto* fx = root.AddComponent<ShaderEffectController>();
    fx->AutoRotate = {0.0f, 0.0f, 12.0f};
    fx->MainTextureColor = {1.0f, 0.9f, 0.5f, 1.0f};
    root.AddComponent<TintAlphaAnim>()->mat = r->sharedMaterial;
}

// A field: a ground circle whose texture flows, with its tint animated.
void BuildField(GameObject& root) {
    HitRenderer(root, "Fx_Hit_Field", {0.5f, 0.8f, 1.0f, 1.0f});
    auto* fx = root.AddComponent<ShaderEffectController>();
    fx->MainTextureFlowSpeedX = 0.2f;
    fx->SubTextureMix = 0.5f;
    fx->SubTextureFlowSpeedY = -0.3f;
    root.AddComponent<Anim_matTint>();
}

// A breath: a stream whose texture scrolls along its line.
void BuildBreath(GameObject& root) {
    HitRenderer(root, "Fx_Hit_Breath", {1.0f, 0.6f, 0.3f, 1.0f});
    root.AddComponent<LineUVAni>();
    root.AddComponent<ShaderEffectController>()->DistortionIntensity = 0.3f;
}

[[maybe_unused]] const bool kHitEffectLooks = [] {
    const std::string category(EffectCom::kCategory);
    engine::Templates::Register(category + "/Fx_Hit_Slash", BuildSlash);
    engine::Templates::Register(category + "/Fx_Hit_Spark", BuildSpark);
    engine::Templates::Register(category + "/Fx_Hit_Field", BuildField);
    engine::Templates::Register(category + "/Fx_Hit_Breath", BuildBreath);
    return true;
}();

}  // namespace
