/*
 * Drives material properties and transforms from component fields, once per frame.
 * ShaderEffectController writes through the renderer's material(), while the tint, line and cloud
 * animators write to a shared material, so their changes show on whatever else uses it.
 * MagneticEffect touches no material: Init sets up its path, then Update moves it in two phases
 * until it destroys its own object.
 */
#include "presentation/MaterialAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/LookRotation.h"
#include "engine/Time.h"
#include "ui/widgets/UIRandom.h"

namespace {

// Tiling goes in x and y, offset in z and w, the layout the "_ST" vectors use.
engine::Vector4 Pack(engine::Vector2 tiling, engine::Vector2 offset) {
    return {tiling.x, tiling.y, offset.x, offset.y};
}
engine::Vector4 Pack(engine::Color c) {
    return {c.r, c.g, c.b, c.a};
}
engine::Color Unpack(engine::Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}
float MaterialClamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
bool Shown(const engine::Transform* t) {
    return t && t->gameObject()->activeInHierarchy();
}

}  // namespace

void ShaderEffectController::Awake() {
    Rend = GetComponent<engine::Renderer>();
}

// For a sprite sheet the frame number picks a cell, counted left to right from the top row. With 4
// x 2 tiles and frame 5, the cell is column 1 and row 1, which gives tiling (0.25, 0.5) and offset
// (0.25, 0) at the default texture tiling and offset. Both tile counts must be positive, as they
// divide.
engine::Vector4 ShaderEffectController::MainTexST() {
    if (SpriteSheet) {
        const float cols = MainTexTiles.x, rows = MainTexTiles.y;
        const float n = cols * rows;
        // Keeps the frame inside the sheet: with 8 cells, frame 8 becomes 7.999 and still shows
        // the last cell.
        const float f = std::clamp(MainTexFrame, 0.001f, n - 0.001f);
        MainTexAnimationTilling = {1.0f / cols, 1.0f / rows};
        // Counted in cells, not texture units. Rows are flipped because the vertical offset grows
        // upwards: frame 0 of a 4 x 2 sheet gets y = 1, the upper row.
        MainTexAnimationOffset = {std::floor(std::fmod(f, cols)), rows - std::floor(f / cols) - 1.0f};
        return {MaterialClamp01(MainTextureTiling.x / cols), MaterialClamp01(MainTextureTiling.y / rows),
                MaterialClamp01(MainTextureOffset.x + MainTexAnimationOffset.x * MainTexAnimationTilling.x),
                MaterialClamp01(MainTextureOffset.y + MainTexAnimationOffset.y * MainTexAnimationTilling.y)};
    }
    // Not clamped here, so an offset past 1 goes through unchanged, unlike in the sheet branch.
    return {MainTextureTiling.x * MainTexAnimationTilling.x, MainTextureTiling.y * MainTexAnimationTilling.y,
            MainTextureOffset.x + MainTexAnimationTilling.x * MainTexAnimationOffset.x,
            MainTextureOffset.y + MainTexAnimationTilling.y * MainTexAnimationOffset.y};
}

