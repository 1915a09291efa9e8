/*
 * Places the battle camera once a frame from a look-at point, a fixed offset and a rotation about
 * the vertical axis. LateUpdate either glides to a chosen target or reads input; both end in
 * MoveLookAtPoint, which eases LookAtPosition towards TargetLookAtPosition and rebuilds the whole
 * transform. Scripted turns work on the transform directly: MoveStart records the starting
 * direction, the Rotate methods step through Turn until it returns true, and MoveFinished releases
 * the freeze. Tracing a unit uses the same freeze flag between StartTrace and EndTrace.
 */
#include "battle/board/BattleCamera.h"

#include <algorithm>
#include <cmath>

#include "battle/board/BoardModels.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LookRotation.h"
#include "engine/Time.h"

namespace BattleClient::Board {

void BattleCamera::Awake() {
    BaseCamera::Awake();
    MyCamera = GetComponent<engine::Camera>();
    if (MyCamera) MyCamera->fieldOfView = 40.0f;
}

// While IsTrace is set, input is not read; MoveLookAtPoint clears the flag on arrival and control
// returns to the player.
void BattleCamera::LateUpdate() {
    if (IsTrace)
        MoveLookAtPoint();
    else
        GetUserInput();
}

// The unit's centre is sampled once, at this call, so the glide heads for where the unit stood
// then. Without a target unit the previous target point stays.
void BattleCamera::OnTargetTrace(bool on) {
    IsTrace = on;
    if (TargetUnit) TargetLookAtPosition = TargetUnit->GetCenterPosition();
}

// A second move is refused while one is running or a trace is on, since it would overwrite the
// direction Turn measures from.
void BattleCamera::MoveStart(USER_INPUT input) {
    if (FreezeUserInput) {
        Debug::LogError("MoveStart Error..");
        return;
    }
    UserInput = input;
    OnStartMoving();
}

void BattleCamera::OnStartMoving() {
    FreezeUserInput = true;
    PrevForardDirection = (transform()->rotation() * engine::Vector3{0.0f, 0.0f, 1.0f}).normalized();
}

// Orbits the position about the point and applies the same rotation to the orientation, then
// measures the angle from the direction stored by OnStartMoving, which must have run first. At 90
// degrees per second with a limit of 45, a horizontal turn takes about half a second.
bool BattleCamera::Turn(engine::Vector3 point, engine::Vector3 axis, float degrees, bool flat, float limit) {
    engine::Transform* t = transform();
    const engine::Quaternion q = engine::Quaternion::AngleAxis(degrees, axis);
    t->set_position(point + q * (t->position() - point));
    t->set_rotation(q * t->rotation());
    engine::Vector3 forward = t->rotation() * engine::Vector3{0.0f, 0.0f, 1.0f};
    engine::Vector3 before = PrevForardDirection;
    // Dropping the height leaves only the heading. Otherwise a camera tilted steeply down would
    // measure a smaller angle than it has turned about the vertical axis.
    if (flat) {
        PrevForardDirection.y = 0.0f;
        before.y = 0.0f;
        forward.y = 0.0f;
    }
    // A camera looking straight down has no heading to compare, and normalizing a zero vector
    // gives no direction.
    if (forward.magnitude() <= 0.0f || before.magnitude() <= 0.0f) return false;
    float cosine = engine::Vector3::Dot(forward.normalized(), before.normalized());
    // Rounding can push the dot product slightly past 1, where acos returns NaN and the limit test
    // would fail.
    cosine = cosine > 1.0f ? 1.0f : (cosine < -1.0f ? -1.0f : cosine);
    return std::acos(cosine) * 180.0f / 3.14159265358979f >= limit;
}

bool BattleCamera::RotateLeft() {
    return Turn(LookAtPosition, {0.0f, 1.0f, 0.0f}, RotateSpeedHorizontal * engine::Time::deltaTime(), true,
                RotateAngleHorizontal);
}
bool BattleCamera::RotateRight() {
    return Turn(LookAtPosition, {0.0f, 1.0f, 0.0f}, -RotateSpeedHorizontal * engine::Time::deltaTime(), true,
                RotateAngleHorizontal);
}
// The right axis is read afresh from the rotation, and turning about it leaves it unchanged. The
// angle is measured in full, not flattened, because pitch is the very thing that changes.
bool BattleCamera::RotateUpper() {
    const engine::Vector3 right = transform()->rotation() * engine::Vector3{1.0f, 0.0f, 0.0f};
    return Turn(engine::Vector3{0.0f, 0.0f, 0.0f}, right, RotateSpeedVertical * engine::Time::deltaTime(), false,
                RotateAngleVertical);
}
bool BattleCamera::RotateLower() {
    const engine::Vector3 right = transform()->rotation() * engine::Vector3{1.0f, 0.0f, 0.0f};
    return Turn(engine::Vector3{0.0f, 0.0f, 0.0f}, right, -RotateSpeedVertical * engine::Time::deltaTime(), false,
                RotateAngleVertical);
}

void BattleCamera::MoveFinished() {
    OnFinishedMoving();
}

void BattleCamera::OnFinishedMoving() {
    FreezeUserInput = false;
    UserInput = USER_INPUT::NONE;
}

void BattleCamera::OnStartMoveUnit() {
    StartTrace(TargetUnit ? TargetUnit->transform() : nullptr);
}

// The node is kept as a raw pointer and read by each Trace(), so it must stay alive until
// EndTrace() clears it.
void BattleCamera::StartTrace(engine::Transform* node) {
    TraceTransform = node;
    FreezeUserInput = true;
    UserInput = USER_INPUT::TRACE;
}

void BattleCamera::EndTrace() {
    TraceTransform = nullptr;
    FreezeUserInput = false;
    UserInput = USER_INPUT::NONE;
}

void BattleCamera::Trace() {
    if (!TraceTransform) {
        Debug::Log("TraceTransform is null value.", DLogType::Log);
        return;
    }
    // Aims 0.8 above the node's origin. The camera then shifts by the same change as the look-at
    // point, which keeps its distance and viewing angle.
    const engine::Vector3 next = TraceTransform->position() + engine::Vector3{0.0f, 0.8f, 0.0f};
    const engine::Vector3 change = next - LookAtPosition;
    LookAtPosition = next;
    transform()->set_position(transform()->position() + change);
}

void BattleCamera::MoveLookAtPoint() {
    const engine::Vector3 to = TargetLookAtPosition - LookAtPosition;
    const float d = to.magnitude();
    // The step is proportional to the distance left, so the glide slows as it nears. With a
    // velocity of 8 and a 0.02 s frame it covers 0.02 * 8 * 0.5 = 8% of the remainder.
    if (d > 0) LookAtPosition = LookAtPosition + to.normalized() * (engine::Time::deltaTime() * LookAtVelocity * d * 0.5f);
    // Easing by a fraction only approaches the target, so the last hundredth is snapped; this is
    // also what ends a trace.
    if (engine::Vector3::Distance(LookAtPosition, TargetLookAtPosition) < 0.01f) {
        LookAtPosition = TargetLookAtPosition;
        IsTrace = false;
    }
    const engine::Vector3 offset = engine::Quaternion::AngleAxis(CameraRotation, engine::Vector3::up()) * CameraPosition;
    transform()->set_position(LookAtPosition + offset);
    transform()->set_rotation(engine::LookRotation(LookAtPosition - transform()->position()));
}

void BattleCamera::MoveLookAtPoint(engine::Vector3 move) {
    const engine::Vector3 right = transform()->rotation() * engine::Vector3{1.0f, 0.0f, 0.0f};
    // Turning the right vector by -90 degrees about the vertical gives a level forward, so panning
    // speed does not depend on the camera's tilt. The target's height is left alone.
    const engine::Vector3 ahead = engine::Quaternion::AngleAxis(-90.0f, engine::Vector3::up()) * right;
    TargetLookAtPosition.x += right.x * move.x + ahead.x * move.z;
    TargetLookAtPosition.z += right.z * move.x + ahead.z * move.z;
    MoveLookAtPoint();
}

bool BattleCamera::UpdateFOV(float speed) {
    // Positive values widen the view: 0.1 takes 40 degrees to 41, while at 60 it changes nothing.
    if (MyCamera) MyCamera->fieldOfView = std::clamp(MyCamera->fieldOfView + speed * 10.0f, CameraMinFov, CameraMaxFov);
    return true;
}

void BattleCamera::GetUserInput() {
    // Cleared each frame because the touch branches set only some of these, and an old value would
    // keep moving the camera.
    MoveHorizon = MoveVertical = MoveWheel = 0.0f;
    if (engine::Input::touchSupported()) {
        LBtnDown = RBtnDown = false;
        const int32_t n = engine::Input::touchCount();
        if (n == 0) return;
        // One or three fingers stand in for the left or right button, so the code at the end
        // serves touch and mouse alike. Only the first touch is followed.
        if (n == 1 || n == 3) {
            (n == 1 ? LBtnDown : RBtnDown) = true;
            const engine::Touch t = engine::Input::GetTouch(0);
            if (t.phase == engine::TouchPhase::Began) {
                NewTouchedPosition = OldTouchedPosition = t.position;
            } else if (t.phase == engine::TouchPhase::Moved) {
                // Negated so the board follows the finger: a drag of 50 to the right gives -1.0
                // and moves the look-at point left.
                MoveHorizon = -(t.position.x - OldTouchedPosition.x) * SensitivityX;
                MoveVertical = -(t.position.y - OldTouchedPosition.y) * SensitivityY;
                NewTouchedPosition = OldTouchedPosition = t.position;
            }
        } else if (n == 2) {
            const engine::Touch a = engine::Input::GetTouch(0);
            const engine::Touch b = engine::Input::GetTouch(1);
            if (a.phase == engine::TouchPhase::Began || b.phase == engine::TouchPhase::Began)
                NewZoomDist = OldZoomDist = 0.0f;
            if (a.phase == engine::TouchPhase::Moved) {
                NewZoomDist = (a.position - b.position).magnitude();
                // Only the direction of the pinch counts, not its size: spreading the fingers
                // narrows the view by one degree a frame.
                MoveWheel = NewZoomDist > OldZoomDist ? -0.1f : (NewZoomDist < OldZoomDist ? 0.1f : 0.0f);
                OldZoomDist = NewZoomDist;
            }
        }
    } else {
        LBtnDown = engine::Input::GetMouseButton(0);
        RBtnDown = engine::Input::GetMouseButton(1);
        MoveHorizon = -engine::Input::GetAxis("Mouse X");
        MoveVertical = -engine::Input::GetAxis("Mouse Y");
        MoveWheel = engine::Input::GetAxis("Mouse ScrollWheel");
    }
    if (LBtnDown) MoveLookAtPoint({MoveHorizon, 0.0f, MoveVertical});
    // Changed before the call below, so the new angle already shows in this frame.
    if (RBtnDown) CameraRotation += (MoveVertical + MoveHorizon) * 4.0f;
    MoveLookAtPoint();
    UpdateFOV(MoveWheel);
}

}  // namespace BattleClient::Board
