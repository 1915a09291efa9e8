/*
 * Decides which camera has the screen and moves the cameras used for attacks and close-ups. Stack
 * cameras register themselves on Awake; the newest is enabled and the one before it disabled, and
 * when the active one is removed or destroyed the nearest living entry below takes over. Targets
 * and tracing are passed on to the active camera alone. The attack camera follows a path while
 * looking at a fixed point, and the zoom camera runs in towards two units and back home.
 */
#include "presentation/CameraStack.h"

#include <algorithm>

#include "engine/LookRotation.h"
#include "engine/Tween.h"
#include "presentation/Projectiles.h"
#include "ui/widgets/ClippedModel.h"

// A stack camera takes the screen at once; the others are only listed and are not switched on or
// off here.
void BaseCamera::Awake() {
    CameraManager* mgr = CameraManager::Ins();
    if (IsCameraManager)
        mgr->PushCamera(gameObject());
    else
        mgr->UiCameras.emplace_back(gameObject());
}

// Accepts null, so callers can pass an empty ActiveObj without a check.
void CameraManager::EnableCamera(engine::GameObject* obj, bool on) {
    if (!obj) return;
    if (auto* cam = obj->GetComponent<engine::Camera>()) cam->set_enabled(on);
}

// The old camera is switched off before ActiveObj is replaced, as nothing else remembers it.
// Pushing an object twice makes two entries, and each needs its own RemoveCamera.
void CameraManager::PushCamera(engine::GameObject* obj) {
    if (!obj) return;
    EnableCamera(ActiveObj.get(), false);
    SettingCameras.emplace_back(obj);
    ActiveObj = obj;
    EnableCamera(obj, true);
}

// Searches from the newest entry down and skips destroyed ones: with A, B and C, where C is
// removed and B destroyed, A gets the screen. With none left ActiveObj stays empty. The former
// camera is not switched off here.
void CameraManager::ActivateTop() {
    ActiveObj.reset();
    for (auto it = SettingCameras.rbegin(); it != SettingCameras.rend(); ++it) {
        if (*it) {
            ActiveObj = *it;
            break;
        }
    }
    EnableCamera(ActiveObj.get(), true);
}

void CameraManager::RemoveCamera(engine::GameObject* obj) {
    if (!obj) return;
    auto it = std::find_if(SettingCameras.begin(), SettingCameras.end(),
                           [obj](const engine::Ref<engine::GameObject>& r) { return r.get() == obj; });
    if (it == SettingCameras.end()) return;
    const bool wasActive = ActiveObj.get() == obj;
    // Must come before ActivateTop, which replaces ActiveObj. Removing a camera that is not active
    // leaves the screen as it is.
    if (wasActive) EnableCamera(obj, false);
    SettingCameras.erase(it);
    if (wasActive) ActivateTop();
}

// The target is not stored, so a camera pushed later does not receive it.
void CameraManager::SetTarget(engine::Transform* unit) {
    if (engine::GameObject* obj = ActiveObj.get())
        if (auto* cam = obj->GetComponent<BaseCamera>()) cam->OnSetTarget(unit);
}

void CameraManager::TargetTrace(bool isTrace) {
    if (engine::GameObject* obj = ActiveObj.get())
        if (auto* cam = obj->GetComponent<BaseCamera>()) cam->OnTargetTrace(isTrace);
}

void CameraManager::Update() {
    // One destroyed entry a frame; the top still there takes the screen again.
    for (auto it = SettingCameras.begin(); it != SettingCameras.end(); ++it) {
        if (*it) continue;
        // Erasing invalidates the iterator, hence the return right after. If the lost entry was
        // below the top, ActivateTop picks the same top again.
        SettingCameras.erase(it);
        ActivateTop();
        return;
    }
}

void AttackCamera::Start() {
    MyCamera = GetComponent<engine::Camera>();
    if (transform()->parent() && MyCamera) MyCamera->set_enabled(true);
    // The path has to be ready before UpdateChar, which starts the move along it.
    InitPos();
    StartCoroutine(UpdateChar());
}

void AttackCamera::InitPos() {
    transform()->set_localPosition(StartPos);
    engine::Transform* parent = transform()->parent();
    const engine::Vector3 p = parent ? parent->position() : engine::Vector3::zero();
    const engine::Quaternion r = parent ? parent->rotation() : engine::Quaternion::identity();
    // Shifted in place by the parent's position, without its rotation; a second call would shift
    // it again.
    LootAtPos += p;
    if (auto* path = GetComponent<engine::TweenPath>()) {
        Nodes = path->nodes;
        hasNodes = true;
        // Path nodes are given relative to the parent and turned into world positions: with an
        // unrotated parent at (5, 0, 0), the node (0, 0, 2) becomes (5, 0, 2).
        if (parent)
            for (engine::Vector3& n : Nodes) n = r * n + p;
    }
}

