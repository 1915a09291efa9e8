/*
 * Moves the battle's two cameras and creates, places and removes its effect objects. Each camera
 * component drives a plain logic object with the frame's time or touch and copies the resulting
 * pose onto its transform. The zoom camera polls the battle's target, so whoever picks a unit just
 * writes that field. Effects are run by their own player, destroyed by a countdown in Update, or
 * kept under a state id until that state is switched off. Awake has to come before the first
 * effect, because it creates the nodes they hang under.
 */
#include "battle/realtime/frame/FreeBattleCameras.h"

#include <algorithm>
#include <cmath>

#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/frame/CFunc_FreeBattle.h"
#include "battle/realtime/frame/RtBattle.h"
#include "battle/realtime/hud/UI_FreeBattle.h"
#include "battle/realtime/skills/RtEffectStep.h"
#include "battle/realtime/unit/CBodyObject.h"
#include "core/CFunc.h"
#include "data/ResourceLoader.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "presentation/CameraShakes.h"
#include "presentation/EffectCom.h"
#include "ui/framework/SceneUI.h"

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

// Solves a damped spring for one step, with the polynomial in e standing in for exp(-x). The
// velocity belongs to the caller and must be kept between calls, one per value. From 0 towards 1
// with no velocity, smoothTime 0.5 and dt 0.1: omega is 4, x is 0.4, e is about 0.670, temp is
// -0.4, so the result is about 0.062 and the velocity about 1.07.
float RtSmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // A frame without time leaves the value and its velocity untouched.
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
        // The velocity goes with the snap; left in place it would push the value off the target on
        // the next call.
        out = target;
        velocity = 0;
    }
    return out;
}

// nCnt stays at one when the target is dropped. Step then heads for the plain origin size, which
// does not use it.
void RtZoomCamera::SetTarget(const void* t) {
    target = t;
    nCnt = std::min(nCnt + 1, 1);
}

void RtZoomCamera::Step(float dt) {
    if (target) return ZoomTarget(dt);
    MoveOrigin(dt);
    ZoomOrigin(dt);
}

// With a target only the zoom moves.
void RtZoomCamera::ZoomTarget(float dt) {
    // With a pose size of 3.75 and the step of 0.5 the camera settles at 3.25. zoomSpeed_ is
    // shared with ZoomOrigin, so a change of direction starts from the current speed and does not
    // jerk.
    size = RtSmoothDamp(size, origin.size - targetZoomSize * static_cast<float>(nCnt), zoomSpeed_, smoothTime, dt);
}

void RtZoomCamera::MoveOrigin(float dt) {
    Damp(origin.pos, smoothTimeReturn, dt);
    rotate = origin.rotate;
}

void RtZoomCamera::ZoomOrigin(float dt) {
    size = RtSmoothDamp(size, origin.size, zoomSpeed_, smoothTimeReturn, dt);
}

void RtZoomCamera::MoveTarget(const Vec3& targetPos, float dt) {
    Damp(Vec3{targetPos.x, targetPos.y + 0.5f, targetPos.z}, smoothTime, dt);
}

// The axes have a velocity each, and both destinations use the same three, so switching between
// them carries on the motion already under way.
void RtZoomCamera::Damp(const Vec3& dest, float time, float dt) {
    pos.x = RtSmoothDamp(pos.x, dest.x, velocity_.x, time, dt);
    pos.y = RtSmoothDamp(pos.y, dest.y, velocity_.y, time, dt);
    pos.z = RtSmoothDamp(pos.z, dest.z, velocity_.z, time, dt);
}

// 350 gives fmod(530, 360) - 180 = -10. The limits in Moved lie around zero for the yaw, so an
// unconverted 350 would be clamped to 20 instead of staying at -10.
float RtTouchCamera::SignedAngle(float a) { return std::fmod(a + 180.0f, 360.0f) - 180.0f; }

// Has to run before the first Began or Moved: it sets the angles and pan a drag starts from, and
// the z that Moved carries along unchanged.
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

