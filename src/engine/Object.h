// The root of every engine object: a name, an instance id and the life block that
// weak handles (engine::Ref) watch. Also the engine's object-wide operations:
// Destroy, DestroyImmediate, DontDestroyOnLoad, Instantiate and FindObjectOfType.
// They are static members so that game classes, which derive from Object, call them
// unqualified as the original code does.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;
class Transform;

namespace detail {
// Shared by an object and every Ref to it; `object` turns null when the object is
// destroyed, which is how a Ref reads as null afterwards.
struct ObjectLife {
    Object* object = nullptr;
};
}  // namespace detail

namespace detail {
// Counts changes of what a search of the scenes by name and activeness meets: an object joining
// or leaving a scene or a parent, renamed, reordered among its siblings, changing
// activeInHierarchy or starting to be destroyed, and scenes loaded or unloaded (main thread).
inline uint64_t treeGeneration = 0;
inline void TreeChanged() { ++treeGeneration; }
}  // namespace detail

class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // A component's name is its game object's name.
    virtual const std::string& name() const { return name_; }
    virtual void set_name(std::string value) {
        name_ = std::move(value);
        detail::TreeChanged();
    }

    // Unique while the process runs; never reused.
    int32_t GetInstanceID() const { return instanceId_; }

    // Destroy takes effect at the end of the current frame (or after t seconds of
    // scaled time); until then the object stays usable and its Refs valid.
    // Destroying a GameObject destroys its components and children; destroying a
    // component removes it from its object. The Transform cannot be destroyed alone.
    static void Destroy(Object* obj, float t = 0.0f);
    // Destroys at once: hooks run, Refs read null when it returns.
    static void DestroyImmediate(Object* obj);
    // Keeps a root object (or the object of a component) across single scene loads.
    static void DontDestroyOnLoad(Object* obj);

    // A new copy of the named template (see Templates.h), under parent when given.
    // Unknown names log an error and answer nullptr.
    static GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
    // A copy of an object, or of a component's object answering the copy's matching
    // component. An object made from a template is rebuilt by its template (its own
    // later changes are not copied, except the root's name, active state, layer, tag and
    // local transform); other objects are copied part by part (see Component::CloneTo).
    template <class T>
    requires std::derived_from<T, Object>
    static T* Instantiate(const T* original, Transform* parent = nullptr);

    // Searches objects active in the hierarchy in every loaded scene, including the
    // objects kept across loads; with includeInactive, inactive ones too.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Used by Ref; game code has no need for it.
    const std::shared_ptr<detail::ObjectLife>& lifeBlock() const { return life_; }

protected:
    explicit Object(std::string name = {});
    // A copy is a new object: same name, fresh id and life.
    Object(const Object& other);

private:
    static GameObject* InstantiateObject(const GameObject& original, Transform* parent);
    // Calls visit for every component of the searched objects; stops when it answers true.
    static void ForEachComponent(bool includeInactive, bool (*visit)(Component*, void*), void* ctx);

    std::string name_;
    int32_t instanceId_;
    std::shared_ptr<detail::ObjectLife> life_;
};

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    ForEachComponent(
        includeInactive,
        [](Component* c, void* ctx) {
            if (auto* t = dynamic_cast<T*>(c)) {
                *static_cast<T**>(ctx) = t;
                return true;
            }
            return false;
        },
        &found);
    return found;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    ForEachComponent(
        includeInactive,
        [](Component* c, void* ctx) {
            if (auto* t = dynamic_cast<T*>(c)) static_cast<std::vector<T*>*>(ctx)->push_back(t);
            return false;
        },
        &found);
    return found;
}

}  // namespace engine