// Runs after the Update calls of the frame, so field values changed there reach the material in
// the same frame.
void ShaderEffectController::LateUpdate() {
    const engine::Vector4 st = MainTexST();
    if (engine::Renderer* r = Rend.get()) {
        if (engine::MaterialPtr m = r->material()) {
            m->SetVector("_MainTex_ST", st);
            m->SetFloat("_MtexSpdX", MainTextureFlowSpeedX);
            m->SetFloat("_MtexSpdY", MainTextureFlowSpeedY);
            m->SetVector("_MtexC", Pack(MainTextureColor));
            m->SetVector("_SubTex_ST", Pack(SubTextureTiling, SubTextureOffset));
            m->SetFloat("_SBMix", SubTextureMix);
            m->SetFloat("_SBtexSpdX", SubTextureFlowSpeedX);
            m->SetFloat("_SBtexSpdY", SubTextureFlowSpeedY);
            m->SetVector("_SBtexC", Pack(SubTextureColor));
            m->SetFloat("_Ai", AlphaTextureIntensity);
            m->SetVector("_Atex_ST", Pack(AlphaTextureTiling, AlphaTextureOffset));
            m->SetFloat("_AtexSpdX", AlphaTextureFlowSpeedX);
            m->SetFloat("_AtexSpdY", AlphaTextureFlowSpeedY);
            m->SetFloat("_Di", DistortionIntensity);
            m->SetFloat("_SBDi", DistortionSubTextureIntensity);
            m->SetVector("_Dtex_ST", Pack(DistortionTextureTiling, DistortionTextureOffset));
            m->SetFloat("_DtexSpdX", DistortionTextureFlowSpeedX);
            m->SetFloat("_DtexSpdY", DistortionTextureFlowSpeedY);
            m->SetFloat("_Dsi", DissolveIntensity);
            m->SetVector("_Dstex_ST", Pack(DissolveTextureTiling, DissolveTextureOffset));
            m->SetFloat("_DstexSpdX", DissolveTextureFlowSpeedX);
            m->SetFloat("_DstexSpdY", DissolveTextureFlowSpeedY);
            m->SetFloat("_DsEdgeRange", DissolveEdgeRange);
            m->SetFloat("_DsEdgeMul", DissolveEdgeMultiplier);
            m->SetVector("_DsEdgeC", Pack(DissolveEdgeColor));
            m->SetFloat("_Fade", FadeAlpha);
        }
    }
    // Applied once per call and not scaled by time: a z of 12 degrees makes a full turn in 30
    // frames. It needs no renderer.
    if (!(AutoRotate == engine::Vector3::zero()))
        transform()->set_localRotation(transform()->localRotation() * engine::Quaternion::Euler(AutoRotate));
}

// A material assigned beforehand wins over the renderer's. The colour is saved because Update
// overwrites it in a shared material; OnDisable puts it back, so the next enable starts from the
// same tint.
void Anim_matTint::OnEnable() {
    if (!mat)
        if (auto* r = GetComponent<engine::Renderer>()) mat = r->sharedMaterial;
    if (!mat) return;
    m_TintColor = m_SaveTintColor = Unpack(mat->GetVector("_TintColor"));
}

void Anim_matTint::Update() {
    if (mat) mat->SetVector("_TintColor", Pack(m_TintColor));
}

void Anim_matTint::OnDisable() {
    if (mat) mat->SetVector("_TintColor", Pack(m_SaveTintColor));
    m_TintColor = m_SaveTintColor;
}

// Reads the tint once, so mat has to be set before Start; afterwards Update replaces only the
// alpha.
void TintAlphaAnim::Start() {
    if (mat) m_TintColor = Unpack(mat->GetVector("_TintColor"));
}

void TintAlphaAnim::Update() {
    if (!mat) return;
    m_TintColor.a = alpha;
    mat->SetVector("_TintColor", Pack(m_TintColor));
}

void LineUVAni::TakeMaterial() {
    if (auto* r = GetComponent<engine::Renderer>()) mat = r->sharedMaterial;
    if (mat) mat->SetTextureOffset("_MainTex", {0.0f, 0.0f});
}

void LineUVAni::Update() {
    // Uses absolute time, so all lines scroll in step, and a re-enabled one jumps to the current
    // offset instead of starting from zero.
    if (mat) mat->SetTextureOffset("_MainTex", {-engine::Time::time(), 0.0f});
}

void CloudAnim::OnEnable() {
    tex = GetComponent<engine::ui::UITexture>();
}

engine::Material* CloudAnim::DrawMaterial() const {
    engine::ui::UITexture* widget = tex.get();
    if (!widget) return nullptr;
    auto* r = widget->gameObject()->GetComponent<engine::Renderer>();
    return r && r->sharedMaterial ? r->sharedMaterial.get() : nullptr;
}

