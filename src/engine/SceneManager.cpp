/*
 * Keeps a registry of scene builders by name and a queue of load and unload requests. The public
 * load and unload calls only check the name and append to the queue; ProcessSceneLoads later takes
 * requests from the front, and CarryOut unloads old scenes, runs the builder, completes the
 * operation and tells the listeners. Scene values hold just a handle, looked up again on each call
 * among the world's records. Unloading marks a record as not loaded and leaves it in that list, so
 * old handles still resolve. Apart from the builder registry, the shared state sits in
 * detail::world().
 */
#include "engine/SceneManager.h"

#include <map>

#include "engine/Log.h"
#include "engine/RuntimeInternal.h"

namespace engine {

namespace {


// Built on first call, so a RegisterScene made during static initialisation finds it ready.
// std::less<> lets find take a string_view without making a string.
std::map<std::string, SceneManager::Builder, std::less<>>& SceneBuilders() {
    static std::map<std::string, SceneManager::Builder, std::less<>> registry;
    return registry;
}

const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

void LogUnknownScene(std::string_view name) {
    EngineLog::Write(LogType::Error,
                     "Scene '" + std::string(name) +
                         "' couldn't be loaded because it has not been added to the build settings "
                         "or the AssetBundle has not been loaded.");
}

// Names need not be unique, since the same scene can be loaded additively twice; the first match
// in list order wins.
detail::SceneRecord* LoadedByName(std::string_view name) {
    for (detail::SceneRecord* s : detail::LoadedScenes(false)) {
        if (s->name == name) return s;
    }
    return nullptr;
}

// Destroys in rounds because an OnDestroy hook may create new root objects in the scene being
// emptied. Eight rounds bound the work if hooks keep making more.
void UnloadRecord(detail::SceneRecord& scene) {
    for (int round = 0; round < 8 && !scene.roots.empty(); ++round) {
        // Works on a separate list of refs, as destroying objects can change scene.roots during
        // the loop; a ref that no longer resolves is skipped.
        auto roots = detail::RefsOf(scene.roots);
        for (const auto& ref : roots) {
            if (GameObject* go = ref.get()) detail::Lifecycle::DestroyObjectNow(go);
        }
    }
    scene.roots.clear();  // made by OnDestroy hooks past the last round
    scene.loaded = false;
    detail::TreeChanged();
    detail::World& w = detail::world();
    // With 0 here, the next ActiveSceneRecord call picks a scene that is still loaded. This is
    // done before the listeners run, so they don't see the unloaded scene as active.
    if (w.activeScene == scene.handle) w.activeScene = 0;
    w.sceneUnloaded.Call(Scene{scene.handle});
}

void CarryOut(detail::LoadRequest& request) {
    detail::World& w = detail::world();
    if (request.kind == detail::LoadRequest::Kind::Unload) {
        // The name is looked up again because the scene may have gone since the request was
        // queued. In that case nothing is unloaded, yet the operation still completes, so nobody
        // waits on it for ever.
        if (detail::SceneRecord* s = LoadedByName(request.name)) UnloadRecord(*s);
        if (request.op) request.op->Complete();
        return;
    }
    auto it = SceneBuilders().find(request.name);
    if (it == SceneBuilders().end()) {
        LogUnknownScene(request.name);
        return;
    }
    // A copy, because OnDestroy hooks or the builder itself may register this name again and
    // replace the stored function while it is in use.
    SceneManager::Builder builder = it->second;
    if (request.mode == LoadSceneMode::Single) {
        // Runs before the new record exists, so the new scene can't unload itself. The keep scene
        // isn't in this list and survives.
        for (detail::SceneRecord* s : detail::LoadedScenes(false)) UnloadRecord(*s);
    }
    auto record = std::make_unique<detail::SceneRecord>();
    record->handle = w.nextSceneHandle++;
    record->name = request.name;
    // Stays valid when w.scenes grows: the vector moves its unique_ptrs, not the records they own.
    detail::SceneRecord* scene = record.get();
    w.scenes.push_back(std::move(record));
    detail::TreeChanged();
    // An additive load leaves the active scene alone unless there is none. With scene 3 active,
    // loading scene 4 additively keeps 3 active.
    if (request.mode == LoadSceneMode::Single || w.activeScene == 0) w.activeScene = scene->handle;
    {
        // The braces end this scope before the operation completes and sceneLoaded is called.
        // Moving those calls inside would run them while the build is still open.
        detail::BuildScope scope;
        detail::SceneRecord* previous = w.buildScene;
        w.buildScene = scene;
        // A throwing builder is logged and the scene stays loaded with whatever was made so far;
        // buildScene is still restored and the operation still completes. An empty builder gives
        // an empty scene.
        try {
            if (builder) builder();
        } catch (...) {
            detail::LogCurrentException(request.name);
        }
        w.buildScene = previous;
    }
    w.sceneLoadedFrame = w.time.frameCount;
    // Callbacks on the operation run before the sceneLoaded listeners.
    if (request.op) request.op->Complete();
    w.sceneLoaded.Call(Scene{scene->handle}, request.mode);
}

}  // namespace

// ---- detail ------------------------------------------------------------------------

namespace detail {

// Also finds unloaded scenes and the keep scene, so callers that need a loaded one must check the
// record's flags.
SceneRecord* FindScene(int32_t handle) {
    if (handle == 0) return nullptr;
    for (auto& s : world().scenes) {
        if (s->handle == handle) return s.get();
    }
    return nullptr;
}

// Not a pure lookup: when activeScene names nothing usable, it is moved to the first loaded scene,
// or to a scene created here. GetActiveScene can therefore change the world's state.
SceneRecord& ActiveSceneRecord() {
    World& w = world();
    SceneRecord* s = FindScene(w.activeScene);
    if (s && s->loaded && !s->keepAcrossLoads) return *s;
    auto loaded = LoadedScenes(false);
    if (!loaded.empty()) {
        w.activeScene = loaded.front()->handle;
        return *loaded.front();
    }
    // Every scene unloaded (a Single load in progress): an untitled one serves.
    auto record = std::make_unique<SceneRecord>();
    record->handle = w.nextSceneHandle++;
    SceneRecord* raw = record.get();
    w.scenes.push_back(std::move(record));
    detail::TreeChanged();
    w.activeScene = raw->handle;
    return *raw;
}

// Created on first use. Its keepAcrossLoads flag takes it out of LoadedScenes(false), so Single
// loads pass over it, sceneCount leaves it out and SetActiveScene refuses it.
SceneRecord& KeepScene() {
    World& w = world();
    if (!w.keepScene) {
        auto record = std::make_unique<SceneRecord>();
        record->handle = w.nextSceneHandle++;
        record->name = "DontDestroyOnLoad";
        record->keepAcrossLoads = true;
        w.keepScene = record.get();
        w.scenes.push_back(std::move(record));
        detail::TreeChanged();
    }
    return *w.keepScene;
}

// Returns a fresh list, so callers may load or unload while walking it. The keep scene, if asked
// for, comes last wherever its record stands.
std::vector<SceneRecord*> LoadedScenes(bool withKeepScene) {
    std::vector<SceneRecord*> out;
    World& w = world();
    for (auto& s : w.scenes) {
        if (s->loaded && !s->keepAcrossLoads) out.push_back(s.get());
    }
    if (withKeepScene && w.keepScene) out.push_back(w.keepScene);
    return out;
}

void ProcessSceneLoads() {
    World& w = world();
    // Only requests made before this frame; those made while loading wait a frame.
    size_t due = w.loads.size();
    while (due > 0 && !w.loads.empty()) {
        LoadRequest& head = w.loads.front();
        if (head.async) {
            // Nothing is read from disk: the load reaches 0.9 at the first frame start after the
            // request (exactly 0.9: callers compare against it) and is carried out in the same
            // step when activation is allowed.
            if (head.steps == 0) {
                head.steps = 1;
                head.op->set_progress(0.9f);
            }
            // Leaves the loop instead of skipping ahead: requests are carried out strictly in
            // order, so a load held at 0.9 also holds back those behind it, plain LoadScene calls
            // included.
            if (!head.op->allowSceneActivation()) break;
        }
        // Taken out of the queue before CarryOut, since builders and callbacks may append to
        // w.loads, which could invalidate head.
        LoadRequest request = std::move(head);
        w.loads.erase(w.loads.begin());
        --due;
        CarryOut(request);
    }
}

// An async request still at step 0 counts as due even with activation withheld, because its
// progress has yet to move to 0.9. After that it counts only once activation is allowed.
bool SceneLoadDue() {
    for (const LoadRequest& r : world().loads) {
        if (!r.async || r.steps == 0 || !r.op || r.op->allowSceneActivation()) return true;
    }
    return false;
}

}  // namespace detail

// ---- Scene -------------------------------------------------------------------------

bool Scene::IsValid() const {
    return detail::FindScene(handle) != nullptr;
}

bool Scene::isLoaded() const {
    detail::SceneRecord* s = detail::FindScene(handle);
    return s && s->loaded;
}

const std::string& Scene::name() const {
    detail::SceneRecord* s = detail::FindScene(handle);
    return s ? s->name : EmptyName();
}

int32_t Scene::rootCount() const {
    detail::SceneRecord* s = detail::FindScene(handle);
    return s ? static_cast<int32_t>(s->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    if (detail::SceneRecord* s = detail::FindScene(handle)) {
        for (auto& root : s->roots) out.push_back(root.get());
    }
    return out;
}

// ---- AsyncOperation ----------------------------------------------------------------

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    // A late callback runs inside this call, so an exception from it reaches the caller, whereas
    // Complete catches and logs those it runs.
    if (isDone_) {
        callback(*this);
    } else {
        completed_.push_back(std::move(callback));
    }
}

void AsyncOperation::Complete() {
    // Makes a second call harmless: callbacks are not repeated.
    if (isDone_) return;
    progress_ = 1.0f;
    // Set before the callbacks run, so one that calls OnCompleted again has its new callback run
    // at once instead of being stored in a list that is no longer read.
    isDone_ = true;
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& cb : callbacks) {
        try {
            cb(*this);
        } catch (...) {
            detail::LogCurrentException({});
        }
    }
}

