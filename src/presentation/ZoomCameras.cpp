/*
 * Drives three touch cameras. ZoomByKeysOrPinch serves ExpandCamera and CharExpandCamera: it
 * stores the touch count, applies the zoom keys and claims a frame with two fingers, and their
 * Update methods turn the remaining mouse or one-finger input into a pan. ExpandCamera zooms by
 * changing the orthographic size and CharExpandCamera by scaling the character's transform, and
 * both stay idle until their set-up call has supplied the objects they work on. LookCamera runs
 * separately in LateUpdate, gliding its look-at point toward a target and placing itself on an
 * orbit around that point.
 */
#include "presentation/ZoomCameras.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/LookRotation.h"
#include "engine/Time.h"

namespace {

// The letter keys by their character codes.
constexpr engine::KeyCode kKeyI = static_cast<engine::KeyCode>('i');
constexpr engine::KeyCode kKeyO = static_cast<engine::KeyCode>('o');

float PinchDistance() {
    return (engine::Input::GetTouch(0).position - engine::Input::GetTouch(1).position).magnitude();
}

// The zoom keys, then a two-finger pinch that has moved at least `gap` since the last step it
// took; true while two fingers touch (the frame is the pinch's alone).
template <class ZoomCamera>
bool ZoomByKeysOrPinch(ZoomCamera& z, engine::Camera& cam, float gap) {
    using engine::Input;
    // Stored before any return because the callers' Update methods test _touchCount for the
    // one-finger case afterwards.
    z._touchCount = Input::touchCount();
    if (Input::GetKey(kKeyI))
        z.ZoomIn();
    else if (Input::GetKey(kKeyO))
        z.ZoomOut();
    if (z._touchCount != 2) return false;
    cam.set_enabled(true);
    // Zero means no pinch has been measured yet. Seeding it with the current distance makes the
    // first difference 0, so the first frame of a first pinch does not zoom.
    if (z._oldTouchDistane == 0.0f) z._oldTouchDistane = PinchDistance();
    z._nowTouchDistance = PinchDistance();
    // The old distance stays put until a step is taken, so slow finger movement adds up. With a
    // gap of 30 and an old distance of 200, 220 does nothing, while 235 zooms in once and becomes
    // the new old distance.
    if (std::fabs(z._oldTouchDistane - z._nowTouchDistance) < gap) return true;
    // Marks the press as a pinch until the release. ExpandCamera then reports no tap for it, and
    // CharExpandCamera does not pan with the finger that stays down.
    z._trigger = true;
    if (z._nowTouchDistance > z._oldTouchDistane)
        z.ZoomIn();
    else
        z.ZoomOut();
    z._oldTouchDistane = z._nowTouchDistance;
    return true;
}

}  // namespace

void LookCamera::Start() {
    MyCamera = GetComponent<engine::Camera>();
    if (MyCamera) MyCamera->fieldOfView = 24.0f;
    TargetLookAtPosition = {-1.0f, 0.0f, -0.5f};
}

// While IsTrace is set the input is not read and the frame belongs to the glide. MoveLookAtPoint
// clears IsTrace on arrival, which hands control back to GetUserInput.
void LookCamera::LateUpdate() {
    if (IsTrace)
        MoveLookAtPoint();
    else
        GetUserInput();
}

void LookCamera::OnStartMoving() {
    FreezeUserInput = true;
    PrevForardDirection = (transform()->rotation() * engine::Vector3{0.0f, 0.0f, 1.0f}).normalized();
}

void LookCamera::OnFinishedMoving() {
    FreezeUserInput = false;
    UserInput = USER_INPUT::NONE;
}