// Moved computes from these saved values and the whole distance dragged, so several moves within
// one drag do not add up. Dragging beyond a limit and back retraces the same path.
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
    // Keeps the divisions below defined when the screen reports no size.
    width = std::max(width, 1.0f);
    height = std::max(height, 1.0f);
    // Half a screen width would turn the camera by 0.5 * 90 = 45 degrees, which the clamp cuts to
    // 20 when starting from 0. A tenth of the width turns it by 9.
    yAngle = std::clamp(yAngleTemp + yRotSpeed * (dx * 180.0f) / width, -20.0f, 20.0f);
    // Dragging up lowers the pitch: a tenth of the height takes 30 degrees to 25.5.
    xAngle = std::clamp(xAngleTemp + xRotSpeed * (dy * -90.0f) / height, 18.64f, 36.0f);
    // The roll is fixed, so the first move replaces whatever roll the camera started with.
    rotation = {xAngle, yAngle, -1.045685f};
    // A tenth of the width pans by 0.8. The sign is turned when the position is built below, so
    // the camera moves against the finger.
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
    // The pose is read on the first update, so a placement done before then becomes the start of
    // the first drag.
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
    // A finger that goes down or rests has no effect on the pose; the transform is written on
    // movement alone.
    if (touch.phase != engine::TouchPhase::Moved) return;
    // Began clears the flag, so a drag counts once however many frames it lasts.
    if (!dragged_) ++Drags();
    dragged_ = true;
    logic_.Moved(touch.position.x, touch.position.y, static_cast<float>(engine::Screen::width()),
                 static_cast<float>(engine::Screen::height()));
    t->set_localEulerAngles({logic_.rotation.x, logic_.rotation.y, logic_.rotation.z});
    t->set_position({logic_.position.x, logic_.position.y, logic_.position.z});
}

// The logic is rebuilt from the mode's pose and applied at once, so the camera stands right before
// its first Update. The battle pointer is not owned: it has to outlive this component or be bound
// again. Without a battle the default pose is shown and Update does nothing.
void FreeBattleZoomCamera::Bind(FreeBattleManager* battle) {
    battle_ = battle;
    logic_ = std::make_unique<RtZoomCamera>(ZoomCameraPose(battle ? battle->descriptor.mode : ::GameMode::None));
    Apply();
}

void FreeBattleZoomCamera::Update() {
    if (!logic_ || !battle_) return;
    // The pointer serves as an identity here and is not dereferenced.
    const void* t = battle_->zoomCamera.target;
    if (t != logic_->target) {
        // Picking goes through SetTarget for its zoom count, while dropping clears the pointer
        // directly. Comparing first means the logic hears of changes and not of every frame.
        if (t)
            logic_->SetTarget(t);
        else
            logic_->target = nullptr;
    }
    logic_->Step(engine::Time::deltaTime());
    Apply();
}

// The logic keeps its size in pose units and the scale is applied on the way out, so it does not
// feed back into the damping: 3.75 is shown as 9 and the zoomed 3.25 as 7.8.
void FreeBattleZoomCamera::Apply() {
    if (!logic_) return;
    // The stand-in arena is larger than the modes' own stages the poses were made for: the engine
    // camera shows the pose's size widened to it (the zoom keeps its ratio).
    if (auto* cam = gameObject()->GetComponent<engine::Camera>())
        cam->orthographicSize = logic_->size * kStandInFieldScale;
    transform()->set_position({logic_->pos.x, logic_->pos.y, logic_->pos.z});
    transform()->set_localEulerAngles({logic_->rotate.x, logic_->rotate.y, logic_->rotate.z});
}

// ---- the effect container ------------------------------------------------------------------------

int32_t& FreeBattleEffectManager::Made() {
    static int32_t made = 0;
    return made;
}

void FreeBattleEffectManager::Awake() {
    // Effect objects hang under this node, where GetEffectCom searches; the second node is handed
    // to the skill steps' players for their instances.
    tEffectNode = engine::GameObject::Create("EffectNode", transform())->transform();
    tEffectComs = engine::GameObject::Create("EffectComs", transform())->transform();
}

engine::GameObject* FreeBattleEffectManager::EffectOn(const std::string& effectName, engine::Transform* parent) {
    // A name stays in missing_ for the life of this component, so a template registered after the
    // first failed request is not picked up.
    if (effectName.empty() || missing_.count(effectName)) return nullptr;
    engine::GameObject* go = ResourceLoader::Has(EffectCom::kCategory, effectName)
                                 ? ResourceLoader::LoadInst(EffectCom::kCategory, effectName)
                                 : nullptr;
    if (!go) {
        missing_.insert(effectName);
        Debug::Log("FreeBattleEffectManager : no effect template " + effectName + "; it shows nothing", DLogType::Log);
        return nullptr;
    }
    engine::Transform* t = go->transform();
    t->set_position({0, 0, 0});
    t->set_rotation(engine::Quaternion::identity());
    if (parent) {
        // SetParent keeps the world placement, so the position is set again afterwards. The scale
        // comes last and is local: a scaled parent still scales the effect.
        t->SetParent(parent, true);
        t->set_position({0, 0, 0});
    }
    t->set_localScale({1, 1, 1});
    ++Made();
    return go;
}

