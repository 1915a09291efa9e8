/*
 * Exercises cloning and tweens: one component spawns copies from an endless coroutine and replays
 * its tweens, the other sets up a looping position tween at start.
 */
#include "devtools/TweenTest.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/UITweener.h"

void TweenTest::Awake() {
    StartCoroutine(MakeObj());
}

engine::Routine TweenTest::MakeObj() {
    co_await engine::NextFrame{};
    for (;;) {
        if (engine::GameObject* t = templete.get()) engine::Object::Instantiate(t, transform());
        transform()->set_localPosition(engine::Vector3::zero());
        co_await engine::WaitForSeconds{0.1};
    }
}

void TweenTest::StartTween() {
    gameObject()->SetActive(true);
    for (engine::ui::UITweener* tween : GetComponents<engine::ui::UITweener>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void TestMoveCamera::Start() {
    engine::Vector3 from = transform()->localPosition();
    auto* tween =
        engine::ui::TweenPosition::Begin(gameObject(), 1.0f, from + engine::Vector3{2.0f, 0.0f, 0.0f});
    // Begin starts the tween; its range, looping and timing are then set on the returned object.
    tween->from = from;
    tween->style = engine::ui::UITweener::Style::PingPong;
    tween->delay = 2.0f;
    tween->ignoreTimeScale = false;
    // Exponential ease-in-out.
    tween->animationCurve = [](float t) {
        // The ends are pinned because the formula misses them slightly: at 0 it gives about
        // 0.0005. In between, 0.25 gives about 0.016 and 0.75 about 0.984.
        if (t <= 0.0f) return 0.0f;
        if (t >= 1.0f) return 1.0f;
        return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                        : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    };
}
