/*
 * Gives each object its id and life block, and carries out destruction, copying, keeping across
 * scene loads and searching. Delayed destruction goes through a timer back into Destroy, which
 * puts the object on the world's destroy queue; DestroyImmediate skips the queue. Copies are
 * rebuilt from a template when one is known, otherwise cloned part by part inside a build scope.
 */
#include "engine/Object.h"

#include <atomic>

#include "engine/Log.h"
#include "engine/RuntimeInternal.h"
#include "engine/Templates.h"

namespace engine {

namespace {
std::atomic<int32_t> g_nextInstanceId{1};
}

// The counter is atomic, so ids stay distinct even if objects are constructed on several threads;
// relaxed order is enough because nothing else depends on it.
Object::Object(std::string name)
    : name_(std::move(name)),
      instanceId_(g_nextInstanceId.fetch_add(1, std::memory_order_relaxed)),
      life_(std::make_shared<detail::ObjectLife>()) {
    life_->object = this;
}

// Delegates with the name alone, so a copy never shares the source's life block and Refs to the
// source do not follow the copy.
Object::Object(const Object& other) : Object(other.name_) {}

Object::~Object() {
    // Refs may hold the block longer than the object lives, so it is cleared here, not freed.
    life_->object = nullptr;
}

void ThrowNullReference() {
    throw NullReferenceException();
}

// A t of zero or less queues the object now. A positive t only sets a timer, so the Transform
// check happens when the timer fires, not at the call.
void Object::Destroy(Object* obj, float t) {
    if (!obj) return;
    detail::World& w = detail::world();
    if (t > 0.0f) {
        auto timer = std::make_unique<detail::Timer>();
        // A Ref rather than a raw pointer: if the object is gone before the timer fires, get()
        // answers null and nothing happens.
        Ref<Object> target(obj);
        timer->fire = [target] {
            if (Object* o = target.get()) Destroy(o);
        };
        timer->next = w.time.scaledTime + SecondsToMicros(t);
        w.scheduler.AddTimer(std::move(timer));
        return;
    }
    if (dynamic_cast<Transform*>(obj)) {
        EngineLog::Write(
            LogType::Error,
            "Destroying the transform component is not permitted. Destroy the GameObject instead.",
            obj->name());
        return;
    }
    w.destroyQueue.emplace_back(obj);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        detail::Lifecycle::DestroyObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            EngineLog::Write(
                LogType::Error,
                "Destroying the transform component is not permitted. Destroy the GameObject instead.",
                c->name());
            return;
        }
        detail::Lifecycle::DestroyComponentNow(c);
    } else {
        EngineLog::Write(LogType::Error, "Destroy: only game objects and components can be destroyed",
                         obj->name());
    }
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    // Accepts an object or one of its components; anything else is ignored without a log line.
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (!go) return;
    if (go->parentObject()) {
        EngineLog::Write(
            LogType::Warning,
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.",
            go->name());
        return;
    }
    detail::SceneRecord& keep = detail::KeepScene();
    // Already kept: return before the detach, so a repeated call does not move the root.
    if (detail::Lifecycle::SceneHandleOfRoot(go) == keep.handle) return;
    detail::Lifecycle::AttachRoot(detail::Lifecycle::Detach(go), keep);
}

GameObject* Object::Instantiate(std::string_view templateName, Transform* parent) {
    return Templates::Instantiate(templateName, parent);
}

namespace {

// Copies layer, tag, local transform and active flag, then components, then children recursively.
// Components without a copy hook are skipped with a warning, and the rest of the copy goes on.
GameObject* CloneTree(const GameObject& source, Transform* parent, std::string name) {
    // Snapshot first: the copy may land among the source's own children.
    std::vector<Component*> components;
    for (const auto& c : source.components()) components.push_back(c.get());
    std::vector<const GameObject*> children;
    for (const auto& c : source.children()) children.push_back(c.get());
    GameObject* copy = detail::Lifecycle::NewObject(std::move(name), parent);
    copy->set_layer(source.layer());
    copy->set_tag(source.tag());
    Transform* from = source.transform();
    Transform* to = copy->transform();
    to->set_localPosition(from->localPosition());
    to->set_localRotation(from->localRotation());
    to->set_localScale(from->localScale());
    copy->SetActive(source.activeSelf());
    for (Component* c : components) {
        // The new object already has its own transform, whose values were copied above.
        if (c == from) continue;
        if (!c->CloneTo(*copy)) {
            EngineLog::Write(LogType::Warning,
                             "Instantiate: " + detail::Demangle(typeid(*c).name()) +
                                 " has no copy hook and is left out of the copy",
                             source.name());
        }
    }
    // Children keep their own names; only the top object gets the name the caller passed.
    for (const GameObject* child : children) CloneTree(*child, to, child->name());
    return copy;
}

}  // namespace

// Copying "Crate" gives "Crate(Clone)", and copying that gives "Crate(Clone)(Clone)". An object
// whose template is no longer registered falls through to the part-by-part copy.
GameObject* Object::InstantiateObject(const GameObject& original, Transform* parent) {
    std::string name = original.name() + "(Clone)";
    // Declared outside both build scopes so that it can be read after they close.
    Ref<GameObject> result;
    if (!original.templateName().empty() && Templates::Has(original.templateName())) {
        detail::BuildScope scope;
        GameObject* copy = detail::BuildTemplate(original.templateName(), parent, &name);
        if (!copy) return nullptr;
        Transform* from = original.transform();
        Transform* to = copy->transform();
        to->set_localPosition(from->localPosition());
        to->set_localRotation(from->localRotation());
        to->set_localScale(from->localScale());
        copy->set_layer(original.layer());
        copy->set_tag(original.tag());
        copy->SetActive(original.activeSelf());
        result = copy;
    } else {
        detail::BuildScope scope;
        result = CloneTree(original, parent, std::move(name));
    }
    // After the scope: the copy has woken, and a hook may have destroyed it.
    return result.get();
}

namespace {

// Depth first, an object's components before its children. True means the visitor asked to stop,
// and it is passed up through every level.
bool VisitTree(const GameObject* go, bool includeInactive, bool (*visit)(Component*, void*), void* ctx) {
    // Skips the whole subtree, since nothing below an inactive object is active in the hierarchy.
    if (!includeInactive && !go->activeInHierarchy()) return false;
    // Objects being destroyed are left out along with their children, even when inactive ones are
    // included.
    if (detail::Lifecycle::Destroying(go)) return false;
    for (const auto& c : go->components()) {
        if (visit(c.get(), ctx)) return true;
    }
    for (const auto& child : go->children()) {
        if (VisitTree(child.get(), includeInactive, visit, ctx)) return true;
    }
    return false;
}

}  // namespace

void Object::ForEachComponent(bool includeInactive, bool (*visit)(Component*, void*), void* ctx) {
    for (detail::SceneRecord* scene : detail::LoadedScenes(true)) {
        for (const auto& root : scene->roots) {
            if (VisitTree(root.get(), includeInactive, visit, ctx)) return;
        }
    }
}

}  // namespace engine