void LookCamera::GetUserInput() {
    using engine::Input;
    MoveWheel = 0.0f;
    if (!Input::touchSupported()) {
        MoveWheel = Input::GetAxis("Mouse ScrollWheel");
    } else {
        const int32_t n = Input::touchCount();
        // With no finger down the frame ends here, before the glide and the zoom below.
        if (n == 0) return;
        if (n == 1 || n == 3) {
            engine::Touch t = Input::GetTouch(0);
            if (t.phase == engine::TouchPhase::Began || t.phase == engine::TouchPhase::Moved)
                NewTouchedPosition = t.position;
        } else if (n == 2) {
            engine::Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
            if (a.phase == engine::TouchPhase::Began || b.phase == engine::TouchPhase::Began)
                NewZoomDist = OldZoomDist = 0.0f;
            if (a.phase == engine::TouchPhase::Moved) {
                const float d = PinchDistance();
                NewZoomDist = d;
                // Spreading the fingers gives -0.1, which UpdateFOV multiplies by 10: a field of
                // view of 24 becomes 23, so the picture grows. Closing them gives 24 to 25.
                if (d != OldZoomDist) MoveWheel = d > OldZoomDist ? -0.1f : 0.1f;
                OldZoomDist = d;
            }
        }
    }
    MoveLookAtPoint();
    UpdateFOV(MoveWheel);
}

// The step is proportional to the distance left, so the glide slows as it arrives. At velocity 8
// and a frame of 0.02 s it covers 0.02 * 8 * 0.5 = 8% of the way. Such a step would not quite
// reach the target, hence the snap below 0.01, which also ends a trace.
bool LookCamera::MoveLookAtPoint() {
    const float dist = engine::Vector3::Distance(LookAtPosition, TargetLookAtPosition);
    const engine::Vector3 dir = (TargetLookAtPosition - LookAtPosition).normalized();
    LookAtPosition += dir * (engine::Time::deltaTime() * LookAtVelocity * dist * 0.5f);
    if (engine::Vector3::Distance(LookAtPosition, TargetLookAtPosition) < 0.01f) {
        IsTrace = false;
        LookAtPosition = TargetLookAtPosition;
    }
    // The camera offset is turned about world up by CameraRotation degrees and added to the
    // look-at point. The position has to be set before LookAt, which aims from it.
    transform()->set_position(LookAtPosition +
                              engine::Quaternion::AngleAxis(CameraRotation, engine::Vector3::up()) *
                                  CameraPosition);
    engine::LookAt(transform(), LookAtPosition);
    return false;
}

bool LookCamera::MoveLookAtPoint(engine::Vector3 addMove) {
    const engine::Vector3 right = transform()->rotation() * engine::Vector3::right();
    // Ahead is the camera's right turned a quarter about world up, not its forward, so the
    // camera's downward tilt does not shorten the move.
    const engine::Vector3 ahead = engine::Quaternion::AngleAxis(-90.0f, engine::Vector3::up()) * right;
    TargetLookAtPosition.x += right.x * addMove.x + ahead.x * addMove.z;
    TargetLookAtPosition.z += right.z * addMove.x + ahead.z * addMove.z;
    // A width of 0 or less means no bounds. The rectangle lies on the ground, so its y and height
    // limit world z: y = -2 and height = 4 keep z within -2 to 2.
    if (MoveRecv.width > 0.0f) {
        TargetLookAtPosition.x = std::clamp(TargetLookAtPosition.x, MoveRecv.x, MoveRecv.x + MoveRecv.width);
        TargetLookAtPosition.z = std::clamp(TargetLookAtPosition.z, MoveRecv.y, MoveRecv.y + MoveRecv.height);
    }
    return false;
}

bool LookCamera::UpdateFOV(float fSpeed) {
    if (engine::Camera* cam = MyCamera.get())
        cam->fieldOfView = std::clamp(cam->fieldOfView + fSpeed * 10.0f, CameraMinFov, CameraMaxFov);
    return true;
}

void ExpandCamera::Set(engine::Camera* standardCamera, float maxX, float maxY, float minZoomIn,
                       float zoomSpeed, float zoomOutSpeed, float moveSpeed, bool bXY) {
    (void)minZoomIn;
    (void)moveSpeed;
    (void)bXY;
    _expandCamera = standardCamera;
    if (!standardCamera) return;
    _originPos = standardCamera->transform()->localPosition();
    _maxX = maxX;
    _maxY = maxY;
    _zoomSpeed = zoomSpeed;
    _zoomOutSpeed = zoomOutSpeed;
    const float s = standardCamera->orthographicSize;
    _originValue = s;
    // Both limits follow from the camera's size at this call. A size of 2 may zoom between 1 and
    // 5; a size of 0.8 would reach below zero, so its lower limit becomes 0.1 and its upper 3.8.
    _minZoomIn = s - 1.0f > 0.0f ? s - 1.0f : 0.1f;
    _maxZoomOut = s + 3.0f;
    _startTime = engine::Time::time();
}