// ---- SceneManager ------------------------------------------------------------------

void SceneManager::RegisterScene(std::string name, Builder builder) {
    SceneBuilders()[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    return SceneBuilders().find(name) != SceneBuilders().end();
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        LogUnknownScene(name);
        return;
    }
    detail::LoadRequest request;
    request.name = std::string(name);
    request.mode = mode;
    detail::world().loads.push_back(std::move(request));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!HasScene(name)) {
        LogUnknownScene(name);
        return nullptr;
    }
    detail::LoadRequest request;
    request.name = std::string(name);
    request.mode = mode;
    request.async = true;
    request.op = std::make_shared<AsyncOperation>();
    // The caller and the queue share the operation, so dropping the returned pointer does not
    // cancel the load. It is copied before the request is moved away.
    auto op = request.op;
    detail::world().loads.push_back(std::move(request));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    if (!LoadedByName(name)) {
        EngineLog::Write(LogType::Error, "Scene to unload is invalid: '" + std::string(name) + "'");
        return nullptr;
    }
    // The keep scene is not counted here, so it can't stand in as the remaining scene.
    if (detail::LoadedScenes(false).size() <= 1) {
        EngineLog::Write(LogType::Error,
                         "Unloading the last loaded scene '" + std::string(name) + "' is not supported");
        return nullptr;
    }
    detail::LoadRequest request;
    request.kind = detail::LoadRequest::Kind::Unload;
    request.name = std::string(name);
    request.op = std::make_shared<AsyncOperation>();
    auto op = request.op;
    detail::world().loads.push_back(std::move(request));
    return op;
}

