/*
 * Each frame, Update compares the fingers with the positions kept from the frame before, then
 * moves the node or rescales the expand camera. A filled second slot means a pinch was under way,
 * so a change between one and two fingers only records new positions. Touches are ignored while
 * the zoom-out routine runs.
 */
#include "screens/units/ZoomComponent.h"

#include <algorithm>

#include "core/CFunc.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"

using engine::Input;
using engine::Vector2;

void ZoomComponent::Initialize(engine::Camera* mainCamera, engine::Camera* expandCamera) {
    _mainCamera = mainCamera;
    _expandCamera = expandCamera;
    CFunc::SetMultiTouch(true);
}

void ZoomComponent::Click_ZoomOut() {
    if (zoomOutRunning_) StopCoroutine(zoomOutProc_);
    // Set before the start, so a routine that finds the size already at 1 and ends at once can
    // still clear it.
    zoomOutRunning_ = true;
    zoomOutProc_ = StartCoroutine(ProcZoomOut());
}

void ZoomComponent::ZoomOut(float moveSpeed) {
    if (engine::Camera* cam = _expandCamera.get()) cam->orthographicSize += engine::Time::deltaTime() * moveSpeed;
}

void ZoomComponent::ZoomIn() {
    engine::Camera* cam = _expandCamera.get();
    if (cam && cam->orthographicSize > 0.0f) cam->orthographicSize -= _moveSpeed * engine::Time::deltaTime();
}

engine::Routine ZoomComponent::ProcZoomOut() {
    for (;;) {
        engine::Camera* cam = _expandCamera.get();
        if (!cam || cam->orthographicSize >= 1.0f) break;
        // At the default speed of 2 this adds 6 per second: from 0.4 the size reaches 1 in about
        // 0.1 s, and the last step may end slightly above it.
        ZoomOut(_moveSpeed * 3.0f);
        co_await engine::NextFrame{};
    }
    zoomOutRunning_ = false;
}

void ZoomComponent::Move(Vector2 v) {
    engine::Transform* t = transform();
    t->set_localPosition(t->localPosition() + t->localRotation() * engine::Vector3(v.x, v.y, 0.0f));
}

void ZoomComponent::Update() {
    engine::Camera* cam = _expandCamera.get();
    if (!cam || !_mainCamera.get() || zoomOutRunning_) return;
    const engine::Rect pixels = cam->pixelRect();
    const float height = pixels.height, width = pixels.width;
    if (height <= 0.0f) return;
    const int32_t touches = Input::touchCount();
    if (touches == 0) {
        oldTouchPositions[0].reset();
        oldTouchPositions[1].reset();
        return;
    }
    if (touches == 1) {
        const Vector2 now = Input::GetTouch(0).position;
        // Also taken when one finger of a pinch lifts: the pan starts again from the remaining
        // finger, so the view does not jump.
        if (!oldTouchPositions[0] || oldTouchPositions[1]) {
            oldTouchPositions[0] = now;
            oldTouchPositions[1].reset();
            return;
        }
        // The orthographic size is half the view height: at size 1 and height 1000, a drag of 100
        // pixels moves the node 0.2.
        Move((*oldTouchPositions[0] - now) * (cam->orthographicSize / height * 2.0f));
        oldTouchPositions[0] = now;
        return;
    }
    const Vector2 c0 = Input::GetTouch(0).position, c1 = Input::GetTouch(1).position;
    if (!oldTouchPositions[1]) {
        // A second finger has just arrived: remember both, move nothing this frame.
        oldTouchPositions[0] = c0;
        oldTouchPositions[1] = c1;
        oldTouchVector = c0 - c1;
        oldTouchDistance = oldTouchVector.magnitude();
        return;
    }
    const Vector2 screen{width, height};
    const Vector2 newVector = c0 - c1;
    const float newDistance = newVector.magnitude();
    // Keep the scene point under the fingers' old midpoint under their new one.
    Move(((*oldTouchPositions[0] + *oldTouchPositions[1]) - screen) * (cam->orthographicSize / height));
    // Fingers spreading from 200 to 400 pixels give a factor of 0.5, which halves the size.
    if (newDistance > 0.0f)
        cam->orthographicSize *= std::max(std::min(oldTouchDistance / newDistance, MaxOrthoSize), MinOrthoSize);
    // Must follow the scaling, since it converts pixels with the new size.
    Move(((c0 + c1) - screen) * (-cam->orthographicSize / height));
    oldTouchPositions[0] = c0;
    oldTouchPositions[1] = c1;
    oldTouchVector = newVector;
    oldTouchDistance = newDistance;
}

void ZoomComponent::OnDisable() {
    StopAllCoroutines();
    // The stopped routine can no longer clear the flag, and Update would go on ignoring touches.
    zoomOutRunning_ = false;
}
