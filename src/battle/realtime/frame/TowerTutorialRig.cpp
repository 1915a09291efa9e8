/*
 * Plays the tutorial's opening by watching the battle rather than being called by it. Build
 * creates the objects and clips, then Sync runs from Update: it poses the cameras once and
 * compares the battle's pending opening timer with opening_ to decide when to start or end the
 * show. The scene objects are held through Refs and tested at each use, so a missing one is
 * skipped while the rest carry on.
 */
#include "battle/realtime/frame/TowerTutorialRig.h"

#include <memory>

#include "battle/realtime/frame/FreeBattleCameras.h"
#include "battle/realtime/frame/RtBattle.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "presentation/CameraShakes.h"

using engine::GameObject;

namespace FreeBattle {

namespace {

// A null component is skipped, so a rig built without a zoom camera still plays its other clips.
void PlayFromStart(engine::Animation* anim, const char* clip) {
    if (!anim) return;
    anim->Stop();
    anim->Play(clip);
}

}  // namespace

TowerTutorialRig* TowerTutorialRig::Build(GameObject* parent, GameObject* zoomCamera, FreeBattleManager* battle) {
    GameObject* go = GameObject::Create(kObjectName, parent ? parent->transform() : nullptr);
    auto* rig = go->AddComponent<TowerTutorialRig>();
    rig->battle_ = battle;
    rig->gMovieCamera = GameObject::Create("gMovieCamera", go->transform());
    rig->movieAnim = engine::OnceClips(*rig->gMovieCamera, {{kMovieClip, FreeBattleManager::kTowerStartClip}});
    rig->gMovieBlock = GameObject::Create("gMovieBlock", go->transform());
    rig->blockAnim = engine::OnceClips(*rig->gMovieBlock, {{kBlockClip, FreeBattleManager::kTowerStartClip}});
    rig->gMovieBlock->SetActive(false);
    rig->gDustVFX = GameObject::Create("gDustVFX", go->transform());
    rig->gDustVFX->SetActive(false);
    if (zoomCamera) {
        rig->zoomCamera = zoomCamera;
        rig->zoomAnim = engine::OnceClips(*zoomCamera, {{kZoomClip, FreeBattleManager::kTowerStartClip}});
        auto* shake = zoomCamera->GetComponent<CameraShake>();
        // An existing shake is reused, so building again on the same camera does not stack a
        // second one. It stays disabled until the opening starts.
        if (!shake) shake = zoomCamera->AddComponent<CameraShake>();
        shake->set_enabled(false);
        rig->zoomShake = shake;
    }
    return rig;
}

// Switches only the zoom behaviour. The camera's object stays active, so its clip and shake can
// run meanwhile.
void TowerTutorialRig::ZoomCameraOn(bool on) {
    if (GameObject* cam = zoomCamera.get())
        if (auto* zoom = cam->GetComponent<FreeBattleZoomCamera>()) zoom->set_enabled(on);
}

void TowerTutorialRig::Pose() {
    // The guide's first stage looks down on the tutorial's block from the movie camera.
    posed_ = true;
    if (GameObject* movie = gMovieCamera.get()) {
        // Height and setback are equal, so the 45 degree pitch aims the view at the rig's own
        // origin.
        movie->transform()->set_localPosition({0.0f, 12.91f, -12.91f});
        movie->transform()->set_localEulerAngles({45.0f, 0.0f, 0.0f});
    }
    ZoomCameraOn(false);
    if (GameObject* cam = zoomCamera.get())
        if (auto* c = cam->GetComponent<engine::Camera>()) c->orthographicSize = kTutorialOrthoSize;
    if (GameObject* block = gMovieBlock.get()) block->SetActive(true);
}

void TowerTutorialRig::StartOpening() {
    opening_ = true;
    ++openings;
    PlayFromStart(blockAnim.get(), kBlockClip);
    ZoomCameraOn(false);
    if (GameObject* cam = zoomCamera.get()) {
        cam->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
        cam->transform()->set_localEulerAngles({0.0f, 0.0f, 0.0f});
    }
    PlayFromStart(movieAnim.get(), kMovieClip);
    PlayFromStart(zoomAnim.get(), kZoomClip);
    if (CameraShake* shake = zoomShake.get()) shake->set_enabled(true);
    if (GameObject* dust = gDustVFX.get()) dust->SetActive(true);
    Debug::Log("FreeBattle : the tower tutorial's opening plays", DLogType::Log);
}

// posed_ stays set, so the first-stage pose is not applied again after the opening.
void TowerTutorialRig::EndOpening() {
    opening_ = false;
    if (GameObject* movie = gMovieCamera.get()) {
        movie->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
        movie->transform()->set_localEulerAngles({0.0f, 0.0f, 0.0f});
    }
    ZoomCameraOn(true);
    if (CameraShake* shake = zoomShake.get()) shake->set_enabled(false);
}

void TowerTutorialRig::Sync() {
    if (!battle_ || !battle_->descriptor.towerTutorial) return;
    if (!posed_) Pose();
    // The timer's pending state is turned into edges: if it is pending from frame 10 to frame 40,
    // StartOpening runs at 10 and EndOpening at 41. A timer that comes and goes between two calls
    // is not noticed.
    const bool opening = battle_->scheduler.IsInvoking(kOpeningCall, battle_);
    if (opening && !opening_) StartOpening();
    if (!opening && opening_) EndOpening();
}

}  // namespace FreeBattle
