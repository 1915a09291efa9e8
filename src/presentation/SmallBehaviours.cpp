/*
 * Fades a camera's image through a material and gives scene objects small timed or per-frame
 * behaviours. CameraList finds the UI camera, puts a TovTransition on each listed camera and
 * starts a fade, which a coroutine carries on frame by frame. The timed behaviours start in
 * OnEnable, so switching an object on again restarts them, while the billboards, movers and
 * copiers work on the object's own transform.
 */
#include "presentation/SmallBehaviours.h"

#include "data/ResourceLoader.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/UITools.h"
#include "presentation/Projectiles.h"

TOV_REGISTER_CALL(DeleteTime, Delete);
TOV_REGISTER_CALL(delay, Jason);

namespace {
constexpr int32_t kUiLayer = 5;
}

void TovTransition::Start() {
    // The material's shader is authored content; the stand-in keeps its properties.
    if (ResourceLoader::Load("material", "TovTransitions"))
        TransitionMat = engine::MakeMaterial("TovTransitions");
    if (auto* cam = gameObject()->GetComponent<engine::Camera>(); cam && TransitionMat) cam->imagePass = TransitionMat;
}

void TovTransition::OnDestroy() {
    auto* cam = gameObject()->GetComponent<engine::Camera>();
    // The pass is cleared only while it is still this material, so one set by something else
    // stays.
    if (cam && TransitionMat && cam->imagePass == TransitionMat) cam->imagePass.reset();
}

// Moves the cutoff by one unit a second: from 0 up to 1 when fadeAway is false, from 1 down to 0
// when it is true.
engine::Routine TovTransition::Fade(bool fadeAway) {
    float v = fadeAway ? 1.0f : 0.0f;
    if (TransitionMat) TransitionMat->SetFloat("_Cutoff", v);
    while (true) {
        co_await engine::NextFrame{};
        const float dt = engine::Time::deltaTime();
        if (!fadeAway) {
            v += dt;
            if (v > 1.0f) co_return;
        } else {
            v -= dt;
            if (v < 0.0f) co_return;
            // The step that falls below 0 ends without writing, so small values are written as
            // exactly 0 beforehand: 0.04 less 0.016 gives 0.024, written as 0.
            if (v < 0.03f) v = 0.0f;
        }
        if (TransitionMat) TransitionMat->SetFloat("_Cutoff", v);
    }
}

void CameraList::Start() {
    if (engine::Camera* ui = engine::ui::UITools::FindCameraForLayer(kUiLayer))
        CameraListData.emplace_back(ui);
}

void CameraList::SetCameraTransition(bool fadeIn) {
    TovTransition* last = nullptr;
    for (const auto& cam : CameraListData) {
        engine::Camera* c = cam.get();
        if (!c) continue;
        auto* t = c->gameObject()->GetComponent<TovTransition>();
        if (!t) t = c->gameObject()->AddComponent<TovTransition>();
        last = t;
    }
    if (!last) return;
    if (fadeIn)
        last->SetFadeIn();
    else
        last->SetFadeOut();
}

void ActiveTime::OnEnable() {
    StartCoroutine(Active());
    // Both waits run side by side from the same moment. isActiveOff matters only when
    // activeOffObject is set, since ActiveOff is not started otherwise.
    if (activeOffObject) StartCoroutine(ActiveOff());
}

engine::Routine ActiveTime::Active() {
    co_await engine::WaitForSeconds{activeTime};
    engine::GameObject* target = activeObject ? activeObject.get() : gameObject();
    target->SetActive(true);
}

engine::Routine ActiveTime::ActiveOff() {
    co_await engine::WaitForSeconds{activeOffTime};
    if (engine::GameObject* off = activeOffObject.get()) off->SetActive(false);
    if (isActiveOff) gameObject()->SetActive(false);
}

void DeleteTime::OnEnable() {
    if (m_fLifeTime > 0.0f) Invoke("Delete", m_fLifeTime);
}

void DeleteTime::Delete() {
    // Deactivation takes precedence over both kinds of destruction and keeps the object for reuse;
    // enabling it again starts a new countdown.
    if (deActive)
        gameObject()->SetActive(false);
    else if (destroyImmediate)
        engine::Object::DestroyImmediate(gameObject());
    else
        engine::Object::Destroy(gameObject());
}

void delay::OnEnable() {
    // Jason's SetActive(true) brings control back here; the flag stops that call from hiding the
    // object again.
    if (isInvoked) return;
    gameObject()->SetActive(false);
    isInvoked = true;
    Invoke("Jason", delayTime);
}

void delay::Jason() {
    gameObject()->SetActive(true);
    // Cleared only after the object is shown, so that the OnEnable this causes still sees it set.
    // The next enabling then starts a new delay.
    isInvoked = false;
}

void InitPos::Awake() {
    transform()->set_position(engine::Vector3::zero());
}

void BillboardLook::Start() {
    if (!m_MainCamera) m_MainCamera = engine::Camera::main();
}

void BillboardLook::Update() {
    engine::Camera* cam = m_MainCamera.get();
    if (!cam) return;
    const engine::Vector3 e = cam->transform()->eulerAngles();
    // A camera pitched 30 and turned 45 degrees gives (60, 225, 0).
    transform()->set_eulerAngles({90.0f - e.x, e.y + 180.0f, 0.0f});
}

void BillboardY::Start() {
    if (!m_MainCamera) m_MainCamera = engine::Camera::main();
}

void BillboardY::Update() {
    engine::Camera* cam = m_MainCamera.get();
    if (!cam) return;
    transform()->set_eulerAngles({90.0f, cam->transform()->eulerAngles().y + 180.0f, 0.0f});
}

void DontDestroy::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
}

void MoveBg::Start() {
    startTime = engine::Time::time();
    transform()->set_position(startPos);
}

void MoveBg::Update() {
    // A duration of zero or less counts as finished and puts the object at targetPos at once.
    const float t =
        duration > 0.0f ? std::clamp((engine::Time::time() - startTime) / duration, 0.0f, 1.0f) : 1.0f;
    transform()->set_position(startPos + (targetPos - startPos) * t);
}

void MoveObject::Start() {
    // Zeroed before the tween starts, so the flight begins at the parent's origin.
    transform()->set_localPosition(engine::Vector3::zero());
    auto* ad = GetComponent<qoActionData>();
    if (!ad || !ad->TargetObj) return;
    engine::Tween::MoveTo(gameObject(), ad->TargetObj->transform()->position(), PlayTime,
                          engine::EaseTypeFromName(easetype));
}

void MovePosition::Start() {
    transform()->set_position(MovePos);
}

void PosStoker::Update() {
    engine::GameObject* target = targetobject.get();
    if (!target) return;
    if (PosS) transform()->set_position(target->transform()->position());
    if (RotS) transform()->set_rotation(target->transform()->rotation());
}

void GradeComponent::ResetGrade() {
    for (auto& g : grade)
        if (g) g->SetActive(false);
    for (auto& g : grade_bg)
        if (g) g->SetActive(showBG);
}

void GradeComponent::SetGrade(int32_t value) {
    ResetGrade();
    const auto n = static_cast<size_t>(std::max(value, 0));
    for (size_t i = 0; i < n; ++i) {
        // The list must hold at least value entries or none of it lights up: with five stars a
        // value of 3 shows the first three, and a value of 6 shows none.
        if (grade.size() >= n && grade[i]) grade[i]->SetActive(true);
        if (grade_bg.size() >= n && grade_bg[i]) grade_bg[i]->SetActive(showBG);
    }
}
