// The pan and pinch of the full-screen unit view: one finger pans the node that carries the
// component, two fingers scale the view camera's orthographic size about their midpoint, and the
// zoom-out routine eases the size back up to 1. Main thread only.
#pragma once

#include <optional>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class ZoomComponent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> _expandCamera;
    engine::Ref<engine::Camera> _mainCamera;
    float _moveSpeed = 2.0f;
    // Bounds of one frame's pinch factor.
    float MaxOrthoSize = 10.0f;
    float MinOrthoSize = 0.0f;
    std::optional<engine::Vector2> oldTouchPositions[2];
    engine::Vector2 oldTouchVector;
    float oldTouchDistance = 0.0f;

    // Stores both cameras and switches multi-touch input on.
    void Initialize(engine::Camera* mainCamera, engine::Camera* expandCamera);
    void Click_ZoomOut();
    // One step of each: the size grows by the frame time times the speed; it shrinks by the
    // component's speed while above 0.
    void ZoomOut(float moveSpeed);
    void ZoomIn();
    bool ZoomingOut() const { return zoomOutRunning_; }

    void Update() override;
    void OnDisable() override;

private:
    engine::Routine ProcZoomOut();
    // Moves the carrying node by v in its own axes.
    void Move(engine::Vector2 v);
    engine::Coroutine zoomOutProc_;
    bool zoomOutRunning_ = false;
};