EffectCom* FreeBattleEffectManager::GetEffectCom(const std::string& effectName) const {
    if (!tEffectNode) return nullptr;
    for (int32_t i = 0; i < tEffectNode->childCount(); ++i) {
        engine::GameObject* child = tEffectNode->GetChild(i)->gameObject();
        // A part of the name is enough: "Fx_Hit" finds "Fx_Hit_Slash". The first match decides,
        // even when that object has no player and the result is null.
        if (child->name().find(effectName) == std::string::npos) continue;
        return child->GetComponent<EffectCom>();
    }
    return nullptr;
}

engine::GameObject* FreeBattleEffectManager::Make(const std::string& name, const Vec3& at) {
    engine::GameObject* go = EffectOn(name, tEffectNode);
    if (go) go->transform()->set_position({at.x, at.y, at.z});
    return go;
}

// Without a player the object is counted down by Update and destroyed once life has run out; a
// life of zero or less ends at the next Update.
void FreeBattleEffectManager::EffectOn(const std::string& name, const Vec3& at, float life) {
    engine::GameObject* go = Make(name, at);
    if (!go) return;
    // An effect with a player of its own plays its authored entries at the spot and goes when
    // they have played; what it stands for keeps the battle's own time.
    if (EffectCom* player = go->GetComponent<EffectCom>()) {
        EffectComData data;
        data.BehaviorUnitTrans = go->transform();
        player->OnFire(std::move(data));
        ++Plays();
        return;
    }
    timed_.push_back(Timed{go, life});
}

void FreeBattleEffectManager::DieEffectOn(const CBody& unit, bool stays) {
    static constexpr std::string_view kDieEffect = "fx_Char_Die";
    // The effect is parented to the unit's node and moves with it; a unit without a node shows no
    // death effect.
    engine::Transform* body = NodeOf(&unit);
    if (!body) return;
    if (!ResourceLoader::Has("gameprefab", kDieEffect)) {
        // insert reports whether the name is new, which keeps the log to one line however many
        // units die.
        if (missing_.insert(std::string(kDieEffect)).second)
            Debug::Log("FreeBattleEffectManager : no death effect " + std::string(kDieEffect), DLogType::Log);
        return;
    }
    engine::GameObject* go = CFunc::MakeAssetObject("gameprefab", kDieEffect, kDieEffect, body);
    if (!go) return;
    go->transform()->set_localRotation(engine::Quaternion::identity());
    ++Made();
    // Two seconds is also when DieCharacter hides the body. An effect that stays is not put in the
    // list, so this container does not remove it.
    if (!stays) timed_.push_back(Timed{go, 2.0f});
}

int32_t& FreeBattleEffectManager::Plays() {
    static int32_t plays = 0;
    return plays;
}

int32_t& FreeBattleEffectManager::StepPlays() {
    static int32_t plays = 0;
    return plays;
}

// NotMade means there was no step, no action name or no template, so nothing is on show. Shown
// means an object without a player stands there for its life. Played means a player has taken over
// the step through the RtEffectStep link; life is not used in that case.
RtEffects::StepPlay FreeBattleEffectManager::PlaySkillStep(FreeBattleManager& battle, const RtPlan& plan,
                                                           const Vec3& at, float life) {
    GroupEffectDataRT_2* step = plan ? plan->CurData() : nullptr;
    if (!step || step->ActionName.empty() || !step->GroupData) return StepPlay::NotMade;
    engine::GameObject* go = Make(step->ActionName, at);
    if (!go) return StepPlay::NotMade;
    EffectCom* player = go->GetComponent<EffectCom>();
    if (!player) {
        timed_.push_back(Timed{go, life});
        return StepPlay::Shown;
    }
    EffectComData data;
    // The background point follows the team that used the skill, not the team of the unit it is
    // aimed at.
    engine::GameObject* bg = step->GroupData->UseSkillTeamIndex == MyTeamIndex ? SceneUI::GetMyLeaderPoint()
                                                                              : SceneUI::GetEnemyLeaderPoint();
    if (bg) data.BgObjectTrans = bg->transform();
    if (engine::GameObject* cam = SceneUI::GetCameraNode()) data.CameraNodeTrans = cam->transform();
    // The entries that stand at or fly from the acting unit take the skill's select unit.
    if (engine::Transform* node = NodeOf(step->GroupData->TargetUnit)) data.BehaviorUnitTrans = node;
    if (engine::GameObject* shake = engine::GameObject::Find("Main CameraShake"))
        data.cShake = shake->GetComponent<ShakeEffect>();
    if (FreeBattle::UI_FreeBattle* hud = CFunc::GetFreeBattleUI()) data.tSound = hud->PlaySound;
    data.UseTeamIndex = static_cast<BattleCommon::TeamIndex>(plan->UseTeamIndex);
    // The link is shared with the player and must have its instances node set before OnFire, which
    // is where it is handed over.
    auto link = std::make_shared<RtEffectStep>(battle, plan);
    link->instancesNode = tEffectComs;
    player->OnFire(std::move(link), std::move(data));
    ++StepPlays();
    return StepPlay::Played;
}

