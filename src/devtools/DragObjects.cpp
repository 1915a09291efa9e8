/*
 * Drags a rigid body with the pointer, in one pass per frame: press selects, hold moves, release
 * lets go. The three steps share selectedObj and targetPos, and one pointer ray serves both the
 * pick and the ground point. Movement sets the position directly instead of applying forces.
 */
#include "devtools/DragObjects.h"

#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "engine/Triggers.h"

void DragObjects::LateUpdate() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition());

    if (engine::Input::GetMouseButtonDown(0)) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(ray, hit)) {
            if (auto* body = hit.gameObject()->GetComponentInParent<engine::Rigidbody>()) {
                selectedObj = body;
                // With gravity on, the body would be pulled down against the steps made below.
                body->useGravity = false;
            }
        }
    }

    if (engine::Input::GetMouseButton(0)) {
        float enter = 0.0f;
        if (groundPlane.Raycast(ray, enter)) {
            targetPos = ray.GetPoint(enter) + engine::Vector3{0.0f, hoverHeight, 0.0f};
            if (displayObj) displayObj->transform()->set_position(targetPos);
        } else {
            // When the ray misses the ground plane, targetPos keeps its last value and a held body
            // goes on toward it.
            Debug::DrawRay(ray.origin, ray.direction * 10.0f, engine::Color::red());
        }
        if (engine::Rigidbody* body = selectedObj.get()) {
            engine::Transform* t = body->transform();
            engine::Vector3 step = targetPos - t->position();
            // The cap applies before the time scaling: 10 units away with maxSpeed 2 and a frame
            // of 0.02 s, the body moves 2 * 3 * 0.02 = 0.12. Nearer than maxSpeed, it slows as it
            // arrives.
            if (step.magnitude() > maxSpeed) step = step.normalized() * maxSpeed;
            t->set_position(t->position() + step * 3.0f * engine::Time::deltaTime());
        }
    }

    if (engine::Input::GetMouseButtonUp(0)) {
        if (engine::Rigidbody* body = selectedObj.get()) body->useGravity = true;
        selectedObj = nullptr;
    }
}