void CloudAnim::Write(engine::Material& mat) {
    mat.SetFloat("_ScrollXSpeed", aniSpeed.x);
    mat.SetFloat("_ScrollYSpeed", aniSpeed.y);
    saveSpeed = aniSpeed;
}

// The update field adds up elapsed seconds and OnEnable does not reset it, so the initial second
// of constant writing happens once per component.
void CloudAnim::Update() {
    engine::Material* mat = DrawMaterial();
    if (update < 1.0f) {
        if (mat) Write(*mat);
        update += engine::Time::deltaTime();
        return;
    }
    if (mat && (aniSpeed.x != saveSpeed.x || aniSpeed.y != saveSpeed.y)) Write(*mat);
}

// Must run before Start, which destroys the object when no shown target has been set.
void MagneticEffect::Init(engine::Transform* target, engine::Transform* victim, float point) {
    _target = target;
    _victim = victim;
    Addpoint = point;
    if (!Shown(target) && !Shown(victim)) return;
    // A separate exponent per axis bends the homing path, since each axis closes its distance at
    // its own rate.
    xPow = UIRandom::Range(0.4f, 5.0f);
    yPow = UIRandom::Range(0.4f, 5.0f);
    zPow = UIRandom::Range(0.4f, 5.0f);
    if (!victim) return;
    prevPos = victim->position();
    vPos = victim->localPosition();
    startPos = {prevPos.x, prevPos.y + vPos.y + 0.5f, prevPos.z};
    transform()->set_position(prevPos);
    hPos = {startPos.x + UIRandom::Range(-0.5f, 0.5f), startPos.y + fAddHeight, startPos.z};
    if (target) targetPos = target->position();
    // The length of the rise serves as the limit for htimer. At the default height of 3 it is just
    // over 3, and htimer grows by 4 * 1.5 = 6 a second, so the first phase lasts about half a
    // second.
    htime = (hPos - startPos).magnitude();
    time = (targetPos - transform()->position()).magnitude() / speed;
}

void MagneticEffect::Start() {
    if (!Shown(_target.get())) engine::Object::Destroy(gameObject());
}

void MagneticEffect::Update() {
    engine::Transform* target = _target.get();
    if (!Shown(target)) {
        engine::Object::Destroy(gameObject());
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (iMode == 0) {
        // Reaches 1 after about a sixth of a second at the default rate; the object then waits at
        // hPos until htimer passes htime.
        const float f = MaterialClamp01(htimer);
        transform()->set_position(
            {startPos.x + (hPos.x - startPos.x) * f, startPos.y + (hPos.y - startPos.y) * f, startPos.z});
        htimer += dt * fAccelator * 1.5f;
        if (htimer > htime) iMode = 1;
        return;
    }
    // Read again each frame to follow a moving target; the flight time stays as Init computed it.
    targetPos = target->position();
    // A zero time means target and victim share a position; r = 1 then avoids the division. At r =
    // 0.5 an exponent of 0.4 gives 0.76 and one of 5 gives 0.03, yet at r = 1 all axes meet at the
    // target.
    const float r = time > 0.0f ? timer / time : 1.0f;
    auto lerp = [](float a, float b, float t) { return a + (b - a) * MaterialClamp01(t); };
    const engine::Vector3 p{lerp(hPos.x, targetPos.x, std::pow(r, xPow)),
                            lerp(hPos.y, targetPos.y, std::pow(r, yPow)),
                            lerp(hPos.z, targetPos.z, std::pow(r, zPow))};
    transform()->set_position(p);
    timer += dt * fAccelator * 1.5f;
    // Skipped when nothing moved, as a zero vector has no direction to look in.
    if (!(p == prevPos)) transform()->set_rotation(engine::LookRotation(p - prevPos));
    prevPos = p;
    if (timer > time) engine::Object::Destroy(gameObject());
}
