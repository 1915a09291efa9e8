/*
 * Changes how a model or effect looks by walking its components and writing to their materials,
 * transforms or particle settings. The tree functions share ComponentsBelow, and the tints all go
 * through ApplyTint with one of four fixed palettes. Nothing here remembers earlier values, so
 * undoing a change takes another call.
 */
#include "core/CFunc_Render.h"

#include "core/CFunc.h"
#include "core/CFunc_ScreenFlags.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"

namespace {

// One colour for each property ApplyTint writes. The initialisers below are positional, so the
// field order must match theirs.
struct TintPalette {
    ColorRGBA base, highlight, shadow, rim, outline;
};

constexpr TintPalette kTintOrigin{CFunc::vBaseColorOrigin, CFunc::vHighlightColorOrigin, CFunc::vShadowColorOrigin,
                          CFunc::vRimColorOrigin, CFunc::vOutLineColorOrigin};
constexpr TintPalette kTintMy{CFunc::vBaseColorMy, CFunc::vHighlightColorMy, CFunc::vShadowColorMy, CFunc::vRimColorMy,
                      CFunc::vOutLineColorMy};
constexpr TintPalette kTintEnemy{CFunc::vBaseColorEnemy, CFunc::vHighlightColorEnemy, CFunc::vShadowColorEnemy,
                         CFunc::vRimColorEnemy, CFunc::vOutLineColorEnemy};
constexpr TintPalette kTintBlack{CFunc::vBaseColorBlack, CFunc::vHighlightColorBlack, CFunc::vShadowColorBlack,
                         CFunc::vRimColorBlack, CFunc::vOutLineColorBlack};

// Writes the five colours and nothing else; floats such as the outline width keep their values.
void ApplyTint(engine::Material& m, const TintPalette& p) {
    auto set = [&m](std::string_view name, const ColorRGBA& c) { m.SetVector(name, {c.r, c.g, c.b, c.a}); };
    set("_BaseColor", p.base);
    set("_HColor", p.highlight);
    set("_SColor", p.shadow);
    set("_RimColor", p.rim);
    set("_OutlineColor", p.outline);
}

// A null object gives an empty list, so the callers' loops do nothing and need no check of their
// own.
template <class T>
std::vector<T*> ComponentsBelow(engine::GameObject* obj, bool includeInactive) {
    return obj ? obj->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

bool NameHolds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

std::string CFunc::GetSpriteColorShader(bool isGray) {
    return isGray ? "Unlit/Transparent Gray 1" : "Unlit/Transparent Colored";
}

std::string CFunc::GetColorShader(bool isGray) {
    return GetSpriteColorShader(isGray);
}

std::string CFunc::GetColorShaderNoScroll(bool isGray) {
    return isGray ? "Unlit/Transparent Colored (Gray)" : "Unlit/Transparent Colored";
}

void CFunc::ChildMeshRendererChangeShader(engine::GameObject* gameObject, std::string_view strName) {
    // Renderers without a material are skipped.
    for (engine::Renderer* r : ComponentsBelow<engine::Renderer>(gameObject, false))
        if (engine::MaterialPtr m = r->material()) m->shader = std::string(strName);
}

void CFunc::MeshRendererColorChange(engine::GameObject* obj, bool isMyTeam, bool isTarget) {
    // isTarget decides first and isMyTeam counts only for targets, so a call with isTarget false
    // brings back the Origin colours for either team.
    const TintPalette& p = !isTarget ? kTintOrigin : isMyTeam ? kTintMy : kTintEnemy;
    for (engine::Renderer* r : ComponentsBelow<engine::Renderer>(obj, false))
        if (engine::MaterialPtr m = r->material()) ApplyTint(*m, p);
}

void CFunc::MeshRendererColorChange(engine::Renderer* sRen, MeshRendererColor color) {
    if (!sRen || color != MeshRendererColor::Black) return;
    engine::MaterialPtr m = sRen->material();
    if (!m) return;
    ApplyTint(*m, kTintBlack);
    // The textured outline is off: its type goes to 0 (the shader keywords have no stand-in).
    m->SetFloat("_OutlineTextureType", 0.0f);
    // A later Origin tint does not undo this width or the type above, because ApplyTint sets
    // colours only.
    m->SetFloat("_OutlineWidth", 0.2f);
}

void CFunc::MeshRendererColorChange(engine::GameObject* obj, MeshRendererColor color) {
    (void)obj, (void)color;
}

void CFunc::ParticleScaleChange(engine::GameObject* obj) {
    for (engine::ParticleSystem* ps : ComponentsBelow<engine::ParticleSystem>(obj, true)) {
        const std::string& name = ps->gameObject()->name();
        // The longer name must be tested first: "resize_02" also holds "resize" and would
        // otherwise get vResizeOne.
        if (NameHolds(name, "resize_02"))
            ps->transform()->set_localScale(vResizeTwo);
        else if (NameHolds(name, "resize"))
            ps->transform()->set_localScale(vResizeOne);
    }
}

void CFunc::ParticleSpeedModeChange(engine::GameObject* obj, float speed) {
    (void)speed;  // the effect player passes ParticleSpeed itself
    for (engine::ParticleSystem* ps : ComponentsBelow<engine::ParticleSystem>(obj, true))
        ps->simulationSpeed = ScreenState.ParticleSpeed;
}

void CFunc::SetParticleSize(engine::Transform* t, float fScale) {
    if (!t) return;
    for (engine::ParticleSystem* ps : ComponentsBelow<engine::ParticleSystem>(t->gameObject(), false)) {
        // Multiplies the present values, so calls add up: fScale 10 changes nothing, 20 doubles
        // size and speed, and a second call with 20 makes them four times the start.
        ps->startSize *= fScale * 0.1f;
        ps->startSpeed *= fScale * 0.1f;
    }
}

void CFunc::GoToLastAnimation(engine::Animation* animation) {
    if (!animation) return;
    // Only the time of each state moves; nothing is started or stopped here.
    for (const std::string& name : animation->ClipNames())
        if (engine::AnimationState* s = (*animation)[name]) s->time = s->length();
}

engine::GameObject* CFunc::CharCameraLobby() {
    return engine::GameObject::Find("LobbyCharCamera");
}