void ExpandCamera::Reset() {
    if (engine::Camera* cam = _expandCamera.get()) {
        cam->orthographicSize = _originValue;
        cam->transform()->set_localPosition(_originPos);
    }
}

void ExpandCamera::ZoomIn() {
    engine::Camera* cam = _expandCamera.get();
    // The limit is tested before the step, so one step can pass it. The clamp at the end of Update
    // brings the size back in the next frame that is not a pinch.
    if (!cam || cam->orthographicSize < _minZoomIn) return;
    cam->orthographicSize -= _zoomSpeed * engine::Time::deltaTime();
}

void ExpandCamera::ZoomOut() {
    engine::Camera* cam = _expandCamera.get();
    if (!cam || cam->orthographicSize >= _maxZoomOut) return;
    cam->orthographicSize += _zoomSpeed * engine::Time::deltaTime();
    engine::Transform* t = cam->transform();
    t->set_localPosition(
        engine::Vector3::Lerp(t->position(), _originPos, std::clamp(_zoomOutSpeed, 0.0f, 1.0f)));
}

void ExpandCamera::Update() {
    using engine::Input;
    using engine::TouchPhase;
    engine::Camera* cam = _expandCamera.get();
    if (!cam) return;  // Set has not run
    const float dt = engine::Time::deltaTime();
    if (ZoomByKeysOrPinch(*this, *cam, _gapVale)) return;

    bool down = Input::GetMouseButtonDown(0), held = Input::GetMouseButton(0),
         up = Input::GetMouseButtonUp(0);
    engine::Vector3 pointer = Input::mousePosition();
    if (_touchCount == 1) {
        const engine::Touch t = Input::GetTouch(0);
        down = down || t.phase == TouchPhase::Began;
        held = held || t.phase != TouchPhase::Ended;
        up = up || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // The test above counts a cancelled touch as held, so it is cleared here and a cancelled
        // finger does not pan.
        if (t.phase == TouchPhase::Canceled) held = false;
        pointer = {t.position.x, t.position.y, 0.0f};
    }
    const engine::Vector3 viewport = cam->ScreenToViewportPoint(pointer);
    if (down) {
        // The pan is measured from the position and pointer stored at the press, not from the last
        // frame, so rounding does not build up during a long drag.
        _oldPos = transform()->position();
        _panOrigin = viewport;
        if (_touchTime <= 0.0f) _touchTime = dt;
    }
    if (held) {
        _touchTime += dt;
        const float s = cam->orthographicSize;
        // At the outer zoom limit there is no pan, which also keeps the divisor above zero. With a
        // limit of 5 and a size of 3 the ratio is 4, so dragging a tenth of the view at speed 19
        // moves 0.1 * 19 / 4 = 0.475 against the finger.
        if (s < _maxZoomOut) {
            pixelRatio = (_maxZoomOut - s) * 2.0f;
            transform()->set_position(_oldPos - (viewport - _panOrigin) * _moveSpeed / pixelRatio);
        }
        engine::Vector3 local = transform()->localPosition();
        const engine::Vector3 camLocal = cam->transform()->localPosition();
        // The pan limits widen as the camera zooms in: 0.3 * 4 gives 1.2 to each side. The
        // camera's own local position decides whether to limit, and this component's transform is
        // what gets limited.
        const float mx = _maxX * pixelRatio, my = _maxY * pixelRatio;
        if (camLocal.x < -mx || camLocal.x > mx) local.x = std::clamp(local.x, -mx, mx);
        if (camLocal.y < -my || camLocal.y > my) local.y = std::clamp(local.y, -my, my);
        if (!(local == transform()->localPosition())) transform()->set_localPosition(local);
    }
    if (up) {
        // Has to run before the two resets below, which wipe the pinch mark and the press time it
        // tests.
        if (!_trigger && _touchTime < kTapTime && OnTap) OnTap();
        _touchTime = -1.0f;
        _trigger = false;
    }
    if (cam->orthographicSize > _maxZoomOut)
        cam->orthographicSize = _maxZoomOut;
    else if (cam->orthographicSize < _minZoomIn)
        cam->orthographicSize = _minZoomIn;
}