engine::Routine AttackCamera::UpdateChar() {
    auto* ad = GetComponent<qoActionData>();
    // Without action data the move starts with no delay.
    co_await engine::WaitForSeconds{ad ? ad->firstwaittime : 0.0f};
    AttackMoveing();
}

void AttackCamera::AttackMoveing() {
    if (hasNodes) engine::Tween::MovePath(gameObject(), Nodes, 2.0f, engine::EaseType::easeOutQuad);
}

// Aims anew each frame, so the view stays on the point while the path moves the camera.
void AttackCamera::LateUpdate() {
    engine::LookAt(transform(), LootAtPos);
}

void CameraMove::Awake() {
    mCamera = GetComponent<engine::Camera>();
    CameraManager::Ins()->Movecam = this;
}

// Both targets are needed for a run. They are kept in members because the routine reads them a
// frame later.
void CameraMove::OnMove(engine::Transform* target, engine::Transform* target2) {
    mytarget = target;
    mytarget2 = target2;
    if (target && target2) StartCoroutine(CameraMoveRun());
}

void CameraMove::tweenOnUpdateCallBack(float newValue) {
    if (engine::Camera* cam = mCamera.get()) cam->orthographicSize = newValue;
}

engine::Routine CameraMove::CameraMoveRun() {
    // The narrow-screen correction would fight the zoom; it is back once the camera is home.
    engine::Ref<UICamCustomRoot> custom(GetComponent<UICamCustomRoot>());
    if (custom) custom->set_enabled(false);
    co_await engine::NextFrame{};
    engine::Camera* cam = mCamera.get();
    // Camera or targets may have gone during the frame just waited, and this early way out must
    // also switch the correction back on.
    if (!cam || !mytarget || !mytarget2) {
        if (custom) custom->set_enabled(true);
        co_return;
    }
    const float s0 = cam->orthographicSize;
    const float s1 = s0 - InSize;
    auto apply = [this](float v) { tweenOnUpdateCallBack(v); };
    engine::Tween::Value(gameObject(), s0, s1, StartTime, engine::EaseType::easeOutSine, apply);
    const engine::Vector3 origin = transform()->localPosition();
    const engine::Vector3 first = mytarget->position();
    const engine::Vector3 second = mytarget2->position();
    // Positions far from the middle are pulled inwards: z = 3 becomes 1.2, z = -1 becomes -0.3, x
    // = 2 becomes 1.1. Values between the bands, such as z = 1.7, stay.
    float x = first.x, z = first.z;
    if (-1.5f < z && z < 0.0f)
        z += 0.7f;
    else if (z < -1.9f)
        z += 1.8f;
    else if (z > 1.9f)
        z -= 1.8f;
    else if (0.0f < z && z < 1.5f)
        z -= 0.7f;
    if (x < -1.0f)
        x += 0.9f;
    else if (x > 1.0f)
        x -= 0.9f;
    const engine::Vector3 here = transform()->position();
    // Adds half the gap between the units, taken from their unadjusted positions. With origin.x 0,
    // first.x 2 and second.x 4 the aim is 1.1 + 1 = 2.1. The height does not change.
    const engine::Vector3 aim{x + origin.x + (second.x - first.x) * 0.5f, here.y,
                              z + origin.z + (second.z - first.z) * 0.5f};
    engine::Tween::MoveTo(gameObject(), aim, StartTime, engine::EaseType::easeOutQuad);
    // Zoom and move run side by side, so one wait of their common length covers both before the
    // hold begins.
    co_await engine::WaitForSeconds{StartTime};
    co_await engine::WaitForSeconds{WaitTime};
    engine::Tween::Value(gameObject(), s1, s0, EndTime, engine::EaseType::easeOutQuad, apply);
    const engine::Vector3 back{origin.x, transform()->position().y, origin.z};
    engine::Tween::MoveTo(gameObject(), back, EndTime, engine::EaseType::easeOutQuad);
    co_await engine::WaitForSeconds{EndTime};
    // Restores the exact local position, height included, before the correction resumes.
    transform()->set_localPosition(origin);
    if (custom) custom->set_enabled(true);
}
