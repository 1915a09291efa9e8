// The screen and the cameras that look at the scene. Nothing is drawn: a camera is the
// model of a view, used to convert between screen pixels, viewport fractions and world
// positions and to cast rays through screen points (touch tests).
//
// Conventions, as the original engine has them: screen pixels start at the bottom-left;
// a camera looks along its transform's forward (+z) axis; a screen or viewport point's z
// is the distance in front of the camera; a camera's own scale (or its parents') does
// not change what it sees.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Math.h"

namespace engine {

class Material;

class Screen {
public:
    // 1280 x 720 until set; both at least 1.
    static int32_t width();
    static int32_t height();
    static void SetResolution(int32_t width, int32_t height);
    static float dpi();  // 160 until set
    static void set_dpi(float value);
    // Back to 1280 x 720 and 160 dpi.
    static void ResetForTests();
};

class Camera final : public Behaviour {
public:
    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;
    Component* CloneTo(GameObject& target) const override;

    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;                 // cameras of higher depth are drawn (and hit-tested) first
    int32_t cullingMask = -1;           // the layers it draws, one bit per layer
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport fractions of the screen
    // The main camera of the scene (Camera::main()).
    bool isMainCamera = false;
    // A full-screen pass over the camera's finished image (an image effect's material): the
    // drawing applies it after everything the camera and the cameras below it drew. Its float
    // "_Cutoff" is how much of the image shows (0 black, 1 all; kept within 0..1); a pass whose
    // "_Cutoff" was never written leaves the image as it is.
    std::shared_ptr<Material> imagePass;

    // The viewport in screen pixels.
    Rect pixelRect() const;
    float aspect() const;
    bool DrawsLayer(int32_t layer) const {
        return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1) != 0;
    }

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // The enabled cameras on active objects, highest depth first (equal depths: the one
    // enabled first).
    static std::vector<Camera*> allCameras();
    // The first enabled camera marked isMainCamera, or nullptr.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

private:
    int32_t registryIndex_ = -1;
};

}  // namespace engine