void FreeBattleEffectManager::StateEffectOn(int32_t stateId, int32_t unitOriginId, const std::string& name,
                                            const Vec3& at) {
    // One state id holds one effect: switching it on again removes the old object first, which
    // would otherwise lose its entry and stay in the scene.
    StateEffectOff(stateId);
    engine::GameObject* go = Make(name, at);
    if (!go) return;
    // Entered before the player is looked for, so StateEffectOff finds effects with and without
    // one.
    states_[stateId] = OnUnit{unitOriginId, go};
    EffectCom* player = go->GetComponent<EffectCom>();
    if (!player) return;
    // Its player plays on the unit alone and keeps its instances until the state goes.
    player->IsGoDestroy = false;
    const CBody* unit = nullptr;
    if (const FreeBattleManager* battle = CFunc::GetFMgr())
        for (const auto* list : {&battle->FCharMgr.MyTeamCharacterList, &battle->FCharMgr.OtherTeamCharacterList})
            for (const CBody* u : *list)
                if (u->OriginID() == unitOriginId) unit = u;
    EffectComData data;
    engine::Transform* node = NodeOf(unit);
    // When the unit or its node is not found, the effect plays at its own object, where Make
    // placed it.
    data.BehaviorUnitTrans = node ? node : go->transform();
    if (node) data.TargetUnits.push_back(EffectTarget{node, 0, 0});
    if (engine::GameObject* cam = SceneUI::GetCameraNode()) data.CameraNodeTrans = cam->transform();
    if (unit) {
        engine::GameObject* bg = unit->IsMyTeam ? SceneUI::GetMyLeaderPoint() : SceneUI::GetEnemyLeaderPoint();
        if (bg) data.BgObjectTrans = bg->transform();
    }
    if (engine::GameObject* shake = engine::GameObject::Find("Main CameraShake"))
        data.cShake = shake->GetComponent<ShakeEffect>();
    if (FreeBattle::UI_FreeBattle* hud = CFunc::GetFreeBattleUI()) data.tSound = hud->PlaySound;
    player->OnFire(std::move(data));
}

// An unknown id is ignored, which lets StateEffectOn call this unconditionally. The entry is
// erased even when its object has already gone.
void FreeBattleEffectManager::StateEffectOff(int32_t stateId) {
    auto it = states_.find(stateId);
    if (it == states_.end()) return;
    if (engine::GameObject* go = it->second.obj.get()) {
        // The player's instances may stand elsewhere (on the unit): they go first.
        if (EffectCom* player = go->GetComponent<EffectCom>()) player->DestroyEffects();
        engine::Object::Destroy(go);
    }
    states_.erase(it);
}

void FreeBattleEffectManager::Update() {
    const float dt = engine::Time::deltaTime();
    for (auto it = timed_.begin(); it != timed_.end();) {
        it->left -= dt;
        // An object destroyed elsewhere reads as null here; its entry is dropped whatever time it
        // had left.
        engine::GameObject* go = it->obj.get();
        if (go && it->left > 0) {
            ++it;
            continue;
        }
        if (go) engine::Object::Destroy(go);
        it = timed_.erase(it);
    }
    // A state's effect stays on its unit as it moves.
    const FreeBattleManager* battle = CFunc::GetFMgr();
    if (!battle || states_.empty()) return;
    for (const auto& [id, on] : states_) {
        engine::GameObject* go = on.obj.get();
        if (!go) continue;
        // The unit is looked up by id each frame, so no body pointer is held. If neither team list
        // has it, the effect stays where it last stood.
        for (const auto* list : {&battle->FCharMgr.MyTeamCharacterList, &battle->FCharMgr.OtherTeamCharacterList})
            for (const CBody* u : *list)
                if (u->OriginID() == on.unitOriginId) go->transform()->set_position({u->pos.x, u->pos.y, u->pos.z});
    }
}

}  // namespace FreeBattle
