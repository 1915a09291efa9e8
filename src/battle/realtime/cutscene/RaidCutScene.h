// The world raid's intro told by the camera alone: it flies its authored paths one after another,
// each for its own time, turns the depth of field onto the boss from the third path on, and on the
// last path the raid panel shows its title. The raid's skip passes the earlier paths at a frame
// each; the raid's start ends the flight. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Story {

// One camera path: told to play, it moves the camera over its play duration.
class RaidCameraPath : public engine::MonoBehaviour {
public:
    float playDuration = 1.0f;
    int32_t plays = 0;
    float playingFor = 0;  // the duration of the last play (a path of no length plays over 0.001 s)
    void Play();
};

// The intro's camera shake: its animation plays "WorldRaid_CameraShake" when the intro's content
// calls Shake; the short and long forms do nothing. UnitsAnimation shakes the player's units with
// it ("damage", then "idle", each at its own slow speed).
class CameraShakeWorldRaid : public engine::MonoBehaviour {
public:
    static constexpr const char* kClip = "WorldRaid_CameraShake";
    static constexpr float kUnitsSlowest = 0.1f, kUnitsFastest = 0.4f;
    engine::Ref<engine::Animation> camreaShake;
    int32_t shakes = 0;
    void Shake();
    void ShakeShort() {}
    void ShakeLong() {}
    void UnitsAnimation();
};

class RaidCutSceneAction : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "RaidCutSceneAction";
    static RaidCutSceneAction* Current();
    // The stand-in stage's intro: four paths of the authored lengths, under the parent.
    static RaidCutSceneAction* Build(engine::GameObject* parent);

    engine::Ref<engine::GameObject> selectedCamera, FocusTrans;
    engine::Ref<CameraShakeWorldRaid> cameraShake;
    std::vector<float> CameraPathTime;
    std::vector<engine::Ref<RaidCameraPath>> CameraPath;
    int32_t currentIndex = 0;
    bool isCameraMode = true;
    bool depthOfField = false;  // the camera's depth of field, focused on FocusTrans when on
    int32_t titleActions = 0;

    bool IsCameraMode() const { return isCameraMode; }
    bool IsLastAction() const { return currentIndex + 1 == static_cast<int32_t>(CameraPath.size()); }
    void SkipAction();
    void EndAction();
    void SelectCamAni(int32_t index);
    void DOFTargetChange();
    void SelectCameraAniEnd();

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine CameraAni();
    engine::Coroutine running_;
    bool hasRunning_ = false;
};

}  // namespace Story
