// Tween tests of the development scenes: TweenTest clones its template under itself every
// 0.1 s and restarts its tweens on demand; TestMoveCamera moves its object 2 units along x and
// back without end, after 2 s.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class TweenTest : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> templete;

    void Awake() override;
    engine::Routine MakeObj();
    // Activates the object and plays every tween on it again from its beginning, forwards.
    void StartTween();
};

class TestMoveCamera : public engine::MonoBehaviour {
public:
    void Start() override;
};
