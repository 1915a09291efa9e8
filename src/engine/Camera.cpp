/*
 * Conversions meet in the viewport fraction: a screen point becomes a fraction of pixelRect, then
 * an offset in the camera's own frame, which the transform's rotation and position carry into the
 * world; the way back inverts these steps. Rays are built from the same functions. Screen size is
 * shared file-wide state read at every conversion, so a new resolution takes effect at once.
 * OnEnable and OnDisable keep the shared list of cameras that main() and allCameras() read.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

namespace {

int32_t gWidth = 1280;
int32_t gHeight = 720;
float gDpi = 160.0f;

// Cameras in the order they were enabled; Camera::allCameras sorts a copy.
std::vector<Camera*>& LiveWorldCameras() {
    // Built on first use, so the list exists however early a camera registers.
    static std::vector<Camera*> cameras;
    return cameras;
}

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace

int32_t Screen::width() {
    return gWidth;
}
int32_t Screen::height() {
    return gHeight;
}
void Screen::SetResolution(int32_t width, int32_t height) {
    gWidth = std::max(1, width);
    gHeight = std::max(1, height);
}
float Screen::dpi() {
    return gDpi;
}
void Screen::set_dpi(float value) {
    gDpi = value;
}
void Screen::ResetForTests() {
    gWidth = 1280;
    gHeight = 720;
    gDpi = 160.0f;
}

// registryIndex_ is left at -1, so the copy counts as unregistered and its own OnEnable adds it to
// the list. The imagePass material is shared with the original.
Camera::Camera(const Camera& other)
    : Behaviour(other),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      fieldOfView(other.fieldOfView),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      depth(other.depth),
      cullingMask(other.cullingMask),
      rect(other.rect),
      isMainCamera(other.isMainCamera),
      imagePass(other.imagePass) {}

Camera::~Camera() {
    OnDisable();  // never left in the registry
}

Component* Camera::CloneTo(GameObject& target) const {
    return target.AddComponent<Camera>(*this);
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    // A viewport without height answers 1, which avoids a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    Vector3 local;
    if (orthographic) {
        // The offset does not depend on depth: with size 5 and an aspect of 1.6, the right edge
        // lies 8 units from the centre at any z.
        local = {nx * orthographicSize * aspect(), ny * orthographicSize, v.z};
    } else {
        // t is half the view's height at distance 1, so the offset grows with z: at 60 degrees t
        // is about 0.577, and the top edge at z 10 lies about 5.77 units up.
        float t = std::tan(fieldOfView * 0.5f * kDegToRad);
        local = {nx * t * aspect() * v.z, ny * t * v.z, v.z};
    }
    const Transform* tr = transform();
    return tr->position() + tr->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* tr = transform();
    // The position is taken off before the rotation is undone, the reverse of
    // ViewportToWorldPoint's order.
    Vector3 local = Quaternion::Inverse(tr->rotation()) * (world - tr->position());
    if (orthographic) {
        float hw = orthographicSize * aspect(), hh = orthographicSize;
        return {hw != 0.0f ? (local.x / hw + 1.0f) * 0.5f : 0.5f,
                hh != 0.0f ? (local.y / hh + 1.0f) * 0.5f : 0.5f, local.z};
    }
    float t = std::tan(fieldOfView * 0.5f * kDegToRad);
    // A point in the camera's own plane has no projection, so it answers the centre with z 0. A
    // point behind the camera keeps its negative z, and its x and y come out mirrored.
    if (local.z == 0.0f || t == 0.0f) return {0.5f, 0.5f, 0.0f};
    return {(local.x / (local.z * t * aspect()) + 1.0f) * 0.5f, (local.y / (local.z * t) + 1.0f) * 0.5f,
            local.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    return {r.width != 0.0f ? (s.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (s.y - r.y) / r.height : 0.0f,
            s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    const Transform* tr = transform();
    if (orthographic) return Ray(origin, tr->rotation() * Vector3::forward());
    // The direction is taken through a point at distance 1 rather than on the near plane, so it is
    // still defined when nearClipPlane is 0.
    Vector3 dir = ViewportToWorldPoint({viewport.x, viewport.y, 1.0f}) - tr->position();
    return Ray(origin, dir);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

std::vector<Camera*> Camera::allCameras() {
    // The list itself must keep its enabling order, because main() picks by it.
    std::vector<Camera*> out = LiveWorldCameras();
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth > b->depth; });
    return out;
}

Camera* Camera::main() {
    // Depth plays no part here. A camera disabled and enabled again moves to the end of the list
    // and so loses its precedence.
    for (Camera* c : LiveWorldCameras()) {
        if (c->isMainCamera) return c;
    }
    return nullptr;
}

void Camera::OnEnable() {
    if (registryIndex_ >= 0) return;
    // Only the sign is used, as a registered flag; it is not a position in the list, which is why
    // OnDisable searches by pointer.
    registryIndex_ = 1;
    LiveWorldCameras().push_back(this);
}

void Camera::OnDisable() {
    if (registryIndex_ < 0) return;
    registryIndex_ = -1;
    auto& r = LiveWorldCameras();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace engine