void CharExpandCamera::SetCharExpandCamera(engine::Transform* charTR, engine::Camera* camera) {
    _expandCamera = camera;
    _charTR = charTR;
    if (!charTR) return;
    originalPosition = charTR->localPosition();
    originalScale = charTR->localScale();
    _startTime = engine::Time::time();
    // Zooming computes only the width and derives the height from this ratio, so the character
    // keeps its proportions. A scale of 2 by 3 gives 1.5, with width limits of 1 and 7; a zero
    // width falls back to 1 to avoid dividing by it.
    _charRatio = originalScale.x != 0.0f ? originalScale.y / originalScale.x : 1.0f;
    if (camera) _cameraOrignPosition = camera->transform()->localPosition();
    _maxX = _maxY = _zoomSpeedX = 1.0f;
    _maxScaleX = originalScale.x + 5.0f;
    _minScaleX = originalScale.x - 1.0f;
}

void CharExpandCamera::ZoomIn() {
    engine::Transform* art = _charTR.get();
    if (!art) return;
    const float s = art->localScale().x + _zoomSpeedX * engine::Time::deltaTime();
    // A step that would reach the limit is dropped whole, so the width stays below _maxScaleX and
    // the difference Update divides by stays positive.
    if (s >= _maxScaleX) return;
    art->set_localScale({s, s * _charRatio, 0.0f});
}

void CharExpandCamera::ZoomOut() {
    engine::Transform* art = _charTR.get();
    if (!art) return;
    const float s = art->localScale().x - _zoomSpeedX * engine::Time::deltaTime();
    if (s <= _minScaleX) return;
    art->set_localScale({s, s * _charRatio, 0.0f});
}

void CharExpandCamera::Update() {
    using engine::Input;
    using engine::TouchPhase;
    engine::Camera* cam = _expandCamera.get();
    engine::Transform* art = _charTR.get();
    if (!cam || !art) return;  // SetCharExpandCamera has not run
    if (ZoomByKeysOrPinch(*this, *cam, 0.1f)) return;
    bool down = Input::GetMouseButtonDown(0), held = Input::GetMouseButton(0),
         up = Input::GetMouseButtonUp(0);
    engine::Vector3 pointer = Input::mousePosition();
    if (_touchCount == 1) {
        const engine::Touch t = Input::GetTouch(0);
        down = down || t.phase == TouchPhase::Began;
        held = held || (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled);
        up = up || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        pointer = {t.position.x, t.position.y, 0.0f};
    }
    const engine::Vector3 viewport = cam->ScreenToViewportPoint(pointer);
    if (down) {
        _oldPos = transform()->position();
        _panOrigin = viewport;
        // The press frame only records where the drag starts; panning begins with the next frame.
        return;
    }
    if (held && art->localScale().x < _maxScaleX && !_trigger) {
        transform()->set_position(_oldPos - (viewport - _panOrigin) * _moveSpeed);
        // The ratio, and with it the pan limits, grows as the width nears its maximum: with a
        // maximum of 7, a width of 2 gives 1 / (5 * 50) = 0.004 and a width of 6.9 gives 0.2.
        pixelRatio = 1.0f / ((_maxScaleX - art->localScale().x) * 50.0f);
        engine::Vector3 local = transform()->localPosition();
        const engine::Vector3 before = local;
        const engine::Vector3 camLocal = cam->transform()->localPosition();
        const float mx = _maxX * pixelRatio, my = _maxY * pixelRatio;
        if (camLocal.x < -mx || camLocal.x > mx) local.x = std::clamp(local.x, -mx, mx);
        if (camLocal.y < -my || camLocal.y > my) local.y = std::clamp(local.y, -my, my);
        if (!(local == before)) transform()->set_localPosition(local);
    }
    if (up) _trigger = false;
}
