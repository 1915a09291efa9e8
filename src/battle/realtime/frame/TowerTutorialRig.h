// The tower tutorial's camera rig: the movie camera, the tutorial's stage block and the opening's
// dust. It poses the cameras for the guide's first stage and, when the battle plays the opening
// (FreeBattleManager::Tuto_One), plays the clips "Tower_Start0" (movie camera), "Tower_Start"
// (zoom camera, shaking) and "Tower_Start2" (block), then gives the view back to the zoom camera.
// The battle owns the opening's timing; the rig follows it each frame. Main thread only.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Ref.h"

class CameraShake;

namespace FreeBattle {

class FreeBattleManager;

class TowerTutorialRig : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "TowerTutorialRig";
    static constexpr const char* kZoomClip = "Tower_Start";
    static constexpr const char* kMovieClip = "Tower_Start0";
    static constexpr const char* kBlockClip = "Tower_Start2";
    static constexpr float kTutorialOrthoSize = 2.55f;
    // The opening's timer in the battle (its clip's length plus 0.2 s).
    static constexpr const char* kOpeningCall = "AnimEndDeatail";

    // The rig beside the battle's zoom camera object (which takes the "Tower_Start" clip and a shake).
    static TowerTutorialRig* Build(engine::GameObject* parent, engine::GameObject* zoomCamera, FreeBattleManager* battle);

    engine::Ref<engine::GameObject> gMovieCamera, gMovieBlock, gDustVFX, zoomCamera;
    engine::Ref<engine::Animation> movieAnim, blockAnim, zoomAnim;
    engine::Ref<CameraShake> zoomShake;
    int32_t openings = 0;

    void Sync();
    void Update() override { Sync(); }

private:
    void Pose();
    void StartOpening();
    void EndOpening();
    void ZoomCameraOn(bool on);
    FreeBattleManager* battle_ = nullptr;
    bool posed_ = false, opening_ = false;
};

}  // namespace FreeBattle
