// GameObject: a named node of the scene tree. It owns its components (the first is
// always its Transform) and, through the Transform, its children; a root object is
// owned by its scene. Objects are made with GameObject::Create, a template
// (Object::Instantiate) or a scene builder, and end with Object::Destroy.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"

namespace engine {

class Transform final : public Component {
public:
    // The parent's transform, nullptr for a root.
    Transform* parent() const;
    // Moves under newParent (nullptr: becomes a root of the scene it is in). With
    // worldPositionStays the world position, rotation and scale are kept, otherwise
    // the local ones. Making an object its own ancestor logs an error and does nothing.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    void set_parent(Transform* newParent) { SetParent(newParent, true); }
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;  // true for itself too

    int32_t childCount() const;
    // Throws std::out_of_range for an index outside [0, childCount()).
    Transform* GetChild(int32_t index) const;
    // A descendant by name, or by path of names ("a/b/c"), inactive ones included.
    Transform* Find(std::string_view path) const;
    int32_t GetSiblingIndex() const;
    void SetSiblingIndex(int32_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 localPosition() const { return localPosition_; }
    void set_localPosition(Vector3 v) {
        localPosition_ = v;
        MarkWorldChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void set_localRotation(Quaternion q) {
        localRotation_ = q;
        MarkWorldChanged();
    }
    Vector3 localScale() const { return localScale_; }
    void set_localScale(Vector3 v) {
        localScale_ = v;
        MarkWorldChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void set_localEulerAngles(Vector3 e) { set_localRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void set_position(Vector3 v);
    Quaternion rotation() const;
    void set_rotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(Vector3 e) { set_rotation(Quaternion::Euler(e)); }
    // World scale, ignoring the skew that rotated parents would add.
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // A world point and direction in this transform's local space at once (as
    // InverseTransformPoint and the inverse of rotation and scale), for ray tests that run
    // over every collider.
    void InverseTransformRay(Vector3 origin, Vector3 direction, Vector3& localOrigin,
                             Vector3& localDirection) const;

private:
    friend class GameObject;
    friend struct detail::Lifecycle;
    Transform() = default;

    // The world values, worked out when first asked and kept until this transform or an
    // ancestor changes. A changed transform marks its subtree; a marked transform's
    // descendants are all marked, so marking stops at the first one already marked.
    struct World {
        Vector3 position;
        Quaternion rotation;
        Quaternion inverseRotation;
        Vector3 lossyScale;
        // World to local for directions: the inverse rotation with each row divided by the
        // scale (a zero scale gives a zero row, as DivideScale does).
        float toLocal[9];
    };
    const World& world() const;
    void MarkWorldChanged() {
        if (!worldChanged_) MarkSubtreeChanged();
    }
    void MarkSubtreeChanged();

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_ = Vector3::one();
    mutable World world_{};
    mutable bool worldChanged_ = true;
};

class GameObject final : public Object {
public:
    ~GameObject() override;

    void set_name(std::string value) override;
    // The game objects in being that bear the name, in no order (main thread; valid until an
    // object is made, renamed or destroyed): a search by name looks at these, not the tree.
    static std::span<GameObject* const> Named(std::string_view name);

    // A new active root object in the active scene, or a child of parent.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);

    // The active object of that name, or with that path from a root ("a/b/c"),
    // in any loaded scene; nullptr when none.
    static GameObject* Find(std::string_view name);

    Transform* transform() const { return transform_; }
    GameObject* gameObject() { return this; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    int32_t layer() const { return layer_; }
    void set_layer(int32_t value) { layer_ = value; }

    // A free label scripts sort objects by; "Untagged" until set. Copies keep it.
    const std::string& tag() const { return tag_; }
    void set_tag(std::string value) { tag_ = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag_ == value; }

    // The scene the object's root belongs to.
    Scene scene() const;

    // The template it was made from ("" when none); Instantiate of it rebuilds it.
    const std::string& templateName() const { return templateName_; }

    // Adds a new T (constructed from args) and wakes it as the header of Component.h
    // describes. Answers nullptr when a hook destroyed it at once.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
        return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Searches this object first, then its descendants depth first; inactive ones
    // only with includeInactive (this object included).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;

    // Calls the named method (NamedCalls) on every behaviour of this object, enabled
    // or not; routine methods are started. Nothing is sent to an inactive object.
    // With RequireReceiver, no receiver is logged as an error.
    void SendMessage(std::string_view method, CallArg arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // The components in order (the Transform first). For the engine's own code.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parentObject() const { return parent_; }

private:
    friend class Transform;
    friend class Object;
    friend struct detail::Lifecycle;

    explicit GameObject(std::string name);
    void IndexName();
    void UnindexName();
    Component* AttachComponent(std::unique_ptr<Component> component);
    template <class T>
    static T* FindInChildren(const GameObject* go, bool includeInactive);
    template <class T>
    static void CollectInChildren(const GameObject* go, bool includeInactive, std::vector<T*>& out);

    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    size_t nameSlot_ = 0;  // its place among the objects of its name (Named)
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    int32_t sceneHandle_ = 0;  // meaningful for roots
    int32_t layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set when it joins the tree
    bool destroying_ = false;
    std::string templateName_;
    std::string tag_ = "Untagged";
};

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::FindInChildren(const GameObject* go, bool includeInactive) {
    if (!includeInactive && !go->activeInHierarchy_) return nullptr;
    if (T* t = go->GetComponent<T>()) return t;
    for (const auto& child : go->children_) {
        if (T* t = FindInChildren<T>(child.get(), includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(const GameObject* go, bool includeInactive, std::vector<T*>& out) {
    if (!includeInactive && !go->activeInHierarchy_) return;
    for (const auto& c : go->components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : go->children_) CollectInChildren<T>(child.get(), includeInactive, out);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return FindInChildren<T>(this, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren<T>(this, includeInactive, out);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->parent_) {
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

template <class T>
requires std::derived_from<T, Object> T* Object::Instantiate(const T* original, Transform* parent) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return original ? InstantiateObject(*original, parent) : nullptr;
    } else {
        static_assert(std::is_base_of_v<Component, T>, "Instantiate copies game objects and components");
        if (!original || !original->gameObject()) return nullptr;
        const GameObject* source = original->gameObject();
        // The copy's component at the same place among those of type T.
        size_t index = 0;
        for (T* c : source->template GetComponents<T>()) {
            if (c == original) break;
            ++index;
        }
        GameObject* copy = InstantiateObject(*source, parent);
        if (!copy) return nullptr;
        auto found = copy->template GetComponents<T>();
        return index < found.size() ? found[index] : nullptr;
    }
}

// Shows or hides an object that may be missing: a null or destroyed handle is left alone.
inline void Show(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
inline void Show(const Ref<GameObject>& go, bool on) { Show(go.get(), on); }

}  // namespace engine
