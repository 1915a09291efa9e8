// Cameras that react to touches, the mouse and the zoom keys (I and O). LookCamera orbits a
// look-at point, glides it toward a target and zooms its field of view by pinch or wheel.
// ExpandCamera zooms an orthographic camera by pinch and pans it by dragging; a press shorter
// than 0.25 s without a pinch is a tap, handed to OnTap (the lobby character's tap receiver).
#pragma once

#include <functional>

#include "engine/Camera.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "presentation/CameraStack.h"

class LookCamera : public BaseCamera {
public:
    enum class USER_INPUT : int32_t {
        NONE = 0,
        ROTATE_LEFT = 1,
        ROTATE_RIGHT = 2,
        ROTATE_UPPER = 3,
        ROTATE_LOWER = 4,
        MOVE_LOOKAT_POSITION = 5,
        TRACE = 6,
        ZOOM = 7,
        OUT = 8,
    };

    USER_INPUT UserInput = USER_INPUT::NONE;
    engine::Vector3 PrevForardDirection;
    engine::Vector3 LookAtPosition;
    engine::Vector3 CameraPosition{3, 10, 3};
    float CameraRotation = 0.0f;
    float CameraMaxFov = 60.0f;
    float CameraMinFov = 20.0f;
    engine::Vector3 TargetLookAtPosition;
    engine::Rect MoveRecv;
    float LookAtVelocity = 8.0f;
    engine::Ref<engine::Camera> MyCamera;
    float NewZoomDist = 0.0f;
    float OldZoomDist = 0.0f;
    float MoveWheel = 0.0f;
    engine::Vector2 NewTouchedPosition;
    bool FreezeUserInput = false;
    bool KeepEyeOnTargetUnit = false;
    bool IsTrace = false;

    bool MoveLookAtPoint();
    bool MoveLookAtPoint(engine::Vector3 addMove);
    void GetUserInput();
    bool UpdateFOV(float fSpeed);
    // Turns the orbit about world up, four degrees a step.
    void CameraRot(float angle) { CameraRotation += angle * 4.0f; }
    // A scripted move freezes the input and remembers the camera's forward direction.
    void OnStartMoving();
    void OnFinishedMoving();
    void OnStartMoveUnit() { FreezeUserInput = true; }
    void OnEndMoveUnit() { FreezeUserInput = false; }

    void Start() override;
    void LateUpdate() override;
};

class ExpandCamera : public engine::MonoBehaviour {
public:
    static constexpr float kTapTime = 0.25f;

    engine::Ref<engine::Camera> _expandCamera;
    int32_t _touchCount = 0;
    float _oldTouchDistane = 0.0f;
    float _nowTouchDistance = 0.0f;
    engine::Vector3 _originPos;
    float _originValue = 0.0f;
    engine::Vector3 _oldPos;
    engine::Vector3 _panOrigin;
    float _moveSpeed = 19.0f;
    float _startTime = 0.0f;
    bool _trigger = false;
    float _maxX = 0.3f;
    float _maxY = 0.3f;
    float _minZoomIn = 0.6f;
    float _maxZoomOut = 3.1f;
    float _zoomSpeed = 4.0f;
    float _zoomOutSpeed = 0.3f;
    float pixelRatio = 0.0f;
    float _gapVale = 30.0f;
    float _touchTime = -1.0f;
    // A tap: a short press without a pinch.
    std::function<void()> OnTap;

    void Set(engine::Camera* standardCamera, float maxX, float maxY, float minZoomIn, float zoomSpeed,
             float zoomOutSpeed, float moveSpeed, bool bXY);
    void Reset();
    void ZoomIn();
    void ZoomOut();

    void Update() override;
};

class CharExpandCamera : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> _expandCamera;
    int32_t _touchCount = 0;
    float _oldTouchDistane = 0.0f;
    float _nowTouchDistance = 0.0f;
    engine::Vector3 _oldPos;
    engine::Vector3 _panOrigin;
    float _moveSpeed = 2.0f;
    float _startTime = 0.0f;
    bool _trigger = false;
    engine::Ref<engine::Transform> _charTR;
    float _maxScaleX = 0.0f;
    float _minScaleX = 0.0f;
    engine::Vector3 originalPosition;
    engine::Vector3 originalScale;
    float _maxX = 0.0f;
    float pixelRatio = 0.0f;
    float _maxY = 0.0f;
    float _charRatio = 0.0f;
    engine::Vector3 _cameraOrignPosition;
    float _zoomSpeedX = 0.0f;

    void SetCharExpandCamera(engine::Transform* charTR, engine::Camera* camera);
    void ZoomIn();
    void ZoomOut();
    void Update() override;
};
