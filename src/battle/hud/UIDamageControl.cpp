/*
 * Puts a short-lived figure on the HUD over an object of the 3D world, and moves figures that
 * carry UIDamage. ShowDamage finds the cameras, projects the target, picks the template linked to
 * the code and schedules the new figure's destruction. UIDamage works apart from it: Play sets the
 * motion and Update carries it out, destroying the node at the end.
 */
#include "battle/hud/UIDamageControl.h"

#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"

using engine::GameObject;

UIDamageControl* UIDamageControl::Instance() {
    // The stored reference is used while it gives an object; otherwise the scene is searched by
    // name again.
    if (UIDamageControl* cached = instance.get()) return cached;
    GameObject* go = GameObject::Find("UIDamageControl");
    if (!go) return nullptr;
    instance = go->GetComponent<UIDamageControl>();
    return instance.get();
}

engine::Camera* UIDamageControl::GetWorld3DCamera() {
    GameObject* go = GameObject::Find("Main Camera_3D");
    return go ? go->GetComponent<engine::Camera>() : nullptr;
}

engine::Camera* UIDamageControl::GetGUICamera() {
    GameObject* go = GameObject::Find("GUI Camera");
    return go ? go->GetComponent<engine::Camera>() : nullptr;
}

GameObject* UIDamageControl::ShowDamage(GameObject* target, std::string_view damage, std::string_view codeID) {
    if (!WorldCamera.get()) WorldCamera = GetWorld3DCamera();
    if (!WorldCamera.get()) {
        Debug::LogError("WorldCamera is invalid.");
        return nullptr;
    }
    if (!GUICamera.get()) GUICamera = GetGUICamera();
    if (!GUICamera.get()) {
        Debug::LogError("GUICamera is invalid.");
        return nullptr;
    }
    if (!target) return nullptr;
    // The world camera turns the target's position into a viewport point, and the GUI camera turns
    // that into a HUD position.
    const engine::Vector3 onHud =
        GUICamera->ViewportToWorldPoint(WorldCamera->WorldToViewportPoint(target->transform()->position()));
    const Link* link = nullptr;
    // The first link with the code wins; an unknown code or an unregistered template gives null
    // without a log.
    for (const Link& l : links)
        if (l.CodeID == codeID) {
            link = &l;
            break;
        }
    if (!link || !engine::Templates::Has(link->templateName)) return nullptr;
    GameObject* figure = engine::Templates::Instantiate(link->templateName, transform());
    if (!figure) return nullptr;
    figure->transform()->set_position({onHud.x, onHud.y, 0.0f});
    engine::ui::UILabel* label = figure->GetComponent<engine::ui::UILabel>();
    // The label may sit on a child, and inactive children are searched too.
    if (!label) label = figure->GetComponentInChildren<engine::ui::UILabel>(true);
    // "Damage" with "120" reads "-120"; "Heal" with "120" stays "120".
    if (label) label->set_text((codeID == "Damage" ? "-" : "") + std::string(damage));
    // The caller gets a pointer to a figure that goes away after destroyTime, so it must not be
    // kept beyond that.
    engine::Object::Destroy(figure, destroyTime);
    return figure;
}

void UIDamage::Play(engine::Vector3 velocity, float duration) {
    Velocity = velocity;
    Duration = duration;
    ElapsedTime = 0;
    IsPlayable = true;
}

void UIDamage::Update() {
    if (!IsPlayable) return;
    const float dt = engine::Time::deltaTime();
    ElapsedTime += dt;
    if (ElapsedTime >= Duration) {
        IsPlayable = false;
        engine::Object::Destroy(gameObject());
        return;
    }
    // The position moves with the old velocity before gravity changes it: from 1.2 upwards, a step
    // of 0.1 rises 0.12 and leaves 1.08.
    transform()->set_position(transform()->position() + Velocity * dt);
    Velocity = Velocity + _accel * dt;
}
