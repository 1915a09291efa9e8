#include "battle/realtime/frame/FreeBattleCameras.h"

#include <algorithm>
#include <cmath>

#include "battle/realtime/frame/RtBattle.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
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

float RtTouchCamera::SignedAngle(float a) { return std::fmod(a + 180.0f, 360.0f) - 180.0f; }

void RtTouchCamera::Start(const Vec3& rot, const Vec3& pos) {
    vDefaultRot = {SignedAngle(rot.x), SignedAngle(rot.y), SignedAngle(rot.z)};
    xAngle = xAngleTemp = vDefaultRot.x;
    yAngle = yAngleTemp = vDefaultRot.y;
    // The pan is applied as minus x: kept that way from the start, so the first drag does not
    // throw the camera to the other side of the field.
    xPos = xPosTemp = -pos.x;
    yPos = yPosTemp = pos.y;
    rotation = rot;
    position = pos;
}

void RtTouchCamera::Began(float x, float y) {
    firstX = x;
    firstY = y;
    xAngleTemp = xAngle;
    yAngleTemp = yAngle;
    xPosTemp = xPos;
    yPosTemp = yPos;
}

void RtTouchCamera::Moved(float x, float y, float width, float height) {
    if (!isCanRotate) return;
    secondX = x;
    secondY = y;
    const float dx = secondX - firstX, dy = secondY - firstY;
    width = std::max(width, 1.0f);
    height = std::max(height, 1.0f);
    yAngle = std::clamp(yAngleTemp + yRotSpeed * (dx * 180.0f) / width, -20.0f, 20.0f);
    xAngle = std::clamp(xAngleTemp + xRotSpeed * (dy * -90.0f) / height, 18.64f, 36.0f);
    rotation = {xAngle, yAngle, -1.045685f};
    xPos = std::clamp(xPosTemp + dx * xPosSpeed / width, -4.0f, 4.0f);
    yPos = std::clamp(yPosTemp - dy * yPosSpeed / height, 3.612f, 7.0f);
    position = {-xPos, yPos, position.z};
}

// ---- the scene components -----------------------------------------------------------------------

int32_t& FreeBattleCamera::Drags() {
    static int32_t drags = 0;
    return drags;
}

void FreeBattleCamera::Update() {
    engine::Transform* t = transform();
    if (!started_) {
        started_ = true;
        const engine::Vector3 r = t->localEulerAngles(), p = t->position();
        logic_.Start({r.x, r.y, r.z}, {p.x, p.y, p.z});
    }
    if (!logic_.isCanRotate || engine::Input::touchCount() < 1) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        logic_.Began(touch.position.x, touch.position.y);
        dragged_ = false;
    }
    if (touch.phase != engine::TouchPhase::Moved) return;
    if (!dragged_) ++Drags();
    dragged_ = true;
    logic_.Moved(touch.position.x, touch.position.y, static_cast<float>(engine::Screen::width()),
                 static_cast<float>(engine::Screen::height()));
    t->set_localEulerAngles({logic_.rotation.x, logic_.rotation.y, logic_.rotation.z});
    t->set_position({logic_.position.x, logic_.position.y, logic_.position.z});
}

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
