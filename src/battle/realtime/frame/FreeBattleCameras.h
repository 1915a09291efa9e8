// The real-time battle's zoom camera: a pose per game mode, one zoom step on the unit the end
// rules pick, a glide back when it is dropped; plain logic and the scene component that drives
// its engine camera. Beside them the battle's effect container. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/realtime/frame/RtBattle.h"
#include "battle/realtime/frame/RtCommon.h"
#include "battle/rules/BattleEnums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

class EffectCom;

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
    void ZoomTarget(float dt);
    // Back to the pose: the place damped, the turn at once; then the zoom.
    void MoveOrigin(float dt);
    void ZoomOrigin(float dt);
    // Towards a point half a unit above the target (the battle does not follow its targets).
    void MoveTarget(const Vec3& targetPos, float dt);

    RtCameraPose origin;
    Vec3 pos, rotate;
    float size;
    const void* target = nullptr;
    int32_t nCnt = 0;
    float smoothTime = 0.5f, smoothTimeReturn = 1.4f, targetZoomSize = 0.5f;

private:
    void Damp(const Vec3& dest, float time, float dt);
    Vec3 velocity_;
    float zoomSpeed_ = 0;
};

// The touch camera: one finger's drag turns it and pans it within fixed limits. The drag is
// measured from where the finger went down, against the angles and pan of that moment.
class RtTouchCamera {
public:
    // The camera's rotation (Euler degrees) and world position when it starts.
    void Start(const Vec3& rotation, const Vec3& position);
    void Began(float x, float y);
    void Moved(float x, float y, float screenWidth, float screenHeight);
    // An angle in [-180, 180) keeping the sign of the dividend's remainder (so -190 stays -190).
    static float SignedAngle(float a);

    Vec3 vDefaultRot;
    float xAngle = 0, yAngle = 0, xAngleTemp = 0, yAngleTemp = 0;
    float xPos = 0, yPos = 0, xPosTemp = 0, yPosTemp = 0;
    float xRotSpeed = 0.5f, yRotSpeed = 0.5f, xPosSpeed = 8, yPosSpeed = 8;
    float firstX = 0, firstY = 0, secondX = 0, secondY = 0;
    bool isCanRotate = true;
    // What the camera takes: its rotation and world position (z as it started).
    Vec3 rotation, position;
};

// The scene's touch camera: reads the first touch each frame and moves its object.
class FreeBattleCamera : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kObjectName = "FreeBattleCamera";
    void Update() override;
    RtTouchCamera& Logic() { return logic_; }
    // The drags that moved a touch camera in this run (the roads report them).
    static int32_t& Drags();

private:
    RtTouchCamera logic_;
    bool started_ = false, dragged_ = false;
};

// The scene's zoom camera: follows the battle's zoom target on its engine camera.
class FreeBattleZoomCamera : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kObjectName = "FreeBattleZoomCamera";
    static constexpr float kStandInFieldScale = 2.4f;
    void Bind(FreeBattleManager* battle);
    void Update() override;
    RtZoomCamera* Logic() { return logic_.get(); }

private:
    FreeBattleManager* battle_ = nullptr;
    std::unique_ptr<RtZoomCamera> logic_;
    void Apply();
};

// The scene's effect container: each effect of the battle is made from its "action" template
// under the node "EffectNode" and placed where it plays; a play's object goes after its time, a
// state's stays on its unit until the state goes. A name without a template shows nothing (said
// once per name: a battle plays the same effects again and again).
class FreeBattleEffectManager : public engine::MonoBehaviour, public RtEffects {
public:
    static constexpr std::string_view kObjectName = "FreeBattleEffectManager";
    void Awake() override;
    void Update() override;

    // A new object of the template `effectName` at the origin with no rotation, under `parent`
    // (its world position then the origin) with scale one; nothing without the template.
    engine::GameObject* EffectOn(const std::string& effectName, engine::Transform* parent);
    // The effect player of the first effect under the node whose name holds `effectName`.
    EffectCom* GetEffectCom(const std::string& effectName) const;

    void EffectOn(const std::string& name, const Vec3& at, float life) override;
    void StateEffectOn(int32_t stateId, int32_t unitOriginId, const std::string& name, const Vec3& at) override;
    void StateEffectOff(int32_t stateId) override;
    void DieEffectOn(const CBody& unit, bool stays) override;
    // The step's effect is made at `at`; its player, when it has one, plays the step.
    StepPlay PlaySkillStep(FreeBattleManager& battle, const RtPlan& plan, const Vec3& at, float life) override;

    engine::Transform* tEffectNode = nullptr;
    engine::Transform* tEffectComs = nullptr;
    // Effect objects made in this run (the roads report them).
    static int32_t& Made();
    // Effects played by their own effect player (the attacks' shows) in this run.
    static int32_t& Plays();
    // Skill steps whose effect player played them in this run.
    static int32_t& StepPlays();

private:
    struct Timed {
        engine::Ref<engine::GameObject> obj;
        float left = 0;
    };
    struct OnUnit {
        int32_t unitOriginId = 0;
        engine::Ref<engine::GameObject> obj;
    };
    std::vector<Timed> timed_;
    std::map<int32_t, OnUnit> states_;
    std::set<std::string> missing_;
    engine::GameObject* Make(const std::string& name, const Vec3& at);
};

}  // namespace FreeBattle
