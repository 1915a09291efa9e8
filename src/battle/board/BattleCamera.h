// A free camera over the battle board: it orbits a look-at point at a fixed offset, pans the
// point over the ground (one finger or the left button), turns the offset about the vertical
// axis (three fingers or the right button), zooms by field of view (pinch or wheel, kept within
// 20 to 60 degrees), and glides to a target unit.
#pragma once

#include <cstdint>

#include "engine/Math.h"
#include "presentation/CameraStack.h"

namespace engine {
class Camera;
}

namespace BattleClient::Board {

class Model_Unit;

class BattleCamera : public BaseCamera {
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
    bool LBtnDown = false;
    bool RBtnDown = false;
    engine::Transform* TraceTransform = nullptr;
    Model_Unit* TargetUnit = nullptr;
    engine::Vector3 LookAtPosition{0.0f, 0.0f, 0.0f};
    engine::Vector3 CameraPosition{3.0f, 10.0f, 3.0f};
    float CameraRotation = 0.0f;
    float CameraMaxFov = 60.0f;
    float CameraMinFov = 20.0f;
    engine::Vector3 TargetLookAtPosition;
    float LookAtVelocity = 8.0f;
    engine::Camera* MyCamera = nullptr;
    float NewZoomDist = 0.0f, OldZoomDist = 0.0f;
    float SensitivityX = 0.02f, SensitivityY = 0.02f;
    float MoveHorizon = 0.0f, MoveVertical = 0.0f, MoveWheel = 0.0f;
    engine::Vector2 NewTouchedPosition, OldTouchedPosition;
    bool FreezeUserInput = false;
    bool IsTrace = false;
    // The scripted turns: the forward direction when the move started, the turn limits and
    // speeds in degrees (per second).
    engine::Vector3 PrevForardDirection{0.0f, 0.0f, 0.0f};
    float RotateAngleHorizontal = 45.0f;
    float RotateAngleVertical = 15.0f;
    float RotateSpeedHorizontal = 90.0f;
    float RotateSpeedVertical = 45.0f;

    void Awake() override;
    void LateUpdate() override;

    // The board camera follows a unit; the stack's own target setter stays reachable.
    using BaseCamera::OnSetTarget;
    void OnSetTarget(Model_Unit* unit) { TargetUnit = unit; }
    void OnTargetTrace(bool on) override;
    void MoveStart(USER_INPUT input);
    void MoveFinished();
    void OnStartMoving();
    void OnFinishedMoving();
    void StartTrace(engine::Transform* node);
    void EndTrace();
    // Tracing the target unit while it moves.
    void OnStartMoveUnit();
    void OnEndMoveUnit() { EndTrace(); }
    void Trace();
    void CameraRot(float angle) { CameraRotation += angle * 4.0f; }
    // Glides the look-at point towards its target and places the camera.
    void MoveLookAtPoint();
    // Moves the target of the look-at point over the ground by the camera's right and forward.
    void MoveLookAtPoint(engine::Vector3 move);
    bool UpdateFOV(float speed);
    void GetUserInput();
    // One frame of a scripted turn; true once the turn has reached its limit. Left and right
    // turn about the vertical axis through the look-at point, upper and lower about the
    // camera's right axis through the world origin.
    bool RotateLeft();
    bool RotateRight();
    bool RotateUpper();
    bool RotateLower();

private:
    bool Turn(engine::Vector3 point, engine::Vector3 axis, float degrees, bool flat, float limit);
};

}  // namespace BattleClient::Board
