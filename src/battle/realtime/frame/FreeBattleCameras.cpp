#include "battle/realtime/frame/FreeBattleCameras.h"

#include <algorithm>
#include <cmath>

#include "battle/realtime/frame/RtBattle.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace FreeBattle {

RtCameraPose ZoomCameraPose(::GameMode mode, const RtCameraPose& configured) {
    switch (mode) {
        case ::GameMode::GuildRaid:
            return {{-11.24f, 15.8f, -20.59f}, 3.5f, {32.5f, 28.95f, -3.359f}};
        case ::GameMode::InfinityTower:
            return {{-14, 15.5f, -20}, 3.75f, {32.5f, 35.5f, -3.5f}};
        case ::GameMode::AsyncPvpAttack:
            return {{-14, 16.25f, -20}, 3.75f, {32.5f, 35.5f, -3.5f}};
        case ::GameMode::MayHemArena:
            return {{-14, 16.25f, -20}, 4.5f, {32.5f, 35.5f, -3.5f}};
        default:
            return configured;
    }
}

float RtSmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // No overshoot past the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

void RtZoomCamera::SetTarget(const void* t) {
    target = t;
    nCnt = std::min(nCnt + 1, 1);
}

void RtZoomCamera::Step(float dt) {
    if (target) {
        size = RtSmoothDamp(size, origin.size - targetZoomSize * static_cast<float>(nCnt), zoomSpeed_, smoothTime, dt);
        return;
    }
    pos.x = RtSmoothDamp(pos.x, origin.pos.x, velocity_.x, smoothTimeReturn, dt);
    pos.y = RtSmoothDamp(pos.y, origin.pos.y, velocity_.y, smoothTimeReturn, dt);
    pos.z = RtSmoothDamp(pos.z, origin.pos.z, velocity_.z, smoothTimeReturn, dt);
    rotate = origin.rotate;
    size = RtSmoothDamp(size, origin.size, zoomSpeed_, smoothTimeReturn, dt);
}

// ---- the scene components -----------------------------------------------------------------------

void FreeBattleZoomCamera::Bind(FreeBattleManager* battle) {
    battle_ = battle;
    logic_ = std::make_unique<RtZoomCamera>(ZoomCameraPose(battle ? battle->descriptor.mode : ::GameMode::None));
    Apply();
}

void FreeBattleZoomCamera::Update() {
    if (!logic_ || !battle_) return;
    const void* t = battle_->zoomCamera.target;
    if (t != logic_->target) {
        if (t)
            logic_->SetTarget(t);
        else
            logic_->target = nullptr;
    }
    logic_->Step(engine::Time::deltaTime());
    Apply();
}

void FreeBattleZoomCamera::Apply() {
    if (!logic_) return;
    if (auto* cam = gameObject()->GetComponent<engine::Camera>()) cam->orthographicSize = logic_->size;
    transform()->set_position({logic_->pos.x, logic_->pos.y, logic_->pos.z});
    transform()->set_localEulerAngles({logic_->rotate.x, logic_->rotate.y, logic_->rotate.z});
}

}  // namespace FreeBattle
