// Shared helpers of the toolkit: its effect-volume setting, children made the toolkit's
// way, bounds of widget trees, camera lookup by layer and the spring arithmetic that
// scroll views, springs and centring use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Geometry.h"
#include "engine/Math.h"

namespace engine::ui {

class UITools {
public:
    static constexpr std::string_view kSoundKey = "Sound";
    static constexpr float kDefaultSoundVolume = 0.8f;

    // The toolkit's effect volume, kept in the settings store under "Sound" (default 0.8).
    static float soundVolume();
    static void set_soundVolume(float value);

    // A new child of parent on parent's layer, at local zero with scale one.
    static GameObject* AddChild(GameObject* parent, std::string name = "GameObject");
    // A copy of the named template as a child of parent, placed the same way (nullptr and an
    // error line when there is no such template).
    static GameObject* AddChildFromTemplate(GameObject* parent, std::string_view templateName);
    // A copy of original as a child of parent, placed the same way.
    static GameObject* AddChild(GameObject* parent, const GameObject* original);
    static void SetActive(GameObject* go, bool state) {
        if (go) go->SetActive(state);
    }
    // go and every descendant to layer.
    static void SetLayer(GameObject* go, int32_t layer);

    // The box, in relativeTo's local space, around the world corners of every widget on
    // content and below it (inactive ones only with considerInactive). A zero box at the
    // origin when there is none.
    static Bounds CalculateRelativeWidgetBounds(const Transform* relativeTo, const Transform* content,
                                                bool considerInactive = false);
    // Around the world corners of the widgets, in world space.
    static Bounds CalculateAbsoluteWidgetBounds(const Transform* content);

    // The camera that draws layer: a UICamera's first (highest depth), else the first
    // enabled camera that draws it; nullptr when none.
    static Camera* FindCameraForLayer(int32_t layer);

    // The share of the remaining distance a spring of this strength covers in deltaTime
    // seconds (at most 1 s counts): 1 − (1 − strength / 1000) ^ milliseconds.
    static float SpringLerp(float strength, float deltaTime);
    static Vector3 SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime);
    // Dampens velocity over deltaTime seconds (at most 1 s counts) by the factor
    // (1 − strength / 1000) per millisecond and answers the distance moved meanwhile
    // (0.06 of the decaying velocity's sum per millisecond).
    static Vector3 SpringDampen(Vector3& velocity, float strength, float deltaTime);
    static Vector2 SpringDampen(Vector2& velocity, float strength, float deltaTime);

    // Resets every static state of the toolkit (touch state, current objects, the
    // localization dictionary): for tests.
    static void ResetToolkitForTests();
};

}  // namespace engine::ui
