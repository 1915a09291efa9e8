// FloatingObject flies its object from a start point to a target along a curve that first
// swings sideways by a random amount and then homes in, and runs its callbacks once on arrival.
// Times are unscaled seconds. The second phase's curve parameter stops at 1, where the curve
// reaches the target, so every flight ends (past 1 the curve would turn back and the flight
// would never arrive). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class FloatingObject : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<FloatingObject>(*this);
    }

    engine::Vector3 startPos;
    engine::Vector3 endPos;
    engine::Vector3 hPos;
    engine::Vector3 vStartPos2;
    float htime = 0.0f;
    float htimer = 0.0f;
    float time = 0.0f;
    float timer = 0.0f;
    int32_t iMode = 0;
    float fRandMinusX = -0.45f;
    float fRandPlusX = 0.45f;
    float Mode0Speed = 0.8f;
    float Mode1Speed = 2.2f;
    bool IsPlay = false;
    bool IsComplete = false;
    std::vector<std::function<void()>> onComplete;

    void Play(engine::Vector3 start, engine::Vector3 target, float randMinusX, float randPlusX,
              float mode0Speed, float mode1Speed);
    static engine::Vector3 BezierCurve(float t, engine::Vector3 p0, engine::Vector3 p1);
    static engine::Vector3 BezierCurve(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2);
    // Ends the flight and runs the callbacks once.
    void OnComplete();
    // Marks the arrival as handled, then ends the flight after 0.5 s of game time.
    engine::Routine OnCompleteProc();

    void Update() override;
};
