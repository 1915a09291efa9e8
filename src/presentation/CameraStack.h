// The camera stack: cameras that want the screen in turn join CameraManager's stack when
// they are created; the one pushed last is the only enabled one, and when it goes the one
// below takes over (at once through RemoveCamera, within a frame when it is destroyed).
// AttackCamera is the close-up that flies along an authored path and looks at a point;
// CameraMove zooms an orthographic camera onto two units and back.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "presentation/Singleton.h"

class ShakeEffect;
class CameraShake;
class CameraMove;
class qoActionData;

class BaseCamera : public engine::MonoBehaviour {
public:
    bool IsCameraManager = true;

    // Registers with the camera manager (the creation hook).
    void Awake() override;
    virtual void Disable() {}
    virtual void OnSetTarget(engine::Transform* unit) { (void)unit; }
    virtual void OnTargetTrace(bool isTrace) { (void)isTrace; }
};

class CameraManager : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kSingletonName = "CameraManager";
    static CameraManager* Ins() { return Singleton<CameraManager>::Instance(); }

    engine::Ref<ShakeEffect> ShakeCam;
    engine::Ref<CameraShake> Shakecam;
    engine::Ref<CameraMove> Movecam;
    std::vector<engine::Ref<engine::GameObject>> SettingCameras;
    engine::Ref<engine::GameObject> ActiveObj;
    std::vector<engine::Ref<engine::GameObject>> UiCameras;

    void PushCamera(engine::GameObject* obj);
    void RemoveCamera(engine::GameObject* obj);
    void SetTarget(engine::Transform* unit);
    void TargetTrace(bool isTrace);

    void Update() override;

private:
    static void EnableCamera(engine::GameObject* obj, bool on);
    void ActivateTop();
};

class AttackCamera : public BaseCamera {
public:
    engine::Vector3 StartPos;
    engine::Vector3 LootAtPos;
    engine::Ref<engine::Camera> MyCamera;
    std::vector<engine::Vector3> Nodes;
    bool hasNodes = false;

    void Start() override;
    void InitPos();
    void AttackMoveing();
    engine::Routine UpdateChar();
    void LateUpdate() override;
};

class CameraMove : public engine::MonoBehaviour {
public:
    float StartTime = 0.5f;
    float WaitTime = 0.5f;
    float EndTime = 0.5f;
    float InSize = 0.6f;
    engine::Ref<engine::Camera> mCamera;
    engine::Ref<engine::Transform> mytarget;
    engine::Ref<engine::Transform> mytarget2;

    void Awake() override;
    // Records the two units framed by the move and starts it.
    void OnMove(engine::Transform* target, engine::Transform* target2);
    engine::Routine CameraMoveRun();
    void tweenOnUpdateCallBack(float newValue);
};
