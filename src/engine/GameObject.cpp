/*
 * Keeps the tree of game objects: a scene record owns its roots, an object owns its children and
 * components through unique_ptr, and the links upward are raw pointers. Creating, reparenting and
 * destroying move that ownership between lists, with Detach and AttachRoot as the shared steps.
 * Names are mirrored in an index from constructor to destructor, and world transforms are cached
 * and worked out from the parent on demand. Activation and destruction run hooks that may change
 * the tree midway, so Lifecycle holds Refs, which read as null once their object is gone, and
 * tests them again after hooks. Destruction marks and disables the subtree, then calls OnDestroy,
 * then frees.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/RuntimeInternal.h"

namespace engine {

using detail::Lifecycle;

// ---- GameObject ---------------------------------------------------------------

namespace {

// The transparent tag, here and in std::equal_to<>, lets find() take a string_view without
// building a std::string. Stored keys pass through the same string_view hash, so both forms of a
// name land in the same bucket.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

using NameIndex = std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>>;

// Kept as objects are made, renamed and destroyed; never freed, as objects may outlive statics.
NameIndex& ByName() {
    static auto* index = new NameIndex();
    return *index;
}

}  // namespace

// Remembers the object's place in its name's list, so that UnindexName can take it out without a
// search.
void GameObject::IndexName() {
    std::vector<GameObject*>& named = ByName()[name()];
    nameSlot_ = named.size();
    named.push_back(this);
}

// Fills the gap with the list's last object instead of shifting the rest. Removing A from [A, B,
// C] puts C in slot 0, sets C's nameSlot_ to 0 and leaves [C, B]; a name's list is therefore not
// in creation order. Must run while name() still gives the name the object was indexed under.
void GameObject::UnindexName() {
    NameIndex& index = ByName();
    const auto it = index.find(name());
    if (it == index.end()) return;
    std::vector<GameObject*>& named = it->second;
    if (nameSlot_ < named.size() && named[nameSlot_] == this) {
        named[nameSlot_] = named.back();
        named[nameSlot_]->nameSlot_ = nameSlot_;
        named.pop_back();
    }
    // Dropping the empty list keeps names no longer in use from piling up in the index.
    if (named.empty()) index.erase(it);
}

GameObject::GameObject(std::string name) : Object(std::move(name)) {
    IndexName();
}

// The order matters: UnindexName looks the object up by its old name, IndexName files it under the
// new one.
void GameObject::set_name(std::string value) {
    UnindexName();
    Object::set_name(std::move(value));
    IndexName();
}

// Finds inactive objects too, since indexing ignores the active state. The span points into the
// index itself, so creating, renaming or destroying an object of this name may invalidate it; copy
// it before running code that could do so.
std::span<GameObject* const> GameObject::Named(std::string_view name) {
    const NameIndex& index = ByName();
    const auto it = index.find(name);
    if (it == index.end()) return {};
    return {it->second.data(), it->second.size()};
}

GameObject::~GameObject() {
    UnindexName();
    lifeBlock()->object = nullptr;  // reads as destroyed from here on
    detail::TreeChanged();
    // Children first, then components from the last added to the Transform.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Lifecycle::NewObject(std::move(name), parent);
}

namespace {

// Depth first, an object before its children and siblings in list order. An inactive or dying
// object hides its whole subtree.
GameObject* FindActiveByName(GameObject* go, std::string_view name) {
    if (!go->activeInHierarchy() || Lifecycle::Destroying(go)) return nullptr;
    if (go->name() == name) return go;
    for (const auto& child : go->children()) {
        if (GameObject* found = FindActiveByName(child.get(), name)) return found;
    }
    return nullptr;
}

}  // namespace

// A name without '/' is looked for at any depth, while a path starts at a root. "/UI/Panel"
// becomes "UI/Panel", giving rootName "UI" and rest "Panel"; "/Player" leaves rest empty and so
// matches roots alone.
GameObject* GameObject::Find(std::string_view name) {
    auto scenes = detail::LoadedScenes(true);
    size_t slash = name.find('/');
    if (slash == std::string_view::npos) {
        for (detail::SceneRecord* scene : scenes) {
            for (const auto& root : scene->roots) {
                if (GameObject* found = FindActiveByName(root.get(), name)) return found;
            }
        }
        return nullptr;
    }
    // A path: its first name is a root's (a leading '/' changes nothing).
    std::string_view path = name;
    if (slash == 0) {
        path.remove_prefix(1);
        slash = path.find('/');
    }
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (detail::SceneRecord* scene : scenes) {
        for (const auto& root : scene->roots) {
            // Several roots may share the name, so a root whose subtree lacks the rest of the path
            // doesn't end the search.
            if (root->name() != rootName || !root->activeInHierarchy()) continue;
            if (rest.empty()) return root.get();
            Transform* t = root->transform()->Find(rest);
            // Transform::Find ignores the active state, hence the check on what it returns.
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    return nullptr;
}

// activeSelf_ is the object's own setting; activeInHierarchy_ also depends on the ancestors and is
// worked out by Propagate. An object being destroyed stores the setting but runs no hooks for it.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    if (destroying_) return;
    Lifecycle::Propagate(this);
}

// The handle is read from the root because a child's own sceneHandle_ is not kept up to date:
// creating or moving an object under a parent leaves it untouched.
Scene GameObject::scene() const {
    const GameObject* go = this;
    while (go->parent_) go = go->parent_;
    return Scene{go->sceneHandle_};
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    return Lifecycle::Attach(this, std::move(component));
}

void GameObject::SendMessage(std::string_view method, CallArg arg, SendMessageOptions options) {
    int receivers = 0;
    if (activeInHierarchy_ && !destroying_) {
        // The receivers are gathered first because a called method may add or remove components,
        // which would upset a loop over components_. One destroyed by an earlier receiver reads as
        // null below and is skipped.
        std::vector<Ref<Behaviour>> targets;
        for (const auto& c : components_) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(b);
        }
        for (const auto& ref : targets) {
            Behaviour* b = ref.get();
            if (!b) continue;
            if (const NamedCalls::Entry* entry = NamedCalls::Find(*b, method)) {
                ++receivers;
                Lifecycle::CallNamed(*b, *entry, arg);
            }
        }
    }
    // An inactive or dying object counts no receivers, so it ends up here as well.
    if (receivers == 0 && options == SendMessageOptions::RequireReceiver) {
        EngineLog::Write(LogType::Error, "SendMessage " + std::string(method) + " has no receiver!", name());
    }
}

// ---- Transform ------------------------------------------------------------------

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent_;
    return p ? p->transform_ : nullptr;
}

Transform* Transform::root() const {
    const GameObject* go = gameObject();
    while (go->parent_) go = go->parent_;
    return go->transform_;
}

// True for the transform itself too; SetParent relies on this to refuse making an object its own
// parent.
bool Transform::IsChildOf(const Transform* other) const {
    if (!other) return false;
    for (const GameObject* go = gameObject(); go; go = go->parent_) {
        if (go->transform_ == other) return true;
    }
    return false;
}

int32_t Transform::childCount() const {
    return static_cast<int32_t>(gameObject()->children_.size());
}

Transform* Transform::GetChild(int32_t index) const {
    const auto& children = gameObject()->children_;
    // Thrown as the original engine does; the frame loop logs it.
    if (index < 0 || static_cast<size_t>(index) >= children.size())
        throw std::out_of_range("Transform child out of bounds");
    return children[static_cast<size_t>(index)]->transform_;
}

// Takes the first child matching each part and doesn't go back: with two children "A" of which
// just the second holds "B", "A/B" gives null. Inactive objects are found as well. A trailing '/'
// is harmless, as "A/" leaves an empty path after A, and an empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const GameObject* go = gameObject();
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : go->children_) {
            if (child->name() == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        go = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return go == gameObject() ? nullptr : go->transform_;
}

namespace {

std::vector<std::unique_ptr<GameObject>>& SiblingList(GameObject* go) {
    return Lifecycle::Siblings(go);
}

size_t IndexIn(const std::vector<std::unique_ptr<GameObject>>& list, const GameObject* go) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == go) return i;
    }
    TOV_ENGINE_ASSERT(false, "an object missing from its parent's list");
    return list.size();
}

}  // namespace

int32_t Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    return static_cast<int32_t>(IndexIn(SiblingList(go), go));
}

// The index is the final position, clamped to the list. Moving A to 2 in [A, B, C] first leaves
// [B, C], then inserts at 2 for [B, C, A].
void Transform::SetSiblingIndex(int32_t index) {
    GameObject* go = gameObject();
    auto& list = SiblingList(go);
    size_t from = IndexIn(list, go);
    // The list holds at least this object, so size() - 1 cannot wrap around.
    size_t to = index < 0 ? 0 : std::min(static_cast<size_t>(index), list.size() - 1);
    if (from == to) return;
    detail::TreeChanged();
    // Ownership is taken out first; erasing a slot that still held the object would destroy it.
    auto moving = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(moving));
}

void Transform::SetAsLastSibling() {
    GameObject* go = gameObject();
    SetSiblingIndex(static_cast<int32_t>(SiblingList(go).size()) - 1);
}

// Recomputes when flagged as changed, refreshing the parent first through the recursive call. The
// reference is to the cache, so a later recomputation changes what it shows.
const Transform::World& Transform::world() const {
    if (!worldChanged_) return world_;
    if (const Transform* p = parent()) {
        const World& pw = p->world();
        world_.position = pw.position + pw.rotation * Vector3::Scale(pw.lossyScale, localPosition_);
        world_.rotation = pw.rotation * localRotation_;
        // Scales multiply axis by axis, so the skew that a rotated child under an unevenly scaled
        // parent would have is not represented.
        world_.lossyScale = Vector3::Scale(pw.lossyScale, localScale_);
    } else {
        world_.position = localPosition_;
        world_.rotation = localRotation_;
        world_.lossyScale = localScale_;
    }
    world_.inverseRotation = Quaternion::Inverse(world_.rotation);
    // The turned unit axes are the columns of the inverse rotation. Dividing row r by the scale of
    // axis r makes toLocal undo rotation and scale in one step: unrotated with an x scale of 2,
    // toLocal[0] is 0.5 and a world offset of 6 becomes 3. A zero scale gives a row of zeros
    // instead of a division by zero.
    const Vector3 ex = world_.inverseRotation * Vector3{1.0f, 0.0f, 0.0f};
    const Vector3 ey = world_.inverseRotation * Vector3{0.0f, 1.0f, 0.0f};
    const Vector3 ez = world_.inverseRotation * Vector3{0.0f, 0.0f, 1.0f};
    const float s[3] = {world_.lossyScale.x, world_.lossyScale.y, world_.lossyScale.z};
    const float cols[3][3] = {{ex.x, ex.y, ex.z}, {ey.x, ey.y, ey.z}, {ez.x, ez.y, ez.z}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) world_.toLocal[r * 3 + c] = s[r] == 0.0f ? 0.0f : cols[c][r] / s[r];
    worldChanged_ = false;
    return world_;
}

// Descendants must be flagged too, as their cached values were built from this transform's.
void Transform::MarkSubtreeChanged() {
    worldChanged_ = true;
    for (const auto& child : gameObject()->children_) child->transform_->MarkWorldChanged();
}

Vector3 Transform::lossyScale() const {
    return world().lossyScale;
}

Quaternion Transform::rotation() const {
    return world().rotation;
}

void Transform::set_rotation(Quaternion q) {
    Transform* p = parent();
    // The parent's rotation is taken off on the left because world() puts it back there: parent *
    // (inverse parent * q) is q.
    set_localRotation(p ? p->world().inverseRotation * q : q);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const World& w = world();
    return w.position + w.rotation * Vector3::Scale(w.lossyScale, local);
}

namespace {
// An axis scaled to zero has lost its coordinate, so 0 stands in for it and no infinity or NaN
// spreads through the tree.
float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}
Vector3 DivideScale(Vector3 a, Vector3 b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}
}  // namespace

// Undoes TransformPoint in reverse order: position, rotation, scale. With the position at x 10,
// scale 2 and no rotation, world x 16 gives (16 - 10) / 2 = 3.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const World& w = this->world();
    return DivideScale(w.inverseRotation * (world - w.position), w.lossyScale);
}

// The direction skips the position offset and is not normalized. A distance t along the local ray
// therefore marks the same point as t along the world ray, unless a scale is zero.
void Transform::InverseTransformRay(Vector3 origin, Vector3 direction, Vector3& localOrigin,
                                    Vector3& localDirection) const {
    const World& w = world();
    const float* m = w.toLocal;
    const Vector3 o = origin - w.position;
    localOrigin = {m[0] * o.x + m[1] * o.y + m[2] * o.z, m[3] * o.x + m[4] * o.y + m[5] * o.z,
                   m[6] * o.x + m[7] * o.y + m[8] * o.z};
    const Vector3 d = direction;
    localDirection = {m[0] * d.x + m[1] * d.y + m[2] * d.z, m[3] * d.x + m[4] * d.y + m[5] * d.z,
                      m[6] * d.x + m[7] * d.y + m[8] * d.z};
}

Vector3 Transform::position() const {
    return world().position;
}

void Transform::set_position(Vector3 v) {
    Transform* p = parent();
    set_localPosition(p ? p->InverseTransformPoint(v) : v);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    GameObject* np = newParent ? newParent->gameObject() : nullptr;
    // Also covers a root given a null parent; the object keeps its place among its siblings.
    if (np == go->parent_) return;
    if (np && newParent->IsChildOf(this)) {
        EngineLog::Write(LogType::Error, "SetParent: an object cannot become its own ancestor", go->name());
        return;
    }
    // World values and scene must be read before Detach, which clears parent_: afterwards the
    // object would count as a root with a possibly outdated scene handle. An object leaving its
    // parent becomes a root of the scene it was in.
    Vector3 pos = position();
    Quaternion rot = rotation();
    Vector3 scale = lossyScale();
    int32_t sceneHandle = go->scene().handle;
    std::unique_ptr<GameObject> self = Lifecycle::Detach(go);
    if (np) {
        go->parent_ = np;
        np->children_.push_back(std::move(self));
    } else {
        detail::SceneRecord* scene = detail::FindScene(sceneHandle);
        TOV_ENGINE_ASSERT(scene, "an object without a scene");
        Lifecycle::AttachRoot(std::move(self), *scene);
    }
    MarkWorldChanged();
    // Without this the local values stay and the object shifts with its new parent. With it, an
    // object at world x 16 and scale 1 under an unrotated parent at x 10 and scale 2 gets local x
    // 3 and local scale 0.5.
    if (worldPositionStays) {
        set_position(pos);
        set_rotation(rot);
        Transform* p = parent();
        set_localScale(p ? DivideScale(scale, p->lossyScale()) : scale);
    }
    // Last, because hooks may run here and should find the object in its final place.
    Lifecycle::Propagate(go);
}

// ---- Lifecycle: the tree ------------------------------------------------------------

namespace detail {

// The list that owns the object: its parent's children, or its scene's roots. For a root,
// sceneHandle_ must name a loaded scene.
std::vector<std::unique_ptr<GameObject>>& Lifecycle::Siblings(GameObject* go) {
    if (go->parent_) return go->parent_->children_;
    SceneRecord* scene = FindScene(go->sceneHandle_);
    TOV_ENGINE_ASSERT(scene, "a root object without a scene");
    return scene->roots;
}

GameObject* Lifecycle::NewObject(std::string name, Transform* parent) {
    world();  // makes the world (and so the main thread) on first use
    TOV_ENGINE_ASSERT(Runtime::IsMainThread(), "game objects are made on the main thread");
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    TreeChanged();
    std::unique_ptr<Transform> t(new Transform());
    t->gameObject_ = raw;
    raw->transform_ = t.get();
    // The Transform goes in first, so the destructor, which pops from the back, frees it after the
    // other components.
    raw->components_.push_back(std::move(t));
    if (parent) {
        GameObject* p = parent->gameObject();
        raw->parent_ = p;
        // Set directly rather than through Propagate, since a new object has no behaviours to
        // wake.
        raw->activeInHierarchy_ = p->activeInHierarchy_;
        p->children_.push_back(std::move(go));
    } else {
        World& w = world();
        SceneRecord& scene = w.buildScene ? *w.buildScene : ActiveSceneRecord();
        raw->activeInHierarchy_ = true;
        AttachRoot(std::move(go), scene);
    }
    return raw;
}

// Hands ownership to the caller; dropping the result destroys the object. The sibling list has to
// be found before parent_ is cleared, as Siblings chooses by it.
std::unique_ptr<GameObject> Lifecycle::Detach(GameObject* go) {
    auto& list = SiblingList(go);
    size_t i = IndexIn(list, go);
    std::unique_ptr<GameObject> self = std::move(list[i]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    TreeChanged();
    go->parent_ = nullptr;
    go->transform_->MarkWorldChanged();
    return self;
}

void Lifecycle::AttachRoot(std::unique_ptr<GameObject> go, SceneRecord& scene) {
    go->parent_ = nullptr;
    go->sceneHandle_ = scene.handle;
    scene.roots.push_back(std::move(go));
    TreeChanged();
}

// Works out the active state from the object's own setting and its parent's state, then tells
// components before children. An unchanged state ends the walk: a child switched off by its own
// setting stays inactive when its parent wakes, and nothing below it is visited.
void Lifecycle::Propagate(GameObject* go) {
    bool should = go->activeSelf_ && (go->parent_ ? go->parent_->activeInHierarchy_ : true);
    if (should == go->activeInHierarchy_) return;
    // Stored before the hooks run, so they see the new state and a nested SetActive compares
    // against it.
    go->activeInHierarchy_ = should;
    TreeChanged();
    Ref<GameObject> self(go);
    auto components = RefsOf(go->components_);
    auto children = RefsOf(go->children_);
    for (const auto& ref : components) {
        auto* b = dynamic_cast<Behaviour*>(ref.get());
        if (!b || b->pendingBuild_ || b->destroying_) continue;
        if (should) {
            // A hook has switched the object back; the nested Propagate has dealt with the
            // components, so this pass stops.
            if (!go->activeInHierarchy_) break;
            Wake(b);
        } else {
            if (go->activeInHierarchy_) break;
            if (b->enableCalled_) Disable(b);
            if (ref) world().scheduler.StopAll(b);
        }
        if (!self) return;
    }
    for (const auto& ref : children) {
        GameObject* child = ref.get();
        // A hook may have destroyed the child or moved it elsewhere. After a switch back this is
        // still right, because the nested call works from the current state.
        if (child && child->parent_ == go && !child->destroying_) Propagate(child);
        if (!self) return;
    }
}

void Lifecycle::DestroyComponentNow(Component* c) {
    if (c->destroying_) return;
    GameObject* go = c->gameObject_;
    if (go && go->destroying_) return;  // goes with its object
    // Set before the hooks, so that destroying the component again from within one returns at
    // once.
    c->destroying_ = true;
    Ref<Component> ref(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->enableCalled_) Disable(b);
        if (ref) world().scheduler.StopAll(b);
        // OnDestroy pairs with waking: a behaviour that never awoke doesn't get the call. An
        // exception is logged and the removal goes on.
        if (ref && b->awoken_) {
            try {
                b->OnDestroy();
            } catch (...) {
                LogCurrentException(ref ? ref->name() : std::string());
            }
        }
        if (ref) {
            // Stopped a second time because OnDestroy itself may have started something.
            world().scheduler.StopAll(b);
            world().scheduler.CancelTimers(b, nullptr);
        }
    }
    if (!ref || !go) return;
    auto& list = go->components_;
    // Looked up after the hooks, which may have shifted the list.
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // Held here so that the component is already out of the list when its destructor runs at
        // the end of the block.
        std::unique_ptr<Component> dying = std::move(*it);
        list.erase(it);
    }
}

// First pass of destruction: the subtree is marked and disabled, parents before children, before
// OnDestroy is called on it. The mark also turns later SetActive and destroy calls on these
// objects into no-ops for the hooks.
void Lifecycle::MarkAndDisable(GameObject* go) {
    go->destroying_ = true;
    TreeChanged();
    auto components = RefsOf(go->components_);
    for (const auto& ref : components) {
        auto* b = dynamic_cast<Behaviour*>(ref.get());
        if (!b) continue;
        if (b->enableCalled_) Lifecycle::Disable(b);
        if (ref) world().scheduler.StopAll(b);
    }
    // Taken after the components' hooks, so children they added are included.
    auto children = RefsOf(go->children_);
    for (const auto& ref : children) {
        GameObject* child = ref.get();
        if (child && child->parent_ == go && !child->destroying_) MarkAndDisable(child);
    }
}

// Second pass: an object's components hear OnDestroy before its children's do. The loops use
// indices and read size() again each round because a hook may append to these lists, which would
// invalidate iterators.
void Lifecycle::CallOnDestroy(GameObject* go) {
    go->activeInHierarchy_ = false;
    TreeChanged();
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->destroying_) continue;
        c->destroying_ = true;
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!b) continue;
        if (b->enableCalled_) Lifecycle::Disable(b);  // enabled again by a hook
        if (b->awoken_) {
            try {
                b->OnDestroy();
            } catch (...) {
                LogCurrentException(go->name());
            }
        }
        world().scheduler.StopAll(b);
        world().scheduler.CancelTimers(b, nullptr);
    }
    for (size_t i = 0; i < go->children_.size(); ++i) CallOnDestroy(go->children_[i].get());
}

// Hooks run in both passes, so the object is checked after each. Detach then takes it out of its
// list, and it is freed when dying goes out of scope.
void Lifecycle::DestroyObjectNow(GameObject* go) {
    if (go->destroying_) return;
    Ref<GameObject> self(go);
    MarkAndDisable(go);
    if (!self) return;
    CallOnDestroy(go);
    if (!self) return;
    std::unique_ptr<GameObject> dying = Detach(go);
}

// A snapshot in tree order: scene by scene, each object's components before its children. It holds
// Refs, so a caller running hooks can see which entries have since been destroyed. Whether a
// behaviour is enabled is not tested here.
std::vector<Ref<Behaviour>> Lifecycle::ActiveBehaviours() {
    std::vector<Ref<Behaviour>> out;
    struct Walk {
        static void Visit(const GameObject* go, std::vector<Ref<Behaviour>>& out) {
            if (!go->activeInHierarchy_ || go->destroying_) return;
            for (const auto& c : go->components_) {
                auto* b = dynamic_cast<Behaviour*>(c.get());
                if (b && b->awoken_ && !b->destroying_) out.emplace_back(b);
            }
            for (const auto& child : go->children_) Visit(child.get(), out);
        }
    };
    for (SceneRecord* scene : LoadedScenes(true)) {
        for (const auto& root : scene->roots) Walk::Visit(root.get(), out);
    }
    return out;
}

}  // namespace detail
}  // namespace engine
