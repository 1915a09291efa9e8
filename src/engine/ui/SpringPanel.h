// The spring animator: moves its object (a panel) toward a target local position, each
// frame by the share SpringLerp(strength, unscaled frame time) of the remaining distance,
// shifting the panel's clip offset the other way so the clip region stays put. When it is
// within 0.1 of the target it snaps there, switches itself off and runs onFinished.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class SpringPanel : public Behaviour {
public:
    SpringPanel() = default;
    SpringPanel(const SpringPanel& other) = default;
    Component* CloneTo(GameObject& target) const override;

    Vector3 target;
    float strength = 10.0f;
    // Run once per arrival (kept for the next arrival unless Begin replaces it).
    std::function<void()> onFinished;

    // The spring on go (added when absent) aimed at pos with strength, onFinished
    // cleared, and enabled.
    static SpringPanel* Begin(GameObject* go, Vector3 pos, float strength);
    // Stops the spring on go, if any.
    static void Stop(GameObject* go);

    void Update() override;

protected:
    virtual void AdvanceTowardsPosition();
};

}  // namespace engine::ui
