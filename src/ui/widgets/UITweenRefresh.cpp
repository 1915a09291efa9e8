/*
 * Restarts tweens, offsets a position tween and times the display of a text. UITweenRefresh
 * gathers its tweens in Awake and replays them from OnEnable, directly or through the Refresh
 * coroutine; the other two classes work on their own.
 */
#include "ui/widgets/UITweenRefresh.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/widgets/UIRandom.h"

void UITweenRefresh::Awake() {
    tweens.clear();
    // The object's own tweens come twice: once as its own, once among the whole tree's.
    std::vector<engine::ui::UITweener*> found = GetComponents<engine::ui::UITweener>();
    for (engine::ui::UITweener* t : GetComponentsInChildren<engine::ui::UITweener>()) found.push_back(t);
    for (engine::ui::UITweener* t : found)
        if (t->tweenGroup == TargetGroup) tweens.emplace_back(t);
}

void UITweenRefresh::OnEnable() {
    // With a positive interval the first restart comes after refreshTime seconds, not at the
    // moment of enabling.
    if (refreshTime > 0.0f)
        StartCoroutine(Refresh(refreshTime));
    else
        OnResetPlayForward();
}

engine::Routine UITweenRefresh::Refresh(float seconds) {
    while (true) {
        co_await engine::WaitForSeconds{seconds};
        OnResetPlayForward();
    }
}

void UITweenRefresh::OnResetPlayForward() {
    // Loops over a copy, so a change to tweens during the restarts cannot invalidate the
    // iteration.
    for (const auto& t : std::vector<engine::Ref<engine::ui::UITweener>>(tweens)) {
        if (!t) continue;
        t->ResetToBeginning();
        t->PlayForward();
    }
}

void UITweenPosRandomStart::Awake() {
    if (AwakePlay) Set();
}

void UITweenPosRandomStart::Set() {
    auto* tween = GetComponent<engine::ui::TweenPosition>();
    if (!tween) return;
    const engine::Vector3 offset{UIRandom::Range(LoperPos.x, UpperPos.x),
                                 UIRandom::Range(LoperPos.y, UpperPos.y),
                                 UIRandom::Range(LoperPos.z, UpperPos.z)};
    // Both ends move by the same offset, which keeps the path's length: 0 to 10 with offset 3
    // becomes 3 to 13. A further call shifts from there again.
    tween->from = tween->from + offset;
    tween->to = tween->to + offset;
    transform()->set_localPosition(tween->from);
}

void UIFade::Init(const std::string& text) {
    // Without this reset, an object that had already hidden itself would be hidden again by its
    // next LateUpdate.
    m_fTime_cur = 0.0f;
    if (uLabel) uLabel->set_text(text);
    gameObject()->SetActive(true);
}

void UIFade::LateUpdate() {
    m_fTime_cur += engine::Time::deltaTime();
    if (m_fTime_cur >= m_fLifeTime) gameObject()->SetActive(false);
}