Scene SceneManager::GetActiveScene() {
    return Scene{detail::ActiveSceneRecord().handle};
}

bool SceneManager::SetActiveScene(Scene scene) {
    detail::SceneRecord* s = detail::FindScene(scene.handle);
    if (!s || !s->loaded || s->keepAcrossLoads) return false;
    detail::world().activeScene = s->handle;
    return true;
}

int32_t SceneManager::sceneCount() {
    return static_cast<int32_t>(detail::LoadedScenes(false).size());
}

// The index is a position among the scenes loaded now, not a lasting id: with A, B and C loaded,
// unloading A makes B index 0. Out of range gives the empty handle.
Scene SceneManager::GetSceneAt(int32_t index) {
    auto loaded = detail::LoadedScenes(false);
    if (index < 0 || static_cast<size_t>(index) >= loaded.size()) return Scene{};
    return Scene{loaded[static_cast<size_t>(index)]->handle};
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    detail::SceneRecord* s = LoadedByName(name);
    return Scene{s ? s->handle : 0};
}

std::vector<std::string> SceneManager::GetLoadedSceneNames() {
    std::vector<std::string> out;
    for (detail::SceneRecord* s : detail::LoadedScenes(false)) out.push_back(s->name);
    return out;
}

int32_t SceneManager::AddSceneLoadedListener(std::function<void(Scene, LoadSceneMode)> listener) {
    return detail::world().sceneLoaded.Add(std::move(listener));
}

void SceneManager::RemoveSceneLoadedListener(int32_t handle) {
    detail::world().sceneLoaded.Remove(handle);
}

int32_t SceneManager::AddSceneUnloadedListener(std::function<void(Scene)> listener) {
    return detail::world().sceneUnloaded.Add(std::move(listener));
}

void SceneManager::RemoveSceneUnloadedListener(int32_t handle) {
    detail::world().sceneUnloaded.Remove(handle);
}

}  // namespace engine
