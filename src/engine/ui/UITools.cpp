/*
 * Static helpers for building child objects, measuring widget trees, finding the camera of a layer
 * and computing spring motion. Child creation from a template or an original shares one placement
 * step, so copies lose the transform they came with. The bounds functions grow a box corner by
 * corner from each widget's world corners. The spring functions cut time into whole milliseconds
 * and raise a per-millisecond factor to that count, so the result depends on elapsed time and
 * hardly on frame rate.
 */
#include "engine/ui/UITools.h"

#include <algorithm>
#include <cmath>

#include "base/CSharpMath.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/Templates.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

// Neither the getter nor the setter clamps, so a stored value outside 0..1 comes back unchanged.
float UITools::soundVolume() {
    return PlayerPrefs::GetFloat(kSoundKey, kDefaultSoundVolume);
}

void UITools::set_soundVolume(float value) {
    PlayerPrefs::SetFloat(kSoundKey, value);
}

GameObject* UITools::AddChild(GameObject* parent, std::string name) {
    GameObject* go = GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
    if (parent) go->set_layer(parent->layer());
    return go;
}

namespace {

// Overrides whatever transform the copy brought along. Without a parent the copy keeps its own
// layer. Only the top object changes layer here; SetLayer is the one that reaches descendants.
void Place(GameObject* go, GameObject* parent) {
    Transform* t = go->transform();
    t->set_localPosition(Vector3::zero());
    t->set_localRotation(Quaternion::identity());
    t->set_localScale(Vector3::one());
    if (parent) go->set_layer(parent->layer());
}

}  // namespace

GameObject* UITools::AddChildFromTemplate(GameObject* parent, std::string_view templateName) {
    GameObject* go = Templates::Instantiate(templateName, parent ? parent->transform() : nullptr);
    if (go) Place(go, parent);
    return go;
}

GameObject* UITools::AddChild(GameObject* parent, const GameObject* original) {
    if (!original) return nullptr;
    GameObject* go = Object::Instantiate(original, parent ? parent->transform() : nullptr);
    if (go) Place(go, parent);
    return go;
}

void UITools::SetLayer(GameObject* go, int32_t layer) {
    if (!go) return;
    go->set_layer(layer);
    for (const auto& child : go->children()) SetLayer(child.get(), layer);
}

// All four corners are converted, because a widget rotated against relativeTo can have its
// extremes at any of them.
Bounds UITools::CalculateRelativeWidgetBounds(const Transform* relativeTo, const Transform* content,
                                              bool considerInactive) {
    if (!relativeTo || !content) return Bounds(Vector3::zero(), Vector3::zero());
    bool found = false;
    Bounds b;
    for (UIWidget* w : content->gameObject()->GetComponentsInChildren<UIWidget>(considerInactive)) {
        if (!considerInactive && !w->enabled()) continue;
        for (const Vector3& c : w->worldCorners()) {
            Vector3 p = relativeTo->InverseTransformPoint(c);
            if (!found) {
                // The first corner seeds the box, so the origin is not drawn into it: corners from
                // (10, 0) to (30, 20) give a box centred on (20, 10).
                b = Bounds(p, Vector3::zero());
                found = true;
            } else {
                b.Encapsulate(p);
            }
        }
    }
    return found ? b : Bounds(Vector3::zero(), Vector3::zero());
}

Bounds UITools::CalculateAbsoluteWidgetBounds(const Transform* content) {
    if (!content) return Bounds(Vector3::zero(), Vector3::zero());
    bool found = false;
    Bounds b;
    for (UIWidget* w : content->gameObject()->GetComponentsInChildren<UIWidget>(false)) {
        if (!w->enabled()) continue;
        for (const Vector3& c : w->worldCorners()) {
            if (!found) {
                b = Bounds(c, Vector3::zero());
                found = true;
            } else {
                b.Encapsulate(c);
            }
        }
    }
    return found ? b : Bounds(Vector3::zero(), Vector3::zero());
}

Camera* UITools::FindCameraForLayer(int32_t layer) {
    // UI cameras take precedence, so a scene camera drawing the same layer is returned only when
    // no UICamera matches.
    if (UICamera* ui = UICamera::FindCameraForLayer(layer)) return ui->cachedCamera();
    for (Camera* c : Camera::allCameras()) {
        if (c->DrawsLayer(layer)) return c;
    }
    return nullptr;
}

namespace {

// Negative time counts as 0, and a long stall as 1000 ms. A frame of 0.0166 s becomes 17 ms; one
// well under half a millisecond becomes 0 and moves nothing.
int32_t Millis(float deltaTime) {
    deltaTime = std::clamp(deltaTime, 0.0f, 1.0f);
    return base::RoundToInt(deltaTime * 1000.0f);
}

// The share kept per millisecond: strength 10 gives 0.99, strength 1000 or more gives 0, and a
// negative strength gives 1.
float StepFactor(float strength) {
    return std::clamp(1.0f - strength * 0.001f, 0.0f, 1.0f);
}

}  // namespace

// With strength 10 and 0.1 s, 1 - 0.99^100 is about 0.634. Two calls of 0.05 s each leave 0.605 of
// the distance, together 0.366, the same as the single call.
float UITools::SpringLerp(float strength, float deltaTime) {
    int32_t ms = Millis(deltaTime);
    return 1.0f - std::pow(StepFactor(strength), static_cast<float>(ms));
}

Vector3 UITools::SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime) {
    float t = SpringLerp(strength, deltaTime);
    return from + (to - from) * t;
}

Vector3 UITools::SpringDampen(Vector3& velocity, float strength, float deltaTime) {
    int32_t ms = Millis(deltaTime);
    // At f = 1 nothing decays and the closed form below would divide by zero, so the sum is then
    // simply ms.
    float f = StepFactor(strength);
    float total = std::pow(f, static_cast<float>(ms));
    // Sum of f^k for k = 1..ms: how far the decaying velocity carries.
    float sum = f >= 1.0f ? static_cast<float>(ms) : f * (1.0f - total) / (1.0f - f);
    // Uses the velocity from before the decay, so it must precede the next assignment. Velocity
    // 100, strength 10 and 0.1 s give a sum near 62.8, a move near 377 and a remaining velocity
    // near 36.6.
    Vector3 moved = velocity * (sum * 0.06f);
    velocity = velocity * total;
    return moved;
}

Vector2 UITools::SpringDampen(Vector2& velocity, float strength, float deltaTime) {
    Vector3 v{velocity.x, velocity.y, 0.0f};
    Vector3 moved = SpringDampen(v, strength, deltaTime);
    velocity = {v.x, v.y};
    return {moved.x, moved.y};
}

void UITools::ResetToolkitForTests() {
    UICamera::ResetForTests();
    Localization::ResetForTests();
    Input::ResetForTests();
    Screen::ResetForTests();
}

}  // namespace engine::ui
