// The real-time battle's zoom camera: a pose per game mode, one zoom step on the unit the end
// rules pick, a glide back when it is dropped; plain logic and the scene component that drives
// its engine camera. Main thread only.
#pragma once

#include <memory>
#include <string_view>

#include "battle/realtime/frame/RtCommon.h"
#include "battle/rules/BattleEnums.h"
#include "engine/Component.h"

namespace FreeBattle {

struct RtCameraPose {
    Vec3 pos{-14, 15, -20};
    float size = 3.75f;
    Vec3 rotate{32.5f, 35.5f, -3.5f};
};

// The mode's pose; other modes keep the configured one.
RtCameraPose ZoomCameraPose(::GameMode mode, const RtCameraPose& configured = {});

// Critically damped smoothing towards a target (the engine's SmoothDamp).
float RtSmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

class RtZoomCamera {
public:
    explicit RtZoomCamera(const RtCameraPose& pose) : origin(pose), pos(pose.pos), rotate(pose.rotate), size(pose.size) {}
    // Any number of calls zoom by one step only.
    void SetTarget(const void* t);
    void Step(float dt);

    RtCameraPose origin;
    Vec3 pos, rotate;
    float size;
    const void* target = nullptr;
    int32_t nCnt = 0;
    float smoothTime = 0.5f, smoothTimeReturn = 1.4f, targetZoomSize = 0.5f;

private:
    Vec3 velocity_;
    float zoomSpeed_ = 0;
};

class FreeBattleManager;

// The scene's zoom camera: follows the battle's zoom target on its engine camera.
class FreeBattleZoomCamera : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kObjectName = "FreeBattleZoomCamera";
    void Bind(FreeBattleManager* battle);
    void Update() override;
    RtZoomCamera* Logic() { return logic_.get(); }

private:
    FreeBattleManager* battle_ = nullptr;
    std::unique_ptr<RtZoomCamera> logic_;
    void Apply();
};

}  // namespace FreeBattle
