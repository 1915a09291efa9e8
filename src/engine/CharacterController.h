// A character controller: a capsule moved by a displacement, with a ground-contact flag. The
// stand-in moves the object by the displacement and reports ground contact when the capsule's
// foot ends on or below a collider's top under it (a downward ray from the capsule's centre).
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class CharacterController final : public Behaviour {
public:
    CharacterController() = default;
    CharacterController(const CharacterController& other) = default;
    Component* CloneTo(GameObject& target) const override {
        return target.AddComponent<CharacterController>(*this);
    }

    float height = 2.0f;
    float radius = 0.5f;
    int32_t groundMask = -1;  // the layers that count as ground

    // Moves by motion; answers whether the capsule touches the ground afterwards.
    bool Move(Vector3 motion);
    bool isGrounded() const { return grounded_; }
    // The last displacement given to Move.
    Vector3 velocity() const { return last_; }

private:
    bool grounded_ = false;
    Vector3 last_;
};

}  // namespace engine
