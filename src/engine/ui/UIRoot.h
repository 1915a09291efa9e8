// The root of a 2D interface. It scales its object so that the interface is activeHeight
// virtual pixels high for a camera of orthographic size 1 (scale 2 / activeHeight),
// whatever the screen's size:
// - Flexible: activeHeight is the screen height, kept within [minimumHeight,
//   maximumHeight] (with shrinkPortraitUI a portrait screen counts its height divided
//   by its aspect, so the interface shrinks to fit the narrow width).
// - Constrained: the manual size fits the screen: manualHeight with fitHeight only,
//   manualWidth / aspect with fitWidth only, with both the one that fits both, halves of
//   the result rounded to even; neither: manualHeight.
// - ConstrainedOnMobiles: Constrained on phones (Android, iPhone), Flexible elsewhere.
// The scale follows the screen every frame (Update) and at once through UpdateScale.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace engine::ui {

class UIRoot : public Behaviour {
public:
    enum class Scaling : int32_t { Flexible = 0, Constrained = 1, ConstrainedOnMobiles = 2 };

    UIRoot() = default;
    UIRoot(const UIRoot& other);
    ~UIRoot() override;
    Component* CloneTo(GameObject& target) const override;

    Scaling scalingStyle = Scaling::Flexible;
    int32_t manualWidth = 1280;
    int32_t manualHeight = 720;
    int32_t minimumHeight = 320;
    int32_t maximumHeight = 1536;
    bool fitWidth = false;
    bool fitHeight = true;
    bool adjustByDPI = false;
    bool shrinkPortraitUI = false;

    Scaling activeScaling() const;
    // The interface's height in virtual pixels.
    int32_t activeHeight() const;
    // Virtual pixels per screen pixel: activeHeight / screen height.
    float pixelSizeAdjustment() const;
    // The adjustment of the root above go (1 when none).
    static float GetPixelSizeAdjustment(const GameObject* go);

    // Applies the scale now.
    void UpdateScale();

    // The enabled roots in the order they were enabled.
    static const std::vector<UIRoot*>& list();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    int32_t registryIndex_ = -1;
};

}  // namespace engine::ui
