#include "engine/CharacterController.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"

namespace engine {

bool CharacterController::Move(Vector3 motion) {
    last_ = motion;
    Transform* t = transform();
    t->set_position(t->position() + motion);
    // Ground under the foot: a ray from the capsule's middle, slightly past its foot.
    const Vector3 centre = t->position() + Vector3{0.0f, height * 0.5f, 0.0f};
    grounded_ = false;
    for (const RaycastHit& h :
         Physics::RaycastAll(Ray{centre, Vector3{0, -1, 0}}, height * 0.5f + 0.01f, groundMask)) {
        if (h.collider && h.collider->gameObject() != gameObject() && !h.collider->isTrigger) {
            grounded_ = true;
            break;
        }
    }
    return grounded_;
}

}  // namespace engine
