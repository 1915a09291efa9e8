/*
 * Moves the object in two phases that Update steps through by iMode. Play sets both up, phase 0
 * bends towards a random side point, and phase 1 starts wherever phase 0 stopped. Arrival is
 * judged by the distance left, and OnComplete then stops the flight.
 */
#include "ui/widgets/FloatingObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Curves.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/Time.h"
#include "ui/widgets/UIRandom.h"

TOV_REGISTER_CALL(FloatingObject, OnCompleteProc);

engine::Vector3 FloatingObject::BezierCurve(float t, engine::Vector3 p0, engine::Vector3 p1) {
    return engine::Curves::Linear(t, p0, p1);
}

engine::Vector3 FloatingObject::BezierCurve(float t, engine::Vector3 p0, engine::Vector3 p1,
                                            engine::Vector3 p2) {
    return engine::Curves::Quadratic(t, p0, p1, p2);
}

void FloatingObject::Play(engine::Vector3 start, engine::Vector3 target, float randMinusX, float randPlusX,
                          float mode0Speed, float mode1Speed) {
    IsPlay = true;
    IsComplete = false;
    transform()->set_position(start);
    startPos = start;
    endPos = target;
    fRandMinusX = randMinusX;
    fRandPlusX = randPlusX;
    Mode0Speed = mode0Speed;
    Mode1Speed = mode1Speed;
    const float r = UIRandom::Range(randMinusX, randPlusX);
    hPos = start + engine::Vector3{r, 0.0f, 0.0f};
    // This distance is the limit for the curve parameter in phase 0, not seconds: a side offset of
    // 0.45 ends the phase once htimer passes 0.45.
    htime = engine::Vector3::Distance(start, hPos);
    time = engine::Vector3::Distance(hPos, target);
    htimer = 0.0f;
    timer = 0.0f;
    iMode = 0;
}

void FloatingObject::Update() {
    if (!IsPlay) return;
    const float dt = engine::Time::unscaledDeltaTime();
    if (iMode == 0) {
        transform()->set_position(BezierCurve(htimer, startPos, hPos, endPos));
        htimer += dt * Mode0Speed;
        if (htimer > htime) {
            vStartPos2 = transform()->position();
            iMode = 1;
        }
        return;
    }
    // The target is also the control point, so the object slows down as it nears it.
    const engine::Vector3 p = BezierCurve(timer, vStartPos2, endPos, endPos);
    transform()->set_position(p);
    timer = std::min(1.0f, timer + dt * Mode1Speed);
    time = engine::Vector3::Distance(p, endPos);
    if (time <= 0.0002f && !IsComplete) OnComplete();
}

void FloatingObject::OnComplete() {
    IsPlay = false;
    // The list is moved out first, so a callback can add callbacks for another flight without
    // disturbing this loop.
    auto callbacks = std::move(onComplete);
    onComplete.clear();
    for (const auto& cb : callbacks)
        if (cb) cb();
}

engine::Routine FloatingObject::OnCompleteProc() {
    // Keeps Update from completing the flight itself during the wait.
    IsComplete = true;
    co_await engine::WaitForSeconds{0.5};
    OnComplete();
}
